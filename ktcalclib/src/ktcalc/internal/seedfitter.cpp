/*
 * Builds starting sets of grid points for one class from residue sets modulo m that AlgebraicSeed
 * supplies. tasks picks the residue sets and lattices worth trying; run takes one task, multiplies
 * and rotates its residues, cuts them to the grid and ranks the resulting windows by how many
 * marks survive. The ranking sees the spacing and, in some cases, the higher 2-Tx products, which
 * keepMostCount hands to FewestDrops as conflicts. The best windows then go through clean, which
 * works in kHz, includes the locked carriers and drops marks until no conflict is left. A raised
 * m_stop ends run early.
 */
#include "seedfitter.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <utility>

namespace ktcalc {
namespace internal {

namespace {

// A class whose product width would need a coarser lattice than this gets no lattice for that
// product.
const int kMaxLattice = 16;
// Multipliers whose best window is looked at again with the free points and offsets.
const int kTopMultipliers = 6;
// Windows per task that get the full product check.
const size_t kCheckedWindows = 10;
// With locked carriers the products with them decide: more windows get the full check.
const size_t kCheckedRestricted = 30;
// Applies only to the restricted scan in run, where each of the best multipliers may contribute
// several windows; otherwise each contributes one.
const size_t kWindowsPerMultiplier = 5;
// Work of the rotation scan of one task (marks looked at), beyond which rotations are thinned.
const long long kRotationWork = 24000000;
// Past this many conflicts clean gives up and returns an empty set, which run discards.
const size_t kMaxTuples = 400000;
// Work of the exact cleaning (conflicts looked at): of one window while the windows are ranked,
// of all the windows of one task (past it the spacing alone ranks them), of a chosen window.
const long long kWindowWork = 10000;
const long long kTaskWork = 40000000;
const long long kChosenWork = 2000000;
// What reading a window and setting up its cleaning costs, per mark, and a search step, per
// conflict, in the same units.
const long long kCallWork = 20;
const long long kStepWork = 8;

// The fewest marks to drop so that no conflict (two or three marks) keeps all of its marks: a
// greedy answer first (the mark in the most conflicts), then a branch and bound that drops one
// undecided member of an unbroken conflict and keeps the ones tried before it.
class FewestDrops
{
public:
    // A conflict lists mark indices in [0, marks); -1 fills an unused slot, so a spacing conflict
    // is {a, b, -1}.
    FewestDrops(int marks, std::vector<std::array<int, 3>> conflicts)
        : m_n(marks)
        , m_conflicts(std::move(conflicts))
        , m_state(static_cast<size_t>(marks), Undecided)
    {}

    // Search steps taken by the last solve.
    long long steps() const { return m_given - std::max(0LL, m_nodes); }

    // Marks that any answer drops at least.
    int atLeast()
    {
        // m_used must have its full size before disjointUnbroken reads it. Outside a solve every
        // mark is undecided, so no conflict is broken yet and the bound covers all of them.
        m_used.assign(static_cast<size_t>(m_n), 0);
        return disjointUnbroken();
    }

    // The marks to drop (flags) of the best answer found within nodes steps; answers that drop
    // limit marks or more are not looked for beyond the greedy one.
    std::vector<char> solve(long long nodes, int limit)
    {
        // The greedy answer gives search a count to beat from the start, and it is what remains
        // when the steps run out or nothing better turns up. With nodes at 0 it is returned
        // unchanged.
        m_best = greedy();
        m_bestDrops = static_cast<int>(std::count(m_best.begin(), m_best.end(), 1));
        m_nodes = nodes;
        m_given = nodes;
        m_used.assign(static_cast<size_t>(m_n), 0);
        // When the lower bound already reaches the greedy count or the limit, no search can help
        // and no step is spent. Otherwise the smaller of the two becomes the count that search
        // must go strictly below.
        if (disjointUnbroken() < std::min(m_bestDrops, limit)) {
            const int greedyDrops = m_bestDrops;
            m_bestDrops = std::min(m_bestDrops, limit);
            search(0);
            if (m_bestDrops >= greedyDrops)
                m_bestDrops = greedyDrops; // nothing better: the greedy answer stays
        }
        return m_best;
    }

    // Unbroken conflicts without a common undecided member: each needs a drop of its own.
    int disjointUnbroken()
    {
        // Takes conflicts in list order and counts one only when it shares no undecided mark with
        // those counted before. With {0,1}, {1,2}, {3,4} the second overlaps at mark 1, so the
        // bound is 2. It can be too low but not too high.
        int bound = 0;
        std::vector<int> touched;
        for (const std::array<int, 3> &c : m_conflicts) {
            if (broken(c))
                continue;
            bool overlaps = false;
            for (int x : c)
                overlaps = overlaps || (x >= 0 && m_state[static_cast<size_t>(x)] == Undecided &&
                                        m_used[static_cast<size_t>(x)]);
            if (overlaps)
                continue;
            ++bound;
            for (int x : c)
                if (x >= 0 && m_state[static_cast<size_t>(x)] == Undecided) {
                    m_used[static_cast<size_t>(x)] = 1;
                    touched.push_back(x);
                }
        }
        // Clears only the flags set above, so m_used is all zero between calls without a full
        // refill at every search step.
        for (int x : touched)
            m_used[static_cast<size_t>(x)] = 0;
        return bound;
    }

private:
    enum State : signed char
    {
        Undecided = 0,
        Dropped = 1,
        Kept = 2
    };

