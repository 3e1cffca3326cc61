// The program as a user sees it. Starts the real binary as its own process,
// as tools/run.sh starts it (the default scene-graph backend: whatever the
// program picks), on a private Xvfb of 1920x1080x24, and times what shows on
// the screen, read back through MIT-SHM; input is real pointer and key
// events (XTest). Prints one line per figure: the median of the runs, the
// least and the most, and the load average of the machine when it was taken.
//
//   start      exec to the first painted frame of a usable main window (the
//              splash gone, the tab headers drawn), a warm start (a later
//              start on the same data folder and caches), and of it the part
//              after the splash's shortest showing (its first sight plus
//              500 ms), which is what the start costs the user; RSS of the whole
//              process 3 s later. Beside it, in each run, the floor: an empty
//              Qt Quick window with 20 buttons (outside_floor) started the
//              same way, exec to its painted buttons
//   monitor    for each count of --units, that many emulated units on
//              loopback (a tenth of them chargers), opened as a project whose
//              first monitor page holds their channels (up to the page's 100
//              tiles); discovery: from the first unit whose description the
//              program fetched to the last; then linked by the user's own
//              confirmation. CPU of the whole process (from /proc) on the
//              User Defined page (only at --tiles-at units), on Online
//              Device(s) as it opens and again turned to its last row (the
//              chargers' tiles come first), and on the Device List tab; each
//              sample checks the page is still shown; the units sending levels,
//              how often the window changed, RSS and threads; then clicks on
//              the tab headers and on the sub-tab headers, timed to the frame
//              that shows the new tab selected
//   files      File > Open of generated projects (four-channel units: two
//              chargers' slots and receivers' channels), timed from the Return
//              in the file dialog to the first frame with rows; File > Save
//              until the file on disk is complete. The longest freeze: a
//              pointer moved over and off the File menu header again and
//              again, the longest time until the screen answered; for the
//              open from the Return until 3 s after the rows show (what the
//              open sets off after its first rows counts too; that part also
//              on its own line); the peak memory of the open and that of the
//              save above the program's size before the open, in sizes of the
//              file (at most 1.5), and apart the memory the File menu and the
//              file dialog took before the Return (any open by the menu has
//              it) and the open's peak above that; the memory 3 s after the
//              save against the memory after the open (the save gives back what it took); the
//              read of the same file on one of the program's cores as the
//              program's file worker reads it (project_files --read), and that
//              read with the parse of the units the open's reading does, each
//              against the time of the file at 500 MB/s
//   crowd      --crowd receivers of the crowd peer (tools/crowd, on 127.--crowd-net.x.y) answer the
//              program's search: the pointer over the File menu header and
//              off it again and again for --crowd-seconds while they arrive
//              (the message that the program takes no more answered as it
//              shows), then again after Refresh in Unsynced Devices; each
//              hover timed to the frame that shows it, the longest and the
//              95th percentile (goal: 100 ms), the CPU of the process
//
// The program and the floor run pinned to two cores (taskset; by default the
// two least busy of those this process may use, --cores LIST picks others, --cores all none):
// the smallest machine the program is made for. The table gives each figure
// that has a goal as a ratio to it: the start at most twice the floor of the
// same run, every unit found within 5 s, monitoring at most 0.2 core on any
// view, RSS at most 300 MB, and the CPU per unit of each count of units at
// most that of the smallest count.
//
//   outside_bench [--repeat 5] [--units 20,100,300] [--tiles-at 100]
//                 [--projects 100,500,1000] [--monitor-seconds 20]
//                 [--only start,monitor,files] [--cores LIST|all]
//                 [--busy LIST|others] [--busy-work copy|compute] [--exe PATH]
//                 [--env NAME=VALUE]... [--no-inside] [--project-files PATH]
//   outside_bench --smoke     one floor, one warm start and 4 units monitored (CTest;
//                             with --start-only the start alone, as the sanitized builds run it)
//
// --busy keeps other cores busy for the whole run, as other work on the
// machine does: one worker pinned to each core of LIST (others: every core
// this process may use but the program's), copying two 32 MB blocks back and
// forth without end, so that it takes both the core and the memory bandwidth
// and shared caches the program's cores share with it. The workers run at the
// lowest priority: the units and Xvfb, which are not pinned, still get their
// turns on those cores. --busy-work compute has each worker compute in its
// registers instead: it takes the core and leaves memory and caches alone,
// as a machine with only the program's cores has them to itself.
//
// With --no-inside left out, scale_bench's in-process figures of the same
// steps are printed beside (its --start, --devices and --files runs).
// Everything the bench and the program send stays on 127.0.0.0/8: the program
// runs with --loopback-only, the units answer only this run's search target.

#include "xscreen.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

// ---- Settings of this run -----------------------------------------------------------

QString g_exe = QStringLiteral(SPECTRALL_EXECUTABLE);
QString g_scaleBench = QStringLiteral(SCALE_BENCH_EXECUTABLE);
QString g_floor = QStringLiteral(FLOOR_EXECUTABLE);
QString g_projectFiles = QStringLiteral(PROJECT_FILES_EXECUTABLE);
QString g_crowdPeer = QStringLiteral(CROWD_PEER_EXECUTABLE);
// The crowd's first address, 127.252.B.1 (250 units a block): apart from
// the journeys' crowds on 127.251.x.y, which may run beside the bench.
int g_crowdNet = 252;
int g_crowdBlock = 0;
QStringList g_extraEnvironment;
// The cores the program (and the floor) run on, as taskset's list; empty:
// not pinned. The units, Xvfb and the bench itself are not pinned: they
// stand for the network and the screen, not for the machine measured.
QString g_cores;
// The cores --busy keeps busy, as a taskset list; empty: none.
QString g_busy;
// What the busy workers do: "copy" (memory) or "compute" (registers only).
QString g_busyWork = QStringLiteral("copy");
int g_subnet = 0;

// The busy workers as the report names them.
QString busyCoresText()
{
    return QStringLiteral("cores %1 kept busy (%2)").arg(g_busy, g_busyWork);
}

// Where things are in the main window (1280x1000 on the 1920x1080 screen),
// relative to its top left corner.
constexpr int kTabHeaderY = 56;
constexpr int kTabWidth = 426;
constexpr uint32_t kTabSelected = 0x31404c;
constexpr uint32_t kTabUnselected = 0x2a373f;
constexpr int kSubTabY = 118;
const int kSubTabX[2] = {36, 207};
constexpr uint32_t kSubTabSelected = 0x212c33;
const QPoint kFileMenu(36, 38);
const QPoint kFileOpen(66, 109);
const QPoint kFileSave(39, 153);
const QPoint kTitleNeutral(600, 20);
// Refresh in the title bar of Unsynced Devices, after its title.
const QPoint kRefreshInTitle(135, 14);
const QPoint kOnlineTiles(500, 560); // amid the Online Device(s) tiles
constexpr int kRowColumnX = 40;
// How long the freeze probe of an open goes on after the rows show.
constexpr int kOpenSettleMs = 3000;

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

// ---- Figures ------------------------------------------------------------------------

struct Figure
{
    QList<double> values;
    QStringList loads;
    QString unit;
    QString inside;  // scale_bench's figure of the same step, when there is one
    double goal = 0; // the figure's goal (at most), 0 for none
    QString goalText;
};
QMap<QString, Figure> g_figures;
QStringList g_order;
// Figures recorded so far: a section that adds none printed nothing.
int g_recorded = 0;

