// Parameter and status notifications of matched units: the range checks of
// the group and audio-volume reports, the channel-parameter report, the power,
// restart and temperature reports and the mute-status alert rules.

#include "common/constants.h"
#include "communication/connectioncontroller.h"
#include "communication/discoverycontroller.h"
#include "communication/tcpchannel.h"
#include "datamanager/datamanager.h"
#include "deviceemulator.h"
#include "fixture_datamanager.h"
#include "model/cellelement.h"
#include "model/channel.h"
#include "model/chargerportdata.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/groupchannel.h"
#include "model/grouplist.h"
#include "model/monitorchannel.h"
#include "model/multipointlst.h"
#include "model/pagelist.h"
#include "tests/support/expectedwarning.h"
#include "tests/support/testnetwork.h"

#include <QtTest>

#include <memory>

namespace {
// Address of the unit under test in every case. It is also the address the emulator answers on in
// the power test, so the manager's own requests for that unit reach the emulator.
const QString kIp = TestNetwork::unitAddress(11);
const QString kOtherIp = TestNetwork::unitAddress(12);
// Name given to each channel that addUnit() makes. textIndexOf() fills the same name into the
// alert texts, so a channel renamed by a test would no longer have its alerts recognised.
const QString kName = QStringLiteral("Vox");
// Level written to a channel before an audio report is applied. It lies outside the levels the
// rows expect, -60 to 20, so finding it afterwards proves that the report wrote nothing.
constexpr int kUntouched = 999;

// The index of the alert text that the entry carries, or -1.
int textIndexOf(const MonitorLog &entry)
{
    // Searches the alert texts in index order and returns the first match. A text with a place for
    // the channel name matches either filled with kName or as it stands, so alerts that carry no
    // name are found too.
    for (int i = 0; i < MonitorLog::AlertTextCount; ++i) {
        const QString text = MonitorLog::alertTextAt(i);
        // Only a text that holds the placeholder goes through arg(): QString prints a warning when
        // there is nothing to replace.
        const QString filled = text.contains(QLatin1String("%1")) ? text.arg(kName) : text;
        if (entry.alertText == filled || entry.alertText == text)
            return i;
    }
    // No row expects -1, so an alert with an unknown text fails the comparison of the index lists
    // instead of being passed over.
    return -1;
}

// Turns the recorded alerts into a list of text indexes, in the order they were told. Argument 1
// of the signal is the log entry and argument 0 the alert code. Comparing whole lists checks
// number, order and kind of the alerts at once.
QList<int> textIndexes(const QSignalSpy &spy)
{
    QList<int> result;
    for (const QList<QVariant> &arguments : spy)
        result << textIndexOf(arguments.at(1).value<MonitorLog>());
    return result;
}

// Gives the values of a group report, each 500000000 Hz, which groupReport() expects to read back
// as 500.0 MHz. A count of 0 gives an empty list.
QStringList groupValues(int count)
{
    QStringList values;
    for (int i = 0; i < count; ++i)
        values << QStringLiteral("500000000");
    return values;
}
} // namespace

// Each test calls a notification handler of DataManager directly, with the strings a unit would
// send, and then looks at the model objects and at the signals caught by a QSignalSpy. No network
// is involved except in powerNotifications(), which runs an emulated device. Tests with a _data()
// partner run once per row, and init() and cleanup() surround every row, so nothing stored by one
// row is there for the next. A spy has to be created before the call it watches, since it records
// from its construction on.
class TestStatusNotifications : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void groupReport_data();
    void groupReport();
    void audioVolume_data();
    void audioVolume();
    void channelParametersLark();
    void channelParametersTooShortAreDropped();
    void channelParametersWren_data();
    void channelParametersWren();
    void channelParametersWrenWithoutBackupFrequency();
    void channelStatus_data();
    void channelStatus();
    void channelParametersWrenBackupBySlot_data();
    void channelParametersWrenBackupBySlot();
    void backupFrequencyReport_data();
    void backupFrequencyReport();
    void receivingEchoKeepsMultipointGroup_data();
    void receivingEchoKeepsMultipointGroup();
    void powerNotifications();
    void powerNotificationOfUnmatchedUnitIsDropped();
    void powerNotificationPassesOverAnUnlinkedUnitOfTheSameAddress();
    void restartsShareOneRefresh();
    void temperatureAlertOnChangeOnly();
    void chargerBayReachesTheMonitorTile();
    void chargerBayChangeTellsOneAlert_data();
    void chargerBayChangeTellsOneAlert();
    void muteStatus_data();
    void muteStatus();
    void muteStatusIgnoresUnknownSources_data();
    void muteStatusIgnoresUnknownSources();

private:
    // Adds a matched unit with the given number of channels to the manager's device list and
    // returns it. The tests keep the plain pointer for their checks and do not delete it.
    Device *addUnit(const QString &model, const QString &ip, int channels = 1);

    // The four objects depend on each other and are taken down in the order written in cleanup().
    // The controller and the emulator are made in powerNotifications() alone and are null in the
    // other tests.
    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_dm;
    std::unique_ptr<ConnectionController> m_controller;
    std::unique_ptr<DeviceEmulator> m_emulator;
};

void TestStatusNotifications::initTestCase()
{
    // The alert signal carries these two types. They are registered before the first spy is made,
    // so that the spies can record the arguments and value() can give them back.
    qRegisterMetaType<Alert::ALERT_CODE>();
    qRegisterMetaType<MonitorLog>();
    // No unit here is silent: the usual reply time-out, so that a busy machine
    // never turns a slow answer into a lost unit.
    TcpChannel::setReplyTimeoutMs(TcpChannel::DefaultReplyTimeoutMs);
}

// The fixture has to exist before the DataManager is built, and cleanup() removes it after the
// manager for the same reason.
void TestStatusNotifications::init()
{
    m_fixture = std::make_unique<DataManagerFixture>();
    m_dm = std::make_unique<DataManager>();
}

void TestStatusNotifications::cleanup()
{
    // The manager goes before the controller because it was handed a plain pointer to it in
    // powerNotifications(). Resetting a pointer that is already null does nothing, so this also
    // serves the tests that made neither controller nor emulator.
    m_emulator.reset();
    m_dm.reset();
    m_controller.reset();
    m_fixture.reset();
    // This global outlives the manager. receivingEchoKeepsMultipointGroup() sets it to 1, and left
    // like that it would change the conditions of the tests that run afterwards.
    g_MultiPoint = 0;
}

