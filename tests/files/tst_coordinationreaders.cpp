/*
 * Feeds hand-made JSON sections to the FileManager import methods and checks what they accept,
 * correct or refuse. Most tests take a valid section from a builder such as channel() or
 * tvSetting(), change one key with withValue or withoutKey, import it and look at the records that
 * arrive. Files hold frequencies in kHz, while most records hold MHz and the user scan holds Hz.
 * Imported records belong to the caller, so the tests delete them. The last tests run the model's
 * own writers against the readers, so both sides must keep the same rules.
 */
#include "channel.h"
#include "channellist.h"
#include "coordinationglobals.h"
#include "exclusion.h"
#include "filemanager.h"
#include "fixture_files.h"
#include "frequencyitem.h"
#include "frequencyplan.h"
#include "frequencytvchannel.h"
#include "history.h"
#include "historyitem.h"
#include "inclusion.h"
#include "scandata.h"
#include "specificfrequency.h"
#include "tests/support/expectedwarning.h"
#include "tvchannelsetting.h"
#include "userscan.h"
#include "usersettingfrequency.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using FilesFixture::withoutKey;
using FilesFixture::withValue;

namespace {
// The failure trace of a section reader's refusal; without a reader, of any.
void expectRefusal(const char *reader = "")
{
    // With "importExclusionInfo" the expected text is "importExclusionInfo: wrong or missing key
    // ". Callers set it up before the import that is to be refused.
    expectFailureTrace(QLatin1String(reader) + QLatin1String(": wrong or missing key "));
}
} // namespace

// The readers of the coordination sections: their boundaries, the values
// they correct instead of rejecting, and agreement with the model writers.
class TestCoordinationReaders : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void channelList_data();
    void channelList();
    void channelListTxPowerFraction();
    void channelListSpecificFrequencies();
    void channelListPartialFailure();

    void exclusions_data();
    void exclusions();
    void inclusionTickIsRead_data();
    void inclusionTickIsRead();

    void tvSettings_data();
    void tvSettings();
    void tvChannelNumbering();
    void tvChannelNumbersOfTheFile_data();
    void tvChannelNumbersOfTheFile();

    void userScan_data();
    void userScan();
    void userScanThresholdStaysLocal();
    void singleFileWrappersNeedTheirList();

    void frequencyPlan_data();
    void frequencyPlan();
    void frequencyPlanCounts();

    void writersAgreeWithReaders();
    void singleRowsSaveAsTheyOpen_data();
    void singleRowsSaveAsTheyOpen();

private:
    static QJsonObject channel();
    static QJsonObject channelSource(const QJsonObject &element);
    static QJsonObject exclusion();
    static QJsonObject tvSetting();
    static QJsonObject userScan(const QJsonObject &section);
    static QJsonObject history();
};

void TestCoordinationReaders::init()
{
    // Qt Test calls init() before each test function and each data row, so a row starts from the
    // default globals even when an earlier test assigned to one of them.
    CoordinationGlobals::resetToDefaults();
}

// A channel that the reader accepts as it stands, built anew on each call so that edits stay
// local. It has neither "lock" nor "specific_freq_list", so both must remain optional. Its ch_id
// is 1, which a test with several channels has to change.
QJsonObject TestCoordinationReaders::channel()
{
    return QJsonDocument::fromJson(R"({
        "manufacturer": "Brennick", "model": "KLV-Q7740", "band": "ZA1", "device_id": 3,
        "device_nwid": 7, "frequency": 470125, "default_freq": -1, "default_freq_start": 470125,
        "default_freq_end": 699875, "ch_id": 1, "ch_name": "Vox", "multi_point_name": "2",
        "rx": 2, "tx_power": 50, "backup": 0, "stability": 1, "priority": 0,
        "inclusion_id": 0, "inclusion_name": "" })")
        .object();
}

QJsonObject TestCoordinationReaders::channelSource(const QJsonObject &element)
{
    QJsonObject section;
    section.insert("channel_list", QJsonArray{element});
    QJsonObject source;
    source.insert("channel_list_info", section);
    return source;
}

