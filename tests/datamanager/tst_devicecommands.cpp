// Single-unit commands of the Device List against emulated devices: channel
// rename (the exact parameter list, refused names, which answer belongs to
// which rename), identify with its LED timer, the level notification interval
// and the charger label.

#include "common/constants.h"
#include "communication/connectioncontroller.h"
#include "communication/discoverycontroller.h"
#include "communication/tcpchannel.h"
#include "datamanager/datamanager.h"
#include "deviceemulator.h"
#include "fixture_datamanager.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "tests/support/expectedwarning.h"
#include "tests/support/testnetwork.h"

#include <QtTest>

#include <memory>

namespace {
// The emulator listens on the receiver or the charger address. No emulator is started on the third
// one; it only serves as the sender of answers that belong to nobody.
const QString kReceiverIp = TestNetwork::unitAddress(31);
const QString kChargerIp = TestNetwork::unitAddress(32);
const QString kOtherIp = TestNetwork::unitAddress(33);
const QString kMac = QStringLiteral("00-1B-66-5B-1F-31");

// The parameters of every line of that word the device received.
QStringList paramsOf(const DeviceEmulator &emulator, const QString &word)
{
    // The parameters keep the order of arrival, so comparing the whole list also checks how many
    // commands were sent and in which order.
    QStringList result;
    for (const DeviceEmulator::ReceivedLine &line : emulator.receivedLines()) {
        if (line.word == word)
            result << line.params;
    }
    return result;
}

QList<QTimer *> timersOf(const QObject *owner)
{
    // findChildren searches the whole tree below the owner, nested children included. The tests
    // therefore compare with the timers seen earlier and do not expect a fixed number.
    return owner->findChildren<QTimer *>();
}
} // namespace

// init() gives every run a new fixture, manager and controller, while the emulator is started by
// the test itself, since address and model differ. Commands are called on the manager, travel to
// the emulator, and their answers come back through the event loop. The tests therefore wait with
// QTRY or waitForLines and use pendingDeviceReplies() to see that no answer is outstanding.
class TestDeviceCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // A slot ending in _data supplies the rows for the slot of the same name. QtTest runs that
    // slot once per row, with init() and cleanup() around each run, so no state passes from row to
    // row.
    void renameSendsExactParameters_data();
    void renameSendsExactParameters();
    void refusedNamesAreNotSent_data();
    void refusedNamesAreNotSent();
    void eachAnswerBelongsToItsRename();
    void answerFromAnotherAddressIsIgnored();
    void identifySendsTheOppositeState_data();
    void identifySendsTheOppositeState();
    void identifyLedTimer();
    void refusedIdentifyChangesNothing();
    void refusedLevelIntervalKeepsTheMac();
    void chargerLabel_data();
    void chargerLabel();

private:
    bool startEmulator(const QString &ip, const QString &model);
    Device *addReceiver(DeviceList *list);
    Device *addCharger();

    // The manager receives a plain pointer to the controller, so the controller has to live longer
    // than the manager. cleanup() sets that order explicitly and does not rely on the order of
    // these members.
    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_dm;
    std::unique_ptr<ConnectionController> m_controller;
    std::unique_ptr<DeviceEmulator> m_emulator;
};

// The time-out is a static setting, so one call before the first test covers the channels of the
// whole run.
void TestDeviceCommands::initTestCase()
{
    // No unit here is silent: the usual reply time-out, so that a busy machine
    // never turns a slow answer into a lost unit.
    TcpChannel::setReplyTimeoutMs(TcpChannel::DefaultReplyTimeoutMs);
}

void TestDeviceCommands::init()
{
    // The fixture comes first because the manager uses the data directory as soon as it is
    // constructed.
    m_fixture = std::make_unique<DataManagerFixture>();
    m_dm = std::make_unique<DataManager>();
    m_controller = std::make_unique<ConnectionController>(nullptr);
    // With discovery stopped, the lists hold the units the tests add and no unit found on the
    // network can change them.
    m_controller->discoveryController()->stop();
    m_dm->setConnectionController(m_controller.get());
}

void TestDeviceCommands::cleanup()
{
    // The emulator goes first, then the manager, which still has its pointer to the controller,
    // then the controller. The directory goes last, when nothing uses its files any more.
    m_emulator.reset();
    m_dm.reset();
    m_controller.reset();
    m_fixture.reset();
}

