/*
 * Exercises the table of first-list and second-list cells through its public calls and compares
 * results as short text such as "1,0,470.125": group index, channel index, frequency. The describe
 * overloads bring cell objects, plain values and a QVariant list to that one form, so a table that
 * holds numbers can be checked against one that holds objects. runSteps replays a small script on
 * a table and readings collects its answers; valuesAndCellsAgree and copyFrom build on both.
 * changeValueOfGroup counts groups from 1 while the other calls count from 0, so an update of
 * group 2 shows up as index 1.
 */
#include "model/cellelement.h"
#include "model/groupchannel.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Enable and group lists carry the texts "true" and "false" rather than bools, one entry per
// group. The length comes from GroupCount, so expectations follow a change of that constant.
QStringList allFalse()
{
    QStringList list;
    for (int i = 0; i < GroupChannel::GroupCount; ++i)
        list << QStringLiteral("false");
    return list;
}

// QList::value gives an empty QVariant for an index outside the list, which ends as a null pointer
// here. A caller that dereferences the result must know that the entry exists.
CellElement *cellAt(const QVariant &list, int index)
{
    return qobject_cast<CellElement *>(list.toList().value(index).value<QObject *>());
}

// Entries must not be null. Numbers are printed with six significant digits, enough for 470.125,
// but 500.001999 would come out as 500.002; such values have to be compared as doubles.
QString describe(const QList<CellElement *> &cells)
{
    QStringList parts;
    for (const CellElement *cell : cells)
        parts << QStringLiteral("%1,%2,%3")
                     .arg(cell->indexGroup())
                     .arg(cell->indexChannel())
                     .arg(cell->freqValue());
    return parts.join(QLatin1Char(' '));
}

// Has to print exactly the layout of the cell overload, because valuesAndCellsAgree holds both
// results against the same expected text.
QString describe(const QVector<GroupChannel::CellValue> &values)
{
    QStringList parts;
    for (const GroupChannel::CellValue &value : values)
        parts
            << QStringLiteral("%1,%2,%3").arg(value.indexGroup).arg(value.indexChannel).arg(value.freqValue);
    return parts.join(QLatin1Char(' '));
}

// Runs steps on a table: "g2:470125000,-1" a group notification of group 2,
// "a1,3,470.5" a reply cell, "r0" the removal of the first cell at 0, "e1"
// group index 1 enabled.
void runSteps(GroupChannel &table, const QStringList &steps)
{
    for (const QString &step : steps) {
        const QString rest = step.mid(1);
        // Split for each step but read only by 'a', which needs all three fields: "a0,1,-1" gives
        // group index 0, channel index 1 and frequency -1.
        const QStringList numbers = rest.split(QLatin1Char(','));
        // The step must not be empty, as its first character picks the call. There is no default
        // branch, so a mistyped letter is passed over without a failure.
        switch (step.at(0).toLatin1()) {
        case 'g':
            // "g2:470125000,-1" splits at the colon into group number 2 and the texts "470125000"
            // and "-1". These are in Hz, and the resulting cells carry group index 1.
            table.changeValueOfGroup(rest.section(QLatin1Char(':'), 0, 0).toInt(),
                                     rest.section(QLatin1Char(':'), 1).split(QLatin1Char(',')));
            break;
        case 'a':
            // Indexes start at 0 and the frequency is taken in MHz as written, unlike the Hz texts
            // of a 'g' step.
            table.addFirstValue(numbers.at(0).toInt(), numbers.at(1).toInt(), numbers.at(2).toDouble());
            break;
        case 'r':
            table.removeFirstCell(rest.toInt());
            break;
        case 'e':
            // Steps can only switch a group on. The index starts at 0, so "e1" belongs with "g2:".
            table.editValueEnable(rest.toInt(), true);
            break;
        }
    }
}

// What a table answers without handing out a cell.
QString readings(const GroupChannel &table)
{
    QStringList frequencies;
    // The grid covers group and channel indexes 0 to 3. A group that is not enabled reads -1 here,
    // so differences in the enable list show up as well; a cell at group index 4 would show only
    // in the value lists.
    for (int g = 0; g < 4; ++g) {
        for (int c = 0; c < 4; ++c)
            frequencies << QString::number(table.getFrequencyOfCell(g, c));
    }
    return describe(table.firstValues()) + QStringLiteral(" | ") + describe(table.secondValues()) +
           QStringLiteral(" | ") + table.groupList().join(QLatin1Char(',')) + QStringLiteral(" | ") +
           frequencies.join(QLatin1Char(','));
}

