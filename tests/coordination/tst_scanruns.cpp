#include "scanruns.h"

#include <QtTest>

// The ranges an RF scan's trace lists: one per run above the threshold at
// the kHz the RF Scan window shows, a single frequency for a run of one kHz.
class TstScanRuns : public QObject
{
    Q_OBJECT

private slots:
    void runs_data();
    void runs();
    void limitCountsWhatIsLeftOut();
};

namespace {

// "kHz:level" points, already in frequency order; a kHz with a fraction
// gives Hz below the kHz ("472301.4:-50").
void points(const QString &text, QVector<double> &frequencies, QVector<int> &levels)
{
    for (const QString &point : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        frequencies.append(point.section(QLatin1Char(':'), 0, 0).toDouble() * 1000.0);
        levels.append(point.section(QLatin1Char(':'), 1, 1).toInt());
    }
}

// A range as the window shows it: "Single 472.301" or "Range 472.301-472.334".
QString shown(const ScanRuns::Run &run)
{
    const auto mhz = [](double hz) {
        return QString::number(hz / 1e6, 'f', 3);
    };
    return run.single ? QStringLiteral("Single ") + mhz(run.start)
                      : QStringLiteral("Range ") + mhz(run.start) + QLatin1Char('-') + mhz(run.end);
}

} // namespace

void TstScanRuns::runs_data()
{
    QTest::addColumn<QString>("trace");
    QTest::addColumn<qint64>("maxGapHz");
    QTest::addColumn<QStringList>("ranges");
    QTest::addColumn<QString>("held"); // the last range's point: "kHz:level"

    const qint64 any = LLONG_MAX;
    QTest::newRow("nothing above -85") << "470000:-85 470001:-90" << any << QStringList() << "";
    QTest::newRow("one point") << "470000:-90 470001:-60 470002:-90" << any << QStringList{"Single 470.001"}
                               << "470001:-60";
    QTest::newRow("a run") << "470000:-60 470001:-61 470002:-62 470003:-90" << any
                           << QStringList{"Range 470.000-470.002"} << "470002:-62";
    QTest::newRow("two runs") << "470000:-60 470001:-90 470002:-62" << any
                              << QStringList{"Single 470.000", "Single 470.002"} << "470002:-62";
    // Two passes over the same kHz: one range, the strongest reading held.
    QTest::newRow("a kHz read twice")
        << "472302:-60 472302:-50" << any << QStringList{"Single 472.302"} << "472302:-50";
    QTest::newRow("a run read twice") << "472301:-60 472301:-90 472302:-55 472302:-95" << any
                                      << QStringList{"Range 472.301-472.302"} << "472302:-55";
    // Points below a kHz apart are one frequency as shown.
    QTest::newRow("points within a kHz")
        << "472301.1:-60 472301.3:-61" << any << QStringList{"Single 472.301"} << "472301.1:-60";
    // A kHz above the threshold by one of its readings counts as above.
    QTest::newRow("a kHz below by another reading")
        << "472301:-95 472301:-60 472302:-60" << any << QStringList{"Range 472.301-472.302"} << "472302:-60";
    // A scan's step ends a run where the next point lies farther away.
    QTest::newRow("beyond the step") << "470000:-60 470025:-60 470100:-60" << qint64(25000)
                                     << QStringList{"Range 470.000-470.025", "Single 470.100"}
                                     << "470100:-60";
}

void TstScanRuns::runs()
{
    QFETCH(QString, trace);
    QFETCH(qint64, maxGapHz);
    QFETCH(QStringList, ranges);
    QFETCH(QString, held);
    QVector<double> frequencies;
    QVector<int> levels;
    points(trace, frequencies, levels);
    int found = -1;
    const QVector<ScanRuns::Run> runs = ScanRuns::find(frequencies, levels, -85, maxGapHz, INT_MAX, &found);
    QStringList texts;
    for (const ScanRuns::Run &run : runs)
        texts << shown(run);
    QCOMPARE(texts, ranges);
    QCOMPARE(found, ranges.size());
    if (!runs.isEmpty()) {
        QCOMPARE(runs.last().last, held.section(QLatin1Char(':'), 0, 0).toDouble() * 1000.0);
        QCOMPARE(runs.last().lastLevel, held.section(QLatin1Char(':'), 1, 1).toInt());
    }
}

void TstScanRuns::limitCountsWhatIsLeftOut()
{
    // Above and below the threshold at every other kHz: a range per two kHz.
    QVector<double> frequencies;
    QVector<int> levels;
    for (int i = 0; i < 100000; ++i) {
        frequencies.append(470000000.0 + i * 1000.0);
        levels.append(i % 2 == 0 ? -50 : -100);
    }
    int found = 0;
    const QVector<ScanRuns::Run> runs = ScanRuns::find(frequencies, levels, -85, LLONG_MAX, 1000, &found);
    QCOMPARE(runs.size(), 1000);
    QCOMPARE(found, 50000);
    QCOMPARE(runs.last().start, 470000000.0 + 999 * 2000.0);
    QVERIFY(runs.last().single);
}

QTEST_GUILESS_MAIN(TstScanRuns)
#include "tst_scanruns.moc"
