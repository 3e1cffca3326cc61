/*
 * Builds the frequency planning problems of the bench, with all frequencies in kHz. makeRule()
 * turns a rule name into spacing and widths; simple() wraps one such rule into a case, while
 * mixedCase() draws a large case over twelve rules from a generator with a fixed seed, so that
 * each run gets the same problem. toInput() then translates a case into the calculator's own input
 * types.
 */
#include "benchcase.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace {

struct Lcg
{
    uint64_t s;
    int below(int n)
    {
        // The product is meant to wrap at 64 bits. The result is taken from the upper bits, since
        // the low bits of such a generator repeat after short periods. n must be above zero.
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((s >> 33) % static_cast<uint64_t>(n));
    }
};

BenchCase simple(const std::string &name, int lo, int hi, int step, const std::string &rules, int count,
                 bool maximize, const std::string &known, int budgetMs)
{
    BenchCase c;
    c.name = name;
    c.rules = {makeRule(lo, hi, step, rules)};
    // One entry for each channel asked for, all pointing at the case's only rule.
    c.channelRule.assign(count, 0);
    c.maximize = maximize;
    c.known = known;
    c.budgetMs = budgetMs;
    return c;
}

// Four models with different bands and steps; each in three stabilities (the wider the
// protection, the more robust).
std::vector<PlainRule> mixedRules()
{
    struct M
    {
        int lo, hi, step;
        const char *rules;
    };
    const M models[4] = {{470000, 608000, 25, "P-A"},
                         {520000, 698000, 25, "P-B"},
                         {470000, 560000, 125, "P-A"},
                         {550000, 698000, 25, "P-S"}};
    std::vector<PlainRule> out;
    for (const M &m : models) {
        // Each model yields three neighbouring rules, so model m in stability s has index 3 * m +
        // s.
        for (int s = 0; s < 3; ++s) {
            PlainRule r = makeRule(m.lo, m.hi, m.step, m.rules);
            const int extra = (1 - s) * 25; // more robust: wider, more channels: narrower
            // For P-A the spacing becomes 300, 250 and 200 and the width 51, 26 and 1. Negative
            // widths mark orders that are not checked and must stay negative; the lower bound of 1
            // keeps a checked order checked.
            r.spacing = std::max(r.step, r.spacing + 2 * extra);
            for (int &w : r.width)
                if (w >= 0)
                    w = std::max(1, w + extra);
            out.push_back(r);
        }
    }
    return out;
}

BenchCase mixedCase(const std::string &name, int channels, int locked, int exclusions, bool scan,
                    int budgetMs, const std::string &known)
{
    BenchCase c;
    c.name = name;
    c.rules = mixedRules();
    c.budgetMs = budgetMs;
    c.known = known;
    c.maximize = false;
    // Everything below draws from this one sequence, so adding, dropping or reordering a draw
    // changes the rest of the case.
    Lcg rng{12345};
    for (int i = 0; i < exclusions; ++i) {
        // Starts lie on the 25 kHz grid from 470000 to 697975, and each range is 1000 to 2975 kHz
        // wide, so the last ones may reach past 698000.
        const int lo = 470000 + 25 * rng.below((698000 - 470000) / 25);
        c.exclusions.push_back({lo, lo + 1000 + 25 * rng.below(80)});
    }
    if (scan) {
        // 2000 points over 470-698 MHz; runs of points above -85 dBm become excluded ranges
        const int points = 2000;
        const double step = (698000.0 - 470000.0) / (points - 1);
        int runStart = -1;
        // The extra turn at i == points counts as not above and closes a run that lasts to the
        // final point. Points 301 to 329 are above whatever is drawn, so about 504.3 to 507.5 MHz
        // is excluded for certain.
        for (int i = 0; i <= points; ++i) {
            const bool above = i < points && (rng.below(100) < 6 || (i > 300 && i < 330));
            const int f = static_cast<int>(470000 + i * step);
            if (above && runStart < 0)
                runStart = f;
            if (!above && runStart >= 0) {
                // The run ended one point earlier; a run of a single point gives a range with
                // equal ends.
                c.exclusions.push_back({runStart, static_cast<int>(470000 + (i - 1) * step)});
                runStart = -1;
            }
        }
    }
    // Locked carriers: a clean set found by the plain checker in a scattered order.
    PlainChecker check(c.rules, c.exclusions);
    std::vector<PlainCarrier> placed;
    // The cap on tries ends the search in a crowded band, where fewer carriers than asked for may
    // be placed.
    for (int tries = 0; static_cast<int>(placed.size()) < locked && tries < 100000; ++tries) {
        PlainCarrier x;
        x.rule = rng.below(static_cast<int>(c.rules.size()));
        const PlainRule &r = c.rules[x.rule];
        // The added 1 makes the upper band edge itself a possible carrier: 470000 to 560000 in
        // steps of 125 has 721 positions.
        x.f = r.lo + r.step * rng.below((r.hi - r.lo) / r.step + 1);
        if (check.fits(placed, x))
            placed.push_back(x);
    }
    c.locked = placed;
    for (int i = 0; i < channels - locked; ++i)
        c.channelRule.push_back(rng.below(static_cast<int>(c.rules.size())));
    return c;
}

} // namespace

