#pragma once

#include <QAbstractSocket>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QVariantMap>
#include <QVector>
#include <functional>
#include <future>

#include "alert.h"
#include "alertrepeatlimit.h"
#include "alertwindowlist.h"
#include "allocatedfrequency.h"
#include "bandranges.h"
#include "builtintvread.h"
#include "communication/detecteddevice.h"
#include "coordination/exclusionimport.h"
#include "frequencysendrecord.h"
#include "model/multipointdata.h"
#include "monitorlog.h"
#include "ownfrequencywrites.h"
#include "projectfilejobs.h"
#include "savedrxchoice.h"
#include "storage/tvchannelsettingrow.h"
#include "tvmergesource.h"
#include "unitpresence.h"

enum class AddressMatch;
class Band;
class CalculationManager;
class CellElement;
class Channel;
class ChannelList;
class ConnectionController;
class DataBaseManager;
class Device;
class DeviceLibrary;
class DeviceList;
class DeviceReplyRouter;
class FileManager;
class MasterDevice;
class Manufacture;
class MasterRX;
class MonitorChannel;
class MultiPointLst;
class PageList;
class ProjectUnitTexts;
class ProjectProperties;
struct ProjectContents;
class ReceiverScan;
class QThread;
class Spacing;
class Tag;
class TagList;
class UserSettingFrequency;
class WalkTestRecorder;
class WalkTestResult;
class Exclusion;
class FrequencyPlan;
class Inclusion;
class ScanData;
class TVChannelSetting;
class UserScan;
class SpectrumFileRead;
class UserScanFileRead;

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
//   datamanager_files.cpp    project opening and saving (the file jobs: ProjectFileJobs)
//   datamanager_sorting.cpp, _channelupkeep.cpp, _selections.cpp, _workinglists.cpp,
//   _project.cpp, _importchannels.cpp: list sorts, channel upkeep, queries and
//   receiver choice, working lists, project properties, Import Channel copies
//   datamanager_profilestore.cpp  model-profile files into the library, the library into data.db
//   datamanager_tvchannels.cpp  built-in TV channel presets and city table, stored TV settings
//   datamanager_walktest.cpp  forwarders to the walk test's recorder (WalkTestRecorder)
class DataManager : public QObject
{
    Q_OBJECT

public:
    // ---- Construction and ownership (datamanager.cpp) ---------------------------------
    // Longest wait for the worker thread at destruction; a calculation that
    // does not come back in time is abandoned with the exiting process.
    static constexpr int WorkerStopTimeoutMs = 3000;
    // Longest wait at destruction for the file worker's jobs (projectfilejobs.h).
    static constexpr int ProjectFileJobsStopMs = ProjectFileJobs::StopMs;
    // Period of the monitor refresh timer.
    static constexpr int MonitorRefreshIntervalMs = 100;

    // How the built-in TV channel settings of a first start (a database
    // that holds none) are imported: at once, or read and written on worker
    // threads while the start-up goes on (finishStartupImports).
    enum class StartupImports
    {
        Now,
        InBackground,
    };
    explicit DataManager(QObject *parent = nullptr, StartupImports imports = StartupImports::Now);
    ~DataManager() override;

    // Puts the built-in TV channel settings read in the background into the
    // list, waiting for their read when it still runs; their rows are then
    // written to the database on a worker thread. Nothing when none were
    // read in the background, or they are in the list already. Every reader
    // of the settings through userSettingFrequency() is answered after it.
    void finishStartupImports();
    // Waits for the background write of the built-in TV channel settings;
    // whether they were written (true when there was none to write).
    bool waitForStartupWrites();

    // Stores the connection controller through which every device query goes.
    void setConnectionController(ConnectionController *controller);
    ConnectionController *connectionController() const { return m_connectionController; }

    DataBaseManager *getDataBaseManager() const { return m_dataBaseManager; }
    FileManager *fileManager() const { return m_fileManager; }
    DeviceLibrary *deviceLibrary() const { return m_deviceLibrary; }
    UserSettingFrequency *userSettingFrequency() const;
    TagList *tagList() const { return m_tagList; }
    DeviceList *deviceList() const { return m_deviceList; }
    DeviceList *detectedDeviceList() const { return m_detectedDeviceList; }
    ChannelList *channelList() const { return m_channelList; }
    MultiPointLst *multiPointLst() const { return m_multiPointLst; }
    ProjectProperties *projectPropertiesRunning() const { return m_projectPropertiesRunning; }
    ProjectProperties *projectProperties() const { return m_projectProperties; }
    MasterRX *masterRX(int index) const { return index == 0 ? m_masterRX1 : m_masterRX2; }
    WalkTestResult *currentWalkTestResult() const;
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
    // Whether the start-up reading of "MultiPointData.txt" rejected the file.
    // The report of it is emitted during construction, before anyone can
    // listen, so the controller repeats it once it has connected.
    bool multiPointFileRejected() const { return m_multiPointFileRejected; }
    // The refused settings file and the settings of it that could not be taken.
    QString multiPointFilePath() const { return m_multiPointFilePath; }
    QStringList multiPointFileUnread() const { return m_multiPointFileUnread; }

    // ---- Monitor pages (datamanager.cpp) ----------------------------------------------
    QList<PageList *> pageList() const { return m_pageList; }
    QList<PageList *> onlinePageList() const { return m_onlinePageList; }
    int currentMonitorPageId() const { return m_currentMonitorPageId; }
    // The user's page with that id, or null.
    PageList *getPageListById(int id) const;
    // Empties the online page list and adds one page with id 0 and the trimmed name.
    void initMonitorOnlinePage(const QString &pageName);
    // Which monitor pages a screen shows now: the current user page, the
    // online page. The refresh passes the waiting live values of a page on
    // only while it is shown; a page shown again gets them at the next tick.
    // Both are taken as shown until a screen says otherwise.
    void setMonitorPagesShown(bool userPage, bool onlinePage);
    bool userPageShown() const { return m_userPageShown; }
    bool onlinePageShown() const { return m_onlinePageShown; }

    // ---- Monitor pages, groups and tiles (datamanager_monitor.cpp) -------------------
    // Longest page or group name (UTF-16 code units, after trimming).
    static constexpr int MonitorNameMaxLength = 30;
    // Names are trimmed; a name longer than MonitorNameMaxLength is refused
    // (false, nothing changes).
    bool addPage(const QString &pageName);
    int getMaxIDOfPageList() const;
    bool editPage(int idPage, const QString &newName);
    bool checkDuplicatePageList(const QString &name) const;
    void deletePage(int idPage);
    void deleteMonitorPages(const QString &monitorPagesIDArray);
    void deletePages();
    void addGroup(int idPage, int idDevice, int idChannel);
    // One tile per channel and page; at most PageList::MaxTiles tiles a page.
    void addGroup(Device *device, Channel *channel, PageList *page);
    bool editGroup(int idPage, int idGroup, const QString &groupName, const QString &groupColor,
                   bool isMonitorOnline);
    void groupChannel(int idPage, int idGroup01, int idGroup02, const QString &groupName,
                      const QString &groupColor, bool isMonitorOnline);
    void deleteGroup(int idPage, int idGroup);
    bool moveGroupOnto(int idPage, int idGroup, int idTargetGroup);
    QVariant getGroup(int idPage, bool isMonitorOnline) const;
    QVariant getPageList() const;
    QVariant getPageListChecked() const;
    QVariant getPrefernecePageList() const;
    int getNumberOfPagelist() const;
    int getNumChecked() const;
    int getCurrentPageIdOfMonitor() const { return m_currentMonitorPageId; }
    int getCurrentPadeIDValid(int currentPageID);
    QString getCurrentPageNameOfMonitor(int idPage) const;
    QString getAllIDOfMonitorListOffline(int currentPageID) const;
    QString getAllIDOfMonitorListOnline() const;
    bool getBgColorOfMonitor() const { return m_bgColor; }
    QString getBgImgOfMonitor() const { return m_bgImagePath; }
    void calTemporaryPos(int screenW, int screenH, int idPage, bool orientation, bool isMonitorOnline);
    bool chkExistPinStatus(int screenW, int screenH, bool orientation, bool pos, int idPage,
                           bool isMonitorOnline) const;
    int getPageAreaRealW(int idPage, bool isMonitorOnline) const;
    int getPageAreaRealH(int idPage, bool isMonitorOnline) const;
    bool getRevertStatus(int idPage) const;
    void chgFilterTagsMonitorWindow(int idPage, bool isMonitorOnline);
    // Monitor window settings and page forwarders; the setters emit nothing
    // (the controller emits the monitor's update signals).
    void setCurrentPageIdOfMonitor(int idPage) { m_currentMonitorPageId = idPage; }
    void setBgColorOfMonitor(bool cl) { m_bgColor = cl; }
    void setBgImgOfMonitor(const QString &url) { m_bgImagePath = url; }
    void setOrientationOfMonitor(bool type) { m_orientation = type; }
    bool getOrientationOfMonitor() const { return m_orientation; }
    void setTypeDisplayBgImgOfMonitor(int type) { m_bgStyle = type; }
    int getTypeDisplayBgImgOfMonitor() const { return m_bgStyle; }
    bool getAndFilterTagsMonitorOnline() const { return m_andFilterTagsMonitorOnline; }
    void setAndFilterTagsMonitorOnline(bool value) { m_andFilterTagsMonitorOnline = value; }
    // Every group of every page of the page list; the online page keeps its colours.
    void setBgColorOfGroup(const QString &color);
    void savePositionGroup(int idPage);
    void revertPositionGroup(int idPage);
    void unGroup(int idPage, int idGroup, bool isMonitorOnline);
    void updatePageRealSize(int screenW, int screenH, int idPage, bool orientation, bool isMonitorOnline);
    // True when page idPage and the current page both exist and their orientations differ.
    bool needCalPosMonitorChannels(int code, int idPage, bool isMonitorOnline) const;
    void resetAllPinStatus(bool status, int idPage, bool isMonitorOnline);
    void updateChannelPinStatus(bool status, int idChannel, int idGroup, int idPage);
    // Tile commands; sent only for a linked tile while a connection controller is set.
    void executeChgChannelNameOfMonitorWindow(MonitorChannel *tile, const QString &channelName);
    void executeChgFrequencyOfMonitorWindow(MonitorChannel *tile, double frenquency);
    void executeChgTxParamSettingOfMonitorWindow(MonitorChannel *tile, int lock, int micStatus, int rfPower,
                                                 int hpf);
    void executeChgIdentityDeviceOfMonitorWindow(MonitorChannel *tile, bool ledStatus);
    // The "monitor_window" section of the project file.
    QJsonObject convertMonitorWindowToJson() const;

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
    // The part of importProject after the file was read and checked (result
    // from FileManager::readCheckedRoot): the records are built and applied;
    // units: the units the read kept as text, if any.
    bool applyProjectRoot(const QString &fileName, int readResult, QJsonObject root, qint64 unitsCut = 0,
                          ProjectUnitTexts *units = nullptr);
    // Forwarders to the project's file jobs (projectfilejobs.h says what each does);
    // openProjectInBackground and saveProjectInBackground are its open and save.
    bool isProjectChanged() const;
    quint64 checkProjectChanged();
    void markProjectUnchanged();
    void openProjectInBackground(const QString &fileName);
    // overwriteChanged false: a file that another program wrote or replaced
    // since this program read or wrote it is not written over
    // (projectFileChangedOnDisk).
    void saveProjectInBackground(const QString &fileName, const QString &newName = QString(),
                                 bool overwriteChanged = true);
    bool isProjectFileWorkRunning() const { return m_fileJobs->isRunning(); }
    quint64 projectGeneration() const { return m_fileJobs->generation(); }
    bool isProjectOpening() const { return m_fileJobs->isOpening(); }
    void waitForProjectFileJobs();
    bool getAndFilterTagsMonitorWindow() const { return m_andFilterTagsMonitor; }
    void setAndFilterTagsMonitorWindow(bool value) { m_andFilterTagsMonitor = value; }
    // Copies the eighteen texts through the setters of target.
    static void copyProjectProperties(ProjectProperties *target, const ProjectProperties *source);
    // A channel as a message names it: its name, else its model and receiver.
    static QString channelLabel(const Channel *channel);

