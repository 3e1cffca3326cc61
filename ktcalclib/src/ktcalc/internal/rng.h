#ifndef KTCALC_RNG_H
#define KTCALC_RNG_H

#include <cstdint>

namespace ktcalc {
namespace internal {

// Small deterministic generator (splitmix64): the same seed gives the same run everywhere.
class Rng
{
public:
    explicit Rng(uint64_t seed)
        : m_state(seed)
    {}

    uint64_t next()
    {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, n); 0 when n <= 0.
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(n)); }
    double unit() { return (next() >> 11) * (1.0 / 9007199254740992.0); }

private:
    uint64_t m_state;
};

} // namespace internal
} // namespace ktcalc

#endif // KTCALC_RNG_H
