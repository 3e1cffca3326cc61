// Load check of the device communication layer: N emulated receivers on
// 127.0.10.1 onwards (250 per third octet) answer a full query chain each,
// then notify levels every 100 ms for the given time. Reports lost replies,
// timeouts, notifications received, how late a 10 ms main-thread timer ran
// and the resident memory.
//
//   comm_load [devices=50] [seconds=30]

#include "common/runtimeenvironment.h"
#include "connectioncontroller.h"
#include "deviceemulator.h"
#include "discoverycontroller.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
// Used on both sides of the test: every emulator gets it as its multicast port and the controller
// gets it with each added device, so the two have to stay the same.
constexpr quint16 kPort = 27300;

// Resident set size in MB (Linux), -1 when unknown.
double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The value is given in kB: a line "VmRSS:   51200 kB" loses its first six characters, is
    // trimmed and split at the space, and 51200 / 1024 gives 50.0 MB. Without such a line the
    // result is -1.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}
const QString kGroup = QStringLiteral("225.0.0.100");

// Query chain of one two-channel Lark receiver; returns the number of queries.
int sendChain(ConnectionController &c, const QString &ip)
{
    c.getNetworkSetting(ip);
    c.getCHStatus(ip);
    c.getModelParameterInfo(ip);
    c.getVersionInfo(ip);
    c.getCommonParameterSetting(ip);
    // The count is kept by hand beside the calls: 5 common queries, 5 for each of 2 channels, 17
    // groups and 1 log query make 33. Adding or removing a query means changing this sum too,
    // because the number of expected replies, and with it the end of the chain phase and the exit
    // code, comes from it.
    int n = 5;
    for (const char *ch : {"1", "2"}) {
        c.getCHParameterSetting(ip, ch);
        c.getReceivingParameterSetting(ip, ch);
        c.getAudioParameterSetting(ip, ch);
        c.getTXSettingParameter(ip, ch);
        c.getLevel(ip, ch);
        n += 5;
    }
    for (int g = 1; g <= 17; ++g)
        c.getGroupParameterSetting(ip, QString::number(g));
    c.getLogSetting(ip);
    return n + 17 + 1;
}
} // namespace