    // ---- Records read from a project (datamanager_import.cpp) -------------------------
    // Each takes ownership of the records it is given.
    void addChannelFromProject(const QList<Channel *> &channels);
    void addExclusionFromProject(const QList<Exclusion *> &exclusions);
    void addInclusionFromProject(const QList<Inclusion *> &inclusions);
    void addTVChannelSettingFromProject(const QList<TVChannelSetting *> &settings);
    void addUserScanFromProject(const QList<UserScan *> &scans, const QList<ScanData *> &points,
                                int scanStart, int scanEnd, const QString &scanTime);
    // The histories of plan become the saved frequency plan.
    void addFrequencyPlanFromProject(const FrequencyPlan *plan);
    // The histories of plan join the saved plan; the running plan is rebuilt
    // from them and the channels passing the tag filter, its running result
    // being the chosen result of the first history that has one (else of the last).
    void importInfoForFrequencyPlan(const FrequencyPlan *plan);
    // After a project import: multipoint entries not in use take the
    // frequency of a unit channel of their code; entries in use take the
    // channel-list frequency of their code as their coordination frequency.
    void updateMultiPointOfDevices();
    void updateMultiPointOfChannels();
    // A device-list file (file id 2) replaces the device list once it was
    // read whole; the tags it names join the tag list. On a failure nothing
    // changes (errorFromFileManager(2, 5) after a passed check).
    bool importDeviceListInfo(const QString &fileName);
    // Units read from a file join the device list in order; those past its
    // limit are deleted and counted once (devicesLeftOut), not one by one;
    // the number left out. A project's own units left out (projectUnitsCut:
    // those the read left out already) are told by projectOpenedCut instead.
    int addDevicesFromFile(const QList<Device *> &devices, qint64 projectUnitsCut = -1);
    // A group/channel CSV file (file id 8) into the table of the Device
    // Settings dialog's template unit; isLark: the Lark layout.
    bool importGroupChannelFromCSV(const QString &fileName, bool isLark);

    // ---- Single-file imports and exports (datamanager_import.cpp) ---------------------
    // Exports report processSuccess(id, 7) or errorFromFileManager(id, 1).
    // Imports report errorFromFileManager(id, code) on failure and leave the
    // model unchanged then.
    void exportExclusion(const QString &fileName);
    // The project's units (with their settings when withSettings) and the tag list.
    void exportDeviceList(const QString &fileName, bool withSettings);
    // The group/channel table of the unit being edited in the Device Settings
    // dialog; a failure when no unit is being edited.
    void exportGroupChannelToCSV(const QString &fileName);
    void exportInclusion(const QString &fileName);
    void exportTVChannelSetting(const QString &fileName, int settingIndex);
    void exportUserScanRunning(const QString &fileName);
    bool importExclusion(const QString &fileName);
    // What the last successful exclusions import took from its file.
    ExclusionImport lastExclusionImport() const { return m_lastExclusionImport; }
    // The rows the last successful inclusions import read and kept.
    QPair<int, int> lastInclusionImport() const { return m_lastInclusionImport; }
    bool importInclusion(const QString &fileName);
    bool importUserScanRunning(const QString &fileName);
    // The same read on the file worker, applied here: userScanImportFinished
    // tells the end (false also for a project made new or opened meanwhile).
    void importUserScanInBackground(const QString &fileName);
    // A spectrum analyser's text file as the RF-scan points (file id 6).
    bool importGraphOnUserScan(const QString &fileName);
    // The same read on the file worker, applied here: spectrumImportFinished
    // tells the end (false also for a project made new or opened meanwhile).
    void importGraphOnUserScanInBackground(const QString &fileName);
    void exportModelProfile(const QString &fileName, bool isNewModel, bool isFromMenu);
    void exportWalkTest(const QString &fileName);
    bool importWalkTest(const QString &fileName);
    // The channels passing the channel list's tag filter (file id 9).
    bool exportChannelListReport(const QString &fileName);

    // ---- Model profiles in the database (datamanager_profilestore.cpp) ----------------
    // Merges a model-profile file (file id 1 from the menu, else 0) into the
    // library; isPreset marks what it adds as built-in data. Of manufacturers
    // of one name in the file the one with more models (then more bands, then
    // the first) is taken; a new name is appended with the next id, a known
    // one gains the models and bands it lacks. Nothing is written to the
    // database and nothing of the library is removed.
    bool importModelProfile(const QString &fileName, bool isFromMenu, bool isPreset);
    // Every model of the manufacturer takes its id as manufacturer id.
    static void updateManufactureIDOfModels(Manufacture *manufacture);
    // Rewrite the nine profile tables (or one) from the library in one
    // transaction; rows are numbered by position, so parents and children
    // match. Any failure rolls back (the tables keep their rows) and answers false.
    bool updateAllTableRelateToModelProfile();
    bool updateManufactureTable();
    bool updateModelTable();
    void saveDetailProfilesInfo(const QString &manuName, const QString &modelName, double stepSize,
                                double txPower, const QString &bandName, const QString &rx,
                                const QString &deviceType);
    bool saveModelProfile(bool isNewModel, bool isNewTemp, const QString &nameManufacture,
                          const QString &nameModel, const QString &nameBand);

    // ---- TV channel settings (datamanager_tvchannels.cpp) -----------------------------
    // Merges the settings of a TV-channel-setting file (file id 3) into the list
    // and the TVCHSetting table: a setting of a location already listed is
    // updated, any other is appended (a U.S. setting with the channel plan of
    // "Canada"). isPreset: new settings do not become the current setting.
    // The table is written in one transaction and the list changes only when
    // it was committed; a failed write is reported as errorFromFileManager(3, 1).
    bool importTVChannelSetting(const QString &fileName, bool isPreset = false);
    // The city table ("State;CITY;channel" lines): one U.S. setting per state
    // and city, merged like a file. A city holds the numbers of its channels
    // (start and end -1) until it is chosen, which gives it the plan of
    // "Canada" with those channels selected.
    // false when the file cannot be opened (no signal) or holds a malformed
    // line (errorFromFileManager(3, 5)).
    bool initUSCityData(const QString &fileName);
    // Rebuilds the list from the TVCHSetting rows; nothing is written.
    bool loadAllTVChannelSettingFromDatabase();
    void resetCurrentTVChannelSetting();
    void updateDataForListTVCH();
    void updateTVChannelData();
    bool isCheckAllFrequencyTVCH() const;

    // ---- Alerts (datamanager_alerts.cpp) ----------------------------------------------
    // Most alert lines the Alert window's list holds (alertwindowlist.h).
    static constexpr int MaxAlertLines = AlertWindowList::MaxLines;
    // Text that stands for "no first substitution" (a minus and 24 ones).
    static const QString NoTextMarker;
    // The same alert (unit, numbers, text) is raised at most this many times
    // in one window; further copies are counted and traced, not raised.
    static constexpr int MaxIdenticalAlertsPerWindow = 4;
    static constexpr int IdenticalAlertWindowMs = 1000;
    // Builds one alert and emits writeToLogFile, then writeToAlertInfo.
    // Numbers of 999999 are "none".
    void setupAlertLog(int level, const QString &modelName, const QString &deviceIdText, int rxNumber,
                       int portNumber, int chargerNumber, const QString &firstText,
                       const QString &frequencyText, const QString &batteryThresholdText,
                       const QString &rfThresholdText, const QString &singleText, int textIndex,
                       int alertCode);
    // False when the same alert was raised too often in the current window.
    bool admitAlert(int alertCode, const MonitorLog &entry);
    // Appends one line to the alert log; false when it was not written.
    bool writeStrToLogFile(const QString &content);
    // Forwarders to the Alert window's list (alertwindowlist.h says what each does).
    void addAlert(Alert *alert);
    void clearAllAlertList();
    QVariant getAlertList() const;
    QList<Alert *> getAlertListObj() const { return m_alertLines.alerts(); }
    int getCountAlertContent() const;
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
    // Every listed channel and every unit's channel whose band the library
    // holds takes that band's range as the profile now gives it (after the
    // library changed: a band narrowed, widened, imported); a channel of a
    // band the library no longer holds keeps its range.
    void followBandProfiles();
    double getFreqEndOfModelProfile(const QString &manuName, const QString &modelName,
                                    const QString &bandName) const;
    // Moves inFreq onto the model-band's valid ranges and step grid.
    // isRangeType: the value is a range edge; isFreqStart: its lower edge.
    static double correctFreqByStep(double inFreq, bool isRangeType, bool isFreqStart,
                                    const QString &strModelBand);
    // The same on the given ranges (ascending, at least one) and step.
    static double correctFreqOnRanges(double inFreq, const QVector<QPair<double, double>> &ranges,
                                      double step, bool isRangeType, bool isFreqStart);
    // Moves inFreq onto the grid of dFreqStep strictly inside dStartFreq..dEndFreq.
    static double correctFreqByStep(double inFreq, double dStartFreq, double dEndFreq, double dFreqStep,
                                    bool isFreqStart);
    // Whether one valid range of the model-band holds the whole input range.
    bool checkCorrectInputRange(double inStartFreq, double inEndFreq, const QString &strModelBand) const;
    QString getValidFreqRangeMsg(const QString &strModelBand) const;
    // trunc((step * 0.5 + freq) / step) * step, the quotient cut to a 32-bit int.
    static double roundToStep(double freq, double step);

