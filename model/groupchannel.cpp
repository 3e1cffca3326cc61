#include "groupchannel.h"

#include "cellelement.h"

#include <QHash>
#include <QSet>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace {

const QString TrueText = QStringLiteral("true");
const QString FalseText = QStringLiteral("false");

bool isSorted(const CellElement *a, const CellElement *b)
{
    if (a->indexGroup() != b->indexGroup())
        return a->indexGroup() < b->indexGroup();
    return a->indexChannel() < b->indexChannel();
}

// A group's frequencies as a unit sends them, in Hz, as MHz: up to the
// channels a group holds, until a text that is not a number; -1 (no
// frequency) stays -1.
QVector<double> groupFrequenciesMhz(const QStringList &frequenciesHz)
{
    QVector<double> frequenciesMhz;
    const int count = qMin(frequenciesHz.size(), GroupChannel::MaxChannelsPerGroup);
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        const double hz = frequenciesHz.at(i).toDouble(&ok);
        if (!ok || !qIsFinite(hz))
            break;
        frequenciesMhz.append(hz == -1 ? -1.0 : hz / 1000000.0);
    }
    return frequenciesMhz;
}

const GroupChannel::CellValue *findValue(const QVector<GroupChannel::CellValue> &values, int groupIndex,
                                         int channelIndex)
{
    for (const GroupChannel::CellValue &value : values) {
        if (value.indexGroup == groupIndex && value.indexChannel == channelIndex)
            return &value;
    }
    return nullptr;
}

} // namespace

GroupChannel::GroupChannel(QObject *parent)
    : QObject(parent)
{
    for (int i = 0; i < GroupCount; ++i)
        m_enableList.append(false);
}

GroupChannel::~GroupChannel()
{
    // The cells of this table are its children and go with QObject, in one
    // pass. Deleted one by one here, each would first be looked up among all
    // the children: a large project's tables took most of the program's end.
    // Only cells of the lists that are not children are deleted here.
    QList<CellElement *> others;
    for (const QList<CellElement *> *list : {&m_firstList, &m_secondList}) {
        for (CellElement *cell : *list) {
            if (cell && cell->parent() != this)
                others.append(cell);
        }
    }
    m_firstList.clear();
    m_secondList.clear();
    deleteCells(others);
}

QStringList GroupChannel::groupList() const
{
    const QVector<CellValue> first = firstValues();
    const QVector<CellValue> second = secondValues();
    QStringList result;
    for (int group = 0; group < m_enableList.size(); ++group) {
        bool hasCell = false;
        for (const CellValue &cell : first) {
            if (cell.indexGroup == group && cell.freqValue != 0) {
                hasCell = true;
                break;
            }
        }
        for (int i = 0; !hasCell && i < second.size(); ++i)
            hasCell = second.at(i).indexGroup == group;
        result.append(m_enableList.at(group) && hasCell ? TrueText : FalseText);
    }
    return result;
}

QStringList GroupChannel::enableList() const
{
    QStringList result;
    for (bool enabled : m_enableList)
        result.append(enabled ? TrueText : FalseText);
    return result;
}

QVariant GroupChannel::firstList() const
{
    return toVariant(getFirstList());
}

QVariant GroupChannel::secondList() const
{
    return toVariant(getSecondList());
}

QList<CellElement *> GroupChannel::getFirstList() const
{
    makeCells();
    return m_firstList;
}

QList<CellElement *> GroupChannel::getSecondList() const
{
    makeCells();
    return m_secondList;
}

QVector<GroupChannel::CellValue> GroupChannel::firstValues() const
{
    return m_cellsMade ? valuesOf(m_firstList) : m_firstValues;
}

QVector<GroupChannel::CellValue> GroupChannel::secondValues() const
{
    return m_cellsMade ? valuesOf(m_secondList) : m_secondValues;
}

QVector<GroupChannel::CellValue> GroupChannel::valuesOf(const QList<CellElement *> &cells)
{
    QVector<CellValue> values;
    values.reserve(cells.size());
    for (const CellElement *cell : cells)
        values.append({cell->indexGroup(), cell->indexChannel(), cell->freqValue()});
    return values;
}

void GroupChannel::makeCells() const
{
    if (m_cellsMade)
        return;
    m_cellsMade = true;
    auto *self = const_cast<GroupChannel *>(this);
    for (const auto &[values, cells] :
         {std::pair{&m_firstValues, &m_firstList}, std::pair{&m_secondValues, &m_secondList}}) {
        cells->reserve(values->size());
        for (const CellValue &value : qAsConst(*values)) {
            auto *cell = new CellElement(value.indexGroup, value.indexChannel, value.freqValue);
            self->adopt(cell);
            cells->append(cell);
        }
        values->clear();
        values->squeeze();
    }
}

QVariant GroupChannel::totalList() const
{
    return toVariant(sortedFirstCells());
}

