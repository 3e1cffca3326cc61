/*
 * Exercises the DeviceList model, and the CategoryDevice records it builds for its sections,
 * through Qt Test slots. The helpers at the top make units and reduce lists of them to ids or
 * names, so a check can compare membership and order in one step. Units start without a parent and
 * pass to a list when it accepts them; a unit that a list has given up must be deleted by the slot
 * that took it out. The slots build their own lists and share one piece of state, the global id
 * counter, which is reset before each run. Rows for the table-driven slots come from the matching
 * _data slots.
 */
#include "common/constants.h"
#include "model/categorydevice.h"
#include "model/cellelement.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/groupchannel.h"
#include "model/multipointdata.h"
#include "model/tag.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A parentless unit with the given id, type and multipoint codes (one channel per code).
Device *makeDevice(int id, const QString &type = CATEGORY_WIRELESS_MICROPHONE, const QList<int> &mpCodes = {})
{
    // The address follows from the id, so id 2 gets 127.0.1.2. Several slots match units by these
    // addresses, so a change of the pattern must be carried through to their literals.
    auto *device = new Device;
    device->setId(id);
    device->setDeviceType(type);
    device->setModelName(MODEL_NAME_WREN_RX);
    device->setBandName(QStringLiteral("B1"));
    device->setIpAddress(QStringLiteral("127.0.1.%1").arg(id));
    for (int i = 0; i < mpCodes.size(); ++i) {
        // The channel is a child of the device and is freed with it. Rx numbers count from 1:
        // codes {0, 2} give a channel "1" with code 0 and a channel "2" with code 2.
        auto *channel = new Channel(device);
        channel->setRx(QString::number(i + 1));
        channel->setMp(mpCodes.at(i));
        device->addChannel(channel);
    }
    return device;
}

// Keeps the order of the input, so comparing the result checks sequence as well as membership.
// Every pointer is dereferenced, so the list must hold no null.
QList<int> idsOf(const QList<Device *> &devices)
{
    QList<int> ids;
    for (const Device *device : devices)
        ids.append(device->id());
    return ids;
}

// Each item must really hold a Device pointer, since a failed conversion yields null and the id()
// call would then crash. An invalid variant converts to an empty list and gives no ids, so it
// looks the same here as a valid empty one.
QList<int> idsOf(const QVariant &variant)
{
    QList<int> ids;
    for (const QVariant &item : variant.toList())
        ids.append(item.value<Device *>()->id());
    return ids;
}

QStringList categoryNames(const QVariant &variant)
{
    QStringList names;
    for (const QVariant &item : variant.toList())
        names.append(item.value<CategoryDevice *>()->categoryName());
    return names;
}

// Gives ids 1 to count, so the unit at index i has id i + 1.
void fill(DeviceList &list, int count)
{
    for (int i = 0; i < count; ++i)
        list.addDevice(makeDevice(i + 1));
}

// No event loop runs inside a test slot, so objects passed to deleteLater() would stay alive until
// later. This delivers the pending deletions at once, for all objects, since the receiver is null.
void deleteDeferred()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls init() before each
// test function, and again before each data row. A slot whose name ends in _data fills the table
// that its namesake reads with QFETCH.
class TestDeviceList : public QObject
{
    Q_OBJECT

private slots:
    // The counter is global and moves whenever an id is handed out. Without the reset, the exact
    // ids expected by idAllocation would depend on which slots ran before it.
    void init() { g_autoIncreaseDeviceId = 1; }

    void limitRefusesEveryAddition();
    void bulkSettersKeepFirstThousand();
    void idAllocation();
    void replaceOrAppend_data();
    void replaceOrAppend();
    void removal();
    void idStrings();
    void lookUps();
    void modelBandAndEnableChecks_data();
    void modelBandAndEnableChecks();
    void tagFilter_data();
    void tagFilter();
    void categoriesInOrderWithTagBuckets();
    void categoriesOfDetectedDevices();
    void categoriesReplacedLater();
    void summarizeByMultiPoint();
    void importChannelSelection();
    void categoryRecord();
    void emptySettingsList();
    void settingsListForwarding();
    void settingsGroupMenu_data();
    void settingsGroupMenu();
    void jsonForms();
};

// Checks that the three ways of adding a single device are all refused at the limit, each with one
// signal, and that a refusal changes neither the list nor the owner of the device.
void TestDeviceList::limitRefusesEveryAddition()
{
    DeviceList list;
    fill(list, DeviceList::MaxDevices);
    const QList<Device *> before = list.getDevices();
    QSignalSpy refused(&list, &DeviceList::addFailedBecauseOfMaxDeviceReached);

    // Gives the refused unit a parent, so the check further down can show that the limit is tested
    // before ownership is taken. As the unit is never adopted, this object also frees it at the
    // end of the slot.
    QObject formerOwner;
    auto *extra = makeDevice(5000);
    extra->setParent(&formerOwner);
    list.addDevice(extra);
    list.insertDevice(0, extra);
    // Even a device that would replace a listed one is refused.
    extra->setIpAddress(before.first()->ipAddress());
    list.replaceOrAppendDevice(extra);

    QCOMPARE(refused.count(), 3);
    QCOMPARE(list.getDevices(), before);
    QCOMPARE(extra->parent(), &formerOwner);
    QCOMPARE(before.first()->parent(), &list);

    // One below the limit is still accepted.
    list.removeDeviceAt(0);
    // Taking a unit out hands it back without destroying it, so it is deleted here. From now on
    // the first entry of before is dangling and must not be used.
    delete before.first();
    list.addDevice(makeDevice(6000));
    QCOMPARE(list.count(), DeviceList::MaxDevices);
    QCOMPARE(refused.count(), 3);
}

