/*
 * Checks how DataManager finds the limits and the tuning step of a model-band and how it moves
 * typed frequencies onto them. A key of the form model_band is looked up in a built-in table,
 * where a band may have several ranges with a gap between them; an unknown key gets 150 to 2000
 * MHz with a step of 0.001. The calls that take names or ids besides turn to the profile library
 * when the table lacks the key. One manager and one small library are set up in initTestCase() and
 * shared by all tests, which only query them.
 */
#include "datamanager/datamanager.h"
#include "fixture_datamanager.h"
#include "model/band.h"
#include "model/devicelibrary.h"
#include "model/manufacture.h"
#include "model/model.h"

#include <QtTest>

#include <memory>

// Valid frequency ranges of the built-in model-bands, the fallbacks to the
// profile library and the correction of typed frequencies onto the ranges
// and the tuning step.
class TestValidRanges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void limitsOfKeys_data();
    void limitsOfKeys();
    void roundingToStep_data();
    void roundingToStep();
    void correctionWithModelBand_data();
    void correctionWithModelBand();
    void correctionWithExplicitRange_data();
    void correctionWithExplicitRange();
    void inputRangeCheck_data();
    void inputRangeCheck();
    void rangeMessage_data();
    void rangeMessage();
    void tableKeysNeverAskTheLibrary();
    void otherKeysAskTheLibrary();

private:
    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
    // Given as parent to the library objects. cleanupTestCase() destroys the manager while this
    // member still exists, so the library objects outlive the manager that refers to them.
    QObject m_libraryOwner;
};

void TestValidRanges::initTestCase()
{
    m_fixture = std::make_unique<DataManagerFixture>();
    QVERIFY(m_fixture->isValid());
    m_manager = std::make_unique<DataManager>();

    // Library bands: one named like a table key with other limits, and one
    // that the table does not know.
    auto addBand = [this](int manuId, const QString &manu, const QString &modelName, const QString &bandName,
                          double start, double end, double step) {
        // Model and band both get id 1 under either manufacturer, so in the id lookups only the
        // manufacturer id tells the two library bands apart.
        auto *m = new Manufacture(&m_libraryOwner);
        m->setManufactureID(manuId);
        m->setManufactureName(manu);
        auto *model = new Model(&m_libraryOwner);
        model->setModelID(1);
        model->setModelName(modelName);
        model->setManufactureID(manuId);
        m->addModel(model);
        auto *band = new Band(&m_libraryOwner);
        band->setBandID(1);
        band->setBandName(bandName);
        band->setModelID(1);
        band->setFreqStart(start);
        band->setFreqEnd(end);
        band->setStepSize(step);
        model->addBand(band);
        return m;
    };
    QList<QObject *> list;
    // The first entry forms the table key KLV-Q7740_ZA1, but its limits and step all differ from
    // the table's, so an answer from the wrong source shows at once.
    list << addBand(1, "Brennick", "KLV-Q7740", "ZA1", 400.0, 900.0, 0.5)
         << addBand(2, "Other", "X-100", "B1", 520.0, 560.0, 0.05);
    m_manager->deviceLibrary()->setListModelProfile(list);
}

void TestValidRanges::cleanupTestCase()
{
    m_manager.reset();
    m_fixture.reset();
}

void TestValidRanges::limitsOfKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<double>("step");

    // RA1 consists of 470.125 to 607.875 and 657.1 to 662.9. The limits are the start of the first
    // range and the end of the last; the gap does not show in them. Case and outer blanks of the
    // key do not matter.
    QTest::newRow("two ranges, lower case, blanks around") << " klv-q7740_ra1 " << 470.125 << 662.9 << 0.025;
    QTest::newRow("smaller series") << "KLV-QD6630_VE1" << 806.125 << 809.75 << 0.125;
    QTest::newRow("VA1") << "KLV-Q7740_VA1" << 700.125 << 819.875 << 0.025;
    QTest::newRow("empty key") << "" << 150.0 << 2000.0 << 0.001;
    // The library has this band with 520 to 560, yet a lookup by key alone does not consult it and
    // gives the defaults.
    QTest::newRow("unknown key") << "X-100_B1" << 150.0 << 2000.0 << 0.001;
    QTest::newRow("blank instead of _") << "KLV-Q7740 ZA1" << 150.0 << 2000.0 << 0.001;
}

void TestValidRanges::limitsOfKeys()
{
    QFETCH(QString, key);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(double, step);
    // QCOMPARE compares doubles with a small relative tolerance, so tiny binary rounding
    // differences do not fail a row.
    QCOMPARE(m_manager->getMinValidFreq(key), lowest);
    QCOMPARE(m_manager->getMaxValidFreq(key), highest);
    QCOMPARE(m_manager->getFrequencyStep(key), step);
}

