/*
 * Checks how a monitor tile is written to JSON and read back: what
 * convertMonitorChannelToJsonObject puts out and what importMonitorWindowInfo accepts or refuses.
 * A test typically fills a tile, converts it, changes some keys and imports the object into a
 * fresh tile. The import takes the keys in a fixed order and stops at the first bad one, so a
 * refused object can leave a tile partly filled, and the failingKey rows pin down that order. Bays
 * are taken over as a whole list or not at all. The last test adds a Device and checks that cut
 * notifications are shown but not saved.
 */
#include "chargerportdata.h"
#include "common/constants.h"
#include "device.h"
#include "monitorchannel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMetaProperty>
#include <QtTest>

namespace {

// Properties that the JSON form does not carry.
const QStringList kNotWritten{"id", "pinStatus", "isVisible", "txPower", "chargerPortLst"};

// A tile with a non-default value in every property the form carries.
void fill(MonitorChannel &t, bool charger)
{
    // The charger flag picks the model name, the device type and either a charger number or a
    // receiver. These have to agree, because the written form holds charger_no for a charger and
    // rx for other types.
    t.setModelName(charger ? MODEL_NAME_CHARGER : MODEL_NAME_LARK_RX);
    t.setBandName("B1 x");
    t.setDeviceID(12);
    t.setDeviceNwID(200);
    t.setDeviceType(charger ? CATEGORY_BATTERY_CHARGER : CATEGORY_WIRELESS_MICROPHONE);
    if (charger)
        t.setChargerNo(3);
    else
        t.setRx("4");
    t.setLastConStatus(true);
    t.setIpAddress("192.168.10.20");
    t.setIPSubnetMask("255.255.0.0");
    t.setIPGatewayAddress("192.168.10.1");
    t.setMacAddress("00:1b:2c:3d:4e:5f");
    t.setIPMode(1);
    t.setLedStatus(true);
    t.setMatchedStatus(1);
    t.setAudioNotification(true);
    t.setRemoteNotification(0);
    t.setDevicePowerStatus(0);
    t.setNumOfConnectedCharger(6);
    t.setRemoteChargeRateNotification(true);
    t.setRemoteChargeTimeNotification(true);
    t.setChannelID(31);
    t.setChannelName("Lead 1");
    // In MHz here but in kHz in the JSON form, where it becomes 512050.
    t.setFrequency(512.05);
    t.setGroupNum("12");
    t.setChannelNum("07");
    t.setRxValueA(-61);
    t.setRxValueB(-62);
    t.setGain(20);
    t.setAudioValue(-12);
    t.setAudioMuteStatus(1);
    t.setBattRemain(3);
    t.setMicStatus(0);
    t.setToneEnable(1);
    t.setToneDataEnable(1);
    t.setReceiverOutputType(0);
    t.setAntSelected(2);
    t.setRfPower(3);
    t.setHPF(2);
    t.setLock(1);
    t.setBattType(2);
    t.setChargerName("Bay #1-A");
    t.setChargerStatus(2);
    t.setChargerErrStatus(4);
    // The two bays set different fields, rate and time in the first, the error and charger status
    // in the second, so bays that were swapped or merged would show up in roundTrip.
    ChargerPortData first;
    first.setPortNumber(1);
    first.setPortStatus(1);
    first.setChargerRate(80);
    first.setChargerTime(999999);
    ChargerPortData second;
    second.setPortNumber(2);
    second.setErrStatus(1);
    second.setChargerStatus(1);
    // Both bays are locals that end with this function, while the callers convert the tile
    // afterwards. The tile must therefore not go on using these two pointers.
    t.updateChargerPorts({&first, &second});
}

// Gives a complete object for a microphone tile, as a base whose keys a test can overwrite.
// Because the rest of it is valid, the import gets past the keys the test leaves alone.
QJsonObject validObject()
{
    MonitorChannel source;
    fill(source, false);
    return source.convertMonitorChannelToJsonObject();
}

} // namespace

