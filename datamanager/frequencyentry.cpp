/*
 * Brings typed frequencies in MHz onto a grid and into limits, and tests them and ranges of them.
 * The functions keep no state, so they can be called in any order. normalized() combines the
 * model-band correction with snapTo25kHzGrid(), while refusal() builds on inReach(), and both take
 * their limits from reachStart() and reachEnd(), so that test and message agree.
 */
#include "frequencyentry.h"

#include "datamanager.h"

#include "common/constants.h"
#include "common/frequencyunits.h"

#include <QCoreApplication>
#include <QtMath>

namespace FrequencyEntry {

double snapTo25kHzGrid(double mhz)
{
    double freq = MODEL_BAND_FALLBACK_LOWEST;
    if (!qIsNaN(mhz)) {
        freq = mhz;
        // An infinite value has no decimal point in its text and cannot be split, so it goes to
        // the correction below as it is.
        if (qIsFinite(mhz)) {
            // Split at the point of the three-decimal text, as the value is shown.
            const QString text = QString::number(mhz, 'f', 3);
            // For example 470.1374 becomes the text 470.137, split into 470 and 0.137; only the
            // fraction is snapped.
            const int point = text.indexOf(QLatin1Char('.'));
            const double whole = text.left(point).toDouble();
            const double fraction = (QStringLiteral("0.") + text.mid(point + 1)).toDouble();
            freq = whole + FrequencyUnits::snapFractionTo25kHz(fraction);
        }
    }
    return DataManager::correctFreqByStep(freq, true, true, QString());
}

double clampedTo25kHzGrid(double typed)
{
    if (qIsNaN(typed))
        return MODEL_BAND_FALLBACK_LOWEST;
    if (!qIsFinite(typed))
        return typed > 0 ? MODEL_BAND_FALLBACK_HIGHEST : MODEL_BAND_FALLBACK_LOWEST;
    // Compared and split as the three-decimal text the field shows.
    const QString text = QString::number(typed, 'f', 3);
    // The rounded text decides, not the raw number: 149.9996 reads 150.000 and so is not below a
    // limit of 150.
    const double value = text.toDouble();
    if (value < MODEL_BAND_FALLBACK_LOWEST)
        return MODEL_BAND_FALLBACK_LOWEST;
    if (value > MODEL_BAND_FALLBACK_HIGHEST)
        return MODEL_BAND_FALLBACK_HIGHEST;
    const int point = text.indexOf(QLatin1Char('.'));
    const double whole = text.left(point).toDouble();
    const double fraction = (QStringLiteral("0.") + text.mid(point + 1)).toDouble();
    // Going through the text once more removes the binary remainder of the addition, so the result
    // equals the number as shown.
    return QString::number(whole + FrequencyUnits::snapFractionTo25kHz(fraction), 'f', 3).toDouble();
}

double reachStart(const QString &modelBand, double low, double high)
{
    const double lowest = modelBandLimits(modelBand).lowest;
    // The narrower range counts only when both edges are numbers: with low 480 and high NaN, the
    // model-band's lowest frequency stands.
    return !qIsNaN(low) && !qIsNaN(high) ? qMax(lowest, low) : lowest;
}

double reachEnd(const QString &modelBand, double low, double high)
{
    const double highest = modelBandLimits(modelBand).highest;
    return !qIsNaN(low) && !qIsNaN(high) ? qMin(highest, high) : highest;
}

bool inReach(double typed, const QString &modelBand, double low, double high)
{
    if (!qIsFinite(typed))
        return false;
    // Whole kHz keep tiny binary differences from refusing a limit: 470.1249996 becomes 470125 and
    // passes a start of 470.125.
    const qint64 khz = qRound64(typed * 1000.0);
    return khz >= qRound64(reachStart(modelBand, low, high) * 1000.0) &&
           khz <= qRound64(reachEnd(modelBand, low, high) * 1000.0);
}

QString refusal(double typed, const QString &modelBand, double low, double high)
{
    if (inReach(typed, modelBand, low, high))
        return QString();
    // The context and the English text together are the key of the translation, so changing either
    // loses the translated message.
    return QCoreApplication::translate("FCChannelTab", "The frequency must be from %1 to %2 MHz")
        .arg(QString::number(reachStart(modelBand, low, high), 'f', 3),
             QString::number(reachEnd(modelBand, low, high), 'f', 3));
}

QPair<double, double> rangeInOrder(double start, double end)
{
    if (end < start && !FrequencyUnits::sameFrequency(start, end))
        return {end, start};
    return {start, end};
}

bool rangeFree(const QList<QPair<double, double>> &ranges, double start, double end, int skip)
{
    const auto isSet = [](double value) {
        return value != FrequencyUnits::NotSet;
    };
    for (int i = 0; i < ranges.size(); ++i) {
        const double low = ranges.at(i).first;
        const double high = ranges.at(i).second;
        if (i == skip || !isSet(low) || !isSet(high))
            continue;
        const auto within = [&](double value) {
            return value >= low && value <= high;
        };
        if (isSet(start) && isSet(end)) {
            // The last test catches an entry that lies wholly inside: 490 to 520 around 500 to 510
            // has neither edge within it. Touching counts as taken, so 510 to 520 is refused as
            // well.
            if (within(start) || within(end) || (start < low && end > high))
                return false;
        } else if (isSet(start) ? within(start) : within(end)) {
            return false;
        }
    }
    return true;
}

double normalized(double typed, bool isRangeType, bool isFreqStart, const QString &modelBand,
                  bool correctAgain, double low, double high)
{
    const bool inRange = !qIsNaN(low) && !qIsNaN(high);
    const auto intoRange = [&](double value) {
        if (!inRange)
            return value;
        return value < low ? low : (value > high ? high : value);
    };
    double value = intoRange(DataManager::correctFreqByStep(typed, isRangeType, isFreqStart, modelBand));
    value = snapTo25kHzGrid(value);
    if (correctAgain)
        value = DataManager::correctFreqByStep(value, isRangeType, isFreqStart, modelBand);
    // Snapping or the second correction may leave the channel's range again, so the range has the
    // last word, even if its edge is off the grid.
    return intoRange(value);
}

} // namespace FrequencyEntry
