// Frequency plan histories: the Frequency Plan dialog's reads of the running
// plan, the start of a new history and the delete of one.

#include "datamanager.h"

#include "common/trace.h"
#include "coordination/frequencyitem.h"
#include "coordination/usersettingfrequency.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/taglist.h"
#include "storage/databasemanager.h"
#include "storage/preferenceinfor.h"

#include <QSet>

namespace {

// The variants hold the items' own pointers, not copies, so the list is good only while the
// FrequencyItem objects live. Each pointer is cast to QObject * first, so the variant's stored
// type is the base class whatever the item's own class. No items give an empty list here; the
// caller deals with that case itself.
QVariant itemsVariant(const QList<FrequencyItem *> &items)
{
    QVariantList list;
    for (FrequencyItem *item : items)
        list.append(QVariant::fromValue(static_cast<QObject *>(item)));
    return list;
}

} // namespace

void DataManager::frequencyPlanRunningListInitial()
{
    // The new history keeps copies of the channels; the list here only
    // carries them for the call.
    ChannelList list;
    list.setAndFilterTagsChannelList(m_channelList->getAndFilterTagsChannelList());
    const QList<Channel *> channels = m_channelList->channels();
    // The same Channel objects stand in both lists during the call; no parent is set on them here,
    // unlike in addChannelFromProject.
    for (Channel *channel : channels)
        list.addChannel(channel);
    // The list is a local whose address is passed, so nothing may hold on to that pointer once
    // this call returns.
    m_userSettingFrequency->frequencyPlanRunningListInitial(&list, m_tagList->tags());
}

// This and the other history reads use m_userSettingFrequency without a null test, so it must be
// set before they are called. Indexes are passed on as given, with no range check at this level.
QVariant DataManager::getListHistory() const
{
    return m_userSettingFrequency->getListHistory();
}

QVariant DataManager::getListHistoryName() const
{
    SPL_TRACE << "getListHistoryName in datamanager";
    return m_userSettingFrequency->getListHistoryName();
}

int DataManager::getNumberOfHistory() const
{
    return m_userSettingFrequency->getNumberOfHistory();
}

QString DataManager::getHistoryName(int indexHis) const
{
    return m_userSettingFrequency->getHistoryName(indexHis);
}

QString DataManager::getFirstHistoryName() const
{
    return m_userSettingFrequency->getFirstHistoryName();
}

QString DataManager::getLastHistoryName() const
{
    return m_userSettingFrequency->getLastHistoryName();
}

bool DataManager::checkDuplicateHistoryName(const QString &newNameHis, int indexHis) const
{
    return m_userSettingFrequency->checkDuplicateHistoryName(newNameHis, indexHis);
}

bool DataManager::deleteHistory(int indexHis)
{
    // The running plan checks and deletes the same history; the applied
    // result set is held by identity and cleared with its history.
    return m_userSettingFrequency->deleteHistory(indexHis);
}

QVariant DataManager::getlistItemOfHistory(int indexHis) const
{
    return m_userSettingFrequency->getlistItemOfHistory(indexHis);
}

QVariant DataManager::getFrequencyList(int indexHis, int indexHisItem) const
{
    return m_userSettingFrequency->getFrequencyList(indexHis, indexHisItem);
}

QVariant DataManager::getSpacingList(int indexHis, int indexHisItem) const
{
    return m_userSettingFrequency->getSpacingList(indexHis, indexHisItem);
}

bool DataManager::getTXIMCheck(int indexHis, int indexHisItem) const
{
    return m_userSettingFrequency->getTXIMCheck(indexHis, indexHisItem);
}

int DataManager::getIdOfHistoryItemSelect(int indexHis, int indexHisItem) const
{
    return m_userSettingFrequency->getIdOfHistoryItemSelect(indexHis, indexHisItem);
}

// The second argument is an item's id, not its position as in the neighbouring reads; the history
// is still given by position.
int DataManager::getIndexOfHistoryItemFromId(int indexHis, int idHisItem) const
{
    return m_userSettingFrequency->getIndexOfHistoryItemFromId(indexHis, idHisItem);
}

QVariant DataManager::frequencyListOfNewHistory() const
{
    return m_userSettingFrequency->frequencyListOfNewHistory();
}

// The answer has two shapes: a list with at least one item, or an empty string when there is
// nothing to mark. A reader has to handle both.
QVariant DataManager::getListFreqItemChoosenOfFreqPlan() const
{
    if (!m_userSettingFrequency) {
        SPL_TRACE << "getListFreqItemChoosenOfFreqPlan: no coordination settings";
        return QString();
    }
    // The chart marks the applied plan's channels that are still listed: a
    // channel deleted from the list leaves no mark behind.
    QSet<int> listed;
    // Gathering the ids once makes each test below a hash lookup instead of a walk through the
    // channel list for every item.
    for (const Channel *channel : m_channelList->channels())
        listed.insert(channel->id());
    QList<FrequencyItem *> items;
    for (FrequencyItem *item : m_userSettingFrequency->getListFreqItemChoosenOfFreqPlan()) {
        // Items match by channel id and keep the plan's order. With channels 1, 2 and 4 listed and
        // items for 2, 3 and 4, the items for 2 and 4 stay.
        if (listed.contains(item->idChannel()))
            items.append(item);
    }
    if (items.isEmpty())
        return QString();
    return itemsVariant(items);
}

QString DataManager::getChannelNameOfHistoryItem(int idFreqChannel) const
{
    return m_userSettingFrequency->getChannelNameOfHistoryItem(idFreqChannel);
}

// All channels are given, with no tag filter, and an empty channel list gives an empty list rather
// than an empty string. The result is a snapshot: a channel added later is not in it.
QVariant DataManager::getListChannel() const
{
    QVariantList list;
    for (Channel *channel : m_channelList->channels())
        list.append(QVariant::fromValue(static_cast<QObject *>(channel)));
    return list;
}

bool DataManager::compareCurrentChooseHistoryItemWithFinalApply(int indexHis, int indexHisItem) const
{
    SPL_TRACE << "compareCurrentChooseHistoryItemWithFinalApply " << indexHis << " " << indexHisItem;
    return m_userSettingFrequency->compareCurrentChooseHistoryItemWithFinalApply(indexHis, indexHisItem);
}

int DataManager::getRiskShowFromPreference() const
{
    const PreferenceInfor *preference =
        m_dataBaseManager ? m_dataBaseManager->runningPreferenceInfor() : nullptr;
    // Without a database manager or a running preference the answer is 0, which a caller cannot
    // tell from a stored 0.
    return preference ? preference->riskChannel() : 0;
}
