// What an emulated unit tells by itself and how it behaves on a network that
// is not perfect: its own notifications (and the changes it notifies when
// asked to), "off" without power, frequencies off the band's grid, random
// reply latency and the loss and reordering of its UDP notifications.

#include "deviceemulator.h"
#include "emulatorcontrol.h"
#include "emulatorstate.h"
#include "tests/support/commandclient.h"
#include "tests/support/testnetwork.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QSet>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <tuple>

namespace {

// Connects to the emulator's own command port. As start() asks for port 0, the real port number
// exists only once the unit has started, so construct a Client after start().
class Client : public CommandClient
{
public:
    explicit Client(const DeviceEmulator &emulator)
        : CommandClient(emulator.address(), emulator.commandPort())
    {}
};

} // namespace

// Each test starts its own emulated unit, which sends its UDP notifications to the one sink socket
// all tests share. A test provokes something through EmulatorControl, a Client or the emulator
// itself, then reads with collect() what arrived. Because the sink outlives the tests, leftovers
// of one can reach the next: call drain(), or read the expected notices, before the step to be
// checked. The offGridFrequencies test alone needs no network and asks EmulatorState directly.
class TestEmulatedUnitNotices : public QObject
{
    Q_OBJECT

private:
    // The host number picks the unit's address. The tests use 40 to 48, none of them shared
    // between two test functions.
    std::unique_ptr<DeviceEmulator> start(EmulatorConfig config, int host);
    // A unit of model and band that tells the changes made on it.
    std::unique_ptr<DeviceEmulator> startTelling(const QString &model, const QString &band, int host);
    // Every datagram that arrives within ms (the sink emptied first by drain()).
    QStringList collect(int ms, int atLeast = 1 << 30);
    void drain();

    // Bound once in initTestCase() and kept open for the whole run, so its port stays valid for
    // every unit started later.
    QUdpSocket m_sink;

private slots:
    void initTestCase();
    void unitNotices_data();
    void unitNotices();
    void backupSwitchTellsTheChannelSettingsItChanged();
    void changesOnTheUnitAreToldOnlyWhenAsked_data();
    void changesOnTheUnitAreToldOnlyWhenAsked();
    void powerIsToldWhenChangesAre();
    void offWithoutPowerAnswersNothing();
    void offGridFrequencies_data();
    void offGridFrequencies();
    void latencyStaysInBoundsAndKeepsOrder();
    void udpLossAndReorderingAreBoundedAndSeeded();
    void controlCommands_data();
    void controlCommands();
};

// Port 0 lets the system choose a free port. This has to come before any start(), which puts the
// chosen port into the unit's notification target.
void TestEmulatedUnitNotices::initTestCase()
{
    QVERIFY(m_sink.bind(QHostAddress(QHostAddress::LocalHost), 0));
}

// Overwrites the address, command port and notification target of the given config; everything
// else stays as the caller set it. A failed start only prints a warning and the emulator is
// returned all the same, so the failure shows in the caller's first check.
std::unique_ptr<DeviceEmulator> TestEmulatedUnitNotices::start(EmulatorConfig config, int host)
{
    config.address = TestNetwork::unitAddress(host);
    config.commandPort = 0;
    config.notificationTarget = QStringLiteral("127.0.0.1:%1").arg(m_sink.localPort());
    auto emulator = std::make_unique<DeviceEmulator>(config);
    if (!emulator->start())
        qWarning() << emulator->errorString();
    return emulator;
}

std::unique_ptr<DeviceEmulator> TestEmulatedUnitNotices::startTelling(const QString &model,
                                                                      const QString &band, int host)
{
    EmulatorConfig config;
    config.modelName = model;
    config.band = band;
    config.notifyChanges = true;
    return start(config, host);
}

// Discards only what has already arrived and does not wait. A datagram still on its way is read by
// the next collect().
void TestEmulatedUnitNotices::drain()
{
    while (m_sink.hasPendingDatagrams())
        m_sink.receiveDatagram();
}

