/*
 * Reduces an RF scan to the points a plot can show and keeps chart series filled with them. fill()
 * hooks up a series the first time it sees it; later axis or plot area changes go through
 * scheduleRefill(), which merges a burst of them into one refill(). That reads the scan afresh
 * from the source and sends it through columnCurve(), where curve() produces the points and
 * ColumnGather thins them column by column. overview() uses the same gatherer directly on the
 * scan's points, marking gaps instead of drawing them down to the floor.
 */
#include "userscanchartfeed.h"

#include "common/tracewarning.h"

#include <QAbstractAxis>
#include <QAreaSeries>
#include <QChart>
#include <QLineSeries>
#include <QTimer>
#include <QValueAxis>
#include <QXYSeries>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

using namespace QtCharts;

namespace {
// Columns when the series shows no plot area yet.
constexpr int DefaultColumns = 2000;

// The first, lowest, highest and last of the points given since the last
// flush, written out in the order they came. More than one point of a column
// is written at the column's middle: the line between them then runs
// straight up and down the pixel column, as the many points it stands for
// cover it.
class ColumnGather
{
public:
    void add(const QPointF &point)
    {
        // The slots are first, lowest, highest and last. Levels -90, -95, -60, -70, -80 keep -90,
        // -95, -60 and -80; only -70 is dropped. A lone point fills all four.
        if (!m_open) {
            m_kept[0] = m_kept[1] = m_kept[2] = m_kept[3] = {m_at, point};
            m_open = true;
        } else {
            if (point.y() < m_kept[1].point.y())
                m_kept[1] = {m_at, point};
            if (point.y() > m_kept[2].point.y())
                m_kept[2] = {m_at, point};
            m_kept[3] = {m_at, point};
        }
        ++m_at;
    }
    void flush(QVector<QPointF> &out, double middleX)
    {
        if (!m_open)
            return;
        Kept kept[4] = {m_kept[0], m_kept[1], m_kept[2], m_kept[3]};
        // Sorting by arrival number restores the curve's order, since the highest point may come
        // before the lowest. It also puts the copies of one point side by side, so that the loop
        // below can write it once.
        std::sort(std::begin(kept), std::end(kept), [](const Kept &a, const Kept &b) { return a.at < b.at; });
        const bool several = kept[0].at != kept[3].at;
        for (int k = 0; k < 4; ++k) {
            if (k == 0 || kept[k].at != kept[k - 1].at)
                out.append(several ? QPointF(middleX, kept[k].point.y()) : kept[k].point);
        }
        m_open = false;
    }

private:
    struct Kept
    {
        qint64 at = 0;
        QPointF point;
    };
    Kept m_kept[4];
    // Runs on across flushes: only the order and equality of the numbers within one run matter.
    qint64 m_at = 0;
    bool m_open = false;
};

// The series the chart holds for series: itself, or the area series whose
// border it is (an area's upper series is not added to the chart itself).
QAbstractSeries *chartSeries(QXYSeries *series)
{
    if (series->chart())
        return series;
    for (QObject *up = series->parent(); up; up = up->parent()) {
        if (auto *area = qobject_cast<QAreaSeries *>(up)) {
            if (static_cast<QObject *>(area->upperSeries()) == series ||
                static_cast<QObject *>(area->lowerSeries()) == series)
                return area;
        }
    }
    return series;
}

QValueAxis *frequencyAxis(QXYSeries *series)
{
    const QList<QAbstractAxis *> axes = chartSeries(series)->attachedAxes();
    // The first horizontal axis decides; if it is not a value axis the result is null, as it is
    // when there is none.
    for (QAbstractAxis *axis : axes) {
        if (axis->orientation() == Qt::Horizontal)
            return qobject_cast<QValueAxis *>(axis);
    }
    return nullptr;
}
} // namespace

UserScanChartFeed::UserScanChartFeed(Source source, QObject *parent)
    : QObject(parent)
    , m_source(std::move(source))
{}