bool TestDeviceCommands::startEmulator(const QString &ip, const QString &model)
{
    EmulatorConfig config;
    config.address = ip;
    config.modelName = model;
    m_emulator = std::make_unique<DeviceEmulator>(config);
    // The result has to be checked by the caller: if the emulator did not start, a later wait for
    // its lines would only run into its time limit.
    return m_emulator->start();
}

// Adds a linked receiver with id 1 to the list it is given, which may be the device list or the
// list of detected units. Its two channels have Rx "1" and "2", the text the rename command is
// called with, and both are named "Old", so a name that was not changed is easy to see.
Device *TestDeviceCommands::addReceiver(DeviceList *list)
{
    auto *unit = new Device();
    unit->setId(1);
    unit->setManufactureName(QStringLiteral("Brennick"));
    unit->setModelName(MODEL_NAME_LARK_RX);
    unit->setIpAddress(kReceiverIp);
    unit->setMacAddress(kMac);
    unit->setMatchedStatus(true);
    for (int c = 1; c <= 2; ++c) {
        auto *channel = new Channel(unit);
        channel->setId(c);
        channel->setRx(QString::number(c));
        channel->setChannelName(QStringLiteral("Old"));
        channel->setUserPIN(QStringLiteral("8273"));
        unit->addChannel(channel);
    }
    list->addDevice(unit);
    return unit;
}

// Adds a linked charger with id 2 to the device list. Its channels carry the charger numbers 1 and
// 2, and these numbers reappear in the parameters of the identify command.
Device *TestDeviceCommands::addCharger()
{
    auto *unit = new Device();
    unit->setId(2);
    unit->setManufactureName(QStringLiteral("Brennick"));
    unit->setModelName(MODEL_NAME_CHARGER);
    unit->setDeviceType(CATEGORY_BATTERY_CHARGER);
    unit->setIpAddress(kChargerIp);
    unit->setMatchedStatus(true);
    for (int n = 1; n <= 2; ++n) {
        auto *channel = new Channel(unit);
        channel->setChargerNo(n);
        unit->addChannel(channel);
    }
    unit->setChargerLabelName(QStringLiteral("CHARGER1"));
    m_dm->deviceList()->addDevice(unit);
    return unit;
}

// In params the name stands in quotes, filled with blanks to eight characters. The backup is sent
// either as a frequency in Hz or, when backupMhz is -1, as group and channel, and the fields of
// the other form stay empty. The column stored is the name the channel must have after the answer.
void TestDeviceCommands::renameSendsExactParameters_data()
{
    QTest::addColumn<QString>("newName");
    QTest::addColumn<int>("aes");
    QTest::addColumn<int>("squelch"); // 0: automatic
    QTest::addColumn<QString>("pin");
    QTest::addColumn<double>("backupMhz");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("stored");
    QTest::newRow("short name, no backup")
        << "ABC" << 0 << 0 << "8273" << -1.0 << "1,\"ABC     \",0,0,1,8273,0,,3,12,1"
        << "ABC";
    // " Lead " is trimmed and then filled up to "Lead    ", and 470.1 MHz becomes 470100000. The
    // PIN is text, so "0042" keeps its leading zeros.
    QTest::newRow("backup 470.1") << " Lead " << 1 << 16 << "0042" << 470.1
                                  << "1,\"Lead    \",1,16,1,0042,0,470100000,,,1"
                                  << "Lead";
    // 512.05 has no exact binary form, so cutting the product to a whole number could give
    // 512049999, one Hz too low.
    QTest::newRow("backup 512.05 is rounded, not cut")
        << "Mic" << 0 << 3 << "8273" << 512.05 << "1,\"Mic     \",0,3,1,8273,0,512050000,,,1"
        << "Mic";
    // The channel takes over the shortened name, so the program shows what the device really
    // holds.
    QTest::newRow("fourteen characters: the eight sent are kept")
        << "Announcer Left" << 0 << 0 << "8273" << -1.0 << "1,\"Announce\",0,0,1,8273,0,,3,12,1"
        << "Announce";
    // The first eight characters are "Vocal 1 " with a blank at the end. The device gets that
    // blank as filling, and the stored name is trimmed to "Vocal 1".
    QTest::newRow("cut at a space") << "Vocal 1 x" << 0 << 0 << "8273" << -1.0
                                    << "1,\"Vocal 1 \",0,0,1,8273,0,,3,12,1"
                                    << "Vocal 1";
}

