// Seeded random coordination problems, thousands per run: bands of every built-in profile and
// hand-made ones, exclusions that leave none, part or all of a band, inclusions, TV channels,
// RF-scan rows, locked channels inside and outside what is left, 0 to 200 channels, every
// inter-modulation option. Every run must end (with frequencies or with none), every channel
// the engine calls clean must be clean under the plain checker below (written from the rules as
// a user reads them, sharing nothing with the engine), and locked channels keep their frequency.
//
//   tst_planproperties [--draws N] [--seed S] [--draw I] [--budget M] [Qt Test options]
//     --draws N  problems to draw (default 2000)
//     --seed S   first seed (default 20261231); draw i uses seed S + i
//     --draw I   only draw I (to replay a failure)
//     --budget M at most M ms per run (for long runs by hand: more draws per hour)
//     --time S   stop drawing after S s (default 240, at least 100 draws; 0: never), so that a
//                slow machine (a sanitized build, every core busy) draws what fits its test
//                timeout instead of running past it; an explicit --draws draws them all

#include "coordination/calcsnapshotbuilder.h"
#include "files/filemanager.h"
#include "ktcalculator.h"
#include "model/band.h"
#include "model/manufacture.h"
#include "model/model.h"
#include "model/specificfrequency.h"

#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

long long g_draws = 2000;
unsigned long long g_seed = 20261231ULL;
long long g_only = -1;
int g_budgetMs = -1;
long long g_timeS = 240;
constexpr long long kLeastDraws = 100;

using ktcalc::BandProfile;
using ktcalc::CalcInput;
using ktcalc::ChannelInput;
using ktcalc::ForbiddenRange;

struct Span
{
    long long lo;
    long long hi;
};

// What one channel must respect, read from its band and the input as the user sets them.
struct PlainChannel
{
    long long f = -1;
    int spacing = 1;
    int width[5] = {-1, -1, -1, -1, -1}; // 2-Tx 3rd, 5th, 7th, 9th, 3-Tx 3rd: hit when |f - p| < width
    bool source = true;
    int filter = -1; // -1 none, 0 fixed window [fLo, fHi], 1 window [f + fLo, f + fHi]
    long long fLo = 0;
    long long fHi = 0;
    int step = 1;
    std::vector<Span> usable; // closed ranges the carrier may take
};

bool inside(const std::vector<Span> &set, long long f)
{
    for (const Span &s : set)
        if (f >= s.lo && f <= s.hi)
            return true;
    return false;
}

// Removes the closed range [lo, hi] from a set of closed ranges.
void cut(std::vector<Span> &set, long long lo, long long hi)
{
    std::vector<Span> out;
    for (const Span &s : set) {
        if (hi < s.lo || lo > s.hi) {
            out.push_back(s);
            continue;
        }
        if (s.lo < lo)
            out.push_back({s.lo, lo - 1});
        if (s.hi > hi)
            out.push_back({hi + 1, s.hi});
    }
    set = out;
}

bool forBand(const ForbiddenRange &r, const BandProfile *band)
{
    return r.modelProfile.empty() || r.modelProfile == "Generic Device" ||
           (band && band->modelProfile == r.modelProfile);
}

