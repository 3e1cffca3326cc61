/*
 * Searches for a placement of the free units by filling points greedily, then disturbing the
 * result and refilling it round after round while a copy of the best state is kept. construct or
 * constructFrom places the fixed units and makes the first answer, and iterate works on from
 * whatever the layout then holds. The layout, the score and the count of unplaced free units
 * describe one state, so free units go in and out through placeUnit and removeUnit, and a rejected
 * round restores all three. Refills take points that are free in the layout, set in the candidate
 * bits and not tabu.
 */
#include "searchworker.h"

#include <algorithm>
#include <cstdlib>

namespace ktcalc {
namespace internal {

namespace {
enum ChoiceMode
{
    Ascending = 0,
    RandomRotation = 1,
    Uniform = 2
};
const int kSwapTriesPerIteration = 3;
// Each target tried can cost a full insertAll pass, so this bounds the work of one tryTwoForOne
// call.
const int kMaxSwapTargets = 48;
// Blocked points sampled for a forced insertion, the most conflicts such a point may have, and
// the most carriers removed to clear it.
const int kForceSamples = 24;
const int kForceMaxBlock = 4;
const int kForceMaxRemoved = 4;
} // namespace

// Only sorts and sizes things: fixed units are placed later by construct or constructFrom. Best
// positions start at -1, meaning no position.
SearchWorker::SearchWorker(const Problem &problem, uint64_t seed, const std::atomic<bool> &stop,
                           Clock::time_point start, const std::atomic<bool> *stop2)
    : m_problem(problem)
    , m_layout(problem)
    , m_rng(seed)
    , m_stop(stop)
    , m_stop2(stop2)
    , m_start(start)
    , m_isFixed(problem.units.size(), 0)
    , m_bestPositions(problem.units.size(), -1)
{
    // One tabu stamp per grid point and class; dropUnit writes an iteration number into it.
    for (const ProtectionClass &c : problem.classes)
        m_tabuUntil.emplace_back(c.grid.count(), 0);
    // Fixed units stay out of m_freeUnits. The code that removes carriers picks from that list,
    // which is what keeps fixed ones in place.
    for (size_t u = 0; u < problem.units.size(); ++u) {
        if (problem.units[u].fixedKhz >= 0)
            m_isFixed[u] = 1;
        else
            m_freeUnits.push_back(static_cast<int>(u));
    }
    // Priority first, then the most constrained, then the smallest id.
    std::stable_sort(m_freeUnits.begin(), m_freeUnits.end(), [&problem](int a, int b) {
        const Unit &ua = problem.units[a];
        const Unit &ub = problem.units[b];
        if (ua.priority != ub.priority)
            return ua.priority < ub.priority;
        // A class with 10 candidates goes before one with 200, as it has fewer places left to fall
        // back on.
        const size_t ca = problem.classes[ua.cls].candidates.size();
        const size_t cb = problem.classes[ub.cls].candidates.size();
        if (ca != cb)
            return ca < cb;
        return ua.orderId < ub.orderId;
    });
    // Fixed units are not counted, so 0 means that every free unit has a place.
    m_freeUnplaced = static_cast<int>(m_freeUnits.size());
    buildCandidateBits();
}

// Packs each class's candidates into 64-bit words so they can be combined with the layout's free
// bits in one AND. It must run again whenever candidatesOf would give a different list.
void SearchWorker::buildCandidateBits()
{
    m_candidateBits.resize(m_problem.classes.size());
    for (size_t c = 0; c < m_problem.classes.size(); ++c) {
        std::vector<uint64_t> &bits = m_candidateBits[c];
        // Rounds up to whole words: 130 points need (130 + 63) / 64 = 3.
        bits.assign((m_problem.classes[c].grid.count() + 63) / 64, 0);
        for (int g : candidatesOf(static_cast<int>(c)))
            bits[g >> 6] |= 1ULL << (g & 63);
    }
}

// Returns the lowest usable grid index in [from, to), or -1 when there is none or the range is
// empty.
int SearchWorker::firstFree(int cls, int from, int to) const
{
    if (from >= to)
        return -1;
    const uint64_t *free = m_layout.freeBits(cls).data();
    const uint64_t *cand = m_candidateBits[cls].data();
    // Taken from to - 1 because to is exclusive: with to = 128 the last word is 1, and word 2 is
    // not read.
    const int last = (to - 1) >> 6;
    for (int w = from >> 6; w <= last; ++w) {
        uint64_t bits = free[w] & cand[w];
        // The first word may begin below from: for from = 70 this clears bits 0 to 5 of word 1,
        // leaving points from 70 upwards.
        if (w == from >> 6)
            bits &= ~0ULL << (from & 63);
        while (bits) {
            const int g = (w << 6) + __builtin_ctzll(bits);
            // Bits come out in ascending order, so the first one past the range ends the search.
            if (g >= to)
                return -1;
            if (!isTabu(cls, g))
                return g;
            bits &= bits - 1;
        }
    }
    return -1;
}

Score SearchWorker::currentScore() const
{
    return m_score;
}

// For free units only. Fixed units go straight to the layout, so they touch neither the score nor
// the unplaced count.
void SearchWorker::placeUnit(int unit, int frequency)
{
    m_layout.place(unit, frequency);
    ++m_score.placed[m_problem.units[unit].priority];
    --m_freeUnplaced;
}

void SearchWorker::removeUnit(int unit)
{
    m_layout.remove(unit);
    --m_score.placed[m_problem.units[unit].priority];
    ++m_freeUnplaced;
}

std::vector<int> SearchWorker::positions() const
{
    std::vector<int> out(m_problem.units.size(), -1);
    for (size_t u = 0; u < out.size(); ++u)
        out[u] = m_layout.position(static_cast<int>(u));
    return out;
}

// Does not compare scores; that is up to the caller. It must run while the layout still holds the
// state that m_score describes, so before any rollback.
void SearchWorker::recordBest()
{
    m_bestScore = m_score;
    for (size_t u = 0; u < m_bestPositions.size(); ++u)
        m_bestPositions[u] = m_layout.position(static_cast<int>(u));
    m_bestTimeMs = std::chrono::duration<double, std::milli>(Clock::now() - m_start).count();
}

// Returns a grid index, not a frequency, or -1 when the class has no usable point.
int SearchWorker::pickFree(int cls, bool randomChoice, int rotation)
{
    const std::vector<int> &cand = candidatesOf(cls);
    const int n = static_cast<int>(cand.size());
    if (n == 0)
        return -1;
    // The free candidates are read from the bits in ascending order, as the candidates are.
    if (randomChoice) {
        int chosen = -1;
        int seen = 0;
        const std::vector<uint64_t> &free = m_layout.freeBits(cls);
        const std::vector<uint64_t> &mask = m_candidateBits[cls];
        for (size_t w = 0; w < free.size(); ++w) {
            for (uint64_t bits = free[w] & mask[w]; bits; bits &= bits - 1) {
                const int g = static_cast<int>(w << 6) + __builtin_ctzll(bits);
                if (isTabu(cls, g))
                    continue;
                ++seen;
                // Picks evenly in one pass without storing a list: the third usable point replaces
                // the choice with chance 1/3, which leaves each of the three at 1/3. Tabu points
                // are skipped before counting so they don't skew this.
                if (m_rng.below(seen) == 0)
                    chosen = g;
            }
        }
        return chosen;
    }
    // The double modulo also handles negative rotations: -2 with n = 5 gives 3. The rotation
    // counts candidates, not grid points.
    const int start = cand[((rotation % n) + n) % n];
    const int g = firstFree(cls, start, m_problem.classes[cls].grid.count());
    // Wraps round to the points below the start, so the whole range is covered once.
    return g >= 0 ? g : firstFree(cls, 0, start);
}

void SearchWorker::construct(int rotation)
{
    // Fixed units go first so that the free bits already reflect them when the free units look for
    // room.
    for (size_t u = 0; u < m_problem.units.size(); ++u)
        if (m_isFixed[u])
            m_layout.place(static_cast<int>(u), m_problem.units[u].fixedKhz);
    std::vector<char> classFull(m_problem.classes.size(), 0);
    for (int u : m_freeUnits) {
        if (stopped())
            break;
        const int cls = m_problem.units[u].cls;
        if (classFull[cls])
            continue;
        const int g = pickFree(cls, false, rotation);
        if (g < 0) {
            // Nothing is removed during this pass, so a class without a usable point is skipped
            // for the rest of it.
            classFull[cls] = 1;
            continue;
        }
        placeUnit(u, m_problem.classes[cls].grid.frequencyAt(g));
    }
    // Recorded even after an early stop, so a partial answer is still available as the best.
    recordBest();
}

void SearchWorker::constructFrom(const std::vector<int> &gridPoints)
{
    for (size_t u = 0; u < m_problem.units.size(); ++u)
        if (m_isFixed[u])
            m_layout.place(static_cast<int>(u), m_problem.units[u].fixedKhz);
    // Shared by all units: a point refused for one unit is not offered to the next, and the list
    // is walked only once.
    size_t next = 0;
    for (int u : m_freeUnits) {
        if (stopped())
            break;
        const int cls = m_problem.units[u].cls;
        const ProtectionClass &pc = m_problem.classes[cls];
        while (next < gridPoints.size()) {
            const int g = gridPoints[next++];
            // The range test has to come first, as it guards the lookup in allowed.
            if (g >= 0 && g < pc.grid.count() && pc.allowed[g] && m_layout.isFree(cls, g)) {
                placeUnit(u, pc.grid.frequencyAt(g));
                break;
            }
        }
    }
    // Units left over once the given points run out are filled in from the ordinary candidates.
    if (!stopped())
        insertAll(false);
    recordBest();
}

bool SearchWorker::insertOne(int unit, bool randomChoice)
{
    const int cls = m_problem.units[unit].cls;
    const int n = static_cast<int>(candidatesOf(cls).size());
    // The rotation is drawn even when randomChoice ignores it. Drawing it only on demand would
    // shift all later random numbers for the same seed.
    const int g = pickFree(cls, randomChoice, m_rng.below(n));
    if (g < 0)
        return false;
    placeUnit(unit, m_problem.classes[cls].grid.frequencyAt(g));
    return true;
}

// Fills unplaced free units in list order, so earlier ones get first pick, and returns how many
// went in.
int SearchWorker::insertAll(bool randomChoice)
{
    int inserted = 0;
    if (m_freeUnplaced == 0)
        return 0;
    std::vector<char> classFull(m_problem.classes.size(), 0);
    for (int u : m_freeUnits) {
        if (m_layout.isPlaced(u))
            continue;
        const int cls = m_problem.units[u].cls;
        if (classFull[cls])
            continue;
        if (insertOne(u, randomChoice))
            ++inserted;
        else
            classFull[cls] = 1;
    }
    return inserted;
}

// Moves one carrier to another free point of its class and tries to fit one more carrier
// in the room this makes. Keeps the move only when it gains a carrier.
bool SearchWorker::tryTwoForOne(int unit)
{
    const int oldF = m_layout.position(unit);
    const int cls = m_problem.units[unit].cls;
    const ProtectionClass &pc = m_problem.classes[cls];
    removeUnit(unit);
    m_scratch.clear();
    const std::vector<uint64_t> &free = m_layout.freeBits(cls);
    const std::vector<uint64_t> &mask = m_candidateBits[cls];
    for (size_t w = 0; w < free.size(); ++w) {
        for (uint64_t bits = free[w] & mask[w]; bits; bits &= bits - 1) {
            const int g = static_cast<int>(w << 6) + __builtin_ctzll(bits);
            // The old point is left out because going back there would make no new room. Tabu is
            // not checked for the moved carrier, only for the ones insertAll adds.
            if (pc.grid.frequencyAt(g) != oldF)
                m_scratch.push_back(g);
        }
    }
    const int n = static_cast<int>(m_scratch.size());
    for (int i = 0; i < n && i < kMaxSwapTargets; ++i) {
        // A partial shuffle: step i draws from the entries i to n - 1, so no target is tried twice
        // and only the tried part gets shuffled.
        const int j = i + m_rng.below(n - i);
        std::swap(m_scratch[i], m_scratch[j]);
        const int g = m_scratch[i];
        placeUnit(unit, pc.grid.frequencyAt(g));
        if (insertAll(m_rng.below(2) == 0) > 0)
            return true;
        // insertAll placed nothing here, so taking out this one carrier restores the state before
        // the try.
        removeUnit(unit);
    }
    placeUnit(unit, oldF);
    return false;
}

// Reorders the free units for later passes: within a priority, those needing the least room go
// first, and on a tie those with more candidates, the reverse of the constructor's order.
void SearchWorker::setEasyFirst()
{
    const Problem &problem = m_problem;
    auto demand = [&problem](int unit) {
        const VictimRule &r = problem.classes[problem.units[unit].cls].rule;
        long long d = r.carrierSpacing;
        // Negative widths count as 0, so widths of 100, -1 and 50 add 150 to the spacing.
        for (int k = 0; k < ImOrderCount; ++k)
            d += std::max(0, r.width[k]);
        return d;
    };
    std::stable_sort(m_freeUnits.begin(), m_freeUnits.end(), [&](int a, int b) {
        const Unit &ua = problem.units[a];
        const Unit &ub = problem.units[b];
        if (ua.priority != ub.priority)
            return ua.priority < ub.priority;
        const long long da = demand(a), db = demand(b);
        if (da != db)
            return da < db;
        const size_t ca = problem.classes[ua.cls].candidates.size();
        const size_t cb = problem.classes[ub.cls].candidates.size();
        if (ca != cb)
            return ca > cb;
        return ua.orderId < ub.orderId;
    });
}

// Limits candidates to every k-th grid point; k of 1 or less brings back the full set. A class may
// end up with no candidates at all.
void SearchWorker::setLattice(int k, int offset)
{
    m_lattice = std::max(1, k);
    m_latticeCandidates.clear();
    if (m_lattice <= 1) {
        buildCandidateBits();
        return;
    }
    // Brings the offset into 0 to k - 1: k = 4 with offset -1 gives 3, which keeps grid points 3,
    // 7, 11 and so on.
    const int o = ((offset % m_lattice) + m_lattice) % m_lattice;
    for (const ProtectionClass &c : m_problem.classes) {
        m_latticeCandidates.emplace_back();
        for (int g : c.candidates)
            if (g % m_lattice == o)
                m_latticeCandidates.back().push_back(g);
    }
    buildCandidateBits();
}

void SearchWorker::dropUnit(int unit)
{
    const int cls = m_problem.units[unit].cls;
    // Must be read before the removal, while the unit still has a position.
    const int g = m_problem.classes[cls].grid.indexOf(m_layout.position(unit));
    removeUnit(unit);
    // Marks the point as tabu for a while so that the next refill does not simply put a carrier
    // back where one was just taken out.
    if (g >= 0)
        m_tabuUntil[cls][g] = m_iteration + m_tabuTenure;
}

// Takes a few placed free carriers out to make room for a different refill, either a cluster in
// frequency or a scattered handful.
void SearchWorker::perturb()
{
    collectPlacedFree();
    const int n = static_cast<int>(m_scratch.size());
    if (n == 0)
        return;
    // Usually 1 to 3 carriers; one time in eight two more, so up to 5, and never more than are
    // placed.
    int k = 1 + m_rng.below(std::min(3, n));
    if (m_rng.below(8) == 0)
        k = std::min(n, k + 2);
    const int x = m_scratch[m_rng.below(n)];
    if (m_rng.below(2) == 0) {
        // the carrier and its nearest neighbours in frequency
        const int fx = m_layout.position(x);
        std::vector<std::pair<int, int>> byDistance;
        byDistance.reserve(n);
        for (int u : m_scratch)
            byDistance.emplace_back(std::abs(m_layout.position(u) - fx), u);
        // Only the k nearest need to be in order. The picked carrier is in the list itself at
        // distance 0, and equal distances are settled by unit number.
        std::partial_sort(byDistance.begin(), byDistance.begin() + k, byDistance.end());
        for (int i = 0; i < k; ++i)
            dropUnit(byDistance[i].second);
    } else {
        dropUnit(x);
        for (int i = 1; i < k; ++i) {
            const int u = m_scratch[m_rng.below(n)];
            // The list is not refreshed after a drop, so a draw can hit a carrier already out;
            // fewer than k may then be removed.
            if (m_layout.isPlaced(u))
                dropUnit(u);
        }
    }
}

// Puts an unplaced unit on a point that others block and removes blockers until it fits. Returns
// true with the removed carriers still out, leaving them to the next insertAll.
bool SearchWorker::forceIn(int unit)
{
    if (m_layout.isPlaced(unit) || m_isFixed[unit])
        return false;
    const int cls = m_problem.units[unit].cls;
    const ProtectionClass &pc = m_problem.classes[cls];
    const std::vector<int> &cand = candidatesOf(cls);
    if (cand.empty())
        return false;
    int g = -1, gCount = 0;
    for (int i = 0; i < kForceSamples; ++i) {
        const int x = cand[m_rng.below(static_cast<int>(cand.size()))];
        const int c = m_layout.hardAt(cls, x) + m_layout.weakAt(cls, x);
        // A count of 0 is no use here, as there would be nothing to clear away.
        if (c == 0 || c > kForceMaxBlock || isTabu(cls, x))
            continue;
        if (g < 0 || c < gCount) {
            g = x;
            gCount = c;
        }
    }
    if (g < 0)
        return false;
    // Every conflict after the forced placement involves the new carrier: the count at its
    // point goes back to what the carrier adds there itself once they are all gone.
    placeUnit(unit, pc.grid.frequencyAt(g));
    // Example: a count of 3 before and 5 after gives self = 2. Once the blockers are gone the
    // count reads 2 and conflicts() returns 0.
    const int self = m_layout.hardAt(cls, g) + m_layout.weakAt(cls, g) - gCount;
    auto conflicts = [&]() {
        return m_layout.hardAt(cls, g) + m_layout.weakAt(cls, g) - self;
    };
    std::vector<std::pair<int, int>> dropped; // unit, frequency
    while (conflicts() > 0 && static_cast<int>(dropped.size()) < kForceMaxRemoved) {
        // the free carrier in the most conflicts; each counts itself once at its own point
        int worst = -1, worstCount = 0;
        for (int v : m_freeUnits) {
            if (v == unit || !m_layout.isPlaced(v))
                continue;
            const int vc = m_problem.units[v].cls;
            const int vg = m_problem.classes[vc].grid.indexOf(m_layout.position(v));
            if (vg < 0)
                continue;
            const int c = m_layout.hardAt(vc, vg) + m_layout.weakAt(vc, vg);
            if (c > 1 && (c > worstCount || (c == worstCount && m_rng.below(2) == 0))) {
                worst = v;
                worstCount = c;
            }
        }
        // No movable carrier is in conflict any more, so removing others cannot help.
        if (worst < 0)
            break;
        dropped.emplace_back(worst, m_layout.position(worst));
        dropUnit(worst);
    }
    // The count is exact for the usual rules; the point is checked without the carrier all the
    // same (rules whose product widths exceed the spacing count a carrier's own products).
    bool clean = conflicts() == 0;
    // The carrier has to be out for this test, or its own presence would count against the point.
    removeUnit(unit);
    clean = clean && m_layout.isFree(cls, g);
    if (clean) {
        placeUnit(unit, pc.grid.frequencyAt(g));
        return true;
    }
    // Puts the blockers back at their old frequencies, last removed first. Their tabu stamps stay.
    for (auto it = dropped.rbegin(); it != dropped.rend(); ++it)
        placeUnit(it->first, it->second);
    return false;
}

// Replaces the free units' placement with the given one, where negative or absent entries mean
// unplaced. Then removes up to kick random carriers and refills, so that the search goes on from a
// nearby state.
void SearchWorker::adopt(const std::vector<int> &positions, int kick)
{
    // All old carriers leave before any new one enters, so the two placements never mix in the
    // layout.
    for (int u : m_freeUnits)
        if (m_layout.isPlaced(u))
            removeUnit(u);
    for (int u : m_freeUnits)
        if (u < static_cast<int>(positions.size()) && positions[u] >= 0)
            placeUnit(u, positions[u]);
    // Checked before the kick, which may lower the score.
    if (m_bestScore < m_score)
        recordBest();
    for (int i = 0; i < kick; ++i) {
        collectPlacedFree();
        if (m_scratch.empty())
            break;
        // Uses removeUnit, not dropUnit, so the kick itself makes no point tabu.
        removeUnit(m_scratch[m_rng.below(static_cast<int>(m_scratch.size()))]);
    }
    if (kick > 0)
        insertAll(true);
}

// Fills the shared m_scratch, which tryTwoForOne overwrites with grid indices. A caller must
// therefore collect again before each further pick.
void SearchWorker::collectPlacedFree()
{
    m_scratch.clear();
    for (int u : m_freeUnits)
        if (m_layout.isPlaced(u))
            m_scratch.push_back(u);
}

void SearchWorker::iterate(int iterations)
{
    for (int it = 0; it < iterations; ++it) {
        if (stopped() || isComplete())
            return;
        ++m_iteration;
        // The journal belongs to the layout, so the score and the count need their own copies for
        // a rollback.
        const Score before = m_score;
        const int unplacedBefore = m_freeUnplaced;
        m_layout.beginJournal();
        bool forced = false;
        // m_forceInShare is a percentage: 20 tries a forced insertion in about one of five rounds
        // that have an unplaced unit.
        if (m_forceInShare > 0 && m_freeUnplaced > 0 && m_rng.below(100) < m_forceInShare) {
            int unit = -1;
            for (int u : m_freeUnits)
                if (!m_layout.isPlaced(u)) {
                    // The list is sorted by priority, so the first unplaced unit is among the most
                    // important ones missing.
                    unit = u;
                    break;
                }
            forced = unit >= 0 && forceIn(unit);
        }
        if (!forced)
            perturb();
        insertAll(m_rng.below(2) == 0);
        for (int t = 0; t < kSwapTriesPerIteration && !isComplete(); ++t) {
            collectPlacedFree();
            if (m_scratch.empty())
                break;
            tryTwoForOne(m_scratch[m_rng.below(static_cast<int>(m_scratch.size()))]);
        }
        // Must come before the decision below, since a rollback would discard the layout to be
        // copied.
        if (m_bestScore < m_score)
            recordBest();
        // Equal scores are accepted, which lets the search drift between equally good layouts; a
        // worse one is kept about once in 100 times to get out of dead ends.
        if (!(m_score < before) || m_rng.below(100) == 0) {
            m_layout.endJournal();
        } else {
            // Layout, score and count go back together. Tabu stamps set in this round remain, so
            // the next rounds are steered elsewhere.
            m_layout.rollback();
            m_score = before;
            m_freeUnplaced = unplacedBefore;
        }
    }
}

} // namespace internal
} // namespace ktcalc
