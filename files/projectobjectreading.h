#pragma once

#include "onelinetextnotes.h"

#include <QJsonObject>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class DeviceListReading;
class FileManager;
class ProjectUnitTexts;
struct ProjectContents;

// FileManager::importProjectObject in steps: each step() reads for about the
// given time (its units a few at a time) and says whether there is more, so
// that an open on the event loop never holds the loop long. The sections,
// their order, the checks and the records read are those of
// importProjectObject, which is this reading in one step; the file manager's
// tagsNotAdded and valuesDropped are set as there. After Failed the contents
// hold only staging records that the caller discards. With units, the
// project's units are read from there, each parsed as it is reached, and
// let go once the device list is read (or the reading failed). Its one-line
// texts are taken as the screens could have given them (OneLineTextNotes),
// each one changed so named among the values dropped.
class ProjectObjectReading
{
public:
    enum Step
    {
        More,
        Done,
        Failed,
    };

    ProjectObjectReading(FileManager *files, const QJsonObject &project, ProjectContents &contents,
                         ProjectUnitTexts *units = nullptr);
    ~ProjectObjectReading();
    ProjectObjectReading(const ProjectObjectReading &) = delete;
    ProjectObjectReading &operator=(const ProjectObjectReading &) = delete;

    // A negative budget reads everything that is left.
    Step step(qint64 budgetMs);

    // The device list's tags not added and values dropped (FileManager's
    // lists of the same names, kept with this reading).
    QStringList tagsNotAdded() const { return m_tagsNotAdded; }
    QStringList valuesDropped() const { return m_valuesDropped; }

private:
    bool readRest();

    enum Stage
    {
        Start,
        Units,
        Rest,
        Over,
    };

    FileManager *m_files;
    QJsonObject m_project;
    ProjectContents &m_contents;
    ProjectUnitTexts *m_units;
    Stage m_stage = Start;
    std::unique_ptr<DeviceListReading> m_devices;
    QStringList m_tagsNotAdded;
    QStringList m_valuesDropped;
    OneLineTextNotes m_lineTexts;
};