    bool broken(const std::array<int, 3> &c) const
    {
        for (int x : c)
            if (x >= 0 && m_state[static_cast<size_t>(x)] == Dropped)
                return true;
        return false;
    }

    // Each round drops the mark found in the most live conflicts, the lowest index on a tie, and
    // retires the conflicts that held it.
    std::vector<char> greedy() const
    {
        std::vector<char> dropped(static_cast<size_t>(m_n), 0);
        std::vector<char> alive(m_conflicts.size(), 1);
        for (;;) {
            std::vector<int> count(static_cast<size_t>(m_n), 0);
            for (size_t i = 0; i < m_conflicts.size(); ++i)
                if (alive[i])
                    for (int x : m_conflicts[i])
                        if (x >= 0)
                            ++count[static_cast<size_t>(x)];
            const int worst = static_cast<int>(std::max_element(count.begin(), count.end()) - count.begin());
            // The test for m_n == 0 has to come first: count is then empty and worst would index
            // past it.
            if (m_n == 0 || count[static_cast<size_t>(worst)] == 0)
                return dropped;
            dropped[static_cast<size_t>(worst)] = 1;
            for (size_t i = 0; i < m_conflicts.size(); ++i)
                for (int x : m_conflicts[i])
                    if (x == worst)
                        alive[i] = 0;
        }
    }

    // One step of the branch and bound. drops is the number of marks now Dropped in m_state, and
    // on return m_state is as it was on entry.
    void search(int drops)
    {
        // The step budget can go below zero here while the recursion unwinds, which is why steps
        // clamps it. Requiring fewer drops than the best means that every answer stored below is a
        // strict improvement.
        if (--m_nodes < 0 || drops >= m_bestDrops)
            return;
        // the unbroken conflict with the fewest undecided members
        int pick = -1, fewest = 4;
        // Branching on the tightest conflict keeps the tree narrow: with one undecided member left
        // the drop is forced, with three there are three branches. The starting value 4 lies above
        // the largest possible count.
        for (size_t i = 0; i < m_conflicts.size(); ++i) {
            const std::array<int, 3> &c = m_conflicts[i];
            if (broken(c))
                continue;
            int open = 0;
            for (int x : c)
                if (x >= 0 && m_state[static_cast<size_t>(x)] == Undecided)
                    ++open;
            if (open == 0)
                return; // every member kept: no answer below
            if (open < fewest) {
                fewest = open;
                pick = static_cast<int>(i);
            }
        }
        if (pick < 0) {
            m_bestDrops = drops;
            for (int i = 0; i < m_n; ++i)
                m_best[static_cast<size_t>(i)] = m_state[static_cast<size_t>(i)] == Dropped ? 1 : 0;
            return;
        }
        // Each disjoint unbroken conflict still needs a drop, so a branch at 3 drops with a bound
        // of 2 is abandoned when the best is 5.
        if (drops + disjointUnbroken() >= m_bestDrops)
            return;
        std::vector<int> kept;
        // For members x, y, z the branches are: drop x; keep x and drop y; keep x and y and drop
        // z. Marking the tried member Kept stops the same set of drops from being reached twice.
        for (int x : m_conflicts[static_cast<size_t>(pick)]) {
            if (x < 0 || m_state[static_cast<size_t>(x)] != Undecided)
                continue;
            m_state[static_cast<size_t>(x)] = Dropped;
            search(drops + 1);
            m_state[static_cast<size_t>(x)] = Kept;
            kept.push_back(x);
        }
        // The members were Undecided on entry and must be so again, or the caller's other branches
        // would see them as kept.
        for (int x : kept)
            m_state[static_cast<size_t>(x)] = Undecided;
    }