void record(const QString &name, double value, const char *unit)
{
    if (!g_figures.contains(name))
        g_order << name;
    Figure &figure = g_figures[name];
    ++g_recorded;
    figure.values << value;
    figure.loads << loadAverage();
    figure.unit = QString::fromLatin1(unit);
    std::printf("  %-50s %9.2f %-6s load %s\n", qPrintable(name), value, unit,
                qPrintable(figure.loads.last()));
    std::fflush(stdout);
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

void setGoal(const QString &name, double goal, const QString &text)
{
    if (g_figures.contains(name) && goal > 0) {
        g_figures[name].goal = goal;
        g_figures[name].goalText = text;
    }
}

// The goals of the figures that have one: the start at most twice the floor
// of the same run, every unit found within 5 s, monitoring at most 0.2 core
// on any view, at most 300 MB, and a cost per unit that does not grow with
// the units (each count's against the smallest count's).
void applyGoals()
{
    const QString start = QStringLiteral("warm start -> main window painted");
    const QString floor = QStringLiteral("floor: 20 buttons -> painted");
    if (g_figures.contains(floor)) {
        const double floorMedian = median(g_figures.value(floor).values);
        setGoal(start, 2 * floorMedian, QStringLiteral("2x floor"));
        setGoal(QStringLiteral("warm start: after the splash's wait"), floorMedian,
                QStringLiteral("1x floor"));
        setGoal(QStringLiteral("first start: after the splash's wait"), 2 * floorMedian,
                QStringLiteral("2x floor"));
    }
    QMap<QString, double> smallestPerUnit; // view -> cost per unit of the smallest count
    QMap<QString, int> smallestCount;
    for (const QString &name : qAsConst(g_order)) {
        if (name.endsWith(QLatin1String("all found, first to last")))
            setGoal(name, 5000, QStringLiteral("5 s"));
        else if (name.contains(QLatin1String("monitoring CPU")))
            setGoal(name, 0.2, QStringLiteral("0.2 core"));
        else if (name.endsWith(QLatin1String("RSS")) && name.contains(QLatin1String("units:")))
            setGoal(name, 300, QStringLiteral("300 MB"));
        else if (name.endsWith(QLatin1String("peak above idle, per file size")))
            setGoal(name, 1.5, QStringLiteral("1.5x the file"));
        else if (name.endsWith(QLatin1String("RSS after save, over after open")))
            setGoal(name, 1.05, QStringLiteral("the size before"));
        const int at = name.indexOf(QLatin1String("CPU per unit"));
        if (at < 0)
            continue;
        const int units = name.section(QLatin1Char(' '), 0, 0).toInt();
        const QString view = name.mid(name.indexOf(QLatin1String(": ")) + 2); // "<view>: CPU per unit"
        if (!smallestCount.contains(view) || units < smallestCount.value(view)) {
            smallestCount[view] = units;
            smallestPerUnit[view] = median(g_figures.value(name).values);
        }
    }
    for (const QString &name : qAsConst(g_order)) {
        if (!name.contains(QLatin1String("CPU per unit")))
            continue;
        const QString view = name.mid(name.indexOf(QLatin1String(": ")) + 2);
        setGoal(name, smallestPerUnit.value(view),
                QStringLiteral("%1 units'").arg(smallestCount.value(view)));
    }
}

void printTable()
{
    applyGoals();
    std::printf("\n%-50s %9s %9s %9s %-6s %-12s %-8s %-12s %s\n", "figure (outside)", "median", "min", "max",
                "unit", "goal", "ratio", "in-process", "load averages (1, 5, 15 min) at each run");
    for (const QString &name : qAsConst(g_order)) {
        const Figure &f = g_figures.value(name);
        const QString ratio =
            f.goal > 0 ? QString::number(median(f.values) / f.goal, 'f', 2) : QStringLiteral("-");
        const QString goal = f.goal > 0 ? QString::number(f.goal, 'g', 4) + QLatin1Char(' ') + f.goalText
                                        : QStringLiteral("-");
        std::printf("%-50s %9.2f %9.2f %9.2f %-6s %-12s %-8s %-12s %s\n", qPrintable(name), median(f.values),
                    *std::min_element(f.values.begin(), f.values.end()),
                    *std::max_element(f.values.begin(), f.values.end()), qPrintable(f.unit), qPrintable(goal),
                    qPrintable(ratio), qPrintable(f.inside.isEmpty() ? QStringLiteral("-") : f.inside),
                    qPrintable(f.loads.join(QStringLiteral(" | "))));
    }
    std::printf("ratio: the median over its goal (1.00 or less holds the goal)%s%s\n",
                g_cores.isEmpty() ? "; not pinned"
                                  : qPrintable(QStringLiteral("; program and floor on cores ") + g_cores),
                g_busy.isEmpty() ? "" : qPrintable(QStringLiteral("; ") + busyCoresText()));
    std::fflush(stdout);
}

// ---- Processes ----------------------------------------------------------------------

struct ProcessFigures
{
    double cpuSeconds = 0;
    double rssMb = 0;
    double peakMb = 0;
    int threads = 0;
};

ProcessFigures processFigures(qint64 pid)
{
    ProcessFigures figures;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray text = stat.readAll();
        // The fields after the command name (which may hold spaces).
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        const double tick = double(sysconf(_SC_CLK_TCK));
        figures.cpuSeconds = (fields.value(11).toDouble() + fields.value(12).toDouble()) / tick;
    }
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            const QByteArray value = line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0);
            if (line.startsWith("VmRSS:"))
                figures.rssMb = value.toDouble() / 1024.0;
            else if (line.startsWith("VmHWM:"))
                figures.peakMb = value.toDouble() / 1024.0;
            else if (line.startsWith("Threads:"))
                figures.threads = value.toInt();
        }
    }
    return figures;
}

void sleepMs(int ms)
{
    QThread::msleep(ulong(ms));
}

// Starts `program` on the bench's cores (through taskset, which becomes the
// program: the process id is the program's).
void startPinned(QProcess &process, const QString &program, const QStringList &arguments)
{
    if (g_cores.isEmpty())
        process.start(program, arguments);
    else
        process.start(QStringLiteral("taskset"),
                      QStringList{QStringLiteral("-c"), g_cores, program} + arguments);
}

// The cores this process may run on, in order.
QList<int> allowedCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    QList<int> cores;
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return cores;
    for (int c = 0; c < CPU_SETSIZE; ++c) {
        if (CPU_ISSET(c, &set))
            cores << c;
    }
    return cores;
}

// Busy and total time of each core so far (/proc/stat, in clock ticks).
QMap<int, QPair<qint64, qint64>> coreTimes()
{
    QMap<int, QPair<qint64, qint64>> times;
    QFile stat(QStringLiteral("/proc/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return times;
    for (const QByteArray &line : stat.readAll().split('\n')) {
        if (!line.startsWith("cpu") || line.size() < 4 || line.at(3) < '0' || line.at(3) > '9')
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 5)
            continue;
        qint64 total = 0;
        for (int i = 1; i < fields.size(); ++i)
            total += fields.at(i).toLongLong();
        // idle and iowait are the core's free time.
        const qint64 idle = fields.at(4).toLongLong() + (fields.size() > 5 ? fields.at(5).toLongLong() : 0);
        times.insert(fields.at(0).mid(3).toInt(), {total - idle, total});
    }
    return times;
}

// The two least busy cores this process may run on, over half a second; on
// a tie the later ones (a machine's first cores are where the system puts
// most of its own work). Other programs on the machine then do not share
// the cores the figures are taken on.
QString defaultCores()
{
    const QList<int> cores = allowedCores();
    if (cores.size() <= 2)
        return QString();
    const auto before = coreTimes();
    QThread::msleep(500);
    const auto after = coreTimes();
    QList<QPair<double, int>> load; // share of the time busy, core
    for (const int core : cores) {
        const auto was = before.value(core);
        const auto now = after.value(core);
        const qint64 total = now.second - was.second;
        const double busy = total > 0 ? double(now.first - was.first) / double(total) : 0.0;
        // Coarse steps: noise does not decide between two idle cores.
        load.append({std::round(busy * 20.0) / 20.0, -core});
    }
    std::sort(load.begin(), load.end());
    QList<int> chosen = {-load.at(0).second, -load.at(1).second};
    std::sort(chosen.begin(), chosen.end());
    std::fprintf(stderr, "pinned to the least busy cores %d,%d\n", chosen.at(0), chosen.at(1));
    return QStringLiteral("%1,%2").arg(chosen.at(0)).arg(chosen.at(1));
}

// The cores of a taskset list ("0-3,7").
QList<int> coreList(const QString &text)
{
    QList<int> cores;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList ends = part.split(QLatin1Char('-'));
        const int first = ends.first().toInt();
        const int last = ends.last().toInt();
        for (int c = first; c <= last; ++c)
            cores << c;
    }
    return cores;
}

// What --busy others means: every core this process may use but the program's.
QString otherCores()
{
    const QList<int> program = coreList(g_cores);
    QStringList others;
    for (int c : allowedCores()) {
        if (!program.contains(c))
            others << QString::number(c);
    }
    return others.join(QLatin1Char(','));
}

// One busy worker (outside_bench --busy-worker copy|compute): copies two
// blocks back and forth, or computes in its registers, until the bench that
// started it ends.
int busyWorker(const QString &work)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() == 1)
        return 0;
    setpriority(PRIO_PROCESS, 0, 19);
    if (work == QLatin1String("compute")) {
        quint64 x = 88172645463325252ull;
        for (;;) {
            for (int i = 0; i < 1000000; ++i) {
                x ^= x << 13;
                x ^= x >> 7;
                x ^= x << 17;
            }
            // The work is the point: the compiler may not drop it as unused.
            asm volatile("" : : "r"(x));
        }
    }
    constexpr size_t kBlock = size_t(32) << 20;
    std::vector<char> a(kBlock, 1);
    std::vector<char> b(kBlock, 2);
    for (;;) {
        std::memcpy(b.data(), a.data(), kBlock);
        std::memcpy(a.data(), b.data(), kBlock);
        // The copies are the point: the compiler may not drop them as unread.
        asm volatile("" : : "r"(a.data()), "r"(b.data()) : "memory");
    }
}

// The busy workers of --busy, one pinned to each of the cores; they end with
// the bench (and with its process group when it is interrupted).
class BusyCores
{
public:
    ~BusyCores()
    {
        for (auto &worker : m_workers) {
            worker->kill();
            worker->waitForFinished(2000);
        }
    }

    bool start(const QList<int> &cores)
    {
        for (int core : cores) {
            m_workers.push_back(std::make_unique<QProcess>());
            QProcess &worker = *m_workers.back();
            worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            worker.start(QStringLiteral("taskset"), {QStringLiteral("-c"), QString::number(core),
                                                     QCoreApplication::applicationFilePath(),
                                                     QStringLiteral("--busy-worker"), g_busyWork});
            if (!worker.waitForStarted(5000))
                return false;
        }
        return true;
    }

private:
    std::vector<std::unique_ptr<QProcess>> m_workers;
};

// The environment the program and the floor start with.
QProcessEnvironment startEnvironment(const QString &display, const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QUICK_BACKEND", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QSG_RENDER_LOOP"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    for (const QString &pair : qAsConst(g_extraEnvironment))
        environment.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    return environment;
}

