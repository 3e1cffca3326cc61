#pragma once

#include <QVector>

#include <climits>

// The ranges of an RF scan's trace above a threshold, as the RF Scan window
// lists them: the points in frequency order, taken at the kHz a frequency is
// shown in (the strongest reading of a kHz counts for it), one range per run
// of kHz above the threshold that follow each other without a kHz at or
// below it and without a gap wider than maxGapHz. A range of one kHz is a
// single frequency. Plain values: found on any thread.
class ScanRuns
{
public:
    struct Run
    {
        double start = 0.0; // Hz, its first point
        double end = 0.0;   // Hz, its last point
        double last = 0.0;  // Hz, the strongest point of its last kHz
        int lastLevel = 0;  // dBm, that point's level
        bool single = true; // start and end in one kHz
    };

    // The runs of points (Hz, in frequency order) with levels above
    // threshold, at most limit of them; found, when given, gets how many
    // there are in all.
    static QVector<Run> find(const QVector<double> &frequencies, const QVector<int> &levels, int threshold,
                             qint64 maxGapHz = LLONG_MAX, int limit = INT_MAX, int *found = nullptr);

    // The kHz a frequency (Hz) is shown in.
    static qint64 khzOf(double hz);
};
