#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class CellElement;
class Channel;
class Device;
class PageList;
class TagList;
class DeviceLibrary;
class Exclusion;
class FrequencyPlan;
class HistoryItem;
class Inclusion;
class Manufacture;
class ScanData;
class TVChannelSetting;
class UserScan;
class WalkTestResult;
class PreferenceInfor;
class ProjectProperties;
class QFile;
class ProjectUnitTexts;
class GroupTableRows;
struct ProjectContents;

// The one object through which the application reads and writes its data
// files: the project file, the partial import and export files and the alert
// log. Everything runs synchronously on the main thread.
//
// Results reach the user interface as errorFromFileManager / processSuccess,
// each carrying the file id of the screen that started the operation and one
// of the result codes below. Imports report only failures; exports report
// success and failure, except the project save, which reports only failure.
//
// Reads are bounded: a project file larger than MaxProjectFileSize and any
// other file larger than MaxOtherFileSize is refused with fileErrorData before
// it is read. Writes go through QSaveFile, so a failed write leaves the
// previous file as it was.
class FileManager : public QObject
{
    Q_OBJECT

public:
    // The record limits the size caps below are derived from
    // (DeviceList::MaxDevices, ChannelList::MaxChannels; checked in filemanager.cpp).
    static constexpr qint64 MaxProjectDevices = 1000;
    static constexpr qint64 MaxProjectChannels = 1000;

    // The screen an operation belongs to.
    enum FileId
    {
        idModelProfiles = 0,     // model profile file, Device Profiles window ("json")
        idModelProfilesMenu = 1, // model profile file, menu bar ("json")
        idDeviceListmenu = 2,    // device list file ("json")
        idTVChannelSetting = 3,  // TV channel settings file ("json")
        idExclusions = 4,        // exclusions file ("json")
        idInclusions = 5,        // inclusions file ("json")
        idUserScan = 6,          // user-scan file ("json"); also spectrum text imports
        idWalkTest = 7,          // walk-test result file ("json")
        idGroupChannel = 8,      // group/channel CSV file ("csv")
        idChannelList = 9,       // channel-list report, written only
        idProject = 10,          // project file ("splproj")
    };
    Q_ENUM(FileId)

    // Outcome of an operation.
    enum ResultCode
    {
        fileErrorOpen = 1,      // cannot open for reading; any export failure
        fileErrorEmpty = 2,     // no text
        fileWrongCase = 3,      // the file id has no reader
        fileWrongExtension = 4, // extension differs from the one the id demands
        fileErrorData = 5,      // not the expected JSON, a section rejected, or too large
        fileReadSuccess = 6,    // internal: the file was read
        fileExportSuccess = 7,  // the only code carried by processSuccess
        fileTooManyUnits =
            8, // a project too large to read, of more units than a project holds, unreadable cut
    };
    Q_ENUM(ResultCode)

    // The caps admit every file this program writes within its record
    // limits: a project holds at most DeviceList::MaxDevices units of at most
    // MaxProjectBytesPerDevice each (a unit with its settings and full
    // group/channel table writes about 70 KB; bench/project_files checks the
    // unit limit against the cap) and ChannelList::MaxChannels channels, plus
    // the coordination lists and monitor pages, which have no count limit and
    // share MaxProjectOtherBytes with the partial files (50,000 inclusions
    // write about 17 MB).
    static constexpr qint64 MaxProjectBytesPerDevice = 160LL * 1024;
    static constexpr qint64 MaxProjectBytesPerChannel = 8LL * 1024;
    static constexpr qint64 MaxProjectOtherBytes = 64LL * 1024 * 1024;
    static constexpr qint64 MaxProjectFileSize = MaxProjectDevices * MaxProjectBytesPerDevice +
                                                 MaxProjectChannels * MaxProjectBytesPerChannel +
                                                 MaxProjectOtherBytes;
    static constexpr qint64 MaxOtherFileSize = MaxProjectOtherBytes;
    // A project file larger than MaxProjectFileSize is still read for its
    // first MaxProjectDevices units when it names more; past this size (four
    // times the largest project, enough for a file of 4,000 units at their
    // largest) it is refused by its size before any of it is read.
    static constexpr qint64 MaxProjectReadSize = 4 * MaxProjectFileSize;
    // The most objects and arrays a file may hold: one per 64 bytes of its
    // cap (a unit with its full group/channel table writes about 520 in
    // 70 KB). Parsed, that many take about 1 GB for a project.
    static constexpr qint64 MaxProjectContainers = MaxProjectFileSize / 64;
    static constexpr qint64 MaxOtherContainers = MaxOtherFileSize / 64;
    // The key of the unit count in the root of a fileTooManyUnits result.
    static constexpr const char *UnitCountKey = "unit_count";