Device *TestStatusNotifications::addUnit(const QString &model, const QString &ip, int channels)
{
    auto *unit = new Device();
    unit->setManufactureName(QStringLiteral("Brennick"));
    unit->setModelName(model);
    unit->setIpAddress(ip);
    // Notifications are taken for matched units, so this is the usual state here. The tests about
    // unmatched units set it back to false after the unit has been added.
    unit->setMatchedStatus(true);
    unit->setDeviceID(7);
    // Receiver numbers count from 1 while positions in getChannels() count from 0: with two
    // channels, the report for rx "1" is about getChannels().at(0) and the one for rx "2" about
    // at(1).
    for (int c = 1; c <= channels; ++c) {
        auto *channel = new Channel(unit);
        channel->setRx(QString::number(c));
        channel->setChannelName(kName);
        unit->addChannel(channel);
    }
    m_dm->deviceList()->addDevice(unit);
    return unit;
}

// "count" is the number of channels the report announces and "carried" the number of values really
// passed, so the two can be made to disagree. The rows put the limits at 17 groups of 40 channels
// for the Lark and 10 groups of 60 for the Wren, each with a row on the limit and one just past
// it.
void TestStatusNotifications::groupReport_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("carried");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("trace"); // the failure trace of a refused report
    const QString lark = MODEL_NAME_LARK_RX;
    const QString wren = MODEL_NAME_WREN_RX;
    QTest::newRow("Lark group 17 of 40") << lark << "17"
                                         << "40" << 40 << true << QString();
    QTest::newRow("Lark group 18") << lark << "18"
                                   << "40" << 40 << false << QStringLiteral("no group number: 18");
    QTest::newRow("Lark group 0") << lark << "0"
                                  << "1" << 1 << false << QStringLiteral("no group number: 0");
    QTest::newRow("Lark group not a number") << lark << "x"
                                             << "1" << 1 << false << QStringLiteral("no group number: x");
    QTest::newRow("Lark 41 channels") << lark << "1"
                                      << "41" << 41 << false << QStringLiteral("41 channels is more than 40");
    // Both numbers are within the limits here. The report is refused because 40 announced values
    // and 39 carried ones do not agree.
    QTest::newRow("Lark announces 40, carries 39")
        << lark << "1"
        << "40" << 39 << false << QStringLiteral("group 1 announces 40 channels and carries 39");
    // "-1" does parse as a number, so a check for digits alone would let it through. It has to be
    // refused as a count as well.
    QTest::newRow("Lark negative count") << lark << "1"
                                         << "-1" << 0 << false << QStringLiteral("no channel count: -1");
    // The blanks around the number check that the group is trimmed before it is read.
    QTest::newRow("Wren group 10 of 60") << wren << " 10 "
                                         << "60" << 60 << true << QString();
    QTest::newRow("Wren group 11") << wren << "11"
                                   << "60" << 60 << false << QStringLiteral("no group number: 11");
    QTest::newRow("Wren 61 channels") << wren << "2"
                                      << "61" << 61 << false << QStringLiteral("61 channels is more than 60");
}

void TestStatusNotifications::groupReport()
{
    QFETCH(QString, model);
    QFETCH(QString, group);
    QFETCH(QString, count);
    QFETCH(int, carried);
    QFETCH(bool, accepted);
    QFETCH(QString, trace);
    // The expected trace is set up before the report is applied, because the handler writes it
    // during the call. Accepted rows have an empty trace and expect none.
    if (!trace.isEmpty())
        expectFailureTrace(QStringLiteral("group settings ignored, ") + trace + QStringLiteral(" from ") +
                           kIp);
    Device *unit = addUnit(model, kIp);
    m_dm->applyGroupParameterSettingsChanged(kIp, group, QStringLiteral("1"), count, groupValues(carried));

    GroupChannel *table = unit->groupChannel();
    if (accepted) {
        // Group numbers start at 1 and the table's index at 0. For " 10 " the trimmed number is 10
        // and the index 9, the last group of a Wren.
        const int index = group.trimmed().toInt() - 1;
        QVERIFY(table->isGroupEnabled(index));
        QCOMPARE(table->getFirstList().size(), carried);
        // Reads the last value of the group, which is position 39 for 40 carried channels, so a
        // copy that stops one short is noticed. The value sent in Hz is kept in MHz.
        QCOMPARE(unit->getFrequencyOfGroupChannel(index, carried - 1), 500.0);
    } else {
        // A refused report must leave the table as it was: no group enabled and both lists empty.
        // The checks therefore have to come before the first write, not between the writes.
        QVERIFY(!table->getEnableList().contains(true));
        QVERIFY(table->getFirstList().isEmpty());
        QVERIFY(table->getSecondList().isEmpty());
    }
}

// The rows describe a code taken modulo 34 and then looked up in the table of the series. For the
// Lark the level is the code minus 12: 0 gives -12, 32 gives 20, and 35 becomes 1 and gives -11.
// Code 33 stays 33 after the modulo and lies past the table, so it is refused. The Wren's table
// ends at code 30, so 31 and 33 are refused while 34 becomes 0 and gives -60.
void TestStatusNotifications::audioVolume_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("level");
    const QString lark = MODEL_NAME_LARK_RX;
    const QString wren = MODEL_NAME_WREN_RX;
    QTest::newRow("Lark 0") << lark << "0" << -12;
    QTest::newRow("Lark 32") << lark << "32" << 20;
    QTest::newRow("Lark 35 wraps to 1") << lark << "35" << -11;
    QTest::newRow("Lark 33 past the table") << lark << "33" << kUntouched;
    QTest::newRow("Lark -1") << lark << "-1" << kUntouched;
    // In C++ the remainder of -35 by 34 is -1, not 33. A lookup guarded by an upper limit alone
    // would read in front of the table, which is why negative codes have rows of their own.
    QTest::newRow("Lark -35") << lark << "-35" << kUntouched;
    QTest::newRow("Lark not a number") << lark << "x" << kUntouched;
    QTest::newRow("Wren 0") << wren << "0" << -60;
    QTest::newRow("Wren 30") << wren << " 30 " << 0;
    QTest::newRow("Wren 31 past the table") << wren << "31" << kUntouched;
    QTest::newRow("Wren 33 past the table") << wren << "33" << kUntouched;
    QTest::newRow("Wren 34 wraps to 0") << wren << "34" << -60;
}

