// The exact search on small grids: known optima, agreement with exhaustive enumeration on
// many random small inputs, stop and node limit.
#include "fixture_calc.h"

#include "internal/exactsearch.h"
#include "internal/problem.h"
#include "internal/sidonseed.h"
#include "ktcalclistener.h"
#include "ktcalculator.h"

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

using namespace ktcalc;
using internal::ExactSearch;
using internal::Problem;
using internal::SidonSeed;
using Clock = std::chrono::steady_clock;

namespace {

// Grid point i lies at kBase + kStep * i kHz, so index 4 is 600100; the tests convert back with (f
// - kBase) / kStep.
const int kBase = 600000;
const int kStep = 25;

// Exact coincidence of 2-Tx and 3-Tx 3rd order products, spacing one step: a Golomb ruler.
CalcInput golomb(int points, int channels)
{
    // The band holds points grid points but spans only points - 1 steps: 26 points end at 600625
    // kHz, a ruler of length 25.
    BandProfile b = fixture::band(kBase, kBase + kStep * (points - 1), kStep, kStep);
    fixture::setIm(b, ImTwoTx3rd, 0);
    fixture::setIm(b, ImThreeTx3rd, 0);
    std::vector<ChannelInput> chans;
    for (int i = 0; i < channels; ++i)
        chans.push_back(fixture::channel(i + 1));
    return fixture::input(b, chans);
}

// Indices into p.units of the carriers that still need a frequency; a negative fixedKhz marks
// them. Locked carriers are left out, and the result is the list handed to ExactSearch.
std::vector<int> freeUnits(const Problem &p)
{
    std::vector<int> out;
    for (size_t u = 0; u < p.units.size(); ++u)
        if (p.units[u].fixedKhz < 0)
            out.push_back(static_cast<int>(u));
    return out;
}

// positions is indexed by unit, like p.units, and a negative entry means not placed. Sorting lets
// callers check spacing by comparing neighbours only.
std::vector<int> placedFree(const Problem &p, const std::vector<int> &positions)
{
    std::vector<int> out;
    for (size_t u = 0; u < p.units.size(); ++u)
        if (p.units[u].fixedKhz < 0 && positions[u] >= 0)
            out.push_back(positions[u]);
    std::sort(out.begin(), out.end());
    return out;
}

// Sorts the distances of all pairs, so that equal ones become neighbours: marks 0, 1, 3 give 1, 2,
// 3 and pass, while 0, 1, 2 give 1, 1, 2 and fail. No marks or a single mark also pass, so callers
// check the count separately.
bool isGolomb(const std::vector<int> &marks)
{
    std::vector<int> d;
    for (size_t i = 0; i < marks.size(); ++i)
        for (size_t j = i + 1; j < marks.size(); ++j)
            d.push_back(std::abs(marks[j] - marks[i]));
    std::sort(d.begin(), d.end());
    return std::adjacent_find(d.begin(), d.end()) == d.end();
}

// Rules of the random cases, spelled out plainly: hit iff |f - p| < width.
struct PlainRules
{
    int spacing = 25;
    // Entries 0 to 3 are the 2-Tx products 2a - b, 3a - 2b, 4a - 3b and 5a - 4b, entry 4 is the
    // 3-Tx product a + b - c. The Im constants index this array directly, so their values must
    // match this order. A negative width switches the product off.
    int width[5] = {-1, -1, -1, -1, -1};
    int exclLo = 1, exclHi = 0; // excluded range for free carriers (empty when lo > hi)
};

// Checks every pair for spacing and every carrier as victim of the products of the others. The
// order of f does not matter. It is deliberately plain and shares no code with the search, so that
// the two can be compared.
bool clean(const PlainRules &r, const std::vector<long long> &f)
{
    const int n = static_cast<int>(f.size());
    // The comparison is strict: a width of 26 catches a product 25 kHz away, a width of 25 does
    // not.
    auto hits = [&](int v, long long p, int k) {
        return r.width[k] >= 0 && std::llabs(f[v] - p) < r.width[k];
    };
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            if (std::llabs(f[a] - f[b]) < r.spacing)
                return false;
    for (int v = 0; v < n; ++v) {
        for (int a = 0; a < n; ++a) {
            for (int b = 0; b < n; ++b) {
                if (a == b || a == v || b == v)
                    continue;
                // With f[a] = 600025 and f[b] = 600000 the products for k = 0 and 1 fall on 600050
                // and 600075. Swapping a and b gives the products on the other side, so both
                // orders of a pair are visited.
                for (int k = 0; k < 4; ++k)
                    if (hits(v, (k + 2) * f[a] - (k + 1) * f[b], k))
                        return false;
                // The sum f[a] + f[b] is symmetric, so the three-carrier products need each pair
                // only once.
                if (b > a)
                    for (int c = 0; c < n; ++c)
                        if (c != a && c != b && c != v && hits(v, f[a] + f[b] - f[c], 4))
                            return false;
            }
        }
    }
    return true;
}

// Largest clean set of free carriers on the grid points, beside the locked ones.
int bruteMaximum(const PlainRules &r, const std::vector<long long> &grid, std::vector<long long> &set,
                 size_t from)
{
    // The result counts only carriers added here, not those already in set on entry. Each level
    // continues behind the point just taken, so a subset is tried once, in ascending order.
    // Cutting off at the first unclean set loses nothing, because a further carrier can add
    // conflicts but never remove one.
    int best = 0;
    for (size_t i = from; i < grid.size(); ++i) {
        if (grid[i] >= r.exclLo && grid[i] <= r.exclHi)
            continue;
        set.push_back(grid[i]);
        if (clean(r, set))
            best = std::max(best, 1 + bruteMaximum(r, grid, set, i + 1));
        // set is shared by all levels of the recursion, so it has to leave each step as it entered
        // it.
        set.pop_back();
    }
    return best;
}

// A xorshift generator: the state must not start at 0, since it would then stay 0 forever. The
// same seed gives the same sequence, so a failing round can be repeated.
struct Random
{
    uint64_t s;
    // Returns 0 to n - 1; n must be positive.
    int below(int n)
    {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return static_cast<int>(s % static_cast<uint64_t>(n));
    }
};

// Options of the runs below: two workers, a budget no test reaches, no placement at risk.
CalcOptions twoWorkers(int maxRounds = -1)
{
    CalcOptions o;
    o.timeBudgetMs = 20000;
    o.threads = 2;
    o.maxRounds = maxRounds;
    o.allowRiskPlacement = false;
    return o;
}

} // namespace

