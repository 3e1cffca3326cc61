// Benchmark of the coordination engine against a plain ascending first-fit, every result
// verified by the plain checker.
//
//   ktcalc_bench [--budget MS] [--case PREFIX]   the case table
//   ktcalc_bench --smoke                         one small case, exit code 0 when it passes
//   ktcalc_bench --run --from MHZ --to MHZ [--step KHZ] [--rules P-A|P-B|P-S|ODD5|EXACT]
//                [--count N] [--exclude MHZ-MHZ]... [--lock MHZ]... [--budget MS]
//                prints the frequencies found, one per line (MHz)

#include "benchcase.h"
#include "plainchecker.h"

#include "ktcalclistener.h"
#include "ktcalculator.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

class TimingListener : public ktcalc::KtCalcListener
{
public:
    void solutionImproved(int placed, double elapsedMs) override
    {
        if (firstMs < 0)
            firstMs = elapsedMs;
        bestMs = elapsedMs;
        bestPlaced = placed;
    }
    double firstMs = -1;
    double bestMs = -1;
    int bestPlaced = 0;
};

struct Outcome
{
    int placed = 0;    // free channels that got a frequency
    int conflicts = 0; // carriers in conflict, by the plain checker
    double firstMs = 0;
    double bestMs = 0;
    double totalMs = 0;
    std::vector<PlainCarrier> carriers;
};

Outcome runEngine(const BenchCase &c)
{
    ktcalc::KtCalculator calc;
    ktcalc::CalcOptions opt;
    opt.timeBudgetMs = c.budgetMs;
    opt.allowRiskPlacement = false;
    calc.setOptions(opt);
    TimingListener listener;
    calc.setListener(&listener);
    const ktcalc::CalcInput in = c.toInput();
    const auto t0 = Clock::now();
    const std::vector<ktcalc::AllocatedFrequency> res = calc.coordinate(in);
    Outcome o;
    o.totalMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    o.firstMs = listener.firstMs;
    o.bestMs = listener.bestMs;
    for (size_t i = 0; i < res.size(); ++i) {
        o.carriers.push_back({res[i].frequency, in.channels[i].profile});
        if (!in.channels[i].locked && res[i].frequency >= 0)
            ++o.placed;
    }
    o.conflicts = c.checker().countConflicts(o.carriers);
    return o;
}

Outcome runFirstFit(const BenchCase &c)
{
    const PlainChecker check = c.checker();
    const auto t0 = Clock::now();
    std::vector<PlainCarrier> clean(c.locked.begin(), c.locked.end());
    Outcome o;
    for (int rule : c.channelRule) {
        const PlainRule &r = c.rules[rule];
        bool placed = false;
        for (int f = (r.lo + r.step - 1) / r.step * r.step; f <= r.hi && !placed; f += r.step) {
            PlainCarrier x{f, rule};
            if (check.fits(clean, x)) {
                clean.push_back(x);
                placed = true;
                ++o.placed;
            }
        }
    }
    o.totalMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    o.carriers = clean;
    o.conflicts = check.countConflicts(clean);
    return o;
}

void printHeader()
{
    std::printf("%-26s %6s %5s %9s %9s %9s | %6s %5s %9s | %s\n", "case", "found", "confl", "first ms",
                "best ms", "total ms", "ff", "confl", "ff ms", "known");
}

void printCase(const BenchCase &c, const Outcome &e, const Outcome &ff)
{
    std::string found = std::to_string(e.placed);
    if (!c.maximize)
        found += "/" + std::to_string(c.channelRule.size());
    std::printf("%-26s %6s %5d %9.1f %9.1f %9.1f | %6d %5d %9.1f | %s\n", c.name.c_str(), found.c_str(),
                e.conflicts, e.firstMs, e.bestMs, e.totalMs, ff.placed, ff.conflicts, ff.totalMs,
                c.known.c_str());
    std::fflush(stdout);
}