void TestStatusNotifications::audioVolume()
{
    QFETCH(QString, model);
    QFETCH(QString, code);
    QFETCH(int, level);
    Device *unit = addUnit(model, kIp);
    Channel *channel = unit->getChannels().first();
    // Set before the report, so that a refused code can be told from one that stored a level.
    channel->setReceiverLevel(kUntouched);
    m_dm->applyAudioParameterSettingsChanged(kIp, QStringLiteral("1"), QStringLiteral("1"),
                                             QStringLiteral("0"), code);
    QCOMPARE(channel->receiverLevel(), level);
    // Mix and line output belong to the smaller series only, and are set even
    // when the volume is refused.
    const bool lark = model == MODEL_NAME_LARK_RX;
    // The report sends 1 for the mix output and 0 for the line output. A Wren is expected to keep
    // the opposite values, 0 and 1, so a write to the wrong series shows in both checks.
    QCOMPARE(unit->mixOut(), lark ? 1 : 0);
    QCOMPARE(channel->receiverOutputType(), lark ? 0 : 1);
}

void TestStatusNotifications::channelParametersLark()
{
    Device *unit = addUnit(MODEL_NAME_LARK_RX, kIp);
    Channel *channel = unit->getChannels().first();
    // A PIN is stored first because the report's PIN field holds just a blank. The check for an
    // empty PIN then proves that the old one was removed.
    channel->setUserPIN(QStringLiteral("1234"));
    QSignalSpy refresh(m_dm.get(), &DataManager::refreshDeviceListTab);
    // Eleven values make a complete report. The address comes with blanks on both sides and the
    // name with quotes and inner blanks, and all of them have to be stripped: the unit must still
    // be found and the name read "Lead 2".
    m_dm->applyCHParameterSettingsChanged(QLatin1Char(' ') + kIp + QLatin1Char(' '),
                                          {"1", "\" Lead 2 \"", "1", "0", "1", " ", "0", "", "", "", "1"});
    QCOMPARE(channel->channelName(), QString("Lead 2"));
    QCOMPARE(channel->aES256(), 1);
    QCOMPARE(channel->rfMode(), 1);
    QCOMPARE(channel->userPIN(), QString()); // no PIN is made up for an empty report
    QCOMPARE(channel->afMeter(), 1);
    QCOMPARE(refresh.size(), 1);
}

// Sends ten values, one fewer than a complete report. The drop has to be total: the name stays,
// the Device List is not told, and the squelch signal is not sent although level 16 would give
// -120 in a full report.
void TestStatusNotifications::channelParametersTooShortAreDropped()
{
    Device *unit = addUnit(MODEL_NAME_WREN_RX, kIp);
    Channel *channel = unit->getChannels().first();
    QSignalSpy refresh(m_dm.get(), &DataManager::refreshDeviceListTab);
    QSignalSpy squelch(m_dm.get(), &DataManager::squelchWalkTestChanged);
    m_dm->applyCHParameterSettingsChanged(kIp,
                                          {"1", "\"NEW\"", "0", "16", "0", "", "1", "470100000", "", ""});
    QCOMPARE(channel->channelName(), kName);
    QCOMPARE(refresh.size(), 0);
    QCOMPARE(squelch.size(), 0);
}

// A squelch level of 0 means automatic and sends no squelch signal. Levels 1 and 15 send -20 and
// level 16 sends -120, so the rows stand on both sides of the change between 15 and 16.
void TestStatusNotifications::channelParametersWren_data()
{
    QTest::addColumn<QString>("squelchLevel");
    QTest::addColumn<QString>("backupHz");
    QTest::addColumn<bool>("squelchAuto");
    QTest::addColumn<QList<int>>("emitted");
    QTest::addColumn<double>("backupMhz");
    QTest::newRow("level 1") << "1"
                             << "470100000" << false << QList<int>{-20} << 470.1;
    QTest::newRow("level 15") << "15"
                              << "470100000" << false << QList<int>{-20} << 470.1;
    QTest::newRow("level 16") << "16"
                              << "470100000" << false << QList<int>{-120} << 470.1;
    // A backup of "-1" is the mark for none and has to be stored as -1.0. Converted like a
    // frequency in Hz it would become -0.000001.
    QTest::newRow("automatic, no backup") << "0"
                                          << "-1" << true << QList<int>{} << -1.0;
}

void TestStatusNotifications::channelParametersWren()
{
    QFETCH(QString, squelchLevel);
    QFETCH(QString, backupHz);
    QFETCH(bool, squelchAuto);
    QFETCH(QList<int>, emitted);
    QFETCH(double, backupMhz);
    Device *unit = addUnit(MODEL_NAME_WREN_RX, kIp);
    Channel *channel = unit->getChannels().first();
    // Starts from the opposite of the expected setting, so the check passes only if the report
    // really changed it.
    channel->setSquelchAuto(!squelchAuto);
    QSignalSpy squelch(m_dm.get(), &DataManager::squelchWalkTestChanged);
    m_dm->applyCHParameterSettingsChanged(
        kIp, {"1", "\"CH1\"", "0", squelchLevel, "0", "", "1", backupHz, "2", "3", "0"});
    QCOMPARE(channel->squelchAuto(), squelchAuto);
    // The threshold is compared in manual mode alone, since the automatic row states nothing about
    // the value kept there.
    if (!squelchAuto)
        QCOMPARE(channel->manualThresholdLevel(), squelchLevel.toInt());
    QList<int> values;
    for (const QList<QVariant> &arguments : squelch) {
        values << arguments.at(0).toInt();
        QCOMPARE(arguments.at(1).toString(), kIp);
    }
    // For the automatic row this compares two empty lists, which proves that no signal was sent.
    QCOMPARE(values, emitted);
    QCOMPARE(channel->frequencyBackup(), backupMhz);
    // The flag comes from its own field, "1" in each row. It is true even for the row whose backup
    // frequency is -1, so flag and frequency must not be derived from each other.
    QCOMPARE(channel->backupFrequency(), true);
    QCOMPARE(channel->groupBackup(), QString("2"));
}

