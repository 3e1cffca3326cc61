/*
 * Checks a Device and the objects it hands out: properties, tags, channels and the group/channel
 * frequency table. A slot whose name ends in _data fills a table of rows, and the slot of the
 * matching name runs once per row and reads it with QFETCH. A case that needs a Device builds its
 * own on the stack, seeds it through setters, addChannels or the GroupChannel table, and then
 * compares getters and signal counts. A QSignalSpy counts only what is emitted after its creation,
 * so seeding comes before the spy and the step under test after it. Group and channel indices
 * start at 0, while the numeric labels made from them start at 1.
 */
#include "common/constants.h"
#include "model/cellelement.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/groupchannel.h"
#include "model/masterrx.h"
#include "model/tag.h"

#include <QMetaProperty>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A unit with n fresh channels (rx "1".."n"), owned by the unit.
void addChannels(Device &device, int n)
{
    // The rx text runs one ahead of the index and the id starts at 100: with n = 3 the channels
    // get rx "1", "2", "3" and ids 100, 101, 102. Tests below look channels up by these values, so
    // changing either rule breaks them.
    for (int i = 0; i < n; ++i) {
        auto *channel = new Channel(&device);
        channel->setRx(QString::number(i + 1));
        channel->setId(100 + i);
        device.addChannel(channel);
    }
}

// QList::value() returns a null pointer for an index outside the list instead of asserting, so a
// caller must pass an index it has added.
Channel *channelOf(const Device &device, int index)
{
    return device.getChannels().value(index);
}

} // namespace

// Qt Test finds the cases by reflection: every private slot here is run, and a slot with a _data
// partner is repeated for each row. The declarations have to stay under private slots, or the case
// is silently not run.
class TestDevice : public QObject
{
    Q_OBJECT

private slots:
    void defaults_data();
    void defaults();
    void setterRule_data();
    void setterRule();
    void versionSettersUseTheirOwnSignal();
    void timeSettersKeepWholeHours_data();
    void timeSettersKeepWholeHours();
    void tagLimits();
    void hasTagFilter();
    void channelLists();
    void ledSignalAndChargerLabel();
    void daylightSavingDays_data();
    void daylightSavingDays();
    void daylightSavingHours();
    void groupChannelCellText_data();
    void groupChannelCellText();
    void groupLabels_data();
    void groupLabels();
    void channelLabelsOfGroup();
    void findGroupAndChannelFromFrequency();
    void updateIndexGroupChannelUsing_data();
    void updateIndexGroupChannelUsing();
    void resetRX();
    void resetRXOutOfRange();
    void updateGroupChannelCopiesBeforeReset();
    void setFrequencyValueForGroupChannel();
    void applyGroupChannelFromScreen();
    void copyTxParameters();
    void tcpErrorRelay();
};

void TestDevice::defaults_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");

    // These are the values of a new Device without channels. ledSignal and chargerLabelName are
    // read from the channels, so with none present they give false and an empty text.
    const QList<QPair<const char *, QVariant>> rows = {
        {"id", 0},
        {"matchedStatus", false},
        {"deviceID", 0},
        {"deviceType", QString()},
        {"modelName", QString()},
        {"ipAddress", QString()},
        {"unmatchedInit", true},
        {"selected", false},
        {"ipMode", 0},
        {"ipSubnetMask", QStringLiteral("255.255.255.0")},
        {"ipGatewayAddress", QStringLiteral("192.168.0.1")},
        {"remotePortNumber", 17300},
        {"remoteNotification", true},
        {"remoteAudioLevel", false},
        {"remoteChargeRateNotification", false},
        {"remoteChargeTimeNotification", false},
        {"remoteMulticastIPAddress", QStringLiteral("225.0.0.100")},
        {"remoteMulticastPortNumber", 17000},
        {"syslogEnable", false},
        {"allowDiscoveryEnable", true},
        {"ntpEnable", false},
        {"ntpServerAddress", QString()},
        {"ntpPortNumber", 123},
        {"ntpTimeZone", 24},
        {"ntpDaylightSavingTime", false},
        {"ntpStartDate", QStringLiteral("3/27")},
        {"ntpStartTime", QStringLiteral("2:00")},
        {"ntpEndDate", QStringLiteral("10/30")},
        {"ntpEndTime", QStringLiteral("2:00")},
        {"deviceMCUVer", QStringLiteral("0")},
        {"deviceFPGAVer", QStringLiteral("0")},
        {"deviceFWVer", QStringLiteral("0")},
        {"deviceDSPVer", QStringLiteral("0")},
        {"antenaPower", 0},
        {"displayBrightness", 1},
        {"userAccess", 0},
        {"receiverLock", 0},
        {"isSimple", false},
        {"isUnDetectedSimple", true},
        {"mixOut", 0},
        {"macAddress", QString()},
        {"isFromUDD", false},
        {"devicePowerStatus", true},
        {"ledSignal", false},
        {"chargerLabelName", QString()},
    };
    // The property name serves twice, as the row's title in the test output and as the key that
    // defaults() reads.
    for (const auto &row : rows)
        QTest::newRow(row.first) << QString::fromLatin1(row.first) << row.second;
}

