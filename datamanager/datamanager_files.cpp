// Project opening and saving.

#include "datamanager.h"

#include "common/constants.h"
#include "common/parallelslices.h"
#include "common/threadhandoff.h"
#include "common/trace.h"
#include "common/tracewarning.h"
#include "coordination/coordinationglobals.h"
#include "coordination/usersettingfrequency.h"
#include "files/filemanager.h"
#include "files/projectcontents.h"
#include "files/projectfilestamp.h"
#include "files/projectobjectreading.h"
#include "files/projectunittexts.h"
#include "files/projectwriter.h"
#include "model/channellist.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/multipointlst.h"
#include "model/pagelist.h"
#include "model/tag.h"
#include "model/taglist.h"
#include "storage/databasemanager.h"
#include "storage/preferenceinfor.h"
#include "storage/projectproperties.h"

#include <QJsonDocument>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>

#include <future>
#include <memory>
#include <mutex>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The access flags in one of the three states the General tab offers: full
// editing (nothing else ticked), limit mode with the Device List (and the
// Monitor), Monitor only. A file written by hand may hold any mix.
void keepAccessStateReachable(PreferenceInfor *preferences)
{
    if (preferences->editFunction() != 0) {
        preferences->setEditFunction(1);
        preferences->setDeviceList(0);
        preferences->setMonitor(0);
        return;
    }
    preferences->setDeviceList(preferences->deviceList() != 0 ? 1 : 0);
    preferences->setMonitor(1);
}

} // namespace

void DataManager::copyProjectProperties(ProjectProperties *target, const ProjectProperties *source)
{
    if (!target || !source)
        return;
    target->setProjectname(source->projectname());
    target->setCustomername(source->customername());
    target->setVenuename(source->venuename());
    target->setVenuestreetaddress(source->venuestreetaddress());
    target->setVenuecity(source->venuecity());
    target->setVenuestate(source->venuestate());
    target->setVenuepostalcode(source->venuepostalcode());
    target->setVenuecountry(source->venuecountry());
    target->setVenuephone(source->venuephone());
    target->setVenuefax(source->venuefax());
    target->setVenueemail(source->venueemail());
    target->setPocname(source->pocname());
    target->setPocaddress(source->pocaddress());
    target->setPocphone1(source->pocphone1());
    target->setPocphone2(source->pocphone2());
    target->setPocfax(source->pocfax());
    target->setPocemail(source->pocemail());
    target->setNotes(source->notes());
}

void DataManager::newProject()
{
    SPL_TRACE << "newProject in datamanager";
    // The groups of the project that goes decide no more: what they muted
    // plays again before its units go.
    releaseMultiPointMutes();
    // The project's units and channel-list channels go; nothing keeps
    // referring to them (datamanager_project.cpp).
    releaseProjectUnits();
    m_tagList->setTagList({});
    m_userSettingFrequency->clearUserSettingFrequency();

    m_deviceList->setAndFilterTags(true);
    m_channelList->setAndFilterTagsChannelList(true);
    m_andFilterTagsMonitor = true;

    const ProjectProperties fresh;
    copyProjectProperties(m_projectProperties, &fresh);
    copyProjectProperties(m_projectPropertiesRunning, &fresh);

    m_dataBaseManager->resetPreferenceInfo();

    // The screens may still hold the old pages; they go from the event loop.
    for (PageList *page : qAsConst(m_pageList))
        page->deleteLater();
    m_pageList.clear();
    m_bgImagePath.clear();
    m_bgStyle = 0;
    m_bgColor = false;
    m_orientation = true;
    addFirstMonitorPage();

    m_channelList->resetMultiPoint();
    m_multiPointLst->resetAllMultiPoint();

    g_CurrentProjectFile.clear();
    m_fileJobs->projectReplaced();
    markProjectUnchanged();
}

bool DataManager::isProjectChanged() const
{
    return m_fileJobs->isChanged();
}

