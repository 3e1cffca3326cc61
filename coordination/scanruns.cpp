/*
 * Walks the trace once, first folding the points of one kHz together, then joining neighbouring
 * kHz above the threshold into runs. Only the latest run can still grow.
 */
#include "scanruns.h"

#include <QtGlobal>

qint64 ScanRuns::khzOf(double hz)
{
    // Rounds to the nearest kHz: 500000499 Hz gives 500000, 500000500 Hz gives 500001.
    return qRound64(hz / 1000.0);
}

QVector<ScanRuns::Run> ScanRuns::find(const QVector<double> &frequencies, const QVector<int> &levels,
                                      int threshold, qint64 maxGapHz, int limit, int *found)
{
    QVector<Run> runs;
    int count = 0;
    // Surplus entries in the longer list are ignored.
    const int points = qMin(frequencies.size(), levels.size());
    bool open = false;     // a run goes on at the kHz before
    double openLast = 0.0; // its last point
    int i = 0;
    while (i < points) {
        // One kHz: its points, the strongest of them.
        const qint64 khz = khzOf(frequencies.at(i));
        const double first = frequencies.at(i);
        double strongest = first;
        int level = levels.at(i);
        double last = first;
        for (++i; i < points && khzOf(frequencies.at(i)) == khz; ++i) {
            last = frequencies.at(i);
            // On equal levels the earlier point stays the strongest.
            if (levels.at(i) > level) {
                level = levels.at(i);
                strongest = frequencies.at(i);
            }
        }
        if (level <= threshold) {
            open = false;
            continue;
        }
        if (open && qint64(first) - qint64(openLast) <= maxGapHz) {
            // Past the limit, runs.last() is an older run that must not be extended.
            if (count <= limit && !runs.isEmpty()) {
                Run &run = runs.last();
                run.end = last;
                run.last = strongest;
                run.lastLevel = level;
                run.single = false;
            }
        } else {
            // Counting goes on past the limit, so found gets the full total.
            ++count;
            if (count <= limit) {
                Run run;
                run.start = first;
                run.end = last;
                run.last = strongest;
                run.lastLevel = level;
                runs.append(run);
            }
        }
        open = true;
        openLast = last;
    }
    if (found)
        *found = count;
    return runs;
}
