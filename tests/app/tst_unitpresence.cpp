// Presence of linked units, end to end against emulated units on loopback:
// units that stop answering go offline in the device list and on the monitor
// pages (live values cleared, "Power off" raised, no update failure shown);
// units that answer again are online, with the level-notification interval
// and the notification state that a restart or a lost connection took from
// them set again.

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <memory>

#include "common/constants.h"
#include "common/runtimeenvironment.h"
#include "communication/connectioncontroller.h"
#include "communication/discoverycontroller.h"
#include "communication/tcpchannel.h"
#include "datamanager/datamanager.h"
#include "deviceemulator.h"
#include "fixture_appcontroller.h"
#include "model/channel.h"
#include "model/chargerportdata.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/grouplist.h"
#include "model/monitorchannel.h"
#include "model/pagelist.h"
#include "storage/databasemanager.h"
#include "testports.h"
#include "tests/support/expectedwarning.h"
#include "tests/support/testnetwork.h"

namespace {
const QString kIp = TestNetwork::unitAddress(21);
const QString kChargerIp = TestNetwork::unitAddress(22);
// Bay 1 of the emulated charger's unit 1 (status, charge rate, time): a
// transmitter charging, and nothing shown.
const QString kBayCharging = QStringLiteral("1 60 45");
const QString kBayCleared = QStringLiteral("0 0 0");
// A healthy unit answers well within the reply time even on a busy machine.
constexpr int kReplyTimeoutMs = 1500;
constexpr int kCheckMs = 100;
constexpr int kSilenceMs = 500;
// Silence, one check and a query sent twice without answer, with room for a
// loaded machine.
constexpr int kOfflineWithinMs = kSilenceMs + kCheckMs + 2 * kReplyTimeoutMs + 20000;

DetectedDevice::DetectedDeviceDetail detail(const QString &ip)
{
    DetectedDevice::DetectedDeviceDetail d;
    d.manufacturer = QStringLiteral("Brennick");
    d.modelName = MODEL_NAME_WREN_RX;
    d.bandName = QStringLiteral("RB1");
    d.ipAddress = ip;
    d.category = CATEGORY_WIRELESS_MICROPHONE;
    return d;
}

int powerAlerts(const QSignalSpy &spy, const QString &text)
{
    int count = 0;
    for (const QList<QVariant> &alert : spy) {
        if (alert.at(1).value<MonitorLog>().alertText == text)
            ++count;
    }
    return count;
}
} // namespace

class TestUnitPresence : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void stoppedUnitGoesOfflineAndComesBack_data();
    void stoppedUnitGoesOfflineAndComesBack();
    void notificationsBeforeTheAddressAnswersAreNobodys_data();
    void notificationsBeforeTheAddressAnswersAreNobodys();
    void restartToldBeforeTheAnswerIsTheUnits();
    void connectionResetDoesNotLeaveTheUnitGrey_data();
    void connectionResetDoesNotLeaveTheUnitGrey();
    void onlyTheListsAddressesAreRecorded();
    void unansweredCommandOfALinkedUnit_data();
    void unansweredCommandOfALinkedUnit();
    void commandQueuedWhileATimeOutIsOnItsWay_data();
    void commandQueuedWhileATimeOutIsOnItsWay();
    void chargerBaysAreReadAgainOnItsReturn_data();
    void chargerBaysAreReadAgainOnItsReturn();
    void chargerThatTellsOfItsReturnIsReadAgain_data();
    void chargerThatTellsOfItsReturnIsReadAgain();
    void unitSilentOnARefreshIsFoundOnItsReturn_data();
    void unitSilentOnARefreshIsFoundOnItsReturn();

private:
    // A Wren receiver found on the network and linked to a new unit in that mode.
    Device *linkUnit(int mode);
    static EmulatorConfig chargerConfig();
    // A charger found on the network and linked to a new unit of one charger unit.
    Device *linkCharger();
    // Status, charge rate and time of bay 1 of charger unit 1.
    static QString firstBayShown(const Device *unit);
    int onlineTiles(const Device *unit) const;
    bool liveValuesShown(const Device *unit) const;

    std::unique_ptr<AppControllerFixture> m_fixture;
    AppController *m_controller = nullptr;
    DataManager *m_dm = nullptr;
    std::unique_ptr<DeviceEmulator> m_emulator;
};

void TestUnitPresence::initTestCase()
{
    RuntimeEnvironment::setLoopbackOnly(true);
    TcpChannel::setReplyTimeoutMs(kReplyTimeoutMs);
    DataManager::setPresenceTimingMs(kCheckMs, kSilenceMs);
}

