// One misbehaving unit on the show network against the real connection
// controller and data manager: each row is one attack by an emulated unit on
// a loopback address, beside a healthy unit. Whatever the attack, the main
// thread stays responsive, memory returns to where it was, the healthy unit
// keeps answering and notifying, and none of its state changes.

#include "common/constants.h"
#include "communication/connectioncontroller.h"
#include "communication/discoverycontroller.h"
#include "communication/tcpchannel.h"
#include "datamanager/datamanager.h"
#include "deviceemulator.h"
#include "fixture_datamanager.h"
#include "model/cellelement.h"
#include "model/channel.h"
#include "model/chargerportdata.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/groupchannel.h"
#include "storage/databasemanager.h"
#include "testports.h"
#include "tests/support/expectedwarning.h"
#include "tests/support/replytimeout.h"
#include "tests/support/testnetwork.h"

#include "tests/support/residentmemory.h"

#include <QtTest>

#include <memory>

namespace {
// Runs a real ConnectionController and DataManager against two emulated units and checks that the
// misbehaviour of one does not spoil the work with the other. For each data row, attack() first
// proves that the healthy unit notifies and answers, then records the usual lateness of the main
// thread and the memory in use. runAttack() starts the second unit and makes the checks particular
// to that row. Afterwards attack() repeats the health checks and compares lateness and memory with
// the earlier figures. Waiting is done through the event loop, so that network traffic and the
// probe's timer go on meanwhile.
const QString kHealthyIp = TestNetwork::unitAddress(2);
const QString kHostileIp = TestNetwork::unitAddress(3);
const QString kGroup = QStringLiteral("225.0.0.100");
// Used by the CommandFlood case alone, where silent attempts are expected and the normal wait
// would make the row long.
constexpr int kReplyTimeoutMs = 600;

// Travels through the test table as a plain int and is cast back in attack().
enum Attack
{
    ForeignAddress,   // the network reply names the healthy unit's address and MAC
    GroupTableStream, // group-table notifications at the allowed datagram rate
    MuteFlood,        // full datagrams of mute-notification lines
    CommandFlood,     // an endless stream of lines on the command connection
    OutOfRange,       // numbers far outside what a unit sends
    CloseAfterReply,  // the connection closed after every reply
    ChargerBays,      // a charger reporting 450 bays
};

// How late a 10 ms timer of the main thread runs.
class LatenessProbe
{
public:
    // Measures from construction on, in the thread that creates it. A blocked thread shows up when
    // the next tick is delivered, so the event loop has to run again before worstMs() can include
    // that delay.
    LatenessProbe()
    {
        // A coarse timer may shift its ticks to save wake-ups, which would be counted as lateness
        // here.
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.elapsed();
            // The lateness is the gap between two ticks less the 10 ms period: ticks at 100 and
            // 370 ms give 260. An early tick gives a negative number, which the maximum discards.
            m_worst = qMax(m_worst, now - m_last - 10);
            m_last = now;
        });
        // Started before the timer, so the first tick is measured from 0, the initial value of
        // m_last.
        m_clock.start();
        m_timer.start(10);
    }
    qint64 worstMs() const { return m_worst; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_worst = 0;
};

DetectedDevice::DetectedDeviceDetail detail(const QString &ip, const QString &model, const QString &band)
{
    DetectedDevice::DetectedDeviceDetail d;
    d.manufacturer = QStringLiteral("Brennick");
    d.modelName = model;
    d.bandName = band;
    d.ipAddress = ip;
    // The category follows from the model alone: whatever is not the charger is reported as a
    // wireless microphone.
    d.category = model == MODEL_NAME_CHARGER ? CATEGORY_BATTERY_CHARGER : CATEGORY_WIRELESS_MICROPHONE;
    return d;
}

// Builds the eleven values of an nmute line. The flag goes into the second and the tenth value, so
// the two agree with each other.
QStringList muteValues(bool muted)
{
    const QString m = muted ? QStringLiteral("1") : QStringLiteral("0");
    return {"1", m, "0", "0", "0", "0", "0", "0", "0", m, "0"};
}
} // namespace

class TestHostilePeers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void attack_data();
    void attack();

