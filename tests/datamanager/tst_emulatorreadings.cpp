// The device emulator read through the program: what its replies and level
// notifications put into the model must be what real units put there, on the
// program's own scales (channel frequencies and group tables inside the
// unit's band, battery in bars, charger units connected with bays that hold,
// charge and finish), and its levels raise an alert only when a test asks.

#include "common/constants.h"
#include "communication/commandmodel.h"
#include "communication/connectioncontroller.h"
#include "communication/discoverycontroller.h"
#include "datamanager/alert.h"
#include "datamanager/datamanager.h"
#include "deviceemulator.h"
#include "fixture_datamanager.h"
#include "model/cellelement.h"
#include "model/channel.h"
#include "model/chargerportdata.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/groupchannel.h"
#include "tests/support/testnetwork.h"

#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QtTest>

#include <memory>

namespace {
// Addresses of this process: the program reaches the units on its usual
// command port there, which no other test program then shares.
const QString kUnitIp = TestNetwork::unitAddress(11);
const QString kChargerIp = TestNetwork::unitAddress(12);

// Builds the record of a found unit by hand, so a test can start the program's queries without a
// search on the network. Any model other than the charger is given the wireless microphone
// category.
DetectedDevice::DetectedDeviceDetail detail(const QString &ip, const QString &model, const QString &band)
{
    DetectedDevice::DetectedDeviceDetail d;
    d.manufacturer = QStringLiteral("Brennick");
    d.modelName = model;
    d.bandName = band;
    d.ipAddress = ip;
    d.category = model == MODEL_NAME_CHARGER ? CATEGORY_BATTERY_CHARGER : CATEGORY_WIRELESS_MICROPHONE;
    return d;
}

// The catalogue is searched by model and band joined with an underscore. An unknown pair gives
// false, so a wrong band name fails a test and does not pass unnoticed. The margin of 1e-6 MHz,
// which is 1 Hz, lets a frequency on the edge of a range pass despite rounding.
bool inBand(const QString &model, const QString &band, double mhz)
{
    const ModelBandRange *row = findModelBandRange(model + QLatin1Char('_') + band);
    if (!row)
        return false;
    for (const auto &range : row->validRanges) {
        if (mhz >= range.first - 1e-6 && mhz <= range.second + 1e-6)
            return true;
    }
    return false;
}

// Counts the recorded signals whose first argument is the given code.
int alertsOf(const QSignalSpy &spy, Alert::ALERT_CODE code)
{
    int count = 0;
    for (const QList<QVariant> &alert : spy) {
        if (alert.at(0).value<Alert::ALERT_CODE>() == code)
            ++count;
    }
    return count;
}
} // namespace

// The receiver, charger and table tests let the program query the emulator over its command port
// and then read the resulting unit from the detected list. The level test instead receives the
// emulator's datagrams itself and hands the parsed values to the manager.
class TestEmulatorReadings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void receiverReadsInsideItsBand_data();
    void receiverReadsInsideItsBand();
    void levelNotificationsReadAsBarsWithoutAlerts_data();
    void levelNotificationsReadAsBarsWithoutAlerts();
    void chargerBaysReadConnected();
    void tableFrequencyOutsideTheBandIsLeftEmpty();

private:
    Device *runChain(const EmulatorConfig &config);

    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_dm;
    std::unique_ptr<ConnectionController> m_controller;
    std::unique_ptr<DeviceEmulator> m_emulator;
};

void TestEmulatorReadings::init()
{
    m_fixture = std::make_unique<DataManagerFixture>();
    m_dm = std::make_unique<DataManager>();
    m_controller = std::make_unique<ConnectionController>(nullptr);
    // Stopped before the manager gets the controller, so that units come only from the tests' own
    // calls.
    m_controller->discoveryController()->stop();
    m_dm->setConnectionController(m_controller.get());
    m_dm->getDeviceLibraryDB(); // the built-in catalogue: the units' own bands
}

void TestEmulatorReadings::cleanup()
{
    // Taken down in order of use: the emulator first, as the next row starts another one at the
    // same address, then the manager, which holds a plain pointer to the controller, then the
    // controller, and the fixture last.
    m_emulator.reset();
    m_dm.reset();
    m_controller.reset();
    m_fixture.reset();
}

