// The TV channel settings of the data manager: the built-in presets and city
// table at the first start, the stored settings at later starts, merges of
// TV-channel-setting files and of city tables, and a failed database write.

#include "coordination/coordinationglobals.h"
#include "coordination/frequencytvchannel.h"
#include "coordination/tvchannelsetting.h"
#include "coordination/usersettingfrequency.h"
#include "datamanager/datamanager.h"
#include "datamanager/tvsettingsprefetch.h"
#include "fixture_datamanager.h"
#include "storage/databasemanager.h"
#include "tests/support/expectedwarning.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <memory>

namespace {

// Distinct state-and-city pairs of the built-in city table, counted from the file.
int builtInCityCount()
{
    QFile file(QStringLiteral(":/data/CityData.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    QSet<QString> pairs;
    QTextStream stream(&file);
    while (!stream.atEnd()) {
        const QStringList fields = stream.readLine().split(QLatin1Char(';'));
        if (fields.size() == 3)
            pairs.insert(fields.at(0) + QLatin1Char(';') + fields.at(1));
    }
    return pairs.size();
}

int storedRowCount()
{
    QSqlQuery query(*DataBaseManager::getDatabase());
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM TVCHSetting")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

QJsonObject channel(int number, double startMhz = -1.0, double endMhz = -1.0)
{
    QJsonObject range;
    range.insert("start", startMhz < 0 ? -1 : qRound64(startMhz * 1000));
    range.insert("end", endMhz < 0 ? -1 : qRound64(endMhz * 1000));
    QJsonObject item;
    item.insert("exclude", 0);
    item.insert("freq_range", range);
    item.insert("imd_source", 1);
    item.insert("region", "Region Object");
    item.insert("tvch_no", number);
    item.insert("zip_code", 1);
    return item;
}

QJsonObject setting(const QString &name, const QString &area, const QString &region, const QString &state,
                    const QString &city, const QJsonArray &channels)
{
    QJsonObject object;
    object.insert("name", name);
    object.insert("comment", "");
    object.insert("area", area);
    object.insert("region", region);
    object.insert("state", state);
    object.insert("city", city);
    object.insert("guard_band", 1);
    object.insert("tv_ch_list", channels);
    return object;
}

TVChannelSetting *findSetting(UserSettingFrequency *settings, const QString &state, const QString &city)
{
    for (TVChannelSetting *candidate : settings->getListTVChannelSetting()) {
        if (candidate->stateNameTVChannel() == state && candidate->cityNameTVChannel() == city)
            return candidate;
    }
    return nullptr;
}

QList<int> selectedNumbers(const TVChannelSetting *setting)
{
    QList<int> numbers;
    for (const FrequencyTVChannel *item : setting->frequencyListTVChannel()) {
        if (item->select())
            numbers.append(item->tvChNo());
    }
    return numbers;
}

// One stored row of TVCHSetting, named by its location.
struct StoredRow
{
    qint64 rowId = 0;
    QString key; // "region;state;city"
    QString name;
    QByteArray text; // the stored channel list, as written
    QJsonArray channels;
};

QList<StoredRow> storedRows()
{
    QList<StoredRow> rows;
    QSqlQuery query(*DataBaseManager::getDatabase());
    if (!query.exec(QStringLiteral("SELECT rowid, region, state, city, name, tv_ch_list FROM TVCHSetting "
                                   "ORDER BY rowid")))
        return rows;
    while (query.next()) {
        StoredRow row;
        row.rowId = query.value(0).toLongLong();
        row.key =
            query.value(1).toString() + ";" + query.value(2).toString() + ";" + query.value(3).toString();
        row.name = query.value(4).toString();
        row.text = query.value(5).toByteArray();
        row.channels = QJsonDocument::fromJson(row.text).object().value("tv_ch_list").toArray();
        rows.append(row);
    }
    return rows;
}

bool rewriteStored(const StoredRow &row)
{
    QJsonObject list;
    list.insert("tv_ch_list", row.channels);
    QSqlQuery query(*DataBaseManager::getDatabase());
    query.prepare(
        QStringLiteral("UPDATE TVCHSetting SET name = :name, tv_ch_list = :list WHERE rowid = :id"));
    query.bindValue(":name", row.name);
    query.bindValue(":list", QJsonDocument(list).toJson(QJsonDocument::Indented));
    query.bindValue(":id", row.rowId);
    return query.exec() && query.numRowsAffected() == 1;
}

// The IM flags the built-in data of earlier versions wrote: a preset's
// channels alternate from 1 at its first channel, a city's are all 1.
void giveOldFlags(StoredRow &row)
{
    const bool city = !row.key.endsWith(";;");
    for (int i = 0; i < row.channels.size(); ++i) {
        QJsonObject item = row.channels.at(i).toObject();
        item.insert("imd_source", city || i % 2 == 0 ? 1 : 0);
        row.channels.replace(i, item);
    }
}

void setChannelValue(StoredRow &row, int index, const QString &key, const QJsonValue &value)
{
    QJsonObject item = row.channels.at(index).toObject();
    item.insert(key, value);
    row.channels.replace(index, item);
}

QList<int> imFlags(const QJsonArray &channels)
{
    QList<int> flags;
    for (const QJsonValue &item : channels)
        flags.append(item.toObject().value("imd_source").toInt());
    return flags;
}

QList<int> imFlags(const TVChannelSetting *setting)
{
    QList<int> flags;
    for (const FrequencyTVChannel *item : setting->frequencyListTVChannel())
        flags.append(item->im() ? 1 : 0);
    return flags;
}

// One line per setting: ids, location, guard band and every channel.
QStringList describe(const QList<TVChannelSetting *> &list)
{
    QStringList lines;
    for (const TVChannelSetting *setting : list) {
        QString line = QString::number(setting->tvIDChannel()) + "/" +
                       QString::number(setting->countryIDTVChannel()) + " " + setting->nameTVChannel() + ";" +
                       setting->areaNameTVChannel() + ";" + setting->countryNameTVChannel() + ";" +
                       setting->stateNameTVChannel() + ";" + setting->cityNameTVChannel() + " " +
                       QString::number(setting->guardBand()) + ":";
        for (const FrequencyTVChannel *item : setting->frequencyListTVChannel())
            line += QString(" %1 %2-%3 %4%5")
                        .arg(item->tvChNo())
                        .arg(item->freStart())
                        .arg(item->freEnd())
                        .arg(item->select() ? "s" : "-")
                        .arg(item->im() ? "i" : "-");
        lines.append(line);
    }
    return lines;
}

// The settings, or one of their channels, that do not belong to this thread.
int notOnThisThread(const QList<TVChannelSetting *> &list)
{
    int count = 0;
    for (const TVChannelSetting *setting : list) {
        count += setting->thread() != QThread::currentThread() ? 1 : 0;
        for (const FrequencyTVChannel *item : setting->frequencyListTVChannel())
            count += item->thread() != QThread::currentThread() ? 1 : 0;
    }
    return count;
}

// Locations of the rows the program writes from now on, in order.
bool recordWrites()
{
    QSqlQuery query(*DataBaseManager::getDatabase());
    return query.exec("CREATE TABLE written (key TEXT)") &&
           query.exec("CREATE TRIGGER written_update AFTER UPDATE ON TVCHSetting BEGIN INSERT INTO written "
                      "VALUES (NEW.region || ';' || NEW.state || ';' || NEW.city); END") &&
           query.exec("CREATE TRIGGER written_insert AFTER INSERT ON TVCHSetting BEGIN INSERT INTO written "
                      "VALUES (NEW.region || ';' || NEW.state || ';' || NEW.city); END");
}

QStringList writtenKeys()
{
    QStringList keys;
    QSqlQuery query(*DataBaseManager::getDatabase());
    if (!query.exec("SELECT key FROM written ORDER BY rowid"))
        return {QStringLiteral("not read: ") + query.lastError().text()};
    while (query.next())
        keys.append(query.value(0).toString());
    return keys;
}

} // namespace

class TestTvChannelSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstAndSecondStart();
    void sameFileTwiceDoesNotGrow();
    void usCityFromFileTakesTheCanadaPlan();
    void cityTable_data();
    void cityTable();
    void unreadableCityTable();
    void failedDatabaseWriteKeepsBothUnchanged();
    void currentSettingForwards();
    void oldBuiltInImSourcesMendedOnce_data();
    void oldBuiltInImSourcesMendedOnce();
    void firstStartImportsInTheBackground();
    void readWhileTheSplashWaits_data();
    void readWhileTheSplashWaits();
    void droppedColumnRepairedIsTold();

private:
    QString write(const QString &name, const QByteArray &text);
    QString writeSettings(const QString &name, const QJsonArray &settings);
    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
};

void TestTvChannelSettings::init()
{
    CoordinationGlobals::resetToDefaults();
    m_fixture = std::make_unique<DataManagerFixture>();
    m_manager = std::make_unique<DataManager>();
}

void TestTvChannelSettings::cleanup()
{
    m_manager.reset();
    m_fixture.reset();
}

QString TestTvChannelSettings::write(const QString &name, const QByteArray &text)
{
    const QString path = m_fixture->filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}

QString TestTvChannelSettings::writeSettings(const QString &name, const QJsonArray &settings)
{
    QJsonObject root;
    root.insert("tv_channel_setting", settings);
    root.insert("app_ver", "0.96.0");
    return write(name, QJsonDocument(root).toJson());
}

void TestTvChannelSettings::firstAndSecondStart()
{
    const int cities = builtInCityCount();
    QVERIFY(cities > 1000);
    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    const QList<TVChannelSetting *> list = settings->getListTVChannelSetting();
    QCOMPARE(list.size(), 12 + cities);
    QCOMPARE(storedRowCount(), 12 + cities);

    // The presets first, in their order; ids 1, 2, 3 ...
    QCOMPARE(list.at(0)->countryNameTVChannel(), QStringLiteral("China"));
    QCOMPARE(list.at(0)->frequencyListTVChannel().size(), 50);
    QCOMPARE(list.at(0)->frequencyListTVChannel().last()->freEnd(), 909.75);
    QCOMPARE(list.at(6)->countryNameTVChannel(), QStringLiteral("Canada"));
    QCOMPARE(list.at(6)->frequencyListTVChannel().size(), 56);
    QCOMPARE(list.at(11)->countryNameTVChannel(), QStringLiteral("6MHz band country"));
    QCOMPARE(list.at(0)->tvIDChannel(), 1);
    QCOMPARE(list.last()->tvIDChannel(), 12 + cities);

    // A city holds only its channel numbers until it is chosen.
    const TVChannelSetting *city = list.at(12);
    QCOMPARE(city->countryNameTVChannel(), QStringLiteral("U.S."));
    QCOMPARE(city->areaNameTVChannel(), QStringLiteral("North America"));
    QVERIFY(!city->frequencyListTVChannel().isEmpty());
    QCOMPARE(city->frequencyListTVChannel().first()->freStart(), -1.0);
    // Nothing became the current setting.
    QVERIFY(settings->getCurrentTVChannelSetting()->areaNameTVChannel().isEmpty());
    // The built-in tables say where channels lie, not which stations mix with
    // the microphones: no channel of a preset or city is an IM source.
    int imSources = 0;
    for (const TVChannelSetting *each : list) {
        for (const FrequencyTVChannel *item : each->frequencyListTVChannel())
            imSources += item->im() ? 1 : 0;
    }
    QCOMPARE(imSources, 0);

    // The next start rebuilds the list from the table alone.
    const QStringList cityKey{city->stateNameTVChannel(), city->cityNameTVChannel()};
    const int cityChannels = city->frequencyListTVChannel().size();
    m_manager.reset();
    m_manager = std::make_unique<DataManager>();
    settings = m_manager->userSettingFrequency();
    QCOMPARE(settings->getListTVChannelSetting().size(), 12 + cities);
    QCOMPARE(storedRowCount(), 12 + cities);
    const TVChannelSetting *reloaded = findSetting(settings, cityKey.at(0), cityKey.at(1));
    QVERIFY(reloaded);
    QCOMPARE(reloaded->frequencyListTVChannel().size(), cityChannels);
    QCOMPARE(reloaded->frequencyListTVChannel().first()->freStart(), -1.0);
    QCOMPARE(settings->getListTVChannelSetting().at(6)->frequencyListTVChannel().size(), 56);
}

void TestTvChannelSettings::sameFileTwiceDoesNotGrow()
{
    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    const int before = settings->getListTVChannelSetting().size();
    const int rowsBefore = storedRowCount();

    QJsonArray file;
    file.append(setting("Venue plan", "Europe", "--", "", "", QJsonArray{channel(21, 470, 478)}));
    file.append(setting("Hall", "Test area", "Nowhere", "", "", QJsonArray{channel(30, 542, 550)}));
    const QString path = writeSettings("tv.json", file);

    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
    QVERIFY(m_manager->importTVChannelSetting(path));
    QCOMPARE(settings->getListTVChannelSetting().size(), before + 1);
    QCOMPARE(storedRowCount(), rowsBefore + 1);
    QVERIFY(m_manager->importTVChannelSetting(path));
    QCOMPARE(settings->getListTVChannelSetting().size(), before + 1);
    QCOMPARE(storedRowCount(), rowsBefore + 1);
    QCOMPARE(errors.count(), 0);

    // The preset of that location took the file's values and kept its id.
    const TVChannelSetting *europe = settings->getListTVChannelSetting().at(2);
    QCOMPARE(europe->areaNameTVChannel(), QStringLiteral("Europe"));
    QCOMPARE(europe->nameTVChannel(), QStringLiteral("Venue plan"));
    QCOMPARE(europe->frequencyListTVChannel().size(), 1);
    QCOMPARE(europe->tvIDChannel(), 3);
    // The new setting follows the largest id.
    QCOMPARE(settings->getListTVChannelSetting().last()->tvIDChannel(), before + 1);
    // The row was rewritten too: a new start reads the file's values.
    m_manager.reset();
    m_manager = std::make_unique<DataManager>();
    QCOMPARE(m_manager->userSettingFrequency()->getListTVChannelSetting().at(2)->nameTVChannel(),
             QStringLiteral("Venue plan"));
}

void TestTvChannelSettings::usCityFromFileTakesTheCanadaPlan()
{
    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    const QString path =
        writeSettings("city.json", QJsonArray{setting("", "North America", "U.S.", "Nowhere", "TEST CITY",
                                                      QJsonArray{channel(15), channel(33)})});
    QVERIFY(m_manager->importTVChannelSetting(path));
    const TVChannelSetting *city = findSetting(settings, "Nowhere", "TEST CITY");
    QVERIFY(city);
    QCOMPARE(city->frequencyListTVChannel().size(), 56);
    QCOMPARE(selectedNumbers(city), (QList<int>{15, 33}));
    QCOMPARE(city->frequencyListTVChannel().at(1)->freStart(), 476.0); // channel 15
    // Imported by the user, it became the current setting.
    QCOMPARE(settings->getCurrentTVChannelSetting()->cityNameTVChannel(), QStringLiteral("TEST CITY"));
}

void TestTvChannelSettings::cityTable_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("cities");       // "state;city" of the new settings, in list order
    QTest::addColumn<QList<int>>("firstChannels"); // selected channels of the first new setting

    QTest::newRow("one city in two states")
        << QByteArray("Arizona;ZZYUMA;15\r\nColorado;ZZYUMA;28\r\n")
        << QStringList{"Arizona;ZZYUMA", "Colorado;ZZYUMA"} << QList<int>{15};
    QTest::newRow("two lines of one city") << QByteArray("Texas;ZZAUSTIN;20\r\nTexas;ZZAUSTIN;14\r\n")
                                           << QStringList{"Texas;ZZAUSTIN"} << QList<int>{14, 20};
    QTest::newRow("order of last appearance")
        << QByteArray("Utah;ZZA;14\r\nUtah;ZZB;15\r\nUtah;ZZA;16\r\n-;ZZC;69\r\n")
        << QStringList{"Utah;ZZB", "Utah;ZZA", "-;ZZC"} << QList<int>{15};
}

void TestTvChannelSettings::cityTable()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, cities);
    QFETCH(QList<int>, firstChannels);

    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    const int before = settings->getListTVChannelSetting().size();
    const int rowsBefore = storedRowCount();
    QVERIFY(m_manager->initUSCityData(write("cities.txt", text)));
    const QList<TVChannelSetting *> list = settings->getListTVChannelSetting();
    QCOMPARE(list.size(), before + cities.size());
    QCOMPARE(storedRowCount(), rowsBefore + cities.size());
    QStringList added;
    for (int i = before; i < list.size(); ++i)
        added.append(list.at(i)->stateNameTVChannel() + ";" + list.at(i)->cityNameTVChannel());
    QCOMPARE(added, cities);
    QCOMPARE(list.at(before)->frequencyListTVChannel().size(), firstChannels.size());

    // Chosen in the dialog, the city has the whole plan with its channels selected.
    const TVChannelSetting *first = list.at(before);
    settings->selectArea(first->areaNameTVChannel());
    settings->selectCountry(first->countryNameTVChannel());
    settings->selectState(first->stateNameTVChannel());
    settings->selectCity(first->cityNameTVChannel());
    QCOMPARE(settings->getCurrentTVChannelSetting()->frequencyListTVChannel().size(), 56);
    QList<int> sorted = firstChannels;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(selectedNumbers(settings->getCurrentTVChannelSetting()), sorted);

    // The same table again changes the settings in place.
    QVERIFY(m_manager->initUSCityData(write("cities.txt", text)));
    QCOMPARE(settings->getListTVChannelSetting().size(), before + cities.size());
    QCOMPARE(storedRowCount(), rowsBefore + cities.size());
}

