// Walk test and RF scan on the controller: the RF-scan chart curve, the
// front-panel lock reply of the walk-test receiver, the series signals and
// the delete check.

#include "communication/connectioncontroller.h"
#include "datamanager/datamanager.h"
#include "fixture_appcontroller.h"
#include "model/walktestresult.h"
#include "tests/support/expectedwarning.h"

#include <QLineSeries>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Points = QList<QPointF>;

// The receiver's replies are played by emitting the ConnectionController's signal directly, so no
// device is needed. The handlers have run by the time the emit returns, which is why the running
// state is checked on the very next line.
class TestWalkTestSlots : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void chartCurve_data();
    void chartCurve();
    void chartSeriesUnchangedForUnequalLists();
    void lockReplyOfOtherAddressIgnored();
    void startLocksTheReceiverOfTheNewRun();
    void noReceiverSendsNothing();
    void scanEndReachesDocumentsWithItsReason_data();
    void scanEndReachesDocumentsWithItsReason();
    void seriesSignals();
    void deleteCheck();

private:
    // Makes a walk-test result with that address the head of the result list.
    void addWalkTestReceiverAt(const QString &address);

    std::unique_ptr<AppControllerFixture> m_fixture;
    // Borrowed from the fixture, which is the one to end it; valid only between init and cleanup.
    TestAppController *m_controller = nullptr;
};

// Runs before each test function and each data row, so a run started or a receiver stored through
// one controller is not carried into the next test's controller.
void TestWalkTestSlots::init()
{
    m_fixture = std::make_unique<AppControllerFixture>();
    QVERIFY(m_fixture->isValid());
    m_controller = m_fixture->start();
}

void TestWalkTestSlots::cleanup()
{
    m_fixture.reset();
    m_controller = nullptr;
}

// The address has to be set before the result is added, since the closing check expects the
// controller to report it as the receiver. A failed check leaves only this helper: the calling
// test carries on, already marked as failed.
void TestWalkTestSlots::addWalkTestReceiverAt(const QString &address)
{
    DataManager *dm = m_controller->getDataManager();
    dm->currentWalkTestResult()->setIpAddress(address);
    dm->currentWalkTestResult()->setIsReceiver(true);
    m_controller->addWalkTestReceiverToList(10);
    QCOMPARE(m_controller->getIPWalkTestReceiver(), address);
}

void TestWalkTestSlots::chartCurve_data()
{
    QTest::addColumn<QVector<double>>("hz");
    QTest::addColumn<QVector<int>>("levels");
    QTest::addColumn<Points>("expected");

    // The step is 0.1 MHz and 470.1 to 470.4 is 0.3, so the curve falls to the floor of -120 at
    // 470.1 and climbs again at 470.4.
    QTest::newRow("gap after a point")
        << QVector<double>{470000000.0, 470100000.0, 470400000.0} << QVector<int>{-80, -90, -70}
        << Points{{470.0, -80}, {470.1, -90}, {470.1, -120}, {470.4, -120}, {470.4, -70}};
    // The level -10 is too high to be drawn, yet its frequency still marks where the gap begins:
    // the floor runs from 470.0 to 470.5.
    QTest::newRow("gap before an interior point, its neighbour not drawn")
        << QVector<double>{470000000.0, 470500000.0, 470600000.0} << QVector<int>{-10, -60, -70}
        << Points{{470.0, -120}, {470.5, -120}, {470.5, -60}, {470.6, -70}};
    // Both edges of the drawn range: -21 is the highest level kept here and -120 the lowest. The
    // frequencies are one step apart, so leaving points out adds no fall to the floor.
    QTest::newRow("-20 dBm and below -120 dBm not drawn")
        << QVector<double>{470000000.0, 470100000.0, 470200000.0, 470300000.0}
        << QVector<int>{-20, -121, -21, -120} << Points{{470.2, -21}, {470.3, -120}};
    QTest::newRow("single point") << QVector<double>{512050000.0} << QVector<int>{-50}
                                  << Points{{512.05, -50}};
    QTest::newRow("no point") << QVector<double>{} << QVector<int>{} << Points{};
}

