// Reply handlers of the user scan and of the walk-test squelch query against
// emulated receivers: the start and stop chains, which spectrum points are
// taken, when a receiver and the whole scan finish, and that no handler stays
// connected afterwards.

#include "common/constants.h"
#include "communication/connectioncontroller.h"
#include "communication/discoverycontroller.h"
#include "communication/tcpchannel.h"
#include "coordination/coordinationglobals.h"
#include "coordination/receiverscan.h"
#include "coordination/scandata.h"
#include "coordination/usersettingfrequency.h"
#include "datamanager/datamanager.h"
#include "deviceemulator.h"
#include "fixture_datamanager.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/walktestresult.h"
#include "tests/support/expectedwarning.h"
#include "tests/support/testnetwork.h"

#include <QtTest>

#include <memory>

namespace {
const QString kFirstIp = TestNetwork::unitAddress(41);
const QString kSecondIp = TestNetwork::unitAddress(42);
const QString kOtherIp = TestNetwork::unitAddress(43);
constexpr int kStart = 470000000;
constexpr int kStep = 25000;

// The controller, with access to the number of receivers of its signals.
class ProbeController : public ConnectionController
{
public:
    using ConnectionController::ConnectionController;
    int dataReceivers() const
    {
        return receivers(
            SIGNAL(responseRequestStartSpectrumAnalyzerData(QString, QString, QString, QString, QString)));
    }
};

QStringList requests(const DeviceEmulator &emulator)
{
    QStringList result;
    for (const DeviceEmulator::ReceivedLine &line : emulator.receivedLines())
        result << line.word + QLatin1Char(' ') + line.params;
    return result;
}

QStringList channelParameters(const QString &squelch)
{
    return {"1", "\"CH1\"", "0", squelch, "0", "", "1", "470100000", "", "", "0"};
}
} // namespace

class TestScanReplies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void twoReceiversFinishOnce();
    void finishesOnTheLastStep_data();
    void finishesOnTheLastStep();
    void spectrumData_data();
    void spectrumData();
    void stopChain();
    void refusedStartStopsTheScan_data();
    void refusedStartStopsTheScan();
    void lockGrantedAfterStopIsReleased();
    void stopReachesEveryLockedReceiver();
    void walkTestSquelch_data();
    void walkTestSquelch();
    void walkTestSquelchTakesOnlyItsAnswer();

private:
    DeviceEmulator *startEmulator(const QString &ip, int intervalMs);
    void addReceiver(const QString &ip, int points);
    ReceiverScan *receiver(int index) const;

    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_dm;
    std::unique_ptr<ProbeController> m_controller;
    QList<DeviceEmulator *> m_emulators;
    int m_baseline = 0;
};

void TestScanReplies::initTestCase()
{
    // No unit here is silent: the usual reply time-out, so that a busy machine
    // never turns a slow answer into a lost receiver.
    TcpChannel::setReplyTimeoutMs(TcpChannel::DefaultReplyTimeoutMs);
}

void TestScanReplies::init()
{
    m_fixture = std::make_unique<DataManagerFixture>();
    m_dm = std::make_unique<DataManager>();
    m_controller = std::make_unique<ProbeController>(nullptr);
    m_controller->discoveryController()->stop();
    m_dm->setConnectionController(m_controller.get());
    m_baseline = m_controller->dataReceivers();
    USER_SCAN_STOP = false;
}

void TestScanReplies::cleanup()
{
    qDeleteAll(m_emulators);
    m_emulators.clear();
    m_dm.reset();
    m_controller.reset();
    m_fixture.reset();
}

DeviceEmulator *TestScanReplies::startEmulator(const QString &ip, int intervalMs)
{
    EmulatorConfig config;
    config.address = ip;
    config.spectrumIntervalMs = intervalMs;
    auto *emulator = new DeviceEmulator(config);
    m_emulators << emulator;
    return emulator->start() ? emulator : nullptr;
}

void TestScanReplies::addReceiver(const QString &ip, int points)
{
    ReceiverScan scan;
    scan.setIpAddress(ip);
    scan.setRx(QStringLiteral("1"));
    scan.setFreqStart(kStart);
    scan.setFreqEnd(kStart + (points - 1) * kStep);
    scan.setFreqStep(kStep);
    QVERIFY(m_dm->userSettingFrequency()->addUserScanReceiver({&scan}));
}