void TestDeviceCommands::renameSendsExactParameters()
{
    QFETCH(QString, newName);
    QFETCH(int, aes);
    QFETCH(int, squelch);
    QFETCH(QString, pin);
    QFETCH(double, backupMhz);
    QFETCH(QString, params);
    QFETCH(QString, stored);
    QVERIFY(startEmulator(kReceiverIp, MODEL_NAME_LARK_RX));
    Device *unit = addReceiver(m_dm->deviceList());
    Channel *channel = unit->getChannels().first();
    channel->setAES256(aes);
    // A squelch of 0 in the row switches to automatic, and 0 is sent. With 16 the automatic is off
    // and the manual level 16 is sent in the same place.
    channel->setSquelchAuto(squelch == 0);
    channel->setManualThresholdLevel(squelch);
    channel->setRfMode(1);
    channel->setUserPIN(pin);
    channel->setFrequencyBackup(backupMhz);
    // The blanks around the group must not reach the device: the parameters expect a plain 3.
    channel->setGroupBackup(QStringLiteral(" 3 "));
    channel->setChannelBackup(QStringLiteral("12"));
    channel->setAfMeter(1);

    // The Rx text is also given with blanks around it, and must still find channel 1.
    m_dm->executeChangeChannelName(1, QStringLiteral(" 1 "), newName);
    QVERIFY(m_emulator->waitForLines(1, QStringLiteral("sprch"), 5000));
    QCOMPARE(paramsOf(*m_emulator, QStringLiteral("sprch")), QStringList{params});
    // The new name is waited for, as the line reaching the emulator does not mean that its answer
    // has come back yet.
    QTRY_COMPARE(channel->channelName(), stored);
    QCOMPARE(m_dm->pendingDeviceReplies(), 0);
}

// A rename is one line of text with parameters separated by commas and the name in quotes. A
// quote, comma or line break inside the name could end the field or the line early, and the rest
// could be read as something else. Such names are refused as a whole and not repaired.
void TestDeviceCommands::refusedNamesAreNotSent_data()
{
    QTest::addColumn<QString>("newName");
    QTest::newRow("double quote") << "AB\"C";
    QTest::newRow("carriage return") << "A\rrrbot";
    QTest::newRow("line feed") << "A\nB";
    QTest::newRow("tab") << "A\tB";
    QTest::newRow("comma") << "A,B";
    // The two escaped bytes are the UTF-8 form of one letter, so the name holds a single character
    // outside ASCII.
    QTest::newRow("non-ASCII letter") << QString::fromUtf8("B\xc3\xbchne");
    // 0x7f still lies within ASCII but is a control character, so a check for values above 127
    // alone would let it through.
    QTest::newRow("delete character") << QString("AB") + QChar(0x7f);
}

void TestDeviceCommands::refusedNamesAreNotSent()
{
    QFETCH(QString, newName);
    QVERIFY(startEmulator(kReceiverIp, MODEL_NAME_LARK_RX));
    Device *unit = addReceiver(m_dm->deviceList());
    Channel *channel = unit->getChannels().first();
    QSignalSpy refresh(m_dm.get(), &DataManager::refreshDeviceListTab);
    QSignalSpy shown(channel, &Channel::channelChanged);

    m_dm->executeChangeChannelName(1, QStringLiteral("1"), newName);
    // No event has been processed since the call, so the refusal and both notifications happen
    // inside it.
    QCOMPARE(channel->channelName(), QString("Old"));
    QCOMPARE(refresh.size(), 1);
    QVERIFY(shown.size() >= 1); // the row shows the old name again
    // Nothing waits for an answer, since nothing was sent.
    QCOMPARE(m_dm->pendingDeviceReplies(), 0);

    // A good name sent after it is the only one the device sees.
    m_dm->executeChangeChannelName(1, QStringLiteral("1"), QStringLiteral("Good"));
    QTRY_COMPARE(channel->channelName(), QString("Good"));
    // One rename line in total: the refused name was not merely held back and sent later.
    QCOMPARE(paramsOf(*m_emulator, QStringLiteral("sprch")).size(), 1);
}