// Runs the program's query chain of a found unit against the emulator.
Device *TestEmulatorReadings::runChain(const EmulatorConfig &config)
{
    // Kept in a member because the emulator has to go on answering after this function has
    // returned, until cleanup().
    m_emulator = std::make_unique<DeviceEmulator>(config);
    if (!m_emulator->start())
        return nullptr;
    // The spy is set up before the unit is reported, so the signal cannot be missed.
    QSignalSpy listed(m_dm.get(), &DataManager::deviceOfUnmatchedDeviceDetectedChanged);
    m_dm->onUpdateDetectedDevice(detail(config.address, config.modelName, config.band));
    // wait() runs the event loop in which the queries and replies are exchanged. After 15 seconds
    // without the signal the result is null, which the callers turn into a failure.
    if (!listed.wait(15000))
        return nullptr;
    return m_dm->detectedDeviceList()->findDeviceByIpAddress(config.address);
}

void TestEmulatorReadings::receiverReadsInsideItsBand_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("band");
    QTest::newRow("Lark VE1") << MODEL_NAME_LARK_RX << "VE1";
    QTest::newRow("Wren ZA1") << MODEL_NAME_WREN_RX << "ZA1";
    QTest::newRow("Wren VO1V") << MODEL_NAME_WREN_RX << "VO1V";
    QTest::newRow("Wren VA1") << MODEL_NAME_WREN_RX << "VA1";
    QTest::newRow("Wren RA1") << MODEL_NAME_WREN_RX << "RA1";
}

void TestEmulatorReadings::receiverReadsInsideItsBand()
{
    QFETCH(QString, model);
    QFETCH(QString, band);
    EmulatorConfig config;
    config.address = kUnitIp;
    config.modelName = model;
    config.band = band;
    config.channelCount = 2;
    Device *unit = runChain(config);
    QVERIFY2(unit, "the program read the unit and listed it");
    QCOMPARE(unit->bandName(), band);

    QCOMPARE(unit->getChannels().size(), 2);
    for (const Channel *channel : unit->getChannels())
        QVERIFY2(inBand(model, band, channel->frequency()),
                 qPrintable(QStringLiteral("rx %1 on %2 MHz").arg(channel->rx()).arg(channel->frequency())));

    const QList<CellElement *> cells = unit->groupChannel()->getFirstList();
    int filled = 0;
    for (const CellElement *cell : cells) {
        // A slot without a frequency holds zero or less and is not held against the band.
        if (cell->freqValue() <= 0)
            continue;
        ++filled;
        QVERIFY2(inBand(model, band, cell->freqValue()), qPrintable(QStringLiteral("group %1 slot %2: %3 MHz")
                                                                        .arg(cell->indexGroup() + 1)
                                                                        .arg(cell->indexChannel() + 1)
                                                                        .arg(cell->freqValue())));
    }
    // At least seven filled slots per group on average: 7 * 17 = 119 for the Lark and 7 * 10 = 70
    // for the Wren. Without this count an empty table would pass the loop above.
    const int groups = model == MODEL_NAME_LARK_RX ? 17 : 10;
    QVERIFY2(filled >= 7 * groups, qPrintable(QString::number(filled)));
}

void TestEmulatorReadings::levelNotificationsReadAsBarsWithoutAlerts_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("band");
    QTest::newRow("Lark") << MODEL_NAME_LARK_RX << "VE1";
    QTest::newRow("Wren") << MODEL_NAME_WREN_RX << "ZA1";
}

