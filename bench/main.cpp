// Benchmark of the coordination engine against a plain ascending first-fit, every result
// verified by the plain checker.
//
//   ktcalc_bench [--budget MS] [--case PREFIX] [--repeat N] [common options]   the case table;
//                with --repeat every case runs N times (run numbers seed .. seed + N - 1) and
//                "found" shows the fewest and the most channels, "confl" the most conflicts
//   ktcalc_bench --smoke                         one small case, exit code 0 when it passes
//   ktcalc_bench --run --from MHZ --to MHZ [--rules P-A|P-B|P-S|ODD5|EXACT]
//                [--count N] [--exclude MHZ-MHZ]... [--lock MHZ]... [--budget MS] [common options]
//                prints the frequencies found, one per line (MHz)
// Common options:
//   --rounds N     a fixed amount of search (N rounds after the first answer) instead of the
//                  time budget, so that figures compare across machines and loads
//   --seed S       the engine's run number (run 0 starts ascending; S > 0 from a rotation)
//   --threads N    search threads (default: the machine's cores, at most 8)
//   --step KHZ     grid step of every rule
//   --spacing KHZ  carrier spacing of every rule
//   --orders LIST  the checked products, e.g. 3 or 3,5,3tx (2-Tx 3rd, 5th, 7th, 9th: 3,5,7,9;
//                  3-Tx 3rd: 3tx); an order a rule did not check takes its 2-Tx 3rd width
// Every case prints the simple ceiling: the largest n with (n(n-1)/2 - 1)(w + 1) <= N - 1 - g
// (N grid points, w the narrower 3rd order width and g the spacing, both in grid points), valid
// when both 3rd orders are checked; "-" otherwise. "proved" is the ceiling of free channels the
// engine proved during the run ("-": none).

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
    void ceilingProved(int maxChannels, double) override { proved = maxChannels; }
    int proved = -1; // the engine's proved ceiling of free channels, -1: none
    double firstMs = -1;
    double bestMs = -1;
    int bestPlaced = 0;
};

struct Outcome
{
    int placed = 0;    // free channels that got a frequency
    int conflicts = 0; // carriers in conflict, by the plain checker
    int proved = -1;   // ceiling proved by the engine (free channels), -1: none
    double firstMs = 0;
    double bestMs = 0;
    double totalMs = 0;
    std::vector<PlainCarrier> carriers;
};

// Options shared by the table and single runs.
struct Common
{
    int rounds = -1;
    int seed = 0;
    int threads = 0;
    int step = -1;
    int spacing = -1;
    std::string orders; // empty: as the rules say
};

Common g_common;

bool parseOrders(const std::string &text, bool (&on)[5])
{
    for (bool &b : on)
        b = false;
    size_t pos = 0;
    while (pos <= text.size()) {
        const size_t comma = text.find(',', pos);
        const std::string t = text.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
        if (t == "3")
            on[0] = true;
        else if (t == "5")
            on[1] = true;
        else if (t == "7")
            on[2] = true;
        else if (t == "9")
            on[3] = true;
        else if (t == "3tx")
            on[4] = true;
        else
            return false;
        if (comma == std::string::npos)
            break;
        pos = comma + 1;
    }
    return true;
}

// The command line's step, spacing and orders, applied to every rule of a case.
void applyOverrides(BenchCase &c)
{
    bool on[5];
    const bool orders = !g_common.orders.empty() && parseOrders(g_common.orders, on);
    for (PlainRule &r : c.rules) {
        if (g_common.step > 0)
            r.step = g_common.step;
        if (g_common.spacing > 0)
            r.spacing = g_common.spacing;
        if (orders) {
            const int base = r.width[0] >= 0 ? r.width[0] : 26;
            for (int k = 0; k < 5; ++k)
                r.width[k] = on[k] ? (r.width[k] >= 0 ? r.width[k] : base) : -1;
        }
    }
}

