#include "seedfitter.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace ktcalc {
namespace internal {

namespace {

const int kMaxLattice = 16;
// Multipliers whose best window is looked at again with the free points and offsets.
const int kTopMultipliers = 6;
// Windows per task that get the full product check.
const size_t kCheckedWindows = 10;
// With locked carriers the products with them decide: more windows get the full check.
const size_t kCheckedRestricted = 30;
const size_t kWindowsPerMultiplier = 5;
// Work of the rotation scan of one task (marks looked at), beyond which rotations are thinned.
const long long kRotationWork = 24000000;
const size_t kMaxTuples = 400000;

} // namespace

SeedFitter::SeedFitter(const Problem &problem, int cls, std::vector<uint8_t> freeMask,
                       std::vector<int> fixedKhz, const std::atomic<bool> &stop)
    : m_problem(problem)
    , m_cls(cls)
    , m_freeMask(std::move(freeMask))
    , m_fixedKhz(std::move(fixedKhz))
    , m_stop(stop)
{
    m_restricted = !m_fixedKhz.empty();
    for (uint8_t f : m_freeMask)
        m_restricted = m_restricted || f == 0;
}

int SeedFitter::spacingSteps() const
{
    const ProtectionClass &pc = m_problem.classes[m_cls];
    const int step = std::max(1, pc.grid.step());
    return std::max(1, (std::max(m_problem.maxCarrierSpacing, pc.rule.carrierSpacing) + step - 1) / step);
}

std::vector<int> SeedFitter::latticeSteps() const
{
    const ProtectionClass &pc = m_problem.classes[m_cls];
    const int step = std::max(1, pc.grid.step());
    std::vector<int> out;
    for (int k :
         {static_cast<int>(ImTwoTx3rd), static_cast<int>(ImThreeTx3rd), static_cast<int>(ImTwoTx5th)}) {
        if (pc.rule.width[k] < 0)
            continue;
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

std::vector<SeedFitter::Task> SeedFitter::tasks(int atLeast, int maxTasks) const
{
    const ProtectionClass &pc = m_problem.classes[m_cls];
    const long long points = pc.grid.count();
    std::vector<std::pair<double, Task>> scored;
    for (int k : latticeSteps()) {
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
                if (m > 3 * (span + 1) || m / size < gap / 2)
                    continue;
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

void SeedFitter::windowMarks(const std::vector<int> &sorted, long long m, long long rotation, long long shift,
                             int lattice, int offset, int gap, bool masked, std::vector<int> &out) const
{
    out.clear();
    const long long points = m_problem.classes[m_cls].grid.count();
    const long long span = (points - 1 - offset) / lattice;
    const int n = static_cast<int>(sorted.size());
    // residues at or above m - rotation wrap round to the start
    const int split =
        static_cast<int>(std::lower_bound(sorted.begin(), sorted.end(), m - rotation) - sorted.begin());
    long long last = -(1LL << 40);
    for (int i = 0; i < n; ++i) {
        const int j = (split + i) % n;
        const long long x = (j >= split ? sorted[j] + rotation - m : sorted[j] + rotation) + shift;
        if (x > span)
            break;
        if (x < 0 || x - last < gap)
            continue;
        if (masked && !m_freeMask[static_cast<size_t>(offset + lattice * x)])
            continue;
        out.push_back(static_cast<int>(x));
        last = x;
    }
}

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

    // Windows that start at a mark, for every multiplier (t and m - t mirror each other).
    std::vector<int> e(n), marks;
    std::vector<Window> perMultiplier;
    std::vector<Window> windows;
    for (long long t = 1; t <= m / 2; ++t) {
        if ((t & 63) == 0 && m_stop.load())
            return result;
        if (std::gcd(t, m) != 1)
            continue;
        // q is a multiplier of both constructions (t q gives a rotation of t's set), and -t
        // mirrors it: one multiplier of each class is enough
        bool first = true;
        for (long long x = t * task.q % m; x != t && first; x = x * task.q % m)
            first = std::min(x, m - x) >= t;
        if (!first)
            continue;
        for (int i = 0; i < n; ++i)
            e[i] = static_cast<int>(base[i] * t % m);
        std::sort(e.begin(), e.end());
        Window best{-1, 0, 0, 0, 0};
        for (int i = 0; i < n; ++i) {
            const long long rot = (m - e[i]) % m;
            windowMarks(e, m, rot, 0, k, 0, gap, false, marks);
            const Window w{static_cast<int>(marks.size()), static_cast<int>(t), 0, rot, 0};
            if (byCount(w, best))
                best = w;
        }
        perMultiplier.push_back(best);
    }
    std::sort(perMultiplier.begin(), perMultiplier.end(), byCount);
    if (perMultiplier.size() > static_cast<size_t>(kTopMultipliers))
        perMultiplier.resize(kTopMultipliers);

    if (!m_restricted) {
        windows = perMultiplier;
    } else {
        // Every rotation and lattice offset of the best multipliers, counting only free points.
        const long long work = static_cast<long long>(perMultiplier.size()) * k * m * n;
        const long long stride = std::max(1LL, work / kRotationWork);
        std::vector<long long> shifts{0};
        if (m <= span) {
            shifts.push_back((span + 1 - m) / 2);
            shifts.push_back(span + 1 - m);
        }
        for (const Window &pm : perMultiplier) {
            for (int i = 0; i < n; ++i)
                e[i] = static_cast<int>(base[i] * pm.multiplier % m);
            std::sort(e.begin(), e.end());
            std::vector<Window> found;
            for (int o = 0; o < k; ++o) {
                if (m_stop.load())
                    return result;
                for (long long r = 0, polled = 0; r < m; r += stride) {
                    if ((++polled & 255) == 0 && m_stop.load(std::memory_order_relaxed))
                        return result;
                    for (long long s : shifts) {
                        windowMarks(e, m, r, s, k, o, gap, true, marks);
                        found.push_back({static_cast<int>(marks.size()), pm.multiplier, o, r, s});
                    }
                }
            }
            const size_t top = std::min<size_t>(found.size(), kWindowsPerMultiplier);
            std::partial_sort(found.begin(), found.begin() + top, found.end(), byCount);
            windows.insert(windows.end(), found.begin(), found.begin() + top);
        }
        std::sort(windows.begin(), windows.end(), byCount);
    }
    const size_t checked = m_restricted ? kCheckedRestricted : kCheckedWindows;
    if (windows.size() > checked)
        windows.resize(checked);

    for (const Window &w : windows) {
        if (m_stop.load())
            return result;
        for (int i = 0; i < n; ++i)
            e[i] = static_cast<int>(base[i] * w.multiplier % m);
        std::sort(e.begin(), e.end());
        windowMarks(e, m, w.rotation, w.shift, k, w.offset, gap, m_restricted, marks);
        SeedSet s;
        s.lattice = k;
        s.offset = w.offset;
        std::vector<int> points;
        for (int x : marks)
            points.push_back(w.offset + k * x);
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
    std::sort(all.begin(), all.end());
    const int n = static_cast<int>(all.size());
    std::vector<long long> f(n);
    for (int i = 0; i < n; ++i)
        f[i] = all[i].first;

    // Every conflict as the marks it involves (locked carriers are never dropped).
    std::vector<std::array<int, 4>> tuples;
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
            for (int a = 0; a < n; ++a)
                for (int b = 0; b < n; ++b)
                    if (a != b)
                        hit(mul * f[a] - (mul - 1) * f[b], rule.width[k], a, b, -1);
        }
        if (rule.width[ImThreeTx3rd] >= 0) {
            for (int a = 0; a < n; ++a) {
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
        for (int i = 0; i < nFree; ++i)
            if (!dropped[i] && count[i] > 0 && (worst < 0 || count[i] > count[worst]))
                worst = i;
        if (worst < 0)
            break;
        dropped[worst] = 1;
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