// Unlike the single additions, the bulk setters cut an oversized list silently: the first
// MaxDevices units stay and no signal is sent.
void TestDeviceList::bulkSettersKeepFirstThousand()
{
    DeviceList list;
    QList<Device *> devices;
    for (int i = 0; i < DeviceList::MaxDevices + 2; ++i)
        devices.append(makeDevice(i + 1));
    QSignalSpy refused(&list, &DeviceList::addFailedBecauseOfMaxDeviceReached);
    list.setDeviceList(devices);
    QCOMPARE(list.count(), DeviceList::MaxDevices);
    // Shows that the cut drops the tail: with two units too many, the last one kept is the third
    // from the end of the input.
    QCOMPARE(list.getDevices().last(), devices.at(DeviceList::MaxDevices - 1));
    QCOMPARE(refused.count(), 0);

    auto *category = new CategoryDevice(&list);
    category->setSubDevice(devices);
    QCOMPARE(category->getDevices().size(), CategoryDevice::MaxDevices);
    // The category is already full, so appending the same units again adds none.
    category->appendDevices(devices);
    QCOMPARE(category->getDevices().size(), CategoryDevice::MaxDevices);
    // The list adopted every given device, also those beyond the limit.
    for (Device *device : devices)
        QCOMPARE(device->parent(), &list);
}

// Checks how new ids are drawn from both the global counter and the highest id in the list.
void TestDeviceList::idAllocation()
{
    DeviceList fresh;
    // Asking for the id is not a plain read: it moves the counter from 1 to 2 and returns the new
    // value, so two calls never give the same id.
    QCOMPARE(fresh.getMaxIDOfDeviceList(), 2);
    Device *first = makeDevice(0);
    first->setIpAddress(QStringLiteral("127.0.0.1"));
    fresh.replaceOrAppendDevice(first);
    QCOMPARE(first->id(), 4); // the counter moved on to 3 first
    QCOMPARE(first->parent(), &fresh);

    // Starting from 1 again, the listed id 40 outweighs the counter and the result is 41. The next
    // call gives 42, because the counter now stands above every listed id.
    g_autoIncreaseDeviceId = 1;
    DeviceList list;
    list.addDevice(makeDevice(40));
    QCOMPARE(list.getMaxIDOfDeviceList(), 41);
    QCOMPARE(g_autoIncreaseDeviceId, 41);
    QCOMPARE(list.getMaxIDOfDeviceList(), 42);
    // Ids grow even when the list empties: the counter is never reset.
    list.clearDeviceList();
    QCOMPARE(list.getMaxIDOfDeviceList(), 43);
}

// An incoming unit replaces a listed one when either the address or the MAC matches. The rows
// cover each match on its own, the spellings that must count as equal, and the cases that must
// append.
void TestDeviceList::replaceOrAppend_data()
{
    QTest::addColumn<QString>("newIp");
    QTest::addColumn<QString>("newMac");
    QTest::addColumn<int>("replacedIndex"); // -1: appended

    // Listed: index 0 ip 127.0.1.1 mac "", index 1 ip 127.0.1.2 mac 00:1B:44:11:3A:B7.
    QTest::newRow("same ip") << "127.0.1.2"
                             << "" << 1;
    QTest::newRow("ip with blanks") << " 127.0.1.1 "
                                    << "" << 0;
    QTest::newRow("same mac, other ip") << "127.0.9.9"
                                        << "00:1B:44:11:3A:B7" << 1;
    // Case and separators do not count in a MAC, so 00-1b-44-11-3a-b7 and 00:1B:44:11:3A:B7 are
    // the same unit.
    QTest::newRow("mac in other case and separators") << "127.0.9.9"
                                                      << "00-1b-44-11-3a-b7" << 1;
    // Index 0 has an empty MAC as well. If two empty values counted as a match, any unit without a
    // MAC would replace it.
    QTest::newRow("both macs empty") << "127.0.9.9"
                                     << "" << -1;
    QTest::newRow("blank mac") << "127.0.9.9"
                               << "   " << -1;
    QTest::newRow("nothing matches") << "127.0.9.9"
                                     << "00:00:00:00:00:01" << -1;
}

void TestDeviceList::replaceOrAppend()
{
    QFETCH(QString, newIp);
    QFETCH(QString, newMac);
    QFETCH(int, replacedIndex);

    DeviceList list;
    list.addDevice(makeDevice(1));
    list.addDevice(makeDevice(2));
    // Index 0 keeps its empty MAC on purpose, as the rows with an empty or blank MAC need a listed
    // unit they could wrongly match.
    list.getDevices().at(1)->setMacAddress(QStringLiteral("00:1B:44:11:3A:B7"));
    list.getDevices().at(1)->setIsUnDetectedSimple(false);
    const QList<Device *> before = list.getDevices();

    // The id 999 is a marker that must vanish in both outcomes: a replacement takes over the id of
    // the old record, and an appended unit gets a new id above the listed 1 and 2.
    auto *incoming = makeDevice(999);
    incoming->setIpAddress(newIp);
    incoming->setMacAddress(newMac);
    list.replaceOrAppendDevice(incoming);

    QCOMPARE(incoming->parent(), &list);
    // Appended units end here, since the steps below use the index to look up the replaced record
    // and -1 is no valid position.
    if (replacedIndex < 0) {
        QCOMPARE(list.count(), 3);
        QCOMPARE(list.getDevices().last(), incoming);
        QVERIFY(incoming->id() > 2 && incoming->id() != 999);
        return;
    }
    // A QPointer turns null when its object is destroyed, so the check below can tell a released
    // record from a deleted one.
    QPointer<Device> replaced = before.at(replacedIndex);
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.getDevices().at(replacedIndex), incoming);
    QCOMPARE(incoming->id(), replaced->id());
    // The detection flag moves over together with the id, so the new record stands in for the old
    // one in both respects.
    QCOMPARE(incoming->isUnDetectedSimple(), replaced->isUnDetectedSimple());
    // The replaced record is released, not destroyed.
    QVERIFY(replaced);
    QCOMPARE(replaced->parent(), nullptr);
    // Once replaced, the record has no parent, so nothing else would free it.
    delete replaced.data();
}

