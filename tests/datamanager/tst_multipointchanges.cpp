// Multipoint groups: the result codes of an assignment, the group's RSSI
// table as channels enter and leave, the group frequency sent to the linked
// units (each answer applied to the channel whose command it answers), and
// the mute command of the group's decision.

#include "common/constants.h"
#include "communication/connectioncontroller.h"
#include "communication/discoverycontroller.h"
#include "communication/tcpchannel.h"
#include "datamanager/datamanager.h"
#include "deviceemulator.h"
#include "fixture_datamanager.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/multipointlst.h"
#include "tests/support/expectedwarning.h"
#include "tests/support/replytimeout.h"
#include "tests/support/testnetwork.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
const QString kLinkedIp = TestNetwork::unitAddress(21);
const QString kOfflineIp = TestNetwork::unitAddress(22);
const QString kOtherIp = TestNetwork::unitAddress(23);
const QString kMovedIp = TestNetwork::unitAddress(24);

QStringList paramsOf(const DeviceEmulator &emulator, const QString &word)
{
    QStringList result;
    for (const DeviceEmulator::ReceivedLine &line : emulator.receivedLines()) {
        if (line.word == word)
            result << line.params;
    }
    return result;
}

bool inTable(const MultiPointData *group, const QString &ip, const QString &rx)
{
    return !group->findRssiInfo(MultiPointData::rssiKey(ip, rx)).ipAddress.isEmpty();
}

// One level notification block for rx "1" with antenna A in use.
QList<QString> levelBlock(int rssi)
{
    QList<QString> values{QStringLiteral("1")};
    for (int i = 0; i < 29; ++i)
        values << QStringLiteral("0");
    values[1] = QStringLiteral("1");
    values[1 + 4] = QString::number(rssi);
    values[1 + 6] = QString::number(rssi - 20);
    values[1 + 26] = QStringLiteral("470000000");
    return values;
}
} // namespace

class TestMultipointChanges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void assignmentCodes_data();
    void assignmentCodes();
    void rssiTableFollowsMembership();
    void groupFormedAgainAfterReset_data();
    void groupFormedAgainAfterReset();
    void groupFrequencySentToLinkedUnits_data();
    void groupFrequencySentToLinkedUnits();
    void silentUnitReleasesItsChannels();
    void groupCodeZeroSendsNothing();
    void frequencyUsedByGroup_data();
    void frequencyUsedByGroup();
    void needApplyToWholeGroup_data();
    void needApplyToWholeGroup();
    void channelListAssignment_data();
    void channelListAssignment();
    void muteDecisionGoesToLinkedUnitOnly_data();
    void muteDecisionGoesToLinkedUnitOnly();
    void unansweredMuteDecisionTellsNobody_data();
    void unansweredMuteDecisionTellsNobody();
    void deployedFrequencyKeepsGroup_data();
    void deployedFrequencyKeepsGroup();
    void memberLinkedAtNewAddress_data();
    void memberAwayLeavesTheDecision_data();
    void memberAwayLeavesTheDecision();
    void memberLinkedAtNewAddress();
    void settingsFrequencyKeepsGroup_data();
    void settingsFrequencyKeepsGroup();
    void onlyMemberTakesItsGroupAlong_data();
    void onlyMemberTakesItsGroupAlong();
    void groupFrequencyKeptOverDeviceListImport_data();
    void groupFrequencyKeptOverDeviceListImport();

private:
    Device *addUnit(int id, const QString &ip, const QString &band, int channels, bool matched);
    bool startEmulator(int channels);

    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_dm;
    std::unique_ptr<ConnectionController> m_controller;
    std::unique_ptr<DeviceEmulator> m_emulator;
};

void TestMultipointChanges::initTestCase()
{
    TcpChannel::setReplyTimeoutMs(TcpChannel::DefaultReplyTimeoutMs);
}

void TestMultipointChanges::init()
{
    m_fixture = std::make_unique<DataManagerFixture>();
    m_dm = std::make_unique<DataManager>();
    m_controller = std::make_unique<ConnectionController>(nullptr);
    m_controller->discoveryController()->stop();
    m_dm->setConnectionController(m_controller.get());
}

void TestMultipointChanges::cleanup()
{
    m_emulator.reset();
    m_dm.reset();
    m_controller.reset();
    m_fixture.reset();
    g_MultiPoint = 0;
}

bool TestMultipointChanges::startEmulator(int channels)
{
    EmulatorConfig config;
    config.address = kLinkedIp;
    config.channelCount = channels;
    m_emulator = std::make_unique<DeviceEmulator>(config);
    return m_emulator->start();
}

Device *TestMultipointChanges::addUnit(int id, const QString &ip, const QString &band, int channels,
                                       bool matched)
{
    auto *unit = new Device();
    unit->setId(id);
    unit->setManufactureName(QStringLiteral("Brennick"));
    unit->setModelName(MODEL_NAME_LARK_RX);
    unit->setBandName(band);
    unit->setIpAddress(ip);
    unit->setMatchedStatus(matched);
    for (int c = 1; c <= channels; ++c) {
        auto *channel = new Channel(unit);
        channel->setId(c);
        channel->setRx(QString::number(c));
        channel->setFrequency(510.0);
        unit->addChannel(channel);
    }
    m_dm->deviceList()->addDevice(unit);
    return unit;
}

