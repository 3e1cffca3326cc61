// Socket errors of linked units against emulated units on loopback: many
// units switched off at once give one handling per error of a watched unit,
// never one per error and linked unit; each unit still learns of its own
// connection's error (its notifications are off until it answers again).

#include "common/constants.h"
#include "communication/connectioncontroller.h"
#include "communication/discoverycontroller.h"
#include "communication/tcpchannel.h"
#include "datamanager/datamanager.h"
#include "deviceemulator.h"
#include "fixture_datamanager.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "tests/support/expectedwarning.h"
#include "tests/support/testnetwork.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <memory>
#include <vector>

namespace {
std::atomic<int> g_errorHandlings{0};
QtMessageHandler g_previousHandler = nullptr;

// Counts the data manager's handlings of a socket error (its trace line).
void countHandlings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("TCP Error occurred with errCode")))
        ++g_errorHandlings;
    else if (g_previousHandler && type != QtDebugMsg)
        g_previousHandler(type, context, message);
}

QString addressOf(int i)
{
    // Addresses of this process: no other test program shares them.
    return TestNetwork::unitAddress(i);
}
} // namespace

class TestConnectionErrors : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void unitsSwitchedOffTogether_data();
    void unitsSwitchedOffTogether();
    void lostNotificationsLeaveTheProjectUnchanged();
};

void TestConnectionErrors::initTestCase()
{
    TcpChannel::setReplyTimeoutMs(500);
}

void TestConnectionErrors::cleanupTestCase()
{
    TcpChannel::setReplyTimeoutMs(0);
}

void TestConnectionErrors::unitsSwitchedOffTogether_data()
{
    QTest::addColumn<int>("units");
    QTest::newRow("one unit") << 1;
    QTest::newRow("200 units") << 200;
}

void TestConnectionErrors::unitsSwitchedOffTogether()
{
    QFETCH(int, units);
    DataManagerFixture fixture;
    ConnectionController controller(nullptr);
    DataManager dm; // goes before the controller
    controller.discoveryController()->stop();
    dm.setConnectionController(&controller);

    std::vector<std::unique_ptr<DeviceEmulator>> emulators;
    QList<Device *> linked;
    for (int i = 1; i <= units; ++i) {
        EmulatorConfig config;
        config.address = addressOf(i);
        config.modelName = MODEL_NAME_WREN_RX;
        config.band = QStringLiteral("RB1");
        config.channelCount = 1;
        emulators.push_back(std::make_unique<DeviceEmulator>(config));
        QVERIFY2(emulators.back()->start(), qPrintable(emulators.back()->errorString()));
        auto *unit = new Device();
        unit->setId(i);
        unit->setManufactureName(QStringLiteral("Brennick"));
        unit->setModelName(MODEL_NAME_WREN_RX);
        unit->setBandName(QStringLiteral("RB1"));
        unit->setDeviceType(CATEGORY_WIRELESS_MICROPHONE);
        unit->setIpAddress(config.address);
        unit->setMatchedStatus(true);
        dm.deviceList()->addDevice(unit);
        linked << unit;
        // What a link does: the unit's connection errors are watched from now on.
        dm.requestNetworkSettingOfMatchedDevice(unit);
    }
    QTRY_COMPARE_WITH_TIMEOUT(dm.pendingDeviceReplies(), 0, 30000);
    for (Device *unit : qAsConst(linked)) {
        QVERIFY(unit->matchedStatus());
        unit->setRemoteNotification(true);
    }

    // Every unit is switched off, then asked something: each connection fails.
    emulators.clear();
    QSignalSpy errors(&controller, &ConnectionController::reponseToTCPError);
    g_errorHandlings = 0;
    // Handlings are counted by their trace line, which is off unless turned on.
    QLoggingCategory::setFilterRules(QStringLiteral("spectrall.*.debug=true"));
    // Each unit's question fails, once or again on its resend.
    const RepeatedFailureTrace unanswered(QStringLiteral(" did not answer gnetw"));
    g_previousHandler = qInstallMessageHandler(countHandlings);
    for (Device *unit : qAsConst(linked))
        controller.getNetworkSetting(unit->ipAddress());
    const bool allOff = QTest::qWaitFor(
        [&] {
            return std::none_of(linked.cbegin(), linked.cend(),
                                [](const Device *unit) { return unit->remoteNotification(); });
        },
        30000);
    // The resends fail too; their errors are counted as well.
    (void)QTest::qWaitFor([&] { return dm.pendingDeviceReplies() == 0 && errors.size() >= 2 * units; }, 5000);
    qInstallMessageHandler(g_previousHandler);
    QLoggingCategory::setFilterRules(QString());
    QVERIFY2(allOff, "every unit learns of its own connection's error");
    QVERIFY(errors.size() >= units);
    // One handling per watched unit (its watch goes with its first error),
    // never one per error and linked unit.
    QVERIFY2(g_errorHandlings <= errors.size(),
             qPrintable(
                 QStringLiteral("%1 handlings of %2 errors").arg(int(g_errorHandlings)).arg(errors.size())));
    QCOMPARE(int(g_errorHandlings), units);
}

