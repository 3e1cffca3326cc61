/*
 * Runs the PeakHold class and the screens' PeakHold.js through the same steps and demands the same
 * four numbers from both. ScreenScript loads the script into a JavaScript engine and keeps its
 * take and catchUp functions; the state of a meter lives in a script object, while the hold time,
 * step time and range are passed in with each call. Fixed cases give the exact figures, random
 * runs look for differences between the two, and a last test covers the map form.
 */
#include "peakhold.h"

#include <QJSEngine>
#include <QRandomGenerator>
#include <QtTest>

#include <climits>

namespace {

// A step of a case: a level that came at a time, or (kCatchUp) only the
// timers' work due up to that time.
constexpr int kCatchUp = INT_MIN;
using Steps = QList<QPair<qint64, int>>;

// The screens' own peak-hold script, which the meters shown run: the numbers
// here must follow it step by step.
class ScreenScript
{
public:
    // Must succeed before step is used, because the two functions are fetched here. It fails when
    // the file cannot be opened, the script throws, or either function is missing.
    bool load()
    {
        QFile file(QFINDTESTDATA("../../qml/controls/PeakHold.js"));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QString source = QString::fromUtf8(file.readAll());
        // This directive belongs to QML, not to JavaScript, and the bare engine would stop at it
        // with a syntax error.
        source.replace(QStringLiteral(".pragma library"), QString());
        const QJSValue result = m_engine.evaluate(source, file.fileName());
        m_take = m_engine.globalObject().property(QStringLiteral("take"));
        m_catchUp = m_engine.globalObject().property(QStringLiteral("catchUp"));
        return !result.isError() && m_take.isCallable() && m_catchUp.isCallable();
    }
    // Copies only the changing state. Times go in as doubles, the number type of JavaScript, which
    // holds milliseconds since the epoch exactly.
    QJSValue newHold(const PeakHold &hold)
    {
        QJSValue s = m_engine.newObject();
        s.setProperty(QStringLiteral("peak"), hold.peak);
        s.setProperty(QStringLiteral("level"), hold.level);
        s.setProperty(QStringLiteral("holdEndsAt"), double(hold.holdEndsAt));
        s.setProperty(QStringLiteral("nextFallAt"), double(hold.nextFallAt));
        return s;
    }
    void step(QJSValue &s, const PeakHold &figures, qint64 now, int level)
    {
        // The script changes the object behind s in place, so nothing is read from the return
        // value. catchUp gets no holdMs, since a running hold already has its end as a time.
        if (level == kCatchUp)
            m_catchUp.call({s, double(now), figures.stepMs, figures.minimum, figures.maximum});
        else
            m_take.call(
                {s, double(now), level, figures.holdMs, figures.stepMs, figures.minimum, figures.maximum});
    }
    // Both overloads list peak, level, holdEndsAt and nextFallAt in this order, as the lists are
    // compared by position.
    static QList<qint64> numbers(const QJSValue &s)
    {
        return {qint64(s.property(QStringLiteral("peak")).toNumber()),
                qint64(s.property(QStringLiteral("level")).toNumber()),
                qint64(s.property(QStringLiteral("holdEndsAt")).toNumber()),
                qint64(s.property(QStringLiteral("nextFallAt")).toNumber())};
    }
    static QList<qint64> numbers(const PeakHold &hold)
    {
        return {hold.peak, hold.level, hold.holdEndsAt, hold.nextFallAt};
    }

private:
    QJSEngine m_engine;
    QJSValue m_take;
    QJSValue m_catchUp;
};

} // namespace

class TestPeakHold : public QObject
{
    Q_OBJECT

private slots:
    void timersWork_data();
    void timersWork();
    void followsTheScreensScript();
    void mapRoundTrip();
};

