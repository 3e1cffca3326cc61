// The settings summary: markers per value type, different models, chargers,
// the table merge and the group/channel check, and that the summary shares
// nothing with the units it was made from.

#include "common/constants.h"
#include "model/cellelement.h"
#include "model/channel.h"
#include "model/chargerportdata.h"
#include "model/device.h"
#include "model/devicesettingssummary.h"
#include "model/groupchannel.h"

#include <QPointer>
#include <QtTest>

#include <memory>

namespace {

// Owns the units of one test and the settings list built from them.
struct Fixture
{
    // Must stay the first member. It is constructed before summary takes its address and destroyed
    // after summary is gone. The helpers below pass it as parent to each Device they create, while
    // the two lists hold bare pointers and free nothing.
    QObject owner;
    QList<Device *> devices;
    QList<Device *> settings;
    DeviceSettingsSummary summary{&owner};

    // Sets id and deviceID to the same number, so a test that needs them to disagree must change
    // one afterwards. The id also ends the IP address, so two receivers with different ids never
    // share one. Channels get rx texts counted from 1, so the channel at index 1 carries "2".
    Device *receiver(int id, const QString &model, int channels)
    {
        auto *device = new Device(&owner);
        device->setId(id);
        device->setDeviceID(id);
        device->setModelName(model);
        device->setDeviceType(CATEGORY_WIRELESS_MICROPHONE);
        device->setIpAddress(QStringLiteral("10.0.0.%1").arg(id));
        for (int i = 0; i < channels; ++i) {
            auto *channel = new Channel(device);
            channel->setRx(QString::number(i + 1));
            device->addChannel(channel);
        }
        devices.append(device);
        return device;
    }

    // Builds two bays numbered 1 and 2, each with one port whose number equals the bay's. Unlike
    // receiver(), it leaves deviceID at its default.
    Device *charger(int id)
    {
        auto *device = new Device(&owner);
        device->setId(id);
        device->setModelName(MODEL_NAME_CHARGER);
        device->setDeviceType(CATEGORY_BATTERY_CHARGER);
        device->setIpAddress(QStringLiteral("10.0.1.%1").arg(id));
        for (int c = 1; c <= 2; ++c) {
            auto *channel = new Channel(device);
            channel->setChargerNo(c);
            channel->setChargerName(QStringLiteral("BAY"));
            auto *port = new ChargerPortData();
            port->setPortNumber(c);
            channel->setChargerPortList({port});
            device->addChannel(channel);
        }
        devices.append(device);
        return device;
    }

