/*
 * Checks DataBaseManager against real SQLite files: what a start creates, restores, repairs or
 * refuses, and how the calls behave with and without a usable database. Most tests set up a
 * DatabaseFixture, let one manager create the schema in a scope of its own, alter data.db through
 * the fixture and start another manager on the result. The verdict is read from isReady(),
 * startupProblem() and the notice texts, the state of the file from the fixture's queries and its
 * hash. Expected trace lines are announced with expectFailureTrace() ahead of the call that writes
 * them.
 */
#include "common/constants.h"
#include "common/runtimeenvironment.h"
#include "fixture_database.h"
#include "storage/databasemanager.h"
#include "storage/preferenceinfor.h"
#include "tests/support/expectedwarning.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QtTest>
#include <unistd.h>

#include <memory>

namespace {

// PRAGMA table_info rows as "name type pk"; SQLite reports "int" as "INT".
QStringList tableInfo(DatabaseFixture &db, const QString &table)
{
    QStringList columns;
    // Columns 1, 2 and 5 of a table_info row are the name, the type and the position in the
    // primary key, so a column declared "id INTEGER primary key" becomes "id integer 1" and a
    // plain one ends in 0. A table that does not exist gives no rows, hence an empty list that
    // matches none of the expected ones.
    for (const QVariantList &row : db.rows(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
        columns << QStringLiteral("%1 %2 %3")
                       .arg(row.at(1).toString(), row.at(2).toString().toLower(), row.at(5).toString());
    return columns;
}

QStringList spacingColumns(bool withRfMode)
{
    QStringList columns{"id integer 1",         "band_id int 0",     "name_intermodu varchar(50) 0",
                        "more_robust double 0", "standard double 0", "more_freq double 0",
                        "checked bool 0"};
    // Of the four tables compared with this list, FilterChannelSpacingMP alone has rf_mode. The
    // comparison keeps the column order, so the extra entry has to come last.
    if (withRfMode)
        columns << "rf_mode int 0";
    return columns;
}

QStringList preferenceColumns()
{
    // The order counts, as the list is compared with table_info entry by entry. These 51 names
    // follow id, passwordchk and password and come before the folder column, which makes 55
    // columns, numbered 0 to 54.
    const QStringList ints{"editFunction",
                           "deviceList",
                           "monitor",
                           "bgColor",
                           "monitorPageChk",
                           "monitorPageID",
                           "multiPoint",
                           "countryID",
                           "unitID",
                           "riskChannel",
                           "threshold",
                           "lowBatteryThreshold",
                           "lowBatteryAlert",
                           "lowBatteryLogging",
                           "lowRFSignalThreshold",
                           "lowRFSignalAlert",
                           "lowRFSignalLogging",
                           "txMuteAlert",
                           "txMuteLogging",
                           "rxMuteAlert",
                           "rxMuteLogging",
                           "antennaAlert",
                           "antennaLogging",
                           "rfOverloadAlert",
                           "rfOverloadLogging",
                           "afOverloadAlert",
                           "afOverloadLogging",
                           "interfenceAlertAlert",
                           "interfenceAlertLogging",
                           "switchBackupFrequencyAlert",
                           "switchBackupFrequencyLogging",
                           "rebootAlert",
                           "rebootLogging",
                           "powerAlert",
                           "powerLogging",
                           "deviceDetectionAlert",
                           "deviceDetectionLogging",
                           "internalProcessingErrorAlert",
                           "internalProcessingErrorLogging",
                           "danteConnectionErrorAlert",
                           "danteConnectionErrorLogging",
                           "changeFrequencyAlert",
                           "changeFrequencyLogging",
                           "chargingStatusAlert",
                           "chargingStatusLogging",
                           "tempAlertAlert",
                           "tempAlertLogging",
                           "maxFileSize",
                           "maxFileDuration",
                           "maxFileDaysToKeepFiles",
                           "isAutoCheckVersion"};
    QStringList columns{"id integer 1", "passwordchk int 0", "password varchar(50) 0"};
    for (const QString &name : ints)
        columns << name + " int 0";
    columns << "directorSaveKLVSPL varchar(255) 0";
    return columns;
}

// Default row values of PreferencesInfo, columns 1 to 53 (the folder is checked apart).
const QVariantList DefaultPreferenceRow{0, "", 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 250, 1, 1, 1, -90, 1,
                                        1, 1,  1, 1, 1, 1, 1, 1,  1, 1, 1, 1, 1,   0, 1, 0, 1,   0,
                                        1, 1,  0, 0, 1, 0, 1, 0,  1, 1, 1, 1, 1,   1, 2, 1, 1};

// Collects the trace lines written while it lives.
class MessageCatcher
{
public:
    // Catchers must not overlap in time: the constructor clears the one list they share, and
    // setFilterRules() replaces the rules of an earlier call instead of adding to them. The
    // clearing also keeps lines of an earlier catcher from satisfying contains().
    MessageCatcher()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(&MessageCatcher::handler);
        // Trace lines are off unless turned on.
        QLoggingCategory::setFilterRules(QStringLiteral("spectrall.*.debug=true"));
    }
    ~MessageCatcher()
    {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(m_previous);
    }
    bool contains(const QString &text) const
    {
        for (const QString &line : s_lines)
            if (line.contains(text))
                return true;
        return false;
    }

private:
    // Stores the line without passing it on, so the handler that was installed before sees none of
    // the messages written while a catcher lives.
    static void handler(QtMsgType, const QMessageLogContext &, const QString &message) { s_lines << message; }
    // Static because Qt takes a plain function as message handler, with no object handed to it.
    static QStringList s_lines;
    QtMessageHandler m_previous;
};
QStringList MessageCatcher::s_lines;

} // namespace

// A slot whose name ends in _data fills the rows for its namesake, which then runs once per row
// and fetches the values by column name. There is no shared set-up: each test builds its own
// fixture, so each row starts from a new data directory.
class TestDataBaseManager : public QObject
{
    Q_OBJECT

private slots:
    void firstStartCreatesSchemaAndDefaultRows();
    void secondStartWritesNothing();
    void missingTableIsRestoredAlone_data();
    void missingTableIsRestoredAlone();
    void optionListsAreFilledOnce();
    void unopenableDatabaseFailsCleanly();
    void unreadableFileIsNotTakenForMissingTables();
    void unusableFileIsNamedWithItsCause_data();
    void unusableFileIsNamedWithItsCause();
    void missingColumnsAreAddedWithTheirDefaults();
    void everyColumnAddedBackIsNamed_data();
    void everyColumnAddedBackIsNamed();
    void fileInUseIsToldWithoutWaiting_data();
    void fileInUseIsToldWithoutWaiting();
    void spentWaitGivesALockedFileUpAtOnce_data();
    void spentWaitGivesALockedFileUpAtOnce();
    void tableNamesAreWhitelisted();
    void deleteAllDataOfTable();
    void transactionsAreNotNested();
    void checkDirPath_data();
    void checkDirPath();
};

void TestDataBaseManager::firstStartCreatesSchemaAndDefaultRows()
{
    DatabaseFixture db;
    QVERIFY(db.isValid());
    {
        // Limited to this block, so that the checks below read what a start leaves in the file and
        // not the state of a running manager.
        DataBaseManager manager;
        QVERIFY(manager.isReady());
        QVERIFY(QFile::exists(db.databasePath()));
    }

    // The twelve tables found empty at the end plus MasterDevice and PreferencesInfo, which get
    // default rows. A new table has to be entered here, in the other places that expect 14 and in
    // the lists below. An AUTOINCREMENT key would raise the count too, as SQLite then adds its
    // sqlite_sequence table.
    QCOMPARE(db.value("SELECT count(*) FROM sqlite_master WHERE type = 'table'").toInt(), 14);

    QCOMPARE(tableInfo(db, "ProjectInfo"), QStringList({"id integer 1", "path varchar(300) 0"}));
    QCOMPARE(tableInfo(db, "Manufacture"),
             QStringList({"id integer 1", "name varchar(50) 0", "ispresetdata bool 0"}));
    QCOMPARE(
        tableInfo(db, "Model"),
        QStringList({"id integer 1", "manufacture_id int 0", "name varchar(50) 0", "number_of_channel int 0",
                     "step_size double 0", "tx_power double 0", "device_type int 0", "ispresetdata bool 0"}));
    QCOMPARE(
        tableInfo(db, "Band"),
        QStringList({"id integer 1", "model_id int 0", "name varchar(50) 0", "freq_type int 0",
                     "freq_start double 0", "freq_end double 0", "rx varchar(2) 0", "step_size double 0",
                     "tx_power double 0", "device_type varchar(50) 0", "modulation_type int 0",
                     "ispresetdata bool 0", "isappenable bool 0", "rf_mode int 0", "filter_type int 0"}));
    QCOMPARE(tableInfo(db, "FilterChannelSpacingMP"), spacingColumns(true));
    QCOMPARE(tableInfo(db, "FilterStartSpacingMP"), spacingColumns(false));
    QCOMPARE(tableInfo(db, "FilterEndSpacingMP"), spacingColumns(false));
    QCOMPARE(tableInfo(db, "IntermodulationSpacingMP"), spacingColumns(false));
    QCOMPARE(tableInfo(db, "TXPower"),
             QStringList({"id integer 1", "band_id int 0", "tx_power double 0", "intermod_checked bool 0"}));
    QCOMPARE(tableInfo(db, "SpecificFrequency"),
             QStringList({"id integer 1", "band_id int 0", "type int 0", "freq_start double 0",
                          "freq_end double 0", "usage int 0", "is_create bool 0"}));
    QCOMPARE(tableInfo(db, "Tag"), QStringList({"id integer 1", "tag_name varchar(50) 0",
                                                "tag_color varchar(20) 0", "tag_backup varchar(1) 0"}));
    QCOMPARE(tableInfo(db, "MasterDevice"),
             QStringList({"id integer 1", "device_name varchar(50) 0", "robust_start double 0",
                          "robust_end double 0", "standard_start double 0", "standard_end double 0",
                          "more_freq_start double 0", "more_freq_end double 0"}));
    // No column of this table is a primary key, so all eight entries end in 0. Its key is the
    // index TVCHSetting_key, which table_info does not show.
    QCOMPARE(
        tableInfo(db, "TVCHSetting"),
        QStringList({"name varchar 0", "comment varchar 0", "area varchar 0", "region varchar 0",
                     "state varchar 0", "city varchar 0", "guard_band varchar 0", "tv_ch_list varchar 0"}));
    QCOMPARE(tableInfo(db, "PreferencesInfo"), preferenceColumns());

    const QList<QVariantList> masters = db.rows("SELECT * FROM MasterDevice ORDER BY id");
    QCOMPARE(masters.size(), 3);
    const QStringList names{"Wireless Microphone", "Battery Charger", "In-Ear Monitor"};
    // Ids count from 1, so the row at index 0, "Wireless Microphone", must have id 1. Columns 2 to
    // 7 are the start and end values of the three spacing grades, all zero at first.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(masters.at(i).at(0).toInt(), i + 1);
        QCOMPARE(masters.at(i).at(1).toString(), names.at(i));
        for (int c = 2; c < 8; ++c)
            QCOMPARE(masters.at(i).at(c).toDouble(), 0.0);
    }

