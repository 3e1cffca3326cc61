// Device notifications against an emulated device on the loopback interface:
// every word reaches its signal, only the device's own datagrams count,
// bad datagrams are dropped, the receiver moves and closes on request.

#include "common/runtimeenvironment.h"
#include "connectioncontroller.h"
#include "discoverycontroller.h"
#include "fixture_commfixture.h"
#include "notificationlistener.h"
#include "notificationmanager.h"
#include "tests/support/testnetwork.h"

#include <QtTest>

using namespace commfixture;

namespace {
const QString kIp = TestNetwork::unitAddress(171);
const QString kSpoofIp = TestNetwork::unitAddress(179);
const QString kGroup = QStringLiteral("225.0.0.100");
// The emulator's multicast port and the port passed to addNewDevice are both this one. kMovedPort
// has to differ from it so that receiverMovesToAnotherGroupAndPort can tell traffic for the old
// port from traffic for the new one.
constexpr quint16 kPort = 27171;
constexpr quint16 kMovedPort = 27172;

// Builds 30 values: two leading ones, then 1 to 28. The burst test overwrites index 1 with the
// channel and index 2 with the level, so those positions must keep their meaning.
QStringList levelValues()
{
    QStringList values{"1", "1"};
    for (int i = 1; i < 29; ++i)
        values << QString::number(i);
    return values;
}

// Gives 11 values, with the channel at index 0 and the mute state at index 1. The signal puts the
// address first, so value n arrives as argument n + 1; notificationOnTheCommandConnection relies
// on index 2 being "1".
QStringList nmuteValues()
{
    return {"1", "0", "1", "0", "0", "1", "0", "0", "0", "1", "0"};
}
} // namespace

// The tests share one controller and one emulated device, both made in initTestCase, and Qt Test
// runs the slots in the order declared here. A test that moves or removes the receiver puts it
// back on kGroup and kPort before it ends, because the next one sends straight away without
// checking. removeClosesTheReceiver leaves no receiver behind, so it has to stay last among the
// tests that use m_controller.
class TestNotifications : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyWordReachesItsSignal_data();
    void everyWordReachesItsSignal();
    void groupFrequenciesAsStringList();
    void quotedChannelNameIsUnquoted();
    void severalLinesInOneDatagram();
    void otherSenderIsDropped();
    void badDatagramsAreDropped();
    void floodIsCapped();
    void burstKeepsTheLatestLevelAndMute_data();
    void burstKeepsTheLatestLevelAndMute();
    void notificationOnTheCommandConnection();
    void receiverMovesToAnotherGroupAndPort();
    void settingsFallBackToTheDefaults_data();
    void settingsFallBackToTheDefaults();
    void changeWithoutReceiverDoesNothing();
    void removeClosesTheReceiver();

private:
    // Sends npwst until the receiver passes one on (it opens asynchronously).
    bool waitUntilListening(const QString &target = QString());

    // The controller holds a pointer to this object. Members are destroyed in reverse order, so
    // declaring it first keeps it alive longer than the controller.
    DetectedDevice m_detected;
    std::unique_ptr<ConnectionController> m_controller;
    std::unique_ptr<DeviceEmulator> m_device;
};

void TestNotifications::initTestCase()
{
    RuntimeEnvironment::setLoopbackOnly(true);
    EmulatorConfig config = receiverConfig(kIp);
    config.multicastPort = kPort;
    QString error;
    m_device = startEmulator(config, &error);
    QVERIFY2(m_device, qPrintable(error));
    m_controller = std::make_unique<ConnectionController>(&m_detected);
    // The device is added by hand on the next line with a known group and port, so the tests do
    // not depend on discovery finding it.
    m_controller->discoveryController()->stop();
    m_controller->addNewDevice(kIp, kGroup, QString::number(kPort));
    // The receiver opens asynchronously and a lost datagram is not sent again, so without this
    // wait the first test could send to a socket that is not open yet.
    QVERIFY(waitUntilListening());
}