void TestDeviceCommands::eachAnswerBelongsToItsRename()
{
    expectFailureTrace(QStringLiteral("refused sprch with code \"4\""));
    QVERIFY(startEmulator(kReceiverIp, MODEL_NAME_LARK_RX));
    // The last argument limits the fault to one command, so only the first rename is refused with
    // code 4.
    m_emulator->setFault(QStringLiteral("sprch"), DeviceEmulator::Fault::nak(4), 1);
    Device *unit = addReceiver(m_dm->deviceList());
    Channel *first = unit->getChannels().at(0);
    Channel *second = unit->getChannels().at(1);
    QSignalSpy refresh(m_dm.get(), &DataManager::refreshDeviceListTab);

    m_dm->executeChangeChannelName(1, QStringLiteral("1"), QStringLiteral("ONE"));
    m_dm->executeChangeChannelName(1, QStringLiteral("2"), QStringLiteral("TWO"));
    m_dm->executeChangeChannelName(1, QStringLiteral("1"), QStringLiteral("THREE"));
    // All three renames are waiting at the same time. An answer carries the address, success or
    // failure, and a code, but no channel, so it can only be matched to its rename by the order of
    // sending.
    QCOMPARE(m_dm->pendingDeviceReplies(kReceiverIp), 3);
    QTRY_COMPARE(m_dm->pendingDeviceReplies(), 0);
    // ONE is refused, TWO goes to the second channel, and THREE replaces "Old" on the first.
    // Matching an answer to the wrong rename would leave a wrong name or refresh the list for the
    // wrong one.
    QCOMPARE(first->channelName(), QString("THREE"));
    QCOMPARE(second->channelName(), QString("TWO"));
    QCOMPARE(refresh.size(), 1); // for the refused first rename
}

void TestDeviceCommands::answerFromAnotherAddressIsIgnored()
{
    QVERIFY(startEmulator(kReceiverIp, MODEL_NAME_LARK_RX));
    // The real answer is held back for 300 ms, so that the two foreign answers below are handled
    // while the rename is still waiting.
    m_emulator->setFault(QStringLiteral("sprch"), DeviceEmulator::Fault::delay(300), 1);
    Device *unit = addReceiver(m_dm->deviceList());
    Channel *channel = unit->getChannels().first();
    m_dm->executeChangeChannelName(1, QStringLiteral("1"), QStringLiteral("NEW"));
    // A success and a refusal are both tried. Neither may set the name nor take the waiting rename
    // off the list for the receiver.
    emit m_controller->responseChangeCHParameterSetting(kOtherIp, true, QString());
    emit m_controller->responseChangeCHParameterSetting(kOtherIp, false, QStringLiteral("4"));
    QCOMPARE(channel->channelName(), QString("Old"));
    QCOMPARE(m_dm->pendingDeviceReplies(kReceiverIp), 1);
    QTRY_COMPARE(channel->channelName(), QString("NEW"));
    QCOMPARE(m_dm->pendingDeviceReplies(), 0);
}

// The parameters ask for the opposite of ledBefore. For the charger the state is given per charger
// number: in "2,1,1,2,1" the last four values are unit 1 on and unit 2 on, and with the LED lit
// before they become 1,0 and 2,0.
void TestDeviceCommands::identifySendsTheOppositeState_data()
{
    QTest::addColumn<bool>("charger");
    QTest::addColumn<bool>("ledBefore");
    QTest::addColumn<QString>("params");
    QTest::newRow("receiver, LED off") << false << false << "2,1";
    QTest::newRow("receiver, LED on") << false << true << "2,0";
    QTest::newRow("charger with units 1 and 2, LED off") << true << false << "2,1,1,2,1";
    QTest::newRow("charger, LED on") << true << true << "2,1,0,2,0";
}

void TestDeviceCommands::identifySendsTheOppositeState()
{
    QFETCH(bool, charger);
    QFETCH(bool, ledBefore);
    QFETCH(QString, params);
    QVERIFY(
        startEmulator(charger ? kChargerIp : kReceiverIp, charger ? MODEL_NAME_CHARGER : MODEL_NAME_LARK_RX));
    Device *unit = charger ? addCharger() : addReceiver(m_dm->deviceList());
    // The flag is set by hand, without a command, so the identify below is the first line the
    // emulator gets.
    unit->setLedSignal(ledBefore);
    m_dm->executeIdentityDeviceOfDeviceList(unit->id());
    QVERIFY(m_emulator->waitForLines(1, QStringLiteral("rdflp"), 5000));
    QCOMPARE(paramsOf(*m_emulator, QStringLiteral("rdflp")), QStringList{params});
    // The flag follows when the device has answered, so it is waited for even though the command
    // has already arrived.
    QTRY_COMPARE(unit->ledSignal(), !ledBefore);
    QCOMPARE(m_dm->pendingDeviceReplies(), 0);
}

