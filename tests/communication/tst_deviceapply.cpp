// Applying one tab of the settings summary to units, against emulated
// devices: the exact request lines, the reply handling per command, failures
// and time-outs, the copy to unmatched units and the restart flow.

#include "common/constants.h"
#include "connectioncontroller.h"
#include "discoverycontroller.h"
#include "fixture_commfixture.h"
#include "model/cellelement.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/devicesettingapplier.h"
#include "model/devicesettingssummary.h"
#include "model/groupchannel.h"
#include "tests/support/expectedwarning.h"
#include "tests/support/testnetwork.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

using namespace commfixture;

namespace {

// Each emulator has an address of its own, so a test knows which unit was sent a request by asking
// the matching emulator. The second Lark address serves the tests that apply to two units of one
// model.
const QString kLarkIp = TestNetwork::unitAddress(1);
const QString kWrenIp = TestNetwork::unitAddress(2);
const QString kChargerIp = TestNetwork::unitAddress(3);
const QString kSecondLarkIp = TestNetwork::unitAddress(4);

// Builds a whole request line from the command word and its parameters. The two leading fields and
// the word are separated by single spaces, so section(' ', 3) of a line gives the parameters
// alone: "0000 00 sprcm 1,2,0,1" gives "1,2,0,1".
QString line(const QString &body)
{
    return QStringLiteral("0000 00 ") + body;
}

} // namespace

// Most tests take the same path: unit() builds the records, summarize() merges them into a
// template, the test edits that template, apply() hands it to the applier and settle() waits for
// the replies. The test then compares the lines an emulator received and the values left in the
// records. Emulators and controller are shared by all tests; records, summary and applier are new
// for each data row.
class TestDeviceApply : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void systemTabLines_data();
    void systemTabLines();
    void singleUnitNameMarkerSendsBlanks();
    void onlyWhatChangedIsSent_data();
    void onlyWhatChangedIsSent();
    void severalUnitsGetWhatDiffersForEach();
    void missingGroupOrChannelSendsFrequency_data();
    void missingGroupOrChannelSendsFrequency();
    void networkLines_data();
    void networkLines();
    void multiUnitNetworkKeepsOwnAddresses();
    void groupChannelLines_data();
    void groupChannelLines();
    void transmitterLines();
    void refusalOnOneChannel_data();
    void refusalOnOneChannel();
    void timeoutIsAFailure();
    void unmatchedUnitsAreCopiedAtOnce();
    void channelCountMismatchAppliesNothing();
    void offlineUnitAppliesNothing_data();
    void offlineUnitAppliesNothing();
    void restartFlow();
    void packTwoDigitFields_data();
    void packTwoDigitFields();
    void timeZoneText_data();
    void timeZoneText();

private:
    Device *unit(int id, const QString &model, const QString &ip, bool matched = true);
    // Gives null for an index out of range, and the tests use the result without a check. Both
    // kinds of unit have two channels, so 0 and 1 are the valid indexes.
    Channel *ch(Device *device, int index) { return device->getAddedChannels().value(index); }
    Device *summarize(const QString &ids);
    void apply(const QString &ids, int tab, bool import = false, bool reset = false, bool reboot = false);
    bool settle(int timeoutMs = 10000);
    QStringList linesOf(DeviceEmulator *device, const QString &word) const;

    // Declared ahead of the controller, which is given its address, so that it is destroyed after
    // the controller.
    DetectedDevice m_detected;
    std::unique_ptr<ConnectionController> m_controller;
    std::unique_ptr<DeviceEmulator> m_lark;
    std::unique_ptr<DeviceEmulator> m_wren;
    std::unique_ptr<DeviceEmulator> m_charger;
    std::unique_ptr<DeviceEmulator> m_secondLark;

    // Parent of the records and the applier; deleting it frees them. The two lists below hold
    // plain pointers and free nothing.
    QObject *m_owner = nullptr;
    QList<Device *> m_devices;
    QList<Device *> m_settings;
    DeviceSettingsSummary *m_summary = nullptr;
    DeviceSettingApplier *m_applier = nullptr;
};

// A failed QVERIFY2 here makes Qt Test skip all test functions, so they can use the emulators and
// the controller without null checks.
void TestDeviceApply::initTestCase()
{
    QString error;
    m_lark = startEmulator(receiverConfig(kLarkIp, MODEL_NAME_LARK_RX), &error);
    QVERIFY2(m_lark, qPrintable(error));
    m_wren = startEmulator(receiverConfig(kWrenIp, MODEL_NAME_WREN_RX), &error);
    QVERIFY2(m_wren, qPrintable(error));
    m_charger = startEmulator(receiverConfig(kChargerIp, MODEL_NAME_CHARGER), &error);
    QVERIFY2(m_charger, qPrintable(error));
    m_secondLark = startEmulator(receiverConfig(kSecondLarkIp, MODEL_NAME_LARK_RX), &error);
    QVERIFY2(m_secondLark, qPrintable(error));
    m_controller = std::make_unique<ConnectionController>(&m_detected);
    // The tests build their units by hand in unit(), so discovery stays stopped for the whole run.
    m_controller->discoveryController()->stop();
}

void TestDeviceApply::cleanupTestCase()
{
    // The controller goes first, while the emulators at the other end of its connections still
    // exist.
    m_controller.reset();
    m_lark.reset();
    m_wren.reset();
    m_charger.reset();
    m_secondLark.reset();
}

void TestDeviceApply::init()
{
    // The emulators outlive the single test. Without this, a fault armed by one test, such as the
    // silent sprcm of the time-out test, would hit the next one, and old lines would show up in
    // its received lists.
    for (DeviceEmulator *device : {m_lark.get(), m_wren.get(), m_charger.get(), m_secondLark.get()}) {
        device->clearFaults();
        device->clearReceived();
    }
    m_owner = new QObject();
    // The pointers in these lists belong to the previous test, whose records went with their
    // owner. They are dropped here, not deleted.
    m_devices.clear();
    m_settings.clear();
    m_summary = new DeviceSettingsSummary(m_owner);
    m_applier = new DeviceSettingApplier(m_owner);
}