// The controller goes first, so its receiver and connections end while the device they talk to
// still exists. Resetting an empty pointer is harmless, which covers a failed initTestCase.
void TestNotifications::cleanupTestCase()
{
    m_controller.reset();
    m_device.reset();
}

// Sends up to 50 probes and waits up to 100 ms after each, so it gives up after about 5 seconds.
// An empty target uses the emulator's own destination; a "group:port" target proves that the
// receiver has opened exactly there. Any npwst signal counts as success, whatever its value.
bool TestNotifications::waitUntilListening(const QString &target)
{
    QSignalSpy spy(m_controller.get(), &ConnectionController::PowerStatusChanged);
    for (int i = 0; i < 50; ++i) {
        m_device->sendDatagram("npwst 1", QString(), target);
        if (spy.wait(100)) {
            // Several probes may be on their way when the first signal arrives. Draining them here
            // keeps them out of the spy that the calling test creates next, where they would spoil
            // an exact count.
            QTest::qWait(50); // let copies sent meanwhile arrive
            return true;
        }
    }
    return false;
}

void TestNotifications::everyWordReachesItsSignal_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("values");
    // Holds the text made by SIGNAL(), which lets a single test body spy on signals with different
    // signatures.
    QTest::addColumn<QByteArray>("signal");
    // True when the signal carries all values in one list after the address, false when each value
    // is an argument of its own. It selects how the test body unpacks the arguments.
    QTest::addColumn<bool>("listSignal");
    QTest::addColumn<QStringList>("expected"); // arguments after the address

    QTest::newRow("narlv") << "narlv" << levelValues()
                           << QByteArray(SIGNAL(LevelChanged(QString, QList<QString>))) << true
                           << levelValues();
    QTest::newRow("nmute") << "nmute" << nmuteValues()
                           << QByteArray(SIGNAL(MuteStatusChanged(QString, QString, QString, QString, QString,
                                                                  QString, QString, QString, QString, QString,
                                                                  QString, QString)))
                           << false << nmuteValues();
    // The "x" shows that values travel as text: a value that is not a number still reaches the
    // signal unchanged.
    QTest::newRow("nbatt") << "nbatt" << QStringList{"2", "1", "x"}
                           << QByteArray(SIGNAL(BatteryStatusChanged(QString, QString, QString, QString)))
                           << false << QStringList{"2", "1", "x"};
    const QStringList status{"2", "1", "0", "2", "1", "2", "1", "-80", "-70", "0", "0"};
    QTest::newRow("nstch") << "nstch" << status
                           << QByteArray(SIGNAL(CHStatusChanged(QString, QList<QString>))) << true << status;
    QTest::newRow("npwst") << "npwst" << QStringList{"0"}
                           << QByteArray(SIGNAL(PowerStatusChanged(QString, QString))) << false
                           << QStringList{"0"};
    QTest::newRow("nrbot") << "nrbot" << QStringList{"1", "3"}
                           << QByteArray(SIGNAL(RestartUpTriggered(QString, QString, QString))) << false
                           << QStringList{"1", "3"};
    QTest::newRow("nprad") << "nprad" << QStringList{"1", "0", "1", "35"}
                           << QByteArray(SIGNAL(
                                  AudioParameterSettingsChanged(QString, QString, QString, QString, QString)))
                           << false << QStringList{"1", "0", "1", "35"};
    const QStringList common{"0", "1", "1", "2", "0", "1"};
    QTest::newRow("nprcm") << "nprcm" << common
                           << QByteArray(SIGNAL(CommonParameterSettingsChanged(
                                  QString, QString, QString, QString, QString, QString, QString)))
                           << false << common;
    // The "00" values must arrive with both digits, so a conversion to a number and back along the
    // way would fail this row.
    const QStringList backup{"1", "512100000", "00", "00", "513100000", "3", "5"};
    QTest::newRow("nbkmd") << "nbkmd" << backup
                           << QByteArray(SIGNAL(FrequencyBackupModeChanged(
                                  QString, QString, QString, QString, QString, QString, QString, QString)))
                           << false << backup;
    QTest::newRow("nprrx") << "nprrx" << QStringList{"2", "512100000", "00", "00"}
                           << QByteArray(SIGNAL(ReceivingParameterSettingsChanged(QString, QString, QString,
                                                                                  QString, QString)))
                           << false << QStringList{"2", "512100000", "00", "00"};
    const QStringList charge{"1", "1", "0", "0", "1", "1", "1", "0", "1", "80", "30"};
    QTest::newRow("nschg") << "nschg" << charge
                           << QByteArray(SIGNAL(ChargeStatusChanged(QString, QList<QString>))) << true
                           << charge;
    QTest::newRow("naltm") << "naltm" << QStringList{"2", "1", "45", "0", "0"}
                           << QByteArray(SIGNAL(TemperatureWarningChanged(QString, QList<QString>))) << true
                           << QStringList{"2", "1", "45", "0", "0"};
    const QStringList walk{"KLV-Q7740", "3", "1", "12", "-50", "-55"};
    QTest::newRow("nbwlk") << "nbwlk" << walk
                           << QByteArray(SIGNAL(responseRequestBodyWalkTestData(
                                  QString, QString, QString, QString, QString, QString, QString)))
                           << false << walk;
    // The signal always has 11 values after the address. Two are sent here, so the other nine must
    // arrive as empty strings and the notification must not be dropped for being short.
    QTest::newRow("short nmute filled")
        << "nmute" << QStringList{"1", "1"}
        << QByteArray(SIGNAL(MuteStatusChanged(QString, QString, QString, QString, QString, QString, QString,
                                               QString, QString, QString, QString, QString)))
        << false << QStringList{"1", "1", "", "", "", "", "", "", "", "", ""};
}