    // Passes the same settings list on every call, so a second build() in one test replaces the
    // summary left by the first. Returns null when the list ends up empty.
    Device *build(const QString &ids)
    {
        summary.collectionInfoDeviceSetting(devices, settings, ids);
        return settings.value(0, nullptr);
    }
};

// An index past the end gives null, because value() returns a default pointer instead of
// asserting. Tests therefore compare the channel count before using the result where the count is
// in question.
Channel *ch(const Device *device, int index)
{
    return device->getAddedChannels().value(index);
}

// Takes over the cells and deletes them once the table has been updated. Pass freshly allocated
// cells and keep no pointer to them; what tests read back later are the table's own objects.
void fillTable(Device *device, const QList<bool> &enables, const QList<CellElement *> &cells)
{
    device->updateGroupChannel(enables, cells, {});
    qDeleteAll(cells);
}

// Returns one flag for each of GroupChannel::GroupCount groups, all set alike. The Lark tests use
// the same list, since the count does not depend on the model; tests that need a disabled group
// clear single entries afterwards.
QList<bool> wrenEnables(bool value = true)
{
    QList<bool> enables;
    for (int g = 0; g < GroupChannel::GroupCount; ++g)
        enables << value;
    return enables;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data, if there is one. Every test builds its own Fixture, so no units or summaries carry
// over between tests or rows.
class TestDeviceSettingsSummary : public QObject
{
    Q_OBJECT

private slots:
    void markersOfOneModel_data();
    void markersOfOneModel();
    void secondChannelMarkers();
    void differentModelsCopyTheLastListed();
    void listedChargerWins();
    void singleReceiverShortcut();
    void idStrings_data();
    void idStrings();
    void mergeKeepsOnlyEqualCells();
    void larkMergeShortcutAndFirstTenGroups();
    void summaryEditsDoNotReachTheUnits();
    void followsWhatTheDialogDidNotChange_data();
    void followsWhatTheDialogDidNotChange();
    void tableFollowsGroupByGroup();
    void checkExistsMatching();
    void checkInfoGroupChannel_data();
    void checkInfoGroupChannel();
    void groupIndexOfText_data();
    void groupIndexOfText();
};

// Two Wren receivers with one field set per row: the summary holds the shared
// value, or the field type's marker where they differ.
void TestDeviceSettingsSummary::markersOfOneModel_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<bool>("onChannel");
    QTest::addColumn<QVariant>("first");
    QTest::addColumn<QVariant>("second");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("text differs") << "ipSubnetMask" << false << QVariant("255.0.0.0")
                                  << QVariant("255.255.0.0") << QVariant(Blank_String);
    QTest::newRow("text shared") << "ntpServerAddress" << false << QVariant("pool.example")
                                 << QVariant("pool.example") << QVariant("pool.example");
    QTest::newRow("int differs") << "antenaPower" << false << QVariant(1) << QVariant(2) << QVariant(-1);
    QTest::newRow("int shared") << "displayBrightness" << false << QVariant(3) << QVariant(3) << QVariant(3);
    // The marker for a differing bool is false, which looks the same as a shared false. The next
    // row therefore shares true, the one value that proves a common bool is carried over.
    QTest::newRow("bool differs") << "remoteNotification" << false << QVariant(true) << QVariant(false)
                                  << QVariant(false);
    QTest::newRow("bool shared") << "remoteNotification" << false << QVariant(true) << QVariant(true)
                                 << QVariant(true);
    // The two values are only 0.0001 apart, yet must count as different. A comparison with a
    // coarser tolerance would return 512.1 here instead of -1.0.
    QTest::newRow("frequency differs")
        << "frequency" << true << QVariant(512.1) << QVariant(512.1001) << QVariant(-1.0);
    QTest::newRow("frequency shared")
        << "frequency" << true << QVariant(512.1) << QVariant(512.1) << QVariant(512.1);
    // The marker of this number is 0, not the -1 that antenaPower gets, so the marker depends on
    // the field and not only on its being numeric.
    QTest::newRow("mp differs") << "mp" << true << QVariant(3) << QVariant(5) << QVariant(0);
    QTest::newRow("pin differs") << "userPIN" << true << QVariant("1111") << QVariant("2222")
                                 << QVariant(Blank_String);
    QTest::newRow("pin shared") << "userPIN" << true << QVariant("1234") << QVariant("1234")
                                << QVariant("1234");
}

void TestDeviceSettingsSummary::markersOfOneModel()
{
    QFETCH(QString, property);
    QFETCH(bool, onChannel);
    QFETCH(QVariant, first);
    QFETCH(QVariant, second);
    QFETCH(QVariant, expected);

    Fixture f;
    Device *a = f.receiver(3, MODEL_NAME_WREN_RX, 1);
    Device *b = f.receiver(5, MODEL_NAME_WREN_RX, 1);
    // The cast gives both branches of the conditional a common type; Device and Channel pointers
    // do not convert to each other.
    QObject *targetA = onChannel ? static_cast<QObject *>(ch(a, 0)) : a;
    QObject *targetB = onChannel ? static_cast<QObject *>(ch(b, 0)) : b;
    const QByteArray name = property.toLatin1();
    // setProperty() returns true only for a property declared with Q_PROPERTY. A misspelt name in
    // a row would create a dynamic property and return false, so the test stops here instead of
    // comparing something meaningless.
    QVERIFY(targetA->setProperty(name.constData(), first));
    QVERIFY(targetB->setProperty(name.constData(), second));

    Device *s = f.build(QStringLiteral("3:5:"));
    QVERIFY(s);
    QCOMPARE(f.settings.size(), 1);
    const QObject *result = onChannel ? static_cast<QObject *>(ch(s, 0)) : s;
    QCOMPARE(result->property(name.constData()), expected);
    // The addresses always differ, the model is shared.
    QCOMPARE(s->ipAddress(), Blank_String);
    QCOMPARE(s->modelName(), MODEL_NAME_WREN_RX);
    QCOMPARE(s->getAddedChannels().size(), 1);
}

void TestDeviceSettingsSummary::secondChannelMarkers()
{
    Fixture f;
    Device *a = f.receiver(1, MODEL_NAME_WREN_RX, 2);
    Device *b = f.receiver(2, MODEL_NAME_WREN_RX, 2);
    // The first channels agree and the second ones do not, so the result shows that channels are
    // compared position by position: index 0 keeps 600.0 while index 1 gets the marker -1.0.
    ch(a, 0)->setFrequency(600.0);
    ch(b, 0)->setFrequency(600.0);
    ch(a, 1)->setFrequency(601.0);
    ch(b, 1)->setFrequency(602.0);
    Device *s = f.build(QStringLiteral("1:2"));
    QCOMPARE(s->getAddedChannels().size(), 2);
    QCOMPARE(ch(s, 0)->frequency(), 600.0);
    QCOMPARE(ch(s, 1)->frequency(), -1.0);
    // Both receivers number their second channel "2", so this field is shared and survives next to
    // the frequency marker on the same channel.
    QCOMPARE(ch(s, 1)->rx(), QStringLiteral("2"));
    // The summary's channels are its own.
    QVERIFY(ch(s, 0) != ch(a, 0) && ch(s, 0) != ch(b, 0));
}

// Units of different models are not merged field by field. One unit is copied whole, and the order
// of the identifier string picks it, not the order of the device list: unit 4 was added first but
// is listed last.
void TestDeviceSettingsSummary::differentModelsCopyTheLastListed()
{
    Fixture f;
    Device *four = f.receiver(4, MODEL_NAME_LARK_RX, 2);
    Device *seven = f.receiver(7, MODEL_NAME_WREN_RX, 2);
    four->setAntenaPower(2);
    four->setNtpServerAddress(QStringLiteral("ntp.four"));
    ch(four, 1)->setChannelName(QStringLiteral("FOUR-2"));
    // With 2 on one unit and 1 on the other, each possible outcome is distinct: 2 for a copy of
    // unit 4, 1 for a copy of unit 7 and -1 for a merge.
    seven->setAntenaPower(1);
    fillTable(four, wrenEnables(), {new CellElement(0, 0, 470.1)});

    // Identifier 7 first, 4 last: the copy is of unit 4.
    Device *s = f.build(QStringLiteral("7:4:"));
    QCOMPARE(s->modelName(), MODEL_NAME_LARK_RX);
    QCOMPARE(s->antenaPower(), 2);
    QCOMPARE(s->ntpServerAddress(), QStringLiteral("ntp.four"));
    QCOMPARE(s->deviceID(), 4);
    // The address is the exception to the copy: it has the value of a freshly constructed Device,
    // not that of unit 4.
    QCOMPARE(s->ipAddress(), Device().ipAddress());
    QCOMPARE(s->getAddedChannels().size(), 2);
    QCOMPARE(ch(s, 1)->channelName(), QStringLiteral("FOUR-2"));
    // The table holds copies of unit 4's cells.
    QCOMPARE(s->groupChannel()->getFirstList().size(), 1);
    QVERIFY(s->groupChannel()->getFirstList().first() != four->groupChannel()->getFirstList().first());
    QCOMPARE(s->groupChannel()->getFirstList().first()->freqValue(), 470.1);
}

// The charger stands in the middle of the list, so neither a first-listed nor a last-listed rule
// could pick it by chance.
void TestDeviceSettingsSummary::listedChargerWins()
{
    Fixture f;
    f.receiver(1, MODEL_NAME_WREN_RX, 2);
    Device *charger = f.charger(2);
    f.receiver(3, MODEL_NAME_WREN_RX, 2);
    charger->setRemoteChargeRateNotification(true);

    Device *s = f.build(QStringLiteral("1:2:3"));
    QCOMPARE(f.settings.size(), 1);
    QCOMPARE(s->id(), 2);
    QCOMPARE(s->deviceType(), CATEGORY_BATTERY_CHARGER);
    // Here the address is kept, unlike in the copy made for receivers of different models.
    QCOMPARE(s->ipAddress(), charger->ipAddress());
    QVERIFY(s->remoteChargeRateNotification());
    QCOMPARE(s->getAddedChannels().size(), 2);
    for (int i = 0; i < 2; ++i) {
        const Channel *copy = ch(s, i);
        const Channel *own = ch(charger, i);
        QVERIFY(copy != own);
        QCOMPARE(copy->chargerNo(), own->chargerNo());
        QCOMPARE(copy->chargerName(), QStringLiteral("BAY"));
        QCOMPARE(copy->getChargerPortList().size(), 1);
        // The copy has to reach down to the ports. Shared port objects would tie the summary to
        // the charger even though the channels themselves are separate.
        QVERIFY(copy->getChargerPortList().first() != own->getChargerPortList().first());
        QCOMPARE(copy->getChargerPortList().first()->portNumber(), i + 1);
    }
}

// With one receiver listed there is nothing to compare, so fields, address, channels and table all
// come across unchanged, but the table's cells are new objects.
void TestDeviceSettingsSummary::singleReceiverShortcut()
{
    Fixture f;
    Device *a = f.receiver(9, MODEL_NAME_WREN_RX, 2);
    a->setNtpServerAddress(QStringLiteral("time.example"));
    ch(a, 0)->setChannelName(QStringLiteral("Vox"));
    ch(a, 1)->setFrequency(605.125);
    // The arguments are group index, channel index and frequency, with both indexes counted from
    // 0. The first cell is thus channel 5 of group 2.
    fillTable(a, wrenEnables(), {new CellElement(1, 4, 605.125), new CellElement(2, 0, 606.0)});

    Device *s = f.build(QStringLiteral("9"));
    QCOMPARE(s->ntpServerAddress(), QStringLiteral("time.example"));
    QCOMPARE(s->ipAddress(), a->ipAddress());
    QCOMPARE(ch(s, 0)->channelName(), QStringLiteral("Vox"));
    QCOMPARE(ch(s, 1)->frequency(), 605.125);
    const QList<CellElement *> mine = s->groupChannel()->getFirstList();
    const QList<CellElement *> theirs = a->groupChannel()->getFirstList();
    QCOMPARE(mine.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QVERIFY(mine.at(i) != theirs.at(i));
        QCOMPARE(mine.at(i)->indexGroup(), theirs.at(i)->indexGroup());
        QCOMPARE(mine.at(i)->freqValue(), theirs.at(i)->freqValue());
    }
    QCOMPARE(s->groupChannel()->getEnableList(), a->groupChannel()->getEnableList());
}

void TestDeviceSettingsSummary::idStrings_data()
{
    QTest::addColumn<QString>("ids");
    QTest::addColumn<bool>("rebuilt");
    QTest::addColumn<QString>("ip");
    // Empty items are skipped, which leaves 3 and 5. Their addresses differ, so the summary shows
    // the text marker.
    QTest::newRow("empty item and trailing separator") << "3::5:" << true << Blank_String;
    // Only 3 remains after the bad item is dropped, so the single receiver case applies and the
    // address is kept.
    QTest::newRow("non-numeric item dropped") << "x:3" << true << "10.0.0.3";
    // Without one usable identifier the settings list is left as it was. The ip column is not read
    // for such rows, because the test returns early.
    QTest::newRow("separators only") << "::" << false << QString();
    QTest::newRow("empty") << "" << false << QString();
    // Here an identifier does parse but matches no device. The old entry is still replaced, by a
    // summary with an empty address and no channels.
    QTest::newRow("no such device") << "42" << true << QString();
}

void TestDeviceSettingsSummary::idStrings()
{
    QFETCH(QString, ids);
    QFETCH(bool, rebuilt);
    QFETCH(QString, ip);

    Fixture f;
    f.receiver(3, MODEL_NAME_WREN_RX, 1);
    f.receiver(5, MODEL_NAME_WREN_RX, 1);
    // Stands in for the summary of an earlier call, so the test can tell a replaced entry from an
    // untouched one by its pointer.
    auto *previous = new Device(&f.owner);
    f.settings = {previous};
    f.summary.collectionInfoDeviceSetting(f.devices, f.settings, ids);
    QCOMPARE(f.settings.size(), 1);
    if (!rebuilt) {
        QCOMPARE(f.settings.first(), previous);
        return;
    }
    QVERIFY(f.settings.first() != previous);
    QCOMPARE(f.settings.first()->ipAddress(), ip);
    if (ids == QLatin1String("42"))
        QVERIFY(f.settings.first()->getAddedChannels().isEmpty());
}

// A cell survives the merge only if both tables hold the same frequency at the same group and
// channel, and a group stays enabled only if it is enabled on both units.
void TestDeviceSettingsSummary::mergeKeepsOnlyEqualCells()
{
    Fixture f;
    Device *a = f.receiver(1, MODEL_NAME_WREN_RX, 1);
    Device *b = f.receiver(2, MODEL_NAME_WREN_RX, 1);
    QList<bool> enablesB = wrenEnables();
    enablesB[3] = false;
    // The cells at (0, 0) are equal on both units. Those at (1, 4) are 480.5 and 480.5001, so that
    // position is dropped from the merged table, leaving one cell.
    fillTable(a, wrenEnables(), {new CellElement(0, 0, 470.1), new CellElement(1, 4, 480.5)});
    fillTable(b, enablesB, {new CellElement(0, 0, 470.1), new CellElement(1, 4, 480.5001)});

    Device *s = f.build(QStringLiteral("1:2"));
    const QList<CellElement *> cells = s->groupChannel()->getFirstList();
    QCOMPARE(cells.size(), 1);
    QCOMPARE(cells.first()->indexGroup(), 0);
    QCOMPARE(cells.first()->freqValue(), 470.1);
    QVERIFY(cells.first() != a->groupChannel()->getFirstList().first());
    const QList<bool> enables = s->groupChannel()->getEnableList();
    // Group 3 is off on the second unit only, which is enough to turn it off in the summary; group
    // 2 is on in both and stays on.
    QCOMPARE(enables.value(3), false);
    QCOMPARE(enables.value(2), true);

    // The same deviceID on both: n is 1 and the last-listed table is taken whole.
    b->setDeviceID(1);
    s = f.build(QStringLiteral("1:2"));
    QCOMPARE(s->groupChannel()->getFirstList().size(), 2);
    // 480.5001 exists only in the second unit's table, so it shows both that no merge took place
    // and which table was used.
    QCOMPARE(s->groupChannel()->getFirstList().at(1)->freqValue(), 480.5001);
}

// Two paths fill the table of Lark units: building the summary takes one table as it is, while
// collectGroupChannelTableOfDeviceSetting() merges them.
void TestDeviceSettingsSummary::larkMergeShortcutAndFirstTenGroups()
{
    Fixture f;
    Device *a = f.receiver(1, MODEL_NAME_LARK_RX, 1);
    Device *b = f.receiver(2, MODEL_NAME_LARK_RX, 1);
    QList<bool> enablesA = wrenEnables();
    // Index 1 lies inside the first ten groups and index 12 outside. Both are off on the first
    // unit only, so after the merge 1 must be off while 12 keeps the second unit's value.
    enablesA[1] = false;
    enablesA[12] = false;
    fillTable(a, enablesA, {new CellElement(0, 0, 806.2)});
    fillTable(b, wrenEnables(), {new CellElement(0, 0, 806.3)});

    // Summary: Lark shortcut, the last-listed table unchanged.
    Device *s = f.build(QStringLiteral("1:2"));
    QCOMPARE(s->groupChannel()->getFirstList().size(), 1);
    QCOMPARE(s->groupChannel()->getFirstList().first()->freqValue(), 806.3);
    QCOMPARE(s->groupChannel()->getEnableList(), wrenEnables());

    // Tab change: merged, on the first ten groups only.
    DeviceSettingsSummary::collectGroupChannelTableOfDeviceSetting(f.devices, f.settings,
                                                                   QStringLiteral("1:2"));
    // s is not fetched again, because the call changes the table of the existing summary in place.
    // The list is empty since 806.2 and 806.3 differ in the only cell.
    QVERIFY(s->groupChannel()->getFirstList().isEmpty());
    QCOMPARE(s->groupChannel()->getEnableList().value(1), false);
    QCOMPARE(s->groupChannel()->getEnableList().value(12), true);
}

void TestDeviceSettingsSummary::summaryEditsDoNotReachTheUnits()
{
    Fixture f;
    Device *a = f.receiver(1, MODEL_NAME_WREN_RX, 2);
    ch(a, 0)->setChannelName(QStringLiteral("Lead"));
    fillTable(a, wrenEnables(), {new CellElement(0, 0, 470.1)});

    Device *s = f.build(QStringLiteral("1"));
    // QPointer turns null when the Device is destroyed, so the lifetime checks at the end never
    // touch a dangling pointer.
    QPointer<Device> first(s);
    // The edits cover a channel field, a table cell, an enable flag and a device field, each of
    // which could leak to the unit separately if that part were shared.
    ch(s, 0)->setChannelName(QStringLiteral("Edited"));
    s->setFrequencyValueForGroupChannel(0, 0, 471.0);
    s->editValueEnable(0, false);
    s->setNtpServerAddress(QStringLiteral("edited"));
    QCOMPARE(ch(a, 0)->channelName(), QStringLiteral("Lead"));
    QCOMPARE(a->groupChannel()->getFirstList().first()->freqValue(), 470.1);
    QVERIFY(a->groupChannel()->isGroupEnabled(0));
    QVERIFY(a->ntpServerAddress().isEmpty());

    // Cancel: the dialog opens again on a new summary; the unit never changed.
    Device *again = f.build(QStringLiteral("1"));
    // Comparing the pointers is meaningful because the first summary still exists at this point,
    // so its address cannot have been reused for the new one.
    QVERIFY(again != s);
    QCOMPARE(ch(again, 0)->channelName(), QStringLiteral("Lead"));
    QCOMPARE(again->groupChannel()->getFirstList().first()->freqValue(), 470.1);
    // The replaced summary stays valid for one more rebuild, then goes.
    QVERIFY(first);
    f.build(QStringLiteral("1"));
    // No event loop runs in this test, so pending deferred deletions have to be delivered by hand.
    // Without this call the first summary would still be alive in the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
}

// One matched unit among those listed is enough for true. Units that are in the device list but
// not in the identifier string are ignored, and a string with no identifiers gives false.
void TestDeviceSettingsSummary::checkExistsMatching()
{
    Fixture f;
    Device *a = f.receiver(1, MODEL_NAME_WREN_RX, 1);
    f.receiver(2, MODEL_NAME_WREN_RX, 1);
    QVERIFY(!DeviceSettingsSummary::checkExistsMatchingItemInDeviceSetting(f.devices, "1:2"));
    a->setMatchedStatus(true);
    QVERIFY(DeviceSettingsSummary::checkExistsMatchingItemInDeviceSetting(f.devices, "1:2"));
    QVERIFY(!DeviceSettingsSummary::checkExistsMatchingItemInDeviceSetting(f.devices, "2"));
    QVERIFY(!DeviceSettingsSummary::checkExistsMatchingItemInDeviceSetting(f.devices, "::"));
}

void TestDeviceSettingsSummary::checkInfoGroupChannel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("groupBackup");
    QTest::addColumn<QString>("channelBackup");
    // The answer is true when a group or channel could not be resolved, in the main or in the
    // backup selection; false means that both were fine.
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("groupAfter");
    QTest::addColumn<QString>("channelAfter");
    QTest::addColumn<double>("frequencyAfter");
    QTest::addColumn<QString>("groupBackupAfter");
    QTest::addColumn<double>("frequencyBackupAfter");

