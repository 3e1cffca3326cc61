#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include "alert.h"
#include "model/multipointdata.h"
#include "monitorlog.h"

class CalculationManager;
class ChannelList;
class ConnectionController;
class DataBaseManager;
class Device;
class DeviceLibrary;
class DeviceList;
class FileManager;
class MasterDevice;
class MasterRX;
class MultiPointLst;
class PageList;
class ProjectProperties;
class QThread;
class TagList;
class UserSettingFrequency;
class WalkTestResult;

// The one facade over the model that the controller, the three screen objects
// and the device reply handlers use. Created once, without a parent, on the
// main thread; it creates and owns the long-lived managers and model
// containers. Everything runs on the main thread apart from the calculation
// manager, which lives on the data manager's worker thread.
//
// Source files, by concern:
//   datamanager.cpp          construction, ownership, worker thread, monitor refresh timer
//   datamanager_startup.cpp  start-up loading: database, built-in data, multipoint settings
//   datamanager_alerts.cpp   alert builder and the Alert window's list
//   datamanager_ranges.cpp   valid frequency ranges and step correction
//   datamanager_files.cpp    project opening and saving
class DataManager : public QObject
{
    Q_OBJECT

public:
    // ---- Construction and ownership (datamanager.cpp) ---------------------------------
    // Longest wait for the worker thread at destruction; a calculation that
    // does not come back in time is abandoned with the exiting process.
    static constexpr int WorkerStopTimeoutMs = 3000;
    // Period of the monitor refresh timer.
    static constexpr int MonitorRefreshIntervalMs = 100;

    explicit DataManager(QObject *parent = nullptr);
    ~DataManager() override;

    // Stores the connection controller through which every device query goes.
    void setConnectionController(ConnectionController *controller);
    ConnectionController *connectionController() const { return m_connectionController; }

    DataBaseManager *getDataBaseManager() const { return m_dataBaseManager; }
    FileManager *fileManager() const { return m_fileManager; }
    DeviceLibrary *deviceLibrary() const { return m_deviceLibrary; }
    UserSettingFrequency *userSettingFrequency() const { return m_userSettingFrequency; }
    TagList *tagList() const { return m_tagList; }
    DeviceList *deviceList() const { return m_deviceList; }
    DeviceList *detectedDeviceList() const { return m_detectedDeviceList; }
    ChannelList *channelList() const { return m_channelList; }
    MultiPointLst *multiPointLst() const { return m_multiPointLst; }
    ProjectProperties *projectPropertiesRunning() const { return m_projectPropertiesRunning; }
    ProjectProperties *projectProperties() const { return m_projectProperties; }
    MasterRX *masterRX(int index) const { return index == 0 ? m_masterRX1 : m_masterRX2; }
    WalkTestResult *currentWalkTestResult() const { return m_currentWalkTestResult; }
    QList<MasterDevice *> masterDevices() const { return m_masterDevices; }
    QThread *workerThread() const { return m_workerThread; }
    CalculationManager *calculationManager() const { return m_calculationManager; }
    const QTimer &monitorRefreshTimer() const { return m_refreshTimer; }

    // Whether the database opened and its tables are usable. When false every
    // later database operation fails; the controller tells the user once.
    bool databaseReady() const { return m_databaseReady; }

    // ---- Start-up loading (datamanager_startup.cpp) -----------------------------------
    // Reads the stored project folder from the database.
    void queryPathFileOpenOrSave();
    void getDeviceLibraryDB();
    void getTagListFromDB();
    void getMasterDeviceFromDB();
    // Result of reading "MultiPointData.txt" (created with defaults when
    // missing); a rejected file is reported as errorFromFileManager(11, 5).
    bool importMultiPointFromFile(const QString &path);

    // ---- Monitor pages (datamanager.cpp) ----------------------------------------------
    QList<PageList *> pageList() const { return m_pageList; }
    QList<PageList *> onlinePageList() const { return m_onlinePageList; }
    int currentMonitorPageId() const { return m_currentMonitorPageId; }
    // The user's page with that id, or null.
    PageList *getPageListById(int id) const;
    // Empties the online page list and adds one page with id 0 and the trimmed name.
    void initMonitorOnlinePage(const QString &pageName);

    // ---- Projects (datamanager_files.cpp) ---------------------------------------------
    // Empties the model for a new project and forgets the current project path.
    void newProject();
    // Writes the project to fileName; errorFromFileManager(10, 1) on failure,
    // nothing on success, after which fileName is the current project path.
    bool exportProject(const QString &fileName);
    QJsonObject convertProjectToJson() const;
    QJsonArray convertTagListToJson() const;
    // Opens a project file. The file is read into staging records first; the
    // open project is replaced only when the whole file was read, otherwise
    // it stays as it was and the failure is reported (file id 10).
    bool importProject(const QString &fileName);
    bool getAndFilterTagsMonitorWindow() const { return m_andFilterTagsMonitor; }
    void setAndFilterTagsMonitorWindow(bool value) { m_andFilterTagsMonitor = value; }
    // Copies the eighteen texts through the setters of target.
    static void copyProjectProperties(ProjectProperties *target, const ProjectProperties *source);

