// The one-time start-up of the controller: the backend objects, the start tab
// and the wiring of the backend's signals to the controller.
//
// Every sender and receiver here lives on the main thread, so the automatic
// connections deliver inside the emission.

#include "appcontroller.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaObject>
#include <QTimer>
#include <QUrl>

#include <utility>

#include "applicationstartup.h"
#include "common/constants.h"
#include "common/datafileguard.h"
#include "common/trace.h"
#include "communication/connectioncontroller.h"
#include "communication/detecteddevice.h"
#include "datamanager/datamanager.h"
#include "devicelisttab.h"
#include "downloadmanager.h"
#include "files/filemanager.h"
#include "frequencycoordinationtab.h"
#include "model/monitorchannel.h"
#include "model/multipointdata.h"
#include "monitortab.h"
#include "storage/databasemanager.h"
#include "storage/preferenceinfor.h"

namespace {
// File id under which a rejected "MultiPointData.txt" is reported.
constexpr int MultiPointFileId = 11;
const QString ProjectSuffix = QStringLiteral(".splproj");
} // namespace

void AppController::initAppcontroller()
{
    SPL_TRACE << Q_FUNC_INFO;
    // Runs once: a second backend would be wired to every signal a second time.
    if (m_dataManager || m_dataFileWait) {
        SPL_TRACE << "the controller is initialised already";
        return;
    }
    // Reading a data.db that another program holds would stop the main
    // thread for the driver's whole wait without a word on the splash.
    if (DataBaseManager::isFileInUse(DataBaseManager::databasePath())) {
        waitForDataFile();
        return;
    }
    buildBackend();
}

void AppController::waitForDataFile()
{
    SPL_TRACE << "data.db is in use by another program; the start-up waits for it";
    m_startupWait = DataBaseManager::lockWaitText();
    emit startupWaitChanged();
    m_dataFileWaitClock.start();
    m_dataFileWait = new QTimer(this);
    m_dataFileWait->setInterval(DataFileWaitPollMs);
    connect(m_dataFileWait, &QTimer::timeout, this, [this] {
        if (DataBaseManager::isFileInUse(DataBaseManager::databasePath())) {
            if (m_dataFileWaitClock.elapsed() < DataBaseManager::LockWaitMs)
                return;
            // The wait is spent: the start-up gives the file up at once
            // rather than wait on it once more.
            SPL_TRACE << "data.db is still in use; the start-up goes on without it";
            DataBaseManager::setStartupLockWait(0);
        }
        endDataFileWait();
        buildBackend();
    });
    m_dataFileWait->start();
}

void AppController::endDataFileWait()
{
    // Ended from its own timeout.
    m_dataFileWait->stop();
    m_dataFileWait->deleteLater();
    m_dataFileWait = nullptr;
    m_startupWait.clear();
    emit startupWaitChanged();
}

void AppController::buildBackend()
{
    m_deviceListTab = new DeviceListTab();
    m_frequencyCoordinationTab = new FrequencyCoordinationTab();
    m_monitorTab = new MonitorTab();

    // A first start's built-in TV channel settings are read and stored on
    // worker threads meanwhile (finishStartupImports below).
    m_dataManager = new DataManager(nullptr, DataManager::StartupImports::InBackground);

    m_detectedDevice = new DetectedDevice();
    m_connectionController = new ConnectionController(m_detectedDevice);

    m_dataManager->queryPathFileOpenOrSave();
    m_dataManager->setConnectionController(m_connectionController);
    m_dataManager->getDeviceLibraryDB();
    m_dataManager->getTagListFromDB();
    m_dataManager->getMasterDeviceFromDB();

    connectConnectionControllerSignals();
    // Linked units that stop answering go offline, and come back.
    m_dataManager->startPresenceWatch();
    chooseStartTab();
    connectDataManagerSignalsFirst();
    applyAlertLogLimits();
    recordInstallationDirectory();
    connectRequestSignals();
    connectDataManagerSignalsSecond();
    connectUpdateSignals();
    // B40
    connect(m_dataManager, &DataManager::walkTestNotificationChanged, this,
            &AppController::executeRefreshNotificationWalkTest);
    connect(m_dataManager, &DataManager::walkTestReportsStopped, this, &AppController::relockWalkTestUnit);

    // The data manager reads "MultiPointData.txt" while it is being built,
    // before anything listens; its rejection reaches the user once the
    // documents are there.
    if (m_dataManager->multiPointFileRejected()) {
        QMetaObject::invokeMethod(
            this, [this] { emit errorFromFileManager(MultiPointFileId, FileManager::fileErrorData); },
            Qt::QueuedConnection);
    }

    // The built-in TV channel settings join the list as the last of the
    // backend: the project below and the documents read them.
    m_dataManager->finishStartupImports();
    // What start-up loaded is the unchanged new project.
    m_dataManager->markProjectUnchanged();
    // Chosen before the emission: the start-up document may show the main
    // window inside its handler.
    openStartupProject();

    // Set before the emission: the start-up document asks for it in its handler.
    m_finishedInitialization = true;
    emit initializationFinished();
    SPL_TRACE << "Appcontroller finished initialization!!!";
}

