/*
 * Checks the JSON that a Device writes for a project file. makeDevice() builds a unit with fixed
 * values, a case changes what it is about, and the result of convertDeviceToJsonObject() or of one
 * of the section writers is compared key by key. readerCheck() restates the rules of the reading
 * side, so the last case can hold whole written devices against them. Frequencies are MHz in the
 * model and whole kHz in the JSON, with -1 for an empty slot, and flags are written as 0 or 1.
 */
#include "common/constants.h"
#include "model/cellelement.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/groupchannel.h"
#include "model/tag.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

// A unit of the given model and type with n channels, owned by the unit.
std::unique_ptr<Device> makeDevice(const QString &model, const QString &type, int channels)
{
    auto device = std::make_unique<Device>();
    device->setManufactureName(QStringLiteral("Brennick"));
    device->setModelName(model);
    // The space is deliberate input for the band rule in readerCheck(), which allows letters,
    // digits and spaces.
    device->setBandName(QStringLiteral("B 1"));
    device->setDeviceType(type);
    device->setId(7);
    device->setDeviceID(12);
    device->setIpAddress(QStringLiteral("127.0.0.5"));
    device->setMacAddress(QStringLiteral("00:1b:44:11:3a:b7"));
    device->setMode(QStringLiteral("A"));
    device->setDeviceFWVer(QStringLiteral("2.1.7"));
    for (int i = 0; i < channels; ++i) {
        // The unit is the parent, so the channels go away with the unique_ptr and the tests free
        // nothing themselves.
        auto *channel = new Channel(device.get());
        channel->setRx(QString::number(i + 1));
        channel->setChargerNo(i + 1);
        channel->setChannelName(QStringLiteral("CH%1").arg(i + 1));
        // Channels are 1 MHz apart: the first has 470.125, the second 471.125, which is written as
        // 471125.
        channel->setFrequency(470.125 + i);
        device->addChannel(channel);
    }
    return device;
}

// Appends a cell to the first list; the table adopts it.
void addCell(Device &device, int group, int channel, double mhz)
{
    device.groupChannel()->addFirstCell(new CellElement(group, channel, mhz));
}

// JSON has a single number type, so a whole number has to be recognised by value. toInt() gives 0
// for 2.5, which differs from 2.5, so a fraction is refused, and so is a number too large for an
// int.
bool isInt(const QJsonValue &value)
{
    return value.isDouble() && value.toDouble() == static_cast<double>(value.toInt());
}

// Both limits are included. A missing key gives an undefined value, which is not a number and
// therefore fails as well.
bool intIn(const QJsonObject &object, const QString &key, int low, int high)
{
    const QJsonValue value = object.value(key);
    return isInt(value) && value.toInt() >= low && value.toInt() <= high;
}