void TestUnitPresence::cleanupTestCase()
{
    DataManager::setPresenceTimingMs(0, 0);
}

void TestUnitPresence::init()
{
    m_fixture = std::make_unique<AppControllerFixture>();
    QVERIFY(m_fixture->isValid());
    m_controller = m_fixture->start();
    m_dm = m_controller->getDataManager();
    m_controller->getConnectionController()->discoveryController()->stop();
    DataBaseManager *db = m_dm->getDataBaseManager();
    int manufacture = 0;
    int model = 0;
    int band = 0;
    QVERIFY(db->insertTableManufacture(QStringLiteral("Brennick"), false, &manufacture));
    QVERIFY(db->insertTableModel(manufacture, MODEL_NAME_WREN_RX, 2, 0.025, 10.0, 0, false, &model));
    QVERIFY(db->insertTableBand(model, QStringLiteral("RB1"), 0, 470.0, 608.0, QStringLiteral("2"), 0.025,
                                10.0, CATEGORY_WIRELESS_MICROPHONE, 0, false, true, 0, 0, &band));
    m_dm->getDeviceLibraryDB();

    EmulatorConfig config;
    config.address = kIp;
    config.modelName = MODEL_NAME_WREN_RX;
    config.band = QStringLiteral("RB1");
    config.channelCount = 2;
    config.multicastPort = TestPorts::freeUdpPort();
    m_emulator = std::make_unique<DeviceEmulator>(config);
    QVERIFY2(m_emulator->start(), qPrintable(m_emulator->errorString()));
}

void TestUnitPresence::cleanup()
{
    DataManager::setPresenceTimingMs(kCheckMs, kSilenceMs);
    m_emulator.reset();
    m_fixture.reset();
}

// Replies and notifications from addresses of no unit in the list (found
// units, other programs' units) leave nothing behind after a check.
void TestUnitPresence::onlyTheListsAddressesAreRecorded()
{
    Device *unit = linkUnit(0);
    QVERIFY(unit);
    m_dm->startPresenceWatch();
    ConnectionController *controller = m_controller->getConnectionController();
    for (int i = 1; i <= 500; ++i) {
        const QString other = QStringLiteral("127.9.%1.%2").arg(i / 250).arg(i % 250 + 1);
        emit controller->commandAnswered(other);
        emit controller->notificationHeard(other);
    }
    QVERIFY(m_dm->presenceRecordCount() > 500);
    m_dm->checkUnitPresence();
    QVERIFY2(m_dm->presenceRecordCount() <= m_dm->deviceList()->count(),
             qPrintable(QString::number(m_dm->presenceRecordCount())));
}

// A linked unit stops answering in the middle of something: what the
// program sends on its own (reading it back) leaves the unit offline with no
// failure box; a write no one marked as the program's own is a request, and
// its failure is told once.
void TestUnitPresence::unansweredCommandOfALinkedUnit_data()
{
    QTest::addColumn<QString>("silentWord");
    QTest::addColumn<bool>("byUser");
    QTest::addColumn<int>("told");

    QTest::newRow("its reading, at the status") << "gstch" << false << 0;
    QTest::newRow("its reading, at a channel") << "gprch" << false << 0;
    QTest::newRow("a write") << "sprrx" << true << 1;
}

void TestUnitPresence::unansweredCommandOfALinkedUnit()
{
    QFETCH(QString, silentWord);
    QFETCH(bool, byUser);
    QFETCH(int, told);
    Device *unit = linkUnit(0);
    QVERIFY(unit);
    QVERIFY(unit->devicePowerStatus());

    ConnectionController *controller = m_controller->getConnectionController();
    QSignalSpy timeouts(controller, &ConnectionController::tcpResponseTimeout);
    QSignalSpy errors(m_controller, QOverload<int>::of(&AppController::deviceError));
    QSignalSpy fails(m_controller, &AppController::updateFail);
    bool offlineAtTimeout = false;
    connect(controller, &ConnectionController::tcpResponseTimeout, this,
            [&offlineAtTimeout, unit] { offlineAtTimeout = !unit->devicePowerStatus(); });
    m_emulator->setFault(silentWord, DeviceEmulator::Fault::silent());
    if (told > 0)
        expectFailureTrace(kIp + QStringLiteral(" did not answer ") + silentWord);
    if (byUser)
        controller->changeReceivingParametersSetting(kIp, QStringLiteral("1"), QStringLiteral("512100000"),
                                                     QString(), QString());
    else
        m_dm->requestDataFromDevice(unit, false, false);
    QTRY_VERIFY_WITH_TIMEOUT(!timeouts.isEmpty(), kOfflineWithinMs);
    QCOMPARE(timeouts.first().at(1).toString(), silentWord);
    QVERIFY(offlineAtTimeout);
    QCOMPARE(errors.size(), told);
    QCOMPARE(fails.size(), told);
    m_emulator->clearFaults();
    QTRY_VERIFY_WITH_TIMEOUT(unit->devicePowerStatus(), kOfflineWithinMs);
    QCOMPARE(errors.size(), told);
}