void AppController::startDisplayMainwindow()
{
    emit displayMainWindowChanged();
    m_mainWindowShown = true;
    // Once the documents have finished showing the window.
    if (!m_pendingStartupProject.isEmpty())
        QMetaObject::invokeMethod(this, &AppController::importStartupProject, Qt::QueuedConnection);
    if (!m_pendingHandedOver.isEmpty()) {
        const QString path = std::exchange(m_pendingHandedOver, QString());
        QMetaObject::invokeMethod(
            this, [this, path] { openHandedOverProject(path); }, Qt::QueuedConnection);
    }
}

void AppController::openHandedOverProject(const QString &path)
{
    SPL_TRACE << "project handed over: " << path;
    if (!m_mainWindowShown) {
        m_pendingHandedOver = path;
        return;
    }
    emit projectHandedOver(QUrl::fromLocalFile(path).toString());
}

void AppController::showMainWindowAsked()
{
    if (m_mainWindowShown)
        emit mainWindowAsked();
}

QString AppController::startupNotice() const
{
    if (!m_dataManager)
        return QString();
    // The program's own files of the data folder that were not used, then
    // data.db, then a multipoint settings file refused for its values.
    QStringList notices = DataFileGuard::notices();
    const QString database = m_dataManager->getDataBaseManager()->startupProblemText();
    if (!database.isEmpty())
        notices << database;
    const QString repaired = m_dataManager->getDataBaseManager()->repairNotice();
    if (!repaired.isEmpty())
        notices << repaired;
    if (m_dataManager->multiPointFileRejected()) {
        notices.append(
            tr("The multipoint settings file %1 could not be read in full (%2: missing, or a value out "
               "of range). Multipoint switching uses its defaults until the file is mended: Threshold "
               "%3 dBm, Hysteresis %4 dB, Time %5 ms.")
                .arg(QDir::toNativeSeparators(m_dataManager->multiPointFilePath()),
                     m_dataManager->multiPointFileUnread().join(QStringLiteral(", ")))
                .arg(MultiPointData::DefaultThreshold)
                .arg(MultiPointData::DefaultHysteresis)
                .arg(MultiPointData::DefaultTime));
    }
    return notices.join(QStringLiteral("\n\n"));
}

bool AppController::checkOnlyMonitor() const
{
    return g_Monitor == 1 && g_EditFunction == 0 && g_DeviceList == 0;
}

bool AppController::checkLimitMode() const
{
    return g_EditFunction == 0;
}

