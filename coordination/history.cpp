/*
 * Stores the conditions and results of a coordination as deep copies, so later edits in the
 * project cannot alter a saved history. The setListX methods, setTVChannelSetting and setUserScan
 * fill the conditions, addHistoryItem appends results, and convertToJsonObject joins both into one
 * object. copyFrom goes through the same condition setters, but copies results itself to keep
 * their ids. The order of deletion matters throughout, since the channel and tag lists refer to
 * objects that the history must delete itself.
 */
#include "history.h"

#include "channel.h"
#include "channellist.h"
#include "coordinationjson.h"
#include "exclusion.h"
#include "historyitem.h"
#include "inclusion.h"
#include "scandata.h"
#include "tag.h"
#include "taglist.h"
#include "tvchannelsetting.h"
#include "userscan.h"

#include <QJsonArray>

#include <algorithm>

namespace {

constexpr int MaxHistoryNameLength = 16;

quint64 nextHistoryUid()
{
    // Counts from 1, so 0 is never given to a constructed history. A clone uses up a number as
    // well, which copyFrom then replaces with the uid of its source; gaps are normal.
    static quint64 counter = 0;
    return ++counter;
}

} // namespace

History::History(QObject *parent)
    : QObject(parent)
    , m_uid(nextHistoryUid())
    , m_channelList(new ChannelList(this))
    , m_tagList(new TagList(this))
{}

History::~History()
{
    // The channel list and the TV channel setting are children of the history and are left to
    // QObject.
    clearConditions();
    qDeleteAll(m_historyItems);
    m_historyItems.clear();
}

void History::setId(int value)
{
    if (m_id == value)
        return;
    m_id = value;
    emit historyChanged();
}

void History::setHistoryName(const QString &value)
{
    if (m_historyName == value)
        return;
    m_historyName = value;
    emit historyChanged();
}

void History::setApplyHistoryItem(int value)
{
    if (m_applyHistoryItem == value)
        return;
    m_applyHistoryItem = value;
    emit historyChanged();
}

QObject *History::channelListObject() const
{
    return m_channelList;
}

QList<Channel *> History::channels() const
{
    return m_channelList->channels();
}

void History::setListChannel(const QList<Channel *> &channels, bool andFilterTags)
{
    // The old pointers are saved first because setChannelList replaces them. They are deleted only
    // at the end, when the list no longer holds them, so the channels passed in may even be the
    // history's own.
    const QList<Channel *> old = m_channelList->channels();
    QList<Channel *> copies;
    for (const Channel *channel : channels) {
        // Null channels are skipped without using up a place; those beyond MaxChannels are dropped
        // silently.
        if (!channel || copies.size() >= ChannelList::MaxChannels)
            continue;
        auto *copy = new Channel;
        copy->copyFrom(channel);
        copies.append(copy);
    }
    m_channelList->setChannelList(copies);
    m_channelList->setAndFilterTagsChannelList(andFilterTags);
    // The channel list never deletes a channel; the old copies are ours.
    for (Channel *channel : old) {
        if (!copies.contains(channel))
            delete channel;
    }
}

QList<Tag *> History::tags() const
{
    return m_tagList->tags();
}

// The copies are finished before anything old is deleted, so the history's own tags may be passed
// in. A pointer obtained from tagList() before the call is invalid afterwards.
void History::setListTag(const QList<Tag *> &tags)
{
    // A fresh list, so that no list ever refers to a deleted tag.
    auto *newList = new TagList(this);
    QList<Tag *> newTags;
    for (const Tag *tag : tags) {
        if (!tag || newTags.size() >= TagList::MaxAppendedTags)
            continue;
        Tag *copy = tag->clone();
        copy->setParent(this);
        newTags.append(copy);
        newList->appendTag(copy);
    }
    // The old list goes before the tags it refers to.
    delete m_tagList;
    qDeleteAll(m_ownedTags);
    m_tagList = newList;
    m_ownedTags = newTags;
}

void History::mergeTagsInto(TagList *projectTags) const
{
    if (!projectTags)
        return;
    for (const Tag *tag : m_tagList->tags()) {
        // The project's tag wins when names match: its colour stays, and the history's colour is
        // not carried over.
        if (projectTags->findTagByName(tag->tagName()))
            continue;
        projectTags->addTag(tag->tagName(), tag->tagColor());
    }
    // Must come after the loop, so that tags just added already have their project ids. Although
    // the method is const, this changes the history's own channels.
    m_channelList->updateTagIdsFromTagList(projectTags);
}