void TestDeviceApply::cleanup()
{
    // The summary is deleted ahead of its parent. A QObject child that is deleted leaves its
    // parent's child list, so deleting the owner afterwards does not free it twice. The applier is
    // freed with the owner and only its pointer is cleared.
    delete m_summary;
    m_summary = nullptr;
    delete m_owner;
    m_owner = nullptr;
    m_applier = nullptr;
}

// Makes a record with two channels and adds it to m_devices, where the summary and the applier
// look it up by id. With matched set to false the unit counts as not linked: an Apply copies to it
// and sends nothing.
Device *TestDeviceApply::unit(int id, const QString &model, const QString &ip, bool matched)
{
    auto *device = new Device(m_owner);
    device->setId(id);
    // The device ID starts equal to the id. The network test with two units relies on this when it
    // expects 1 and 2 as the last snetw value.
    device->setDeviceID(id);
    device->setModelName(model);
    device->setIpAddress(ip);
    device->setMatchedStatus(matched);
    if (model == MODEL_NAME_CHARGER) {
        device->setDeviceType(CATEGORY_BATTERY_CHARGER);
        for (int c = 1; c <= 2; ++c) {
            auto *channel = new Channel(device);
            channel->setChargerNo(c);
            channel->setChargerName(QStringLiteral("CHARGER1"));
            device->addChannel(channel);
        }
    } else {
        device->setDeviceType(CATEGORY_WIRELESS_MICROPHONE);
        // The list index counts from 0, but receiver numbers and names count from 1: index 0 is
        // "CH1" and index 1 is "CH2". Several tests compare with these names to show that a
        // channel was left alone.
        for (int i = 0; i < 2; ++i) {
            auto *channel = new Channel(device);
            channel->setRx(QString::number(i + 1));
            channel->setChannelName(QStringLiteral("CH%1").arg(i + 1));
            device->addChannel(channel);
        }
    }
    m_devices.append(device);
    return device;
}

// Merges the units named in ids, which are separated by colons with or without one at the end, and
// returns the first settings entry, or null if there is none. The entry stays in m_settings, the
// list apply() passes on, so editing the returned template changes what is applied. Values set on
// a unit after this call are not in the template.
Device *TestDeviceApply::summarize(const QString &ids)
{
    m_summary->collectionInfoDeviceSetting(m_devices, m_settings, ids);
    return m_settings.value(0);
}

void TestDeviceApply::apply(const QString &ids, int tab, bool import, bool reset, bool reboot)
{
    m_applier->applyDeviceSetting(m_controller.get(), m_devices, m_settings, ids, tab, 0, import, reset,
                                  reboot);
}

// Waits until no command is pending or the time is up. qWait runs the event loop, without which no
// reply would be handled. The result comes from a last look at the count, so an Apply that ends
// just at the limit still passes. True means only that nothing is pending: failed commands end the
// wait too, so the tests also count updateFail.
bool TestDeviceApply::settle(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (m_applier->pendingCount() > 0 && timer.elapsed() < timeoutMs)
        QTest::qWait(20);
    return m_applier->pendingCount() == 0;
}

// Picks the lines with one command word, in the order the emulator received them. It suits tests
// that do not care which other commands were sent; receivedTexts() is compared where extra lines
// must show up as well.
QStringList TestDeviceApply::linesOf(DeviceEmulator *device, const QString &word) const
{
    QStringList result;
    for (const DeviceEmulator::ReceivedLine &received : device->receivedLines()) {
        if (received.word == word)
            result << received.line;
    }
    return result;
}

void TestDeviceApply::systemTabLines_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("levelCode");
    // The code sent for a level depends on the model. On the Lark it is the level plus 12, so 0
    // goes as 12. On the Wren 0 goes as 30 and -61 as 0, which no fixed offset would give.
    QTest::newRow("lark level 0") << MODEL_NAME_LARK_RX << 0 << "12";
    QTest::newRow("wren level 0") << MODEL_NAME_WREN_RX << 0 << "30";
    QTest::newRow("wren level -61") << MODEL_NAME_WREN_RX << -61 << "0";
}

void TestDeviceApply::systemTabLines()
{
    QFETCH(QString, model);
    QFETCH(int, level);
    QFETCH(QString, levelCode);
    const bool lark = model == MODEL_NAME_LARK_RX;
    const QString ip = lark ? kLarkIp : kWrenIp;
    DeviceEmulator *device = lark ? m_lark.get() : m_wren.get();

    Device *u = unit(1, model, ip);
    u->setAntenaPower(1);
    u->setDisplayBrightness(3);
    u->setReceiverLock(0);
    u->setUserAccess(1);
    // Every command carries a change (an unchanged one is not sent).
    ch(u, 0)->setReceiverLevel(2);
    // The held level 2 differs from 0 and from -61, so sprad is due in each data row.
    ch(u, 1)->setReceiverLevel(2);
    Device *t = summarize(QStringLiteral("1:"));
    QVERIFY(t);
    t->setDisplayBrightness(2);
    Channel *t1 = ch(t, 0);
    Channel *t2 = ch(t, 1);
    // Channel 1 by frequency (no group), channel 2 by group and channel.
    t1->setFrequency(512.05);
    // A slot needs both group and channel. With the group blank, the "05" below does not count and
    // the frequency goes in its place, times a million: 512.05 becomes 512050000.
    t1->setGroup(Blank_String);
    t1->setChannel(QStringLiteral("05"));
    t1->setChannelName(QStringLiteral("Vox"));
    t1->setReceiverLevel(level);
    t1->setUserPIN(QStringLiteral("1234"));
    t2->setFrequency(520.0);
    // Group and channel are both set, so they take precedence over the 520.0 above: the line is
    // "sprrx 2,,03,05" with the frequency left empty.
    t2->setGroup(QStringLiteral("03"));
    t2->setChannel(QStringLiteral("05"));
    // Names are sent with exactly eight characters. This one is cut to "LongName", while "Vox" is
    // filled up with five blanks.
    t2->setChannelName(QStringLiteral("LongName99"));
    // Auto squelch goes out inverted, as the second value after the name: 0 here, against 1 in the
    // line of channel 1, where it is not switched on.
    t2->setSquelchAuto(true);
    t2->setUserPIN(QStringLiteral("4321"));
    t2->setReceiverLevel(level);

    // The spy has to exist before apply(), because some failures are signalled while apply() is
    // still running.
    QSignalSpy fails(m_applier, &DeviceSettingApplier::updateFail);
    apply(QStringLiteral("1:"), DeviceSettingApplier::SystemTab);
    QVERIFY(settle());
    QCOMPARE(fails.size(), 0);

    // The command for the whole unit comes first, then sprrx, sprch and sprad of channel 1, then
    // the same three of channel 2. Comparing the full list fails on a missing line, an extra line
    // and a changed order.
    const QStringList expected{
        line("sprcm 1,2,0,1"),
        line("sprrx 1,512050000,,"),
        line("sprch 1,\"Vox     \",0,1,0,1234,0,,,,0"),
        line("sprad 1,0,1," + levelCode),
        line("sprrx 2,,03,05"),
        line("sprch 2,\"LongName\",0,0,0,4321,0,,,,0"),
        line("sprad 2,0,1," + levelCode),
    };
    QCOMPARE(device->receivedTexts(), expected);

    // Acknowledged: the unit follows the template.
    QCOMPARE(u->displayBrightness(), 2);
    QCOMPARE(ch(u, 0)->frequency(), 512.05);
    QCOMPARE(ch(u, 0)->group(), Blank_String);
    // The template still held "05" here, but the channel was tuned by frequency, so the record
    // ends with neither group nor channel.
    QCOMPARE(ch(u, 0)->channel(), Blank_String);
    QCOMPARE(ch(u, 0)->channelName(), QStringLiteral("Vox"));
    QCOMPARE(ch(u, 1)->group(), QStringLiteral("03"));
    QCOMPARE(ch(u, 1)->channel(), QStringLiteral("05"));
    QCOMPARE(ch(u, 1)->userPIN(), QStringLiteral("4321"));
    QVERIFY(ch(u, 1)->squelchAuto());
    QCOMPARE(ch(u, 0)->receiverLevel(), level);
}