PlainChannel plainChannel(const CalcInput &in, const ChannelInput &ch)
{
    PlainChannel p;
    const BandProfile *band = ch.profile >= 0 && ch.profile < static_cast<int>(in.profiles.size())
                                  ? &in.profiles[ch.profile]
                                  : nullptr;
    const int col = ch.stability >= 0 && ch.stability <= 2 ? ch.stability : 1;
    p.step = 1;
    if (band)
        p.step = band->tableStepKhz > 0 ? band->tableStepKhz
                                        : std::max(1, static_cast<int>(std::llround(band->stepSizeKhz)));
    int rowSpacing = 0;
    if (band) {
        const int mode = ch.rfMode >= 0 ? ch.rfMode : band->rfMode;
        bool found = false;
        for (int pass = 0; pass < 2 && !found; ++pass)
            for (const BandProfile::ChannelSpacingRow &row : band->channelSpacingRows)
                if (!found && row.rfMode == (pass == 0 ? mode : band->rfMode)) {
                    rowSpacing = row.spacingKhz[col];
                    found = true;
                }
        if (!found)
            rowSpacing = mode == 0 ? 375 : 250;
    }
    const int own = in.minSpacingKhz >= 0 ? in.minSpacingKhz : ch.minimumSpacingKhz;
    p.spacing = std::max({rowSpacing, own, 1});
    for (int k = 0; k < 5 && band; ++k)
        if (band->im[k].checked)
            p.width[k] = band->im[k].spacingKhz[col] > 0 ? band->im[k].spacingKhz[col] : (p.step + 1) / 2;
    if (band && band->filterType == 1 && band->filterStartKhz[col] < band->filterEndKhz[col]) {
        p.filter = 1;
        p.fLo = band->filterStartKhz[col];
        p.fHi = band->filterEndKhz[col];
    } else if (band && band->filterType == 0 && band->centralFrequencyKhz > 0 &&
               band->filterStartKhz[col] < band->filterEndKhz[col]) {
        p.filter = 0;
        p.fLo = band->centralFrequencyKhz + band->filterStartKhz[col];
        p.fHi = band->centralFrequencyKhz + band->filterEndKhz[col];
    }
    if (band && !band->txPowers.empty())
        for (const BandProfile::TxPowerRow &row : band->txPowers)
            if (std::fabs(row.txPower - ch.txPower) < 1e-9) {
                p.source = row.intermodCheck;
                break;
            }
    // The band's frequencies: its table ranges, else its specific rows, else start to end, else
    // the whole tuning range of the program.
    if (band) {
        for (const ktcalc::KhzInterval &r : band->tableRanges)
            p.usable.push_back({r.lo, r.hi});
        if (p.usable.empty()) {
            for (const BandProfile::SpecificRow &row : band->specificRows) {
                if (row.type == 0 && row.startKhz >= 0)
                    p.usable.push_back({row.startKhz, row.startKhz});
                else if (row.type == 1 && row.startKhz >= 0 && row.endKhz >= 0)
                    p.usable.push_back(
                        {std::min(row.startKhz, row.endKhz), std::max(row.startKhz, row.endKhz)});
            }
            if (p.usable.empty() && band->freqStartKhz >= 0 && band->freqEndKhz >= 0)
                p.usable.push_back({std::min(band->freqStartKhz, band->freqEndKhz),
                                    std::max(band->freqStartKhz, band->freqEndKhz)});
        }
    }
    if (p.usable.empty())
        p.usable.push_back({150000, 2000000});
    if (ch.inclusionBound) {
        std::vector<Span> kept;
        for (const Span &s : p.usable) {
            const long long lo = std::max<long long>(s.lo, ch.inclusion.lo);
            const long long hi = std::min<long long>(s.hi, ch.inclusion.hi);
            if (lo <= hi)
                kept.push_back({lo, hi});
        }
        p.usable = kept;
    }
    auto avoid = [&](const ForbiddenRange &r, long long guard) {
        if (!r.checked || !forBand(r, band) || r.startKhz < 0)
            return;
        if (r.single)
            cut(p.usable, r.startKhz - p.spacing + 1, r.startKhz + p.spacing - 1);
        else if (r.endKhz >= 0)
            cut(p.usable, std::min(r.startKhz, r.endKhz) - guard, std::max(r.startKhz, r.endKhz) + guard);
    };
    for (const ForbiddenRange &r : in.exclusions)
        avoid(r, 0);
    if (in.scansOn)
        for (const ForbiddenRange &r : in.scans)
            avoid(r, 0);
    if (in.tvChannelsOn)
        for (const ForbiddenRange &r : in.tvChannels)
            if (!r.single)
                avoid(r, std::max(0, in.guardBandKhz));
    return p;
}

// Sources of products besides the carriers: exclusions, scan rows and TV channels marked as
// sources, and the further sources of the input.
std::vector<Span> externalSources(const CalcInput &in)
{
    std::vector<Span> out;
    auto add = [&out](const ForbiddenRange &r) {
        if (!r.checked || !r.imSource || r.startKhz < 0)
            return;
        if (r.single || r.endKhz < 0)
            out.push_back({r.startKhz, r.startKhz});
        else
            out.push_back({std::min(r.startKhz, r.endKhz), std::max(r.startKhz, r.endKhz)});
    };
    for (const ForbiddenRange &r : in.exclusions)
        add(r);
    if (in.scansOn)
        for (const ForbiddenRange &r : in.scans)
            add(r);
    if (in.tvChannelsOn)
        for (const ForbiddenRange &r : in.tvChannels)
            if (r.endKhz >= 0)
                add(r);
    for (const ktcalc::ImSource &s : in.imSources)
        if (s.startKhz >= 0)
            out.push_back({std::min(s.startKhz, s.endKhz), std::max(s.startKhz, s.endKhz)});
    return out;
}

