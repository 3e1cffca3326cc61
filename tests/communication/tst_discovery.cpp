// DetectedDevice and the discovery glue, against emulated devices that answer
// the search on the loopback interface, on addresses of this process
// (TestNetwork::unitAddress) and ports that were free.

#include "common/runtimeenvironment.h"
#include "communication/detecteddevice.h"
#include "communication/discoverycontroller.h"
#include "deviceemulator.h"
#include "testports.h"
#include "tests/support/testnetwork.h"
#include "tests/support/threadnice.h"

#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>

#include <memory>
#include <vector>

using Detail = DetectedDevice::DetectedDeviceDetail;

namespace {

// The UDN is the key of the list, so two samples with the same one stand for one device. The
// category is the same whatever the model, so it says nothing about a sample of the charger.
Detail sample(const QString &model, const QString &ip, const QString &udn)
{
    // Filled by position, as callers that build sample records do.
    Detail detail{QStringLiteral("Brennick"),
                  model,
                  QStringLiteral("G1"),
                  QString(),
                  QString(),
                  udn,
                  ip,
                  QStringLiteral("Wireless Microphone"),
                  QStringList(),
                  false,
                  QString(),
                  QString()};
    return detail;
}

} // namespace

// The first tests use the list and the static functions alone. The later ones start emulators and
// a DiscoveryController on the same two ports and watch its online and remove signals.
class TestDiscovery : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DeviceEmulator> startEmulator(const QString &address, const QString &model);
    ktlib::KtDeviceFinderSettings settings() const;

    // Both ports are shared by startEmulator() and settings(); the two sides find each other only
    // while they use the same pair.
    quint16 m_ssdpPort = 0;
    quint16 m_announcePort = 0;

private slots:
    void init();
    void cleanup();

    void detectedDeviceList();
    void lookupByAddressIsTrimmed();
    void categoryOfModel_data();
    void categoryOfModel();
    void testVariables_data();
    void testVariables();

    void knownModelsComeOnline();
    void seenAgainStartsNoNewProbe();
    void forgottenDeviceIsProbedOnItsReturn_data();
    void forgottenDeviceIsProbedOnItsReturn();
    void removeIsReportedWhileStillListed();
    void unknownManufacturerCaseIsPassedOn();
};

void TestDiscovery::init()
{
    // Chosen anew for each test, so a late packet from an earlier test's emulator is not addressed
    // to this one.
    m_ssdpPort = TestPorts::freeUdpPort();
    m_announcePort = TestPorts::freeUdpPort();
}

void TestDiscovery::cleanup()
{
    // testVariables changes both variables for the whole process. Without this reset, a later call
    // of defaultFinderSettings() would pick up the last row's values.
    qunsetenv("SPL_SSDP_TARGET");
    qputenv("SPL_SSDP_ST", TestNetwork::searchTarget().toUtf8());
}

std::unique_ptr<DeviceEmulator> TestDiscovery::startEmulator(const QString &address, const QString &model)
{
    EmulatorConfig config;
    config.modelName = model;
    config.address = address;
    config.commandPort = 0;
    config.ssdpMode = EmulatorSsdpMode::Multicast;
    config.ssdpPort = m_ssdpPort;
    config.searchTarget = TestNetwork::searchTarget();
    // Announcements go straight to the loopback address and not to a group, which matches the
    // empty announceGroup in settings().
    config.announceAddress = QStringLiteral("127.0.0.1");
    config.announcePort = m_announcePort;
    auto emulator = std::make_unique<DeviceEmulator>(config);
    // A failed start is only logged and the emulator is returned all the same. The calling test
    // then fails at its own wait, with this warning as the reason.
    if (!emulator->start())
        qWarning() << "emulator" << address << emulator->errorString();
    return emulator;
}

ktlib::KtDeviceFinderSettings TestDiscovery::settings() const
{
    // Start from the program's own defaults and replace what ties them to the real network, so the
    // remaining values are tested as they are used.
    ktlib::KtDeviceFinderSettings s = DiscoveryController::defaultFinderSettings();
    s.searchPort = m_ssdpPort;
    s.searchTarget = TestNetwork::searchTarget();
    s.announceGroup = QHostAddress();
    s.announcePort = m_announcePort;
    // One minute is longer than the 30 s limit of a single wait, so the tests ask for a repeated
    // search themselves with searchNow().
    s.searchIntervalMs = 60000;
    return s;
}