void TestDeviceList::removal()
{
    DeviceList list;
    fill(list, 3);
    QPointer<Device> second = list.getDevices().at(1);
    // Positions just outside the range, -1 and the count itself, are ignored and leave the list
    // unchanged.
    list.removeDeviceAt(-1);
    list.removeDeviceAt(3);
    QCOMPARE(list.count(), 3);

    // The address contains letters so that the next call can show both that case is ignored and
    // that surrounding blanks are trimmed.
    second->setIpAddress(QStringLiteral("127.0.0.AB"));
    list.removeDeviceByIpAddress(QStringLiteral("  127.0.0.ab "));
    QCOMPARE(idsOf(list.getDevices()), (QList<int>{1, 3}));
    QVERIFY(second);
    QCOMPARE(second->parent(), nullptr);
    delete second.data();
    list.removeDeviceByIpAddress(QStringLiteral("127.0.0.200"));
    QCOMPARE(list.count(), 2);

    // Inserting keeps the position within the list.
    list.insertDevice(1, makeDevice(7));
    // Positions outside the list are moved to the nearest end. Starting from {1, 3}, the three
    // calls give {1, 7, 3}, then {1, 7, 3, 8} for 99, then {9, 1, 7, 3, 8} for -5.
    list.insertDevice(99, makeDevice(8));
    list.insertDevice(-5, makeDevice(9));
    QCOMPARE(idsOf(list.getDevices()), (QList<int>{9, 1, 7, 3, 8}));

    // Clearing keeps the records as the list's children.
    QPointer<Device> kept = list.getDevices().first();
    list.clearDeviceList();
    QCOMPARE(list.count(), 0);
    QVERIFY(kept);
    // As children they are freed with the list, and pointers to them stay valid until then.
    QCOMPARE(kept->parent(), &list);
}

// Covers the text form of id lists, in which a colon follows each id, and the functions that write
// and parse it.
void TestDeviceList::idStrings()
{
    DeviceList list;
    QCOMPARE(list.getAllIDOfDeviceList(), QString());
    // The ids have gaps, so a function that mixed up ids and positions would give a visibly
    // different result.
    for (int id : {3, 5, 9, 11, 12, 13})
        list.addDevice(makeDevice(id));
    QCOMPARE(list.getAllIDOfDeviceList(), QStringLiteral("3:5:9:11:12:13:"));
    // The arguments are positions, not ids, and both ends are included: positions 2 to 5 hold 9,
    // 11, 12 and 13. The order of the two does not matter, and one position outside the list makes
    // the whole result empty, as with 6 in a list of six.
    QCOMPARE(list.getListShiftDeviceId(5, 2), QStringLiteral("9:11:12:13:"));
    QCOMPARE(list.getListShiftDeviceId(2, 5), list.getListShiftDeviceId(5, 2));
    QCOMPARE(list.getListShiftDeviceId(1, 1), QStringLiteral("5:"));
    QCOMPARE(list.getListShiftDeviceId(2, 6), QString());
    QCOMPARE(list.getListShiftDeviceId(-1, 2), QString());

    // The closing colon is optional. Only the last item that is not empty counts, so "3:x:" gives
    // -1 and does not fall back to 3.
    QCOMPARE(DeviceList::getIDOfLastDevice(QStringLiteral("3:7:")), 7);
    QCOMPARE(DeviceList::getIDOfLastDevice(QStringLiteral("3:7")), 7);
    QCOMPARE(DeviceList::getIDOfLastDevice(QString()), -1);
    QCOMPARE(DeviceList::getIDOfLastDevice(QStringLiteral(":::")), -1);
    QCOMPARE(DeviceList::getIDOfLastDevice(QStringLiteral("3:x:")), -1);
    // Empty and unreadable items are skipped, while order and duplicates are kept.
    QCOMPARE(DeviceList::getListIdFromString(QStringLiteral("3::x:5:3:")), (QList<int>{3, 5, 3}));
    QCOMPARE(DeviceList::getListIdFromString(QString()), QList<int>());
    // The result follows the order of the list, not that of the text: "13:3:99:" gives 3 before
    // 13, and the unknown 99 is dropped.
    QCOMPARE(idsOf(list.getDevicesFromIdString(QStringLiteral("13:3:99:"))), (QList<int>{3, 13}));
}

void TestDeviceList::lookUps()
{
    DeviceList list;
    // Codes 0 and 2 on one unit let it be found under either code further down.
    Device *lark = makeDevice(4, CATEGORY_WIRELESS_MICROPHONE, {0, 2});
    lark->setModelName(MODEL_NAME_LARK_RX);
    // Puts a cell in group 0, so the group look-ups compare against a table that is not empty.
    lark->groupChannel()->addFirstCell(new CellElement(0, 3, 470.5));
    list.addDevice(lark);
    list.addDevice(makeDevice(6, CATEGORY_BATTERY_CHARGER, {0}));
    Device *unmatched = makeDevice(8);
    list.addDevice(unmatched);
    Device *matched = makeDevice(9);
    matched->setMatchedStatus(true);
    list.addDevice(matched);

    QCOMPARE(list.findDeviceById(6), list.getDevices().at(1));
    QCOMPARE(list.findDeviceById(77), nullptr);
    QCOMPARE(list.getModelNameOfDevice(4), MODEL_NAME_LARK_RX);
    QCOMPARE(list.getBandNameOfDevice(4), QStringLiteral("B1"));
    QCOMPARE(list.getTypeOfDeviceFromID(6), CATEGORY_BATTERY_CHARGER);
    // An unknown id must give text that is empty but not null, a difference that an ordinary
    // string comparison would not show.
    for (const QString &text :
         {list.getModelNameOfDevice(77), list.getBandNameOfDevice(77), list.getTypeOfDeviceFromID(77)}) {
        QVERIFY(text.isEmpty() && !text.isNull());
    }
    // For a known id the list passes on the device's own answer. For an unknown id the text getter
    // gives Blank_String and the two variant getters give an invalid QVariant.
    QCOMPARE(list.getMinChannelOfGroupInDevice(4, 0), lark->getMinChannelOfGroup(0));
    QCOMPARE(list.getMinChannelOfGroupInDevice(77, 0), Blank_String);
    QCOMPARE(list.getListChannelOfGroupInDevice(4, 0), lark->getListChannelOfGroup(0));
    QVERIFY(!list.getListChannelOfGroupInDevice(77, 0).isValid());
    QCOMPARE(list.getListGroupOfDevice(4).toStringList(), lark->getListGroupOfDevice());
    QVERIFY(!list.getListGroupOfDevice(77).isValid());

    QCOMPARE(list.findDeviceByIpAddress(QStringLiteral(" 127.0.1.8 ")), unmatched);
    QCOMPARE(list.findDeviceByIpAddress(QStringLiteral("127.0.1.80")), nullptr);
    QCOMPARE(idsOf(list.getDevicesOfMultiPoint(2)), QList<int>{4});
    // Code 0 is matched like any other code, yet units 8 and 9 are missing because they have no
    // channels at all.
    QCOMPARE(idsOf(list.getDevicesOfMultiPoint(0)), (QList<int>{4, 6}));
    QCOMPARE(idsOf(list.getDevicesOfMultiPoint(3)), QList<int>());

    // Returns the units not yet marked as matched. Unit 4 drops out by its model, 6 by its type
    // and 9 by its status, which leaves 8. Blanks around the type are ignored.
    QCOMPARE(idsOf(list.getDeviceListMatched(MODEL_NAME_WREN_RX, QStringLiteral("B1"),
                                             QStringLiteral(" Wireless Microphone "))),
             QList<int>{8});
    // The band is compared with its case, so "b1" does not find "B1".
    QCOMPARE(idsOf(list.getDeviceListMatched(MODEL_NAME_WREN_RX, QStringLiteral("b1"),
                                             CATEGORY_WIRELESS_MICROPHONE)),
             QList<int>());

    list.resetAllMultiPointOfChannels();
    QCOMPARE(idsOf(list.getDevicesOfMultiPoint(2)), QList<int>());
}