// One contributor to a product: a carrier (index) or an external source (-1), as a range.
struct Contributor
{
    Span at;
    int carrier;
};

// Why channel v is not clean, or "" when it is. Every product is written out: m a - (m - 1) b
// for the two-transmitter orders, a + b - c for the three-transmitter one, over every carrier
// but v and every external source.
// The carriers' own products count whether or not the run avoided them (a result tells them).
std::string whyNotClean(const CalcInput &in, const std::vector<PlainChannel> &chs,
                        const std::vector<Span> &ext, size_t v)
{
    const PlainChannel &victim = chs[v];
    const long long f = victim.f;
    if (f % victim.step != 0)
        return "off the band's step";
    if (!inside(victim.usable, f))
        return "outside what the band, inclusion and exclusions leave";
    for (size_t j = 0; j < chs.size(); ++j)
        if (j != v && chs[j].f >= 0 && std::llabs(chs[j].f - f) < std::max(victim.spacing, chs[j].spacing))
            return "closer than the carrier spacing to channel " + std::to_string(j);
    std::vector<Contributor> all;
    for (size_t j = 0; j < chs.size(); ++j)
        if (j != v && chs[j].f >= 0 && chs[j].source)
            all.push_back({{chs[j].f, chs[j].f}, static_cast<int>(j)});
    for (const Span &e : ext)
        all.push_back({e, -1});
    auto admitted = [&](std::initializer_list<const Contributor *> parts, bool own) {
        if (victim.filter < 0 || (own && in.txTxPassesFilter))
            return true;
        const long long lo = victim.filter == 0 ? victim.fLo : f + victim.fLo;
        const long long hi = victim.filter == 0 ? victim.fHi : f + victim.fHi;
        for (const Contributor *c : parts)
            if (c->at.hi < lo || c->at.lo > hi)
                return false;
        return true;
    };
    auto near = [f](long long lo, long long hi, int width) {
        const long long d = f < lo ? lo - f : (f > hi ? f - hi : 0);
        return d < width;
    };
    static const char *names[5] = {"2-Tx 3rd", "2-Tx 5th", "2-Tx 7th", "2-Tx 9th", "3-Tx 3rd"};
    const int n = static_cast<int>(all.size());
    for (int k = 0; k < 4; ++k) {
        if (victim.width[k] < 0)
            continue;
        const long long m = k + 2;
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < n; ++b) {
                if (a == b)
                    continue;
                const bool own = all[a].carrier >= 0 && all[b].carrier >= 0;
                const long long lo = m * all[a].at.lo - (m - 1) * all[b].at.hi;
                const long long hi = m * all[a].at.hi - (m - 1) * all[b].at.lo;
                if (near(lo, hi, victim.width[k]) && admitted({&all[a], &all[b]}, own))
                    return std::string(names[k]) + " of " + std::to_string(all[a].carrier) + "," +
                           std::to_string(all[b].carrier);
            }
    }
    if (victim.width[4] < 0)
        return "";
    // a + b - c near f: with the contributors sorted by their lower edge, c's range is found by
    // search (every range here is either a point or an external source).
    std::vector<int> order(n);
    for (int i = 0; i < n; ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&all](int x, int y) { return all[x].at.lo < all[y].at.lo; });
    long long widest = 0;
    for (const Contributor &c : all)
        widest = std::max(widest, c.at.hi - c.at.lo);
    const int w = victim.width[4];
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) {
            // c with a + b - c.hi - (w - 1) <= f <= a + b - c.lo + (w - 1) on the sums' edges
            const long long sumLo = all[a].at.lo + all[b].at.lo, sumHi = all[a].at.hi + all[b].at.hi;
            const long long cLoMin = sumLo - f - (w - 1) - widest, cLoMax = sumHi - f + (w - 1);
            auto first = std::lower_bound(order.begin(), order.end(), cLoMin,
                                          [&all](int x, long long value) { return all[x].at.lo < value; });
            for (auto it = first; it != order.end() && all[*it].at.lo <= cLoMax; ++it) {
                const int c = *it;
                if (c == a || c == b)
                    continue;
                const bool own = all[a].carrier >= 0 && all[b].carrier >= 0 && all[c].carrier >= 0;
                if (near(sumLo - all[c].at.hi, sumHi - all[c].at.lo, w) &&
                    admitted({&all[a], &all[b], &all[c]}, own))
                    return std::string(names[4]) + " of " + std::to_string(all[a].carrier) + "," +
                           std::to_string(all[b].carrier) + "," + std::to_string(all[c].carrier);
            }
        }
    return "";
}