    // ==== Device traffic: query replies, notifications and commands ====================
    // Every device reply goes to the handler of the command it answers (address and
    // command word, one command in flight per address); a handler is released on its
    // reply or on the communication layer's time-out for that address.

    // ---- Found devices and matching helpers (datamanager_founddevices.cpp) -----------
    // Found devices probed at the same time (one per address); further ones
    // wait (at most MaxWaitingProbes) and are probed as running probes end.
    static constexpr int MaxConcurrentProbes = 64;
    static constexpr int MaxWaitingProbes = 1000;
    int waitingProbes() const { return m_waitingProbes.size(); }
    // The "Brennick" maker test (case-insensitive).
    static bool isMakerDevice(const Device *device);
    // Reads a unit's network-settings answer (gnetw; the charger's has its own
    // layout): whether notifications are on and, for a receiver, whether level
    // notifications are too. False when the answer does not parse.
    static bool readNotificationState(const Device *unit, const QList<QString> &values, bool *notification,
                                      bool *levels = nullptr);
    // Newly found addresses: each held once; they drive the "Device Detection" alert.
    void addOnlineAddress(const QString &address);
    void removeOnlineAddress(const QString &address);
    QStringList onlineAddresses() const { return m_newlyFoundAddresses; }
    // Manufacturer, model and band known to the profile library (trimmed, any case).
    bool existsModelBandInLibrary(const QString &manufactureName, const QString &modelName,
                                  const QString &bandName) const;
    // The first project unit with that MAC address (trimmed, any case); null for none
    // and for an empty, all-zero or malformed MAC address.
    Device *chkExistDeviceToAutoMatching(const QString &macAddress) const;
    // Whether a device that answered with `answeredMac` is another device
    // than the unit of `unitMac`: both are usable MAC addresses and differ
    // (case and the "-" or ":" separators aside). A MAC address that is
    // missing or unusable on either side tells nothing.
    static bool isAnotherDevicesMac(const QString &unitMac, const QString &answeredMac);
    // Six or more hexadecimal pairs separated by "-" or ":", not all zero.
    static bool isUsableMacAddress(const QString &mac);
    // The MAC address of a network-settings answer (gnetw, receivers and
    // chargers alike), trimmed.
    static QString macOfNetworkAnswer(const QList<QString> &values);
    // Requests the merge of found device foundDeviceId into unit unitId
    // (matchingDeviceOnDeviceListSignal), then emits deviceOfUnmatchedDeviceDetectedChanged.
    // What the merge sends is the program's own (ConnectionController::sendOwnCommands).
    void updateMatchedDeviceAndNotify(int foundDeviceId, int unitId, int deviceTypeNumber);
    QList<Device *> getDeviceListOfProject() const;
    QVariant unmatchedDevice() const;

    // ---- Matching found devices to units (datamanager_matching.cpp) -------------------
    // Merges found device idDrag into unit idReceive by match mode (0: the unit takes
    // the device's settings, 1: the unit keeps its own and takes identity, network
    // and time-server settings, 2: as 0 without the channel frequencies). With no
    // such found device the unit still takes the status, its charging alerts and
    // its place on the online page.
    void updateMatchedDevice(int idReceive, int idDrag, bool status, int typeStatus);
    // A unit's TCP connection came up / stayed silent. failsRequest: false
    // when only what the program sent on its own went unanswered
    // (ConnectionController::tcpResponseTimeout).
    void tcpConnected(const QString &strAddress);
    void tcpResponseTimeout(const QString &strAddress, const QString &cmdRequest, int reason,
                            bool failsRequest = true);
    // Frequency (MHz) of one channel of a found device.
    void updateFrequencyForUnmatched(int deviceId, int channelId, double frequency);

    // ---- Presence of linked units (datamanager_presence.cpp) --------------------------
    // A linked unit that has sent nothing (no reply, no notification) for the
    // silence time is asked for its network settings; a unit that does not
    // answer goes offline (its live values cleared, "Power off" raised), and
    // one that answers again comes back online ("Power on") with its level
    // notifications and its notification state set again. Checked every
    // check interval once startPresenceWatch() ran.
    static constexpr int DefaultPresenceCheckMs = 2000;
    static constexpr int DefaultPresenceSilenceMs = 6000;
    // Timing of every data manager of the process (tests shorten it); 0 or
    // less restores the default.
    static void setPresenceTimingMs(int checkIntervalMs, int silenceMs);
    static int presenceCheckMs();
    static int presenceSilenceMs();
    void startPresenceWatch();
    // One pass of the check (the timer's).
    void checkUnitPresence();
    // Number of addresses whose presence is recorded (tests).
    int presenceRecordCount() const { return m_presence.size(); }
    // The (unit id, found device) pairs of the matched units.
    QList<QPair<int, Device *>> matchedDevices() const { return m_matchedDevices; }
    // The one request/reply path of device commands, for writers outside the data
    // manager: registers the reply of one command right before it is sent.
    // dropped runs instead when the reply can no longer come (time-out, busy refusal).
    void expectDeviceReply(const QString &address, const QString &word, QObject *context,
                           std::function<void(bool success, const QString &errorCode)> handler,
                           std::function<void()> dropped = std::function<void()>());

    // ---- Receiver query chain (datamanager_receiverreplies.cpp) ----------------------
    // Discovery: a probe asks for the model parameters; an enabled model-band starts the chain.
    void onUpdateDetectedDevice(const DetectedDevice::DetectedDeviceDetail &detail);
    void refreshUnmatchedDevice(const QList<DetectedDevice::DetectedDeviceDetail> &details);
    void updateUnmatchedDetectedDevice(const DetectedDevice::DetectedDeviceDetail &detail, bool isAdd);
    // Start the receiver (gnetw, gstch, gprmi, ..., gilog) and charger (gnetw, gveri,
    // gschg, gilog, gnmlb) query chains. Nothing for a null device.
    void requestDataFromDevice(Device *device, bool addToDetectedList, bool autoMatch);
    void requestDataFromChargerDevice(Device *device, bool addToDetectedList, bool autoMatch);
    // Reads the status of one charger unit and its bays again (gschg).
    void requestChargerStatus(Device *device, int chargerNo);
    // appEnable from the database's band; channel limits and names from the profiles.
    void updateDeviceInfoForChannel(Device *device);
    // What updateDeviceInfoForChannel takes for a unit's band (bandranges.h).
    BandRanges bandRangesOf(const Device *device) const;
    static void applyBandRanges(Device *device, const BandRanges &ranges);
    // A channel's transmitter power is its band's (UnknownBandPower, bandranges.h).
    static void takeBandTxPower(Channel *channel, double bandTxPower, UnknownBandPower unknown);
    // After a merge: asks a matched unit for its notification switch (gnetw) and
    // turns the switch off on a socket error of its address.
    void requestNetworkSettingOfMatchedDevice(Device *unit);
    // Device frequency text in Hz to MHz ("-1" stays -1); false when not a number.
    static bool hzTextToMhz(const QString &text, double *mhz);
    // Replies still awaited, of every address or of one; of one command word when word is given.
    int pendingDeviceReplies(const QString &address = QString(), const QString &word = QString()) const;

    // ---- Scan, walk-test and multipoint reply handlers (datamanager_scanreplies.cpp) -
    // RF scan of the receivers of the coordination settings: clears the stop flag
    // and starts each; the stop sets the flag and stops each scanning receiver.
    void startScanUserScan();
    void stopScanUserScan();
    // RF scan of one receiver: UI lock, then the spectrum analyser, then its data.
    void requestStartScanOfReceiver(ReceiverScan *receiver);
    // Stops the analyser of one receiver, then unlocks it.
    void requestStopScanOfReceiver(ReceiverScan *receiver);
    // Asks the walk-test unit for the squelch of channel rx (gprch); the answer sets
    // the current walk-test result's squelch and emits squelchWalkTestChanged.
    void requestWalkTestSquelch(Device *unit, const QString &rx);

    // ---- Level and mute notifications (datamanager_levelnotifications.cpp) -----------
    void ApplyLevelChanged(const QString &strIpAddress, const QList<QString> &lstValues);
    void applyMuteStatusChanged(const QString &strIpAddress, const QString &strCH,
                                const QString &strAFSSquelth, const QString &strAFNSquelth,
                                const QString &strAFTSquelth, const QString &strMicrocomputer,
                                const QString &strRemote, const QString &strMonitorMode,
                                const QString &strXLRMute, const QString &strDanteMute,
                                const QString &strTXMute, const QString &strACCH);
    void executeApplyLevelChangedWithRssiAndMultiPoint(int mpCode, int level);

    // ---- Parameter and status notifications (datamanager_statusnotifications.cpp) ----
    // Delay of the refresh of found devices after a restart notification.
    static constexpr int RestartRefreshDelayMs = 2000;
    void applyChargerChanged(const QString &strIpAddress, const QList<QString> &lstParam);
    void ApplyCHStatusChanged(const QString &strIpAddress, const QList<QString> &lstValues);
    void ApplyPowerStatusChanged(const QString &strIpAddress, const QString &strPowerStatus);
    void ApplyRestartUpTriggered(const QString &strIpAddress, const QString &strOperation,
                                 const QString &strReason);
    void applyAudioParameterSettingsChanged(const QString &strIpAddress, const QString &strCH,
                                            const QString &strMixOut, const QString &strAudioLine,
                                            const QString &strAudioVolume);
    void applyCHParameterSettingsChanged(const QString &strIpAddress, const QList<QString> &values);
    void applyCommonParameterSettingsChanged(const QString &strIpAddress, const QString &strAudioMix,
                                             const QString &strMonitorOnlyMode, const QString &strANTPower,
                                             const QString &strBrightness, const QString &strRxLock,
                                             const QString &strAccess);
    void applyFrequencyBackupModeChanged(const QString &strIpAddress, const QString &strCH,
                                         const QString &strRXFrequency, const QString &strRXGroup,
                                         const QString &strRXCH, const QString &strBKFrequency,
                                         const QString &BKGroup, const QString &BKCH);
    void applyGroupParameterSettingsChanged(const QString &strIpAddress, const QString &strGroupNo,
                                            const QString &strGroupEnable, const QString &strGroupCHNum,
                                            const QStringList &lstGroupData);
    void applyReceivingParameterSettingsChanged(const QString &strIpAddress, const QString &strCH,
                                                const QString &strFrequency, const QString &strGroup,
                                                const QString &strReceivingGroupCH);
    void applyTemperatureWarningChanged(const QString &strIpAddress, const QList<QString> &lstParam);
    void ApplyBatteryStatusChanged(const QString &strIpAddress, const QString &strCH,
                                   const QString &strBattType, const QString &strBattRemain);