// Returns as soon as atLeast datagrams are in, or after ms at the latest. The default atLeast is
// too high to reach, so collect(200) listens for the full 200 ms, which is how silence is checked,
// while collect(1000, 1) is over at the first datagram.
QStringList TestEmulatedUnitNotices::collect(int ms, int atLeast)
{
    QStringList texts;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms && texts.size() < atLeast) {
        // The time left is worked out anew and can have run out since the loop condition was
        // tested. With ms 200 and 201 elapsed it would be -1, which Qt takes as "wait without
        // limit"; the lower bound of 1 prevents that.
        if (!m_sink.hasPendingDatagrams() &&
            !m_sink.waitForReadyRead(int(qMax<qint64>(1, ms - clock.elapsed()))))
            break;
        // Takes everything pending in one go, so the list can be longer than atLeast. Callers that
        // compare the whole list therefore notice a surplus datagram that came along with the
        // expected one.
        while (m_sink.hasPendingDatagrams())
            texts << QString::fromUtf8(m_sink.receiveDatagram().data()).trimmed();
    }
    return texts;
}

// Each event of a unit and the one notification it sends, in the layout the
// program's parser reads.
void TestEmulatedUnitNotices::unitNotices_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("told");
    QTest::newRow("temperature") << "KLV-Q7740"
                                 << "temperature 2"
                                 << "naltm 2,0,0,0,0";
    // The three nstch rows differ just in the fields their event sets: high on channel 2 sets the
    // 14th, both on channel 1 sets the 8th and 9th, and the overload of antenna 2 sets the 5th.
    QTest::newRow("interference high on 2") << "KLV-Q7740"
                                            << "interference 2 high"
                                            << "nstch 2,1,0,2,0,2,1,0,0,0,0,2,0,1,0,0";
    QTest::newRow("interference both on 1") << "KLV-QD6630"
                                            << "interference 1 both"
                                            << "nstch 2,1,0,2,0,2,1,1,1,0,0,2,0,0,0,0";
    QTest::newRow("antenna B overload") << "KLV-Q7740"
                                        << "overload 2 on"
                                        << "nstch 2,1,0,2,1,2,1,0,0,0,0,2,0,0,0,0";
    // Main and backup change places; the backup takes the group and
    // channel the main one had ("00": none).
    QTest::newRow("backup frequency actuated") << "KLV-Q7740"
                                               << "backup 1 530250000"
                                               << "nbkmd 1,530250000,00,00,513100000,00,00";
}

void TestEmulatedUnitNotices::unitNotices()
{
    QFETCH(QString, model);
    QFETCH(QString, event);
    QFETCH(QString, told);
    EmulatorConfig config;
    config.modelName = model;
    // The band follows from the model, as the table has no column for it. A row with a third model
    // would get VE1 here.
    config.band = model == QLatin1String("KLV-Q7740") ? QStringLiteral("ZA1") : QStringLiteral("VE1");
    auto emulator = start(config, 40);
    EmulatorControl control;
    // The control gets a plain pointer and the unique_ptr stays the owner. Declared after the
    // emulator, the control is destroyed before it.
    control.addUnit(emulator.get());
    drain();
    QCOMPARE(control.execute(emulator->address() + QLatin1Char(' ') + event), QStringLiteral("ok"));
    QCOMPARE(collect(1000, 1), QStringList{told});
    // The collect() above stops at the first datagram, so this further wait is what shows that the
    // event sent one notification and no second.
    QVERIFY(collect(200).isEmpty());
}

