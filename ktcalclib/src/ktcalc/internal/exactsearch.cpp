#include "exactsearch.h"

#include "iter/khzintervalset.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace ktcalc {
namespace internal {

namespace {
const int kPollInterval = 512; // nodes between two looks at the stop flags

// Shortest span (in grid steps) of k points whose pairwise distances are all different, for
// k = 0, 1, ... (the lengths of the optimal Golomb rulers, a mathematical fact). With 2-Tx and
// 3-Tx 3rd order products checked, a clean set of carriers has pairwise different distances,
// so these spans bound every window.
const int kDistinctDistanceSpan[] = {0,   0,   1,   3,   6,   11,  17,  25,  34,  44,
                                     55,  72,  85,  106, 127, 151, 177, 199, 216, 246,
                                     283, 333, 356, 372, 425, 480, 492, 553, 585};
// Grids at most this many points longer than the shortest window bound are searched window
// by window.
const int kTightWindowSlack = 4;
// Window searches for at least this many carriers are shared out to the threads.
const int kSharedFromCarriers = 10;
// Nodes a window search takes on one thread before it is shared out.
const long long kSoloNodes = 50000;
const int kDistinctDistanceKnown =
    static_cast<int>(sizeof(kDistinctDistanceSpan) / sizeof(kDistinctDistanceSpan[0])) - 1;

inline int countTrailingZeros(uint64_t v)
{
    return __builtin_ctzll(v);
}
} // namespace

bool ExactSearch::applicable(const Problem &problem, const std::vector<int> &freeUnits, int maxPoints)
{
    if (freeUnits.empty() || !problem.externals.empty())
        return false;
    const int cls = problem.units[freeUnits.front()].cls;
    for (int u : freeUnits)
        if (problem.units[u].cls != cls)
            return false;
    const ProtectionClass &pc = problem.classes[cls];
    if (pc.grid.count() <= 0 || pc.grid.count() > maxPoints || pc.candidates.empty())
        return false;
    // Without external sources every product is the carriers' own: a filter matters only when
    // it keeps those out.
    if (pc.rule.filterMode != VictimRule::NoFilter && !problem.ownPassesFilter)
        return false;
    for (const Unit &unit : problem.units) {
        if (unit.fixedKhz < 0)
            continue;
        if (unit.cls != cls || pc.grid.indexOf(unit.fixedKhz) < 0)
            return false;
    }
    return true;
}

ExactSearch::ExactSearch(const Problem &problem, std::vector<int> freeUnits, const std::atomic<bool> &stop,
                         const std::atomic<bool> *stop2, Clock::time_point start, long long nodeLimit)
    : m_problem(problem)
    , m_freeUnits(std::move(freeUnits))
    , m_stop(stop)
    , m_stop2(stop2)
    , m_start(start)
    , m_nodeLimit(nodeLimit)
    , m_bestPositions(problem.units.size(), -1)
{
    m_cls = problem.units[m_freeUnits.front()].cls;
    const ProtectionClass &pc = problem.classes[m_cls];
    const int step = pc.grid.step();
    m_n = pc.grid.count();
    m_spacing = (pc.rule.carrierSpacing - 1) / step;
    m_products = pc.source && problem.txTx;
    for (int k = 0; k < 4; ++k)
        m_w2[k] = (m_products && pc.rule.width[k] > 0) ? (pc.rule.width[k] - 1) / step : -1;
    m_w3 = (m_products && pc.rule.width[ImThreeTx3rd] > 0) ? (pc.rule.width[ImThreeTx3rd] - 1) / step : -1;

    m_fWords = (m_n + 63) / 64;
    const int w3 = std::max(0, m_w3);
    m_pBits = 2LL * m_n + 2LL * w3 + 2;
    m_pWords = m_w3 >= 0 ? static_cast<int>((m_pBits + 63) / 64) : 0;
    m_diffOffset = m_n + w3;
    m_sumOffset = w3;

    m_uniform = static_cast<int>(pc.candidates.size()) == m_n;
    for (size_t u = 0; u < problem.units.size(); ++u) {
        if (problem.units[u].fixedKhz >= 0) {
            m_uniform = false;
            m_fixedUnits.push_back(static_cast<int>(u));
            m_bestPositions[u] = problem.units[u].fixedKhz;
        }
    }

    // One level per placed carrier of the search, plus the base.
    const int maxDepth = std::min<int>(static_cast<int>(m_freeUnits.size()), m_n) + 2;
    // Neighbouring carriers a < b < c: 2b - a - c is the two-transmitter 3rd order product;
    // two separate pairs with the same distance form a three-transmitter one. With both
    // orders checked, the distances between neighbours of a solution are pairwise more than
    // the smaller width apart, and apart from the distances of separate placed pairs.
    m_distinctDistances = m_uniform && m_w2[ImTwoTx3rd] >= 0 && m_w3 >= 0;
    if (m_uniform && m_w2[ImTwoTx3rd] >= 0 && m_w3 >= 0) {
        m_gapSeparation = std::min(m_w2[ImTwoTx3rd], m_w3);
        m_gWords = (m_n + m_gapSeparation + 64) / 64;
    }
    const int perLevel = m_fWords + 2 * m_pWords + m_gWords;
    m_storage.assign(static_cast<size_t>(perLevel) * maxDepth, 0);
    for (int l = 0; l < maxDepth; ++l) {
        uint64_t *base = m_storage.data() + static_cast<size_t>(perLevel) * l;
        m_levels.push_back(
            {base, base + m_fWords, base + m_fWords + m_pWords, base + m_fWords + 2 * m_pWords});
    }

    // The base level: points a free carrier may not use, then the fixed carriers.
    uint64_t *f = m_levels[0].forbidden;
    for (int w = 0; w < m_fWords; ++w)
        f[w] = ~0ULL;
    for (int g : pc.candidates)
        f[g >> 6] &= ~(1ULL << (g & 63));
    for (int u : m_fixedUnits) {
        const int g = pc.grid.indexOf(problem.units[u].fixedKhz);
        addMark(0, g);
        m_marks.push_back(g);
    }

    // The ceiling before any search: the units, the open points at carrier spacing, and with
    // pairwise different distances the shortest spans of such sets.
    int ceiling = std::min<int>(static_cast<int>(m_freeUnits.size()),
                                countOpen(m_levels[0].forbidden, 0, m_n - 1, m_n));
    const int separation = (m_w2[ImTwoTx3rd] >= 0 && m_w3 >= 0) ? std::min(m_w2[ImTwoTx3rd], m_w3) : -1;
    if (separation >= 0 && m_spacing >= separation && !pc.candidates.empty()) {
        // Every distance is at least the spacing and, with the spacing not below the
        // separation, any two distances differ by more than the separation (two distances from
        // one carrier to the same side differ by a distance). The span counts the fixed ones.
        int lo = pc.candidates.front(), hi = pc.candidates.back();
        for (int g : m_marks) {
            lo = std::min(lo, g);
            hi = std::max(hi, g);
        }
        const long long span = hi - lo;
        int total = 1;
        for (int k = 2;; ++k) {
            const long long pairs = static_cast<long long>(k) * (k - 1) / 2;
            if (m_spacing + 1 + (pairs - 1) * (separation + 1) > span)
                break;
            // beyond the table every further point lengthens the span by one at least
            const long long shortest =
                k <= kDistinctDistanceKnown
                    ? kDistinctDistanceSpan[k]
                    : kDistinctDistanceSpan[kDistinctDistanceKnown] + (k - kDistinctDistanceKnown);
            if (shortest > span)
                break;
            total = k;
        }
        ceiling = std::min(ceiling, std::max(0, total - static_cast<int>(m_fixedUnits.size())));
    }
    m_ceiling = ceiling;
}

void ExactSearch::lowerCeiling(int freeCarriers)
{
    int c = m_ceiling.load();
    while (freeCarriers < c && !m_ceiling.compare_exchange_weak(c, freeCarriers)) {
    }
}

void ExactSearch::setRange(uint64_t *bits, long long lo, long long hi, long long size)
{
    lo = std::max(lo, 0LL);
    hi = std::min(hi, size - 1);
    if (lo > hi)
        return;
    const long long wlo = lo >> 6, whi = hi >> 6;
    const uint64_t first = ~0ULL << (lo & 63);
    const uint64_t last = ~0ULL >> (63 - (hi & 63));
    if (wlo == whi) {
        bits[wlo] |= first & last;
        return;
    }
    bits[wlo] |= first;
    for (long long w = wlo + 1; w < whi; ++w)
        bits[w] = ~0ULL;
    bits[whi] |= last;
}

// dst bit x |= src bit (x + shift), shift >= 0.
void ExactSearch::orShifted(uint64_t *dst, int dstWords, const uint64_t *src, int srcWords, long long shift)
{
    const long long q0 = shift >> 6;
    const int r = static_cast<int>(shift & 63);
    for (int w = 0; w < dstWords; ++w) {
        const long long q = q0 + w;
        if (q >= srcWords)
            break;
        uint64_t v = src[q] >> r;
        if (r != 0 && q + 1 < srcWords)
            v |= src[q + 1] << (64 - r);
        dst[w] |= v;
    }
}

// Open points in [from, to] at least the carrier spacing apart, taken from the left; counts
// up to want.
int ExactSearch::countOpen(const uint64_t *forbidden, int from, int to, int want) const
{
    int count = 0;
    int pos = from;
    while (count < want && pos <= to) {
        int w = pos >> 6;
        uint64_t open = ~forbidden[w] & (~0ULL << (pos & 63));
        while (!open && ++w < m_fWords)
            open = ~forbidden[w];
        if (!open)
            break;
        const int x = (w << 6) + countTrailingZeros(open);
        if (x > to)
            break;
        ++count;
        pos = x + m_spacing + 1;
    }
    return count;
}

// Smallest sums of k and of k - 1 distances between neighbouring carriers: each at least the
// carrier spacing, pairwise more than the separation apart and clear of the marked ones.
void ExactSearch::minGapSums(const uint64_t *gaps, int k, long long &sumK, long long &sumKm1) const
{
    sumK = sumKm1 = 0;
    long long v = m_spacing + 1;
    if (m_gWords == 0) {
        sumK = v * k;
        sumKm1 = v * (k - 1);
        return;
    }
    const long long bits = static_cast<long long>(m_gWords) * 64;
    for (int i = 0; i < k; ++i) {
        while (v < bits) {
            const long long w = v >> 6;
            const uint64_t open = ~gaps[w] & (~0ULL << (v & 63));
            if (open) {
                v = (w << 6) + countTrailingZeros(open);
                break;
            }
            v = (w + 1) << 6;
        }
        sumKm1 = sumK;
        sumK += v;
        v += m_gapSeparation + 1;
    }
}

void ExactSearch::copyLevel(int from, int to)
{
    const int perLevel = m_fWords + 2 * m_pWords + m_gWords;
    std::copy(m_levels[from].forbidden, m_levels[from].forbidden + perLevel, m_levels[to].forbidden);
}

// Marks in the level's bitsets what a carrier at grid point g forbids, given the carriers in
// m_marks (g not among them).
void ExactSearch::addMark(int level, int g)
{
    const Level &L = m_levels[level];
    const long long n = m_n;
    uint64_t *f = L.forbidden;
    setRange(f, g - m_spacing, g + m_spacing, n);
    if (!m_products)
        return;

    if (m_w3 >= 0) {
        // x + y = g + z  (x with y against g with z) and  x + g = y + z
        orShifted(f, m_fWords, L.diffs, m_pWords, m_diffOffset - g);
        orShifted(f, m_fWords, L.sums, m_pWords, m_sumOffset + g);
        const int w = m_w3;
        for (int y : m_marks) {
            setRange(L.diffs, m_diffOffset + (g - y) - w, m_diffOffset + (g - y) + w, m_pBits);
            setRange(L.diffs, m_diffOffset + (y - g) - w, m_diffOffset + (y - g) + w, m_pBits);
            setRange(L.sums, m_sumOffset + (g + y) - w, m_sumOffset + (g + y) + w, m_pBits);
        }
    }

    if (m_gWords > 0 && g != m_windowEnd) {
        const int w = m_gapSeparation;
        const long long bits = static_cast<long long>(m_gWords) * 64;
        for (int y : m_marks)
            if (y != m_windowEnd)
                setRange(L.gaps, std::abs(g - y) - w, std::abs(g - y) + w, bits);
    }

    // m a - (m - 1) b hits c, for every role x can take beside g and one placed carrier y.
    for (int k = 0; k < 4; ++k) {
        const int w = m_w2[k];
        if (w < 0)
            continue;
        const long long m = k + 2;
        for (int y : m_marks) {
            const long long pair[2][2] = {{g, y}, {y, g}};
            for (int i = 0; i < 2; ++i) {
                const long long s = pair[i][0], t = pair[i][1];
                // x as the m-fold contributor, s the other one, t the victim (for the 3rd
                // order symmetric in s and t)
                if (m > 2 || i == 0)
                    setRange(f, ceilDiv((m - 1) * s + t - w, m), floorDiv((m - 1) * s + t + w, m), n);
                // x as the victim of s (m-fold) and t
                const long long p0 = m * s - (m - 1) * t;
                setRange(f, p0 - w, p0 + w, n);
                // x as the (m - 1)-fold contributor, s the m-fold one, t the victim (for the
                // 3rd order the same points as the line above)
                if (m > 2)
                    setRange(f, ceilDiv(m * s - t - w, m - 1), floorDiv(m * s - t + w, m - 1), n);
            }
        }
    }
}

bool ExactSearch::halted()
{
    if (m_halted)
        return true;
    ++m_nodes;
    if ((m_nodes % kPollInterval) == 0) {
        if (m_stop.load(std::memory_order_relaxed) || (m_stop2 && m_stop2->load(std::memory_order_relaxed)))
            m_halted = true;
    }
    if (m_nodeLimit >= 0 && m_nodes >= m_nodeLimit)
        m_halted = true;
    if (m_soloCap >= 0 && m_nodes >= m_soloCap) {
        m_halted = true;
        m_soloCapHit = true;
    }
    if (m_windowCap >= 0 && m_nodes >= m_windowCap) {
        m_halted = true;
        m_windowCapHit = true;
    }
    if (m_winner) {
        const int w = m_winner->load(std::memory_order_relaxed);
        if (w >= 0 && w != m_share)
            m_halted = true;
    }
    return m_halted;
}

// Looks for target carriers in total, depth of them placed (the last at grid point last).
bool ExactSearch::extend(int depth, int last, int target)
{
    const uint64_t *f = m_levels[depth].forbidden;
    int start = last + 1;
    for (int w = start >> 6; w < m_fWords; ++w) {
        uint64_t open = ~f[w];
        if (w == (start >> 6))
            open &= ~0ULL << (start & 63);
        while (open) {
            const int x = (w << 6) + countTrailingZeros(open);
            open &= open - 1;
            if (x >= m_n || depth + m_suffixBest[x] < target)
                return false;
            if (halted())
                return false;
            copyLevel(depth, depth + 1);
            addMark(depth + 1, x);
            m_marks.push_back(x);
            if (depth + 1 == target || extend(depth + 1, x, target))
                return true;
            m_marks.pop_back();
            if (m_halted)
                return false;
        }
    }
    return false;
}

void ExactSearch::run()
{
    if (bestScore().total() < m_ceiling.load()) {
        if (m_uniform)
            runWindows();
        else
            runSuffixes();
    } else {
        m_proved = true;
    }
    if (m_proved.load())
        lowerCeiling(bestScore().total());
    m_finished = true;
}

void ExactSearch::runSuffixes()
{
    const int limit = static_cast<int>(m_freeUnits.size());
    const size_t fixedCount = m_marks.size();
    m_suffixBest.assign(m_n + 1, 0);
    const uint64_t *base = m_levels[0].forbidden;
    bool complete = true;
    for (int i = m_n - 1; i >= 0; --i) {
        m_suffixBest[i] = m_suffixBest[i + 1];
        if (m_suffixBest[i + 1] >= std::min(limit, m_ceiling.load()))
            break; // every free unit has its point, or the ceiling is reached
        if ((base[i >> 6] >> (i & 63)) & 1ULL)
            continue;
        if (halted()) {
            complete = false;
            break;
        }
        const int target = m_suffixBest[i + 1] + 1;
        copyLevel(0, 1);
        addMark(1, i);
        m_marks.push_back(i);
        const bool found = target == 1 || extend(1, i, target);
        if (found) {
            m_suffixBest[i] = target;
            publish();
        }
        m_marks.resize(fixedCount);
        if (!found && m_halted) {
            complete = false;
            break;
        }
    }
    m_proved = complete;
}

// For k = 2, 3, ... carriers: first whether k fit anywhere in the grid (a carrier at 0, the
// others free: finds an allocation early, and when none exists the best is proved), then the
// shortest window holding k, for the bounds of the next k. One more carrier than the
// shorter window holds needs both ends of the window, so only the inner carriers are searched.
// When the grid is at most a few points longer than the bound on the shortest window, the
// windows from that bound up to the grid are searched directly (both ends placed).
void ExactSearch::runWindows()
{
    const int limit = static_cast<int>(m_freeUnits.size());
    m_minWindow.assign(2, 0);
    m_minWindow[1] = 1;
    updateWindowBounds();
    m_marks.assign(1, 0);
    publish();
    bool complete = true;
    for (int target = 2; target <= limit; ++target) {
        const int lower = std::max(m_minWindow[target - 1] + 1, minWindow(target));
        if (lower > m_n || target > m_ceiling.load()) {
            lowerCeiling(target - 1);
            break; // proved: no window of the grid holds target carriers
        }
        const bool tight = m_n - lower < kTightWindowSlack;
        if (!tight) {
            if (!searchWindow(target, m_n - 1, false)) {
                complete = !m_halted;
                break;
            }
            publish();
        }
        // the shortest window holding target carriers (at most the grid: one fits there); with a
        // node limit, the first length not ruled out when the limit is reached bounds it
        int len = lower;
        bool found = false;
        if (!tight && m_windowNodes >= 0)
            m_windowCap = m_nodes + m_windowNodes;
        for (; len < m_n || (tight && len == m_n); ++len) {
            found = searchWindowShared(target, len - 1);
            if (found || m_halted)
                break;
        }
        m_windowCap = -1;
        if (m_windowCapHit) {
            m_windowCapHit = false;
            m_halted = false;
        }
        if (m_halted) {
            complete = false;
            break;
        }
        if (tight) {
            if (!found) {
                lowerCeiling(target - 1);
                break; // proved: no window up to the whole grid holds target carriers
            }
            publish();
        }
        m_minWindow.push_back(len);
        updateWindowBounds();
    }
    m_proved = complete;
}

// Fewest points of a window holding k carriers, or a lower bound where not known yet.
// Lower bounds on the fewest points of a window holding k carriers, for every k the search may
// ask about, from the windows known so far: k - 1 carriers and one more at the spacing; two
// windows sharing their end carrier (a window of a + b - 1 carriers holds one of a carriers and
// one of b carriers overlapping in one point); the distances between all pairs. Lowers the
// ceiling to the most carriers whose bound fits the grid.
void ExactSearch::updateWindowBounds()
{
    const int known = static_cast<int>(m_minWindow.size()) - 1;
    const int last = static_cast<int>(m_freeUnits.size()) + 1;
    m_windowBound.assign(std::max(last, known) + 1, 0);
    for (int k = 0; k <= last || k <= known; ++k) {
        long long b = k;
        if (k <= known) {
            b = m_minWindow[k];
        } else {
            b = std::max<long long>(b, m_windowBound[k - 1] + m_spacing + 1);
            for (int a = 2; a < k; ++a)
                b = std::max<long long>(b, m_windowBound[a] + m_windowBound[k - a + 1] - 1);
            if (m_distinctDistances) {
                const int t = std::min(k, kDistinctDistanceKnown);
                b = std::max<long long>(b, kDistinctDistanceSpan[t] + 1 + (k - t));
            }
            if (m_gapSeparation >= 0 && k >= 2) {
                const long long pairs = static_cast<long long>(k) * (k - 1) / 2;
                b = std::max<long long>(b, m_spacing + 1 + (pairs - 1) * (m_gapSeparation + 1) + 1);
            }
        }
        m_windowBound[k] = static_cast<int>(std::min<long long>(b, 1LL << 30));
    }
    int fits = 0;
    while (fits + 1 < static_cast<int>(m_windowBound.size()) && m_windowBound[fits + 1] <= m_n)
        ++fits;
    if (fits + 1 < static_cast<int>(m_windowBound.size()))
        lowerCeiling(fits);
}

int ExactSearch::minWindow(int k) const
{
    if (k >= 0 && k < static_cast<int>(m_windowBound.size()))
        return m_windowBound[k];
    const int known = static_cast<int>(m_minWindow.size()) - 1;
    int bound = k <= known ? m_minWindow[k] : m_minWindow[known] + (k - known);
    if (m_distinctDistances && k >= 1) {
        const int t = std::min(k, kDistinctDistanceKnown);
        bound = std::max(bound, kDistinctDistanceSpan[t] + 1 + (k - t));
    }
    return bound;
}

// target carriers in [0, end] with one at 0, and one at end when endPlaced; on success
// m_marks holds them in ascending order.
bool ExactSearch::searchWindow(int target, int end, bool endPlaced)
{
    if (halted())
        return false;
    m_windowEnd = endPlaced ? end : -1;
    m_marks.clear();
    copyLevel(0, 1);
    addMark(1, 0);
    m_marks.push_back(0);
    bool found = false;
    if (endPlaced) {
        if ((m_levels[1].forbidden[end >> 6] >> (end & 63)) & 1ULL)
            return false;
        addMark(1, end);
        m_marks.push_back(end);
        found = target == 2 || extendWindow(1, 0, target, end, end - 1, true);
    } else {
        found = extendWindow(1, 0, target, end, end, false);
    }
    if (found)
        std::sort(m_marks.begin(), m_marks.end());
    return found;
}

// searchWindow(target, end, true), on m_threads threads for many carriers.
bool ExactSearch::searchWindowShared(int target, int end)
{
    const int threads = (m_nodeLimit < 0 && target >= kSharedFromCarriers) ? m_threads : 1;
    if (threads <= 1)
        return searchWindow(target, end, true);
    // Most windows are settled in a few nodes: threads only for those that are not.
    m_soloCap = m_nodes + kSoloNodes;
    m_soloCapHit = false;
    const bool soloFound = searchWindow(target, end, true);
    m_soloCap = -1;
    if (soloFound || !m_soloCapHit)
        return soloFound;
    m_halted = false;
    m_soloCapHit = false;
    while (static_cast<int>(m_helpers.size()) < threads - 1)
        m_helpers.emplace_back(new ExactSearch(m_problem, m_freeUnits, m_stop, m_stop2, m_start, -1));
    std::atomic<int> winner{-1};
    std::vector<std::thread> running;
    for (int t = 0; t < threads; ++t) {
        ExactSearch &s = t == 0 ? *this : *m_helpers[t - 1];
        s.m_minWindow = m_minWindow;
        s.m_windowBound = m_windowBound;
        s.m_halted = false;
        s.m_share = t;
        s.m_shares = threads;
        s.m_firstChoice = 0;
        s.m_winner = &winner;
    }
    auto share = [&](int t) {
        ExactSearch &s = t == 0 ? *this : *m_helpers[t - 1];
        int none = -1;
        if (s.searchWindow(target, end, true))
            winner.compare_exchange_strong(none, t);
        else if (t == 0 && m_windowCapHit)
            winner.compare_exchange_strong(none, threads); // the node limit ends every share
    };
    for (int t = 1; t < threads; ++t)
        running.emplace_back(share, t);
    share(0);
    for (std::thread &th : running)
        th.join();
    const int w = winner.load();
    for (int t = 0; t < threads; ++t) {
        ExactSearch &s = t == 0 ? *this : *m_helpers[t - 1];
        s.m_shares = 1;
        s.m_share = 0;
        s.m_winner = nullptr;
        if (t > 0)
            m_nodes += s.m_nodes, s.m_nodes = 0;
    }
    // A share that stopped because another one found an allocation is not a stop of the
    // search; without a winner a share can only have stopped for the stop flags or the node
    // limit of the shortest window.
    if (w >= 0 && w < threads) {
        m_halted = false;
        if (w > 0)
            m_marks = m_helpers[w - 1]->m_marks;
        return true;
    }
    bool stopped = false;
    for (int t = 0; t < threads; ++t) {
        ExactSearch &s = t == 0 ? *this : *m_helpers[t - 1];
        stopped = stopped || s.m_halted;
    }
    m_halted = stopped;
    return false;
}

// Further carriers in [0, end]: depth carriers besides the end are placed (the last at grid
// point last; the end too when endPlaced); none goes above ceiling.
bool ExactSearch::extendWindow(int depth, int last, int target, int end, int ceiling, bool endPlaced)
{
    const int firstInner = endPlaced ? 2 : 1; // m_marks = {0, [end,] others...}
    const int missing = target - depth - (endPlaced ? 1 : 0);
    // Each placed carrier p_j with the next one x spans depth - j + 2 carriers (j from 1):
    // x >= p_j + minWindow[depth - j + 2] - 1. From x to the last carrier: target - depth.
    int start = last + 1;
    for (int j = 1; j <= depth; ++j) {
        const int p = j == 1 ? 0 : m_marks[firstInner + j - 2];
        start = std::max(start, p + minWindow(depth - j + 2) - 1);
    }
    int hi = std::min(ceiling, end + 1 - minWindow(target - depth));
    const uint64_t *f = m_levels[depth].forbidden;
    // The target - depth distances from the last carrier on.
    long long all, allButOne;
    minGapSums(m_levels[depth].gaps, target - depth, all, allButOne);
    if (all > end - last)
        return false;
    hi = static_cast<int>(std::min<long long>(hi, end - allButOne));
    // Room check: the open points from start to the ceiling, taken greedily at carrier
    // spacing, must hold the carriers still missing.
    if (countOpen(f, start, ceiling, missing) < missing)
        return false;
    for (int w = start >> 6; w <= (hi >> 6) && start <= hi; ++w) {
        uint64_t open = ~f[w];
        if (w == (start >> 6))
            open &= ~0ULL << (start & 63);
        while (open) {
            const int x = (w << 6) + countTrailingZeros(open);
            open &= open - 1;
            if (x > hi)
                return false;
            if (m_shares > 1 && depth == 1 && (m_firstChoice++ % m_shares) != m_share)
                continue;
            if (halted())
                return false;
            copyLevel(depth, depth + 1);
            addMark(depth + 1, x);
            m_marks.push_back(x);
            if (missing == 1)
                return true;
            // Of a solution and its mirror image, only the one whose first gap is not larger
            // than its last gap.
            const int nextCeiling = (endPlaced && depth == 1) ? std::min(ceiling, end - x) : ceiling;
            if (x > nextCeiling) {
                m_marks.pop_back();
                return false;
            }
            if (extendWindow(depth + 1, x, target, end, nextCeiling, endPlaced))
                return true;
            m_marks.pop_back();
            if (m_halted)
                return false;
        }
    }
    return false;
}

void ExactSearch::publish()
{
    const ProtectionClass &pc = m_problem.classes[m_cls];
    std::lock_guard<std::mutex> lock(m_mutex);
    const size_t fixedCount = m_fixedUnits.size();
    Score score;
    for (size_t i = 0; i < m_freeUnits.size(); ++i) {
        const int u = m_freeUnits[i];
        const size_t k = fixedCount + i;
        if (k < m_marks.size()) {
            m_bestPositions[u] = pc.grid.frequencyAt(m_marks[k]);
            ++score.placed[m_problem.units[u].priority];
        } else {
            m_bestPositions[u] = -1;
        }
    }
    m_bestScore = score;
    m_bestTimeMs = std::chrono::duration<double, std::milli>(Clock::now() - m_start).count();
}

Score ExactSearch::bestScore() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bestScore;
}

std::vector<int> ExactSearch::bestPositions() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bestPositions;
}

double ExactSearch::bestTimeMs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bestTimeMs;
}

} // namespace internal
} // namespace ktcalc
