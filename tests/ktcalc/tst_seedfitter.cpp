// The algebraic starting sets: the constructions, their fitting into the free points of a band
// (checked by a plain product enumeration, not the engine's evaluator), the coarse-lattice search
// and the reproducibility of a run with a fixed amount of work.
#include "fixture_calc.h"
#include "imhit.h"

#include "internal/algebraicseed.h"
#include "internal/layout.h"
#include "internal/problem.h"
#include "internal/searchworker.h"
#include "internal/seedfitter.h"
#include "ktcalculator.h"

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <numeric>
#include <set>

using namespace ktcalc;
using internal::AlgebraicSeed;
using internal::Problem;
using internal::SeedFitter;
using internal::SeedSet;

namespace {

struct Rules
{
    int spacing;
    int tol[5]; // the farthest |f - p| that still hits (W - 1); -1 = not checked
};

// The profiles of the benchmark: P-A, P-B, P-S.
Rules rules(int which)
{
    switch (which) {
    case 0:
        return {250, {25, -1, -1, -1, 25}};
    case 1:
        return {250, {25, 25, -1, -1, 25}};
    default:
        return {350, {100, 50, -1, -1, 50}};
    }
}

BandProfile bandFor(const Rules &r, int lo, int hi)
{
    BandProfile b = fixture::band(lo, hi, 25, r.spacing);
    for (int k = 0; k < ImOrderCount; ++k)
        if (r.tol[k] >= 0)
            fixture::setIm(b, k, r.tol[k] + 1);
    return b;
}

CalcInput inputFor(const Rules &r, int lo, int hi, int channels, const std::vector<ChannelInput> &locked = {})
{
    std::vector<ChannelInput> chans = locked;
    for (int i = 0; i < channels; ++i)
        chans.push_back(fixture::channel(100 + i));
    return fixture::input(bandFor(r, lo, hi), chans);
}

// Carriers in conflict, by spelling out every product.
int plainConflicts(const Rules &r, std::vector<long long> f)
{
    std::sort(f.begin(), f.end());
    const int n = static_cast<int>(f.size());
    std::set<int> bad;
    for (int a = 0; a + 1 < n; ++a)
        if (f[a + 1] - f[a] < r.spacing)
            bad.insert(a), bad.insert(a + 1);
    for (int v = 0; v < n; ++v) {
        for (int a = 0; a < n; ++a) {
            for (int b = 0; b < n; ++b) {
                if (a == b || a == v || b == v)
                    continue;
                for (int k = 0; k < 4; ++k)
                    if (r.tol[k] >= 0 &&
                        imProductHits(f[v] - ((k + 2) * f[a] - (k + 1) * f[b]), r.tol[k] + 1))
                        bad.insert(v);
                if (r.tol[4] < 0 || b < a)
                    continue;
                for (int c = 0; c < n; ++c)
                    if (c != a && c != b && c != v &&
                        imProductHits(f[v] - (f[a] + f[b] - f[c]), r.tol[4] + 1))
                        bad.insert(v);
            }
        }
    }
    return static_cast<int>(bad.size());
}

// The fitter of the one class of a problem, with the locked carriers in place.
SeedFitter fitterFor(const Problem &p, const std::atomic<bool> &stop)
{
    internal::Layout fixed(p);
    std::vector<int> fixedKhz;
    for (size_t u = 0; u < p.units.size(); ++u) {
        if (p.units[u].fixedKhz >= 0) {
            fixed.place(static_cast<int>(u), p.units[u].fixedKhz);
            fixedKhz.push_back(p.units[u].fixedKhz);
        }
    }
    const int cls = p.units.back().cls;
    std::vector<uint8_t> mask(p.classes[cls].grid.count(), 0);
    for (int g : p.classes[cls].candidates)
        mask[g] = fixed.isFree(cls, g) ? 1 : 0;
    return SeedFitter(p, cls, mask, fixedKhz, stop);
}

// The largest set over every task of the fitter.
SeedSet bestSet(const SeedFitter &fitter, int maxTasks = 12)
{
    SeedSet best;
    for (const SeedFitter::Task &t : fitter.tasks(0, maxTasks))
        for (const SeedSet &s : fitter.run(t, 1))
            if (s.points.size() > best.points.size())
                best = s;
    return best;
}

std::vector<long long> khz(const Problem &p, const std::vector<int> &points,
                           std::vector<long long> extra = {})
{
    const int cls = p.units.back().cls;
    for (int g : points)
        extra.push_back(p.classes[cls].grid.frequencyAt(g));
    return extra;
}

} // namespace

