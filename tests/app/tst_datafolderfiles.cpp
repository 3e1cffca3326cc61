#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "common/datafileguard.h"
#include "datamanager/datamanager.h"
#include "files/filemanager.h"
#include "fixture_appcontroller.h"
#include "model/multipointsettingfile.h"
#include "storage/databasemanager.h"
#include "storage/preferenceinfor.h"
#include "tests/support/expectedwarning.h"

// The program's own files of the data folder are read only when they are
// plain files: a named pipe under one of their names never stops the
// start-up, the user is told once which file was not used, and the program
// runs on its defaults. A full or unwritable alert log folder is told once.
class TestDataFolderFiles : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void pipeUnderAnOwnNameIsToldAndSkipped_data();
    void pipeUnderAnOwnNameIsToldAndSkipped();
    void oversizedOwnFileIsToldAndSkipped();
    void alertLogThatCannotBeWrittenIsToldOnce();
};

namespace {

// Until stopped, frees whatever waits in open(2) on the pipe after a
// generous wait (a reader gets its end, a writer a reader), so that a faulty
// start-up fails the test instead of hanging it.
class PipeWatch
{
public:
    explicit PipeWatch(const QString &path)
        : m_thread([this, path] {
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!m_stop && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (m_stop)
                return;
            m_freed = true;
            const QByteArray name = QFile::encodeName(path);
            const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            while (!m_stop) {
                const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (writer >= 0)
                    ::close(writer);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            if (reader >= 0)
                ::close(reader);
        })
    {}
    ~PipeWatch() { stop(); }
    // Whether a reader had to be freed.
    bool stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_freed;
    }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_freed{false};
    std::thread m_thread;
};

} // namespace

void TestDataFolderFiles::init()
{
    DataFileGuard::clearNotices();
}

void TestDataFolderFiles::pipeUnderAnOwnNameIsToldAndSkipped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("trace"); // the failure trace it gives
    QTest::newRow("language file") << "setting.ini"
                                   << "data file not used: ";
    QTest::newRow("multipoint settings") << "MultiPointData.txt"
                                         << "data file not used: ";
    QTest::newRow("database") << "data.db"
                              << "data.db is not a plain file";
}

void TestDataFolderFiles::pipeUnderAnOwnNameIsToldAndSkipped()
{
    QFETCH(QString, name);
    QFETCH(QString, trace);
    if (qstrcmp(QTest::currentDataTag(), "database") == 0)
        expectFailureTrace(QStringLiteral("data.db could not be opened or checked"));
    if (qstrcmp(QTest::currentDataTag(), "multipoint settings") == 0)
        expectFailureTrace(QStringLiteral("importMultiPointFromFile: cannot create or open "));
    AppControllerFixture fixture;
    const QString path = fixture.filePath(name);
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    expectFailureTrace(trace);
    PipeWatch watch(path);
    AppController *controller = fixture.start();
    QVERIFY2(!watch.stop(), "the start-up waited on the pipe");
    QVERIFY(controller->getFinishedInitialization());

    // Told once, naming the file; the pipe is left as it is.
    const QString notice = controller->startupNotice();
    QVERIFY2(notice.contains(QDir::toNativeSeparators(path)), qPrintable(notice));
    QCOMPARE(notice.count(QDir::toNativeSeparators(path)), 1);
    struct stat status;
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
    // The defaults are in use.
    QVERIFY(controller->isUsingEnglish());
}

void TestDataFolderFiles::oversizedOwnFileIsToldAndSkipped()
{
    expectFailureTrace(QStringLiteral("importMultiPointFromFile: cannot create or open "));
    AppControllerFixture fixture;
    // Valid lines, then more than the file may hold.
    QByteArray text = "Threshold:-70\nHysteresis:9\nTime:500\n";
    text.append(QByteArray(int(MultiPointSettingFile::MaxFileSize) + 1, '\n'));
    QVERIFY(fixture.writeFile(QStringLiteral("MultiPointData.txt"), text));
    expectFailureTrace(QStringLiteral("data file not used: "));
    AppController *controller = fixture.start();
    const QString notice = controller->startupNotice();
    QVERIFY2(notice.contains(QStringLiteral("MultiPointData.txt")), qPrintable(notice));
    QVERIFY2(notice.contains(QStringLiteral("larger than")), qPrintable(notice));
}

void TestDataFolderFiles::alertLogThatCannotBeWrittenIsToldOnce()
{
    AppControllerFixture fixture;
    AppController *controller = fixture.start();
    PreferenceInfor *preferences =
        controller->getDataManager()->getDataBaseManager()->runningPreferenceInfor();
    preferences->setLowBatteryLogging(1);
    MonitorLog log;
    log.dateText = QStringLiteral("Dec 17 10:00:00");
    log.modelName = QStringLiteral("KLV-Q7740");
    log.deviceIdText = QStringLiteral("1");
    log.alertText = QStringLiteral(", Sample");
    log.logText = log.alertText;

    QSignalSpy told(controller, &AppController::alertLogNotWritten);
    controller->executeWriteToLogFile(Alert::ALERT_LOW_BATTERY, log);
    QCOMPARE(told.count(), 0);

    // The folder goes: a plain file takes its name, so that nothing can be
    // created there, also as root.
    const QString folder = FileManager::logFolderPath();
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(fixture.writeFile(QStringLiteral("Logs"), "not a folder"));
    {
        RepeatedFailureTrace noFolder(QStringLiteral("Cannot create dir "));
        RepeatedFailureTrace failures(QStringLiteral("writeToLogFile"));
        for (int i = 0; i < 5; ++i)
            controller->executeWriteToLogFile(Alert::ALERT_LOW_BATTERY, log);
        controller->writeStrToLogFile(QStringLiteral("a line from the window"));
    }
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.first().at(0).toString(), QDir::toNativeSeparators(folder));

    // Written again: a later failure is told again.
    QVERIFY(QFile::remove(fixture.filePath(QStringLiteral("Logs"))));
    controller->executeWriteToLogFile(Alert::ALERT_LOW_BATTERY, log);
    QCOMPARE(told.count(), 1);
}

QTEST_MAIN(TestDataFolderFiles)
#include "tst_datafolderfiles.moc"