void TestDeviceApply::singleUnitNameMarkerSendsBlanks()
{
    Device *u = unit(1, MODEL_NAME_LARK_RX, kLarkIp);
    ch(u, 0)->setUserPIN(QStringLiteral("1111"));
    ch(u, 1)->setUserPIN(QStringLiteral("1111"));
    Device *t = summarize(QStringLiteral("1"));
    // In a template for several units a blank name marks a difference between them. With a single
    // unit it is a real value, an empty name, and has to reach the unit.
    ch(t, 0)->setChannelName(Blank_String);
    // A frequency of -1.0 stands for "none" in a template.
    ch(t, 0)->setFrequency(-1.0);
    ch(t, 1)->setFrequency(-1.0);

    apply(QStringLiteral("1"), DeviceSettingApplier::SystemTab);
    QVERIFY(settle());
    // A template channel without frequency sends no sprrx.
    QVERIFY(linesOf(m_lark.get(), "sprrx").isEmpty());
    // The first channel's name goes as blanks; the second channel and the
    // audio settings hold what the unit holds and are not sent.
    const QStringList sprch = linesOf(m_lark.get(), "sprch");
    // Of the two channels only the first has a new name, so one sprch is due.
    QCOMPARE(sprch.size(), 1);
    QVERIFY2(sprch.at(0).startsWith(line("sprch 1,\"        \",")), qPrintable(sprch.at(0)));
    QCOMPARE(ch(u, 0)->channelName(), Blank_String);
    QCOMPARE(linesOf(m_lark.get(), "sprad").size(), 0);
}

// An Apply sends the commands whose values differ from what the unit holds,
// each whole (its other values as the unit holds them); the unit's record
// takes the template's values either way.
void TestDeviceApply::onlyWhatChangedIsSent_data()
{
    // The text in "change" is a key that the test function turns into one edit of the template. A
    // key it does not know edits nothing, just like "nothing", so a new row needs a branch there
    // too.
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("expected");
    const int system = DeviceSettingApplier::SystemTab;
    QTest::newRow("nothing") << "nothing" << system << QStringList{};
    // The line carries the whole command, not just the name: 2222 is the PIN the test gives to
    // channel 2, and "BASS" is filled up to eight characters.
    QTest::newRow("name of channel 2")
        << "name2" << system << QStringList{line("sprch 2,\"BASS    \",0,1,0,2222,0,,,,0")};
    QTest::newRow("name typed as held") << "sameName" << system << QStringList{};
    QTest::newRow("brightness") << "brightness" << system << QStringList{line("sprcm 1,4,0,1")};
    // Level 5 plus the Lark's 12 gives 17. The mix row below shows 14 because both channels hold
    // level 2 there.
    QTest::newRow("level of channel 1") << "level1" << system << QStringList{line("sprad 1,0,1,17")};
    // The mix goes with each channel's audio settings.
    QTest::newRow("mix") << "mix" << system << QStringList{line("sprad 1,1,1,14"), line("sprad 2,1,1,14")};
    QTest::newRow("frequency of channel 1")
        << "frequency1" << system << QStringList{line("sprrx 1,807000000,,")};
    // The same frequency, now by a slot of the table: the slot goes.
    QTest::newRow("same frequency by a slot") << "slot1" << system << QStringList{line("sprrx 1,,03,05")};
    // Tab 3 is the one that sends the transmitter settings (sprtx). The gain is the eighth value,
    // counting the channel number as the first.
    QTest::newRow("transmitter gain of channel 2")
        << "gain2" << 3 << QStringList{line("sprtx 2,0,0,0,0,0,0,7,0,0")};
    QTest::newRow("transmitter unchanged") << "nothing" << 3 << QStringList{};
}