class TstSeedFitter : public QObject
{
    Q_OBJECT

private slots:
    void constructionsHaveDistinctDifferences_data();
    void constructionsHaveDistinctDifferences();
    void fittedSetsAreClean_data();
    void fittedSetsAreClean();
    void windowKeepsTheMostMarks_data();
    void windowKeepsTheMostMarks();
    void fittingDropsExcludedMarks();
    void fittingKeepsLockedCarriers();
    void coarseLatticeSearchReachesFullGridSearch();
    void fixedRoundsAreReproducible();
    void forcedInsertionKeepsLocksAndStaysClean_data();
    void forcedInsertionKeepsLocksAndStaysClean();
    void forcedInsertionRunsAreReproducible();
    void adoptedAllocationIsKeptAndShakenClean_data();
    void adoptedAllocationIsKeptAndShakenClean();
};

void TstSeedFitter::constructionsHaveDistinctDifferences_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("q");
    for (int q : {2, 3, 4, 5, 7, 8, 9, 11, 16, 25, 27, 32, 37, 49, 64}) {
        QTest::newRow(qPrintable(QString("planar q=%1").arg(q))) << int(AlgebraicSeed::Planar) << q;
        QTest::newRow(qPrintable(QString("affine q=%1").arg(q))) << int(AlgebraicSeed::Affine) << q;
    }
    QTest::newRow("q=6 is no prime power") << int(AlgebraicSeed::Planar) << 6;
    QTest::newRow("q=12 is no prime power") << int(AlgebraicSeed::Affine) << 12;
}

void TstSeedFitter::constructionsHaveDistinctDifferences()
{
    QFETCH(int, kind);
    QFETCH(int, q);
    const auto k = static_cast<AlgebraicSeed::Kind>(kind);
    const std::vector<int> d = AlgebraicSeed::residues(k, q);
    if (AlgebraicSeed::primeOf(q) == 0) {
        QVERIFY(d.empty());
        return;
    }
    const long long m = AlgebraicSeed::modulus(k, q);
    QCOMPARE(static_cast<int>(d.size()), k == AlgebraicSeed::Planar ? q + 1 : q);
    std::set<long long> diffs;
    for (int a : d) {
        QVERIFY(a >= 0 && a < m);
        for (int b : d)
            if (a != b)
                QVERIFY2(diffs.insert(((a - b) % m + m) % m).second,
                         qPrintable(QString("%1 - %2").arg(a).arg(b)));
    }
}

void TstSeedFitter::fittedSetsAreClean_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("hi"); // kHz, from 470 MHz
    QTest::addColumn<int>("atLeast");
    // 470-518 MHz; a plain first-fit places 20 / 19 / 15 here
    QTest::newRow("P-A") << 0 << 518000 << 28;
    QTest::newRow("P-B") << 1 << 518000 << 25;
    QTest::newRow("P-S") << 2 << 518000 << 18;
    // the windows ranked by the marks that stay once the 5th orders are cleared, not by the
    // marks the spacing lets in
    QTest::newRow("P-B, 470-608 MHz") << 1 << 608000 << 48;
}

void TstSeedFitter::fittedSetsAreClean()
{
    QFETCH(int, profile);
    QFETCH(int, hi);
    QFETCH(int, atLeast);
    const Rules r = rules(profile);
    const Problem p(inputFor(r, 470000, hi, 80), Problem::Coordinate);
    const std::atomic<bool> stop{false};
    const SeedFitter fitter = fitterFor(p, stop);
    const SeedSet s = bestSet(fitter);
    QVERIFY2(static_cast<int>(s.points.size()) >= atLeast, qPrintable(QString::number(s.points.size())));
    QCOMPARE(plainConflicts(r, khz(p, s.points)), 0);
    for (int g : s.points)
        QCOMPARE((g - s.offset) % s.lattice, 0);
}

