// Devices on the controller: the merge of a found device into a unit by match
// mode, leaving and returning to the network, the automatic-match queue, the
// writes after a match and channel frequency changes, checked end to end
// against emulated devices on loopback.

#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "app/devicelisttab.h"
#include "common/constants.h"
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
#include "model/monitorchannel.h"
#include "model/multipointdata.h"
#include "model/pagelist.h"
#include "storage/databasemanager.h"
#include "tests/support/expectedwarning.h"
#include "tests/support/testnetwork.h"

namespace {
// No emulator is started at kSilentIp in these tests, so it serves for merges that need no answer
// from a device. kWrenIp and kLarkIp are the addresses the emulators listen on.
const QString kWrenIp = TestNetwork::unitAddress(11);
const QString kLarkIp = TestNetwork::unitAddress(12);
const QString kSilentIp = TestNetwork::unitAddress(13);

// Makes a channel without a parent; addOwnedChannel gives it to its unit. id and rx are separate
// on purpose: id is the number within the unit, while rx names the receiver that a merge pairs by.
// A frequency of -1.0 means that none is set.
Channel *receiverChannel(int id, const QString &rx, double mhz, const QString &name)
{
    auto *channel = new Channel();
    channel->setId(id);
    channel->setRx(rx);
    channel->setFrequency(mhz);
    channel->setChannelName(name);
    return channel;
}

// A unit's channels are its children, as the program makes them.
void addOwnedChannel(Device *unit, Channel *channel)
{
    channel->setParent(unit);
    unit->addChannel(channel);
}

// The band follows from the model and must agree with the bands that init() puts into the library
// and with the band the emulator reports. A null mac stands for a unit that has not met its device
// yet; a merge fills it in.
Device *receiver(const QString &model, const QString &ip, const QString &mac)
{
    auto *device = new Device();
    device->setManufactureName(QStringLiteral("Brennick"));
    device->setModelName(model);
    device->setBandName(model == MODEL_NAME_LARK_RX ? QStringLiteral("G1") : QStringLiteral("RB1"));
    device->setDeviceType(CATEGORY_WIRELESS_MICROPHONE);
    device->setIpAddress(ip);
    device->setMacAddress(mac);
    return device;
}

// What discovery would report for a device. No MAC address is filled in, so a test that needs one
// takes it from the found device after the emulator was read, as leaveAndReturn does.
DetectedDevice::DetectedDeviceDetail detail(const QString &ip, const QString &model, const QString &band)
{
    DetectedDevice::DetectedDeviceDetail d;
    d.manufacturer = QStringLiteral("Brennick");
    d.modelName = model;
    d.bandName = band;
    d.ipAddress = ip;
    d.category = CATEGORY_WIRELESS_MICROPHONE;
    return d;
}

// Collects the parameters of the lines with this command word, in the order they arrived.
// Comparing the whole list checks content, order and number of commands at once; a word that was
// not received gives an empty list.
QStringList requests(const DeviceEmulator &emulator, const QString &word)
{
    QStringList result;
    for (const DeviceEmulator::ReceivedLine &line : emulator.receivedLines()) {
        if (line.word == word)
            result << line.params;
    }
    return result;
}
} // namespace

// QtTest calls init() and cleanup() around each test function and around each data row, so rows
// share no controller, database or emulator. What does outlive a row is process-wide state, such
// as g_MultiPoint and the reply time-out, and it has to be put back.
class TestAppControllerDevices : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ownAlgorithms();
    void autoMatchQueue();
    void autoMatchQueueHoldsEachUnitOnce_data();
    void autoMatchQueueHoldsEachUnitOnce();
    void mergeByMode_data();
    void mergeByMode();
    void chargerMerge();
    void chargerMergeKeepsTilesFollowingTheBays();
    void chargerMergedAgainTellsOnlyChangedBays();
    void mergedAgainKeepsOneFoundDevice();
    void mergedAgainByItselfTellsNoFailure_data();
    void mergedAgainByItselfTellsNoFailure();
    void linkedFoundDeviceGoesWithTheLink_data();
    void linkedFoundDeviceGoesWithTheLink();
    void leaveAndReturn();
    void readAgainAfterTheAnswerAsksNothing();
    void silentUnitIsPoweredOff();
    void removalReportedByDiscovery();
    void matchWritesUnitSettings();
    void matchWriteSendsNoDisplayMarker_data();
    void matchWriteSendsNoDisplayMarker();
    void failedWritesAreReported_data();
    void failedWritesAreReported();
    void groupTablesWrittenOnlyWhenTheUnitHasThem_data();
    void groupTablesWrittenOnlyWhenTheUnitHasThem();
    void frequencyChanges_data();
    void frequencyChanges();
    void matchModeTwoWritesEveryChannel();
    void multipointCarriesTheFrequency_data();
    void multipointCarriesTheFrequency();
    void typedFrequencyKeepsGroup_data();
    void typedFrequencyKeepsGroup();
    void chargerMatchWrites_data();
    void chargerMatchWrites();

private:
    // Puts a model and its band into the library of the current fixture's database.
    void addBand(const QString &model, const QString &band, const QString &rx);
    bool startEmulator(const QString &ip, const QString &model);
    // A unit of the device list and a found device for it, not yet merged.
    Device *addUnit(Device *unit);
    // Lists found as a found device; its id is read by the callers only after this call.
    Device *addFound(Device *found);

    // Owns the controller, and through it the data manager. m_controller and m_dm below are
    // borrowed pointers that are valid only until this fixture is reset.
    std::unique_ptr<AppControllerFixture> m_fixture;
    AppController *m_controller = nullptr;
    DataManager *m_dm = nullptr;
    // One emulated device at a time: starting another one replaces it.
    std::unique_ptr<DeviceEmulator> m_emulator;
    // Id of the manufacturer row in the current database; negative while no such row has been
    // inserted.
    int m_manufacture = -1;
};

void TestAppControllerDevices::initTestCase()
{
    // No unit here is silent: the usual reply time-out, so that a busy machine
    // never turns a slow answer into a lost unit.
    TcpChannel::setReplyTimeoutMs(TcpChannel::DefaultReplyTimeoutMs);
}

// Builds a complete running program for the next test and brings it to a known state. The order
// matters: the data manager exists only after start(), and the library rows are inserted before
// the library is read.
void TestAppControllerDevices::init()
{
    m_fixture = std::make_unique<AppControllerFixture>();
    QVERIFY(m_fixture->isValid());
    m_controller = m_fixture->start();
    m_dm = m_controller->getDataManager();
    // With discovery stopped, the found devices are those a test puts in itself, and the counts of
    // lists and signals stay predictable.
    m_controller->getConnectionController()->discoveryController()->stop();
    // The new fixture has a new, empty data directory, so an id from the previous test's database
    // means nothing here and addBand has to insert the manufacturer again.
    m_manufacture = -1;
    addBand(MODEL_NAME_LARK_RX, QStringLiteral("G1"), QStringLiteral("2"));
    addBand(MODEL_NAME_WREN_RX, QStringLiteral("RB1"), QStringLiteral("2"));
    m_dm->getDeviceLibraryDB();
    // A global that the fixture does not reset.
    g_MultiPoint = 0;
}

// Takes the emulated device away before the controller that may still be connected to it. QtTest
// calls this after a failed test as well, so g_MultiPoint is put back in any case. When a test has
// already reset the fixture itself, resetting it again does nothing.
void TestAppControllerDevices::cleanup()
{
    m_emulator.reset();
    m_fixture.reset();
    g_MultiPoint = 0;
}

// Inserts the manufacturer on the first call and reuses its id afterwards, so that both models
// belong to one manufacturer. The model row gets the receiver count as a number and the band row
// as text, from the same argument: "2" becomes 2 for the model.
void TestAppControllerDevices::addBand(const QString &model, const QString &band, const QString &rx)
{
    DataBaseManager *db = m_dm->getDataBaseManager();
    if (m_manufacture < 0)
        QVERIFY(db->insertTableManufacture(QStringLiteral("Brennick"), false, &m_manufacture));
    int modelId = 0;
    int bandId = 0;
    QVERIFY(db->insertTableModel(m_manufacture, model, rx.toInt(), 0.025, 10.0, 0, false, &modelId));
    QVERIFY(db->insertTableBand(modelId, band, 0, 470.0, 608.0, rx, 0.025, 10.0, CATEGORY_WIRELESS_MICROPHONE,
                                0, false, true, 0, 0, &bandId));
}

// Returns false when the emulator cannot start, for example because its address is in use; callers
// wrap the call in QVERIFY. The model decides the band by the same rule as receiver(), so a unit
// and its emulated device agree.
bool TestAppControllerDevices::startEmulator(const QString &ip, const QString &model)
{
    EmulatorConfig config;
    config.address = ip;
    config.modelName = model;
    config.band = model == MODEL_NAME_LARK_RX ? QStringLiteral("G1") : QStringLiteral("RB1");
    config.channelCount = 2;
    m_emulator = std::make_unique<DeviceEmulator>(config);
    return m_emulator->start();
}

// The id is one above the highest in the list and is set before the unit is added: with units 1
// and 4 listed, the new one gets 5. The unit is returned so that creation and listing fit in one
// expression.
Device *TestAppControllerDevices::addUnit(Device *unit)
{
    unit->setId(m_dm->deviceList()->getMaxIDOfDeviceList() + 1);
    m_dm->deviceList()->addDevice(unit);
    return unit;
}

Device *TestAppControllerDevices::addFound(Device *found)
{
    // As the program lists a found device: the entry it replaces is freed.
    DeviceList *list = m_dm->detectedDeviceList();
    // A copy taken before the change; comparing it with the list afterwards shows which entry, if
    // any, was replaced.
    const QList<Device *> before = list->getDevices();
    list->replaceOrAppendDevice(found);
    // An entry that has a parent is left to its owner. The others are freed with deleteLater(), so
    // a test that checks for their deletion must first let the deferred deletes run.
    for (Device *old : before) {
        if (!list->getDevices().contains(old) && !old->parent())
            old->deleteLater();
    }
    return found;
}