// Unpacks what totalList returns. Each entry has to be a CellElement, since a failed cast gives
// null and the cell overload dereferences it.
QString describe(const QVariant &list)
{
    QList<CellElement *> cells;
    for (const QVariant &v : list.toList())
        cells << qobject_cast<CellElement *>(v.value<QObject *>());
    return describe(cells);
}

} // namespace

// QtTest runs the private slots in declaration order. A slot whose name ends in _data is not a
// test of its own: it fills the rows for the slot with the same name.
class TestGroupChannel : public QObject
{
    Q_OBJECT

private slots:
    void cellSettersNeverSignal();
    void freshTable();
    void changeValueOfGroup_data();
    void changeValueOfGroup();
    void changeValueOfGroupReplacesOnlyThatGroup();
    void changeValueOfGroupOutOfRangeIgnored();
    void repeatedGroupUpdatesKeepMemoryFlat();
    void frequencyOfCell();
    void groupListNeedsEnabledGroupWithCell();
    void setFirstListCopiesAndDropsZero();
    void setFirstListWithOwnCells();
    void totalListOrder_data();
    void totalListOrder();
    void removeFirstCellBounds();
    void resetDeletesCells();
    void destructionDeletesEveryCell();
    void listSettersSignal();
    void valuesAndCellsAgree_data();
    void valuesAndCellsAgree();
    void copyFrom_data();
    void copyFrom();
};

void TestGroupChannel::cellSettersNeverSignal()
{
    CellElement cell;
    QCOMPARE(cell.indexGroup(), 0);
    QCOMPARE(cell.indexChannel(), 0);
    QCOMPARE(cell.freqValue(), -1.0);
    QSignalSpy spy(&cell, &CellElement::FreqValueChanged);
    cell.setIndexGroup(3);
    cell.setIndexChannel(4);
    cell.setFreqValue(470.125);
    // setProperty returns true only for a declared property that can be written, so this also
    // proves that the name is known to the meta object.
    QVERIFY(cell.setProperty("freqValue", 500.0));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(cell.freqValue(), 500.0);
    QCOMPARE(cell.indexGroup(), 3);
    QCOMPARE(cell.indexChannel(), 4);
}

void TestGroupChannel::freshTable()
{
    GroupChannel table;
    // A new table already has a full-length enable list, so editValueEnable finds an entry to
    // change, while all the cell lists start empty.
    QCOMPARE(table.enableList(), allFalse());
    QCOMPARE(table.groupList(), allFalse());
    QVERIFY(table.firstList().toList().isEmpty());
    QVERIFY(table.secondList().toList().isEmpty());
    QVERIFY(table.totalList().toList().isEmpty());
}

void TestGroupChannel::changeValueOfGroup_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    // The position in the list becomes the channel index. 470125000 Hz is divided to 470.125 MHz
    // at channel 0; -1 and 0 go undivided into the second list at channels 1 and 2.
    QTest::newRow("Hz to MHz, -1 and 0 to the second list")
        << QStringList{"470125000", "-1", "0"} << "1,0,470.125"
        << "1,1,-1 1,2,0";
    // Reading ends at "abc": the valid 472000000 behind it gets no cell, and the two cells made
    // before it stay.
    QTest::newRow("stops at first non-number")
        << QStringList{"470125000", "471250000", "abc", "472000000"} << "1,0,470.125 1,1,471.25"
        << "";
    QTest::newRow("non-number first") << QStringList{"x", "470125000"} << ""
                                      << "";
    QTest::newRow("blanks around numbers") << QStringList{" 512050000 "} << "1,0,512.05"
                                           << "";
}

void TestGroupChannel::changeValueOfGroup()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, first);
    QFETCH(QString, second);

    GroupChannel table;
    QSignalSpy spy(&table, &GroupChannel::groupChannelChanged);
    table.changeValueOfGroup(2, texts);
    QCOMPARE(describe(table.getFirstList()), first);
    QCOMPARE(describe(table.getSecondList()), second);
    // An update of a group is silent, in contrast to the list setters checked in
    // listSettersSignal.
    QCOMPARE(spy.count(), 0);
}