// The checks that the file layer's device-list reader applies to one device
// object written with its settings. Returns the first broken rule, or empty.
QString readerCheck(const QJsonObject &device)
{
    for (const char *key : {"manufacturer", "model", "band", "device_id", "device_nwid", "device_type"}) {
        if (!device.contains(QLatin1String(key)))
            return QStringLiteral("missing ") + QLatin1String(key);
    }
    // The code is checked before it is used below to choose between the charger rules and the
    // receiver rules.
    if (!intIn(device, QStringLiteral("device_type"), 0, 2))
        return QStringLiteral("device_type");
    const bool isCharger = device.value(QStringLiteral("device_type")).toInt() == 1;
    const QJsonArray channels = device.value(QStringLiteral("channel_list")).toArray();
    // The two forms use different keys and limits: a charger may have 0 to 5 bays, a receiver
    // needs 1 to 4 channels.
    if (isCharger ? !intIn(device, QStringLiteral("charger_cnt"), 0, 5)
                  : !intIn(device, QStringLiteral("rx"), 1, 4))
        return QStringLiteral("channel count");
    // The list is optional: if it is missing, toArray() gives an empty array and the loop does
    // nothing. A tag that is present needs a name of at most 30 characters and a colour, both as
    // text.
    for (const QJsonValue &tag : device.value(QStringLiteral("dev_tag_list")).toArray()) {
        const QJsonObject object = tag.toObject();
        if (!object.value(QStringLiteral("name")).isString() ||
            !object.value(QStringLiteral("rgb")).isString() ||
            object.value(QStringLiteral("name")).toString().size() > 30)
            return QStringLiteral("dev_tag_list");
    }

    const QJsonObject settings = device.value(QStringLiteral("device_settings")).toObject();
    // A charger has no group table and no transmitter settings, so only two sections are required
    // of it.
    const QStringList sections = isCharger
                                     ? QStringList{QStringLiteral("system"), QStringLiteral("network")}
                                     : QStringList{QStringLiteral("system"), QStringLiteral("network"),
                                                   QStringLiteral("group_channel"), QStringLiteral("tx")};
    for (const QString &section : sections) {
        if (!settings.value(section).isObject())
            return QStringLiteral("device_settings.") + section;
    }

    // Network.
    const QJsonObject network = settings.value(QStringLiteral("network")).toObject();
    for (const char *key : {"ip", "remote_ctrl", "ntp"}) {
        if (!network.value(QLatin1String(key)).isObject())
            return QStringLiteral("network.") + QLatin1String(key);
    }
    const QJsonObject ntp = network.value(QStringLiteral("ntp")).toObject();
    // The start day must be 1 to 366, while the end day may also be 0. Hours run from 0 to 23, so
    // 24 is refused.
    if (!intIn(ntp, QStringLiteral("sdate"), 1, 366) || !intIn(ntp, QStringLiteral("edate"), 0, 366) ||
        !intIn(ntp, QStringLiteral("stime"), 0, 23) || !intIn(ntp, QStringLiteral("etime"), 0, 23) ||
        !intIn(ntp, QStringLiteral("dst"), 0, 1))
        return QStringLiteral("ntp");

    // The remaining rules concern receivers, and a charger's version block has another shape, so
    // its check ends here.
    if (isCharger)
        return QString();

    // System: version block and one receiver entry per channel.
    const QJsonObject system = settings.value(QStringLiteral("system")).toObject();
    const QJsonObject version = system.value(QStringLiteral("version_info")).toObject();
    const QString model = version.value(QStringLiteral("model")).toString();
    const QString band = version.value(QStringLiteral("band")).toString();
    if (model.isEmpty() || model.size() > 16)
        return QStringLiteral("version_info.model");
    // Static, so the pattern is compiled once and not for every device.
    static const QRegularExpression bandRule(QStringLiteral("^[A-Za-z0-9 ]{1,16}$"));
    if (!bandRule.match(band).hasMatch())
        return QStringLiteral("version_info.band");
    if (!version.contains(QStringLiteral("fw_ver")))
        return QStringLiteral("version_info.fw_ver");
    // The key may be absent. Only when it is written does the limit of six characters apply.
    if (version.contains(QStringLiteral("mod")) && version.value(QStringLiteral("mod")).toString().size() > 6)
        return QStringLiteral("version_info.mod");
    if (system.value(QStringLiteral("rx_list")).toArray().size() != channels.size())
        return QStringLiteral("system.rx_list");

    // Group/channel table.
    const bool isLark = model == MODEL_NAME_LARK_RX;
    // The grid size follows the model: 17 groups of 40 slots for Lark, 10 groups of 60 for any
    // other model. The reader wants the full grid, so unused slots are written too.
    const int groups = isLark ? 17 : 10;
    const int slotCount = isLark ? 40 : 60;
    const QJsonArray groupList = settings.value(QStringLiteral("group_channel"))
                                     .toObject()
                                     .value(QStringLiteral("group_list"))
                                     .toArray();
    if (groupList.size() != groups)
        return QStringLiteral("group_list size");
    for (const QJsonValue &group : groupList) {
        const QJsonObject object = group.toObject();
        if (!intIn(object, QStringLiteral("enabled"), 0, 1))
            return QStringLiteral("group enabled");
        const QJsonArray slotList = object.value(QStringLiteral("ch_list")).toArray();
        if (slotList.size() != slotCount)
            return QStringLiteral("ch_list size");
        for (const QJsonValue &slot : slotList) {
            // A slot holds -1 or 150000 to 2000000 kHz. 470.125 MHz has to appear as 470125: 470
            // would be below the range, and 0 is no valid way to write an empty slot.
            const QJsonValue freq = slot.toObject().value(QStringLiteral("freq"));
            if (!isInt(freq) || (freq.toInt() != -1 && (freq.toInt() < 150000 || freq.toInt() > 2000000)))
                return QStringLiteral("freq");
        }
    }

    // As in the system section, there is one entry per channel, so the two lists can be matched by
    // position.
    if (settings.value(QStringLiteral("tx")).toObject().value(QStringLiteral("rx_list")).toArray().size() !=
        channels.size())
        return QStringLiteral("tx.rx_list");
    return QString();
}

