/*
 * Checks DeviceLibrary without a GUI, on small trees of manufacturers, models and bands built in
 * memory. A test that needs records fills a Tree, hands its list to setListModelProfile, and then
 * asks by names or by ids. Editing runs on a separate working copy, started with newModel or
 * collectionInfoOfModelProfile, changed through the library's own methods, and written back with
 * saveModelProfile. The first argument of that save separates the two groups of save tests: true
 * for a new model placed by its names (case A), false for an edited record found by its ids (case
 * B). After a save the tests look at the library records and at the working copy, since the two
 * must not share objects.
 */
#include "model/band.h"
#include "model/devicelibrary.h"
#include "model/manufacture.h"
#include "model/model.h"
#include "model/spacing.h"
#include "model/specificfrequency.h"
#include "model/txpowerlist.h"

#include "tests/support/expectedwarning.h"

#include <QtTest>

namespace {

// A small library tree; every record is owned by the holder of the test.
struct Tree
{
    // Parent of the records made below, so they are deleted when the Tree goes out of scope. The
    // tests declare the Tree before the DeviceLibrary, so the library is destroyed first, while
    // the records it points to still exist.
    QObject owner;
    // Top level only: manufacturers in the order they were added. Models and bands are reached
    // through their parents.
    QList<QObject *> list;

    // Ids and names are taken as given, with no check for duplicates;
    // searchStopsAtFirstMatchingManufacturer relies on that to build two equal manufacturers.
    Manufacture *addManufacture(int id, const QString &name, bool preset = false)
    {
        auto *m = new Manufacture(&owner);
        m->setManufactureID(id);
        m->setManufactureName(name);
        m->setIsPresetData(preset);
        list.append(m);
        return m;
    }
    Model *addModel(Manufacture *m, int id, const QString &name, bool preset = false)
    {
        auto *model = new Model(&owner);
        model->setModelID(id);
        model->setModelName(name);
        // The parent's id is copied at this moment, so it has to be set on the manufacturer before
        // the model is added. addBand does the same with the model's id.
        model->setManufactureID(m->manufactureID());
        model->setIsPresetData(preset);
        m->addModel(model);
        return model;
    }
    // The default edges of -1 stand for a band without a range of its own. Rows added later do not
    // move these edges: a band made with 460 to 700 still reports 700 after addRow has given it a
    // range ending at 690.
    Band *addBand(Model *model, int id, const QString &name, double start = -1.0, double end = -1.0,
                  bool preset = false)
    {
        auto *band = new Band(&owner);
        band->setBandID(id);
        band->setBandName(name);
        band->setModelID(model->modelID());
        band->setFreqStart(start);
        band->setFreqEnd(end);
        band->setIsPresetData(preset);
        model->addBand(band);
        return band;
    }
    void addRow(Band *band, int type, double start, double end)
    {
        auto *row = new SpecificFrequency(&owner);
        // One above the highest id in the band, so several rows in one band get different ids
        // without the test having to count them.
        row->setId(band->getMaxIDInSpecificFrequencyList() + 1);
        row->setType(type);
        row->setFreqStart(start);
        row->setFreqEnd(end);
        band->addSpecificFrequency(row);
    }
};

// Gives null for an index outside the list, because QList::value then returns a null pointer, and
// also for an object that is not a Manufacture. Check the list size first where the result is used
// directly.
Manufacture *manufactureAt(const QList<QObject *> &list, int index)
{
    return qobject_cast<Manufacture *>(list.value(index));
}

} // namespace

// Qt Test runs the private slots in the order declared here and calls a slot ending in _data to
// supply the rows for the test of the same name. Each test builds its own library and tree, so
// none depends on what another one left behind.
class TestDeviceLibrary : public QObject
{
    Q_OBJECT

private slots:
    void emptyLibraryDefaults();
    void nameLookupsNormaliseBothSides_data();
    void nameLookupsNormaliseBothSides();
    void rowRuleOfEndLookups_data();
    void rowRuleOfEndLookups();
    void startLookupsTakeTheSmallestRow();
    void searchStopsAtFirstMatchingManufacturer();
    void createNewManufactureName();
    void deleteDeviceInModelProfile();
    void checkExistModel();
    void collectionInfoCopiesWithoutSharing();
    void workingProfileOperationsOnEmptyList();
    void saveCaseANewManufacturer();
    void saveCaseAExistingNames();
    void saveCaseANewModel();
    void saveCaseANeverReplacesABuiltInBand();
    void saveCaseAKeepsWhatTheNewModelLeavesEmpty();
    void profileSavedOverByNames_data();
    void profileSavedOverByNames();
    void saveCaseBRenamedPresetBecomesNew();
    void saveCaseBUpdatesBandAndCopiesBothEdges();
    void saveCaseBNothingFound();
    void exportHasNoSideEffects();
};