void TestGroupChannel::changeValueOfGroupReplacesOnlyThatGroup()
{
    GroupChannel table;
    // The table takes over cells given to addFirstCell, as destructionDeletesEveryCell shows, so
    // they are allocated here and not deleted by the test.
    table.addFirstCell(new CellElement(0, 0, 500.0));
    table.addFirstCell(new CellElement(1, 0, 600.0));
    table.addFirstCell(new CellElement(1, 1, 601.0));
    table.changeValueOfGroup(2, {"-1"});
    table.changeValueOfGroup(2, {"602000000"});
    // Group index 1 started with 600 and 601; after the two updates only 602 is left of it, and
    // group index 0 keeps its 500.
    QCOMPARE(describe(table.getFirstList()), QStringLiteral("0,0,500 1,0,602"));
    // The second list keeps what earlier updates put there.
    QCOMPARE(describe(table.getSecondList()), QStringLiteral("1,0,-1"));
}

void TestGroupChannel::repeatedGroupUpdatesKeepMemoryFlat()
{
    // A unit repeating its group notification without end: the table holds
    // no more cells than one update of each shape needs.
    GroupChannel table;
    QStringList full;
    // 80 texts in steps of 25000 Hz are more than one group may hold, so this shape also exercises
    // the cut at MaxChannelsPerGroup.
    for (int i = 0; i < 80; ++i)
        full << QString::number(470000000 + i * 25000);
    const QStringList mixed{"470125000", "-1", "0", "471000000"};
    // The group follows round % 3 and the shape round % 2. As 2 and 3 share no factor, groups 1 to
    // 3 each receive both shapes again and again.
    for (int round = 0; round < 2000; ++round) {
        table.changeValueOfGroup(1 + round % 3, round % 2 ? full : mixed);
        table.changeValueOfGroup(5, {QString::number(500000000 + round)});
    }
    // The bound does not grow with the rounds. A table that kept an object for each update would
    // pass it long before round 2000.
    QVERIFY2(table.findChildren<CellElement *>().size() <= 3 * GroupChannel::MaxChannelsPerGroup + 3,
             qPrintable(QString::number(table.findChildren<CellElement *>().size())));
    QCOMPARE(table.getFrequencyOfCell(4, 0), -1.0); // group 5 is not enabled
    table.editValueEnable(4, true);
    // The last round is 1999, so group 5 was last told 500001999 Hz.
    QCOMPARE(table.getFrequencyOfCell(4, 0), 500.001999);
    table.editValueEnable(1, true);
    // Round 1999 is odd and 1 + 1999 % 3 is 2, so group 2 got the full list last. Channel 59 is
    // 470000000 + 59 * 25000 = 471475000 Hz.
    QCOMPARE(table.getFrequencyOfCell(1, 59), 471.475);
}

void TestGroupChannel::changeValueOfGroupOutOfRangeIgnored()
{
    GroupChannel table;
    // Numbers 0 and 18 would give group indexes -1 and 17, the same two that frequencyOfCell finds
    // outside the enable list.
    table.changeValueOfGroup(0, {"470125000"});
    table.changeValueOfGroup(18, {"470125000"});
    QVERIFY(table.getFirstList().isEmpty());
    QVERIFY(table.getSecondList().isEmpty());
}

void TestGroupChannel::frequencyOfCell()
{
    GroupChannel table;
    // Puts channels 0 to 5 of group index 2 into the second list with 0 and channel 6 with -1.
    // Channel 5 then exists in both lists once the next line has run.
    table.changeValueOfGroup(3, {"0", "0", "0", "0", "0", "0", "-1"});
    table.addFirstCell(new CellElement(2, 5, 470.125));
    table.addFirstCell(new CellElement(2, 5, 999.0)); // a later duplicate is not found

    QCOMPARE(table.getFrequencyOfCell(2, 5), -1.0); // group off
    table.editValueEnable(2, true);
    // The second list has 0 for this channel, so the answer also shows that the first list is
    // searched before the second.
    QCOMPARE(table.getFrequencyOfCell(2, 5), 470.125);
    QCOMPARE(table.getFrequencyOfCell(2, 6), -1.0);  // second list
    // A second-list 0 comes back as 0, not as the -1 that stands for no cell. This is the check
    // that proves the second list is searched at all.
    QCOMPARE(table.getFrequencyOfCell(2, 0), 0.0);   // second list
    QCOMPARE(table.getFrequencyOfCell(2, 7), -1.0);  // no cell
    QCOMPARE(table.getFrequencyOfCell(-1, 5), -1.0); // outside the enable list
    QCOMPARE(table.getFrequencyOfCell(17, 5), -1.0);
    // An index past the end must not lengthen the list, which the size check below would show.
    table.editValueEnable(17, true); // ignored
    QCOMPARE(table.enableList().size(), GroupChannel::GroupCount);
}

