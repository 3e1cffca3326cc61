#include "searchrun.h"

#include "exactsearch.h"
#include "ktcalclistener.h"
#include "layout.h"
#include "riskevaluator.h"
#include "rng.h"
#include "searchworker.h"
#include "seedfitter.h"
#include "sidonseed.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace ktcalc {
namespace internal {

namespace {

const long long kMemoryBudgetBytes = 512LL * 1024 * 1024;
const long long kExactNodesPerRound = 100000;
// Nodes the exact search spends on the shortest window of one carrier count before it goes on
// to one carrier more on the bounds it has: proving a long shortest window can take longer
// than finding (and, by the bounds, proving) the best set.
const long long kExactWindowNodes = 200000;
// Constructions tried for the starting sets, and sets kept from each.
const int kSeedTasks = 24;
const int kSetsPerTask = 2;
// Share (percent) of the iterations of every worker that force a carrier onto a blocked point,
// when there are locked carriers (they break up the regular sets the search otherwise starts
// from and grows; without them the random drops do better).
const int kForceInShare = 30;
// Largest lattice (grid points) the exact search looks for sets on.
const int kLatticeMaxPoints = 1024;
// A worker on a coarser lattice moves to the full grid after this many rounds without gain.
const int kCoarseStallRounds = 6;
// A worker on the full grid whose best stays below the best worker's for this many rounds goes
// on from the best worker's allocation, shaken by dropping this many carriers.
const int kAdoptStallRounds = 3;
const int kAdoptKick = 12;

// The cores this thread may run on (taskset, a container's share), not all the machine has.
int usableCores()
{
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
#endif
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

uint64_t mixSeed(uint64_t run, uint64_t worker)
{
    Rng r(run * 0x9E3779B97F4A7C15ULL + worker * 0xD1B54A32D192ED03ULL + 0x5851F42D4C957F2DULL);
    return r.next();
}

// Grid points of a start for the search when every free unit has one class whose 3rd order
// products are checked: points with pairwise different distances, stretched so that distances
// that differ differ by more than the product widths and neighbours keep the carrier spacing.
// Empty when it would not place more carriers than the greedy pass did.
std::vector<int> spreadSeed(const Problem &problem, const std::vector<int> &freeUnits, int greedyCount)
{
    if (freeUnits.empty())
        return {};
    const int cls = problem.units[freeUnits.front()].cls;
    for (int u : freeUnits)
        if (problem.units[u].cls != cls)
            return {};
    const ProtectionClass &pc = problem.classes[cls];
    const int step = pc.grid.step();
    if (!pc.source || !problem.txTx || pc.grid.count() < 2 || step < 1)
        return {};
    int stretch = 0;
    for (int k : {static_cast<int>(ImTwoTx3rd), static_cast<int>(ImThreeTx3rd)})
        if (pc.rule.width[k] >= 0)
            stretch = std::max(stretch, std::max(0, pc.rule.width[k] - 1) / step + 1);
    if (stretch == 0)
        return {};
    const long long unit = static_cast<long long>(stretch) * step;
    const int minGap = static_cast<int>((pc.rule.carrierSpacing + unit - 1) / unit);
    const std::vector<int> marks =
        SidonSeed::longest((pc.grid.count() - 1) / stretch, static_cast<int>(freeUnits.size()), minGap);
    if (static_cast<int>(marks.size()) <= greedyCount)
        return {};
    std::vector<int> points;
    for (int x : marks)
        points.push_back(x * stretch);
    return points;
}

// The class every free unit belongs to, or -1 when they differ (or there are none).
int singleClass(const Problem &problem, const std::vector<int> &freeUnits)
{
    if (freeUnits.empty())
        return -1;
    const int cls = problem.units[freeUnits.front()].cls;
    for (int u : freeUnits)
        if (problem.units[u].cls != cls)
            return -1;
    return cls;
}

// Starting sets from algebraic constructions, fitted to the free points of the one class of the
// free units, largest first (only those not far below the greedy pass). The constructions run
// in parallel; the order of the result does not depend on the threads.
std::vector<SeedSet> algebraicSeeds(const Problem &problem, const std::vector<int> &freeUnits,
                                    int greedyCount, int threads, const std::atomic<bool> &halt)
{
    std::vector<SeedSet> out;
    const int cls = singleClass(problem, freeUnits);
    if (cls < 0)
        return out;
    const ProtectionClass &pc = problem.classes[cls];
    if (!pc.source || !problem.txTx || pc.grid.count() < 2)
        return out;
    Layout fixed(problem);
    std::vector<int> fixedKhz;
    for (size_t u = 0; u < problem.units.size(); ++u) {
        if (problem.units[u].fixedKhz >= 0) {
            fixed.place(static_cast<int>(u), problem.units[u].fixedKhz);
            fixedKhz.push_back(problem.units[u].fixedKhz);
        }
    }
    std::vector<uint8_t> mask(pc.grid.count(), 0);
    for (int g : pc.candidates)
        mask[g] = fixed.isFree(cls, g) ? 1 : 0;
    const SeedFitter fitter(problem, cls, std::move(mask), std::move(fixedKhz), halt);
    const std::vector<SeedFitter::Task> tasks = fitter.tasks(greedyCount * 3 / 4, kSeedTasks);
    if (tasks.empty())
        return out;
    std::vector<std::vector<SeedSet>> results(tasks.size());
    std::atomic<size_t> next{0};
    auto work = [&]() {
        for (size_t i = next++; i < tasks.size() && !halt.load(); i = next++) {
            results[i] = fitter.run(tasks[i], kSetsPerTask);
            for (SeedSet &s : results[i])
                s.source = static_cast<int>(i);
        }
    };
    std::vector<std::thread> pool;
    const int n = std::max(1, std::min(threads, static_cast<int>(tasks.size())));
    for (int t = 1; t < n; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread &t : pool)
        t.join();
    for (std::vector<SeedSet> &r : results)
        for (SeedSet &s : r)
            if (static_cast<int>(s.points.size()) * 10 > greedyCount * 8)
                out.push_back(std::move(s));
    std::stable_sort(out.begin(), out.end(),
                     [](const SeedSet &a, const SeedSet &b) { return a.points.size() > b.points.size(); });
    // The best set of each construction first, so that the workers start from different ones.
    std::vector<SeedSet> spread;
    std::vector<char> taken(out.size(), 0), sourceUsed(tasks.size(), 0);
    for (size_t i = 0; i < out.size(); ++i) {
        if (!sourceUsed[out[i].source]) {
            sourceUsed[out[i].source] = 1;
            taken[i] = 1;
            spread.push_back(out[i]);
        }
    }
    for (size_t i = 0; i < out.size(); ++i)
        if (!taken[i])
            spread.push_back(out[i]);
    return spread;
}

// The problem on every k-th grid point of the one class of the free units (from its first
// point): products of points of that lattice are points of it, so a product width below k grid
// points is an exact coincidence there, and the exact search works on k times fewer points.
// Null when the locked carriers are not on the lattice, or the class has no point to search.
std::unique_ptr<Problem> latticeProblem(const Problem &problem, int cls, int k)
{
    const KhzGrid &grid = problem.classes[cls].grid;
    if (k < 1 || grid.count() < 1 || problem.classes[cls].candidates.empty())
        return nullptr;
    std::unique_ptr<Problem> coarse(new Problem(problem));
    ProtectionClass &pc = coarse->classes[cls];
    const int count = (grid.count() - 1) / k + 1;
    pc.grid = KhzGrid(grid.base(), grid.step() * k, count);
    pc.allowed.assign(count, 0);
    pc.candidates.clear();
    for (int j = 0; j < count; ++j) {
        pc.allowed[j] = problem.classes[cls].allowed[j * k];
        if (pc.allowed[j])
            pc.candidates.push_back(j);
    }
    for (const Unit &u : coarse->units)
        if (u.fixedKhz >= 0 && pc.grid.indexOf(u.fixedKhz) < 0)
            return nullptr;
    return coarse;
}

} // namespace

SearchRun::SearchRun(const Problem &problem, const CalcOptions &options, uint64_t runNumber,
                     const std::atomic<bool> &halt, const std::atomic<bool> &userStop,
                     KtCalcListener *listener, Clock::time_point start)
    : m_problem(problem)
    , m_options(options)
    , m_runNumber(runNumber)
    , m_halt(halt)
    , m_userStop(userStop)
    , m_listener(listener)
    , m_start(start)
{}

int SearchRun::workerCount(const Problem &problem, const CalcOptions &options)
{
    int n = options.threads;
    if (n <= 0)
        n = std::max(1, std::min(8, usableCores()));
    long long perWorker = 1;
    for (const ProtectionClass &c : problem.classes)
        perWorker += 8LL * c.grid.count();
    const long long byMemory = std::max<long long>(1, kMemoryBudgetBytes / perWorker);
    return static_cast<int>(std::min<long long>(n, byMemory));
}

std::vector<int> SearchRun::run()
{
    const int nWorkers = workerCount(m_problem, m_options);
    // Set when the exact search has proved its allocation optimal: the rest of the run is moot.
    std::atomic<bool> solved{false};
    std::vector<std::unique_ptr<SearchWorker>> workers;
    int forceInShare = 0;
    for (const Unit &u : m_problem.units)
        if (u.fixedKhz >= 0)
            forceInShare = kForceInShare;
    // The other workers are made only when the first answer leaves something to search: each
    // holds counters over the whole grid.
    auto addWorkers = [&]() {
        for (int w = static_cast<int>(workers.size()); w < nWorkers; ++w) {
            workers.emplace_back(
                new SearchWorker(m_problem, mixSeed(m_runNumber, w), m_halt, m_start, &solved));
            // Workers past the first two keep recently freed points closed to the refill, with two
            // different memories, so that the pool explores differently shaped neighbourhoods.
            if (w >= 2)
                workers.back()->setTabuTenure(w % 2 == 0 ? 3 : 5);
            workers.back()->setForceInShare(forceInShare);
        }
    };
    workers.emplace_back(new SearchWorker(m_problem, mixSeed(m_runNumber, 0), m_halt, m_start, &solved));
    workers.back()->setForceInShare(forceInShare);

    // First answer: run 0 takes the candidates in ascending order, later runs start from a
    // rotation chosen by the run number.
    Rng runRng(mixSeed(m_runNumber, 0xFFFF));
    const int firstRotation = m_runNumber == 0 ? 0 : static_cast<int>(runRng.next() % 1000000007ULL);
    workers[0]->construct(firstRotation);
    // A clean set found before for the same rules, as a second start: the run never ends with
    // fewer clean channels than that set gives.
    const std::vector<int> hint = hintPoints(workers[0]->freeUnits());
    if (!hint.empty() && !workers[0]->isComplete() && !m_halt.load()) {
        std::unique_ptr<SearchWorker> hinted(
            new SearchWorker(m_problem, mixSeed(m_runNumber, 0), m_halt, m_start, &solved));
        hinted->setForceInShare(forceInShare);
        hinted->constructFrom(hint);
        if (workers[0]->bestScore() < hinted->bestScore())
            workers[0] = std::move(hinted);
    }
    Score best = workers[0]->bestScore();
    int bestWorker = 0;
    if (m_listener)
        report(best.total(), workers[0]->bestTimeMs());
    // Exclusions, TV channels or inclusions may leave no usable point to the free channels: the
    // first answer is the only one (the locked channels keep their frequencies, the others none).
    bool room = false;
    for (int u : workers[0]->freeUnits())
        room = room || !m_problem.classes[m_problem.units[u].cls].candidates.empty();
    if (!room)
        return workers[0]->bestPositions();
    if (!workers[0]->isComplete() && !m_halt.load())
        addWorkers();
    else
        workers.resize(1);

    // A small grid is also searched exactly, on a thread of its own. With a round limit the
    // exact search gets a node limit instead of a deadline, so that the answer stays the same
    // from one machine to the next.
    std::unique_ptr<ExactSearch> exact;
    std::thread exactThread;
    if (!workers[0]->isComplete() && !m_halt.load() &&
        ExactSearch::applicable(m_problem, workers[0]->freeUnits())) {
        const long long nodeLimit =
            m_options.maxRounds >= 0 ? kExactNodesPerRound * (1LL + m_options.maxRounds) : -1;
        exact.reset(new ExactSearch(m_problem, workers[0]->freeUnits(), m_halt, &solved, m_start, nodeLimit));
        exact->setThreads(std::max(1, (nWorkers + 1) / 2));
        exact->setWindowNodes(kExactWindowNodes);
        exactThread = std::thread([&exact, &solved]() {
            exact->run();
            if (exact->proved())
                solved = true;
        });
    }
    // The exact search also runs on the lattice of every k-th grid point, k the fewest grid
    // points wider than every checked product width, when that is every second point (threads
    // of its own, taken from the workers, with a time budget only): products of lattice points
    // are lattice points, so there a product hits only where it coincides, and the search works
    // on half the points. Tight sets of a small band are found there long before the full
    // grid's search reaches as many carriers.
    std::unique_ptr<Problem> coarseProblem;
    std::unique_ptr<ExactSearch> coarse;
    std::thread coarseThread;
    // Should anything below throw (an allocation) before the joins at the end, the searches
    // started here are stopped and joined on the way out: a joinable thread that is destroyed
    // ends the process.
    struct StopAndJoin
    {
        std::atomic<bool> &stop;
        std::thread &first;
        std::thread &second;
        ~StopAndJoin()
        {
            if (first.joinable() || second.joinable())
                stop = true;
            if (first.joinable())
                first.join();
            if (second.joinable())
                second.join();
        }
    } stopAndJoin{solved, exactThread, coarseThread};
    const int coarseThreads = std::max(1, nWorkers / 2);
    const int freeCls = singleClass(m_problem, workers[0]->freeUnits());
    if (!workers[0]->isComplete() && !m_halt.load() && freeCls >= 0 && m_problem.externals.empty() &&
        m_options.maxRounds < 0 && nWorkers >= 2) {
        const int cls = freeCls;
        const ProtectionClass &pc = m_problem.classes[cls];
        const int step = std::max(1, pc.grid.step());
        // k: the fewest grid points wider than every checked product width besides the 2-Tx
        // 3rd order (that one alone when it is the only one); the 2-Tx 3rd order keeps its
        // width on the lattice, in lattice points.
        int k = 1, k3rd = 1;
        for (int o = 0; o < ImOrderCount; ++o) {
            if (pc.rule.width[o] <= 0)
                continue;
            const int w = (pc.rule.width[o] - 1) / step + 1;
            if (o == ImTwoTx3rd)
                k3rd = w;
            else
                k = std::max(k, w);
        }
        if (k == 1)
            k = k3rd;
        // A wider lattice leaves out too much of the band: the sets there are smaller than
        // those the other searches find. A larger lattice takes the threads from the workers
        // where the workers do better.
        const int latticePoints = (pc.grid.count() - 1) / std::max(1, k) + 1;
        if ((k == 2 || k == 3) && latticePoints <= kLatticeMaxPoints)
            coarseProblem = latticeProblem(m_problem, cls, k);
        if (coarseProblem &&
            ExactSearch::applicable(*coarseProblem, workers[0]->freeUnits(), kLatticeMaxPoints)) {
            coarse.reset(
                new ExactSearch(*coarseProblem, workers[0]->freeUnits(), m_halt, &solved, m_start, -1));
            coarse->setThreads(coarseThreads);
            // The lattice's search proves nothing for the whole grid: it only looks for sets of
            // more and more carriers.
            coarse->setWindowNodes(0);
            coarseThread = std::thread([&coarse]() { coarse->run(); });
        }
    }
    const int activeWorkers =
        std::max(1, ((exact && nWorkers > 2) ? nWorkers - 1 : nWorkers) - (coarse ? coarseThreads : 0));
    bool exactBest = false;
    int reportedCeiling = -1;
    // The best score an allocation with the exact search's ceiling can have: the units are
    // of one class, so the higher priorities take the places first.
    auto atCeiling = [&]() {
        const int ceiling = exact->ceiling();
        if (m_listener && ceiling != reportedCeiling) {
            reportedCeiling = ceiling;
            m_listener->ceilingProved(
                ceiling, std::chrono::duration<double, std::milli>(Clock::now() - m_start).count());
        }
        std::array<int, 3> perPriority{{0, 0, 0}};
        for (int u : workers[0]->freeUnits())
            ++perPriority[m_problem.units[u].priority];
        Score top;
        int left = ceiling;
        for (int p = 0; p < 3; ++p) {
            top.placed[p] = std::min(left, perPriority[p]);
            left -= top.placed[p];
        }
        return !(best < top);
    };
    auto takeExact = [&]() {
        if (!exact)
            return;
        const Score s = exact->bestScore();
        if (best < s) {
            best = s;
            exactBest = true;
            if (m_listener)
                report(best.total(), exact->bestTimeMs());
        }
        // An allocation at the proved ceiling is optimal, whoever found it. With a fixed amount
        // of work the run goes on: when the exact search's ceiling drops depends on its thread's
        // pace, and the same input and run number must give the same set.
        if (atCeiling() && m_options.maxRounds < 0)
            solved = true;
    };
    takeExact();
    bool coarseBest = false;
    auto takeCoarse = [&]() {
        if (!coarse)
            return;
        const Score s = coarse->bestScore();
        if (best < s) {
            best = s;
            coarseBest = true;
            exactBest = false;
            if (m_listener)
                report(best.total(), coarse->bestTimeMs());
            // The lattice's own ceiling proves nothing for the whole grid; the full one does.
            if (exact && atCeiling())
                solved = true;
        }
    };

    // Starting sets for the workers after the first: algebraic sets fitted to the free points,
    // and the stretched run of points with different distances.
    std::vector<SeedSet> seeds;
    if (activeWorkers > 1 && !workers[0]->isComplete() && !m_halt.load()) {
        const int greedy = workers[0]->bestScore().total();
        seeds = algebraicSeeds(m_problem, workers[0]->freeUnits(), greedy, nWorkers, m_halt);
        const std::vector<int> spread = spreadSeed(m_problem, workers[0]->freeUnits(), greedy);
        if (!spread.empty()) {
            SeedSet s;
            s.points = spread;
            s.lattice = 1; // stretched by the product widths, not on an exact lattice
            auto at = std::find_if(seeds.begin(), seeds.end(),
                                   [&spread](const SeedSet &x) { return x.points.size() < spread.size(); });
            seeds.insert(at, s);
        }
    }
    // Workers 1 .. seedWorkers start from the seeds (on their lattice first), the next ones
    // search a coarser lattice first, the rest the full grid.
    const int seedWorkers = std::min<int>(static_cast<int>(seeds.size()), std::max(1, activeWorkers / 2));
    int coarseStep = 1;
    {
        const int cls = singleClass(m_problem, workers[0]->freeUnits());
        if (cls >= 0) {
            const ProtectionClass &pc = m_problem.classes[cls];
            const int step = std::max(1, pc.grid.step());
            for (int k : {static_cast<int>(ImThreeTx3rd), static_cast<int>(ImTwoTx5th),
                          static_cast<int>(ImTwoTx3rd)}) {
                if (pc.rule.width[k] < 0)
                    continue;
                const int w = std::max(0, pc.rule.width[k] - 1) / step + 1;
                if (w >= 2 && w <= 5 && (coarseStep == 1 || w < coarseStep))
                    coarseStep = w;
            }
            if (pc.grid.count() < 64 * coarseStep)
                coarseStep = 1;
        }
    }
    const int coarseWorkers = coarseStep > 1 ? std::min(2, activeWorkers - 1 - seedWorkers) : 0;
    std::vector<int> stall(nWorkers, 0), stallFull(nWorkers, 0);
    std::vector<Score> lastBest(nWorkers), lastFull(nWorkers);
    const double coarseUntilMs = m_options.timeBudgetMs > 0 ? m_options.timeBudgetMs * 0.5 : 1e300;

    const int units = static_cast<int>(m_problem.units.size());
    const int perRound = std::max(2, std::min(64, 20000 / (units + 50)));
    // One round of one worker: the first builds its start.
    auto work = [&](int w, int round) {
        if (round == 0 && w >= 1 && w <= seedWorkers) {
            const SeedSet &s = seeds[w - 1];
            workers[w]->setLattice(s.lattice, s.offset);
            workers[w]->constructFrom(s.points);
        } else if (round == 0 && w > 0) {
            if (w <= seedWorkers + coarseWorkers)
                workers[w]->setLattice(coarseStep, w);
            else if (w % 2 == 1)
                workers[w]->setEasyFirst();
            workers[w]->construct(static_cast<int>(mixSeed(m_runNumber, 100 + w) % 1000000007ULL));
        }
        workers[w]->iterate(perRound);
        // Coarse searches go on over the full grid once they stall, at half the rounds or at half
        // the time budget.
        if (w < 1 || workers[w]->lattice() <= 1)
            return;
        stall[w] = lastBest[w] < workers[w]->bestScore() ? 0 : stall[w] + 1;
        lastBest[w] = workers[w]->bestScore();
        const bool half =
            m_options.maxRounds >= 0
                ? 2 * (round + 1) >= m_options.maxRounds
                : std::chrono::duration<double, std::milli>(Clock::now() - m_start).count() >= coarseUntilMs;
        if (stall[w] >= kCoarseStallRounds || half)
            workers[w]->setLattice(1, 0);
    };
    // A worker on the full grid that stalls below the best of scores goes on from the first worker
    // with that score: that worker, or -1.
    auto adoptionLeader = [&](int w, const std::vector<Score> &scores) {
        stallFull[w] = lastFull[w] < scores[w] ? 0 : stallFull[w] + 1;
        lastFull[w] = scores[w];
        int leader = 0;
        for (int v = 1; v < activeWorkers; ++v)
            if (scores[leader] < scores[v])
                leader = v;
        if (leader == w || workers[w]->lattice() > 1 || stallFull[w] < kAdoptStallRounds ||
            !(scores[w] < scores[leader]))
            return -1;
        stallFull[w] = 0;
        return leader;
    };
    auto takeWorker = [&](int w, const Score &score, double ms) {
        if (best < score) {
            best = score;
            bestWorker = w;
            exactBest = false;
            if (m_listener)
                report(best.total(), ms);
        }
    };
    const bool searching = !workers[0]->isComplete() && !m_halt.load() && !solved.load();
    if (m_options.maxRounds >= 0) {
        // A fixed amount of work: every worker ends each round before the next begins, so that
        // the rounds end where they would on any machine.
        for (int round = 0; !workers[bestWorker]->isComplete() && !m_halt.load() && !solved.load(); ++round) {
            if (round >= m_options.maxRounds)
                break;
            std::vector<std::thread> threads;
            for (int w = 1; w < activeWorkers; ++w)
                threads.emplace_back(work, w, round);
            work(0, round);
            for (std::thread &t : threads)
                t.join();
            for (int w = 0; w < activeWorkers; ++w)
                takeWorker(w, workers[w]->bestScore(), workers[w]->bestTimeMs());
            std::vector<Score> scores(activeWorkers);
            for (int w = 0; w < activeWorkers; ++w)
                scores[w] = workers[w]->bestScore();
            for (int w = 0; w < activeWorkers; ++w) {
                const int leader = adoptionLeader(w, scores);
                if (leader >= 0)
                    workers[w]->adopt(workers[leader]->bestPositions(), kAdoptKick);
            }
            takeExact();
            takeCoarse();
            if (exactBest && exact->finished())
                break;
        }
    } else if (searching) {
        // Until the time budget: each worker goes from round to round at its own pace (none waits
        // for the slowest), and tells its best after each round. A complete allocation ends the
        // search.
        std::mutex mutex;
        std::condition_variable told;
        std::vector<Score> toldScore(activeWorkers);
        std::vector<double> toldMs(activeWorkers, 0.0);
        std::vector<std::vector<int>> toldPositions(activeWorkers);
        int running = activeWorkers;
        auto loop = [&](int w) {
            for (int round = 0; !m_halt.load() && !solved.load(); ++round) {
                work(w, round);
                const bool complete = workers[w]->isComplete();
                std::vector<int> adopted;
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    if (toldScore[w] < workers[w]->bestScore() || toldPositions[w].empty())
                        toldPositions[w] = workers[w]->bestPositions();
                    toldScore[w] = workers[w]->bestScore();
                    toldMs[w] = workers[w]->bestTimeMs();
                    const int leader = complete ? -1 : adoptionLeader(w, toldScore);
                    if (leader >= 0)
                        adopted = toldPositions[leader];
                }
                told.notify_all();
                if (!adopted.empty())
                    workers[w]->adopt(adopted, kAdoptKick);
                if (complete) {
                    solved = true;
                    break;
                }
            }
            {
                std::lock_guard<std::mutex> lock(mutex);
                --running;
            }
            told.notify_all();
        };
        std::vector<std::thread> threads;
        for (int w = 0; w < activeWorkers; ++w)
            threads.emplace_back(loop, w);
        std::unique_lock<std::mutex> lock(mutex);
        while (running > 0) {
            told.wait_for(lock, std::chrono::milliseconds(20));
            const std::vector<Score> scores = toldScore;
            const std::vector<double> ms = toldMs;
            lock.unlock();
            for (int w = 0; w < activeWorkers; ++w)
                takeWorker(w, scores[w], ms[w]);
            takeExact();
            takeCoarse();
            if (exactBest && exact->finished())
                solved = true;
            lock.lock();
        }
        lock.unlock();
        for (std::thread &t : threads)
            t.join();
    }