void TestDeviceLibrary::emptyLibraryDefaults()
{
    // Nothing is loaded, so every lookup misses. There are two kinds of answer: lookups that can
    // use the band's own edges fall back to 150 and 2000, while those that read only the frequency
    // rows return -1, meaning that there is no value.
    DeviceLibrary library;
    QCOMPARE(library.getFreqStartValid(1, 1, 1), 150.0);
    QCOMPARE(library.getFreqEndValid(1, 1, 1), 2000.0);
    QCOMPARE(library.getFreqStartOfDevice(1, 1, 1), 150.0);
    QCOMPARE(library.getFreqEndOfDevice(1, 1, 1), 2000.0);
    QCOMPARE(library.getStartFreqValidFromModelProfile(1, 1, 1), -1.0);
    QCOMPARE(library.getEndFreqValidFromModelProfile(1, 1, 1), -1.0);
    QCOMPARE(library.getStartFreqValid("A", "B", "C"), 150.0);
    QCOMPARE(library.getEndFreqValid("A", "B", "C"), 2000.0);
    QCOMPARE(library.getStartFreqOfSpecificFrequencies("A", "B", "C"), -1.0);
    QCOMPARE(library.getEndFreqOfSpecificFrequencies("A", "B", "C"), -1.0);
    QCOMPARE(library.getFrequencyStepOfDevice("A", "B", "C"), 0.001);
    // The highest id in an empty library is 0, not the -1 that the working-copy counterparts give
    // when there is no working copy.
    QCOMPARE(library.getMaxManufactureID(), 0);
    QVERIFY(!library.getBand(1, 1, 1));
}

void TestDeviceLibrary::nameLookupsNormaliseBothSides_data()
{
    QTest::addColumn<QString>("manu");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("band");
    QTest::addColumn<bool>("found");
    QTest::newRow("as stored") << "MAKER"
                               << "KLV-1"
                               << "B1" << true;
    QTest::newRow("lower case") << "maker"
                                << "klv-1"
                                << "b1" << true;
    QTest::newRow("blanks around") << " Maker "
                                   << "klv-1 "
                                   << " b1" << true;
    QTest::newRow("other band") << "maker"
                                << "klv-1"
                                << "b2" << false;
}

void TestDeviceLibrary::nameLookupsNormaliseBothSides()
{
    QFETCH(QString, manu);
    QFETCH(QString, model);
    QFETCH(QString, band);
    QFETCH(bool, found);
    Tree tree;
    // Stored in mixed case, so that "MAKER" and " Maker " can match only if the comparison ignores
    // case and the blanks around a name.
    Band *b = tree.addBand(tree.addModel(tree.addManufacture(1, "Maker"), 1, "Klv-1"), 1, "B1", 470.0, 700.0);
    b->setStepSize(25.0);
    DeviceLibrary library;
    library.setListModelProfile(tree.list);
    // One wrong name is enough to lose the whole match: with band "b2" the manufacturer and model
    // are still right, yet the answers are the general defaults and not something taken from the
    // model.
    QCOMPARE(library.getStartFreqValid(manu, model, band), found ? 470.0 : 150.0);
    QCOMPARE(library.getEndFreqValid(manu, model, band), found ? 700.0 : 2000.0);
    QCOMPARE(library.getFrequencyStepOfDevice(manu, model, band), found ? 25.0 : 0.001);
}

void TestDeviceLibrary::rowRuleOfEndLookups_data()
{
    QTest::addColumn<QList<QPointF>>("rows"); // x = start, y = end (-1: single)
    QTest::addColumn<double>("endValid");
    QTest::addColumn<double>("endOfRows");
    // Without rows the two expectations part: the general lookup falls back to the band's 700, the
    // rows-only lookup has nothing and gives -1.
    QTest::newRow("no rows keeps the band edge") << QList<QPointF>() << 700.0 << -1.0;
    // Traced: the first range sets the end to 600, although the band itself reaches 700, and the
    // second one raises it to 690.
    QTest::newRow("first range replaces, later ranges widen")
        << QList<QPointF>({{470.0, 600.0}, {650.0, 690.0}}) << 690.0 << 690.0;
    QTest::newRow("a single frequency is its own end")
        << QList<QPointF>({{470.0, 600.0}, {650.0, -1.0}}) << 650.0 << 650.0;
    // The order is turned round here: the single frequency sets 650 first, and the range that
    // follows ends at 600 and must not pull the result down.
    QTest::newRow("first row single") << QList<QPointF>({{650.0, -1.0}, {470.0, 600.0}}) << 650.0 << 650.0;
}