// Every JSON boolean anywhere in the value, as paths.
void collectBooleans(const QJsonValue &value, const QString &path, QStringList &found)
{
    // Descends through objects and arrays and records the place of each boolean, for instance
    // "device.channel_list[0].name", so that a failure names the key to mend.
    if (value.isBool()) {
        found.append(path);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            collectBooleans(it.value(), path + QLatin1Char('.') + it.key(), found);
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (int i = 0; i < array.size(); ++i)
            collectBooleans(array.at(i), path + QStringLiteral("[%1]").arg(i), found);
    }
}

// A missing section gives an empty object, so callers can test for keys without checking first.
QJsonObject settingsOf(const QJsonObject &device)
{
    return device.value(QStringLiteral("device_settings")).toObject();
}

} // namespace

// The slots fall into three groups: the table and its slots, the single sections with their key
// differences, and last a check of whole devices.
class TestDeviceJson : public QObject
{
    Q_OBJECT

private slots:
    void groupGridShape_data();
    void groupGridShape();
    void groupCells();
    void groupCellsFromAWorkerThread();
    void booleansAreNumbers();
    void deviceTypeCode_data();
    void deviceTypeCode();
    void seriesSpecificKeys();
    void chargerForm();
    void daylightSavingNumbers_data();
    void daylightSavingNumbers();
    void withoutSettings();
    void modeAsTheReaderTakesIt_data();
    void modeAsTheReaderTakesIt();
    void writtenDevicesPassReaderChecks_data();
    void writtenDevicesPassReaderChecks();
};

void TestDeviceJson::groupGridShape_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("slotCount");
    QTest::newRow("lark") << MODEL_NAME_LARK_RX << 17 << 40;
    QTest::newRow("wren") << MODEL_NAME_WREN_RX << 10 << 60;
    QTest::newRow("other model") << QStringLiteral("XYZ") << 10 << 60;
}

// Checks that the written grid has its full size whatever cells the table holds, and that a cell
// outside the grid does not end up in another slot.
void TestDeviceJson::groupGridShape()
{
    QFETCH(QString, model);
    QFETCH(int, groups);
    QFETCH(int, slotCount);
    auto device = makeDevice(model, CATEGORY_WIRELESS_MICROPHONE, 2);
    // A cell outside the grid is not written anywhere.
    addCell(*device, groups, 0, 500.0);
    // These positions lie one step outside the grid. With a flat index of group * slotCount +
    // channel, (0, 40) on Lark would land on (1, 0) and (1, -1) on (0, 39), so each coordinate has
    // to be checked by itself.
    addCell(*device, 0, slotCount, 500.0);
    addCell(*device, 1, -1, 500.0);
    addCell(*device, -1, slotCount - 1, 500.0);

    const QJsonArray groupList = device->convertGroupListToJson();
    QCOMPARE(groupList.size(), groups);
    for (const QJsonValue &group : groupList) {
        const QJsonArray slotList = group.toObject().value(QStringLiteral("ch_list")).toArray();
        QCOMPARE(slotList.size(), slotCount);
        // Any of the 500.0 cells that slipped in would show here as 500000.
        for (const QJsonValue &slot : slotList)
            QCOMPARE(slot.toObject().value(QStringLiteral("freq")).toInt(), -1);
    }
    // The full device has to embed the same list that the section writer returns, wrapped in
    // group_list.
    const QJsonObject wrapped =
        settingsOf(device->convertDeviceToJsonObject(true)).value(QStringLiteral("group_channel")).toObject();
    QCOMPARE(wrapped.value(QStringLiteral("group_list")).toArray(), groupList);
}

// Follows single cells from MHz to their slot: a normal value, a zero, a value that needs rounding
// and two cells at one position.
void TestDeviceJson::groupCells()
{
    auto device = makeDevice(MODEL_NAME_WREN_RX, CATEGORY_WIRELESS_MICROPHONE, 2);
    // A band whose range holds every cell below: the writer leaves out cells outside it.
    device->setBandName(QStringLiteral("ZA1"));
    addCell(*device, 0, 0, 470.125);
    addCell(*device, 0, 1, 0.0);
    // Cutting off the fraction would write 512049, one kHz too low, so the product has to be
    // rounded to 512050.
    addCell(*device, 2, 5, 512.05); // 512049.99999999994 kHz as a double product
    addCell(*device, 9, 59, 600.0);
    addCell(*device, 9, 59, 601.5); // the later cell of a position wins
    device->editValueEnable(2, true);
    device->editValueEnable(3, false);

    const QJsonArray groups = device->convertGroupListToJson();
    // Returns the raw JSON value, so a caller can compare it as int or as double.
    auto freq = [&groups](int g, int c) {
        return groups.at(g)
            .toObject()
            .value(QStringLiteral("ch_list"))
            .toArray()
            .at(c)
            .toObject()
            .value(QStringLiteral("freq"));
    };
    QCOMPARE(freq(0, 0).toInt(), 470125);
    // A cell holding 0 and a position without a cell both come out as -1; the file does not
    // distinguish them.
    QCOMPARE(freq(0, 1).toInt(), -1);
    QCOMPARE(freq(0, 2).toInt(), -1);
    // Compared as a double because toInt() would turn a value with a fraction into 0 and hide how
    // far off it was.
    QCOMPARE(freq(2, 5).toDouble(), 512050.0);
    QCOMPARE(freq(9, 59).toInt(), 601500);
    QCOMPARE(groups.at(2).toObject().value(QStringLiteral("enabled")), QJsonValue(1));
    QCOMPARE(groups.at(3).toObject().value(QStringLiteral("enabled")), QJsonValue(0));
    // The second list is not written.
    CellElement second(1, 1, 480.0);
    device->groupChannel()->setSecondList({&second});
    QCOMPARE(device->convertGroupListToJson(), groups);
}

