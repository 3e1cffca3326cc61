// Valid frequency ranges and step correction. The five built-in model-bands
// come from MODEL_BAND_RANGE_LIST; every other model-band falls back to the
// profile library or to 150.0 - 2000.0 MHz with a step of 0.001 MHz.

#include "datamanager.h"

#include <QtMath>

#include "common/constants.h"
#include "common/trace.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/device.h"
#include "model/devicelibrary.h"
#include "model/devicelist.h"

namespace {
// The key's ranges; the single fallback range for a key not in the table.
QVector<QPair<double, double>> rangesOf(const QString &strModelBand, double &step)
{
    // A missing row and a row without ranges are treated alike. On both paths the step is written
    // and the returned list holds at least one range, so callers may take its first and last entry
    // without a check of their own.
    const ModelBandRange *row = findModelBandRange(strModelBand);
    if (!row || row->validRanges.isEmpty()) {
        step = MODEL_BAND_FALLBACK_STEP;
        return {{MODEL_BAND_FALLBACK_LOWEST, MODEL_BAND_FALLBACK_HIGHEST}};
    }
    step = row->step;
    return row->validRanges;
}
} // namespace

double DataManager::roundToStep(double freq, double step)
{
    // Half a step is added first so that the truncation below rounds to the nearest step. With a
    // step of 0.025, 500.03 gives (0.0125 + 500.03) / 0.025 = 20001.7, cut to 20001, and 20001 *
    // 0.025 = 500.025.
    const double quotient = (step * 0.5 + freq) / step;
    // A quotient that no 32-bit int holds (a zero step, a value that is not
    // a number) cannot be truncated: the value is left as it is.
    if (!qIsFinite(quotient) || quotient >= 2147483648.0 || quotient <= -2147483649.0)
        return freq;
    // The grid is counted from 0 MHz, not from the start of a range: the result is a whole
    // multiple of the step, wherever the band begins.
    return static_cast<qint32>(quotient) * step;
}

double DataManager::getMinValidFreq(const QString &strModelBand) const
{
    SPL_TRACE << "getMinValidFreq " << strModelBand;
    return modelBandLimits(strModelBand).lowest;
}

double DataManager::getMaxValidFreq(const QString &strModelBand) const
{
    return modelBandLimits(strModelBand).highest;
}

double DataManager::getFrequencyStep(const QString &strModelBand) const
{
    return modelBandLimits(strModelBand).step;
}

double DataManager::getStartFreqValid(const QString &manuName, const QString &modelName,
                                      const QString &bandName) const
{
    // The fallback limit doubles as the mark for "no answer from the table". A value that differs
    // from it is taken at once; an equal one sends the question on to the library, which is asked
    // with trimmed names. getEndFreqValid and getFrequencyStepOfDevice work the same way with
    // their own fallback constants.
    const double value = getMinValidFreq(modelBandKey(modelName, bandName));
    if (value != MODEL_BAND_FALLBACK_LOWEST)
        return value;
    return m_deviceLibrary->getStartFreqValid(manuName.trimmed(), modelName.trimmed(), bandName.trimmed());
}

double DataManager::getEndFreqValid(const QString &manuName, const QString &modelName,
                                    const QString &bandName) const
{
    const double value = getMaxValidFreq(modelBandKey(modelName, bandName));
    if (value != MODEL_BAND_FALLBACK_HIGHEST)
        return value;
    return m_deviceLibrary->getEndFreqValid(manuName.trimmed(), modelName.trimmed(), bandName.trimmed());
}

double DataManager::getFrequencyStepOfDevice(const QString &manuName, const QString &modelName,
                                             const QString &bandName) const
{
    const double value = getFrequencyStep(modelBandKey(modelName, bandName));
    if (value != MODEL_BAND_FALLBACK_STEP)
        return value;
    return m_deviceLibrary->getFrequencyStepOfDevice(manuName.trimmed(), modelName.trimmed(),
                                                     bandName.trimmed());
}

// The table is asked by the ready-made key and the library by the three ids, so a caller has to
// pass a key and ids that name the same band. Otherwise the source that happens to answer decides
// which band's limit comes back.
double DataManager::getFreqStartOfDevice(int idManu, int idModel, int idBand,
                                         const QString &strModelBand) const
{
    SPL_TRACE << "######getFreqStartOfDevice with strModelBand = " << strModelBand;
    const double value = getMinValidFreq(strModelBand);
    if (value != MODEL_BAND_FALLBACK_LOWEST)
        return value;
    return m_deviceLibrary->getFreqStartOfDevice(idManu, idModel, idBand);
}

double DataManager::getFreqEndOfDevice(int idManu, int idModel, int idBand, const QString &strModelBand) const
{
    const double value = getMaxValidFreq(strModelBand);
    if (value != MODEL_BAND_FALLBACK_HIGHEST)
        return value;
    return m_deviceLibrary->getFreqEndOfDevice(idManu, idModel, idBand);
}

// Unlike getFreqStartOfDevice, this goes straight to the library, so a row of the built-in table
// has no influence on the result.
double DataManager::getFreqStartValid(int idManu, int idModel, int idBand) const
{
    return m_deviceLibrary->getFreqStartValid(idManu, idModel, idBand);
}

double DataManager::getFreqEndValid(int idManu, int idModel, int idBand) const
{
    return m_deviceLibrary->getFreqEndValid(idManu, idModel, idBand);
}

double DataManager::getStartFreqValidFromModelProfile(int idManu, int idModel, int idBand) const
{
    return m_deviceLibrary->getStartFreqValidFromModelProfile(idManu, idModel, idBand);
}

double DataManager::getEndFreqValidFromModelProfile(int idManu, int idModel, int idBand) const
{
    return m_deviceLibrary->getEndFreqValidFromModelProfile(idManu, idModel, idBand);
}