void TestDeviceLibrary::rowRuleOfEndLookups()
{
    QFETCH(QList<QPointF>, rows);
    QFETCH(double, endValid);
    QFETCH(double, endOfRows);
    Tree tree;
    // The ids 3, 4 and 5 differ from level to level, so a lookup that mixed up its arguments would
    // not find the band.
    Band *band = tree.addBand(tree.addModel(tree.addManufacture(3, "M"), 4, "X"), 5, "B", 460.0, 700.0);
    for (const QPointF &row : rows)
        tree.addRow(band, row.y() < 0 ? SpecificFrequency::TypeSingle : SpecificFrequency::TypeRange, row.x(),
                    row.y());
    DeviceLibrary library;
    library.setListModelProfile(tree.list);
    // The same rule is reached by names and by ids. The first two calls may use the band's edge,
    // the next two read rows only, and the last ignores rows altogether.
    QCOMPARE(library.getEndFreqValid("m", "x", "b"), endValid);
    QCOMPARE(library.getFreqEndOfDevice(3, 4, 5), endValid);
    QCOMPARE(library.getEndFreqOfSpecificFrequencies("M", "X", "B"), endOfRows);
    QCOMPARE(library.getEndFreqValidFromModelProfile(3, 4, 5), endOfRows);
    QCOMPARE(library.getFreqEndValid(3, 4, 5), 700.0); // band value only
}

void TestDeviceLibrary::startLookupsTakeTheSmallestRow()
{
    Tree tree;
    Band *band = tree.addBand(tree.addModel(tree.addManufacture(1, "M"), 1, "X"), 1, "B", 460.0, 700.0);
    tree.addRow(band, SpecificFrequency::TypeRange, 480.0, 600.0);
    tree.addRow(band, SpecificFrequency::TypeSingle, 470.125, -1.0);
    // A range with no frequencies set. It has to be skipped when the minimum is taken, otherwise
    // its -1 would win over 470.125.
    tree.addRow(band, SpecificFrequency::TypeRange, -1.0, -1.0);
    DeviceLibrary library;
    library.setListModelProfile(tree.list);
    // The smallest row wins, not the smallest number around: the band's own start of 460 is lower,
    // but it counts only when the rows give no start.
    QCOMPARE(library.getStartFreqValid("M", "X", "B"), 470.125);
    QCOMPARE(library.getFreqStartOfDevice(1, 1, 1), 470.125);
    QCOMPARE(library.getStartFreqOfSpecificFrequencies("M", "X", "B"), 470.125);
    QCOMPARE(library.getStartFreqValidFromModelProfile(1, 1, 1), 470.125);
    QCOMPARE(library.getFreqStartValid(1, 1, 1), 460.0);
}

void TestDeviceLibrary::searchStopsAtFirstMatchingManufacturer()
{
    Tree tree;
    // Both manufacturers share id 1 and the same name, and the first one lacks the wanted band.
    // The search settles on the first match and does not go back to try the second, so the lookups
    // below end in defaults or null.
    tree.addModel(tree.addManufacture(1, "Same"), 1, "Other");
    tree.addBand(tree.addModel(tree.addManufacture(1, "Same"), 1, "Wanted"), 1, "B", 500.0, 600.0);
    DeviceLibrary library;
    library.setListModelProfile(tree.list);
    QCOMPARE(library.getStartFreqValid("Same", "Wanted", "B"), 150.0);
    QCOMPARE(library.getEndFreqValid("Same", "Wanted", "B"), 2000.0);
    QVERIFY(!library.getBand(1, 1, 1));
    QCOMPARE(library.getFreqStartValid(1, 1, 1), 150.0);
}

void TestDeviceLibrary::createNewManufactureName()
{
    Tree tree;
    DeviceLibrary library;
    QCOMPARE(library.createNewManufactureName(), QString("New Manufacturer"));
    // Takes the plain name in spite of its case and blanks. With "_2" taken as well, the next free
    // suffix is 3.
    tree.addManufacture(1, "  new manufacturer ");
    tree.addManufacture(2, "New Manufacturer_2");
    library.setListModelProfile(tree.list);
    QCOMPARE(library.createNewManufactureName(), QString("New Manufacturer_3"));
}

