#ifndef KTCALC_CALCOPTIONS_H
#define KTCALC_CALCOPTIONS_H

namespace ktcalc {

// How hard a coordination searches.
struct CalcOptions
{
    int timeBudgetMs = 5000;        // a run returns its best after this time
    int maxRounds = -1;             // search rounds after the first answer; -1 = until the time budget
    int threads = 0;                // 0 = the machine's cores (at most 8)
    bool allowRiskPlacement = true; // place channels that fit nowhere cleanly on a risk-2 frequency
};

} // namespace ktcalc

#endif // KTCALC_CALCOPTIONS_H