// Each row replaces or removes one key of channel(). For accepted rows, property names the Qt
// property of Channel to read and expected its value, in MHz for frequencies; refused rows leave
// both empty.
void TestCoordinationReaders::channelList_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value"); // Undefined: removed
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");

    const QJsonValue none(QJsonValue::Undefined);
    // A network id is corrected and never refused: 300 and a missing id become 254, -5 becomes 0.
    // 255 is kept although it is above that replacement, so this is no plain cut at 254.
    QTest::newRow("nwid 300 -> 254") << "device_nwid" << QJsonValue(300) << true << "networkDeviceID"
                                     << QVariant(254);
    QTest::newRow("nwid missing -> 254")
        << "device_nwid" << none << true << "networkDeviceID" << QVariant(254);
    QTest::newRow("nwid -5 -> 0") << "device_nwid" << QJsonValue(-5) << true << "networkDeviceID"
                                  << QVariant(0);
    QTest::newRow("nwid 255 stays") << "device_nwid" << QJsonValue(255) << true << "networkDeviceID"
                                    << QVariant(255);
    // -1 passes although it is below the range, since it stands for no frequency. The range itself
    // runs from 150000 to 2000000 kHz with both ends included, as the next rows show.
    QTest::newRow("frequency -1") << "frequency" << QJsonValue(-1) << true << "frequency" << QVariant(-1.0);
    QTest::newRow("frequency 150 MHz")
        << "frequency" << QJsonValue(150000) << true << "frequency" << QVariant(150.0);
    QTest::newRow("frequency 2000 MHz")
        << "frequency" << QJsonValue(2000000) << true << "frequency" << QVariant(2000.0);
    QTest::newRow("frequency below 150") << "frequency" << QJsonValue(149999) << false << "" << QVariant();
    QTest::newRow("frequency above 2000") << "frequency" << QJsonValue(2000001) << false << "" << QVariant();
    // A space is allowed in a band name and a hyphen is not; the items of a history follow the
    // same rule for the hyphen.
    QTest::newRow("band with space") << "band" << QJsonValue("B 1") << true << "bandName" << QVariant("B 1");
    QTest::newRow("band with hyphen") << "band" << QJsonValue("B-1") << false << "" << QVariant();
    // The longest accepted model name has 16 characters.
    QTest::newRow("model 16") << "model" << QJsonValue(QString(16, 'M')) << true << "modelName"
                              << QVariant(QString(16, 'M'));
    QTest::newRow("model 17") << "model" << QJsonValue(QString(17, 'M')) << false << "" << QVariant();
    QTest::newRow("ch_name number") << "ch_name" << QJsonValue(5) << false << "" << QVariant();
    // The type is strict but the content is not: the key must hold a text, "3" is read as 3, and
    // letters are read as 0 instead of being refused.
    QTest::newRow("mp text 3") << "multi_point_name" << QJsonValue("3") << true << "mp" << QVariant(3);
    QTest::newRow("mp letters") << "multi_point_name" << QJsonValue("ab") << true << "mp" << QVariant(0);
    QTest::newRow("mp number") << "multi_point_name" << QJsonValue(3) << false << "" << QVariant();
    QTest::newRow("rx 0") << "rx" << QJsonValue(0) << false << "" << QVariant();
    QTest::newRow("rx 5") << "rx" << QJsonValue(5) << false << "" << QVariant();
    // The file holds a number while the property gives it back as a text, hence the quoted
    // expectation.
    QTest::newRow("rx 2") << "rx" << QJsonValue(2) << true << "rx" << QVariant("2");
    QTest::newRow("tx_power text") << "tx_power" << QJsonValue("50") << false << "" << QVariant();
    // Range-checked before any conversion: the profile's 1..1000 mW or -1.
    QTest::newRow("tx_power 1e308") << "tx_power" << QJsonValue(1e308) << false << "" << QVariant();
    QTest::newRow("tx_power 3e9") << "tx_power" << QJsonValue(3e9) << false << "" << QVariant();
    QTest::newRow("tx_power -1e308") << "tx_power" << QJsonValue(-1e308) << false << "" << QVariant();
    QTest::newRow("tx_power 0") << "tx_power" << QJsonValue(0) << false << "" << QVariant();
    QTest::newRow("tx_power 1001") << "tx_power" << QJsonValue(1001) << false << "" << QVariant();
    QTest::newRow("tx_power 1000") << "tx_power" << QJsonValue(1000) << true << "txPower" << QVariant(1000);
    QTest::newRow("tx_power -1") << "tx_power" << QJsonValue(-1) << true << "txPower" << QVariant(-1);
    // Names pass the rules of the screens' single-line fields.
    QTest::newRow("ch_name with CR") << "ch_name" << QJsonValue("A\rB") << false << "" << QVariant();
    // The NUL is appended as a QChar because a string literal would end at it and the row would
    // test a plain "A".
    QTest::newRow("ch_name with NUL")
        << "ch_name" << QJsonValue(QString("A") + QChar(0)) << false << "" << QVariant();
    QTest::newRow("inclusion_name with ESC")
        << "inclusion_name" << QJsonValue("In\x1b") << false << "" << QVariant();
    QTest::newRow("specific list an object")
        << "specific_freq_list" << QJsonValue(QJsonObject()) << false << "" << QVariant();
    QTest::newRow("backup 2") << "backup" << QJsonValue(2) << false << "" << QVariant();
    // The lock against the coordination; files of earlier versions have none.
    QTest::newRow("lock 1") << "lock" << QJsonValue(1) << true << "lockCalc" << QVariant(true);
    QTest::newRow("lock 0") << "lock" << QJsonValue(0) << true << "lockCalc" << QVariant(false);
    QTest::newRow("lock missing") << "lock" << none << true << "lockCalc" << QVariant(false);
    QTest::newRow("lock 2") << "lock" << QJsonValue(2) << false << "" << QVariant();
    // A JSON true is not taken for the number 1.
    QTest::newRow("lock true") << "lock" << QJsonValue(true) << false << "" << QVariant();
    QTest::newRow("priority 3") << "priority" << QJsonValue(3) << false << "" << QVariant();
    // Unlike "lock" and "device_nwid", this key has no substitute value, so leaving it out refuses
    // the channel.
    QTest::newRow("stability missing") << "stability" << none << false << "" << QVariant();
    QTest::newRow("device_id 999999") << "device_id" << QJsonValue(999999) << false << "" << QVariant();
    QTest::newRow("ch_id -1") << "ch_id" << QJsonValue(-1) << false << "" << QVariant();
}

void TestCoordinationReaders::channelList()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(bool, accepted);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);

    // An undefined value is the rows' sign for removing the key.
    const QJsonObject element =
        value.isUndefined() ? withoutKey(channel(), key) : withValue(channel(), key, value);
    FileManager manager;
    QList<Channel *> channels;
    QCOMPARE(manager.importChannelList(channelSource(element), channels), accepted);
    if (accepted) {
        QCOMPARE(channels.size(), 1);
        // property() returns an invalid QVariant for a name that Channel does not declare, so a
        // misspelt property in a row makes the comparison fail.
        QCOMPARE(channels.first()->property(property.toLatin1().constData()), expected);
    }
    qDeleteAll(channels);
}

void TestCoordinationReaders::channelListTxPowerFraction()
{
    // The power is held as read: 2.5 mW stays 2.5 mW and is written back so.
    FileManager manager;
    QList<Channel *> channels;
    QVERIFY(manager.importChannelList(channelSource(withValue(channel(), "tx_power", 2.5)), channels));
    QCOMPARE(channels.size(), 1);
    // Two views of one value: txPowerValue() keeps the fraction, while txPower() gives whole
    // milliwatts, 2 for 2.5. Code that must not lose the fraction needs the first.
    QCOMPARE(channels.first()->txPowerValue(), 2.5);
    QCOMPARE(channels.first()->txPower(), 2);
    qDeleteAll(channels);
}

