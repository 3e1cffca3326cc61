/*
 * Keeps the ordered list of groups on one page, answers searches across their tiles, and works out
 * where the groups lie and how large the page area becomes. The order matters: the layout places
 * groups in list order, while moving, sorting or ungrouping changes that order without computing
 * positions, so calTemporaryPos has to run afterwards for the new order to show. The list
 * operations emit no signal; the id, name and checked setters emit pageChanged on a real change.
 * Removing a group from the list does not delete it, except in unGroup.
 */
#include "pagelist.h"

#include "grouplist.h"
#include "monitorchannel.h"
#include "monitorsortcomparator.h"

#include <algorithm>

PageList::PageList(QObject *parent)
    : QObject(parent)
{}

void PageList::setId(int value)
{
    if (m_id == value)
        return;
    m_id = value;
    emit pageChanged();
}

void PageList::setPageName(const QString &value)
{
    if (m_pageName == value)
        return;
    m_pageName = value;
    emit pageChanged();
}

void PageList::setChecked(bool value)
{
    if (m_checked == value)
        return;
    m_checked = value;
    emit pageChanged();
}

QVariant PageList::groupList() const
{
    QVariantList list;
    list.reserve(m_groups.size());
    for (GroupList *group : m_groups)
        list.append(QVariant::fromValue<QObject *>(group));
    return list;
}

// A null group is ignored; a group added twice is listed twice, and its parent is left alone.
void PageList::addGroup(GroupList *group)
{
    if (group)
        m_groups.append(group);
}

void PageList::removeGroupById(int id)
{
    for (int i = 0; i < m_groups.size(); ++i) {
        if (m_groups.at(i)->id() == id) {
            m_groups.removeAt(i);
            return;
        }
    }
}

// The group takes over the target's index and those between shift by one: with ids 1, 2, 3, 4,
// moving 1 onto 3 gives 2, 3, 1, 4, and moving 4 onto 2 gives 1, 4, 2, 3.
bool PageList::moveGroupOnto(int groupId, int targetGroupId)
{
    int from = -1;
    int to = -1;
    for (int i = 0; i < m_groups.size(); ++i) {
        if (m_groups.at(i)->id() == groupId)
            from = i;
        if (m_groups.at(i)->id() == targetGroupId)
            to = i;
    }
    if (from < 0 || to < 0 || from == to)
        return false;
    m_groups.move(from, to);
    return true;
}

void PageList::removeGroupAt(int index)
{
    if (index >= 0 && index < m_groups.size())
        m_groups.removeAt(index);
}

void PageList::clearGroups()
{
    m_groups.clear();
}

MonitorChannel *PageList::findChannelByCharger(int deviceId, int chargerNo) const
{
    for (const GroupList *group : m_groups) {
        for (MonitorChannel *tile : group->getChannels()) {
            if (tile->deviceID() == deviceId && tile->chargerNo() == chargerNo)
                return tile;
        }
    }
    return nullptr;
}

MonitorChannel *PageList::findChannelByRx(int deviceId, const QString &rx) const
{
    const QString wanted = rx.trimmed().toLower();
    for (const GroupList *group : m_groups) {
        for (MonitorChannel *tile : group->getChannels()) {
            if (tile->deviceID() == deviceId && tile->rx().trimmed().toLower() == wanted)
                return tile;
        }
    }
    return nullptr;
}

QString PageList::getGroupIdsString() const
{
    // Each id is closed by a colon, the last one too: ids 3 and 7 give "3:7:".
    QString ids;
    for (const GroupList *group : m_groups)
        ids += QString::number(group->id()) + QLatin1Char(':');
    return ids;
}

int PageList::getMaxGroupId() const
{
    // A page without groups yields 0, so numbering by maximum + 1 starts at 1.
    int maxId = 0;
    for (const GroupList *group : m_groups)
        maxId = qMax(maxId, group->id());
    return maxId;
}

int PageList::getTotalChannels() const
{
    int total = 0;
    for (const GroupList *group : m_groups)
        total += group->channelCount();
    return total;
}

void PageList::refreshGroups()
{
    for (GroupList *group : qAsConst(m_groups))
        group->refreshChannels();
}

void PageList::setChannelsVisible(bool visible)
{
    for (const GroupList *group : qAsConst(m_groups)) {
        for (MonitorChannel *tile : group->getChannels())
            tile->setIsVisible(visible);
    }
}

void PageList::setColorOfAllGroups(const QString &color)
{
    for (GroupList *group : qAsConst(m_groups))
        group->setGroupColor(color);
}

void PageList::savePositionGroup()
{
    for (GroupList *group : qAsConst(m_groups))
        group->savePosition();
    m_revertStatus = true;
}

void PageList::revertPositionGroup()
{
    for (GroupList *group : qAsConst(m_groups))
        group->revertPosition();
}

void PageList::resetAllPinStatus(bool value)
{
    for (GroupList *group : qAsConst(m_groups)) {
        // Groups without a pinned tile are skipped, so passing true does not pin a group that was
        // free before.
        if (group->hasPinnedChannel())
            group->setPinStatusAll(value);
    }
}

