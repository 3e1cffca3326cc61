/*
 * Tests the monitor model from the single tile up to the page: MonitorChannel is a tile, GroupList
 * holds tiles, and PageList places, moves and sorts groups. Tile values take two paths: some
 * signal at once, others wait for emitPendingChange, the tick, which sends one signal per changed
 * group of values. Channel and Device feed tiles through copies and connected signals. Layout
 * tests check pixel positions for upright (true) and flat (false) orientation. Groups own their
 * tiles, while groups handed to a page stay with the test, which therefore holds or deletes them;
 * deferred deletes run only when flushDeletes is called.
 */
#include "channel.h"
#include "chargerportdata.h"
#include "common/constants.h"
#include "device.h"
#include "grouplist.h"
#include "monitorchannel.h"
#include "monitorsortcomparator.h"
#include "monitortilesize.h"
#include "pagelist.h"

#include <QMetaProperty>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The device type decides the tile's size and its place among chargers when sorting. Without a
// parent the tile belongs to nobody until a group takes it.
MonitorChannel *tile(const QString &deviceType, QObject *parent = nullptr)
{
    auto *t = new MonitorChannel(parent);
    t->setDeviceType(deviceType);
    return t;
}

// The returned group has no owner: callers wrap it in a smart pointer or delete it, unless a call
// such as unGroup disposes of it. Ids matter to the page lookups, so give distinct ones to groups
// of one page.
GroupList *groupOf(int id, int tiles, const QString &deviceType = CATEGORY_WIRELESS_MICROPHONE)
{
    auto *group = new GroupList;
    group->setId(id);
    for (int i = 0; i < tiles; ++i)
        group->addChannel(tile(deviceType));
    return group;
}

ChargerPortData *port(int number, int rate)
{
    auto *p = new ChargerPortData;
    p->setPortNumber(number);
    p->setChargerRate(rate);
    return p;
}

// Test functions do not return to an event loop, so objects passed to deleteLater would stay
// alive. Naming the DeferredDelete type makes sendPostedEvents handle them now, and the null
// receiver means for all objects.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestMonitor : public QObject
{
    Q_OBJECT
private slots:
    // tile
    void defaults();
    void nowSettersSignalAtOnce();
    void frequencyZeroMeansNone();
    void addressesIgnoreCase();
    void pendingSettersWaitForTick();
    void pendingValuesNotifyTheirGroup_data();
    void pendingValuesNotifyTheirGroup();
    void chargerPortsUpdateInPlace();
    void keptPeaksCountTheTicksLevels();
    void keptPeaksTakeALoudLevelGoneBeforeTheTick();
    void copiesFromChannelAndDevice();
    void deviceChangeRelinksCharger();
    // layout
    void tileSizes_data();
    void tileSizes();
    void groupSize_data();
    void groupSize();
    void hiddenGroupIsSkippedButSized();
    void pageWrapsGroups();
    void pageLayoutHasNoRowLimit();
    void updatePageRealSize();
    void pinnedGroups();
    // page and group operations
    void pageLookups();
    void removeGroups();
    void moveGroupOnto_data();
    void moveGroupOnto();
    void unGroupMakesOneGroupPerTile();
    void setChannelsKeepsListedTiles();
    void positionsSaveAndRevert();
    // sort
    void compareSortText_data();
    void compareSortText();
    void sortChannels_data();
    void sortChannels();
    void chargerSortRules();
    void sortGroupsByFirstTile();
};

void TestMonitor::defaults()
{
    MonitorChannel t;
    // A new tile starts at 0, while a written 0 reads back as -1, as frequencyZeroMeansNone shows.
    QCOMPARE(t.frequency(), 0.0);
    QCOMPARE(t.iPSubnetMask(), QString("255.255.255.0"));
    QCOMPARE(t.iPGatewayAddress(), QString("192.168.0.1"));
    QCOMPARE(t.micStatus(), 1);
    QCOMPARE(t.rfPower(), 1);
    QCOMPARE(t.gain(), 16);
    QCOMPARE(t.remoteNotification(), 1);
    QCOMPARE(t.devicePowerStatus(), 1);
    QCOMPARE(t.receiverOutputType(), 1);
    QCOMPARE(t.chargerNo(), 1);
    QVERIFY(t.isVisible());
    QVERIFY(t.isPrimaryCharger());
    // Building a tile must not leave a signal waiting for the first tick.
    QVERIFY(!t.hasPendingChange());
    QVERIFY(t.chargerPortLst().toList().isEmpty());
}

void TestMonitor::nowSettersSignalAtOnce()
{
    MonitorChannel t;
    QSignalSpy spy(&t, &MonitorChannel::monitorChannelChanged);
    t.setChannelName("Vox");
    t.setChannelName("Vox");
    QCOMPARE(spy.count(), 1);
    t.setPinStatus(true);
    QVERIFY(t.pinStatus());
    QCOMPARE(spy.count(), 2);
    t.setMatchedStatus(5); // a flag, read back as 1
    QCOMPARE(t.matchedStatus(), 1);
    // The 5 was already stored as 1, so writing 1 is no change and the count stays at 3: name,
    // pin, matched status.
    t.setMatchedStatus(1);
    QCOMPARE(spy.count(), 3);
    QVERIFY(!t.hasPendingChange());
    // The property system reaches the named writers.
    QVERIFY(t.setProperty("hpf", 3));
    QCOMPARE(t.hpf(), 3);
    QVERIFY(t.setProperty("audioMute", 1));
    QCOMPARE(t.audioMute(), 1);
    // hpf and audioMute belong to the values that wait for the tick, so the new values can be read
    // but this signal stays silent.
    QCOMPARE(spy.count(), 3);
}

void TestMonitor::frequencyZeroMeansNone()
{
    MonitorChannel t;
    QSignalSpy spy(&t, &MonitorChannel::monitorChannelChanged);
    t.setFrequency(512.05);
    QCOMPARE(spy.count(), 1);
    t.setFrequency(0.0);
    QCOMPARE(t.frequency(), -1.0);
    QCOMPARE(spy.count(), 2);
    // Both writes mean the stored -1. The 0 has to be turned into -1 before it is compared, or
    // each write of 0 would count as a change.
    t.setFrequency(0.0);
    t.setFrequency(-1.0);
    QCOMPARE(spy.count(), 2);
}