// Polls `done` until it holds; the time it took, or -1 after timeoutMs.
qint64 until(const std::function<bool()> &done, int timeoutMs, int stepMs = 2)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return -1;
        if (stepMs > 0)
            sleepMs(stepMs);
    }
    return clock.elapsed();
}

class Xvfb
{
public:
    ~Xvfb()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
        }
    }
    bool start()
    {
        m_process.start(QStringLiteral("Xvfb"),
                        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                         QStringLiteral("0"), QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp")});
        if (!m_process.waitForStarted(10000))
            return false;
        if (until(
                [this] {
                    m_process.waitForReadyRead(10);
                    return m_process.canReadLine();
                },
                20000, 0) < 0)
            return false;
        m_display = QStringLiteral(":") + QString::fromLatin1(m_process.readLine().trimmed());
        return true;
    }
    QString display() const { return m_display; }

private:
    QProcess m_process;
    QString m_display;
};

// The emulated units: scale_bench's player (the emulator's units on
// 127.0.<subnet>.x, answering only this run's search target).
class Units
{
public:
    ~Units()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }
    bool start(int receivers, int chargers)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(g_scaleBench,
                        {QStringLiteral("--play"), QString::number(receivers), QString::number(chargers),
                         searchTarget(), QStringLiteral("--subnet"), QString::number(g_subnet)});
        return m_process.waitForReadyRead(120000) && m_process.readLine().trimmed() == "ready";
    }
    // The player's answer to "lines" (command lines received) or to
    // "notifying" (units asked for level notifications).
    int ask(const char *question)
    {
        m_process.write(question);
        m_process.write("\n");
        if (!m_process.waitForReadyRead(10000))
            return -1;
        return m_process.readLine().trimmed().toInt();
    }
    static QString searchTarget()
    {
        return QStringLiteral("urn:spectrall-outside-bench:device:%1").arg(getpid());
    }

private:
    QProcess m_process;
};

bool writeProject(const QString &path, int units, int chargers, bool matching, bool tiles = false)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{QStringLiteral("--write-project"),
                          path,
                          QString::number(units),
                          QString::number(chargers),
                          QStringLiteral("--subnet"),
                          QString::number(g_subnet)};
    if (matching)
        arguments << QStringLiteral("--matching");
    if (tiles)
        arguments << QStringLiteral("--tiles");
    child.start(g_scaleBench, arguments);
    return child.waitForFinished(600000) && child.exitCode() == 0;
}

// One run of the program on the bench's display.
class Program
{
public:
    Program(XScreen &screen, const QString &display, const QString &home, const QStringList &arguments)
        : m_screen(screen)
    {
        QProcessEnvironment environment = startEnvironment(display, home);
        environment.insert(QStringLiteral("SPL_SSDP_ST"), Units::searchTarget());
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setStandardOutputFile(home + QStringLiteral("/program.log"), QIODevice::Append);
        m_clock.start();
        startPinned(m_process, g_exe,
                    QStringList{QStringLiteral("--loopback-only"), QStringLiteral("--data-dir"),
                                home + QStringLiteral("/data")} +
                        arguments);
        m_process.waitForStarted(30000);
    }
    ~Program()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    qint64 pid() const { return m_process.processId(); }
    qint64 sinceExec() const { return m_clock.elapsed(); }
    // When waitUsable first saw the splash on the screen (from exec), -1 when
    // it never did.
    qint64 splashAt() const { return m_splashAt; }
    bool running() const { return m_process.state() == QProcess::Running; }

    // The main window on screen: the widest top-level window of the program.
    QRect mainWindow() const
    {
        QRect best;
        for (const XScreen::TopWindow &window : m_screen.topWindows()) {
            if (window.name.startsWith(QLatin1String("Spectrall")) && window.rect.width() >= 800 &&
                window.rect.width() > best.width())
                best = window.rect;
        }
        return best;
    }
    // The splash: a picture wider than it is tall. Unsynced Devices, which
    // may come up beside the main window as soon as a unit is proposed for
    // linking, is as wide, has the same title (none yet when it is first
    // mapped) and stands upright: it is no splash.
    bool splashShown() const
    {
        for (const XScreen::TopWindow &window : m_screen.topWindows()) {
            // Its title may not be set yet when it is first mapped.
            if ((window.name.isEmpty() || window.name == QLatin1String("Spectrall")) &&
                window.rect.width() > 100 && window.rect.width() < 800 &&
                window.rect.width() > window.rect.height())
                return true;
        }
        return false;
    }
    QRect dialog(const QString &title, const QSize &size = QSize()) const
    {
        for (const XScreen::TopWindow &window : m_screen.topWindows()) {
            if (window.name == title && (size.isEmpty() || window.rect.size() == size))
                return window.rect;
        }
        return QRect();
    }

    // The window's pixel at a point relative to its corner (last grab).
    uint32_t at(int x, int y) const { return m_screen.pixel(m_window.x() + x, m_window.y() + y); }
    QPoint onScreen(const QPoint &p) const { return m_window.topLeft() + p; }
    void setWindow(const QRect &window) { m_window = window; }
    QRect window() const { return m_window; }

    int selectedTab() const
    {
        for (int i = 0; i < 3; ++i) {
            if (at(i * kTabWidth + 100, kTabHeaderY) == kTabSelected)
                return i;
        }
        return -1;
    }
    bool tabBarPainted() const
    {
        int selected = 0;
        int unselected = 0;
        for (int i = 0; i < 3; ++i) {
            const uint32_t colour = at(i * kTabWidth + 100, kTabHeaderY);
            selected += colour == kTabSelected ? 1 : 0;
            unselected += colour == kTabUnselected ? 1 : 0;
        }
        return selected == 1 && unselected == 2;
    }
    int selectedSubTab() const
    {
        for (int i = 0; i < 2; ++i) {
            if (at(kSubTabX[i], kSubTabY) == kSubTabSelected)
                return i;
        }
        return -1;
    }
    bool rowsShown() const
    {
        for (int y = 150; y < 900; y += 2) {
            const uint32_t colour = at(kRowColumnX, y);
            if (colour == 0x485459 || colour == 0x5e6d72)
                return true;
        }
        return false;
    }

    // Until the main window is painted, usable (the splash handed over).
    // A window covered by a modal question is usable too when `orShown`
    // sees that question (its dim hides the tab bar's colours).
    qint64 waitUsable(int timeoutMs = 120000, const std::function<bool()> &orShown = {})
    {
        const qint64 found = until(
            [this, &orShown] {
                if (!running())
                    return true;
                const bool splash = splashShown();
                if (splash && m_splashAt < 0)
                    m_splashAt = sinceExec();
                const QRect window = mainWindow();
                if (window.isEmpty() || splash)
                    return false;
                m_window = window;
                return m_screen.grab() && (tabBarPainted() || (orShown && orShown()));
            },
            timeoutMs);
        if (found < 0) {
            for (const XScreen::TopWindow &window : m_screen.topWindows())
                std::fprintf(stderr, "window '%s' %d,%d %dx%d\n", qPrintable(window.name), window.rect.x(),
                             window.rect.y(), window.rect.width(), window.rect.height());
            // Read where the main window was last seen: a window never
            // seen has no tab bar to tell of.
            if (m_window.isEmpty())
                std::fprintf(stderr, "the main window was never seen without the splash\n");
            else
                std::fprintf(stderr, "tab bar %06x %06x %06x\n", at(100, kTabHeaderY),
                             at(kTabWidth + 100, kTabHeaderY), at(2 * kTabWidth + 100, kTabHeaderY));
        }
        return found < 0 || !running() ? -1 : sinceExec();
    }

private:
    XScreen &m_screen;
    QProcess m_process;
    QElapsedTimer m_clock;
    qint64 m_splashAt = -1;
    QRect m_window;
};

// The red header of the "Sync Devices" confirmation: its top left corner.
QPoint findSyncBox(const XScreen &screen)
{
    for (int y = 0; y < screen.height(); y += 2) {
        for (int x = 0; x + 100 < screen.width(); x += 8) {
            if (screen.pixel(x, y) != 0xe74c3c || screen.pixel(x + 100, y) != 0xe74c3c)
                continue;
            int top = y;
            while (top > 0 && screen.pixel(x, top - 1) == 0xe74c3c)
                --top;
            int left = x;
            while (left > 0 && screen.pixel(left - 1, top + 1) == 0xe74c3c)
                --left;
            return QPoint(left, top);
        }
    }
    return QPoint();
}

// The white "Retain Settings Of" choice that a proposed link shows: its top
// left corner.
QPoint findRetainChoice(const XScreen &screen)
{
    for (int y = 0; y + 20 < screen.height(); y += 2) {
        for (int x = 0; x + 150 < screen.width(); x += 8) {
            bool white = true;
            for (int dx = 0; dx <= 150 && white; dx += 30)
                white = screen.pixel(x + dx, y) == 0xffffff && screen.pixel(x + dx, y + 8) == 0xffffff;
            if (!white)
                continue;
            int top = y;
            while (top > 0 && screen.pixel(x, top - 1) == 0xffffff)
                --top;
            int left = x;
            while (left > 0 && screen.pixel(left - 1, top + 2) == 0xffffff)
                --left;
            return QPoint(left, top);
        }
    }
    return QPoint();
}

