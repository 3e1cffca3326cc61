/*
 * Builds real DataManager objects against a temporary data directory and looks at them through
 * getters, signal spies and the files on disk. Each test makes its DataManagerFixture before the
 * manager: the manager is given no path, yet its files appear in the fixture's directory. Since
 * locals die in reverse order, the manager is gone before that directory is. Two tests hold the
 * manager in a unique_ptr and reset it by hand, so that the stop of the calculation thread can be
 * timed. Timing checks use bounds rather than exact values, to leave room for a busy machine.
 */
#include "common/threadhandoff.h"
#include "common/threadreaper.h"
#include "coordination/calculationmanager.h"
#include "datamanager/datamanager.h"
#include "files/filemanager.h"
#include "fixture_datamanager.h"
#include "model/channellist.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/multipointlst.h"
#include "model/pagelist.h"
#include "storage/databasemanager.h"
#include "tests/support/expectedwarning.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

#include <memory>

// Construction of the data manager in a data directory: the files it
// creates, the objects it owns, the calculation thread, the monitor refresh
// timer, and the bounded stop of the thread at destruction.
class TestDataManagerStartup : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs these slots in the order of declaration. None needs an earlier one, as each
    // builds its own fixture and manager.
    void emptyDataDirectory();
    void secondStartKeepsTheFiles();
    void ownedObjectsAndPages();
    void refreshTimerTicks();
    void fileManagerResultsAreRelayed();
    void rejectedMultipointSettingsAreReported();
    void unmatchingRunsFromTheEventLoop();
    void destructionStopsTheThreadInTime();
    void blockedCalculationDoesNotHangDestruction();
    void unusableDatabaseIsReportedNotFatal();
    void dataFileTakenDuringTheStartIsWaitedForOnce();
};

void TestDataManagerStartup::emptyDataDirectory()
{
    DataManagerFixture fixture;
    QVERIFY(fixture.isValid());
    // With nothing here beforehand, the two files found below can only have been written while the
    // manager was constructed.
    QVERIFY(QDir(fixture.dataDirectory()).isEmpty());

    DataManager manager;
    QVERIFY(manager.databaseReady());
    QVERIFY(QFile::exists(fixture.filePath("data.db")));
    QVERIFY(QFile::exists(fixture.filePath("MultiPointData.txt")));

    QVERIFY(manager.workerThread());
    QVERIFY(manager.workerThread()->isRunning());
    QVERIFY(manager.calculationManager());
    // Thread affinity decides where queued calls and slots of the calculation manager run: in the
    // worker thread, not in the thread that built the manager.
    QCOMPARE(manager.calculationManager()->thread(), manager.workerThread());

    // The timer already runs when the constructor returns, and it repeats: one timeout every 100
    // ms until it is stopped.
    QVERIFY(manager.monitorRefreshTimer().isActive());
    QCOMPARE(manager.monitorRefreshTimer().interval(), 100);
    QVERIFY(!manager.monitorRefreshTimer().isSingleShot());

    // The connection controller comes from the controller, later.
    QVERIFY(!manager.connectionController());
}

