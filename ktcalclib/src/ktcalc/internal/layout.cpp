#include "layout.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define KTCALC_LAYOUT_AVX2 1
#endif

namespace ktcalc {
namespace internal {

namespace {
const long long kTwoTxMultiplier[4] = {2, 3, 4, 5};
// Largest grid the pair tables are kept for (two tables of twice its points each).
const int kPairTableMaxPoints = 1 << 18;
} // namespace

Layout::Layout(const Problem &problem, bool gridPath)
    : m_problem(problem)
    , m_pos(problem.units.size(), -1)
    , m_placedIndex(problem.units.size(), -1)
{
    m_hard.resize(problem.classes.size());
    m_total.resize(problem.classes.size());
    m_free.resize(problem.classes.size());
    for (size_t c = 0; c < problem.classes.size(); ++c) {
        const int count = problem.classes[c].grid.count();
        m_hard[c].assign(count, 0);
        m_total[c].assign(count, 0);
        m_free[c].assign((count + 63) / 64, ~0ULL);
        if (count % 64 != 0)
            m_free[c].back() = (1ULL << (count % 64)) - 1;
        if (problem.classes[c].source)
            m_sourceClasses.push_back(static_cast<int>(c));
    }
    // One source class and only the carriers' own products, which its filter lets in: every
    // product of grid points is then a grid point (the multipliers of each product add up to 1)
    // and hits the same grid points wherever it lies.
    if (gridPath && problem.classes.size() == 1 && problem.classes[0].source && problem.externals.empty()) {
        const ProtectionClass &pc = problem.classes[0];
        const int step = pc.grid.step();
        m_gridPath = pc.grid.count() > 0 && step >= 1 &&
                     (pc.rule.filterMode == VictimRule::NoFilter || problem.ownPassesFilter);
        m_gridSpacing = (std::max(1, pc.rule.carrierSpacing) - 1) / step;
        for (int k = 0; k < ImOrderCount; ++k)
            m_gridWidth[k] = pc.rule.width[k] >= 1 ? (pc.rule.width[k] - 1) / step : -1;
        const int count = pc.grid.count();
        m_pairTables =
            m_gridPath && problem.txTx && m_gridWidth[ImThreeTx3rd] >= 0 && count <= kPairTableMaxPoints;
        if (m_pairTables) {
            m_pairDiffs.assign(2 * static_cast<size_t>(count) - 1, 0);
            m_pairSums.assign(2 * static_cast<size_t>(count) - 1, 0);
        }
    }
}

void Layout::place(int unit, int frequency)
{
    if (unit < 0 || unit >= static_cast<int>(m_pos.size()) || frequency < 0 || m_pos[unit] >= 0)
        return;
    if (m_journalOn)
        m_journal.emplace_back(unit, -1);
    const int g = m_gridPath ? m_problem.classes[0].grid.indexOf(frequency) : -1;
    if (g >= 0 && m_offGrid == 0)
        applyOnGrid(g, +1);
    else
        apply(unit, frequency, +1);
    if (m_pairTables && g >= 0)
        addPairs(g, +1);
    m_pos[unit] = frequency;
    m_placedIndex[unit] = static_cast<int>(m_placed.size());
    m_placed.push_back(unit);
    m_placedGrid.push_back(g);
    if (g < 0)
        ++m_offGrid;
}

void Layout::remove(int unit)
{
    if (unit < 0 || unit >= static_cast<int>(m_pos.size()) || m_pos[unit] < 0)
        return;
    if (m_journalOn)
        m_journal.emplace_back(unit, m_pos[unit]);
    const int idx = m_placedIndex[unit];
    const int last = m_placed.back();
    const int g = m_placedGrid[idx];
    m_placed[idx] = last;
    m_placedGrid[idx] = m_placedGrid.back();
    m_placedIndex[last] = idx;
    m_placed.pop_back();
    m_placedGrid.pop_back();
    m_placedIndex[unit] = -1;
    if (g < 0)
        --m_offGrid;
    else if (m_pairTables)
        addPairs(g, -1);
    const int f = m_pos[unit];
    m_pos[unit] = -1;
    if (g >= 0 && m_offGrid == 0)
        applyOnGrid(g, -1);
    else
        apply(unit, f, -1);
}

void Layout::beginJournal()
{
    m_journal.clear();
    m_journalOn = true;
}

void Layout::rollback()
{
    m_journalOn = false;
    for (auto it = m_journal.rbegin(); it != m_journal.rend(); ++it) {
        if (it->second < 0)
            remove(it->first);
        else
            place(it->first, it->second);
    }
    m_journal.clear();
}

void Layout::endJournal()
{
    m_journalOn = false;
    m_journal.clear();
}

namespace {

// Adds delta to the counts of the points a .. b (inside the grid), and to their hard counts when
// given; a point whose count goes from or to zero changes its free bit.
inline void addCounts(int32_t *total, int32_t *hard, uint64_t *free, int a, int b, int delta)
{
    for (int g = a; g <= b; ++g) {
        if (hard)
            hard[g] += delta;
        const int32_t v = total[g] += delta;
        if (v == 0 || v == delta)
            free[g >> 6] ^= 1ULL << (g & 63);
    }
}

} // namespace

namespace {

#if defined(KTCALC_LAYOUT_AVX2)
// The whole blocks of 64 points of the pass below, eight at a time; returns where it stopped.
__attribute__((target("avx2"))) int addPairProductsAvx2(int32_t *total, uint64_t *free, const int32_t *diffs,
                                                        const int32_t *sums, int count, int sign)
{
    int g = 0;
    const __m256i zero = _mm256_setzero_si256();
    for (; g + 64 <= count; g += 64) {
        uint64_t word = 0;
        for (int i = 0; i < 64; i += 8) {
            const __m256i d =
                _mm256_add_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(diffs + g + i)),
                                 _mm256_loadu_si256(reinterpret_cast<const __m256i *>(sums + g + i)));
            __m256i *at = reinterpret_cast<__m256i *>(total + g + i);
            const __m256i t = sign > 0 ? _mm256_add_epi32(_mm256_loadu_si256(at), d)
                                       : _mm256_sub_epi32(_mm256_loadu_si256(at), d);
            _mm256_storeu_si256(at, t);
            const unsigned mask =
                static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(t, zero))));
            word |= static_cast<uint64_t>(mask) << i;
        }
        free[g >> 6] = word;
    }
    return g;
}