void TestMonitor::addressesIgnoreCase()
{
    MonitorChannel t;
    t.setMacAddress("aa:bb:cc:00:11:22");
    t.setIpAddress("fe80::a");
    // Created after the first two writes, so that their signals are not counted.
    QSignalSpy spy(&t, &MonitorChannel::monitorChannelChanged);
    t.setMacAddress("AA:BB:CC:00:11:22");
    t.setIpAddress("FE80::A");
    t.setIPSubnetMask("255.255.255.0");
    t.setIPGatewayAddress("192.168.0.1");
    QCOMPARE(spy.count(), 0);
    // The first spelling stays: a write that differs only in case is dropped entirely, not stored
    // in silence.
    QCOMPARE(t.macAddress(), QString("aa:bb:cc:00:11:22"));
    t.setIpAddress("fe80::b");
    QCOMPARE(spy.count(), 1);
    // Other texts compare exactly.
    t.setChannelName("vox");
    // Here case counts, so both name writes signal and raise the count from 1 to 3.
    t.setChannelName("VOX");
    QCOMPARE(spy.count(), 3);
}

void TestMonitor::pendingSettersWaitForTick()
{
    MonitorChannel t;
    QSignalSpy identity(&t, &MonitorChannel::monitorChannelChanged);
    QSignalSpy level(&t, &MonitorChannel::levelChanged);
    QSignalSpy battery(&t, &MonitorChannel::batteryChanged);
    QSignalSpy transmitter(&t, &MonitorChannel::transmitterChanged);
    QSignalSpy charger(&t, &MonitorChannel::chargerChanged);
    // Reads all five spies in one fixed order: identity, level, battery, transmitter, charger. The
    // expected lists below depend on it.
    auto counts = [&] {
        return QList<int>{identity.count(), level.count(), battery.count(), transmitter.count(),
                          charger.count()};
    };
    t.setRxValueA(-60);
    t.setRxValueB(-61);
    t.setBattRemain(3);
    t.setAudioMuteStatus(1);
    QCOMPARE(counts(), QList<int>({0, 0, 0, 0, 0}));
    QVERIFY(t.hasPendingChange());
    // One signal per changed group, however many of its values changed.
    t.emitPendingChange();
    // The two rx values share the level signal, so four writes give three signals.
    QCOMPARE(counts(), QList<int>({0, 1, 1, 1, 0}));
    QVERIFY(!t.hasPendingChange());
    t.emitPendingChange(); // a tick without pending writes
    QCOMPARE(counts(), QList<int>({0, 1, 1, 1, 0}));
    // Writing the value already held must not mark the level group as changed.
    t.setRxValueA(-60); // unchanged value
    t.emitPendingChange();
    QCOMPARE(counts(), QList<int>({0, 1, 1, 1, 0}));

    t.setChargerNo(2);
    // The value and what is derived from it change at once; only the signal waits for the tick.
    QVERIFY(!t.isPrimaryCharger());
    t.emitPendingChange();
    QCOMPARE(counts(), QList<int>({0, 1, 1, 1, 1}));
}

// The peak holds of a panel given up follow the audio level as the tick
// announces it, and only then; taking them back leaves none kept.
void TestMonitor::keptPeaksCountTheTicksLevels()
{
    MonitorChannel t;
    t.setAudioValue(9);
    // Brings the announced level to 9, so that the holds kept below start from the level the tile
    // last announced.
    t.emitPendingChange();
    // A hold at rest: the peak equals the level, and -1 in holdEndsAt and nextFallAt means that no
    // time is running.
    QVariantMap held{{QStringLiteral("peak"), 9},        {QStringLiteral("level"), 9},
                     {QStringLiteral("holdEndsAt"), -1}, {QStringLiteral("nextFallAt"), -1},
                     {QStringLiteral("holdMs"), 2000},   {QStringLiteral("stepMs"), 100},
                     {QStringLiteral("minimum"), 0},     {QStringLiteral("maximum"), 16}};
    QVariantMap simple = held;
    // The second hold already stands higher, at 12. Both must reach 14, since the new level
    // exceeds either peak.
    simple[QStringLiteral("peak")] = 12;
    t.keepPeaks({held, simple});

    t.setAudioValue(14);
    t.setRxValueA(-50);
    QVariantList holds = t.takeKeptPeaks();
    QCOMPARE(holds.size(), 2);
    // The tile has 14 by now, but no tick has announced it, so the hold still says 9.
    QCOMPARE(holds.at(0).toMap().value(QStringLiteral("level")).toInt(), 9); // not before the tick
    // Taking the holds removed them from the tile, so they must be given back before the tick that
    // is to update them.
    t.keepPeaks(holds);
    t.emitPendingChange();
    // Falling from 14 to 3 leaves the peak at 14 and starts the hold time with the next tick.
    t.setAudioValue(3);
    // The tick's own clock reading is unknown, so it is enclosed between two readings. The hold
    // must end 2000 ms, its holdMs, after a moment between them.
    const qint64 from = QDateTime::currentMSecsSinceEpoch();
    t.emitPendingChange();
    const qint64 to = QDateTime::currentMSecsSinceEpoch();
    // Only the level group changes here, through an rx value. The holds must keep the end time set
    // by the previous tick.
    t.setRxValueA(-40); // a tick without a new audio level
    t.emitPendingChange();

    holds = t.takeKeptPeaks();
    QCOMPARE(holds.size(), 2);
    for (const QVariant &hold : qAsConst(holds)) {
        const QVariantMap map = hold.toMap();
        QCOMPARE(map.value(QStringLiteral("peak")).toInt(), 14);
        QCOMPARE(map.value(QStringLiteral("level")).toInt(), 3);
        const qint64 ends = static_cast<qint64>(map.value(QStringLiteral("holdEndsAt")).toDouble());
        QVERIFY2(ends >= from + 2000 && ends <= to + 2000, qPrintable(QString::number(ends - from)));
        // The peak is still being held, so no fall has been scheduled yet.
        QCOMPARE(map.value(QStringLiteral("nextFallAt")).toDouble(), -1.0);
    }
    QVERIFY(t.takeKeptPeaks().isEmpty());
}

