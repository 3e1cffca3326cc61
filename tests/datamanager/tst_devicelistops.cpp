// Device List tab operations: units added by hand, the default group/channel
// tables, the list limit, deletes with their clean-up and the candidate check
// for a dragged found device.

#include "common/constants.h"
#include "datamanager/datamanager.h"
#include "fixture_datamanager.h"
#include "model/band.h"
#include "model/channel.h"
#include "model/chargerportdata.h"
#include "model/device.h"
#include "model/devicelibrary.h"
#include "model/devicelist.h"
#include "model/groupchannel.h"
#include "model/manufacture.h"
#include "model/model.h"
#include "model/multipointdata.h"
#include "model/multipointlst.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Builds one band with a fixed range, step and power; id, name, receiver count and type come from
// the caller. The owner becomes the Qt parent and frees the band. The receiver count is text,
// which lets a test pass one that is not a number.
Band *makeBand(QObject *owner, int id, const QString &name, const QString &rx, const QString &type)
{
    auto *band = new Band(owner);
    band->setBandID(id);
    band->setBandName(name);
    band->setModelID(1);
    // addUnit turns these two limits into the channel text "470-608" and the power of 10.0 into
    // the whole number 10. addUnitCountsIdsAndChannels checks both.
    band->setFreqStart(470.0);
    band->setFreqEnd(608.0);
    band->setStepSize(0.025);
    band->setRx(rx);
    band->setTxPower(10.0);
    band->setDeviceType(type);
    band->setAppEnable(true);
    return band;
}

// Manufacturer 1: model 1 (Wren receiver) with bands 1 (2 receivers), 2 (other
// type), 3 (in-ear monitor), 4 (rx not a number); model 2 (Lark receiver)
// band 1; model 3 (charger) band 1.
void fillLibrary(DeviceLibrary *library)
{
    auto *manufacture = new Manufacture(library);
    manufacture->setManufactureID(1);
    manufacture->setManufactureName(QStringLiteral("Brennick"));
    auto addModel = [&](int id, const QString &name) {
        auto *model = new Model(library);
        model->setModelID(id);
        model->setModelName(name);
        model->setManufactureID(1);
        manufacture->addModel(model);
        return model;
    };
    Model *wren = addModel(1, MODEL_NAME_WREN_RX);
    wren->addBand(
        makeBand(library, 1, QStringLiteral("G1"), QStringLiteral("2"), CATEGORY_WIRELESS_MICROPHONE));
    wren->addBand(makeBand(library, 2, QStringLiteral("X"), QStringLiteral("2"), QStringLiteral("Speaker")));
    wren->addBand(makeBand(library, 3, QStringLiteral("IEM"), QStringLiteral("1"), CATEGORY_IN_EAR_MONITOR));
    // The text "two" gives no channel count: such a unit is still added, but with an empty channel
    // list.
    wren->addBand(
        makeBand(library, 4, QStringLiteral("NaN"), QStringLiteral("two"), CATEGORY_WIRELESS_MICROPHONE));
    Model *lark = addModel(2, MODEL_NAME_LARK_RX);
    lark->addBand(
        makeBand(library, 1, QStringLiteral("G1"), QStringLiteral("2"), CATEGORY_WIRELESS_MICROPHONE));
    Model *charger = addModel(3, MODEL_NAME_CHARGER);
    charger->addBand(makeBand(library, 1, QString(), QStringLiteral("1"), CATEGORY_BATTERY_CHARGER));
    library->setListModelProfile({manufacture});
}

} // namespace

// Tests the unit list of DataManager through its public calls. No connection controller is set, so
// the link of a found device is seen only through the signal that asks for it. The fixture is
// shared by the whole run, so ids given out by the manager are compared with each other and not
// with fixed numbers.
class TestDeviceListOps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addUnitCountsIdsAndChannels();
    void addUnitRefusals_data();
    void addUnitRefusals();
    void addUnitDefaultTables();
    void addUnitChargerAndInclusion();
    void listLimit();
    void deleteUnitCleansUp_data();
    void deleteUnitCleansUp();
    void deleteMultiUnitIgnoresUnknownIds();
    void lastMultipointMemberResetsTheGroup();
    void candidateForADraggedDevice();
    void foundDeviceThatIsAUnit_data();
    void foundDeviceThatIsAUnit();
    void lookups();