// Gives the unit a full set of known values, makes a template from it and changes one thing. Since
// the template starts equal to the unit, any line beyond the expected ones means that an unchanged
// value was taken for a change.
void TestDeviceApply::onlyWhatChangedIsSent()
{
    QFETCH(QString, change);
    QFETCH(int, tab);
    QFETCH(QStringList, expected);
    Device *u = unit(1, MODEL_NAME_LARK_RX, kLarkIp);
    u->setAntenaPower(1);
    u->setDisplayBrightness(3);
    u->setReceiverLock(0);
    u->setUserAccess(1);
    u->setMixOut(0);
    for (int i = 0; i < 2; ++i) {
        // The channels hold 806.5 and 806.75. The template takes over these values, so without an
        // edit no sprrx is due.
        ch(u, i)->setFrequency(806.5 + i * 0.25);
        ch(u, i)->setGroup(Blank_String);
        ch(u, i)->setChannel(Blank_String);
        // Four equal digits per channel: "1111" for the first and "2222" for the second, as the
        // expected sprch line has it.
        ch(u, i)->setUserPIN(QString(4, QLatin1Char('1' + i)));
        ch(u, i)->setReceiverLevel(2);
        ch(u, i)->setReceiverOutputType(1);
    }
    Device *t = summarize(QStringLiteral("1:"));
    QVERIFY(t);
    if (change == QLatin1String("name2"))
        ch(t, 1)->setChannelName(QStringLiteral("BASS"));
    else if (change == QLatin1String("sameName"))
        ch(t, 0)->setChannelName(QStringLiteral("CH1"));
    else if (change == QLatin1String("brightness"))
        t->setDisplayBrightness(4);
    else if (change == QLatin1String("level1"))
        ch(t, 0)->setReceiverLevel(5);
    else if (change == QLatin1String("mix"))
        t->setMixOut(1);
    else if (change == QLatin1String("frequency1"))
        ch(t, 0)->setFrequency(807.0);
    else if (change == QLatin1String("slot1")) {
        // The frequency stays as it is. Setting group and channel alone must count as a change,
        // because the unit held neither.
        ch(t, 0)->setGroup(QStringLiteral("03"));
        ch(t, 0)->setChannel(QStringLiteral("05"));
    } else if (change == QLatin1String("gain2"))
        ch(t, 1)->setGain(7);

    QSignalSpy fails(m_applier, &DeviceSettingApplier::updateFail);
    apply(QStringLiteral("1:"), tab);
    QVERIFY(settle());
    QCOMPARE(fails.size(), 0);
    QCOMPARE(m_lark->receivedTexts(), expected);
    QCOMPARE(m_applier->pendingCount(), 0);
    // The record holds what the template shows, sent or not.
    QCOMPARE(u->displayBrightness(), t->displayBrightness());
    QCOMPARE(u->mixOut(), t->mixOut());
    // Both channels are compared for each row, so a value that lands in the wrong channel is
    // noticed too.
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(ch(u, i)->channelName(), ch(t, i)->channelName());
        QCOMPARE(ch(u, i)->receiverLevel(), ch(t, i)->receiverLevel());
        QCOMPARE(ch(u, i)->frequency(), ch(t, i)->frequency());
        QCOMPARE(ch(u, i)->group(), ch(t, i)->group());
        QCOMPARE(ch(u, i)->gain(), ch(t, i)->gain());
    }
}

// Two units in one Apply: each gets what differs from what it holds.
void TestDeviceApply::severalUnitsGetWhatDiffersForEach()
{
    Device *first = unit(1, MODEL_NAME_LARK_RX, kLarkIp);
    Device *second = unit(2, MODEL_NAME_LARK_RX, kSecondLarkIp);
    // The units are given the same values here, so that the brightness set below is the only
    // difference an Apply can find.
    for (Device *u : {first, second}) {
        u->setAntenaPower(1);
        u->setReceiverLock(0);
        u->setUserAccess(1);
        for (int i = 0; i < 2; ++i)
            ch(u, i)->setUserPIN(QStringLiteral("1234"));
    }
    // The first unit already holds the brightness 2 that the template gets, the second holds 3.
    // One sprcm is due, to the second unit; the first must receive nothing at all.
    first->setDisplayBrightness(2);
    second->setDisplayBrightness(3);
    Device *t = summarize(QStringLiteral("1:2:"));
    QVERIFY(t);
    t->setDisplayBrightness(2);

    apply(QStringLiteral("1:2:"), DeviceSettingApplier::SystemTab);
    QVERIFY(settle());
    QCOMPARE(m_lark->receivedTexts(), QStringList{});
    QCOMPARE(m_secondLark->receivedTexts(), QStringList{line("sprcm 1,2,0,1")});
    QCOMPARE(second->displayBrightness(), 2);
}

// A group or channel that is missing from the unit's table (marked "--" when
// the dialog closes) is no slot to tune to: the frequency is sent, and the
// mark is never sent as a backup group or channel.
void TestDeviceApply::missingGroupOrChannelSendsFrequency_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("channel");
    // One row for each way a slot can be incomplete. In the second and third row one half looks
    // usable, but it must not be sent without the other.
    QTest::newRow("group and channel missing") << NONE_DISPLAY_STRING << NONE_DISPLAY_STRING;
    QTest::newRow("channel missing") << QStringLiteral("03") << NONE_DISPLAY_STRING;
    QTest::newRow("group missing") << NONE_DISPLAY_STRING << QStringLiteral("05");
}

void TestDeviceApply::missingGroupOrChannelSendsFrequency()
{
    QFETCH(QString, group);
    QFETCH(QString, channel);
    Device *u = unit(1, MODEL_NAME_WREN_RX, kWrenIp);
    for (int i = 0; i < 2; ++i) {
        // The mark is put in the backup fields of the unit as well, so that a backup taken from
        // the record would also bring it into sprch.
        ch(u, i)->setGroupBackup(group);
        ch(u, i)->setChannelBackup(channel);
    }
    Device *t = summarize(QStringLiteral("1:"));
    QVERIFY(t);
    for (int i = 0; i < 2; ++i) {
        // The channels get different frequencies, 512.05 and 513.05, so that a mix-up between them
        // shows in the sprrx lines.
        ch(t, i)->setFrequency(512.05 + i);
        ch(t, i)->setGroup(group);
        ch(t, i)->setChannel(channel);
        ch(t, i)->setFrequencyBackup(-1.0);
        // A new name, so that the channel parameters (with the backup) go.
        ch(t, i)->setChannelName(QStringLiteral("NEW%1").arg(i + 1));
    }

    QSignalSpy fails(m_applier, &DeviceSettingApplier::updateFail);
    apply(QStringLiteral("1:"), DeviceSettingApplier::SystemTab);
    QVERIFY(settle());
    QCOMPARE(fails.size(), 0);
    QCOMPARE(linesOf(m_wren.get(), "sprrx"),
             (QStringList{line("sprrx 1,512050000,,"), line("sprrx 2,513050000,,")}));
    const QStringList sprch = linesOf(m_wren.get(), "sprch");
    // This count gives the loop below its worth: with no sprch sent, the loop would run over an
    // empty list and pass without checking anything.
    QCOMPARE(sprch.size(), 2);
    for (const QString &sent : sprch)
        QVERIFY2(!sent.contains(NONE_DISPLAY_STRING), qPrintable(sent));
    QCOMPARE(ch(u, 0)->frequency(), 512.05);
}