void TestGroupChannel::groupListNeedsEnabledGroupWithCell()
{
    GroupChannel table;
    table.addFirstCell(new CellElement(0, 0, 470.125)); // enabled, has a cell
    table.addFirstCell(new CellElement(1, 0, 0.0));     // enabled, only a 0 first-list cell
    table.changeValueOfGroup(3, {"0"});                 // enabled, a second-list cell
    table.addFirstCell(new CellElement(3, 0, 500.0));   // disabled
    for (int g : {0, 1, 2, 4})
        table.editValueEnable(g, true);
    const QStringList groups = table.groupList();
    // Index 1 is enabled but its only cell is a first-list 0, which does not count, while the
    // second-list 0 of index 2 does. Index 3 has a cell but is off, and index 4 is on without a
    // cell.
    QCOMPARE(groups.mid(0, 5), (QStringList{"true", "false", "true", "false", "false"}));
    QCOMPARE(table.enableList().mid(0, 5), (QStringList{"true", "true", "true", "false", "true"}));
}

void TestGroupChannel::setFirstListCopiesAndDropsZero()
{
    CellElement a(0, 0, 470.125);
    CellElement b(0, 1, 0.0);
    CellElement c(0, 2, -1.0);
    GroupChannel table;
    // Null entries and the 0 cell are dropped while -1 is kept. The sources live on the stack, so
    // a setter that took them over instead of copying would later delete objects it must not.
    table.setFirstList({&a, &b, nullptr, &c});
    const QList<CellElement *> cells = table.getFirstList();
    QCOMPARE(describe(cells), QStringLiteral("0,0,470.125 0,2,-1"));
    QVERIFY(cells.at(0) != &a);
    QCOMPARE(cells.at(0)->parent(), &table);
    a.setFreqValue(1.0); // the table holds its own copies
    QCOMPARE(cells.at(0)->freqValue(), 470.125);
}

void TestGroupChannel::setFirstListWithOwnCells()
{
    GroupChannel table;
    table.addFirstCell(new CellElement(0, 0, 470.125));
    table.changeValueOfGroup(2, {"-1"});
    // The argument points at the table's own cells, so the setter has to copy them before it
    // deletes the old ones; otherwise it would read freed objects.
    table.setFirstList(table.getFirstList());
    table.setSecondList(table.getSecondList());
    QCOMPARE(describe(table.getFirstList()), QStringLiteral("0,0,470.125"));
    QCOMPARE(describe(table.getSecondList()), QStringLiteral("1,0,-1"));
}

void TestGroupChannel::totalListOrder_data()
{
    QTest::addColumn<QList<CellElement *>>("cells");
    QTest::addColumn<QString>("expected");

    QTest::newRow("groups and channels out of order")
        << QList<CellElement *>{new CellElement(2, 1, 3.0), new CellElement(0, 3, 1.0),
                                new CellElement(2, 0, 2.0), new CellElement(0, 0, 4.0),
                                new CellElement(1, 5, 5.0)}
        << "0,0,4 0,3,1 1,5,5 2,0,2 2,1,3";
    // The -1 and 0 cells come after the first added cell and are dropped. "First" means the order
    // of adding, not the sorted place: the kept 1,0 cell ends up last.
    QTest::newRow("later cells without frequency left out")
        << QList<CellElement *>{new CellElement(1, 0, 1.0), new CellElement(0, 0, -1.0),
                                new CellElement(0, 1, 0.0), new CellElement(0, 2, 2.0)}
        << "0,2,2 1,0,1";
    QTest::newRow("first cell kept even without frequency")
        << QList<CellElement *>{new CellElement(1, 0, -1.0), new CellElement(0, 0, 5.0)} << "0,0,5 1,0,-1";
}

void TestGroupChannel::totalListOrder()
{
    QFETCH(QList<CellElement *>, cells);
    QFETCH(QString, expected);
    GroupChannel table;
    for (CellElement *cell : cells)
        table.addFirstCell(cell);
    QCOMPARE(describe(table.totalList()), expected);
    // Dereferencing is fine here because the compare above returns from the test if the list is
    // empty.
    QCOMPARE(cellAt(table.totalList(), 0)->parent(), &table);
}

