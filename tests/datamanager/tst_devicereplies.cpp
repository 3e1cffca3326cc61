// The query chains of found receivers and chargers against emulated devices:
// the order of the queries, what the replies put into the model, the early
// ends, and that no reply handler stays behind.

#include "common/constants.h"
#include "communication/connectioncontroller.h"
#include "communication/devicereplyrouter.h"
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
#include "tests/support/expectedwarning.h"
#include "tests/support/testnetwork.h"

#include <QtTest>

#include <memory>

namespace {
const QString kLarkIp = TestNetwork::unitAddress(11);
const QString kWrenIp = TestNetwork::unitAddress(12);
const QString kChargerIp = TestNetwork::unitAddress(13);
const QString kOtherIp = TestNetwork::unitAddress(14);

// The controller, with access to the number of receivers of its signals.
class ProbeController : public ConnectionController
{
public:
    using ConnectionController::ConnectionController;
    // QObject::receivers is protected, hence the subclass. It counts connections, so a handler
    // connected twice counts twice.
    int receiversOf(const char *signal) const { return receivers(signal); }
};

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

// Gives null if the emulator cannot start, and the callers check the pointer. QVERIFY returns
// without a value, so it cannot be used in a function that returns one.
std::unique_ptr<DeviceEmulator> start(EmulatorConfig config)
{
    auto emulator = std::make_unique<DeviceEmulator>(config);
    if (!emulator->start())
        return nullptr;
    return emulator;
}

// The command words and parameters the device received, in order.
QStringList requests(const DeviceEmulator &emulator)
{
    QStringList result;
    for (const DeviceEmulator::ReceivedLine &line : emulator.receivedLines())
        result << (line.params.isEmpty() ? line.word : line.word + QLatin1Char(' ') + line.params);
    return result;
}

// The signals by which replies and time-outs reach their handlers, as strings that the compiler
// does not check. A signature that no longer fits the controller counts no receivers, so a handler
// left behind on it would go unnoticed. A new reply signal must be added here to be covered.
const char *const kResponseSignals[] = {
    SIGNAL(responseGetModelParameterInfo(QString, QList<QString>)),
    SIGNAL(responseGetNetworkSetting(QString, QList<QString>)),
    SIGNAL(responseGetCHStatus(QString, QList<QString>)),
    SIGNAL(responseGetVersionInfo(QString, QList<QString>)),
    SIGNAL(responseGetCHParameterSetting(QString, QList<QString>)),
    SIGNAL(responseGetCommonParameterSetting(QString, QString, QString, QString, QString)),
    SIGNAL(responseGetReceivingParameterSetting(QString, QString, QString, QString, QString)),
    SIGNAL(responseGetAudioParameterSetting(QString, QString, QString, QString, QString)),
    SIGNAL(responseGetTXSettingParameter(QString, QList<QString>)),
    SIGNAL(responseGetGroupParameterSetting(QString, QList<QString>)),
    SIGNAL(responseGetLevel(QString, QList<QString>)),
    SIGNAL(responseGetLogSetting(QString, QString)),
    SIGNAL(responseGetChargerStatus(QString, QList<QString>)),
    SIGNAL(responseGetChargerLabelName(QString, QList<QString>)),
    SIGNAL(tcpResponseTimeout(QString, QString, int)),
};
} // namespace

// Runs DataManager with a ConnectionController against emulated devices. Replies arrive through
// the event loop, so a test starts a chain and then waits for a signal, a received line or a
// condition before it looks at the model. Two checks recur at the end: no reply is pending, and
// the reply signals have as many connections as before the manager was attached.
class TestDeviceReplies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void receiverChain_data();
    void receiverChain();
    void receiverChainEndsEarly_data();
    void receiverChainEndsEarly();
    void refusedQueryReleasesItsReply_data();
    void refusedQueryReleasesItsReply();
    void channelCountAboveBandIsRefused();
    void linkedUnitAboveBandIsNotLeftOut();
    void chargerChain();
    void chargerUnitRules_data();
    void chargerUnitRules();
    void foreignAndLateRepliesAreIgnored();
    void groupOutOfRangeIsIgnored();
    void backupNamedBySlotTakesTheSlotsFrequency();
    void devicesBeyondTheProbeSlotsWaitTheirTurn_data();
    void devicesBeyondTheProbeSlotsWaitTheirTurn();

