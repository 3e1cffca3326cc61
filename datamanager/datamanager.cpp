#include "datamanager.h"

#include "walktestrecorder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QThreadPool>

#include "common/threadhandoff.h"
#include "common/threadreaper.h"
#include "common/trace.h"
#include "common/tracewarning.h"
#include "communication/connectioncontroller.h"
#include "communication/devicereplyrouter.h"
#include "coordination/calculationmanager.h"
#include "coordination/tvchannelsetting.h"
#include "coordination/usersettingfrequency.h"
#include "files/filemanager.h"
#include "model/channellist.h"
#include "model/device.h"
#include "model/devicelibrary.h"
#include "model/devicelist.h"
#include "model/masterrx.h"
#include "model/multipointlst.h"
#include "model/multipointsettingfile.h"
#include "model/pagelist.h"
#include "model/taglist.h"
#include "storage/databasemanager.h"
#include "storage/projectproperties.h"

namespace {
const QString FirstMonitorPageName = QStringLiteral("Monitor 01");
const QString OnlineMonitorPageName = QStringLiteral("Monitor Online");
} // namespace

DataManager::DataManager(QObject *parent, StartupImports imports)
    : QObject(parent)
    , m_workerThread(new QThread())
    , m_fileJobs(new ProjectFileJobs(*this))
{
    qRegisterMetaType<Alert::ALERT_CODE>("Alert::ALERT_CODE");
    qRegisterMetaType<MonitorLog>("MonitorLog");
    qRegisterMetaType<MultiPointData::rssiInfo_str>("MultiPointData::rssiInfo_str");

    SPL_TRACE << "New DataManager";

    m_deviceLibrary = new DeviceLibrary();
    m_tagList = new TagList();
    m_dataBaseManager = new DataBaseManager();
    m_databaseReady = m_dataBaseManager->isReady();
    if (!m_databaseReady)
        SPL_WARN << "data.db could not be opened or checked; profiles, tags and preferences are not stored";
    m_fileManager = new FileManager();
    m_deviceList = new DeviceList();
    m_detectedDeviceList = new DeviceList();
    // The list of found devices leaves powered-off devices out of its categories.
    m_deviceList->setPoweredOnlyCategories(false);
    m_detectedDeviceList->setPoweredOnlyCategories(true);

    m_channelList = new ChannelList();
    m_userSettingFrequency = new UserSettingFrequency();
    createWalkTestRecorder();
    m_multiPointLst = new MultiPointLst();

    addFirstMonitorPage();

    m_projectPropertiesRunning = new ProjectProperties();
    m_projectProperties = new ProjectProperties();
    m_masterRX1 = new MasterRX();
    m_masterRX2 = new MasterRX();

    initWorkerThread();

    connect(m_fileManager, &FileManager::errorFromFileManager, this, &DataManager::errorFromFileManager);
    connect(m_fileManager, &FileManager::processSuccess, this, &DataManager::processSuccess);
    connect(m_fileManager, &FileManager::projectHoldsTooManyUnits, this,
            &DataManager::projectHoldsTooManyUnits);

    initMonitorOnlinePage(OnlineMonitorPageName);

    connect(m_deviceList, &DeviceList::multipointApplied, this, &DataManager::multipointApplied);
    connect(m_multiPointLst, &MultiPointLst::timeoutChangeMute, this, &DataManager::timeoutChangeMute);
    // Queued: the unlinking runs after the emitting operation has returned.
    connect(m_deviceList, &DeviceList::unmatchedDeviceWhenChangeNetworkSignal, this,
            &DataManager::unmatchDevice, Qt::QueuedConnection);
    connect(m_channelList, &ChannelList::infoChannelOfChanged, this, &DataManager::infoChannelOfChanged);
    connect(m_deviceList, &DeviceList::updateFail, this, &DataManager::updateFail);
    connect(m_deviceList, &DeviceList::deviceError, this, &DataManager::deviceError);
    connect(m_deviceList, &DeviceList::deviceSettingFollowing, this, &DataManager::deviceSettingFollowing);
    connect(m_deviceList, &DeviceList::deviceSettingFollowed, this, &DataManager::deviceSettingFollowed);
    connect(m_deviceList, &DeviceList::frequencyWriteSent, this, &DataManager::settingsFrequencyWriteSent);
    connect(m_deviceList, &DeviceList::frequencyWriteAnswered, this,
            &DataManager::settingsFrequencyWriteAnswered);
    connect(m_deviceList, &DeviceList::addFailedBecauseOfMaxDeviceReached, this,
            &DataManager::addFailedBecauseOfMaxDeviceReached);

    loadBuiltInModelProfiles();
    loadBuiltInTvChannelSettings(imports);

    const bool multiPointRead = importMultiPointFromFile(MultiPointSettingFile::defaultFilePath());
    SPL_TRACE << "importMultiPointFromFile resultImportFile: " << multiPointRead;

    connect(&m_refreshTimer, &QTimer::timeout, this, &DataManager::timeoutRefreshMonitorTabScreen);
    m_refreshTimer.setInterval(MonitorRefreshIntervalMs);
    m_refreshTimer.setSingleShot(false);
    m_refreshTimer.start();
}