void TestDeviceApply::networkLines_data()
{
    QTest::addColumn<bool>("charger");
    QTest::newRow("receiver") << false;
    QTest::newRow("charger") << true;
}

// Checks the snetw line value by value for a receiver and a charger. Both go through the same
// edits; the charger's line has one more value, a 0 right after the part they share.
void TestDeviceApply::networkLines()
{
    QFETCH(bool, charger);
    const QString ip = charger ? kChargerIp : kWrenIp;
    DeviceEmulator *device = charger ? m_charger.get() : m_wren.get();
    Device *u = unit(1, charger ? MODEL_NAME_CHARGER : MODEL_NAME_WREN_RX, ip);
    u->setIpSubnetMask(QStringLiteral("255.0.0.0"));
    u->setIpGatewayAddress(QStringLiteral("127.0.0.1"));
    u->setNtpServerAddress(QStringLiteral("127.0.0.1"));
    Device *t = summarize(QStringLiteral("1"));
    // -1 is the marker for "leave as it is", so the zone sent is the one in the unit's record and
    // not an entry from the template.
    t->setNtpTimeZone(-1); // the unit's own (24, +00:00)
    t->setNtpEnable(true);
    t->setNtpDaylightSavingTime(true);
    // Date and time are sent as one number with two digits per part: "3/27" and "2:00" become
    // 03270200, "10/30" and "2:00" become 10300200.
    t->setNtpStartDate(QStringLiteral("3/27"));
    t->setNtpStartTime(QStringLiteral("2:00"));
    t->setNtpEndDate(QStringLiteral("10/30"));
    t->setNtpEndTime(QStringLiteral("2:00"));
    t->setSyslogEnable(true);
    t->setDeviceID(7);

    QSignalSpy fails(m_applier, &DeviceSettingApplier::updateFail);
    apply(QStringLiteral("1"), DeviceSettingApplier::NetworkTab);
    QVERIFY(settle());
    QCOMPARE(fails.size(), 0);

    const QString common = ip + ",255.0.0.0,127.0.0.1,1,1,";
    const QString expected =
        charger
            ? line("snetw 0," + common + "0,0,225.0.0.100,17000,1,127.0.0.1,123,+00:00,1,03270200,10300200,7")
            : line("snetw 0," + common + "0,225.0.0.100,17000,1,127.0.0.1,123,+00:00,1,03270200,10300200,7");
    // silog has to come before snetw, as the whole list is compared in order.
    QCOMPARE(device->receivedTexts(), (QStringList{line("silog 1"), expected}));
    // Counts the values of the expected text, which the comparison above has just found equal to
    // the line sent: 18 for the charger, 17 for the receiver.
    QCOMPARE(expected.section(' ', 3).split(',').size(), charger ? 18 : 17);
    QCOMPARE(u->deviceID(), 7);
    QVERIFY(u->syslogEnable());
    QVERIFY(u->ntpEnable());
}

// In an Apply to several units the address, the mask and the device ID stay the unit's own. Giving
// one address to all of them would make them collide on the network.
void TestDeviceApply::multiUnitNetworkKeepsOwnAddresses()
{
    Device *a = unit(1, MODEL_NAME_LARK_RX, kLarkIp);
    Device *b = unit(2, MODEL_NAME_LARK_RX, kSecondLarkIp);
    a->setIpSubnetMask(QStringLiteral("255.0.0.0"));
    // The masks differ on purpose, so the summary shows a blank for them, while the gateway set
    // below is the same in both units.
    b->setIpSubnetMask(QStringLiteral("255.255.0.0"));
    a->setIpGatewayAddress(QStringLiteral("127.0.0.1"));
    b->setIpGatewayAddress(QStringLiteral("127.0.0.1"));
    Device *t = summarize(QStringLiteral("1:2:"));
    // The summary holds markers where the units differ.
    QCOMPARE(t->ipAddress(), Blank_String);
    QCOMPARE(t->ipSubnetMask(), Blank_String);
    QCOMPARE(t->deviceID(), -1);
    // An address typed in a multi-selection is not given to every unit.
    t->setIpAddress(TestNetwork::unitAddress(99));
    // Like the address above, a device ID typed for several units must not be sent. The 5 appears
    // in neither line: the units keep 1 and 2.
    t->setDeviceID(5);

    QSignalSpy fails(m_applier, &DeviceSettingApplier::updateFail);
    apply(QStringLiteral("1:2:"), DeviceSettingApplier::NetworkTab);
    QVERIFY(settle());
    QCOMPARE(fails.size(), 0);
    const QStringList first = linesOf(m_lark.get(), "snetw");
    const QStringList second = linesOf(m_secondLark.get(), "snetw");
    QCOMPARE(first.size(), 1);
    QCOMPARE(second.size(), 1);
    const QStringList v1 = first.first().section(' ', 3).split(',');
    const QStringList v2 = second.first().section(' ', 3).split(',');
    // -1 is a marker inside the program. Once sent it would be taken as a value, so it must not
    // appear in any place of the line.
    QVERIFY(!v1.contains("-1"));
    QVERIFY(!v2.contains("-1"));
    QCOMPARE(v1.at(1), kLarkIp);
    QCOMPARE(v2.at(1), kSecondLarkIp);
    QCOMPARE(v1.at(2), QStringLiteral("255.0.0.0"));
    QCOMPARE(v2.at(2), QStringLiteral("255.255.0.0"));
    // Value 16, counted from 0, is the last of the 17 that a receiver gets and holds the device
    // ID.
    QCOMPARE(v1.at(16), QStringLiteral("1"));
    QCOMPARE(v2.at(16), QStringLiteral("2"));
    QCOMPARE(a->ipAddress(), kLarkIp);
    QCOMPARE(b->deviceID(), 2);
}