private:
    int responseConnections() const;
    void addBand(const QString &model, const QString &band, const QString &rx);
    Device *runReceiver(const QString &ip, const QString &model, const QString &band);

    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_dm;
    std::unique_ptr<ProbeController> m_controller;
    std::unique_ptr<DeviceEmulator> m_emulator;
    // Connections that the controller's reply signals have before the manager is attached. The end
    // of a chain is compared with this, not with 0.
    int m_baseline = 0;
    // Id of the test's manufacturer, -1 until the first addBand inserts it; later calls put their
    // models under the same one.
    int m_manufacture = -1;
};

void TestDeviceReplies::initTestCase()
{
    // No unit here is silent: the usual reply time-out, so that a busy machine
    // never turns a slow answer into a lost unit.
    TcpChannel::setReplyTimeoutMs(TcpChannel::DefaultReplyTimeoutMs);
}

// Builds everything anew for each test and data row. The order matters: the fixture comes before
// the manager, the connections are counted before the manager gets the controller, and the library
// is read after the bands are in the database.
void TestDeviceReplies::init()
{
    m_fixture = std::make_unique<DataManagerFixture>();
    m_manufacture = -1;
    m_dm = std::make_unique<DataManager>();
    m_controller = std::make_unique<ProbeController>(nullptr);
    // With discovery stopped, the devices that the manager hears of are those the tests report
    // themselves.
    m_controller->discoveryController()->stop();
    m_baseline = responseConnections();
    m_dm->setConnectionController(m_controller.get());
    // The receiver count is a limit for the chain: a Lark on G1 may announce at most two channels,
    // which channelCountAboveBandIsRefused depends on.
    addBand(MODEL_NAME_LARK_RX, QStringLiteral("G1"), QStringLiteral("2"));
    addBand(MODEL_NAME_WREN_RX, QStringLiteral("RB1"), QStringLiteral("4"));
    addBand(MODEL_NAME_CHARGER, QStringLiteral(""), QStringLiteral("1"));
    m_dm->getDeviceLibraryDB();
}

// The manager was given a plain pointer to the controller, so it goes first. The fixture goes
// last, when nothing uses it any more.
void TestDeviceReplies::cleanup()
{
    m_emulator.reset();
    m_dm.reset();
    m_controller.reset();
    m_fixture.reset();
}

int TestDeviceReplies::responseConnections() const
{
    int count = 0;
    for (const char *signal : kResponseSignals)
        count += m_controller->receiversOf(signal);
    return count;
}

// Inserts a model and one band for it. The insert calls give the new ids back through their last
// argument, and the band needs the id of the model just inserted. A failed QVERIFY leaves only
// this function, not init.
void TestDeviceReplies::addBand(const QString &model, const QString &band, const QString &rx)
{
    // A maker entry of the test's own beside the built-in catalogue.
    DataBaseManager *db = m_dm->getDataBaseManager();
    if (m_manufacture < 0)
        QVERIFY(db->insertTableManufacture(QStringLiteral("Brennick"), false, &m_manufacture));
    const int manufacture = m_manufacture;
    int modelId = 0;
    int bandId = 0;
    const int type = model == MODEL_NAME_CHARGER ? 1 : 0;
    QVERIFY(db->insertTableModel(manufacture, model, rx.toInt(), 0.025, 10.0, type, false, &modelId));
    QVERIFY(db->insertTableBand(modelId, band, 0, 470.0, 608.0, rx, 0.025, 10.0,
                                type ? CATEGORY_BATTERY_CHARGER : CATEGORY_WIRELESS_MICROPHONE, 0, false,
                                true, 0, 0, &bandId));
}

// Runs the whole chain of a two-channel receiver, from its report to its entry in the detected
// list. Gives null if the emulator does not start or no device is listed within 30 seconds. The
// emulator stays in the member, so that its log of requests can be read afterwards.
Device *TestDeviceReplies::runReceiver(const QString &ip, const QString &model, const QString &band)
{
    EmulatorConfig config;
    config.address = ip;
    config.modelName = model;
    config.band = band;
    config.channelCount = 2;
    m_emulator = start(config);
    if (!m_emulator)
        return nullptr;
    QSignalSpy listed(m_dm.get(), &DataManager::deviceOfUnmatchedDeviceDetectedChanged);
    m_dm->onUpdateDetectedDevice(detail(ip, model, band));
    if (!listed.wait(30000))
        return nullptr;
    return m_dm->detectedDeviceList()->findDeviceByIpAddress(ip);
}

