/*
 * Exercises the TVCHSetting table through DataBaseManager: settings are written, read back as a
 * JSON document and, where the stored form matters, checked with direct SQL through
 * DatabaseFixture. Each test declares the fixture before any manager, so the fixture is there when
 * the manager is constructed and outlives it. A setting is identified by area, region, state and
 * city together, and most tests vary just the city to get a second row. The last test reads the
 * file through a static function instead, with no manager alive at that moment.
 */
#include "fixture_database.h"
#include "storage/databasemanager.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QtTest>

namespace {

// Area, region and state are fixed, so two settings made here share a key exactly when their
// cities are equal. Passing 0 channels gives an empty list.
TvChannelSettingRow makeSetting(const QString &city, double guardBand = 1.0, int channels = 2)
{
    TvChannelSettingRow setting;
    setting.name = "Preset";
    setting.comment = "Built in";
    setting.area = "North America";
    setting.region = "USA";
    setting.state = "CA";
    setting.city = city;
    setting.guardBand = guardBand;
    for (int i = 0; i < channels; ++i) {
        // Neighbouring channels share an edge: i = 0 gives 470000 to 476000 for channel 14, i = 1
        // gives 476000 to 482000 for channel 15.
        QJsonObject range{{"start", 470000 + 6000 * i}, {"end", 476000 + 6000 * i}};
        setting.tvChannels.append(QJsonObject{{"exclude", 1},
                                              {"tvch_no", 14 + i},
                                              {"freq_range", range},
                                              {"imd_source", 0},
                                              {"region", "USA"},
                                              {"zip_code", ""}});
    }
    return setting;
}

// The data manager's write sequence for one setting.
bool importSetting(DataBaseManager &manager, const TvChannelSettingRow &setting)
{
    // The check looks at the same four values that identify the row to update. If the two
    // disagreed, an existing setting would end in a failed update.
    if (manager.checkTVCHSetting(setting.area, setting.region, setting.state, setting.city))
        return manager.updateTVCHSetting(setting);
    return manager.insertTVCHSetting(setting);
}

QJsonArray settingsOf(const QJsonDocument &document)
{
    // A null document and one without the key both give an empty array here, so a test that must
    // tell them apart has to look at the document itself.
    return document.object().value("tv_channel_setting").toArray();
}

} // namespace

// Qt Test runs the private slots. A slot ending in _data fills the table for the test of the same
// name, which then runs once per row, each time with a new fixture and manager.
class TestTvChannelStorage : public QObject
{
    Q_OBJECT

private slots:
    void roundTripAndDocumentShape();
    void guardBandKeepsThreeDecimals_data();
    void guardBandKeepsThreeDecimals();
    void checkAndUpdateUseTheSameKey_data();
    void checkAndUpdateUseTheSameKey();
    void importTwiceKeepsOneRow();
    void updateOfMissingRowFails();
    void unreadableColumnsReadAsEmpty();
    void duplicatesOfOlderFilesAreMerged();
    void readOnlyReadOfAFile_data();
    void readOnlyReadOfAFile();
};

void TestTvChannelStorage::roundTripAndDocumentShape()
{
    DatabaseFixture db;
    DataBaseManager manager;
    QVERIFY(!manager.checkExistTvChSetting());
    // An empty area means no filter: the same call returns both settings further down, although
    // their areas differ.
    QCOMPARE(settingsOf(manager.getTVCHSetting(QString())).size(), 0);

    QVERIFY(manager.beginTransaction());
    QVERIFY(importSetting(manager, makeSetting("Los Angeles")));
    TvChannelSettingRow empty = makeSetting("San Diego", 0.5, 0);
    // A different area from the first setting gives the filtered reads below something to
    // separate.
    empty.area = "Other";
    QVERIFY(importSetting(manager, empty));
    QVERIFY(manager.commit());
    QVERIFY(manager.checkExistTvChSetting());

    const QJsonDocument document = manager.getTVCHSetting(QString());
    QCOMPARE(document.object().keys(), QStringList({"tv_channel_setting"}));
    const QJsonArray all = settingsOf(document);
    QCOMPARE(all.size(), 2);
    const QJsonObject first = all.at(0).toObject();
    QCOMPARE(first.keys(),
             QStringList({"area", "city", "comment", "guard_band", "name", "region", "state", "tv_ch_list"}));
    QCOMPARE(first.value("name").toString(), QString("Preset"));
    QCOMPARE(first.value("region").toString(), QString("USA"));
    QCOMPARE(first.value("city").toString(), QString("Los Angeles"));
    // The city does not enter the channel list, so a setting for any city serves as the expected
    // value. Array comparison also covers the order of the channels.
    QCOMPARE(first.value("tv_ch_list").toArray(), makeSetting("x").tvChannels);
    QCOMPARE(all.at(1).toObject().value("tv_ch_list").toArray().size(), 0);

    QCOMPARE(settingsOf(manager.getTVCHSetting("Other")).size(), 1);
    QCOMPARE(settingsOf(manager.getTVCHSetting("Nowhere")).size(), 0);
    // No match still gives a document, just with no settings in it. The read-only function differs
    // here: it returns a null document when the file or table is missing.
    QVERIFY(!manager.getTVCHSetting("Nowhere").isNull());
}