ReceiverScan *TestScanReplies::receiver(int index) const
{
    return m_dm->userSettingFrequency()->getListReceiverScan().value(index);
}

void TestScanReplies::twoReceiversFinishOnce()
{
    DeviceEmulator *first = startEmulator(kFirstIp, 10);
    DeviceEmulator *second = startEmulator(kSecondIp, 10);
    QVERIFY(first && second);
    addReceiver(kFirstIp, 20);
    addReceiver(kSecondIp, 30);
    QSignalSpy started(m_dm.get(), &DataManager::userScanStarted);
    QSignalSpy items(m_dm.get(), &DataManager::userScanItemChanged);
    QSignalSpy finished(m_dm.get(), &DataManager::userScanItemFinish);
    int itemsAtFinish = -1;
    bool scanningAtFinish = true;
    connect(m_dm.get(), &DataManager::userScanItemFinish, this, [&] {
        itemsAtFinish = items.size();
        scanningAtFinish = receiver(0)->isScanning() || receiver(1)->isScanning();
    });

    m_dm->startScanUserScan();
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 30000);
    // Every chain has ended: a second finish would have come by now.
    QTRY_COMPARE_WITH_TIMEOUT(m_dm->pendingDeviceReplies(), 0, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_controller->dataReceivers(), m_baseline, 10000);
    QCoreApplication::processEvents();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().at(0).toInt(), 0);
    QCOMPARE(itemsAtFinish, 50);
    QVERIFY(!scanningAtFinish);
    QCOMPARE(started.size(), 1);
    QCOMPARE(items.size(), 50);
    QCOMPARE(m_dm->userSettingFrequency()->userScanPointCount(), 50);
    // The end of the scan releases both panels.
    QCOMPARE(requests(*first),
             QStringList({"ruloc 1,1", "rspan 1,470000000,470475000,25000,1", "ruloc 1,0"}));
    QCOMPARE(requests(*second),
             QStringList({"ruloc 1,1", "rspan 1,470000000,470725000,25000,1", "ruloc 1,0"}));
    QCOMPARE(m_dm->pendingDeviceReplies(), 0);
    QCOMPARE(m_controller->dataReceivers(), m_baseline);
}

void TestScanReplies::finishesOnTheLastStep_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("points");
    QTest::newRow("end on a step") << 470000000 << 470100000 << 25000 << 5;
    QTest::newRow("end between steps") << 470125000 << 470875000 << 100000 << 8;
    QTest::newRow("end one Hz past a step") << 470000000 << 470100001 << 25000 << 5;
    QTest::newRow("end one Hz short of a step") << 470000000 << 470099999 << 25000 << 4;
    QTest::newRow("a single point") << 470000000 << 470000000 << 25000 << 1;
}

void TestScanReplies::finishesOnTheLastStep()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, step);
    QFETCH(int, points);
    QVERIFY(startEmulator(kFirstIp, 5));
    ReceiverScan scan;
    scan.setIpAddress(kFirstIp);
    scan.setRx(QStringLiteral("1"));
    scan.setFreqStart(start);
    scan.setFreqEnd(end);
    scan.setFreqStep(step);
    QVERIFY(m_dm->userSettingFrequency()->addUserScanReceiver({&scan}));
    QSignalSpy finished(m_dm.get(), &DataManager::userScanItemFinish);

    m_dm->startScanUserScan();
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 30000);
    QCOMPARE(finished.first().at(0).toInt(), 0);
    QCOMPARE(m_dm->userSettingFrequency()->userScanPointCount(), points);
    QVERIFY(!receiver(0)->isScanning());
    QCOMPARE(m_controller->dataReceivers(), m_baseline);
}

