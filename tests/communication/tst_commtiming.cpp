// Timing of the command connections against emulated devices, with the reply
// and idle times shortened: one command in flight and FIFO order, one resend
// after silence and then the queue dropped with one timeout, late replies,
// the idle close, the restart request that is never resent.

#include "common/runtimeenvironment.h"
#include "connectioncontroller.h"
#include "discoverycontroller.h"
#include "fixture_commfixture.h"
#include "tcpchannel.h"
#include "tests/support/expectedwarning.h"
#include "tests/support/testnetwork.h"

#include <QtTest>

using namespace commfixture;

namespace {
// Long enough that a busy machine answers a healthy unit well within them:
// every delay below is a fraction of them and every check a ratio.
constexpr int kReplyMs = 2000;
constexpr int kIdleMs = 3000;
constexpr int kDelayMs = kReplyMs / 4; // a slow answer that is still in time
} // namespace

class TestCommTiming : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void fifoWithOneCommandInFlight();
    void silentDeviceGetsOneResendThenTheQueueIsDropped();
    void silentOnceIsRecoveredByTheResend();
    void lateReplyIsNotTakenForAnotherCommand();
    void idleCloseAndFreshConnect();
    void restartRequestIsNeverResent();
    void writeSentOnceWaitsForItsAnswer_data();
    void writeSentOnceWaitsForItsAnswer();
    void refusedConnection();
    void connectionLostTwice();
    void addressesThatAreNeverContacted_data();
    void addressesThatAreNeverContacted();
    void removeDropsTheQueueSilently();
    void timeoutStateReachesEveryReceiver_data();
    void timeoutStateReachesEveryReceiver();
    void spectrumStreamKeepsTheConnection();

private:
    std::unique_ptr<DeviceEmulator> start(const QString &address, EmulatorConfig config = EmulatorConfig());

    DetectedDevice m_detected;
    std::unique_ptr<ConnectionController> m_controller;
};

void TestCommTiming::initTestCase()
{
    RuntimeEnvironment::setLoopbackOnly(true);
    TcpChannel::setReplyTimeoutMs(kReplyMs);
    TcpChannel::setIdleTimeoutMs(kIdleMs);
    m_controller = std::make_unique<ConnectionController>(&m_detected);
    m_controller->discoveryController()->stop();
}

void TestCommTiming::cleanupTestCase()
{
    m_controller.reset();
}

std::unique_ptr<DeviceEmulator> TestCommTiming::start(const QString &address, EmulatorConfig config)
{
    config.address = address;
    QString error;
    auto device = startEmulator(config, &error);
    if (!device)
        qWarning("emulator on %s: %s", qPrintable(address), qPrintable(error));
    return device;
}

void TestCommTiming::fifoWithOneCommandInFlight()
{
    const QString ip = TestNetwork::unitAddress(161);
    auto device = start(ip);
    QVERIFY(device);
    device->setFault("gprmi", DeviceEmulator::Fault::delay(kDelayMs), 1);

    QStringList order;
    auto record = [&order](const char *word) {
        return [&order, word](const QString &) {
            order << word;
        };
    };
    auto c = m_controller.get();
    QList<QMetaObject::Connection> links{
        connect(c, &ConnectionController::responseGetModelParameterInfo, this, record("gprmi")),
        connect(c, &ConnectionController::responseGetNetworkSetting, this, record("gnetw")),
        connect(c, &ConnectionController::responseGetCHStatus, this, record("gstch")),
        connect(c, &ConnectionController::responseGetVersionInfo, this, record("gveri"))};

    c->getModelParameterInfo(ip);
    c->getNetworkSetting(ip);
    c->getCHStatus(ip);
    c->getVersionInfo(ip);
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 4, kReplyMs * 10);
    for (const auto &link : links)
        disconnect(link);

    QCOMPARE(order, (QStringList{"gprmi", "gnetw", "gstch", "gveri"}));
    const QList<DeviceEmulator::ReceivedLine> lines = device->receivedLines();
    QCOMPARE(device->receivedWords(), (QStringList{"gprmi", "gnetw", "gstch", "gveri"}));
    // gnetw left only after the delayed gprmi answer.
    QVERIFY2(lines.at(1).msecsSinceEpoch - lines.at(0).msecsSinceEpoch >= kDelayMs * 9 / 10,
             qPrintable(QString::number(lines.at(1).msecsSinceEpoch - lines.at(0).msecsSinceEpoch)));
    for (const auto &line : lines)
        QCOMPARE(line.connectionId, lines.first().connectionId);
    m_controller->removeConnectToDevice(ip);
}