// ---- the draws ----

struct Draw
{
    CalcInput input;
    ktcalc::CalcOptions options;
};

class Drawer
{
public:
    Drawer(unsigned long long seed, const std::vector<BandProfile> &builtIn)
        : m_rng(seed)
        , m_builtIn(builtIn)
    {}

    Draw draw()
    {
        Draw d;
        CalcInput &in = d.input;
        const int bands = 1 + pick(3);
        for (int b = 0; b < bands; ++b)
            in.profiles.push_back(chance(50) && !m_builtIn.empty() ? m_builtIn[pick(m_builtIn.size())]
                                                                   : handMade());
        if (chance(30)) {
            // the options of the Frequency Plan window's 5th order and 3-Tx check on every band
            const bool fifth = chance(50), threeTx = chance(50);
            for (BandProfile &p : in.profiles) {
                p.im[1].checked = fifth;
                p.im[4].checked = threeTx;
            }
        }
        const Span whole = span(in.profiles[pick(in.profiles.size())]);
        in.txTxIm = chance(70);
        in.txTxPassesFilter = chance(60);
        in.multipointOn = false;
        in.minSpacingKhz = chance(70) ? -1 : pick(600);
        in.guardBandKhz = chance(20) ? 0 : 1000;
        // Exclusions: none, some, one over the whole band, one over everything the screens allow.
        const unsigned long long ex = pick(4) * pick(4);
        for (unsigned long long i = 0; i < ex; ++i)
            in.exclusions.push_back(forbidden(whole, chance(20)));
        if (chance(15))
            in.exclusions.push_back(over(whole));
        if (chance(8))
            in.exclusions.push_back(over({150000, 2000000}));
        in.scansOn = chance(40);
        for (int i = pick(4); i > 0; --i)
            in.scans.push_back(forbidden(whole, false));
        in.tvChannelsOn = chance(50);
        for (int i = pick(5); i > 0; --i) {
            ForbiddenRange tv;
            tv.startKhz = static_cast<int>(whole.lo + pick(std::max<long long>(1, whole.hi - whole.lo)));
            tv.endKhz = tv.startKhz + (chance(50) ? 6000 : 8000);
            tv.checked = chance(70);
            tv.imSource = chance(10);
            in.tvChannels.push_back(tv);
        }
        if (chance(10)) {
            ForbiddenRange tv = over(whole);
            in.tvChannels.push_back(tv);
        }
        if (chance(10)) {
            ktcalc::ImSource s;
            s.startKhz = static_cast<int>(whole.lo + pick(std::max<long long>(1, whole.hi - whole.lo)));
            s.endKhz = s.startKhz + pick(2) * pick(200);
            in.imSources.push_back(s);
        }
        // Channels: mostly few, now and then up to 200.
        const double u = std::uniform_real_distribution<double>(0.0, 1.0)(m_rng);
        const int count = static_cast<int>(200 * u * u * u * u + 0.5);
        // Now and then one channel whose band is not found (the whole tuning range at 1 kHz).
        const bool bandless = chance(4);
        for (int i = 0; i < count; ++i) {
            ChannelInput ch;
            ch.id = i + 1;
            ch.profile = bandless && i == 0 ? -1 : static_cast<int>(pick(in.profiles.size()));
            ch.stability = chance(5) ? 7 : pick(3);
            ch.priority = pick(3);
            ch.rfMode = chance(80) ? -1 : pick(3);
            ch.txPower = chance(50) ? -1.0 : (chance(50) ? 10.0 : 50.0);
            ch.minimumSpacingKhz = chance(50) ? 250 : pick(400);
            const Span own = ch.profile >= 0 ? span(in.profiles[ch.profile]) : whole;
            if (chance(15)) {
                ch.locked = true;
                // on the band, off it, or off the step
                ch.frequencyKhz =
                    static_cast<int>(chance(80) ? own.lo + pick(std::max<long long>(1, own.hi - own.lo))
                                                : 150000 + pick(1850000));
            } else if (chance(10)) {
                ch.frequencyKhz = static_cast<int>(own.lo + pick(std::max<long long>(1, own.hi - own.lo)));
            }
            if (chance(15)) {
                ch.inclusionBound = true;
                const long long a = own.lo - 2000 + pick(std::max<long long>(1, own.hi - own.lo + 4000));
                ch.inclusion = {static_cast<int>(a), static_cast<int>(chance(20) ? a : a + pick(20000))};
            }
            in.channels.push_back(ch);
        }
        // Short runs: a run's end by its time budget (the path the program takes) or by a count of
        // rounds.
        d.options.timeBudgetMs = 5 + static_cast<int>(pick(25));
        d.options.maxRounds = chance(60) ? static_cast<int>(pick(3)) : -1;
        d.options.threads = 1 + static_cast<int>(pick(3));
        d.options.allowRiskPlacement = chance(25);
        return d;
    }

private:
    bool chance(int percent) { return pick(100) < static_cast<unsigned long long>(percent); }
    unsigned long long pick(unsigned long long n)
    {
        return n == 0 ? 0 : std::uniform_int_distribution<unsigned long long>(0, n - 1)(m_rng);
    }