void TestGroupChannel::removeFirstCellBounds()
{
    GroupChannel table;
    table.addFirstCell(new CellElement(0, 0, 1.0));
    table.addFirstCell(new CellElement(0, 1, 2.0));
    // Tries both edges: -1 and 2, which equals the size, must leave the list as it is.
    table.removeFirstCell(-1);
    table.removeFirstCell(2);
    QCOMPARE(table.getFirstList().size(), 2);
    // The pointer has to be fetched before the removal, as the list no longer leads to this cell
    // afterwards.
    CellElement *dropped = table.getFirstList().at(0);
    table.removeFirstCell(0);
    QCOMPARE(describe(table.getFirstList()), QStringLiteral("0,1,2"));
    // Dropped, not deleted: still readable until the table goes.
    QCOMPARE(dropped->freqValue(), 1.0);
    table.addFirstCell(nullptr);
    QCOMPARE(table.getFirstList().size(), 1);
}

void TestGroupChannel::resetDeletesCells()
{
    GroupChannel table;
    QPointer<CellElement> first = new CellElement(0, 0, 1.0);
    table.addFirstCell(first);
    table.changeValueOfGroup(2, {"0"});
    QPointer<CellElement> second = table.getSecondList().at(0);
    table.editValueEnable(0, true);
    QSignalSpy spy(&table, &GroupChannel::groupChannelChanged);
    table.reset();
    // No event loop has run since reset, so the null pointers prove that cells are deleted at once
    // and not through deleteLater.
    QVERIFY(first.isNull());
    QVERIFY(second.isNull());
    QVERIFY(table.getFirstList().isEmpty());
    QVERIFY(table.getSecondList().isEmpty());
    QCOMPARE(table.enableList(), allFalse());
    QCOMPARE(spy.count(), 0);
}

void TestGroupChannel::destructionDeletesEveryCell()
{
    // Declared outside the inner block so that it outlives the table. Otherwise this parent, and
    // not the table, could be what deletes the moved cell.
    QObject elsewhere;
    QList<QPointer<CellElement>> cells;
    {
        GroupChannel table;
        table.changeValueOfGroup(1, {"0", "1"});
        table.changeValueOfGroup(2, {"0"});
        for (CellElement *cell : table.getFirstList() + table.getSecondList())
            cells << cell;
        // One cell listed twice must be deleted once; a destructor that deletes per list entry
        // without care would free it a second time.
        auto *twice = new CellElement(0, 5, 5.0);
        table.addFirstCell(twice);
        table.addFirstCell(twice);
        cells << twice;
        // Dropped from the list, still the table's.
        cells << table.getFirstList().at(0);
        table.removeFirstCell(0);
        // Listed, but given to another owner since.
        auto *moved = new CellElement(0, 6, 6.0);
        table.addFirstCell(moved);
        // The cell is no longer a child of the table, so Qt's deletion of children does not reach
        // it; only the table's list still does.
        moved->setParent(&elsewhere);
        cells << moved;
        QVERIFY(cells.size() >= 5);
    }
    for (const QPointer<CellElement> &cell : cells)
        QVERIFY(cell.isNull());
    QVERIFY(elsewhere.children().isEmpty());
}

void TestGroupChannel::listSettersSignal()
{
    GroupChannel table;
    QSignalSpy spy(&table, &GroupChannel::groupChannelChanged);
    table.setEnableList({true, false});
    table.setFirstList({});
    table.setSecondList({});
    // Each of the three setters signals once, even where an empty list replaces an empty list.
    QCOMPARE(spy.count(), 3);
    // The given list is taken as it is and not filled up to GroupCount entries.
    QCOMPARE(table.enableList(), (QStringList{"true", "false"}));
    table.addFirstCell(new CellElement(0, 0, 1.0));
    table.editValueEnable(0, false);
    table.disableAllGroups();
    QCOMPARE(spy.count(), 3);
}

