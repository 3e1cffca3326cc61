// The alert log files: naming, choosing and rotating the current file,
// deleting old files, and writing lines.

#include "fixture_files.h"

#include "filemanager.h"
#include "tests/support/expectedwarning.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace FilesFixture;

namespace {

// The name alone gives a prepared file its age: the file itself is created during the test, so
// only the stamp in its name can make it look hours or days old to the manager.
QString logPath(const TemporaryHome &home, const QDateTime &stamp)
{
    return home.logFolder() + QLatin1Char('/') + FileManager::createLogFileName(stamp);
}

QStringList folderEntries(const TemporaryHome &home)
{
    return QDir(home.logFolder()).entryList(QDir::Files, QDir::Name);
}

} // namespace

// Checks how FileManager names, picks, rotates and deletes alert logs. The manager already chooses
// its log file while it is constructed, so each test that builds one declares a TemporaryHome
// first and prepares the folder before the manager. Being declared later, the manager is also
// destroyed first, while its folder still exists.
class TestAlertLog : public QObject
{
    Q_OBJECT

private slots:
    void fileNames_data();
    void fileNames();
    void startUpCreatesFolderAndWrites();
    void movedDataDirectoryTakesTheLogs();
    void lineBreaksCannotForgeLines();
    void rotationByDuration_data();
    void rotationByDuration();
    void rotationBySize();
    void oldFilesDeleted();
    void folderSizeIsCapped();
    void unusableFolderIsRetried();
    void limits();
};

// A name counts only as a whole: prefix, 14 digits, then .txt. In the accepted row 20210314090507
// reads as 2021-03-14 09:05:07; the other rows must give an invalid time.
void TestAlertLog::fileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDateTime>("stamp"); // invalid: not a log file

    QTest::newRow("log file") << "Spectrall-Monitor-Log-20210314090507.txt"
                              << QDateTime(QDate(2021, 3, 14), QTime(9, 5, 7));
    QTest::newRow("digits only") << "20210314090507.txt" << QDateTime();
    QTest::newRow("other extension") << "Spectrall-Monitor-Log-20210314090507.csv" << QDateTime();
    QTest::newRow("13 digits") << "Spectrall-Monitor-Log-2021031409050.txt" << QDateTime();
    QTest::newRow("15 digits") << "Spectrall-Monitor-Log-202103140905070.txt" << QDateTime();
    QTest::newRow("prefix twice") << "Spectrall-Monitor-Log-Spectrall-Monitor-Log-20210314090507.txt"
                                  << QDateTime();
    // The shape is right here, 14 digits between prefix and extension, so the refusal has to come
    // from the date itself.
    QTest::newRow("month 13") << "Spectrall-Monitor-Log-20211314090507.txt" << QDateTime();
    QTest::newRow("notes") << "notes.txt" << QDateTime();
}

void TestAlertLog::fileNames()
{
    QFETCH(QString, name);
    QFETCH(QDateTime, stamp);
    QCOMPARE(FileManager::dateTimeFromLogFileName(name), stamp);
    // Naming and parsing must be exact inverses, or the manager would not recognise files it
    // created itself.
    if (stamp.isValid())
        QCOMPARE(FileManager::createLogFileName(stamp), name);
}

void TestAlertLog::startUpCreatesFolderAndWrites()
{
    TemporaryHome home;
    // Shows that the folder is absent at first, so that finding it after the next step proves the
    // constructor made it.
    QVERIFY(!QDir(home.logFolder()).exists());
    FileManager manager;
    QVERIFY(QDir(home.logFolder()).exists());
    QCOMPARE(QFileInfo(manager.currentLogFilePath()).absolutePath(), home.logFolder());
    QVERIFY(
        FileManager::dateTimeFromLogFileName(QFileInfo(manager.currentLogFilePath()).fileName()).isValid());

    const QString line =
        QStringLiteral("Mar 14 09:05:07, KLV-Q7740, 12, 1, Vocal 1 Remaining battery is 1 bar "
                       "or less, [INFO]");
    QVERIFY(manager.writeToLogFile(line));
    QVERIFY(manager.writeToLogFile(QStringLiteral("Mar 14 09:05:08, KLV-Q7740, 3, Reboot, [INFO]")));
    // Each write adds one line feed and leaves the text as it was given.
    QCOMPARE(readBytes(manager.currentLogFilePath()),
             line.toUtf8() + "\nMar 14 09:05:08, KLV-Q7740, 3, Reboot, [INFO]\n");
    QCOMPARE(folderEntries(home).size(), 1);
}

