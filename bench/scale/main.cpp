// Scale check of the whole program: the real main window offscreen on a
// temporary data folder, against emulated receivers and chargers that a
// child process plays on 127.0.77.x. Prints one "name value unit" line per
// figure:
//
//   start        start to a usable main window (first start and warm), RSS
//   find         time until every emulated unit is in the found list
//   link         time until one confirmation has linked every unit, the
//                number of links made and of lines the units received
//   monitor      CPU of the process and of the main thread over the
//                monitoring time, the worst lateness of a 10 ms timer, RSS
//   open / save  File > Open of a generated project until its rows show,
//                and File > Save, with the worst timer lateness meanwhile
//
//   scale_bench --all [--units 10,50,100] [--projects 100,500,1000]
//               [--monitor-seconds 60] [--repeat 1]
//   scale_bench --devices 100 [--monitor-seconds 60]   one device run
//   scale_bench --files 100,500,1000                    the project runs
//   scale_bench --start [--data DIR]                    one start-up run (on DIR: a
//                                                       later start on that data folder)
//
// Discovery, commands and notifications stay on the loopback interface; the
// units answer a search target of this run only, so other programs running
// at the same time neither find them nor are found.

#include "allocatorarenas.h"
#include "appcontroller.h"
#include "applicationstartup.h"
#include "common/runtimeenvironment.h"
#include "datamanager/datamanager.h"
#include "datamanager/tvsettingsprefetch.h"
#include "deviceemulator.h"
#include "model/band.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/devicelibrary.h"
#include "model/devicelist.h"
#include "model/manufacture.h"
#include "model/model.h"
#include "model/pagelist.h"
#include "resourceurlcache.h"
#include "testports.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

QElapsedTimer g_sinceStart;
// The units' addresses: kBase + 1, 2, ... 250 (--subnet picks the third
// octet), the 251st and later on the next third octet.
QString kBase = QStringLiteral("127.0.77.");
constexpr int kUnitsPerSubnet = 250;

QString unitAddress(int index)
{
    if (index < kUnitsPerSubnet)
        return kBase + QString::number(index + 1);
    const QStringList octets = kBase.split(QLatin1Char('.'));
    return QStringLiteral("127.0.%1.%2")
        .arg(octets.value(2).toInt() + index / kUnitsPerSubnet)
        .arg(index % kUnitsPerSubnet + 1);
}

bool isUnitAddress(const QString &address)
{
    const QStringList octets = kBase.split(QLatin1Char('.'));
    const QStringList own = address.split(QLatin1Char('.'));
    return own.size() == 4 && own.at(0) == QLatin1String("127") && own.at(1) == QLatin1String("0") &&
           own.at(2).toInt() >= octets.value(2).toInt() && own.at(2).toInt() <= octets.value(2).toInt() + 4;
}

QStringList subnetArguments()
{
    return {QStringLiteral("--subnet"), kBase.split(QLatin1Char('.')).value(2)};
}

// ---- Process figures ----------------------------------------------------------------

double statusMb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}
double residentMb()
{
    return statusMb("VmRSS:");
}
double peakResidentMb()
{
    return statusMb("VmHWM:");
}

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

void figure(const QString &name, double value, const char *unit)
{
    std::printf("%-34s %10.2f %s\n", qPrintable(name), value, unit);
    std::fflush(stdout);
}

// How late a 10 ms timer on the main thread runs.
class LatenessProbe
{
public:
    LatenessProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.elapsed();
            m_worst = std::max(m_worst, now - m_last - 10);
            m_last = now;
        });
    }
    void start()
    {
        m_worst = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start(10);
    }
    qint64 worst() const { return m_worst; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_worst = 0;
};

// Spins the event loop until `done` holds or the time is up; false on time-out.
bool waitFor(const std::function<bool()> &done, int timeoutMs, int stepMs = 5)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, stepMs);
        if (stepMs > 0)
            QThread::msleep(1);
    }
    return true;
}

void idle(int ms)
{
    waitFor([] { return false; }, ms);
}

// ---- The emulated units -------------------------------------------------------------

struct UnitPlan
{
    QString model;
    QString band;
    QString address;
    QString mac;
};

