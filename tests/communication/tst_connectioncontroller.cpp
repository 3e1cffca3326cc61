// Every operation of the connection controller against emulated devices:
// the exact request line, the reply signal with the caller's address text,
// and the handling of ACK, NAK, busy and malformed replies.

#include "connectioncontroller.h"
#include "discoverycontroller.h"
#include "fixture_commfixture.h"
#include "tests/support/expectedwarning.h"
#include "tests/support/testnetwork.h"

#include <QtTest>

#include <functional>

using namespace commfixture;

namespace {
// The first two addresses carry the emulators that live through the whole run. The third is bound
// only inside walkTestStream, by a device that exists just for that test.
const QString kReceiverIp = TestNetwork::unitAddress(151);
const QString kChargerIp = TestNetwork::unitAddress(152);
const QString kWalkIp = TestNetwork::unitAddress(153);
// How callers may hand the address over; the signals carry it trimmed.
const QString kReceiverArg = QStringLiteral("  ") + kReceiverIp + QStringLiteral(" ");
const QString kChargerArg = QStringLiteral(" ") + kChargerIp;

// Tells operation() how to check the arguments that follow the address. List and Fixed are
// compared with the emulator's own answer, while Result expects true and an empty code, the
// outcome of an accepted command.
enum class Shape
{
    List,   // (ip, QList<QString>): the whole answer
    Fixed,  // (ip, n texts): the first n answer values
    Result, // (ip, bool, QString)
};

// One row of the operation table: what to call, the line that must reach the device, and the
// signal that must come back. A Result row leaves the answer fields empty and the count at 0,
// since only List and Fixed read them.
struct OperationCase
{
    const char *name;
    // Selects both the emulator that must receive the line and the padded address handed to the
    // call.
    bool charger;
    std::function<void(ConnectionController &, const QString &)> call;
    QString line; // as the device receives it, without the terminator
    // Kept as SIGNAL() text because the signals differ in their signatures, so no single member
    // pointer type would fit the table. The text is resolved at run time; a typo shows up as an
    // invalid spy in operation(), not as a build error.
    const char *signal;
    Shape shape;
    QString answerWord;
    // Parameter under which the emulator is asked for the expected answer. It need not equal the
    // parameters sent: gschg goes out with "1,0", but its answer is looked up with "1".
    QString answerParam;
    // Number of single text arguments after the address, read for Fixed only: 4 for gprcm, 1 for
    // gilog.
    int fixedCount;
};

// The 17 values of a receiver's snetw in wire order. The table uses this list both for the call
// and, joined with commas, for the expected line, so a swapped argument in the controller shows as
// a different line. Index 1 is the emulator's own address.
QStringList receiverNetwork()
{
    return {"0",      kReceiverIp,   "255.0.0.0", "127.0.0.1", "1",         "1",
            "0",      "225.0.0.100", "17000",     "0",         "127.0.0.1", "123",
            "+09:00", "1",           "03270200",  "10300200",  "1"};
}

QStringList chargerNetwork()
{
    return {"0",   kChargerIp, "255.0.0.0",   "127.0.0.1", "1",        "1",
            "1",   "0",        "225.0.0.100", "17000",     "0",        "127.0.0.1",
            "123", "+09:00",   "1",           "03270200",  "10300200", "2"};
}

// Builds 43 values: "3", "1", "40" and then 40 slots, the first "512100000" and the rest "0". The
// third value equals the number of slots that follow, so change it together with the loop bound.
QStringList groupSlots()
{
    QStringList values{"3", "1", "40"};
    for (int i = 0; i < 40; ++i)
        values << (i == 0 ? "512100000" : "0");
    return values;
}

// The table is built on the first call and kept for the whole run. operation_data() passes only
// positions in it, so operation() must see the same rows in the same order.
const QList<OperationCase> &operationCases()
{
    using CC = ConnectionController;
    // Several calls pad their parameters on purpose while the expected line has them trimmed: " 1
    // " becomes "gprch 1", and " 1", "2 " becomes "1,2". An empty parameter still keeps its place,
    // as in "sprrx 1,512100000,,", because the position tells the device which value is meant.
    static const QList<OperationCase> cases = {
        // ---- queries ----
        {"gprmi", false, [](CC &c, const QString &ip) { c.getModelParameterInfo(ip); }, "0000 00 gprmi",
         SIGNAL(responseGetModelParameterInfo(QString, QList<QString>)), Shape::List, "gprmi", "", 0},
        {"gnetw", false, [](CC &c, const QString &ip) { c.getNetworkSetting(ip); }, "0000 00 gnetw",
         SIGNAL(responseGetNetworkSetting(QString, QList<QString>)), Shape::List, "gnetw", "", 0},
        {"gstch", false, [](CC &c, const QString &ip) { c.getCHStatus(ip); }, "0000 00 gstch",
         SIGNAL(responseGetCHStatus(QString, QList<QString>)), Shape::List, "gstch", "", 0},
        {"gveri", false, [](CC &c, const QString &ip) { c.getVersionInfo(ip); }, "0000 00 gveri",
         SIGNAL(responseGetVersionInfo(QString, QList<QString>)), Shape::List, "gveri", "", 0},
        {"gprch", false, [](CC &c, const QString &ip) { c.getCHParameterSetting(ip, " 1 "); },
         "0000 00 gprch 1", SIGNAL(responseGetCHParameterSetting(QString, QList<QString>)), Shape::List,
         "gprch", "1", 0},
        {"gprcm", false, [](CC &c, const QString &ip) { c.getCommonParameterSetting(ip); }, "0000 00 gprcm",
         SIGNAL(responseGetCommonParameterSetting(QString, QString, QString, QString, QString)), Shape::Fixed,
         "gprcm", "", 4},
        {"gprrx", false, [](CC &c, const QString &ip) { c.getReceivingParameterSetting(ip, "2"); },
         "0000 00 gprrx 2",
         SIGNAL(responseGetReceivingParameterSetting(QString, QString, QString, QString, QString)),
         Shape::Fixed, "gprrx", "2", 4},
        {"gprad", false, [](CC &c, const QString &ip) { c.getAudioParameterSetting(ip, "1"); },
         "0000 00 gprad 1",
         SIGNAL(responseGetAudioParameterSetting(QString, QString, QString, QString, QString)), Shape::Fixed,
         "gprad", "1", 4},
        {"gprtx", false, [](CC &c, const QString &ip) { c.getTXSettingParameter(ip, "2"); },
         "0000 00 gprtx 2", SIGNAL(responseGetTXSettingParameter(QString, QList<QString>)), Shape::List,
         "gprtx", "2", 0},
        {"gprgr", false, [](CC &c, const QString &ip) { c.getGroupParameterSetting(ip, "17"); },
         "0000 00 gprgr 17", SIGNAL(responseGetGroupParameterSetting(QString, QList<QString>)), Shape::List,
         "gprgr", "17", 0},
        {"garlv", false, [](CC &c, const QString &ip) { c.getLevel(ip, "1"); }, "0000 00 garlv 1",
         SIGNAL(responseGetLevel(QString, QList<QString>)), Shape::List, "garlv", "1", 0},
        {"gilog", false, [](CC &c, const QString &ip) { c.getLogSetting(ip); }, "0000 00 gilog",
         SIGNAL(responseGetLogSetting(QString, QString)), Shape::Fixed, "gilog", "", 1},
        {"gschg", true, [](CC &c, const QString &ip) { c.getChargerStatus(ip, 1); }, "0000 00 gschg 1,0",
         SIGNAL(responseGetChargerStatus(QString, QList<QString>)), Shape::List, "gschg", "1", 0},
        {"gnmlb", true, [](CC &c, const QString &ip) { c.getChargerLabelName(ip); }, "0000 00 gnmlb",
         SIGNAL(responseGetChargerLabelName(QString, QList<QString>)), Shape::List, "gnmlb", "", 0},
        // ---- parameter writes ----
        {"sprcm", false,
         [](CC &c, const QString &ip) { c.changeCommonParameterSettings(ip, " 1", "2 ", "0", "1"); },
         "0000 00 sprcm 1,2,0,1", SIGNAL(responseChangeCommonParameterSettings(QString, bool, QString)),
         Shape::Result, "", "", 0},
        {"sprrx frequency", false,
         [](CC &c, const QString &ip) { c.changeReceivingParametersSetting(ip, "1", " 512100000 ", "", ""); },
         "0000 00 sprrx 1,512100000,,",
         SIGNAL(responseChangeReceivingParametersSetting(QString, bool, QString)), Shape::Result, "", "", 0},
        {"sprrx group", false,
         [](CC &c, const QString &ip) { c.changeReceivingParametersSetting(ip, "2", "", "3", "5"); },
         "0000 00 sprrx 2,,3,5", SIGNAL(responseChangeReceivingParametersSetting(QString, bool, QString)),
         Shape::Result, "", "", 0},
        {"sprch", false,
         [](CC &c, const QString &ip) {
             // The name is passed already quoted. Its three trailing blanks are inside the quotes
             // and must survive, unlike blanks around a bare value, and the empty eighth value
             // must stay as an empty field between two commas.
             c.changeCHParameterSetting(ip,
                                        {"1", "\"Vox 1   \"", "0", "0", "0", "8273", "1", "", "3", "5", "1"});
         },
         "0000 00 sprch 1,\"Vox 1   \",0,0,0,8273,1,,3,5,1",
         SIGNAL(responseChangeCHParameterSetting(QString, bool, QString)), Shape::Result, "", "", 0},
        {"sprad", false,
         [](CC &c, const QString &ip) { c.changeAudioParameterSetting(ip, "1", "0", " 1", "12"); },
         "0000 00 sprad 1,0,1,12", SIGNAL(responseChangeAudioParameterSetting(QString, bool, QString)),
         Shape::Result, "", "", 0},
        {"sprtx", false,
         [](CC &c, const QString &ip) {
             c.changeTXSettingParameter(ip, {"2", "1", "1", "0", "0", "1", "0", "3", "1", "2"});
         },
         "0000 00 sprtx 2,1,1,0,0,1,0,3,1,2",
         SIGNAL(responseChangeTXSettingParameter(QString, bool, QString)), Shape::Result, "", "", 0},
        {"sprgr", false, [](CC &c, const QString &ip) { c.changeGroupParameterSetting(ip, groupSlots()); },
         "0000 00 sprgr " + groupSlots().join(','),
         SIGNAL(responseChangeGroupParameterSetting(QString, bool, QString)), Shape::Result, "", "", 0},
        {"silog", false, [](CC &c, const QString &ip) { c.changeLogSetting(ip, " 1 "); }, "0000 00 silog 1",
         SIGNAL(responseChangeLogSetting(QString, bool, QString)), Shape::Result, "", "", 0},
        {"snetw receiver", false,
         [](CC &c, const QString &ip) {
             // The last value gets blanks around it while the expected line joins the bare list,
             // so this row also covers trimming at the end of a long command.
             const QStringList v = receiverNetwork();
             c.changeNetworkSetting(ip, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10],
                                    v[11], v[12], v[13], v[14], v[15], " " + v[16] + " ");
         },
         "0000 00 snetw " + receiverNetwork().join(','),
         SIGNAL(responseChangeNetworkSetting(QString, bool, QString)), Shape::Result, "", "", 0},
        {"sitlv", false, [](CC &c, const QString &ip) { c.changeLevelNotify(ip, "0"); }, "0000 00 sitlv 0",
         SIGNAL(responseChangeLevelNotify(QString, bool, QString)), Shape::Result, "", "", 0},
        {"snmlb", true, [](CC &c, const QString &ip) { c.changeChargerLabelName(ip, " Stage L "); },
         "0000 00 snmlb Stage L", SIGNAL(responseChangeChargerLabelName(QString, bool, QString)),
         Shape::Result, "", "", 0},
        {"snetw charger", true,
         [](CC &c, const QString &ip) {
             // A separate call with 18 value arguments, yet the same word snetw and the same
             // response signal as for the receiver.
             const QStringList v = chargerNetwork();
             c.changeNetworkSettingCharger(ip, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9],
                                           v[10], v[11], v[12], v[13], v[14], v[15], v[16], v[17]);
         },
         "0000 00 snetw " + chargerNetwork().join(','),
         SIGNAL(responseChangeNetworkSetting(QString, bool, QString)), Shape::Result, "", "", 0},
        // ---- requests ----
        {"rdflp receiver", false,
         [](CC &c, const QString &ip) {
             // The receiver form of rdflp has two values; the charger row below sends five through
             // the same call, so the number of values must come from the list and not be fixed in
             // the controller.
             c.requestIdentity(ip, {"2", "1"});
         },
         "0000 00 rdflp 2,1", SIGNAL(responseRequestIdentity(QString, bool, QString)), Shape::Result, "", "",
         0},
        {"rdflp charger", true,
         [](CC &c, const QString &ip) {
             c.requestIdentity(ip, {"2", "1", "1", "2", "0"});
         },
         "0000 00 rdflp 2,1,1,2,0", SIGNAL(responseRequestIdentity(QString, bool, QString)), Shape::Result,
         "", "", 0},
        {"rmute", false, [](CC &c, const QString &ip) { c.requestMute(ip, "1", "0", " 1", "0"); },
         "0000 00 rmute 1,0,1,0", SIGNAL(responseRequestMute(QString, bool, QString)), Shape::Result, "", "",
         0},
        {"ruloc lock", false, [](CC &c, const QString &ip) { c.requestUILock(ip, "1", "1"); },
         "0000 00 ruloc 1,1", SIGNAL(responseRequestUILock(QString, bool, QString)), Shape::Result, "", "",
         0},
        {"ruloc release", false, [](CC &c, const QString &ip) { c.requestUILock(ip, " 1", "0 "); },
         "0000 00 ruloc 1,0", SIGNAL(responseRequestUILock(QString, bool, QString)), Shape::Result, "", "",
         0},
        {"rspan stop", false,
         [](CC &c,
            const QString
                &ip) { c.requestStartSpectrumAnalyzer(ip, "1", "470000000", "470250000", "25000", "0"); },
         "0000 00 rspan 1,470000000,470250000,25000,0",
         SIGNAL(responseRequestStartSpectrumAnalyzer(QString, bool, QString)), Shape::Result, "", "", 0},
    };
    return cases;
}
} // namespace

