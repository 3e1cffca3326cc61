// The device finder against emulated devices on loopback addresses of this
// process (TestNetwork::unitAddress) and ports that were free, so that other
// test programs running at the same time never collide with them.

#include "deviceemulator.h"
#include "ktdevicefinder.h"
#include "testports.h"
#include "tests/support/testnetwork.h"

#include "tests/support/residentmemory.h"
#include <QSignalSpy>
#include <QUdpSocket>

#include <QtTest>

#include <memory>
#include <sys/resource.h>
#include <vector>

using ktlib::KtDeviceFinder;
using ktlib::KtDeviceFinderSettings;
using ktlib::KtDiscoveredDevice;

namespace {

// Bounds the waits for what must come (they end as soon as it does).
constexpr int kWaitMs = 20000;

// What unicastSettings() lets through the model filter. The models the tests give their emulators
// are taken from this list, and unknownModelIsIgnored() needs KLV-X1000 to stay out of it.
const QStringList kModels{QStringLiteral("KLV-Q7740"), QStringLiteral("KLV-QD6630"),
                          QStringLiteral("KLV-PWR6N")};

} // namespace

// Each test brings up emulators in this process, points a finder at them and judges it by its
// signals, its lastError() and the emulator's count of description requests. The emulators' UDP
// and HTTP traffic is real, so an event loop has to run (wait(), qWait(), QTRY_...) before a
// result can be seen.
class TestKtDeviceFinder : public QObject
{
    Q_OBJECT

private:
    // The caller owns the emulator and has to keep it alive while the finder is expected to hear
    // from it.
    std::unique_ptr<DeviceEmulator>
    startEmulator(const QString &address, const QString &model,
                  EmulatorDescription description = EmulatorDescription::Normal);
    // Takes a started emulator: its search port is configured as 0, so the real number is known
    // only after start().
    KtDeviceFinderSettings unicastSettings(const DeviceEmulator &emulator) const;

    // Where emulators send their announcements and where the finder listens for them; both sides
    // must be given the same number.
    quint16 m_announcePort = 0;

private slots:
    void init();
    // Qt Test runs a slot named with _data first, then the slot of that name once for each row it
    // added, with init() before each of those runs.
    void appearsWithItsDescription_data();
    void appearsWithItsDescription();
    void unknownModelIsIgnored();
    void refusedDescriptions_data();
    void refusedDescriptions();
    void byebyeRemoves();
    void byebyeFromAnotherHostIsIgnored();
    void silenceRemoves();
    void addressChangeIsRemoveThenAdd();
    void forgottenDeviceIsReportedAgain_data();
    void forgottenDeviceIsReportedAgain();
    void multicastSearchOnLoopback();
    void everyAnswerOfABusySearchIsKept();
    void stopIsSafeTwice();
    void announcementFloodIsBounded();
    void burstBeyondTheFetchSlotsIsFetchedInTurn_data();
    void burstBeyondTheFetchSlotsIsFetchedInTurn();
};

void TestKtDeviceFinder::init()
{
    // Chosen before any emulator or finder is built, since both copy the number into their
    // settings and neither is told of a later change.
    m_announcePort = TestPorts::freeUdpPort();
}

std::unique_ptr<DeviceEmulator> TestKtDeviceFinder::startEmulator(const QString &address,
                                                                  const QString &model,
                                                                  EmulatorDescription description)
{
    EmulatorConfig config;
    config.modelName = model;
    config.address = address;
    // With 0 the system picks a free port, here and for ssdpPort below, so emulators on different
    // addresses need no agreed numbers.
    config.commandPort = 0;
    config.ssdpMode = EmulatorSsdpMode::Unicast;
    config.ssdpPort = 0;
    config.announceAddress = QStringLiteral("127.0.0.1");
    config.announcePort = m_announcePort;
    config.description = description;
    config.slowDelayMs = 10000; // far past the description time-out below
    // Set for every variant, though the sizes matter to the compressed and chunked bodies:
    // 62,914,560 or 104,857,600 bytes. Both are far above the 20 MB of growth that
    // refusedDescriptions() allows, so a finder that kept the whole body would be noticed.
    config.hugeBodyBytes =
        description == EmulatorDescription::Deflate ? 60LL * 1024 * 1024 : 100LL * 1024 * 1024;
    auto emulator = std::make_unique<DeviceEmulator>(config);
    // A failed start is only logged and the emulator is still returned. A test then fails later,
    // at a port check or when a wait for a signal runs out, with this warning as the hint to the
    // cause.
    if (!emulator->start())
        qWarning() << "emulator" << address << emulator->errorString();
    return emulator;
}