void TestCommTiming::silentDeviceGetsOneResendThenTheQueueIsDropped()
{
    const QString ip = TestNetwork::unitAddress(162);
    auto device = start(ip);
    QVERIFY(device);
    device->setFault("gprrx", DeviceEmulator::Fault::silent());

    QSignalSpy timeouts(m_controller.get(), &ConnectionController::tcpResponseTimeout);
    expectFailureTrace(QStringLiteral(" did not answer gprrx (no reply)"));
    QSignalSpy logs(m_controller.get(), &ConnectionController::responseGetLogSetting);
    QSignalSpy common(m_controller.get(), &ConnectionController::responseGetCommonParameterSetting);
    m_controller->getReceivingParameterSetting(ip, "1");
    m_controller->getLogSetting(ip);
    m_controller->getCommonParameterSetting(ip);

    QVERIFY(timeouts.wait(10 * kReplyMs));
    QCOMPARE(timeouts.size(), 1);
    QCOMPARE(timeouts.first().at(0).toString(), ip);
    QCOMPARE(timeouts.first().at(1).toString(), QString("gprrx"));
    QCOMPARE(timeouts.first().at(2).toInt(), int(TcpChannel::NoReply));

    const QList<DeviceEmulator::ReceivedLine> lines = device->receivedLines();
    QCOMPARE(device->receivedWords(), (QStringList{"gprrx", "gprrx"}));
    QVERIFY(lines.at(0).connectionId != lines.at(1).connectionId); // reconnected before the resend
    QVERIFY(lines.at(1).msecsSinceEpoch - lines.at(0).msecsSinceEpoch >= kReplyMs * 8 / 10);

    // The queued commands went with the queue.
    QTest::qWait(kReplyMs);
    QCOMPARE(logs.size(), 0);
    QCOMPARE(common.size(), 0);
    QCOMPARE(timeouts.size(), 1);
    QCOMPARE(device->receivedLines().size(), 2);

    // The next command opens a fresh connection.
    device->clearFaults();
    m_controller->getLogSetting(ip);
    QVERIFY(logs.wait(10 * kReplyMs));
    QCOMPARE(timeouts.size(), 1);
    m_controller->removeConnectToDevice(ip);
}

void TestCommTiming::silentOnceIsRecoveredByTheResend()
{
    const QString ip = TestNetwork::unitAddress(163);
    auto device = start(ip);
    QVERIFY(device);
    device->setFault("gprrx", DeviceEmulator::Fault::silent(), 1);

    QSignalSpy timeouts(m_controller.get(), &ConnectionController::tcpResponseTimeout);
    QSignalSpy answers(m_controller.get(), &ConnectionController::responseGetReceivingParameterSetting);
    m_controller->getReceivingParameterSetting(ip, "1");
    QVERIFY(answers.wait(10 * kReplyMs));
    QCOMPARE(answers.size(), 1);
    QCOMPARE(answers.first().at(1).toString(), QString("1"));
    QCOMPARE(device->receivedCount("gprrx"), 2);
    QTest::qWait(kReplyMs);
    QCOMPARE(timeouts.size(), 0);
    QCOMPARE(answers.size(), 1);
    m_controller->removeConnectToDevice(ip);
}