// The chosen row of the "Retain Settings Of" question whose top left corner
// is `corner`: the question opens with "Software (Exclude Network
// Settings)" chosen, its row filled in light blue from the question's left
// edge. A point in the middle of that row, null when none shows.
QPoint findChosenChoice(const XScreen &screen, const QPoint &corner)
{
    constexpr uint32_t kChosen = 0xd3e0ee;
    const int x = corner.x() + 3;
    for (int y = corner.y(); y < screen.height(); ++y) {
        if (screen.pixel(x, y) != kChosen || screen.pixel(x + 1, y) != kChosen)
            continue;
        int bottom = y;
        while (bottom + 1 < screen.height() && screen.pixel(x, bottom + 1) == kChosen)
            ++bottom;
        if (bottom - y >= 8)
            return QPoint(x + 20, (y + bottom) / 2);
        y = bottom;
    }
    return QPoint();
}

// Unsynced Devices lists no unit (or is closed).
bool unsyncedEmpty(const XScreen &screen, const Program &program)
{
    const QRect window = program.dialog(QStringLiteral("Spectrall"), QSize(600, 700));
    if (window.isEmpty())
        return true;
    for (int y = 40; y < 400; y += 10) {
        if (screen.pixel(window.x() + 100, window.y() + y) != 0x3d474c)
            return false;
    }
    return true;
}

// A click, timed until `shown` holds on a grab of the screen. A click that
// shows nothing within 3 s is said on the output and given again, as a user
// would click again, until `timeoutMs`; -1 when it never showed.
qint64 clickUntil(XScreen &screen, const QPoint &point, const std::function<bool()> &shown,
                  int timeoutMs = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        screen.click(point.x(), point.y());
        const int wait = static_cast<int>(std::min<qint64>(3000, timeoutMs - clock.elapsed()));
        if (until([&] { return screen.grab() && shown(); }, wait, 0) >= 0)
            return clock.elapsed();
        std::printf("  a click at %d,%d showed nothing within %d ms: clicked again\n", point.x(), point.y(),
                    wait);
    }
    return -1;
}

// The freeze probe: the pointer goes over the File menu header and off it
// again and again while `busy` holds; each move is answered by the next
// frame in which the header looks different. The longest answer, or the
// time a move waited unanswered until the work was over. `answers`, when
// given, gets each answer's end (from the probe's start) and its time.
qint64 longestUnanswered(XScreen &screen, Program &program, const std::function<bool()> &busy, int timeoutMs,
                         QList<QPair<qint64, qint64>> *answers = nullptr)
{
    qint64 longest = 0;
    bool over = false;
    const QRect header(program.onScreen(kFileMenu) - QPoint(14, 8), QSize(28, 16));
    QElapsedTimer total;
    total.start();
    screen.grab();
    uint64_t before = screen.hash(header);
    while (total.elapsed() < timeoutMs) {
        over = !over;
        const QPoint target = program.onScreen(over ? kFileMenu : kTitleNeutral);
        QElapsedTimer clock;
        clock.start();
        screen.move(target.x(), target.y());
        bool answered = false;
        bool stillBusy = true;
        while (clock.elapsed() < timeoutMs) {
            screen.grab();
            const uint64_t now = screen.hash(header);
            if (now != before) {
                before = now;
                answered = true;
                break;
            }
            stillBusy = busy();
            if (!stillBusy)
                break;
        }
        // Unanswered until the work ended: the window did not take the
        // input all that time (the busy box lets hovering through).
        if (answered || !stillBusy) {
            longest = std::max(longest, clock.elapsed());
            if (answers)
                answers->append({total.elapsed(), clock.elapsed()});
        }
        if (!stillBusy || !busy())
            break;
        sleepMs(20);
    }
    screen.move(program.onScreen(kTitleNeutral).x(), program.onScreen(kTitleNeutral).y());
    return longest;
}

// ---- Runs ---------------------------------------------------------------------------

// One start of the floor: exec to the first frame that shows its window's
// background and its last button; -1 when it did not show.
qint64 floorStart(XScreen &screen, const QString &display, const QString &home)
{
    QProcess floor;
    floor.setProcessEnvironment(startEnvironment(display, home));
    floor.setProcessChannelMode(QProcess::MergedChannels);
    floor.setStandardOutputFile(home + QStringLiteral("/floor.log"), QIODevice::Append);
    QElapsedTimer clock;
    clock.start();
    startPinned(floor, g_floor, {});
    floor.waitForStarted(30000);
    const qint64 shown = until(
        [&] {
            if (floor.state() != QProcess::Running)
                return true;
            QRect window;
            for (const XScreen::TopWindow &top : screen.topWindows()) {
                if (top.name == QLatin1String("outside bench floor") && top.rect.width() >= 800)
                    window = top.rect;
            }
            if (window.isEmpty() || !screen.grab())
                return false;
            // The background, and the face of the 20th button (fifth column, fourth row).
            return screen.pixel(window.x() + 5, window.y() + 5) == 0x123456 &&
                   screen.pixel(window.x() + 20 + 4 * 212 + 100, window.y() + 20 + 3 * 72 + 50) == 0xe0e0e0;
        },
        60000);
    const qint64 took = shown < 0 || floor.state() != QProcess::Running ? -1 : clock.elapsed();
    floor.terminate();
    if (!floor.waitForFinished(10000))
        floor.kill();
    floor.waitForFinished(5000);
    return took;
}

// The splash stays at least this long on the screen; what the user waits for
// beyond it is the start's own cost.
constexpr int kSplashMinimumMs = 500;

// From the end of the splash's shortest showing (its first sight on the
// screen plus its 500 ms) to the painted main window.
void recordAfterSplashWait(const QString &name, const Program &program, qint64 usable)
{
    if (program.splashAt() < 0) {
        std::printf("  %-50s (the splash was never seen)\n", qPrintable(name));
        return;
    }
    record(name, std::max<qint64>(0, usable - program.splashAt() - kSplashMinimumMs), "ms");
}

int startRuns(XScreen &screen, const QString &display, int repeat)
{
    QTemporaryDir home;
    home.setAutoRemove(!qEnvironmentVariableIsSet("OUTSIDE_BENCH_DEBUG"));
    QDir().mkpath(home.filePath(QStringLiteral("data")));
    std::printf("start (first start fills the caches and the data folder)\n");
    {
        Program first(screen, display, home.path(), {});
        const qint64 usable = first.waitUsable();
        if (usable < 0) {
            std::fprintf(stderr, "the first start did not show a usable main window; see %s/program.log\n",
                         qPrintable(home.path()));
            return 1;
        }
        record(QStringLiteral("first start -> main window painted"), usable, "ms");
        recordAfterSplashWait(QStringLiteral("first start: after the splash's wait"), first, usable);
        sleepMs(3000);
    }
    // The floor's first start too fills the system's caches (its libraries).
    if (floorStart(screen, display, home.path()) < 0) {
        std::fprintf(stderr, "the floor did not show its window; see %s/floor.log\n",
                     qPrintable(home.path()));
        return 1;
    }
    sleepMs(1000);
    for (int r = 0; r < repeat; ++r) {
        // The floor and the program one after the other, each run: the same load.
        const qint64 floor = floorStart(screen, display, home.path());
        if (floor < 0) {
            std::fprintf(stderr, "the floor did not show its window; see %s/floor.log\n",
                         qPrintable(home.path()));
            return 1;
        }
        record(QStringLiteral("floor: 20 buttons -> painted"), floor, "ms");
        sleepMs(1000);
        Program program(screen, display, home.path(), {});
        const qint64 usable = program.waitUsable();
        if (usable < 0) {
            std::fprintf(stderr, "a warm start did not show a usable main window; see %s/program.log\n",
                         qPrintable(home.path()));
            return 1;
        }
        record(QStringLiteral("warm start -> main window painted"), usable, "ms");
        recordAfterSplashWait(QStringLiteral("warm start: after the splash's wait"), program, usable);
        sleepMs(3000);
        record(QStringLiteral("RSS after start"), processFigures(program.pid()).rssMb, "MB");
    }
    return 0;
}

// CPU of the whole process while the window shows the page measured, and
// how often the window changed (sampled ten times a second). Every sample
// checks that the page is still the one shown (`shown`): false, and no
// figures, when another page took its place.
bool monitorFigures(XScreen &screen, Program &program, Units &player, const QString &tag, int units,
                    int monitorSeconds, const std::function<bool()> &shown)
{
    const ProcessFigures before = processFigures(program.pid());
    QElapsedTimer clock;
    clock.start();
    int changes = 0;
    int samples = 0;
    uint64_t last = 0;
    while (clock.elapsed() < monitorSeconds * 1000) {
        screen.grab();
        if (!shown() || program.mainWindow() != program.window()) {
            std::fprintf(stderr, "%s: the page measured left the main window after %lld ms\n",
                         qPrintable(tag), static_cast<long long>(clock.elapsed()));
            return false;
        }
        const uint64_t now = screen.hash(program.window());
        changes += samples > 0 && now != last ? 1 : 0;
        last = now;
        ++samples;
        sleepMs(100);
    }
    const ProcessFigures after = processFigures(program.pid());
    const double cores = (after.cpuSeconds - before.cpuSeconds) / (clock.elapsed() / 1000.0);
    record(tag + QStringLiteral("units sending levels"), player.ask("notifying"), "");
    record(tag + QStringLiteral("window changed, of 10 samples/s"),
           100.0 * changes / std::max(1, samples - 1), "%");
    record(tag + QStringLiteral("monitoring CPU"), cores, "cores");
    record(tag + QStringLiteral("CPU per unit"), 1000.0 * cores / std::max(1, units), "mcore");
    return true;
}