void TestScanReplies::spectrumData_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("antennaA");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<bool>("released");
    QTest::newRow("a point") << kFirstIp << "1"
                             << "470025000"
                             << "-50" << true << false << false;
    QTest::newRow("channel with spaces") << kFirstIp << " 1 "
                                         << "470025000"
                                         << "-50" << true << false << false;
    QTest::newRow("another channel") << kFirstIp << "2"
                                     << "470025000"
                                     << "-50" << false << false << false;
    QTest::newRow("another address") << kOtherIp << "1"
                                     << "470025000"
                                     << "-50" << false << false << false;
    QTest::newRow("the range end") << kFirstIp << "1"
                                   << "470100000"
                                   << "-50" << true << true << true;
    QTest::newRow("past the range end") << kFirstIp << "1"
                                        << "470125000"
                                        << "-50" << true << true << true;
    QTest::newRow("frequency not a number") << kFirstIp << "1"
                                            << "x"
                                            << "-50" << false << false << true;
    QTest::newRow("level not a number") << kFirstIp << "1"
                                        << "470025000"
                                        << "-5x" << false << false << true;
}

void TestScanReplies::spectrumData()
{
    QFETCH(QString, address);
    QFETCH(QString, channel);
    QFETCH(QString, frequency);
    QFETCH(QString, antennaA);
    QFETCH(bool, taken);
    QFETCH(bool, finished);
    QFETCH(bool, released);
    if (qstrcmp(QTest::currentDataTag(), "frequency not a number") == 0 ||
        qstrcmp(QTest::currentDataTag(), "level not a number") == 0)
        expectFailureTrace(QStringLiteral("scan data refused: "));
    QVERIFY(startEmulator(kFirstIp, 60000)); // sends no points of its own
    addReceiver(kFirstIp, 5);
    QSignalSpy items(m_dm.get(), &DataManager::userScanItemChanged);
    QSignalSpy finishes(m_dm.get(), &DataManager::userScanItemFinish);
    m_dm->startScanUserScan();
    QTRY_VERIFY(receiver(0)->isScanning());
    QCOMPARE(m_controller->dataReceivers(), m_baseline + 1);

    emit m_controller->responseRequestStartSpectrumAnalyzerData(address, channel, frequency, antennaA,
                                                                QStringLiteral("-40"));
    QCOMPARE(items.size(), taken ? 1 : 0);
    const QVector<int> levels = m_dm->userSettingFrequency()->getListANTUserScan();
    QCOMPARE(levels.size(), taken ? 1 : 0);
    if (taken)
        QCOMPARE(levels.first(), -40); // the stronger antenna
    QCOMPARE(finishes.size(), finished ? 1 : 0);
    QCOMPARE(receiver(0)->isScanning(), !finished);
    QCOMPARE(m_controller->dataReceivers(), m_baseline + (released ? 0 : 1));

    // A later point is taken only while the receiver's handler is connected.
    emit m_controller->responseRequestStartSpectrumAnalyzerData(kFirstIp, QStringLiteral("1"),
                                                                QStringLiteral("470050000"),
                                                                QStringLiteral("-60"), QStringLiteral("-70"));
    QCOMPARE(items.size(), (taken ? 1 : 0) + (released ? 0 : 1));
}

void TestScanReplies::stopChain()
{
    DeviceEmulator *emulator = startEmulator(kFirstIp, 60000);
    QVERIFY(emulator);
    addReceiver(kFirstIp, 5);
    QSignalSpy finishes(m_dm.get(), &DataManager::userScanItemFinish);
    m_dm->startScanUserScan();
    QTRY_VERIFY(receiver(0)->isScanning());

    m_dm->stopScanUserScan();
    QTRY_VERIFY_WITH_TIMEOUT(!finishes.isEmpty(), 30000);
    QCOMPARE(finishes.size(), 1);
    QCOMPARE(finishes.first().at(0).toInt(), 1);
    QCOMPARE(requests(*emulator), QStringList({"ruloc 1,1", "rspan 1,470000000,470100000,25000,1",
                                               "rspan 1,470000000,470100000,25000,0", "ruloc 1,0"}));
    QVERIFY(!emulator->isLocked(QStringLiteral("1")));
    QCOMPARE(m_dm->pendingDeviceReplies(), 0);
    QCOMPARE(m_controller->dataReceivers(), m_baseline);
}

void TestScanReplies::refusedStartStopsTheScan_data()
{
    QTest::addColumn<QString>("refusedWord");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("released");
    QTest::newRow("lock refused") << "ruloc" << QStringList{"ruloc"} << 0;
    // The panel it locked is released, although the analyser refuses to stop too.
    QTest::newRow("analyser refused") << "rspan" << QStringList{"ruloc", "rspan", "rspan", "ruloc"} << 1;
}

