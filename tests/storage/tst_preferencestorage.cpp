/*
 * Runs DataBaseManager on the database that DatabaseFixture provides and compares the places where
 * preferences live: the PreferencesInfo row, the running and edit records, and the g_ globals that
 * mirror the running record. Tests that need an existing database let a first manager create it in
 * an inner scope, change the row by SQL and then start a second manager. The fixture is declared
 * before the manager, so it is destroyed after it. The globals outlive a single test, so tests
 * read them after a manager has started or stored. The last two tests cover tags and the project
 * folder.
 */
#include "common/constants.h"
#include "fixture_database.h"
#include "model/tag.h"
#include "storage/databasemanager.h"
#include "storage/passwordhash.h"
#include "storage/preferenceinfor.h"

#include <QDir>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QStandardPaths>
#include <QtTest>

namespace {

QString downloadFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

// The mirror global of every int preference.
QList<QPair<const char *, int *>> mirror()
{
    // The entries hold pointers to the globals, so a list built at any moment reads their present
    // values. The names are looked up as Qt properties: property() gives an invalid QVariant for
    // an unknown name, and that reads as 0. A new int preference needs an entry here, or neither
    // mirrorDifference() nor fillDistinct() will cover it.
    return {{"password", &g_Password},
            {"editFunction", &g_EditFunction},
            {"deviceList", &g_DeviceList},
            {"monitor", &g_Monitor},
            {"bgColor", &g_BgColor},
            {"monitorPageChk", &g_MonitorPageChk},
            {"monitorPageID", &g_MonitorPageID},
            {"multiPoint", &g_MultiPoint},
            {"countryID", &g_CountryID},
            {"unitID", &g_UnitID},
            {"riskChannel", &g_RiskChannel},
            {"threshold", &g_Threshold},
            {"lowBatteryThreshold", &g_LowBatteryThreshold},
            {"lowBatteryAlert", &g_LowBatteryAlert},
            {"lowBatteryLogging", &g_LowBatteryLogging},
            {"lowRFSignalThreshold", &g_LowRFSignalThreshold},
            {"lowRFSignalAlert", &g_LowRFSignalAlert},
            {"lowRFSignalLogging", &g_LowRFSignalLogging},
            {"txMuteAlert", &g_TxMuteAlert},
            {"txMuteLogging", &g_TxMuteLogging},
            {"rxMuteAlert", &g_RxMuteAlert},
            {"rxMuteLogging", &g_RxMuteLogging},
            {"antennaAlert", &g_AntennaAlert},
            {"antennaLogging", &g_AntennaLogging},
            {"rfOverloadAlert", &g_RfOverloadAlert},
            {"rfOverloadLogging", &g_RfOverloadLogging},
            {"afOverloadAlert", &g_AfOverloadAlert},
            {"afOverloadLogging", &g_AfOverloadLogging},
            {"interfenceAlertAlert", &g_InterfenceAlertAlert},
            {"interfenceAlertLogging", &g_InterfenceAlertLogging},
            {"switchBackupFrequencyAlert", &g_SwitchBackupFrequencyAlert},
            {"switchBackupFrequencyLogging", &g_SwitchBackupFrequencyLogging},
            {"rebootAlert", &g_RebootAlert},
            {"rebootLogging", &g_RebootLogging},
            {"powerAlert", &g_PowerAlert},
            {"powerLogging", &g_PowerLogging},
            {"deviceDetectionAlert", &g_DeviceDetectionAlert},
            {"deviceDetectionLogging", &g_DeviceDetectionLogging},
            {"internalProcessingErrorAlert", &g_InternalProcessingErrorAlert},
            {"internalProcessingErrorLogging", &g_InternalProcessingErrorLogging},
            {"danteConnectionErrorAlert", &g_DanteConnectionErrorAlert},
            {"danteConnectionErrorLogging", &g_DanteConnectionErrorLogging},
            {"changeFrequencyAlert", &g_ChangeFrequencyAlert},
            {"changeFrequencyLogging", &g_ChangeFrequencyLogging},
            {"chargingStatusAlert", &g_ChargingStatusAlert},
            {"chargingStatusLogging", &g_ChargingStatusLogging},
            {"tempAlertAlert", &g_TempAlertAlert},
            {"tempAlertLogging", &g_TempAlertLogging},
            {"maxFileSize", &g_MaxFileSize},
            {"maxFileDuration", &g_MaxFileDuration},
            {"maxFileDaysToKeepFiles", &g_MaxFileDaysToKeepFiles},
            {"isAutoCheckVersion", &g_IsAutoCheckVersion}};
}

// Empty when every mirror global equals the record, else the first difference.
QString mirrorDifference(const PreferenceInfor *record)
{
    // The name of the first differing property is returned instead of a bool, so a failing
    // QCOMPARE against QString() prints which preference is out of step.
    for (const auto &entry : mirror()) {
        if (record->property(entry.first).toInt() != *entry.second)
            return QString::fromLatin1(entry.first);
    }
    // The two text preferences are compared separately because mirror() holds int pointers only.
    if (g_PassString != record->passString())
        return QStringLiteral("passString");
    if (g_DirectorSaveKLVSPL != record->directorSaveKLVSPL())
        return QStringLiteral("directorSaveKLVSPL");
    return QString();
}

// Sets every int preference to a value of its own.
void fillDistinct(PreferenceInfor *record)
{
    // Values count up from 3, so password gets 3, editFunction 4, deviceList 5 and so on. With
    // equal values, two swapped columns or globals would go unnoticed.
    int value = 3;
    for (const auto &entry : mirror())
        record->setProperty(entry.first, value++);
}

// Collects trace lines while it lives.
class MessageCatcher
{
public:
    MessageCatcher()
    {
        // The text is static because a Qt message handler is a plain function without an object.
        // Clearing it here keeps lines of an earlier catcher out, and it also means that two
        // catchers must not be alive at once.
        s_text.clear();
        m_previous = qInstallMessageHandler(&MessageCatcher::handler);
        // Trace lines are off unless turned on.
        QLoggingCategory::setFilterRules(QStringLiteral("spectrall.*.debug=true"));
    }
    ~MessageCatcher()
    {
        // Empty rules drop the filter set in the constructor. The previous handler must come back
        // too, or Qt Test would no longer see the messages of later tests.
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(m_previous);
    }
    static QString text() { return s_text; }

private:
    static void handler(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        // Messages are collected and not passed on to the previous handler, so they do not show in
        // the test output while a catcher lives.
        s_text += message + '\n';
    }
    static QString s_text;
    QtMessageHandler m_previous;
};
QString MessageCatcher::s_text;

} // namespace

