/*
 * Runs model profiles through FileManager, both as files and as JSON objects already parsed, and
 * checks the Manufacture, Model and Band objects that come out. One test builds such a tree by
 * hand, exports it and reads it back; others feed in elements made by a shared helper, changed at
 * one path per data row. The last tests read the catalogue from the application's resources and
 * hold it against the table of valid ranges. Imports hand their results over as a list of
 * Manufacture pointers, which each test frees itself.
 */
#include "band.h"
#include "common/constants.h"
#include "filemanager.h"
#include "fixture_files.h"
#include "manufacture.h"
#include "model.h"
#include "spacing.h"
#include "specificfrequency.h"
#include "tests/support/expectedwarning.h"
#include "txpowerlist.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The model profile file: export and import agree, the grouping of
// elements, and the built-in catalogue.
class TestModelProfileFile : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip();
    void grouping();
    // Qt Test runs a slot once for each row that the slot of the same name with _data has added.
    void rejectedElements_data();
    void rejectedElements();
    void unreadableFileIsAFailure();
    void builtInCatalogue();
    void builtInBandsCarryTheirRanges_data();
    void builtInBandsCarryTheirRanges();

private:
    static QJsonObject element(const QString &manufacturer, const QString &model, const QString &band);
};

// Builds an element the importer accepts as it stands, which the grouping test relies on. It has
// no freq_range, app_enable or channel_spacing, so these can be left out. A data row then alters
// one value, and a refusal can be put down to that value.
QJsonObject TestModelProfileFile::element(const QString &manufacturer, const QString &model,
                                          const QString &band)
{
    QJsonObject detail{{"manufacturer", manufacturer},
                       {"model", model},
                       {"band", band},
                       {"type", "Wireless Microphone"},
                       {"rx", 2},
                       {"step", 25},
                       {"tx_power", 50}};
    // One object serves all five orders, since Qt's JSON types have value semantics and each
    // insertion is a copy of its own.
    QJsonObject order{{"robust", 1}, {"standard", 1}, {"more_chs", 1}, {"enabled", 1}};
    QJsonObject spacing{
        {"filter", QJsonObject{{"type", 0}, {"start", QJsonObject()}, {"end", QJsonObject()}}},
        {"intermods", QJsonObject{{"two_trans_spacing", QJsonObject{{"third_order", order},
                                                                    {"fifth_order", order},
                                                                    {"seventh_order", order},
                                                                    {"ninth_order", order}}},
                                  {"three_trans_spacing", QJsonObject{{"third_order", order}}}}}};
    return QJsonObject{{"detail_profiles", detail}, {"spacing_info", spacing}};
}

