// What a level notification costs per unit must not grow with the number of
// units in the project: the unit an address belongs to is found at once,
// however many others there are.

#include "common/constants.h"
#include "datamanager/datamanager.h"
#include "fixture_datamanager.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/devicelist.h"

#include <QtTest>
#include <ctime>

#include <limits>
#include <memory>

namespace {

qint64 threadNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// A level notification with one block for rx "1".
QList<QString> levelBlock(int rssi)
{
    QList<QString> values{QStringLiteral("1")};
    for (int i = 0; i < 29; ++i)
        values << QStringLiteral("0");
    values[1] = QStringLiteral("1");
    values[5] = QString::number(rssi);
    values[7] = QString::number(rssi - 5);
    values[19] = QStringLiteral("1");
    values[20] = QStringLiteral("1");
    values[26] = QStringLiteral("5");
    values[27] = QStringLiteral("470000000");
    return values;
}

// Addresses of units that are never spoken to (no controller is attached).
QString unitAddress(int n)
{
    return QStringLiteral("127.%1.%2.%3").arg(200 + n / 60000).arg(n / 250 % 240 + 1).arg(n % 250 + 1);
}

} // namespace

// A project of this many linked units, each with one receiver, whose level
// notifications are handled the way the units' channels hand them over.
class LinkedUnits
{
public:
    explicit LinkedUnits(int units)
    {
        for (int i = 0; i < units; ++i) {
            auto *unit = new Device();
            unit->setModelName(MODEL_NAME_LARK_RX);
            unit->setIpAddress(unitAddress(i));
            unit->setMatchedStatus(true);
            auto *channel = new Channel(unit);
            channel->setRx(QStringLiteral("1"));
            unit->addChannel(channel);
            m_dm.deviceList()->addDevice(unit);
            m_addresses << unit->ipAddress();
        }
    }

    int count() const { return m_dm.deviceList()->count(); }

    // One round of the same number of notifications whatever the number of
    // units, timed on this thread's own processor time: a busy machine that
    // takes the processor away in the middle of a round does not count.
    double nanosecondsPerNotification()
    {
        constexpr int kPerRound = 6000;
        const int perUnit = qMax(1, kPerRound / int(m_addresses.size()));
        const qint64 start = threadNanoseconds();
        for (int n = 0; n < perUnit; ++n) {
            for (const QString &address : qAsConst(m_addresses))
                m_dm.ApplyLevelChanged(address, n % 2 ? m_first : m_second);
        }
        return double(threadNanoseconds() - start) / (perUnit * m_addresses.size());
    }

private:
    DataManager m_dm;
    QStringList m_addresses;
    const QList<QString> m_first = levelBlock(-60);
    const QList<QString> m_second = levelBlock(-61);
};

class TestNotificationScaling : public QObject
{
    Q_OBJECT

private slots:
    void levelCostPerUnitIsFlat();
};

void TestNotificationScaling::levelCostPerUnitIsFlat()
{
    DataManagerFixture fixture;
    LinkedUnits fewUnits(20);
    LinkedUnits manyUnits(300);
    QCOMPARE(fewUnits.count(), 20);
    QCOMPARE(manyUnits.count(), 300);
    // The least time of several rounds each, the rounds of both taken in
    // turn so that a load that comes and goes meets both alike.
    constexpr int kRounds = 15;
    double few = std::numeric_limits<double>::max();
    double many = std::numeric_limits<double>::max();
    for (int round = 0; round < kRounds; ++round) {
        few = qMin(few, fewUnits.nanosecondsPerNotification());
        many = qMin(many, manyUnits.nanosecondsPerNotification());
    }
    QVERIFY(few > 0 && many > 0);
    qInfo("one level notification: %.0f ns with 20 units, %.0f ns with 300 (x%.2f)", few, many, many / few);
    // Scanning every unit for the sender's address made it three times as dear.
    QVERIFY2(many < 2 * few,
             qPrintable(QStringLiteral("%1 ns with 300 units against %2 ns with 20").arg(many).arg(few)));
}

QTEST_GUILESS_MAIN(TestNotificationScaling)
#include "tst_notificationscaling.moc"
