/*
 * Runs the start-up of a real controller on a fixture and watches it through signal spies. Tests
 * that need to act before or during start-up take the controller from controller() and call
 * initAppcontroller() themselves, while the others let start() do it. Emitters stored in the data
 * tables fire backend signals or call the controller, and the spies or a small QML document then
 * show what came out. Global values such as g_CurrentProjectFile and the one application object
 * outlive each fixture, so the tests that depend on them set them first.
 */
#include <QFileOpenEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/applicationstartup.h"
#include "app/devicelisttab.h"
#include "app/monitortab.h"
#include "common/constants.h"
#include "communication/connectioncontroller.h"
#include "datamanager/datamanager.h"
#include "fixture_appcontroller.h"
#include "storage/databasemanager.h"
#include "tests/support/expectedwarning.h"

using Emitter = std::function<void(AppController *)>;
// Lets a std::function be kept in a QVariant, which addColumn<Emitter>() and QFETCH(Emitter, ...)
// need.
Q_DECLARE_METATYPE(Emitter)

// The controller's start-up: what exists and is wired at each announced
// step, the start tab, the relays of the backend's reports, the delayed
// report of a rejected multipoint file and the project opened at start.
class TestAppControllerStartup : public QObject
{
    Q_OBJECT
private slots:
    void stepsInOrder();
    // Qt Test calls the function with the _data suffix first and then runs the test of the same
    // name once for each row it added.
    void onlyMonitor_data();
    void onlyMonitor();
    void relays_data();
    void relays();
    void documentsHearTheRelayedCode_data();
    void documentsHearTheRelayedCode();
    void rejectedMultipointFileReportedLater();
    void startupProject_data();
    void startupProject();
    void initialisesOnce();
    void dataFileInUseIsWaitedForAndTold_data();
    void dataFileInUseIsWaitedForAndTold();
};

// The handlers are connected before initAppcontroller(), because the steps are announced while
// that call is still running. Each handler checks the state at its own step and notes its name,
// and the final comparison proves that every step came once and in order.
void TestAppControllerStartup::stepsInOrder()
{
    AppControllerFixture fixture;
    TestAppController *controller = fixture.controller();
    QVERIFY(!controller->getFinishedInitialization());
    QVERIFY(!controller->getDataManager());

    QStringList events;
    QSignalSpy busy(controller, &AppController::deviceBusy);
    QSignalSpy fileErrors(controller, &AppController::errorFromFileManager);
    connect(controller, &AppController::tabChanged, this, [&](int tab) {
        events << QStringLiteral("tab %1").arg(tab);
        // The backend exists, the device signals are wired, the data
        // manager's are not yet.
        QVERIFY(controller->getDataManager() && controller->getConnectionController());
        QVERIFY(controller->currentTab() == controller->deviceListTab());
        // The count is 1 right after the emission, so the relay is a direct one and is already
        // connected at this step.
        emit controller->getConnectionController()->deviceBusy();
        QCOMPARE(busy.count(), 1);
        // The counterpart of the check above: a data manager signal emitted at this step does not
        // reach the controller yet. Wiring it earlier would make this count 1.
        emit controller->getDataManager()->errorFromFileManager(1, 1);
        QCOMPARE(fileErrors.count(), 0);
    });
    connect(controller, &AppController::initializationFinished, this, [&] {
        events << QStringLiteral("finished %1").arg(controller->getFinishedInitialization());
        // Created inside the handler, so it counts just the emission on the next line. That one
        // arrives, which shows that the data manager was wired between the tab step and this one.
        QSignalSpy refreshed(controller, &AppController::refreshNotificationWalkTest);
        emit controller->getDataManager()->walkTestNotificationChanged();
        QCOMPARE(refreshed.count(), 1);
        // What the start-up document does in its handler.
        controller->startDisplayMainwindow();
    });
    connect(controller, &AppController::displayMainWindowChanged, this,
            [&] { events << QStringLiteral("main window"); });
    controller->initAppcontroller();
    // "finished 1" holds the flag as a number: getFinishedInitialization() is already true while
    // the signal is being delivered. "main window" comes last because the finished handler itself
    // asks for it.
    QCOMPARE(events, (QStringList{"tab 0", "finished 1", "main window"}));
    QVERIFY(controller->getFinishedInitialization());
}