    // Alert-log defaults.
    static constexpr int DefaultLogMaxDays = 30;
    static constexpr int DefaultLogMaxHours = 22;
    static constexpr int DefaultLogMaxSizeMB = 10;

    // Sets the alert-log limits, chooses the current log file and opens it.
    explicit FileManager(QObject *parent = nullptr);
    ~FileManager() override;

    // ---- Reading and checking (filemanager.cpp) -------------------------------------
    // Text after the last "." of fileName; the whole name when there is none.
    static QString extensionOf(const QString &fileName);
    // Whether the file name ends with that extension, in any case.
    static bool hasExtension(const QString &fileName, const QString &extension);
    // Opens fileName for reading when it is a plain file, without waiting
    // (a FIFO, a device or a socket is refused at once); false otherwise.
    static bool openRegularFile(QFile &file, const QString &fileName);
    // Whether a JSON text holds few enough objects and arrays that parsing it
    // keeps the memory bounded: at most one per MinBytesPerContainer bytes on
    // average (a few thousand in any file) and at most maxContainers. Strings
    // are skipped. When it does, the text loses the whitespace between its
    // tokens, which the parse would only skip (an indented project is mostly
    // indentation): it parses to the same document, or fails as before.
    static constexpr int MinBytesPerContainer = 8;
    // Nor may the parsed document take more than MaxParsedBytesPerFileByte
    // times the file's size, or minParsedBytes for a smaller file, as
    // estimated from what a parse takes per filled object or array, per value
    // and per byte of text. The program's own files take about one and a half
    // times their size; written compact, about twelve times (the readers pass
    // the size cap of the file's kind as minParsedBytes, so that those open).
    static constexpr qint64 MaxParsedBytesPerFileByte = 4;
    static constexpr qint64 MinParsedBytesBudget = 32LL * 1024 * 1024;
    static constexpr qint64 ParsedBytesPerContainer = 128;
    static constexpr qint64 ParsedBytesPerValue = 24;
    // A user-scan file's parse may take this much: its data set is bounded by
    // the RF scan's point limit instead (UserSettingFrequency::
    // MaxUserScanPoints, 1,850,001 points, which written compact parse to
    // about 125 MB by the estimate above).
    static constexpr qint64 MaxUserScanParsedBytes = 136LL * 1024 * 1024;
    // The values of the first "freq_list" array of a JSON text, counted
    // without parsing it; -1 when the text has no such array of plain values.
    static qint64 countFreqListValues(const QByteArray &text);
    static bool stripJsonLayout(QByteArray &text, qint64 maxContainers,
                                qint64 minParsedBytes = MinParsedBytesBudget);
    // Reads a JSON file whole (extension "json"). Returns fileWrongExtension,
    // fileErrorOpen, fileErrorEmpty, fileErrorData (too large) or
    // fileReadSuccess; on success text holds the content.
    int readFileJson(const QString &fileName, QString &text);
    // The same for a project file (extension "splproj").
    int readFileSplp(const QString &fileName, QString &text);
    // Checks that a CSV file opens and is not empty; reads nothing out.
    int checkReadFileCsv(const QString &fileName);
    // Reads the file as fileId demands and checks its required top-level keys.
    // On failure errorFromFileManager(fileId, code) has been emitted.
    bool checkCorrectImportFile(const QString &fileName, int fileId);
    // The top-level keys fileId demands, in the order they are tested.
    static QStringList requiredKeys(int fileId);
    // Whether a single file holds the list it is made for as an array
    // (exclusions, inclusions, walk-test results, devices, TV settings,
    // model profiles); true for the other ids.
    // A refusal is traced with fileName.
    static bool hasListOfFile(const QJsonObject &root, int fileId, const QString &fileName);