// QtTest runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot it is named after. Tiles and objects are local to the slots, so no test depends on
// another having run.
class TestMonitorJson : public QObject
{
    Q_OBJECT
private slots:
    void writtenForm();
    void roundTrip_data();
    void roundTrip();
    void failingKey_data();
    void failingKey();
    void olderTileWithoutLaterKeys();
    void acceptedValues();
    void portsKeepDefaultsForMissingKeys();
    void cutNotificationsKeepTheSetting_data();
    void cutNotificationsKeepTheSetting();
};

// Converts the same tile again after each change of type or frequency. The keys follow the type at
// the time of writing: the tile keeps its receiver throughout, yet rx disappears once the tile
// counts as a charger.
void TestMonitorJson::writtenForm()
{
    MonitorChannel t;
    fill(t, false);
    t.setGroupNum(NONE_DISPLAY_STRING);
    t.setChannelNum(GROUP_CHANNEL_NONE);
    t.setRx("A");
    QJsonObject object = t.convertMonitorChannelToJsonObject();
    // 512.05 MHz times 1000.
    QCOMPARE(object.value("frequency").toDouble(), 512050.0);
    // The two display texts for "none" set above are written as empty strings, so they do not end
    // up in saved data.
    QCOMPARE(object.value("group_num").toString(), QString());
    QCOMPARE(object.value("channel_num").toString(), QString());
    // Receiver "A" is stored as the number 0. The fallback of -5 keeps a missing or non-numeric rx
    // from passing as that 0.
    QCOMPARE(object.value("rx").toInt(-5), 0);
    QVERIFY(!object.contains("charger_no"));
    QCOMPARE(object.value("device_type").toInt(), 0);
    // At the top level port_number is the number of bays, whereas inside an entry of port_list it
    // is that bay's own number.
    QCOMPARE(object.value("port_number").toInt(), 2);
    QCOMPARE(object.value("port_list").toArray().size(), 2);
    for (const char *key : {"id", "pin_status", "is_visible", "tx_power"})
        QVERIFY(!object.contains(key));

    t.setFrequency(-1.0);
    t.setDeviceType(CATEGORY_BATTERY_CHARGER);
    object = t.convertMonitorChannelToJsonObject();
    // -1 is written as it is. Scaled like a real frequency it would become -1000, which the import
    // could not recognise as -1.
    QCOMPARE(object.value("frequency").toDouble(), -1.0);
    QVERIFY(!object.contains("rx"));
    // fill was called for a microphone and set no charger number, so this is the value written for
    // a tile that never got one.
    QCOMPARE(object.value("charger_no").toInt(), 1);
    QCOMPARE(object.value("device_type").toInt(), 1);
    t.setDeviceType(CATEGORY_IN_EAR_MONITOR);
    QCOMPARE(t.convertMonitorChannelToJsonObject().value("device_type").toInt(), 2);
    t.setDeviceType(QString());
    // An empty type shares the number 0 with the microphone, so the two cannot be told apart after
    // saving.
    QCOMPARE(t.convertMonitorChannelToJsonObject().value("device_type").toInt(), 0);
}

void TestMonitorJson::roundTrip_data()
{
    QTest::addColumn<bool>("charger");
    QTest::newRow("microphone") << false;
    QTest::newRow("charger") << true;
}