// The tests reach the search in two ways. Some run ExactSearch directly on a Problem, where proof,
// ceiling and node count can be read; others go through KtCalculator::coordinate and judge the
// allocation it returns. Each slot ending in _data fills the table for the test of the same name,
// which Qt runs once per row.
class TstExactSearch : public QObject
{
    Q_OBJECT

private slots:
    void provesGolombOptimum_data();
    void provesGolombOptimum();
    void runEndsWhenOptimumIsProved();
    void agreesWithExhaustiveSearch();
    void honoursStop();
    void sharedSearchHonoursStop();
    void planarDifferenceSets_data();
    void planarDifferenceSets();
    void spreadSeeds_data();
    void spreadSeeds();
    void largeGridsStartFromSpreadSeed_data();
    void largeGridsStartFromSpreadSeed();
    void nodeLimitKeepsAnswerReproducible();
    void latticeSearchFindsDenseSets_data();
    void latticeSearchFindsDenseSets();
    void windowNodeLimitFindsAndProvesSooner_data();
    void windowNodeLimitFindsAndProvesSooner();
    void notOfferedOutsideItsShape();
    void provedCeiling_data();
    void provedCeiling();
    void runEndsAtProvedCeiling();
};

void TstExactSearch::provesGolombOptimum_data()
{
    // A count of marks needs a shortest length, and the grid needs one point more than that: 7
    // marks take 25 steps, so 26 points hold 7 while 25 points hold only 6.
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("optimum");
    QTest::addColumn<int>("threads");
    // the last rows end one point before or at the shortest span of the next count
    const int rows[][3] = {{1, 1, 1},  {2, 2, 1},  {3, 2, 1},   {4, 3, 1},   {7, 4, 1},   {11, 4, 1},
                           {12, 5, 1}, {18, 6, 1}, {25, 6, 1},  {26, 7, 1},  {34, 7, 1},  {35, 8, 1},
                           {45, 9, 1}, {45, 9, 3}, {56, 10, 3}, {72, 10, 3}, {73, 11, 3}, {86, 12, 3}};
    for (const auto &r : rows)
        QTest::newRow(qPrintable(QString("%1 points, %2 threads").arg(r[0]).arg(r[2])))
            << r[0] << r[1] << r[2];
}