void TestDeviceReplies::devicesBeyondTheProbeSlotsWaitTheirTurn_data()
{
    // Discovery reports each device once: those reported while every probe
    // slot is taken are probed as slots free, none is dropped. A refresh of
    // Unsynced Devices goes the same way, within the same limit.
    QTest::addColumn<int>("devices");
    // A second report of the same device must not take another place in the queue, so the rows
    // with two reports expect the same number waiting as the others.
    QTest::addColumn<int>("reportsEach");
    QTest::addColumn<bool>("refresh");
    QTest::newRow("slots + 6") << DataManager::MaxConcurrentProbes + 6 << 1 << false;
    QTest::newRow("slots + 6, each reported twice") << DataManager::MaxConcurrentProbes + 6 << 2 << false;
    QTest::newRow("slots + 6, refreshed") << DataManager::MaxConcurrentProbes + 6 << 1 << true;
    QTest::newRow("slots + 6, refreshed twice") << DataManager::MaxConcurrentProbes + 6 << 2 << true;
}

void TestDeviceReplies::devicesBeyondTheProbeSlotsWaitTheirTurn()
{
    QFETCH(int, devices);
    QFETCH(int, reportsEach);
    QFETCH(bool, refresh);
    // The member holds only one emulator, so the test keeps its own. They must live until the end
    // of the test, since the waiting devices are probed later.
    std::vector<std::unique_ptr<DeviceEmulator>> units;
    QList<DetectedDevice::DetectedDeviceDetail> details;
    for (int i = 1; i <= devices; ++i) {
        EmulatorConfig config;
        config.address = TestNetwork::unitAddress(100 + i);
        config.modelName = MODEL_NAME_WREN_RX;
        config.band = QStringLiteral("RB1");
        config.channelCount = 1;
        units.push_back(start(config));
        QVERIFY(units.back());
        details << detail(config.address, MODEL_NAME_WREN_RX, "RB1");
    }
    // The test does not return to the event loop between these reports and the count of waiting
    // probes, so the number is exact: with N slots, N + 6 devices leave 6 waiting.
    for (int report = 0; report < reportsEach; ++report) {
        if (refresh) {
            m_dm->refreshUnmatchedDevice(details);
        } else {
            for (const DetectedDevice::DetectedDeviceDetail &d : qAsConst(details))
                m_dm->onUpdateDetectedDevice(d);
        }
    }
    QCOMPARE(m_dm->waitingProbes(), devices - DataManager::MaxConcurrentProbes);
    QTRY_COMPARE_WITH_TIMEOUT(m_dm->detectedDeviceList()->count(), devices, 30000);
    QCOMPARE(m_dm->waitingProbes(), 0);
}

void TestDeviceReplies::receiverChain_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("band");
    QTest::addColumn<int>("groups");
    QTest::newRow("Lark") << kLarkIp << MODEL_NAME_LARK_RX << "G1" << 17;
    QTest::newRow("Wren") << kWrenIp << MODEL_NAME_WREN_RX << "RB1" << 10;
}

