#include "benchfigures.h"
#include "benchprocesses.h"
#include "benchprogram.h"
#include "sections.h"
#include "windowlayout.h"
#include "xscreen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace outsidebench {

namespace {

// The RF Scan window (its own top-level window, no title) and what the bench
// uses of it, relative to its top left corner.
const QSize kScanWindow(890, 830);
const QPoint kScanButton(340, 415); // in the main window, on the Frequency Coordination tab
const QPoint kRfExplorer(658, 540);
const QPoint kScanClose(835, 813);
const QRect kScanBusy(420, 415, 50, 30); // the middle of the busy box's turning indicator
// The question a close without applying asks, and its OK.
const QSize kCloseQuestion(350, 200);
const QPoint kCloseQuestionOk(209, 175);
// The message of a scan of more ranges than the list holds, and its OK.
const QSize kRangesMessage(500, 200);
const QPoint kRangesMessageOk(454, 176);

// A window of the program's own drawing (no title on the screen) of that size.
QRect untitled(const XScreen &screen, const QSize &size)
{
    for (const XScreen::TopWindow &window : screen.topWindows()) {
        if (window.name.isEmpty() && window.rect.size() == size)
            return window.rect;
    }
    return QRect();
}

QRect scanWindow(const XScreen &screen)
{
    return untitled(screen, kScanWindow);
}

// A spectrum analyser's trace of `points` lines, one a kHz from 150 MHz on
// (again from 150 MHz past 2000 MHz), above the threshold at every other kHz:
// the most ranges a trace of that many points makes.
bool writeTrace(const QString &path, int points)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray text;
    text.reserve(points * 16);
    for (int i = 0; i < points; ++i) {
        text += QByteArray::number(150.0 + (i % 1850001) / 1000.0, 'f', 3);
        text += i % 2 == 0 ? " -50\n" : " -100\n";
    }
    return file.write(text) == text.size();
}

} // namespace

