// What a level notification costs per unit must not grow with the number of
// units in the project: the unit an address belongs to is found at once,
// however many others there are.

#include "common/constants.h"
#include "datamanager/datamanager.h"
#include "fixture_datamanager.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/devicelist.h"

#include <QElapsedTimer>
#include <QtTest>

#include <limits>
#include <memory>

namespace {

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

class TestNotificationScaling : public QObject
{
    Q_OBJECT

private slots:
    void levelCostPerUnitIsFlat();

private:
    // The least time, over several rounds, one level notification took per
    // unit with this many linked units, each sending the same number.
    double nanosecondsPerNotification(int units);
};

double TestNotificationScaling::nanosecondsPerNotification(int units)
{
    DataManagerFixture fixture;
    DataManager dm;
    QStringList addresses;
    for (int i = 0; i < units; ++i) {
        auto *unit = new Device();
        unit->setModelName(MODEL_NAME_LARK_RX);
        unit->setIpAddress(unitAddress(i));
        unit->setMatchedStatus(true);
        auto *channel = new Channel(unit);
        channel->setRx(QStringLiteral("1"));
        unit->addChannel(channel);
        dm.deviceList()->addDevice(unit);
        addresses << unit->ipAddress();
    }
    if (dm.deviceList()->count() != units)
        return -1;

    constexpr int kRounds = 7;
    constexpr int kPerUnit = 20;
    const QList<QString> first = levelBlock(-60);
    const QList<QString> second = levelBlock(-61);
    double best = std::numeric_limits<double>::max();
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        for (int n = 0; n < kPerUnit; ++n) {
            for (const QString &address : qAsConst(addresses))
                dm.ApplyLevelChanged(address, n % 2 ? first : second);
        }
        best = qMin(best, double(clock.nsecsElapsed()) / (kPerUnit * units));
    }
    return best;
}

void TestNotificationScaling::levelCostPerUnitIsFlat()
{
    const double few = nanosecondsPerNotification(20);
    const double many = nanosecondsPerNotification(300);
    QVERIFY(few > 0 && many > 0);
    qInfo("one level notification: %.0f ns with 20 units, %.0f ns with 300 (x%.2f)", few, many, many / few);
    // Scanning every unit for the sender's address made it three times as dear.
    QVERIFY2(many < 2 * few,
             qPrintable(QStringLiteral("%1 ns with 300 units against %2 ns with 20").arg(many).arg(few)));
}

QTEST_GUILESS_MAIN(TestNotificationScaling)
#include "tst_notificationscaling.moc"