// Checks small functions that need neither units nor devices. They are compared with exact results
// because the edge cases differ from one function to the next: case and blanks matter in some and
// not in others.
void TestAppControllerDevices::ownAlgorithms()
{
    AppController *c = m_controller;
    QCOMPARE(c->SplitPathFromFullPathFile("C:/data/site.splproj"), QString("C:/data/"));
    // Only forward slashes separate folders: a path with backslashes has no folder part and gives
    // an empty text.
    QCOMPARE(c->SplitPathFromFullPathFile("C:\\data\\site.splproj"), QString());
    // The series is 0 or 1 for an exact model name. Lower case or an appended band name makes it
    // unknown, which is -1.
    QCOMPARE(c->getDeviceSeries("KLV-Q7740"), 0);
    QCOMPARE(c->getDeviceSeries("KLV-QD6630"), 1);
    QCOMPARE(c->getDeviceSeries("klv-qd6630"), -1);
    QCOMPARE(c->getDeviceSeries("KLV-QD6630 G1"), -1);
    // The charger check ignores case but not a leading blank, unlike the series lookup above.
    QVERIFY(c->isChargerType("klv-pwr6n"));
    QVERIFY(!c->isChargerType(" KLV-PWR6N"));
    QCOMPARE(c->maxNUMBEROFDEVICE(), 1000);
    QCOMPARE(c->getTypeOfDeviceFromID(-1), QString());
    // An index from a document that names no gathered channel is "not set".
    QCOMPARE(c->getRxFrequency(5), -1.0);

    // Blanks around the parts are trimmed and those inside are kept: " KLV-Q7740 RB1 " becomes
    // "KLV-Q7740 RB1". The fields are joined with colons, and the first argument chooses between
    // "new" and "matched" as the second field.
    const QString text =
        AppController::dragText(true, 4, " KLV-Q7740 RB1 ", " 127.0.0.3 ", "Wireless Microphone", "00-1B", 7);
    QCOMPARE(text, QString("4:new:KLV-Q7740 RB1:127.0.0.3:Wireless Microphone:00-1B:7"));
    QVERIFY(AppController::dragText(false, 4, "m", "i", "c", "a", 1).startsWith("4:matched:m"));
}

// Follows the queue from the data manager's reports through the proposal to the answer. A proposal
// shows one entry to the user; the entries stay queued until an answer or a clear removes them.
void TestAppControllerDevices::autoMatchQueue()
{
    QSignalSpy proposals(m_controller, &AppController::autoMatchDeviceSignal);
    // Finishing an empty queue must not raise a question.
    m_controller->finishAddDeviceAutoList();
    QCOMPARE(proposals.size(), 0);

    // Three units proposed for three found devices; the data manager's report
    // reaches the queue through the start-up wiring.
    QList<Device *> units;
    // Each unit shares its address with its found device and differs in the channel frequency,
    // 500.0 against 510.0, which later shows whose values were taken.
    for (int i = 0; i < 3; ++i) {
        Device *unit = addUnit(receiver(MODEL_NAME_WREN_RX, QString("127.0.92.%1").arg(40 + i), QString()));
        addOwnedChannel(unit, receiverChannel(1, "1", 500.0, "U"));
        Device *found = addFound(receiver(MODEL_NAME_WREN_RX, QString("127.0.92.%1").arg(40 + i),
                                          QString("00-1B-66-00-00-0%1").arg(i)));
        addOwnedChannel(found, receiverChannel(1, "1", 510.0, "F"));
        emit m_dm->autoMatchAddDevice(found->id(), unit->id(), QString());
        units << unit;
    }
    // Finished once by signal and once by a direct call. Both proposals are the same and name the
    // first unit, because proposing does not take the entry off the queue.
    emit m_dm->finishAddDeviceAutoList();
    m_controller->finishAddDeviceAutoList();
    QCOMPARE(proposals.size(), 2);
    QCOMPARE(proposals.at(0), proposals.at(1));
    QCOMPARE(proposals.at(0).at(1).toInt(), units.first()->id());
    // Sources, destinations and types are parallel lists: the same index in all three describes
    // one proposal.
    QCOMPARE(m_controller->autoMatchDestinations().size(), 3);

    // The user's choice "Device" applies to every queued entry, in order.
    m_controller->updateAutoMatchedDevice(-5, -5, true, 0, true, QString());
    QVERIFY(m_controller->autoMatchDestinations().isEmpty());
    QVERIFY(m_controller->autoMatchSources().isEmpty());
    QVERIFY(m_controller->autoMatchTypes().isEmpty());
    for (Device *unit : units) {
        QVERIFY(unit->matchedStatus());
        // Mode 0 takes the device's values, so the unit's 500.0 has become 510.0.
        QCOMPARE(unit->getChannels().first()->frequency(), 510.0);
    }
    // Merged devices leave the list of found devices.
    QCOMPARE(m_dm->detectedDeviceList()->count(), 0);

    m_controller->autoMatchDevice(1, 2, "x");
    m_controller->clearAutoMatchList();
    QVERIFY(m_controller->autoMatchDestinations().isEmpty());

    // A unit already matched is merged at once through the data manager's request.
    Device *unit = addUnit(receiver(MODEL_NAME_WREN_RX, "127.0.92.45", QString()));
    Device *found = addFound(receiver(MODEL_NAME_WREN_RX, "127.0.92.45", "00-1B-66-00-00-45"));
    // This call takes the found device first and the unit second, while updateMatchedDevice takes
    // the unit first. Both are plain ints, so the compiler does not notice a swap.
    m_dm->updateMatchedDeviceAndNotify(found->id(), unit->id(), 0);
    QVERIFY(unit->matchedStatus());
    QCOMPARE(unit->macAddress(), QString("00-1B-66-00-00-45"));
}

void TestAppControllerDevices::autoMatchQueueHoldsEachUnitOnce_data()
{
    // Reports "source>destination:type" in arrival order; the queue as
    // "source>destination:type" entries after them.
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<QStringList>("queue");
    QTest::newRow("distinct units") << QStringList{"1>10:a", "2>11:b"} << QStringList{"1>10:a", "2>11:b"};
    QTest::newRow("the same report twice")
        << QStringList{"1>10:a", "2>11:a", "1>10:a", "2>11:a"} << QStringList{"1>10:a", "2>11:a"};
    // The queue is keyed by the unit. The report 3>10:b takes the place of 1>10:a where it stood,
    // so unit 10 stays ahead of unit 11 and carries the newer device and type.
    QTest::newRow("a unit reported again by a newer found device")
        << QStringList{"1>10:a", "2>11:a", "3>10:b"} << QStringList{"3>10:b", "2>11:a"};
    // A found device is no key: device 1 may be offered to units 10 and 11, which gives two
    // entries.
    QTest::newRow("one found device for two units")
        << QStringList{"1>10:a", "1>11:a"} << QStringList{"1>10:a", "1>11:a"};
}

// Sends the reports through the data manager's signal, as the program does, then rebuilds the
// row's notation from the three parallel lists and compares it. The ids need no real devices,
// since nothing is merged here.
void TestAppControllerDevices::autoMatchQueueHoldsEachUnitOnce()
{
    QFETCH(QStringList, reports);
    QFETCH(QStringList, queue);
    m_controller->clearAutoMatchList();
    for (const QString &report : reports) {
        // Splits at either separator: "1>10:a" gives "1", "10" and "a", that is the found device,
        // the unit and the type.
        const QStringList parts = report.split(QRegularExpression("[>:]"));
        emit m_dm->autoMatchAddDevice(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2));
    }
    QStringList queued;
    for (int i = 0; i < m_controller->autoMatchDestinations().size(); ++i)
        queued << QString("%1>%2:%3")
                      .arg(m_controller->autoMatchSources().at(i),
                           m_controller->autoMatchDestinations().at(i), m_controller->autoMatchTypes().at(i));
    QCOMPARE(queued, queue);
    m_controller->clearAutoMatchList();
}

void TestAppControllerDevices::mergeByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("firmware");
    // Mode 0 takes channel names, frequencies and firmware version from the device. Mode 1 keeps
    // the unit's own. Mode 2 takes names and firmware version from the device and keeps the unit's
    // frequencies.
    QTest::newRow("0 device") << 0 << 520.0 << "FOUND2"
                              << "9.9";
    QTest::newRow("1 software") << 1 << 500.0 << "UNIT1"
                                << "1.1";
    QTest::newRow("2 device but frequencies") << 2 << 500.0 << "FOUND2"
                                              << "9.9";
}