void TestDeviceReplies::receiverChain()
{
    QFETCH(QString, ip);
    QFETCH(QString, model);
    QFETCH(QString, band);
    QFETCH(int, groups);

    QSignalSpy alerts(m_dm.get(), &DataManager::writeToAlertInfo);
    Device *device = runReceiver(ip, model, band);
    QVERIFY(device);

    // The first gprmi belongs to the report through onUpdateDetectedDevice. The chain of
    // requestDataFromDevice starts at gnetw, as receiverChainEndsEarly shows, and asks gprmi again
    // as its third query.
    QStringList expected{"gprmi", "gnetw", "gstch", "gprmi", "gveri"};
    for (const QString &word : QStringList{"gprch"})
        for (int c = 1; c <= 2; ++c)
            expected << QString("%1 %2").arg(word).arg(c);
    expected << "gprcm";
    // The word is the outer loop and the channel the inner one: gprrx for channels 1 and 2, then
    // gprad for both, then gprtx.
    for (const QString &word : QStringList{"gprrx", "gprad", "gprtx"})
        for (int c = 1; c <= 2; ++c)
            expected << QString("%1 %2").arg(word).arg(c);
    // One query for each group: 17 for the Lark, which makes 34 requests in the whole list, and
    // ten for the Wren, which makes 27.
    for (int g = 1; g <= groups; ++g)
        expected << QString("gprgr %1").arg(g);
    expected << "garlv 1"
             << "garlv 2"
             << "gilog";
    QCOMPARE(requests(*m_emulator), expected);

    // What the replies put into the model.
    QCOMPARE(device->getChannels().size(), 2);
    Channel *first = device->getChannels().at(0);
    QCOMPARE(first->rx(), QString("1"));
    QCOMPARE(first->channelName(), QString("CH1"));
    QCOMPARE(first->frequency(), 513.1);
    QCOMPARE(first->interferenceAlertLow(), 10);
    QCOMPARE(device->deviceFWVer(), QString("1.0.0"));
    QCOMPARE(device->deviceMCUVer(), QString("1.0.1"));
    QCOMPARE(device->displayBrightness(), 0); // differs from the new-device default 1
    if (model == MODEL_NAME_LARK_RX) {
        QCOMPARE(first->userPIN(), QString("8273"));
        QCOMPARE(first->receiverLevel(), 0); // volume 12 - 12
    } else {
        QCOMPARE(first->squelchAuto(), true);
        QCOMPARE(first->frequencyBackup(), -1.0);
        QCOMPARE(first->receiverLevel(), -36); // 2 * 12 - 60
    }
    // Group indexes count from 0, so the last group is 16 for the Lark and 9 for the Wren. It is
    // asked last, so this shows that the group replies were taken to the end.
    QVERIFY(device->groupChannel()->isGroupEnabled(groups - 1));
    QCOMPARE(device->getFrequencyOfGroupChannel(0, 0), 472.0);
    QVERIFY(device->macAddress().startsWith("00-1B-66"));
    // The network reply's multicast, time-server and daylight-saving fields.
    QCOMPARE(device->remoteMulticastIPAddress(), QString("225.0.0.100"));
    QCOMPARE(device->remoteMulticastPortNumber(), 17000);
    QCOMPARE(device->ntpServerAddress(), QString("127.0.0.1"));
    QCOMPARE(device->ntpPortNumber(), 123);
    QCOMPARE(device->ntpStartDate(), QString("03/31"));
    QCOMPARE(device->ntpEndDate(), QString("10/27"));

    // One "Device Detection" alert; the address left the newly found list.
    QCOMPARE(alerts.size(), 1);
    QCOMPARE(alerts.first().at(0).value<Alert::ALERT_CODE>(), Alert::ALERT_DEVICE_DETECTION);
    QVERIFY(!m_dm->onlineAddresses().contains(ip));

    // Nothing waits any more and no handler stays connected.
    QCOMPARE(m_dm->pendingDeviceReplies(), 0);
    QCOMPARE(responseConnections(), m_baseline);
}

