// Records read from a project, and the single-file imports and exports:
// exclusions, inclusions, TV channel settings, RF scans, spectrum text files,
// model profiles, walk tests and the channel-list report.

#include "datamanager.h"

#include "coordination/coordinationglobals.h"
#include "coordination/exclusion.h"
#include "coordination/frequencyplan.h"
#include "coordination/history.h"
#include "coordination/inclusion.h"
#include "coordination/scandata.h"
#include "coordination/tvchannelsetting.h"
#include "coordination/userscan.h"
#include "coordination/usersettingfrequency.h"
#include "files/filemanager.h"
#include "model/band.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/common/trace.h"
#include "model/devicelibrary.h"
#include "model/devicelist.h"
#include "model/manufacture.h"
#include "model/model.h"
#include "model/tag.h"
#include "model/taglist.h"
#include "model/walktestresult.h"

#include <QJsonObject>
#include <QSet>

#include <algorithm>

namespace {

bool hasNoLocation(const TVChannelSetting *setting)
{
    return setting->areaNameTVChannel().isEmpty() && setting->countryNameTVChannel().isEmpty() &&
           setting->stateNameTVChannel().isEmpty() && setting->cityNameTVChannel().isEmpty() &&
           setting->frequencyListTVChannel().isEmpty();
}

Manufacture *findManufactureByName(const QList<QObject *> &library, const QString &name)
{
    for (QObject *object : library) {
        auto *manufacture = qobject_cast<Manufacture *>(object);
        if (manufacture && manufacture->manufactureName() == name)
            return manufacture;
    }
    return nullptr;
}

Model *findModelByName(const Manufacture *manufacture, const QString &name)
{
    for (Model *model : manufacture->models()) {
        if (model->modelName() == name)
            return model;
    }
    return nullptr;
}

bool hasBandNamed(const Model *model, const QString &name)
{
    const QList<Band *> bands = model->bands();
    return std::any_of(bands.begin(), bands.end(),
                       [&](const Band *band) { return band->bandName() == name; });
}

} // namespace

// ---- Records read from a project --------------------------------------------------

void DataManager::addChannelFromProject(const QList<Channel *> &channels)
{
    for (Channel *channel : channels) {
        if (Device *device = m_deviceList->findDeviceById(channel->deviceID()))
            channel->setDevice(device);
        const int before = m_channelList->channels().size();
        m_channelList->addChannel(channel);
        // Beyond the list's limit the channel is not taken.
        if (m_channelList->channels().size() == before)
            delete channel;
    }
}

void DataManager::addExclusionFromProject(const QList<Exclusion *> &exclusions)
{
    int lastId = m_userSettingFrequency->maxExclusionId();
    for (Exclusion *exclusion : exclusions) {
        // Rows of TV channels and RF scans are derived anew below; only the
        // user's own rows belong to the project.
        if (exclusion->symbolType() == Exclusion::SymbolUser) {
            m_userSettingFrequency->addExclusion(
                exclusion->exclusionName(), exclusion->frequencyType(), exclusion->freqStart(),
                exclusion->freqEnd(), exclusion->im(), exclusion->note(), exclusion->checked(), ++lastId);
        }
        delete exclusion;
    }
    m_userSettingFrequency->exclusionListRunningInitial();
}

void DataManager::addInclusionFromProject(const QList<Inclusion *> &inclusions)
{
    // The ids in the list and their largest, kept up to date here instead
    // of a scan per added row.
    QSet<int> taken;
    int largest = 0;
    for (const Inclusion *held : m_userSettingFrequency->getListInclusion()) {
        taken.insert(held->id());
        largest = qMax(largest, held->id());
    }
    for (Inclusion *inclusion : inclusions) {
        m_userSettingFrequency->addInclusion(inclusion->name(), inclusion->freqType(), inclusion->tvCh(),
                                             inclusion->freqStart(), inclusion->freqEnd(),
                                             inclusion->checked(), inclusion->note(), largest + 1);
        // Channels name their inclusion group by id: the file's id is kept
        // while it is unique, so that those links survive the opening.
        Inclusion *added = m_userSettingFrequency->getListInclusion().last();
        if (!taken.contains(inclusion->id())) {
            added->setId(inclusion->id());
            added->setInclusionNumber(inclusion->id());
        }
        taken.insert(added->id());
        largest = qMax(largest, added->id());
        delete inclusion;
    }
}

