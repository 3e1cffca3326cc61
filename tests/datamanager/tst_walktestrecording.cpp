// Walk-test recording: preparing runs, generated and reported samples,
// closing runs into the list, list maintenance and the chart series.

#include "common/constants.h"
#include "coordination/usersettingfrequency.h"
#include "datamanager/datamanager.h"
#include "fixture_datamanager.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/plot.h"
#include "model/walktestresult.h"

#include <QSignalSpy>

#include <QtTest>
#include <algorithm>

#include <memory>

// Drives a DataManager through walk-test runs and checks what ends up in the current result, the
// list of closed runs and the chart getters. A run is prepared by selecting devices and calling
// addWalkTestReceiver(); startBodyWalkTesk() then lets unit reports count. Samples arrive either
// as levels through appendWalkTestDump() or as unit reports through addWalkTestData(), and a call
// to addDataWalkTest() stands for one elapsed second that turns them into plots.
// addWalkTestReceiverToList() closes the run into the list, newest first, and leaves an empty
// current result. Tests share nothing but the fixture, since the manager and the devices are
// replaced around each one.
class TestWalkTestRecording : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void prepareRun_data();
    void prepareRun();
    void idsAdvancePerPreparedReceiver();
    void generatedSamplesAndClose();
    void bodyReports_data();
    void bodyReports();
    void eachRunRecordsItsOwnReports();
    void reportsReplaceGeneratedSamples();
    void silentSecondsOfReportingUnit();
    void listMaintenance();
    void chartSeries_data();
    void chartSeries();
    void selectionLists();

private:
    // The returned device belongs to m_devices, so a test must not delete it. A chosenIndex of -1
    // gives a receiver with no chosen channel.
    Device *receiver(const QString &model, const QString &ip, int chosenIndex);
    // One closed run with the given (antenna A, antenna B) samples.
    void closedRun(const QList<QPair<int, int>> &samples);

    // Built once in initTestCase() and kept for the whole class, whereas the manager below lives
    // for one test. Members are destroyed in reverse order, so the fixture outlasts the manager.
    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
    // Owns the devices made by receiver(); they are raw pointers, freed in cleanup().
    QList<Device *> m_devices;
};

void TestWalkTestRecording::initTestCase()
{
    m_fixture = std::make_unique<DataManagerFixture>();
    // A failure here makes Qt Test skip the test functions, so none of them runs on an unusable
    // fixture.
    QVERIFY(m_fixture->isValid());
}

void TestWalkTestRecording::init()
{
    m_manager = std::make_unique<DataManager>();
}

void TestWalkTestRecording::cleanup()
{
    // The manager goes first because it was handed pointers to these devices; deleting them
    // earlier would leave it with dangling pointers during its own destruction.
    m_manager.reset();
    qDeleteAll(m_devices);
    m_devices.clear();
}

// The two channels differ in every checked value, so a test can tell which one was picked: index 0
// has RX 1, Vox1, 500.0 and threshold -90, index 1 has RX 2, Vox2, 501.0 and threshold -89.
Device *TestWalkTestRecording::receiver(const QString &model, const QString &ip, int chosenIndex)
{
    auto *device = new Device();
    device->setModelName(model);
    device->setBandName(QStringLiteral("G1"));
    device->setIpAddress(ip);
    for (int i = 0; i < 2; ++i) {
        auto *channel = new Channel(device);
        channel->setRx(QString::number(i + 1));
        channel->setChannelName(QStringLiteral("Vox%1").arg(i + 1));
        channel->setFrequency(500.0 + i);
        channel->setManualThresholdLevel(-90 + i);
        // At most one channel is chosen; an index other than 0 or 1 matches neither pass of the
        // loop.
        channel->setSelectRx(i == chosenIndex);
        device->addChannel(channel);
    }
    m_devices.append(device);
    return device;
}

// Skips addWalkTestReceiver() and startBodyWalkTesk(), so the run needs no device and its samples
// come from the appended levels alone. One addDataWalkTest() per pair keeps the pairs as separate
// plots; appending several first would merge them into one.
void TestWalkTestRecording::closedRun(const QList<QPair<int, int>> &samples)
{
    for (const auto &sample : samples) {
        m_manager->userSettingFrequency()->appendWalkTestDump(sample.first, sample.second);
        m_manager->addDataWalkTest();
    }
    // The sample count doubles as the scan time, as if one sample had been taken per second.
    m_manager->addWalkTestReceiverToList(static_cast<int>(samples.size()));
}