bool UserScanChartFeed::curve(const Scan &scan, double fromMHz, double toMHz, int floorLevel,
                              int highestLevel, const std::function<void(const QPointF &)> &add)
{
    const QVector<double> &frequencies = scan.frequenciesHz;
    const QVector<int> &levels = scan.levels;
    if (frequencies.size() != levels.size()) {
        SPL_WARN << "scan chart not drawn: " << frequencies.size() << " frequencies, " << levels.size()
                 << " levels";
        return false;
    }
    // Distances are compared in whole Hz, so that the rounding noise of the doubles does not turn
    // a regular step into a gap.
    const qint64 step = qRound64(scan.stepMHz * 1000000.0);
    const int count = frequencies.size();
    auto hz = [&frequencies](int i) {
        return qRound64(frequencies.at(i));
    };
    auto mhz = [](qint64 value) {
        return static_cast<double>(value) / 1000000.0;
    };
    // One point either side of the window, so that the line runs on past
    // its edges.
    int first = int(std::lower_bound(frequencies.cbegin(), frequencies.cend(), fromMHz * 1000000.0) -
                    frequencies.cbegin());
    int last = int(std::upper_bound(frequencies.cbegin(), frequencies.cend(), toMHz * 1000000.0) -
                   frequencies.cbegin());
    // With points at 470.0, 470.1 and 470.2 MHz and a window of 470.05 to 470.15, the searches
    // give 1 and 2; widened they are 0 and 3, so all three points are visited.
    first = qMax(0, first - 1);
    last = qMin(count, last + 1);
    for (int i = first; i < last; ++i) {
        const int level = levels.at(i);
        // A point left out here is not a gap by itself: the distances below are measured between
        // all the scan's points, drawn or not.
        if (level < floorLevel || level > highestLevel)
            continue;
        const qint64 f = hz(i);
        // With a step of 0.1, a point at 470.0 followed by one at 471.0 drops to the floor at
        // 470.0 and runs along it to 471.0, from where the next point rises.
        if (i + 1 < count && hz(i + 1) - f > step) {
            add(QPointF(mhz(f), level));
            add(QPointF(mhz(f), floorLevel));
            add(QPointF(mhz(hz(i + 1)), floorLevel));
        } else if (i > 0 && i + 1 < count && f - hz(i - 1) > step) {
            add(QPointF(mhz(hz(i - 1)), floorLevel));
            add(QPointF(mhz(f), floorLevel));
            add(QPointF(mhz(f), level));
        } else {
            add(QPointF(mhz(f), level));
        }
    }
    return true;
}

QVector<QPointF> UserScanChartFeed::columnCurve(const Scan &scan, double fromMHz, double toMHz, int columns,
                                                int floorLevel, int highestLevel)
{
    QVector<QPointF> out;
    // Written as a negation so that a NaN end of the window is refused too.
    if (columns < 1 || !(toMHz > fromMHz))
        return out;
    const double perColumn = columns / (toMHz - fromMHz);
    ColumnGather column;
    qint64 index = std::numeric_limits<qint64>::min();
    const bool ok = curve(scan, fromMHz, toMHz, floorLevel, highestLevel, [&](const QPointF &point) {
        // For 470 to 480 MHz in 1000 columns, 471.234 falls into column 123, whose middle is
        // 471.235. floor() is needed because a plain cast would pull a point just left of the
        // window into column 0.
        const qint64 at = qint64(std::floor((point.x() - fromMHz) * perColumn));
        // Points outside the window are kept as they are.
        const bool outside = at < 0 || at >= columns;
        if (outside || at != index) {
            column.flush(out, fromMHz + (index + 0.5) / perColumn);
            // The lowest qint64 stands for no column, so the next point inside opens a new run.
            // The middle computed from it is never used, as flush() writes nothing while no run is
            // open.
            index = outside ? std::numeric_limits<qint64>::min() : at;
        }
        if (outside)
            out.append(point);
        else
            column.add(point);
    });
    // The last run is still open when the curve ends.
    column.flush(out, fromMHz + (index + 0.5) / perColumn);
    if (!ok)
        out.clear();
    return out;
}

