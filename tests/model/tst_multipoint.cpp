/*
 * Tests how a multipoint group picks the one receiver that plays while the others are muted.
 * Levels go in through updateRssiInfo, a periodic pass judges them, and the decisions come out as
 * timeoutChangeMute signals. The first pass decides at once; later a switch is scheduled when the
 * active receiver is at or below the threshold and another is better by more than the hysteresis,
 * and it is applied after the hold time. The Group fixture drives this on a manual clock, so the
 * tests can check single milliseconds. The remaining tests cover the list of groups: lookup,
 * reset, sorting and unknown codes.
 */
#include "multipointclock.h"
#include "multipointdata.h"
#include "multipointlst.h"

#include <QSignalSpy>
#include <QtTest>

using Info = MultiPointData::rssiInfo_str;

namespace {

// The three addresses sort in the order A, B, C, which is also the order in which a pass emits its
// decisions.
const QString IpA = QStringLiteral("192.168.0.10");
const QString IpB = QStringLiteral("192.168.0.11");
const QString IpC = QStringLiteral("192.168.0.12");

// Builds a level report. When it is passed to removeRssiInfo, the address and rx pick the entry
// and the rssi plays no part.
Info level(const QString &ip, int rssi, const QString &rx = QStringLiteral("1"))
{
    Info info;
    info.ipAddress = ip;
    info.rx = rx;
    info.rssi = rssi;
    return info;
}

// One running group on a manual clock, with the decisions it emitted.
struct Group
{
    // Declared before list so that it is destroyed after it, because list is given a pointer to
    // this clock.
    MultiPointClock clock;
    MultiPointLst list;
    MultiPointData *mp = nullptr;
    QList<Info> decisions;