void TstExactSearch::provesGolombOptimum()
{
    QFETCH(int, points);
    QFETCH(int, optimum);
    QFETCH(int, threads);
    // 14 channels are more than the largest optimum in the table, 12, so the grid and not the
    // number of channels limits the result.
    const CalcInput in = golomb(points, 14);
    const Problem p(in, Problem::Coordinate);
    QVERIFY(ExactSearch::applicable(p, freeUnits(p)));
    std::atomic<bool> stop{false};
    ExactSearch search(p, freeUnits(p), stop, nullptr, Clock::now(), -1);
    search.setThreads(threads);
    search.run();
    // finished() is also true after a stopped run, as honoursStop shows, so proved() is checked on
    // its own.
    QVERIFY(search.finished());
    QVERIFY(search.proved());
    QCOMPARE(search.bestScore().total(), optimum);
    // The upper bound has to come down to the size of the set that was found.
    QCOMPARE(search.ceiling(), optimum);
    const std::vector<int> marks = placedFree(p, search.bestPositions());
    QCOMPARE(static_cast<int>(marks.size()), optimum);
    QVERIFY(isGolomb(marks));
    for (int f : marks)
        QVERIFY(f >= kBase && f <= kBase + kStep * (points - 1) && (f - kBase) % kStep == 0);
}

void TstExactSearch::runEndsWhenOptimumIsProved()
{
    // Of the 12 channels only 7 fit on 26 points; the other five come back with a negative
    // frequency and are skipped below.
    KtCalculator calc;
    calc.setOptions(twoWorkers());
    const auto t0 = Clock::now();
    const std::vector<AllocatedFrequency> r = calc.coordinate(golomb(26, 12));
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    std::vector<int> marks;
    for (const AllocatedFrequency &a : r) {
        if (a.frequency >= 0) {
            marks.push_back(a.frequency);
            QCOMPARE(a.risk, 0);
        }
    }
    std::sort(marks.begin(), marks.end());
    QCOMPARE(static_cast<int>(marks.size()), 7);
    QVERIFY(isGolomb(marks));
    // The limit lies well under the 20 s budget, so a run that merely used up its time would fail
    // here.
    QVERIFY2(ms < 5000, qPrintable(QString("took %1 ms").arg(ms)));
    QCOMPARE(calc.lastStatus(), KtCalculator::Ok);
}