// A page the figures are for did not show: measuring the page shown instead
// would give figures of another page.
int notShown(const char *what)
{
    std::fprintf(stderr, "%s did not show after clicks for 20 s\n", what);
    return 1;
}

int monitorRuns(XScreen &screen, const QString &display, int units, int tilesAt, int monitorSeconds,
                int repeat)
{
    const int chargers = std::max(1, units / 10);
    QTemporaryDir folder;
    const QString project = folder.filePath(QStringLiteral("linked.splproj"));
    const QString tag = QStringLiteral("%1 units: ").arg(units);
    if (!writeProject(project, units, chargers, true, true)) {
        std::fprintf(stderr,
                     "%sthe project of the units could not be written (scale_bench --write-project)\n",
                     qPrintable(tag));
        return 1;
    }
    Units player;
    if (!player.start(units - chargers, chargers)) {
        std::fprintf(stderr, "%sthe units did not start (scale_bench --play)\n", qPrintable(tag));
        return 1;
    }
    const int receivers = units - chargers;
    for (int r = 0; r < repeat; ++r) {
        QTemporaryDir home;
        home.setAutoRemove(!qEnvironmentVariableIsSet("OUTSIDE_BENCH_DEBUG"));
        QDir().mkpath(home.filePath(QStringLiteral("data")));
        if (!home.autoRemove())
            std::printf("  program folder %s\n", qPrintable(home.path()));
        player.ask("mark");
        Program program(screen, display, home.path(), {project});
        // Discovery: from the first unit whose description the program
        // fetched to the last (all of them, or 60 s).
        qint64 first = -1;
        int found = 0;
        until(
            [&] {
                found = player.ask("described");
                if (found > 0 && first < 0)
                    first = program.sinceExec();
                return found >= units || !program.running();
            },
            60000, 20);
        const qint64 last = program.sinceExec();
        // The question of the link may stand over the window by then.
        if (program.waitUsable(120000, [&] { return !findRetainChoice(screen).isNull(); }) < 0) {
            home.setAutoRemove(false);
            std::fprintf(stderr, "%sthe program showed no usable main window; see %s/program.log\n",
                         qPrintable(tag), qPrintable(home.path()));
            return 1;
        }
        record(tag + QStringLiteral("units found"), found, "");
        record(tag + QStringLiteral("all found, first to last"), first < 0 ? -1 : double(last - first), "ms");
        // The units are found and proposed for linking: the user keeps the
        // project's settings and confirms; again for every proposal, until
        // Unsynced Devices has stayed empty for 5 s and every receiver sends
        // levels.
        QElapsedTimer linking;
        linking.start();
        int confirmations = 0;
        int questions = 0;
        int questionsWithoutChoice = 0;
        qint64 emptySince = -1;
        while (linking.elapsed() < 300000) {
            screen.grab();
            const QPoint box = findSyncBox(screen);
            const QPoint choice = box.isNull() ? findRetainChoice(screen) : QPoint();
            if (!box.isNull()) {
                // "Sync Devices" (and any "Update failed" after it): OK, which has the focus.
                screen.key(QStringLiteral("Return"));
                ++confirmations;
                emptySince = -1;
                sleepMs(700);
            } else if (!choice.isNull()) {
                // "Software (Exclude Network Settings)", the choice the question
                // opens with: the project's settings go to the units, and they
                // are asked for level notifications. The question lists the
                // units it answers for above its choices, so the choice is
                // found by its look, not at a fixed place.
                ++questions;
                const QPoint software = findChosenChoice(screen, choice);
                if (software.isNull()) {
                    if (questionsWithoutChoice++ == 0)
                        std::printf("  the question at %d,%d shows no chosen row\n", choice.x(), choice.y());
                } else {
                    screen.click(software.x(), software.y());
                }
                emptySince = -1;
                sleepMs(700);
            } else if (confirmations > 0 && unsyncedEmpty(screen, program)) {
                if (emptySince < 0)
                    emptySince = linking.elapsed();
                // Every receiver asked for levels (a later proposal may
                // still come while some are not), or nothing new for 30 s.
                const qint64 empty = linking.elapsed() - emptySince;
                if ((empty > 5000 && player.ask("notifying") >= units - chargers) || empty > 30000)
                    break;
            } else {
                emptySince = -1;
            }
            sleepMs(200);
        }
        // Unsynced Devices: Close.
        screen.click(program.onScreen(QPoint(893, 821)).x(), program.onScreen(QPoint(893, 821)).y());
        std::printf("  linking took %lld ms, %d confirmation(s)\n", static_cast<long long>(linking.elapsed()),
                    confirmations);
        // Figures of units that are not linked would be figures of an idle
        // program: every receiver sends levels before anything is measured.
        if (confirmations == 0) {
            home.setAutoRemove(false);
            std::fprintf(stderr,
                         "%sno link was confirmed in %lld ms: the link question was seen %d time(s), "
                         "%d time(s) without a chosen row; %d unit(s) found; see %s/program.log\n",
                         qPrintable(tag), static_cast<long long>(linking.elapsed()), questions,
                         questionsWithoutChoice, found, qPrintable(home.path()));
            return 1;
        }
        int notifying = 0;
        until(
            [&] {
                notifying = player.ask("notifying");
                return notifying >= receivers;
            },
            60000, 500);
        if (notifying < receivers) {
            home.setAutoRemove(false);
            std::fprintf(stderr,
                         "%sonly %d of %d receivers send levels after %d confirmation(s) (%d unit(s) found); "
                         "nothing measured; see %s/program.log\n",
                         qPrintable(tag), std::max(0, notifying), receivers, confirmations, found,
                         qPrintable(home.path()));
            return 1;
        }
        // Monitor tab, User Defined: the page of the project's tiles (at
        // one count of units); then Online Device(s); then the Device List.
        program.setWindow(program.mainWindow());
        if (clickUntil(screen, program.onScreen(QPoint(2 * kTabWidth + 200, kTabHeaderY)),
                       [&] { return program.selectedTab() == 2; }) < 0)
            return notShown("the Monitor tab");
        if (units == tilesAt) {
            if (clickUntil(screen, program.onScreen(QPoint(kSubTabX[0] + 40, kSubTabY)),
                           [&] { return program.selectedSubTab() == 0; }) < 0)
                return notShown("the User Defined page");
            sleepMs(5000);
            if (qEnvironmentVariableIsSet("OUTSIDE_BENCH_DEBUG")) {
                QProcess shot;
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                environment.insert(QStringLiteral("DISPLAY"), display);
                shot.setProcessEnvironment(environment);
                shot.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                      QStringLiteral("/tmp/outside_bench_monitor.png")});
                shot.waitForFinished(30000);
            }
            if (!monitorFigures(screen, program, player, tag + QStringLiteral("User Defined page: "), units,
                                monitorSeconds,
                                [&] { return program.selectedTab() == 2 && program.selectedSubTab() == 0; }))
                return 1;
        }
        if (clickUntil(screen, program.onScreen(QPoint(kSubTabX[1] + 40, kSubTabY)),
                       [&] { return program.selectedSubTab() == 1; }) < 0)
            return notShown("the Online Device(s) page");
        sleepMs(3000);
        if (!monitorFigures(screen, program, player, tag + QStringLiteral("Online Device(s): "), units,
                            monitorSeconds,
                            [&] { return program.selectedTab() == 2 && program.selectedSubTab() == 1; }))
            return 1;
        // From about 100 units the page opens on chargers' tiles only, and no
        // receiver's meters are in view: the page again, turned to its last
        // row, where the receivers' meters are.
        program.setWindow(program.mainWindow());
        screen.wheelDown(program.onScreen(kOnlineTiles).x(), program.onScreen(kOnlineTiles).y(), 60);
        sleepMs(3000);
        if (!monitorFigures(screen, program, player, tag + QStringLiteral("Online Device(s), last row: "),
                            units, monitorSeconds,
                            [&] { return program.selectedTab() == 2 && program.selectedSubTab() == 1; }))
            return 1;
        if (clickUntil(screen, program.onScreen(QPoint(200, kTabHeaderY)),
                       [&] { return program.selectedTab() == 0; }) < 0)
            return notShown("the Device List tab");
        sleepMs(3000);
        if (!monitorFigures(screen, program, player, tag + QStringLiteral("Device List: "), units,
                            monitorSeconds, [&] { return program.selectedTab() == 0; }))
            return 1;
        const ProcessFigures after = processFigures(program.pid());
        record(tag + QStringLiteral("linked, RSS"), after.rssMb, "MB");
        record(tag + QStringLiteral("threads"), after.threads, "");

        // Tab and sub-tab switches, each to the frame that shows it.
        QList<double> tabs;
        for (int i = 0; i < 6; ++i) {
            const int to = i % 3;
            const qint64 took =
                clickUntil(screen, program.onScreen(QPoint(to * kTabWidth + 200, kTabHeaderY)),
                           [&] { return program.selectedTab() == to; });
            tabs << double(took);
            sleepMs(400);
        }
        clickUntil(screen, program.onScreen(QPoint(2 * kTabWidth + 200, kTabHeaderY)),
                   [&] { return program.selectedTab() == 2; });
        sleepMs(400);
        QList<double> subTabs;
        for (int i = 0; i < 6; ++i) {
            const int to = i % 2;
            const qint64 took = clickUntil(screen, program.onScreen(QPoint(kSubTabX[to] + 40, kSubTabY)),
                                           [&] { return program.selectedSubTab() == to; });
            subTabs << double(took);
            sleepMs(400);
        }
        std::sort(tabs.begin(), tabs.end());
        std::sort(subTabs.begin(), subTabs.end());
        record(tag + QStringLiteral("tab switch median"), median(tabs), "ms");
        record(tag + QStringLiteral("tab switch worst"), tabs.last(), "ms");
        record(tag + QStringLiteral("sub-tab switch median"), median(subTabs), "ms");
        record(tag + QStringLiteral("sub-tab switch worst"), subTabs.last(), "ms");
    }
    return 0;
}

