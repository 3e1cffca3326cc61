#pragma once

#include <atomic>

// Values of the frequency coordination that the whole program shares for one
// run. The plain values are read and written on the main thread only; the
// switches that a calculation reads are atomics, because the calculation runs
// on its own thread while the user interface may change them.

// RF-scan step in MHz (0.1 at start); a project's user scans set it.
extern double USER_SCAN_STEP;
// RF-scan threshold in dBm (-85 at start); the default threshold of new user
// scans. The user-scan reader overwrites it.
extern int USER_SCAN_THRESHOLD;
// RF-scan start frequency in MHz (470.0 at start).
extern double USER_SCAN_FREQUENCY_START;

// Whether RF-scan results and whether TV channels take part in the
// coordination; written together by the controller, false at start.
extern std::atomic<bool> USER_SCAN_CHECK_GLOBAL;
extern std::atomic<bool> TV_CHANNEL_CHECK_GLOBAL;

// Raised before a frequency check so that the end of the next calculation is
// reported as the end of a quick check; false at start.
extern std::atomic<bool> STOP_CALC_FROM_QUICK_CHECK;

// The transmitter-to-transmitter intermodulation choice of the last
// coordination request; it becomes the result's txImCheck.
extern std::atomic<bool> TX_IM_CHECK_OF_LAST_REQUEST;

// RF-scan control: the repeat-accepted flag and the stop flag of a scan.
extern std::atomic<bool> USER_SCAN_REPEAT_ACCEPTED;
extern std::atomic<bool> USER_SCAN_STOP;

namespace CoordinationGlobals {

// Sets both coordination switches at once.
void updateCheckUserScanTVChannel(bool checkUserScan, bool checkTVChannel);
// Puts every value back to its start value (used by tests).
void resetToDefaults();

} // namespace CoordinationGlobals