    const QString none = NONE_DISPLAY_STRING;
    // Group and channel texts count from 1 and the table from 0: "02" with "05" finds the cell at
    // (1, 4), which is 480.5, and "01" with "01" finds (0, 0), which is 470.1.
    QTest::newRow("wren valid") << MODEL_NAME_WREN_RX << "02"
                                << "05"
                                << "01"
                                << "01" << false << "02"
                                << "05" << 480.5 << "01" << 470.1;
    // Without a group the channel cannot stand either, so both become the none text and the
    // frequency stays at the 500.0 set beforehand. The backup is still resolved on its own.
    QTest::newRow("no group") << MODEL_NAME_WREN_RX << Blank_String << "05"
                              << "01"
                              << "01" << true << none << none << 500.0 << "01" << 470.1;
    // Group 2 is valid, but there is no cell at (1, 6). Only the channel is reset; the group text
    // stays.
    QTest::newRow("channel without frequency") << MODEL_NAME_WREN_RX << "02"
                                               << "07"
                                               << "01"
                                               << "01" << true << "02" << none << 500.0 << "01" << 470.1;
    // The main selection resolves to 480.5, yet the answer is true because of the backup alone,
    // whose frequency reads -1.0.
    QTest::newRow("no backup group") << MODEL_NAME_WREN_RX << "02"
                                     << "05" << Blank_String << Blank_String << true << "02"
                                     << "05" << 480.5 << none << -1.0;
    // Lark channels name their group by code; the check maps it to its index.
    QTest::newRow("lark code") << MODEL_NAME_LARK_RX << "BB"
                               << "05"
                               << "BA"
                               << "01" << false << "BB"
                               << "05" << 480.5 << "BA" << 470.1;
}