// A unit that tells changes made on it tells after the switch to its backup
// the channel settings the switch changed: backup mode on, the frequency left
// now the backup.
void TestEmulatedUnitNotices::backupSwitchTellsTheChannelSettingsItChanged()
{
    auto emulator = startTelling(QStringLiteral("KLV-Q7740"), QStringLiteral("ZA1"), 46);
    EmulatorControl control;
    control.addUnit(emulator.get());
    // The unit first tells that it came on. Taking that notice here keeps it out of the two
    // counted below.
    QCOMPARE(collect(1000, 1), QStringList{"npwst 1"});
    drain();
    QCOMPARE(control.execute(emulator->address() + QStringLiteral(" backup 1 530250000")),
             QStringLiteral("ok"));
    // The order matters: the backup notice comes first, the channel settings after it.
    const QStringList told = collect(1000, 2);
    QCOMPARE(told.size(), 2);
    QCOMPARE(told.at(0), QStringLiteral("nbkmd 1,530250000,00,00,513100000,00,00"));
    QVERIFY2(told.at(1).startsWith(QLatin1String("nprch 1,")), qPrintable(told.at(1)));
    // Position 6 is just behind "nprch ", so field 0 is the channel number. Field 6 is then the
    // backup mode and field 7 the frequency that was in use before the switch.
    const QStringList fields = told.at(1).mid(6).split(QLatin1Char(','));
    QCOMPARE(fields.size(), 11);
    QCOMPARE(fields.at(6), QStringLiteral("1"));
    QCOMPARE(fields.at(7), QStringLiteral("513100000"));
}

void TestEmulatedUnitNotices::changesOnTheUnitAreToldOnlyWhenAsked_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("mute") << "mute 2 on" << QStringList{"nmute 2,1,0,0,0,0,0,0,0,0,0"};
    QTest::newRow("battery") << "battery 1 1" << QStringList{"nbatt 1,1,1"};
    // The frequency is given in Hz and not chosen from a table, so group and channel are told as
    // "00".
    QTest::newRow("tuned on the unit") << "frequency 1 530250000" << QStringList{"nprrx 1,530250000,00,00"};
    // A level that is not a mute cause or the battery is told by the level
    // notifications alone.
    QTest::newRow("audio level") << "level 1 16" << QStringList();
    QTest::newRow("the same battery again") << "battery 1 4" << QStringList();
}

void TestEmulatedUnitNotices::changesOnTheUnitAreToldOnlyWhenAsked()
{
    QFETCH(QString, command);
    QFETCH(QStringList, told);
    // Each pass builds a new unit, so the command meets the same starting state twice and is a
    // real change in both. The unit of the first pass is gone before the second takes the same
    // address.
    for (const bool notifyChanges : {false, true}) {
        EmulatorConfig config;
        config.modelName = QStringLiteral("KLV-Q7740");
        config.band = QStringLiteral("ZA1");
        config.notifyChanges = notifyChanges;
        auto emulator = start(config, 41);
        EmulatorControl control;
        control.addUnit(emulator.get());
        if (notifyChanges)
            QCOMPARE(collect(1000, 1), QStringList{"npwst 1"}); // it came on
        drain();
        // The command is accepted in both passes; notifyChanges decides only whether the change is
        // told.
        QCOMPARE(control.execute(emulator->address() + QLatin1Char(' ') + command), QStringLiteral("ok"));
        QCOMPARE(collect(notifyChanges && !told.isEmpty() ? 1000 : 300, told.size()),
                 notifyChanges ? told : QStringList());
    }

    // A settings answer changed on the unit, and a mute the program asked for.
    auto emulator = startTelling(QStringLiteral("KLV-Q7740"), QStringLiteral("ZA1"), 42);
    QCOMPARE(collect(1000, 1), QStringList{"npwst 1"});
    // The stored answer has four values before its frequencies, the notification only three, so
    // six values go in and five come out.
    emulator->setAnswerOnUnit(QStringLiteral("gprgr"), QStringLiteral("1"),
                              {"1", "1", "1", "2", "470125000", "470150000"});
    QCOMPARE(collect(1000, 1), QStringList{"nprgr 1,1,2,470125000,470150000"});
    Client client(*emulator);
    // A mute requested over the command connection is told as well, in the same nmute form as one
    // made on the unit.
    QCOMPARE(client.askLine(QStringLiteral("rmute 1,0,1,0")), QStringLiteral("0000 00 rmute ACK"));
    QCOMPARE(collect(1000, 1), QStringList{"nmute 1,1,0,0,0,0,0,0,0,0,0"});
}

