#include "common/datafileguard.h"
#include "storage/datafolderlock.h"
#include "tests/support/expectedwarning.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class TestDataFolderLock : public QObject
{
    Q_OBJECT

private slots:
    void secondHolderOfTheFolderIsRefused();
    void lockOfAnEndedProcessIsTakenOver();
    void holdOfTheEndingProcessIsWaitedOut();
    void folderWithoutWritableFileIsNotRefused();
    void lockNobodyHoldsIsNotInUse_data();
    void lockNobodyHoldsIsNotInUse();
};

void TestDataFolderLock::secondHolderOfTheFolderIsRefused()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    {
        DataFolderLock first(folder);
        QVERIFY(first.acquire());
        DataFolderLock second(folder);
        QVERIFY(!second.acquire());
        QVERIFY2(second.refusalText().contains(QDir::toNativeSeparators(folder)),
                 qPrintable(second.refusalText()));
        QVERIFY(second.refusalText().contains("in use"));

        QTemporaryDir other;
        DataFolderLock elsewhere(other.path() + "/");
        QVERIFY(elsewhere.acquire()); // another folder is not in use
    }
    DataFolderLock after(folder);
    QVERIFY(after.acquire()); // free again once the first has ended
}

void TestDataFolderLock::lockOfAnEndedProcessIsTakenOver()
{
    QTemporaryDir dir;
    // A lock file left by a process that no longer runs.
    QFile file(dir.filePath("spectrall.lock"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("2147483000\nspectrall\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    file.close();
    DataFolderLock lock(dir.path() + "/");
    QVERIFY(lock.acquire());
}

void TestDataFolderLock::holdOfTheEndingProcessIsWaitedOut()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    auto *ending = new DataFolderLock(folder);
    QVERIFY(ending->acquire());
    // Another process's hold is refused at once, even when one is ending.
    QElapsedTimer clock;
    clock.start();
    DataFolderLock stranger(folder);
    QVERIFY(!stranger.acquire(QCoreApplication::applicationPid() + 1));
    QVERIFY2(clock.elapsed() < DataFolderLock::EndingProcessWaitMs / 2,
             qPrintable(QString::number(clock.elapsed())));

    // The ending one lets go while the new one waits for it.
    std::thread release([ending] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        delete ending;
    });
    DataFolderLock successor(folder);
    const bool acquired = successor.acquire(QCoreApplication::applicationPid());
    release.join();
    QVERIFY(acquired);
}

void TestDataFolderLock::folderWithoutWritableFileIsNotRefused()
{
    // No file can be created below /proc, not even by root: start-up goes on
    // and the database notice tells the user.
    DataFolderLock lock("/proc/spectrall-test/");
    QVERIFY(lock.acquire());
}

void TestDataFolderLock::lockNobodyHoldsIsNotInUse_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("notice"); // part of the start-up notice; empty: none
    // The file of a run ended by a signal, in a folder that has since
    // become read-only: it cannot be removed.
    QTest::newRow("read-only folder") << "read-only"
                                      << "is read-only";
    // The same for root, who may write every folder: the removal of the
    // file is kept from succeeding by a folder under the name of its guard.
    QTest::newRow("lock that cannot be removed") << "kept"
                                                 << "";
    // Reading the holder's name from a pipe would wait for good.
    QTest::newRow("pipe as the lock file") << "pipe"
                                           << "not a plain file";
}

void TestDataFolderLock::lockNobodyHoldsIsNotInUse()
{
    QFETCH(QString, kind);
    QFETCH(QString, notice);
    // The file stays where it was: said once, as a warning.
    if (kind == "kept")
        expectFailureTrace(QStringLiteral(" cannot be removed from "));
    DataFileGuard::clearNotices();
    QTemporaryDir dir;
    const QString lockPath = dir.filePath("spectrall.lock");
    if (kind == "pipe") {
        QCOMPARE(::mkfifo(QFile::encodeName(lockPath).constData(), 0600), 0);
    } else {
        QFile file(lockPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("2147483000\nspectrall\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        file.close();
    }
    if (kind == "read-only") {
        if (::geteuid() == 0)
            QSKIP("root writes to a read-only folder");
        expectFailureTrace(QStringLiteral(" cannot be removed from "));
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    } else if (kind == "kept") {
        QVERIFY(QDir().mkdir(lockPath + ".rmlock"));
    }
    if (kind == "pipe")
        expectFailureTrace(QStringLiteral("data file not used: "));
    DataFolderLock lock(dir.path() + "/");
    const bool acquired = lock.acquire();
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(acquired);
    const QString notices = DataFileGuard::notices().join('\n');
    if (notice.isEmpty()) {
        QVERIFY2(notices.isEmpty(), qPrintable(notices));
    } else {
        QVERIFY2(notices.contains(notice), qPrintable(notices));
        QVERIFY2(notices.contains(QDir::toNativeSeparators(dir.path())), qPrintable(notices));
    }
    QVERIFY(!notices.contains("in use"));
}

QTEST_GUILESS_MAIN(TestDataFolderLock)
#include "tst_datafolderlock.moc"
