#ifndef KTCALC_CALCINPUT_H
#define KTCALC_CALCINPUT_H

#include "bandprofile.h"
#include "channelinput.h"
#include "forbiddenrange.h"
#include "imsource.h"

#include <vector>

namespace ktcalc {

// Value snapshot of everything one calculation reads; built by the caller, never shared
// with live objects.
struct CalcInput
{
    std::vector<BandProfile> profiles;
    std::vector<ChannelInput> channels;
    std::vector<ForbiddenRange> exclusions;
    std::vector<ForbiddenRange> scans;      // used when scansOn
    std::vector<ForbiddenRange> tvChannels; // used when tvChannelsOn, widened by guardBandKhz
    std::vector<ImSource> imSources;        // further external sources

    // Avoid transmitter-to-transmitter products. A result's risks count them either way: a
    // plan made without avoiding them still tells the channels they hit.
    bool txTxIm = true;
    // Transmitter-to-transmitter products are formed in the transmitters and reach a receiver
    // on its own frequency: its filter keeps out only products an external source takes part in.
    bool txTxPassesFilter = false;
    bool scansOn = false;
    bool tvChannelsOn = false;
    int guardBandKhz = 1000;
    bool multipointOn = false; // channels of one multipoint group are one transmitter
    int minSpacingKhz = -1;    // preference minimum spacing; -1 = use each channel's own
};

} // namespace ktcalc

#endif // KTCALC_CALCINPUT_H
