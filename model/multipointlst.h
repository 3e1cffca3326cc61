#pragma once

#include <QList>
#include <QObject>
#include <QVariant>

#include "multipointdata.h"

class MultiPointClock;

// The six multipoint entries in display order: code 0 ("Select MP", no group)
// and the groups MP01 to MP05 (codes 1 to 5). Re-emits every mute decision of
// every group as its own timeoutChangeMute.
class MultiPointLst : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int numOfMp READ numOfMp CONSTANT)

public:
    explicit MultiPointLst(QObject *parent = nullptr);
    ~MultiPointLst() override;

    int numOfMp() const { return m_entries.size(); }
    // The entries in list order.
    QList<MultiPointData *> entries() const { return m_entries; }
    // The entries as a variant list of objects, for the screens.
    QVariant entriesVariant() const;

    // Passes the record to the first entry with that code; nothing when none has it.
    void updateRssiInfo(const MultiPointData::rssiInfo_str &info, int mpCode);
    // The first entry with that code, or null.
    MultiPointData *getMultiPointData(int mpCode) const;
    // The entry as an object variant, or a variant holding the empty text.
    QVariant getMpInfoByCode(int mpCode) const;
    // The code of the first group (code not 0) using that frequency (> 0 MHz); 0 when none.
    int getMpCodeByFrequence(double frequency) const;
    // Clears the group's frequency and stops its timers.
    void resetMultiPoint(int mpCode);
    // resetMultiPoint for every entry, the code-0 entry included.
    void resetAllMultiPoint();
    // Keeps the first entry in place and orders the others by name,
    // right-justified to 30 characters. idSort is not used.
    void sortMultiPointDataLst(int idSort);

    // Runs every entry's timers on a manual clock (null: the event loop's clock).
    void setClock(MultiPointClock *clock);

signals:
    void timeoutChangeMute(MultiPointData::rssiInfo_str info);

private:
    static void resetEntry(MultiPointData *entry);

    QList<MultiPointData *> m_entries;
};
