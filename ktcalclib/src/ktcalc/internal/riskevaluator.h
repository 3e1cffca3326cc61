#ifndef KTCALC_RISKEVALUATOR_H
#define KTCALC_RISKEVALUATOR_H

#include "problem.h"

#include <atomic>
#include <vector>

namespace ktcalc {
namespace internal {

// Risk of every placed transmitter, computed directly from the frequencies (not from a
// Layout's counters): 1 = hard conflict, 2 = only weaker transmitter-to-transmitter orders,
// 0 = clean. Unplaced units get 0.
class RiskEvaluator
{
public:
    // Which products of the carriers themselves count: those the run avoids (none when it
    // leaves transmitter-to-transmitter products alone), or every one, as a result tells them.
    enum OwnProducts
    {
        Avoided,
        Told
    };

    explicit RiskEvaluator(const Problem &problem, OwnProducts ownProducts = Avoided);

    // positions: kHz per unit, -1 = none. Returns one risk per unit; stops early (leaving the
    // counts found so far) when stop becomes true.
    std::vector<int> evaluate(const std::vector<int> &positions,
                              const std::atomic<bool> *stop = nullptr) const;
    // The same risks with every product enumerated one by one (O(n^3) three-transmitter
    // products instead of matching sorted sums); slower, kept as the plain reference.
    std::vector<int> evaluateByEnumeration(const std::vector<int> &positions,
                                           const std::atomic<bool> *stop = nullptr) const;

private:
    std::vector<int> evaluate(const std::vector<int> &positions, const std::atomic<bool> *stop,
                              bool matchSums) const;

    const Problem &m_problem;
    const bool m_ownProducts;
    const bool m_ownPassesFilter;
};

} // namespace internal
} // namespace ktcalc

#endif // KTCALC_RISKEVALUATOR_H