// Case 12 once more: a stop 500 ms into the run must return within 100 ms.
void stopCheck(const BenchCase &c)
{
    ktcalc::KtCalculator calc;
    ktcalc::CalcOptions opt;
    opt.timeBudgetMs = 60000;
    opt.allowRiskPlacement = false;
    calc.setOptions(opt);
    const ktcalc::CalcInput in = c.toInput();
    Clock::time_point stopAt;
    std::vector<ktcalc::AllocatedFrequency> res;
    std::thread runner([&]() { res = calc.coordinate(in); });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    stopAt = Clock::now();
    calc.requestStop();
    runner.join();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - stopAt).count();
    int placed = 0;
    std::vector<PlainCarrier> carriers;
    for (size_t i = 0; i < res.size(); ++i) {
        carriers.push_back({res[i].frequency, in.channels[i].profile});
        placed += res[i].frequency >= 0 ? 1 : 0;
    }
    std::printf("stop after 500 ms on case 12: returned in %.1f ms with %d placed, %d conflicts\n", ms,
                placed, c.checker().countConflicts(carriers));
}

// Risk of every carrier of a plan of n random carriers over the four models of case 11,
// measured per call of checkFrequencies. With moves, one carrier changes its frequency
// before each call (re-validation after an edit); otherwise the same plan is checked again.
// Prints the mean and the largest time of one call, and how many carriers the engine and the
// plain checker disagree on (a carrier at risk is one in conflict).
void checkTiming(const std::string &name, int n, bool moves, const std::string &goal)
{
    BenchCase c;
    for (const BenchCase &k : benchCases(1000))
        if (k.name.compare(0, 3, "11 ") == 0)
            c = k; // its models and exclusions
    c.name = name;
    uint64_t s = 0x9E3779B97F4A7C15ULL;
    auto below = [&s](int m) {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((s >> 33) % static_cast<uint64_t>(m));
    };
    std::vector<PlainCarrier> plan;
    for (int i = 0; i < n; ++i) {
        PlainCarrier x;
        x.rule = below(static_cast<int>(c.rules.size()));
        const PlainRule &r = c.rules[x.rule];
        x.f = r.lo + r.step * below((r.hi - r.lo) / r.step + 1);
        plan.push_back(x);
    }
    ktcalc::KtCalculator calc;
    const int calls = moves ? 50 : 10;
    double total = 0, worst = 0;
    int atRisk = 0, disagree = 0;
    for (int k = 0; k < calls; ++k) {
        if (moves) {
            PlainCarrier &x = plan[below(n)];
            const PlainRule &r = c.rules[x.rule];
            x.f = r.lo + r.step * below((r.hi - r.lo) / r.step + 1);
        }
        c.locked = plan;
        c.channelRule.clear();
        const ktcalc::CalcInput in = c.toInput();
        const auto t0 = Clock::now();
        const std::vector<ktcalc::AllocatedFrequency> res = calc.checkFrequencies(in);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        total += ms;
        worst = std::max(worst, ms);
        if (k == calls - 1) {
            const std::vector<bool> bad = c.checker().conflicts(plan);
            for (size_t i = 0; i < res.size() && i < bad.size(); ++i) {
                atRisk += res[i].risk != 0 ? 1 : 0;
                disagree += (res[i].risk != 0) != bad[i] ? 1 : 0;
            }
            disagree += res.size() != plan.size() ? 1 : 0;
        }
    }
    std::printf("%-26s %6s %5d %9.2f %9.2f %9s | %6s %5s %9s | %s (%d at risk)\n", name.c_str(),
                std::to_string(n).c_str(), disagree, total / calls, worst, "-", "-", "-", "-", goal.c_str(),
                atRisk);
    std::fflush(stdout);
}

