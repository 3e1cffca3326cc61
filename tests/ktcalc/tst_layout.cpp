// The hit counters of the search's layout: computed in grid units where the problem allows it,
// they must equal the general computation's after every placement, removal and rollback.
#include "fixture_calc.h"

#include "internal/layout.h"
#include "internal/problem.h"
#include "internal/rng.h"

#include <QtTest>

#include <cstdint>

using namespace ktcalc;
using internal::Layout;
using internal::Problem;

namespace {

// Every counter of both layouts over every class; the first difference in words.
QString difference(const Problem &p, const Layout &a, const Layout &b)
{
    // The search stops at the first difference, so a failing message names one class and one grid
    // point, with the values of a before the slash and those of b after it.
    for (size_t c = 0; c < p.classes.size(); ++c) {
        for (int g = 0; g < p.classes[c].grid.count(); ++g) {
            const int cls = static_cast<int>(c);
            if (a.hardAt(cls, g) != b.hardAt(cls, g) || a.weakAt(cls, g) != b.weakAt(cls, g))
                return QStringLiteral("class %1 point %2: hard %3/%4 weak %5/%6")
                    .arg(c)
                    .arg(g)
                    .arg(a.hardAt(cls, g))
                    .arg(b.hardAt(cls, g))
                    .arg(a.weakAt(cls, g))
                    .arg(b.weakAt(cls, g));
            // The counters are equal here, so what remains is each layout's free bitmap against
            // its own isFree. Point g sits in word g / 64 at bit g % 64: point 70 is bit 6 of word
            // 1.
            for (const Layout *l : {&a, &b}) {
                const bool bit = (l->freeBits(cls)[g / 64] >> (g % 64)) & 1;
                if (bit != l->isFree(cls, g))
                    return QStringLiteral("class %1 point %2: free bit %3, counts %4/%5")
                        .arg(c)
                        .arg(g)
                        .arg(bit)
                        .arg(l->hardAt(cls, g))
                        .arg(l->weakAt(cls, g));
            }
        }
    }
    // An empty string means the layouts agree; the callers test for exactly that.
    return QString();
}

} // namespace

class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the two slots by the _data suffix: this one fills the table, then the other
    // runs once per row.
    void gridCountersMatchGeneral_data();
    void gridCountersMatchGeneral();
};

void TestLayout::gridCountersMatchGeneral_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QVector<int>>("widths"); // per order, kHz; -1 = not checked
    QTest::addColumn<bool>("txTx");
    QTest::addColumn<QVector<int>>("locked"); // kHz above the band's start
    QTest::addColumn<bool>("trackingFilter");

    // The index is the order, so this checks orders 0, 1 and 4 and skips 2 and 3.
    const QVector<int> pb{26, 26, -1, -1, 26};
    QTest::newRow("3rd, 5th and 3-Tx, step 25") << 25 << 250 << pb << true << QVector<int>{} << false;
    QTest::newRow("locked carriers on the grid")
        << 25 << 250 << pb << true << QVector<int>{75, 1250, 2000} << false;
    // a locked carrier off the grid: the general computation takes over while it is placed
    QTest::newRow("locked carrier off the grid")
        << 25 << 250 << pb << true << QVector<int>{60, 1250} << false;
    QTest::newRow("every order, widths past a step")
        << 25 << 300 << QVector<int>{60, 40, 30, 26, 51} << true << QVector<int>{500} << false;
    QTest::newRow("widths wider than the spacing")
        << 25 << 50 << QVector<int>{120, 80, 1, -1, 100} << true << QVector<int>{} << false;
    QTest::newRow("step 1, narrow widths")
        << 1 << 3 << QVector<int>{1, 2, -1, 5, 1} << true << QVector<int>{7} << false;
    // The widths lie around multiples of the step: 63 is just over half of 125, 126 just over one
    // step, 187 just under one and a half, 250 exactly two.
    QTest::newRow("step 125, odd widths")
        << 125 << 375 << QVector<int>{63, 126, 250, -1, 187} << true << QVector<int>{250} << false;
    QTest::newRow("no transmitter products") << 25 << 250 << pb << false << QVector<int>{100} << false;
    QTest::newRow("filter passing own products") << 25 << 250 << pb << true << QVector<int>{300} << true;
}

