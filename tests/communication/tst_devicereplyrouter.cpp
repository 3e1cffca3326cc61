// Pairing of device replies with the commands that wait for them: which
// reply a waiting command takes, which it leaves alone, and what becomes of
// commands that are never answered. Scripted replies are emitted on the
// controller; the time-out and the two-sender cases run against emulated
// devices.

#include "connectioncontroller.h"
#include "devicereplyrouter.h"
#include "discoverycontroller.h"
#include "fixture_commfixture.h"
#include "tcpchannel.h"
#include "tests/support/expectedwarning.h"
#include "tests/support/replytimeout.h"
#include "tests/support/testnetwork.h"

#include <QThread>
#include <QtTest>

#include <memory>

using namespace commfixture;

namespace {
// Distinct addresses keep the units apart. A and B serve the scripted cases, where nothing has to
// be listening; kSilent belongs to the emulator that is told not to answer.
const QString kUnitA = TestNetwork::unitAddress(1);
const QString kUnitB = TestNetwork::unitAddress(2);
const QString kSilent = TestNetwork::unitAddress(3);

// The controller, with access to the number of receivers of its signals.
class ProbeController : public ConnectionController
{
public:
    using ConnectionController::ConnectionController;
    // QObject::receivers() is protected, hence the subclass. It takes the string form that
    // SIGNAL() produces, not a pointer to member.
    int receiversOf(const char *signal) const { return receivers(signal); }
};

// Keep these signatures in step with the controller's declarations. Qt counts zero receivers for a
// signature it cannot find, so a stale entry would make the connection checks pass without
// checking anything.
const char *const kWatchedSignals[] = {
    SIGNAL(responseChangeCHParameterSetting(QString, bool, QString)),
    SIGNAL(responseChangeTXSettingParameter(QString, bool, QString)),
    SIGNAL(responseChangeNetworkSetting(QString, bool, QString)),
    SIGNAL(responseRequestUILock(QString, bool, QString)),
    SIGNAL(responseGetCHParameterSetting(QString, QList<QString>)),
    SIGNAL(responseGetNetworkSetting(QString, QList<QString>)),
    SIGNAL(responseGetReceivingParameterSetting(QString, QString, QString, QString, QString)),
    SIGNAL(tcpResponseTimeout(QString, QString, int)),
    SIGNAL(commandUnanswered(QString, QString, QString)),
};

// The data rows are split at spaces, so an underscore stands for a space within an address: "_A_"
// becomes unit A's address with one space on either side. Each letter A in such a text is
// replaced, so it cannot hold another word containing one.
QString unitAddress(const QString &name)
{
    if (name == QLatin1String("A"))
        return kUnitA;
    if (name == QLatin1String("B"))
        return kUnitB;
    // Any other text is the address as a caller might hand it over.
    return QString(name).replace(QLatin1Char('_'), QLatin1Char(' ')).replace(QStringLiteral("A"), kUnitA);
}

// One scripted event on the controller:
//   "ok ADDR WORD"             a write or request acknowledged
//   "nak ADDR WORD CODE"       refused with a code
//   "values ADDR WORD V1,V2"   a query answered (the first value is the key of keyed queries)
//   "timeout ADDR WORD"        the address stopped answering
//   "unanswered ADDR WORD CODE" an answer that reaches no answer signal (busy, refused query)
void emitEvent(ConnectionController &cc, const QString &event)
{
    using CC = ConnectionController;
    // value() gives an empty string for a part that is absent, so "ok A sprch" leaves arg empty
    // instead of reading past the list.
    const QStringList parts = event.split(QLatin1Char(' '));
    const QString kind = parts.value(0);
    const QString address = unitAddress(parts.value(1));
    const QString word = parts.value(2);
    const QString arg = parts.value(3);
    if (kind == QLatin1String("ok") || kind == QLatin1String("nak")) {
        const bool success = kind == QLatin1String("ok");
        // These signals share one parameter list, so a table of member pointers lets a single emit
        // statement serve them all. A new write command needs its entry here before a row can name
        // it.
        const QHash<QString, void (CC::*)(const QString &, bool, const QString &)> results{
            {QStringLiteral("sprch"), &CC::responseChangeCHParameterSetting},
            {QStringLiteral("sprtx"), &CC::responseChangeTXSettingParameter},
            {QStringLiteral("snetw"), &CC::responseChangeNetworkSetting},
            {QStringLiteral("ruloc"), &CC::responseRequestUILock},
        };
        // The check must come before the emit, because an unknown word would yield a null member
        // pointer. On failure the macro returns from this helper alone; the calling test goes on
        // to its next event.
        QVERIFY2(results.contains(word), qPrintable(event));
        emit(cc.*results.value(word))(address, success, success ? QString() : arg);
    } else if (kind == QLatin1String("values")) {
        // Empty fields are kept: "1,500000000,," gives four values, the last two empty, which is
        // what the gprrx signal below needs.
        const QList<QString> values = arg.split(QLatin1Char(','));
        if (word == QLatin1String("gprch"))
            emit cc.responseGetCHParameterSetting(address, values);
        else if (word == QLatin1String("gnetw"))
            emit cc.responseGetNetworkSetting(address, values);
        else if (word == QLatin1String("gprrx"))
            emit cc.responseGetReceivingParameterSetting(address, values.value(0), values.value(1),
                                                         values.value(2), values.value(3));
        else
            QFAIL(qPrintable(event));
    } else if (kind == QLatin1String("timeout")) {
        emit cc.tcpResponseTimeout(address, word, 1);
    } else if (kind == QLatin1String("unanswered")) {
        // This carries a code but goes through none of the answer signals, so the router has to
        // learn from it separately that the command is finished.
        emit cc.commandUnanswered(address, word, arg);
    } else {
        QFAIL(qPrintable(event));
    }
}
} // namespace