void TestScanReplies::refusedStartStopsTheScan()
{
    QFETCH(QString, refusedWord);
    QFETCH(QStringList, words);
    QFETCH(int, released);
    // The unit refuses every copy of the word it is sent.
    for (int i = 0; i < words.count(refusedWord); ++i)
        expectFailureTrace(QStringLiteral("refused ") + refusedWord + QStringLiteral(" with code"));
    DeviceEmulator *emulator = startEmulator(kFirstIp, 10);
    QVERIFY(emulator);
    emulator->setFault(refusedWord, DeviceEmulator::Fault::nak(4));
    addReceiver(kFirstIp, 5);
    QSignalSpy started(m_dm.get(), &DataManager::userScanStarted);
    QSignalSpy finishes(m_dm.get(), &DataManager::userScanItemFinish);
    m_dm->startScanUserScan();
    QVERIFY(emulator->waitForLines(words.size(), QString(), 5000));
    QTRY_COMPARE(m_dm->pendingDeviceReplies(), 0);
    QTRY_VERIFY(USER_SCAN_STOP);
    QTest::qWait(100);
    QCOMPARE(emulator->receivedWords(), words);
    QCOMPARE(started.size(), 0);
    QCOMPARE(finishes.size(), released);
    QVERIFY(!receiver(0)->isScanning());
    QCOMPARE(m_controller->dataReceivers(), m_baseline);
}

void TestScanReplies::lockGrantedAfterStopIsReleased()
{
    DeviceEmulator *emulator = startEmulator(kFirstIp, 10);
    QVERIFY(emulator);
    emulator->setFault(QStringLiteral("ruloc"), DeviceEmulator::Fault::delay(200), 1);
    addReceiver(kFirstIp, 5);
    QSignalSpy finishes(m_dm.get(), &DataManager::userScanItemFinish);
    m_dm->startScanUserScan();
    m_dm->stopScanUserScan(); // the lock is on its way: it is released as it comes
    QVERIFY(finishes.wait(5000));
    QTRY_COMPARE(m_dm->pendingDeviceReplies(), 0);
    QCOMPARE(requests(*emulator),
             QStringList({"ruloc 1,1", "rspan 1,470000000,470100000,25000,0", "ruloc 1,0"}));
    QVERIFY(!emulator->isLocked(QStringLiteral("1")));
    QCOMPARE(finishes.size(), 1);
    QCOMPARE(m_controller->dataReceivers(), m_baseline);
}

void TestScanReplies::stopReachesEveryLockedReceiver()
{
    // Two channels of one unit: the second one's sweep ends, the first one's
    // runs on. Stop tells both to stop and releases both panels.
    DeviceEmulator *emulator = startEmulator(kFirstIp, 10);
    QVERIFY(emulator);
    for (int rx = 1; rx <= 2; ++rx) {
        ReceiverScan scan;
        scan.setIpAddress(kFirstIp);
        scan.setRx(QString::number(rx));
        scan.setFreqStart(kStart);
        scan.setFreqEnd(kStart + (rx == 1 ? 1000 : 2) * kStep);
        scan.setFreqStep(kStep);
        QVERIFY(m_dm->userSettingFrequency()->addUserScanReceiver({&scan}));
    }
    QSignalSpy finishes(m_dm.get(), &DataManager::userScanItemFinish);
    QSignalSpy started(m_dm.get(), &DataManager::userScanStarted);
    m_dm->startScanUserScan();
    QVERIFY(started.wait(5000)); // the last receiver confirmed its start
    QVERIFY(receiver(0)->isScanning());
    QTRY_VERIFY_WITH_TIMEOUT(!receiver(1)->isScanning(), 5000);

    m_dm->stopScanUserScan();
    QTRY_COMPARE(finishes.size(), 2);
    QTRY_COMPARE(m_dm->pendingDeviceReplies(), 0);
    const QStringList lines = requests(*emulator);
    for (const QString &rx : {QStringLiteral("1"), QStringLiteral("2")}) {
        const QString end = QString::number(kStart + (rx == "1" ? 1000 : 2) * kStep);
        QVERIFY2(
            lines.contains(QStringLiteral("rspan %1,%2,%3,%4,0").arg(rx).arg(kStart).arg(end).arg(kStep)),
            qPrintable(lines.join(" | ")));
        QVERIFY2(lines.contains(QStringLiteral("ruloc %1,0").arg(rx)), qPrintable(lines.join(" | ")));
        QVERIFY(!emulator->isLocked(rx));
    }
    for (const QList<QVariant> &finish : qAsConst(finishes))
        QCOMPARE(finish.at(0).toInt(), 1);
}

