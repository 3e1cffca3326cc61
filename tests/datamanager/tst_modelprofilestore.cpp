// Model profiles between files, the library and the database: the merge of a
// model-profile file, the rewrite of the profile tables and its failure.

#include "datamanager/datamanager.h"
#include "fixture_datamanager.h"
#include "model/band.h"
#include "model/devicelibrary.h"
#include "model/manufacture.h"
#include "model/model.h"
#include "storage/databasemanager.h"
#include "tests/support/expectedwarning.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

using Layout = QList<QStringList>; // per manufacturer: its name, then "model/band" entries

// Returns the first column of all result rows. A failed query gives one text value instead of an
// empty list, so a mistake in the SQL shows up in the comparison and can't pass for an empty
// table.
QList<QVariant> column(const QString &sql)
{
    QList<QVariant> values;
    QSqlQuery query(*DataBaseManager::getDatabase());
    if (!query.exec(sql))
        return {QStringLiteral("query failed")};
    while (query.next())
        values.append(query.value(0));
    return values;
}

// "A:2" = manufacturer A with 2 models, names "A/m1/b1".
QStringList libraryLayout(const DeviceLibrary *library)
{
    // One line per manufacturer: id, colon, name, then a word for each band. Manufacturer 1 named
    // A with models m2 and m3 of one band each gives "1:A m2/b1 m3/b1". A model without bands
    // leaves no word.
    QStringList layout;
    for (QObject *object : library->getListModelProfile()) {
        const auto *manufacture = qobject_cast<const Manufacture *>(object);
        QStringList parts{QString::number(manufacture->manufactureID()) + ":" +
                          manufacture->manufactureName()};
        for (const Model *model : manufacture->models()) {
            for (const Band *band : model->bands())
                parts.append(model->modelName() + "/" + band->bandName());
        }
        layout.append(parts.join(' '));
    }
    return layout;
}

} // namespace

// The tests describe profiles as a Layout, write it to a JSON file, import that into the library
// and from there rewrite the tables. Comparisons use the library's text form or single table
// columns.
class TestModelProfileStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void mergeOfAFile_data();
    void mergeOfAFile();
    void mergeKeepsTheLibrary();
    void unreadableFileChangesNothing();
    void rewriteNumbersByPosition();
    void failedInsertRollsBack();
    void singleTableRewrites();

private:
    QString writeProfiles(const QString &name, const Layout &layout);
    void setLibrary(const Layout &layout, const QList<int> &ids);
    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
    // First element of the built-in profile file. Test files are made from copies of it, so they
    // have the fields of a real profile and differ only in manufacturer, model and band.
    QJsonObject m_template;
};

void TestModelProfileStore::init()
{
    // The fixture is made before the manager and, in cleanup, dropped after it, so the manager
    // never outlives it.
    m_fixture = std::make_unique<DataManagerFixture>();
    m_manager = std::make_unique<DataManager>();
    QFile builtIn(":/data/Model Profile.json");
    QVERIFY(builtIn.open(QIODevice::ReadOnly));
    // A missing key or unreadable JSON would not stop here: Qt's JSON classes then hand on empty
    // values and the template ends up as an empty object.
    m_template = QJsonDocument::fromJson(builtIn.readAll())
                     .object()
                     .value("model_profile")
                     .toArray()
                     .first()
                     .toObject();
}

void TestModelProfileStore::cleanup()
{
    m_manager.reset();
    m_fixture.reset();
}

