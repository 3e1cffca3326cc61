/*
 * Pins the conversions between MHz held as a double and whole kHz or Hz, and the comparison of two
 * such frequencies. Most decimal fractions have no exact double, so the rows centre on rounding,
 * and on -1, which marks a frequency as not set and must pass through unscaled.
 */
#include "frequencyunits.h"

#include <QtTest>

class TestFrequencyUnits : public QObject
{
    Q_OBJECT
private slots:
    void mhzToKhz_data();
    void mhzToKhz();
    void mhzToHzText_data();
    void mhzToHzText();
    void roundTripOverGrid();
    void sameFrequency_data();
    void sameFrequency();
};

void TestFrequencyUnits::mhzToKhz_data()
{
    QTest::addColumn<double>("mhz");
    QTest::addColumn<qint64>("khz");
    QTest::newRow("plain") << 470.125 << qint64(470125);
    // 512.05 * 1000 is 512049.99999999994 as a double: truncation would lose a kHz.
    QTest::newRow("rounding needed") << 512.05 << qint64(512050);
    // Scaled like a frequency, the marker would become -1000 and no longer be recognised.
    QTest::newRow("not set") << -1.0 << qint64(-1);
    QTest::newRow("zero") << 0.0 << qint64(0);
    QTest::newRow("sub-kHz rounds") << 470.1254 << qint64(470125);
}

void TestFrequencyUnits::mhzToKhz()
{
    QFETCH(double, mhz);
    // QTEST compares with the named column of the current row, so the expected value needs no
    // QFETCH.
    QTEST(FrequencyUnits::mhzToKhz(mhz), "khz");
}

void TestFrequencyUnits::mhzToHzText_data()
{
    QTest::addColumn<double>("mhz");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << 470.125 << "470125000";
    QTest::newRow("rounding needed") << 512.05 << "512050000";
    QTest::newRow("not set") << -1.0 << "-1";
}

void TestFrequencyUnits::mhzToHzText()
{
    QFETCH(double, mhz);
    QTEST(FrequencyUnits::mhzToHzText(mhz), "text");
}

void TestFrequencyUnits::roundTripOverGrid()
{
    // Every 25 kHz step from 470 to 700 MHz survives MHz -> kHz -> MHz -> Hz exactly.
    for (qint64 khz = 470000; khz <= 700000; khz += 25) {
        const double mhz = FrequencyUnits::khzToMhz(khz);
        QCOMPARE(FrequencyUnits::mhzToKhz(mhz), khz);
        QCOMPARE(FrequencyUnits::mhzToHz(mhz), khz * 1000);
    }
    QCOMPARE(FrequencyUnits::khzToMhz(-1), -1.0);
    QCOMPARE(FrequencyUnits::hzToMhz(470125000), 470.125);
}

void TestFrequencyUnits::sameFrequency_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("equal") << 470.125 << 470.125 << true;
    // Half a kHz still counts as the same and a full kHz does not, so the tolerance lies between
    // them.
    QTest::newRow("within tolerance") << 470.125 << 470.1255 << true;
    QTest::newRow("one kHz apart") << 470.125 << 470.126 << false;
    // With the row above this covers both signs of the difference; a comparison that forgot the
    // absolute value would fail one of them.
    QTest::newRow("one kHz apart, larger first") << 1999.999 << 1999.998 << false;
    QTest::newRow("computed on the way") << 470.1 + 0.025 << 470.125 << true;
    QTest::newRow("25 kHz apart") << 470.125 << 470.15 << false;
    QTest::newRow("both not set") << -1.0 << -1.0 << true;
    QTest::newRow("one not set") << -1.0 << 470.125 << false;
}

void TestFrequencyUnits::sameFrequency()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QTEST(FrequencyUnits::sameFrequency(a, b), "same");
}

QTEST_GUILESS_MAIN(TestFrequencyUnits)
#include "tst_frequencyunits.moc"