// A loud level that a quiet one replaced before the tick still raises the
// holds' peak, and the quiet one starts their hold.
void TestMonitor::keptPeaksTakeALoudLevelGoneBeforeTheTick()
{
    MonitorChannel t;
    t.setAudioValue(4);
    t.emitPendingChange();
    const QVariantMap rest{{QStringLiteral("peak"), 4},        {QStringLiteral("level"), 4},
                           {QStringLiteral("holdEndsAt"), -1}, {QStringLiteral("nextFallAt"), -1},
                           {QStringLiteral("holdMs"), 2000},   {QStringLiteral("stepMs"), 100},
                           {QStringLiteral("minimum"), 0},     {QStringLiteral("maximum"), 16}};
    t.keepPeaks({rest});
    // The level is back at 4 when the tick comes, the same value as last announced. Comparing just
    // the current level would miss the 14, so the highest one since the last tick has to be
    // remembered.
    t.setAudioValue(14);
    t.setAudioValue(4);
    const qint64 from = QDateTime::currentMSecsSinceEpoch();
    t.emitPendingChange();
    QVariantMap hold = t.takeKeptPeaks().value(0).toMap();
    QCOMPARE(hold.value(QStringLiteral("peak")).toInt(), 14);
    QCOMPARE(hold.value(QStringLiteral("level")).toInt(), 4);
    QVERIFY(hold.value(QStringLiteral("holdEndsAt")).toDouble() >= from + 2000);

    // The next tick counts only its own levels.
    t.keepPeaks({rest});
    // The hold given back has a peak of 4. A result of 14 would mean that the loud level of the
    // earlier tick was not cleared.
    t.setAudioValue(6);
    t.emitPendingChange();
    hold = t.takeKeptPeaks().value(0).toMap();
    QCOMPARE(hold.value(QStringLiteral("peak")).toInt(), 6);
    QCOMPARE(hold.value(QStringLiteral("level")).toInt(), 6);
}

// What the screens bind to: each value that waits for the tick is announced
// by the signal the tick emits for its group, and by nothing else.
void TestMonitor::pendingValuesNotifyTheirGroup_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("notify");
    // The property name also serves as the row name. A value added to a tick group needs a row
    // here, with the signal that its property declares as its notifier.
    const QList<QPair<QByteArray, QByteArray>> rows{{"audioValue", "levelChanged"},
                                                    {"rxValueA", "levelChanged"},
                                                    {"rxValueB", "levelChanged"},
                                                    {"battRemain", "batteryChanged"},
                                                    {"battType", "batteryChanged"},
                                                    {"txPower", "transmitterChanged"},
                                                    {"micStatus", "transmitterChanged"},
                                                    {"lock", "transmitterChanged"},
                                                    {"hpf", "transmitterChanged"},
                                                    {"rfPower", "transmitterChanged"},
                                                    {"gain", "transmitterChanged"},
                                                    {"toneEnable", "transmitterChanged"},
                                                    {"toneDataEnable", "transmitterChanged"},
                                                    {"receiverOutputType", "transmitterChanged"},
                                                    {"audioMute", "transmitterChanged"},
                                                    {"chargerNo", "chargerChanged"},
                                                    {"chargerStatus", "chargerChanged"},
                                                    {"chargerErrStatus", "chargerChanged"},
                                                    {"numOfConnectedCharger", "chargerChanged"}};
    // 7 differs from the starting values checked in defaults, such as gain 16 and micStatus 1, so
    // the write is a real change.
    for (const auto &row : rows)
        QTest::newRow(row.first.constData()) << row.first << 7 << row.second;
}

void TestMonitor::pendingValuesNotifyTheirGroup()
{
    QFETCH(QByteArray, property);
    QFETCH(int, value);
    QFETCH(QByteArray, notify);
    MonitorChannel t;
    const QMetaObject *meta = t.metaObject();
    // A mistyped name gives index -1 and with it an invalid property, which the next line reports.
    const QMetaProperty metaProperty = meta->property(meta->indexOfProperty(property.constData()));
    QVERIFY(metaProperty.isValid());
    QCOMPARE(metaProperty.notifySignal().name(), notify);
    // The spy is built from a signature known only at run time. The leading "2" is the mark that
    // Qt's SIGNAL macro puts in front of a signal's signature.
    QSignalSpy announced(&t, QByteArray("2" + metaProperty.notifySignal().methodSignature()).constData());
    QSignalSpy identity(&t, &MonitorChannel::monitorChannelChanged);
    QVERIFY(t.setProperty(property.constData(), value));
    // Nothing may be heard before the tick; afterwards the group's signal comes once and
    // monitorChannelChanged not at all.
    QCOMPARE(announced.count(), 0);
    t.emitPendingChange();
    QCOMPARE(announced.count(), 1);
    QCOMPARE(identity.count(), 0);
    QCOMPARE(t.property(property.constData()).toInt(), value);
}

void TestMonitor::chargerPortsUpdateInPlace()
{
    Channel channel;
    channel.addChargerPort(port(1, 10));
    channel.addChargerPort(port(2, 20));

    MonitorChannel t;
    t.updateChargerPorts(channel.getChargerPortList());
    QVERIFY(t.hasPendingChange());
    t.emitPendingChange();
    const QList<ChargerPortData *> first = t.getChargerPortList();
    QCOMPARE(first.size(), 2);
    // The tile works with copies that it owns, so a change to the channel's ports reaches it only
    // through updateChargerPorts.
    QVERIFY(first.at(0) != channel.getChargerPortList().at(0));
    QCOMPARE(first.at(0)->parent(), &t);
    QCOMPARE(first.at(1)->chargerRate(), 20);

    // Same number of bays: the tile's objects stay and take the new values.
    t.updateChargerPorts(channel.getChargerPortList());
    // An update with equal values must not leave work for the tick.
    QVERIFY(!t.hasPendingChange());
    // Changes just the channel's port; the tile's copy still has 20 until the next update.
    channel.getChargerPortList().at(1)->setChargerRate(55);
    QSignalSpy portSpy(first.at(1), &ChargerPortData::chargerPortDataChanged);
    t.updateChargerPorts(channel.getChargerPortList());
    QVERIFY(t.hasPendingChange());
    // The same pointers as before, so whoever holds one of these port objects can go on using it.
    QCOMPARE(t.getChargerPortList(), first);
    QCOMPARE(first.at(1)->chargerRate(), 55);
    // The port object signals at once, while the tile's own charger signal still waits for the
    // tick.
    QCOMPARE(portSpy.count(), 1);
    t.emitPendingChange();

    // Another number of bays: new objects; the old ones go after the signal.
    QPointer<ChargerPortData> old = first.at(0);
    channel.addChargerPort(port(3, 30));
    t.updateChargerPorts(channel.getChargerPortList());
    QCOMPARE(t.getChargerPortList().size(), 3);
    // Run on purpose before the tick: the replaced port must survive it, because users of the old
    // list have not yet been told of the new one.
    flushDeletes();
    QVERIFY(old);
    t.emitPendingChange();
    // The tick has announced the new list and only then released the old objects, so this flush
    // removes them.
    flushDeletes();
    QVERIFY(!old);

    // Two empty lists are the same.
    MonitorChannel empty;
    empty.updateChargerPorts({});
    QVERIFY(!empty.hasPendingChange());
}