    // Whether freqValue (MHz) lies in a valid range of the model-band key
    // (model name + "_" + band name, compared exactly).
    static bool isValidFreq(double freqValue, const QString &strModelBand);
    // Whether inputStep is 0 or one of k * 0.025 for k = 0..39 (six significant digits).
    static bool isValidStep(double inputStep);
    // Whether text has at most maxLength UTF-16 code units.
    static bool checkLengthOfString(const QString &text, int maxLength);

    // At most maxSize + 1 bytes of an open file, read in pieces (never a
    // buffer of the cap's size for a small file).
    static QByteArray readBounded(QFile &file, qint64 maxSize);

    // ---- Writing (filemanager.cpp) ----------------------------------------------------
    // Writes a partial export file; false when it could not be written completely.
    bool writeFileJson(const QString &fileName, const QByteArray &content);
    // Writes a project file; false when it could not be written completely.
    bool writeFileFromQObject(const QString &fileName, const QByteArray &content);

    // ---- Project file (filemanager_project.cpp) ---------------------------------------
    // Kept for the readers that need the profile library (channel list).
    void setDeviceLibrary(DeviceLibrary *library) { m_deviceLibrary = library; }
    DeviceLibrary *deviceLibrary() const { return m_deviceLibrary; }

    // Reads every section of the project file into contents (staging records
    // that the caller applies only on success). Sections are read in the order
    // system_info, device_list_info, channel_list_info, exclusions,
    // inclusions, user_scan, tv_channel_setting, frequency_plan,
    // monitor_window, app_setting, project_properties; the first one that
    // fails ends the reading with false. Emits nothing: the caller has
    // checked the file with checkCorrectImportFile(fileName, idProject) and
    // reports a false result as (idProject, fileErrorData).
    bool importProject(const QString &fileName, ProjectContents &contents);
    // The same on an already parsed project object (ProjectObjectReading in one go);
    // with units holding the text of its units, they are read from there.
    bool importProjectObject(const QJsonObject &project, ProjectContents &contents,
                             ProjectUnitTexts *units = nullptr);
    // "system_info": three flags, each the number 0 or 1.
    bool importSystemInfoProject(const QJsonObject &project, bool &tagSearchDeviceList,
                                 bool &tagSearchFrequencyCoordination, bool &tagSearchMonitor);

    // ---- Application settings (filemanager_settings.cpp) ------------------------------
    // "app_setting": creates a new PreferenceInfor (no parent, owned by the
    // caller) as soon as the required objects of "app_setting" and "general"
    // are present, and hands it out at once, also when the read fails later.
    bool importAppSetting(const QJsonObject &project, PreferenceInfor *&preferences);
    // "project_properties": creates a new ProjectProperties (no parent, owned
    // by the caller) when the key is present, before anything else is tested.
    // Its one-line fields are read with JsonReader::readLineText (made one
    // line and cut while a project is opened); the notes and the two street
    // addresses keep their line breaks.
    bool importProjectProperties(const QJsonObject &project, ProjectProperties *&properties);

