/*
 * Checks the profile records from the bottom up: the setters of each class, then the lists and
 * frequency rules of Band, then Model and Manufacture, which hold bands and pass calls down to
 * them. Many tests count bandChanged signals with a running total, so each count depends on the
 * calls before it. Taking a row, band or model out of its list does not delete the object, which
 * is why tests keep pointers and free them at the end.
 */
#include "band.h"
#include "common/constants.h"
#include "manufacture.h"
#include "masterdevice.h"
#include "model.h"
#include "settercheck.h"
#include "spacing.h"
#include "specificfrequency.h"
#include "txpowerlist.h"

#include <QtTest>

namespace {

// The caller owns the new object. An unknown name gives null, so a class listed in setterRule_data
// needs a branch here too.
QObject *newRecord(const QString &className)
{
    if (className == QLatin1String("Manufacture"))
        return new Manufacture;
    if (className == QLatin1String("Model"))
        return new Model;
    if (className == QLatin1String("Band"))
        return new Band;
    if (className == QLatin1String("Spacing"))
        return new Spacing;
    if (className == QLatin1String("TXPowerList"))
        return new TXPowerList;
    if (className == QLatin1String("SpecificFrequency"))
        return new SpecificFrequency;
    if (className == QLatin1String("MasterDevice"))
        return new MasterDevice;
    return nullptr;
}

// One specific-frequency row as a test table writes it; its id comes from its place in the list.
struct Row
{
    // 0 is a single frequency, 1 a range, and -1 no type chosen.
    int type;
    // -1.0 in either edge means that the edge is not set.
    double start;
    double end;
};

// A band whose specific-frequency rows get ids 1, 2, 3... in order.
void addRows(Band &band, const QList<Row> &rows)
{
    // The last argument, usage, plays no part in the rules tested with these rows and stays at -1.
    for (const Row &row : rows)
        band.addSpecificFrequency(row.type, row.start, row.end, -1);
}

} // namespace

// Needed for the "rows" columns, whose values travel in a QVariant. The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(QList<Row>)

class TstProfileRecords : public QObject
{
    Q_OBJECT

private slots:
    void setterRule_data();
    void setterRule();
    void bandSetterNormalisations();

    void bandDefaults();
    void addTxPower();
    void specificFrequencyRows();
    void checkValidSpecificFrequency_data();
    void checkValidSpecificFrequency();
    void checkValidValueOfFrequency_data();
    void checkValidValueOfFrequency();
    void updateFreqRange_data();
    void updateFreqRange();
    void channelSpacingPerRfMode();
    void filterAndIntermodulationCopies();

    void modelBands();
    void manufactureDeleteBand();
    void forwardersReachFirstBand();
    void forwardersWithoutRows();
};

// Builds one row per writable property by asking the object itself, so a new property of a listed
// class is tested without a change here.
void TstProfileRecords::setterRule_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("property");
    const QStringList classes = {QStringLiteral("Manufacture"), QStringLiteral("Model"),
                                 QStringLiteral("Band"),        QStringLiteral("Spacing"),
                                 QStringLiteral("TXPowerList"), QStringLiteral("SpecificFrequency"),
                                 QStringLiteral("MasterDevice")};
    for (const QString &className : classes) {
        // This record serves only to list the properties; the row carries names, and the test
        // makes its own object.
        QScopedPointer<QObject> record(newRecord(className));
        for (const QString &property : SetterCheck::writableProperties(record.data())) {
            if (className == QLatin1String("Band") && property == QLatin1String("appEnable"))
                continue; // never signals, see bandSetterNormalisations
            QTest::newRow(qPrintable(className + QLatin1Char('.') + property)) << className << property;
        }
    }
}