void TestMonitor::copiesFromChannelAndDevice()
{
    Device device;
    // The names cross over between the classes: the device's id becomes the tile's deviceID, and
    // the device's deviceID becomes the tile's deviceNwID.
    device.setId(7);
    device.setDeviceID(42);
    device.setDeviceType(CATEGORY_WIRELESS_MICROPHONE);
    device.setModelName(MODEL_NAME_LARK_RX);
    device.setBandName("B1");
    device.setIpAddress("192.168.0.20");
    device.setMatchedStatus(true);
    auto *channel = new Channel(&device);
    channel->setId(11);
    channel->setRx("2");
    channel->setChannelName("Vox");
    channel->setFrequency(512.05);
    channel->setGroup("3");
    channel->setChannel("4");
    channel->setRxValueA(-55);
    // Arrives in the tile as gain. The 20 differs from the tile's default of 16, so the copy can
    // be seen.
    channel->setLiveGain(20);
    channel->setTxPower(50);
    device.addChannel(channel);

    MonitorChannel t;
    t.updateFromDevice(&device);
    t.updateFromChannel(channel);
    QCOMPARE(t.deviceID(), 7);
    QCOMPARE(t.deviceNwID(), 42);
    QCOMPARE(t.modelName(), MODEL_NAME_LARK_RX);
    QCOMPARE(t.ipAddress(), QString("192.168.0.20"));
    QCOMPARE(t.matchedStatus(), 1);
    // One channel has been added to the device; with three the value is 3, as in
    // deviceChangeRelinksCharger.
    QCOMPARE(t.numOfConnectedCharger(), 1);
    QCOMPARE(t.channelID(), 11);
    QCOMPARE(t.rx(), QString("2"));
    QCOMPARE(t.frequency(), 512.05);
    QCOMPARE(t.groupNum(), QString("3"));
    QCOMPARE(t.channelNum(), QString("4"));
    QCOMPARE(t.rxValueA(), -55);
    QCOMPARE(t.gain(), 20);
    QCOMPARE(t.txPower(), 50);
    // A missing source has to be accepted by both calls, and the checks further down still find
    // the values copied before.
    t.updateFromDevice(nullptr);
    t.updateFromChannel(nullptr);

    // Linked: live values wait for the tick, names signal at once.
    QObject::connect(channel, &Channel::emitToMonitorChannels, &t, &MonitorChannel::channelInfoChanged);
    QObject::connect(channel, &Channel::channelChanged, &t, &MonitorChannel::channelInfoChanged);
    // The copies above left changes waiting. They are sent before the spies exist, so the counts
    // below come only from the linked channel.
    t.emitPendingChange();
    QSignalSpy spy(&t, &MonitorChannel::monitorChannelChanged);
    QSignalSpy level(&t, &MonitorChannel::levelChanged);
    QSignalSpy battery(&t, &MonitorChannel::batteryChanged);
    channel->setRxValueA(-70);
    channel->setRxValueB(-72);
    channel->setBattRemain(2);
    // Three live values have changed without a signal, yet the next line can already read one of
    // them.
    QCOMPARE(spy.count() + level.count() + battery.count(), 0);
    QCOMPARE(t.rxValueB(), -72);
    t.emitPendingChange();
    QCOMPARE(level.count(), 1);
    QCOMPARE(battery.count(), 1);
    // Level and battery have their own signals, so the one for names and addresses must not fire
    // with them.
    QCOMPARE(spy.count(), 0);
    channel->setChannelName("Lead");
    QCOMPARE(t.channelName(), QString("Lead"));
    QCOMPARE(spy.count(), 1);
    // channelInfoChanged leaves the id, rx and transmit power alone.
    channel->setId(99);
    channel->setRx("3");
    // Both keep the values from updateFromChannel, although the channel has changed since.
    QCOMPARE(t.channelID(), 11);
    QCOMPARE(t.rx(), QString("2"));
}

void TestMonitor::deviceChangeRelinksCharger()
{
    Device device;
    device.setDeviceType(CATEGORY_BATTERY_CHARGER);
    device.setModelName(MODEL_NAME_CHARGER);
    QList<Channel *> chargers;
    for (int no = 1; no <= 3; ++no) {
        auto *charger = new Channel(&device);
        charger->setRx("1"); // chargers of one unit may share an rx text
        charger->setChargerNo(no);
        device.addChannel(charger);
        chargers.append(charger);
    }
    MonitorChannel t;
    t.setRx("1");
    // With the same rx text on all three chargers, the charger number is what selects the tile's
    // source.
    t.setChargerNo(2);
    QObject::connect(&device, &Device::deviceChanged, &t, &MonitorChannel::deviceInfoChanged);
    // The change signal of the device brings the new address to the tile and also links it to its
    // charger. No direct connection to a Channel is made in this test.
    device.setIpAddress("192.168.0.30");
    device.setIpAddress("192.168.0.31"); // a second link is not made
    QCOMPARE(t.ipAddress(), QString("192.168.0.31"));
    QCOMPARE(t.numOfConnectedCharger(), 3);

    chargers.at(0)->setChargerName("First");
    // Charger 1 is not the tile's charger, so its new name must not arrive here.
    QCOMPARE(t.chargerName(), QString());
    chargers.at(1)->setChargerName("Second");
    QCOMPARE(t.chargerName(), QString("Second"));
    QSignalSpy spy(&t, &MonitorChannel::monitorChannelChanged);
    chargers.at(1)->setChargerName("Third");
    QCOMPARE(spy.count(), 1); // one connection only
}

// Flat sizes are not upright sizes turned round: a simple microphone tile is 300 high upright but
// 260 wide flat, and a full one 550 against 495. Only the short side is 109 in all these rows.
void TestMonitor::tileSizes_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("simple");
    QTest::addColumn<bool>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::newRow("mic simple upright") << CATEGORY_WIRELESS_MICROPHONE << true << true << QSize(109, 300);
    QTest::newRow("mic simple flat") << CATEGORY_WIRELESS_MICROPHONE << true << false << QSize(260, 109);
    QTest::newRow("mic full upright") << CATEGORY_WIRELESS_MICROPHONE << false << true << QSize(109, 550);
    QTest::newRow("mic full flat") << CATEGORY_WIRELESS_MICROPHONE << false << false << QSize(495, 109);
    QTest::newRow("charger upright") << CATEGORY_BATTERY_CHARGER << true << true << QSize(109, 310);
    QTest::newRow("charger flat") << CATEGORY_BATTERY_CHARGER << false << false << QSize(300, 109);
    // A default QSize is the invalid size of -1 by -1, not an empty 0 by 0.
    QTest::newRow("in-ear") << CATEGORY_IN_EAR_MONITOR << false << true << QSize();
}

void TestMonitor::tileSizes()
{
    QFETCH(QString, type);
    QFETCH(bool, simple);
    QFETCH(bool, orientation);
    QTEST(MonitorTileSize::tileSize(type, simple, orientation), "size");
}