void TestEmulatorReadings::levelNotificationsReadAsBarsWithoutAlerts()
{
    QFETCH(QString, model);
    QFETCH(QString, band);
    // These are globals of the program and not part of the manager, so the test sets the limits it
    // relies on: readings of 2 to 4 bars stay above the battery limit, and the single bar set
    // later reaches it.
    g_LowBatteryThreshold = 1;
    g_LowRFSignalThreshold = -90;

    // A linked unit of the project at the emulator's address.
    auto *unit = new Device();
    unit->setModelName(model);
    unit->setIpAddress(kUnitIp);
    unit->setMatchedStatus(true);
    for (int c = 1; c <= 3; ++c) {
        auto *channel = new Channel(unit);
        channel->setRx(QString::number(c));
        unit->addChannel(channel);
    }
    m_dm->deviceList()->addDevice(unit);

    QUdpSocket listener;
    // Port 0 lets the system pick a free port. The socket has to be bound before the emulator is
    // configured, because the chosen port goes into notificationTarget.
    QVERIFY(listener.bind(QHostAddress(QHostAddress::LocalHost), 0));
    EmulatorConfig config;
    config.address = kUnitIp;
    config.modelName = model;
    config.band = band;
    config.channelCount = 3;
    // Here too 0 leaves the choice to the system, and the port is asked from the emulator once it
    // has started.
    config.commandPort = 0;
    config.notificationTarget = QStringLiteral("127.0.0.1:%1").arg(listener.localPort());
    m_emulator = std::make_unique<DeviceEmulator>(config);
    QVERIFY(m_emulator->start());
    QTcpSocket command;
    command.connectToHost(kUnitIp, m_emulator->commandPort());
    QVERIFY(command.waitForConnected(5000));
    // The command goes out over TCP, ended by a carriage return, while the levels arrive over UDP
    // at the listener.
    command.write("0000 00 sitlv 1\r");
    QVERIFY(command.waitForBytesWritten(5000));

    // Each datagram goes through the program's line parser into the model.
    QSignalSpy alerts(m_dm.get(), &DataManager::writeToAlertInfo);
    // Applies all datagrams that are waiting, or waits up to five seconds for one and returns
    // false if none comes. Pending data is looked for first, since waitForReadyRead() waits for
    // new data. Lines other than narlv are read and dropped, and the result is still true.
    auto applyNext = [&]() {
        if (!listener.hasPendingDatagrams() && !listener.waitForReadyRead(5000))
            return false;
        while (listener.hasPendingDatagrams()) {
            const QByteArray datagram = listener.receiveDatagram().data();
            const CommandModel::Line line = CommandModel::parseLine(datagram.trimmed());
            if (line.valid && line.word == QLatin1String("narlv"))
                m_dm->ApplyLevelChanged(kUnitIp, line.values);
        }
        return true;
    };
    // Collects the different audio values, so that the size check below can tell moving levels
    // from a constant one.
    QSet<int> audio;
    for (int n = 0; n < 25; ++n) {
        QVERIFY(applyNext());
        const QList<Channel *> channels = unit->getChannels();
        for (int c = 0; c < channels.size(); ++c) {
            const Channel *channel = channels.at(c);
            QVERIFY2(channel->battRemain() >= 2 && channel->battRemain() <= 4,
                     qPrintable(QString::number(channel->battRemain())));
            QVERIFY(channel->rxValueA() >= 0 && channel->rxValueA() <= 12);
            // The upper end is left out because 16 is the value set below to bring about the
            // overload alert.
            QVERIFY(channel->audioValue() >= 1 && channel->audioValue() < 16);
            audio << channel->audioValue();
        }
    }
    QCOMPARE(unit->getChannels().at(0)->battRemain(), 4);
    QCOMPARE(unit->getChannels().at(1)->battRemain(), 3);
    QCOMPARE(unit->getChannels().at(2)->battRemain(), 2);
    QVERIFY(audio.size() > 3);
    QCOMPARE(alertsOf(alerts, Alert::ALERT_AF_OVERLOAD), 0);
    QCOMPARE(alertsOf(alerts, Alert::ALERT_LOW_BATTERY), 0);
    QCOMPARE(alertsOf(alerts, Alert::ALERT_LOW_RF_SIGNAL), 0);

    // Asked for: channel 2 overloads, channel 3's battery runs down to one bar.
    for (int field : {1, 2})
        m_emulator->setLevelField(QStringLiteral("2"), field, QStringLiteral("16"));
    // Set while the emulator is running, so the change shows only in a later notification, which
    // is why the next step polls.
    m_emulator->setLevelField(QStringLiteral("3"), 25, QStringLiteral("1"));
    // The macro evaluates its condition again and again; the comma expression makes each try apply
    // fresh datagrams before it looks at the battery. The inner parentheses keep the macro from
    // taking the comma as the end of an argument.
    QTRY_VERIFY_WITH_TIMEOUT((applyNext(), unit->getChannels().at(2)->battRemain() == 1), 10000);
    // Applies at least one more round of the same levels, so the counts of exactly 1 also show
    // that a lasting condition is not reported again.
    QVERIFY(applyNext());
    QCOMPARE(alertsOf(alerts, Alert::ALERT_AF_OVERLOAD), 1);
    QCOMPARE(alertsOf(alerts, Alert::ALERT_LOW_BATTERY), 1);
}