// The bench's rules are named by the farthest distance at which a product still hits (25: a
// product one 25 kHz step from a carrier hits it); W is one kHz more.
static int widthReaching(int farthestHitKhz)
{
    return farthestHitKhz + 1;
}

PlainRule makeRule(int loKhz, int hiKhz, int step, const std::string &rules)
{
    PlainRule r;
    r.lo = loKhz;
    r.hi = hiKhz;
    r.step = step;
    if (rules == "P-A") {
        r.spacing = 250;
        r.width[0] = widthReaching(25);
        r.width[4] = widthReaching(25);
    } else if (rules == "P-B") {
        r.spacing = 250;
        r.width[0] = widthReaching(25);
        r.width[1] = widthReaching(25);
        r.width[4] = widthReaching(25);
    } else if (rules == "P-S") {
        r.spacing = 350;
        r.width[0] = widthReaching(100);
        r.width[4] = widthReaching(50);
        r.width[1] = widthReaching(50);
    } else if (rules == "ODD5") {
        r.spacing = 250;
        r.width[0] = widthReaching(25);
        r.width[1] = widthReaching(25);
        r.width[4] = widthReaching(25);
    } else if (rules == "EXACT") {
        // The spacing is a single step and the width 1, so in whole kHz only a product exactly on
        // a carrier hits it.
        r.spacing = step;
        r.width[0] = widthReaching(0);
        r.width[4] = widthReaching(0);
    } else {
        // A mistyped name stops here instead of giving a rule without any protection set.
        throw std::invalid_argument("unknown rules " + rules);
    }
    return r;
}

ktcalc::CalcInput BenchCase::toInput() const
{
    ktcalc::CalcInput in;
    in.txTxIm = true;
    in.minSpacingKhz = 0;
    for (const PlainRule &r : rules) {
        ktcalc::BandProfile b;
        b.freqStartKhz = r.lo;
        b.freqEndKhz = r.hi;
        b.stepSizeKhz = r.step;
        ktcalc::BandProfile::ChannelSpacingRow row;
        row.rfMode = 0;
        // A plain rule has one spacing and one width per order, so the same value fills all three
        // slots.
        for (int s = 0; s < 3; ++s)
            row.spacingKhz[s] = r.spacing;
        b.channelSpacingRows.push_back(row);
        for (int k = 0; k < ktcalc::ImOrderCount; ++k) {
            // A negative width switches the order off.
            b.im[k].checked = r.width[k] >= 0;
            for (int s = 0; s < 3; ++s)
                b.im[k].spacingKhz[s] = r.width[k];
        }
        in.profiles.push_back(b);
    }
    // Numbers run from 1 through the locked carriers and then on through the free channels.
    // Profiles were added in the order of the rules, so a rule index serves as profile index
    // unchanged.
    int id = 1;
    for (const PlainCarrier &l : locked) {
        ktcalc::ChannelInput ch;
        ch.id = id++;
        ch.profile = l.rule;
        ch.frequencyKhz = l.f;
        ch.locked = true;
        in.channels.push_back(ch);
    }
    for (int r : channelRule) {
        ktcalc::ChannelInput ch;
        ch.id = id++;
        ch.profile = r;
        ch.priority = 1;
        in.channels.push_back(ch);
    }
    for (const PlainRange &x : exclusions) {
        ktcalc::ForbiddenRange f;
        f.startKhz = x.lo;
        f.endKhz = x.hi;
        in.exclusions.push_back(f);
    }
    return in;
}