// Runs through all eight combinations of the three flags. Only 1/0/0, the monitor without editing
// and without the device list, expects true; 1/0/1 for example expects false.
void TestAppControllerStartup::onlyMonitor_data()
{
    QTest::addColumn<int>("monitor");
    QTest::addColumn<int>("edit");
    QTest::addColumn<int>("deviceList");
    QTest::addColumn<bool>("onlyMonitor");
    for (int m = 0; m < 2; ++m)
        for (int e = 0; e < 2; ++e)
            for (int d = 0; d < 2; ++d)
                QTest::addRow("%d/%d/%d", m, e, d) << m << e << d << (m == 1 && e == 0 && d == 0);
}

void TestAppControllerStartup::onlyMonitor()
{
    QFETCH(int, monitor);
    QFETCH(int, edit);
    QFETCH(int, deviceList);
    // The flags are globals of the whole process, so their values are kept here and put back at
    // the end for the tests that follow.
    const int saved[3] = {g_Monitor, g_EditFunction, g_DeviceList};
    g_Monitor = monitor;
    g_EditFunction = edit;
    g_DeviceList = deviceList;
    // Built after the flags are set, so the controller never sees the earlier values.
    AppControllerFixture fixture;
    QTEST(fixture.controller()->checkOnlyMonitor(), "onlyMonitor");
    // The limit mode depends on the edit flag alone: 0/0/1 and 1/0/0 both expect true, 0/1/0
    // expects false.
    QCOMPARE(fixture.controller()->checkLimitMode(), edit == 0);
    g_Monitor = saved[0];
    g_EditFunction = saved[1];
    g_DeviceList = saved[2];
}

