#include "app/userscanchartfeed.h"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace QtCharts;

// The RF-scan curve reduced to the pixel columns that show it: the same
// line as all its points draw, a handful of points a column, following the
// chart's window.
class TestUserScanChartFeed : public QObject
{
    Q_OBJECT

private slots:
    void columnsDrawTheSameLine_data();
    void columnsDrawTheSameLine();
    void overviewBreaksWhereTheScanHasGaps_data();
    void overviewBreaksWhereTheScanHasGaps();
    void seriesFollowsItsWindow();
};

namespace {
// count points a stepKhz apart from startMHz, levels a saw of -100..-30 with
// a spike every 97 points; gapAt (when >= 0) leaves gapKhz out after it.
UserScanChartFeed::Scan scanOf(int count, double startMHz, int stepKhz, int gapAt = -1, int gapKhz = 0)
{
    UserScanChartFeed::Scan scan;
    scan.stepMHz = stepKhz / 1000.0;
    qint64 khz = qRound64(startMHz * 1000.0);
    for (int i = 0; i < count; ++i) {
        scan.frequenciesHz.append(double(khz) * 1000.0);
        scan.levels.append(i % 97 == 0 ? -25 : -100 + (i * 7) % 70);
        khz += stepKhz + (i == gapAt ? gapKhz : 0);
    }
    return scan;
}

QVector<QPointF> fullCurve(const UserScanChartFeed::Scan &scan, double from, double to)
{
    QVector<QPointF> curve;
    UserScanChartFeed::curve(scan, from, to, UserScanChartFeed::FloorLevel, UserScanChartFeed::HighestLevel,
                             [&curve](const QPointF &point) { curve.append(point); });
    return curve;
}
} // namespace

void TestUserScanChartFeed::columnsDrawTheSameLine_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("stepKhz");
    QTest::addColumn<int>("gapAt");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("columns");
    QTest::newRow("many points a column") << 200000 << 1 << -1 << 470.0 << 670.0 << 800;
    QTest::newRow("fewer points than columns") << 300 << 100 << -1 << 470.0 << 500.0 << 1000;
    QTest::newRow("a gap drops to the floor") << 50000 << 1 << 20000 << 470.0 << 530.0 << 500;
    QTest::newRow("a window inside the scan") << 100000 << 1 << 40000 << 500.0 << 520.0 << 300;
    QTest::newRow("the whole range, one column a MHz") << 1850001 << 1 << -1 << 150.0 << 2000.0 << 1850;
}

void TestUserScanChartFeed::columnsDrawTheSameLine()
{
    QFETCH(int, count);
    QFETCH(int, stepKhz);
    QFETCH(int, gapAt);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(int, columns);
    const UserScanChartFeed::Scan scan =
        scanOf(count, 470.0 - (from < 470.0 ? 320.0 : 0.0), stepKhz, gapAt, 5000);
    const QVector<QPointF> all = fullCurve(scan, from, to);
    const QVector<QPointF> reduced = UserScanChartFeed::columnCurve(
        scan, from, to, columns, UserScanChartFeed::FloorLevel, UserScanChartFeed::HighestLevel);
    QVERIFY(!reduced.isEmpty());

    const double perColumn = columns / (to - from);
    const auto columnOf = [&](const QPointF &point) {
        return qint64(std::floor((point.x() - from) * perColumn));
    };
    // The reduced points are points of the curve, in its order, each in its
    // column (placed at the column's middle where the column holds several).
    int at = 0;
    for (const QPointF &point : reduced) {
        while (at < all.size() && (all.at(at).y() != point.y() || columnOf(all.at(at)) != columnOf(point)))
            ++at;
        QVERIFY2(at < all.size(),
                 qPrintable(QString("%1,%2 not in the curve").arg(point.x()).arg(point.y())));
        ++at;
    }
    // Every column: the same first, last, lowest and highest point as the
    // whole curve has there, and at most four points for each time the curve
    // passes it (a gap's drop to the floor goes back a step).
    struct Column
    {
        int count = 0;
        int runs = 0; // runs of neighbouring curve points in the column
        QPointF first, last;
        double low = 1e9, high = -1e9;
    };
    const auto gather = [&](const QVector<QPointF> &points) {
        QMap<qint64, Column> byColumn;
        qint64 previous = std::numeric_limits<qint64>::min();
        for (const QPointF &point : points) {
            const qint64 index = qBound<qint64>(-1, columnOf(point), columns);
            Column &column = byColumn[index];
            if (index != previous)
                ++column.runs;
            previous = index;
            if (column.count++ == 0)
                column.first = point;
            column.last = point;
            column.low = qMin(column.low, point.y());
            column.high = qMax(column.high, point.y());
        }
        return byColumn;
    };
    const QMap<qint64, Column> expected = gather(all);
    const QMap<qint64, Column> got = gather(reduced);
    QCOMPARE(got.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const Column &column = got.value(it.key());
        const QString where = QString("column %1").arg(it.key());
        QVERIFY2(column.first.y() == it->first.y() && column.last.y() == it->last.y(), qPrintable(where));
        QVERIFY2(column.low == it->low && column.high == it->high, qPrintable(where));
        if (it.key() >= 0 && it.key() < columns)
            QVERIFY2(column.count <= 4 * it->runs, qPrintable(where));
        else
            QCOMPARE(column.count, it->count); // outside the window: as they are
    }
    if (all.size() <= columns)
        QCOMPARE(reduced, all);
}

