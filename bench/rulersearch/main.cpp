// Offline search for larger clean sets on one rule of the bench's cases (not part of the product
// nor of CTest). It works on the grid of the rule's band with the rule's spacing and product
// widths and keeps, for every grid point, the number of conflicts a carrier there would add to
// the current set, so that a move or a completion is checked in constant time per point.
//
//   ktcalc_rulersearch --case PREFIX MODE [options]
// Modes:
//   --windows            the construction windows (planar, affine and the p(p-1) type, every
//                        multiplier class and starting mark, on the two-point lattice), cleaned;
//                        prints the best per construction
//   --rigid K            from the best cleaned windows (or the start set): drop every subset of
//                        k marks (k <= 3; random subsets above), count the points then free
//                        beyond the dropped marks and complete exactly; k = 1 .. K
//   --lns SECONDS        from the best set known (or --start): drop k random marks, complete
//                        exactly, keep the result when it is not smaller; k from 2 to --kmax
//   --tabu SECONDS       a fixed count of marks (--target, else the best known + 1) moved one at
//                        a time to the point of fewest conflicts, with a tabu list
//   --anneal SECONDS     as --tabu, each step one random mark moved to a random point of no
//                        more conflicts, or of more with a chance falling with the temperature
//   --selftest           the incremental counts against a direct count and the plain checker
// Options: --start FILE (MHz, one per line; locked carriers of the case are added), --engine MS
//          (start from the engine's set after MS on two threads), --window I (start from the
//          I-th best cleaned window, 0 the best), --seed S,
//          --target N, --kmax K, --samples N (random subsets per k), --top N (windows kept)
// Every set printed is checked by the bench's plain checker.

#include "benchcase.h"
#include "plainchecker.h"