// Receivers of both series, then the chargers.
QList<UnitPlan> unitPlan(int receivers, int chargers)
{
    QList<UnitPlan> plan;
    for (int i = 0; i < receivers + chargers; ++i) {
        UnitPlan unit;
        if (i >= receivers) {
            unit.model = QStringLiteral("KLV-PWR6N");
        } else if (i % 2 == 0) {
            unit.model = QStringLiteral("KLV-QD6630");
            unit.band = QStringLiteral("VE1");
        } else {
            unit.model = QStringLiteral("KLV-Q7740");
            unit.band = QStringLiteral("ZA1");
        }
        unit.address = unitAddress(i);
        unit.mac = QStringLiteral("02-5B-77-00-%1-%2")
                       .arg((i + 1) / 256, 2, 16, QLatin1Char('0'))
                       .arg((i + 1) % 256, 2, 16, QLatin1Char('0'))
                       .toUpper();
        plan.append(unit);
    }
    return plan;
}

QString searchTarget()
{
    return QStringLiteral("urn:spectrall-scale-bench:device:%1").arg(QCoreApplication::applicationPid());
}

// Child mode: plays the units until its input closes. Prints "ready" once
// all listen; answers "lines" with the number of command lines received,
// "mark" with 0 after noting each unit's description requests so far,
// "described" with the number of units whose description was fetched since
// the mark, anything else with the number of units sending levels.
int playUnits(int receivers, int chargers, const QString &target)
{
    // Chosen before the units bind their own sockets, which come from the
    // kernel's ephemeral range: the port is taken below it.
    const quint16 notifyPort = TestPorts::freeUdpPort();
    std::vector<std::unique_ptr<DeviceEmulator>> units;
    for (const UnitPlan &plan : unitPlan(receivers, chargers)) {
        EmulatorConfig config;
        config.modelName = plan.model;
        if (!plan.band.isEmpty())
            config.band = plan.band;
        config.address = plan.address;
        config.macAddress = plan.mac;
        config.ssdpMode = EmulatorSsdpMode::Multicast;
        config.searchTarget = target;
        config.multicastPort = notifyPort;
        auto unit = std::make_unique<DeviceEmulator>(config);
        if (!unit->start()) {
            std::fprintf(stderr, "unit %s: %s\n", qPrintable(plan.address), qPrintable(unit->errorString()));
            return 1;
        }
        units.push_back(std::move(unit));
    }
    std::printf("ready\n");
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    std::vector<int> marks(units.size(), 0);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        pending.append(buffer, int(got));
        int end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            int lines = 0;
            int notifying = 0; // units asked for level notifications
            int described = 0;
            for (size_t i = 0; i < units.size(); ++i) {
                const DeviceEmulator &unit = *units.at(i);
                lines += unit.receivedLines().size();
                notifying += unit.levelIntervalTenths() > 0 ? 1 : 0;
                if (line == "mark")
                    marks[i] = unit.descriptionRequests();
                described += unit.descriptionRequests() > marks.at(i) ? 1 : 0;
            }
            const int answer = line == "lines"       ? lines
                               : line == "described" ? described
                               : line == "mark"      ? 0
                                                     : notifying;
            std::printf("%d\n", answer);
            std::fflush(stdout);
        }
    });
    return QCoreApplication::exec();
}

// ---- Generated projects -------------------------------------------------------------