void TestNotifications::everyWordReachesItsSignal()
{
    QFETCH(QString, word);
    QFETCH(QStringList, values);
    QFETCH(QByteArray, signal);
    QFETCH(bool, listSignal);
    QFETCH(QStringList, expected);

    QSignalSpy spy(m_controller.get(), signal.constData());
    // A signature that does not match a signal of the controller leaves the spy invalid. Checking
    // it here reports a wrong table row at once instead of after a 20 second timeout.
    QVERIFY(spy.isValid());
    m_device->sendNotification(word, values);
    QVERIFY(spy.wait(20000));
    // One line must give exactly one signal; a second would mean that the notification was
    // delivered twice.
    QCOMPARE(spy.size(), 1);
    const QList<QVariant> args = spy.first();
    QCOMPARE(args.at(0).toString(), kIp);
    if (listSignal) {
        QCOMPARE(toStringList(args.at(1)), expected);
    } else {
        QStringList got;
        // Starts at 1 because argument 0 is the device address, already compared above.
        for (int i = 1; i < args.size(); ++i)
            got << args.at(i).toString();
        QCOMPARE(got, expected);
    }
}

void TestNotifications::groupFrequenciesAsStringList()
{
    QSignalSpy spy(m_controller.get(), &ConnectionController::GroupParameterSettingsChanged);
    m_device->sendNotification("nprgr", {"18", "1", "3", "512100000", "-1", "513000000"});
    QVERIFY(spy.wait(20000));
    const QList<QVariant> args = spy.first();
    QCOMPARE(args.at(0).toString(), kIp);
    QCOMPARE(args.at(1).toString(), QString("18"));
    QCOMPARE(args.at(2).toString(), QString("1"));
    QCOMPARE(args.at(3).toString(), QString("3"));
    // The first three values are separate arguments and everything after them is gathered into one
    // string list. The "-1" in the middle must keep its place, since the position tells which
    // frequency it is.
    QCOMPARE(args.at(4).toStringList(), (QStringList{"512100000", "-1", "513000000"}));
}