// The values replace the answer to the gprmi query inside the chain. The first row has a known
// band but only ten values; the second has 13 values and the band Z9, which the library does not
// have. Either one must end the chain.
void TestDeviceReplies::receiverChainEndsEarly_data()
{
    QTest::addColumn<QStringList>("secondModelParameters");
    QTest::addColumn<int>("lastRequests");
    QTest::newRow("ten values") << QStringList{"KLV-QD6630", "G1", "0", "0", "0", "0", "0", "0", "0", "0"}
                                << 4;
    QTest::newRow("band not in the library")
        << QStringList{"KLV-QD6630", "Z9", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1"} << 4;
}

void TestDeviceReplies::receiverChainEndsEarly()
{
    QFETCH(QStringList, secondModelParameters);
    QFETCH(int, lastRequests);
    EmulatorConfig config;
    config.address = kLarkIp;
    m_emulator = start(config);
    QVERIFY(m_emulator);

    // Set before the chain starts. As requestDataFromDevice is called directly, the gprmi that
    // gets this answer is the one after gnetw and gstch.
    m_emulator->setAnswer("gprmi", QString(), secondModelParameters);
    auto *device = new Device(); // the chain releases it when it ends early
    device->setManufactureName("Brennick");
    device->setModelName(MODEL_NAME_LARK_RX);
    device->setBandName("G1");
    device->setIpAddress(kLarkIp);
    // Turns null when the device is deleted, which shows the release without touching a dangling
    // pointer.
    QPointer<Device> watch(device);
    QSignalSpy listed(m_dm.get(), &DataManager::deviceOfUnmatchedDeviceDetectedChanged);
    // Both flags are true for a found device; linkedUnitAboveBandIsNotLeftOut passes false for a
    // unit of the project.
    m_dm->requestDataFromDevice(device, true, true);
    QVERIFY(m_emulator->waitForLines(1, "gprmi", 5000));
    // Leaves time for a further query to arrive, so that the list below would show a chain that
    // did not stop.
    QTest::qWait(300);
    QCOMPARE(m_emulator->receivedWords(), QStringList({"gnetw", "gstch", "gprmi"}));
    QCOMPARE(lastRequests, 4);
    QTRY_VERIFY(watch.isNull());
    QCOMPARE(listed.size(), 0);
    QCOMPARE(m_dm->detectedDeviceList()->count(), 0);
    QCOMPARE(m_dm->pendingDeviceReplies(), 0);
    QCOMPARE(responseConnections(), m_baseline);
}

void TestDeviceReplies::refusedQueryReleasesItsReply_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("invalid parameters") << 4;
    QTest::newRow("busy") << 90;
}

void TestDeviceReplies::refusedQueryReleasesItsReply()
{
    QFETCH(int, code);
    // Announced before the query that causes the message, and only for code 4.
    if (code != 90) // a busy unit is no failure
        expectFailureTrace(QStringLiteral("refused gprmi with code \"%1\"").arg(code));
    EmulatorConfig config;
    config.address = kLarkIp;
    m_emulator = start(config);
    QVERIFY(m_emulator);
    // gprmi is the third query of this chain, so the refusal comes after two replies have been
    // handled.
    m_emulator->setFault("gprmi", DeviceEmulator::Fault::nak(code), 1);

    // Owned by the manager, so this test is not about the release of the device, only about the
    // waiting reply and its connections.
    auto *device = new Device(m_dm.get());
    device->setManufactureName("Brennick");
    device->setModelName(MODEL_NAME_LARK_RX);
    device->setBandName("G1");
    device->setIpAddress(kLarkIp);
    m_dm->requestDataFromDevice(device, true, true);
    QVERIFY(m_emulator->waitForLines(1, "gprmi", 5000));
    // The refusal is the last answer of the address: nothing may stay waiting
    // for a reply that will not come, nor stay connected for it.
    QTRY_COMPARE(m_dm->pendingDeviceReplies(), 0);
    QTRY_COMPARE(responseConnections(), m_baseline);
}

// The chain compares the channel count from the gstch reply with the receivers of the band. Three
// against two ends it there: no gprmi follows, the device is released and foundDeviceLeftOut is
// emitted.
void TestDeviceReplies::channelCountAboveBandIsRefused()
{
    EmulatorConfig config;
    config.address = kLarkIp;
    config.channelCount = 3; // the G1 band has two receivers
    m_emulator = start(config);
    QVERIFY(m_emulator);
    auto *device = new Device();
    device->setManufactureName("Brennick");
    device->setModelName(MODEL_NAME_LARK_RX);
    device->setBandName("G1");
    device->setIpAddress(kLarkIp);
    QPointer<Device> watch(device);
    QSignalSpy leftOut(m_dm.get(), &DataManager::foundDeviceLeftOut);
    m_dm->requestDataFromDevice(device, true, true);
    QVERIFY(m_emulator->waitForLines(1, "gstch", 5000));
    QTRY_VERIFY_WITH_TIMEOUT(watch.isNull(), 30000); // the unowned device went with its chain
    QCOMPARE(m_emulator->receivedWords(), QStringList({"gnetw", "gstch"}));
    QCOMPARE(m_dm->pendingDeviceReplies(), 0);
    // The user is told which unit is left out and why, once.
    QCOMPARE(leftOut.size(), 1);
    // The arguments are the address, model with band, the three channels announced and the two
    // that the band allows.
    QCOMPARE(leftOut.at(0),
             QVariantList({kLarkIp, QString(MODEL_NAME_LARK_RX) + QStringLiteral("(G1)"), 3, 2}));
    // A second attempt needs a new device, as the first was deleted with its chain. It ends in the
    // same way but without another signal, since this unit has been named already.
    auto *again = new Device();
    again->setManufactureName("Brennick");
    again->setModelName(MODEL_NAME_LARK_RX);
    again->setBandName("G1");
    again->setIpAddress(kLarkIp);
    QPointer<Device> watchAgain(again);
    m_dm->requestDataFromDevice(again, true, true);
    // Lines are counted from the emulator's start, so 2 waits for the query of the second attempt.
    QVERIFY(m_emulator->waitForLines(2, "gstch", 5000));
    QTRY_VERIFY_WITH_TIMEOUT(watchAgain.isNull(), 3000);
    QCOMPARE(leftOut.size(), 1);
}