void TestDeviceSettingsSummary::checkInfoGroupChannel()
{
    QFETCH(QString, model);
    QFETCH(QString, group);
    QFETCH(QString, channel);
    QFETCH(QString, groupBackup);
    QFETCH(QString, channelBackup);

    Fixture f;
    Device *a = f.receiver(1, model, 1);
    fillTable(a, wrenEnables(), {new CellElement(0, 0, 470.1), new CellElement(1, 4, 480.5)});
    Channel *c = ch(a, 0);
    // 500.0 is in no cell of the table, so a frequency taken from the table can be told from one
    // that was left alone.
    c->setFrequency(500.0);
    c->setGroup(group);
    c->setChannel(channel);
    c->setGroupBackup(groupBackup);
    c->setChannelBackup(channelBackup);

    // This has to run before the other checks, since the call also rewrites the channel's texts
    // and frequencies. QTEST compares its first argument with the named column of the current row.
    QTEST(DeviceSettingsSummary::checkInfoGroupChannelOfDevices(f.devices, QStringLiteral("1:")), "answer");
    QTEST(c->group(), "groupAfter");
    QTEST(c->channel(), "channelAfter");
    QTEST(c->frequency(), "frequencyAfter");
    QTEST(c->groupBackup(), "groupBackupAfter");
    QTEST(c->frequencyBackup(), "frequencyBackupAfter");
}