// The slots rely on starting from a database of their own: each test builds its own
// DatabaseFixture, and several expect row ids to start at 1.
class TestPreferenceStorage : public QObject
{
    Q_OBJECT

private slots:
    void firstStartRunsOnResetValues();
    void onlyUpdateCheckAndSaveFolderCarryOver();
    void deletedSaveFolderRewritesTheRow();
    void mirrorFollowsStoreAndReset();
    void dialogSaveAndCancel();
    void passwordIsStoredAsHashOnly();
    void plainPasswordOfOlderFileIsHashed();
    void importTakesPasswordOnlyWithLockFlag();
    void updateWithoutRowInsertsIt();
    void updateWritesEveryRow();
    void bootUpMonitorPage_data();
    void bootUpMonitorPage();
    void tagsAreRead();
    void projectFolder();
};

void TestPreferenceStorage::firstStartRunsOnResetValues()
{
    DatabaseFixture db;
    DataBaseManager manager;
    const PreferenceInfor *running = manager.runningPreferenceInfor();
    // The expected values come from a reset record, not a new one. The two differ, for example in
    // maxFileSize, which is 10 after a reset and 1 in a new record.
    PreferenceInfor reset;
    reset.resetToDefault();
    for (const auto &entry : mirror())
        QCOMPARE(running->property(entry.first).toInt(), reset.property(entry.first).toInt());
    QCOMPARE(running->directorSaveKLVSPL(), downloadFolder());
    QCOMPARE(running->isAutoCheckVersion(), 1);
    // The folder passed the probe: the default row was not rewritten.
    QCOMPARE(db.value("SELECT maxFileDuration FROM PreferencesInfo").toInt(), 2);
    // No store was called, so the globals must already have been filled while the manager was
    // constructed.
    QCOMPARE(mirrorDifference(running), QString());
}