void TestAppControllerStartup::relays_data()
{
    QTest::addColumn<Emitter>("emitter");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QVariantList>("arguments");
    // The rows are built before any controller exists, so the backend is looked up when the
    // emitter runs and not here. Both helpers capture nothing and are copied into the emitters,
    // which therefore stay valid after this function has returned.
    auto dm = [](AppController *c) {
        return c->getDataManager();
    };
    auto cc = [](AppController *c) {
        return c->getConnectionController();
    };
    struct Row
    {
        const char *name;
        Emitter emitter;
        const char *signal;
        QVariantList arguments;
    };
    // Each row names a source signal and the controller signal it must cause, with the arguments
    // expected there. One source may have several rows: B4 and B6 emit the same data manager
    // signal and look for two different results. B7 emits a signal of the controller itself, which
    // has to lead on to a second one; B10 reaches that same signal from the data manager.
    const QList<Row> rows = {
        {"A1", [=](AppController *c) { emit cc(c)->deviceBusy(); }, "deviceBusy()", {}},
        {"A2", [=](AppController *c) { emit cc(c)->deviceError(3); }, "deviceError(int)", {3}},
        {"A3", [=](AppController *c) { emit dm(c)->deviceError(4); }, "deviceError(int)", {4}},
        {"A20",
         [=](AppController *c) { emit cc(c)->needRefreshUnmatchedDetectedDevice(); },
         "requestRefreshUnmatchedDeviceSignal()",
         {}},
        {"B1",
         [=](AppController *c) { emit dm(c)->errorFromFileManager(2, 3); },
         "errorFromFileManager(int,int)",
         {2, 3}},
        {"B2",
         [=](AppController *c) { emit dm(c)->processSuccess(4, 7); },
         "processSuccess(int,int)",
         {4, 7}},
        {"B3",
         [=](AppController *c) { emit dm(c)->dataOfUnmatchedDeviceDetectedChanged(); },
         "dataOfUnmatchedDeviceDetectedChanged()",
         {}},
        {"B4",
         [=](AppController *c) { emit dm(c)->deviceOfUnmatchedDeviceDetectedChanged(); },
         "deviceOfUnmatchedDeviceDetectedChanged()",
         {}},
        {"B6",
         [=](AppController *c) { emit dm(c)->deviceOfUnmatchedDeviceDetectedChanged(); },
         "deviceOfSelectRxChanged()",
         {}},
        {"B7",
         [=](AppController *c) { emit c->deviceOfUnmatchedDeviceDetectedChanged(); },
         "deviceOfSelectRxForUserScanChanged()",
         {}},
        {"B8",
         [=](AppController *c) { emit dm(c)->sortSuccesCategorySignal(); },
         "sortDeviceOfCategorySuccess()",
         {}},
        {"B9",
         [=](AppController *c) { emit dm(c)->sortDeviceOfSelectRxSuccess(); },
         "deviceOfSelectRxWalkTestChanged()",
         {}},
        {"B10",
         [=](AppController *c) { emit dm(c)->sortDeviceOfSelectRxForUserScanSuccess(); },
         "deviceOfSelectRxForUserScanChanged()",
         {}},
        {"B13",
         [=](AppController *c) { emit dm(c)->autoMatchDevice(1, 2, QStringLiteral("Receiver")); },
         "autoMatchDeviceSignal(int,int,QString)",
         {1, 2, QStringLiteral("Receiver")}},
        {"B14",
         [=](AppController *c) { emit dm(c)->finishedExecuteStopCalc(); },
         "finishedExecuteStopCalc()",
         {}},
        {"B15",
         [=](AppController *c) { emit dm(c)->finishedExecuteStopCalcForQuickcheck(); },
         "finishedExecuteStopCalcForQuickcheck()",
         {}},
        {"B16",
         [=](AppController *c) { emit dm(c)->sendFrequencyToRealDeviceResultSignal(true); },
         "sendFrequencyToRealDeviceResultSignal(bool)",
         {true}},
        {"B17",
         [=](AppController *c) { emit dm(c)->addTagForDeviceSuccess(); },
         "addTagForDeviceSuccess()",
         {}},
        {"B18",
         [=](AppController *c) { emit dm(c)->addTagForChannelSuccess(); },
         "addTagForChannelSuccess()",
         {}},
        {"B19",
         [=](AppController *c) { emit dm(c)->removeTagForChannelSuccess(); },
         "removeTagForChannelSuccess()",
         {}},
        {"B20", [=](AppController *c) { emit dm(c)->infoChannelOfChanged(); }, "infoChannelOfChanged()", {}},
        {"B21", [=](AppController *c) { emit dm(c)->updateFail(); }, "updateFail()", {}},
        {"B22",
         [=](AppController *c) { emit dm(c)->addFailedBecauseOfMaxDeviceReached(); },
         "addFailedBecauseOfMaxDeviceReached()",
         {}},
        {"B23 (3 ms later)",
         [=](AppController *c) { emit dm(c)->refreshDeviceListTab(); },
         "deviceOfDeviceListChanged()",
         {}},
        {"B24",
         [=](AppController *c) { emit dm(c)->squelchWalkTestChanged(5, QStringLiteral("127.0.0.2")); },
         "squelchWalkTestChanged(int,QString)",
         {5, QStringLiteral("127.0.0.2")}},
        {"B25",
         [=](AppController *c) { emit dm(c)->monitorOnlineWindowChanged(1); },
         "groupRefreshMonitorOnlineWindow(int)",
         {1}},
        {"B26", [=](AppController *c) { emit dm(c)->multipointApplied(); }, "multipointApplied()", {}},
        {"B27", [=](AppController *c) { emit dm(c)->groupOnlineChanged(); }, "groupOnlineChanged()", {}},
        {"B29",
         [=](AppController *c) { emit dm(c)->maxChannelResultSignal(7); },
         "maxChannelResultSignal(int)",
         {7}},
        {"B32",
         [=](AppController *c) { emit dm(c)->needExcecuteCoordinationSignal(); },
         "needExcecuteCoordinationSignal()",
         {}},
        {"B33", [=](AppController *c) { emit dm(c)->walkTestItemChanged(); }, "refreshWalkTest()", {}},
        {"B34", [=](AppController *c) { emit dm(c)->walkTestDataChanged(); }, "refreshDataWalkTest()", {}},
        {"B35",
         [=](AppController *c) { emit dm(c)->frequencyPlanRunningChanged(); },
         "frequencyPlanRunningChanged()",
         {}},
        {"B36", [=](AppController *c) { emit dm(c)->userScanItemChanged(); }, "userScanItemChanged()", {}},
        {"B37", [=](AppController *c) { emit dm(c)->userScanItemFinish(2); }, "userScanItemFinish(int)", {2}},
        {"B38", [=](AppController *c) { emit dm(c)->userScanStarted(); }, "userScanStarted()", {}},
        {"B39",
         [=](AppController *c) { emit dm(c)->userScanNeedConfirmRepeat(); },
         "userScanNeedConfirmRepeat()",
         {}},
        {"B40",
         [=](AppController *c) { emit dm(c)->walkTestNotificationChanged(); },
         "refreshNotificationWalkTest()",
         {}},
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << row.emitter << QByteArray(row.signal) << row.arguments;
}

// Every row gets a freshly started controller, so nothing emitted for one row can be counted in
// another.
void TestAppControllerStartup::relays()
{
    QFETCH(Emitter, emitter);
    QFETCH(QByteArray, signal);
    QFETCH(QVariantList, arguments);
    AppControllerFixture fixture;
    AppController *controller = fixture.start();
    // "2" is the code that the SIGNAL() macro puts before a signature; the spy's string
    // constructor expects it. With a misspelt signature the spy is invalid, and the next line
    // reports that instead of a missing emission.
    QSignalSpy spy(controller, QByteArray("2" + signal).constData());
    QVERIFY(spy.isValid());
    emitter(controller);
    // Direct relays have arrived by now. A delayed one, such as B23, needs the event loop, so it
    // is given up to a second.
    if (spy.isEmpty())
        QVERIFY(spy.wait(1000));
    // Exactly one: a relay connected twice would give 2.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0), arguments);
}

// A document's handler of a signal that also comes without its last
// argument still receives every value the controller sent.
void TestAppControllerStartup::documentsHearTheRelayedCode_data()
{
    // "heard" is the full argument list that the document's handler must see, in the order of the
    // signal's parameters.
    QTest::addColumn<Emitter>("emitter");
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QVariantList>("heard");
    QTest::newRow("device refusal, invalid parameters")
        << Emitter([](AppController *c) { emit c->getConnectionController()->deviceError(4); })
        << "onDeviceError" << QVariantList{4};
    QTest::newRow("silent device") << Emitter([](AppController *c) {
        emit c->getDataManager()->deviceError(0);
    }) << "onDeviceError" << QVariantList{0};
    QTest::newRow("monitor pages reloaded")
        << Emitter([](AppController *c) { c->executeRefreshMonitorWindow(1); })
        << "onGroupRefreshMonitorWindow" << QVariantList{1};
    QTest::newRow("groups deleted") << Emitter([](AppController *c) { c->deleteGroupArr(1, QString()); })
                                    << "onGroupRefreshMonitorWindow" << QVariantList{1};
    QTest::newRow("frequency change by a match")
        << Emitter([](AppController *c) { emit c->requestChangeChannelFrequencySignal(3, 2, 530.25, true); })
        << "onRequestChangeChannelFrequencySignal" << QVariantList{3, 2, 530.25, true};
    // Calls the three-argument function where the row above emits the signal with all four values.
    // The document must still hear four, the last one false.
    QTest::newRow("frequency change by the user")
        << Emitter([](AppController *c) { c->requestChangeChannelFrequency(3, 2, 530.25); })
        << "onRequestChangeChannelFrequencySignal" << QVariantList{3, 2, 530.25, false};
}

// Creates a QML document with one handler, whose name comes from the row, and lets it record what
// it is called with. The handler declares no parameters and reads "arguments", so it shows however
// many values QML passes on.
void TestAppControllerStartup::documentsHearTheRelayedCode()
{
    QFETCH(Emitter, emitter);
    QFETCH(QString, handler);
    QFETCH(QVariantList, heard);
    AppControllerFixture fixture;
    AppController *controller = fixture.start();
    QQmlEngine engine;
    // The document finds its target under this name, so it has to be set before create() evaluates
    // the binding.
    engine.rootContext()->setContextProperty(QStringLiteral("appController"), controller);
    QQmlComponent component(&engine);
    // concat() flattens one level of arrays. The extra brackets keep a call together as one entry:
    // deviceError(4) gives [[4]], where without them it would be [4] and the arguments of a call
    // could not be told apart. slice() turns the arguments object into a real array, which
    // converts to a QVariantList.
    component.setData(
        QStringLiteral("import QtQml 2.15\n"
                       "Connections {\n"
                       "    property var heard: []\n"
                       "    target: appController\n"
                       "    function %1() { heard = heard.concat([Array.prototype.slice.call(arguments)]) }\n"
                       "}\n")
            .arg(handler)
            .toUtf8(),
        QUrl());
    // Locals are destroyed in reverse order: first the document, then its component and engine,
    // and the fixture with the controller last. The target therefore outlives the connections to
    // it.
    std::unique_ptr<QObject> document(component.create());
    QVERIFY2(document, qPrintable(component.errorString()));
    emitter(controller);
    const QVariantList calls = document->property("heard").toList();
    // One call, although the signal also exists in a shorter form: the handler must not run once
    // for each form.
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().toList(), heard);
}

