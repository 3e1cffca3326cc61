#pragma once

#include <QJsonDocument>
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariant>
#include <QVector>

#include "tvchannelsettingrow.h"

#include <future>

class Band;
class PreferenceInfor;
class QSqlQuery;

// Owner of the local store "data.db" in the data directory: the model-profile
// library, the spacing ranges per device category, tags, the preferences row,
// the last project folder and the TV-channel settings.
//
// Every operation reports failure by its return value (false, an empty list,
// an empty document) and a trace line with the driver's error text; nothing
// throws. Main thread only.
//
// Source files: databasemanager.cpp (connection, schema, start-up, folder
// probe), databasemanager_profiles.cpp, databasemanager_preferences.cpp,
// databasemanager_tvchannel.cpp.
class DataBaseManager : public QObject
{
    Q_OBJECT

public:
    // Opens the database, creates missing tables with their default rows and
    // runs the preference start-up. The two preference records exist with
    // their defaults even when the database cannot be opened.
    explicit DataBaseManager(QObject *parent = nullptr);
    ~DataBaseManager() override;

    // Whether the start-up could open the database and check or create every
    // table; false means every later operation fails and reports it.
    bool isReady() const { return m_ready; }

    // Why the start-up could not use data.db as it is. Locked, Damaged,
    // NotADatabase and CannotOpen: the file is left untouched and no longer
    // opened this session, the preferences run on their defaults and nothing
    // is written. ReadOnly: what the file holds is read, nothing is written.
    enum class StartupProblem
    {
        None,
        Locked,
        Damaged,
        NotADatabase,
        ReadOnly,
        CannotOpen,
        NotAPlainFile, // a pipe, a device or a folder, or larger than MaxFileSize: never opened
        Unfit,         // a table lacks columns that cannot be added to it
    };
    // Largest data.db opened.
    static constexpr qint64 MaxFileSize = qint64(1) << 30;
    StartupProblem startupProblem() const { return m_startupProblem; }
    // For the user: which file, why, and what the program does instead; empty
    // when there is no problem.
    QString startupProblemText() const;
    // What the start-up checks mended in data.db and could not bring back
    // (columns added to a table whose rows then lack their values); empty
    // when nothing was lost.
    QString repairNotice() const;

    // ---- Another program holding data.db at start ----
    // How long the start-up waits for data.db held by another program: the
    // driver's own wait on a locked file.
    static constexpr int LockWaitMs = 5000;
    // The path of data.db in the data directory.
    static QString databasePath();
    // Whether another connection holds the file so that it cannot even be
    // read (an exclusive or pending lock). Answers at once, without waiting;
    // false for a missing file and for every other problem of the file.
    static bool isFileInUse(const QString &path);
    // For the user while the start-up waits: which file, that it waits, and
    // what it does when the file stays in use.
    static QString lockWaitText();
    // How long the next construction waits on a locked file before giving it
    // up (the driver's LockWaitMs when never set); used up by that
    // construction. The start-up, from the construction until the event
    // loop runs again, waits that long in all, over all its statements: a
    // file locked once that time is spent is given up (Locked). Later
    // statements wait as long as the driver does.
    static void setStartupLockWait(int ms);

    // ---- Connection and transactions ----
    // The process-wide connection, created (not opened) on first use.
    static QSqlDatabase *getDatabase();
    bool openDatabase();
    // Begins a transaction; false (with a trace line) when the driver refuses,
    // for instance because a transaction is open already.
    bool beginTransaction();
    bool commit();
    bool rollback();

    // ---- Table maintenance ----
    // Only the 14 table names of the schema are accepted; any other text
    // answers false without a statement.
    bool checkExistTable(const QString &table);
    bool checkExistManufactureData();
    bool checkExistProjectInfoData();
    bool checkExistTvChSetting();
    bool deleteAllDataOfTable(const QString &table);

    bool insertTableMasterDevice(const QString &deviceName, double robustStart, double robustEnd,
                                 double standardStart, double standardEnd, double moreFrequencyStart,
                                 double moreFrequencyEnd);
    // One PreferencesInfo row holding the 54 values of values.
    bool insertTablePreferencesInfo(const PreferenceInfor *values);

    // Whether files can be created in the folder path. Never changes the
    // process's current directory and leaves no file behind.
    bool checkDirPath(const QString &path);