#include "internal/algebraicseed.h"
#include "ktcalculator.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t0)
{
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// The rule in grid points.
struct Grid
{
    int n = 0;                     // grid points
    int lo = 0;                    // kHz of point 0
    int step = 25;                 // kHz
    int spacing = 0;               // points: |a - b| < spacing conflicts
    int tol[4] = {-1, -1, -1, -1}; // 2-Tx m a - (m - 1) b near v, m = 2 .. 5; -1 = not checked
    int tol3tx = -1;               // a + b - c near v
    std::vector<uint8_t> usable;
    std::vector<int> locked; // grid points
    BenchCase bench;

    int khz(int p) const { return lo + p * step; }
};

Grid makeGrid(const BenchCase &c)
{
    Grid g;
    g.bench = c;
    const PlainRule &r = c.rules.at(0);
    g.lo = r.lo;
    g.step = r.step;
    g.n = (r.hi - r.lo) / r.step + 1;
    g.spacing = (r.spacing + r.step - 1) / r.step;
    for (int k = 0; k < 4; ++k)
        g.tol[k] = r.width[k] < 1 ? -1 : (r.width[k] - 1) / r.step;
    g.tol3tx = r.width[4] < 1 ? -1 : (r.width[4] - 1) / r.step;
    g.usable.assign(g.n, 1);
    for (int p = 0; p < g.n; ++p)
        for (const PlainRange &x : c.exclusions)
            if (g.khz(p) >= x.lo && g.khz(p) <= x.hi)
                g.usable[p] = 0;
    for (const PlainCarrier &l : c.locked)
        g.locked.push_back((l.f - g.lo) / g.step);
    return g;
}

long long floorDiv(long long a, long long b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
long long ceilDiv(long long a, long long b)
{
    return -floorDiv(-a, b);
}

// A set of marks with, per grid point p, the number of conflicts (pairs closer than the spacing,
// product equations) that a mark at p would form with the marks (forbid[p]). An equation counts
// once per way p can take part in it, so that the total of the set is the sum of what each
// mark added when it came.
class Marks
{
public:
    explicit Marks(const Grid &g)
        : m_g(g)
        , forbid(g.n, 0)
        , occ(g.n, 0)
        , sums(2 * g.n, 0)
    {
        for (int p : g.locked) {
            add(p);
            fixedCount++;
        }
    }

    void add(int q)
    {
        violations += forbid[q];
        apply(q, +1);
        for (int x : marks)
            sums[x + q]++;
        marks.push_back(q);
        occ[q] = 1;
    }
    void remove(int q)
    {
        auto it = std::find(marks.begin() + static_cast<long>(fixedCount), marks.end(), q);
        if (it == marks.end())
            std::abort();
        marks.erase(it);
        occ[q] = 0;
        for (int x : marks)
            sums[x + q]--;
        apply(q, -1);
        violations -= forbid[q];
    }
    int freeCount() const { return static_cast<int>(marks.size() - fixedCount); }
    std::vector<int> freeMarks() const
    {
        std::vector<int> out;
        out.reserve(marks.size());
        for (size_t i = fixedCount; i < marks.size(); ++i)
            out.push_back(marks[i]);
        return out;
    }

    // The conflicts the mark x takes part in with the other marks, counted directly.
    long long conflictsOf(int x) const
    {
        long long c = 0;
        for (int y : marks)
            if (y != x && std::abs(y - x) < m_g.spacing)
                ++c;
        for (int k = 0; k < 4; ++k) {
            const int t = m_g.tol[k];
            if (t < 0)
                continue;
            const long long m = k + 2;
            for (int y : marks) {
                if (y == x)
                    continue;
                // x = a, y = b: v near m x - (m - 1) y
                c += countIn(m * x - (m - 1) * y - t, m * x - (m - 1) * y + t, x, y);
                // x = b, y = a
                c += countIn(m * y - (m - 1) * x - t, m * y - (m - 1) * x + t, x, y);
                // x = v, y = a: (m - 1) b near m y - x
                c += countIn(ceilDiv(m * y - x - t, m - 1), floorDiv(m * y - x + t, m - 1), x, y);
            }
        }
        if (m_g.tol3tx >= 0) {
            const int t = m_g.tol3tx;
            for (int a : marks) {
                if (a == x)
                    continue;
                long long inRange = 0;
                for (int d = -t; d <= t; ++d) {
                    const int s = x + a + d;
                    if (s >= 0 && s < static_cast<int>(sums.size()))
                        inRange += sums[s];
                }
                const long long withX = countIn(a - t, a + t, x, -1);
                const long long withA = countIn(x - t, x + t, a, -1);
                c += inRange - (withX + withA - 1);
            }
        }
        return c;
    }

    const Grid &m_g;
    std::vector<int> forbid;
    std::vector<uint8_t> occ;
    std::vector<int> sums;  // unordered pairs of different marks by their sum
    std::vector<int> marks; // locked first
    size_t fixedCount = 0;
    long long violations = 0;

private:
    // Marks in [lo, hi] other than e1 and e2.
    long long countIn(long long lo, long long hi, int e1, int e2) const
    {
        lo = std::max(lo, 0LL);
        hi = std::min(hi, static_cast<long long>(m_g.n - 1));
        long long c = 0;
        for (long long p = lo; p <= hi; ++p)
            if (occ[p] && p != e1 && p != e2)
                ++c;
        return c;
    }
    void range(long long lo, long long hi, int d)
    {
        lo = std::max(lo, 0LL);
        hi = std::min(hi, static_cast<long long>(m_g.n - 1));
        for (long long p = lo; p <= hi; ++p)
            forbid[p] += d;
    }
    // coef * p in [lo, hi]
    void scaled(long long coef, long long lo, long long hi, int d)
    {
        if (coef == 1)
            range(lo, hi, d);
        else
            range(ceilDiv(lo, coef), floorDiv(hi, coef), d);
    }
    // Every conflict that a mark at p would form with q and the marks (q not among them).
    void apply(int q, int d)
    {
        range(q - m_g.spacing + 1, q + m_g.spacing - 1, d);
        for (int k = 0; k < 4; ++k) {
            const long long t = m_g.tol[k];
            if (t < 0)
                continue;
            const long long m = k + 2;
            for (int x : marks) {
                scaled(m, (m - 1) * q + x - t, (m - 1) * q + x + t, d);     // p = a, q = b, x = v
                scaled(m, (m - 1) * x + q - t, (m - 1) * x + q + t, d);     // p = a, q = v, x = b
                scaled(m - 1, m * q - x - t, m * q - x + t, d);             // p = b, q = a, x = v
                scaled(m - 1, m * x - q - t, m * x - q + t, d);             // p = b, q = v, x = a
                range(m * q - (m - 1) * x - t, m * q - (m - 1) * x + t, d); // p = v, q = a, x = b
                range(m * x - (m - 1) * q - t, m * x - (m - 1) * q + t, d); // p = v, q = b, x = a
            }
        }
        if (m_g.tol3tx >= 0) {
            const int t = m_g.tol3tx;
            const int n = static_cast<int>(marks.size());
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) {
                    if (i == j)
                        continue;
                    const int x = marks[i], y = marks[j];
                    if (i < j) // p and q together, against x and y
                        range(x + y - q - t, x + y - q + t, d);
                    range(q + y - x - t, q + y - x + t, d); // p with x, q with y
                }
        }
    }
};

bool compatible(const Marks &s, int p)
{
    return s.m_g.usable[p] && !s.occ[p] && s.forbid[p] == 0;
}

std::vector<PlainCarrier> carriersOf(const Grid &g, const std::vector<int> &points)
{
    std::vector<PlainCarrier> out;
    for (int p : points)
        out.push_back({g.khz(p), 0});
    return out;
}

// The bench's plain checker on the free marks and the locked carriers.
int plainConflicts(const Grid &g, const std::vector<int> &freeMarks)
{
    std::vector<int> all = g.locked;
    all.insert(all.end(), freeMarks.begin(), freeMarks.end());
    return g.bench.checker().countConflicts(carriersOf(g, all));
}

void printSet(const Grid &g, const char *what, std::vector<int> marks)
{
    std::sort(marks.begin(), marks.end());
    std::printf("%s: %zu free marks, plain checker conflicts %d\n  MHz:", what, marks.size(),
                plainConflicts(g, marks));
    for (int p : marks)
        std::printf(" %.3f", g.khz(p) / 1000.0);
    std::printf("\n");
    std::fflush(stdout);
}

// Points at least spacing apart among sorted candidates, greedily: an upper bound of how many of
// them can be added together.
int spacingBound(const std::vector<int> &cand, int from, int spacing)
{
    int count = 0;
    int last = -1000000;
    for (int i = from; i < static_cast<int>(cand.size()); ++i)
        if (cand[i] - last >= spacing) {
            ++count;
            last = cand[i];
        }
    return count;
}

// The largest subset of the candidates (sorted) that can be added to the marks together, by
// backtracking; stops after work nodes (exact when it did not stop). Leaves the marks as they were.
struct Completion
{
    std::vector<int> best;
    long long nodes = 0;
    bool exact = true;
};

void completeFrom(Marks &s, const std::vector<int> &cand, std::vector<int> &cur, Completion &out,
                  long long work)
{
    if (cur.size() > out.best.size())
        out.best = cur;
    for (size_t i = 0; i < cand.size(); ++i) {
        if (++out.nodes > work) {
            out.exact = false;
            return;
        }
        if (static_cast<int>(cur.size()) + spacingBound(cand, static_cast<int>(i), s.m_g.spacing) <=
            static_cast<int>(out.best.size()))
            return;
        const int p = cand[i];
        s.add(p);
        std::vector<int> next;
        for (size_t j = i + 1; j < cand.size(); ++j)
            if (s.forbid[cand[j]] == 0)
                next.push_back(cand[j]);
        cur.push_back(p);
        completeFrom(s, next, cur, out, work);
        cur.pop_back();
        s.remove(p);
    }
}

std::vector<int> freePoints(const Marks &s)
{
    std::vector<int> out;
    for (int p = 0; p < s.m_g.n; ++p)
        if (compatible(s, p))
            out.push_back(p);
    return out;
}

Completion complete(Marks &s, long long work = 20000000)
{
    Completion c;
    std::vector<int> cur;
    completeFrom(s, freePoints(s), cur, c, work);
    return c;
}

// Drops marks with the most conflicts until the set is clean.
void cleanGreedy(Marks &s)
{
    while (s.violations > 0) {
        int worst = -1;
        long long most = 0;
        for (int x : s.freeMarks()) {
            const long long c = s.conflictsOf(x);
            if (c > most) {
                most = c;
                worst = x;
            }
        }
        if (worst < 0)
            std::abort();
        s.remove(worst);
    }
}

// ---------------------------------------------------------------- constructions

struct Construction
{
    std::string name;
    long long modulus;
    std::vector<long long> residues;
};

bool isPrime(int p)
{
    if (p < 2)
        return false;
    for (int d = 2; d * d <= p; ++d)
        if (p % d == 0)
            return false;
    return true;
}

long long powMod(long long b, long long e, long long m)
{
    long long r = 1;
    b %= m;
    while (e > 0) {
        if (e & 1)
            r = r * b % m;
        b = b * b % m;
        e >>= 1;
    }
    return r;
}

int primitiveRoot(int p)
{
    for (int g = 2; g < p; ++g) {
        bool ok = true;
        int phi = p - 1;
        for (int d = 2; d <= phi && ok; ++d)
            if (phi % d == 0 && isPrime(d) && powMod(g, phi / d, p) == 1)
                ok = false;
        if (ok)
            return g;
    }
    return -1;
}

std::vector<Construction> constructions(int span, int minMarks)
{
    using ktcalc::internal::AlgebraicSeed;
    std::vector<Construction> out;
    for (int q = 7; q <= AlgebraicSeed::kLargestQ; ++q) {
        if (!AlgebraicSeed::primeOf(q))
            continue;
        for (AlgebraicSeed::Kind kind : {AlgebraicSeed::Planar, AlgebraicSeed::Affine}) {
            const long long m = AlgebraicSeed::modulus(kind, q);
            const int marks = kind == AlgebraicSeed::Planar ? q + 1 : q;
            // a window of span + 1 of m holds about marks * (span + 1) / m; the best a few more
            if (marks < minMarks || marks * (span + 1.0) / m < minMarks - 8)
                continue;
            Construction c;
            c.name =
                std::string(kind == AlgebraicSeed::Planar ? "planar q=" : "affine q=") + std::to_string(q);
            c.modulus = m;
            for (int r : AlgebraicSeed::residues(kind, q))
                c.residues.push_back(r);
            out.push_back(c);
        }
    }
    for (int p = 7; p <= 131; ++p) {
        if (!isPrime(p))
            continue;
        const long long m = static_cast<long long>(p) * (p - 1);
        if (p - 1 < minMarks || (p - 1) * (span + 1.0) / m < minMarks - 8)
            continue;
        const int g = primitiveRoot(p);
        Construction c;
        c.name = "p(p-1) p=" + std::to_string(p);
        c.modulus = m;
        for (int i = 1; i <= p - 1; ++i) {
            // x = i mod p - 1, x = g^i mod p
            const long long gi = powMod(g, i, p);
            for (long long x = i; x < m; x += p - 1)
                if (x % p == gi) {
                    c.residues.push_back(x);
                    break;
                }
        }
        std::sort(c.residues.begin(), c.residues.end());
        out.push_back(c);
    }
    return out;
}

struct Window
{
    std::string source;
    int before = 0; // marks in the window before cleaning
    std::vector<int> clean;
};

// Every multiplier class and starting mark of every construction, read on the two-point
// lattice from point 0 (or 1); the windows with the most marks are cleaned greedily.
std::vector<Window> bestWindows(const Grid &g, int top, bool print)
{
    const int lattice = 2;
    const int span = (g.n - 1) / lattice;
    std::vector<Window> all;
    const auto t0 = Clock::now();
    for (const Construction &c : constructions(span, 40)) {
        const long long m = c.modulus;
        std::set<long long> seenClass;
        struct Cand
        {
            int count;
            long long mul, start;
        };
        std::vector<Cand> cands;
        std::vector<long long> e(c.residues.size());
        for (long long mul = 1; mul < m; ++mul) {
            if (std::gcd(mul, m) != 1)
                continue;
            if (seenClass.count(mul))
                continue;
            // -mul reads the same windows mirrored; mark both
            seenClass.insert(mul);
            seenClass.insert(m - mul);
            for (size_t i = 0; i < e.size(); ++i)
                e[i] = c.residues[i] * mul % m;
            std::sort(e.begin(), e.end());
            const size_t k = e.size();
            // windows starting at each mark: marks within span after it (cyclically)
            size_t j = 0;
            for (size_t i = 0; i < k; ++i) {
                if (j < i + 1)
                    j = i + 1;
                while (j < i + k && ((e[j % k] - e[i] + m) % m) <= span)
                    ++j;
                const int count = static_cast<int>(j - i);
                cands.push_back({count, mul, e[i]});
            }
        }
        std::sort(cands.begin(), cands.end(), [](const Cand &a, const Cand &b) { return a.count > b.count; });
        int bestBefore = 0, bestAfter = 0;
        const int keep = std::min<int>(static_cast<int>(cands.size()), 60);
        for (int i = 0; i < keep; ++i) {
            Window w;
            w.source =
                c.name + " mul=" + std::to_string(cands[i].mul) + " start=" + std::to_string(cands[i].start);
            w.before = cands[i].count;
            Marks s(g);
            for (long long r : c.residues) {
                const long long t = ((r * cands[i].mul - cands[i].start) % m + m) % m;
                if (t <= span) {
                    const int p = static_cast<int>(t) * lattice;
                    if (g.usable[p] && !s.occ[p])
                        s.add(p);
                }
            }
            cleanGreedy(s);
            w.clean = s.freeMarks();
            bestBefore = std::max(bestBefore, w.before);
            bestAfter = std::max(bestAfter, static_cast<int>(w.clean.size()));
            all.push_back(w);
        }
        if (print)
            std::printf(
                "%-16s modulus %6lld: best window %d marks, best cleaned %d (of the %d largest windows)\n",
                c.name.c_str(), m, bestBefore, bestAfter, keep);
    }
    std::sort(all.begin(), all.end(), [](const Window &a, const Window &b) {
        return a.clean.size() != b.clean.size() ? a.clean.size() > b.clean.size() : a.before > b.before;
    });
    if (static_cast<int>(all.size()) > top)
        all.resize(top);
    if (print)
        std::printf("windows scanned in %.2f s (one core)\n", secondsSince(t0));
    return all;
}

// ---------------------------------------------------------------- modes

struct Options
{
    std::string casePrefix;
    std::string start;
    unsigned seed = 1;
    int target = -1;
    int kmax = 6;
    int samples = 20000;
    int top = 20;
    int engineMs = 0; // start from the engine's set after this long on two threads
    int window = 0;   // else from this window (0: the best)
};

std::vector<int> readStart(const Grid &g, const std::string &file)
{
    std::ifstream in(file);
    std::vector<int> out;
    double mhz;
    while (in >> mhz) {
        const int khz = static_cast<int>(mhz * 1000 + 0.5);
        const int p = (khz - g.lo) / g.step;
        if (p < 0 || p >= g.n || std::find(g.locked.begin(), g.locked.end(), p) != g.locked.end())
            continue;
        out.push_back(p);
    }
    return out;
}

std::vector<int> engineSet(const Grid &g, int budgetMs, unsigned seed)
{
    ktcalc::KtCalculator calc;
    ktcalc::CalcOptions opt;
    opt.timeBudgetMs = budgetMs;
    opt.threads = 2;
    opt.allowRiskPlacement = false;
    calc.setOptions(opt);
    for (unsigned i = 0; i < seed; ++i) // the run number, as the bench moves it on
        calc.coordinate(ktcalc::CalcInput());
    const ktcalc::CalcInput in = g.bench.toInput();
    const std::vector<ktcalc::AllocatedFrequency> res = calc.coordinate(in);
    std::vector<int> out;
    for (size_t i = 0; i < res.size(); ++i)
        if (!in.channels[i].locked && res[i].frequency >= 0)
            out.push_back((res[i].frequency - g.lo) / g.step);
    return out;
}

std::vector<int> startSet(const Grid &g, const Options &o)
{
    if (o.engineMs > 0)
        return engineSet(g, o.engineMs, o.seed);
    if (!o.start.empty())
        return readStart(g, o.start);
    if (g.locked.empty() && std::all_of(g.usable.begin(), g.usable.end(), [](uint8_t u) { return u; })) {
        const std::vector<Window> w = bestWindows(g, o.window + 1, false);
        if (static_cast<int>(w.size()) > o.window)
            return w[o.window].clean;
    }
    Marks s(g); // ascending first fit
    for (int p = 0; p < g.n; ++p)
        if (compatible(s, p))
            s.add(p);
    return s.freeMarks();
}

long long choose(int n, int k)
{
    long long r = 1;
    for (int i = 0; i < k; ++i)
        r = r * (n - i) / (i + 1);
    return r;
}

int runRigid(const Grid &g, const Options &o, int kmax)
{
    const auto t0 = Clock::now();
    std::vector<Window> windows;
    if (o.engineMs > 0 || !o.start.empty()) {
        Window w;
        w.source = o.engineMs > 0 ? "the engine's set" : o.start;
        w.clean = startSet(g, o);
        w.before = static_cast<int>(w.clean.size());
        windows.push_back(w);
    } else {
        windows = bestWindows(g, o.top, true);
    }
    std::mt19937 rng(o.seed);
    int overallBest = 0;
    std::printf(
        "\nrigidity: per window and k, subsets tried, points free beyond the dropped marks (mean, max), "
        "subsets with any, best completion (marks added), subsets giving k / k + 1 or more\n");
    for (const Window &w : windows) {
        const std::vector<int> base = w.clean;
        const int n = static_cast<int>(base.size());
        std::printf("%s: %d -> %d clean\n", w.source.c_str(), w.before, n);
        overallBest = std::max(overallBest, n);
        Marks s(g);
        for (int p : base)
            s.add(p);
        {
            const Completion c = complete(s);
            std::printf("  k=0: free points %zu, completion +%zu\n", freePoints(s).size(), c.best.size());
        }
        for (int k = 1; k <= kmax; ++k) {
            const auto tk = Clock::now();
            const long long all = choose(n, k);
            const bool exhaustive = all <= o.samples;
            const long long tries = exhaustive ? all : o.samples;
            std::vector<int> idx(k);
            std::iota(idx.begin(), idx.end(), 0);
            long long freeSum = 0, withFree = 0, same = 0, more = 0, inexact = 0;
            int freeMax = 0, bestAdd = 0;
            std::vector<int> bestSet;
            for (long long t = 0; t < tries; ++t) {
                if (!exhaustive) {
                    std::vector<int> perm(n);
                    std::iota(perm.begin(), perm.end(), 0);
                    for (int i = 0; i < k; ++i)
                        std::swap(perm[i], perm[i + rng() % (n - i)]);
                    idx.assign(perm.begin(), perm.begin() + k);
                }
                std::vector<int> dropped;
                for (int i : idx)
                    dropped.push_back(base[i]);
                for (int p : dropped)
                    s.remove(p);
                const std::vector<int> fp = freePoints(s);
                int beyond = 0;
                for (int p : fp)
                    if (std::find(dropped.begin(), dropped.end(), p) == dropped.end())
                        ++beyond;
                freeSum += beyond;
                freeMax = std::max(freeMax, beyond);
                withFree += beyond > 0;
                const Completion c = complete(s, 2000000);
                inexact += !c.exact;
                const int added = static_cast<int>(c.best.size());
                if (added >= k) {
                    std::vector<int> after = c.best;
                    std::sort(after.begin(), after.end());
                    std::vector<int> d = dropped;
                    std::sort(d.begin(), d.end());
                    if (after != d)
                        same += added == k;
                }
                more += added > k;
                if (added > bestAdd) {
                    bestAdd = added;
                    bestSet = s.freeMarks();
                    bestSet.insert(bestSet.end(), c.best.begin(), c.best.end());
                }
                for (int p : dropped)
                    s.add(p);
                if (exhaustive) { // next combination
                    int i = k - 1;
                    while (i >= 0 && idx[i] == n - k + i)
                        --i;
                    if (i < 0)
                        break;
                    ++idx[i];
                    for (int j = i + 1; j < k; ++j)
                        idx[j] = idx[j - 1] + 1;
                }
            }
            std::printf("  k=%d: %lld subsets (%s), free beyond %.3f mean %d max, %lld with any; best +%d; "
                        "%lld other sets of the same size, %lld larger; %lld completions cut; %.2f s\n",
                        k, tries, exhaustive ? "all" : "random", static_cast<double>(freeSum) / tries,
                        freeMax, withFree, bestAdd, same, more, inexact, secondsSince(tk));
            if (bestAdd > k) {
                overallBest = std::max<int>(overallBest, static_cast<int>(bestSet.size()));
                printSet(g, "  larger set", bestSet);
            }
            std::fflush(stdout);
        }
    }
    std::printf("best %d, %.1f s in all (one core)\n", overallBest, secondsSince(t0));
    return 0;
}

int runLns(const Grid &g, const Options &o, double seconds)
{
    const auto t0 = Clock::now();
    std::mt19937 rng(o.seed);
    std::vector<int> start = startSet(g, o);
    Marks s(g);
    for (int p : start)
        if (compatible(s, p))
            s.add(p);
    printSet(g, "start", s.freeMarks());
    int best = s.freeCount();
    long long rounds = 0, accepted = 0, improved = 0;
    std::map<int, long long> perK;
    double lastReport = 0;
    while (secondsSince(t0) < seconds) {
        const int n = s.freeCount();
        const int k = 2 + static_cast<int>(rng() % (o.kmax - 1));
        std::vector<int> fm = s.freeMarks();
        std::vector<int> dropped;
        // half the time a run of neighbouring marks, else any
        if (rng() % 2) {
            std::sort(fm.begin(), fm.end());
            const int first = static_cast<int>(rng() % (n - k + 1));
            dropped.assign(fm.begin() + first, fm.begin() + first + k);
        } else {
            std::shuffle(fm.begin(), fm.end(), rng);
            dropped.assign(fm.begin(), fm.begin() + k);
        }
        for (int p : dropped)
            s.remove(p);
        // the completion may not take back all the dropped points (half the time none of them),
        // so that a completion of the same size moves the set
        std::vector<int> banned = dropped;
        if (rng() % 2)
            banned = {dropped[rng() % dropped.size()]};
        std::vector<int> cand;
        for (int p : freePoints(s))
            if (std::find(banned.begin(), banned.end(), p) == banned.end())
                cand.push_back(p);
        Completion c;
        std::vector<int> cur;
        completeFrom(s, cand, cur, c, 200000);
        ++rounds;
        const int added = static_cast<int>(c.best.size());
        if (added >= k) {
            for (int p : c.best)
                s.add(p);
            ++accepted;
            if (added > k) {
                ++improved;
                perK[k]++;
            }
        } else {
            for (int p : dropped)
                s.add(p);
        }
        if (s.freeCount() > best) {
            best = s.freeCount();
            std::printf("%.1f s, round %lld: %d\n", secondsSince(t0), rounds, best);
            printSet(g, "found", s.freeMarks());
        }
        if (secondsSince(t0) - lastReport > 60) {
            lastReport = secondsSince(t0);
            std::printf("  %.0f s: %lld rounds, %lld moved, %d marks\n", lastReport, rounds, accepted,
                        s.freeCount());
            std::fflush(stdout);
        }
    }
    std::printf(
        "lns: %lld rounds in %.1f s (one core), %lld accepted (equal or larger), %lld larger; best %d\n",
        rounds, secondsSince(t0), accepted, improved, best);
    if (s.violations != 0 || plainConflicts(g, s.freeMarks()) != 0)
        std::printf("ERROR: the final set is not clean\n");
    return 0;
}

// One mark more, at the free point of fewest conflicts: how the searches
// fill a start up to its count, and go on from a clean set they found.
void addFewestConflicts(const Grid &g, Marks &s)
{
    int bestP = -1;
    for (int p = 0; p < g.n; ++p)
        if (g.usable[p] && !s.occ[p] && (bestP < 0 || s.forbid[p] < s.forbid[bestP]))
            bestP = p;
    s.add(bestP);
}

int runTabu(const Grid &g, const Options &o, double seconds)
{
    const auto t0 = Clock::now();
    std::mt19937 rng(o.seed);
    std::vector<int> start = startSet(g, o);
    const int target = o.target > 0 ? o.target : static_cast<int>(start.size()) + 1;
    Marks s(g);
    for (int p : start)
        s.add(p);
    while (s.freeCount() < target) // fill up with the points of fewest conflicts
        addFewestConflicts(g, s);
    std::printf("tabu: %d marks, %lld conflicts at the start\n", s.freeCount(), s.violations);
    std::vector<long long> tabuUntil(g.n, 0);
    long long bestV = s.violations;
    std::vector<int> bestSet = s.freeMarks();
    long long bestAt = 0, restarts = 0;
    long long it = 0;
    int found = 0;
    double lastReport = 0;
    std::map<long long, long long> hist;
    while (secondsSince(t0) < seconds) {
        ++it;
        if (s.violations == 0) {
            ++found;
            printSet(g, "clean", s.freeMarks());
            addFewestConflicts(g, s);
            bestV = s.violations;
            bestSet = s.freeMarks();
            bestAt = it;
            std::printf("now %d marks, %lld conflicts\n", s.freeCount(), s.violations);
        }
        // long without a better set: back to the best one, a few marks moved at random
        if (it - bestAt > 30000) {
            for (int m : s.freeMarks())
                s.remove(m);
            for (int m : bestSet)
                s.add(m);
            for (int i = 0; i < 3; ++i) {
                const std::vector<int> fm = s.freeMarks();
                s.remove(fm[rng() % fm.size()]);
                int q;
                do
                    q = static_cast<int>(rng() % g.n);
                while (!g.usable[q] || s.occ[q]);
                s.add(q);
            }
            bestAt = it;
            ++restarts;
        }
        // the mark in the most conflicts (not moved lately), ties at random; now and then any
        // mark in a conflict
        const std::vector<int> fm = s.freeMarks();
        int x = -1;
        long long most = -1;
        int ties = 0;
        const bool anyConflicted = rng() % 10 == 0;
        for (int m : fm) {
            if (tabuUntil[m] > it)
                continue;
            long long c = s.conflictsOf(m);
            if (anyConflicted && c > 0)
                c = 1;
            if (c > most) {
                most = c;
                x = m;
                ties = 1;
            } else if (c == most && rng() % ++ties == 0) {
                x = m;
            }
        }
        if (x < 0)
            x = fm[rng() % fm.size()];
        s.remove(x);
        int p = -1;
        ties = 0;
        for (int q = 0; q < g.n; ++q) {
            if (!g.usable[q] || s.occ[q] || q == x)
                continue;
            const bool tabu = tabuUntil[q] > it && s.violations + s.forbid[q] >= bestV;
            if (tabu)
                continue;
            if (p < 0 || s.forbid[q] < s.forbid[p]) {
                p = q;
                ties = 1;
            } else if (s.forbid[q] == s.forbid[p] && rng() % ++ties == 0) {
                p = q;
            }
        }
        if (p < 0)
            p = x;
        s.add(p);
        tabuUntil[x] = it + 10 + rng() % 20; // do not come back soon
        tabuUntil[p] = it + 3 + rng() % 5;   // nor move the new mark at once
        hist[s.violations]++;
        if (s.violations < bestV) {
            bestV = s.violations;
            bestSet = s.freeMarks();
            bestAt = it;
            std::printf("%.1f s, iteration %lld: %lld conflicts\n", secondsSince(t0), it, bestV);
            std::fflush(stdout);
        }
        if (secondsSince(t0) - lastReport > 60) {
            lastReport = secondsSince(t0);
            std::printf("  %.0f s: %lld iterations, now %lld conflicts, fewest %lld\n", lastReport, it,
                        s.violations, bestV);
            std::fflush(stdout);
        }
    }
    std::printf("tabu: %lld iterations in %.1f s (one core), %lld restarts from the best, %d marks, fewest "
                "conflicts %lld, clean sets %d\n",
                it, secondsSince(t0), restarts, s.freeCount(), bestV, found);
    std::printf("conflicts after a move (count: iterations):");
    int shown = 0;
    for (const auto &h : hist) {
        if (++shown > 8)
            break;
        std::printf(" %lld: %lld", h.first, h.second);
    }
    std::printf("\n");
    return 0;
}

// A fixed count of marks, each step one mark moved to a random point where it is in no more
// conflicts than before, or in more with a chance that falls with the temperature; the
// temperature falls from 1 to 0.05 over each cycle, which starts again from the best set.
int runAnneal(const Grid &g, const Options &o, double seconds)
{
    const auto t0 = Clock::now();
    std::mt19937 rng(o.seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<int> start = startSet(g, o);
    const int target = o.target > 0 ? o.target : static_cast<int>(start.size()) + 1;
    Marks s(g);
    for (int p : start)
        s.add(p);
    while (s.freeCount() < target)
        addFewestConflicts(g, s);
    std::printf("anneal: %d marks, %lld conflicts at the start\n", s.freeCount(), s.violations);
    long long bestV = s.violations;
    std::vector<int> bestSet = s.freeMarks();
    const long long cycle = 400000;
    long long steps = 0, moved = 0, cycles = 0;
    int found = 0;
    double lastReport = 0;
    std::vector<int> cand;
    while (secondsSince(t0) < seconds) {
        const long long phase = steps % cycle;
        if (phase == 0 && steps > 0) {
            ++cycles;
            for (int m : s.freeMarks())
                s.remove(m);
            for (int m : bestSet)
                s.add(m);
        }
        ++steps;
        const double temp = std::exp(std::log(1.0) + (std::log(0.05) - std::log(1.0)) * phase / cycle);
        if (s.violations == 0) {
            ++found;
            printSet(g, "clean", s.freeMarks());
            addFewestConflicts(g, s);
            bestV = s.violations;
            bestSet = s.freeMarks();
        }
        const std::vector<int> fm = s.freeMarks();
        int x = fm[rng() % fm.size()];
        long long cx = s.conflictsOf(x);
        for (int tries = 0; cx == 0 && tries < 8 && rng() % 2; ++tries) { // mostly a mark in a conflict
            x = fm[rng() % fm.size()];
            cx = s.conflictsOf(x);
        }
        s.remove(x);
        cand.clear();
        for (int q = 0; q < g.n; ++q)
            if (g.usable[q] && !s.occ[q] && q != x && s.forbid[q] <= cx + 2)
                cand.push_back(q);
        bool take = false;
        int q = -1;
        if (!cand.empty()) {
            q = cand[rng() % cand.size()];
            const long long delta = s.forbid[q] - cx;
            take = delta <= 0 || unit(rng) < std::exp(-static_cast<double>(delta) / temp);
        }
        s.add(take ? q : x);
        moved += take;
        if (s.violations < bestV) {
            bestV = s.violations;
            bestSet = s.freeMarks();
            std::printf("%.1f s, step %lld: %lld conflicts\n", secondsSince(t0), steps, bestV);
            std::fflush(stdout);
        }
        if (secondsSince(t0) - lastReport > 60) {
            lastReport = secondsSince(t0);
            std::printf("  %.0f s: %lld steps, %lld moved, now %lld conflicts, fewest %lld\n", lastReport,
                        steps, moved, s.violations, bestV);
            std::fflush(stdout);
        }
    }
    std::printf(
        "anneal: %lld steps in %.1f s (one core), %lld moved, %lld cycles, %d marks, fewest conflicts %lld, "
        "clean sets %d\n",
        steps, secondsSince(t0), moved, cycles, s.freeCount(), bestV, found);
    return 0;
}

// The incremental counts against a direct count and the plain checker, on random sets.
int runSelfTest(const Grid &g, const Options &o)
{
    std::mt19937 rng(o.seed);
    int failures = 0;
    for (int round = 0; round < 200; ++round) {
        Marks s(g);
        const int n = 5 + static_cast<int>(rng() % 30);
        for (int i = 0; i < n; ++i) {
            int p;
            do
                p = static_cast<int>(rng() % g.n);
            while (s.occ[p] || !g.usable[p]);
            s.add(p);
        }
        // a removal and a new mark, so that both directions are used
        const std::vector<int> fm = s.freeMarks();
        s.remove(fm[rng() % fm.size()]);
        long long direct = 0;
        for (int x : s.marks)
            direct += s.conflictsOf(x);
        // each conflict is counted by every mark taking part: the set total is not the sum, but
        // zero is zero, and forbid[x] after removing x is conflictsOf(x)
        const int x = s.freeMarks()[0];
        const long long c = s.conflictsOf(x);
        s.remove(x);
        const long long f = s.forbid[x];
        s.add(x);
        const int plain = plainConflicts(g, s.freeMarks());
        if (c != f || ((direct == 0) != (plain == 0)) || ((s.violations == 0) != (plain == 0))) {
            ++failures;
            std::printf("round %d: conflictsOf %lld, forbid %lld, direct %lld, total %lld, plain %d\n", round,
                        c, f, direct, s.violations, plain);
        }
    }
    // clean sets grown point by point: every compatible point keeps the plain checker at zero
    for (int round = 0; round < 20; ++round) {
        Marks s(g);
        std::vector<int> order(g.n);
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), rng);
        for (int p : order)
            if (compatible(s, p))
                s.add(p);
        const int plain = plainConflicts(g, s.freeMarks());
        // and no point the counts call taken would have fitted
        int missed = 0;
        for (int tries = 0; tries < 40; ++tries) {
            const int p = static_cast<int>(rng() % g.n);
            if (!g.usable[p] || s.occ[p])
                continue;
            std::vector<int> all = g.locked;
            const std::vector<int> fm = s.freeMarks();
            all.insert(all.end(), fm.begin(), fm.end());
            if (g.bench.checker().fits(carriersOf(g, all), {g.khz(p), 0}) != (s.forbid[p] == 0))
                ++missed;
        }
        if (plain != 0 || missed) {
            ++failures;
            std::printf("greedy round %d: %d marks, plain %d, disagreements %d\n", round, s.freeCount(),
                        plain, missed);
        }
    }
    std::printf("selftest: %d failures\n", failures);
    return failures ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    Options o;
    std::string mode;
    double arg = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char *v = i + 1 < argc ? argv[i + 1] : "";
        if (a == "--case")
            o.casePrefix = v, ++i;
        else if (a == "--start")
            o.start = v, ++i;
        else if (a == "--seed")
            o.seed = static_cast<unsigned>(std::atoi(v)), ++i;
        else if (a == "--target")
            o.target = std::atoi(v), ++i;
        else if (a == "--kmax")
            o.kmax = std::max(2, std::atoi(v)), ++i;
        else if (a == "--samples")
            o.samples = std::atoi(v), ++i;
        else if (a == "--window")
            o.window = std::max(0, std::atoi(v)), ++i;
        else if (a == "--engine")
            o.engineMs = std::atoi(v), ++i;
        else if (a == "--top")
            o.top = std::atoi(v), ++i;
        else if (a == "--windows" || a == "--selftest")
            mode = a;
        else if (a == "--rigid" || a == "--lns" || a == "--tabu" || a == "--anneal")
            mode = a, arg = std::atof(v), ++i;
        else {
            std::fprintf(stderr, "unknown option %s; see the head of bench/rulersearch/main.cpp\n",
                         a.c_str());
            return 2;
        }
    }
    const std::vector<BenchCase> cases = benchCases(5000);
    const BenchCase *c = nullptr;
    for (const BenchCase &b : cases)
        if (!o.casePrefix.empty() && b.name.compare(0, o.casePrefix.size(), o.casePrefix) == 0) {
            c = &b;
            break;
        }
    if (!c || c->rules.size() != 1) {
        std::fprintf(stderr, "--case PREFIX: a case of the bench's table with one rule\n");
        return 2;
    }
    const Grid g = makeGrid(*c);
    std::printf(
        "case %s: %d points, spacing %d, widths 3rd %d 5th %d 7th %d 9th %d 3-Tx %d, %zu locked, seed %u\n",
        c->name.c_str(), g.n, g.spacing, g.tol[0], g.tol[1], g.tol[2], g.tol[3], g.tol3tx, g.locked.size(),
        o.seed);
    if (mode == "--selftest")
        return runSelfTest(g, o);
    if (mode == "--windows") {
        const std::vector<Window> w = bestWindows(g, o.top, true);
        for (const Window &x : w)
            std::printf("%s: %d -> %zu\n", x.source.c_str(), x.before, x.clean.size());
        if (!w.empty())
            printSet(g, "best", w[0].clean);
        return 0;
    }
    if (mode == "--rigid")
        return runRigid(g, o, static_cast<int>(arg));
    if (mode == "--lns")
        return runLns(g, o, arg);
    if (mode == "--tabu")
        return runTabu(g, o, arg);
    if (mode == "--anneal")
        return runAnneal(g, o, arg);
    std::fprintf(stderr, "a mode: --windows, --rigid K, --lns S, --tabu S, --anneal S, --selftest\n");
    return 2;
}
