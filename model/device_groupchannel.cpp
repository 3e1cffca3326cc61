// Group/channel table operations of Device.
#include "device.h"

#include "cellelement.h"
#include "channel.h"
#include "common/constants.h"

#include <QScopeGuard>

namespace {

// A cell's value without the object, so a table can be rebuilt from its own cells.
struct CellValue
{
    int group;
    int channel;
    double mhz;
};

// Null entries are dropped, so the result can be shorter than the input.
QList<CellValue> valuesOf(const QList<CellElement *> &cells)
{
    QList<CellValue> values;
    for (const CellElement *cell : cells) {
        if (cell)
            values.append({cell->indexGroup(), cell->indexChannel(), cell->freqValue()});
    }
    return values;
}

// The new cells have no owner yet: the caller must delete them or hand them on.
QList<CellElement *> cellsOf(const QList<CellValue> &values)
{
    QList<CellElement *> cells;
    for (const CellValue &value : values)
        cells.append(new CellElement(value.group, value.channel, value.mhz));
    return cells;
}

// The table's cells are read as numbers: reading makes no cell object.
using CellNumbers = QVector<GroupChannel::CellValue>;

// Returns a pointer into the given list, so the list must outlive it. The first match wins when a
// position occurs twice.
const GroupChannel::CellValue *findCell(const CellNumbers &cells, int groupIndex, int channelIndex)
{
    for (const GroupChannel::CellValue &cell : cells) {
        if (cell.indexGroup == groupIndex && cell.indexChannel == channelIndex)
            return &cell;
    }
    return nullptr;
}

// A group or channel text read as a 1-based number; -1 when it is none.
int oneBasedIndex(const QString &text)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    // " 07 " gives 6; "0", "-3" and "abc" give -1. The inverse of Device::indexLabel.
    return ok && number >= 1 ? number - 1 : -1;
}

bool isUnassigned(const QString &text)
{
    return text == Blank_String || text.isEmpty();
}

} // namespace

// Turns a zero-based index into the one-based label with at least two digits: 0 gives "01", 9
// gives "10", 99 gives "100".
QString Device::indexLabel(int index)
{
    return QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0'));
}

// Rebuilds the first list alone. Group and channel numbers go into the cells unchanged, without
// the one-based conversion that labels get.
void Device::applyGroupChannelFromScreen(const QVariantList &arrFreq, const QVariantList &arrGroup,
                                         const QVariantList &arrChannel)
{
    m_groupChannel->deleteFirstList();

    m_groupChannel->setFirstList({});
    // The three lists are parallel: a position whose frequency, group or
    // channel does not read as a number is skipped as a whole, so one blank
    // cell cannot shift the later frequencies onto other groups/channels.
    const int count = qMin(arrFreq.size(), qMin(arrGroup.size(), arrChannel.size()));
    // Entries beyond the shortest list are ignored: sizes 5, 5 and 3 give three passes.
    for (int i = 0; i < count; ++i) {
        bool frequencyOk = false;
        bool groupOk = false;
        bool channelOk = false;
        const double mhz = arrFreq.at(i).toString().toDouble(&frequencyOk);
        const int group = arrGroup.at(i).toString().toInt(&groupOk);
        const int channel = arrChannel.at(i).toString().toInt(&channelOk);
        if (frequencyOk && groupOk && channelOk)
            m_groupChannel->addFirstCell(new CellElement(group, channel, mhz));
    }
}

// Replaces the whole table, enable flags and both lists, and then signals once.
void Device::updateGroupChannel(const QList<bool> &enables, const QList<CellElement *> &first,
                                const QList<CellElement *> &second)
{
    // The given cells may be this table's own, which reset deletes: copy them first.
    const QList<bool> enableCopy = enables;
    const QList<CellElement *> firstCopy = cellsOf(valuesOf(first));
    const QList<CellElement *> secondCopy = cellsOf(valuesOf(second));
    // The temporary cells stay the property of this method and are deleted when it ends, so the
    // table must not hold on to these pointers.
    auto cleanup = qScopeGuard([&] {
        qDeleteAll(firstCopy);
        qDeleteAll(secondCopy);
    });

    m_groupChannel->reset();
    m_groupChannel->setEnableList(enableCopy);
    m_groupChannel->setFirstList(firstCopy);
    m_groupChannel->setSecondList(secondCopy);
    // Emitted after all three lists are in place, so that a receiver never reads a half-filled
    // table from this update.
    emit deviceChanged();
}

