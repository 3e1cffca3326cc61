// Frequency plans: the saved plan of the project, the running plan that the
// Frequency Plan window edits, the result applied last and the restoring of
// a history's conditions.

#include "usersettingfrequency.h"

#include "channel.h"
#include "exclusion.h"
#include "frequencyitem.h"
#include "frequencyplan.h"
#include "history.h"
#include "historyitem.h"
#include "inclusion.h"
#include "scandata.h"
#include "tag.h"
#include "taglist.h"
#include "trace.h"
#include "tvchannelsetting.h"
#include "userscan.h"

namespace {

// Upcasts each item, since a QList<T *> does not convert to the QList<QObject *> that QML takes as
// a model. T must derive from QObject and be a complete type here, which is why the headers of the
// item classes are included. The items remain the property of their plan or history.
template <typename T>
QVariant toVariant(const QList<T *> &list)
{
    QList<QObject *> objects;
    for (T *item : list)
        objects.append(item);
    return QVariant::fromValue(objects);
}

} // namespace

// The count comes from the project's plan, while the names to compare with come from the running
// plan if there is one, as that may hold histories not yet saved.
QString UserSettingFrequency::nextHistoryName() const
{
    const FrequencyPlan *names = m_frequencyPlanRunning ? m_frequencyPlanRunning : m_frequencyPlan;
    return FrequencyPlan::nextHistoryName(m_frequencyPlan->count(), names);
}

// Gathers the present conditions, namely channels, tags, inclusions, exclusions, scan and TV
// setting, in a new history without results. It has no parent, so the caller must delete it.
// Without a channel list the history's channels are left unset.
History *UserSettingFrequency::createHistory(ChannelList *channelList, const QList<Tag *> &tags,
                                             const QString &name) const
{
    auto *history = new History;
    history->setHistoryName(name);
    if (channelList)
        history->setListChannel(channelList->channels(), channelList->getAndFilterTagsChannelList());
    history->setListTag(tags);
    history->setListInclusion(m_listInclusion);
    history->setListExclusion(m_listExclusion);
    {
        // The history keeps points of its own.
        QList<ScanData *> points;
        points.reserve(m_scanFrequencies.size());
        // Frequencies and levels are parallel lists: entry i of one belongs to entry i of the
        // other, so m_scanLevels must be at least as long as m_scanFrequencies.
        for (int i = 0; i < m_scanFrequencies.size(); ++i)
            points.append(new ScanData(m_scanFrequencies.at(i), m_scanLevels.at(i)));
        history->setUserScan(m_listUserScan, points, m_userScanFreqStart, m_userScanFreqEnd, m_userScanTime);
        // These points were made only to be handed over, and setUserScan() must have copied what
        // it needs by now.
        qDeleteAll(points);
    }
    history->setTVChannelSetting(m_currentTVChannelSetting);
    return history;
}

// Takes ownership of the new plan; null leaves the object without a running plan. The member is
// switched before the old plan is given up, so nothing called later finds it there. Pointers to
// its histories and results die with it once the event loop runs, and the plan passed in must not
// be the current one.
void UserSettingFrequency::replaceRunningPlan(FrequencyPlan *plan)
{
    if (plan)
        plan->setParent(this);
    FrequencyPlan *old = m_frequencyPlanRunning;
    m_frequencyPlanRunning = plan;
    if (old)
        old->deleteLater();
}

// The running plan is made of the saved histories in their order plus one new history for the
// present conditions. With two saved, they stand at positions 0 and 1 and the new one, still
// without results, at 2.
void UserSettingFrequency::frequencyPlanRunningListInitial(ChannelList *channelList, const QList<Tag *> &tags)
{
    auto *plan = new FrequencyPlan;
    for (const History *history : m_frequencyPlan->histories())
        plan->addHistory(history);
    const QString name = FrequencyPlan::nextHistoryName(m_frequencyPlan->count(), plan);
    History *history = createHistory(channelList, tags, name);
    plan->addHistory(history);
    // The plan holds its own copy after addHistory(), so this one is no longer needed.
    delete history;
    replaceRunningPlan(plan);
}

