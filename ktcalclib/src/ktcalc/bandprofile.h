#ifndef KTCALC_BANDPROFILE_H
#define KTCALC_BANDPROFILE_H

#include "imorder.h"
#include "iter/khzinterval.h"

#include <string>
#include <vector>

namespace ktcalc {

// Value copy of one band of the device profile library. All frequencies are integer kHz,
// all spacings kHz. Columns [0..2] are the stability classes: 0 more robust, 1 standard,
// 2 more channels (more frequency).
struct BandProfile
{
    struct SpecificRow
    {
        int type = -1; // 0 single frequency, 1 range, -1 incomplete (ignored)
        int startKhz = -1;
        int endKhz = -1;
    };
    struct ImRow
    {
        bool checked = false;
        int spacingKhz[3] = {0, 0, 0}; // 0 = exact coincidence only
    };
    struct ChannelSpacingRow
    {
        int rfMode = 0;
        int spacingKhz[3] = {0, 0, 0};
    };
    struct TxPowerRow
    {
        double txPower = 1.0; // mW
        bool intermodCheck = false;
    };

    // "manufacturer-model-band", matched against the model profile of exclusions and scans.
    std::string modelProfile;

    int freqStartKhz = -1;
    int freqEndKhz = -1;
    std::vector<SpecificRow> specificRows;
    // Valid ranges of the application's model-band table; when not empty they replace the above.
    std::vector<KhzInterval> tableRanges;
    int tableStepKhz = 0;     // step of that table, 0 = none
    double stepSizeKhz = 1.0; // the band's tuning step

    int rfMode = 0;
    std::vector<ChannelSpacingRow> channelSpacingRows;

    ImRow im[ImOrderCount];

    int filterType = -1; // 0 fixed, 1 tracking, -1 none
    int filterStartKhz[3] = {0, 0, 0};
    int filterEndKhz[3] = {0, 0, 0};
    int centralFrequencyKhz = 0;

    std::vector<TxPowerRow> txPowers;
};

} // namespace ktcalc

#endif // KTCALC_BANDPROFILE_H