KtDeviceFinderSettings TestKtDeviceFinder::unicastSettings(const DeviceEmulator &emulator) const
{
    KtDeviceFinderSettings settings;
    // The search goes straight to the one emulator, so other units on the machine are not asked.
    // The multicast tests replace this address and the port.
    settings.searchAddress = QHostAddress(emulator.address());
    settings.searchPort = emulator.ssdpPort();
    settings.bindAddress = QHostAddress::LocalHost;
    settings.multicastInterface = QStringLiteral("lo");
    settings.announceGroup = QHostAddress(); // unicast announcements in these tests
    settings.announcePort = m_announcePort;
    // A minute is longer than kWaitMs (20 s), so no regular search falls within a single wait.
    // What a test sees comes from the first search, an announcement or its own searchNow().
    settings.searchIntervalMs = 60000;
    // Well below the 10 s for which the slow emulator holds its answer, and well within kWaitMs,
    // so the "slow" row ends by this time-out and not by the test's own.
    settings.descriptionTimeoutMs = 2000;
    settings.acceptedModels = kModels;
    return settings;
}

void TestKtDeviceFinder::appearsWithItsDescription_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("address");
    QTest::newRow("lark") << "KLV-QD6630" << TestNetwork::unitAddress(2);
    QTest::newRow("wren") << "KLV-Q7740" << TestNetwork::unitAddress(3);
    QTest::newRow("charger") << "KLV-PWR6N" << TestNetwork::unitAddress(4);
}

void TestKtDeviceFinder::appearsWithItsDescription()
{
    QFETCH(QString, model);
    QFETCH(QString, address);
    auto emulator = startEmulator(address, model);
    QVERIFY(emulator->ssdpPort() != 0);

    KtDeviceFinder finder(unicastSettings(*emulator));
    QSignalSpy added(&finder, &KtDeviceFinder::deviceAdded);
    QVERIFY(finder.start());
    // QSignalSpy::wait() compares the count with that at its call, so it needs a further signal,
    // not one already recorded. It therefore directly follows the step that causes the signal,
    // with no event loop run in between.
    QVERIFY(added.wait(kWaitMs));
    const KtDiscoveredDevice device = added.first().first().value<KtDiscoveredDevice>();
    QCOMPARE(device.modelName, model);
    QCOMPARE(device.ipAddress, address);
    QCOMPARE(device.manufacturer, QStringLiteral("Brennick"));
    QCOMPARE(device.udn, emulator->udn());
    QCOMPARE(device.location, emulator->descriptionUrl());
    QCOMPARE(device.maxAgeSeconds, 1800);
    QVERIFY(!device.serialNumber.isEmpty());
    // The relative icon URL is resolved against the description's address.
    QCOMPARE(device.iconUrls(),
             QStringList{
                 QStringLiteral("http://%1:%2/icons/device48.png").arg(address).arg(emulator->httpPort())});

    // The further copies of the search and a later search report nothing new.
    finder.searchNow();
    // Time for late answers to arrive. The counts after it show that an answer from a device
    // already present neither reports it again nor fetches its description a second time.
    QTest::qWait(500);
    QCOMPARE(added.count(), 1);
    QCOMPARE(emulator->descriptionRequests(), 1);
    QVERIFY(finder.lastError().isEmpty());
}

