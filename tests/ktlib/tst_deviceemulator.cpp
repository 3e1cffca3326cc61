// The device emulator's command server, fault injection and notifications,
// spoken to with plain sockets, on addresses of this process
// (TestNetwork::unitAddress).

#include "deviceemulator.h"
#include "emulatorcontrol.h"
#include "emulatorstate.h"
#include "tests/support/commandclient.h"
#include "tests/support/testnetwork.h"

#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QtTest>

#include <memory>

namespace {

// A connection to an emulated unit's command port.
class Client : public CommandClient
{
public:
    // Address and port are read here, once. The tests configure command port 0, so the emulator
    // has to be started before a client is made, and after a move or a restart a new client is
    // needed to reach it.
    explicit Client(const DeviceEmulator &emulator)
        : CommandClient(emulator.address(), emulator.commandPort())
    {}
    // Gives back one answer line with its header. The tests on a silent unit take an empty string
    // as "no answer came".
    QString ask(const QString &request) { return askLine(request); }
};

// Cuts the header and the command word off an answer and splits the rest at the commas: "0000 00
// gprrx 1,512100000,00,00" asked for gprrx gives four values. A refusal passes too, as the single
// value "NAK 4", so callers have to compare the values and not only count on a good prefix.
QStringList answerValues(const QString &line, const QString &word)
{
    // The space at the end belongs to the prefix: the word has to match in full, not just as the
    // start of a longer one.
    const QString prefix = QStringLiteral("0000 00 ") + word + QLatin1Char(' ');
    // An unexpected line comes back behind a marker instead of as an empty list, so values.first()
    // still works. With value() the marker is at 0, the raw line at 1 and an empty string beyond
    // that.
    if (!line.startsWith(prefix))
        return {QStringLiteral("<bad line>"), line};
    // Quotes mean nothing to this split: a quoted name with a comma in it would count as two
    // values and move all later indexes. Empty fields are kept, so the positions hold.
    return line.mid(prefix.size()).split(QLatin1Char(','));
}

} // namespace

// Each test that opens an emulator has a unit number of its own for the address, and the rows of
// one data table use it one after another. A new test should take a number not used yet; 99 stands
// for an address without a unit.
class TestDeviceEmulator : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DeviceEmulator> start(const QString &model, const QString &address);

    // Where the units made by start() send their notifications: a socket of
    // this process on loopback, never the unit's multicast group.
    QUdpSocket m_notificationSink;

private slots:
    void initTestCase();
    void refusesAddressesOutsideLoopback();
    void queryLayouts_data();
    void queryLayouts();
    void setCommandsValidateAndStore_data();
    void setCommandsValidateAndStore();
    void frequencyAloneLeavesItsSlot();
    void receiverGroupCounts();
    void recordsEveryLine();
    void faults();
    void refuseConnections();
    void levelNotificationsComeFromTheDevice();
    void levelIntervalOverStopAndPowerOff_data();
    void levelIntervalOverStopAndPowerOff();
    void spoofedAndRawDatagrams();
    void spectrumStream();
    void rebootClosesAndComesBack();
    void silentUnitKeepsItsConnection();
    void delayedAnswersKeepTheirOrder();
    void powerCycleKeepsSettings();
    void rebootAndMoveKeepTheUnit_data();
    void rebootAndMoveKeepTheUnit();
    void tablesAndTuningInsideTheBand_data();
    void tablesAndTuningInsideTheBand();
    void frequencyWritesOutsideTheBandAreRefused_data();
    void frequencyWritesOutsideTheBandAreRefused();
    void levelsStayBelowAlertsUnlessPinned();
    void sweepsOfSeveralReceiversEndOnTheirEnd();
    void controlCommands_data();
    void controlCommands();
};

// Qt Test runs this before the first test. start() writes the sink's port into each configuration,
// so the socket must be bound by then; unbound, its local port would read 0.
void TestDeviceEmulator::initTestCase()
{
    // Port 0 lets the system pick a free one, so parallel runs don't collide.
    QVERIFY(m_notificationSink.bind(QHostAddress(QHostAddress::LocalHost), 0));
}

// The emulator is handed back even if it could not start. The only trace is a warning, and the
// test then fails at its first connection or answer. The caller owns the unit; clients declared
// after it are destroyed before it.
std::unique_ptr<DeviceEmulator> TestDeviceEmulator::start(const QString &model, const QString &address)
{
    EmulatorConfig config;
    config.modelName = model;
    config.address = address;
    // No fixed port: a client has to ask commandPort() after the start.
    config.commandPort = 0;
    config.notificationTarget = QStringLiteral("127.0.0.1:%1").arg(m_notificationSink.localPort());
    // Short enough that the tests waiting up to 3000 ms for a rebooted unit see it come back with
    // a wide margin.
    config.rebootSilenceMs = 300;
    // Keeps sweeps quick, yet a sweep of some hundred points still lasts long enough to be stopped
    // halfway: 361 points take about 1.8 s.
    config.spectrumIntervalMs = 5;
    auto emulator = std::make_unique<DeviceEmulator>(config);
    if (!emulator->start())
        qWarning() << emulator->errorString();
    return emulator;
}

// The address is from a block reserved for documentation, so no host of the network can be meant
// by it. The check needs both the failed start and the word in the error text, since a start could
// fail for other reasons as well.
void TestDeviceEmulator::refusesAddressesOutsideLoopback()
{
    EmulatorConfig config;
    config.address = QStringLiteral("192.0.2.10");
    DeviceEmulator emulator(config);
    QVERIFY(!emulator.start());
    QVERIFY(emulator.errorString().contains(QStringLiteral("loopback")));
}

// "count" is the number of values after the command word and "first" the value at index 0.
// Together they catch an answer with a field missing or added, without fixing every value in it.
void TestDeviceEmulator::queryLayouts_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::newRow("gprmi") << "KLV-QD6630"
                           << "gprmi" << 13 << "KLV-QD6630";
    QTest::newRow("gnetw receiver") << "KLV-QD6630"
                                    << "gnetw" << 18 << "0";
    QTest::newRow("gnetw charger") << "KLV-PWR6N"
                                   << "gnetw" << 19 << "0";
    QTest::newRow("gstch 2 channels") << "KLV-Q7740"
                                      << "gstch" << 16 << "2";
    QTest::newRow("gveri receiver") << "KLV-Q7740"
                                    << "gveri" << 6 << "1.0.0";
    QTest::newRow("gveri charger") << "KLV-PWR6N"
                                   << "gveri" << 7 << "1.0.0";
    QTest::newRow("gprch") << "KLV-Q7740"
                           << "gprch 2" << 11 << "2";
    QTest::newRow("gprrx") << "KLV-Q7740"
                           << "gprrx 1" << 4 << "1";
    QTest::newRow("gprtx") << "KLV-Q7740"
                           << "gprtx 1" << 10 << "1";
    // The count is four leading values plus one for each slot of the table: 4 + 60 = 64 for this
    // model, 4 + 40 = 44 for the one in the next row.
    QTest::newRow("gprgr wren") << "KLV-Q7740"
                                << "gprgr 10" << 64 << "10";
    QTest::newRow("gprgr lark") << "KLV-QD6630"
                                << "gprgr 17" << 44 << "17";
    // The same 29 values per channel appear again as the blocks of a level notification and in
    // levelBlock().
    QTest::newRow("garlv") << "KLV-QD6630"
                           << "garlv 1" << 29 << "1";
    // 17 values are five leading ones and two bays of six each (5 + 2 * 6). The bay probe in
    // controlCommands() walks the answer with the same numbers.
    QTest::newRow("gschg") << "KLV-PWR6N"
                           << "gschg 2,0" << 17 << "1";
    // The name is sent with its quotes, so they are part of the expected value.
    QTest::newRow("gnmlb") << "KLV-PWR6N"
                           << "gnmlb" << 1 << "\"CHARGER1\"";
}