void TestDeviceLibrary::deleteDeviceInModelProfile()
{
    Tree tree;
    Manufacture *solo = tree.addManufacture(1, "Solo");
    tree.addBand(tree.addModel(solo, 1, "M"), 1, "B");
    Manufacture *pair = tree.addManufacture(2, "Pair");
    Model *twoBands = tree.addModel(pair, 1, "M");
    tree.addBand(twoBands, 1, "B1");
    tree.addBand(twoBands, 2, "B2");
    tree.addBand(tree.addModel(pair, 2, "N"), 1, "C");
    DeviceLibrary library;
    library.setListModelProfile(tree.list);

    // The result tells how far up the removal went: -1 for no match, 2 for the band alone, 1 when
    // the model went with its last band, 0 when the manufacturer went too.
    QCOMPARE(library.deleteDeviceInModelProfile(9, 1, 1), -1);
    QCOMPARE(library.deleteDeviceInModelProfile(2, 1, 7), -1);
    QCOMPARE(library.getListModelProfile().size(), 2);
    // The order of these calls matters. Removing B2 leaves B1 in the model, so the result is 2;
    // removing B1 then empties the model, which gives 1, and the manufacturer stays because model
    // N is still in it.
    QCOMPARE(library.deleteDeviceInModelProfile(2, 1, 2), 2);
    QCOMPARE(library.deleteDeviceInModelProfile(2, 1, 1), 1);
    QCOMPARE(pair->models().size(), 1);
    QCOMPARE(library.deleteDeviceInModelProfile(1, 1, 1), 0);
    QCOMPARE(library.getListModelProfile(), QList<QObject *>({pair}));
}

void TestDeviceLibrary::checkExistModel()
{
    Tree tree;
    tree.addBand(tree.addModel(tree.addManufacture(1, "Maker"), 1, " KLV "), 1, "B1 ");
    DeviceLibrary library;
    library.setListModelProfile(tree.list);
    // Blanks are trimmed on both sides, but case counts here, unlike in the frequency lookups by
    // name: "KLV" finds " KLV " and "klv" does not.
    QVERIFY(library.checkExistModel(" Maker ", "KLV", " B1"));
    QVERIFY(!library.checkExistModel("maker", "KLV", "B1"));
    QVERIFY(!library.checkExistModel("Maker", "KLV", "B2"));
    QVERIFY(!library.checkExistModel("Maker", "klv", "B1"));
}

void TestDeviceLibrary::collectionInfoCopiesWithoutSharing()
{
    Tree tree;
    Band *band = tree.addBand(tree.addModel(tree.addManufacture(4, "Maker", true), 2, "KLV", true), 3, "B",
                              470.0, 700.0, true);
    band->setRx("2");
    band->setRfMode(1);
    band->addTxPower(10.0, true);
    tree.addRow(band, SpecificFrequency::TypeRange, 470.0, 600.0);
    band->filterStart()->setStandard(5.0);
    // No spacing is added by this test, so the band itself has to bring at least three; at(2) does
    // not allow for a shorter list.
    qobject_cast<Spacing *>(band->getInterModulationSpacingList().at(2))->setChecked(true);
    DeviceLibrary library;
    library.setListModelProfile(tree.list);

    library.collectionInfoOfModelProfile(4, 2, 3);
    library.collectionInfoOfModelProfile(4, 2, 3); // appended, the first copy stays the working one
    // The QVariant carries a list of plain pointers. It shows the working copies as they are now
    // and has to be fetched again after a call that replaces them.
    const QList<QObject *> working = library.getModelProfile().value<QList<QObject *>>();
    QCOMPARE(working.size(), 2);
    auto *w = qobject_cast<Manufacture *>(working.first());
    QVERIFY(w && w != tree.list.first());
    QCOMPARE(w->manufactureID(), 4);
    // The built-in mark travels with the copy. A later save needs it to know that the record came
    // from a preset.
    QVERIFY(w->isPresetData());
    Band *copy = w->models().first()->bands().first();
    QVERIFY(copy != band);
    QCOMPARE(copy->bandName(), QString("B"));
    QCOMPARE(copy->rx(), QString("2"));
    QCOMPARE(copy->rfMode(), 1);
    QCOMPARE(copy->filterStart()->standard(), 5.0);
    QVERIFY(qobject_cast<Spacing *>(copy->getInterModulationSpacingList().at(2))->checked());
    QCOMPARE(library.getMaxIDInTXPowerList(), 1);
    QCOMPARE(library.getMaxIDInSpecificFrequencyList(), 1);

    library.addSpecificFrequency(SpecificFrequency::TypeSingle, 650.0, -1.0, 0);
    QCOMPARE(copy->getListSpecificFrequency().size(), 2);
    QCOMPARE(band->getListSpecificFrequency().size(), 1); // the library is untouched

    // Clears the whole working list, both copies at once and not just the first.
    library.cancelModelProfile();
    QCOMPARE(library.getModelProfile().value<QList<QObject *>>().size(), 0);
}