void TestCommTiming::lateReplyIsNotTakenForAnotherCommand()
{
    const QString ip = TestNetwork::unitAddress(164);
    auto device = start(ip);
    QVERIFY(device);
    // Every answer comes after the reply time: the resend is late too.
    device->setFault("gprrx", DeviceEmulator::Fault::delay(kReplyMs * 3 / 2));

    QSignalSpy timeouts(m_controller.get(), &ConnectionController::tcpResponseTimeout);
    expectFailureTrace(QStringLiteral(" did not answer gprrx (no reply)"));
    QSignalSpy receiving(m_controller.get(), &ConnectionController::responseGetReceivingParameterSetting);
    QSignalSpy common(m_controller.get(), &ConnectionController::responseGetCommonParameterSetting);
    m_controller->getReceivingParameterSetting(ip, "1");
    QVERIFY(timeouts.wait(10 * kReplyMs));
    QCOMPARE(timeouts.first().at(1).toString(), QString("gprrx"));

    // The next command is in flight while the late answers may still come.
    device->setFault("gprcm", DeviceEmulator::Fault::delay(kReplyMs / 2), 1);
    m_controller->getCommonParameterSetting(ip);
    QVERIFY(device->waitForLines(1, "gprcm", 10 * kReplyMs));
    // A stray answer of another word on the same connection.
    device->sendTcpLine("0000 00 gprrx 1,999,00,00");
    QVERIFY(common.wait(10 * kReplyMs));
    const QStringList expected = unquoted(device->answer("gprcm"));
    QCOMPARE(common.first().at(1).toString(), expected.at(0));
    QCOMPARE(common.first().at(4).toString(), expected.at(3));
    QTest::qWait(kReplyMs * 3 / 2);
    QCOMPARE(receiving.size(), 0);
    QCOMPARE(common.size(), 1);
    QCOMPARE(timeouts.size(), 1);
    m_controller->removeConnectToDevice(ip);
}

void TestCommTiming::idleCloseAndFreshConnect()
{
    const QString ip = TestNetwork::unitAddress(165);
    auto device = start(ip);
    QVERIFY(device);

    QSignalSpy connected(m_controller.get(), &ConnectionController::tcpConnected);
    QSignalSpy logs(m_controller.get(), &ConnectionController::responseGetLogSetting);
    m_controller->getLogSetting(ip);
    QVERIFY(logs.wait(10 * kReplyMs));
    QCOMPARE(connected.size(), 1);
    QCOMPARE(connected.first().at(0).toString(), ip);
    QCOMPARE(device->openConnections(), 1);
    QElapsedTimer sinceAnswer;
    sinceAnswer.start();

    // Closed after the idle time (a busy machine only closes it later).
    QTRY_COMPARE_WITH_TIMEOUT(device->openConnections(), 0, kIdleMs * 10);
    QVERIFY2(sinceAnswer.elapsed() >= kIdleMs * 9 / 10, qPrintable(QString::number(sinceAnswer.elapsed())));

    m_controller->getLogSetting(ip);
    QVERIFY(logs.wait(10 * kReplyMs));
    QCOMPARE(connected.size(), 2);
    QCOMPARE(device->acceptedConnections(), 2);
    m_controller->removeConnectToDevice(ip);
}

void TestCommTiming::restartRequestIsNeverResent()
{
    const QString ip = TestNetwork::unitAddress(166);
    auto device = start(ip);
    QVERIFY(device);
    device->setFault("rrbot", DeviceEmulator::Fault::silent());

    QSignalSpy timeouts(m_controller.get(), &ConnectionController::tcpResponseTimeout);
    expectFailureTrace(QStringLiteral(" did not answer rrbot (no reply)"));
    QSignalSpy replies(m_controller.get(), &ConnectionController::responseRequestRestartRequest);
    m_controller->requestRestartRequest(ip);
    QVERIFY(timeouts.wait(10 * kReplyMs));
    QCOMPARE(timeouts.first().at(0).toString(), ip);
    QCOMPARE(timeouts.first().at(1).toString(), QString("rrbot"));
    QCOMPARE(timeouts.first().at(2).toInt(), int(TcpChannel::NoReply));
    QTest::qWait(kReplyMs);
    QCOMPARE(device->receivedCount("rrbot"), 1);
    QCOMPARE(timeouts.size(), 1);
    QCOMPARE(replies.size(), 0);
    m_controller->removeConnectToDevice(ip);
}