void TestDeviceCommands::identifyLedTimer()
{
    QVERIFY(startEmulator(kReceiverIp, MODEL_NAME_LARK_RX));
    // A found device that is not linked is identified the same way.
    Device *unit = addReceiver(m_dm->detectedDeviceList());
    // Timers the manager owned before are noted, so the one created for the LED can be told apart
    // from them below.
    const QList<QTimer *> before = timersOf(m_dm.get());

    m_dm->executeIdentityDeviceOfUnmatchedDevice(1);
    QTRY_VERIFY(unit->ledSignal());
    QTimer *timer = nullptr;
    for (QTimer *t : timersOf(m_dm.get())) {
        if (!before.contains(t))
            timer = t;
    }
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), DataManager::IdentifyLedMs);
    // Up to two seconds may have passed since the start of the timer; less time left would mean
    // that it was not started for this identify.
    QVERIFY(timer->remainingTime() > DataManager::IdentifyLedMs - 2000);

    // Its time is up: the LED flag goes back.
    timer->stop();
    // QTimer::timeout is a private signal and cannot be emitted from outside, so it is invoked by
    // name. The timer is stopped first because a single-shot timer is no longer active when it
    // fires.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    QVERIFY(!unit->ledSignal());

    // A second identify starts the same timer again; switching off stops it.
    m_dm->executeIdentityDeviceOfUnmatchedDevice(1);
    QTRY_VERIFY(unit->ledSignal());
    QVERIFY(timer->isActive());
    // The LED is on at this point, so the same call now switches it off.
    m_dm->executeIdentityDeviceOfUnmatchedDevice(1);
    QTRY_VERIFY(!unit->ledSignal());
    QVERIFY(!timer->isActive());
    // Only one timer has been added after three identifies: the unit's timer is used again and no
    // new one is created.
    QCOMPARE(timersOf(m_dm.get()).size(), before.size() + 1);
    // The second line is again "2,1" because the elapsed timer had put the flag back to off.
    // Without that step it would have been "2,0".
    QCOMPARE(paramsOf(*m_emulator, QStringLiteral("rdflp")), QStringList({"2,1", "2,1", "2,0"}));

    // The unit goes away while its timer runs: the timer goes with it.
    m_dm->executeIdentityDeviceOfUnmatchedDevice(1);
    QTRY_VERIFY(timer->isActive());
    QPointer<QTimer> watch(timer);
    // The unit is taken out of the list before it is deleted, so the list keeps no pointer to a
    // deleted unit.
    m_dm->detectedDeviceList()->removeDeviceByIpAddress(kReceiverIp);
    delete unit;
    // The timer may be deleted later through the event loop, so its end is waited for.
    QTRY_VERIFY(watch.isNull());
}

void TestDeviceCommands::refusedIdentifyChangesNothing()
{
    expectFailureTrace(QStringLiteral("refused rdflp with code \"4\""));
    QVERIFY(startEmulator(kReceiverIp, MODEL_NAME_LARK_RX));
    // No limit is given here, unlike the refused rename above, where a single command was
    // affected.
    m_emulator->setFault(QStringLiteral("rdflp"), DeviceEmulator::Fault::nak(4));
    Device *unit = addReceiver(m_dm->deviceList());
    const int timers = timersOf(m_dm.get()).size();
    QSignalSpy changed(unit, &Device::deviceChanged);
    m_dm->executeIdentityDeviceOfDeviceList(1);
    QTRY_COMPARE(m_dm->pendingDeviceReplies(), 0);
    QVERIFY(!unit->ledSignal());
    // The change is announced once although the LED flag keeps its value, so a view bound to the
    // unit can go back to the true state.
    QCOMPARE(changed.size(), 1);
    // The LED timer belongs to an accepted identify, so a refusal creates none.
    QCOMPARE(timersOf(m_dm.get()).size(), timers);
}

