#ifndef KTCALC_KHZINTERVALSET_H
#define KTCALC_KHZINTERVALSET_H

#include "khzinterval.h"

#include <vector>

namespace ktcalc {

// A set of integer kHz values kept as sorted, disjoint, non-adjacent closed intervals.
class KhzIntervalSet
{
public:
    KhzIntervalSet() = default;
    explicit KhzIntervalSet(const KhzInterval &interval);

    void add(const KhzInterval &interval);
    void add(const KhzIntervalSet &other);
    void subtract(const KhzInterval &interval);
    void subtract(const KhzIntervalSet &other);
    void intersect(const KhzInterval &interval);
    void intersect(const KhzIntervalSet &other);

    bool contains(int f) const;
    bool isEmpty() const { return m_parts.empty(); }
    int lowest() const;  // smallest member; 0 when empty
    int highest() const; // largest member; -1 when empty
    const std::vector<KhzInterval> &parts() const { return m_parts; }

    // Multiples of step (step >= 1) inside the set, ascending.
    std::vector<int> gridPoints(int step) const;
    int countGridPoints(int step) const;

    bool operator==(const KhzIntervalSet &o) const { return m_parts == o.m_parts; }
    bool operator!=(const KhzIntervalSet &o) const { return !(*this == o); }

private:
    std::vector<KhzInterval> m_parts;
};

// floor(a / b) and ceil(a / b) for b > 0 and any sign of a.
inline long long floorDiv(long long a, long long b)
{
    long long q = a / b;
    if ((a % b != 0) && (a < 0))
        --q;
    return q;
}

inline long long ceilDiv(long long a, long long b)
{
    return -floorDiv(-a, b);
}

} // namespace ktcalc

#endif // KTCALC_KHZINTERVALSET_H