    const QList<QVariantList> preferences = db.rows("SELECT * FROM PreferencesInfo");
    QCOMPARE(preferences.size(), 1);
    // The id, the 53 values compared with DefaultPreferenceRow and the folder in column 54.
    QCOMPARE(preferences.first().size(), 55);
    QCOMPARE(preferences.first().at(0).toInt(), 1);
    // The id is left out of DefaultPreferenceRow, hence c - 1: column 13, threshold, is entry 12
    // with 250, and column 17, lowRFSignalThreshold, is entry 16 with -90. Comparing as strings
    // lets the text column and the integer columns share one check.
    for (int c = 1; c < 54; ++c)
        QCOMPARE(preferences.first().at(c).toString(), DefaultPreferenceRow.at(c - 1).toString());
    // The one default that depends on the machine and the user, so it is asked for at run time.
    QCOMPARE(preferences.first().at(54).toString(),
             QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));

    for (const char *table : {"ProjectInfo", "Manufacture", "Model", "Band", "FilterChannelSpacingMP",
                              "FilterStartSpacingMP", "FilterEndSpacingMP", "IntermodulationSpacingMP",
                              "TXPower", "SpecificFrequency", "Tag", "TVCHSetting"})
        QCOMPARE(db.value(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt(), 0);
}

