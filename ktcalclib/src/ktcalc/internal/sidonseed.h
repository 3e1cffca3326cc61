#ifndef KTCALC_SIDONSEED_H
#define KTCALC_SIDONSEED_H

#include <vector>

namespace ktcalc {
namespace internal {

// Points with pairwise different distances, built algebraically: for a prime q the points of a
// line of the projective plane over GF(q) are q + 1 residues modulo q^2 + q + 1 whose
// differences are all different (a planar difference set). A multiple of such a set, read
// from one of its points, gives a run of points with all distances different whose span is
// close to the shortest possible; carriers on such points form no 3rd order product on one
// another when the products are exact coincidences. A search starts from them on grids that
// are hard for a greedy pass.
class SidonSeed
{
public:
    // The most points (at most maxPoints) with pairwise different distances, neighbours at
    // least minGap apart, found in [0, span]; ascending, the first at 0. Deterministic.
    static std::vector<int> longest(int span, int maxPoints, int minGap = 1);

    // The q + 1 residues of a planar difference set modulo q^2 + q + 1; empty when q is not a
    // prime in the supported range.
    static std::vector<int> planarDifferenceSet(int q);
};

} // namespace internal
} // namespace ktcalc

#endif // KTCALC_SIDONSEED_H