void TestCoordinationReaders::channelListSpecificFrequencies()
{
    struct Case
    {
        const char *entry;
        bool accepted;
        double end;
    };
    // Type 1 is a range and needs its end, and type 2 is unknown. Type -1 passes without an end,
    // which then reads as -1.0. A type 0 entry may carry an end, and here it is held as 600.0 MHz.
    const Case cases[] = {
        {R"({"turning_type": 0, "start": 470000, "end": 600000})", true, 600.0},
        {R"({"turning_type": 1, "start": 470000})", false, 0.0},
        {R"({"turning_type": 2, "start": 470000, "end": 600000})", false, 0.0},
        {R"({"turning_type": -1, "start": -1})", true, -1.0},
    };
    for (const Case &c : cases) {
        QJsonObject element = channel();
        element.insert("specific_freq_list", QJsonArray{QJsonDocument::fromJson(c.entry).object()});
        FileManager manager;
        QList<Channel *> channels;
        QCOMPARE(manager.importChannelList(channelSource(element), channels), c.accepted);
        if (c.accepted) {
            const QList<SpecificFrequency *> rows = channels.first()->getSpecificFrequencyList();
            QCOMPARE(rows.size(), 1);
            // The entries carry no id; the reader numbers them itself, starting with 1.
            QCOMPARE(rows.first()->id(), 1);
            QCOMPARE(rows.first()->freqEnd(), c.end);
        }
        qDeleteAll(channels);
    }
}

void TestCoordinationReaders::channelListPartialFailure()
{
    // A bad third channel: two channels stay with the caller. A repeated
    // channel id is refused: look-ups by id would find only the first.
    QJsonArray list{channel(), withValue(channel(), "ch_id", 2), withValue(channel(), "rx", 9)};
    QJsonObject source;
    source.insert("channel_list_info", QJsonObject{{"channel_list", list}});
    FileManager manager;
    QList<Channel *> channels;
    QVERIFY(!manager.importChannelList(source, channels));
    QCOMPARE(channels.size(), 2);
    // The import does not clean up behind itself, so a caller has to delete the channels after a
    // refusal too.
    qDeleteAll(channels);
    channels.clear();

    // Both elements have ch_id 1 and are valid apart from that.
    list = QJsonArray{channel(), channel()};
    source.insert("channel_list_info", QJsonObject{{"channel_list", list}});
    QVERIFY(!manager.importChannelList(source, channels));
    qDeleteAll(channels);
}

// The start of 600000 lies above the end of 500000 on purpose: rows that leave the range alone
// also check that the reader puts it in order.
QJsonObject TestCoordinationReaders::exclusion()
{
    return QJsonDocument::fromJson(R"({"enabled": 1, "name": "Stage", "turning_type": 1,
        "freq_range": {"start": 600000, "end": 500000}, "imd_source": 0, "symbol_type": "E", "note": ""})")
        .object();
}

void TestCoordinationReaders::exclusions_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");

    const QJsonValue none(QJsonValue::Undefined);
    // The unchanged fixture: 600000 and 500000 kHz are exchanged and arrive as 500.0 and 600.0
    // MHz.
    QTest::newRow("start/end swapped") << "" << none << true << "E" << 500.0 << 600.0;
    // -1 means that there is no end. Ordering by size alone would make -1 the start, so this value
    // has to be left out of the exchange.
    QTest::newRow("end -1 not swapped") << "freq_range/end" << QJsonValue(-1) << true << "E" << 600.0 << -1.0;
    // The symbol is the forgiving key of this section: an unknown letter, and even a number,
    // becomes "E". The keys in the refused rows below are not corrected.
    QTest::newRow("symbol X") << "symbol_type" << QJsonValue("X") << true << "E" << 500.0 << 600.0;
    QTest::newRow("symbol number") << "symbol_type" << QJsonValue(1) << true << "E" << 500.0 << 600.0;
    QTest::newRow("symbol T") << "symbol_type" << QJsonValue("T") << true << "T" << 500.0 << 600.0;
    // A single frequency comes without an end and reads as -1.0. exclusions() removes the end for
    // this row.
    QTest::newRow("type 0 no end") << "turning_type" << QJsonValue(0) << true << "E" << 600.0 << -1.0;
    QTest::newRow("name 31") << "name" << QJsonValue(QString(31, 'n')) << false << "" << 0.0 << 0.0;
    QTest::newRow("enabled 2") << "enabled" << QJsonValue(2) << false << "" << 0.0 << 0.0;
    QTest::newRow("imd_source 2") << "imd_source" << QJsonValue(2) << false << "" << 0.0 << 0.0;
    QTest::newRow("imd_source missing") << "imd_source" << none << false << "" << 0.0 << 0.0;
}

void TestCoordinationReaders::exclusions()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(bool, accepted);
    QFETCH(QString, symbol);
    QFETCH(double, start);
    QFETCH(double, end);

    QJsonObject element = exclusion();
    // This row needs two changes, the new type and a missing end, while the other rows change one
    // key at most. An empty key means that the fixture is used as it is.
    if (key == "turning_type") {
        element = withValue(withoutKey(element, "freq_range/end"), key, value);
    } else if (!key.isEmpty()) {
        element = value.isUndefined() ? withoutKey(element, key) : withValue(element, key, value);
    }
    QJsonObject source;
    source.insert("exclusions", QJsonObject{{"ex_band_list", QJsonArray{element}}});
    FileManager manager;
    QList<Exclusion *> list;
    if (!accepted)
        expectRefusal("importExclusionInfo");
    QCOMPARE(manager.importExclusionInfo(source, list), accepted);
    if (accepted) {
        // One element in the section must give exactly one record, with its limits converted from
        // kHz to MHz.
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first()->symbolType(), symbol);
        QCOMPARE(list.first()->freqStart(), start);
        QCOMPARE(list.first()->freqEnd(), end);
    }
    qDeleteAll(list);
}

void TestCoordinationReaders::inclusionTickIsRead_data()
{
    QTest::addColumn<QJsonValue>("enabled");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("checked");
    // A stored 0 must stay unticked. Only a missing key counts as ticked, so a reader that treats
    // 0 and missing alike would fail in one of the rows.
    QTest::newRow("0 stays unticked") << QJsonValue(0) << true << false;
    QTest::newRow("1 ticked") << QJsonValue(1) << true << true;
    QTest::newRow("absent ticked") << QJsonValue(QJsonValue::Undefined) << true << true;
    QTest::newRow("2 refused") << QJsonValue(2) << false << false;
}