    if (exact) {
        // Without a round limit the exact search ends with the run; with one it ends at its
        // node limit.
        if (m_options.maxRounds < 0 || workers[bestWorker]->isComplete())
            solved = true;
        exactThread.join();
        takeExact();
    }
    if (coarse) {
        solved = true;
        coarseThread.join();
    }
    // The answer, chosen from the final results only: the first worker with the best score, or
    // the exact search's set when it is at least as good (its final set depends on its node
    // limit alone; a complete worker set wins, since the exact search was stopped early then).
    // Which of them got there first during the rounds depends on the threads' pace.
    int finalWorker = 0;
    const int madeWorkers = std::min(activeWorkers, static_cast<int>(workers.size()));
    for (int w = 1; w < madeWorkers; ++w) {
        if (workers[finalWorker]->bestScore() < workers[w]->bestScore())
            finalWorker = w;
    }
    exactBest = exact && !workers[finalWorker]->isComplete() &&
                !(exact->bestScore() < workers[finalWorker]->bestScore());
    std::vector<int> positions = exactBest ? exact->bestPositions() : workers[finalWorker]->bestPositions();
    const Score chosen = exactBest ? exact->bestScore() : workers[finalWorker]->bestScore();
    if (coarse && chosen < coarse->bestScore())
        positions = coarse->bestPositions();
    if (m_options.allowRiskPlacement && m_problem.txTx && !m_userStop.load())
        placeAtRisk(positions);
    return positions;
}

// Progress goes forward in time even when a later report comes from a worker that found its
// set earlier than the one reported before.
void SearchRun::report(int placed, double ms)
{
    m_lastReportMs = std::max(m_lastReportMs, ms);
    m_listener->solutionImproved(placed, m_lastReportMs);
}

// Grid points of the hint in the one class of the free units (empty when they differ).
std::vector<int> SearchRun::hintPoints(const std::vector<int> &freeUnits) const
{
    std::vector<int> points;
    const int cls = singleClass(m_problem, freeUnits);
    if (cls < 0 || m_hint.empty())
        return points;
    const ProtectionClass &pc = m_problem.classes[cls];
    for (int f : m_hint) {
        const int g = pc.grid.indexOf(f);
        if (g >= 0 && pc.allowed[g])
            points.push_back(g);
    }
    return points;
}

// Channels that fit nowhere cleanly take a point with no hard conflict where they leave every
// clean carrier clean (they may be hit themselves, or hit other channels placed at risk), the
// fewest weaker-order hits first. A channel with no such point keeps no frequency: placing it
// would turn a clean channel into a concerned one, and the run never ends with fewer clean
// channels than it found. The trials stop after a share of the time budget.
void SearchRun::placeAtRisk(std::vector<int> &positions) const
{
    bool missing = false;
    for (size_t u = 0; u < positions.size(); ++u)
        missing = missing || positions[u] < 0;
    if (!missing)
        return;
    const RiskEvaluator evaluator(m_problem);
    std::vector<int> risk = evaluator.evaluate(positions);
    std::vector<int> clean;
    for (size_t u = 0; u < positions.size(); ++u)
        if (positions[u] >= 0 && risk[u] == 0)
            clean.push_back(static_cast<int>(u));
    const int budget = m_options.timeBudgetMs > 0 ? m_options.timeBudgetMs : 5000;
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(200, std::min(1500, budget / 5)));
    const int maxTrialsPerUnit = 4000;