DataManager::~DataManager()
{
    // The built-in TV channel settings' read and write use their own
    // connections to the database, which go before it does.
    if (m_builtInTvRead.valid()) {
        BuiltInTvRead read = m_builtInTvRead.get();
        qDeleteAll(read.presets);
        qDeleteAll(read.cities);
    }
    waitForStartupWrites();
    // A save under way is written to its end (within a bound); the answers
    // of the jobs go with this object.
    m_fileJobs->end();
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    m_refreshTimer.stop();
    stopWorkerThread();

    // Reverse order of creation. The containers own their records.
    m_alertLines.deleteAll();
    qDeleteAll(m_onlinePageList);
    qDeleteAll(m_pageList);
    delete m_masterRX2;
    delete m_masterRX1;
    delete m_projectProperties;
    delete m_projectPropertiesRunning;
    delete m_multiPointLst;
    delete m_userSettingFrequency;
    delete m_channelList;
    delete m_detectedDeviceList;
    delete m_deviceList;
    delete m_fileManager;
    delete m_dataBaseManager;
    delete m_tagList;
    delete m_deviceLibrary;
    delete m_walkTest;
}

void DataManager::setConnectionController(ConnectionController *controller)
{
    if (m_connectionController != controller && m_connectionErrorLink) {
        disconnect(m_connectionErrorLink);
        m_connectionErrorLink = QMetaObject::Connection();
    }
    if (m_connectionController != controller && m_shutDownLink) {
        disconnect(m_shutDownLink);
        m_shutDownLink = QMetaObject::Connection();
    }
    m_connectionController = controller;
    // However the program ends (the window closed, File > Exit, a restart
    // for another language, a quit of its own), the connections close when
    // the application is about to quit: what the groups muted is unmuted
    // before.
    if (controller && !m_shutDownLink)
        m_shutDownLink = connect(controller, &ConnectionController::aboutToShutDown, this,
                                 [this] { releaseMultiPointBeforeExit(); });
}