private:
    void addBand(const QString &model, const QString &band, const QString &rx);
    Device *addUnit(const QString &model, const QString &ip, const QString &mac, int channels);
    // Returns null when the emulator cannot start; callers check the result before using it.
    std::unique_ptr<DeviceEmulator> startEmulator(EmulatorConfig config);
    // Runs one attack; the main thread is probed meanwhile.
    void runAttack(Attack attack);
    // Sends datagrams in small bursts, so that the sending itself does not
    // hold the main thread that is measured.
    void sendBursts(const QByteArray &datagram, int count, int perBurst);
    int healthyAnswers(int queries, int timeoutMs);

    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_dm;
    std::unique_ptr<ConnectionController> m_controller;
    std::unique_ptr<DeviceEmulator> m_healthy;
    std::unique_ptr<DeviceEmulator> m_hostile;
    // Points to the unit that init() puts in the device list; set anew for each row and not owned
    // here.
    Device *m_healthyUnit = nullptr;
    // Both emulators send their notifications to this one port, so the controller hears them side
    // by side.
    quint16 m_port = 0;
    // Stays at -1 until addBand() has inserted the manufacturer, whose row the further models then
    // share.
    int m_manufacture = -1;
};

void TestHostilePeers::initTestCase()
{
    // Signal arguments of these types must be known to the meta-type system to be queued or
    // recorded by a spy.
    qRegisterMetaType<Alert::ALERT_CODE>();
    qRegisterMetaType<MonitorLog>();
    // The timeout is set on the class, not on one connection, so it holds for the units of all
    // rows.
    TcpChannel::setReplyTimeoutMs(TcpChannel::DefaultReplyTimeoutMs);
}

void TestHostilePeers::init()
{
    m_fixture = std::make_unique<DataManagerFixture>();
    m_manufacture = -1;
    m_dm = std::make_unique<DataManager>();
    m_controller = std::make_unique<ConnectionController>(nullptr);
    // With discovery stopped, a unit comes up when a test announces it through addNewDevice() or
    // onUpdateDetectedDevice(), not at a random moment.
    m_controller->discoveryController()->stop();
    // Handed over as a raw pointer: the controller stays owned by this test and has to outlive the
    // manager's use of it.
    m_dm->setConnectionController(m_controller.get());
    // The notification wiring of the application window.
    ConnectionController *c = m_controller.get();
    DataManager *dm = m_dm.get();
    // Without these connections the notifications would end at the controller, and the later
    // checks that nothing changed would pass without testing the manager.
    connect(c, &ConnectionController::LevelChanged, dm, &DataManager::ApplyLevelChanged);
    connect(c, &ConnectionController::MuteStatusChanged, dm, &DataManager::applyMuteStatusChanged);
    connect(c, &ConnectionController::CHParameterSettingsChanged, dm,
            &DataManager::applyCHParameterSettingsChanged);
    connect(c, &ConnectionController::AudioParameterSettingsChanged, dm,
            &DataManager::applyAudioParameterSettingsChanged);
    connect(c, &ConnectionController::GroupParameterSettingsChanged, dm,
            &DataManager::applyGroupParameterSettingsChanged);
    connect(c, &ConnectionController::ReceivingParameterSettingsChanged, dm,
            &DataManager::applyReceivingParameterSettingsChanged);
    // The rows must be in the database before getDeviceLibraryDB() reads the library below.
    addBand(MODEL_NAME_LARK_RX, QStringLiteral("G1"), QStringLiteral("2"));
    addBand(MODEL_NAME_WREN_RX, QStringLiteral("RB1"), QStringLiteral("4"));
    addBand(MODEL_NAME_CHARGER, QStringLiteral(""), QStringLiteral("1"));
    m_dm->getDeviceLibraryDB();

    m_port = TestPorts::freeUdpPort();
    EmulatorConfig healthy;
    healthy.address = kHealthyIp;
    healthy.modelName = MODEL_NAME_WREN_RX;
    healthy.band = QStringLiteral("RB1");
    healthy.channelCount = 1;
    healthy.multicastPort = m_port;
    m_healthy = startEmulator(healthy);
    QVERIFY(m_healthy);
    // The MAC address is field 4 of the emulator's own gnetw reply, so the listed unit agrees with
    // what it reports on the network.
    m_healthyUnit =
        addUnit(MODEL_NAME_WREN_RX, kHealthyIp, m_healthy->answer(QStringLiteral("gnetw")).value(4), 1);
    // Makes the controller listen to the unit's notifications on the group and port the emulator
    // sends to.
    m_controller->addNewDevice(kHealthyIp, kGroup, QString::number(m_port));
}