    // ---- Coordination sections (filemanager_channellist.cpp, filemanager_coordination.cpp)
    // Most channels a channel list section may hold.
    static constexpr int MaxSectionChannels = 1000;
    // A frequency key: integer-valued kHz number, -1 ("not set") or a value
    // within 150 to 2000 MHz; mhz receives the value in MHz (-1.0 for -1).
    static bool readFrequencyKhz(const QJsonObject &object, const QString &key, double &mhz);
    // "channel_list_info": appends one new Channel per element. Duplicate
    // "ch_id"s within the section are rejected.
    bool importChannelList(const QJsonObject &source, QList<Channel *> &channels);
    // "exclusions" / "inclusions": appends one new record per element.
    bool importExclusionInfo(const QJsonObject &source, QList<Exclusion *> &exclusions);
    bool importInclusionInfo(const QJsonObject &source, QList<Inclusion *> &inclusions);
    // "tv_channel_setting": appends one new setting per element; an empty
    // object element ("no current setting") is skipped.
    static bool importTVchannelSettingInfo(const QJsonObject &source, QList<TVChannelSetting *> &settings);
    // The same without a trace, on any thread: what made the reading fail
    // goes to failure instead.
    static bool readTVchannelSettingInfo(const QJsonObject &source, QList<TVChannelSetting *> &settings,
                                         QString &failure);
    // "user_scan": bands, points, the data set's range (Hz) and time. The
    // section's threshold is handed back through threshold, and the step the
    // points were taken with (kHz) through stepKhz when the section holds a
    // data set (left alone otherwise); nothing global changes here, the
    // caller applies them after a successful read.
    bool importUserScanInfoExtend(const QJsonObject &source, QList<UserScan *> &scans,
                                  QList<ScanData *> &points, int &scanStart, int &scanEnd, QString &scanTime,
                                  int &threshold, int *stepKhz = nullptr);
    // The same reading with the points as plain values, appended to
    // frequencies (Hz) and levels (dBm), one level per frequency. Touches
    // nothing of a manager: safe on any thread (the bands are new objects
    // of the calling thread).
    static bool readUserScanInfo(const QJsonObject &source, QList<UserScan *> &scans,
                                 QVector<double> &frequencies, QVector<int> &levels, int &scanStart,
                                 int &scanEnd, QString &scanTime, int &threshold, int *stepKhz = nullptr);
    // "frequency_plan": a new plan (owned by the caller, also on failure).
    bool importFrequencyPlanInfo(const QJsonObject &source, FrequencyPlan **plan);
    // One result's "frequency_list" into *item.
    bool importHistoryItemInfo(const QJsonObject &result, HistoryItem **item);

    // ---- Single files (filemanager_singlefiles.cpp) ----------------------------------
    // checkCorrectImportFile that also hands out the parsed root object, so
    // that a reader works on exactly the text that was checked.
    // Also takes idProject; the file is read and parsed once.
    bool readCheckedImportFile(const QString &fileName, int fileId, QJsonObject &root);
    // What readCheckedImportFile checks, as a result code (fileReadSuccess
    // when root may be read) and without a signal: safe on any thread.
    // For a project, *unitsLeftOut (when given) is the number of units past
    // MaxProjectDevices that the read left out of root's device list, and
    // units (when given) may take the units out of root's device list as
    // text, each parsed only when it is read (ProjectUnitTexts).
    static int readCheckedRoot(const QString &fileName, int fileId, QJsonObject &root,
                               qint64 *unitsLeftOut = nullptr, ProjectUnitTexts *units = nullptr);
    // Reports a failure that readCheckedRoot found (errorFromFileManager;
    // projectHoldsTooManyUnits for fileTooManyUnits, with the root it gave).
    void reportReadFailure(int fileId, int result, const QJsonObject &root = QJsonObject());
    // Reads and parses a JSON file of fileId (a project for idProject, else
    // a "json" file) without checking its keys; a result code. Safe on any thread.
    // A project's device list is cut to its first MaxProjectDevices units,
    // whatever the size of the file (*unitsLeftOut: how many were left out);
    // a project file too large to read whose cut text is no project either
    // gives fileTooManyUnits, and a root that holds only the number of units
    // it names (UnitCountKey).
    // With units given, a project's units may be kept there as text instead
    // (a unit whose text is no JSON object is then refused when it is read).
    static int readJsonRoot(const QString &fileName, int fileId, QJsonObject &root,
                            qint64 *unitsLeftOut = nullptr, ProjectUnitTexts *units = nullptr);
    // Replaces fileName with content once the whole text is on disk (a
    // temporary file in the same folder, then renamed). A name that is a
    // symbolic link to a plain file writes that file (the link stays); a name
    // that is, or leads to, anything else (a device, a pipe, a socket, a
    // folder) is refused and left as it is. Safe on any thread.
    static bool writeWholeFile(const QString &fileName, const QByteArray &content);
    // Why a file could not be written.
    enum WriteFailure
    {
        writeFailedOther = 0,        // the system's own text says why
        writeFailedDiskFull = 1,     // no space left (or the quota is used up)
        writeFailedNoPermission = 2, // the folder or file may not be written (or is read-only)
        writeFailedNotAFile =
            3, // the name is, or its links lead to, no plain file (a device, a pipe, a folder)
    };
    Q_ENUM(WriteFailure)
    // The same; on failure *failure is a WriteFailure and *systemText the
    // system's own description (either may be null).
    static bool writeWholeFile(const QString &fileName, const QByteArray &content, int *failure,
                               QString *systemText);
    // Writes one piece of a text; false when it was not written whole.
    using PieceWriter = std::function<bool(const QByteArray &piece)>;
    // The same for a text made a piece at a time (a large project is never
    // held whole): text writes its pieces in order through the writer it is
    // given and returns false when one was not written.
    static bool writeWholeFile(const QString &fileName, const std::function<bool(const PieceWriter &)> &text,
                               int *failure, QString *systemText);
    // The WriteFailure that a system error number stands for.
    static int writeFailureOf(int systemError);
    // Tests only, a slow disk: while held, the background writes of projects
    // (waitWhileProjectWritesHeld) wait, at most timeoutMs after the hold.
    static void holdProjectWrites(int timeoutMs);
    static void releaseProjectWrites();
    static void waitWhileProjectWritesHeld();
    // Tests only, a full disk: while on, the temporary file of each
    // writeWholeFile is swapped for the system's always-full device, whose
    // writes fail with "no space left" as those of a full disk do; false
    // when that device cannot be opened (nothing is switched on then).
    static bool setWritesOnFullDisk(bool on);
    bool importExclusion(const QString &fileName, QList<Exclusion *> &exclusions);
    bool importInclusion(const QString &fileName, QList<Inclusion *> &inclusions);
    bool importTVChannelSetting(const QString &fileName, QList<TVChannelSetting *> &settings);
    bool importUserScan(const QString &fileName, QList<UserScan *> &scans, QList<ScanData *> &points,
                        int &scanStart, int &scanEnd, QString &scanTime, int &threshold);