// Merges a found device with two channels into a unit with three and checks which side wins. The
// different texts and numbers on both sides let each check tell where a value came from.
void TestAppControllerDevices::mergeByMode()
{
    QFETCH(int, mode);
    QFETCH(double, frequency);
    QFETCH(QString, name);
    QFETCH(QString, firmware);

    Device *unit = addUnit(receiver(MODEL_NAME_WREN_RX, "127.0.92.50", QString()));
    unit->setDeviceFWVer("1.1");
    addOwnedChannel(unit, receiverChannel(1, "1", 500.0, "UNIT1"));
    addOwnedChannel(unit, receiverChannel(2, "2", 501.0, "UNIT2"));
    addOwnedChannel(unit, receiverChannel(3, "3", 502.0, "UNIT3"));
    Device *found = addFound(receiver(MODEL_NAME_WREN_RX, kSilentIp, "00-1B-66-AA-BB-CC"));
    found->setDeviceFWVer("9.9");
    found->setNtpServerAddress("127.0.0.9");
    // The found device lists its channels in another order: pairing is by rx.
    addOwnedChannel(found, receiverChannel(1, "2", 520.0, "FOUND2"));
    addOwnedChannel(found, receiverChannel(2, "1", 521.0, "FOUND1"));
    const int foundId = found->id();

    m_dm->updateMatchedDevice(unit->id(), foundId, true, mode);

    QVERIFY(unit->matchedStatus());
    QVERIFY(unit->isFromUDD());
    // Address, MAC address and NTP server describe the device on the network, so they come from it
    // in each of the three modes, even when the unit keeps its own settings.
    QCOMPARE(unit->ipAddress(), kSilentIp);
    QCOMPARE(unit->macAddress(), QString("00-1B-66-AA-BB-CC"));
    QCOMPARE(unit->ntpServerAddress(), QString("127.0.0.9"));
    QCOMPARE(unit->deviceFWVer(), firmware);
    Channel *second = unit->findChannelById(2); // rx "2": partner "FOUND2"
    // The unit's second channel started at 501.0, and its partner by rx holds 520.0. Only mode 0
    // takes that over.
    QCOMPARE(second->frequency(), mode == 0 ? 520.0 : 501.0);
    QCOMPARE(second->channelName(), mode == 1 ? QString("UNIT2") : QString("FOUND2"));
    QCOMPARE(unit->findChannelById(1)->channelName(), mode == 1 ? QString("UNIT1") : QString("FOUND1"));
    Q_UNUSED(frequency)
    Q_UNUSED(name)
    // A unit channel beyond the found device's count is untouched.
    QCOMPARE(unit->findChannelById(3)->channelName(), QString("UNIT3"));
    QCOMPARE(unit->findChannelById(3)->frequency(), 502.0);
    // The found device left the found devices for the matched list.
    QCOMPARE(m_dm->detectedDeviceList()->count(), 0);
    // A matched entry is a pair of the unit's id and the found device, which therefore stays alive
    // after the merge.
    QCOMPARE(m_dm->matchedDevices().size(), 1);
    QVERIFY(!m_dm->matchedDevices().first().second->unmatchedInit());
}

// A unit that knows one bay meets a charger that has three. The merge must bring the unit to three
// bays with its own name on each, give it port data of its own, and tell the Alert list of what it
// found.
void TestAppControllerDevices::chargerMerge()
{
    auto *unit = new Device();
    unit->setManufactureName("Brennick");
    unit->setModelName(MODEL_NAME_CHARGER);
    unit->setDeviceType(CATEGORY_BATTERY_CHARGER);
    unit->setIpAddress("127.0.92.60");
    auto *primary = new Channel();
    primary->setId(1);
    primary->setChargerNo(1);
    primary->setChargerName("MYBAY");
    addOwnedChannel(unit, primary);
    addUnit(unit);

    auto *found = new Device();
    found->setManufactureName("Brennick");
    found->setModelName(MODEL_NAME_CHARGER);
    found->setDeviceType(CATEGORY_BATTERY_CHARGER);
    found->setIpAddress(kSilentIp);
    // The bays differ in their number and error status, and each has one port with port status 1.
    // Bays 2 and 3 report an error. The bays get no id here, so the ids checked later come from
    // the merge.
    for (int n = 1; n <= 3; ++n) {
        auto *bay = new Channel();
        bay->setChargerNo(n);
        bay->setChargerName(QString("DEV%1").arg(n));
        bay->setChargerErrStatus(n >= 2 ? 1 : 0); // two report a linked-unit error
        auto *port = new ChargerPortData();
        port->setPortNumber(1);
        port->setPortStatus(1);
        bay->setChargerPortList({port});
        addOwnedChannel(found, bay);
    }
    addFound(found);

    // The spy is created before the merge, since alerts sent during the merge would otherwise be
    // missed.
    QSignalSpy alerts(m_dm, &DataManager::writeToAlertInfo);
    m_dm->updateMatchedDevice(unit->id(), found->id(), true, 1);
    const QList<Channel *> bays = unit->getChannels();
    QCOMPARE(bays.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Numbered by place, as a project file read numbers them: the
        // Monitor tiles of the bays keep pointing at them.
        QCOMPARE(bays.at(i)->id(), i);
        QCOMPARE(bays.at(i)->chargerNo(), i + 1);
        QCOMPARE(bays.at(i)->chargerName(), QString("MYBAY")); // mode 1 keeps the unit's name
        QCOMPARE(bays.at(i)->getChargerPortList().size(), 1);
        // The port data must be separate objects. If unit and found device shared them, freeing
        // one device would leave the other with dangling pointers.
        QVERIFY(bays.at(i)->getChargerPortList().first() !=
                found->getChannels().at(i)->getChargerPortList().first());
    }
    int linked = 0;
    int starts = 0;
    for (const QList<QVariant> &alert : alerts) {
        const QString line = alert.at(1).value<MonitorLog>().alertText;
        linked += line.contains("Linked unit error") ? 1 : 0;
        starts += line.contains("Charge start") ? 1 : 0;
    }
    // Two bays report the linked-unit error, but it is told once for the charger. The start of
    // charging is told per bay, hence three.
    QCOMPARE(linked, 1);
    QCOMPARE(starts, 3);
}

// A linked charger merged again with the device's settings (read again on a
// refresh): its online tiles show the bays' new state at once.
void TestAppControllerDevices::chargerMergeKeepsTilesFollowingTheBays()
{
    // Builds a charger with two bays that carry the same label. It serves as the unit and as each
    // reading of the device, so two chargers differ only in what the caller passes.
    auto charger = [](const QString &ip, const QString &label) {
        auto *device = new Device();
        device->setManufactureName("Brennick");
        device->setModelName(MODEL_NAME_CHARGER);
        device->setDeviceType(CATEGORY_BATTERY_CHARGER);
        device->setIpAddress(ip);
        for (int n = 1; n <= 2; ++n) {
            auto *bay = new Channel();
            bay->setId(n);
            bay->setChargerNo(n);
            bay->setChargerName(label);
            addOwnedChannel(device, bay);
        }
        return device;
    };
    QVERIFY(!m_dm->onlinePageList().isEmpty());
    PageList *online = m_dm->onlinePageList().first();
    Device *unit = addUnit(charger(kSilentIp, "STAGE"));
    // The first merge links the unit; after it the online page has a tile for each of the two
    // bays.
    m_dm->updateMatchedDevice(unit->id(), addFound(charger(kSilentIp, "STAGE"))->id(), true, 0);
    QVERIFY(online->findChannelByCharger(unit->id(), 1));
    QVERIFY(online->findChannelByCharger(unit->id(), 2));

    // The second reading differs only in its label. Mode 0 takes the device's label, so the tiles
    // have to change from STAGE to PODIUM.
    m_dm->updateMatchedDevice(unit->id(), addFound(charger(kSilentIp, "PODIUM"))->id(), true, 0);
    for (int n = 1; n <= 2; ++n) {
        MonitorChannel *tile = online->findChannelByCharger(unit->id(), n);
        QVERIFY(tile);
        QCOMPARE(tile->chargerName(), QString("PODIUM"));
    }
    // Later changes of the bays reach the tiles too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    unit->findChannelByChargerNo(2)->setChargerName("WINGS");
    QCOMPARE(online->findChannelByCharger(unit->id(), 2)->chargerName(), QString("WINGS"));
}

// A linked charger read again (a refresh) and merged again tells of a bay only
// when its state changed since it was last read; a link tells of every bay.
void TestAppControllerDevices::chargerMergedAgainTellsOnlyChangedBays()
{
    // Charger unit 1: bay 1 charging, bay 2 charged; bay 1 of unit 2 as given.
    auto charger = [](int secondUnitBay, int secondUnitError) {
        auto *device = new Device();
        device->setManufactureName("Brennick");
        device->setModelName(MODEL_NAME_CHARGER);
        device->setDeviceType(CATEGORY_BATTERY_CHARGER);
        device->setIpAddress(kSilentIp);
        // Used for the two ports of charger unit 1 only. The first port holds a transmitter that
        // is charging, the second one that is fully charged.
        const int states[2][2] = {{1, 0}, {1, 1}}; // port status, charge status
        for (int n = 1; n <= 2; ++n) {
            auto *bay = new Channel();
            bay->setId(n);
            bay->setChargerNo(n);
            bay->setChargerErrStatus(n == 2 ? secondUnitError : 0);
            QList<ChargerPortData *> ports;
            // Charger unit 1 gets two ports and unit 2 gets one, so p - 1 stays within the two
            // rows of the table.
            for (int p = 1; p <= (n == 1 ? 2 : 1); ++p) {
                auto *port = new ChargerPortData();
                port->setPortNumber(p);
                port->setPortStatus(n == 1 ? states[p - 1][0] : secondUnitBay);
                port->setChargerStatus(n == 1 ? states[p - 1][1] : 0);
                ports.append(port);
            }
            bay->setChargerPortList(ports);
            addOwnedChannel(device, bay);
        }
        return device;
    };
    // Counts the alerts whose text contains the given words. The alert record is the second
    // argument of the signal.
    auto told = [](const QSignalSpy &alerts, const QString &text) {
        int count = 0;
        for (const QList<QVariant> &alert : alerts)
            count += alert.at(1).value<MonitorLog>().alertText.contains(text) ? 1 : 0;
        return count;
    };
    Device *unit = addUnit(charger(0, 0));
    QSignalSpy alerts(m_dm, &DataManager::writeToAlertInfo);
    // On linking, port 1 gives one "Charge start" and port 2 one "Charge complete"; the port of
    // unit 2 is empty and gives neither.
    m_dm->updateMatchedDevice(unit->id(), addFound(charger(0, 0))->id(), true, 0);
    QCOMPARE(told(alerts, "Charge start"), 1);
    QCOMPARE(told(alerts, "Charge complete"), 1);

    alerts.clear();
    // Three refreshes with unchanged state must stay silent, or the Alert list would fill up with
    // repeats.
    for (int refresh = 0; refresh < 3; ++refresh)
        m_dm->updateMatchedDevice(unit->id(), addFound(charger(0, 0))->id(), true, 0);
    QCOMPARE(alerts.size(), 0);

    // The empty bay takes a transmitter, and unit 2 reports an error.
    m_dm->updateMatchedDevice(unit->id(), addFound(charger(1, 1))->id(), true, 0);
    // Only the port of unit 2 went from empty to occupied and only its error went from 0 to 1, so
    // one line of each is told. The charged port of unit 1 did not change and is not told again.
    QCOMPARE(told(alerts, "Charge start"), 1);
    QCOMPARE(told(alerts, "Linked unit error"), 1);
    QCOMPARE(told(alerts, "Charge complete"), 0);
    alerts.clear();
    m_dm->updateMatchedDevice(unit->id(), addFound(charger(1, 1))->id(), true, 0);
    QCOMPARE(alerts.size(), 0);

    // Unlinked and linked again: every bay is told again.
    m_dm->unmatchDevice(unit->id(), false, false);
    m_dm->updateMatchedDevice(unit->id(), addFound(charger(1, 1))->id(), true, 0);
    QCOMPARE(told(alerts, "Charge start"), 2);
    QCOMPARE(told(alerts, "Charge complete"), 1);
}