// The test functions share one controller and two emulators, and run in the order of their
// declaration. Connections stay open from one test to the next, so a test that needs a fresh
// connect must drop the old one itself. Faults and recorded lines are cleared before each test and
// each data row.
class TestConnectionController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void operation_data();
    void operation();
    void replyCodes_data();
    void replyCodes();
    void refusalsToldOncePerRequest_data();
    void refusalsToldOncePerRequest();
    void injectionNeverMakesASecondLine();
    void quoteCannotShiftParameters();
    void restartRequest();
    void spectrumStream();
    void walkTestStream();
    void signalsComeOnTheMainThread();
    void discoveryReportsAreRelayed();
    void shutdownEndsEverything();

private:
    // Sends gilog and waits for its answer: every signal of the commands
    // queued before it has been emitted by then.
    bool drain(const QString &ip);

    // The controller is given a pointer to this object. Declared before the controller, it is also
    // destroyed after it.
    DetectedDevice m_detected;
    std::unique_ptr<ConnectionController> m_controller;
    std::unique_ptr<DeviceEmulator> m_receiver;
    std::unique_ptr<DeviceEmulator> m_charger;
};

void TestConnectionController::initTestCase()
{
    QString error;
    // On failure the pointer is null and the reason is in error, which the next line puts into the
    // test output.
    m_receiver = startEmulator(receiverConfig(kReceiverIp), &error);
    QVERIFY2(m_receiver, qPrintable(error));
    // Made by the same helper as the receiver, with another address and model name.
    m_charger = startEmulator(receiverConfig(kChargerIp, "KLV-PWR6N"), &error);
    QVERIFY2(m_charger, qPrintable(error));
    m_controller = std::make_unique<ConnectionController>(&m_detected);
    // Discovery is stopped for the shared controller. discoveryReportsAreRelayed emits the reports
    // by hand and counts exactly one of each, so a report from elsewhere would upset it.
    m_controller->discoveryController()->stop();
}