void TestDeviceLibrary::workingProfileOperationsOnEmptyList()
{
    DeviceLibrary library;
    QCOMPARE(library.getMaxIDInSpecificFrequencyList(), -1);
    QCOMPARE(library.getMaxIDInTXPowerList(), -1);
    // With no working copy these getters return a QVariant holding a string instead of a list, so
    // a caller cannot count on finding a list inside.
    QCOMPARE(library.getSpecificFrequencyModelProfiles(), QVariant(QString("")));
    QCOMPARE(library.getTXPowerList(), QVariant(QString("")));
    QCOMPARE(library.getInterModulationSpacingList(), QVariant(QString("")));
    QVERIFY(!library.checkValidValueOfFrequency(1, 500.0));
    QVERIFY(!library.checkValidSpecificFrequencyModelProfiles(1, 1, 1));
    QVERIFY(!library.saveModelProfile(true, false, "A", "B", "C"));
    // These two calls return nothing to compare; the point is that they get through without a
    // working copy to write to.
    library.addTxPower(5.0, false);
    library.saveDetailProfilesInfo("A", "B", 1.0, 1.0, "C", "1", "");
    QVERIFY(library.getListModelProfileForExport(false).isEmpty());
}

void TestDeviceLibrary::saveCaseANewManufacturer()
{
    Tree tree;
    tree.addManufacture(7, "Existing");
    DeviceLibrary library;
    library.setListModelProfile(tree.list);
    library.newModel();
    library.addSpecificFrequency(SpecificFrequency::TypeRange, 500.0, 520.0, 0);
    // Mind the argument order: the band name comes fifth, after the step size and another number.
    // The receiver value and the device type follow it.
    library.saveDetailProfilesInfo("Brand", "Model X", 25.0, 10.0, "Band Y", "2", "In-Ear Monitor");

    QVERIFY(library.saveModelProfile(true, false, "Brand", "Model X", "Band Y"));
    QCOMPARE(library.getListModelProfile().size(), 2);
    auto *saved = manufactureAt(library.getListModelProfile(), 1);
    QCOMPARE(saved->manufactureName(), QString("Brand"));
    // The highest id in the library was 7, so the new manufacturer gets 8, and its model must
    // carry the same number as parent id.
    QCOMPARE(saved->manufactureID(), 8);
    Model *model = saved->models().first();
    QCOMPARE(model->manufactureID(), 8);
    Band *band = model->bands().first();
    QCOMPARE(band->freqStart(), 500.0);
    QCOMPARE(band->freqEnd(), 520.0);
    QCOMPARE(band->deviceType(), QString("In-Ear Monitor"));
    QVERIFY(!band->appEnable());

    // The editor goes on with a copy: further edits do not reach the library.
    auto *w = manufactureAt(library.getModelProfile().value<QList<QObject *>>(), 0);
    QVERIFY(w && w != saved);
    QCOMPARE(w->manufactureID(), 8);
    library.addTxPower(50.0, false);
    QCOMPARE(band->getListTXPower().size(), 0);
}

void TestDeviceLibrary::saveCaseAExistingNames()
{
    Tree tree;
    Band *existing =
        tree.addBand(tree.addModel(tree.addManufacture(1, "MAKER"), 1, "KLV"), 1, "B1", 400.0, 450.0);
    DeviceLibrary library;
    library.setListModelProfile(tree.list);
    library.newModel();
    library.addSpecificFrequency(SpecificFrequency::TypeRange, 500.0, 520.0, 0);
    library.addTxPower(25.0, true);

    // saveDetailProfilesInfo is not called here, so the names passed to the save are what finds
    // the band, whatever their case and blanks.
    QVERIFY(library.saveModelProfile(true, false, " maker", "klv ", " b1 "));
    QCOMPARE(library.getListModelProfile().size(), 1);
    QCOMPARE(tree.list.size(), 1);
    // The stored spelling stays; " b1 " serves only to find the band. The edges do change, from
    // 400 and 450 to those of the new row.
    QCOMPARE(existing->bandName(), QString("B1"));
    QCOMPARE(existing->freqStart(), 500.0);
    QCOMPARE(existing->freqEnd(), 520.0);
    QCOMPARE(existing->getListTXPower().size(), 1);
    const auto *row = qobject_cast<SpecificFrequency *>(existing->getListSpecificFrequency().first());
    // Once a row is in the library it must no longer be marked as just created.
    QVERIFY(!row->isCreate());
}