// Compares by walking the meta-object instead of naming getters, so a property added to
// MonitorChannel later is checked too. It fails until the property is written and read, or is
// listed in kNotWritten.
void TestMonitorJson::roundTrip()
{
    QFETCH(bool, charger);
    MonitorChannel source;
    fill(source, charger);
    MonitorChannel copy;
    QVERIFY(copy.importMonitorWindowInfo(source.convertMonitorChannelToJsonObject()));

    const QMetaObject *meta = source.metaObject();
    // Starting at propertyOffset leaves out what the base classes declare, such as objectName.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const char *name = meta->property(i).name();
        if (kNotWritten.contains(QLatin1String(name)))
            continue;
        // The property name is passed as the message, since a bare failure inside the loop would
        // not tell which property differs.
        QVERIFY2(copy.property(name) == source.property(name), name);
    }
    // QCOMPARE allows doubles a tiny relative difference, so the trip from 512.05 to 512050 and
    // back need not match to the last bit.
    QCOMPARE(copy.frequency(), 512.05);
    // These three are not in the form, so the import must leave a new tile's own values in place.
    QCOMPARE(copy.id(), 0);
    QVERIFY(copy.isVisible());
    QVERIFY(!copy.pinStatus());

    // The property loop skips chargerPortLst because the tiles are compared here through their
    // bays' JSON form. The lists hold pointers, and comparing those would compare addresses and
    // not contents.
    const QList<ChargerPortData *> ports = copy.getChargerPortList();
    const QList<ChargerPortData *> expected = source.getChargerPortList();
    // QCOMPARE leaves the test when it fails, so the loop below cannot run past the end of the
    // shorter list.
    QCOMPARE(ports.size(), expected.size());
    for (int i = 0; i < ports.size(); ++i)
        QCOMPARE(ports.at(i)->convertToJsonObject(), expected.at(i)->convertToJsonObject());
}