std::vector<BenchCase> benchCases(int budgetMs)
{
    std::vector<BenchCase> cases;
    // Cases that maximize ask for more channels than the known figure, here 40 against 12, so that
    // the request itself does not limit the result.
    cases.push_back(simple("1 602-608 P-A", 602000, 608000, 25, "P-A", 40, true, "12", budgetMs));
    cases.push_back(simple("2 602-608 P-B", 602000, 608000, 25, "P-B", 40, true, "12", budgetMs));
    cases.push_back(simple("3 470-608 P-A 24 req", 470000, 608000, 25, "P-A", 24, false, "24", budgetMs));
    cases.push_back(simple("4 470-608 odd<=5 16 req", 470000, 608000, 25, "ODD5", 16, false, "16", budgetMs));
    // Grid points and marks of optimal Golomb rulers: 7 marks need a length of 25, hence 26
    // points, which puts the band at 600000 to 600625.
    const int golomb[7][2] = {{26, 7}, {56, 10}, {107, 13}, {217, 18}, {334, 21}, {554, 27}, {586, 28}};
    for (const auto &g : golomb) {
        const int lo = 600000;
        cases.push_back(simple("5 golomb " + std::to_string(g[0]) + " pts", lo, lo + 25 * (g[0] - 1), 25,
                               "EXACT", std::min(40, g[0]), true, std::to_string(g[1]), budgetMs));
    }
    cases.push_back(
        simple("6 470-608 P-A", 470000, 608000, 25, "P-A", 80, true, "ff 41, search 42", budgetMs));
    cases.push_back(
        simple("7 470-608 P-B", 470000, 608000, 25, "P-B", 80, true, "ff 39, search 41", budgetMs));
    cases.push_back(
        simple("8 470-608 P-S", 470000, 608000, 25, "P-S", 80, true, "ff 30, search 32", budgetMs));
    BenchCase c9 =
        simple("9 P-B, 4 TV excluded", 470000, 608000, 25, "P-B", 80, true, "ff 37, search 40", budgetMs);
    c9.exclusions = {{470000, 476000}, {506000, 512000}, {548000, 554000}, {584000, 590000}};
    cases.push_back(c9);
    // Copied after the exclusions were set, so it keeps them; the eight locked carriers lie
    // outside those ranges and come on top of the 80 free channels.
    BenchCase c10 = c9;
    c10.name = "10 case 9 + 8 locked";
    c10.known = "ff 36, search 37";
    for (int f : {477500, 478750, 482500, 488750, 496250, 505500, 517500, 520000})
        c10.locked.push_back({f, 0});
    cases.push_back(c10);
    cases.push_back(simple("15 600-608 P-A", 600000, 608000, 25, "P-A", 40, true, "14 exists", budgetMs));
    cases.push_back(simple("16 470-542 P-S", 470000, 542000, 25, "P-S", 60, true, "27", budgetMs));
    // The large cases get at least 10 and 30 seconds, however small the budget passed in.
    cases.push_back(mixedCase("11 400 ch, 4 models", 400, 20, 10, true, std::max(budgetMs, 10000), "report"));
    cases.push_back(mixedCase("12 1000 ch cap", 1000, 0, 0, false, std::max(budgetMs, 30000), "< 60 s"));
    return cases;
}

BenchCase smokeCase()
{
    // The band and rule of case 1 with half the channels and a fixed budget of 300 ms.
    return simple("smoke 602-608 P-A", 602000, 608000, 25, "P-A", 20, true, "12", 300);
}