void TestUserScanChartFeed::overviewBreaksWhereTheScanHasGaps_data()
{
    QTest::addColumn<int>("gapKhz");
    QTest::addColumn<int>("breaks");
    QTest::newRow("no gap") << 0 << 0;
    QTest::newRow("a gap of one step more") << 1 << 1;
    QTest::newRow("a wide gap") << 3000 << 1;
}

void TestUserScanChartFeed::overviewBreaksWhereTheScanHasGaps()
{
    QFETCH(int, gapKhz);
    QFETCH(int, breaks);
    constexpr int Columns = 1850;
    const UserScanChartFeed::Scan scan = scanOf(400000, 470.0, 1, 123456, gapKhz);
    QVector<double> frequencies;
    QVector<int> levels;
    UserScanChartFeed::overview(scan, 150.0, 2000.0, Columns, &frequencies, &levels);
    QCOMPARE(frequencies.size(), levels.size());
    const int marks =
        int(std::count_if(frequencies.cbegin(), frequencies.cend(), [](double f) { return std::isnan(f); }));
    QCOMPARE(marks, breaks);
    if (breaks > 0) {
        // Between the last point before the gap and the first after it.
        const int mark = int(
            std::find_if(frequencies.cbegin(), frequencies.cend(), [](double f) { return std::isnan(f); }) -
            frequencies.cbegin());
        // (each within its pixel column, a MHz wide here).
        QVERIFY(qAbs(frequencies.at(mark - 1) - scan.frequenciesHz.at(123456)) <= 1000000.0);
        QVERIFY(qAbs(frequencies.at(mark + 1) - scan.frequenciesHz.at(123457)) <= 1000000.0);
        QCOMPARE(levels.at(mark - 1), scan.levels.at(123456));
        QCOMPARE(levels.at(mark + 1), scan.levels.at(123457));
    }
    // 400 columns of the strip hold the scan: at most four points each (and
    // the run after a gap's four).
    QVERIFY2(frequencies.size() <= 4 * 401 + 4 + breaks, qPrintable(QString::number(frequencies.size())));
    QVERIFY(qAbs(frequencies.first() - scan.frequenciesHz.first()) <= 1000000.0);
    QVERIFY(qAbs(frequencies.last() - scan.frequenciesHz.last()) <= 1000000.0);
    QCOMPARE(levels.first(), scan.levels.first());
    QCOMPARE(levels.last(), scan.levels.last());
    QVector<int> pointLevels;
    for (int i = 0; i < levels.size(); ++i) {
        if (!std::isnan(frequencies.at(i)))
            pointLevels.append(levels.at(i));
    }
    QCOMPARE(*std::max_element(pointLevels.cbegin(), pointLevels.cend()), -25);
    QCOMPARE(*std::min_element(pointLevels.cbegin(), pointLevels.cend()), -100);
}

void TestUserScanChartFeed::seriesFollowsItsWindow()
{
    const UserScanChartFeed::Scan scan = scanOf(1000000, 470.0, 1);
    int reads = 0;
    UserScanChartFeed feed([&] {
        ++reads;
        return scan;
    });
    QChart chart;
    chart.resize(1000, 400);
    auto *series = new QLineSeries;
    chart.addSeries(series);
    auto *axis = new QValueAxis;
    axis->setRange(470.0, 1470.0);
    chart.addAxis(axis, Qt::AlignBottom);
    series->attachAxis(axis);
    QTRY_VERIFY(chart.plotArea().width() > 100);
    const int columns = int(std::ceil(chart.plotArea().width()));

    feed.fill(series);
    QCOMPARE(reads, 1);
    QVERIFY(series->count() > columns);
    // Two columns a pixel, at most four points each.
    QVERIFY2(series->count() <= 8 * columns + 2, qPrintable(QString::number(series->count())));

    // Zoomed in: both ends set, one refill, of that window.
    axis->setRange(600.0, 601.0);
    QTRY_COMPARE(reads, 2);
    QCoreApplication::processEvents();
    QCOMPARE(reads, 2);
    const QVector<QPointF> points = series->pointsVector();
    QVERIFY(points.first().x() < 600.0 && points.first().x() > 599.99);
    QVERIFY(points.last().x() > 601.0 && points.last().x() < 601.01);
    // A thousand points fall within the window: each is drawn (within half
    // a pixel column of its place).
    const QVector<QPointF> expected = fullCurve(scan, 600.0, 601.0);
    QCOMPARE(points.size(), expected.size());
    // (the plot area may have changed a little with the axis labels)
    const double halfColumn = 1.0 * (601.0 - 600.0) / columns;
    for (int i = 0; i < points.size(); ++i) {
        QCOMPARE(points.at(i).y(), expected.at(i).y());
        QVERIFY2(qAbs(points.at(i).x() - expected.at(i).x()) <= halfColumn + 1e-9,
                 qPrintable(QString::number(i)));
    }

    // The series goes first: the feed forgets it.
    chart.removeSeries(series);
    delete series;
    axis->setRange(470.0, 480.0);
    QCoreApplication::processEvents();
    QCOMPARE(reads, 2);
}

QTEST_MAIN(TestUserScanChartFeed)
#include "tst_userscanchartfeed.moc"