void TestConnectionController::cleanupTestCase()
{
    // The controller goes first, while the devices it talks to still exist. The other way round it
    // would see its connections drop during the cleanup.
    m_controller.reset();
    m_receiver.reset();
    m_charger.reset();
}

void TestConnectionController::init()
{
    // The tests compare the complete list of received lines or count words in it, so lines left
    // from the previous row would make them fail, and a leftover fault would hit the wrong
    // command.
    m_receiver->clearFaults();
    m_receiver->clearReceived();
    m_charger->clearFaults();
    m_charger->clearReceived();
}

// Returns false if no answer comes within 30 seconds. Callers use it mainly to prove that a signal
// did not come, which waiting on that signal's own spy could show only by running into the
// timeout.
bool TestConnectionController::drain(const QString &ip)
{
    QSignalSpy spy(m_controller.get(), &ConnectionController::responseGetLogSetting);
    // The charger is asked for its label names instead of its log setting. A test that lists the
    // charger's received words therefore finds gnmlb after its own commands.
    if (ip == kChargerIp) {
        QSignalSpy label(m_controller.get(), &ConnectionController::responseGetChargerLabelName);
        m_controller->getChargerLabelName(ip);
        return label.wait(30000);
    }
    m_controller->getLogSetting(ip);
    return spy.wait(30000);
}

