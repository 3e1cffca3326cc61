/*
 * Drives a controller that has gone through the fixture's start() and checks its monitor page,
 * frequency, alert and log operations. Before each test row init() builds the same state: one
 * device with ten channels, and a page with ten groups of one channel each. The tests change that
 * state and look at the page, the alert list, the emitted signals or the files below the data
 * directory. cleanup() then drops the fixture, so the next row starts with a new controller.
 */
#include <QDirIterator>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "common/constants.h"
#include "datamanager/alert.h"
#include "datamanager/datamanager.h"
#include "fixture_appcontroller.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/grouplist.h"
#include "model/multipointlst.h"
#include "model/pagelist.h"
#include "storage/databasemanager.h"
#include "storage/preferenceinfor.h"

// The controller's monitor, multipoint and alert operations, driven through
// the real start-up.
class TestAppControllerMonitor : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void groupChannelArr_data();
    void groupChannelArr();
    void deleteGroupArr_data();
    void deleteGroupArr();
    void changeFrequenceOfMpRefresh_data();
    void changeFrequenceOfMpRefresh();
    void multiPointIndexByCode();
    void appearanceSignals();
    void alertList();
    void alertSwitches_data();
    void alertSwitches();
    void alertLogFile();
    void dummyLogInfo();

private:
    // Page 1 is where init() puts its groups. The pointer is looked up on each call and not kept.
    PageList *page() const { return m_controller->getDataManager()->getPageListById(1); }
    QList<int> groupSizes() const;
    static MonitorLog entry(const QString &id, int level = 0);

    // Created in init() and deleted in cleanup(). m_controller is taken from it and is never
    // deleted by this class.
    AppControllerFixture *m_fixture = nullptr;
    AppController *m_controller = nullptr;
    // The value of HOME from before init(), put back in cleanup().
    QByteArray m_home;
};

// The order matters: HOME is redirected before start(), and the device is in the list before
// addGroup refers to it by id.
void TestAppControllerMonitor::init()
{
    m_fixture = new AppControllerFixture();
    QVERIFY(m_fixture->isValid());
    // The alert log folder lies under the home folder.
    m_home = qgetenv("HOME");
    qputenv("HOME", m_fixture->dataDirectory().toLocal8Bit());
    m_controller = m_fixture->start();
    DataManager *dm = m_controller->getDataManager();
    auto *unit = new Device();
    unit->setId(1);
    unit->setManufactureName("Brennick");
    unit->setModelName(MODEL_NAME_WREN_RX);
    unit->setDeviceType(CATEGORY_WIRELESS_MICROPHONE);
    unit->setIpAddress("127.0.82.1");
    // Channel ids run from 0 to 9 and the Rx numbers from 1 to 10; the addGroup calls below pass
    // the ids.
    for (int i = 0; i < 10; ++i) {
        auto *channel = new Channel(unit);
        channel->setId(i);
        channel->setRx(QString::number(i + 1));
        unit->addChannel(channel);
    }
    dm->deviceList()->addDevice(unit);
    // Tab 2 is the monitor tab, so each test begins there unless it switches itself.
    m_controller->setCurrentTab(2);
    for (int i = 0; i < 10; ++i)
        m_controller->addGroup(1, 1, i);
    QCOMPARE(page()->getGroups().size(), 10);
    // Group ids start at 1, so index 6 holds id 7, the base group of the merge rows.
    QCOMPARE(page()->getGroups().at(6)->id(), 7);
}

void TestAppControllerMonitor::cleanup()
{
    // Goes first, while HOME still points into the data directory, so that a log written during
    // shutdown would land there too.
    delete m_fixture;
    m_fixture = nullptr;
    qputenv("HOME", m_home);
}

QList<int> TestAppControllerMonitor::groupSizes() const
{
    QList<int> sizes;
    for (GroupList *group : page()->getGroups())
        sizes.append(group->getChannels().size());
    return sizes;
}

// Builds a record in which only the id and the level vary, so a test can recognise its own entry
// by the id.
MonitorLog TestAppControllerMonitor::entry(const QString &id, int level)
{
    MonitorLog log;
    log.level = level;
    log.dateText = QStringLiteral("Dec 17 10:00:00");
    log.modelName = QStringLiteral("KLV-Q7740");
    log.deviceIdText = id;
    log.alertText = QStringLiteral(", Sample");
    log.logText = log.alertText;
    return log;
}

