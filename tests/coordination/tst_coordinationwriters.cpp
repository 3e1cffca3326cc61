#include "channel.h"
#include "channellist.h"
#include "coordinationglobals.h"
#include "exclusion.h"
#include "fixture_readerrules.h"
#include "frequencyitem.h"
#include "frequencytvchannel.h"
#include "historyitem.h"
#include "inclusion.h"
#include "tvchannelsetting.h"
#include "userscan.h"
#include "usersettingfrequency.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <memory>

class TstCoordinationWriters : public QObject
{
    Q_OBJECT

private slots:
    void init() { CoordinationGlobals::resetToDefaults(); }

    void emptySettingsAreReadable();
    void populatedSettingsAreReadable();
    void exclusionsKeepUserRowsOnly_data();
    void exclusionsKeepUserRowsOnly();
    void untickedRowsAreWritten();
    void newInclusionHasNoTVChannel();
    void frequenciesInKhz();
    void userScanLimits_data();
    void userScanLimits();
    void frequencyPlanNames_data();
    void frequencyPlanNames();
    void singleFiles();
    void exclusionExportFollowsSwitches();

private:
    static QJsonObject project(const UserSettingFrequency &settings);
    static void populate(UserSettingFrequency &settings);
    static void addPlan(UserSettingFrequency &settings, const QString &historyName,
                        const QString &channelName, const QString &band, int stability);
    static QJsonObject parse(const QByteArray &text);
};

QJsonObject TstCoordinationWriters::project(const UserSettingFrequency &settings)
{
    QJsonObject root;
    root.insert("exclusions", settings.convertExclusionToJsonObject());
    root.insert("inclusions", settings.convertInclusionToJsonObject());
    root.insert("user_scan", settings.convertUserScanToJsonObject());
    root.insert("tv_channel_setting", QJsonArray{settings.convertCurrentSettingToJsonObject()});
    root.insert("frequency_plan", settings.convertFrequencyPlanToJsonObject());
    // Through the text form, as a saved file would be read.
    return QJsonDocument::fromJson(QJsonDocument(root).toJson()).object();
}

static QString allRules(const QJsonObject &root)
{
    for (auto check : {ReaderRules::checkExclusions, ReaderRules::checkInclusions, ReaderRules::checkUserScan,
                       ReaderRules::checkTVChannelSettings, ReaderRules::checkFrequencyPlan}) {
        const QString error = check(root);
        if (!error.isEmpty())
            return error;
    }
    return QString();
}

QJsonObject TstCoordinationWriters::parse(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        qWarning() << error.errorString();
    return document.object();
}

void TstCoordinationWriters::populate(UserSettingFrequency &settings)
{
    settings.addExclusion("Band A", 1, 470.0, 480.0, true, "Stage left", true);
    settings.addExclusion("Single", 0, 512.05, -1.0, false, "", true);
    settings.addInclusion("Choir", 1, 21, 512.0, 518.0, true, "");
    settings.addInclusion("Any", 0, -1, 600.0, -1.0, true, "note");

    QList<FrequencyTVChannel *> channels;
    for (int i = 0; i < 3; ++i) {
        auto *channel = new FrequencyTVChannel;
        channel->setTvID(i);
        channel->setTvChNo(21 + i);
        channel->setFreStart(470.0 + 8 * i);
        channel->setFreEnd(478.0 + 8 * i);
        channel->setSelect(i == 1);
        channel->setZipCode(-12345678);
        channel->setCountryCode(QStringLiteral("Germany"));
        channels.append(channel);
    }
    settings.addTVChannelSetting(
        new TVChannelSetting(1, 1, "Germany", "Preset", "Europe", "Germany", "", "", 2.5, channels), false);
    qDeleteAll(channels);

    auto *scan = new UserScan;
    scan->setType(1);
    scan->setFreqStart(600000000.0);
    scan->setFreqEnd(601500000.0);
    scan->setBandName(QStringLiteral("Band Name 01"));
    settings.addUserScan(scan);
    settings.addDataUserScanResult(600000000.0, -50);
    settings.addDataUserScanResult(601500000.0, -55);
    settings.setUserScanTime(QStringLiteral("2021-06-30 14:05:09"));
}

