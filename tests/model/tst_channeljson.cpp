/*
 * Checks the JSON that a Channel produces for its channel, charger, version, receiver and Tx
 * forms, and the order in which ChannelComparator sorts channel pointers. Each test fills its own
 * Channel objects through setters, calls one or two convert functions and inspects the result, so
 * no state passes between tests and they can run in any order. Whole objects are compared with
 * fixture files or a literal, while the table-driven tests pin single conversion rules: MHz
 * doubles become whole kHz numbers, an unset frequency stays -1, and placeholder texts become
 * empty strings.
 */
#include "common/constants.h"
#include "model/channel.h"
#include "model/channelcomparator.h"
#include "model/chargerportdata.h"
#include "model/tag.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <algorithm>
#include <memory>

// Qt Test runs the private slots as test cases and calls a slot named with the suffix _data first,
// to fill the table for its partner. fixture() sits under plain private so that it is not run as a
// test.
class TestChannelJson : public QObject
{
    Q_OBJECT

private slots:
    void channelObject();
    void channelWithoutNumericRx();
    void chargerObject();
    void versionObject();
    void larkReceiverObject();
    void wrenReceiverObject();
    void receiverFrequencyZeroWrittenAsUnset();
    void groupChannelPlaceholdersWrittenEmpty_data();
    void groupChannelPlaceholdersWrittenEmpty();
    void frequenciesAreWholeKilohertz_data();
    void frequenciesAreWholeKilohertz();
    void txObject_data();
    void txObject();

    void comparatorColumns_data();
    void comparatorColumns();
    void comparatorIsStrictAndKeepsNullsLast();

private:
    QJsonObject fixture(const QString &name);
};