void TestDeviceEmulator::queryLayouts()
{
    QFETCH(QString, model);
    QFETCH(QString, request);
    QFETCH(int, count);
    QFETCH(QString, first);
    auto emulator = start(model, TestNetwork::unitAddress(2));
    Client client(*emulator);
    QVERIFY(client.isConnected());
    // The command words used here have five letters, so the first five characters of a request are
    // the word and its parameters begin at character 6.
    const QString word = request.left(5);
    const QStringList values = answerValues(client.ask(QStringLiteral("0000 00 ") + request), word);
    QCOMPARE(values.size(), count);
    QCOMPARE(values.first(), first);
    // A header-less request is understood too.
    QCOMPARE(answerValues(client.ask(request), word), values);
}

// An empty query means that nothing is read back. The rows with a refusal use that; the accepted
// ones name the get command whose answer must show the new values.
void TestDeviceEmulator::setCommandsValidateAndStore_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("stored");
    // Group and channel are left empty but the commas stay. Reading back gives "00" for both, the
    // form of a channel that is on no slot.
    QTest::newRow("sprrx frequency only") << "sprrx 1,512100000,,"
                                          << "ACK"
                                          << "gprrx 1"
                                          << "1,512100000,00,00";
    // A group and channel tune to that slot of the group's table, the group
    // written with or without its leading zero.
    QTest::newRow("sprrx group and channel") << "sprrx 1,,3,02"
                                             << "ACK"
                                             << "gprrx 1"
                                             << "1,476025000,3,02";
    // Selects the same slot as "3" in the row above, 476025000, but the group is given back the
    // way it was written.
    QTest::newRow("sprrx two-digit group") << "sprrx 1,,03,02"
                                           << "ACK"
                                           << "gprrx 1"
                                           << "1,476025000,03,02";
    QTest::newRow("sprrx unknown channel") << "sprrx 9,512100000,,"
                                           << "NAK 4"
                                           << ""
                                           << "";
    QTest::newRow("sprrx not a number") << "sprrx 1,5x,,"
                                        << "NAK 4"
                                        << ""
                                        << "";
    // The name is exactly eight characters with its padding, and the trailing spaces have to
    // survive the round trip. The empty fields near the end are stored as empty too.
    QTest::newRow("sprch quoted name") << "sprch 1,\"VOX 1   \",1,0,0,8273,0,,,,0"
                                       << "ACK"
                                       << "gprch 1"
                                       << "1,\"VOX 1   \",1,0,0,8273,0,,,,0";
    // Nine characters, one more than the padded name accepted above.
    QTest::newRow("sprch name too long") << "sprch 1,\"ABCDEFGHI\",1,0,0,8273,0,,,,0"
                                         << "NAK 4"
                                         << ""
                                         << "";
    QTest::newRow("sprch name unquoted") << "sprch 1,ABC,1,0,0,8273,0,,,,0"
                                         << "NAK 4"
                                         << ""
                                         << "";
    QTest::newRow("sprcm") << "sprcm 0,2,1,1"
                           << "ACK"
                           << "gprcm"
                           << "0,2,1,1";
    QTest::newRow("sprad negative level") << "sprad 1,0,0,-1"
                                          << "NAK 4"
                                          << ""
                                          << "";
    // All 17 values are there, so the refusal comes from the -1 in the address field and not from
    // the count.
    QTest::newRow("snetw marker value")
        << "snetw 0,-1,255.0.0.0,127.0.0.1,1,1,1,225.0.0.100,17000,0,127.0.0.1,123,"
           "+00:00,0,03310200,10270300,1"
        << "NAK 4"
        << ""
        << "";
    // Here each value has a usable form, but the last one is missing: 16 instead of the 17 that
    // rebootClosesAndComesBack() sends with success.
    QTest::newRow("snetw 16 values") << "snetw 0,127.0.0.9,255.0.0.0,127.0.0.1,1,1,1,225.0.0.100,17000,0,"
                                        "127.0.0.1,123,+00:00,0,03310200,10270300"
                                     << "NAK 4"
                                     << ""
                                     << "";
    // An unknown word is refused with 1, while a known word with bad parameters gets 4. A client
    // can tell the two cases apart by this number.
    QTest::newRow("unknown word") << "zzzzz 1"
                                  << "NAK 1"
                                  << ""
                                  << "";
    QTest::newRow("get for unknown channel") << "gprad 7"
                                             << "NAK 4"
                                             << ""
                                             << "";
}

// Sends the request with its header and wants the exact reply. For accepted rows a get without
// header follows on the same connection, which shows that the value was stored and not just
// acknowledged.
void TestDeviceEmulator::setCommandsValidateAndStore()
{
    QFETCH(QString, request);
    QFETCH(QString, reply);
    QFETCH(QString, query);
    QFETCH(QString, stored);
    auto emulator = start(QStringLiteral("KLV-Q7740"), TestNetwork::unitAddress(3));
    Client client(*emulator);
    const QString word = request.left(5);
    QCOMPARE(client.ask(QStringLiteral("0000 00 ") + request),
             QStringLiteral("0000 00 %1 %2").arg(word, reply));
    // The word is taken from the query, not from the request: a value set with sprrx is read with
    // gprrx.
    if (!query.isEmpty())
        QCOMPARE(client.ask(query), QStringLiteral("0000 00 %1 %2").arg(query.left(5), stored));
}

// A channel tuned to a slot of its table, then given a frequency alone: it
// names no slot any more.
void TestDeviceEmulator::frequencyAloneLeavesItsSlot()
{
    auto emulator = start(QStringLiteral("KLV-Q7740"), TestNetwork::unitAddress(61));
    Client client(*emulator);
    QCOMPARE(client.ask(QStringLiteral("0000 00 sprrx 1,,3,02")), QStringLiteral("0000 00 sprrx ACK"));
    // Makes sure that the channel really is on slot 02 of group 3 first. Without this the "00,00"
    // at the end could be a channel that had never been on a slot.
    QCOMPARE(client.ask(QStringLiteral("gprrx 1")), QStringLiteral("0000 00 gprrx 1,476025000,3,02"));
    QCOMPARE(client.ask(QStringLiteral("0000 00 sprrx 1,512100000,,")), QStringLiteral("0000 00 sprrx ACK"));
    QCOMPARE(client.ask(QStringLiteral("gprrx 1")), QStringLiteral("0000 00 gprrx 1,512100000,00,00"));
}

// Writes a table of the right size and reads it back, then sends one cut for the other model,
// which has to be refused as a whole.
void TestDeviceEmulator::receiverGroupCounts()
{
    auto wren = start(QStringLiteral("KLV-Q7740"), TestNetwork::unitAddress(4));
    Client client(*wren);
    // Sixty entries, of which only the first holds a frequency. "0" is how an empty slot is
    // written.
    QStringList table;
    for (int i = 0; i < 60; ++i)
        table << (i == 0 ? QStringLiteral("470000000") : QStringLiteral("0"));
    QCOMPARE(client.ask(QStringLiteral("sprgr 3,1,60,") + table.join(QLatin1Char(','))),
             QStringLiteral("0000 00 sprgr ACK"));
    // An empty slot written as "0" is read as "-1", so a table read from a unit does not compare
    // equal to the one sent. The values before the slots are here 3, 3, 1 and the slot count 60.
    const QStringList group = answerValues(client.ask(QStringLiteral("gprgr 3")), QStringLiteral("gprgr"));
    QCOMPARE(group.mid(0, 6), (QStringList{"3", "3", "1", "60", "470000000", "-1"}));
    // A Lark table has 40 slots and 17 groups.
    QCOMPARE(client.ask(QStringLiteral("sprgr 11,1,40,") + table.mid(0, 40).join(QLatin1Char(','))),
             QStringLiteral("0000 00 sprgr NAK 4"));
}