void TestDeviceSettingsSummary::groupIndexOfText_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::newRow("lark first code") << MODEL_NAME_LARK_RX << "BA" << 0;
    QTest::newRow("lark last code") << MODEL_NAME_LARK_RX << "B6" << 16;
    // A Lark group can also be given as a number counted from 1, so "17" and "B6" lead to the same
    // index 16.
    QTest::newRow("lark number") << MODEL_NAME_LARK_RX << "17" << 16;
    QTest::newRow("wren 01") << MODEL_NAME_WREN_RX << "01" << 0;
    QTest::newRow("wren 10") << MODEL_NAME_WREN_RX << "10" << 9;
    // Wren texts end at "10", index 9. Anything beyond that, and any Lark code, gives -1, which
    // callers must not use as an index.
    QTest::newRow("wren 11") << MODEL_NAME_WREN_RX << "11" << -1;
    QTest::newRow("wren code") << MODEL_NAME_WREN_RX << "BA" << -1;
    QTest::newRow("marker") << MODEL_NAME_WREN_RX << "-1" << -1;
    QTest::newRow("none text") << MODEL_NAME_LARK_RX << "--" << -1;
}

void TestDeviceSettingsSummary::groupIndexOfText()
{
    QFETCH(QString, model);
    QFETCH(QString, text);
    QTEST(DeviceSettingsSummary::groupIndexOfText(model, text), "index");
}

