#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QVariant>
#include <functional>

#include "communication/detecteddevice.h"
#include "storage/projectproperties.h"

class ApplicationStartup;
class ConnectionController;
class DataManager;
class DeviceListTab;
class FrameBase;
class FrequencyCoordinationTab;
class MonitorChannel;
class MonitorTab;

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
//   appcontroller_files.cpp     project and file commands, the remembered folder
//   appcontroller_profiles.cpp  model profiles in the database, ranges and steps, utilities
//   appcontroller_library.cpp   profile library look-ups, Device Profiles editor, preferences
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

    // ---- Project and file commands (appcontroller_files.cpp) --------------------------
    // File names come from the dialogs as "file:" URL texts; any other text is
    // taken as a path. Every command but the channel-list report and the
    // spectrum import remembers the file's folder for the next dialog.
    QString convertUrlToLocalFile(const QString &url) const;
    QString getPathOfFileOpenOrSave();
    // The current project file, trimmed; empty for a project never saved or opened.
    QString getPathOfProjectFile() const;
    bool getStatusNewProject() const;
    void updateStatusNewProject(bool value);
    void refreshNewProjectChanged();
    void exportOfExclusion(QString fileName);
    void exportOfInclusion(QString fileName);
    void exportTVChannelSettingList(QString fileName, int settingIndex);
    void exportUserScanRunning(QString fileName);
    void exportModelProfile(QString fileName, bool isNewModel, bool isFromMenu);
    void exportOfWalkTest(QString fileName);
    void exportChannelListReport(QString fileName);
    // bSaveAs: the file's name without ".splproj" becomes the project name.
    void exportProject(QString fileName, bool bSaveAs = false);
    // Writes the project to its own file (nothing for a project never saved);
    // the file is replaced only when the new text is complete. A new name
    // goes through Save As.
    void saveProject();
    // A project file replaces the open project only when it was read whole.
    void importProject(QString fileName);
    void importDeviceListInfo(QString fileName);
    void importGroupChannelFromCSV(QString fileName, bool isLarkserial);
    void importModelProfile(QString fileName, bool isFromMenu);
    void importOfExclusion(QString fileName);
    void importOfInclusion(QString fileName);
    void importTVChannelSettingList(QString filename);
    void importUserScanRunning(QString fileName);
    void importWalkTest(QString fileName);
    void importGraphOnUserScan(QString fileName);
    // Stores a dialog's folder in the database; it becomes the dialogs' start
    // folder at the next start (the folder in use now does not change).
    void savePathOfFiles(QString path);

    // ---- Model profiles, ranges and utilities (appcontroller_profiles.cpp) ------------
    void updateAllTableRelateToModelProfile();
    void updateManufactureTable();
    void updateModelTable();
    void updateBandTable();
    void saveModelProfile(bool isNewModel, bool isNewTemp, QString nameManufacture, QString nameModel,
                          QString nameBand);
    void saveDetailProfilesInfo(QString manuName, QString modelName, double stepSize, double txPower,
                                QString bandName, QString rx, QString deviceType);
    QStringList getRfModeLst() const;
    double getFrequencyStep(QString strModelBand = QString());
    double getFrequencyStepOfDevice(QString manuName = QString(), QString modelName = QString(),
                                    QString bandName = QString());
    double getStartFreqValid(QString manuName = QString(), QString modelName = QString(),
                             QString bandName = QString());
    double getEndFreqValid(QString manuName = QString(), QString modelName = QString(),
                           QString bandName = QString());
    double getStartFreqValidFromModelProfile(int idManu, int idModel, int idBand);
    double getEndFreqValidFromModelProfile(int idManu, int idModel, int idBand);
    double getFreqStartOfDevice(int idManu, int idModel, int idBand, QString strModelBand = QString());
    // 2000.0 when an id is -1, the end default of every range.
    double getFreqEndOfDevice(int idManu, int idModel, int idBand, QString strModelBand = QString());
    double getFreqStartValid(int idManu, int idModel, int idBand);
    double getFreqEndValid(int idManu, int idModel, int idBand);
    double getMinValidFreq(QString strModelBand = QString());
    double getMaxValidFreq(QString strModelBand = QString());
    QString getValidFreqRangeMsg(QString strModelBand = QString());
    // A fraction of a MHz (0..1) onto the 25 kHz grid 0.000 ... 0.975.
    double getCorrectFreqByNormalStep(double inFreq) const;
    // "#rrggbb" of the colour with hue h, saturation s and value v.
    QString convertColor(int h, int s, int v) const;
    int getTextLengthInBytes(QString strText) const;
    int getNumberOfPhysicalScreens() const;
    QString getDownloadLocation() const;
    bool getMultiPointChecked() const;
    bool getLimitFunctionPassChecked() const;
    // Whether text is the edit-lock password in force (constant-time compare);
    // the password itself never leaves the backend.
    bool verifyEditLockPassword(QString text) const;
    void refreshUILimitMode();
    void switchToFullMode();
    void updateWindowsName(QString strOldName, QString strNewName);

    // ---- Profile library, Device Profiles editor, preferences (appcontroller_library.cpp)
    int getIDOfManufactureFromIndexInModelProfile(int indexManu);
    QString getManuNameFromIdManuInModelProfile(int manufactureID);
    int getIdOfModelFromIndexInModelProfile(int manufactureID, int indexModel);
    QString getModelNameFromIdModelInModelProfile(int manufactureID, int modelID);
    int getIndexManufactureFromIDInModelProfile(int manufactureID);
    int getIndexModelFromIDInModelProfile(int manufactureID, int modelID);
    int getIndexBandFromIDInModelProfile(int manufactureID, int modelID, int bandID);
    QVariant getManufacture();
    QVariant getModel(int manufactureID);
    QVariant getBand(int manufactureID, int modelID, bool isQuickCheck = false);
    QVariant getBand(int manufactureID);
    int getIdOfBandFromIndexInModelProfile(int manufactureID, int modelID, int indexBand);
    QString getBandNameFromIdBandInModelProfile(int manufactureID, int modelID, int bandID);
    int getMaxManufactureID();
    QList<QObject *> getListModelProfile();
    QVariant getDeviceMaster();
    QString getDeviceName(int masterID);
    QVariant getModelProfile();
    void deleteTxPower(int idTx);
    void deleteAllTxPower();
    void deleteAllSpecificFrequency();
    void addTxPower(double value, bool intermod);
    void deleteModel(int idManu, int idModel);
    void deleteDeviceInModelProfile(int idManu, int idModel, int idBand);
    void deleteSpecificFrequency(int idSpec);
    void addSpecificFrequency(int typeSpec, double freqStart, double freqEnd, int usage);
    void collectionInfoOfModelProfile(int idManu, int idModel, int idBand);
    void cancelModelProfile();
    bool checkExistModel(QString nameManufacture, QString nameModel, QString nameBand);
    bool checkValidSpecificFrequencyModelProfiles(int idManu = -1, int idModel = -1, int idBand = -1);
    QVariant getSpecificFrequencyModelProfiles();
    int getMaxIDInSpecificFrequencyList();
    QVariant getTXPowerList();
    int getMaxIDInTXPowerList();
    QVariant getInterModulationSpacingList();
    // A new spacing record, deleted when control returns to the event loop.
    QVariant getRfModeInfo(int idManu, int idModel, int idBand, int rf_mode);
    bool checkValidValueOfFrequency(int idSpecFreq, double freqValue, QString modelBandName);
    double correctFreqByStep(double inFreq, bool isRangeType = true, bool isFreqStart = true,
                             QString strModelBand = QString());
    double correctFreqByStep(double inFreq, double dStartFreq, double dEndFreq, double dFreqStep,
                             bool isFreqStart = true);
    bool checkCorrectInputRange(double inStartFreq, double inEndFreq, QString strModelBand = QString());
    bool checkPathDir(QString pathDir);
    QVariant getPreferenceInfor();
    // Stores the edited preferences, hands the alert-log limits to the file
    // manager, selects the boot-up monitor page; preferenceChanged in every case.
    bool savePreferenceInfo();
    QVariant getPreferenceUnitDistance();
    QVariant getPreferenceMaxFileSize();
    QVariant getPreferenceMaxFileDuration();
    QVariant getPreferenceMaxDaysKeepFiles();
    void requestNewProject();
    void newProject();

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
    int m_languageIndex = 0;
};
