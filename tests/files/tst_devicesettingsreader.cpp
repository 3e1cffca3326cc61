/*
 * Checks how FileManager takes the JSON settings of a unit into Device and Channel objects, and
 * which values it refuses. Builder functions supply valid objects; the data-driven tests change or
 * remove a single value in them, so a refusal can be put down to that value. Qt Test feeds the
 * rows of a _data slot one at a time to the slot of the same name, while the two "StoresValues"
 * slots read results back through the getters. One FileManager, made in initTestCase, serves all
 * the tests, but devices and channels are made afresh. Expected failure traces are announced
 * before the call that causes them.
 */
#include "channel.h"
#include "constants.h"
#include "device.h"
#include "filemanager.h"
#include "fixture_files.h"
#include "tests/support/expectedwarning.h"

#include <QJsonArray>
#include <QtTest>

#include <memory>

// The readers of a unit's "device_settings": system (series limits),
// network and transmitter values.
class TestDeviceSettingsReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void systemLimits_data();
    void systemLimits();
    void systemStoresValues();
    void network_data();
    void network();
    void networkStoresValues();
    void transmitter_data();
    void transmitter();

private:
    // The three builders return a new object by value at each call, so a row that changes its copy
    // cannot affect the next row.
    static QJsonObject system();
    static QJsonObject networkObject();
    static QJsonObject txElement();

    // Members are destroyed in reverse order of declaration, so the file manager goes before the
    // temporary home it was built in. Keep the two in this order.
    std::unique_ptr<FilesFixture::TemporaryHome> m_home;
    std::unique_ptr<FileManager> m_files;
};

QJsonObject TestDeviceSettingsReader::system()
{
    // Each value here has to be acceptable for both models used in the rows, since a row replaces
    // just one of them. The backup frequency of -1 with an empty group and channel is such an
    // accepted state, whereas a backup frequency of 0 is refused in a row of its own.
    QJsonObject element{
        {"freq_info", QJsonObject{{"frequency", 806125}, {"group", "1"}, {"channel", "1"}}},
        {"ch_name", "Vox"},
        {"receiver_output_level", 0},
        {"user_pin", "1234"},
        {"squelch",
         QJsonObject{
             {"auto_threshold", 0}, {"manual_threshold_level", 3}, {"threshold_value", 1}, {"rf_meter", 0}}},
        {"backup_freq", QJsonObject{{"onoff", 0}, {"frequency", -1}, {"group", ""}, {"channel", ""}}},
        {"af_meter", 1}};
    // The list holds a single receiver, so a device under test needs exactly one channel for the
    // import to pass its count check.
    return QJsonObject{{"rx_list", QJsonArray{element}},
                       {"antenna_power", 1},
                       {"display_brightness", 1},
                       {"user_access", 0},
                       {"receiver_lock", 0},
                       {"version_info", QJsonObject{{"model", "KLV"}, {"band", "VE1"}, {"fw_ver", "1.0"}}}};
}

QJsonObject TestDeviceSettingsReader::networkObject()
{
    // There is no "syslog" key here, and the object is accepted without it; the row that tests
    // "syslog" adds the key. The NTP end values 366 and 23 already sit at the top of their ranges.
    return QJsonObject{{"ip", QJsonObject{{"configmode", 0},
                                          {"ipaddr", "127.0.80.9"},
                                          {"subnetmask", "255.255.255.0"},
                                          {"gwaddr", "127.0.80.1"}}},
                       {"remote_ctrl", QJsonObject{{"port", 17300},
                                                   {"notification", 1},
                                                   {"levelnotification", 1},
                                                   {"multiaddr", "225.0.0.100"},
                                                   {"multiport", 17000}}},
                       {"ntp", QJsonObject{{"enabled", 1},
                                           {"addr", "127.0.0.1"},
                                           {"port", 123},
                                           {"timezone", 24},
                                           {"dst", 1},
                                           {"sdate", 1},
                                           {"stime", 0},
                                           {"edate", 366},
                                           {"etime", 23}}}};
}

QJsonObject TestDeviceSettingsReader::txElement()
{
    // A complete element for one transmitter. The rows overwrite or remove one key each, so the
    // other keys must stay acceptable to both models or the trace would name the wrong key.
    return QJsonObject{{"freq_setting", 0}, {"ch_name_setting", -1},
                       {"mic_inst", 1},     {"rf_power", 1},
                       {"gain", 30},        {"sens", 10},
                       {"hpf", 1},          {"lock", 0},
                       {"battery", 1}};
}