void TestDataBaseManager::secondStartWritesNothing()
{
    DatabaseFixture db;
    {
        DataBaseManager first;
    }
    // The hash is stricter than a comparison of rows: with a rollback journal, even a write that
    // stores equal values moves the change counter in the file header.
    const QByteArray before = db.fileHash();
    // An unreadable file hashes to an empty array, and two of those would pass the comparison
    // below.
    QVERIFY(!before.isEmpty());
    {
        DataBaseManager second;
        QVERIFY(second.isReady());
    }
    QCOMPARE(db.fileHash(), before);
}

void TestDataBaseManager::missingTableIsRestoredAlone_data()
{
    QTest::addColumn<QString>("table");
    // These two tables carry default rows, so restoring one means bringing back its content as
    // well as its columns.
    QTest::newRow("PreferencesInfo") << "PreferencesInfo";
    QTest::newRow("MasterDevice") << "MasterDevice";
}

void TestDataBaseManager::missingTableIsRestoredAlone()
{
    QFETCH(QString, table);
    DatabaseFixture db;
    {
        DataBaseManager first;
    }
    // Marks that a careless restore would wipe out: a row in two tables that start empty, and a
    // changed value in each table with default rows. After the drop, the restored table must show
    // its default again (isAutoCheckVersion 1 or robust_start 0), while the other one keeps its
    // mark (7 or 0).
    QVERIFY(db.exec("INSERT INTO Manufacture (name, ispresetdata) VALUES ('Maker', 1)"));
    QVERIFY(db.exec("INSERT INTO Tag (tag_name, tag_color, tag_backup) VALUES ('Stage', '#fff', '0')"));
    QVERIFY(db.exec("UPDATE PreferencesInfo SET isAutoCheckVersion = 0"));
    QVERIFY(db.exec("UPDATE MasterDevice SET robust_start = 7"));
    // SQL takes no bound value for a table name, so it is joined to the text; it comes from the
    // two data rows above.
    QVERIFY(db.exec("DROP TABLE " + table));

    {
        DataBaseManager second;
        QVERIFY(second.isReady());
    }
    QCOMPARE(db.value("SELECT count(*) FROM sqlite_master WHERE type = 'table'").toInt(), 14);
    QCOMPARE(db.value("SELECT count(*) FROM Manufacture").toInt(), 1);
    QCOMPARE(db.value("SELECT count(*) FROM Tag").toInt(), 1);
    QCOMPARE(db.value("SELECT count(*) FROM PreferencesInfo").toInt(), 1);
    QCOMPARE(db.rows("SELECT id FROM MasterDevice ORDER BY id"), QList<QVariantList>({{1}, {2}, {3}}));
    if (table == "PreferencesInfo") {
        QCOMPARE(db.value("SELECT isAutoCheckVersion FROM PreferencesInfo").toInt(), 1); // default row back
        QCOMPARE(db.value("SELECT max(robust_start) FROM MasterDevice").toInt(), 7);     // untouched
    } else {
        QCOMPARE(db.value("SELECT isAutoCheckVersion FROM PreferencesInfo").toInt(), 0); // untouched
        QCOMPARE(db.value("SELECT max(robust_start) FROM MasterDevice").toInt(), 0);     // default rows
    }
}

void TestDataBaseManager::optionListsAreFilledOnce()
{
    DatabaseFixture db;
    {
        DataBaseManager first;
    }
    QCOMPARE(g_UnitDistanceList, QStringList({"Miles", "Kilometers"}));
    QCOMPARE(g_FileSizeList.size(), 100);
    QCOMPARE(g_FileSizeList.first(), QString("1"));
    QCOMPARE(g_FileSizeList.last(), QString("100"));
    QCOMPARE(g_FileDurationList.size(), 24);
    QCOMPARE(g_FileDurationList.last(), QString("24"));
    QCOMPARE(g_DaysToKeepFilesList.size(), 90);
    QCOMPARE(g_DaysToKeepFilesList.last(), QString("90"));

    // The lists are globals and outlive the first manager. A second start that appended to them
    // again would leave 200 file sizes instead of 100 and 180 days instead of 90.
    DataBaseManager second;
    QCOMPARE(g_FileSizeList.size(), 100);
    QCOMPARE(g_DaysToKeepFilesList.size(), 90);
    QCOMPARE(second.getPreferenceMaxFileSize().toStringList(), g_FileSizeList);
    QCOMPARE(second.getPreferenceUnitDistance().toStringList(), g_UnitDistanceList);
}