void AppController::connectConnectionControllerSignals()
{
    ConnectionController *cc = m_connectionController;
    // A1 to A3
    connect(cc, &ConnectionController::deviceBusy, this, &AppController::deviceBusy);
    // A refused write of a Deploy is told with the Deploy's result, not again on its own.
    connect(cc, &ConnectionController::deviceError, this, [this](int code) {
        if (m_dataManager && m_dataManager->takeFrequencySendRefusal()) {
            SPL_TRACE << "a Deploy's refused write: told with its result";
            return;
        }
        emit deviceError(code);
    });
    connect(m_dataManager, &DataManager::deviceError, this, QOverload<int>::of(&AppController::deviceError));
    // A4
    connect(cc, &ConnectionController::responseRequestBodyWalkTestData, this,
            &AppController::addWalkTestData);
    // A5 to A19: found devices and device notifications
    connect(cc, &ConnectionController::BatteryStatusChanged, this, &AppController::updateBatteryStatus);
    connect(cc, &ConnectionController::onlineDeviceUpdate, this, &AppController::onUpdateDetectedDevice);
    connect(cc, &ConnectionController::onlineDeviceRemove, this, &AppController::onRemoveDetectedDevice,
            Qt::DirectConnection);
    connect(cc, &ConnectionController::foundDeviceLimitReached, this,
            &AppController::foundDevicesLimitReached);
    connect(cc, &ConnectionController::LevelChanged, this, &AppController::ApplyLevelChanged);
    connect(cc, &ConnectionController::CHParameterSettingsChanged, this,
            &AppController::ApplyCHParameterSettingsChanged);
    connect(cc, &ConnectionController::ReceivingParameterSettingsChanged, this,
            &AppController::ApplyReceivingParameterSettingsChanged);
    connect(cc, &ConnectionController::AudioParameterSettingsChanged, this,
            &AppController::ApplyAudioParameterSettingsChanged);
    connect(cc, &ConnectionController::GroupParameterSettingsChanged, this,
            &AppController::ApplyGroupParameterSettingsChanged);
    connect(cc, &ConnectionController::CommonParameterSettingsChanged, this,
            &AppController::ApplyCommonParameterSettingsChanged);
    connect(cc, &ConnectionController::CHStatusChanged, this, &AppController::ApplyCHStatusChanged);
    connect(cc, &ConnectionController::FrequencyBackupModeChanged, this,
            &AppController::ApplyFrequencyBackupModeChanged);
    connect(cc, &ConnectionController::MuteStatusChanged, this, &AppController::ApplyMuteStatusChanged);
    connect(cc, &ConnectionController::BatteryStatusChanged, this, &AppController::ApplyBatteryStatusChanged);
    connect(cc, &ConnectionController::PowerStatusChanged, this, &AppController::ApplyPowerStatusChanged);
    connect(cc, &ConnectionController::RestartUpTriggered, this, &AppController::ApplyRestartUpTriggered);
    // A20
    connect(cc, &ConnectionController::needRefreshUnmatchedDetectedDevice, this,
            &AppController::requestRefreshUnmatchedDevice);
    // A21 to A24
    connect(cc, &ConnectionController::ChargeStatusChanged, this, &AppController::ApplyChargerChanged);
    connect(cc, &ConnectionController::TemperatureWarningChanged, this,
            &AppController::ApplyTemperatureWarningChanged);
    connect(cc, &ConnectionController::tcpResponseTimeout, this, &AppController::tcpResponseTimeout);
    connect(cc, &ConnectionController::tcpConnected, this, &AppController::tcpConnected);
    // The data manager's own request for the same refresh, after a restart notification.
    connect(m_dataManager, &DataManager::refreshUnmatchedDeviceRequested, this,
            &AppController::requestRefreshUnmatchedDevice);
}

void AppController::chooseStartTab()
{
    const int startTab = checkOnlyMonitor() ? 2 : 0;
    m_currentTab = startTab == 2 ? static_cast<FrameBase *>(m_monitorTab) : m_deviceListTab;
    emit tabChanged(startTab);
}