// After this call a running plan exists, and a result that was already recorded as applied stays
// recorded.
void UserSettingFrequency::rebuildRunningPlan(ChannelList *channelList)
{
    frequencyPlanRunningListInitial(channelList, {});
    // A project just read knows its chosen result by position only; it
    // counts as the result applied last.
    if (hasFinalHistoryItemApply())
        return;
    // Position i counts in the project's plan, while setFinalHistoryItemApply() looks it up in the
    // running plan. Both agree because the running plan has just been filled with the same
    // histories in the same order, the new one last. The first history whose mark points to an
    // existing result wins.
    for (int i = 0; i < m_frequencyPlan->count(); ++i) {
        const History *history = m_frequencyPlan->historyAt(i);
        if (history->historyItemAt(history->applyHistoryItem())) {
            setFinalHistoryItemApply(i, history->applyHistoryItem());
            return;
        }
    }
}

void UserSettingFrequency::addHistoryToPlan(const History *history)
{
    m_frequencyPlan->addHistory(history);
}

// A null result or one without channels is dropped silently, and so is one for a history that does
// not exist.
void UserSettingFrequency::addHistoryItemForHistoryInFrequencyPlanRunning(int indexHis,
                                                                          const HistoryItem *item)
{
    if (!item || item->numberChannel() <= 0)
        return;
    if (History *history = getHistoryRunning(indexHis))
        history->addHistoryItem(item);
}

// The common way to a running history by position. Null without a running plan, so callers test
// the result instead of the plan; the history belongs to the plan and must not be deleted by them.
History *UserSettingFrequency::getHistoryRunning(int indexHis) const
{
    return m_frequencyPlanRunning ? m_frequencyPlanRunning->historyAt(indexHis) : nullptr;
}

QList<Channel *> UserSettingFrequency::getChannelListFlowFilterTag(int indexHis) const
{
    const History *history = getHistoryRunning(indexHis);
    return history ? history->channels() : QList<Channel *>();
}

void UserSettingFrequency::setIndexHistory(int indexHis)
{
    if (m_indexHistory != indexHis)
        m_indexHistory = indexHis;
}

QList<Tag *> UserSettingFrequency::getTagListOfHistory(int indexHis) const
{
    const History *history = getHistoryRunning(indexHis);
    return history ? history->tags() : QList<Tag *>();
}

QList<FrequencyItem *> UserSettingFrequency::getListFreqItemOfHistoryItem(int indexHis,
                                                                          int indexHisItem) const
{
    const HistoryItem *item = getHistoryItemRunningFromIndex(indexHis, indexHisItem);
    return item ? item->frequencyItems() : QList<FrequencyItem *>();
}

// Null if either the history or the result is not found, which lets the getters below check both
// positions with one test.
HistoryItem *UserSettingFrequency::getHistoryItemRunningFromIndex(int indexHis, int indexHisItem) const
{
    const History *history = getHistoryRunning(indexHis);
    return history ? history->historyItemAt(indexHisItem) : nullptr;
}

// Copies the fields into plain entries, so that the channel list can be updated without knowing
// about FrequencyItem objects.
QList<ChannelList::FrequencyEntry>
UserSettingFrequency::toFrequencyEntries(const QList<FrequencyItem *> &items)
{
    QList<ChannelList::FrequencyEntry> entries;
    for (const FrequencyItem *item : items) {
        ChannelList::FrequencyEntry entry;
        entry.idChannel = item->idChannel();
        entry.frequency = item->frequency();
        entry.channel = item->channel();
        entries.append(entry);
    }
    return entries;
}

QList<ChannelList::FrequencyEntry>
UserSettingFrequency::getFrequencyEntriesOfHistoryItem(int indexHis, int indexHisItem) const
{
    return toFrequencyEntries(getListFreqItemOfHistoryItem(indexHis, indexHisItem));
}

QVariant UserSettingFrequency::getListHistory() const
{
    return toVariant(m_frequencyPlanRunning ? m_frequencyPlanRunning->histories() : QList<History *>());
}

QStringList UserSettingFrequency::getListHistoryName() const
{
    QStringList names;
    if (m_frequencyPlanRunning) {
        for (const History *history : m_frequencyPlanRunning->histories())
            names.append(history->historyName());
    }
    return names;
}