void TestValidRanges::roundingToStep_data()
{
    QTest::addColumn<double>("freq");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("expected");

    // 500.013 / 0.025 is 20000.52, so the nearest multiple is 20001 * 0.025 = 500.025.
    QTest::newRow("nearest multiple above") << 500.013 << 0.025 << 500.025;
    QTest::newRow("half-way, 0.025, goes down") << 500.0125 << 0.025 << 500.0;
    // 470.1375 lies between 18805 and 18806 steps and must land on 18805 * 0.025 = 470.125.
    QTest::newRow("half-way 470.1375") << 470.1375 << 0.025 << 470.125;
    // 0.125 is exact in binary, so the quotient is exactly 6449.5. It goes up to 6450, which gives
    // 806.25.
    QTest::newRow("half-way, 0.125, goes up") << 806.1875 << 0.125 << 806.25;
    QTest::newRow("on the grid") << 606.0 << 0.025 << 606.0;
    QTest::newRow("fine step") << 1999.9996 << 0.001 << 2000.0;
    // A step of zero defines no grid to round to, so the value comes back unchanged.
    QTest::newRow("zero step leaves the value") << 512.3 << 0.0 << 512.3;
}

void TestValidRanges::roundingToStep()
{
    QFETCH(double, freq);
    QFETCH(double, step);
    QFETCH(double, expected);
    QCOMPARE(DataManager::roundToStep(freq, step), expected);
}

void TestValidRanges::correctionWithModelBand_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("freq");
    QTest::addColumn<bool>("isRangeType");
    QTest::addColumn<bool>("isFreqStart");
    QTest::addColumn<double>("expected");

    const QString ra1 = QStringLiteral("KLV-Q7740_RA1");
    QTest::newRow("inside: onto the step") << ra1 << 500.013 << false << false << 500.025;
    QTest::newRow("inside, range start edge") << ra1 << 470.125 << true << true << 470.125;
    QTest::newRow("inside, range end edge") << ra1 << 662.9 << true << false << 662.9;
    // 630 lies between 607.875 and 657.1. A start moves up to where the next range begins, so that
    // a range can extend upwards from it.
    QTest::newRow("gap, start: range above") << ra1 << 630.0 << true << true << 657.1;
    QTest::newRow("gap, start without range type") << ra1 << 630.0 << false << true << 657.1;
    // A range end moves the other way, down to the end of the range below, so it never lands on
    // the first frequency of a range.
    QTest::newRow("gap, range end: range below") << ra1 << 630.0 << true << false << 607.875;
    // A single value goes to the nearer edge: 630 is 22.125 above 607.875 but 27.1 below 657.1.
    QTest::newRow("gap, single value: nearer is below") << ra1 << 630.0 << false << false << 607.875;
    // 640 is 32.125 above the lower edge and only 17.1 below the upper one.
    QTest::newRow("gap, single value: nearer is above") << ra1 << 640.0 << false << false << 657.1;
    QTest::newRow("above all, end") << ra1 << 700.0 << false << false << 662.9;
    QTest::newRow("above all, range end") << ra1 << 700.0 << true << false << 662.9;
    // Not clamped to 662.9: a start there would leave no room for an end, so it becomes the start
    // of the last range.
    QTest::newRow("above all, start") << ra1 << 700.0 << true << true << 657.1;
    QTest::newRow("below all, single value") << ra1 << 400.0 << false << false << 470.125;
    QTest::newRow("below all, start") << ra1 << 400.0 << true << true << 470.125;
    // The mirror case: a range end below everything becomes the end of the first range, not its
    // start.
    QTest::newRow("below all, range end") << ra1 << 400.0 << true << false << 607.875;
    QTest::newRow("lower-case key") << " klv-q7740_ra1" << 630.0 << true << true << 657.1;
    QTest::newRow("unknown key, above, end") << "X-100_B1" << 2500.0 << false << false << 2000.0;
    // An unknown key has one range, 150 to 2000, so a start above it falls back to 150.
    QTest::newRow("unknown key, above, start") << "X-100_B1" << 2500.0 << true << true << 150.0;
    QTest::newRow("unknown key, below") << "" << 100.0 << false << false << 150.0;
    QTest::newRow("unknown key, below, range end") << "" << 100.0 << true << false << 2000.0;
    QTest::newRow("unknown key, inside: 1 kHz grid") << "" << 512.0504 << false << false << 512.05;
}

void TestValidRanges::correctionWithModelBand()
{
    QFETCH(QString, key);
    QFETCH(double, freq);
    QFETCH(bool, isRangeType);
    QFETCH(bool, isFreqStart);
    QFETCH(double, expected);
    QCOMPARE(m_manager->correctFreqByStep(freq, isRangeType, isFreqStart, key), expected);
}

void TestValidRanges::correctionWithExplicitRange_data()
{
    QTest::addColumn<double>("freq");
    QTest::addColumn<bool>("isFreqStart");
    QTest::addColumn<double>("expected");

    QTest::newRow("at the start, start") << 470.0 << true << 470.0;
    // The limits themselves count as outside here. An end typed as 470 would make an empty range,
    // so it becomes 700; likewise a start typed as 700 becomes 470.
    QTest::newRow("at the start, end") << 470.0 << false << 700.0;
    QTest::newRow("at the end, start") << 700.0 << true << 470.0;
    // The side on which the value lies does not matter: an end outside the range always becomes
    // the upper limit, a start the lower one.
    QTest::newRow("below") << 100.0 << false << 700.0;
    QTest::newRow("inside") << 500.013 << true << 500.025;
}