// A QObject cannot be made a child of an object living in another thread, so writing must not
// create cell objects. The table therefore has to keep its values as numbers until someone asks
// for cells.
void TestDeviceJson::groupCellsFromAWorkerThread()
{
    // A project is written from worker threads; the table of a unit took its
    // cells from the unit's replies, as numbers.
    auto device = makeDevice(MODEL_NAME_WREN_RX, CATEGORY_WIRELESS_MICROPHONE, 2);
    device->setBandName(QStringLiteral("ZA1"));
    device->groupChannel()->addFirstValue(0, 0, 470.125);
    // Group number 3 is index 2 and the texts are in hertz: 512050000 goes to the first list as
    // 512.05 MHz and "-1" to the second.
    device->groupChannel()->changeValueOfGroup(3, {QStringLiteral("512050000"), QStringLiteral("-1")});
    QJsonObject written;
    QThread *worker = QThread::create([&] { written = device->convertDeviceToJsonObject(true); });
    worker->start();
    // The lambda fills a local variable by reference, so the thread must have finished before the
    // variable is read. The time limit turns a hang into a failure.
    QVERIFY(worker->wait(10000));
    delete worker;
    const QJsonArray groups = written.value(QStringLiteral("device_settings"))
                                  .toObject()
                                  .value(QStringLiteral("group_channel"))
                                  .toObject()
                                  .value(QStringLiteral("group_list"))
                                  .toArray();
    // The worker's result has to equal what this thread writes from the same table.
    QCOMPARE(groups, device->convertGroupListToJson());
    const QJsonArray third = groups.at(2).toObject().value(QStringLiteral("ch_list")).toArray();
    QCOMPARE(third.at(0).toObject().value(QStringLiteral("freq")).toDouble(), 512050.0);
    // Read as numbers: the table made no cell object, in no thread.
    QCOMPARE(device->groupChannel()->findChildren<CellElement *>().size(), 0);
    // Asking for the list is what creates the cells, for both lists at once: two in the first and
    // one in the second make the 3 below. The count of 0 therefore has to be checked before this
    // call.
    QVERIFY(!device->groupChannel()->getFirstList().isEmpty());
    QCOMPARE(device->groupChannel()->findChildren<CellElement *>().size(), 3);
}

// Sets flags in both states, since true and false must each become a number, and searches the
// whole device for a boolean that was left over.
void TestDeviceJson::booleansAreNumbers()
{
    auto device = makeDevice(MODEL_NAME_LARK_RX, CATEGORY_WIRELESS_MICROPHONE, 2);
    device->setRemoteNotification(true);
    device->setRemoteAudioLevel(false);
    device->setSyslogEnable(true);
    device->setAllowDiscoveryEnable(false);
    device->setNtpEnable(true);
    device->setNtpDaylightSavingTime(true);
    device->editValueEnable(0, true);

    const QJsonObject object = device->convertDeviceToJsonObject(true);
    QStringList booleans;
    collectBooleans(object, QStringLiteral("device"), booleans);
    QVERIFY2(booleans.isEmpty(), qPrintable(booleans.join(QLatin1Char(' '))));

    const QJsonObject network = device->convertNetworkToJson();
    const QJsonObject remote = network.value(QStringLiteral("remote_ctrl")).toObject();
    const QJsonObject ntp = network.value(QStringLiteral("ntp")).toObject();
    // QJsonValue(1) is not equal to a JSON true, so these comparisons check the type along with
    // the value.
    QCOMPARE(remote.value(QStringLiteral("notification")), QJsonValue(1));
    QCOMPARE(remote.value(QStringLiteral("levelnotification")), QJsonValue(0));
    QCOMPARE(network.value(QStringLiteral("syslog")), QJsonValue(1));
    QCOMPARE(network.value(QStringLiteral("discovery")), QJsonValue(0));
    QCOMPARE(ntp.value(QStringLiteral("enabled")), QJsonValue(1));
    QCOMPARE(ntp.value(QStringLiteral("dst")), QJsonValue(1));
    QCOMPARE(network.value(QStringLiteral("ip")).toObject().value(QStringLiteral("ipaddr")).toString(),
             QStringLiteral("127.0.0.5"));
}

