#ifndef KTCALC_KHZGRID_H
#define KTCALC_KHZGRID_H

#include "khzinterval.h"

namespace ktcalc {

// A regular grid of kHz points base, base + step, ..., base + (count - 1) * step.
class KhzGrid
{
public:
    KhzGrid() = default;
    KhzGrid(int base, int step, int count);

    int base() const { return m_base; }
    int step() const { return m_step; }
    int count() const { return m_count; }

    int frequencyAt(int index) const { return m_base + index * m_step; }
    // Index of f when f is a grid point, else -1.
    int indexOf(int f) const;
    // First and last grid index inside [lo, hi], clipped to the grid; first > last when none.
    void indexRange(long long lo, long long hi, int &first, int &last) const;
    void indexRange(const KhzInterval &interval, int &first, int &last) const;

private:
    int m_base = 0;
    int m_step = 1;
    int m_count = 0;
};

} // namespace ktcalc

#endif // KTCALC_KHZGRID_H