void TstCoordinationWriters::addPlan(UserSettingFrequency &settings, const QString &historyName,
                                     const QString &channelName, const QString &band, int stability)
{
    Channel channel;
    channel.setId(3);
    channel.setChannelName(QStringLiteral("Lead"));
    ChannelList channels;
    channels.addChannel(&channel);
    settings.frequencyPlanRunningListInitial(&channels, {});
    settings.updateHistoryName(0, historyName);

    HistoryItem result;
    result.setNumberChannel(1);
    result.setTxImCheck(1);
    FrequencyItem item;
    item.setIdChannel(3);
    item.setFrequency(512.05);
    item.setModelName(QStringLiteral("KLV-Q7740"));
    item.setBandName(band);
    item.setChannelName(channelName);
    item.setStability(stability);
    item.setRisk(2);
    result.addFrequencyItem(&item);
    result.createSpacingList();
    settings.addHistoryItemForHistoryInFrequencyPlanRunning(0, &result);
    settings.saveListHistory(0, 0);
}

void TstCoordinationWriters::emptySettingsAreReadable()
{
    // A new project: no current TV setting chosen, nothing entered.
    UserSettingFrequency settings;
    const QJsonObject root = project(settings);
    QCOMPARE(allRules(root), QString());
    const QJsonObject tv = root.value("tv_channel_setting").toArray().first().toObject();
    QCOMPARE(tv.value("guard_band").toDouble(), 1.0);
    QVERIFY(tv.value("name").isString());
}

void TstCoordinationWriters::populatedSettingsAreReadable()
{
    UserSettingFrequency settings;
    populate(settings);
    addPlan(settings, QStringLiteral("History#1"), QStringLiteral("Lead"), QStringLiteral("B1"), 1);
    const QJsonObject root = project(settings);
    QCOMPARE(allRules(root), QString());

    const QJsonObject history =
        root.value("frequency_plan").toObject().value("history_list").toArray().first().toObject();
    QCOMPARE(history.value("history_name").toString(), QStringLiteral("History#1"));
    QCOMPARE(history.value("channel_list_info").toObject().value("channel_list").toArray().size(), 1);
    QCOMPARE(history.value("exclusions").toObject().value("ex_band_list").toArray().size(), 2);
    QCOMPARE(history.value("tv_channel_setting").toArray().size(), 1);
    const QJsonObject item = history.value("history_item_list")
                                 .toArray()
                                 .first()
                                 .toObject()
                                 .value("frequency_list")
                                 .toArray()
                                 .first()
                                 .toObject();
    QCOMPARE(item.value("frequency").toInt(), 512050);
    QCOMPARE(item.value("risk").toInt(), 2);
    QCOMPARE(item.value("ch_id").toInt(), 3);
}

void TstCoordinationWriters::exclusionsKeepUserRowsOnly_data()
{
    QTest::addColumn<bool>("scansOn");
    QTest::addColumn<bool>("tvOn");
    QTest::addColumn<QStringList>("symbols");
    QTest::newRow("both switches off") << false << false << QStringList{"E", "E"};
    QTest::newRow("RF scans on") << true << false << QStringList{"E", "E"};
    // The ticked TV channel (the second, 478-486 MHz) follows the user's rows.
    QTest::newRow("TV channels on") << false << true << QStringList{"E", "E", "T"};
    QTest::newRow("both on") << true << true << QStringList{"E", "E", "T"};
}