// The expected series is 1 for the Lark model, 0 for the Wren model and -1 for any other name. A
// txPower of -5 means that the value preset by prepareRun() must survive.
void TestWalkTestRecording::prepareRun_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("rfPowerStep");
    QTest::addColumn<int>("series");
    QTest::addColumn<int>("txPower");
    QTest::newRow("Lark step 3") << MODEL_NAME_LARK_RX << 3 << 1 << 20;
    QTest::newRow("Wren step 3") << MODEL_NAME_WREN_RX << 3 << 0 << 50;
    QTest::newRow("Wren step 1") << MODEL_NAME_WREN_RX << 1 << 0 << 2;
    // Step 7 has no power value, so the preset stays, while the series is still recognised from
    // the model name.
    QTest::newRow("step outside the table") << MODEL_NAME_WREN_RX << 7 << 0 << -5;
    QTest::newRow("negative step") << MODEL_NAME_LARK_RX << -1 << 1 << -5;
    QTest::newRow("other model") << QStringLiteral("X-1") << 2 << -1 << -5;
}

void TestWalkTestRecording::prepareRun()
{
    QFETCH(QString, model);
    QFETCH(int, rfPowerStep);
    QFETCH(int, series);
    QFETCH(int, txPower);
    Device *device = receiver(model, QStringLiteral("127.0.100.50"), 1);
    // The step goes on the channel at index 1, the chosen one, because the transmit power is
    // expected to come from there.
    device->getChannels().at(1)->setLiveRfPower(rfPowerStep);
    // The preset differs from the powers 20, 50 and 2 in the table, so an untouched value can be
    // told from a written one.
    m_manager->currentWalkTestResult()->setTxPower(-5);
    m_manager->setSelectedWalkTestDevices({device});

    // The spy has to exist before the run is prepared, since the squelch signal is expected during
    // that call.
    QSignalSpy squelch(m_manager.get(), &DataManager::squelchWalkTestChanged);
    m_manager->addWalkTestReceiver();
    const WalkTestResult *result = m_manager->currentWalkTestResult();
    QCOMPARE(m_manager->walkTestDeviceSeries(), series);
    QCOMPARE(result->txPower(), txPower);
    // The values from here on follow from chosenIndex 1: RX 1 + 1 = 2, frequency 500.0 + 1 = 501.0
    // and squelch -90 + 1 = -89. A mix-up with the first channel would give 1, 500.0 and -90.
    QCOMPARE(result->rx(), 2);
    QCOMPARE(result->channelName(), QStringLiteral("Vox2"));
    QCOMPARE(result->frequency(), 501.0);
    QCOMPARE(result->ipAddress(), QStringLiteral("127.0.100.50"));
    QVERIFY(result->isReceiver());
    QCOMPARE(result->squelch(), -89);
    QCOMPARE(squelch.size(), 1);
    QCOMPARE(squelch.at(0).at(0).toInt(), -89);
    QCOMPARE(m_manager->getCountSelectRxDevice(), 1);
}

void TestWalkTestRecording::idsAdvancePerPreparedReceiver()
{
    Device *a = receiver(MODEL_NAME_WREN_RX, QStringLiteral("127.0.100.51"), 0);
    // Sits between the two usable receivers to show that a device without a chosen channel neither
    // takes an id nor ends the walk through the selection.
    Device *none = receiver(MODEL_NAME_WREN_RX, QStringLiteral("127.0.100.52"), -1);
    Device *b = receiver(MODEL_NAME_LARK_RX, QStringLiteral("127.0.100.53"), 1);
    m_manager->setSelectedWalkTestDevices({a});
    m_manager->addWalkTestReceiver();
    QCOMPARE(m_manager->currentWalkTestResult()->id(), 1);
    m_manager->setSelectedWalkTestDevices({a, none, b});
    m_manager->addWalkTestReceiver();
    // Two receivers with a chosen channel: two steps; the last one is described.
    QCOMPARE(m_manager->currentWalkTestResult()->id(), 3);
    // The result describes b, the last in selection order. Device a was prepared in the same call,
    // but its description has been replaced.
    QCOMPARE(m_manager->currentWalkTestResult()->ipAddress(), QStringLiteral("127.0.100.53"));
    QCOMPARE(m_manager->getCountSelectRxDevice(), 2);
}

