#pragma once

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QVector>

#include <functional>

namespace QtCharts {
class QXYSeries;
}

// Fills chart series with an RF scan's curve as far as their plot area can
// show it: over the series' frequency axis, for every half pixel column the first,
// lowest, highest and last point of the curve in it, in their order, placed
// at the column's middle (the same line as all points give, at most four
// points a column). A series given once
// is filled again by itself when its axis range or its plot area changes.
class UserScanChartFeed : public QObject
{
    Q_OBJECT

public:
    // The scan: frequencies (Hz, ascending), levels (dBm), step (MHz).
    struct Scan
    {
        QVector<double> frequenciesHz;
        QVector<int> levels;
        double stepMHz = 0.1;
    };
    using Source = std::function<Scan()>;

    explicit UserScanChartFeed(Source source, QObject *parent = nullptr);

    // Fills series now, and from now on on every change of its window.
    void fill(QtCharts::QXYSeries *series);

    // The curve of scan: levels outside floorLevel..highestLevel left out,
    // gaps wider than a step dropping to floorLevel; each of its points
    // (MHz, dBm) from the last at or below fromMHz to the first at or above
    // toMHz given to add. False when the lists differ in length.
    static bool curve(const Scan &scan, double fromMHz, double toMHz, int floorLevel, int highestLevel,
                      const std::function<void(const QPointF &)> &add);
    // The curve between fromMHz and toMHz reduced to columns pixel columns.
    static QVector<QPointF> columnCurve(const Scan &scan, double fromMHz, double toMHz, int columns,
                                        int floorLevel, int highestLevel);

    // The scan's points reduced to columns pixel columns between fromMHz and
    // toMHz (points outside fall into the edge columns): for every column and
    // every run of neighbours in it the first, lowest, highest and last
    // point (at the column's middle when the run holds more than one). Where neighbours lie more than a step
    // apart (kHz rounded, as the overview draws it) a point of NaN frequency (level FloorLevel) is put
    // between them.
    static void overview(const Scan &scan, double fromMHz, double toMHz, int columns,
                         QVector<double> *frequenciesHz, QVector<int> *levels);

    static constexpr int FloorLevel = -120;
    static constexpr int HighestLevel = -21;

private:
    void refill(QtCharts::QXYSeries *series);
    void scheduleRefill(QtCharts::QXYSeries *series);

    Source m_source;
    QHash<QtCharts::QXYSeries *, QPointer<QtCharts::QXYSeries>> m_followed;
    QHash<QtCharts::QXYSeries *, bool> m_pending;
};
