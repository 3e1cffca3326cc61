/*
 * Keeps an ordered list of monitor tiles and works out the grid and pixel size they take up on a
 * screen. Ownership runs through the Qt parent: adding a tile makes it a child, dropping it
 * schedules its deletion, and taking it out clears the parent. Changing the tiles, their order or
 * the computed size emits no signal here, so bound views learn of it only from a later
 * groupListChanged. The grid and size describe the tiles as they were at the last calGroupSize
 * call.
 */
#include "grouplist.h"

#include "monitorchannel.h"
#include "monitorsortcomparator.h"
#include "monitortilesize.h"

#include <algorithm>

GroupList::GroupList(QObject *parent)
    : QObject(parent)
{}

GroupList::~GroupList()
{
    // Tiles still listed are children and go with the group.
}

void GroupList::setId(int value)
{
    if (m_id == value)
        return;
    m_id = value;
    emit groupListChanged();
}

QVariant GroupList::channelList() const
{
    QVariantList list;
    list.reserve(m_tiles.size());
    for (MonitorChannel *tile : m_tiles)
        list.append(QVariant::fromValue<QObject *>(tile));
    return list;
}

void GroupList::setXTempPos(int value)
{
    if (m_xTmpPos == value)
        return;
    m_xTmpPos = value;
    emit groupListChanged();
}

void GroupList::setYTempPos(int value)
{
    if (m_yTmpPos == value)
        return;
    m_yTmpPos = value;
    emit groupListChanged();
}

bool GroupList::isVisible() const
{
    return std::any_of(m_tiles.cbegin(), m_tiles.cend(),
                       [](const MonitorChannel *tile) { return tile->isVisible(); });
}

void GroupList::setIsSimple(bool value)
{
    if (m_isSimple == value)
        return;
    m_isSimple = value;
    emit groupListChanged();
}

void GroupList::addChannel(MonitorChannel *tile)
{
    if (!tile)
        return;
    // Reparenting does not take the tile off the list of a group that held it before; takeChannels
    // does that first.
    tile->setParent(this);
    m_tiles.append(tile);
}

void GroupList::dropTiles(const QList<MonitorChannel *> &keep)
{
    for (MonitorChannel *tile : qAsConst(m_tiles)) {
        if (keep.contains(tile))
            continue;
        // The screens may still hold the tile until they read the group again.
        tile->deleteLater();
    }
    m_tiles.clear();
}

void GroupList::clearChannels()
{
    dropTiles({});
}

void GroupList::setChannels(const QList<MonitorChannel *> &tiles)
{
    // Kept tiles leave the list here too but remain children, so they survive until the loop lists
    // them again in the given order.
    dropTiles(tiles);
    for (MonitorChannel *tile : tiles) {
        // The list starts out empty, so contains() catches a tile given twice: A, B, A ends as A,
        // B.
        if (tile && !m_tiles.contains(tile))
            addChannel(tile);
    }
}

QList<MonitorChannel *> GroupList::takeChannels()
{
    const QList<MonitorChannel *> tiles = m_tiles;
    m_tiles.clear();
    // Without a parent the tiles outlive this group, and the caller has to delete them or hand
    // them on.
    for (MonitorChannel *tile : tiles)
        tile->setParent(nullptr);
    return tiles;
}

bool GroupList::hasPinnedChannel() const
{
    return std::any_of(m_tiles.cbegin(), m_tiles.cend(),
                       [](const MonitorChannel *tile) { return tile->pinStatus(); });
}

void GroupList::refreshChannels()
{
    for (MonitorChannel *tile : qAsConst(m_tiles))
        tile->emitPendingChange();
}

void GroupList::savePosition()
{
    m_xPos = m_xTmpPos;
    m_yPos = m_yTmpPos;
}

void GroupList::revertPosition()
{
    // The saved position starts at -1, -1, so reverting before any save or set draws the group
    // there.
    m_xTmpPos = m_xPos;
    m_yTmpPos = m_yPos;
}

void GroupList::setPinStatusAll(bool value)
{
    for (MonitorChannel *tile : qAsConst(m_tiles))
        tile->setPinStatus(value);
}

void GroupList::calGroupSize(int width, int height, bool orientation)
{
    // Described for upright tiles flowing in rows; flat tiles flow in columns
    // with the axes exchanged.
    const int limit = (orientation ? width : height) - EdgeMargin;
    int along = 0;          // position along the flow (x for rows, y for columns)
    int lines = 1;          // rows (or columns)
    int firstLineCount = 0; // tiles in the first row (or column)
    int firstLineLength = 0;
    int lineThickness = 0; // height of the current row (or width of the current column)
    int finishedThickness = 0;

    for (const MonitorChannel *tile : qAsConst(m_tiles)) {
        const QSize size = MonitorTileSize::tileSize(tile->deviceType(), m_isSimple, orientation);
        if (size.isEmpty() || !tile->isVisible())
            continue;
        const int length = orientation ? size.width() : size.height();
        const int thickness = orientation ? size.height() : size.width();
        // With tiles 300 wide on a 1000 wide screen the limit is 990: three tiles reach 900, and
        // the fourth would reach 1200, so it opens row 2. A tile ending exactly on the limit still
        // fits.
        if (along + length > limit) {
            ++lines;
            along = 0;
            finishedThickness += lineThickness;
            lineThickness = thickness;
        } else if (lines == 1) {
            ++firstLineCount;
            firstLineLength += length;
        }
        along += length;
        lineThickness = qMax(lineThickness, thickness);
    }
    // The last line is never closed in the loop, so its thickness is added here: two rows 200 high
    // give 400, plus the frame 420.
    const int totalThickness = finishedThickness + lineThickness;
    const int frame = m_tiles.size() == 1 ? 0 : FrameSize;

    if (orientation) {
        m_numCol = firstLineCount;
        m_numRow = lines;
        m_groupWidth = firstLineLength;
        m_groupHeight = totalThickness + frame;
    } else {
        m_numCol = lines;
        m_numRow = firstLineCount;
        m_groupWidth = totalThickness + frame;
        m_groupHeight = firstLineLength;
    }
}

void GroupList::sortChannels(int key, bool ascending)
{
    if (!MonitorSortComparator::isValidKey(key))
        return;
    // The stable sort leaves tiles that compare equal in their present order.
    std::stable_sort(m_tiles.begin(), m_tiles.end(), MonitorSortComparator(key, ascending));
}