void TstExactSearch::agreesWithExhaustiveSearch()
{
    // The seed is fixed, so all 400 rounds are the same in every run. Adding, removing or
    // reordering a draw changes all the cases after it.
    Random rng{0x2545F4914F6CDD1DULL};
    int withLocked = 0, withExclusion = 0;
    for (int round = 0; round < 400; ++round) {
        // 14 to 24 points, small enough for the exhaustive recursion.
        const int points = 14 + rng.below(11);
        const int hiKhz = kBase + kStep * (points - 1);
        PlainRules rules;
        rules.spacing = kStep * (1 + rng.below(3));
        BandProfile b = fixture::band(kBase, hiKhz, kStep, rules.spacing);
        const int orders[] = {ImTwoTx3rd, ImTwoTx5th, ImTwoTx7th, ImThreeTx3rd};
        for (int k : orders) {
            // The 2-Tx 3rd order row is always on, the others are left out in about one case of
            // three. The draw stands first in the condition, so it is taken for every order.
            if (rng.below(3) == 0 && k != ImTwoTx3rd)
                continue;
            const int value = rng.below(4) == 0 ? 0 : 1 + rng.below(60);
            fixture::setIm(b, k, value);
            // Value 0 stands for exact coincidence. For the plain rules it becomes (25 + 1) / 2 =
            // 13: carriers and products lie on the 25 kHz grid, so a distance below 13 can only be
            // 0.
            rules.width[k] = value > 0 ? value : (kStep + 1) / 2;
        }
        std::vector<ChannelInput> chans;
        for (int i = 0; i < 10; ++i)
            chans.push_back(fixture::channel(i + 1));
        std::vector<long long> set;
        // The locked carrier goes into set before the enumeration, so the free ones are searched
        // around it. Its id 50 keeps clear of the ids 1 to 10.
        if (rng.below(3) == 0) {
            const int f = kBase + kStep * rng.below(points);
            chans.push_back(fixture::channel(50, f, true));
            set.push_back(f);
            ++withLocked;
        }
        CalcInput in = fixture::input(b, chans);
        if (rng.below(3) == 0) {
            rules.exclLo = kBase + kStep * rng.below(points);
            // The range includes both ends and so covers one to four grid points; it may reach
            // past the end of the band.
            rules.exclHi = rules.exclLo + kStep * rng.below(4);
            // An exclusion over the locked carrier is dropped and the plain range returns to its
            // empty state, so both sides still work on the same case.
            if (!set.empty() && set[0] >= rules.exclLo && set[0] <= rules.exclHi) {
                rules.exclLo = 1;
                rules.exclHi = 0;
            } else {
                in.exclusions.push_back(fixture::range(rules.exclLo, rules.exclHi));
                ++withExclusion;
            }
        }

        std::vector<long long> grid;
        for (int g = 0; g < points; ++g)
            grid.push_back(kBase + kStep * g);
        // The enumeration knows nothing of the number of channels, so its result is capped at the
        // 10 free ones.
        const int expected = std::min(10, bruteMaximum(rules, grid, set, 0));

        const Problem p(in, Problem::Coordinate);
        QVERIFY(ExactSearch::applicable(p, freeUnits(p)));
        std::atomic<bool> stop{false};
        ExactSearch search(p, freeUnits(p), stop, nullptr, Clock::now(), -1);
        search.run();
        QVERIFY(search.proved());
        // The case is printed before the check below, because a failing QVERIFY2 leaves the
        // function at once.
        if (search.bestScore().total() != expected) {
            qDebug() << "points" << points << "spacing" << rules.spacing << "widths" << rules.width[0]
                     << rules.width[1] << rules.width[2] << rules.width[3] << rules.width[4] << "excl"
                     << rules.exclLo << rules.exclHi << "locked" << (set.empty() ? -1 : set[0]);
            for (int f : placedFree(p, search.bestPositions()))
                qDebug() << "found" << (f - kBase) / kStep;
        }
        QVERIFY2(search.bestScore().total() == expected, qPrintable(QString("round %1: %2 instead of %3")
                                                                        .arg(round)
                                                                        .arg(search.bestScore().total())
                                                                        .arg(expected)));
        // Starts from the locked carrier, so conflicts between it and the found carriers are
        // caught too.
        std::vector<long long> found(set);
        for (int f : placedFree(p, search.bestPositions())) {
            QVERIFY(f < rules.exclLo || f > rules.exclHi);
            found.push_back(f);
        }
        QVERIFY2(clean(rules, found), qPrintable(QString("round %1").arg(round)));
        // on the bounds alone, without the shortest windows, the same optimum is proved
        ExactSearch onBounds(p, freeUnits(p), stop, nullptr, Clock::now(), -1);
        // Even rounds pass 0 and odd rounds pass 20, so both settings meet a wide mix of cases.
        onBounds.setWindowNodes(round % 2 == 0 ? 0 : 20);
        onBounds.run();
        QVERIFY(onBounds.proved());
        QVERIFY2(onBounds.bestScore().total() == expected,
                 qPrintable(QString("round %1 on bounds: %2 instead of %3")
                                .arg(round)
                                .arg(onBounds.bestScore().total())
                                .arg(expected)));
    }
    // Makes sure the random mix really covered these cases: one draw in three gives about 133 of
    // 400 rounds, so more than 60 leaves ample room.
    QVERIFY(withLocked > 60 && withExclusion > 60);
}