void TestMultipointChanges::assignmentCodes_data()
{
    QTest::addColumn<int>("members");  // channels already in group 2, on unit 2
    QTest::addColumn<QString>("band"); // unit 2's band
    QTest::addColumn<int>("aes");      // of the channel to assign
    QTest::addColumn<int>("device");   // id of the unit asked for
    QTest::addColumn<int>("channel");  // id of the channel asked for
    QTest::addColumn<int>("group");    // group asked for
    QTest::addColumn<int>("code");
    QTest::newRow("empty group") << 0 << "G1" << 0 << 1 << 1 << 2 << 0;
    QTest::newRow("same band") << 1 << "G1" << 0 << 1 << 1 << 2 << 0;
    QTest::newRow("other band") << 1 << "JB" << 0 << 1 << 1 << 2 << 1;
    QTest::newRow("tenth member") << 9 << "G1" << 0 << 1 << 1 << 2 << 0;
    QTest::newRow("eleventh member") << 10 << "G1" << 0 << 1 << 1 << 2 << 2;
    QTest::newRow("full group before AES") << 10 << "G1" << 1 << 1 << 1 << 2 << 2;
    QTest::newRow("other band before AES") << 1 << "JB" << 1 << 1 << 1 << 2 << 1;
    QTest::newRow("AES") << 0 << "G1" << 1 << 1 << 1 << 2 << 3;
    QTest::newRow("no such group") << 0 << "G1" << 0 << 1 << 1 << 6 << 9;
    QTest::newRow("no such unit") << 0 << "G1" << 0 << 9 << 1 << 2 << 9;
    QTest::newRow("no such channel") << 0 << "G1" << 0 << 1 << 9 << 2 << 9;
}

void TestMultipointChanges::assignmentCodes()
{
    QFETCH(int, members);
    QFETCH(QString, band);
    QFETCH(int, aes);
    QFETCH(int, device);
    QFETCH(int, channel);
    QFETCH(int, group);
    QFETCH(int, code);
    Device *unit = addUnit(1, kLinkedIp, QStringLiteral("G1"), 1, false);
    Device *other = addUnit(2, kOfflineIp, band, qMax(members, 1), false);
    for (int i = 0; i < members; ++i)
        other->getChannels().at(i)->setMp(2);
    Channel *candidate = unit->getChannels().first();
    candidate->setAES256(aes);
    MultiPointData *target = m_dm->multiPointLst()->getMultiPointData(2);
    target->setMPfrequence(520.0);

    QCOMPARE(m_dm->changeMultiPoint(device, channel, group, QString()), code);
    QCOMPARE(candidate->mp(), code == 0 ? group : 0);
    QCOMPARE(inTable(target, kLinkedIp, QStringLiteral("1")), code == 0);
    QCOMPARE(target->rssiCount(), code == 0 ? 1 : 0);
    QCOMPARE(target->MPfrequence(), 520.0);
    if (code == 0) {
        QCOMPARE(target->findRssiInfo(MultiPointData::rssiKey(kLinkedIp, "1")).rssi, -120);
        QVERIFY(target->isProcessRssiRunning());
    }
}

void TestMultipointChanges::rssiTableFollowsMembership()
{
    Device *unit = addUnit(1, kLinkedIp, QStringLiteral("G1"), 2, true);
    MultiPointLst *groups = m_dm->multiPointLst();
    MultiPointData *two = groups->getMultiPointData(2);
    MultiPointData *three = groups->getMultiPointData(3);

    QCOMPARE(m_dm->changeMultiPoint(1, 1, 2, QString()), 0);
    QCOMPARE(m_dm->changeMultiPoint(1, 2, 2, QString()), 0);
    two->setMPfrequence(520.0);
    QCOMPARE(two->rssiCount(), 2);

    // A level report of a member updates its RSSI in the group's table.
    m_dm->ApplyLevelChanged(kLinkedIp, levelBlock(-60));
    QCOMPARE(two->findRssiInfo(MultiPointData::rssiKey(kLinkedIp, "1")).rssi, -60);

    // Leaving a group that keeps a member: the group stays as it is.
    QCOMPARE(m_dm->changeMultiPoint(1, 1, 3, QString()), 0);
    QVERIFY(!inTable(two, kLinkedIp, "1"));
    QVERIFY(inTable(two, kLinkedIp, "2"));
    QCOMPARE(two->MPfrequence(), 520.0);
    QCOMPARE(three->findRssiInfo(MultiPointData::rssiKey(kLinkedIp, "1")).rssi, -120);
    QVERIFY(three->isProcessRssiRunning());

    // The last member leaves: the group is reset.
    QCOMPARE(m_dm->changeMultiPoint(1, 2, 3, QString()), 0);
    QCOMPARE(two->rssiCount(), 0);
    QCOMPARE(two->MPfrequence(), -1.0);
    QVERIFY(!two->isProcessRssiRunning());
    QCOMPARE(three->rssiCount(), 2);
    QVERIFY(!m_dm->executeCheckResetMultipoint(3));
    QVERIFY(m_dm->executeCheckResetMultipoint(2));

    // Reassigning to the same group keeps one record.
    QCOMPARE(m_dm->changeMultiPoint(1, 2, 3, QString()), 0);
    QCOMPARE(three->rssiCount(), 2);

    QCOMPARE(m_dm->changeMultiPoint(1, 1, 0, QString()), 0);
    QCOMPARE(m_dm->changeMultiPoint(1, 2, 0, QString()), 0);
    QCOMPARE(three->rssiCount(), 0);
    QVERIFY(!three->isProcessRssiRunning());
    QCOMPARE(unit->getChannels().at(1)->mp(), 0);
}

void TestMultipointChanges::groupFormedAgainAfterReset_data()
{
    QTest::addColumn<bool>("newProject"); // else multipoint switched off
    QTest::newRow("new project") << true;
    QTest::newRow("multipoint off") << false;
}