// Each row spoils one key of a valid microphone object. storedBefore names a property read ahead
// of the bad key, which must already hold the source's value, and notStored names one that must
// still have its default. An empty storedBefore means there is nothing to check ahead of the key.
// A change in the import's reading order shows up here.
void TestMonitorJson::failingKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value"); // Undefined: the key is removed
    QTest::addColumn<QString>("storedBefore");
    QTest::addColumn<QString>("notStored");

    const QJsonValue removed(QJsonValue::Undefined);
    QTest::newRow("model missing") << "model" << removed << ""
                                   << "modelName";
    // The model is read first, yet it is not stored here. The import must therefore notice that
    // this key is missing before it stores anything, unlike a wrong value in the same key, which
    // is found in its turn.
    QTest::newRow("last_con_status missing: nothing stored") << "last_con_status" << removed << ""
                                                             << "modelName";
    // The text is the letters A to Q, one more than sixteen.
    QTest::newRow("model 17 characters") << "model" << QJsonValue("ABCDEFGHIJKLMNOPQ") << ""
                                         << "modelName";
    QTest::newRow("model not a text") << "model" << QJsonValue(5) << ""
                                      << "modelName";
    QTest::newRow("band with hyphen") << "band" << QJsonValue("B-1") << "modelName"
                                      << "bandName";
    QTest::newRow("device_id fraction") << "device_id" << QJsonValue(3.5) << "bandName"
                                        << "deviceID";
    // A number in quotes is refused, not converted.
    QTest::newRow("device_id text") << "device_id" << QJsonValue("12") << "bandName"
                                    << "deviceID";
    QTest::newRow("device_nwid 256") << "device_nwid" << QJsonValue(256) << "deviceID"
                                     << "deviceNwID";
    QTest::newRow("rx 5") << "rx" << QJsonValue(5) << "deviceNwID"
                          << "rx";
    // Unlike last_con_status, a missing rx is noticed when its turn comes, so the values read
    // before it stay in the tile.
    QTest::newRow("rx missing (charger tile of another model)") << "rx" << removed << "deviceNwID"
                                                                << "rx";
    // The flag has to be a number such as 1. A JSON true is refused, although the property itself
    // is a bool.
    QTest::newRow("last_con_status true") << "last_con_status" << QJsonValue(true) << "rx"
                                          << "lastConStatus";
    QTest::newRow("device_type 3") << "device_type" << QJsonValue(3) << "lastConStatus"
                                   << "deviceType";
    QTest::newRow("ipaddr 0.0.0.0") << "ipaddr" << QJsonValue("0.0.0.0") << "deviceType"
                                    << "ipAddress";
    QTest::newRow("ipaddr part 256") << "ipaddr" << QJsonValue("192.168.0.256") << "deviceType"
                                     << "ipAddress";
    QTest::newRow("ipaddr three parts") << "ipaddr" << QJsonValue("192.168.0") << "deviceType"
                                        << "ipAddress";
    // A lenient number parser would read "+1" as 1, so this row makes sure that a sign inside an
    // address part is refused.
    QTest::newRow("ipaddr sign") << "ipaddr" << QJsonValue("192.168.+1.2") << "deviceType"
                                 << "ipAddress";
    QTest::newRow("subnetmask text") << "subnetmask" << QJsonValue("mask") << "ipAddress"
                                     << "iPSubnetMask";
    QTest::newRow("configmode 2") << "configmode" << QJsonValue(2) << "macAddress"
                                  << "iPMode";
    QTest::newRow("led_signal true") << "led_signal" << QJsonValue(true) << "iPMode"
                                     << "ledStatus";
    QTest::newRow("device_power_status 2") << "device_power_status" << QJsonValue(2) << "remoteNotification"
                                           << "devicePowerStatus";
    QTest::newRow("channel_id -1") << "channel_id" << QJsonValue(-1) << "remoteChargeTimeNotification"
                                   << "channelID";
    QTest::newRow("channel_name nine characters") << "channel_name" << QJsonValue("ABCDEFGHI") << "channelID"
                                                  << "channelName";
    // The limits are in kHz: 149999 is just outside, while acceptedValues shows that 150000 is
    // taken.
    QTest::newRow("frequency below 150 MHz") << "frequency" << QJsonValue(149999) << "channelName"
                                             << "frequency";
    QTest::newRow("frequency above 2000 MHz") << "frequency" << QJsonValue(2000001) << "channelName"
                                              << "frequency";
    QTest::newRow("frequency text") << "frequency" << QJsonValue("512050") << "channelName"
                                    << "frequency";
    // Zero is refused as a group number, while an empty text is accepted and stands for no group.
    QTest::newRow("group_num 0") << "group_num" << QJsonValue("0") << "frequency"
                                 << "groupNum";
    QTest::newRow("group_num letters") << "group_num" << QJsonValue("BA") << "frequency"
                                       << "groupNum";
    QTest::newRow("channel_num -3") << "channel_num" << QJsonValue("-3") << "groupNum"
                                    << "channelNum";
    QTest::newRow("gain fraction") << "gain" << QJsonValue(1.5) << "rxValueB"
                                   << "gain";
    QTest::newRow("receiver_output_type 2") << "receiver_output_type" << QJsonValue(2) << "toneDataEnable"
                                            << "receiverOutputType";
    QTest::newRow("charger_name with !") << "charger_name" << QJsonValue("Bay!") << "battType"
                                         << "chargerName";
    QTest::newRow("charger_name 17 characters")
        << "charger_name" << QJsonValue("ABCDEFGHIJKLMNOPQ") << "battType"
        << "chargerName";
    QTest::newRow("charger_status 3") << "charger_status" << QJsonValue(3) << "chargerName"
                                      << "chargerStatus";
    // The object still holds two bays in port_list, so a count of 3 contradicts it.
    QTest::newRow("port_number 3 for two bays") << "port_number" << QJsonValue(3) << "chargerErrStatus"
                                                << "chargerPortLst";
    QTest::newRow("port_list not an array") << "port_list" << QJsonValue("x") << "chargerErrStatus"
                                            << "chargerPortLst";
    // The first bay is fine and the second has a rate of 101, so this row also shows that a good
    // bay is not kept when a later one fails.
    QJsonArray badPorts;
    badPorts.append(QJsonObject{{"port_number", 1}});
    badPorts.append(QJsonObject{{"port_number", 2}, {"charger_rate", 101}});
    QTest::newRow("bay charger_rate 101") << "port_list" << QJsonValue(badPorts) << "chargerErrStatus"
                                          << "chargerPortLst";
}

