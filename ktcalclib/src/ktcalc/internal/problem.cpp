/*
 * Turns a calculation input into the model a search or check works on: channels become
 * transmitters, transmitters with equal needs share a protection class, and each class gets a
 * frequency grid with a flag per usable point. The constructor first collects the external
 * sources, because the points their products hit are struck from each grid later. It then groups
 * the channels, resolves and merges their rules, and builds the grids last. The filter methods of
 * the rule decide which products count, either for a known victim frequency or as a range of
 * victim frequencies.
 */
#include "problem.h"

#include "ktexception.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace ktcalc {
namespace internal {

namespace {

const int kFallbackStartKhz = 150000;
const int kFallbackEndKhz = 2000000;
// Limit for one class; all classes together may hold four times as many points, and the
// constructor throws beyond either limit.
const long long kMaxGridPoints = 4000000;
const char kGenericDevice[] = "Generic Device";

// Multiplier of f1 in each two-transmitter order: m f1 - (m - 1) f2.
const int kTwoTxMultiplier[4] = {2, 3, 4, 5};

// The result indexes arrays with one entry per stability, so a value outside 0 to 2 (say -1 or 3)
// has to land on a valid column, the middle one.
int stabilityColumn(int stability)
{
    return (stability >= 0 && stability <= 2) ? stability : 1;
}

// The result of the rounding branch is at least 1, since the grid bounds are divided by the step:
// 0.4 rounds to 0 and gives 1, while 24.6 gives 25. The upper cap keeps the cast within int. A
// positive table step wins over the profile's own.
int bandStep(const BandProfile *band)
{
    if (!band)
        return 1;
    if (band->tableStepKhz > 0)
        return band->tableStepKhz;
    long long step = std::llround(band->stepSizeKhz);
    return step >= 1 ? static_cast<int>(std::min<long long>(step, 1000000)) : 1;
}

// Range sources are tried in order: table ranges, specific rows, start and end of the band, then
// the constants above. When table ranges exist, the rows and band limits are not looked at.
KhzIntervalSet bandRanges(const BandProfile *band)
{
    KhzIntervalSet set;
    if (band) {
        if (!band->tableRanges.empty()) {
            for (const KhzInterval &r : band->tableRanges)
                set.add(r);
        } else {
            for (const BandProfile::SpecificRow &row : band->specificRows) {
                if (row.type == 0 && row.startKhz >= 0)
                    set.add({row.startKhz, row.startKhz});
                else if (row.type == 1 && row.startKhz >= 0 && row.endKhz >= 0)
                    set.add({std::min(row.startKhz, row.endKhz), std::max(row.startKhz, row.endKhz)});
            }
            if (set.isEmpty() && band->freqStartKhz >= 0 && band->freqEndKhz >= 0)
                set.add({std::min(band->freqStartKhz, band->freqEndKhz),
                         std::max(band->freqStartKhz, band->freqEndKhz)});
        }
    }
    // Empty here means that the profile gave no range, not that everything is forbidden.
    // Exclusions are subtracted later by resolveChannel, and a set emptied there stays empty.
    if (set.isEmpty())
        set.add({kFallbackStartKhz, kFallbackEndKhz});
    return set;
}

// Looks for the row of the requested mode, then the row of the profile's own mode, then takes a
// default. A negative rfMode asks for the profile's mode directly. Without a profile the result is
// 0, which leaves the minimum spacing to decide in resolveChannel.
int channelSpacingRow(const BandProfile *band, int rfMode, int column)
{
    if (!band)
        return 0;
    int mode = rfMode >= 0 ? rfMode : band->rfMode;
    for (const BandProfile::ChannelSpacingRow &row : band->channelSpacingRows)
        if (row.rfMode == mode)
            return row.spacingKhz[column];
    for (const BandProfile::ChannelSpacingRow &row : band->channelSpacingRows)
        if (row.rfMode == band->rfMode)
            return row.spacingKhz[column];
    return mode == 0 ? 375 : 250;
}

// A channel counts as a source unless a matching power row says otherwise, so missing data leads
// to more protection, not less. The tolerance is there because the powers are floating point.
bool isImSource(const BandProfile *band, double txPower)
{
    if (!band || band->txPowers.empty())
        return true;
    for (const BandProfile::TxPowerRow &row : band->txPowers)
        if (std::fabs(row.txPower - txPower) < 1e-9)
            return row.intermodCheck;
    return true;
}

bool appliesTo(const ForbiddenRange &r, const BandProfile *band)
{
    if (r.modelProfile.empty() || r.modelProfile == kGenericDevice)
        return true;
    return band && band->modelProfile == r.modelProfile;
}

// A single frequency is kept clear like a carrier: 500000 with spacing 400 removes 499601 to
// 500399, and 499600 stays usable because it is exactly one spacing away. A range is widened by
// the guard alone, not by the carrier spacing.
void subtractForbidden(KhzIntervalSet &set, const ForbiddenRange &r, int carrierSpacing, int guard)
{
    if (r.single) {
        if (r.startKhz < 0)
            return;
        set.subtract({r.startKhz - carrierSpacing + 1, r.startKhz + carrierSpacing - 1});
        return;
    }
    if (r.startKhz < 0 || r.endKhz < 0)
        return;
    set.subtract({std::min(r.startKhz, r.endKhz) - guard, std::max(r.startKhz, r.endKhz) + guard});
}

// An entry without an end becomes a zero-length interval. The model named in the entry is not
// consulted, unlike in the subtraction, so a source acts on the grids of all classes.
void addExternal(std::vector<KhzInterval> &externals, const ForbiddenRange &r)
{
    if (!r.imSource || r.startKhz < 0)
        return;
    if (r.single || r.endKhz < 0)
        externals.push_back({r.startKhz, r.startKhz});
    else
        externals.push_back({std::min(r.startKhz, r.endKhz), std::max(r.startKhz, r.endKhz)});
}

struct ChannelRule
{
    VictimRule rule;
    bool source = true;
    int step = 1;
    KhzIntervalSet usable;
};

// Usable sets already built, by profile, carrier spacing and inclusion: channels of one model
// share them, and building one subtracts every exclusion, scan and TV channel.
using UsableKey = std::tuple<int, int, bool, int, int>;
using UsableCache = std::map<UsableKey, KhzIntervalSet>;

// A profile index outside the list leaves band null: the widths keep their defaults, no filter is
// set, the step is 1 and the default range applies.
ChannelRule resolveChannel(const CalcInput &input, const ChannelInput &ch, UsableCache &cache)
{
    const BandProfile *band = nullptr;
    if (ch.profile >= 0 && ch.profile < static_cast<int>(input.profiles.size()))
        band = &input.profiles[ch.profile];
    const int col = stabilityColumn(ch.stability);

    ChannelRule r;
    r.step = bandStep(band);
    // A global minimum of 0 or more replaces the channel's own minimum, but not the row from the
    // profile: row 375 with global 400 gives 400, with global 0 it stays 375. The last term keeps
    // the spacing at 1 or more.
    int minSpacing = input.minSpacingKhz >= 0 ? input.minSpacingKhz : ch.minimumSpacingKhz;
    r.rule.carrierSpacing = std::max({channelSpacingRow(band, ch.rfMode, col), minSpacing, 1});
    for (int k = 0; k < ImOrderCount; ++k) {
        if (band)
            r.rule.width[k] = imHitWidth(band->im[k].checked, band->im[k].spacingKhz[col], r.step);
    }
    // Type 1 holds offsets from the victim's own carrier, so the window moves with it. Type 0
    // holds offsets from a central frequency: 600000 with -12000 and 12000 gives the fixed window
    // 588000 to 612000. A window whose start is not below its end is dropped, leaving the rule
    // unfiltered.
    if (band && band->filterType == 1) {
        int lo = band->filterStartKhz[col];
        int hi = band->filterEndKhz[col];
        if (lo < hi) {
            r.rule.filterMode = VictimRule::TrackingWindow;
            r.rule.filterLo = lo;
            r.rule.filterHi = hi;
        }
    } else if (band && band->filterType == 0 && band->centralFrequencyKhz > 0) {
        int lo = band->centralFrequencyKhz + band->filterStartKhz[col];
        int hi = band->centralFrequencyKhz + band->filterEndKhz[col];
        if (lo < hi) {
            r.rule.filterMode = VictimRule::FixedWindow;
            r.rule.filterLo = lo;
            r.rule.filterHi = hi;
        }
    }
    r.source = isImSource(band, ch.txPower);

    // Holds what makes usable sets differ within one input; the exclusion lists, switches and
    // guard band are the same for all channels. Bounds are zeroed without an inclusion so that
    // unused values do not split entries. Anything new that affects the usable set per channel
    // must join the key.
    const UsableKey key(band ? ch.profile : -1, r.rule.carrierSpacing, ch.inclusionBound,
                        ch.inclusionBound ? ch.inclusion.lo : 0, ch.inclusionBound ? ch.inclusion.hi : 0);
    const auto cached = cache.find(key);
    if (cached != cache.end()) {
        r.usable = cached->second;
        return r;
    }
    r.usable = bandRanges(band);
    if (ch.inclusionBound)
        r.usable.intersect(ch.inclusion);
    for (const ForbiddenRange &f : input.exclusions)
        if (f.checked && appliesTo(f, band))
            subtractForbidden(r.usable, f, r.rule.carrierSpacing, 0);
    if (input.scansOn)
        for (const ForbiddenRange &f : input.scans)
            if (f.checked && appliesTo(f, band))
                subtractForbidden(r.usable, f, r.rule.carrierSpacing, 0);
    // TV channels need both ends and are widened by the guard band. A negative guard counts as 0,
    // since it would otherwise shrink the forbidden range.
    if (input.tvChannelsOn)
        for (const ForbiddenRange &f : input.tvChannels)
            if (f.checked && !f.single && f.startKhz >= 0 && f.endKhz >= 0 && appliesTo(f, band))
                subtractForbidden(r.usable, f, r.rule.carrierSpacing, std::max(0, input.guardBandKhz));
    cache.emplace(key, r.usable);
    return r;
}

// The members of a group share one frequency, so the stricter demand wins: spacings 375 and 400
// give 400, widths -1 and 50 give 50, and the usable sets are intersected. Differing filters
// become no filter, which lets all products count; a later member cannot bring the filter back.
// The list must not be empty.
ChannelRule mergeRules(const std::vector<ChannelRule> &rules)
{
    ChannelRule m = rules.front();
    for (size_t i = 1; i < rules.size(); ++i) {
        const ChannelRule &o = rules[i];
        m.rule.carrierSpacing = std::max(m.rule.carrierSpacing, o.rule.carrierSpacing);
        for (int k = 0; k < ImOrderCount; ++k)
            m.rule.width[k] = std::max(m.rule.width[k], o.rule.width[k]);
        if (m.rule.filterMode != o.rule.filterMode || m.rule.filterLo != o.rule.filterLo ||
            m.rule.filterHi != o.rule.filterHi) {
            m.rule.filterMode = VictimRule::NoFilter;
            m.rule.filterLo = m.rule.filterHi = 0;
        }
        m.source = m.source || o.source;
        m.step = std::max(m.step, o.step);
        m.usable.intersect(o.usable);
    }
    return m;
}

} // namespace

// Decides whether transmitters may share a class. A field added to the rule must be compared here
// too, or transmitters with different needs would be given one grid.
bool VictimRule::operator==(const VictimRule &o) const
{
    if (carrierSpacing != o.carrierSpacing || filterMode != o.filterMode || filterLo != o.filterLo ||
        filterHi != o.filterHi)
        return false;
    for (int k = 0; k < ImOrderCount; ++k)
        if (width[k] != o.width[k])
            return false;
    return true;
}

// Solves the filter test for the victim: lo to hi are the frequencies at which the product counts.
// The largest start and smallest end of the contributors suffice, because each must overlap the
// window. For contributors at 600000 and 610000 and a tracking window of -12000 to 12000, the
// victim lies between 598000 and 612000. If a fixed window rejects the product, lo and hi are not
// written.
bool VictimRule::filterAdmits(long long maxLo, long long minHi, long long &lo, long long &hi) const
{
    switch (filterMode) {
    case FixedWindow:
        if (minHi < filterLo || maxLo > filterHi)
            return false;
        // A fixed window does not restrict the victim. The bounds lie far beyond any product of
        // int kHz values, yet leave ample room for adding widths in 64 bits.
        lo = -(1LL << 40);
        hi = 1LL << 40;
        return true;
    case TrackingWindow:
        // every contributor [s, t] must meet [fv + filterLo, fv + filterHi]
        lo = maxLo - filterHi;
        hi = minHi - filterLo;
        return lo <= hi;
    default:
        lo = -(1LL << 40);
        hi = 1LL << 40;
        return true;
    }
}

// The same condition as filterAdmits for one known victim; a contributor that only touches the
// window edge is admitted in both.
bool VictimRule::filterAdmitsAt(long long fv, long long maxLo, long long minHi) const
{
    long long lo, hi;
    window(fv, lo, hi);
    return minHi >= lo && maxLo <= hi;
}

void VictimRule::window(long long fv, long long &lo, long long &hi) const
{
    switch (filterMode) {
    case FixedWindow:
        lo = filterLo;
        hi = filterHi;
        break;
    case TrackingWindow:
        lo = fv + filterLo;
        hi = fv + filterHi;
        break;
    default:
        lo = -(1LL << 40);
        hi = 1LL << 40;
        break;
    }
}

// Check mode drops channels without a frequency and fixes the others where they are. In other
// modes all channels are kept and only locked ones with a frequency are fixed.
Problem::Problem(const CalcInput &input, Mode mode)
{
    txTx = input.txTxIm;
    ownPassesFilter = input.txTxPassesFilter && input.txTxIm;
    toldOwnPassesFilter = input.txTxPassesFilter;
    channelCount = static_cast<int>(input.channels.size());

    for (const ForbiddenRange &f : input.exclusions)
        if (f.checked)
            addExternal(externals, f);
    if (input.scansOn)
        for (const ForbiddenRange &f : input.scans)
            if (f.checked)
                addExternal(externals, f);
    // A TV channel without an end is left out here, because addExternal would take it for a single
    // frequency.
    if (input.tvChannelsOn)
        for (const ForbiddenRange &f : input.tvChannels)
            if (f.checked && f.endKhz >= 0)
                addExternal(externals, f);
    for (const ImSource &s : input.imSources)
        if (s.startKhz >= 0)
            externals.push_back({std::min(s.startKhz, s.endKhz), std::max(s.startKhz, s.endKhz)});

    // Group the channels into transmitters.
    std::vector<std::vector<int>> groups;
    // In check mode the key includes the frequency, so one multipoint group at 500000, 500000 and
    // 510000 forms two transmitters; otherwise the group number alone decides. Group 0 means
    // ungrouped. The map stores indexes, which stay valid while the groups vector grows.
    std::map<std::pair<int, int>, int> groupOf;
    for (int i = 0; i < channelCount; ++i) {
        const ChannelInput &ch = input.channels[i];
        if (mode == Check && ch.frequencyKhz < 0)
            continue;
        if (input.multipointOn && ch.multipointGroup != 0) {
            std::pair<int, int> key(ch.multipointGroup, mode == Check ? ch.frequencyKhz : 0);
            auto it = groupOf.find(key);
            if (it != groupOf.end()) {
                groups[it->second].push_back(i);
                continue;
            }
            groupOf[key] = static_cast<int>(groups.size());
        }
        groups.push_back({i});
    }

    std::vector<ChannelRule> classRules;
    UsableCache usableCache;
    for (const std::vector<int> &members : groups) {
        std::vector<ChannelRule> rules;
        Unit unit;
        unit.channels = members;
        unit.priority = 2;
        unit.orderId = input.channels[members.front()].id;
        for (int i : members) {
            const ChannelInput &ch = input.channels[i];
            rules.push_back(resolveChannel(input, ch, usableCache));
            // The smallest priority among the members wins after clamping to 0 to 2, so 5 and 1
            // give 1.
            unit.priority = std::min(unit.priority, std::max(0, std::min(2, ch.priority)));
            unit.orderId = std::min(unit.orderId, ch.id);
            // The first member with a fixed frequency sets it for the whole transmitter.
            if (unit.fixedKhz < 0 && ch.frequencyKhz >= 0 && (mode == Check || ch.locked))
                unit.fixedKhz = ch.frequencyKhz;
        }
        ChannelRule merged = mergeRules(rules);
        int cls = -1;
        for (size_t c = 0; c < classRules.size(); ++c) {
            const ChannelRule &o = classRules[c];
            if (o.rule == merged.rule && o.source == merged.source && o.step == merged.step &&
                o.usable == merged.usable) {
                cls = static_cast<int>(c);
                break;
            }
        }
        if (cls < 0) {
            cls = static_cast<int>(classRules.size());
            classRules.push_back(merged);
        }
        // This index must also fit the final classes, which holds because the loop below appends
        // one class per rule in the same order.
        unit.cls = cls;
        units.push_back(unit);
    }

    long long totalPoints = 0;
    for (const ChannelRule &r : classRules) {
        ProtectionClass c;
        c.rule = r.rule;
        c.source = r.source;
        c.usable = r.usable;
        if (!r.usable.isEmpty()) {
            // Grid points are multiples of the step, not offsets from the range start: 470010 to
            // 470090 with step 25 gives 470025, 470050 and 470075. A range lying between two
            // multiples gives a count of 0.
            long long first = ceilDiv(r.usable.lowest(), r.step);
            long long last = floorDiv(r.usable.highest(), r.step);
            long long count = last >= first ? last - first + 1 : 0;
            totalPoints += count;
            // Tested before the count is narrowed to int and before memory for the flags is taken.
            if (count > kMaxGridPoints || totalPoints > 4 * kMaxGridPoints)
                throw KtException("frequency grid too large");
            c.grid = KhzGrid(static_cast<int>(first * r.step), r.step, static_cast<int>(count));
        } else {
            c.grid = KhzGrid(0, r.step, 0);
        }
        c.allowed.assign(c.grid.count(), 0);
        // The grid runs from the lowest to the highest usable frequency, so gaps between the parts
        // are on it as well and keep their 0.
        for (const KhzInterval &part : r.usable.parts()) {
            int a, b;
            c.grid.indexRange(part, a, b);
            for (int g = a; g <= b; ++g)
                c.allowed[g] = 1;
        }
        // Has to run after the usable points are flagged, since it only clears flags, and before
        // the candidates are gathered from them.
        addStaticExternalHits(c);
        for (int g = 0; g < c.grid.count(); ++g)
            if (c.allowed[g])
                c.candidates.push_back(g);
        maxCarrierSpacing = std::max(maxCarrierSpacing, c.rule.carrierSpacing);
        for (int k = 0; k < ImOrderCount; ++k)
            maxWidth = std::max(maxWidth, c.rule.width[k]);
        classes.push_back(std::move(c));
    }
}

bool Problem::hasSourceClass() const
{
    for (const ProtectionClass &c : classes)
        if (c.source)
            return true;
    return false;
}

// Products formed by external sources alone are there whatever the allocation: the grid
// points they hit are never offered to a free channel.
void Problem::addStaticExternalHits(ProtectionClass &c) const
{
    const int n = static_cast<int>(externals.size());
    // Clears the grid points closer than width to a product lying anywhere from plo to phi,
    // limited to victims whose filter lets the contributors in. A product at 500000 with width 50
    // clears 499951 to 500049.
    auto mark = [&c](long long plo, long long phi, int width, long long maxLo, long long minHi) {
        long long flo, fhi;
        if (!c.rule.filterAdmits(maxLo, minHi, flo, fhi))
            return;
        long long lo = std::max(plo - width + 1, flo);
        long long hi = std::min(phi + width - 1, fhi);
        int a, b;
        c.grid.indexRange(lo, hi, a, b);
        for (int g = a; g <= b; ++g)
            c.allowed[g] = 0;
    };
    // Both orders of a pair are visited because the two-transmitter products are not symmetric in
    // their sources.
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            if (i == j)
                continue;
            const KhzInterval &a = externals[i];
            const KhzInterval &b = externals[j];
            long long maxLo = std::max(a.lo, b.lo), minHi = std::min(a.hi, b.hi);
            for (int k = 0; k < 4; ++k) {
                // A negative width means that this order is not checked for the class.
                if (c.rule.width[k] < 0)
                    continue;
                long long m = kTwoTxMultiplier[k];
                // The lowest product takes the low end of a and the high end of b, the highest the
                // reverse. With a from 500000 to 500100, b at 510000 and m = 2, the product covers
                // 490000 to 490200.
                mark(m * a.lo - (m - 1) * b.hi, m * a.hi - (m - 1) * b.lo, c.rule.width[k], maxLo, minHi);
            }
            // The products a + b - d are the same with a and b swapped, so each pair is taken
            // once, with each remaining source as d. The work grows with the cube of the number of
            // external sources.
            if (c.rule.width[ImThreeTx3rd] < 0 || j <= i)
                continue;
            for (int l = 0; l < n; ++l) {
                if (l == i || l == j)
                    continue;
                const KhzInterval &d = externals[l];
                // The casts make the sums 64-bit. The third source also enters the filter bounds,
                // since all three contributors must reach the victim's window.
                mark(static_cast<long long>(a.lo) + b.lo - d.hi, static_cast<long long>(a.hi) + b.hi - d.lo,
                     c.rule.width[ImThreeTx3rd], std::max<long long>(maxLo, d.lo),
                     std::min<long long>(minHi, d.hi));
            }
        }
    }
}

} // namespace internal
} // namespace ktcalc