void TestDeviceList::modelBandAndEnableChecks_data()
{
    // The column "similar" says whether the units share model and band. The column "enabled" needs
    // just one enabled unit, so "2:1:" is true although unit 2 is not enabled.
    QTest::addColumn<QString>("ids");
    QTest::addColumn<bool>("similar");
    QTest::addColumn<bool>("enabled");

    // Ids 1 and 2: Wren B1 (1 enabled, 2 not); 3: Wren B2; 4: Lark B1.
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("only separators") << ":::" << false << false;
    // Unknown ids do not count against either answer, so "77:" and "70:71:" are true for both.
    // Text without any id is false for both.
    QTest::newRow("one unknown id") << "77:" << true << true;
    QTest::newRow("one listed id") << "2:" << true << false;
    QTest::newRow("same model and band") << "2:1:" << true << true;
    QTest::newRow("other band") << "1:3:" << false << true;
    QTest::newRow("other model") << "4:1:" << false << true;
    QTest::newRow("unknown ids only") << "70:71:" << true << true;
    QTest::newRow("unreadable item beside one id") << "x:2:" << true << false;
}

void TestDeviceList::modelBandAndEnableChecks()
{
    QFETCH(QString, ids);
    DeviceList list;
    for (int id = 1; id <= 4; ++id)
        list.addDevice(makeDevice(id));
    list.getDevices().at(0)->setAppEnable(true);
    list.getDevices().at(2)->setBandName(QStringLiteral("B2"));
    list.getDevices().at(3)->setModelName(MODEL_NAME_LARK_RX);
    // QTEST compares the result with the column of the given name in the current row.
    QTEST(list.isSimilarModelBand(ids), "similar");
    QTEST(list.isDevicesEnable(ids), "enabled");
}

void TestDeviceList::tagFilter_data()
{
    // A unit with no tag on itself or its channels passes every filter, which is why 4 is in all
    // expected lists. A tag on a channel counts for its unit, so 5 passes for red but not for
    // blue.
    QTest::addColumn<bool>("andMode");
    QTest::addColumn<QList<int>>("selected"); // 0 red, 1 blue
    QTest::addColumn<QList<int>>("expected");

    // Units: 1 red, 2 blue, 3 red and blue, 4 untagged, 5 with a red channel only.
    QTest::newRow("and, red and blue") << true << QList<int>{0, 1} << QList<int>{3, 4};
    QTest::newRow("and, red") << true << QList<int>{0} << QList<int>{1, 3, 4, 5};
    // In this mode the expected order follows the tags first and the list second: red gives 1, 3,
    // 4 and 5, then blue adds only 2, because 3 and 4 are already present.
    QTest::newRow("or, blue then red") << false << QList<int>{0, 1} << QList<int>{1, 3, 4, 5, 2};
    QTest::newRow("or, blue") << false << QList<int>{1} << QList<int>{2, 3, 4};
    QTest::newRow("none selected, and") << true << QList<int>{} << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("none selected, or") << false << QList<int>{} << QList<int>{1, 2, 3, 4, 5};
}

void TestDeviceList::tagFilter()
{
    QFETCH(bool, andMode);
    QFETCH(QList<int>, selected);
    QFETCH(QList<int>, expected);

    QObject owner;
    auto tag = [&owner](int id, const QString &name, const QString &color) {
        auto *t = new Tag(id, name, color, false);
        t->setParent(&owner);
        return t;
    };
    const QList<Tag *> tags{tag(1, QStringLiteral("Red"), QStringLiteral("#ff0000")),
                            tag(2, QStringLiteral("Blue"), QStringLiteral("#0000ff"))};
    for (int index : selected)
        tags.at(index)->setTagSelected(true);

    DeviceList list;
    // Only unit 5 gets a channel, the one that carries its tag below.
    for (int id = 1; id <= 5; ++id)
        list.addDevice(makeDevice(id, CATEGORY_WIRELESS_MICROPHONE, id == 5 ? QList<int>{0} : QList<int>{}));
    const QList<Device *> devices = list.getDevices();
    // The tags on the units have ids of their own, 10 to 14, while the tags used for filtering
    // have 1 and 2. A match therefore has to come from name and colour, not from the id.
    devices.at(0)->addTag(tag(10, QStringLiteral("Red"), QStringLiteral("#ff0000")));
    devices.at(1)->addTag(tag(11, QStringLiteral("Blue"), QStringLiteral("#0000ff")));
    devices.at(2)->addTag(tag(12, QStringLiteral("Red"), QStringLiteral("#ff0000")));
    devices.at(2)->addTag(tag(13, QStringLiteral("Blue"), QStringLiteral("#0000ff")));
    devices.at(4)->getChannels().first()->addTag(tag(14, QStringLiteral("Red"), QStringLiteral("#ff0000")));

    QVERIFY(list.andFilterTags()); // the default mode
    list.setAndFilterTags(andMode);
    // Both functions must give the same units in the same order for the same tags and mode.
    QCOMPARE(idsOf(list.deviceList(tags)), expected);
    QCOMPARE(idsOf(list.filterDevicesByTags(tags)), expected);
}