// The record spans connections. Three lines arrive over two clients, and the test checks their
// order, their split into word and parameters, and which connection each one came from.
void TestDeviceEmulator::recordsEveryLine()
{
    auto emulator = start(QStringLiteral("KLV-QD6630"), TestNetwork::unitAddress(5));
    {
        // The inner block closes the first connection before the second is opened, so the two ids
        // compared below belong to different connections.
        Client client(*emulator);
        // Two commands in one write, each ended by a carriage return. The line feed and the bare
        // carriage return after them add no record: with the later sprrx the total is three lines,
        // not four or five.
        client.send("0000 00 gprmi\r0000 00 gilog\r\n\r");
        // Both answers are read before the client goes away, so both lines have been handled by
        // then.
        QVERIFY(!client.readLine().isEmpty());
        QVERIFY(!client.readLine().isEmpty());
    }
    Client second(*emulator);
    second.ask(QStringLiteral("0000 00 sprrx 1,512100000,,"));
    // Waits until the third line is in the list before a snapshot is taken of it.
    QVERIFY(emulator->waitForLines(3));
    const QList<DeviceEmulator::ReceivedLine> lines = emulator->receivedLines();
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(2).line, QStringLiteral("0000 00 sprrx 1,512100000,,"));
    QCOMPARE(lines.at(2).word, QStringLiteral("sprrx"));
    QCOMPARE(lines.at(2).params, QStringLiteral("1,512100000,,"));
    // The id belongs to the connection and not to the line: equal for the first two, another one
    // for the third.
    QCOMPARE(lines.at(0).connectionId, lines.at(1).connectionId);
    QVERIFY(lines.at(2).connectionId != lines.at(0).connectionId);
    QCOMPARE(emulator->acceptedConnections(), 2);
    QCOMPARE(emulator->receivedWords(), (QStringList{"gprmi", "gilog", "sprrx"}));
    emulator->clearReceived();
    QCOMPARE(emulator->receivedCount(QString()), 0);
}

// A fault is tied to a command word. With a count of 1 it is used up by one matching line and the
// normal answer is back for the next; without a count it lasts until clearFaults(). The steps
// share one unit, so later answers depend on values set earlier.
void TestDeviceEmulator::faults()
{
    auto emulator = start(QStringLiteral("KLV-QD6630"), TestNetwork::unitAddress(6));
    Client client(*emulator);
    using Fault = DeviceEmulator::Fault;

    // NAK 92 is sent in place of the acknowledgement the same line gets when repeated, so the
    // injected number is passed through as given.
    emulator->setFault(QStringLiteral("sprcm"), Fault::nak(92), 1);
    QCOMPARE(client.ask(QStringLiteral("sprcm 0,2,1,1")), QStringLiteral("0000 00 sprcm NAK 92"));
    QCOMPARE(client.ask(QStringLiteral("sprcm 0,2,1,1")), QStringLiteral("0000 00 sprcm ACK")); // once only

    // Narrowed to one channel's lines: the other channel's pass untouched
    // and do not use it up.
    emulator->setFault(QStringLiteral("sprrx"), Fault::nak(4).onlyFor(QStringLiteral("2,")), 1);
    QCOMPARE(client.ask(QStringLiteral("sprrx 1,513100000,,")), QStringLiteral("0000 00 sprrx ACK"));
    QCOMPARE(client.ask(QStringLiteral("sprrx 2,513100000,,")), QStringLiteral("0000 00 sprrx NAK 4"));
    QCOMPARE(client.ask(QStringLiteral("sprrx 2,513100000,,")), QStringLiteral("0000 00 sprrx ACK"));

    // The first ask waits out its time and gives an empty string. The second shows that only the
    // answer was held back and the connection still works.
    emulator->setFault(QStringLiteral("gilog"), Fault::silent(), 1);
    QCOMPARE(client.ask(QStringLiteral("gilog")), QString());
    QCOMPARE(client.ask(QStringLiteral("gilog")), QStringLiteral("0000 00 gilog 0"));

    // Header and value stay as they were and only the word is replaced, which is how a client can
    // be shown an answer to something it did not ask.
    emulator->setFault(QStringLiteral("gilog"), Fault::wrongWord(), 1);
    QCOMPARE(client.ask(QStringLiteral("gilog")), QStringLiteral("0000 00 gxxxx 0"));
    // Keeps the first two of four values. 513100000 is what the sprrx for channel 1 set further
    // up, so this line changes if that one does.
    emulator->setFault(QStringLiteral("gprrx"), Fault::shortAnswer(2), 1);
    QCOMPARE(client.ask(QStringLiteral("gprrx 1")), QStringLiteral("0000 00 gprrx 1,513100000"));
    // The index counts from 0 behind the command word: 1 is the frequency, and the channel before
    // it stays a number.
    emulator->setFault(QStringLiteral("gprrx"), Fault::nonNumeric(1), 1);
    QCOMPARE(client.ask(QStringLiteral("gprrx 1")), QStringLiteral("0000 00 gprrx 1,x,00,00"));
    emulator->setFault(QStringLiteral("gilog"), Fault::overlongLine(), 1);
    QVERIFY(client.ask(QStringLiteral("gilog")).size() > 9000);

    emulator->setFault(QStringLiteral("gilog"), Fault::delay(400), 1);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(client.ask(QStringLiteral("gilog")), QStringLiteral("0000 00 gilog 0"));
    // 50 ms less than the delay asked for, which leaves room for coarse timers without letting an
    // immediate answer pass.
    QVERIFY(clock.elapsed() >= 350);

    // No count this time, so every gilog would close its connection. clearFaults() below is needed
    // before a new client can get an answer.
    emulator->setFault(QStringLiteral("gilog"), Fault::closeBeforeReply()); // always
    client.send("gilog\r");
    // The state is looked at first because waitForDisconnected() returns false on a socket that is
    // already disconnected, and the close may have been seen before this line.
    QVERIFY(client.socket().state() == QAbstractSocket::UnconnectedState ||
            client.socket().waitForDisconnected(2000));
    emulator->clearFaults();
    // The old client's connection is gone, so the recovery has to be checked with a new one.
    Client again(*emulator);
    QCOMPARE(again.ask(QStringLiteral("gilog")), QStringLiteral("0000 00 gilog 0"));
}

// Uses a plain socket because the kind of failure matters: the port has to be closed, which gives
// "connection refused" at once, and not open but mute, which would end in a timeout. Afterwards
// the same running unit has to accept again.
void TestDeviceEmulator::refuseConnections()
{
    auto emulator = start(QStringLiteral("KLV-QD6630"), TestNetwork::unitAddress(7));
    emulator->setRefuseConnections(true);
    QTcpSocket socket;
    socket.connectToHost(emulator->address(), emulator->commandPort());
    QVERIFY(!socket.waitForConnected(1000));
    QCOMPARE(socket.error(), QAbstractSocket::ConnectionRefusedError);
    emulator->setRefuseConnections(false);
    QVERIFY(Client(*emulator).isConnected());
}