void TestGroupChannel::valuesAndCellsAgree_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("notification with empty channels")
        << QStringList{"e1", "g2:470125000,-1,0"} << "1,0,470.125"
        << "1,1,-1 1,2,0";
    // The first update leaves 1,0,-1 and 1,1,0 in the second list. The next one repeats channel 1,
    // which stays a single cell, and adds channel 2; the old -1 for channel 0 remains although the
    // first list now has 470.125 there.
    QTest::newRow("repeated notification: one second cell a channel")
        << QStringList{"g2:-1,0", "g2:470125000,0,-1"} << "1,0,470.125"
        << "1,0,-1 1,1,0 1,2,-1";
    // Group 1 first fills the front of the list. Its second update removes 500 and 501 and appends
    // 502 behind group 2's 600.
    QTest::newRow("a group's new cells go behind the others'")
        << QStringList{"e0", "e1", "g1:500000000,501000000", "g2:600000000", "g1:502000000"}
        << "1,0,600 0,0,502"
        << "";
    QTest::newRow("stops at a non-number, at most 60 a group")
        << QStringList{"g1:470125000,x,471000000"} << "0,0,470.125"
        << "";
    // addFirstValue puts -1 into the first list, where a notification would send it to the second.
    // "r0" drops 470.5; "r7" and "r-1" do nothing.
    QTest::newRow("reply cells, removals in and out of range")
        << QStringList{"e0", "a0,0,470.5", "a0,1,-1", "a0,2,471", "r0", "r7", "r-1"} << "0,1,-1 0,2,471"
        << "";
    QTest::newRow("reply cells, then a notification of their group")
        << QStringList{"e0", "a0,0,470.5", "a1,0,480", "g1:-1,472000000"} << "1,0,480 0,1,472"
        << "0,0,-1";
}

void TestGroupChannel::valuesAndCellsAgree()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, first);
    QFETCH(QString, second);

    // One table keeps its cells as numbers, the other made its cell objects
    // before the steps: both answer the same.
    GroupChannel values;
    GroupChannel cells;
    // Called for its effect: asking for the first list makes this table keep cell objects from
    // here on, so it has to come before runSteps.
    QVERIFY(cells.getFirstList().isEmpty());
    runSteps(values, steps);
    runSteps(cells, steps);
    QCOMPARE(describe(values.firstValues()), first);
    QCOMPARE(describe(values.secondValues()), second);
    QCOMPARE(readings(values), readings(cells));
    // Read as numbers, a table holds no cell object.
    QCOMPARE(values.findChildren<CellElement *>().size(), 0);

    // From here the number table is asked for objects and makes them, so these checks must stay
    // behind the count of 0 above. The readings must not change through it.
    QCOMPARE(describe(values.getFirstList()), first);
    QCOMPARE(describe(values.getSecondList()), second);
    QCOMPARE(describe(values.totalList()), describe(cells.totalList()));
    QCOMPARE(readings(values), readings(cells));
}

void TestGroupChannel::copyFrom_data()
{
    QTest::addColumn<bool>("sourceMade");
    QTest::addColumn<bool>("targetMade");
    QTest::newRow("numbers to numbers") << false << false;
    QTest::newRow("cells to numbers") << true << false;
    QTest::newRow("numbers to cells") << false << true;
    QTest::newRow("cells to cells") << true << true;
}

void TestGroupChannel::copyFrom()
{
    QFETCH(bool, sourceMade);
    QFETCH(bool, targetMade);

    GroupChannel source;
    // Gives first-list cells 1,0, 1,3, 3,0 with 0 and 3,1, and second-list cells 1,1 and 1,2. The
    // 3,0 cell is the one that must not reach the target's first list.
    runSteps(source, {"e1", "g2:470125000,-1,0,471000000", "a3,0,0", "a3,1,480"});
    if (sourceMade)
        QVERIFY(!source.getFirstList().isEmpty());
    GroupChannel target;
    // Content of the target's own, which has to be gone after the copy.
    target.changeValueOfGroup(5, {"500000000"});
    if (targetMade)
        QVERIFY(!target.getFirstList().isEmpty());
    QSignalSpy spy(&target, &GroupChannel::groupChannelChanged);
    target.copyFrom(source);
    // Copying must not make the source build objects. This has to be checked before getFirstList
    // is called on the source below, which does build them.
    if (!sourceMade)
        QCOMPARE(source.findChildren<CellElement *>().size(), 0);

    // As the list setters with the source's lists: cells without a
    // frequency (0) are left out.
    GroupChannel expected;
    expected.setEnableList(source.getEnableList());
    expected.setFirstList(source.getFirstList());
    expected.setSecondList(source.getSecondList());
    QCOMPARE(readings(target), readings(expected));
    QCOMPARE(describe(target.firstValues()), QStringLiteral("1,0,470.125 1,3,471 3,1,480"));
    QCOMPARE(target.enableList(), expected.enableList());
    // One signal for the whole copy, where the three setters used for the expected table send
    // three.
    QCOMPARE(spy.count(), 1);
    if (!targetMade)
        QCOMPARE(target.findChildren<CellElement *>().size(), 0);
}

// Needs no display, only a QCoreApplication. The .moc include below is required because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestGroupChannel)
#include "tst_groupchannel.moc"
