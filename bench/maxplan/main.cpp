// Max Channel Calculation against Freq Plan, band by band: for every built-in band of the
// profile file, the count the maximum-channel calculation reports over the band's valid range,
// then a coordination of that many channels of the band (standard stability, TX-TX IM checked,
// risk placement on, as the Frequency Plan window runs it) on the same calculator. Every plan
// is checked by the plain checker; "clean" counts the channels with a frequency and no
// conflict.
//
//   maxplan_bench [--runs N] [--over PERCENT] [--threads N] [--band TEXT]
//     --runs N     plans of the count after each count (the fewest clean is shown), 2 by default
//     --over P     then one plan of P percent more channels than the count (over capacity: the
//                  clean channels should stay at the count, the rest concerned or blank); 20 by
//                  default, 0: none
//     --threads N  search threads (default: the machine's cores, at most 8)
//     --band TEXT  only bands whose "model band" contains TEXT

#include "common/constants.h"
#include "coordination/calcsnapshotbuilder.h"
#include "files/filemanager.h"
#include "imhit.h"
#include "ktcalculator.h"
#include "model/band.h"
#include "model/manufacture.h"
#include "model/model.h"
#include "plainchecker.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Ranges
{
    std::vector<std::pair<int, int>> usable; // kHz
    int lo() const { return usable.front().first; }
    int hi() const { return usable.back().second; }
};

Ranges rangesOf(const ktcalc::BandProfile &b)
{
    Ranges r;
    for (const auto &x : b.tableRanges)
        r.usable.push_back({x.lo, x.hi});
    if (r.usable.empty())
        for (const ktcalc::BandProfile::SpecificRow &row : b.specificRows)
            if (row.type == 1)
                r.usable.push_back({std::min(row.startKhz, row.endKhz), std::max(row.startKhz, row.endKhz)});
    if (r.usable.empty())
        r.usable.push_back({b.freqStartKhz, b.freqEndKhz});
    std::sort(r.usable.begin(), r.usable.end());
    return r;
}