void TestDiscovery::detectedDeviceList()
{
    DetectedDevice list;
    QVERIFY(list.getDetectedDeviceList().isEmpty());
    list.addOrUpdate(
        sample(QStringLiteral("KLV-Q7740"), QStringLiteral("192.168.152.1"), QStringLiteral("uuid:a")));
    list.addOrUpdate(
        sample(QStringLiteral("KLV-PWR6N"), QStringLiteral("192.168.116.1"), QStringLiteral("uuid:b")));
    // Same key: replaced in place, not added.
    list.addOrUpdate(
        sample(QStringLiteral("KLV-Q7740"), QStringLiteral("192.168.152.9"), QStringLiteral("uuid:a")));
    const QList<Detail> all = list.getDetectedDeviceList();
    QCOMPARE(all.size(), 2);
    // The new address shows at index 0: the update replaced the record and kept its place in the
    // list.
    QCOMPARE(all.at(0).ipAddress, QStringLiteral("192.168.152.9"));
    QCOMPARE(all.at(1).modelName, QStringLiteral("KLV-PWR6N"));

    QVERIFY(list.removeByUdn(QStringLiteral("uuid:a")));
    // A second removal of the same UDN reports false, so a caller can tell whether there was a
    // record.
    QVERIFY(!list.removeByUdn(QStringLiteral("uuid:a")));
    QCOMPARE(list.count(), 1);
    QCOMPARE(all.size(), 2); // the caller's copy is its own

    // The record is a registered meta type that survives a QVariant.
    const QVariant v = QVariant::fromValue(all.at(1));
    QCOMPARE(v.value<Detail>(), all.at(1));
}

void TestDiscovery::lookupByAddressIsTrimmed()
{
    DetectedDevice list;
    list.addOrUpdate(
        sample(QStringLiteral("KLV-Q7740"), QStringLiteral("10.0.0.5"), QStringLiteral("uuid:a")));
    QCOMPARE(list.getDeviceByIP(QStringLiteral(" 10.0.0.5 ")).size(), 1);
    QVERIFY(list.getDeviceByIP(QStringLiteral("10.0.0.50")).isEmpty());
    QVERIFY(list.getDeviceByIP(QString()).isEmpty());

    // Another device put at the address of one switched off: its record is
    // the one heard from last; the first one's again once it announces
    // itself again. Both stay listed in the order first seen.
    list.addOrUpdate(
        sample(QStringLiteral("KLV-QD6630"), QStringLiteral("10.0.0.5"), QStringLiteral("uuid:b")));
    // Gives an empty text when nothing is found, so a failed lookup shows in the comparison
    // instead of an unset record.
    auto latest = [&list] {
        Detail d;
        return list.latestDeviceByIP(QStringLiteral(" 10.0.0.5"), &d) ? d.modelName : QString();
    };
    QCOMPARE(latest(), QStringLiteral("KLV-QD6630"));
    // getDeviceByIP() still lists the older record first, so taking its first entry would name the
    // device that was switched off.
    QCOMPARE(list.getDeviceByIP(QStringLiteral("10.0.0.5")).first().modelName, QStringLiteral("KLV-Q7740"));
    // The devices there now: one per address, the one heard from last, in
    // the order the addresses were first seen.
    list.addOrUpdate(
        sample(QStringLiteral("KLV-PWR6N"), QStringLiteral("10.0.0.7"), QStringLiteral("uuid:c")));
    auto there = [&list] {
        QStringList shown;
        for (const Detail &d : list.latestDeviceList())
            shown << d.ipAddress + QLatin1Char(' ') + d.modelName;
        return shown.join(QStringLiteral(", "));
    };
    // Three records are listed but two addresses are in use, so two entries are expected, with
    // uuid:b standing for 10.0.0.5.
    QCOMPARE(there(), QStringLiteral("10.0.0.5 KLV-QD6630, 10.0.0.7 KLV-PWR6N"));
    list.addOrUpdate(
        sample(QStringLiteral("KLV-Q7740"), QStringLiteral("10.0.0.5"), QStringLiteral("uuid:a")));
    // uuid:a was heard from last and now stands for its address, while the addresses keep their
    // order.
    QCOMPARE(there(), QStringLiteral("10.0.0.5 KLV-Q7740, 10.0.0.7 KLV-PWR6N"));
    QVERIFY(list.removeByUdn(QStringLiteral("uuid:c")));
    list.addOrUpdate(
        sample(QStringLiteral("KLV-Q7740"), QStringLiteral("10.0.0.5"), QStringLiteral("uuid:a")));
    QCOMPARE(latest(), QStringLiteral("KLV-Q7740"));
    // Removing the latest record at an address brings back the other one still listed there, so
    // the lookup falls back to uuid:b.
    QVERIFY(list.removeByUdn(QStringLiteral("uuid:a")));
    QCOMPARE(latest(), QStringLiteral("KLV-QD6630"));
    // A null pointer is passed for the result, which the lookup has to accept at least when it
    // finds nothing.
    QVERIFY(!list.latestDeviceByIP(QStringLiteral("10.0.0.6"), nullptr));
}

