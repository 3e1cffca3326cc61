#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QJSValue>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUrl>
#include <QVariant>
#include <QVector>
#include <QtNumeric>
#include <functional>
#include <memory>

#include "communication/detecteddevice.h"
#include "datamanager/alert.h"
#include "datamanager/monitorlog.h"
#include "extractcontroller.h"
#include "model/manufacture.h"
#include "storage/projectproperties.h"

class UserScanChartFeed;
class ApplicationStartup;
class ConnectionController;
class DataManager;
class Channel;
class Device;
class QDrag;
class QQmlEngine;
class QTimer;
class DeviceListTab;
class FrameBase;
class FrequencyCoordinationTab;
class MonitorChannel;
class MonitorTab;
class UserSettingFrequency;
namespace QtCharts {
class QAbstractSeries;
}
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
//   appcontroller_devices.cpp       device list, found devices, unit commands, tags
//   appcontroller_devicewrites.cpp  writes to matched devices, frequency changes, notifications
//   appcontroller_founddevices.cpp  found devices reported and matched, automatic-match queue, drag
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
    // True while a project is being opened or saved (the busy box is shown
    // and the window's commands wait for the file).
    Q_PROPERTY(bool projectFileBusy READ isProjectFileBusy NOTIFY projectFileBusyChanged)
    // While the start-up waits for data.db held by another program: which
    // file, that it waits and what it does if the file stays in use; empty
    // otherwise.
    Q_PROPERTY(QString startupWait READ startupWait NOTIFY startupWaitChanged)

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
    // The engine whose documents show the controller's texts: a change of
    // language retranslates it.
    void setQmlEngine(QQmlEngine *engine);
    void setStartupProjectPath(const QString &path) { m_startupProjectPath = path; }
    // A second start on this data folder handed path over (ProjectHandOver):
    // the documents open it as File > Open does (projectHandedOver), once
    // the main window is shown.
    void openHandedOverProject(const QString &path);
    // A second start without a project: the main window comes forward.
    void showMainWindowAsked();
    QString startupProjectPath() const { return m_startupProjectPath; }

    ProjectProperties *projectPropertiesRunning() const;
    QStringList openingWindows() const { return m_openingWindows; }
    bool isProjectFileBusy() const;
    QString startupWait() const { return m_startupWait; }

    // ---- Restart of the program (appcontroller_language.cpp) -------------------------
    // Starts a new instance of the program; true when it started. Replaced in
    // tests so that no second program starts.
    using InstanceStarter = std::function<bool(const QString &program, const QStringList &arguments)>;
    static void setInstanceStarter(InstanceStarter starter);
    // Path of the one-line language file.
    static QString settingFilePath();
    // Largest language file read: it holds one short line.
    static constexpr qint64 SettingFileMaxSize = 64 * 1024;
    // The language the file names ("japanese" or "english"), read without
    // writing anything; false when there is no such file. A file that is no
    // plain file (or too large) is not read: english, and the start-up
    // notice says so.
    static bool readLanguageSetting(QString &language);
    // Loads the program's and Qt's own translations of language into the
    // two translators and installs them in the application.
    static void installTranslation(const QString &language, QTranslator &program, QTranslator &qt);

    // ---- RF-scan chart (appcontroller_walktest.cpp) -----------------------------------
    // The scan curve of parallel lists of frequencies (Hz) and levels (dBm):
    // levels outside -120 to -21 dBm are left out, gaps wider than one step
    // drop to the -120 dBm floor. False, points unchanged, when the lists
    // differ in length.
    static bool userScanChartPoints(const QVector<double> &frequenciesHz, const QVector<int> &levels,
                                    double stepMHz, QList<QPointF> *points);
    // ---- Update service (appcontroller_update.cpp) -----------------------------------
    // Host (and optional port) of the update service; empty (the default): no
    // check is made and no request leaves the program.
    static void setUpdateHost(const QString &host);
    static QString updateHost();
    // Longest wait without traffic for an update-service request.
    static void setUpdateTimeoutMs(int ms);
    static int updateTimeoutMs();
    // Largest version answer (bytes) and most files it may list; 0: the
    // defaults (1 MiB, 100 files). A larger answer fails the check.
    static void setUpdateAnswerLimits(qint64 maxBytes, int maxFiles);
    QString latestVersion() const { return m_latestVersion; }
    QList<FileUpdateApp *> updateFiles() const { return m_updateFiles; }
    enum UpdaterStartResult
    {
        UpdaterNotStarted = 0,
        UpdaterStarted = 1
    };
    DownloadManager *downloadManager() const { return m_downloadManager; }
    // The raw Ed25519 public key update files must be signed with; the key
    // built into the program unless a test sets another.
    static void setUpdatePublicKey(const QByteArray &key);
    static QByteArray updatePublicKey();
    // How the updater program is started; tests replace it (none: the default).
    using UpdaterStarter = std::function<bool(const QString &program, const QString &workingDirectory)>;
    static void setUpdaterStarter(UpdaterStarter starter);
    // Caps on what one package may unpack to (bytes, entries); 0 restores the default.
    static void setUpdateExtractLimits(qint64 maxTotalBytes, int maxEntries);
    // Update folders are named after this, followed by "-" and a random part,
    // in the temporary folder.
    static QString updateFolderPrefix();
    // The folder of the unpacked package; empty when none is ready.
    QString updateFolder() const;
    // The updater program's full path inside folder.
    static QString updaterProgramPath(const QString &folder);