// Child mode: writes a project of `units` units. With `matching`, the units
// are the emulated ones (same models, addresses and MAC addresses); with
// `tiles`, their channels are on the first monitor page.
int writeProject(const QString &path, int units, int chargers, bool matching, bool tiles = false)
{
    QTemporaryDir folder;
    RuntimeEnvironment::setLoopbackOnly(true);
    RuntimeEnvironment::setDataDirectory(folder.path());
    DataManager manager;
    manager.getDeviceLibraryDB();
    const QList<UnitPlan> plan = unitPlan(units - chargers, chargers);
    for (int i = 0; i < plan.size(); ++i) {
        const UnitPlan &unit = plan.at(i);
        bool added = false;
        for (QObject *object : manager.deviceLibrary()->getListModelProfile()) {
            auto *manufacture = qobject_cast<Manufacture *>(object);
            for (const Model *model : manufacture->models()) {
                if (added || model->modelName() != unit.model || model->bands().isEmpty())
                    continue;
                const Band *band = model->bands().first();
                for (const Band *b : model->bands()) {
                    if (b->bandName() == unit.band)
                        band = b;
                }
                manager.addUnit(manufacture->manufactureID(), model->modelID(), band->bandID(),
                                manufacture->manufactureName(), model->modelName(), band->bandName(), 0,
                                QString(), 1);
                added = true;
            }
        }
        if (!added) {
            std::fprintf(stderr, "no profile for %s\n", qPrintable(unit.model));
            return 1;
        }
        if (matching) {
            Device *device = manager.deviceList()->getDevices().last();
            device->setMacAddress(unit.mac);
            device->setIpAddress(unit.address);
        }
    }
    // Every channel of every unit a tile of the first monitor page, as the
    // user drags them there.
    if (tiles && !manager.pageList().isEmpty()) {
        PageList *page = manager.pageList().first();
        for (Device *device : manager.deviceList()->getDevices()) {
            for (Channel *channel : device->getChannels())
                manager.addGroup(device, channel, page);
        }
    }
    return manager.exportProject(path) ? 0 : 1;
}

bool runChild(const QStringList &arguments, int timeoutMs = 600000)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments + subnetArguments());
    if (!child.waitForFinished(timeoutMs) || child.exitCode() != 0) {
        std::fprintf(stderr, "child %s failed\n", qPrintable(arguments.join(QLatin1Char(' '))));
        return false;
    }
    return true;
}

// ---- The program --------------------------------------------------------------------

// The program as its own main() builds it, offscreen.
class Program
{
public:
    // dataFolder: a data folder to start on (a later start of the same
    // user); empty for a new temporary one.
    explicit Program(const QString &dataFolder = QString())
    {
        RuntimeEnvironment::setDataDirectory(dataFolder.isEmpty() ? m_data.path() : dataFolder);
        RuntimeEnvironment::setLoopbackOnly(true);
        // As the program's entry does before the splash.
        TvSettingsPrefetch::start();
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_urlCache.install(m_engine.get());
        m_controller = AppController::getInstance();
        m_controller->setApplicationStartup(qobject_cast<ApplicationStartup *>(qApp));
        m_engine->rootContext()->setContextProperty(QStringLiteral("appController"), m_controller);
        m_engine->load(QUrl(QStringLiteral("qrc:/MFSplash.qml")));
    }

    // Until the main window is on screen and the splash has handed over.
    bool waitUsable(int timeoutMs = 60000)
    {
        return waitFor(
            [this] {
                QObject *window = mainWindow();
                return window && window->property("visible").toBool() && splash() &&
                       splash()->property("startapp").toBool();
            },
            timeoutMs, 1);
    }

    QObject *splash() const
    {
        return m_engine->rootObjects().isEmpty() ? nullptr : m_engine->rootObjects().first();
    }
    QObject *mainWindow() const
    {
        QObject *root = splash();
        QObject *loader = root ? root->findChild<QObject *>(QStringLiteral("loader")) : nullptr;
        return loader ? loader->property("item").value<QObject *>() : nullptr;
    }
    QObject *find(const QString &name) const
    {
        QObject *window = mainWindow();
        return window ? window->findChild<QObject *>(name) : nullptr;
    }
    // Items of that name in the main window's item tree (list delegates have
    // no object parent, only a parent item).
    QList<QObject *> findAll(const QString &name) const
    {
        QList<QObject *> found;
        auto *window = qobject_cast<QQuickWindow *>(mainWindow());
        if (!window)
            return found;
        QList<QQuickItem *> pending{window->contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeLast();
            if (item->objectName() == name)
                found << item;
            pending += item->childItems();
        }
        return found;
    }

    AppController *controller() const { return m_controller; }
    DataManager *data() const { return m_controller->getDataManager(); }