int UserSettingFrequency::getNumberOfHistory() const
{
    return m_frequencyPlanRunning ? m_frequencyPlanRunning->count() : 0;
}

QString UserSettingFrequency::getHistoryName(int indexHis) const
{
    const History *history = getHistoryRunning(indexHis);
    return history ? history->historyName() : QString();
}

QString UserSettingFrequency::getFirstHistoryName() const
{
    return getHistoryName(0);
}

// With three histories this asks for position 2. With none it asks for -1, so the lookup has to
// answer null for that position.
QString UserSettingFrequency::getLastHistoryName() const
{
    return getHistoryName(getNumberOfHistory() - 1);
}

bool UserSettingFrequency::checkDuplicateHistoryName(const QString &newNameHis, int indexHis) const
{
    if (!m_frequencyPlanRunning || !m_frequencyPlanRunning->containsName(newNameHis, indexHis))
        return false;
    SPL_TRACE << "checkDuplicateHistoryName: the name exists " << newNameHis;
    return true;
}

// Does not look for duplicates itself: a caller that wants unique names asks
// checkDuplicateHistoryName() first. False means only that there is no such history.
bool UserSettingFrequency::updateHistoryName(int indexHis, const QString &newNameHis)
{
    History *history = getHistoryRunning(indexHis);
    if (!history)
        return false;
    history->setHistoryName(newNameHis);
    return true;
}

bool UserSettingFrequency::deleteHistory(int indexHis)
{
    SPL_TRACE << "run deleteHistory function";
    const History *history = getHistoryRunning(indexHis);
    if (!history)
        return false;
    // Taken before anything is removed. The copies in the two plans share the uid but not always
    // the position, so the project's copy is found by uid.
    const quint64 uid = history->uid();
    if (uid == m_finalApplyHistoryUid) {
        SPL_TRACE << "the applied result belongs to the deleted history";
        // Otherwise the recorded ids would go on naming a result that is in neither plan.
        clearFinalHistoryItemApply();
    }
    // The user confirmed the deletion: the project's plan loses the history
    // too, whether or not the window's working plan is kept when it closes.
    for (int i = m_frequencyPlan->count() - 1; i >= 0; --i) {
        if (m_frequencyPlan->historyAt(i)->uid() == uid)
            m_frequencyPlan->removeHistory(i);
    }
    // Comes last because it ends the life of the history looked up above. The running plan exists
    // here, or that lookup would have returned null.
    return m_frequencyPlanRunning->removeHistory(indexHis);
}

QVariant UserSettingFrequency::getlistItemOfHistory(int indexHis) const
{
    const History *history = getHistoryRunning(indexHis);
    return toVariant(history ? history->historyItems() : QList<HistoryItem *>());
}

int UserSettingFrequency::numHistoryItemOfHistory(int indexHis) const
{
    const History *history = getHistoryRunning(indexHis);
    return history ? history->numberOfHistoryItems() : 0;
}

int UserSettingFrequency::numberOfChannelInHistory(int indexHis) const
{
    const History *history = getHistoryRunning(indexHis);
    if (!history) {
        SPL_TRACE << "numberOfChannelInHistory: no history at index " << indexHis;
        return 0;
    }
    return history->channels().size();
}

// Without a result the variant holds a null QString and not a list; it is still a valid QVariant,
// so callers must not tell the cases apart with isValid().
QVariant UserSettingFrequency::getFrequencyList(int indexHis, int indexHisItem) const
{
    const HistoryItem *item = getHistoryItemRunningFromIndex(indexHis, indexHisItem);
    return item ? item->frequencyItemsVariant() : QVariant(QString());
}

// An existing result without spacing items is answered like a missing one, with a null QString.
QVariant UserSettingFrequency::getSpacingList(int indexHis, int indexHisItem) const
{
    const HistoryItem *item = getHistoryItemRunningFromIndex(indexHis, indexHisItem);
    if (!item || item->spacingItems().isEmpty())
        return QVariant(QString());
    return item->spacingItemsVariant();
}