public slots:
    // ---- Start-up (appcontroller_startup.cpp) -----------------------------------------
    void initAppcontroller();
    bool getFinishedInitialization() const { return m_finishedInitialization; }
    void startDisplayMainwindow();
    // What the main window tells the user once it shows: data.db could not be
    // used as it is (which file, why, what the program does instead), the
    // multipoint settings file was refused (which settings, the defaults in
    // use); empty when nothing is wrong.
    QString startupNotice() const;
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
    // Told by the Monitor tab whenever what it shows changes: its user page,
    // its online page (either may be out of sight).
    void setMonitorPagesShown(bool userPage, bool onlinePage);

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
    // Every text the documents bind through qsTr() follows the translation
    // now installed.
    void retranslate();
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

    // ---- Frequency coordination (appcontroller_coordination.cpp) ----------------------
    // The coordination dialogs' requests act while the Frequency Coordination
    // tab is current; on other tabs they answer with neutral defaults.
    // Channel list.
    void deleteMultiChannels(QString channelIDArray);
    QVector<int> getFrequencyChannelValue();
    QVariant channelList();
    QVariant channelListForReport();
    QVariant modelBandList();
    void sortChannelList(int nColumnIndex, bool sortUp);
    void setAndFilterTagsChannelList(bool value);
    bool getFilterTagChannelListSpecial();
    QString getAllIDOfChanelInChannelList();
    bool isCheckChanelList();
    int getIdFromIndexOfChannelInChannelList(int indexChannel);
    QString getListShiftChannelId(int firstIndex, int secondIndex);
    int getIndexChannelFromChannelID(int idFirstShift);
    void selectAllDevices(bool value);
    void selectAllChannelOfDevice(int idDevice, bool value);
    void importChannelToChannelList();
    QVariant deviceListImportChannel(QString valueMulti);
    void sortDeviceOfImportChannel(int nColumnIndex, bool sortUp);
    int numberChannelOnChannelList();
    int maxNUMBEROFCHANNEL();
    // Exclusions.
    void setVisibleDeviceStatus(double beginValue, double endValue, bool isExclusion);
    void filterDataBaseExclusion(double beginFreq, double endFreq, bool isExclusion);
    void deleteMultiExclusions(QString exclusionIDArray);
    int getIdFromIndexOfExclusion(int indexFirstShift);
    int getFirstShiftExclusion(QString exclusionIDArray, int indexFirstShift);
    QString getArrayIdExclusionHighlight(QString exclusionIDArray);
    int getIndexExclusionFromExclusionID(int exclusionID);
    QString getListShiftExclusionId(int firstIndex, int secondIndex);
    QVariant exclusionList();
    QVariant exclusionListRunning(bool includeTV, bool includeUS);
    void exclusionListRunningInitial();
    void sortExclusionRunningList(int nColumnIndex, bool sortUp);
    void addExclusionRunning();
    void deleteExclusionRunning(int idExclusion);
    void saveToExclusion(bool isFinal);
    int isChecktoExportExclusionList();
    void selectAllExclusions(bool bSelected, bool bShowTVCH, bool bShowUserScan);
    QString getAllIDOfExclusionList();
    // Inclusions.
    void deleteMultiInclusions(QString inclusionIDArray);
    int isChecktoExportInclusionList();
    int getIdFromIndexOfInclusion(int indexFirstShift);
    int getFirstShiftInclusion(QString inclusionIDArray, int indexFirstShift);
    QString getArrayIdInclusionHighlight(QString inclusionIDArray);
    int getIndexInclusionFromInclusionID(int inclusionID);
    QString getListShiftInclusionId(int firstIndex, int secondIndex);
    QVariant getListInclusionChecked();
    QVariant inclusionList();
    QVariant inclusionListRunning();
    void inclusionListRunningInitial();
    void addInclusionToMap();
    void sortInclusionList(int nColumnIndex, bool sortUp);
    void addInclusion();
    void addInclusionRunning();
    void deleteInclusion(int idInclusion);
    void deleteInclusionRunning(int idInclusion);
    void saveToInclusion(bool isFinal);
    void updateInclusionOfChannelList();
    void updateInclusionOfDeviceChannel();
    QString getAllIDOfInclusionList();
    // TV channels.
    QVariant showedFrequencyListTVChannel();
    void tvChannelSettingRunningInitial();
    QStringList getCountries(QString strAreaName);
    QStringList getStates(QString strCountryName);
    QStringList getAreas();
    QStringList getCities(QString strCountryName, QString strStateName);
    QVariant getTVFreqList(QString strArea, QString strCountry, QString strState, QString strCity);
    void selectArea(QString strAreaName);
    void selectCity(QString strCityName);
    void selectCountry(QString strCountryName);
    void selectState(QString strStateName);
    void selectAllChannel(bool isChecked);
    void resetCurrentTVChannelSetting();
    bool isCheckAllFrequencyTVCH();
    QObject *getCurrentTVChannelSetting();
    int countNumberOfCountries();
    void sortTVChannelSettingList(int nColumnIndex, bool sortUp, int idCountry);
    void updateTVChannelData();
    void updateDataForListTVCH();
    QVariant getListFreqRangeOfTVChannel();
    QVariant getCurrentCountry(int idCountry);
    QVariant getPreferenceCountry();
    QVariant getPreferenceCountryID();
    QVariant getPreferenceCountryName();
    // RF-scan entries as coordination input.
    void updateCheckUserScan_TVChannel_Global(bool checkUserScan, bool checkTVChannel);
    // Whether TV channels take part in the coordination (an opened project
    // brings back the choice it was saved with).
    bool isCheckTVChannelGlobal() const;
    QVariant userScanList();
    QVariant userScanListRunningReceiver(bool isFreqBand);
    void dropReceiverToUserScan(int idDevice);
    void addUserScanSingle(double freqStart);
    void clearListThresholdOfUserScan();
    // Apply keeps the RF Scan window's changes (and what it changes after).
    void saveToUserScan(bool isFinal);
    // The RF Scan window's changes from its showing (or its last Apply):
    // begun when it shows; ended when it hides, given back when discard is
    // true (its imports and scans are not kept, their memory goes with them).
    void beginUserScanChanges();
    void endUserScanChanges(bool discard);
    void sortUserScanRuningList(int nColumnIndex, bool sortUp);
    bool isCheckToExportUserScanList();
    bool getCheckBoxAllUserScan();
    void insertUserScanSingle(QString bandName, int type, bool im, QString modelProfile, bool checked,
                              double freqStart, double freqEnd, bool freqBandType);
    void userScanListRunningReceiverInitial();
    int getUserScanThreshold();
    QVariant userScanListRunningResult();
    // The measured points (Hz, dBm). Given columns, the scan between fromMHz
    // and toMHz as a line of that many pixel columns draws it (at most four
    // points a column); a frequency of NaN there breaks the line, where the
    // scan has a gap wider than its step.
    QVector<double> getListFrequencyUserScan(int columns = 0, double fromMHz = 150.0, double toMHz = 2000.0);
    QVector<int> getListANTUserScan(int columns = 0, double fromMHz = 150.0, double toMHz = 2000.0);
    void getListFrequencyANTUserScan(QVector<double> &outFrequency, QVector<int> &outANT);
    double getUserScanFrequencyStart();
    double getUserScanStep();
    QVariant getUserScanReceiversListObj();
    QList<QObject *> getUserScanReceiversListExtend();
    int getNumberOfReceiverScanOnUserScan();
    bool isCheckToExportEnable();
    // Histories and frequency plan.
    void requestSendFrequencyToRealDevice();
    void executeSendFrequencyToRealDevice();
    // What each write of the last send brought (DataManager::lastFrequencySendOutcomes).
    QVariantList getFrequencySendOutcomes();
    QVariant getListFreqItemChoosenOfFreqPlan();
    QString getChannelNameOfHistoryItem(int idFreqChannel);
    void frequencyPlanRunningListInitial();
    QVariant getListHistoryName();
    QVariant listHistoryName();
    QString getHistoryName(int indexHis);
    QVariant getListChannel();
    QVariant getListHistory();
    QVariant listHistory();
    QVariant getlistItemOfHistory(int indexHis);
    QVariant getFrequencyListOfNewHistory();
    QVariant frequencyListOfNewHistory();
    QVariant getFrequencyList(int indexHis, int indexHisItem);
    QVariant getSpacingList(int indexHis, int indexHisItem);
    bool getTXIMCheck(int indexHis, int indexHisItem);
    void saveListHistory(int indexHis, int indexHisItem);
    int numElementOfChannelList();
    int numberOfChannelInHistory(int indexHis);
    // The kinds of conditions that close frequencies of the bands of the history's channels:
    // "tvChannels", "exclusions", "scans".
    QStringList frequencyBlockersOfHistory(int indexHis);
    // The channels of a history that a plan cannot place: their band is not in the library.
    QStringList channelsWithoutBandOfHistory(int indexHis);
    // What applying a result would bring back into the channel list ("back") and take out of
    // it ("out"), as channel labels (DataManager::channelsChangedByResult).
    QVariantMap channelsChangedByResult(int indexHis, int indexHisItem);
    void setIndexHistoryCalculateOfRunning(int indexHis);
    int getRiskShowFromPreference();
    void sortFrequencyPlanRunningList(int nColumnIndex, bool sortUp, int indexHis, int indexHisItem);
    int getIdOfHistoryItemSelect(int indexHis, int indexHisItem);
    int getIndexOfHistoryItemFromId(int indexHis, int idHisItem);
    void updateChannelListFromFrequencyPlan(int indexHis, int indexHisItem);
    void updateTagListFromHistory(int indexHis);
    // On success tagListChanged, then the eight condition signals in order.
    void updateCalculateConditions(int indexHis);
    int numHistoryItemOfHistory(int indexHis);
    bool checkDuplicateHistoryName(QString newNameHis, int indexHis);
    void updateHistoryName(int indexHis, QString newNameHis);
    QString getLastHistoryName();
    QString getFirstHistoryName();
    void deleteHistory(int indexHis);
    int getNumberOfHistory();
    void updateModelWhenListHistoryEmpty();
    bool compareCurrentChooseHistoryItemWithFinalApply(int indexHis, int indexHisItem);
    // Calculation requests and Max Channel Calculation.
    QVariant getManufactureQuickcheck();
    QVariant getModelQuickcheck(int manufactureID);
    QVariant getBandQuickcheck(int manufactureID, int modelID);
    void requestStopCalc();
    void executeStopCalc();
    void requestResetAlgorithm();
    void executeResetAlgorithm();
    void requestCalcMaximumNumberOfChannel(int idManu, int idModel, int idBand, double freqStart,
                                           double freqEnd);
    void executeCalcMaximumNumberOfChannel(int idManu, int idModel, int idBand, double freqStart,
                                           double freqEnd);
    void executeCalcExecCoordination(bool isTXIM);
    void executeCalcExecCoordinationHistory(bool isTxsImCalc, int indexHistory);
    void executeCalcCheckFrequencies(bool isTXIM);
    void requestCalcExecCoordination(bool isTXIM);
    void requestCalcCheckFrequencies(bool isTXIM);
    void updateStopCalFromQuickCheckVariable(bool value);

    // ---- Walk test and RF scan (appcontroller_walktest.cpp) ---------------------------
    // The walk test locks the receiver's front panel (start) and releases it
    // (stop); only the lock reply of the walk-test receiver's address counts.
    // A run whose unit was lost is released where the unit shows again.
    void startBodyWalkTesk();
    void stopBodyWalkTesk();
    // The run's unit lost and back (DataManager::walkTestLoss).
    QVariantMap walkTestLoss();
    void addWalkTestData(QString strAddress, QString strModelName, QString strUnitNo, QString strCH,
                         QString strTime, QString strANTAResult, QString strANTBResult);
    void addWalkTestReceiver();
    void addWalkTestReceiverToList(int totalTimeScan);
    void addDataWalkTest();
    int coutWalkTestResult();
    QVariant walkTestListResult();
    void sortWalkTestListResult(int nColumnIndex, bool sortUp);
    QString getIPWalkTestReceiver();
    void clearWalkTestResult();
    void clearAllWalkTestResult();
    bool isCheckToExportWalkTestList();
    QVector<int> getListAntennaAOfWalkTest(int walkTestID);
    QVector<int> getListAntennaBOfWalkTest(int walkTestID);
    QVector<int> getListDiversityOfWalkTest(int walkTestID);
    QVector<int> getListTimeOfWalkTest(int walkTestId);
    void checkDelete();
    void deviceSeriesChanged();
    bool getRemoteNotification();
    void refreshModelComment();
    void executeStopBodyWalkTesk();
    // Receiver choice of the walk test and of the RF scan.
    QVariant selectRxDevice();
    QVariant selectRxDeviceForUserScan();
    int selectDeviceForUserScan(int nDeviceIndex, bool bIsSelected, int selectedBands);
    int selectChannelForUserScan(int nDeviceIndex, int nChannelIndex, bool bIsSelected, int selectedBands);
    void storeTempRxDeviceForWalkTest();
    void revertTempRxDeviceForWalkTest();
    void storeTempRxDeviceForUserScan();
    void revertTempRxDeviceForUserScan();
    void sortDeviceOfSelectRx(int nColumnIndex, bool sortUp);
    void sortDeviceOfSelectRxForUserScan(int nColumnIndex, bool sortUp);
    QVariant getRxChannelsOfSelectedDevice();
    QVariant getDeviceSelectRxForUserScan();
    QVariant getDeviceSelectRxForWalkTest();
    QVariant getCountSelectRxDevice();
    QVariant getCountSelectRxDeviceForUserScan();
    void clearAllSelectedItemInList(int index);
    void clearAllSelectedRx();
    void walkTestFlagON();
    bool isSelectedRx();
    bool isSelectedRxForUserScan();
    QString getSelectedBandNameForUserScan();
    bool addUserScanReceiver();
    // RF scan.
    void startScanUserScan(bool isRepeatScan);
    void stopScanUserScan();
    void acceptUserScanRepeat();
    void setCheckBoxAllUserScan(bool flag = true);
    void updateUserScanFollowRSSI();
    void updateUserScanThreshold(int value);
    // Replaces the series' points by the scan curve; lists of unequal length
    // leave it unchanged.
    void updateUserScanChart(QtCharts::QAbstractSeries *series);
    // ---- Devices: device list, found devices, commands, tags (appcontroller_devices.cpp)
    QString SplitPathFromFullPathFile(QString fullPath);
    int countNumberOfDevices();
    int getIDFromIndexOfDeviceInDeviceList(int indexDevice);
    QString getTypeOfDeviceFromID(int idDevice);
    int getIndexDeviceFromDeviceID(int deviceID);
    QString getListShiftDeviceId(int firstIndex, int secondIndex);
    QVariant deviceList();
    QVariant deviceListCategory(bool haveSort);
    QVariant deviceListCategorySpecial(bool haveSort);
    int getMaxIDOfDeviceList();
    bool isDevicesEnable(QString idDeviceArray);
    bool isSimilarModelBand(QString idDeviceArray);
    bool getNotificationOfDevice(int idDevice);
    int getIDOfLastDevice(QString idDeviceArray);
    QString getModelNameOfDevice(int idDevice);
    QString getBandNameOfDevice(int idDevice);
    void deleteUnit(int id);
    void deleteMultiUnit(QString arrayDeviceID);
    QString getAllIDOfDeviceList();
    int numberDeviceOnDeviceList();
    int maxNUMBEROFDEVICE() const;
    int getDeviceSeries(QString name) const;
    bool isChargerType(QString modelName) const;
    void finishAddDeviceAutoList();
    void clearAutoMatchList();
    // The units the open link question answers for: every automatic match
    // waiting for the user's choice, in the order found, each as its row
    // shows it ({id, modelName, bandName, ipAddress, deviceType}).
    QVariantList autoMatchUnits() const;
    void dragAddNewDeviceToDeviceList(int idUDD, int idDroppedDevice);
    // The id of the unlinked unit of the project that found device idUDD
    // is (a drop of it links that unit rather than adding one); -1 for none.
    int unitIdOfFoundDevice(int idUDD) const;
    int getIDOfNewDevice();
    QVariant getDraggingUnit();
    bool isDraggingDevicePowerON();
    void selectDeviceOnUnmatchedDeviceDetected(int id);
    QVariant unmatchedDeviceCategory(bool haveSort);
    bool getFilterTagDeviceListSpecial();
    void setAndFilterTags(bool value);
    void removeTagForDevice(int id, int tagID);
    void removeTagForChannel(int idDevice, int idChannel, int idTag);
    void updateSubnetmask(QString subnetmask);
    // Sorts by a column of the lists; the documents read the list again on
    // the signal each emits.
    void sortChannelOfDeviceList(int id, int nColumnIndex, bool bSortUp);
    void sortChannelOfUnmatchedDeviceDetected(int id, int nColumnIndex, bool bSortUp);
    void sortDeviceOfDeviceList(int nColumnIndex, bool sortUp);
    void sortDeviceOfUnmatchedDeviceDetected(int nColumnIndex, bool sortUp);
    void sortDeviceOfCategoryUnmatchedDeviceDetected(int nColumnIndex, bool sortUp, QString category);
    void sortDeviceOfCategory(int nColumnIndex, bool sortUp, QString category);
    // Emits requestSortDeviceOfCategorySignal, which runs sortDeviceOfCategory.
    void requestSortDeviceOfCategory(int nColumnIndex, bool sortUp, QString category);
    // Device Settings working copy: receivers and the group/channel table.
    void resetRX(int rxNumber);
    void resetGroupChannel();
    void setFrequencyValueForGroupChannel(int indexGroup, int indexChannel, double newFreq);
    void setEnableValueChannel(int indexGroup, bool value);
    void updateIndexGroupChannelUsing();
    void unmatchDevice(int id);
    void unmatchAllDeviceMatching();
    QVariant unmatchedDevice();
    bool checkExistsMatchingItemInDeviceList(QString model, QString band, QString ipAdress, QString category,
                                             QString macAddress, int deviceID);
    QVariant getDeviceListMatched(QString modelName, QString bandName, QString category);
    void refreshUnmatchedDevice();
    void updateFrequencyForUnmatched(int deviceId, int channelId, double frequency);
    void autoMatchingOpenProject(int typeStatus);
    void autoMatchinglist();
    void startWaitGetDataOnUDDScreen(bool reqStatus);
    void requestIdentityDeviceOfDeviceList(int id);
    void executeIdentityDeviceOfDeviceList(int id);
    void requestIdentityDeviceOfUnmatchedDevice(int id);
    void executeIdentityDeviceOfUnmatchedDevice(int id);
    void executeChangeLevelNotifyOfDeviceList(int id, int interval);
    void executeChangeChannelName(int idDevice, QString rx, QString newChannelName);
    void executeChangeChannelNameUnmatched(int idDevice, QString rx, QString newChannelName);
    void executeChangeChargeName(int idDevice, QString newChannelName);
    void executeApplyLevelChangedWithRssiAndMultiPoint(int mpCode, int level);
    void deactivateDeviceWhenNotificationOff(QString idDeviceArray);
    void requestChangeChannelFrequency(int deviceID, int channelID, double frequency);
    void requestChangeChannelFrequencyFromDeviceList(int deviceID, int channelID, double frequency);
    // failsRequest as ConnectionController::tcpResponseTimeout gives it.
    void tcpResponseTimeout(QString strAddress, QString cmdRequest, int reason, bool failsRequest = true);
    void tcpConnected(QString strAddress);
    QString getMinChannelOfGroupInDevice(int idDevice, int indexGroup);
    QString getMinChannelOfGroup(int indexGroup);
    QVariant getListChannelOfGroup(int indexGroup);
    QVariant getListChannelOfGroupInDevice(int idDevice, int indexGroup);
    QVariant getListGroupOfDeviceSetting();
    QVariant getListGroupOfDevice(int idOfDevice);
    void collectionInfoDeviceSetting(QString idDeviceArray);
    QVariant getDeviceSetting();
    bool checkExistsMatchingItemInDeviceSetting(QString idDeviceArray);
    // The fields of a Device Settings tab (0 System, 1 Network, 2
    // Group/Channel, 3 TX) that the dialog changed and no Apply wrote yet
    // (DeviceSettingsSummary::changedFields).
    QStringList unappliedSettingChanges(int indexTab);
    // The linked units of the ids that are offline, each "model (ID n) at
    // address", joined by ", "; empty when every one is online.
    QString offlineUnitsOfSettings(QString idDeviceArray);
    void cancelDeviceSetting();
    QVariant getEnableChannels();
    QString getValueGroupChannelCell(int indexGroup, int indexChannel);
    double getValueFrequencyOfGroupChannelInDevice(int idDevice, int indexGroup, int indexChannel);
    double getValueFrequencyOfGroupChannel(int indexGroup, int indexChannel);
    double getValueFrequenceFromGroupChannelIndex(int indexGroup, int indexChannel, int indexRX);
    int findIndexOfGroupAndChannelBaseOnFrequency(double freqValue, int indexRX);
    int findIndexOfGroupAndChannelBKBaseOnFrequencyBK(double freqBKValue, int indexRX);
    bool getEnableValueChannel(int indexGroup);
    void collectGroupChannelTableOfDeviceSetting(QString arrDeviceIDs, QString strGroup1, QString strChannel1,
                                                 double dFrequency1, QString strGroup2, QString strChannel2,
                                                 double dFrequency2, QString strGroupBK1,
                                                 QString strChannelBK1, double dFrequencyBK1,
                                                 QString strGroupBK2, QString strChannelBK2,
                                                 double dFrequencyBK2);
    void checkInfoGroupChannelOfDevices(QString arrDeviceIDs);
    double getRxFrequency(int numberRx);
    QString getRxChannelName(int numberRx);
    void addTagForDevice(int id, int tagID);
    int getMaxIDOfTagList();
    void addTagForChannel(int idDevice, int idChannel, int tagID);
    void needRefreshTagList();
    QVariant getTagList();
    QVariant getTagListWithoutBackup();
    bool addTagToTagList(QString strTagname, QString strTagColor);
    bool editTagOnTagList(int tagID, QString strTagName, QString strTagColor);
    void deleteTagOnTagList(int tagID);
    QString getFirstTagSelected(int tab);
    void saveTagList();

    // ---- Writes to matched devices and device notifications (appcontroller_devicewrites.cpp)
    void ApplyLevelChanged(QString strIpAddress, QList<QString> lstValues);
    void ApplyCHParameterSettingsChanged(QString strIpAddress, QList<QString> values);
    void ApplyReceivingParameterSettingsChanged(QString strIpAddress, QString strCH, QString strFrequency,
                                                QString strGroup, QString strReceivingGroupCH);
    void ApplyAudioParameterSettingsChanged(QString strIpAddress, QString strCH, QString strMixOut,
                                            QString strAudioLine, QString strAudioVolume);
    void ApplyGroupParameterSettingsChanged(QString strIpAddress, QString strGroupNo, QString strGroupEnable,
                                            QString strGroupCHNum, QStringList lstGroupData);
    void ApplyCommonParameterSettingsChanged(QString strIpAddress, QString strAudioMix,
                                             QString strMonitorOnlyMode, QString strANTPower,
                                             QString strBrightness, QString strRxLock, QString strAccess);
    void ApplyCHStatusChanged(QString strIpAddress, QList<QString> lstValues);
    void ApplyFrequencyBackupModeChanged(QString strIpAddress, QString strCH, QString strRXFrequency,
                                         QString strRXGroup, QString strRXCH, QString strBKFrequency,
                                         QString BKGroup, QString BKCH);
    void ApplyMuteStatusChanged(QString strIpAddress, QString strCH, QString strAFSSquelth,
                                QString strAFNSquelth, QString strAFTSquelth, QString strMicrocomputer,
                                QString strRemote, QString strMonitorMode, QString strXLRMute,
                                QString strDanteMute, QString strTXMute, QString strACCH);
    void ApplyBatteryStatusChanged(QString strIpAddress, QString strCH, QString strBattType,
                                   QString strBattRemain);
    void ApplyChargerChanged(QString strIpAddress, QList<QString> lstParam);
    void ApplyTemperatureWarningChanged(QString strIpAddress, QList<QString> lstParam);
    void ApplyPowerStatusChanged(QString strIpAddress, QString strPowerStatus);
    void ApplyRestartUpTriggered(QString strIpAddress, QString strOperation, QString strReason);
    void applyDeviceSettingRequest(QString idDeviceArray, int indexTab, int indexRXReset,
                                   bool isImportGroupChannel, bool isResetGroupChannel, bool isRebootDevice,
                                   bool needChgFreOfMp = false);
    void applyDeviceSetting(QString idDeviceArray, int indexTab, int indexRXReset, bool isImportGroupChannel,
                            bool isResetGroupChannel, bool isRebootDevice, bool needChgFreOfMp);
    bool checkFreqBeforeApplyDeviceSetting(QString idDeviceArray, int indexTab, int indexRXReset,
                                           bool isImportGroupChannel, bool isRebootDevice);
    void applyGroupChannelFromScreen(QVariantList arrFreq, QVariantList arrGroup, QVariantList arrChannel);
    void requesetchangeChannelName(int idDevice, QString rx, QString newChannelName);
    void requesetchangeChannelNameUnmatched(int idDevice, QString rx, QString newChannelName);
    void requesetChgChannelNameOfMonitorWindow(MonitorChannel *monitorChannel, QString channelName);
    void requesetchangeChargeName(int idDevice, QString newChannelName);
    void requestGetLevel(int idDevice, QString targetCH);
    // Channel frequency changes: the model changes when the device confirms.
    void changeChannelFrequency(int deviceID, int channelID, double frequency, bool changeByMatching = false);
    void changeChannelFrequencyFollowGroupChannel(int deviceID, int channelID, QString group, QString channel,
                                                  double frequency);
    void changeChannelFrequencyFromDeviceList(int deviceID, int channelID, double frequency);
    int changeMultiPoint(int idDevice, int idChannel, int multiPoint, QString category);
    void changeInclusionForSelectedItems(QString arrayChannelID, int newIDInclusion,
                                         QString newNameInclusion);
    void changePriorityForSelectedItems(QString arrayChannelID, int newValuePriority);
    void changeStabilityForSelectedItems(QString arrayChannelID, int newValueStability);

    // ---- Found devices and matching (appcontroller_founddevices.cpp) -------------------
    void onUpdateDetectedDevice(DetectedDevice::DetectedDeviceDetail detail);
    void onRemoveDetectedDevice(QString ipaddress);
    void updateMatchedDevice(int idReceive, int idDrag, bool status, int typeStatus, bool autoMatch);
    void updateAutoMatchedDevice(int idReceive, int idDrag, bool status, int typeStatus, bool autoMatch,
                                 QString deviceType);
    void autoMatchDevice(int idSrc, int idDes, QString destype);
    bool resultMatchedDevFromUDDToDevList(Device *dev, bool status, QString err);
    void updateIpAddress(QString ipAddress);
    void changeDragCursor(bool isNew, int id, QString modelBand, QString ipInput, QString category,
                          QString macAddress, int deviceID);
    void changeDragCursorToHand(bool isHand);
    void changeDragCursorUserScan(int id);
    // ---- Project and file commands (appcontroller_files.cpp) --------------------------
    // File names come from the dialogs as "file:" URL texts; any other text is
    // taken as a path. Every command but the channel-list report and the
    // spectrum import remembers the file's folder for the next dialog.
    QString convertUrlToLocalFile(const QString &url) const;
    QString getPathOfFileOpenOrSave();
    // The current project file, trimmed; empty for a project never saved or opened.
    QString getPathOfProjectFile() const;
    bool getStatusNewProject() const;
    // Whether the project changed since it was made new, opened or saved:
    // closing it then asks first. Waits for a save still being written.
    bool isProjectChanged() const;
    // The same question for the window, which keeps running meanwhile (the
    // busy box of a save turning): answer(changed) is called once a save
    // still being written has ended and the project was compared.
    void askProjectChanged(const QJSValue &answer);
    void updateStatusNewProject(bool value);
    void refreshNewProjectChanged();
    void exportOfExclusion(QString fileName);
    void exportDeviceList(QString fileName, bool flagConvertDeviceSetting);
    void exportGroupChannelToCSV(QString fileName);
    // Kept as the dialog shows them before a group/channel file replaces the table.
    void getPreDataBeforeImportGroupChannel(QString strGroup1, QString strChannel1, double dFrequency1,
                                            QString strGroup2, QString strChannel2, double dFrequency2,
                                            QString strGroupBK1, QString strChannelBK1, double dFrequencyBK1,
                                            QString strGroupBK2, QString strChannelBK2, double dFrequencyBK2);
    void exportOfInclusion(QString fileName);
    void exportTVChannelSettingList(QString fileName, int settingIndex);
    void exportUserScanRunning(QString fileName);
    void exportModelProfile(QString fileName, bool isNewModel, bool isFromMenu);
    void exportOfWalkTest(QString fileName);
    void exportChannelListReport(QString fileName);
    // bSaveAs: the file's name without ".splproj" becomes the project name.
    // The project is taken at the call; the file is written on a worker
    // thread, and it becomes the project's file (and gives its name) once it
    // is whole on disk; a file that could not be written changes nothing.
    void exportProject(QString fileName, bool bSaveAs = false);
    // Writes the project to its own file (nothing for a project never saved);
    // the file is replaced only when the new text is complete. A new name
    // goes through Save As. A file that another program wrote or replaced
    // since it was opened or saved here is not written over: the save ends
    // with projectFileChangedOnDisk instead.
    void saveProject();
    // The same, writing over the file whatever wrote it since (the user's
    // answer to projectFileChangedOnDisk).
    void overwriteProject();
    // A project file replaces the open project only when it was read whole.
    // The file is read on a worker thread; the refresh signals follow once
    // the project is applied, projectPropertiesChanged in every case.
    void importProject(QString fileName);
    void importDeviceListInfo(QString fileName);
    void importGroupChannelFromCSV(QString fileName, bool isLarkserial);
    void importModelProfile(QString fileName, bool isFromMenu);
    void importOfExclusion(QString fileName);
    void importOfInclusion(QString fileName);
    void importTVChannelSettingList(QString filename);
    // Starts the import of a user-scan file, read off the main thread:
    // userScanImportFinished tells its end.
    void importUserScanRunning(QString fileName);
    void importWalkTest(QString fileName);
    // Read on the file worker; spectrumImportFinished tells its end.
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
    bool getMultiPointChecked() const;
    bool getLimitFunctionPassChecked() const;
    // Whether text is the edit-lock password in force (constant-time compare);
    // on a match the program leaves the limit mode (refreshSwitchToFullMode).
    // The password itself never leaves the backend.
    bool verifyEditLockPassword(QString text);
    void refreshUILimitMode();
    // Leaves the limit mode, unless leaving it needs the edit-lock password:
    // then only verifyEditLockPassword() does.
    void switchToFullMode();
    void updateWindowsName(QString strOldName, QString strNewName);
    // Adding units from the Add Unit dialog (device list) or their channels
    // (coordination channel list), under the wait cursor.
    void addUnitRequest(int manufactureID, int modelID, int bandID, QString manuName, QString modelName,
                        QString bandName, int idInclusion, QString nameInclusion, bool backup,
                        int numberActive);
    void addUnit(int manufactureID, int modelID, int bandID, QString manuName, QString modelName,
                 QString bandName, int idInclusion, QString nameInclusion, bool backup, int numberActive);
    int AddTagAndGetTagID(QString strTagName, QString strTagColor);
    void updateFrequencyValuesForChannelList(int indexHis, int indexHisItem);
    void projectpropertiesRunningInitial();
    void saveProjectProperties(bool isFinal);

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
    // The channels and units that use a band of the library, as texts to show.
    QStringList usersOfModelProfile(int idManu, int idModel, int idBand);
    // The listed channels of a band (by its names) whose frequency lies
    // outside it, as texts to show.
    QStringList channelsOutsideModelProfile(QString nameManufacture, QString nameModel, QString nameBand);
    // Gives up the library's unsaved changes: it is read again from the database.
    void reloadModelProfilesFromDatabase();
    void deleteSpecificFrequency(int idSpec);
    void addSpecificFrequency(int typeSpec, double freqStart, double freqEnd, int usage);
    void collectionInfoOfModelProfile(int idManu, int idModel, int idBand);
    void cancelModelProfile();
    bool checkExistModel(QString nameManufacture, QString nameModel, QString nameBand);
    // The profile a new model saved under these names would replace: its
    // "manufacture", "model", "band" and "builtIn"; empty when none.
    QVariantMap getProfileSavedOver(QString nameManufacture, QString nameModel, QString nameBand);
    bool checkValidSpecificFrequencyModelProfiles(int idManu = -1, int idModel = -1, int idBand = -1);
    QVariant getSpecificFrequencyModelProfiles();
    int getMaxIDInSpecificFrequencyList();
    double getMinFreqOfCurrentItem();
    double getMaxFreqOfCurrentItem();
    void newModel();
    QVariant getTXPowerList();
    int getMaxIDInTXPowerList();
    QVariant getInterModulationSpacingList();
    // The channel spacings of an RF mode of a library band, as a map of the
    // spacing record's properties (moreRobust, standard, moreFrequency ...).
    QVariant getRfModeInfo(int idManu, int idModel, int idBand, int rf_mode);
    bool checkValidValueOfFrequency(int idSpecFreq, double freqValue, QString modelBandName);
    double correctFreqByStep(double inFreq, bool isRangeType = true, bool isFreqStart = true,
                             QString strModelBand = QString());
    double correctFreqByStep(double inFreq, double dStartFreq, double dEndFreq, double dFreqStep,
                             bool isFreqStart = true);
    bool checkCorrectInputRange(double inStartFreq, double inEndFreq, QString strModelBand = QString());
    // A typed frequency in MHz with its fraction on the 25 kHz grid, as the
    // lower edge of a range in 150 - 2000 MHz (FrequencyEntry::snapTo25kHzGrid).
    double snapFrequencyTo25kHzGrid(double mhz) const;
    // A typed frequency of the lists without a model-band, in 150 - 2000 MHz
    // with its fraction on the 25 kHz grid (FrequencyEntry::clampedTo25kHzGrid).
    double clampedFrequencyTo25kHzGrid(double typed) const;
    // A typed frequency brought onto the model-band's grid, the 25 kHz grid
    // and, when given, into low..high (FrequencyEntry::normalized).
    double normalizedFrequency(double typed, bool isRangeType, bool isFreqStart, QString modelBand,
                               bool correctAgain = true, double low = qQNaN(), double high = qQNaN()) const;
    // Whether a typed frequency is one the channel may take (FrequencyEntry::inReach), and
    // the two ends of that reach, [start, end] in MHz.
    bool frequencyInReach(double typed, QString modelBand, double low, double high) const;
    QVariantList frequencyReach(QString modelBand, double low, double high) const;
    // The edges of a typed range, [lower, upper] (FrequencyEntry::rangeInOrder).
    QVariantList frequencyRangeInOrder(double start, double end) const;
    // Whether a model profile's specific frequency start..end stays clear of the profile's
    // other entries, each a map with "freqS" and "freqE"; the one at skipIndex is the one
    // edited (FrequencyEntry::rangeFree).
    bool frequencyRangeFree(QVariantList ranges, double start, double end, int skipIndex) const;
    // The message that refuses a typed frequency out of that reach; empty when it is in reach
    // (FrequencyEntry::refusal).
    QString frequencyRefusal(double typed, QString modelBand, double low, double high) const;
    // Two frequencies in MHz that name the same grid point
    // (FrequencyUnits::sameFrequency).
    bool sameFrequency(double a, double b) const;
    // The key of a model and band in the model-band tables ("MODEL_BAND").
    QString modelBandKey(QString modelName, QString bandName) const;
    bool isValidFreq(double inFreq, QString strModelBand = QString());
    // The profile editor's library: a new manufacturer, the whole list replaced.
    void addNewManufacture(Manufacture *manuFactureObj);
    void setDeviceLibrary(QList<QObject *> newDeviceLibrary);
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
    // A group panel dropped on another of the same page takes its place in
    // the page's order; true when it moved (the page is then laid out again
    // in that order, without the sort that a groupChanged applies).
    bool moveGroupOnto(int idPage, int idGroup, int idTargetGroup);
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
    // Whether the last version check could not be answered (no update service
    // set, a network or server error, a time-out, a cancel or an answer without
    // success); false after an answered check, whatever its version.
    bool lastVersionCheckFailed() const { return m_lastVersionCheckFailed; }

    // ---- Update package (appcontroller_updatepackage.cpp) ----------------------------
    // Once the last file of a package has ended and every file arrived whole
    // and verified, unpacks them all, one after the other, into a fresh
    // owner-only folder; finishUnzipSignal tells the folder, or an empty text
    // when unpacking failed. Without a public key nothing is unpacked and the
    // package is reported ready in its download folder.
    void runExtractDir(QString strDownloadFile = QString(), int resultReponse = -1);
    void confirmExtract(QString strZipFile);
    // Whether the unpacked package may be run: its files verified with the
    // built-in public key and the updater program found in its folder.
    bool canRunUpdater() const;
    // The folder this program runs from when the updater may not replace it
    // (a copy installed under a prefix, or a folder this user cannot write),
    // else an empty text.
    QString readOnlyInstallationFolder() const;
    // Result of runUpdateApplication(): UpdaterStarted, the updater runs and
    // the program ends through the event loop (exit code 12);
    // UpdaterNotStarted, nothing ran and the program goes on.
    int runUpdateApplication();
    // Stops the rest of the package: the running and the remaining downloads
    // and the running extraction; no finishUnzipSignal follows for it.
    void cancelUnzip();
    void handleCancelUnzip();
    // Removes the update folders earlier runs left in the temporary folder
    // (only folders of this user, never through a symbolic link); ends with
    // finishDeleteUpdateFolder.
    void deleteUpdateFolder();

    // ---- Slots for the Device List tab and its windows --------

    // ---- Slots for the Dialog hosts, Add Unit, Project Properties and tools --------
    // (appcontroller_dialogs.cpp)
    // Stores text, hashed, as the edit-lock password of the preferences being
    // edited (Apply saves them); the text is neither kept nor traced.
    void setEditLockPassword(QString text);
    // Whether the preferences being edited hold an edit-lock password.
    bool hasEditLockPassword() const;

    // ---- Slots for the Device settings dialogs --------

    // ---- Slots for the Frequency Coordination tab --------

    // ---- Slots for the Monitor tab and page view --------
    // (appcontroller_monitortab.cpp) True for a "file:" URL naming an existing
    // .png, .jpg or .jpeg file (suffix in any letter case); the page
    // background is drawn only from such a picture.
    bool isLocalPictureFile(QString url) const;

    // ---- Slots for the Monitor tiles, charger panels and monitor windows --------

    // ---- Slots for the Frequency plan, exclusions, inclusions, TV channels --------

    // ---- Slots for the Receiver choosers, RF scan, walk test --------

    // ---- Slots for the Device Profiles editor --------