void TestMonitor::groupSize_data()
{
    QTest::addColumn<int>("tiles");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("orientation");
    // Across the stacking direction a frame adds 20 px once per group, not per row or column: the
    // two upright rows give 2 * 550 + 20 = 1120 high, and the two flat columns 2 * 495 + 20 = 1010
    // wide.
    QTest::addColumn<QList<int>>("expected"); // numCol, numRow, groupWidth, groupHeight

    // Three tiles side by side are 3 * 109 = 327 wide, and the frame makes the height 550 + 20 =
    // 570.
    QTest::newRow("three upright mics")
        << 3 << CATEGORY_WIRELESS_MICROPHONE << 1000 << 800 << true << QList<int>{3, 1, 327, 570};
    // Flat tiles stack downwards: 3 * 109 = 327 high and 495 + 20 = 515 wide.
    QTest::newRow("three flat mics") << 3 << CATEGORY_WIRELESS_MICROPHONE << 1000 << 400 << false
                                     << QList<int>{1, 3, 515, 327};
    // A group of one tile is exactly the size of its tile, without the 20 px. Page layout depends
    // on this too, as in pageLayoutHasNoRowLimit.
    QTest::newRow("one charger, no frame")
        << 1 << CATEGORY_BATTERY_CHARGER << 1000 << 800 << true << QList<int>{1, 1, 109, 310};
    // 990 px hold nine upright tiles (981); the tenth starts a second row.
    QTest::newRow("upright rows wrap")
        << 10 << CATEGORY_WIRELESS_MICROPHONE << 1000 << 800 << true << QList<int>{9, 2, 981, 1120};
    // 390 px hold three flat tiles (327); the fourth starts a second column.
    QTest::newRow("flat columns wrap")
        << 4 << CATEGORY_WIRELESS_MICROPHONE << 1000 << 400 << false << QList<int>{2, 3, 1010, 327};
    // Neither tile has a valid size, so no column is counted, but one row and the frame's 20 px
    // remain.
    QTest::newRow("in-ear tiles take no place")
        << 2 << CATEGORY_IN_EAR_MONITOR << 1000 << 800 << true << QList<int>{0, 1, 0, 20};
}

void TestMonitor::groupSize()
{
    QFETCH(int, tiles);
    QFETCH(QString, type);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, orientation);
    QFETCH(QList<int>, expected);

    QScopedPointer<GroupList> group(groupOf(1, tiles, type));
    group->calGroupSize(width, height, orientation);
    // calGroupSize returns nothing; it leaves its results in the group, where these four getters
    // read them.
    QCOMPARE((QList<int>{group->numCol(), group->numRow(), group->groupWidth(), group->groupHeight()}),
             expected);
}

void TestMonitor::hiddenGroupIsSkippedButSized()
{
    PageList page;
    QScopedPointer<GroupList> hidden(groupOf(1, 2));
    QScopedPointer<GroupList> shown(groupOf(2, 1));
    // A group has no visibility of its own here: it counts as hidden because all its tiles are.
    for (MonitorChannel *t : hidden->getChannels())
        t->setIsVisible(false);
    // A mark that the layout would overwrite if it placed the hidden group.
    hidden->setXTempPos(500);
    page.addGroup(hidden.data());
    page.addGroup(shown.data());
    QVERIFY(!hidden->isVisible());
    page.calTemporaryPos(1000, 800, true);
    QCOMPARE(hidden->xTmpPos(), 500);
    QCOMPARE(hidden->groupHeight(), 20); // recomputed: no tile shown, frame only
    // The visible group gets the place at the origin, as if the hidden one before it did not
    // exist.
    QCOMPARE(shown->xTmpPos(), 0);
    QCOMPARE(shown->yTmpPos(), 0);
    // The layout call also stores its orientation argument in the page.
    QVERIFY(page.orientation());
}

void TestMonitor::pageWrapsGroups()
{
    PageList page;
    QList<GroupList *> groups{groupOf(1, 5), groupOf(2, 5), groupOf(3, 1)};
    for (GroupList *group : groups)
        page.addGroup(group);
    // Upright: 5 tiles = 545 wide, 570 high; the second group would end at 1090 > 990.
    page.calTemporaryPos(1000, 800, true);
    // The third group follows the second in the new row: it starts at 545 and ends at 545 + 109 =
    // 654, within the usable 990.
    QCOMPARE(groups.at(0)->xTmpPos(), 0);
    QCOMPARE(groups.at(1)->xTmpPos(), 0);
    QCOMPARE(groups.at(1)->yTmpPos(), 570);
    QCOMPARE(groups.at(2)->xTmpPos(), 545);
    QCOMPARE(groups.at(2)->yTmpPos(), 570);
    // The groups reach only to x = 1090 - 436 = 654, so the width stays at the given 1000. Two
    // rows of 570 exceed the given 800 and make the height 1140.
    QCOMPARE(page.pageAreaRealW(), 1000);
    QCOMPARE(page.pageAreaRealH(), 1140);

    // Flat: each 5-tile group is 515 wide and 545 high; columns wrap at 790.
    page.calTemporaryPos(1000, 800, false);
    QCOMPARE(groups.at(0)->xTmpPos(), 0);
    QCOMPARE(groups.at(0)->yTmpPos(), 0);
    QCOMPARE(groups.at(1)->xTmpPos(), 515);
    QCOMPARE(groups.at(1)->yTmpPos(), 0);
    QCOMPARE(groups.at(2)->xTmpPos(), 515);
    QCOMPARE(groups.at(2)->yTmpPos(), 545);
    // Two columns of 515 give 1030, more than the given 1000. The height stays at 800, as the
    // tallest column ends at 545 + 109 = 654.
    QCOMPARE(page.pageAreaRealW(), 1030);
    QCOMPARE(page.pageAreaRealH(), 800);
    // The page has not taken over the groups, so the test deletes them.
    qDeleteAll(groups);
}

void TestMonitor::pageLayoutHasNoRowLimit()
{
    // More groups than the 100 rows an older layout held, each on its own row.
    PageList page;
    QList<GroupList *> groups;
    for (int i = 0; i < 150; ++i) {
        groups.append(groupOf(i + 1, 1));
        page.addGroup(groups.last());
    }
    // A width of 150 leaves 140 px for tiles, room for one of 109 but not for two at 218. The
    // groups have one tile and so no frame, which makes each row 550 high.
    page.calTemporaryPos(150, 800, true);
    QCOMPARE(groups.last()->yTmpPos(), 149 * 550);
    QCOMPARE(page.pageAreaRealH(), 150 * 550);
    qDeleteAll(groups);
}