// Binds a listener of its own instead of the shared sink, so the datagrams it reads are this
// unit's. The first one is checked for sender and layout, then single fields of channel 2 are
// pinned and freed while the notifications go on.
void TestDeviceEmulator::levelNotificationsComeFromTheDevice()
{
    QUdpSocket listener;
    QVERIFY(listener.bind(QHostAddress(QHostAddress::LocalHost), 0));
    EmulatorConfig config;
    config.address = TestNetwork::unitAddress(8);
    config.commandPort = 0;
    config.notificationTarget = QStringLiteral("127.0.0.1:%1").arg(listener.localPort());
    DeviceEmulator emulator(config);
    QVERIFY(emulator.start());
    Client client(emulator);
    // The parameter is the interval in tenths of a second, so 1 means ten notifications a second.
    QCOMPARE(client.ask(QStringLiteral("sitlv 1")), QStringLiteral("0000 00 sitlv ACK"));
    // waitForReadyRead() blocks this thread without running its event loop, so the emulator has to
    // send without help from the test's thread.
    QVERIFY(listener.waitForReadyRead(2000));
    QHostAddress sender;
    // The buffer gets its size from the waiting datagram, so this has to come before the read; a
    // shorter buffer would lose the rest of it.
    QByteArray datagram(int(listener.pendingDatagramSize()), 0);
    listener.readDatagram(datagram.data(), datagram.size(), &sender);
    // A receiver tells units apart by the sender's address, so the datagram must leave from the
    // unit's own address and not from the default loopback one.
    QCOMPARE(sender, QHostAddress(TestNetwork::unitAddress(8)));
    QVERIFY(datagram.startsWith("narlv 2,1,"));
    QVERIFY(datagram.endsWith('\r'));
    // Split at the commas, the first piece is "narlv 2", the word with the number of blocks. Two
    // blocks of 29 values follow, 59 pieces in all.
    QCOMPARE(datagram.split(',').size(), 1 + 2 * 29);

    // Pinned values of channel 2 (battery at 25, first mute flag at 8 of
    // its block) go out in every later notification; unpinned, they move again.
    emulator.setLevelField(QStringLiteral("2"), 25, QStringLiteral("42"));
    emulator.setLevelField(QStringLiteral("2"), 8, QStringLiteral("1"));
    // Gives channel 2's block from a fresh notification. What is already queued may date from
    // before the last change of a pin, so it is thrown away first. After a timeout the list is
    // empty, and value() on it gives empty strings that fail the comparisons instead of an index
    // out of range.
    auto nextBlock = [&listener]() {
        while (listener.hasPendingDatagrams())
            listener.receiveDatagram();
        if (!listener.waitForReadyRead(2000))
            return QList<QByteArray>();
        // The second block starts at 1 + 29 = 30. trimmed() takes off the closing carriage return,
        // which would otherwise stick to the last value.
        return listener.receiveDatagram().data().trimmed().split(',').mid(30, 29);
    };
    QList<QByteArray> block = nextBlock();
    QCOMPARE(block.value(0), QByteArray("2"));
    QCOMPARE(block.value(25), QByteArray("42"));
    QCOMPARE(block.value(8), QByteArray("1"));
    // A null string frees the field again. Only field 25 is freed: field 8 has to keep its pinned
    // value in the next block.
    emulator.setLevelField(QStringLiteral("2"), 25, QString());
    block = nextBlock();
    QVERIFY(block.value(25) != QByteArray("42"));
    QCOMPARE(block.value(8), QByteArray("1"));
    QCOMPARE(client.ask(QStringLiteral("sitlv 0")), QStringLiteral("0000 00 sitlv ACK"));
}

// The difference between the two ways to end a unit: after stop() the level interval is still 1 at
// the next start, after powerOff() it is back at 0.
void TestDeviceEmulator::levelIntervalOverStopAndPowerOff_data()
{
    QTest::addColumn<bool>("powerOff");
    QTest::addColumn<int>("intervalAfter");
    QTest::newRow("stopped") << false << 1;
    QTest::newRow("switched off") << true << 0;
}

void TestDeviceEmulator::levelIntervalOverStopAndPowerOff()
{
    QFETCH(bool, powerOff);
    QFETCH(int, intervalAfter);
    QUdpSocket listener;
    QVERIFY(listener.bind(QHostAddress(QHostAddress::LocalHost), 0));
    EmulatorConfig config;
    config.address = TestNetwork::unitAddress(12);
    config.commandPort = 0;
    config.notificationTarget = QStringLiteral("127.0.0.1:%1").arg(listener.localPort());
    DeviceEmulator emulator(config);
    QVERIFY(emulator.start());
    // The client lives for this one statement only. The notifications still arrive afterwards, so
    // the interval belongs to the unit and not to the connection that set it.
    QCOMPARE(Client(emulator).ask(QStringLiteral("sitlv 1")), QStringLiteral("0000 00 sitlv ACK"));
    QVERIFY(listener.waitForReadyRead(2000));

    powerOff ? emulator.powerOff() : emulator.stop();
    QVERIFY(!Client(emulator).isConnected());
    // Reading with no buffer discards a datagram. Those sent before the stop are still queued and
    // would make the check for silence fail.
    while (listener.hasPendingDatagrams())
        listener.readDatagram(nullptr, 0);
    // 300 ms are three of the intervals set above, enough to notice a timer that still runs.
    QVERIFY(!listener.waitForReadyRead(300));

    QVERIFY(emulator.start());
    QCOMPARE(emulator.levelIntervalTenths(), intervalAfter);
    // One line for both rows: with the interval kept, notifications come again without a new
    // sitlv; with it lost, 500 ms have to pass in silence.
    QCOMPARE(listener.waitForReadyRead(500), intervalAfter > 0);
    QVERIFY(Client(emulator).isConnected());
}

// sendDatagram() takes the bytes, the sender's address and the target. The sender here is an
// address with no unit on it, and the payload of two messages has to arrive byte for byte as one
// datagram.
void TestDeviceEmulator::spoofedAndRawDatagrams()
{
    QUdpSocket listener;
    QVERIFY(listener.bind(QHostAddress(QHostAddress::LocalHost), 0));
    const QString target = QStringLiteral("127.0.0.1:%1").arg(listener.localPort());
    auto emulator = start(QStringLiteral("KLV-QD6630"), TestNetwork::unitAddress(9));
    emulator->sendDatagram("npwst 1\rnbatt 1,1,80\r", TestNetwork::unitAddress(99), target);
    QVERIFY(listener.waitForReadyRead(2000));
    QHostAddress sender;
    QByteArray datagram(int(listener.pendingDatagramSize()), 0);
    listener.readDatagram(datagram.data(), datagram.size(), &sender);
    QCOMPARE(sender, QHostAddress(TestNetwork::unitAddress(99)));
    QCOMPARE(datagram, QByteArray("npwst 1\rnbatt 1,1,80\r"));
    // Never to an address outside loopback.
    emulator->sendDatagram("npwst 1\r", QString(), QStringLiteral("192.0.2.1:17000"));
    QVERIFY(!listener.waitForReadyRead(200));
}

void TestDeviceEmulator::spectrumStream()
{
    auto emulator = start(QStringLiteral("KLV-Q7740"), TestNetwork::unitAddress(10));
    Client client(*emulator);
    // Channel, first frequency, last frequency, step in Hz and 1 to start. From 470000000 to
    // 470100000 in steps of 25000 there are four steps, so five points with both ends included,
    // which is what the loop below reads.
    QCOMPARE(client.ask(QStringLiteral("rspan 1,470000000,470100000,25000,1")),
             QStringLiteral("0000 00 rspan ACK"));
    QStringList lines;
    for (int i = 0; i < 5; ++i)
        lines << client.readLine();
    QVERIFY2(lines.first().startsWith(QStringLiteral("nspan 1,470000000,")), qPrintable(lines.first()));
    QVERIFY(lines.last().startsWith(QStringLiteral("nspan 1,470100000,")));
    QCOMPARE(client.readLine(200), QString()); // ends at the end frequency
    // With a step of 0 a sweep would never get to its end frequency, so it has to be refused and
    // not started.
    QCOMPARE(client.ask(QStringLiteral("rspan 1,470000000,470100000,0,1")),
             QStringLiteral("0000 00 rspan NAK 4"));
}

