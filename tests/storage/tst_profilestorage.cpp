/*
 * Checks that DataBaseManager writes a device library, a tree of manufacturers, models, bands and
 * their lists, and reads it back unchanged. makeLibrary() builds a tree in memory,
 * rewriteModelProfiles() stores it, getDeviceLibrary() reads the tables and getListManufacture()
 * hands out the result, and describe() turns both trees into text lines for comparison. Other
 * tests insert single rows to reach states that such a rewrite does not produce, such as children
 * without a parent or surplus rows. Trees built here belong to a local QObject, while trees read
 * back are deleted by the test.
 */
#include "fixture_database.h"
#include "model/band.h"
#include "model/manufacture.h"
#include "model/masterdevice.h"
#include "model/model.h"
#include "model/spacing.h"
#include "model/specificfrequency.h"
#include "model/txpowerlist.h"
#include "storage/databasemanager.h"
#include "tests/support/expectedwarning.h"

#include <QtTest>

namespace {

// A library of two manufacturers with every written column away from its default.
QList<QObject *> makeLibrary(QObject *owner)
{
    // Two manufacturers with two models each and two bands per model make 4 models and 8 bands.
    // Later checks rely on these counts.
    QList<QObject *> list;
    for (int m = 0; m < 2; ++m) {
        auto *manufacture = new Manufacture(owner);
        manufacture->setManufactureID(40 + m); // ids in memory are not what the rows get
        manufacture->setManufactureName(QStringLiteral("Maker %1").arg(m));
        // The preset flag alternates here and in the models, so both true and false have to
        // survive the round trip.
        manufacture->setIsPresetData(m == 0);
        for (int d = 0; d < 2; ++d) {
            auto *model = new Model(owner);
            model->setModelID(70 + d);
            model->setModelName(QStringLiteral("Model %1.%2").arg(m).arg(d));
            model->setNumOfChannel(2 + d);
            model->setStepSize(12.5);
            model->setTxPower(50.0);
            model->setDeviceType(2);
            model->setIsPresetData(d == 1);
            for (int b = 0; b < 2; ++b) {
                auto *band = new Band(owner);
                band->setBandName(QStringLiteral("Band %1").arg(b));
                band->setFreqType(1);
                // Adding the band index keeps neighbouring bands apart, 470.125 and 471.125, so
                // bands read in the wrong order are noticed.
                band->setFreqStart(470.125 + b);
                band->setFreqEnd(607.875 + b);
                band->setRx(QStringLiteral("4"));
                band->setStepSize(25.0);
                band->setTxPower(10.0);
                band->setDeviceType(QStringLiteral("In-Ear Monitor"));
                band->setModulationType(3);
                band->setIsPresetData(true);
                band->setAppEnable(true);
                band->setRfMode(1);
                band->setFilterType(-1);
                // One entry is a range with both ends and one a single frequency with -1.0 as its
                // end, so both forms are stored and read.
                band->addSpecificFrequency(SpecificFrequency::TypeRange, 470.125, 500.5, 2);
                band->addSpecificFrequency(SpecificFrequency::TypeSingle, 650.0, -1.0, 1);
                band->addTxPower(10.0, true);
                band->addTxPower(50.0, false);
                // The list holds pointers to rows the band already has. They are changed in place
                // through those pointers and none is added.
                const QList<QObject *> intermod = band->getInterModulationSpacingList();
                for (int i = 0; i < intermod.size(); ++i) {
                    auto *row = qobject_cast<Spacing *>(intermod.at(i));
                    // Row and column each shift the number, for example 102, 202 and 302 in the
                    // row with index 2, so a swapped column or a shifted row cannot go unnoticed.
                    row->setMoreRobust(100 + i);
                    row->setStandard(200 + i);
                    row->setMoreFrequency(300 + i);
                    row->setChecked(i % 2 == 0);
                }
                band->filterStart()->setStandard(1.5);
                band->filterEnd()->setMoreFrequency(2.5);
                band->filterEnd()->setChecked(false);
                // This object ends with the current pass of the loop, while the band is read much
                // later. The band therefore has to take the values and must not keep the pointer.
                Spacing dense;
                dense.setRfMode(1);
                dense.setNameInterModulation(QStringLiteral("dense"));
                dense.setStandard(125.0);
                dense.setChecked(true);
                band->setChannelSpacing(&dense);
                model->addBand(band);
            }
            manufacture->addModel(model);
        }
        list.append(manufacture);
    }
    return list;
}

// Every stored value of a tree as text lines, ids left out or included.
QStringList describe(const QList<QObject *> &list, bool withIds)
{
    QStringList lines;
    // With ids left out, a dash stands in their place. The trees can then be compared although the
    // one in memory uses ids such as 40 and 70 and the stored one starts at 1.
    const auto id = [withIds](int value) {
        return withIds ? QString::number(value) : QStringLiteral("-");
    };
    for (QObject *object : list) {
        const auto *m = qobject_cast<const Manufacture *>(object);
        lines << QStringLiteral("M %1 %2 %3")
                     .arg(id(m->manufactureID()), m->manufactureName())
                     .arg(m->isPresetData());
        for (const Model *d : m->models()) {
            lines << QStringLiteral("D %1 %2 %3 %4 %5 %6 %7 %8")
                         .arg(id(d->modelID()), id(d->manufactureID()), d->modelName())
                         .arg(d->numOfChannel())
                         .arg(d->stepSize())
                         .arg(d->txPower())
                         .arg(d->deviceType())
                         .arg(d->isPresetData());
            for (const Band *b : d->bands()) {
                // A band has fifteen values to print, so two templates are joined; the second
                // starts again at %1.
                lines << QStringLiteral("B %1 %2 %3 %4 %5 %6 %7 %8 %9")
                                 .arg(id(b->bandID()), id(b->modelID()), b->bandName())
                                 .arg(b->freqType())
                                 .arg(b->freqStart())
                                 .arg(b->freqEnd())
                                 .arg(b->rx())
                                 .arg(b->stepSize())
                                 .arg(b->txPower()) +
                             QStringLiteral(" %1 %2 %3 %4 %5 %6")
                                 .arg(b->deviceType())
                                 .arg(b->modulationType())
                                 .arg(b->isPresetData())
                                 .arg(b->appEnable())
                                 .arg(b->rfMode())
                                 .arg(b->filterType());
                // Lines follow the order of the lists, so rows that come back in another order
                // make the comparison fail as well.
                for (QObject *o : b->getListSpecificFrequency()) {
                    const auto *r = qobject_cast<const SpecificFrequency *>(o);
                    // Row ids are the table's own, unique over all bands.
                    lines << QStringLiteral("S %1 %2 %3 %4 %5 %6")
                                 .arg(id(r->id()))
                                 .arg(r->type())
                                 .arg(r->freqStart())
                                 .arg(r->freqEnd())
                                 .arg(r->usage())
                                 .arg(r->isCreate());
                }
                for (QObject *o : b->getListTXPower()) {
                    const auto *r = qobject_cast<const TXPowerList *>(o);
                    lines << QStringLiteral("T %1 %2 %3")
                                 .arg(id(r->id()))
                                 .arg(r->txPower())
                                 .arg(r->intermodCheck());
                }
                // This is a copy of the list, so appending the filter rows does not change the
                // band. The fixed order is intermodulation rows, filter start, filter end, channel
                // rows, and their lines carry no id in either mode.
                QList<QObject *> spacings = b->getInterModulationSpacingList();
                spacings << b->filterStart() << b->filterEnd() << b->filterChannelSpacingList();
                for (QObject *o : spacings) {
                    const auto *r = qobject_cast<const Spacing *>(o);
                    lines << QStringLiteral("P %1 %2 %3 %4 %5 %6")
                                 .arg(r->nameInterModulation())
                                 .arg(r->moreRobust())
                                 .arg(r->standard())
                                 .arg(r->moreFrequency())
                                 .arg(r->checked())
                                 .arg(r->rfMode());
                }
            }
        }
    }
    return lines;
}

} // namespace