void Device::updateGroupChannel(const GroupChannel &table)
{
    // Resetting would empty the source before it is copied when both are the same table. Nothing
    // changes in that case, so no signal is sent either.
    if (&table == m_groupChannel)
        return;
    m_groupChannel->reset();
    m_groupChannel->copyFrom(table);
    emit deviceChanged();
}

void Device::setGroupEnableList(const QList<bool> &enables)
{
    m_groupChannel->setEnableList(QList<bool>(enables));
}

void Device::editValueEnable(int groupIndex, bool value)
{
    m_groupChannel->editValueEnable(groupIndex, value);
}

// Works on the first list alone: an existing cell is changed, or removed when mhz is -1, and a
// position without a cell gets a new one.
void Device::setFrequencyValueForGroupChannel(int groupIndex, int channelIndex, double mhz)
{
    const QList<CellElement *> cells = m_groupChannel->getFirstList();
    // The index found here is also used for the removal, so positions in this list must match
    // those in the table.
    for (int i = 0; i < cells.size(); ++i) {
        CellElement *cell = cells.at(i);
        if (cell->indexGroup() == groupIndex && cell->indexChannel() == channelIndex) {
            if (mhz == -1)
                m_groupChannel->removeFirstCell(i);
            else
                cell->setFreqValue(mhz);
            // Leaving at once keeps the loop from going on with positions that a removal has
            // shifted. A second cell of the same position would stay untouched.
            return;
        }
    }
    m_groupChannel->addFirstCell(new CellElement(groupIndex, channelIndex, mhz));
}

void Device::resetGroupChannel()
{
    m_groupChannel->reset();
}

// The first list takes precedence over the second; -1 means that neither holds the position.
double Device::getFrequencyOfGroupChannel(int groupIndex, int channelIndex) const
{
    // The list needs a name of its own: findCell points into it, and a temporary would be gone
    // before the value is read.
    const CellNumbers first = m_groupChannel->firstValues();
    if (const GroupChannel::CellValue *cell = findCell(first, groupIndex, channelIndex))
        return cell->freqValue;
    const CellNumbers second = m_groupChannel->secondValues();
    if (const GroupChannel::CellValue *cell = findCell(second, groupIndex, channelIndex))
        return cell->freqValue;
    return -1.0;
}

double Device::getValueFrequencyOfGroupChannel(int groupIndex, int channelIndex) const
{
    return m_groupChannel->getFrequencyOfCell(groupIndex, channelIndex);
}

QString Device::getValueGroupChannelCell(int groupIndex, int channelIndex) const
{
    const CellNumbers first = m_groupChannel->firstValues();
    if (const GroupChannel::CellValue *cell = findCell(first, groupIndex, channelIndex))
        return QString::number(cell->freqValue, 'f', 3) + QStringLiteral("_1");
    const CellNumbers second = m_groupChannel->secondValues();
    if (const GroupChannel::CellValue *cell = findCell(second, groupIndex, channelIndex))
        return QString::number(cell->freqValue, 'g', 6) + QStringLiteral("_2");
    return QString();
}

// Labels come in list order, first list before second, and repeated positions are kept. Cells
// holding -1 do not count as channels.
QStringList Device::channelLabelsOfGroup(int groupIndex) const
{
    QStringList labels;
    auto collect = [&](const CellNumbers &cells) {
        for (const GroupChannel::CellValue &cell : cells) {
            if (cell.indexGroup == groupIndex && cell.freqValue != -1)
                labels.append(indexLabel(cell.indexChannel));
        }
    };
    collect(m_groupChannel->firstValues());
    // The test sees the first list's labels: with 60 of them the second list is still added, with
    // 61 it is left out.
    if (labels.size() <= 60)
        collect(m_groupChannel->secondValues());
    return labels;
}

QVariant Device::getListChannelOfGroup(int groupIndex) const
{
    QStringList labels = channelLabelsOfGroup(groupIndex);
    // Text order equals number order as long as the labels have two digits: "02" comes before
    // "10".
    labels.sort(Qt::CaseSensitive);
    return labels;
}

QString Device::getMinChannelOfGroup(int groupIndex) const
{
    const QStringList labels = getListChannelOfGroup(groupIndex).toStringList();
    // The list is sorted, so its first label is the lowest. A group without channels gives
    // Blank_String.
    return labels.isEmpty() ? Blank_String : labels.constFirst();
}

QStringList Device::getListGroupOfDevice() const
{
    QStringList groups;
    if (m_modelName == MODEL_NAME_LARK_RX) {
        // Lark: group codes of every group that holds a cell, enabled or not.
        for (int g = 0; g < LarkGroupCount; ++g) {
            if (!channelLabelsOfGroup(g).isEmpty())
                groups.append(LARK_GROUP_LIST.value(g));
        }
        return groups;
    }
    for (int g = 0; g < WrenGroupCount; ++g) {
        // Here a group must be enabled and hold a channel, and it is named by its two-digit number
        // instead of a code.
        if (m_groupChannel->isGroupEnabled(g) && !channelLabelsOfGroup(g).isEmpty())
            groups.append(indexLabel(g));
    }
    return groups;
}