void TestDataBaseManager::unopenableDatabaseFailsCleanly()
{
    expectFailureTrace(QStringLiteral("project folder not stored: no database"));
    // Needed even though its data.db is not used: its destructor resets the data directory, which
    // is redirected further down.
    DatabaseFixture db;
    // A folder below a regular file can never be created, whoever runs the test.
    QTemporaryFile blocker;
    // QTemporaryFile gets its actual name on opening, so this has to come before fileName() is
    // used.
    QVERIFY(blocker.open());
    RuntimeEnvironment::setDataDirectory(blocker.fileName() + "/sub");

    // A pointer, so that the manager is built while the catcher listens and lives on after the
    // catcher has put the previous handler back.
    std::unique_ptr<DataBaseManager> manager;
    {
        // Told once, at the start; the calls below fail without a trace.
        MessageCatcher messages;
        manager = std::make_unique<DataBaseManager>();
        QVERIFY(messages.contains("cannot open"));
    }
    QVERIFY(!manager->isReady());

    // Both records exist without a database too, which lets callers use the preferences without
    // asking isReady() first.
    PreferenceInfor *running = manager->runningPreferenceInfor();
    PreferenceInfor *edit = manager->editPreferenceInfor();
    QVERIFY(running);
    QVERIFY(edit);
    QCOMPARE(running->riskChannel(), 1); // reset values are in force
    QCOMPARE(running->maxFileSize(), 10);
    QCOMPARE(g_LowRFSignalThreshold, -90);
    // The variant carries the edit record itself, the same object and not the running one.
    QVERIFY(manager->getPreferenceInfor().value<QObject *>() == edit);

    // From here on the answers have to be plain: false from the checks and writes, a null variant
    // or an empty list from the reads.
    QVERIFY(!manager->storePreferenceInfo());
    QVERIFY(!manager->savePreferenceInfo());
    QVERIFY(!manager->updateTableProjectInfo(1, "/tmp"));
    QVERIFY(!manager->insertTableProjectInfo("/tmp"));
    QVERIFY(!manager->checkExistManufactureData());
    QVERIFY(!manager->checkExistTable("Manufacture"));
    QVERIFY(!manager->deleteAllDataOfTable("Manufacture"));
    QVERIFY(!manager->insertTableManufacture("Maker", false));
    QVERIFY(!manager->rewriteModelProfiles({}));
    QVERIFY(!manager->beginTransaction());
    QVERIFY(!manager->insertTVCHSetting(TvChannelSettingRow()));
    QVERIFY(manager->getTVCHSetting(QString()).isNull());
    manager->getTagList();
    QVERIFY(manager->getListTag().isEmpty());
    manager->getDeviceLibrary();
    QVERIFY(manager->getListManufacture().isEmpty());
    manager->queryMasterDevice();
    QVERIFY(manager->getListMasterDevice().isEmpty());
}

