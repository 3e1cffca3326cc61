#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

class DataManager;

// The places of a project file that hold a one-line text: every text a
// screen shows (and lets the user type) on one line, with the most
// characters that place takes. Identifiers the program matches (models,
// bands, manufacturers, multipoint codes, TV areas and regions), addresses,
// versions and the multi-line fields (the notes, the two street addresses)
// are none of them.
namespace OneLineTexts {

struct Place
{
    QString path; // object keys and array indexes, "a/0/b"
    QString kind; // the path with its indexes as "#"
    int maxLength = 0;
};

// The first place of each kind in project, in the order of the kinds.
QList<Place> firstOfEachKind(const QJsonObject &project);
// The kinds that a project filled by fill() holds: firstOfEachKind finds each.
QStringList kinds();

// path and the places of project that the program writes from the same
// value (a unit's channel name is also in its settings; a charger's label is
// the name of each of its bays), which another program changes together.
QStringList placesOfOneValue(const QJsonObject &project, const QString &path);

// The value at path; root with it replaced by value.
QJsonValue valueAt(const QJsonValue &root, const QString &path);
QJsonValue withValueAt(const QJsonValue &root, const QString &path, const QJsonValue &value);

// Adds to manager's project what holds the texts the kinds name and a
// populated project may lack: tags on a unit and on a channel, a Monitor
// group, names of the units' channels, a charger's label.
void fill(DataManager &manager);

} // namespace OneLineTexts
