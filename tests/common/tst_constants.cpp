/*
 * Looks up band limits by model key and pins the constant texts and lists built at program start.
 * Each row of the limits table goes through both lookups, the range pointer and the limits struct,
 * so the two have to agree on whether a key is known. The other tests compare composed texts and
 * list positions with values spelled out here.
 */
#include "constants.h"

#include <QtTest>

class TstConstants : public QObject
{
    Q_OBJECT

private slots:
    void modelBandLimits_data();
    void modelBandLimits();
    void composedTexts();
    void larkGroupCodes();
};

void TstConstants::modelBandLimits_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<double>("step");

    QTest::newRow("exact key") << "KLV-Q7740_ZA1" << true << 470.125 << 699.875 << 0.025;
    QTest::newRow("lower case with blanks") << "  klv-q7740_za1 \t" << true << 470.125 << 699.875 << 0.025;
    // The limits span both ranges, so lowest to highest can contain a gap that belongs to neither.
    QTest::newRow("two ranges: first start, last end")
        << "KLV-Q7740_RA1" << true << 470.125 << 662.9 << 0.025;
    QTest::newRow("lark band") << "klv-qd6630_ve1" << true << 806.125 << 809.75 << 0.125;
    // A key that is not found still yields numbers, 150 to 2000 in steps of 0.001; only the found
    // flag tells them from a real band.
    QTest::newRow("model name alone") << "KLV-Q7740" << false << 150.0 << 2000.0 << 0.001;
    QTest::newRow("empty key") << "" << false << 150.0 << 2000.0 << 0.001;
    QTest::newRow("inner blank is not trimmed") << "KLV-Q7740 _ZA1" << false << 150.0 << 2000.0 << 0.001;
}

void TstConstants::modelBandLimits()
{
    QFETCH(QString, key);
    QFETCH(bool, found);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(double, step);

    QCOMPARE(findModelBandRange(key) != nullptr, found);
    // Without the leading :: the name would resolve to this test slot, which takes no argument.
    const ModelBandLimits limits = ::modelBandLimits(key);
    QCOMPARE(limits.found, found);
    QCOMPARE(limits.lowest, lowest);
    QCOMPARE(limits.highest, highest);
    QCOMPARE(limits.step, step);
}

void TstConstants::composedTexts()
{
    // Texts built from other globals of the same file during static initialisation.
    QCOMPARE(APP_PLATFORM_ID, QStringLiteral("spltool-win-x86"));
    QCOMPARE(UPDATE_VERSION_URL, QStringLiteral("https://") + UPDATE_SERVER_HOST +
                                     QStringLiteral("/api/applications/spltool-win-x86/versions/latest"));
    QCOMPARE(UPDATE_FOLDER, QStringLiteral("/SpectrallUpdate/"));
    QCOMPARE(CHANNEL_NAME_BLANK, QString(8, QLatin1Char(' ')));
    QCOMPARE(ALERT_NO_CHANNEL, QStringLiteral("-") + QString(24, QLatin1Char('1')));
}

void TstConstants::larkGroupCodes()
{
    QCOMPARE(LARK_GROUP_LIST.size(), 17);
    QCOMPARE(LARK_GROUP_LIST.first(), QStringLiteral("BA"));
    // Letters come before digits: BA at index 0 to BK at 10 are eleven codes, B1 at 11 to B6 at 16
    // six more, 17 together.
    QCOMPARE(LARK_GROUP_LIST.at(10), QStringLiteral("BK"));
    QCOMPARE(LARK_GROUP_LIST.at(11), QStringLiteral("B1"));
    QCOMPARE(LARK_GROUP_LIST.last(), QStringLiteral("B6"));
    QCOMPARE(RF_MODE_NAMES[1], QStringLiteral("High Density"));
}

QTEST_GUILESS_MAIN(TstConstants)
#include "tst_constants.moc"
