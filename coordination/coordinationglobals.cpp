/*
 * Holds the one definition of each coordination value the program shares, with its start value,
 * and two helpers that write several of them together. The switches are atomics, so one thread can
 * set them while another reads.
 */
#include "coordinationglobals.h"

double USER_SCAN_STEP = 0.1;
int USER_SCAN_THRESHOLD = -85;
double USER_SCAN_FREQUENCY_START = 470.0;

std::atomic<bool> USER_SCAN_CHECK_GLOBAL{false};
std::atomic<bool> TV_CHANNEL_CHECK_GLOBAL{false};
std::atomic<bool> STOP_CALC_FROM_QUICK_CHECK{false};
std::atomic<bool> TX_IM_CHECK_OF_LAST_REQUEST{false};
std::atomic<bool> USER_SCAN_REPEAT_ACCEPTED{false};
std::atomic<bool> USER_SCAN_STOP{false};

namespace CoordinationGlobals {

void updateCheckUserScanTVChannel(bool checkUserScan, bool checkTVChannel)
{
    USER_SCAN_CHECK_GLOBAL = checkUserScan;
    TV_CHANNEL_CHECK_GLOBAL = checkTVChannel;
}

void resetToDefaults()
{
    // These literals repeat the initialisers above; a changed start value must be changed in both
    // places.
    USER_SCAN_STEP = 0.1;
    USER_SCAN_THRESHOLD = -85;
    USER_SCAN_FREQUENCY_START = 470.0;
    USER_SCAN_CHECK_GLOBAL = false;
    TV_CHANNEL_CHECK_GLOBAL = false;
    STOP_CALC_FROM_QUICK_CHECK = false;
    TX_IM_CHECK_OF_LAST_REQUEST = false;
    USER_SCAN_REPEAT_ACCEPTED = false;
    USER_SCAN_STOP = false;
}

} // namespace CoordinationGlobals