// A write with patience waits longer than the usual reply time for its
// answer and, once it went out, is never sent again: a late answer is taken
// and the commands queued behind it go out; silence ends it after the longer
// wait with one time-out, the queue dropped.
void TestCommTiming::writeSentOnceWaitsForItsAnswer_data()
{
    QTest::addColumn<int>("answerAfterMs"); // -1: never
    QTest::newRow("answered after the usual reply time") << kReplyMs * 3 / 2;
    QTest::newRow("never answered") << -1;
}

void TestCommTiming::writeSentOnceWaitsForItsAnswer()
{
    QFETCH(int, answerAfterMs);
    const QString ip = TestNetwork::unitAddress(answerAfterMs < 0 ? 176 : 175);
    auto device = start(ip);
    QVERIFY(device);
    device->setFault(
        "sprrx",
        answerAfterMs < 0 ? DeviceEmulator::Fault::silent() : DeviceEmulator::Fault::delay(answerAfterMs), 1);
    TcpChannel::Patience patience;
    patience.replyTimeoutMs = 3 * kReplyMs;
    patience.sendOnce = true;

    QSignalSpy timeouts(m_controller.get(), &ConnectionController::tcpResponseTimeout);
    QSignalSpy written(m_controller.get(), &ConnectionController::responseChangeReceivingParametersSetting);
    QSignalSpy logs(m_controller.get(), &ConnectionController::responseGetLogSetting);
    if (answerAfterMs < 0)
        expectFailureTrace(QStringLiteral(" did not answer sprrx (no reply)"));
    QElapsedTimer sent;
    sent.start();
    m_controller->changeReceivingParametersSetting(ip, QStringLiteral("1"), QStringLiteral("530250000"),
                                                   QString(), QString(), patience);
    m_controller->getLogSetting(ip);
    if (answerAfterMs >= 0) {
        QVERIFY(logs.wait(10 * patience.replyTimeoutMs));
        QCOMPARE(written.size(), 1);
        QCOMPARE(written.first().at(1).toBool(), true);
        QCOMPARE(timeouts.size(), 0);
    } else {
        QVERIFY(timeouts.wait(10 * patience.replyTimeoutMs));
        QCOMPARE(timeouts.first().at(1).toString(), QString("sprrx"));
        QCOMPARE(timeouts.first().at(2).toInt(), int(TcpChannel::NoReply));
        QVERIFY2(sent.elapsed() >= patience.replyTimeoutMs * 9 / 10,
                 qPrintable(QString::number(sent.elapsed())));
        QTest::qWait(kReplyMs);
        QCOMPARE(written.size(), 0);
        QCOMPARE(logs.size(), 0);
        QCOMPARE(timeouts.size(), 1);
    }
    QCOMPARE(device->receivedCount("sprrx"), 1);
    m_controller->removeConnectToDevice(ip);
}

void TestCommTiming::refusedConnection()
{
    const QString ip = TestNetwork::unitAddress(167); // nothing listens here
    QSignalSpy timeouts(m_controller.get(), &ConnectionController::tcpResponseTimeout);
    expectFailureTrace(QStringLiteral(" did not answer gilog (no connection)"));
    QSignalSpy errors(m_controller.get(), &ConnectionController::reponseToTCPError);
    QSignalSpy connected(m_controller.get(), &ConnectionController::tcpConnected);
    m_controller->getLogSetting(" " + ip);
    QVERIFY(timeouts.wait(10 * kReplyMs));
    QCOMPARE(timeouts.first().at(0).toString(), ip);
    QCOMPARE(timeouts.first().at(1).toString(), QString("gilog"));
    QCOMPARE(timeouts.first().at(2).toInt(), int(TcpChannel::ConnectFailed));
    QCOMPARE(errors.size(), 2); // one per attempt
    QCOMPARE(errors.first().at(0).value<QAbstractSocket::SocketError>(),
             QAbstractSocket::ConnectionRefusedError);
    QCOMPARE(errors.first().at(1).toString(), ip);
    QCOMPARE(connected.size(), 0);
    m_controller->removeConnectToDevice(ip);
}