void TestDeviceCommands::refusedLevelIntervalKeepsTheMac()
{
    expectFailureTrace(QStringLiteral("refused sitlv with code \"4\""));
    QVERIFY(startEmulator(kReceiverIp, MODEL_NAME_LARK_RX));
    Device *unit = addReceiver(m_dm->deviceList());
    m_dm->executeChangeLevelNotifyOfDeviceList(1, 5);
    // The value is passed on unchanged: 5 arrives as five tenths.
    QTRY_COMPARE(m_emulator->levelIntervalTenths(), 5);
    QTRY_COMPARE(m_dm->pendingDeviceReplies(), 0);
    QVERIFY(unit->matchedStatus());

    // The fault is set only after the first interval was accepted, so the refusal meets a unit
    // that is known to be linked.
    m_emulator->setFault(QStringLiteral("sitlv"), DeviceEmulator::Fault::nak(4));
    m_dm->executeChangeLevelNotifyOfDeviceList(1, 1);
    // A refused interval takes the link away, but the MAC address stays with the unit. The refused
    // value 1 did reach the device, as the list of received lines shows.
    QTRY_VERIFY(!unit->matchedStatus());
    QCOMPARE(unit->macAddress(), kMac);
    QCOMPARE(paramsOf(*m_emulator, QStringLiteral("sitlv")), QStringList({"5", "1"}));
}

void TestDeviceCommands::chargerLabel_data()
{
    QTest::addColumn<bool>("matched");
    QTest::addColumn<QString>("oldLabel");
    QTest::addColumn<QString>("newLabel");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("labelAfter");
    // The label is trimmed before sending: " Stage left " goes out, and is stored, as "Stage
    // left".
    QTest::newRow("linked") << true << "CHARGER1"
                            << " Stage left " << QStringList{"Stage left"} << "Stage left";
    // "-1" stands for a charger without a label. The new label is sent, but the stored value stays
    // "-1".
    QTest::newRow("linked, no label yet") << true << "-1"
                                          << "Stage" << QStringList{"Stage"} << "-1";
    // Without a link nothing is sent, and the new label is stored directly.
    QTest::newRow("not linked: only the project") << false << "CHARGER1"
                                                  << "Stage" << QStringList{} << "Stage";
    QTest::newRow("quote") << true << "CHARGER1"
                           << "St\"age" << QStringList{} << "CHARGER1";
    QTest::newRow("line break") << true << "CHARGER1"
                                << "St\r\nage" << QStringList{} << "CHARGER1";
    // Sixteen characters are the limit. A longer label is refused as a whole, whereas a long
    // channel name is cut to the part that fits.
    QTest::newRow("seventeen characters") << true << "CHARGER1"
                                          << "ABCDEFGHIJKLMNOPQ" << QStringList{} << "CHARGER1";
    QTest::newRow("sixteen characters")
        << true << "CHARGER1"
        << "ABCDEFGHIJKLMNOP" << QStringList{"ABCDEFGHIJKLMNOP"} << "ABCDEFGHIJKLMNOP";
    // Two blanks are empty after trimming, so the old label stays.
    QTest::newRow("empty") << true << "CHARGER1"
                           << "  " << QStringList{} << "CHARGER1";
}

void TestDeviceCommands::chargerLabel()
{
    QFETCH(bool, matched);
    QFETCH(QString, oldLabel);
    QFETCH(QString, newLabel);
    QFETCH(QStringList, sent);
    QFETCH(QString, labelAfter);
    QVERIFY(startEmulator(kChargerIp, MODEL_NAME_CHARGER));
    Device *charger = addCharger();
    // The row's link state and label replace the ones set by addCharger().
    charger->setMatchedStatus(matched);
    charger->setChargerLabelName(oldLabel);

    m_dm->executeChangeChargeName(2, newLabel);
    // In the rows that send nothing this holds at once. It therefore does not show that no label
    // is on its way, which is what the identify below is for.
    QTRY_COMPARE(m_dm->pendingDeviceReplies(), 0);
    // A last command shows that everything before it has arrived.
    charger->setMatchedStatus(true);
    m_dm->executeIdentityDeviceOfDeviceList(2);
    QVERIFY(m_emulator->waitForLines(1, QStringLiteral("rdflp"), 5000));
    // For refused labels and for the charger without a link the expected list is empty, so a
    // single label line would fail the comparison.
    QCOMPARE(paramsOf(*m_emulator, QStringLiteral("snmlb")), sent);
    QCOMPARE(charger->chargerLabelName(), labelAfter);
}

QTEST_MAIN(TestDeviceCommands)
#include "tst_devicecommands.moc"