void TestWalkTestRecording::generatedSamplesAndClose()
{
    Device *device = receiver(MODEL_NAME_WREN_RX, QStringLiteral("127.0.100.54"), 0);
    m_manager->setSelectedWalkTestDevices({device});
    m_manager->addWalkTestReceiver();
    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    // Both pairs fall into the same second, so they become one plot holding the strongest level of
    // each antenna on its own: A is max(-80, -60) = -60 and B is max(-70, -90) = -70. The plot
    // therefore matches neither pair.
    settings->appendWalkTestDump(-80, -70);
    settings->appendWalkTestDump(-60, -90);
    m_manager->addDataWalkTest();
    settings->appendWalkTestDump(-85, -75);
    m_manager->addDataWalkTest();
    const QList<Plot *> plots = m_manager->currentWalkTestResult()->getPlotList();
    QCOMPARE(plots.size(), 2);
    QCOMPARE(plots.at(0)->antennaA(), -60);
    QCOMPARE(plots.at(0)->antennaB(), -70);
    QCOMPARE(plots.at(0)->time(), 0);
    QCOMPARE(plots.at(1)->time(), 1);
    QCOMPARE(plots.at(1)->id(), 1);

    // 42 is deliberately unlike the two recorded samples: the scan time is taken from the
    // argument, not counted from the plots.
    m_manager->addWalkTestReceiverToList(42);
    QCOMPARE(m_manager->walkTestResults().size(), 1);
    const WalkTestResult *closed = m_manager->walkTestResults().first();
    QCOMPARE(closed->timeScan(), 42);
    QCOMPARE(closed->getPlotList().size(), 2);
    QVERIFY(m_manager->currentWalkTestResult()->getPlotList().isEmpty());
    // Closing empties the current plots but keeps the address of the prepared receiver.
    QCOMPARE(m_manager->getIPWalkTestReceiver(), QStringLiteral("127.0.100.54"));

    // A second run without a new addWalkTestReceiver(). Its first plot has time 0 again, so the
    // seconds do not carry on from the closed run.
    settings->appendWalkTestDump(-50, -50);
    m_manager->addDataWalkTest();
    QCOMPARE(m_manager->currentWalkTestResult()->getPlotList().first()->time(), 0);
    m_manager->addWalkTestReceiverToList(1);
    QCOMPARE(m_manager->walkTestResults().size(), 2);
    // The list is newest first, so index 1 is the run closed earlier. It was prepared as a
    // receiver but no longer has the flag, which is now expected on the run just closed at index
    // 0.
    QVERIFY(!m_manager->walkTestResults().at(1)->isReceiver());
    QVERIFY(m_manager->walkTestResults().at(0)->isReceiver());
}

// The device under test has the address ending in 55. Rows expecting 2 keep one sample for each of
// two seconds; rows expecting 0 each break one condition for recording a report.
void TestWalkTestRecording::bodyReports_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<QString>("antennaA");
    QTest::addColumn<int>("expectedPlots");
    QTest::newRow("same address") << "127.0.100.55" << true << false << "-70" << 2;
    // Blanks around the address and around the level must not stop the report from matching or
    // being parsed.
    QTest::newRow("case and blanks") << " 127.0.100.55 " << true << false << " -70 " << 2;
    QTest::newRow("other address") << "127.0.100.56" << true << false << "-70" << 0;
    QTest::newRow("paused") << "127.0.100.55" << true << true << "-70" << 0;
    // Antenna B is still a valid number in this row, so one unreadable level is enough to drop the
    // whole report.
    QTest::newRow("not a number") << "127.0.100.55" << true << false << "x" << 0;
    QTest::newRow("lock not confirmed") << "127.0.100.55" << false << false << "-70" << 0;
}