void TestNotifications::quotedChannelNameIsUnquoted()
{
    QSignalSpy spy(m_controller.get(), &ConnectionController::CHParameterSettingsChanged);
    // The name contains a comma and trailing spaces. Splitting at every comma would give 12 values
    // instead of 11 and shift the last one, so the checks cover the count, the name without its
    // quotes and the value at index 10. The three empty values must be kept as well.
    m_device->sendNotification("nprch", {"1", "\"Vo, 1   \"", "0", "0", "0", "8273", "0", "", "", "", "1"});
    QVERIFY(spy.wait(20000));
    const QStringList values = toStringList(spy.first().at(1));
    QCOMPARE(values.size(), 11);
    QCOMPARE(values.at(1), QString("Vo, 1   "));
    QCOMPARE(values.at(10), QString("1"));
}

void TestNotifications::severalLinesInOneDatagram()
{
    QSignalSpy power(m_controller.get(), &ConnectionController::PowerStatusChanged);
    QSignalSpy battery(m_controller.get(), &ConnectionController::BatteryStatusChanged);
    QSignalSpy restart(m_controller.get(), &ConnectionController::RestartUpTriggered);
    // Covers three line ends in one datagram: a lone CR, CR LF and no terminator at all. The
    // middle line also starts with header fields, which must be skipped before the word is read.
    m_device->sendDatagram("npwst 0\r0000 00 nbatt 1,2,3\r\nnrbot 1,0");
    // Waits for the signal of the last line, so the checks of the two earlier lines need no waits
    // of their own.
    QTRY_COMPARE_WITH_TIMEOUT(restart.size(), 1, 20000);
    QCOMPARE(power.size(), 1);
    QCOMPARE(power.first().at(1).toString(), QString("0"));
    QCOMPARE(battery.size(), 1);
    QCOMPARE(battery.first().at(3).toString(), QString("3"));
    QCOMPARE(restart.first().at(2).toString(), QString("0"));
}

void TestNotifications::otherSenderIsDropped()
{
    QSignalSpy power(m_controller.get(), &ConnectionController::PowerStatusChanged);
    // The value marks the sender: "0" comes from the foreign address, "1" from the device. The
    // foreign datagram goes first, so the genuine one also shows that the receiver was listening,
    // and a single signal with "1" proves that the other was dropped.
    m_device->sendDatagram("npwst 0", kSpoofIp);
    m_device->sendDatagram("npwst 1");
    QVERIFY(power.wait(20000));
    QTest::qWait(200);
    QCOMPARE(power.size(), 1);
    QCOMPARE(power.first().at(1).toString(), QString("1"));
}

void TestNotifications::badDatagramsAreDropped()
{
    QSignalSpy power(m_controller.get(), &ConnectionController::PowerStatusChanged);
    QSignalSpy spectrum(m_controller.get(), &ConnectionController::responseRequestStartSpectrumAnalyzerData);
    // Every npwst line that must be dropped carries 0, and the one good datagram at the end
    // carries 1. A single signal with "1" therefore rules out all of them at once.
    m_device->sendDatagram("npwst 0," + QByteArray(9000, '0'));    // oversize datagram
    m_device->sendDatagram("npwst \"0");                           // unbalanced quote
    m_device->sendDatagram("NPWST 0");                             // not a word
    m_device->sendDatagram("zzzzz 0");                             // unknown word
    m_device->sendDatagram("npwst NAK 4");                         // a reply form
    m_device->sendDatagram("gprrx 1,2,3,4");                       // a query answer
    m_device->sendDatagram("nspan 1,470000000,-80,-80");           // TCP stream only
    // The length is passed explicitly because the data starts with a zero byte; without it the
    // array would end there and be empty.
    m_device->sendDatagram(QByteArray("\x00\xff\xfe\r\n\x01", 6)); // garbage
    // The second line would be valid by itself. It must not get through, because an oversize
    // datagram is dropped as a whole and not line by line.
    m_device->sendDatagram(QByteArray(9000, 'n') + "\rnpwst 0");   // oversize again
    m_device->sendDatagram("npwst 1");
    QVERIFY(power.wait(20000));
    QTest::qWait(200);
    QCOMPARE(power.size(), 1);
    QCOMPARE(power.first().at(1).toString(), QString("1"));
    QCOMPARE(spectrum.size(), 0);
}

