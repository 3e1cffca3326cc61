/*
 * Turns a spectrum file's two lists into points sorted by frequency, then derives the ranges above
 * the threshold and the commonest spacing from the sorted points. A failed import ends the read
 * before any of this.
 */
#include "spectrumfileread.h"

#include "files/filemanager.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <numeric>

void SpectrumFileRead::read(FileManager &files, const QString &fileName, int threshold, int maxRanges)
{
    QList<int> frequencies;
    QList<int> levels;
    m_readOk = files.importGraphOnUserScan(fileName, frequencies, levels);
    if (!m_readOk)
        return;
    // Only points with both a frequency and a level, in frequency order
    // (stable: equal frequencies keep the file's order).
    const int count = qMin(frequencies.size(), levels.size());
    // Positions are sorted, not values, so one order rearranges both lists and each level stays
    // with its frequency.
    QVector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&frequencies](int a, int b) { return frequencies.at(a) < frequencies.at(b); });
    m_frequencies.reserve(count);
    m_levels.reserve(count);
    for (const int i : qAsConst(order)) {
        m_frequencies.append(frequencies.at(i));
        m_levels.append(levels.at(i));
    }
    // The file's lists go before the ranges are found.
    frequencies = QList<int>();
    levels = QList<int>();
    m_ranges = ScanRuns::find(m_frequencies, m_levels, threshold, LLONG_MAX, maxRanges, &m_rangesFound);

    QHash<qint64, int> gaps;
    for (int k = 1; k < count; ++k) {
        const qint64 gap = qint64(m_frequencies.at(k)) - m_frequencies.at(k - 1);
        if (gap > 0)
            ++gaps[gap];
    }
    qint64 commonGap = 0;
    // Hash order is arbitrary, so a tie goes to the smaller gap: 100, 200, 300, 350, 400 has gaps
    // 100 and 50 twice each, and 50 wins. Gap 0 is not stored, so the first entry replaces the
    // starting value.
    for (auto it = gaps.constBegin(); it != gaps.constEnd(); ++it) {
        if (it.value() > gaps.value(commonGap) ||
            (it.value() == gaps.value(commonGap) && it.key() < commonGap))
            commonGap = it.key();
    }
    m_commonGap = commonGap;
}
