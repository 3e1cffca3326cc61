#ifndef KTCALC_KTCALCULATOR_H
#define KTCALC_KTCALCULATOR_H

#include "allocatedfrequency.h"
#include "bandprofile.h"
#include "calcinput.h"
#include "calcoptions.h"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace ktcalc {

class KtCalcListener;

// The calculation library's entry point. A run executes synchronously on the calling
// thread (using a pool of worker threads inside); requestStop() and resetRunState() may be
// called from any thread.
class KtCalculator
{
public:
    enum Status
    {
        Ok,
        Stopped,
        InvalidInput
    };

    KtCalculator();
    ~KtCalculator();
    KtCalculator(const KtCalculator &) = delete;
    KtCalculator &operator=(const KtCalculator &) = delete;

    void setListener(KtCalcListener *listener);
    void setOptions(const CalcOptions &options);
    CalcOptions options() const;

    // Assigns a frequency to every channel that is not locked with a frequency: one entry
    // per input channel, in input order (-1 when none was found). Successive runs differ;
    // run 0 takes candidates in ascending order.
    std::vector<AllocatedFrequency> coordinate(const CalcInput &input);
    // Risk of every channel that has a frequency (others are left out), all taken as fixed.
    std::vector<AllocatedFrequency> checkFrequencies(const CalcInput &input);
    // How many identical channels of this band (standard stability, transmitter-to-
    // transmitter products avoided) fit cleanly in [startKhz, endKhz] under the
    // conditions' exclusions, scans and TV channels; at most 9999.
    int maximumChannels(const CalcInput &conditions, const BandProfile &band, int startKhz, int endKhz);

    // What closes the frequencies of the channels to coordinate: whether their bands have no
    // usable frequency at all, and which of the conditions' kinds close part of them.
    struct Blocking
    {
        int channelsWithoutRoom = 0; // channels whose band has no usable frequency left
        bool exclusions = false;     // the exclusions close frequencies of a channel's band
        bool scans = false;          // the scan rows (when on) do
        bool tvChannels = false;     // the TV channels (when on) do
    };
    Blocking blocking(const CalcInput &input) const;

    void requestStop();
    // The next run starts afresh like a first run (the clean sets it remembers are forgotten);
    // refused (false) while a run is going.
    bool resetRunState();
    int runCounter() const { return m_runCounter.load(); }
    bool isRunning() const { return m_running.load(); }

    Status lastStatus() const { return m_lastStatus; }
    std::string lastError() const { return m_lastError; }

private:
    class RunGuard;
    std::vector<int> search(const void *problem, const CalcOptions &options, unsigned long long runNumber);
    // Clean sets found by earlier runs, by the rules of their one class: a later run with the
    // same rules starts from the largest (so a plan reaches what a maximum-channel count found).
    std::vector<int> knownSet(const void *problem) const;
    void remember(const void *problem, const std::vector<int> &positions, const std::vector<int> &risk);

    struct KnownSet
    {
        std::string rules;
        std::vector<int> khz;
    };
    mutable std::mutex m_knownMutex;
    std::vector<KnownSet> m_known;

    KtCalcListener *m_listener = nullptr;
    CalcOptions m_options;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_userStop{false};
    std::atomic<bool> m_halt{false};
    std::atomic<int> m_runCounter{0};
    Status m_lastStatus = Ok;
    std::string m_lastError;
};

} // namespace ktcalc

#endif // KTCALC_KTCALCULATOR_H