// A group emptied by a reset and formed again by other receivers chooses
// among them only: a member of before, strong when it left, is no longer
// there to play while the new members are muted.
void TestMultipointChanges::groupFormedAgainAfterReset()
{
    QFETCH(bool, newProject);
    g_MultiPoint = 1;
    const QString otherIp = TestNetwork::unitAddress(22);
    addUnit(1, kLinkedIp, QStringLiteral("G1"), 2, true);
    MultiPointData *two = m_dm->multiPointLst()->getMultiPointData(2);
    QCOMPARE(m_dm->changeMultiPoint(1, 1, 2, QString()), 0);
    QCOMPARE(m_dm->changeMultiPoint(1, 2, 2, QString()), 0);
    m_dm->ApplyLevelChanged(kLinkedIp, levelBlock(-40));
    QCOMPARE(two->findRssiInfo(MultiPointData::rssiKey(kLinkedIp, "1")).rssi, -40);

    if (newProject)
        m_dm->newProject();
    else
        m_dm->resetAllMultiPointOfChannels();
    QCOMPARE(two->rssiCount(), 0);

    addUnit(5, otherIp, QStringLiteral("G1"), 2, true);
    QCOMPARE(m_dm->changeMultiPoint(5, 1, 2, QString()), 0);
    QCOMPARE(m_dm->changeMultiPoint(5, 2, 2, QString()), 0);
    QCOMPARE(two->rssiCount(), 2);
    QVERIFY(!inTable(two, kLinkedIp, "1"));
    QVERIFY(!inTable(two, kLinkedIp, "2"));
}

void TestMultipointChanges::groupFrequencySentToLinkedUnits_data()
{
    QTest::addColumn<int>("refused"); // sprrx answers refused, from the first; -1: all
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<int>("refreshes");
    QTest::newRow("both accepted") << 0 << 520.0 << 520.0 << 0;
    QTest::newRow("first refused") << 1 << 510.0 << 520.0 << 1;
    QTest::newRow("both refused") << -1 << 510.0 << 510.0 << 2;
}

void TestMultipointChanges::groupFrequencySentToLinkedUnits()
{
    QFETCH(int, refused);
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(int, refreshes);
    // Each refused answer is one failure trace; "all" are the two units' answers.
    for (int i = 0; i < (refused < 0 ? 2 : refused); ++i)
        expectFailureTrace(QStringLiteral("refused sprrx with code \"4\""));
    QVERIFY(startEmulator(4));
    if (refused != 0)
        m_emulator->setFault(QStringLiteral("sprrx"), DeviceEmulator::Fault::nak(4), refused);
    Device *linked = addUnit(1, kLinkedIp, QStringLiteral("G1"), 4, true);
    Device *offline = addUnit(2, kOfflineIp, QStringLiteral("G1"), 1, false);
    const QList<Channel *> channels = linked->getChannels();
    for (Channel *channel : channels) {
        channel->setMp(4);
        // Tuned to a slot of its table.
        channel->setGroup(QStringLiteral("02"));
        channel->setChannel(QStringLiteral("0") + channel->rx());
    }
    channels.at(2)->setFrequency(520.0004); // already there
    channels.at(3)->setMp(0);               // not in the group
    offline->getChannels().first()->setMp(4);
    QSignalSpy refresh(m_dm.get(), &DataManager::refreshDeviceListTab);

    m_dm->executeChangeFrequenceOfMp(4, 520.0, false);
    QCOMPARE(offline->getChannels().first()->frequency(), 520.0); // at once
    QCOMPARE(channels.at(0)->frequency(), 510.0);                 // after the answer
    QCOMPARE(m_dm->pendingDeviceReplies(kLinkedIp), 2);
    QCOMPARE(m_dm->pendingDeviceReplies(kOfflineIp), 0);

    QTRY_COMPARE_WITH_TIMEOUT(m_dm->pendingDeviceReplies(), 0, 20000);
    QCOMPARE(paramsOf(*m_emulator, QStringLiteral("sprrx")), QStringList({"1,520000000,,", "2,520000000,,"}));
    QCOMPARE(channels.at(0)->frequency(), first);
    QCOMPARE(channels.at(1)->frequency(), second);
    QCOMPARE(channels.at(2)->frequency(), 520.0004);
    QCOMPARE(channels.at(3)->frequency(), 510.0);
    // A frequency written alone leaves its slot; one refused, or not sent, keeps it.
    auto slotOf = [](const Channel *c) {
        return c->group() + QLatin1Char('/') + c->channel();
    };
    QCOMPARE(slotOf(channels.at(0)), first == 520.0 ? QStringLiteral("-1/-1") : QStringLiteral("02/01"));
    QCOMPARE(slotOf(channels.at(1)), second == 520.0 ? QStringLiteral("-1/-1") : QStringLiteral("02/02"));
    QCOMPARE(slotOf(channels.at(2)), QStringLiteral("02/03"));
    QCOMPARE(refresh.size(), refreshes);
}

void TestMultipointChanges::silentUnitReleasesItsChannels()
{
    const ScopedReplyTimeout shortWait(600);
    QVERIFY(startEmulator(2));
    m_emulator->setFault(QStringLiteral("sprrx"), DeviceEmulator::Fault::silent());
    Device *linked = addUnit(1, kLinkedIp, QStringLiteral("G1"), 1, true);
    Channel *channel = linked->getChannels().first();
    channel->setMp(1);
    QSignalSpy refresh(m_dm.get(), &DataManager::refreshDeviceListTab);

    expectFailureTrace(kLinkedIp + QStringLiteral(" did not answer sprrx (no reply)"));
    m_dm->executeChangeFrequenceOfMp(1, 520.0, false);
    QCOMPARE(m_dm->pendingDeviceReplies(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_dm->pendingDeviceReplies(), 0, 15000);
    QCOMPARE(refresh.size(), 1);
    QCOMPARE(channel->frequency(), 510.0);

    // An answer that comes after the time-out finds nobody waiting.
    emit m_controller->responseChangeReceivingParametersSetting(kLinkedIp, true, QString());
    QCOMPARE(channel->frequency(), 510.0);
}

void TestMultipointChanges::groupCodeZeroSendsNothing()
{
    Device *linked = addUnit(1, kLinkedIp, QStringLiteral("G1"), 1, true);
    Device *offline = addUnit(2, kOfflineIp, QStringLiteral("G1"), 1, false);
    m_dm->executeChangeFrequenceOfMp(0, 520.0, false);
    QCOMPARE(linked->getChannels().first()->frequency(), 510.0);
    QCOMPARE(offline->getChannels().first()->frequency(), 510.0);
    QCOMPARE(m_dm->pendingDeviceReplies(), 0);
}

void TestMultipointChanges::frequencyUsedByGroup_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("code");
    QTest::newRow("group frequency") << 520.0 << 0 << 2;
    QTest::newRow("within 1 kHz") << 520.0004 << 0 << 2;
    QTest::newRow("2 kHz off") << 520.002 << 0 << 0;
    QTest::newRow("none") << -1.0 << 0 << 0;
    QTest::newRow("zero") << 0.0 << 0 << 0;
    QTest::newRow("other tab") << 520.0 << 1 << 0;
}