class TestProfileStorage : public QObject
{
    Q_OBJECT

private slots:
    void treeSurvivesRewriteAndRead();
    void failedRewriteRollsBack();
    void rowsOfUnknownParentsAreNotRead();
    void extraIntermodulationRowsAreIgnored();
    void queryBandInfo();
    void masterDevices();
};

void TestProfileStorage::treeSurvivesRewriteAndRead()
{
    DatabaseFixture db;
    // Parent of the whole library, which frees the tree when the test function ends.
    QObject owner;
    const QList<QObject *> library = makeLibrary(&owner);
    {
        DataBaseManager manager;
        QVERIFY(manager.rewriteModelProfiles(library));
        QVERIFY(manager.rewriteModelProfiles(library)); // emptied and written again
        QVERIFY(manager.checkExistManufactureData());
    }
    // After two rewrites the ids still start at 1, so emptying the tables must also restart the
    // numbering. Otherwise the rows would be 3 and 4.
    QCOMPARE(db.rows("SELECT id FROM Manufacture ORDER BY id"), QList<QVariantList>({{1}, {2}}));
    QCOMPARE(db.value("SELECT max(id) FROM Band").toInt(), 8);
    // 8 bands with 5 intermodulation rows each make 40. Rows left over from the first rewrite
    // would double that.
    QCOMPARE(db.value("SELECT count(*) FROM IntermodulationSpacingMP").toInt(), 40);

    // A second manager reads the library, so the result has to come from the database and not from
    // anything the first one kept in memory.
    DataBaseManager manager;
    manager.getDeviceLibrary();
    const QList<QObject *> read = manager.getListManufacture();
    // The ids are left out because the stored rows get new ones; they are checked separately
    // below.
    QCOMPARE(describe(read, false), describe(library, false));

    // Ids are 1..n in tree order and the children point at their parents.
    int modelId = 0;
    // Both counters run on over all parents and do not restart: the first model of the second
    // manufacturer is 3 and its first band is 5.
    int bandId = 0;
    for (int m = 0; m < read.size(); ++m) {
        const auto *manufacture = qobject_cast<const Manufacture *>(read.at(m));
        QCOMPARE(manufacture->manufactureID(), m + 1);
        for (const Model *model : manufacture->models()) {
            QCOMPARE(model->modelID(), ++modelId);
            QCOMPARE(model->manufactureID(), m + 1);
            for (const Band *band : model->bands()) {
                QCOMPARE(band->bandID(), ++bandId);
                // modelId was raised for the model just above, so it is still the id of this
                // band's parent.
                QCOMPARE(band->modelID(), modelId);
            }
        }
    }
    qDeleteAll(read);
}