void TestEmulatorReadings::chargerBaysReadConnected()
{
    EmulatorConfig config;
    config.address = kChargerIp;
    config.modelName = MODEL_NAME_CHARGER;
    Device *charger = runChain(config);
    QVERIFY(charger);
    QCOMPARE(charger->getChannels().size(), 2);

    // One expected bay: charger unit and bay, both counted from 1, then presence and charge state.
    // A charge of 1 means charged; 0 stands for charging and also for an empty bay, so it has
    // meaning only together with status.
    struct Bay
    {
        int unit, bay, status, charge;
    };
    // Present and charging, present and charged; empty, present and charging.
    const QList<Bay> bays{{1, 1, 1, 0}, {1, 2, 1, 1}, {2, 1, 0, 0}, {2, 2, 1, 0}};
    for (const Bay &expected : bays) {
        // In the model a charger unit takes the place of a channel, and its bays are the ports of
        // that channel.
        const Channel *unit = charger->findChannelByChargerNo(expected.unit);
        QVERIFY(unit);
        // Connected: the monitor shows its bays.
        QCOMPARE(unit->chargerStatus(), 1);
        QCOMPARE(unit->chargerNumOfPort(), 2);
        const ChargerPortData *port = unit->findChargerPort(expected.bay);
        QVERIFY(port);
        QCOMPARE(port->portStatus(), expected.status);
        QCOMPARE(port->errStatus(), 0);
        QCOMPARE(port->chargerStatus(), expected.charge);
    }
}

void TestEmulatorReadings::tableFrequencyOutsideTheBandIsLeftEmpty()
{
    // A Lark VE1 whose group 2 holds 474.050 MHz beside an in-band 807 MHz:
    // the program neither keeps nor offers the frequency it could not tune.
    EmulatorConfig config;
    config.address = kUnitIp;
    config.modelName = MODEL_NAME_LARK_RX;
    config.band = QStringLiteral("VE1");
    // runChain() is not used here because it creates an emulator of its own, which would not have
    // the answer set below.
    m_emulator = std::make_unique<DeviceEmulator>(config);
    // Frequencies are in hertz here and in MHz in the model, 807000000 becoming 807.0. Four
    // leading entries and 40 slots make the 44 entries to which the loop fills the table, with -1
    // for an empty slot.
    QStringList table{"2", "2", "1", "40", "807000000", "474050000"};
    while (table.size() < 44)
        table << QStringLiteral("-1");
    m_emulator->setAnswer(QStringLiteral("gprgr"), QStringLiteral("2"), table);
    QVERIFY(m_emulator->start());
    QSignalSpy listed(m_dm.get(), &DataManager::deviceOfUnmatchedDeviceDetectedChanged);
    m_dm->onUpdateDetectedDevice(detail(kUnitIp, config.modelName, config.band));
    QVERIFY(listed.wait(15000));
    Device *unit = m_dm->detectedDeviceList()->findDeviceByIpAddress(kUnitIp);
    QVERIFY(unit);
    // Group 2 of the reply is group index 1 in the model, and its first two slots are channels 0
    // and 1.
    QCOMPARE(unit->getFrequencyOfGroupChannel(1, 0), 807.0);
    QVERIFY2(unit->getFrequencyOfGroupChannel(1, 1) <= 0,
             qPrintable(QString::number(unit->getFrequencyOfGroupChannel(1, 1))));
    // The other groups are checked too, so the changed reply may not have let a frequency outside
    // the band into any part of the first list.
    for (const CellElement *cell : unit->groupChannel()->getFirstList())
        QVERIFY(cell->freqValue() <= 0 ||
                inBand(MODEL_NAME_LARK_RX, QStringLiteral("VE1"), cell->freqValue()));
}

// Runs with a QCoreApplication, which gives the sockets and signal waits their event loop without
// needing a display.
QTEST_GUILESS_MAIN(TestEmulatorReadings)
#include "tst_emulatorreadings.moc"