quint64 DataManager::checkProjectChanged()
{
    return m_fileJobs->checkChanged();
}

void DataManager::markProjectUnchanged()
{
    m_fileJobs->markUnchanged();
}

void DataManager::waitForProjectFileJobs()
{
    m_fileJobs->waitForDone();
}

void DataManager::openProjectInBackground(const QString &fileName)
{
    m_fileJobs->open(fileName);
}

void DataManager::saveProjectInBackground(const QString &fileName, const QString &newName,
                                          bool overwriteChanged)
{
    m_fileJobs->save(fileName, newName, overwriteChanged);
}

QJsonArray DataManager::convertTagListToJson() const
{
    return ProjectWriter::convertTagListToJson(m_tagList);
}

QJsonObject DataManager::convertProjectToJson() const
{
    return convertProjectToJson(nullptr);
}

QJsonObject DataManager::convertProjectToJson(const QJsonArray *units) const
{
    ProjectSources sources;
    sources.deviceObjects = units;
    sources.tagSearchDeviceList = m_deviceList->andFilterTags();
    sources.tagSearchFrequencyCoordination = m_channelList->getAndFilterTagsChannelList();
    sources.tagSearchMonitor = m_andFilterTagsMonitor;
    sources.tagList = m_tagList;
    sources.deviceList = m_deviceList;
    sources.channelList = m_channelList;
    sources.coordination = m_userSettingFrequency;
    sources.preferences = m_dataBaseManager->runningPreferenceInfor();
    sources.projectProperties = m_projectProperties;
    sources.monitorWindow = convertMonitorWindowToJson();
    return ProjectWriter::buildProjectObject(sources);
}

bool DataManager::exportProject(const QString &fileName)
{
    SPL_TRACE << "exportProject " << fileName;
    const QJsonObject project = convertProjectToJson();
    const auto text = [&project](const FileManager::PieceWriter &put) {
        return ProjectWriter::writeProjectText(project, put);
    };
    if (!FileManager::writeWholeFile(fileName, text, nullptr, nullptr)) {
        emit errorFromFileManager(FileManager::idProject, FileManager::fileErrorOpen);
        return false;
    }
    g_CurrentProjectFile = fileName;
    m_fileJobs->rememberFileStamp(fileName, ProjectFileStamp::of(fileName));
    // What was written is the unchanged project.
    m_fileJobs->takeAsUnchanged(ProjectWriter::projectDigest(project));
    return true;
}

bool DataManager::importProject(const QString &fileName)
{
    SPL_TRACE << "importProject " << fileName;
    // The file is read and parsed once; the check reports its own failures.
    QJsonObject root;
    qint64 unitsCut = 0;
    ProjectUnitTexts units;
    const ProjectFileStamp stamp = ProjectFileStamp::of(fileName);
    const int result =
        FileManager::readCheckedRoot(fileName, FileManager::idProject, root, &unitsCut, &units);
    if (!applyProjectRoot(fileName, result, std::move(root), unitsCut, &units))
        return false;
    m_fileJobs->rememberFileStamp(fileName, stamp);
    return true;
}

bool DataManager::applyProjectRoot(const QString &fileName, int readResult, QJsonObject root, qint64 unitsCut,
                                   ProjectUnitTexts *units)
{
    if (readResult != FileManager::fileReadSuccess) {
        m_fileManager->reportReadFailure(FileManager::idProject, readResult, root);
        return false;
    }
    m_fileManager->setDeviceLibrary(m_deviceLibrary);
    ProjectContents contents;
    const bool read = m_fileManager->importProjectObject(root, contents, units);
    root = QJsonObject();
    if (!read) {
        // Nothing read is applied: the open project stays as it was.
        if (units && units->refusedUnit() >= 0)
            SPL_WARN << "not a JSON object: " << fileName << " (its unit " << units->refusedUnit() << ")";
        SPL_WARN << "project refused: " << fileName;
        emit errorFromFileManager(FileManager::idProject, FileManager::fileErrorData);
        return false;
    }
    applyProjectContents(fileName, contents, m_fileManager->tagsNotAdded(), m_fileManager->valuesDropped(),
                         true, unitsCut);
    return true;
}