void TestTvChannelSettings::unreadableCityTable()
{
    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    const int before = settings->getListTVChannelSetting().size();
    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);

    // A missing file is not reported to the user.
    expectFailureTrace(QStringLiteral("initUSCityData: cannot open "));
    QVERIFY(!m_manager->initUSCityData(m_fixture->filePath("none.txt")));
    QCOMPARE(errors.count(), 0);
    // A malformed line rejects the whole table.
    expectFailureTrace(QStringLiteral("initUSCityData: a line of the city table is refused: "));
    expectFailureTrace(QStringLiteral("initUSCityData: a line of the city table is refused: "));
    QVERIFY(!m_manager->initUSCityData(write("bad.txt", "Utah;ZZA;14\r\nUtah;ZZB\r\n")));
    QVERIFY(!m_manager->initUSCityData(write("bad2.txt", "Utah;ZZA;fourteen\r\n")));
    QCOMPARE(errors.count(), 2);
    QCOMPARE(errors.first(), QVariantList({3, 5}));
    QCOMPARE(settings->getListTVChannelSetting().size(), before);
}

void TestTvChannelSettings::failedDatabaseWriteKeepsBothUnchanged()
{
    expectFailureTrace(QStringLiteral("TV-channel setting insert failed: "));
    expectFailureTrace(QStringLiteral("TV channel setting not stored: "));
    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    const int before = settings->getListTVChannelSetting().size();
    const int rowsBefore = storedRowCount();
    QSqlQuery trigger(*DataBaseManager::getDatabase());
    QVERIFY(trigger.exec("CREATE TRIGGER refuse_city BEFORE INSERT ON TVCHSetting WHEN NEW.city = 'ZZFAIL' "
                         "BEGIN SELECT RAISE(ABORT, 'refused'); END"));

    QJsonArray file;
    file.append(setting("Changed", "Europe", "--", "", "", QJsonArray{channel(21, 470, 478)}));
    file.append(setting("", "Test area", "Nowhere", "", "ZZOK", QJsonArray{channel(30, 542, 550)}));
    file.append(setting("", "Test area", "Nowhere", "", "ZZFAIL", QJsonArray{channel(31, 550, 558)}));
    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
    QVERIFY(!m_manager->importTVChannelSetting(writeSettings("fail.json", file)));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first(), QVariantList({3, 1}));

    // Neither the list nor the table kept any part of the merge.
    QCOMPARE(settings->getListTVChannelSetting().size(), before);
    QCOMPARE(storedRowCount(), rowsBefore);
    QCOMPARE(settings->getListTVChannelSetting().at(2)->nameTVChannel(), QString());
    QVERIFY(!findSetting(settings, "", "ZZOK"));
}