    // File > Open: the file chosen in the dialog, the closing confirmed.
    bool open(const QString &path)
    {
        QObject *dialog = find(QStringLiteral("cmbImport"));
        QObject *menuBar = find(QStringLiteral("menuBar"));
        if (!dialog || !menuBar) {
            std::fprintf(stderr, "no open dialog (%p) or menu bar (%p)\n", static_cast<void *>(dialog),
                         static_cast<void *>(menuBar));
            return false;
        }
        dialog->setProperty("file", QUrl::fromLocalFile(path));
        QMetaObject::invokeMethod(dialog, "accepted");
        QObject *box = nullptr;
        for (QObject *child : menuBar->findChildren<QObject *>()) {
            if (child->metaObject()->indexOfProperty("confirmDlObj") >= 0)
                box = child->property("confirmDlObj").value<QObject *>();
        }
        // Without units or changes nothing is asked: the open has started.
        if (!box || !box->property("visible").toBool())
            return true;
        return QMetaObject::invokeMethod(box, "accepted");
    }

    // File > Save (the project has a file).
    bool save()
    {
        QObject *item = find(QStringLiteral("fileSave"));
        return item && QMetaObject::invokeMethod(item, "clickedEntry");
    }

    // Device list rows whose content is built.
    int builtRows() const
    {
        int built = 0;
        for (QObject *loader : findAll(QStringLiteral("deviceMainLoader")))
            built += loader->property("item").value<QObject *>() ? 1 : 0;
        return built;
    }
    int rowItems() const { return findAll(QStringLiteral("deviceMainLoader")).size(); }

private:
    QTemporaryDir m_data;
    ResourceUrlCache m_urlCache; // outlives the engine
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    AppController *m_controller = nullptr;
};

int foundUnits(DataManager *data)
{
    int found = 0;
    for (const Device *device : data->detectedDeviceList()->getDevices())
        found += isUnitAddress(device->ipAddress()) ? 1 : 0;
    return found;
}

// ---- Runs ---------------------------------------------------------------------------

// Times of the start's log lines (the splash's own console lines), and the
// main thread's CPU time at each: on a loaded machine the wall times wait
// for other processes, the CPU time does not.
QMap<QString, qint64> g_startMarks;
QMap<QString, qint64> g_startCpuMarks;

qint64 mainThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<qint64>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

void startMarkHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    for (const char *mark :
         {"Started init appcontroller", "onInitializationFinished", "Start to display - MainWindow"}) {
        if (message.contains(QLatin1String(mark)) && !g_startMarks.contains(QLatin1String(mark))) {
            g_startMarks.insert(QLatin1String(mark), g_sinceStart.elapsed());
            g_startCpuMarks.insert(QLatin1String(mark), mainThreadCpuMs());
        }
    }
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

int startRun(const QString &dataFolder)
{
    qInstallMessageHandler(startMarkHandler);
    const qint64 beforeEngine = g_sinceStart.elapsed();
    Program program(dataFolder);
    const qint64 splashLoaded = g_sinceStart.elapsed();
    // The steps of the start, as the splash drives them.
    qint64 splashShown = -1;
    qint64 backendReady = -1;
    qint64 mainLoaded = -1;
    QObject::connect(program.controller(), &AppController::initializationFinished, [&] {
        if (backendReady < 0)
            backendReady = g_sinceStart.elapsed();
    });
    const bool usable = waitFor(
        [&] {
            QObject *splash = program.splash();
            if (splashShown < 0 && splash && splash->property("readytodisplaysplash").toBool())
                splashShown = g_sinceStart.elapsed();
            if (mainLoaded < 0 && program.mainWindow())
                mainLoaded = g_sinceStart.elapsed();
            QObject *window = program.mainWindow();
            return window && window->property("visible").toBool() && splash &&
                   splash->property("startapp").toBool();
        },
        60000, 1);
    if (!usable)
        return 1;
    std::fprintf(
        stderr,
        "start steps: application %lld, splash document %lld, splash shown %lld, backend asked %lld, "
        "backend ready %lld, main window built %lld, shown %lld ms\n",
        static_cast<long long>(beforeEngine), static_cast<long long>(splashLoaded),
        static_cast<long long>(splashShown),
        static_cast<long long>(g_startMarks.value(QStringLiteral("Started init appcontroller"), -1)),
        static_cast<long long>(g_startMarks.value(QStringLiteral("onInitializationFinished"), -1)),
        static_cast<long long>(g_startMarks.value(QStringLiteral("Start to display - MainWindow"), -1)),
        static_cast<long long>(g_sinceStart.elapsed()));
    std::fprintf(
        stderr,
        "start main-thread CPU: backend asked %lld, backend ready %lld, main window built %lld, "
        "shown %lld ms\n",
        static_cast<long long>(g_startCpuMarks.value(QStringLiteral("Started init appcontroller"), -1)),
        static_cast<long long>(g_startCpuMarks.value(QStringLiteral("onInitializationFinished"), -1)),
        static_cast<long long>(g_startCpuMarks.value(QStringLiteral("Start to display - MainWindow"), -1)),
        static_cast<long long>(mainThreadCpuMs()));
    Q_UNUSED(backendReady)
    Q_UNUSED(mainLoaded)
    figure(QStringLiteral("start to usable window"), g_sinceStart.elapsed(), "ms");
    figure(QStringLiteral("start RSS"), residentMb(), "MB");
    return 0;
}