void TestDiscovery::categoryOfModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("category");
    QTest::newRow("wren") << "KLV-Q7740"
                          << "Wireless Microphone";
    QTest::newRow("lark") << "KLV-QD6630"
                          << "Wireless Microphone";
    QTest::newRow("charger") << "KLV-PWR6N"
                             << "Battery Charger";
    // Surrounding spaces and letter case must not change the category.
    QTest::newRow("charger other case") << " klv-pwr6n "
                                        << "Battery Charger";
    // A model that is not known gets an empty category instead of a default one.
    QTest::newRow("unknown") << "KLV-X1000"
                             << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestDiscovery::categoryOfModel()
{
    QFETCH(QString, model);
    QFETCH(QString, category);
    QCOMPARE(DiscoveryController::categoryOfModel(model), category);
}

void TestDiscovery::testVariables_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("port");
    QTest::newRow("none: multicast group") << ""
                                           << "239.255.255.250" << 1900;
    QTest::newRow("loopback target") << "127.0.0.9:41900"
                                     << "127.0.0.9" << 41900;
    // A well-formed target that is not a loopback address must be ignored while the program is
    // confined to loopback.
    QTest::newRow("outside loopback refused") << "192.0.2.7:1900"
                                              << "239.255.255.250" << 1900;
    QTest::newRow("no port") << "127.0.0.9"
                             << "239.255.255.250" << 1900;
    // 70000 is above the highest port, 65535. Cut down to 16 bits it would become 4464, so the
    // range has to be checked before the conversion.
    QTest::newRow("bad port") << "127.0.0.9:70000"
                              << "239.255.255.250" << 1900;
}

void TestDiscovery::testVariables()
{
    QFETCH(QString, target);
    QFETCH(QString, address);
    QFETCH(int, port);
    // A precondition for the rows: the refusal of an outside target and the loopback interface
    // below are expected in this mode.
    QVERIFY(RuntimeEnvironment::loopbackOnly()); // set by the test environment
    // For the empty row the variable stays unset, which is the state that row is about.
    if (!target.isEmpty())
        qputenv("SPL_SSDP_TARGET", target.toUtf8());
    qputenv("SPL_SSDP_ST", "urn:test:device:X:1");
    const ktlib::KtDeviceFinderSettings s = DiscoveryController::defaultFinderSettings();
    QCOMPARE(s.searchAddress, QHostAddress(address));
    QCOMPARE(int(s.searchPort), port);
    QCOMPARE(s.searchTarget, QStringLiteral("urn:test:device:X:1"));
    // "lo" is the name of the loopback interface on Linux.
    QCOMPARE(s.multicastInterface, QStringLiteral("lo"));
    QCOMPARE(s.bindAddress, QHostAddress(QHostAddress::LocalHost));
    QCOMPARE(s.acceptedModels.size(), 3);
}

void TestDiscovery::knownModelsComeOnline()
{
    auto lark = startEmulator(TestNetwork::unitAddress(2), QStringLiteral("KLV-QD6630"));
    auto charger = startEmulator(TestNetwork::unitAddress(3), QStringLiteral("KLV-PWR6N"));
    auto unknown = startEmulator(TestNetwork::unitAddress(4), QStringLiteral("KLV-QD6630"));
    // This unit is searched for as a known model, but its description names another. It must be
    // turned down after the description is read, not before.
    unknown->setDescriptionModelName(QStringLiteral("KLV-X1000"));

    DetectedDevice list;
    // The controller works on the list through a pointer, so the list is declared first and
    // destroyed last.
    DiscoveryController discovery(&list);
    discovery.setFinderSettings(settings());
    QList<Detail> seen;
    // The slot is connected before start(), so the first report cannot be missed. A failed check
    // inside it leaves only the lambda; the test itself goes on.
    connect(&discovery, &DiscoveryController::onlineDeviceUpdate, this, [&](const Detail &detail) {
        QCOMPARE(list.getDeviceByIP(detail.ipAddress).size(), 1); // listed before the signal
        seen << detail;
    });
    discovery.start();
    QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 2, 30000);
    // Wait until the unknown unit's description has been asked for. Otherwise its absence could
    // merely mean that discovery had not reached it yet.
    QTRY_VERIFY_WITH_TIMEOUT(unknown->descriptionRequests() >= 1, 30000);
    // Leaves time for a wrong report to arrive after the description was fetched; the counts are
    // then checked once more.
    QTest::qWait(300);
    QCOMPARE(seen.size(), 2);
    QCOMPARE(list.count(), 2);
