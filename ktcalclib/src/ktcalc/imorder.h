#ifndef KTCALC_IMORDER_H
#define KTCALC_IMORDER_H

namespace ktcalc {

// The five inter-modulation rows of a band, in the profile's row order.
enum ImOrder
{
    ImTwoTx3rd = 0,   // 2 f1 - f2
    ImTwoTx5th = 1,   // 3 f1 - 2 f2
    ImTwoTx7th = 2,   // 4 f1 - 3 f2
    ImTwoTx9th = 3,   // 5 f1 - 4 f2
    ImThreeTx3rd = 4, // f1 + f2 - f3
    ImOrderCount = 5
};

} // namespace ktcalc

#endif // KTCALC_IMORDER_H
