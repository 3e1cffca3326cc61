#ifndef KTCALC_PROBLEM_H
#define KTCALC_PROBLEM_H

#include "calcinput.h"
#include "imhit.h"
#include "imorder.h"
#include "iter/khzgrid.h"
#include "iter/khzintervalset.h"

#include <cstdint>
#include <vector>

namespace ktcalc {
namespace internal {

// How a receiver is protected: its carrier spacing, the width around it inside which a
// product of each order hits it, and its front-end filter.
struct VictimRule
{
    enum FilterMode
    {
        NoFilter = 0,
        FixedWindow = 1,
        TrackingWindow = 2
    };

    int carrierSpacing = 1;                         // kHz, >= 1
    int width[ImOrderCount] = {-1, -1, -1, -1, -1}; // W of imProductHits (imhit.h); -1 = not checked
    int filterMode = NoFilter;
    int filterLo = 0; // fixed: window edges; tracking: offsets from the receiver's frequency
    int filterHi = 0;

    bool operator==(const VictimRule &o) const;
    // Range of victim frequencies whose filter lets in contributors spanning [maxLo, minHi]
    // (maxLo = largest lower edge, minHi = smallest upper edge of the contributors).
    bool filterAdmits(long long maxLo, long long minHi, long long &lo, long long &hi) const;
    // Whether a victim at fv lets in contributors with these aggregates.
    bool filterAdmitsAt(long long fv, long long maxLo, long long minHi) const;
    // Window of a victim at fv (whole axis when no filter).
    void window(long long fv, long long &lo, long long &hi) const;
};

// Channels sharing one rule, one IM-source role and one set of usable grid points.
struct ProtectionClass
{
    VictimRule rule;
    bool source = true;
    KhzIntervalSet usable; // allowed set minus forbidden ranges (before external products)
    KhzGrid grid;
    std::vector<uint8_t> allowed; // per grid index: usable by a free channel
    std::vector<int> candidates;  // allowed grid indices, ascending
};

// One transmitter: a channel, or every channel of a multipoint group.
struct Unit
{
    std::vector<int> channels; // indices into the input channel list
    int cls = 0;
    int priority = 1;
    int fixedKhz = -1; // locked frequency, -1 = free
    int orderId = 0;   // smallest channel id, for a stable order
};

class Problem
{
public:
    enum Mode
    {
        Coordinate,
        Check
    };

    Problem(const CalcInput &input, Mode mode);

    std::vector<ProtectionClass> classes;
    std::vector<Unit> units;
    std::vector<KhzInterval> externals;
    bool txTx = true;             // the run avoids the carriers' own products
    bool ownPassesFilter = false; // while it avoids them: they ignore the victim's filter
    // What a result tells counts the carriers' own products whether or not the run avoided
    // them; they ignore the victim's filter when the input says they pass it.
    bool toldOwnPassesFilter = false;
    int maxCarrierSpacing = 1;
    int maxWidth = 0;
    int channelCount = 0;

    bool hasSourceClass() const;

private:
    void addStaticExternalHits(ProtectionClass &c) const;
};

} // namespace internal
} // namespace ktcalc

#endif // KTCALC_PROBLEM_H