int devicesRun(int devices, int monitorSeconds)
{
    const int chargers = std::max(1, devices / 10);
    const int receivers = std::max(0, devices - chargers);
    QTemporaryDir folder;
    const QString project = folder.filePath(QStringLiteral("linked.splproj"));
    if (!runChild({QStringLiteral("--write-project"), project, QString::number(devices),
                   QString::number(chargers), QStringLiteral("--matching")}))
        return 1;

    qputenv("SPL_SSDP_ST", searchTarget().toUtf8());
    QProcess units;
    units.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    units.start(QCoreApplication::applicationFilePath(),
                QStringList{QStringLiteral("--play"), QString::number(receivers), QString::number(chargers),
                            searchTarget()} +
                    subnetArguments());
    if (!units.waitForReadyRead(60000) || units.readLine().trimmed() != "ready") {
        std::fprintf(stderr, "the units did not start\n");
        return 1;
    }
    auto unitLines = [&units] {
        units.write("lines\n");
        units.waitForReadyRead(10000);
        return units.readLine().trimmed().toInt();
    };

    g_sinceStart.restart();
    Program program;
    if (!program.waitUsable())
        return 1;
    const qint64 usableMs = g_sinceStart.elapsed();
    figure(QStringLiteral("start to usable window"), usableMs, "ms");

    // Found: every unit is in the found list (the list is rebuilt as each arrives).
    const bool allFound = waitFor([&] { return foundUnits(program.data()) >= devices; }, 300000);
    figure(QStringLiteral("found all (since start)"), g_sinceStart.elapsed(), allFound ? "ms" : "ms TIMEOUT");
    figure(QStringLiteral("found"), foundUnits(program.data()), "units");
    idle(1000);
    figure(QStringLiteral("RSS with units found"), residentMb(), "MB");

    // Linked: the matching project opened, the proposals all queued, one confirmation.
    if (!program.open(project))
        return 1;
    const auto queued = [&] {
        return program.controller()->autoMatchDestinations().size();
    };
    waitFor([&] { return queued() >= devices; }, 60000);
    int last = -1;
    while (queued() != last) { // until the queue stops growing for a second
        last = queued();
        idle(1000);
    }
    figure(QStringLiteral("queued links"), queued(), "");
    // Signals on which the lists reload, counted while linking.
    QHash<QString, int> reloads;
    const auto countSignal = [&](const char *name, void (AppController::*signal)()) {
        return QObject::connect(program.controller(), signal,
                                [&reloads, name] { ++reloads[QLatin1String(name)]; });
    };
    const QList<QMetaObject::Connection> counters{
        countSignal("deviceOfDeviceListChanged", &AppController::deviceOfDeviceListChanged),
        countSignal("infoDeviceChanged", &AppController::infoDeviceChanged),
        countSignal("unitChanged", &AppController::unitChanged),
        countSignal("deviceOfUnmatchedDeviceDetectedChanged",
                    &AppController::deviceOfUnmatchedDeviceDetectedChanged),
        countSignal("dataOfUnmatchedDeviceDetectedChanged",
                    &AppController::dataOfUnmatchedDeviceDetectedChanged)};
    const int linesBefore = unitLines();
    LatenessProbe linkProbe;
    linkProbe.start();
    QElapsedTimer linkClock;
    linkClock.start();
    program.controller()->updateAutoMatchedDevice(-1, -1, true, 1, true, QString());
    // Linked: every unit linked and no reply outstanding; or, when a unit
    // stays unlinked, the moment the state stopped changing.
    int matched = 0;
    int pending = 0;
    auto survey = [&] {
        matched = 0;
        pending = 0;
        for (const Device *unit : program.data()->deviceList()->getDevices()) {
            matched += unit->matchedStatus() ? 1 : 0;
            pending += program.data()->pendingDeviceReplies(unit->ipAddress());
        }
    };
    qint64 settledAt = -1;
    int settledMatched = -1;
    const bool linked = waitFor(
        [&] {
            survey();
            if (pending > 0 || matched != settledMatched) {
                settledAt = -1;
                settledMatched = matched;
                return false;
            }
            if (settledAt < 0)
                settledAt = linkClock.elapsed();
            return matched == devices || linkClock.elapsed() - settledAt > 3000;
        },
        120000);
    const qint64 linkMs = settledAt < 0 ? linkClock.elapsed() : settledAt;
    for (const Device *unit : program.data()->deviceList()->getDevices()) {
        if (!unit->matchedStatus())
            std::fprintf(stderr, "not linked: %s %s\n", qPrintable(unit->modelName()),
                         qPrintable(unit->ipAddress()));
    }
    figure(QStringLiteral("link all"), linkMs, linked ? "ms" : "ms TIMEOUT");
    figure(QStringLiteral("linked"), matched, "units");
    figure(QStringLiteral("link lines received by units"), unitLines() - linesBefore, "");
    figure(QStringLiteral("link worst lateness"), linkProbe.worst(), "ms");
    for (const QMetaObject::Connection &counter : counters)
        QObject::disconnect(counter);
    for (auto it = reloads.cbegin(); it != reloads.cend(); ++it)
        std::fprintf(stderr, "while linking: %d x %s\n", it.value(), qPrintable(it.key()));
    // A second proposal round would need a second confirmation.
    figure(QStringLiteral("links still queued"), queued(), "");
    idle(2000);
    figure(QStringLiteral("RSS with units linked"), residentMb(), "MB");

    // Monitoring on the Monitor tab, every channel of every linked unit a
    // tile of its first page (as the user drags them there).
    int tiles = 0;
    if (!program.data()->pageList().isEmpty()) {
        const int page = program.data()->pageList().first()->id();
        for (const Device *unit : program.data()->deviceList()->getDevices()) {
            if (!unit->matchedStatus())
                continue;
            for (const Channel *channel : unit->getChannels()) {
                program.controller()->addGroup(page, unit->id(), channel->id());
                ++tiles;
            }
        }
    }
    figure(QStringLiteral("monitor tiles added"), tiles, "");
    units.write("notifying\n");
    units.waitForReadyRead(10000);
    figure(QStringLiteral("units sending levels"), units.readLine().trimmed().toInt(), "");
    QObject *tab = program.find(QStringLiteral("tab"));
    if (tab)
        tab->setProperty("currentIndex", 2);
    idle(3000);
    LatenessProbe probe;
    probe.start();
    const double cpu0 = processCpuSeconds();
    const double main0 = threadCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    idle(monitorSeconds * 1000);
    const double wall = clock.elapsed() / 1000.0;
    figure(QStringLiteral("monitor CPU process"), (processCpuSeconds() - cpu0) / wall, "cores");
    figure(QStringLiteral("monitor CPU main thread"), (threadCpuSeconds() - main0) / wall, "cores");
    figure(QStringLiteral("monitor worst lateness"), probe.worst(), "ms");
    figure(QStringLiteral("RSS monitoring"), residentMb(), "MB");
    figure(QStringLiteral("RSS peak"), peakResidentMb(), "MB");

    // Switching between the Monitor tab's two sub-tabs and back.
    const QList<QObject *> subTabs = program.findAll(QStringLiteral("customeMonitorTabViewid"));
    if (!subTabs.isEmpty()) {
        QList<double> switches;
        for (int i = 0; i < 6; ++i) {
            QElapsedTimer switching;
            switching.start();
            subTabs.first()->setProperty("currentIndex", (i + 1) % 2);
            QCoreApplication::processEvents();
            switches << double(switching.elapsed());
            std::fprintf(stderr, "sub-tab switch to %d: %lld ms\n", (i + 1) % 2,
                         static_cast<long long>(switching.elapsed()));
            idle(300);
        }
        std::sort(switches.begin(), switches.end());
        figure(QStringLiteral("sub-tab switch median"), switches.at(switches.size() / 2), "ms");
        figure(QStringLiteral("sub-tab switch worst"), switches.last(), "ms");
    }

    units.closeWriteChannel();
    if (!units.waitForFinished(10000))
        units.kill();
    return allFound && linked ? 0 : 1;
}