void TestWalkTestRecording::bodyReports()
{
    QFETCH(QString, address);
    QFETCH(bool, started);
    QFETCH(bool, paused);
    QFETCH(QString, antennaA);
    QFETCH(int, expectedPlots);
    // Before any run nothing records.
    m_manager->addWalkTestData(address, {}, {}, {}, "1", "-70", "-71");
    Device *device = receiver(MODEL_NAME_WREN_RX, QStringLiteral("127.0.100.55"), 0);
    m_manager->setSelectedWalkTestDevices({device});
    m_manager->addWalkTestReceiver();
    QCOMPARE(m_manager->getIPWalkTestReceiver(), QStringLiteral("127.0.100.55"));
    // Without this call the run is prepared but its reports do not count, which is what the row
    // with started set to false relies on.
    if (started)
        m_manager->startBodyWalkTesk();
    m_manager->currentWalkTestResult()->setIsPause(paused);
    // One report in each of two seconds; the unit's own clock (at 3 s when
    // the run starts) is not the run's.
    m_manager->addWalkTestData(address, {}, {}, {}, "3", antennaA, "-71");
    m_manager->addDataWalkTest();
    m_manager->addWalkTestData(address, {}, {}, {}, "4", antennaA, "-72");
    m_manager->addDataWalkTest();
    m_manager->addWalkTestReceiverToList(2);
    // The samples made of the reports (the others are the seconds' samples
    // of the level notifications, none here: the floor).
    QList<Plot *> plots = m_manager->walkTestResults().first()->getPlotList();
    // The list was copied, so erasing here leaves the closed result as it is. Filtering on antenna
    // B is unambiguous because the reports carry -71 and -72 there, never the floor of -120.
    plots.erase(
        std::remove_if(plots.begin(), plots.end(), [](const Plot *p) { return p->antennaB() == -120; }),
        plots.end());
    QCOMPARE(plots.size(), expectedPlots);
    // Rows expecting nothing leave an empty list, on which at(0) would be out of range.
    if (expectedPlots) {
        // Report samples are numbered from 2 while their times start at 0. The first id is 2 here
        // with the unit's clock at 3, and also in eachRunRecordsItsOwnReports() with the clock at
        // 1, so it does not follow that clock.
        QCOMPARE(plots.at(0)->id(), 2);
        QCOMPARE(plots.at(1)->id(), 3);
        QCOMPARE(plots.at(0)->time(), 0);
        QCOMPARE(plots.at(1)->time(), 1);
        QCOMPARE(plots.at(1)->antennaB(), -72);
    }
}

void TestWalkTestRecording::eachRunRecordsItsOwnReports()
{
    const QString first = QStringLiteral("127.0.100.57");
    const QString second = QStringLiteral("127.0.100.58");
    m_manager->setSelectedWalkTestDevices({receiver(MODEL_NAME_WREN_RX, first, 0)});
    m_manager->addWalkTestReceiver();
    m_manager->startBodyWalkTesk();
    m_manager->addWalkTestData(first, {}, {}, {}, "1", "-60", "-61");
    m_manager->addDataWalkTest();
    // What the chart of the run in progress shows.
    QCOMPARE(m_manager->getListAntennaAOfWalkTest(-1), QVector<int>({-60}));
    m_manager->stopBodyWalkTesk();
    m_manager->addWalkTestReceiverToList(1);
    // A report that comes after the stop belongs to no run.
    m_manager->addWalkTestData(first, {}, {}, {}, "2", "-62", "-63");

    m_manager->setSelectedWalkTestDevices({receiver(MODEL_NAME_LARK_RX, second, 1)});
    m_manager->addWalkTestReceiver();
    QCOMPARE(m_manager->getIPWalkTestReceiver(), second);
    m_manager->startBodyWalkTesk();
    m_manager->addWalkTestData(second, {}, {}, {}, "1", "-50", "-51");
    m_manager->addDataWalkTest();
    m_manager->addWalkTestData(second, {}, {}, {}, "2", "-52", "-53");
    m_manager->addDataWalkTest();
    QCOMPARE(m_manager->getListAntennaAOfWalkTest(-1), QVector<int>({-50, -52}));
    m_manager->stopBodyWalkTesk();
    m_manager->addWalkTestReceiverToList(2);

    const QList<WalkTestResult *> results = m_manager->walkTestResults();
    QCOMPARE(results.size(), 2);
    QCOMPARE(results.at(0)->ipAddress(), second);
    QCOMPARE(m_manager->getListAntennaAOfWalkTest(0), QVector<int>({-50, -52}));
    QCOMPARE(results.at(0)->getPlotList().first()->id(), 2);
    QCOMPARE(results.at(1)->ipAddress(), first);
    // The late report of -62 shows up in neither run: the second holds -50 and -52, and this one
    // still has its single sample.
    QCOMPARE(m_manager->getListAntennaAOfWalkTest(1), QVector<int>({-60}));
}