void TestMonitor::updatePageRealSize()
{
    PageList page;
    QScopedPointer<GroupList> group(groupOf(1, 1));
    page.addGroup(group.data());
    // Positions are set by hand and calTemporaryPos is not called, so updatePageRealSize has to
    // measure the page from where the groups stand.
    group->setXTempPos(950);
    group->setYTempPos(100);
    page.updatePageRealSize(1000, 800, true);
    QCOMPARE(page.pageAreaRealW(), 950 + 109 + 20);
    // The group ends well above 800, so the height stays at the given value.
    QCOMPARE(page.pageAreaRealH(), 800);
    group->setXTempPos(10);
    page.updatePageRealSize(1000, 800, true);
    // 10 + 109 + 20 is 139, less than the area, so the width returns to 1000: the size is worked
    // out anew and does not only grow.
    QCOMPARE(page.pageAreaRealW(), 1000);
}

void TestMonitor::pinnedGroups()
{
    PageList page;
    QScopedPointer<GroupList> pinned(groupOf(1, 2));
    QScopedPointer<GroupList> free(groupOf(2, 1));
    page.addGroup(pinned.data());
    page.addGroup(free.data());
    QVERIFY(!page.chkExistPinStatus(1000, 800, true, false));
    // One pinned tile is enough to make the whole group count as pinned.
    pinned->getChannels().at(1)->setPinStatus(true);
    pinned->setXTempPos(700);
    // With false as the last argument, a pinned group counts wherever it stands.
    QVERIFY(page.chkExistPinStatus(1000, 800, true, false));
    QVERIFY(!page.chkExistPinStatus(1000, 800, true, true));
    // With true, the position matters: two tiles starting at 700 end at 918, inside an area 1000
    // wide, but lie beyond one of 600.
    QVERIFY(page.chkExistPinStatus(600, 800, true, true));

    page.calTemporaryPos(1000, 800, true);
    QCOMPARE(pinned->xTmpPos(), 700); // pinned groups stay and take no place
    QCOMPARE(free->xTmpPos(), 0);

    page.resetAllPinStatus(false);
    QVERIFY(!pinned->hasPinnedChannel());
    QVERIFY(!pinned->getChannels().at(0)->pinStatus());
}

void TestMonitor::pageLookups()
{
    PageList page;
    // A page without groups answers with an empty text, 0 and null, so callers have to check the
    // pointer.
    QCOMPARE(page.getGroupIdsString(), QString());
    QCOMPARE(page.getMaxGroupId(), 0);
    QVERIFY(!page.findChannelByRx(1, "1"));

    QScopedPointer<GroupList> a(groupOf(3, 2));
    QScopedPointer<GroupList> b(groupOf(9, 1, CATEGORY_BATTERY_CHARGER));
    a->getChannels().at(1)->setDeviceID(4);
    a->getChannels().at(1)->setRx("A");
    b->firstChannel()->setDeviceID(5);
    b->firstChannel()->setChargerNo(3);
    page.addGroup(a.data());
    page.addGroup(b.data());
    // Each id is followed by a colon, the last one too, so splitting this text gives an empty part
    // at the end.
    QCOMPARE(page.getGroupIdsString(), QString("3:9:"));
    QCOMPARE(page.getMaxGroupId(), 9);
    QCOMPARE(page.getTotalChannels(), 3);
    // The rx text is trimmed and compared without regard to case: " a " finds the tile whose rx is
    // "A". The device id has to match as well, as the next line shows.
    QCOMPARE(page.findChannelByRx(4, " a "), a->getChannels().at(1));
    QVERIFY(!page.findChannelByRx(5, "a"));
    QCOMPARE(page.findChannelByCharger(5, 3), b->firstChannel());
    QVERIFY(!page.findChannelByCharger(5, 2));

    page.setColorOfAllGroups("#123456");
    QCOMPARE(b->groupColor(), QString("#123456"));
    page.setChannelsVisible(false);
    QVERIFY(!a->isVisible());
    QVERIFY(!b->isVisible());

    a->getChannels().at(0)->setRxValueA(-50);
    QSignalSpy spy(a->getChannels().at(0), &MonitorChannel::levelChanged);
    // refreshGroups passes the tick on to the tiles. It does so even though setChannelsVisible has
    // just hidden them all.
    page.refreshGroups();
    QCOMPARE(spy.count(), 1);
}

void TestMonitor::removeGroups()
{
    PageList page;
    QScopedPointer<GroupList> a(groupOf(1, 1));
    QScopedPointer<GroupList> b(groupOf(2, 1));
    page.addGroup(a.data());
    page.addGroup(b.data());
    // 2 equals the number of groups, so it is one past the end; it and -1 are ignored.
    page.removeGroupAt(2);
    page.removeGroupAt(-1);
    QCOMPARE(page.getGroups().size(), 2);
    page.removeGroupById(7);
    page.removeGroupById(1);
    QCOMPARE(page.getGroups(), QList<GroupList *>{b.data()});
    page.removeGroupAt(0);
    QVERIFY(page.getGroups().isEmpty());
    flushDeletes();
    // The flush would have carried out a deferred delete by the page. The scoped pointers still
    // own both groups, so the page may only forget them.
    QVERIFY(a->firstChannel()); // not deleted by the page
}

void TestMonitor::moveGroupOnto_data()
{
    QTest::addColumn<int>("moved");
    QTest::addColumn<int>("target");
    QTest::addColumn<QList<int>>("order"); // group ids afterwards
    QTest::addColumn<bool>("changed");
    // The moved group takes the target's place: 1 goes to the place of 3, and 2 and 3 each move
    // one step forward.
    QTest::newRow("forward: the ones between move back") << 1 << 3 << QList<int>{2, 3, 1, 4} << true;
    // In the other direction 4 takes the place of 2, and 2 and 3 each move one step back.
    QTest::newRow("backward: the ones between move on") << 4 << 2 << QList<int>{1, 4, 2, 3} << true;
    QTest::newRow("onto the neighbour") << 2 << 3 << QList<int>{1, 3, 2, 4} << true;
    // The result tells whether the order changed, so a move onto itself returns false just like an
    // unknown id.
    QTest::newRow("onto itself") << 2 << 2 << QList<int>{1, 2, 3, 4} << false;
    QTest::newRow("no such target") << 2 << 9 << QList<int>{1, 2, 3, 4} << false;
    QTest::newRow("no such group") << 9 << 2 << QList<int>{1, 2, 3, 4} << false;
}

