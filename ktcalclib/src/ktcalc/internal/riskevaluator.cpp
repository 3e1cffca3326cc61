/*
 * Scores every placed transmitter for conflicts, working straight from the frequencies. Both
 * public entry points lead to one private routine, which sorts the carriers, checks each one's own
 * frequency and the carrier spacing, then forms the intermodulation products and looks up the
 * victims near each. Findings go into a hard and a weak counter per unit, and the last step folds
 * these into one risk. The two entry points differ only in how the carriers' own three-transmitter
 * products are found: by a sweep over sorted sums, or one by one.
 */
#include "riskevaluator.h"

#include <algorithm>
#include <cstdlib>

namespace ktcalc {
namespace internal {

namespace {

// Multiplier m of the two-transmitter product m*f1 - (m-1)*f2. The position in the table is also
// the order index used to read the victim's width, so the two must stay in step. With m = 2,
// carriers at 100 and 90 give 110.
const long long kTwoTxMultiplier[4] = {2, 3, 4, 5};

struct Carrier
{
    // 64-bit, so that multiples such as 5*f1 - 4*f2 are not computed in int.
    long long f;
    int unit;
};

// A sum of two frequencies, with the indices of the two carriers it comes from.
struct PairSum
{
    long long sum;
    // In the pairs list both indices point into sources; in the targets list a points into sources
    // and b into victims.
    int a;
    int b;
};

const int kStopPollInterval = 1024;
const size_t kKeptScratchEntries = 1 << 18;

} // namespace

// Told counts the carriers' own products even when the run did not avoid them, and takes its own
// setting for whether they bypass the filter.
RiskEvaluator::RiskEvaluator(const Problem &problem, OwnProducts ownProducts)
    : m_problem(problem)
    , m_ownProducts(ownProducts == Told || problem.txTx)
    , m_ownPassesFilter(ownProducts == Told ? problem.toldOwnPassesFilter : problem.ownPassesFilter)
{}

std::vector<int> RiskEvaluator::evaluate(const std::vector<int> &positions,
                                         const std::atomic<bool> *stop) const
{
    return evaluate(positions, stop, true);
}

std::vector<int> RiskEvaluator::evaluateByEnumeration(const std::vector<int> &positions,
                                                      const std::atomic<bool> *stop) const
{
    return evaluate(positions, stop, false);
}

std::vector<int> RiskEvaluator::evaluate(const std::vector<int> &positions, const std::atomic<bool> *stop,
                                         bool matchSums) const
{
    const Problem &P = m_problem;
    const int nu = static_cast<int>(P.units.size());
    std::vector<int> hard(nu, 0), weak(nu, 0);

    std::vector<Carrier> victims, sources;
    // Units beyond the end of positions are treated as unplaced. Every placed unit can be a
    // victim, but only those of a source class contribute to products.
    for (int u = 0; u < nu && u < static_cast<int>(positions.size()); ++u) {
        if (positions[u] < 0)
            continue;
        victims.push_back({positions[u], u});
        if (P.classes[P.units[u].cls].source)
            sources.push_back({positions[u], u});
    }
    auto byFreq = [](const Carrier &a, const Carrier &b) {
        return a.f < b.f || (a.f == b.f && a.unit < b.unit);
    };
    // The spacing check, the bucket index and the scan in hit all rely on victims being in
    // ascending order.
    std::sort(victims.begin(), victims.end(), byFreq);
    std::sort(sources.begin(), sources.end(), byFreq);

    auto ruleOf = [&P](int u) -> const VictimRule & {
        return P.classes[P.units[u].cls].rule;
    };

    // Own frequency: on the grid, inside the usable set, not hit by external products alone.
    for (const Carrier &c : victims) {
        const ProtectionClass &pc = P.classes[P.units[c.unit].cls];
        const int g = pc.grid.indexOf(static_cast<int>(c.f));
        if (g < 0 || !pc.allowed[g])
            ++hard[c.unit];
    }

    // Carrier spacing.
    for (size_t i = 0; i < victims.size(); ++i) {
        // The inner loop can stop at the largest spacing because later victims are only farther
        // away.
        for (size_t j = i + 1; j < victims.size() && victims[j].f - victims[i].f < P.maxCarrierSpacing; ++j) {
            // The stricter rule of the two decides, and both carriers are charged: with spacings
            // 200 and 350, carriers 300 apart conflict.
            const long long M =
                std::max(ruleOf(victims[i].unit).carrierSpacing, ruleOf(victims[j].unit).carrierSpacing);
            if (victims[j].f - victims[i].f < M) {
                ++hard[victims[i].unit];
                ++hard[victims[j].unit];
            }
        }
    }

    // At least 1, so that the scan in hit still covers a product lying exactly on a victim when
    // the largest width is 0.
    const int reach = std::max(P.maxWidth, 1);
    // The first victim at or above a frequency, found through buckets of 2^shift kHz that
    // hold a few victims each.
    const int nv = static_cast<int>(victims.size());
    const long long base = nv > 0 ? victims.front().f : 0;
    const long long top = nv > 0 ? victims.back().f : 0;
    // Buckets double in width until their number is in proportion to the victims. Ten victims over
    // 20000 kHz allow a quotient of 84, so shift ends at 8 (20000 >> 8 is 78).
    int shift = 0;
    while (((top - base) >> shift) > 2LL * nv + 64)
        ++shift;
    std::vector<int> firstInBucket(static_cast<size_t>(((top - base) >> shift) + 1), 0);
    for (size_t b = 0, i = 0; b < firstInBucket.size(); ++b) {
        while (i < victims.size() && victims[i].f < base + (static_cast<long long>(b) << shift))
            ++i;
        firstInBucket[b] = static_cast<int>(i);
    }
    auto firstAtOrAbove = [&](long long x) -> int {
        if (x <= base)
            return 0;
        // Together with the test against base, this keeps the bucket index in range, also when
        // there are no victims.
        if (x > top)
            return nv;
        int i = firstInBucket[static_cast<size_t>((x - base) >> shift)];
        while (i < nv && victims[i].f < x)
            ++i;
        return i;
    };
    // Every victim hit by the product [plo, phi] of order k; contributors are skipped.
    auto hit = [&](long long plo, long long phi, int k, bool own, int c1, int c2, int c3, long long maxLo,
                   long long minHi) {
        if (own && !m_ownProducts)
            return;
        // External products are hard at every order; own products are hard only at the
        // two-transmitter 3rd order.
        const bool isHard = !own || k == ImTwoTx3rd;
        for (auto it = victims.begin() + firstAtOrAbove(plo - reach + 1);
             it != victims.end() && it->f <= phi + reach - 1; ++it) {
            const int v = it->unit;
            // Unused contributor slots are passed as -1, which matches no unit.
            if (v == c1 || v == c2 || v == c3)
                continue;
            const VictimRule &r = ruleOf(v);
            const int w = r.width[k];
            if (w < 0)
                continue;
            // Distance to the nearest edge, 0 inside the product's range: for [100, 110], a victim
            // at 95 is 5 away and one at 105 is 0 away.
            const long long d = it->f < plo ? plo - it->f : (it->f > phi ? it->f - phi : 0);
            if (!imProductHits(d, w) ||
                (!(own && m_ownPassesFilter) && !r.filterAdmitsAt(it->f, maxLo, minHi)))
                continue;
            if (isHard)
                ++hard[v];
            else
                ++weak[v];
        }
    };

    const int ns = static_cast<int>(sources.size());
    const std::vector<KhzInterval> &ext = P.externals;
    const int ne = static_cast<int>(ext.size());
    bool anyThird = false;
    for (const ProtectionClass &c : P.classes)
        anyThird = anyThird || c.rule.width[ImThreeTx3rd] >= 0;

    for (int i = 0; i < ns; ++i) {
        if (stop && stop->load(std::memory_order_relaxed))
            break;
        const long long fi = sources[i].f;
        const int ui = sources[i].unit;
        for (int k = 0; k < 4; ++k) {
            const long long m = kTwoTxMultiplier[k];
            // Runs over all other sources, not just later ones, because swapping the two carriers
            // gives a different product.
            for (int j = 0; j < ns; ++j) {
                if (j == i)
                    continue;
                const long long fj = sources[j].f;
                const long long p = m * fi - (m - 1) * fj;
                hit(p, p, k, true, ui, sources[j].unit, -1, std::max(fi, fj), std::min(fi, fj));
            }
            for (int e = 0; e < ne; ++e) {
                const KhzInterval &x = ext[e];
                const long long mx = std::max<long long>(fi, x.lo), mn = std::min<long long>(fi, x.hi);
                // Subtracting a range swaps its edges. With m = 2, fi = 100 and x = [90, 94], this
                // product spans 106 to 110 and the next one 80 to 88.
                hit(m * fi - (m - 1) * x.hi, m * fi - (m - 1) * x.lo, k, false, ui, -1, -1, mx, mn);
                hit(m * x.lo - (m - 1) * fi, m * x.hi - (m - 1) * fi, k, false, ui, -1, -1, mx, mn);
            }
        }
        if (!anyThird)
            continue;
        for (int j = i + 1; j < ns; ++j) {
            const long long fj = sources[j].f;
            const int uj = sources[j].unit;
            // Skipped when sums are matched, since the sweep after this loop counts these same
            // products.
            if (m_ownProducts && !matchSums) {
                for (int l = j + 1; l < ns; ++l) {
                    const long long fl = sources[l].f;
                    const int ul = sources[l].unit;
                    const long long mx = std::max({fi, fj, fl}), mn = std::min({fi, fj, fl});
                    hit(fi + fj - fl, fi + fj - fl, ImThreeTx3rd, true, ui, uj, ul, mx, mn);
                    hit(fi + fl - fj, fi + fl - fj, ImThreeTx3rd, true, ui, uj, ul, mx, mn);
                    hit(fj + fl - fi, fj + fl - fi, ImThreeTx3rd, true, ui, uj, ul, mx, mn);
                }
            }
            for (int e = 0; e < ne; ++e) {
                const KhzInterval &x = ext[e];
                const long long mx = std::max<long long>({fi, fj, x.lo}),
                                mn = std::min<long long>({fi, fj, x.hi});
                hit(fi + fj - x.hi, fi + fj - x.lo, ImThreeTx3rd, false, ui, uj, -1, mx, mn);
                hit(fi + x.lo - fj, fi + x.hi - fj, ImThreeTx3rd, false, ui, uj, -1, mx, mn);
                hit(fj + x.lo - fi, fj + x.hi - fi, ImThreeTx3rd, false, ui, uj, -1, mx, mn);
            }
        }
        for (int e = 0; e < ne; ++e) {
            const KhzInterval &x = ext[e];
            for (int e2 = e + 1; e2 < ne; ++e2) {
                const KhzInterval &y = ext[e2];
                const long long mx = std::max<long long>({fi, x.lo, y.lo}),
                                mn = std::min<long long>({fi, x.hi, y.hi});
                hit(fi + x.lo - y.hi, fi + x.hi - y.lo, ImThreeTx3rd, false, ui, -1, -1, mx, mn);
                hit(fi + y.lo - x.hi, fi + y.hi - x.lo, ImThreeTx3rd, false, ui, -1, -1, mx, mn);
                hit(x.lo + y.lo - fi, x.hi + y.hi - fi, ImThreeTx3rd, false, ui, -1, -1, mx, mn);
            }
        }
    }

    if (matchSums && anyThird && m_ownProducts && !(stop && stop->load(std::memory_order_relaxed))) {
        // Own three-transmitter products fa + fb - fc hitting v: fa + fb and fc + fv within the
        // victim's width of each other. Both kinds of sums sorted, matched in one sweep.
        // Kept from one call to the next of this thread (a check after every edit would
        // otherwise map and fault in fresh pages each time), unless they grew large.
        thread_local std::vector<PairSum> pairs;
        thread_local std::vector<PairSum> targets;
        pairs.clear();
        targets.clear();
        for (int a = 0; a < ns; ++a)
            for (int b = a + 1; b < ns; ++b)
                pairs.push_back({sources[a].f + sources[b].f, a, b});
        for (int c = 0; c < ns; ++c)
            for (int v = 0; v < static_cast<int>(victims.size()); ++v)
                if (victims[v].unit != sources[c].unit && ruleOf(victims[v].unit).width[ImThreeTx3rd] >= 0)
                    targets.push_back({sources[c].f + victims[v].f, c, v});
        // Ties may fall in any order, because the sweep only counts matches.
        auto bySum = [](const PairSum &x, const PairSum &y) {
            return x.sum < y.sum;
        };
        std::sort(pairs.begin(), pairs.end(), bySum);
        std::sort(targets.begin(), targets.end(), bySum);
        size_t first = 0;
        for (size_t i = 0; i < pairs.size(); ++i) {
            if (stop && (i % kStopPollInterval) == 0 && stop->load(std::memory_order_relaxed))
                break;
            const PairSum &s = pairs[i];
            // Pair sums ascend, so a target too low for this pair is too low for all later ones
            // and first never moves back.
            while (first < targets.size() && targets[first].sum <= s.sum - reach)
                ++first;
            const Carrier &ca = sources[s.a];
            const Carrier &cb = sources[s.b];
            // For a = 100, b = 130, c = 110 and a victim at 121, the sums are 230 and 231: the
            // same distance of 1 as between the product 120 and the victim.
            for (size_t t = first; t < targets.size() && targets[t].sum < s.sum + reach; ++t) {
                const Carrier &cc = sources[targets[t].a];
                const Carrier &cv = victims[targets[t].b];
                // If c were a or b, the product would collapse into the other carrier's own
                // frequency.
                if (cc.unit == ca.unit || cc.unit == cb.unit || cv.unit == ca.unit || cv.unit == cb.unit)
                    continue;
                const long long d = std::llabs(s.sum - targets[t].sum);
                const VictimRule &r = ruleOf(cv.unit);
                // The sweep's window uses the widest reach of all, so each match is narrowed here
                // to the victim's own width.
                if (d >= r.width[ImThreeTx3rd] ||
                    (!m_ownPassesFilter &&
                     !r.filterAdmitsAt(cv.f, std::max({ca.f, cb.f, cc.f}), std::min({ca.f, cb.f, cc.f}))))
                    continue;
                ++weak[cv.unit];
            }
        }
        // Swapping with an empty vector gives the memory back, which clear() would not do.
        if (targets.capacity() > kKeptScratchEntries) {
            std::vector<PairSum>().swap(pairs);
            std::vector<PairSum>().swap(targets);
        }
    }

    std::vector<int> risk(nu, 0);
    // One hard hit outweighs any number of weak ones: hard 1 and weak 3 give 1, hard 0 and weak 3
    // give 2.
    for (int u = 0; u < nu; ++u)
        risk[u] = hard[u] > 0 ? 1 : (weak[u] > 0 ? 2 : 0);
    return risk;
}

} // namespace internal
} // namespace ktcalc