void DataManager::addTVChannelSettingFromProject(const QList<TVChannelSetting *> &settings)
{
    for (int n = 0; n < settings.size(); ++n) {
        TVChannelSetting *imported = settings.at(n);
        // A project saved without a location holds the empty setting: it
        // becomes the current one without joining the list of settings.
        if (hasNoLocation(imported)) {
            m_userSettingFrequency->getCurrentTVChannelSetting()->clone(imported);
            delete imported;
            continue;
        }
        imported->setTvIDChannel(m_userSettingFrequency->getMaxTvIDChannel() + 1);
        imported->setCountryIDTVChannel(m_userSettingFrequency->getMaxCountryIDTVChannel() + 1);
        const QList<TVChannelSetting *> list = m_userSettingFrequency->getListTVChannelSetting();
        for (int i = 0; i < list.size(); ++i) {
            TVChannelSetting *existing = list.at(i);
            if (!existing->sameLocation(imported))
                continue;
            existing->setNameTVChannel(imported->nameTVChannel());
            existing->setCountryNameTVChannel(imported->countryNameTVChannel());
            existing->setCommentTVChannel(imported->commentTVChannel());
            existing->setAreaNameTVChannel(imported->areaNameTVChannel());
            existing->setCityNameTVChannel(imported->cityNameTVChannel());
            existing->setGuardBand(imported->guardBand());
            existing->setFrequencyListCopy(imported->frequencyListTVChannel());
            m_userSettingFrequency->selectTVChannelSetting(i);
            // The list had the setting already: the rest is not taken.
            for (int rest = n; rest < settings.size(); ++rest)
                delete settings.at(rest);
            return;
        }
        m_userSettingFrequency->addTVChannelSetting(imported, false);
    }
}

void DataManager::addUserScanFromProject(const QList<UserScan *> &scans, const QList<ScanData *> &points,
                                         int scanStart, int scanEnd, const QString &scanTime)
{
    m_userSettingFrequency->clearUserScanRunning();
    for (UserScan *scan : scans) {
        scan->setModelProfile(UserSettingFrequency::GenericDevice);
        USER_SCAN_STEP = scan->stepSize() / 1000000.0;
        m_userSettingFrequency->addUserScan(scan);
    }
    m_userSettingFrequency->clearDataOfListUserScanResultTCP();
    for (ScanData *point : points) {
        m_userSettingFrequency->addDataUserScanResult(point->frequency(), point->amplitude());
        delete point;
    }
    m_userSettingFrequency->setUserScanFreqStart(scanStart);
    m_userSettingFrequency->setUserScanFreqEnd(scanEnd);
    m_userSettingFrequency->setUserScanTime(scanTime);
}

void DataManager::addFrequencyPlanFromProject(const FrequencyPlan *plan)
{
    if (!plan)
        return;
    for (const History *history : plan->histories())
        m_userSettingFrequency->addHistoryToPlan(history);
}

// ---- Single files -------------------------------------------------------------------

namespace {

void reportExport(DataManager *manager, bool written, int fileId)
{
    if (written)
        emit manager->processSuccess(fileId, FileManager::fileExportSuccess);
    else
        emit manager->errorFromFileManager(fileId, FileManager::fileErrorOpen);
}

} // namespace

void DataManager::exportExclusion(const QString &fileName)
{
    reportExport(this,
                 m_fileManager->writeFileJson(fileName, m_userSettingFrequency->convertExclusionToJson()),
                 FileManager::idExclusions);
}

void DataManager::exportInclusion(const QString &fileName)
{
    reportExport(this,
                 m_fileManager->writeFileJson(fileName, m_userSettingFrequency->convertInclusionToJson()),
                 FileManager::idInclusions);
}

void DataManager::exportTVChannelSetting(const QString &fileName, int settingIndex)
{
    reportExport(this,
                 m_fileManager->writeFileJson(
                     fileName, m_userSettingFrequency->convertTVChannelSettingToJson(settingIndex)),
                 FileManager::idTVChannelSetting);
}

void DataManager::exportUserScanRunning(const QString &fileName)
{
    reportExport(this,
                 m_fileManager->writeFileJson(fileName, m_userSettingFrequency->convertUserScanToJson()),
                 FileManager::idUserScan);
}