void TestAlertLog::movedDataDirectoryTakesTheLogs()
{
    TemporaryHome home;
    QTemporaryDir data;
    // This has to follow TemporaryHome, whose constructor removes the variable.
    qputenv("SPECTRALL_DATA_DIR", data.path().toLocal8Bit());
    FileManager manager;
    // The manager has looked up its folder by now. The variable must go here, because
    // TemporaryHome only restores an earlier value and would leave this one set for the tests that
    // follow.
    qunsetenv("SPECTRALL_DATA_DIR");
    QCOMPARE(QFileInfo(manager.currentLogFilePath()).absolutePath(),
             QDir(data.path()).absolutePath() + QStringLiteral("/Logs"));
    QVERIFY(!QDir(home.logFolder()).exists());
}

void TestAlertLog::lineBreaksCannotForgeLines()
{
    TemporaryHome home;
    FileManager manager;
    const QString forged =
        QStringLiteral("Mar 14 09:05:07, KLV-QD6630, 7, 2, Vocal\r\nMar 14 09:05:07, FAKE, 1, "
                       "Reboot, [INFO]\u2028x\t Tx mute on, [INFO]");
    QVERIFY(manager.writeToLogFile(forged));
    const QByteArray content = readBytes(manager.currentLogFilePath());
    // The only line feed left is the one that ends the written line; a second one would make the
    // FAKE part look like an entry of its own.
    QCOMPARE(content.count('\n'), 1);
    QVERIFY(!content.contains('\r'));
    QVERIFY(!content.contains('\t'));
    // Two spaces after "Vocal": the carriage return and the line feed are each replaced by one
    // space, not dropped or merged.
    QVERIFY(content.startsWith("Mar 14 09:05:07, KLV-QD6630, 7, 2, Vocal  Mar 14"));
    QVERIFY(content.endsWith("Tx mute on, [INFO]\n"));
}

void TestAlertLog::rotationByDuration_data()
{
    QTest::addColumn<qint64>("ageSeconds");
    QTest::addColumn<bool>("continued");
    // Limit 22 hours, counted in whole hours: 21:59 continues, 22:00 rotates.
    QTest::newRow("21 h 58 min") << qint64(21 * 3600 + 58 * 60) << true;
    // The rows keep one or two minutes away from the limit, so the time that passes between
    // stamping the file and choosing it cannot change the result.
    QTest::newRow("22 h 1 min") << qint64(22 * 3600 + 60) << false;
    QTest::newRow("a few seconds") << qint64(5) << true;
}

void TestAlertLog::rotationByDuration()
{
    QFETCH(qint64, ageSeconds);
    QFETCH(bool, continued);

    TemporaryHome home;
    QVERIFY(QDir().mkpath(home.logFolder()));
    const QDateTime stamp = QDateTime::currentDateTime().addSecs(-ageSeconds);
    const QString previous = logPath(home, stamp);
    QVERIFY(writeBytes(previous, "earlier line\n"));

    // The choice is checked only after a write, so it covers both the constructor and the check
    // made when writing.
    FileManager manager;
    QVERIFY(manager.writeToLogFile(QStringLiteral("next line")));
    if (continued) {
        QCOMPARE(manager.currentLogFilePath(), previous);
        QCOMPARE(readBytes(previous), QByteArray("earlier line\nnext line\n"));
        QCOMPARE(folderEntries(home).size(), 1);
    } else {
        QVERIFY(manager.currentLogFilePath() != previous);
        QCOMPARE(readBytes(previous), QByteArray("earlier line\n"));
        QCOMPARE(readBytes(manager.currentLogFilePath()), QByteArray("next line\n"));
        QCOMPARE(folderEntries(home).size(), 2); // the earlier file is kept
    }
}