void TestMonitor::moveGroupOnto()
{
    QFETCH(int, moved);
    QFETCH(int, target);
    QFETCH(QList<int>, order);
    QFETCH(bool, changed);
    PageList page;
    // Owns the groups for the length of the test; the page receives only the plain pointers.
    QList<QSharedPointer<GroupList>> groups;
    for (int id = 1; id <= 4; ++id) {
        groups.append(QSharedPointer<GroupList>(groupOf(id, 1)));
        page.addGroup(groups.last().data());
    }
    QCOMPARE(page.moveGroupOnto(moved, target), changed);
    QList<int> ids;
    for (const GroupList *group : page.getGroups())
        ids.append(group->id());
    QCOMPARE(ids, order);
}

void TestMonitor::unGroupMakesOneGroupPerTile()
{
    // Held by pointer so that the page can be destroyed in the middle of the test and the fate of
    // the tiles checked afterwards.
    QScopedPointer<PageList> page(new PageList);
    QScopedPointer<GroupList> other(groupOf(7, 1));
    // Not a scoped pointer, because unGroup itself disposes of this group; the QPointer shows when
    // it has gone.
    QPointer<GroupList> merged = groupOf(2, 3);
    const QList<MonitorChannel *> tiles = merged->getChannels();
    QList<QPointer<MonitorChannel>> watched;
    for (MonitorChannel *t : tiles) {
        watched.append(t);
        t->setPinStatus(true);
    }
    page->addGroup(merged);
    page->addGroup(other.data());

    page->unGroup(42); // no such group
    QCOMPARE(page->getGroups().size(), 2);

    page->unGroup(2);
    const QList<GroupList *> groups = page->getGroups();
    QCOMPARE(groups.size(), 4);
    // The group that is taken apart leaves its place, and the new ones are appended behind those
    // that remain.
    QCOMPARE(groups.at(0), other.data());
    for (int i = 0; i < 3; ++i) {
        // New ids continue from the highest on the page. That is 7, so the three tiles get groups
        // 8, 9 and 10.
        QCOMPARE(groups.at(i + 1)->id(), 8 + i);
        QCOMPARE(groups.at(i + 1)->getChannels(), QList<MonitorChannel *>{tiles.at(i)});
        // The tiles must get their new parent before the old group is deleted, or they would be
        // deleted with it as its children.
        QCOMPARE(tiles.at(i)->parent(), groups.at(i + 1));
        QVERIFY(!tiles.at(i)->pinStatus());
    }

    // The emptied group goes, the tiles stay with their new groups.
    flushDeletes();
    QVERIFY(!merged);
    for (const QPointer<MonitorChannel> &t : watched)
        QVERIFY(t);
    // The groups made by unGroup belong to the page, so they and their tiles go with it. The group
    // with id 7 came from the test and stays with its scoped pointer.
    page.reset();
    for (const QPointer<MonitorChannel> &t : watched)
        QVERIFY(!t);
}

void TestMonitor::setChannelsKeepsListedTiles()
{
    QScopedPointer<GroupList> group(groupOf(1, 3));
    const QList<MonitorChannel *> tiles = group->getChannels();
    QPointer<MonitorChannel> dropped = tiles.at(1);
    QPointer<MonitorChannel> kept = tiles.at(2);
    auto *added = new MonitorChannel;

    // Reorders two tiles, leaves out the middle one and adds a new one, all in one call. The order
    // given becomes the group's order.
    group->setChannels({tiles.at(2), tiles.at(0), added});
    QCOMPARE(group->getChannels(), (QList<MonitorChannel *>{tiles.at(2), tiles.at(0), added}));
    QCOMPARE(added->parent(), group.data());
    flushDeletes();
    // Only the tile missing from the new list is deleted, and that through a deferred delete,
    // which is why the flush comes first.
    QVERIFY(!dropped);
    QVERIFY(kept);

    // Fed with its own tiles the group deletes nothing.
    group->setChannels(group->getChannels());
    flushDeletes();
    QVERIFY(kept);
    QCOMPARE(group->channelCount(), 3);

    group->clearChannels();
    flushDeletes();
    QVERIFY(!kept);
    // An empty group answers with null, a case that sortGroupsByFirstTile meets again.
    QVERIFY(!group->firstChannel());
}

void TestMonitor::positionsSaveAndRevert()
{
    PageList page;
    QScopedPointer<GroupList> group(groupOf(1, 1));
    page.addGroup(group.data());
    // -1 stands for a position that has never been saved.
    QCOMPARE(group->xPos(), -1);
    group->setXTempPos(30);
    group->setYTempPos(40);
    // There is nothing to go back to until savePositionGroup has run.
    QVERIFY(!page.revertStatus());
    page.savePositionGroup();
    QVERIFY(page.revertStatus());
    QCOMPARE(group->xPos(), 30);
    QCOMPARE(group->yPos(), 40);
    // Moves the temporary position only; the saved 30 stays and is what the revert puts back.
    group->setXTempPos(300);
    QSignalSpy spy(group.data(), &GroupList::groupListChanged);
    page.revertPositionGroup();
    QCOMPARE(group->xTmpPos(), 30);
    // The revert changes the temporary position without sending groupListChanged.
    QCOMPARE(spy.count(), 0);
}

void TestMonitor::compareSortText_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    // 0 means equal, 1 that a comes first and 2 that b does.
    QTest::addColumn<int>("result");
    // As plain text "10" would come before "9", so digits have to be compared as numbers.
    QTest::newRow("numbers by value") << "9"
                                      << "10" << 1;
    // Neither number fits into 64 bits, so converting them to an integer type would fail.
    QTest::newRow("long numbers by value") << "100000000000000000000"
                                           << "99999999999999999999" << 2;
    // Leading zeros do not count, so the two are equal although the texts differ.
    QTest::newRow("equal numbers") << "07"
                                   << "7" << 0;
    QTest::newRow("number before text") << "10"
                                        << "Vox" << 1;
    QTest::newRow("blank before number") << ""
                                         << "9" << 1;
    // A text without a letter or digit ranks as blank, and blank comes before numbers and other
    // text.
    QTest::newRow("dashes are blank") << "--"
                                      << "9" << 1;
    QTest::newRow("text after blank") << "Vox"
                                      << "--" << 2;
    // When both are blank the texts themselves decide, which keeps the order definite.
    QTest::newRow("blanks by text") << ""
                                    << "--" << 1;
    QTest::newRow("texts case-sensitive") << "B1"
                                          << "BA" << 1;
    QTest::newRow("upper before lower") << "Vox"
                                        << "vox" << 1;
    // The minus sign makes this text rather than a number, and text comes after the number 3. The
    // 5 in it keeps it from being blank.
    QTest::newRow("signed is text") << "-5"
                                    << "3" << 2;
    QTest::newRow("equal texts") << "Vox"
                                 << "Vox" << 0;
}