// The connection of a silent unit gives up on a query of the program's own
// while this thread is busy; before its report comes, a second command is
// queued. The report is of the first query alone: the second goes out and
// fails on its own, told as what it is.
void TestUnitPresence::commandQueuedWhileATimeOutIsOnItsWay_data()
{
    QTest::addColumn<bool>("byUser");
    QTest::addColumn<int>("told");

    QTest::newRow("a presence query") << false << 0;
    QTest::newRow("a user's write") << true << 1;
}

void TestUnitPresence::commandQueuedWhileATimeOutIsOnItsWay()
{
    QFETCH(bool, byUser);
    QFETCH(int, told);
    // No presence query of the program's adds to the traffic (not even one
    // for the unit gone offline).
    DataManager::setPresenceTimingMs(600000, 600000);
    Device *unit = linkUnit(0);
    QVERIFY(unit);
    QTest::qWait(2 * kCheckMs); // the check takes the new interval

    ConnectionController *controller = m_controller->getConnectionController();
    QSignalSpy timeouts(controller, &ConnectionController::tcpResponseTimeout);
    QSignalSpy errors(m_controller, QOverload<int>::of(&AppController::deviceError));
    QSignalSpy fails(m_controller, &AppController::updateFail);
    m_emulator->setSilent(true);
    controller->sendOwnCommands([controller] { controller->getNetworkSetting(kIp); });
    // Sent twice without answer, then dropped by the connection's thread,
    // while this one does not take the report yet.
    QThread::msleep(2 * kReplyTimeoutMs + 2000);
    if (told > 0)
        expectFailureTrace(kIp + QStringLiteral(" did not answer sprrx"));
    if (byUser)
        controller->changeReceivingParametersSetting(kIp, QStringLiteral("1"), QStringLiteral("512100000"),
                                                     QString(), QString());
    else
        controller->sendOwnCommands([controller] { controller->getNetworkSetting(kIp); });
    QTRY_COMPARE_WITH_TIMEOUT(timeouts.size(), 2, kOfflineWithinMs);
    QCOMPARE(timeouts.at(0).at(1).toString(), QStringLiteral("gnetw"));
    QCOMPARE(timeouts.at(1).at(1).toString(), byUser ? QStringLiteral("sprrx") : QStringLiteral("gnetw"));
    QVERIFY(!unit->devicePowerStatus());
    QCOMPARE(errors.size(), told);
    QCOMPARE(fails.size(), told);
    m_emulator->setSilent(false);
    DataManager::setPresenceTimingMs(kCheckMs, kSilenceMs);
}

Device *TestUnitPresence::linkUnit(int mode)
{
    m_dm->onUpdateDetectedDevice(detail(kIp));
    if (!QTest::qWaitFor([this] { return m_dm->detectedDeviceList()->findDeviceByIpAddress(kIp); }, 30000))
        return nullptr;
    Device *found = m_dm->detectedDeviceList()->findDeviceByIpAddress(kIp);
    auto *unit = new Device();
    unit->setManufactureName(QStringLiteral("Brennick"));
    unit->setModelName(MODEL_NAME_WREN_RX);
    unit->setBandName(QStringLiteral("RB1"));
    unit->setDeviceType(CATEGORY_WIRELESS_MICROPHONE);
    unit->setIpAddress(QStringLiteral("127.0.93.99"));
    for (int rx = 1; rx <= 2; ++rx) {
        auto *channel = new Channel(unit);
        channel->setId(rx);
        channel->setRx(QString::number(rx));
        channel->setFrequency(500.0 + rx);
        channel->setChannelName(QStringLiteral("CH%1").arg(rx));
        unit->addChannel(channel);
    }
    unit->setId(m_dm->deviceList()->getMaxIDOfDeviceList() + 1);
    m_dm->deviceList()->addDevice(unit);
    m_controller->updateMatchedDevice(unit->id(), found->id(), true, mode, false);
    if (!QTest::qWaitFor([&] { return m_dm->pendingDeviceReplies(kIp) == 0; }, 30000))
        return nullptr;
    return unit;
}