void TestCoordinationReaders::inclusionTickIsRead()
{
    QFETCH(QJsonValue, enabled);
    QFETCH(bool, accepted);
    QFETCH(bool, checked);
    QJsonObject element = QJsonDocument::fromJson(R"({"id": 1, "name": "Band A", "tvch_no": -1,
        "turning_type": 1, "freq_range": {"start": 470000, "end": 480000}, "note": ""})")
                              .object();
    if (!enabled.isUndefined())
        element.insert("enabled", enabled);
    QJsonObject source;
    source.insert("inclusions", QJsonObject{{"in_band_list", QJsonArray{element}}});
    FileManager manager;
    QList<Inclusion *> list;
    if (!accepted)
        expectRefusal("importInclusionInfo");
    QCOMPARE(manager.importInclusionInfo(source, list), accepted);
    if (accepted)
        QCOMPARE(list.first()->checked(), checked);
    qDeleteAll(list);
    // qDeleteAll frees the records but leaves their pointers in the list; without this the next
    // qDeleteAll would free them a second time.
    list.clear();

    // tvch_no 0 and 100 are no TV channel numbers; id must not be negative.
    for (const auto &bad : {withValue(element, "tvch_no", 0), withValue(element, "tvch_no", 100),
                            withValue(element, "id", -1)}) {
        source.insert("inclusions", QJsonObject{{"in_band_list", QJsonArray{bad}}});
        expectRefusal("importInclusionInfo");
        QVERIFY(!manager.importInclusionInfo(source, list));
        qDeleteAll(list);
        list.clear();
    }
}

// A setting with one TV channel whose start and end are in the wrong order, and without a "tv_id",
// so the reader has to exchange the first and supply the second.
QJsonObject TestCoordinationReaders::tvSetting()
{
    return QJsonDocument::fromJson(R"({"name": "Venue", "comment": "", "area": "Europe",
        "region": "Austria", "state": "", "city": "Wien", "guard_band": 1.0,
        "tv_ch_list": [{"exclude": 1, "tvch_no": 21, "freq_range": {"start": 478000, "end": 470000},
                        "imd_source": 0, "zip_code": 0, "region": "Austria"}]})")
        .object();
}

void TestCoordinationReaders::tvSettings_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("accepted");

    const QJsonValue none(QJsonValue::Undefined);
    // The guard band may lie anywhere from 0 to 10 with both ends included, but it has no default:
    // leaving it out is refused.
    QTest::newRow("guard 0") << "guard_band" << QJsonValue(0) << true;
    QTest::newRow("guard 10") << "guard_band" << QJsonValue(10) << true;
    QTest::newRow("guard 10.5") << "guard_band" << QJsonValue(10.5) << false;
    QTest::newRow("guard -0.5") << "guard_band" << QJsonValue(-0.5) << false;
    QTest::newRow("guard missing") << "guard_band" << none << false;
    // The zip codes do not form one plain range: 123456789 and -12345678 pass, while 999999, which
    // lies between them, does not. The 0 in the fixture passes too.
    QTest::newRow("zip 9 digits") << "tv_ch_list/0/zip_code" << QJsonValue(123456789) << true;
    QTest::newRow("zip 10 digits") << "tv_ch_list/0/zip_code" << QJsonValue(1234567890.0) << false;
    QTest::newRow("zip -8 digits") << "tv_ch_list/0/zip_code" << QJsonValue(-12345678) << true;
    QTest::newRow("zip 999999") << "tv_ch_list/0/zip_code" << QJsonValue(999999) << false;
    // 0 is no TV channel number, whereas -1 is accepted; the same holds for inclusions.
    QTest::newRow("tvch 0") << "tv_ch_list/0/tvch_no" << QJsonValue(0) << false;
    QTest::newRow("tvch -1") << "tv_ch_list/0/tvch_no" << QJsonValue(-1) << true;
    QTest::newRow("exclude 2") << "tv_ch_list/0/exclude" << QJsonValue(2) << false;
    QTest::newRow("channel region missing") << "tv_ch_list/0/region" << none << false;
    QTest::newRow("channel end missing") << "tv_ch_list/0/freq_range/end" << none << false;
    QTest::newRow("region a number") << "region" << QJsonValue(1) << false;
    QTest::newRow("name 31") << "name" << QJsonValue(QString(31, 'n')) << false;
    // The limits differ by key: 31 characters are too many for the name, while the area may have
    // 100.
    QTest::newRow("area 100") << "area" << QJsonValue(QString(100, 'a')) << true;
}

void TestCoordinationReaders::tvSettings()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(bool, accepted);

    // The fixture's paths do not index arrays: edit the first channel by hand.
    QJsonObject setting = tvSetting();
    if (key.startsWith("tv_ch_list/0/")) {
        QJsonArray channels = setting.value("tv_ch_list").toArray();
        // For "tv_ch_list/0/freq_range/end" the inner path is "freq_range/end", which withValue
        // and withoutKey can follow.
        const QString inner = key.mid(QStringLiteral("tv_ch_list/0/").size());
        QJsonObject first = channels.first().toObject();
        first = value.isUndefined() ? withoutKey(first, inner) : withValue(first, inner, value);
        // Qt's JSON types are values, so first is a copy. The change reaches the setting only when
        // the channel is put back into the array and the array back into the setting.
        channels.replace(0, first);
        setting.insert("tv_ch_list", channels);
    } else {
        setting = value.isUndefined() ? withoutKey(setting, key) : withValue(setting, key, value);
    }
    QJsonObject source;
    source.insert("tv_channel_setting", QJsonArray{setting});
    FileManager manager;
    QList<TVChannelSetting *> list;
    if (!accepted)
        expectRefusal("importTVchannelSettingInfo");
    QCOMPARE(manager.importTVchannelSettingInfo(source, list), accepted);
    if (accepted) {
        QCOMPARE(list.size(), 1);
        // The pointer belongs to the setting in list, so it must not be used after the qDeleteAll
        // below.
        const FrequencyTVChannel *first = list.first()->frequencyListTVChannel().first();
        QCOMPARE(first->freStart(), 470.0); // exchanged
        QCOMPARE(first->freEnd(), 478.0);
    }
    qDeleteAll(list);
}