void TestDevice::defaults()
{
    QFETCH(QString, property);
    QFETCH(QVariant, expected);
    Device device;
    // property() gives an invalid QVariant for a name the class does not declare, so the check
    // that follows tells a missing or renamed property apart from a wrong default.
    const QVariant value = device.property(property.toLatin1().constData());
    QVERIFY2(value.isValid(), qPrintable(property));
    QCOMPARE(value, expected);
}

// Rows come from the meta object and not from a written list, so a writable property added to
// Device gets tested without touching this function. Such a property needs a notify signal, since
// setterRule() spies on it.
void TestDevice::setterRule_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("newValue");
    QTest::addColumn<QString>("signal");

    Device probe;
    const QMetaObject *meta = probe.metaObject();
    // Starting at propertyOffset() leaves out what Device inherits, such as objectName of QObject,
    // and walks only the properties Device declares itself.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // ledSignal and chargerLabelName live on the channels (tested below).
        const QByteArray name = property.name();
        // Read-only properties cannot go through setProperty(). The two named ones do not fit the
        // rule either: with no channels there is nothing to store the value in, and setLedSignal()
        // signals even for an equal value.
        if (!property.isWritable() || name == "ledSignal" || name == "chargerLabelName")
            continue;
        const QVariant current = property.read(&probe);
        QVariant next;
        // The new value is derived from the current one so that it surely differs: an int of 123
        // becomes 128, and true becomes false. If both were equal, the setter would stay silent
        // and the signal count of 1 would fail.
        switch (static_cast<int>(current.type())) {
        case QMetaType::Int:
            next = current.toInt() + 5;
            break;
        case QMetaType::Bool:
            next = !current.toBool();
            break;
        default:
            // The NTP time setters rewrite what they get to a whole hour without a leading zero.
            // "7:00" already has that form and differs from the default "2:00", so it comes back
            // unchanged; "07:00" or "7:30" would not.
            next = QStringLiteral("7:00"); // a valid time text, stored as given
            break;
        }
        QTest::newRow(name.constData())
            << QString::fromLatin1(name) << next << QString::fromLatin1(property.notifySignal().name());
    }
}

// Holds every ordinary setter to one rule: an equal value is silent, a different value is stored
// and emits the property's notify signal exactly once, and repeating it is silent again.
void TestDevice::setterRule()
{
    QFETCH(QString, property);
    QFETCH(QVariant, newValue);
    QFETCH(QString, signal);

    Device device;
    const QByteArray nameBytes = property.toLatin1();
    const char *name = nameBytes.constData();
    const QMetaProperty meta = device.metaObject()->property(device.metaObject()->indexOfProperty(name));
    QCOMPARE(QString::fromLatin1(meta.notifySignal().name()), signal);
    // The spy is attached through the QMetaMethod found by reflection, which lets one test body
    // serve properties with different notify signals.
    QSignalSpy spy(&device, meta.notifySignal());
    QSignalSpy changed(&device, &Device::deviceChanged);

    // setProperty() returns true when the property exists and accepts the value, whether or not
    // anything changed, so silence has to be checked by the spy.
    QVERIFY(device.setProperty(name, device.property(name))); // equal value
    QCOMPARE(spy.count(), 0);
    QVERIFY(device.setProperty(name, newValue));
    QCOMPARE(device.property(name), newValue);
    QCOMPARE(spy.count(), 1);
    QVERIFY(device.setProperty(name, newValue));
    QCOMPARE(spy.count(), 1);
    // Some properties notify through deviceChanged itself and then count once here. Those with a
    // signal of their own must leave deviceChanged at 0, so a setter that emits both fails.
    QCOMPARE(changed.count(), signal == QLatin1String("deviceChanged") ? 1 : 0);
}

// setterRule() takes the signal from the property declaration, so it would follow a wrong
// declaration. This case names the signals outright: a firmware change reaches deviceFWVerChanged
// and neither the MCU signal nor deviceChanged.
void TestDevice::versionSettersUseTheirOwnSignal()
{
    Device device;
    QSignalSpy changed(&device, &Device::deviceChanged);
    QSignalSpy fw(&device, &Device::deviceFWVerChanged);
    QSignalSpy mcu(&device, &Device::deviceMCUVerChanged);
    device.setDeviceFWVer(QStringLiteral("1.2"));
    QCOMPARE(fw.count(), 1);
    QCOMPARE(mcu.count(), 0);
    QCOMPARE(changed.count(), 0);
}

void TestDevice::timeSettersKeepWholeHours_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("signalCount");

    QTest::newRow("minutes dropped") << "14:45"
                                     << "14:00" << 1;
    QTest::newRow("leading zero dropped") << "07:00"
                                          << "7:00" << 1;
    // A new Device already holds "2:00" for both times, so neither setter has anything to
    // announce.
    QTest::newRow("equal text") << "2:00"
                                << "2:00" << 0;
    QTest::newRow("single-digit minute") << "23:5"
                                         << "23:00" << 1;
    QTest::newRow("not a time kept as given") << "abc"
                                              << "abc" << 1;
}