void TestMultipointChanges::frequencyUsedByGroup()
{
    QFETCH(double, frequency);
    QFETCH(int, tab);
    QFETCH(int, code);
    m_dm->multiPointLst()->getMultiPointData(2)->setMPfrequence(520.0);
    m_dm->multiPointLst()->getMultiPointData(4)->setMPfrequence(-1.0);
    QCOMPARE(m_dm->chkFrequenceUsedInMP(frequency, tab), code);
}

void TestMultipointChanges::needApplyToWholeGroup_data()
{
    QTest::addColumn<QList<int>>("firstUnitGroups");  // mp of unit 1's channels
    QTest::addColumn<QList<int>>("secondUnitGroups"); // mp of unit 2's channels
    QTest::addColumn<bool>("need");                   // for unit 1, rx "1"
    QTest::newRow("only member") << QList<int>{2, 0} << QList<int>{3} << false;
    QTest::newRow("two members on one unit") << QList<int>{2, 2} << QList<int>{0} << true;
    QTest::newRow("two members on two units") << QList<int>{2, 0} << QList<int>{2} << true;
    QTest::newRow("no group") << QList<int>{0, 2} << QList<int>{2} << false;
}

void TestMultipointChanges::needApplyToWholeGroup()
{
    QFETCH(QList<int>, firstUnitGroups);
    QFETCH(QList<int>, secondUnitGroups);
    QFETCH(bool, need);
    Device *one = addUnit(1, kLinkedIp, QStringLiteral("G1"), firstUnitGroups.size(), false);
    Device *two = addUnit(2, kOfflineIp, QStringLiteral("G1"), secondUnitGroups.size(), false);
    for (int i = 0; i < firstUnitGroups.size(); ++i)
        one->getChannels().at(i)->setMp(firstUnitGroups.at(i));
    for (int i = 0; i < secondUnitGroups.size(); ++i)
        two->getChannels().at(i)->setMp(secondUnitGroups.at(i));
    QCOMPARE(m_dm->chkNeedApplyFreqToAllMultiPoint(1, QStringLiteral("1"), 0), need);
    QCOMPARE(m_dm->chkNeedApplyFreqToAllMultiPoint(1, QStringLiteral("1"), 2), false);
}

void TestMultipointChanges::channelListAssignment_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<double>("groupFrequency");
    QTest::addColumn<double>("frequency");
    QTest::newRow("group with a frequency") << 3 << 530.0 << 530.0;
    QTest::newRow("group without a frequency") << 3 << -1.0 << -1.0;
    QTest::newRow("no group") << 0 << 530.0 << -1.0;
}

void TestMultipointChanges::channelListAssignment()
{
    QFETCH(int, group);
    QFETCH(double, groupFrequency);
    QFETCH(double, frequency);
    auto *channel = new Channel(m_dm->channelList());
    channel->setId(5);
    channel->setFrequency(510.0);
    QVERIFY(m_dm->channelList()->addChannel(channel));
    m_dm->multiPointLst()->getMultiPointData(3)->setMPfrequence(groupFrequency);
    QCOMPARE(m_dm->changeMultiPointOfChannelList(5, group), 0);
    QCOMPARE(channel->mp(), group);
    // Never a made-up frequency such as 10 x the group code.
    QCOMPARE(channel->frequency(), frequency);
    QCOMPARE(m_dm->changeMultiPointOfChannelList(99, group), 0);
}

void TestMultipointChanges::muteDecisionGoesToLinkedUnitOnly_data()
{
    QTest::addColumn<bool>("matched");
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QStringList>("sent");
    QTest::newRow("linked unit") << true << "2" << QStringList{"2,0,1,0"};
    QTest::newRow("unit not linked") << false << "2" << QStringList{};
    QTest::newRow("unknown channel") << true << "7" << QStringList{};
}

void TestMultipointChanges::muteDecisionGoesToLinkedUnitOnly()
{
    QFETCH(bool, matched);
    QFETCH(QString, rx);
    QFETCH(QStringList, sent);
    QVERIFY(startEmulator(2));
    addUnit(1, kLinkedIp, QStringLiteral("G1"), 2, matched);
    MultiPointData::rssiInfo_str decision;
    decision.ipAddress = QLatin1Char(' ') + kLinkedIp + QLatin1Char(' ');
    decision.rx = rx;
    decision.rssi = -60;
    decision.mute = 1;
    m_dm->timeoutChangeMute(decision);
    QCOMPARE(m_dm->pendingDeviceReplies(), sent.size());
    QTRY_COMPARE_WITH_TIMEOUT(m_dm->pendingDeviceReplies(), 0, 20000);

    // A last command shows that everything before it has arrived.
    m_controller->getLogSetting(kLinkedIp);
    QVERIFY(m_emulator->waitForLines(1, QStringLiteral("gilog"), 20000));
    QCOMPARE(paramsOf(*m_emulator, QStringLiteral("rmute")), sent);
    QCOMPARE(m_emulator->isMuted(QStringLiteral("2")), !sent.isEmpty());
}

