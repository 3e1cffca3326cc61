#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QUrl>
#include <QVariant>
#include <functional>

#include "communication/detecteddevice.h"
#include "datamanager/alert.h"
#include "datamanager/monitorlog.h"
#include "storage/projectproperties.h"

class ApplicationStartup;
class ConnectionController;
class DataManager;
class DeviceListTab;
class FrameBase;
class FrequencyCoordinationTab;
class MonitorChannel;
class MonitorTab;
class FileUpdateApp;
class DownloadManager;
class QNetworkReply;

// The one object that the QML documents see, published as "appController".
// It starts the backend (initAppcontroller), passes tab-dependent requests to
// the screen object of the current tab, relays the backend's reports as its
// own signals, and keeps the interface language, the screen geometry of the
// dialogs and the list of open windows.
//
// Source files, by concern:
//   appcontroller.cpp           construction, access, current tab, monitor-screen requests
//   appcontroller_startup.cpp   initAppcontroller and its wiring tables
//   appcontroller_relays.cpp    slots that turn backend reports into controller signals
//   appcontroller_language.cpp  "setting.ini", translation and restart
//   appcontroller_geometry.cpp  screen geometry, window list, list-refresh relays
// Further concerns (device list, coordination, monitor, files, update) add
// their own appcontroller_<topic>.cpp and a section of their own below.
class AppController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ProjectProperties *ProjectPropertiesRunning READ projectPropertiesRunning NOTIFY
                   projectPropertiesChanged)
    Q_PROPERTY(QStringList openingWindows READ openingWindows NOTIFY openingWindowsChanged)

public:
    // ---- Construction and access (appcontroller.cpp) ---------------------------------
    // The one controller, created without a parent on the first call.
    static AppController *getInstance();
    ~AppController() override;

    DataManager *getDataManager() const { return m_dataManager; }
    ConnectionController *getConnectionController() const { return m_connectionController; }
    DetectedDevice *getDetectedDevice() const { return m_detectedDevice; }

    // The screen objects (null before initAppcontroller) and the current one.
    FrameBase *currentTab() const { return m_currentTab; }
    DeviceListTab *deviceListTab() const { return m_deviceListTab; }
    FrequencyCoordinationTab *frequencyCoordinationTab() const { return m_frequencyCoordinationTab; }
    MonitorTab *monitorTab() const { return m_monitorTab; }

    // Set by main: the application object (for its file-open path) and the
    // absolute path of a project named on the command line.
    void setApplicationStartup(ApplicationStartup *application) { m_applicationStartup = application; }
    void setStartupProjectPath(const QString &path) { m_startupProjectPath = path; }
    QString startupProjectPath() const { return m_startupProjectPath; }

    ProjectProperties *projectPropertiesRunning() const;
    QStringList openingWindows() const { return m_openingWindows; }

    // ---- Restart of the program (appcontroller_language.cpp) -------------------------
    // Starts a new instance of the program; true when it started. Replaced in
    // tests so that no second program starts.
    using InstanceStarter = std::function<bool(const QString &program, const QStringList &arguments)>;
    static void setInstanceStarter(InstanceStarter starter);
    // Path of the one-line language file.
    static QString settingFilePath();

    // ---- Update service (appcontroller_update.cpp) -----------------------------------
    // Host (and optional port) of the update service; empty (the default): no
    // check is made and no request leaves the program.
    static void setUpdateHost(const QString &host);
    static QString updateHost();
    // Longest wait without traffic for an update-service request.
    static void setUpdateTimeoutMs(int ms);
    static int updateTimeoutMs();
    QString latestVersion() const { return m_latestVersion; }
    QList<FileUpdateApp *> updateFiles() const { return m_updateFiles; }
    DownloadManager *downloadManager() const { return m_downloadManager; }

