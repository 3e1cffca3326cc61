#pragma once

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
    // Reads fileName through files (its reader holds no state of its own).
    void read(FileManager &files, const QString &fileName);

    // Whether the file gave at least one point.
    bool readOk() const { return m_readOk; }
    const QVector<int> &frequencies() const { return m_frequencies; }
    const QVector<int> &levels() const { return m_levels; }
    // The same points in the file's order.
    const QVector<int> &fileFrequencies() const { return m_fileFrequencies; }
    const QVector<int> &fileLevels() const { return m_fileLevels; }
    // The spacing (Hz) most neighbouring points have, the smaller of equal
    // counts; 0 when no two points differ.
    qint64 commonGap() const { return m_commonGap; }

private:
    bool m_readOk = false;
    QVector<int> m_frequencies;
    QVector<int> m_levels;
    QVector<int> m_fileFrequencies;
    QVector<int> m_fileLevels;
    qint64 m_commonGap = 0;
};