// The bad file must be in place before initAppcontroller(), which reads it. The refusal is then
// told in two ways: as text from startupNotice(), available at once, and as an
// errorFromFileManager signal that comes only after the call has returned.
void TestAppControllerStartup::rejectedMultipointFileReportedLater()
{
    AppControllerFixture fixture;
    QVERIFY(
        fixture.writeFile(QStringLiteral("MultiPointData.txt"), "Threshold:5000\nHysteresis:-9\nTime:0\n"));
    expectFailureTrace(QStringLiteral("multipoint settings file refused, the defaults are used: "));
    TestAppController *controller = fixture.controller();
    QSignalSpy fileErrors(controller, &AppController::errorFromFileManager);
    controller->initAppcontroller();
    QVERIFY(controller->getDataManager()->multiPointFileRejected());
    // The main window tells it once it shows: the file, what was refused, the defaults in use.
    const QString notice = controller->startupNotice();
    QVERIFY2(notice.contains(QStringLiteral("MultiPointData.txt")), qPrintable(notice));
    QVERIFY2(notice.contains(QStringLiteral("(Threshold, Hysteresis, Time:")), qPrintable(notice));
    // None of the refused values 5000, -9 and 0 is kept; the notice names the three defaults in
    // use instead.
    QVERIFY2(notice.contains(QStringLiteral("Threshold -86 dBm, Hysteresis 6 dB, Time 1000 ms")),
             qPrintable(notice));
    // Nothing was emitted during the start-up call itself. The report needs the event loop, which
    // wait() runs.
    QCOMPARE(fileErrors.count(), 0);
    QVERIFY(fileErrors.wait(1000));
    QCOMPARE(fileErrors.count(), 1);
    QCOMPARE(fileErrors.at(0), (QVariantList{11, 5}));
}