public slots:
    // ---- Start-up (appcontroller_startup.cpp) -----------------------------------------
    void initAppcontroller();
    bool getFinishedInitialization() const { return m_finishedInitialization; }
    void startDisplayMainwindow();
    bool checkOnlyMonitor() const;
    bool checkLimitMode() const;

    // ---- Current tab (appcontroller.cpp) ----------------------------------------------
    void setCurrentTab(int tab);

    // ---- Requests answered by the monitor screen whatever tab is current (appcontroller.cpp)
    void calTemporaryPos(int screenW, int screenH, int idPage, bool orientation,
                         bool isMonitorOnline = false);
    int getPageAreaRealW(int idPage, bool isMonitorOnline = false);
    int getPageAreaRealH(int idPage, bool isMonitorOnline = false);
    QVariant getPageListChecked();
    QVariant getGroup(int idPage, bool isMonitorOnline = false);

    // ---- Relays of backend reports (appcontroller_relays.cpp) -------------------------
    void requestRefreshUnmatchedDevice();
    void sortSuccessCategory();
    void sortDeviceOfSelectRxSuccess();
    void sortDeviceOfSelectRxForUserScanSuccess();
    void executeSquelchWalkTestChanged(int squelchValue, QString ipAddress);
    void executeRefreshMonitorOnlineWindow(int code = 0);
    void maxChannelResultResponse(int maxChannel);
    void executeRefreshWalkTest();
    void executeRefreshDataWalkTest();
    void executeRefreshNotificationWalkTest();

    // ---- Interface language and restart (appcontroller_language.cpp) ------------------
    void checkLangure();
    void changeTransLator(QString trans);
    void changleLangure(QString language);
    void restartApp();
    bool isUsingEnglish() const { return m_languageIndex == 0; }

    // ---- Screen geometry, window list, list refresh (appcontroller_geometry.cpp) ------
    int getCurrentScreenAvailableHeigth(int x, int y, int screenHeight = 0);
    int getCurrentScreenAvailableWidth(int x, int y, int screenHeight = 0);
    int getCurrentScreenIndex(int nPosX, int nBaseScreenWidth);
    int getMaxWidthOfAllScreens();
    void recalculateScreenGeometry(int x, int y);
    int getWidthOfSelectedScreen(int nScreenIndex = 0);
    int getHeightOfSelectedScreen(int nScreenIndex = 0);
    int getPosXOfSelectedScreen(int nScreenIndex = 0);
    int getPosYOfSelectedScreen(int nScreenIndex = 0);
    void openNewWindows(QString strWindowsName);
    void removeWindows(QString strWindowsName);
    void refreshDeviceListTab();
    void refreshChannelListTab();
    void calculateSuccess();

    // ---- Monitor (appcontroller_monitor.cpp) ------------------------------------------
    void checkChange(bool value, int idPage);
    void checkChangeAll(bool value);
    int getNumChecked();
    int getMaxIDOfPageList();
    bool checkDuplicatePageList(QString name);
    int getNumberOfPagelist();
    void addPage(QString pageName);
    void editPage(int idPage, QString newName);
    QVariant getPageList();
    void deletePage(int idPage);
    void deleteMonitorPages(QString monitorPagesIDArray);
    void deletePages();
    int getCurrentPadeIDValid(int currentPageID);
    void setCurrentPageIdOfMonitor(int idPage);
    void updateCurretPageIdOfMonitor();
    int getCurrentPageIdOfMonitor();
    QString getCurrentPageNameOfMonitor(int idPage);
    QVariant getPrefernecePageList();
    int getBootUpChecked();
    int getBootUpMonitorPageID();
    void signalSelectAllMonitorOffline();
    void signalSelectAllMonitorOnline();
    QString getAllIDOfMonitorListOffline(int currentPageID);
    QString getAllIDOfMonitorListOnline();
    void signalChangeIsFocusOnMonitor();
    void signalDeleteItemOnMonitorWindow();
    void addGroup(int idPage, int idDevice, int idChannel);
    void importChannelToMonitorList(int idPage);
    void editGroup(int idPage, int idGroup, QString groupName, QString groupColor,
                   bool isMonitorOnline = false);
    void unGroup(int idPage, int idGroup, bool isMonitorOnline = false);
    void deleteGroupArr(int idPage, QString arr);
    void deleteGroup(int idPage, int idGroup);
    void groupChannelArr(int idPage, QString arr, QString groupName, QString groupColor,
                         bool isMonitorOnline = false);
    void groupChannel(int idPage, int idGroup01, int idGroup02, QString groupName, QString groupColor,
                      bool isMonitorOnline = false);
    void savePositionGroup(int idPage);
    void revertPositionGroup(int idPage);
    void updatePageRealSize(int screenW, int screenH, int idPage, bool orientation,
                            bool isMonitorOnline = false);
    bool needCalPosMonitorChannels(int code, int idPage, bool isMonitorOnline = false);
    void sortMonitorChannel(int idPage, int idSort, bool ascending = true);
    void updateChannelPinStatus(bool status, int idChannel, int idGroup, int idPage);
    bool chkExistPinStatus(int screenW, int screenH, bool orientation, bool pos, int idPage,
                           bool isMonitorOnline = false);
    void resetAllPinStatus(bool status, int idPage, bool isMonitorOnline = false);
    void executeRefreshMonitorWindow(int code = 0);
    bool getRevertStatus(int idPage);
    void refreshPowerBattery();
    bool getAndFilterTagsMonitorWindow();
    void setAndFilterTagsMonitorWindow(bool value);
    bool getAndFilterTagsMonitorOnline();
    void setAndFilterTagsMonitorOnline(bool value);
    void chgFilterTagsMonitorWindow(int idPage, bool isMonitorOnline = false);
    QString getBgImgOfMonitor();
    void setBgImgOfMonitor(QString url);
    int getTypeDisplayBgImgOfMonitor();
    void setTypeDisplayBgImgOfMonitor(int type);
    bool getBgColorOfMonitor();
    void setBgColorOfMonitor(bool cl);
    void setBgColorOfGroup(QString color);
    bool getOrientationOfMonitor();
    void setOrientationOfMonitor(bool type);
    void updateOnlyMonitorMode();
    void setBgColorOnlyMonitor();
    void requestChgIdentityDeviceOfMonitorWindow(MonitorChannel *monitorChannel, bool ledStatus);
    void executeChgIdentityDeviceOfMonitorWindow(MonitorChannel *monitorChannel, bool ledStatus);
    void executeChgChannelNameOfMonitorWindow(MonitorChannel *monitorChannel, QString channelName);
    void requestChgFrequencyOfMonitorWindow(MonitorChannel *monitorChannel, double frenquency);
    void executeChgFrequencyOfMonitorWindow(MonitorChannel *monitorChannel, double frenquency);
    void requestChgTxParamSettingOfMonitorWindow(MonitorChannel *monitorChannel, int lock, int micStatus,
                                                 int rfPower, int hpf);
    void executeChgTxParamSettingOfMonitorWindow(MonitorChannel *monitorChannel, int lock, int micStatus,
                                                 int rfPower, int hpf);
    // Multipoint
    void requestSummarizeDeviceByMP(QString category);
    void summarizeDeviceByMP(QString category);
    void requestCheckResetMultipoint(int mpID);
    void executeCheckResetMultipoint(int mpID);
    QVariant getMultiPointDataLst();
    int getIndexOfMultiPointLstByCode(int mpCode);
    QVariant getMpInfoOfMultiPointLstByCode(int mpCode);
    void sortMultiPointDataLst(int idSort = 0);
    void requestChangeFrequenceOfMp(int mpCode, double frequence, bool byCombox = false);
    void executeChangeFrequenceOfMp(int mpCode, double frequence, bool byCombox);
    int chkFrequenceUsedInMP(double frequence);
    bool chkNeedApplyFreqToAllMultiPoint(int idDevice, QString rx);
    bool chkNeedApplyFreqToAllMultiPointLst(QString lstDeviceId);
    void resetAllMultiPointOfChannels();
    void updateBatteryStatus(QString strIpAddress, QString strCH, QString strBattType, QString strBattRemain);

    // ---- Alerts (appcontroller_alerts.cpp) ------------------------------------------
    void executeWriteToLogFile(Alert::ALERT_CODE alert_code, MonitorLog content);
    void executeWriteToAlertInfo(Alert::ALERT_CODE alert_code, MonitorLog content);
    void dummyLogInfo();
    QVariant getAlertList();
    void clearAllAlertList();
    void writeStrToLogFile(QString content);

    // ---- PDF reports (appcontroller_pdfreport.cpp) ----------------------------------
    // Both return at once; printPDFReportFinished answers every call.
    void printPdf(QVariantList aImageList, QString pathOutput, bool flagWT, int numberOfPage);
    void printPdf(QVariant aImage, QString pathOutput, bool flagWT);
    void printPDFReportResponse(bool bResult);

    // ---- Update (appcontroller_update.cpp) ------------------------------------------
    QString getAppVer() const;
    QString getAppCopyrights() const;
    void startCheckLatestVersion();
    void getAppLatestVersion();
    void requestVersionApiUpdateApp(QByteArray token = QByteArray());
    void reponseVersionUpdateApp(QNetworkReply *reponse);
    void reponseVersion();
    void cancelCheckVersion();
    // Refused unless url is HTTPS on the configured update host.
    void requestApiUpdateApp(QUrl url, QByteArray jsonData);
    void reponseTokenUpdateApp(QNetworkReply *reponse);
    void autoUpdateAppVersion();
    void handleAutoUpdateAppVersion();
    void startDownloadUpdater();
    void runDownloadUpdater();
    void downloadFinished(QString strDownloadFile = QString(), int resultReponse = -1);
    void cancelDownload();
    QString getDownloadLocation() const;
    bool checkPathDir(QString pathDir);