void TestCommTiming::connectionLostTwice()
{
    const QString ip = TestNetwork::unitAddress(168);
    auto device = start(ip);
    QVERIFY(device);
    device->setFault("gprrx", DeviceEmulator::Fault::closeBeforeReply());

    QSignalSpy timeouts(m_controller.get(), &ConnectionController::tcpResponseTimeout);
    expectFailureTrace(QStringLiteral(" did not answer gprrx (connection lost)"));
    m_controller->getReceivingParameterSetting(ip, "1");
    QVERIFY(timeouts.wait(10 * kReplyMs));
    QCOMPARE(timeouts.first().at(2).toInt(), int(TcpChannel::ConnectionLost));
    QCOMPARE(device->receivedCount("gprrx"), 2);
    m_controller->removeConnectToDevice(ip);
}

void TestCommTiming::addressesThatAreNeverContacted_data()
{
    QTest::addColumn<QString>("ip");
    QTest::newRow("host name") << "device.example";
    QTest::newRow("outside loopback") << "10.1.2.3";
    QTest::newRow("empty") << "";
}

void TestCommTiming::addressesThatAreNeverContacted()
{
    QFETCH(QString, ip);
    QSignalSpy timeouts(m_controller.get(), &ConnectionController::tcpResponseTimeout);
    expectFailureTrace(QStringLiteral(" did not answer gilog (no connection)"));
    QSignalSpy connected(m_controller.get(), &ConnectionController::tcpConnected);
    m_controller->getLogSetting(ip);
    QVERIFY(timeouts.wait(10 * kReplyMs));
    QCOMPARE(timeouts.first().at(0).toString(), ip);
    QCOMPARE(timeouts.first().at(2).toInt(), int(TcpChannel::ConnectFailed));
    QCOMPARE(connected.size(), 0);
    m_controller->removeConnectToDevice(ip);
}

void TestCommTiming::timeoutStateReachesEveryReceiver_data()
{
    QTest::addColumn<bool>("own");         // the command is the program's own
    QTest::addColumn<bool>("queuedAfter"); // a second command queued after the connection gave up
    QTest::newRow("a request of the user") << false << false;
    QTest::newRow("the program's own command") << true << false;
    QTest::newRow("a command queued after the drop") << false << true;
}