    static Span span(const BandProfile &b)
    {
        long long lo = 2000000, hi = 150000;
        for (const ktcalc::KhzInterval &r : b.tableRanges)
            lo = std::min<long long>(lo, r.lo), hi = std::max<long long>(hi, r.hi);
        if (lo > hi && b.freqStartKhz >= 0 && b.freqEndKhz >= 0)
            lo = std::min(b.freqStartKhz, b.freqEndKhz), hi = std::max(b.freqStartKhz, b.freqEndKhz);
        if (lo > hi)
            lo = 150000, hi = 2000000;
        return {lo, hi};
    }

    ForbiddenRange forbidden(const Span &band, bool single)
    {
        ForbiddenRange r;
        r.single = single;
        r.startKhz =
            static_cast<int>(band.lo - 5000 + pick(std::max<long long>(1, band.hi - band.lo + 10000)));
        r.endKhz = single ? -1 : r.startKhz + static_cast<int>(pick(chance(20) ? 60000 : 3000));
        r.checked = chance(85);
        r.imSource = chance(15);
        if (chance(10))
            r.modelProfile = "Generic Device";
        return r;
    }

    ForbiddenRange over(const Span &s)
    {
        ForbiddenRange r;
        r.startKhz = static_cast<int>(s.lo - pick(3000));
        r.endKhz = static_cast<int>(s.hi + pick(3000));
        return r;
    }

    BandProfile handMade()
    {
        BandProfile b;
        b.modelProfile = "Maker-Model-B" + std::to_string(pick(3));
        static const int steps[] = {1, 5, 10, 25, 50, 100, 125, 250};
        const int step = steps[pick(8)];
        const long long width = chance(10) ? pick(3) * step : 1 + pick(chance(30) ? 200000 : 40000);
        const long long lo = 150000 + pick(1800000);
        b.freqStartKhz = static_cast<int>(lo);
        b.freqEndKhz = static_cast<int>(std::min<long long>(2000000, lo + width));
        if (chance(5))
            std::swap(b.freqStartKhz, b.freqEndKhz);
        if (chance(5))
            b.freqStartKhz = b.freqEndKhz = -1;
        b.stepSizeKhz = chance(10) ? step + 0.4 : step;
        if (chance(15)) {
            b.tableStepKhz = step;
            const int parts = 1 + pick(3);
            for (int i = 0; i < parts; ++i) {
                const long long a = lo + pick(std::max<long long>(1, width));
                b.tableRanges.push_back({static_cast<int>(a), static_cast<int>(a + pick(20000))});
            }
        } else if (chance(15)) {
            for (int i = 1 + pick(4); i > 0; --i) {
                BandProfile::SpecificRow row;
                row.type = pick(3) - 1;
                row.startKhz = static_cast<int>(lo + pick(std::max<long long>(1, width)));
                row.endKhz = row.startKhz + pick(10000);
                b.specificRows.push_back(row);
            }
        }
        b.rfMode = pick(3);
        for (int m = 0; m < 3; ++m) {
            if (chance(20))
                continue;
            BandProfile::ChannelSpacingRow row;
            row.rfMode = m;
            for (int &s : row.spacingKhz)
                s = static_cast<int>(pick(600));
            b.channelSpacingRows.push_back(row);
        }
        for (int k = 0; k < 5; ++k) {
            b.im[k].checked = chance(k == 0 ? 80 : 40);
            for (int &s : b.im[k].spacingKhz)
                s = chance(20) ? 0 : static_cast<int>(pick(120));
        }
        b.filterType = static_cast<int>(pick(3)) - 1;
        for (int c = 0; c < 3; ++c) {
            b.filterStartKhz[c] = -static_cast<int>(pick(40000));
            b.filterEndKhz[c] = static_cast<int>(pick(40000));
        }
        b.centralFrequencyKhz = chance(80) ? static_cast<int>(lo + width / 2) : 0;
        if (chance(30)) {
            b.txPowers.push_back({10.0, chance(70)});
            b.txPowers.push_back({50.0, chance(70)});
        }
        return b;
    }

