// Found devices the Unsynced Devices window still lists: the window re-reads
// the categories only now and then (changes of one moment are gathered, none
// while a row is dragged), so a record that leaves the found list lives on
// until the categories handed out last no longer list it, and goes then.

#include "common/constants.h"
#include "communication/detecteddevice.h"
#include "datamanager/datamanager.h"
#include "fixture_datamanager.h"
#include "model/categorydevice.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "tests/support/testnetwork.h"

#include <QPointer>
#include <QtTest>

#include <memory>

namespace {

Device *foundReceiver(const QString &ip, const QString &mac)
{
    auto *device = new Device();
    device->setModelName(MODEL_NAME_WREN_RX);
    device->setDeviceType(CATEGORY_WIRELESS_MICROPHONE);
    device->setIpAddress(ip);
    device->setMacAddress(mac);
    device->setDevicePowerStatus(true);
    device->setAppEnable(true);
    return device;
}

// The found devices the categories list, as a screen holding them reads them.
QList<Device *> listedDevices(const QVariant &categories)
{
    QList<Device *> devices;
    for (const QVariant &entry : categories.toList()) {
        auto *category = qobject_cast<CategoryDevice *>(entry.value<QObject *>());
        if (category)
            devices += category->getDevices();
    }
    return devices;
}

void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestShownFoundDevices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void recordOutlivesItsListing_data();
    void recordOutlivesItsListing();

private:
    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
};

void TestShownFoundDevices::initTestCase()
{
    m_fixture = std::make_unique<DataManagerFixture>();
    QVERIFY(m_fixture->isValid());
}

void TestShownFoundDevices::init()
{
    m_manager = std::make_unique<DataManager>();
}

void TestShownFoundDevices::cleanup()
{
    m_manager.reset();
    runDeferredDeletes();
}

void TestShownFoundDevices::recordOutlivesItsListing_data()
{
    QTest::addColumn<QString>("change");
    // The device goes from the network.
    QTest::newRow("gone from the network") << "gone";
    // Its unit rebooted: the linked record comes back to the found list and
    // takes the place of the record found meanwhile at the same address.
    QTest::newRow("replaced at its address by the record of a rebooted unit") << "replaced";
    // Linked (it leaves the found list), then its unit linked again to a
    // newer record: the first one is freed.
    QTest::newRow("linked, then its unit linked to a newer record") << "relinked";
    QTest::newRow("linked, then its unit deleted") << "unitDeleted";
    QTest::newRow("linked, then a new project") << "newProject";
}

void TestShownFoundDevices::recordOutlivesItsListing()
{
    QFETCH(QString, change);
    const QString ip = TestNetwork::unitAddress(41);
    const QString mac = QStringLiteral("00-1B-66-60-D1-02");
    DeviceList *found = m_manager->detectedDeviceList();

    auto *unit = foundReceiver(ip, mac);
    m_manager->deviceList()->addDevice(unit);
    unit->setId(m_manager->deviceList()->getMaxIDOfDeviceList() + 1);

    // The record the screen shows; for "replaced" the rebooted unit's linked
    // record waits aside meanwhile.
    Device *linked = nullptr;
    if (change == QLatin1String("replaced")) {
        linked = foundReceiver(ip, mac);
        found->replaceOrAppendDevice(linked);
        m_manager->updateMatchedDevice(unit->id(), linked->id(), true, 0);
        QVERIFY(!found->getDevices().contains(linked));
    }
    Device *shownRecord = foundReceiver(ip, mac);
    found->replaceOrAppendDevice(shownRecord);
    QPointer<Device> shown(shownRecord);
    const QVariant categories = m_manager->unmatchedDeviceCategory(false);
    QCOMPARE(listedDevices(categories), QList<Device *>{shownRecord});

    if (change == QLatin1String("gone")) {
        DetectedDevice::DetectedDeviceDetail detail;
        detail.ipAddress = ip;
        m_manager->updateUnmatchedDetectedDevice(detail, false);
    } else if (change == QLatin1String("replaced")) {
        m_manager->unmatchDevice(unit->id(), true, true);
        QCOMPARE(found->getDevices(), QList<Device *>{linked});
    } else {
        m_manager->updateMatchedDevice(unit->id(), shownRecord->id(), true, 0);
        if (change == QLatin1String("relinked")) {
            Device *newer = foundReceiver(ip, mac);
            found->replaceOrAppendDevice(newer);
            m_manager->updateMatchedDevice(unit->id(), newer->id(), true, 0);
        } else if (change == QLatin1String("unitDeleted")) {
            m_manager->deleteUnit(unit->id());
        } else {
            m_manager->newProject();
        }
    }
    QVERIFY(!found->getDevices().contains(shownRecord));

    // The screen has not read the categories again: what it lists stays.
    runDeferredDeletes();
    QVERIFY2(shown, "a record the screen still lists was freed");
    QCOMPARE(listedDevices(categories), QList<Device *>{shownRecord});
    QCOMPARE(shown->ipAddress(), ip);

    // Once it has read them again, the record goes.
    const QVariant next = m_manager->unmatchedDeviceCategory(false);
    QVERIFY(!listedDevices(next).contains(shownRecord));
    runDeferredDeletes();
    QVERIFY2(!shown, "the record was kept after no screen listed it");
}

QTEST_MAIN(TestShownFoundDevices)
#include "tst_shownfounddevices.moc"