void TestHostilePeers::cleanup()
{
    // The emulators stop first, so no new traffic arrives during the teardown. The manager goes
    // before the controller whose pointer it was given, and the fixture goes last.
    m_hostile.reset();
    m_healthy.reset();
    m_dm.reset();
    m_controller.reset();
    m_fixture.reset();
}

void TestHostilePeers::addBand(const QString &model, const QString &band, const QString &rx)
{
    DataBaseManager *db = m_dm->getDataBaseManager();
    // One manufacturer serves the three models: the first call inserts it and stores its id, later
    // calls find it set.
    if (m_manufacture < 0)
        QVERIFY(db->insertTableManufacture(QStringLiteral("Brennick"), false, &m_manufacture));
    int modelId = 0;
    int bandId = 0;
    // Type 1 marks the charger and also selects the band's category below.
    const int type = model == MODEL_NAME_CHARGER ? 1 : 0;
    // The receiver count arrives as text because the band row takes it so; the model row needs the
    // number, "4" becoming 4.
    QVERIFY(db->insertTableModel(m_manufacture, model, rx.toInt(), 0.025, 10.0, type, false, &modelId));
    QVERIFY(db->insertTableBand(modelId, band, 0, 470.0, 608.0, rx, 0.025, 10.0,
                                type ? CATEGORY_BATTERY_CHARGER : CATEGORY_WIRELESS_MICROPHONE, 0, false,
                                true, 0, 0, &bandId));
}

Device *TestHostilePeers::addUnit(const QString &model, const QString &ip, const QString &mac, int channels)
{
    auto *unit = new Device();
    unit->setManufactureName(QStringLiteral("Brennick"));
    unit->setModelName(model);
    unit->setIpAddress(ip);
    unit->setMacAddress(mac);
    unit->setMatchedStatus(true);
    // Both units of a row get the same id; the tests tell them apart by IP address.
    unit->setDeviceID(7);
    for (int c = 1; c <= channels; ++c) {
        auto *channel = new Channel(unit);
        channel->setRx(QString::number(c));
        channel->setChannelName(QStringLiteral("CH%1").arg(c));
        // Channel 1 gets 501.0. This value, the threshold 5 and the receiver level -10 are what
        // the checks after a case expect unchanged, so change them together.
        channel->setFrequency(500.0 + c);
        channel->setManualThresholdLevel(5);
        channel->setReceiverLevel(-10);
        unit->addChannel(channel);
    }
    m_dm->deviceList()->addDevice(unit);
    return unit;
}

std::unique_ptr<DeviceEmulator> TestHostilePeers::startEmulator(EmulatorConfig config)
{
    auto emulator = std::make_unique<DeviceEmulator>(config);
    if (!emulator->start())
        return nullptr;
    return emulator;
}

// Sends from the misbehaving unit, which must be running. perBurst must be above 0 or the loop
// would not advance; a count that is no multiple ends in a shorter burst, for example 5 by 2 as 2,
// 2 and 1.
void TestHostilePeers::sendBursts(const QByteArray &datagram, int count, int perBurst)
{
    for (int sent = 0; sent < count; sent += perBurst) {
        for (int i = 0; i < perBurst && sent + i < count; ++i)
            m_hostile->sendDatagram(datagram);
        // Runs the event loop between bursts, giving the controller time to read and the probe
        // time to tick. 400 datagrams by 2 make 200 rounds, about two seconds.
        QTest::qWait(10);
    }
}

// Counts the replies to log queries sent to the healthy unit. It returns early once they are
// complete and gives a smaller number after timeoutMs, so callers compare with the number they
// asked for.
int TestHostilePeers::healthyAnswers(int queries, int timeoutMs)
{
    int answers = 0;
    QMetaObject::Connection c = connect(m_controller.get(), &ConnectionController::responseGetLogSetting,
                                        [&answers](const QString &ip, const QString &) {
                                            if (ip == kHealthyIp)
                                                ++answers;
                                        });
    // The queries are handed over in one go, so the controller's queue is exercised as well as the
    // connection.
    for (int i = 0; i < queries; ++i)
        m_controller->getLogSetting(kHealthyIp);
    QElapsedTimer clock;
    clock.start();
    while (answers < queries && clock.elapsed() < timeoutMs)
        QTest::qWait(10);
    // The lambda refers to the local counter, so the connection must not outlive this call.
    disconnect(c);
    return answers;
}