bool PageList::chkExistPinStatus(int width, int height, bool orientation, bool onlyOutside) const
{
    Q_UNUSED(height)
    Q_UNUSED(orientation)
    for (const GroupList *group : m_groups) {
        // With onlyOutside, a pinned group counts only when its x position is beyond the width;
        // one exactly at the width does not.
        if (group->hasPinnedChannel() && (!onlyOutside || group->xTmpPos() > width))
            return true;
    }
    return false;
}

// Places the groups one after another and starts a new line when the next would pass the limit. In
// rows with a limit of 900, groups of 400x200, 400x300 and 400x100 land at (0,0), (400,0) and
// (0,300): the third would end at 1200, and the first row is as high as its tallest group. The
// total height is then 300 + 100 = 400.
void PageList::calTemporaryPos(int width, int height, bool orientation)
{
    m_orientation = orientation;
    // Described for groups flowing in rows; in columns the axes are exchanged.
    const int limit = (orientation ? width : height) - GroupList::EdgeMargin;
    int along = 0;           // x in a row (y in a column)
    int across = 0;          // top of the current row (left of the current column)
    int lineThickness = 0;   // height of the current row (width of the current column)
    int firstLineLength = 0; // width of the first row (height of the first column)
    bool wrapped = false;

    for (GroupList *group : qAsConst(m_groups)) {
        group->calGroupSize(width, height, orientation);
        // Pinned and hidden groups keep the position they had and take no room in the flow, though
        // their size is refreshed above.
        if (group->hasPinnedChannel() || !group->isVisible())
            continue;
        const int length = orientation ? group->groupWidth() : group->groupHeight();
        const int thickness = orientation ? group->groupHeight() : group->groupWidth();
        if (along + length > limit) {
            along = 0;
            across += lineThickness;
            lineThickness = 0;
            wrapped = true;
        }
        if (orientation) {
            group->setXTempPos(along);
            group->setYTempPos(across);
        } else {
            group->setXTempPos(across);
            group->setYTempPos(along);
        }
        along += length;
        lineThickness = qMax(lineThickness, thickness);
        if (!wrapped)
            firstLineLength += length;
    }
    const int totalThickness = across + lineThickness;

    if (orientation) {
        m_pageAreaRealW = qMax(width, firstLineLength);
        m_pageAreaRealH = qMax(height, totalThickness);
    } else {
        m_pageAreaRealW = qMax(width, totalThickness);
        m_pageAreaRealH = qMax(height, firstLineLength);
    }
}

// Measures the visible groups where they stand, pinned ones included, and moves none. The margin
// is added only on overflow: for width 1000, a right edge at 1000 gives 1000, one at 1200 gives
// 1200 + DragMargin.
void PageList::updatePageRealSize(int width, int height, bool orientation)
{
    m_orientation = orientation;
    int right = 0;
    int bottom = 0;
    for (GroupList *group : qAsConst(m_groups)) {
        group->calGroupSize(width, height, orientation);
        if (!group->isVisible())
            continue;
        right = qMax(right, group->xTmpPos() + group->groupWidth());
        bottom = qMax(bottom, group->yTmpPos() + group->groupHeight());
    }
    m_pageAreaRealW = right > width ? right + DragMargin : width;
    m_pageAreaRealH = bottom > height ? bottom + DragMargin : height;
}

void PageList::unGroup(int groupId)
{
    GroupList *group = nullptr;
    for (GroupList *candidate : qAsConst(m_groups)) {
        if (candidate->id() == groupId) {
            group = candidate;
            break;
        }
    }
    if (!group)
        return;

    // Unpinned while it still holds its tiles; after takeChannels the call would have none to
    // reach.
    group->setPinStatusAll(false);
    // Take the tiles out first, so that the emptied group can never delete them.
    const QList<MonitorChannel *> tiles = group->takeChannels();
    m_groups.removeOne(group);
    // Deletion waits for the event loop, so callers further up may still hold the pointer until
    // control returns there.
    group->deleteLater();

    for (MonitorChannel *tile : tiles) {
        auto *single = new GroupList(this);
        single->addChannel(tile);
        // The id is taken before the new group is listed, and each append raises the maximum for
        // the next: splitting group 4 of 1, 2, 4 with three tiles gives ids 3, 4 and 5.
        single->setId(getMaxGroupId() + 1);
        m_groups.append(single);
    }
}

void PageList::sortGroups(int key, bool ascending)
{
    if (!MonitorSortComparator::isValidKey(key))
        return;
    const MonitorSortComparator compare(key, ascending);
    // A group is placed by its first tile alone; the stable sort keeps groups that compare equal
    // in their present order.
    std::stable_sort(m_groups.begin(), m_groups.end(), [&compare](const GroupList *a, const GroupList *b) {
        return compare(a->firstChannel(), b->firstChannel());
    });
}