    // ---- Profile storage ----
    // Each insert returns whether the row was written; insertedId, when given,
    // receives the new row's id.
    bool insertTableManufacture(const QString &name, bool isPresetData, int *insertedId = nullptr);
    bool insertTableModel(int manufactureId, const QString &name, int numberOfChannel, double stepSize,
                          double txPower, int deviceType, bool isPresetData, int *insertedId = nullptr);
    bool insertTableBand(int modelId, const QString &name, int freqType, double freqStart, double freqEnd,
                         const QString &rx, double stepSize, double txPower, const QString &deviceType,
                         int modulationType, bool isPresetData, bool appEnable, int rfMode, int filterType,
                         int *insertedId = nullptr);
    bool insertTableFilterChannelSpacingMP(int bandId, const QString &name, double moreRobust,
                                           double standard, double moreFrequency, bool checked, int rfMode);
    bool insertTableFilterStartSpacingMP(int bandId, const QString &name, double moreRobust, double standard,
                                         double moreFrequency, bool checked);
    bool insertTableFilterEndSpacingMP(int bandId, const QString &name, double moreRobust, double standard,
                                       double moreFrequency, bool checked);
    bool insertTableIntermodulationSpacingMP(int bandId, const QString &name, double moreRobust,
                                             double standard, double moreFrequency, bool checked);
    bool insertTableSpecificFrequency(int bandId, int type, double freqStart, double freqEnd, int usage,
                                      bool isCreate);
    bool insertTableTXPower(int bandId, double txPower, bool intermodChecked);

    // Replaces the nine library tables with the given manufacturers (Manufacture
    // records) in one transaction. Parent ids are the ids SQLite gave the rows
    // just written. Any failure rolls everything back and answers false.
    bool rewriteModelProfiles(const QList<QObject *> &manufactures);

    // Reads the library into getListManufacture(): each manufacturer without
    // a parent, each of its models, bands and rows owned by the record above
    // it. Whoever takes the list owns the manufacturers (DeviceLibrary::
    // adoptListModelProfile); a later read makes a new list.
    void getDeviceLibrary();
    void queryManufacture();
    void queryModel();
    void queryBand();
    void querySpecificFrequency(Band *band);
    void queryTXPower(Band *band);
    void queryIntermodulationSpacingMP(Band *band);
    void queryFilterStartSpacingMP(Band *band);
    void queryFilterEndSpacingMP(Band *band);
    void queryFilterChannelSpacingMP(Band *band);
    QList<QObject *> getListManufacture() const { return m_manufactureList; }
    void queryBandInfo(const QString &manufactureName, const QString &modelName, const QString &bandName,
                       Band *band);
    void queryMasterDevice();
    QList<QObject *> getListMasterDevice() const { return m_masterDeviceList; }

    // ---- Preferences ----
    void initalizeGlobal();
    void resetPreferenceInfo();
    // The edit record, refreshed from the running one, for the preferences dialog.
    QVariant getPreferenceInfor();
    bool savePreferenceInfo();
    // Adopts the preferences of an imported project; the password text is taken
    // only when the source's lock flag is 1.
    void setPreferenceInfoFromImport(const PreferenceInfor *source);
    bool storePreferenceInfo();
    // Sets every mirror global from values.
    void saveGlobleAttributes(const PreferenceInfor *values);
    int getBootUpChecked() const;
    int getBootUpMonitorPageID() const;
    QVariant getPreferenceUnitDistance() const;
    QVariant getPreferenceMaxFileSize() const;
    QVariant getPreferenceMaxFileDuration() const;
    QVariant getPreferenceMaxDaysKeepFiles() const;
    // Whether text is the edit-lock password in force; constant-time compare.
    bool verifyPassword(const QString &text) const;
    // The preferences in force and the copy that the preferences dialog edits.
    PreferenceInfor *runningPreferenceInfor() const { return m_runningPreference; }
    PreferenceInfor *editPreferenceInfor() const { return m_editPreference; }

    void queryPreferencesInfo(PreferenceInfor *target);
    // Writes the 54 values into the preference row; inserts the row when the
    // table holds none.
    bool updateTablePreferencesInfo(const PreferenceInfor *values);

    // ---- Tags ----
    void getTagList();
    void queryTag();
    QList<QObject *> getListTag() const { return m_tagList; }

