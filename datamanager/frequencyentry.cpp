#include "frequencyentry.h"

#include "datamanager.h"

#include "common/constants.h"
#include "common/frequencyunits.h"

#include <QtMath>

namespace FrequencyEntry {

double snapTo25kHzGrid(double mhz)
{
    double freq = MODEL_BAND_FALLBACK_LOWEST;
    if (!qIsNaN(mhz)) {
        freq = mhz;
        if (qIsFinite(mhz)) {
            // Split at the point of the three-decimal text, as the value is shown.
            const QString text = QString::number(mhz, 'f', 3);
            const int point = text.indexOf(QLatin1Char('.'));
            const double whole = text.left(point).toDouble();
            const double fraction = (QStringLiteral("0.") + text.mid(point + 1)).toDouble();
            freq = whole + FrequencyUnits::snapFractionTo25kHz(fraction);
        }
    }
    return DataManager::correctFreqByStep(freq, true, true, QString());
}

double reachStart(const QString &modelBand, double low, double high)
{
    const double lowest = modelBandLimits(modelBand).lowest;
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
    const qint64 khz = qRound64(typed * 1000.0);
    return khz >= qRound64(reachStart(modelBand, low, high) * 1000.0) &&
           khz <= qRound64(reachEnd(modelBand, low, high) * 1000.0);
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
    return intoRange(value);
}

} // namespace FrequencyEntry