void TstSeedFitter::windowKeepsTheMostMarks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("fifth"); // 2-Tx 5th order tolerance, -1: not checked
    QTest::addColumn<int>("seventh");
    const int planar = AlgebraicSeed::Planar, affine = AlgebraicSeed::Affine;
    QTest::newRow("planar 11, P-B") << planar << 11 << 25 << -1;
    QTest::newRow("planar 13, P-B") << planar << 13 << 25 << -1;
    QTest::newRow("affine 13, P-B") << affine << 13 << 25 << -1;
    QTest::newRow("affine 16, P-B") << affine << 16 << 25 << -1;
    QTest::newRow("planar 13, 5th a step wide") << planar << 13 << 75 << -1;
    QTest::newRow("planar 13, 5th and 7th") << planar << 13 << 25 << 25;
}

// Residues with all differences different, read as integers, are marks 50 kHz apart (two grid
// points) that make no 3rd order product. Of the spacing and the higher 2-Tx orders, the window
// keeps the most marks any clean subset keeps (every subset tried), for every multiple of them.
void TstSeedFitter::windowKeepsTheMostMarks()
{
    QFETCH(int, kind);
    QFETCH(int, q);
    QFETCH(int, fifth);
    QFETCH(int, seventh);
    const Rules r{250, {25, fifth, seventh, -1, 25}};
    const Problem p(inputFor(r, 470000, 485000, 40), Problem::Coordinate);
    const std::atomic<bool> stop{false};
    const SeedFitter fitter = fitterFor(p, stop);
    QVERIFY(fitter.latticeRulesOutThirdOrders(2));
    QVERIFY(!fitter.latticeRulesOutThirdOrders(1)); // a 3rd order missing by one 25 kHz step hits

    const auto k = static_cast<AlgebraicSeed::Kind>(kind);
    const std::vector<int> base = AlgebraicSeed::residues(k, q);
    const long long m = AlgebraicSeed::modulus(k, q);
    const int n = static_cast<int>(base.size());
    int windows = 0, dropping = 0;
    for (long long t = 1; t < m; ++t) {
        if (std::gcd(t, m) != 1)
            continue;
        std::vector<int> x;
        for (int b : base)
            x.push_back(static_cast<int>(b * t % m));
        std::sort(x.begin(), x.end());
        std::vector<int> points;
        for (int v : x)
            points.push_back(2 * v);
        const std::vector<long long> f = khz(p, points);

        // every product and every pair too close, as the set of marks it needs
        std::vector<uint32_t> needs;
        for (int a = 0; a < n; ++a) {
            for (int b = 0; b < n; ++b) {
                if (a == b)
                    continue;
                if (a < b && f[b] - f[a] < r.spacing)
                    needs.push_back(1u << a | 1u << b);
                for (int v = 0; v < n; ++v) {
                    if (v == a || v == b)
                        continue;
                    for (int o = 0; o < 4; ++o)
                        if (r.tol[o] >= 0 &&
                            imProductHits(f[v] - ((o + 2) * f[a] - (o + 1) * f[b]), r.tol[o] + 1))
                            needs.push_back(1u << a | 1u << b | 1u << v);
                    for (int c = 0; c < n; ++c)
                        if (a < b && c != a && c != b && c != v &&
                            imProductHits(f[v] - (f[a] + f[b] - f[c]), r.tol[4] + 1))
                            needs.push_back(1u << a | 1u << b | 1u << c | 1u << v);
                }
            }
        }
        int most = 0;
        for (uint32_t subset = 0; subset < (1u << n); ++subset) {
            const int size = __builtin_popcount(subset);
            if (size <= most)
                continue;
            bool clean = true;
            for (size_t i = 0; i < needs.size() && clean; ++i)
                clean = (subset & needs[i]) != needs[i];
            if (clean)
                most = size;
        }

        const std::vector<int> kept = fitter.keepMost(x, 2);
        for (int v : kept)
            QVERIFY(std::binary_search(x.begin(), x.end(), v));
        std::vector<int> keptPoints;
        for (int v : kept)
            keptPoints.push_back(2 * v);
        QCOMPARE(plainConflicts(r, khz(p, keptPoints)), 0);
        QVERIFY2(
            static_cast<int>(kept.size()) == most,
            qPrintable(QString("multiplier %1: %2 kept, %3 possible").arg(t).arg(kept.size()).arg(most)));
        ++windows;
        dropping += most < n - 2 ? 1 : 0;

        // the products of the residues, worked out once, give the same count for every reading
        // of them that starts at another mark
        const std::vector<SeedFitter::Product> products = fitter.modularProducts(x, m, 2);
        for (int first = 0; first < n; ++first) {
            std::vector<std::pair<int, int>> read; // (integer, residue)
            for (int j = 0; j < n; ++j)
                read.push_back({static_cast<int>((x[j] - x[first] + m) % m), j});
            std::sort(read.begin(), read.end());
            std::vector<int> marksRead, residueOf;
            for (const auto &pr : read) {
                marksRead.push_back(pr.first);
                residueOf.push_back(pr.second);
            }
            const int plain = static_cast<int>(fitter.keepMost(marksRead, 2).size());
            QVERIFY2(fitter.keepMostCount(marksRead, 2, -1, 2000000, nullptr, &products, &residueOf, n) ==
                         plain,
                     qPrintable(QString("multiplier %1, read from %2").arg(t).arg(x[first])));
        }
    }
    // the table is worth something only if the products make several marks go
    QVERIFY2(dropping * 4 > windows, qPrintable(QString("%1 of %2").arg(dropping).arg(windows)));
}