    // ---- Project folder ----
    void queryProjectInfo();
    bool insertTableProjectInfo(const QString &path);
    // Sets the path of row id; writes the row when there is none.
    bool updateTableProjectInfo(int id, const QString &path);

    // ---- TV-channel settings ----
    // Writes the setting; a setting with the same area, region, state and city
    // is replaced in place.
    bool insertTVCHSetting(const TvChannelSettingRow &setting);
    // false when no row has the setting's four texts.
    bool updateTVCHSetting(const TvChannelSettingRow &setting);
    bool checkTVCHSetting(const QString &area, const QString &region, const QString &state,
                          const QString &city);
    // {"tv_channel_setting": [...]} of the rows of area (all rows when empty);
    // an empty document when the select fails.
    QJsonDocument getTVCHSetting(const QString &area);
    // Every TV-channel setting of the database at path, read on a read-only
    // connection of the given name that is made and removed here (so on any
    // thread, one name per thread at a time); an empty document when the file
    // or its table is missing or the read fails.
    static QJsonDocument readTVCHSettingsReadOnly(const QString &path, const QString &connection);
    // Writes the rows in order, in one transaction, on a connection of the
    // given name to the database at path that is made and removed here (so
    // on any thread, one name per thread at a time): each row replaces the
    // stored one of its area, region, state and city, or joins the table.
    // false, with nothing written, when any of them fails.
    static bool writeTVCHSettings(const QString &path, const QString &connection,
                                  const QVector<TvChannelSettingRow> &rows);
    // A write of the database on another connection, under way on a worker
    // thread: until it ends, this program's own connection waits before each
    // statement and transaction, since a transaction of its own that reads
    // and then writes would be refused by the other writer's lock.
    static void setBackgroundWrite(const std::shared_future<bool> &write);
    static void waitForBackgroundWrite();

private:
    // The rows of area (all when empty) from db; an empty document on failure.
    // quiet: a failed statement is only traced at debug level (a read that
    // is made again, and then reported, after the start-up checks).
    static QJsonDocument readTVCHSetting(QSqlDatabase &db, const QString &area, bool quiet = false);
    enum class TableState
    {
        Present,
        Missing,
        Error,
    };

    bool runStartupChecks();
    TableState tableState(const QString &table);
    // Adds to a table of an older or damaged file the columns it lacks;
    // false (m_unfitTable set) when a column cannot be added.
    bool addMissingColumns(const QString &table);
    // Whether SQLite finds every page of the file sound.
    bool pagesAreSound();
    bool createTable(const QString &table);
    bool writeDefaultMasterDevices();
    bool dummyPreferenceInfo();
    bool ensureTvSettingKey();
    void fillOptionLists();
    bool tableHasRows(const QString &table);
    bool insertRow(const QString &table, const QList<QPair<QString, QVariant>> &values,
                   int *insertedId = nullptr);
    bool insertSpacingRow(const QString &table, int bandId, const QString &name, double moreRobust,
                          double standard, double moreFrequency, bool checked, const int *rfMode);
    bool writeBand(int modelId, const Band *band);
    bool execLogged(QSqlQuery &query, const char *what);
    void classifyStartupFailure();
    static void releaseConnection();

    // The start-up's wait on a locked file (see setStartupLockWait).
    void beginStartupWait(int budgetMs);
    void endStartupWait();
    static int startupBusy(void *manager, int count);
    bool m_inStartup = false;
    qint64 m_startupWaitLeftMs = 0;

    PreferenceInfor *m_runningPreference = nullptr;
    PreferenceInfor *m_editPreference = nullptr;
    QList<QObject *> m_manufactureList;
    QList<QObject *> m_tagList;
    QList<QObject *> m_masterDeviceList;
    bool m_ready = false;
    // Set once the file is given up: openDatabase() no longer tries it.
    bool m_givenUp = false;
    StartupProblem m_startupProblem = StartupProblem::None;
    QSqlError m_lastError;
    // The table and columns that made the file Unfit.
    // Columns the start-up checks added to tables that held rows, which then
    // lack what those columns held: "table: column, column" with the rows.
    struct Repair
    {
        QString table;
        QStringList columns;
        qint64 rows = 0;
    };
    QList<Repair> m_repairs;
    QString m_unfitTable;
    QStringList m_unfitColumns;
    bool m_tvSettingKeyed = false;
};