// Runs the same text through the start and the end setter, which must normalise alike.
void TestDevice::timeSettersKeepWholeHours()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QFETCH(int, signalCount);

    Device device;
    QSignalSpy spy(&device, &Device::deviceChanged);
    device.setNtpStartTime(text);
    device.setNtpEndTime(text);
    QCOMPARE(device.ntpStartTime(), stored);
    QCOMPARE(device.ntpEndTime(), stored);
    // Both setters report to one spy, so a changing text such as "14:45" gives two signals and
    // "2:00" gives none.
    QCOMPARE(spy.count(), 2 * signalCount);
}

// Follows one running signal count through the limit of 30 tags: 30 adds give 30, the refused 31st
// adds nothing, one removal gives 31, a duplicate id and a null add nothing, and a last add gives
// 32.
void TestDevice::tagLimits()
{
    Device device;
    QList<Tag *> tags;
    for (int i = 1; i <= 31; ++i)
        tags << new Tag(i, QStringLiteral("t%1").arg(i), QStringLiteral("#000000"), false);
    QSignalSpy spy(&device, &Device::deviceChanged);
    for (int i = 0; i < 30; ++i)
        device.addTag(tags.at(i));
    QCOMPARE(spy.count(), 30);
    device.addTag(tags.at(30)); // 31st
    // The id alone decides whether a tag is a duplicate: this one differs from the held tag 5 in
    // name and colour and is still refused.
    Tag sameId(5, QStringLiteral("other"), QStringLiteral("#ffffff"), false);
    // The argument is a tag id, not a position. Id 30 is the tag at index 29, so 29 tags remain
    // and there is room again.
    device.removeTag(30);
    QCOMPARE(spy.count(), 31);
    device.addTag(&sameId); // id already held
    device.addTag(nullptr);
    QCOMPARE(spy.count(), 31);
    QCOMPARE(device.getTags().size(), 29);
    // The tag refused earlier is accepted now, which shows that the full list was the reason and
    // not the tag. It goes to the end of the list.
    device.addTag(tags.at(30));
    QCOMPARE(device.getTags().constLast(), tags.at(30));
    QCOMPARE(device.tags().toList().size(), 30);
    device.removeTag(999); // absent: no signal
    QCOMPARE(spy.count(), 32);
    // The test owns all 31 tags. removeTag() may only drop its pointer to tag 30: if it deleted
    // the object, this line would delete it a second time.
    qDeleteAll(tags);
}

// A unit without tags of its own or on its channels matches every tag. The first tag anywhere ends
// that, and from then on the unit matches only what it or one of its channels carries.
void TestDevice::hasTagFilter()
{
    Device device;
    addChannels(device, 2);
    Tag red(1, QStringLiteral("Red"), QStringLiteral("#ff0000"), false);
    Tag blue(2, QStringLiteral("Blue"), QStringLiteral("#0000ff"), false);
    // Shares the name "Red" with the first tag but not its id or colour, to show that an equal
    // name is not enough for a match.
    Tag redOtherColour(3, QStringLiteral("Red"), QStringLiteral("#ff0001"), false);

    QVERIFY(device.hasTag(&red)); // untagged unit passes every filter
    QVERIFY(device.hasTag(&blue));

    // A tag on one channel counts for the whole unit, and because the unit now carries a tag, the
    // red filter stops matching it.
    channelOf(device, 1)->addTag(&blue);
    QVERIFY(!device.hasTag(&red));
    QVERIFY(device.hasTag(&blue));

    device.addTag(&red);
    QVERIFY(device.hasTag(&red));
    QVERIFY(!device.hasTag(&redOtherColour));
    QVERIFY(!device.hasTag(nullptr));

    QVERIFY(device.hasChannelOfMultiPoint(4)); // mp 0 matches every code
    // Every channel has to leave 0, because a single channel with mp 0 would still match code 4.
    for (Channel *channel : device.getChannels())
        channel->setMp(2);
    QVERIFY(!device.hasChannelOfMultiPoint(4));
    QVERIFY(device.hasChannelOfMultiPoint(2));
}