void History::setListExclusion(const QList<Exclusion *> &exclusions)
{
    // The old exclusions are deleted before the new ones are cloned, so the list passed in must
    // not contain this history's own exclusions. In copyFrom the check for other == this ensures
    // that.
    qDeleteAll(m_exclusions);
    m_exclusions.clear();
    for (const Exclusion *exclusion : exclusions) {
        if (!exclusion)
            continue;
        Exclusion *copy = exclusion->clone();
        copy->setParent(this);
        m_exclusions.append(copy);
    }
}

void History::setListInclusion(const QList<Inclusion *> &inclusions)
{
    // The same order and the same precondition as in setListExclusion.
    qDeleteAll(m_inclusions);
    m_inclusions.clear();
    for (const Inclusion *inclusion : inclusions) {
        if (!inclusion)
            continue;
        Inclusion *copy = inclusion->clone();
        copy->setParent(this);
        m_inclusions.append(copy);
    }
}

// A null setting is ignored, so this method cannot remove a setting; copyFrom does that itself.
void History::setTVChannelSetting(const TVChannelSetting *setting)
{
    if (!setting || setting == m_tvChannelSetting)
        return;
    if (!m_tvChannelSetting)
        m_tvChannelSetting = new TVChannelSetting(this);
    // Here clone takes the source as its argument and fills the existing object, unlike the
    // clone() methods that return a new one. The pointer from tvChannelSetting() therefore stays
    // valid when a later setting is given.
    m_tvChannelSetting->clone(setting);
}

void History::setUserScan(const QList<UserScan *> &scans, const QList<ScanData *> &points, int start, int end,
                          const QString &time)
{
    QList<UserScan *> scanCopies;
    for (const UserScan *scan : scans) {
        if (!scan)
            continue;
        UserScan *copy = scan->clone();
        copy->setParent(this);
        // Numbers follow the copies, not the input positions: scan, null, scan gives 1 and 2. The
        // ids of the source scans are not kept.
        copy->setId(scanCopies.size() + 1);
        scanCopies.append(copy);
    }
    QList<ScanData *> pointCopies;
    for (const ScanData *point : points) {
        if (!point)
            continue;
        ScanData *copy = point->clone();
        copy->setParent(this);
        pointCopies.append(copy);
    }
    // Deleting waits until both lists are copied, so the history's own scans and points may be
    // passed in.
    qDeleteAll(m_userScans);
    qDeleteAll(m_scanPoints);
    m_userScans = scanCopies;
    m_scanPoints = pointCopies;
    m_userScanStart = start;
    m_userScanEnd = end;
    m_userScanTime = time;
}

QVariant History::historyItemsVariant() const
{
    QList<QObject *> objects;
    for (HistoryItem *item : m_historyItems)
        objects.append(item);
    return QVariant::fromValue(objects);
}

HistoryItem *History::historyItemAt(int index) const
{
    if (index < 0 || index >= m_historyItems.size())
        return nullptr;
    return m_historyItems.at(index);
}

void History::addHistoryItem(const HistoryItem *item)
{
    if (!item)
        return;
    // All ids are searched because sortHistoryItems may have reordered the list, so the last
    // result need not have the largest. With ids 5, 1, 2 the new one gets 6.
    int maxId = 0;
    for (const HistoryItem *present : qAsConst(m_historyItems))
        maxId = qMax(maxId, present->id());
    HistoryItem *copy = item->clone();
    copy->setParent(this);
    copy->setId(maxId + 1);
    m_historyItems.append(copy);
    emit historyChanged();
}

// Reorders the list itself and sends no signal. Positions noted earlier may then mean other
// results; indexOfHistoryItemId finds a result again. Results equal in the column may change
// places, as std::sort does not keep their order.
void History::sortHistoryItems(int column, bool ascending)
{
    std::sort(m_historyItems.begin(), m_historyItems.end(),
              [column, ascending](const HistoryItem *a, const HistoryItem *b) {
                  // Descending order swaps the arguments instead of negating the result. Negation
                  // would make two equal results each come before the other, which std::sort does
                  // not allow.
                  return ascending ? HistoryItem::lessThan(a, b, column)
                                   : HistoryItem::lessThan(b, a, column);
              });
}

void History::sortFrequencyItems(int column, bool ascending, int itemIndex)
{
    // historyItemAt returns null for a position out of range, and then nothing is sorted.
    if (HistoryItem *item = historyItemAt(itemIndex))
        item->sortFrequencyItems(column, ascending);
}

