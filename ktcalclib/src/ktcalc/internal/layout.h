#ifndef KTCALC_LAYOUT_H
#define KTCALC_LAYOUT_H

#include "problem.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace ktcalc {
namespace internal {

// The placed transmitters of one search, with per-class hit counters over each class's
// grid: hard[c][g] counts the reasons why a unit of class c at grid point g would be a
// hard conflict (carrier spacing, products with external sources, own 2-Tx 3rd order),
// weak[c][g] the weaker own orders. Both directions are counted: the point as a victim of
// products of placed carriers, and the point as a contributor to products that would hit a
// placed carrier. Placing or removing one carrier updates O(n) two-transmitter and O(n^2)
// three-transmitter products.
//
// When the problem has one protection class, no external sources and no filter that keeps the
// carriers' own products out, and every placed carrier is a point of that class's grid, the
// counters are computed in grid units: the products of grid points are grid points, the
// three-transmitter products of a pair of placed carriers with the new one come as whole
// multiples, and no kHz range has to be divided back onto the grid. The counts are the same as
// the general computation's.
class Layout
{
public:
    // gridPath false keeps the general computation in every case (the reference the grid-unit
    // counters are checked against).
    explicit Layout(const Problem &problem, bool gridPath = true);

    void place(int unit, int frequency);
    void remove(int unit);

    int position(int unit) const { return m_pos[unit]; }
    bool isPlaced(int unit) const { return m_pos[unit] >= 0; }
    const std::vector<int> &placed() const { return m_placed; }

    int hardAt(int cls, int g) const { return m_hard[cls][g]; }
    int weakAt(int cls, int g) const { return m_total[cls][g] - m_hard[cls][g]; }
    bool isFree(int cls, int g) const { return m_total[cls][g] == 0; }
    // The free points of a class as bits (bit g % 64 of word g / 64 set: point g is free; no bit
    // past the grid's end is set).
    const std::vector<uint64_t> &freeBits(int cls) const { return m_free[cls]; }

    // Changes made after beginJournal() can be undone by rollback().
    void beginJournal();
    void rollback();
    void endJournal();

private:
    struct Contributor
    {
        long long lo;
        long long hi;
    };

    void apply(int unit, long long f, int sign);
    void applyOnGrid(int g, int sign);
    // Adds (sign +1) or takes away the pairs of a placed carrier at grid point g with every other
    // placed one to the pair tables.
    void addPairs(int g, int sign);
    void forward(long long plo, long long phi, int order, bool own, long long maxLo, long long minHi,
                 int sign);
    void reverse(const VictimRule &rule, long long fv, long long cg, long long rlo, long long rhi, int order,
                 bool own, long long maxLo, long long minHi, int sign);
    void addRange(int cls, bool hard, long long lo, long long hi, int sign);

    const Problem &m_problem;
    std::vector<int> m_pos;
    std::vector<int> m_placed;
    std::vector<int> m_placedIndex;
    // Per class and grid point: the hard reasons, all reasons (hard and weak), and whether
    // there are none (one bit per point).
    std::vector<std::vector<int32_t>> m_hard;
    std::vector<std::vector<int32_t>> m_total;
    std::vector<std::vector<uint64_t>> m_free;
    std::vector<int> m_sourceClasses;
    std::vector<long long> m_sourceFreqs; // scratch
    // Grid-unit computation: whether the problem allows it, the spacing and product widths in
    // grid points (-1 = never hit), the grid index of every placed unit (in the order of
    // m_placed, -1 = not a grid point) and how many placed units are off the grid.
    bool m_gridPath = false;
    int m_gridSpacing = 0;
    int m_gridWidth[ImOrderCount] = {-1, -1, -1, -1, -1};
    std::vector<int> m_placedGrid;
    int m_offGrid = 0;
    // With three-transmitter products on a grid of moderate size: per difference d of grid points,
    // m_pairDiffs[d + count - 1] is four times the ordered pairs of placed grid carriers whose
    // difference is within the product width of d; per sum s, m_pairSums[s] four times the
    // unordered pairs whose sum is. A new carrier at f adds m_pairDiffs[g - f + count - 1] +
    // m_pairSums[g + f] at every grid point g: one pass over the grid instead of three ranges per
    // placed pair.
    bool m_pairTables = false;
    std::vector<int32_t> m_pairDiffs;
    std::vector<int32_t> m_pairSums;
    bool m_journalOn = false;
    std::vector<std::pair<int, int>> m_journal; // unit, position before the change
};

} // namespace internal
} // namespace ktcalc

#endif // KTCALC_LAYOUT_H