void TstProfileRecords::setterRule()
{
    QFETCH(QString, className);
    QFETCH(QString, property);
    // A fresh record for each property, so that no value set by another row can influence the
    // signals.
    QScopedPointer<QObject> record(newRecord(className));
    // checkProperty reports the broken rule as text, and an empty text means that the property
    // passed.
    const QString fault = SetterCheck::checkProperty(record.data(), property.toLatin1().constData());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TstProfileRecords::bandSetterNormalisations()
{
    Band band;
    QSignalSpy spy(&band, &Band::bandChanged);

    // Zero is turned into -1.0 before the comparison with the stored value. On a new band, already
    // at -1.0, that is no change; after 10.0 the same call is one and signals.
    band.setTxPower(0.0);
    QCOMPARE(band.txPower(), -1.0);
    QCOMPARE(spy.count(), 0); // already "not set"
    band.setTxPower(10.0);
    QCOMPARE(spy.count(), 1);
    band.setTxPower(0.0);
    QCOMPARE(band.txPower(), -1.0);
    QCOMPARE(spy.count(), 2);

    band.setAppEnable(true);
    QVERIFY(band.appEnable());
    band.setIsPresetData(true);
    // Still 2: neither of the two calls above sent bandChanged.
    QCOMPARE(spy.count(), 2);

    // A value that is not a number always counts as a change.
    band.setCentralFrequency(qQNaN());
    // NaN is unequal even to itself, so setting it twice signals twice and takes the count from 2
    // to 4.
    band.setCentralFrequency(qQNaN());
    QCOMPARE(spy.count(), 4);

    Spacing spacing;
    QSignalSpy spacingSpy(&spacing, &Spacing::spacingChanged);
    spacing.setRfMode(1);
    spacing.setRfMode(1);
    QCOMPARE(spacingSpy.count(), 1);
}

// Pins what a new Band holds before anything is loaded into it: unset edges and power as -1.0,
// five intermodulation rows, two filters, one channel spacing for mode 0, and empty frequency and
// power lists.
void TstProfileRecords::bandDefaults()
{
    Band band;
    QCOMPARE(band.freqStart(), -1.0);
    QCOMPARE(band.freqEnd(), -1.0);
    QCOMPARE(band.rx(), QStringLiteral("1"));
    QCOMPARE(band.stepSize(), 1.0);
    QCOMPARE(band.txPower(), -1.0);
    QCOMPARE(band.deviceType(), CATEGORY_WIRELESS_MICROPHONE);
    QVERIFY(band.isInFrequencyRange());
    QVERIFY(!band.appEnable());

    const QStringList names = {QStringLiteral("2 Tx/3rd Order"), QStringLiteral("2 Tx/5th Order"),
                               QStringLiteral("2 Tx/7th Order"), QStringLiteral("2 Tx/9th Order"),
                               QStringLiteral("3 Tx/3rd Order")};
    const QList<QObject *> intermod = band.getInterModulationSpacingList();
    QCOMPARE(intermod.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const auto *row = qobject_cast<Spacing *>(intermod.at(i));
        QVERIFY(row);
        // Ids start at 1 while list positions start at 0, a difference that
        // setIntermodulationSpacing callers meet again.
        QCOMPARE(row->id(), i + 1);
        QCOMPARE(row->nameInterModulation(), names.at(i));
        QVERIFY(!row->checked());
        QCOMPARE(row->moreRobust() + row->standard() + row->moreFrequency(), 0.0);
    }
    // The property hands out the same row pointers as the getter, so a change through one is seen
    // through the other.
    QCOMPARE(band.intermodulationSpacing().value<QList<QObject *>>(), intermod);

    QVERIFY(band.filterStart() && band.filterStart()->checked());
    QVERIFY(band.filterEnd() && band.filterEnd()->checked());
    // The two filters must be separate objects, or editing one would change the other.
    QVERIFY(band.filterStart() != band.filterEnd());
    QCOMPARE(band.filterChannelSpacingList().size(), 1);
    QVERIFY(band.filterChannelSpacing()->checked());
    QCOMPARE(band.filterChannelSpacing()->rfMode(), 0);
    QCOMPARE(band.property("channelSpacing").value<Spacing *>(), band.filterChannelSpacing());

    QVERIFY(band.getListSpecificFrequency().isEmpty());
    QVERIFY(band.getListTXPower().isEmpty());
}

// Follows the two forms of addTxPower. The pointer form appends a record with the id it brings;
// the value form makes a row itself, and only if that power is not yet listed.
void TstProfileRecords::addTxPower()
{
    Band band;
    QSignalSpy spy(&band, &Band::bandChanged);
    auto *first = new TXPowerList;
    first->setId(1);
    first->setTxPower(5.0);
    auto *fourth = new TXPowerList;
    fourth->setId(4);
    fourth->setTxPower(50.0);
    band.addTxPower(first);
    band.addTxPower(fourth);
    QCOMPARE(spy.count(), 2);

    // The existing 5.0 row is left entirely alone: no signal, no new row, and its intermodCheck
    // stays false although true is passed.
    band.addTxPower(5.0, true); // already there
    QCOMPARE(spy.count(), 2);
    QCOMPARE(band.getListTXPower().size(), 2);
    QVERIFY(!first->intermodCheck());

    band.addTxPower(10.0, true);
    QCOMPARE(spy.count(), 3);
    // The new id is the highest one plus one, not the first gap: with 1 and 4 in the list it is 5.
    QCOMPARE(band.getMaxIDInTXPowerList(), 5);
    const auto *added = qobject_cast<TXPowerList *>(band.getListTXPower().last());
    QCOMPARE(added->id(), 5);
    QCOMPARE(added->txPower(), 10.0);
    QVERIFY(added->intermodCheck());

    // An unknown id removes nothing and sends no signal.
    band.deleteTxPower(99);
    QCOMPARE(spy.count(), 3);
    band.deleteTxPower(5);
    QCOMPARE(spy.count(), 4);
    QCOMPARE(band.getMaxIDInTXPowerList(), 4);
    // Clearing is silent, so the count stays at 4, and numbering starts again at 1 for the next
    // row.
    band.clearTxPowerList();
    QCOMPARE(spy.count(), 4);
    QCOMPARE(band.getMaxIDInTXPowerList(), 0);
    band.addTxPower(10.0, false);
    QCOMPARE(qobject_cast<TXPowerList *>(band.getListTXPower().first())->id(), 1);
    band.deleteAllTxPower();
    // One signal for the row added above and one for deleteAllTxPower, which unlike
    // clearTxPowerList announces itself.
    QCOMPARE(spy.count(), 6);
    QVERIFY(band.getListTXPower().isEmpty());

    // These three left the list without being deleted, so they are freed here.
    delete first;
    delete fourth;
    delete added;
}

void TstProfileRecords::specificFrequencyRows()
{
    Band band;
    QSignalSpy spy(&band, &Band::bandChanged);
    band.addSpecificFrequency(1, 470.0, 480.0, 2);
    band.addSpecificFrequency(0, 500.0, -1.0, -1);
    QCOMPARE(spy.count(), 2);
    // A copy of the list, taken while the rows are in it. The band's own list is empty at the end,
    // and the rows are freed through this one.
    const QList<QObject *> rows = band.getListSpecificFrequency();
    const auto *range = qobject_cast<SpecificFrequency *>(rows.at(0));
    QCOMPARE(range->id(), 1);
    QCOMPARE(range->type(), 1);
    QCOMPARE(range->freqEnd(), 480.0);
    QCOMPARE(range->usage(), 2);
    // Rows made from values are marked as created.
    QVERIFY(range->isCreate());
    QCOMPARE(qobject_cast<SpecificFrequency *>(rows.at(1))->id(), 2);
    QCOMPARE(band.specificFrequency().value<QList<QObject *>>(), rows);

    auto *loaded = new SpecificFrequency;
    loaded->setId(7);
    band.addSpecificFrequency(loaded);
    QCOMPARE(spy.count(), 2); // loaders append silently
    // The highest id counts, not the number of rows: there are three rows, but the result is 7.
    QCOMPARE(band.getMaxIDInSpecificFrequencyList(), 7);

    // No row has id 3, since the loaded row brought its own 7, so nothing is removed.
    band.deleteSpecificFrequency(3);
    QCOMPARE(spy.count(), 2);
    band.deleteSpecificFrequency(7);
    QCOMPARE(spy.count(), 3);
    band.clearSpecificFrequencyList();
    QCOMPARE(spy.count(), 3);
    QCOMPARE(band.getMaxIDInSpecificFrequencyList(), 0);
    band.addSpecificFrequency(0, 1.0, -1.0, -1);
    band.deleteAllSpecificFrequency();
    // Clearing was silent, so the two more signals come from the added row and from
    // deleteAllSpecificFrequency.
    QCOMPARE(spy.count(), 5);
    QVERIFY(band.getListSpecificFrequency().isEmpty());

    qDeleteAll(rows);
    delete loaded;
}

// A single frequency needs its start, a range needs both edges, and a row without a type never
// passes. One incomplete row fails the whole band, while an empty list is valid.
void TstProfileRecords::checkValidSpecificFrequency_data()
{
    QTest::addColumn<QList<Row>>("rows");
    QTest::addColumn<bool>("valid");

    QTest::newRow("no rows") << QList<Row>{} << true;
    QTest::newRow("single with start") << QList<Row>{{0, 500.0, -1.0}} << true;
    QTest::newRow("single without start") << QList<Row>{{0, -1.0, -1.0}} << false;
    QTest::newRow("range with both") << QList<Row>{{1, 470.0, 480.0}} << true;
    QTest::newRow("range with start only") << QList<Row>{{1, 470.0, -1.0}} << false;
    QTest::newRow("range with end only") << QList<Row>{{1, -1.0, 480.0}} << false;
    QTest::newRow("type none") << QList<Row>{{-1, 470.0, 480.0}} << false;
    QTest::newRow("later row incomplete") << QList<Row>{{0, 500.0, -1.0}, {1, 510.0, -1.0}} << false;
}

void TstProfileRecords::checkValidSpecificFrequency()
{
    QFETCH(QList<Row>, rows);
    QFETCH(bool, valid);
    Band band;
    addRows(band, rows);
    QCOMPARE(band.checkValidSpecificFrequencyModelProfiles(), valid);
    // Freed last, because the check reads through these rows.
    qDeleteAll(band.getListSpecificFrequency());
}

// A frequency is refused when a row other than idSpec covers it, both edges included. A row with
// only one edge set blocks just that value.
void TstProfileRecords::checkValidValueOfFrequency_data()
{
    QTest::addColumn<QList<Row>>("rows");
    QTest::addColumn<int>("idSpec");
    QTest::addColumn<double>("freq");
    QTest::addColumn<bool>("valid");

    // These rows get ids 1, 2 and 3. Row 3 is the one being edited, so at 500.0 it is the upper
    // edge of row 1 that refuses the value, not row 3's own start.
    const QList<Row> rangeThenOwn = {{1, 480.0, 500.0}, {1, 600.0, 610.0}, {0, 500.0, -1.0}};
    QTest::newRow("upper edge of another range") << rangeThenOwn << 3 << 500.0 << false;
    QTest::newRow("lower edge of another range") << rangeThenOwn << 3 << 480.0 << false;
    QTest::newRow("inside another range") << rangeThenOwn << 3 << 605.0 << false;
    QTest::newRow("between ranges") << rangeThenOwn << 3 << 550.0 << true;
    QTest::newRow("just above a range") << rangeThenOwn << 3 << 500.001 << true;
    // A row never clashes with itself, so its current value can be entered again.
    QTest::newRow("only its own row covers it") << QList<Row>{{1, 480.0, 500.0}} << 1 << 500.0 << true;
    // No row has id 2 here, so every row in the list is compared.
    QTest::newRow("another single frequency") << QList<Row>{{0, 512.0, -1.0}} << 2 << 512.0 << false;
    QTest::newRow("row with only an end") << QList<Row>{{1, -1.0, 530.0}} << 2 << 530.0 << false;
    // The row says single frequency, but its edges 470 and 480 are both set, and 475 is refused as
    // inside them.
    QTest::newRow("type is not consulted") << QList<Row>{{0, 470.0, 480.0}} << 2 << 475.0 << false;
    // Without the skip, -1.0 would equal the unset edges and be refused.
    QTest::newRow("unset row is skipped") << QList<Row>{{1, -1.0, -1.0}} << 2 << -1.0 << true;
}

void TstProfileRecords::checkValidValueOfFrequency()
{
    QFETCH(QList<Row>, rows);
    QFETCH(int, idSpec);
    QFETCH(double, freq);
    QFETCH(bool, valid);
    Band band;
    addRows(band, rows);
    QCOMPARE(band.checkValidValueOfFrequency(idSpec, freq), valid);
    qDeleteAll(band.getListSpecificFrequency());
}

// The band's edges become the lowest start and the highest end found in the rows. An edge for
// which no row has a value stays at the 400.0 or 900.0 that the test sets first.
void TstProfileRecords::updateFreqRange_data()
{
    QTest::addColumn<QList<Row>>("rows");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");

    QTest::newRow("no rows keep the edges") << QList<Row>{} << 400.0 << 900.0;
    QTest::newRow("unset rows keep the edges") << QList<Row>{{1, -1.0, -1.0}} << 400.0 << 900.0;
    // The two edges may come from different rows: 470 from the second and 600 from the first.
    QTest::newRow("ranges") << QList<Row>{{1, 500.0, 600.0}, {1, 470.0, 520.0}} << 470.0 << 600.0;
    // A single frequency counts as an end as well as a start, so 650 replaces 607.875.
    QTest::newRow("single above the ranges widens the end")
        << QList<Row>{{1, 470.125, 607.875}, {0, 650.0, -1.0}} << 470.125 << 650.0;
    QTest::newRow("single below the ranges")
        << QList<Row>{{0, 460.0, -1.0}, {1, 470.0, 480.0}} << 460.0 << 480.0;
    QTest::newRow("single only") << QList<Row>{{0, 512.5, -1.0}} << 512.5 << 512.5;
    // The type matters here: a range without an end gives none and 900 stays, while a single
    // frequency such as 512.5 above serves as both.
    QTest::newRow("start only on a range") << QList<Row>{{1, 520.0, -1.0}} << 520.0 << 900.0;
}

void TstProfileRecords::updateFreqRange()
{
    QFETCH(QList<Row>, rows);
    QFETCH(double, start);
    QFETCH(double, end);
    Band band;
    band.setFreqStart(400.0);
    band.setFreqEnd(900.0);
    addRows(band, rows);
    // Made after the setup, so the count of 0 below speaks only for the update, which changes the
    // edges without a signal.
    QSignalSpy spy(&band, &Band::bandChanged);
    band.updateFreqRangeFromSpecificFrequency();
    QCOMPARE(band.freqStart(), start);
    QCOMPARE(band.freqEnd(), end);
    QCOMPARE(spy.count(), 0);
    qDeleteAll(band.getListSpecificFrequency());
}

// A band keeps channel spacings per RF mode, and filterChannelSpacing returns the row for the
// band's current mode. Pointers to both rows are kept to show which one is returned at each step.
void TstProfileRecords::channelSpacingPerRfMode()
{
    Band band;
    Spacing *modeZero = band.filterChannelSpacing();
    band.setRfMode(1);
    QCOMPARE(band.filterChannelSpacing(), modeZero); // no row for mode 1: the last row

    Spacing source;
    source.setId(8);
    source.setStandard(0.35);
    source.setChecked(true);
    source.setRfMode(1);
    // Created after setRfMode(1), so that change is not in the counts below.
    QSignalSpy spy(&band, &Band::bandChanged);
    band.setChannelSpacing(&source);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(band.filterChannelSpacingList().size(), 2);
    // The band is still in mode 1, but now a row for that mode exists and the fallback to the last
    // row is no longer used.
    Spacing *modeOne = band.filterChannelSpacing();
    QVERIFY(modeOne != modeZero);
    QCOMPARE(modeOne->rfMode(), 1);
    QCOMPARE(modeOne->id(), 8);
    QCOMPARE(modeOne->standard(), 0.35);

    source.setStandard(0.5);
    band.setChannelSpacing(&source); // updates the row of mode 1
    QCOMPARE(band.filterChannelSpacingList().size(), 2);
    // Read through the pointer taken earlier: the list stays at two rows and the known row shows
    // the new value.
    QCOMPARE(modeOne->standard(), 0.5);
    band.setRfMode(0);
    QCOMPARE(band.filterChannelSpacing(), modeZero);

    // A null source is accepted. The count of 3 is the total for both spacings, the return to mode
    // 0 and this call.
    band.setChannelSpacing(nullptr);
    QCOMPARE(spy.count(), 3);
}

// A filter takes everything from its source, id and name included. An intermodulation row takes
// only the spacing values and the checked mark, because its id and name say which row it is.
void TstProfileRecords::filterAndIntermodulationCopies()
{
    Band band;
    Spacing source;
    source.setId(3);
    source.setNameInterModulation(QStringLiteral("source"));
    source.setMoreRobust(1.0);
    source.setStandard(2.0);
    source.setMoreFrequency(3.0);
    source.setChecked(false);

    band.setFilterStart(&source);
    QCOMPARE(band.filterStart()->id(), 3);
    QCOMPARE(band.filterStart()->nameInterModulation(), QStringLiteral("source"));
    QCOMPARE(band.filterStart()->moreFrequency(), 3.0);
    QVERIFY(!band.filterStart()->checked());
    // The end filter is untouched by a change to the start filter.
    QVERIFY(band.filterEnd()->checked());

    source.setChecked(true);
    QSignalSpy spy(&band, &Band::bandChanged);
    // The second argument is a position from 0, so 4 means the fifth row, whose id is 5.
    band.setIntermodulationSpacing(&source, 4);
    QCOMPARE(spy.count(), 1);
    const auto *last = qobject_cast<Spacing *>(band.getInterModulationSpacingList().at(4));
    QCOMPARE(last->id(), 5); // keeps its id and name
    QCOMPARE(last->nameInterModulation(), QStringLiteral("3 Tx/3rd Order"));
    QCOMPARE(last->standard(), 2.0);
    QVERIFY(last->checked());

    // With five rows the valid positions are 0 to 4. Both neighbours of that range are ignored
    // without a signal.
    band.setIntermodulationSpacing(&source, 5);
    band.setIntermodulationSpacing(&source, -1);
    QCOMPARE(spy.count(), 1);
}

void TstProfileRecords::modelBands()
{
    Model model;
    QCOMPARE(model.getMaxBandID(), 0);
    // The model numbers this band itself, starting at 1, while addBand below keeps the id its band
    // already has.
    model.newBand(QStringLiteral("ZA1"));
    auto *second = new Band;
    second->setBandID(4);
    second->setBandName(QStringLiteral("VA1"));
    model.addBand(second);

    QCOMPARE(model.bands().first()->bandID(), 1);
    QCOMPARE(model.getMaxBandID(), 4);
    QCOMPARE(model.getIndexBandFromID(4), 1);
    // An unknown id gives -1 as index and an empty text as name.
    QCOMPARE(model.getIndexBandFromID(2), -1);
    QCOMPARE(model.getBandNameFromIdBand(4), QStringLiteral("VA1"));
    QCOMPARE(model.getBandNameFromIdBand(2), QString());

    QVERIFY(!model.hasEnabledBand());
    second->setAppEnable(true);
    QVERIFY(!model.hasEnabledBand()); // enabled, but no range
    // An end alone is enough to count as a range here; the start is still at its -1.0.
    second->setFreqEnd(819.875);
    QVERIFY(model.hasEnabledBand());
    QCOMPARE(model.getEnabledBands().value<QList<QObject *>>(), QList<QObject *>{second});

    // The details go to the first band. The name is written, while empty texts and zeros leave rx,
    // step size and device type at the values of a new band.
    model.saveDetailProfilesInfo(QStringLiteral("New"), QString(), 0.0, 0.0, QString());
    Band *first = model.bands().first();
    QCOMPARE(first->bandName(), QStringLiteral("New"));
    QCOMPARE(first->rx(), QStringLiteral("1"));
    QCOMPARE(first->stepSize(), 1.0);
    QCOMPARE(first->deviceType(), CATEGORY_WIRELESS_MICROPHONE);
    model.saveDetailProfilesInfo(QStringLiteral("New"), QStringLiteral("4"), 25.0, 10.0,
                                 CATEGORY_IN_EAR_MONITOR);
    QCOMPARE(first->rx(), QStringLiteral("4"));
    QCOMPARE(first->stepSize(), 25.0);
    QCOMPARE(first->txPower(), 10.0);
    QCOMPARE(first->deviceType(), CATEGORY_IN_EAR_MONITOR);

    QVERIFY(model.deleteBand(4));
    // The same id again gives false, because the band has already left the list.
    QVERIFY(!model.deleteBand(4));
    QCOMPARE(model.bands().size(), 1);
    delete second;
    delete first;
}

// Deleting is addressed by model id and band id. The test goes from two bands to none and shows
// that a model does not outlive its last band in the list.
void TstProfileRecords::manufactureDeleteBand()
{
    Manufacture manufacture;
    manufacture.newModel(QStringLiteral("KLV-Q7740"), QStringLiteral("ZA1"));
    Model *model = manufacture.models().first();
    QCOMPARE(model->modelID(), 1);
    auto *extra = new Band;
    extra->setBandID(2);
    model->addBand(extra);
    QCOMPARE(manufacture.countBands(), 2);
    QCOMPARE(manufacture.getIdOfModelFromIndex(0), 1);
    // An index outside the list gives -1 instead of reading past either end.
    QCOMPARE(manufacture.getIdOfModelFromIndex(1), -1);
    QCOMPARE(manufacture.getIdOfModelFromIndex(-1), -1);
    QCOMPARE(manufacture.getIndexBandFromID(1, 2), 1);
    QCOMPARE(manufacture.getIndexBandFromID(9, 2), -1);
    QCOMPARE(manufacture.getModelNameFromIdModel(1), QStringLiteral("KLV-Q7740"));

    // Either id being unknown is enough for -1, and nothing is removed.
    QCOMPARE(manufacture.deleteBand(9, 1), -1);
    QCOMPARE(manufacture.deleteBand(1, 9), -1);
    QCOMPARE(manufacture.deleteBand(1, 2), 2);
    QCOMPARE(manufacture.models().size(), 1);
    // Fetched before the delete, as the band can no longer be reached through the model's list
    // afterwards.
    Band *last = model->bands().first();
    QCOMPARE(manufacture.deleteBand(1, 1), 1); // its only band goes, and the model with it
    QVERIFY(manufacture.models().isEmpty());
    // With no models left the highest id is 0, whereas a manufacture with one new model starts at
    // 1.
    QCOMPARE(manufacture.getMaxModelID(), 0);
    delete extra;
    delete last;
    delete model;
}

// Manufacture passes these calls to the first band of its first model. The spy sits on that band,
// so the signals prove where the calls arrive.
void TstProfileRecords::forwardersReachFirstBand()
{
    Manufacture manufacture;
    manufacture.newModel(QStringLiteral("M"), QStringLiteral("B"));
    Model *model = manufacture.models().first();
    Band *band = model->bands().first();
    QSignalSpy spy(band, &Band::bandChanged);

    manufacture.addSpecificFrequency(1, 470.0, 480.0, -1);
    manufacture.addTxPower(10.0, true);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(manufacture.getMaxIDInSpecificFrequencyList(), 1);
    QCOMPARE(manufacture.getMaxIDInTXPowerList(), 1);
    // The row 470 to 480 is complete, so the answer is true even though no model or band has id
    // 77.
    QVERIFY(manufacture.checkValidSpecificFrequencyModelProfiles(77, 77)); // ids do not choose
    // Id 2 belongs to no row, so row 1 is compared, and 475 lies inside its 470 to 480.
    QVERIFY(!manufacture.checkValidValueOfFrequency(2, 475.0));
    QCOMPARE(manufacture.getTXPowerList().value<QList<QObject *>>().size(), 1);
    QCOMPARE(manufacture.getInterModulationSpacingList().value<QList<QObject *>>().size(), 5);

    // Gathered before the deletes below empty both lists, since the rows live on and have to be
    // freed.
    const QList<QObject *> rows = band->getListSpecificFrequency() + band->getListTXPower();
    manufacture.deleteAllSpecificFrequency();
    manufacture.deleteAllTxPower();
    QCOMPARE(spy.count(), 4);
    QCOMPARE(manufacture.getMaxIDInSpecificFrequencyList(), 0);

    // The order differs from the Model method of the same name: here the model name comes first
    // and the band name fourth, after two numbers.
    manufacture.saveDetailProfilesInfo(QStringLiteral("M2"), 0.0, 0.0, QStringLiteral("B2"), QString(),
                                       QString());
    QCOMPARE(model->modelName(), QStringLiteral("M2"));
    QCOMPARE(band->bandName(), QStringLiteral("B2"));

    qDeleteAll(rows);
    delete band;
    delete model;
}

// Covers the forwarders when there is no band to reach, first without a model and then with a
// model that has no bands. Both cases must give the same answers.
void TstProfileRecords::forwardersWithoutRows()
{
    Manufacture empty;
    // -1 tells "no band" apart from 0, which a band with an empty list returns.
    QCOMPARE(empty.getMaxIDInSpecificFrequencyList(), -1);
    QCOMPARE(empty.getMaxIDInTXPowerList(), -1);
    // Without a band the check fails, while a band without rows passes it.
    QVERIFY(!empty.checkValidSpecificFrequencyModelProfiles(1, 1));
    QVERIFY(!empty.checkValidValueOfFrequency(1, 500.0));
    for (const QVariant &value : {empty.getSpecificFrequencyModelProfiles(), empty.getTXPowerList(),
                                  empty.getInterModulationSpacingList()}) {
        // The variant holds a text and not an empty list, so a reader must be ready for both
        // types.
        QCOMPARE(value.type(), QVariant::String);
        QCOMPARE(value.toString(), QString());
    }
    // Calls that change something are dropped quietly when there is no target; saving the details
    // does not create a model either.
    empty.addTxPower(5.0, false);
    empty.deleteTxPower(1);
    empty.saveDetailProfilesInfo(QStringLiteral("x"), 1.0, 1.0, QStringLiteral("y"), QString(), QString());
    QVERIFY(empty.models().isEmpty());

    Model withoutBand;
    empty.addModel(&withoutBand);
    QCOMPARE(empty.getMaxIDInTXPowerList(), -1);
    QCOMPARE(empty.getTXPowerList().toString(), QString());
    QVERIFY(!withoutBand.checkValidSpecificFrequencyModelProfiles(1));
    // With no band to take the row, neither this call nor the save creates one.
    withoutBand.addSpecificFrequency(0, 1.0, -1.0, -1);
    withoutBand.saveDetailProfilesInfo(QStringLiteral("y"), QString(), 0.0, 0.0, QString());
    QVERIFY(withoutBand.bands().isEmpty());
}

QTEST_GUILESS_MAIN(TstProfileRecords)
#include "tst_profilerecords.moc"