void AppController::connectDataManagerSignalsFirst()
{
    DataManager *dm = m_dataManager;
    // B1 to B4
    connect(dm, &DataManager::errorFromFileManager, this, &AppController::errorFromFileManager);
    connect(dm, &DataManager::processSuccess, this, &AppController::processSuccess);
    connect(dm, &DataManager::projectHoldsTooManyUnits, this, &AppController::projectHoldsTooManyUnits);
    connect(dm, &DataManager::dataOfUnmatchedDeviceDetectedChanged, this,
            &AppController::dataOfUnmatchedDeviceDetectedChanged);
    connect(dm, &DataManager::deviceOfUnmatchedDeviceDetectedChanged, this,
            &AppController::deviceOfUnmatchedDeviceDetectedChanged);
    connect(dm, &DataManager::foundDeviceLeftOut, this, &AppController::foundDeviceLeftOut);
    connect(dm, &DataManager::devicesShareMacAddress, this, &AppController::devicesShareMacAddress);
    // B5
    connect(dm, &DataManager::matchingDeviceOnDeviceListSignal, this, &AppController::updateMatchedDevice);
    // B6, B7
    connect(this, &AppController::deviceOfUnmatchedDeviceDetectedChanged, this,
            &AppController::deviceOfSelectRxChanged);
    connect(this, &AppController::deviceOfUnmatchedDeviceDetectedChanged, this,
            &AppController::deviceOfSelectRxForUserScanChanged);
    // B8 to B10
    connect(dm, &DataManager::sortSuccesCategorySignal, this, &AppController::sortSuccessCategory);
    connect(dm, &DataManager::sortDeviceOfSelectRxSuccess, this, &AppController::sortDeviceOfSelectRxSuccess);
    connect(dm, &DataManager::sortDeviceOfSelectRxForUserScanSuccess, this,
            &AppController::sortDeviceOfSelectRxForUserScanSuccess);
    // B11, B12
    connect(dm, &DataManager::finishAddDeviceAutoList, this, &AppController::finishAddDeviceAutoList);
    connect(dm, &DataManager::autoMatchAddDevice, this, &AppController::autoMatchDevice);
    // B13
    connect(dm, &DataManager::autoMatchDevice, this, &AppController::autoMatchDeviceSignal);
    // B14 to B22
    connect(dm, &DataManager::finishedExecuteStopCalc, this, &AppController::finishedExecuteStopCalc);
    connect(dm, &DataManager::finishedExecuteStopCalcForQuickcheck, this,
            &AppController::finishedExecuteStopCalcForQuickcheck);
    connect(dm, &DataManager::sendFrequencyToRealDeviceResultSignal, this,
            &AppController::sendFrequencyToRealDeviceResultSignal);
    connect(dm, &DataManager::addTagForDeviceSuccess, this, &AppController::addTagForDeviceSuccess);
    connect(dm, &DataManager::addTagForChannelSuccess, this, &AppController::addTagForChannelSuccess);
    connect(dm, &DataManager::removeTagForChannelSuccess, this, &AppController::removeTagForChannelSuccess);
    connect(dm, &DataManager::infoChannelOfChanged, this, &AppController::infoChannelOfChanged);
    connect(dm, &DataManager::updateFail, this, &AppController::updateFail);
    connect(dm, &DataManager::addFailedBecauseOfMaxDeviceReached, this,
            &AppController::addFailedBecauseOfMaxDeviceReached);
    connect(dm, &DataManager::devicesLeftOut, this, &AppController::devicesLeftOut);
    connect(dm, &DataManager::projectOpenedCut, this, &AppController::projectOpenedCut);
    connect(dm, &DataManager::tagsNotAdded, this, &AppController::tagsNotAdded);
    connect(dm, &DataManager::projectFileOpened, this, &AppController::projectFileOpened);
    connect(dm, &DataManager::projectChangeKnown, this, &AppController::projectChangeKnown);
    connect(dm, &DataManager::projectFileWorkChanged, this, &AppController::projectFileBusyChanged);
    connect(dm, &DataManager::projectNamedBySave, this, &AppController::projectPropertiesChanged);
    connect(dm, &DataManager::projectFileNotSaved, this, &AppController::projectSaveFailed);
    connect(dm, &DataManager::projectFileNotSaved, this, &AppController::projectFileNotSaved);
    connect(dm, &DataManager::projectFileChangedOnDisk, this, &AppController::projectFileChangedOnDisk);
    connect(dm, &DataManager::projectFileSaved, this, [this](bool written, const QString &fileName) {
        projectSaveEnded(fileName);
        // Written for a project made new or opened since is not this project's save.
        if (written)
            emit projectFileSaved(fileName);
    });
    connect(dm, &DataManager::projectValuesDropped, this, &AppController::projectValuesDropped);
    connect(dm, &DataManager::userScanImportFinished, this, [this](bool imported) {
        if (imported)
            emit userScanItemChanged();
        emit userScanImportFinished(imported);
    });
    connect(dm, &DataManager::userScanFileTooLarge, this, &AppController::userScanImportTooLarge);
    connect(dm, &DataManager::userScanRangesLeftOut, this, &AppController::userScanRangesLeftOut);
    connect(dm, &DataManager::spectrumImportFinished, this, &AppController::spectrumImportFinished);
}

void AppController::applyAlertLogLimits()
{
    const PreferenceInfor *preferences = m_dataManager->getDataBaseManager()->runningPreferenceInfor();
    if (!preferences)
        return;
    m_dataManager->fileManager()->changeConfigLogfileMaxday(
        preferences->maxFileDaysToKeepFiles(), preferences->maxFileDuration(), preferences->maxFileSize());
}

