// A typed frequency onto the program's grids. The expected values are what
// the field helpers of the documents gave before the arithmetic moved here
// (step correction, the 25 kHz snap of the three-decimal text, step
// correction again): the two must agree to the last bit. The fields that
// keep the snapped value, and those that keep it in a channel's own range,
// take the same arithmetic with its arguments.

#include "frequencyentry.h"

#include <QtTest>

namespace {

// Exact equality (QCOMPARE on doubles is fuzzy), both values in full.
void compareExactly(double actual, double expected)
{
    // The == is deliberate: one differing bit fails the row, and 17 significant digits are enough
    // to tell any two doubles apart in the message. A NaN expectation could not pass here, since
    // NaN equals nothing, itself included. On failure QVERIFY2 returns from this helper only, so
    // the calling test function carries on with its next statement.
    QVERIFY2(actual == expected,
             qPrintable(QStringLiteral("%1 instead of %2")
                            .arg(QString::number(actual, 'g', 17), QString::number(expected, 'g', 17))));
}

} // namespace

// Each test slot is paired with a slot of the same name ending in _data. Qt Test finds both
// through the meta-object, runs the _data slot first to fill a table, then calls the test slot
// once per row. A renamed test therefore needs both names changed together, or it runs without its
// rows.
class TestFrequencyEntry : public QObject
{
    Q_OBJECT
private slots:
    // These have to stay under private slots: Qt Test calls the private slots it finds by name, so
    // a test moved out of this section would compile and silently stop running.
    void snapTo25kHzGrid_data();
    void snapTo25kHzGrid();
    void normalized_data();
    void normalized();
    void documentEntry_data();
    void documentEntry();
    void rangeFree_data();
    void rangeFree();
    void rangeInOrder_data();
    void rangeInOrder();
};

// The rows pin three rules: the value is first rounded to three decimals, then taken to a 25 kHz
// point, and whatever lies outside 150 to 2000 MHz becomes 150. No row here involves a model-band.
void TestFrequencyEntry::snapTo25kHzGrid_data()
{
    QTest::addColumn<double>("typed");
    QTest::addColumn<double>("expected");
    QTest::newRow("470.125") << 470.125 << 470.125;
    // The midpoint between 470.125 and 470.150 is 470.1375. As text this is 470.137, 12 kHz above
    // the lower point and 13 kHz below the upper one, so it goes down.
    QTest::newRow("470.1374") << 470.1374 << 470.125;
    // The double nearest to 470.1375 lies slightly below it, so its three-decimal text is 470.137
    // and it goes down like the row above. Arithmetic on the decimal number as written would give
    // 470.138 and 470.150.
    QTest::newRow("470.1375") << 470.1375 << 470.125;
    // 470.0625 is exactly representable, so this is a true tie in the fourth decimal. It is
    // rounded up to 470.063, which is 13 kHz from 470.050 and 12 kHz from 470.075. Rounding the
    // tie to even would give 470.062 and end at 470.050, so the rounding mode of the text matters
    // here.
    QTest::newRow("470.0625") << 470.0625 << 470.075;
    QTest::newRow("470.1875") << 470.1875 << 470.2;
    QTest::newRow("470.3125") << 470.3125 << 470.325;
    // The snap does not carry into the next MHz. 470.990 is 10 kHz from 471.000 and 15 kHz from
    // 470.975, yet the last grid point of its own MHz is expected. The same holds for 470.9876 and
    // 469.99 below, so a plain round to the nearest multiple of 0.025 would fail these rows.
    QTest::newRow("470.99") << 470.99 << 470.975;
    QTest::newRow("470.9876") << 470.9876 << 470.975;
    QTest::newRow("471") << 471.0 << 471.0;
    QTest::newRow("469.99") << 469.99 << 469.975;
    // Both ends of the range, 150 and 2000, belong to it and come back unchanged.
    QTest::newRow("150") << 150.0 << 150.0;
    QTest::newRow("149.9") << 149.9 << 150.0;
    QTest::newRow("2000") << 2000.0 << 2000.0;
    // A value above the range goes to the low end, not to the nearer high end: 2000.4 gives 150,
    // not 2000. FrequencyEntry::clampedTo25kHzGrid differs on exactly this point, as the "list"
    // rows of documentEntry show.
    QTest::newRow("2000.4") << 2000.4 << 150.0;
    QTest::newRow("2500") << 2500.0 << 150.0;
    QTest::newRow("0") << 0.0 << 150.0;
    QTest::newRow("-5.5") << -5.5 << 150.0;
    QTest::newRow("699.9") << 699.9 << 699.9;
    QTest::newRow("700.0124") << 700.0124 << 700.0;
    QTest::newRow("512.05") << 512.05 << 512.05;
    QTest::newRow("608.2") << 608.2 << 608.2;
    QTest::newRow("632.5") << 632.5 << 632.5;
    QTest::newRow("657") << 657.0 << 657.0;
    QTest::newRow("806.2") << 806.2 << 806.2;
    QTest::newRow("809.9") << 809.9 << 809.9;
    QTest::newRow("808.0625") << 808.0625 << 808.075;
    // Extreme input must still give a usable frequency. A huge number, NaN and infinity end at
    // 150, so a caller does not get a NaN or an infinity back from these.
    QTest::newRow("1e+21") << 1e+21 << 150.0;
    QTest::newRow("NaN") << qQNaN() << 150.0;
    QTest::newRow("Infinity") << qInf() << 150.0;
}