int Device::findIndexOfGroupAndChannelBaseOnFrequency(double mhz, int rxIndex)
{
    return assignGroupChannelFromCell(mhz, rxIndex, false);
}

int Device::findIndexOfGroupAndChannelBKBaseOnFrequencyBK(double mhz, int rxIndex)
{
    return assignGroupChannelFromCell(mhz, rxIndex, true);
}

// Copies the position of a table cell with this frequency to the receiver. The result is a status,
// not an index: 0 when a cell was found, -1 when the receiver or the frequency is missing.
int Device::assignGroupChannelFromCell(double mhz, int rxIndex, bool backup)
{
    Channel *channel = channelAt(rxIndex);
    if (!channel)
        return -1;
    // Receiver 0 is served from the first list, every other receiver from the second.
    const CellNumbers cells = rxIndex == 0 ? m_groupChannel->firstValues() : m_groupChannel->secondValues();
    for (const GroupChannel::CellValue &cell : cells) {
        // Compared exactly, so mhz must be the same double as the cell's; a rounded value finds
        // nothing. The first match is taken.
        if (cell.freqValue != mhz)
            continue;
        if (backup) {
            channel->setGroupBackup(indexLabel(cell.indexGroup));
            channel->setChannelBackup(indexLabel(cell.indexChannel));
            channel->setFrequencyBackup(cell.freqValue);
        } else {
            channel->setGroup(indexLabel(cell.indexGroup));
            channel->setChannel(indexLabel(cell.indexChannel));
            channel->setFrequency(cell.freqValue);
        }
        return 0;
    }
    return -1;
}

// Tells whether an assignment contradicts the table. Unassigned or non-numeric texts give false,
// as there is nothing to compare.
bool Device::assignmentNoLongerInTable(const QString &group, const QString &channel, double frequency) const
{
    if (isUnassigned(group))
        return false;
    const int g = oneBasedIndex(group);
    if (g < 0)
        return false; // not a group number: nothing to check it against
    // A disabled group makes the assignment stale whatever its channel text says.
    if (!m_groupChannel->isGroupEnabled(g))
        return true;
    if (isUnassigned(channel))
        return false;
    const int c = oneBasedIndex(channel);
    if (c < 0)
        return false;
    // Group "03" and channel "07" are looked up as indexes 2 and 6; any difference from the stored
    // frequency counts as stale.
    return frequency != m_groupChannel->getFrequencyOfCell(g, c);
}

double Device::frequencyOfSlot(const QString &group, const QString &slot) const
{
    const int g = oneBasedIndex(group);
    const int c = oneBasedIndex(slot);
    if (g < 0 || c < 0)
        return -1.0;
    const double mhz = m_groupChannel->getFrequencyOfCell(g, c);
    // Zero and negative table values all become -1, so callers need just one test.
    return mhz > 0 ? mhz : -1.0;
}

// Relevant before updateIndexGroupChannelUsing: a backup slot whose frequency is still unset
// differs from its table cell and would be cleared there.
void Device::takeBackupFrequenciesFromTable()
{
    for (Channel *channel : qAsConst(m_channels)) {
        const double mhz = frequencyOfSlot(channel->groupBackup(), channel->channelBackup());
        // Fills gaps only: a backup frequency above 0 is kept even if the table now says
        // otherwise.
        if (channel->frequencyBackup() <= 0 && mhz > 0)
            channel->setFrequencyBackup(mhz);
    }
}

// Clears stale main and backup assignments independently of each other and returns true if at
// least one was cleared.
bool Device::updateIndexGroupChannelUsing()
{
    bool cleared = false;
    for (Channel *channel : qAsConst(m_channels)) {
        if (assignmentNoLongerInTable(channel->group(), channel->channel(), channel->frequency())) {
            // Only the group and channel texts are blanked; the receiver's frequency stays as it
            // is.
            channel->setGroup(Blank_String);
            channel->setChannel(Blank_String);
            cleared = true;
        }
        if (assignmentNoLongerInTable(channel->groupBackup(), channel->channelBackup(),
                                      channel->frequencyBackup())) {
            channel->setGroupBackup(Blank_String);
            channel->setChannelBackup(Blank_String);
            cleared = true;
        }
    }
    return cleared;
}