    // ---- Multipoint frequency changes (datamanager_multipoint.cpp) -------------------
    // Most channels of one multipoint group.
    static constexpr int MaxChannelsPerMultiPoint = 10;
    // 0 done, 1 other model/band in the group, 2 group full, 3 AES-256 on, 9 not found.
    int changeMultiPoint(int idDevice, int idChannel, int multiPoint, const QString &category);
    int changeMultiPointOfChannelList(int idChannel, int multiPoint);
    int chkFrequenceUsedInMP(double frequence, int tab = 0) const;
    bool chkNeedApplyFreqToAllMultiPoint(int idDevice, const QString &rx, int tab) const;
    bool executeCheckResetMultipoint(int mpCode) const;
    void executeChangeFrequenceOfMp(int mpCode, double frequence, bool byCombox);
    void applyDeviceSetting(const QString &idDeviceArray, int indexTab, int indexRXReset,
                            bool isImportGroupChannel, bool isResetGroupChannel, bool isRebootDevice,
                            bool needChgFreOfMp);
    void applyFreqForMPDevicesFromDeviceSetting(const QString &idDeviceArray);
    QVariant getMpInfoOfMultiPointLstByCode(int mpCode) const;
    MultiPointData *getMultiPointDataByCode(int mpCode) const;
    QVariant getMultiPointDataLst() const;
    // Whether the multipoint preference is on.
    static bool multiPointEnabled();
    // Before the program ends: every output a multipoint group muted is
    // unmuted, and the answers are awaited for at most limitMs, so that the
    // commands leave before the connections close.
    static constexpr int MultiPointExitLimitMs = 2500;
    void releaseMultiPointBeforeExit(int limitMs = MultiPointExitLimitMs);
    // A level of a grouped receiver channel for its group; a group read from
    // a project starts deciding with the first level of its linked members.
    void feedMultiPoint(const Device *unit, const Channel *channel, int rssi);
    // The channel leaves its multipoint group (whatever the reason): its
    // record leaves the group's table, a group left without members (or, with
    // dissolvePair, with one member) is reset, and a channel the group had
    // muted, the one leaving or the one left alone, is unmuted.
    void leaveMultiPoint(Device *unit, Channel *channel, bool dissolvePair = false);
    void unmuteIfMutedByMultiPoint(const Device *unit, const Channel *channel);
    // The unit is gone for now (offline, unlinked, moved away): its grouped
    // channels leave their groups' decisions at once (they stay in their
    // groups and come back with their next levels), a group whose playing
    // channel that was chooses again among those left, and a member left
    // alone plays.
    void multiPointUnitAway(const Device *unit);
    // The program lets go of the unit, which still answers (unlinked, All
    // Sync. Off, its link refused): each of its outputs a group muted is
    // unmuted, since no group decides for it any more.
    void releaseMultiPointMutesOf(Device *unit);
    // The member left alone in a group plays, if the group had muted it.
    void unmuteLoneMultiPointMember(MultiPointData *entry);
    // The program stops deciding for every group: each output a group muted
    // on a linked unit is unmuted; the groups' decisions stop.
    void releaseMultiPointMutes();
    // Sends a group's mute decision for the channel of a linked unit; the
    // answer (or its loss) runs done when given.
    void sendMultiPointMute(Device *unit, Channel *channel, int mute, const std::function<void()> &done = {});
    // The same to a receiver channel by its address, whatever record holds it.
    void sendMultiPointMuteTo(const QString &address, const QString &rx, int mute,
                              const std::function<void()> &done = {});
    // Notes what a group's mute decision left on the unit's receiver channel.
    void noteMultiPointMute(const QString &address, const QString &rx, int mute);
    // A grouped member's unit, away from its address, shows again at another
    // (moved, not yet linked there): muted there while another member of
    // its group decides, so that never two of a group's outputs play; the
    // group decides for it again once it is linked at the new address.
    void muteMovedMultiPointMember(const Device *unit, const QString &address);
    // The found device of another address that answers with the unit's MAC
    // address, null for none.
    const Device *foundElsewhere(const Device *unit) const;
    // The unit was linked at a new address: its grouped channels' records
    // under the old one leave their groups' tables (their next levels come
    // in under the new one), a group whose playing channel that was chooses
    // again, and what the groups had muted there is known under the new one.
    void multiPointUnitReaddressed(const Device *unit, const QString &oldAddress);
    // Forwarders to the program's own frequency writes (ownfrequencywrites.h).
    void noteOwnFrequencyWrite(const QString &ipAddress, const QString &rx, double mhz);
    void forgetOwnFrequencyWrite(const QString &ipAddress, const QString &rx);
    bool isOwnFrequencyWrite(const QString &ipAddress, const QString &rx, double mhz) const;
    // A frequency written to a grouped receiver channel becomes its group's
    // frequency (when multipoint is on).
    void frequencyWrittenToMember(const Channel *channel, double mhz);
    // A group's only member that goes over to another frequency takes its
    // group along (with no other member there is nobody to stay with): the
    // group's frequency becomes the channel's. False for a channel that
    // shares its group.
    bool groupFollowsOnlyMember(const Channel *channel, double mhz);
    // The settings dialog's frequency writes: while an apply moves the
    // multipoint groups, each write to a grouped channel is the program's own
    // until it is answered, and the group follows the write that succeeds.
    void settingsFrequencyWriteSent(const QString &ipAddress, const QString &rx, double mhz);
    void settingsFrequencyWriteAnswered(const QString &ipAddress, const QString &rx, double mhz,
                                        bool written);

    // ---- Device name and identify commands (datamanager_commands.cpp) ----------------
    // How long a unit's identification LED stays on after a positive answer.
    static constexpr int IdentifyLedMs = 10000;
    // Longest channel name a receiver takes; names are sent padded to this length.
    static constexpr int ChannelNameLength = 8;
    // Whether a name may be sent to a device: no double quote, comma or control character.
    static bool isValidDeviceName(const QString &name);
    void executeChangeChannelName(int idDevice, const QString &rx, const QString &newChannelName);
    void executeChangeChannelNameUnmatched(int idDevice, const QString &rx, const QString &newChannelName);
    void executeChangeChargeName(int idDevice, const QString &newChannelName);
    void executeIdentityDeviceOfDeviceList(int id);
    void executeIdentityDeviceOfUnmatchedDevice(int id);
    void executeChangeLevelNotifyOfDeviceList(int id, int interval);
    // The sprch parameters of a channel with the given name (name quoted and padded to 8).
    static QList<QString> channelParameterList(const Channel *channel, const QString &name);

    // ---- Walk-test recording (datamanager_walktest.cpp) -------------------------------
    // Forwarders to the walk test's recorder (walktestrecorder.h says what each does).
    void addWalkTestReceiver();
    // The run flag; both clear the level dumps.
    void startBodyWalkTesk();
    void stopBodyWalkTesk();
    bool isWalkTestRunning() const;
    void addDataWalkTest();
    void noteWalkTestUnitAnswered(const QString &address);
    // One body walk-test report for the run being recorded.
    void addWalkTestData(const QString &strAddress, const QString &strModelName, const QString &strUnitNo,
                         const QString &strCH, const QString &strTime, const QString &strANTAResult,
                         const QString &strANTBResult);
    void addWalkTestReceiverToList(int totalTimeScan);
    QString getIPWalkTestReceiver() const;
    // The run's unit lost (the last run's, until the next starts): "lost",
    // "back" (bool), "lostAt", "backAt" (the run's seconds, -1 for none),
    // "model", "rx", "address" of the receiver.
    QVariantMap walkTestLoss() const;
    // At the end of a run whose unit is lost: no unlock can reach it where
    // it was; it is unlocked where it shows again (the same MAC address),
    // at once when it shows already. False (nothing done) when the unit is
    // not lost.
    bool releaseWalkTestUnitWhenBack();
    // The unit (a found device or a listed unit) shows again: a walk test
    // left its panel locked, it is unlocked now.
    void settleOwedWalkTestUnlock(const Device *device);
    bool checkDelete() const;
    void clearAllSelectedItemInList(int index);
    void clearAllSelectedRx();
    void clearAllWalkTestResult();
    void clearWalkTestResult();
    void sortWalkTestListResult(int nColumnIndex, bool sortUp);
    QVariant walkTestListResult() const;
    int coutWalkTestResult() const;
    bool isCheckToExportWalkTestList() const;
    int getCountSelectRxDevice() const;
    QVariant getDeviceSelectRxForWalkTest() const;
    QVector<int> getListAntennaAOfWalkTest(int walkTestID) const;
    QVector<int> getListAntennaBOfWalkTest(int walkTestID) const;
    QVector<int> getListDiversityOfWalkTest(int walkTestID) const;
    QVector<int> getListTimeOfWalkTest(int walkTestId) const;
    QList<WalkTestResult *> walkTestResults() const;
    int walkTestDeviceSeries() const;
    QList<Device *> selectedWalkTestDevices() const;
    void setSelectedWalkTestDevices(const QList<Device *> &devices);

    // ---- Coordination runs and results (datamanager_coordination.cpp) ----------------
    // The calculation manager takes a value snapshot of the model when the
    // request is made; the run never touches the live model.
    void executeCalcCheckFrequencies(bool isTXIM);
    void executeCalcExecCoordination(bool isTXIM);
    void executeCalcExecCoordinationHistory(bool isTxsImCalc, int indexHistory);
    void executeCalcMaximumNumberOfChannel(int idManu, int idModel, int idBand, double freqStart,
                                           double freqEnd);
    // Writes the channel list's frequencies to the linked receivers.
    void executeSendFrequencyToRealDevice();
    // Forwarders to the record of the send's writes (frequencysendrecord.h: waiting,
    // waitsOn, takeRefusalTold, outcomes).
    int pendingFrequencySends() const;
    bool frequencySendWaitsOn(const QString &address) const;
    bool takeFrequencySendRefusal();
    QVariantList lastFrequencySendOutcomes() const;
    void filterDataBaseExclusion(double beginFreq, double endFreq, bool isExclusion);
    QList<QPair<float, float>> getListFreqRangeBaseExclusion(double beginFreq, double endFreq) const;
    static bool checkFreqInListRange(const QList<QPair<float, float>> &ranges, double bandStart,
                                     double bandEnd);
    bool checkHasDeviceInDeviceList(const Channel *channel) const;