// Every merge of a linked unit with a freshly read found device (one per
// refresh) keeps one found device for it; the ones it replaces are freed, and
// so is a found device that the unit's own takes the place of on unlinking.
void TestAppControllerDevices::mergedAgainKeepsOneFoundDevice()
{
    Device *unit = addUnit(receiver(MODEL_NAME_WREN_RX, "127.0.92.51", QString()));
    addOwnedChannel(unit, receiverChannel(1, "1", 500.0, "U1"));
    QPointer<Device> first = addFound(receiver(MODEL_NAME_WREN_RX, "127.0.92.51", "00-1B-66-00-00-51"));
    m_dm->updateMatchedDevice(unit->id(), first->id(), true, 0);
    QPointer<Device> second = addFound(receiver(MODEL_NAME_WREN_RX, "127.0.92.51", "00-1B-66-00-00-51"));
    m_dm->updateMatchedDevice(unit->id(), second->id(), true, 0);
    QPointer<Device> third = addFound(receiver(MODEL_NAME_WREN_RX, "127.0.92.51", "00-1B-66-00-00-51"));
    m_dm->updateMatchedDevice(unit->id(), third->id(), true, 0);
    // deleteLater() only posts an event, and no event loop runs between these lines. Without this
    // call the replaced devices would still exist at the checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(m_dm->matchedDevices().size(), 1);
    QCOMPARE(m_dm->matchedDevices().first().first, unit->id());
    // The link points to the latest reading, not to the device that was first linked.
    QCOMPARE(m_dm->matchedDevices().first().second, third.data());
    QVERIFY2(!first && !second, "found devices replaced by a later merge are freed");
    QVERIFY(third);

    // Found again while linked; unlinking gives the linked one back and the
    // one it replaces is freed.
    QPointer<Device> listed = addFound(receiver(MODEL_NAME_WREN_RX, "127.0.92.51", "00-1B-66-00-00-51"));
    m_dm->unmatchDevice(unit->id(), false, false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_dm->matchedDevices().isEmpty());
    QCOMPARE(m_dm->detectedDeviceList()->count(), 1);
    // Still one entry: the linked device replaced the listed one instead of being added beside it.
    QCOMPARE(m_dm->detectedDeviceList()->getDevices().first(), third.data());
    QVERIFY2(!listed, "the found device replaced on unlinking is freed");
}

// A linked unit read again and merged by the program itself (a refresh, a
// unit back from a restart) is asked for its levels again. The user asked for
// nothing: when that ask is lost behind an unanswered command or refused, no
// failure is told.
void TestAppControllerDevices::mergedAgainByItselfTellsNoFailure_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("silent"); // else refused
    // word is the command the emulator fails. In the silent row it gets no answer, so the level
    // request behind it is lost; in the other row the level request itself is refused.
    QTest::newRow("the reading before it unanswered") << "gnetw" << true;
    QTest::newRow("the level interval refused") << "sitlv" << false;
}

// Merges a unit that is already linked and checks that neither failure signal is raised, although
// the device does not answer or refuses. The state of the unit may change; only the message to the
// user must stay away.
void TestAppControllerDevices::mergedAgainByItselfTellsNoFailure()
{
    QFETCH(QString, word);
    QFETCH(bool, silent);
    // The time-out belongs to the class, not to this test's controller, and a failing QVERIFY
    // returns at once. The guard restores it on either way out, so that later tests do not run
    // with the short one.
    const auto restore =
        qScopeGuard([] { TcpChannel::setReplyTimeoutMs(TcpChannel::DefaultReplyTimeoutMs); });
    // Short, so that the silent row finds out about the missing answer quickly. It is set before
    // the emulator is started and any command is sent.
    TcpChannel::setReplyTimeoutMs(300);
    QVERIFY(startEmulator(kWrenIp, MODEL_NAME_WREN_RX));
    const QString mac = QStringLiteral("00-1B-66-00-00-11");
    Device *unit = addUnit(receiver(MODEL_NAME_WREN_RX, kWrenIp, mac));
    addOwnedChannel(unit, receiverChannel(1, "1", 500.0, "U1"));
    // Linked and switched on by hand, which makes the merge below a repeated one and not a first
    // link.
    unit->setMatchedStatus(true);
    unit->setDevicePowerStatus(true);
    Device *found = addFound(receiver(MODEL_NAME_WREN_RX, kWrenIp, mac));
    addOwnedChannel(found, receiverChannel(1, "1", 500.0, "U1"));
    m_emulator->setFault(word, silent ? DeviceEmulator::Fault::silent() : DeviceEmulator::Fault::nak(4));
    // The refusal leaves a trace in the log. It is announced here so that the test treats it as
    // expected.
    if (!silent)
        expectFailureTrace(kWrenIp + QStringLiteral(" refused sitlv with code \"4\""));

    QSignalSpy fails(m_controller, &AppController::updateFail);
    QSignalSpy errors(m_controller, QOverload<int>::of(&AppController::deviceError));
    m_dm->updateMatchedDeviceAndNotify(found->id(), unit->id(), 0);
    QVERIFY(unit->matchedStatus());
    // The unanswered command is waited for twice, since it reaches the device a second time; the
    // refused one is waited for once.
    QVERIFY(m_emulator->waitForLines(silent ? 2 : 1, word, 8000));
    QTRY_COMPARE_WITH_TIMEOUT(m_dm->pendingDeviceReplies(kWrenIp), 0, 8000);
    // Silence does show in the unit, which loses its power status. Waiting for it ensures that the
    // time-out has been handled before the signals are counted.
    if (silent)
        QTRY_VERIFY_WITH_TIMEOUT(!unit->devicePowerStatus(), 8000);
    QCOMPARE(errors.size(), 0);
    QCOMPARE(fails.size(), 0);
}

// The found device a linked unit took from the found list is freed once the
// link is gone without unlinking: the unit deleted, a new project, the end of
// the program.
void TestAppControllerDevices::linkedFoundDeviceGoesWithTheLink_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("the unit is deleted") << "delete unit";
    QTest::newRow("a new project") << "new project";
    QTest::newRow("the program ends") << "end";
}

