#include "channel.h"
#include "coordinationglobals.h"
#include "exclusion.h"
#include "frequencyitem.h"
#include "frequencyplan.h"
#include "frequencytvchannel.h"
#include "history.h"
#include "historyitem.h"
#include "inclusion.h"
#include "spacingitem.h"
#include "tvchannelsetting.h"
#include "userscan.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TstCoordinationRecords : public QObject
{
    Q_OBJECT

private slots:
    void init() { CoordinationGlobals::resetToDefaults(); }

    void exclusionDefaultsAndSetters();
    void inclusionDefaultsAndSetters();
    void frequencyTVChannelSignals_data();
    void frequencyTVChannelSignals();
    void frequencyTVChannelEdgeTolerance();
    void userScanDefaultsFollowThreshold();
    void userScanSettersEmitOnChange();
    void guardBandText_data();
    void guardBandText();
    void settingAreaChangeEmptiesLocation();
    void cloneAndAutoCheck();
    void historyItemCountersAndIds();
    void spacingList();
    void spacingListWithoutFrequencies();
    void historyAndPlanIds();
    void historyNaming_data();
    void historyNaming();
    void linkFrequencyItemsToChannels();
};

void TstCoordinationRecords::exclusionDefaultsAndSetters()
{
    Exclusion exclusion;
    QCOMPARE(exclusion.frequencyType(), 1);
    QVERIFY(exclusion.checked());
    QCOMPARE(exclusion.freqStart(), -1.0);
    QCOMPARE(exclusion.freqEnd(), -1.0);
    QCOMPARE(exclusion.symbolType(), QStringLiteral("E"));
    QVERIFY(exclusion.exclusionName().isEmpty());
    QVERIFY(exclusion.modelProfile().isEmpty());
    QVERIFY(!exclusion.im());

    QSignalSpy spy(&exclusion, &Exclusion::exclusionChanged);
    exclusion.setChecked(true);
    exclusion.setFreqStart(-1.0);
    exclusion.setSymbolType(QStringLiteral("E"));
    exclusion.setModelProfile(QString());
    QCOMPARE(spy.count(), 0);
    exclusion.setChecked(false);
    exclusion.setExclusionName(QStringLiteral("A"));
    exclusion.setFrequencyType(0);
    exclusion.setFreqStart(470.0);
    exclusion.setFreqEnd(480.0);
    exclusion.setIm(true);
    exclusion.setNote(QStringLiteral("n"));
    exclusion.setSymbolType(QStringLiteral("T"));
    exclusion.setModelProfile(QStringLiteral("M-X-B"));
    QCOMPARE(spy.count(), 9);
}

void TstCoordinationRecords::inclusionDefaultsAndSetters()
{
    Inclusion inclusion;
    QCOMPARE(inclusion.id(), 0);
    QCOMPARE(inclusion.inclusionNumber(), 0);
    QCOMPARE(inclusion.freqType(), 1);
    QCOMPARE(inclusion.tvCh(), -1);
    QCOMPARE(inclusion.freqStart(), -1.0);
    QCOMPARE(inclusion.freqEnd(), -1.0);
    QVERIFY(!inclusion.checked());

    QSignalSpy spy(&inclusion, &Inclusion::inclusionChanged);
    inclusion.setTvCh(-1);
    inclusion.setChecked(false);
    QCOMPARE(spy.count(), 0);
    inclusion.setId(3);
    inclusion.setName(QStringLiteral("In"));
    inclusion.setTvCh(21);
    inclusion.setFreqType(0);
    inclusion.setFreqStart(500.0);
    inclusion.setFreqEnd(510.0);
    inclusion.setNote(QStringLiteral("x"));
    inclusion.setChecked(true);
    QCOMPARE(spy.count(), 8);
}

void TstCoordinationRecords::frequencyTVChannelSignals_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<int>("code");
    QTest::newRow("select") << "select" << 3;
    QTest::newRow("freStart") << "freStart" << 1;
    QTest::newRow("freEnd") << "freEnd" << 2;
    QTest::newRow("tvChNo") << "tvChNo" << 0;
    QTest::newRow("im") << "im" << 0;
    QTest::newRow("zipCode") << "zipCode" << 0;
    QTest::newRow("tvID") << "tvID" << 0;
    QTest::newRow("tvChannel") << "tvChannel" << 0;
    QTest::newRow("countryCode") << "countryCode" << 0;
}