void TestEmulatedUnitNotices::powerIsToldWhenChangesAre()
{
    auto emulator = startTelling(QStringLiteral("KLV-QD6630"), QStringLiteral("VE1"), 43);
    QCOMPARE(collect(1000, 1), QStringList{"npwst 1"});
    // In the off mode the unit starts with here, it still says goodbye with "npwst 0". The same
    // object can then be started again and announces itself with "npwst 1".
    emulator->powerOff();
    QCOMPARE(collect(1000, 1), QStringList{"npwst 0"});
    QVERIFY(emulator->start());
    QCOMPARE(collect(1000, 1), QStringList{"npwst 1"});
    // Without power it tells nothing; when power is back it does.
    emulator->setOffMode(EmulatorOffMode::Unanswered);
    emulator->powerOff();
    QVERIFY(collect(300).isEmpty());
    QVERIFY(emulator->start());
    QCOMPARE(collect(1000, 1), QStringList{"npwst 1"});
}

void TestEmulatedUnitNotices::offWithoutPowerAnswersNothing()
{
    EmulatorConfig config;
    config.modelName = QStringLiteral("KLV-Q7740");
    config.band = QStringLiteral("ZA1");
    config.offMode = EmulatorOffMode::Unanswered;
    config.ssdpMode = EmulatorSsdpMode::Unicast;
    config.ssdpPort = 0;
    auto emulator = start(config, 44);
    Client held(*emulator);
    // Sets the level interval to 1, counted in tenths of a second, so the unit begins to send
    // level notifications by itself.
    QCOMPARE(held.askLine(QStringLiteral("sitlv 1")), QStringLiteral("0000 00 sitlv ACK"));
    // Shows that notifications really flow before the power goes. Without this, the silence
    // checked further down would prove nothing.
    QVERIFY(!collect(1500, 1).isEmpty());

    emulator->powerOff();
    // Without power the unit counts as not running although its sockets still take connections;
    // isUnanswered() tells this state from a refusing "off".
    QVERIFY(!emulator->isRunning());
    QVERIFY(emulator->isUnanswered());
    // Level notifications sent before the power went may still lie in the sink and would spoil the
    // check for silence.
    drain();
    // The connection it had stays open, a new one is taken: neither is answered.
    QCOMPARE(held.askLine(QStringLiteral("gilog"), 500), QString());
    QVERIFY(held.isConnected());
    Client fresh(*emulator);
    QVERIFY(fresh.isConnected());
    QCOMPARE(fresh.askLine(QStringLiteral("gilog"), 500), QString());
    // No level notification, no discovery answer.
    QVERIFY(collect(400).isEmpty());
    QUdpSocket searcher;
    QVERIFY(searcher.bind(QHostAddress(QHostAddress::LocalHost), 0));
    // The search goes straight to the unit's own address and port, not to the multicast group
    // named in its HOST line, as the unit runs in unicast mode. Its port was chosen by the system,
    // hence ssdpPort().
    searcher.writeDatagram("M-SEARCH * HTTP/1.1\r\nHOST: 239.255.255.250:1900\r\nMAN: \"ssdp:discover\"\r\n"
                           "MX: 1\r\nST: ssdp:all\r\n\r\n",
                           QHostAddress(emulator->address()), emulator->ssdpPort());
    QVERIFY(!searcher.waitForReadyRead(400));

    // Power back: what it held is gone, it answers again, and the level
    // interval has to be set anew.
    QVERIFY(emulator->start());
    QVERIFY(emulator->isRunning());
    // The held connection is dropped when power returns, and the client learns of it only while
    // events are processed, which this macro does as it waits. A new Client is needed afterwards.
    QTRY_VERIFY_WITH_TIMEOUT(held.socket().state() != QAbstractSocket::ConnectedState, 2000);
    Client after(*emulator);
    QCOMPARE(after.askLine(QStringLiteral("gilog")), QStringLiteral("0000 00 gilog 0"));
    // The interval of 1 set at the beginning is forgotten, as after a real loss of power.
    QCOMPARE(emulator->levelIntervalTenths(), 0);
    // Today's "off" still refuses at once.
    emulator->setOffMode(EmulatorOffMode::Refuse);
    emulator->powerOff();
    QTcpSocket refused;
    refused.connectToHost(emulator->address(), emulator->commandPort());
    QVERIFY(!refused.waitForConnected(1000));
    // The kind of error matters: a timeout would also make waitForConnected() fail, but would mean
    // the unit was silent and had not refused.
    QCOMPARE(refused.error(), QAbstractSocket::ConnectionRefusedError);
}

