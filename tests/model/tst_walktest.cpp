/*
 * Checks the result of a walk test, its plots and the comparator that sorts results by a table
 * column. WalkTestResult owns its plots as QObject children, and the copy tests build on that:
 * they look at pointers and parents as well as values to tell a deep copy from a shared one. Each
 * test uses results of its own; the sorting test runs once for each row of its data method.
 */
#include "plot.h"
#include "walktestresult.h"
#include "walktestresultcomparator.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

class TestWalkTest : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void settersSignalOnlyOnChange();
    void addPlotAndCountEmitNothing();
    void copyFromMakesDeepCopy();
    void copyFromKeepsOwnSamplesInFront();
    void comparator_data();
    void comparator();
    void comparatorNullSafe();
};

void TestWalkTest::defaults()
{
    WalkTestResult result;
    QCOMPARE(result.squelch(), -20);
    QCOMPARE(result.frequency(), 0.0);
    QCOMPARE(result.plotCount(), 0);
    QVERIFY(result.getPlotList().isEmpty());
    QVERIFY(result.plotList().toList().isEmpty());
    QVERIFY(!result.select());
    QVERIFY(!result.isReceiver());
    QVERIFY(!result.isPause());
    QVERIFY(!result.selectedItem());
}

void TestWalkTest::settersSignalOnlyOnChange()
{
    WalkTestResult result;
    QSignalSpy spy(&result, &WalkTestResult::walkTestResultChanged);
    // 0.0 is the starting value, so this is no change and gives no signal.
    result.setFrequency(0.0);
    QCOMPARE(spy.count(), 0);
    result.setFrequency(470.125);
    QCOMPARE(spy.count(), 1);
    result.setFrequency(470.125);
    // A null QString equals the empty starting comment, so the count stays at 1.
    result.setComments(QString());
    QCOMPARE(spy.count(), 1);

    Plot plot;
    QSignalSpy plotSpy(&plot, &Plot::plotChanged);
    plot.setAntennaA(0);
    QCOMPARE(plotSpy.count(), 0);
    plot.setAntennaA(-70);
    plot.setAntennaA(-70);
    QCOMPARE(plotSpy.count(), 1);
}

void TestWalkTest::addPlotAndCountEmitNothing()
{
    WalkTestResult result;
    QSignalSpy spy(&result, &WalkTestResult::walkTestResultChanged);
    // The plot is made on the heap because addPlot makes the result its parent, which then deletes
    // it.
    auto *plot = new Plot;
    result.addPlot(plot);
    result.addPlot(nullptr);
    // The counter is separate from the list: addPlot does not raise it, so the caller has to do
    // both for the two to agree. Had addPlot counted as well, 2 would come out below.
    result.increasePlotCount();
    QCOMPARE(spy.count(), 0);
    QCOMPARE(result.plotCount(), 1);
    QCOMPARE(result.getPlotList().size(), 1);
    QCOMPARE(plot->parent(), &result);
    QCOMPARE(result.plotList().toList().first().value<QObject *>(), plot);
}

void TestWalkTest::copyFromMakesDeepCopy()
{
    WalkTestResult source;
    // The switches and the squelch are set away from their starting values (squelch -10 instead of
    // -20), so one left out by copyFrom shows up.
    source.setId(4);
    source.setModelName("LRK-R4");
    source.setBand("B1");
    source.setTimeScan(90);
    source.setRx(2);
    source.setChannelName("Vox");
    source.setFrequency(512.05);
    source.setTxPower(10);
    source.setComments("hall");
    source.setIpAddress("192.168.0.20");
    source.setSelect(true);
    source.setIsReceiver(true);
    source.setIsPause(true);
    source.setSquelch(-10);
    source.setSelectedItem(true);
    for (int i = 0; i < 3; ++i) {
        auto *plot = new Plot;
        plot->setId(i + 1);
        plot->setAntennaA(-60 - i);
        plot->setAntennaB(-70 - i);
        plot->setTime(i * 100);
        source.addPlot(plot);
        source.increasePlotCount();
    }

    WalkTestResult copy;
    QSignalSpy spy(&copy, &WalkTestResult::walkTestResultChanged);
    copy.copyFrom(&source);
    // copyFrom changes a whole set of values without a signal, unlike the setters.
    QCOMPARE(spy.count(), 0);

    QCOMPARE(copy.id(), 4);
    QCOMPARE(copy.modelName(), QString("LRK-R4"));
    QCOMPARE(copy.band(), QString("B1"));
    QCOMPARE(copy.timeScan(), 90);
    QCOMPARE(copy.rx(), 2);
    QCOMPARE(copy.channelName(), QString("Vox"));
    QCOMPARE(copy.frequency(), 512.05);
    QCOMPARE(copy.txPower(), 10);
    QCOMPARE(copy.comments(), QString("hall"));
    QCOMPARE(copy.ipAddress(), QString("192.168.0.20"));
    QVERIFY(copy.select());
    QVERIFY(copy.isReceiver());
    QVERIFY(copy.isPause());
    QCOMPARE(copy.squelch(), -10);
    QVERIFY(copy.selectedItem());
    QCOMPARE(copy.plotCount(), 3);

    const QList<Plot *> copied = copy.getPlotList();
    const QList<Plot *> original = source.getPlotList();
    QCOMPARE(copied.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Other pointers with equal values, owned by the copy: each plot was made anew.
        QVERIFY(copied.at(i) != original.at(i));
        QCOMPARE(copied.at(i)->parent(), &copy);
        QCOMPARE(copied.at(i)->id(), original.at(i)->id());
        QCOMPARE(copied.at(i)->antennaA(), original.at(i)->antennaA());
        QCOMPARE(copied.at(i)->antennaB(), original.at(i)->antennaB());
        QCOMPARE(copied.at(i)->time(), original.at(i)->time());
    }
    copied.at(0)->setAntennaA(-20);
    QCOMPARE(original.at(0)->antennaA(), -60);
}

