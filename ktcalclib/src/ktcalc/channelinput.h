#ifndef KTCALC_CHANNELINPUT_H
#define KTCALC_CHANNELINPUT_H

#include "iter/khzinterval.h"

namespace ktcalc {

// Value copy of one channel to coordinate or check.
struct ChannelInput
{
    int id = 0;
    int profile = -1;      // index into CalcInput::profiles; -1 or out of range = band not found
    int frequencyKhz = -1; // -1 = none
    bool locked = false;   // frequency locked against the coordination
    int stability = 1;     // 0 more robust, 1 standard, 2 more channels; others = standard
    int priority = 1;      // 0 high, 1 mid, 2 low
    int rfMode = -1;       // -1 = the band's RF mode
    double txPower = -1.0; // mW, -1 = not set
    int minimumSpacingKhz = 250;
    bool inclusionBound = false; // bound to a checked inclusion
    KhzInterval inclusion;       // its range (a single frequency has lo == hi)
    int multipointGroup = 0;     // 0 = none
};

} // namespace ktcalc

#endif // KTCALC_CHANNELINPUT_H