// The read of path on one core of the program's, as its file worker reads a
// project, and that read with the parse of the units that the open's
// reading does: project_files --read, the middle of its three rounds.
void recordReadOnOneCore(const QString &tag, const QString &path, double fileMb)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QStringList arguments{QStringLiteral("--read"), path};
    if (g_cores.isEmpty())
        child.start(g_projectFiles, arguments);
    else
        child.start(QStringLiteral("taskset"),
                    QStringList{QStringLiteral("-c"),
                                g_cores.section(QLatin1Char(','), 0, 0).section(QLatin1Char('-'), 0, 0),
                                g_projectFiles} +
                        arguments);
    if (!child.waitForFinished(600000) || child.exitCode() != 0) {
        std::fprintf(stderr, "project_files --read did not end well\n");
        return;
    }
    QList<double> reads;
    QList<double> units;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QString text = QString::fromUtf8(line);
        const double ms = text.mid(34).section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty).toDouble();
        if (text.startsWith(QLatin1String("read on the worker")))
            reads << ms;
        else if (text.startsWith(QLatin1String("units parsed as read")))
            units << ms;
    }
    if (reads.isEmpty())
        return;
    // The time of the file at 500 MB/s.
    const double goalMs = fileMb / 500.0 * 1000.0;
    const double readMs = median(reads);
    const QString read = tag + QStringLiteral("read on one core (the file worker's)");
    record(read, readMs, "ms");
    setGoal(read, goalMs, QStringLiteral("500 MB/s"));
    if (units.size() == reads.size()) {
        QList<double> both;
        for (int i = 0; i < reads.size(); ++i)
            both << reads.at(i) + units.at(i);
        const QString whole = tag + QStringLiteral("read and units parsed on one core");
        record(whole, median(both), "ms");
        setGoal(whole, goalMs, QStringLiteral("500 MB/s"));
    }
}

int fileRuns(XScreen &screen, const QString &display, const QList<int> &sizes, int repeat)
{
    QTemporaryDir folder;
    for (int size : sizes) {
        const QString source = folder.filePath(QStringLiteral("units%1.splproj").arg(size));
        // Four-channel units: a quarter of them chargers, as scale_bench writes them.
        if (!writeProject(source, size, std::max(1, size / 4), false)) {
            std::fprintf(
                stderr, "the project of %d units could not be written (scale_bench --write-project)\n", size);
            return 1;
        }
        for (int r = 0; r < repeat; ++r) {
            QTemporaryDir home;
            home.setAutoRemove(!qEnvironmentVariableIsSet("OUTSIDE_BENCH_DEBUG"));
            if (!home.autoRemove())
                std::printf("  program folder %s\n", qPrintable(home.path()));
            QDir().mkpath(home.filePath(QStringLiteral("data")));
            const QString path = home.filePath(QStringLiteral("units%1.splproj").arg(size));
            QFile::copy(source, path);
            Program program(screen, display, home.path(), {});
            if (program.waitUsable() < 0) {
                std::fprintf(stderr,
                             "%d units: the program showed no usable main window; see %s/program.log\n", size,
                             qPrintable(home.path()));
                return 1;
            }
            sleepMs(1000);
            const double fileMb = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
            const double idleMb = processFigures(program.pid()).rssMb;
            // File > Open Project, the path typed into the file dialog.
            screen.click(program.onScreen(kFileMenu).x(), program.onScreen(kFileMenu).y());
            sleepMs(500);
            screen.click(program.onScreen(kFileOpen).x(), program.onScreen(kFileOpen).y());
            if (until(
                    [&] {
                        return !program.dialog(QStringLiteral("Please choose a file to import")).isEmpty();
                    },
                    20000) < 0) {
                std::fprintf(stderr, "no open dialog\n");
                return 1;
            }
            sleepMs(500);
            screen.type(path);
            sleepMs(200);
            // What the menu and the file dialog alone added (the open's
            // peak below counts them too: any open by File > Open has them).
            const double dialogMb = processFigures(program.pid()).rssMb;
            record(QStringLiteral("%1 units: RSS with the file dialog up, above idle").arg(size),
                   dialogMb - idleMb, "MB");
            QElapsedTimer clock;
            clock.start();
            qint64 openMs = -1;
            screen.key(QStringLiteral("Return"));
            // What the open sets off does not end with the first rows: the
            // probe goes on until the window has settled, kOpenSettleMs on.
            QElapsedTimer probing;
            probing.start();
            qint64 rowsAt = -1;
            QList<QPair<qint64, qint64>> answers;
            const qint64 freeze = longestUnanswered(
                screen, program,
                [&] {
                    if (rowsAt < 0 && program.rowsShown()) {
                        rowsAt = probing.elapsed();
                        openMs = clock.elapsed();
                    }
                    return rowsAt < 0 || probing.elapsed() - rowsAt < kOpenSettleMs;
                },
                120000 + kOpenSettleMs, &answers);
            if (rowsAt < 0) {
                std::fprintf(stderr, "no rows shown after the open\n");
                return 1;
            }
            qint64 afterRows = 0;
            for (const auto &answer : answers) {
                if (answer.first > rowsAt)
                    afterRows = std::max(afterRows, answer.second);
            }
            const QString tag = QStringLiteral("%1 units: ").arg(size);
            record(tag + QStringLiteral("open until rows show"), openMs, "ms");
            record(tag + QStringLiteral("open longest freeze"), freeze, "ms");
            record(tag + QStringLiteral("open longest freeze after rows show"), afterRows, "ms");
            sleepMs(2000);
            const ProcessFigures opened = processFigures(program.pid());
            record(tag + QStringLiteral("RSS after open"), opened.rssMb, "MB");
            record(tag + QStringLiteral("open's peak above idle, per file size"),
                   (opened.peakMb - idleMb) / fileMb, "x");
            record(tag + QStringLiteral("open's peak above the file dialog, per file size"),
                   (opened.peakMb - dialogMb) / fileMb, "x");
            // The save's own peak from here on.
            QFile clearRefs(QStringLiteral("/proc/%1/clear_refs").arg(program.pid()));
            if (clearRefs.open(QIODevice::WriteOnly))
                clearRefs.write("5");
            clearRefs.close();

            // File > Save: until the file on disk is rewritten whole.
            const QDateTime written = QFileInfo(path).lastModified();
            const qint64 inode = [&] {
                struct stat s
                {};
                return ::stat(QFile::encodeName(path).constData(), &s) == 0 ? qint64(s.st_ino) : -1;
            }();
            auto saved = [&] {
                struct stat s
                {};
                if (::stat(QFile::encodeName(path).constData(), &s) != 0)
                    return false;
                if (qint64(s.st_ino) == inode && QFileInfo(path).lastModified() == written)
                    return false;
                QFile file(path);
                if (!file.open(QIODevice::ReadOnly) || file.size() < 2)
                    return false;
                file.seek(file.size() - 2);
                return file.read(2).trimmed().endsWith('}');
            };
            screen.click(program.onScreen(kFileMenu).x(), program.onScreen(kFileMenu).y());
            sleepMs(500);
            clock.restart();
            screen.click(program.onScreen(kFileSave).x(), program.onScreen(kFileSave).y());
            const qint64 saveFreeze = longestUnanswered(
                screen, program, [&] { return !saved(); }, 120000);
            until(saved, 120000);
            record(tag + QStringLiteral("save until written"), clock.elapsed(), "ms");
            record(tag + QStringLiteral("save longest freeze"), saveFreeze, "ms");
            const double peakMb = processFigures(program.pid()).peakMb;
            record(tag + QStringLiteral("RSS peak of the save"), peakMb, "MB");
            // The open's and the save's peak over the program's size before the
            // open, in sizes of the file; and the memory given back after the save.
            record(tag + QStringLiteral("save's peak above idle, per file size"), (peakMb - idleMb) / fileMb,
                   "x");
            sleepMs(3000);
            record(tag + QStringLiteral("RSS after save, over after open"),
                   processFigures(program.pid()).rssMb / opened.rssMb, "x");
            recordReadOnOneCore(tag, path, fileMb);
        }
    }
    return 0;
}

// scale_bench's figures of the same steps, put beside the outside ones.
// The crowd peer (tools/crowd): that many receivers on 127.252.B.x in one
// process, answering this run's search target; the program is told its port.
class CrowdPeer
{
public:
    ~CrowdPeer()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }
    bool start(int units)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(g_crowdPeer,
                        {QStringLiteral("--units"), QString::number(units), QStringLiteral("--block"),
                         QString::number(g_crowdBlock), QStringLiteral("--net"), QString::number(g_crowdNet),
                         QStringLiteral("--search-target"), Units::searchTarget()});
        QByteArray out;
        while (!out.contains('\n') && m_process.waitForReadyRead(120000))
            out += m_process.readAllStandardOutput();
        const int at = out.indexOf("ssdp ");
        m_port = at >= 0 ? out.mid(at + 5).trimmed().toInt() : 0;
        return m_port > 0;
    }
    int port() const { return m_port; }