void TestEmulatedUnitNotices::offGridFrequencies_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("refuseOffGrid");
    QTest::addColumn<QString>("reply");
    QTest::newRow("Lark VE1 on its 125 kHz grid") << "KLV-QD6630"
                                                  << "VE1"
                                                  << "sprrx 1,806250000,," << true << "ACK";
    // The grid has points at 806125000 and 806250000, 125 kHz apart. 806150000 lies 25 kHz above
    // the lower one.
    QTest::newRow("Lark VE1 25 kHz off it") << "KLV-QD6630"
                                            << "VE1"
                                            << "sprrx 1,806150000,," << true << "NAK 4";
    QTest::newRow("Lark VE1 off it, taken") << "KLV-QD6630"
                                            << "VE1"
                                            << "sprrx 1,806150000,," << false << "ACK";
    QTest::newRow("Wren ZA1 on its 25 kHz grid") << "KLV-Q7740"
                                                 << "ZA1"
                                                 << "sprrx 1,530275000,," << true << "ACK";
    QTest::newRow("Wren ZA1 1 kHz off") << "KLV-Q7740"
                                        << "ZA1"
                                        << "sprrx 1,530276000,," << true << "NAK 4";
    // The upper block of RA1 has a grid of its own, from its bottom.
    QTest::newRow("Wren RA1 upper block bottom") << "KLV-Q7740"
                                                 << "RA1"
                                                 << "sprrx 2,657100000,," << true << "ACK";
    // 10 kHz above the block's bottom at 657100000, which the row before this one shows to be a
    // grid point.
    QTest::newRow("Wren RA1 upper block off") << "KLV-Q7740"
                                              << "RA1"
                                              << "sprrx 2,657110000,," << true << "NAK 4";
    // Taking off-grid frequencies does not widen the band: 720 MHz is refused although
    // refuseOffGrid is false.
    QTest::newRow("outside the band, even taking off-grid") << "KLV-Q7740"
                                                            << "ZA1"
                                                            << "sprrx 1,720000000,," << false << "NAK 4";
    // For a band without a known plan there is no grid to break, so even this odd value passes
    // with refuseOffGrid set.
    QTest::newRow("unknown band takes any") << "KLV-Q7740"
                                            << "G1"
                                            << "sprrx 1,474050123,," << true << "ACK";
    // The request announces 40 slots, so all 40 are sent, with "0" for an unused one. 807000000 is
    // on the 125 kHz grid, 807010000 is 10 kHz off it, and that single slot gets the whole table
    // refused.
    QStringList lark;
    for (int i = 0; i < 40; ++i)
        lark << QStringLiteral("0");
    lark[0] = QStringLiteral("807000000");
    lark[1] = QStringLiteral("807010000");
    QTest::newRow("Lark table with an off-grid slot") << "KLV-QD6630"
                                                      << "VE1"
                                                      << "sprgr 2,1,40," + lark.join(',') << true << "NAK 4";
    QTest::newRow("Lark table with an off-grid slot, taken")
        << "KLV-QD6630"
        << "VE1"
        << "sprgr 2,1,40," + lark.join(',') << false << "ACK";
}

