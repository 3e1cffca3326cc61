/*
 * Holds one result's frequency items and derives the spacing list from them. addFrequencyItem
 * stores numbered copies; createSpacingList reads their frequencies and rebuilds the spacing list
 * from nothing. That list does not follow later additions, so createSpacingList has to run again
 * after them. numberChannel and concernedChannel are plain stored values, while placedChannel and
 * unplacedChannel are worked out from the items at each call.
 */
#include "historyitem.h"

#include "frequencyitem.h"
#include "spacingitem.h"

#include <QJsonArray>

#include <algorithm>

HistoryItem::HistoryItem(QObject *parent)
    : QObject(parent)
{}

HistoryItem::~HistoryItem()
{
    // The items are children of this object too, but a deleted QObject takes itself off its
    // parent's child list, so the base destructor does not delete them twice.
    clearItems();
}

void HistoryItem::setId(int value)
{
    if (m_id == value)
        return;
    m_id = value;
    emit historyItemChanged();
}

void HistoryItem::setTxImCheck(int value)
{
    if (m_txImCheck == value)
        return;
    m_txImCheck = value;
    emit historyItemChanged();
}

void HistoryItem::setNumberChannel(int value)
{
    if (m_numberChannel == value)
        return;
    m_numberChannel = value;
    emit historyItemChanged();
}

void HistoryItem::setConcernedChannel(int value)
{
    if (m_concernedChannel == value)
        return;
    m_concernedChannel = value;
    emit historyItemChanged();
}

int HistoryItem::placedChannel() const
{
    return static_cast<int>(
        std::count_if(m_frequencyItems.cbegin(), m_frequencyItems.cend(),
                      [](const FrequencyItem *item) { return item->frequency() >= 0.0; }));
}

int HistoryItem::unplacedChannel() const
{
    // Taken as the remainder, so the two counts always add up to the number of items.
    return m_frequencyItems.size() - placedChannel();
}

// Hands out the stored pointers as QObject pointers, not copies. They stay owned here and die with
// the next copyFrom or with this object.
QVariant HistoryItem::frequencyItemsVariant() const
{
    QList<QObject *> objects;
    for (FrequencyItem *item : m_frequencyItems)
        objects.append(item);
    return QVariant::fromValue(objects);
}

// These pointers are shorter-lived than the frequency items: each createSpacingList call deletes
// them as well.
QVariant HistoryItem::spacingItemsVariant() const
{
    QList<QObject *> objects;
    for (SpacingItem *item : m_spacingItems)
        objects.append(item);
    return QVariant::fromValue(objects);
}

void HistoryItem::addFrequencyItem(const FrequencyItem *item)
{
    if (!item)
        return;
    // Starting from 0 gives the first item id 1. With ids 1, 2 and 5 present the new one gets 6;
    // gaps are not refilled.
    int maxId = 0;
    for (const FrequencyItem *present : qAsConst(m_frequencyItems))
        maxId = qMax(maxId, present->id());
    FrequencyItem *copy = item->clone();
    copy->setParent(this);
    copy->setId(maxId + 1);
    m_frequencyItems.append(copy);
}

