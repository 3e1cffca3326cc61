// Real coordination records for the fakes of the frequency plan, exclusion,
// inclusion and TV channel windows: the singleton CoordinationDialogsRecords
// in "Spectrall.Test" 1.0 makes them; each record is owned by the singleton
// until clear().
#include "exclusion.h"
#include "frequencyitem.h"
#include "frequencytvchannel.h"
#include "historyitem.h"
#include "inclusion.h"
#include "spacingitem.h"
#include "tvchannelsetting.h"

#include <QCoreApplication>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

namespace {

class CoordinationDialogsRecords : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // A result of a run: its counters, its frequency items and the spacing
    // list built from them the way a finished run builds it.
    Q_INVOKABLE QObject *historyItem(int id, int concernedChannel, int txImCheck,
                                     const QVariantList &frequencies)
    {
        auto *item = new HistoryItem(this);
        for (const QVariant &value : frequencies) {
            auto *frequency = qobject_cast<FrequencyItem *>(value.value<QObject *>());
            if (frequency)
                item->addFrequencyItem(frequency);
        }
        item->createSpacingList();
        item->setId(id);
        item->setNumberChannel(frequencies.size());
        item->setConcernedChannel(concernedChannel);
        item->setTxImCheck(txImCheck);
        return item;
    }

    Q_INVOKABLE QObject *frequencyItem(double frequency, int risk, bool lock, const QString &modelName,
                                       const QString &bandName, int stability)
    {
        auto *item = new FrequencyItem(this);
        item->setFrequency(frequency);
        item->setRisk(risk);
        item->setLock(lock);
        item->setModelName(modelName);
        item->setBandName(bandName);
        item->setModelBandName(modelName + QStringLiteral("(") + bandName + QStringLiteral(")"));
        item->setChannelName(modelName + QStringLiteral(" ch"));
        item->setStability(stability);
        return item;
    }

    // The frequency items of a result, as the controller hands them out.
    Q_INVOKABLE QVariantList frequencyItemsOf(QObject *historyItem) const
    {
        QVariantList list;
        if (auto *item = qobject_cast<HistoryItem *>(historyItem)) {
            for (FrequencyItem *frequency : item->frequencyItems())
                list.append(QVariant::fromValue<QObject *>(frequency));
        }
        return list;
    }

    Q_INVOKABLE QVariantList spacingItemsOf(QObject *historyItem) const
    {
        QVariantList list;
        if (auto *item = qobject_cast<HistoryItem *>(historyItem)) {
            for (SpacingItem *spacing : item->spacingItems())
                list.append(QVariant::fromValue<QObject *>(spacing));
        }
        return list;
    }

    // Sorts the frequency items of a result in place (codes 3 to 6).
    Q_INVOKABLE void sortFrequencyItems(QObject *historyItem, int column, bool ascending)
    {
        if (auto *item = qobject_cast<HistoryItem *>(historyItem))
            item->sortFrequencyItems(column, ascending);
    }

    // A row of the exclusion lists: symbolType "E", "T" or "S".
    Q_INVOKABLE QObject *exclusion(int id, const QString &symbolType, const QString &name, int frequencyType,
                                   double freqStart, double freqEnd, bool checked, bool im,
                                   const QString &note)
    {
        auto *item = new Exclusion(this);
        item->setId(id);
        item->setSymbolType(symbolType);
        item->setExclusionName(name);
        item->setFrequencyType(frequencyType);
        item->setFreqStart(freqStart);
        item->setFreqEnd(freqEnd);
        item->setChecked(checked);
        item->setIm(im);
        item->setModelProfile(QStringLiteral("Generic Device"));
        item->setNote(note);
        return item;
    }

    Q_INVOKABLE QObject *inclusion(int id, int inclusionNumber, const QString &name, int freqType, int tvCh,
                                   double freqStart, double freqEnd, bool checked, const QString &note)
    {
        auto *item = new Inclusion(this);
        item->setId(id);
        item->setInclusionNumber(inclusionNumber);
        item->setName(name);
        item->setFreqType(freqType);
        item->setTvCh(tvCh);
        item->setFreqStart(freqStart);
        item->setFreqEnd(freqEnd);
        item->setChecked(checked);
        item->setNote(note);
        return item;
    }

    // A TV channel of a TV channel setting; select marks it to be avoided.
    Q_INVOKABLE QObject *tvChannel(int tvChNo, const QString &name, double freStart, double freEnd,
                                   bool select)
    {
        auto *item = new FrequencyTVChannel(this);
        item->setTvID(tvChNo);
        item->setTvChNo(tvChNo);
        item->setTvChannel(name);
        item->setFreStart(freStart);
        item->setFreEnd(freEnd);
        item->setSelect(select);
        return item;
    }

    Q_INVOKABLE QObject *tvChannelSetting() { return new TVChannelSetting(this); }

    // Gives the setting copies of the channels (tvChannel() records).
    Q_INVOKABLE void setTVChannels(QObject *setting, const QVariantList &channels)
    {
        auto *target = qobject_cast<TVChannelSetting *>(setting);
        if (!target)
            return;
        QList<FrequencyTVChannel *> list;
        for (const QVariant &value : channels) {
            if (auto *channel = qobject_cast<FrequencyTVChannel *>(value.value<QObject *>()))
                list.append(channel);
        }
        target->setFrequencyListCopy(list);
    }

    Q_INVOKABLE void clear()
    {
        const QList<QObject *> owned = children();
        for (QObject *child : owned)
            delete child;
    }
};

void registerCoordinationDialogsRecords()
{
    qmlRegisterSingletonType<CoordinationDialogsRecords>(
        "Spectrall.Test", 1, 0, "CoordinationDialogsRecords",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new CoordinationDialogsRecords; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerCoordinationDialogsRecords)

#include "records_coordinationdialogs.moc"