void TstCoordinationRecords::frequencyTVChannelSignals()
{
    QFETCH(QString, member);
    QFETCH(int, code);
    FrequencyTVChannel channel;
    QCOMPARE(channel.tvChNo(), -1);
    QCOMPARE(channel.freStart(), -1.0);
    QVERIFY(!channel.select());

    QSignalSpy spy(&channel, &FrequencyTVChannel::frequencyTVChannelChanged);
    const QVariant values[] = {
        true, 470.0, 476.0, 21, true, 12345, 7, QStringLiteral("R-1"), QStringLiteral("R")};
    const QStringList order = {"select",  "freStart", "freEnd",    "tvChNo",     "im",
                               "zipCode", "tvID",     "tvChannel", "countryCode"};
    QVERIFY(channel.setProperty(member.toLatin1().constData(), values[order.indexOf(member)]));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), code);
    // The same value again changes nothing.
    channel.setProperty(member.toLatin1().constData(), values[order.indexOf(member)]);
    QCOMPARE(spy.count(), 1);
}

void TstCoordinationRecords::frequencyTVChannelEdgeTolerance()
{
    FrequencyTVChannel channel;
    channel.setFreStart(470.0);
    QSignalSpy spy(&channel, &FrequencyTVChannel::frequencyTVChannelChanged);
    channel.setFreStart(470.001); // not more than 0.001 away
    QCOMPARE(channel.freStart(), 470.0);
    QCOMPARE(spy.count(), 0);
    channel.setFreStart(470.0015);
    QCOMPARE(channel.freStart(), 470.0015);
    QCOMPARE(spy.count(), 1);
}

void TstCoordinationRecords::userScanDefaultsFollowThreshold()
{
    USER_SCAN_THRESHOLD = -70;
    UserScan scan;
    QCOMPARE(scan.threshold(), -70);
    QCOMPARE(scan.stepSize(), 1);
    QVERIFY(scan.checked());
    QCOMPARE(scan.freqStart(), -1.0);
    QCOMPARE(scan.freqEnd(), -1.0);
}

void TstCoordinationRecords::userScanSettersEmitOnChange()
{
    UserScan scan;
    QSignalSpy spy(&scan, &UserScan::userScanChanged);
    scan.setChecked(true);
    scan.setStepSize(1);
    QCOMPARE(spy.count(), 0);
    scan.setChecked(false);
    scan.setBandName(QStringLiteral("B"));
    scan.setType(1);
    scan.setFreqStart(470000000.0);
    scan.setFreqEnd(471000000.0);
    scan.setIm(true);
    scan.setThreshold(-60);
    scan.setStepSize(25000);
    scan.setModelProfile(QStringLiteral("Generic Device"));
    QCOMPARE(spy.count(), 9);

    scan.addScanData(470000000.0, -50);
    std::unique_ptr<UserScan> copy(scan.clone());
    QCOMPARE(copy->scanData().size(), 1);
    QCOMPARE(copy->stepSize(), 25000);
    QVERIFY(copy->scanData().first() != scan.scanData().first());
}

void TstCoordinationRecords::guardBandText_data()
{
    QTest::addColumn<double>("held");
    QTest::addColumn<QString>("written");
    QTest::addColumn<double>("expected");
    QTest::addColumn<int>("emitted");
    QTest::newRow("0.0 -> 0.1") << 0.0 << "0.1" << 0.1 << 1;
    QTest::newRow("0.1 -> 0.2") << 0.1 << "0.2" << 0.2 << 1;
    QTest::newRow("0.2 -> 0.3") << 0.2 << "0.3" << 0.3 << 1;
    QTest::newRow("0.3 -> 0.2") << 0.3 << "0.2" << 0.2 << 1;
    QTest::newRow("1.0 -> 1.1") << 1.0 << "1.1" << 1.1 << 1;
    QTest::newRow("same tenth") << 1.0 << "1.04" << 1.0 << 0;
    QTest::newRow("no number") << 2.5 << "abc" << 0.0 << 1;
    QTest::newRow("equal") << 2.5 << "2.5" << 2.5 << 0;
}

void TstCoordinationRecords::guardBandText()
{
    QFETCH(double, held);
    QFETCH(QString, written);
    QFETCH(double, expected);
    QFETCH(int, emitted);
    TVChannelSetting setting;
    QCOMPARE(setting.guardBandDoubleValue(), QStringLiteral("1.0"));
    setting.setGuardBand(held);
    QSignalSpy spy(&setting, &TVChannelSetting::tvChannelSettingChanged);
    setting.setGuardBandDoubleValue(written);
    QCOMPARE(setting.guardBand(), expected);
    QCOMPARE(spy.count(), emitted);
}