// The numbers after the steps, for a meter of a 2 s hold and a 100 ms step.
void TestPeakHold::timersWork_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<int>("peak");
    QTest::addColumn<int>("level");
    // In both time columns -1 means that the timer is not running.
    QTest::addColumn<qint64>("holdEndsAt");
    QTest::addColumn<qint64>("nextFallAt");

    QTest::newRow("a rise holds no time") << 16 << Steps{{0, 5}} << 5 << 5 << qint64(-1) << qint64(-1);
    // Level 3 comes at 500 under a peak of 9, so the hold ends at 500 + 2000 = 2500.
    QTest::newRow("a lower level starts the hold")
        << 16 << Steps{{0, 9}, {500, 3}} << 9 << 3 << qint64(2500) << qint64(-1);
    // The end of the hold at 2500 only starts the fall. The peak drops to 8 at 2600, 7 at 2700 and
    // 6 at 2800, with the next step due at 2900.
    QTest::newRow("the hold runs out, then a step each 100 ms")
        << 16 << Steps{{0, 9}, {500, 3}, {2800, kCatchUp}} << 6 << 3 << qint64(-1) << qint64(2900);
    QTest::newRow("the fall stops at the level")
        << 16 << Steps{{0, 9}, {500, 3}, {10000, kCatchUp}} << 3 << 3 << qint64(-1) << qint64(-1);
    QTest::newRow("a lower level in the hold keeps its end")
        << 16 << Steps{{0, 9}, {500, 3}, {1500, 2}} << 9 << 2 << qint64(2500) << qint64(-1);
    // The rise to 12 lifts the peak but leaves the hold ending at 2500. The step at 2600 takes the
    // peak to 11, below the level, and the fall stops.
    QTest::newRow("a higher level in the hold: one step below it after the hold")
        << 16 << Steps{{0, 9}, {500, 3}, {1000, 12}, {3000, kCatchUp}} << 11 << 12 << qint64(-1)
        << qint64(-1);
    // The first fall at 2600 made the peak 8. The new hold ends at 2650 + 2000 = 4650, and the
    // step due at 2700 stays due.
    QTest::newRow("a lower level while falling starts a hold beside the fall")
        << 16 << Steps{{0, 9}, {500, 3}, {2650, 1}} << 8 << 1 << qint64(4650) << qint64(2700);
    // The hold ends at 2100, and the ticks at 2200 and 2300 leave the peak at 5 but keep the timer
    // going.
    QTest::newRow("no level (-1): the fall ticks on idle")
        << 16 << Steps{{0, 5}, {100, -1}, {2350, kCatchUp}} << 5 << -1 << qint64(-1) << qint64(2400);
    // At 2200 the peak of 14 is first brought to the maximum of 10 and then lowered by one, which
    // gives 9.
    QTest::newRow("a peak above the range falls from its top")
        << 10 << Steps{{0, 14}, {100, 3}, {2200, kCatchUp}} << 9 << 3 << qint64(-1) << qint64(2300);
}

void TestPeakHold::timersWork()
{
    QFETCH(int, maximum);
    QFETCH(Steps, steps);
    PeakHold hold;
    hold.maximum = maximum;
    ScreenScript script;
    QVERIFY(script.load());
    QJSValue shown = script.newHold(hold);
    for (const auto &step : steps) {
        if (step.second == kCatchUp)
            hold.catchUp(step.first);
        else
            hold.take(step.first, step.second);
        // hold is passed only for its figures; the script's state is in shown, so neither side can
        // borrow results from the other.
        script.step(shown, hold, step.first, step.second);
    }
    QTEST(hold.peak, "peak");
    QTEST(hold.level, "level");
    QTEST(hold.holdEndsAt, "holdEndsAt");
    QTEST(hold.nextFallAt, "nextFallAt");
    QCOMPARE(ScreenScript::numbers(shown), ScreenScript::numbers(hold));
}

// Long runs of levels at the monitor's pace (and idle stretches) leave the
// same numbers here as in the screens' script after every step.
void TestPeakHold::followsTheScreensScript()
{
    ScreenScript script;
    QVERIFY(script.load());
    // A fixed seed gives the same sequence on each run, so a failure can be repeated.
    QRandomGenerator random(20261229);
    for (int run = 0; run < 50; ++run) {
        PeakHold hold;
        hold.maximum = 16;
        QJSValue shown = script.newHold(hold);
        qint64 now = 1798583000000;
        for (int i = 0; i < 200; ++i) {
            // About one gap in ten is up to 2999 ms, long enough for a 2000 ms hold to end and
            // several falls to come due in one call. The others are 40 to 159 ms.
            now += random.bounded(10) == 0 ? random.bounded(3000) : random.bounded(40, 160);
            const int pick = random.bounded(20);
            // Levels run from 0 to 18, so 17 and 18 go past the maximum of 16.
            const int level = pick == 0 ? kCatchUp : pick == 1 ? -1 : random.bounded(0, 19);
            if (level == kCatchUp)
                hold.catchUp(now);
            else
                hold.take(now, level);
            script.step(shown, hold, now, level);
            QCOMPARE(ScreenScript::numbers(hold), ScreenScript::numbers(shown));
        }
    }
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
    // Compared directly as well, because a time cut short by toMap would look the same in both
    // maps.
    QCOMPARE(back.holdEndsAt, hold.holdEndsAt);

    // Missing times must come back as -1, not 0, since 0 would be a moment long past rather than a
    // stopped timer.
    const PeakHold bare = PeakHold::fromMap({{QStringLiteral("peak"), 4}});
    QCOMPARE(bare.peak, 4);
    QCOMPARE(bare.holdEndsAt, qint64(-1));
    QCOMPARE(bare.nextFallAt, qint64(-1));
    QCOMPARE(bare.holdMs, 2000);
    QCOMPARE(bare.stepMs, 100);
}

QTEST_GUILESS_MAIN(TestPeakHold)
#include "tst_peakhold.moc"