QList<CellElement *> GroupChannel::sortedFirstCells() const
{
    makeCells();
    // Insertion in first-list order. The first cell is always taken; later
    // cells without a frequency (0 or -1) are left out. A cell goes behind the
    // last one that sorts before it, so equal keys keep the newest in front.
    QList<CellElement *> result;
    for (int i = 0; i < m_firstList.size(); ++i) {
        CellElement *cell = m_firstList.at(i);
        if (i == 0) {
            result.append(cell);
            continue;
        }
        if (cell->freqValue() == 0 || cell->freqValue() == -1)
            continue;
        int position = 0;
        for (int j = result.size() - 1; j >= 0; --j) {
            if (isSorted(result.at(j), cell)) {
                position = j + 1;
                break;
            }
        }
        result.insert(position, cell);
    }
    return result;
}

void GroupChannel::changeValueOfGroup(int groupNumber, const QStringList &frequenciesHz)
{
    const int groupIndex = groupNumber - 1;
    if (groupIndex < 0 || groupIndex >= GroupCount)
        return;
    if (!m_cellsMade) {
        changeValuesOfGroup(groupIndex, frequenciesHz);
        return;
    }

    // The group's old cells are reused for its new values and the rest are
    // deleted, so that a unit repeating the notification keeps memory flat.
    QList<CellElement *> spare;
    for (int i = m_firstList.size() - 1; i >= 0; --i) {
        if (m_firstList.at(i)->indexGroup() == groupIndex)
            spare.prepend(m_firstList.takeAt(i));
    }
    // Cells without a frequency are kept once per channel: a repeated update
    // refreshes the group's cell rather than adding another one.
    QHash<int, CellElement *> secondOfChannel;
    for (CellElement *cell : qAsConst(m_secondList)) {
        if (cell->indexGroup() == groupIndex && !secondOfChannel.contains(cell->indexChannel()))
            secondOfChannel.insert(cell->indexChannel(), cell);
    }

    const QVector<double> frequenciesMhz = groupFrequenciesMhz(frequenciesHz);
    for (int i = 0; i < frequenciesMhz.size(); ++i) {
        const double mhz = frequenciesMhz.at(i);
        if (mhz > 0) {
            CellElement *cell = spare.isEmpty() ? nullptr : spare.takeFirst();
            if (!cell) {
                cell = new CellElement(groupIndex, i, mhz);
                adopt(cell);
            }
            cell->setIndexGroup(groupIndex);
            cell->setIndexChannel(i);
            cell->setFreqValue(mhz);
            m_firstList.append(cell);
        } else if (CellElement *known = secondOfChannel.value(i)) {
            known->setFreqValue(mhz);
        } else {
            auto *cell = new CellElement(groupIndex, i, mhz);
            adopt(cell);
            m_secondList.append(cell);
            secondOfChannel.insert(i, cell);
        }
    }
    qDeleteAll(spare);
}

void GroupChannel::changeValuesOfGroup(int groupIndex, const QStringList &frequenciesHz)
{
    // As with the cell objects: the group's new values go behind the other
    // groups' values, a channel without a frequency keeps one second value.
    m_firstValues.erase(
        std::remove_if(m_firstValues.begin(), m_firstValues.end(),
                       [groupIndex](const CellValue &value) { return value.indexGroup == groupIndex; }),
        m_firstValues.end());
    QHash<int, int> secondOfChannel;
    for (int i = 0; i < m_secondValues.size(); ++i) {
        const CellValue &value = m_secondValues.at(i);
        if (value.indexGroup == groupIndex && !secondOfChannel.contains(value.indexChannel))
            secondOfChannel.insert(value.indexChannel, i);
    }

    const QVector<double> frequenciesMhz = groupFrequenciesMhz(frequenciesHz);
    for (int i = 0; i < frequenciesMhz.size(); ++i) {
        const double mhz = frequenciesMhz.at(i);
        if (mhz > 0) {
            m_firstValues.append({groupIndex, i, mhz});
        } else if (secondOfChannel.contains(i)) {
            m_secondValues[secondOfChannel.value(i)].freqValue = mhz;
        } else {
            secondOfChannel.insert(i, m_secondValues.size());
            m_secondValues.append({groupIndex, i, mhz});
        }
    }
}

void GroupChannel::editValueEnable(int groupIndex, bool value)
{
    if (groupIndex < 0 || groupIndex >= m_enableList.size())
        return;
    m_enableList[groupIndex] = value;
}

void GroupChannel::addFirstCell(CellElement *cell)
{
    if (!cell)
        return;
    makeCells();
    adopt(cell);
    m_firstList.append(cell);
}

void GroupChannel::addFirstValue(int indexGroup, int indexChannel, double freqValue)
{
    if (m_cellsMade) {
        addFirstCell(new CellElement(indexGroup, indexChannel, freqValue));
        return;
    }
    // A unit's reply brings a group's cells one by one: room is made a group
    // at a time, not doubled, so a full table holds little unused room.
    if (m_firstValues.size() == m_firstValues.capacity())
        m_firstValues.reserve(m_firstValues.size() + MaxChannelsPerGroup);
    m_firstValues.append({indexGroup, indexChannel, freqValue});
}

