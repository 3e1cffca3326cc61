#include "model/cellelement.h"
#include "model/groupchannel.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

QStringList allFalse()
{
    QStringList list;
    for (int i = 0; i < GroupChannel::GroupCount; ++i)
        list << QStringLiteral("false");
    return list;
}

CellElement *cellAt(const QVariant &list, int index)
{
    return qobject_cast<CellElement *>(list.toList().value(index).value<QObject *>());
}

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

QString describe(const QVariant &list)
{
    QList<CellElement *> cells;
    for (const QVariant &v : list.toList())
        cells << qobject_cast<CellElement *>(v.value<QObject *>());
    return describe(cells);
}

} // namespace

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
    QVERIFY(cell.setProperty("freqValue", 500.0));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(cell.freqValue(), 500.0);
    QCOMPARE(cell.indexGroup(), 3);
    QCOMPARE(cell.indexChannel(), 4);
}

void TestGroupChannel::freshTable()
{
    GroupChannel table;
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

    QTest::newRow("Hz to MHz, -1 and 0 to the second list")
        << QStringList{"470125000", "-1", "0"} << "1,0,470.125"
        << "1,1,-1 1,2,0";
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
    QCOMPARE(spy.count(), 0);
}

void TestGroupChannel::changeValueOfGroupReplacesOnlyThatGroup()
{
    GroupChannel table;
    table.addFirstCell(new CellElement(0, 0, 500.0));
    table.addFirstCell(new CellElement(1, 0, 600.0));
    table.addFirstCell(new CellElement(1, 1, 601.0));
    table.changeValueOfGroup(2, {"-1"});
    table.changeValueOfGroup(2, {"602000000"});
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
    for (int i = 0; i < 80; ++i)
        full << QString::number(470000000 + i * 25000);
    const QStringList mixed{"470125000", "-1", "0", "471000000"};
    for (int round = 0; round < 2000; ++round) {
        table.changeValueOfGroup(1 + round % 3, round % 2 ? full : mixed);
        table.changeValueOfGroup(5, {QString::number(500000000 + round)});
    }
    QVERIFY2(table.findChildren<CellElement *>().size() <= 3 * GroupChannel::MaxChannelsPerGroup + 3,
             qPrintable(QString::number(table.findChildren<CellElement *>().size())));
    QCOMPARE(table.getFrequencyOfCell(4, 0), -1.0); // group 5 is not enabled
    table.editValueEnable(4, true);
    QCOMPARE(table.getFrequencyOfCell(4, 0), 500.001999);
    table.editValueEnable(1, true);
    QCOMPARE(table.getFrequencyOfCell(1, 59), 471.475);
}

void TestGroupChannel::changeValueOfGroupOutOfRangeIgnored()
{
    GroupChannel table;
    table.changeValueOfGroup(0, {"470125000"});
    table.changeValueOfGroup(18, {"470125000"});
    QVERIFY(table.getFirstList().isEmpty());
    QVERIFY(table.getSecondList().isEmpty());
}

void TestGroupChannel::frequencyOfCell()
{
    GroupChannel table;
    table.changeValueOfGroup(3, {"0", "0", "0", "0", "0", "0", "-1"});
    table.addFirstCell(new CellElement(2, 5, 470.125));
    table.addFirstCell(new CellElement(2, 5, 999.0)); // a later duplicate is not found

    QCOMPARE(table.getFrequencyOfCell(2, 5), -1.0); // group off
    table.editValueEnable(2, true);
    QCOMPARE(table.getFrequencyOfCell(2, 5), 470.125);
    QCOMPARE(table.getFrequencyOfCell(2, 6), -1.0);  // second list
    QCOMPARE(table.getFrequencyOfCell(2, 0), 0.0);   // second list
    QCOMPARE(table.getFrequencyOfCell(2, 7), -1.0);  // no cell
    QCOMPARE(table.getFrequencyOfCell(-1, 5), -1.0); // outside the enable list
    QCOMPARE(table.getFrequencyOfCell(17, 5), -1.0);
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
    QCOMPARE(groups.mid(0, 5), (QStringList{"true", "false", "true", "false", "false"}));
    QCOMPARE(table.enableList().mid(0, 5), (QStringList{"true", "true", "true", "false", "true"}));
}

void TestGroupChannel::setFirstListCopiesAndDropsZero()
{
    CellElement a(0, 0, 470.125);
    CellElement b(0, 1, 0.0);
    CellElement c(0, 2, -1.0);
    GroupChannel table;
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
    QCOMPARE(cellAt(table.totalList(), 0)->parent(), &table);
}

void TestGroupChannel::removeFirstCellBounds()
{
    GroupChannel table;
    table.addFirstCell(new CellElement(0, 0, 1.0));
    table.addFirstCell(new CellElement(0, 1, 2.0));
    table.removeFirstCell(-1);
    table.removeFirstCell(2);
    QCOMPARE(table.getFirstList().size(), 2);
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
    QVERIFY(first.isNull());
    QVERIFY(second.isNull());
    QVERIFY(table.getFirstList().isEmpty());
    QVERIFY(table.getSecondList().isEmpty());
    QCOMPARE(table.enableList(), allFalse());
    QCOMPARE(spy.count(), 0);
}

void TestGroupChannel::destructionDeletesEveryCell()
{
    QObject elsewhere;
    QList<QPointer<CellElement>> cells;
    {
        GroupChannel table;
        table.changeValueOfGroup(1, {"0", "1"});
        table.changeValueOfGroup(2, {"0"});
        for (CellElement *cell : table.getFirstList() + table.getSecondList())
            cells << cell;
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
    QCOMPARE(spy.count(), 3);
    QCOMPARE(table.enableList(), (QStringList{"true", "false"}));
    table.addFirstCell(new CellElement(0, 0, 1.0));
    table.editValueEnable(0, false);
    table.disableAllGroups();
    QCOMPARE(spy.count(), 3);
}

QTEST_GUILESS_MAIN(TestGroupChannel)
#include "tst_groupchannel.moc"