// Returns an empty object when the file is missing, cannot be opened or does not parse.
// COMPARE_JSON rejects an empty expected object, so a lost or damaged fixture fails the test
// instead of matching an empty result.
QJsonObject TestChannelJson::fixture(const QString &name)
{
    const QString path = QFINDTESTDATA("data/" + name);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Compares key by key first, so that a failure names the differing key.
#define COMPARE_JSON(actual, expected)                                                                       \
    do {                                                                                                     \
        const QJsonObject a_ = (actual);                                                                     \
        const QJsonObject e_ = (expected);                                                                   \
        QVERIFY(!e_.isEmpty());                                                                              \
        QCOMPARE(a_.keys(), e_.keys());                                                                      \
        for (const QString &key : e_.keys())                                                                 \
            QVERIFY2(a_.value(key) == e_.value(key),                                                         \
                     qPrintable(key + ": " + QJsonDocument(QJsonObject{{key, a_.value(key)}}).toJson()));    \
    } while (false)

// The receiver text is numeric and the two tags differ in their last argument, so the fixture
// covers both values of that flag. Keys must match exactly: a key added to the writer fails here
// until the fixture has it too.
void TestChannelJson::channelObject()
{
    Channel c;
    c.setId(7);
    c.setChannelName("Vocal 1");
    c.setRx("2");
    c.setFrequency(512.05);
    c.setDefaultFreq(470.125);
    c.setDefaultFreqStart(470.125);
    c.setDefaultFreqEnd(607.875);
    c.setMp(3);
    // The smart pointers keep ownership of the tags and the channel receives raw pointers. The
    // tags must stay alive until the conversion below has read them.
    std::unique_ptr<Tag> stage(new Tag(1, "Stage", "#00ff00", false));
    std::unique_ptr<Tag> backup(new Tag(2, "Backup", "#f1bd3f", true));
    c.addTag(stage.get());
    c.addTag(backup.get());

    COMPARE_JSON(c.convertChannelToJsonObject(), fixture("channel_channel.json"));
}

// A receiver text that is not a number drops ch_rx altogether rather than writing 0. The other
// checks cover fields never set: frequency gives -1, the multi point name is the text "0", and the
// tag list is empty.
void TestChannelJson::channelWithoutNumericRx()
{
    Channel c;
    c.setRx("A");
    const QJsonObject object = c.convertChannelToJsonObject();
    QVERIFY(!object.contains("ch_rx"));
    QCOMPARE(object.value("frequency").toDouble(), -1.0);
    QCOMPARE(object.value("multi_point_name").toString(), QString("0"));
    QVERIFY(object.value("ch_tag_list").toArray().isEmpty());
}

void TestChannelJson::chargerObject()
{
    Channel c;
    c.setChargerNo(2);
    c.setChargerStatus(1);
    c.setChargerName("Rack A");
    // The two ports set different fields: the first has a rate and a time, the second an error and
    // a charger status. Between them the fixture sees both set values and the defaults of
    // untouched fields.
    auto *one = new ChargerPortData;
    one->setPortNumber(1);
    one->setPortStatus(1);
    one->setChargerRate(80);
    one->setChargerTime(35);
    auto *two = new ChargerPortData;
    two->setPortNumber(2);
    two->setErrStatus(1);
    two->setChargerStatus(1);
    c.setChargerPortList({one, two});
    std::unique_ptr<Tag> stage(new Tag(1, "Stage", "#00ff00", false));
    c.addTag(stage.get());

    COMPARE_JSON(c.convertChargerToJsonObject(), fixture("channel_charger.json"));
}

void TestChannelJson::versionObject()
{
    Channel c;
    c.setModelName(MODEL_NAME_CHARGER);
    c.setChargerSubMcuVer("1.02");
    // Comparing the full key list also proves that the version object holds nothing beyond these
    // two entries.
    const QJsonObject expected{{"mcu_ver", "1.02"}, {"model_name", MODEL_NAME_CHARGER}};
    COMPARE_JSON(c.convertVersionToJsonObject(), expected);
}

void TestChannelJson::larkReceiverObject()
{
    Channel c;
    c.setChannelName("Vocal 1");
    c.setFrequency(512.05);
    // "00" is one of the placeholder texts and is written as an empty string, while the channel
    // text "05" is kept as it is.
    c.setGroup("00");
    c.setChannel("05");
    c.setDefaultFreq(470.125);
    c.setDefaultFreqStart(470.125);
    c.setDefaultFreqEnd(607.875);
    c.setReceiverLevel(6);
    c.setSquelchAuto(true); // not written
    c.setAutoThreshold(2);
    c.setManualThresholdLevel(3);
    c.setManualThresholdValue(4);
    c.setBackupFrequency(true);
    // The backup values are all of the unset kind: 0.0 is written as -1, and "--" and "-1" become
    // empty strings. The backup flag is nevertheless true, so the flag and the values are tested
    // independently.
    c.setFrequencyBackup(0.0);
    c.setGroupBackup("--");
    c.setChannelBackup("-1");
    c.setAfMeter(2);
    c.setRfMode(1);
    c.setReceiverOutputType(0);
    c.setUserPIN("1234");
    c.setAES256(1);

    const QJsonObject object = c.convertReceiverToJsonObject(MODEL_NAME_LARK_RX);
    COMPARE_JSON(object, fixture("channel_receiver_lark.json"));
    // The PIN set above is a device secret and stays out of files.
    QVERIFY(!object.contains("user_pin"));
}

// Uses the other receiver model, with the roles swapped: the main frequency is left unset and the
// backup has real values. Channel "00" is a placeholder here, whereas group "02" is not.
void TestChannelJson::wrenReceiverObject()
{
    Channel c;
    c.setChannelName(Blank_String);
    c.setGroup("02");
    c.setChannel("00");
    c.setReceiverLevel(6);
    c.setFrequencyBackup(606.5);
    c.setGroupBackup("03");
    c.setChannelBackup("12");
    c.setRfMode(1);
    c.setUserPIN("1234");

    const QJsonObject object = c.convertReceiverToJsonObject(MODEL_NAME_WREN_RX);
    COMPARE_JSON(object, fixture("channel_receiver_wren.json"));
    QVERIFY(!object.contains("user_pin"));
}

void TestChannelJson::receiverFrequencyZeroWrittenAsUnset()
{
    Channel c;
    // A stored 0 (possible for the backup frequency) is written as -1.
    c.setFrequencyBackup(0.0);
    // The getter still returns 0.0, so the change to -1 belongs to the writing step and not to the
    // setter. The main frequency below was never set and gives the same -1.
    QCOMPARE(c.frequencyBackup(), 0.0);
    const QJsonObject object = c.convertReceiverToJsonObject(MODEL_NAME_LARK_RX);
    QCOMPARE(object.value("backup_freq").toObject().value("frequency").toDouble(), -1.0);
    QCOMPARE(object.value("freq_info").toObject().value("frequency").toDouble(), -1.0);
}

void TestChannelJson::groupChannelPlaceholdersWrittenEmpty_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("written");
    QTest::newRow("--") << "--"
                        << "";
    QTest::newRow("00") << "00"
                        << "";
    QTest::newRow("-1") << "-1"
                        << "";
    QTest::newRow("blank") << " "
                           << "";
    QTest::newRow("BA") << "BA"
                        << "BA";
    QTest::newRow("05") << "05"
                        << "05";
}