private:
    QProcess m_process;
    int m_port = 0;
};

// CLOCK_MONOTONIC in milliseconds, the clock of the sampler and of perf -k CLOCK_MONOTONIC.
qint64 monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// The dialog of Unsynced Devices (600x700, titled as the program).
QRect unsyncedDialog(const XScreen &screen)
{
    for (const XScreen::TopWindow &window : screen.topWindows()) {
        if ((window.name.isEmpty() || window.name == QLatin1String("Spectrall")) &&
            window.rect.size() == QSize(600, 700))
            return window.rect;
    }
    return QRect();
}

// A message over the windows (as the limit's is told): a small top window.
bool questionShown(const XScreen &screen)
{
    for (const XScreen::TopWindow &window : screen.topWindows()) {
        if (window.rect.width() > 200 && window.rect.width() < 600 && window.rect.height() < 400)
            return true;
    }
    return false;
}

// The hover answers of a probe: their longest and their 95th percentile.
void recordHovers(const QString &tag, const QList<QPair<qint64, qint64>> &answers, qint64 longest)
{
    QList<double> times;
    for (const auto &answer : answers)
        times << double(answer.second);
    std::sort(times.begin(), times.end());
    const double p95 =
        times.isEmpty() ? -1 : times.at(std::min<int>(times.size() - 1, times.size() * 95 / 100));
    record(tag + QStringLiteral("hover answered, longest"), double(longest), "ms");
    record(tag + QStringLiteral("hover answered, p95"), p95, "ms");
    record(tag + QStringLiteral("hovers"), times.size(), "");
}

// A crowd of --crowd units answers the program's search: the pointer goes
// over the File menu header and off it again and again for --crowd-seconds
// while they arrive (the message that the program takes no more is
// answered as it shows), then once more after Refresh in Unsynced Devices.
// Each hover is timed to the frame that shows it.
int crowdRuns(XScreen &screen, const QString &display, int units, int seconds, int repeat)
{
    // OUTSIDE_BENCH_SLOW_HOVER=MS: each hover answered in MS or more is told
    // with the monotonic time of its move, to be laid beside a sampler's
    // record of the program (bench/outside/threadsampler.py).
    const qint64 slowHoverMs = qEnvironmentVariableIsSet("OUTSIDE_BENCH_SLOW_HOVER")
                                   ? qEnvironmentVariableIntValue("OUTSIDE_BENCH_SLOW_HOVER")
                                   : std::numeric_limits<qint64>::max();
    const QString tag = QStringLiteral("crowd of %1: ").arg(units);
    CrowdPeer crowd;
    if (!crowd.start(units)) {
        std::fprintf(stderr, "%sthe crowd peer did not start (%s)\n", qPrintable(tag),
                     qPrintable(g_crowdPeer));
        return 1;
    }
    const QStringList extra = g_extraEnvironment;
    g_extraEnvironment << QStringLiteral("SPL_SSDP_TARGET=127.0.0.1:%1").arg(crowd.port());
    int result = 0;
    for (int r = 0; r < repeat && result == 0; ++r) {
        QTemporaryDir home;
        home.setAutoRemove(!qEnvironmentVariableIsSet("OUTSIDE_BENCH_DEBUG"));
        QDir().mkpath(home.filePath(QStringLiteral("data")));
        Program program(screen, display, home.path(), {});
        // The first units may be told before the window is seen usable, and
        // Unsynced Devices (as large as the splash) may stand beside it.
        const qint64 usable = until(
            [&] {
                const QRect window = program.mainWindow();
                if (!program.running() || window.isEmpty())
                    return !program.running();
                program.setWindow(window);
                return screen.grab() && (program.tabBarPainted() || questionShown(screen));
            },
            120000);
        if (usable < 0 || !program.running()) {
            home.setAutoRemove(false);
            std::fprintf(stderr, "%sno usable main window; see %s/program.log\n", qPrintable(tag),
                         qPrintable(home.path()));
            result = 1;
            break;
        }
        // The pointer over the File menu header and off it again and again
        // for ms: each move timed to the frame in which the header looks
        // different. A question over the window (the limit's message, told
        // once) takes the input: OK, as the user would; the move it stood
        // over is not counted.
        const QRect header(program.onScreen(kFileMenu) - QPoint(14, 8), QSize(28, 16));
        const auto questionAnswered = [&] {
            if (!questionShown(screen))
                return false;
            screen.key(QStringLiteral("Return"));
            return true;
        };
        const auto probe = [&](const QString &step, int ms) {
            QElapsedTimer total;
            total.start();
            QList<QPair<qint64, qint64>> answers;
            qint64 longest = 0;
            bool over = false;
            screen.move(program.onScreen(kTitleNeutral).x(), program.onScreen(kTitleNeutral).y());
            sleepMs(200);
            screen.grab();
            uint64_t before = screen.hash(header);
            QElapsedTimer looked;
            looked.start();
            while (total.elapsed() < ms) {
                over = !over;
                const QPoint target = program.onScreen(over ? kFileMenu : kTitleNeutral);
                QElapsedTimer clock;
                clock.start();
                const qint64 movedAt = monotonicMs();
                screen.move(target.x(), target.y());
                bool question = false;
                bool answered = false;
                while (!answered && clock.elapsed() < 60000) {
                    screen.grab();
                    const uint64_t now = screen.hash(header);
                    answered = now != before;
                    before = now;
                    if (!answered && looked.elapsed() > 100) {
                        looked.restart();
                        question = questionAnswered() || question;
                    }
                }
                if (answered && !question && clock.elapsed() >= slowHoverMs)
                    std::fprintf(stderr,
                                 "%s%sslow hover: moved at %lld ms (monotonic), answered in %lld ms\n",
                                 qPrintable(tag), qPrintable(step), movedAt, clock.elapsed());
                if (answered && !question) {
                    answers.append({total.elapsed(), clock.elapsed()});
                    longest = std::max(longest, clock.elapsed());
                } else if (!answered) {
                    std::fprintf(stderr, "%s%sa hover unanswered for 60 s\n", qPrintable(tag),
                                 qPrintable(step));
                    longest = std::max(longest, clock.elapsed());
                }
                sleepMs(20);
            }
            screen.move(program.onScreen(kTitleNeutral).x(), program.onScreen(kTitleNeutral).y());
            const ProcessFigures figures = processFigures(program.pid());
            recordHovers(tag + step, answers, longest);
            record(tag + step + QStringLiteral("RSS"), figures.rssMb, "MB");
        };
        const ProcessFigures before = processFigures(program.pid());
        QElapsedTimer arriving;
        arriving.start();
        probe(QStringLiteral("while they arrive: "), seconds * 1000);
        const ProcessFigures arrived = processFigures(program.pid());
        record(tag + QStringLiteral("while they arrive: main process CPU"),
               (arrived.cpuSeconds - before.cpuSeconds) / (arriving.elapsed() / 1000.0), "cores");
        const QRect dialog = unsyncedDialog(screen);
        if (dialog.isEmpty()) {
            home.setAutoRemove(false);
            std::fprintf(stderr, "%sUnsynced Devices did not show; see %s/program.log\n", qPrintable(tag),
                         qPrintable(home.path()));
            result = 1;
            break;
        }
        if (qEnvironmentVariableIsSet("OUTSIDE_BENCH_DEBUG")) {
            QProcess shot;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("DISPLAY"), display);
            shot.setProcessEnvironment(environment);
            shot.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                  QStringLiteral("/tmp/outside_bench_crowd.png")});
            shot.waitForFinished(30000);
        }
        // Refresh: the button after the title in the dialog's title bar. The
        // program locks its window while it asks the units again (for a
        // second, its busy screen): the first hover after the click is
        // answered once the lock is gone, a figure of its own.
        screen.click(dialog.x() + kRefreshInTitle.x(), dialog.y() + kRefreshInTitle.y());
        QElapsedTimer refresh;
        refresh.start();
        screen.grab();
        const uint64_t idle = screen.hash(header);
        screen.move(program.onScreen(kFileMenu).x(), program.onScreen(kFileMenu).y());
        const qint64 first = until([&] { return screen.grab() && screen.hash(header) != idle; }, 60000, 0);
        record(tag + QStringLiteral("Refresh: first hover answered after"),
               first < 0 ? -1.0 : double(refresh.elapsed()), "ms");
        probe(QStringLiteral("after Refresh: "), seconds * 1000);
    }
    g_extraEnvironment = extra;
    return result;
}