void TestDataBaseManager::unreadableFileIsNotTakenForMissingTables()
{
    expectFailureTrace(QStringLiteral("data.db start-up checks failed"));
    DatabaseFixture db;
    QFile file(db.databasePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Without the SQLite header the file can still be opened, because SQLite reads it at the first
    // statement, and that is where the error shows up. If the failed table check were taken for
    // "table absent", the start would go on to create tables and write default rows.
    file.write(QByteArray(4096, 'x'));
    file.close();
    const QByteArray before = db.fileHash();

    expectFailureTrace(QStringLiteral("table check not prepared: file is not a database"));
    DataBaseManager manager;
    QVERIFY(!manager.isReady());
    QVERIFY(manager.runningPreferenceInfor());
    QCOMPARE(db.fileHash(), before); // no table created, no default row written over it
}

void TestDataBaseManager::unusableFileIsNamedWithItsCause_data()
{
    QTest::addColumn<QString>("kind");
    // Passed as int, so the enum needs no metatype declaration and a mismatch is printed as a
    // number.
    QTest::addColumn<int>("problem");
    // Separate from the problem: five of the six kinds leave the manager without a usable
    // database, while the read-only file can be used and still has a problem to tell.
    QTest::addColumn<bool>("ready");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("trace"); // empty: none
    QTest::newRow("locked") << "locked" << int(DataBaseManager::StartupProblem::Locked) << false << "locked"
                            << "table check not prepared: database is locked";
    QTest::newRow("corrupt") << "corrupt" << int(DataBaseManager::StartupProblem::Damaged) << false
                             << "damaged"
                             << "table check not prepared: database disk image is malformed";
    QTest::newRow("not a database") << "garbage" << int(DataBaseManager::StartupProblem::NotADatabase)
                                    << false << "not a database"
                                    << "table check not prepared: file is not a database";
    // A page of a table damaged behind a sound header and schema: only the
    // reads of that table would fail, each without a word.
    QTest::newRow("damaged page") << "damaged page" << int(DataBaseManager::StartupProblem::Damaged) << false
                                  << "damaged"
                                  << "data.db has damaged pages: ";
    // A table without its key column: nothing can add one.
    QTest::newRow("key column missing")
        << "no key" << int(DataBaseManager::StartupProblem::Unfit) << false << "does not fit"
        << "";
    // The preferences' save below is refused by SQLite, which is said.
    QTest::newRow("read-only") << "readonly" << int(DataBaseManager::StartupProblem::ReadOnly) << true
                               << "read-only"
                               << "preference update failed: attempt to write a readonly database";
}

void TestDataBaseManager::unusableFileIsNamedWithItsCause()
{
    QFETCH(QString, kind);
    QFETCH(int, problem);
    QFETCH(bool, ready);
    QFETCH(QString, cause);
    QFETCH(QString, trace);
    if (!ready)
        expectFailureTrace(QStringLiteral("data.db start-up checks failed"));

    DatabaseFixture db;
    {
        DataBaseManager first; // a sound file with every table
        QVERIFY(first.isReady());
        QCOMPARE(int(first.startupProblem()), int(DataBaseManager::StartupProblem::None));
        QVERIFY(first.startupProblemText().isEmpty());
    }
    QFile file(db.databasePath());
    if (kind == "corrupt") {
        // The schema page overwritten behind an intact header.
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The first 100 bytes are the header of the SQLite format, so the file still passes as a
        // database and is reported as malformed, unlike the garbage case. The fill runs from there
        // to the old end and leaves the length as it was.
        QVERIFY(file.seek(100));
        file.write(QByteArray(int(file.size()) - 100, '\xA5'));
        file.close();
    } else if (kind == "garbage") {
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(4096, 'x'));
        file.close();
    } else if (kind == "damaged page") {
        // Rows enough for pages of their own, then the last page overwritten.
        for (int i = 0; i < 400; ++i)
            QVERIFY(
                db.exec(QStringLiteral("INSERT INTO Tag (tag_name, tag_color, tag_backup) VALUES (?, ?, ?)"),
                        {QStringLiteral("tag %1 ").arg(i).repeated(4), QStringLiteral("#123456"), "0"}));
        // A name such as "tag 17 " repeated four times has 28 characters; the 400 rows bring over
        // 15,000 characters of text, several pages at a page size of 4096. They were inserted
        // last, so the pages at the end of the file are the ones that grew with Tag. The size is
        // asked of the file, so that one whole page is hit whatever size is in use.
        const int pageSize = db.value(QStringLiteral("PRAGMA page_size")).toInt();
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.size() > 4 * pageSize);
        QVERIFY(file.seek(file.size() - pageSize));
        file.write(QByteArray(pageSize, '\xA5'));
        file.close();
    } else if (kind == "no key") {
        QVERIFY(db.exec(QStringLiteral("DROP TABLE Tag")));
        QVERIFY(db.exec(QStringLiteral("CREATE TABLE Tag (tag_name varchar(50))")));
        // The row makes the table worth keeping: if the start dropped and rebuilt Tag to get its
        // key back, this content would be lost and the hash at the end would differ.
        QVERIFY(db.exec(QStringLiteral("INSERT INTO Tag (tag_name) VALUES ('kept')")));
    } else if (kind == "readonly") {
        if (::geteuid() == 0)
            QSKIP("root writes to a read-only file");
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    }
    // Has to be taken before the lock below. fileHash() opens and closes data.db on its own, and
    // on POSIX systems closing a descriptor of a file drops the record locks the process holds on
    // it, those of SQLite included.
    const QByteArray before = db.fileHash();

    // Another program holds an exclusive transaction for the whole start-up.
    QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
    // The connection is registered for every kind, so that the clean-up at the end is the same,
    // but it opens the file for this kind alone.
    if (kind == "locked") {
        holder.setDatabaseName(db.databasePath());
        QVERIFY(holder.open());
        QSqlQuery hold(holder);
        QVERIFY(hold.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    }

    if (!trace.isEmpty())
        expectFailureTrace(trace);
    // Built after the lock is in place and the trace is announced, since the start-up checks run
    // in the constructor.
    std::unique_ptr<DataBaseManager> manager = std::make_unique<DataBaseManager>();
    QCOMPARE(int(manager->startupProblem()), problem);
    QCOMPARE(manager->isReady(), ready);
    const QString text = manager->startupProblemText();
    QVERIFY2(text.contains(db.databasePath()), qPrintable(text));
    QVERIFY2(text.contains(cause), qPrintable(text));
    QVERIFY2(text.contains("not saved"), qPrintable(text)); // what the program does instead
    QVERIFY(manager->runningPreferenceInfor());
    // False for the read-only file as well: a manager that is ready can read, but this does not
    // promise that it can write.
    QVERIFY(!manager->savePreferenceInfo());

    if (kind == "locked") {
        // Given up once: later operations do not wait on the lock again.
        QElapsedTimer timer;
        // The limit covers both calls together, one write and one read.
        timer.start();
        QVERIFY(!manager->insertTableProjectInfo("/tmp"));
        manager->getTagList();
        QVERIFY(timer.elapsed() < 1000);
        QSqlQuery(holder).exec(QStringLiteral("ROLLBACK"));
    }
    manager.reset();
    holder.close();
    // The local handle counts as a user of the connection, so it is replaced by an empty one
    // before the name is removed.
    holder = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(db.fileHash(), before); // the file is left as it was
}

