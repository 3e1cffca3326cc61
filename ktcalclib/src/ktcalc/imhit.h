#ifndef KTCALC_IMHIT_H
#define KTCALC_IMHIT_H

// When an inter-modulation product hits a carrier: the one rule that the engine, its
// frequency check, its channel count and every checker built beside it apply.
//
// A band's inter-modulation spacing W of an order is a spacing the plan keeps between a
// carrier and the products of that order, as the channel spacing is one the plan keeps
// between two carriers. A product exactly W from a carrier keeps it and is clear; a product
// hits only when it lies strictly inside the open interval (f - W, f + W):
//
//     hit  <=>  |f - p| < W
//
// A checked order whose spacing is 0 keeps its products off the carrier's own tuning step:
// W is then half a step, rounded up (on a common grid: the product lands on the carrier).
// An order that is not checked never hits (W = -1).

namespace ktcalc {

// W in kHz of an order from its profile spacing (kHz) and the band's tuning step (kHz).
inline int imHitWidth(bool checked, int spacingKhz, int stepKhz)
{
    if (!checked)
        return -1;
    return spacingKhz > 0 ? spacingKhz : (stepKhz + 1) / 2;
}

// Whether a product distanceKhz from a carrier hits it under W = widthKhz.
inline bool imProductHits(long long distanceKhz, long long widthKhz)
{
    if (distanceKhz < 0)
        distanceKhz = -distanceKhz;
    return widthKhz >= 0 && distanceKhz < widthKhz;
}

} // namespace ktcalc

#endif // KTCALC_IMHIT_H
