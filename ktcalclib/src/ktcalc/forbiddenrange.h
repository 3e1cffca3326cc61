#ifndef KTCALC_FORBIDDENRANGE_H
#define KTCALC_FORBIDDENRANGE_H

#include <string>

namespace ktcalc {

// An exclusion, a user-scan entry or a TV channel: frequencies channels must keep off.
struct ForbiddenRange
{
    int startKhz = -1;
    int endKhz = -1;          // ignored for a single frequency
    bool single = false;      // a single frequency keeps every channel its carrier spacing away
    bool checked = true;      // takes part in the coordination (for TV channels: selected)
    bool imSource = false;    // also an external inter-modulation source
    std::string modelProfile; // empty or "Generic Device": every channel
};

} // namespace ktcalc

#endif // KTCALC_FORBIDDENRANGE_H