private:
    Device *unitWithMultipoint(const QString &ip, int mp);

    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
};

void TestDeviceListOps::initTestCase()
{
    m_fixture = std::make_unique<DataManagerFixture>();
    QVERIFY(m_fixture->isValid());
}

// Qt Test calls this before each data row as well, so a row never sees the units that another row
// added.
void TestDeviceListOps::init()
{
    m_manager = std::make_unique<DataManager>();
    fillLibrary(m_manager->deviceLibrary());
}

void TestDeviceListOps::cleanup()
{
    m_manager.reset();
}

// Adds three Wren units in one call. Names, type and range come from the library entries for 1, 1,
// 1, and the band's receiver count "2" gives each unit two channels. The inclusion id -1 leaves a
// channel with the value that a new Channel has.
void TestDeviceListOps::addUnitCountsIdsAndChannels()
{
    m_manager->addUnit(1, 1, 1, QStringLiteral("ignored"), QString(), QString(), -1, QString(), 3);
    const QList<Device *> units = m_manager->deviceList()->getDevices();
    QCOMPARE(units.size(), 3);
    QVERIFY(units.at(0)->id() < units.at(1)->id());
    QVERIFY(units.at(1)->id() < units.at(2)->id());
    // Each id is one more than a value the allocator handed out; the next
    // allocation is above all of them.
    const int next = m_manager->getMaxIDOfDeviceList();
    // If the last unit has id 7, the value handed out for it was 6, so the next one must be at
    // least 7.
    QVERIFY(next > units.at(2)->id() - 1);
    for (const Device *unit : units) {
        QCOMPARE(unit->manufactureName(), QStringLiteral("Brennick"));
        QCOMPARE(unit->modelName(), MODEL_NAME_WREN_RX);
        QCOMPARE(unit->deviceType(), CATEGORY_WIRELESS_MICROPHONE);
        QCOMPARE(unit->ipAddress(), QString());
        const QList<Channel *> channels = unit->getChannels();
        QCOMPARE(channels.size(), 2);
        QCOMPARE(channels.at(0)->rx(), QStringLiteral("1"));
        QCOMPARE(channels.at(1)->rx(), QStringLiteral("2"));
        // Channel ids count from 0 while receiver numbers count from 1, so the second channel has
        // id 1 and rx "2".
        QCOMPARE(channels.at(1)->id(), 1);
        QCOMPARE(channels.at(0)->frequencyrange(), QStringLiteral("470-608"));
        QCOMPARE(channels.at(0)->txPower(), 10);
        QCOMPARE(channels.at(0)->mp(), 0);
        QCOMPARE(channels.at(0)->inclusionGroupID(), Channel().inclusionGroupID());
    }
    QCOMPARE(m_manager->getIDOfNewDevice(), units.last()->id());
    QCOMPARE(m_manager->countNumberOfDevices(), 3);
}

// The ids refer to fillLibrary, where 9 is neither a manufacturer nor a band. The first four rows
// add nothing. The last two do add units, and expectedChannels is the channel count of the first
// one.
void TestDeviceListOps::addUnitRefusals_data()
{
    QTest::addColumn<int>("manufacture");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expectedUnits");
    QTest::addColumn<int>("expectedChannels");
    QTest::newRow("unknown manufacturer") << 9 << 1 << 1 << 1 << 0 << 0;
    QTest::newRow("unknown band") << 1 << 1 << 9 << 1 << 0 << 0;
    QTest::newRow("other device type") << 1 << 1 << 2 << 1 << 0 << 0;
    QTest::newRow("zero units") << 1 << 1 << 1 << 0 << 0 << 0;
    QTest::newRow("in-ear monitor") << 1 << 1 << 3 << 2 << 2 << 1;
    QTest::newRow("rx not a number") << 1 << 1 << 4 << 1 << 1 << 0;
}