void TestPreferenceStorage::onlyUpdateCheckAndSaveFolderCarryOver()
{
    DatabaseFixture db;
    {
        // Creates the tables and the default row. The scope ends this manager before the row is
        // changed, so the second one has to read the change from the database.
        DataBaseManager first;
    }
    // The folder must really exist while the second manager starts; a missing one is replaced, as
    // deletedSaveFolderRewritesTheRow() shows.
    QTemporaryDir folder;
    QVERIFY(db.exec("UPDATE PreferencesInfo SET multiPoint = 1, lowRFSignalThreshold = -80, "
                    "isAutoCheckVersion = 0, directorSaveKLVSPL = ?",
                    {folder.path()}));

    DataBaseManager manager;
    // Both records must agree after start-up: multiPoint 1 and threshold -80 in the row give way
    // to the reset values 0 and -90, while the update check and the folder are taken from the row.
    for (const PreferenceInfor *record : {manager.runningPreferenceInfor(), manager.editPreferenceInfor()}) {
        QCOMPARE(record->multiPoint(), 0);
        QCOMPARE(record->lowRFSignalThreshold(), -90);
        QCOMPARE(record->isAutoCheckVersion(), 0);
        QCOMPARE(record->directorSaveKLVSPL(), folder.path());
    }
    QCOMPARE(g_MultiPoint, 0);
    QCOMPARE(g_LowRFSignalThreshold, -90);
    QCOMPARE(g_IsAutoCheckVersion, 0);
    QCOMPARE(g_DirectorSaveKLVSPL, folder.path());
    // The row keeps its values until the next store.
    QCOMPARE(db.rows("SELECT multiPoint, lowRFSignalThreshold FROM PreferencesInfo"),
             QList<QVariantList>({{1, -80}}));
}

void TestPreferenceStorage::deletedSaveFolderRewritesTheRow()
{
    DatabaseFixture db;
    {
        DataBaseManager first;
    }
    // Nothing creates the folder "gone", so the check of the save folder fails at the next start.
    QVERIFY(
        db.exec("UPDATE PreferencesInfo SET multiPoint = 1, isAutoCheckVersion = 0, directorSaveKLVSPL = ?",
                {db.dataDirectory() + "/gone"}));

    DataBaseManager manager;
    QCOMPARE(manager.runningPreferenceInfor()->directorSaveKLVSPL(), downloadFolder());
    // The rewrite covers the whole row, not just the folder: multiPoint goes from 1 to its reset
    // value 0 and maxFileSize is 10. isAutoCheckVersion stays 0 because it was carried over before
    // the row was written.
    QCOMPARE(
        db.rows(
            "SELECT multiPoint, isAutoCheckVersion, maxFileSize, directorSaveKLVSPL FROM PreferencesInfo"),
        QList<QVariantList>({{0, 0, 10, downloadFolder()}}));
}