// Ends the link in three ways that do not go through unlinking and checks that the found device is
// freed each time. Once it has left the found list, nobody but the link is left to free it.
void TestAppControllerDevices::linkedFoundDeviceGoesWithTheLink()
{
    QFETCH(QString, end);
    Device *unit = addUnit(receiver(MODEL_NAME_WREN_RX, "127.0.92.52", QString()));
    QPointer<Device> found = addFound(receiver(MODEL_NAME_WREN_RX, "127.0.92.52", "00-1B-66-00-00-52"));
    m_dm->updateMatchedDevice(unit->id(), found->id(), true, 0);
    QCOMPARE(m_dm->matchedDevices().size(), 1);
    // Confirms the starting point: the device is no longer in the found list, so its deletion
    // cannot come from there.
    QVERIFY(!m_dm->detectedDeviceList()->getDevices().contains(found.data()));

    if (end == QLatin1String("delete unit")) {
        m_dm->deleteUnit(unit->id());
        QVERIFY(m_dm->matchedDevices().isEmpty());
    } else if (end == QLatin1String("new project")) {
        m_dm->newProject();
        QVERIFY(m_dm->matchedDevices().isEmpty());
    } else {
        // Destroys the controller in the middle of the test. Both borrowed pointers are cleared,
        // and cleanup() copes with the empty fixture.
        m_fixture.reset();
        m_dm = nullptr;
        m_controller = nullptr;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(!found, "the found device of a link that is gone is freed");
}

// Runs the life of a link with a real conversation: found, linked, gone, back, linked again and
// unlinked by the user. Leaving the network keeps the MAC address, while the user's unlinking
// clears it.
void TestAppControllerDevices::leaveAndReturn()
{
    QVERIFY(startEmulator(kWrenIp, MODEL_NAME_WREN_RX));
    QSignalSpy listed(m_dm, &DataManager::deviceOfUnmatchedDeviceDetectedChanged);
    // Starts a reading of the emulated device. The answers come over the network, so the device
    // appears in the found list later and is waited for.
    m_dm->onUpdateDetectedDevice(detail(kWrenIp, MODEL_NAME_WREN_RX, "RB1"));
    QTRY_VERIFY_WITH_TIMEOUT(m_dm->detectedDeviceList()->findDeviceByIpAddress(kWrenIp), 8000);
    Device *found = m_dm->detectedDeviceList()->findDeviceByIpAddress(kWrenIp);
    const QString mac = found->macAddress();
    QVERIFY(!mac.isEmpty());

    Device *unit = addUnit(receiver(MODEL_NAME_WREN_RX, kWrenIp, QString()));
    addOwnedChannel(unit, receiverChannel(1, "1", 500.0, "U1"));
    m_controller->updateMatchedDevice(unit->id(), found->id(), true, 0, false);
    QVERIFY(unit->matchedStatus());
    // The unit had no MAC address; the one it has now came from the device.
    QCOMPARE(unit->macAddress(), mac);

    // The device leaves the network: the unit is unmatched but keeps its MAC.
    DetectedDevice::DetectedDeviceDetail d = detail(kWrenIp, MODEL_NAME_WREN_RX, "RB1");
    m_dm->updateUnmatchedDetectedDevice(d, false);
    QVERIFY(!unit->matchedStatus());
    QCOMPARE(unit->macAddress(), mac);
    QVERIFY(m_dm->matchedDevices().isEmpty());
    // Unlike after the user's unlinking, the device is not put back into the found list, since it
    // is no longer on the network.
    QCOMPARE(m_dm->detectedDeviceList()->count(), 0);

    // It returns: the chain proposes the unit for an automatic match.
    QSignalSpy proposals(m_controller, &AppController::autoMatchDeviceSignal);
    m_dm->onUpdateDetectedDevice(d);
    // The proposal comes only after the device has been read again. Its second argument is the
    // unit's id, its first the found device's.
    QTRY_VERIFY_WITH_TIMEOUT(proposals.size() == 1, 8000);
    QCOMPARE(proposals.first().at(1).toInt(), unit->id());
    QCOMPARE(m_controller->autoMatchDestinations(), QStringList{QString::number(unit->id())});

    // A user's unmatch clears the MAC address.
    Device *again = m_dm->detectedDeviceList()->findDeviceByIpAddress(kWrenIp);
    QVERIFY(again);
    m_controller->updateMatchedDevice(unit->id(), again->id(), true, 0, false);
    QVERIFY(unit->matchedStatus());
    m_controller->unmatchDevice(unit->id());
    QVERIFY(!unit->matchedStatus());
    QCOMPARE(unit->macAddress(), QString());
    // The device is still on the network, so it can be found and linked again.
    QVERIFY(m_dm->detectedDeviceList()->findDeviceByIpAddress(kWrenIp));
}

// A device read again while its unit waits for the user's choice stays one
// entry of the question; once the answer linked the unit, a later reading of
// the device is merged into it without another question.
void TestAppControllerDevices::readAgainAfterTheAnswerAsksNothing()
{
    QVERIFY(startEmulator(kWrenIp, MODEL_NAME_WREN_RX));
    const DetectedDevice::DetectedDeviceDetail d = detail(kWrenIp, MODEL_NAME_WREN_RX, "RB1");
    m_dm->onUpdateDetectedDevice(d);
    QTRY_VERIFY_WITH_TIMEOUT(m_dm->detectedDeviceList()->findDeviceByIpAddress(kWrenIp), 8000);
    const QString mac = m_dm->detectedDeviceList()->findDeviceByIpAddress(kWrenIp)->macAddress();
    QVERIFY(!mac.isEmpty());
    // The unit has the address and the MAC address of the device already read, but it is not
    // linked yet.
    Device *unit = addUnit(receiver(MODEL_NAME_WREN_RX, kWrenIp, mac));
    addOwnedChannel(unit, receiverChannel(1, "1", 500.0, "U1"));
    const QStringList queued{QString::number(unit->id())};

    QSignalSpy proposals(m_controller, &AppController::autoMatchDeviceSignal);
    m_dm->onUpdateDetectedDevice(d);
    QTRY_COMPARE_WITH_TIMEOUT(proposals.size(), 1, 8000);
    // Waits until the first reading is finished. A second one started in between would mix its
    // commands with those still waiting, and the counts would no longer be certain.
    QTRY_COMPARE_WITH_TIMEOUT(m_dm->pendingDeviceReplies(kWrenIp), 0, 8000);
    m_dm->onUpdateDetectedDevice(d);
    QTRY_COMPARE_WITH_TIMEOUT(proposals.size(), 2, 8000);
    QCOMPARE(m_controller->autoMatchDestinations(), queued);
    QTRY_COMPARE_WITH_TIMEOUT(m_dm->pendingDeviceReplies(kWrenIp), 0, 8000);

    // The found device's id is taken from the last proposal, because the second reading may have
    // replaced the device named in the first.
    m_controller->updateAutoMatchedDevice(unit->id(), proposals.last().at(0).toInt(), true, 0, true,
                                          QString());
    QVERIFY(unit->matchedStatus());
    QVERIFY(m_controller->autoMatchDestinations().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(m_dm->pendingDeviceReplies(kWrenIp), 0, 8000);

    // Taken before the third reading, so that the waits below ask for one more command than so far
    // and cannot be satisfied by an earlier one.
    const int readings = m_emulator->receivedCount(QStringLiteral("gilog"));
    const int levelAsks = m_emulator->receivedCount(QStringLiteral("sitlv"));
    m_dm->onUpdateDetectedDevice(d);
    QVERIFY(m_emulator->waitForLines(readings + 1, QStringLiteral("gilog"), 8000));
    // Merged again, the unit is asked for its levels once more.
    QVERIFY(m_emulator->waitForLines(levelAsks + 1, QStringLiteral("sitlv"), 8000));
    QTRY_COMPARE_WITH_TIMEOUT(m_dm->pendingDeviceReplies(kWrenIp), 0, 8000);
    // Still the two proposals from before the answer: the third reading asked nothing.
    QCOMPARE(proposals.size(), 2);
    QVERIFY(m_controller->autoMatchDestinations().isEmpty());
    QVERIFY(unit->matchedStatus());
    QCOMPARE(m_dm->matchedDevices().size(), 1);
    // The merged reading does not stay behind as a device to be linked.
    QVERIFY(!m_dm->detectedDeviceList()->findDeviceByIpAddress(kWrenIp));
}

// A time-out switches the unit's power status off but does not unlink it. The connection's signals
// are emitted by hand, so the test needs no waiting and no device.
void TestAppControllerDevices::silentUnitIsPoweredOff()
{
    Device *unit = addUnit(receiver(MODEL_NAME_WREN_RX, kSilentIp, QString()));
    unit->setMatchedStatus(true);
    unit->setDevicePowerStatus(true);
    QSignalSpy fails(m_controller, &AppController::updateFail);
    QSignalSpy errors(m_controller, QOverload<int>::of(&AppController::deviceError));
    // The time-out is told by the connection, which traces it: no trace here.
    emit m_controller->getConnectionController()->tcpResponseTimeout(kSilentIp, "gnetw", 1);
    QVERIFY(!unit->devicePowerStatus());
    QVERIFY(unit->matchedStatus());
    // One signal of each kind per time-out. The error code is 0 here, whereas a refusal carries
    // the code the device sent.
    QCOMPARE(fails.size(), 1);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().at(0).toInt(), 0);

    // A connection the unit accepts is no sign of life; an answer is.
    unit->setRemoteNotification(true);
    // An accepted connection alone leaves the unit switched off; the status changes with the first
    // answered command.
    emit m_controller->getConnectionController()->tcpConnected(kSilentIp);
    QVERIFY(!unit->devicePowerStatus());
    emit m_controller->getConnectionController()->commandAnswered(kSilentIp);
    QVERIFY(unit->devicePowerStatus());
}

// A removal takes effect only for an address that discovery has listed. The unit is linked first
// without discovery, so the unknown address and the listed one can be tried on the same link.
void TestAppControllerDevices::removalReportedByDiscovery()
{
    Device *unit = addUnit(receiver(MODEL_NAME_WREN_RX, "127.0.92.47", QString()));
    Device *found = addFound(receiver(MODEL_NAME_WREN_RX, "127.0.92.47", "00-1B-66-00-00-47"));
    m_dm->updateMatchedDevice(unit->id(), found->id(), true, 0);
    QVERIFY(unit->matchedStatus());

    ConnectionController *cc = m_controller->getConnectionController();
    QSignalSpy listChanged(m_controller, &AppController::deviceOfUnmatchedDeviceDetectedChanged);
    // An address that discovery does not list: nothing happens.
    emit cc->onlineDeviceRemove("127.0.92.48");
    QVERIFY(unit->matchedStatus());
    QCOMPARE(listChanged.size(), 0);

    // Puts the address into discovery's own table, which the first part of the test left without
    // it.
    m_controller->getDetectedDevice()->addOrUpdate(detail("127.0.92.47", MODEL_NAME_WREN_RX, "RB1"));
    // The blanks around the address must not matter.
    emit cc->onlineDeviceRemove(" 127.0.92.47 ");
    QVERIFY(!unit->matchedStatus());
    // Handled like a device that left the network: the link ends, the MAC address stays, and the
    // found list does not get the device back.
    QCOMPARE(unit->macAddress(), QString("00-1B-66-00-00-47"));
    QCOMPARE(listChanged.size(), 1);
    QCOMPARE(m_dm->detectedDeviceList()->count(), 0);
}

// Links with mode 1, where the unit's settings win, and checks the commands the device receives:
// group tables first, then the channels, and a new reading at the end.
void TestAppControllerDevices::matchWritesUnitSettings()
{
    QVERIFY(startEmulator(kWrenIp, MODEL_NAME_WREN_RX));
    Device *unit = addUnit(receiver(MODEL_NAME_WREN_RX, "127.0.92.70", QString()));
    // Group and channel count from 0 here and the value is in MHz. The command counts groups from
    // 1 and gives Hz: 470.125 becomes 470125000 in the command for group 1.
    unit->setFrequencyValueForGroupChannel(0, 0, 470.125);
    Channel *first = receiverChannel(1, "1", 512.1, "abc");
    first->setReceiverLevel(4);
    // A name read from a file with a quote and a line end cannot start a second command.
    Channel *second = receiverChannel(2, "2", -1.0, "x\"\rrrbot");
    second->setReceiverLevel(-61);
    addOwnedChannel(unit, first);
    addOwnedChannel(unit, second);
    Device *found = addFound(receiver(MODEL_NAME_WREN_RX, kWrenIp, "00-1B-66-00-00-70"));
    found->setRemoteMulticastIPAddress("225.0.0.100");
    found->setRemoteMulticastPortNumber(17000);

    QSignalSpy levelRequests(m_controller, &AppController::requestChangeLevelNotifySignal);
    m_controller->updateMatchedDevice(unit->id(), found->id(), true, 1, false);
    QCOMPARE(levelRequests.size(), 1);
    // The request for level messages names the unit and the value 1, and it is raised once per
    // link.
    QCOMPARE(levelRequests.first(), (QList<QVariant>{unit->id(), 1}));

    QVERIFY(m_emulator->waitForLines(1, "sprcm", 8000));
    QTRY_VERIFY_WITH_TIMEOUT(m_emulator->receivedCount("gilog") == 1, 8000); // queried again
    const QStringList words = m_emulator->receivedWords();
    QCOMPARE(words.count("sprgr"), 10);
    // The last group table must arrive before the first receiving command, so that the device has
    // its tables when the channels are set.
    QVERIFY(words.lastIndexOf("sprgr") < words.indexOf("sprrx"));
    const QStringList groups = requests(*m_emulator, "sprgr");
    // Three leading fields and 60 frequencies make 63. Places without a frequency are sent as 0,
    // so an empty group still has its full length.
    QCOMPARE(groups.first().split(',').size(), 63);
    QVERIFY(groups.first().startsWith("1,0,60,470125000,0,"));
    QCOMPARE(groups.at(1), "2,0,60" + QString(",0").repeated(60));
    // A channel without a frequency gets no receiving write.
    QCOMPARE(requests(*m_emulator, "sprrx"), QStringList{"1,512100000,,"});
    const QStringList names = requests(*m_emulator, "sprch");
    QCOMPARE(names.size(), 2);
    // A name is filled up with blanks to eight characters: "abc" gets five.
    QVERIFY(names.at(0).startsWith("1,\"abc     \","));
    // With its quote and line end this name already has eight characters, so it gets no blanks.
    // Dropping those two leaves the six of "xrrbot", and the text behind the line end does not
    // arrive as a command of its own.
    QVERIFY(names.at(1).startsWith("2,\"xrrbot\","));
    QVERIFY(!words.contains("rrbot"));
    // The values fit level / 2 + 30 in whole numbers, cut towards zero: 4 gives 2 + 30 = 32, and
    // -61 gives -30 + 30 = 0.
    QCOMPARE(requests(*m_emulator, "sprad"), (QStringList{"1,0,1,32", "2,0,1,0"}));
    QCOMPARE(requests(*m_emulator, "sprtx").size(), 2);
    // Every write was accepted: the unit stays matched, nothing waits.
    QTRY_COMPARE_WITH_TIMEOUT(m_dm->pendingDeviceReplies(kWrenIp), 0, 8000);
    QVERIFY(unit->matchedStatus());
    QVERIFY(!unit->macAddress().isEmpty());
}

// What a channel holds as its group and channel (and backup) after the
// Device Settings dialog checked them against the unit's table: "--" marks a
// group or channel that is gone; the device is sent the frequency instead.
void TestAppControllerDevices::matchWriteSendsNoDisplayMarker_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<double>("backup");
    QTest::addColumn<QString>("backupGroup");
    QTest::addColumn<QString>("backupChannel");
    QTest::addColumn<QString>("receiving");
    QTest::addColumn<QString>("backupFields"); // fields 8 to 10 of the channel command
    // With no usable group and channel the frequency is sent and the last two fields stay empty:
    // 512.1 MHz becomes "1,512100000,,". The marker "--" itself must not reach the device.
    QTest::newRow("group and channel gone") << MODEL_NAME_LARK_RX << "--"
                                            << "--" << -1.0 << "--"
                                            << "--"
                                            << "1,512100000,,"
                                            << ",,";
    // A group without its channel names no frequency, so the group is dropped as well and the
    // frequency is sent.
    QTest::newRow("channel gone") << MODEL_NAME_WREN_RX << "03"
                                  << "--" << -1.0 << "-1"
                                  << "-1"
                                  << "1,512100000,,"
                                  << ",,";
    // With both held, group and channel are sent and the frequency field stays empty; the device
    // looks the frequency up in its own table.
    QTest::newRow("group and channel held") << MODEL_NAME_WREN_RX << "03"
                                            << "05" << -1.0 << "-1"
                                            << "-1"
                                            << "1,,03,05"
                                            << ",,";
    // This series shows its groups as letters, but the command wants a number: "BC" is sent as
    // "03".
    QTest::newRow("group code of the smaller series") << MODEL_NAME_LARK_RX << "BC"
                                                      << "05" << -1.0 << "-1"
                                                      << "-1"
                                                      << "1,,03,05"
                                                      << ",,";
    QTest::newRow("backup group gone, backup frequency set") << MODEL_NAME_LARK_RX << "-1"
                                                             << "-1" << 530.0 << "--"
                                                             << "--"
                                                             << "1,512100000,,"
                                                             << "530000000,,";
    // With neither a backup frequency nor a backup channel, the group "02" that is still there is
    // sent alone.
    QTest::newRow("backup channel gone, no backup frequency") << MODEL_NAME_WREN_RX << "-1"
                                                              << "-1" << -1.0 << "02"
                                                              << "--"
                                                              << "1,512100000,,"
                                                              << ",02,";
}