void TestFrequencyEntry::snapTo25kHzGrid()
{
    // QFETCH looks the column up by the variable's name and checks its type at run time, so a
    // column renamed or retyped in the _data slot shows up as a failing test, not as a compile
    // error.
    QFETCH(double, typed);
    QFETCH(double, expected);
    compareExactly(FrequencyEntry::snapTo25kHzGrid(typed), expected);
}

// The same fourteen typed values are run through four model-band settings, each once as a single
// frequency and once as the end of a range. This shows how the fallback for an out-of-range value
// depends on the band and on which end is typed. The rows after them vary the second correction
// and the range the value is kept in.
void TestFrequencyEntry::normalized_data()
{
    // The streamed values of a row are matched to these columns by position. The two bool flags
    // stand side by side with the same type, so swapping them in a row would raise no error, only
    // test another case.
    QTest::addColumn<QString>("modelBand");
    QTest::addColumn<bool>("isRangeType");
    QTest::addColumn<bool>("isFreqStart");
    QTest::addColumn<double>("typed");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("correctAgain");
    QTest::addColumn<double>("low"); // the range the value is kept in; NaN: none
    QTest::addColumn<double>("high");
    // NaN marks an absent limit because no real frequency can be confused with it; zero or a
    // negative number would look like a limit.
    const double none = qQNaN();
    QTest::newRow("no model-band single 470.1374")
        << QStringLiteral("") << false << true << 470.1374 << 470.125 << true << none << none;
    QTest::newRow("no model-band single 470.0625")
        << QStringLiteral("") << false << true << 470.0625 << 470.075 << true << none << none;
    QTest::newRow("no model-band single 470.99")
        << QStringLiteral("") << false << true << 470.99 << 470.975 << true << none << none;
    // A single frequency counts as a start, so out-of-range values fall to the start of the range:
    // both 149.9 and 2500 give 150.
    QTest::newRow("no model-band single 149.9")
        << QStringLiteral("") << false << true << 149.9 << 150.0 << true << none << none;
    QTest::newRow("no model-band single 2500")
        << QStringLiteral("") << false << true << 2500.0 << 150.0 << true << none << none;
    QTest::newRow("no model-band single 699.9")
        << QStringLiteral("") << false << true << 699.9 << 699.9 << true << none << none;
    QTest::newRow("no model-band single 700.0124")
        << QStringLiteral("") << false << true << 700.0124 << 700.0 << true << none << none;
    QTest::newRow("no model-band single 608.2")
        << QStringLiteral("") << false << true << 608.2 << 608.2 << true << none << none;
    QTest::newRow("no model-band single 632.5")
        << QStringLiteral("") << false << true << 632.5 << 632.5 << true << none << none;
    QTest::newRow("no model-band single 657")
        << QStringLiteral("") << false << true << 657.0 << 657.0 << true << none << none;
    QTest::newRow("no model-band single 806.2")
        << QStringLiteral("") << false << true << 806.2 << 806.2 << true << none << none;
    QTest::newRow("no model-band single 809.9")
        << QStringLiteral("") << false << true << 809.9 << 809.9 << true << none << none;
    QTest::newRow("no model-band single 808.0625")
        << QStringLiteral("") << false << true << 808.0625 << 808.075 << true << none << none;
    QTest::newRow("no model-band single NaN")
        << QStringLiteral("") << false << true << qQNaN() << 150.0 << true << none << none;
    // For the end of a range the fallback is the upper limit: 149.9 and 2500 both give 2000 here,
    // against 150 in the single rows. Values inside the range give the same result as for a single
    // frequency.
    QTest::newRow("no model-band range end 470.1374")
        << QStringLiteral("") << true << false << 470.1374 << 470.125 << true << none << none;
    QTest::newRow("no model-band range end 470.0625")
        << QStringLiteral("") << true << false << 470.0625 << 470.075 << true << none << none;
    QTest::newRow("no model-band range end 470.99")
        << QStringLiteral("") << true << false << 470.99 << 470.975 << true << none << none;
    QTest::newRow("no model-band range end 149.9")
        << QStringLiteral("") << true << false << 149.9 << 2000.0 << true << none << none;
    QTest::newRow("no model-band range end 2500")
        << QStringLiteral("") << true << false << 2500.0 << 2000.0 << true << none << none;
    QTest::newRow("no model-band range end 699.9")
        << QStringLiteral("") << true << false << 699.9 << 699.9 << true << none << none;
    QTest::newRow("no model-band range end 700.0124")
        << QStringLiteral("") << true << false << 700.0124 << 700.0 << true << none << none;
    QTest::newRow("no model-band range end 608.2")
        << QStringLiteral("") << true << false << 608.2 << 608.2 << true << none << none;
    QTest::newRow("no model-band range end 632.5")
        << QStringLiteral("") << true << false << 632.5 << 632.5 << true << none << none;
    QTest::newRow("no model-band range end 657")
        << QStringLiteral("") << true << false << 657.0 << 657.0 << true << none << none;
    QTest::newRow("no model-band range end 806.2")
        << QStringLiteral("") << true << false << 806.2 << 806.2 << true << none << none;
    QTest::newRow("no model-band range end 809.9")
        << QStringLiteral("") << true << false << 809.9 << 809.9 << true << none << none;
    QTest::newRow("no model-band range end 808.0625")
        << QStringLiteral("") << true << false << 808.0625 << 808.075 << true << none << none;
    // NaN does not follow the fallback for a range end: without a model-band it gives 150, not
    // 2000. With a model-band, NaN as a range end does land on an upper edge, as the later blocks
    // show.
    QTest::newRow("no model-band range end NaN")
        << QStringLiteral("") << true << false << qQNaN() << 150.0 << true << none << none;
    // With this model-band the usable range narrows to 470.125 to 699.875, and these become the
    // fallbacks: the low edge for a single frequency, the high edge for a range end.
    QTest::newRow("KLV-Q7740_ZA1 single 470.1374")
        << QStringLiteral("KLV-Q7740_ZA1") << false << true << 470.1374 << 470.125 << true << none << none;
    QTest::newRow("KLV-Q7740_ZA1 single 470.0625")
        << QStringLiteral("KLV-Q7740_ZA1") << false << true << 470.0625 << 470.125 << true << none << none;
    // Without a model-band 470.99 gives 470.975, but here it gives 471.0. The band's own step
    // correction runs before the snap and has already carried the value to 471.0, which the snap
    // then leaves alone. Swapping the two steps would change this row.
    QTest::newRow("KLV-Q7740_ZA1 single 470.99")
        << QStringLiteral("KLV-Q7740_ZA1") << false << true << 470.99 << 471.0 << true << none << none;
    QTest::newRow("KLV-Q7740_ZA1 single 149.9")
        << QStringLiteral("KLV-Q7740_ZA1") << false << true << 149.9 << 470.125 << true << none << none;
    QTest::newRow("KLV-Q7740_ZA1 single 2500")
        << QStringLiteral("KLV-Q7740_ZA1") << false << true << 2500.0 << 470.125 << true << none << none;
    // 699.9 is only 25 kHz above the band's high edge of 699.875, yet as a single frequency it
    // goes all the way down to 470.125. The fallback follows the role of the value, not the
    // nearest edge; as a range end the same input gives 699.875.
    QTest::newRow("KLV-Q7740_ZA1 single 699.9")
        << QStringLiteral("KLV-Q7740_ZA1") << false << true << 699.9 << 470.125 << true << none << none;
    QTest::newRow("KLV-Q7740_ZA1 single 700.0124")
        << QStringLiteral("KLV-Q7740_ZA1") << false << true << 700.0124 << 470.125 << true << none << none;
    QTest::newRow("KLV-Q7740_ZA1 single 608.2")
        << QStringLiteral("KLV-Q7740_ZA1") << false << true << 608.2 << 608.2 << true << none << none;
    QTest::newRow("KLV-Q7740_ZA1 single 632.5")
        << QStringLiteral("KLV-Q7740_ZA1") << false << true << 632.5 << 632.5 << true << none << none;
    QTest::newRow("KLV-Q7740_ZA1 single 657")
        << QStringLiteral("KLV-Q7740_ZA1") << false << true << 657.0 << 657.0 << true << none << none;
    QTest::newRow("KLV-Q7740_ZA1 single 806.2")
        << QStringLiteral("KLV-Q7740_ZA1") << false << true << 806.2 << 470.125 << true << none << none;
    QTest::newRow("KLV-Q7740_ZA1 single 809.9")
        << QStringLiteral("KLV-Q7740_ZA1") << false << true << 809.9 << 470.125 << true << none << none;
    QTest::newRow("KLV-Q7740_ZA1 single 808.0625")
        << QStringLiteral("KLV-Q7740_ZA1") << false << true << 808.0625 << 470.125 << true << none << none;
    QTest::newRow("KLV-Q7740_ZA1 single NaN")
        << QStringLiteral("KLV-Q7740_ZA1") << false << true << qQNaN() << 470.125 << true << none << none;
    QTest::newRow("KLV-Q7740_ZA1 range end 470.1374")
        << QStringLiteral("KLV-Q7740_ZA1") << true << false << 470.1374 << 470.125 << true << none << none;
    QTest::newRow("KLV-Q7740_ZA1 range end 470.0625")
        << QStringLiteral("KLV-Q7740_ZA1") << true << false << 470.0625 << 699.875 << true << none << none;
    QTest::newRow("KLV-Q7740_ZA1 range end 470.99")
        << QStringLiteral("KLV-Q7740_ZA1") << true << false << 470.99 << 471.0 << true << none << none;
    QTest::newRow("KLV-Q7740_ZA1 range end 149.9")
        << QStringLiteral("KLV-Q7740_ZA1") << true << false << 149.9 << 699.875 << true << none << none;
    QTest::newRow("KLV-Q7740_ZA1 range end 2500")
        << QStringLiteral("KLV-Q7740_ZA1") << true << false << 2500.0 << 699.875 << true << none << none;
    QTest::newRow("KLV-Q7740_ZA1 range end 699.9")
        << QStringLiteral("KLV-Q7740_ZA1") << true << false << 699.9 << 699.875 << true << none << none;
    QTest::newRow("KLV-Q7740_ZA1 range end 700.0124")
        << QStringLiteral("KLV-Q7740_ZA1") << true << false << 700.0124 << 699.875 << true << none << none;
    QTest::newRow("KLV-Q7740_ZA1 range end 608.2")
        << QStringLiteral("KLV-Q7740_ZA1") << true << false << 608.2 << 608.2 << true << none << none;
    QTest::newRow("KLV-Q7740_ZA1 range end 632.5")
        << QStringLiteral("KLV-Q7740_ZA1") << true << false << 632.5 << 632.5 << true << none << none;
    QTest::newRow("KLV-Q7740_ZA1 range end 657")
        << QStringLiteral("KLV-Q7740_ZA1") << true << false << 657.0 << 657.0 << true << none << none;
    QTest::newRow("KLV-Q7740_ZA1 range end 806.2")
        << QStringLiteral("KLV-Q7740_ZA1") << true << false << 806.2 << 699.875 << true << none << none;
    QTest::newRow("KLV-Q7740_ZA1 range end 809.9")
        << QStringLiteral("KLV-Q7740_ZA1") << true << false << 809.9 << 699.875 << true << none << none;
    QTest::newRow("KLV-Q7740_ZA1 range end 808.0625")
        << QStringLiteral("KLV-Q7740_ZA1") << true << false << 808.0625 << 699.875 << true << none << none;
    QTest::newRow("KLV-Q7740_ZA1 range end NaN")
        << QStringLiteral("KLV-Q7740_ZA1") << true << false << qQNaN() << 699.875 << true << none << none;
    // This model-band has two separate pieces, 470.125 to 607.875 and 657.1 to 662.9, with a gap
    // between them. Values in the gap and values above the upper piece need their own fallbacks,
    // which the rows below cover.
    QTest::newRow("KLV-Q7740_RA1 single 470.1374")
        << QStringLiteral("KLV-Q7740_RA1") << false << true << 470.1374 << 470.125 << true << none << none;
    QTest::newRow("KLV-Q7740_RA1 single 470.0625")
        << QStringLiteral("KLV-Q7740_RA1") << false << true << 470.0625 << 470.125 << true << none << none;
    QTest::newRow("KLV-Q7740_RA1 single 470.99")
        << QStringLiteral("KLV-Q7740_RA1") << false << true << 470.99 << 471.0 << true << none << none;
    QTest::newRow("KLV-Q7740_RA1 single 149.9")
        << QStringLiteral("KLV-Q7740_RA1") << false << true << 149.9 << 470.125 << true << none << none;
    // Above both pieces, a single frequency goes to the start of the upper piece, 657.1, and not
    // to the start of the whole band as 149.9 does.
    QTest::newRow("KLV-Q7740_RA1 single 2500")
        << QStringLiteral("KLV-Q7740_RA1") << false << true << 2500.0 << 657.1 << true << none << none;
    QTest::newRow("KLV-Q7740_RA1 single 699.9")
        << QStringLiteral("KLV-Q7740_RA1") << false << true << 699.9 << 657.1 << true << none << none;
    QTest::newRow("KLV-Q7740_RA1 single 700.0124")
        << QStringLiteral("KLV-Q7740_RA1") << false << true << 700.0124 << 657.1 << true << none << none;
    // 608.2 lies in the gap. A single frequency moves up to the next piece, giving 657.1, while
    // the same value as a range end moves down to the end of the piece below, 607.875. Even 657.0,
    // just 0.1 MHz short of the upper piece, goes down to 607.875 as a range end.
    QTest::newRow("KLV-Q7740_RA1 single 608.2")
        << QStringLiteral("KLV-Q7740_RA1") << false << true << 608.2 << 657.1 << true << none << none;
    QTest::newRow("KLV-Q7740_RA1 single 632.5")
        << QStringLiteral("KLV-Q7740_RA1") << false << true << 632.5 << 657.1 << true << none << none;
    QTest::newRow("KLV-Q7740_RA1 single 657")
        << QStringLiteral("KLV-Q7740_RA1") << false << true << 657.0 << 657.1 << true << none << none;
    QTest::newRow("KLV-Q7740_RA1 single 806.2")
        << QStringLiteral("KLV-Q7740_RA1") << false << true << 806.2 << 657.1 << true << none << none;
    QTest::newRow("KLV-Q7740_RA1 single 809.9")
        << QStringLiteral("KLV-Q7740_RA1") << false << true << 809.9 << 657.1 << true << none << none;
    QTest::newRow("KLV-Q7740_RA1 single 808.0625")
        << QStringLiteral("KLV-Q7740_RA1") << false << true << 808.0625 << 657.1 << true << none << none;
    QTest::newRow("KLV-Q7740_RA1 single NaN")
        << QStringLiteral("KLV-Q7740_RA1") << false << true << qQNaN() << 470.125 << true << none << none;
    QTest::newRow("KLV-Q7740_RA1 range end 470.1374")
        << QStringLiteral("KLV-Q7740_RA1") << true << false << 470.1374 << 470.125 << true << none << none;
    QTest::newRow("KLV-Q7740_RA1 range end 470.0625")
        << QStringLiteral("KLV-Q7740_RA1") << true << false << 470.0625 << 607.875 << true << none << none;
    QTest::newRow("KLV-Q7740_RA1 range end 470.99")
        << QStringLiteral("KLV-Q7740_RA1") << true << false << 470.99 << 471.0 << true << none << none;
    QTest::newRow("KLV-Q7740_RA1 range end 149.9")
        << QStringLiteral("KLV-Q7740_RA1") << true << false << 149.9 << 607.875 << true << none << none;
    // The long literal is intended: it is the next double above 662.9, which is what the step
    // arithmetic yields for this edge. Shortening it to 662.9 would make the exact comparison
    // fail.
    QTest::newRow("KLV-Q7740_RA1 range end 2500") << QStringLiteral("KLV-Q7740_RA1") << true << false
                                                  << 2500.0 << 662.9000000000001 << true << none << none;
    QTest::newRow("KLV-Q7740_RA1 range end 699.9") << QStringLiteral("KLV-Q7740_RA1") << true << false
                                                   << 699.9 << 662.9000000000001 << true << none << none;
    QTest::newRow("KLV-Q7740_RA1 range end 700.0124")
        << QStringLiteral("KLV-Q7740_RA1") << true << false << 700.0124 << 662.9000000000001 << true << none
        << none;
    QTest::newRow("KLV-Q7740_RA1 range end 608.2")
        << QStringLiteral("KLV-Q7740_RA1") << true << false << 608.2 << 607.875 << true << none << none;
    QTest::newRow("KLV-Q7740_RA1 range end 632.5")
        << QStringLiteral("KLV-Q7740_RA1") << true << false << 632.5 << 607.875 << true << none << none;
    QTest::newRow("KLV-Q7740_RA1 range end 657")
        << QStringLiteral("KLV-Q7740_RA1") << true << false << 657.0 << 607.875 << true << none << none;
    QTest::newRow("KLV-Q7740_RA1 range end 806.2") << QStringLiteral("KLV-Q7740_RA1") << true << false
                                                   << 806.2 << 662.9000000000001 << true << none << none;
    QTest::newRow("KLV-Q7740_RA1 range end 809.9") << QStringLiteral("KLV-Q7740_RA1") << true << false
                                                   << 809.9 << 662.9000000000001 << true << none << none;
    QTest::newRow("KLV-Q7740_RA1 range end 808.0625")
        << QStringLiteral("KLV-Q7740_RA1") << true << false << 808.0625 << 662.9000000000001 << true << none
        << none;
    // As a range end NaN takes the end of the lower piece, 607.875, like a value below the band,
    // and not the end of the upper piece.
    QTest::newRow("KLV-Q7740_RA1 range end NaN")
        << QStringLiteral("KLV-Q7740_RA1") << true << false << qQNaN() << 607.875 << true << none << none;
    // This band covers only 806.125 to 809.75, so most of the typed values lie far outside it and
    // simply show the two fallbacks: 806.125 for a single frequency and 809.75 for a range end.
    QTest::newRow("KLV-QD6630_VE1 single 470.1374")
        << QStringLiteral("KLV-QD6630_VE1") << false << true << 470.1374 << 806.125 << true << none << none;
    QTest::newRow("KLV-QD6630_VE1 single 470.0625")
        << QStringLiteral("KLV-QD6630_VE1") << false << true << 470.0625 << 806.125 << true << none << none;
    QTest::newRow("KLV-QD6630_VE1 single 470.99")
        << QStringLiteral("KLV-QD6630_VE1") << false << true << 470.99 << 806.125 << true << none << none;
    QTest::newRow("KLV-QD6630_VE1 single 149.9")
        << QStringLiteral("KLV-QD6630_VE1") << false << true << 149.9 << 806.125 << true << none << none;
    QTest::newRow("KLV-QD6630_VE1 single 2500")
        << QStringLiteral("KLV-QD6630_VE1") << false << true << 2500.0 << 806.125 << true << none << none;
    QTest::newRow("KLV-QD6630_VE1 single 699.9")
        << QStringLiteral("KLV-QD6630_VE1") << false << true << 699.9 << 806.125 << true << none << none;
    QTest::newRow("KLV-QD6630_VE1 single 700.0124")
        << QStringLiteral("KLV-QD6630_VE1") << false << true << 700.0124 << 806.125 << true << none << none;
    QTest::newRow("KLV-QD6630_VE1 single 608.2")
        << QStringLiteral("KLV-QD6630_VE1") << false << true << 608.2 << 806.125 << true << none << none;
    QTest::newRow("KLV-QD6630_VE1 single 632.5")
        << QStringLiteral("KLV-QD6630_VE1") << false << true << 632.5 << 806.125 << true << none << none;
    QTest::newRow("KLV-QD6630_VE1 single 657")
        << QStringLiteral("KLV-QD6630_VE1") << false << true << 657.0 << 806.125 << true << none << none;
    // The step is coarser here, 125 kHz. 806.2 is a valid 25 kHz point but lies between 806.125
    // and 806.25, and goes to the nearer 806.25. In the same way 808.0625 ends at 808.125, not at
    // the 808.075 expected without a model-band.
    QTest::newRow("KLV-QD6630_VE1 single 806.2")
        << QStringLiteral("KLV-QD6630_VE1") << false << true << 806.2 << 806.25 << true << none << none;
    // 809.9 is above the band's last point, 809.75, so the single frequency falls back to the low
    // edge while the range end below stays at 809.75.
    QTest::newRow("KLV-QD6630_VE1 single 809.9")
        << QStringLiteral("KLV-QD6630_VE1") << false << true << 809.9 << 806.125 << true << none << none;
    QTest::newRow("KLV-QD6630_VE1 single 808.0625")
        << QStringLiteral("KLV-QD6630_VE1") << false << true << 808.0625 << 808.125 << true << none << none;
    QTest::newRow("KLV-QD6630_VE1 single NaN")
        << QStringLiteral("KLV-QD6630_VE1") << false << true << qQNaN() << 806.125 << true << none << none;
    QTest::newRow("KLV-QD6630_VE1 range end 470.1374")
        << QStringLiteral("KLV-QD6630_VE1") << true << false << 470.1374 << 809.75 << true << none << none;
    QTest::newRow("KLV-QD6630_VE1 range end 470.0625")
        << QStringLiteral("KLV-QD6630_VE1") << true << false << 470.0625 << 809.75 << true << none << none;
    QTest::newRow("KLV-QD6630_VE1 range end 470.99")
        << QStringLiteral("KLV-QD6630_VE1") << true << false << 470.99 << 809.75 << true << none << none;
    QTest::newRow("KLV-QD6630_VE1 range end 149.9")
        << QStringLiteral("KLV-QD6630_VE1") << true << false << 149.9 << 809.75 << true << none << none;
    QTest::newRow("KLV-QD6630_VE1 range end 2500")
        << QStringLiteral("KLV-QD6630_VE1") << true << false << 2500.0 << 809.75 << true << none << none;
    QTest::newRow("KLV-QD6630_VE1 range end 699.9")
        << QStringLiteral("KLV-QD6630_VE1") << true << false << 699.9 << 809.75 << true << none << none;
    QTest::newRow("KLV-QD6630_VE1 range end 700.0124")
        << QStringLiteral("KLV-QD6630_VE1") << true << false << 700.0124 << 809.75 << true << none << none;
    QTest::newRow("KLV-QD6630_VE1 range end 608.2")
        << QStringLiteral("KLV-QD6630_VE1") << true << false << 608.2 << 809.75 << true << none << none;
    QTest::newRow("KLV-QD6630_VE1 range end 632.5")
        << QStringLiteral("KLV-QD6630_VE1") << true << false << 632.5 << 809.75 << true << none << none;
    QTest::newRow("KLV-QD6630_VE1 range end 657")
        << QStringLiteral("KLV-QD6630_VE1") << true << false << 657.0 << 809.75 << true << none << none;
    QTest::newRow("KLV-QD6630_VE1 range end 806.2")
        << QStringLiteral("KLV-QD6630_VE1") << true << false << 806.2 << 806.25 << true << none << none;
    QTest::newRow("KLV-QD6630_VE1 range end 809.9")
        << QStringLiteral("KLV-QD6630_VE1") << true << false << 809.9 << 809.75 << true << none << none;
    QTest::newRow("KLV-QD6630_VE1 range end 808.0625")
        << QStringLiteral("KLV-QD6630_VE1") << true << false << 808.0625 << 808.125 << true << none << none;
    QTest::newRow("KLV-QD6630_VE1 range end NaN")
        << QStringLiteral("KLV-QD6630_VE1") << true << false << qQNaN() << 809.75 << true << none << none;
    // The field that keeps the 25 kHz grid point: no second correction.
    QTest::newRow("kept snapped, no model-band range end 149.9")
        << QStringLiteral("") << true << false << 149.9 << 2000.0 << false << none << none;
    QTest::newRow("kept snapped, no model-band range end 2500")
        << QStringLiteral("") << true << false << 2500.0 << 2000.0 << false << none << none;
    // The first correction still applies when the second is switched off: the band's step carries
    // 470.99 to 471.0 before the snap, so the kept grid point is 471.0 and not 470.975.
    QTest::newRow("kept snapped, KLV-Q7740_ZA1 single 470.99")
        << QStringLiteral("KLV-Q7740_ZA1") << false << false << 470.99 << 471.0 << false << none << none;
    // A channel's own range, its edges off the 25 kHz grid: the snap must not
    // carry the value out of it.
    QTest::newRow("range, below its low edge")
        << QStringLiteral("") << false << true << 470.0 << 470.01 << false << 470.01 << 479.99;
    // The value is limited before the snap as well as after it: 485 becomes 479.99, which snaps
    // down to 479.975. Limiting only after the snap would return 479.99 instead.
    QTest::newRow("range, above its high edge")
        << QStringLiteral("") << false << true << 485.0 << 479.975 << false << 470.01 << 479.99;
    // 470.05 is limited to 470.02, whose nearest grid point 470.025 lies above the high edge, so
    // the result is brought back to 470.02. This is the upper counterpart of the low edge case
    // above.
    QTest::newRow("range, the snap past its high edge")
        << QStringLiteral("") << false << false << 470.05 << 470.02 << false << 470.0 << 470.02;
    // Here all the steps are combined. 471.3 is valid for the model-band, but the channel's range
    // ends at 471.0, and the second correction must leave that limit in place.
    QTest::newRow("range and second correction, KLV-Q7740_ZA1")
        << QStringLiteral("KLV-Q7740_ZA1") << false << true << 471.3 << 471.0 << true << 470.5 << 471.0;
    // Within the range the limits have no effect: 470.61 simply goes to the nearest point, 470.6.
    QTest::newRow("range and second correction, inside")
        << QStringLiteral("KLV-Q7740_ZA1") << false << true << 470.61 << 470.6 << true << 470.5 << 471.0;
}