void TestPreferenceStorage::mirrorFollowsStoreAndReset()
{
    DatabaseFixture db;
    DataBaseManager manager;
    PreferenceInfor *running = manager.runningPreferenceInfor();
    fillDistinct(running);
    running->setPassString("lock");
    // An existing folder is needed here, since the reset below is expected to keep it.
    running->setDirectorSaveKLVSPL(db.dataDirectory());
    QVERIFY(manager.storePreferenceInfo());
    // The globals follow on the store; changing the running record alone is not what this checks.
    QCOMPARE(mirrorDifference(running), QString());
    QCOMPARE(db.value("SELECT tempAlertLogging FROM PreferencesInfo").toInt(), running->tempAlertLogging());
    // The names cross over here: the int property password is kept in the column passwordchk,
    // while the column password holds the hash text.
    QCOMPARE(db.value("SELECT passwordchk FROM PreferencesInfo").toInt(), running->password());

    manager.resetPreferenceInfo();
    QCOMPARE(manager.runningPreferenceInfor(), running); // the same records are reused
    QCOMPARE(running->maxFileSize(), 10);
    // A reset keeps the same two values as a start does, the save folder and the update check. All
    // the others return to their reset values, such as 10 for maxFileSize.
    QCOMPARE(running->directorSaveKLVSPL(), db.dataDirectory());
    QCOMPARE(running->isAutoCheckVersion(),
             db.value("SELECT isAutoCheckVersion FROM PreferencesInfo").toInt());
    QCOMPARE(mirrorDifference(running), QString());
    // The edit record must be reset along with the running one, or the dialog would offer the old
    // values.
    QCOMPARE(mirrorDifference(manager.editPreferenceInfor()), QString());
}

void TestPreferenceStorage::dialogSaveAndCancel()
{
    DatabaseFixture db;
    DataBaseManager manager;
    // The dialog receives the edit record as a QObject pointer inside a QVariant. Each such call
    // also refreshes that record from the running one, which is how a cancelled edit is dropped.
    auto *edit = qobject_cast<PreferenceInfor *>(manager.getPreferenceInfor().value<QObject *>());
    QCOMPARE(edit, manager.editPreferenceInfor());

    edit->setThreshold(400); // closed without saving
    // The edit record is separate from the running one, so 400 must not show up here before a
    // save.
    QCOMPARE(manager.runningPreferenceInfor()->threshold(), 250);
    edit = qobject_cast<PreferenceInfor *>(manager.getPreferenceInfor().value<QObject *>());
    QCOMPARE(edit->threshold(), 250); // refreshed from the running record

    edit->setThreshold(400);
    edit->setMonitorPageChk(1);
    // Saving carries the edit record over to the running record, the globals and the row; the
    // checks below look at each of the three.
    QVERIFY(manager.savePreferenceInfo());
    QCOMPARE(manager.runningPreferenceInfor()->threshold(), 400);
    QCOMPARE(g_Threshold, 400);
    QCOMPARE(manager.getBootUpChecked(), 1);
    QCOMPARE(db.value("SELECT threshold FROM PreferencesInfo").toInt(), 400);
}

void TestPreferenceStorage::passwordIsStoredAsHashOnly()
{
    DatabaseFixture db;
    DataBaseManager manager;
    PreferenceInfor *edit = manager.editPreferenceInfor();
    // The flag and the password text are separate preferences, so the lock is set up by giving
    // both.
    edit->setPassword(1);
    edit->setPassString("ab12");
    QVERIFY(manager.savePreferenceInfo());

    const QString stored = db.value("SELECT password FROM PreferencesInfo").toString();
    QVERIFY(PasswordHash::isHashed(stored));
    QVERIFY(!stored.contains("ab12"));
    // The mirror global must hold the hash as well, not just the database column.
    QVERIFY(!g_PassString.contains("ab12"));
    QVERIFY(manager.verifyPassword("ab12"));
    // A shortened password and an empty one are both refused once a password is set.
    QVERIFY(!manager.verifyPassword("ab1"));
    QVERIFY(!manager.verifyPassword(""));
}

void TestPreferenceStorage::plainPasswordOfOlderFileIsHashed()
{
    DatabaseFixture db;
    {
        DataBaseManager first;
    }
    // Writing by SQL goes around setPassString(), which would have hashed the text, and so leaves
    // a row with a readable password.
    QVERIFY(db.exec("UPDATE PreferencesInfo SET password = 'clear'"));
    DataBaseManager manager;
    // The row is read again without a store in between, so the start alone must have replaced the
    // plain text in the database.
    const QString stored = db.value("SELECT password FROM PreferencesInfo").toString();
    QVERIFY(PasswordHash::isHashed(stored));
    QVERIFY(PasswordHash::verify("clear", stored));
}

