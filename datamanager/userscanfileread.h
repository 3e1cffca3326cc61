#pragma once

#include <QList>
#include <QString>
#include <QVector>

#include <climits>

class QThread;
class UserScan;

// One reading of a user-scan file (file id 6): the file checked and parsed,
// its bands and its data set's points as plain values. Made on any thread;
// the bands are handed to the thread named at the read, and deleted with the
// reading unless taken.
class UserScanFileRead
{
public:
    UserScanFileRead() = default;
    ~UserScanFileRead();
    UserScanFileRead(const UserScanFileRead &) = delete;
    UserScanFileRead &operator=(const UserScanFileRead &) = delete;

    // Reads fileName. scanStart, scanEnd and scanTime are the values kept
    // when the file has no data set; the bands go to owner's thread.
    // A data set of more than maxPoints points is counted, not parsed.
    void read(const QString &fileName, int scanStart, int scanEnd, const QString &scanTime, QThread *owner,
              int maxPoints);

    // FileManager's result code of the file's check (fileReadSuccess: parsed).
    int fileResult() const { return m_fileResult; }
    // Whether the "user_scan" section was read in full.
    bool sectionRead() const { return m_sectionRead; }
    // The points of the file's data set: as read, or as counted when the
    // file was not parsed for holding more than maxPoints.
    int pointCount() const
    {
        return m_tooManyPoints ? int(qMin<qint64>(m_pointsCounted, INT_MAX)) : int(m_frequencies.size());
    }
    bool tooManyPoints() const { return m_tooManyPoints; }

    // The bands; the caller owns them from then on.
    QList<UserScan *> takeScans();
    const QVector<double> &frequencies() const { return m_frequencies; } // Hz, in the file's order
    const QVector<int> &levels() const { return m_levels; }              // dBm, one per frequency
    int scanStart() const { return m_scanStart; }
    int scanEnd() const { return m_scanEnd; }
    QString scanTime() const { return m_scanTime; }
    int threshold() const { return m_threshold; }
    int stepKhz() const { return m_stepKhz; }

private:
    int m_fileResult = 0;
    bool m_sectionRead = false;
    bool m_tooManyPoints = false;
    qint64 m_pointsCounted = 0;
    QList<UserScan *> m_scans;
    QVector<double> m_frequencies;
    QVector<int> m_levels;
    int m_scanStart = 0;
    int m_scanEnd = 0;
    QString m_scanTime;
    int m_threshold = 0;
    int m_stepKhz = 0;
};