int userScanRuns(XScreen &screen, const QString &display, int points, int repeat)
{
    QTemporaryDir folder;
    const QString trace = folder.filePath(QStringLiteral("trace.txt"));
    if (!writeTrace(trace, points)) {
        std::fprintf(stderr, "the trace of %d points could not be written\n", points);
        return 1;
    }
    const QString tag = QStringLiteral("RF scan of %1 points: ").arg(points);
    for (int r = 0; r < repeat; ++r) {
        QTemporaryDir home;
        home.setAutoRemove(!qEnvironmentVariableIsSet("OUTSIDE_BENCH_DEBUG"));
        QDir().mkpath(home.filePath(QStringLiteral("data")));
        Program program(screen, display, home.path(), {});
        if (program.waitUsable() < 0) {
            std::fprintf(stderr, "the program showed no usable main window; see %s/program.log\n",
                         qPrintable(home.path()));
            return 1;
        }
        sleepMs(1000);
        // The Frequency Coordination tab, then its RF Scan window.
        const QPoint tab = program.onScreen(QPoint(kTabWidth + 100, kTabHeaderY));
        screen.click(tab.x(), tab.y());
        if (until([&] { return screen.grab() && program.selectedTab() == 1; }, 20000) < 0) {
            std::fprintf(stderr, "the Frequency Coordination tab did not show\n");
            return 1;
        }
        sleepMs(500);
        QRect scan;
        const QPoint button = program.onScreen(kScanButton);
        screen.click(button.x(), button.y());
        if (until([&] { return !(scan = scanWindow(screen)).isEmpty(); }, 20000) < 0) {
            std::fprintf(stderr, "the RF Scan window did not open\n");
            return 1;
        }
        sleepMs(1500);
        // The file dialog once opened and cancelled first: what its first
        // showing takes (the widgets, the folder's model) stays, whatever is
        // imported, and is not the scan's.
        const QString dialogTitle = QStringLiteral("Please choose a file to import");
        const auto openDialog = [&] {
            screen.click(scan.x() + kRfExplorer.x(), scan.y() + kRfExplorer.y());
            return until([&] { return !program.dialog(dialogTitle).isEmpty(); }, 20000) >= 0;
        };
        if (!openDialog()) {
            std::fprintf(stderr, "no import dialog\n");
            return 1;
        }
        sleepMs(500);
        screen.key(QStringLiteral("Escape"));
        if (until([&] { return program.dialog(dialogTitle).isEmpty(); }, 20000) < 0) {
            std::fprintf(stderr, "the import dialog did not close\n");
            return 1;
        }
        sleepMs(1500);
        const double beforeMb = processFigures(program.pid()).rssMb;

        // Twice: the second import, closed as the first, holds nothing more
        // (what the first leaves is the C library's pools, used again).
        double firstClosedMb = 0;
        for (int round = 0; round < 2; ++round) {
            if (round > 0) {
                screen.click(button.x(), button.y());
                if (until([&] { return !(scan = scanWindow(screen)).isEmpty(); }, 20000) < 0) {
                    std::fprintf(stderr, "the RF Scan window did not open again\n");
                    return 1;
                }
                sleepMs(1500);
            }
            // RF Explorer: the trace typed into the file dialog.
            if (!openDialog()) {
                std::fprintf(stderr, "no import dialog\n");
                return 1;
            }
            sleepMs(500);
            screen.type(trace);
            sleepMs(200);
            // The busy box's indicator turns while the window answers; it stands
            // still while the window does not (the longest freeze), and its box
            // goes once the trace is listed, the program idle again.
            const QRect busy(scan.topLeft() + kScanBusy.topLeft(), kScanBusy.size());
            screen.grab();
            uint64_t last = screen.hash(busy);
            QElapsedTimer clock;
            clock.start();
            screen.key(QStringLiteral("Return"));
            qint64 changedAt = 0;
            qint64 longest = 0;
            double cpu = processFigures(program.pid()).cpuSeconds;
            qint64 cpuAt = 0;
            double cpuIdleSince = -1;
            while (clock.elapsed() < 600000) {
                sleepMs(10);
                screen.grab();
                const uint64_t now = screen.hash(busy);
                if (now != last) {
                    longest = std::max(longest, clock.elapsed() - changedAt);
                    changedAt = clock.elapsed();
                    last = now;
                }
                if (clock.elapsed() - cpuAt >= 500) {
                    const double cpuNow = processFigures(program.pid()).cpuSeconds;
                    const bool idle = cpuNow - cpu < 0.05;
                    cpu = cpuNow;
                    cpuAt = clock.elapsed();
                    if (!idle)
                        cpuIdleSince = -1;
                    else if (cpuIdleSince < 0)
                        cpuIdleSince = cpuAt;
                }
                // Still and idle for a second: the import is over.
                if (clock.elapsed() - changedAt > 1000 && cpuIdleSince >= 0 &&
                    clock.elapsed() - cpuIdleSince > 1000)
                    break;
            }
            if (round == 0) {
                record(tag + QStringLiteral("import until listed"), changedAt, "ms");
                record(tag + QStringLiteral("import longest freeze"), longest, "ms");
                setGoal(tag + QStringLiteral("import longest freeze"), 250, QStringLiteral("250 ms"));
            }
            // A trace of more ranges than the list holds says so.
            const QRect message = untitled(screen, kRangesMessage);
            if (!message.isEmpty()) {
                screen.click(message.x() + kRangesMessageOk.x(), message.y() + kRangesMessageOk.y());
                until([&] { return untitled(screen, kRangesMessage).isEmpty(); }, 20000);
            }
            sleepMs(2000);
            const double importedMb = processFigures(program.pid()).rssMb;
            if (round == 0)
                record(tag + QStringLiteral("RSS after the import, above before it"), importedMb - beforeMb,
                       "MB");

            // Close, and "without applying" answered OK.
            screen.click(scan.x() + kScanClose.x(), scan.y() + kScanClose.y());
            QRect question;
            if (until([&] { return !(question = untitled(screen, kCloseQuestion)).isEmpty(); }, 20000) < 0) {
                std::fprintf(stderr, "no question on closing the RF Scan window\n");
                for (const XScreen::TopWindow &window : screen.topWindows())
                    std::fprintf(stderr, "  window '%s' %d,%d %dx%d\n", qPrintable(window.name),
                                 window.rect.x(), window.rect.y(), window.rect.width(), window.rect.height());
                if (qEnvironmentVariableIsSet("OUTSIDE_BENCH_DEBUG"))
                    saveScreen(display, home.filePath(QStringLiteral("no-question.png")));
                return 1;
            }
            sleepMs(300);
            screen.click(question.x() + kCloseQuestionOk.x(), question.y() + kCloseQuestionOk.y());
            if (until([&] { return scanWindow(screen).isEmpty(); }, 60000) < 0) {
                std::fprintf(stderr, "the RF Scan window did not close\n");
                if (qEnvironmentVariableIsSet("OUTSIDE_BENCH_DEBUG"))
                    saveScreen(display, home.filePath(QStringLiteral("no-close.png")));
                return 1;
            }
            sleepMs(3000);
            const double closedMb = processFigures(program.pid()).rssMb;
            if (round == 0) {
                firstClosedMb = closedMb;
                record(tag + QStringLiteral("RSS after closing without applying, above before the import"),
                       closedMb - beforeMb, "MB");
            } else {
                const QString again =
                    tag + QStringLiteral("RSS after a second import closed so, above after the first");
                record(again, closedMb - firstClosedMb, "MB");
                setGoal(again, 5, QStringLiteral("5 MB: nothing held"));
            }
        }
    }
    return 0;
}

} // namespace outsidebench