// The two file-open columns say whether the event is sent before or after the start. An empty
// "opened" means that no project may be open at the end. After the start, an event is only
// remembered: the last row expects no project and no error.
void TestAppControllerStartup::startupProject_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("fileOpenBefore");
    QTest::addColumn<QString>("fileOpenAfter");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<int>("errors");
    QTest::newRow("nothing") << QString() << QString() << QString() << QString() << 0;
    QTest::newRow("command line") << "a.splproj" << QString() << QString() << "a.splproj" << 0;
    QTest::newRow("file-open before start") << QString() << "b.splproj" << QString() << "b.splproj" << 0;
    // Handed to the import, which reports the file.
    QTest::newRow("file-open with further suffix")
        << QString() << "b.splproj.bak" << QString() << QString() << 1;
    QTest::newRow("command line wins") << "a.splproj"
                                       << "b.splproj" << QString() << "a.splproj" << 0;
    QTest::newRow("file-open after start") << QString() << QString() << "b.splproj" << QString() << 0;
}

// A first start writes the project files, then a second controller goes through the start-up with
// the paths of the row. The test checks three moments: after the start, when nothing may be open;
// after the main window is shown, when the file is read; and after showing it a second time, when
// nothing may happen.
void TestAppControllerStartup::startupProject()
{
    QFETCH(QString, commandLine);
    QFETCH(QString, fileOpenBefore);
    QFETCH(QString, fileOpenAfter);
    QFETCH(QString, opened);
    if (QByteArray(QTest::currentDataTag()) == "file-open with further suffix")
        expectFailureTrace(QStringLiteral("wrong extension: "));
    AppControllerFixture fixture;
    // Two valid project files, written by a first start.
    fixture.start();
    QVERIFY(fixture.controller()->getDataManager()->exportProject(fixture.filePath("a.splproj")));
    QVERIFY(fixture.controller()->getDataManager()->exportProject(fixture.filePath("b.splproj")));
    QVERIFY(QFile::copy(fixture.filePath("b.splproj"), fixture.filePath("b.splproj.bak")));
    // Drops the first controller but has to leave the exported files where they are, since the
    // second start opens them. The current project is a global and is cleared by hand, or the
    // later comparison with an empty path could see an old value.
    fixture.reset();
    g_CurrentProjectFile.clear();

    // main() creates the application as an ApplicationStartup; with a plain application object the
    // cast gives null and the test stops here.
    auto *application = qobject_cast<ApplicationStartup *>(QCoreApplication::instance());
    QVERIFY(application);
    TestAppController *controller = fixture.controller();
    // Handed over before the start, together with the command line path, so that both sources are
    // known when the controller chooses between them.
    controller->setApplicationStartup(application);
    if (!commandLine.isEmpty())
        controller->setStartupProjectPath(fixture.filePath(commandLine));
    // An event is sent in every row, because the application object lives on from row to row and
    // could still hold the path of an earlier one. Rows without a file send the path "none", a
    // file that this test does not create; the row "nothing" expects neither a project nor an
    // error from it.
    QFileOpenEvent before(
        fixture.filePath(fileOpenBefore.isEmpty() ? QStringLiteral("none") : fileOpenBefore));
    QCoreApplication::sendEvent(application, &before);
    // Set up before the start, so an error reported too early is counted as well.
    QSignalSpy fileErrors(controller, &AppController::errorFromFileManager);
    fixture.start();
    if (!fileOpenAfter.isEmpty()) {
        QFileOpenEvent after(fixture.filePath(fileOpenAfter));
        QCoreApplication::sendEvent(application, &after);
        // The path has reached the application object, so the empty project below is not due to a
        // lost event.
        QCOMPARE(application->fileOpenPath(), fixture.filePath(fileOpenAfter));
    }
    // Runs whatever the start-up has queued, so that an opening that does not wait for the main
    // window would show in the checks below.
    QCoreApplication::processEvents();
    // Nothing is opened before the main window is shown: the documents that
    // show the project must be there.
    QCOMPARE(g_CurrentProjectFile, QString());
    QCOMPARE(fileErrors.count(), 0);
    QSignalSpy openRefresh(controller, &AppController::refreshOpenProjectChanged);
    QSignalSpy properties(controller, &AppController::projectPropertiesChanged);
    controller->startDisplayMainwindow();
    QCoreApplication::processEvents();
    // The file is read on the file worker; its end is applied here.
    QTRY_VERIFY(!controller->isProjectFileBusy());
    QCOMPARE(g_CurrentProjectFile, opened.isEmpty() ? QString() : fixture.filePath(opened));
    // Checked after the busy flag has fallen, because a file that is refused while being read may
    // report only then.
    QTEST(int(fileErrors.count()), "errors");
    // The documents hear of it as of a project opened from the File menu.
    QCOMPARE(openRefresh.count(), opened.isEmpty() ? 0 : 1);
    // Follows failed openings too. For "b.splproj.bak" nothing is opened but one error is
    // reported, so one change of the properties is expected while openRefresh stays at 0. Only a
    // row with neither a project nor an error expects 0.
    QCOMPARE(properties.count(), opened.isEmpty() && fileErrors.isEmpty() ? 0 : 1);
    // Shown once: a second call opens nothing again.
    controller->startDisplayMainwindow();
    QCOMPARE(openRefresh.count(), opened.isEmpty() ? 0 : 1);
}