int History::indexOfHistoryItem(const HistoryItem *item) const
{
    for (int i = 0; i < m_historyItems.size(); ++i) {
        if (m_historyItems.at(i) == item)
            return i;
    }
    return -1;
}

int History::indexOfHistoryItemId(int id) const
{
    for (int i = 0; i < m_historyItems.size(); ++i) {
        if (m_historyItems.at(i)->id() == id)
            return i;
    }
    return -1;
}

void History::copyFrom(const History *other)
{
    if (!other || other == this)
        return;
    m_id = other->m_id;
    // The copy takes over the identity too, so it can be matched with its source by uid even after
    // addHistory in the plan has given it a new id.
    m_uid = other->m_uid;
    m_historyName = other->m_historyName;
    m_applyHistoryItem = other->m_applyHistoryItem;
    // The filter flag is passed explicitly, because the default argument would turn it to true.
    setListChannel(other->channels(), other->m_channelList->getAndFilterTagsChannelList());
    setListTag(other->tags());
    setListExclusion(other->m_exclusions);
    setListInclusion(other->m_inclusions);
    if (other->m_tvChannelSetting) {
        setTVChannelSetting(other->m_tvChannelSetting);
    } else if (m_tvChannelSetting) {
        // Needed because setTVChannelSetting ignores null; without it the former setting would
        // survive copying from a history that has none.
        delete m_tvChannelSetting;
        m_tvChannelSetting = nullptr;
    }
    setUserScan(other->m_userScans, other->m_scanPoints, other->m_userScanStart, other->m_userScanEnd,
                other->m_userScanTime);
    qDeleteAll(m_historyItems);
    m_historyItems.clear();
    // addHistoryItem is not used, since it would renumber the results and emit historyChanged for
    // each one.
    for (const HistoryItem *item : other->m_historyItems) {
        HistoryItem *copy = item->clone();
        copy->setParent(this);
        m_historyItems.append(copy);
    }
}

History *History::clone() const
{
    // The clone has no parent; the caller owns it until it sets one, as FrequencyPlan::addHistory
    // does.
    auto *copy = new History;
    copy->copyFrom(this);
    return copy;
}

QString History::fileHistoryName(const QString &name)
{
    const QString fitted = CoordinationJson::fitText(name, MaxHistoryNameLength);
    // If nothing is left of the name after fitting, "History" is used, so the file never gets an
    // empty name.
    return fitted.isEmpty() ? QStringLiteral("History") : fitted;
}

QJsonObject History::convertToJsonObject() const
{
    QJsonArray items;
    for (const HistoryItem *item : m_historyItems)
        items.append(item->convertToJsonObject());

    QJsonObject object;
    object.insert(QStringLiteral("history_name"), fileHistoryName(m_historyName));
    // Written as stored, including -1 when no result is chosen. The history's id and uid get no
    // key here.
    object.insert(QStringLiteral("apply_history_item"), m_applyHistoryItem);
    object.insert(QStringLiteral("channel_list_info"), m_channelList->convertChannelListToJson());
    // The setting is still null here if none was ever given.
    object.insert(QStringLiteral("tv_channel_setting"),
                  CoordinationJson::tvChannelSettingSection(m_tvChannelSetting));
    object.insert(QStringLiteral("exclusions"), CoordinationJson::exclusionSection(m_exclusions));
    object.insert(QStringLiteral("inclusions"), CoordinationJson::inclusionSection(m_inclusions));
    object.insert(QStringLiteral("user_scan"),
                  CoordinationJson::userScanSection(m_userScans, m_scanPoints, m_userScanStart, m_userScanEnd,
                                                    m_userScanTime));
    object.insert(QStringLiteral("history_item_list"), items);
    return object;
}

// Meant for the destructor only: it leaves m_tagList null, while tags() and mergeTagsInto use that
// pointer without a check. The tag list is deleted before the tags it refers to.
void History::clearConditions()
{
    delete m_tagList;
    m_tagList = nullptr;
    qDeleteAll(m_ownedTags);
    m_ownedTags.clear();
    qDeleteAll(m_exclusions);
    m_exclusions.clear();
    qDeleteAll(m_inclusions);
    m_inclusions.clear();
    qDeleteAll(m_userScans);
    m_userScans.clear();
    qDeleteAll(m_scanPoints);
    m_scanPoints.clear();
}