// What a time-out means (whether it fails a request, which commands it
// dropped) reaches a receiver called later from the event loop as it
// reaches one called during the emit.
void TestCommTiming::timeoutStateReachesEveryReceiver()
{
    QFETCH(bool, own);
    QFETCH(bool, queuedAfter);
    const QString ip = TestNetwork::unitAddress(170); // nothing listens here
    using Seen = QPair<bool, quint64>;                // failsRequest, firstKept
    QList<Seen> direct;
    QList<Seen> queued;
    const auto note = [](QList<Seen> &seen) {
        return [&seen](const QString &, const QString &, int, bool failsRequest, quint64 firstKept) {
            seen << Seen(failsRequest, firstKept);
        };
    };
    ConnectionController *const c = m_controller.get();
    const QList<QMetaObject::Connection> links{
        connect(c, &ConnectionController::tcpResponseTimeout, this, note(direct), Qt::DirectConnection),
        connect(c, &ConnectionController::tcpResponseTimeout, this, note(queued), Qt::QueuedConnection)};
    // A user's request is told; the program's own command only leaves a trace.
    const RepeatedFailureTrace told(failureTracePatternOf(QStringLiteral(" did not answer (gilog|gnetw)")),
                                    !own);
    const quint64 first = c->nextCommandNumber(ip);
    if (own)
        c->sendOwnCommands([c, ip] { c->getLogSetting(ip); });
    else
        c->getLogSetting(ip);
    if (queuedAfter) {
        // The refused connection gives up within milliseconds; this thread
        // hears of it only in its event loop, after the second command.
        QThread::msleep(1000);
        c->getNetworkSetting(ip);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!queued.isEmpty(), 10 * kReplyMs);
    // The second command goes on its own way and times out by itself (unless
    // a machine too busy to give up within the pause dropped both at once).
    if (queuedAfter)
        QTest::qWait(kReplyMs);
    for (const auto &link : links)
        disconnect(link);

    QCOMPARE(queued, direct);
    const bool keptSecond = queuedAfter && queued.size() == 2;
    QCOMPARE(queued.size(), keptSecond ? 2 : 1);
    // The user's request fails with the first time-out, the program's own
    // command fails none.
    QCOMPARE(queued.first().first, !own);
    // Every command up to the first not dropped: the second, when it was kept.
    QCOMPARE(queued.first().second, first + (queuedAfter && !keptSecond ? 2 : 1));
    if (keptSecond) {
        // Its request was told with the first time-out.
        QCOMPARE(queued.last(), Seen(false, first + 2));
    }
    m_controller->removeConnectToDevice(ip);
}

void TestCommTiming::removeDropsTheQueueSilently()
{
    const QString ip = TestNetwork::unitAddress(169);
    auto device = start(ip);
    QVERIFY(device);
    device->setFault("gprmi", DeviceEmulator::Fault::delay(kDelayMs), 1);

    QSignalSpy timeouts(m_controller.get(), &ConnectionController::tcpResponseTimeout);
    QSignalSpy model(m_controller.get(), &ConnectionController::responseGetModelParameterInfo);
    QSignalSpy network(m_controller.get(), &ConnectionController::responseGetNetworkSetting);
    m_controller->getModelParameterInfo(ip);
    m_controller->getNetworkSetting(ip);
    QVERIFY(device->waitForLines(1, "gprmi", 10 * kReplyMs));
    m_controller->removeConnectToDevice(ip);
    QTest::qWait(kReplyMs * 2);
    QCOMPARE(model.size(), 0);
    QCOMPARE(network.size(), 0);
    QCOMPARE(timeouts.size(), 0);
    QCOMPARE(device->receivedCount("gnetw"), 0);

    m_controller->getNetworkSetting(ip);
    QVERIFY(network.wait(10 * kReplyMs));
    m_controller->removeConnectToDevice(ip);
}

void TestCommTiming::spectrumStreamKeepsTheConnection()
{
    const QString ip = TestNetwork::unitAddress(170);
    EmulatorConfig config;
    config.spectrumIntervalMs = kIdleMs / 20;
    auto device = start(ip, config);
    QVERIFY(device);

    // 41 data lines, a twentieth of the idle time apart: the sweep outlasts
    // the idle time.
    QSignalSpy data(m_controller.get(), &ConnectionController::responseRequestStartSpectrumAnalyzerData);
    QSignalSpy ack(m_controller.get(), &ConnectionController::responseRequestStartSpectrumAnalyzer);
    m_controller->requestStartSpectrumAnalyzer(ip, "1", "470000000", "471000000", "25000", "1");
    QVERIFY(ack.wait(10 * kReplyMs));
    QTRY_COMPARE_WITH_TIMEOUT(data.size(), 41, 60000);
    QCOMPARE(device->acceptedConnections(), 1);
    QCOMPARE(data.last().at(2).toString(), QString("471000000"));
    // The end of the sweep releases the connection to the idle close.
    QTRY_COMPARE_WITH_TIMEOUT(device->openConnections(), 0, kIdleMs * 10);
    m_controller->removeConnectToDevice(ip);
}

QTEST_GUILESS_MAIN(TestCommTiming)
#include "tst_commtiming.moc"