// An empty type counts as a wireless microphone and gives 0, whereas an unknown text gives 2 like
// the in-ear monitor. Only code 1 changes the count key.
void TestDeviceJson::deviceTypeCode_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("countKey");
    QTest::newRow("empty") << QString() << 0 << QStringLiteral("rx");
    QTest::newRow("wireless microphone") << CATEGORY_WIRELESS_MICROPHONE << 0 << QStringLiteral("rx");
    QTest::newRow("battery charger") << CATEGORY_BATTERY_CHARGER << 1 << QStringLiteral("charger_cnt");
    QTest::newRow("in-ear monitor") << CATEGORY_IN_EAR_MONITOR << 2 << QStringLiteral("rx");
    QTest::newRow("unknown") << QStringLiteral("Something") << 2 << QStringLiteral("rx");
}

void TestDeviceJson::deviceTypeCode()
{
    QFETCH(QString, type);
    QFETCH(int, code);
    QFETCH(QString, countKey);
    auto device = makeDevice(MODEL_NAME_WREN_RX, type, 3);
    const QJsonObject object = device->convertDeviceToJsonObject(true);
    QCOMPARE(object.value(QStringLiteral("device_type")), QJsonValue(code));
    QCOMPARE(object.value(countKey), QJsonValue(3));
    // Exactly one of the two count keys may appear, and it must suit the type code, because the
    // reader picks the key by that code.
    QCOMPARE(object.contains(QStringLiteral("rx")), countKey == QLatin1String("rx"));
    QCOMPARE(object.contains(QStringLiteral("charger_cnt")), countKey == QLatin1String("charger_cnt"));
    // Every unit that is not a charger writes the receiver settings.
    QCOMPARE(settingsOf(object).contains(QStringLiteral("group_channel")), code != 1);
}

// Lark units write mix_out and three extra version texts. For Wren these keys must be missing
// altogether, not merely empty.
void TestDeviceJson::seriesSpecificKeys()
{
    auto lark = makeDevice(MODEL_NAME_LARK_RX, CATEGORY_WIRELESS_MICROPHONE, 2);
    lark->setMixOut(3);
    lark->setDeviceMCUVer(QStringLiteral("m1"));
    lark->setDeviceDSPVer(QStringLiteral("d1"));
    lark->setDeviceFPGAVer(QStringLiteral("f1"));
    const QJsonObject larkSystem = lark->convertSystemToJson();
    const QJsonObject larkVersion = larkSystem.value(QStringLiteral("version_info")).toObject();
    QCOMPARE(larkSystem.value(QStringLiteral("mix_out")), QJsonValue(3));
    QCOMPARE(larkVersion.value(QStringLiteral("mcu_ver")).toString(), QStringLiteral("m1"));
    QCOMPARE(larkVersion.value(QStringLiteral("dsp_ver")).toString(), QStringLiteral("d1"));
    QCOMPARE(larkVersion.value(QStringLiteral("fpga_ver")).toString(), QStringLiteral("f1"));
    // The unit's own firmware version is kept; the application's goes elsewhere.
    QCOMPARE(larkVersion.value(QStringLiteral("fw_ver")).toString(), QStringLiteral("2.1.7"));
    QCOMPARE(larkVersion.value(QStringLiteral("model")).toString(), MODEL_NAME_LARK_RX);
    QCOMPARE(larkVersion.value(QStringLiteral("band")).toString(), QStringLiteral("B 1"));
    QCOMPARE(larkVersion.value(QStringLiteral("mod")).toString(), QStringLiteral("A"));
    QCOMPARE(larkSystem.value(QStringLiteral("rx_list")).toArray().size(), 2);

    auto wren = makeDevice(MODEL_NAME_WREN_RX, CATEGORY_WIRELESS_MICROPHONE, 2);
    const QJsonObject wrenSystem = wren->convertSystemToJson();
    const QJsonObject wrenVersion = wrenSystem.value(QStringLiteral("version_info")).toObject();
    QVERIFY(!wrenSystem.contains(QStringLiteral("mix_out")));
    for (const char *key : {"mcu_ver", "dsp_ver", "fpga_ver"})
        QVERIFY2(!wrenVersion.contains(QLatin1String(key)), key);
    // isDouble() is false for a missing key, so this checks both that the key is there and that it
    // holds a number.
    for (const char *key : {"antenna_power", "display_brightness", "user_access", "receiver_lock"})
        QVERIFY2(wrenSystem.value(QLatin1String(key)).isDouble(), key);
    QCOMPARE(wren->convertTxToJson().value(QStringLiteral("rx_list")).toArray().size(), 2);
}