void TestChannelJson::groupChannelPlaceholdersWrittenEmpty()
{
    QFETCH(QString, stored);
    QFETCH(QString, written);
    Channel c;
    // Preloads a text that is not a placeholder. If a setter ignored one of the placeholders, "XX"
    // would survive and show up in the output instead of the expected empty string.
    c.setGroup("XX");
    c.setChannel("XX");
    c.setGroupBackup("XX");
    c.setChannelBackup("XX");
    c.setGroup(stored);
    c.setChannel(stored);
    c.setGroupBackup(stored);
    c.setChannelBackup(stored);
    const QJsonObject object = c.convertReceiverToJsonObject(MODEL_NAME_WREN_RX);
    const QJsonObject freqInfo = object.value("freq_info").toObject();
    const QJsonObject backup = object.value("backup_freq").toObject();
    QCOMPARE(freqInfo.value("group").toString(), written);
    QCOMPARE(freqInfo.value("channel").toString(), written);
    QCOMPARE(backup.value("group").toString(), written);
    QCOMPARE(backup.value("channel").toString(), written);
}

void TestChannelJson::frequenciesAreWholeKilohertz_data()
{
    QTest::addColumn<double>("mhz");
    QTest::addColumn<qint64>("khz");
    QTest::newRow("470.125") << 470.125 << qint64(470125);
    // 512.05 * 1000 is 512049.99999999994 as a double.
    QTest::newRow("512.05") << 512.05 << qint64(512050);
    QTest::newRow("699.875") << 699.875 << qint64(699875);
    // The unset marker must pass through unscaled; multiplying it like a real frequency would give
    // -1000.
    QTest::newRow("unset") << -1.0 << qint64(-1);
}

void TestChannelJson::frequenciesAreWholeKilohertz()
{
    QFETCH(double, mhz);
    QFETCH(qint64, khz);
    Channel c;
    c.setFrequency(mhz);
    c.setDefaultFreq(mhz);
    c.setFrequencyBackup(mhz);
    const QJsonObject channel = c.convertChannelToJsonObject();
    const QJsonObject receiver = c.convertReceiverToJsonObject(MODEL_NAME_LARK_RX);
    // The same input is followed through five output fields, two in the channel form and three in
    // the receiver form, so that none of them can use a different rounding.
    const QList<QJsonValue> values = {channel.value("frequency"), channel.value("default_freq"),
                                      receiver.value("default_freq"),
                                      receiver.value("freq_info").toObject().value("frequency"),
                                      receiver.value("backup_freq").toObject().value("frequency")};
    for (const QJsonValue &value : values) {
        QCOMPARE(value.toDouble(), double(khz));
        // The comparison above is fuzzy for doubles and would accept 512049.99999999994 as 512050.
        // The serialised text is exact, so it proves that a whole number reaches the file, without
        // a fraction or an exponent.
        QCOMPARE(QJsonDocument(QJsonObject{{"f", value}}).toJson(QJsonDocument::Compact),
                 QByteArray("{\"f\":" + QByteArray::number(khz) + "}"));
    }
}