void TestDeviceSettingsReader::initTestCase()
{
    // The home is made first, so that the manager is constructed while it is already in place.
    m_home = std::make_unique<FilesFixture::TemporaryHome>();
    m_files = std::make_unique<FileManager>();
}

void TestDeviceSettingsReader::systemLimits_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("path"); // inside rx_list[0], "/" separated
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("accepted");

    const QString lark = MODEL_NAME_LARK_RX;
    const QString wren = MODEL_NAME_WREN_RX;
    // The upper limit of the group depends on the model: 17 for the lark and 10 for the wren. Zero
    // is below the range, but an empty text is accepted in place of a number.
    QTest::newRow("lark group 17") << lark << "freq_info/group" << QJsonValue("17") << true;
    QTest::newRow("lark group 18") << lark << "freq_info/group" << QJsonValue("18") << false;
    QTest::newRow("wren group 10") << wren << "freq_info/group" << QJsonValue("10") << true;
    QTest::newRow("wren group 11") << wren << "freq_info/group" << QJsonValue("11") << false;
    QTest::newRow("group 0") << lark << "freq_info/group" << QJsonValue("0") << false;
    QTest::newRow("group empty") << wren << "freq_info/group" << QJsonValue("") << true;
    // The channel inside "freq_info" is not held to a range: -1 and 41 both pass. The channel
    // inside "backup_freq" is, as the rows below show, with 40 as the lark's last value and 60 as
    // the wren's.
    QTest::newRow("channel -1 kept") << lark << "freq_info/channel" << QJsonValue("-1") << true;
    QTest::newRow("channel 41 kept") << lark << "freq_info/channel" << QJsonValue("41") << true;
    QTest::newRow("lark backup group 17") << lark << "backup_freq/group" << QJsonValue("17") << true;
    QTest::newRow("lark backup group 18") << lark << "backup_freq/group" << QJsonValue("18") << false;
    QTest::newRow("lark backup channel 40") << lark << "backup_freq/channel" << QJsonValue("40") << true;
    QTest::newRow("lark backup channel 41") << lark << "backup_freq/channel" << QJsonValue("41") << false;
    QTest::newRow("wren backup channel 60") << wren << "backup_freq/channel" << QJsonValue("60") << true;
    QTest::newRow("wren backup channel 61") << wren << "backup_freq/channel" << QJsonValue("61") << false;
    // For the lark both ends of the range are tested from inside and outside: -12 and 20 pass, -13
    // and 21 fail. For the wren 60 passes but 11 does not, so a plain test against a lowest and a
    // highest value would not satisfy these rows.
    QTest::newRow("lark level 20") << lark << "receiver_output_level" << QJsonValue(20) << true;
    QTest::newRow("lark level 21") << lark << "receiver_output_level" << QJsonValue(21) << false;
    QTest::newRow("lark level -12") << lark << "receiver_output_level" << QJsonValue(-12) << true;
    QTest::newRow("lark level -13") << lark << "receiver_output_level" << QJsonValue(-13) << false;
    QTest::newRow("wren level 60") << wren << "receiver_output_level" << QJsonValue(60) << true;
    QTest::newRow("wren level 11") << wren << "receiver_output_level" << QJsonValue(11) << false;
    QTest::newRow("wren level 62") << wren << "receiver_output_level" << QJsonValue(62) << false;
    QTest::newRow("wren level -2") << wren << "receiver_output_level" << QJsonValue(-2) << false;
    // The accepted thresholds are not one continuous range: 0 and 31 pass, as does the 1 of the
    // base object, yet 2 is refused although it lies between them.
    QTest::newRow("threshold 0") << lark << "squelch/threshold_value" << QJsonValue(0) << true;
    QTest::newRow("threshold 31") << lark << "squelch/threshold_value" << QJsonValue(31) << true;
    QTest::newRow("threshold 2") << lark << "squelch/threshold_value" << QJsonValue(2) << false;
    QTest::newRow("threshold 32") << lark << "squelch/threshold_value" << QJsonValue(32) << false;
    QTest::newRow("auto threshold 3") << lark << "squelch/auto_threshold" << QJsonValue(3) << false;
    QTest::newRow("pin of 5") << lark << "user_pin" << QJsonValue("12345") << false;
    // The type counts as well as the digits: the text "1234" of the base object is accepted, the
    // number 1234 is not.
    QTest::newRow("pin as number") << lark << "user_pin" << QJsonValue(1234) << false;
    QTest::newRow("name with comma") << lark << "ch_name" << QJsonValue("a,b") << false;
    QTest::newRow("af meter 2") << lark << "af_meter" << QJsonValue(2) << false;
    QTest::newRow("backup frequency 0") << lark << "backup_freq/frequency" << QJsonValue(0) << false;
}

