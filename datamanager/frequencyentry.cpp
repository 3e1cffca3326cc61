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

double normalized(double typed, bool isRangeType, bool isFreqStart, const QString &modelBand)
{
    const double onBand = DataManager::correctFreqByStep(typed, isRangeType, isFreqStart, modelBand);
    return DataManager::correctFreqByStep(snapTo25kHzGrid(onBand), isRangeType, isFreqStart, modelBand);
}

} // namespace FrequencyEntry