void AppController::recordInstallationDirectory()
{
    // The download manager of the update client.
    m_downloadManager = new DownloadManager(this);
    // B23
    connect(m_dataManager, &DataManager::refreshDeviceListTab, this, &AppController::refreshDeviceListTab);
    // The updater takes its target folder from its own installation, not from
    // a value in the user's settings, so nothing is stored here.
    SPL_TRACE << "applicationDirPath:" << QCoreApplication::applicationDirPath();
}

void AppController::connectRequestSignals()
{
    // The execute slots of the request pairs come with the operations they
    // belong to.
    // C14 to C19
    connect(this, &AppController::requestSendFrequencyToRealDeviceSignal, this,
            &AppController::executeSendFrequencyToRealDevice);
    connect(this, &AppController::requestCalcMaximumNumberOfChannelSignal, this,
            &AppController::executeCalcMaximumNumberOfChannel);
    connect(this, &AppController::requestStopCalcSignal, this, &AppController::executeStopCalc);
    connect(this, &AppController::requestResetAlgorithmSignal, this, &AppController::executeResetAlgorithm);
    connect(this, &AppController::requestCalcExecCoordinationSignal, this,
            &AppController::executeCalcExecCoordination);
    connect(this, &AppController::requestCalcCheckFrequenciesSignal, this,
            &AppController::executeCalcCheckFrequencies);
    // The Device List's category sort, requested from its column headers.
    connect(this, &AppController::requestSortDeviceOfCategorySignal, this,
            &AppController::sortDeviceOfCategory);
    // C6 to C11: units, found devices and frequency changes
    connect(this, &AppController::requestChangeChannelNameSignal, this,
            &AppController::executeChangeChannelName);
    connect(this, &AppController::requestChangeChannelNameUnmatchedSignal, this,
            &AppController::executeChangeChannelNameUnmatched);
    connect(this, &AppController::requestIdentityDeviceOfDeviceListSignal, this,
            &AppController::executeIdentityDeviceOfDeviceList);
    connect(this, &AppController::requestAddUnit, this, &AppController::addUnit);
    connect(this, &AppController::requestIdentifyDeviceOfUnmatchedDeviceSignal, this,
            &AppController::executeIdentityDeviceOfUnmatchedDevice);
    connect(this, &AppController::requestRefreshUnmatchedDeviceSignal, this,
            &AppController::refreshUnmatchedDevice);
    connect(this, &AppController::requestChangeChannelFrequencySignal, this,
            &AppController::changeChannelFrequency);
    // C12, C13
    connect(this, &AppController::applyLevelChangedWithRssiAndMultiPointSignal, this,
            &AppController::executeApplyLevelChangedWithRssiAndMultiPoint);
    connect(this, &AppController::applyDeviceSettingRequestSignal, this, &AppController::applyDeviceSetting);
    // C20, C21
    connect(this, &AppController::requestChangeLevelNotifySignal, this,
            &AppController::executeChangeLevelNotifyOfDeviceList);
    connect(this, &AppController::requestChangeFrequenceOfMpSignal, this,
            &AppController::executeChangeFrequenceOfMp);
    // The profile library goes to the database after every edit or import.
    connect(this, &AppController::updateModelProfileIntoDatabase, this,
            &AppController::updateAllTableRelateToModelProfile);
    // The channels' band ranges (the chart's band labels) follow the library.
    connect(this, &AppController::modelProfileChanged, this, [this] {
        if (m_dataManager)
            m_dataManager->followBandProfiles();
    });
    connect(this, &AppController::requestNewProjectSignal, this, &AppController::newProject);
    // C4, C5
    connect(this, &AppController::requestCheckResetMultipointSignal, this,
            &AppController::executeCheckResetMultipoint);
    connect(this, &AppController::requestSummarizeDeviceByMPSignal, this,
            &AppController::summarizeDeviceByMP);
    // C22 to C25
    connect(this, &AppController::requestChgIdentityDeviceOfMonitorWindowSignal, this,
            &AppController::executeChgIdentityDeviceOfMonitorWindow);
    connect(this, &AppController::requestChgChannelNameOfMonitorWindowSignal, this,
            &AppController::executeChgChannelNameOfMonitorWindow);
    connect(this, &AppController::requestChgFrequencyOfMonitorWindowSignal, this,
            &AppController::executeChgFrequencyOfMonitorWindow);
    connect(this, &AppController::requestChgTxParamSettingOfMonitorWindowSignal, this,
            &AppController::executeChgTxParamSettingOfMonitorWindow);
}