void TestPreferenceStorage::importTakesPasswordOnlyWithLockFlag()
{
    DatabaseFixture db;
    DataBaseManager manager;
    PreferenceInfor *running = manager.runningPreferenceInfor();
    running->setPassString("current");
    const QString folder = running->directorSaveKLVSPL();

    PreferenceInfor imported;
    // With the flag at 0 the imported password is ignored, but the rest is still taken: the
    // threshold becomes 300 and the flag itself 0.
    imported.setPassword(0);
    imported.setPassString("other");
    imported.setThreshold(300);
    manager.setPreferenceInfoFromImport(&imported);
    QVERIFY(running->verifyPassword("current"));
    QCOMPARE(running->threshold(), 300);
    QCOMPARE(running->password(), 0);
    QCOMPARE(running->directorSaveKLVSPL(), folder); // stays with the installation

    imported.setPassword(1);
    {
        // The inner scope limits the catching to this one import and restores the handler and the
        // filter rules straight after it.
        MessageCatcher messages;
        manager.setPreferenceInfoFromImport(&imported);
        // Finding "threshold" proves that trace lines were caught at all. Without it, the two
        // checks below would also pass on empty text.
        QVERIFY(messages.text().contains("threshold"));
        // Neither the typed password nor its hash may reach the trace.
        QVERIFY(!messages.text().contains(imported.passString()));
        QVERIFY(!messages.text().contains("other"));
    }
    QVERIFY(running->verifyPassword("other"));

    // With the flag still at 1, an empty imported password counts as a password and replaces
    // "other", instead of being skipped as missing.
    imported.setPassString("");
    manager.setPreferenceInfoFromImport(&imported);
    QVERIFY(running->verifyPassword(""));
    QVERIFY(manager.storePreferenceInfo());
    QCOMPARE(g_Password, 1);
    // There is nothing to compare for a null record; the call just has to return.
    manager.setPreferenceInfoFromImport(nullptr);
}

void TestPreferenceStorage::updateWithoutRowInsertsIt()
{
    DatabaseFixture db;
    DataBaseManager manager;
    // An SQL UPDATE on an empty table succeeds without changing a row, so success alone would not
    // show that the values were stored. The row with countryID 7 must exist afterwards.
    QVERIFY(db.exec("DELETE FROM PreferencesInfo"));
    manager.runningPreferenceInfor()->setCountryID(7);
    QVERIFY(manager.storePreferenceInfo());
    QCOMPARE(db.rows("SELECT countryID FROM PreferencesInfo"), QList<QVariantList>({{7}}));
}

void TestPreferenceStorage::updateWritesEveryRow()
{
    DatabaseFixture db;
    {
        DataBaseManager first;
    }
    // Adds a second row with page 5. The save folder is copied from the first row so that the new
    // one names the same folder when the manager starts.
    QVERIFY(db.exec("INSERT INTO PreferencesInfo (passwordchk, monitorPageID, directorSaveKLVSPL) "
                    "SELECT passwordchk, 5, directorSaveKLVSPL FROM PreferencesInfo"));
    DataBaseManager manager;
    QCOMPARE(manager.editPreferenceInfor()->monitorPageID(), -1); // reset values after start-up
    // A record filled straight from the table shows what the rows hold, which the start-up values
    // of the manager's own records hide.
    PreferenceInfor probe;
    manager.queryPreferencesInfo(&probe);
    QCOMPARE(probe.monitorPageID(), 5); // the last row prevails
    manager.runningPreferenceInfor()->setUnitID(1);
    QVERIFY(manager.storePreferenceInfo());
    // Both rows get the new value, so the update is not limited to one id.
    QCOMPARE(db.rows("SELECT unitID FROM PreferencesInfo"), QList<QVariantList>({{1}, {1}}));
}

