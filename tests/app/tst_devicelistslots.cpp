#include <QSignalSpy>
#include <QtTest>

#include "datamanager/datamanager.h"
#include "fixture_appcontroller.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/tag.h"

// Device-list slots that hand their work to the Device List screen: the tag
// filter mode, the picked found device (drag preview), a unit's tags, and the
// change signals the documents wait for.
class TestDeviceListSlots : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void andFilterTags_data();
    void andFilterTags();
    void pickedFoundDevice();
    void removeTagForDevice();
    void deviceSettingsSignals();

private:
    Device *addFoundDevice(int deviceID, const QString &ip, bool powered);

    AppControllerFixture *m_fixture = nullptr;
    AppController *m_controller = nullptr;
    DataManager *m_data = nullptr;
};

void TestDeviceListSlots::initTestCase()
{
    m_fixture = new AppControllerFixture();
    QVERIFY(m_fixture->isValid());
    m_controller = m_fixture->start();
    m_data = m_controller->getDataManager();
    QVERIFY(m_data);
}

void TestDeviceListSlots::cleanupTestCase()
{
    delete m_fixture;
}

void TestDeviceListSlots::init()
{
    m_controller->setCurrentTab(0);
}

Device *TestDeviceListSlots::addFoundDevice(int deviceID, const QString &ip, bool powered)
{
    auto *found = new Device();
    found->setDeviceID(deviceID);
    found->setModelName(QStringLiteral("KLV-Q7740"));
    found->setBandName(QStringLiteral("ZA1"));
    found->setIpAddress(ip);
    found->setDevicePowerStatus(powered);
    m_data->detectedDeviceList()->replaceOrAppendDevice(found);
    return found;
}

void TestDeviceListSlots::andFilterTags_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("value");
    QTest::addColumn<bool>("storedAfter");
    QTest::addColumn<int>("trueSignals");
    QTest::addColumn<int>("falseSignals");
    QTest::newRow("device list, OR") << 0 << false << false << 0 << 1;
    QTest::newRow("device list, AND") << 0 << true << true << 1 << 0;
    // Other tabs keep the mode but the documents still hear the signal.
    QTest::newRow("monitor, OR") << 2 << false << true << 0 << 1;
}

void TestDeviceListSlots::andFilterTags()
{
    QFETCH(int, tab);
    QFETCH(bool, value);
    QFETCH(bool, storedAfter);
    QFETCH(int, trueSignals);
    QFETCH(int, falseSignals);
    m_data->deviceList()->setAndFilterTags(true);
    m_controller->setCurrentTab(tab);
    QSignalSpy onTrue(m_controller, &AppController::reloadDataWhenFilterTagsTrue);
    QSignalSpy onFalse(m_controller, &AppController::reloadDataWhenFilterTagsFalse);
    m_controller->setAndFilterTags(value);
    QCOMPARE(m_controller->getFilterTagDeviceListSpecial(), storedAfter);
    QCOMPARE(onTrue.count(), trueSignals);
    QCOMPARE(onFalse.count(), falseSignals);
}

void TestDeviceListSlots::pickedFoundDevice()
{
    Device *on = addFoundDevice(4711, QStringLiteral("127.0.0.3"), true);
    Device *off = addFoundDevice(4712, QStringLiteral("127.0.0.4"), false);
    QVERIFY(!m_controller->isDraggingDevicePowerON());
    QSignalSpy preview(m_controller, &AppController::previewDeviceChanged);

    m_controller->selectDeviceOnUnmatchedDeviceDetected(on->id());
    auto *unit = qobject_cast<Device *>(m_controller->getDraggingUnit().value<QObject *>());
    QVERIFY(unit);
    QCOMPARE(unit->id(), on->id());
    QCOMPARE(unit->deviceID(), 4711);
    QCOMPARE(unit->modelName(), QStringLiteral("KLV-Q7740"));
    QCOMPARE(unit->bandName(), QStringLiteral("ZA1"));
    QCOMPARE(unit->ipAddress(), QStringLiteral("127.0.0.3"));
    QVERIFY(m_controller->isDraggingDevicePowerON());
    QCOMPARE(preview.count(), 1);

    m_controller->selectDeviceOnUnmatchedDeviceDetected(off->id());
    QVERIFY(!m_controller->isDraggingDevicePowerON());

    // An id that is not a found device copies nothing but is still announced.
    m_controller->selectDeviceOnUnmatchedDeviceDetected(99999);
    QCOMPARE(unit->deviceID(), 4712);
    QCOMPARE(preview.count(), 3);

    // The picked device leaves the found list: no power state any more.
    m_controller->selectDeviceOnUnmatchedDeviceDetected(on->id());
    m_data->detectedDeviceList()->removeDeviceByIpAddress(QStringLiteral("127.0.0.3"));
    QVERIFY(!m_controller->isDraggingDevicePowerON());
}

void TestDeviceListSlots::removeTagForDevice()
{
    auto *unit = new Device();
    unit->setModelName(QStringLiteral("KLV-Q7740"));
    m_data->deviceList()->addDevice(unit);
    Tag tag(7, QStringLiteral("Stage"), QStringLiteral("#ff0000"), false);
    unit->addTag(&tag);
    QCOMPARE(unit->getTags().size(), 1);
    QSignalSpy changed(m_controller, &AppController::deviceOfDeviceListChanged);

    m_controller->removeTagForDevice(unit->id(), 8);
    QCOMPARE(unit->getTags().size(), 1);
    m_controller->removeTagForDevice(unit->id(), 7);
    QCOMPARE(unit->getTags().size(), 0);
    m_controller->removeTagForDevice(-5, 7);
    QCOMPARE(changed.count(), 3);
}

void TestDeviceListSlots::deviceSettingsSignals()
{
    QSignalSpy table(m_controller, &AppController::groupChannelChanged);
    QSignalSpy indices(m_controller, &AppController::indexGroupChannelChange);
    m_controller->resetGroupChannel();
    m_controller->updateIndexGroupChannelUsing();
    m_controller->setCurrentTab(1);
    m_controller->resetGroupChannel();
    QCOMPARE(table.count(), 2);
    QCOMPARE(indices.count(), 1);
}

QTEST_MAIN(TestDeviceListSlots)
#include "tst_devicelistslots.moc"