void TestAppControllerMonitor::groupChannelArr_data()
{
    QTest::addColumn<QString>("arr");
    QTest::addColumn<bool>("online");
    QTest::addColumn<int>("groupsLeft");
    QTest::addColumn<int>("tilesOfGroup7");
    QTest::addColumn<int>("changed");
    QTest::addColumn<int>("onlineChanged");
    QTest::newRow("one id: nothing, no signal") << "7" << false << 10 << 1 << 0 << 0;
    // Parts that are not numbers are skipped. Groups 8 and 9 move into 7, which leaves 10 - 2 = 8
    // groups and 1 + 2 = 3 tiles in group 7, announced once.
    QTest::newRow("7:8:x:9 merges 8 and 9 once") << "7:8:x:9" << false << 8 << 3 << 1 << 0;
    // The colon makes this a list of two parts, the second one empty. That is enough for the
    // signal, where a bare 7 gives none.
    QTest::newRow("7: merges nothing, still emits") << "7:" << false << 10 << 1 << 1 << 0;
    // Without a usable first id there is nothing to merge into, so 8 and 9 stay apart as well.
    QTest::newRow("unparsable base group") << "x:8:9" << false << 10 << 1 << 0 << 0;
    // With the online flag the page's groups stay as they are, and groupOnlineChanged is emitted
    // in place of groupChanged.
    QTest::newRow("online list") << "7:8" << true << 10 << 1 << 0 << 1;
}

void TestAppControllerMonitor::groupChannelArr()
{
    QFETCH(QString, arr);
    QFETCH(bool, online);
    QFETCH(int, groupsLeft);
    QFETCH(int, tilesOfGroup7);
    QFETCH(int, changed);
    QFETCH(int, onlineChanged);
    QSignalSpy groupSpy(m_controller, &AppController::groupChanged);
    QSignalSpy onlineSpy(m_controller, &AppController::groupOnlineChanged);
    m_controller->groupChannelArr(1, arr, "Merged", "#ff0000", online);
    QCOMPARE(page()->getGroups().size(), groupsLeft);
    // Index 6 still means group 7 after a merge, because the groups that disappear stand behind
    // it.
    QCOMPARE(page()->getGroups().at(6)->getChannels().size(), tilesOfGroup7);
    QCOMPARE(groupSpy.count(), changed);
    QCOMPARE(onlineSpy.count(), onlineChanged);
}

void TestAppControllerMonitor::deleteGroupArr_data()
{
    QTest::addColumn<QString>("arr");
    QTest::addColumn<int>("groupsLeft");
    QTest::newRow("empty text") << "" << 10;
    // Empty parts and letters are passed over; groups 2 and 3 go, so 10 - 2 = 8 are left.
    QTest::newRow("ids with junk") << "2:y::3:" << 8;
}

void TestAppControllerMonitor::deleteGroupArr()
{
    QFETCH(QString, arr);
    QFETCH(int, groupsLeft);
    // QOverload<int> picks the form of the signal that takes an int, which must be spelled out for
    // an overloaded signal.
    QSignalSpy spy(m_controller, QOverload<int>::of(&AppController::groupRefreshMonitorWindow));
    m_controller->deleteGroupArr(1, arr);
    QCOMPARE(page()->getGroups().size(), groupsLeft);
    // One signal for the whole call, not one for each deleted group, and it comes for an empty
    // list too. Its argument is the page id.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toInt(), 1);
}

void TestAppControllerMonitor::changeFrequenceOfMpRefresh_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("byCombox");
    QTest::addColumn<int>("deviceListSignals");
    QTest::addColumn<int>("unitSignals");
    QTest::newRow("device list") << 0 << false << 1 << 0;
    // The drop-down flag holds back the signal of the device list; on the coordination tab
    // unitChanged comes either way.
    QTest::newRow("device list, drop-down") << 0 << true << 0 << 0;
    QTest::newRow("coordination") << 1 << false << 0 << 1;
    QTest::newRow("coordination, drop-down") << 1 << true << 0 << 1;
    QTest::newRow("monitor") << 2 << false << 0 << 0;
}

void TestAppControllerMonitor::changeFrequenceOfMpRefresh()
{
    QFETCH(int, tab);
    QFETCH(bool, byCombox);
    QFETCH(int, deviceListSignals);
    QFETCH(int, unitSignals);
    m_controller->setCurrentTab(tab);
    QSignalSpy deviceSpy(m_controller, &AppController::deviceOfDeviceListChanged);
    QSignalSpy unitSpy(m_controller, &AppController::unitChanged);
    m_controller->requestChangeFrequenceOfMp(1, 500.0, byCombox);
    // The refresh follows later, never inside the call.
    QCOMPARE(deviceSpy.count(), 0);
    QCOMPARE(unitSpy.count(), 0);
    // A timer started now, due after the refresh's, has fired once the
    // refresh had its turn, however late the machine runs timers.
    bool refreshHadItsTurn = false;
    QTimer::singleShot(20, this, [&refreshHadItsTurn] { refreshHadItsTurn = true; });
    // The 30 seconds are only an upper bound; the wait ends soon after the flag is set.
    QTRY_VERIFY_WITH_TIMEOUT(refreshHadItsTurn, 30000);
    QCOMPARE(deviceSpy.count(), deviceListSignals);
    QCOMPARE(unitSpy.count(), unitSignals);
}