void TestDataManagerStartup::secondStartKeepsTheFiles()
{
    DataManagerFixture fixture;
    // The settings are written before any manager exists. The byte comparison at the end then
    // shows that neither start replaced or reformatted them.
    QFile settings(fixture.filePath("MultiPointData.txt"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("Threshold:-70\nHysteresis:4\nTime:500\n");
    settings.close();

    {
        // The inner scope destroys the first manager, and so ends its use of the directory, before
        // the second one opens the same data.db.
        DataManager first;
        QVERIFY(first.databaseReady());
    }
    DataManager second;
    QVERIFY(second.databaseReady());
    QVERIFY(second.workerThread()->isRunning());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll(), QByteArray("Threshold:-70\nHysteresis:4\nTime:500\n"));
}

void TestDataManagerStartup::ownedObjectsAndPages()
{
    DataManagerFixture fixture;
    DataManager manager;
    QVERIFY(manager.getDataBaseManager());
    QVERIFY(manager.fileManager());
    QVERIFY(manager.deviceLibrary());
    QVERIFY(manager.userSettingFrequency());
    QVERIFY(manager.tagList());
    QVERIFY(manager.channelList());
    QVERIFY(manager.multiPointLst());
    QVERIFY(manager.projectProperties());
    QVERIFY(manager.projectPropertiesRunning());
    // The two project property objects must be distinct, or a change to one would show in the
    // other.
    QVERIFY(manager.projectProperties() != manager.projectPropertiesRunning());
    QVERIFY(manager.masterRX(0) && manager.masterRX(1) && manager.masterRX(0) != manager.masterRX(1));
    QVERIFY(manager.currentWalkTestResult());
    QVERIFY(manager.masterDevices().isEmpty());

    QVERIFY(manager.deviceList() && manager.detectedDeviceList());
    // The two lists are set up differently: only the list of detected devices has the powered-only
    // flag on.
    QVERIFY(!manager.deviceList()->poweredOnlyCategories());
    QVERIFY(manager.detectedDeviceList()->poweredOnlyCategories());

    // Nothing has a Qt parent: the data manager is the only owner.
    QVERIFY(!manager.deviceList()->parent());
    // A Qt parent would delete its children itself, and a second owner would mean a second delete.
    QVERIFY(!manager.getDataBaseManager()->parent());
    QVERIFY(!manager.fileManager()->parent());

    // A new manager starts with one monitor page, which is checked and already current. Ids of
    // these pages start at 1, so looking up 0 gives null.
    QCOMPARE(manager.pageList().size(), 1);
    PageList *first = manager.pageList().first();
    QCOMPARE(first->pageName(), QStringLiteral("Monitor 01"));
    QCOMPARE(first->id(), 1);
    QVERIFY(first->checked());
    QCOMPARE(manager.currentMonitorPageId(), 1);
    QCOMPARE(manager.getPageListById(1), first);
    QVERIFY(!manager.getPageListById(0));

    // The online page is kept in a list of its own with id 0. getPageListById(0) returned null
    // above, so that lookup does not cover this list.
    QCOMPARE(manager.onlinePageList().size(), 1);
    PageList *online = manager.onlinePageList().first();
    QCOMPARE(online->pageName(), QStringLiteral("Monitor Online"));
    QCOMPARE(online->id(), 0);
    QVERIFY(!online->checked());

    // The name is trimmed, "  Online 2 " becoming "Online 2", and the list still holds one page.
    // The page is read from the list again because the earlier pointer need not name the same
    // object after this call.
    manager.initMonitorOnlinePage("  Online 2 ");
    QCOMPARE(manager.onlinePageList().size(), 1);
    QCOMPARE(manager.onlinePageList().first()->pageName(), QStringLiteral("Online 2"));
}

void TestDataManagerStartup::refreshTimerTicks()
{
    DataManagerFixture fixture;
    DataManager manager;
    QSignalSpy ticks(&manager.monitorRefreshTimer(), &QTimer::timeout);
    QTest::qWait(550);
    // At 100 ms a wait of 550 ms gives about five ticks. The range of 2 to 8 accepts late or
    // bunched ticks but still fails a timer that is stopped or far too fast.
    QVERIFY2(ticks.count() >= 2 && ticks.count() <= 8, qPrintable(QString::number(ticks.count())));
}

void TestDataManagerStartup::fileManagerResultsAreRelayed()
{
    DataManagerFixture fixture;
    DataManager manager;
    QSignalSpy errors(&manager, &DataManager::errorFromFileManager);
    QSignalSpy successes(&manager, &DataManager::processSuccess);
    // The signals are emitted directly, so no file operation is needed. The counts are checked
    // without running the event loop, which means the relay has to happen inside the emit.
    emit manager.fileManager()->errorFromFileManager(4, 2);
    emit manager.fileManager()->processSuccess(5, 7);
    QCOMPARE(errors.count(), 1);
    // Four different numbers are used so that swapped arguments, or an error relayed as a success,
    // would show.
    QCOMPARE(errors.first(), QVariantList({4, 2}));
    QCOMPARE(successes.count(), 1);
    QCOMPARE(successes.first(), QVariantList({5, 7}));
}

void TestDataManagerStartup::rejectedMultipointSettingsAreReported()
{
    DataManagerFixture fixture;
    DataManager manager;
    const QString path = fixture.filePath("bad.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Only the threshold is not a number. The other two lines can be read, which is why the unread
    // list further down holds just "Threshold".
    file.write("Threshold:abc\nHysteresis:6\nTime:1000\n");
    file.close();

    QSignalSpy errors(&manager, &DataManager::errorFromFileManager);
    // The expected trace has to be announced before the import, since the import writes it.
    expectFailureTrace(QStringLiteral("multipoint settings file refused, the defaults are used: ") + path);
    QVERIFY(!manager.importMultiPointFromFile(path));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first(), QVariantList({11, 5}));
    // The path is kept even though the file was refused.
    QCOMPARE(manager.multiPointFilePath(), path);
    QCOMPARE(manager.multiPointFileUnread(), QStringList{QStringLiteral("Threshold")});

    // A missing file is created with the defaults and read.
    const QString fresh = fixture.filePath("fresh.txt");
    QVERIFY(manager.importMultiPointFromFile(fresh));
    QVERIFY(QFile::exists(fresh));
    // The count is still the one from the refused file: creating a missing file is not reported as
    // an error.
    QCOMPARE(errors.count(), 1);
}

void TestDataManagerStartup::unmatchingRunsFromTheEventLoop()
{
    DataManagerFixture fixture;
    DataManager manager;
    auto *unit = new Device();
    unit->setId(5);
    manager.deviceList()->addDevice(unit);
    unit->setMatchedStatus(true);
    unit->setMacAddress("00:11:22:33:44:55");

    // The unit is still matched when the emit returns and changes once events are processed, so
    // the connection is a queued one. Code that emits this signal can therefore finish its work on
    // the unit before the unit is altered.
    emit manager.deviceList()->unmatchedDeviceWhenChangeNetworkSignal(unit->id(), false);
    QVERIFY(unit->matchedStatus()); // not inside the emitting call
    QCoreApplication::processEvents();
    QVERIFY(!unit->matchedStatus());
    // Without the third argument the address is cleared together with the link; the second emit
    // below passes true and keeps it.
    QCOMPARE(unit->macAddress(), QString());

    unit->setMatchedStatus(true);
    unit->setMacAddress("00:11:22:33:44:55");
    emit manager.deviceList()->unmatchedDeviceWhenChangeNetworkSignal(unit->id(), false, true);
    QCoreApplication::processEvents();
    QVERIFY(!unit->matchedStatus());
    QCOMPARE(unit->macAddress(), QStringLiteral("00:11:22:33:44:55")); // a reboot keeps the address
}

void TestDataManagerStartup::destructionStopsTheThreadInTime()
{
    DataManagerFixture fixture;
    auto manager = std::make_unique<DataManager>();
    // Both pointers are fetched while the manager lives. The QPointer turns null by itself when
    // the calculation manager is deleted, so it may be read after the reset.
    QThread *thread = manager->workerThread();
    QPointer<CalculationManager> calculation = manager->calculationManager();
    QVERIFY(thread->isRunning());
    bool finished = false;
    // QThread emits finished from the ending thread. A direct connection runs the lambda there at
    // once; a queued one would wait for this thread's event loop, which does not run before the
    // flag is read.
    connect(
        thread, &QThread::finished, this,
        [&finished] {
            finished = true;
            // The flag is a plain bool written in one thread and read in another. Release here and
            // acquire after the reset, both on the flag's address, put the write before the read.
            ThreadHandOff::release(&finished);
        },
        Qt::DirectConnection);

    QElapsedTimer clock;
    clock.start();
    manager.reset();
    // Staying below the time-out shows that the thread ended by itself and the wait did not run
    // out.
    QVERIFY2(clock.elapsed() < DataManager::WorkerStopTimeoutMs,
             qPrintable(QString::number(clock.elapsed())));
    // Ordered by the thread's end, which the destruction waited for.
    ThreadHandOff::acquire(&finished);
    QVERIFY(finished);
    // The calculation manager went with the thread.
    QVERIFY(calculation.isNull());
}

void TestDataManagerStartup::blockedCalculationDoesNotHangDestruction()
{
    DataManagerFixture fixture;
    auto manager = std::make_unique<DataManager>();
    QThread *thread = manager->workerThread();
    QPointer<CalculationManager> calculation = manager->calculationManager();

    // Something on the calculation thread that ignores every stop request.
    QSemaphore entered;
    QSemaphore release;
    // The calculation manager lives in the worker thread, so the lambda is queued to that thread
    // and blocks its event loop. A request to quit cannot take effect until the lambda returns.
    QMetaObject::invokeMethod(calculation.data(), [&] {
        entered.release();
        release.acquire();
    });
    // Wait until the lambda is really running. Otherwise the stop could reach the event loop first
    // and the thread would end without ever being blocked.
    QVERIFY(entered.tryAcquire(1, 5000));

    QElapsedTimer clock;
    clock.start();
    manager.reset();
    const qint64 elapsed = clock.elapsed();
    // The lower bound shows that the destructor used its whole waiting time, with 50 ms for clock
    // differences; the upper bound shows that it then gave up instead of waiting for the lambda.
    QVERIFY2(elapsed >= DataManager::WorkerStopTimeoutMs - 50 &&
                 elapsed < DataManager::WorkerStopTimeoutMs + 2000,
             qPrintable(QString::number(elapsed)));
    // Qt aborts the program when a running QThread is destroyed, so the thread has to outlive its
    // manager here. The QPointer watches for its later deletion.
    QPointer<QThread> left(thread);
    QVERIFY(left && left->isRunning());

    // Once the work returns, the thread ends as it was asked to, and it is
    // freed with the manager that lived in it: nothing is left at exit.
    release.release();
    // The retry loop keeps processing events, so deletions that are posted to this thread can take
    // place while it waits.
    QTRY_VERIFY_WITH_TIMEOUT(left.isNull(), 10000);
    QVERIFY(calculation.isNull());
    QCOMPARE(ThreadReaper::pending(), 0);
}

void TestDataManagerStartup::unusableDatabaseIsReportedNotFatal()
{
    // These traces come from the manager's construction, so they are announced before it.
    expectFailureTrace(QStringLiteral("data.db cannot be opened; the preferences run on their defaults"));
    expectFailureTrace(QStringLiteral("data.db could not be opened or checked"));
    expectFailureTrace(QStringLiteral("cannot open "));
    DataManagerFixture fixture;
    // A folder where data.db should be: the database cannot be opened.
    QVERIFY(QDir(fixture.dataDirectory()).mkdir("data.db"));
    DataManager manager;
    QVERIFY(!manager.databaseReady());
    // The thread, the timer and the settings file do not depend on the database, and are there
    // even though databaseReady() is false.
    QVERIFY(manager.workerThread()->isRunning());
    QVERIFY(manager.monitorRefreshTimer().isActive());
    QVERIFY(QFile::exists(fixture.filePath("MultiPointData.txt")));
}

// data.db taken by another program's exclusive transaction once the start-up
// checks have passed (after the start looked at it): the reads the start
// still makes wait on it together for the time the splash names at most,
// not each for that time, and the user is told that the file was locked.
void TestDataManagerStartup::dataFileTakenDuringTheStartIsWaitedForOnce()
{
    DataManagerFixture fixture;
    std::make_unique<DataManager>().reset(); // a first start wrote the file
    const QString holder = QStringLiteral("another program");
    {
        // The handle lives only in this scope, while the connection stays registered under its
        // name. The later steps fetch it again by that name.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), holder);
        db.setDatabaseName(fixture.filePath(QStringLiteral("data.db")));
        QVERIFY(db.open());
    }
    // Ends the foreign transaction on every way out, a failed check included. The inner scope
    // drops the handle first, because Qt warns when a connection is removed while a handle to it
    // still exists.
    const auto release = qScopeGuard([&holder] {
        {
            QSqlDatabase db = QSqlDatabase::database(holder, false);
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(holder);
    });
    // Declared before the manager and so destroyed after it. The manager is also destroyed before
    // the guard above rolls back, so its destructor still runs with the file locked.
    const RepeatedFailureTrace refusals(failureTracePatternOf(QStringLiteral("database is locked")));

    QElapsedTimer clock;
    clock.start();
    auto manager = std::make_unique<DataManager>(nullptr, DataManager::StartupImports::InBackground);
    QVERIFY(manager->databaseReady());
    // The lock is taken only after databaseReady() has held, so the opening has succeeded and only
    // the reads below meet the lock.
    QVERIFY(QSqlQuery(QSqlDatabase::database(holder, false)).exec(QStringLiteral("BEGIN EXCLUSIVE")));
    // The rest of the start, as the controller makes it before the window.
    manager->getDeviceLibraryDB();
    manager->getTagListFromDB();
    manager->getMasterDeviceFromDB();
    manager->finishStartupImports();
    manager->markProjectUnchanged();
    const qint64 elapsed = clock.elapsed();
    // One shared wait plus 2500 ms for the rest of the work. Waits that added up over the five
    // calls would lengthen the start with every read.
    QVERIFY2(elapsed < DataBaseManager::LockWaitMs + 2500, qPrintable(QString::number(elapsed)));
    const QString told = manager->getDataBaseManager()->startupProblemText();
    QVERIFY2(told.contains(QStringLiteral("locked by another program")), qPrintable(told));
}

// The guiless main creates a QCoreApplication: timers and queued calls work, and no display is
// needed.
QTEST_GUILESS_MAIN(TestDataManagerStartup)
#include "tst_datamanagerstartup.moc"