void TestConnectionController::operation_data()
{
    // Only the position travels through the data table, so OperationCase needs no registration as
    // a meta type.
    QTest::addColumn<int>("index");
    for (int i = 0; i < operationCases().size(); ++i)
        QTest::newRow(operationCases().at(i).name) << i;
}

void TestConnectionController::operation()
{
    QFETCH(int, index);
    const OperationCase &c = operationCases().at(index);
    DeviceEmulator *device = c.charger ? m_charger.get() : m_receiver.get();
    const QString ip = c.charger ? kChargerIp : kReceiverIp;

    // Both spies must exist before the call, since a spy records only what is emitted after its
    // creation.
    QSignalSpy spy(m_controller.get(), c.signal);
    QSignalSpy errors(m_controller.get(), &ConnectionController::deviceError);
    QVERIFY(spy.isValid());
    // The padded address goes in here; the comparison of the first signal argument below expects
    // it back without the blanks.
    c.call(*m_controller, c.charger ? kChargerArg : kReceiverArg);
    QVERIFY(spy.wait(30000));

    // Compares the whole record and not just the last line, so a repeated or additional command
    // fails the row as well.
    QCOMPARE(device->receivedTexts(), QStringList{c.line});
    QCOMPARE(spy.size(), 1);
    const QList<QVariant> args = spy.first();
    QCOMPARE(args.at(0).toString(), ip);
    switch (c.shape) {
    case Shape::List:
        // The expected values are taken from the emulator without their quotes, so the table needs
        // no copy of them. The next check is needed because two empty lists would also compare
        // equal.
        QCOMPARE(toStringList(args.at(1)), unquoted(device->answer(c.answerWord, c.answerParam)));
        QVERIFY(!toStringList(args.at(1)).isEmpty());
        break;
    case Shape::Fixed: {
        const QStringList expected = unquoted(device->answer(c.answerWord, c.answerParam));
        // The address counts as well: gprcm must deliver 1 + 4 = 5 arguments, gilog 1 + 1 = 2.
        QCOMPARE(args.size(), 1 + c.fixedCount);
        for (int i = 0; i < c.fixedCount; ++i)
            QCOMPARE(args.at(1 + i).toString(), expected.value(i));
        break;
    }
    // An accepted command reports true and no code. The refused counterpart, false with the code
    // as text, is checked in replyCodes().
    case Shape::Result:
        QCOMPARE(args.at(1).toBool(), true);
        QCOMPARE(args.at(2).toString(), QString());
        break;
    }
    QCOMPARE(errors.size(), 0);
}