// Runs on the state alone, with no sockets and no start(), by handing it the command word and its
// arguments as handle() expects them.
void TestEmulatedUnitNotices::offGridFrequencies()
{
    QFETCH(QString, model);
    QFETCH(QString, band);
    QFETCH(QString, request);
    QFETCH(bool, refuseOffGrid);
    QFETCH(QString, reply);
    EmulatorConfig config;
    config.modelName = model;
    config.band = band;
    config.refuseOffGrid = refuseOffGrid;
    EmulatorState state(config);
    // Every frequency the unit starts with is on its grid.
    const EmulatorState::BandPlan plan = state.bandPlan();
    for (const QString &channel : state.channelNumbers())
        QVERIFY(plan.onGrid(state.answer(QStringLiteral("gprrx"), channel).value(1).toLongLong()));
    // In a gprgr answer the frequencies begin at index 4. Values of 0 or less are unused slots and
    // have no place on a grid.
    for (int g = 1; g <= 10; ++g) {
        const QStringList table = state.answer(QStringLiteral("gprgr"), QString::number(g));
        for (int i = 4; i < table.size(); ++i)
            QVERIFY2(table.at(i).toLongLong() <= 0 || plan.onGrid(table.at(i).toLongLong()),
                     qPrintable(table.at(i)));
    }
    // Command words have five letters and one space behind them. "sprrx 1,806150000,," splits into
    // the word "sprrx", the arguments "1,806150000,," and the channel "1".
    const QString word = request.left(5);
    const QString rx = request.mid(6, 1);
    // Has to be read before handle(), as it is the reference for the check that a refused request
    // left the channel's settings alone.
    const QString before = state.answer(QStringLiteral("gprrx"), rx).join(',');
    const EmulatorState::Result result = state.handle(word, request.mid(6));
    QCOMPARE(result.reply, QStringLiteral("0000 00 %1 %2").arg(word, reply));
    if (!result.accepted)
        QCOMPARE(state.answer(QStringLiteral("gprrx"), rx).join(','), before);
}

void TestEmulatedUnitNotices::latencyStaysInBoundsAndKeepsOrder()
{
    // Gives the times of 12 single requests and 15 reply lines: one for each of the 12, then the
    // three of the burst.
    auto run = [this](quint32 seed) {
        EmulatorConfig config;
        config.seed = seed;
        config.latencyMinMs = 40;
        config.latencyMaxMs = 160;
        auto emulator = start(config, 45);
        Client client(*emulator);
        QList<qint64> times;
        QStringList lines;
        QElapsedTimer clock;
        // Even rounds ask gprrx, odd ones gilog, so a reply that belongs to another request shows
        // by its word. The clock restarts each round and measures one request at a time.
        for (int i = 0; i < 12; ++i) {
            clock.start();
            lines << client.askLine(i % 2 ? QStringLiteral("gilog") : QStringLiteral("gprrx 1"));
            times << clock.elapsed();
        }
        // Several lines at once come back in their order.
        client.send("gprrx 2\rgilog\rgprrx 1\r");
        // All three commands go out in one write. Were each reply simply delayed by its own random
        // time, a short delay could overtake a longer one; the replies must still come in the
        // order asked.
        lines << client.readLine(2000) << client.readLine(2000) << client.readLine(2000);
        return qMakePair(times, lines);
    };
    const auto first = run(7);
    QSet<qint64> distinct;
    for (const qint64 ms : first.first) {
        // The lower bound is 2 ms under the configured 40 to allow for timer rounding, and the
        // upper one far above 160 to allow for a busy machine.
        QVERIFY2(ms >= 38 && ms < 600, qPrintable(QString::number(ms)));
        // Times are grouped in steps of 20 ms, so 47 falls in group 2 and 155 in group 7. Jitter
        // of a millisecond or two hardly counts as variation this way.
        distinct.insert(ms / 20);
    }
    QVERIFY2(distinct.size() > 1, "the latency varies");
    QCOMPARE(first.second.value(0).left(14), QStringLiteral("0000 00 gprrx "));
    QCOMPARE(first.second.value(1), QStringLiteral("0000 00 gilog 0"));
    // Index 12 is the first reply of the burst, behind the 12 single ones.
    QVERIFY(first.second.value(12).startsWith(QStringLiteral("0000 00 gprrx 2,")));
    QCOMPARE(first.second.value(13), QStringLiteral("0000 00 gilog 0"));
    QVERIFY(first.second.value(14).startsWith(QStringLiteral("0000 00 gprrx 1,")));
}