void insideFigures(const QList<int> &sizes, int units, int monitorSeconds, bool start, bool monitor,
                   bool files)
{
    auto run = [](const QStringList &arguments) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(g_scaleBench,
                    arguments + QStringList{QStringLiteral("--subnet"), QString::number(g_subnet)});
        child.waitForFinished(-1);
        QHash<QString, double> figures;
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            const QString text = QString::fromUtf8(line);
            const QStringList words = text.mid(34).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (!words.isEmpty())
                figures.insert(text.left(34).trimmed(), words.first().toDouble());
        }
        return figures;
    };
    const auto put = [](const QString &outside, const QHash<QString, double> &figures,
                        const QString &inside) {
        if (g_figures.contains(outside) && figures.contains(inside))
            g_figures[outside].inside = QString::number(figures.value(inside), 'f', 2) + QLatin1Char('*');
    };
    std::printf("in-process figures (scale_bench) ...\n");
    std::fflush(stdout);
    if (start) {
        QTemporaryDir data;
        run({QStringLiteral("--start"), QStringLiteral("--data"), data.path()});
        const auto warm = run({QStringLiteral("--start"), QStringLiteral("--data"), data.path()});
        put(QStringLiteral("warm start -> main window painted"), warm,
            QStringLiteral("start to usable window"));
        put(QStringLiteral("RSS after start"), warm, QStringLiteral("start RSS"));
    }
    if (monitor) {
        const auto figures = run({QStringLiteral("--devices"), QString::number(units),
                                  QStringLiteral("--monitor-seconds"), QString::number(monitorSeconds)});
        const QString tag = QStringLiteral("%1 units: ").arg(units);
        put(tag + QStringLiteral("User Defined page: monitoring CPU"), figures,
            QStringLiteral("monitor CPU process"));
        put(tag + QStringLiteral("linked, RSS"), figures, QStringLiteral("RSS monitoring"));
        put(tag + QStringLiteral("sub-tab switch median"), figures, QStringLiteral("sub-tab switch median"));
        put(tag + QStringLiteral("sub-tab switch worst"), figures, QStringLiteral("sub-tab switch worst"));
    }
    if (files && !sizes.isEmpty()) {
        QStringList text;
        for (int s : sizes)
            text << QString::number(s);
        const auto figures = run({QStringLiteral("--files"), text.join(QLatin1Char(','))});
        for (int s : sizes) {
            const QString tag = QStringLiteral("%1 units: ").arg(s);
            put(tag + QStringLiteral("open until rows show"), figures,
                QStringLiteral("open %1 units").arg(s));
            put(tag + QStringLiteral("open longest freeze"), figures,
                QStringLiteral("open %1 worst lateness").arg(s));
            put(tag + QStringLiteral("RSS after open"), figures, QStringLiteral("RSS after open %1").arg(s));
            put(tag + QStringLiteral("save until written"), figures, QStringLiteral("save %1 units").arg(s));
            put(tag + QStringLiteral("save longest freeze"), figures,
                QStringLiteral("save %1 worst lateness").arg(s));
        }
    }
}

// Interrupted: Xvfb, the program and the units go too (they share the
// bench's process group).
void stopAll(int signal)
{
    std::signal(signal, SIG_DFL);
    ::kill(0, signal);
}

QList<int> numbers(const QString &text)
{
    QList<int> list;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        list << part.toInt();
    return list;
}

// A section ran: it returned 0, it printed figures, and every figure of the
// units sending levels it printed counts some. Otherwise it says what it saw
// and the run fails.
struct SectionMark
{
    int recorded = g_recorded;
    int names = g_order.size();
};

int sectionResult(const QString &section, int result, const SectionMark &before)
{
    if (result != 0) {
        std::fprintf(stderr, "the %s section could not run (see above)\n", qPrintable(section));
        return 1;
    }
    if (g_recorded == before.recorded) {
        std::fprintf(stderr, "the %s section printed no figure\n", qPrintable(section));
        return 1;
    }
    int failed = 0;
    for (const QString &name : g_order.mid(before.names)) {
        if (!name.endsWith(QLatin1String("units sending levels")))
            continue;
        const QList<double> &values = g_figures.value(name).values;
        if (std::any_of(values.begin(), values.end(), [](double v) { return v <= 0; })) {
            std::fprintf(stderr, "the %s section measured no unit: \"%s\" was 0\n", qPrintable(section),
                         qPrintable(name));
            failed = 1;
        }
    }
    return failed;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    setpgid(0, 0);
    std::signal(SIGINT, stopAll);
    std::signal(SIGTERM, stopAll);
    std::signal(SIGHUP, stopAll);
    const QStringList arguments = QCoreApplication::arguments();
    const auto value = [&arguments](const char *option, const QString &fallback = QString()) {
        const int at = arguments.indexOf(QLatin1String(option));
        return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : fallback;
    };
    const auto has = [&arguments](const char *option) {
        return arguments.contains(QLatin1String(option));
    };
    if (has("--help")) {
        std::printf(
            "outside_bench [--repeat 5] [--units 20,100,300] [--tiles-at 100] [--projects 100,500,1000]\n"
            "              [--monitor-seconds 20] [--only start,monitor,files] [--cores 13,14|all]\n"
            "              [--busy LIST|others] [--busy-work copy|compute] [--exe PATH]\n"
            "              [--project-files PATH] [--crowd 10000] [--crowd-seconds 40] [--crowd-net 252]\n"
            "              [--env NAME=VALUE]... [--no-inside]\n"
            "outside_bench --smoke [--start-only]\n");
        return 0;
    }
    if (has("--busy-worker"))
        return busyWorker(value("--busy-worker"));
    g_exe = value("--exe", g_exe);
    g_projectFiles = value("--project-files", g_projectFiles);
    g_cores = value("--cores", defaultCores());
    if (g_cores == QLatin1String("all"))
        g_cores.clear();
    for (int i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--env"))
            g_extraEnvironment << arguments.at(i + 1);
    }
    // Third octet of the units' loopback addresses, different for each run.
    g_subnet = 100 + int(getpid() % 150);

    g_busy = value("--busy");
    g_busyWork = value("--busy-work", g_busyWork);
    if (g_busyWork != QLatin1String("copy") && g_busyWork != QLatin1String("compute")) {
        std::fprintf(stderr, "--busy-work takes copy or compute\n");
        return 2;
    }
    if (g_busy == QLatin1String("others"))
        g_busy = otherCores();
    BusyCores busyCores;
    if (!g_busy.isEmpty() && !busyCores.start(coreList(g_busy))) {
        std::fprintf(stderr, "the busy workers did not start (taskset?)\n");
        return 1;
    }

    Xvfb xvfb;
    if (!xvfb.start()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    XScreen screen;
    if (!screen.open(xvfb.display())) {
        std::fprintf(stderr, "cannot read the screen of %s (MIT-SHM, XTest)\n", qPrintable(xvfb.display()));
        return 1;
    }
    std::printf("program %s on Xvfb %s, %s, %s, load %s\n", qPrintable(g_exe), qPrintable(xvfb.display()),
                qPrintable(g_cores.isEmpty() ? QStringLiteral("not pinned")
                                             : QStringLiteral("pinned to cores ") + g_cores),
                qPrintable(g_busy.isEmpty() ? QStringLiteral("no busy workers") : busyCoresText()),
                qPrintable(loadAverage()));

    if (has("--smoke")) {
        // One floor and one warm start, and a few units linked and monitored:
        // figures that show the bench still reads the windows and still
        // links through the program's question.
        int result = 0;
        SectionMark before;
        result |= sectionResult(QStringLiteral("start"), startRuns(screen, xvfb.display(), 1), before);
        // A sanitized program (--start-only) links many times slower than
        // the waits of a link are made for: its smoke reads the start alone.
        if (!has("--start-only")) {
            before = SectionMark();
            result |= sectionResult(QStringLiteral("monitor (4 units)"),
                                    monitorRuns(screen, xvfb.display(), 4, 0, 2, 1), before);
        }
        printTable();
        return result;
    }
    const int repeat = std::max(1, value("--repeat", QStringLiteral("5")).toInt());
    const QList<int> unitCounts = numbers(value("--units", QStringLiteral("20,100,300")));
    const int tilesAt = value("--tiles-at", QStringLiteral("100")).toInt();
    const int monitorSeconds = value("--monitor-seconds", QStringLiteral("20")).toInt();
    const QList<int> sizes = numbers(value("--projects", QStringLiteral("100,500,1000")));
    const QStringList only = value("--only", QStringLiteral("start,monitor,files,crowd"))
                                 .split(QLatin1Char(','), Qt::SkipEmptyParts);
    int result = 0;
    if (only.contains(QLatin1String("start"))) {
        const SectionMark before;
        result |= sectionResult(QStringLiteral("start"), startRuns(screen, xvfb.display(), repeat), before);
    }
    if (only.contains(QLatin1String("monitor"))) {
        for (int units : unitCounts) {
            const SectionMark before;
            result |= sectionResult(
                QStringLiteral("monitor (%1 units)").arg(units),
                monitorRuns(screen, xvfb.display(), units, tilesAt, monitorSeconds, repeat), before);
        }
    }
    if (only.contains(QLatin1String("files"))) {
        const SectionMark before;
        result |=
            sectionResult(QStringLiteral("files"), fileRuns(screen, xvfb.display(), sizes, repeat), before);
    }
    if (only.contains(QLatin1String("crowd"))) {
        const SectionMark before;
        const int crowdUnits = value("--crowd", QStringLiteral("10000")).toInt();
        // Two benches at once: each crowd on its own 127.NET.x.y.
        g_crowdNet = qBound(1, value("--crowd-net", QStringLiteral("252")).toInt(), 254);
        result |= sectionResult(QStringLiteral("crowd"),
                                crowdRuns(screen, xvfb.display(), crowdUnits,
                                          value("--crowd-seconds", QStringLiteral("40")).toInt(), 1),
                                before);
    }
    if (!has("--no-inside"))
        insideFigures(sizes, tilesAt, monitorSeconds, only.contains(QLatin1String("start")),
                      only.contains(QLatin1String("monitor")), only.contains(QLatin1String("files")));
    printTable();
    return result;
}