    int m_n;
    std::vector<std::array<int, 3>> m_conflicts;
    std::vector<signed char> m_state;
    std::vector<char> m_best;
    std::vector<char> m_used;
    int m_bestDrops = 0;
    long long m_nodes = 0;
    long long m_given = 0;
};

} // namespace

SeedFitter::SeedFitter(const Problem &problem, int cls, std::vector<uint8_t> freeMask,
                       std::vector<int> fixedKhz, const std::atomic<bool> &stop)
    : m_problem(problem)
    , m_cls(cls)
    , m_freeMask(std::move(freeMask))
    , m_fixedKhz(std::move(fixedKhz))
    , m_stop(stop)
{
    // Any locked carrier or any blocked grid point makes the position of a window matter, so run
    // then scans rotations and offsets instead of only windows that begin at a mark.
    m_restricted = !m_fixedKhz.empty();
    for (uint8_t f : m_freeMask)
        m_restricted = m_restricted || f == 0;
}

// The larger of the two spacings in grid steps, rounded up: 410 kHz on a 25 kHz grid gives (410 +
// 24) / 25 = 17. At least 1, so two marks never share a point.
int SeedFitter::spacingSteps() const
{
    const ProtectionClass &pc = m_problem.classes[m_cls];
    const int step = std::max(1, pc.grid.step());
    return std::max(1, (std::max(m_problem.maxCarrierSpacing, pc.rule.carrierSpacing) + step - 1) / step);
}

// Marks on a lattice of k grid steps give products on the same lattice, so a product that does not
// hit a mark exactly misses it by at least k steps. This returns the smallest k for which such a
// miss is no conflict, ascending and without duplicates.
std::vector<int> SeedFitter::latticeSteps() const
{
    const ProtectionClass &pc = m_problem.classes[m_cls];
    const int step = std::max(1, pc.grid.step());
    std::vector<int> out;
    for (int k :
         {static_cast<int>(ImTwoTx3rd), static_cast<int>(ImThreeTx3rd), static_cast<int>(ImTwoTx5th)}) {
        if (pc.rule.width[k] < 0)
            continue;
        // A product conflicts when it is nearer than the width. Width 100 on a 25 kHz grid gives w
        // = 99 / 25 = 3 and lattice 4, so the nearest miss is 100 kHz. A negative width means the
        // product is not checked.
        const int w = std::max(0, pc.rule.width[k] - 1) / step; // near misses, in grid points
        if (w + 1 <= kMaxLattice)
            out.push_back(w + 1);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    // The widest checked 3rd order decides the exact lattice; a finer one is only worth it when
    // it is one of the first two.
    if (out.size() > 2)
        out.erase(out.begin(), out.end() - 2);
    return out;
}

// Lists the constructions expected to place more than atLeast marks, the most promising first and
// at most maxTasks of them. Nothing is built here; the choice rests on modulus, size and grid
// length.
std::vector<SeedFitter::Task> SeedFitter::tasks(int atLeast, int maxTasks) const
{
    const ProtectionClass &pc = m_problem.classes[m_cls];
    const long long points = pc.grid.count();
    std::vector<std::pair<double, Task>> scored;
    for (int k : latticeSteps()) {
        // Lattice positions run from 0 to span, and gap is the spacing in lattice steps, rounded
        // up. With span below 2 there are fewer than three positions, too few to be worth a task.
        const long long span = (points - 1) / k;
        const long long gap = (spacingSteps() + k - 1) / k;
        if (span < 2)
            continue;
        for (int kind = 0; kind < 2; ++kind) {
            for (int q = 2; q <= AlgebraicSeed::kLargestQ; ++q) {
                const int p = AlgebraicSeed::primeOf(q);
                if (p == 0)
                    continue;
                // the planar tables of the larger prime powers take too long to build for a
                // prompt stop
                if (kind == AlgebraicSeed::Planar && p != q && q > 101)
                    continue;
                const auto kd = static_cast<AlgebraicSeed::Kind>(kind);
                const long long m = AlgebraicSeed::modulus(kd, q);
                const int size = kind == AlgebraicSeed::Planar ? q + 1 : q;
                // Skips sets of which the grid would show less than about a third, and sets whose
                // average distance between residues is below half the needed gap, as the spacing
                // would thin them heavily.
                if (m > 3 * (span + 1) || m / size < gap / 2)
                    continue;
                // Expected marks in the window: the share of the modulus that the grid covers
                // times the set's size. Size 12, modulus 133 and span 99 give 12 * 100 / 133,
                // about 9. A modulus shorter than the window counts in full.
                const double est = size * std::min(1.0, double(span + 1) / double(m));
                if (est <= atLeast)
                    continue;
                scored.push_back({est, Task{kd, q, k}});
            }
        }
    }
    std::stable_sort(
        scored.begin(), scored.end(),
        [](const std::pair<double, Task> &a, const std::pair<double, Task> &b) { return a.first > b.first; });
    std::vector<Task> out;
    for (size_t i = 0; i < scored.size() && static_cast<int>(out.size()) < maxTasks; ++i)
        out.push_back(scored[i].second);
    return out;
}

// Writes the lattice positions of one window, ascending: each residue plus rotation modulo m, then
// plus shift without wrapping, cut to the grid. Marks nearer than gap to the last one taken are
// left out, and masked also leaves out points that are not free. residueOf, when given, gets for
// each mark its index in sorted.
void SeedFitter::windowMarks(const std::vector<int> &sorted, long long m, long long rotation, long long shift,
                             int lattice, int offset, int gap, bool masked, std::vector<int> &out,
                             std::vector<int> *residueOf) const
{
    out.clear();
    if (residueOf)
        residueOf->clear();
    const long long points = m_problem.classes[m_cls].grid.count();
    const long long span = (points - 1 - offset) / lattice;
    const int n = static_cast<int>(sorted.size());
    // residues at or above m - rotation wrap round to the start
    const int split =
        static_cast<int>(std::lower_bound(sorted.begin(), sorted.end(), m - rotation) - sorted.begin());
    // Far enough below any position that the first mark always passes the gap test.
    long long last = -(1LL << 40);
    for (int i = 0; i < n; ++i) {
        // Starting at split visits the wrapped residues first, so x only grows. For {0, 1, 3, 9},
        // m = 13 and rotation 4, split is 3 and x runs 0, 4, 5, 7. The break on span and the gap
        // test both rely on this order.
        const int j = (split + i) % n;
        const long long x = (j >= split ? sorted[j] + rotation - m : sorted[j] + rotation) + shift;
        if (x > span)
            break;
        if (x < 0 || x - last < gap)
            continue;
        // A blocked point is passed over before last is updated, so it does not push away the free
        // mark after it.
        if (masked && !m_freeMask[static_cast<size_t>(offset + lattice * x)])
            continue;
        out.push_back(static_cast<int>(x));
        if (residueOf)
            residueOf->push_back(j);
        last = x;
    }
}

// Works through one task in two stages: rank many windows cheaply, then clean the few best and
// return at most keep sets, largest first. A stop while ranking gives an empty result.
std::vector<SeedSet> SeedFitter::run(const Task &task, int keep) const
{
    std::vector<SeedSet> result;
    const std::vector<int> base = AlgebraicSeed::residues(task.kind, task.q);
    if (base.empty() || m_stop.load())
        return result;
    const ProtectionClass &pc = m_problem.classes[m_cls];
    const int k = task.lattice;
    const long long m = AlgebraicSeed::modulus(task.kind, task.q);
    const long long span = (pc.grid.count() - 1LL) / k;
    const int gap = (spacingSteps() + k - 1) / k;
    const int n = static_cast<int>(base.size());

    // Ties are settled by multiplier, offset, rotation and shift, so the order does not depend on
    // how the unstable sorts below treat equal counts.
    auto byCount = [](const Window &a, const Window &b) {
        if (a.count != b.count)
            return a.count > b.count;
        if (a.multiplier != b.multiplier)
            return a.multiplier < b.multiplier;
        if (a.offset != b.offset)
            return a.offset < b.offset;
        if (a.rotation != b.rotation)
            return a.rotation < b.rotation;
        return a.shift < b.shift;
    };

    // Where the lattice rules out the 3rd orders, the higher 2-Tx orders are the only products
    // among the marks: a window counts the most marks that keep clear of them (and of the
    // spacing), not only of the spacing.
    // Past the task's work (wide products: many conflicts), the windows are ranked again by the
    // spacing alone.
    bool exact = checksHigherTwoTx() && latticeRulesOutThirdOrders(k);
    // The smallest of the best counts kept so far (-1 while fewer than keep are known): a window
    // not above it cannot be among them.
    auto floorOf = [](const std::vector<int> &top, size_t keep) {
        return top.size() < keep ? -1 : top.back();
    };
    auto remember = [](std::vector<int> &top, size_t keep, int count) {
        // top stays in descending order, so its last entry is the floor. With keep = 3, {9, 8, 8}
        // has floor 8, and adding 10 leaves {10, 9, 8}.
        top.insert(std::upper_bound(top.begin(), top.end(), count, std::greater<int>()), count);
        if (top.size() > keep)
            top.pop_back();
    };

    // Windows that start at a mark, for every multiplier (t and m - t mirror each other).
    std::vector<int> e(n), marks, raw, rawResidues;
    std::vector<Product> products;
    std::vector<Window> perMultiplier;
    std::vector<Window> windows;
    std::vector<int> topMultipliers;
    long long exactWork = kTaskWork;
    // Runs once, or twice when the exact ranking exhausts its work: the second pass starts over
    // with exact off, so that all windows are ranked by the same measure.
    for (;;) {
        for (long long t = 1; t <= m / 2; ++t) {
            if ((t & 63) == 0 && m_stop.load())
                return result;
            // Only a multiplier coprime to m permutes the residues; another could map two of them
            // onto one.
            if (std::gcd(t, m) != 1)
                continue;
            if (exact && exactWork < 0)
                break;
            // q is a multiplier of both constructions (t q gives a rotation of t's set), and -t
            // mirrors it: one multiplier of each class is enough
            bool first = true;
            // Walks t, tq, tq^2, ... modulo m and keeps t only if no member or its mirror is
            // smaller. For m = 13 and q = 3, t = 3 reaches 27 % 13 = 1 and is skipped; of 1 to 6
            // only 1 and 2 remain.
            for (long long x = t * task.q % m; x != t && first; x = x * task.q % m)
                first = std::min(x, m - x) >= t;
            if (!first)
                continue;
            for (int i = 0; i < n; ++i)
                e[i] = static_cast<int>(base[i] * t % m);
            std::sort(e.begin(), e.end());
            bool productsKnown = false;
            Window best{-1, 0, 0, 0, 0};
            for (int i = 0; i < n; ++i) {
                // Turns residue e[i] to position 0. Without blocked points this loses nothing: a
                // window with an empty start can be moved until its first mark sits there, and it
                // still holds the same marks.
                const long long rot = (m - e[i]) % m;
                windowMarks(e, m, rot, 0, k, 0, gap, false, marks);
                int count = static_cast<int>(marks.size());
                if (exact) {
                    // The spacing count is an upper limit for the exact count, so a window that
                    // does not beat the floor on spacing alone needs no exact work.
                    const int floor =
                        std::max(best.count, floorOf(topMultipliers, static_cast<size_t>(kTopMultipliers)));
                    if (count <= floor)
                        continue;
                    // Products modulo m do not change when all marks are rotated together, so one
                    // list per multiplier serves all its windows. It is built only when some
                    // window gets this far.
                    if (!productsKnown) {
                        products = modularProducts(e, m, k);
                        productsKnown = true;
                        exactWork -= static_cast<long long>(n) * n + static_cast<long long>(products.size());
                    }
                    // Reads the window again with gap 1, because the best choice under products
                    // may keep marks that thinning from the left has dropped. keepMostCount
                    // applies the spacing itself.
                    windowMarks(e, m, rot, 0, k, 0, 1, false, raw, &rawResidues);
                    count = keepMostCount(raw, k, floor, kWindowWork, nullptr, &products, &rawResidues, n,
                                          &exactWork);
                    if (count <= floor)
                        continue;
                }
                const Window w{count, static_cast<int>(t), 0, rot, 0};
                if (byCount(w, best))
                    best = w;
            }
            // In exact mode no window of this multiplier beat the floor, so it could not be among
            // the best.
            if (best.count < 0)
                continue;
            perMultiplier.push_back(best);
            if (exact)
                remember(topMultipliers, static_cast<size_t>(kTopMultipliers), best.count);
        }
        std::sort(perMultiplier.begin(), perMultiplier.end(), byCount);
        if (perMultiplier.size() > static_cast<size_t>(kTopMultipliers))
            perMultiplier.resize(kTopMultipliers);

        if (!m_restricted) {
            windows = perMultiplier;
        } else {
            // Every rotation and lattice offset of the best multipliers, counting only free points.
            const long long work = static_cast<long long>(perMultiplier.size()) * k * m * n;
            // Rotations are skipped evenly once the work exceeds twice the limit: 60000000 /
            // 24000000 gives stride 2, while anything below 48000000 keeps stride 1.
            const long long stride = std::max(1LL, work / kRotationWork);
            // When the whole modulus fits in the grid, its position along the grid matters too:
            // start, middle and end are tried. With span 99 and m = 80 the shifts are 0, 10 and
            // 20. A longer modulus is covered by rotation alone.
            std::vector<long long> shifts{0};
            if (m <= span) {
                shifts.push_back((span + 1 - m) / 2);
                shifts.push_back(span + 1 - m);
            }
            for (const Window &pm : perMultiplier) {
                for (int i = 0; i < n; ++i)
                    e[i] = static_cast<int>(base[i] * pm.multiplier % m);
                std::sort(e.begin(), e.end());
                if (exact) {
                    if (exactWork < 0)
                        break;
                    products = modularProducts(e, m, k);
                    exactWork -= static_cast<long long>(n) * n + static_cast<long long>(products.size());
                }
                std::vector<Window> found;
                std::vector<int> topWindows;
                for (int o = 0; o < k; ++o) {
                    if (m_stop.load())
                        return result;
                    for (long long r = 0, polled = 0; r < m; r += stride) {
                        if ((++polled & 255) == 0 && m_stop.load(std::memory_order_relaxed))
                            return result;
                        for (long long s : shifts) {
                            windowMarks(e, m, r, s, k, o, gap, true, marks);
                            int count = static_cast<int>(marks.size());
                            if (exact) {
                                // This floor is per multiplier, so a strong multiplier does not
                                // shut out the windows of the others before the final sort.
                                const int floor = floorOf(topWindows, kWindowsPerMultiplier);
                                if (count <= floor)
                                    continue;
                                windowMarks(e, m, r, s, k, o, 1, true, raw, &rawResidues);
                                count = keepMostCount(raw, k, floor, kWindowWork, nullptr, &products,
                                                      &rawResidues, n, &exactWork);
                                if (count <= floor)
                                    continue;
                                remember(topWindows, kWindowsPerMultiplier, count);
                            }
                            found.push_back({count, pm.multiplier, o, r, s});
                        }
                    }
                }
                const size_t top = std::min<size_t>(found.size(), kWindowsPerMultiplier);
                std::partial_sort(found.begin(), found.begin() + top, found.end(), byCount);
                windows.insert(windows.end(), found.begin(), found.begin() + top);
            }
            std::sort(windows.begin(), windows.end(), byCount);
        }
        // A negative budget means that some windows were never counted exactly, so the partial
        // ranking is thrown away. With exact off the next pass always leaves the loop here.
        if (!exact || exactWork >= 0)
            break;
        exact = false;
        perMultiplier.clear();
        windows.clear();
    }
    const size_t checked = m_restricted ? kCheckedRestricted : kCheckedWindows;
    if (windows.size() > checked)
        windows.resize(checked);

    for (const Window &w : windows) {
        // From here on a stop returns the sets cleaned so far, in window order and not cut to
        // keep.
        if (m_stop.load())
            return result;
        for (int i = 0; i < n; ++i)
            e[i] = static_cast<int>(base[i] * w.multiplier % m);
        std::sort(e.begin(), e.end());
        // The chosen windows get a larger work limit than they had in the ranking, so the marks
        // kept here may outnumber the count that ranked them.
        if (exact) {
            windowMarks(e, m, w.rotation, w.shift, k, w.offset, 1, m_restricted, raw);
            marks = keepMost(raw, k, kChosenWork);
        } else {
            windowMarks(e, m, w.rotation, w.shift, k, w.offset, gap, m_restricted, marks);
        }
        SeedSet s;
        s.lattice = k;
        s.offset = w.offset;
        std::vector<int> points;
        for (int x : marks)
            points.push_back(w.offset + k * x);
        // clean takes grid points, hence the conversion from lattice positions above. It returns
        // an empty set when stopped or when there are too many conflicts, and such a window is
        // skipped.
        s.points = clean(points);
        if (!s.points.empty())
            result.push_back(std::move(s));
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const SeedSet &a, const SeedSet &b) { return a.points.size() > b.points.size(); });
    result.erase(std::unique(result.begin(), result.end(),
                             [](const SeedSet &a, const SeedSet &b) { return a.points == b.points; }),
                 result.end());
    if (result.size() > static_cast<size_t>(keep))
        result.resize(keep);
    return result;
}

// True when no 3rd-order product can come near a mark without hitting it exactly. Lattice 4 on a
// 25 kHz grid misses by at least 100 kHz, so width 100 passes and 101 does not. Without checked
// products there is nothing to rule out.
bool SeedFitter::latticeRulesOutThirdOrders(int lattice) const
{
    const ProtectionClass &pc = m_problem.classes[m_cls];
    if (!m_problem.txTx || !pc.source)
        return true;
    const long long miss = static_cast<long long>(lattice) * std::max(1, pc.grid.step());
    for (int k : {static_cast<int>(ImTwoTx3rd), static_cast<int>(ImThreeTx3rd)})
        if (pc.rule.width[k] > miss)
            return false;
    return true;
}

// A width of 0 does not count, since no distance is smaller than 0.
bool SeedFitter::checksHigherTwoTx() const
{
    const ProtectionClass &pc = m_problem.classes[m_cls];
    if (!m_problem.txTx || !pc.source)
        return false;
    for (int k : {static_cast<int>(ImTwoTx5th), static_cast<int>(ImTwoTx7th), static_cast<int>(ImTwoTx9th)})
        if (pc.rule.width[k] > 0)
            return true;
    return false;
}

std::vector<int> SeedFitter::keepMost(const std::vector<int> &marks, int lattice, long long work) const
{
    std::vector<int> kept;
    // A threshold of -1 lets every count through, even 0, so kept is filled whatever the outcome.
    if (keepMostCount(marks, lattice, -1, work, &kept) < 0)
        kept.clear();
    return kept;
}

// Lists the triples of residue indices where mul * a - (mul - 1) * b falls within reach of a third
// residue v, modulo m. This is a superset of the conflicts in any one window, which keepMostCount
// then filters.
std::vector<SeedFitter::Product> SeedFitter::modularProducts(const std::vector<int> &e, long long m,
                                                             int lattice) const
{
    std::vector<Product> out;
    const ProtectionClass &pc = m_problem.classes[m_cls];
    if (!m_problem.txTx || !pc.source)
        return out;
    const int n = static_cast<int>(e.size());
    // Inverse table from residue to its index in e, so that a product is looked up instead of
    // searched for.
    std::vector<int> at(static_cast<size_t>(m), -1);
    for (int i = 0; i < n; ++i)
        at[static_cast<size_t>(e[i])] = i;
    const long long miss = static_cast<long long>(lattice) * std::max(1, pc.grid.step());
    for (int k : {static_cast<int>(ImTwoTx5th), static_cast<int>(ImTwoTx7th), static_cast<int>(ImTwoTx9th)}) {
        const int width = pc.rule.width[k];
        if (width <= 0)
            continue;
        const long long reach = std::min<long long>((width - 1) / miss, m / 2);
        const long long mul = k + 2;
        std::vector<long long> lower(static_cast<size_t>(n));
        for (int b = 0; b < n; ++b)
            lower[static_cast<size_t>(b)] = (mul - 1) * e[b] % m;
        for (int a = 0; a < n; ++a) {
            const long long upper = mul * e[a] % m;
            for (int b = 0; b < n; ++b) {
                if (a == b)
                    continue;
                long long p = upper - lower[static_cast<size_t>(b)] - reach;
                // Both terms are below m and reach is at most m / 2, so p lies above -1.5 m and
                // may need m twice. With upper 2, lower 10, reach 6 and m = 13, p goes from -14 to
                // -1 to 12.
                p += p < 0 ? m : 0;
                p += p < 0 ? m : 0;
                for (long long d = 0; d <= 2 * reach; ++d, ++p) {
                    p -= p >= m ? m : 0;
                    const int v = at[static_cast<size_t>(p)];
                    if (v >= 0 && v != a && v != b)
                        out.push_back({a, b, v, static_cast<int>(mul)});
                }
            }
        }
    }
    return out;
}

// Returns how many marks can stay without a conflict of spacing or higher 2-Tx products, as well
// as the work allows. A result not above atLeast says only that, as it may be a bound and not a
// real count; kept is then left untouched. products and residueOf replace the direct product
// search, and taskWork is charged for the effort.
int SeedFitter::keepMostCount(const std::vector<int> &marks, int lattice, int atLeast, long long work,
                              std::vector<int> *kept, const std::vector<Product> *products,
                              const std::vector<int> *residueOf, int residueCount, long long *taskWork) const
{
    const ProtectionClass &pc = m_problem.classes[m_cls];
    const int n = static_cast<int>(marks.size());
    const int gap = (spacingSteps() + lattice - 1) / lattice;
    // the spacing alone: the most marks kept from the left is the most marks at all
    int thinned = 0;
    // The test on thinned accepts the first mark, for which last does not yet name a real
    // predecessor.
    for (int i = 0, last = 0; i < n; ++i) {
        if (thinned == 0 || marks[i] - marks[last] >= gap) {
            ++thinned;
            last = i;
        }
    }
    if (thinned <= atLeast)
        return thinned;

    std::vector<std::array<int, 3>> conflicts;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n && marks[b] - marks[a] < gap; ++b)
            conflicts.push_back({{a, b, -1}});
    if (products && residueOf) {
        // a product of residues is one of the marks' when its three marks are in the window and
        // the integers it reads are near enough
        const long long miss = static_cast<long long>(lattice) * std::max(1, pc.grid.step());
        // Position of each residue in this window, or -1 when it fell outside or was masked out.
        std::vector<int> markOf(static_cast<size_t>(residueCount), -1);
        for (int i = 0; i < n; ++i)
            markOf[static_cast<size_t>((*residueOf)[i])] = i;
        if (taskWork)
            *taskWork -= static_cast<long long>(products->size());
        for (const Product &p : *products) {
            const int a = markOf[static_cast<size_t>(p.a)], b = markOf[static_cast<size_t>(p.b)],
                      v = markOf[static_cast<size_t>(p.v)];
            if (a < 0 || b < 0 || v < 0)
                continue;
            const long long reach = (pc.rule.width[p.mul - 2] - 1) / miss;
            // A match modulo m can be whole turns away. With m = 13 and mul = 3, marks 9 and 0
            // give 27, which matches mark 1 modulo 13, but off is 26, so it is no conflict here.
            const long long off =
                static_cast<long long>(p.mul) * marks[a] - (p.mul - 1LL) * marks[b] - marks[v];
            if (off >= -reach && off <= reach)
                conflicts.push_back({{a, b, v}});
        }
    } else if (m_problem.txTx && pc.source && n > 0) {
        const long long lo = marks.front(), hi = marks.back();
        std::vector<int> at(static_cast<size_t>(hi - lo + 1), -1);
        for (int i = 0; i < n; ++i)
            at[static_cast<size_t>(marks[i] - lo)] = i;
        const long long miss = static_cast<long long>(lattice) * std::max(1, pc.grid.step());
        for (int k :
             {static_cast<int>(ImTwoTx5th), static_cast<int>(ImTwoTx7th), static_cast<int>(ImTwoTx9th)}) {
            const int width = pc.rule.width[k];
            if (width <= 0)
                continue;
            // products nearer than the width to a mark, in lattice steps
            const long long reach = (width - 1) / miss;
            const long long mul = k + 2;
            for (int a = 0; a < n; ++a) {
                // the marks b whose product with a falls on [lo - reach, hi + reach]
                const long long top = mul * marks[a] - lo + reach, bottom = mul * marks[a] - hi - reach;
                // Rounds bottom / (mul - 1) up. With mul 3, mark 20, lo 0, hi 30 and reach 1,
                // bottom is 29 and bLo is 15; top is 61, so b ends at 30. Other marks would put
                // the product beyond reach of the window.
                const long long bLo = bottom <= 0 ? 0 : (bottom + mul - 2) / (mul - 1);
                const auto first = std::lower_bound(marks.begin(), marks.end(), bLo);
                for (int b = static_cast<int>(first - marks.begin()); b < n && (mul - 1) * marks[b] <= top;
                     ++b) {
                    if (a == b)
                        continue;
                    const long long p = mul * marks[a] - (mul - 1) * marks[b];
                    // The range is clipped to [lo, hi] because at covers only those positions.
                    for (long long x = std::max(lo, p - reach); x <= std::min(hi, p + reach); ++x) {
                        const int v = at[static_cast<size_t>(x - lo)];
                        if (v >= 0 && v != a && v != b)
                            conflicts.push_back({{a, b, v}});
                    }
                }
            }
        }
    }
    // an answer above atLeast drops fewer than n - atLeast marks
    const int limit = atLeast < 0 ? n + 1 : n - atLeast;
    // a step of the search looks at every conflict twice, at each of its marks
    const long long perStep = kStepWork * (static_cast<long long>(conflicts.size()) + 1);
    // The search may use no more than the task has left. The budget may fall below zero, which run
    // reads as spent.
    if (taskWork) {
        work = std::min(work, std::max(0LL, *taskWork));
        *taskWork -= perStep + kCallWork * n;
    }
    FewestDrops drops(n, std::move(conflicts));
    const int bound = drops.atLeast();
    // With n = 12 and atLeast = 9 the limit is 3; three disjoint conflicts already leave at most 9
    // marks, so the search is pointless. When the marks themselves are wanted, this shortcut is
    // not taken.
    if (!kept && atLeast >= 0 && bound >= limit)
        return n - bound;
    // Converts work into search steps: 99 conflicts cost 800 each step, so a limit of 10000 allows
    // 12.
    const std::vector<char> dropped = drops.solve(work / perStep, limit);
    if (taskWork)
        *taskWork -= (drops.steps() + n) * perStep;
    const int count = n - static_cast<int>(std::count(dropped.begin(), dropped.end(), 1));
    if (kept && count > atLeast) {
        kept->clear();
        for (int i = 0; i < n; ++i)
            if (!dropped[static_cast<size_t>(i)])
                kept->push_back(marks[i]);
    }
    return count;
}

// Returns the given points, ascending, less those dropped to clear every conflict of spacing, 2-Tx
// and 3-Tx products among marks and locked carriers. An empty result can also mean that it was
// stopped or gave up.
std::vector<int> SeedFitter::clean(std::vector<int> points) const
{
    const ProtectionClass &pc = m_problem.classes[m_cls];
    const VictimRule &rule = pc.rule;
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    const int nFree = static_cast<int>(points.size());
    // all carriers by frequency; ids below nFree are marks, the rest locked
    std::vector<std::pair<long long, int>> all;
    for (int i = 0; i < nFree; ++i)
        all.push_back({pc.grid.frequencyAt(points[i]), i});
    for (size_t i = 0; i < m_fixedKhz.size(); ++i)
        all.push_back({m_fixedKhz[i], nFree + static_cast<int>(i)});
    // Sorting by frequency is required: the spacing loop stops at the first distant carrier, and
    // hit uses a binary search on f.
    std::sort(all.begin(), all.end());
    const int n = static_cast<int>(all.size());
    std::vector<long long> f(n);
    for (int i = 0; i < n; ++i)
        f[i] = all[i].first;

    // Every conflict as the marks it involves (locked carriers are never dropped).
    std::vector<std::array<int, 4>> tuples;
    // Takes positions in all and stores the ids of the marks only. A mark in conflict with locked
    // carriers alone gives a tuple with one member, so it must go; a conflict purely among locked
    // carriers is ignored.
    auto addTuple = [&](int a, int b, int c, int d) {
        std::array<int, 4> t{{-1, -1, -1, -1}};
        bool anyFree = false;
        const int pos[4] = {a, b, c, d};
        for (int i = 0; i < 4; ++i) {
            if (pos[i] < 0 || all[pos[i]].second >= nFree)
                continue;
            t[i] = all[pos[i]].second;
            anyFree = true;
        }
        if (anyFree)
            tuples.push_back(t);
    };
    // victims v (not a contributor) with |f[v] - p| < width
    auto hit = [&](long long p, long long width, int a, int b, int c) {
        // For whole kHz, a distance below width means p - width + 1 to p + width - 1: p = 1000 and
        // width 100 cover 901 to 1099. Width 0 gives an empty range.
        int v = static_cast<int>(std::lower_bound(f.begin(), f.end(), p - width + 1) - f.begin());
        for (; v < n && f[v] <= p + width - 1; ++v)
            if (v != a && v != b && v != c)
                addTuple(a, b, c, v);
    };
    const long long spacing = std::max(m_problem.maxCarrierSpacing, rule.carrierSpacing);
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n && f[b] - f[a] < spacing; ++b)
            addTuple(a, b, -1, -1);
    if (m_problem.txTx && pc.source) {
        for (int k = 0; k < 4; ++k) {
            if (rule.width[k] < 0)
                continue;
            const long long mul = k + 2;
            // Both orders of a pair are needed: with mul 2, 1000 and 1200 give 800 one way and
            // 1400 the other.
            for (int a = 0; a < n; ++a)
                for (int b = 0; b < n; ++b)
                    if (a != b)
                        hit(mul * f[a] - (mul - 1) * f[b], rule.width[k], a, b, -1);
        }
        if (rule.width[ImThreeTx3rd] >= 0) {
            for (int a = 0; a < n; ++a) {
                // f[a] + f[b] - f[c] is the same with a and b exchanged, so b starts after a,
                // while c runs over all other carriers.
                for (int b = a + 1; b < n; ++b) {
                    if (m_stop.load(std::memory_order_relaxed) || tuples.size() > kMaxTuples)
                        return {};
                    for (int c = 0; c < n; ++c)
                        if (c != a && c != b)
                            hit(f[a] + f[b] - f[c], rule.width[ImThreeTx3rd], a, b, c);
                }
            }
        }
    }