// Flattens the layout to one profile element per band. {"A", "m1/b1", "m1/b2"} becomes two
// elements that both name manufacturer A and model m1; joining them again is the import's work.
QString TestModelProfileStore::writeProfiles(const QString &name, const Layout &layout)
{
    QJsonArray elements;
    for (const QStringList &manufacture : layout) {
        // Entry 0 is the manufacturer's name, so the bands start at 1. A manufacturer with a name
        // alone writes no element.
        for (int i = 1; i < manufacture.size(); ++i) {
            const QStringList modelBand = manufacture.at(i).split('/');
            QJsonObject element = m_template;
            // This is a copy of the nested object, so the changes count only once it is inserted
            // back into the element below. The template itself stays unchanged.
            QJsonObject detail = element.value("detail_profiles").toObject();
            detail.insert("manufacturer", manufacture.first());
            detail.insert("model", modelBand.at(0));
            detail.insert("band", modelBand.at(1));
            element.insert("detail_profiles", detail);
            elements.append(element);
        }
    }
    QJsonObject root;
    root.insert("model_profile", elements);
    root.insert("app_ver", "0.96.0");
    const QString path = m_fixture->filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QJsonDocument(root).toJson());
    // The QFile is closed when it goes out of scope, so the text is written out before the caller
    // imports the path.
    return path;
}

// The library becomes the layout's manufacturers, with the given ids.
void TestModelProfileStore::setLibrary(const Layout &layout, const QList<int> &ids)
{
    // The import adds to what the library holds, so it has to be emptied first to end up with this
    // layout alone.
    m_manager->deviceLibrary()->setListModelProfile({});
    QVERIFY(m_manager->importModelProfile(writeProfiles("library.json", layout), true, false));
    const QList<QObject *> library = m_manager->deviceLibrary()->getListModelProfile();
    // Ids go by position, and the shorter of the two lists ends the loop; manufacturers beyond the
    // given ids keep the number from the import.
    for (int i = 0; i < library.size() && i < ids.size(); ++i)
        qobject_cast<Manufacture *>(library.at(i))->setManufactureID(ids.at(i));
}

// The rule behind the rows: one manufacturer per name remains, at the place where the name first
// came up. The one with more models wins, then the one with more bands, then the earlier one.
void TestModelProfileStore::mergeOfAFile_data()
{
    QTest::addColumn<Layout>("file");
    QTest::addColumn<QStringList>("library");

    // The file lists its bands one by one; a manufacturer named again after
    // another one is a second manufacturer of that name.
    QTest::newRow("more models wins") << Layout{{"A", "m1/b1"}, {"B", "x/b1"}, {"A", "m2/b1", "m3/b1"}}
                                      << QStringList{"1:A m2/b1 m3/b1", "2:B x/b1"};
    // One model each, so the bands decide: m2 has two, m1 has one. The winner takes over place and
    // id 1 of the first A.
    QTest::newRow("as many models, more bands wins")
        << Layout{{"A", "m1/b1"}, {"B", "x/b1"}, {"A", "m2/b1", "m2/b2"}}
        << QStringList{"1:A m2/b1 m2/b2", "2:B x/b1"};
    // Models are counted before bands: two models beat one, although the single model has three
    // bands against two.
    QTest::newRow("fewer models loses")
        << Layout{{"A", "m1/b1", "m2/b1"}, {"B", "x/b1"}, {"A", "m3/b1", "m3/b2", "m3/b3"}}
        << QStringList{"1:A m1/b1 m2/b1", "2:B x/b1"};
    QTest::newRow("a tie keeps the first")
        << Layout{{"A", "m1/b1"}, {"B", "x/b1"}, {"A", "m2/b1"}} << QStringList{"1:A m1/b1", "2:B x/b1"};
    // Each name is settled by itself. The second A wins with two models against one, while the
    // second B only ties and is dropped.
    QTest::newRow("A, B, A, B") << Layout{{"A", "m1/b1"},
                                          {"B", "m1/b1"},
                                          {"A", "m2/b1", "m3/b1"},
                                          {"B", "m2/b1"}}
                                << QStringList{"1:A m2/b1 m3/b1", "2:B m1/b1"};
}

void TestModelProfileStore::mergeOfAFile()
{
    QFETCH(Layout, file);
    QFETCH(QStringList, library);

    // Starts from an empty library, so the result shows only how the file's own manufacturers are
    // merged with each other.
    m_manager->deviceLibrary()->setListModelProfile({});
    QVERIFY(m_manager->importModelProfile(writeProfiles("file.json", file), true, false));
    QCOMPARE(libraryLayout(m_manager->deviceLibrary()), library);
    // Every model names its manufacturer.
    for (QObject *object : m_manager->deviceLibrary()->getListModelProfile()) {
        const auto *manufacture = qobject_cast<Manufacture *>(object);
        // In the first row the winning A is the third manufacturer of the file but ends up with id
        // 1, and its models have to carry that id too.
        for (const Model *model : manufacture->models())
            QCOMPARE(model->manufactureID(), manufacture->manufactureID());
    }
}