void TestTvChannelSettings::currentSettingForwards()
{
    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    // No channels: not "all checked".
    QVERIFY(settings->getCurrentTVChannelSetting()->frequencyListTVChannel().isEmpty());
    QVERIFY(!m_manager->isCheckAllFrequencyTVCH());

    settings->selectTVChannelSetting(1); // Japan
    QVERIFY(!m_manager->isCheckAllFrequencyTVCH());
    settings->getCurrentTVChannelSetting()->selectAllChannels(true);
    QVERIFY(m_manager->isCheckAllFrequencyTVCH());
    // Discarded edits come back from the list; kept edits go into it.
    m_manager->resetCurrentTVChannelSetting();
    QVERIFY(!m_manager->isCheckAllFrequencyTVCH());
    settings->getCurrentTVChannelSetting()->selectAllChannels(true);
    m_manager->updateDataForListTVCH();
    QVERIFY(settings->getListTVChannelSetting().at(1)->isAllChannelsSelected());
    m_manager->updateTVChannelData();
    QVERIFY(settings->getTVChannelSettingOfCalculation()->isAllChannelsSelected());
}

void TestTvChannelSettings::oldBuiltInImSourcesMendedOnce_data()
{
    // Every built-in row is first given the IM flags earlier versions wrote
    // (unless oldFlags is false); then the user's change, if any, is made to
    // the Japan preset (index 1) or to the first city (index 12).
    QTest::addColumn<bool>("oldFlags");
    QTest::addColumn<int>("changedRow"); // -1: none
    QTest::addColumn<QString>("change");

    QTest::newRow("old flags, nothing changed") << true << -1 << QString();
    QTest::newRow("a preset flag cleared") << true << 1 << "im 0";
    QTest::newRow("a preset flag set") << true << 1 << "im 3";
    QTest::newRow("a preset channel excluded") << true << 1 << "exclude";
    QTest::newRow("a preset channel moved") << true << 1 << "range";
    QTest::newRow("a preset named") << true << 1 << "name";
    QTest::newRow("a city flag cleared") << true << 12 << "im 0";
    QTest::newRow("a city channel excluded") << true << 12 << "exclude";
    QTest::newRow("already without IM sources") << false << -1 << QString();
}