// A unit of the project, linked and read again, that announces more channels
// than its band holds: its read ends, and it is not named as left out of
// Unsynced Devices (it is not a found unit). Found later for Unsynced
// Devices, it is named then.
void TestDeviceReplies::linkedUnitAboveBandIsNotLeftOut()
{
    EmulatorConfig config;
    config.address = kLarkIp;
    config.channelCount = 3; // the G1 band has two receivers
    m_emulator = start(config);
    QVERIFY(m_emulator);
    QObject project; // owns the unit, as the device list does
    auto *unit = new Device(&project);
    unit->setManufactureName("Brennick");
    unit->setModelName(MODEL_NAME_LARK_RX);
    unit->setBandName("G1");
    unit->setIpAddress(kLarkIp);
    QSignalSpy leftOut(m_dm.get(), &DataManager::foundDeviceLeftOut);
    // With both flags false the unit is read again as part of the project, so the chain ends at
    // the same place but without the signal.
    m_dm->requestDataFromDevice(unit, false, false);
    QVERIFY(m_emulator->waitForLines(1, "gstch", 5000));
    QTRY_COMPARE(m_dm->pendingDeviceReplies(), 0);
    QCOMPARE(m_emulator->receivedWords(), QStringList({"gnetw", "gstch"}));
    QCOMPARE(leftOut.size(), 0);

    // The same address, now as a found device. It must still be named, so the silent end above may
    // not have marked it as named.
    auto *found = new Device();
    found->setManufactureName("Brennick");
    found->setModelName(MODEL_NAME_LARK_RX);
    found->setBandName("G1");
    found->setIpAddress(kLarkIp);
    m_dm->requestDataFromDevice(found, true, true);
    QVERIFY(m_emulator->waitForLines(2, "gstch", 5000));
    QTRY_COMPARE(leftOut.size(), 1);
    QCOMPARE(leftOut.at(0).at(0).toString(), QString(kLarkIp));
}

// A charger has a chain of its own: after the version query it asks gschg once for each charger
// unit, then the log, and the label name last. The emulator's default charger has two units.
void TestDeviceReplies::chargerChain()
{
    EmulatorConfig config;
    config.address = kChargerIp;
    config.modelName = MODEL_NAME_CHARGER;
    m_emulator = start(config);
    QVERIFY(m_emulator);
    QSignalSpy listed(m_dm.get(), &DataManager::deviceOfUnmatchedDeviceDetectedChanged);
    m_dm->onUpdateDetectedDevice(detail(kChargerIp, MODEL_NAME_CHARGER, QString()));
    QVERIFY(listed.wait(30000));
    QCOMPARE(requests(*m_emulator),
             QStringList({"gprmi", "gnetw", "gveri", "gschg 1,0", "gschg 2,0", "gilog", "gnmlb"}));
    Device *charger = m_dm->detectedDeviceList()->findDeviceByIpAddress(kChargerIp);
    QVERIFY(charger);
    QCOMPARE(charger->deviceMCUVer(), QString("2.0.0"));
    QCOMPARE(charger->getChannels().size(), 2);
    Channel *unit = charger->findChannelByChargerNo(2);
    QVERIFY(unit);
    QCOMPARE(unit->id(), 2);
    QCOMPARE(unit->chargerSubMcuVer(), QString("1.00"));
    QCOMPARE(unit->chargerNumOfPort(), 2);
    QCOMPARE(unit->findChargerPort(2)->chargerRate(), 25);
    QCOMPARE(charger->chargerLabelName(), QString("CHARGER1"));
    QCOMPARE(m_dm->pendingDeviceReplies(), 0);
    QCOMPARE(responseConnections(), m_baseline);
}

