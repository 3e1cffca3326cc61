#include "peakhold.h"

#include <QtTest>

#include <climits>

namespace {

// A step of a case: a level that came at a time, or (kCatchUp) only the
// timers' work due up to that time.
constexpr int kCatchUp = INT_MIN;
using Steps = QList<QPair<qint64, int>>;

} // namespace

class TestPeakHold : public QObject
{
    Q_OBJECT

private slots:
    void timersWork_data();
    void timersWork();
    void mapRoundTrip();
};

// The numbers after the steps, for a meter of a 2 s hold and a 100 ms step.
void TestPeakHold::timersWork_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<int>("peak");
    QTest::addColumn<int>("level");
    QTest::addColumn<qint64>("holdEndsAt");
    QTest::addColumn<qint64>("nextFallAt");

    QTest::newRow("a rise holds no time") << 16 << Steps{{0, 5}} << 5 << 5 << qint64(-1) << qint64(-1);
    QTest::newRow("a lower level starts the hold")
        << 16 << Steps{{0, 9}, {500, 3}} << 9 << 3 << qint64(2500) << qint64(-1);
    QTest::newRow("the hold runs out, then a step each 100 ms")
        << 16 << Steps{{0, 9}, {500, 3}, {2800, kCatchUp}} << 6 << 3 << qint64(-1) << qint64(2900);
    QTest::newRow("the fall stops at the level")
        << 16 << Steps{{0, 9}, {500, 3}, {10000, kCatchUp}} << 3 << 3 << qint64(-1) << qint64(-1);
    QTest::newRow("a lower level in the hold keeps its end")
        << 16 << Steps{{0, 9}, {500, 3}, {1500, 2}} << 9 << 2 << qint64(2500) << qint64(-1);
    QTest::newRow("a higher level in the hold: one step below it after the hold")
        << 16 << Steps{{0, 9}, {500, 3}, {1000, 12}, {3000, kCatchUp}} << 11 << 12 << qint64(-1)
        << qint64(-1);
    QTest::newRow("a lower level while falling starts a hold beside the fall")
        << 16 << Steps{{0, 9}, {500, 3}, {2650, 1}} << 8 << 1 << qint64(4650) << qint64(2700);
    QTest::newRow("no level (-1): the fall ticks on idle")
        << 16 << Steps{{0, 5}, {100, -1}, {2350, kCatchUp}} << 5 << -1 << qint64(-1) << qint64(2400);
    QTest::newRow("a peak above the range falls from its top")
        << 10 << Steps{{0, 14}, {100, 3}, {2200, kCatchUp}} << 9 << 3 << qint64(-1) << qint64(2300);
}

void TestPeakHold::timersWork()
{
    QFETCH(int, maximum);
    QFETCH(Steps, steps);
    PeakHold hold;
    hold.maximum = maximum;
    for (const auto &step : steps) {
        if (step.second == kCatchUp)
            hold.catchUp(step.first);
        else
            hold.take(step.first, step.second);
    }
    QTEST(hold.peak, "peak");
    QTEST(hold.level, "level");
    QTEST(hold.holdEndsAt, "holdEndsAt");
    QTEST(hold.nextFallAt, "nextFallAt");
}

// The map form the screens hand over and take back, times as numbers of ms
// since the epoch; a map without the meter's figures keeps the usual ones.
void TestPeakHold::mapRoundTrip()
{
    PeakHold hold;
    hold.peak = 14;
    hold.level = 3;
    hold.holdEndsAt = 1798583007936;
    hold.nextFallAt = 1798583008036;
    hold.holdMs = 1500;
    hold.stepMs = 50;
    hold.minimum = 1;
    hold.maximum = 12;
    const PeakHold back = PeakHold::fromMap(hold.toMap());
    QCOMPARE(back.toMap(), hold.toMap());
    QCOMPARE(back.holdEndsAt, hold.holdEndsAt);

    const PeakHold bare = PeakHold::fromMap({{QStringLiteral("peak"), 4}});
    QCOMPARE(bare.peak, 4);
    QCOMPARE(bare.holdEndsAt, qint64(-1));
    QCOMPARE(bare.nextFallAt, qint64(-1));
    QCOMPARE(bare.holdMs, 2000);
    QCOMPARE(bare.stepMs, 100);
}

QTEST_GUILESS_MAIN(TestPeakHold)
#include "tst_peakhold.moc"