// Spoils one key, then checks three things: the import reports failure, what came before the key
// was stored, and the key's own property was not.
void TestMonitorJson::failingKey()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(QString, storedBefore);
    QFETCH(QString, notStored);

    MonitorChannel source;
    fill(source, false);
    QJsonObject object = source.convertMonitorChannelToJsonObject();
    // An undefined value marks the rows that test a missing key.
    if (value.isUndefined())
        object.remove(key);
    else
        object.insert(key, value);

    MonitorChannel tile;
    // Supplies the expected default values, so the rows need not repeat them.
    const MonitorChannel defaults;
    QVERIFY(!tile.importMonitorWindowInfo(object));
    if (!storedBefore.isEmpty()) {
        // property() takes a char pointer into this array, so the array has to stay alive for both
        // calls.
        const QByteArray name = storedBefore.toLatin1();
        QCOMPARE(tile.property(name.constData()), source.property(name.constData()));
    }
    if (notStored == QLatin1String("chargerPortLst")) {
        // The bays are checked through the getter: a new tile has none, and a failed import must
        // not add one.
        QVERIFY(tile.getChargerPortList().isEmpty());
    } else {
        const QByteArray name = notStored.toLatin1();
        QCOMPARE(tile.property(name.constData()), defaults.property(name.constData()));
    }
}

// Tiles saved with no more than the first six keys must still load. Keys that come later may be
// missing, and their properties then keep the defaults.
void TestMonitorJson::olderTileWithoutLaterKeys()
{
    const QJsonObject older{
        {"model", MODEL_NAME_WREN_RX}, {"band", "A1"}, {"device_id", 3}, {"device_nwid", 9},
        {"last_con_status", 1},        {"rx", 2}};
    MonitorChannel tile;
    QVERIFY(tile.importMonitorWindowInfo(older));
    QCOMPARE(tile.modelName(), MODEL_NAME_WREN_RX);
    QCOMPARE(tile.rx(), QString("2"));
    QVERIFY(tile.lastConStatus());
    QCOMPARE(tile.deviceType(), QString());
    QCOMPARE(tile.iPSubnetMask(), QString("255.255.255.0"));
}

// Covers values near the edge of what is allowed, all in one object, so a single refused key fails
// the first import.
void TestMonitorJson::acceptedValues()
{
    QJsonObject object = validObject();
    object.insert("device_id", 999999); // a real value, not a marker
    object.insert("num_connected_charger", 999999);
    // Blanks around the address are cut off before it is checked and stored.
    object.insert("ipaddr", " 192.168.0.5 ");
    // An empty mask is valid and replaces the tile's default mask, whereas a missing key would
    // leave that default alone.
    object.insert("subnetmask", "");
    object.insert("channel_name", " Vox ");
    object.insert("group_num", "");
    object.insert("channel_num", " 3 ");
    object.insert("frequency", 512049.99999999994); // written by older versions
    MonitorChannel tile;
    QVERIFY(tile.importMonitorWindowInfo(object));
    QCOMPARE(tile.deviceID(), 999999);
    QCOMPARE(tile.numOfConnectedCharger(), 999999);
    QCOMPARE(tile.ipAddress(), QString("192.168.0.5"));
    QCOMPARE(tile.iPSubnetMask(), QString());
    QCOMPARE(tile.channelName(), QString("Vox"));
    QCOMPARE(tile.groupNum(), QString());
    QCOMPARE(tile.channelNum(), QString("3"));
    QCOMPARE(tile.frequency(), 512.05);

    // -1 is let through although it lies below the lower limit of 150000. The same tile is used
    // again, so the import also has to replace the 512.05 read before.
    object.insert("frequency", -1);
    QVERIFY(tile.importMonitorWindowInfo(object));
    QCOMPARE(tile.frequency(), -1.0);
    object.insert("frequency", 150000);
    QVERIFY(tile.importMonitorWindowInfo(object));
    QCOMPARE(tile.frequency(), 150.0);
}