// A file of an older program whose tables lack columns: they are added, the
// preference row takes the default of each new value, and every preference
// is stored again.
void TestDataBaseManager::missingColumnsAreAddedWithTheirDefaults()
{
    DatabaseFixture db;
    {
        DataBaseManager first;
        QVERIFY(first.isReady());
    }
    // Imitates the older file: PreferencesInfo keeps 3 of its 55 columns and one row, Band 3 of
    // its 15 and no row. So a table with content and an empty one are both extended by the same
    // start.
    QVERIFY(db.exec(QStringLiteral("DROP TABLE PreferencesInfo")));
    QVERIFY(db.exec(QStringLiteral("CREATE TABLE PreferencesInfo (id INTEGER primary key, passwordchk int, "
                                   "password varchar(50))")));
    QVERIFY(db.exec(QStringLiteral("INSERT INTO PreferencesInfo (passwordchk, password) VALUES (0, '')")));
    QVERIFY(db.exec(QStringLiteral("DROP TABLE Band")));
    QVERIFY(db.exec(
        QStringLiteral("CREATE TABLE Band (id INTEGER primary key, model_id int, name varchar(50))")));

    DataBaseManager manager;
    QVERIFY(manager.isReady());
    QCOMPARE(int(manager.startupProblem()), int(DataBaseManager::StartupProblem::None));
    QVERIFY(manager.startupProblemText().isEmpty());
    const char *const unitColumn = "threshold";
    QCOMPARE(db.rows(QStringLiteral("SELECT * FROM PreferencesInfo")).size(), 1);
    // One column for each value of the record, and the id.
    QCOMPARE(db.rows(QStringLiteral("SELECT * FROM PreferencesInfo")).first().size(),
             PreferenceInfor::ValueCount + 1);
    QVERIFY(db.rows(QStringLiteral("SELECT rf_mode, filter_type FROM Band")).isEmpty());
    // The new values are the defaults of a new record, not zero.
    const PreferenceInfor defaults;
    QCOMPARE(manager.runningPreferenceInfor()->property(unitColumn), defaults.property(unitColumn));
    // A change of a preference is stored.
    QCOMPARE(defaults.property(unitColumn).toInt(), 250);
    // 120 differs from the default of 250, so finding it in the file proves that the update
    // reached the added column.
    manager.editPreferenceInfor()->setProperty(unitColumn, 120);
    QVERIFY(manager.updateTablePreferencesInfo(manager.editPreferenceInfor()));
    QCOMPARE(db.value(QStringLiteral("SELECT threshold FROM PreferencesInfo")), QVariant(120));
}

// Every column of every table, dropped from a file that holds rows (or from
// an empty table), is named by the notice of the start that adds it back,
// with its table; the next start has nothing to tell.
void TestDataBaseManager::everyColumnAddedBackIsNamed_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("withRows");
    // This fixture serves to read the schema of a new file; each test run builds its own. Since
    // the rows are derived from that schema, a new column comes under test without an edit here,
    // while a new table first trips the count of 14.
    DatabaseFixture db;
    {
        DataBaseManager first;
        QVERIFY(first.isReady());
    }
    const QList<QVariantList> tables =
        db.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    QCOMPARE(tables.size(), 14);
    for (const QVariantList &table : tables) {
        const QString name = table.at(0).toString();
        bool first = true;
        for (const QVariantList &row : db.rows(QStringLiteral("PRAGMA table_info(%1)").arg(name))) {
            if (row.at(5).toInt() != 0)
                continue; // the key column cannot be dropped, nor added back
            const QString column = row.at(1).toString();
            QTest::addRow("%s.%s", qPrintable(name), qPrintable(column)) << name << column << true;
            // The first column that can be dropped is tried on an empty table as well. For Tag
            // this gives tag_name twice, with and without rows, and tag_color once.
            if (first)
                QTest::addRow("%s.%s, no rows", qPrintable(name), qPrintable(column))
                    << name << column << false;
            first = false;
        }
    }
}

void TestDataBaseManager::everyColumnAddedBackIsNamed()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(bool, withRows);
    DatabaseFixture db;
    {
        DataBaseManager first;
        QVERIFY(first.isReady());
    }
    // MasterDevice and PreferencesInfo have default rows from the first start, so every table is
    // emptied first. The test then runs with no row at all or with exactly one.
    QVERIFY(db.exec(QStringLiteral("DELETE FROM %1").arg(table)));
    // DEFAULT VALUES names no column, so the same statement fits each of the 14 tables.
    if (withRows)
        QVERIFY(db.exec(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)));
    // A column of the TV channel settings' key is dropped with the key.
    QVERIFY(db.exec(QStringLiteral("DROP INDEX IF EXISTS TVCHSetting_key")));
    // SQLite refuses to drop a column that an index still uses, so this must come after the index
    // is gone.
    QVERIFY(db.exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(table, column)));

    {
        DataBaseManager manager;
        QVERIFY(manager.isReady());
        // A repair that worked is not a problem: the manager is ready, and the added column is
        // told through repairNotice() instead.
        QCOMPARE(int(manager.startupProblem()), int(DataBaseManager::StartupProblem::None));
        const QString notice = manager.repairNotice();
        QVERIFY2(notice.contains(table) && notice.contains(column),
                 qPrintable(QStringLiteral("%1.%2 not named: \"%3\"").arg(table, column, notice)));
    }
    // With a row, the select must find both the column and the row; without one, an empty result
    // is what the table holds.
    QVERIFY(!db.rows(QStringLiteral("SELECT %1 FROM %2").arg(column, table)).isEmpty() || !withRows);
    // This start works from the file alone, so an empty notice shows that the column was really
    // stored and is not found missing again.
    DataBaseManager again;
    QVERIFY(again.isReady());
    QVERIFY2(again.repairNotice().isEmpty(), qPrintable(again.repairNotice()));
}

namespace {

// A second connection on data.db, as another program holds it: "exclusive"
// (no one else reads), "read" (a read transaction) or "" (nothing held).
class FileHolder
{
public:
    // The local handles end with the constructor, but the connection stays registered under its
    // name and keeps the transaction open. The name is fixed, so one holder can exist at a time.
    // Callers check isHeld() before they rely on the lock, because a failed open or BEGIN is
    // reported there and nowhere else.
    FileHolder(const QString &path, const QString &hold)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name());
        db.setDatabaseName(path);
        m_held = db.open();
        QSqlQuery query(db);
        // BEGIN EXCLUSIVE locks at once. A plain BEGIN is deferred and takes no lock until the
        // first read, which is why the read case also selects from sqlite_master; the shared lock
        // then lasts until the transaction ends, not just as long as the query.
        if (hold == "exclusive")
            m_held = m_held && query.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        else if (hold == "read")
            m_held = m_held && query.exec(QStringLiteral("BEGIN")) &&
                     query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && query.next();
    }
    ~FileHolder()
    {
        {
            // The false keeps database() from opening a connection that is not open. With nothing
            // held, the ROLLBACK fails and its result is ignored. The inner block destroys the
            // handle before the name is removed.
            QSqlDatabase db = QSqlDatabase::database(name(), false);
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(name());
    }
    bool isHeld() const { return m_held; }

private:
    static QString name() { return QStringLiteral("holder"); }
    bool m_held = false;
};

} // namespace