void DataManager::initWorkerThread()
{
    CalculationManager::registerMetaTypes();
    m_calculationManager = new CalculationManager();
    m_calculationManager->moveToThread(m_workerThread);

    connect(m_workerThread, &QThread::started, m_calculationManager,
            &CalculationManager::initialCalculationManager);
    connect(m_workerThread, &QThread::finished, m_calculationManager, &QObject::deleteLater);

    connect(this, &DataManager::executeStopCalcSignal, m_calculationManager,
            &CalculationManager::executeStopCalc, Qt::DirectConnection);
    connect(this, &DataManager::executeResetAlgorithmSignal, m_calculationManager,
            &CalculationManager::executeResetAlgorithm, Qt::DirectConnection);

    // The request slots take their values from the model while they run on
    // the main thread and queue the request to the worker thread themselves.
    connect(this, &DataManager::executeCalcCheckFrequenciesSignal, m_calculationManager,
            &CalculationManager::executeCalcCheckFrequencies, Qt::DirectConnection);
    connect(this, &DataManager::executeCalcExecCoordinationSignal, m_calculationManager,
            &CalculationManager::executeCalcExecCoordination, Qt::DirectConnection);
    connect(this, &DataManager::executeCalcExecCoordinationHistorySignal, m_calculationManager,
            &CalculationManager::executeCalcExecCoordinationHistory, Qt::DirectConnection);
    connect(this, &DataManager::executeCalcMaximumNumberOfChannelSignal, m_calculationManager,
            &CalculationManager::executeCalcMaximumNumberOfChannel, Qt::DirectConnection);

    connect(m_calculationManager, &CalculationManager::maxChannelResult, this,
            &DataManager::maxChannelResult);
    // Results come back queued to the main thread, each as a functor made on
    // the worker thread, not as a queued signal's copy of it: Qt's queue
    // orders either, but the copy of a list of the program's own type is made
    // by the program's code, where the thread checker sees it and not the
    // queue. The functor's marks tell it the order. They come before the end
    // signal queued after them.
    using Frequencies = std::vector<ktcalc::AllocatedFrequency>;
    connect(
        m_calculationManager, &CalculationManager::execCoordinationResult, this,
        [this](const Frequencies &result) {
            QMetaObject::invokeMethod(
                this, ThreadHandOff::handedOver([this, result] { applyExecCoordinationResult(result); }),
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    connect(
        m_calculationManager, &CalculationManager::checkFrequencyResult, this,
        [this](const Frequencies &result) {
            QMetaObject::invokeMethod(
                this, ThreadHandOff::handedOver([this, result] { applycheckFrequencyResult(result); }),
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    connect(m_calculationManager, &CalculationManager::finishedExecuteStopCalc, this,
            &DataManager::finishedExecuteStopCalc);
    connect(m_calculationManager, &CalculationManager::finishedExecuteStopCalcForQuickcheck, this,
            &DataManager::finishedExecuteStopCalcForQuickcheck);

    m_workerThread->start(QThread::InheritPriority);

    // The data manager is never destroyed while the program runs: the worker
    // is stopped when the application is about to quit, so that no
    // calculation is left running at exit.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &DataManager::stopWorkerThread);
}

void DataManager::stopWorkerThread()
{
    if (!m_workerThread)
        return;
    if (m_calculationManager) {
        // Nothing of this object may hear the manager any more; then ask a
        // running calculation to end early.
        disconnect(m_calculationManager, nullptr, this, nullptr);
        disconnect(this, nullptr, m_calculationManager, nullptr);
        m_calculationManager->executeStopCalc();
    }
    m_workerThread->quit();
    if (m_workerThread->wait(QDeadlineTimer(WorkerStopTimeoutMs))) {
        // The manager went with the thread's finished signal.
        m_calculationManager = nullptr;
        delete m_workerThread;
    } else {
        // A thread object must not be destroyed while its thread runs: it is
        // freed, with the manager, once the stopped calculation returns.
        SPL_TRACE << "The calculation thread did not stop within " << WorkerStopTimeoutMs
                  << " ms; freed when it ends";
        ThreadReaper::adopt(m_workerThread);
        m_calculationManager = nullptr;
    }
    m_workerThread = nullptr;
}

void DataManager::addFirstMonitorPage()
{
    int largestId = 0;
    for (PageList *page : qAsConst(m_pageList))
        largestId = qMax(largestId, page->id());
    auto *page = new PageList();
    page->setId(largestId + 1);
    page->setPageName(FirstMonitorPageName.trimmed());
    page->setChecked(true);
    // Laid out as the Monitor lays it out, so that showing it changes nothing.
    page->setOrientation(m_orientation);
    m_pageList.append(page);
    m_currentMonitorPageId = page->id();
}

PageList *DataManager::getPageListById(int id) const
{
    for (PageList *page : m_pageList) {
        if (page->id() == id)
            return page;
    }
    return nullptr;
}

void DataManager::initMonitorOnlinePage(const QString &pageName)
{
    qDeleteAll(m_onlinePageList);
    m_onlinePageList.clear();
    auto *page = new PageList();
    page->setId(0);
    page->setPageName(pageName.trimmed());
    m_onlinePageList.append(page);
}

void DataManager::timeoutRefreshMonitorTabScreen()
{
    if (m_userPageShown) {
        if (PageList *page = getPageListById(m_currentMonitorPageId))
            page->refreshGroups();
    }
    if (m_onlinePageShown && !m_onlinePageList.isEmpty())
        m_onlinePageList.first()->refreshGroups();
}

void DataManager::setMonitorPagesShown(bool userPage, bool onlinePage)
{
    // A page shown again takes what changed meanwhile at the next tick, as
    // any change does: the tab is drawn first, not after every tile of it
    // has been told at once.
    m_userPageShown = userPage;
    m_onlinePageShown = onlinePage;
}

void DataManager::unmatchDevice(int id, bool unmatchByLib, bool isReboot)
{
    Device *unit = m_deviceList->findDeviceById(id);
    if (!unit) {
        SPL_TRACE << "unmatchDevice: no unit with id " << id;
        return;
    }
    // Let go by the user (unlinked, All Sync. Off): unmuted while its
    // connection still runs, since no group decides for it any more. A unit
    // gone from the network, or restarting, hears nothing now; what the
    // groups muted on it is unmuted once it is back and linked, or when the
    // program lets go of every unit.
    const bool letGo = !isReboot && !unmatchByLib;
    if (letGo)
        releaseMultiPointMutesOf(unit);
    unit->setMatchedStatus(false);
    if (letGo)
        unit->setMacAddress(QString());
    multiPointUnitAway(unit);
    // The found device goes back to the found devices, in the order of the matches.
    for (int i = 0; i < m_matchedDevices.size();) {
        if (m_matchedDevices.at(i).first != id) {
            ++i;
            continue;
        }
        Device *found = m_matchedDevices.takeAt(i).second;
        if (!found)
            continue;
        // Another device found at its address since is the one there now:
        // the record of a device that is gone does not take its place.
        const Device *there = m_detectedDeviceList->findDeviceByIpAddress(found->ipAddress());
        if (there && there != found && isAnotherDevicesMac(found->macAddress(), there->macAddress())) {
            SPL_TRACE << "unmatchDevice: " << found->ipAddress() << " holds another device now";
            releaseLinkedFoundDevice(found);
            continue;
        }
        found->setIsUnDetectedSimple(true);
        listFoundDevice(found);
    }
    delDeviceOfDevlist(unit);
    unit->resetChannelsState(false);
    m_walkTest->unitUnlinked(unit);
    m_selectedUserScanDevices.removeOne(unit);
}