// Each test works on the router of a fresh controller and checks three things: what the handlers
// were told, how many commands still wait, and whether the router has let go of the controller's
// signals.
class TestDeviceReplyRouter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once, and init and cleanup around each test function and each
    // data row, so a row does not inherit commands left waiting by the one before.
    void initTestCase();
    void init();
    void cleanup();

    void pairing_data();
    void pairing();
    void goneContextIsSkipped();
    void removedConnectionDropsItsReplies();
    void silentDeviceTimesOut();
    void queuedBehindASilentCommandNeverWentOut();
    void commandQueuedWhileATimeOutIsOnItsWay_data();
    void commandQueuedWhileATimeOutIsOnItsWay();
    void twoSendersEachTakeTheirOwnReply();

private:
    int watchedConnections() const;
    std::unique_ptr<ProbeController> m_controller;
    // Receivers the controller's signals have before a command waits. The tests compare with this
    // number and not with zero, since other parts may be connected as well.
    int m_baseline = 0;
};

void TestDeviceReplyRouter::initTestCase()
{
    // The time-out is set without a channel object, so it is shared by the process. The tests that
    // need a shorter one use ScopedReplyTimeout for their own scope.
    TcpChannel::setReplyTimeoutMs(TcpChannel::DefaultReplyTimeoutMs);
}

void TestDeviceReplyRouter::init()
{
    m_controller = std::make_unique<ProbeController>(nullptr);
    // Discovery is stopped before the baseline is counted, so that devices found on the network
    // play no part in the tests.
    m_controller->discoveryController()->stop();
    m_baseline = watchedConnections();
}

void TestDeviceReplyRouter::cleanup()
{
    // This runs after the test function has returned, so the controller and its router outlive the
    // function's log, context object and emulator. Handlers that capture those locals must
    // therefore be tied to the context.
    m_controller.reset();
}

int TestDeviceReplyRouter::watchedConnections() const
{
    // The sum over the watched signals is enough, because the tests ask whether connections were
    // left behind, not on which signal.
    int count = 0;
    for (const char *signal : kWatchedSignals)
        count += m_controller->receiversOf(signal);
    return count;
}