    // ---- Channel list operations (datamanager_channellist.cpp) ------------------------
    void addChannelsOfUnit(int manufactureID, int modelID, int bandID, const QString &manuName,
                           const QString &modelName, const QString &bandName, bool backup, int numberActive);
    void addTagForChannel(int idChannel, int tagID);
    // Renames and recolours the tag and every copy of it; false (nothing
    // changed) when another tag has the name.
    bool editTagOnTagList(int tagID, const QString &strTagName, const QString &strTagColor);
    void changeInclusionForSelectedItems(const QString &arrayChannelID, int newIDInclusion,
                                         const QString &newNameInclusion);
    void changePriorityForSelectedItems(const QString &arrayChannelID, int newValuePriority);
    void changeStabilityForSelectedItems(const QString &arrayChannelID, int newValueStability);
    QVariant channelListForReport() const;
    Channel *checkExistChannelInChannelList(int deviceId, const QString &rx) const;
    void deleteChannelInChannelList(int id);
    void deleteMultiChannels(const QString &channelIDArray);
    QVariant deviceListImportChannel(const QString &valueMulti, bool isMonitor) const;
    QString getListShiftChannelId(int firstIndex, int secondIndex) const;
    QString getAllIDOfChanelInChannelList() const;
    QString getAllIDOfDeviceList() const;
    int getIdFromIndexOfChannelInChannelList(int indexChannel) const;
    static QList<int> getListIdFromString(const QString &ids);

    // ---- Frequency plan histories (datamanager_history.cpp) ---------------------------
    void frequencyPlanRunningListInitial();
    QVariant getListHistory() const;
    QVariant getListHistoryName() const;
    int getNumberOfHistory() const;
    QString getHistoryName(int indexHis) const;
    QString getFirstHistoryName() const;
    QString getLastHistoryName() const;
    bool checkDuplicateHistoryName(const QString &newNameHis, int indexHis) const;
    bool deleteHistory(int indexHis);
    QVariant getlistItemOfHistory(int indexHis) const;
    QVariant getFrequencyList(int indexHis, int indexHisItem) const;
    QVariant getSpacingList(int indexHis, int indexHisItem) const;
    bool getTXIMCheck(int indexHis, int indexHisItem) const;
    int getIdOfHistoryItemSelect(int indexHis, int indexHisItem) const;
    int getIndexOfHistoryItemFromId(int indexHis, int idHisItem) const;
    QVariant frequencyListOfNewHistory() const;
    QVariant getListFreqItemChoosenOfFreqPlan() const;
    QString getChannelNameOfHistoryItem(int idFreqChannel) const;
    QVariant getListChannel() const;
    bool compareCurrentChooseHistoryItemWithFinalApply(int indexHis, int indexHisItem) const;
    int getRiskShowFromPreference() const;

    // ---- Exclusions, inclusions, TV channels, user scans (datamanager_usersettings.cpp)
    QVariant exclusionList() const;
    QVariant exclusionListRunning(bool includeTV, bool includeUS) const;
    void exclusionListRunningInitial();
    void addExclusionRunning();
    void deleteExclusionRunning(int idExclusion);
    int getIndexExclusionFromExclusionID(int exclusionID) const;
    int getIndexInclusionFromInclusionID(int inclusionID) const;
    QString getAllIDOfExclusionList() const;
    QString getAllIDOfInclusionList() const;
    QString getArrayIdExclusionHighlight(const QString &exclusionIDArray) const;
    QString getArrayIdInclusionHighlight(const QString &inclusionIDArray) const;
    int getFirstShiftExclusion(const QString &exclusionIDArray, int indexFirstShift) const;
    int getFirstShiftInclusion(const QString &inclusionIDArray, int indexFirstShift) const;
    QString getListShiftExclusionId(int firstIndex, int secondIndex) const;
    QString getListShiftInclusionId(int firstIndex, int secondIndex) const;
    QVariant getListInclusionChecked() const;
    QVariant getListFreqRangeOfTVChannel() const;
    QStringList getAreas() const;
    QStringList getCountries(const QString &strAreaName) const;
    QStringList getStates(const QString &strCountryName) const;
    QStringList getCities(const QString &strCountryName, const QString &strStateName) const;
    QVariant getTVFreqList(const QString &strArea, const QString &strCountry, const QString &strState,
                           const QString &strCity) const;
    int countNumberOfCountries() const;
    QObject *getCurrentTVChannelSetting() const;
    void addUserScanSingle(double freqStart);
    void clearListThresholdOfUserScan();
    QVector<double> getListFrequencyUserScan() const;
    QVector<int> getListANTUserScan() const;
    void getListFrequencyANTUserScan(QVector<double> &outFrequency, QVector<int> &outANT) const;
    QVariant getUserScanReceiversListObj() const;
    QList<QObject *> getUserScanReceiversListExtend() const;
    int getNumberOfReceiverScanOnUserScan() const;
    void deleteMultiExclusions(const QString &exclusionIDArray);
    void deleteMultiInclusions(const QString &inclusionIDArray);
    QVariant getPreferenceCountry() const;
    QVariant getPreferenceCountryID() const;
    QVariant getPreferenceCountryName() const;
    QVariant getCurrentCountry(int idCountry) const;
    bool addUserScanReceiver();
    void dropReceiverToUserScan(int idDevice);
    int getCountSelectRxDeviceForUserScan() const;
    QVariant getDeviceSelectRxForUserScan() const;
    void acceptUserScanRepeat();

    // ---- Device list operations (datamanager_devicelist.cpp) --------------------------
    void addUnit(int manufactureID, int modelID, int bandID, const QString &manuName,
                 const QString &modelName, const QString &bandName, int idInclusion,
                 const QString &nameInclusion, int numberActive);
    // The default group/channel table of a new unit of that model.
    void addInfoDefaultGroupChannel(const QString &modelName, Device *unit);
    void addDeviceToDeviceList(Device *device);
    // Adds found device idUDD as a new unit (placed at unit idDroppedDevice,
    // -1: at the end) and links it; a found device that is an unlinked unit
    // of the project (unitOfFoundDevice) is linked to that unit instead.
    void dragAddNewDeviceToDeviceList(int idUDD, int idDroppedDevice);
    // The unlinked unit of the project that is found device idUDD: the one
    // with its MAC address, else one unlinked by the user (no MAC address
    // left) of its model, band, IP address and device ID; null for none.
    const Device *unitOfFoundDevice(int idUDD) const;
    // Both deletes take the unit off the online page, out of its multipoint
    // groups, the found-device links and the walk-test and scan selections.
    void deleteUnit(int id);
    void deleteMultiUnit(const QString &arrayDeviceID);
    void autoMatchingOpenProject(int typeStatus);
    void autoMatchinglist();
    bool checkExistsMatchingItemInDeviceList(const QString &model, const QString &band,
                                             const QString &ipAdress, const QString &category,
                                             const QString &macAddress, int deviceID) const;
    QVariant getDeviceListMatched(const QString &modelName, const QString &bandName,
                                  const QString &category) const;
    QVariant deviceListVariant() const;
    QVariant deviceListCategorySpecial(bool haveSort);
    int countNumberOfDevices() const;
    int getIDFromIndexOfDeviceInDeviceList(int indexDevice) const;
    int getIndexDeviceFromDeviceID(int deviceID) const;
    int getIDOfNewDevice() const;
    int getIDOfLastDevice(const QString &idDeviceArray) const;
    QString getListShiftDeviceId(int firstIndex, int secondIndex) const;
    int getMaxIDOfDeviceList();
    QString getModelNameOfDevice(int idDevice) const;
    QString getBandNameOfDevice(int idDevice) const;
    QString getTypeOfDeviceFromID(int idDevice) const;
    bool getNotificationOfDevice(int idDevice) const;
    QVariant getDraggingUnit();
    // The found device picked in the found-device window becomes the preview
    // (dragged) unit: its identity is copied into getDraggingUnit().
    void selectDeviceOnUnmatchedDeviceDetected(int id);
    // Power state of the picked found device; false when none is picked or it
    // has left the found-device list.
    bool isDraggingDevicePowerON() const;
    bool getFilterTagDeviceListSpecial() const;
    int getIndexChannelFromChannelID(int idFirstShift) const;

    // ---- Tags (datamanager_tags.cpp) --------------------------------------------------
    int AddTagAndGetTagID(const QString &strTagName, const QString &strTagColor);
    bool addTagToTagList(const QString &strTagname, const QString &strTagColor);
    void addTagForDevice(int id, int tagID);
    void addTagForChannel(int idDevice, int idChannel, int tagID);
    void deleteTagOnTagList(int tagID);
    QVariant getTagList() const;
    QVariant getTagListWithoutBackup() const;
    int getMaxIDOfTagList() const;
    QString getFirstTagSelected(int tab) const;
    Tag *getTagById(int tagID) const;

    // ---- Device settings dialog (datamanager_devicesettings.cpp) ----------------------
    QStringList unappliedSettingChanges(int indexTab) const;
    QString offlineUnitsOfSettings(const QString &idDeviceArray) const;
    bool checkFreqBeforeApplyDeviceSetting(const QString &idDeviceArray, int indexTab, int indexRXReset,
                                           bool isImportGroupChannel, bool isRebootDevice);
    void applyGroupChannelFromScreen(const QVariantList &arrFreq, const QVariantList &arrGroup,
                                     const QVariantList &arrChannel);
    void addGroupChannelToDeviceSetting(const QList<bool> &enables, const QList<CellElement *> &first,
                                        const QList<CellElement *> &second);
    QVariant getEnableChannels() const;
    bool getRemoteNotification() const;
    void collectionInfoDeviceSetting(const QString &idDeviceArray);
    QVariant getDeviceSetting() const;
    void cancelDeviceSetting();
    bool checkExistsMatchingItemInDeviceSetting(const QString &idDeviceArray) const;
    bool checkInfoGroupChannelOfDevices(const QString &arrDeviceIDs);
    void collectGroupChannelTableOfDeviceSetting(const QString &arrDeviceIDs, const QString &strGroup1,
                                                 const QString &strChannel1, double dFrequency1,
                                                 const QString &strGroup2, const QString &strChannel2,
                                                 double dFrequency2, const QString &strGroupBK1,
                                                 const QString &strChannelBK1, double dFrequencyBK1,
                                                 const QString &strGroupBK2, const QString &strChannelBK2,
                                                 double dFrequencyBK2);
    bool getEnableValueChannel(int indexGroup) const;
    QVariant getListGroupOfDeviceSetting() const;
    QVariant getListGroupOfDevice(int idOfDevice) const;
    QVariant getListChannelOfGroup(int indexGroup) const;
    QVariant getListChannelOfGroupInDevice(int idDevice, int indexGroup) const;
    QString getMinChannelOfGroup(int indexGroup) const;
    QString getMinChannelOfGroupInDevice(int idDevice, int indexGroup) const;
    QString getValueGroupChannelCell(int indexGroup, int indexChannel) const;
    double getValueFrequencyOfGroupChannel(int indexGroup, int indexChannel) const;
    double getValueFrequenceFromGroupChannelIndex(int indexGroup, int indexChannel, int indexRX) const;
    double getValueFrequencyOfGroupChannelInDevice(int idDevice, int indexGroup, int indexChannel) const;
    int findIndexOfGroupAndChannelBaseOnFrequency(double freqValue, int indexRX);
    int findIndexOfGroupAndChannelBKBaseOnFrequencyBK(double freqBKValue, int indexRX);
    QString getRxChannelName(int numberRx) const;