// A network record sent with snetw is only held as pending. It takes effect with the reboot, which
// closes the connections, keeps the unit away for a while and then leaves nothing pending.
void TestDeviceEmulator::rebootClosesAndComesBack()
{
    auto emulator = start(QStringLiteral("KLV-QD6630"), TestNetwork::unitAddress(11));
    Client client(*emulator);
    // The record repeats the unit's current address, so the clients below still find it. The port
    // 17001 and the last value 7 are the ones looked for after the reboot.
    QCOMPARE(client.ask(QStringLiteral("snetw 0,%1,255.0.0.0,127.0.0.1,1,1,1,225.0.0.100,17001,0,"
                                       "127.0.0.1,123,+00:00,0,03310200,10270300,7")
                            .arg(TestNetwork::unitAddress(11))),
             QStringLiteral("0000 00 snetw ACK"));
    QCOMPARE(emulator->pendingNetworkRecord().size(), 17);
    // The acknowledgement has to get out before the connection is closed.
    QCOMPARE(client.ask(QStringLiteral("rrbot")), QStringLiteral("0000 00 rrbot ACK"));
    QVERIFY(client.socket().state() == QAbstractSocket::UnconnectedState ||
            client.socket().waitForDisconnected(2000));
    // Each try makes a new client, since connections fail while the unit is away. 3000 ms are ten
    // times the silence set in start().
    QTRY_VERIFY_WITH_TIMEOUT(Client(*emulator).isConnected(), 3000);
    Client after(*emulator);
    const QStringList network = answerValues(after.ask(QStringLiteral("gnetw")), QStringLiteral("gnetw"));
    // The answer has one value more than the 17 of snetw: the hardware address at index 4.
    // Everything behind it moves up by one, so the port, index 8 when written, is read at 9 and
    // the last value at 17 instead of 16.
    QCOMPARE(network.size(), 18);
    QCOMPARE(network.at(9), QStringLiteral("17001"));
    QCOMPARE(network.at(17), QStringLiteral("7"));
    QVERIFY(emulator->pendingNetworkRecord().isEmpty());
}

// A silent unit still listens: connections stay up, new ones are accepted and lines are recorded,
// but neither answers nor notifications leave it. Turned off again, both resume on the old
// connection and with the old interval.
void TestDeviceEmulator::silentUnitKeepsItsConnection()
{
    QUdpSocket listener;
    QVERIFY(listener.bind(QHostAddress(QHostAddress::LocalHost), 0));
    EmulatorConfig config;
    config.address = TestNetwork::unitAddress(13);
    config.commandPort = 0;
    config.notificationTarget = QStringLiteral("127.0.0.1:%1").arg(listener.localPort());
    DeviceEmulator emulator(config);
    QVERIFY(emulator.start());
    Client client(emulator);
    QCOMPARE(client.ask(QStringLiteral("sitlv 1")), QStringLiteral("0000 00 sitlv ACK"));
    QVERIFY(listener.waitForReadyRead(2000));

    emulator.setSilent(true);
    QVERIFY(emulator.isSilent());
    // Notifications sent before the unit fell silent are removed, so that one arriving below would
    // be a new one.
    while (listener.hasPendingDatagrams())
        listener.readDatagram(nullptr, 0);
    QCOMPARE(client.ask(QStringLiteral("gilog")), QString());
    QVERIFY(client.isConnected());
    QVERIFY(!listener.waitForReadyRead(400)); // no level notification either
    Client second(emulator);                  // new connections are still accepted
    QVERIFY(second.isConnected());
    QCOMPARE(second.ask(QStringLiteral("gilog")), QString());
    // One line from each client. This is what sets a silent unit apart from one that is switched
    // off or refuses connections.
    QCOMPARE(emulator.receivedCount(QStringLiteral("gilog")), 2); // heard, not answered

    emulator.setSilent(false);
    QCOMPARE(client.ask(QStringLiteral("gilog")), QStringLiteral("0000 00 gilog 0"));
    QVERIFY(listener.waitForReadyRead(2000));
}