// A Wren tells its channel settings with the backup frequency's fields empty
// when it keeps none (as it echoes a channel write that sets none): the rest
// is taken and the Device List told, the backup frequency left as it was.
void TestStatusNotifications::channelParametersWrenWithoutBackupFrequency()
{
    Device *unit = addUnit(MODEL_NAME_WREN_RX, kIp);
    Channel *channel = unit->getChannels().first();
    // The two starting values are tested in opposite ways: 470.1 must survive the empty backup
    // fields, while the 0 must be replaced by the report's last value. The second shows that
    // reading goes on past the empty fields.
    channel->setFrequencyBackup(470.1);
    channel->setAfMeter(0);
    QSignalSpy refreshed(m_dm.get(), &DataManager::refreshDeviceListTab);
    m_dm->applyCHParameterSettingsChanged(kIp, {"1", "\"WN5\"", "0", "0", "0", "", "0", "", "", "", "1"});
    QCOMPARE(channel->channelName(), QString("WN5"));
    QCOMPARE(channel->squelchAuto(), true);
    QCOMPARE(channel->backupFrequency(), false);
    QCOMPARE(channel->frequencyBackup(), 470.1);
    QCOMPARE(channel->afMeter(), 1);
    QCOMPARE(refreshed.count(), 1);
}

// A Wren's channel write that names its backup by a slot of its table is
// echoed with the slot and no frequency: the backup is that slot, at the
// frequency the table holds there (none when it holds none, as the channel
// reads when it is read again; "00" names no slot).
void TestStatusNotifications::channelParametersWrenBackupBySlot_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("groupAfter");
    QTest::addColumn<QString>("slotAfter");
    QTest::addColumn<double>("backupAfter");
    QTest::newRow("a slot the table holds") << "01"
                                            << "02"
                                            << "01"
                                            << "02" << 472.125;
    QTest::newRow("a slot the table does not hold") << "01"
                                                    << "05"
                                                    << "01"
                                                    << "05" << -1.0;
    QTest::newRow("no slot, \"00\"") << "00"
                                     << "00"
                                     << "-1"
                                     << "-1" << -1.0; // kept as unset
    QTest::newRow("no slot either") << ""
                                    << ""
                                    << "03"
                                    << "04" << 470.1;
}

void TestStatusNotifications::channelParametersWrenBackupBySlot()
{
    QFETCH(QString, group);
    QFETCH(QString, slot);
    QFETCH(QString, groupAfter);
    QFETCH(QString, slotAfter);
    QFETCH(double, backupAfter);
    Device *unit = addUnit(MODEL_NAME_WREN_RX, kIp);
    unit->editValueEnable(0, true);
    // Two different frequencies are stored side by side. A slot number that is off by one would
    // give 472.0 or nothing instead of 472.125.
    unit->groupChannel()->addFirstValue(0, 0, 472.0);
    unit->groupChannel()->addFirstValue(0, 1, 472.125);
    Channel *channel = unit->getChannels().first();
    // The stored backup differs from what the first three rows expect, so each of them has to
    // overwrite it, and the last row can show that it is kept.
    channel->setFrequencyBackup(470.1);
    channel->setGroupBackup(QStringLiteral("03"));
    channel->setChannelBackup(QStringLiteral("04"));
    channel->setAfMeter(0);
    m_dm->applyCHParameterSettingsChanged(kIp,
                                          {"1", "\"WN5\"", "0", "0", "0", "", "1", "", group, slot, "1"});
    QCOMPARE(channel->groupBackup(), groupAfter);
    QCOMPARE(channel->channelBackup(), slotAfter);
    QCOMPARE(channel->frequencyBackup(), backupAfter);
    QCOMPARE(channel->backupFrequency(), true);
    QCOMPARE(channel->afMeter(), 1);
}

void TestStatusNotifications::channelStatus_data()
{
    // Values: antenna count, (antenna, overload) pairs, block count, five per block.
    QTest::addColumn<QList<QStringList>>("reports");
    QTest::addColumn<QList<int>>("texts");
    QTest::addColumn<QList<int>>("antennas"); // stored states of antennas 1 and 2
    // The second report repeats the overload of antenna 1 and adds no alert. The third adds
    // antenna 2, which gives the second one. The alert follows the change against the stored
    // state, not the reported value.
    QTest::newRow("each antenna's overload raised once") << QList<QStringList>{{"2", "1", "1", "2", "0", "0"},
                                                                               {"2", "1", "1", "2", "0", "0"},
                                                                               {"2", "1", "1", "2", "1", "0"}}
                                                         << QList<int>{9, 9} << QList<int>{1, 1};
    // Each block begins with its channel number. The second value tells text 12 and the third text
    // 11. In the second report the second value of channel 1 is still 1 and stays silent, while
    // the third goes from 0 to 1 and is told.
    QTest::newRow("interference low, then high")
        << QList<QStringList>{{"0", "2", "1", "1", "0", "0", "0", "2", "0", "0", "0", "0"},
                              {"0", "2", "1", "1", "1", "0", "0", "2", "0", "0", "0", "0"}}
        << QList<int>{12, 11} << QList<int>{0, 0};
    QTest::newRow("antenna numbers outside 1 and 2")
        << QList<QStringList>{{"2", "0", "1", "3", "1", "0"}} << QList<int>{} << QList<int>{0, 0};
    // The count claims far more pairs than the two that follow, and twice this count does not fit
    // in a 32-bit int. Reading has to be bounded by the values present. Both antennas are stored
    // as overloaded, yet one report tells one alert for them, unlike the first row, where they
    // come in separate reports.
    QTest::newRow("huge antenna count")
        << QList<QStringList>{{"2147483647", "1", "1", "2", "1"}} << QList<int>{9} << QList<int>{1, 1};
    // The unit has two channels and the report announces three blocks. It is ignored as a whole,
    // although its first block would tell alerts if taken alone.
    QTest::newRow("more blocks than channels")
        << QList<QStringList>{{"0", "3", "1", "1", "1", "0", "0", "2", "1", "1", "0", "0"}} << QList<int>{}
        << QList<int>{0, 0};
    // The first block is complete and tells 12 and 11. The second has two of its five values and
    // is left out, otherwise its 1 would tell a further 12.
    QTest::newRow("block cut short") << QList<QStringList>{{"0", "2", "1", "1", "1", "0", "0", "2", "1"}}
                                     << QList<int>{12, 11} << QList<int>{0, 0};
}