void TestKtDeviceFinder::unknownModelIsIgnored()
{
    // The foreign name is set before the finder starts, so the very first description fetched
    // already carries it.
    auto emulator = startEmulator(TestNetwork::unitAddress(5), QStringLiteral("KLV-QD6630"));
    emulator->setDescriptionModelName(QStringLiteral("KLV-X1000"));
    KtDeviceFinder finder(unicastSettings(*emulator));
    QSignalSpy added(&finder, &KtDeviceFinder::deviceAdded);
    finder.start();
    // Waiting for the request proves that the finder did find the device. Without it, a count of 0
    // could merely mean that nothing had happened yet.
    QTRY_VERIFY_WITH_TIMEOUT(emulator->descriptionRequests() >= 1, kWaitMs);
    QTest::qWait(300);
    QCOMPARE(added.count(), 0);

    // The model filter compares trimmed and without regard to letter case.
    emulator->setDescriptionModelName(QStringLiteral(" klv-qd6630 "));
    // The next regular search is a minute away, past the wait below. The signal also shows that a
    // device once ignored is not barred: a new answer gets its description read afresh.
    finder.searchNow();
    QVERIFY(added.wait(kWaitMs));
}

void TestKtDeviceFinder::refusedDescriptions_data()
{
    // The variant travels as an int, which Qt Test can store without registering the enum as a
    // metatype; the test casts it back.
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("errorText");
    QTest::addColumn<bool>("fetched");
    // The one row with fetched false: the location names another host than the one that answered,
    // so the refusal comes before any HTTP request.
    QTest::newRow("host differs") << int(EmulatorDescription::HostDiffers) << "differs" << false;
    QTest::newRow("over 64 KiB") << int(EmulatorDescription::Oversize) << "limit" << true;
    QTest::newRow("slow") << int(EmulatorDescription::Slow) << "timed out" << true;
    QTest::newRow("dtd") << int(EmulatorDescription::WithDtd) << "DTD" << true;
    // Hostile hosts: the fetch stops at the limit, whatever the body claims.
    QTest::newRow("chunked 100 MB") << int(EmulatorDescription::Chunked) << "limit" << true;
    QTest::newRow("deflate to 60 MB") << int(EmulatorDescription::Deflate) << "compressed" << true;
    QTest::newRow("9000 nested elements") << int(EmulatorDescription::DeepNesting) << "nested" << true;
}

void TestKtDeviceFinder::refusedDescriptions()
{
    QFETCH(int, variant);
    QFETCH(QString, errorText);
    QFETCH(bool, fetched);
    auto emulator =
        startEmulator(TestNetwork::unitAddress(6), QStringLiteral("KLV-Q7740"), EmulatorDescription(variant));
    KtDeviceFinder finder(unicastSettings(*emulator));
    QSignalSpy added(&finder, &KtDeviceFinder::deviceAdded);
    QSignalSpy errors(&finder, &KtDeviceFinder::errorOccurred);
    // The process's resident memory while the description is refused.
    const double before = residentMb();
    // Finder and emulator share this process, so the peak covers both. It starts at the value
    // before, which keeps the difference at 0 or more even if memory shrinks.
    double peak = before;
    QTimer sampler;
    connect(&sampler, &QTimer::timeout, [&peak] { peak = qMax(peak, residentMb()); });
    // The sampler fires only while the event loop runs, that is during errors.wait() and the
    // qWait() after it, which is when the body arrives and is refused.
    sampler.start(5);
    finder.start();
    QVERIFY(errors.wait(kWaitMs));
    QVERIFY2(finder.lastError().contains(errorText), qPrintable(finder.lastError()));
    // A device could still be reported after the error; this gives such a signal time to show.
    QTest::qWait(300);
    QCOMPARE(added.count(), 0);
    // A description on another host is never requested at all.
    QCOMPARE(emulator->descriptionRequests() > 0, fetched);
    QVERIFY2(peak - before < 20, qPrintable(QStringLiteral("%1 MB more").arg(peak - before)));
    QElapsedTimer stopping;
    stopping.start();
    // The clock starts directly before the call, so only the stop itself is measured, after a
    // fetch that was broken off.
    finder.stop();
    QVERIFY(stopping.elapsed() < qint64(KtDeviceFinder::StopLimitMs));
}

