// Records read from a project, and the single-file imports and exports:
// exclusions, inclusions, TV channel settings, RF scans, spectrum text files,
// model profiles, walk tests and the channel-list report.

#include "datamanager.h"

#include "walktestrecorder.h"

#include "common/threadhandoff.h"
#include "common/trace.h"
#include "common/tracewarning.h"
#include "coordination/coordinationglobals.h"
#include "coordination/exclusion.h"
#include "coordination/frequencyplan.h"
#include "coordination/history.h"
#include "coordination/historyitem.h"
#include "coordination/inclusion.h"
#include "coordination/scandata.h"
#include "coordination/tvchannelsetting.h"
#include "coordination/userscan.h"
#include "coordination/usersettingfrequency.h"
#include "datamanager/spectrumfileread.h"
#include "datamanager/userscanfileread.h"
#include "files/filemanager.h"
#include "model/band.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/device.h"
#include "model/devicelibrary.h"
#include "model/devicelist.h"
#include "model/groupchannel.h"
#include "model/manufacture.h"
#include "model/model.h"
#include "model/multipointdata.h"
#include "model/multipointlst.h"
#include "model/tag.h"
#include "model/taglist.h"
#include "model/walktestresult.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QThreadPool>

#include <algorithm>
#include <memory>
#include <numeric>

#include <algorithm>
#include <limits>

namespace {

bool hasNoLocation(const TVChannelSetting *setting)
{
    return setting->areaNameTVChannel().isEmpty() && setting->countryNameTVChannel().isEmpty() &&
           setting->stateNameTVChannel().isEmpty() && setting->cityNameTVChannel().isEmpty() &&
           setting->frequencyListTVChannel().isEmpty();
}

} // namespace

// ---- Records read from a project --------------------------------------------------

void DataManager::addChannelFromProject(const QList<Channel *> &channels)
{
    for (Channel *channel : channels) {
        if (Device *device = m_deviceList->findDeviceById(channel->deviceID())) {
            channel->setDevice(device);
            // The file's channel list holds no tags: a unit's channel brings
            // the tags it carries again, as the import into the list did.
            if (const Channel *own = device->findChannelByRx(channel->rx()))
                channel->setTags(own->getTags());
        }
        // The list owns what it takes; beyond its limit the channel is not taken.
        if (m_channelList->addChannel(channel))
            channel->setParent(m_channelList);
        else
            delete channel;
    }
}