signals:
    // The controller's signals in their declared order; documents and the
    // start-up wiring rely on this order. New signals go after the last one.
    void deviceBusy();
    void deviceError(int a);
    void deviceError();
    void multipointApplied();
    void initializationFinished();
    void printPDFReportFinished(bool bResult);
    void openingWindowsChanged();
    void languageChanged();
    void unitChanged();
    void deleteUnitSuccess();
    void channelChanged();
    void channelOfDeviceListChanged();
    void channelOfUnmatchedDeviceDetectedChanged();
    void deviceOfDeviceListChanged();
    void tvChannelSettingChanged();
    void deviceOfImportChannelChanged();
    void deviceOfUnmatchedDeviceDetectedChanged();
    void deviceOfUnmatchedDeviceDetectedFromLibraryChanged();
    void dataOfUnmatchedDeviceDetectedChanged();
    void deviceOfSelectRxChanged();
    void deviceOfSelectRxWalkTestChanged();
    void deviceOfSelectRxForUserScanChanged();
    void sortDeviceOfUnmatchedDeviceDetectedChanged();
    void tagListChanged();
    void previewDeviceChanged();
    void channelOfChannelListChanged();
    void pageChanged();
    void groupChanged();
    void groupOnlineChanged();
    void groupRefreshMonitorWindow(int code);
    void groupRefreshMonitorWindow();
    void groupRefreshMonitorOnlineWindow(int code);
    void groupRefreshMonitorOnlineWindow();
    void groupChannelChanged();
    void infoDeviceChanged();
    void reloadGroupChannel();
    void historiesChanged();
    void updateHistoryNameSuccess();
    void deleteHistoryNameSuccess();
    void frequencyPlanRunningChanged();
    void frequencyPlanRunningItemChanged();
    void autoMatchDeviceSignal(int idSrc, int idDes, QString desType);
    void tvChannelSettingMapChanged();
    void exclusionItemChanged();
    void exclusionRunningItemChanged();
    void exclusionMapChanged();
    void inclusionItemChanged();
    void inclusionRunningItemChanged();
    void inclusionMapChanged();
    void unmatchDeviceForUserScan();
    void userScanItemSortChanged();
    void userScanItemChanged();
    void userScanItemFinish(int reason);
    void userScanItemFinish();
    void userScanStarted();
    void userScanMapChanged();
    void userScanNeedConfirmRepeat();
    void frequencyPlanMapChanged();
    void tagListImportChanged();
    void txPowerChanged();
    void bandListChanged();
    void modelListChanged();
    void manufactureListChanged();
    void specificFrequencyListChanged();
    void updateModelProfileIntoDatabase();
    void modelProfileChanged();
    void projectPropertiesChanged();
    void walkTestListChanged();
    void walkTestPlotChanged();
    void walkTestEnableDelete();
    void walkTestDisableDelete();
    void walkTestSeriesChangToLark();
    void walkTestSeriesChangToWren();
    void walkTestFlagOFFcheckedChanel();
    void walkTestFlagONcheckedChanel();
    void refreshProjectWhenNewProject();
    void walkTestChangeRemoteNotificationOFF();
    void walkTestChangeRemoteNotificationON();
    void walkTestListChangedImport();
    void walktestCommentChanged();
    void signalStopBodyWalkTesk();
    void signalDeleteWalkTestResult();
    void bootUpCheckedChanged();
    void bootUpMonitorPageIDChanged();
    void preferenceChanged();
    void signalPowerBattery();
    void batteryChanged(int value);
    void reloadDataWhenFilterTagsTrue();
    void reloadDataWhenFilterTagsFalse();
    void summarizeDeviceByMPChanged();
    void multiPointChanged();
    void infoChannelChanged();
    void UpdateDetectedDevice();
    void errorFromFileManager(int idScreenCapt, int codeError);
    void processSuccess(int idScreenCapt, int codeSuccess);
    void logInfoChanged(int type, QString loginfo);
    void indexGroupChannelChange();
    void infoNetworkChange();
    void finishedExecuteStopCalc();
    void finishedExecuteStopCalcForQuickcheck();
    void changedChannelFrequencyEmitted(bool bSuccess);
    void requestNewProjectSignal();
    void requestAddUnit(int, int, int, QString, QString, QString, int, QString, bool, int);
    void sortDeviceOfCategorySuccess();
    void requestSortDeviceOfCategorySignal(int, bool, QString);
    void requestCheckResetMultipointSignal(int);
    void requestSummarizeDeviceByMPSignal(QString);
    void requestChangeChannelNameSignal(int, QString, QString);
    void requestChangeChannelNameUnmatchedSignal(int, QString, QString);
    void requestGetLevelSignal(int, QString);
    void requestIdentityDeviceOfDeviceListSignal(int);
    void requestIdentifyDeviceOfUnmatchedDeviceSignal(int);
    void requestChangeChannelFrequencySignal(int, int, double, bool changeByMatching);
    void requestChangeChannelFrequencySignal(int, int, double);
    void requestChangeLevelNotifySignal(int, int);
    void requestChangeFrequenceOfMpSignal(int mpCode, double frequence, bool byCombox);
    void requestRefreshUnmatchedDeviceSignal();
    void requestStopCalcSignal();
    void requestResetAlgorithmSignal();
    void requestCalcMaximumNumberOfChannelSignal(int, int, int, double, double);
    void requestCalcExecCoordinationSignal(bool);
    void requestCalcCheckFrequenciesSignal(bool);
    void maxChannelResultSignal(int maxChannel);
    void applyDeviceSettingRequestSignal(QString, int, int, bool, bool, bool, bool);
    void infoChannelOfChanged();
    void refreshProjectChanged();
    void refreshOpenProjectChanged();
    void refreshBgColorOfOnlyMonitor();
    void refreshSwitchModeChange();
    void refreshSwitchToFullMode();
    void requestSendFrequencyToRealDeviceSignal();
    void sendFrequencyToRealDeviceResultSignal(bool bResult);
    void needExcecuteCoordinationSignal();
    void requestChgIdentityDeviceOfMonitorWindowSignal(MonitorChannel *monitoChannel, bool ledStatus);
    void requestChgChannelNameOfMonitorWindowSignal(MonitorChannel *monitoChannel, QString channelName);
    void requestChgFrequencyOfMonitorWindowSignal(MonitorChannel *monitoChannel, double frequncy);
    void requestChgTxParamSettingOfMonitorWindowSignal(MonitorChannel *monitoChannel, int lock, int micStatus,
                                                       int rfPower, int hpf);
    void updateBgImgOfMonitorChanged();
    void updateTypeDisplayBgImgOfMonitorChanged();
    void updateBgColorOfMonitorChanged();
    void updateColorOfGroupChanged();
    void updateOrientationOfMonitorChanged();
    void tabChanged(int tabIndex);
    void executeSelectAllMonitorOffline();
    void executeSelectAllMonitorOnline();
    void executeDeleteOnMonitorWindow();
    void resetMultipoint(int mpID);
    void squelchWalkTestChanged(int squelchValue, QString ipAddress);
    void alertWarningChanged(QString loginfo);
    void applyLevelChangedWithRssiAndMultiPointSignal(int, int);
    void signalNoticeNotificationOff(QString idDeviceArray);
    void displayMainWindowChanged();
    void checkVersionStart();
    void isLatestVersionSignal(QString isLatestVersion);
    void isNotLatestVersionSignal();
    void isLatestVersionAuto();
    void finishHandleToken(QByteArray token);
    void cancelDownloadSignal();
    void cancelCheckVersionSignal();
    void finishDeleteUpdateFolder();
    void finishUnzipSignal(QString filename);
    void cancelUnzipSignal();
    void finishDownload(QString filename, int resultReponse);
    void startExtract(QString strDownloadFile);
    void refreshWalkTest();
    void refreshDataWalkTest();
    void refreshNotificationWalkTest();
    void changeIdOfMonitorPage();
    void addTagForDeviceSuccess();
    void addTagForChannelSuccess();
    void removeTagForChannelSuccess();
    void changeIsFocusOnMonitor();
    void updateFail();
    void addFailedBecauseOfMaxDeviceReached();
    void waitGetDataOnUDDScreenChanged(bool reqStatus);
    void writeStrToLogFileExecuted(QString content);

