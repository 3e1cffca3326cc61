/*
 * Holds what the bench needs from the system around the measured program: choosing cores and
 * starting processes on them, reading CPU time and memory from /proc, polling with a time limit,
 * and running helper programs. Core choice and pinning meet in g_cores: defaultCores proposes a
 * list in taskset's form, startPinned passes g_cores on, and otherCores gives the allowed cores
 * outside it. Failures are reported through plain return values such as zeros, an empty text, -1
 * or false, so callers have to check for them.
 */
#include "benchprocesses.h"

#include "benchsettings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sched.h>
#include <time.h>
#include <unistd.h>

namespace outsidebench {

namespace {

// The cores this process may run on, in order.
QList<int> allowedCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    QList<int> cores;
    // An empty list on failure makes defaultCores give no cores, the same as on a machine too
    // small to pin.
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
        // Keeps "cpu0", "cpu1" and so on; the summary line "cpu " has a space as its fourth
        // character and is skipped, as are the other counters.
        if (!line.startsWith("cpu") || line.size() < 4 || line.at(3) < '0' || line.at(3) > '9')
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 5)
            continue;
        // For "cpu3 100 0 50 800 50" the total is 1000, the free time 850 and so the busy time
        // 150, stored under core 3.
        qint64 total = 0;
        for (int i = 1; i < fields.size(); ++i)
            total += fields.at(i).toLongLong();
        // idle and iowait are the core's free time.
        const qint64 idle = fields.at(4).toLongLong() + (fields.size() > 5 ? fields.at(5).toLongLong() : 0);
        times.insert(fields.at(0).mid(3).toInt(), {total - idle, total});
    }
    return times;
}

} // namespace

// A process that is gone leaves the figures at 0, since neither file opens. The CPU time counts
// from the process's start, so the cost of a span is the difference of two calls.
ProcessFigures processFigures(qint64 pid)
{
    ProcessFigures figures;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        // Searching for the last ')' also copes with a command name that holds one. The list then
        // starts at the state, the third field of the line, so 11 and 12 are user and system time:
        // 150 and 50 ticks at 100 per second give 2 s.
        const QByteArray text = stat.readAll();
        // The fields after the command name (which may hold spaces).
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        const double tick = double(sysconf(_SC_CLK_TCK));
        figures.cpuSeconds = (fields.value(11).toDouble() + fields.value(12).toDouble()) / tick;
    }
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            // "VmRSS:   204800 kB" gives "204800", which is 200 MB after the division by 1024. A
            // line without a colon is taken whole and matches none of the names below.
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

void startPinned(QProcess &process, const QString &program, const QStringList &arguments)
{
    if (g_cores.isEmpty())
        process.start(program, arguments);
    else
        process.start(QStringLiteral("taskset"),
                      QStringList{QStringLiteral("-c"), g_cores, program} + arguments);
}

QString defaultCores()
{
    const QList<int> cores = allowedCores();
    // With one or two cores there is nothing to choose, and the empty text makes startPinned run
    // the program directly.
    if (cores.size() <= 2)
        return QString();
    // The counters run since boot, so only the difference of two readings tells how busy a core is
    // now.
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
    // Core numbers are stored negated so that an ascending sort puts the higher core first on a
    // tie: cores 2 and 7 at 1% and 2% both round to 0, and -7 comes before -2.
    std::sort(load.begin(), load.end());
    // Two entries surely exist, as more than two cores passed the check above. The signs are
    // turned back here.
    QList<int> chosen = {-load.at(0).second, -load.at(1).second};
    std::sort(chosen.begin(), chosen.end());
    std::fprintf(stderr, "pinned to the least busy cores %d,%d\n", chosen.at(0), chosen.at(1));
    return QStringLiteral("%1,%2").arg(chosen.at(0)).arg(chosen.at(1));
}

QList<int> coreList(const QString &text)
{
    QList<int> cores;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList ends = part.split(QLatin1Char('-'));
        // A part without a dash is its own first and last, so "0-3,7" gives 0, 1, 2, 3, 7. A range
        // written backwards adds nothing.
        const int first = ends.first().toInt();
        const int last = ends.last().toInt();
        for (int c = first; c <= last; ++c)
            cores << c;
    }
    return cores;
}

QString otherCores()
{
    // An empty g_cores excludes nothing, so every allowed core is returned.
    const QList<int> program = coreList(g_cores);
    QStringList others;
    for (int c : allowedCores()) {
        if (!program.contains(c))
            others << QString::number(c);
    }
    return others.join(QLatin1Char(','));
}

QProcessEnvironment startEnvironment(const QString &display, const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Cleared so that the caller's own display and rendering settings do not carry over into the
    // measured program.
    for (const char *name : {"QT_QUICK_BACKEND", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QSG_RENDER_LOOP"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    // Inserted last, so an extra pair can override the values above or bring back a removed one.
    // Only the first '=' splits: "A=b=c" sets A to "b=c".
    for (const QString &pair : qAsConst(g_extraEnvironment))
        environment.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    return environment;
}

qint64 monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Tests the condition before the clock, so it runs at least once even with a timeout of 0, and a
// condition that comes true during the last sleep still counts. A step of 0 polls without
// sleeping. The calling thread is blocked throughout.
qint64 until(const std::function<bool()> &done, int timeoutMs, int stepMs)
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

void saveScreen(const QString &display, const QString &path)
{
    QProcess shot;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    shot.setProcessEnvironment(environment);
    shot.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path});
    // Waits until the picture is taken, at most 30 s, so the screen is not changed by the caller's
    // next step meanwhile.
    shot.waitForFinished(30000);
}

bool writeProject(const QString &path, int units, int chargers, bool matching, bool tiles)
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
    // Allows ten minutes for large projects. A child that cannot start or runs out of time fails
    // the first test, and its error output has already gone to the bench's own.
    return child.waitForFinished(600000) && child.exitCode() == 0;
}

} // namespace outsidebench