// The project keeps the user's rows; the RF scans' rows are derived again
// on opening, and while TV channels take part the ticked ones follow as "T"
// rows, which tell an opened project to keep them clear again.
void TstCoordinationWriters::exclusionsKeepUserRowsOnly()
{
    QFETCH(bool, scansOn);
    QFETCH(bool, tvOn);
    QFETCH(QStringList, symbols);
    UserSettingFrequency settings;
    populate(settings);
    settings.exclusionListRunningInitial(); // adds S and T rows
    CoordinationGlobals::updateCheckUserScanTVChannel(scansOn, tvOn);
    const QJsonArray rows = project(settings).value("exclusions").toObject().value("ex_band_list").toArray();
    CoordinationGlobals::resetToDefaults();
    QStringList written;
    for (const QJsonValue &row : rows)
        written << row.toObject().value("symbol_type").toString();
    QCOMPARE(written, symbols);
    if (tvOn) {
        const QJsonObject tv = rows.last().toObject();
        QCOMPARE(tv.value("enabled").toInt(), 1);
        QCOMPARE(tv.value("turning_type").toInt(), 1);
        QCOMPARE(tv.value("freq_range").toObject().value("start").toInt(), 478000);
        QCOMPARE(tv.value("freq_range").toObject().value("end").toInt(), 486000);
    }
}

void TstCoordinationWriters::untickedRowsAreWritten()
{
    UserSettingFrequency settings;
    settings.addExclusion("Off", 1, 470.0, 480.0, false, "", false);
    settings.addInclusion("Off", 1, -1, 500.0, 510.0, false, "");
    const QJsonObject root = project(settings);
    const QJsonArray exclusions = root.value("exclusions").toObject().value("ex_band_list").toArray();
    const QJsonArray inclusions = root.value("inclusions").toObject().value("in_band_list").toArray();
    QCOMPARE(exclusions.size(), 1);
    QCOMPARE(exclusions.first().toObject().value("enabled").toInt(), 0);
    QCOMPARE(inclusions.size(), 1);
    QCOMPARE(inclusions.first().toObject().value("enabled").toInt(), 0);
}

void TstCoordinationWriters::newInclusionHasNoTVChannel()
{
    UserSettingFrequency settings;
    settings.addInclusionRunning();
    settings.addInclusionRunning("Zero", 0, 1, 470.0, 480.0, "", true); // channel 0 as an old caller gives it
    settings.saveToInclusion(true);
    const QJsonObject root = project(settings);
    QCOMPARE(ReaderRules::checkInclusions(root), QString());
    for (const QJsonValue &row : root.value("inclusions").toObject().value("in_band_list").toArray())
        QCOMPARE(row.toObject().value("tvch_no").toInt(), -1);
}

void TstCoordinationWriters::frequenciesInKhz()
{
    UserSettingFrequency settings;
    populate(settings);
    const QJsonObject root = project(settings);
    const QJsonObject single =
        root.value("exclusions").toObject().value("ex_band_list").toArray().at(1).toObject();
    QCOMPARE(single.value("freq_range").toObject().value("start").toVariant().toLongLong(), 512050LL);
    QCOMPARE(single.value("freq_range").toObject().value("end").toInt(), -1);

    const QJsonObject scan = root.value("user_scan").toObject();
    const QJsonObject band = scan.value("ex_band_list").toArray().first().toObject();
    QCOMPARE(band.value("freq_range").toObject().value("end").toInt(), 601500);
    const QJsonObject data = scan.value("data_sets").toObject();
    QCOMPARE(data.value("freq_range").toObject().value("start").toInt(), 470000);
    QCOMPARE(data.value("freq_range").toObject().value("end").toInt(), 700000);
    QCOMPARE(data.value("step").toInt(), 100);
    QCOMPARE(data.value("freq_list").toArray(), (QJsonArray{600000, 601500}));
    QCOMPARE(data.value("plot_data").toObject().value("time").toString(),
             QStringLiteral("2021-06-30 14:05:09"));

    const QJsonObject tv = root.value("tv_channel_setting").toArray().first().toObject();
    QCOMPARE(tv.value("guard_band").toDouble(), 2.5);
    QCOMPARE(tv.value("region").toString(), QStringLiteral("Germany"));
    const QJsonObject channel = tv.value("tv_ch_list").toArray().at(1).toObject();
    QCOMPARE(channel.value("exclude").toInt(), 1);
    QCOMPARE(channel.value("freq_range").toObject().value("start").toInt(), 478000);
}