signals:
    // The controller's signals in their declared order; documents and the
    // start-up wiring rely on this order. New signals go after the last one.
    void deviceBusy();
    // One signal that may also be emitted and connected without its code; as
    // two separate overloads, documents would hear only the one without it.
    void deviceError(int a = 0);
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
    // One signal, with or without its code (documents hear the code).
    void groupRefreshMonitorWindow(int code = 0);
    // The documents see the form declared last: the one with the code.
    void groupRefreshMonitorOnlineWindow();
    void groupRefreshMonitorOnlineWindow(int code);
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
    // One signal with its form without the reason, so that the documents'
    // handlers hear the reason.
    void userScanItemFinish(int reason = 0);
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
    // One signal, with or without changeByMatching (documents hear it).
    void requestChangeChannelFrequencySignal(int deviceID, int channelID, double frequency,
                                             bool changeByMatching = false);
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
    // An opened or imported file named more units than the device list holds.
    void devicesLeftOut(int count);
    // An opened or imported file named tags the full tag list could not take.
    void tagsNotAdded(QString tagNames);
    void projectFileBusyChanged();
    // A save could not write fileName (failure: FileManager::WriteFailure);
    // the project keeps its name and file.
    void projectFileNotSaved(QString fileName, int failure, QString systemText);
    // An opened file held values that could not be taken: they were left out
    // (one line each) and the rest of the project was opened.
    void projectValuesDropped(QString details);
    // A found receiver that Unsynced Devices leaves out, and why.
    void foundDeviceLeftOut(QString strIpAddress, QString strModelBand, int nChannels, int nReceivers);
    // An exclusions import left rows of its file out: own rows past the
    // list's limit (rowsInFile read, rowsTaken kept), and rows of RF scans or
    // TV channels that the project does not hold (derivedLeftOut).
    void exclusionImportLeftOut(int rowsInFile, int rowsTaken, int derivedLeftOut);
    // An inclusions import kept only the first rowsTaken of the rowsInFile
    // rows of its file (the list's limit).
    void inclusionImportLeftOut(int rowsInFile, int rowsTaken);
    // A save of the open project was written to fileName (the end of a save
    // that failed is projectFileNotSaved).
    void projectFileSaved(QString fileName);
    // A project was not opened: its file names `units` units, more than a
    // project holds (maxNUMBEROFDEVICE).
    void projectHoldsTooManyUnits(int units);
    // The start-up began or ended its wait for data.db (startupWait).
    void startupWaitChanged();
    // More units answered on the network than discovery takes (limit): once a run.
    void foundDevicesLimitReached(int limit);
    // A project was opened without `count` of its units (more than a project
    // holds, maxNUMBEROFDEVICE): it has no file name, so Save goes to Save As.
    void projectOpenedCut(int count);
    // Alert lines can no longer be written to the alert log in folder (full
    // or unwritable): sent once, again only after a line was written.
    void alertLogNotWritten(QString folder);
    // A frequency check ended with every checked channel clear.
    void frequencyCheckFoundNothing();
    // The automatic matches waiting for the user's choice changed.
    void autoMatchListChanged();
    // The end of an import of a user-scan file (userScanItemChanged came
    // before when imported is true).
    void userScanImportFinished(bool imported);
    // A user-scan file held more points than the chart and the plan can use
    // (pointsUsable) and was not imported.
    void userScanImportTooLarge(int pointsInFile, int pointsUsable);
    // The end of an import of a spectrum analyser's text file.
    void spectrumImportFinished(bool imported);
    // A scan or a spectrum file held more ranges above the threshold (found)
    // than the entries list (listed): the first ones are listed.
    void userScanRangesLeftOut(int found, int listed);
    // Save found the project's file changed by another program since it was
    // opened or saved here, and wrote nothing.
    void projectFileChangedOnDisk(QString fileName);
    // A project handed over by a second start, as a "file:" URL: opened as
    // a file chosen in File > Open (asking about unsaved changes first).
    void projectHandedOver(QString fileUrl);
    // A second start without a project: the main window is brought forward.
    void mainWindowAsked();
    // Around the values of the Device Settings dialog taking what their units
    // hold now, in each field the dialog did not change (a change made on a
    // unit, a write it acknowledged, a unit that went offline or came back).
    void deviceSettingFollowing();
    void deviceSettingFollowed(bool changed, bool tableChanged);
    // Two devices answer with one MAC address: the unit linked at
    // unitAddress (unitName: model and ID) and the device found at
    // otherAddress, which is listed as a device of its own.
    void devicesShareMacAddress(QString macAddress, QString unitAddress, QString unitName,
                                QString otherAddress);

