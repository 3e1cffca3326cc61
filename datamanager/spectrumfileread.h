#pragma once

#include "coordination/scanruns.h"

#include <QVector>

class FileManager;
class QString;

// One reading of a spectrum analyser's text file: its points (Hz, dBm) in
// frequency order (equal frequencies in the file's order) and the spacing
// most neighbours have. Plain values: made on any thread, applied on the
// model's.
class SpectrumFileRead
{
public:
    // Reads fileName through files (its reader holds no state of its own),
    // and finds the trace's ranges above threshold (dBm), the first
    // maxRanges of them.
    void read(FileManager &files, const QString &fileName, int threshold, int maxRanges);

    // Whether the file gave at least one point.
    bool readOk() const { return m_readOk; }
    // The points in frequency order: frequencies in Hz, levels in dBm.
    const QVector<double> &frequencies() const { return m_frequencies; }
    const QVector<int> &levels() const { return m_levels; }
    // The ranges above the threshold (ScanRuns), and how many there are in all.
    const QVector<ScanRuns::Run> &ranges() const { return m_ranges; }
    int rangesFound() const { return m_rangesFound; }
    // The spacing (Hz) most neighbouring points have, the smaller of equal
    // counts; 0 when no two points differ.
    qint64 commonGap() const { return m_commonGap; }

private:
    bool m_readOk = false;
    QVector<double> m_frequencies;
    QVector<int> m_levels;
    QVector<ScanRuns::Run> m_ranges;
    int m_rangesFound = 0;
    qint64 m_commonGap = 0;
};