void TestCoordinationReaders::tvChannelNumbering()
{
    // Channel ids run on across the settings of one section; an empty object
    // (no current setting) is skipped; a setting without channels is fine.
    QJsonObject two = tvSetting();
    QJsonArray channels = two.value("tv_ch_list").toArray();
    // The array grows from one channel to three equal ones, and the second setting gets two. None
    // has a "tv_id", so five numbers have to be supplied.
    channels.append(channels.first());
    channels.append(channels.first());
    two.insert("tv_ch_list", channels);
    QJsonObject one = tvSetting();
    QJsonArray twoChannels{channels.first(), channels.first()};
    one.insert("tv_ch_list", twoChannels);
    QJsonObject source;
    source.insert("tv_channel_setting",
                  QJsonArray{two, QJsonObject(), one, withoutKey(tvSetting(), "tv_ch_list")});
    FileManager manager;
    QList<TVChannelSetting *> list;
    QVERIFY(manager.importTVchannelSettingInfo(source, list));
    // Four elements went in and the empty object left no record. The setting without "tv_ch_list"
    // is the third one and adds no ids.
    QCOMPARE(list.size(), 3);
    QList<int> ids;
    for (const TVChannelSetting *setting : list) {
        for (const FrequencyTVChannel *channel : setting->frequencyListTVChannel())
            ids << channel->tvID();
    }
    // The first setting takes 0 to 2 and the second goes on with 3 and 4; starting again at 0
    // would give the same id twice within the section.
    QCOMPARE(ids, (QList<int>{0, 1, 2, 3, 4}));
    QCOMPARE(list.first()->tvIDChannel(), 1);
    QCOMPARE(list.first()->guardBand(), 1.0);
    qDeleteAll(list);

    expectRefusal("importTVchannelSettingInfo");
    // Without the section key the import is refused, which differs from a section that holds an
    // empty object.
    QVERIFY(!manager.importTVchannelSettingInfo(QJsonObject(), list));
}

void TestCoordinationReaders::tvChannelNumbersOfTheFile_data()
{
    // The "tv_id" of each channel of one setting (Undefined: none, as in
    // files of earlier versions) and the numbers read, empty when refused.
    QTest::addColumn<QVariantList>("given");
    QTest::addColumn<QList<int>>("read");
    const QVariant none;
    QTest::newRow("numbers kept") << QVariantList{50, 51, 56} << QList<int>{50, 51, 56};
    QTest::newRow("none: running numbers") << QVariantList{none, none, none} << QList<int>{0, 1, 2};
    // A channel with its own number still uses up its place in the count: the second and third get
    // 1 and 2, not 0 and 1.
    QTest::newRow("some: the others run") << QVariantList{7, none, none} << QList<int>{7, 1, 2};
    // The second channel would get 1, which the first one holds, so it moves on to 2, and the
    // third then gets 3.
    QTest::newRow("a running number taken moves on") << QVariantList{1, none, none} << QList<int>{1, 2, 3};
    // Numbers stored in the file are not repaired: when two channels give the same one, the
    // setting is refused.
    QTest::newRow("two alike") << QVariantList{5, 5} << QList<int>{};
    QTest::newRow("below zero") << QVariantList{-1} << QList<int>{};
    QTest::newRow("a fraction") << QVariantList{2.5} << QList<int>{};
    QTest::newRow("a text") << QVariantList{"5"} << QList<int>{};
}

void TestCoordinationReaders::tvChannelNumbersOfTheFile()
{
    QFETCH(QVariantList, given);
    QFETCH(QList<int>, read);
    QJsonObject setting = tvSetting();
    // All channels are copies of this one, so the number is the only thing in which they differ.
    const QJsonObject channel = setting.value("tv_ch_list").toArray().first().toObject();
    QJsonArray channels;
    for (const QVariant &id : given) {
        QJsonObject item = channel;
        // An invalid QVariant in the row means that the key is left out.
        if (id.isValid())
            item.insert("tv_id", QJsonValue::fromVariant(id));
        channels.append(item);
    }
    setting.insert("tv_ch_list", channels);
    FileManager manager;
    QList<TVChannelSetting *> list;
    if (read.isEmpty())
        expectRefusal("importTVchannelSettingInfo");
    // An empty expectation doubles as the sign for a refusal, so the result of the import is
    // compared with whether numbers are expected.
    QCOMPARE(
        manager.importTVchannelSettingInfo(QJsonObject{{"tv_channel_setting", QJsonArray{setting}}}, list),
        !read.isEmpty());
    if (!read.isEmpty()) {
        QList<int> ids;
        for (const FrequencyTVChannel *tv : list.first()->frequencyListTVChannel())
            ids << tv->tvID();
        QCOMPARE(ids, read);
        // Written back as read.
        const QJsonArray written = list.first()->convertToJsonObject().value("tv_ch_list").toArray();
        for (int i = 0; i < written.size(); ++i)
            QCOMPARE(written.at(i).toObject().value("tv_id").toInt(), read.at(i));
    }
    qDeleteAll(list);
}

// Shares its name with the test slot but takes an argument and is no slot, so Qt Test does not run
// it as a test.
QJsonObject TestCoordinationReaders::userScan(const QJsonObject &section)
{
    return QJsonObject{{"user_scan", section}};
}

void TestCoordinationReaders::userScan_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("accepted");

    const QJsonValue none(QJsonValue::Undefined);
    // The threshold runs from -120 to -20 with both ends included.
    QTest::newRow("threshold -120") << "threshold" << QJsonValue(-120) << true;
    QTest::newRow("threshold -20") << "threshold" << QJsonValue(-20) << true;
    QTest::newRow("threshold -121") << "threshold" << QJsonValue(-121) << false;
    QTest::newRow("threshold -19") << "threshold" << QJsonValue(-19) << false;
    // The step is given in kHz, from 1 to 1000; the record holds it in Hz, so 1000 becomes
    // 1000000.
    QTest::newRow("step 1") << "data_sets/step" << QJsonValue(1) << true;
    QTest::newRow("step 1000") << "data_sets/step" << QJsonValue(1000) << true;
    QTest::newRow("step 0") << "data_sets/step" << QJsonValue(0) << false;
    QTest::newRow("step 1001") << "data_sets/step" << QJsonValue(1001) << false;
    QTest::newRow("plot_data missing") << "data_sets/plot_data" << none << false;
    QTest::newRow("time missing") << "data_sets/plot_data/time" << none << false;
    QTest::newRow("time a number") << "data_sets/plot_data/time" << QJsonValue(3) << false;
    QTest::newRow("amplitude -121") << "data_sets/plot_data/plot_ampl_list" << QJsonValue(QJsonArray{-121})
                                    << false;
    QTest::newRow("amplitude -19") << "data_sets/plot_data/plot_ampl_list" << QJsonValue(QJsonArray{-19})
                                   << false;
    // One level per frequency: lists of unequal length are refused, not cut.
    QTest::newRow("fewer levels") << "data_sets/plot_data/plot_ampl_list" << QJsonValue(QJsonArray{-90})
                                  << false;
    QTest::newRow("more levels") << "data_sets/plot_data/plot_ampl_list"
                                 << QJsonValue(QJsonArray{-90, -80, -70}) << false;
    QTest::newRow("freq list an object") << "data_sets/freq_list" << QJsonValue(QJsonObject()) << false;
    QTest::newRow("band list an object") << "ex_band_list" << QJsonValue(QJsonObject()) << false;
}