void TestStatusNotifications::channelStatus()
{
    QFETCH(QList<QStringList>, reports);
    QFETCH(QList<int>, texts);
    QFETCH(QList<int>, antennas);
    if (qstrcmp(QTest::currentDataTag(), "antenna numbers outside 1 and 2") == 0) {
        // Each refused antenna number leaves a trace of its own, and the two are expected in the
        // order of the report.
        expectFailureTrace(QStringLiteral("status notification: antenna number \"0\""));
        expectFailureTrace(QStringLiteral("status notification: antenna number \"3\""));
    }
    Device *unit = addUnit(MODEL_NAME_WREN_RX, kIp, 2);
    QSignalSpy alerts(m_dm.get(), &DataManager::writeToAlertInfo);
    if (QByteArray(QTest::currentDataTag()) == "more blocks than channels")
        expectFailureTrace(QStringLiteral("channel status of 3 channels ignored: the unit has 2"));
    // The reports of a row go to the same unit one after the other, since whether a report tells
    // an alert depends on the state the one before it left.
    for (const QStringList &report : reports)
        m_dm->ApplyCHStatusChanged(kIp, report);
    QCOMPARE(textIndexes(alerts), texts);
    // The list is indexed by antenna number. Entry 0 belongs to no antenna and is cut off, which
    // leaves the states of antennas 1 and 2.
    QCOMPARE(unit->antennaDcOverloadStatus().mid(1), antennas);
}

// The alert belongs to a change of the backup frequency. From none to 470.1 it is told once, and
// the same value again tells nothing. Text that is not a number keeps the stored 470.1 and leaves
// a trace instead of an alert.
void TestStatusNotifications::backupFrequencyReport_data()
{
    QTest::addColumn<double>("storedBackup");
    QTest::addColumn<QString>("reportedBackup");
    QTest::addColumn<double>("backup");
    QTest::addColumn<int>("alerts");
    QTest::newRow("none stays none") << -1.0 << "-1" << -1.0 << 0;
    QTest::newRow("backup switched in") << -1.0 << "470100000" << 470.1 << 1;
    QTest::newRow("same backup") << 470.1 << "470100000" << 470.1 << 0;
    QTest::newRow("not a number") << 470.1 << "x" << 470.1 << 0;
}

void TestStatusNotifications::backupFrequencyReport()
{
    QFETCH(double, storedBackup);
    QFETCH(QString, reportedBackup);
    QFETCH(double, backup);
    QFETCH(int, alerts);
    if (qstrcmp(QTest::currentDataTag(), "not a number") == 0)
        expectFailureTrace(QStringLiteral("backup frequency is not a number: "));
    Device *unit = addUnit(MODEL_NAME_WREN_RX, kIp);
    Channel *channel = unit->getChannels().first();
    channel->setFrequencyBackup(storedBackup);
    QSignalSpy raised(m_dm.get(), &DataManager::writeToAlertInfo);
    m_dm->applyFrequencyBackupModeChanged(kIp, QStringLiteral("1"), QStringLiteral("-1"), QStringLiteral("1"),
                                          QStringLiteral("2"), reportedBackup, QStringLiteral("3"),
                                          QStringLiteral("4"));
    // The report gives "-1" as the main frequency. It must read as -1.0, the mark for none, and
    // not be scaled from Hz.
    QCOMPARE(channel->frequency(), -1.0);
    QCOMPARE(channel->frequencyBackup(), backup);
    QCOMPARE(raised.size(), alerts);
    if (alerts)
        QCOMPARE(textIndexes(raised), QList<int>{14});
}

// Channel 1 starts at 510 MHz in group 3, whose frequency is 520. A report of 520 brings it onto
// the group's frequency and it stays a member. With 530 it leaves and the change is told. With 510
// nothing changed, so there is no alert, but it is not on the group's frequency and leaves all the
// same. Membership therefore depends on the group's frequency and the alert on the channel's old
// one.
void TestStatusNotifications::receivingEchoKeepsMultipointGroup_data()
{
    QTest::addColumn<QString>("reportedHz");
    QTest::addColumn<int>("mpAfter");
    QTest::addColumn<bool>("alert");
    QTest::newRow("echo of the group's frequency") << "520000000" << 3 << true;
    QTest::newRow("moved away") << "530000000" << 0 << true;
    QTest::newRow("unchanged and off the group") << "510000000" << 0 << false;
}

void TestStatusNotifications::receivingEchoKeepsMultipointGroup()
{
    QFETCH(QString, reportedHz);
    QFETCH(int, mpAfter);
    QFETCH(bool, alert);
    g_MultiPoint = 1;
    Device *unit = addUnit(MODEL_NAME_WREN_RX, kIp, 2);
    Channel *first = unit->getChannels().at(0);
    // The second channel sits on the group's frequency and is not reported. When the first one
    // leaves, it is the single member left, which is what makes the group dissolve.
    Channel *second = unit->getChannels().at(1);
    first->setFrequency(510.0);
    second->setFrequency(520.0);
    first->setMp(3);
    second->setMp(3);
    MultiPointData *group = m_dm->multiPointLst()->getMultiPointData(3);
    group->setMPfrequence(520.0);
    QSignalSpy alerts(m_dm.get(), &DataManager::writeToAlertInfo);

    m_dm->applyReceivingParameterSettingsChanged(kIp, QStringLiteral("1"), reportedHz, QStringLiteral("2"),
                                                 QStringLiteral("5"));
    QCOMPARE(first->mp(), mpAfter);
    QCOMPARE(first->frequency(), reportedHz.toDouble() / 1e6);
    QCOMPARE(first->group(), QString("2"));
    QCOMPARE(alerts.size(), alert ? 1 : 0);
    if (alert)
        QCOMPARE(alerts.first().at(0).value<Alert::ALERT_CODE>(), Alert::ALERT_CHANGE_FREQUENCY);
    // A group left with one member is dissolved.
    QCOMPARE(group->MPfrequence(), mpAfter == 0 ? -1.0 : 520.0);
}

