// The project file: reading its sections in their fixed order.

#include "filemanager.h"

#include "devicelistreading.h"
#include "jsonreader.h"
#include "projectcontents.h"
#include "projectobjectreading.h"
#include "projectunittexts.h"
#include "trace.h"
#include "tracewarning.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>

// Reads a project file in one go: the contents are emptied, the JSON root is loaded and
// importProjectObject works through the sections. The unit texts are collected by readJsonRoot and
// passed on beside the root, so the same object has to serve both calls. After a false return the
// contents may hold the sections read before the failure.
bool FileManager::importProject(const QString &fileName, ProjectContents &contents)
{
    SPL_TRACE << "file=" << fileName;
    contents.clear();
    QJsonObject root;
    ProjectUnitTexts units;
    if (readJsonRoot(fileName, idProject, root, nullptr, &units) != fileReadSuccess)
        return false;
    const bool read = importProjectObject(root, contents, &units);
    // This can be asked only after the import, since the units are parsed there. The warning does
    // not change the result.
    if (units.refusedUnit() >= 0)
        SPL_WARN << "not a JSON object: " << fileName << " (its unit " << units.refusedUnit() << ")";
    return read;
}

// Runs the stepwise reading to its end in a single call. A budget of -1 means no time limit, and
// any answer other than Done counts as failure.
bool FileManager::importProjectObject(const QJsonObject &project, ProjectContents &contents,
                                      ProjectUnitTexts *units)
{
    ProjectObjectReading reading(this, project, contents, units);
    return reading.step(-1) == ProjectObjectReading::Done;
}

// Nothing is read here; the work starts with the first step(). The files and units pointers are
// kept, so both objects must outlive the reading.
ProjectObjectReading::ProjectObjectReading(FileManager *files, const QJsonObject &project,
                                           ProjectContents &contents, ProjectUnitTexts *units)
    : m_files(files)
    , m_project(project)
    , m_contents(contents)
    , m_units(units)
{}

// Defined here, where devicelistreading.h is included, because deleting the DeviceListReading held
// by the unique_ptr needs the complete type.
ProjectObjectReading::~ProjectObjectReading() = default;

// Advances the reading through Start, Units, Rest and Over, and returns More when the caller
// should call again. In the switch, continue enters the next stage at once, while break drops to
// the rejection code below it. Failed is reported once: the stage is Over from then on, and a
// further call returns Done, so a caller has to stop at the first Failed.
ProjectObjectReading::Step ProjectObjectReading::step(qint64 budgetMs)
{
    QElapsedTimer clock;
    clock.start();
    // The texts read in this step are the project's.
    m_lineTexts.begin();
    // The guard closes the collecting of line texts on every return, also when a step ends early
    // with More.
    const auto lineTextsEnd = qScopeGuard([this] { m_lineTexts.end(); });
    // Each step does some work (at least one unit) before it looks at the time.
    bool worked = false;
    const auto overBudget = [&] {
        // Without the worked test, a budget of 0 would return More forever without reading
        // anything.
        return worked && budgetMs >= 0 && clock.elapsed() >= budgetMs;
    };
    for (;;) {
        switch (m_stage) {
        case Start:
            // The contents are cleared here as well as in importProject, because a reading can be
            // started directly from a JSON object.
            m_contents.clear();
            if (!m_files->importSystemInfoProject(m_project, m_contents.tagSearchDeviceList,
                                                  m_contents.tagSearchFrequencyCoordination,
                                                  m_contents.tagSearchMonitor))
                break;
            m_files->m_tagsNotAdded.clear();
            m_files->m_valuesDropped.clear();
            m_lineTexts.clear();
            m_devices = std::make_unique<DeviceListReading>(m_files, m_contents.tagList, true);
            if (!m_devices->begin(m_project, m_units))
                break;
            m_stage = Units;
            continue;
        case Units:
            if (overBudget())
                return More;
            // The remaining time is held at 0 or more, because a negative number stands for no
            // limit. With a budget of 10 ms and 14 ms gone, 0 is passed and not -4.
            if (!m_devices->readUnits(budgetMs < 0 ? -1 : qMax<qint64>(0, budgetMs - clock.elapsed())))
                break;
            worked = true;
            if (!m_devices->atEnd())
                return More;
            // finish() has to come before the two lists are taken and before reset(), which
            // destroys the reader that holds them.
            m_devices->finish(m_contents.devices);
            m_tagsNotAdded = m_devices->tagsNotAdded();
            m_valuesDropped = m_devices->valuesDropped();
            m_files->m_tagsNotAdded = m_tagsNotAdded;
            m_files->m_valuesDropped = m_valuesDropped;
            m_devices.reset();
            // The unit texts are not needed after the devices, so their memory is given back
            // before the remaining sections are read.
            if (m_units)
                m_units->clear();
            m_stage = Rest;
            continue;
        case Rest:
            if (overBudget())
                return More;
            // The remaining sections are read as one piece. The budget is looked at before them
            // but cannot interrupt them.
            if (!readRest())
                break;
            // The lines collected over all steps are added to the values dropped by the devices,
            // both in this reading and in the file manager, so the two lists stay equal.
            m_valuesDropped += m_lineTexts.lines();
            m_files->m_valuesDropped += m_lineTexts.lines();
            m_stage = Over;
            // Lets go of this reading's share of the JSON data, which is not needed once the stage
            // is Over.
            m_project = QJsonObject();
            SPL_TRACE << "importProject success";
            return Done;
        case Over:
            return Done;
        }
        // A section was rejected.
        m_stage = Over;
        m_devices.reset();
        if (m_units)
            m_units->clear();
        m_project = QJsonObject();
        return Failed;
    }
}