void TestTvChannelStorage::guardBandKeepsThreeDecimals_data()
{
    QTest::addColumn<double>("guardBand");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<double>("readBack");
    QTest::newRow("whole") << 1.0 << "1.000" << 1.0;
    // 0.12345 is stored as the text "0.123", and reading gives 0.123, not the number that went in.
    // Whole numbers keep their zeros in the text.
    QTest::newRow("rounded") << 0.12345 << "0.123" << 0.123;
    QTest::newRow("zero") << 0.0 << "0.000" << 0.0;
}

void TestTvChannelStorage::guardBandKeepsThreeDecimals()
{
    QFETCH(double, guardBand);
    QFETCH(QString, stored);
    QFETCH(double, readBack);
    DatabaseFixture db;
    DataBaseManager manager;
    QVERIFY(manager.insertTVCHSetting(makeSetting("LA", guardBand)));
    // Read past the manager, since the number it returns would not show how many decimals the
    // column holds.
    QCOMPARE(db.value("SELECT guard_band FROM TVCHSetting").toString(), stored);
    const QJsonValue value =
        settingsOf(manager.getTVCHSetting(QString())).at(0).toObject().value("guard_band");
    QVERIFY(value.isDouble());
    QCOMPARE(value.toDouble(), readBack);
}

void TestTvChannelStorage::checkAndUpdateUseTheSameKey_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("city");
    QTest::newRow("full key") << "USA"
                              << "LA";
    // Empty key parts get rows of their own because SQL's = never matches NULL: a part stored as
    // NULL could be inserted and then not be found by a comparison with an empty text.
    QTest::newRow("empty city") << "USA"
                                << "";
    QTest::newRow("empty region") << ""
                                  << "LA";
}

void TestTvChannelStorage::checkAndUpdateUseTheSameKey()
{
    QFETCH(QString, region);
    QFETCH(QString, city);
    DatabaseFixture db;
    DataBaseManager manager;
    TvChannelSettingRow setting = makeSetting(city);
    setting.region = region;
    QVERIFY(!manager.checkTVCHSetting(setting.area, region, setting.state, city));
    QVERIFY(manager.insertTVCHSetting(setting));
    QVERIFY(manager.checkTVCHSetting(setting.area, region, setting.state, city));
    // In the "empty city" row this also shows that an empty stored city is not a wildcard for
    // other cities.
    QVERIFY(!manager.checkTVCHSetting(setting.area, region, setting.state, "Elsewhere"));

    setting.name = "Changed";
    QVERIFY(manager.updateTVCHSetting(setting));
    QCOMPARE(db.value("SELECT name FROM TVCHSetting").toString(), QString("Changed"));
}

void TestTvChannelStorage::importTwiceKeepsOneRow()
{
    DatabaseFixture db;
    DataBaseManager manager;
    TvChannelSettingRow setting = makeSetting("LA");
    QVERIFY(importSetting(manager, setting));
    QVERIFY(importSetting(manager, setting));
    // SF goes in between the writes of LA so that the order can be checked. Deleting LA and
    // inserting it anew would give it a higher rowid than SF, and the read in rowid order would no
    // longer start with LA.
    QVERIFY(manager.insertTVCHSetting(makeSetting("SF")));
    setting.comment = "Again";
    QVERIFY(manager.insertTVCHSetting(setting)); // a direct insert replaces in place
    QCOMPARE(db.value("SELECT count(*) FROM TVCHSetting").toInt(), 2);
    const QJsonArray all = settingsOf(manager.getTVCHSetting(QString()));
    QCOMPARE(all.at(0).toObject().value("city").toString(), QString("LA"));
    QCOMPARE(all.at(0).toObject().value("comment").toString(), QString("Again"));
}

void TestTvChannelStorage::updateOfMissingRowFails()
{
    DatabaseFixture db;
    DataBaseManager manager;
    QVERIFY(manager.insertTVCHSetting(makeSetting("LA")));
    // An SQL UPDATE that matches no row is not an error to the database, so success of the
    // statement alone is not enough: the manager must report false. The empty city must not match
    // LA either.
    QVERIFY(!manager.updateTVCHSetting(makeSetting("")));
    QCOMPARE(db.value("SELECT city FROM TVCHSetting").toString(), QString("LA"));
}