    std::mt19937_64 m_rng;
    const std::vector<BandProfile> &m_builtIn;
};

} // namespace

class TstPlanProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyProblemEndsCleanly();
    void aBandLeftEmptyGivesNoFrequency_data();
    void aBandLeftEmptyGivesNoFrequency();
    void aNarrowedBuiltInBandKeepsToItsRows_data();
    void aNarrowedBuiltInBandKeepsToItsRows();

private:
    std::vector<BandProfile> m_builtIn;
};

void TstPlanProperties::initTestCase()
{
    FileManager files;
    QList<Manufacture *> makers;
    QVERIFY(files.importModelProfile(QStringLiteral(":/data/Model Profile.json"), makers, 1));
    for (const Manufacture *m : makers)
        for (const Model *model : m->models())
            for (const Band *band : model->bands())
                m_builtIn.push_back(
                    CalcSnapshotBuilder::bandProfile(m->manufactureName(), model->modelName(), band));
    qDeleteAll(makers);
    QVERIFY(m_builtIn.size() >= 10);
}

void TstPlanProperties::everyProblemEndsCleanly()
{
    QElapsedTimer timer;
    timer.start();
    long long placed = 0, clean = 0, empty = 0, refused = 0;
    ktcalc::KtCalculator calc;
    const long long first = g_only >= 0 ? g_only : 0;
    long long last = g_only >= 0 ? g_only + 1 : g_draws;
    for (long long i = first; i < last; ++i) {
        if (g_timeS > 0 && i - first >= kLeastDraws && timer.elapsed() > g_timeS * 1000) {
            qInfo("the time of %lld s is spent: %lld of %lld draws made (the machine is slow)", g_timeS,
                  i - first, last - first);
            last = i;
            break;
        }
        Drawer drawer(g_seed + static_cast<unsigned long long>(i), m_builtIn);
        const Draw d = drawer.draw();
        const QString where = QStringLiteral("draw %1 (seed %2): ").arg(i).arg(g_seed + i);
        ktcalc::CalcOptions options = d.options;
        if (g_budgetMs >= 0)
            options.timeBudgetMs = std::min(options.timeBudgetMs, g_budgetMs);
        calc.setOptions(options);
        const std::vector<ktcalc::AllocatedFrequency> result = calc.coordinate(d.input);
        QCOMPARE(result.size(), d.input.channels.size());
        if (calc.lastStatus() == ktcalc::KtCalculator::InvalidInput) {
            // Refused whole (a grid of millions of points on several rules): no frequency at all.
            QVERIFY2(calc.lastError() == "frequency grid too large",
                     qPrintable(where + QString::fromStdString(calc.lastError())));
            for (const ktcalc::AllocatedFrequency &a : result)
                QCOMPARE(a.frequency, -1);
            ++refused;
            continue;
        }
        QVERIFY2(calc.lastStatus() == ktcalc::KtCalculator::Ok,
                 qPrintable(where + QString::fromStdString(calc.lastError())));

        std::vector<PlainChannel> chs;
        for (size_t c = 0; c < result.size(); ++c) {
            const ChannelInput &ch = d.input.channels[c];
            QCOMPARE(result[c].channelId, ch.id);
            chs.push_back(plainChannel(d.input, ch));
            chs.back().f = result[c].frequency;
            if (ch.locked && ch.frequencyKhz >= 0)
                QVERIFY2(result[c].frequency == ch.frequencyKhz,
                         qPrintable(where + QStringLiteral("locked channel %1 moved").arg(ch.id)));
        }
        const std::vector<Span> ext = externalSources(d.input);
        // What the window's "no room" message rests on: no free channel with room means no free
        // channel with a frequency.
        const ktcalc::KtCalculator::Blocking blocking = calc.blocking(d.input);
        int freeChannels = 0, freePlaced = 0;
        for (size_t c = 0; c < result.size(); ++c) {
            const bool locked = d.input.channels[c].locked && d.input.channels[c].frequencyKhz >= 0;
            if (locked)
                continue;
            ++freeChannels;
            if (result[c].frequency < 0)
                continue;
            ++freePlaced;
            ++placed;
            // a free channel the engine calls clean is clean; one it places at risk is not
            const std::string why = whyNotClean(d.input, chs, ext, c);
            if (result[c].risk == 0) {
                ++clean;
                QVERIFY2(why.empty(),
                         qPrintable(where + QStringLiteral("channel %1 at %2 kHz called clean: %3")
                                                .arg(result[c].channelId)
                                                .arg(result[c].frequency)
                                                .arg(QString::fromStdString(why))));
            } else {
                QVERIFY2(!why.empty(),
                         qPrintable(where + QStringLiteral("channel %1 at %2 kHz called at risk")
                                                .arg(result[c].channelId)
                                                .arg(result[c].frequency)));
            }
        }
        if (blocking.channelsWithoutRoom == freeChannels && freeChannels > 0) {
            ++empty;
            QVERIFY2(freePlaced == 0, qPrintable(where + QStringLiteral("channels placed with no room")));
        }
    }
    qInfo("%lld draws in %lld ms: %lld free channels placed, %lld clean, %lld draws with no room left, "
          "%lld refused as too large",
          last - first, static_cast<long long>(timer.elapsed()), placed, clean, empty, refused);
}