void TestConnectionController::replyCodes_data()
{
    QTest::addColumn<bool>("query");
    // A positive number is the code the device refuses with; the negative ones select a reply of
    // the wrong kind for the command.
    QTest::addColumn<int>("fault"); // -1: ACK to a query, -2: values to a write
    QTest::addColumn<bool>("busy");
    // Expected for writes only, and not when the device is busy. A failed query has no result
    // signal to carry the failure.
    QTest::addColumn<bool>("resultSignal");
    // 0 is a real value here, not "none": code 4 is passed on as 4, while code 1 and replies of
    // the wrong kind arrive as 0.
    QTest::addColumn<int>("deviceError"); // -1: none
    QTest::addColumn<QString>("trace");   // the failure traced after the unit's address; empty: none

    QTest::newRow("write NAK 4") << false << 4 << false << true << 4 << "refused sprrx with code \"4\"";
    QTest::newRow("write NAK 1") << false << 1 << false << true << 0 << "refused sprrx with code \"1\"";
    // Codes 90, 92 and 93 count as busy: one deviceBusy, but no result signal, no deviceError and
    // no trace.
    QTest::newRow("write NAK 90") << false << 90 << true << false << -1 << "";
    QTest::newRow("write NAK 92") << false << 92 << true << false << -1 << "";
    QTest::newRow("write NAK 93") << false << 93 << true << false << -1 << "";
    // Values where an ACK belongs make the write fail. The result signal comes with false and an
    // empty code, since the device sent none.
    QTest::newRow("write answered with values") << false << -2 << false << true << 0 << "";
    QTest::newRow("query NAK 4") << true << 4 << false << false << 4 << "refused gprrx with code \"4\"";
    QTest::newRow("query NAK 1") << true << 1 << false << false << 0 << "refused gprrx with code \"1\"";
    QTest::newRow("query NAK 90") << true << 90 << true << false << -1 << "";
    QTest::newRow("query ACK") << true << -1 << false << false << 0 << "";
}

void TestConnectionController::replyCodes()
{
    QFETCH(bool, query);
    QFETCH(int, fault);
    QFETCH(bool, busy);
    QFETCH(bool, resultSignal);
    QFETCH(int, deviceError);
    QFETCH(QString, trace);
    const QString word = query ? "gprrx" : "sprrx";
    // For -1 and -2 this first value is replaced below, so the negative numbers never reach the
    // device as codes.
    DeviceEmulator::Fault injected = DeviceEmulator::Fault::nak(fault);
    if (fault == -1)
        injected = DeviceEmulator::Fault::ack();
    else if (fault == -2)
        injected = DeviceEmulator::Fault::shortAnswer(0); // "sprrx " without ACK
    // The fault is good for one command. A resend would get a normal answer, and then show up in
    // the received count at the end.
    m_receiver->setFault(word, injected, 1);

    QSignalSpy busySpy(m_controller.get(), &ConnectionController::deviceBusy);
    QSignalSpy errorSpy(m_controller.get(), &ConnectionController::deviceError);
    QSignalSpy writeSpy(m_controller.get(), &ConnectionController::responseChangeReceivingParametersSetting);
    QSignalSpy querySpy(m_controller.get(), &ConnectionController::responseGetReceivingParameterSetting);
    QSignalSpy timeoutSpy(m_controller.get(), &ConnectionController::tcpResponseTimeout);
    QSignalSpy unansweredSpy(m_controller.get(), &ConnectionController::commandUnanswered);

    // Has to be announced before the command is sent, because the trace is written while drain()
    // waits.
    if (!trace.isEmpty())
        expectFailureTrace(kReceiverIp + QLatin1Char(' ') + trace);
    if (query)
        m_controller->getReceivingParameterSetting(kReceiverArg, "1");
    else
        m_controller->changeReceivingParametersSetting(kReceiverArg, "1", "512100000", "", "");
    // Some rows expect neither a result nor an error, so there is no signal of their own to wait
    // for. Once the later gilog is answered, whatever the command under test had to emit has been
    // emitted.
    QVERIFY(drain(kReceiverIp));

    QCOMPARE(busySpy.size(), busy ? 1 : 0);
    QCOMPARE(querySpy.size(), 0);
    QCOMPARE(timeoutSpy.size(), 0);
    QCOMPARE(writeSpy.size(), resultSignal ? 1 : 0);
    // For "write NAK 4" the arguments are the address, false and "4"; for the write answered with
    // values the last one is empty.
    if (resultSignal) {
        QCOMPARE(writeSpy.first().at(0).toString(), kReceiverIp);
        QCOMPARE(writeSpy.first().at(1).toBool(), false);
        QCOMPARE(writeSpy.first().at(2).toString(), fault > 0 ? QString::number(fault) : QString());
    }
    // A reply that reaches no answer signal is still reported with its address and word.
    QCOMPARE(unansweredSpy.size(), resultSignal ? 0 : 1);
    // This covers the busy writes too: "write NAK 90" must be reported here with sprrx and "90".
    if (!resultSignal) {
        QCOMPARE(unansweredSpy.first().at(0).toString(), kReceiverIp);
        QCOMPARE(unansweredSpy.first().at(1).toString(), word);
        QCOMPARE(unansweredSpy.first().at(2).toString(), fault > 0 ? QString::number(fault) : QString());
    }
    QCOMPARE(errorSpy.size(), deviceError >= 0 ? 1 : 0);
    if (deviceError >= 0)
        QCOMPARE(errorSpy.first().at(0).toInt(), deviceError);
    // A busy device gets no resend.
    QCOMPARE(m_receiver->receivedCount(word), 1);
}