int runTable(int argc, char **argv)
{
    int budget = 5000;
    std::string only;
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "--budget"))
            budget = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--case"))
            only = argv[i + 1];
    }
    printHeader();
    for (const BenchCase &c : benchCases(budget)) {
        if (!only.empty() && c.name.compare(0, only.size(), only) != 0)
            continue;
        const Outcome e = runEngine(c);
        const Outcome ff = runFirstFit(c);
        printCase(c, e, ff);
        if (c.name[0] == '1' && c.name[1] == '2')
            stopCheck(c);
    }
    // Checks: "found" = carriers checked, "confl" = disagreements with the plain checker,
    // "first ms" = mean time of one check, "best ms" = the largest.
    const std::string move = "13 move 1 of 100, check";
    const std::string full = "14 full check 200";
    if (only.empty() || move.compare(0, only.size(), only) == 0)
        checkTiming(move, 100, true, "< 5 ms");
    if (only.empty() || full.compare(0, only.size(), only) == 0)
        checkTiming(full, 200, false, "< 200 ms");
    return 0;
}

int runSmoke()
{
    const BenchCase c = smokeCase();
    const Outcome e = runEngine(c);
    const Outcome ff = runFirstFit(c);
    printHeader();
    printCase(c, e, ff);
    const bool ok = e.conflicts == 0 && e.placed >= ff.placed && ff.conflicts == 0;
    std::printf("%s\n", ok ? "smoke passed" : "smoke FAILED");
    return ok ? 0 : 1;
}

int mhzToKhz(const char *text)
{
    return static_cast<int>(std::llround(std::atof(text) * 1000.0));
}

int runOne(int argc, char **argv)
{
    int from = -1, to = -1, step = 25, count = 200, budget = 5000;
    std::string rules = "P-A";
    std::vector<PlainRange> excl;
    std::vector<int> locks;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char *v = i + 1 < argc ? argv[i + 1] : "";
        if (a == "--from")
            from = mhzToKhz(v), ++i;
        else if (a == "--to")
            to = mhzToKhz(v), ++i;
        else if (a == "--step")
            step = std::atoi(v), ++i;
        else if (a == "--rules")
            rules = v, ++i;
        else if (a == "--count")
            count = std::atoi(v), ++i;
        else if (a == "--budget")
            budget = std::atoi(v), ++i;
        else if (a == "--lock")
            locks.push_back(mhzToKhz(v)), ++i;
        else if (a == "--exclude") {
            const char *dash = std::strchr(v, '-');
            if (!dash) {
                std::fprintf(stderr, "--exclude wants LO-HI in MHz\n");
                return 2;
            }
            excl.push_back({mhzToKhz(v), mhzToKhz(dash + 1)});
            ++i;
        }
    }
    if (from < 0 || to < from || step < 1) {
        std::fprintf(stderr, "--run needs --from and --to (MHz)\n");
        return 2;
    }
    BenchCase c;
    c.name = "command line";
    c.rules = {makeRule(from, to, step, rules)};
    c.channelRule.assign(count, 0);
    c.exclusions = excl;
    for (int f : locks)
        c.locked.push_back({f, 0});
    c.budgetMs = budget;
    const Outcome e = runEngine(c);
    for (const PlainCarrier &x : e.carriers)
        if (x.f >= 0)
            std::printf("%.3f\n", x.f / 1000.0);
    std::fprintf(stderr, "%d placed, %d in conflict (plain checker), best after %.1f ms\n", e.placed,
                 e.conflicts, e.bestMs);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--smoke"))
            return runSmoke();
        if (!std::strcmp(argv[i], "--run"))
            return runOne(argc, argv);
        if (!std::strcmp(argv[i], "--help")) {
            std::printf(
                "ktcalc_bench [--budget MS] [--case PREFIX] | --smoke | --run --from MHZ --to MHZ [--step "
                "KHZ] [--rules P-A|P-B|P-S|ODD5|EXACT] [--count N] [--exclude LO-HI]... [--lock MHZ]... "
                "[--budget MS]\n");
            return 0;
        }
    }
    return runTable(argc, argv);
}