void TestHostilePeers::attack_data()
{
    // The column is an int, so the enum needs no meta-type of its own.
    QTest::addColumn<int>("attack");
    QTest::newRow("H1 network reply names another unit") << int(ForeignAddress);
    QTest::newRow("H2 group-table notification stream") << int(GroupTableStream);
    QTest::newRow("H3 full datagrams of mute lines") << int(MuteFlood);
    QTest::newRow("H6 line flood on the command port") << int(CommandFlood);
    QTest::newRow("H8 numbers out of range") << int(OutOfRange);
    QTest::newRow("H10 close after every reply") << int(CloseAfterReply);
    QTest::newRow("H11 charger with 450 bays") << int(ChargerBays);
}

void TestHostilePeers::attack()
{
    QFETCH(int, attack);

    // The healthy unit notifies and answers before the attack.
    int healthyNotifications = 0;
    // PowerStatusChanged is not among the signals wired in init(), so it can serve as a sign of
    // life without altering the unit's state.
    connect(m_controller.get(), &ConnectionController::PowerStatusChanged,
            [&healthyNotifications](const QString &ip, const QString &) {
                if (ip == kHealthyIp)
                    ++healthyNotifications;
            });
    // A multicast datagram may be lost or sent before the group is joined, so it is repeated, up
    // to 50 times at 50 ms.
    for (int i = 0; i < 50 && healthyNotifications == 0; ++i) {
        m_healthy->sendDatagram("npwst 1");
        QTest::qWait(50);
    }
    QVERIFY(healthyNotifications > 0);
    QCOMPARE(healthyAnswers(2, 30000), 2);
    Channel *healthyChannel = m_healthyUnit->getChannels().first();
    // Copied now, since the unit's own address is what the ForeignAddress case tries to disturb.
    const QString healthyMac = m_healthyUnit->macAddress();

    // How late the main thread runs on this machine right now without an
    // attack: a busy machine delays every timer, an attack must not add to it.
    qint64 quietLate = 0;
    {
        LatenessProbe probe;
        QTest::qWait(1000);
        quietLate = probe.worstMs();
    }
    // Taken after the first exchange with the healthy unit, so that what is allocated on first use
    // does not count as growth.
    const double memoryBefore = residentMb();
    qint64 worstLate = 0;
    {
        LatenessProbe probe;
        runAttack(Attack(attack));
        // A failed QVERIFY in runAttack() leaves that function only; without this test the checks
        // below would go on after it.
        if (QTest::currentTestFailed())
            return;
        worstLate = probe.worstMs();
    }

    // The healthy unit: still answering, still notifying, unchanged.
    QCOMPARE(healthyAnswers(4, 30000), 4);
    // Set back to zero so that the notifications from before the case cannot satisfy the check
    // below.
    healthyNotifications = 0;
    for (int i = 0; i < 50 && healthyNotifications == 0; ++i) {
        m_healthy->sendDatagram("npwst 0");
        QTest::qWait(50);
    }
    QVERIFY(healthyNotifications > 0);
    QCOMPARE(m_healthyUnit->ipAddress(), kHealthyIp);
    QCOMPARE(m_healthyUnit->macAddress(), healthyMac);
    QVERIFY(m_healthyUnit->matchedStatus());
    // The value addUnit() gave to channel 1; a notification of the other unit applied to the wrong
    // device would show here.
    QCOMPARE(healthyChannel->frequency(), 501.0);
    QCOMPARE(healthyChannel->manualThresholdLevel(), 5);

    // Stops the unit and lets the event loop handle the disconnect and pending deletions before
    // memory is measured.
    m_hostile.reset();
    QTest::qWait(300);
    const double memoryAfter = residentMb();
    // Logged before the limits are checked, so the figures are there for a failing row too. With
    // 40 ms of quiet lateness the limit below is 250 + 80 = 330 ms.
    qInfo("worst main-thread lateness %lld ms (%lld ms without an attack), memory %.1f -> %.1f MB", worstLate,
          quietLate, memoryBefore, memoryAfter);
    // The goal is 100 ms; the bound leaves room for a loaded test machine (what
    // it delays the thread by anyway, twice) and still catches a frozen window
    // (the attacks used to hold it for seconds).
    QVERIFY2(
        worstLate < 250 + 2 * quietLate,
        qPrintable(QStringLiteral("%1 ms late (%2 ms without an attack)").arg(worstLate).arg(quietLate)));
    // The limit is on growth: memory that shrank gives a negative difference and passes.
    QVERIFY2(memoryAfter - memoryBefore < 20,
             qPrintable(QStringLiteral("%1 MB").arg(memoryAfter - memoryBefore)));
}

