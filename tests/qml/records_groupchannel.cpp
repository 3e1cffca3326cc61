// Frequency placement for the fakes, done by the program's own code: the
// receiver dialog's group/channel tests place typed frequencies on the real
// model-band plans (the fake controller's correctFreqByStep is scripted to
// call GroupChannelPlans.correctFreqByStep), and the fake profile library
// places them on the ranges it was given (correctFreqOnRanges).
//
//   import Spectrall.Test 1.0
//   appController.returns = { correctFreqByStep: GroupChannelPlans.correctFreqByStep }

#include "datamanager/datamanager.h"

#include <QCoreApplication>
#include <QObject>
#include <QPair>
#include <QVariantList>
#include <QVector>
#include <QtQml>

namespace {

class GroupChannelPlans : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // inFreq placed on the ranges and step of strModelBand, as the controller does.
    Q_INVOKABLE double correctFreqByStep(double inFreq, bool isRangeType = true, bool isFreqStart = true,
                                         const QString &strModelBand = QString()) const
    {
        return DataManager::correctFreqByStep(inFreq, isRangeType, isFreqStart, strModelBand);
    }

    // inFreq placed on ranges ([[low, high], ...] ascending, MHz) and step.
    Q_INVOKABLE double correctFreqOnRanges(double inFreq, const QVariantList &ranges, double step,
                                           bool isRangeType = true, bool isFreqStart = true) const
    {
        QVector<QPair<double, double>> pairs;
        for (const QVariant &range : ranges) {
            const QVariantList edges = range.toList();
            pairs.append({edges.value(0).toDouble(), edges.value(1).toDouble()});
        }
        return DataManager::correctFreqOnRanges(inFreq, pairs, step, isRangeType, isFreqStart);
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