void TestMonitor::compareSortText()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QTEST(MonitorSortComparator::compareSortText(a, b), "result");
    QVERIFY(MonitorSortComparator::hasNoLetterOrDigit(QString()));
    QVERIFY(!MonitorSortComparator::hasNoLetterOrDigit(" a "));
}

void TestMonitor::sortChannels_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QString>("order"); // channel names after the sort

    // Shows the ranks in one row: the blank "--", the numbers 9 and 10 by value, then text with
    // upper case before lower case.
    QTest::newRow("channel name up") << int(MonitorSortChannelName) << true << "--,9,10,Vox,ch";
    // The exact reverse of the row above, so blanks come last when sorting downwards.
    QTest::newRow("channel name down") << int(MonitorSortChannelName) << false << "ch,Vox,10,9,--";
    // Sorts by the number set with setDeviceNwID, 10 to 50 in the rows below, not by the tile's
    // deviceID.
    QTest::newRow("device id up") << int(MonitorSortDeviceId) << true << "Vox,10,ch,9,--";
    QTest::newRow("frequency up") << int(MonitorSortFrequency) << true << "--,9,ch,10,Vox";
    // Lark groups: 18 has no code (blank); 12 is "B1", 1 is "BA", 2 is "BB"; "x" is not Lark.
    QTest::newRow("group number up") << int(MonitorSortGroupNumber) << true << "9,Vox,ch,--,10";
    // Same model: by band "A" < "B" < "C" < "D"; the other model after.
    QTest::newRow("model name up") << int(MonitorSortModelName) << true << "--,9,Vox,ch,10";
    // A key that is not known must leave the tiles in the order in which they were added.
    QTest::newRow("unknown key keeps order") << 7 << true << "9,10,Vox,--,ch";
}

void TestMonitor::sortChannels()
{
    QFETCH(int, key);
    QFETCH(bool, ascending);
    QFETCH(QString, order);

    struct Row
    {
        const char *name;
        int nwid;
        double frequency;
        const char *group;
        const char *band;
    };
    // Name, network id, frequency, group and band each give a different order, so a sort by the
    // wrong value would show. The tile "10" has band "A" but another model, which proves that the
    // model is compared before the band.
    const Row rows[] = {
        {"9", 40, 500.0, "18", "B"}, {"10", 20, 600.0, "x", "A"}, {"Vox", 10, 700.0, "12", "C"},
        {"--", 50, 480.0, "2", "A"}, {"ch", 30, 550.0, "1", "D"},
    };
    QScopedPointer<GroupList> group(new GroupList);
    for (const Row &row : rows) {
        MonitorChannel *t = tile(CATEGORY_WIRELESS_MICROPHONE);
        t->setChannelName(row.name);
        t->setDeviceNwID(row.nwid);
        t->setFrequency(row.frequency);
        t->setGroupNum(row.group);
        t->setBandName(row.band);
        t->setModelName(MODEL_NAME_LARK_RX);
        group->addChannel(t);
    }
    // One tile of another model: its group text is kept as it is.
    group->getChannels().at(1)->setModelName("ZZ-9");

    // Sorts the group's own list in place, so the result is read back through getChannels.
    group->sortChannels(key, ascending);
    QStringList names;
    for (MonitorChannel *t : group->getChannels())
        names << t->channelName();
    QCOMPARE(names.join(','), order);
}

void TestMonitor::chargerSortRules()
{
    QScopedPointer<GroupList> group(new GroupList);
    MonitorChannel *mic = tile(CATEGORY_WIRELESS_MICROPHONE);
    mic->setChannelName("A");
    // Shares id 5 and the label "Bay" with the next charger, so only the charger number can
    // separate the two. It is added first although its number is higher.
    MonitorChannel *second = tile(CATEGORY_BATTERY_CHARGER);
    second->setId(5);
    second->setChargerNo(2);
    second->setChargerName("Bay");
    MonitorChannel *first = tile(CATEGORY_BATTERY_CHARGER);
    first->setId(5);
    first->setChargerNo(1);
    first->setChargerName("Bay");
    MonitorChannel *labelled = tile(CATEGORY_BATTERY_CHARGER);
    labelled->setId(1);
    labelled->setChargerName("Zed");
    group->addChannel(mic);
    group->addChannel(second);
    group->addChannel(first);
    group->addChannel(labelled);

    auto order = [&]() {
        QList<MonitorChannel *> tiles = group->getChannels();
        return tiles;
    };
    // Frequency key: chargers first, by id, then charger number.
    group->sortChannels(MonitorSortFrequency, true);
    // Id 1 comes before id 5, and within id 5 charger 1 before charger 2. The microphone follows
    // although it was added first.
    QCOMPARE(order(), (QList<MonitorChannel *>{labelled, first, second, mic}));
    group->sortChannels(MonitorSortFrequency, false);
    // Descending reverses the rule for chargers too, which puts the microphone in front.
    QCOMPARE(order(), (QList<MonitorChannel *>{mic, second, first, labelled}));
    // Channel name: different labels sort by label, equal labels by id and number.
    group->sortChannels(MonitorSortChannelName, true);
    // "Bay" sorts before "Zed", although "Zed" has the lower id. The microphone is called "A" and
    // still comes last, since chargers go first whatever the label.
    QCOMPARE(order(), (QList<MonitorChannel *>{first, second, labelled, mic}));
    group->sortChannels(MonitorSortGroupNumber, true);
    QCOMPARE(order().last(), mic);
}

void TestMonitor::sortGroupsByFirstTile()
{
    PageList page;
    // Has no first tile to compare, so sorting must cope with the null that firstChannel returns.
    QScopedPointer<GroupList> empty(new GroupList);
    QScopedPointer<GroupList> b(groupOf(1, 1));
    QScopedPointer<GroupList> a(groupOf(2, 1));
    QScopedPointer<GroupList> charger(groupOf(3, 1, CATEGORY_BATTERY_CHARGER));
    b->firstChannel()->setChannelName("B");
    a->firstChannel()->setChannelName("A");
    page.addGroup(b.data());
    page.addGroup(empty.data());
    page.addGroup(a.data());
    page.addGroup(charger.data());
    page.sortGroups(MonitorSortChannelName, true);
    // The charger group leads, then the empty one, then the groups of "A" and "B" by the name of
    // their first tile.
    QCOMPARE(page.getGroups(), (QList<GroupList *>{charger.data(), empty.data(), a.data(), b.data()}));
    // With an unknown key and descending order the charger group still has to stay in front.
    page.sortGroups(9, false);
    QCOMPARE(page.getGroups().first(), charger.data());
}

// Supplies the QCoreApplication through which flushDeletes sends its events.
QTEST_GUILESS_MAIN(TestMonitor)
#include "tst_monitor.moc"