void TestTvChannelSettings::oldBuiltInImSourcesMendedOnce()
{
    QFETCH(bool, oldFlags);
    QFETCH(int, changedRow);
    QFETCH(QString, change);

    // The first start wrote the built-in settings; make them as earlier
    // versions left them, with the user's change.
    QList<StoredRow> rows = storedRows();
    QCOMPARE(rows.size(), 12 + builtInCityCount());
    // A fresh database holds the built-in settings without IM sources.
    for (const StoredRow &row : rows)
        QVERIFY2(!imFlags(row.channels).contains(1), qPrintable(row.key));
    QVERIFY(DataBaseManager::getDatabase()->transaction());
    for (int i = 0; i < rows.size(); ++i) {
        StoredRow &row = rows[i];
        if (oldFlags)
            giveOldFlags(row);
        if (i == changedRow) {
            if (change == "im 0")
                setChannelValue(row, 0, "imd_source", 0);
            else if (change == "im 3")
                setChannelValue(row, 3, "imd_source", 1);
            else if (change == "exclude")
                setChannelValue(row, 0, "exclude", 1);
            else if (change == "range")
                setChannelValue(row, 2, "freq_range", QJsonObject{{"start", 482500}, {"end", 488500}});
            else if (change == "name")
                row.name = "Hall plan";
        }
        QVERIFY(rewriteStored(row));
    }
    QVERIFY(DataBaseManager::getDatabase()->commit());
    const QList<StoredRow> before = storedRows();
    QVERIFY(recordWrites());

    // The next start clears the flags of every built-in setting left as the
    // built-in data made it, in memory and in its row; the changed one stays.
    m_manager.reset();
    m_manager = std::make_unique<DataManager>();
    const QList<TVChannelSetting *> list = m_manager->userSettingFrequency()->getListTVChannelSetting();
    QCOMPARE(list.size(), before.size());
    QStringList mended;
    const QList<StoredRow> after = storedRows();
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i) {
        // (The U.S. preset is stored without channels: a U.S. setting takes
        // the plan of "Canada", which follows it in the presets.)
        const bool kept = !oldFlags || i == changedRow || before.at(i).channels.isEmpty();
        if (!kept)
            mended.append(before.at(i).key);
        QCOMPARE(after.at(i).key, before.at(i).key);
        QList<int> expected = imFlags(before.at(i).channels);
        if (!kept)
            std::fill(expected.begin(), expected.end(), 0);
        QCOMPARE(imFlags(after.at(i).channels), expected);
        QCOMPARE(imFlags(list.at(i)), expected);
        if (kept)
            QCOMPARE(after.at(i).text, before.at(i).text);
    }
    QCOMPARE(writtenKeys(), mended);

    // Mended once: the start after that writes nothing.
    m_manager.reset();
    m_manager = std::make_unique<DataManager>();
    QCOMPARE(writtenKeys(), mended);
    QCOMPARE(m_manager->userSettingFrequency()->getListTVChannelSetting().size(), before.size());
}