// The group's decision is the program's own: when the unit refuses the mute
// or stays silent on it, no request of the user's failed and nobody is told.
void TestMultipointChanges::unansweredMuteDecisionTellsNobody_data()
{
    QTest::addColumn<bool>("silent");
    QTest::newRow("refused") << false;
    QTest::newRow("unanswered") << true;
}

void TestMultipointChanges::unansweredMuteDecisionTellsNobody()
{
    QFETCH(bool, silent);
    const ScopedReplyTimeout shortWait(300);
    QVERIFY(startEmulator(2));
    addUnit(1, kLinkedIp, QStringLiteral("G1"), 2, true);
    if (silent) {
        m_emulator->setFault(QStringLiteral("rmute"), DeviceEmulator::Fault::silent());
    } else {
        m_emulator->setFault(QStringLiteral("rmute"), DeviceEmulator::Fault::nak(4));
        expectFailureTrace(QStringLiteral("refused rmute with code \"4\""));
    }
    QSignalSpy errors(m_controller.get(), &ConnectionController::deviceError);
    QList<bool> timeoutsFailing;
    const QMetaObject::Connection noted =
        connect(m_controller.get(), &ConnectionController::tcpResponseTimeout, this,
                [&timeoutsFailing](const QString &, const QString &, int, bool failsRequest) {
                    timeoutsFailing << failsRequest;
                });
    MultiPointData::rssiInfo_str decision;
    decision.ipAddress = kLinkedIp;
    decision.rx = QStringLiteral("2");
    decision.rssi = -60;
    decision.mute = 1;
    m_dm->timeoutChangeMute(decision);
    QTRY_COMPARE_WITH_TIMEOUT(m_dm->pendingDeviceReplies(), 0, 20000);
    disconnect(noted);
    QCOMPARE(errors.size(), 0);
    QCOMPARE(timeoutsFailing, silent ? QList<bool>{false} : QList<bool>{});
}

void TestMultipointChanges::deployedFrequencyKeepsGroup_data()
{
    QTest::addColumn<bool>("refused");     // every frequency write refused
    QTest::addColumn<bool>("reportFirst"); // the unit reports before it answers
    QTest::addColumn<double>("reported");  // the frequency the unit reports for rx 1
    QTest::addColumn<int>("firstGroup");   // rx 1's group afterwards
    QTest::addColumn<double>("groupMhz");  // the group's frequency afterwards
    QTest::newRow("written frequency reported before the answer") << false << true << 520.0 << 3 << 520.0;
    QTest::newRow("written frequency reported after the answer") << false << false << 520.0 << 3 << 520.0;
    QTest::newRow("another frequency reported while the write waits") << false << true << 530.0 << 0 << 520.0;
    QTest::newRow("writes refused, then a change made on the unit") << true << false << 520.0 << 0 << 510.0;
}

// A plan deployed to the members of a group: the group follows the frequency
// its members were given, and only a frequency the program did not write
// takes a member out.
void TestMultipointChanges::deployedFrequencyKeepsGroup()
{
    QFETCH(bool, refused);
    QFETCH(bool, reportFirst);
    QFETCH(double, reported);
    QFETCH(int, firstGroup);
    QFETCH(double, groupMhz);
    g_MultiPoint = 1;
    QVERIFY(startEmulator(3));
    if (refused) {
        for (int i = 0; i < 3; ++i)
            expectFailureTrace(QStringLiteral("refused sprrx with code \"4\""));
        m_emulator->setFault(QStringLiteral("sprrx"), DeviceEmulator::Fault::nak(4));
    } else if (reportFirst) {
        m_emulator->setFault(QStringLiteral("sprrx"), DeviceEmulator::Fault::delay(1500));
    }
    Device *unit = addUnit(1, kLinkedIp, QStringLiteral("G1"), 3, true);
    MultiPointData *group = m_dm->multiPointLst()->getMultiPointData(3);
    group->setMPfrequence(510.0);
    for (Channel *own : unit->getChannels()) {
        own->setMp(3);
        auto *listed = new Channel(m_dm->channelList());
        listed->setId(own->id());
        listed->setDevice(unit);
        listed->setDeviceID(unit->id());
        listed->setRx(own->rx());
        listed->setMp(3);
        listed->setMatchedStatus(true);
        listed->setFrequency(520.0);
        m_dm->channelList()->addChannel(listed);
    }
    const auto report = [&] {
        m_dm->applyReceivingParameterSettingsChanged(kLinkedIp, QStringLiteral("1"),
                                                     QString::number(qRound64(reported * 1e6)),
                                                     QStringLiteral("-1"), QStringLiteral("-1"));
    };

    m_dm->executeSendFrequencyToRealDevice();
    if (reportFirst) {
        // Rx 1's write has reached the unit and waits for its answer.
        QVERIFY(m_emulator->waitForLines(1, QStringLiteral("sprrx"), 10000));
        QCOMPARE(m_dm->pendingFrequencySends(), 3);
        report();
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_dm->pendingFrequencySends(), 0, 20000);
    if (!reportFirst)
        report();
    const QList<Channel *> channels = unit->getChannels();
    QCOMPARE(channels.at(0)->mp(), firstGroup);
    QCOMPARE(channels.at(1)->mp(), 3);
    QCOMPARE(channels.at(2)->mp(), 3);
    QCOMPARE(group->MPfrequence(), groupMhz);
    QCOMPARE(channels.at(1)->frequency(), refused ? 510.0 : 520.0);
}

void TestMultipointChanges::memberLinkedAtNewAddress_data()
{
    QTest::addColumn<int>("typeStatus"); // whose settings the link keeps
    QTest::addColumn<bool>("strongMoves");
    QTest::newRow("the playing member, the software's settings kept") << 1 << true;
    QTest::newRow("the playing member, the unit's settings kept") << 0 << true;
    QTest::newRow("a muted member, the software's settings kept") << 1 << false;
}