    // ---- Model profile editing (datamanager_profiles.cpp) -----------------------------
    static const QString GenericProfileName;
    void collectionInfoOfModelProfile(int idManu, int idModel, int idBand);
    QVariant getModelProfile() const;
    void cancelModelProfile();
    void addTxPower(double value, bool intermod);
    void deleteTxPower(int idTx);
    void deleteAllTxPower();
    void addSpecificFrequency(int typeSpec, double freqStart, double freqEnd, int usage);
    void deleteSpecificFrequency(int idSpec);
    void deleteAllSpecificFrequency();
    QVariant getTXPowerList() const;
    QVariant getSpecificFrequencyModelProfiles() const;
    QVariant getInterModulationSpacingList() const;
    int getMaxIDInTXPowerList() const;
    int getMaxIDInSpecificFrequencyList() const;
    double getMinFreqOfCurrentItem() const;
    double getMaxFreqOfCurrentItem() const;
    bool checkValidSpecificFrequencyModelProfiles(int idManu, int idModel, int idBand) const;
    bool checkValidValueOfFrequency(int idSpecFreq, double freqValue, const QString &modelBandName) const;
    bool checkExistModel(const QString &nameManufacture, const QString &nameModel,
                         const QString &nameBand) const;
    // What uses the band of the library: the channel list's channels and the
    // Device List's units of its manufacturer, model and band, as texts to show.
    QStringList usersOfModelProfile(int idManu, int idModel, int idBand) const;
    // The listed channels of a band of the library (by its names) whose
    // frequency lies outside its frequency rows, as texts to show.
    QStringList channelsOutsideModelProfile(const QString &nameManu, const QString &nameModel,
                                            const QString &nameBand) const;
    // The library read again from the database: edits not saved are given up.
    void reloadModelProfilesFromDatabase();
    QVariantMap profileSavedOverByNames(const QString &nameManufacture, const QString &nameModel,
                                        const QString &nameBand) const;
    QList<QObject *> getListModelProfile() const;
    QList<QObject *> getListModelProfile(bool isNewModel);
    void addNewManufacture(Manufacture *manufacture);
    int getMaxManufactureID() const;
    void deleteModel(int idManu, int idModel);
    // 0 a manufacturer went, 1 a model, 2 a band; anything else: nothing.
    int deleteDeviceInModelProfile(int idManu, int idModel, int idBand);
    bool DeleteAllTableRelateToModelProfile();
    QVariant getManufacture() const;
    QVariant getModel(int manufactureID) const;
    QVariant getBand(int manufactureID) const;
    QVariant getBand(int manufactureID, int modelID, bool isQuickCheck) const;
    int getIDOfManufactureFromIndexInModelProfile(int indexManu) const;
    int getIndexManufactureFromIDInModelProfile(int manufactureID) const;
    QString getManuNameFromIdManuInModelProfile(int manufactureID) const;
    int getIdOfModelFromIndexInModelProfile(int manufactureID, int indexModel) const;
    int getIndexModelFromIDInModelProfile(int manufactureID, int modelID) const;
    QString getModelNameFromIdModelInModelProfile(int manufactureID, int modelID) const;
    int getIdOfBandFromIndexInModelProfile(int manufactureID, int modelID, int indexBand) const;
    int getIndexBandFromIDInModelProfile(int manufactureID, int modelID, int bandID) const;
    QString getBandNameFromIdBandInModelProfile(int manufactureID, int modelID, int bandID) const;
    QVariant getManufactureQuickcheck() const;
    QVariant getModelQuickcheck(int manufactureID) const;
    QVariant getBandQuickcheck(int manufactureID, int modelID) const;
    QVariant getDeviceMaster() const;
    QString getDeviceName(int masterID) const;
    bool getRfModeInfo(int idManu, int idModel, int idBand, Spacing *result, int rf_mode) const;

    // ---- List sorting (datamanager_sorting.cpp) ----------------------------------------
    // Sorts reorder the lists' pointers in place; records keep their identity.
    void sortChannelList(int nColumnIndex, bool sortUp);
    // Columns 0 (rx) and 1 (name) keep channels with equal keys in their
    // previous relative order; 2 (frequency) and 3 (multipoint) are full orders.
    void sortChannelOfDeviceList(int id, int nColumnIndex, bool bSortUp);
    void sortChannelOfUnmatchedDeviceDetected(int id, int nColumnIndex, bool bSortUp);
    void sortDeviceOfDeviceList(int nColumnIndex, bool sortUp);
    void sortDeviceOfUnmatchedDeviceDetected(int nColumnIndex, bool sortUp);
    // Both emit sortSuccesCategorySignal, also when no category has that name.
    void sortDeviceOfCategory(int nColumnIndex, bool sortUp, const QString &category);
    void sortDeviceOfCategoryUnmatchedDeviceDetected(int nColumnIndex, bool sortUp, const QString &category);
    void sortExclusionRunningList(int nColumnIndex, bool sortUp);
    void sortUserScanRuningList(int nColumnIndex, bool sortUp);
    void sortTVChannelSettingList(int nColumnIndex, bool sortUp, int idCountry);
    void sortFrequencyPlanRunningList(int nColumnIndex, bool sortUp, int indexHis, int indexHisItem);
    void sortMonitorChannel(int idPage, int idSort, bool ascending);
    // "Select MP" (the first entry) stays first.
    void sortMultiPointDataLst(int idSort);
    // An ascending copy.
    static QList<int> sortListInt(const QList<int> &values);

    // ---- Channel list upkeep (datamanager_channelupkeep.cpp) -------------------------
    // Takes the devices: each gets its band data and joins the device list; one
    // the full list refuses (addFailedBecauseOfMaxDeviceReached) is deleted.
    void updateDeviceInfoForChannels(const QList<Device *> &devices);
    void updateInclusionOfChannelList();
    void updateInclusionOfDeviceChannel();
    bool updateChannelListFromFrequencyPlan(int indexHis, int indexHisItem);
    // What applying result indexHisItem of history indexHis would change in
    // the channel list besides frequencies, for the question Apply asks:
    // "back", the result's channels the list no longer holds (deleted
    // since), and "out", the listed channels the result does not hold; each
    // a list of channel labels with a frequency ("KLV-Q7740 RX 1 (470.125
    // MHz)"). Both empty for a result that does not exist.
    QVariantMap channelsChangedByResult(int indexHis, int indexHisItem) const;
    bool updateFrequencyValuesForChannelList(int indexHis, int indexHisItem);
    // Restores tags and channel list, then the other conditions of history
    // indexHis; returns whether the latter were restored.
    bool updateCalculateConditions(int indexHis);
    bool updateHistoryName(int indexHis, const QString &newNameHis);
    void setIndexHistoryCalculateOfRunning(int indexHis);
    // Every copy of the tag takes its tag-list name and colour.
    void updateTagOfDevices(int tagId);

    // ---- Queries and selections (datamanager_selections.cpp) -------------------------
    bool isDevicesEnable(const QString &idDeviceArray) const;
    bool isSimilarModelBand(const QString &idDeviceArray) const;
    bool checkExistTag(const QString &name, int id) const;
    // Both limits belong to the valid range.
    bool isValidFreq(double inFreq, const QString &strModelBand) const;
    QVariant modelBandList() const;
    int numElementOfChannelList() const;
    int numHistoryItemOfHistory(int indexHis) const;
    int numberOfChannelInHistory(int indexHis) const;
    // What closes frequencies of the bands of history indexHis's channels: "tvChannels",
    // "exclusions", "scans" (those that close some), in this order.
    QStringList frequencyBlockersOfHistory(int indexHis) const;
    // The channels of running history indexHis whose band the library does not hold (a plan
    // gives them no frequency; locked ones keep theirs), as "name (model band)", a channel
    // without a name named by its model and receiver.
    QStringList channelsWithoutBandOfHistory(int indexHis) const;
    QVariant showedFrequencyListTVChannel() const;
    QVariant unmatchedDeviceCategory(bool haveSort);
    QVariant userScanList() const;
    QVariant userScanListRunningReceiver(bool isFreqBand) const;
    QVariant userScanListRunningResult() const;
    // 300 values of 200 to 899, drawn once; later calls return the same values.
    QVector<int> getFrequencyChannelValue() const;
    void selectAllChannel(bool isChecked);
    void selectAllChannelOfDevice(int idDevice, bool value);
    // Every unit but the chargers.
    void selectAllDevices(bool value);
    // The maker's units only.
    void selectAllDevicesOfMonitor(bool value);
    void selectArea(const QString &name);
    void selectCity(const QString &name);
    void selectCountry(const QString &name);
    void selectState(const QString &name);
    void setAndFilterTags(bool value);
    void setAndFilterTagsChannelList(bool value);

    // Receiver choice of the walk test and of the RF scan: matched units that
    // are not chargers. A position outside the list changes nothing and
    // returns selectedBands unchanged; the counts move only by real changes.
    QVariant selectRxDevice();
    QVariant selectRxDeviceForUserScan();
    void sortDeviceOfSelectRx(int nColumnIndex, bool sortUp);
    void sortDeviceOfSelectRxForUserScan(int nColumnIndex, bool sortUp);
    void storeTempRxDeviceForWalkTest();
    void revertTempRxDeviceForWalkTest();
    void storeTempRxDeviceForUserScan();
    void revertTempRxDeviceForUserScan();
    bool isSelectedRx() const;
    bool isSelectedRxForUserScan() const;
    // "model(band)" of the first receiver with a choice; empty for none.
    QString getSelectedBandNameForUserScan() const;
    int selectDeviceForUserScan(int nDeviceIndex, bool bIsSelected, int selectedBands);
    int selectChannelForUserScan(int nDeviceIndex, int nChannelIndex, bool bIsSelected, int selectedBands);
    // One entry per channel chosen for the RF scan on the matched receivers,
    // with the range of the receiver's model and band in Hz. An answer of the
    // same bands as the previous one gives the same entries; the entries of
    // a different earlier answer are released.
    QVariant getRxChannelsOfSelectedDevice();