void TestKtDeviceFinder::byebyeRemoves()
{
    auto emulator = startEmulator(TestNetwork::unitAddress(7), QStringLiteral("KLV-PWR6N"));
    KtDeviceFinder finder(unicastSettings(*emulator));
    QSignalSpy added(&finder, &KtDeviceFinder::deviceAdded);
    QSignalSpy removed(&finder, &KtDeviceFinder::deviceRemoved);
    finder.start();
    QVERIFY(added.wait(kWaitMs));
    emulator->sendSsdpByebye();
    QVERIFY(removed.wait(kWaitMs));
    // The signal carries the device's key first and its address second.
    QCOMPARE(removed.first().at(0).toString(), emulator->udn());
    QCOMPARE(removed.first().at(1).toString(), TestNetwork::unitAddress(7));

    // An alive announcement brings it back.
    emulator->sendSsdpAlive();
    // The first report is already in the spy, so this wait needs a second one, which shows that
    // the removal left nothing behind that blocks a return.
    QVERIFY(added.wait(kWaitMs));
    QCOMPARE(added.count(), 2);
}

void TestKtDeviceFinder::byebyeFromAnotherHostIsIgnored()
{
    auto emulator = startEmulator(TestNetwork::unitAddress(8), QStringLiteral("KLV-QD6630"));
    // The second emulator claims the same device from another address. Only the sender of its
    // byebye tells the two apart.
    EmulatorConfig other;
    other.address = TestNetwork::unitAddress(9);
    other.commandPort = 0;
    other.ssdpMode = EmulatorSsdpMode::Unicast;
    other.ssdpPort = 0;
    other.udn = emulator->udn();
    other.announceAddress = QStringLiteral("127.0.0.1");
    other.announcePort = m_announcePort;
    DeviceEmulator impostor(other);
    QVERIFY(impostor.start());

    // The search is aimed at the real device alone, so the impostor is never asked and makes
    // itself known only by what it announces.
    KtDeviceFinder finder(unicastSettings(*emulator));
    QSignalSpy added(&finder, &KtDeviceFinder::deviceAdded);
    QSignalSpy removed(&finder, &KtDeviceFinder::deviceRemoved);
    finder.start();
    QVERIFY(added.wait(kWaitMs));
    impostor.sendSsdpByebye();
    // An absence cannot be waited for, so the test allows half a second in which a wrong removal
    // would arrive.
    QTest::qWait(500);
    QCOMPARE(removed.count(), 0);
}

void TestKtDeviceFinder::silenceRemoves()
{
    auto emulator = startEmulator(TestNetwork::unitAddress(10), QStringLiteral("KLV-Q7740"));
    KtDeviceFinderSettings settings = unicastSettings(*emulator);
    // Two seconds without a sign of life remove the device, although it announces a lifetime of
    // 1800 s. With a minute between searches, no search answer renews it in the meantime.
    settings.absenceTimeoutMs = 2000;
    KtDeviceFinder finder(settings);
    QSignalSpy added(&finder, &KtDeviceFinder::deviceAdded);
    QSignalSpy removed(&finder, &KtDeviceFinder::deviceRemoved);
    finder.start();
    QVERIFY(added.wait(kWaitMs));

    // Announcements far more often than the limit keep it present past it.
    for (int i = 0; i < 12; ++i) {
        // 12 rounds of 250 ms make 3 s, half as long again as the limit of 2 s. If announcements
        // did not restart the count, the device would be gone before the loop ends.
        QTest::qWait(250);
        emulator->sendSsdpAlive();
    }
    QCOMPARE(removed.count(), 0);

    // Then it falls silent.
    QVERIFY(removed.wait(kWaitMs));
    QCOMPARE(removed.first().at(1).toString(), TestNetwork::unitAddress(10));
}

