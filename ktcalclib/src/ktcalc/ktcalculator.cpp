/*
 * Runs the frequency calculations and keeps what must last between them. A run turns the input
 * into an internal::Problem, fills one position per unit from a search or from the given
 * frequencies, and maps the units back to channels. A RunGuard spans the whole run: it clears the
 * stop flags, starts the time limit and marks the calculator as running. Runs therefore have to
 * follow one another, while requestStop() may cut in. Clean sets found by coordinate() and
 * maximumChannels() go into m_known and seed later searches under the same rules.
 */
#include "ktcalculator.h"

#include "internal/problem.h"
#include "internal/riskevaluator.h"
#include "internal/searchrun.h"
#include "ktexception.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <thread>

namespace ktcalc {

namespace {
const int kMaxChannelCap = 9999;
const int kMaxChannelBudgetMs = 2000;
// The most sets kept in m_known; the one stored first gives way to a new one.
const size_t kKnownSets = 32;

// The class of every free unit, -1 when they differ or there is none.
int freeClass(const internal::Problem &p)
{
    int cls = -1;
    for (const internal::Unit &u : p.units) {
        if (u.fixedKhz >= 0)
            continue;
        // Free units of classes 0 and 1 end here with -1, because a known set belongs to the rules
        // of a single class.
        if (cls >= 0 && u.cls != cls)
            return -1;
        cls = u.cls;
    }
    return cls;
}

// Everything that decides whether a set of frequencies of one class is clean, apart from
// which frequencies are usable (a start from a remembered set only takes usable free points).
std::string rulesKey(const internal::Problem &p, int cls)
{
    const internal::ProtectionClass &c = p.classes[cls];
    std::string key = std::to_string(c.rule.carrierSpacing);
    for (int w : c.rule.width)
        key += "," + std::to_string(w);
    key += "/" + std::to_string(c.rule.filterMode) + "," + std::to_string(c.rule.filterLo) + "," +
           std::to_string(c.rule.filterHi);
    key += "/" + std::to_string(c.source) + std::to_string(p.txTx) + std::to_string(p.ownPassesFilter);
    // The intervals enter in their given order. The same ones listed differently make another key,
    // which costs a later run its starting set but not its correctness.
    for (const KhzInterval &x : p.externals)
        key += "/" + std::to_string(x.lo) + "-" + std::to_string(x.hi);
    return key;
}
} // namespace

// Marks a run as going for its lifetime and ends it at the time budget.
class KtCalculator::RunGuard
{
public:
    RunGuard(KtCalculator &calc, int budgetMs)
        : m_calc(calc)
    {
        calc.m_userStop = false;
        calc.m_halt = false;
        calc.m_running = true;
        // A negative budget means no limit and no thread. With 0 the deadline has already come, so
        // the halt follows almost at once.
        if (budgetMs >= 0) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(budgetMs);
            // Started in the body, when m_mutex, m_cv and m_done exist although they are declared
            // after m_watchdog. It sleeps until the destructor sets m_done or the deadline passes.
            m_watchdog = std::thread([this, deadline]() {
                std::unique_lock<std::mutex> lock(m_mutex);
                if (!m_cv.wait_until(lock, deadline, [this]() { return m_done; }))
                    m_calc.m_halt = true;
            });
        }
    }
    ~RunGuard()
    {
        {
            // Set under the mutex, or the watchdog could test m_done, miss the notification and
            // sleep on until the deadline.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_cv.notify_all();
        // Joined with the mutex released, since the watchdog must take it again to leave its wait.
        // m_running falls last, so resetRunState() is refused until the thread has gone.
        if (m_watchdog.joinable())
            m_watchdog.join();
        m_calc.m_running = false;
    }

private:
    KtCalculator &m_calc;
    std::thread m_watchdog;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_done = false;
};

KtCalculator::KtCalculator() = default;
KtCalculator::~KtCalculator() = default;

void KtCalculator::setListener(KtCalcListener *listener)
{
    m_listener = listener;
}

void KtCalculator::setOptions(const CalcOptions &options)
{
    m_options = options;
}

CalcOptions KtCalculator::options() const
{
    return m_options;
}

void KtCalculator::requestStop()
{
    // Two flags, because the watchdog sets m_halt as well: m_userStop alone tells a requested stop
    // from a run out of time.
    m_userStop = true;
    m_halt = true;
}

bool KtCalculator::resetRunState()
{
    if (m_running.load())
        return false;
    m_runCounter = 0;
    std::lock_guard<std::mutex> lock(m_knownMutex);
    m_known.clear();
    return true;
}

std::vector<int> KtCalculator::knownSet(const void *problem) const
{
    // The pointer must come from an internal::Problem; the cast checks nothing.
    const internal::Problem &p = *static_cast<const internal::Problem *>(problem);
    const int cls = freeClass(p);
    if (cls < 0)
        return {};
    const std::string key = rulesKey(p, cls);
    std::lock_guard<std::mutex> lock(m_knownMutex);
    // The set is copied out while the lock is held, so a later remember() cannot change what the
    // caller got.
    for (const KnownSet &k : m_known)
        if (k.rules == key)
            return k.khz;
    return {};
}

void KtCalculator::remember(const void *problem, const std::vector<int> &positions,
                            const std::vector<int> &risk)
{
    const internal::Problem &p = *static_cast<const internal::Problem *>(problem);
    const int cls = freeClass(p);
    if (cls < 0)
        return;
    std::vector<int> khz;
    // Fixed units of the class count too. A unit beyond the end of risk is taken as clean, so an
    // empty risk means that all placed units are.
    for (size_t u = 0; u < p.units.size() && u < positions.size(); ++u)
        if (p.units[u].cls == cls && positions[u] >= 0 && (u >= risk.size() || risk[u] == 0))
            khz.push_back(positions[u]);
    if (khz.empty())
        return;
    std::sort(khz.begin(), khz.end());
    const std::string key = rulesKey(p, cls);
    std::lock_guard<std::mutex> lock(m_knownMutex);
    for (size_t i = 0; i < m_known.size(); ++i) {
        if (m_known[i].rules != key)
            continue;
        // Size alone decides: 12 frequencies replace 10, while another 12 leave the first 12 in
        // place.
        if (m_known[i].khz.size() < khz.size())
            m_known[i].khz = khz;
        return;
    }
    if (m_known.size() >= kKnownSets)
        m_known.erase(m_known.begin());
    m_known.push_back({key, khz});
}

// Builds the problem as given, then once more for each kind in use with that kind alone lifted,
// and compares the candidates per unit. A band with 40 candidates that has 55 without the scans
// reports the scans; one that stays at 40 does not.
KtCalculator::Blocking KtCalculator::blocking(const CalcInput &input) const
{
    Blocking b;
    try {
        const internal::Problem all(input, internal::Problem::Coordinate);
        auto roomOf = [](const internal::Problem &p, size_t u) {
            return p.classes[p.units[u].cls].candidates.size();
        };
        for (size_t u = 0; u < all.units.size(); ++u)
            if (all.units[u].fixedKhz < 0 && roomOf(all, u) == 0)
                b.channelsWithoutRoom += static_cast<int>(all.units[u].channels.size());
        // A kind closes frequencies when the free channels have more room without it.
        auto closes = [&](const CalcInput &without) {
            const internal::Problem p(without, internal::Problem::Coordinate);
            for (size_t u = 0; u < all.units.size() && u < p.units.size(); ++u)
                if (all.units[u].fixedKhz < 0 && roomOf(p, u) > roomOf(all, u))
                    return true;
            return false;
        };
        CalcInput without = input;
        without.exclusions.clear();
        b.exclusions = !input.exclusions.empty() && closes(without);
        // Started again from the input, so that the kind lifted before is back in force.
        without = input;
        without.scansOn = false;
        b.scans = input.scansOn && closes(without);
        without = input;
        without.tvChannelsOn = false;
        b.tvChannels = input.tvChannelsOn && closes(without);
    } catch (const KtException &) {
        // A fresh record, so that nothing counted before the failure gets out.
        return Blocking();
    } catch (const std::bad_alloc &) {
        return Blocking();
    }
    return b;
}

std::vector<int> KtCalculator::search(const void *problem, const CalcOptions &options,
                                      unsigned long long runNumber)
{
    const internal::Problem &p = *static_cast<const internal::Problem *>(problem);
    // The two stop flags are atomics and go in by reference, so a stop reaches a search already
    // under way.
    internal::SearchRun run(p, options, runNumber, m_halt, m_userStop, m_listener,
                            std::chrono::steady_clock::now());
    run.setHint(knownSet(problem));
    return run.run();
}

std::vector<AllocatedFrequency> KtCalculator::coordinate(const CalcInput &input)
{
    // Filled before anything can fail: invalid input still gives one entry per channel, each with
    // -1.
    std::vector<AllocatedFrequency> result;
    for (const ChannelInput &ch : input.channels)
        result.push_back({ch.id, -1, 0});
    RunGuard guard(*this, m_options.timeBudgetMs);
    m_lastStatus = Ok;
    m_lastError.clear();
    try {
        internal::Problem problem(input, internal::Problem::Coordinate);
        const std::vector<int> positions =
            search(&problem, m_options, static_cast<unsigned>(m_runCounter.load()));
        // A set is remembered as clean under the rules the run kept; the result tells what
        // every product of its frequencies hits, also those the run was not asked to avoid.
        const std::vector<int> avoided = internal::RiskEvaluator(problem).evaluate(positions);
        remember(&problem, positions, avoided);
        // The second evaluation is needed only when the rules the run kept differ from those the
        // result is told by.
        const bool sameRules = problem.txTx && problem.ownPassesFilter == problem.toldOwnPassesFilter;
        const std::vector<int> risk =
            sameRules ? avoided
                      : internal::RiskEvaluator(problem, internal::RiskEvaluator::Told).evaluate(positions);
        // Channels sharing a unit all get its frequency and risk; ch is an index into
        // input.channels.
        for (size_t u = 0; u < problem.units.size(); ++u)
            for (int ch : problem.units[u].channels)
                result[ch] = {input.channels[ch].id, positions[u], positions[u] >= 0 ? risk[u] : 0};
    } catch (const KtException &e) {
        m_lastStatus = InvalidInput;
        m_lastError = e.what();
        return result;
    } catch (const std::bad_alloc &) {
        m_lastStatus = InvalidInput;
        m_lastError = "out of memory";
        return result;
    }
    // Running out of time leaves the status Ok; only requestStop() makes it Stopped.
    if (m_userStop.load())
        m_lastStatus = Stopped;
    // Not reached after an error, so the next run gets the same number again.
    ++m_runCounter;
    return result;
}

std::vector<AllocatedFrequency> KtCalculator::checkFrequencies(const CalcInput &input)
{
    std::vector<AllocatedFrequency> result;
    // No time limit here, but m_running is set all the same, so resetRunState() is refused during
    // a check.
    RunGuard guard(*this, -1);
    m_lastStatus = Ok;
    m_lastError.clear();
    try {
        internal::Problem problem(input, internal::Problem::Check);
        std::vector<int> positions(problem.units.size(), -1);
        for (size_t u = 0; u < problem.units.size(); ++u)
            positions[u] = problem.units[u].fixedKhz;
        const std::vector<int> risk =
            internal::RiskEvaluator(problem, internal::RiskEvaluator::Told).evaluate(positions);
        // -1 marks the channels that belong to no unit; they are left out of the result below.
        std::vector<int> riskOfChannel(input.channels.size(), -1);
        for (size_t u = 0; u < problem.units.size(); ++u)
            for (int ch : problem.units[u].channels)
                riskOfChannel[ch] = risk[u];
        for (size_t i = 0; i < input.channels.size(); ++i)
            if (riskOfChannel[i] >= 0)
                result.push_back({input.channels[i].id, input.channels[i].frequencyKhz, riskOfChannel[i]});
    } catch (const KtException &e) {
        m_lastStatus = InvalidInput;
        m_lastError = e.what();
        result.clear();
    } catch (const std::bad_alloc &) {
        m_lastStatus = InvalidInput;
        m_lastError = "out of memory";
        result.clear();
    }
    return result;
}

int KtCalculator::maximumChannels(const CalcInput &conditions, const BandProfile &band, int startKhz,
                                  int endKhz)
{
    if (startKhz > endKhz)
        std::swap(startKhz, endKhz);
    // A copy to work on: the band, the channels and two of the switches are replaced, the other
    // conditions stay.
    CalcInput input = conditions;
    input.profiles = {band};
    input.channels.clear();
    input.txTxIm = true;
    input.multipointOn = false;
    CalcOptions options = m_options;
    options.allowRiskPlacement = false;
    // An unlimited budget is cut as well: -1 and 5000 both become 2000, while 500 stays.
    if (options.timeBudgetMs < 0 || options.timeBudgetMs > kMaxChannelBudgetMs)
        options.timeBudgetMs = kMaxChannelBudgetMs;

    ChannelInput proto;
    proto.profile = 0;
    proto.stability = 1;
    proto.priority = 1;
    proto.inclusionBound = true;
    proto.inclusion = {startKhz, endKhz};
    // Read from conditions, as the channels of input are already cleared.
    if (conditions.minSpacingKhz < 0 && !conditions.channels.empty())
        proto.minimumSpacingKhz = conditions.channels.front().minimumSpacingKhz;

    RunGuard guard(*this, options.timeBudgetMs);
    m_lastStatus = Ok;
    m_lastError.clear();
    try {
        // An upper bound from the carrier spacing alone, then as many identical channels.
        input.channels = {proto};
        int bound = 0;
        {
            internal::Problem probe(input, internal::Problem::Coordinate);
            const internal::ProtectionClass &pc = probe.classes.front();
            // Far below any frequency, so the first candidate passes the spacing test.
            long long last = -(1LL << 40);
            for (int g : pc.candidates) {
                const int f = pc.grid.frequencyAt(g);
                // With a spacing of 400 and candidates 470000, 470200, 470400 and 470900, the
                // second is skipped and the bound is 3.
                if (f - last >= pc.rule.carrierSpacing) {
                    ++bound;
                    last = f;
                }
            }
        }
        bound = std::min(bound, kMaxChannelCap);
        if (bound == 0)
            return 0;
        input.channels.assign(bound, proto);
        for (int i = 0; i < bound; ++i)
            input.channels[i].id = i + 1;
        internal::Problem problem(input, internal::Problem::Coordinate);
        // Run number 0 on each call, and m_runCounter is left alone, so counting does not advance
        // the runs of coordinate().
        const std::vector<int> positions = search(&problem, options, 0);
        // No risks are passed: risk placement is off in these options, so the placed channels are
        // taken as clean.
        remember(&problem, positions, {});
        int count = 0;
        for (int p : positions)
            count += p >= 0 ? 1 : 0;
        // The count reached so far is still returned after a stop.
        if (m_userStop.load())
            m_lastStatus = Stopped;
        return std::min(count, kMaxChannelCap);
    } catch (const KtException &e) {
        m_lastStatus = InvalidInput;
        m_lastError = e.what();
    } catch (const std::bad_alloc &) {
        m_lastStatus = InvalidInput;
        m_lastError = "out of memory";
    }
    return 0;
}

} // namespace ktcalc