void UserScanChartFeed::overview(const Scan &scan, double fromMHz, double toMHz, int columns,
                                 QVector<double> *frequenciesHz, QVector<int> *levels)
{
    QVector<QPointF> out;
    // Unlike curve(), lists of different length are no error here: the surplus of the longer one
    // is ignored.
    const int count = qMin(scan.frequenciesHz.size(), scan.levels.size());
    if (columns >= 1 && toMHz > fromMHz && count > 0) {
        const double perColumn = columns / (toMHz - fromMHz);
        const double stepMHz = scan.stepMHz;
        ColumnGather column;
        qint64 index = -1;
        for (int i = 0; i < count; ++i) {
            const double hz = scan.frequenciesHz.at(i);
            const qint64 at =
                qBound<qint64>(0, qint64(std::floor((hz / 1000000.0 - fromMHz) * perColumn)), columns - 1);
            bool broken = false;
            if (i > 0) {
                // Rounded to whole kHz, a distance of 100000.4 Hz becomes 0.1 MHz and does not
                // exceed a step of 0.1.
                const double gap = std::round((hz - scan.frequenciesHz.at(i - 1)) / 1000.0) / 1000.0;
                broken = gap > stepMHz;
            }
            // A gap ends the run even inside one column; otherwise the points on both sides of it
            // would be merged and the marker would land in the wrong place.
            if (broken || at != index) {
                column.flush(out, (fromMHz + (index + 0.5) / perColumn) * 1000000.0);
                index = at;
            }
            // The NaN goes into the frequency because the level is converted to int below, which
            // is undefined for NaN.
            if (broken)
                out.append(QPointF(std::numeric_limits<double>::quiet_NaN(), FloorLevel));
            column.add(QPointF(hz, scan.levels.at(i)));
        }
        column.flush(out, (fromMHz + (index + 0.5) / perColumn) * 1000000.0);
    }
    // Either list may be null when the caller does not want it.
    if (frequenciesHz) {
        frequenciesHz->clear();
        frequenciesHz->reserve(out.size());
        for (const QPointF &point : qAsConst(out))
            frequenciesHz->append(point.x());
    }
    if (levels) {
        levels->clear();
        levels->reserve(out.size());
        for (const QPointF &point : qAsConst(out))
            levels->append(int(point.y()));
    }
}

void UserScanChartFeed::fill(QXYSeries *series)
{
    if (!series)
        return;
    // The signals are connected once, at the first fill, and only to the axis and chart the series
    // has by then; attach it before filling it.
    if (!m_followed.contains(series)) {
        m_followed.insert(series, series);
        // The pointer serves only as a key here. Dropping it lets a later series at the same
        // address be hooked up anew.
        connect(series, &QObject::destroyed, this, [this, series] {
            m_followed.remove(series);
            m_pending.remove(series);
        });
        if (QValueAxis *axis = frequencyAxis(series))
            connect(axis, &QValueAxis::rangeChanged, series, [this, series] { scheduleRefill(series); });
        if (QChart *chart = chartSeries(series)->chart())
            connect(chart, &QChart::plotAreaChanged, series, [this, series] { scheduleRefill(series); });
    }
    refill(series);
}

void UserScanChartFeed::scheduleRefill(QXYSeries *series)
{
    // The axis' ends are set one after the other: one refill for both.
    if (m_pending.value(series))
        return;
    m_pending.insert(series, true);
    QTimer::singleShot(0, series, [this, series] {
        // A direct fill() in the meantime has already cleared the mark, and this late call then
        // has nothing left to do.
        if (!m_pending.value(series))
            return;
        refill(series);
    });
}

void UserScanChartFeed::refill(QXYSeries *series)
{
    // Cleared before the work, so that a change arriving during it can schedule another refill.
    m_pending.insert(series, false);
    const Scan scan = m_source ? m_source() : Scan();
    double from = 150.0;
    double to = 2000.0;
    if (QValueAxis *axis = frequencyAxis(series)) {
        from = axis->min();
        to = axis->max();
    }
    int columns = DefaultColumns;
    if (QChart *chart = chartSeries(series)->chart()) {
        if (chart->plotArea().width() >= 1.0)
            // Two columns a pixel: a pixel wherever the plot area falls on
            // the screen's grid takes a stroke over its whole height.
            columns = 2 * int(std::ceil(chart->plotArea().width()));
    }
    const QVector<QPointF> points = columnCurve(scan, from, to, columns, FloorLevel, HighestLevel);
    // With unequal lists the series keeps the points it had instead of going blank.
    if (scan.frequenciesHz.size() != scan.levels.size())
        return;
    series->replace(points);
}