bool hasAvx2()
{
    static const bool has = (__builtin_cpu_init(), __builtin_cpu_supports("avx2") != 0);
    return has;
}
#endif

// total[g] += sign * (diffs[g] + sums[g]) over the grid, and the free bits anew.
void addPairProducts(int32_t *total, uint64_t *free, const int32_t *diffs, const int32_t *sums, int count,
                     int sign)
{
    int g = 0;
#if defined(KTCALC_LAYOUT_AVX2)
    if (hasAvx2())
        g = addPairProductsAvx2(total, free, diffs, sums, count, sign);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; g + 64 <= count; g += 64) {
        uint64_t word = 0;
        for (int i = 0; i < 64; i += 4) {
            const __m128i d = _mm_add_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(diffs + g + i)),
                                            _mm_loadu_si128(reinterpret_cast<const __m128i *>(sums + g + i)));
            __m128i *at = reinterpret_cast<__m128i *>(total + g + i);
            const __m128i t =
                sign > 0 ? _mm_add_epi32(_mm_loadu_si128(at), d) : _mm_sub_epi32(_mm_loadu_si128(at), d);
            _mm_storeu_si128(at, t);
            const int mask = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(t, zero)));
            word |= static_cast<uint64_t>(mask) << i;
        }
        free[g >> 6] = word;
    }
#endif
    for (; g < count; ++g) {
        const int32_t t = total[g] += sign * (diffs[g] + sums[g]);
        const uint64_t bit = 1ULL << (g & 63);
        free[g >> 6] = t == 0 ? (free[g >> 6] | bit) : (free[g >> 6] & ~bit);
    }
}

} // namespace

