#ifndef KTCALC_SEARCHWORKER_H
#define KTCALC_SEARCHWORKER_H

#include "layout.h"
#include "problem.h"
#include "rng.h"

#include <array>
#include <atomic>
#include <chrono>
#include <vector>

namespace ktcalc {
namespace internal {

// Placed channels counted per priority (high first); compared lexicographically.
struct Score
{
    std::array<int, 3> placed{{0, 0, 0}};

    int total() const { return placed[0] + placed[1] + placed[2]; }
    bool operator<(const Score &o) const { return placed < o.placed; }
    bool operator==(const Score &o) const { return placed == o.placed; }
};

// One independent search: a constructive pass, then iterated local search (perturb by
// dropping a few carriers or by forcing one onto a blocked point, refill, and one-out-two-in
// swaps), keeping its best allocation.
class SearchWorker
{
public:
    using Clock = std::chrono::steady_clock;

    // The worker ends its current step when stop or (when given) stop2 becomes true.
    SearchWorker(const Problem &problem, uint64_t seed, const std::atomic<bool> &stop,
                 Clock::time_point start, const std::atomic<bool> *stop2 = nullptr);

    // Places the fixed units, then the free ones in priority order, each at the first free
    // candidate starting from rotation offset (0 = ascending).
    void construct(int rotation);
    // Like construct, but the free units first take these grid points of their class (in
    // order, where still free); the rest are placed ascending.
    void constructFrom(const std::vector<int> &gridPoints);
    void iterate(int iterations);
    // Goes on from the given clean allocation (kHz per unit, -1 = none; the locked units stay as
    // they are), shaken by dropping kick of its free carriers at random and refilling at random,
    // so that the search explores round it instead of repeating the path that led there. The
    // worker's best becomes the given allocation when that is better.
    void adopt(const std::vector<int> &positions, int kick);
    // A point freed by a perturbation stays closed to the refill for this many iterations
    // (0 = not at all).
    void setTabuTenure(int iterations) { m_tabuTenure = iterations; }
    // Restricts the moves to the grid points offset, offset + k, offset + 2k, ... of every
    // class (a coarser search); k <= 1 lifts the restriction. Placed carriers stay.
    void setLattice(int k, int offset);
    // Fills with the units whose class asks the least (spacing and product widths) first, within
    // a priority: when more channels are requested than fit, the easy ones fit more. Call before
    // the first construction.
    void setEasyFirst();
    // Share (percent) of the iterations that perturb by forcing a carrier onto a blocked point
    // and removing the carriers it conflicts with, instead of dropping carriers at random.
    void setForceInShare(int percent) { m_forceInShare = percent; }
    // Forces one unplaced unit of the given unit's class onto a blocked grid point (one of a few
    // sampled, the least blocked, not tabu) and removes the free carriers in conflict with it,
    // the most conflicting first, until the allocation is clean again. Locked carriers stay.
    // False, with the allocation as before, when no point can be cleared this way.
    bool forceIn(int unit);
    // The current allocation: kHz per unit, -1 = none.
    std::vector<int> positions() const;
    int lattice() const { return m_lattice; }

    bool isComplete() const { return m_freeUnplaced == 0; }
    // The units the search may move, in the order they are placed (priority first).
    const std::vector<int> &freeUnits() const { return m_freeUnits; }
    const Score &bestScore() const { return m_bestScore; }
    const std::vector<int> &bestPositions() const { return m_bestPositions; }
    double bestTimeMs() const { return m_bestTimeMs; }

private:
    // The free units placed now, into m_scratch.
    void collectPlacedFree();
    bool stopped() const
    {
        return m_stop.load(std::memory_order_relaxed) ||
               (m_stop2 && m_stop2->load(std::memory_order_relaxed));
    }
    Score currentScore() const;
    void placeUnit(int unit, int frequency);
    void removeUnit(int unit);
    void recordBest();
    // Inserts unplaced units wherever a free candidate exists; returns how many.
    int insertAll(bool randomChoice);
    bool insertOne(int unit, bool randomChoice);
    int pickFree(int cls, bool randomChoice, int rotation);
    // The first free candidate of the class in [from, to) that is not tabu, or -1.
    int firstFree(int cls, int from, int to) const;
    // Bits of the candidates of every class (as candidatesOf).
    void buildCandidateBits();
    bool tryTwoForOne(int unit);
    void perturb();
    // Removes a carrier during a perturbation; its point may not be refilled for a while.
    void dropUnit(int unit);
    bool isTabu(int cls, int g) const { return m_tabuUntil[cls][g] > m_iteration; }
    const std::vector<int> &candidatesOf(int cls) const
    {
        return m_lattice > 1 ? m_latticeCandidates[cls] : m_problem.classes[cls].candidates;
    }

    const Problem &m_problem;
    Layout m_layout;
    Rng m_rng;
    const std::atomic<bool> &m_stop;
    const std::atomic<bool> *m_stop2;
    Clock::time_point m_start;

    std::vector<int> m_freeUnits; // units the search may move
    std::vector<char> m_isFixed;
    int m_freeUnplaced = 0;
    Score m_score;
    Score m_bestScore;
    std::vector<int> m_bestPositions;
    double m_bestTimeMs = 0.0;
    std::vector<int> m_scratch;
    std::vector<std::vector<int>> m_tabuUntil; // per class and grid point: first iteration it is usable
    int m_iteration = 0;
    int m_tabuTenure = 0;
    int m_forceInShare = 0;
    int m_lattice = 1;
    std::vector<std::vector<int>> m_latticeCandidates;  // per class, while m_lattice > 1
    std::vector<std::vector<uint64_t>> m_candidateBits; // per class: candidatesOf as bits
};

} // namespace internal
} // namespace ktcalc

#endif // KTCALC_SEARCHWORKER_H