void TestNotifications::floodIsCapped()
{
    QSignalSpy power(m_controller.get(), &ConnectionController::PowerStatusChanged);
    // Let the receiver's one-second window start afresh.
    QTest::qWait(1100);
    // Sends 100 datagrams more than one window admits. The word is npwst because its lines are not
    // merged as levels and mutes are, so the number of signals equals the number of datagrams let
    // through. The upper bound counts on the loop fitting into one window.
    for (int i = 0; i < NotificationListener::MaxDatagramsPerSecond + 100; ++i)
        m_device->sendDatagram("npwst 1");
    QTest::qWait(500);
    // Only a lower bound of one is checked, since UDP may lose datagrams in a flood; the cap must
    // limit the traffic, not silence it.
    QVERIFY(power.size() > 0);
    QVERIFY2(power.size() <= NotificationListener::MaxDatagramsPerSecond,
             qPrintable(QString::number(power.size())));
    QTest::qWait(1000); // the next window passes notifications again
    QVERIFY(waitUntilListening());
}

void TestNotifications::burstKeepsTheLatestLevelAndMute_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<bool>("everyOtherLine"); // the header only on every other line
    QTest::addColumn<int>("channels");
    QTest::newRow("plain") << QByteArray() << false << 1;
    QTest::newRow("with header fields") << QByteArray("0000 00 ") << false << 1;
    // With one channel, lines with and without header fields alternate for the same channel. They
    // must still merge into one, so the header cannot be part of what tells channels apart.
    QTest::newRow("header on every other line") << QByteArray("0000 00 ") << true << 1;
    QTest::newRow("two channels in turn") << QByteArray() << false << 2;
    // Even steps are channel 1 without a header, odd steps are channel 2 with one, so the channel
    // has to be found correctly in both line forms.
    QTest::newRow("two channels, mixed headers") << QByteArray("0003 12 ") << true << 2;
}