// The device keeps two lists: the display list, which setChannelsList() replaces, and the added
// list, which keeps the order of addChannel(). Channel lookups, selection and clearing are checked
// against them.
void TestDevice::channelLists()
{
    Device device;
    addChannels(device, 3);
    const QList<Channel *> added = device.getAddedChannels();
    QCOMPARE(device.findChannelByRx(QStringLiteral("2")), added.at(1));
    QCOMPARE(device.findChannelById(102), added.at(2));
    // rx is compared as text, so "02" does not find the channel whose rx is "2".
    QVERIFY(!device.findChannelByRx(QStringLiteral("02")));
    QVERIFY(!device.findChannelById(7));

    Channel loose;
    QSignalSpy spy(&device, &Device::deviceChanged);
    // Nulls are skipped, the given order is kept, the channel with id 101 is left out, and a
    // channel the device has not seen becomes its child. The whole replacement gives one
    // deviceChanged.
    device.setChannelsList({added.at(2), nullptr, added.at(0), &loose});
    QCOMPARE(spy.count(), 1);
    QCOMPARE(device.getChannels(), (QList<Channel *>{added.at(2), added.at(0), &loose}));
    QCOMPARE(device.getAddedChannels(), added); // sorting rows keeps the added order
    QCOMPARE(loose.parent(), &device);
    // A stack object must not be deleted by a parent, so the device's ownership is ended before
    // clearChannels() runs.
    loose.setParent(nullptr);

    device.selectAllChannels(true);
    QVERIFY(added.at(0)->selected());
    QVERIFY(!added.at(1)->selected()); // no longer in the display list

    device.clearChannels();
    // Still the one signal from setChannelsList(): neither selecting nor clearing emits
    // deviceChanged, although clearing empties both lists.
    QCOMPARE(spy.count(), 1);
    QVERIFY(device.getChannels().isEmpty());
    QVERIFY(device.getAddedChannels().isEmpty());
    device.addChannel(nullptr);
    QVERIFY(device.getChannels().isEmpty());
}

// The two device properties have no storage of their own. Reading takes the channel with charger
// number 1, and writing goes to every channel.
void TestDevice::ledSignalAndChargerLabel()
{
    Device device;
    addChannels(device, 3);
    QList<Channel *> channels = device.getChannels();
    // The numbers become 2, 3 and 4, so none is 1. ledSignal() then falls back to the last
    // channel, while the label has no fallback and stays empty.
    for (int i = 0; i < channels.size(); ++i)
        channels.at(i)->setChargerNo(i + 2); // no primary charger
    channels.at(2)->setLedSignal(true);
    QCOMPARE(device.ledSignal(), true); // the last channel's
    QCOMPARE(device.chargerLabelName(), QString());

    // The middle channel now has number 1 and its LED is off, so the device reads false even
    // though the last channel's LED is still on.
    channels.at(1)->setChargerNo(1);
    channels.at(1)->setChargerName(QStringLiteral("Bay"));
    QCOMPARE(device.ledSignal(), false); // the primary charger's
    QCOMPARE(device.chargerLabelName(), QStringLiteral("Bay"));

    QSignalSpy spy(&device, &Device::deviceChanged);
    device.setChargerLabelName(QStringLiteral("Stage"));
    // The label reaches all channels without a deviceChanged, unlike the LED setter below, which
    // emits it on each call, here twice for the same value.
    QCOMPARE(spy.count(), 0);
    for (const Channel *channel : channels)
        QCOMPARE(channel->chargerName(), QStringLiteral("Stage"));

    device.setLedSignal(true);
    device.setLedSignal(true); // always signals
    QCOMPARE(spy.count(), 2);
    for (const Channel *channel : channels)
        QVERIFY(channel->ledSignal());
}

// Day numbers count February with 29 days whatever the year: March 1 is 31 + 29 + 1 = 61, March 27
// is 87 and December 31 is 366. A date may be given with or without leading zeros, but
// dayOfYearToDate() writes two digits for both parts.
void TestDevice::daylightSavingDays_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("written");

    QTest::newRow("default start") << "3/27" << 87 << "03/27";
    QTest::newRow("default end") << "10/30" << 304 << "10/30";
    QTest::newRow("leap day") << "2/29" << 60 << "02/29";
    QTest::newRow("first day") << "1/1" << 1 << "01/01";
    QTest::newRow("January end") << "01/31" << 31 << "01/31";
    QTest::newRow("March first") << "3/1" << 61 << "03/01";
    QTest::newRow("last day") << "12/31" << 366 << "12/31";
}

void TestDevice::daylightSavingDays()
{
    QFETCH(QString, date);
    QFETCH(int, day);
    QFETCH(QString, written);
    QCOMPARE(Device::dateToDayOfYear(date), day);
    QCOMPARE(Device::dayOfYearToDate(day), written);
}

void TestDevice::daylightSavingHours()
{
    QCOMPARE(Device::dateToDayOfYear(QStringLiteral("13/5")), 5); // a month outside 1..12 adds nothing
    QCOMPARE(Device::timeToHour(QStringLiteral("2:00")), 2);
    QCOMPARE(Device::timeToHour(QStringLiteral("14:00")), 14);
    // This conversion pads the hour, whereas the time setters drop the zero: storing "07:00" gives
    // "7:00". Code that compares the two texts directly would see a difference.
    QCOMPARE(Device::hourToTime(7), QStringLiteral("07:00"));
    QCOMPARE(Device::hourToTime(14), QStringLiteral("14:00"));
}

// The suffix names the list that holds the cell. The first list is printed with up to three
// decimals, the second with six significant digits, so 1234.5678 gives "1234.568_1" but
// "1234.57_2". For 470.125 both rules give the same digits.
void TestDevice::groupChannelCellText_data()
{
    QTest::addColumn<double>("mhz");
    QTest::addColumn<bool>("secondList");
    QTest::addColumn<QString>("text");

    QTest::newRow("first list") << 470.125 << false << "470.125_1";
    QTest::newRow("second list") << 470.125 << true << "470.125_2";
    QTest::newRow("first list, 3 decimals") << 1234.5678 << false << "1234.568_1";
    QTest::newRow("second list, 6 digits") << 1234.5678 << true << "1234.57_2";
    QTest::newRow("second list, not set") << -1.0 << true << "-1_2";
}