    // ---- Working lists and forwarders (datamanager_workinglists.cpp) -----------------
    void saveToExclusion();
    void saveToUserScan();
    void tvChannelSettingRunningInitial();
    void userScanListRunningReceiverInitial();
    // (0, 0) only resets; one non-zero value tests that single frequency.
    void setVisibleDeviceStatus(double beginValue, double endValue, bool isExclusion);
    void resetVisibleDeviceStatus();
    void newModel();
    void setDeviceLibrary(const QList<QObject *> &manufactures);
    void resetGroupChannel();
    void resetRX(int rxNumber);
    void setEnableValueChannel(int indexGroup, bool value);
    void setFrequencyValueForGroupChannel(int indexGroup, int indexChannel, double newFreq);
    bool updateIndexGroupChannelUsing();
    void updateIpAddress(const QString &value);
    void updateSubnetmask(const QString &value);
    void summarizeDeviceByMP(const QString &category);
    void removeTagForDevice(int id, int tagID);
    // Device-list form: emits removeTagForChannelSuccess, also when nothing was found.
    void removeTagForChannel(int idDevice, int idChannel, int idTag);
    // Channel-list form: no signal.
    void removeTagForChannel(int idChannel, int idTag);
    void resetAllMultiPointOfChannels();

    // ---- Project properties, stored folder, forwarders (datamanager_project.cpp) -----
    void projectpropertiesRunningInitial();
    void saveProjectProperties();
    void setProjectProperties(const ProjectProperties *properties);
    void savePathOfFiles(const QString &path);
    QVariant inclusionList() const;
    QVariant inclusionListRunning() const;
    void inclusionListRunningInitial();
    void saveToInclusion(bool isFinal);
    void addInclusionToMap();
    void sortInclusionList(int nColumnIndex, bool sortUp);
    void addInclusion();
    void addInclusionRunning();
    void deleteInclusion(int idInclusion);
    void deleteInclusionRunning(int idInclusion);
    void insertUserScanSingle(const QString &bandName, int type, bool im, const QString &modelProfile,
                              bool checked, double freqStart, double freqEnd, bool freqBandType);
    void saveListHistory(int indexHis, int indexHisItem);
    // Always true; a history that does not exist empties the tag list.
    bool updateTagListFromHistory(int indexHis);
    void updateModelWhenListHistoryEmpty();

    // ---- Import Channel window (datamanager_importchannels.cpp) ----------------------
    void importChannelToChannelList();
    void importChannelToMonitorList(int idPage);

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
    // Around Device Settings' values taking what their units hold now
    // (DeviceList::followEditedUnits).
    void deviceSettingFollowing();
    void deviceSettingFollowed(bool changed, bool tableChanged);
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
    // A frequency check ended with every checked channel clear.
    void frequencyCheckFoundNothing();
    void autoMatchDevice(int idSrc, int idDes, QString desType);
    void autoMatchAddDevice(int idSrc, int idDes, QString desType);
    // Two devices answer with one MAC address: the unit linked at
    // unitAddress (unitName: its model and ID) and the device found at
    // otherAddress, which is left a device of its own.
    void devicesShareMacAddress(const QString &macAddress, const QString &unitAddress,
                                const QString &unitName, const QString &otherAddress);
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
    // The unit of the running walk test, without a report for a while,
    // answers again.
    void walkTestReportsStopped();
    void addTagForDeviceSuccess();
    void addTagForChannelSuccess();
    void removeTagForChannelSuccess();
    void removeTagForDeviceSuccess();
    void infoChannelOfChanged();
    void refreshDeviceListTab();
    void updateFail();
    void deviceError(int a = 0);
    void addFailedBecauseOfMaxDeviceReached();
    // A file named more units than the device list holds: count were left out.
    void devicesLeftOut(int count);
    // A project was opened without `count` of its units (more than a project
    // holds): it has no file name now, its file holds them all.
    void projectOpenedCut(int count);
    // A project was not opened: its file is too large to read and names
    // `units` units, more than a project holds.
    void projectHoldsTooManyUnits(int units);
    // A file named tags that the full tag list could not take (names joined by ", ").
    void tagsNotAdded(const QString &tagNames);
    // The end of openProjectInBackground: ok when the file replaced the project.
    // After a good open the project is taken as the unchanged one in the
    // next turn, and only then the open is over (projectOpeningChanged).
    void projectFileOpened(bool ok);
    // The end of saveProjectInBackground: ok when the whole file is on disk.
    void projectFileSaved(bool ok, const QString &fileName);
    // A Save As has written its file and the project took the file's name.
    void projectNamedBySave();
    // A save could not write fileName: failure is a FileManager::WriteFailure,
    // systemText the system's own description. The project is left as it was.
    void projectFileNotSaved(const QString &fileName, int failure, const QString &systemText);
    // A save that was not to overwrite a file changed by another program found
    // fileName so and wrote nothing (then projectFileSaved(false)).
    void projectFileChangedOnDisk(const QString &fileName);
    void userScanImportFinished(bool imported);
    void spectrumImportFinished(bool imported);
    // A user-scan file with more points than the chart and the plan can use was refused.
    void userScanFileTooLarge(int pointsInFile, int pointsUsable);
    // A scan held more ranges above its threshold (found) than its entries
    // list (listed): the first ones are listed.
    void userScanRangesLeftOut(int found, int listed);
    // Values an opened file held that could not be taken were left out, the
    // rest of the project was opened (one line per value left out).
    void projectValuesDropped(const QString &details);
    void projectFileWorkChanged();
    void projectOpeningChanged();
    // The answer to checkProjectChanged's request.
    void projectChangeKnown(quint64 request, bool changed);
    // Device traffic: a restart notification asks, once per delay, for the
    // found devices to be refreshed (the controller's requestRefreshUnmatchedDevice).
    void refreshUnmatchedDeviceRequested();
    // A found receiver is left out of the found devices: it announces more
    // channels than its band has receivers. Once per address.
    void foundDeviceLeftOut(const QString &ipAddress, const QString &modelBand, int channels, int receivers);

public slots:
    // The multipoint mute timer's decision for one receiver channel.
    void timeoutChangeMute(MultiPointData::rssiInfo_str info);
    // The 100 ms monitor refresh: every tile of the current page and of the
    // online page, of those shown, emits its change signal.
    void timeoutRefreshMonitorTabScreen();
    // Unlinks a listed unit from its found device (queued from the device list).
    void unmatchDevice(int id, bool unmatchByLib, bool isReboot = false);
    // Results of the calculation thread (datamanager_coordination.cpp).
    void applyExecCoordinationResult(std::vector<ktcalc::AllocatedFrequency> lstAllowFreq);
    void applycheckFrequencyResult(std::vector<ktcalc::AllocatedFrequency> lstAllowFreq);
    // Found devices on the "Monitor Online" page (datamanager_founddevices.cpp).
    void addNewDeviceToDevlist(Device *device);
    void delDeviceOfDevlist(Device *device);
    // The calculation manager's maximum-channel count (datamanager_selections.cpp).
    void maxChannelResult(int maxChannel);

private:
    // ---- Construction steps (datamanager.cpp) -----------------------------------------
    void initWorkerThread();
    void stopWorkerThread();
    void addFirstMonitorPage();

    // ---- Imports (datamanager_import.cpp) ---------------------------------------------
    // A user-scan file's reading made the RF scan's bands and points, or reported why not.
    bool applyUserScanFileRead(UserScanFileRead &read);
    bool applySpectrumFileRead(const QString &fileName, const SpectrumFileRead &read);

    // ---- Start-up loading (datamanager_startup.cpp) -----------------------------------
    void loadBuiltInModelProfiles();
    void loadBuiltInTvChannelSettings(StartupImports imports);
    // Reads the built-in TV channel settings on a worker thread (builtintvread.h).
    void startBuiltInTvRead(const QString &presetFile, const QString &cityTable);

    // ---- TV channel settings (datamanager_tvchannels.cpp) -----------------------------
    // Takes ownership of settings.
    bool mergeTVChannelSettings(QList<TVChannelSetting *> settings, TvMergeSource source, bool isPreset);
    // Updates the row of the setting's location, or inserts it.
    bool writeTvChannelSettingRow(const TvChannelSettingRow &row);
    // Clears the IM flags that earlier versions gave the built-in presets
    // (presetFile) and cities (cityTable) in every stored setting the user
    // left unchanged, in its row and in the list; false when that failed.
    bool clearOldBuiltInImSources(const QString &presetFile, const QString &cityTable);

    // ---- Monitor pages (datamanager_monitor.cpp) ----------------------------------------
    PageList *findPage(int idPage, bool isMonitorOnline) const;
    // Puts the monitor pages and settings read from a project in place.
    void applyMonitorWindowFromProject(ProjectContents &contents);
    void bindMonitorTilesToUnits();

    // ---- Coordination runs and results (datamanager_coordination.cpp) ----------------
    void noteCoordinationRequest(int indexHistory);
    // The lasting identity of the target history of every coordination request
    // whose result has not come back, oldest first (0: no such history).
    QList<quint64> m_pendingCoordinationTargets;
    // The writes of the send under way (or the last one) and their outcomes.
    FrequencySendRecord m_frequencySends;
    void noteFrequencySendOutcome(int index, const QString &outcome);

    // ---- Device list operations (datamanager_devicelist.cpp) --------------------------
    // The one path by which a unit leaves the project device list.
    void removeUnitAt(int index);

    // ---- Walk-test recording (walktestrecorder.cpp) ---------------------------------
    // Its receiver choice, the run being recorded and the result list.
    void createWalkTestRecorder();
    WalkTestRecorder *m_walkTest = nullptr;

    // Members in the order the constructor leaves them.
    QThread *m_workerThread = nullptr;
    DataBaseManager *m_dataBaseManager = nullptr;
    FileManager *m_fileManager = nullptr;
    DeviceLibrary *m_deviceLibrary = nullptr;
    UserSettingFrequency *m_userSettingFrequency = nullptr;
    ExclusionImport m_lastExclusionImport;
    QPair<int, int> m_lastInclusionImport;
    TagList *m_tagList = nullptr;
    DeviceList *m_deviceList = nullptr;
    DeviceList *m_detectedDeviceList = nullptr;