void GroupChannel::removeFirstCell(int index)
{
    if (!m_cellsMade) {
        if (index >= 0 && index < m_firstValues.size())
            m_firstValues.remove(index);
        return;
    }
    if (index < 0 || index >= m_firstList.size())
        return;
    m_firstList.removeAt(index);
}

bool GroupChannel::isGroupEnabled(int groupIndex) const
{
    return groupIndex >= 0 && groupIndex < m_enableList.size() && m_enableList.at(groupIndex);
}

double GroupChannel::getFrequencyOfCell(int groupIndex, int channelIndex) const
{
    if (!isGroupEnabled(groupIndex))
        return -1.0;
    if (!m_cellsMade) {
        for (const QVector<CellValue> *values : {&m_firstValues, &m_secondValues}) {
            if (const CellValue *value = findValue(*values, groupIndex, channelIndex))
                return value->freqValue;
        }
        return -1.0;
    }
    for (const QList<CellElement *> *list : {&m_firstList, &m_secondList}) {
        for (const CellElement *cell : *list) {
            if (cell->indexGroup() == groupIndex && cell->indexChannel() == channelIndex)
                return cell->freqValue();
        }
    }
    return -1.0;
}

void GroupChannel::setEnableList(const QList<bool> &enables)
{
    m_enableList = enables;
    emit groupChannelChanged();
}

void GroupChannel::setFirstList(const QList<CellElement *> &cells)
{
    if (m_cellsMade) {
        replaceWithCopies(m_firstList, cells);
    } else {
        QList<CellElement *> given = cells;
        given.removeAll(nullptr);
        m_firstValues = valuesOf(given);
        dropEmpty(m_firstValues);
    }
    emit groupChannelChanged();
}

void GroupChannel::setSecondList(const QList<CellElement *> &cells)
{
    if (m_cellsMade) {
        replaceWithCopies(m_secondList, cells);
    } else {
        QList<CellElement *> given = cells;
        given.removeAll(nullptr);
        m_secondValues = valuesOf(given);
        dropEmpty(m_secondValues);
    }
    emit groupChannelChanged();
}

void GroupChannel::copyFrom(const GroupChannel &other)
{
    if (&other == this)
        return;
    m_enableList = other.m_enableList;
    QVector<CellValue> first = other.firstValues();
    QVector<CellValue> second = other.secondValues();
    dropEmpty(first);
    dropEmpty(second);
    if (m_cellsMade) {
        for (const auto &[values, cells] :
             {std::pair{&first, &m_firstList}, std::pair{&second, &m_secondList}}) {
            cells->clear();
            for (const CellValue &value : qAsConst(*values)) {
                auto *cell = new CellElement(value.indexGroup, value.indexChannel, value.freqValue);
                adopt(cell);
                cells->append(cell);
            }
        }
    } else {
        m_firstValues = first;
        m_secondValues = second;
    }
    emit groupChannelChanged();
}

void GroupChannel::dropEmpty(QVector<CellValue> &values)
{
    // Left alone when there is nothing to drop: a copy of another table's
    // values then shares them until one of the tables changes.
    const auto isEmpty = [](const CellValue &value) {
        return value.freqValue == 0;
    };
    if (std::none_of(values.cbegin(), values.cend(), isEmpty))
        return;
    values.erase(std::remove_if(values.begin(), values.end(), isEmpty), values.end());
    values.squeeze();
}

void GroupChannel::disableAllGroups()
{
    for (bool &enabled : m_enableList)
        enabled = false;
}

void GroupChannel::deleteFirstList()
{
    m_firstValues.clear();
    deleteCells(m_firstList);
}

void GroupChannel::deleteSecondList()
{
    m_secondValues.clear();
    deleteCells(m_secondList);
}

void GroupChannel::deleteCells(QList<CellElement *> &list)
{
    // A cell appended twice is still deleted once.
    const QSet<CellElement *> cells(list.cbegin(), list.cend());
    list.clear();
    qDeleteAll(cells);
}

void GroupChannel::reset()
{
    disableAllGroups();
    deleteFirstList();
    deleteSecondList();
    // Both lists are empty: the next cells are values again.
    m_cellsMade = false;
}

void GroupChannel::adopt(CellElement *cell)
{
    if (cell->parent() != this)
        cell->setParent(this);
}

void GroupChannel::replaceWithCopies(QList<CellElement *> &target, const QList<CellElement *> &cells)
{
    // Copy first: the given cells may be this table's own (old cells stay children).
    QList<CellElement *> copies;
    for (const CellElement *cell : cells) {
        if (!cell || cell->freqValue() == 0)
            continue;
        auto *copy = new CellElement(cell->indexGroup(), cell->indexChannel(), cell->freqValue());
        adopt(copy);
        copies.append(copy);
    }
    target = copies;
}

QVariant GroupChannel::toVariant(const QList<CellElement *> &cells)
{
    QVariantList list;
    for (CellElement *cell : cells)
        list.append(QVariant::fromValue(static_cast<QObject *>(cell)));
    return list;
}