    // Greedy: drop the mark in the most conflicts until none is left.
    std::vector<std::vector<int>> of(nFree);
    // count[x] is the number of live tuples that hold mark x. A tuple names a mark at most once,
    // so the single decrement below keeps it exact.
    std::vector<int> count(nFree, 0);
    for (size_t i = 0; i < tuples.size(); ++i)
        for (int x : tuples[i])
            if (x >= 0) {
                of[x].push_back(static_cast<int>(i));
                ++count[x];
            }
    std::vector<char> alive(tuples.size(), 1), dropped(nFree, 0);
    for (;;) {
        int worst = -1;
        // On a tie the lower grid point is dropped. Locked carriers have no entry here and so
        // cannot be chosen.
        for (int i = 0; i < nFree; ++i)
            if (!dropped[i] && count[i] > 0 && (worst < 0 || count[i] > count[worst]))
                worst = i;
        if (worst < 0)
            break;
        dropped[worst] = 1;
        // Retires each tuple of the dropped mark once and lowers the counts of its other members,
        // so marks whose conflicts are now resolved stay.
        for (int t : of[worst]) {
            if (!alive[t])
                continue;
            alive[t] = 0;
            for (int x : tuples[t])
                if (x >= 0)
                    --count[x];
        }
    }
    std::vector<int> out;
    for (int i = 0; i < nFree; ++i)
        if (!dropped[i])
            out.push_back(points[i]);
    return out;
}

} // namespace internal
} // namespace ktcalc