    // RF-scan receiver selection, with a saved copy for cancelling.
    QList<Device *> m_selectedUserScanDevices;
    QList<Device *> m_savedUserScanDevices;

    ChannelList *m_channelList = nullptr;
    QList<PageList *> m_pageList;
    int m_currentMonitorPageId = 1;
    bool m_userPageShown = true;
    bool m_onlinePageShown = true;
    // (unit id, found device) for every unit linked to a found device. The
    // found devices are children of the data manager while they are here.
    QList<QPair<int, Device *>> m_matchedDevices;
    Device *m_draggingUnit = nullptr;
    int m_draggingFoundDeviceId = -1;
    ProjectProperties *m_projectPropertiesRunning = nullptr;
    ProjectProperties *m_projectProperties = nullptr;
    QList<MasterDevice *> m_masterDevices;
    MasterRX *m_masterRX1 = nullptr;
    MasterRX *m_masterRX2 = nullptr;
    ConnectionController *m_connectionController = nullptr;
    bool m_andFilterTagsMonitor = true;
    // The first start's built-in TV channel settings: their read, and then
    // the write of their rows (finishStartupImports).
    std::future<BuiltInTvRead> m_builtInTvRead;
    std::shared_future<bool> m_builtInTvWrite;
    // While set, mergeTVChannelSettings leaves the rows it would write here
    // instead of writing them.
    bool m_deferTvRows = false;
    QVector<TvChannelSettingRow> m_deferredTvRows;
    // The project's file jobs: the file worker, the opens and saves under way and
    // the project's unchanged state (projectfilejobs.h).
    ProjectFileJobs *m_fileJobs = nullptr;
    friend class ProjectFileJobs;
    // convertProjectToJson with the units already converted (in list order).
    QJsonObject convertProjectToJson(const QJsonArray *units) const;
    // Replaces the project by the records read (the part of an opening
    // after the file was read whole); markUnchanged: also takes the result
    // as the unchanged project.
    // unitsCut: the units the read left out of the file's device list. A
    // project opened without some of its units keeps no file name: a plain
    // Save must not replace the whole file by what was opened.
    void applyProjectContents(const QString &fileName, ProjectContents &contents, const QStringList &notAdded,
                              const QStringList &dropped, bool markUnchanged, qint64 unitsCut = 0);
    bool m_andFilterTagsMonitorOnline = true;
    AlertWindowList m_alertLines{this};
    QList<PageList *> m_onlinePageList;
    QString m_bgImagePath;
    int m_bgStyle = 0;
    bool m_bgColor = false;
    bool m_orientation = true;
    MultiPointLst *m_multiPointLst = nullptr;
    // The receiver channels that a multipoint group has muted and not
    // unmuted since, by "address-rx" as the groups key them: where the
    // unmute goes (a member shown again at another address is muted there
    // before it is linked again).
    QHash<QString, MultiPointData::rssiInfo_str> m_multiPointMuted;
    // Unmutes sent by releaseMultiPointMutes whose answers have not come yet.
    int m_multiPointReleasesWaiting = 0;
    // Set once the program has stopped deciding for good (exit): levels no
    // longer start a group.
    bool m_multiPointEnded = false;
    OwnFrequencyWrites m_ownFrequencyWrites;
    bool m_settingsApplyMovesGroups = false; // inside an apply answered "all the devices in the group"
    QSet<QString> m_settingsGroupWrites;     // its writes to grouped channels still waiting
    QTimer m_refreshTimer;
    CalculationManager *m_calculationManager = nullptr;
    // The primary charger channel's name while a charger's channels are rebuilt.
    QString m_savedChargerName;
    // IP addresses of devices found since they were last handled.
    QStringList m_newlyFoundAddresses;
    QSet<QString> m_probingAddresses;
    // Found devices waiting for a probe slot, in arrival order (the finder
    // reports a device once, so none may be dropped).
    QList<DetectedDevice::DetectedDeviceDetail> m_waitingProbes;
    // Addresses of found receivers already reported as left out (lower-cased).
    QSet<QString> m_leftOutDevices;
    void probeWaitingDevices();
    // The one probe path of a found device (discovery and refresh), bounded by MaxConcurrentProbes.
    void probeFoundDevice(const DetectedDevice::DetectedDeviceDetail &detail);
    AlertRepeatLimit m_alertRepeats{MaxIdenticalAlertsPerWindow, IdenticalAlertWindowMs};

    bool m_databaseReady = false;
    bool m_multiPointFileRejected = false;
    QString m_multiPointFilePath;
    QStringList m_multiPointFileUnread;

    // ---- Device traffic ------------------------------------------------------------
    // The controller's reply router (an idle one of our own while there is no
    // controller).
    DeviceReplyRouter *replyRouter();
    // Registers the reply of a monitor tile's command (datamanager_monitor.cpp);
    // the handler goes with the tile.
    void expectTileReply(const QString &address, const QString &word, MonitorChannel *tile,
                         std::function<void(bool success, const QString &errorCode)> handler);
    // Sends one query or command through the connection controller with its reply
    // handler (datamanager_receiverreplies.cpp).
    void handleReceiverStatusReply(Device *device, const QList<QString> &values, bool addToDetectedList,
                                   bool autoMatch);
    // The first step of a found unit's query chain, its network settings
    // (gnetw). readNetwork writes a reply's values into the unit and says
    // whether they could be read; a read reply raises the unit's detection
    // alert and moves its notification listener to the multicast group now
    // written into the unit. Either way the chain goes on: nextWord is
    // expected from the address the unit holds then and asked with askNext,
    // and its values go to onNext. A unit nobody owns is let go when a reply
    // does not come.
    using NetworkReader =
        std::function<bool(Device *unit, const QList<QString> &values, const QString &address)>;
    void requestNetworkThen(Device *device, const NetworkReader &readNetwork, const QString &nextWord,
                            void (ConnectionController::*askNext)(const QString &ip),
                            const std::function<void(const QList<QString> &values)> &onNext);
    void sendReceiverDetailQueries(Device *device, int channelCount, bool addToDetectedList, bool autoMatch);
    void finishDeviceChain(Device *device, bool addToDetectedList, bool autoMatch);
    // A found device with the MAC address of a unit linked at another
    // address: linking the unit there is offered once the unit is known not
    // to answer at its own address; otherwise the two devices are told.
    void offerMovedUnit(Device *unit, Device *found);
    QSet<QString> m_toldSharedMacs; // MAC address and second address, told once
    // Puts a found device into the found devices in place of the entry of its
    // address or MAC address; the entry it replaces is freed.
    void listFoundDevice(Device *device);
    // Frees (later, from the event loop) a found device whose link is gone,
    // unless another owner took it meanwhile.
    void releaseLinkedFoundDevice(Device *found);
    void raiseDeviceDetectionAlert(Device *device);
    // The profile library's band of those names (trimmed, any case), or null.
    Band *libraryBand(const QString &manufactureName, const QString &modelName,
                      const QString &bandName) const;
    DeviceReplyRouter *m_replyRouter = nullptr; // only without a controller
    // ---- Presence of linked units (datamanager_presence.cpp) ---------------------------
    // What is known of each linked unit's presence (unitpresence.h).
    UnitPresence &presenceOf(const QString &address);
    qint64 presenceNow() const;
    void noteUnitAnswered(const QString &address);
    void noteUnitNotification(const QString &address);
    void sendPresenceQuery(Device *unit);
    void setUnitOffline(Device *unit);
    // Back from offline, whichever way its return is heard: its tiles, its
    // notification state and a charger's bays are read again (askAgain:
    // its notification state with a presence query of its own). The alert
    // is left to a caller that raises its own.
    void setUnitOnline(Device *unit, bool powerOnAlert = true, bool askAgain = true);
    // A linked unit's own restart: told in the alert log, online again, the
    // found devices read again.
    void unitRestarted(Device *unit);
    // Another device answered at the unit's address (its MAC address is
    // another's) the last time the address was asked: the unit is not there.
    bool anotherDeviceAtAddressOf(const Device *unit);
    // The linked unit whose notifications come from the address: none while
    // another device answers there (what it tells is not the unit's).
    // returnsToo: the notification tells the unit's return (its power on, a
    // restart), which an offline unit takes before the device there answered.
    Device *unitNotifyingFrom(const QString &address, AddressMatch match, bool returnsToo = false);
    // A return the address tells (a power on, a restart) of a unit gone
    // offline by silence, whose MAC address tells it from another device:
    // the device there is asked first, and its own answer brings the unit
    // back. True when it was asked (the notification is then left).
    bool askBeforeReturn(Device *unit);
    // Unlinks, keeping their MAC address, the units linked at the address of
    // `unit` to another device than its own.
    void letGoOfUnitsReplacedBy(Device *unit);
    // Watches the unit's connection for one socket error, which turns its
    // notifications off until it answers again.
    void armConnectionErrorWatch(Device *unit);
    void onUnitConnectionError(QAbstractSocket::SocketError error, const QString &address);
    QMetaObject::Connection m_connectionErrorLink;
    QMetaObject::Connection m_shutDownLink;
    // MAC addresses (lower case) of units a walk test left locked, lost when
    // it ended: unlocked when they show again.
    QSet<QString> m_owedWalkTestUnlocks;
    QHash<QString, UnitPresence> m_presence; // by trimmed, lower-cased address
    QTimer *m_presenceTimer = nullptr;
    QElapsedTimer m_presenceClock;

    // Pending refresh after a restart notification (at most one).
    QTimer *m_restartRefreshTimer = nullptr;
    // Units whose identification LED is on, with their switch-off timers.
    QList<QPair<Device *, QTimer *>> m_identifyTimers;

    // ---- Receiver choice, new project ----------------------------------------------
    // Receiver choices kept while the Select Rx window is open (savedrxchoice.h).
    // Empties the device list and the channel list and deletes their records
    // (later), after every list of the data manager has let go of them.
    void releaseProjectUnits();
    QList<SavedRxChoice> m_savedWalkTestChoice;
    QList<SavedRxChoice> m_savedUserScanChoice;
    QList<ReceiverScan *> m_receiverBandEntries;
    // The receivers whose panel the running RF scan locked, for its stop.
    QList<QPointer<ReceiverScan>> m_lockedScanReceivers;
    mutable QVector<int> m_frequencyChannelValues;
};