// The cases the screens make: an exclusion, a TV channel or an inclusion leaves the band empty.
void TstPlanProperties::aBandLeftEmptyGivesNoFrequency_data()
{
    QTest::addColumn<int>("what");
    QTest::addColumn<int>("locked");
    QTest::newRow("exclusion over everything") << 0 << 0;
    QTest::newRow("exclusion over everything, one locked") << 0 << 1;
    QTest::newRow("TV channel over the band") << 1 << 0;
    QTest::newRow("inclusion outside the band") << 2 << 0;
    QTest::newRow("exclusion over everything, on the lattice path") << 3 << 0;
}

void TstPlanProperties::aBandLeftEmptyGivesNoFrequency()
{
    QFETCH(int, what);
    QFETCH(int, locked);
    BandProfile band;
    for (const BandProfile &b : m_builtIn)
        if (b.modelProfile.find("ZA1") != std::string::npos)
            band = b;
    QVERIFY(!band.modelProfile.empty());
    CalcInput in;
    in.profiles = {band};
    in.txTxPassesFilter = true;
    for (int i = 0; i < 2 + locked; ++i) {
        ChannelInput ch;
        ch.id = i + 1;
        ch.profile = 0;
        if (i < locked) {
            ch.locked = true;
            ch.frequencyKhz = 500000;
        }
        if (what == 2) {
            ch.inclusionBound = true;
            ch.inclusion = {100000, 120000};
        }
        in.channels.push_back(ch);
    }
    ForbiddenRange all;
    all.startKhz = 150000;
    all.endKhz = 2000000;
    if (what == 0 || what == 3)
        in.exclusions.push_back(all);
    if (what == 1) {
        in.tvChannelsOn = true;
        all.startKhz = 400000;
        all.endKhz = 800000;
        in.tvChannels.push_back(all);
    }
    ktcalc::KtCalculator calc;
    ktcalc::CalcOptions options;
    options.timeBudgetMs = 2000;
    options.threads = what == 3 ? 4 : 2;
    calc.setOptions(options);
    const std::vector<ktcalc::AllocatedFrequency> result = calc.coordinate(in);
    QCOMPARE(calc.lastStatus(), ktcalc::KtCalculator::Ok);
    QCOMPARE(result.size(), in.channels.size());
    for (size_t i = 0; i < result.size(); ++i)
        QCOMPARE(result[i].frequency, static_cast<int>(i) < locked ? 500000 : -1);
    QCOMPARE(calc.blocking(in).channelsWithoutRoom, 2);
    if (what != 2) // an inclusion binds channels, not the band a count is made on
        QCOMPARE(calc.maximumChannels(in, band, 470000, 700000), 0);
}