// Links with mode 1 and compares the two commands that carry group and channel. That the link
// still stands at the end shows that the device took them.
void TestAppControllerDevices::matchWriteSendsNoDisplayMarker()
{
    QFETCH(QString, model);
    QFETCH(QString, group);
    QFETCH(QString, channel);
    QFETCH(double, backup);
    QFETCH(QString, backupGroup);
    QFETCH(QString, backupChannel);
    QFETCH(QString, receiving);
    QFETCH(QString, backupFields);
    const QString ip = model == MODEL_NAME_LARK_RX ? kLarkIp : kWrenIp;
    QVERIFY(startEmulator(ip, model));
    // The unit starts at another address than the device, so commands that reach the emulator went
    // to the address taken over by the merge.
    Device *unit = addUnit(receiver(model, "127.0.92.73", QString()));
    Channel *first = receiverChannel(1, "1", 512.1, "one");
    first->setGroup(group);
    first->setChannel(channel);
    first->setFrequencyBackup(backup);
    first->setGroupBackup(backupGroup);
    first->setChannelBackup(backupChannel);
    addOwnedChannel(unit, first);
    Device *found = addFound(receiver(model, ip, "00-1B-66-00-00-73"));

    m_controller->updateMatchedDevice(unit->id(), found->id(), true, 1, false);
    QVERIFY(m_emulator->waitForLines(1, "sprcm", 8000));
    QTRY_COMPARE_WITH_TIMEOUT(m_dm->pendingDeviceReplies(ip), 0, 8000);
    QCOMPARE(requests(*m_emulator, "sprrx"), QStringList{receiving});
    // section() counts from 0, so 7 to 9 are the eighth to tenth fields. value(0) gives an empty
    // text when no command came, which fails the comparison instead of stopping the program.
    QCOMPARE(requests(*m_emulator, "sprch").value(0).section(',', 7, 9), backupFields);
    // The device took every command.
    QVERIFY(unit->matchedStatus());
}

void TestAppControllerDevices::failedWritesAreReported_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("secondLevel");
    QTest::addColumn<QString>("secondName");
    QTest::addColumn<QString>("expectedAudio");
    // Level 4 is 16 on the smaller series; all accepted.
    QTest::newRow("all accepted") << MODEL_NAME_LARK_RX << 4 << "ok"
                                  << "2,0,1,16";
    // The second channel's audio level is refused (below zero).
    QTest::newRow("audio of channel 2 refused") << MODEL_NAME_WREN_RX << -70 << "ok"
                                                << "2,0,1,-5";
    // A ten-character name is cut to the eight a receiver holds, as every
    // write of a name does, and taken.
    QTest::newRow("long name cut") << MODEL_NAME_WREN_RX << 0 << "abcdefghij"
                                   << "2,0,1,30";
}

// Links a unit whose second channel may hold a value the device does not take. One refused command
// must not stop the others or end the link.
void TestAppControllerDevices::failedWritesAreReported()
{
    QFETCH(QString, model);
    QFETCH(int, secondLevel);
    QFETCH(QString, secondName);
    QFETCH(QString, expectedAudio);
    QVERIFY(startEmulator(kLarkIp, model));
    Device *unit = addUnit(receiver(model, "127.0.92.71", QString()));
    unit->setFrequencyValueForGroupChannel(0, 0, 470.125);
    addOwnedChannel(unit, receiverChannel(1, "1", 512.0, "one"));
    Channel *second = receiverChannel(2, "2", 513.0, secondName);
    second->setReceiverLevel(secondLevel);
    addOwnedChannel(unit, second);
    Device *found = addFound(receiver(model, kLarkIp, "00-1B-66-00-00-71"));
    // The row is recognized by its name, so renaming it in the data function changes what is
    // expected here; the same goes for the long name below.
    const bool refused = QTest::currentDataTag() == QLatin1String("audio of channel 2 refused");
    if (refused)
        expectFailureTrace(kLarkIp + QStringLiteral(" refused sprad with code \"4\""));

    QSignalSpy errors(m_controller, QOverload<int>::of(&AppController::deviceError));
    m_controller->updateMatchedDevice(unit->id(), found->id(), true, 1, false);
    QVERIFY(m_emulator->waitForLines(1, "sprcm", 8000));
    QTRY_VERIFY_WITH_TIMEOUT(m_emulator->receivedCount("gilog") == 1, 8000);
    QTRY_COMPARE_WITH_TIMEOUT(m_dm->pendingDeviceReplies(kLarkIp), 0, 8000);
    // The smaller series gets no group tables, although the unit holds a frequency in one; the
    // other gets all ten.
    QCOMPARE(m_emulator->receivedCount("sprgr"), model == MODEL_NAME_LARK_RX ? 0 : 10);
    QCOMPARE(requests(*m_emulator, "sprad").value(1), expectedAudio);
    // A refusal is told to the user; the unit stays linked to its device.
    QCOMPARE(errors.size(), refused ? 1 : 0);
    // The user is given the device's own code.
    if (refused)
        QCOMPARE(errors.first(), QList<QVariant>{4});
    QVERIFY(unit->matchedStatus());
    QVERIFY(!unit->macAddress().isEmpty());
    // "abcdefghij" is cut after eight characters, so no blanks are added and the closing quote
    // follows directly.
    if (QTest::currentDataTag() == QLatin1String("long name cut"))
        QCOMPARE(requests(*m_emulator, "sprch").value(1).section(',', 1, 1), QString("\"abcdefgh\""));
}