void TestDeviceApply::groupChannelLines_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("slotCount");
    // Number of groups and of slots per group for the model. One sprgr is sent per group, so the
    // Lark gets 17 lines of 40 slots and the Wren 10 lines of 60.
    QTest::newRow("lark") << MODEL_NAME_LARK_RX << 17 << 40;
    QTest::newRow("wren") << MODEL_NAME_WREN_RX << 10 << 60;
}

void TestDeviceApply::groupChannelLines()
{
    QFETCH(QString, model);
    QFETCH(int, groups);
    QFETCH(int, slotCount);
    const bool lark = model == MODEL_NAME_LARK_RX;
    DeviceEmulator *device = lark ? m_lark.get() : m_wren.get();
    Device *u = unit(1, model, lark ? kLarkIp : kWrenIp);
    Device *t = summarize(QStringLiteral("1"));
    // The list has 17 entries for either model. The Wren has 10 groups, so the entries beyond
    // those lead to no line. Only index 1, the second group, is switched off.
    QList<bool> enables;
    for (int g = 0; g < 17; ++g)
        enables << (g != 1);
    // A cell is given by group and slot, both counted from 0, and its frequency. The three cells
    // cover the first slot, the last slot and one in another group, so an offset by one at either
    // end is noticed.
    QList<CellElement *> cells{new CellElement(0, 0, 512.05), new CellElement(1, 2, 470.125),
                               new CellElement(0, slotCount - 1, 600.0)};
    t->updateGroupChannel(enables, cells, {});
    // The test owns the cells and frees them before the Apply, so from here on they must not be
    // used.
    qDeleteAll(cells);

    apply(QStringLiteral("1"), DeviceSettingApplier::GroupChannelTab, true);
    QVERIFY(settle());
    const QStringList sent = linesOf(device, "sprgr");
    QCOMPARE(sent.size(), groups);
    for (int g = 0; g < groups; ++g) {
        // The values are group number from 1, enabled flag, slot count and then one frequency per
        // slot. Slot s is therefore value 3 + s: slot 2 of the second group is value 5, and the
        // last slot is value 2 + slotCount. An empty slot is sent as 0.
        const QStringList values = sent.at(g).section(' ', 3).split(',');
        QCOMPARE(values.size(), 3 + slotCount);
        QCOMPARE(values.at(0), QString::number(g + 1));
        QCOMPARE(values.at(1), g == 1 ? QStringLiteral("0") : QStringLiteral("1"));
        QCOMPARE(values.at(2), QString::number(slotCount));
    }
    const QStringList group1 = sent.at(0).section(' ', 3).split(',');
    QCOMPARE(group1.at(3), QStringLiteral("512050000"));
    QCOMPARE(group1.at(4), QStringLiteral("0"));
    QCOMPARE(group1.at(2 + slotCount), QStringLiteral("600000000"));
    QCOMPARE(sent.at(1).section(' ', 3).split(',').at(5), QStringLiteral("470125000"));
    // Every group acknowledged: the unit takes the template's table.
    QCOMPARE(u->groupChannel()->getFirstList().size(), 3);
    QVERIFY(!u->groupChannel()->isGroupEnabled(1));
}

void TestDeviceApply::transmitterLines()
{
    Device *u = unit(1, MODEL_NAME_WREN_RX, kWrenIp);
    // Channel 2 holds 4 and its template gets the marker -1 below. The line must carry the held 4,
    // not the marker, and the record must keep it.
    ch(u, 1)->setFrequencyTX(4);
    Device *t = summarize(QStringLiteral("1"));
    Channel *t1 = ch(t, 0);
    // The nine settings get mostly different values, so that two values in swapped places show up.
    // This one is translated on the way out: 3 is sent as 1, while the 4 of channel 2 is sent as
    // 4. The others go as they are.
    t1->setFrequencyTX(3);
    t1->setChannelNameTX(0);
    t1->setLock(1);
    t1->setMicInstTx(2);
    t1->setRfPower(3);
    t1->setBattery(1);
    t1->setGain(5);
    t1->setHpf(1);
    t1->setSens(2);
    ch(t, 1)->setFrequencyTX(-1);
    // A change beside the marker, so that channel 2's settings go.
    ch(t, 1)->setGain(3);

    apply(QStringLiteral("1"), 3);
    QVERIFY(settle());
    QCOMPARE(linesOf(m_wren.get(), "sprtx"),
             (QStringList{line("sprtx 1,1,0,1,2,3,1,5,1,2"), line("sprtx 2,4,0,0,0,0,0,3,0,0")}));
    // Channel 1 takes the template's own 3, not the 1 that was sent. Channel 2 keeps 4, since a
    // marker never replaces a held value.
    QCOMPARE(ch(u, 0)->gain(), 5);
    QCOMPARE(ch(u, 0)->frequencyTX(), 3);
    QCOMPARE(ch(u, 1)->frequencyTX(), 4);
}

void TestDeviceApply::refusalOnOneChannel_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("invalid parameters") << 4;
    // A busy refusal reaches no answer signal: the waiting command must still fail.
    QTest::newRow("busy") << 90;
}