// A charger writes a reduced form: its own count key, two settings sections and a version block
// with one entry per bay.
void TestDeviceJson::chargerForm()
{
    auto charger = makeDevice(MODEL_NAME_CHARGER, CATEGORY_BATTERY_CHARGER, 2);
    // The label is stored on the channels and read back from the one with charger number 1, which
    // makeDevice() assigns to the first. Without channels it would be lost.
    charger->setChargerLabelName(QStringLiteral("Bay A"));
    auto *tag = new Tag(4, QStringLiteral("Stage"), QStringLiteral("#ff0000"), false);
    // Gives the tag an owner, so that it is freed together with the charger.
    tag->setParent(charger.get());
    charger->addTag(tag);

    const QJsonObject object = charger->convertDeviceToJsonObject(true);
    QCOMPARE(object.value(QStringLiteral("charger_cnt")), QJsonValue(2));
    QVERIFY(!object.contains(QStringLiteral("rx")));
    const QJsonArray channels = object.value(QStringLiteral("channel_list")).toArray();
    QCOMPARE(channels.size(), 2);
    QCOMPARE(channels.at(1).toObject().value(QStringLiteral("chager_number")), QJsonValue(2));
    QCOMPARE(object.value(QStringLiteral("dev_tag_list")).toArray().size(), 1);

    const QJsonObject settings = settingsOf(object);
    // keys() returns the names in alphabetical order, so the expected list must be sorted.
    // Comparing the whole list also rules out extra sections.
    QCOMPARE(settings.keys(), (QStringList{QStringLiteral("network"), QStringLiteral("system")}));
    const QJsonObject system = settings.value(QStringLiteral("system")).toObject();
    QCOMPARE(system.keys(), (QStringList{QStringLiteral("name_label"), QStringLiteral("version_info")}));
    QCOMPARE(system.value(QStringLiteral("name_label")).toString(), QStringLiteral("Bay A"));
    const QJsonArray versions = system.value(QStringLiteral("version_info"))
                                    .toObject()
                                    .value(QStringLiteral("channel_list"))
                                    .toArray();
    QCOMPARE(versions.size(), 2);
    QVERIFY(versions.at(0).toObject().contains(QStringLiteral("mcu_ver")));
}

// Covers how stored date and time texts become day and hour numbers. A text that cannot be read
// must still give a number the reader accepts: the current day for a date, 2 for an hour.
void TestDeviceJson::daylightSavingNumbers_data()
{
    QTest::addColumn<QString>("startDate");
    QTest::addColumn<QString>("startTime");
    QTest::addColumn<QString>("endDate");
    QTest::addColumn<QString>("endTime");
    QTest::addColumn<int>("sdate");
    QTest::addColumn<int>("stime");
    QTest::addColumn<int>("edate");
    QTest::addColumn<int>("etime");

    // The expected day is computed at run time with the device's own conversion, so the rows hold
    // on any date and count February as 29 days, as the writer does.
    const int today = Device::dateToDayOfYear(QDate::currentDate().toString(QStringLiteral("MM/dd")));
    QTest::newRow("defaults") << "3/27"
                              << "2:00"
                              << "10/30"
                              << "2:00" << 87 << 2 << 304 << 2;
    QTest::newRow("two-digit texts") << "01/01"
                                     << "14:00"
                                     << "12/31"
                                     << "23:00" << 1 << 14 << 366 << 23;
    QTest::newRow("29 February") << "2/29"
                                 << "0:00"
                                 << "3/1"
                                 << "1:00" << 60 << 0 << 61 << 1;
    QTest::newRow("empty dates are today") << ""
                                           << "2:00"
                                           << ""
                                           << "2:00" << today << 2 << today << 2;
    // Texts that name no day or hour are written in a form the file can be read back with.
    QTest::newRow("unreadable texts") << "-1"
                                      << "-1"
                                      << "x/y"
                                      << "25:00" << today << 2 << today << 2;
}