// A unit that keeps its settings on a link writes its group tables only when
// it has some: a unit added by hand has none, and the device keeps its own.
void TestAppControllerDevices::groupTablesWrittenOnlyWhenTheUnitHasThem_data()
{
    QTest::addColumn<bool>("withFrequency");
    QTest::addColumn<bool>("withEnabledGroup");
    QTest::addColumn<int>("groupWrites");
    QTest::newRow("no table") << false << false << 0;
    // One entry anywhere in the tables is enough for all ten groups to be written, including the
    // empty ones.
    QTest::newRow("one frequency") << true << false << 10;
    QTest::newRow("an enabled group without frequencies") << false << true << 10;
}

// Sets up a unit with no tables, one frequency or one enabled group, links it in mode 1 and counts
// the table commands. An empty table written by mistake would wipe the device's own.
void TestAppControllerDevices::groupTablesWrittenOnlyWhenTheUnitHasThem()
{
    QFETCH(bool, withFrequency);
    QFETCH(bool, withEnabledGroup);
    QFETCH(int, groupWrites);
    QVERIFY(startEmulator(kWrenIp, MODEL_NAME_WREN_RX));
    Device *unit = addUnit(receiver(MODEL_NAME_WREN_RX, "127.0.92.74", QString()));
    if (withFrequency)
        unit->setFrequencyValueForGroupChannel(3, 5, 470.125);
    if (withEnabledGroup) {
        QList<bool> enables;
        // Ten entries, one per group; only the third group is enabled, and it has no frequencies.
        for (int g = 0; g < 10; ++g)
            enables.append(g == 2);
        unit->setGroupEnableList(enables);
    }
    addOwnedChannel(unit, receiverChannel(1, "1", 512.1, "one"));
    Device *found = addFound(receiver(MODEL_NAME_WREN_RX, kWrenIp, "00-1B-66-00-00-74"));

    m_controller->updateMatchedDevice(unit->id(), found->id(), true, 1, false);
    QVERIFY(m_emulator->waitForLines(1, "sprcm", 8000));
    QTRY_COMPARE_WITH_TIMEOUT(m_dm->pendingDeviceReplies(kWrenIp), 0, 8000);
    QCOMPARE(m_emulator->receivedCount("sprgr"), groupWrites);
    // The channel is written either way.
    QCOMPARE(requests(*m_emulator, "sprrx"), QStringList{"1,512100000,,"});
    QVERIFY(unit->matchedStatus());
}

void TestAppControllerDevices::frequencyChanges_data()
{
    QTest::addColumn<int>("slot"); // 1 changeChannelFrequency, 2 by group/channel, 3 from the device list
    QTest::addColumn<bool>("byMatching");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("matchedAfter");
    QTest::addColumn<int>("successSignals");
    QTest::addColumn<int>("failureSignals");
    // A typed frequency takes the channel out of its group, so the group becomes "-1" once the
    // device accepts. With a refusal the channel keeps 500.0 and group "3".
    QTest::newRow("H1 accepted") << 1 << false << false << "1,512100000,," << 512.1 << "-1" << true << 1 << 0;
    QTest::newRow("H1 refused by user")
        << 1 << false << true << "1,512100000,," << 500.0 << "3" << true << 0 << 0;
    // Refused while linking: reported by the device's refusal, the link stays.
    QTest::newRow("H1 refused by matching")
        << 1 << true << true << "1,512100000,," << 500.0 << "3" << true << 0 << 0;
    // Here group and channel are sent and the frequency stays empty. "05" and "02" go out as the
    // numbers 5 and 2, while the channel keeps the group as the text "05".
    QTest::newRow("H2 accepted") << 2 << false << false << "1,,5,2" << 512.1 << "05" << true << 1 << 0;
    QTest::newRow("H2 refused") << 2 << false << true << "1,,5,2" << 500.0 << "3" << true << 0 << 0;
    QTest::newRow("H3 accepted") << 3 << false << false << "1,512100000,," << 512.1 << "-1" << true << 1 << 0;
    // The same command as in the first variant, but a refusal also gives a result signal with
    // false. The other two variants leave the refusal to the error message alone.
    QTest::newRow("H3 refused") << 3 << false << true << "1,512100000,," << 500.0 << "3" << true << 0 << 1;
}

// Runs one of three ways to change a frequency against a device that accepts or refuses. The
// channel takes the new values only after the device's answer, so a refusal leaves it as it was.
void TestAppControllerDevices::frequencyChanges()
{
    QFETCH(int, slot);
    QFETCH(bool, byMatching);
    QFETCH(bool, refuse);
    QFETCH(QString, sent);
    QFETCH(double, frequency);
    QFETCH(QString, group);
    QFETCH(bool, matchedAfter);
    QFETCH(int, successSignals);
    QFETCH(int, failureSignals);

    QVERIFY(startEmulator(kWrenIp, MODEL_NAME_WREN_RX));
    if (refuse) {
        m_emulator->setFault("sprrx", DeviceEmulator::Fault::nak(4), 1);
        // Announced before the change, because the trace is written when the refusal arrives.
        expectFailureTrace(kWrenIp + QStringLiteral(" refused sprrx with code \"4\""));
    }
    Device *unit = addUnit(receiver(MODEL_NAME_WREN_RX, kWrenIp, "00-1B-66-00-00-80"));
    unit->setMatchedStatus(true);
    Channel *channel = receiverChannel(1, "1", 500.0, "one");
    // The old group and channel are there to be lost or kept, depending on the answer.
    channel->setGroup("3");
    channel->setChannel("4");
    addOwnedChannel(unit, channel);

    // Nothing happens on the Monitor tab.
    m_controller->setCurrentTab(2);
    m_controller->changeChannelFrequency(unit->id(), 1, 512.1);
    m_controller->changeChannelFrequencyFromDeviceList(unit->id(), 1, 512.1);
    m_controller->changeChannelFrequencyFollowGroupChannel(unit->id(), 1, "05", "02", 512.1);
    m_controller->setCurrentTab(0);
    // Nor for a group that is not a whole number.
    m_controller->changeChannelFrequencyFollowGroupChannel(unit->id(), 1, "5a", "02", 512.1);

    // Created after the ignored calls, so that only results of the change under test are counted.
    QSignalSpy results(m_controller, &AppController::changedChannelFrequencyEmitted);
    if (slot == 1)
        m_controller->changeChannelFrequency(unit->id(), 1, 512.1, byMatching);
    else if (slot == 2)
        m_controller->changeChannelFrequencyFollowGroupChannel(unit->id(), 1, "05", "02", 512.1);
    else
        m_controller->changeChannelFrequencyFromDeviceList(unit->id(), 1, 512.1);
    QVERIFY(m_emulator->waitForLines(1, "sprrx", 5000));
    QTRY_COMPARE_WITH_TIMEOUT(m_dm->pendingDeviceReplies(kWrenIp), 0, 5000);
    QCOMPARE(requests(*m_emulator, "sprrx"), QStringList{sent});
    QCOMPARE(channel->frequency(), frequency);
    QCOMPARE(channel->group(), group);
    QCOMPARE(unit->matchedStatus(), matchedAfter);
    QCOMPARE(unit->macAddress().isEmpty(), !matchedAfter);
    int successes = 0;
    int failures = 0;
    // The first argument of the result signal tells success from failure.
    for (const QList<QVariant> &r : results)
        (r.at(0).toBool() ? successes : failures)++;
    QCOMPARE(successes, successSignals);
    QCOMPARE(failures, failureSignals);
}

// In mode 2 the unit's frequencies win and are written to the device, while its names come from
// the device. Two channels are needed to see that the first answer does not stand for both.
void TestAppControllerDevices::matchModeTwoWritesEveryChannel()
{
    QVERIFY(startEmulator(kWrenIp, MODEL_NAME_WREN_RX));
    Device *unit = addUnit(receiver(MODEL_NAME_WREN_RX, "127.0.92.72", QString()));
    addOwnedChannel(unit, receiverChannel(1, "1", 512.1, "one"));
    addOwnedChannel(unit, receiverChannel(2, "2", 530.25, "two"));
    Device *found = addFound(receiver(MODEL_NAME_WREN_RX, kWrenIp, "00-1B-66-00-00-72"));
    addOwnedChannel(found, receiverChannel(1, "1", 600.0, "F1"));
    addOwnedChannel(found, receiverChannel(2, "2", 601.0, "F2"));
    Channel *second = unit->findChannelById(2);
    // This group must be gone afterwards: the second channel is written by frequency, and its
    // accepted write sets the group to "-1".
    second->setGroup("3");

    m_controller->updateMatchedDevice(unit->id(), found->id(), true, 2, false);
    QVERIFY(m_emulator->waitForLines(2, "sprrx", 5000));
    QTRY_COMPARE_WITH_TIMEOUT(m_dm->pendingDeviceReplies(kWrenIp), 0, 5000);
    // The device's own 600.0 and 601.0 are overwritten by the unit's values, in channel order and
    // in Hz.
    QCOMPARE(requests(*m_emulator, "sprrx"), (QStringList{"1,512100000,,", "2,530250000,,"}));
    // Each channel is confirmed by its own reply.
    QCOMPARE(unit->findChannelById(1)->frequency(), 512.1);
    QCOMPARE(second->frequency(), 530.25);
    QCOMPARE(second->group(), QString("-1"));
    QCOMPARE(second->channelName(), QString("F2"));
    QVERIFY(unit->matchedStatus());
}