void TestNotifications::burstKeepsTheLatestLevelAndMute()
{
    // Only the latest level and mute state of a channel matters: a burst of
    // them reaches the main thread as one line per channel and kind; other
    // lines pass in full.
    QFETCH(QByteArray, header);
    QFETCH(bool, everyOtherLine);
    QFETCH(int, channels);
    QSignalSpy levels(m_controller.get(), &ConnectionController::LevelChanged);
    QSignalSpy mutes(m_controller.get(), &ConnectionController::MuteStatusChanged);
    QSignalSpy power(m_controller.get(), &ConnectionController::PowerStatusChanged);
    QTest::qWait(1100); // a fresh rate window
    QByteArray datagram;
    for (int i = 0; i < 40; ++i) {
        const QByteArray head = everyOtherLine && i % 2 == 0 ? QByteArray() : header;
        // With two channels, steps 0, 1, 2, 3 go to channels 1, 2, 1, 2; with one channel every
        // step goes to channel 1.
        const QString channel = QString::number(1 + i % channels);
        QStringList level = levelValues();
        level[1] = channel;
        // The step number serves as the level, so the value that arrives tells which of the 40
        // lines survived.
        level[2] = QString::number(i);
        QStringList mute = nmuteValues();
        mute[0] = channel;
        mute[1] = QString::number(i % 2);
        datagram += head + "narlv " + level.join(',').toLatin1() + "\r";
        datagram += head + "nmute " + mute.join(',').toLatin1() + "\r";
        // True for steps 0, 10, 20 and 30. All four lines say "npwst 0", and all four must arrive
        // even though they are equal.
        if (i % 10 == 0)
            datagram += head + "npwst " + QByteArray::number(i % 2) + "\r";
    }
    // Everything goes out as one datagram of about 5 kB, less than the 9000 bytes that
    // badDatagramsAreDropped sends as oversize.
    m_device->sendDatagram(datagram);
    QVERIFY(levels.wait(20000));
    QTest::qWait(200);
    // channel -> latest value
    QMap<QString, QString> latestLevel;
    for (const QList<QVariant> &signal : qAsConst(levels)) {
        const QStringList values = toStringList(signal.at(1));
        // A second signal for a channel already seen means that the burst was not merged, so the
        // test fails here before the map could hide it by overwriting.
        QVERIFY2(!latestLevel.contains(values.at(1)), qPrintable(values.join(',')));
        latestLevel.insert(values.at(1), values.at(2));
    }
    QMap<QString, QString> latestMute;
    for (const QList<QVariant> &signal : qAsConst(mutes)) {
        QVERIFY2(!latestMute.contains(signal.at(1).toString()), qPrintable(signal.at(1).toString()));
        latestMute.insert(signal.at(1).toString(), signal.at(2).toString());
    }
    QMap<QString, QString> expectedLevel;
    QMap<QString, QString> expectedMute;
    // The last steps hold the latest state of each channel. One channel: step 39 gives level 39
    // and mute 1. Two channels: step 38 gives channel 1 level 38 and mute 0, step 39 gives channel
    // 2 level 39 and mute 1.
    for (int i = 40 - channels; i < 40; ++i) {
        expectedLevel.insert(QString::number(1 + i % channels), QString::number(i));
        expectedMute.insert(QString::number(1 + i % channels), QString::number(i % 2));
    }
    QCOMPARE(latestLevel, expectedLevel);
    QCOMPARE(latestMute, expectedMute);
    QCOMPARE(power.size(), 4);
}

void TestNotifications::notificationOnTheCommandConnection()
{
    QSignalSpy logs(m_controller.get(), &ConnectionController::responseGetLogSetting);
    QSignalSpy mute(m_controller.get(), &ConnectionController::MuteStatusChanged);
    // The query is here to get a command connection going. Its answer proves that the connection
    // is up, and only then can the emulator send a line of its own over it.
    m_controller->getLogSetting(kIp);
    QVERIFY(logs.wait(20000));
    m_device->sendTcpLine("0000 00 nmute " + nmuteValues().join(','));
    QVERIFY(mute.wait(20000));
    QCOMPARE(mute.first().at(0).toString(), kIp);
    QCOMPARE(mute.first().at(3).toString(), QString("1"));
    // Removing and adding the device again gives the following tests a fresh receiver on the usual
    // group and port.
    m_controller->removeConnectToDevice(kIp);
    m_controller->addNewDevice(kIp, kGroup, QString::number(kPort));
    QVERIFY(waitUntilListening());
}

void TestNotifications::receiverMovesToAnotherGroupAndPort()
{
    const QString movedGroup = "225.0.0.101";
    const QString movedTarget = movedGroup + ":" + QString::number(kMovedPort);
    // The old group is given wrongly on purpose: the receiver's own state counts.
    m_controller->changeMulticastSetting(kIp, "225.9.9.9", movedGroup, QString::number(kMovedPort));
    QVERIFY(waitUntilListening(movedTarget));

    QSignalSpy power(m_controller.get(), &ConnectionController::PowerStatusChanged);
    // The datagram for the old group and port carries 0 and the one for the new carries 1, so a
    // single signal with "1" shows that the old place was really left.
    m_device->sendDatagram("npwst 0", QString(), kGroup + ":" + QString::number(kPort));
    m_device->sendDatagram("npwst 1", QString(), movedTarget);
    QVERIFY(power.wait(20000));
    QTest::qWait(200);
    QCOMPARE(power.size(), 1);
    QCOMPARE(power.first().at(1).toString(), QString("1"));

    // Same group and port again: nothing changes, notifications keep coming.
    m_controller->changeMulticastSetting(kIp, movedGroup, movedGroup, QString::number(kMovedPort));
    // Sent once and without waitUntilListening. If the unchanged setting made the receiver reopen,
    // this datagram could fall into the gap and the wait below would time out.
    m_device->sendDatagram("npwst 0", QString(), movedTarget);
    QVERIFY(power.wait(20000));

    // Back to the first group and port through addNewDevice.
    m_controller->addNewDevice(kIp, kGroup, QString::number(kPort));
    QVERIFY(waitUntilListening());
}