void TestDeviceSettingsReader::systemLimits()
{
    QFETCH(QString, model);
    QFETCH(QString, path);
    QFETCH(QJsonValue, value);
    QFETCH(bool, accepted);

    QJsonObject object = system();
    // toArray() gives a separate value, not a view into the object. The changed array therefore
    // has to be inserted again below; without that step the import would see the untouched base
    // object and the refused rows would fail.
    QJsonArray receivers = object.value("rx_list").toArray();
    receivers[0] = FilesFixture::withValue(receivers.at(0).toObject(), path, value);
    object.insert("rx_list", receivers);

    Device device;
    device.setModelName(model);
    Channel channel;
    // One channel for the one element of "rx_list". With another number of channels the import
    // would be refused for the count, and the value under test would not decide the result.
    device.addChannel(&channel);
    // The expected text stops before the name of the key, so the same text serves all the refused
    // rows, whichever value they change.
    if (!accepted)
        expectFailureTrace(QStringLiteral("importSystemInfoDevice: wrong or missing key "));
    QCOMPARE(m_files->importSystemInfoDevice(object, &device, device.getChannels(), model, "VE1"), accepted);
}

void TestDeviceSettingsReader::systemStoresValues()
{
    QJsonObject object = system();
    QJsonArray receivers = object.value("rx_list").toArray();
    // The PIN has blanks on both sides, which makes four characters. It must come back with the
    // blanks, so a reader that trimmed the text would fail here.
    receivers[0] = FilesFixture::withValue(receivers.at(0).toObject(), "user_pin", QJsonValue(" 12 "));
    object.insert("rx_list", receivers);
    // This replaces the whole version object: the firmware version is now a number instead of a
    // text and must not stop the import, the band differs from the one set on the device, and
    // "mod" is new.
    object.insert("version_info",
                  QJsonObject{{"model", "KLV"}, {"band", "NEW1"}, {"fw_ver", 1}, {"mod", "M2"}});

    Device device;
    device.setModelName(MODEL_NAME_LARK_RX);
    device.setBandName("VE1");
    Channel channel;
    // The receiver starts with a value other than the expected "1", so the comparison below proves
    // that the import wrote it.
    channel.setRx("4");
    device.addChannel(&channel);
    QVERIFY(
        m_files->importSystemInfoDevice(object, &device, device.getChannels(), MODEL_NAME_LARK_RX, "VE1"));
    QCOMPARE(channel.userPIN(), QString(" 12 "));
    QCOMPARE(channel.rx(), QString("1"));
    // The JSON carries the frequency as a whole number and the channel keeps it divided by 1000:
    // 806125 becomes 806.125.
    QCOMPARE(channel.frequency(), 806.125);
    QCOMPARE(device.bandName(), QString("NEW1"));
    QCOMPARE(device.mode(), QString("M2"));

    // The element count must match the channels.
    Channel extra;
    // The same object was accepted a moment ago. A second channel now stands against one element,
    // so the count is the one thing that can cause the refusal.
    device.addChannel(&extra);
    expectFailureTrace(QStringLiteral("importSystemInfoDevice: wrong or missing key rx_list (count)"));
    QVERIFY(
        !m_files->importSystemInfoDevice(object, &device, device.getChannels(), MODEL_NAME_LARK_RX, "VE1"));
}