void TestCoordinationReaders::userScan()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(bool, accepted);

    // Both frequency ranges have their start above their end, to check the exchange for the
    // excluded band and for the whole scan. The two frequencies and two levels belong together by
    // position, so a row that changes one list has to mind the other.
    const QJsonObject section = QJsonDocument::fromJson(R"({"threshold": -85,
        "ex_band_list": [{"enabled": 1, "name": "Scan", "turning_type": 1,
                          "freq_range": {"start": 480000, "end": 470000}, "imd_source": 0}],
        "data_sets": {"freq_range": {"start": 512050, "end": 470000}, "step": 20,
                      "freq_list": [470110, 470120.0006],
                      "plot_data": {"plot_ampl_list": [-90, -80], "time": "12:00"}}})")
                                    .object();
    const QJsonObject edited =
        value.isUndefined() ? withoutKey(section, key) : withValue(section, key, value);
    FileManager manager;
    QList<UserScan *> scans;
    QList<ScanData *> points;
    // -7 is a value that no accepted section here gives, so a start or end that was not filled in
    // would be noticed.
    int start = -7;
    int end = -7;
    QString time;
    int threshold = 0;
    if (!accepted)
        expectRefusal("importUserScanInfoExtend");
    QCOMPARE(manager.importUserScanInfoExtend(userScan(edited), scans, points, start, end, time, threshold),
             accepted);
    // The records are checked in one accepted row only; for the other rows it is enough that the
    // import gives the right answer.
    if (accepted && key == "data_sets/step" && value.toInt() == 1000) {
        QCOMPARE(scans.size(), 1);
        // This reader delivers Hz: 470000 kHz times 1000. The ends were exchanged before, as
        // 480000 came first.
        QCOMPARE(scans.first()->freqStart(), 470000000.0);
        QCOMPARE(scans.first()->freqEnd(), 480000000.0);
        QCOMPARE(scans.first()->stepSize(), 1000000);
        QCOMPARE(scans.first()->threshold(), -85);
        // Two points; kHz to Hz is rounded.
        QCOMPARE(points.size(), 2);
        QCOMPARE(points.at(0)->frequency(), 470110000.0);
        // 470120.0006 kHz are 470120000.6 Hz, which rounds up to 470120001; cutting off the
        // fraction would give 470120000.
        QCOMPARE(points.at(1)->frequency(), 470120001.0);
        QCOMPARE(points.at(1)->amplitude(), -80);
        // 512050 kHz is exactly 512050000 Hz (not 512049999); exchanged.
        QCOMPARE(start, 470000000);
        QCOMPARE(end, 512050000);
        QCOMPARE(time, QString("12:00"));
    }
    qDeleteAll(scans);
    qDeleteAll(points);
}

void TestCoordinationReaders::userScanThresholdStaysLocal()
{
    // The section's threshold is handed back; the program-wide value changes
    // neither on success nor when a later key is rejected.
    USER_SCAN_THRESHOLD = -70;
    FileManager manager;
    QList<UserScan *> scans;
    QList<ScanData *> points;
    int start = -1;
    int end = -1;
    QString time;
    int threshold = 0;
    // A section with nothing but a threshold is complete, since the bands and the data set are
    // optional.
    QVERIFY(manager.importUserScanInfoExtend(userScan(QJsonObject{{"threshold", -100}}), scans, points, start,
                                             end, time, threshold));
    QCOMPARE(threshold, -100);
    QCOMPARE(start, -1); // no data set: the caller's values stay
    // The threshold of -90 is valid by itself; the refusal comes from the data set, which has a
    // step and nothing else.
    const QJsonObject bad{{"threshold", -90}, {"data_sets", QJsonObject{{"step", 5}}}};
    expectRefusal("importUserScanInfoExtend");
    QVERIFY(!manager.importUserScanInfoExtend(userScan(bad), scans, points, start, end, time, threshold));
    // Neither -100 from the accepted section nor -90 from the refused one may have reached the
    // global. A caller that wants the new threshold has to assign it.
    QCOMPARE(USER_SCAN_THRESHOLD, -70);
}

// One complete history entry: it contains the same sections as a whole file, and then its results.
// The channel's ch_id is changed to 4 to agree with the item in the result. "apply_history_item"
// counts from 0 and points at the only result.
QJsonObject TestCoordinationReaders::history()
{
    QJsonObject entry;
    entry.insert("history_name", "Run 1");
    entry.insert("apply_history_item", 0);
    entry.insert("channel_list_info",
                 QJsonObject{{"channel_list", QJsonArray{withValue(channel(), "ch_id", 4)}}});
    // Two settings, so that the test can tell which of them the history keeps.
    entry.insert("tv_channel_setting", QJsonArray{tvSetting(), withValue(tvSetting(), "name", "Second")});
    entry.insert("exclusions", QJsonObject{{"ex_band_list", QJsonArray{exclusion()}}});
    entry.insert("inclusions", QJsonObject());
    entry.insert("user_scan", QJsonObject{{"threshold", -60}});
    const QJsonObject item = QJsonDocument::fromJson(R"({"lock": 0, "frequency": 470125, "model": "KLV-Q7740",
        "band": "B1", "ch_id": 4, "ch_name": "MIC-1", "stability": 1, "risk": 0})")
                                 .object();
    entry.insert("history_item_list",
                 QJsonArray{QJsonObject{{"tx-tx_im_check", 1}, {"frequency_list", QJsonArray{item}}}});
    return entry;
}