public:
    // ---- Found devices and matching (appcontroller_founddevices.cpp) -------------------
    // The automatic-match queue (source ids, destination ids, destination types).
    QStringList autoMatchSources() const { return m_autoMatchSources; }
    QStringList autoMatchDestinations() const { return m_autoMatchDestinations; }
    QStringList autoMatchTypes() const { return m_autoMatchTypes; }
    // The text a drag of a found device carries, seven fields joined by ":".
    static QString dragText(bool isNew, int id, const QString &modelBand, const QString &ipInput,
                            const QString &category, const QString &macAddress, int deviceID);

protected:
    // Only getInstance creates the controller (tests derive from it). The
    // first controller constructed becomes the instance.
    AppController();

    // The available width of each screen, in the platform's order.
    virtual QList<int> availableScreenWidths() const;

private:
    // Waits for the PDF report jobs still writing (appcontroller_pdfreport.cpp),
    // ReportJobWaitMs at most in all.
    void waitForReportJobs();
    static constexpr int ReportJobWaitMs = 10000;
    // Asks a running extraction to end and waits ExtractStopWaitMs at most
    // (appcontroller_updatepackage.cpp); one still running is left to the
    // process exit, its folder to the next start's clean-up.
    void stopExtraction();
    static constexpr int ExtractStopWaitMs = 3000;

    // ---- Start-up steps (appcontroller_startup.cpp) ------------------------------------
    // data.db held by another program: waits for it, the splash telling so,
    // polling every DataFileWaitPollMs, at most DataBaseManager::LockWaitMs;
    // then builds the backend.
    void waitForDataFile();
    void endDataFileWait();
    static constexpr int DataFileWaitPollMs = 100;
    void buildBackend();
    void connectConnectionControllerSignals(); // table A
    void chooseStartTab();
    void connectDataManagerSignalsFirst(); // rows B1 to B22
    void applyAlertLogLimits();
    void recordInstallationDirectory();
    void connectRequestSignals(); // table C
    void connectDataManagerSignalsSecond();
    // The end of a project opening on the file worker (appcontroller_files.cpp).
    void projectFileOpened(bool ok); // rows B24 to B39
    void projectChangeKnown(quint64 request, bool changed);
    // The end of a project save: the folder of a Save As is remembered only
    // once its file is written (appcontroller_files.cpp).
    void projectSaveFailed(const QString &fileName);
    // Tells, once per failure, that a line did not reach the alert log.
    void alertLogWritten(bool written);
    void projectSaveEnded(const QString &fileName);
    // saveProject and overwriteProject.
    void saveToOwnFile(bool overwriteChanged);
    // Stores the dialogs' folder (a local path) in the database.
    void storeFolderOfFiles(const QString &local);
    void connectUpdateSignals(); // table D
    // Chooses the project to open at start-up (the command line's, else a
    // file-open event's); it is opened once the main window is shown, the way
    // File > Open opens a project.
    void openStartupProject();
    // Starts the first pending update file; files refused at once are taken
    // one after the other in a loop.
    void startNextDownload();
    void importStartupProject();

    // ---- Writes to matched devices (appcontroller_devicewrites.cpp) --------------------
    void updateDeviceParametersToRealDevice(Device *unit);
    void writeChargerLabelNameToDevice(Device *unit);
    // Registers the reply of one write to a device right before it is sent: the
    // handler runs with that command's own reply; dropped when no reply can come.
    void expectWriteReply(const QString &address, const QString &word, QObject *context,
                          std::function<void(bool success, const QString &errorCode)> handler,
                          std::function<void()> dropped = std::function<void()>());
    // The unit of the current tab's list with that id (null on tabs without units).
    Device *unitOfCurrentTab(int deviceID) const;
    // A unit just linked: its notification listener, and a receiver's levels.
    void listenToLinkedUnit(Device *unit);
    // A linked unit's receiver channel tuned to a slot of its table that
    // holds the channel's frequency; confirmed as a frequency write is.
    void tuneLinkedChannelToSlot(Device *unit, Channel *channel, const QString &group, const QString &slot);
    // Writes a receiver channel's table slot (the group and slot texts as
    // sent); on success the channel takes the frequency and the group and
    // slot texts given, as a frequency write is confirmed.
    void writeChannelSlot(const QString &ip, Channel *channel, const QString &groupSent,
                          const QString &slotSent, const QString &group, const QString &slot,
                          double frequency);

    static AppController *s_instance;

    ApplicationStartup *m_applicationStartup = nullptr;
    QString m_startupProjectPath;
    QString m_pendingStartupProject;
    // Handed over before the main window was shown: opened once it is.
    QString m_pendingHandedOver;
    bool m_mainWindowShown = false;
    // askProjectChanged's answers still to give, by request.
    QHash<quint64, QJSValue> m_projectChangeAnswers;
    // Project saves still being written, oldest first (the file worker
    // ends them in that order).
    struct PendingProjectSave
    {
        QString path;
        // A Save As: its folder becomes the dialogs' folder once written.
        bool remembersFolder = false;
        // The folder its dialog asked to store; null while none was asked.
        QString folderToStore;
        bool failed = false;
    };
    QList<PendingProjectSave> m_pendingProjectSaves;
    // A Save As was just started: the dialog's savePathOfFiles that follows
    // in the same turn belongs to it.
    bool m_saveAsAwaitsFolder = false;
    QTranslator m_translator;
    // The engine of the documents, retranslated on a change of language.
    QPointer<QQmlEngine> m_qmlEngine;
    // Qt's own texts (file dialog, standard buttons) in the chosen language.
    QTranslator m_qtTranslator;
    FrameBase *m_currentTab = nullptr;
    DeviceListTab *m_deviceListTab = nullptr;
    FrequencyCoordinationTab *m_frequencyCoordinationTab = nullptr;
    MonitorTab *m_monitorTab = nullptr;
    DataManager *m_dataManager = nullptr;
    // Fills the RF-scan chart series (made on its first use).
    UserScanChartFeed *m_userScanChartFeed = nullptr;
    ConnectionController *m_connectionController = nullptr;
    DetectedDevice *m_detectedDevice = nullptr;
    QStringList m_openingWindows;
    int m_selectedScreenWidth = -1;
    int m_selectedScreenHeight = -1;
    int m_selectedScreenLeft = -1;
    int m_selectedScreenTop = -1;
    // Found devices and matching: the automatic-match queue and the running drag.
    QStringList m_autoMatchSources;
    QStringList m_autoMatchDestinations;
    QStringList m_autoMatchTypes;
    QPointer<QDrag> m_currentDrag;
    bool m_finishedInitialization = false;
    // The user was told that alert lines are not written (alertLogNotWritten).
    bool m_alertLogFailureTold = false;
    // The start-up's wait for data.db held by another program (running while
    // the timer exists) and what the splash tells meanwhile.
    QTimer *m_dataFileWait = nullptr;
    QElapsedTimer m_dataFileWaitClock;
    QString m_startupWait;
    QString m_latestVersion;
    QList<FileUpdateApp *> m_updateFiles;
    DownloadManager *m_downloadManager = nullptr;
    // Copies of the update file list's entries still to be downloaded (owned),
    // and their folder.
    QList<FileUpdateApp *> m_pendingDownloads;
    QString m_downloadFolder;
    // startNextDownload is running; a file ended meanwhile and asked for the next.
    bool m_startingDownloads = false;
    bool m_nextDownloadAsked = false;
    // Every file of the running package arrived whole; the package was
    // cancelled; the last version check failed.
    bool m_packageComplete = true;
    bool m_packageCancelled = false;
    // The files of the running package saved so far and their SHA-256; set
    // when its last file arrived and the package waits for runExtractDir.
    QStringList m_packageSavedFiles;
    QStringList m_packageSha256;
    bool m_packageAwaitingExtract = false;
    // The running extraction, the folder of the unpacked package, and whether
    // the updater in it may be started.
    QPointer<ExtractController> m_extractController;
    std::unique_ptr<QTemporaryDir> m_updateDir;
    bool m_updaterReady = false;
    bool m_lastVersionCheckFailed = false;
    int m_languageIndex = 0;

    // ---- Frequency coordination and walk test (appcontroller_coordination.cpp, _walktest.cpp)
    // The data manager while the Frequency Coordination tab is current, else null.
    DataManager *coordinationData() const;
    UserSettingFrequency *coordinationSettings() const;
    // Registers the reply of the UI-lock command about to go to the walk-test
    // receiver at address; starting: a granted lock starts the walk test.
    void watchWalkTestLockReply(const QString &address, bool starting);
    // The unit of the running walk test has stopped reporting: its panel is
    // locked again, which starts its reports again once it answers.
    void relockWalkTestUnit();
    // Counts the walk test's lock commands: only the reply to the latest one acts.
    quint64 m_walkTestLockRequest = 0;
};