// Reads one cell at (1, 2) through three getters that treat a missing cell and a disabled group
// differently.
void TestDevice::groupChannelCellText()
{
    QFETCH(double, mhz);
    QFETCH(bool, secondList);
    QFETCH(QString, text);

    Device device;
    CellElement cell(1, 2, mhz);
    if (secondList)
        device.groupChannel()->setSecondList({&cell});
    else
        device.groupChannel()->setFirstList({&cell});
    QCOMPARE(device.getValueGroupChannelCell(1, 2), text);
    // A position without a cell gives an empty text here, but -1.0 from the frequency getters.
    QCOMPARE(device.getValueGroupChannelCell(1, 3), QString());
    QCOMPARE(device.getFrequencyOfGroupChannel(1, 2), mhz);
    QCOMPARE(device.getFrequencyOfGroupChannel(2, 2), -1.0);
    // getFrequencyOfGroupChannel() ignores the enable flag, while this getter hides the frequency
    // behind -1.0 until the group is enabled. Swapping them would show or use frequencies of
    // disabled groups.
    QCOMPARE(device.getValueFrequencyOfGroupChannel(1, 2), -1.0); // group off
    device.editValueEnable(1, true);
    QCOMPARE(device.getValueFrequencyOfGroupChannel(1, 2), mhz);
}

// The model decides both the label form and the filter. Lark turns the indices 0, 2 and 12 into
// "BA", "BC" and "B2" without asking whether the group is enabled; the other models use two-digit
// numbers and list enabled groups only.
void TestDevice::groupLabels_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("groups");

    // Cells in groups 0, 2 and 12; only groups 0 and 12 are enabled.
    QTest::newRow("Lark: codes of groups with cells") << MODEL_NAME_LARK_RX << QStringList{"BA", "BC", "B2"};
    // Index 0 becomes "01". Index 2 is not enabled, and index 12 is enabled but lies past the
    // tenth group, so both drop out.
    QTest::newRow("Wren: enabled groups 01-10") << MODEL_NAME_WREN_RX << QStringList{"01"};
    QTest::newRow("other model") << QStringLiteral("X") << QStringList{"01"};
}

void TestDevice::groupLabels()
{
    QFETCH(QString, model);
    QFETCH(QStringList, groups);

    Device device;
    device.setModelName(model);
    GroupChannel *table = device.groupChannel();
    table->addFirstCell(new CellElement(0, 0, 470.0));
    table->addFirstCell(new CellElement(2, 0, 471.0));
    table->addFirstCell(new CellElement(12, 0, 472.0));
    table->addFirstCell(new CellElement(3, 0, -1.0)); // no frequency: no label
    table->editValueEnable(0, true);
    // Group index 3 is enabled but its only cell holds -1, so enabling alone does not earn a
    // label.
    table->editValueEnable(3, true);
    table->editValueEnable(12, true);
    QCOMPARE(device.getListGroupOfDevice(), groups);
}

void TestDevice::channelLabelsOfGroup()
{
    Device device;
    GroupChannel *table = device.groupChannel();
    // changeValueOfGroup() takes a group number from 1 and texts in hertz: number 2 is index 1,
    // and "470000000" is 470 MHz. The position of a text in the list is its channel index, and "0"
    // is filed in the second list.
    table->changeValueOfGroup(2, {"470000000", "0"}); // (1,0,470) first, (1,1,0) second
    table->addFirstCell(new CellElement(1, 9, 470.0));
    table->addFirstCell(new CellElement(1, 3, -1.0));  // no frequency: no label
    table->addFirstCell(new CellElement(1, 9, 473.0)); // duplicates are kept
    table->addFirstCell(new CellElement(2, 4, 480.0)); // another group

    // The labels come in storage order, first list before second: channel indices 0, 9, 9, then 1.
    // The next getter returns the same labels sorted.
    QCOMPARE(device.channelLabelsOfGroup(1), (QStringList{"01", "10", "10", "02"}));
    QCOMPARE(device.getListChannelOfGroup(1).toStringList(), (QStringList{"01", "02", "10", "10"}));
    QCOMPARE(device.getMinChannelOfGroup(1), QStringLiteral("01"));
    // No cell belongs to group index 5, and the missing minimum is reported as "-1".
    QCOMPARE(device.getMinChannelOfGroup(5), QStringLiteral("-1"));
}