bool UserSettingFrequency::getTXIMCheck(int indexHis, int indexHisItem) const
{
    const HistoryItem *item = getHistoryItemRunningFromIndex(indexHis, indexHisItem);
    if (!item) {
        SPL_TRACE << "getTXIMCheck: index out of range " << indexHis << " " << indexHisItem;
        return false;
    }
    return item->txImCheck() != 0;
}

// Together with getIndexOfHistoryItemFromId() this translates between position and id. Sorting
// moves the positions, so a selection that is to outlast a sort has to be kept by id.
int UserSettingFrequency::getIdOfHistoryItemSelect(int indexHis, int indexHisItem) const
{
    const HistoryItem *item = getHistoryItemRunningFromIndex(indexHis, indexHisItem);
    return item ? item->id() : -1;
}

int UserSettingFrequency::getIndexOfHistoryItemFromId(int indexHis, int idHisItem) const
{
    const History *history = getHistoryRunning(indexHis);
    return history ? history->indexOfHistoryItemId(idHisItem) : -1;
}

// Looks at the last result of the last history, where newly added ones are expected; after a sort
// the last result need not be the newest.
QVariant UserSettingFrequency::frequencyListOfNewHistory() const
{
    const History *history = getHistoryRunning(getNumberOfHistory() - 1);
    const HistoryItem *item = history ? history->historyItemAt(history->numberOfHistoryItems() - 1) : nullptr;
    return item ? item->frequencyItemsVariant() : QVariant(QString());
}

// Follows the marks set by setChooseHistoryItem(). The first mark that leads to an existing result
// decides, and without one the list is empty.
QList<FrequencyItem *> UserSettingFrequency::getListFreqItemChoosenOfFreqPlan() const
{
    if (!m_frequencyPlanRunning)
        return {};
    for (const History *history : m_frequencyPlanRunning->histories()) {
        if (const HistoryItem *item = history->historyItemAt(history->applyHistoryItem()))
            return item->frequencyItems();
    }
    return {};
}

void UserSettingFrequency::sortFrequencyPlanRunningList(int nColumnIndex, bool sortUp, int indexHis,
                                                        int indexHisItem)
{
    SPL_TRACE << "sortFrequencyPlanRunningList column = " << nColumnIndex << " indexHis = " << indexHis
              << " indexHisItem = " << indexHisItem;
    History *history = getHistoryRunning(indexHis);
    if (!history)
        return;
    // The columns of two tables share one numbering: 0 to 2 sort the results of the history, and
    // from 3 on they sort the frequencies of one result. Column 4 thus becomes column 1 of the
    // frequency table.
    if (nColumnIndex <= 2)
        history->sortHistoryItems(nColumnIndex, sortUp);
    else
        history->sortFrequencyItems(nColumnIndex - 3, sortUp, indexHisItem);
}

// Records the uid of the history and the id of the result instead of a pointer or positions, so
// the record outlives sorting and a rebuilt running plan. If the positions lead to no result, the
// former record stays.
void UserSettingFrequency::setFinalHistoryItemApply(int indexHis, int indexHisItem)
{
    const FrequencyPlan *plan = m_frequencyPlanRunning ? m_frequencyPlanRunning : m_frequencyPlan;
    const History *history = plan->historyAt(indexHis);
    const HistoryItem *item = history ? history->historyItemAt(indexHisItem) : nullptr;
    if (!item)
        return;
    m_finalApplyHistoryUid = history->uid();
    m_finalApplyItemId = item->id();
}

void UserSettingFrequency::clearFinalHistoryItemApply()
{
    m_finalApplyHistoryUid = 0;
    m_finalApplyItemId = 0;
}

// Finds the recorded result again by its ids, first in the running plan, then in the project's. A
// history that has the right uid but lacks the result does not end the search, as the other plan's
// copy may still hold it. The result stays the property of its plan and is null if neither has it.
HistoryItem *UserSettingFrequency::getFinalHistoryItemApply() const
{
    if (!hasFinalHistoryItemApply())
        return nullptr;
    for (const FrequencyPlan *plan : {m_frequencyPlanRunning, m_frequencyPlan}) {
        if (!plan)
            continue;
        for (const History *history : plan->histories()) {
            if (history->uid() != m_finalApplyHistoryUid)
                continue;
            const int index = history->indexOfHistoryItemId(m_finalApplyItemId);
            if (index >= 0)
                return history->historyItemAt(index);
        }
    }
    return nullptr;
}