void TstPlanProperties::aNarrowedBuiltInBandKeepsToItsRows_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("band");
    QTest::addColumn<double>("start"); // MHz, the first row's new start (-1: as it is)
    QTest::addColumn<double>("end");   // MHz, the first row's new end (-1: as it is)
    QTest::addColumn<QString>("ranges");
    QTest::newRow("as built in") << "KLV-Q7740"
                                 << "RA1" << -1.0 << -1.0 << "470125-607875 657100-662900";
    QTest::newRow("start raised") << "KLV-Q7740"
                                  << "ZA1" << 513.125 << -1.0 << "513125-699875";
    QTest::newRow("end lowered") << "KLV-QD6630"
                                 << "VE1" << -1.0 << 808.0 << "806125-808000";
    QTest::newRow("first of two rows narrowed") << "KLV-Q7740"
                                                << "RA1" << 491.6 << 500.0 << "491600-500000 657100-662900";
}

// A built-in band narrowed in its own rows: a plan keeps to the rows, inside
// what the hardware tunes.
void TstPlanProperties::aNarrowedBuiltInBandKeepsToItsRows()
{
    QFETCH(QString, model);
    QFETCH(QString, band);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(QString, ranges);
    FileManager files;
    QList<Manufacture *> makers;
    QVERIFY(files.importModelProfile(QStringLiteral(":/data/Model Profile.json"), makers, 1));
    BandProfile profile;
    for (const Manufacture *m : makers) {
        for (const Model *candidate : m->models()) {
            if (candidate->modelName() != model)
                continue;
            for (Band *b : candidate->bands()) {
                if (b->bandName() != band)
                    continue;
                auto *row = qobject_cast<SpecificFrequency *>(b->getListSpecificFrequency().value(0));
                QVERIFY(row);
                if (start > 0)
                    row->setFreqStart(start);
                if (end > 0)
                    row->setFreqEnd(end);
                profile = CalcSnapshotBuilder::bandProfile(m->manufactureName(), candidate->modelName(), b);
            }
        }
    }
    qDeleteAll(makers);
    QVERIFY(!profile.modelProfile.empty());
    QStringList shown;
    for (const ktcalc::KhzInterval &r : profile.tableRanges)
        shown << QStringLiteral("%1-%2").arg(r.lo).arg(r.hi);
    QCOMPARE(shown.join(QLatin1Char(' ')), ranges);

    CalcInput in;
    in.profiles = {profile};
    for (int i = 0; i < 6; ++i) {
        ChannelInput ch;
        ch.id = i + 1;
        ch.profile = 0;
        in.channels.push_back(ch);
    }
    ktcalc::KtCalculator calc;
    ktcalc::CalcOptions options;
    options.timeBudgetMs = 2000;
    calc.setOptions(options);
    const std::vector<ktcalc::AllocatedFrequency> result = calc.coordinate(in);
    QCOMPARE(result.size(), in.channels.size());
    QVERIFY(result.front().frequency > 0);
    for (const ktcalc::AllocatedFrequency &f : result) {
        if (f.frequency < 0) // a narrow band holds fewer
            continue;
        const bool inside =
            std::any_of(profile.tableRanges.cbegin(), profile.tableRanges.cend(),
                        [&f](const ktcalc::KhzInterval &r) { return r.contains(f.frequency); });
        QVERIFY2(inside, qPrintable(QStringLiteral("%1 kHz outside %2").arg(f.frequency).arg(ranges)));
    }
}

int main(int argc, char **argv)
{
    std::vector<char *> rest;
    for (int i = 0; i < argc; ++i) {
        if (i + 1 < argc && !std::strcmp(argv[i], "--draws")) {
            g_draws = std::atoll(argv[++i]);
            g_timeS = 0;
        } else if (i + 1 < argc && !std::strcmp(argv[i], "--time"))
            g_timeS = std::atoll(argv[++i]);
        else if (i + 1 < argc && !std::strcmp(argv[i], "--seed"))
            g_seed = std::strtoull(argv[++i], nullptr, 10);
        else if (i + 1 < argc && !std::strcmp(argv[i], "--budget"))
            g_budgetMs = std::atoi(argv[++i]);
        else if (i + 1 < argc && !std::strcmp(argv[i], "--draw"))
            g_only = std::atoll(argv[++i]);
        else
            rest.push_back(argv[i]);
    }
    int restCount = static_cast<int>(rest.size());
    QCoreApplication app(restCount, rest.data());
    TstPlanProperties test;
    return QTest::qExec(&test, restCount, rest.data());
}

#include "tst_planproperties.moc"