#ifdef Q_OS_LINUX
    // The searches and descriptions run below the window's thread.
    const QList<int> finder = ThreadNice::ofThreadsNamed(QStringLiteral("KtDeviceFinder"));
    // On Linux the process id is also the thread id of the main thread.
    const QList<int> window = ThreadNice::ofThread(QCoreApplication::applicationPid());
    QCOMPARE(finder.size(), 1);
    QCOMPARE(window.size(), 1);
    // A higher nice value means a lower priority, so the finder's number has to be the greater
    // one.
    QVERIFY2(finder.first() > window.first(),
             qPrintable(QStringLiteral("discovery at nice %1, the main thread at %2")
                            .arg(finder.first())
                            .arg(window.first())));
#endif

    // The units may answer in either order, so the records are sorted by address before they are
    // checked by position.
    std::sort(seen.begin(), seen.end(),
              [](const Detail &a, const Detail &b) { return a.ipAddress < b.ipAddress; });
    const Detail &rx = seen.at(0);
    QCOMPARE(rx.manufacturer, QStringLiteral("Brennick"));
    QCOMPARE(rx.modelName, QStringLiteral("KLV-QD6630"));
    QCOMPARE(rx.bandName, QStringLiteral("G1"));
    QCOMPARE(rx.ipAddress, TestNetwork::unitAddress(2));
    QCOMPARE(rx.category, QStringLiteral("Wireless Microphone"));
    QCOMPARE(rx.udn, lark->udn());
    QCOMPARE(rx.location, lark->descriptionUrl());
    QCOMPARE(rx.iconUrls.size(), 1);
    QVERIFY(!rx.removed);
    const Detail &ch = seen.at(1);
    QCOMPARE(ch.modelName, QStringLiteral("KLV-PWR6N"));
    QCOMPARE(ch.ipAddress, TestNetwork::unitAddress(3));
    QCOMPARE(ch.category, QStringLiteral("Battery Charger"));
    QCOMPARE(ch.udn, charger->udn());
    discovery.stop();
}

void TestDiscovery::seenAgainStartsNoNewProbe()
{
    auto wren = startEmulator(TestNetwork::unitAddress(5), QStringLiteral("KLV-Q7740"));
    DetectedDevice list;
    DiscoveryController discovery(&list);
    discovery.setFinderSettings(settings());
    // The spies are set up before start(), so they count from the first signal.
    QSignalSpy online(&discovery, &DiscoveryController::onlineDeviceUpdate);
    QSignalSpy offline(&discovery, &DiscoveryController::onlineDeviceRemove);
    discovery.start();
    QVERIFY(online.wait(30000));
    discovery.searchNow();
    wren->sendSsdpAlive();
    QTest::qWait(600);
    // A search and an announcement have both reached a device already listed. After 600 ms there
    // must still be the single report from the start.
    QCOMPARE(online.count(), 1);

    // A move to another address under the same UDN: the old address leaves first.
    QVERIFY(wren->changeAddress(TestNetwork::unitAddress(6)));
    QVERIFY(online.wait(30000));
    // The move gives one removal, with the old address, and one new report. The list still holds
    // one record, since the UDN did not change.
    QCOMPARE(offline.count(), 1);
    QCOMPARE(offline.first().first().toString(), TestNetwork::unitAddress(5));
    QCOMPARE(online.last().first().value<Detail>().ipAddress, TestNetwork::unitAddress(6));
    QCOMPARE(list.count(), 1);
}

void TestDiscovery::forgottenDeviceIsProbedOnItsReturn_data()
{
    // The program forgets the record at that address (its probe went
    // unanswered); then the unit announces itself.
    QTest::addColumn<QString>("forgotten");
    QTest::addColumn<bool>("probedAgain");
    QTest::newRow("forgotten") << TestNetwork::unitAddress(9) << true;
    // The record to forget names an address where the unit is not, so the unit counts as still
    // known and its announcement starts nothing.
    QTest::newRow("forgotten at another address") << TestNetwork::unitAddress(10) << false;
}

