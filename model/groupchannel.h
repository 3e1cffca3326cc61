#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVector>

class CellElement;

// A receiver's group x channel frequency table: one on/off flag per group and
// the cells of the table.
//
// The first list holds the cells of the table, the second list the cells
// without a frequency from the last group updates. The table owns the cells
// of both lists: every cell it holds is its Qt child. A cell dropped from a
// list by removeFirstCell, setFirstList or setSecondList stays a child and is
// released with the table, so pointers that callers still hold stay valid
// until then. changeValueOfGroup, which a unit may repeat without end, reuses
// the group's cells and deletes those it no longer needs.
//
// A table holds hundreds of cells that are mostly read as numbers: it keeps
// them as plain values until a cell object is asked for (the cell lists, the
// QML lists, addFirstCell), makes the objects then, and holds its cells as
// objects from that point on (until reset()). So the cell lists are asked for
// on the table's thread only; firstValues() and secondValues() read the cells
// from any thread, as the other reads do.
class GroupChannel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList groupList READ groupList NOTIFY groupChannelChanged)
    Q_PROPERTY(QStringList enableList READ enableList NOTIFY groupChannelChanged)
    Q_PROPERTY(QVariant firstList READ firstList NOTIFY groupChannelChanged)
    Q_PROPERTY(QVariant secondList READ secondList NOTIFY groupChannelChanged)
    Q_PROPERTY(QVariant totalList READ totalList NOTIFY groupChannelChanged)

public:
    // Entries of the enable list; a Wren receiver uses the first 10.
    static constexpr int GroupCount = 17;
    // Channels of one group (a Wren receiver has 60).
    static constexpr int MaxChannelsPerGroup = 60;

    // A cell read as numbers.
    struct CellValue
    {
        int indexGroup;
        int indexChannel;
        double freqValue;
    };

    explicit GroupChannel(QObject *parent = nullptr);
    ~GroupChannel() override;

    QStringList groupList() const;
    QStringList enableList() const;
    QVariant firstList() const;
    QVariant secondList() const;
    QVariant totalList() const;

    // Group-parameter notification: replaces the cells of the 1-based group
    // with the given frequencies (texts in Hz). Stops at the first text that
    // is not a number, and after MaxChannelsPerGroup texts. A channel without
    // a frequency updates its cell of the second list. No signal.
    void changeValueOfGroup(int groupNumber, const QStringList &frequenciesHz);

    void editValueEnable(int groupIndex, bool value);
    void addFirstCell(CellElement *cell);
    // As addFirstCell with a new cell of these values.
    void addFirstValue(int indexGroup, int indexChannel, double freqValue);
    void removeFirstCell(int index);

    QList<CellElement *> getFirstList() const;
    QList<CellElement *> getSecondList() const;
    // The cells of the lists as numbers, in list order; makes no cell object.
    QVector<CellValue> firstValues() const;
    QVector<CellValue> secondValues() const;
    QList<bool> getEnableList() const { return m_enableList; }
    bool isGroupEnabled(int groupIndex) const;

    // -1 when the group is off or out of range, or no cell matches.
    double getFrequencyOfCell(int groupIndex, int channelIndex) const;

    void setEnableList(const QList<bool> &enables);
    void setFirstList(const QList<CellElement *> &cells);
    void setSecondList(const QList<CellElement *> &cells);
    // As setEnableList, setFirstList and setSecondList with the other table's
    // lists, without making its cell objects.
    void copyFrom(const GroupChannel &other);

    void disableAllGroups();
    void deleteFirstList();
    void deleteSecondList();
    void reset();

    // The cells of the first list in group, then channel order (see totalList).
    QList<CellElement *> sortedFirstCells() const;

signals:
    void groupChannelChanged();

private:
    // changeValueOfGroup on the values, before the cells are made.
    void changeValuesOfGroup(int groupIndex, const QStringList &frequenciesHz);
    // Turns the values into cell objects, once.
    void makeCells() const;
    static QVector<CellValue> valuesOf(const QList<CellElement *> &cells);
    static void dropEmpty(QVector<CellValue> &values);
    void adopt(CellElement *cell);
    static void deleteCells(QList<CellElement *> &list);
    void replaceWithCopies(QList<CellElement *> &target, const QList<CellElement *> &cells);
    static QVariant toVariant(const QList<CellElement *> &cells);

    QList<bool> m_enableList;
    // Whether the cells are objects in the two lists below; until then they
    // are the values below.
    mutable bool m_cellsMade = false;
    mutable QList<CellElement *> m_firstList;
    mutable QList<CellElement *> m_secondList;
    mutable QVector<CellValue> m_firstValues;
    mutable QVector<CellValue> m_secondValues;
};