bool DataManager::importExclusion(const QString &fileName)
{
    QJsonObject root;
    if (!m_fileManager->readCheckedImportFile(fileName, FileManager::idExclusions, root))
        return false;
    QList<Exclusion *> exclusions;
    if (!m_fileManager->importExclusionInfo(root, exclusions)) {
        qDeleteAll(exclusions);
        emit errorFromFileManager(FileManager::idExclusions, FileManager::fileErrorData);
        return false;
    }
    // The file's rows replace the working list only once all were read.
    m_userSettingFrequency->clearExclusionRunning();
    int lastId = m_userSettingFrequency->maxExclusionRunningUserId();
    for (Exclusion *exclusion : qAsConst(exclusions)) {
        m_userSettingFrequency->addExclusionRunning(
            exclusion->exclusionName(), exclusion->frequencyType(), exclusion->freqStart(),
            exclusion->freqEnd(), exclusion->im(), exclusion->note(), exclusion->checked(), ++lastId);
    }
    qDeleteAll(exclusions);
    return true;
}

bool DataManager::importInclusion(const QString &fileName)
{
    QJsonObject root;
    if (!m_fileManager->readCheckedImportFile(fileName, FileManager::idInclusions, root))
        return false;
    QList<Inclusion *> inclusions;
    if (!m_fileManager->importInclusionInfo(root, inclusions)) {
        qDeleteAll(inclusions);
        emit errorFromFileManager(FileManager::idInclusions, FileManager::fileErrorData);
        return false;
    }
    int lastId = m_userSettingFrequency->maxInclusionRunningId();
    for (Inclusion *inclusion : qAsConst(inclusions)) {
        m_userSettingFrequency->addInclusionRunning(
            inclusion->name(), inclusion->tvCh(), inclusion->freqType(), inclusion->freqStart(),
            inclusion->freqEnd(), inclusion->note(), inclusion->checked(), ++lastId);
    }
    qDeleteAll(inclusions);
    return true;
}

bool DataManager::importTVChannelSetting(const QString &fileName, bool preset)
{
    QJsonObject root;
    if (!m_fileManager->readCheckedImportFile(fileName, FileManager::idTVChannelSetting, root))
        return false;
    QList<TVChannelSetting *> settings;
    if (!m_fileManager->importTVchannelSettingInfo(root, settings)) {
        qDeleteAll(settings);
        emit errorFromFileManager(FileManager::idTVChannelSetting, FileManager::fileErrorData);
        return false;
    }
    for (TVChannelSetting *setting : qAsConst(settings)) {
        setting->setTvIDChannel(m_userSettingFrequency->getMaxTvIDChannel() + 1);
        setting->setCountryIDTVChannel(m_userSettingFrequency->getMaxCountryIDTVChannel() + 1);
        m_userSettingFrequency->addTVChannelSetting(setting, preset);
    }
    return true;
}

bool DataManager::importUserScanRunning(const QString &fileName)
{
    QJsonObject root;
    if (!m_fileManager->readCheckedImportFile(fileName, FileManager::idUserScan, root))
        return false;
    QList<UserScan *> scans;
    QList<ScanData *> points;
    int scanStart = m_userSettingFrequency->getUserScanFreqStart();
    int scanEnd = m_userSettingFrequency->getUserScanFreqEnd();
    QString scanTime = m_userSettingFrequency->getUserScanTime();
    int threshold = USER_SCAN_THRESHOLD;
    if (!m_fileManager->importUserScanInfoExtend(root, scans, points, scanStart, scanEnd, scanTime,
                                                 threshold)) {
        qDeleteAll(scans);
        qDeleteAll(points);
        emit errorFromFileManager(FileManager::idUserScan, FileManager::fileErrorData);
        return false;
    }
    USER_SCAN_THRESHOLD = threshold;
    for (UserScan *scan : qAsConst(scans)) {
        m_userSettingFrequency->insertUserScanSingle(scan->bandName(), scan->type(), scan->im(),
                                                     UserSettingFrequency::GenericDevice, scan->checked(),
                                                     scan->freqStart(), scan->freqEnd(), true);
    }
    if (!points.isEmpty()) {
        m_userSettingFrequency->clearDataOfListUserScanResultTCP();
        for (const ScanData *point : qAsConst(points))
            m_userSettingFrequency->addDataUserScanResult(point->frequency(), point->amplitude());
    }
    m_userSettingFrequency->setUserScanFreqStart(scanStart);
    m_userSettingFrequency->setUserScanFreqEnd(scanEnd);
    m_userSettingFrequency->setUserScanTime(scanTime);
    qDeleteAll(scans);
    qDeleteAll(points);
    return true;
}

