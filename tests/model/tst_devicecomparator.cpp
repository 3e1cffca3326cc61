/*
 * Sorts devices with DeviceComparator and compares the order of their ids. The column number picks
 * the key: 1 is model with band, 2 the IP address, and the others tested fall back to deviceID.
 * The comparator serves std::sort, so it must be a strict ordering, also for null pointers.
 */
#include "model/device.h"
#include "model/devicecomparator.h"

#include <QtTest>

#include <algorithm>

namespace {

Device *makeDevice(QObject *parent, int deviceID, const QString &ip, const QString &model,
                   const QString &band)
{
    auto *device = new Device(parent);
    device->setDeviceID(deviceID);
    device->setIpAddress(ip);
    device->setModelName(model);
    device->setBandName(band);
    return device;
}

} // namespace

class TestDeviceComparator : public QObject
{
    Q_OBJECT

private slots:
    void order_data();
    void order();
    void nullDevices();
};

void TestDeviceComparator::order_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QList<int>>("expectedIds");

    // Devices (deviceID, ip, model, band):
    //   1 "10.0.0.2"      "KLV-Q7740"  "ZA1"
    //   2 "1.0.0.20"      "KLV-Q7740"  "RA1"
    //   3 "192.168.12.0"  "KLV-QD6630" "VE1"
    //   4 "192.168.1.20"  "KLV-Q7740"  "va1"
    QTest::newRow("ip ascending, numeric") << 2 << true << QList<int>{2, 1, 4, 3};
    QTest::newRow("ip descending") << 2 << false << QList<int>{3, 4, 1, 2};
    // Text order is case-sensitive: "RA1" comes before "ZA1" and both before "va1". The QD model
    // is last because '7' sorts before 'D'.
    QTest::newRow("model(band) ascending") << 1 << true << QList<int>{2, 1, 4, 3};
    QTest::newRow("model(band) descending") << 1 << false << QList<int>{3, 4, 1, 2};
    QTest::newRow("deviceID ascending") << 0 << true << QList<int>{1, 2, 3, 4};
    QTest::newRow("other column: deviceID descending") << 7 << false << QList<int>{4, 3, 2, 1};
}

void TestDeviceComparator::order()
{
    QFETCH(int, column);
    QFETCH(bool, ascending);
    QFETCH(QList<int>, expectedIds);

    // The owner frees all devices at the end, and the starting order 3, 1, 4, 2 matches no
    // expected result.
    QObject owner;
    QList<Device *> devices{makeDevice(&owner, 3, "192.168.12.0", "KLV-QD6630", "VE1"),
                            makeDevice(&owner, 1, "10.0.0.2", "KLV-Q7740", "ZA1"),
                            makeDevice(&owner, 4, "192.168.1.20", "KLV-Q7740", "va1"),
                            makeDevice(&owner, 2, "1.0.0.20", "KLV-Q7740", "RA1")};
    std::sort(devices.begin(), devices.end(), DeviceComparator(column, ascending));
    QList<int> ids;
    for (const Device *device : devices)
        ids << device->deviceID();
    QCOMPARE(ids, expectedIds);
}

// A null sorts before any device and is not less than another null, since a strict ordering may
// not put an element before itself.
void TestDeviceComparator::nullDevices()
{
    Device device;
    device.setIpAddress("not an address"); // counts as 0.0.0.0
    Device zero;
    zero.setIpAddress("0.0.0.1");
    const DeviceComparator byIp(2, true);
    QVERIFY(byIp(&device, &zero));
    QVERIFY(!byIp(&zero, &device));
    QVERIFY(byIp(nullptr, &device));
    QVERIFY(!byIp(&device, nullptr));
    QVERIFY(!byIp(nullptr, nullptr));
}

QTEST_GUILESS_MAIN(TestDeviceComparator)
#include "tst_devicecomparator.moc"
