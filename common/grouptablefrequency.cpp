#include "grouptablefrequency.h"

#include "constants.h"

#include <QSet>

#include <cmath>

bool isFrequencyInModelBand(double freqValue, const QString &strModelBand)
{
    for (const ModelBandRange &row : MODEL_BAND_RANGE_LIST) {
        if (row.modelBand != strModelBand)
            continue;
        for (const auto &range : row.validRanges) {
            if (freqValue >= range.first && freqValue <= range.second)
                return true;
        }
        return false;
    }
    return false;
}

bool isValidFrequencyStep(double inputStep)
{
    if (inputStep == 0.0)
        return true;
    // Six significant digits let values with floating-point noise pass
    // (0.1249999999 reads "0.125"). The 40 texts are built once: this runs
    // for every cell of every group/channel table read and written.
    static const QSet<QString> steps = [] {
        QSet<QString> texts;
        for (int k = 0; k < 40; ++k)
            texts.insert(QString::number(k * 0.025, 'g', 6));
        return texts;
    }();
    return steps.contains(QString::number(inputStep, 'g', 6));
}

bool isGroupTableFrequency(double mhz, const QString &modelName, const QString &modelBand)
{
    if (modelName == MODEL_NAME_LARK_RX)
        return mhz >= 150.0 && mhz <= 2000.0;
    return isValidFrequencyStep(mhz - std::floor(mhz)) && isFrequencyInModelBand(mhz, modelBand);
}
