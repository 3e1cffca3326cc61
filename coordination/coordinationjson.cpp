/*
 * Turns coordination records into the JSON objects and arrays of their sections. The section
 * builders walk a list, skip null entries and let each record convert itself, while the small
 * helpers bring texts, numbers and frequencies into the form the readers take. The scan section
 * also reads the global step and threshold, so its output depends on more than its arguments.
 */
#include "coordinationjson.h"

#include "coordinationglobals.h"
#include "exclusion.h"
#include "inclusion.h"
#include "scandata.h"
#include "tvchannelsetting.h"
#include "userscan.h"

#include <cmath>

namespace CoordinationJson {

QString fitText(const QString &text, int maxLength)
{
    const QString trimmed = text.trimmed();
    if (trimmed.size() <= maxLength)
        return trimmed;
    // The cut can land just behind a space, so the result is trimmed again: "ab cd" cut to 3 is
    // "ab ", which becomes "ab".
    return trimmed.left(maxLength).trimmed();
}

QString fitText(const QString &text, int maxLength, bool (*allowed)(QChar), QChar replacement)
{
    // Trimming comes first, otherwise a refused outer space would turn into a visible replacement
    // character.
    QString out = text.trimmed();
    for (QChar &c : out) {
        if (!allowed(c))
            c = replacement;
    }
    return fitText(out, maxLength);
}

qint64 hzToKhz(double hz)
{
    // NaN fails every comparison, so it needs its own test before the rounding.
    if (hz < 0.0 || std::isnan(hz))
        return -1;
    return qRound64(hz / 1000.0);
}

qint64 hzToKhz(qint64 hz)
{
    if (hz < 0)
        return -1;
    // Adding half a kHz makes the integer division round: 1499 gives 1999 / 1000 = 1, and 1500
    // gives 2000 / 1000 = 2.
    return (hz + 500) / 1000;
}

int clampInt(int value, int low, int high)
{
    return qBound(low, value, high);
}

QJsonObject bandRange(int type, qint64 startKhz, qint64 endKhz)
{
    QJsonObject range;
    range.insert(QStringLiteral("start"), startKhz);
    range.insert(QStringLiteral("end"), type == 0 ? qint64(-1) : endKhz);
    return range;
}

QJsonObject exclusionSection(const QList<Exclusion *> &exclusions)
{
    QJsonArray list;
    for (const Exclusion *exclusion : exclusions) {
        if (exclusion)
            list.append(exclusion->convertToJsonObject());
    }
    QJsonObject section;
    section.insert(QStringLiteral("ex_band_list"), list);
    return section;
}

QJsonObject inclusionSection(const QList<Inclusion *> &inclusions)
{
    QJsonArray list;
    for (const Inclusion *inclusion : inclusions) {
        if (inclusion)
            list.append(inclusion->convertToJsonObject());
    }
    QJsonObject section;
    section.insert(QStringLiteral("in_band_list"), list);
    return section;
}

QJsonArray tvChannelSettingSection(const TVChannelSetting *setting)
{
    QJsonArray array;
    if (setting)
        array.append(setting->convertToJsonObject());
    return array;
}

QJsonObject userScanSection(const QList<UserScan *> &scans, const QList<ScanData *> &points, int rangeStart,
                            int rangeEnd, const QString &time)
{
    QVector<double> frequencies;
    QVector<int> levels;
    frequencies.reserve(points.size());
    levels.reserve(points.size());
    for (const ScanData *point : points) {
        // Skipping before both appends keeps the two lists parallel.
        if (!point)
            continue;
        frequencies.append(point->frequency());
        levels.append(point->amplitude());
    }
    return userScanSection(scans, frequencies, levels, rangeStart, rangeEnd, time);
}

QJsonObject userScanSection(const QList<UserScan *> &scans, const QVector<double> &pointFrequencies,
                            const QVector<int> &pointLevels, int rangeStart, int rangeEnd,
                            const QString &time)
{
    QJsonArray bands;
    for (const UserScan *scan : scans) {
        if (scan)
            bands.append(scan->convertToJsonObject());
    }

    // The reader takes levels and thresholds of -120 to -20 dBm and a whole
    // step of 1 to 1000 kHz.
    QJsonArray frequencies;
    QJsonArray levels;
    // The shorter list sets the count, so a surplus frequency or level is dropped and no index
    // runs past an end.
    const int count = qMin(pointFrequencies.size(), pointLevels.size());
    for (int i = 0; i < count; ++i) {
        frequencies.append(hzToKhz(pointFrequencies.at(i)));
        levels.append(clampInt(pointLevels.at(i), -120, -20));
    }
    // MHz to whole kHz: 0.1 gives 100, while 0.0004 rounds to 0 and is raised to 1.
    const int stepKhz = static_cast<int>(qBound<qint64>(1, qRound64(USER_SCAN_STEP * 1000.0), 1000));

    QJsonObject range;
    // The cast selects the integer overload; a plain int would convert equally well to double or
    // qint64, and the call would be ambiguous.
    range.insert(QStringLiteral("start"), hzToKhz(static_cast<qint64>(rangeStart)));
    range.insert(QStringLiteral("end"), hzToKhz(static_cast<qint64>(rangeEnd)));

    QJsonObject plot;
    plot.insert(QStringLiteral("plot_ampl_list"), levels);
    plot.insert(QStringLiteral("time"), time);

    QJsonObject dataSets;
    dataSets.insert(QStringLiteral("freq_range"), range);
    dataSets.insert(QStringLiteral("step"), stepKhz);
    dataSets.insert(QStringLiteral("freq_list"), frequencies);
    dataSets.insert(QStringLiteral("plot_data"), plot);

    QJsonObject section;
    section.insert(QStringLiteral("threshold"), clampInt(USER_SCAN_THRESHOLD, -120, -20));
    section.insert(QStringLiteral("ex_band_list"), bands);
    section.insert(QStringLiteral("data_sets"), dataSets);
    return section;
}

} // namespace CoordinationJson