void TestDeviceReplyRouter::pairing_data()
{
    // waits: "NAME ADDR WORD [KEY]", registered in this order.
    // events: see emitEvent().
    // log: what reached the waiting commands, in order ("NAME ok", "NAME fail CODE",
    // "NAME values V1,V2", "NAME dropped").
    QTest::addColumn<QStringList>("waits");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("log");
    // Commands still waiting after the last event, over both units. A row that expects an empty
    // log needs this to tell "left alone" from "silently lost".
    QTest::addColumn<int>("pending");

    QTest::newRow("own reply taken") << QStringList{"w A sprch"} << QStringList{"ok A sprch"}
                                     << QStringList{"w ok"} << 0;
    QTest::newRow("refusal passed on with its code")
        << QStringList{"w A sprch"} << QStringList{"nak A sprch 4"} << QStringList{"w fail 4"} << 0;
    // Both outcomes are sent from B, so neither an acknowledgement nor a refusal may be matched by
    // the word alone.
    QTest::newRow("other sender ignored")
        << QStringList{"w A sprch"} << QStringList{"ok B sprch", "nak B sprch 4"} << QStringList{} << 1;
    QTest::newRow("reply to another command not taken")
        << QStringList{"w A sprch"} << QStringList{"ok A sprtx", "values A gnetw 0,1"} << QStringList{} << 1;
    // The caller's address has spaces around it while the signal carries the plain one; the wait
    // must still find its reply.
    QTest::newRow("address as the caller wrote it")
        << QStringList{"w _A_ sprch"} << QStringList{"ok A sprch"} << QStringList{"w ok"} << 0;
    // Two waits with the same address and word differ only in their place in the queue. The
    // refusal comes first, so swapping them would show up in the log.
    QTest::newRow("same command twice: in send order")
        << QStringList{"first A sprch", "second A sprch"} << QStringList{"nak A sprch 4", "ok A sprch"}
        << QStringList{"first fail 4", "second ok"} << 0;
    // Commands to one unit are answered in the order sent. A reply to sprch therefore means that
    // the earlier snetw will get none, and its wait ends as dropped before ch is told.
    QTest::newRow("a later command's reply ends the unanswered earlier one")
        << QStringList{"net A snetw", "ch A sprch"} << QStringList{"ok A sprch"}
        << QStringList{"net dropped", "ch ok"} << 0;
    QTest::newRow("late duplicate finds nobody")
        << QStringList{"w A sprch"} << QStringList{"ok A sprch", "nak A sprch 4"} << QStringList{"w ok"} << 0;
    QTest::newRow("each unit's queue apart")
        << QStringList{"a A sprch", "b B sprch"} << QStringList{"ok B sprch", "ok A sprch"}
        << QStringList{"b ok", "a ok"} << 0;
    // The first value of the answer is compared with the key. Channel 1 is passed over and "02"
    // satisfies key "2", so the two need not be the same text.
    QTest::newRow("keyed query: answer for another channel not taken")
        << QStringList{"ch2 A gprch 2"} << QStringList{"values A gprch 1,x", "values A gprch 02,y"}
        << QStringList{"ch2 values 02,y"} << 0;
    // Both waits have the same word, so the key alone separates them, and the first answer must
    // not end the second wait.
    QTest::newRow("keyed query: each channel its own answer")
        << QStringList{"ch1 A gprrx 1", "ch2 A gprrx 2"}
        << QStringList{"values A gprrx 1,500000000,,", "values A gprrx 2,510000000,,"}
        << QStringList{"ch1 values 1,500000000,,", "ch2 values 2,510000000,,"} << 0;
    // The time-out names sprch, yet a2, which waits for sprtx, is dropped too: the whole queue of
    // that address ends. Unit B's command is left, hence one pending.
    QTest::newRow("time-out reported as a failure of every waiting command")
        << QStringList{"a1 A sprch", "a2 A sprtx", "b B sprch"} << QStringList{"timeout A sprch"}
        << QStringList{"a1 dropped", "a2 dropped"} << 1;
    QTest::newRow("time-out of another unit changes nothing")
        << QStringList{"w A sprch"} << QStringList{"timeout B sprch"} << QStringList{} << 1;
    // Of three waiting commands the refusal names the middle one. It and the one before it are
    // dropped, while tx, sent later, may still be answered and stays as the one pending.
    QTest::newRow("busy refusal ends that command and those before it")
        << QStringList{"net A snetw", "ch A sprch", "tx A sprtx"} << QStringList{"unanswered A sprch 90"}
        << QStringList{"net dropped", "ch dropped"} << 1;
    // Nothing waits for gnetw here, so the event must not end the earlier sprch in the way an
    // answer to a later waiting command would.
    QTest::newRow("refused query of another word keeps the wait")
        << QStringList{"w A sprch"} << QStringList{"unanswered A gnetw 4"} << QStringList{} << 1;
}