// Three commands in one write under a delay: the answers must come in the order of the commands,
// and the query in the middle must already show the frequency set just before it.
void TestDeviceEmulator::delayedAnswersKeepTheirOrder()
{
    auto emulator = start(QStringLiteral("KLV-QD6630"), TestNetwork::unitAddress(14));
    Client client(*emulator);
    emulator->setAnswerDelay(400);
    QElapsedTimer clock;
    clock.start();
    client.send("sprrx 1,512500000,,\rgprrx 1\rgilog\r");
    // The limit of 5000 ms is above the 1200 ms that three delays one after the other would take,
    // so the test does not depend on whether they add up.
    QCOMPARE(client.readLine(5000), QStringLiteral("0000 00 sprrx ACK"));
    QVERIFY2(clock.elapsed() >= 380, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(client.readLine(5000), QStringLiteral("0000 00 gprrx 1,512500000,00,00"));
    QCOMPARE(client.readLine(5000), QStringLiteral("0000 00 gilog 0"));
    emulator->setAnswerDelay(0);
    QCOMPARE(emulator->answerDelay(), 0);
    clock.restart();
    QCOMPARE(client.ask(QStringLiteral("gilog")), QStringLiteral("0000 00 gilog 0"));
}

// powerOff() and start() on the same object. The tuning of channel 2 has to outlast them, unlike
// the level interval, which levelIntervalOverStopAndPowerOff() expects to be lost.
void TestDeviceEmulator::powerCycleKeepsSettings()
{
    auto emulator = start(QStringLiteral("KLV-Q7740"), TestNetwork::unitAddress(15));
    {
        Client client(*emulator);
        QCOMPARE(client.ask(QStringLiteral("sprrx 2,530250000,,")), QStringLiteral("0000 00 sprrx ACK"));
    }
    emulator->powerOff();
    QVERIFY(!emulator->isRunning());
    QVERIFY(!Client(*emulator).isConnected());
    QVERIFY(emulator->start());
    QVERIFY(emulator->isRunning());
    Client after(*emulator);
    QCOMPARE(after.ask(QStringLiteral("gprrx 2")), QStringLiteral("0000 00 gprrx 2,530250000,00,00"));
}

void TestDeviceEmulator::rebootAndMoveKeepTheUnit_data()
{
    QTest::addColumn<bool>("move");
    QTest::newRow("reboot") << false;
    QTest::newRow("move to another address") << true;
}

// A unit that reboots, or comes back on another address, is the same unit
// with the same settings; only the level interval is gone, and it says it
// is back.
void TestDeviceEmulator::rebootAndMoveKeepTheUnit()
{
    QFETCH(bool, move);
    auto emulator = start(QStringLiteral("KLV-Q7740"), TestNetwork::unitAddress(19));
    // Read from the object and not over a connection. Index 4 is the hardware address, compared
    // later with what the unit answers over the network.
    const QString mac = emulator->answer(QStringLiteral("gnetw")).value(4);
    const QString udn = emulator->udn();
    const QString name = emulator->config().friendlyName;
    QVERIFY(!mac.isEmpty());
    Client client(*emulator);
    QCOMPARE(client.ask(QStringLiteral("sprrx 2,530250000,,")), QStringLiteral("0000 00 sprrx ACK"));
    // An interval other than 0 has to be set first, or the 0 expected after the restart would
    // prove nothing.
    QCOMPARE(client.ask(QStringLiteral("sitlv 5")), QStringLiteral("0000 00 sitlv ACK"));
    QCOMPARE(emulator->levelIntervalTenths(), 5);
    // The sink is shared by the units made with start(), so a reboot message of an earlier test
    // may still be queued and would satisfy the search at the end.
    while (m_notificationSink.hasPendingDatagrams())
        m_notificationSink.receiveDatagram();

    if (move)
        QVERIFY2(emulator->moveTo(TestNetwork::unitAddress(20)), qPrintable(emulator->errorString()));
    else
        emulator->reboot();
    QVERIFY(client.socket().state() == QAbstractSocket::UnconnectedState ||
            client.socket().waitForDisconnected(2000));
    // The new address is reported as soon as the call returns; accepting connections may take
    // longer, hence the retries in the next line.
    QCOMPARE(emulator->address(), TestNetwork::unitAddress(move ? 20 : 19));
    QTRY_VERIFY_WITH_TIMEOUT(Client(*emulator).isConnected(), 3000);
    QVERIFY(emulator->isRunning());
    Client after(*emulator);
    QCOMPARE(after.ask(QStringLiteral("gprrx 2")), QStringLiteral("0000 00 gprrx 2,530250000,00,00"));
    QCOMPARE(emulator->levelIntervalTenths(), 0);
    const QStringList network = answerValues(after.ask(QStringLiteral("gnetw")), QStringLiteral("gnetw"));
    QCOMPARE(network.value(1), TestNetwork::unitAddress(move ? 20 : 19));
    QCOMPARE(network.value(4), mac);
    QCOMPARE(emulator->udn(), udn);
    QCOMPARE(emulator->config().friendlyName, name);
    if (!move) {
        // A reboot is told with its notification.
        bool told = false;
        QElapsedTimer timer;
        timer.start();
        // Other notifications may come first, so datagrams are read until one holds the reboot
        // message. Each wait is at most 200 ms, which lets the loop see its 5 s limit.
        while (!told && timer.elapsed() < 5000) {
            if (m_notificationSink.hasPendingDatagrams() || m_notificationSink.waitForReadyRead(200))
                told = m_notificationSink.receiveDatagram().data().contains("nrbot");
        }
        QVERIFY(told);
    }
}

void TestDeviceEmulator::tablesAndTuningInsideTheBand_data()
{
    // The tuning ranges of the program's built-in profiles.
    using Ranges = QList<QPair<qint64, qint64>>;
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("band");
    // The column's type has to be the very type QFETCH names, so both functions declare the same
    // alias.
    QTest::addColumn<Ranges>("ranges");
    QTest::addColumn<qint64>("step");
    // The smallest band of the table: 3625000 Hz in steps of 125000 make 29 steps, so 30
    // frequencies for tables of 40 slots.
    QTest::newRow("Lark VE1") << "KLV-QD6630"
                              << "VE1" << Ranges{{806125000, 809750000}} << qint64(125000);
    QTest::newRow("Wren ZA1") << "KLV-Q7740"
                              << "ZA1" << Ranges{{470125000, 699875000}} << qint64(25000);
    QTest::newRow("Wren VO1V") << "KLV-Q7740"
                               << "VO1V" << Ranges{{470125000, 699875000}} << qint64(25000);
    QTest::newRow("Wren VA1") << "KLV-Q7740"
                              << "VA1" << Ranges{{700125000, 819875000}} << qint64(25000);
    // Two ranges with a gap between them. A frequency in the gap lies between the lowest and the
    // highest value of the band and still has to count as outside.
    QTest::newRow("Wren RA1") << "KLV-Q7740"
                              << "RA1" << Ranges{{470125000, 607875000}, {657100000, 662900000}}
                              << qint64(25000);
}

// Works on the state alone, with no socket and no running unit. Every filled slot of every group
// and the starting frequency of every channel must be one the band can tune to.
void TestDeviceEmulator::tablesAndTuningInsideTheBand()
{
    using Ranges = QList<QPair<qint64, qint64>>;
    QFETCH(QString, model);
    QFETCH(QString, band);
    // The alias is needed here: the preprocessor would take the comma inside QPair<qint64, qint64>
    // for one between macro arguments.
    QFETCH(Ranges, ranges);
    QFETCH(qint64, step);
    // Steps are counted from the start of the range the frequency is in, both ends included. For
    // the first row 806250000 fits, 125000 above the start; 806200000 does not, as 75000 is no
    // whole step.
    auto inBand = [&](qint64 hz) {
        for (const auto &range : ranges) {
            if (hz >= range.first && hz <= range.second && (hz - range.first) % step == 0)
                return true;
        }
        return false;
    };
    EmulatorConfig config;
    config.modelName = model;
    config.band = band;
    config.channelCount = 4;
    const EmulatorState state(config);
    const int groups = model == QLatin1String("KLV-Q7740") ? 10 : 17;
    for (int g = 1; g <= groups; ++g) {
        const QStringList table = state.answer(QStringLiteral("gprgr"), QString::number(g));
        // The value at index 3 is the number of slots, and the slots begin at index 4.
        QCOMPARE(table.size(), 4 + table.value(3).toInt());
        int filled = 0;
        for (const QString &slot : table.mid(4)) {
            // Tables may have empty slots, marked -1; they are no frequencies and must not be
            // tested against the band.
            if (slot == QLatin1String("-1"))
                continue;
            ++filled;
            QVERIFY2(inBand(slot.toLongLong()),
                     qPrintable(QStringLiteral("group %1 holds %2").arg(g).arg(slot)));
        }
        // Without a lower limit a table of nothing but empty slots would pass the loop above.
        QVERIFY2(filled >= 7, qPrintable(QStringLiteral("group %1 holds %2 frequencies").arg(g).arg(filled)));
    }
    QSet<QString> tuned;
    for (int c = 1; c <= 4; ++c) {
        const QString hz = state.answer(QStringLiteral("gprrx"), QString::number(c)).value(1);
        QVERIFY2(inBand(hz.toLongLong()), qPrintable(QStringLiteral("channel %1 on %2").arg(c).arg(hz)));
        tuned << hz;
    }
    // Equal frequencies fall together in the set, so a size of four means that no two channels
    // start on the same one.
    QCOMPARE(tuned.size(), 4);
}

void TestDeviceEmulator::frequencyWritesOutsideTheBandAreRefused_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("reply");
    QTest::newRow("Lark VE1 474.050") << "KLV-QD6630"
                                      << "VE1"
                                      << "sprrx 1,474050000,,"
                                      << "NAK 4";
    QTest::newRow("Lark VE1 807.000") << "KLV-QD6630"
                                      << "VE1"
                                      << "sprrx 1,807000000,,"
                                      << "ACK";
    // 809750000 is the last frequency of this band and still belongs to it; 1 Hz more has to be
    // refused.
    QTest::newRow("Lark VE1 one Hz past the end") << "KLV-QD6630"
                                                  << "VE1"
                                                  << "sprrx 1,809750001,,"
                                                  << "NAK 4";
    QTest::newRow("Wren VA1 600.000") << "KLV-Q7740"
                                      << "VA1"
                                      << "sprrx 2,600000000,,"
                                      << "NAK 4";
    QTest::newRow("Wren RA1 in the gap") << "KLV-Q7740"
                                         << "RA1"
                                         << "sprrx 1,630000000,,"
                                         << "NAK 4";
    QTest::newRow("Wren RA1 upper block") << "KLV-Q7740"
                                          << "RA1"
                                          << "sprrx 1,660000000,,"
                                          << "ACK";
    // For a band name without known ranges there is nothing to check against, so the frequency
    // that the first row sees refused is accepted here.
    QTest::newRow("unknown band takes any") << "KLV-Q7740"
                                            << "G1"
                                            << "sprrx 1,474050000,,"
                                            << "ACK";
    QStringList lark;
    for (int i = 0; i < 40; ++i)
        lark << QStringLiteral("0");
    // The other 39 slots stay "0", so this row also shows that empty slots are not held against
    // the band.
    lark[0] = QStringLiteral("807000000");
    QTest::newRow("Lark VE1 table in band") << "KLV-QD6630"
                                            << "VE1"
                                            << "sprgr 2,1,40," + lark.join(',') << "ACK";
    // The list goes on from the row above, which already has its own joined text. One slot outside
    // the band is enough to refuse the table, even with a good one beside it.
    lark[1] = QStringLiteral("472000000");
    QTest::newRow("Lark VE1 table at 472") << "KLV-QD6630"
                                           << "VE1"
                                           << "sprgr 2,1,40," + lark.join(',') << "NAK 4";
}