void TestTvChannelSettings::readWhileTheSplashWaits_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("stored settings") << "stored";
    QTest::newRow("a stored row that does not read") << "broken";
    QTest::newRow("read of another database") << "other";
}

void TestTvChannelSettings::readWhileTheSplashWaits()
{
    QFETCH(QString, situation);
    // init() made the first start, which stored the built-in settings.
    const QString path = DataBaseManager::getDatabase()->databaseName();
    const QString missingKey = QStringLiteral("importTVchannelSettingInfo: wrong or missing key tvch_no");
    if (situation == "broken") {
        StoredRow first = storedRows().first();
        QJsonObject item = first.channels.at(0).toObject();
        item.remove("tvch_no");
        first.channels.replace(0, item);
        QVERIFY(rewriteStored(first));
    }
    // What a later start makes of the database when it reads it itself.
    m_manager.reset();
    if (situation == "broken")
        expectFailureTrace(missingKey);
    m_manager = std::make_unique<DataManager>();
    const QStringList expected = describe(m_manager->userSettingFrequency()->getListTVChannelSetting());
    m_manager.reset();
    QVERIFY(situation == "broken" ? expected.isEmpty() : expected.size() > 1000);

    // The read on its own: settings of this thread, handed over once and
    // only for the database read. A row that does not read leaves nothing
    // and says nothing: the data manager reads and reports it.
    TvSettingsPrefetch::start();
    QList<TVChannelSetting *> taken;
    const QString asked = situation == "other" ? m_fixture->filePath("other.db") : path;
    QCOMPARE(TvSettingsPrefetch::take(asked, taken), situation == "stored");
    QCOMPARE(taken.size(), situation == "stored" ? expected.size() : 0);
    QCOMPARE(notOnThisThread(taken), 0);
    qDeleteAll(taken);
    taken.clear();
    QVERIFY(!TvSettingsPrefetch::take(path, taken));
    QVERIFY(taken.isEmpty());
    if (situation == "other")
        return;

    // A start that read while the splash waited has the same settings as
    // one that reads itself, and reports a row that does not read once.
    TvSettingsPrefetch::start();
    if (situation == "broken")
        expectFailureTrace(missingKey);
    m_manager = std::make_unique<DataManager>();
    const QList<TVChannelSetting *> list = m_manager->userSettingFrequency()->getListTVChannelSetting();
    QCOMPARE(describe(list), expected);
    QCOMPARE(notOnThisThread(list), 0);
    // The data manager took the read.
    QVERIFY(!TvSettingsPrefetch::take(path, taken));
}