void TestDeviceReplyRouter::pairing()
{
    QFETCH(QStringList, waits);
    QFETCH(QStringList, events);
    QFETCH(QStringList, log);
    QFETCH(int, pending);

    DeviceReplyRouter *router = m_controller->replyRouter();
    QVERIFY(router);
    QStringList seen;
    // Declared after the log, so it is destroyed before it. A handler tied to this context cannot
    // write to a list that is already gone.
    QObject context;
    for (const QString &wait : qAsConst(waits)) {
        const QStringList parts = wait.split(QLatin1Char(' '));
        const QString name = parts.value(0);
        // The arguments are address, word, key and context, then the handler for a reply and the
        // one for a wait that ends without it. Rows without a fourth part pass an empty key.
        router->expect(
            unitAddress(parts.value(1)), parts.value(2), parts.value(3), &context,
            [&seen, name](const DeviceReplyRouter::Reply &reply) {
                // Values are looked at first, since an answered query is logged by its contents
                // and not as a plain "ok".
                if (!reply.values.isEmpty())
                    seen << name + QStringLiteral(" values ") +
                                QStringList(reply.values).join(QLatin1Char(','));
                else if (reply.success)
                    seen << name + QStringLiteral(" ok");
                else
                    seen << name + QStringLiteral(" fail ") + reply.errorCode;
            },
            [&seen, name]() { seen << name + QStringLiteral(" dropped"); });
    }
    // The scripted signals are emitted on this thread and reach the router during the emit, so the
    // log can be compared without running an event loop.
    for (const QString &event : qAsConst(events))
        emitEvent(*m_controller, event);

    QCOMPARE(seen, log);
    QCOMPARE(router->pendingCount(), pending);
    // With no command waiting, the router is expected to hold no connection to the watched
    // signals.
    if (pending == 0)
        QCOMPARE(watchedConnections(), m_baseline);
    // Rows that end with a command pending are cleared here, and then the baseline must hold for
    // them too. This comes after the log was compared, because dropping calls the handlers that
    // append to it.
    router->dropAddress(kUnitA);
    router->dropAddress(kUnitB);
    QCOMPARE(watchedConnections(), m_baseline);
}

void TestDeviceReplyRouter::goneContextIsSkipped()
{
    DeviceReplyRouter *router = m_controller->replyRouter();
    int handled = 0;
    int dropped = 0;
    // Allocated on the heap so that it can be deleted while its two commands still wait.
    auto *context = new QObject;
    router->expect(
        kUnitA, QStringLiteral("sprch"), QString(), context,
        [&handled](const DeviceReplyRouter::Reply &) { ++handled; }, [&dropped]() { ++dropped; });
    router->expect(
        kUnitA, QStringLiteral("sprtx"), QString(), context,
        [&handled](const DeviceReplyRouter::Reply &) { ++handled; }, [&dropped]() { ++dropped; });
    delete context;
    // The two events try both ways of reaching a handler: a reply to the first command and a
    // time-out for the second. With the context gone, neither may call anything.
    emit m_controller->responseChangeCHParameterSetting(kUnitA, true, QString());
    emit m_controller->tcpResponseTimeout(kUnitA, QStringLiteral("sprtx"), 1);
    QCOMPARE(handled, 0);
    QCOMPARE(dropped, 0);
    // The waits must also leave the queue although nobody was told, or later replies would be
    // paired with dead entries.
    QCOMPARE(router->pendingCount(), 0);
    QCOMPARE(watchedConnections(), m_baseline);
}

void TestDeviceReplyRouter::removedConnectionDropsItsReplies()
{
    DeviceReplyRouter *router = m_controller->replyRouter();
    QStringList seen;
    QObject context;
    // A null reply handler is passed because no reply is sent in this test; only the drop is
    // recorded.
    router->expect(kUnitA, QStringLiteral("sprch"), QString(), &context, nullptr,
                   [&seen]() { seen << QStringLiteral("A"); });
    router->expect(kUnitB, QStringLiteral("sprch"), QString(), &context, nullptr,
                   [&seen]() { seen << QStringLiteral("B"); });
    router->expect(kUnitB, QStringLiteral("gnetw"), QString(), &context, nullptr,
                   [&seen]() { seen << QStringLiteral("B gnetw"); });
    // The address is given with a leading space, as a caller might pass it. The waits of that unit
    // are dropped during this call, and those of B stay.
    m_controller->removeConnectToDevice(QStringLiteral(" ") + kUnitA);
    QCOMPARE(seen, QStringList{QStringLiteral("A")});
    QCOMPARE(router->pendingCount(kUnitB), 2);
    // Counted by word: of one address, and of every address.
    QCOMPARE(router->pendingCount(kUnitB, QStringLiteral("sprch")), 1);
    QCOMPARE(router->pendingCount(kUnitB, QStringLiteral("sprrx")), 0);
    // An empty address counts over all units. A's sprch has just been dropped, so B's is the one
    // left.
    QCOMPARE(router->pendingCount(QString(), QStringLiteral("sprch")), 1);
    router->dropAddress(kUnitB);
}