// The plain rule of the band's standard column; the gaps between its ranges are exclusions.
PlainChecker checkerOf(const ktcalc::BandProfile &b, const Ranges &r, int minimumSpacing)
{
    PlainRule rule;
    rule.lo = r.lo();
    rule.hi = r.hi();
    rule.step = b.tableStepKhz > 0 ? b.tableStepKhz : std::max(1, static_cast<int>(b.stepSizeKhz + 0.5));
    rule.spacing = minimumSpacing;
    for (const ktcalc::BandProfile::ChannelSpacingRow &row : b.channelSpacingRows)
        if (row.rfMode == b.rfMode)
            rule.spacing = std::max(rule.spacing, row.spacingKhz[1]);
    for (int k = 0; k < ktcalc::ImOrderCount; ++k) {
        rule.width[k] = ktcalc::imHitWidth(b.im[k].checked, b.im[k].spacingKhz[1], rule.step);
    }
    std::vector<PlainRange> gaps;
    for (size_t i = 1; i < r.usable.size(); ++i)
        gaps.push_back({r.usable[i - 1].second + 1, r.usable[i].first - 1});
    return PlainChecker({rule}, gaps);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int runs = 2;
    int over = 20;
    int threads = 0;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        const char *v = i + 1 < argc ? argv[i + 1] : "";
        if (!std::strcmp(argv[i], "--runs"))
            runs = std::max(1, std::atoi(v)), ++i;
        else if (!std::strcmp(argv[i], "--over"))
            over = std::max(0, std::atoi(v)), ++i;
        else if (!std::strcmp(argv[i], "--threads"))
            threads = std::max(0, std::atoi(v)), ++i;
        else if (!std::strcmp(argv[i], "--band"))
            only = v, ++i;
        else if (!std::strcmp(argv[i], "--help")) {
            std::printf("maxplan_bench [--runs N] [--over PERCENT] [--threads N] [--band TEXT]\n");
            return 0;
        }
    }
    FileManager files;
    QList<Manufacture *> makers;
    if (!files.importModelProfile(QStringLiteral(":/data/Model Profile.json"), makers, 1)) {
        std::fprintf(stderr, "the built-in profile file cannot be read\n");
        return 1;
    }
    std::printf("%-28s %9s %6s %6s | %6s %6s %6s %6s | %s\n", "band", "range MHz", "max", "asked", "clean",
                "conc", "blank", "confl", "plan clean >= max");
    const int minimumSpacing = ktcalc::ChannelInput().minimumSpacingKhz;
    bool allReached = true;
    for (const Manufacture *m : makers) {
        for (const Model *model : m->models()) {
            for (const Band *band : model->bands()) {
                if (band->deviceType() == CATEGORY_BATTERY_CHARGER)
                    continue;
                const std::string name = (model->modelName() + " " + band->bandName()).toStdString();
                if (!only.empty() && name.find(only) == std::string::npos)
                    continue;
                const ktcalc::BandProfile profile =
                    CalcSnapshotBuilder::bandProfile(m->manufactureName(), model->modelName(), band);
                const Ranges ranges = rangesOf(profile);
                ktcalc::KtCalculator calc;
                ktcalc::CalcOptions options;
                options.threads = threads;
                calc.setOptions(options);
                // As the program builds them with TX-TX IM checked: the products of the channels
                // themselves reach a receiver whatever its filter.
                ktcalc::CalcInput conditions;
                conditions.txTxPassesFilter = true;
                const int max = calc.maximumChannels(conditions, profile, ranges.lo(), ranges.hi());

                const PlainChecker checker = checkerOf(profile, ranges, minimumSpacing);
                char range[64];
                std::snprintf(range, sizeof range, "%.3f-%.3f", ranges.lo() / 1000.0, ranges.hi() / 1000.0);
                // Plans of `asked` channels; the first plan of the window is not the run after the
                // count: one run before them moves the run number on, as earlier plans do.
                calc.coordinate(ktcalc::CalcInput());
                auto plans = [&](int asked, int times) {
                    ktcalc::CalcInput plan;
                    plan.profiles = {profile};
                    plan.txTxIm = true;
                    plan.txTxPassesFilter = true;
                    for (int i = 0; i < asked; ++i) {
                        ktcalc::ChannelInput ch;
                        ch.id = i + 1;
                        ch.profile = 0;
                        ch.stability = 1;
                        plan.channels.push_back(ch);
                    }
                    int fewestClean = -1, concerned = 0, blank = 0, conflicts = 0;
                    for (int r = 0; r < times; ++r) {
                        const std::vector<ktcalc::AllocatedFrequency> res = calc.coordinate(plan);
                        std::vector<PlainCarrier> carriers;
                        int c = 0, b = 0, k = 0;
                        for (const ktcalc::AllocatedFrequency &a : res) {
                            if (a.frequency < 0) {
                                ++b;
                                continue;
                            }
                            carriers.push_back({a.frequency, 0});
                            k += a.risk != 0 ? 1 : 0;
                        }
                        const std::vector<bool> bad = checker.conflicts(carriers);
                        int disagree = 0;
                        size_t j = 0;
                        for (const ktcalc::AllocatedFrequency &a : res) {
                            if (a.frequency < 0)
                                continue;
                            c += bad[j] ? 0 : 1;
                            disagree += bad[j] != (a.risk != 0) ? 1 : 0;
                            ++j;
                        }
                        if (fewestClean < 0 || c < fewestClean) {
                            fewestClean = c;
                            concerned = k;
                            blank = b;
                        }
                        conflicts = std::max(conflicts, disagree);
                    }
                    std::printf("%-28s %9s %6d %6d | %6d %6d %6d %6d | %s\n", name.c_str(), range, max, asked,
                                fewestClean, concerned, blank, conflicts, fewestClean >= max ? "yes" : "NO");
                    std::fflush(stdout);
                    return fewestClean;
                };
                const int fewestClean = plans(max, runs);
                if (over > 0)
                    plans(max + (max * over + 99) / 100, 1);
                allReached = allReached && fewestClean >= max;
            }
        }
    }
    qDeleteAll(makers);
    // "confl": channels on which the engine's risk and the plain checker disagree.
    return allReached ? 0 : 1;
}
