#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

namespace outsidebench {

// What /proc tells of a process: its CPU time so far, its memory and threads.
struct ProcessFigures
{
    double cpuSeconds = 0;
    double rssMb = 0;
    double peakMb = 0;
    int threads = 0;
};

ProcessFigures processFigures(qint64 pid);

void sleepMs(int ms);

// Starts `program` on the bench's cores (through taskset, which becomes the
// program: the process id is the program's).
void startPinned(QProcess &process, const QString &program, const QStringList &arguments);

// The two least busy cores this process may run on, over half a second; on
// a tie the later ones (a machine's first cores are where the system puts
// most of its own work). Other programs on the machine then do not share
// the cores the figures are taken on.
QString defaultCores();

// The cores of a taskset list ("0-3,7").
QList<int> coreList(const QString &text);

// What --busy others means: every core this process may use but the program's.
QString otherCores();

// The environment the program and the floor start with.
QProcessEnvironment startEnvironment(const QString &display, const QString &home);

// CLOCK_MONOTONIC in milliseconds, the clock of the sampler and of perf -k CLOCK_MONOTONIC.
qint64 monotonicMs();

// Polls `done` until it holds; the time it took, or -1 after timeoutMs.
qint64 until(const std::function<bool()> &done, int timeoutMs, int stepMs = 2);

// A picture of the whole screen of `display` at `path` (import -window root),
// to look at what a run saw.
void saveScreen(const QString &display, const QString &path);

// A generated project of `units` units (`chargers` of them chargers) at
// `path` (scale_bench --write-project); false when it could not be written.
bool writeProject(const QString &path, int units, int chargers, bool matching, bool tiles = false);

} // namespace outsidebench