EmulatorConfig TestUnitPresence::chargerConfig()
{
    EmulatorConfig config;
    config.address = kChargerIp;
    config.modelName = MODEL_NAME_CHARGER;
    config.multicastPort = TestPorts::freeUdpPort();
    return config;
}

Device *TestUnitPresence::linkCharger()
{
    auto *unit = new Device();
    unit->setManufactureName(QStringLiteral("Brennick"));
    unit->setModelName(MODEL_NAME_CHARGER);
    unit->setDeviceType(CATEGORY_BATTERY_CHARGER);
    unit->setIpAddress(QStringLiteral("127.0.93.98"));
    auto *primary = new Channel(unit);
    primary->setId(1);
    primary->setChargerNo(1);
    unit->addChannel(primary);
    unit->setId(m_dm->deviceList()->getMaxIDOfDeviceList() + 1);
    m_dm->deviceList()->addDevice(unit);
    // Found on the network and read, as a charger.
    DetectedDevice::DetectedDeviceDetail d = detail(kChargerIp);
    d.modelName = MODEL_NAME_CHARGER;
    d.bandName.clear();
    d.category = CATEGORY_BATTERY_CHARGER;
    m_dm->onUpdateDetectedDevice(d);
    auto settled = [this] {
        return m_dm->pendingDeviceReplies(kChargerIp) == 0;
    };
    if (!QTest::qWaitFor([this] { return m_dm->detectedDeviceList()->findDeviceByIpAddress(kChargerIp); },
                         30000) ||
        !QTest::qWaitFor(settled, 30000))
        return nullptr;
    Device *found = m_dm->detectedDeviceList()->findDeviceByIpAddress(kChargerIp);
    m_controller->updateMatchedDevice(unit->id(), found->id(), true, 0, false);
    if (!QTest::qWaitFor(settled, 30000) || !unit->matchedStatus())
        return nullptr;
    return unit;
}

QString TestUnitPresence::firstBayShown(const Device *unit)
{
    const Channel *first = unit->findChannelByChargerNo(1);
    const ChargerPortData *bay = first ? first->findChargerPort(1) : nullptr;
    if (!bay)
        return QStringLiteral("no bay");
    return QStringLiteral("%1 %2 %3").arg(bay->portStatus()).arg(bay->chargerRate()).arg(bay->chargerTime());
}

int TestUnitPresence::onlineTiles(const Device *unit) const
{
    int tiles = 0;
    for (PageList *page : m_dm->onlinePageList()) {
        for (GroupList *group : page->getGroups()) {
            for (MonitorChannel *tile : group->getChannels())
                tiles += tile->deviceID() == unit->id() ? 1 : 0;
        }
    }
    return tiles;
}

bool TestUnitPresence::liveValuesShown(const Device *unit) const
{
    for (const Channel *channel : unit->getChannels()) {
        if (channel->rxValueA() != 0 || channel->audioValue() != 0 || channel->battRemain() != 0)
            return true;
    }
    return false;
}

void TestUnitPresence::stoppedUnitGoesOfflineAndComesBack_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("toldBefore");
    // Whichever settings the link keeps, the unit is told to send its levels.
    QTest::newRow("linked keeping the software's settings") << 1 << false;
    QTest::newRow("linked keeping the device's settings") << 0 << false;
    // Told to send its levels before the link (by an earlier run), linked
    // keeping the device's settings: it streams, and does so again after a
    // power cycle.
    QTest::newRow("streaming levels set before the link") << 0 << true;
}