void TestStatusNotifications::powerNotifications()
{
    EmulatorConfig config;
    config.address = kIp;
    // The emulator must be listening before a power report arrives, because the handler sends a
    // request to the unit at this address.
    m_emulator = std::make_unique<DeviceEmulator>(config);
    QVERIFY(m_emulator->start());
    m_controller = std::make_unique<ConnectionController>(nullptr);
    // Discovery is stopped before the manager gets the controller, so the detected unit below is
    // put in by the test and not by a search.
    m_controller->discoveryController()->stop();
    m_dm->setConnectionController(m_controller.get());

    Device *unit = addUnit(MODEL_NAME_LARK_RX, kIp);
    // The same address also stands in the list of detected units. This entry starts as off while
    // the matched unit is on, so one "on" report changes the one and not the other, and the two
    // reactions can be told apart.
    auto *found = new Device();
    found->setIpAddress(kIp);
    found->setDevicePowerStatus(false);
    m_dm->detectedDeviceList()->addDevice(found);
    QSignalSpy alerts(m_dm.get(), &DataManager::writeToAlertInfo);
    QSignalSpy foundChanged(m_dm.get(), &DataManager::dataOfUnmatchedDeviceDetectedChanged);

    // On while already on: no alert, but the log setting is asked for.
    m_dm->ApplyPowerStatusChanged(QLatin1Char(' ') + kIp + QLatin1Char(' '), QStringLiteral(" 1 "));
    QCOMPARE(alerts.size(), 0);
    QVERIFY(found->devicePowerStatus());
    QCOMPARE(foundChanged.size(), 1);
    QVERIFY(m_emulator->waitForLines(1, QStringLiteral("gilog"), 5000));
    // Waits until the request has been answered before the next report. A reply still on its way
    // would run into the following steps.
    QTRY_COMPARE(m_dm->pendingDeviceReplies(), 0);

    m_dm->ApplyPowerStatusChanged(kIp, QStringLiteral("0"));
    QVERIFY(!unit->devicePowerStatus());
    QVERIFY(!found->devicePowerStatus());
    m_dm->ApplyPowerStatusChanged(kIp, QStringLiteral("1"));
    QVERIFY(unit->devicePowerStatus());
    // Switching off tells text 17 and switching on text 16. The first report told nothing because
    // the matched unit was on already.
    QCOMPARE(textIndexes(alerts), QList<int>({17, 16}));
    for (const QList<QVariant> &arguments : alerts)
        QCOMPARE(arguments.at(0).value<Alert::ALERT_CODE>(), Alert::ALERT_POWER);
    QVERIFY(m_emulator->waitForLines(2, QStringLiteral("gilog"), 5000));
    QTRY_COMPARE(m_dm->pendingDeviceReplies(), 0);
}

void TestStatusNotifications::powerNotificationOfUnmatchedUnitIsDropped()
{
    Device *unit = addUnit(MODEL_NAME_LARK_RX, kIp);
    unit->setMatchedStatus(false);
    QSignalSpy alerts(m_dm.get(), &DataManager::writeToAlertInfo);
    m_dm->ApplyPowerStatusChanged(kIp, QStringLiteral("0"));
    // A new unit counts as switched on, so a report of "0" that was taken by mistake would show
    // here.
    QVERIFY(unit->devicePowerStatus());
    QCOMPARE(alerts.size(), 0);
}

// A unit once linked to the same device still holds its address; the
// linked unit after it takes the notification.
void TestStatusNotifications::powerNotificationPassesOverAnUnlinkedUnitOfTheSameAddress()
{
    // The unlinked unit is added first on purpose. A search that stops at the first unit with this
    // address would find it and lose the notification.
    Device *stale = addUnit(MODEL_NAME_LARK_RX, kIp);
    stale->setMatchedStatus(false);
    Device *unit = addUnit(MODEL_NAME_LARK_RX, kIp);
    m_dm->ApplyPowerStatusChanged(QLatin1Char(' ') + kIp, QStringLiteral("0"));
    QVERIFY(!unit->devicePowerStatus());
    QVERIFY(stale->devicePowerStatus());
}

void TestStatusNotifications::restartsShareOneRefresh()
{
    Device *unit = addUnit(MODEL_NAME_WREN_RX, kIp);
    Device *unmatched = addUnit(MODEL_NAME_WREN_RX, kOtherIp);
    unmatched->setMatchedStatus(false);
    // The unit starts as off. The restart has to mark it as on without telling the power alert as
    // well, since the list below holds the two restart alerts and no text 16.
    unit->setDevicePowerStatus(false);
    QSignalSpy alerts(m_dm.get(), &DataManager::writeToAlertInfo);
    QSignalSpy refresh(m_dm.get(), &DataManager::refreshUnmatchedDeviceRequested);

    m_dm->ApplyRestartUpTriggered(kOtherIp, QStringLiteral("1"), QStringLiteral("0"));
    QCOMPARE(alerts.size(), 0);
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    qint64 refreshedAfter = -1;
    // The spy counts the refreshes but does not record when they came, so a second connection
    // notes the time since the first restart.
    connect(m_dm.get(), &DataManager::refreshUnmatchedDeviceRequested, this,
            [&] { refreshedAfter = sinceFirst.elapsed(); });
    m_dm->ApplyRestartUpTriggered(kIp, QStringLiteral("1"), QStringLiteral("0"));
    QVERIFY(unit->devicePowerStatus());
    // Puts the second restart 200 ms behind the first, so that it comes while the refresh of the
    // first is still waiting.
    QTest::qWait(200);
    m_dm->ApplyRestartUpTriggered(kIp + QLatin1Char(' '), QStringLiteral("1"), QStringLiteral("0"));
    QCOMPARE(textIndexes(alerts), QList<int>({15, 15}));
    QCOMPARE(alerts.first().at(0).value<Alert::ALERT_CODE>(), Alert::ALERT_REBOOT);

    // One refresh, the delay after the first restart (a timer may fire a
    // little early, never late enough to matter; a busy machine only delays it).
    QTRY_COMPARE_WITH_TIMEOUT(refresh.size(), 1, DataManager::RestartRefreshDelayMs + 20000);
    // Accepts a timer that fires up to a tenth early: a delay of 1000 ms, for example, would pass
    // from 900 ms on. The starting value of -1 fails the check too.
    QVERIFY2(refreshedAfter >= DataManager::RestartRefreshDelayMs * 9 / 10,
             qPrintable(QStringLiteral("refreshed after %1 ms").arg(refreshedAfter)));
    // A refresh of its own for the second restart would be due about 200 ms after the first one.
    // Waiting 300 ms gives it time to appear before the count is checked again.
    QTest::qWait(300);
    QCOMPARE(refresh.size(), 1);
}