// Refuses the second of two sprch commands. What was acknowledged before stays in the record of
// channel 1, channel 2 keeps its old values, and the Apply reports a single failure.
void TestDeviceApply::refusalOnOneChannel()
{
    QFETCH(int, code);
    if (code != 90) // a busy unit is no failure
        expectFailureTrace(QStringLiteral("refused sprch with code \"%1\"").arg(code));
    Device *u = unit(1, MODEL_NAME_LARK_RX, kLarkIp);
    Device *t = summarize(QStringLiteral("1"));
    ch(t, 0)->setChannelName(QStringLiteral("One"));
    ch(t, 1)->setChannelName(QStringLiteral("Two"));
    // Without a frequency no sprrx is sent, which leaves sprch and sprad as the commands for the
    // channels.
    ch(t, 0)->setFrequency(-1.0);
    ch(t, 1)->setFrequency(-1.0);
    ch(t, 1)->setAfMeter(2);
    // Hold the first channel's audio reply so that the refusal can be armed
    // for the second channel's sprch only (a new level, so that it goes).
    ch(t, 0)->setReceiverLevel(ch(u, 0)->receiverLevel() + 1);
    // The delay of 600 ms applies to one sprad. The next command waits for that reply, and this
    // gap is the time the test has to arm the refusal.
    m_lark->setFault("sprad", DeviceEmulator::Fault::delay(600), 1);

    QSignalSpy fails(m_applier, &DeviceSettingApplier::updateFail);
    apply(QStringLiteral("1"), DeviceSettingApplier::SystemTab);
    // The order matters: armed before the first sprch has arrived, the refusal would hit channel
    // 1, as it counts for one command only.
    QVERIFY(m_lark->waitForLines(1, "sprch"));
    m_lark->setFault("sprch", DeviceEmulator::Fault::nak(code), 1);
    QVERIFY(settle());
    QCOMPARE(linesOf(m_lark.get(), "sprch").size(), 2);
    QCOMPARE(fails.size(), 1);
    QCOMPARE(ch(u, 0)->channelName(), QStringLiteral("One"));
    QCOMPARE(ch(u, 1)->channelName(), QStringLiteral("CH2"));
    // The meter setting changed in the template together with the name. It must not reach the
    // record either, because the command for this channel was refused.
    QCOMPARE(ch(u, 1)->afMeter(), 0);
}

void TestDeviceApply::timeoutIsAFailure()
{
    Device *u = unit(1, MODEL_NAME_WREN_RX, kWrenIp);
    u->setAntenaPower(1);
    Device *t = summarize(QStringLiteral("1"));
    t->setAntenaPower(3);
    // No count is given here, unlike in the refusal test. The fault stays in the emulator until
    // init() of the next test clears it.
    m_wren->setFault("sprcm", DeviceEmulator::Fault::silent());

    QSignalSpy fails(m_applier, &DeviceSettingApplier::updateFail);
    expectFailureTrace(kWrenIp + QStringLiteral(" did not answer sprcm (no reply)"));
    apply(QStringLiteral("1"), DeviceSettingApplier::SystemTab);
    // The wait has to outlast the applier's own time-out, hence the longer limit than the default
    // of settle().
    QVERIFY(settle(15000));
    QCOMPARE(fails.size(), 1);
    // The template asked for 3. Without an answer the record keeps 1, the last value known for the
    // unit.
    QCOMPARE(u->antenaPower(), 1);
}

void TestDeviceApply::unmatchedUnitsAreCopiedAtOnce()
{
    Device *a = unit(1, MODEL_NAME_WREN_RX, kWrenIp, false);
    // No emulator is started for this address. That does not matter, because an unmatched unit is
    // not contacted.
    Device *b = unit(2, MODEL_NAME_WREN_RX, TestNetwork::unitAddress(50), false);
    ch(a, 0)->setChannelName(QStringLiteral("A1"));
    ch(b, 0)->setChannelName(QStringLiteral("B1"));
    Device *t = summarize(QStringLiteral("1:2"));
    // The units have different names here, so the template shows the blank marker. Each unit must
    // keep its own name, while frequency, slot and mix are copied to both.
    QCOMPARE(ch(t, 0)->channelName(), Blank_String);
    ch(t, 0)->setFrequency(600.5);
    ch(t, 0)->setGroup(QStringLiteral("02"));
    ch(t, 0)->setChannel(QStringLiteral("03"));
    t->setMixOut(1);

    QSignalSpy fails(m_applier, &DeviceSettingApplier::updateFail);
    apply(QStringLiteral("1:2"), DeviceSettingApplier::SystemTab);
    // Looked at right after apply(), with no settle(): the copy is finished when the call returns.
    QCOMPARE(m_applier->pendingCount(), 0);
    QCOMPARE(ch(a, 0)->frequency(), 600.5);
    QCOMPARE(ch(b, 0)->group(), QStringLiteral("02"));
    QCOMPARE(ch(a, 0)->channelName(), QStringLiteral("A1"));
    QCOMPARE(ch(b, 0)->channelName(), QStringLiteral("B1"));
    QCOMPARE(b->mixOut(), 1);
    // Gives a request sent by mistake time to arrive. Without the wait the list would be empty in
    // any case.
    QTest::qWait(100);
    QVERIFY(m_wren->receivedTexts().isEmpty());
    QCOMPARE(fails.size(), 0);
}

void TestDeviceApply::channelCountMismatchAppliesNothing()
{
    Device *a = unit(1, MODEL_NAME_WREN_RX, kWrenIp, false);
    Device *b = unit(2, MODEL_NAME_WREN_RX, kLarkIp);
    // The template comes from unit 1 alone and has two channels. Unit 2 joins only in the Apply
    // and has lost its channels by then, which gives the mismatch of 0 against 2.
    Device *t = summarize(QStringLiteral("1"));
    t->setMixOut(1);
    b->clearChannels();

    QSignalSpy fails(m_applier, &DeviceSettingApplier::updateFail);
    expectFailureTrace(QStringLiteral("unit 2 has 0 channels, the settings 2: nothing applied"));
    apply(QStringLiteral("1:2"), DeviceSettingApplier::SystemTab);
    // The refusal is signalled within apply(), so there is nothing to wait for.
    QCOMPARE(fails.size(), 1);
    // The unit listed before the mismatching one is not touched either.
    QCOMPARE(a->mixOut(), 0);
    QCOMPARE(m_applier->pendingCount(), 0);
}