// Makes the library call that getStartFreqValid falls back on, but without asking the table first.
// followBandProfiles depends on this to give channels the limits of the profile even where the
// table has a row.
double DataManager::getFreqStartOfModelProfile(const QString &manuName, const QString &modelName,
                                               const QString &bandName) const
{
    return m_deviceLibrary->getStartFreqValid(manuName.trimmed(), modelName.trimmed(), bandName.trimmed());
}

double DataManager::getFreqEndOfModelProfile(const QString &manuName, const QString &modelName,
                                             const QString &bandName) const
{
    return m_deviceLibrary->getEndFreqValid(manuName.trimmed(), modelName.trimmed(), bandName.trimmed());
}

void DataManager::followBandProfiles()
{
    // A channel without a profile in the library keeps the limits it has. For the others both
    // limits are rewritten from the profile, so a channel reached through the channel list and
    // again through its unit gets the same values twice.
    const auto follow = [this](Channel *channel) {
        const QString manufacture = channel->manufactureName();
        const QString model = channel->modelName();
        const QString band = channel->bandName();
        if (!m_deviceLibrary->checkExistModel(manufacture.trimmed(), model.trimmed(), band.trimmed()))
            return;
        channel->setFreqStart(getFreqStartOfModelProfile(manufacture, model, band));
        channel->setFreqEnd(getFreqEndOfModelProfile(manufacture, model, band));
    };
    for (Channel *channel : m_channelList->channels())
        follow(channel);
    for (Device *unit : m_deviceList->getDevices()) {
        for (Channel *channel : unit->getChannels())
            follow(channel);
    }
}

double DataManager::correctFreqByStep(double inFreq, bool isRangeType, bool isFreqStart,
                                      const QString &strModelBand)
{
    double step = MODEL_BAND_FALLBACK_STEP;
    const QVector<QPair<double, double>> ranges = rangesOf(strModelBand, step);
    return correctFreqOnRanges(inFreq, ranges, step, isRangeType, isFreqStart);
}

// The ranges must ascend without overlapping: the first and last entries serve as outer limits,
// and a gap is looked for between neighbours. The examples below use 470-516 and 606-630 MHz.
double DataManager::correctFreqOnRanges(double inFreq, const QVector<QPair<double, double>> &ranges,
                                        double step, bool isRangeType, bool isFreqStart)
{
    if (ranges.isEmpty())
        return roundToStep(inFreq, step);
    // The end of a range that lies too low goes to the end of the first range, while a start or a
    // single frequency goes to its beginning. A range of 400-410 thus becomes 470-516 instead of
    // shrinking to one point.
    if (inFreq < ranges.first().first)
        return (isRangeType && !isFreqStart) ? ranges.first().second : ranges.first().first;
    // Above the last range a start takes that range's beginning, whether or not it belongs to a
    // range, and other values take its end: 700 becomes 606 or 630.
    if (inFreq > ranges.last().second)
        return isFreqStart ? ranges.last().first : ranges.last().second;

    for (int i = 0; i < ranges.size(); ++i) {
        const QPair<double, double> &range = ranges.at(i);
        if (inFreq >= range.first && inFreq <= range.second)
            return roundToStep(inFreq, step);
        // In the gap between this range and the next one.
        if (i + 1 < ranges.size() && inFreq > range.second && inFreq < ranges.at(i + 1).first) {
            const double endBelow = range.second;
            const double startAbove = ranges.at(i + 1).first;
            // In the gap, a range is drawn inwards: 550 becomes 606 as a start and 516 as a range
            // end. A single value that is no start goes to the nearer edge, here 516 (34 away
            // against 56); at the midpoint, 561, the edge above wins.
            if (isFreqStart)
                return startAbove;
            if (isRangeType)
                return endBelow;
            return (startAbove - inFreq > inFreq - endBelow) ? endBelow : startAbove;
        }
    }
    // A value that is not a number fails the comparisons above and arrives here, where roundToStep
    // hands it back unchanged.
    return roundToStep(inFreq, step);
}

double DataManager::correctFreqByStep(double inFreq, double dStartFreq, double dEndFreq, double dFreqStep,
                                      bool isFreqStart)
{
    // The limits count as outside, and the side is chosen by isFreqStart, not by distance. With
    // 470-516, a start of 600 becomes 470 and an end of 400 becomes 516.
    if (inFreq <= dStartFreq || inFreq >= dEndFreq)
        return isFreqStart ? dStartFreq : dEndFreq;
    return roundToStep(inFreq, dFreqStep);
}

bool DataManager::checkCorrectInputRange(double inStartFreq, double inEndFreq,
                                         const QString &strModelBand) const
{
    const ModelBandRange *row = findModelBandRange(strModelBand);
    // With fewer than two ranges there is no gap to straddle, so the input is accepted without a
    // look at the limits. Otherwise both ends must lie in one and the same range, limits included:
    // over 470-516 and 606-630, 500-610 is refused although each end is valid by itself.
    if (!row || row->validRanges.size() < 2)
        return true;
    for (const QPair<double, double> &range : row->validRanges) {
        if (range.first <= inStartFreq && inEndFreq <= range.second)
            return true;
    }
    return false;
}

QString DataManager::getValidFreqRangeMsg(const QString &strModelBand) const
{
    // The text gives the lowest and highest limit with three decimals, that is to the kilohertz,
    // and does not mention gaps between ranges.
    return QStringLiteral("Frequency have to from ") +
           QString::number(getMinValidFreq(strModelBand), 'f', 3) + QStringLiteral(" to ") +
           QString::number(getMaxValidFreq(strModelBand), 'f', 3);
}
