#include "frequencyunits.h"

#include <cmath>

namespace FrequencyUnits {

bool isSet(double mhz)
{
    return mhz >= 0.0;
}

qint64 mhzToKhz(double mhz)
{
    return isSet(mhz) ? qRound64(mhz * 1000.0) : -1;
}

double khzToMhz(qint64 khz)
{
    return khz < 0 ? NotSet : double(khz) / 1000.0;
}

qint64 mhzToHz(double mhz)
{
    return isSet(mhz) ? qRound64(mhz * 1e6) : -1;
}

QString mhzToHzText(double mhz)
{
    return QString::number(mhzToHz(mhz));
}

double hzToMhz(qint64 hz)
{
    return hz < 0 ? NotSet : double(hz) / 1e6;
}

double snapFractionTo25kHz(double fraction)
{
    // Grid point k is k x 0.025 MHz, k = 0 ... 39; computed from k so that
    // the points are exact to the last bit of the literal values.
    const auto point = [](int k) {
        return k * 25 / 1000.0;
    };
    for (int i = 0; i < 39; ++i) {
        const double low = point(i);
        const double high = point(i + 1);
        if (fraction == low)
            return low;
        if (low < fraction && fraction < high)
            return (fraction - low) < (high - fraction) ? low : high;
    }
    return fraction >= point(39) ? point(39) : 0.0;
}

bool sameFrequency(double a, double b)
{
    // The small margin keeps two values exactly 1 kHz apart distinct despite
    // the binary error of their difference (470.126 - 470.125 < 0.001).
    return std::fabs(a - b) < ToleranceMHz - 1e-9;
}

} // namespace FrequencyUnits