int gcd(int a, int b)
{
    while (b) {
        const int t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// The simple ceiling of a case (carriers in all, locked ones included), or -1 when the rules do
// not check both 3rd orders. With both checked, the distances between carriers are all different
// by more than the width, and the smallest is at least the spacing.
int ceiling(const BenchCase &c)
{
    int g = 0, lo = 0, hi = 0, w = -1, spacing = -1;
    for (size_t i = 0; i < c.rules.size(); ++i) {
        const PlainRule &r = c.rules[i];
        if (r.width[0] < 1 || r.width[4] < 1)
            return -1;
        g = gcd(g, r.step);
        lo = i == 0 ? r.lo : std::min(lo, r.lo);
        hi = i == 0 ? r.hi : std::max(hi, r.hi);
        // the farthest distance at which both third orders still hit
        const int reach = std::min(r.width[0], r.width[4]) - 1;
        w = w < 0 ? reach : std::min(w, reach);
        spacing = spacing < 0 ? r.spacing : std::min(spacing, r.spacing);
    }
    if (g <= 0)
        return -1;
    const long long n = (hi - lo) / g + 1;
    const long long wg = w / g;
    const long long sg = (spacing + g - 1) / g;
    long long best = n >= 1 ? 1 : 0;
    for (long long k = 2;; ++k) {
        const long long pairs = k * (k - 1) / 2;
        if ((pairs - 1) * (wg + 1) > n - 1 - sg)
            break;
        best = k;
    }
    return static_cast<int>(best);
}

Outcome runEngine(const BenchCase &c)
{
    ktcalc::KtCalculator calc;
    ktcalc::CalcOptions opt;
    opt.timeBudgetMs = g_common.rounds >= 0 ? std::max(c.budgetMs, 600000) : c.budgetMs;
    opt.maxRounds = g_common.rounds;
    opt.threads = g_common.threads;
    opt.allowRiskPlacement = false;
    calc.setOptions(opt);
    // The run number comes from the runs before: empty runs move it on.
    for (int i = 0; i < g_common.seed; ++i)
        calc.coordinate(ktcalc::CalcInput());
    TimingListener listener;
    calc.setListener(&listener);
    const ktcalc::CalcInput in = c.toInput();
    const auto t0 = Clock::now();
    const std::vector<ktcalc::AllocatedFrequency> res = calc.coordinate(in);
    Outcome o;
    o.totalMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    o.firstMs = listener.firstMs;
    o.bestMs = listener.bestMs;
    o.proved = listener.proved;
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
    std::printf("# rounds %s, seed %d, threads %s%s%s%s\n",
                g_common.rounds >= 0 ? std::to_string(g_common.rounds).c_str() : "- (time budget)",
                g_common.seed, g_common.threads > 0 ? std::to_string(g_common.threads).c_str() : "auto",
                g_common.step > 0 ? (", step " + std::to_string(g_common.step)).c_str() : "",
                g_common.spacing > 0 ? (", spacing " + std::to_string(g_common.spacing)).c_str() : "",
                g_common.orders.empty() ? "" : (", orders " + g_common.orders).c_str());
    std::printf("%-26s %6s %5s %6s %5s %9s %9s %9s | %6s %5s %9s | %s\n", "case", "found", "ceil", "proved",
                "confl", "first ms", "best ms", "total ms", "ff", "confl", "ff ms", "known");
}

void printCase(const BenchCase &c, const Outcome &e, const Outcome &ff)
{
    std::string found = std::to_string(e.placed);
    if (!c.maximize)
        found += "/" + std::to_string(c.channelRule.size());
    // the ceiling counts every carrier; shown for the free ones when there are locked ones
    const int ceil = ceiling(c);
    std::string ceilText =
        ceil < 0 ? "-" : std::to_string(std::max(0, ceil - static_cast<int>(c.locked.size())));
    const std::string proved = e.proved < 0 ? "-" : std::to_string(e.proved);
    std::printf("%-26s %6s %5s %6s %5d %9.1f %9.1f %9.1f | %6d %5d %9.1f | %s\n", c.name.c_str(),
                found.c_str(), ceilText.c_str(), proved.c_str(), e.conflicts, e.firstMs, e.bestMs, e.totalMs,
                ff.placed, ff.conflicts, ff.totalMs, c.known.c_str());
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
    std::printf("%-26s %6s %5s %6s %5d %9.2f %9.2f %9s | %6s %5s %9s | %s (%d at risk)\n", name.c_str(),
                std::to_string(n).c_str(), "-", "-", disagree, total / calls, worst, "-", "-", "-", "-",
                goal.c_str(), atRisk);
    std::fflush(stdout);
}

int runTable(int argc, char **argv)
{
    int budget = 5000;
    int repeat = 1;
    std::string only;
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "--budget"))
            budget = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--repeat"))
            repeat = std::max(1, std::atoi(argv[i + 1]));
        if (!std::strcmp(argv[i], "--case"))
            only = argv[i + 1];
    }
    printHeader();
    if (repeat > 1)
        std::printf("(repeated: case, fewest..most found, most conflicts | ff, ff conflicts | known)\n");
    for (BenchCase c : benchCases(budget)) {
        if (!only.empty() && c.name.compare(0, only.size(), only) != 0)
            continue;
        applyOverrides(c);
        if (repeat > 1) {
            const int firstSeed = g_common.seed;
            Outcome worst, most;
            for (int r = 0; r < repeat; ++r) {
                g_common.seed = firstSeed + r;
                const Outcome e = runEngine(c);
                if (r == 0 || e.placed < worst.placed)
                    worst = e;
                if (r == 0 || e.placed > most.placed)
                    most = e;
                worst.conflicts = std::max(worst.conflicts, e.conflicts);
            }
            g_common.seed = firstSeed;
            const Outcome ff = runFirstFit(c);
            std::printf("%-26s %3d..%-3d %4s %5d | %6d %5d | %s (%d runs)\n", c.name.c_str(), worst.placed,
                        most.placed, "", worst.conflicts, ff.placed, ff.conflicts, c.known.c_str(), repeat);
            std::fflush(stdout);
            continue;
        }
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

// The plain checker and the engine's own check on one rule of 3rd-order spacing 75 kHz:
// 2 x 483.325 - 483.025 = 483.625 is exactly 75 kHz from 483.700 (clear) and 50 kHz from
// 483.675 (a hit on it and, through 2 x 483.325 - 483.675, on 483.025).
bool hitRuleAgrees()
{
    PlainRule rule;
    rule.lo = 470125;
    rule.hi = 699875;
    rule.step = 25;
    rule.spacing = 300;
    rule.width[0] = 75;
    const PlainChecker check({rule}, {});
    BenchCase c;
    c.rules = {rule};
    bool ok = true;
    const struct
    {
        int third;
        int conflicts;
    } rows[] = {{483700, 0}, {483675, 2}};
    for (const auto &row : rows) {
        c.locked = {{483025, 0}, {483325, 0}, {row.third, 0}};
        int engine = 0;
        ktcalc::KtCalculator calc;
        for (const ktcalc::AllocatedFrequency &a : calc.checkFrequencies(c.toInput()))
            engine += a.risk > 0 ? 1 : 0;
        const int plain = check.countConflicts(c.locked);
        if (plain != row.conflicts || engine != row.conflicts) {
            std::printf("hit rule at %d: plain checker %d, engine %d, want %d\n", row.third, plain, engine,
                        row.conflicts);
            ok = false;
        }
    }
    return ok;
}

int runSmoke()
{
    if (!hitRuleAgrees()) {
        std::printf("smoke FAILED\n");
        return 1;
    }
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
    int from = -1, to = -1, count = 200, budget = 5000;
    const int step = g_common.step > 0 ? g_common.step : 25;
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
    applyOverrides(c);
    const Outcome e = runEngine(c);
    for (const PlainCarrier &x : e.carriers)
        if (x.f >= 0)
            std::printf("%.3f\n", x.f / 1000.0);
    const int ceil = ceiling(c);
    std::fprintf(stderr,
                 "%d placed, %d in conflict (plain checker), best after %.1f ms, total %.1f ms, ceiling %s, "
                 "proved %s\n",
                 e.placed, e.conflicts, e.bestMs, e.totalMs,
                 ceil < 0 ? "-" : std::to_string(ceil - static_cast<int>(locks.size())).c_str(),
                 e.proved < 0 ? "-" : std::to_string(e.proved).c_str());
    return 0;
}

} // namespace

