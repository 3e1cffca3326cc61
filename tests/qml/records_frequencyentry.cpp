// Frequency entry for the fake controller, done by the program's own code:
// the fake's snapFrequencyTo25kHzGrid, clampedFrequencyTo25kHzGrid, normalizedFrequency,
// frequencyRefusal, frequencyRangeInOrder, frequencyRangeFree, sameFrequency and modelBandKey
// answer through these, so the documents' frequency fields get what the
// controller gives.
//
//   import Spectrall.Test 1.0
//   FrequencyEntryRules.snapTo25kHzGrid(470.13)   // 470.125

#include "common/constants.h"
#include "common/frequencyunits.h"
#include "datamanager/frequencyentry.h"

#include <QCoreApplication>
#include <QObject>
#include <QtQml>

namespace {

// Forwards frequency entry calls from QML to the program's own functions and keeps no state, so
// the calls need no order and there is no clear(). Arguments pass through unchanged except in
// rangeFree(), which unpacks maps into pairs; reach() and rangeInOrder() pack two numbers into a
// list for JavaScript.
class FrequencyEntryRules : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE double snapTo25kHzGrid(double mhz) const { return FrequencyEntry::snapTo25kHzGrid(mhz); }

    Q_INVOKABLE double clampedTo25kHzGrid(double typed) const
    {
        return FrequencyEntry::clampedTo25kHzGrid(typed);
    }

    Q_INVOKABLE double normalized(double typed, bool isRangeType, bool isFreqStart, const QString &modelBand,
                                  bool correctAgain, double low, double high) const
    {
        return FrequencyEntry::normalized(typed, isRangeType, isFreqStart, modelBand, correctAgain, low,
                                          high);
    }

    Q_INVOKABLE bool inReach(double typed, const QString &modelBand, double low, double high) const
    {
        return FrequencyEntry::inReach(typed, modelBand, low, high);
    }

    // The answer has two elements: index 0 is the start of the reach, index 1 its end.
    Q_INVOKABLE QVariantList reach(const QString &modelBand, double low, double high) const
    {
        return {FrequencyEntry::reachStart(modelBand, low, high),
                FrequencyEntry::reachEnd(modelBand, low, high)};
    }

    Q_INVOKABLE QString refusal(double typed, const QString &modelBand, double low, double high) const
    {
        return FrequencyEntry::refusal(typed, modelBand, low, high);
    }

    Q_INVOKABLE QVariantList rangeInOrder(double start, double end) const
    {
        const QPair<double, double> ends = FrequencyEntry::rangeInOrder(start, end);
        // QML script can index a list but not read a QPair, so the ends go out as [first, second].
        return {ends.first, ends.second};
    }

    Q_INVOKABLE bool rangeFree(const QVariantList &ranges, double start, double end, int skip) const
    {
        QList<QPair<double, double>> entries;
        for (const QVariant &range : ranges) {
            // Every range yields one entry, so positions in entries match those in ranges. A
            // missing key becomes -1: { freqS: 470 } gives (470, -1), and a value that is no map
            // gives (-1, -1).
            const QVariantMap entry = range.toMap();
            entries.append({entry.value(QStringLiteral("freqS"), -1.0).toDouble(),
                            entry.value(QStringLiteral("freqE"), -1.0).toDouble()});
        }
        return FrequencyEntry::rangeFree(entries, start, end, skip);
    }

    Q_INVOKABLE bool sameFrequency(double a, double b) const { return FrequencyUnits::sameFrequency(a, b); }

    Q_INVOKABLE QString modelBandKey(const QString &modelName, const QString &bandName) const
    {
        // The leading :: picks the global function; without it the name would find this method,
        // which would call itself without end.
        return ::modelBandKey(modelName, bandName);
    }
};

void registerFrequencyEntryRules()
{
    // The lambda runs once per engine, when the singleton is first needed, and that engine owns
    // the object.
    qmlRegisterSingletonType<FrequencyEntryRules>(
        "Spectrall.Test", 1, 0, "FrequencyEntryRules",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new FrequencyEntryRules; });
}

} // namespace

// Runs as the application object is constructed, so the type is registered before an engine
// created later imports the module.
Q_COREAPP_STARTUP_FUNCTION(registerFrequencyEntryRules)

#include "records_frequencyentry.moc"
