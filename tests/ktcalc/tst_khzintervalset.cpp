/*
 * Checks an interval set by comparing it, written out as text, with the expected result of one
 * add, subtract or intersect, then checks the grid points inside a set and the index range a
 * KhzGrid gives for an interval. Ends are whole kHz and belong to the interval, so subtracting
 * 120-130 leaves 119 and 131 in place.
 */
#include "iter/khzgrid.h"
#include "iter/khzintervalset.h"

#include <QtTest>

using namespace ktcalc;

namespace {
// A set with no parts gives an empty string, which the rows that leave nothing expect.
QString text(const KhzIntervalSet &s)
{
    QStringList parts;
    for (const KhzInterval &p : s.parts())
        parts << QString("%1-%2").arg(p.lo).arg(p.hi);
    return parts.join(',');
}
} // namespace

class TstKhzIntervalSet : public QObject
{
    Q_OBJECT

private slots:
    void operations_data();
    void operations();
    void gridPoints();
    void gridIndexRange();
};

void TstKhzIntervalSet::operations_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("hi");
    QTest::addColumn<QString>("expected");
    // start set: 100-200,300-400
    QTest::newRow("add joins adjacent") << "add" << 201 << 299 << "100-400";
    QTest::newRow("add disjoint in between") << "add" << 250 << 260 << "100-200,250-260,300-400";
    QTest::newRow("add overlapping both") << "add" << 150 << 350 << "100-400";
    // With lo above hi the interval holds nothing, so the set must stay as it was.
    QTest::newRow("add empty") << "add" << 5 << 4 << "100-200,300-400";
    QTest::newRow("subtract middle") << "sub" << 120 << 130 << "100-119,131-200,300-400";
    QTest::newRow("subtract across") << "sub" << 150 << 350 << "100-149,351-400";
    QTest::newRow("subtract all") << "sub" << 0 << 1000 << "";
    QTest::newRow("intersect") << "and" << 150 << 320 << "150-200,300-320";
    QTest::newRow("intersect none") << "and" << 201 << 299 << "";
}

void TstKhzIntervalSet::operations()
{
    QFETCH(QString, op);
    QFETCH(int, lo);
    QFETCH(int, hi);
    QFETCH(QString, expected);
    KhzIntervalSet s;
    // The higher interval goes in first, yet the rows expect ascending order.
    s.add({300, 400});
    s.add({100, 200});
    if (op == "add")
        s.add({lo, hi});
    else if (op == "sub")
        s.subtract({lo, hi});
    else
        s.intersect({lo, hi});
    QCOMPARE(text(s), expected);
    if (!s.isEmpty()) {
        QVERIFY(s.contains(s.lowest()));
        QVERIFY(s.contains(s.highest()));
        QVERIFY(!s.contains(s.lowest() - 1));
    }
}

void TstKhzIntervalSet::gridPoints()
{
    KhzIntervalSet s;
    s.add({-60, -10});
    s.add({490010, 490100});
    const std::vector<int> pts = s.gridPoints(25);
    // Points are multiples of 25 counted from 0, not from the low end: -60 rounds up to -50, and
    // -10 rounds down to -25.
    QCOMPARE(QVector<int>(pts.begin(), pts.end()), (QVector<int>{-50, -25, 490025, 490050, 490075, 490100}));
    QCOMPARE(s.countGridPoints(25), 6);
}

void TstKhzIntervalSet::gridIndexRange()
{
    KhzGrid g(1000, 25, 10); // 1000 .. 1225
    int a, b;
    g.indexRange(1001, 1049, a, b);
    QCOMPARE(a, 1);
    QCOMPARE(b, 1);
    g.indexRange(-5000, 5000, a, b);
    QCOMPARE(a, 0);
    QCOMPARE(b, 9);
    // No grid point lies between 1000 and 1025, so a ends up above b, which marks the empty range.
    g.indexRange(1001, 1024, a, b);
    QVERIFY(a > b);
    QCOMPARE(g.indexOf(1050), 2);
    QCOMPARE(g.indexOf(1051), -1);
    QCOMPARE(g.indexOf(1250), -1);
    // Plain C++ division truncates -7 / 5 to -1; floorDiv must go down to -2.
    QCOMPARE(floorDiv(-7, 5), -2LL);
    QCOMPARE(ceilDiv(-7, 5), -1LL);
    QCOMPARE(ceilDiv(7, 5), 2LL);
}

QTEST_GUILESS_MAIN(TstKhzIntervalSet)
#include "tst_khzintervalset.moc"
