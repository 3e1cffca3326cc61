#ifndef KTCALC_SEARCHRUN_H
#define KTCALC_SEARCHRUN_H

#include "calcoptions.h"
#include "problem.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

namespace ktcalc {

class KtCalcListener;

namespace internal {

// One coordination search: the first answer from a constructive pass, then rounds of
// independent searches on a pool of threads, each round a fixed number of iterations per
// worker so that the best allocation depends only on the input, the run number and the
// number of workers (unless the time budget or a stop cuts a round short).
class SearchRun
{
public:
    using Clock = std::chrono::steady_clock;

    // halt ends the search (stop or time budget); userStop also skips the final risk placement.
    SearchRun(const Problem &problem, const CalcOptions &options, uint64_t runNumber,
              const std::atomic<bool> &halt, const std::atomic<bool> &userStop, KtCalcListener *listener,
              Clock::time_point start);

    // Frequencies (kHz) of a clean set found before for the same rules: when every free unit is
    // of one class, the first answer also starts from them (where they are still free) and
    // keeps whichever of the two starts places more.
    void setHint(std::vector<int> khz) { m_hint = std::move(khz); }

    // Positions (kHz, -1 = none) per unit.
    std::vector<int> run();

    static int workerCount(const Problem &problem, const CalcOptions &options);

private:
    void placeAtRisk(std::vector<int> &positions) const;
    std::vector<int> hintPoints(const std::vector<int> &freeUnits) const;
    void report(int placed, double ms);

    const Problem &m_problem;
    CalcOptions m_options;
    uint64_t m_runNumber;
    const std::atomic<bool> &m_halt;
    const std::atomic<bool> &m_userStop;
    KtCalcListener *m_listener;
    Clock::time_point m_start;
    double m_lastReportMs = 0.0;
    std::vector<int> m_hint;
};

} // namespace internal
} // namespace ktcalc

#endif // KTCALC_SEARCHRUN_H