void TstCoordinationRecords::settingAreaChangeEmptiesLocation()
{
    auto *channel = new FrequencyTVChannel;
    TVChannelSetting setting(1, 1, "n", "c", "Europe", "Germany", "S", "City", 1.0, {channel});
    delete channel;
    QCOMPARE(setting.frequencyListTVChannel().size(), 1);
    QSignalSpy spy(&setting, &TVChannelSetting::tvChannelSettingChanged);
    setting.setAreaNameTVChannel(QStringLiteral("Europe"));
    QCOMPARE(spy.count(), 0);
    setting.setAreaNameTVChannel(QStringLiteral("Asia"));
    QCOMPARE(spy.count(), 1);
    QVERIFY(setting.countryNameTVChannel().isEmpty());
    QVERIFY(setting.cityNameTVChannel().isEmpty());
    QCOMPARE(setting.stateNameTVChannel(), QStringLiteral("S"));
    QVERIFY(setting.frequencyListTVChannel().isEmpty());
}

void TstCoordinationRecords::cloneAndAutoCheck()
{
    QList<FrequencyTVChannel *> cityChannels;
    for (int number : {14, 20}) {
        auto *c = new FrequencyTVChannel;
        c->setTvChNo(number);
        cityChannels.append(c);
    }
    TVChannelSetting city(1, 1, "", "", "North America", "U.S.", "CA", "LA", 1.0, cityChannels);
    qDeleteAll(cityChannels);

    QList<FrequencyTVChannel *> plan;
    for (int number = 14; number <= 21; ++number) {
        auto *c = new FrequencyTVChannel;
        c->setTvChNo(number);
        c->setSelect(true);
        c->setCountryCode("Canada");
        plan.append(c);
    }
    city.cloneAndAutoCheckFrequencyList(plan);
    QCOMPARE(city.frequencyListTVChannel().size(), 8);
    for (const FrequencyTVChannel *c : city.frequencyListTVChannel()) {
        QCOMPARE(c->select(), c->tvChNo() == 14 || c->tvChNo() == 20);
        // The city's channels are its own region's, not the plan's.
        QCOMPARE(c->countryCode(), QStringLiteral("U.S."));
    }
    QVERIFY(plan.first()->select()); // the template stays as it was
    qDeleteAll(plan);
}

void TstCoordinationRecords::historyItemCountersAndIds()
{
    HistoryItem result;
    QCOMPARE(result.id(), 0);
    QSignalSpy spy(&result, &HistoryItem::historyItemChanged);
    result.setNumberChannel(0);
    QCOMPARE(spy.count(), 0);
    result.setTxImCheck(1);
    result.setNumberChannel(2);
    result.setConcernedChannel(1);
    QCOMPARE(spy.count(), 3);

    FrequencyItem item;
    QCOMPARE(item.frequency(), -1.0);
    QVERIFY(!item.lock());
    QVERIFY(item.channel());
    result.addFrequencyItem(&item);
    result.addFrequencyItem(&item);
    QCOMPARE(result.frequencyItems().size(), 2);
    QCOMPARE(result.frequencyItems().at(0)->id(), 1);
    QCOMPARE(result.frequencyItems().at(1)->id(), 2);
    QVERIFY(result.frequencyItems().at(0) != &item);
}

static FrequencyItem *makeItem(double frequency, const QString &name, int idChannel)
{
    auto *item = new FrequencyItem;
    item->setFrequency(frequency);
    item->setChannelName(name);
    item->setIdChannel(idChannel);
    item->setModelBandName(QStringLiteral("M(B)"));
    return item;
}