void TestModelProfileStore::mergeKeepsTheLibrary()
{
    // Importing from the menu adds to what the library holds; nothing goes.
    setLibrary(Layout{{"A", "m1/b1"}, {"B", "m1/b1"}}, {1, 2});
    // C comes first in the file but is placed last with id 3, behind the manufacturers already
    // there. Here A is joined band by band: m1 gains b2 and m2 is new, unlike two manufacturers of
    // one name within a file, where one replaces the other.
    QVERIFY(m_manager->importModelProfile(
        writeProfiles("more.json", Layout{{"C", "m1/b1"}, {"A", "m1/b2", "m2/b1"}}), true, false));
    QCOMPARE(libraryLayout(m_manager->deviceLibrary()),
             (QStringList{"1:A m1/b1 m1/b2 m2/b1", "2:B m1/b1", "3:C m1/b1"}));
}

void TestModelProfileStore::unreadableFileChangesNothing()
{
    // One expected trace for each of the two refused imports below.
    expectFailureTrace(QStringLiteral("model profile file refused: "));
    expectFailureTrace(QStringLiteral("model profile file refused: "));
    const QStringList before = libraryLayout(m_manager->deviceLibrary());
    QJsonObject broken = m_template;
    // The file stays valid JSON; only the profile's details are missing, so it is refused for its
    // content.
    broken.remove("detail_profiles");
    QJsonObject root;
    root.insert("model_profile", QJsonArray{broken});
    const QString path = m_fixture->filePath("broken.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(root).toJson());
    // The file object is still in scope during the imports, so it has to be closed for its
    // buffered text to reach the disk.
    file.close();

    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
    QVERIFY(!m_manager->importModelProfile(path, true, false));
    QVERIFY(!m_manager->importModelProfile(path, false, false));
    QCOMPARE(errors.count(), 2);
    // The signal's first value follows the second argument of the import: 1 for true, 0 for false.
    // The second value is 5 both times.
    QCOMPARE(errors.at(0), QVariantList({1, 5}));
    QCOMPARE(errors.at(1), QVariantList({0, 5}));
    QCOMPARE(libraryLayout(m_manager->deviceLibrary()), before);
}

void TestModelProfileStore::rewriteNumbersByPosition()
{
    // Ids in memory do not matter: the rows are numbered by position.
    setLibrary(Layout{{"A", "m1/b1", "m2/b1"}, {"B", "m1/b1", "m2/b1", "m2/b2"}}, {7, 3});
    QVERIFY(m_manager->updateAllTableRelateToModelProfile());
    QCOMPARE(column("SELECT id FROM Manufacture ORDER BY id"), QVariantList({1, 2}));
    // A's two models point to row 1 and B's two to row 2, although the manufacturers have ids 7
    // and 3 in memory.
    QCOMPARE(column("SELECT manufacture_id FROM Model ORDER BY id"), QVariantList({1, 1, 2, 2}));
    // The models are numbered 1 to 4 across both manufacturers. Only the last one, B's m2, has two
    // bands, hence the repeated 4.
    QCOMPARE(column("SELECT model_id FROM Band ORDER BY id"), QVariantList({1, 2, 3, 4, 4}));
    // Band 5 is B's m2/b2, the last band written, so its power rows are found only if the band
    // numbers run on across models and manufacturers.
    QCOMPARE(column("SELECT COUNT(*) FROM TXPower WHERE band_id = 5"), QVariantList({2}));

    // Read back, the library holds the same profiles.
    m_manager->getDeviceLibraryDB();
    QStringList names;
    // The part up to the colon is the id, which may differ from 7 and 3 after reading back; only
    // names and structure are compared.
    for (const QString &line : libraryLayout(m_manager->deviceLibrary()))
        names.append(line.section(':', 1));
    QCOMPARE(names, (QStringList{"A m1/b1 m2/b1", "B m1/b1 m2/b1 m2/b2"}));
}

void TestModelProfileStore::failedInsertRollsBack()
{
    // Two rewrites fail below, the one of all tables and the one of Model alone. Each reports its
    // own rollback, and the refused insert is traced once for each.
    expectFailureTrace(QStringLiteral(" not stored in table Model"));
    expectFailureTrace(QStringLiteral("model profiles not stored (model), rolled back"));
    expectFailureTrace(QStringLiteral("updateModelTable failed, rolled back"));
    expectFailureTrace(QStringLiteral("insert into Model failed: "));
    expectFailureTrace(QStringLiteral("insert into Model failed: "));
    // Stores a good state first, so that a rollback has rows to return to.
    setLibrary(Layout{{"A", "m1/b1"}}, {1});
    QVERIFY(m_manager->updateAllTableRelateToModelProfile());
    QSqlQuery trigger(*DataBaseManager::getDatabase());
    // Refuses only a model named "broken". ABORT undoes just the failing statement and leaves the
    // transaction open, so the old rows come back only if the caller rolls back.
    QVERIFY(trigger.exec("CREATE TRIGGER refuse_model BEFORE INSERT ON Model WHEN NEW.name = 'broken' "
                         "BEGIN SELECT RAISE(ABORT, 'refused'); END"));

    // A failed model insert keeps all nine tables as they were.
    setLibrary(Layout{{"X", "broken/b1", "m2/b1"}, {"Y", "m1/b1"}}, {1, 2});
    QVERIFY(!m_manager->updateAllTableRelateToModelProfile());
    QCOMPARE(column("SELECT name FROM Manufacture ORDER BY id"), QVariantList({"A"}));
    QCOMPARE(column("SELECT name FROM Model ORDER BY id"), QVariantList({"m1"}));
    QCOMPARE(column("SELECT model_id FROM Band ORDER BY id"), QVariantList({1}));
    // The rewrite of this one table has to undo its own work too; otherwise the old model m1 would
    // be gone.
    QVERIFY(!m_manager->updateModelTable());
    QCOMPARE(column("SELECT name FROM Model ORDER BY id"), QVariantList({"m1"}));

    // Once the fault is gone the rewrite goes through.
    QVERIFY(trigger.exec("DROP TRIGGER refuse_model"));
    // The library was not touched since the failure, so the same call now stores X with two models
    // and Y with one: 1, 1, 2.
    QVERIFY(m_manager->updateAllTableRelateToModelProfile());
    QCOMPARE(column("SELECT manufacture_id FROM Model ORDER BY id"), QVariantList({1, 1, 2}));
}

void TestModelProfileStore::singleTableRewrites()
{
    setLibrary(Layout{{"A", "m1/b1"}, {"B", "m1/b1", "m2/b1"}}, {5, 9});
    QVERIFY(m_manager->updateAllTableRelateToModelProfile());
    // Changes the manufacturer in memory only; the table still holds the old name until the
    // rewrite below.
    auto *first = qobject_cast<Manufacture *>(m_manager->deviceLibrary()->getListModelProfile().first());
    first->setIsPresetData(true);
    first->setManufactureName("A renamed");

    QVERIFY(m_manager->updateManufactureTable());
    QCOMPARE(column("SELECT name FROM Manufacture ORDER BY id"), QVariantList({"A renamed", "B"}));
    // The preset flags stay as the library holds them.
    QCOMPARE(column("SELECT ispresetdata FROM Manufacture ORDER BY id"), QVariantList({1, 0}));

    QVERIFY(m_manager->updateModelTable());
    // Numbered by position here as well: ids 5 and 9 in memory become 1 for A's model and 2 for
    // B's two.
    QCOMPARE(column("SELECT manufacture_id FROM Model ORDER BY id"), QVariantList({1, 2, 2}));
}

// A core application without a GUI is enough for files, signals and SQL.
QTEST_GUILESS_MAIN(TestModelProfileStore)
#include "tst_modelprofilestore.moc"