void TestDeviceLibrary::saveCaseANewModel()
{
    Tree tree;
    Manufacture *maker = tree.addManufacture(3, "Maker");
    tree.addModel(maker, 1, "A");
    tree.addModel(maker, 4, "B");
    DeviceLibrary library;
    library.setListModelProfile(tree.list);
    library.newModel();

    QVERIFY(library.saveModelProfile(true, false, "MAKER", "Brand New", "Band"));
    QCOMPARE(maker->models().size(), 3);
    Model *added = maker->models().last();
    // The new id follows the highest one, not the count: models 1 and 4 exist, so the next is 5,
    // where counting would give 3. The band below must point to that same 5.
    QCOMPARE(added->modelID(), 5);
    QCOMPARE(added->manufactureID(), 3);
    QCOMPARE(added->bands().first()->modelID(), 5);
}

void TestDeviceLibrary::saveCaseANeverReplacesABuiltInBand()
{
    Tree tree;
    Band *builtIn = tree.addBand(tree.addModel(tree.addManufacture(1, "Maker", true), 1, "KLV", true), 1,
                                 "VE1", -1.0, -1.0, true);
    tree.addRow(builtIn, SpecificFrequency::TypeRange, 806.125, 809.75);
    // Adding a row leaves the edges at -1; this call derives them from the rows, giving 806.125 to
    // 809.75 for the checks below.
    builtIn->updateFreqRangeFromSpecificFrequency();
    builtIn->setRx("2");
    builtIn->setStepSize(125.0);
    DeviceLibrary library;
    library.setListModelProfile(tree.list);
    library.newModel();
    library.addSpecificFrequency(SpecificFrequency::TypeSingle, 807.0, -1.0, 0);
    library.saveDetailProfilesInfo("Maker", "KLV", 25.0, 0.0, "VE1", "1", "");

    // Set up ahead of the save that reports it. The text uses the stored spelling, although the
    // save is asked for "maker" and "ve1".
    expectFailureTrace(QStringLiteral("it would replace the built-in band Maker / KLV / VE1"));
    QVERIFY(!library.saveModelProfile(true, false, "maker", "KLV", "ve1"));
    // A refused save must leave no partial change: the step stays 125 and not 25, and the row
    // count stays 1.
    QCOMPARE(builtIn->rx(), QString("2"));
    QCOMPARE(builtIn->stepSize(), 125.0);
    QCOMPARE(builtIn->freqStart(), 806.125);
    QCOMPARE(builtIn->freqEnd(), 809.75);
    QCOMPARE(builtIn->getListSpecificFrequency().size(), 1);
    QVERIFY(builtIn->isPresetData());
    // The editor keeps the new model, to be saved under a band name of its own.
    library.saveDetailProfilesInfo("Maker", "KLV", 25.0, 0.0, "VE1 own", "1", "");
    QVERIFY(library.saveModelProfile(true, false, "Maker", "KLV", "VE1 own"));
    QCOMPARE(tree.list.size(), 1);
    Model *model = manufactureAt(library.getListModelProfile(), 0)->models().first();
    // Only the built-in band is protected. Its built-in manufacturer and model still accept a
    // further band, which starts at 807 because the row entered before the refusal was kept.
    QCOMPARE(model->bands().size(), 2);
    QCOMPARE(model->bands().last()->bandName(), QString("VE1 own"));
    QCOMPARE(model->bands().last()->freqStart(), 807.0);
}

