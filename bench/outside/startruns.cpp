#include "benchfigures.h"
#include "benchprocesses.h"
#include "benchprogram.h"
#include "benchsettings.h"
#include "sections.h"
#include "xscreen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace outsidebench {

namespace {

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

} // namespace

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

} // namespace outsidebench