// Searches the table for a frequency and writes the position found into the channel as one-based,
// two-digit labels: cell (0, 4) becomes group "01" and channel "05".
void TestDevice::findGroupAndChannelFromFrequency()
{
    Device device;
    addChannels(device, 2);
    GroupChannel *table = device.groupChannel();
    table->addFirstCell(new CellElement(0, 4, 470.125));
    table->addFirstCell(new CellElement(11, 0, 470.125)); // later match ignored
    table->changeValueOfGroup(4, {"-1"});                 // second list (3,0,-1)

    QCOMPARE(device.findIndexOfGroupAndChannelBaseOnFrequency(470.125, 0), 0);
    Channel *first = channelOf(device, 0);
    QCOMPARE(first->group(), QStringLiteral("01"));
    QCOMPARE(first->channel(), QStringLiteral("05"));
    QCOMPARE(first->frequency(), 470.125);

    QCOMPARE(device.findIndexOfGroupAndChannelBaseOnFrequency(470.1251, 0), -1); // exact equality
    QCOMPARE(device.findIndexOfGroupAndChannelBaseOnFrequency(470.125, 1), -1);  // second list searched
    // For channel index 1 the search runs over the second list, whose cell (3, 0) holds -1. This
    // variant fills only the backup fields, so the main group keeps its starting "-1".
    QCOMPARE(device.findIndexOfGroupAndChannelBKBaseOnFrequencyBK(-1.0, 1), 0);
    Channel *second = channelOf(device, 1);
    QCOMPARE(second->groupBackup(), QStringLiteral("04"));
    QCOMPARE(second->channelBackup(), QStringLiteral("01"));
    QCOMPARE(second->group(), QStringLiteral("-1"));
    QCOMPARE(device.findIndexOfGroupAndChannelBaseOnFrequency(470.125, 2), -1); // no such channel
    QCOMPARE(device.findIndexOfGroupAndChannelBaseOnFrequency(470.125, -1), -1);
}

// An assignment survives only if its group is enabled and the cell it names holds exactly its
// frequency. Assignments that name no usable group or no channel are not judged and stay as they
// are.
void TestDevice::updateIndexGroupChannelUsing_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<bool>("cleared");

    // Table: group 1 (index 0) on with cell (0,1,470.125); group 2 off with a cell.
    QTest::newRow("matches the cell") << "01"
                                      << "02" << 470.125 << false;
    QTest::newRow("frequency differs") << "01"
                                       << "02" << 470.15 << true;
    QTest::newRow("no such cell") << "01"
                                  << "03" << 470.125 << true;
    QTest::newRow("group disabled") << "02"
                                    << "01" << 500.0 << true;
    // "18" is index 17, beyond the enable flags, and has to count as disabled without reading past
    // the list.
    QTest::newRow("group past the enable list") << "18"
                                                << "01" << 470.125 << true;
    QTest::newRow("channel -1 kept") << "01"
                                     << "-1" << 999.0 << false;
    QTest::newRow("channel empty kept") << "01"
                                        << "" << 999.0 << false;
    QTest::newRow("no group") << "-1"
                              << "02" << 1.0 << false;
    QTest::newRow("group code left alone") << "BA"
                                           << "02" << 1.0 << false;
    QTest::newRow("group 0 left alone") << "0"
                                        << "02" << 1.0 << false;
}

// Puts the same assignment into the main fields of one channel and the backup fields of another,
// so both must follow the same rule within one call.
void TestDevice::updateIndexGroupChannelUsing()
{
    QFETCH(QString, group);
    QFETCH(QString, channel);
    QFETCH(double, frequency);
    QFETCH(bool, cleared);

    Device device;
    addChannels(device, 2);
    GroupChannel *table = device.groupChannel();
    table->addFirstCell(new CellElement(0, 1, 470.125));
    // This cell matches the "02"/"01"/500.0 row exactly, so only the disabled group can be the
    // reason that row is cleared.
    table->addFirstCell(new CellElement(1, 0, 500.0));
    table->editValueEnable(0, true);

    // Channel 0 carries the case as main assignment, channel 1 as backup.
    Channel *main = channelOf(device, 0);
    main->setGroup(group);
    main->setChannel(channel);
    main->setFrequency(frequency);
    Channel *backup = channelOf(device, 1);
    backup->setGroupBackup(group);
    backup->setChannelBackup(channel);
    backup->setFrequencyBackup(frequency);
    // The expected values are read back after the setters, so the comparison holds even if a
    // setter stores a text in another form.
    const QString groupBefore = main->group();
    const QString channelBefore = main->channel();
    const QString backupGroupBefore = backup->groupBackup();
    const QString backupChannelBefore = backup->channelBackup();

    // The return value tells whether anything was cleared, so it is false when all assignments
    // were left alone.
    QCOMPARE(device.updateIndexGroupChannelUsing(), cleared);
    QCOMPARE(main->group(), cleared ? Blank_String : groupBefore);
    QCOMPARE(main->channel(), cleared ? Blank_String : channelBefore);
    QCOMPARE(main->frequency(), frequency); // the frequency stays
    QCOMPARE(backup->groupBackup(), cleared ? Blank_String : backupGroupBefore);
    QCOMPARE(backup->channelBackup(), cleared ? Blank_String : backupChannelBefore);
    QCOMPARE(backup->group(), Blank_String);
}