void TestDeviceJson::daylightSavingNumbers()
{
    QFETCH(QString, startDate);
    QFETCH(QString, startTime);
    QFETCH(QString, endDate);
    QFETCH(QString, endTime);
    auto device = makeDevice(MODEL_NAME_LARK_RX, CATEGORY_WIRELESS_MICROPHONE, 1);
    device->setNtpStartDate(startDate);
    device->setNtpStartTime(startTime);
    device->setNtpEndDate(endDate);
    device->setNtpEndTime(endTime);
    device->setNtpTimeZone(30);
    device->setNtpServerAddress(QStringLiteral("127.0.0.9"));
    device->setNtpPortNumber(1123);

    const QJsonObject ntp = device->convertNetworkToJson().value(QStringLiteral("ntp")).toObject();
    // QTEST compares with the column of the given name in the current row, so no QFETCH is needed
    // for it.
    QTEST(ntp.value(QStringLiteral("sdate")).toInt(), "sdate");
    QTEST(ntp.value(QStringLiteral("stime")).toInt(), "stime");
    QTEST(ntp.value(QStringLiteral("edate")).toInt(), "edate");
    QTEST(ntp.value(QStringLiteral("etime")).toInt(), "etime");
    QCOMPARE(ntp.value(QStringLiteral("timezone")), QJsonValue(30));
    QCOMPARE(ntp.value(QStringLiteral("addr")).toString(), QStringLiteral("127.0.0.9"));
    QCOMPARE(ntp.value(QStringLiteral("port")), QJsonValue(1123));

    // The reader's conversions give the stored texts back.
    QFETCH(int, sdate);
    QFETCH(int, stime);
    Device readBack;
    // The texts need not match letter for letter, since the conversions pad and the setter does
    // not: hour 2 becomes "02:00", is stored as "2:00" and still reads as 2. The numbers are what
    // must survive the round trip.
    readBack.setNtpStartDate(Device::dayOfYearToDate(sdate));
    readBack.setNtpStartTime(Device::hourToTime(stime));
    QCOMPARE(Device::dateToDayOfYear(readBack.ntpStartDate()), sdate);
    QCOMPARE(Device::timeToHour(readBack.ntpStartTime()), stime);
}

// With false the writer leaves out the settings section but keeps identity, address and channels.
void TestDeviceJson::withoutSettings()
{
    auto device = makeDevice(MODEL_NAME_LARK_RX, CATEGORY_WIRELESS_MICROPHONE, 2);
    const QJsonObject object = device->convertDeviceToJsonObject(false);
    QVERIFY(!object.contains(QStringLiteral("device_settings")));
    QCOMPARE(object.value(QStringLiteral("manufacturer")).toString(), QStringLiteral("Brennick"));
    QCOMPARE(object.value(QStringLiteral("model")).toString(), MODEL_NAME_LARK_RX);
    QCOMPARE(object.value(QStringLiteral("band")).toString(), QStringLiteral("B 1"));
    // The two numbers are easily swapped: device_id takes id(), here 7, and device_nwid takes
    // deviceID(), here 12.
    QCOMPARE(object.value(QStringLiteral("device_id")), QJsonValue(7));
    QCOMPARE(object.value(QStringLiteral("device_nwid")), QJsonValue(12));
    QCOMPARE(object.value(QStringLiteral("mac")).toString(), QStringLiteral("00:1b:44:11:3a:b7"));
    const QJsonArray channels = object.value(QStringLiteral("channel_list")).toArray();
    QCOMPARE(channels.size(), 2);
    // Channels in display order, in the channel form.
    QCOMPARE(channels.at(0).toObject().value(QStringLiteral("ch_name")).toString(), QStringLiteral("CH1"));
    QCOMPARE(channels.at(1).toObject().value(QStringLiteral("frequency")), QJsonValue(471125));
}

// "mod" holds at most six characters and, absent, leaves the mode to "model".
void TestDeviceJson::modeAsTheReaderTakesIt_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QJsonValue>("written"); // Undefined: no "mod"

    for (const QString &model : {MODEL_NAME_LARK_RX, MODEL_NAME_WREN_RX}) {
        // A mode equal to the model adds nothing, so the key is left out and the reader falls back
        // to the model.
        QTest::newRow(qPrintable(model + " mode of its model")) << model << model << QJsonValue();
        QTest::newRow(qPrintable(model + " short mode")) << model << "A" << QJsonValue("A");
        // An empty mode is written as an empty text. Leaving it out would make the reader take the
        // model as the mode.
        QTest::newRow(qPrintable(model + " empty mode")) << model << "" << QJsonValue("");
        // The text has nine characters and is cut to its first six, "MODE-7", to stay within the
        // limit.
        QTest::newRow(qPrintable(model + " mode of 9 from the unit"))
            << model << "MODE-7740" << QJsonValue("MODE-7");
        QTest::newRow(qPrintable(model + " mode with a line break")) << model << "A\nB" << QJsonValue("AB");
    }
}

