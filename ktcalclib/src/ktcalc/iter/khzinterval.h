#ifndef KTCALC_KHZINTERVAL_H
#define KTCALC_KHZINTERVAL_H

namespace ktcalc {

// Closed interval of integer kHz [lo, hi]; empty when lo > hi.
struct KhzInterval
{
    int lo = 0;
    int hi = -1;

    bool isEmpty() const { return lo > hi; }
    bool contains(int f) const { return lo <= f && f <= hi; }
    bool operator==(const KhzInterval &o) const { return lo == o.lo && hi == o.hi; }
    bool operator!=(const KhzInterval &o) const { return !(*this == o); }
};

} // namespace ktcalc

#endif // KTCALC_KHZINTERVAL_H