// Gives the channel values that differ from the template, then resets it from a new MasterRX. Most
// fields come from the template, but the frequency and the backup flag follow rules of their own.
void TestDevice::resetRX()
{
    Device device;
    addChannels(device, 2);
    Channel *channel = channelOf(device, 1);
    channel->setDefaultFreq(512.05);
    channel->setFrequency(600.0);
    channel->setGroup(QStringLiteral("03"));
    channel->setChannel(QStringLiteral("04"));
    channel->setChannelName(QStringLiteral("Vocal"));
    channel->setReceiverLevel(5);
    channel->setSquelchAuto(true);
    channel->setAutoThreshold(3);
    channel->setManualThresholdLevel(4);
    channel->setBackupFrequency(true);
    channel->setFrequencyBackup(601.0);
    channel->setGroupBackup(QStringLiteral("02"));
    channel->setChannelBackup(QStringLiteral("05"));
    channel->setAfMeter(2);
    channel->setRfMode(1);
    channel->setAES256(1);
    channel->setUserPIN(QStringLiteral("1111"));

    MasterRX tpl;
    QSignalSpy deviceSpy(&device, &Device::deviceChanged);
    device.resetRX(1, &tpl);
    // The reset reports nothing at device level, so code listening only to deviceChanged does not
    // learn of it.
    QCOMPARE(deviceSpy.count(), 0);
    QCOMPARE(channel->group(), QStringLiteral("-1"));
    QCOMPARE(channel->channel(), QStringLiteral("-1"));
    QCOMPARE(channel->channelName(), QString());
    QCOMPARE(channel->receiverLevel(), 0);
    QCOMPARE(channel->squelchAuto(), false);
    QCOMPARE(channel->autoThreshold(), 1);
    QCOMPARE(channel->manualThresholdLevel(), 1);
    // The main frequency returns to the channel's own default, set to 512.05 above and kept apart
    // from the 600.0 in use.
    QCOMPARE(channel->frequency(), 512.05);
    QCOMPARE(channel->frequencyBackup(), -1.0);
    QCOMPARE(channel->groupBackup(), QStringLiteral("-1"));
    QCOMPARE(channel->channelBackup(), QStringLiteral("-1"));
    QCOMPARE(channel->afMeter(), 0);
    QCOMPARE(channel->rfMode(), 0);
    QCOMPARE(channel->aES256(), 0);
    QCOMPARE(channel->userPIN(), tpl.userPIN());
    QCOMPARE(channel->receiverOutputType(), 0); // a new channel has 1
    QCOMPARE(channel->backupFrequency(), true); // not copied
    // The neighbouring channel still has the 1 it started with, so only the given index was reset.
    QCOMPARE(channelOf(device, 0)->receiverOutputType(), 1);
}

// With one channel, index 0 is the only valid one. An index equal to the size, a negative index
// and a null template must each leave the channel without a signal.
void TestDevice::resetRXOutOfRange()
{
    Device device;
    addChannels(device, 1);
    MasterRX tpl;
    QSignalSpy spy(channelOf(device, 0), &Channel::channelChanged);
    device.resetRX(1, &tpl);
    device.resetRX(-1, &tpl);
    device.resetRX(0, nullptr);
    QCOMPARE(spy.count(), 0);
}

// updateGroupChannel() empties the table before refilling it, so it must copy the incoming cells
// first: the caller may pass the very pointers the table is about to delete.
void TestDevice::updateGroupChannelCopiesBeforeReset()
{
    Device device;
    GroupChannel *table = device.groupChannel();
    table->addFirstCell(new CellElement(0, 0, 470.125));
    table->addFirstCell(new CellElement(0, 1, 0.0));
    table->changeValueOfGroup(3, {"-1"});
    // This is a copy, so setting a flag changes nothing in the table until the list is passed
    // back.
    QList<bool> enables = table->getEnableList();
    enables[0] = true;

    // The table's own lists handed back to it: reset must not pull them away first.
    const QList<CellElement *> ownFirst = table->getFirstList();
    const QList<CellElement *> ownSecond = table->getSecondList();
    // QPointer turns null by itself when its object is deleted, which lets the test see the
    // deletion without touching freed memory.
    QPointer<CellElement> oldCell = ownFirst.at(0);
    QSignalSpy tableSpy(table, &GroupChannel::groupChannelChanged);
    QSignalSpy deviceSpy(&device, &Device::deviceChanged);
    device.updateGroupChannel(enables, ownFirst, ownSecond);

    QVERIFY(oldCell.isNull());                 // reset deleted the old cells
    QCOMPARE(table->getFirstList().size(), 1); // the 0 cell is dropped
    QCOMPARE(table->getFirstList().at(0)->freqValue(), 470.125);
    QCOMPARE(table->getSecondList().size(), 1);
    QCOMPARE(table->getSecondList().at(0)->indexGroup(), 2);
    QCOMPARE(table->getEnableList().at(0), true);
    QCOMPARE(tableSpy.count(), 3);
    // However often the table signals during the refill, the device passes on a single
    // deviceChanged.
    QCOMPARE(deviceSpy.count(), 1);

    // Cells of another owner stay that owner's and are copied.
    CellElement outside(5, 5, 600.0);
    device.updateGroupChannel(enables, {&outside}, {});
    QCOMPARE(outside.freqValue(), 600.0);
    QVERIFY(table->getFirstList().at(0) != &outside);
    // No parent means the table did not adopt the stack cell, which it would otherwise try to
    // delete.
    QCOMPARE(outside.parent(), nullptr);
}