// The commands queued in one turn of the event loop are one request: however
// many of them the device refuses, the user is told once; a request of a
// later turn is told again.
void TestConnectionController::refusalsToldOncePerRequest_data()
{
    // {2, 2} means two writes, a pass through the event loop, and two more writes. The refused
    // ones are counted from the first write on, across the turns.
    QTest::addColumn<QList<int>>("turns"); // writes queued in each turn
    QTest::addColumn<int>("refused");      // the first ones refused
    QTest::addColumn<int>("errors");

    QTest::newRow("three writes of one turn refused") << QList<int>{3} << 3 << 1;
    QTest::newRow("the first of three refused") << QList<int>{3} << 1 << 1;
    QTest::newRow("none refused") << QList<int>{3} << 0 << 0;
    // Writes 1 and 2 are told as one error, writes 3 and 4 as a second one.
    QTest::newRow("every write of two turns refused") << QList<int>{2, 2} << 4 << 2;
    QTest::newRow("the second turn accepted") << QList<int>{2, 2} << 2 << 1;
    // Three refusals cover both writes of the first turn and the first write of the second, so
    // each turn has a failure and two errors are due.
    QTest::newRow("one write of the second turn refused") << QList<int>{2, 2} << 3 << 2;
}

void TestConnectionController::refusalsToldOncePerRequest()
{
    QFETCH(QList<int>, turns);
    QFETCH(int, refused);
    QFETCH(int, errors);
    // The trace is written for each refusal, even though the user is told only once per turn.
    for (int i = 0; i < refused; ++i)
        expectFailureTrace(QStringLiteral("refused sprrx with code \"4\""));
    m_receiver->setFault("sprrx", DeviceEmulator::Fault::nak(4), refused);

    QSignalSpy errorSpy(m_controller.get(), &ConnectionController::deviceError);
    QSignalSpy writeSpy(m_controller.get(), &ConnectionController::responseChangeReceivingParametersSetting);
    int sent = 0;
    for (int writes : qAsConst(turns)) {
        // sent runs on over the turns, so the first parameter alternates 1, 2, 1, 2 and gives the
        // index of the total for the check below.
        for (int i = 0; i < writes; ++i, ++sent)
            m_controller->changeReceivingParametersSetting(kReceiverArg, QString::number(1 + sent % 2),
                                                           "512100000", "", "");
        // Ends the turn. Without it all writes would belong to one request, and the rows with {2,
        // 2} that expect two errors would get one.
        QCoreApplication::processEvents();
    }
    QVERIFY(drain(kReceiverIp));

    // Grouping applies to deviceError only: every write still gets its own result, and the failed
    // ones among them must match the refused count.
    QCOMPARE(writeSpy.size(), sent);
    int failed = 0;
    for (const QList<QVariant> &reply : qAsConst(writeSpy))
        failed += reply.at(1).toBool() ? 0 : 1;
    QCOMPARE(failed, refused);
    QCOMPARE(errorSpy.size(), errors);
    for (const QList<QVariant> &error : qAsConst(errorSpy))
        QCOMPARE(error.at(0).toInt(), 4);
}

void TestConnectionController::injectionNeverMakesASecondLine()
{
    expectFailureTrace(QStringLiteral("refused sprch with code \"4\""));
    QSignalSpy label(m_controller.get(), &ConnectionController::responseChangeChargerLabelName);
    // A carriage return inside the name would end the line and let the rest pass as a command of
    // its own. It must be dropped, which leaves the single line "0000 00 snmlb Name0000 00 rrbot".
    m_controller->changeChargerLabelName(kChargerIp, "Name\r0000 00 rrbot");
    QVERIFY(label.wait(30000));
    // Gives a second line time to arrive before the words are compared; the gnmlb in that list
    // comes from this call.
    QVERIFY(drain(kChargerIp));
    QCOMPARE(m_charger->receivedWords(), (QStringList{"snmlb", "gnmlb"}));
    QCOMPARE(m_charger->receivedTexts().first(), QString("0000 00 snmlb Name0000 00 rrbot"));
    QCOMPARE(m_charger->receivedCount("rrbot"), 0);

    // A quoted name with a line break inside.
    QSignalSpy channel(m_controller.get(), &ConnectionController::responseChangeCHParameterSetting);
    // Quotes don't exempt a value from this: both break characters go, the quotes stay, and the
    // device reads "A0000 00 rrbot" as one name.
    m_controller->changeCHParameterSetting(
        kReceiverIp, {"1", "\"A\r\n0000 00 rrbot\"", "0", "0", "0", "1", "0", "", "", "", "1"});
    QVERIFY(channel.wait(30000));
    QCOMPARE(m_receiver->receivedLines().size(), 1);
    QCOMPARE(m_receiver->receivedCount("rrbot"), 0);
    QVERIFY(m_receiver->receivedTexts().first().startsWith("0000 00 sprch 1,\"A0000 00 rrbot\",0"));
}