// Choice 0 means nothing chosen and is written as -1. For most fields a choice n is written as n -
// 1, but the rows below also cover the fields that depart from this.
void TestChannelJson::txObject_data()
{
    // The nine choices in order: frequencyTX, channelNameTX, micInstTx,
    // rfPower, gain, sens, hpf, lock, battery.
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<QList<int>>("written");
    QTest::newRow("nothing set") << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0}
                                 << QList<int>{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    QTest::newRow("first choices") << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1}
                                   << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Shows the exceptions: frequencyTX 2 and channelNameTX 3 both give 0, as choice 1 does, gain
    // 3 gives 4 and sens 2 gives 10. The remaining fields follow n - 1, for example rfPower 3
    // gives 2.
    QTest::newRow("gain 3 sens 2") << QList<int>{2, 3, 2, 3, 3, 2, 2, 2, 2}
                                   << QList<int>{0, 0, 1, 2, 4, 10, 1, 1, 1};
    QTest::newRow("sens 3 is unknown")
        << QList<int>{0, 0, 0, 0, 0, 3, 0, 0, 0} << QList<int>{-1, -1, -1, -1, -1, -1, -1, -1, -1};
}

void TestChannelJson::txObject()
{
    QFETCH(QList<int>, choices);
    QFETCH(QList<int>, written);
    Channel c;
    c.setFrequencyTX(choices.at(0));
    c.setChannelNameTX(choices.at(1));
    c.setMicInstTx(choices.at(2));
    c.setRfPower(choices.at(3));
    c.setGain(choices.at(4));
    c.setSens(choices.at(5));
    c.setHpf(choices.at(6));
    c.setLock(choices.at(7));
    c.setBattery(choices.at(8));

    const QStringList keys = {
        "freq_setting", "ch_name_setting", "mic_inst", "rf_power", "gain", "sens", "hpf", "lock", "battery"};
    const QJsonObject object = c.convertTxToJsonObject();
    // QJsonObject returns its keys sorted, so a sorted copy is needed for the comparison. The
    // original list keeps the order of the choices, because the loop below uses its index to find
    // the expected value.
    QStringList sortedKeys = keys;
    sortedKeys.sort();
    QCOMPARE(object.keys(), sortedKeys);
    // The default -99 occurs in no expected list, so a missing or non-numeric value cannot pass
    // for the -1 that means nothing chosen.
    for (int i = 0; i < keys.size(); ++i)
        QVERIFY2(object.value(keys.at(i)).toInt(-99) == written.at(i), qPrintable(keys.at(i)));
}

namespace {

// One row of sort input. The rows are built by aggregate initialisation, so the order of the
// fields must match the order of the values in the table.
struct ChannelSpec
{
    QString rx;
    QString name;
    double frequency;
    int mp;
    QString model;
    QString band;
    int deviceID;
    int txPower;
    int stability;
};

} // namespace