// A connection error cuts the unit's notifications until it answers again;
// the unit's own notification setting is what the project keeps, so a
// project saved before the error is still the project after it.
void TestConnectionErrors::lostNotificationsLeaveTheProjectUnchanged()
{
    DataManagerFixture fixture;
    ConnectionController controller(nullptr);
    DataManager dm; // goes before the controller
    controller.discoveryController()->stop();
    dm.setConnectionController(&controller);

    EmulatorConfig config;
    config.address = addressOf(1);
    config.modelName = MODEL_NAME_WREN_RX;
    config.band = QStringLiteral("RB1");
    config.channelCount = 1;
    auto emulator = std::make_unique<DeviceEmulator>(config);
    QVERIFY2(emulator->start(), qPrintable(emulator->errorString()));
    auto *unit = new Device();
    unit->setId(1);
    unit->setManufactureName(QStringLiteral("Brennick"));
    unit->setModelName(MODEL_NAME_WREN_RX);
    unit->setBandName(QStringLiteral("RB1"));
    unit->setDeviceType(CATEGORY_WIRELESS_MICROPHONE);
    unit->setIpAddress(config.address);
    unit->setMatchedStatus(true);
    dm.deviceList()->addDevice(unit);
    dm.requestNetworkSettingOfMatchedDevice(unit);
    QTRY_COMPARE_WITH_TIMEOUT(dm.pendingDeviceReplies(), 0, 30000);
    QVERIFY(unit->remoteNotification());
    const auto notificationInFile = [&dm] {
        const QJsonArray units = dm.convertProjectToJson()
                                     .value(QStringLiteral("device_list_info"))
                                     .toObject()
                                     .value(QStringLiteral("device_list"))
                                     .toArray();
        return units.at(0)
            .toObject()
            .value(QStringLiteral("device_settings"))
            .toObject()
            .value(QStringLiteral("network"))
            .toObject()
            .value(QStringLiteral("remote_ctrl"))
            .toObject()
            .value(QStringLiteral("notification"));
    };
    QCOMPARE(notificationInFile(), QJsonValue(1));
    dm.markProjectUnchanged();
    QVERIFY(!dm.isProjectChanged());

    emulator.reset();
    const RepeatedFailureTrace unanswered(QStringLiteral(" did not answer gnetw"));
    const RepeatedFailureTrace lost(QStringLiteral("TCP Error occurred with errCode"));
    controller.getNetworkSetting(unit->ipAddress());
    QTRY_VERIFY_WITH_TIMEOUT(!unit->remoteNotification(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(dm.pendingDeviceReplies(), 0, 30000);
    QCOMPARE(notificationInFile(), QJsonValue(1));
    QVERIFY2(!dm.isProjectChanged(), "a connection error changes nothing the project holds");
}

QTEST_MAIN(TestConnectionErrors)
#include "tst_connectionerrors.moc"