void TestStatusNotifications::temperatureAlertOnChangeOnly()
{
    Device *unit = addUnit(MODEL_NAME_WREN_RX, kIp);
    QSignalSpy alerts(m_dm.get(), &DataManager::writeToAlertInfo);
    // Four full reports are followed by one that is too short. The first "2" and the "0" are
    // changes and tell an alert, the second "2" is a repeat, and "x" is not a number. The stored
    // level ends at 0, so neither "x" nor the short "3" was taken.
    for (const QString &level : QStringList{"2", "2", "0", "x"})
        m_dm->applyTemperatureWarningChanged(kIp, {level, "0", "0", "0", "0"});
    m_dm->applyTemperatureWarningChanged(kIp, {"3"}); // too short
    QCOMPARE(alerts.size(), 2);
    QCOMPARE(alerts.at(0).at(1).value<MonitorLog>().alertText, QString(", Temperature alert 2"));
    QCOMPARE(alerts.at(1).at(1).value<MonitorLog>().alertText, QString(", Temperature alert 0"));
    QCOMPARE(unit->temperatureWarning(), 0);
}

// A bay-status notification changes the charger's bays, and the Monitor's
// tile of that charger unit shows them: a transmitter put in, then taken out.
void TestStatusNotifications::chargerBayReachesTheMonitorTile()
{
    auto *unit = new Device();
    unit->setManufactureName(QStringLiteral("Brennick"));
    unit->setModelName(MODEL_NAME_CHARGER);
    unit->setDeviceType(CATEGORY_BATTERY_CHARGER);
    unit->setIpAddress(kIp);
    unit->setMatchedStatus(true);
    unit->setDeviceID(7);
    auto *channel = new Channel(unit);
    channel->setChargerNo(1);
    channel->setChargerStatus(1);
    auto *bay = new ChargerPortData(channel);
    // The bay number is the one the reports below use to address this bay. The bay has to be in
    // the channel before addGroup() is called, because the test expects the new tile to show it
    // straight away.
    bay->setPortNumber(1);
    QVERIFY(channel->addChargerPort(bay));
    unit->addChannel(channel);
    m_dm->deviceList()->addDevice(unit);
    QVERIFY(!m_dm->onlinePageList().isEmpty());
    PageList *page = m_dm->onlinePageList().first();
    m_dm->addGroup(unit, channel, page);
    QVERIFY(!page->getGroups().isEmpty());
    MonitorChannel *tile = page->getGroups().first()->firstChannel();
    QVERIFY(tile);
    QCOMPARE(tile->getChargerPortList().size(), 1);
    QCOMPARE(tile->getChargerPortList().first()->portStatus(), 0);

    // One charger unit, connected, no error, one bay: bay 1 holding a
    // transmitter that charges at 50 % with 60 minutes to go.
    m_dm->applyChargerChanged(kIp, {"1", "1", "1", "0", "1", "1", "1", "0", "0", "50", "60"});
    // The bay in the device model and the one shown by the tile are checked separately. The first
    // alone would not prove that the change was passed on to the Monitor.
    QCOMPARE(bay->portStatus(), 1);
    QCOMPARE(tile->getChargerPortList().first()->portStatus(), 1);
    QCOMPARE(tile->getChargerPortList().first()->chargerRate(), 50);

    m_dm->applyChargerChanged(kIp, {"1", "1", "1", "0", "1", "1", "0", "0", "0", "0", "0"});
    QCOMPARE(tile->getChargerPortList().first()->portStatus(), 0);
}

// A bay's change of state is told once, by the alert of the state it is in
// now. Bay states: "port,error,charged" as the charger reports them.
void TestStatusNotifications::chargerBayChangeTellsOneAlert_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QList<int>>("alerts");
    const int start = 19;
    const int complete = 20;
    const int error = 21;
    QTest::newRow("transmitter put in") << "0,0,0"
                                        << "1,0,0" << QList<int>{start};
    QTest::newRow("charged") << "1,0,0"
                             << "1,0,1" << QList<int>{complete};
    QTest::newRow("charged to error") << "1,0,1"
                                      << "1,1,0" << QList<int>{error};
    QTest::newRow("charging to error") << "1,0,0"
                                       << "1,1,0" << QList<int>{error};
    QTest::newRow("error cleared, charging again") << "1,1,0"
                                                   << "1,0,0" << QList<int>{start};
    QTest::newRow("still in error") << "1,1,0"
                                    << "1,1,0" << QList<int>{};
    QTest::newRow("still charging") << "1,0,0"
                                    << "1,0,0" << QList<int>{};
    QTest::newRow("taken out") << "1,0,1"
                               << "0,0,0" << QList<int>{};
}

void TestStatusNotifications::chargerBayChangeTellsOneAlert()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QList<int>, alerts);
    auto *unit = new Device();
    unit->setManufactureName(QStringLiteral("Brennick"));
    unit->setModelName(MODEL_NAME_CHARGER);
    unit->setDeviceType(CATEGORY_BATTERY_CHARGER);
    unit->setIpAddress(kIp);
    unit->setMatchedStatus(true);
    unit->setDeviceID(7);
    auto *channel = new Channel(unit);
    channel->setChargerNo(1);
    auto *bay = new ChargerPortData(channel);
    bay->setPortNumber(1);
    QVERIFY(channel->addChargerPort(bay));
    unit->addChannel(channel);
    m_dm->deviceList()->addDevice(unit);
    // One charger unit, connected, no error, one bay in the given state.
    auto report = [this](const QString &state) {
        const QStringList bayState = state.split(',');
        m_dm->applyChargerChanged(kIp, QList<QString>{"1", "1", "1", "0", "1", "1"} + bayState +
                                           QList<QString>{"50", "60"});
    };
    // The starting state is set by a report before the spy exists. Putting a transmitter in tells
    // an alert of its own, which must not be counted with those of the change under test.
    report(before);
    QSignalSpy told(m_dm.get(), &DataManager::writeToAlertInfo);
    report(after);
    QCOMPARE(textIndexes(told), alerts);
}