void TestDeviceSettingsReader::network_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("accepted");

    // Ports run from 1 to 65535 with both ends included. Zero is refused for the NTP port too.
    QTest::newRow("port 1") << "remote_ctrl/port" << QJsonValue(1) << true;
    QTest::newRow("port 65535") << "remote_ctrl/port" << QJsonValue(65535) << true;
    QTest::newRow("port 0") << "remote_ctrl/port" << QJsonValue(0) << false;
    QTest::newRow("port 65536") << "remote_ctrl/port" << QJsonValue(65536) << false;
    QTest::newRow("ntp port 0") << "ntp/port" << QJsonValue(0) << false;
    // Dates are days of the year counted from 1, with 366 as the last; times are hours counted
    // from 0, so 24 is already out of range.
    QTest::newRow("sdate 1") << "ntp/sdate" << QJsonValue(1) << true;
    QTest::newRow("sdate 0") << "ntp/sdate" << QJsonValue(0) << false;
    QTest::newRow("edate 366") << "ntp/edate" << QJsonValue(366) << true;
    QTest::newRow("edate 367") << "ntp/edate" << QJsonValue(367) << false;
    QTest::newRow("stime 0") << "ntp/stime" << QJsonValue(0) << true;
    QTest::newRow("stime 24") << "ntp/stime" << QJsonValue(24) << false;
    QTest::newRow("timezone 53") << "ntp/timezone" << QJsonValue(53) << true;
    QTest::newRow("timezone 54") << "ntp/timezone" << QJsonValue(54) << false;
    QTest::newRow("address empty") << "ip/ipaddr" << QJsonValue("") << true;
    QTest::newRow("address 0.0.0.0") << "ip/ipaddr" << QJsonValue("0.0.0.0") << false;
    QTest::newRow("address 00.0.0.0") << "ip/ipaddr" << QJsonValue("00.0.0.0") << true;
    QTest::newRow("address part 256") << "ip/ipaddr" << QJsonValue("10.0.0.256") << false;
    QTest::newRow("address of 3 parts") << "ip/ipaddr" << QJsonValue("10.0.1") << false;
    QTest::newRow("address with letter") << "ip/ipaddr" << QJsonValue("10.0.a.1") << false;
    QTest::newRow("syslog 2") << "syslog" << QJsonValue(2) << false;
    // An undefined value is the mark for "remove this key", which network() acts on. Both rows
    // take one key out of an object that is otherwise complete.
    QTest::newRow("ip without gateway") << "ip/gwaddr" << QJsonValue(QJsonValue::Undefined) << false;
    QTest::newRow("ntp without enabled") << "ntp/enabled" << QJsonValue(QJsonValue::Undefined) << false;
}

void TestDeviceSettingsReader::network()
{
    QFETCH(QString, path);
    QFETCH(QJsonValue, value);
    QFETCH(bool, accepted);
    // The helper that drops a key and the one that sets a value both start from a new base object,
    // so exactly one place differs from an accepted import.
    const QJsonObject object = value.isUndefined() ? FilesFixture::withoutKey(networkObject(), path)
                                                   : FilesFixture::withValue(networkObject(), path, value);
    Device device;
    if (!accepted)
        expectFailureTrace(QStringLiteral("importNetworkInfoDevice: wrong or missing key "));
    QCOMPARE(m_files->importNetworkInfoDevice(object, &device), accepted);
}

void TestDeviceSettingsReader::networkStoresValues()
{
    Device device;
    // Notification is switched off while "levelnotification" stays 1 in the base object. The level
    // flag of the device must still read false, so the first setting overrides the second.
    QVERIFY(m_files->importNetworkInfoDevice(
        FilesFixture::withValue(networkObject(), "remote_ctrl/notification", QJsonValue(0)), &device));
    QCOMPARE(device.ipAddress(), QString("127.0.80.9"));
    QVERIFY(!device.remoteAudioLevel());
    // Numbers are turned into text on import: day 1 becomes "01/01", hour 0 becomes "0:00" without
    // a leading zero, and hour 23 becomes "23:00".
    QCOMPARE(device.ntpStartDate(), QString("01/01"));
    QCOMPARE(device.ntpStartTime(), QString("0:00"));
    QCOMPARE(device.ntpEndTime(), QString("23:00"));

    // Only "syslog"; "ip" as an empty object is skipped.
    Device other;
    QVERIFY(m_files->importNetworkInfoDevice(QJsonObject{{"syslog", 1}, {"ip", QJsonObject{}}}, &other));
    QVERIFY(other.syslogEnable());
    // An object without any section is accepted as well. A section that is present and not empty
    // must be complete, though: the "ip" below has an address but no mask or gateway, and is
    // refused.
    QVERIFY(m_files->importNetworkInfoDevice(QJsonObject{}, &other));
    expectFailureTrace(QStringLiteral("importNetworkInfoDevice: wrong or missing key "));
    QVERIFY(
        !m_files->importNetworkInfoDevice(QJsonObject{{"ip", QJsonObject{{"ipaddr", "1.2.3.4"}}}}, &other));
}