    // ---- Model profiles (filemanager_modelprofile.cpp) -------------------------------
    // Writes the manufacturers (Manufacture objects) to fileName; reports
    // processSuccess / errorFromFileManager under id 1 (isFromMenu) or 0.
    void exportModelProfile(const QString &fileName, const QList<QObject *> &manufactures, bool isFromMenu);
    // The "model_profile" file text of the manufacturers; empty when a band's
    // receiver count is no integer.
    static QByteArray modelProfileText(const QList<QObject *> &manufactures);
    // Reads the file (once) and appends new Manufacture records; false when
    // the file cannot be read or an element is rejected.
    bool importModelProfile(const QString &fileName, QList<Manufacture *> &manufactures, int preset);
    bool importModelProfileObject(const QJsonObject &root, QList<Manufacture *> &manufactures, int preset);

    // ---- Walk test (filemanager_walktest.cpp) -----------------------------------------
    // Writes the selected recordings; an empty selection is refused with
    // errorFromFileManager(idWalkTest, fileErrorEmpty) and writes nothing.
    void exportWalkTest(const QString &fileName, const QList<WalkTestResult *> &results);
    bool importWalkTest(const QString &fileName, QList<WalkTestResult *> &results);
    bool importWalkTestObject(const QJsonObject &root, QList<WalkTestResult *> &results);

    // ---- Channel-list report and spectrum text (channellistreport.cpp, spectrumtextreader.cpp)
    bool exportChannelListReport(const QString &fileName, const QList<Channel *> &channels);
    // Points of a spectrum analyser's text file: Hz and dBm; false when the
    // file cannot be read, is larger than MaxOtherFileSize, holds a NUL byte
    // or gives no point. skippedLines, when given, receives the number of
    // non-blank lines that were no point.
    bool importGraphOnUserScan(const QString &fileName, QList<int> &frequencies, QList<int> &levels,
                               int *skippedLines = nullptr);

