/*
 * Keeps a set of integers as sorted, disjoint, non-adjacent closed intervals. An edit by one
 * interval builds a new vector in a single ordered pass and swaps it in; edits by a whole set are
 * built from those. Lookup relies on the order, and equality on each set having just one such
 * form.
 */
#include "khzintervalset.h"

#include <algorithm>

namespace ktcalc {

KhzIntervalSet::KhzIntervalSet(const KhzInterval &interval)
{
    add(interval);
}

void KhzIntervalSet::add(const KhzInterval &interval)
{
    if (interval.isEmpty())
        return;
    std::vector<KhzInterval> out;
    out.reserve(m_parts.size() + 1);
    KhzInterval merged = interval;
    bool placed = false;
    for (const KhzInterval &p : m_parts) {
        // The + 1 merges touching intervals: adding [5, 7] to [1, 4] gives [1, 7]. It is computed
        // in long long because hi may be the largest int.
        if (static_cast<long long>(p.hi) + 1 < merged.lo) {
            out.push_back(p);
        } else if (static_cast<long long>(merged.hi) + 1 < p.lo) {
            // Parts ascend, so once one starts beyond merged, no later part can touch it.
            if (!placed) {
                out.push_back(merged);
                placed = true;
            }
            out.push_back(p);
        } else {
            merged.lo = std::min(merged.lo, p.lo);
            merged.hi = std::max(merged.hi, p.hi);
        }
    }
    if (!placed)
        out.push_back(merged);
    m_parts.swap(out);
}

void KhzIntervalSet::add(const KhzIntervalSet &other)
{
    for (const KhzInterval &p : other.m_parts)
        add(p);
}

void KhzIntervalSet::subtract(const KhzInterval &interval)
{
    if (interval.isEmpty())
        return;
    std::vector<KhzInterval> out;
    out.reserve(m_parts.size() + 1);
    for (const KhzInterval &p : m_parts) {
        if (p.hi < interval.lo || p.lo > interval.hi) {
            out.push_back(p);
            continue;
        }
        // Both conditions can hold, which splits the part: [1, 10] minus [4, 6] leaves [1, 3] and
        // [7, 10].
        if (p.lo < interval.lo)
            out.push_back({p.lo, interval.lo - 1});
        if (p.hi > interval.hi)
            out.push_back({interval.hi + 1, p.hi});
    }
    m_parts.swap(out);
}

void KhzIntervalSet::subtract(const KhzIntervalSet &other)
{
    for (const KhzInterval &p : other.m_parts)
        subtract(p);
}

void KhzIntervalSet::intersect(const KhzInterval &interval)
{
    std::vector<KhzInterval> out;
    for (const KhzInterval &p : m_parts) {
        KhzInterval c{std::max(p.lo, interval.lo), std::min(p.hi, interval.hi)};
        if (!c.isEmpty())
            out.push_back(c);
    }
    m_parts.swap(out);
}

void KhzIntervalSet::intersect(const KhzIntervalSet &other)
{
    KhzIntervalSet result;
    // Unites the cuts by each q; cutting one set by every q in turn would keep only values common
    // to them all.
    for (const KhzInterval &q : other.m_parts) {
        KhzIntervalSet part = *this;
        part.intersect(q);
        result.add(part);
    }
    *this = result;
}

bool KhzIntervalSet::contains(int f) const
{
    // Finds the first part starting above f; only the part before it can hold f.
    auto it = std::upper_bound(m_parts.begin(), m_parts.end(), f,
                               [](int v, const KhzInterval &p) { return v < p.lo; });
    if (it == m_parts.begin())
        return false;
    --it;
    return it->contains(f);
}

int KhzIntervalSet::lowest() const
{
    return m_parts.empty() ? 0 : m_parts.front().lo;
}

int KhzIntervalSet::highest() const
{
    return m_parts.empty() ? -1 : m_parts.back().hi;
}

std::vector<int> KhzIntervalSet::gridPoints(int step) const
{
    std::vector<int> points;
    if (step < 1)
        step = 1;
    for (const KhzInterval &p : m_parts) {
        // f is long long so that stepping past the last multiple cannot overflow. For [-7, 5] and
        // step 5 this gives -5, 0, 5.
        for (long long f = ceilDiv(p.lo, step) * step; f <= p.hi; f += step)
            points.push_back(static_cast<int>(f));
    }
    return points;
}

int KhzIntervalSet::countGridPoints(int step) const
{
    if (step < 1)
        step = 1;
    long long count = 0;
    for (const KhzInterval &p : m_parts) {
        long long first = ceilDiv(p.lo, step);
        long long last = floorDiv(p.hi, step);
        if (last >= first)
            count += last - first + 1;
    }
    return static_cast<int>(std::min<long long>(count, 0x7fffffff));
}

} // namespace ktcalc