void TestDeviceEmulator::frequencyWritesOutsideTheBandAreRefused()
{
    QFETCH(QString, model);
    QFETCH(QString, band);
    QFETCH(QString, request);
    QFETCH(QString, reply);
    EmulatorConfig config;
    config.modelName = model;
    config.band = band;
    EmulatorState state(config);
    const QString word = request.left(5);
    // Taken before the write, for the comparison at the end: a refused command must leave channel
    // 1 with the same frequency, group and channel as before.
    const QString before = state.answer(QStringLiteral("gprrx"), QStringLiteral("1")).join(',');
    const EmulatorState::Result result = state.handle(word, request.mid(6));
    QCOMPARE(result.reply, QStringLiteral("0000 00 %1 %2").arg(word, reply));
    if (!result.accepted)
        QCOMPARE(state.answer(QStringLiteral("gprrx"), QStringLiteral("1")).join(','), before);
}

void TestDeviceEmulator::levelsStayBelowAlertsUnlessPinned()
{
    // Over two minutes of ticks at a tenth of a second: audio below the
    // overload step 16, RF meters within the 12 segments of the smaller
    // receiver and above -90 dBm, battery in bars 2 to 4.
    EmulatorConfig config;
    config.modelName = QStringLiteral("KLV-Q7740");
    config.band = QStringLiteral("ZA1");
    config.channelCount = 3;
    EmulatorState state(config);
    QSet<int> batteries;
    QSet<int> audio;
    for (int tick = 0; tick < 1200; ++tick) {
        for (int c = 0; c < 3; ++c) {
            // Channels count from 0 here, while the commands and setLevelField() count from 1.
            const QStringList block = state.levelBlock(c, tick);
            QCOMPARE(block.size(), 29);
            // Positions in the block: 1 and 2 are audio steps, 3 and 5 the RF meters, 4 and 6 the
            // RF levels in dBm, 25 the battery.
            for (int i : {1, 2}) {
                QVERIFY2(block.at(i).toInt() >= 1 && block.at(i).toInt() < 16, qPrintable(block.join(',')));
                audio << block.at(i).toInt();
            }
            for (int i : {3, 5})
                QVERIFY(block.at(i).toInt() >= 0 && block.at(i).toInt() <= 12);
            for (int i : {4, 6})
                QVERIFY(block.at(i).toInt() > -90);
            batteries << block.at(25).toInt();
        }
    }
    // Compared as a set, so it asks for two things: no other value ever appears, and each of the
    // three bars does appear within the 1200 ticks.
    QCOMPARE(batteries, (QSet<int>{2, 3, 4}));
    QVERIFY(audio.size() > 5); // it moves
    // Asked for: an overload and an empty battery.
    state.setLevelField(QStringLiteral("2"), 1, QStringLiteral("16"));
    state.setLevelField(QStringLiteral("2"), 25, QStringLiteral("0"));
    // The channel pinned as "2" is index 1 here. The tick no longer matters for a pinned field.
    QCOMPARE(state.levelBlock(1, 7).at(1), QStringLiteral("16"));
    QCOMPARE(state.levelBlock(1, 7).at(25), QStringLiteral("0"));
}

void TestDeviceEmulator::sweepsOfSeveralReceiversEndOnTheirEnd()
{
    auto emulator = start(QStringLiteral("KLV-Q7740"), TestNetwork::unitAddress(16));
    Client client(*emulator);
    // The end of the second lies between two steps: its last point is the end itself.
    client.send("rspan 1,470000000,470100000,25000,1\rrspan 2,470125000,470300000,100000,1\r");
    QMap<QString, QStringList> points;
    QStringList replies;
    // Two acknowledgements, five points of the first sweep and three of the second. The lines of
    // the two sweeps may be mixed, so they are sorted by receiver below instead of being expected
    // in one order.
    for (int i = 0; i < 2 + 5 + 3; ++i) {
        const QString line = client.readLine();
        QVERIFY2(!line.isEmpty(), qPrintable(QStringLiteral("line %1 missing").arg(i)));
        // Six characters are "nspan " with its space. Field 0 of the rest is the receiver and
        // field 1 the frequency.
        if (line.startsWith(QLatin1String("nspan ")))
            points[line.mid(6).section(',', 0, 0)] << line.mid(6).section(',', 1, 1);
        else
            replies << line;
    }
    QCOMPARE(replies, QStringList({"0000 00 rspan ACK", "0000 00 rspan ACK"}));
    QCOMPARE(points.value("1"),
             QStringList({"470000000", "470025000", "470050000", "470075000", "470100000"}));
    // 470125000, then 470225000; the next step would be 470325000, past the end, so 470300000
    // closes the sweep.
    QCOMPARE(points.value("2"), QStringList({"470125000", "470225000", "470300000"}));
    QCOMPARE(client.readLine(200), QString());

    // A stop reaches its own receiver only.
    client.send("rspan 1,470000000,479000000,25000,1\rrspan 2,470000000,479000000,25000,1\r");
    // The line returned may be a point or an acknowledgement of a start, since sweeps are under
    // way. So it is only checked to be there, and the stop's own answer is looked for in the loop.
    QCOMPARE(client.ask(QStringLiteral("rspan 1,470000000,479000000,25000,0")).isEmpty(), false);
    QSet<QString> after;
    // The set is emptied at each acknowledgement, so what is left at the end came after the last
    // one. A point of receiver 1 that followed the stop would still be in it.
    for (int i = 0; i < 40; ++i) {
        const QString line = client.readLine();
        if (line == QLatin1String("0000 00 rspan ACK"))
            after.clear(); // the stop's answer: count what comes after it
        else if (line.startsWith(QLatin1String("nspan ")))
            after << line.mid(6).section(',', 0, 0);
    }
    QCOMPARE(after, QSet<QString>{"2"});
}