void TestKtDeviceFinder::addressChangeIsRemoveThenAdd()
{
    auto emulator = startEmulator(TestNetwork::unitAddress(11), QStringLiteral("KLV-QD6630"));
    KtDeviceFinder finder(unicastSettings(*emulator));
    // Both signals write to one list because their order is what matters; two separate spies would
    // give counts but not which came first.
    QList<QString> events;
    connect(&finder, &KtDeviceFinder::deviceAdded, this, [&events](const KtDiscoveredDevice &device) {
        events << QStringLiteral("add ") + device.ipAddress;
    });
    connect(&finder, &KtDeviceFinder::deviceRemoved, this,
            [&events](const QString &, const QString &ip) { events << QStringLiteral("remove ") + ip; });
    finder.start();
    QTRY_COMPARE_WITH_TIMEOUT(events.size(), 1, kWaitMs);

    QVERIFY(emulator->changeAddress(TestNetwork::unitAddress(12))); // announces itself from there
    // Waits for the full sequence of three and then compares the contents, so a failure shows
    // which event was wrong or out of place.
    QTRY_COMPARE_WITH_TIMEOUT(events.size(), 3, kWaitMs);
    QCOMPARE(events, (QList<QString>{QStringLiteral("add ") + TestNetwork::unitAddress(11),
                                     QStringLiteral("remove ") + TestNetwork::unitAddress(11),
                                     QStringLiteral("add ") + TestNetwork::unitAddress(12)}));
}

void TestKtDeviceFinder::forgottenDeviceIsReportedAgain_data()
{
    // forgotten: the address given with the device's key ("" for none);
    // then it announces itself or answers a search.
    QTest::addColumn<QString>("forgotten");
    QTest::addColumn<bool>("announced");
    QTest::addColumn<bool>("reportedAgain");
    // Must be the address the test starts its emulator on; with any other, the rows meant to match
    // would become mismatches.
    const QString own = TestNetwork::unitAddress(14);
    const QString other = TestNetwork::unitAddress(15);
    QTest::newRow("present, announced") << QString() << true << false;
    QTest::newRow("present, answers the search") << QString() << false << false;
    QTest::newRow("forgotten, announced") << own << true << true;
    QTest::newRow("forgotten, answers the search") << own << false << true;
    // The key is right but the address is not, so the device stays known and its next announcement
    // is no news.
    QTest::newRow("forgotten at another address") << other << true << false;
}

void TestKtDeviceFinder::forgottenDeviceIsReportedAgain()
{
    QFETCH(QString, forgotten);
    QFETCH(bool, announced);
    QFETCH(bool, reportedAgain);
    auto emulator = startEmulator(TestNetwork::unitAddress(14), QStringLiteral("KLV-Q7740"));
    KtDeviceFinderSettings settings = unicastSettings(*emulator);
    settings.searchCopies = 1; // no late answer to a copy of the first search
    // Together with the single copy, this leaves one search after start(), so a later answer can
    // only stem from showUp().
    settings.maxSearchRepeats = 0;
    KtDeviceFinder finder(settings);
    QSignalSpy added(&finder, &KtDeviceFinder::deviceAdded);
    QSignalSpy removed(&finder, &KtDeviceFinder::deviceRemoved);
    finder.start();
    QVERIFY(added.wait(kWaitMs));

    if (!forgotten.isEmpty())
        finder.forget(emulator->udn(), forgotten);
    // One way of showing up per row: an announcement sent by the device, or a search that makes it
    // answer.
    const auto showUp = [&] {
        if (announced)
            emulator->sendSsdpAlive();
        else
            finder.searchNow();
    };
    // The comma expression calls showUp() again at each poll and then tests the count; its own
    // parentheses keep it a single macro argument. Repeating is harmless, as a present device is
    // not reported again.
    if (reportedAgain) {
        // The discovery thread takes the forget in its own time: the unit
        // shows up until it is reported (before that, it only stays present).
        QTRY_VERIFY_WITH_TIMEOUT((showUp(), added.count() == 2), kWaitMs);
        const KtDiscoveredDevice device = added.last().first().value<KtDiscoveredDevice>();
        QCOMPARE(device.udn, emulator->udn());
        QCOMPARE(device.ipAddress, TestNetwork::unitAddress(14));
    } else {
        showUp();
    }
    QTest::qWait(500); // nothing more comes
    QCOMPARE(added.count(), reportedAgain ? 2 : 1);

    // Reported again once, it is present as before: not reported twice.
    showUp();
    // Sent in the search rows too, so there a present device is met both ways. For a forget that
    // must have no effect, this round also comes half a second later, when the discovery thread
    // has had time to take it.
    emulator->sendSsdpAlive();
    QTest::qWait(500);
    QCOMPARE(added.count(), reportedAgain ? 2 : 1);
    QCOMPARE(removed.count(), 0); // the program dropped it itself
}