void TestFrequencyEntry::normalized()
{
    QFETCH(QString, modelBand);
    QFETCH(bool, isRangeType);
    QFETCH(bool, isFreqStart);
    QFETCH(double, typed);
    QFETCH(double, expected);
    QFETCH(bool, correctAgain);
    QFETCH(double, low);
    QFETCH(double, high);
    compareExactly(
        FrequencyEntry::normalized(typed, isRangeType, isFreqStart, modelBand, correctAgain, low, high),
        expected);
}

// Every way a document takes a typed frequency, one row per case: "list" is
// the lists without a model-band (exclusions, inclusions, the TV channels'
// edges, the channel-count estimate), which keep 150 - 2000 MHz by clamping;
// "grid" the 25 kHz fields of the device list and settings, where a value
// above 2000 MHz starts the range again at 150; "channel" a channel list cell,
// refused with the channel's reach when out of it and corrected otherwise.
void TestFrequencyEntry::documentEntry_data()
{
    // The path picks the function under test in documentEntry. The band, limit and refusal columns
    // matter to "channel" rows only; the other two kinds fill them with placeholders.
    QTest::addColumn<QString>("path");
    QTest::addColumn<double>("typed");
    QTest::addColumn<QString>("modelBand");
    QTest::addColumn<double>("low"); // the channel's band; NaN: none
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("expected"); // NaN: refused
    QTest::addColumn<QString>("refusal");
    const double none = qQNaN();
    const QString noBand;
    const QString za1 = QStringLiteral("KLV-Q7740_ZA1");
    const QString ra1 = QStringLiteral("KLV-Q7740_RA1");
    // The three lambdas below fix the columns that are constant for their path, so a row states
    // only what varies. Capturing by reference is fine because they are called only while this
    // function runs.
    const auto list = [&](const char *tag, double typed, double expected) {
        QTest::newRow(tag) << QStringLiteral("list") << typed << noBand << none << none << expected
                           << QString();
    };
    // The midpoint lies at 470.0125: 470.012 is 12 kHz from 470.000 and goes down, 470.013 is 12
    // kHz from 470.025 and goes up.
    list("list 470.012", 470.012, 470.0);
    list("list 470.013", 470.013, 470.025);
    list("list 470.0", 470.0, 470.0);
    // Clamping leaves the rule at the top of a MHz unchanged: 599.99 stays below 600 and gives
    // 599.975, as 1999.99 gives 1999.975.
    list("list 599.99", 599.99, 599.975);
    list("list 500.5", 500.5, 500.5);
    list("list 470.0625 (tie goes up)", 470.0625, 470.075);
    list("list 150", 150.0, 150.0);
    list("list 2000", 2000.0, 2000.0);
    list("list 1999.99", 1999.99, 1999.975);
    list("list 149.9996 (150.000 as typed)", 149.9996, 150.0);
    list("list 2000.0004 (2000.000 as typed)", 2000.0004, 2000.0);
    list("list 149.999 below", 149.999, 150.0);
    list("list 100 below", 100.0, 150.0);
    list("list 0 (an empty text)", 0.0, 150.0);
    list("list -5 below", -5.0, 150.0);
    list("list 2000.001 above, not snapped", 2000.001, 2000.0);
    list("list 2100 above", 2100.0, 2000.0);
    list("list 2500 above", 2500.0, 2000.0);
    list("list 9999.999 above", 9999.999, 2000.0);
    // NaN and infinity part ways here. NaN has no side to clamp to and takes the low end, while
    // infinity is clamped like a large number and gives 2000. In snapTo25kHzGrid both give 150.
    list("list no number (a lone point)", qQNaN(), 150.0);
    list("list infinity", qInf(), 2000.0);
    list("list -infinity", -qInf(), 150.0);

    const auto grid = [&](const char *tag, double typed, double expected) {
        QTest::newRow(tag) << QStringLiteral("grid") << typed << noBand << none << none << expected
                           << QString();
    };
    grid("grid 470.13", 470.13, 470.125);
    grid("grid 2000", 2000.0, 2000.0);
    // Compare with "list 2500 above", which gives 2000: the same input has a different result on
    // each path, so the two functions are not interchangeable.
    grid("grid 2500 above starts again at 150", 2500.0, 150.0);
    grid("grid 100 below", 100.0, 150.0);
    grid("grid no number", qQNaN(), 150.0);

    const auto channel = [&](const char *tag, double typed, const QString &modelBand, double low, double high,
                             double expected, const char *refusal) {
        QTest::newRow(tag) << QStringLiteral("channel") << typed << modelBand << low << high << expected
                           << QString::fromLatin1(refusal);
    };
    // The model-band's step takes 520.99 to 521.0. The row without a model-band further down
    // expects 520.975 for the same text.
    channel("channel ZA1 520.99", 520.99, za1, none, none, 521.0, "");
    // The edges of the reach are inclusive. One kHz below the lower one, 470.124 is refused, where
    // normalized on its own would quietly move it to 470.125.
    channel("channel ZA1 470.125 lowest", 470.125, za1, none, none, 470.125, "");
    channel("channel ZA1 699.875 highest", 699.875, za1, none, none, 699.875, "");
    channel("channel ZA1 470.124 below", 470.124, za1, none, none, none,
            "The frequency must be from 470.125 to 699.875 MHz");
    channel("channel ZA1 9999 above", 9999.0, za1, none, none, none,
            "The frequency must be from 470.125 to 699.875 MHz");
    channel("channel ZA1 52 below", 52.0, za1, none, none, none,
            "The frequency must be from 470.125 to 699.875 MHz");
    // 650 is valid for the model-band but outside the channel's own 500 to 600. The limits named
    // in the message are then those of the channel, so the user sees the range that really
    // applies.
    channel("channel ZA1 band 500-600, 650 above it", 650.0, za1, 500.0, 600.0, none,
            "The frequency must be from 500.000 to 600.000 MHz");
    channel("channel ZA1 band 500-600, 550.01", 550.01, za1, 500.0, 600.0, 550.0, "");
    // The reach test looks only at the outer edges, 470.125 and 662.9. 630 in the gap is therefore
    // accepted, and normalized then moves it up to 657.1.
    channel("channel RA1 in the gap 630 goes up", 630.0, ra1, none, none, 657.1, "");
    // The message prints three decimals, so the edge that is stored as 662.9000000000001 reads
    // 662.900.
    channel("channel RA1 663 above", 663.0, ra1, none, none, none,
            "The frequency must be from 470.125 to 662.900 MHz");
    channel("channel no model-band 520.99", 520.99, noBand, 470.0, 608.0, 520.975, "");
    channel("channel no model-band 700 above its band", 700.0, noBand, 470.0, 608.0, none,
            "The frequency must be from 470.000 to 608.000 MHz");
    // NaN is refused here, unlike on the other paths, where it silently becomes 150.
    channel("channel no number", qQNaN(), za1, none, none, none,
            "The frequency must be from 470.125 to 699.875 MHz");
}

