// The receiver dialog's group/channel tests place typed frequencies on the
// real model-band plans: the fake controller's correctFreqByStep is scripted
// to call GroupChannelPlans.correctFreqByStep, which reads the program's own
// table of model-bands (findModelBandRange) and its fallback plan.
//
//   import Spectrall.Test 1.0
//   appController.returns = { correctFreqByStep: GroupChannelPlans.correctFreqByStep }

#include "common/constants.h"

#include <QCoreApplication>
#include <QObject>
#include <QPair>
#include <QVector>
#include <QtQml>

namespace {

class GroupChannelPlans : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // inFreq placed on the ranges and step of strModelBand, with the
    // controller's rules for below, between and above the ranges.
    Q_INVOKABLE double correctFreqByStep(double inFreq, bool isRangeType = true, bool isFreqStart = true,
                                         const QString &strModelBand = QString()) const
    {
        const ModelBandRange *row = findModelBandRange(strModelBand);
        QVector<QPair<double, double>> ranges{{MODEL_BAND_FALLBACK_LOWEST, MODEL_BAND_FALLBACK_HIGHEST}};
        double step = MODEL_BAND_FALLBACK_STEP;
        if (row && !row->validRanges.isEmpty()) {
            ranges = row->validRanges;
            step = row->step;
        }
        if (inFreq < ranges.first().first)
            return (isRangeType && !isFreqStart) ? ranges.first().second : ranges.first().first;
        if (inFreq > ranges.last().second)
            return isFreqStart ? ranges.last().first : ranges.last().second;
        for (int i = 0; i + 1 < ranges.size(); ++i) {
            const double endBelow = ranges.at(i).second;
            const double startAbove = ranges.at(i + 1).first;
            if (inFreq > endBelow && inFreq < startAbove) {
                if (isFreqStart)
                    return startAbove;
                if (isRangeType)
                    return endBelow;
                return (startAbove - inFreq > inFreq - endBelow) ? endBelow : startAbove;
            }
        }
        return static_cast<qint32>((inFreq + step * 0.5) / step) * step;
    }
};

void registerGroupChannelPlans()
{
    qmlRegisterSingletonType<GroupChannelPlans>(
        "Spectrall.Test", 1, 0, "GroupChannelPlans",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new GroupChannelPlans; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerGroupChannelPlans)

#include "records_groupchannel.moc"
