#include "fixture_calc.h"

#include "ktcalclistener.h"
#include "ktcalculator.h"

#include <QtTest>

#include <algorithm>

using namespace ktcalc;
using fixture::channel;

// A run keeps the best it held: more channels than fit never cost a clean channel, a channel
// placed at risk harms no clean one, and a plan reaches what a maximum-channel count of the
// same rules found.
namespace {

// The largest count of placed channels the run reported while it searched.
class BestSeen : public KtCalcListener
{
public:
    void solutionImproved(int placed, double) override { best = std::max(best, placed); }
    int best = 0;
};

CalcOptions fixedWork(int rounds)
{
    CalcOptions o;
    o.timeBudgetMs = 60000;
    o.maxRounds = rounds;
    o.threads = 2;
    return o;
}

// 3rd order products of two and three transmitters checked, 25 kHz wide.
BandProfile thirdOrderBand(int lo, int hi)
{
    BandProfile b = fixture::band(lo, hi, 25, 250);
    fixture::setIm(b, ImTwoTx3rd, 26);
    fixture::setIm(b, ImThreeTx3rd, 26);
    return b;
}

CalcInput freeChannels(const BandProfile &b, int count)
{
    std::vector<ChannelInput> chans;
    for (int i = 0; i < count; ++i)
        chans.push_back(channel(i + 1));
    return fixture::input(b, chans);
}

int cleanCount(const std::vector<AllocatedFrequency> &r)
{
    return static_cast<int>(std::count_if(
        r.begin(), r.end(), [](const AllocatedFrequency &a) { return a.frequency >= 0 && a.risk == 0; }));
}

} // namespace

class TstKeepBest : public QObject
{
    Q_OBJECT
private slots:
    void overCapacityKeepsEveryCleanChannel_data();
    void overCapacityKeepsEveryCleanChannel();
    void channelAtRiskOnlyWhereItHarmsNoCleanOne();
    void planReachesTheMaximumChannelCount_data();
    void planReachesTheMaximumChannelCount();
    void resetForgetsEarlierSets();
    void timedRunOfASmallBandIsClean();
    void timedRunEndsWithTheBestItReported_data();
    void timedRunEndsWithTheBestItReported();
    void blockingNamesWhatClosesTheBand();
};

void TstKeepBest::overCapacityKeepsEveryCleanChannel_data()
{
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("hi");
    QTest::addColumn<bool>("fifth");
    QTest::addColumn<int>("count");
    QTest::newRow("6 MHz, 3rd orders, 20 asked") << 602000 << 608000 << false << 20;
    QTest::newRow("6 MHz, 3rd and 5th orders, 20 asked") << 602000 << 608000 << true << 20;
    QTest::newRow("20 MHz, 3rd orders, 40 asked") << 600000 << 620000 << false << 40;
}

// More channels than fit: the channels placed at risk never turn a clean channel into a
// concerned one, so the result has as many clean channels as the search held at its best.
void TstKeepBest::overCapacityKeepsEveryCleanChannel()
{
    QFETCH(int, lo);
    QFETCH(int, hi);
    QFETCH(bool, fifth);
    QFETCH(int, count);
    BandProfile b = thirdOrderBand(lo, hi);
    if (fifth)
        fixture::setIm(b, ImTwoTx5th, 26);
    const CalcInput in = freeChannels(b, count);

    KtCalculator cleanOnly;
    CalcOptions o = fixedWork(3);
    o.allowRiskPlacement = false;
    cleanOnly.setOptions(o);
    const int searched = cleanCount(cleanOnly.coordinate(in));
    QVERIFY(searched > 0 && searched < count);

    KtCalculator calc;
    calc.setOptions(fixedWork(3));
    BestSeen seen;
    calc.setListener(&seen);
    const std::vector<AllocatedFrequency> r = calc.coordinate(in);
    const int clean = cleanCount(r);
    QVERIFY2(clean >= seen.best, qPrintable(QString("%1 clean, %2 held").arg(clean).arg(seen.best)));
    QVERIFY2(clean >= searched,
             qPrintable(QString("%1 clean, %2 without risk placement").arg(clean).arg(searched)));

    // The risks reported are those of the frequencies, checked on their own.
    CalcInput check = in;
    for (size_t i = 0; i < r.size(); ++i)
        check.channels[i].frequencyKhz = r[i].frequency;
    KtCalculator checker;
    const std::vector<AllocatedFrequency> risks = checker.checkFrequencies(check);
    int checkedClean = 0;
    for (const AllocatedFrequency &a : risks)
        checkedClean += a.risk == 0 ? 1 : 0;
    QCOMPARE(checkedClean, clean);
}