// Names come from the result applied last, not from the one selected in the window.
QString UserSettingFrequency::getChannelNameOfHistoryItem(int idFreqChannel) const
{
    const HistoryItem *applied = getFinalHistoryItemApply();
    const FrequencyItem *item = applied ? applied->findFrequencyItemById(idFreqChannel) : nullptr;
    return item ? item->channelName() : QString();
}

// True means that the selected result exists and is not the one applied last. False covers two
// cases: the same result, or no result at these positions.
bool UserSettingFrequency::compareCurrentChooseHistoryItemWithFinalApply(int indexHis, int indexHisItem) const
{
    SPL_TRACE << "compareCurrentChooseHistoryItemWithFinalApply indexHis = " << indexHis
              << " indexHisItem = " << indexHisItem;
    const History *history = getHistoryRunning(indexHis);
    const HistoryItem *item = history ? history->historyItemAt(indexHisItem) : nullptr;
    if (!item)
        return false;
    if (history->uid() == m_finalApplyHistoryUid && item->id() == m_finalApplyItemId) {
        SPL_TRACE << "them are the same";
        return false;
    }
    SPL_TRACE << "them are different.";
    return true;
}

// Allows one mark across the whole running plan: the chosen history gets indexHisItem, each other
// one -1. An indexHis outside the plan, such as -1, therefore clears the marks in both plans.
void UserSettingFrequency::setChooseHistoryItem(int indexHis, int indexHisItem)
{
    if (!m_frequencyPlanRunning)
        return;
    const QList<History *> histories = m_frequencyPlanRunning->histories();
    for (int i = 0; i < histories.size(); ++i)
        histories.at(i)->setApplyHistoryItem(i == indexHis ? indexHisItem : -1);
    // The project's plan marks the same result, found by identity (its copies
    // may stand elsewhere and hold their results in another order); a result
    // it does not hold leaves it with no mark, as the channel list no longer
    // holds any of its results.
    const History *chosen = histories.value(indexHis, nullptr);
    const HistoryItem *item = chosen ? chosen->historyItemAt(indexHisItem) : nullptr;
    for (History *saved : m_frequencyPlan->histories()) {
        const bool same = item && saved->uid() == chosen->uid();
        // The id is turned into the position within the saved copy: a result at position 0 of a
        // sorted running history may be at position 3 here.
        saved->setApplyHistoryItem(same ? saved->indexOfHistoryItemId(item->id()) : -1);
    }
}

// Keeps a clone of its own, so the result stays usable when the plan it came from is replaced.
// Null drops the current one.
void UserSettingFrequency::setRunningHistoryItem(const HistoryItem *item)
{
    // Passing the stored result back in changes nothing and needs no new clone.
    if (item == m_runningHistoryItem)
        return;
    HistoryItem *old = m_runningHistoryItem;
    m_runningHistoryItem = nullptr;
    if (item) {
        m_runningHistoryItem = item->clone();
        m_runningHistoryItem->setParent(this);
    }
    if (old)
        old->deleteLater();
}

// Hands over the history's own Tag objects, upcast to QObject, and makes no copies of them here.
bool UserSettingFrequency::updateTagListFromHistory(int indexHis, TagList *tagList) const
{
    const History *history = getHistoryRunning(indexHis);
    if (!history || !tagList)
        return false;
    QList<QObject *> tags;
    for (Tag *tag : history->tags())
        tags.append(tag);
    tagList->setTagList(tags);
    return true;
}

bool UserSettingFrequency::updateTagAndChannelFromHistory(int indexHis, TagList *tagList,
                                                          ChannelList *channelList)
{
    const History *history = getHistoryRunning(indexHis);
    if (!history)
        return false;
    history->mergeTagsInto(tagList);
    if (channelList) {
        QList<Channel *> copies;
        for (const Channel *channel : history->channels()) {
            // The channel list gets copies, so that later edits to its channels leave the
            // conditions stored in the history as they were.
            auto *copy = new Channel;
            copy->copyFrom(channel);
            copies.append(copy);
        }
        channelList->setChannelList(copies);
        // Copies the list refused stay ours.
        for (Channel *copy : qAsConst(copies)) {
            if (!copy->parent())
                delete copy;
        }
    }
    return true;
}