void TstCoordinationWriters::userScanLimits_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("writtenStep");
    QTest::addColumn<int>("writtenLevel");
    QTest::newRow("strong signal") << 0.1 << -85 << -5 << 100 << -20;
    QTest::newRow("below floor") << 0.1 << -85 << -130 << 100 << -120;
    QTest::newRow("tiny step") << 0.0001 << -85 << -60 << 1 << -60;
    QTest::newRow("25 kHz") << 0.025 << -85 << -60 << 25 << -60;
    QTest::newRow("huge step") << 5.0 << -85 << -60 << 1000 << -60;
    QTest::newRow("threshold out of range") << 0.1 << -10 << -60 << 100 << -60;
}

void TstCoordinationWriters::userScanLimits()
{
    QFETCH(double, step);
    QFETCH(int, threshold);
    QFETCH(int, level);
    QFETCH(int, writtenStep);
    QFETCH(int, writtenLevel);
    USER_SCAN_STEP = step;
    USER_SCAN_THRESHOLD = threshold;
    UserSettingFrequency settings;
    settings.addDataUserScanResult(470000000.0, level);
    QJsonObject root;
    root.insert("user_scan", settings.convertUserScanToJsonObject());
    QCOMPARE(ReaderRules::checkUserScan(root), QString());
    const QJsonObject data = root.value("user_scan").toObject().value("data_sets").toObject();
    QCOMPARE(data.value("step").toInt(), writtenStep);
    QCOMPARE(data.value("plot_data").toObject().value("plot_ampl_list").toArray().first().toInt(),
             writtenLevel);
}

void TstCoordinationWriters::frequencyPlanNames_data()
{
    QTest::addColumn<QString>("historyName");
    QTest::addColumn<QString>("channelName");
    QTest::addColumn<QString>("band");
    QTest::addColumn<int>("stability");
    QTest::addColumn<QString>("writtenName");
    QTest::addColumn<QString>("writtenChannel");
    QTest::addColumn<QString>("writtenBand");
    QTest::addColumn<int>("writtenStability");
    QTest::newRow("plain") << "History#1"
                           << "MIC-1"
                           << "B1" << 2 << "History#1"
                           << "MIC-1"
                           << "B1" << 2;
    QTest::newRow("blank name") << "   "
                                << "Lead"
                                << "B1" << 0 << "History"
                                << "Lead"
                                << "B1" << 0;
    QTest::newRow("long name") << "Evening rehearsal two"
                               << "Lead"
                               << "B1" << 0 << "Evening rehearsa"
                               << "Lead"
                               << "B1" << 0;
    QTest::newRow("slash in channel") << "H"
                                      << "MIC/1"
                                      << "B1" << 0 << "H"
                                      << "MIC_1"
                                      << "B1" << 0;
    QTest::newRow("long channel") << "H"
                                  << "Guitar left"
                                  << "B1" << 0 << "H"
                                  << "Guitar l"
                                  << "B1" << 0;
    QTest::newRow("hyphen in band") << "H"
                                    << "Lead"
                                    << "B-1" << 0 << "H"
                                    << "Lead"
                                    << "B 1" << 0;
    QTest::newRow("no stability") << "H"
                                  << "Lead"
                                  << "B1" << -1 << "H"
                                  << "Lead"
                                  << "B1" << 1;
}