// Follows one run from generated samples to the unit's own reports, and then a second run back to
// generated ones.
void TestWalkTestRecording::reportsReplaceGeneratedSamples()
{
    const QString address = QStringLiteral("127.0.100.59");
    m_manager->setSelectedWalkTestDevices({receiver(MODEL_NAME_WREN_RX, address, 0)});
    m_manager->addWalkTestReceiver();
    m_manager->startBodyWalkTesk();
    // A second of the run before the unit's first report: a generated sample.
    m_manager->addDataWalkTest();
    QCOMPARE(m_manager->getListAntennaAOfWalkTest(-1).size(), 1);
    // The unit's own samples take over, one a second: the report of that
    // second with the strongest level, stamped with the run's seconds from the
    // first report on (whatever the unit's clock says).
    m_manager->addWalkTestData(address, {}, {}, {}, "81", "-60", "-61");
    // This level is stronger than the reported -60, so finding -60 in the series proves that
    // notification levels no longer count once the unit reports.
    m_manager->userSettingFrequency()->appendWalkTestDump(-40, -40);
    m_manager->addDataWalkTest();
    m_manager->addWalkTestData(address, {}, {}, {}, "82", "-62", "-63");
    m_manager->addDataWalkTest();
    // The strongest level on either antenna decides, and the winning pair stays together. The best
    // levels are -70, -64, -60 and -74, so the third report wins through antenna B and gives A =
    // -66, although the second report has the stronger A of -64. The weaker fourth report must not
    // replace it.
    const QList<QPair<int, int>> second = {{-70, -72}, {-64, -66}, {-66, -60}, {-75, -74}};
    for (const auto &report : second) {
        m_manager->addWalkTestData(address, {}, {}, {}, "83", QString::number(report.first),
                                   QString::number(report.second));
    }
    m_manager->addDataWalkTest();
    // Three values, not four: the generated sample from before the first report is gone, and the
    // times checked below start again at 0 with the first report.
    QCOMPARE(m_manager->getListAntennaAOfWalkTest(-1), QVector<int>({-60, -62, -66}));
    QCOMPARE(m_manager->getListAntennaBOfWalkTest(-1), QVector<int>({-61, -63, -60}));
    QVector<int> times;
    for (const Plot *plot : m_manager->currentWalkTestResult()->getPlotList())
        times.append(plot->time());
    QCOMPARE(times, QVector<int>({0, 1, 2}));
    // Reports of a second the run has not reached are no sample.
    m_manager->addWalkTestData(address, {}, {}, {}, "84", "-61", "-61");
    // No addDataWalkTest() came after the last report, so it is still pending at the stop and must
    // not be added when the run closes.
    m_manager->stopBodyWalkTesk();
    m_manager->addWalkTestReceiverToList(3);
    QCOMPARE(m_manager->getListAntennaAOfWalkTest(0), QVector<int>({-60, -62, -66}));

    // The next run without reports records its generated samples again.
    m_manager->startBodyWalkTesk();
    m_manager->userSettingFrequency()->appendWalkTestDump(-45, -46);
    m_manager->addDataWalkTest();
    // A single -45 shows that neither the reporting state nor the pending -61 of the previous run
    // leaked into this one.
    QCOMPARE(m_manager->getListAntennaAOfWalkTest(-1), QVector<int>({-45}));
}

