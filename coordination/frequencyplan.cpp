/*
 * Keeps the ordered list of histories, finds them by position, pointer or id, and writes them out
 * as one JSON object. Histories come in as clones through addHistory and belong to the plan until
 * removeHistory or clear deletes them. linkFrequencyItemsToChannels works on histories already in
 * the list, joining their results to their channels by id. The plan emits no signal of its own
 * when the list changes.
 */
#include "frequencyplan.h"

#include "channel.h"
#include "frequencyitem.h"
#include "history.h"
#include "historyitem.h"

#include <QJsonArray>

FrequencyPlan::FrequencyPlan(QObject *parent)
    : QObject(parent)
{}

FrequencyPlan::~FrequencyPlan()
{
    // Deleted children leave their parent's child list, so QObject does not delete them a second
    // time.
    clear();
}

QVariant FrequencyPlan::historiesVariant() const
{
    // The pointers are converted one by one because a QList of History pointers is not a QList of
    // QObject pointers.
    QList<QObject *> objects;
    for (History *history : m_histories)
        objects.append(history);
    return QVariant::fromValue(objects);
}

History *FrequencyPlan::historyAt(int index) const
{
    if (index < 0 || index >= m_histories.size())
        return nullptr;
    return m_histories.at(index);
}

int FrequencyPlan::indexOfHistory(const History *history) const
{
    for (int i = 0; i < m_histories.size(); ++i) {
        if (m_histories.at(i) == history)
            return i;
    }
    return -1;
}

int FrequencyPlan::indexOfHistoryId(int id) const
{
    for (int i = 0; i < m_histories.size(); ++i) {
        if (m_histories.at(i)->id() == id)
            return i;
    }
    return -1;
}

History *FrequencyPlan::addHistory(const History *history)
{
    if (!history)
        return nullptr;
    // The clone brings the id of its source, which may already be in use here, so a new one is
    // set. With ids 1 and 4 present the copy gets 5.
    int maxId = 0;
    for (const History *present : qAsConst(m_histories))
        maxId = qMax(maxId, present->id());
    History *copy = history->clone();
    copy->setParent(this);
    copy->setId(maxId + 1);
    m_histories.append(copy);
    return copy;
}

bool FrequencyPlan::removeHistory(int index)
{
    if (index < 0 || index >= m_histories.size())
        return false;
    History *history = m_histories.takeAt(index);
    // The history leaves the list at once but lives until control returns to the event loop, so
    // code still using it in the current call keeps a valid pointer. clear, by contrast, deletes
    // immediately.
    history->deleteLater();
    return true;
}

void FrequencyPlan::clear()
{
    qDeleteAll(m_histories);
    m_histories.clear();
}

// The first channel with the item's idChannel is taken; an item without a match keeps the channel
// it has.
void FrequencyPlan::linkFrequencyItemsToChannels()
{
    for (History *history : qAsConst(m_histories)) {
        const QList<Channel *> channels = history->channels();
        for (HistoryItem *result : history->historyItems()) {
            for (FrequencyItem *item : result->frequencyItems()) {
                for (const Channel *channel : channels) {
                    if (channel->id() != item->idChannel())
                        continue;
                    item->setChannel(channel);
                    // Must follow setChannel, which overwrites the copy's frequency with that of
                    // the history's channel. Only the item's copy changes.
                    item->channel()->setFrequency(item->frequency());
                    break;
                }
            }
        }
    }
}

bool FrequencyPlan::containsName(const QString &name, int exceptIndex) const
{
    for (int i = 0; i < m_histories.size(); ++i) {
        if (i != exceptIndex && m_histories.at(i)->historyName() == name)
            return true;
    }
    return false;
}

QString FrequencyPlan::nextHistoryName(int savedHistories, const FrequencyPlan *namesFrom)
{
    int number = (savedHistories == 998) ? 1 : savedHistories + 1;
    QString name = QStringLiteral("History#%1").arg(number);
    // With 2 saved histories the first try is "History#3"; if namesFrom has that name, the result
    // is "History#4". Without namesFrom the first name is returned unchecked.
    while (namesFrom && namesFrom->containsName(name)) {
        ++number;
        name = QStringLiteral("History#%1").arg(number);
    }
    return name;
}

QJsonObject FrequencyPlan::convertToJsonObject() const
{
    QJsonArray list;
    for (const History *history : m_histories)
        list.append(history->convertToJsonObject());
    QJsonObject object;
    object.insert(QStringLiteral("history_list"), list);
    return object;
}