void TestFrequencyEntry::documentEntry()
{
    QFETCH(QString, path);
    QFETCH(double, typed);
    QFETCH(QString, modelBand);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, expected);
    QFETCH(QString, refusal);
    if (path == QLatin1String("list")) {
        compareExactly(FrequencyEntry::clampedTo25kHzGrid(typed), expected);
    } else if (path == QLatin1String("grid")) {
        compareExactly(FrequencyEntry::snapTo25kHzGrid(typed), expected);
    } else {
        // refusal and inReach must agree on every row: an empty message means the value is in
        // reach. A change to the reach has to affect both, or a cell could be rejected without a
        // reason or accepted with one.
        QCOMPARE(FrequencyEntry::refusal(typed, modelBand, low, high), refusal);
        QCOMPARE(FrequencyEntry::inReach(typed, modelBand, low, high), refusal.isEmpty());
        // Refused rows carry NaN as the expected value and have to stop here, because
        // compareExactly fails on NaN. The check also mirrors the order of use: reach first,
        // correction only for an accepted value.
        if (refusal.isEmpty())
            compareExactly(FrequencyEntry::normalized(typed, false, true, modelBand, false, low, high),
                           expected);
    }
}

// A model profile's specific frequencies and ranges stay apart: the profile
// holds 500-600, the single frequency 650 and an entry with no ends yet.
void TestFrequencyEntry::rangeFree_data()
{
    // The rows are judged against the three-entry profile built in rangeFree. An entry with a
    // start and no end counts as a single frequency.
    QTest::addColumn<double>("start"); // -1: not set
    QTest::addColumn<double>("end");
    // This is the index of the entry in the profile that is left out of the comparison; -1 leaves
    // none out.
    QTest::addColumn<int>("skip"); // the entry edited
    QTest::addColumn<bool>("free");
    QTest::newRow("apart") << 601.0 << 640.0 << -1 << true;
    // The ends are inclusive, so sharing just the frequency 600 with the range 500 to 600 already
    // counts as a clash.
    QTest::newRow("touching the end") << 600.0 << 640.0 << -1 << false;
    QTest::newRow("touching the start") << 450.0 << 500.0 << -1 << false;
    QTest::newRow("inside") << 520.0 << 580.0 << -1 << false;
    QTest::newRow("enclosing") << 450.0 << 700.0 << -1 << false;
    // Neither typed end lies on the entry at 650, yet the range contains it. Checking only whether
    // the new ends fall inside existing entries would miss this.
    QTest::newRow("enclosing the single frequency") << 640.0 << 660.0 << -1 << false;
    QTest::newRow("single on the single frequency") << 650.0 << -1.0 << -1 << false;
    QTest::newRow("single inside the range") << 550.0 << -1.0 << -1 << false;
    QTest::newRow("single apart") << 625.0 << -1.0 << -1 << true;
    // With only the end set, that one value is checked by itself: 520 lies inside 500 to 600,
    // while 700 in the next row touches nothing.
    QTest::newRow("end only, inside") << -1.0 << 520.0 << -1 << false;
    QTest::newRow("end only, apart") << -1.0 << 700.0 << -1 << true;
    // Row 0 is the range 500 to 600 itself. It may grow to 450 to 620 because it is not compared
    // with its old value. The next row shows that the skip covers this entry alone, as 650 still
    // clashes with entry 1.
    QTest::newRow("the range's own row") << 450.0 << 620.0 << 0 << true;
    QTest::newRow("own row, still on the single frequency") << 450.0 << 650.0 << 0 << false;
    // An unset candidate must not match the unset third entry even though both hold -1, otherwise
    // an empty row would block every other empty row.
    QTest::newRow("nothing set") << -1.0 << -1.0 << -1 << true;
}