// A second without reports is first held back and later either filled from the next reports or, if
// the silence goes on, recorded as the floor of -120. Either way the series ends up with one
// sample per second.
void TestWalkTestRecording::silentSecondsOfReportingUnit()
{
    const QString address = QStringLiteral("127.0.100.60");
    m_manager->setSelectedWalkTestDevices({receiver(MODEL_NAME_WREN_RX, address, 0)});
    m_manager->addWalkTestReceiver();
    m_manager->startBodyWalkTesk();
    QSignalSpy relock(m_manager.get(), &DataManager::walkTestReportsStopped);
    m_manager->addWalkTestData(address, {}, {}, {}, "1", "-60", "-61");
    m_manager->addDataWalkTest();
    // One second without a report is timing: it takes the next step's
    // reports (the earlier half, or the only one).
    m_manager->addDataWalkTest();
    QCOMPARE(m_manager->getListAntennaAOfWalkTest(-1), QVector<int>({-60}));
    m_manager->addWalkTestData(address, {}, {}, {}, "2", "-62", "-63");
    m_manager->addDataWalkTest();
    // One report serves two seconds here: the one held back and its own, hence -62 twice.
    QCOMPARE(m_manager->getListAntennaAOfWalkTest(-1), QVector<int>({-60, -62, -62}));
    m_manager->addDataWalkTest();
    m_manager->addWalkTestData(address, {}, {}, {}, "3", "-58", "-59");
    m_manager->addWalkTestData(address, {}, {}, {}, "4", "-57", "-56");
    // Two reports for two open seconds: the earlier, -58, fills the one held back and the later,
    // -57, the current one.
    m_manager->addDataWalkTest();
    QCOMPARE(m_manager->getListAntennaAOfWalkTest(-1), QVector<int>({-60, -62, -62, -58, -57}));
    // From the second silent second on, each is a floor sample (both
    // seconds counted).
    for (int second = 0; second < 6; ++second)
        m_manager->addDataWalkTest();
    // The first of the six silent calls adds nothing, the second adds two floor samples and the
    // remaining four add one each, so 0 + 2 + 4 = 6 follow the five reported samples.
    QCOMPARE(m_manager->getListAntennaAOfWalkTest(-1),
             QVector<int>({-60, -62, -62, -58, -57, -120, -120, -120, -120, -120, -120}));
    QCOMPARE(m_manager->getListAntennaBOfWalkTest(-1),
             QVector<int>({-61, -63, -63, -59, -56, -120, -120, -120, -120, -120, -120}));
    // The unit is asked to lock again once it answers, once.
    QCOMPARE(relock.size(), 0);
    // An answer from another address must not trigger the request, even though this run is waiting
    // for its unit.
    m_manager->noteWalkTestUnitAnswered(QStringLiteral("127.0.100.61"));
    QCOMPARE(relock.size(), 0);
    m_manager->noteWalkTestUnitAnswered(address);
    m_manager->noteWalkTestUnitAnswered(address);
    QCOMPARE(relock.size(), 1);
    // The unit reports again, its clock started anew: its samples follow
    // the gap, the run's seconds counting on.
    m_manager->addWalkTestData(address, {}, {}, {}, "0", "-64", "-65");
    m_manager->addDataWalkTest();
    // This silent second is held back again, so the count stays at 12: eleven samples up to the
    // gap and the new -64.
    m_manager->addDataWalkTest();
    QCOMPARE(m_manager->getListAntennaAOfWalkTest(-1).size(), 12);
    QCOMPARE(m_manager->getListAntennaAOfWalkTest(-1).last(), -64);
    QVector<int> times;
    for (const Plot *plot : m_manager->currentWalkTestResult()->getPlotList())
        times.append(plot->time());
    QCOMPARE(times, QVector<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // A stopped run takes no gap.
    m_manager->stopBodyWalkTesk();
    // The second still held back must not turn into floor samples either; if the stop were
    // ignored, these four calls would lengthen the series.
    for (int second = 0; second < 4; ++second)
        m_manager->addDataWalkTest();
    QCOMPARE(m_manager->getListAntennaAOfWalkTest(-1).size(), 12);
    m_manager->noteWalkTestUnitAnswered(address);
    QCOMPARE(relock.size(), 1);
}

void TestWalkTestRecording::listMaintenance()
{
    closedRun({{-80, -75}});
    closedRun({{-60, -65}});
    closedRun({{-50, -55}});
    // A copy of the pointer list, newest first, so the same entries can be compared after the
    // manager's list has shrunk.
    QList<WalkTestResult *> results = m_manager->walkTestResults();
    QVERIFY(!m_manager->checkDelete());
    // This flag marks a run for deletion and is separate from selectedItem, the highlighted row:
    // moving the highlight below leaves the mark alone.
    results.at(1)->setSelect(true);
    QVERIFY(m_manager->checkDelete());

    results.at(0)->setSelectedItem(true);
    // Despite the name, the call also sets the flag: position 2 becomes the selected item after
    // the others are cleared. Positions outside the list, -1 and 9 here, just clear.
    m_manager->clearAllSelectedItemInList(2);
    QVERIFY(!results.at(0)->selectedItem());
    QVERIFY(results.at(2)->selectedItem());
    m_manager->clearAllSelectedItemInList(-1);
    QVERIFY(!results.at(2)->selectedItem());
    m_manager->clearAllSelectedItemInList(9);
    for (const WalkTestResult *result : results)
        QVERIFY(!result->selectedItem());

    // Removes the run marked by setSelect() and keeps the order of the other two.
    m_manager->clearWalkTestResult();
    QCOMPARE(m_manager->walkTestResults(), (QList<WalkTestResult *>{results.at(0), results.at(2)}));
    m_manager->clearAllWalkTestResult();
    QVERIFY(m_manager->walkTestResults().isEmpty());
    QCOMPARE(m_manager->getIPWalkTestReceiver(), QString());
}

// chartSeries() closes the one-sample run first, so it sits at position 1 and the two-sample run
// at 0. Diversity is the stronger antenna of each sample: (-80, -75) gives -75 and (-60, -65)
// gives -60.
void TestWalkTestRecording::chartSeries_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QVector<int>>("antennaA");
    QTest::addColumn<QVector<int>>("diversity");
    QTest::newRow("head") << 0 << QVector<int>{-80, -60} << QVector<int>{-75, -60};
    QTest::newRow("second") << 1 << QVector<int>{-90} << QVector<int>{-85};
    QTest::newRow("past the end") << 2 << QVector<int>{} << QVector<int>{};
    QTest::newRow("negative") << -7 << QVector<int>{} << QVector<int>{};
    // Empty because closing the last run left a current result without plots.
    QTest::newRow("current result") << -1 << QVector<int>{} << QVector<int>{};
}