void TestAlertLog::rotationBySize()
{
    TemporaryHome home;
    QVERIFY(QDir().mkpath(home.logFolder()));
    // One hour old is well below the 22 hours, so size alone decides in this test.
    const QString previous = logPath(home, QDateTime::currentDateTime().addSecs(-3600));
    {
        // The inner block closes the file before the manager looks at its size.
        QFile file(previous);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(10LL * 1048576)); // exactly the 10 MB limit
    }

    FileManager manager;
    QCOMPARE(manager.currentLogFilePath(), previous);
    QVERIFY(manager.writeToLogFile(QStringLiteral("a")));
    // The limit is inclusive and is compared before the write: 10485760 bytes are not too many, so
    // "a" and its line feed still go in and make 10485762.
    QCOMPARE(QFileInfo(previous).size(), 10LL * 1048576 + 2); // still written to
    QVERIFY(manager.writeToLogFile(QStringLiteral("b")));
    QVERIFY(manager.currentLogFilePath() != previous); // one byte more: a new file
    QCOMPARE(readBytes(manager.currentLogFilePath()), QByteArray("b\n"));
    QCOMPARE(QFileInfo(previous).size(), 10LL * 1048576 + 2);

    // A smaller limit takes effect at the next write.
    manager.changeConfigLogfileMaxday(30, 22, 1);
    const QString second = manager.currentLogFilePath();
    QVERIFY(manager.writeToLogFile(QStringLiteral("c")));
    // The second file holds only "b" and a line feed, far below the new limit of 1 MB, so it stays
    // in use.
    QCOMPARE(manager.currentLogFilePath(), second);
}

void TestAlertLog::folderSizeIsCapped()
{
    // Full files of earlier days: choosing the log file trims the folder to
    // its cap, oldest first.
    TemporaryHome home;
    QVERIFY(QDir().mkpath(home.logFolder()));
    const QDateTime now = QDateTime::currentDateTime();
    // Eight files of 8 MB make 64 MB. Each one is below the 10 MB for a single file, so only the
    // cap on the whole folder can remove them.
    const qint64 fileBytes = 8LL * 1048576;
    QStringList paths;
    // Counts down from eight days to one, so paths runs from oldest to newest. All are younger
    // than the 30 days after which files are deleted, and the newest, at 24 hours, is too old to
    // be continued.
    for (int i = 8; i >= 1; --i) {
        const QString path = logPath(home, now.addSecs(-i * 24 * 3600));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(fileBytes)); // sparse: no disk is used
        paths << path;
    }
    FileManager manager;
    for (int i = 0; i < 1000; ++i)
        QVERIFY(manager.writeToLogFile(QStringLiteral("line %1").arg(i)));
    // The cast comes first so that the product is computed in 64 bits.
    const qint64 cap = qint64(FileManager::LogFolderFilesOfMaxSize) * manager.logMaxSizeMB() * 1048576;
    qint64 total = 0;
    for (const QString &name : folderEntries(home))
        total += QFileInfo(home.logFolder() + QLatin1Char('/') + name).size();
    QVERIFY2(total <= cap, qPrintable(QString::number(total)));
    QVERIFY(8 * fileBytes > cap);
    QVERIFY(!QFile::exists(paths.first())); // the oldest went first
    QVERIFY(QFile::exists(paths.last()));
}