protected:
    // Only getInstance creates the controller (tests derive from it). The
    // first controller constructed becomes the instance.
    AppController();

    // The available width of each screen, in the platform's order.
    virtual QList<int> availableScreenWidths() const;

private:
    // ---- Start-up steps (appcontroller_startup.cpp) ------------------------------------
    void connectConnectionControllerSignals(); // table A
    void chooseStartTab();
    void connectDataManagerSignalsFirst(); // rows B1 to B22
    void applyAlertLogLimits();
    void recordInstallationDirectory();
    void connectRequestSignals();           // table C
    void connectDataManagerSignalsSecond(); // rows B24 to B39
    void connectUpdateSignals();            // table D
    void openStartupProject();

    static AppController *s_instance;

    ApplicationStartup *m_applicationStartup = nullptr;
    QString m_startupProjectPath;
    QTranslator m_translator;
    FrameBase *m_currentTab = nullptr;
    DeviceListTab *m_deviceListTab = nullptr;
    FrequencyCoordinationTab *m_frequencyCoordinationTab = nullptr;
    MonitorTab *m_monitorTab = nullptr;
    DataManager *m_dataManager = nullptr;
    ConnectionController *m_connectionController = nullptr;
    DetectedDevice *m_detectedDevice = nullptr;
    QStringList m_openingWindows;
    int m_selectedScreenWidth = -1;
    int m_selectedScreenHeight = -1;
    int m_selectedScreenLeft = -1;
    int m_selectedScreenTop = -1;
    bool m_finishedInitialization = false;
    QString m_latestVersion;
    QList<FileUpdateApp *> m_updateFiles;
    DownloadManager *m_downloadManager = nullptr;
    // Files of the update file list still to be downloaded, and their folder.
    QList<FileUpdateApp *> m_pendingDownloads;
    QString m_downloadFolder;
    int m_languageIndex = 0;
};