void TestProfileStorage::failedRewriteRollsBack()
{
    // Announces the trace of the failure before the call that causes it. The text names the step
    // that failed, so a rewrite that broke at another step would not match.
    expectFailureTrace(QStringLiteral("model profiles not stored (empty tables), rolled back"));
    DatabaseFixture db;
    QObject owner;
    DataBaseManager manager;
    QVERIFY(manager.rewriteModelProfiles(makeLibrary(&owner)));
    // Removing one table makes the emptying step fail, while the other tables are still there to
    // be inspected.
    QVERIFY(db.exec("DROP TABLE TXPower"));

    // An empty library would leave no rows if the rewrite went through. Finding 2 manufacturers
    // and 8 bands afterwards therefore proves the rollback.
    QVERIFY(!manager.rewriteModelProfiles({}));
    QCOMPARE(db.value("SELECT count(*) FROM Manufacture").toInt(), 2); // nothing lost
    QCOMPARE(db.value("SELECT count(*) FROM Band").toInt(), 8);
    QVERIFY(manager.beginTransaction()); // no transaction left open
    // Closes the transaction that was opened just to show that one can be started.
    QVERIFY(manager.rollback());
}

void TestProfileStorage::rowsOfUnknownParentsAreNotRead()
{
    DatabaseFixture db;
    DataBaseManager manager;
    QVERIFY(manager.insertTableManufacture("Maker", false));
    QVERIFY(manager.insertTableModel(1, "Known", 1, 1.0, 1.0, 0, false));
    // No manufacturer has the id 9, yet the insert succeeds, so the tables accept rows without a
    // parent and it is the reading that has to leave them out.
    QVERIFY(manager.insertTableModel(9, "Orphan", 1, 1.0, 1.0, 0, false));
    QVERIFY(manager.insertTableBand(1, "B", 0, 470.0, 600.0, "1", 25.0, 10.0, "Wireless Microphone", 0, false,
                                    true, 0, 0));
    // The same one level lower: only models 1 and 2 exist, so the band of model 7 has nowhere to
    // go.
    QVERIFY(manager.insertTableBand(7, "Orphan", 0, 470.0, 600.0, "1", 25.0, 10.0, "Wireless Microphone", 0,
                                    false, true, 0, 0));
    manager.getDeviceLibrary();
    const QList<QObject *> read = manager.getListManufacture();
    // The orphans are dropped without disturbing the rest; the known manufacturer keeps its one
    // model and that model its one band.
    QCOMPARE(read.size(), 1);
    const auto *maker = qobject_cast<const Manufacture *>(read.first());
    QCOMPARE(maker->models().size(), 1);
    QCOMPARE(maker->models().first()->modelName(), QString("Known"));
    QCOMPARE(maker->models().first()->bands().size(), 1);
    qDeleteAll(read);
}