void TestDiscovery::forgottenDeviceIsProbedOnItsReturn()
{
    QFETCH(QString, forgotten);
    QFETCH(bool, probedAgain);
    auto wren = startEmulator(TestNetwork::unitAddress(9), QStringLiteral("KLV-Q7740"));
    DetectedDevice list;
    DiscoveryController discovery(&list);
    ktlib::KtDeviceFinderSettings s = settings();
    s.searchCopies = 1; // no late answer to a copy of the first search
    // No repeated searches either: an answer to one could bring the unit back without the
    // announcement under test.
    s.maxSearchRepeats = 0;
    discovery.setFinderSettings(s);
    QSignalSpy online(&discovery, &DiscoveryController::onlineDeviceUpdate);
    QSignalSpy offline(&discovery, &DiscoveryController::onlineDeviceRemove);
    discovery.start();
    QVERIFY(online.wait(30000));
    // A copy of the reported record with its address exchanged, so the UDN matches in both rows
    // and the address alone makes the difference.
    Detail dropped = online.first().first().value<Detail>();
    dropped.ipAddress = forgotten;

    discovery.forgetDevice(dropped);
    if (probedAgain) {
        // The discovery thread takes the forget in its own time: the unit
        // announces itself until it is reported again.
        QTRY_VERIFY_WITH_TIMEOUT((wren->sendSsdpAlive(), online.count() == 2), 30000);
        // The announcement is repeated at each poll of the macro above, because one sent before
        // the forget was taken would be ignored as coming from a known unit.
        QCOMPARE(online.last().first().value<Detail>().ipAddress, TestNetwork::unitAddress(9));
    } else {
        wren->sendSsdpAlive();
    }
    // Then present as before: announced again, it is not probed again.
    QTest::qWait(500);
    wren->sendSsdpAlive();
    discovery.searchNow();
    QTest::qWait(600);
    // One report from the start and, where the record was really forgotten, one more from the
    // return. The later announcement and search add none.
    QCOMPARE(online.count(), probedAgain ? 2 : 1);
    // Forgetting is not a removal: no signal is sent, and the record stays in the list.
    QCOMPARE(offline.count(), 0);
    QCOMPARE(list.count(), 1); // still there for a refresh meanwhile
}

void TestDiscovery::removeIsReportedWhileStillListed()
{
    auto lark = startEmulator(TestNetwork::unitAddress(7), QStringLiteral("KLV-QD6630"));
    DetectedDevice list;
    DiscoveryController discovery(&list);
    discovery.setFinderSettings(settings());
    QSignalSpy online(&discovery, &DiscoveryController::onlineDeviceUpdate);
    // Starts at -1, so a slot that never ran differs from one that found the list already empty.
    int listedDuringSignal = -1;
    QString removedAddress;
    // The list is read while the signal is being delivered. A receiver has only the address and
    // must still be able to look up the record that is leaving.
    connect(&discovery, &DiscoveryController::onlineDeviceRemove, this, [&](const QString &ip) {
        removedAddress = ip;
        listedDuringSignal = list.getDeviceByIP(ip).size();
    });
    discovery.start();
    QVERIFY(online.wait(30000));
    lark->sendSsdpByebye();
    QTRY_COMPARE_WITH_TIMEOUT(removedAddress, TestNetwork::unitAddress(7), 30000);
    // One record during the signal and none afterwards fixes the order: report first, then remove.
    QCOMPARE(listedDuringSignal, 1);
    QCOMPARE(list.count(), 0);
}

void TestDiscovery::unknownManufacturerCaseIsPassedOn()
{
    // Set up here and not through startEmulator(), which has no parameter for the manufacturer.
    EmulatorConfig config;
    config.modelName = QStringLiteral("KLV-Q7740");
    config.address = TestNetwork::unitAddress(8);
    config.commandPort = 0;
    config.ssdpMode = EmulatorSsdpMode::Multicast;
    config.ssdpPort = m_ssdpPort;
    config.searchTarget = TestNetwork::searchTarget();
    config.manufacturer = QStringLiteral("BRENNICK");
    config.announcePort = m_announcePort;
    config.announceAddress = QStringLiteral("127.0.0.1");
    DeviceEmulator emulator(config);
    QVERIFY(emulator.start());
    DetectedDevice list;
    DiscoveryController discovery(&list);
    discovery.setFinderSettings(settings());
    QSignalSpy online(&discovery, &DiscoveryController::onlineDeviceUpdate);
    discovery.start();
    QVERIFY(online.wait(30000));
    // The maker test is the data manager's; discovery passes the text on as sent.
    QCOMPARE(online.first().first().value<Detail>().manufacturer, QStringLiteral("BRENNICK"));
}

// The guiless macro creates a QCoreApplication: the tests need its event loop for sockets and
// queued signals, but no display.
QTEST_GUILESS_MAIN(TestDiscovery)
#include "tst_discovery.moc"