void TstKeepBest::channelAtRiskOnlyWhereItHarmsNoCleanOne()
{
    // Three locked carriers leave one point: with the 3-Tx 3rd order checked the fourth channel
    // there would hit 500.250 (500.000 + 500.750 - 500.500) and stays without a frequency.
    BandProfile b = fixture::band(500000, 500750, 25, 250);
    fixture::setIm(b, ImThreeTx3rd, 26);
    CalcInput in = fixture::input(
        b, {channel(1, 500000, true), channel(2, 500250, true), channel(3, 500750, true), channel(4)});
    KtCalculator calc;
    calc.setOptions(fixedWork(2));
    std::vector<AllocatedFrequency> r = calc.coordinate(in);
    QCOMPARE(r[3].frequency, -1);
    QCOMPARE(cleanCount(r), 3);

    // Two locked carriers and the 2-Tx 5th order: 500.750 is hit by 3 x 500.250 - 2 x 500.000,
    // and its own products reach neither: it is taken at risk, the locked ones stay clean.
    BandProfile b5 = fixture::band(500000, 500750, 250, 250);
    fixture::setIm(b5, ImTwoTx3rd, 26);
    fixture::setIm(b5, ImTwoTx5th, 26);
    in = fixture::input(b5, {channel(1, 500000, true), channel(2, 500250, true), channel(3)});
    r = calc.coordinate(in);
    QCOMPARE(r[2].frequency, 500750);
    QCOMPARE(r[2].risk, 2);
    QCOMPARE(r[0].risk, 0);
    QCOMPARE(r[1].risk, 0);
}

void TstKeepBest::planReachesTheMaximumChannelCount_data()
{
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("hi");
    QTest::newRow("6 MHz") << 602000 << 608000;
    QTest::newRow("20 MHz") << 600000 << 620000;
    QTest::newRow("36 MHz") << 470000 << 506000;
}

// The count the maximum-channel calculation reports, asked for as a plan of the same band and
// rules on a later run (another start, no search rounds), is placed cleanly in full.
void TstKeepBest::planReachesTheMaximumChannelCount()
{
    QFETCH(int, lo);
    QFETCH(int, hi);
    const BandProfile b = thirdOrderBand(lo, hi);
    KtCalculator calc;
    calc.setOptions(fixedWork(20));
    CalcInput conditions;
    conditions.minSpacingKhz = 0;
    const int n = calc.maximumChannels(conditions, b, lo, hi);
    QVERIFY(n > 2);

    CalcInput plan = freeChannels(b, n);
    plan.minSpacingKhz = 0;
    for (int run = 0; run < 3; ++run)
        calc.coordinate(CalcInput());
    calc.setOptions(fixedWork(0));
    const std::vector<AllocatedFrequency> r = calc.coordinate(plan);
    QCOMPARE(cleanCount(r), n);
}

void TstKeepBest::resetForgetsEarlierSets()
{
    const BandProfile b = thirdOrderBand(602000, 608000);
    const CalcInput plan = freeChannels(b, 14);
    auto firstAnswer = [&plan](KtCalculator &c) {
        QVector<int> f;
        for (const AllocatedFrequency &a : c.coordinate(plan))
            f << a.frequency;
        return f;
    };
    KtCalculator fresh;
    fresh.setOptions(fixedWork(0));
    const QVector<int> first = firstAnswer(fresh);

    KtCalculator calc;
    calc.setOptions(fixedWork(20));
    CalcInput conditions;
    conditions.minSpacingKhz = 0;
    calc.maximumChannels(conditions, b, 602000, 608000);
    QVERIFY(calc.resetRunState());
    calc.setOptions(fixedWork(0));
    QCOMPARE(firstAnswer(calc), first);
}

// A run on a time budget (every search kind on, the lattice ones included) of more channels than
// a small band holds: what it returns is clean, and at least the first-fit count.
void TstKeepBest::timedRunOfASmallBandIsClean()
{
    const CalcInput in = freeChannels(thirdOrderBand(600000, 608000), 40);
    KtCalculator calc;
    CalcOptions o;
    o.timeBudgetMs = 2500;
    o.threads = 3;
    o.allowRiskPlacement = false;
    calc.setOptions(o);
    const std::vector<AllocatedFrequency> r = calc.coordinate(in);
    CalcInput check = in;
    int placed = 0;
    for (size_t i = 0; i < r.size(); ++i) {
        check.channels[i].frequencyKhz = r[i].frequency;
        placed += r[i].frequency >= 0 ? 1 : 0;
    }
    QVERIFY2(placed >= 12, qPrintable(QString::number(placed)));
    for (const AllocatedFrequency &a : KtCalculator().checkFrequencies(check))
        QCOMPARE(a.risk, 0);
}