void TestUnitPresence::stoppedUnitGoesOfflineAndComesBack()
{
    QFETCH(int, mode);
    QFETCH(bool, toldBefore);
    // The unit's connection fails once or more (the watch is set again on
    // its return): each time its notifications are off.
    const RepeatedFailureTrace lost(QStringLiteral("TCP Error occurred with errCode"));
    if (toldBefore) {
        m_controller->getConnectionController()->changeLevelNotify(kIp, QStringLiteral("1"));
        QTRY_COMPARE_WITH_TIMEOUT(m_emulator->levelIntervalTenths(), 1, 10000);
    }
    Device *unit = linkUnit(mode);
    QVERIFY(unit);
    QVERIFY(unit->matchedStatus());
    QVERIFY(unit->devicePowerStatus());
    QCOMPARE(onlineTiles(unit), 2);
    QCOMPARE(m_emulator->receivedCount("sitlv"), toldBefore ? 2 : 1);
    QTRY_VERIFY_WITH_TIMEOUT(liveValuesShown(unit), 30000);

    QSignalSpy alerts(m_dm, &DataManager::writeToLogFile);
    QSignalSpy errors(m_controller, QOverload<int>::of(&AppController::deviceError));
    QSignalSpy fails(m_controller, &AppController::updateFail);
    m_emulator->powerOff();
    QTRY_VERIFY_WITH_TIMEOUT(!unit->devicePowerStatus(), kOfflineWithinMs);
    QVERIFY(unit->matchedStatus());
    QCOMPARE(onlineTiles(unit), 0);
    QVERIFY(!liveValuesShown(unit));
    QCOMPARE(powerAlerts(alerts, ", Power off"), 1);
    // Nobody asked for anything: no failure box.
    QCOMPARE(errors.size(), 0);
    QCOMPARE(fails.size(), 0);
    // Asked again now and then, still offline, nothing raised twice.
    QTest::qWait(3 * kSilenceMs);
    QVERIFY(!unit->devicePowerStatus());
    QCOMPARE(powerAlerts(alerts, ", Power off"), 1);

    m_emulator->clearReceived();
    QVERIFY(m_emulator->start());
    QTRY_VERIFY_WITH_TIMEOUT(unit->devicePowerStatus(), kOfflineWithinMs);
    QCOMPARE(powerAlerts(alerts, ", Power on"), 1);
    // Its tiles and its notification setting follow as its answers come in.
    QTRY_COMPARE_WITH_TIMEOUT(onlineTiles(unit), 2, kOfflineWithinMs);
    QTRY_VERIFY_WITH_TIMEOUT(unit->remoteNotification(), kOfflineWithinMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_emulator->levelIntervalTenths(), 1, kOfflineWithinMs);
    QTRY_VERIFY_WITH_TIMEOUT(liveValuesShown(unit), 30000);
    QCOMPARE(errors.size(), 0);
    QCOMPARE(fails.size(), 0);
}

// A unit gone offline may have been replaced at its address: what comes from
// there before a device answers it (a name, a frequency) is not taken as the
// unit's. Its own return is read again once it answers.
void TestUnitPresence::notificationsBeforeTheAddressAnswersAreNobodys_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("toldOff"); // it said it was switched off before it went silent
    QTest::newRow("a channel's name") << QStringLiteral("name") << false;
    QTest::newRow("a channel's frequency") << QStringLiteral("frequency") << false;
    QTest::newRow("told off, a channel's name") << QStringLiteral("name") << true;
    QTest::newRow("told off, a channel's frequency") << QStringLiteral("frequency") << true;
    QTest::newRow("told off, switched on") << QStringLiteral("power") << true;
}

