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
//   scan       a spectrum analyser's trace of --scan-points lines (2,000,000),
//              above the threshold at every other kHz, read into the RF Scan
//              window by its RF Explorer button; from the Return in the file
//              dialog until the busy box has gone and the program is idle,
//              the longest time its turning indicator stood still (the
//              window did not answer; goal: 250 ms), the memory after the
//              import, and after the window was closed without applying, each
//              above that before the import (the file dialog opened and
//              cancelled once before); then the same again: the memory after
//              the second close above that after the first (goal: 5 MB, the
//              scan not kept holds nothing; what the first leaves is the C
//              library's pools, used again)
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

#include "benchfigures.h"
#include "benchprocesses.h"
#include "benchsettings.h"
#include "busycores.h"
#include "sections.h"
#include "xscreen.h"
#include "xvfb.h"

#include <QCoreApplication>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <unistd.h>

using namespace outsidebench;

namespace {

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
            "              [--monitor-seconds 20] [--only start,monitor,files,scan,crowd] [--cores "
            "13,14|all]\n"
            "              [--scan-points 2000000]\n"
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
    const QStringList only = value("--only", QStringLiteral("start,monitor,files,scan,crowd"))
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
    if (only.contains(QLatin1String("scan"))) {
        const SectionMark before;
        result |=
            sectionResult(QStringLiteral("scan"),
                          userScanRuns(screen, xvfb.display(),
                                       value("--scan-points", QStringLiteral("2000000")).toInt(), repeat),
                          before);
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