    // ---- Device list (filemanager_devices.cpp, filemanager_devicesettings.cpp) -------
    // "device_list_info" of root: appends one new Device (no parent, owned by
    // the caller) per element, with its channels and tags. All or nothing: on
    // false neither devices nor tags and neither list is changed. Tags named
    // by devices and channels are found in or added to tagList (the project
    // reader hands in its staging list). Duplicate "device_id"s are refused.
    // readDeviceSettings: also read each device's "device_settings".
    bool importDeviceList(const QJsonObject &root, QList<Device *> &devices, TagList *tagList,
                          bool readDeviceSettings);
    // Names of the tags that the last importDeviceList could not add because
    // the tag list was full (the holders were read without them).
    QStringList tagsNotAdded() const { return m_tagsNotAdded; }
    // Values the last device-list read could not take and left out, one line
    // each ("unit: what"); the rest of each unit was read.
    QStringList valuesDropped() const { return m_valuesDropped; }
    // The device-list file (id idDeviceListmenu), read without device settings.
    bool importDeviceListFile(const QString &fileName, QList<Device *> &devices, TagList *tagList);
    // "device_settings"."system" of one device; modelName chooses the series limits.
    bool importSystemInfoDevice(const QJsonObject &system, Device *device, const QList<Channel *> &channels,
                                const QString &modelName, const QString &bandName);
    // "device_settings"."network" of one device.
    bool importNetworkInfoDevice(const QJsonObject &network, Device *device);
    // "device_settings"."group_channel": 17 x 40 (Lark) or 10 x 60 (other
    // models). New cells are appended to first; second is left as given. On
    // false the caller deletes what was appended.
    // With dropped, a slot frequency the unit cannot take (Device::isGroupTableFrequency)
    // is left out and noted there instead of failing the table.
    // With rows read (GroupTableRows::isRead()), the table is read from them
    // instead of groupChannel's "group_list", with the same checks and notes.
    bool importGroupChannelLarkFromJson(const QJsonObject &groupChannel, QList<bool> &enables,
                                        QList<CellElement *> &first, QList<CellElement *> &second,
                                        QStringList *dropped = nullptr, const GroupTableRows *rows = nullptr);
    bool importGroupChannelFromJson(const QJsonObject &groupChannel, QList<bool> &enables,
                                    QList<CellElement *> &first, QList<CellElement *> &second,
                                    const QString &modelBand, QStringList *dropped = nullptr,
                                    const GroupTableRows *rows = nullptr);
    // "device_settings"."tx": one new Channel (owned by the caller) per
    // receiver channel, carrying the transmitter codes.
    bool importTXInfoDevice(const QJsonObject &tx, QList<Channel *> &channels, int channelCount,
                            const QString &modelName, const QString &bandName);
    // A unit's frequency key in "device_list_info" and "device_settings":
    // -1 ("not set") or kHz within 150 to 2000 MHz, rounded to whole kHz;
    // mhz receives FrequencyUnits::NotSet for -1.
    static constexpr double MinUnitFrequencyMHz = 150.0;
    static constexpr double MaxUnitFrequencyMHz = 2000.0;
    static bool readUnitFrequencyKhz(const QJsonObject &object, const QString &key, double &mhz);
    // Space, digits and ASCII letters.
    static bool isBandText(const QString &text);
    // isBandText plus "#", "&", "+", "-", ".", "_".
    static bool isNameText(const QString &text);
    // Empty, or four decimal parts 0..255 that are not all the single digit "0".
    static bool isValidIpAddress(const QString &text);

    // ---- Group/channel CSV (filemanager_groupchannelcsv.cpp) -------------------------
    // Writes a Wren table (10 groups x 60 channels); false when the file
    // cannot be written.
    bool exportGroupChannelToCSV(const QString &path, const QList<bool> &enables,
                                 const QList<CellElement *> &cells);
    // Reads a Wren table; frequencies must lie on the model-band's ranges and
    // grid. New cells are appended; on false the caller deletes them.
    bool importGroupChannelFromCSV(const QString &path, QList<bool> &enables, QList<CellElement *> &cells,
                                   const QString &modelBand);
    // Reads a Lark table (17 groups x 40 channels, 150..2000 MHz); second is
    // left as given.
    bool importGroupChannelLarkFromCSV(const QString &path, QList<bool> &enables, QList<CellElement *> &cells,
                                       QList<CellElement *> &second);

