#include "sidonseed.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ktcalc {
namespace internal {

namespace {

const int kLargestPrime = 101;

bool isPrime(int q)
{
    if (q < 2)
        return false;
    for (int d = 2; d * d <= q; ++d)
        if (q % d == 0)
            return false;
    return true;
}

} // namespace

// GF(q^3) as polynomials modulo a monic cubic x^3 + a x^2 + b x + c without a root, with x of
// order q^3 - 1. The powers x^i whose x^2 coefficient is 0 are the nonzero points of a plane
// through the origin; modulo q^2 + q + 1 they are q + 1 residues with different differences.
std::vector<int> SidonSeed::planarDifferenceSet(int q)
{
    if (q > kLargestPrime || !isPrime(q))
        return {};
    const int order = q * q * q - 1;
    const int m = q * q + q + 1;
    std::vector<int> exponents;
    for (int a = 0; a < q; ++a) {
        for (int b = 0; b < q; ++b) {
            for (int c = 1; c < q; ++c) {
                bool root = false;
                for (int r = 0; r < q && !root; ++r)
                    root = ((r * r % q * r + a * r % q * r + b * r + c) % q) == 0;
                if (root)
                    continue;
                // powers of x; x is primitive when 1 comes back only after q^3 - 1 steps
                int c0 = 1, c1 = 0, c2 = 0;
                exponents.clear();
                bool primitive = true;
                for (int i = 0; i < order; ++i) {
                    if (i > 0 && c0 == 1 && c1 == 0 && c2 == 0) {
                        primitive = false;
                        break;
                    }
                    if (c2 == 0)
                        exponents.push_back(i % m);
                    const int n0 = (q - c * c2 % q) % q;
                    const int n1 = ((c0 - b * c2) % q + q) % q;
                    const int n2 = ((c1 - a * c2) % q + q) % q;
                    c0 = n0;
                    c1 = n1;
                    c2 = n2;
                }
                if (!primitive)
                    continue;
                std::sort(exponents.begin(), exponents.end());
                exponents.erase(std::unique(exponents.begin(), exponents.end()), exponents.end());
                return exponents;
            }
        }
    }
    return {};
}

std::vector<int> SidonSeed::longest(int span, int maxPoints, int minGap)
{
    std::vector<int> best;
    if (span < 0 || maxPoints < 1)
        return best;
    minGap = std::max(1, minGap);
    best.push_back(0);
    if (maxPoints >= 2 && span >= minGap)
        best.push_back(minGap);
    // A run of k points with different distances spans about k^2 / 2 or more.
    const int largestQ =
        std::min(kLargestPrime, static_cast<int>(1.5 * std::sqrt(span / double(minGap))) + 4);
    std::vector<int> e;
    for (int q = 2; q <= largestQ; ++q) {
        if (q + 1 <= static_cast<int>(best.size()) || !isPrime(q))
            continue;
        const std::vector<int> d = planarDifferenceSet(q);
        const int m = q * q + q + 1;
        const int size = static_cast<int>(d.size());
        for (int t = 1; t <= m / 2; ++t) {
            if (std::gcd(t, m) != 1)
                continue;
            e.resize(size);
            for (int i = 0; i < size; ++i)
                e[i] = static_cast<int>(static_cast<long long>(d[i]) * t % m);
            std::sort(e.begin(), e.end());
            // k points in a row (cyclically) starting at e[i]
            for (int k = static_cast<int>(best.size()) + 1; k <= std::min(size, maxPoints); ++k) {
                int bestStart = -1;
                long long bestSpan = span + 1LL;
                for (int i = 0; i < size; ++i) {
                    long long prev = e[i];
                    bool ok = true;
                    for (int j = 1; j < k && ok; ++j) {
                        const int idx = i + j;
                        const long long x = idx < size ? e[idx] : e[idx - size] + static_cast<long long>(m);
                        ok = x - prev >= minGap;
                        prev = x;
                    }
                    if (ok && prev - e[i] < bestSpan) {
                        bestSpan = prev - e[i];
                        bestStart = i;
                    }
                }
                if (bestStart < 0)
                    break;
                best.clear();
                for (int j = 0; j < k; ++j) {
                    const int idx = bestStart + j;
                    const long long x = idx < size ? e[idx] : e[idx - size] + static_cast<long long>(m);
                    best.push_back(static_cast<int>(x - e[bestStart]));
                }
            }
        }
    }
    return best;
}

} // namespace internal
} // namespace ktcalc
