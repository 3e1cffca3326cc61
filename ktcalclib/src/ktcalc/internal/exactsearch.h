#ifndef KTCALC_EXACTSEARCH_H
#define KTCALC_EXACTSEARCH_H

#include "problem.h"
#include "searchworker.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace ktcalc {
namespace internal {

// Exact branch and bound for a small grid where every free unit belongs to one protection
// class (fixed units of the same class on its grid; no external sources, no filter). Works in
// grid units on bitsets: the grid points a further carrier may not take are kept per search
// depth, together with the dilated pairwise differences and sums of the placed carriers, so
// placing one carrier costs O(n) products plus two bitset shifts and nothing is undone.
//
// Bounds come from a search over suffixes (the best count in the grid points from i upward is
// known for every i before the suffix starting one point lower is solved), so every solved
// suffix is a valid allocation and the answer improves over time; when the whole grid is done
// the best count is proved optimal. When every grid point is usable and nothing is fixed the
// rules do not change under a shift or a mirror of the grid: then the bound holds for every
// window of the grid (which bounds the carriers between any two placed ones), a better
// window's answer uses both its ends, and of a solution and its mirror image only one is
// searched. When 2-Tx and 3-Tx 3rd order products are both checked, the distances of a clean
// set are pairwise different, and the known shortest spans of such sets bound every window and
// give a ceiling from the start: a grid the search cannot finish still has a proved ceiling,
// and an allocation found by any means that reaches it is optimal.
class ExactSearch
{
public:
    using Clock = std::chrono::steady_clock;

    // Largest grid the search is offered.
    static const int kMaxPoints = 640;

    // Whether the problem has the shape the search handles, on at most maxPoints grid points;
    // freeUnits are the units to place. Larger grids than kMaxPoints only for a search that
    // looks for sets without proving them (window nodes 0).
    static bool applicable(const Problem &problem, const std::vector<int> &freeUnits,
                           int maxPoints = kMaxPoints);

    // freeUnits in the order they receive the points found (priority first). nodeLimit < 0:
    // no limit other than stop.
    ExactSearch(const Problem &problem, std::vector<int> freeUnits, const std::atomic<bool> &stop,
                const std::atomic<bool> *stop2, Clock::time_point start, long long nodeLimit);

    // Threads for the window searches of many carriers (the calling thread included); only
    // used without a node limit, so that a limited search stays the same on every machine.
    void setThreads(int threads) { m_threads = threads < 1 ? 1 : threads; }

    // Nodes the search for the shortest window of one carrier count may take (-1: no limit, the
    // default). Past them the lengths tried so far bound that window from below, and the search
    // goes on to one carrier more: larger sets are found far sooner, on weaker bounds. 0 skips
    // the shortest windows altogether.
    void setWindowNodes(long long nodes) { m_windowNodes = nodes; }

    void run();

    // Thread-safe views of the progress.
    Score bestScore() const;
    std::vector<int> bestPositions() const; // kHz per unit, fixed units included
    double bestTimeMs() const;
    bool proved() const { return m_proved.load(); }
    // Most free carriers any allocation places (a proved ceiling; equals the best count once
    // proved).
    int ceiling() const { return m_ceiling.load(); }
    bool finished() const { return m_finished.load(); }
    long long nodes() const { return m_nodes; }

private:
    struct Level
    {
        uint64_t *forbidden;
        uint64_t *diffs;
        uint64_t *sums;
        uint64_t *gaps; // window search: distances future neighbours may not have
    };

    bool halted();
    void copyLevel(int from, int to);
    int countOpen(const uint64_t *forbidden, int from, int to, int want) const;
    void minGapSums(const uint64_t *gaps, int k, long long &sumK, long long &sumKm1) const;
    void addMark(int level, int g);
    bool extend(int depth, int last, int target);
    bool searchWindow(int target, int end, bool endPlaced);
    bool searchWindowShared(int target, int end);
    bool extendWindow(int depth, int last, int target, int end, int ceiling, bool endPlaced);
    void runSuffixes();
    void runWindows();
    int minWindow(int k) const;
    void updateWindowBounds();
    void publish();
    void lowerCeiling(int freeCarriers);

    static void setRange(uint64_t *bits, long long lo, long long hi, long long size);
    static void orShifted(uint64_t *dst, int dstWords, const uint64_t *src, int srcWords, long long shift);

    const Problem &m_problem;
    std::vector<int> m_freeUnits;
    std::vector<int> m_fixedUnits;
    const std::atomic<bool> &m_stop;
    const std::atomic<bool> *m_stop2;
    Clock::time_point m_start;
    long long m_nodeLimit;
    long long m_nodes = 0;
    bool m_halted = false;

    int m_cls = 0;
    int m_n = 0;       // grid points
    int m_spacing = 0; // carriers closer than this many points collide
    int m_w2[4] = {-1, -1, -1, -1};
    int m_w3 = -1;
    bool m_products = false;
    int m_fWords = 0;
    int m_pWords = 0;
    long long m_pBits = 0;
    long long m_diffOffset = 0;
    long long m_sumOffset = 0;
    int m_gapSeparation = -1; // neighbouring distances differ by more than this (-1: unknown)
    int m_gWords = 0;
    int m_windowEnd = -1;

    std::vector<uint64_t> m_storage;
    std::vector<Level> m_levels;
    std::vector<int> m_marks;      // grid indices: fixed ones first, then the search's
    std::vector<int> m_suffixBest; // best count in the grid points [i, n)
    bool m_uniform = false;
    std::vector<int> m_minWindow;   // fewest points of a window holding k carriers
    std::vector<int> m_windowBound; // lower bounds of the same, for every k the search asks

    // A shared window search: the choices of the first inner carrier are dealt out to the
    // helpers by their ordinal; the first share to find an allocation ends the others.
    long long m_windowNodes = -1;
    long long m_windowCap = -1; // node count at which a shortest window search gives up (-1: none)
    bool m_windowCapHit = false;
    int m_threads = 1;
    int m_share = 0;
    int m_shares = 1;
    long long m_soloCap = -1; // node count at which a search on one thread gives up (-1: none)
    bool m_soloCapHit = false;
    int m_firstChoice = 0;                      // ordinal of the next first inner choice
    const std::atomic<int> *m_winner = nullptr; // share that found one, -1 while none has
    std::vector<std::unique_ptr<ExactSearch>> m_helpers;
    bool m_distinctDistances = false; // clean sets have pairwise different distances

    mutable std::mutex m_mutex;
    Score m_bestScore;
    std::vector<int> m_bestPositions;
    double m_bestTimeMs = 0.0;
    std::atomic<bool> m_proved{false};
    std::atomic<bool> m_finished{false};
    std::atomic<int> m_ceiling{0};
};

} // namespace internal
} // namespace ktcalc

#endif // KTCALC_EXACTSEARCH_H