void TstKeepBest::timedRunEndsWithTheBestItReported_data()
{
    QTest::addColumn<bool>("twoModels");
    QTest::addColumn<bool>("locked");
    // one model: every carrier on one grid; two models: one class per model
    QTest::newRow("one model") << false << false;
    QTest::newRow("one model, locked carriers") << false << true;
    QTest::newRow("two models, locked carriers") << true << true;
}

// Without a round limit the workers search at their own pace and tell their best as they go:
// the answer is at least the best the run reported, and clean.
void TstKeepBest::timedRunEndsWithTheBestItReported()
{
    QFETCH(bool, twoModels);
    QFETCH(bool, locked);
    BandProfile a = thirdOrderBand(470000, 500000);
    fixture::setIm(a, ImTwoTx5th, 26);
    std::vector<ChannelInput> chans;
    if (locked)
        for (int f : {472500, 478750, 486250, 493000})
            chans.push_back(channel(static_cast<int>(chans.size()) + 1, f, true, twoModels ? 1 : 0));
    for (int i = 0; i < 60; ++i)
        chans.push_back(channel(static_cast<int>(chans.size()) + 1, -1, false, twoModels ? i % 2 : 0));
    CalcInput in = fixture::input(a, chans);
    if (twoModels) {
        BandProfile b = fixture::band(470000, 500000, 125, 375);
        b.modelProfile = "Maker-Other-Band";
        fixture::setIm(b, ImTwoTx3rd, 60);
        fixture::setIm(b, ImThreeTx3rd, 60);
        in.profiles.push_back(b);
    }
    KtCalculator calc;
    CalcOptions o;
    o.timeBudgetMs = 1500;
    o.threads = 4;
    o.allowRiskPlacement = false;
    calc.setOptions(o);
    BestSeen seen;
    calc.setListener(&seen);
    const std::vector<AllocatedFrequency> r = calc.coordinate(in);
    CalcInput check = in;
    int placed = 0;
    for (size_t i = 0; i < r.size(); ++i) {
        check.channels[i].frequencyKhz = r[i].frequency;
        placed += r[i].frequency >= 0 && !check.channels[i].locked ? 1 : 0;
    }
    QVERIFY(seen.best > 0);
    QVERIFY2(placed >= seen.best,
             qPrintable(QStringLiteral("%1 placed, %2 reported").arg(placed).arg(seen.best)));
    for (const AllocatedFrequency &f : KtCalculator().checkFrequencies(check))
        QCOMPARE(f.risk, 0);
}

void TstKeepBest::blockingNamesWhatClosesTheBand()
{
    const BandProfile b = fixture::band(500000, 506000, 25, 250);
    CalcInput in = fixture::input(b, {channel(1), channel(2), channel(3, 503000, true)});
    KtCalculator calc;
    KtCalculator::Blocking none = calc.blocking(in);
    QCOMPARE(none.channelsWithoutRoom, 0);
    QVERIFY(!none.exclusions && !none.scans && !none.tvChannels);

    // TV channels over the whole band, a scan row over part of it, an exclusion outside it.
    in.tvChannels = {fixture::range(494000, 512000)};
    in.tvChannelsOn = true;
    in.scans = {fixture::range(501000, 502000)};
    in.scansOn = true;
    in.exclusions = {fixture::range(600000, 601000)};
    KtCalculator::Blocking b1 = calc.blocking(in);
    QCOMPARE(b1.channelsWithoutRoom, 2);
    QVERIFY(b1.tvChannels);
    QVERIFY(!b1.scans); // nothing of it is left to close once the TV channels cover the band
    QVERIFY(!b1.exclusions);

    // Switched off, the TV channels close nothing; the scan row then closes part of the band.
    in.tvChannelsOn = false;
    KtCalculator::Blocking b2 = calc.blocking(in);
    QCOMPARE(b2.channelsWithoutRoom, 0);
    QVERIFY(!b2.tvChannels);
    QVERIFY(b2.scans);
    QVERIFY(!b2.exclusions);

    in.exclusions = {fixture::range(150000, 2000000)};
    KtCalculator::Blocking b3 = calc.blocking(in);
    QCOMPARE(b3.channelsWithoutRoom, 2);
    QVERIFY(b3.exclusions);
}

QTEST_GUILESS_MAIN(TstKeepBest)
#include "tst_keepbest.moc"