void TestAppControllerMonitor::multiPointIndexByCode()
{
    const QList<MultiPointData *> entries = m_controller->getDataManager()->multiPointLst()->entries();
    QVERIFY(entries.size() > 2);
    QCOMPARE(m_controller->getIndexOfMultiPointLstByCode(entries.at(2)->MPCode()), 2);
    // A code without an entry gives 0, the index of the first entry, not -1.
    QCOMPARE(m_controller->getIndexOfMultiPointLstByCode(4711), 0);
}

void TestAppControllerMonitor::appearanceSignals()
{
    QSignalSpy image(m_controller, &AppController::updateBgImgOfMonitorChanged);
    QSignalSpy colour(m_controller, &AppController::updateColorOfGroupChanged);
    QSignalSpy orientation(m_controller, &AppController::updateOrientationOfMonitorChanged);
    m_controller->setBgImgOfMonitor("file:///tmp/x.png");
    m_controller->setBgColorOfGroup("#00ff00");
    m_controller->setOrientationOfMonitor(false);
    QCOMPARE(image.count(), 1);
    QCOMPARE(colour.count(), 1);
    QCOMPARE(orientation.count(), 1);
    QCOMPARE(m_controller->getBgImgOfMonitor(), QString("file:///tmp/x.png"));
    QCOMPARE(page()->getGroups().first()->groupColor(), QString("#00ff00"));
    QVERIFY(!m_controller->getOrientationOfMonitor());
    // Pages and groups asked for on another tab: the monitor screen answers.
    m_controller->setCurrentTab(0);
    // The page id decides, not the current tab: -1 gives an empty text, while page 1 is found from
    // tab 0.
    QCOMPARE(m_controller->getAllIDOfMonitorListOffline(-1), QString());
    QVERIFY(!m_controller->getAllIDOfMonitorListOffline(1).isEmpty());
}

void TestAppControllerMonitor::alertList()
{
    DataManager *dm = m_controller->getDataManager();
    QSignalSpy warnings(m_controller, &AppController::alertWarningChanged);
    m_controller->executeWriteToAlertInfo(Alert::ALERT_LOW_BATTERY, entry("1"));
    m_controller->executeWriteToAlertInfo(Alert::ALERT_LOW_BATTERY, entry("2"));
    // Records of one kind share a single alert, yet each raises the warning and counts as a line:
    // here one alert with two lines.
    QCOMPARE(warnings.count(), 2);
    QCOMPARE(dm->getAlertListObj().size(), 1);
    QCOMPARE(dm->getAlertListObj().first()->alertName(), QString("Low Battery"));
    QCOMPARE(dm->getCountAlertContent(), 2);

    // Another kind joins; the earlier alerts stay.
    m_controller->executeWriteToAlertInfo(Alert::ALERT_TX_MUTE, entry("3"));
    QCOMPARE(dm->getAlertListObj().size(), 2);
    QCOMPARE(dm->getCountAlertContent(), 3);

    // Reboot and power share the one alert with the empty name.
    PreferenceInfor *preferences = dm->getDataBaseManager()->runningPreferenceInfor();
    // These two kinds are switched on first; low battery and Tx mute above are reported without
    // that.
    preferences->setRebootAlert(1);
    preferences->setPowerAlert(1);
    m_controller->executeWriteToAlertInfo(Alert::ALERT_REBOOT, entry("4"));
    m_controller->executeWriteToAlertInfo(Alert::ALERT_POWER, entry("5"));
    QCOMPARE(dm->getAlertListObj().size(), 3);
    // Entries 4 and 5 are both lines of the third alert, so the list did not grow to four.
    QCOMPARE(dm->getAlertListObj().last()->contentCount(), 2);

    // Beyond 100 lines the oldest go.
    for (int i = 0; i < 100; ++i)
        m_controller->executeWriteToAlertInfo(Alert::ALERT_TX_MUTE, entry(QString::number(100 + i)));
    // Five lines were there and 100 are added, so 105 - 100 = 5 have to go: entries 1 to 5. That
    // empties the low battery alert and the nameless one, which leave the list. Tx mute loses
    // entry 3 and stays with its 100 new lines.
    QCOMPARE(dm->getCountAlertContent(), DataManager::MaxAlertLines);
    QCOMPARE(dm->getAlertListObj().size(), 1);
    QCOMPARE(dm->getAlertListObj().first()->alertName(), QString("Tx Mute"));

    m_controller->clearAllAlertList();
    // getAlertList returns a QVariant, so the list is taken out as QList<QObject *> before it can
    // be counted.
    QCOMPARE(m_controller->getAlertList().value<QList<QObject *>>().size(), 0);
}

