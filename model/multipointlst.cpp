/*
 * Builds the multipoint entries from a fixed table and keeps them as children of one list object,
 * searched by code or by frequency. RF records go in by code and reach the matching entry; its
 * mute decisions come back out through the list's own signal, connected while the entry is built.
 * Lookups walk the list in its present order, so the first match wins.
 */
#include "multipointlst.h"

#include "common/frequencyunits.h"

#include <algorithm>

namespace {

struct EntryDefaults
{
    int code;
    const char *name;
    const char *color;
};

// The code-0 row has to stay first, because the sort leaves whatever entry is at the front in
// place.
const EntryDefaults kEntries[] = {
    {0, "Select MP", "#7f7f7f"}, {1, "MP01", "#FF756E"}, {2, "MP02", "#4FC3F7"},
    {3, "MP03", "#FFD54F"},      {4, "MP04", "#9CCC65"}, {5, "MP05", "#8D6E63"},
};

// Width to which names are padded for the list order.
constexpr int SortNameWidth = 30;

} // namespace

MultiPointLst::MultiPointLst(QObject *parent)
    : QObject(parent)
{
    // Registered at run time so that the record can also travel through queued connections.
    qRegisterMetaType<MultiPointData::rssiInfo_str>();
    for (const EntryDefaults &defaults : kEntries) {
        auto *entry = new MultiPointData(this);
        entry->setMPCode(defaults.code);
        entry->setColor(QString::fromLatin1(defaults.color));
        entry->setName(QString::fromLatin1(defaults.name));
        connect(entry, &MultiPointData::timeoutChangeMute, this, &MultiPointLst::timeoutChangeMute);
        m_entries.append(entry);
    }
}

MultiPointLst::~MultiPointLst()
{
    // Connections are cut first, so no decision of an entry reaches the list while it is torn
    // down.
    for (MultiPointData *entry : qAsConst(m_entries)) {
        entry->disconnect();
        entry->deleteLater();
    }
}

QVariant MultiPointLst::entriesVariant() const
{
    QVariantList list;
    for (MultiPointData *entry : m_entries)
        list.append(QVariant::fromValue<QObject *>(entry));
    return list;
}

void MultiPointLst::updateRssiInfo(const MultiPointData::rssiInfo_str &info, int mpCode)
{
    if (MultiPointData *entry = getMultiPointData(mpCode))
        entry->updateRssiInfo(info);
}

MultiPointData *MultiPointLst::getMultiPointData(int mpCode) const
{
    for (MultiPointData *entry : m_entries) {
        if (entry->MPCode() == mpCode)
            return entry;
    }
    return nullptr;
}

QVariant MultiPointLst::getMpInfoByCode(int mpCode) const
{
    if (MultiPointData *entry = getMultiPointData(mpCode))
        return QVariant::fromValue<QObject *>(entry);
    return QVariant(QString());
}

int MultiPointLst::getMpCodeByFrequence(double frequency) const
{
    for (MultiPointData *entry : m_entries) {
        // An entry without a frequency holds -1; the test for > 0 keeps a search for -1 from
        // matching an unused group.
        if (entry->MPCode() != 0 && entry->MPfrequence() > 0 &&
            FrequencyUnits::sameFrequency(entry->MPfrequence(), frequency))
            return entry->MPCode();
    }
    return 0;
}

void MultiPointLst::resetEntry(MultiPointData *entry)
{
    if (entry->MPfrequence() != -1.0)
        entry->setMPfrequence(-1.0);
    // A switch still waiting for its hold time would otherwise be applied after the reset.
    entry->stopTimerWaitApplyMute();
    entry->stopTimerProcessRssi();
    // The members' levels go with the group: a member of before, gone from
    // the project, would otherwise be chosen to play when the group is
    // formed again, and the new members muted.
    entry->clearRssiInfo();
}

void MultiPointLst::resetMultiPoint(int mpCode)
{
    if (MultiPointData *entry = getMultiPointData(mpCode))
        resetEntry(entry);
}

void MultiPointLst::resetAllMultiPoint()
{
    for (MultiPointData *entry : qAsConst(m_entries))
        resetEntry(entry);
}

void MultiPointLst::sortMultiPointDataLst(int idSort)
{
    Q_UNUSED(idSort)
    if (m_entries.size() < 3)
        return;
    std::stable_sort(m_entries.begin() + 1, m_entries.end(),
                     [](const MultiPointData *a, const MultiPointData *b) {
                         // Padding on the left sorts shorter names first: "MP9" gets 27 blanks and
                         // "MP10" 26, so a blank meets the "M" and MP9 comes first, where plain
                         // text order would start with MP10.
                         return a->name().rightJustified(SortNameWidth, QLatin1Char(' ')) <
                                b->name().rightJustified(SortNameWidth, QLatin1Char(' '));
                     });
}

void MultiPointLst::setClock(MultiPointClock *clock)
{
    for (MultiPointData *entry : qAsConst(m_entries))
        entry->setClock(clock);
}
