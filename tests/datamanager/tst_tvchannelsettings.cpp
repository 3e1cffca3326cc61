// The TV channel settings of the data manager: the built-in presets and city
// table at the first start, the stored settings at later starts, merges of
// TV-channel-setting files and of city tables, and a failed database write.

#include "coordination/coordinationglobals.h"
#include "coordination/frequencytvchannel.h"
#include "coordination/tvchannelsetting.h"
#include "coordination/usersettingfrequency.h"
#include "datamanager/datamanager.h"
#include "fixture_datamanager.h"
#include "storage/databasemanager.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QTextStream>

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

    // A missing file is not reported.
    QVERIFY(!m_manager->initUSCityData(m_fixture->filePath("none.txt")));
    QCOMPARE(errors.count(), 0);
    // A malformed line rejects the whole table.
    QVERIFY(!m_manager->initUSCityData(write("bad.txt", "Utah;ZZA;14\r\nUtah;ZZB\r\n")));
    QVERIFY(!m_manager->initUSCityData(write("bad2.txt", "Utah;ZZA;fourteen\r\n")));
    QCOMPARE(errors.count(), 2);
    QCOMPARE(errors.first(), QVariantList({3, 5}));
    QCOMPARE(settings->getListTVChannelSetting().size(), before);
}

void TestTvChannelSettings::failedDatabaseWriteKeepsBothUnchanged()
{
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

QTEST_GUILESS_MAIN(TestTvChannelSettings)
#include "tst_tvchannelsettings.moc"