void TstExactSearch::honoursStop()
{
    const CalcInput in = golomb(320, 40);
    const Problem p(in, Problem::Coordinate);
    // The flag is already set when the first search starts, so run() has to return almost at once,
    // finished but without a proof.
    std::atomic<bool> stop{true};
    {
        ExactSearch search(p, freeUnits(p), stop, nullptr, Clock::now(), -1);
        const auto t0 = Clock::now();
        search.run();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        QVERIFY(ms < 50);
        QVERIFY(search.finished());
        QVERIFY(!search.proved());
    }
    stop = false;
    // The search takes a second, optional stop flag; here only that one is raised while the first
    // stays false, so either flag alone must end a run.
    std::atomic<bool> second{false};
    ExactSearch search(p, freeUnits(p), stop, &second, Clock::now(), -1);
    // run() blocks, so it gets its own thread. The results are read only after join(), when the
    // worker no longer writes them.
    std::thread runner([&search]() { search.run(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto stopAt = Clock::now();
    second = true;
    runner.join();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - stopAt).count();
    QVERIFY2(ms < 100, qPrintable(QString("stop took %1 ms").arg(ms)));
    QVERIFY(!search.proved());
    // Stopping must not lose what was found before: the best set so far stays readable and valid.
    QVERIFY(search.bestScore().total() >= 2);
    QVERIFY(isGolomb(placedFree(p, search.bestPositions())));
}

void TstExactSearch::sharedSearchHonoursStop()
{
    const CalcInput in = golomb(300, 40);
    const Problem p(in, Problem::Coordinate);
    std::atomic<bool> stop{false};
    ExactSearch search(p, freeUnits(p), stop, nullptr, Clock::now(), -1);
    // The same check with three threads in the search, this time through the first flag. The
    // longer wait gives them time to reach the 10 carriers asked for below.
    search.setThreads(3);
    std::thread runner([&search]() { search.run(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto stopAt = Clock::now();
    stop = true;
    runner.join();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - stopAt).count();
    QVERIFY2(ms < 100, qPrintable(QString("stop took %1 ms").arg(ms)));
    QVERIFY(search.finished());
    QVERIFY(!search.proved());
    QVERIFY(search.bestScore().total() >= 10);
    QVERIFY(isGolomb(placedFree(p, search.bestPositions())));
}

void TstExactSearch::planarDifferenceSets_data()
{
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("size"); // 0: no set
    for (int q : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31})
        QTest::newRow(qPrintable(QString("q %1").arg(q))) << q << q + 1;
    // These rows expect an empty result. They include the prime powers 4, 9 and 25 and the prime
    // 103, not only values for which no set could exist.
    for (int q : {0, 1, 4, 9, 25, 103})
        QTest::newRow(qPrintable(QString("q %1").arg(q))) << q << 0;
}

// Every difference of two residues comes once modulo q^2 + q + 1.
void TstExactSearch::planarDifferenceSets()
{
    QFETCH(int, q);
    QFETCH(int, size);
    const std::vector<int> d = SidonSeed::planarDifferenceSet(q);
    QCOMPARE(static_cast<int>(d.size()), size);
    if (size == 0)
        return;
    // The q + 1 residues form (q + 1) * q ordered pairs, exactly as many as there are nonzero
    // residues. For q = 2, three residues modulo 7 give six differences, which must hit 1 to 6
    // once each.
    const int m = q * q + q + 1;
    std::vector<int> seen(m, 0);
    for (int a : d) {
        QVERIFY(a >= 0 && a < m);
        // In C++ the remainder of a negative number is not positive, so m is added before the
        // second remainder: 1 - 3 modulo 7 gives -2, then 5.
        for (int b : d)
            if (a != b)
                ++seen[((a - b) % m + m) % m];
    }
    for (int r = 1; r < m; ++r)
        QVERIFY2(seen[r] == 1, qPrintable(QString("difference %1 seen %2 times").arg(r).arg(seen[r])));
}

void TstExactSearch::spreadSeeds_data()
{
    // Spans count steps, one less than the grid points. By the ceilings in provedCeiling_data,
    // spans of 216, 333 and 585 hold at most 18, 21 and 28 points, so the seeds may fall one or
    // two short.
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("maxPoints");
    QTest::addColumn<int>("minGap");
    QTest::addColumn<int>("atLeast");
    QTest::newRow("empty") << -1 << 10 << 1 << 0;
    QTest::newRow("one point") << 0 << 10 << 1 << 1;
    // atLeast equals maxPoints here, so the result must have exactly 5 points although the span
    // has room for more.
    QTest::newRow("capped") << 500 << 5 << 1 << 5;
    QTest::newRow("216") << 216 << 40 << 1 << 17;
    QTest::newRow("333") << 333 << 40 << 1 << 20;
    QTest::newRow("553") << 553 << 40 << 1 << 25;
    QTest::newRow("585") << 585 << 40 << 1 << 26;
    QTest::newRow("gaps of 5") << 2760 << 80 << 5 << 20;
}

// Different distances, inside the span, neighbours apart, and close to the shortest rulers.
void TstExactSearch::spreadSeeds()
{
    QFETCH(int, span);
    QFETCH(int, maxPoints);
    QFETCH(int, minGap);
    QFETCH(int, atLeast);
    const std::vector<int> marks = SidonSeed::longest(span, maxPoints, minGap);
    QVERIFY2(static_cast<int>(marks.size()) >= atLeast, qPrintable(QString("%1 points").arg(marks.size())));
    QVERIFY(static_cast<int>(marks.size()) <= maxPoints);
    QVERIFY(isGolomb(marks));
    for (size_t i = 0; i < marks.size(); ++i) {
        QVERIFY(marks[i] >= 0 && marks[i] <= span);
        // With a positive minGap this also proves that the marks come in ascending order.
        if (i > 0)
            QVERIFY(marks[i] - marks[i - 1] >= minGap);
    }
    // A ruler starts at 0. The test for empty is needed because front() on an empty vector is
    // undefined.
    if (!marks.empty())
        QCOMPARE(marks.front(), 0);
}

void TstExactSearch::largeGridsStartFromSpreadSeed_data()
{
    QTest::addColumn<int>("points");
    // Rounded up: 90 % of 18 is 16.2 and gives 17, 90 % of 28 is 25.2 and gives 26.
    QTest::addColumn<int>("atLeast"); // 90 % of the optimum
    QTest::newRow("217 points") << 217 << 17;
    QTest::newRow("554 points") << 554 << 25;
    QTest::newRow("586 points") << 586 << 26;
}

// Grids far too large for the exact search and a greedy pass: a few rounds of two workers
// reach 90 % of the optimum, reproducibly.
void TstExactSearch::largeGridsStartFromSpreadSeed()
{
    QFETCH(int, points);
    QFETCH(int, atLeast);
    KtCalculator calc;
    // Two rounds end the run rather than the clock, so the speed of the machine has no say in the
    // result.
    calc.setOptions(twoWorkers(2));
    std::vector<int> first;
    for (int pass = 0; pass < 2; ++pass) {
        // Both passes use the same calculator, so the state of the first is cleared before the
        // second; otherwise the comparison would not be between equal starts.
        calc.resetRunState();
        std::vector<int> marks;
        for (const AllocatedFrequency &a : calc.coordinate(golomb(points, 40)))
            if (a.frequency >= 0)
                marks.push_back(a.frequency);
        std::sort(marks.begin(), marks.end());
        QVERIFY2(static_cast<int>(marks.size()) >= atLeast,
                 qPrintable(QString("%1 placed").arg(marks.size())));
        QVERIFY(isGolomb(marks));
        if (pass == 0)
            first = marks;
        else
            QCOMPARE(marks, first);
    }
}

void TstExactSearch::nodeLimitKeepsAnswerReproducible()
{
    const CalcInput in = golomb(200, 30);
    const Problem p(in, Problem::Coordinate);
    std::atomic<bool> stop{false};
    // The last argument limits the nodes, where most other tests pass -1. Counting nodes instead
    // of time cuts both searches at the same place.
    ExactSearch a(p, freeUnits(p), stop, nullptr, Clock::now(), 30000);
    ExactSearch b(p, freeUnits(p), stop, nullptr, Clock::now(), 30000);
    a.run();
    b.run();
    // Shows that the limit really cut the search short; two completed searches would say nothing
    // about it.
    QVERIFY(!a.proved());
    QCOMPARE(a.nodes(), b.nodes());
    QCOMPARE(a.bestPositions(), b.bestPositions());
}

void TstExactSearch::latticeSearchFindsDenseSets_data()
{
    // Hits are strict, so the widths are one above the distance meant: 101 catches products up to
    // 100 kHz away and leaves those at 125 kHz alone.
    QTest::addColumn<int>("loKhz");
    QTest::addColumn<int>("hiKhz");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("width3rd");
    QTest::addColumn<int>("widthOthers");
    QTest::addColumn<int>("atLeast");
    // 3-Tx 3rd and 2-Tx 5th within 50 kHz, 2-Tx 3rd within 100 kHz: the best sets known lie on
    // every third grid point, far beyond the grid the exact search proves
    QTest::newRow("72 MHz, 350 kHz spacing") << 470000 << 542000 << 350 << 101 << 51 << 27;
    QTest::newRow("30 MHz, 350 kHz spacing") << 470000 << 500000 << 350 << 101 << 51 << 19;
    // 3rd order products within 25 kHz: every second point
    QTest::newRow("8 MHz, 250 kHz spacing") << 600000 << 608000 << 250 << 26 << 26 << 14;
}

void TstExactSearch::latticeSearchFindsDenseSets()
{
    QFETCH(int, loKhz);
    QFETCH(int, hiKhz);
    QFETCH(int, spacing);
    QFETCH(int, width3rd);
    QFETCH(int, widthOthers);
    QFETCH(int, atLeast);
    BandProfile b = fixture::band(loKhz, hiKhz, kStep, spacing);
    fixture::setIm(b, ImTwoTx3rd, width3rd);
    fixture::setIm(b, ImThreeTx3rd, widthOthers);
    // Equal widths mean a case with 3rd order products only, so the 5th order row stays unchecked.
    if (widthOthers != width3rd)
        fixture::setIm(b, ImTwoTx5th, widthOthers);
    std::vector<ChannelInput> chans;
    // 60 channels are far more than any row asks for, so the supply of channels does not limit the
    // result.
    for (int i = 0; i < 60; ++i)
        chans.push_back(fixture::channel(i + 1));
    KtCalculator calc;
    CalcOptions o = twoWorkers();
    // Grids of this size may use up their whole time budget, so it is shortened from 20 s.
    o.timeBudgetMs = 5000;
    calc.setOptions(o);
    // Counts carriers that are placed and free of risk. The local name hides the function clean()
    // in this test.
    int clean = 0;
    for (const AllocatedFrequency &a : calc.coordinate(fixture::input(b, chans)))
        clean += a.frequency >= 0 && a.risk == 0 ? 1 : 0;
    QVERIFY2(clean >= atLeast, qPrintable(QString("%1 clean, %2 expected").arg(clean).arg(atLeast)));
}

void TstExactSearch::windowNodeLimitFindsAndProvesSooner_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("width");
    // The values in the rows carry the LL suffix because Qt requires the data to have exactly the
    // type of its column.
    QTest::addColumn<long long>("windowNodes");
    QTest::addColumn<int>("optimum");
    QTest::addColumn<bool>("proved");
    // 8 MHz at 25 kHz, 250 kHz spacing, 3rd order products within 25 kHz: the shortest window
    // of 13 carriers is far harder to prove than the best set (14; 15 do not fit by the
    // distances alone)
    QTest::newRow("8 MHz, shortest windows") << 321 << 250 << 26 << -1LL << 13 << false;
    QTest::newRow("8 MHz, windows limited") << 321 << 250 << 26 << 200000LL << 14 << true;
    QTest::newRow("8 MHz, bounds only") << 321 << 250 << 26 << 0LL << 14 << true;
    QTest::newRow("Golomb 86, bounds only") << 86 << 25 << 0 << 0LL << 12 << true;
    QTest::newRow("Golomb 72, windows limited") << 72 << 25 << 0 << 50LL << 10 << true;
}

void TstExactSearch::windowNodeLimitFindsAndProvesSooner()
{
    QFETCH(int, points);
    QFETCH(int, spacing);
    QFETCH(int, width);
    QFETCH(long long, windowNodes);
    QFETCH(int, optimum);
    QFETCH(bool, proved);
    BandProfile b = fixture::band(kBase, kBase + kStep * (points - 1), kStep, spacing);
    fixture::setIm(b, ImTwoTx3rd, width);
    fixture::setIm(b, ImThreeTx3rd, width);
    std::vector<ChannelInput> chans;
    for (int i = 0; i < 40; ++i)
        chans.push_back(fixture::channel(i + 1));
    const Problem p(fixture::input(b, chans), Problem::Coordinate);
    std::atomic<bool> stop{false};
    // The overall limit of 3000000 nodes also ends the row that is not meant to be proved, at a
    // point that does not depend on time.
    ExactSearch search(p, freeUnits(p), stop, nullptr, Clock::now(), 3000000);
    search.setWindowNodes(windowNodes);
    search.run();
    QCOMPARE(search.proved(), proved);
    QCOMPARE(search.bestScore().total(), optimum);
    // Without a proof the ceiling may still lie above the set that was found, so it is compared
    // only in the proved rows.
    if (proved)
        QCOMPARE(search.ceiling(), optimum);
    const std::vector<int> marks = placedFree(p, search.bestPositions());
    QCOMPARE(static_cast<int>(marks.size()), optimum);
    // placedFree returns sorted marks, so if all neighbours are far enough apart, all pairs are.
    for (size_t i = 1; i < marks.size(); ++i)
        QVERIFY(marks[i] - marks[i - 1] >= spacing);
    if (width == 0)
        QVERIFY(isGolomb(marks));
}

void TstExactSearch::notOfferedOutsideItsShape()
{
    CalcInput in = golomb(30, 5);
    {
        // The unchanged input is accepted first, so each refusal below comes from the one thing
        // that was changed.
        const Problem p(in, Problem::Coordinate);
        QVERIFY(ExactSearch::applicable(p, freeUnits(p)));
    }
    CalcInput withSource = in;
    // The point lies on the grid, at index 4, so its position is not the reason; it differs from
    // the accepted exclusions of the random rounds in being a single frequency marked as an IM
    // source.
    withSource.exclusions.push_back(fixture::single(kBase + 100, true));
    {
        const Problem p(withSource, Problem::Coordinate);
        QVERIFY(!ExactSearch::applicable(p, freeUnits(p)));
    }
    // One point beyond the limit, to pin down where it lies.
    CalcInput large = golomb(ExactSearch::kMaxPoints + 1, 5);
    {
        const Problem p(large, Problem::Coordinate);
        QVERIFY(!ExactSearch::applicable(p, freeUnits(p)));
    }
    CalcInput offGrid = in;
    // 600010 kHz falls between the grid points 600000 and 600025. Locked carriers on the grid are
    // accepted, as the random rounds show.
    offGrid.channels.push_back(fixture::channel(9, kBase + 10, true));
    {
        const Problem p(offGrid, Problem::Coordinate);
        QVERIFY(!ExactSearch::applicable(p, freeUnits(p)));
    }
}

void TstExactSearch::provedCeiling_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("spacing"); // kHz
    QTest::addColumn<int>("width");   // 3rd order value, 0: exact coincidence
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("locked"); // grid index of a locked carrier, -1: none
    QTest::addColumn<int>("ceiling");
    // exact coincidences: the shortest span of k points with different distances decides
    QTest::newRow("216 points") << 216 << 25 << 0 << 40 << -1 << 17;
    QTest::newRow("217 points") << 217 << 25 << 0 << 40 << -1 << 18;
    QTest::newRow("334 points") << 334 << 25 << 0 << 40 << -1 << 21;
    QTest::newRow("586 points") << 586 << 25 << 0 << 40 << -1 << 28;
    // The grid would allow 21, but only 12 channels ask for a place.
    QTest::newRow("fewer channels") << 334 << 25 << 0 << 12 << -1 << 12;
    // The ceiling counts free carriers only: of the 21 that fit, the locked one takes one.
    QTest::newRow("locked one counts") << 334 << 25 << 0 << 40 << 100 << 20;
    // near misses of one step, spacing 10 steps: the distances differ by 2 steps or more,
    // (n(n - 1)/2 - 1) * 2 + 10 <= 240 allows 15
    QTest::newRow("6 MHz, 250 kHz, near misses") << 241 << 250 << 50 << 40 << -1 << 15;
    // spacing alone: 11 steps per carrier over 41 points
    QTest::newRow("spacing alone") << 41 << 275 << -1 << 40 << -1 << 4;
}

// The ceiling a search reports holds from the start, before the search has done anything.
void TstExactSearch::provedCeiling()
{
    QFETCH(int, points);
    QFETCH(int, spacing);
    QFETCH(int, width);
    QFETCH(int, channels);
    QFETCH(int, locked);
    QFETCH(int, ceiling);
    BandProfile b = fixture::band(kBase, kBase + kStep * (points - 1), kStep, spacing);
    if (width >= 0) {
        fixture::setIm(b, ImTwoTx3rd, width);
        fixture::setIm(b, ImThreeTx3rd, width);
    }
    std::vector<ChannelInput> chans;
    for (int i = 0; i < channels; ++i)
        chans.push_back(fixture::channel(i + 1));
    if (locked >= 0)
        chans.push_back(fixture::channel(100, kBase + kStep * locked, true));
    const Problem p(fixture::input(b, chans), Problem::Coordinate);
    QVERIFY(ExactSearch::applicable(p, freeUnits(p)));
    // The flag is set beforehand, so the ceiling read below cannot be owed to a long search.
    std::atomic<bool> stop{true};
    ExactSearch search(p, freeUnits(p), stop, nullptr, Clock::now(), -1);
    QCOMPARE(search.ceiling(), ceiling);
    search.run(); // stopped at once: small grids may still be done before the first look
    QCOMPARE(search.ceiling(), ceiling);
}

// Keeps the last values reported during a run, so they can be compared with the returned
// allocation afterwards.
class CeilingListener : public KtCalcListener
{
public:
    void solutionImproved(int placed, double) override { best = placed; }
    void ceilingProved(int maxChannels, double) override
    {
        // A later report may only repeat or lower the ceiling. A failure here is recorded by Qt
        // but leaves just this callback, not the test.
        QVERIFY(ceiling < 0 || maxChannels <= ceiling);
        ceiling = maxChannels;
    }
    int best = 0;
    // Negative until the first report, which is therefore accepted whatever its value.
    int ceiling = -1;
};

// A grid the exact search does not finish: the run reports the ceiling and ends as soon as
// an allocation reaches it.
void TstExactSearch::runEndsAtProvedCeiling()
{
    KtCalculator calc;
    calc.setOptions(twoWorkers());
    CeilingListener listener;
    // The calculator gets a plain pointer, so the listener must live until coordinate() has
    // returned.
    calc.setListener(&listener);
    const auto t0 = Clock::now();
    std::vector<int> marks;
    for (const AllocatedFrequency &a : calc.coordinate(golomb(217, 40)))
        if (a.frequency >= 0)
            marks.push_back(a.frequency);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    std::sort(marks.begin(), marks.end());
    QVERIFY(isGolomb(marks));
    // 217 points are 216 steps, just enough for 18 marks. The reported ceiling, the last reported
    // count and the returned allocation must all agree on that number.
    QCOMPARE(listener.ceiling, 18);
    QCOMPARE(static_cast<int>(marks.size()), 18);
    QCOMPARE(listener.best, 18);
    QVERIFY2(ms < 5000, qPrintable(QString("took %1 ms").arg(ms)));
}

// The tests need no window, so the main function creates only a core application. The moc output
// is included below because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TstExactSearch)
#include "tst_exactsearch.moc"