void TestModelProfileFile::roundTrip()
{
    // Announced first, although the message belongs to the last export of this test, the one with
    // the receiver count "two".
    expectFailureTrace(QStringLiteral("exportModelProfile: receiver count is no number: "));
    // A fractional transmit power and a band whose file element has no
    // channel spacing come back as written.
    auto *band = new Band;
    band->setBandName("B 1");
    // The band keeps its receiver count as text while the file element holds a number, so the
    // export has to convert it. "2" passes here; "two" is tried at the end.
    band->setRx("2");
    band->setFreqStart(470.125);
    // 512.05 has no exact binary form. QCOMPARE on doubles is a fuzzy comparison, so the check
    // after the import tolerates the last bits but not a lost decimal.
    band->setFreqEnd(512.05);
    band->setStepSize(25);
    band->setTxPower(12.5);
    band->setAppEnable(true);
    auto *row = new TXPowerList(band);
    row->setId(1);
    row->setTxPower(12.5);
    row->setIntermodCheck(true);
    band->addTxPower(row);
    band->addSpecificFrequency(1, 470.2, 480.3, -1);
    // Locals are destroyed in reverse order, so the filter outlives the manufacture and the band
    // below it, and the pointer given to the band stays valid through both exports.
    Spacing filter;
    filter.setMoreRobust(-0.0125);
    filter.setStandard(0.25);
    band->setFilterStart(&filter);
    Manufacture manufacture; // owns the model, the model the band
    auto *model = new Model(&manufacture);
    model->setModelName("KLV-Q7740");
    // The band was created without a parent. From here it belongs to the model and goes with the
    // manufacture at the end of the function.
    band->setParent(model);
    model->addBand(band);
    manufacture.setManufactureName("Brennick");
    manufacture.addModel(model);

    QTemporaryDir dir;
    const QString path = dir.filePath("profiles.json");
    FileManager manager;
    // A spy records only what is emitted after its construction, so it has to exist before the
    // export.
    QSignalSpy success(&manager, &FileManager::processSuccess);
    manager.exportModelProfile(path, {&manufacture}, true);
    QCOMPARE(success.count(), 1);
    QCOMPARE(success.first(), (QList<QVariant>{1, 7}));

    QList<Manufacture *> read;
    // The last argument marks where the data comes from: 0 here gives isPresetData() false, 1 in
    // the second import below gives true.
    QVERIFY(manager.importModelProfile(path, read, 0));
    QCOMPARE(read.size(), 1);
    // Points into the tree held by read, so every check on it has to come before qDeleteAll.
    const Band *back = read.first()->models().first()->bands().first();
    QCOMPARE(back->bandName(), QString("B 1"));
    QCOMPARE(back->freqEnd(), 512.05);
    QCOMPARE(back->txPower(), 12.5);
    QCOMPARE(back->getListTXPower().size(), 1);
    QCOMPARE(qobject_cast<TXPowerList *>(back->getListTXPower().first())->txPower(), 12.5);
    QCOMPARE(back->getListSpecificFrequency().size(), 1);
    QCOMPARE(back->filterStart()->moreRobust(), -0.0125);
    QVERIFY(back->appEnable());
    QVERIFY(!back->isPresetData());
    qDeleteAll(read);
    // qDeleteAll frees the objects but leaves their pointers in the list. Without clear(),
    // read.first() after the next import could be a deleted object.
    read.clear();

    // The same element without "channel_spacing" is accepted.
    QJsonObject root = QJsonDocument::fromJson(FilesFixture::readBytes(path)).object();
    QJsonArray elements = root.value("model_profile").toArray();
    QJsonObject first = elements.first().toObject();
    first = FilesFixture::withoutKey(first, "spacing_info/channel_spacing");
    // The array and the element taken out above are copies. Each has to be put back into its
    // container, or root would still hold the old element.
    elements.replace(0, first);
    root.insert("model_profile", elements);
    QVERIFY(manager.importModelProfileObject(root, read, 1));
    QVERIFY(read.first()->isPresetData());
    qDeleteAll(read);

    // A receiver count that is no number writes nothing and says so.
    band->setRx("two");
    QSignalSpy errors(&manager, &FileManager::errorFromFileManager);
    // Same tree and same manager as in the first export, with only the receiver count changed, so
    // the error can have no other cause.
    manager.exportModelProfile(dir.filePath("bad.json"), {&manufacture}, false);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first(), (QList<QVariant>{0, 1}));
    // The failed export leaves no file behind, not even an empty one.
    QVERIFY(!QFile::exists(dir.filePath("bad.json")));
}

// Only neighbouring elements are joined. The order A/M1/B1, A/M1/B2, A/M2/B1, B/M1/B1, A/M1/B3
// gives three manufactures: A with M1 (B1, B2) and M2, then B, then a second A with M1 (B3). The
// last element does not go back to the first A.
void TestModelProfileFile::grouping()
{
    const QJsonObject root{{"model_profile", QJsonArray{element("A", "M1", "B1"), element("A", "M1", "B2"),
                                                        element("A", "M2", "B1"), element("B", "M1", "B1"),
                                                        element("A", "M1", "B3")}}};
    FileManager manager;
    QList<Manufacture *> read;
    QVERIFY(manager.importModelProfileObject(root, read, 0));
    QCOMPARE(read.size(), 3);
    QCOMPARE(read.at(0)->manufactureName(), QString("A"));
    QCOMPARE(read.at(0)->models().size(), 2);
    QCOMPARE(read.at(0)->models().first()->bands().size(), 2);
    // Ids count from 1 in the order of the file within their parent, so the band at index 1 has id
    // 2.
    QCOMPARE(read.at(0)->models().first()->bands().at(1)->bandID(), 2);
    QCOMPARE(read.at(0)->models().at(1)->modelID(), 2);
    QCOMPARE(read.at(2)->manufactureID(), 3);
    qDeleteAll(read);
}