void TstSeedFitter::fittingDropsExcludedMarks()
{
    const Rules r = rules(1);
    CalcInput in = inputFor(r, 470000, 518000, 80);
    in.exclusions = {fixture::range(480000, 486000), fixture::range(500000, 506000)};
    const Problem p(in, Problem::Coordinate);
    const std::atomic<bool> stop{false};
    const SeedSet s = bestSet(fitterFor(p, stop));
    QVERIFY(s.points.size() >= 18);
    for (long long f : khz(p, s.points))
        QVERIFY2((f < 480000 || f > 486000) && (f < 500000 || f > 506000), qPrintable(QString::number(f)));
    QCOMPARE(plainConflicts(r, khz(p, s.points)), 0);
}

void TstSeedFitter::fittingKeepsLockedCarriers()
{
    const Rules r = rules(0);
    const std::vector<ChannelInput> locks = {fixture::channel(1, 481000, true),
                                             fixture::channel(2, 493350, true),
                                             fixture::channel(3, 507725, true)};
    const Problem p(inputFor(r, 470000, 518000, 80, locks), Problem::Coordinate);
    const std::atomic<bool> stop{false};
    const SeedFitter fitter = fitterFor(p, stop);
    const std::vector<long long> lockKhz = {481000, 493350, 507725};

    // 481100 is within the spacing of the lock at 481000: it goes, a clean mark stays
    const int cls = p.units.back().cls;
    const int base = p.classes[cls].grid.base();
    const std::vector<int> marks = {(472000 - base) / 25, (481100 - base) / 25, (487200 - base) / 25,
                                    (505450 - base) / 25, (512000 - base) / 25};
    const std::vector<int> kept = fitter.clean(marks);
    const std::vector<long long> keptKhz = khz(p, kept);
    QVERIFY(std::find(keptKhz.begin(), keptKhz.end(), 481100) == keptKhz.end());
    QVERIFY(std::find(keptKhz.begin(), keptKhz.end(), 472000) != keptKhz.end());
    QCOMPARE(plainConflicts(r, khz(p, kept, lockKhz)), 0);

    const SeedSet s = bestSet(fitter, 4);
    QVERIFY(s.points.size() >= 18);
    QCOMPARE(plainConflicts(r, khz(p, s.points, lockKhz)), 0);

    // the whole run: the locks stay where they are and everything is clean
    KtCalculator calc;
    CalcOptions o;
    o.maxRounds = 1;
    o.threads = 4;
    o.timeBudgetMs = 20000;
    o.allowRiskPlacement = false;
    calc.setOptions(o);
    const std::vector<AllocatedFrequency> res = calc.coordinate(inputFor(r, 470000, 518000, 40, locks));
    std::vector<long long> all;
    for (size_t i = 0; i < res.size(); ++i) {
        if (i < 3)
            QCOMPARE(static_cast<long long>(res[i].frequency), lockKhz[i]);
        if (res[i].frequency >= 0)
            all.push_back(res[i].frequency);
    }
    QVERIFY(all.size() >= 3 + s.points.size());
    QCOMPARE(plainConflicts(r, all), 0);
}