void TestConnectionController::quoteCannotShiftParameters()
{
    expectFailureTrace(QStringLiteral("refused sprrx with code \"4\""));
    QSignalSpy spy(m_controller.get(), &ConnectionController::responseChangeReceivingParametersSetting);
    // The value holds a quote and a comma. Sent as it is, the comma would split it and move the
    // later values by one place. The expected line drops the stray quote and wraps the value, so
    // 1,"1,2",, still has four fields.
    m_controller->changeReceivingParametersSetting(kReceiverIp, "1", "1\",2", "", "");
    QVERIFY(spy.wait(30000));
    QCOMPARE(m_receiver->receivedTexts(), QStringList{"0000 00 sprrx 1,\"1,2\",,"});
    // The device sees four values and refuses the frequency.
    QCOMPARE(spy.first().at(1).toBool(), false);
}

void TestConnectionController::restartRequest()
{
    QSignalSpy spy(m_controller.get(), &ConnectionController::responseRequestRestartRequest);
    QSignalSpy timeouts(m_controller.get(), &ConnectionController::tcpResponseTimeout);
    m_controller->requestRestartRequest(kChargerArg);
    QVERIFY(spy.wait(30000));
    QCOMPARE(spy.first().at(0).toString(), kChargerIp);
    QCOMPARE(spy.first().at(1).toBool(), true);
    QCOMPARE(m_charger->receivedTexts(), QStringList{"0000 00 rrbot"});
    // The device closes the connection while rebooting: no error, no timeout.
    QTest::qWait(300);
    QCOMPARE(timeouts.size(), 0);
    // Losing the connection after the answer must not lead to the command being sent again.
    QCOMPARE(m_charger->receivedCount("rrbot"), 1);
}

void TestConnectionController::spectrumStream()
{
    QSignalSpy ack(m_controller.get(), &ConnectionController::responseRequestStartSpectrumAnalyzer);
    QSignalSpy data(m_controller.get(), &ConnectionController::responseRequestStartSpectrumAnalyzerData);
    // Same command as the "rspan stop" row, but with "1" as the last value, and here data follows
    // the acknowledgement through a signal of its own.
    m_controller->requestStartSpectrumAnalyzer(kReceiverIp, "2", "470000000", "470250000", "25000", "1");
    QVERIFY(ack.wait(30000));
    QCOMPARE(ack.first().at(1).toBool(), true);
    // From 470000000 to 470250000 in steps of 25000 there are 10 steps, which makes 11 points with
    // both ends included, one signal for each.
    QTRY_COMPARE_WITH_TIMEOUT(data.size(), 11, 30000);
    QCOMPARE(data.first().at(0).toString(), kReceiverIp);
    QCOMPARE(data.first().at(1).toString(), QString("2"));
    QCOMPARE(data.first().at(2).toString(), QString("470000000"));
    QCOMPARE(data.last().at(2).toString(), QString("470250000"));
    // The last two arguments are only required to be filled; their values are left open.
    QVERIFY(!data.last().at(3).toString().isEmpty());
    QVERIFY(!data.last().at(4).toString().isEmpty());
}

void TestConnectionController::walkTestStream()
{
    // The walk test needs its own device, with the feature switched on and a short interval of 50
    // ms so that several reports arrive quickly.
    EmulatorConfig config = receiverConfig(kWalkIp, "KLV-Q7740");
    config.bodyWalkTest = true;
    config.walkTestIntervalMs = 50;
    QString error;
    auto device = startEmulator(config, &error);
    QVERIFY2(device, qPrintable(error));

    QSignalSpy lock(m_controller.get(), &ConnectionController::responseRequestUILock);
    QSignalSpy reports(m_controller.get(), &ConnectionController::responseRequestBodyWalkTestData);
    // The reports begin with the lock and end with its release; there is no separate command for
    // them in this test.
    m_controller->requestUILock(kWalkIp, "1", "1");
    QVERIFY(lock.wait(30000));
    // Three reports show that the stream repeats on its own after a single request.
    QTRY_VERIFY_WITH_TIMEOUT(reports.size() >= 3, 30000);
    const QList<QVariant> first = reports.first();
    QCOMPARE(first.size(), 7);
    QCOMPARE(first.at(0).toString(), kWalkIp);
    QCOMPARE(first.at(1).toString(), QString("KLV-Q7740"));
    QCOMPARE(first.at(3).toString(), QString("1"));

    m_controller->requestUILock(kWalkIp, "1", "0");
    QTRY_COMPARE_WITH_TIMEOUT(lock.size(), 2, 30000);
    // Reports already on their way when the release is answered may still arrive, so the count is
    // taken after 200 ms. In the following 300 ms a stream still running at 50 ms would add about
    // six.
    QTest::qWait(200);
    const int afterRelease = reports.size();
    QTest::qWait(300);
    QCOMPARE(reports.size(), afterRelease);
    // The device is destroyed when this function returns, so the controller is told to let go of
    // it first.
    m_controller->removeConnectToDevice(kWalkIp);
}