// Group and port fall back independently: a bad port keeps the given group with port 17000, and a
// bad group keeps the given port with the default group.
void TestNotifications::settingsFallBackToTheDefaults_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("expectedGroup");
    QTest::addColumn<int>("expectedPort");
    // The blanks around both values must be trimmed, not taken as a reason to fall back.
    QTest::newRow("valid") << " 225.0.0.5 "
                           << " 27175 "
                           << "225.0.0.5" << 27175;
    QTest::newRow("blank marker port") << "225.0.0.5"
                                       << "-1"
                                       << "225.0.0.5" << 17000;
    // One above the largest port. Stored in 16 bits without a range check it would wrap to 0.
    QTest::newRow("port too high") << "225.0.0.5"
                                   << "65536"
                                   << "225.0.0.5" << 17000;
    QTest::newRow("port zero") << "225.0.0.5"
                               << "0"
                               << "225.0.0.5" << 17000;
    QTest::newRow("unicast group") << "127.0.0.1"
                                   << "27175"
                                   << "225.0.0.100" << 27175;
    QTest::newRow("blank marker group") << "-1"
                                        << "27175"
                                        << "225.0.0.100" << 27175;
    QTest::newRow("empty") << ""
                           << ""
                           << "225.0.0.100" << 17000;
}

void TestNotifications::settingsFallBackToTheDefaults()
{
    QFETCH(QString, group);
    QFETCH(QString, port);
    QFETCH(QString, expectedGroup);
    QFETCH(int, expectedPort);
    NotificationManager manager;
    // The address is given with blanks and looked up without them, so the manager must trim it
    // before using it as a key. No emulator is needed, as only the chosen settings are read back.
    manager.addNewDevice(" 127.0.0.178 ", group, port);
    QString actualGroup;
    quint16 actualPort = 0;
    QVERIFY(manager.listenerSetting("127.0.0.178", &actualGroup, &actualPort));
    QCOMPARE(actualGroup, expectedGroup);
    // QCOMPARE needs the same type on both sides, hence the cast from quint16.
    QCOMPARE(int(actualPort), expectedPort);
}

void TestNotifications::changeWithoutReceiverDoesNothing()
{
    NotificationManager manager;
    // A change only applies to a receiver that exists; it must not create one for an address that
    // was never added.
    manager.changeMulticastSetting("127.0.0.178", "225.0.0.5", "27175");
    QVERIFY(!manager.hasListener("127.0.0.178"));
    manager.removeDevice("127.0.0.178"); // no receiver: nothing to do
    QVERIFY(!manager.hasListener("127.0.0.178"));
}

void TestNotifications::removeClosesTheReceiver()
{
    QSignalSpy power(m_controller.get(), &ConnectionController::PowerStatusChanged);
    m_controller->removeConnectToDevice(kIp);
    m_device->sendDatagram("npwst 1");
    // Nothing is expected to arrive, so there is no signal to wait for. The fixed wait gives a
    // wrongly open receiver time to report the datagram before the count is checked.
    QTest::qWait(300);
    QCOMPARE(power.size(), 0);
}

// Runs the tests with a QCoreApplication, whose event loop the spies and waits need, and without a
// display.
QTEST_GUILESS_MAIN(TestNotifications)
#include "tst_notifications.moc"