void TestDeviceLibrary::saveCaseAKeepsWhatTheNewModelLeavesEmpty()
{
    Tree tree;
    Band *own = tree.addBand(tree.addModel(tree.addManufacture(1, "Maker"), 1, "KLV"), 1, "Mine");
    tree.addRow(own, SpecificFrequency::TypeRange, 500.0, 520.0);
    own->updateFreqRangeFromSpecificFrequency();
    own->addTxPower(10.0, true);
    own->addTxPower(50.0, false);
    own->setTxPower(10.0);
    own->filterChannelSpacing()->setStandard(300.0);
    DeviceLibrary library;
    library.setListModelProfile(tree.list);

    // A new model that sets only the step and the receivers.
    library.newModel();
    library.saveDetailProfilesInfo("Maker", "KLV", 50.0, 0.0, "Mine", "2", "");
    QVERIFY(library.saveModelProfile(true, false, "Maker", "KLV", "mine"));
    QCOMPARE(own->stepSize(), 50.0);
    QCOMPARE(own->rx(), QString("2"));
    // The new model has no powers, rows or filter values, and that emptiness must not wipe what
    // the band already holds. Only the step and the receivers change.
    QCOMPARE(own->getListTXPower().size(), 2);
    QCOMPARE(own->txPower(), 10.0);
    QCOMPARE(own->filterChannelSpacing()->standard(), 300.0);
    QCOMPARE(own->getListSpecificFrequency().size(), 1);
    QCOMPARE(own->freqStart(), 500.0);
    QCOMPARE(own->freqEnd(), 520.0);

    // What a new model does set replaces the band's own.
    library.cancelModelProfile();
    // The earlier save leaves a working copy behind, so the working list is emptied before a fresh
    // model is begun.
    library.newModel();
    library.addSpecificFrequency(SpecificFrequency::TypeRange, 600.0, 610.0, 0);
    library.addTxPower(25.0, false);
    QVERIFY(library.saveModelProfile(true, false, "Maker", "KLV", "Mine"));
    // Replaced, not merged: the two old powers give way to the single new one, and the range moves
    // to 600 to 610. The filter value was again left unset and so survives.
    QCOMPARE(own->getListTXPower().size(), 1);
    QCOMPARE(own->freqStart(), 600.0);
    QCOMPARE(own->freqEnd(), 610.0);
    QCOMPARE(own->filterChannelSpacing()->standard(), 300.0);
}

void TestDeviceLibrary::profileSavedOverByNames_data()
{
    QTest::addColumn<QString>("manufacture");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("band");
    // Stored names of the band that would be saved over, joined with slashes; left empty for rows
    // where no such band exists.
    QTest::addColumn<QString>("named");
    QTest::addColumn<bool>("builtIn");
    QTest::newRow("built-in, other case and blanks") << " maker"
                                                     << "klv "
                                                     << "ve1"
                                                     << "Maker/KLV/VE1" << true;
    QTest::newRow("own band") << "Maker"
                              << "KLV"
                              << "Mine"
                              << "Maker/KLV/Mine" << false;
    // This row and the next two each change one name, so a match has to hold on all three levels
    // before a band counts as saved over.
    QTest::newRow("new band") << "Maker"
                              << "KLV"
                              << "Other"
                              << "" << false;
    QTest::newRow("new model") << "Maker"
                               << "New"
                               << "VE1"
                               << "" << false;
    QTest::newRow("new manufacturer") << "Other"
                                      << "KLV"
                                      << "VE1"
                                      << "" << false;
}

void TestDeviceLibrary::profileSavedOverByNames()
{
    QFETCH(QString, manufacture);
    QFETCH(QString, model);
    QFETCH(QString, band);
    QFETCH(QString, named);
    QFETCH(bool, builtIn);
    Tree tree;
    Model *klv = tree.addModel(tree.addManufacture(1, "Maker", true), 1, "KLV", true);
    tree.addBand(klv, 1, "VE1", -1.0, -1.0, true);
    tree.addBand(klv, 2, "Mine");
    DeviceLibrary library;
    library.setListModelProfile(tree.list);

    const QVariantMap saved = library.profileSavedOverByNames(manufacture, model, band);
    // An empty map is the answer for "nothing is saved over". The return ends this data row, as
    // there are no names left to compare.
    if (named.isEmpty()) {
        QVERIFY(saved.isEmpty());
        return;
    }
    QCOMPARE(QStringList({saved.value("manufacture").toString(), saved.value("model").toString(),
                          saved.value("band").toString()})
                 .join('/'),
             named);
    QCOMPARE(saved.value("builtIn").toBool(), builtIn);
}

void TestDeviceLibrary::saveCaseBRenamedPresetBecomesNew()
{
    Tree tree;
    Manufacture *preset = tree.addManufacture(2, "Preset", true);
    Band *presetBand = tree.addBand(tree.addModel(preset, 3, "PM", true), 4, "PB", 470.0, 600.0, true);
    DeviceLibrary library;
    library.setListModelProfile(tree.list);
    library.collectionInfoOfModelProfile(2, 3, 4);
    library.saveDetailProfilesInfo("Renamed", "PM", 0.0, 0.0, "PB", "", "");

    // The working copy still has the preset's ids, but its manufacturer name has changed. The save
    // therefore leaves the preset alone and adds a new record.
    QVERIFY(library.saveModelProfile(false, false, "Renamed", "PM", "PB"));
    QCOMPARE(preset->manufactureName(), QString("Preset"));
    QCOMPARE(presetBand->freqStart(), 470.0);
    QCOMPARE(library.getListModelProfile().size(), 2);
    auto *added = manufactureAt(library.getListModelProfile(), 1);
    QCOMPARE(added->manufactureName(), QString("Renamed"));
    // One above the preset's id 2. Model and band ids start again at 1 instead of keeping 3 and 4,
    // and the built-in mark is dropped.
    QCOMPARE(added->manufactureID(), 3);
    QVERIFY(!added->isPresetData());
    QCOMPARE(added->models().first()->modelID(), 1);
    QCOMPARE(added->models().first()->bands().first()->bandID(), 1);
    QVERIFY(!added->models().first()->bands().first()->isPresetData());
}