// A second call builds no second backend and wires nothing twice.
void TestAppControllerStartup::initialisesOnce()
{
    AppControllerFixture fixture;
    TestAppController *controller = fixture.start();
    DataManager *data = controller->getDataManager();
    ConnectionController *connections = controller->getConnectionController();
    // Created after the first start has finished, so it counts only what the second call emits.
    QSignalSpy finished(controller, &AppController::initializationFinished);
    controller->initAppcontroller();
    QCOMPARE(controller->getDataManager(), data);
    QCOMPARE(controller->getConnectionController(), connections);
    QCOMPARE(finished.count(), 0);

    // The pointers alone would not show a second round of connections. One emission of each
    // backend object must come out once; doubled wiring would give 2.
    QSignalSpy busy(controller, &AppController::deviceBusy);
    QSignalSpy success(controller, &AppController::processSuccess);
    emit connections->deviceBusy();
    emit data->processSuccess(10, 7);
    QCOMPARE(busy.count(), 1);
    QCOMPARE(success.count(), 1);
}

void TestAppControllerStartup::dataFileInUseIsWaitedForAndTold_data()
{
    QTest::addColumn<int>("releaseAfterMs"); // -1: held for the whole start-up
    QTest::newRow("freed during the wait") << 300;
    QTest::newRow("held for the whole wait") << -1;
}