void TestDeviceJson::modeAsTheReaderTakesIt()
{
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(QJsonValue, written);
    auto device = makeDevice(model, CATEGORY_WIRELESS_MICROPHONE, 1);
    device->setMode(QString(mode).replace(QStringLiteral("\\n"), QStringLiteral("\n")));
    const QJsonObject version =
        device->convertSystemToJson().value(QStringLiteral("version_info")).toObject();
    QCOMPARE(version.value(QStringLiteral("model")).toString(), model);
    // A default-built QJsonValue is null and marks the rows that expect no key. The return keeps
    // them from the comparison below, where a missing key would be undefined and not null.
    if (written.isNull()) {
        QVERIFY(!version.contains(QStringLiteral("mod")));
        return;
    }
    QCOMPARE(version.value(QStringLiteral("mod")), written);
}

// The channel counts sit on the limits of readerCheck(): 1 and 4 for receivers, 0 and 5 for
// chargers. The dates add the first and last day and an empty text.
void TestDeviceJson::writtenDevicesPassReaderChecks_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("startDate");
    QTest::newRow("lark, 2 channels") << MODEL_NAME_LARK_RX << CATEGORY_WIRELESS_MICROPHONE << 2 << "3/27";
    QTest::newRow("wren, 4 channels") << MODEL_NAME_WREN_RX << CATEGORY_WIRELESS_MICROPHONE << 4 << "12/31";
    QTest::newRow("wren, empty date") << MODEL_NAME_WREN_RX << CATEGORY_WIRELESS_MICROPHONE << 1 << "";
    QTest::newRow("in-ear monitor") << MODEL_NAME_WREN_RX << CATEGORY_IN_EAR_MONITOR << 2 << "1/1";
    QTest::newRow("charger") << MODEL_NAME_CHARGER << CATEGORY_BATTERY_CHARGER << 5 << "3/27";
    QTest::newRow("charger without bays") << MODEL_NAME_CHARGER << CATEGORY_BATTERY_CHARGER << 0 << "3/27";
}

// Writes a complete device and expects no broken rule, then damages one value to prove that the
// checker can fail.
void TestDeviceJson::writtenDevicesPassReaderChecks()
{
    QFETCH(QString, model);
    QFETCH(QString, type);
    QFETCH(int, channels);
    QFETCH(QString, startDate);
    auto device = makeDevice(model, type, channels);
    device->setNtpStartDate(startDate);
    device->setNtpDaylightSavingTime(true);
    addCell(*device, 0, 0, 470.125);
    // A zero frequency would break the range rule if it were written as it is, so the writer has
    // to turn it into -1.
    addCell(*device, 1, 3, 0.0);
    addCell(*device, 4, 7, 699.975);
    device->editValueEnable(0, true);
    auto *tag = new Tag(1, QStringLiteral("Front of house"), QStringLiteral("#00ff00"), false);
    tag->setParent(device.get());
    device->addTag(tag);

    const QJsonObject object = device->convertDeviceToJsonObject(true);
    const QString broken = readerCheck(object);
    // readerCheck() returns the name of the first broken rule, which becomes the failure message.
    QVERIFY2(broken.isEmpty(), qPrintable(broken));

    // The checker itself refuses what the reader refuses.
    QJsonObject bad = object;
    // QJsonObject values are copies, so changing ntp does not reach the device object. Each level
    // has to be inserted back into its parent, from the inside out.
    QJsonObject settings = settingsOf(bad);
    QJsonObject network = settings.value(QStringLiteral("network")).toObject();
    QJsonObject ntp = network.value(QStringLiteral("ntp")).toObject();
    // Day 0 is just below the allowed 1 to 366 for the start date, so the checker must answer
    // "ntp". The rule applies to chargers as well, so this holds for every row.
    ntp.insert(QStringLiteral("sdate"), 0);
    network.insert(QStringLiteral("ntp"), ntp);
    settings.insert(QStringLiteral("network"), network);
    bad.insert(QStringLiteral("device_settings"), settings);
    QCOMPARE(readerCheck(bad), QStringLiteral("ntp"));
}

QTEST_GUILESS_MAIN(TestDeviceJson)
#include "tst_devicejson.moc"