void TestAppControllerMonitor::alertSwitches_data()
{
    // Code 0 follows the low battery switches that the test sets, as the rows with one switch off
    // show.
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("alertSwitch");
    QTest::addColumn<int>("loggingSwitch");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("alerts");
    QTest::addColumn<int>("fileLines");
    QTest::addColumn<int>("viewLines");
    QTest::newRow("both on") << 0 << 1 << 1 << 0 << 1 << 1 << 1;
    // The switches work apart: the first decides on the alert, the second on the log file and the
    // log view.
    QTest::newRow("alert off, logging on") << 0 << 0 << 1 << 0 << 0 << 1 << 1;
    QTest::newRow("alert on, logging off") << 0 << 1 << 0 << 0 << 1 << 0 << 0;
    // A level of 5 keeps the line out of the log view, but not out of the alert list or the file.
    QTest::newRow("level without log view") << 0 << 1 << 1 << 5 << 1 << 1 << 0;
    // A code that stands for no kind of alert does nothing, even with both switches on.
    QTest::newRow("code 17: nothing") << 17 << 1 << 1 << 0 << 0 << 0 << 0;
}

void TestAppControllerMonitor::alertSwitches()
{
    QFETCH(int, code);
    QFETCH(int, alertSwitch);
    QFETCH(int, loggingSwitch);
    QFETCH(int, level);
    QFETCH(int, alerts);
    QFETCH(int, fileLines);
    QFETCH(int, viewLines);
    PreferenceInfor *preferences =
        m_controller->getDataManager()->getDataBaseManager()->runningPreferenceInfor();
    QVERIFY(preferences);
    // Set on the running preferences, so the calls below already follow the new values without a
    // restart.
    preferences->setLowBatteryAlert(alertSwitch);
    preferences->setLowBatteryLogging(loggingSwitch);
    QSignalSpy warnings(m_controller, &AppController::alertWarningChanged);
    QSignalSpy file(m_controller, &AppController::writeStrToLogFileExecuted);
    QSignalSpy view(m_controller, &AppController::logInfoChanged);
    const auto alertCode = static_cast<Alert::ALERT_CODE>(code);
    // Alert and log are separate calls and neither does the other's work, so both are made with
    // the same entry.
    m_controller->executeWriteToAlertInfo(alertCode, entry("9", level));
    m_controller->executeWriteToLogFile(alertCode, entry("9", level));
    QCOMPARE(warnings.count(), alerts);
    QCOMPARE(m_controller->getDataManager()->getCountAlertContent(), alerts);
    QCOMPARE(file.count(), fileLines);
    QCOMPARE(view.count(), viewLines);
}

void TestAppControllerMonitor::alertLogFile()
{
    // The line reaches the file without any document answering.
    m_controller->executeWriteToLogFile(Alert::ALERT_LOW_BATTERY, entry("unique-77"));
    // Searches the files at any depth below the data directory, where HOME points, and goes by the
    // entry's id, so it does not depend on the name of the log file. The scan stops at the first
    // hit.
    bool found = false;
    QDirIterator it(m_fixture->dataDirectory(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext() && !found) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            found = file.readAll().contains("unique-77");
    }
    QVERIFY(found);
}

void TestAppControllerMonitor::dummyLogInfo()
{
    // The sample alert is of the charging status kind, so its switch is set to 1 before the call.
    m_controller->getDataManager()->getDataBaseManager()->runningPreferenceInfor()->setChargingStatusAlert(1);
    QSignalSpy warnings(m_controller, &AppController::alertWarningChanged);
    // Taken before the call, so that the last check compares with this count and holds even if
    // start-up has already detected devices.
    const int foundBefore = m_controller->getDetectedDevice()->getDetectedDeviceList().size();
    m_controller->dummyLogInfo();
    QCOMPARE(warnings.count(), 1);
    QCOMPARE(m_controller->getDataManager()->getAlertListObj().first()->alertName(),
             QString("Charging Status"));
    // No sample device goes into the detection chain.
    QCOMPARE(m_controller->getDetectedDevice()->getDetectedDeviceList().size(), foundBefore);
}

QTEST_MAIN(TestAppControllerMonitor)
#include "tst_appcontrollermonitor.moc"