void TestPreferenceStorage::bootUpMonitorPage_data()
{
    QTest::addColumn<int>("checked");
    QTest::addColumn<int>("pageId");
    QTest::addColumn<int>("expected");
    QTest::newRow("on") << 1 << 4 << 4;
    QTest::newRow("on without page") << 1 << -1 << -1;
    QTest::newRow("off") << 0 << 4 << -1;
    // Just the value 1 turns the page on; 2 gives -1 just as 0 does, so a test for non-zero would
    // fail here.
    QTest::newRow("other value") << 2 << 4 << -1;
}

void TestPreferenceStorage::bootUpMonitorPage()
{
    QFETCH(int, checked);
    QFETCH(int, pageId);
    QFETCH(int, expected);
    DatabaseFixture db;
    DataBaseManager manager;
    manager.runningPreferenceInfor()->setMonitorPageChk(checked);
    manager.runningPreferenceInfor()->setMonitorPageID(pageId);
    // The two getters are asked right after the record is passed on for the globals; no store is
    // called in this test.
    manager.saveGlobleAttributes(manager.runningPreferenceInfor());
    QCOMPARE(manager.getBootUpChecked(), checked);
    QCOMPARE(manager.getBootUpMonitorPageID(), expected);
}

void TestPreferenceStorage::tagsAreRead()
{
    DatabaseFixture db;
    {
        DataBaseManager first;
    }
    // Just the text '1' marks a backup tag. '0', the empty text and 'y' must all read as false.
    QVERIFY(db.exec(
        "INSERT INTO Tag (tag_name, tag_color, tag_backup) VALUES "
        "('Backup', '#f1bd3f', '1'), ('Zero', '#000', '0'), ('Empty', '#111', ''), ('Other', '#222', 'y')"));
    DataBaseManager manager;
    // getTagList() reads the table and getListTag() hands out the result, so the order of the two
    // calls matters.
    manager.getTagList();
    const QList<QObject *> tags = manager.getListTag();
    QCOMPARE(tags.size(), 4);
    const QList<bool> backup{true, false, false, false};
    for (int i = 0; i < 4; ++i) {
        const auto *tag = qobject_cast<const Tag *>(tags.at(i));
        // The ids follow the order of insertion and start at 1, hence i + 1.
        QCOMPARE(tag->tagID(), i + 1);
        QCOMPARE(tag->tagBackup(), backup.at(i));
    }
    QCOMPARE(qobject_cast<const Tag *>(tags.first())->tagColor(), QString("#f1bd3f"));
    // The test deletes the tags it was handed.
    qDeleteAll(tags);
}

void TestPreferenceStorage::projectFolder()
{
    DatabaseFixture db;
    DataBaseManager manager;
    // The path is a global, so it is given a known value first. A query without a row must leave
    // that value alone.
    PATH_OF_PROJECT_FILE = "C:/";
    QVERIFY(!manager.checkExistProjectInfoData());
    manager.queryProjectInfo();
    QCOMPARE(PATH_OF_PROJECT_FILE, QString("C:/"));

    QVERIFY(manager.insertTableProjectInfo("/projects/one"));
    QCOMPARE(db.rows("SELECT id, path FROM ProjectInfo"), QList<QVariantList>({{1, "/projects/one"}}));
    QVERIFY(manager.updateTableProjectInfo(1, "/projects/two"));
    // A row that is missing is written rather than reported as stored.
    QVERIFY(manager.updateTableProjectInfo(3, "/projects/three"));
    QCOMPARE(db.rows("SELECT id, path FROM ProjectInfo ORDER BY id"),
             QList<QVariantList>({{1, "/projects/two"}, {3, "/projects/three"}}));
    manager.queryProjectInfo();
    // The path comes from row 1 even though row 3 was written later. For preferences the last row
    // prevails, so the two queries differ here.
    QCOMPARE(PATH_OF_PROJECT_FILE, QString("/projects/two"));
}

// Runs without a display on a QCoreApplication; the .moc include below supplies the meta-object
// code of the test class above.
QTEST_GUILESS_MAIN(TestPreferenceStorage)
#include "tst_preferencestorage.moc"