// Each row puts one value at one path of a valid element. Limits are tried on both sides where it
// matters: 16 characters of band name pass and 17 do not.
void TestModelProfileFile::rejectedElements_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("band 16") << "detail_profiles/band" << QJsonValue(QString(16, 'b')) << true;
    QTest::newRow("band 17") << "detail_profiles/band" << QJsonValue(QString(17, 'b')) << false;
    // An empty band name is valid; the charger of the built-in catalogue has one.
    QTest::newRow("band empty") << "detail_profiles/band" << QJsonValue("") << true;
    QTest::newRow("band underscore") << "detail_profiles/band" << QJsonValue("B_1") << false;
    QTest::newRow("maker 31") << "detail_profiles/manufacturer" << QJsonValue(QString(31, 'm')) << false;
    QTest::newRow("app_enable 2") << "detail_profiles/app_enable" << QJsonValue(2) << false;
    // -1 is accepted although 0 is refused, so the check is not a plain lower limit.
    QTest::newRow("tx_power -1") << "detail_profiles/tx_power" << QJsonValue(-1) << true;
    QTest::newRow("tx_power 0") << "detail_profiles/tx_power" << QJsonValue(0) << false;
    QTest::newRow("tx_power 1001") << "detail_profiles/tx_power" << QJsonValue(1001) << false;
    QTest::newRow("step 0.5") << "detail_profiles/step" << QJsonValue(0.5) << false;
    QTest::newRow("start text") << "detail_profiles/freq_range/start" << QJsonValue("470000") << false;
    QTest::newRow("start 149999") << "detail_profiles/freq_range/start" << QJsonValue(149999) << false;
    QTest::newRow("filter type text") << "spacing_info/filter/type" << QJsonValue("1") << false;
    QTest::newRow("enabled 2") << "spacing_info/intermods/two_trans_spacing/third_order/enabled"
                               << QJsonValue(2) << false;
    QTest::newRow("charger lower case") << "detail_profiles/type" << QJsonValue("battery charger") << true;
}

void TestModelProfileFile::rejectedElements()
{
    QFETCH(QString, path);
    QFETCH(QJsonValue, value);
    QFETCH(bool, accepted);
    QJsonObject item = FilesFixture::withValue(element("A", "M", "B"), path, value);
    // The charger row also loses its spacing_info, so its acceptance shows that a charger element
    // can do without that section.
    if (value == QJsonValue("battery charger"))
        item = QJsonObject{{"detail_profiles", item.value("detail_profiles")}};
    FileManager manager;
    QList<Manufacture *> read;
    QCOMPARE(manager.importModelProfileObject(QJsonObject{{"model_profile", QJsonArray{item}}}, read, 0),
             accepted);
    // Runs for refused rows as well and frees whatever the reader had put into the list by then.
    qDeleteAll(read);
}

void TestModelProfileFile::unreadableFileIsAFailure()
{
    expectFailureTrace(QStringLiteral("cannot open: /nonexistent/profiles.json"));
    // A file gone between the check and the reading imports nothing and
    // says so instead of reporting success.
    FileManager manager;
    QList<Manufacture *> read;
    QVERIFY(!manager.importModelProfile(QStringLiteral("/nonexistent/profiles.json"), read, 0));
    // A failed read must leave the caller's list untouched, so that nothing half read is taken
    // over.
    QVERIFY(read.isEmpty());
}