void TestDeviceSettingsReader::transmitter_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<int>("code"); // -1: refused

    const QString lark = MODEL_NAME_LARK_RX;
    const QString wren = MODEL_NAME_WREN_RX;
    // The stored code is not the JSON value. For "freq_setting", -1 is stored as 0, and 1 is
    // refused.
    QTest::newRow("freq_setting 1") << lark << "freq_setting" << QJsonValue(1) << -1;
    QTest::newRow("freq_setting -1") << lark << "freq_setting" << QJsonValue(-1) << 0;
    // The gain rows fit a code of value / 2 + 1: 30 gives 16 and 0 gives 1. The value -1 is stored
    // as 0. An odd value such as 7, or 32 beyond the top, is refused.
    QTest::newRow("gain 30") << lark << "gain" << QJsonValue(30) << 16;
    QTest::newRow("gain 0") << lark << "gain" << QJsonValue(0) << 1;
    QTest::newRow("gain -1") << lark << "gain" << QJsonValue(-1) << 0;
    QTest::newRow("gain 7") << lark << "gain" << QJsonValue(7) << -1;
    QTest::newRow("gain 32") << lark << "gain" << QJsonValue(32) << -1;
    QTest::newRow("sens 10") << lark << "sens" << QJsonValue(10) << 2;
    QTest::newRow("sens 5") << lark << "sens" << QJsonValue(5) << -1;
    // The two models allow different values. A power of 2 is stored as 3 for the wren and refused
    // for the lark, while the high "hpf" values go the other way: the lark stores 3 as 4 and the
    // wren refuses 2.
    QTest::newRow("wren rf_power 2") << wren << "rf_power" << QJsonValue(2) << 3;
    QTest::newRow("wren hpf 2") << wren << "hpf" << QJsonValue(2) << -1;
    QTest::newRow("lark rf_power 2") << lark << "rf_power" << QJsonValue(2) << -1;
    QTest::newRow("lark hpf 3") << lark << "hpf" << QJsonValue(3) << 4;
    // Unlike the other keys tested here, "mic_inst" falls back instead of failing: a missing key
    // and the unlisted value 5 both give code 1. A missing "battery" is refused.
    QTest::newRow("lark mic_inst missing") << lark << "mic_inst" << QJsonValue(QJsonValue::Undefined) << 1;
    QTest::newRow("lark mic_inst 5") << lark << "mic_inst" << QJsonValue(5) << 1;
    QTest::newRow("lark mic_inst 1") << lark << "mic_inst" << QJsonValue(1) << 2;
    QTest::newRow("battery missing") << lark << "battery" << QJsonValue(QJsonValue::Undefined) << -1;
}

void TestDeviceSettingsReader::transmitter()
{
    QFETCH(QString, model);
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(int, code);

    QJsonObject element = txElement();
    if (value.isUndefined())
        element.remove(key);
    else
        element.insert(key, value);
    QList<Channel *> channels;
    // This trace is spelled out further than in the other tests: it names the key and the index of
    // the element, which is 0 because there is just one.
    if (code < 0)
        expectFailureTrace(QStringLiteral("importTXInfoDevice: wrong or missing key ") + key + " at 0");
    // The list starts empty and the import fills it with new channels. The argument 1 is the
    // number of channels the unit has.
    const bool ok = m_files->importTXInfoDevice(QJsonObject{{"rx_list", QJsonArray{element}}}, channels, 1,
                                                model, QString());
    QCOMPARE(ok, code >= 0);
    if (ok) {
        QCOMPARE(channels.size(), 1);
        const Channel *c = channels.first();
        // Maps each key to its getter so that one comparison serves all rows. A row with a key
        // that is missing here would be compared with 0, the default of value(), and 0 is also a
        // valid code; add the getter together with the row.
        const QMap<QString, int> codes{
            {"freq_setting", c->frequencyTX()}, {"gain", c->gain()}, {"sens", c->sens()},
            {"rf_power", c->rfPower()},         {"hpf", c->hpf()},   {"mic_inst", c->micInstTx()},
            {"battery", c->battery()}};
        QCOMPARE(codes.value(key), code);
    }
    // The test owns the channels the import created. qDeleteAll frees them but leaves the pointers
    // in the list, hence the clear() before the list is used again.
    qDeleteAll(channels);

    // One element more than the unit's channels fails.
    channels.clear();
    expectFailureTrace(QStringLiteral("importTXInfoDevice: wrong or missing key rx_list (count)"));
    QVERIFY(!m_files->importTXInfoDevice(QJsonObject{{"rx_list", QJsonArray{txElement(), txElement()}}},
                                         channels, 1, model, QString()));
    qDeleteAll(channels);
}

// The class is declared in a source file, so its moc output has to be included here, after the
// full declaration.
QTEST_GUILESS_MAIN(TestDeviceSettingsReader)
#include "tst_devicesettingsreader.moc"