void TestWalkTestSlots::chartCurve()
{
    QFETCH(QVector<double>, hz);
    QFETCH(QVector<int>, levels);
    QFETCH(Points, expected);
    Points curve;
    // Frequencies go in as Hz while the step and the resulting x values are in MHz. An empty scan
    // also returns true, with an empty curve.
    QVERIFY(AppController::userScanChartPoints(hz, levels, 0.1, &curve));
    QCOMPARE(curve.size(), expected.size());
    for (int i = 0; i < curve.size(); ++i) {
        QVERIFY2(qAbs(curve.at(i).x() - expected.at(i).x()) < 1e-9, qPrintable(QString::number(i)));
        QCOMPARE(curve.at(i).y(), expected.at(i).y());
    }
}

void TestWalkTestSlots::chartSeriesUnchangedForUnequalLists()
{
    // Holds a point beforehand, so that a curve left alone can be told from one that was cleared.
    Points curve{{1.0, 2.0}};
    expectFailureTrace(QStringLiteral("scan chart not drawn: 2 frequencies, 1 levels"));
    QVERIFY(!AppController::userScanChartPoints({470000000.0, 470100000.0}, {-50}, 0.1, &curve));
    QCOMPARE(curve, (Points{{1.0, 2.0}}));

    QtCharts::QLineSeries series;
    series.append(1.0, 2.0);
    // The RF-scan result holds nothing: the series becomes empty.
    m_controller->updateUserScanChart(&series);
    QCOMPARE(series.count(), 0);
    // A null series is ignored.
    m_controller->updateUserScanChart(nullptr);
}

void TestWalkTestSlots::lockReplyOfOtherAddressIgnored()
{
    addWalkTestReceiverAt(QStringLiteral("127.0.0.9"));
    DataManager *dm = m_controller->getDataManager();
    ConnectionController *cc = m_controller->getConnectionController();
    QVERIFY(cc);

    // The start only asks for the lock; the run begins when the receiver's reply grants it.
    m_controller->startBodyWalkTesk();
    // An RF-scan receiver's lock reply is not the walk test's.
    emit cc->responseRequestUILock(QStringLiteral("127.0.0.8"), true, QString());
    QVERIFY(!dm->isWalkTestRunning());
    // The right address but a refusal: the run does not start, and this reply uses up the handler.
    emit cc->responseRequestUILock(QStringLiteral("127.0.0.9"), false, QStringLiteral("E1"));
    QVERIFY(!dm->isWalkTestRunning());
    // The handler acted once and is gone.
    emit cc->responseRequestUILock(QStringLiteral("127.0.0.9"), true, QString());
    QVERIFY(!dm->isWalkTestRunning());

    // A new start connects a new handler.
    m_controller->startBodyWalkTesk();
    // Blanks around the address must not keep the reply from matching.
    emit cc->responseRequestUILock(QStringLiteral(" 127.0.0.9 "), true, QString());
    QVERIFY(dm->isWalkTestRunning());

    m_controller->stopBodyWalkTesk();
    QVERIFY(!dm->isWalkTestRunning());
    // The release reply starts nothing.
    emit cc->responseRequestUILock(QStringLiteral("127.0.0.9"), true, QString());
    QVERIFY(!dm->isWalkTestRunning());
}