int filesRun(const QList<int> &sizes)
{
    QTemporaryDir folder;
    QStringList paths;
    for (int size : sizes) {
        const QString path = folder.filePath(QStringLiteral("units%1.splproj").arg(size));
        if (!runChild({QStringLiteral("--write-project"), path, QString::number(size),
                       QString::number(std::max(1, size / 4))}))
            return 1;
        paths << path;
    }
    g_sinceStart.restart();
    Program program;
    if (!program.waitUsable())
        return 1;
    idle(1000);
    bool ok = true;
    for (int i = 0; i < sizes.size(); ++i) {
        const int size = sizes.at(i);
        LatenessProbe probe;
        probe.start();
        QElapsedTimer clock;
        clock.start();
        if (!program.open(paths.at(i)))
            return 1;
        const bool shown = waitFor(
            [&] {
                return program.data()->deviceList()->count() == size && program.builtRows() > 0 &&
                       !program.controller()->isProjectFileBusy();
            },
            120000, 1);
        const qint64 openMs = clock.elapsed();
        idle(50); // the probe's first tick after the work
        ok = ok && shown;
        figure(QStringLiteral("open %1 units").arg(size), openMs, shown ? "ms" : "ms TIMEOUT");
        figure(QStringLiteral("open %1 worst lateness").arg(size), probe.worst(), "ms");
        figure(QStringLiteral("open %1 rows built/created").arg(size), program.builtRows(), "");
        figure(QStringLiteral("open %1 rows created").arg(size), program.rowItems(), "");
        figure(QStringLiteral("RSS after open %1").arg(size), residentMb(), "MB");
        idle(500);

        // The menu's Save writes the project's own file.
        probe.start();
        clock.restart();
        if (!program.save())
            return 1;
        // Until the whole file is on disk.
        waitFor([&] { return !program.data()->isProjectFileWorkRunning(); }, 120000, 1);
        const qint64 saveMs = clock.elapsed();
        idle(50);
        figure(QStringLiteral("save %1 units").arg(size), saveMs, "ms");
        figure(QStringLiteral("save %1 worst lateness").arg(size), probe.worst(), "ms");
        idle(500);
    }
    figure(QStringLiteral("RSS peak"), peakResidentMb(), "MB");
    return ok ? 0 : 1;
}