// A change of a unit while its dialog is open: a field the dialog did not
// change takes it, one the user changed keeps the user's value and is named
// as unapplied; a unit that went offline is told by the summary's power.
void TestDeviceSettingsSummary::followsWhatTheDialogDidNotChange_data()
{
    QTest::addColumn<bool>("editedInDialog");
    QTest::addColumn<bool>("changedOnUnit");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("unapplied");

    QTest::newRow("changed on the unit") << false << true << QStringLiteral("UNIT2") << QStringList();
    // The number after the colon counts channels from 1, so an edit of the channel at index 1 is
    // reported as channel 2.
    QTest::newRow("changed in the dialog")
        << true << false << QStringLiteral("USER2") << QStringList{QStringLiteral("channelName:2")};
    QTest::newRow("changed in both: the user's stays")
        << true << true << QStringLiteral("USER2") << QStringList{QStringLiteral("channelName:2")};
    QTest::newRow("changed nowhere") << false << false << QStringLiteral("CH2") << QStringList();
}

void TestDeviceSettingsSummary::followsWhatTheDialogDidNotChange()
{
    QFETCH(bool, editedInDialog);
    QFETCH(bool, changedOnUnit);
    QFETCH(QString, shown);
    QFETCH(QStringList, unapplied);

    Fixture f;
    Device *unit = f.receiver(3, MODEL_NAME_WREN_RX, 2);
    unit->setMatchedStatus(true);
    unit->setDevicePowerStatus(true);
    ch(unit, 0)->setChannelName(QStringLiteral("CH1"));
    ch(unit, 1)->setChannelName(QStringLiteral("CH2"));
    Device *s = f.build(QStringLiteral("3:"));
    QVERIFY(s);
    if (editedInDialog)
        ch(s, 1)->setChannelName(QStringLiteral("USER2"));
    if (changedOnUnit)
        ch(unit, 1)->setChannelName(QStringLiteral("UNIT2"));
    // The return value tells whether the summary was altered. A change on the unit that is held
    // back by the user's edit therefore gives false, like no change at all.
    QCOMPARE(f.summary.followUnits(f.devices, f.settings), changedOnUnit && !editedInDialog);
    QCOMPARE(ch(s, 1)->channelName(), shown);
    // The first channel is touched in no row, so it must come through every combination unchanged.
    QCOMPARE(ch(s, 0)->channelName(), QStringLiteral("CH1"));
    QCOMPARE(f.summary.changedFields(0), unapplied);
    QVERIFY(s->devicePowerStatus());

    // A second pass in which only the power differs. It must report a change by itself and leave
    // the name as the first pass settled it, including a user's edit.
    unit->setDevicePowerStatus(false);
    QVERIFY(f.summary.followUnits(f.devices, f.settings));
    QVERIFY(!s->devicePowerStatus());
    QCOMPARE(ch(s, 1)->channelName(), shown);
}

