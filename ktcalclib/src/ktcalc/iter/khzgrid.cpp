/*
 * Converts between kHz values and indices of a regular grid, taking differences in long long so
 * that distant ints do not overflow.
 */
#include "khzgrid.h"

#include "khzintervalset.h"

#include <algorithm>

namespace ktcalc {

KhzGrid::KhzGrid(int base, int step, int count)
    : m_base(base)
    , m_step(step < 1 ? 1 : step)
    , m_count(count < 0 ? 0 : count)
{}

int KhzGrid::indexOf(int f) const
{
    long long d = static_cast<long long>(f) - m_base;
    if (d < 0 || d % m_step != 0)
        return -1;
    long long i = d / m_step;
    return i < m_count ? static_cast<int>(i) : -1;
}

void KhzGrid::indexRange(long long lo, long long hi, int &first, int &last) const
{
    long long a = ceilDiv(lo - m_base, m_step);
    long long b = floorDiv(hi - m_base, m_step);
    a = std::max<long long>(a, 0);
    b = std::min<long long>(b, static_cast<long long>(m_count) - 1);
    // With base 100, step 25 and count 4, [110, 160] gives 1 to 2, while [101, 120] gives a = 1, b
    // = 0 and so the empty pair.
    if (a > b) {
        first = 0;
        last = -1;
        return;
    }
    first = static_cast<int>(a);
    last = static_cast<int>(b);
}

void KhzGrid::indexRange(const KhzInterval &interval, int &first, int &last) const
{
    indexRange(interval.lo, interval.hi, first, last);
}

} // namespace ktcalc