void DataManager::applyProjectContents(const QString &fileName, ProjectContents &contents,
                                       const QStringList &notAdded, const QStringList &dropped,
                                       bool markUnchanged, qint64 unitsCut)
{
    const PreferenceInfor *before = m_dataBaseManager->runningPreferenceInfor();
    const int lockInForce = before->password();
    const QString passwordInForce = before->passString(); // the stored hash
    const int editInForce = before->editFunction();
    const int deviceListInForce = before->deviceList();
    const int monitorInForce = before->monitor();

    newProject();
    m_deviceList->setAndFilterTags(contents.tagSearchDeviceList);
    m_channelList->setAndFilterTagsChannelList(contents.tagSearchFrequencyCoordination);
    m_andFilterTagsMonitor = contents.tagSearchMonitor;

    addExclusionFromProject(std::exchange(contents.exclusions, {}));
    addInclusionFromProject(std::exchange(contents.inclusions, {}));
    addUserScanFromProject(std::exchange(contents.userScans, {}), std::exchange(contents.scanPoints, {}),
                           contents.scanStart, contents.scanEnd, contents.scanTime);
    // The points' own step, also when no band of them was kept.
    if (contents.scanStepKhz > 0)
        USER_SCAN_STEP = contents.scanStepKhz / 1000.0;
    // The project's own threshold, not that of a history read after it.
    USER_SCAN_THRESHOLD = contents.userScanThreshold;
    addTVChannelSettingFromProject(std::exchange(contents.tvChannelSettings, {}));
    m_userSettingFrequency->updateTVChannelData();

    copyProjectProperties(m_projectProperties, contents.projectProperties);
    copyProjectProperties(m_projectPropertiesRunning, contents.projectProperties);

    if (contents.preferences) {
        PreferenceInfor *file = contents.preferences;
        if (editInForce == 0) {
            // A file never lifts a lock in force: the lock, its password and
            // what it leaves usable stay as they are until the password is given.
            file->setPassword(lockInForce);
            file->setPassString(passwordInForce);
            file->setEditFunction(editInForce);
            file->setDeviceList(deviceListInForce);
            file->setMonitor(monitorInForce);
        }
        // Otherwise the project's lock becomes the one in force, with its
        // password (kept in its stored form).
        keepAccessStateReachable(file);
        m_dataBaseManager->setPreferenceInfoFromImport(file);
        if (!m_dataBaseManager->storePreferenceInfo())
            SPL_WARN << "importProject: the preferences of the project could not be stored";
    }

    // The file's tags, then the units that carry them (each refreshed from the database).
    QList<QObject *> projectTags;
    for (Tag *tag : contents.tagList->tags())
        projectTags.append(tag);
    m_tagList->setTagList(projectTags);
    const int unitsLeftOut = addDevicesFromFile(std::exchange(contents.devices, {}), unitsCut);

    // After the devices, so that each channel finds its unit.
    addChannelFromProject(std::exchange(contents.channels, {}));
    // After the channels, so that the running plan's new history holds them.
    importInfoForFrequencyPlan(contents.frequencyPlan);
    applyMonitorWindowFromProject(contents);
    updateMultiPointOfDevices();
    updateMultiPointOfChannels();

    // Opened without some of its units: the file is not this project's any
    // more, Save goes to Save As.
    g_CurrentProjectFile = unitsLeftOut > 0 ? QString() : fileName;
    if (markUnchanged)
        markProjectUnchanged();
    if (unitsLeftOut > 0)
        emit projectOpenedCut(unitsLeftOut);
    if (!notAdded.isEmpty())
        emit tagsNotAdded(notAdded.join(QStringLiteral(", ")));
    if (!dropped.isEmpty())
        emit projectValuesDropped(dropped.join(QLatin1Char('\n')));
}