// A member of a group found at a new address and linked there: the group
// decides on its levels from the new address, and nothing is kept of the old
// one (whose last level, never renewed, held the group's choice).
void TestMultipointChanges::memberLinkedAtNewAddress()
{
    QFETCH(int, typeStatus);
    QFETCH(bool, strongMoves);
    qRegisterMetaType<MultiPointData::rssiInfo_str>();
    g_MultiPoint = 1;
    // The decisions are looked at as the group makes them; none goes out.
    m_dm->setConnectionController(nullptr);
    addUnit(1, kLinkedIp, QStringLiteral("G1"), 1, true);
    addUnit(2, kOtherIp, QStringLiteral("G1"), 1, true);
    MultiPointData *group = m_dm->multiPointLst()->getMultiPointData(3);
    QCOMPARE(m_dm->changeMultiPoint(1, 1, 3, QString()), 0);
    QCOMPARE(m_dm->changeMultiPoint(2, 1, 3, QString()), 0);
    group->setMPfrequence(510.0);
    const QString movingIp = strongMoves ? kLinkedIp : kOtherIp;
    const int movingId = strongMoves ? 1 : 2;
    m_dm->ApplyLevelChanged(kLinkedIp, levelBlock(-60));
    m_dm->ApplyLevelChanged(kOtherIp, levelBlock(-90));
    group->timerProcessRssi();
    QCOMPARE(group->currentRssiInfo().ipAddress, kLinkedIp);

    auto *found = new Device();
    found->setManufactureName(QStringLiteral("Brennick"));
    found->setModelName(MODEL_NAME_LARK_RX);
    found->setBandName(QStringLiteral("G1"));
    found->setDeviceType(CATEGORY_WIRELESS_MICROPHONE);
    found->setIpAddress(kMovedIp);
    found->setDevicePowerStatus(true);
    auto *foundChannel = new Channel(found);
    foundChannel->setId(1);
    foundChannel->setRx(QStringLiteral("1"));
    foundChannel->setFrequency(510.0);
    found->addChannel(foundChannel);
    m_dm->detectedDeviceList()->replaceOrAppendDevice(found);
    m_dm->updateMatchedDevice(movingId, found->id(), true, typeStatus);
    Device *moved = m_dm->deviceList()->findDeviceById(movingId);
    QCOMPARE(moved->ipAddress(), kMovedIp);
    QCOMPARE(moved->getChannels().at(0)->mp(), 3);

    QSignalSpy decisions(group, &MultiPointData::timeoutChangeMute);
    for (int pass = 0; pass < 3; ++pass) {
        m_dm->ApplyLevelChanged(strongMoves ? kMovedIp : kLinkedIp, levelBlock(-60));
        m_dm->ApplyLevelChanged(strongMoves ? kOtherIp : kMovedIp, levelBlock(-90));
        group->timerProcessRssi();
    }
    // The strong member plays; the weak one is muted.
    const QString strongIp = strongMoves ? kMovedIp : kLinkedIp;
    QMap<QString, int> last;
    for (const QList<QVariant> &decision : qAsConst(decisions)) {
        const auto info = decision.at(0).value<MultiPointData::rssiInfo_str>();
        last.insert(info.ipAddress, info.mute);
    }
    QCOMPARE(last.value(strongIp, 0), 0);
    if (!strongMoves)
        QCOMPARE(last.value(kMovedIp, -1), 1);
    QCOMPARE(group->currentRssiInfo().ipAddress, strongIp);
    QVERIFY(!last.contains(movingIp));
    QVERIFY2(!inTable(group, movingIp, "1"), "a record of the old address");
    QVERIFY(inTable(group, kMovedIp, "1"));
    QCOMPARE(group->rssiCount(), 2);
}

void TestMultipointChanges::settingsFrequencyKeepsGroup_data()
{
    QTest::addColumn<bool>("wholeGroup");  // the Apply changes every member of the group
    QTest::addColumn<bool>("refused");     // every frequency write refused
    QTest::addColumn<bool>("reportFirst"); // the units report before they answer
    QTest::addColumn<double>("reported");  // the frequency the applied unit reports
    QTest::addColumn<int>("appliedGroup"); // the applied channel's group afterwards
    QTest::addColumn<double>("groupMhz");  // the group's frequency afterwards
    QTest::addColumn<double>("memberMhz"); // the other members' frequency afterwards
    QTest::newRow("whole group, reported before the answer")
        << true << false << true << 520.0 << 3 << 520.0 << 520.0;
    QTest::newRow("whole group, reported after the answer")
        << true << false << false << 520.0 << 3 << 520.0 << 520.0;
    QTest::newRow("whole group, another frequency reported while the write waits")
        << true << false << true << 530.0 << 0 << 520.0 << 520.0;
    QTest::newRow("whole group, writes refused, then a change made on the unit")
        << true << true << false << 520.0 << 0 << 510.0 << 510.0;
    QTest::newRow("this unit only: its channel leaves the group")
        << false << false << false << 520.0 << 0 << 510.0 << 510.0;
}