void TestDeviceReplyRouter::silentDeviceTimesOut()
{
    const ScopedReplyTimeout shortWait(300);
    QString error;
    std::unique_ptr<DeviceEmulator> device = startEmulator(receiverConfig(kSilent), &error);
    QVERIFY2(device, qPrintable(error));
    device->setFault(QStringLiteral("sprch"), DeviceEmulator::Fault::silent());

    DeviceReplyRouter *router = m_controller->replyRouter();
    bool answered = false;
    bool dropped = false;
    QObject context;
    // The wait is registered before the command is sent, so the reply or time-out finds it in the
    // queue.
    router->expect(
        kSilent, QStringLiteral("sprch"), QString(), &context,
        [&answered](const DeviceReplyRouter::Reply &) { answered = true; }, [&dropped]() { dropped = true; });
    expectFailureTrace(kSilent + QStringLiteral(" did not answer sprch (no reply)"));
    m_controller->changeCHParameterSetting(kSilent, {QStringLiteral("1"), QStringLiteral("\"Vocal   \"")});
    // The limit is far above the shortened reply time, so that a slow machine does not fail the
    // test; the macro returns as soon as the drop arrives.
    QTRY_VERIFY_WITH_TIMEOUT(dropped, 15000);
    QVERIFY(!answered);
    QCOMPARE(router->pendingCount(), 0);
    QCOMPARE(watchedConnections(), m_baseline);
}

// Two writes to a unit silent on the first: the first went out and was not
// answered, the second waited behind it and was never sent.
void TestDeviceReplyRouter::queuedBehindASilentCommandNeverWentOut()
{
    const ScopedReplyTimeout shortWait(300);
    QString error;
    std::unique_ptr<DeviceEmulator> device = startEmulator(receiverConfig(kSilent), &error);
    QVERIFY2(device, qPrintable(error));
    // Two silences are used up by the first write and its repetition. The second write never
    // reaches the unit, so it needs none.
    device->setFault(QStringLiteral("sprch"), DeviceEmulator::Fault::silent(), 2);

    DeviceReplyRouter *router = m_controller->replyRouter();
    QStringList seen;
    QObject context;
    for (const QString &name : {QStringLiteral("first"), QStringLiteral("second")}) {
        router->expect(
            kSilent, QStringLiteral("sprch"), QString(), &context, [](const DeviceReplyRouter::Reply &) {},
            [&seen, router, name]() {
                // droppedUnsent() is read inside the drop handler, where it describes the command
                // being dropped. A caller can then tell a write that may have taken effect from
                // one that never left.
                seen << name + (router->droppedUnsent() ? QStringLiteral(" not sent")
                                                        : QStringLiteral(" no answer"));
            });
    }
    expectFailureTrace(kSilent + QStringLiteral(" did not answer sprch (no reply)"));
    m_controller->changeCHParameterSetting(kSilent, {QStringLiteral("1"), QStringLiteral("\"Vocal   \"")});
    m_controller->changeCHParameterSetting(kSilent, {QStringLiteral("2"), QStringLiteral("\"Vocal   \"")});
    QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 2, 15000);
    QCOMPARE(seen, (QStringList{"first no answer", "second not sent"}));
    // Outside a drop handler the flag must be false again, so it cannot be kept for a later
    // question.
    QVERIFY(!router->droppedUnsent());
}

// The connection of a silent unit gives up on a write while this thread is
// busy; before its report comes, a second command is queued, and the unit
// answers that one. The time-out ends the wait of the first command alone:
// the second takes its own answer.
void TestDeviceReplyRouter::commandQueuedWhileATimeOutIsOnItsWay_data()
{
    QTest::addColumn<QString>("word");

    QTest::newRow("a write of the same word") << QStringLiteral("sprch");
    QTest::newRow("a query of the program's own") << QStringLiteral("gnetw");
}