// A bay needs no more than its port_number: other missing keys keep the defaults of a new
// ChargerPortData.
void TestMonitorJson::portsKeepDefaultsForMissingKeys()
{
    QJsonObject object = validObject();
    QJsonArray ports;
    ports.append(QJsonObject{{"port_number", 1}, {"charger_time", 125}});
    ports.append(QJsonObject{{"port_number", 2}});
    // The new list again has two bays, so the port_number of 2 already in the object still matches
    // it.
    object.insert("port_list", ports);
    MonitorChannel tile;
    QVERIFY(tile.importMonitorWindowInfo(object));
    const QList<ChargerPortData *> read = tile.getChargerPortList();
    QCOMPARE(read.size(), 2);
    QCOMPARE(read.at(0)->chargerTime(), 125);
    QCOMPARE(read.at(1)->chargerTime(), ChargerPortData().chargerTime());
    QCOMPARE(read.at(1)->portNumber(), 2);

    // A failing bay leaves the tile's bays as they were.
    QJsonArray bad = ports;
    // Bay number 11 is refused. It stands second, so the good first bay must not have replaced
    // anything by the time the failure is found.
    bad.replace(1, QJsonObject{{"port_number", 11}});
    object.insert("port_list", bad);
    QVERIFY(!tile.importMonitorWindowInfo(object));
    // Compares pointers, so the tile must still hold the very same bay objects, not equal copies.
    // This also means the pointers in read can still be used on the next line.
    QCOMPARE(tile.getChargerPortList(), read);
    QCOMPARE(read.at(1)->portNumber(), 2);
}

void TestMonitorJson::cutNotificationsKeepTheSetting_data()
{
    QTest::addColumn<bool>("setting");
    QTest::addColumn<bool>("cut");
    QTest::newRow("on, reaching") << true << false;
    QTest::newRow("on, cut by a connection error") << true << true;
    QTest::newRow("off, cut by a connection error") << false << true;
}

// A connection error cuts a unit's notifications until it answers again:
// its tiles show it, and the unit and its tiles are saved with the unit's
// own setting.
void TestMonitorJson::cutNotificationsKeepTheSetting()
{
    QFETCH(bool, setting);
    QFETCH(bool, cut);
    Device unit;
    unit.setModelName(MODEL_NAME_WREN_RX);
    unit.setDeviceType(CATEGORY_WIRELESS_MICROPHONE);
    unit.setRemoteNotification(setting);
    unit.setNotificationsLost(cut);
    MonitorChannel tile;
    tile.updateFromDevice(&unit);
    // With the setting on and a cut in force, the unit and the tile report off, while both JSON
    // forms below still hold 1. Saving the reported value would turn a passing error into a
    // lasting change of the setting.
    const bool reaching = setting && !cut;
    QCOMPARE(unit.remoteNotification(), reaching);
    QCOMPARE(tile.remoteNotification(), reaching ? 1 : 0);
    // The fallback of -1 tells a missing key from a stored 0.
    QCOMPARE(tile.convertMonitorChannelToJsonObject().value("notification").toInt(-1), setting ? 1 : 0);
    QCOMPARE(unit.convertNetworkToJson().value("remote_ctrl").toObject().value("notification").toInt(-1),
             setting ? 1 : 0);

    // Read from the unit again: the cut is over.
    unit.setRemoteNotification(setting);
    // In the row with both flags true the unit was just given the setting it already had. That
    // call must end the cut all the same, or notifications would stay off after the unit answers.
    tile.updateFromDevice(&unit);
    QCOMPARE(unit.remoteNotification(), setting);
    QCOMPARE(tile.remoteNotification(), setting ? 1 : 0);
}

// Runs without a GUI application, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestMonitorJson)
#include "tst_monitorjson.moc"