void TestWalkTest::copyFromKeepsOwnSamplesInFront()
{
    WalkTestResult source;
    auto *sourcePlot = new Plot;
    sourcePlot->setId(9);
    source.addPlot(sourcePlot);

    WalkTestResult target;
    auto *own = new Plot;
    own->setId(1);
    target.addPlot(own);
    target.copyFrom(&source);
    // Null and the object itself change nothing; a self copy that appended its plots would give
    // four instead of two.
    target.copyFrom(nullptr);
    target.copyFrom(&target);

    const QList<Plot *> plots = target.getPlotList();
    QCOMPARE(plots.size(), 2);
    QCOMPARE(plots.at(0), own);
    QCOMPARE(plots.at(1)->id(), 9);
}

void TestWalkTest::comparator_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QList<int>>("order"); // ids after sorting

    // The model is the same in all rows, so the band decides: B1 before B1x before B2.
    QTest::newRow("model(band) up") << 0 << true << QList<int>{2, 3, 1};
    QTest::newRow("model(band) down") << 0 << false << QList<int>{1, 3, 2};
    QTest::newRow("rx up") << 1 << true << QList<int>{3, 1, 2};
    // Upper case sorts before lower case, so "Vox" and "Vox2" come before "vox".
    QTest::newRow("channel name is case-sensitive") << 2 << true << QList<int>{2, 3, 1};
    QTest::newRow("frequency down") << 3 << false << QList<int>{3, 2, 1};
    QTest::newRow("tx power up") << 4 << true << QList<int>{2, 1, 3};
    QTest::newRow("duration up") << 5 << true << QList<int>{1, 3, 2};
    // Column 7 has no value of its own in the comparator and falls back to the id; 3, 2, 1 shows
    // that the direction applies there too.
    QTest::newRow("other column by id") << 7 << false << QList<int>{3, 2, 1};
}

void TestWalkTest::comparator()
{
    QFETCH(int, column);
    QFETCH(bool, ascending);
    QFETCH(QList<int>, order);

    struct Row
    {
        int id;
        const char *model;
        const char *band;
        int rx;
        const char *name;
        double frequency;
        int txPower;
        int timeScan;
    };
    const Row rows[] = {
        {1, "LRK-R4", "B2", 2, "vox", 470.1, 10, 10},
        {2, "LRK-R4", "B1", 3, "Vox", 500.0, 1, 300},
        {3, "LRK-R4", "B1x", 1, "Vox2", 600.0, 50, 20},
    };
    QList<WalkTestResult *> results;
    // The owner deletes the results when the test ends, also when a check returns early.
    QObject owner;
    for (const Row &row : rows) {
        auto *result = new WalkTestResult(&owner);
        result->setId(row.id);
        result->setModelName(row.model);
        result->setBand(row.band);
        result->setRx(row.rx);
        result->setChannelName(row.name);
        result->setFrequency(row.frequency);
        result->setTxPower(row.txPower);
        result->setTimeScan(row.timeScan);
        results.append(result);
    }
    std::sort(results.begin(), results.end(), WalkTestResultComparator(column, ascending));
    QList<int> ids;
    for (WalkTestResult *result : results)
        ids.append(result->id());
    QCOMPARE(ids, order);
}

void TestWalkTest::comparatorNullSafe()
{
    WalkTestResult result;
    const WalkTestResultComparator up(1, true);
    // A null sorts before a real result, and two nulls are equal. std::sort needs this strictness:
    // a comparator that answers true both ways round breaks it.
    QVERIFY(up(nullptr, &result));
    QVERIFY(!up(&result, nullptr));
    QVERIFY(!up(nullptr, nullptr));
}

QTEST_GUILESS_MAIN(TestWalkTest)
#include "tst_walktest.moc"
