#include "benchfigures.h"
#include "benchprocesses.h"
#include "benchprogram.h"
#include "screenfinders.h"
#include "sections.h"
#include "units.h"
#include "windowlayout.h"
#include "xscreen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace outsidebench {

namespace {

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

} // namespace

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
            if (qEnvironmentVariableIsSet("OUTSIDE_BENCH_DEBUG"))
                saveScreen(display, QStringLiteral("/tmp/outside_bench_monitor.png"));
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
        // OUTSIDE_BENCH_SLOW_SWITCH=MS: each switch shown in MS or more is
        // told with the monotonic time of its click, to be laid beside a
        // sampler's record of the program (bench/outside/threadsampler.py).
        const qint64 slowSwitchMs = qEnvironmentVariableIsSet("OUTSIDE_BENCH_SLOW_SWITCH")
                                        ? qEnvironmentVariableIntValue("OUTSIDE_BENCH_SLOW_SWITCH")
                                        : std::numeric_limits<qint64>::max();
        if (slowSwitchMs != std::numeric_limits<qint64>::max())
            std::fprintf(stderr, "%sswitches of program %lld\n", qPrintable(tag),
                         static_cast<long long>(program.pid()));
        const auto told = [&](const char *what, int to, qint64 clickedAt, qint64 took) {
            if (took >= slowSwitchMs)
                std::fprintf(stderr,
                             "%sslow %s switch to %d: clicked at %lld ms (monotonic), shown in %lld ms\n",
                             qPrintable(tag), what, to, static_cast<long long>(clickedAt),
                             static_cast<long long>(took));
        };
        QList<double> tabs;
        for (int i = 0; i < 6; ++i) {
            const int to = i % 3;
            const qint64 clickedAt = monotonicMs();
            const qint64 took =
                clickUntil(screen, program.onScreen(QPoint(to * kTabWidth + 200, kTabHeaderY)),
                           [&] { return program.selectedTab() == to; });
            told("tab", to, clickedAt, took);
            tabs << double(took);
            sleepMs(400);
        }
        clickUntil(screen, program.onScreen(QPoint(2 * kTabWidth + 200, kTabHeaderY)),
                   [&] { return program.selectedTab() == 2; });
        sleepMs(400);
        QList<double> subTabs;
        for (int i = 0; i < 6; ++i) {
            const int to = i % 2;
            const qint64 clickedAt = monotonicMs();
            const qint64 took = clickUntil(screen, program.onScreen(QPoint(kSubTabX[to] + 40, kSubTabY)),
                                           [&] { return program.selectedSubTab() == to; });
            told("sub-tab", to, clickedAt, took);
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

} // namespace outsidebench