namespace {

// floor(a / M) and ceil(a / M) for any sign of a.
template <int M>
inline int floorBy(int a)
{
    return a >= 0 ? a / M : -((M - 1 - a) / M);
}

template <int M>
inline int ceilBy(int a)
{
    return a >= 0 ? (a + M - 1) / M : -(-a / M);
}

struct TwoTxArgs
{
    int32_t *total;
    int32_t *hard;
    uint64_t *free;
    int count;
    const int *pos;
    int n;
    int f;
    int sign;
};

// The two-transmitter products M f - (M - 1) j of a carrier at grid point f with every placed
// one, in grid units (the grid's size keeps every value far inside an int): the products that
// hit a future carrier, those of a future carrier and j that hit f, and those of a future
// carrier and f that hit j.
template <int M>
void addTwoTxOnGrid(const TwoTxArgs &a, int w, bool hard)
{
    int32_t *hardCounts = hard ? a.hard : nullptr;
    auto add = [&](int lo, int hi, int delta) {
        addCounts(a.total, hardCounts, a.free, std::max(lo, 0), std::min(hi, a.count - 1), delta);
    };
    const int F = a.f;
    for (int i = 0; i < a.n; ++i) {
        const int J = a.pos[i];
        const int p1 = M * F - (M - 1) * J;
        const int p2 = M * J - (M - 1) * F;
        if (M == 2) {
            // 2 f - j and 2 j - f hit the same points as victims and as contributors, and so does
            // the point between f and j
            add(p1 - w, p1 + w, 2 * a.sign);
            add(p2 - w, p2 + w, 2 * a.sign);
            add(ceilBy<M>(J + F - w), floorBy<M>(J + F + w), 2 * a.sign);
            continue;
        }
        add(p1 - w, p1 + w, a.sign);
        add(p2 - w, p2 + w, a.sign);
        int t = (M - 1) * J + F;
        add(ceilBy<M>(t - w), floorBy<M>(t + w), a.sign);
        t = M * J - F;
        add(ceilBy<M - 1>(t - w), floorBy<M - 1>(t + w), a.sign);
        t = (M - 1) * F + J;
        add(ceilBy<M>(t - w), floorBy<M>(t + w), a.sign);
        t = M * F - J;
        add(ceilBy<M - 1>(t - w), floorBy<M - 1>(t + w), a.sign);
    }
}

} // namespace

void Layout::addPairs(int g, int sign)
{
    const int count = static_cast<int>(m_pairSums.size() + 1) / 2;
    const int w = m_gridWidth[ImThreeTx3rd];
    const int last = 2 * count - 2;
    int32_t *diffs = m_pairDiffs.data();
    int32_t *sums = m_pairSums.data();
    const int delta = 4 * sign;
    auto add = [&](int32_t *table, int x) {
        const int a = std::max(x - w, 0);
        const int b = std::min(x + w, last);
        for (int i = a; i <= b; ++i)
            table[i] += delta;
    };
    for (int j : m_placedGrid) {
        if (j < 0)
            continue;
        add(diffs, g - j + count - 1);
        add(diffs, j - g + count - 1);
        add(sums, g + j);
    }
}

void Layout::addRange(int cls, bool hard, long long lo, long long hi, int sign)
{
    int a, b;
    m_problem.classes[cls].grid.indexRange(lo, hi, a, b);
    addCounts(m_total[cls].data(), hard ? m_hard[cls].data() : nullptr, m_free[cls].data(), a, b, sign);
}

// A product [plo, phi] of placed carriers (and external sources) hits a future carrier at g
// when g is inside the victim's width around it and the victim's filter lets the
// contributors in.
void Layout::forward(long long plo, long long phi, int order, bool own, long long maxLo, long long minHi,
                     int sign)
{
    const bool hard = !own || order == ImTwoTx3rd;
    for (size_t c = 0; c < m_problem.classes.size(); ++c) {
        const ProtectionClass &pc = m_problem.classes[c];
        const int w = pc.rule.width[order];
        if (w < 0)
            continue;
        long long flo = -(1LL << 40), fhi = 1LL << 40;
        if (!(own && m_problem.ownPassesFilter) && !pc.rule.filterAdmits(maxLo, minHi, flo, fhi))
            continue;
        addRange(static_cast<int>(c), hard, std::max(plo - w + 1, flo), std::min(phi + w - 1, fhi), sign);
    }
}