void TestUnitPresence::notificationsBeforeTheAddressAnswersAreNobodys()
{
    QFETCH(QString, kind);
    QFETCH(bool, toldOff);
    // Told off, it may be offline before any command of the program fails.
    const RepeatedFailureTrace lost(failureTracePattern(QStringLiteral("TCP Error occurred with errCode")),
                                    !toldOff);
    Device *unit = linkUnit(1);
    QVERIFY(unit);
    Channel *channel = unit->getChannels().value(0);
    QVERIFY(channel);
    const QString name = channel->channelName();
    const double frequency = channel->frequency();
    m_emulator->powerOff();
    if (toldOff) {
        // Offline at once, by its own word, before any look at the address.
        m_dm->ApplyPowerStatusChanged(kIp, QStringLiteral("0"));
        QVERIFY(!unit->devicePowerStatus());
    }
    QTRY_VERIFY_WITH_TIMEOUT(!unit->devicePowerStatus(), kOfflineWithinMs);

    if (kind == QLatin1String("power")) {
        m_dm->ApplyPowerStatusChanged(kIp, QStringLiteral("1"));
    } else if (kind == QLatin1String("name")) {
        m_dm->applyCHParameterSettingsChanged(
            kIp, {channel->rx(), QStringLiteral("\"OTHER\""), QStringLiteral("0"), QStringLiteral("0"),
                  QStringLiteral("0"), QString(), QStringLiteral("0"), QStringLiteral("0"),
                  QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")});
    } else {
        m_dm->applyReceivingParameterSettingsChanged(kIp, channel->rx(), QStringLiteral("520125000"),
                                                     QStringLiteral("-1"), QStringLiteral("-1"));
    }
    QCOMPARE(channel->channelName(), name);
    QCOMPARE(channel->frequency(), frequency);
    QVERIFY(!unit->devicePowerStatus());

    // Its own answer brings it back.
    QVERIFY(m_emulator->start());
    QTRY_VERIFY_WITH_TIMEOUT(unit->devicePowerStatus(), kOfflineWithinMs);
}

// Back from a restart, the unit tells of it before it is asked who it is:
// once it answers as itself, the restart is its own and logged once (not
// as a power-on).
void TestUnitPresence::restartToldBeforeTheAnswerIsTheUnits()
{
    const RepeatedFailureTrace lost(QStringLiteral("TCP Error occurred with errCode"));
    Device *unit = linkUnit(1);
    QVERIFY(unit);
    m_emulator->powerOff();
    QTRY_VERIFY_WITH_TIMEOUT(!unit->devicePowerStatus(), kOfflineWithinMs);
    QSignalSpy alerts(m_dm, &DataManager::writeToAlertInfo);
    QVERIFY(m_emulator->start());
    m_dm->ApplyRestartUpTriggered(kIp, QStringLiteral("1"), QStringLiteral("0"));
    QVERIFY(!unit->devicePowerStatus());
    QTRY_VERIFY_WITH_TIMEOUT(unit->devicePowerStatus(), kOfflineWithinMs);
    int reboots = 0;
    for (const QList<QVariant> &alert : alerts)
        reboots += alert.at(1).value<MonitorLog>().alertText.contains(QStringLiteral("Reboot")) ? 1 : 0;
    QCOMPARE(reboots, 1);
    QCOMPARE(powerAlerts(alerts, QStringLiteral(", Power on")), 0);
}

// A charger that went offline had its bays cleared with its other live
// values; it tells of a bay only when the bay changes, so once it answers
// again its bays are read: they show the transmitters it holds. That reading
// is the program's own: when it goes unanswered (the charger restarts again
// just then), the charger is only offline for a while, and nobody is told of
// a failure.
void TestUnitPresence::chargerBaysAreReadAgainOnItsReturn_data()
{
    QTest::addColumn<bool>("unanswered");
    QTest::newRow("answered") << false;
    QTest::newRow("unanswered once") << true;
}

void TestUnitPresence::chargerBaysAreReadAgainOnItsReturn()
{
    QFETCH(bool, unanswered);
    // The unit's connection fails once or more (the watch is set again on
    // its return): each time its notifications are off.
    const RepeatedFailureTrace lost(QStringLiteral("TCP Error occurred with errCode"));
    DeviceEmulator charger(chargerConfig());
    QVERIFY2(charger.start(), qPrintable(charger.errorString()));
    Device *unit = linkCharger();
    QVERIFY(unit);
    // Bay 1 of charger unit 1 holds a transmitter, charging.
    QTRY_COMPARE_WITH_TIMEOUT(firstBayShown(unit), kBayCharging, 10000);

    QSignalSpy timeouts(m_controller->getConnectionController(), &ConnectionController::tcpResponseTimeout);
    QSignalSpy errors(m_controller, QOverload<int>::of(&AppController::deviceError));
    QSignalSpy fails(m_controller, &AppController::updateFail);
    charger.powerOff();
    QTRY_VERIFY_WITH_TIMEOUT(!unit->devicePowerStatus(), kOfflineWithinMs);
    QCOMPARE(firstBayShown(unit), kBayCleared);
    const int timeoutsWhileOff = timeouts.size();
    if (unanswered)
        charger.setFault(QStringLiteral("gschg"), DeviceEmulator::Fault::silent(), 2); // and once more
    QVERIFY(charger.start());
    QTRY_VERIFY_WITH_TIMEOUT(unit->devicePowerStatus(), kOfflineWithinMs);
    if (unanswered) {
        QTRY_VERIFY_WITH_TIMEOUT(timeouts.size() > timeoutsWhileOff, kOfflineWithinMs);
        QCOMPARE(timeouts.last().at(1).toString(), QStringLiteral("gschg"));
        // Back with its next answer, and read again.
        QTRY_VERIFY_WITH_TIMEOUT(unit->devicePowerStatus(), kOfflineWithinMs);
    }
    QTRY_COMPARE_WITH_TIMEOUT(firstBayShown(unit), kBayCharging, kOfflineWithinMs);
    QCOMPARE(errors.size(), 0);
    QCOMPARE(fails.size(), 0);
}

// A charger offline in the list tells of its own return (back from a
// restart, switched on) before it is asked: its bays and its Monitor tiles
// come back as on an answer.
void TestUnitPresence::chargerThatTellsOfItsReturnIsReadAgain_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("back from a restart") << QStringLiteral("nrbot") << QStringList{"1", "0"};
    QTest::newRow("switched on") << QStringLiteral("npwst") << QStringList{"1"};
}

void TestUnitPresence::chargerThatTellsOfItsReturnIsReadAgain()
{
    QFETCH(QString, word);
    QFETCH(QStringList, values);
    // Switched off, its connection fails: its notifications are off.
    const RepeatedFailureTrace lost(QStringLiteral("TCP Error occurred with errCode"));
    DeviceEmulator charger(chargerConfig());
    QVERIFY2(charger.start(), qPrintable(charger.errorString()));
    Device *unit = linkCharger();
    QVERIFY(unit);
    QTRY_COMPARE_WITH_TIMEOUT(firstBayShown(unit), kBayCharging, 10000);
    const int tiles = onlineTiles(unit);
    QVERIFY(tiles > 0);

    charger.powerOff();
    QTRY_VERIFY_WITH_TIMEOUT(!unit->devicePowerStatus(), kOfflineWithinMs);
    QCOMPARE(onlineTiles(unit), 0);
    // No query of the program's own brings it back first.
    DataManager::setPresenceTimingMs(kCheckMs, 600000);
    QTRY_COMPARE_WITH_TIMEOUT(m_dm->pendingDeviceReplies(kChargerIp), 0, kOfflineWithinMs);
    QVERIFY(charger.start());
    charger.sendNotification(word, values);
    QTRY_VERIFY_WITH_TIMEOUT(unit->devicePowerStatus(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(firstBayShown(unit), kBayCharging, 10000);
    QCOMPARE(onlineTiles(unit), tiles);
}

void TestUnitPresence::connectionResetDoesNotLeaveTheUnitGrey_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("resets");
    QTest::addColumn<bool>("offlineBetween");
    QTest::newRow("reset on a rename") << QStringLiteral("sprch") << 1 << false;
    QTest::newRow("reset on the presence query") << QStringLiteral("gnetw") << 1 << false;
    QTest::newRow("reset twice on the presence query") << QStringLiteral("gnetw") << 2 << true;
}

void TestUnitPresence::connectionResetDoesNotLeaveTheUnitGrey()
{
    QFETCH(QString, word);
    QFETCH(int, resets);
    QFETCH(bool, offlineBetween);
    // The unit's connection fails once or more (the watch is set again on
    // its return): each time its notifications are off.
    const RepeatedFailureTrace lost(QStringLiteral("TCP Error occurred with errCode"));
    const bool rename = word == QLatin1String("sprch");
    // A rename is the only traffic: no presence query shares its connection.
    if (rename)
        DataManager::setPresenceTimingMs(kCheckMs, 600000);
    // A unit that streams its levels is not asked whether it is there: this
    // one takes the level interval but sends nothing on its own.
    else
        m_emulator->setFault(QStringLiteral("sitlv"), DeviceEmulator::Fault::ack());
    // Every command on a fresh connection: a close before the reply is an error.
    TcpChannel::setIdleTimeoutMs(50);
    Device *unit = linkUnit(0);
    QVERIFY(unit);
    QVERIFY(unit->remoteNotification());

    QSignalSpy notificationChanges(m_dm, &DataManager::walkTestNotificationChanged);
    QSignalSpy errors(m_controller, QOverload<int>::of(&AppController::deviceError));
    bool wentOffline = false;
    connect(unit, &Device::deviceChanged, this,
            [&] { wentOffline = wentOffline || !unit->devicePowerStatus(); });
    for (int round = 1; round <= 2; ++round) {
        QTest::qWait(200); // the connection of earlier traffic is closed
        const int before = notificationChanges.size();
        m_emulator->setFault(word, DeviceEmulator::Fault::closeBeforeReply(), resets);
        if (rename)
            m_controller->requesetchangeChannelName(unit->id(), QStringLiteral("1"),
                                                    QStringLiteral("NAME%1").arg(round));
        // The error turns the notifications off for a moment (in the second
        // round too: the error is watched again) ...
        QTRY_VERIFY_WITH_TIMEOUT(notificationChanges.size() > before, kOfflineWithinMs);
        // ... and the unit's next answer brings them back, the unit online.
        QTRY_VERIFY_WITH_TIMEOUT(unit->remoteNotification() && unit->devicePowerStatus(), kOfflineWithinMs);
        QTRY_COMPARE_WITH_TIMEOUT(onlineTiles(unit), 2, kOfflineWithinMs);
        if (rename)
            QTRY_COMPARE_WITH_TIMEOUT(unit->findChannelByRx("1")->channelName(),
                                      QStringLiteral("NAME%1").arg(round), 5000);
    }
    QCOMPARE(wentOffline, offlineBetween);
    QCOMPARE(errors.size(), 0);
    DataManager::setPresenceTimingMs(kCheckMs, kSilenceMs);
    TcpChannel::setIdleTimeoutMs(0);
}

// A found unit that is off when the found devices are refreshed (as on a
// project's opening) does not answer its probe. Switched on, it announces
// itself: discovery reports it again and it is read and listed, unless a
// linked unit holds its address (that unit's presence is followed there, and
// discovery is not asked again).
void TestUnitPresence::unitSilentOnARefreshIsFoundOnItsReturn_data()
{
    QTest::addColumn<bool>("linked");
    QTest::newRow("found, not linked") << false;
    QTest::newRow("linked") << true;
}

void TestUnitPresence::unitSilentOnARefreshIsFoundOnItsReturn()
{
    QFETCH(bool, linked);
    // A linked unit's connection fails while it is off.
    const std::unique_ptr<RepeatedFailureTrace> lost =
        linked ? std::make_unique<RepeatedFailureTrace>(QStringLiteral("TCP Error occurred with errCode"))
               : nullptr;
    // Discovery on ports of this process, the unit answering there.
    const quint16 ssdpPort = TestPorts::freeUdpPort();
    const quint16 announcePort = TestPorts::freeUdpPort();
    m_emulator.reset();
    EmulatorConfig config;
    config.address = kIp;
    config.modelName = MODEL_NAME_WREN_RX;
    config.band = QStringLiteral("RB1");
    config.channelCount = 2;
    config.multicastPort = TestPorts::freeUdpPort();
    config.ssdpMode = EmulatorSsdpMode::Multicast;
    config.ssdpPort = ssdpPort;
    config.searchTarget = TestNetwork::searchTarget();
    config.announceAddress = QStringLiteral("127.0.0.1");
    config.announcePort = announcePort;
    m_emulator = std::make_unique<DeviceEmulator>(config);
    QVERIFY2(m_emulator->start(), qPrintable(m_emulator->errorString()));
    DiscoveryController *discovery = m_controller->getConnectionController()->discoveryController();
    ktlib::KtDeviceFinderSettings settings = DiscoveryController::defaultFinderSettings();
    settings.searchPort = ssdpPort;
    settings.searchTarget = TestNetwork::searchTarget();
    settings.announceGroup = QHostAddress();
    settings.announcePort = announcePort;
    settings.searchIntervalMs = 60000;
    settings.searchCopies = 1; // no late answer to a copy of the first search
    settings.maxSearchRepeats = 0;
    discovery->setFinderSettings(settings);
    QSignalSpy reported(discovery, &DiscoveryController::onlineDeviceUpdate);
    discovery->start();
    QVERIFY(reported.wait(30000));
    QTRY_VERIFY_WITH_TIMEOUT(m_dm->detectedDeviceList()->findDeviceByIpAddress(kIp), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(m_dm->pendingDeviceReplies(kIp), 0, 30000);
    Device *unit = linked ? linkUnit(0) : nullptr;
    QCOMPARE(unit != nullptr, linked);

    m_emulator->powerOff();
    if (unit)
        QTRY_VERIFY_WITH_TIMEOUT(!unit->devicePowerStatus(), kOfflineWithinMs);
    m_controller->refreshUnmatchedDevice();
    QVERIFY(m_dm->pendingDeviceReplies(kIp) > 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_dm->pendingDeviceReplies(kIp), 0, kOfflineWithinMs); // unanswered

    m_emulator->clearReceived();
    QVERIFY(m_emulator->start()); // switched on, it announces itself
    if (unit) {
        m_emulator->sendSsdpAlive();
        QTRY_VERIFY_WITH_TIMEOUT(unit->devicePowerStatus(), kOfflineWithinMs);
        QTest::qWait(500); // nothing is reported
        QCOMPARE(reported.count(), 1);
    } else {
        // Discovery's thread takes what it was told in its own time: the
        // unit announces itself until it is reported again, once.
        QTRY_VERIFY_WITH_TIMEOUT((m_emulator->sendSsdpAlive(), reported.count() >= 2), 30000);
        QCOMPARE(reported.count(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(m_emulator->receivedCount("gilog") > 0, 30000); // read again
        // to its end: a reading cut short by the end of the test leaves its
        // device behind
        QTRY_COMPARE_WITH_TIMEOUT(m_dm->pendingDeviceReplies(kIp), 0, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(m_dm->detectedDeviceList()->findDeviceByIpAddress(kIp), 30000);
    }
    discovery->stop();
}

QTEST_MAIN(TestUnitPresence)
#include "tst_unitpresence.moc"