    // ---- Monitor window (filemanager_monitor.cpp) --------------------------------------
    // "monitor_window": the settings and new pages (no parent, owned by the
    // caller; groups are children of their page). pages is emptied first; on
    // false the caller deletes what was appended.
    bool importMonitorWindowInfo(const QJsonObject &project, int &currentPage, QString &bgImagePath,
                                 int &bgStyle, bool &bgColor, bool &orientation, QList<PageList *> &pages);
    // Whether a background image path from a file may be kept: an existing
    // local absolute image file (a "file:" URL is turned into its path) whose
    // suffix names an image format and whose content reads as an image;
    // never a network path or another URL scheme. Returns the local path,
    // else empty.
    static QString acceptedBackgroundImage(const QString &path);

    // ---- Alert log (filemanager_log.cpp) ----------------------------------------------
    // Appends one line to the current log file, rotating it first when its
    // duration or size limit is reached. Control characters in the line are
    // replaced by blanks. False when the line could not be written.
    bool writeToLogFile(const QString &line);
    // Sets the limits: days to keep files, file duration in hours, size in MB.
    void changeConfigLogfileMaxday(int days, int hours, int sizeMB);
    int logMaxDays() const { return m_logMaxDays; }
    int logMaxHours() const { return m_logMaxHours; }
    int logMaxSizeMB() const { return m_logMaxSizeMB; }
    // The log folder holds at most this many times the file size limit; the
    // oldest log files go first when a new file is started.
    static constexpr int LogFolderFilesOfMaxSize = 5;
    // The folder itself is looked at no more often than this while a file is open.
    static constexpr int LogFolderCheckIntervalMs = 60000;

    // Home folder + "/Documents/Brennick/Logs".
    static QString logFolderPath();
    // "Spectrall-Monitor-Log-" + yyyyMMddhhmmss + ".txt".
    static QString createLogFileName(const QDateTime &time);
    // The time stamp of a log file name; invalid for any other name.
    static QDateTime dateTimeFromLogFileName(const QString &fileName);
    // Path of the current log file; empty when none.
    QString currentLogFilePath() const;

signals:
    void errorFromFileManager(int idScreenCapt, int codeError);
    // A project was not opened: its file names `units` units, more than a
    // project holds (MaxProjectDevices).
    void projectHoldsTooManyUnits(int units);
    void processSuccess(int idScreenCapt, int codeSuccess);

private:
    friend class ProjectObjectReading; // sets the two lists above as importDeviceList does

    int readWholeFile(const QString &fileName, const QString &extension, qint64 maxSize, QString &text);
    // The bytes of a file; refuses a name or content holding a NUL.
    static int readWholeBytes(const QString &fileName, const QString &extension, qint64 maxSize,
                              QByteArray &bytes);
    // The text of a JSON file stripped of its layout as it is read, a piece
    // at a time (stripJsonLayout): the file's bytes are never held whole.
    // True only when the file was read whole and every check passed: a file
    // too large, empty, holding a NUL, over its budgets or changing while it
    // is read gives false, without a word, and readWholeBytes is then asked
    // for the reason.
    static bool readStrippedText(const QString &fileName, const QString &extension, qint64 maxSize,
                                 qint64 maxContainers, qint64 minParsedBytes, QByteArray &text);

    // Alert log internals.
    QString getLogFilePath();
    bool findLogFiles(const QString &folder, QDateTime &newest, qint64 &newestSize, bool &found,
                      QStringList &toDelete, bool &folderCreated);
    void deleteFiles(const QStringList &paths);
    bool checkLogFolder();
    bool logFileExpired() const;
    void capLogFolder(const QString &folder, const QString &keepPath);
    bool startLog(const QString &path);
    void closeLog();

    DeviceLibrary *m_deviceLibrary = nullptr;
    QStringList m_tagsNotAdded;
    QStringList m_valuesDropped;
    QFile *m_logFile = nullptr;
    QString m_logFilePath;
    int m_logMaxDays = DefaultLogMaxDays;
    int m_logMaxHours = DefaultLogMaxHours;
    int m_logMaxSizeMB = DefaultLogMaxSizeMB;
    bool m_logOpenWarned = false;
    QElapsedTimer m_logFolderClock; // since the folder was last looked at
};