// A command may hold several lines, of which only the last answer is compared. An "error:" row
// also probes the value that must not have changed.
void TestDeviceEmulator::controlCommands_data()
{
    // command; its answer (start); what to look at afterwards on the Lark
    // ("silent", "delay", "running", "refused gilog", "CH:INDEX" of its
    // level block) or on the charger ("bay:UNIT:BAY": the bay's status,
    // error, charge status, rate and time) and the value expected there.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("probe");
    QTest::addColumn<QString>("expected");
    const QString lark = TestNetwork::unitAddress(17) + QLatin1Char(' ');
    QTest::newRow("silent") << lark + "silent"
                            << "ok"
                            << "silent"
                            << "1";
    QTest::newRow("silent off") << lark + "silent off"
                                << "ok"
                                << "silent"
                                << "0";
    // Only the setting is read back and nothing is asked of the unit, so the row does not take
    // seven seconds.
    QTest::newRow("delay") << lark + "delay 7000"
                           << "ok"
                           << "delay"
                           << "7000";
    QTest::newRow("delay not a number") << lark + "delay soon"
                                        << "error:"
                                        << "delay"
                                        << "0";
    QTest::newRow("off") << lark + "off"
                         << "ok"
                         << "running"
                         << "0";
    QTest::newRow("off and on") << lark + "off\n" + lark + "on"
                                << "ok"
                                << "running"
                                << "1";
    QTest::newRow("reboot") << lark + "reboot"
                            << "ok"
                            << "running"
                            << "1";
    // A reboot must not serve as a way to switch a unit on: it is refused and the unit stays off.
    QTest::newRow("reboot while off") << lark + "off\n" + lark + "reboot"
                                      << "error:"
                                      << "running"
                                      << "0";
    QTest::newRow("move outside loopback") << lark + "move 192.0.2.1"
                                           << "error:"
                                           << "running"
                                           << "1";
    QTest::newRow("refuse") << lark + "refuse gilog 92"
                            << "ok"
                            << "gilog"
                            << "0000 00 gilog NAK 92";
    QTest::newRow("refuse and accept") << lark + "refuse gilog\n" + lark + "accept gilog"
                                       << "ok"
                                       << "gilog"
                                       << "0000 00 gilog 0";
    QTest::newRow("refuse a bad word") << lark + "refuse GILOG;"
                                       << "error:"
                                       << "gilog"
                                       << "0000 00 gilog 0";
    QTest::newRow("level") << lark + "level 2 16"
                           << "ok"
                           << "2:2"
                           << "16";
    // Looks at the other audio field and at channel 1, where the row before read field 2 of
    // channel 2.
    QTest::newRow("level of every channel") << lark + "level all 16"
                                            << "ok"
                                            << "1:1"
                                            << "16";
    // The level moves by itself, so no exact value can be expected. An empty expectation makes the
    // probe check only that 17 was not stored.
    QTest::newRow("level above 16") << lark + "level 2 17"
                                    << "error:"
                                    << "2:2"
                                    << "";
    QTest::newRow("battery") << lark + "battery 1 0"
                             << "ok"
                             << "1:25"
                             << "0";
    // Freed, the field follows the unit's own values again, and 4 is what it shows then. The next
    // row expects the same 4, because its command changes nothing.
    QTest::newRow("battery freed") << lark + "battery 1 0\n" + lark + "battery 1 free"
                                   << "ok"
                                   << "1:25"
                                   << "4";
    // The field is in bars, so a percentage is refused.
    QTest::newRow("battery in percent") << lark + "battery 1 80"
                                        << "error:"
                                        << "1:25"
                                        << "4";
    QTest::newRow("mute") << lark + "mute 2 on"
                          << "ok"
                          << "2:8"
                          << "1";
    // The optional third value is the level in dBm and ends up at index 4; the meter, probed in
    // the next row, is a field of its own.
    QTest::newRow("rf with dBm") << lark + "rf 1 2 -95"
                                 << "ok"
                                 << "1:4"
                                 << "-95";
    QTest::newRow("rf meter") << lark + "rf 1 2"
                              << "ok"
                              << "1:5"
                              << "2";
    QTest::newRow("no such channel") << lark + "mute 3 on"
                                     << "error:"
                                     << "silent"
                                     << "0";
    // A unit without channels is passed over when all are addressed, so the answer is "ok". Naming
    // the charger itself, as in the next row, is an error.
    QTest::newRow("all units, chargers left out") << "all battery all 1"
                                                  << "ok"
                                                  << "2:25"
                                                  << "1";
    QTest::newRow("charger has no levels") << TestNetwork::unitAddress(18) + " level 1 5"
                                           << "error:"
                                           << "silent"
                                           << "0";
    QTest::newRow("no such unit") << TestNetwork::unitAddress(99) + " off"
                                  << "error:"
                                  << "running"
                                  << "1";
    const QString charger = TestNetwork::unitAddress(18) + QLatin1Char(' ');
    QTest::newRow("bay") << charger + "bay 2 1 charged"
                         << "ok"
                         << "bay:2:1"
                         << "1,0,1,100,0";
    // Goes through two forced states before the bay is freed, so that the values at the end, rate
    // 60 and time 45, can only be the bay's own.
    QTest::newRow("bay freed") << charger + "bay 1 1 empty\n" + charger + "bay 1 1 error\n" + charger +
                                      "bay 1 1 free"
                               << "ok"
                               << "bay:1:1"
                               << "1,0,0,60,45";
    QTest::newRow("every charger's bay, receivers left out") << "all bay 2 2 error"
                                                             << "ok"
                                                             << "bay:2:2"
                                                             << "1,1,0,0,0";
    QTest::newRow("receiver has no bays") << lark + "bay 1 1 empty"
                                          << "error:"
                                          << "bay:1:1"
                                          << "1,0,0,60,45";
    // The probe reads bay 2, the last one of the unit, as the bay named in the command does not
    // exist.
    QTest::newRow("no such bay") << charger + "bay 1 3 empty"
                                 << "error:"
                                 << "bay:1:2"
                                 << "1,0,1,100,0";
    QTest::newRow("no such charger unit") << charger + "bay 3 1 empty"
                                          << "error:"
                                          << "bay:1:1"
                                          << "1,0,0,60,45";
    QTest::newRow("no such bay state") << charger + "bay 1 1 full"
                                       << "error:"
                                       << "bay:1:1"
                                       << "1,0,0,60,45";
    QTest::newRow("clear") << lark + "silent\n" + lark + "delay 50\n" + lark + "clear"
                           << "ok"
                           << "silent"
                           << "0";
    // One line for each unit in the order they were added, ended by the states that differ from
    // normal. The charger's line has no band.
    QTest::newRow("list") << lark + "silent\nlist"
                          << TestNetwork::unitAddress(17) + " KLV-QD6630 VE1 on silent\n" +
                                 TestNetwork::unitAddress(18) + " KLV-PWR6N on"
                          << "silent"
                          << "1";
}

void TestDeviceEmulator::controlCommands()
{
    QFETCH(QString, command);
    QFETCH(QString, answer);
    QFETCH(QString, probe);
    QFETCH(QString, expected);
    EmulatorConfig config;
    config.modelName = QStringLiteral("KLV-QD6630");
    config.band = QStringLiteral("VE1");
    config.address = TestNetwork::unitAddress(17);
    config.commandPort = 0;
    DeviceEmulator lark(config);
    QVERIFY(lark.start());
    // The configuration is used again with another model and address; the port stays 0, so the
    // charger gets one of its own too.
    config.modelName = QStringLiteral("KLV-PWR6N");
    config.address = TestNetwork::unitAddress(18);
    DeviceEmulator charger(config);
    QVERIFY(charger.start());
    EmulatorControl control;
    // The control works on the two units through pointers. It is declared after them and so is
    // gone before they are.
    control.addUnit(&lark);
    control.addUnit(&charger);

    QString last;
    for (const QString &line : command.split(QLatin1Char('\n')))
        last = control.execute(line);
    // Only the start is compared, since an error is followed by its reason. The whole text goes
    // into the message if the check fails.
    QVERIFY2(last.startsWith(answer), qPrintable(last));

    if (probe == QLatin1String("silent")) {
        QCOMPARE(lark.isSilent() ? "1" : "0", expected);
    } else if (probe == QLatin1String("delay")) {
        QCOMPARE(QString::number(lark.answerDelay()), expected);
    } else if (probe == QLatin1String("running")) {
        QCOMPARE(lark.isRunning() ? "1" : "0", expected);
    } else if (probe == QLatin1String("gilog")) {
        QCOMPARE(Client(lark).ask(QStringLiteral("gilog")), expected);
    } else if (probe.startsWith(QLatin1String("bay:"))) {
        // The bay's status, error, charge status, rate and time in the
        // charger unit's status answer.
        Client client(charger);
        // Asks the charger over its command port and not the object, so the forced bay state is
        // seen as a client would see it.
        const QStringList status =
            answerValues(client.ask(QStringLiteral("gschg %1,0").arg(probe.section(QLatin1Char(':'), 1, 1))),
                         QStringLiteral("gschg"));
        QStringList bay;
        // Five leading values, then six for each bay, beginning with its number: with 17 values
        // the bays start at 5 and 11. The condition stops before a group that is not complete. If
        // the bay is not found, the list stays empty and the comparison fails.
        for (int i = 5; i + 5 < status.size(); i += 6) {
            if (status.at(i) == probe.section(QLatin1Char(':'), 2, 2))
                bay = status.mid(i + 1, 5);
        }
        QCOMPARE(bay.join(QLatin1Char(',')), expected);
    } else {
        const QString rx = probe.section(QLatin1Char(':'), 0, 0);
        const int index = probe.section(QLatin1Char(':'), 1).toInt();
        // Asked by the receiver's number as text, counted from 1 as in the probe. An index outside
        // the block gives an empty string.
        const QString value = lark.levelBlock(rx).value(index);
        if (expected.isEmpty())
            QVERIFY(value != QLatin1String("17"));
        else
            QCOMPARE(value, expected);
    }
}

// Sets up a QCoreApplication, which the sockets need for their events, but no GUI, so the test
// also runs without a display.
QTEST_GUILESS_MAIN(TestDeviceEmulator)
#include "tst_deviceemulator.moc"