    // ---- Alerts (datamanager_alerts.cpp) ----------------------------------------------
    // Most alert lines the Alert window's list holds; beyond it the oldest go.
    static constexpr int MaxAlertLines = 100;
    // Text that stands for "no first substitution" (a minus and 24 ones).
    static const QString NoTextMarker;
    // Builds one alert and emits writeToLogFile, then writeToAlertInfo.
    // Numbers of 999999 are "none".
    void setupAlertLog(int level, const QString &modelName, const QString &deviceIdText, int rxNumber,
                       int portNumber, int chargerNumber, const QString &firstText,
                       const QString &frequencyText, const QString &batteryThresholdText,
                       const QString &rfThresholdText, const QString &singleText, int textIndex,
                       int alertCode);
    // Appends one line to the alert log; false when it was not written.
    bool writeStrToLogFile(const QString &content);
    void addAlert(Alert *alert);
    void clearAllAlertList();
    QVariant getAlertList() const;
    QList<Alert *> getAlertListObj() const { return m_alertList; }
    int getCountAlertContent() const;
    // Files one Alert window line under the alert of its code (created when
    // the list has none), keeping every kind; when the list then holds more
    // than MaxAlertLines lines, the oldest lines go.
    void addAlertLine(int alertCode, const QString &line);

    // ---- Valid frequency ranges and step correction (datamanager_ranges.cpp) ---------
    // Model-band keys are the model name, "_" and the band name, compared
    // trimmed and upper-cased. All frequencies in MHz.
    double getMinValidFreq(const QString &strModelBand) const;
    double getMaxValidFreq(const QString &strModelBand) const;
    double getFrequencyStep(const QString &strModelBand) const;
    double getStartFreqValid(const QString &manuName, const QString &modelName,
                             const QString &bandName) const;
    double getEndFreqValid(const QString &manuName, const QString &modelName, const QString &bandName) const;
    double getFrequencyStepOfDevice(const QString &manuName, const QString &modelName,
                                    const QString &bandName) const;
    double getFreqStartOfDevice(int idManu, int idModel, int idBand, const QString &strModelBand) const;
    double getFreqEndOfDevice(int idManu, int idModel, int idBand, const QString &strModelBand) const;
    double getFreqStartValid(int idManu, int idModel, int idBand) const;
    double getFreqEndValid(int idManu, int idModel, int idBand) const;
    double getStartFreqValidFromModelProfile(int idManu, int idModel, int idBand) const;
    double getEndFreqValidFromModelProfile(int idManu, int idModel, int idBand) const;
    double getFreqStartOfModelProfile(const QString &manuName, const QString &modelName,
                                      const QString &bandName) const;
    double getFreqEndOfModelProfile(const QString &manuName, const QString &modelName,
                                    const QString &bandName) const;
    // Moves inFreq onto the model-band's valid ranges and step grid.
    // isRangeType: the value is a range edge; isFreqStart: its lower edge.
    double correctFreqByStep(double inFreq, bool isRangeType, bool isFreqStart,
                             const QString &strModelBand) const;
    // Moves inFreq onto the grid of dFreqStep strictly inside dStartFreq..dEndFreq.
    double correctFreqByStep(double inFreq, double dStartFreq, double dEndFreq, double dFreqStep,
                             bool isFreqStart) const;
    // Whether one valid range of the model-band holds the whole input range.
    bool checkCorrectInputRange(double inStartFreq, double inEndFreq, const QString &strModelBand) const;
    QString getValidFreqRangeMsg(const QString &strModelBand) const;
    // trunc((step * 0.5 + freq) / step) * step, the quotient cut to a 32-bit int.
    static double roundToStep(double freq, double step);

signals:
    void errorFromFileManager(int idScreenCapt, int codeError);
    void processSuccess(int idScreenCapt, int codeSuccess);
    void sortSuccesCategorySignal();
    void sortDeviceOfSelectRxSuccess();
    void sortDeviceOfSelectRxForUserScanSuccess();
    void squelchWalkTestChanged(int squelchValue, QString ipAddress);
    void monitorWindowChanged();
    void groupOnlineChanged();
    void monitorOnlineWindowChanged(int code = 0);
    void writeToLogFile(Alert::ALERT_CODE alert_code, MonitorLog content);
    void writeToAlertInfo(Alert::ALERT_CODE alert_code, MonitorLog lstContent);
    void multipointApplied();
    void maxChannelResultSignal(int);
    void frequencyPlanRunningChanged();
    void executeStopCalcSignal();
    void executeResetAlgorithmSignal();
    void executeCalcMaximumNumberOfChannelSignal(DeviceLibrary *, int, int, int, double, double,
                                                 UserSettingFrequency *);
    void executeCalcExecCoordinationSignal(ChannelList *, TagList *, DeviceLibrary *, bool,
                                           UserSettingFrequency *);
    void executeCalcExecCoordinationHistorySignal(DeviceLibrary *, bool, UserSettingFrequency *, int);
    void executeCalcCheckFrequenciesSignal(ChannelList *, TagList *, DeviceLibrary *, bool,
                                           UserSettingFrequency *);
    void sendFrequencyToRealDeviceResultSignal(bool bResult);
    void deviceOfUnmatchedDeviceDetectedChanged();
    void dataOfUnmatchedDeviceDetectedChanged();
    void matchingDeviceOnDeviceListSignal(int, int, bool, int, bool);
    void needExcecuteCoordinationSignal();
    void autoMatchDevice(int idSrc, int idDes, QString desType);
    void autoMatchAddDevice(int idSrc, int idDes, QString desType);
    void finishAddDeviceAutoList();
    void finishedExecuteStopCalc();
    void finishedExecuteStopCalcForQuickcheck();
    void userScanStarted();
    void userScanItemChanged();
    void userScanItemFinish(int reason = 0);
    void userScanNeedConfirmRepeat();
    void userScanRepeatAccepted();
    void walkTestItemChanged();
    void walkTestNotificationChanged();
    void walkTestDataChanged();
    void addTagForDeviceSuccess();
    void addTagForChannelSuccess();
    void removeTagForChannelSuccess();
    void removeTagForDeviceSuccess();
    void infoChannelOfChanged();
    void refreshDeviceListTab();
    void updateFail();
    void deviceError(int a = 0);
    void addFailedBecauseOfMaxDeviceReached();

public slots:
    // The multipoint mute timer's decision for one receiver channel.
    void timeoutChangeMute(MultiPointData::rssiInfo_str info);
    // The 100 ms monitor refresh: every tile of the current page and of the
    // online page emits its change signal.
    void timeoutRefreshMonitorTabScreen();
    // Unlinks a listed unit from its found device (queued from the device list).
    void unmatchDevice(int id, bool unmatchByLib, bool isReboot = false);

private:
    // ---- Construction steps (datamanager.cpp) -----------------------------------------
    void initWorkerThread();
    void stopWorkerThread();
    void addFirstMonitorPage();

