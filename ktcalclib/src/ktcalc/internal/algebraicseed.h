#ifndef KTCALC_ALGEBRAICSEED_H
#define KTCALC_ALGEBRAICSEED_H

#include <vector>

namespace ktcalc {
namespace internal {

// Residues with pairwise different differences modulo their modulus, from two classic
// constructions over a finite field GF(q), q a prime or a prime power:
// - the planar type: q + 1 residues modulo q^2 + q + 1 (the exponents of the field elements of
//   GF(q^3) whose trace down to GF(q) is zero, read projectively);
// - the affine type: q residues modulo q^2 - 1 (the exponents a with x^a - x in GF(q), x a
//   primitive element of GF(q^2)).
// Any multiple of such a set by a unit, and any rotation, keeps the property; a run of it read
// as integers gives points whose distances are all different.
class AlgebraicSeed
{
public:
    enum Kind
    {
        Planar = 0,
        Affine = 1
    };

    // Largest q supported (the field tables grow as q^3).
    static const int kLargestQ = 131;

    // The prime p when q = p^e (e >= 1), else 0.
    static int primeOf(int q);
    static long long modulus(Kind kind, int q);
    // Ascending residues; empty when q is not a supported prime power.
    static std::vector<int> residues(Kind kind, int q);

private:
    static std::vector<int> build(Kind kind, int q);
};

} // namespace internal
} // namespace ktcalc

#endif // KTCALC_ALGEBRAICSEED_H