// A frequency applied from the settings dialog to a grouped channel. When the
// whole group changes, every member is written once, the group follows the
// frequency written, and the units' reports of it keep the channels in the
// group; when only this unit changes, its channel leaves the group.
void TestMultipointChanges::settingsFrequencyKeepsGroup()
{
    QFETCH(bool, wholeGroup);
    QFETCH(bool, refused);
    QFETCH(bool, reportFirst);
    QFETCH(double, reported);
    QFETCH(int, appliedGroup);
    QFETCH(double, groupMhz);
    QFETCH(double, memberMhz);
    g_MultiPoint = 1;
    QVERIFY(startEmulator(2));
    EmulatorConfig config;
    config.address = kOtherIp;
    config.channelCount = 2;
    DeviceEmulator member(config);
    QVERIFY(member.start());
    for (DeviceEmulator *device : {m_emulator.get(), &member}) {
        if (refused) {
            expectFailureTrace(QStringLiteral("refused sprrx with code \"4\""));
            device->setFault(QStringLiteral("sprrx"), DeviceEmulator::Fault::nak(4));
        } else if (reportFirst) {
            device->setFault(QStringLiteral("sprrx"), DeviceEmulator::Fault::delay(1500));
        }
    }
    // Rx 1 of each unit is in group 3: the applied one, a linked member and
    // one not linked.
    Device *applied = addUnit(1, kLinkedIp, QStringLiteral("G1"), 2, true);
    Device *linked = addUnit(2, kOtherIp, QStringLiteral("G1"), 2, true);
    Device *notLinked = addUnit(3, kOfflineIp, QStringLiteral("G1"), 2, false);
    for (Device *unit : {applied, linked, notLinked}) {
        unit->setDevicePowerStatus(true);
        unit->getChannels().at(0)->setMp(3);
    }
    for (Channel *own : applied->getChannels()) {
        own->setChannelName(QStringLiteral("CH") + own->rx());
        own->setUserPIN(QStringLiteral("1111"));
    }
    MultiPointData *group = m_dm->multiPointLst()->getMultiPointData(3);
    group->setMPfrequence(510.0);
    m_dm->collectionInfoDeviceSetting(QStringLiteral("1:"));
    Device *settings = m_dm->deviceList()->getDeviceSettingList().value(0);
    QVERIFY(settings);
    settings->getAddedChannels().at(0)->setFrequency(520.0);
    const auto report = [&] {
        m_dm->applyReceivingParameterSettingsChanged(kLinkedIp, QStringLiteral("1"),
                                                     QString::number(qRound64(reported * 1e6)),
                                                     QStringLiteral("-1"), QStringLiteral("-1"));
        // The linked member reports what it was given.
        if (wholeGroup && !refused)
            m_dm->applyReceivingParameterSettingsChanged(kOtherIp, QStringLiteral("1"),
                                                         QStringLiteral("520000000"), QStringLiteral("-1"),
                                                         QStringLiteral("-1"));
    };

    m_dm->applyDeviceSetting(QStringLiteral("1:"), 0, 0, false, false, false, wholeGroup);
    if (reportFirst) {
        // The writes have reached the units and wait for their answers.
        QVERIFY(m_emulator->waitForLines(1, QStringLiteral("sprrx"), 10000));
        QVERIFY(member.waitForLines(1, QStringLiteral("sprrx"), 10000));
        QVERIFY(m_dm->pendingDeviceReplies(kLinkedIp) > 0);
        QVERIFY(m_dm->pendingDeviceReplies(kOtherIp) > 0);
        report();
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_dm->pendingDeviceReplies(), 0, 20000);
    if (!reportFirst)
        report();
    QCOMPARE(applied->getChannels().at(0)->mp(), appliedGroup);
    QCOMPARE(linked->getChannels().at(0)->mp(), 3);
    QCOMPARE(notLinked->getChannels().at(0)->mp(), 3);
    QCOMPARE(group->MPfrequence(), groupMhz);
    QCOMPARE(linked->getChannels().at(0)->frequency(), memberMhz);
    QCOMPARE(notLinked->getChannels().at(0)->frequency(), wholeGroup ? 520.0 : 510.0);
    // Each unit is written once at most.
    QCOMPARE(paramsOf(*m_emulator, QStringLiteral("sprrx")).size(), 1);
    QCOMPARE(paramsOf(member, QStringLiteral("sprrx")).size(), wholeGroup ? 1 : 0);
}

void TestMultipointChanges::onlyMemberTakesItsGroupAlong_data()
{
    QTest::addColumn<int>("members"); // channels in group 3, the reporting one first
    QTest::addColumn<bool>(
        "applied"); // the frequency comes from a settings Apply (else the unit's own change)
    QTest::addColumn<int>("groupAfter");  // the reporting channel's group afterwards
    QTest::addColumn<double>("groupMhz"); // the group's frequency afterwards
    QTest::newRow("alone, a settings Apply") << 1 << true << 3 << 520.0;
    QTest::newRow("alone, changed on the unit") << 1 << false << 3 << 520.0;
    QTest::newRow("the other member deleted, a settings Apply") << -1 << true << 3 << 520.0;
    // (A pair broken so is dissolved: the group has no frequency left.)
    QTest::newRow("one of two, a settings Apply: it leaves") << 2 << true << 0 << -1.0;
    QTest::newRow("one of two, changed on the unit: it leaves") << 2 << false << 0 << -1.0;
}

// A receiver channel reports a frequency other than its group's. The only
// member of its group (the others gone, or never there) takes the group
// along: it stays in the group, whose frequency is its new one. A channel
// that shares its group leaves it.
void TestMultipointChanges::onlyMemberTakesItsGroupAlong()
{
    QFETCH(int, members);
    QFETCH(bool, applied);
    QFETCH(int, groupAfter);
    QFETCH(double, groupMhz);
    g_MultiPoint = 1;
    QVERIFY(startEmulator(2));
    Device *alone = addUnit(1, kLinkedIp, QStringLiteral("G1"), 2, true);
    alone->setDevicePowerStatus(true);
    alone->getChannels().at(0)->setMp(3);
    alone->getChannels().at(0)->setFrequency(510.0);
    for (Channel *own : alone->getChannels()) {
        own->setChannelName(QStringLiteral("CH") + own->rx());
        own->setUserPIN(QStringLiteral("1111"));
    }
    Device *other = nullptr;
    if (members != 1) {
        other = addUnit(2, kOtherIp, QStringLiteral("G1"), 2, false);
        other->getChannels().at(0)->setMp(3);
        other->getChannels().at(0)->setFrequency(510.0);
    }
    MultiPointData *group = m_dm->multiPointLst()->getMultiPointData(3);
    group->setMPfrequence(510.0);
    // The other member deleted from the Device List.
    if (members == -1) {
        m_dm->deleteMultiUnit(QStringLiteral("2:"));
        other = nullptr;
        QCOMPARE(m_dm->deviceList()->findDeviceById(2), nullptr);
        QCOMPARE(group->MPfrequence(), 510.0);
    }
    if (applied) {
        m_dm->collectionInfoDeviceSetting(QStringLiteral("1:"));
        Device *settings = m_dm->deviceList()->getDeviceSettingList().value(0);
        QVERIFY(settings);
        settings->getAddedChannels().at(0)->setFrequency(520.0);
        // With no other member there is nothing to ask: the Apply moves no group.
        m_dm->applyDeviceSetting(QStringLiteral("1:"), 0, 0, false, false, false, false);
        QTRY_COMPARE_WITH_TIMEOUT(m_dm->pendingDeviceReplies(), 0, 20000);
        QCOMPARE(paramsOf(*m_emulator, QStringLiteral("sprrx")).size(), 1);
    }
    m_dm->applyReceivingParameterSettingsChanged(kLinkedIp, QStringLiteral("1"), QStringLiteral("520000000"),
                                                 QStringLiteral("-1"), QStringLiteral("-1"));
    QCOMPARE(alone->getChannels().at(0)->frequency(), 520.0);
    QCOMPARE(alone->getChannels().at(0)->mp(), groupAfter);
    QCOMPARE(group->MPfrequence(), groupMhz);
}