void TstSeedFitter::coarseLatticeSearchReachesFullGridSearch()
{
    // 48 MHz under the strict profile: 3 grid points make the 3-Tx and 2-Tx 5th order exact.
    const Rules r = rules(2);
    const Problem p(inputFor(r, 470000, 518000, 80), Problem::Coordinate);
    const std::atomic<bool> stop{false};
    const auto start = std::chrono::steady_clock::now();
    const int iterations = 200;
    int full = 0, coarse = 0;
    for (uint64_t seed : {1ULL, 2ULL}) {
        internal::SearchWorker a(p, seed, stop, start);
        a.construct(0);
        a.iterate(iterations);
        full += a.bestScore().total();

        internal::SearchWorker b(p, seed, stop, start);
        b.setLattice(3, 0);
        b.construct(0);
        b.iterate(iterations / 2);
        b.setLattice(1, 0);
        b.iterate(iterations / 2);
        coarse += b.bestScore().total();
        std::vector<long long> f;
        for (int x : b.bestPositions())
            if (x >= 0)
                f.push_back(x);
        QCOMPARE(plainConflicts(r, f), 0);
    }
    QVERIFY2(coarse >= full, qPrintable(QString("coarse %1, full %2").arg(coarse).arg(full)));
}

// The frequencies of run `run` (0: ascending start, later runs from a rotation) with a fixed
// number of rounds on four threads, from a fresh calculator.
static std::vector<int> fixedRun(const CalcInput &in, int rounds, int run)
{
    KtCalculator calc;
    CalcOptions o;
    o.maxRounds = rounds;
    o.threads = 4;
    o.timeBudgetMs = 30000;
    o.allowRiskPlacement = false;
    calc.setOptions(o);
    for (int r = 0; r < run; ++r)
        calc.coordinate(in);
    std::vector<int> got;
    for (const AllocatedFrequency &a : calc.coordinate(in))
        got.push_back(a.frequency);
    return got;
}

void TstSeedFitter::fixedRoundsAreReproducible()
{
    const CalcInput in = inputFor(rules(1), 470000, 494000, 30);
    QVERIFY(fixedRun(in, 1, 1) == fixedRun(in, 1, 1));
}

void TstSeedFitter::forcedInsertionKeepsLocksAndStaysClean_data()
{
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("third"); // 2-Tx and 3-Tx 3rd order tolerance
    QTest::addColumn<int>("fifth"); // -1: not checked
    QTest::newRow("P-A") << 250 << 25 << -1;
    QTest::newRow("P-B") << 250 << 25 << 25;
    QTest::newRow("P-S") << 350 << 100 << 50;
    // products wider than the spacing: a carrier's own products count at its point
    QTest::newRow("wide products") << 50 << 150 << 100;
}

// Forcing carriers onto blocked points, over and over from a full allocation: every call that
// succeeds leaves a clean allocation with one more carrier at its point and the locked carriers
// in place; every call that fails leaves the allocation as it was.
void TstSeedFitter::forcedInsertionKeepsLocksAndStaysClean()
{
    QFETCH(int, spacing);
    QFETCH(int, third);
    QFETCH(int, fifth);
    const Rules r{spacing, {third, fifth, -1, -1, third}};
    const std::vector<ChannelInput> locks = {fixture::channel(1, 471000, true),
                                             fixture::channel(2, 476250, true),
                                             fixture::channel(3, 483500, true)};
    const Problem p(inputFor(r, 470000, 488000, 60, locks), Problem::Coordinate);
    const std::atomic<bool> stop{false};
    internal::SearchWorker w(p, 7, stop, std::chrono::steady_clock::now());
    w.construct(0);
    QVERIFY(!w.isComplete());
    int succeeded = 0;
    for (int call = 0; call < 300; ++call) {
        const std::vector<int> before = w.positions();
        int unit = -1;
        for (int u : w.freeUnits())
            if (before[u] < 0)
                unit = u;
        QVERIFY(unit >= 0);
        const bool ok = w.forceIn(unit);
        const std::vector<int> after = w.positions();
        if (!ok) {
            QVERIFY(after == before);
            continue;
        }
        ++succeeded;
        QVERIFY(after[unit] >= 0);
        std::vector<long long> f;
        for (size_t u = 0; u < after.size(); ++u) {
            if (p.units[u].fixedKhz >= 0)
                QCOMPARE(after[u], p.units[u].fixedKhz);
            if (after[u] >= 0)
                f.push_back(after[u]);
        }
        QCOMPARE(plainConflicts(r, f), 0);
    }
    QVERIFY2(succeeded >= 5, qPrintable(QString("%1 forced insertions").arg(succeeded)));
}