void TestDeviceListOps::addUnitRefusals()
{
    QFETCH(int, manufacture);
    QFETCH(int, model);
    QFETCH(int, band);
    QFETCH(int, count);
    QFETCH(int, expectedUnits);
    QFETCH(int, expectedChannels);
    m_manager->addUnit(manufacture, model, band, QString(), QString(), QString(), -1, QString(), count);
    QCOMPARE(m_manager->deviceList()->count(), expectedUnits);
    // first() needs a list that is not empty, so rows that expect no unit end after the count.
    if (expectedUnits > 0)
        QCOMPARE(m_manager->deviceList()->getDevices().first()->getChannels().size(), expectedChannels);
}

// The Lark is added first, so it is unit 0 and the Wren unit 1. They differ in their starting
// tables: the Lark gets 17 group flags and a filled first list, the Wren ten flags, all off, and
// two empty lists.
void TestDeviceListOps::addUnitDefaultTables()
{
    m_manager->addUnit(1, 2, 1, QString(), QString(), QString(), -1, QString(), 1);
    m_manager->addUnit(1, 1, 1, QString(), QString(), QString(), -1, QString(), 1);
    const QList<Device *> units = m_manager->deviceList()->getDevices();
    QCOMPARE(units.size(), 2);
    const GroupChannel *lark = units.at(0)->groupChannel();
    QCOMPARE(lark->getEnableList().size(), 17);
    QVERIFY(!lark->getFirstList().isEmpty());
    const GroupChannel *wren = units.at(1)->groupChannel();
    QCOMPARE(wren->getEnableList(), QVector<bool>(10, false).toList());
    QVERIFY(wren->getFirstList().isEmpty());
    QVERIFY(wren->getSecondList().isEmpty());
}

void TestDeviceListOps::addUnitChargerAndInclusion()
{
    m_manager->addUnit(1, 3, 1, QString(), QString(), QString(), -1, QString(), 1);
    m_manager->addUnit(1, 1, 1, QString(), QString(), QString(), 4, QStringLiteral("Stage"), 1);
    const QList<Device *> units = m_manager->deviceList()->getDevices();
    // value(0) gives null for an empty list, so a charger without a channel fails the next check
    // instead of being read past its end.
    const Channel *bay = units.at(0)->getChannels().value(0);
    QVERIFY(bay);
    QCOMPARE(bay->chargerStatus(), 1);
    QCOMPARE(bay->getChargerPortList().size(), 2);
    QCOMPARE(bay->getChargerPortList().at(1)->portNumber(), 2);
    const Channel *rx = units.at(1)->getChannels().value(0);
    QCOMPARE(rx->inclusionGroupID(), 4);
    QCOMPARE(rx->inclusionGroup(), QStringLiteral("Stage"));
}

// Fills the list to two below its limit of 1000 and asks for five units: two fit, 998 + 2 = 1000,
// and the other three are refused with one signal each.
void TestDeviceListOps::listLimit()
{
    DeviceList *list = m_manager->deviceList();
    for (int i = 0; i < 998; ++i) {
        auto *unit = new Device();
        unit->setId(10000 + i);
        list->addDevice(unit);
    }
    QSignalSpy refused(m_manager.get(), &DataManager::addFailedBecauseOfMaxDeviceReached);
    m_manager->addUnit(1, 1, 1, QString(), QString(), QString(), -1, QString(), 5);
    QCOMPARE(list->count(), 1000);
    QCOMPARE(refused.size(), 3);
}

// Adds one Wren unit, gives it an address and puts its first channel into multipoint group mp with
// an RSSI entry. It takes the last unit of the list as the new one, so it relies on addUnit
// appending. The caller does not own the result.
Device *TestDeviceListOps::unitWithMultipoint(const QString &ip, int mp)
{
    m_manager->addUnit(1, 1, 1, QString(), QString(), QString(), -1, QString(), 1);
    Device *unit = m_manager->deviceList()->getDevices().last();
    unit->setIpAddress(ip);
    unit->getChannels().at(0)->setMp(mp);
    MultiPointData::rssiInfo_str info;
    // Address and receiver must be those of the unit's first channel: deleteUnitCleansUp looks the
    // entry up by a key built from these two.
    info.ipAddress = ip;
    info.rx = QStringLiteral("1");
    info.rssi = -60;
    // Group 0 means that the channel is in no multipoint group, so there is no entry to write.
    if (mp != 0)
        m_manager->multiPointLst()->getMultiPointData(mp)->updateRssiInfo(info);
    return unit;
}