// Reads the common options; false on a bad value.
bool parseCommon(int argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string a = argv[i];
        const char *v = argv[i + 1];
        if (a == "--rounds")
            g_common.rounds = std::atoi(v);
        else if (a == "--seed")
            g_common.seed = std::max(0, std::atoi(v));
        else if (a == "--threads")
            g_common.threads = std::max(0, std::atoi(v));
        else if (a == "--step")
            g_common.step = std::atoi(v);
        else if (a == "--spacing")
            g_common.spacing = std::atoi(v);
        else if (a == "--orders") {
            bool on[5];
            if (!parseOrders(v, on)) {
                std::fprintf(stderr, "--orders wants a list of 3, 5, 7, 9, 3tx\n");
                return false;
            }
            g_common.orders = v;
        }
    }
    return true;
}

int main(int argc, char **argv)
{
    if (!parseCommon(argc, argv))
        return 2;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--smoke"))
            return runSmoke();
        if (!std::strcmp(argv[i], "--run"))
            return runOne(argc, argv);
        if (!std::strcmp(argv[i], "--help")) {
            std::printf("ktcalc_bench [--budget MS] [--case PREFIX] | --smoke | --run --from MHZ --to MHZ "
                        "[--rules P-A|P-B|P-S|ODD5|EXACT] [--count N] [--exclude LO-HI]... [--lock MHZ]... "
                        "[--budget MS]\n"
                        "common: [--rounds N] [--seed S] [--threads N] [--step KHZ] [--spacing KHZ] "
                        "[--orders 3,5,7,9,3tx]\n");
            return 0;
        }
    }
    return runTable(argc, argv);
}