void TstCoordinationRecords::spacingList()
{
    HistoryItem result;
    const QList<FrequencyItem *> items = {makeItem(500.0, "c", 3), makeItem(470.0, "a", 1),
                                          makeItem(-1.0, "none", 9), makeItem(470.5, "b", 2),
                                          makeItem(510.0, "d", 4)};
    for (FrequencyItem *item : items)
        result.addFrequencyItem(item);
    qDeleteAll(items);
    result.createSpacingList();

    // Pairs: 470 (0.5), 470.5 (29.5), 500 (10), 510 (0, stays last).
    const QList<SpacingItem *> spacing = result.spacingItems();
    QCOMPARE(spacing.size(), 4);
    QCOMPARE(spacing.at(0)->frequency(), 470.0);
    QCOMPARE(spacing.at(0)->spacing(), 0.5);
    QCOMPARE(spacing.at(0)->channelName(), QStringLiteral("a"));
    QCOMPARE(spacing.at(0)->id(), 0);
    QCOMPARE(spacing.at(1)->frequency(), 500.0);
    QCOMPARE(spacing.at(1)->spacing(), 10.0);
    QCOMPARE(spacing.at(1)->idChannel(), 3);
    QCOMPARE(spacing.at(2)->frequency(), 470.5);
    QCOMPARE(spacing.at(2)->id(), 1);
    QCOMPARE(spacing.at(3)->frequency(), 510.0);
    QCOMPARE(spacing.at(3)->spacing(), 0.0);
}

void TstCoordinationRecords::spacingListWithoutFrequencies()
{
    HistoryItem result;
    std::unique_ptr<FrequencyItem> item(makeItem(-1.0, "x", 1));
    result.addFrequencyItem(item.get());
    result.createSpacingList();
    QVERIFY(result.spacingItems().isEmpty());
}

void TstCoordinationRecords::historyAndPlanIds()
{
    History history;
    QCOMPARE(history.applyHistoryItem(), -1);
    HistoryItem result;
    result.setNumberChannel(1);
    history.addHistoryItem(&result);
    history.addHistoryItem(&result);
    QCOMPARE(history.historyItems().at(1)->id(), 2);

    FrequencyPlan plan;
    History *first = plan.addHistory(&history);
    History *second = plan.addHistory(&history);
    QCOMPARE(first->id(), 1);
    QCOMPARE(second->id(), 2);
    QCOMPARE(second->numberOfHistoryItems(), 2);
    QVERIFY(plan.removeHistory(0));
    QVERIFY(!plan.removeHistory(5));
    QCOMPARE(plan.addHistory(&history)->id(), 3);
    QCOMPARE(plan.addHistory(nullptr), nullptr);
}

void TstCoordinationRecords::historyNaming_data()
{
    QTest::addColumn<int>("saved");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << 0 << QStringList() << "History#1";
    QTest::newRow("two saved") << 2 << QStringList{"History#1", "Mine"} << "History#3";
    QTest::newRow("taken") << 2 << QStringList{"History#3", "History#4"} << "History#5";
    QTest::newRow("998 wraps") << 998 << QStringList() << "History#1";
    QTest::newRow("998 wraps, taken") << 998 << QStringList{"History#1", "History#2"} << "History#3";
}

void TstCoordinationRecords::historyNaming()
{
    QFETCH(int, saved);
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);
    FrequencyPlan plan;
    for (const QString &name : existing) {
        History history;
        history.setHistoryName(name);
        plan.addHistory(&history);
    }
    QCOMPARE(FrequencyPlan::nextHistoryName(saved, &plan), expected);
}

void TstCoordinationRecords::linkFrequencyItemsToChannels()
{
    Channel channel;
    channel.setId(7);
    channel.setChannelName(QStringLiteral("Vocal"));
    channel.setFrequency(600.0);
    History history;
    history.setListChannel({&channel});

    HistoryItem result;
    std::unique_ptr<FrequencyItem> linked(makeItem(512.05, "Vocal", 7));
    std::unique_ptr<FrequencyItem> unlinked(makeItem(520.0, "Other", 8));
    result.addFrequencyItem(linked.get());
    result.addFrequencyItem(unlinked.get());
    result.setNumberChannel(2);
    history.addHistoryItem(&result);

    FrequencyPlan plan;
    plan.addHistory(&history);
    plan.linkFrequencyItemsToChannels();
    const QList<FrequencyItem *> items = plan.historyAt(0)->historyItemAt(0)->frequencyItems();
    QCOMPARE(items.at(0)->channel()->channelName(), QStringLiteral("Vocal"));
    QCOMPARE(items.at(0)->channel()->frequency(), 512.05);
    QCOMPARE(items.at(1)->channel()->id(), 0); // no channel with id 8
    QCOMPARE(channel.frequency(), 600.0);      // the source stays untouched
}

QTEST_GUILESS_MAIN(TstCoordinationRecords)
#include "tst_coordinationrecords.moc"
