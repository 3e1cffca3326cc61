// Frequency placement for the fakes, done by the program's own code: the
// fake profile library's correctFreqByStep places a frequency on the real
// model-band plans, as the controller does.
//
//   import Spectrall.Test 1.0
//   appController.returns = { correctFreqByStep: GroupChannelPlans.correctFreqByStep }

#include "datamanager/datamanager.h"

#include <QCoreApplication>
#include <QObject>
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