void TestDeviceLibrary::saveCaseBUpdatesBandAndCopiesBothEdges()
{
    Tree tree;
    Band *band = tree.addBand(tree.addModel(tree.addManufacture(1, "User"), 1, "M"), 1, "B", 470.0, 600.0);
    DeviceLibrary library;
    library.setListModelProfile(tree.list);
    library.collectionInfoOfModelProfile(1, 1, 1);
    auto *w = manufactureAt(library.getModelProfile().value<QList<QObject *>>(), 0);
    Band *wb = w->models().first()->bands().first();
    wb->setFreqStart(510.0); // a band without rows takes both edited edges
    wb->setFreqEnd(530.0);
    wb->setRx("4");
    library.saveDetailProfilesInfo("User", "M", 0.0, 0.0, "B renamed", "", "");

    // The band is found by its ids, so a new band name updates the same record and does not add a
    // second one. Do not go on using wb after this call, since it belongs to the copy from before
    // the save.
    QVERIFY(library.saveModelProfile(false, false, "User", "M", "B renamed"));
    QCOMPARE(band->bandName(), QString("B renamed"));
    QCOMPARE(band->freqStart(), 510.0);
    QCOMPARE(band->freqEnd(), 530.0);
    QCOMPARE(band->rx(), QString("4"));
    // The working copy was rebuilt: editing it leaves the library band alone.
    library.addTxPower(5.0, false);
    QCOMPARE(band->getListTXPower().size(), 0);
}

void TestDeviceLibrary::saveCaseBNothingFound()
{
    Tree tree;
    tree.addManufacture(1, "Only");
    DeviceLibrary library;
    library.setListModelProfile(tree.list);
    library.newModel(); // id -1: matches nothing by identifiers
    // An edit with no matching record fails and is not turned into a new manufacturer, as it would
    // be with true as the first argument.
    QVERIFY(!library.saveModelProfile(false, false, "X", "Y", "Z"));
    QCOMPARE(library.getListModelProfile().size(), 1);
}

void TestDeviceLibrary::exportHasNoSideEffects()
{
    Tree tree;
    Manufacture *user = tree.addManufacture(1, "User");
    Band *band = tree.addBand(tree.addModel(user, 1, "M"), 1, "B", 470.0, 600.0);
    DeviceLibrary library;
    library.setListModelProfile(tree.list);
    library.collectionInfoOfModelProfile(1, 1, 1);
    library.saveDetailProfilesInfo("User renamed", "M", 0.0, 0.0, "B", "", "");
    library.addTxPower(10.0, false);

    // With false, the edited copy takes the place of its original in the returned list, so the
    // size stays 1. The rename and the added power show up there, while the library keeps its own
    // record and pointer.
    const QList<QObject *> exported = library.getListModelProfileForExport(false);
    QCOMPARE(exported.size(), 1);
    auto *copy = manufactureAt(exported, 0);
    QVERIFY(copy != user);
    QCOMPARE(copy->manufactureName(), QString("User renamed"));
    QCOMPARE(copy->models().first()->bands().first()->getListTXPower().size(), 1);
    QCOMPARE(user->manufactureName(), QString("User"));
    QCOMPARE(band->getListTXPower().size(), 0);
    QCOMPARE(library.getListModelProfile(), QList<QObject *>({user}));

    const QList<QObject *> asNew = library.getListModelProfileForExport(true);
    // With true, the working copy counts as an additional manufacturer. It comes first in the list
    // and gets id 2, one above the existing 1, and the library itself still holds one record.
    QCOMPARE(asNew.size(), 2);
    QCOMPARE(manufactureAt(asNew, 0)->manufactureID(), 2);
    QCOMPARE(library.getListModelProfile().size(), 1);
}

// Supplies a main() that runs the tests without a GUI application. The .moc include after it is
// needed because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDeviceLibrary)
#include "tst_devicelibrary.moc"