// What a write does depends on whether the cell exists: a missing one is created even for -1, an
// existing one is changed in place, and -1 removes an existing one. At the end only (0, 1) is
// left, still holding its -1.
void TestDevice::setFrequencyValueForGroupChannel()
{
    Device device;
    GroupChannel *table = device.groupChannel();
    device.setFrequencyValueForGroupChannel(0, 0, 470.0); // new cell
    device.setFrequencyValueForGroupChannel(0, 1, -1.0);  // new cell, whatever the value
    QCOMPARE(table->getFirstList().size(), 2);
    device.setFrequencyValueForGroupChannel(0, 0, 480.0); // changed in place
    QCOMPARE(table->getFirstList().at(0)->freqValue(), 480.0);
    device.setFrequencyValueForGroupChannel(0, 0, -1.0); // removed
    QCOMPARE(table->getFirstList().size(), 1);
    QCOMPARE(table->getFirstList().at(0)->indexChannel(), 1);
}

// The screen's values replace the first list only: cell (9, 9) goes, while the second list and the
// enable flags set here remain.
void TestDevice::applyGroupChannelFromScreen()
{
    Device device;
    GroupChannel *table = device.groupChannel();
    table->addFirstCell(new CellElement(9, 9, 1.0));
    table->changeValueOfGroup(3, {"0"});
    table->editValueEnable(4, true);
    QSignalSpy tableSpy(table, &GroupChannel::groupChannelChanged);
    QSignalSpy deviceSpy(&device, &Device::deviceChanged);

    // The arguments are frequencies, groups and channels, each as number or text. Position 0 gives
    // (0, 0, 470.125) and position 2 gives (1, 2, 471.5). Dropping "x" from one list alone would
    // shift 471.5 to group 1, channel 1.
    device.applyGroupChannelFromScreen({"470.125", "x", 471.5, "472"}, {0, "1", 1}, {"0", 1, "2", "3"});

    // The lists are parallel: the position of "x" is skipped as a whole and the
    // others keep their own group and channel; "472" has no group and is left out.
    const QList<CellElement *> cells = table->getFirstList();
    QCOMPARE(cells.size(), 2);
    QCOMPARE(cells.at(0)->indexGroup(), 0);
    QCOMPARE(cells.at(0)->indexChannel(), 0);
    QCOMPARE(cells.at(0)->freqValue(), 470.125);
    QCOMPARE(cells.at(1)->indexGroup(), 1);
    QCOMPARE(cells.at(1)->indexChannel(), 2);
    QCOMPARE(cells.at(1)->freqValue(), 471.5);
    QCOMPARE(table->getSecondList().size(), 1);
    QVERIFY(table->isGroupEnabled(4));
    QCOMPARE(tableSpy.count(), 1);
    QCOMPARE(deviceSpy.count(), 0);
}

// Copies the transmitter fields by position, source 0 to channel 0. With two sources and one
// channel, the second has no target and is ignored.
void TestDevice::copyTxParameters()
{
    Device device;
    addChannels(device, 1);
    Channel source;
    source.setFrequencyTX(1);
    source.setChannelNameTX(2);
    source.setMicInstTx(3);
    source.setRfPower(2);
    source.setGain(4);
    source.setSens(2);
    source.setHpf(1);
    source.setLock(2);
    source.setBattery(3);
    device.copyTxParametersToChannels({&source, &source}); // more sources than channels
    const Channel *channel = channelOf(device, 0);
    QCOMPARE(channel->frequencyTX(), 1);
    QCOMPARE(channel->channelNameTX(), 2);
    QCOMPARE(channel->micInstTx(), 3);
    QCOMPARE(channel->rfPower(), 2);
    QCOMPARE(channel->gain(), 4);
    QCOMPARE(channel->sens(), 2);
    QCOMPARE(channel->hpf(), 1);
    QCOMPARE(channel->lock(), 2);
    QCOMPARE(channel->battery(), 3);
}

void TestDevice::tcpErrorRelay()
{
    Device device;
    device.setIpAddress(QStringLiteral("127.0.0.5"));
    // QSignalSpy stores signal arguments as QVariant, so the enum has to be registered before the
    // spy is built.
    qRegisterMetaType<QAbstractSocket::SocketError>();
    // The relayed signal puts the unit's address in front of the socket error, so a receiver
    // handling several units can tell which one failed.
    QSignalSpy spy(&device, &Device::reponseToTCPError);
    device.onResponseToTCPError(QAbstractSocket::RemoteHostClosedError);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("127.0.0.5"));
    QCOMPARE(spy.at(0).at(1).value<QAbstractSocket::SocketError>(), QAbstractSocket::RemoteHostClosedError);
}

// Runs under QCoreApplication, so no display is needed. The moc include that follows is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDevice)
#include "tst_device.moc"