void TestDeviceListOps::deleteUnitCleansUp_data()
{
    QTest::addColumn<bool>("multi");
    QTest::newRow("deleteUnit") << false;
    QTest::newRow("deleteMultiUnit") << true;
}

// Both deletes leave no multipoint entry, selection or list entry of the unit.
void TestDeviceListOps::deleteUnitCleansUp()
{
    QFETCH(bool, multi);
    // Both units join group 4, so the delete must take out one entry and leave the other: the
    // count goes from 2 to 1.
    Device *keep = unitWithMultipoint(QStringLiteral("127.0.100.31"), 4);
    Device *gone = unitWithMultipoint(QStringLiteral("127.0.100.32"), 4);
    m_manager->setSelectedWalkTestDevices({keep, gone});
    MultiPointData *group = m_manager->multiPointLst()->getMultiPointData(4);
    QCOMPARE(group->rssiCount(), 2);

    // deleteMultiUnit takes the ids as text, each followed by a colon: id 12 is passed as "12:".
    if (multi)
        m_manager->deleteMultiUnit(QString::number(gone->id()) + QLatin1Char(':'));
    else
        m_manager->deleteUnit(gone->id());

    QCOMPARE(m_manager->deviceList()->count(), 1);
    QCOMPARE(m_manager->deviceList()->getDevices().first(), keep);
    QVERIFY(!gone->matchedStatus());
    QCOMPARE(group->rssiCount(), 1);
    // A key without an entry gives a record with an empty address, so size 0 shows that the entry
    // is gone.
    QVERIFY(!group->findRssiInfo(MultiPointData::rssiKey(gone->ipAddress(), QStringLiteral("1")))
                 .ipAddress.size());
    QCOMPARE(m_manager->selectedWalkTestDevices(), QList<Device *>{keep});
    // The record itself stays valid for screens that still show it.
    QCOMPARE(gone->modelName(), MODEL_NAME_WREN_RX);
}

// With ids 1, 2 and 3 the text would be "103:2:x::". Number 103 fits no unit, x is no number and
// the last part is empty; these are passed over and only unit 2 goes.
void TestDeviceListOps::deleteMultiUnitIgnoresUnknownIds()
{
    m_manager->addUnit(1, 1, 1, QString(), QString(), QString(), -1, QString(), 3);
    const QList<Device *> units = m_manager->deviceList()->getDevices();
    const int missing = units.last()->id() + 100;
    m_manager->deleteMultiUnit(QString::number(missing) + QLatin1Char(':') +
                               QString::number(units.at(1)->id()) + QStringLiteral(":x::"));
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    QCOMPARE(m_manager->deviceList()->getDevices(), (QList<Device *>{units.at(0), units.at(2)}));
    m_manager->deleteUnit(missing);
    QCOMPARE(m_manager->deviceList()->count(), 2);
}

// A multipoint group keeps its frequency as long as one member is left. The first delete leaves
// 500.0 in place; the second empties the group and so resets it.
void TestDeviceListOps::lastMultipointMemberResetsTheGroup()
{
    Device *first = unitWithMultipoint(QStringLiteral("127.0.100.33"), 4);
    Device *second = unitWithMultipoint(QStringLiteral("127.0.100.34"), 4);
    MultiPointData *group = m_manager->multiPointLst()->getMultiPointData(4);
    group->setMPfrequence(500.0);
    m_manager->deleteUnit(first->id());
    QCOMPARE(group->MPfrequence(), 500.0);
    m_manager->deleteUnit(second->id());
    QVERIFY(group->MPfrequence() != 500.0);
}