void TestDeviceReplyRouter::commandQueuedWhileATimeOutIsOnItsWay()
{
    QFETCH(QString, word);
    // Both writes use this same list, so their contents cannot tell them apart; the pairing has to
    // rest on the order.
    const QList<QString> kChannelWrite{"1", "\"Vox 1   \"", "0", "0", "0", "8273", "1", "", "3", "5", "1"};
    const int replyTimeoutMs = 300;
    const ScopedReplyTimeout shortWait(replyTimeoutMs);
    QString error;
    std::unique_ptr<DeviceEmulator> device = startEmulator(receiverConfig(kSilent), &error);
    QVERIFY2(device, qPrintable(error));
    // Silent on the first write and on its one repetition.
    device->setFault(QStringLiteral("sprch"), DeviceEmulator::Fault::silent(), 2);

    DeviceReplyRouter *router = m_controller->replyRouter();
    QStringList seen;
    QObject context;
    auto wait = [&](const QString &name, const QString &waitWord) {
        router->expect(
            kSilent, waitWord, QString(), &context,
            [&seen, name](const DeviceReplyRouter::Reply &reply) {
                seen << name + (reply.success ? QStringLiteral(" answered") : QStringLiteral(" refused"));
            },
            [&seen, name]() { seen << name + QStringLiteral(" dropped"); });
    };
    expectFailureTrace(kSilent + QStringLiteral(" did not answer sprch (no reply)"));
    wait(QStringLiteral("first"), QStringLiteral("sprch"));
    m_controller->changeCHParameterSetting(kSilent, kChannelWrite);
    // Sent twice without answer, then dropped by the connection's thread,
    // while this one does not take the report yet.
    QThread::msleep(2 * replyTimeoutMs + 2000);
    // The pause above lasts 2 * 300 + 2000 = 2600 ms and runs no event loop, so the time-out
    // report is still undelivered when this wait joins the queue.
    wait(QStringLiteral("second"), word);
    if (word == QLatin1String("gnetw"))
        m_controller->sendOwnCommands([this] { m_controller->getNetworkSetting(kSilent); });
    else
        m_controller->changeCHParameterSetting(kSilent, kChannelWrite);
    // The event loop runs again from here: first the old time-out is delivered, then the answer to
    // the second command.
    QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 2, 15000);
    QCOMPARE(seen, (QStringList{QStringLiteral("first dropped"), QStringLiteral("second answered")}));
    QCOMPARE(router->pendingCount(), 0);
    QCOMPARE(watchedConnections(), m_baseline);
}

void TestDeviceReplyRouter::twoSendersEachTakeTheirOwnReply()
{
    expectFailureTrace(QStringLiteral("refused sprrx with code \"4\""));
    // Two parts of the program write to the same unit; the unit refuses the
    // first write and acknowledges the second. Each sender sees its own outcome.
    QString error;
    std::unique_ptr<DeviceEmulator> device = startEmulator(receiverConfig(kUnitA), &error);
    QVERIFY2(device, qPrintable(error));
    // The refusal applies once, so the first write is refused and the second meets a unit that
    // behaves normally.
    device->setFault(QStringLiteral("sprrx"), DeviceEmulator::Fault::nak(4), 1);

    DeviceReplyRouter *router = m_controller->replyRouter();
    QObject first;
    QObject second;
    QStringList seen;
    // The returned handler copies the name, because the parameter ends with this call, but refers
    // to the log, which lives as long as the test.
    auto record = [&seen](const QString &who) {
        return [&seen, who](const DeviceReplyRouter::Reply &reply) {
            seen << who +
                        (reply.success ? QStringLiteral(" ok") : QStringLiteral(" fail ") + reply.errorCode);
        };
    };
    router->expect(kUnitA, QStringLiteral("sprrx"), QString(), &first, record(QStringLiteral("first")));
    m_controller->changeReceivingParametersSetting(kUnitA, QStringLiteral("1"), QStringLiteral("500000000"),
                                                   QString(), QString());
    // The second wait has the same address and word as the first, but a context of its own; the
    // order of registration decides who gets the refusal.
    router->expect(kUnitA, QStringLiteral("sprrx"), QString(), &second, record(QStringLiteral("second")));
    m_controller->changeReceivingParametersSetting(kUnitA, QStringLiteral("1"), QStringLiteral("510000000"),
                                                   QString(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 2, 20000);
    QCOMPARE(seen, (QStringList{QStringLiteral("first fail 4"), QStringLiteral("second ok")}));
    QCOMPARE(router->pendingCount(), 0);
}

// The main macro supplies the application object that the queued signals and timers need. The moc
// file is included below because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestDeviceReplyRouter)
#include "tst_devicereplyrouter.moc"