void TestAlertLog::oldFilesDeleted()
{
    TemporaryHome home;
    QVERIFY(QDir().mkpath(home.logFolder()));
    const QDate today = QDate::currentDate();
    // The two stamps are only 61 seconds apart, and both files are about 30 days old or more in
    // elapsed time. What separates them is the calendar date, 31 against 30 days back, so age must
    // be counted in dates and not in hours.
    const QString days31 = logPath(home, QDateTime(today.addDays(-31), QTime(23, 59, 0)));
    const QString days30 = logPath(home, QDateTime(today.addDays(-30), QTime(0, 0, 1)));
    // Each name misses the log file pattern in one respect. Such files belong to the user and must
    // survive every clean-up, however old the date in the name is.
    const QString others[] = {
        home.logFolder() + QStringLiteral("/notes.txt"),
        home.logFolder() + QStringLiteral("/20200101000000.txt"),
        home.logFolder() + QStringLiteral("/Spectrall-Monitor-Log-20200101000000.csv"),
        home.logFolder() + QStringLiteral("/Spectrall-Monitor-Log-20200101000000.txt.bak"),
    };
    QVERIFY(writeBytes(days31, "old\n"));
    QVERIFY(writeBytes(days30, "kept\n"));
    for (const QString &path : others)
        QVERIFY(writeBytes(path, "mine\n"));

    FileManager manager; // old files go when the log file is chosen at start-up
    QVERIFY(!QFile::exists(days31));
    QVERIFY(QFile::exists(days30));
    for (const QString &path : others)
        QCOMPARE(readBytes(path), QByteArray("mine\n"));
    QVERIFY(manager.currentLogFilePath() != days30); // 30 days old: past the duration limit

    // With a shorter day limit, the next rotation removes the 30-day file too.
    manager.changeConfigLogfileMaxday(29, 1, 10);
    const QString current = manager.currentLogFilePath();
    QVERIFY(writeBytes(current, "")); // keep it small
    QVERIFY(QFile::remove(current));  // the folder holds no recent log file: rotate
    QVERIFY(manager.writeToLogFile(QStringLiteral("x")));
    QVERIFY(!QFile::exists(days30));
    for (const QString &path : others)
        QVERIFY(QFile::exists(path));
}

void TestAlertLog::unusableFolderIsRetried()
{
    TemporaryHome home;
    // A regular file where the documents folder should be: nothing can be created.
    QVERIFY(writeBytes(home.path() + QStringLiteral("/Documents"), "in the way"));
    // Each attempt traces the folder; the failed write is traced once.
    RepeatedFailureTrace folderRefused(QStringLiteral("Cannot create dir ") + home.logFolder());
    expectFailureTrace(QStringLiteral("writeToLogFile:file is null"));
    FileManager manager;
    QVERIFY(manager.currentLogFilePath().isEmpty());
    QVERIFY(!manager.writeToLogFile(QStringLiteral("lost")));
    QVERIFY(!manager.writeToLogFile(QStringLiteral("lost too")));

    // Once the folder can be made, the next write opens a file.
    QVERIFY(QFile::remove(home.path() + QStringLiteral("/Documents")));
    // The same manager recovers without being built anew. The refused lines are not kept for
    // later, so the file starts with "kept".
    QVERIFY(manager.writeToLogFile(QStringLiteral("kept")));
    QCOMPARE(readBytes(manager.currentLogFilePath()), QByteArray("kept\n"));
}

void TestAlertLog::limits()
{
    TemporaryHome home;
    FileManager manager;
    // The rotation and deletion tests rely on these defaults of 30 days, 22 hours and 10 MB;
    // changing one means changing their file ages and sizes as well.
    QCOMPARE(manager.logMaxDays(), 30);
    QCOMPARE(manager.logMaxHours(), 22);
    QCOMPARE(manager.logMaxSizeMB(), 10);
    manager.changeConfigLogfileMaxday(90, 1, 100);
    QCOMPARE(manager.logMaxDays(), 90);
    QCOMPARE(manager.logMaxHours(), 1);
    QCOMPARE(manager.logMaxSizeMB(), 100);
}

// Runs the tests without a GUI application, so no display is needed. The moc include below is
// required because the class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(TestAlertLog)
#include "tst_alertlog.moc"