void TestKtDeviceFinder::multicastSearchOnLoopback()
{
    // Fixed beforehand instead of left at 0, because the emulator has to listen on the same port
    // the finder sends its group search to.
    const quint16 ssdpPort = TestPorts::freeUdpPort();
    EmulatorConfig config;
    config.modelName = QStringLiteral("KLV-Q7740");
    config.address = TestNetwork::unitAddress(13);
    config.commandPort = 0;
    config.ssdpMode = EmulatorSsdpMode::Multicast;
    config.ssdpPort = ssdpPort;
    config.announceAddress = QStringLiteral("127.0.0.1");
    config.announcePort = m_announcePort;
    DeviceEmulator emulator(config);
    QVERIFY2(emulator.start(), qPrintable(emulator.errorString()));

    // The loopback interface set there is kept and carries the group traffic; only the target, its
    // port and the reach are changed below.
    KtDeviceFinderSettings settings = unicastSettings(emulator);
    settings.searchAddress = QHostAddress(QString::fromLatin1(ktlib::KT_SSDP_GROUP));
    settings.searchPort = ssdpPort;
    settings.multicastTtl = 1;
    KtDeviceFinder finder(settings);
    QSignalSpy added(&finder, &KtDeviceFinder::deviceAdded);
    finder.start();
    QVERIFY(added.wait(kWaitMs));
    QCOMPARE(added.first().first().value<KtDiscoveredDevice>().ipAddress, TestNetwork::unitAddress(13));
}

void TestKtDeviceFinder::everyAnswerOfABusySearchIsKept()
{
    // Three hundred units on the multicast group answer every copy of the
    // search at the same moment: each one is listed within seconds, not
    // only after the next regular search.
    constexpr int kUnits = 300;
    // Each unit holds several sockets in this one process: more than the
    // 1,024 files a user's process may open by default.
    rlimit limit{};
    // Raising the soft limit up to the hard one needs no privilege. A failure is not checked here:
    // it would show as a unit that cannot start, reported by the check in the loop.
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    const quint16 ssdpPort = TestPorts::freeUdpPort();
    const QStringList own = TestNetwork::unitAddress(1).split(QLatin1Char('.'));
    std::vector<std::unique_ptr<DeviceEmulator>> units;
    // Units 0 to 253 get this process's addresses 1 to 254. From i = 254 on the last byte starts
    // again at 1 under 251, so the last unit, i = 299, ends in 251.46. The second byte is taken
    // from this process's own addresses.
    for (int i = 0; i < kUnits; ++i) {
        EmulatorConfig config;
        config.modelName = QStringLiteral("KLV-Q7740");
        // Beyond this process's 254 addresses: a third byte no test process uses
        // (the ports are the system's choice, so nothing can collide).
        config.address = i < 254 ? TestNetwork::unitAddress(i + 1)
                                 : QStringLiteral("127.%1.251.%2").arg(own.at(1)).arg(i - 253);
        config.commandPort = 0;
        config.ssdpMode = EmulatorSsdpMode::Multicast;
        config.ssdpPort = ssdpPort;
        config.announceAddress = QStringLiteral("127.0.0.1");
        config.announcePort = m_announcePort;
        units.push_back(std::make_unique<DeviceEmulator>(config));
        QVERIFY2(units.back()->start(), qPrintable(units.back()->errorString()));
    }

    KtDeviceFinderSettings settings = unicastSettings(*units.front());
    settings.searchAddress = QHostAddress(QString::fromLatin1(ktlib::KT_SSDP_GROUP));
    settings.searchPort = ssdpPort;
    settings.multicastTtl = 1;
    // Far beyond the 5 s allowed below, so a unit whose answer was lost cannot be made up for by
    // the next regular search.
    settings.searchIntervalMs = 120000;
    settings.listenAnnouncements = false; // only the answers to the search count
    KtDeviceFinder finder(settings);
    // A set of addresses counts distinct units: one reported twice cannot hide another that is
    // missing.
    QSet<QString> found;
    connect(&finder, &KtDeviceFinder::deviceAdded, this,
            [&found](const KtDiscoveredDevice &device) { found.insert(device.ipAddress); });
    QElapsedTimer clock;
    clock.start();
    finder.start();
    QTRY_VERIFY2_WITH_TIMEOUT(found.size() == kUnits,
                              qPrintable(QStringLiteral("%1 of %2 listed").arg(found.size()).arg(kUnits)),
                              5000);
    qInfo("%d units listed in %lld ms", kUnits, clock.elapsed());
}