void TestMultipointChanges::groupFrequencyKeptOverDeviceListImport_data()
{
    QTest::addColumn<int>("units"); // units with a channel in group 3
    QTest::newRow("a group of one") << 1;
    QTest::newRow("a group over two units") << 2;
}

// The Device List read again from its export keeps each group's frequency:
// a channel chosen for the group afterwards is tuned to it, not the group to
// the newcomer's own frequency.
void TestMultipointChanges::groupFrequencyKeptOverDeviceListImport()
{
    QFETCH(int, units);
    g_MultiPoint = 1;
    const QStringList addresses{kLinkedIp, kOtherIp, kOfflineIp};
    for (int id = 1; id <= units + 1; ++id) {
        Device *unit = addUnit(id, addresses.at(id - 1), QStringLiteral("VE1"), 2, false);
        unit->setDeviceType(CATEGORY_WIRELESS_MICROPHONE);
        unit->getChannels().first()->setFrequency(id <= units ? 512.5 : 530.0);
    }
    MultiPointData *group = m_dm->multiPointLst()->getMultiPointData(3);
    for (int id = 1; id <= units; ++id)
        QCOMPARE(m_dm->changeMultiPoint(id, 1, 3, QString()), 0);
    group->setMPfrequence(512.5);

    const QString path = m_fixture->filePath(QStringLiteral("units.json"));
    m_dm->exportDeviceList(path, true);
    QVERIFY(m_dm->importDeviceListInfo(path));

    QCOMPARE(m_dm->deviceList()->getDevices().size(), units + 1);
    for (int id = 1; id <= units; ++id)
        QCOMPARE(m_dm->deviceList()->findDeviceById(id)->getChannels().first()->mp(), 3);
    QVERIFY(group->MPIsUsed());
    QCOMPARE(group->MPfrequence(), 512.5);
}

QTEST_MAIN(TestMultipointChanges)

// A member that goes away (here: unlinked) leaves its group's decision at
// once: of two, the one left plays, as the group had muted it; the one that
// went keeps its group and comes back with its next levels.
void TestMultipointChanges::memberAwayLeavesTheDecision_data()
{
    QTest::addColumn<bool>("switchedOff");
    QTest::newRow("unlinked") << false;
    QTest::newRow("tells it is switched off") << true;
}

void TestMultipointChanges::memberAwayLeavesTheDecision()
{
    QFETCH(bool, switchedOff);
    g_MultiPoint = 1;
    QVERIFY(startEmulator(1));
    EmulatorConfig otherConfig;
    otherConfig.address = kOtherIp;
    otherConfig.channelCount = 1;
    DeviceEmulator other(otherConfig);
    QVERIFY(other.start());
    addUnit(1, kLinkedIp, QStringLiteral("G1"), 1, true);
    Device *player = addUnit(2, kOtherIp, QStringLiteral("G1"), 1, true);
    MultiPointData *group = m_dm->multiPointLst()->getMultiPointData(3);
    QCOMPARE(m_dm->changeMultiPoint(1, 1, 3, QString()), 0);
    QCOMPARE(m_dm->changeMultiPoint(2, 1, 3, QString()), 0);
    m_dm->ApplyLevelChanged(kLinkedIp, levelBlock(-90));
    m_dm->ApplyLevelChanged(kOtherIp, levelBlock(-60));
    group->timerProcessRssi();
    QCOMPARE(group->currentRssiInfo().ipAddress, kOtherIp);
    QTRY_VERIFY_WITH_TIMEOUT(m_emulator->isMuted(QStringLiteral("1")), 20000);
    QVERIFY(!other.isMuted(QStringLiteral("1")));

    if (switchedOff)
        m_dm->ApplyPowerStatusChanged(kOtherIp, QStringLiteral("0"));
    else
        m_dm->unmatchDevice(2, false);
    QVERIFY(!inTable(group, kOtherIp, "1"));
    QVERIFY(group->currentRssiInfo().ipAddress.isEmpty());
    QCOMPARE(player->getChannels().first()->mp(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(!m_emulator->isMuted(QStringLiteral("1")), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(m_dm->pendingDeviceReplies(), 0, 20000);

    // Its levels while unlinked, or while off (one held up on the way and
    // arriving after it told it is off), count for nothing: the group keeps
    // playing the one left.
    m_dm->ApplyLevelChanged(kOtherIp, levelBlock(-50));
    QVERIFY(!inTable(group, kOtherIp, "1"));
    group->timerProcessRssi();
    QVERIFY(group->currentRssiInfo().ipAddress != kOtherIp);
}

#include "tst_multipointchanges.moc"