// Makes the stored conditions of a history the present ones. Every part is cloned or copied, so
// the history can be used again later. The working list of inclusions is not refilled here;
// inclusionListRunningInitial() does that.
bool UserSettingFrequency::updateCalculateConditionsFromHistory(int indexHis)
{
    const History *history = getHistoryRunning(indexHis);
    if (!history)
        return false;

    // The former rows are released only after the list has its new content, as the release depends
    // on what the lists hold at that moment. The inclusions below follow the same order.
    const QList<Exclusion *> oldExclusions = m_listExclusion;
    m_listExclusion.clear();
    for (const Exclusion *exclusion : history->exclusions()) {
        Exclusion *copy = exclusion->clone();
        adoptExclusion(copy);
        m_listExclusion.append(copy);
    }
    releaseExclusions(oldExclusions);

    const QList<Inclusion *> oldInclusions = m_listInclusion;
    m_listInclusion.clear();
    for (const Inclusion *inclusion : history->inclusions()) {
        Inclusion *copy = inclusion->clone();
        adoptInclusion(copy);
        m_listInclusion.append(copy);
    }
    releaseInclusions(oldInclusions);

    // The setting is copied into the existing object, so pointers to m_currentTVChannelSetting
    // stay valid, and the data derived from it is then updated. A history without a setting leaves
    // the current one in force.
    if (const TVChannelSetting *setting = history->tvChannelSetting()) {
        m_currentTVChannelSetting->clone(setting);
        updateTVChannelData();
    }

    // The old scans go before the clones are added; otherwise the list would hold the scans of
    // both.
    clearUserScanList(m_listUserScan);
    for (const UserScan *scan : history->userScans()) {
        UserScan *copy = scan->clone();
        copy->setParent(this);
        m_listUserScan.append(copy);
    }
    // The points are emptied before those of the history are handed in, so that points of the
    // former scan do not mix with them.
    clearScanPoints();
    addDataUserScanResults(history->scanPoints());
    m_userScanFreqStart = history->userScanStart();
    m_userScanFreqEnd = history->userScanEnd();
    m_userScanTime = history->userScanTime();
    return true;
}

// Rewrites the project's plan from the running one and leaves out histories without results, such
// as the one that frequencyPlanRunningListInitial() appends. Running histories A, B and C with 2,
// 0 and 1 results are saved as A and C, so C moves from position 2 to 1. The two positions passed
// in are only traced, and without a running plan the saved plan ends up empty.
void UserSettingFrequency::saveListHistory(int indexHis, int indexHisItem)
{
    SPL_TRACE << "run function saveListHistory with indexHis = " << indexHis
              << " and indexHisItem = " << indexHisItem;
    m_frequencyPlan->clear();
    if (!m_frequencyPlanRunning)
        return;
    for (const History *history : m_frequencyPlanRunning->histories()) {
        if (history->numberOfHistoryItems() > 0)
            m_frequencyPlan->addHistory(history);
    }
}

// Makes sure that the running plan has at least one history. A count of 0 means either no plan or
// an empty one, and only in the first case is a plan created.
void UserSettingFrequency::updateModelWhenListHistoryEmpty(ChannelList *channelList)
{
    SPL_TRACE << "updateModelWhenListHistoryEmpty with numHis = " << getNumberOfHistory();
    if (getNumberOfHistory() != 0)
        return;
    if (!m_frequencyPlanRunning)
        replaceRunningPlan(new FrequencyPlan);
    History *history = createHistory(channelList, {}, QStringLiteral("History#1"));
    m_frequencyPlanRunning->addHistory(history);
    delete history;
    // With no earlier history left, neither the kept result nor the record of the applied one has
    // anything to refer to.
    setRunningHistoryItem(nullptr);
    clearFinalHistoryItemApply();
}