void TestValidRanges::correctionWithExplicitRange()
{
    QFETCH(double, freq);
    QFETCH(bool, isFreqStart);
    QFETCH(double, expected);
    // This overload takes the limits and the step directly, so no key is looked up.
    QCOMPARE(m_manager->correctFreqByStep(freq, 470.0, 700.0, 0.025, isFreqStart), expected);
}

void TestValidRanges::inputRangeCheck_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<bool>("expected");

    QTest::newRow("inside the first range") << "KLV-Q7740_RA1" << 500.0 << 600.0 << true;
    // 600 and 660 are each valid, but in different ranges. Both ends have to lie in the same one.
    QTest::newRow("across the gap") << "KLV-Q7740_RA1" << 600.0 << 660.0 << false;
    QTest::newRow("inside the second range") << "KLV-Q7740_RA1" << 657.1 << 662.9 << true;
    QTest::newRow("in the gap") << "KLV-Q7740_RA1" << 620.0 << 630.0 << false;
    // The check only concerns bands with more than one range. With a single range it answers true
    // even for 100 to 3000, so true does not mean that the values are within the limits.
    QTest::newRow("single range: anything") << "KLV-Q7740_ZA1" << 100.0 << 3000.0 << true;
    QTest::newRow("unknown key: anything") << "" << 100.0 << 3000.0 << true;
}

void TestValidRanges::inputRangeCheck()
{
    QFETCH(QString, key);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(bool, expected);
    QCOMPARE(m_manager->checkCorrectInputRange(start, end, key), expected);
}

void TestValidRanges::rangeMessage_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    // The message names the outer limits with three decimals, so 662.9 reads 662.900 and the gap
    // is not mentioned.
    QTest::newRow("RA1") << "KLV-Q7740_RA1"
                         << "Frequency have to from 470.125 to 662.900";
    QTest::newRow("empty") << ""
                           << "Frequency have to from 150.000 to 2000.000";
}

void TestValidRanges::rangeMessage()
{
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QCOMPARE(m_manager->getValidFreqRangeMsg(key), expected);
}

void TestValidRanges::tableKeysNeverAskTheLibrary()
{
    // The library holds KLV-Q7740 / ZA1 with 400 - 900 MHz; the table wins.
    QCOMPARE(m_manager->getStartFreqValid(" Brennick ", " KLV-Q7740 ", " ZA1 "), 470.125);
    QCOMPARE(m_manager->getEndFreqValid("Brennick", "KLV-Q7740", "ZA1"), 699.875);
    QCOMPARE(m_manager->getFrequencyStepOfDevice("Brennick", "KLV-Q7740", "ZA1"), 0.025);
    // The ids 1, 1, 1 point to the library band with 400 to 900, but the key passed along is in
    // the table and decides.
    QCOMPARE(m_manager->getFreqStartOfDevice(1, 1, 1, "KLV-Q7740_ZA1"), 470.125);
    QCOMPARE(m_manager->getFreqEndOfDevice(1, 1, 1, "KLV-Q7740_ZA1"), 699.875);
}

void TestValidRanges::otherKeysAskTheLibrary()
{
    // X-100_B1 is not in the table, so the names lead to the library band. Blanks around them are
    // ignored, as the next line shows.
    QCOMPARE(m_manager->getStartFreqValid("Other", "X-100", "B1"), 520.0);
    QCOMPARE(m_manager->getEndFreqValid(" Other", "X-100 ", "B1"), 560.0);
    QCOMPARE(m_manager->getFrequencyStepOfDevice("Other", "X-100", "B1"), 0.05);
    QCOMPARE(m_manager->getFreqStartOfDevice(2, 1, 1, "X-100_B1"), 520.0);
    QCOMPARE(m_manager->getFreqEndOfDevice(2, 1, 1, "X-100_B1"), 560.0);
    QCOMPARE(m_manager->getFreqStartOfModelProfile("Other", "X-100", "B1"), 520.0);
    QCOMPARE(m_manager->getFreqEndOfModelProfile("Other", "X-100", "B1"), 560.0);
    // Takes ids only: manufacturer 2, model 1, band 1. There is no key, so the answer comes from
    // the library band.
    QCOMPARE(m_manager->getFreqStartValid(2, 1, 1), 520.0);
    QCOMPARE(m_manager->getFreqEndValid(2, 1, 1), 560.0);
    // A band the library does not know either: the wide defaults.
    QCOMPARE(m_manager->getStartFreqValid("None", "Y", "Z"), 150.0);
    // The same limits that an unknown key gives, so a failed lookup still returns a usable range
    // and not zero.
    QCOMPARE(m_manager->getEndFreqValid("None", "Y", "Z"), 2000.0);
}

// Creates only a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestValidRanges)
#include "tst_validranges.moc"