void TestKtDeviceFinder::announcementFloodIsBounded()
{
    // One host announcing thousands of distinct devices: the finder keeps at
    // most its limit, fetches only a bounded number of descriptions, and the
    // main thread never waits on it.
    auto emulator = startEmulator(TestNetwork::unitAddress(9), QStringLiteral("KLV-Q7740"),
                                  EmulatorDescription::ManyDevices);
    KtDeviceFinderSettings settings = unicastSettings(*emulator);
    settings.maxKnownDevices = 50;
    KtDeviceFinder finder(settings);
    QSignalSpy added(&finder, &KtDeviceFinder::deviceAdded);
    finder.start();
    QVERIFY(added.wait(kWaitMs)); // the emulator's own device

    QElapsedTimer clock;
    qint64 last = 0;
    qint64 worstLate = 0;
    QTimer probe;
    // A coarse timer may shift its ticks on its own; a precise one makes the measured delay that
    // of the thread.
    probe.setTimerType(Qt::PreciseTimer);
    connect(&probe, &QTimer::timeout, [&] {
        // The time since the last tick less the 10 ms due: a tick at 135 ms after one at 100 ms is
        // 25 ms late. Whatever blocks the main thread shows up here, as the timer cannot fire
        // meanwhile.
        worstLate = qMax(worstLate, clock.elapsed() - last - 10);
        last = clock.elapsed();
    });
    clock.start();
    probe.start(10);
    // 90 batches of 100, starting at 1, 101 and so on up to 8901, give 9000 distinct devices. The
    // short wait after each lets the probe and the signals run.
    for (int first = 1; first <= 9000; first += 100) {
        emulator->sendAliveFlood(first, 100);
        QTest::qWait(5);
    }
    // The emulator's own device holds one of the 50 places, so 49 of the flood get in. The count
    // is compared again after a pause to catch any that slip in late.
    QTRY_COMPARE_WITH_TIMEOUT(added.count(), settings.maxKnownDevices, kWaitMs);
    QTest::qWait(500);
    QCOMPARE(added.count(), settings.maxKnownDevices);
    // Some fetches may be under way when the last place is taken, hence the allowance of one full
    // set of slots and one more on top of the limit.
    QVERIFY2(emulator->descriptionRequests() <= settings.maxKnownDevices + settings.maxConcurrentFetches + 1,
             qPrintable(QString::number(emulator->descriptionRequests())));
    qInfo("worst main-thread lateness %lld ms", worstLate);
    QVERIFY2(worstLate < 250, qPrintable(QStringLiteral("%1 ms late").arg(worstLate)));
    QElapsedTimer stopping;
    stopping.start();
    finder.stop();
    QVERIFY(stopping.elapsed() < qint64(KtDeviceFinder::StopLimitMs));
}