    // ---- Start-up loading (datamanager_startup.cpp) -----------------------------------
    void loadBuiltInModelProfiles();
    void loadBuiltInTvChannelSettings();

    // ---- Alerts (datamanager_alerts.cpp) ----------------------------------------------
    void dropOldestAlertLine();

    // Members in the order the constructor leaves them.
    QThread *m_workerThread = nullptr;
    DataBaseManager *m_dataBaseManager = nullptr;
    FileManager *m_fileManager = nullptr;
    DeviceLibrary *m_deviceLibrary = nullptr;
    UserSettingFrequency *m_userSettingFrequency = nullptr;
    TagList *m_tagList = nullptr;
    DeviceList *m_deviceList = nullptr;
    DeviceList *m_detectedDeviceList = nullptr;

    // Walk-test and RF-scan receiver selections, with a saved copy of each for cancelling.
    QList<Device *> m_selectedWalkTestDevices;
    QList<Device *> m_selectedUserScanDevices;
    QList<Device *> m_savedWalkTestDevices;
    QList<Device *> m_savedUserScanDevices;
    QList<QObject *> m_selectedWalkTestChannels;

    ChannelList *m_channelList = nullptr;
    QList<PageList *> m_pageList;
    int m_currentMonitorPageId = 1;
    // (unit id, found device) for every unit linked to a found device.
    QList<QPair<int, Device *>> m_matchedDevices;
    Device *m_draggingUnit = nullptr;
    ProjectProperties *m_projectPropertiesRunning = nullptr;
    ProjectProperties *m_projectProperties = nullptr;
    QList<MasterDevice *> m_masterDevices;
    MasterRX *m_masterRX1 = nullptr;
    MasterRX *m_masterRX2 = nullptr;
    QList<WalkTestResult *> m_walkTestResults;
    WalkTestResult *m_currentWalkTestResult = nullptr;
    int m_walkTestCounter = 0;
    int m_walkTestPlotCounter = 0;
    bool m_scanOrWalkTestRunning = false;
    ConnectionController *m_connectionController = nullptr;
    bool m_andFilterTagsMonitor = true;
    bool m_andFilterTagsMonitorOnline = true;
    QList<Alert *> m_alertList;
    // The alert of every line of the Alert window's list, oldest first.
    QList<Alert *> m_alertLineOrder;
    QList<PageList *> m_onlinePageList;
    QString m_bgImagePath;
    int m_bgStyle = 0;
    bool m_bgColor = false;
    bool m_orientation = true;
    MultiPointLst *m_multiPointLst = nullptr;
    QTimer m_refreshTimer;
    CalculationManager *m_calculationManager = nullptr;
    // Transmit-power steps by series code: 0 the larger series, 1 the smaller.
    int m_txPowerLarger[4] = {0, 0, 0, 0};
    int m_txPowerSmaller[4] = {0, 0, 0, 0};
    // The primary charger channel's name while a charger's channels are rebuilt.
    QString m_savedChargerName;
    // IP addresses of devices found since they were last handled.
    QStringList m_newlyFoundAddresses;

    bool m_databaseReady = false;
};
