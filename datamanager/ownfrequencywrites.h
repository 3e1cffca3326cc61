#pragma once

#include <QHash>
#include <QString>

// The frequency writes the program sent to receiver channels, each until its
// answer: the unit's report of that frequency, which may come first, is the
// program's own change and takes no channel out of its multipoint group.
class OwnFrequencyWrites
{
public:
    void note(const QString &ipAddress, const QString &rx, double mhz);
    void forget(const QString &ipAddress, const QString &rx);
    bool isOwn(const QString &ipAddress, const QString &rx, double mhz) const;

private:
    // The frequency (MHz) of each write sent and not yet answered, by
    // "address-rx" as the groups key their receivers.
    QHash<QString, double> m_writes;
};