void DataManager::addExclusionFromProject(const QList<Exclusion *> &exclusions)
{
    int lastId = m_userSettingFrequency->maxExclusionId();
    bool tvChannelsAvoided = false;
    for (Exclusion *exclusion : exclusions) {
        // Rows of TV channels and RF scans are derived anew below; only the
        // user's own rows belong to the project. A TV channel's row tells
        // that the project was saved with its TV channels kept clear.
        if (exclusion->symbolType() == Exclusion::SymbolTV)
            tvChannelsAvoided = true;
        if (exclusion->symbolType() == Exclusion::SymbolUser) {
            m_userSettingFrequency->addExclusion(
                exclusion->exclusionName(), exclusion->frequencyType(), exclusion->freqStart(),
                exclusion->freqEnd(), exclusion->im(), exclusion->note(), exclusion->checked(), ++lastId);
        }
        delete exclusion;
    }
    if (tvChannelsAvoided)
        CoordinationGlobals::updateCheckUserScanTVChannel(USER_SCAN_CHECK_GLOBAL, true);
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
            // The project's choice, not the stored one: a new project gives it back.
            m_userSettingFrequency->keepStoredBeforeProject(existing);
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

void DataManager::exportDeviceList(const QString &fileName, bool withSettings)
{
    const QByteArray text =
        m_deviceList->convertDeviceListToJsonDocument(withSettings, convertTagListToJson());
    reportExport(this, m_fileManager->writeFileJson(fileName, text), FileManager::idDeviceListmenu);
}

void DataManager::exportGroupChannelToCSV(const QString &fileName)
{
    const Device *edited = m_deviceList->getFirstEditedDevice();
    const GroupChannel *table = edited ? edited->groupChannel() : nullptr;
    const bool written = table && m_fileManager->exportGroupChannelToCSV(fileName, table->getEnableList(),
                                                                         table->getFirstList());
    reportExport(this, written, FileManager::idGroupChannel);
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
    m_lastExclusionImport =
        m_userSettingFrequency->importExclusionRunning(exclusions, UserSettingFrequency::MaxListedRows);
    SPL_TRACE << "exclusions imported: " << m_lastExclusionImport.userRowsTaken << " of "
              << m_lastExclusionImport.userRowsInFile << " own rows, "
              << m_lastExclusionImport.derivedRowsMatched << " scan and TV rows matched, "
              << m_lastExclusionImport.derivedRowsLeftOut << " left out";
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
    // The file's rows replace the working list only once all were read; the
    // list takes as many as Add could bring it to.
    m_userSettingFrequency->clearInclusionRunning();
    int lastId = m_userSettingFrequency->maxInclusionRunningId();
    m_lastInclusionImport = {int(inclusions.size()), 0};
    for (Inclusion *inclusion : qAsConst(inclusions)) {
        if (m_lastInclusionImport.second >= UserSettingFrequency::MaxListedRows)
            break;
        ++m_lastInclusionImport.second;
        m_userSettingFrequency->addInclusionRunning(
            inclusion->name(), inclusion->tvCh(), inclusion->freqType(), inclusion->freqStart(),
            inclusion->freqEnd(), inclusion->note(), inclusion->checked(), ++lastId);
    }
    qDeleteAll(inclusions);
    return true;
}

bool DataManager::importUserScanRunning(const QString &fileName)
{
    UserScanFileRead read;
    read.read(fileName, m_userSettingFrequency->getUserScanFreqStart(),
              m_userSettingFrequency->getUserScanFreqEnd(), m_userSettingFrequency->getUserScanTime(),
              thread(), UserSettingFrequency::MaxUserScanPoints);
    return applyUserScanFileRead(read);
}

void DataManager::importUserScanInBackground(const QString &fileName)
{
    const int scanStart = m_userSettingFrequency->getUserScanFreqStart();
    const int scanEnd = m_userSettingFrequency->getUserScanFreqEnd();
    const QString scanTime = m_userSettingFrequency->getUserScanTime();
    const quint64 generation = m_fileJobs->generation();
    QThread *owner = thread();
    // Read and parsed on the file worker; applied here, where the lists live.
    // The reading has one owner at a time, handed over once: the worker makes
    // it and moves it into the functor queued to this thread; the call here
    // takes it out of the functor (the mark of the hand-off is the functor's
    // call) and deletes it, with the bands not taken, on this thread. Qt may
    // free the emptied functor on either thread.
    m_fileJobs->worker()->start(ThreadHandOff::handedOver([this, fileName, scanStart, scanEnd, scanTime,
                                                           owner, generation] {
        auto read = std::make_unique<UserScanFileRead>();
        read->read(fileName, scanStart, scanEnd, scanTime, owner, UserSettingFrequency::MaxUserScanPoints);
        QMetaObject::invokeMethod(
            this, ThreadHandOff::handedOver([this, read = std::move(read), generation]() mutable {
                const std::unique_ptr<UserScanFileRead> taken = std::move(read);
                // A project made new or opened meanwhile is not the one the
                // file was chosen for.
                const bool imported = generation == m_fileJobs->generation() && applyUserScanFileRead(*taken);
                emit userScanImportFinished(imported);
            }),
            Qt::QueuedConnection);
    }));
}

bool DataManager::applyUserScanFileRead(UserScanFileRead &read)
{
    if (read.fileResult() != FileManager::fileReadSuccess) {
        m_fileManager->reportReadFailure(FileManager::idUserScan, read.fileResult());
        return false;
    }
    if (!read.tooManyPoints() && !read.sectionRead()) {
        emit errorFromFileManager(FileManager::idUserScan, FileManager::fileErrorData);
        return false;
    }
    // More points than the chart can place (one a kHz over its whole
    // range) would only fill memory: the file is refused, and said why.
    if (read.tooManyPoints() || read.pointCount() > UserSettingFrequency::MaxUserScanPoints) {
        SPL_WARN << "user-scan file refused: " << read.pointCount() << " points, at most "
                 << UserSettingFrequency::MaxUserScanPoints;
        emit userScanFileTooLarge(read.pointCount(), UserSettingFrequency::MaxUserScanPoints);
        return false;
    }
    USER_SCAN_THRESHOLD = read.threshold();
    // The file's rows become the scan's entries, which the RF Scan window
    // copies into its working list; the working list gets the same copy here.
    const QList<UserScan *> scans = read.takeScans();
    for (UserScan *scan : scans) {
        scan->setChecked(m_userSettingFrequency->getCheckBoxAllUserScan());
        scan->setModelProfile(UserSettingFrequency::GenericDevice);
        scan->setFreqBandType(true);
    }
    m_userSettingFrequency->replaceUserScans(scans);
    if (read.pointCount() > 0) {
        // The trace is drawn, cut into rows and written again with the step
        // it was taken with.
        if (read.stepKhz() > 0)
            USER_SCAN_STEP = read.stepKhz() / 1000.0;
        m_userSettingFrequency->clearDataOfListUserScanResultTCP();
        m_userSettingFrequency->addDataUserScanResults(read.frequencies(), read.levels());
    }
    m_userSettingFrequency->setUserScanFreqStart(read.scanStart());
    m_userSettingFrequency->setUserScanFreqEnd(read.scanEnd());
    m_userSettingFrequency->setUserScanTime(read.scanTime());
    return true;
}

bool DataManager::importGraphOnUserScan(const QString &fileName)
{
    SpectrumFileRead read;
    read.read(*m_fileManager, fileName, USER_SCAN_THRESHOLD, UserSettingFrequency::MaxUserScanEntries);
    return applySpectrumFileRead(fileName, read);
}

void DataManager::importGraphOnUserScanInBackground(const QString &fileName)
{
    const quint64 generation = m_fileJobs->generation();
    FileManager *files = m_fileManager;
    const int threshold = USER_SCAN_THRESHOLD;
    // As the user-scan file: read, parsed, sorted and cut into its ranges on
    // the file worker, the reading handed once to this thread, which applies
    // and deletes it.
    m_fileJobs->worker()->start(ThreadHandOff::handedOver([this, files, fileName, generation, threshold] {
        auto read = std::make_unique<SpectrumFileRead>();
        read->read(*files, fileName, threshold, UserSettingFrequency::MaxUserScanEntries);
        QMetaObject::invokeMethod(
            this, ThreadHandOff::handedOver([this, fileName, read = std::move(read), generation]() mutable {
                const std::unique_ptr<SpectrumFileRead> taken = std::move(read);
                const bool imported =
                    generation == m_fileJobs->generation() && applySpectrumFileRead(fileName, *taken);
                emit spectrumImportFinished(imported);
            }),
            Qt::QueuedConnection);
    }));
}

bool DataManager::applySpectrumFileRead(const QString &fileName, const SpectrumFileRead &read)
{
    if (!read.readOk()) {
        SPL_WARN << "spectrum file refused: no point of it is usable: " << fileName;
        emit errorFromFileManager(FileManager::idUserScan, FileManager::fileErrorData);
        return false;
    }
    m_userSettingFrequency->clearUserScanRunning();
    // The points come sorted by frequency (equal ones in the file's order).
    const QVector<double> &frequencies = read.frequencies();
    const int count = frequencies.size();
    m_userSettingFrequency->replaceScanPoints(frequencies, read.levels());

    // The trace's step is the spacing most of its neighbouring points have;
    // it is what the scan is written with again (1 to 1000 kHz).
    const qint64 commonGap = read.commonGap();
    if (commonGap >= 1000 && commonGap <= 1000000)
        USER_SCAN_STEP = commonGap / 1000000.0;

    // One scan entry per range above the threshold at the kHz the window
    // shows (found with the read), holding the range's last point. The step
    // stays in the entries' unit (Hz).
    const int threshold = USER_SCAN_THRESHOLD;
    const int stepHz = int(qRound64(USER_SCAN_STEP * 1000000.0));
    const QString receiver = QStringLiteral("1");
    int run = 0;
    for (const ScanRuns::Run &range : read.ranges()) {
        auto *scan = new UserScan();
        scan->setType(range.single ? 0 : 1);
        scan->setFreqStart(range.start);
        scan->setFreqEnd(range.single ? range.start : range.end);
        scan->setIm(false);
        scan->setModelProfile(UserSettingFrequency::GenericDevice);
        scan->setChecked(m_userSettingFrequency->getCheckBoxAllUserScan());
        scan->setThreshold(threshold);
        scan->setStepSize(stepHz);
        scan->setRx(receiver);
        scan->setIsReceiveData(false);
        scan->addScanData(range.last, range.lastLevel);
        // Numbered from 01, as the rows of a receiver scan.
        scan->setId(run + 1);
        scan->setBandName(QStringLiteral("Band Name %1").arg(run + 1, 2, 10, QLatin1Char('0')));
        m_userSettingFrequency->addUserScan(scan);
        m_userSettingFrequency->addUserScanData(QString(), receiver, stepHz, range.last, range.lastLevel);
        ++run;
    }
    if (read.rangesFound() > read.ranges().size()) {
        SPL_TRACE << "spectrum file: " << read.rangesFound() << " ranges above the threshold, the first "
                  << read.ranges().size() << " listed";
        emit userScanRangesLeftOut(read.rangesFound(), read.ranges().size());
    }

    if (count > 0) {
        m_userSettingFrequency->setUserScanFreqStart(int(frequencies.first()));
        m_userSettingFrequency->setUserScanFreqEnd(int(frequencies.last()));
    }
    return true;
}

void DataManager::exportModelProfile(const QString &fileName, bool isNewModel, bool isFromMenu)
{
    m_fileManager->exportModelProfile(fileName, m_deviceLibrary->getListModelProfileForExport(isNewModel),
                                      isFromMenu);
}

void DataManager::exportWalkTest(const QString &fileName)
{
    m_fileManager->exportWalkTest(fileName, m_walkTest->results());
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
    m_walkTest->addResults(read);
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

// ---- Device lists, group/channel tables, frequency plans of projects -----------------

bool DataManager::importDeviceListInfo(const QString &fileName)
{
    if (!m_fileManager->checkCorrectImportFile(fileName, FileManager::idDeviceListmenu))
        return false;
    m_fileManager->setDeviceLibrary(m_deviceLibrary);

    // The file is read against a copy of the tag list; the device list and
    // the tags change only when the whole file was read.
    TagList stagingTags;
    QList<QObject *> currentTags;
    for (Tag *tag : m_tagList->tags())
        currentTags.append(tag);
    stagingTags.setTagList(currentTags);
    QList<Device *> devices;
    if (!m_fileManager->importDeviceListFile(fileName, devices, &stagingTags)) {
        qDeleteAll(devices);
        SPL_WARN << "importDeviceListInfo: the device list file is refused: " << fileName;
        emit errorFromFileManager(FileManager::idDeviceListmenu, FileManager::fileErrorData);
        return false;
    }

    QList<QObject *> readTags;
    for (Tag *tag : stagingTags.tags())
        readTags.append(tag);
    m_tagList->setTagList(readTags);
    // The units leave by the one path that also drops every reference to them.
    while (!m_deviceList->getDevices().isEmpty())
        removeUnitAt(m_deviceList->getDevices().size() - 1);
    addDevicesFromFile(devices);
    // The units left their groups as they went; the groups their channels
    // are read back into take their frequency again, as on a project open.
    updateMultiPointOfDevices();
    // The Monitor pages' tiles and the coordination list's channels of the
    // units read again follow them.
    bindMonitorTilesToUnits();
    m_channelList->bindToUnits(m_deviceList->getDevices());
    const QStringList notAdded = m_fileManager->tagsNotAdded();
    if (!notAdded.isEmpty())
        emit tagsNotAdded(notAdded.join(QStringLiteral(", ")));
    return true;
}

int DataManager::addDevicesFromFile(const QList<Device *> &devices, qint64 projectUnitsCut)
{
    int leftOut = 0;
    // A file's units share few models and bands: each is looked up once.
    QHash<QString, BandRanges> rangesByBand;
    for (Device *device : devices) {
        if (m_deviceList->getDevices().size() >= DeviceList::MaxDevices) {
            delete device;
            ++leftOut;
            continue;
        }
        if (!device)
            continue;
        const QString key =
            device->manufactureName() + QChar(0) + device->modelName() + QChar(0) + device->bandName();
        auto ranges = rangesByBand.constFind(key);
        if (ranges == rangesByBand.constEnd())
            ranges = rangesByBand.insert(key, bandRangesOf(device));
        applyBandRanges(device, *ranges);
        m_deviceList->addDevice(device);
        if (device->parent() != m_deviceList)
            delete device;
    }
    if (projectUnitsCut >= 0) {
        const qint64 all = leftOut + projectUnitsCut;
        return int(std::min<qint64>(all, std::numeric_limits<int>::max()));
    }
    if (leftOut > 0) {
        SPL_TRACE << "device list full: " << leftOut << " units left out";
        emit devicesLeftOut(leftOut);
    }
    return leftOut;
}

bool DataManager::importGroupChannelFromCSV(const QString &fileName, bool isLark)
{
    if (!m_fileManager->checkCorrectImportFile(fileName, FileManager::idGroupChannel)) {
        SPL_TRACE << "importGroupChannelFromCSV: the file check refused " << fileName;
        return false;
    }
    Device *templateDevice = m_deviceList->getFirstEditedDevice();
    QList<bool> enables;
    QList<CellElement *> first;
    QList<CellElement *> second;
    bool read = false;
    if (isLark) {
        SPL_TRACE << "importGroupChannelLarkFromCSV in DataManager";
        read = m_fileManager->importGroupChannelLarkFromCSV(fileName, enables, first, second);
    } else {
        SPL_TRACE << "importGroupChannelFromCSV != seriLark in DataManager";
        const QString modelBand =
            templateDevice ? templateDevice->modelName() + QLatin1Char('_') + templateDevice->bandName()
                           : QString();
        read = m_fileManager->importGroupChannelFromCSV(fileName, enables, first, modelBand);
    }
    if (!read) {
        qDeleteAll(first);
        qDeleteAll(second);
        emit errorFromFileManager(FileManager::idGroupChannel, FileManager::fileErrorData);
        SPL_WARN << "importGroupChannelFromCSV: the group/channel file is refused: " << fileName;
        return false;
    }
    // The template device keeps copies of the cells.
    addGroupChannelToDeviceSetting(enables, first, second);
    qDeleteAll(first);
    qDeleteAll(second);
    SPL_TRACE << "import success groupchannel from csv";
    return true;
}

void DataManager::importInfoForFrequencyPlan(const FrequencyPlan *plan)
{
    addFrequencyPlanFromProject(plan);

    QList<QObject *> tags;
    for (Tag *tag : m_tagList->tags())
        tags.append(tag);
    // The new history keeps copies; this list only carries the channels.
    ChannelList filtered;
    for (Channel *channel : m_channelList->filterChannelsByTags(tags))
        filtered.addChannel(channel);

    if (FrequencyPlan *projectPlan = m_userSettingFrequency->getFrequencyPlan()) {
        const QList<History *> histories = projectPlan->histories();
        const History *chosen = nullptr;
        for (const History *history : histories) {
            if (history->applyHistoryItem() != -1) {
                chosen = history;
                break;
            }
        }
        if (!chosen && !histories.isEmpty())
            chosen = histories.last();
        if (chosen) {
            if (const HistoryItem *item = chosen->historyItemAt(chosen->applyHistoryItem()))
                m_userSettingFrequency->setRunningHistoryItem(item);
        }
    }
    m_userSettingFrequency->rebuildRunningPlan(&filtered);
    SPL_TRACE << "importInfoForFrequencyPlan in datamanager success";
}

void DataManager::updateMultiPointOfDevices()
{
    for (const Device *device : m_deviceList->getDevices()) {
        for (const Channel *channel : device->getChannels()) {
            if (channel->mp() == 0)
                continue;
            MultiPointData *entry = m_multiPointLst->getMultiPointData(channel->mp());
            if (entry && !entry->MPIsUsed())
                entry->setMPfrequence(channel->frequency());
        }
    }
}

void DataManager::updateMultiPointOfChannels()
{
    for (const Channel *channel : m_channelList->channels()) {
        if (channel->mp() == 0)
            continue;
        MultiPointData *entry = m_multiPointLst->getMultiPointData(channel->mp());
        if (entry && entry->MPIsUsed())
            entry->setMPfrequenceOfCoodination(channel->frequency());
    }
}