// Exit code 0 means that exactly as many replies came as queries were sent, 2 that the numbers
// differ, and 1 that an emulator did not start. Late timers, device errors and missing level
// notifications are only printed and do not change the code.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    RuntimeEnvironment::setLoopbackOnly(true);
    // Text that is not a number reads as 0 and is raised to 1, so there is always at least one
    // device and one second.
    const int devices = argc > 1 ? std::max(1, atoi(argv[1])) : 50;
    const int seconds = argc > 2 ? std::max(1, atoi(argv[2])) : 30;

    std::vector<std::unique_ptr<DeviceEmulator>> emulators;
    QStringList ips;
    for (int i = 0; i < devices; ++i) {
        EmulatorConfig config;
        config.address = QStringLiteral("127.0.%1.%2").arg(10 + i / 250).arg(1 + i % 250);
        config.multicastPort = kPort;
        auto e = std::make_unique<DeviceEmulator>(config);
        if (!e->start()) {
            std::fprintf(stderr, "emulator %s: %s\n", qPrintable(config.address),
                         qPrintable(e->errorString()));
            return 1;
        }
        ips << config.address;
        emulators.push_back(std::move(e));
    }

    // Taken once the emulators run, since they live in this same process; growth above this figure
    // comes from what follows.
    const double rssStart = residentMb();
    double rssPeak = rssStart;
    QTimer rssProbe;
    // Samples are taken only while the event loop runs, every 200 ms, so a shorter peak or one
    // during the queueing below can be missed.
    QObject::connect(&rssProbe, &QTimer::timeout, [&rssPeak] { rssPeak = std::max(rssPeak, residentMb()); });
    rssProbe.start(200);

    DetectedDevice detected;
    ConnectionController controller(&detected);
    // The devices are added by address further down, so discovery is not needed to find them.
    controller.discoveryController()->stop();

    QHash<QString, int> replies;
    QHash<QString, int> levels;
    int timeouts = 0;
    int errors = 0;
    // Copies of this lambda go into the handlers below, but each still refers to the one hash; the
    // first reply of an address creates its entry at 0 and makes it 1.
    auto count = [&replies](const QString &ip) {
        ++replies[ip];
    };
    auto countList = [&replies](const QString &ip, const QList<QString> &) {
        ++replies[ip];
    };
    QObject::connect(&controller, &ConnectionController::responseGetNetworkSetting, countList);
    QObject::connect(&controller, &ConnectionController::responseGetCHStatus, countList);
    QObject::connect(&controller, &ConnectionController::responseGetModelParameterInfo, countList);
    QObject::connect(&controller, &ConnectionController::responseGetVersionInfo, countList);
    QObject::connect(&controller, &ConnectionController::responseGetCHParameterSetting, countList);
    QObject::connect(&controller, &ConnectionController::responseGetTXSettingParameter, countList);
    QObject::connect(&controller, &ConnectionController::responseGetGroupParameterSetting, countList);
    QObject::connect(&controller, &ConnectionController::responseGetLevel, countList);
    QObject::connect(&controller, &ConnectionController::responseGetReceivingParameterSetting,
                     [count](const QString &ip, const QString &, const QString &, const QString &,
                             const QString &) { count(ip); });
    QObject::connect(&controller, &ConnectionController::responseGetAudioParameterSetting,
                     [count](const QString &ip, const QString &, const QString &, const QString &,
                             const QString &) { count(ip); });
    QObject::connect(&controller, &ConnectionController::responseGetCommonParameterSetting,
                     [count](const QString &ip, const QString &, const QString &, const QString &,
                             const QString &) { count(ip); });
    QObject::connect(&controller, &ConnectionController::responseGetLogSetting,
                     [count](const QString &ip, const QString &) { count(ip); });
    // Notifications are counted apart from the replies to getLevel; counted together, they would
    // make up for lost replies.
    QObject::connect(&controller, &ConnectionController::LevelChanged,
                     [&levels](const QString &ip, const QList<QString> &) { ++levels[ip]; });
    QObject::connect(&controller, &ConnectionController::tcpResponseTimeout, [&timeouts] { ++timeouts; });
    QObject::connect(&controller, &ConnectionController::deviceError, [&errors] { ++errors; });

    // Main-thread responsiveness: lateness of a 10 ms timer.
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 worstLate = 0;
    qint64 lateSum = 0;
    qint64 ticks = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    qint64 worstLateChains = 0;
    qint64 chainMs = -1;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        // Lateness is the gap since the previous tick beyond the 10 ms period: ticks at 10 and 27
        // ms give 27 - 10 - 10 = 7 ms. A tick that comes early counts as 0.
        const qint64 late = std::max<qint64>(0, now - last - 10);
        // A negative chainMs means that the query chains are still running, which decides the
        // phase a late tick is charged to. The mean covers both phases.
        if (chainMs < 0)
            worstLateChains = std::max(worstLateChains, late);
        else
            worstLate = std::max(worstLate, late);
        lateSum += late;
        ++ticks;
        last = now;
    });
    // The set-up below holds the main thread by itself (the bench queues every
    // chain at once); the probe starts after it.
    QElapsedTimer chainClock;
    chainClock.start();
    int perDevice = 0;
    for (const QString &ip : ips) {
        controller.addNewDevice(ip, kGroup, QString::number(kPort));
        perDevice = sendChain(controller, ip);
    }
    const qint64 queueMs = chainClock.elapsed();
    // Every device gets the same chain, so the count from the last one serves for all: 33 queries
    // for 50 devices make 1650.
    const int expected = perDevice * devices;
    clock.start();
    probe.start(10);
    QTimer chainWatch;
    // Polls the totals every 20 ms, so chainMs is only that exact; it also includes the queueing
    // time, as chainClock started before it.
    QObject::connect(&chainWatch, &QTimer::timeout, [&] {
        int got = 0;
        for (int v : qAsConst(replies))
            got += v;
        // A timed-out query counts as settled, otherwise one lost reply would hold up the level
        // phase until the fallback timer. The test on chainMs lets this block run only once,
        // although the timer goes on firing.
        if (got + timeouts >= expected && chainMs < 0) {
            chainMs = chainClock.elapsed();
            for (const QString &ip : ips)
                controller.changeLevelNotify(ip, "1");
            // The requested time starts here, after the chains, so slow replies do not shorten the
            // level phase unless the fallback timer below fires first.
            QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
        }
    });
    chainWatch.start(20);
    // Runs from the start of the event loop. If the chains never settle, it ends the run with
    // chainMs still -1, which is then printed as such.
    QTimer::singleShot((seconds + 60) * 1000, &app, &QCoreApplication::quit); // safety

    app.exec();

    int got = 0;
    for (int v : qAsConst(replies))
        got += v;
    int levelTotal = 0;
    int levelMin = INT_MAX;
    // Goes through the address list and not the hash, so a device that never notified counts as 0
    // and pulls the minimum down.
    for (const QString &ip : ips) {
        levelTotal += levels.value(ip);
        levelMin = std::min(levelMin, levels.value(ip));
    }
    // A query that timed out without a reply shows up under both lost and timeouts.
    std::printf("devices %d, queries %d, replies %d, lost %d, timeouts %d, device errors %d\n", devices,
                expected, got, expected - got, timeouts, errors);
    std::printf("query chains done in %lld ms\n", static_cast<long long>(chainMs));
    // One notification every 100 ms makes 10 a second, so 30 s should bring about 300 from each
    // device.
    std::printf("level notifications in %d s: %d (min per device %d, expected about %d each)\n", seconds,
                levelTotal, levelMin, seconds * 10);
    std::printf("queueing every chain took %lld ms of the main thread\n", static_cast<long long>(queueMs));
    std::printf(
        "main thread 10 ms timer: %lld ticks, mean lateness %.2f ms, worst %lld ms while the chains ran, "
        "worst %lld ms while levels were notified\n",
        static_cast<long long>(ticks), ticks ? double(lateSum) / double(ticks) : 0.0,
        static_cast<long long>(worstLateChains), static_cast<long long>(worstLate));
    std::printf("resident memory: start %.1f MB (emulators included), peak %.1f MB, end %.1f MB\n", rssStart,
                rssPeak, residentMb());
    for (const QString &ip : ips)
        controller.changeLevelNotify(ip, "0");
    // Started after the requests to end the notifications, so that only the shutdown itself is
    // timed.
    QElapsedTimer stopClock;
    stopClock.start();
    controller.shutdown();
    std::printf("communication threads stopped in %lld ms\n", static_cast<long long>(stopClock.elapsed()));
    return expected == got ? 0 : 2;
}