void TestCoordinationReaders::frequencyPlan_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("applied");

    const QJsonValue none(QJsonValue::Undefined);
    QTest::newRow("as written") << "" << none << true << 0;
    // A name made only of spaces counts as empty and is refused here.
    QTest::newRow("name blank") << "history_name" << QJsonValue("   ") << false << 0;
    QTest::newRow("name 16") << "history_name" << QJsonValue(QString(16, 'h')) << true << 0;
    QTest::newRow("name 17") << "history_name" << QJsonValue(QString(17, 'h')) << false << 0;
    // -1 means that no result is applied. A missing index and one past the end, such as 3 with a
    // single result, are both corrected to it, and the plan is still accepted.
    QTest::newRow("apply missing") << "apply_history_item" << none << true << -1;
    QTest::newRow("apply beyond results") << "apply_history_item" << QJsonValue(3) << true << -1;
    // The bad element lies inside a nested section, so this shows that a refusal there refuses the
    // whole plan.
    QTest::newRow("inner exclusions bad")
        << "exclusions/ex_band_list" << QJsonValue(QJsonArray{QJsonObject()}) << false << 0;
    QTest::newRow("user_scan missing") << "user_scan" << none << false << 0;
}

void TestCoordinationReaders::frequencyPlan()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(bool, accepted);
    QFETCH(int, applied);
    // This case leaves two traces, one from the reader of the exclusions and one from the plan's
    // reader, so it needs this expectation besides the general one below.
    if (qstrcmp(QTest::currentDataTag(), "inner exclusions bad") == 0)
        expectFailureTrace(QStringLiteral("importFrequencyPlanInfo: the exclusions are refused"));

    QJsonObject entry = history();
    if (!key.isEmpty())
        entry = value.isUndefined() ? withoutKey(entry, key) : withValue(entry, key, value);
    QJsonObject source;
    source.insert("frequency_plan", QJsonObject{{"history_list", QJsonArray{entry}}});
    FileManager manager;
    FrequencyPlan *plan = nullptr;
    if (!accepted)
        expectRefusal(); // of the plan's reader or of a section's
    QCOMPARE(manager.importFrequencyPlanInfo(source, &plan), accepted);
    // Ownership is taken before the next check, because a failing QVERIFY returns from the
    // function at once. The plan exists after a refusal too and has to be deleted then as well.
    std::unique_ptr<FrequencyPlan> owner(plan);
    QVERIFY(plan); // handed out also on failure
    if (!accepted)
        return;
    QCOMPARE(plan->count(), 1);
    const History *read = plan->historyAt(0);
    QCOMPARE(read->applyHistoryItem(), applied);
    QCOMPARE(read->channels().size(), 1);
    QVERIFY(read->tvChannelSetting());
    // A history holds one TV setting, so from a list of two the later one wins.
    QCOMPARE(read->tvChannelSetting()->nameTVChannel(), QString("Second")); // the last one
    QCOMPARE(read->exclusions().size(), 1);
    QCOMPARE(read->numberOfHistoryItems(), 1);
    const FrequencyItem *item = read->historyItemAt(0)->frequencyItems().first();
    // Model and band are joined as in the channel-list report, with the band in brackets.
    QCOMPARE(item->modelBandName(), QString("KLV-Q7740(B1)"));
    QCOMPARE(item->channelName(), QString("MIC-1"));
}

void TestCoordinationReaders::frequencyPlanCounts()
{
    struct Item
    {
        int khz;
        int risk;
        const char *name;
        const char *band;
    };
    struct Case
    {
        QList<Item> items;
        bool accepted;
        int numberChannel;
        int concerned;
    };
    // In the first case 470000 and 500000 have a frequency, so two channels are counted. The risks
    // 2 and 1 make two concerned channels, one of which is the item without a frequency. An empty
    // list is valid and gives zeros. The last three are refused for a risk of 5, a slash in the
    // name and a hyphen in the band.
    const QList<Case> cases = {
        {{{470000, 0, "A", "B1"}, {-1, 2, "B", "B1"}, {500000, 1, "C", "B1"}}, true, 2, 2},
        {{}, true, 0, 0},
        {{{470000, 5, "A", "B1"}}, false, 0, 0},
        {{{470000, 0, "MIC/1", "B1"}}, false, 0, 0},
        {{{470000, 0, "A", "B-1"}}, false, 0, 0},
    };
    for (const Case &c : cases) {
        QJsonArray list;
        for (const Item &i : c.items) {
            list.append(QJsonObject{{"lock", 0},
                                    {"frequency", i.khz},
                                    {"model", "M"},
                                    {"band", i.band},
                                    {"ch_id", 1},
                                    {"ch_name", i.name},
                                    {"stability", 0},
                                    {"risk", i.risk}});
        }
        FileManager manager;
        HistoryItem item;
        // The reader takes the address of a pointer. As the pointer already leads to an item, that
        // object has to be filled in place, since the checks below look at item itself.
        HistoryItem *target = &item;
        if (!c.accepted)
            expectRefusal("importHistoryItemInfo");
        QCOMPARE(manager.importHistoryItemInfo(QJsonObject{{"frequency_list", list}}, &target), c.accepted);
        if (c.accepted) {
            QCOMPARE(item.numberChannel(), c.numberChannel);
            QCOMPARE(item.concernedChannel(), c.concerned);
        }
    }
}

void TestCoordinationReaders::writersAgreeWithReaders()
{
    // Records as the screens leave them (a new inclusion on TV channel 0, an
    // unticked exclusion, a history name of spaces) written by the model and
    // read back.
    UserSettingFrequency settings;
    // The last argument is the tick and the fifth the intermodulation source; the first is set to
    // false and the second to true so that mixing them up would show.
    settings.addExclusion("Stage", 1, 500.0, 520.0, true, "note", false);
    // TV channel 0 is what the readers refuse, so the writer has to store something else for it;
    // the check below finds -1.
    settings.addInclusion("Band A", 1, 0, 470.0, 480.0, false, "");
    ChannelList channels;
    QJsonObject root;
    root.insert("exclusions", settings.convertExclusionToJsonObject());
    root.insert("inclusions", settings.convertInclusionToJsonObject());
    root.insert("user_scan", settings.convertUserScanToJsonObject());
    // Wrapped in an array because the reader expects a list of settings, even when there is only
    // the current one.
    root.insert("tv_channel_setting", QJsonArray{settings.convertCurrentSettingToJsonObject()});
    root.insert("frequency_plan", settings.convertFrequencyPlanToJsonObject());

    FileManager manager;
    QList<Exclusion *> exclusions;
    QVERIFY(manager.importExclusionInfo(root, exclusions));
    QCOMPARE(exclusions.size(), 1);
    QCOMPARE(exclusions.first()->checked(), false);
    QCOMPARE(exclusions.first()->im(), true);
    QList<Inclusion *> inclusions;
    QVERIFY(manager.importInclusionInfo(root, inclusions));
    QCOMPARE(inclusions.first()->tvCh(), -1);
    QCOMPARE(inclusions.first()->checked(), false);
    QList<TVChannelSetting *> tv;
    QVERIFY(manager.importTVchannelSettingInfo(root, tv));
    QList<UserScan *> scans;
    QList<ScanData *> points;
    int start = 0;
    int end = 0;
    QString time;
    int threshold = 0;
    QVERIFY(manager.importUserScanInfoExtend(root, scans, points, start, end, time, threshold));
    // start was 0 before the call, so the default must have come through the written section.
    QCOMPARE(start, UserSettingFrequency::DefaultUserScanStart);
    FrequencyPlan *plan = nullptr;
    QVERIFY(manager.importFrequencyPlanInfo(root, &plan));
    delete plan;
    qDeleteAll(exclusions);
    qDeleteAll(inclusions);
    qDeleteAll(tv);
}