// A group of the unit's table changed while the dialog holds an edit of
// another group: the changed group follows, the edited one keeps the edit,
// and only the edited group counts as changed by the dialog.
void TestDeviceSettingsSummary::tableFollowsGroupByGroup()
{
    Fixture f;
    Device *unit = f.receiver(4, MODEL_NAME_WREN_RX, 1);
    fillTable(unit, wrenEnables(),
              {new CellElement(0, 0, 470.125), new CellElement(1, 0, 480.5), new CellElement(2, 0, 490.0)});
    Device *s = f.build(QStringLiteral("4:"));
    QVERIFY(s);
    // The dialog edits group index 0 and the unit then changes group index 1, while index 2 stays
    // untouched on both sides as a control.
    s->setFrequencyValueForGroupChannel(0, 0, 471.0);
    // This call counts groups from 1 and takes frequencies as text in hertz. Group 2 with
    // "481000000" is therefore read back below as 481.0 at group index 1.
    unit->groupChannel()->changeValueOfGroup(2, {QStringLiteral("481000000")});
    // Starts as false so that the check after followUnits() proves the call set it to report a
    // table change.
    bool table = false;
    QVERIFY(f.summary.followUnits(f.devices, f.settings, &table));
    QVERIFY(table);
    QCOMPARE(s->getFrequencyOfGroupChannel(0, 0), 471.0);
    QCOMPARE(s->getFrequencyOfGroupChannel(1, 0), 481.0);
    QCOMPARE(s->getFrequencyOfGroupChannel(2, 0), 490.0);
    // changedGroups() counts from 0 while the entry of changedFields() counts from 1, so {0} and
    // "group:1" name the same group. The group that followed the unit appears in neither.
    QCOMPARE(f.summary.changedGroups(), QList<int>{0});
    QCOMPARE(f.summary.changedFields(2), QStringList{QStringLiteral("group:1")});
}

// Supplies main() with a QCoreApplication, which is enough for delivering the deferred deletions
// and needs no display. The moc file is included below because the Q_OBJECT class is declared in a
// source file, not in a header.
QTEST_GUILESS_MAIN(TestDeviceSettingsSummary)
#include "tst_devicesettingssummary.moc"