    Group()
    {
        // Set before the timers start, so the first pass is already counted in manual time.
        list.setClock(&clock);
        // The entry belongs to list, so it must not be deleted here.
        mp = list.getMultiPointData(1);
        // The lambda keeps this, so a Group has to stay where it was built.
        QObject::connect(&list, &MultiPointLst::timeoutChangeMute,
                         [this](const Info &info) { decisions.append(info); });
        mp->startTimerProcessRssi();
    }
    void feed(const QString &ip, int rssi) { list.updateRssiInfo(level(ip, rssi), 1); }
    // Moves to just past the next decision pass.
    void pass() { clock.advance(MultiPointData::ProcessIntervalMs); }
    // Makes A the active receiver: A -50, B -60 (and C -65 when asked).
    void startWithActiveA(bool withC = false)
    {
        // A is the strongest at -50, so the first pass unmutes it without a hold time. That pass's
        // decisions are cleared, so a test sees only what follows.
        feed(IpA, -50);
        feed(IpB, -60);
        if (withC)
            feed(IpC, -65);
        pass();
        decisions.clear();
    }
};

QString describe(const QList<Info> &infos)
{
    QStringList parts;
    for (const Info &info : infos)
        parts << QStringLiteral("%1/%2:%3").arg(info.ipAddress, info.rx).arg(info.mute);
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TestMultiPoint : public QObject
{
    Q_OBJECT
private slots:
    void listEntries();
    void rssiKeyIgnoresCaseAndBlanks();
    void strongestPrefersSmallestKeyOnTies();
    void firstPassUnmutesStrongest();
    void switchRules_data();
    void switchRules();
    void holdTimeAppliesSwitch();
    void holdTimeFollowsMPtime();
    void switchSurvivesRecovery();
    void cancelledSwitchSchedulesAnother();
    void cancelledSwitchWithoutOtherCandidate();
    void fewerThanTwoDropsSchedule();
    void emptiedGroupStopsTimers();
    void activeReceiverLeavesGroup();
    void joiningWhileOnePlays_data();
    void joiningWhileOnePlays();
    void betterNewcomerIsSwitchedTo();
    void leavingReceiverDropsItsSwitch();
    void levelsDuringPassAreDropped();
    void frequencyLookup();
    void frequencySetter();
    void resetMultiPoint();
    void unknownCodes();
    void sortByPaddedName();
    void eventLoopTimers();
};

// Pins down the six fixed entries and their defaults. The codes run from 0 to 5, and the switching
// tests rely on the threshold of -86, the hysteresis of 6 and the hold time of 1000 ms.
void TestMultiPoint::listEntries()
{
    MultiPointLst list;
    QCOMPARE(list.numOfMp(), 6);
    const QStringList names{"Select MP", "MP01", "MP02", "MP03", "MP04", "MP05"};
    const QStringList colors{"#7f7f7f", "#FF756E", "#4FC3F7", "#FFD54F", "#9CCC65", "#8D6E63"};
    const QList<MultiPointData *> entries = list.entries();
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(entries.at(i)->MPCode(), i);
        QCOMPARE(entries.at(i)->name(), names.at(i));
        QCOMPARE(entries.at(i)->color(), colors.at(i));
        QCOMPARE(entries.at(i)->parent(), &list);
        QCOMPARE(entries.at(i)->MPthreshold(), -86);
        QCOMPARE(entries.at(i)->MPhysteresis(), 6);
        QCOMPARE(entries.at(i)->MPtime(), 1000);
        QCOMPARE(entries.at(i)->MPfrequence(), -1.0);
        QVERIFY(!entries.at(i)->MPIsUsed());
    }
    QCOMPARE(list.entriesVariant().toList().size(), 6);
}

void TestMultiPoint::rssiKeyIgnoresCaseAndBlanks()
{
    // The key is the address and the rx, both trimmed and in lower case, joined by a hyphen.
    QCOMPARE(MultiPointData::rssiKey(" FE80::1 ", " A "), QString("fe80::1-a"));
    MultiPointData mp;
    mp.updateRssiInfo(level("Host", -70, "A"));
    // Differs from the first report in case and blanks alone, so it replaces that entry: one entry
    // remains and its level goes from -70 to -60.
    mp.updateRssiInfo(level(" host", -60, "a "));
    QCOMPARE(mp.rssiCount(), 1);
    QCOMPARE(mp.findRssiInfo("host-a").rssi, -60);
    const Info missing = mp.findRssiInfo("nobody-1");
    QVERIFY(missing.ipAddress.isEmpty());
    QVERIFY(missing.rx.isEmpty());
    // Removing an unknown receiver changes nothing.
    mp.removeRssiInfo(level("nobody", 0));
    QCOMPARE(mp.rssiCount(), 1);
}

void TestMultiPoint::strongestPrefersSmallestKeyOnTies()
{
    MultiPointData mp;
    // An empty table gives -120 and an empty address, so callers have to test the address to see
    // whether there is a receiver.
    QCOMPARE(mp.strongestRssiInfo().rssi, -120);
    QVERIFY(mp.strongestRssiInfo().ipAddress.isEmpty());
    mp.updateRssiInfo(level(IpC, -60));
    // B is added after C with the same level and still wins. The key decides a tie, not the order
    // of arrival.
    mp.updateRssiInfo(level(IpB, -60));
    mp.updateRssiInfo(level(IpA, -70));
    QCOMPARE(mp.strongestRssiInfo().ipAddress, IpB);
}

void TestMultiPoint::firstPassUnmutesStrongest()
{
    Group g;
    g.feed(IpB, -60);
    g.feed(IpA, -70);
    // One millisecond short of the first pass.
    g.clock.advance(99);
    QVERIFY(g.decisions.isEmpty());
    g.clock.advance(1);
    // Key order, no hold time: A is muted, B (the strongest) unmuted.
    QCOMPARE(describe(g.decisions), QString("192.168.0.10/1:1 192.168.0.11/1:0"));
    QCOMPARE(g.mp->currentRssiInfo().ipAddress, IpB);
    QCOMPARE(g.mp->currentRssiInfo().mute, 0);
    QVERIFY(!g.mp->isProcessing());

    // Later passes with unchanged levels decide nothing.
    g.decisions.clear();
    // The choice was made in the first pass, so unchanged levels must not send the same mutes
    // again.
    g.pass();
    g.pass();
    QVERIFY(g.decisions.isEmpty());
    QVERIFY(!g.mp->isWaitApplyMuteRunning());
}

// The rows sit on both sides of each limit. The active receiver counts as weak at -86 but not at
// -85. The other must be better by more than 6: -84 against -90 is exactly 6 and is not enough,
// -83 is 7 and is.
void TestMultiPoint::switchRules_data()
{
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("other");
    QTest::addColumn<bool>("scheduled");
    QTest::newRow("active at threshold -86") << -86 << -40 << true;
    QTest::newRow("active above threshold -85") << -85 << -40 << false;
    QTest::newRow("better by hysteresis 6") << -90 << -84 << false;
    QTest::newRow("better by 7") << -90 << -83 << true;
    QTest::newRow("other worse") << -100 << -110 << false;
}

void TestMultiPoint::switchRules()
{
    QFETCH(int, active);
    QFETCH(int, other);
    QFETCH(bool, scheduled);

    Group g;
    g.startWithActiveA();
    g.feed(IpA, active);
    g.feed(IpB, other);
    g.pass();
    QCOMPARE(g.mp->isWaitApplyMuteRunning(), scheduled);
    // A switch is a pair, the mute of the active receiver and the unmute of the new one. Neither
    // is emitted before the hold time is over.
    QCOMPARE(g.mp->pendingMutes().size(), scheduled ? 2 : 0);
    QVERIFY(g.decisions.isEmpty());
    QVERIFY(!g.mp->isProcessing());

    // Far longer than the hold time, so the rows without a schedule also show that no late switch
    // turns up.
    g.clock.advance(5000);
    QCOMPARE(g.mp->currentRssiInfo().ipAddress, scheduled ? IpB : IpA);
    QVERIFY(!g.mp->isProcessing());
}

// Checks the hold to the millisecond: nothing 999 ms after scheduling, both decisions at 1000 ms.
void TestMultiPoint::holdTimeAppliesSwitch()
{
    Group g;
    g.startWithActiveA();
    g.feed(IpA, -90);
    g.feed(IpB, -83);
    g.pass(); // scheduled now
    QVERIFY(g.mp->isWaitApplyMuteRunning());
    QCOMPARE(g.mp->pendingMutes().size(), 2);

    // Later passes that still see the advantage do not restart the hold.
    g.clock.advance(999);
    QVERIFY(g.decisions.isEmpty());
    g.clock.advance(1);
    QCOMPARE(describe(g.decisions), QString("192.168.0.10/1:1 192.168.0.11/1:0"));
    QCOMPARE(g.mp->currentRssiInfo().ipAddress, IpB);
    QVERIFY(g.mp->pendingMutes().isEmpty());
    QVERIFY(!g.mp->isWaitApplyMuteRunning());
    // Applying the switch ends the hold timer but not the periodic passes, which the group needs
    // for its next decision.
    QVERIFY(g.mp->isProcessRssiRunning());

    // B is active now and well above the threshold: nothing more happens.
    g.decisions.clear();
    g.clock.advance(3000);
    QVERIFY(g.decisions.isEmpty());
}

void TestMultiPoint::holdTimeFollowsMPtime()
{
    Group g;
    // Set before anything is scheduled, so the hold that follows runs for 250 ms.
    g.mp->setMPtime(250);
    g.startWithActiveA();
    g.feed(IpA, -90);
    g.feed(IpB, -83);
    g.pass();
    g.clock.advance(249);
    QVERIFY(g.decisions.isEmpty());
    g.clock.advance(1);
    QCOMPARE(g.decisions.size(), 2);
}

// Once scheduled, a switch goes through even if the active receiver recovers. At -80 A is even
// better than B's -83, yet the switch stays, while A at -89 cancels it in the tests below. The
// advantage is thus not checked again while A is above the threshold.
void TestMultiPoint::switchSurvivesRecovery()
{
    Group g;
    g.startWithActiveA();
    g.feed(IpA, -90);
    g.feed(IpB, -83);
    g.pass();
    g.feed(IpA, -80); // above the threshold again
    g.clock.advance(500);
    QVERIFY(g.decisions.isEmpty());
    QVERIFY(g.mp->isWaitApplyMuteRunning());
    g.clock.advance(500);
    QCOMPARE(describe(g.decisions), QString("192.168.0.10/1:1 192.168.0.11/1:0"));
}

// A scheduled switch is judged by the level its target had when it was scheduled, against the
// active receiver's level now. If that lead falls to the hysteresis or less while the active
// receiver is still weak, the switch is dropped and another receiver may take its place.
void TestMultiPoint::cancelledSwitchSchedulesAnother()
{
    Group g;
    g.startWithActiveA(true);
    g.feed(IpA, -90);
    g.feed(IpB, -83);
    // Puts C far below A, so that B is the only candidate in this pass.
    g.feed(IpC, -120);
    g.pass(); // B scheduled
    QVERIFY(g.mp->isWaitApplyMuteRunning());

    g.clock.advance(500);
    // B was scheduled at -83, and -83 against -89 is a lead of 6, which is not more than the
    // hysteresis.
    g.feed(IpA, -89); // B's advantage at scheduling time is now 6
    g.feed(IpB, -20); // B's later levels do not count for the scheduled switch
    g.feed(IpC, -70);
    g.pass(); // B cancelled, C scheduled in the same pass, the hold starts again
    // C takes over with a lead of 19. B is passed over in this pass, although its current -20 is
    // the strongest level.
    const QList<Info> pending = g.mp->pendingMutes();
    QCOMPARE(describe(pending), QString("192.168.0.10/1:1 192.168.0.12/1:0"));

    // The first schedule would have run out during this wait. That nothing is emitted shows the
    // hold started anew with C.
    g.clock.advance(999);
    QVERIFY(g.decisions.isEmpty());
    g.clock.advance(1);
    QCOMPARE(describe(g.decisions), QString("192.168.0.10/1:1 192.168.0.12/1:0"));
    QCOMPARE(g.mp->currentRssiInfo().ipAddress, IpC);
}

// The same cancellation with two receivers: no one can step in, so the group goes back to having
// nothing pending and A plays on.
void TestMultiPoint::cancelledSwitchWithoutOtherCandidate()
{
    Group g;
    g.startWithActiveA();
    g.feed(IpA, -90);
    g.feed(IpB, -83);
    g.pass();
    g.feed(IpA, -89);
    g.pass();
    QVERIFY(!g.mp->isWaitApplyMuteRunning());
    QVERIFY(g.mp->pendingMutes().isEmpty());
    QVERIFY(!g.mp->isProcessing());
    g.clock.advance(2000); // B is still 6 better than A: never again above the hysteresis
    QVERIFY(g.decisions.isEmpty());
    QCOMPARE(g.mp->currentRssiInfo().ipAddress, IpA);
}

// With a single receiver left there is nothing to choose between. The next pass drops the schedule
// and forgets the active receiver without emitting anything, but the passes keep running in case
// another one joins.
void TestMultiPoint::fewerThanTwoDropsSchedule()
{
    Group g;
    g.startWithActiveA();
    g.feed(IpA, -90);
    g.feed(IpB, -83);
    g.pass();
    QVERIFY(g.mp->isWaitApplyMuteRunning());
    g.mp->removeRssiInfo(level(IpB, 0));
    g.pass();
    QVERIFY(!g.mp->isWaitApplyMuteRunning());
    QVERIFY(g.mp->pendingMutes().isEmpty());
    QVERIFY(g.mp->currentRssiInfo().ipAddress.isEmpty());
    QVERIFY(g.mp->isProcessRssiRunning());
    g.clock.advance(3000);
    QVERIFY(g.decisions.isEmpty());
}

// Removing the last entry stops both timers and clears the schedule at once. No time passes
// between the removal and the checks, so this cannot be left to the next pass.
void TestMultiPoint::emptiedGroupStopsTimers()
{
    Group g;
    g.startWithActiveA();
    g.feed(IpA, -90);
    g.feed(IpB, -83);
    g.pass();
    // One receiver remains, which is enough to keep the passes going.
    g.mp->removeRssiInfo(level(IpA, 0));
    QVERIFY(g.mp->isProcessRssiRunning());
    g.mp->removeRssiInfo(level(IpB, 0));
    QVERIFY(!g.mp->isProcessRssiRunning());
    QVERIFY(!g.mp->isWaitApplyMuteRunning());
    QVERIFY(g.mp->pendingMutes().isEmpty());
}

// A leaves the table while it is the active receiver. The next pass finds it gone and chooses as
// in a first pass: C at -50 is unmuted and B at -90 muted, with no hold time, since nobody in the
// group would be playing meanwhile.
void TestMultiPoint::activeReceiverLeavesGroup()
{
    Group g;
    g.startWithActiveA(true);
    g.feed(IpB, -90);
    g.feed(IpC, -50);
    g.mp->removeRssiInfo(level(IpA, 0));
    g.pass();
    // Chosen again among the receivers that remain, at once.
    QCOMPARE(describe(g.decisions), QString("192.168.0.11/1:1 192.168.0.12/1:0"));
    QCOMPARE(g.mp->currentRssiInfo().ipAddress, IpC);
    QVERIFY(!g.mp->isProcessing());
}

// Each row adds one receiver to a group in which A plays at -50, well above the threshold. Where
// leavesFirst is set, the receiver goes and returns between two passes, so the number of entries
// is the same at both and cannot reveal the change.
void TestMultiPoint::joiningWhileOnePlays_data()
{
    QTest::addColumn<bool>("withC");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<bool>("leavesFirst");
    QTest::addColumn<int>("rssi");
    // Left (unmuted as it went) and back before a pass saw the group change.
    QTest::newRow("the muted one of two rejoins") << false << IpB << true << -60;
    QTest::newRow("one of three rejoins") << true << IpC << true << -65;
    // Joined by hand: no level yet.
    QTest::newRow("a new receiver without a level") << false << IpC << false << -120;
    // The one that plays is above the threshold: no switch to a stronger one.
    QTest::newRow("a stronger new receiver") << false << IpC << false << -40;
}

void TestMultiPoint::joiningWhileOnePlays()
{
    QFETCH(bool, withC);
    QFETCH(QString, ip);
    QFETCH(bool, leavesFirst);
    QFETCH(int, rssi);

    // A fresh group whose first choice is already made, so the mute checked below can only come
    // from the receiver that joins.
    Group g;
    g.startWithActiveA(withC);
    if (leavesFirst)
        g.mp->removeRssiInfo(level(ip, 0));
    g.feed(ip, rssi);
    g.pass();
    // The newcomer alone is muted; the one that played goes on.
    QCOMPARE(describe(g.decisions), QString("%1/1:1").arg(ip));
    QCOMPARE(g.mp->currentRssiInfo().ipAddress, IpA);
    QVERIFY(!g.mp->isProcessing());
    g.decisions.clear();
    // Three times the default hold time, to show that no switch was left pending.
    g.clock.advance(3000);
    QVERIFY(g.decisions.isEmpty());
}

// Joining and switching are separate steps. C is muted in the pass that first sees it, and that
// same pass schedules the switch, because A is weak at -90 and C is 40 better.
void TestMultiPoint::betterNewcomerIsSwitchedTo()
{
    Group g;
    g.startWithActiveA();
    g.feed(IpA, -90);
    // B is weaker than A, so nothing is scheduled before C joins.
    g.feed(IpB, -95);
    g.pass();
    g.feed(IpC, -50);
    g.pass();
    // Muted on joining, then the group's own switch after the hold time.
    QCOMPARE(describe(g.decisions), QString("192.168.0.12/1:1"));
    QVERIFY(g.mp->isWaitApplyMuteRunning());
    g.decisions.clear();
    // Exactly the hold time. B was muted from the start and gets no decision of its own.
    g.clock.advance(MultiPointData::DefaultTime);
    QCOMPARE(describe(g.decisions), QString("192.168.0.10/1:1 192.168.0.12/1:0"));
    QCOMPARE(g.mp->currentRssiInfo().ipAddress, IpC);
}

// Makes sure that a pending switch does not outlive the receiver it would mute. Without that, a
// late mute would reach a receiver that is no longer in the group.
void TestMultiPoint::leavingReceiverDropsItsSwitch()
{
    Group g;
    g.startWithActiveA(true);
    g.feed(IpA, -90);
    g.feed(IpB, -50);
    g.pass(); // A to be muted, B unmuted
    QVERIFY(g.mp->isWaitApplyMuteRunning());
    // A leaves as the data manager lets it: out of the table, no longer the one chosen.
    g.mp->removeRssiInfo(level(IpA, 0));
    g.mp->resetCurrentRssiInfo();
    // Checked before the next pass: the two calls above must stop the hold by themselves.
    QVERIFY(!g.mp->isWaitApplyMuteRunning());
    g.pass();
    // Nobody is chosen any more, so this pass decides anew and at once, with B at -50 against C at
    // -65.
    QCOMPARE(describe(g.decisions), QString("192.168.0.11/1:0 192.168.0.12/1:1"));
    g.decisions.clear();
    // The switch that would have muted A, now outside the group, never comes.
    g.clock.advance(3000);
    QVERIFY(g.decisions.isEmpty());
}

// Feeds levels from inside the signal handler, while the pass is still going through its
// decisions. They have to be dropped, because taking them would change the table in the middle of
// the pass.
void TestMultiPoint::levelsDuringPassAreDropped()
{
    Group g;
    bool processingSeen = false;
    QObject::connect(&g.list, &MultiPointLst::timeoutChangeMute, [&](const Info &) {
        processingSeen = g.mp->isProcessing();
        g.feed(IpC, -10);
        g.feed(IpA, -10);
    });
    g.feed(IpA, -50);
    g.feed(IpB, -60);
    g.pass();
    // Proves that the handler ran during a pass. Without this check the test would also succeed if
    // no signal came at all.
    QVERIFY(processingSeen);
    QVERIFY(!g.mp->isProcessing());
    // C was not added and A keeps its -50 from before the pass.
    QCOMPARE(g.mp->rssiCount(), 2);
    QCOMPARE(g.mp->findRssiInfo(MultiPointData::rssiKey(IpA, "1")).rssi, -50);
}

// Code 0 doubles as the answer for "not found", so the lookup never needs a separate error value.
void TestMultiPoint::frequencyLookup()
{
    MultiPointLst list;
    list.getMultiPointData(0)->setMPfrequence(470.5);
    QCOMPARE(list.getMpCodeByFrequence(470.5), 0);
    list.getMultiPointData(3)->setMPfrequence(470.5);
    list.getMultiPointData(4)->setMPfrequence(470.5);
    // Entries 3 and 4 share the frequency and the lower code wins. Entry 0 holds it too but is not
    // counted as a match.
    QCOMPARE(list.getMpCodeByFrequence(470.5), 3);
    QCOMPARE(list.getMpCodeByFrequence(470.6), 0);
    list.getMultiPointData(2)->setMPfrequence(0.0);
    // Entry 2 does hold 0.0, yet zero is not looked up as a frequency. The same goes for -1.0,
    // which otherwise would match the first unused entry.
    QCOMPARE(list.getMpCodeByFrequence(0.0), 0);
    QCOMPARE(list.getMpCodeByFrequence(-1.0), 0);
}

void TestMultiPoint::frequencySetter()
{
    MultiPointData mp;
    QList<const MultiPointData *> frequency;
    QObject::connect(&mp, &MultiPointData::multiPointFrequenceChanged,
                     [&](const MultiPointData *entry) { frequency.append(entry); });
    // Created before the first change, so the count of zero further down covers the frequency
    // changes as well as the other setters.
    QSignalSpy data(&mp, &MultiPointData::multiPointDataChanged);
    // The entry already has -1.0, and setting the same value must stay silent.
    mp.setMPfrequence(-1.0);
    QCOMPARE(frequency.count(), 0);
    mp.setMPfrequence(512.05);
    QVERIFY(mp.MPIsUsed());
    QCOMPARE(frequency.count(), 1);
    QCOMPARE(frequency.first(), &mp);
    mp.setMPfrequence(-1.0);
    QVERIFY(!mp.MPIsUsed());
    QCOMPARE(frequency.count(), 2);
    mp.setMPfrequenceOfCoodination(600.0);
    mp.setMPthreshold(-70);
    mp.setMPhysteresis(3);
    mp.setMPtime(10);
    mp.setSelectedInSWImportChannel(true);
    // Of the setters used in this test the name alone sends multiPointDataChanged, and then only
    // when the text really changes.
    QCOMPARE(data.count(), 0);
    QCOMPARE(mp.MPfrequenceOfCoodination(), 600.0);
    mp.setName("Stage");
    mp.setName("Stage");
    QCOMPARE(data.count(), 1);
}

// Resets a group while a switch is pending. The frequency goes back to -1, both timers stop, and
// the waiting decisions are never emitted.
void TestMultiPoint::resetMultiPoint()
{
    Group g;
    g.mp->setMPfrequence(500.0);
    g.startWithActiveA();
    g.feed(IpA, -90);
    g.feed(IpB, -83);
    g.pass();
    int emitted = 0;
    // Connected after the frequency was set to 500, so the counter sees nothing but the reset.
    QObject::connect(g.mp, &MultiPointData::multiPointFrequenceChanged, [&] { ++emitted; });
    g.list.resetMultiPoint(1);
    QCOMPARE(emitted, 1);
    QCOMPARE(g.mp->MPfrequence(), -1.0);
    QVERIFY(!g.mp->MPIsUsed());
    QVERIFY(!g.mp->isProcessRssiRunning());
    QVERIFY(!g.mp->isWaitApplyMuteRunning());
    g.list.resetAllMultiPoint();
    // Every entry is already unused by now, so resetting them all sends no further frequency
    // change for this one.
    QCOMPARE(emitted, 1);
    g.clock.advance(3000);
    QVERIFY(g.decisions.isEmpty());
}

// The codes run from 0 to 5, so 9 stands for any unknown one. The calls either ignore it or return
// something empty, and none may fail.
void TestMultiPoint::unknownCodes()
{
    MultiPointLst list;
    list.updateRssiInfo(level(IpA, -50), 9);
    for (MultiPointData *entry : list.entries())
        QCOMPARE(entry->rssiCount(), 0);
    QVERIFY(!list.getMultiPointData(9));
    const QVariant none = list.getMpInfoByCode(9);
    // For an unknown code the variant holds an empty string, while a known code gives the entry as
    // an object pointer.
    QCOMPARE(none.userType(), int(QMetaType::QString));
    QVERIFY(none.toString().isEmpty());
    QCOMPARE(list.getMpInfoByCode(2).value<QObject *>(), list.getMultiPointData(2));
    // There is nothing to compare afterwards: the call has to return without touching a missing
    // entry.
    list.resetMultiPoint(9);
}

// Uses names whose length order and text order disagree. "ABCD" would come before "XYZ" by text
// but follows it because it is longer, and "abc" comes after "XYZ" because small letters sort
// behind capitals.
void TestMultiPoint::sortByPaddedName()
{
    MultiPointLst list;
    QList<MultiPointData *> entries = list.entries();
    entries.at(0)->setName("ZZZ");
    entries.at(1)->setName("ABCD");
    entries.at(2)->setName("XYZ");
    entries.at(3)->setName("abc");
    entries.at(4)->setName("ABC");
    entries.at(5)->setName("A");
    list.sortMultiPointDataLst(0);
    QStringList names;
    for (MultiPointData *entry : list.entries())
        names << entry->name();
    // The first entry stays; shorter names first, then by text (case-sensitive).
    QCOMPARE(names, (QStringList{"ZZZ", "A", "ABC", "XYZ", "abc", "ABCD"}));
}

void TestMultiPoint::eventLoopTimers()
{
    // Without a manual clock the group runs on the event loop.
    MultiPointLst list;
    MultiPointData *mp = list.getMultiPointData(2);
    // A short hold keeps the real waiting time low, well within the time QTRY_COMPARE keeps
    // trying.
    mp->setMPtime(50);
    QList<Info> decisions;
    QObject::connect(&list, &MultiPointLst::timeoutChangeMute,
                     [&](const Info &info) { decisions.append(info); });
    mp->startTimerProcessRssi();
    QVERIFY(mp->isProcessRssiRunning());
    // The event loop does not run between these two calls, so no pass can see A without B.
    list.updateRssiInfo(level(IpA, -50), 2);
    list.updateRssiInfo(level(IpB, -60), 2);
    QTRY_COMPARE(decisions.size(), 2);
    // A drops below the threshold and B is 35 better, so the switch comes after a pass and the 50
    // ms hold.
    list.updateRssiInfo(level(IpA, -95), 2);
    list.updateRssiInfo(level(IpB, -60), 2);
    QTRY_COMPARE(decisions.size(), 4);
    // The first two entries are the initial choice, so the switch is looked for behind them.
    QCOMPARE(describe(decisions.mid(2)), QString("192.168.0.10/1:1 192.168.0.11/1:0"));
    QCOMPARE(mp->currentRssiInfo().ipAddress, IpB);
}

// The application object this creates is needed by eventLoopTimers, whose timers run on its event
// loop.
QTEST_GUILESS_MAIN(TestMultiPoint)
#include "tst_multipoint.moc"