void TestScanReplies::walkTestSquelch_data()
{
    QTest::addColumn<QStringList>("answer");
    QTest::addColumn<int>("squelch");
    QTest::addColumn<int>("emitted");
    QTest::newRow("level 1") << channelParameters("1") << -20 << 1;
    QTest::newRow("level 15") << channelParameters("15") << -20 << 1;
    QTest::newRow("level 16") << channelParameters("16") << -120 << 1;
    QTest::newRow("level 30") << channelParameters("30") << -120 << 1;
    QTest::newRow("automatic") << channelParameters("0") << 7 << 0;
    QTest::newRow("ten values") << QStringList(channelParameters("16").mid(0, 10)) << 7 << 0;
}

void TestScanReplies::walkTestSquelch()
{
    QFETCH(QStringList, answer);
    QFETCH(int, squelch);
    QFETCH(int, emitted);
    DeviceEmulator *emulator = startEmulator(kFirstIp, 10);
    QVERIFY(emulator);
    emulator->setAnswer(QStringLiteral("gprch"), QStringLiteral("1"), answer);
    Device unit;
    unit.setModelName(MODEL_NAME_WREN_RX);
    unit.setIpAddress(kFirstIp);
    WalkTestResult *result = m_dm->currentWalkTestResult();
    result->setIpAddress(kFirstIp);
    result->setSquelch(7);
    QSignalSpy changed(m_dm.get(), &DataManager::squelchWalkTestChanged);

    m_dm->requestWalkTestSquelch(&unit, QStringLiteral(" 1 "));
    QVERIFY(emulator->waitForLines(1, QStringLiteral("gprch"), 5000));
    QTRY_COMPARE(m_dm->pendingDeviceReplies(), 0);
    QCOMPARE(requests(*emulator), QStringList{"gprch 1"});
    QCOMPARE(result->squelch(), squelch);
    QCOMPARE(changed.size(), emitted);
    if (emitted) {
        QCOMPARE(changed.first().at(0).toInt(), squelch);
        QCOMPARE(changed.first().at(1).toString(), kFirstIp);
    }
}

void TestScanReplies::walkTestSquelchTakesOnlyItsAnswer()
{
    DeviceEmulator *emulator = startEmulator(kFirstIp, 10);
    QVERIFY(emulator);
    emulator->setAnswer(QStringLiteral("gprch"), QStringLiteral("1"), channelParameters("3"));
    emulator->setFault(QStringLiteral("gprch"), DeviceEmulator::Fault::delay(300), 1);
    Device unit;
    unit.setIpAddress(kFirstIp);
    WalkTestResult *result = m_dm->currentWalkTestResult();
    result->setSquelch(7);

    m_dm->requestWalkTestSquelch(&unit, QStringLiteral("1"));
    // Another unit's answer, and this unit's answer for another channel.
    emit m_controller->responseGetCHParameterSetting(kOtherIp, channelParameters("16"));
    QStringList otherChannel = channelParameters("16");
    otherChannel[0] = QStringLiteral("2");
    emit m_controller->responseGetCHParameterSetting(kFirstIp, otherChannel);
    QCOMPARE(result->squelch(), 7);
    QCOMPARE(m_dm->pendingDeviceReplies(kFirstIp), 1);

    QTRY_COMPARE(result->squelch(), -20);
    QCOMPARE(m_dm->pendingDeviceReplies(), 0);
    // A later answer of the same kind, such as one for another query, changes nothing.
    emit m_controller->responseGetCHParameterSetting(kFirstIp, channelParameters("16"));
    QCOMPARE(result->squelch(), -20);
}

QTEST_MAIN(TestScanReplies)
#include "tst_scanreplies.moc"