void TestDataBaseManager::fileInUseIsToldWithoutWaiting_data()
{
    QTest::addColumn<QString>("file"); // "missing", "sound" or "garbage"
    QTest::addColumn<QString>("hold");
    // True for the exclusive hold alone. A reader does not shut out other readers, and a file that
    // is missing or is no database is held by nobody.
    QTest::addColumn<bool>("inUse");
    QTest::newRow("held exclusively") << "sound"
                                      << "exclusive" << true;
    QTest::newRow("read by another program") << "sound"
                                             << "read" << false;
    QTest::newRow("free") << "sound"
                          << "" << false;
    QTest::newRow("missing") << "missing"
                             << "" << false;
    QTest::newRow("not a database") << "garbage"
                                    << "" << false;
}

void TestDataBaseManager::fileInUseIsToldWithoutWaiting()
{
    QFETCH(QString, file);
    QFETCH(QString, hold);
    QFETCH(bool, inUse);

    DatabaseFixture db;
    if (file == "sound") {
        DataBaseManager first;
        QVERIFY(first.isReady());
    } else if (file == "garbage") {
        QFile garbage(db.databasePath());
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        // The QFile flushes and closes as it leaves this branch, so the hash below sees all 4096
        // bytes.
        garbage.write(QByteArray(4096, 'x'));
    }
    // Called on the class like isFileInUse() and lockWaitText() below, so a program can look at
    // the file and tell the user about a wait before it builds a manager.
    QCOMPARE(DataBaseManager::databasePath(), db.databasePath());
    // Taken before the holder starts and again after it has gone, because closing the file in
    // between would drop the locks of this process on POSIX systems. For the missing file both
    // hashes are empty, so its absence is checked on its own.
    const QByteArray before = db.fileHash();
    std::unique_ptr<FileHolder> holder;
    if (!hold.isEmpty()) {
        holder = std::make_unique<FileHolder>(db.databasePath(), hold);
        QVERIFY(holder->isHeld());
    }

    QElapsedTimer timer;
    timer.start();
    QCOMPARE(DataBaseManager::isFileInUse(db.databasePath()), inUse);
    // Matters most for the exclusive hold, where a query with the usual busy timeout would sit and
    // wait for the lock before it answered.
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    holder.reset();
    QCOMPARE(QFileInfo::exists(db.databasePath()), file != "missing"); // nothing created
    QCOMPARE(db.fileHash(), before);
    if (inUse)
        QVERIFY(!DataBaseManager::isFileInUse(db.databasePath())); // free once released

    // The path and the phrases are required in every row, held or not, so the text must not depend
    // on a lock being found.
    const QString text = DataBaseManager::lockWaitText();
    QVERIFY2(text.contains(QDir::toNativeSeparators(db.databasePath())), qPrintable(text));
    QVERIFY2(text.contains("in use by another program; waiting"), qPrintable(text));
    QVERIFY2(text.contains("default settings") && text.contains("not saved"), qPrintable(text));
}

void TestDataBaseManager::spentWaitGivesALockedFileUpAtOnce_data()
{
    QTest::addColumn<bool>("locked");
    QTest::newRow("still locked") << true;
    QTest::newRow("free by then") << false;
}

void TestDataBaseManager::spentWaitGivesALockedFileUpAtOnce()
{
    QFETCH(bool, locked);
    // Announced twice, once for each of the two starts below that meet the locked file.
    if (qstrcmp(QTest::currentDataTag(), "still locked") == 0) {
        expectFailureTrace(QStringLiteral("data.db start-up checks failed"));
        expectFailureTrace(QStringLiteral("data.db start-up checks failed"));
    }

    DatabaseFixture db;
    {
        DataBaseManager first;
        QVERIFY(first.isReady());
    }
    std::unique_ptr<FileHolder> holder;
    if (locked) {
        holder = std::make_unique<FileHolder>(db.databasePath(), QStringLiteral("exclusive"));
        QVERIFY(holder->isHeld());
        expectFailureTrace(QStringLiteral("table check not prepared: database is locked"));
    }

    // The start-up has waited for the file already.
    DataBaseManager::setStartupLockWait(0);
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<DataBaseManager> manager = std::make_unique<DataBaseManager>();
    // The locked start is timed twice in this test: here with no wait left, and at the end with
    // the driver's full wait.
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(manager->isReady(), !locked);
    QCOMPARE(int(manager->startupProblem()),
             int(locked ? DataBaseManager::StartupProblem::Locked : DataBaseManager::StartupProblem::None));
    if (!locked) {
        // Once the start-up is over (the event loop ran), the session's
        // statements wait on a busy file as long as the driver does.
        const auto busyTimeout = [] {
            QSqlQuery query(*DataBaseManager::getDatabase());
            return query.exec(QStringLiteral("PRAGMA busy_timeout")) && query.next() ? query.value(0).toInt()
                                                                                     : -1;
        };
        // QTRY_COMPARE handles events between its attempts. A plain QCOMPARE would read the
        // timeout once, before the event loop had a chance to run.
        QTRY_COMPARE(busyTimeout(), DataBaseManager::LockWaitMs);
    }
    manager.reset();
    if (!locked)
        return;

    // Used up by that start-up: the next one waits as the driver does.
    expectFailureTrace(QStringLiteral("table check not prepared: database is locked"));
    // The holder still has its exclusive transaction, so this start meets the same lock; the
    // difference is that setStartupLockWait() is not called again.
    timer.restart();
    manager = std::make_unique<DataBaseManager>();
    // A lower bound this time: a start that gave up at once would fail here. 500 ms are left as
    // tolerance.
    QVERIFY2(timer.elapsed() >= DataBaseManager::LockWaitMs - 500,
             qPrintable(QString::number(timer.elapsed())));
}