void TestWalkTestRecording::chartSeries()
{
    QFETCH(int, position);
    QFETCH(QVector<int>, antennaA);
    QFETCH(QVector<int>, diversity);
    QVERIFY(m_manager->getListAntennaAOfWalkTest(-1).isEmpty());
    closedRun({{-90, -85}});
    closedRun({{-80, -75}, {-60, -65}});
    QCOMPARE(m_manager->getListAntennaAOfWalkTest(position), antennaA);
    QCOMPARE(m_manager->getListDiversityOfWalkTest(position), diversity);
    QCOMPARE(m_manager->getListAntennaBOfWalkTest(position).size(), antennaA.size());
    const int id = m_manager->walkTestResults().first()->id();
    // Unlike the other series getters, this one takes a run's id, not its position. The result is
    // the id itself, one value even though the head run has two samples.
    QCOMPARE(m_manager->getListTimeOfWalkTest(id), QVector<int>{id});
    QVERIFY(m_manager->getListTimeOfWalkTest(id + 50).isEmpty());
}

void TestWalkTestRecording::selectionLists()
{
    // The type is checked as well because an invalid QVariant would also convert to an empty
    // string. The getter answers with a string when nothing is selected and with a list once a
    // device is.
    QCOMPARE(m_manager->getDeviceSelectRxForWalkTest().userType(), static_cast<int>(QMetaType::QString));
    QCOMPARE(m_manager->getDeviceSelectRxForWalkTest().toString(), QString());
    QVERIFY(!m_manager->getRemoteNotification());
    Device *device = receiver(MODEL_NAME_WREN_RX, QStringLiteral("127.0.100.57"), 0);
    device->setRemoteNotification(true);
    device->setRemoteAudioLevel(true);
    m_manager->setSelectedWalkTestDevices({device});
    QCOMPARE(m_manager->getDeviceSelectRxForWalkTest().toList().size(), 1);
    QVERIFY(m_manager->getRemoteNotification());
    m_manager->addWalkTestReceiver();
    m_manager->clearAllSelectedRx();
    // The choice is cleared on the device's own channel, not just in the manager's count.
    QVERIFY(!device->getChannels().at(0)->selectRx());
    QCOMPARE(m_manager->getCountSelectRxDevice(), 0);
    // False again although the device's remote flags were not reset here, so the answer depends on
    // the selection too.
    QVERIFY(!m_manager->getRemoteNotification());
}

// Generates main() for this test program. The moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(TestWalkTestRecording)
#include "tst_walktestrecording.moc"