void TestProfileStorage::extraIntermodulationRowsAreIgnored()
{
    DatabaseFixture db;
    DataBaseManager manager;
    QVERIFY(manager.insertTableManufacture("Maker", false));
    QVERIFY(manager.insertTableModel(1, "M", 1, 1.0, 1.0, 0, false));
    QVERIFY(manager.insertTableBand(1, "B", 0, 470.0, 600.0, "1", 25.0, 10.0, "Wireless Microphone", 0, false,
                                    true, 0, 0));
    // A band has five intermodulation rows, so the sixth, with the value 50, is one too many. All
    // six share the name "row", so they can be told apart by their order alone.
    for (int i = 0; i < 6; ++i)
        QVERIFY(manager.insertTableIntermodulationSpacingMP(1, "row", 10.0 * i, 1.0, 2.0, true));
    QVERIFY(manager.insertTableFilterChannelSpacingMP(1, "a", 1.0, 2.0, 3.0, true, 0));
    // Two rows share mode 1, this one and the next. The band keeps one channel row per mode, so
    // three stored rows become two.
    QVERIFY(manager.insertTableFilterChannelSpacingMP(1, "b", 4.0, 5.0, 6.0, true, 1));
    QVERIFY(manager.insertTableFilterChannelSpacingMP(1, "c", 7.0, 8.0, 9.0, false, 1));
    manager.getDeviceLibrary();
    const QList<QObject *> read = manager.getListManufacture();
    const Band *band = qobject_cast<const Manufacture *>(read.first())->models().first()->bands().first();
    const QList<QObject *> intermod = band->getInterModulationSpacingList();
    QCOMPARE(intermod.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const auto *row = qobject_cast<const Spacing *>(intermod.at(i));
        // The first five rows fill the band in order with 0, 10, 20, 30 and 40.
        QCOMPARE(row->moreRobust(), 10.0 * i);
        QCOMPARE(row->id(), i + 1); // the order rows keep their own id and name
    }
    const QList<QObject *> channel = band->filterChannelSpacingList();
    QCOMPARE(channel.size(), 2);
    QCOMPARE(qobject_cast<const Spacing *>(channel.at(1))->moreRobust(), 7.0); // the later row of mode 1
    qDeleteAll(read);
}

void TestProfileStorage::queryBandInfo()
{
    DatabaseFixture db;
    DataBaseManager manager;
    QVERIFY(manager.insertTableManufacture("Maker", false));
    QVERIFY(manager.insertTableModel(1, "M", 1, 1.0, 1.0, 0, false));
    QVERIFY(manager.insertTableBand(1, "B1", 0, 470.0, 600.0, "1", 25.0, 50.0, "Wireless Microphone", 0,
                                    false, true, 1, 1));

    Band band;
    // The band name differs just in case from the stored "B1". The lookup must not match it and
    // must leave the passed band as it was.
    manager.queryBandInfo("Maker", "M", "b1", &band);
    QCOMPARE(band.freqStart(), -1.0);
    QCOMPARE(band.filterType(), 0);

    manager.queryBandInfo("Maker", "M", "B1", &band);
    QCOMPARE(band.freqStart(), 470.0);
    QCOMPARE(band.freqEnd(), 600.0);
    QCOMPARE(band.txPower(), 50.0);
    QVERIFY(band.appEnable());
    QCOMPARE(band.filterType(), 1);
    // The row was inserted with 1 in both of its last two columns, yet only the filter type comes
    // back as 1. This query leaves the mode at 0.
    QCOMPARE(band.rfMode(), 0);
    // A null target has to be tolerated; there is no result to compare.
    manager.queryBandInfo("Maker", "M", "B1", nullptr);
}

void TestProfileStorage::masterDevices()
{
    DatabaseFixture db;
    DataBaseManager manager;
    // The test inserts no devices, so the three found here come with the database that the manager
    // sets up.
    manager.queryMasterDevice();
    const QList<QObject *> devices = manager.getListMasterDevice();
    QCOMPARE(devices.size(), 3);
    // Position 1 holds the row with id 2, so the list follows the ids.
    const auto *charger = qobject_cast<const MasterDevice *>(devices.at(1));
    QCOMPARE(charger->id(), 2);
    QCOMPARE(charger->deviceName(), QString("Battery Charger"));
    QCOMPARE(charger->moreFrequencyEnd(), 0.0);
    qDeleteAll(devices);
}

// The tests run on a QCoreApplication without a display, and the include below brings in the
// meta-object code for the Q_OBJECT class of this source file.
QTEST_GUILESS_MAIN(TestProfileStorage)
#include "tst_profilestorage.moc"