// Works in two orders: by frequency to measure the gaps, then by gap for the final list.
// Frequencies 500, 502 and 503 give gaps 2, 1 and 0 with ids 0, 1 and 2; the list then reads 502,
// 500, 503, so ids are no longer positions.
void HistoryItem::createSpacingList()
{
    qDeleteAll(m_spacingItems);
    m_spacingItems.clear();

    QList<const FrequencyItem *> planned;
    for (const FrequencyItem *item : qAsConst(m_frequencyItems)) {
        if (item->frequency() != -1.0)
            planned.append(item);
    }
    // The final sort ends at end() - 1, which needs at least one entry.
    if (planned.isEmpty())
        return;
    // Stable, so items on the same frequency keep their order from the item list.
    std::stable_sort(planned.begin(), planned.end(), [](const FrequencyItem *a, const FrequencyItem *b) {
        return a->frequency() < b->frequency();
    });

    for (int j = 0; j < planned.size(); ++j) {
        const FrequencyItem *lower = planned.at(j);
        // The highest item is paired with itself, which makes its spacing 0.
        const FrequencyItem *upper = (j + 1 < planned.size()) ? planned.at(j + 1) : lower;
        auto *spacing = new SpacingItem(this);
        spacing->setId(j);
        spacing->setFrequency(lower->frequency());
        spacing->setSpacing(qAbs(upper->frequency() - lower->frequency()));
        spacing->setChannelName(lower->channelName());
        spacing->setModelName(lower->modelName());
        spacing->setBandName(lower->bandName());
        spacing->setModelBandName(lower->modelBandName());
        spacing->setStability(lower->stability());
        spacing->setIdChannel(lower->idChannel());
        m_spacingItems.append(spacing);
    }
    // The highest frequency (spacing 0) stays last.
    std::sort(m_spacingItems.begin(), m_spacingItems.end() - 1,
              [](const SpacingItem *a, const SpacingItem *b) {
                  // Equal gaps fall back to the lower frequency first.
                  if (a->spacing() != b->spacing())
                      return a->spacing() < b->spacing();
                  return a->frequency() < b->frequency();
              });
}

void HistoryItem::sortFrequencyItems(int column, bool ascending)
{
    std::sort(m_frequencyItems.begin(), m_frequencyItems.end(),
              [column, ascending](const FrequencyItem *a, const FrequencyItem *b) {
                  // Descending swaps the arguments instead of negating the result, since negation
                  // would make equal items each less than the other, which std::sort does not
                  // allow.
                  return ascending ? FrequencyItem::lessThan(a, b, column)
                                   : FrequencyItem::lessThan(b, a, column);
              });
}

FrequencyItem *HistoryItem::findFrequencyItemById(int id) const
{
    for (FrequencyItem *item : m_frequencyItems) {
        if (item->id() == id)
            return item;
    }
    return nullptr;
}

void HistoryItem::copyFrom(const HistoryItem *other)
{
    // Copying from itself must stop here, because clearItems would delete the very items about to
    // be cloned.
    if (!other || other == this)
        return;
    clearItems();
    m_id = other->m_id;
    m_txImCheck = other->m_txImCheck;
    m_numberChannel = other->m_numberChannel;
    m_concernedChannel = other->m_concernedChannel;
    // Appended directly rather than through addFrequencyItem, which would renumber the copies.
    for (const FrequencyItem *item : other->m_frequencyItems) {
        FrequencyItem *copy = item->clone();
        copy->setParent(this);
        m_frequencyItems.append(copy);
    }
    for (const SpacingItem *item : other->m_spacingItems) {
        SpacingItem *copy = item->clone();
        copy->setParent(this);
        m_spacingItems.append(copy);
    }
}

HistoryItem *HistoryItem::clone() const
{
    // Created without a parent, so the caller has to delete it or give it one.
    auto *copy = new HistoryItem;
    copy->copyFrom(this);
    return copy;
}

QJsonObject HistoryItem::convertToJsonObject() const
{
    QJsonArray items;
    for (const FrequencyItem *item : m_frequencyItems)
        items.append(item->convertToJsonObject());
    QJsonObject object;
    // Any non-zero value is written as 1.
    object.insert(QStringLiteral("tx-tx_im_check"), m_txImCheck == 0 ? 0 : 1);
    object.insert(QStringLiteral("frequency_list"), items);
    return object;
}

bool HistoryItem::lessThan(const HistoryItem *a, const HistoryItem *b, int column)
{
    switch (column) {
    case 1:
        return a->m_numberChannel < b->m_numberChannel;
    case 2:
        return a->m_concernedChannel < b->m_concernedChannel;
    default:
        return a->m_id < b->m_id;
    }
}

void HistoryItem::clearItems()
{
    qDeleteAll(m_frequencyItems);
    m_frequencyItems.clear();
    qDeleteAll(m_spacingItems);
    m_spacingItems.clear();
}