void TestDeviceApply::offlineUnitAppliesNothing_data()
{
    QTest::addColumn<int>("tab");
    // All four tabs are tried, because the check for offline units must come first whichever
    // commands would follow.
    QTest::newRow("System") << int(DeviceSettingApplier::SystemTab);
    QTest::newRow("Network") << int(DeviceSettingApplier::NetworkTab);
    QTest::newRow("Group/Channel") << int(DeviceSettingApplier::GroupChannelTab);
    QTest::newRow("TX") << 3;
}

// A linked unit that is offline in the selection: nothing goes to any unit,
// nothing is copied, and the refusal names the cause.
void TestDeviceApply::offlineUnitAppliesNothing()
{
    QFETCH(int, tab);
    // The unmatched unit stands first in the list. If units were handled one by one, it would
    // already be changed by the time the offline unit is found.
    Device *copied = unit(1, MODEL_NAME_WREN_RX, kLarkIp, false);
    unit(2, MODEL_NAME_WREN_RX, kWrenIp);
    // Units 2 and 3 share one address, so a single emulator shows whether anything was sent to the
    // online or to the offline unit.
    Device *off = unit(3, MODEL_NAME_WREN_RX, kWrenIp);
    off->setDevicePowerStatus(false);
    Device *t = summarize(QStringLiteral("1:2:3"));
    t->setMixOut(1);
    t->getChannels().at(0)->setChannelName(QStringLiteral("VOCAL"));

    QSignalSpy fails(m_applier, &DeviceSettingApplier::updateFail);
    QSignalSpy offline(m_applier, &DeviceSettingApplier::unitOffline);
    expectFailureTrace(QStringLiteral("unit 3 is offline: nothing applied"));
    apply(QStringLiteral("1:2:3"), tab, true);
    QCOMPARE(fails.size(), 1);
    // A refusal for this cause gives both signals, once each: the general failure and the one that
    // names an offline unit.
    QCOMPARE(offline.size(), 1);
    QCOMPARE(m_applier->pendingCount(), 0);
    QTest::qWait(50);
    QVERIFY(m_wren->receivedLines().isEmpty());
    QCOMPARE(copied->mixOut(), 0);
    QCOMPARE(copied->getChannels().at(0)->channelName(), QStringLiteral("CH1"));
}

// Applies the network tab with the restart flag: rrbot is sent, the unit is reported as unmatched,
// and the refresh of the detected devices follows after a delay.
void TestDeviceApply::restartFlow()
{
    Device *u = unit(8, MODEL_NAME_WREN_RX, kWrenIp);
    u->setIpSubnetMask(QStringLiteral("255.0.0.0"));
    u->setIpGatewayAddress(QStringLiteral("127.0.0.1"));
    Device *t = summarize(QStringLiteral("8"));
    t->setRemoteNotification(false);

    QSignalSpy unmatched(m_applier, &DeviceSettingApplier::unmatchedDeviceWhenChangeNetworkSignal);
    QSignalSpy refresh(m_controller.get(), &ConnectionController::needRefreshUnmatchedDetectedDevice);
    QElapsedTimer timer;
    // Started before the Apply, so the time measured contains the exchange of commands as well and
    // can only be longer than the delay itself.
    timer.start();
    apply(QStringLiteral("8"), DeviceSettingApplier::NetworkTab, false, false, true);
    QVERIFY(settle());
    QCOMPARE(linesOf(m_wren.get(), "rrbot"), QStringList{line("rrbot")});
    QCOMPARE(unmatched.size(), 1);
    QCOMPARE(unmatched.first().at(0).toInt(), 8);
    QCOMPARE(unmatched.first().at(1).toBool(), false);
    QCOMPARE(unmatched.first().at(2).toBool(), true);
    QVERIFY(!u->remoteNotification());
    // The refresh must still be outstanding when the last command is done; only then does the wait
    // below prove that it comes later.
    QCOMPARE(refresh.size(), 0);
    QVERIFY(refresh.wait(5000));
    // The 50 ms allow for Qt's coarse timers, which may fire a little early.
    QVERIFY2(timer.elapsed() >= DeviceSettingApplier::RefreshAfterRestartMs - 50,
             qPrintable(QString::number(timer.elapsed())));
    // The command connection was dropped.
    QTRY_COMPARE_WITH_TIMEOUT(m_wren->openConnections(), 0, 5000);
}

void TestDeviceApply::packTwoDigitFields_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("packed");
    QTest::newRow("date") << "3/27"
                          << "/"
                          << "0327";
    QTest::newRow("time") << "2:00"
                          << ":"
                          << "0200";
    QTest::newRow("two digits") << "10/30"
                                << "/"
                                << "1030";
    // A part with no digits adds nothing and is not filled up with zeros, so "3/" gives "03" and
    // not "0300".
    QTest::newRow("empty part") << "3/"
                                << "/"
                                << "03";
}

void TestDeviceApply::packTwoDigitFields()
{
    QFETCH(QString, value);
    QFETCH(QString, separator);
    // QTEST compares the result with the "packed" column of the current row.
    QTEST(DeviceSettingApplier::packTwoDigitFields(value, separator), "packed");
}

void TestDeviceApply::timeZoneText_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    // The index counts half hours from -12:00: 23 is 11.5 hours later, 24 is zero and 42 is
    // +09:00. Row 23 is the delicate one, because its hour part is 0 and the minus sign cannot
    // come from the hour number.
    QTest::newRow("0") << 0 << "UTC -12:00";
    QTest::newRow("23") << 23 << "UTC -00:30";
    QTest::newRow("24") << 24 << "UTC +00:00";
    QTest::newRow("42") << 42 << "UTC +09:00";
    QTest::newRow("52") << 52 << "UTC +14:00";
    // The last valid index is 52. One past it and -1, the marker for "leave as it is", both give
    // an empty text.
    QTest::newRow("53") << 53 << "";
    QTest::newRow("-1") << -1 << "";
}

void TestDeviceApply::timeZoneText()
{
    QFETCH(int, index);
    QTEST(DeviceSettingApplier::timeZoneText(index), "text");
}

// Runs with a QCoreApplication: the sockets and timers have their event loop, and no display is
// needed. The moc file is included below because the class with Q_OBJECT is defined in this source
// and not in a header.
QTEST_GUILESS_MAIN(TestDeviceApply)
#include "tst_deviceapply.moc"
