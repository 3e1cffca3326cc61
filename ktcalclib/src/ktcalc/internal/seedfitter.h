#ifndef KTCALC_SEEDFITTER_H
#define KTCALC_SEEDFITTER_H

#include "algebraicseed.h"
#include "problem.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace ktcalc {
namespace internal {

// A starting allocation for one worker: grid points of one class, all on the lattice
// offset + k * lattice (k grid points apart).
struct SeedSet
{
    std::vector<int> points; // grid indices, ascending
    int lattice = 1;
    int offset = 0;
    int source = 0; // the task that built it, for a stable order among equals
};

// Fits algebraic point sets into the free grid points of a class. The points of a set with
// all differences different, k grid points apart, form no 3rd order coincidence on one another;
// when k exceeds a product's width in grid points a near miss is a coincidence too. A set is
// read through a window of the band (multiplier, rotation, lattice offset), marks that fall on
// points closed by exclusions or by the locked carriers are dropped, then the fewest marks that
// break the carrier spacing or a product rule (among themselves and with the locked carriers).
// Where the lattice rules out the 3rd orders and higher 2-Tx orders are checked, the windows are
// ranked, and their marks chosen, by the most marks that keep clear of those orders exactly.
class SeedFitter
{
public:
    struct Task
    {
        AlgebraicSeed::Kind kind;
        int q;
        int lattice;
    };

    // freeMask: per grid index of the class, usable with the locked carriers in place;
    // fixedKhz: the frequencies of the locked carriers.
    SeedFitter(const Problem &problem, int cls, std::vector<uint8_t> freeMask, std::vector<int> fixedKhz,
               const std::atomic<bool> &stop);

    // Lattice steps (in grid points) worth a try for this class: one above each checked
    // 3rd order / 2-Tx 5th width, at most 16.
    std::vector<int> latticeSteps() const;
    // Constructions expected to give more than atLeast points, the most promising first, at
    // most maxTasks.
    std::vector<Task> tasks(int atLeast, int maxTasks) const;
    // The best sets of one task (at most keep), largest first.
    std::vector<SeedSet> run(const Task &task, int keep) const;
    // Drops the fewest marks (greedily, the one in the most conflicts first) so that the
    // remaining marks and the locked carriers keep the spacing and form no checked product on
    // one another. Grid indices in, grid indices out (ascending).
    std::vector<int> clean(std::vector<int> points) const;

    // Whether marks on this lattice whose distances are all different can form no 3rd order
    // product on one another: each such product then misses every mark by at least one lattice
    // step, which is not nearer than the widths.
    bool latticeRulesOutThirdOrders(int lattice) const;
    // The largest subset of marks (lattice units, ascending, all distances different) that keeps
    // the carrier spacing and forms no checked 2-Tx product above the 3rd order on itself; the
    // exact search looks at most at work conflicts, else the best subset found by then is given.
    // Only meaningful where latticeRulesOutThirdOrders(lattice) holds.
    std::vector<int> keepMost(const std::vector<int> &marks, int lattice, long long work = 2000000) const;
    // A 2-Tx product above the 3rd order of residues: mul e[a] - (mul - 1) e[b] near e[v].
    struct Product
    {
        int a, b, v, mul;
    };
    // The products of the sorted residues e modulo m that may fall near a mark of the lattice
    // once a window of them is read as integers (indices into e).
    std::vector<Product> modularProducts(const std::vector<int> &e, long long m, int lattice) const;
    // The size of keepMost's subset when it exceeds atLeast (the subset in kept, when given),
    // else at most atLeast. With products (and the residue of every mark, among residueCount),
    // the products are taken from them instead of being looked for among the marks. With
    // taskWork, the search also stays within what is left of it and takes its work off it.
    int keepMostCount(const std::vector<int> &marks, int lattice, int atLeast, long long work,
                      std::vector<int> *kept, const std::vector<Product> *products = nullptr,
                      const std::vector<int> *residueOf = nullptr, int residueCount = 0,
                      long long *taskWork = nullptr) const;

private:
    struct Window
    {
        int count;
        int multiplier;
        int offset;
        long long rotation;
        long long shift;
    };

    int spacingSteps() const;
    // Whether 2-Tx products above the 3rd order are checked for this class.
    bool checksHigherTwoTx() const;
    // Marks of (residues * multiplier + rotation) mod m shifted by shift that fall on [0, span]
    // and on free lattice points, thinned to the spacing; lattice units, ascending.
    void windowMarks(const std::vector<int> &sorted, long long m, long long rotation, long long shift,
                     int lattice, int offset, int gap, bool masked, std::vector<int> &out,
                     std::vector<int> *residueOf = nullptr) const;

    const Problem &m_problem;
    int m_cls;
    std::vector<uint8_t> m_freeMask;
    std::vector<int> m_fixedKhz;
    bool m_restricted = false;
    const std::atomic<bool> &m_stop;
};

} // namespace internal
} // namespace ktcalc

#endif // KTCALC_SEEDFITTER_H