bool DataManager::importGraphOnUserScan(const QString &fileName)
{
    QList<int> frequencies;
    QList<int> levels;
    if (!m_fileManager->importGraphOnUserScan(fileName, frequencies, levels)) {
        emit errorFromFileManager(FileManager::idUserScan, FileManager::fileErrorData);
        return false;
    }
    m_userSettingFrequency->clearDataOfListUserScanResultTCP();
    for (int i = 0; i < frequencies.size(); ++i)
        m_userSettingFrequency->addDataUserScanResult(frequencies.at(i), levels.at(i));
    const auto range = std::minmax_element(frequencies.begin(), frequencies.end());
    m_userSettingFrequency->setUserScanFreqStart(*range.first);
    m_userSettingFrequency->setUserScanFreqEnd(*range.second);
    m_userSettingFrequency->updateUserScanFollowRSSI();
    return true;
}

void DataManager::exportModelProfile(const QString &fileName, bool isNewModel, bool isFromMenu)
{
    m_fileManager->exportModelProfile(fileName, m_deviceLibrary->getListModelProfileForExport(isNewModel),
                                      isFromMenu);
}

bool DataManager::importModelProfile(const QString &fileName, bool isFromMenu, bool preset)
{
    const int fileId = isFromMenu ? FileManager::idModelProfilesMenu : FileManager::idModelProfiles;
    QJsonObject root;
    if (!m_fileManager->readCheckedImportFile(fileName, fileId, root))
        return false;
    QList<Manufacture *> read;
    if (!m_fileManager->importModelProfileObject(root, read, preset ? 1 : 0)) {
        qDeleteAll(read);
        emit errorFromFileManager(fileId, FileManager::fileErrorData);
        return false;
    }
    for (Manufacture *manufacture : qAsConst(read)) {
        Manufacture *existing =
            findManufactureByName(m_deviceLibrary->getListModelProfile(), manufacture->manufactureName());
        if (!existing) {
            manufacture->setManufactureID(m_deviceLibrary->getMaxManufactureID() + 1);
            manufacture->setParent(m_deviceLibrary);
            for (Model *model : manufacture->models())
                model->setManufactureID(manufacture->manufactureID());
            m_deviceLibrary->addNewManufacture(manufacture);
            continue;
        }
        // Known manufacturer: new models join it, known models get the bands
        // they lack; bands the library holds already stay as they are.
        for (Model *model : manufacture->models()) {
            Model *known = findModelByName(existing, model->modelName());
            if (!known) {
                model->setModelID(existing->getMaxModelID() + 1);
                model->setManufactureID(existing->manufactureID());
                model->setParent(existing);
                for (Band *band : model->bands())
                    band->setModelID(model->modelID());
                existing->addModel(model);
                continue;
            }
            for (Band *band : model->bands()) {
                if (hasBandNamed(known, band->bandName()))
                    continue;
                band->setBandID(known->getMaxBandID() + 1);
                band->setModelID(known->modelID());
                band->setParent(known);
                known->addBand(band);
            }
        }
        delete manufacture;
    }
    return true;
}

void DataManager::exportWalkTest(const QString &fileName)
{
    m_fileManager->exportWalkTest(fileName, m_walkTestResults);
}

bool DataManager::importWalkTest(const QString &fileName)
{
    QJsonObject root;
    if (!m_fileManager->readCheckedImportFile(fileName, FileManager::idWalkTest, root))
        return false;
    QList<WalkTestResult *> read;
    if (!m_fileManager->importWalkTestObject(root, read)) {
        qDeleteAll(read);
        emit errorFromFileManager(FileManager::idWalkTest, FileManager::fileErrorData);
        return false;
    }
    for (WalkTestResult *result : qAsConst(read)) {
        result->setId(++m_walkTestCounter);
        result->setParent(this);
        m_walkTestResults.append(result);
    }
    emit walkTestItemChanged();
    return true;
}

bool DataManager::exportChannelListReport(const QString &fileName)
{
    QList<QObject *> tags;
    for (Tag *tag : m_tagList->tags())
        tags.append(tag);
    const bool written =
        m_fileManager->exportChannelListReport(fileName, m_channelList->filterChannelsByTags(tags));
    reportExport(this, written, FileManager::idChannelList);
    return written;
}