// Starts from the settings of an ordinary Wren receiver, which a case may change before it starts
// the emulator. The unit is left in m_hostile when the function returns; attack() stops it.
void TestHostilePeers::runAttack(Attack attack)
{
    EmulatorConfig config;
    config.address = kHostileIp;
    config.modelName = MODEL_NAME_WREN_RX;
    config.band = QStringLiteral("RB1");
    config.channelCount = 1;
    config.multicastPort = m_port;

    switch (attack) {
    case ForeignAddress: {
        config.modelName = MODEL_NAME_LARK_RX;
        config.band = QStringLiteral("G1");
        m_hostile = startEmulator(config);
        QVERIFY(m_hostile);
        // Begins with the unit's own correct reply and replaces single fields, so that nothing but
        // the identity and the multicast target is wrong in it.
        QStringList record = m_hostile->answer(QStringLiteral("gnetw"));
        record[1] = kHealthyIp;
        record[4] = m_healthyUnit->macAddress();
        record[8] = QStringLiteral("225.0.0.77"); // another group and port for "its" receiver
        record[9] = QString::number(m_port + 1);
        m_hostile->setAnswer(QStringLiteral("gnetw"), QString(), record);
        // Removes the lines of the earlier health check; the zero expected below then covers just
        // the detection.
        m_healthy->clearReceived();
        // The spies are set up before the detection starts, or an early signal would be missed.
        QSignalSpy merged(m_dm.get(), &DataManager::matchingDeviceOnDeviceListSignal);
        QSignalSpy listed(m_dm.get(), &DataManager::deviceOfUnmatchedDeviceDetectedChanged);
        m_dm->onUpdateDetectedDevice(detail(kHostileIp, MODEL_NAME_LARK_RX, QStringLiteral("G1")));
        // wait() sees emissions that come after it is called, so this relies on the detection
        // finishing later through the event loop.
        QVERIFY(listed.wait(8000));
        // Every query went to the unit that answered; nothing was merged.
        QCOMPARE(m_healthy->receivedLines().size(), 0);
        // The unit is listed under the address it was reached at, not under the one it claimed.
        QVERIFY(m_dm->detectedDeviceList()->findDeviceByIpAddress(kHostileIp));
        QVERIFY(!m_dm->detectedDeviceList()->findDeviceByIpAddress(kHealthyIp));
        QCOMPARE(merged.size(), 0);
        break;
    }
    case GroupTableStream: {
        m_hostile = startEmulator(config);
        QVERIFY(m_hostile);
        Device *unit = addUnit(MODEL_NAME_WREN_RX, kHostileIp, QString(), 1);
        m_controller->addNewDevice(kHostileIp, kGroup, QString::number(m_port));
        // Announces 60 entries, and the loop adds that many frequencies: 470000000 up to 471475000
        // in steps of 25000.
        QStringList values{"1", "1", "60"};
        for (int i = 0; i < 60; ++i)
            values << QString::number(470000000 + 25000 * i);
        // Two seconds at the datagram limit.
        sendBursts("nprgr " + values.join(',').toLatin1(), 400, 2);
        QTest::qWait(200);
        // Proves that the stream was heard; otherwise the limit on the cells would hold for an
        // empty group.
        QVERIFY(unit->groupChannel()->isGroupEnabled(0));
        // Counts the cell objects still alive, not just those in use. 400 notifications of 60
        // entries would leave 24000 if replaced cells stayed behind.
        const int cells = unit->groupChannel()->findChildren<CellElement *>().size();
        QVERIFY2(cells <= 2 * GroupChannel::MaxChannelsPerGroup, qPrintable(QString::number(cells)));
        break;
    }
    case MuteFlood: {
        m_hostile = startEmulator(config);
        QVERIFY(m_hostile);
        addUnit(MODEL_NAME_WREN_RX, kHostileIp, QString(), 1);
        m_controller->addNewDevice(kHostileIp, kGroup, QString::number(m_port));
        QSignalSpy alerts(m_dm.get(), &DataManager::writeToAlertInfo);
        QByteArray datagram;
        // A line is 28 bytes long, so the loop ends after 286 lines at 8008 bytes. The flag
        // alternates with i, which makes each line a change of state rather than a repetition.
        for (int i = 0; datagram.size() < 8000; ++i)
            datagram += "nmute " + muteValues(i % 2).join(',').toLatin1() + "\r";
        // Two seconds of full datagrams, four per 10 ms.
        sendBursts(datagram, 800, 4);
        QTest::qWait(200);
        // The 800 datagrams carry 228800 lines, yet at most 200 alerts may come out of them.
        QVERIFY2(alerts.size() <= 200, qPrintable(QString::number(alerts.size())));
        break;
    }
    case CommandFlood: {
        m_hostile = startEmulator(config);
        QVERIFY(m_hostile);
        // Switched on before the first command, so the replies have to be found among the flood
        // from the start.
        m_hostile->setTcpFlood(true);
        int answered = 0;
        int timeouts = 0;
        connect(m_controller.get(), &ConnectionController::responseGetLogSetting,
                [&answered](const QString &ip, const QString &) {
                    if (ip == kHostileIp)
                        ++answered;
                });
        connect(m_controller.get(), &ConnectionController::tcpResponseTimeout,
                [&timeouts](const QString &ip, const QString &, int) {
                    if (ip == kHostileIp)
                        ++timeouts;
                });
        {
            // A unit whose answers drown in the flood is the point here.
            const ScopedReplyTimeout shortWait(kReplyTimeoutMs);
            // shortWait lives until the end of this block, so the commands queued here run under
            // it and the healthy unit's queries below come after it.
            for (int i = 0; i < 8; ++i)
                m_controller->getLogSetting(kHostileIp);
            // Each command is answered, or the queue is given up after two
            // silent attempts: within a bounded time either way.
            QElapsedTimer clock;
            // The time limit is 8 x 2 x 600 + 20000 = 29600 ms: two attempts for each of the eight
            // commands, and a margin.
            clock.start();
            // One timeout is enough to stop, because the whole queue is given up with it.
            while (answered < 8 && timeouts == 0 && clock.elapsed() < 8 * 2 * kReplyTimeoutMs + 20000)
                QTest::qWait(20);
            QVERIFY2(answered == 8 || timeouts > 0, qPrintable(QStringLiteral("%1 answered").arg(answered)));
        }
        // Asked while the flood is still on; attack() asks again once it is over.
        QCOMPARE(healthyAnswers(4, 30000), 4);
        m_hostile->setTcpFlood(false);
        break;
    }
    case OutOfRange: {
        m_hostile = startEmulator(config);
        QVERIFY(m_hostile);
        Device *unit = addUnit(MODEL_NAME_WREN_RX, kHostileIp, QString(), 1);
        Channel *channel = unit->getChannels().first();
        m_controller->addNewDevice(kHostileIp, kGroup, QString::number(m_port));
        // Shows that the notifications reach the controller's signal and are not merely lost on
        // the way.
        QSignalSpy parameters(m_controller.get(), &ConnectionController::CHParameterSettingsChanged);
        // Each refused notification is traced with its value, as often as it
        // is sent until it is heard.
        const QString from = QStringLiteral(" from ") + kHostileIp;
        // The two squelch values are the ends of the 32-bit integer range: they can be read as
        // numbers and have to be refused as levels.
        RepeatedFailureTrace lowSquelch(QStringLiteral("squelch is no level: -2147483648") + from);
        RepeatedFailureTrace highSquelch(QStringLiteral("squelch is no level: 2147483647") + from);
        RepeatedFailureTrace frequency(QStringLiteral("frequency is no number: -9200000000000000000000") +
                                       from);
        // Goes on until the signal and the three refusals have been seen, and stops after 50
        // rounds of 50 ms at the latest.
        for (int i = 0; i < 50 && (parameters.isEmpty() || lowSquelch.count() == 0 ||
                                   highSquelch.count() == 0 || frequency.count() == 0);
             ++i) {
            // Carries a bad squelch and a bad frequency at once; the next line pairs the other
            // squelch extreme with an ordinary frequency.
            m_hostile->sendDatagram("nprch 1,\"CH1\",0,-2147483648,0,\"\",1,-9200000000000000000000,1,1,0");
            m_hostile->sendDatagram("nprch 1,\"CH1\",0,2147483647,0,\"\",1,470000000,1,1,0");
            m_hostile->sendDatagram("nprad 1,0,0,-2147483648");
            m_hostile->sendDatagram("nprrx 1,-9200000000000000000000,1,1");
            m_hostile->sendDatagram("narlv 1,1,2147483647,-2147483648,2147483647,-2147483648,2147483647,"
                                    "-2147483648,0,0,0,0,0,0,0,0,0,0,1,1,0,0,0,0,0,0,0,0,0");
            QTest::qWait(50);
        }
        QVERIFY(!parameters.isEmpty());
        // Gives notifications still on their way time to be applied before the values are
        // compared.
        QTest::qWait(100);
        QCOMPARE(channel->manualThresholdLevel(), 5);
        QCOMPARE(channel->receiverLevel(), -10);
        // Holds although one of the lines sent carried the ordinary frequency 470000000.
        QCOMPARE(channel->frequency(), 501.0);
        break;
    }
    case CloseAfterReply: {
        m_hostile = startEmulator(config);
        QVERIFY(m_hostile);
        // The fault is tied to gilog, so other commands are answered as usual.
        m_hostile->setFault(QStringLiteral("gilog"), DeviceEmulator::Fault::replyThenClose());
        int answered = 0;
        int errors = 0;
        int timeouts = 0;
        connect(m_controller.get(), &ConnectionController::responseGetLogSetting,
                [&answered](const QString &ip, const QString &) {
                    if (ip == kHostileIp)
                        ++answered;
                });
        connect(m_controller.get(), &ConnectionController::reponseToTCPError,
                [&errors](QAbstractSocket::SocketError, const QString &ip) {
                    if (ip == kHostileIp)
                        ++errors;
                });
        connect(m_controller.get(), &ConnectionController::tcpResponseTimeout,
                [&timeouts](const QString &ip, const QString &, int) {
                    if (ip == kHostileIp)
                        ++timeouts;
                });
        // Five commands are queued on a connection that closes after the first reply, so the
        // others need new connections.
        for (int i = 0; i < 5; ++i)
            m_controller->getLogSetting(kHostileIp);
        QElapsedTimer clock;
        clock.start();
        while (answered < 5 && clock.elapsed() < 30000)
            QTest::qWait(20);
        QCOMPARE(answered, 5);
        // A close that follows a complete reply counts neither as an error nor as a timeout, and
        // no command may be lost by it.
        QCOMPARE(errors, 0);
        QCOMPARE(timeouts, 0);
        break;
    }
    case ChargerBays: {
        config.modelName = MODEL_NAME_CHARGER;
        EmulatorChargerUnit unit;
        unit.number = 1;
        // Bays are numbered from 1. They go into the configuration before the start, because the
        // emulator is given its own copy.
        for (int b = 1; b <= 450; ++b) {
            EmulatorChargerBay bay;
            bay.bay = b;
            unit.bays << bay;
        }
        config.chargerUnits << unit;
        m_hostile = startEmulator(config);
        QVERIFY(m_hostile);
        QSignalSpy listed(m_dm.get(), &DataManager::deviceOfUnmatchedDeviceDetectedChanged);
        // The empty band name matches the charger's band row that init() inserted.
        m_dm->onUpdateDetectedDevice(detail(kHostileIp, MODEL_NAME_CHARGER, QString()));
        QVERIFY(listed.wait(8000));
        Device *charger = m_dm->detectedDeviceList()->findDeviceByIpAddress(kHostileIp);
        QVERIFY(charger);
        // Without a channel the loop below would check nothing and pass.
        QVERIFY(!charger->getChannels().isEmpty());
        // The limit holds for each channel by itself, not for the charger's total.
        for (Channel *channel : charger->getChannels())
            QVERIFY(channel->getChargerPortList().size() <= Channel::MaxChargerPorts);
        break;
    }
    }
}

// Runs on a plain QCoreApplication: the tests need an event loop but no display.
QTEST_GUILESS_MAIN(TestHostilePeers)
#include "tst_hostilepeers.moc"