void TestCoordinationReaders::singleRowsSaveAsTheyOpen_data()
{
    QTest::addColumn<QString>("section");
    QTest::newRow("an exclusion switched from a range to a single frequency") << "exclusions";
    QTest::newRow("an inclusion switched from a range to a single frequency") << "inclusions";
    QTest::newRow("an RF scan run of one point") << "user_scan";
}

void TestCoordinationReaders::singleRowsSaveAsTheyOpen()
{
    // A single frequency has no end, and a reader takes none: what a row
    // held there must not make the file read back and saved again differ.
    QFETCH(QString, section);
    UserSettingFrequency settings;
    // Type 0 is a single frequency, yet the row still holds an end of 520.0 from its time as a
    // range.
    settings.addExclusion("Stage", 0, 500.0, 520.0, true, "note", true);
    settings.addInclusion("Band A", 0, -1, 470.0, 480.0, true, "");
    // Only the first point, at -60, is above this threshold; the second, at -95, is below. That
    // leaves a run of one point and so one row of type 0, which the next two checks confirm before
    // anything is written.
    USER_SCAN_THRESHOLD = -85;
    settings.replaceScanPoints({472301000.0, 472400000.0}, {-60, -95});
    QCOMPARE(settings.updateUserScanFollowRSSI(), 1);
    QCOMPARE(settings.getListUserScan().first()->type(), 0);
    QJsonObject root;
    root.insert("exclusions", settings.convertExclusionToJsonObject());
    root.insert("inclusions", settings.convertInclusionToJsonObject());
    root.insert("user_scan", settings.convertUserScanToJsonObject());
    // The user scan keeps its rows under the same key as the exclusions.
    const QString list = section == "inclusions" ? "in_band_list" : "ex_band_list";
    const QJsonObject written = root.value(section).toObject().value(list).toArray().first().toObject();
    QCOMPARE(written.value("turning_type").toInt(), 0);
    // The end must be gone in the file already: a reader gives -1 for a single frequency, so a
    // stored 520000 would turn into -1 at the next save.
    QCOMPARE(written.value("freq_range").toObject().value("end").toInt(), -1);

    FileManager manager;
    QJsonObject again;
    if (section == "exclusions") {
        QList<Exclusion *> read;
        QVERIFY(manager.importExclusionInfo(root, read));
        again = read.first()->convertToJsonObject();
        qDeleteAll(read);
    } else if (section == "inclusions") {
        QList<Inclusion *> read;
        QVERIFY(manager.importInclusionInfo(root, read));
        again = read.first()->convertToJsonObject();
        qDeleteAll(read);
    } else {
        QList<UserScan *> read;
        QList<ScanData *> points;
        int start = 0;
        int end = 0;
        QString time;
        int threshold = 0;
        QVERIFY(manager.importUserScanInfoExtend(root, read, points, start, end, time, threshold));
        again = read.first()->convertToJsonObject();
        qDeleteAll(read);
        qDeleteAll(points);
    }
    // Whole objects are compared, so a key that is lost, added or changed on the way through the
    // reader makes the test fail.
    QCOMPARE(again, written);
}

void TestCoordinationReaders::singleFileWrappersNeedTheirList()
{
    // The matching file comes last in this test, but the expectation has to stand before the trace
    // appears.
    expectFailureTrace(QStringLiteral("file holds a NUL byte: "));
    // A file without the list it exists for is refused, never read as empty.
    QTemporaryDir dir;
    const QString path = dir.filePath("f.json");
    FileManager manager;
    QList<Exclusion *> exclusions;
    QList<Inclusion *> inclusions;
    QList<TVChannelSetting *> settings;
    // An empty list is a valid file; the next one differs only in that the list is missing.
    QVERIFY(FilesFixture::writeBytes(path, R"({"exclusions": {"ex_band_list": []}})"));
    QVERIFY(manager.importExclusion(path, exclusions));
    QVERIFY(FilesFixture::writeBytes(path, R"({"exclusions": {}})"));
    expectFailureTrace(QStringLiteral("list missing or no array: ex_band_list"));
    QVERIFY(!manager.importExclusion(path, exclusions));
    // Here the key is present but holds an object, which is refused with the same trace as a
    // missing list.
    QVERIFY(FilesFixture::writeBytes(path, R"({"inclusions": {"in_band_list": {}}})"));
    expectFailureTrace(QStringLiteral("list missing or no array: in_band_list"));
    QVERIFY(!manager.importInclusion(path, inclusions));
    QVERIFY(FilesFixture::writeBytes(path, R"({"tv_channel_setting": {}})"));
    expectFailureTrace(QStringLiteral("list missing or no array: tv_channel_setting"));
    QVERIFY(!manager.importTVChannelSetting(path, settings));
    // The NUL is appended as a single character because a literal would end before it. The JSON in
    // front of it was accepted above, so the NUL alone causes the refusal.
    QVERIFY(FilesFixture::writeBytes(path, QByteArray(R"({"exclusions": {"ex_band_list": []}})") + '\0'));
    QVERIFY(!manager.importExclusion(path, exclusions));
    // The accepted file had no rows, and a refused one must not leave any behind.
    QVERIFY(exclusions.isEmpty() && inclusions.isEmpty() && settings.isEmpty());
}

QTEST_GUILESS_MAIN(TestCoordinationReaders)
#include "tst_coordinationreaders.moc"
