#ifndef KTCALC_ALLOCATEDFREQUENCY_H
#define KTCALC_ALLOCATEDFREQUENCY_H

#include <QMetaType>
#include <vector>

namespace ktcalc {

// One channel's answer of a calculation.
struct AllocatedFrequency
{
    int channelId = 0;
    int frequency = -1; // kHz, -1 = none
    int risk = 0;       // 0 none, 1 unusable (hard conflict), 2 or more transmitter-to-transmitter risk
};

} // namespace ktcalc

Q_DECLARE_METATYPE(ktcalc::AllocatedFrequency)
Q_DECLARE_METATYPE(std::vector<ktcalc::AllocatedFrequency>)

#endif // KTCALC_ALLOCATEDFREQUENCY_H
