// Level notifications of a matched unit: the alert sequences of the low-RF and
// low-battery rules, the first transmitter mute state, and that only matched
// units are heard.

#include "common/constants.h"
#include "datamanager/datamanager.h"
#include "fixture_datamanager.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "tests/support/testnetwork.h"

#include <QtTest>

#include <memory>

namespace {
// Feeds hand-built level notifications to DataManager::ApplyLevelChanged() and checks the alerts,
// the walk test signals and the channel values that result. init() links one matched unit with a
// single channel for rx "1" at this address, and levelBlock() builds the flat list of strings sent
// to it. The alert rules depend on what came before, so the order of notifications within a case
// matters and each case starts with a new manager. Signal spies record only from their
// construction on, so where a case creates one decides which notifications it counts.
const QString kIp = TestNetwork::unitAddress(21);

// One level notification with a single block for rx "1".
QList<QString> levelBlock(int rssi, int battery, int txMute = 0, int tone = 1)
{
    // The first element is the number of blocks that follow. Because of it, index k within the
    // block is index k + 1 in the finished list.
    QList<QString> v{QStringLiteral("1")};
    QList<QString> block;
    for (int i = 0; i < 29; ++i)
        block << QStringLiteral("0");
    block[0] = QStringLiteral("1");
    block[4] = QString::number(rssi);
    // Follows the first level 5 lower, so one argument moves both: -80 gives -80 and -85.
    block[6] = QString::number(rssi - 5);
    block[17] = QString::number(txMute);
    block[18] = QString::number(tone);
    block[19] = QString::number(tone);
    block[25] = QString::number(battery);
    block[26] = QStringLiteral("470000000");
    return v + block;
}
} // namespace

class TestNotifications : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lowRfSequence();
    void lowBatterySequence();
    void firstNotificationTxMute_data();
    void firstNotificationTxMute();
    void unmatchedUnitIsIgnored();
    void shortListIsAbandoned();
    void monitorsToldOncePerBlock_data();
    void monitorsToldOncePerBlock();

private:
    QList<int> alertTexts(const QList<QList<QVariant>> &spy) const;
    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_dm;
    // Handed to the device list in init() and not reset in cleanup(), so it is only to be used
    // between the two.
    Device *m_unit = nullptr;
};

void TestNotifications::init()
{
    m_fixture = std::make_unique<DataManagerFixture>();
    m_dm = std::make_unique<DataManager>();
    m_unit = new Device();
    m_unit->setModelName(MODEL_NAME_LARK_RX);
    m_unit->setIpAddress(kIp);
    m_unit->setMatchedStatus(true);
    auto *channel = new Channel(m_unit);
    channel->setRx(QStringLiteral("1"));
    channel->setChannelName(QStringLiteral("Vox"));
    m_unit->addChannel(channel);
    m_dm->deviceList()->addDevice(m_unit);
    // Both thresholds are globals, not state of the manager, so they are set for every case. The
    // value sequences below are laid out around -85 and 1.
    g_LowRFSignalThreshold = -85;
    g_LowBatteryThreshold = 1;
}

void TestNotifications::cleanup()
{
    m_dm.reset();
    m_fixture.reset();
}

void TestNotifications::lowRfSequence()
{
    QSignalSpy alerts(m_dm.get(), &DataManager::writeToAlertInfo);
    QList<int> raisedAt;
    // -86 at index 1 falls below -85 and raises the alert, and the repeat at index 2 stays silent.
    // The levels -80 and -75 arm the rule again, so -90 at index 5 raises a second one.
    const QList<int> values{-70, -86, -86, -80, -75, -90};
    for (int i = 0; i < values.size(); ++i) {
        // Only alerts added by this notification are booked under index i; the filter on the code
        // then drops other kinds, such as the first transmitter mute state.
        const int before = alerts.size();
        m_dm->ApplyLevelChanged(kIp, levelBlock(values.at(i), 5));
        for (int k = before; k < alerts.size(); ++k) {
            if (alerts.at(k).at(0).value<Alert::ALERT_CODE>() == Alert::ALERT_LOW_RF_SIGNAL)
                raisedAt << i;
        }
    }
    QCOMPARE(raisedAt, QList<int>({1, 5}));
}

void TestNotifications::lowBatterySequence()
{
    QSignalSpy alerts(m_dm.get(), &DataManager::writeToAlertInfo);
    QList<int> raisedAt;
    // The threshold itself counts as low: 1 at index 1 raises the alert. 0 and 1 keep it silent, 2
    // is enough to arm it again, and 1 at index 5 raises the next.
    const QList<int> values{3, 1, 0, 1, 2, 1};
    for (int i = 0; i < values.size(); ++i) {
        const int before = alerts.size();
        m_dm->ApplyLevelChanged(kIp, levelBlock(-60, values.at(i)));
        for (int k = before; k < alerts.size(); ++k) {
            if (alerts.at(k).at(0).value<Alert::ALERT_CODE>() == Alert::ALERT_LOW_BATTERY)
                raisedAt << i;
        }
    }
    QCOMPARE(raisedAt, QList<int>({1, 5}));
}