void TestFrequencyEntry::rangeFree()
{
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(int, skip);
    QFETCH(bool, free);
    // The order matters because the skip column refers to these positions. A single frequency is
    // stored with equal ends, and -1 marks an end not set.
    const QList<QPair<double, double>> profile{{500.0, 600.0}, {650.0, 650.0}, {-1.0, -1.0}};
    QCOMPARE(FrequencyEntry::rangeFree(profile, start, end, skip), free);
}

// The edges of an exclusion, inclusion or TV channel typed in either order.
void TestFrequencyEntry::rangeInOrder_data()
{
    // The low and high columns are the first and second member of the returned pair. In one row
    // below, first is slightly larger than second.
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("in order") << 470.0 << 480.0 << 470.0 << 480.0;
    QTest::newRow("end below the start") << 480.0 << 470.0 << 470.0 << 480.0;
    QTest::newRow("equal") << 470.0 << 470.0 << 470.0 << 470.0;
    // A difference of less than a kHz is not seen as a wrong order, so the pair comes back as
    // typed, with 470.0005 still in front of 470.0. Callers cannot rely on first <= second to the
    // last digit.
    QTest::newRow("within a kHz: the same frequency") << 470.0005 << 470.0 << 470.0005 << 470.0;
    // From one kHz on the ends are swapped. Together with the row above this fixes the tolerance.
    QTest::newRow("a kHz apart") << 470.001 << 470.0 << 470.0 << 470.001;
    // 150 and 2000 are the values clampedTo25kHzGrid gives for entries outside the range, so edges
    // typed far out and in reverse are still put in order.
    QTest::newRow("clamped edges") << 2000.0 << 150.0 << 150.0 << 2000.0;
}

void TestFrequencyEntry::rangeInOrder()
{
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(double, low);
    QFETCH(double, high);
    const QPair<double, double> ends = FrequencyEntry::rangeInOrder(start, end);
    // The two ends are checked one after the other, and a failure of the first does not stop the
    // second, so a swapped pair reports both values.
    compareExactly(ends.first, low);
    compareExactly(ends.second, high);
}

// This main creates no application object, which is enough because the tests only call functions
// on plain values. A test that needs an event loop would need another main macro. The moc output
// is included after it because the Q_OBJECT class is defined in this .cpp and the generated code
// needs its full definition.
QTEST_APPLESS_MAIN(TestFrequencyEntry)
#include "tst_frequencyentry.moc"
