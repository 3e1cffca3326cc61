#ifndef BENCH_PLAINCHECKER_H
#define BENCH_PLAINCHECKER_H

#include <vector>

// A deliberately plain conflict checker, written apart from the engine: it shares no search
// code with it and spells every product out. Whether a product hits a carrier is the one rule
// of ktcalc/imhit.h: strictly inside +-W.
struct PlainRule
{
    int lo = 0; // usable band, kHz
    int hi = 0;
    int step = 25;                       // grid
    int spacing = 250;                   // carriers at least this far apart (the larger of two rules applies)
    int width[5] = {-1, -1, -1, -1, -1}; // W of 2-Tx 3rd, 5th, 7th, 9th, 3-Tx 3rd; -1 = not checked
};

struct PlainCarrier
{
    int f = -1; // kHz, -1 = none
    int rule = 0;
};

struct PlainRange
{
    int lo;
    int hi;
};

class PlainChecker
{
public:
    PlainChecker(std::vector<PlainRule> rules, std::vector<PlainRange> exclusions);

    // For each carrier: true when it is in conflict with anything.
    std::vector<bool> conflicts(const std::vector<PlainCarrier> &carriers) const;
    int countConflicts(const std::vector<PlainCarrier> &carriers) const;
    // Whether adding c to a clean set keeps it clean.
    bool fits(const std::vector<PlainCarrier> &clean, const PlainCarrier &c) const;

private:
    bool usable(const PlainCarrier &c) const;
    bool hits(const PlainCarrier &victim, long long product, int order) const;

    std::vector<PlainRule> m_rules;
    std::vector<PlainRange> m_exclusions;
};

#endif // BENCH_PLAINCHECKER_H
