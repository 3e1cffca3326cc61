#ifndef BENCH_BENCHCASE_H
#define BENCH_BENCHCASE_H

#include "plainchecker.h"

#include "calcinput.h"

#include <string>
#include <vector>

// One benchmark case: the channel models (as plain rules), the requested channels,
// exclusions and locked carriers, and what is known about it.
struct BenchCase
{
    std::string name;
    std::vector<PlainRule> rules; // one per model and stability
    std::vector<int> channelRule; // per free channel requested
    std::vector<PlainCarrier> locked;
    std::vector<PlainRange> exclusions;
    bool maximize = false; // the request is an upper bound: count what fits
    int budgetMs = 5000;
    std::string known;

    ktcalc::CalcInput toInput() const;
    PlainChecker checker() const { return PlainChecker(rules, exclusions); }
};

// A rule from a band and the case table's rule names: "P-A", "P-B", "P-S", "ODD5", "EXACT".
PlainRule makeRule(int loKhz, int hiKhz, int step, const std::string &rules);

std::vector<BenchCase> benchCases(int budgetMs);
BenchCase smokeCase();

#endif // BENCH_BENCHCASE_H