void TestDataBaseManager::tableNamesAreWhitelisted()
{
    // One announcement for each of the three refused names below; the calls with "Manufacture" and
    // "Tag" write no such line.
    expectFailureTrace(QStringLiteral("unknown table refused: "));
    expectFailureTrace(QStringLiteral("unknown table refused: "));
    expectFailureTrace(QStringLiteral("unknown table refused: "));
    DatabaseFixture db;
    DataBaseManager manager;
    QVERIFY(manager.checkExistTable("Manufacture"));
    // The text begins with a known table name, so a check that compared just the beginning would
    // let it through to the SQL.
    QVERIFY(!manager.checkExistTable("Manufacture; DROP TABLE Tag"));
    QVERIFY(!manager.deleteAllDataOfTable("Tag; DELETE FROM MasterDevice"));
    // This table does exist in every SQLite file, which shows that presence in the file is not
    // enough: a name has to be one of the program's own tables.
    QVERIFY(!manager.deleteAllDataOfTable("sqlite_master"));
    QVERIFY(manager.checkExistTable("Tag"));
    QCOMPARE(db.value("SELECT count(*) FROM MasterDevice").toInt(), 3);
}

void TestDataBaseManager::deleteAllDataOfTable()
{
    DatabaseFixture db;
    DataBaseManager manager;
    QVERIFY(manager.insertTableManufacture("A", false));
    QVERIFY(manager.insertTableManufacture("B", false));
    QVERIFY(manager.checkExistManufactureData());
    QVERIFY(manager.deleteAllDataOfTable("Manufacture"));
    QVERIFY(!manager.checkExistManufactureData());
    int id = 0;
    // For an INTEGER PRIMARY KEY without AUTOINCREMENT, SQLite takes the largest id present plus
    // one, and 1 in an empty table. A and B had 1 and 2, so a row left behind by the deletion
    // would make this id 2 or 3.
    QVERIFY(manager.insertTableManufacture("C", false, &id));
    QCOMPARE(id, 1);

    // Dropped over the fixture's connection while the manager is running, so checkExistTable() has
    // to ask the file and cannot answer from what it found at its start.
    QVERIFY(db.exec("DROP TABLE Tag"));
    QVERIFY(!manager.checkExistTable("Tag"));
    QVERIFY(!manager.deleteAllDataOfTable("Tag"));
    QVERIFY(!manager.checkExistTable("Tag")); // not created by the attempt
}

void TestDataBaseManager::transactionsAreNotNested()
{
    DatabaseFixture db;
    DataBaseManager manager;
    QVERIFY(manager.beginTransaction());
    expectFailureTrace(QStringLiteral("begin refused: cannot start a transaction within a transaction"));
    // The refusal must leave the first transaction open. If it ended it, the insert below would be
    // stored at once and rollback() would have nothing to undo.
    QVERIFY(!manager.beginTransaction());
    QVERIFY(manager.insertTableManufacture("Rolled back", false));
    QVERIFY(manager.rollback());
    QVERIFY(!manager.checkExistManufactureData());
    QVERIFY(manager.beginTransaction());
    QVERIFY(manager.insertTableManufacture("Kept", false));
    QVERIFY(manager.commit());
    // Read over the fixture's connection, which sees committed rows; on the manager's own
    // connection the row would show up before commit() as well.
    QCOMPARE(db.value("SELECT name FROM Manufacture").toString(), QString("Kept"));
}

void TestDataBaseManager::checkDirPath_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("expected");
    QTest::newRow("folder") << "folder" << true;
    QTest::newRow("folder with trailing slash") << "folder/" << true;
    QTest::newRow("file") << "file" << false;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("read-only file system") << "readonly" << false;
    QTest::newRow("empty") << "empty" << false;
}

void TestDataBaseManager::checkDirPath()
{
    QFETCH(QString, kind);
    QFETCH(bool, expected);
    // Root passes the folder's permission check and is stopped by the file
    // system itself, which is said as a warning; anyone else is stopped by
    // the permission check.
    if (kind == "readonly" && QFileInfo(QStringLiteral("/proc")).isWritable())
        expectFailureTrace(QStringLiteral("cannot create a file in "));
    DatabaseFixture db;
    DataBaseManager manager;

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Serves twice: it is the path for the kind "file", and it is the one entry the folder may
    // hold at the end.
    QFile file(folder.filePath("existing.zip"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    // Stays null for the kind "empty", which none of the branches below matches.
    QString path;
    if (kind == "folder")
        path = folder.path();
    else if (kind == "folder/")
        path = folder.path() + "/";
    else if (kind == "file")
        path = file.fileName();
    else if (kind == "missing")
        path = folder.filePath("absent");
    else if (kind == "readonly")
        path = "/proc"; // no file can be created there, not even by root

    // The working directory belongs to the whole process. A probe that changed into the folder and
    // stayed there would shift the meaning of every relative path.
    const QString currentBefore = QDir::currentPath();
    QCOMPARE(manager.checkDirPath(path), expected);
    QCOMPARE(QDir::currentPath(), currentBefore);
    // A probe file left behind by the check would appear here, a hidden one too because of
    // QDir::Hidden.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"existing.zip"}));
}

// Creates a QCoreApplication, which gives the tests the event loop and the SQL driver plug-ins
// without needing a display. The moc output is included below because the Q_OBJECT class is
// defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestDataBaseManager)
#include "tst_databasemanager.moc"