// data.db whose TV channel table lost its channel lists' column (an older or
// damaged file): the start that adds the column back reads the settings after
// the repair, and tells the user what the repair could not bring back.
void TestTvChannelSettings::droppedColumnRepairedIsTold()
{
    const int stored = storedRows().size();
    QVERIFY(stored > 1000);
    const QString path = DataBaseManager::getDatabase()->databaseName();
    m_manager.reset();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("drop"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery drop(db);
        QVERIFY2(drop.exec(QStringLiteral("ALTER TABLE TVCHSetting DROP COLUMN tv_ch_list")),
                 qPrintable(drop.lastError().text()));
        drop.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("drop"));

    // As the program starts: the read while the splash waits, then the
    // data manager, whose start-up checks add the column back.
    TvSettingsPrefetch::start();
    m_manager = std::make_unique<DataManager>();
    QVERIFY(m_manager->databaseReady());
    const QString told = m_manager->getDataBaseManager()->repairNotice();
    QVERIFY2(told.contains(QStringLiteral("TVCHSetting")) && told.contains(QStringLiteral("tv_ch_list")),
             qPrintable(told));
    QVERIFY2(told.contains(QString::number(stored)), qPrintable(told));
    // The settings are read from the repaired table, every one of them.
    QCOMPARE(m_manager->userSettingFrequency()->getListTVChannelSetting().size(), stored);

    // The next start has nothing more to repair, and says nothing.
    m_manager.reset();
    m_manager = std::make_unique<DataManager>();
    QVERIFY(m_manager->getDataBaseManager()->repairNotice().isEmpty());
}