// The path starts with ":/", so the catalogue comes from the Qt resources built into the program
// and not from the disk.
void TestModelProfileFile::builtInCatalogue()
{
    FileManager manager;
    QVERIFY(manager.checkCorrectImportFile(":/data/Model Profile.json", FileManager::idModelProfiles));
    QList<Manufacture *> read;
    QVERIFY(manager.importModelProfile(":/data/Model Profile.json", read, 1));
    QStringList makers;
    QStringList keys;
    for (const Manufacture *m : read) {
        makers << m->manufactureName();
        for (const Model *model : m->models()) {
            for (const Band *band : model->bands())
                keys << model->modelName() + "_" + band->bandName();
        }
    }
    // Since only neighbouring elements are joined, a maker whose elements were scattered over the
    // catalogue would turn up twice here. The exact list therefore also checks that they stand
    // together.
    QCOMPARE(makers, (QStringList{"Brennick", "Generic"}));
    // Keys are the model name, an underscore and the band name. The charger's band name is empty,
    // which is why "KLV-PWR6N_" ends in the underscore.
    for (const char *key : {"KLV-QD6630_VE1", "KLV-Q7740_ZA1", "KLV-Q7740_VO1V", "KLV-Q7740_VA1",
                            "KLV-Q7740_RA1", "KLV-PWR6N_"})
        QVERIFY2(keys.contains(key), key);
    qDeleteAll(read);
}

// Every radio band of the catalogue has specific-frequency range rows: the
// application's valid ranges for the model-bands of its table, else the band's
// edges; the band's edges enclose them.
void TestModelProfileFile::builtInBandsCarryTheirRanges_data()
{
    // QPointF serves as a pair here: x is the start of a range and y its end, so whole lists can
    // be compared at once.
    QTest::addColumn<QList<QPointF>>("rows");
    QTest::addColumn<QList<QPointF>>("expected");
    QTest::addColumn<QPointF>("edges");

    FileManager manager;
    QList<Manufacture *> read;
    QVERIFY(manager.importModelProfile(":/data/Model Profile.json", read, 1));
    for (const Manufacture *m : read) {
        for (const Model *model : m->models()) {
            for (const Band *band : model->bands()) {
                // A charger has no radio band, so there are no ranges to compare.
                if (band->deviceType() == CATEGORY_BATTERY_CHARGER)
                    continue;
                QList<QPointF> rows;
                for (QObject *object : band->getListSpecificFrequency()) {
                    const auto *row = qobject_cast<const SpecificFrequency *>(object);
                    // A row of another type becomes (-1, -1), which no real range equals. The
                    // comparison then fails, where skipping the row would hide it.
                    rows << (row->type() == SpecificFrequency::TypeRange
                                 ? QPointF(row->freqStart(), row->freqEnd())
                                 : QPointF(-1.0, -1.0));
                }
                const QString key = model->modelName() + "_" + band->bandName();
                QList<QPointF> expected;
                // A null result means the table has no entry for this key; a single range from
                // edge to edge is expected then.
                if (const ModelBandRange *table = findModelBandRange(key)) {
                    for (const auto &range : table->validRanges)
                        expected << QPointF(range.first, range.second);
                } else {
                    expected << QPointF(band->freqStart(), band->freqEnd());
                }
                QTest::newRow(qPrintable(m->manufactureName() + " " + key))
                    << rows << expected << QPointF(band->freqStart(), band->freqEnd());
            }
        }
    }
    // The rows hold copies of the numbers, so the objects can go before the first row is run.
    qDeleteAll(read);
}

void TestModelProfileFile::builtInBandsCarryTheirRanges()
{
    QFETCH(QList<QPointF>, rows);
    QFETCH(QList<QPointF>, expected);
    QFETCH(QPointF, edges);

    // QCOMPARE leaves the function on a mismatch, so a band without rows stops here when a range
    // is expected, before first() and last() would be called on an empty list.
    QCOMPARE(rows, expected);
    // This holds only with the ranges in ascending order: ranges (470, 480) and (490, 512) need
    // the edges 470 and 512.
    QCOMPARE(rows.first().x(), edges.x());
    QCOMPARE(rows.last().y(), edges.y());
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because a
// class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestModelProfileFile)
#include "tst_modelprofilefile.moc"