// Checks which units can take a found device. The arguments are model, band, address, type, MAC
// address and device id. A MAC address is enough without the model, but not for a linked unit or
// for another type.
void TestDeviceListOps::candidateForADraggedDevice()
{
    m_manager->addUnit(1, 1, 1, QString(), QString(), QString(), -1, QString(), 2);
    const QList<Device *> units = m_manager->deviceList()->getDevices();
    Device *linked = units.at(0);
    Device *free = units.at(1);
    linked->setMacAddress(QStringLiteral("00:11:22:33:44:55"));
    linked->setMatchedStatus(true);
    free->setIpAddress(QStringLiteral("127.0.100.40"));
    free->setDeviceID(3);
    // Kept as a QString so that one check can pass it in lower case with a blank in front, which
    // must still match.
    const QString model = MODEL_NAME_WREN_RX;
    const QString type = CATEGORY_WIRELESS_MICROPHONE;

    // A linked unit never takes a device, even with its MAC address.
    QVERIFY(!m_manager->checkExistsMatchingItemInDeviceList(QStringLiteral("other"), QString(), QString(),
                                                            type, QStringLiteral("00:11:22:33:44:55"), 0));
    // An empty MAC address identifies nothing.
    QVERIFY(!m_manager->checkExistsMatchingItemInDeviceList(QStringLiteral("other"), QString(), QString(),
                                                            type, QString(), 0));
    // Same model, band, address and device id.
    QVERIFY(m_manager->checkExistsMatchingItemInDeviceList(
        QStringLiteral(" ") + model.toLower(), QStringLiteral("g1"), QStringLiteral("127.0.100.40"), type,
        QString(), 3));
    QVERIFY(!m_manager->checkExistsMatchingItemInDeviceList(
        model, QStringLiteral("G1"), QStringLiteral("127.0.100.40"), type, QString(), 4));
    // From here the free unit can be found by its MAC address. The lower case and the trailing
    // blank in the query must not matter.
    free->setMacAddress(QStringLiteral("AA:BB:CC:DD:EE:01"));
    QVERIFY(m_manager->checkExistsMatchingItemInDeviceList(QStringLiteral("other"), QString(), QString(),
                                                           type, QStringLiteral("aa:bb:cc:dd:ee:01 "), 0));
    QVERIFY(!m_manager->checkExistsMatchingItemInDeviceList(QStringLiteral("other"), QString(), QString(),
                                                            CATEGORY_BATTERY_CHARGER,
                                                            QStringLiteral("aa:bb:cc:dd:ee:01"), 0));
}

// Each row describes the unit. The found device is the same in all rows: the address ip, device id
// 4, and the MAC address mac in lower case.
void TestDeviceListOps::foundDeviceThatIsAUnit_data()
{
    QTest::addColumn<QString>("unitMac");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<QString>("unitIp");
    QTest::addColumn<int>("unitDeviceId");
    QTest::addColumn<QString>("unitType");
    QTest::addColumn<bool>("same");
    const QString mic = CATEGORY_WIRELESS_MICROPHONE;
    const QString mac = QStringLiteral("00-1B-66-0C-A6-03");
    const QString ip = QStringLiteral("127.0.100.41");
    QTest::newRow("its MAC address") << mac << false << QString() << 0 << mic << true;
    // Without a MAC address the match rests on address and device id, with model and band equal.
    QTest::newRow("unlinked by the user") << QString() << false << ip << 4 << mic << true;
    // Everything agrees, but a linked unit already has its device, so the found one becomes a
    // second unit.
    QTest::newRow("linked") << mac << true << ip << 4 << mic << false;
    QTest::newRow("another address") << QString() << false << QStringLiteral("127.0.100.42") << 4 << mic
                                     << false;
    QTest::newRow("another device id") << QString() << false << ip << 5 << mic << false;
    // An empty address and device id 0 must not count as a match, or a found device would be
    // linked to a unit that names none.
    QTest::newRow("added by hand") << QString() << false << QString() << 0 << mic << false;
    QTest::newRow("another category")
        << mac << false << ip << 4 << QString(CATEGORY_BATTERY_CHARGER) << false;
}