void TestTvChannelSettings::firstStartImportsInTheBackground()
{
    // init() made a first start that imported at once: the list it made
    // and the rows it stored.
    const auto rowTexts = [] {
        QStringList texts;
        for (const StoredRow &row : storedRows())
            texts << row.key + QLatin1Char('|') + row.name + QLatin1Char('|') + QString::fromUtf8(row.text);
        return texts;
    };
    const QStringList expected = describe(m_manager->userSettingFrequency()->getListTVChannelSetting());
    const QStringList stored = rowTexts();
    QVERIFY(expected.size() > 1000);
    QCOMPARE(stored.size(), expected.size());

    // A first start in another data folder that imports in the background:
    // the settings asked for before the import ends are waited for, whole.
    m_manager.reset();
    m_fixture.reset();
    CoordinationGlobals::resetToDefaults();
    m_fixture = std::make_unique<DataManagerFixture>();
    m_manager = std::make_unique<DataManager>(nullptr, DataManager::StartupImports::InBackground);
    QVERIFY(rowTexts().isEmpty());
    const QList<TVChannelSetting *> list = m_manager->userSettingFrequency()->getListTVChannelSetting();
    QCOMPARE(describe(list), expected);
    QCOMPARE(notOnThisThread(list), 0);
    // Their rows are written on a worker, as the first start writes them.
    QVERIFY(m_manager->waitForStartupWrites());
    QCOMPARE(rowTexts(), stored);
    // Asked again, nothing is imported twice.
    m_manager->finishStartupImports();
    QCOMPARE(describe(m_manager->userSettingFrequency()->getListTVChannelSetting()), expected);
    QVERIFY(m_manager->waitForStartupWrites());
    QCOMPARE(rowTexts(), stored);

    // The next start reads them from the database.
    m_manager.reset();
    m_manager = std::make_unique<DataManager>(nullptr, DataManager::StartupImports::InBackground);
    QCOMPARE(describe(m_manager->userSettingFrequency()->getListTVChannelSetting()), expected);

    // A manager made and gone before anyone asked leaves nothing behind.
    m_manager.reset();
    m_fixture.reset();
    m_fixture = std::make_unique<DataManagerFixture>();
    m_manager = std::make_unique<DataManager>(nullptr, DataManager::StartupImports::InBackground);
    m_manager.reset();
}

QTEST_GUILESS_MAIN(TestTvChannelSettings)
#include "tst_tvchannelsettings.moc"
