#include "benchfigures.h"
#include "benchprocesses.h"
#include "benchprogram.h"
#include "benchsettings.h"
#include "crowdpeer.h"
#include "screenfinders.h"
#include "sections.h"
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

// How long the header stays the same after the click on Refresh before its
// look is taken as that of the locked window.
constexpr qint64 kSettledMs = 250;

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

} // namespace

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
        if (qEnvironmentVariableIsSet("OUTSIDE_BENCH_DEBUG"))
            saveScreen(display, QStringLiteral("/tmp/outside_bench_crowd.png"));
        // Refresh: the button after the title in the dialog's title bar. The
        // program locks its window while it asks the units again (for a
        // second, its busy screen): the first hover after the click is
        // answered once the lock is gone, a figure of its own. The click may
        // change the header too, and a busy program draws that after the
        // screen is first read back (seen on busy cores: a change some 40 ms
        // after the click, then the lock holding the next hovers for most of
        // its second): that change is no answer to the hover. The header's
        // look is taken once it has stayed the same for a moment, well
        // within the lock.
        screen.click(dialog.x() + kRefreshInTitle.x(), dialog.y() + kRefreshInTitle.y());
        QElapsedTimer refresh;
        refresh.start();
        screen.grab();
        uint64_t idle = screen.hash(header);
        QElapsedTimer unchanged;
        unchanged.start();
        while (unchanged.elapsed() < kSettledMs && refresh.elapsed() < 5000) {
            sleepMs(10);
            screen.grab();
            const uint64_t now = screen.hash(header);
            if (now != idle) {
                idle = now;
                unchanged.restart();
            }
        }
        screen.move(program.onScreen(kFileMenu).x(), program.onScreen(kFileMenu).y());
        const qint64 first = until([&] { return screen.grab() && screen.hash(header) != idle; }, 60000, 0);
        record(tag + QStringLiteral("Refresh: first hover answered after"),
               first < 0 ? -1.0 : double(refresh.elapsed()), "ms");
        probe(QStringLiteral("after Refresh: "), seconds * 1000);
    }
    g_extraEnvironment = extra;
    return result;
}

} // namespace outsidebench