void TestAppControllerDevices::multipointCarriesTheFrequency_data()
{
    QTest::addColumn<int>("multipoint");
    QTest::addColumn<int>("mp");
    QTest::addColumn<bool>("carried");
    // The frequency is passed on to the group only if multipoint is on and the channel belongs to
    // a group; mp 0 means that it belongs to none.
    QTest::newRow("multipoint on") << 1 << 2 << true;
    QTest::newRow("multipoint off") << 0 << 2 << false;
    QTest::newRow("channel in no group") << 1 << 0 << false;
}

// Changes a channel's frequency from the device list and checks whether the record of its
// multipoint group follows.
void TestAppControllerDevices::multipointCarriesTheFrequency()
{
    QFETCH(int, multipoint);
    QFETCH(int, mp);
    QFETCH(bool, carried);
    QVERIFY(startEmulator(kWrenIp, MODEL_NAME_WREN_RX));
    g_MultiPoint = multipoint;
    Device *unit = addUnit(receiver(MODEL_NAME_WREN_RX, kWrenIp, "00-1B-66-00-00-90"));
    Channel *channel = receiverChannel(1, "1", 500.0, "one");
    channel->setMp(mp);
    addOwnedChannel(unit, channel);
    // Group 2 is looked up in every row, including the one where the channel is not in it, to see
    // that its record stays untouched.
    MultiPointData *record = m_dm->getMultiPointDataByCode(2);
    QVERIFY(record);
    const double before = record->MPfrequence();

    QSignalSpy carriedTo(m_controller, &AppController::requestChangeFrequenceOfMpSignal);
    m_controller->requestChangeChannelFrequencyFromDeviceList(unit->id(), 1, 512.1);
    QVERIFY(m_emulator->waitForLines(1, "sprrx", 5000));
    // The channel changes when the device has answered, and the group is checked after that.
    QTRY_COMPARE_WITH_TIMEOUT(channel->frequency(), 512.1, 5000);
    QCOMPARE(carriedTo.size(), carried ? 1 : 0);
    QCOMPARE(record->MPfrequence(), carried ? 512.1 : before);
    // The signal names the group's code and the new frequency.
    if (carried)
        QCOMPARE(carriedTo.first(), (QList<QVariant>{2, 512.1, false}));
}

void TestAppControllerDevices::typedFrequencyKeepsGroup_data()
{
    QTest::addColumn<bool>("refused");     // the write refused
    QTest::addColumn<bool>("reportFirst"); // the unit reports before it answers
    QTest::addColumn<double>("reported");  // the frequency the unit reports
    QTest::addColumn<int>("mp");           // the channel's group afterwards
    QTest::addColumn<double>("groupMhz");  // the group's frequency afterwards
    QTest::newRow("typed frequency reported before the answer") << false << true << 512.1 << 2 << 512.1;
    QTest::newRow("typed frequency reported after the answer") << false << false << 512.1 << 2 << 512.1;
    // The write answered after the report: the member, and its group, hold what was written.
    QTest::newRow("another frequency reported while the write waits") << false << true << 530.0 << 2 << 512.1;
    QTest::newRow("write refused, then the frequency changed on the unit")
        << true << false << 512.1 << 2 << 512.1;
}

// A frequency typed for a grouped channel in the Device List: the unit's own
// report of it is the program's change and keeps the channel in its group,
// whether it comes before or after the answer to the write. The channel is
// its group's only member, so a frequency the program did not write takes
// the group along too (a member that shares its group leaves it: the
// multipoint changes' tests).
void TestAppControllerDevices::typedFrequencyKeepsGroup()
{
    QFETCH(bool, refused);
    QFETCH(bool, reportFirst);
    QFETCH(double, reported);
    QFETCH(int, mp);
    QFETCH(double, groupMhz);
    QVERIFY(startEmulator(kWrenIp, MODEL_NAME_WREN_RX));
    g_MultiPoint = 1;
    if (refused) {
        expectFailureTrace(kWrenIp + QStringLiteral(" refused sprrx with code \"4\""));
        m_emulator->setFault(QStringLiteral("sprrx"), DeviceEmulator::Fault::nak(4));
    } else if (reportFirst) {
        // The device holds its answer back for 1.5 seconds, which leaves time to deliver the
        // report while the write is still open.
        m_emulator->setFault(QStringLiteral("sprrx"), DeviceEmulator::Fault::delay(1500));
    }
    Device *unit = addUnit(receiver(MODEL_NAME_WREN_RX, kWrenIp, "00-1B-66-00-00-91"));
    unit->setMatchedStatus(true);
    unit->setDevicePowerStatus(true);
    Channel *channel = receiverChannel(1, "1", 500.0, "one");
    channel->setMp(2);
    addOwnedChannel(unit, channel);
    MultiPointData *record = m_dm->getMultiPointDataByCode(2);
    QVERIFY(record);
    // The group starts at the channel's frequency, so a change to 512.1 can only come from the
    // write or the report.
    record->setMPfrequence(500.0);
    // Delivers the report directly to the data manager, in Hz and as text, as the device would
    // send it. Rounding matters because 512.1 * 1e6 need not be exact in floating point, and a cut
    // value could be 1 Hz too low. Group and channel are "-1", meaning none.
    const auto report = [&] {
        m_dm->applyReceivingParameterSettingsChanged(kWrenIp, QStringLiteral("1"),
                                                     QString::number(qRound64(reported * 1e6)),
                                                     QStringLiteral("-1"), QStringLiteral("-1"));
    };

    m_controller->requestChangeChannelFrequencyFromDeviceList(unit->id(), 1, 512.1);
    QVERIFY(m_emulator->waitForLines(1, "sprrx", 5000));
    // The check on waiting replies proves the order: if the answer were already in, the row would
    // test the wrong case without failing.
    if (reportFirst) {
        // The write has reached the unit and waits for its answer.
        QVERIFY(m_dm->pendingDeviceReplies(kWrenIp) > 0);
        report();
    }
    // From here on the write is settled, accepted or refused, and a report delivered now counts as
    // coming after it.
    QTRY_COMPARE_WITH_TIMEOUT(m_dm->pendingDeviceReplies(kWrenIp), 0, 8000);
    if (!reportFirst)
        report();
    QCOMPARE(channel->mp(), mp);
    QCOMPARE(record->MPfrequence(), groupMhz);
}

void TestAppControllerDevices::chargerMatchWrites_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("labels");
    // Keeping the unit's settings writes its label to the charger once. In mode 2 the label comes
    // from the device, so nothing is written.
    QTest::newRow("software") << 1 << 1;
    QTest::newRow("device but frequencies") << 2 << 0;
}

// Links a charger and checks the label command. Chargers have no audio channels, so the level
// messages that receivers ask for after a link must not be requested.
void TestAppControllerDevices::chargerMatchWrites()
{
    QFETCH(int, mode);
    QFETCH(int, labels);
    const QString ip = TestNetwork::unitAddress(14);
    // Set up here and not through startEmulator(), which gives the device a receiver's band and
    // channel count.
    EmulatorConfig config;
    config.address = ip;
    config.modelName = MODEL_NAME_CHARGER;
    m_emulator = std::make_unique<DeviceEmulator>(config);
    QVERIFY(m_emulator->start());

    auto *unit = new Device();
    unit->setManufactureName("Brennick");
    unit->setModelName(MODEL_NAME_CHARGER);
    unit->setDeviceType(CATEGORY_BATTERY_CHARGER);
    // Again an address other than the device's, so the label can reach the emulator only through
    // the address taken over.
    unit->setIpAddress("127.0.92.61");
    auto *primary = new Channel();
    primary->setId(1);
    primary->setChargerNo(1);
    primary->setChargerName("STAGE");
    addOwnedChannel(unit, primary);
    addUnit(unit);
    auto *found = new Device();
    found->setManufactureName("Brennick");
    found->setModelName(MODEL_NAME_CHARGER);
    found->setDeviceType(CATEGORY_BATTERY_CHARGER);
    found->setIpAddress(ip);
    auto *bay = new Channel();
    bay->setChargerNo(1);
    bay->setChargerName("DEVICE");
    addOwnedChannel(found, bay);
    addFound(found);

    QSignalSpy levelRequests(m_controller, &AppController::requestChangeLevelNotifySignal);
    m_controller->updateMatchedDevice(unit->id(), found->id(), true, mode, false);
    // This command belongs to the reading after the link. Once it has arrived and no reply is
    // waiting, the counts below are final.
    QVERIFY(m_emulator->waitForLines(1, "gnetw", 5000));
    QTRY_COMPARE_WITH_TIMEOUT(m_dm->pendingDeviceReplies(ip), 0, 8000);
    QCOMPARE(m_emulator->receivedCount("snmlb"), labels);
    if (labels)
        QCOMPARE(requests(*m_emulator, "snmlb"), QStringList{"STAGE"});
    // Queried again as a charger after the label write.
    QCOMPARE(m_emulator->receivedCount("gnmlb"), labels);
    QCOMPARE(levelRequests.size(), 0);
    QVERIFY(unit->matchedStatus());
}

// Supplies main() with a Qt application object and runs the slots. The moc output is included
// after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestAppControllerDevices)
#include "tst_appcontrollerdevices.moc"