void TestDeviceReplies::chargerUnitRules_data()
{
    // The numbers are listed by position, with 0 for an empty place. A channel's id is its
    // position counted from 1: in 1, 0, 2 the third place gives id 3, and the empty place gets
    // neither a channel nor a query. No more than five places are used, so units 6 and 7 drop out.
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QList<int>>("channelIds");
    QTest::addColumn<int>("statusQueries");
    QTest::newRow("1, 0, 2") << QList<int>{1, 0, 2} << QList<int>{1, 3} << 2;
    QTest::newRow("seven units") << QList<int>{1, 2, 3, 4, 5, 6, 7} << QList<int>{1, 2, 3, 4, 5} << 5;
    // A list that does not begin with charger 1 is refused as a whole: no channels and no status
    // queries.
    QTest::newRow("first is not 1") << QList<int>{2, 1} << QList<int>{} << 0;
}

void TestDeviceReplies::chargerUnitRules()
{
    QFETCH(QList<int>, numbers);
    QFETCH(QList<int>, channelIds);
    QFETCH(int, statusQueries);
    if (numbers.value(0) != 1)
        expectFailureTrace(QStringLiteral("refused: it does not start with charger 1"));
    EmulatorConfig config;
    config.address = kChargerIp;
    config.modelName = MODEL_NAME_CHARGER;
    for (int n : numbers) {
        EmulatorChargerUnit unit;
        unit.number = n;
        config.chargerUnits << unit;
    }
    m_emulator = start(config);
    QVERIFY(m_emulator);
    // Owned by a list, so that an early end of the chain keeps it.
    QObject owner;
    auto *charger = new Device(&owner);
    charger->setDeviceType(CATEGORY_BATTERY_CHARGER);
    charger->setModelName(MODEL_NAME_CHARGER);
    charger->setIpAddress(kChargerIp);
    m_dm->requestDataFromChargerDevice(charger, false, false);
    // gveri is asked in all rows. gnmlb ends a full chain, so it is awaited only where the list is
    // accepted; after a refusal it does not come and the wait would fail.
    QVERIFY(m_emulator->waitForLines(1, "gveri", 5000));
    if (statusQueries > 0)
        QVERIFY(m_emulator->waitForLines(1, "gnmlb", 5000));
    QTest::qWait(300);
    QCOMPARE(m_emulator->receivedCount("gschg"), statusQueries);
    QList<int> ids;
    for (const Channel *channel : charger->getChannels())
        ids << channel->id();
    QCOMPARE(ids, channelIds);
    QCOMPARE(m_dm->pendingDeviceReplies(), 0);
    QCOMPARE(responseConnections(), m_baseline);
}

// A reply counts only if it comes from the address that was asked and while that query is still
// open.
void TestDeviceReplies::foreignAndLateRepliesAreIgnored()
{
    EmulatorConfig config;
    config.address = kLarkIp;
    m_emulator = start(config);
    QVERIFY(m_emulator);
    QObject owner;
    auto *unit = new Device(&owner);
    Device &device = *unit;
    device.setManufactureName("Brennick");
    device.setModelName(MODEL_NAME_LARK_RX);
    device.setIpAddress(kLarkIp);

    // A gnetw answer of another address does not complete this unit's query.
    m_dm->requestNetworkSettingOfMatchedDevice(unit);
    // Emitted by hand before the event loop runs, so the real answer cannot have been handled yet
    // and one reply must still be pending.
    emit m_controller->responseGetNetworkSetting(kOtherIp, QList<QString>{"x"});
    QCOMPARE(m_dm->pendingDeviceReplies(kLarkIp), 1);
    // The signal comes once the real reply has been handled. Creating the spy here is early
    // enough, as that reply needs the event loop.
    QSignalSpy done(m_dm.get(), &DataManager::walkTestNotificationChanged);
    QVERIFY(done.wait(30000));
    QCOMPARE(done.size(), 1);
    QCOMPARE(m_dm->pendingDeviceReplies(), 0);

    // A late duplicate of the same reply changes nothing.
    device.setRemoteNotification(false);
    emit m_controller->responseGetNetworkSetting(kLarkIp, m_emulator->answer("gnetw"));
    QCOMPARE(device.remoteNotification(), false);
    QCOMPARE(done.size(), 1);
    QCOMPARE(responseConnections(), m_baseline);
}

