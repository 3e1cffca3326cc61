#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVector>
#include <QtGlobal>

class Exclusion;
class Inclusion;
class ScanData;
class TVChannelSetting;
class UserScan;

// Small helpers shared by the writers of the coordination sections. The
// readers of these sections trim texts and count their length in UTF-16 code
// units; frequencies travel as integer kHz with -1 for "not set".
namespace CoordinationJson {

// Trimmed text cut to at most maxLength UTF-16 code units.
QString fitText(const QString &text, int maxLength);

// Trimmed text in which every character that allowed() refuses is replaced by
// replacement, then cut to maxLength.
QString fitText(const QString &text, int maxLength, bool (*allowed)(QChar), QChar replacement);

// Hz (double) -> integer kHz, rounded; any negative value gives -1.
qint64 hzToKhz(double hz);
// Integer Hz -> integer kHz, rounded; any negative value gives -1.
qint64 hzToKhz(qint64 hz);

// Clamps value into [low, high].
int clampInt(int value, int low, int high);

// The "freq_range" object of a band row: start and end in kHz. A single
// frequency (type 0) has no end: its end is written -1, as a reader takes
// it, whatever the row held there.
QJsonObject bandRange(int type, qint64 startKhz, qint64 endKhz);

// {"ex_band_list": [...]} of the given exclusions, in list order.
QJsonObject exclusionSection(const QList<Exclusion *> &exclusions);
// {"in_band_list": [...]} of the given inclusions, in list order.
QJsonObject inclusionSection(const QList<Inclusion *> &inclusions);
// The "tv_channel_setting" array: the setting, or empty without one.
QJsonArray tvChannelSettingSection(const TVChannelSetting *setting);
// The "user_scan" object: the application's threshold and step, the scans
// and the data set (range in Hz, points, time text).
QJsonObject userScanSection(const QList<UserScan *> &scans, const QList<ScanData *> &points, int rangeStart,
                            int rangeEnd, const QString &time);
// The same with the points as parallel lists (Hz, dBm).
QJsonObject userScanSection(const QList<UserScan *> &scans, const QVector<double> &pointFrequencies,
                            const QVector<int> &pointLevels, int rangeStart, int rangeEnd,
                            const QString &time);

} // namespace CoordinationJson