void TestNotifications::firstNotificationTxMute_data()
{
    QTest::addColumn<int>("txMute");
    QTest::addColumn<QString>("text");
    QTest::newRow("muted") << 1 << ", Vox Tx mute on";
    QTest::newRow("unmuted") << 0 << ", Vox Tx unmute";
}

void TestNotifications::firstNotificationTxMute()
{
    QFETCH(int, txMute);
    QFETCH(QString, text);
    QSignalSpy alerts(m_dm.get(), &DataManager::writeToAlertInfo);
    // The first notification reports the mute state even when it is unmuted, and the identical
    // second one adds nothing. Level -60 and battery 5 stay clear of both thresholds, because the
    // count below covers alerts of every kind.
    m_dm->ApplyLevelChanged(kIp, levelBlock(-60, 5, txMute));
    m_dm->ApplyLevelChanged(kIp, levelBlock(-60, 5, txMute));
    QCOMPARE(alerts.size(), 1);
    QCOMPARE(alerts.first().at(1).value<MonitorLog>().alertText, text);
}

void TestNotifications::unmatchedUnitIsIgnored()
{
    m_unit->setMatchedStatus(false);
    QSignalSpy alerts(m_dm.get(), &DataManager::writeToAlertInfo);
    QSignalSpy walk(m_dm.get(), &DataManager::walkTestItemChanged);
    // Level -90, battery 0 and a muted transmitter would each give an alert on a matched unit, so
    // the silence comes from the status alone.
    m_dm->ApplyLevelChanged(kIp, levelBlock(-90, 0, 1));
    QCOMPARE(alerts.size(), 0);
    QCOMPARE(walk.size(), 0);
    QCOMPARE(m_unit->getChannels().first()->rxValueA(), 0);
}

void TestNotifications::shortListIsAbandoned()
{
    QSignalSpy walk(m_dm.get(), &DataManager::walkTestItemChanged);
    QList<QString> values = levelBlock(-60, 5);
    values[0] = QStringLiteral("2"); // announces a second block that is not there
    m_dm->ApplyLevelChanged(kIp, values);
    // One signal for the one complete block; the announced second block gives none.
    QCOMPARE(walk.size(), 1);
    QCOMPARE(m_unit->getChannels().first()->battRemain(), 5); // the first block stays applied
}

void TestNotifications::monitorsToldOncePerBlock_data()
{
    // Block values (index in the block: text) over a first notification of
    // levelBlock(-60, 5), and how often the monitors are told of the second.
    QTest::addColumn<QVariantMap>("second");
    QTest::addColumn<int>("told");
    QTest::addColumn<int>("audioValue");

    QTest::newRow("the same again") << QVariantMap() << 0 << 0;
    QTest::newRow("one level") << QVariantMap{{"3", "7"}} << 1 << 0;
    // Five values change in one block, yet the monitors are told once, not five times.
    QTest::newRow("levels, audio, battery and gain")
        << QVariantMap{{"2", "9"}, {"3", "7"}, {"5", "6"}, {"23", "4"}, {"25", "2"}} << 1 << 9;
    // The level 9 arrives together with the mute, and the channel then reads 0 as its audio value.
    QTest::newRow("audio level behind a mute") << QVariantMap{{"2", "9"}, {"8", "1"}} << 1 << 0;
    QTest::newRow("the audio mute alone") << QVariantMap{{"8", "1"}} << 1 << 0;
}

void TestNotifications::monitorsToldOncePerBlock()
{
    QFETCH(QVariantMap, second);
    QFETCH(int, told);
    QFETCH(int, audioValue);
    Channel *channel = m_unit->getChannels().first();
    // Sent before the spy exists, so the count covers only what the second notification changes.
    m_dm->ApplyLevelChanged(kIp, levelBlock(-60, 5));
    QSignalSpy monitor(channel, &Channel::emitToMonitorChannels);
    QList<QString> values = levelBlock(-60, 5);
    // Keys are block indexes; the added 1 skips the block count, so key "3" replaces values[4].
    for (auto it = second.constBegin(); it != second.constEnd(); ++it)
        values[1 + it.key().toInt()] = it.value().toString();
    m_dm->ApplyLevelChanged(kIp, values);
    QCOMPARE(monitor.count(), told);
    QCOMPARE(channel->audioValue(), audioValue);
    // Expected values are read from the list just sent, so entries a row leaves alone are checked
    // as well.
    QCOMPARE(channel->rxValueA(), values.at(1 + 3).toInt());
    QCOMPARE(channel->rxValueB(), values.at(1 + 5).toInt());
    QCOMPARE(channel->battRemain(), values.at(1 + 25).toInt());
    QCOMPARE(channel->liveGain(), values.at(1 + 23).toInt());
    // The channel's next change outside a notification is told at once.
    channel->setRxValueA(channel->rxValueA() + 1);
    // Holding signals back must end with the notification; if it did not, this single change would
    // go unreported.
    QCOMPARE(monitor.count(), told + 1);
}

QTEST_MAIN(TestNotifications)
#include "tst_notificationslevel.moc"
