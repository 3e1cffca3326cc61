#include "storage/datafolderlock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <thread>

class TestDataFolderLock : public QObject
{
    Q_OBJECT

private slots:
    void secondHolderOfTheFolderIsRefused();
    void lockOfAnEndedProcessIsTakenOver();
    void holdOfTheEndingProcessIsWaitedOut();
    void folderWithoutWritableFileIsNotRefused();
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

QTEST_GUILESS_MAIN(TestDataFolderLock)
#include "tst_datafolderlock.moc"