void TestKtDeviceFinder::burstBeyondTheFetchSlotsIsFetchedInTurn_data()
{
    QTest::addColumn<int>("devices");
    QTest::addColumn<int>("fetchSlots");
    QTest::addColumn<int>("copies"); // each announcement sent this many times in the burst
    // If a burst arrives at once, 36 of 40 devices have to wait here; in the next row 84 of 100,
    // with 300 announcements in all. A single slot forces the fetches strictly one after another.
    QTest::newRow("40 on 4 slots") << 40 << 4 << 1;
    QTest::newRow("100 on 16 slots, repeated") << 100 << 16 << 3;
    QTest::newRow("one slot") << 12 << 1 << 2;
}

void TestKtDeviceFinder::burstBeyondTheFetchSlotsIsFetchedInTurn()
{
    // Announcements arriving while every fetch slot is taken wait for a slot:
    // each device is reported within the burst, without a later search, and
    // each description is fetched once however often it was announced.
    QFETCH(int, devices);
    QFETCH(int, fetchSlots);
    QFETCH(int, copies);
    auto emulator = startEmulator(TestNetwork::unitAddress(15), QStringLiteral("KLV-Q7740"),
                                  EmulatorDescription::ManyDevices);
    KtDeviceFinderSettings settings = unicastSettings(*emulator);
    settings.maxConcurrentFetches = fetchSlots;
    settings.searchCopies = 1;
    KtDeviceFinder finder(settings);
    QSignalSpy added(&finder, &KtDeviceFinder::deviceAdded);
    finder.start();
    QVERIFY(added.wait(kWaitMs)); // the emulator's own device
    // Lets the first search settle, so that the fetch for the emulator's own device is in the
    // count taken next and not among those of the burst.
    QTest::qWait(200);
    const int before = emulator->descriptionRequests();

    // Each round announces the same devices again from number 1, so repeats reach the finder while
    // the first ones are still waiting or being fetched.
    for (int copy = 0; copy < copies; ++copy)
        emulator->sendAliveFlood(1, devices);
    QTRY_COMPARE_WITH_TIMEOUT(added.count(), devices + 1, kWaitMs);
    QTest::qWait(300);
    QCOMPARE(added.count(), devices + 1);
    // Three rounds of 100 devices must cost 100 requests, not 300: a repeat joins neither the
    // queue nor the slots a second time.
    QCOMPARE(emulator->descriptionRequests() - before, devices);
    QSet<QString> udns;
    for (const QList<QVariant> &signal : qAsConst(added))
        udns.insert(signal.first().value<KtDiscoveredDevice>().udn);
    // The number of signals alone would also be right if one device came twice and another not at
    // all; distinct keys rule that out.
    QCOMPARE(udns.size(), devices + 1);
    QVERIFY(finder.lastError().isEmpty());
}

void TestKtDeviceFinder::stopIsSafeTwice()
{
    KtDeviceFinderSettings settings;
    // No emulator runs here. Starting and stopping must work without any device answering.
    settings.searchAddress = QHostAddress(TestNetwork::unitAddress(14));
    settings.searchPort = TestPorts::freeUdpPort();
    settings.bindAddress = QHostAddress::LocalHost;
    settings.listenAnnouncements = false;
    KtDeviceFinder finder(settings);
    QVERIFY(finder.start());
    // A second start is refused with false and leaves the running finder as it is, which the next
    // check confirms.
    QVERIFY(!finder.start());
    QVERIFY(finder.isRunning());
    finder.stop();
    finder.stop();
    QVERIFY(!finder.isRunning());
    // It is running when it goes out of scope, so its destructor also has to end a live finder.
    QVERIFY(finder.start()); // and it starts again
}

// Provides a main() with an application object but no GUI, so the event loop works without a
// display. The moc output is included below because the Q_OBJECT class is defined in this source
// file.
QTEST_GUILESS_MAIN(TestKtDeviceFinder)
#include "tst_ktdevicefinder.moc"