void TestWalkTestSlots::startLocksTheReceiverOfTheNewRun()
{
    DataManager *dm = m_controller->getDataManager();
    ConnectionController *cc = m_controller->getConnectionController();
    // Runs prepared one after the other, each started before it is stored:
    // the first one of the session and one after a stored run elsewhere.
    for (const QString &address : {QStringLiteral("127.0.0.11"), QStringLiteral("127.0.0.12")}) {
        dm->currentWalkTestResult()->setIpAddress(address);
        dm->currentWalkTestResult()->setIsReceiver(true);
        // Nothing has been stored for this run yet, so the address must come from the current
        // result and not from the result list.
        QCOMPARE(m_controller->getIPWalkTestReceiver(), address);
        m_controller->startBodyWalkTesk();
        emit cc->responseRequestUILock(QStringLiteral("127.0.0.11") == address ? QStringLiteral("127.0.0.12")
                                                                               : QStringLiteral("127.0.0.11"),
                                       true, QString());
        QVERIFY(!dm->isWalkTestRunning());
        emit cc->responseRequestUILock(address, true, QString());
        QVERIFY(dm->isWalkTestRunning());
        m_controller->addWalkTestReceiverToList(3);
        m_controller->stopBodyWalkTesk();
        QVERIFY(!dm->isWalkTestRunning());
        emit cc->responseRequestUILock(address, true, QString());
    }
}

void TestWalkTestSlots::noReceiverSendsNothing()
{
    ConnectionController *cc = m_controller->getConnectionController();
    m_controller->startBodyWalkTesk();
    // An empty address would equal that of a receiver that was never set, so a handler waiting
    // without a receiver would take this reply as its own.
    emit cc->responseRequestUILock(QString(), true, QString());
    QVERIFY(!m_controller->getDataManager()->isWalkTestRunning());
}

void TestWalkTestSlots::scanEndReachesDocumentsWithItsReason_data()
{
    QTest::addColumn<int>("reason");
    QTest::newRow("the end of the band") << 0;
    QTest::newRow("stopped") << 1;
}

// A document's handler of the end of an RF scan hears it, with its reason.
void TestWalkTestSlots::scanEndReachesDocumentsWithItsReason()
{
    QFETCH(int, reason);
    QQmlEngine engine;
    // Must be set before the component is created, because the Connections object looks up its
    // target by this name.
    engine.rootContext()->setContextProperty(QStringLiteral("appController"), m_controller);
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\n"
                      "QtObject {\n"
                      "    property var heard: []\n"
                      "    property Connections c: Connections {\n"
                      "        target: appController\n"
                      "        function onUserScanItemFinish(reason) { heard = heard.concat([reason]) }\n"
                      "    }\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<QObject> document(component.create());
    QVERIFY2(document, qPrintable(component.errorString()));
    // Emitted by the data manager while the document listens to the controller, so it is heard
    // only if the controller passes the signal on. The list must then hold the reason exactly
    // once.
    emit m_controller->getDataManager()->userScanItemFinish(reason);
    QCOMPARE(document->property("heard").toList(), QVariantList{reason});
}

void TestWalkTestSlots::seriesSignals()
{
    QSignalSpy lark(m_controller, &AppController::walkTestSeriesChangToLark);
    QSignalSpy wren(m_controller, &AppController::walkTestSeriesChangToWren);
    QSignalSpy list(m_controller, &AppController::walkTestListChanged);
    // Before any receiver: nothing.
    m_controller->deviceSeriesChanged();
    // No receiver chosen: only the list signal.
    m_controller->addWalkTestReceiver();
    QCOMPARE(lark.count(), 0);
    QCOMPARE(wren.count(), 0);
    // One in total over both calls above, so a list signal from each of them would fail here.
    QCOMPARE(list.count(), 1);
}

void TestWalkTestSlots::deleteCheck()
{
    QSignalSpy enable(m_controller, &AppController::walkTestEnableDelete);
    QSignalSpy disable(m_controller, &AppController::walkTestDisableDelete);
    // Nothing has been added to the list in this test, so the check must answer with the disabling
    // signal, once, and not stay silent.
    m_controller->checkDelete();
    QCOMPARE(disable.count(), 1);
    QCOMPARE(enable.count(), 0);
}

QTEST_MAIN(TestWalkTestSlots)
#include "tst_walktestslots.moc"