void TestLayout::gridCountersMatchGeneral()
{
    QFETCH(int, step);
    QFETCH(int, spacing);
    QFETCH(QVector<int>, widths);
    QFETCH(bool, txTx);
    QFETCH(QVector<int>, locked);
    QFETCH(bool, trackingFilter);

    const int lo = 600000;
    // The band scales with the step, 4000 kHz at step 25 but 160 kHz at step 1, so a row's locked
    // offsets have to fit its own step.
    const int hi = lo + 160 * step;
    BandProfile band = fixture::band(lo, hi, step, spacing);
    for (int k = 0; k < ImOrderCount; ++k) {
        if (widths[k] < 0)
            continue;
        fixture::setIm(band, k, widths[k]);
    }
    if (trackingFilter) {
        band.filterType = 1;
        for (int s = 0; s < 3; ++s) {
            band.filterStartKhz[s] = -10 * step;
            band.filterEndKhz[s] = 10 * step;
        }
    }
    std::vector<ChannelInput> channels;
    int id = 1;
    for (int f : locked)
        channels.push_back(fixture::channel(id++, lo + f, true));
    for (int i = 0; i < 24; ++i)
        channels.push_back(fixture::channel(id++));
    CalcInput in = fixture::input(band, channels);
    in.txTxIm = txTx;
    in.txTxPassesFilter = trackingFilter;
    const Problem p(in, Problem::Coordinate);
    QCOMPARE(static_cast<int>(p.classes.size()), 1);
    const int count = p.classes[0].grid.count();

    Layout grid(p);
    Layout general(p, false);
    // Every change goes through this helper, so the two layouts receive the same operations in the
    // same order and can be compared at any time.
    auto both = [&](auto op) {
        op(grid);
        op(general);
    };
    for (size_t u = 0; u < p.units.size(); ++u)
        if (p.units[u].fixedKhz >= 0)
            both([&](Layout &l) { l.place(static_cast<int>(u), p.units[u].fixedKhz); });
    QCOMPARE(difference(p, grid, general), QString());

    internal::Rng rng(0x2545F4914F6CDD1DULL + static_cast<uint64_t>(step * 31 + spacing));
    // The locked channels were added first, so the units from this index on are taken to be the
    // free ones; the random operations never move a locked carrier.
    const int firstFree = locked.size();
    const int units = static_cast<int>(p.units.size());
    for (int op = 0; op < 400; ++op) {
        const int unit = firstFree + rng.below(units - firstFree);
        // Operations 25, 75 and so on open a journal, and 40, 90 and so on roll it back. The 14
        // placements and removals between them are undone; those from 41 to 74 stay.
        if (op % 50 == 25) {
            both([](Layout &l) { l.beginJournal(); });
        } else if (op % 50 == 40) {
            both([](Layout &l) { l.rollback(); });
        } else if (grid.isPlaced(unit)) {
            both([&](Layout &l) { l.remove(unit); });
        } else {
            // mostly free points, also blocked ones (conflicting carriers are counted too)
            int g = rng.below(count);
            // Up to eight redraws look for a free point. If all fail, the last one is used
            // although it is blocked.
            for (int tries = 0; tries < 8 && !grid.isFree(0, g); ++tries)
                g = rng.below(count);
            const int f = p.classes[0].grid.frequencyAt(g);
            both([&](Layout &l) { l.place(unit, f); });
        }
        const QString diff = difference(p, grid, general);
        QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("after step %1: %2").arg(op).arg(diff)));
    }
    // everything taken away again: no count is left behind
    for (int u = 0; u < units; ++u)
        both([&](Layout &l) { l.remove(u); });
    // The removal loop covers locked units and also units that are not placed at that moment, so
    // remove has to accept both.
    for (int g = 0; g < count; ++g)
        QVERIFY(grid.isFree(0, g));
}

QTEST_APPLESS_MAIN(TestLayout)

#include "tst_layout.moc"