void TestTvChannelStorage::unreadableColumnsReadAsEmpty()
{
    DatabaseFixture db;
    DataBaseManager manager;
    // Neither the guard band nor the channel list can be parsed. The row is still returned, with 0
    // and an empty list in their place.
    QVERIFY(db.exec("INSERT INTO TVCHSetting VALUES ('n', 'c', 'a', 'r', 's', 'x', 'wide', 'not json')"));
    // Here the list column is valid JSON but holds no channel list, which also reads as empty. The
    // good guard band beside it must survive, so one unreadable column does not spoil the other.
    QVERIFY(
        db.exec("INSERT INTO TVCHSetting VALUES ('n', 'c', 'a', 'r', 's', 'y', '2.5', '{\"other\": []}')"));
    const QJsonArray all = settingsOf(manager.getTVCHSetting("a"));
    QCOMPARE(all.size(), 2);
    QCOMPARE(all.at(0).toObject().value("guard_band").toDouble(), 0.0);
    QCOMPARE(all.at(0).toObject().value("tv_ch_list").toArray().size(), 0);
    QCOMPARE(all.at(1).toObject().value("guard_band").toDouble(), 2.5);
    QCOMPARE(all.at(1).toObject().value("tv_ch_list").toArray().size(), 0);
}

void TestTvChannelStorage::duplicatesOfOlderFilesAreMerged()
{
    DatabaseFixture db;
    {
        // Constructing a manager creates the table and its index; the block ends it before the
        // index is dropped.
        DataBaseManager first;
    }
    // With the index gone, the next two rows can share one key, as they do with city 'c'.
    QVERIFY(db.exec("DROP INDEX TVCHSetting_key"));
    QVERIFY(db.exec("INSERT INTO TVCHSetting VALUES ('old', '', 'a', 'r', 's', 'c', '1.000', '')"));
    QVERIFY(db.exec("INSERT INTO TVCHSetting VALUES ('new', '', 'a', 'r', 's', 'c', '2.000', '')"));
    QVERIFY(db.exec("INSERT INTO TVCHSetting VALUES ('other', '', 'a', 'r', 's', 'd', '3.000', '')"));

    // Opening the database again does the merge. Of the two rows for city 'c' the later one,
    // "new", stays; "other" has city 'd' and is untouched.
    DataBaseManager manager;
    QVERIFY(manager.isReady());
    QCOMPARE(db.rows("SELECT name FROM TVCHSetting ORDER BY rowid"),
             QList<QVariantList>({{"new"}, {"other"}}));
}

// The read-only read that runs on a thread of its own at start-up: what the
// database holds, nothing where the file or its table is missing, and the
// file is neither made nor changed by it.
void TestTvChannelStorage::readOnlyReadOfAFile_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("stored settings") << "stored";
    QTest::newRow("no database yet") << "none";
    QTest::newRow("a database without the table") << "no table";
}

void TestTvChannelStorage::readOnlyReadOfAFile()
{
    QFETCH(QString, situation);
    DatabaseFixture db;
    QJsonDocument stored;
    // The manager lives just in this block, so its connection is finished before the file is
    // hashed and read below.
    if (situation == "stored") {
        DataBaseManager manager;
        QVERIFY(manager.beginTransaction());
        QVERIFY(importSetting(manager, makeSetting("Los Angeles")));
        QVERIFY(importSetting(manager, makeSetting("San Diego", 0.5, 3)));
        QVERIFY(manager.commit());
        stored = manager.getTVCHSetting(QString());
        QCOMPARE(settingsOf(stored).size(), 2);
    } else if (situation == "no table") {
        QVERIFY(db.exec("CREATE TABLE Other (name TEXT)"));
    }
    const QString path = db.databasePath();
    // Noted before the read, because SQLite by default creates a missing file when it opens one.
    // In the "none" case the file must still be absent afterwards.
    const bool existed = QFileInfo::exists(path);
    const QByteArray before = existed ? db.fileHash() : QByteArray();
    const QString connection = QStringLiteral("tv-settings-read-test");

    const QJsonDocument read = DataBaseManager::readTVCHSettingsReadOnly(path, connection);
    // The read-only path must give exactly the document the manager gives, not merely the same
    // number of settings.
    if (situation == "stored")
        QCOMPARE(read, stored);
    else
        QVERIFY(read.isNull());
    // Qt keeps connections in a registry by name for the whole process, so the function has to
    // remove its own before returning.
    QVERIFY(!QSqlDatabase::contains(connection));
    QCOMPARE(QFileInfo::exists(path), existed);
    if (existed)
        QCOMPARE(db.fileHash(), before);
}

QTEST_GUILESS_MAIN(TestTvChannelStorage)
#include "tst_tvchannelstorage.moc"
