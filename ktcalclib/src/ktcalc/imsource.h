#ifndef KTCALC_IMSOURCE_H
#define KTCALC_IMSOURCE_H

namespace ktcalc {

// An external transmitter taking part in inter-modulation products: a single frequency
// (startKhz == endKhz) or a range whose products are ranges as well.
struct ImSource
{
    int startKhz = 0;
    int endKhz = 0;
};

} // namespace ktcalc

#endif // KTCALC_IMSOURCE_H