QList<int> numbers(const QString &text)
{
    QList<int> list;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        list << part.toInt();
    return list;
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Runs a child run and collects its figures by name.
QHash<QString, double> collect(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments + subnetArguments());
    child.waitForFinished(-1);
    QHash<QString, double> figures;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QString text = QString::fromUtf8(line);
        std::printf("  %s\n", qPrintable(text));
        const QStringList words = text.mid(34).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!words.isEmpty())
            figures.insert(text.left(34).trimmed(), words.first().toDouble());
    }
    std::fflush(stdout);
    return figures;
}

int allRuns(const QList<int> &unitCounts, const QList<int> &sizes, int monitorSeconds, int repeat)
{
    QMap<QString, QList<double>> all;
    auto add = [&all](const QString &prefix, const QHash<QString, double> &figures) {
        for (auto it = figures.cbegin(); it != figures.cend(); ++it)
            all[prefix + it.key()].append(it.value());
    };
    for (int r = 0; r < repeat; ++r) {
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        // The warm start is a later start of the same user: the compiled
        // documents cached and the data folder the first start filled.
        const QString data = home.filePath(QStringLiteral("data"));
        QDir().mkpath(data);
        std::printf("start, first (empty cache), run %d\n", r + 1);
        add(QStringLiteral("first "),
            collect({QStringLiteral("--start"), QStringLiteral("--data"), data}, environment));
        std::printf("start, warm, run %d\n", r + 1);
        add(QStringLiteral("warm "),
            collect({QStringLiteral("--start"), QStringLiteral("--data"), data}, environment));
        for (int n : unitCounts) {
            std::printf("%d units, run %d\n", n, r + 1);
            add(QStringLiteral("%1u ").arg(n),
                collect({QStringLiteral("--devices"), QString::number(n), QStringLiteral("--monitor-seconds"),
                         QString::number(monitorSeconds)},
                        environment));
        }
        if (!sizes.isEmpty()) {
            QStringList text;
            for (int s : sizes)
                text << QString::number(s);
            std::printf("projects, run %d\n", r + 1);
            add(QString(), collect({QStringLiteral("--files"), text.join(QLatin1Char(','))}, environment));
        }
    }
    std::printf("\nmedian of %d run(s):\n", repeat);
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        std::printf("%-44s %10.2f\n", qPrintable(it.key()), median(it.value()));
    return 0;
}