void TestConnectionController::signalsComeOnTheMainThread()
{
    expectFailureTrace(QStringLiteral("refused rdflp with code \"4\""));
    QThread *main = QThread::currentThread();
    QList<QThread *> threads;
    auto note = [&threads] {
        threads << QThread::currentThread();
    };
    auto c = m_controller.get();
    // The handles are kept because the controller and this object outlive the local list that the
    // lambda writes to; the links are removed before the list is gone.
    QList<QMetaObject::Connection> links{
        connect(c, &ConnectionController::responseGetLogSetting, this, note),
        connect(c, &ConnectionController::responseRequestIdentity, this, note),
        connect(c, &ConnectionController::tcpConnected, this, note),
        connect(c, &ConnectionController::deviceError, this, note),
        connect(c, &ConnectionController::tcpResponseTimeout, this, note),
        connect(c, &ConnectionController::reponseToTCPError, this, note)};
    // The connection from earlier tests would otherwise be reused, and tcpConnected, one of the
    // seven expected calls, would not come.
    m_controller->removeConnectToDevice(kReceiverIp); // a fresh connect
    // One refused request yields two of the calls: its result signal and the deviceError.
    m_receiver->setFault("rdflp", DeviceEmulator::Fault::nak(4), 1);
    m_controller->requestIdentity(kReceiverIp, {"2", "0"});
    QVERIFY(drain(kReceiverIp));
    expectFailureTrace(QStringLiteral("127.0.0.154 did not answer gilog"));
    m_controller->getLogSetting("127.0.0.154");          // nothing listens: errors and a timeout
    QTRY_COMPARE_WITH_TIMEOUT(threads.size(), 7, 30000); // connect, reply, error, answer, 2 errors, timeout
    for (const auto &link : links)
        disconnect(link);
    for (QThread *t : threads)
        QCOMPARE(t, main);
    // Drops the address that nothing answers on, so that it plays no part in the tests that
    // follow.
    m_controller->removeConnectToDevice("127.0.0.154");
}

void TestConnectionController::discoveryReportsAreRelayed()
{
    QSignalSpy update(m_controller.get(), &ConnectionController::onlineDeviceUpdate);
    QSignalSpy remove(m_controller.get(), &ConnectionController::onlineDeviceRemove);
    DetectedDevice::DetectedDeviceDetail detail;
    detail.modelName = "KLV-QD6630";
    detail.ipAddress = "127.0.0.155";
    // The counts are checked right after the two emits without running the event loop, so the
    // relay has to be a direct one; a queued one would leave both spies empty.
    emit m_controller->discoveryController()->onlineDeviceUpdate(detail);
    emit m_controller->discoveryController()->onlineDeviceRemove("127.0.0.155");
    QCOMPARE(update.size(), 1);
    QCOMPARE(update.first().at(0).value<DetectedDevice::DetectedDeviceDetail>().ipAddress,
             QString("127.0.0.155"));
    QCOMPARE(remove.size(), 1);
    QCOMPARE(remove.first().at(0).toString(), QString("127.0.0.155"));
}

void TestConnectionController::shutdownEndsEverything()
{
    DetectedDevice detected;
    // Uses a controller of its own, because nothing works through it after the shutdown and the
    // shared one must stay usable.
    ConnectionController controller(&detected);
    QSignalSpy logs(&controller, &ConnectionController::responseGetLogSetting);
    // The first query is answered normally, which proves that the controller worked and accounts
    // for the one signal counted at the end.
    controller.getLogSetting(kReceiverIp);
    QVERIFY(logs.wait(30000));
    controller.addNewDevice(kReceiverIp, "225.0.0.100", "27151");
    // Delays the next answer by 200 ms, so the second query is still open when shutdown() is
    // called.
    m_receiver->setFault("gilog", DeviceEmulator::Fault::delay(200), 1);
    controller.getLogSetting(kReceiverIp);
    controller.shutdown();
    QVERIFY(!controller.discoveryController()->isRunning());
    controller.getLogSetting(kReceiverIp); // ignored after the shutdown
    // Waits longer than the 200 ms delay. A late answer to the second query, or one to the ignored
    // third, would raise the count above 1.
    QTest::qWait(400);
    QCOMPARE(logs.size(), 1);
    controller.shutdown(); // twice is harmless
}

// Creates a QCoreApplication, whose event loop the spies and waits depend on, without needing a
// display.
QTEST_GUILESS_MAIN(TestConnectionController)
#include "tst_connectioncontroller.moc"