void TestDeviceList::categoriesInOrderWithTagBuckets()
{
    QObject owner;
    // Each call makes a separate Tag object with equal content, all freed by owner.
    auto tag = [&owner]() {
        auto *t = new Tag(1, QStringLiteral("Red"), QStringLiteral("#ff0000"), false);
        t->setParent(&owner);
        return t;
    };

    DeviceList list;
    // Receivers: 1 untagged, 2 only a tagged channel, 3 tagged with a tagged channel, 4 tagged only.
    for (int id = 1; id <= 4; ++id)
        list.addDevice(makeDevice(id, CATEGORY_WIRELESS_MICROPHONE, {0}));
    // The types are added as microphones, charger, monitor and charger again, so neither the
    // section order nor the grouping expected below could come from the order of the list alone.
    list.addDevice(makeDevice(5, CATEGORY_BATTERY_CHARGER));
    list.addDevice(makeDevice(6, CATEGORY_IN_EAR_MONITOR));
    list.addDevice(makeDevice(7, CATEGORY_BATTERY_CHARGER));
    const QList<Device *> devices = list.getDevices();
    devices.at(1)->getChannels().first()->addTag(tag());
    devices.at(2)->addTag(tag());
    devices.at(2)->getChannels().first()->addTag(tag());
    devices.at(3)->addTag(tag());
    devices.at(6)->addTag(tag());

    // No tag selected: tags move no unit; the list and its sections keep the
    // units' own order.
    const QVariant categories = list.deviceListCategorySpecial({tag()}, false);
    QCOMPARE(idsOf(list.getDevices()), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(categoryNames(categories),
             (QStringList{CATEGORY_BATTERY_CHARGER, CATEGORY_IN_EAR_MONITOR, CATEGORY_WIRELESS_MICROPHONE}));
    const QList<CategoryDevice *> records = list.getCategoryList();
    QCOMPARE(idsOf(records.at(0)->subDevice()), (QList<int>{5, 7}));
    QCOMPARE(idsOf(records.at(1)->subDevice()), QList<int>{6});
    QCOMPARE(idsOf(records.at(2)->subDevice()), (QList<int>{1, 2, 3, 4}));

    // haveSort keeps the current categories.
    list.addDevice(makeDevice(8, QStringLiteral("Another Type")));
    // The new unit has a type without a section. The count stays at 3, so with true the sections
    // are not rebuilt from the list.
    QCOMPARE(categoryNames(list.deviceListCategorySpecial({}, true)).size(), 3);

    // Sorting a part on its own: a stable split into the four tag buckets.
    QList<Device *> part{devices.at(0), devices.at(3), devices.at(1), devices.at(2)};
    // The buckets are, in order: tagged with a tagged channel (3), tagged only (4), tagged on a
    // channel only (2) and untagged (1). The input order 1, 4, 2, 3 thus becomes 3, 4, 2, 1.
    DeviceList::sortListDeviceBaseTag(part);
    QCOMPARE(idsOf(part), (QList<int>{3, 4, 2, 1}));

    // A selected tag: categories from the filtered devices, the list keeps its order.
    for (Device *other : {devices.at(0), devices.at(5), list.getDevices().last()}) {
        // Units 1, 6 and 8 get a blue tag because an untagged unit would pass the red filter. Unit
        // 5 stays untagged and therefore remains in the result.
        auto *blue = new Tag(2, QStringLiteral("Blue"), QStringLiteral("#0000ff"), false);
        blue->setParent(&owner);
        other->addTag(blue);
    }
    Tag *selected = tag();
    selected->setTagSelected(true);
    list.setAndFilterTags(false);
    const QVariant filtered = list.deviceListCategorySpecial({selected}, false);
    QCOMPARE(idsOf(list.getDevices()), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Unit 6 was the only monitor and unit 8 the only one of its type, so their sections disappear
    // with them.
    QCOMPARE(categoryNames(filtered), (QStringList{CATEGORY_BATTERY_CHARGER, CATEGORY_WIRELESS_MICROPHONE}));
    // With a tag selected, the tag buckets order each section: 7 is tagged and comes before the
    // untagged 5, and unit 1 is gone from the microphones.
    QCOMPARE(idsOf(list.getCategoryList().at(0)->subDevice()), (QList<int>{7, 5}));
    QCOMPARE(idsOf(list.getCategoryList().at(1)->subDevice()), (QList<int>{3, 4, 2}));
}

// Checks that a list can be told to leave powered-off units out of its sections, and that it does
// not do so by default.
void TestDeviceList::categoriesOfDetectedDevices()
{
    DeviceList detected;
    detected.setPoweredOnlyCategories(true);
    QVERIFY(detected.poweredOnlyCategories());
    detected.addDevice(makeDevice(1));
    detected.addDevice(makeDevice(2, CATEGORY_BATTERY_CHARGER));
    detected.addDevice(makeDevice(3));
    detected.getDevices().at(1)->setDevicePowerStatus(false);
    detected.getDevices().at(2)->setDevicePowerStatus(false);

    const QVariant categories = detected.deviceListCategory(false);
    // The only charger is switched off, so its section is left out altogether, not shown empty.
    QCOMPARE(categoryNames(categories), QStringList{CATEGORY_WIRELESS_MICROPHONE});
    QCOMPARE(idsOf(detected.getCategoryList().first()->subDevice()), QList<int>{1});
    // The list itself keeps its order and its powered-off devices.
    QCOMPARE(idsOf(detected.getDevices()), (QList<int>{1, 2, 3}));

    // A list without the setting still builds a section for a unit that is switched off.
    DeviceList project;
    project.addDevice(makeDevice(1));
    project.getDevices().first()->setDevicePowerStatus(false);
    QCOMPARE(categoryNames(project.deviceListCategory(false)), QStringList{CATEGORY_WIRELESS_MICROPHONE});
}

// Rebuilding the sections makes new records. The former ones leave the list at once but are
// destroyed only through a deferred delete.
void TestDeviceList::categoriesReplacedLater()
{
    DeviceList list;
    list.addDevice(makeDevice(1));
    list.deviceListCategory(false);
    QPointer<CategoryDevice> former = list.getCategoryList().first();
    QCOMPARE(former->parent(), &list);
    list.deviceListCategory(false);
    // Still valid for a screen that holds the former list, gone after the event loop ran.
    QVERIFY(former);
    QVERIFY(!list.getCategoryList().contains(former.data()));
    deleteDeferred();
    QVERIFY(!former);
}

// Checks the reordering of one section by the multipoint codes of its units' channels.
void TestDeviceList::summarizeByMultiPoint()
{
    DeviceList list;
    list.addDevice(makeDevice(1, CATEGORY_WIRELESS_MICROPHONE, {0, 0}));
    // Unit 2 carries the codes 3 and 1. It is listed once, under 1, ahead of unit 6 with the same
    // code.
    list.addDevice(makeDevice(2, CATEGORY_WIRELESS_MICROPHONE, {3, 1}));
    list.addDevice(makeDevice(3, CATEGORY_WIRELESS_MICROPHONE, {2}));
    list.addDevice(makeDevice(4, CATEGORY_WIRELESS_MICROPHONE, {5, 0}));
    list.addDevice(makeDevice(5));
    list.addDevice(makeDevice(6, CATEGORY_WIRELESS_MICROPHONE, {1}));
    list.addDevice(makeDevice(7, CATEGORY_WIRELESS_MICROPHONE, {9}));
    list.addDevice(makeDevice(8, CATEGORY_BATTERY_CHARGER));
    list.deviceListCategory(false);
    // The charger section comes first, so the microphones are at index 1. The next check guards
    // that assumption.
    CategoryDevice *microphones = list.getCategoryList().at(1);
    QCOMPARE(microphones->categoryName(), CATEGORY_WIRELESS_MICROPHONE);

    QSignalSpy changed(microphones, &CategoryDevice::categoryDeviceChanged);
    // A name without a section changes nothing and sends no signal.
    list.summarizeDeviceByMP(QStringLiteral("Unknown"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(idsOf(microphones->subDevice()), (QList<int>{1, 2, 3, 4, 5, 6, 7}));

    list.summarizeDeviceByMP(QStringLiteral(" Wireless Microphone "));
    QCOMPARE(changed.count(), 1);
    // Codes 1..5 in order, then the devices without a code; a code from
    // outside the multipoint groups is kept at the end.
    QCOMPARE(idsOf(microphones->subDevice()), (QList<int>{2, 6, 3, 4, 1, 5, 7}));
    // Only the section is reordered; the list keeps its own order.
    QCOMPARE(idsOf(list.getDevices()), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

void TestDeviceList::importChannelSelection()
{
    QObject owner;
    // One tag serves as the choice in the import screen and the other hangs on unit 2. Their ids
    // differ while name and colour agree, so the match cannot rest on the id.
    auto *red = new Tag(1, QStringLiteral("Red"), QStringLiteral("#ff0000"), false);
    red->setParent(&owner);
    auto *deviceTag = new Tag(2, QStringLiteral("Red"), QStringLiteral("#ff0000"), false);
    deviceTag->setParent(&owner);
    auto *mp3 = new MultiPointData(&owner);
    mp3->setMPCode(3);

    DeviceList list;
    list.addDevice(makeDevice(1, CATEGORY_WIRELESS_MICROPHONE, {3})); // in group 3, untagged
    list.addDevice(makeDevice(2, CATEGORY_WIRELESS_MICROPHONE, {0})); // tagged
    list.addDevice(makeDevice(3, CATEGORY_WIRELESS_MICROPHONE, {0})); // untagged, no group
    list.getDevices().at(1)->addTag(deviceTag);
    list.getDevices().at(0)->setAppEnable(true);
    list.getDevices().at(2)->setAppEnable(true);

    // Nothing selected: everything, or the enabled devices.
    QCOMPARE(idsOf(list.deviceListImportChannel({red}, {mp3}, false)), (QList<int>{1, 2, 3}));
    QCOMPARE(idsOf(list.deviceListImportChannel({red}, {mp3}, true)), (QList<int>{1, 3}));

    // A tag (untagged units carry every tag), then the multipoint group.
    red->setTagSelectImportChannel(true);
    mp3->setSelectedInSWImportChannel(true);
    // The two choices add up: red already brings in 1, 2 and 3, and group 3 adds unit 1, which is
    // not listed twice. If both had to hold, only 1 would be left.
    QCOMPARE(idsOf(list.deviceListImportChannel({red}, {mp3}, false)), (QList<int>{1, 2, 3}));
    red->setTagSelectImportChannel(false);
    QCOMPARE(idsOf(list.deviceListImportChannel({red}, {mp3}, false)), QList<int>{1});
    list.getDevices().at(0)->setAppEnable(false);
    // Group 3 is still selected but its only unit is now disabled, so the result is empty. It does
    // not fall back to all enabled units, as it would with nothing selected.
    QCOMPARE(idsOf(list.deviceListImportChannel({red}, {mp3}, true)), QList<int>());
}

void TestDeviceList::categoryRecord()
{
    CategoryDevice category;
    QSignalSpy changed(&category, &CategoryDevice::categoryDeviceChanged);
    category.setCategoryName(CATEGORY_BATTERY_CHARGER);
    // Setting the same name again must not signal a change, so the count stays at 1.
    category.setCategoryName(CATEGORY_BATTERY_CHARGER);
    QCOMPARE(changed.count(), 1);
    // Reads the value by name through the meta-object, which also proves that the property is
    // declared.
    QCOMPARE(category.property("categoryName").toString(), CATEGORY_BATTERY_CHARGER);

    // The category takes no ownership, so the slot has to hold the units itself.
    std::unique_ptr<Device> a(makeDevice(1));
    std::unique_ptr<Device> b(makeDevice(2));
    // Appending sends no signal, while setting the whole list does: the count stays at 1 here and
    // rises to 2 after the next call. Setting also replaces what was appended.
    category.appendDevices({a.get()});
    QCOMPARE(changed.count(), 1);
    category.setSubDevice({b.get(), a.get()});
    QCOMPARE(changed.count(), 2);
    QCOMPARE(idsOf(category.property("subDevice")), (QList<int>{2, 1}));
    // The category does not own its devices.
    QCOMPARE(a->parent(), nullptr);
}

// With no settings device present, each getter must return its fallback and each setter must do
// nothing, without touching a missing device.
void TestDeviceList::emptySettingsList()
{
    DeviceList list;
    QCOMPARE(list.getFirstEditedDevice(), nullptr);
    QCOMPARE(list.getDeviceSetting().toList().size(), 0);
    QCOMPARE(list.getMinChannelOfGroup(0), Blank_String);
    QCOMPARE(list.getRxChannelName(0), QString(QLatin1String("")));
    // Here the variants hold an empty string and are valid, unlike the look-ups by device id,
    // which give an invalid variant for an unknown id.
    QCOMPARE(list.getListChannelOfGroup(0), QVariant(QString(QLatin1String(""))));
    QCOMPARE(list.getListGroupOfDeviceSetting(), QVariant(QString(QLatin1String(""))));
    QCOMPARE(list.getEnableChannels(), QVariant(QString(QLatin1String(""))));
    QCOMPARE(list.getValueGroupChannelCell(0, 0), QString(QLatin1String("")));
    QCOMPARE(list.findIndexOfGroupAndChannelBaseOnFrequency(470.0, 0), -1);
    QCOMPARE(list.findIndexOfGroupAndChannelBKBaseOnFrequencyBK(470.0, 0), -1);
    QCOMPARE(list.updateIndexGroupChannelUsing(), false);
    QVERIFY(list.getPreDataBeforeImportGroupChannel().isEmpty());
    // The setters have nothing to act on.
    list.updateIpAddress(QStringLiteral("127.0.0.2"));
    list.updateSubnetmask(QStringLiteral("255.0.0.0"));
    list.setEnableValueChannel(0, true);
    list.setFrequencyValueForGroupChannel(0, 0, 470.0);
    list.resetGroupChannel();
    // The null argument is harmless only because there is no device to reset.
    list.resetRX(0, nullptr);
    list.applyGroupChannelFromScreen({}, {}, {});
    list.updateGroupChannel({}, {}, {});
    QCOMPARE(list.getFirstEditedDevice(), nullptr);
}

// Checks that the settings calls act on the first device of the settings list, which the list
// adopts.
void TestDeviceList::settingsListForwarding()
{
    DeviceList list;
    Device *summary = makeDevice(0, CATEGORY_WIRELESS_MICROPHONE, {0, 0});
    Channel *first = summary->getChannels().at(0);
    first->setChannelName(QStringLiteral("Vocal"));
    first->setGroup(QStringLiteral("01"));
    first->setChannel(QStringLiteral("02"));
    first->setFrequency(470.125);
    first->setGroupBackup(QStringLiteral("03"));
    first->setChannelBackup(QStringLiteral("04"));
    first->setFrequencyBackup(480.5);
    list.setDeviceSettingList({summary});
    QCOMPARE(summary->parent(), &list);
    QCOMPARE(list.getFirstEditedDevice(), summary);
    QCOMPARE(list.getDeviceSetting().toList().size(), 1);

    QCOMPARE(list.getRxChannelName(0), QStringLiteral("Vocal"));
    // The device has two channels, so index 2 is just past the end. It gives empty text, as does a
    // negative index.
    QCOMPARE(list.getRxChannelName(2), QString(QLatin1String("")));
    QCOMPARE(list.getRxChannelName(-1), QString(QLatin1String("")));

    const QVariantMap pre = list.getPreDataBeforeImportGroupChannel();
    // The number at the end of a key counts channels from 1, so the values of channel index 0 are
    // found under "strGroup1" and the like.
    QCOMPARE(pre.value(QStringLiteral("strGroup1")).toString(), QStringLiteral("01"));
    QCOMPARE(pre.value(QStringLiteral("strChannel1")).toString(), QStringLiteral("02"));
    QCOMPARE(pre.value(QStringLiteral("dFrequency1")).toDouble(), 470.125);
    QCOMPARE(pre.value(QStringLiteral("strGroupBK1")).toString(), QStringLiteral("03"));
    QCOMPARE(pre.value(QStringLiteral("strChannelBK1")).toString(), QStringLiteral("04"));
    QCOMPARE(pre.value(QStringLiteral("dFrequencyBK1")).toDouble(), 480.5);
    // The second channel never got a frequency and reports -1. A missing key would read as 0, so
    // this also shows that the entry exists.
    QCOMPARE(pre.value(QStringLiteral("dFrequency2")).toDouble(), -1.0);

    list.updateIpAddress(QStringLiteral("127.0.0.2"));
    list.updateSubnetmask(QStringLiteral("255.0.0.0"));
    QCOMPARE(summary->ipAddress(), QStringLiteral("127.0.0.2"));
    QCOMPARE(summary->ipSubnetMask(), QStringLiteral("255.0.0.0"));

    list.setEnableValueChannel(1, true);
    // The states come back as text, one entry for each of the GroupCount groups, however few
    // channels the device has.
    QCOMPARE(list.getEnableChannels().toStringList().value(1), QStringLiteral("true"));
    QCOMPARE(list.getEnableChannels().toStringList().size(), GroupChannel::GroupCount);
    list.setFrequencyValueForGroupChannel(1, 4, 500.25);
    QCOMPARE(list.getValueGroupChannelCell(1, 4), summary->getValueGroupChannelCell(1, 4));
    // Two empty strings would also pass the comparison above, so the value has to be shown to be
    // present.
    QVERIFY(!list.getValueGroupChannelCell(1, 4).isEmpty());

    // The template's own cells may be handed back to it.
    const QList<CellElement *> cells = summary->groupChannel()->getFirstList();
    // The cells passed in belong to the table being updated. An update that emptied the table
    // before reading them would lose the 500.25 set above, so the checks read the table again
    // afterwards.
    list.updateGroupChannel(summary->groupChannel()->getEnableList(), cells, {});
    QCOMPARE(summary->groupChannel()->getFirstList().size(), cells.size());
    QCOMPARE(summary->groupChannel()->getFirstList().first()->freqValue(), 500.25);

    // A new summary replaces the former one, which goes once the event loop ran.
    QPointer<Device> former = summary;
    // The former settings device is not destroyed at once, so a pointer to it stays usable until
    // deferred deletions are handled.
    list.setDeviceSettingList({makeDevice(0)});
    QVERIFY(former);
    deleteDeferred();
    QVERIFY(!former);
}

void TestDeviceList::settingsGroupMenu_data()
{
    // An empty model stands for a table without any cells.
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("entries");

    // Cells in groups 0, 4 and 9 (and 12 for a Lark); groups 0 and 9 enabled.
    QTest::newRow("Wren: no group, then the enabled groups with cells")
        << MODEL_NAME_WREN_RX << QStringList{"--", "01", "10"};
    // The names here follow from the group index: 0 gives BA, 4 gives BE, 9 gives BJ and 12 gives
    // B2. Whether a group is enabled does not matter for this model, so 4 and 12 appear, while the
    // Wren menu lists only "01" and "10" for groups 0 and 9.
    QTest::newRow("Lark: no group, then the names of the groups with cells")
        << MODEL_NAME_LARK_RX << QStringList{"--", "BA", "BE", "BJ", "B2"};
    QTest::newRow("a table without cells: no group only") << QString() << QStringList{"--"};
}

// The group menus of the settings dialog: their first entry chooses no
// group, every other one the group it names.
void TestDeviceList::settingsGroupMenu()
{
    QFETCH(QString, model);
    QFETCH(QStringList, entries);

    DeviceList list;
    Device *summary = makeDevice(0, CATEGORY_WIRELESS_MICROPHONE, {0});
    // For an empty model the device keeps the Wren model from makeDevice and gets no cells.
    if (!model.isEmpty()) {
        summary->setModelName(model);
        GroupChannel *table = summary->groupChannel();
        for (int group : {0, 4, 9, 12})
            table->addFirstCell(new CellElement(group, 0, 500.0 + group));
        table->editValueEnable(0, true);
        table->editValueEnable(9, true);
    }
    list.setDeviceSettingList({summary});
    // The entry "--" is put in front by the list. The device itself returns only the groups, which
    // is why the next check leaves out the first entry.
    QCOMPARE(list.getListGroupOfDeviceSetting().toStringList(), entries);
    // The unit's own group list is left as it is.
    QCOMPARE(summary->getListGroupOfDevice(), entries.mid(1));
}

void TestDeviceList::jsonForms()
{
    DeviceList list;
    list.addDevice(makeDevice(1));
    list.addDevice(makeDevice(2, CATEGORY_BATTERY_CHARGER));
    QJsonArray tags;
    QJsonObject tag;
    tag.insert(QStringLiteral("name"), QStringLiteral("Red"));
    tag.insert(QStringLiteral("rgb"), QStringLiteral("#ff0000"));
    tags.append(tag);

    const QJsonObject object = list.convertDeviceListToJson(false, tags);
    // QJsonObject returns its keys sorted, so this comparison does not depend on the order of
    // insertion.
    QCOMPARE(object.keys(), (QStringList{QStringLiteral("device_list"), QStringLiteral("tag_list")}));
    QCOMPARE(object.value(QStringLiteral("tag_list")).toArray(), tags);
    const QJsonArray devices = object.value(QStringLiteral("device_list")).toArray();
    QCOMPARE(devices.size(), 2);
    // The array keeps the order of the list, and each entry is exactly what the device itself
    // produces for the same flag.
    QCOMPARE(devices.at(1).toObject(), list.getDevices().at(1)->convertDeviceToJsonObject(false));
    QVERIFY(list.convertDeviceListToJson(true, tags)
                .value(QStringLiteral("device_list"))
                .toArray()
                .at(0)
                .toObject()
                .contains(QStringLiteral("device_settings")));

    // The document wraps the same object under "device_list_info" and adds the program version,
    // the date and the time beside it.
    const QByteArray text = list.convertDeviceListToJsonDocument(true, tags);
    QVERIFY(text.contains("\n    ")); // indented
    const QJsonObject root = QJsonDocument::fromJson(text).object();
    QCOMPARE(root.value(QStringLiteral("device_list_info")).toObject(),
             list.convertDeviceListToJson(true, tags));
    QCOMPARE(root.value(QStringLiteral("app_ver")).toString(), APP_VERSION);
    // The time and date depend on the clock, so only their form is checked. The words in the date
    // are matched as any text without blanks, which leaves the language of the names open.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"))
                .match(root.value(QStringLiteral("time")).toString())
                .hasMatch());
    QVERIFY(QRegularExpression(QStringLiteral("^\\S+ \\S+ \\d{1,2} \\d{4}$"))
                .match(root.value(QStringLiteral("date")).toString())
                .hasMatch());
}

// Runs the slots with a QCoreApplication, so no display is needed. The class with Q_OBJECT is
// defined in a .cpp file, so its moc output has to be included after it; without that the
// meta-object would be undefined at link time.
QTEST_GUILESS_MAIN(TestDeviceList)
#include "tst_devicelist.moc"