void TestEmulatedUnitNotices::udpLossAndReorderingAreBoundedAndSeeded()
{
    // Sends 200 numbered notices from a new unit and returns the numbers in order of arrival, with
    // the unit's own counts of lost and reordered ones. The random choices depend on the seed, so
    // equal arguments must give equal results.
    auto run = [this](quint32 seed, int loss, int reorder) {
        EmulatorConfig config;
        config.seed = seed;
        config.udpLossPercent = loss;
        config.udpReorderPercent = reorder;
        config.udpReorderMaxMs = 200;
        auto emulator = start(config, 47);
        drain();
        // The notice carries a running number in place of a power state, so that gaps and order
        // can be read from what arrives.
        for (int i = 0; i < 200; ++i)
            emulator->sendUnitNotification(QStringLiteral("npwst"), {QString::number(i)});
        // The lost count is complete only after the sending loop, so it is read here. With 60
        // lost, collect() returns at the 140th datagram; late ones are held back 200 ms at most,
        // well within the 1500.
        QStringList texts = collect(1500, 200 - emulator->udpLost());
        QList<int> numbers;
        for (const QString &text : qAsConst(texts))
            numbers << text.mid(6).toInt();
        return std::make_tuple(numbers, emulator->udpLost(), emulator->udpReordered());
    };

    const auto [numbers, lost, reordered] = run(11, 30, 20);
    QCOMPARE(numbers.size(), 200 - lost);
    // 30 percent of 200 is 60, and the bounds leave 30 on either side.
    QVERIFY2(lost > 30 && lost < 90, qPrintable(QString::number(lost)));
    QVERIFY2(reordered > 10, qPrintable(QString::number(reordered)));
    // Never more than three lost in a row; a late one comes right behind
    // the one that overtook it.
    QList<int> sorted = numbers;
    // Sorting a copy separates the two questions: gaps in the sorted list are losses, while steps
    // back in the original are late arrivals.
    std::sort(sorted.begin(), sorted.end());
    // A set drops duplicates, so equal sizes mean that no notice came twice.
    QCOMPARE(QSet<int>(numbers.begin(), numbers.end()).size(), numbers.size());
    // If 11, 12 and 13 are lost, 14 follows 10 with a difference of 4, the largest allowed.
    for (int i = 1; i < sorted.size(); ++i)
        QVERIFY2(sorted.at(i) - sorted.at(i - 1) <= 4, qPrintable(QString::number(sorted.at(i))));
    int outOfOrder = 0;
    for (int i = 1; i < numbers.size(); ++i) {
        if (numbers.at(i) < numbers.at(i - 1)) {
            ++outOfOrder;
            // The same limit holds for a late one: if 10 is held back and 11 to 13 are lost, 14
            // overtakes it and the step back is 4.
            QVERIFY(numbers.at(i - 1) - numbers.at(i) <= 4);
        }
    }
    // A late notice right behind its overtaker makes one step back, as in 5, 7, 6, 8, so the steps
    // counted here must equal the unit's own count.
    QCOMPARE(outOfOrder, reordered);

    // The same seed gives the same weather; another seed another.
    QCOMPARE(std::get<0>(run(11, 30, 20)), numbers);
    // Compares the whole sequence, so a difference in either the losses or the order is enough.
    QVERIFY(std::get<0>(run(12, 30, 20)) != numbers);
    // Off by default: everything comes, in order.
    const auto clear = std::get<0>(run(11, 0, 0));
    QCOMPARE(clear.size(), 200);
    QVERIFY(std::is_sorted(clear.begin(), clear.end()));
}