// A future carrier g entering a product cg * g + [rlo, rhi] that would hit the placed
// victim at fv.
void Layout::reverse(const VictimRule &rule, long long fv, long long cg, long long rlo, long long rhi,
                     int order, bool own, long long maxLo, long long minHi, int sign)
{
    const int w = rule.width[order];
    if (w < 0)
        return;
    long long wlo = -(1LL << 40), whi = 1LL << 40;
    if (!(own && m_problem.ownPassesFilter)) {
        rule.window(fv, wlo, whi);
        if (minHi < wlo || maxLo > whi)
            return;
    }
    long long lo, hi;
    if (cg > 0) {
        lo = floorDiv(fv - w - rhi, cg) + 1;
        hi = ceilDiv(fv + w - rlo, cg) - 1;
    } else {
        const long long d = -cg;
        lo = floorDiv(rlo - fv - w, d) + 1;
        hi = ceilDiv(rhi - fv + w, d) - 1;
    }
    lo = std::max(lo, wlo);
    hi = std::min(hi, whi);
    if (lo > hi)
        return;
    const bool hard = !own || order == ImTwoTx3rd;
    for (int c : m_sourceClasses)
        addRange(c, hard, lo, hi, sign);
}

// The general computation below, in grid units, for a carrier at grid point f while every
// placed carrier is a grid point too. Of the products it adds up one by one, those of a new
// carrier f with a placed pair j, k come as f + (j - k), f + (k - j) and (j + k) - f, each as
// a product hitting a future carrier, as one hitting f and as two hitting j or k: four times
// the same grid points.
void Layout::applyOnGrid(int f, int sign)
{
    const int count = m_problem.classes[0].grid.count();
    int32_t *total = m_total[0].data();
    int32_t *hardCounts = m_hard[0].data();
    uint64_t *free = m_free[0].data();
    auto add = [=](bool hard, long long lo, long long hi, int delta) {
        const int a = static_cast<int>(std::max<long long>(lo, 0));
        const int b = static_cast<int>(std::min<long long>(hi, count - 1));
        addCounts(total, hard ? hardCounts : nullptr, free, a, b, delta);
    };
    add(true, static_cast<long long>(f) - m_gridSpacing, static_cast<long long>(f) + m_gridSpacing, sign);
    if (!m_problem.txTx)
        return;
    const int n = static_cast<int>(m_placedGrid.size());
    const int *pos = m_placedGrid.data();
    const long long F = f;
    const TwoTxArgs two{total, hardCounts, free, count, pos, n, f, sign};
    if (m_gridWidth[ImTwoTx3rd] >= 0)
        addTwoTxOnGrid<2>(two, m_gridWidth[ImTwoTx3rd], true);
    if (m_gridWidth[ImTwoTx5th] >= 0)
        addTwoTxOnGrid<3>(two, m_gridWidth[ImTwoTx5th], false);
    if (m_gridWidth[ImTwoTx7th] >= 0)
        addTwoTxOnGrid<4>(two, m_gridWidth[ImTwoTx7th], false);
    if (m_gridWidth[ImTwoTx9th] >= 0)
        addTwoTxOnGrid<5>(two, m_gridWidth[ImTwoTx9th], false);
    const int w = m_gridWidth[ImThreeTx3rd];
    if (w < 0)
        return;
    // The pass over the grid when it is shorter than the ranges of the placed pairs.
    if (m_pairTables && static_cast<long long>(count) <= 3LL * n * (n - 1) / 2 * (2 * w + 1)) {
        addPairProducts(total, free, m_pairDiffs.data() + (count - 1) - f, m_pairSums.data() + f, count,
                        sign);
        return;
    }
    const int delta = 4 * sign;
    for (int i = 0; i < n; ++i) {
        const long long J = pos[i];
        for (int j = i + 1; j < n; ++j) {
            const long long K = pos[j];
            long long x = F + J - K;
            add(false, x - w, x + w, delta);
            x = F + K - J;
            add(false, x - w, x + w, delta);
            x = J + K - F;
            add(false, x - w, x + w, delta);
        }
    }
}