// Another program holds data.db when the program starts: the splash is told
// at once which file it waits for, the start-up goes on when the file is
// free and, when it stays held, once the wait is spent, on the defaults.
void TestAppControllerStartup::dataFileInUseIsWaitedForAndTold()
{
    QFETCH(int, releaseAfterMs);
    // Only the row that never frees the file fails to open it, so only that row announces these
    // messages.
    if (qstrcmp(QTest::currentDataTag(), "held for the whole wait") == 0) {
        expectFailureTrace(QStringLiteral("data.db could not be opened or checked"));
        expectFailureTrace(QStringLiteral("data.db start-up checks failed"));
    }

    AppControllerFixture fixture;
    // Another program's exclusive transaction on data.db, ended by release()
    // or at the latest when the test function ends.
    struct Holder
    {
        // A connection name of its own keeps this connection apart from those the program opens on
        // the same file.
        QString name = QStringLiteral("another program");
        void release()
        {
            // May be called twice, by the test and again by the destructor; once the connection is
            // removed there is nothing left to do.
            if (!QSqlDatabase::contains(name))
                return;
            {
                // The false keeps database() from reopening a closed connection. The inner block
                // ends the life of this handle before removeDatabase(), which warns and leaves
                // queries unusable if a handle is still around.
                QSqlDatabase db = QSqlDatabase::database(name, false);
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        }
        // Also frees the file when a failed check leaves the test early. The holder is declared
        // after the fixture and is therefore destroyed before it.
        ~Holder() { release(); }
    } holder;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), holder.name);
        db.setDatabaseName(fixture.filePath(QStringLiteral("data.db")));
        QVERIFY(db.open());
        // EXCLUSIVE takes the lock at once and not at the first write, so the file is already held
        // when the controller starts.
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE")));
    }
    if (releaseAfterMs < 0) {
        // Told once; the library is not read from a file given up.
        expectFailureTrace(QStringLiteral("table check not prepared: database is locked"));
    }

    TestAppController *controller = fixture.controller();
    QSignalSpy waitChanged(controller, &AppController::startupWaitChanged);
    QSignalSpy finished(controller, &AppController::initializationFinished);
    QElapsedTimer clock;
    // Started just before the call, so the time measured at the end covers the whole start-up.
    clock.start();
    controller->initAppcontroller();
    // Told before any wait, the splash's event loop running meanwhile.
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    // The first of two changes: the text appears now and is cleared when the wait ends.
    QCOMPARE(waitChanged.count(), 1);
    const QString text = controller->startupWait();
    QVERIFY2(text.contains(fixture.filePath(QStringLiteral("data.db"))), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("waiting")), qPrintable(text));
    // While the file is held there is no backend yet and nothing has been announced as finished.
    QVERIFY(!controller->getDataManager());
    QCOMPARE(finished.count(), 0);
    controller->initAppcontroller(); // the splash's second call waits too
    QVERIFY(!controller->getDataManager());

    if (releaseAfterMs >= 0) {
        // Runs the event loop for 300 ms with the file still held. The start-up must not finish in
        // that time, which shows that it is really waiting.
        QTest::qWait(releaseAfterMs);
        QCOMPARE(finished.count(), 0);
        holder.release();
    }
    // Allows the full wait plus five seconds for the start-up itself; the row that frees the file
    // gets there much sooner.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, DataBaseManager::LockWaitMs + 5000);
    const qint64 waited = clock.elapsed();
    QVERIFY(controller->getFinishedInitialization());
    QVERIFY(controller->startupWait().isEmpty());
    QCOMPARE(waitChanged.count(), 2);
    const QString notice = controller->startupNotice();
    if (releaseAfterMs >= 0) {
        // Finishing before the full wait is over shows that the release was noticed. The file was
        // then read normally, so there is nothing to tell the user.
        QVERIFY2(waited < DataBaseManager::LockWaitMs, qPrintable(QString::number(waited)));
        QVERIFY2(notice.isEmpty(), qPrintable(notice));
    } else {
        // The wait is spent once: the file is given up without a second one.
        QVERIFY2(waited >= DataBaseManager::LockWaitMs && waited < DataBaseManager::LockWaitMs + 2500,
                 qPrintable(QString::number(waited)));
        QVERIFY2(notice.contains(QStringLiteral("locked by another program")), qPrintable(notice));
    }
}

// Written out instead of using a QTEST macro, because startupProject() needs the application
// object to be an ApplicationStartup. It is created before the test object and so outlives it.
int main(int argc, char *argv[])
{
    ApplicationStartup application(argc, argv);
    TestAppControllerStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appcontrollerstartup.moc"