void TestEmulatedUnitNotices::controlCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    QTest::newRow("off unanswered") << "off unanswered"
                                    << "ok";
    QTest::newRow("echo-on-change") << "echo-on-change on"
                                    << "ok";
    QTest::newRow("echo-on-change bad") << "echo-on-change maybe"
                                        << "error: echo-on-change on or off";
    QTest::newRow("grid accept") << "grid accept"
                                 << "ok";
    QTest::newRow("grid bad") << "grid sometimes"
                              << "error: grid refuse or accept";
    QTest::newRow("latency") << "latency 10 200"
                             << "ok";
    QTest::newRow("latency reversed") << "latency 200 10"
                                      << "error: latency MIN MAX in milliseconds, MIN <= MAX <= 600000";
    QTest::newRow("udp") << "udp 10 5"
                         << "ok";
    QTest::newRow("udp over 100") << "udp 101 0"
                                  << "error: udp LOSS REORDER, each a percentage 0 to 100";
    // 10 is the first value above the allowed range of 0 to 9.
    QTest::newRow("temperature out of range") << "temperature 10"
                                              << "error: temperature warning level 0 to 9";
    QTest::newRow("interference bad") << "interference 1 loud"
                                      << "error: interference none, low, high or both";
    QTest::newRow("interference no channel") << "interference 5 low"
                                             << "error: no channel 5";
    QTest::newRow("overload antenna 3") << "overload 3 on"
                                        << "error: overload 1|2 on|off";
    // Without a frequency the command can only switch to a backup the channel already has, and a
    // newly started unit has none.
    QTest::newRow("backup without one") << "backup 1"
                                        << "error: channel 1 has no backup frequency (give one in Hz)";
    QTest::newRow("frequency no channel") << "frequency 9 530250000"
                                          << "error: no channel 9";
}

void TestEmulatedUnitNotices::controlCommands()
{
    QFETCH(QString, command);
    QFETCH(QString, answer);
    EmulatorConfig config;
    config.band = QStringLiteral("VE1");
    auto emulator = start(config, 48);
    EmulatorControl control;
    control.addUnit(emulator.get());
    // The answer is compared word for word, so the error texts in the table must change together
    // with those of the control.
    QCOMPARE(control.execute(emulator->address() + QLatin1Char(' ') + command), answer);
    if (command == QLatin1String("off unanswered")) {
        // This unit is the only one added, so the list ends with its entry.
        QVERIFY(control.execute(QStringLiteral("list")).endsWith(QStringLiteral(" off unanswered")));
        QCOMPARE(emulator->config().offMode, EmulatorOffMode::Refuse); // the unit's own mode is kept
    }
    if (command == QLatin1String("grid accept")) {
        Client client(*emulator);
        // This frequency is off the VE1 grid and gets "NAK 4" where off-grid ones are refused, so
        // the ACK shows that the command reached the running unit.
        QCOMPARE(client.askLine(QStringLiteral("sprrx 1,806150000,,")), QStringLiteral("0000 00 sprrx ACK"));
    }
}

// Sockets and timers need an application object but no display, so the variant without a GUI is
// enough.
QTEST_GUILESS_MAIN(TestEmulatedUnitNotices)
#include "tst_emulatedunitnotices.moc"