void Layout::apply(int unit, long long f, int sign)
{
    const Problem &P = m_problem;
    const ProtectionClass &uc = P.classes[P.units[unit].cls];
    const VictimRule &ur = uc.rule;
    const bool uSource = uc.source;
    const bool txTx = P.txTx;
    const std::vector<KhzInterval> &ext = P.externals;
    const int ne = static_cast<int>(ext.size());

    // Carrier spacing, both ways: the larger of the two spacings applies.
    for (size_t c = 0; c < P.classes.size(); ++c) {
        const long long M = std::max(P.classes[c].rule.carrierSpacing, ur.carrierSpacing);
        addRange(static_cast<int>(c), true, f - M + 1, f + M - 1, sign);
    }

    m_sourceFreqs.clear();
    for (int v : m_placed)
        if (P.classes[P.units[v].cls].source)
            m_sourceFreqs.push_back(m_pos[v]);
    const std::vector<long long> &sf = m_sourceFreqs;
    const int ns = static_cast<int>(sf.size());

    if (uSource) {
        // Products of the new carrier with placed carriers and external sources, as
        // victims of which the grid points count.
        for (int k = 0; k < 4; ++k) {
            const long long m = kTwoTxMultiplier[k];
            if (txTx) {
                for (int j = 0; j < ns; ++j) {
                    const long long fj = sf[j];
                    const long long mx = std::max(f, fj), mn = std::min(f, fj);
                    const long long p1 = m * f - (m - 1) * fj;
                    const long long p2 = m * fj - (m - 1) * f;
                    forward(p1, p1, k, true, mx, mn, sign);
                    forward(p2, p2, k, true, mx, mn, sign);
                }
            }
            for (int e = 0; e < ne; ++e) {
                const KhzInterval &x = ext[e];
                const long long mx = std::max<long long>(f, x.lo), mn = std::min<long long>(f, x.hi);
                forward(m * f - (m - 1) * x.hi, m * f - (m - 1) * x.lo, k, false, mx, mn, sign);
                forward(m * x.lo - (m - 1) * f, m * x.hi - (m - 1) * f, k, false, mx, mn, sign);
            }
        }
        if (txTx) {
            for (int j = 0; j < ns; ++j) {
                for (int k = j + 1; k < ns; ++k) {
                    const long long fj = sf[j], fk = sf[k];
                    const long long mx = std::max({f, fj, fk}), mn = std::min({f, fj, fk});
                    forward(f + fj - fk, f + fj - fk, ImThreeTx3rd, true, mx, mn, sign);
                    forward(f + fk - fj, f + fk - fj, ImThreeTx3rd, true, mx, mn, sign);
                    forward(fj + fk - f, fj + fk - f, ImThreeTx3rd, true, mx, mn, sign);
                }
            }
        }
        for (int e = 0; e < ne; ++e) {
            const KhzInterval &x = ext[e];
            for (int j = 0; j < ns; ++j) {
                const long long fj = sf[j];
                const long long mx = std::max<long long>({f, fj, x.lo}),
                                mn = std::min<long long>({f, fj, x.hi});
                forward(f + fj - x.hi, f + fj - x.lo, ImThreeTx3rd, false, mx, mn, sign);
                forward(f + x.lo - fj, f + x.hi - fj, ImThreeTx3rd, false, mx, mn, sign);
                forward(fj + x.lo - f, fj + x.hi - f, ImThreeTx3rd, false, mx, mn, sign);
            }
            for (int e2 = e + 1; e2 < ne; ++e2) {
                const KhzInterval &y = ext[e2];
                const long long mx = std::max<long long>({f, x.lo, y.lo}),
                                mn = std::min<long long>({f, x.hi, y.hi});
                forward(f + x.lo - y.hi, f + x.hi - y.lo, ImThreeTx3rd, false, mx, mn, sign);
                forward(f + y.lo - x.hi, f + y.hi - x.lo, ImThreeTx3rd, false, mx, mn, sign);
                forward(x.lo + y.lo - f, x.hi + y.hi - f, ImThreeTx3rd, false, mx, mn, sign);
            }
        }
    }

    if (m_sourceClasses.empty())
        return;

    // The new carrier as a victim: which future carriers g would form a product hitting it.
    for (int k = 0; k < 4; ++k) {
        if (ur.width[k] < 0)
            continue;
        const long long m = kTwoTxMultiplier[k];
        if (txTx) {
            for (int j = 0; j < ns; ++j) {
                const long long fj = sf[j];
                reverse(ur, f, m, -(m - 1) * fj, -(m - 1) * fj, k, true, fj, fj, sign);
                reverse(ur, f, -(m - 1), m * fj, m * fj, k, true, fj, fj, sign);
            }
        }
        for (int e = 0; e < ne; ++e) {
            const KhzInterval &x = ext[e];
            reverse(ur, f, m, -(m - 1) * x.hi, -(m - 1) * x.lo, k, false, x.lo, x.hi, sign);
            reverse(ur, f, -(m - 1), m * x.lo, m * x.hi, k, false, x.lo, x.hi, sign);
        }
    }
    if (ur.width[ImThreeTx3rd] >= 0) {
        if (txTx) {
            for (int j = 0; j < ns; ++j) {
                for (int k = j + 1; k < ns; ++k) {
                    const long long fj = sf[j], fk = sf[k];
                    const long long mx = std::max(fj, fk), mn = std::min(fj, fk);
                    reverse(ur, f, 1, fj - fk, fj - fk, ImThreeTx3rd, true, mx, mn, sign);
                    reverse(ur, f, 1, fk - fj, fk - fj, ImThreeTx3rd, true, mx, mn, sign);
                    reverse(ur, f, -1, fj + fk, fj + fk, ImThreeTx3rd, true, mx, mn, sign);
                }
            }
        }
        for (int e = 0; e < ne; ++e) {
            const KhzInterval &x = ext[e];
            for (int j = 0; j < ns; ++j) {
                const long long fj = sf[j];
                const long long mx = std::max<long long>(fj, x.lo), mn = std::min<long long>(fj, x.hi);
                reverse(ur, f, 1, fj - x.hi, fj - x.lo, ImThreeTx3rd, false, mx, mn, sign);
                reverse(ur, f, 1, x.lo - fj, x.hi - fj, ImThreeTx3rd, false, mx, mn, sign);
                reverse(ur, f, -1, fj + x.lo, fj + x.hi, ImThreeTx3rd, false, mx, mn, sign);
            }
            for (int e2 = e + 1; e2 < ne; ++e2) {
                const KhzInterval &y = ext[e2];
                const long long mx = std::max(x.lo, y.lo), mn = std::min(x.hi, y.hi);
                reverse(ur, f, 1, static_cast<long long>(x.lo) - y.hi, static_cast<long long>(x.hi) - y.lo,
                        ImThreeTx3rd, false, mx, mn, sign);
                reverse(ur, f, 1, static_cast<long long>(y.lo) - x.hi, static_cast<long long>(y.hi) - x.lo,
                        ImThreeTx3rd, false, mx, mn, sign);
                reverse(ur, f, -1, static_cast<long long>(x.lo) + y.lo, static_cast<long long>(x.hi) + y.hi,
                        ImThreeTx3rd, false, mx, mn, sign);
            }
        }
    }

    if (!uSource)
        return;
    // The new carrier as a contributor with a future carrier g, hitting placed victims.
    for (int v : m_placed) {
        const VictimRule &vr = P.classes[P.units[v].cls].rule;
        const long long fv = m_pos[v];
        const bool vSource = P.classes[P.units[v].cls].source;
        for (int k = 0; k < 4; ++k) {
            if (!txTx || vr.width[k] < 0)
                continue;
            const long long m = kTwoTxMultiplier[k];
            reverse(vr, fv, m, -(m - 1) * f, -(m - 1) * f, k, true, f, f, sign);
            reverse(vr, fv, -(m - 1), m * f, m * f, k, true, f, f, sign);
        }
        if (vr.width[ImThreeTx3rd] < 0)
            continue;
        if (txTx) {
            bool skippedVictim = false;
            for (int j = 0; j < ns; ++j) {
                const long long fk = sf[j];
                if (vSource && !skippedVictim && fk == fv) {
                    skippedVictim = true; // the victim is not its own contributor
                    continue;
                }
                const long long mx = std::max(f, fk), mn = std::min(f, fk);
                reverse(vr, fv, 1, f - fk, f - fk, ImThreeTx3rd, true, mx, mn, sign);
                reverse(vr, fv, 1, fk - f, fk - f, ImThreeTx3rd, true, mx, mn, sign);
                reverse(vr, fv, -1, f + fk, f + fk, ImThreeTx3rd, true, mx, mn, sign);
            }
        }
        for (int e = 0; e < ne; ++e) {
            const KhzInterval &x = ext[e];
            const long long mx = std::max<long long>(f, x.lo), mn = std::min<long long>(f, x.hi);
            reverse(vr, fv, 1, f - x.hi, f - x.lo, ImThreeTx3rd, false, mx, mn, sign);
            reverse(vr, fv, 1, x.lo - f, x.hi - f, ImThreeTx3rd, false, mx, mn, sign);
            reverse(vr, fv, -1, f + x.lo, f + x.hi, ImThreeTx3rd, false, mx, mn, sign);
        }
    }
}

} // namespace internal
} // namespace ktcalc