void AppController::connectDataManagerSignalsSecond()
{
    DataManager *dm = m_dataManager;
    // B24, B25
    connect(dm, &DataManager::squelchWalkTestChanged, this, &AppController::executeSquelchWalkTestChanged);
    connect(dm, &DataManager::monitorOnlineWindowChanged, this,
            &AppController::executeRefreshMonitorOnlineWindow);
    // B26, B27
    connect(dm, &DataManager::multipointApplied, this, &AppController::multipointApplied);
    connect(dm, &DataManager::deviceSettingFollowing, this, &AppController::deviceSettingFollowing);
    connect(dm, &DataManager::deviceSettingFollowed, this, &AppController::deviceSettingFollowed);
    connect(dm, &DataManager::groupOnlineChanged, this, &AppController::groupOnlineChanged);
    // B29
    connect(dm, &DataManager::maxChannelResultSignal, this, &AppController::maxChannelResultResponse);
    // B30, B31
    connect(dm, &DataManager::writeToLogFile, this, &AppController::executeWriteToLogFile);
    connect(dm, &DataManager::writeToAlertInfo, this, &AppController::executeWriteToAlertInfo);
    // B32 to B35
    connect(dm, &DataManager::needExcecuteCoordinationSignal, this,
            &AppController::needExcecuteCoordinationSignal);
    connect(dm, &DataManager::frequencyCheckFoundNothing, this, &AppController::frequencyCheckFoundNothing);
    connect(dm, &DataManager::walkTestItemChanged, this, &AppController::executeRefreshWalkTest);
    connect(dm, &DataManager::walkTestDataChanged, this, &AppController::executeRefreshDataWalkTest);
    connect(dm, &DataManager::frequencyPlanRunningChanged, this, &AppController::calculateSuccess);
    // B36 to B39
    connect(dm, &DataManager::userScanItemChanged, this, &AppController::userScanItemChanged);
    connect(dm, &DataManager::userScanItemFinish, this,
            QOverload<int>::of(&AppController::userScanItemFinish));
    connect(dm, &DataManager::userScanStarted, this, &AppController::userScanStarted);
    connect(dm, &DataManager::userScanNeedConfirmRepeat, this, &AppController::userScanNeedConfirmRepeat);
}

void AppController::connectUpdateSignals()
{
    // D1
    connect(this, &AppController::finishHandleToken, this,
            QOverload<QByteArray>::of(&AppController::requestVersionApiUpdateApp));
    // D2, D3
    connect(this, &AppController::displayMainWindowChanged, this, &AppController::autoUpdateAppVersion);
    connect(this, &AppController::displayMainWindowChanged, this, &AppController::deleteUpdateFolder);
    // D4, D5
    connect(m_downloadManager, &DownloadManager::finishDownload, this, &AppController::downloadFinished);
    connect(this, &AppController::finishDownload, this, &AppController::runExtractDir);
    // D6, D7
    connect(this, &AppController::cancelDownloadSignal, m_downloadManager, &DownloadManager::cancelDownload,
            Qt::DirectConnection);
    connect(this, &AppController::cancelUnzipSignal, this, &AppController::handleCancelUnzip,
            Qt::DirectConnection);
}

void AppController::openStartupProject()
{
    QString path;
    if (!m_startupProjectPath.isEmpty() && m_startupProjectPath.contains(ProjectSuffix, Qt::CaseInsensitive))
        path = m_startupProjectPath;
    else if (m_applicationStartup &&
             m_applicationStartup->fileOpenPath().contains(ProjectSuffix, Qt::CaseInsensitive))
        path = m_applicationStartup->fileOpenPath();
    m_pendingStartupProject = path;
}

void AppController::importStartupProject()
{
    if (m_pendingStartupProject.isEmpty())
        return;
    const QString path = m_pendingStartupProject;
    m_pendingStartupProject.clear();
    // What the documents do for File > Open once the user has chosen the file.
    importProject(path);
}