// Groups count from 1 in the queries and from 0 in the model, so a Lark has 1 to 17 there and 0 to
// 16 here. Group 18 would be index 17, outside its tables.
void TestDeviceReplies::groupOutOfRangeIsIgnored()
{
    EmulatorConfig config;
    config.address = kLarkIp;
    m_emulator = start(config);
    QVERIFY(m_emulator);
    // The answer to group 17 names group 18, which a Lark receiver does not have.
    QStringList group18{"18", "18", "1", "40"};
    for (int i = 0; i < 40; ++i)
        group18 << "500000000";
    m_emulator->setAnswer("gprgr", "17", group18);
    QSignalSpy listed(m_dm.get(), &DataManager::deviceOfUnmatchedDeviceDetectedChanged);
    m_dm->onUpdateDetectedDevice(detail(kLarkIp, MODEL_NAME_LARK_RX, "G1"));
    QVERIFY(listed.wait(30000));
    Device *device = m_dm->detectedDeviceList()->findDeviceByIpAddress(kLarkIp);
    QVERIFY(device);
    // Index 15 is group 16, which is answered as usual. Index 16 stays off, because the reply to
    // its query named another group and was dropped.
    QVERIFY(device->groupChannel()->isGroupEnabled(15));
    QVERIFY(!device->groupChannel()->isGroupEnabled(16));
    for (const CellElement *cell : device->groupChannel()->getFirstList())
        QVERIFY(cell->indexGroup() < 17);
}

// A Wren that keeps its backup as a slot of its table answers with the slot
// and no frequency: the device read has that backup, at the slot's frequency,
// and the rest of the channel's answer (its AF meter).
void TestDeviceReplies::backupNamedBySlotTakesTheSlotsFrequency()
{
    EmulatorConfig config;
    config.address = kWrenIp;
    config.modelName = MODEL_NAME_WREN_RX;
    config.band = QStringLiteral("RB1");
    config.channelCount = 2;
    m_emulator = start(config);
    QVERIFY(m_emulator);
    QStringList channel = m_emulator->answer("gprch", "1");
    // Checked first, since the lines below write up to index 10 and a shorter list would be
    // accessed out of range.
    QCOMPARE(channel.size(), 11);
    // Index 6 turns the backup on, 7 is the frequency, left empty, 8 and 9 name its group and
    // channel, and 10 is the AF meter.
    channel[6] = "1";
    channel[7] = "";
    channel[8] = "01";
    channel[9] = "02";
    channel[10] = "1";
    m_emulator->setAnswer("gprch", "1", channel);
    // Three frequencies for group 1. Channel "02" is the second of them, 472125000 Hz, hence the
    // expected 472.125.
    m_emulator->setAnswer("gprgr", "1", {"1", "1", "1", "3", "472000000", "472125000", "472250000"});
    QSignalSpy listed(m_dm.get(), &DataManager::deviceOfUnmatchedDeviceDetectedChanged);
    m_dm->onUpdateDetectedDevice(detail(kWrenIp, MODEL_NAME_WREN_RX, "RB1"));
    // The chain asks for the channel before the groups, so the slot's frequency is not known until
    // the table arrives. The device is listed after both.
    QVERIFY(listed.wait(30000));
    Device *device = m_dm->detectedDeviceList()->findDeviceByIpAddress(kWrenIp);
    QVERIFY(device);
    const Channel *first = device->getChannels().at(0);
    QCOMPARE(first->backupFrequency(), true);
    QCOMPARE(first->groupBackup(), QString("01"));
    QCOMPARE(first->channelBackup(), QString("02"));
    QCOMPARE(first->frequencyBackup(), 472.125);
    // The meter comes after the empty frequency in the reply, so this shows that reading went on
    // past it.
    QCOMPARE(first->afMeter(), 1);
}

// Supplies main() with an application object, which the event loop needs. The moc include after it
// is required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestDeviceReplies)
#include "tst_devicereplies.moc"