void TstCoordinationWriters::frequencyPlanNames()
{
    QFETCH(QString, historyName);
    QFETCH(QString, channelName);
    QFETCH(QString, band);
    QFETCH(int, stability);
    QFETCH(QString, writtenName);
    QFETCH(QString, writtenChannel);
    QFETCH(QString, writtenBand);
    QFETCH(int, writtenStability);
    UserSettingFrequency settings;
    addPlan(settings, historyName, channelName, band, stability);
    const QJsonObject root = project(settings);
    QCOMPARE(ReaderRules::checkFrequencyPlan(root), QString());
    const QJsonObject history =
        root.value("frequency_plan").toObject().value("history_list").toArray().first().toObject();
    QCOMPARE(history.value("history_name").toString(), writtenName);
    const QJsonObject item = history.value("history_item_list")
                                 .toArray()
                                 .first()
                                 .toObject()
                                 .value("frequency_list")
                                 .toArray()
                                 .first()
                                 .toObject();
    QCOMPARE(item.value("ch_name").toString(), writtenChannel);
    QCOMPARE(item.value("band").toString(), writtenBand);
    QCOMPARE(item.value("stability").toInt(), writtenStability);
    // The names in memory stay as the user gave them.
    QCOMPARE(settings.getHistoryName(0), historyName);
}

void TstCoordinationWriters::singleFiles()
{
    UserSettingFrequency settings;
    populate(settings);
    settings.exclusionListRunningInitial();
    settings.inclusionListRunningInitial();
    settings.userScanListRunningReceiverInitial();

    const QJsonObject exclusions = parse(settings.convertExclusionToJson());
    QCOMPARE(exclusions.keys(), (QStringList{"app_ver", "date", "exclusions", "time"}));
    QCOMPARE(exclusions.value("app_ver").toString(), QStringLiteral("0.96.0"));
    QCOMPARE(ReaderRules::checkExclusions(exclusions), QString());

    settings.getListInclusionRunning().first()->setChecked(false);
    const QJsonObject inclusions = parse(settings.convertInclusionToJson());
    QCOMPARE(ReaderRules::checkInclusions(inclusions), QString());
    QCOMPARE(inclusions.value("inclusions").toObject().value("in_band_list").toArray().size(), 1);

    const QJsonObject tv = parse(settings.convertTVChannelSettingToJson(7));
    QCOMPARE(ReaderRules::checkTVChannelSettings(tv), QString());
    QCOMPARE(tv.value("tv_channel_setting").toArray().size(), 1);
    QVERIFY(tv.contains("date"));

    const QJsonObject scan = parse(settings.convertUserScanToJson());
    QCOMPARE(scan.value("app_ver").toString(), QStringLiteral("1.0.0"));
    QCOMPARE(ReaderRules::checkUserScan(scan), QString());
    QCOMPARE(scan.value("user_scan").toObject().value("ex_band_list").toArray().size(), 1);
}

void TstCoordinationWriters::exclusionExportFollowsSwitches()
{
    UserSettingFrequency settings;
    populate(settings);
    settings.exclusionListRunningInitial(); // E, E, S, T, T, T (one T selected)
    settings.getListExclusionRunning().at(1)->setChecked(false);
    for (Exclusion *row : settings.getListExclusionRunning())
        if (row->symbolType() == QLatin1String("T"))
            row->setChecked(true);

    auto symbols = [&settings]() {
        QStringList list;
        for (const QJsonValue &row : settings.convertExclusionListToJson())
            list.append(row.toObject().value("symbol_type").toString());
        return list;
    };
    QCOMPARE(symbols(), QStringList{"E"});
    CoordinationGlobals::updateCheckUserScanTVChannel(false, true);
    QCOMPARE(symbols(), (QStringList{"E", "T", "T", "T"}));
    CoordinationGlobals::updateCheckUserScanTVChannel(true, false);
    QCOMPARE(symbols(), (QStringList{"E", "S"}));
}

QTEST_GUILESS_MAIN(TstCoordinationWriters)
#include "tst_coordinationwriters.moc"
