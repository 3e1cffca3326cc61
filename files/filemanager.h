#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

class DeviceLibrary;
class PreferenceInfor;
class ProjectProperties;
class QFile;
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
    };
    Q_ENUM(ResultCode)

    static constexpr qint64 MaxProjectFileSize = 64LL * 1024 * 1024;
    static constexpr qint64 MaxOtherFileSize = 16LL * 1024 * 1024;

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

    // Whether freqValue (MHz) lies in a valid range of the model-band key
    // (model name + "_" + band name, compared exactly).
    static bool isValidFreq(double freqValue, const QString &strModelBand);
    // Whether inputStep is 0 or one of k * 0.025 for k = 0..39 (six significant digits).
    static bool isValidStep(double inputStep);
    // Whether text has at most maxLength UTF-16 code units.
    static bool checkLengthOfString(const QString &text, int maxLength);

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
    // The same on an already parsed project object.
    bool importProjectObject(const QJsonObject &project, ProjectContents &contents);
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
    bool importProjectProperties(const QJsonObject &project, ProjectProperties *&properties);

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
    void processSuccess(int idScreenCapt, int codeSuccess);

private:
    int readWholeFile(const QString &fileName, const QString &extension, qint64 maxSize, QString &text);
    bool writeWholeFile(const QString &fileName, const QByteArray &content);

    // Alert log internals.
    QString getLogFilePath();
    bool findLogFiles(const QString &folder, QDateTime &newest, qint64 &newestSize, bool &found,
                      QStringList &toDelete, bool &folderCreated);
    void deleteFiles(const QStringList &paths);
    bool checkLogFolder();
    bool startLog(const QString &path);
    void closeLog();

    DeviceLibrary *m_deviceLibrary = nullptr;
    QFile *m_logFile = nullptr;
    QString m_logFilePath;
    int m_logMaxDays = DefaultLogMaxDays;
    int m_logMaxHours = DefaultLogMaxHours;
    int m_logMaxSizeMB = DefaultLogMaxSizeMB;
    bool m_logOpenWarned = false;
};