void TestStatusNotifications::muteStatus_data()
{
    // Each step: S, N, T, microcomputer, remote, monitor mode, ACCH.
    QTest::addColumn<QString>("model");
    QTest::addColumn<QList<QStringList>>("steps");
    QTest::addColumn<QList<int>>("texts");
    const QString lark = MODEL_NAME_LARK_RX;
    const QString wren = MODEL_NAME_WREN_RX;
    // Text 23 tells that the sound is back and text 4 that it is muted. On a Lark the ACCH value
    // decides: the first report sets the state silently, the change to "0" tells 23, the repeat
    // nothing, and " 1 ", with its blanks removed, tells 4.
    QTest::newRow("Lark: first report is silent, then mute and unmute")
        << lark
        << QList<QStringList>{{"0", "0", "0", "0", "0", "0", "1"},
                              {"0", "0", "0", "0", "0", "0", "0"},
                              {"0", "0", "0", "0", "0", "0", "0"},
                              {"0", "0", "0", "0", "0", "0", " 1 "}}
        << QList<int>{23, 4};
    QTest::newRow("Lark ignores squelch and monitor mode")
        << lark << QList<QStringList>{{"1", "1", "1", "0", "0", "1", "x"}} << QList<int>{};
    // On a Wren the S, N and T values decide, and the first report with all three at 0 is told at
    // once, whatever the ACCH value. S going to 1 mutes, N joining it changes nothing, and the
    // next 23 comes when all three are back at 0.
    QTest::newRow("Wren: first all-clear report unmutes")
        << wren
        << QList<QStringList>{{"0", "0", "0", "0", "0", "0", "1"},
                              {"1", "0", "0", "0", "0", "0", "0"},
                              {"1", "1", "0", "0", "0", "0", "0"},
                              {"0", "0", "0", "0", "0", "0", "0"}}
        << QList<int>{23, 4, 23};
    // The first report tells two alerts in a fixed order, the unmute and then monitor mode. The
    // repeat tells neither.
    QTest::newRow("Wren monitor mode once")
        << wren
        << QList<QStringList>{{"0", "0", "0", "0", "0", "1", "0"}, {"0", "0", "0", "0", "0", "1", "0"}}
        << QList<int>{23, 7};
    // Unlike the Lark's ACCH value, a 1 in the first report counts as a rise here and tells 5 and
    // 6. In the third report the microcomputer value falls silently, and in the fourth it rises
    // again, so 5 comes back while the remote value, still 1, stays quiet.
    QTest::newRow("busy and remote mute on rising edges")
        << lark
        << QList<QStringList>{{"0", "0", "0", "1", "1", "0", "0"},
                              {"0", "0", "0", "1", "1", "0", "0"},
                              {"0", "0", "0", "0", "1", "0", "0"},
                              {"0", "0", "0", "1", "1", "0", "0"}}
        << QList<int>{5, 6, 5};
    // Squelch, monitor mode and ACCH are all set but are not evaluated for this model. The
    // microcomputer value is the one that tells an alert, as the remote value is 0.
    QTest::newRow("another model: only busy and remote")
        << QStringLiteral("KLV-PWR6N") << QList<QStringList>{{"1", "1", "1", "1", "0", "1", "1"}}
        << QList<int>{5};
}

void TestStatusNotifications::muteStatus()
{
    QFETCH(QString, model);
    QFETCH(QList<QStringList>, steps);
    QFETCH(QList<int>, texts);
    addUnit(model, kIp);
    QSignalSpy alerts(m_dm.get(), &DataManager::writeToAlertInfo);
    // The steps run against one unit, so each is judged by the state the one before it left. The
    // three values between monitor mode and ACCH stay the same throughout, and ACCH is the last
    // argument.
    for (const QStringList &s : steps)
        m_dm->applyMuteStatusChanged(kIp, QStringLiteral("1"), s.at(0), s.at(1), s.at(2), s.at(3), s.at(4),
                                     s.at(5), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                                     s.at(6));
    QCOMPARE(textIndexes(alerts), texts);
    for (const QList<QVariant> &arguments : alerts) {
        QCOMPARE(arguments.at(0).value<Alert::ALERT_CODE>(), Alert::ALERT_RX_MUTE);
        QCOMPARE(arguments.at(1).value<MonitorLog>().rxNumber, QString("1"));
    }
}

// Each row spoils one condition and keeps the other two right: the address, the link to the unit,
// or the receiver number, which is 3 on a unit with one channel.
void TestStatusNotifications::muteStatusIgnoresUnknownSources_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("rx");
    QTest::addColumn<bool>("matched");
    QTest::newRow("other address") << kOtherIp << "1" << true;
    QTest::newRow("unmatched unit") << kIp << "1" << false;
    QTest::newRow("unknown rx") << kIp << "3" << true;
}

void TestStatusNotifications::muteStatusIgnoresUnknownSources()
{
    QFETCH(QString, address);
    QFETCH(QString, rx);
    QFETCH(bool, matched);
    Device *unit = addUnit(MODEL_NAME_WREN_RX, kIp);
    unit->setMatchedStatus(matched);
    QSignalSpy alerts(m_dm.get(), &DataManager::writeToAlertInfo);
    // Squelch, microcomputer, remote and monitor mode are all set, so a report taken by mistake
    // would tell alerts.
    m_dm->applyMuteStatusChanged(address, rx, "1", "0", "0", "1", "1", "1", "0", "0", "0", "0");
    QCOMPARE(alerts.size(), 0);
    // -1 is the value of a channel that has had no mute report. It shows that the report was
    // dropped before anything was stored, which matters because a stored value would change how
    // the next report is judged.
    QCOMPARE(unit->getChannels().first()->lastSquelchMuteS(), -1);
}

// Supplies main() with an application object, whose event loop the timers and the network
// connection of these tests need.
QTEST_MAIN(TestStatusNotifications)
#include "tst_statusnotifications.moc"