void TestChannelJson::comparatorColumns_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("sortUp");
    QTest::addColumn<QStringList>("order"); // expected order of the rx texts

    // rx texts: "9", "10", "B", "a"
    QTest::newRow("0 rx up (UTF-16: 10 < 9 < B < a)") << 0 << true << QStringList{"10", "9", "B", "a"};
    QTest::newRow("0 rx down") << 0 << false << QStringList{"a", "B", "9", "10"};
    // Names compare as text, character by character: in "Vocal 10" and "Vocal 9" the first
    // difference is 1 against 9, so the channel with rx "9" precedes the one with rx "10".
    QTest::newRow("1 name up (Vocal 10 < Vocal 9)") << 1 << true << QStringList{"B", "a", "9", "10"};
    QTest::newRow("2 frequency up") << 2 << true << QStringList{"a", "9", "B", "10"};
    QTest::newRow("2 frequency down") << 2 << false << QStringList{"10", "B", "9", "a"};
    QTest::newRow("3 mp up") << 3 << true << QStringList{"10", "B", "9", "a"};
    // The four models are equal, so the band decides: RA0, RA1, ZA1, then ra1. Lower case follows
    // upper case because the comparison is case sensitive.
    QTest::newRow("4 model(band) up") << 4 << true << QStringList{"a", "9", "10", "B"};
    QTest::newRow("5 device id up") << 5 << true << QStringList{"B", "10", "a", "9"};
    QTest::newRow("6 tx power down") << 6 << false << QStringList{"9", "a", "B", "10"};
    QTest::newRow("7 stability up") << 7 << true << QStringList{"a", "B", "10", "9"};
    // A column without a key of its own gives the same order as column 0.
    QTest::newRow("other column sorts by rx") << 12 << true << QStringList{"10", "9", "B", "a"};
}

void TestChannelJson::comparatorColumns()
{
    QFETCH(int, column);
    QFETCH(bool, sortUp);
    QFETCH(QStringList, order);

    // Keys are distinct per column so that the unstable sort has one answer.
    const QList<ChannelSpec> specs = {
        {"9", "Vocal 10", 470.5, 3, "KLV-Q7740", "RA1", 40, 50, 3},
        {"10", "Vocal 9", 606.0, 0, "KLV-Q7740", "ZA1", 2, 1, 2},
        {"B", "Guitar", 512.05, 2, "KLV-Q7740", "ra1", 1, 10, 1},
        {"a", "Keys", 470.125, 5, "KLV-Q7740", "RA0", 3, 25, 0},
    };
    // Owns the channels while the sort rearranges a separate list of raw pointers. The rx text is
    // unique per row and serves as the label by which the resulting order is checked.
    std::vector<std::unique_ptr<Channel>> owned;
    QList<Channel *> channels;
    for (const ChannelSpec &spec : specs) {
        owned.emplace_back(new Channel);
        Channel *c = owned.back().get();
        c->setRx(spec.rx);
        c->setChannelName(spec.name);
        c->setFrequency(spec.frequency);
        c->setMp(spec.mp);
        c->setModelName(spec.model);
        c->setBandName(spec.band);
        c->setDeviceID(spec.deviceID);
        c->setTxPower(spec.txPower);
        c->setStability(spec.stability);
        channels.append(c);
    }
    std::sort(channels.begin(), channels.end(), ChannelComparator(column, sortUp));
    QStringList rxOrder;
    for (const Channel *c : channels)
        rxOrder.append(c->rx());
    QCOMPARE(rxOrder, order);
}

// std::sort needs a strict order: two equal channels must both compare false. Deriving the
// descending order by negating the ascending one would break this, since equal channels would then
// compare true. Nulls go last in both directions, so they do not follow the sort flag.
void TestChannelJson::comparatorIsStrictAndKeepsNullsLast()
{
    Channel a, b;
    a.setRx("1");
    b.setRx("1");
    for (bool up : {true, false}) {
        const ChannelComparator compare(0, up);
        QVERIFY(!compare(&a, &b));
        QVERIFY(!compare(&b, &a));
        QVERIFY(compare(&a, nullptr));
        QVERIFY(!compare(nullptr, &a));
        QVERIFY(!compare(nullptr, nullptr));
    }
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestChannelJson)
#include "tst_channeljson.moc"