    Layout layout(m_problem);
    for (size_t u = 0; u < positions.size(); ++u)
        if (positions[u] >= 0)
            layout.place(static_cast<int>(u), positions[u]);
    std::vector<int> order;
    for (size_t u = 0; u < positions.size(); ++u)
        if (positions[u] < 0)
            order.push_back(static_cast<int>(u));
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        const Unit &ua = m_problem.units[a];
        const Unit &ub = m_problem.units[b];
        return ua.priority != ub.priority ? ua.priority < ub.priority : ua.orderId < ub.orderId;
    });
    // With one rule whose only weaker order is the 3-Tx 3rd, and no filter, a carrier hit by a
    // product is one of its contributors' victims too (f = a + b - c gives c = a + b - f): only
    // points free of every product can leave the clean carriers clean.
    bool symmetric = true;
    for (const ProtectionClass &c : m_problem.classes) {
        const VictimRule &r = c.rule;
        symmetric = symmetric && c.source && r == m_problem.classes.front().rule &&
                    r.filterMode == VictimRule::NoFilter && r.width[ImTwoTx5th] < 0 &&
                    r.width[ImTwoTx7th] < 0 && r.width[ImTwoTx9th] < 0;
    }
    std::vector<std::pair<int, int>> tries; // weaker-order hits, grid point
    for (int u : order) {
        if (m_userStop.load() || Clock::now() >= deadline)
            return;
        const int cls = m_problem.units[u].cls;
        const ProtectionClass &pc = m_problem.classes[cls];
        tries.clear();
        for (int g : pc.candidates)
            if (layout.hardAt(cls, g) == 0 && (!symmetric || layout.weakAt(cls, g) == 0))
                tries.push_back({layout.weakAt(cls, g), g});
        std::stable_sort(
            tries.begin(), tries.end(),
            [](const std::pair<int, int> &a, const std::pair<int, int> &b) { return a.first < b.first; });
        int trials = 0;
        for (const std::pair<int, int> &t : tries) {
            if (++trials > maxTrialsPerUnit || m_userStop.load() || Clock::now() >= deadline)
                break;
            positions[u] = pc.grid.frequencyAt(t.second);
            const std::vector<int> next = evaluator.evaluate(positions);
            bool harmless = true;
            for (int c : clean)
                harmless = harmless && next[c] == 0;
            if (!harmless)
                continue;
            layout.place(u, positions[u]);
            if (next[u] == 0)
                clean.push_back(u);
            break;
        }
        if (!layout.isPlaced(u))
            positions[u] = -1;
    }
}

} // namespace internal
} // namespace ktcalc