// Reads the sections after the devices and stops at the first one refused. What earlier sections
// stored in the contents stays there.
bool ProjectObjectReading::readRest()
{
    FileManager *files = m_files;
    const QJsonObject &project = m_project;
    ProjectContents &contents = m_contents;
    if (!files->importChannelList(project, contents.channels))
        return false;
    if (!files->importExclusionInfo(project, contents.exclusions))
        return false;
    if (!files->importInclusionInfo(project, contents.inclusions))
        return false;
    if (!files->importUserScanInfoExtend(project, contents.userScans, contents.scanPoints, contents.scanStart,
                                         contents.scanEnd, contents.scanTime, contents.userScanThreshold,
                                         &contents.scanStepKhz))
        return false;
    // A project keeps one TV channel setting, the current one: a second
    // would be dropped by the opening without a word.
    if (project.value(QStringLiteral("tv_channel_setting")).toArray().size() > 1) {
        SPL_TRACE << "importProject: more than one TV channel setting";
        return false;
    }
    if (!files->importTVchannelSettingInfo(project, contents.tvChannelSettings))
        return false;
    if (!files->importFrequencyPlanInfo(project, &contents.frequencyPlan))
        return false;
    if (!files->importMonitorWindowInfo(project, contents.currentPage, contents.bgImagePath, contents.bgStyle,
                                        contents.bgColor, contents.orientation, contents.pages))
        return false;
    if (!files->importAppSetting(project, contents.preferences))
        return false;
    return files->importProjectProperties(project, contents.projectProperties);
}

// Reads three flags that are all required. The presence of all keys is tested before any value, so
// an absent key leaves the three outputs untouched; a wrong value can leave the flags before it
// already set.
bool FileManager::importSystemInfoProject(const QJsonObject &project, bool &tagSearchDeviceList,
                                          bool &tagSearchFrequencyCoordination, bool &tagSearchMonitor)
{
    const QJsonObject systemInfo = JsonReader::objectOf(project, QStringLiteral("system_info"));
    const QString keys[] = {QStringLiteral("tag_search_devicelist"),
                            QStringLiteral("tag_search_frequency_coordination"),
                            QStringLiteral("tag_search_monitor")};
    for (const QString &key : keys) {
        if (!systemInfo.contains(key)) {
            SPL_TRACE << "importSystemInfoProject missing key " << key;
            return false;
        }
    }
    // Paired with the keys by index, so the order here must match the key array, and the loop
    // count must grow with both.
    bool *targets[] = {&tagSearchDeviceList, &tagSearchFrequencyCoordination, &tagSearchMonitor};
    for (int i = 0; i < 3; ++i) {
        int value = 0;
        if (!JsonReader::readFlag(systemInfo, keys[i], value)) {
            SPL_TRACE << "importSystemInfoProject wrong value of " << keys[i];
            return false;
        }
        *targets[i] = value == 1;
    }
    return true;
}