// A found device dropped to be added that is a unit of the project is linked
// on that unit; any other is added as a unit of its own.
void TestDeviceListOps::foundDeviceThatIsAUnit()
{
    QFETCH(QString, unitMac);
    QFETCH(bool, linked);
    QFETCH(QString, unitIp);
    QFETCH(int, unitDeviceId);
    QFETCH(QString, unitType);
    QFETCH(bool, same);
    m_manager->addUnit(1, 1, 1, QString(), QString(), QString(), -1, QString(), 1);
    Device *unit = m_manager->deviceList()->getDevices().at(0);
    unit->setMacAddress(unitMac);
    unit->setMatchedStatus(linked);
    unit->setIpAddress(unitIp);
    unit->setDeviceID(unitDeviceId);
    unit->setDeviceType(unitType);

    auto *found = new Device(m_manager->detectedDeviceList());
    found->setId(7);
    found->setManufactureName(QStringLiteral("Brennick"));
    // Model and band are copied from the unit, so a row can miss only through MAC address, link
    // state, address, device id or type.
    found->setModelName(unit->modelName());
    found->setBandName(unit->bandName());
    found->setDeviceType(CATEGORY_WIRELESS_MICROPHONE);
    found->setIpAddress(QStringLiteral("127.0.100.41"));
    found->setDeviceID(4);
    found->setMacAddress(QStringLiteral("00-1b-66-0c-a6-03"));
    for (int i = 0; i < 2; ++i) {
        auto *channel = new Channel(found);
        channel->setRx(QString::number(i + 1));
        found->addChannel(channel);
    }
    m_manager->detectedDeviceList()->addDevice(found);

    // Asked before the drag, which changes the state that the answer depends on.
    QCOMPARE(m_manager->unitOfFoundDevice(7), same ? unit : nullptr);
    QSignalSpy links(m_manager.get(), &DataManager::matchingDeviceOnDeviceListSignal);
    m_manager->dragAddNewDeviceToDeviceList(7, -1);
    QCOMPARE(m_manager->deviceList()->getDevices().size(), same ? 1 : 2);
    QCOMPARE(links.size(), 1);
    // Both ways end in exactly one link signal: for the existing unit if it is the same device,
    // otherwise for the new unit at the end of the list. Argument 0 is the unit's id, argument 1
    // that of the found device.
    const int linkedTo = links.first().at(0).toInt();
    QCOMPARE(linkedTo, same ? unit->id() : m_manager->deviceList()->getDevices().last()->id());
    QCOMPARE(links.first().at(1).toInt(), 7);
    QCOMPARE(links.first().at(3).toInt(), 0); // the device's settings, as a new unit takes them
}

// An index or id that fits no unit must give a neutral value: -1, an empty string or false.
// Indexes run from 0, so with two units index 2 is already outside.
void TestDeviceListOps::lookups()
{
    m_manager->addUnit(1, 1, 1, QString(), QString(), QString(), -1, QString(), 2);
    const QList<Device *> units = m_manager->deviceList()->getDevices();
    QCOMPARE(m_manager->getIDFromIndexOfDeviceInDeviceList(1), units.at(1)->id());
    QCOMPARE(m_manager->getIDFromIndexOfDeviceInDeviceList(2), -1);
    QCOMPARE(m_manager->getIDFromIndexOfDeviceInDeviceList(-1), -1);
    QCOMPARE(m_manager->getIndexDeviceFromDeviceID(units.at(1)->id()), 1);
    QCOMPARE(m_manager->getIndexDeviceFromDeviceID(-5), -1);
    QCOMPARE(m_manager->getIDOfLastDevice(QStringLiteral("7:9:")), 9);
    QCOMPARE(m_manager->getIDOfLastDevice(QString()), -1);
    QCOMPARE(m_manager->getModelNameOfDevice(units.at(0)->id()), MODEL_NAME_WREN_RX);
    QCOMPARE(m_manager->getTypeOfDeviceFromID(12345), QString());
    QVERIFY(!m_manager->getNotificationOfDevice(12345));
    // The dragged unit is a placeholder with id -1 that is not counted in the list. A second call
    // gives the same object, not another one.
    const QVariant dragging = m_manager->getDraggingUnit();
    auto *placeholder = qobject_cast<Device *>(dragging.value<QObject *>());
    QVERIFY(placeholder);
    QCOMPARE(placeholder->id(), -1);
    QCOMPARE(m_manager->getDraggingUnit().value<QObject *>(), placeholder);
    QCOMPARE(m_manager->deviceList()->count(), 2);
}

QTEST_MAIN(TestDeviceListOps)
#include "tst_devicelistops.moc"