// The forced insertions draw from the worker's own generator: the same seed, the same search.
void TstSeedFitter::forcedInsertionRunsAreReproducible()
{
    const Rules r = rules(1);
    const std::vector<ChannelInput> locks = {fixture::channel(1, 477500, true),
                                             fixture::channel(2, 478750, true),
                                             fixture::channel(3, 482500, true)};
    const Problem p(inputFor(r, 470000, 494000, 60, locks), Problem::Coordinate);
    const std::atomic<bool> stop{false};
    std::vector<int> first;
    for (int pass = 0; pass < 2; ++pass) {
        internal::SearchWorker w(p, 11, stop, std::chrono::steady_clock::now());
        w.setForceInShare(100);
        w.construct(0);
        w.iterate(60);
        if (pass == 0)
            first = w.bestPositions();
        else
            QVERIFY(w.bestPositions() == first);
    }
    const CalcInput in = inputFor(r, 470000, 494000, 40, locks);
    QVERIFY(fixedRun(in, 2, 0) == fixedRun(in, 2, 0));
}

void TstSeedFitter::adoptedAllocationIsKeptAndShakenClean_data()
{
    QTest::addColumn<int>("kick");
    QTest::addColumn<int>("rotation"); // of the adopting worker's own start
    QTest::newRow("as it is") << 0 << 0;
    QTest::newRow("three dropped") << 3 << 0;
    QTest::newRow("eight dropped") << 8 << 0;
    QTest::newRow("eight dropped, other start") << 8 << 517;
}

// A worker that goes on from another worker's allocation: its best becomes that allocation
// unless its own was better, its own carriers are gone, the locked carriers stay, and after the
// shake (some carriers dropped and refilled) and more iterations every allocation it holds is
// clean. A run whose workers adopt allocations gives the same set every time.
void TstSeedFitter::adoptedAllocationIsKeptAndShakenClean()
{
    QFETCH(int, kick);
    QFETCH(int, rotation);
    const Rules r = rules(1);
    const std::vector<ChannelInput> locks = {fixture::channel(1, 477500, true),
                                             fixture::channel(2, 478750, true),
                                             fixture::channel(3, 482500, true)};
    const Problem p(inputFor(r, 470000, 494000, 60, locks), Problem::Coordinate);
    const std::atomic<bool> stop{false};
    internal::SearchWorker leader(p, 11, stop, std::chrono::steady_clock::now());
    leader.setForceInShare(30);
    leader.construct(0);
    leader.iterate(80);
    const std::vector<int> given = leader.bestPositions();
    internal::SearchWorker w(p, 5, stop, std::chrono::steady_clock::now());
    w.construct(rotation);
    const internal::Score own = w.bestScore();
    const std::vector<int> ownBest = w.bestPositions();
    w.adopt(given, kick);

    auto cleanWithLocks = [&](const std::vector<int> &pos) {
        std::vector<long long> f;
        for (size_t u = 0; u < pos.size(); ++u) {
            if (p.units[u].fixedKhz >= 0 && pos[u] != p.units[u].fixedKhz)
                return false;
            if (pos[u] >= 0)
                f.push_back(pos[u]);
        }
        return plainConflicts(r, f) == 0;
    };
    if (own < leader.bestScore())
        QVERIFY(w.bestPositions() == given);
    else
        QVERIFY(w.bestPositions() == ownBest);
    const std::vector<int> now = w.positions();
    QVERIFY(cleanWithLocks(now));
    int moved = 0;
    for (int u : w.freeUnits())
        if (given[u] >= 0 && now[u] != given[u])
            ++moved;
    QVERIFY2(moved <= kick, qPrintable(QString("%1 carriers moved, %2 dropped").arg(moved).arg(kick)));
    if (kick == 0)
        QVERIFY(now == given);
    w.iterate(40);
    QVERIFY(!(w.bestScore() < leader.bestScore()));
    QVERIFY(cleanWithLocks(w.bestPositions()));
    QVERIFY(cleanWithLocks(w.positions()));

    const CalcInput in = inputFor(r, 470000, 494000, 40, locks);
    QVERIFY(fixedRun(in, 12, 1) == fixedRun(in, 12, 1));
}

QTEST_APPLESS_MAIN(TstSeedFitter)
#include "tst_seedfitter.moc"