// Debug output of the program is dropped; warnings and errors are kept.
void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char *argv[])
{
    g_sinceStart.start();
    // As the program's entry does, before any thread.
    AllocatorArenas::limit();
    const QStringList arguments = [argc, argv] {
        QStringList list;
        for (int i = 0; i < argc; ++i)
            list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    const auto value = [&arguments](const char *option, const QString &fallback = QString()) {
        const int at = arguments.indexOf(QLatin1String(option));
        return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : fallback;
    };
    const auto has = [&arguments](const char *option) {
        return arguments.contains(QLatin1String(option));
    };

    if (has("--subnet"))
        kBase = QStringLiteral("127.0.%1.").arg(value("--subnet").toInt());
    if (has("--play") || has("--write-project")) {
        QCoreApplication app(argc, argv);
        qInstallMessageHandler(quietHandler);
        if (has("--write-project")) {
            const int at = arguments.indexOf(QStringLiteral("--write-project"));
            return writeProject(arguments.value(at + 1), arguments.value(at + 2).toInt(),
                                arguments.value(at + 3).toInt(), has("--matching"), has("--tiles"));
        }
        const int at = arguments.indexOf(QStringLiteral("--play"));
        return playUnits(arguments.value(at + 1).toInt(), arguments.value(at + 2).toInt(),
                         arguments.value(at + 3));
    }

    if (has("--all") || has("--help") || argc == 1) {
        QCoreApplication app(argc, argv);
        if (!has("--all")) {
            std::printf("scale_bench --all [--units 10,50,100] [--projects 100,500,1000] "
                        "[--monitor-seconds 60] [--repeat 1]\n");
            return 0;
        }
        return allRuns(numbers(value("--units", QStringLiteral("10,50,100"))),
                       numbers(value("--projects", QStringLiteral("100,500,1000"))),
                       value("--monitor-seconds", QStringLiteral("60")).toInt(),
                       std::max(1, value("--repeat", QStringLiteral("1")).toInt()));
    }

    // A run of the program itself, offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // The start marks are trace lines of the program and of its documents.
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false;spectrall.*.debug=true;qml.debug=true");
    qputenv("QT_QUICK_CONTROLS_1_STYLE", "Base");
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QQuickStyle::setStyle(QStringLiteral("Default"));
    ApplicationStartup app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Spectrall"));
    QCoreApplication::setApplicationName(QStringLiteral("Spectrall"));
    qInstallMessageHandler(quietHandler);
    if (has("--start"))
        return startRun(value("--data"));
    if (has("--devices"))
        return devicesRun(value("--devices").toInt(),
                          value("--monitor-seconds", QStringLiteral("60")).toInt());
    if (has("--files"))
        return filesRun(numbers(value("--files")));
    return 2;
}
