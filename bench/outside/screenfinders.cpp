/*
 * Searches the last grabbed frame for blocks of known colours, and times how long the program
 * takes to answer clicks and pointer moves. The finders read only the frame already held, so their
 * caller grabs first, while clickUntil and longestUnanswered grab for themselves as they wait.
 */
#include "screenfinders.h"

#include "benchprocesses.h"
#include "benchprogram.h"
#include "windowlayout.h"
#include "xscreen.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace outsidebench {

QPoint findSyncBox(const XScreen &screen)
{
    // Two red pixels 100 apart are taken as the header, so smaller red marks are passed over. The
    // steps of 2 and 8 keep the search quick; the walks below then find the exact corner.
    for (int y = 0; y < screen.height(); y += 2) {
        for (int x = 0; x + 100 < screen.width(); x += 8) {
            if (screen.pixel(x, y) != 0xe74c3c || screen.pixel(x + 100, y) != 0xe74c3c)
                continue;
            int top = y;
            while (top > 0 && screen.pixel(x, top - 1) == 0xe74c3c)
                --top;
            // Walked one row below the top, so an edge pixel that differs in the top row does not
            // end the walk early.
            int left = x;
            while (left > 0 && screen.pixel(left - 1, top + 1) == 0xe74c3c)
                --left;
            return QPoint(left, top);
        }
    }
    return QPoint();
}

QPoint findRetainChoice(const XScreen &screen)
{
    for (int y = 0; y + 20 < screen.height(); y += 2) {
        for (int x = 0; x + 150 < screen.width(); x += 8) {
            bool white = true;
            // Twelve samples, six columns 30 apart on two rows, and the first that is not white
            // ends them. The outer bounds keep x + 150 and y + 8 on the screen.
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
        // Nine rows or more make a row of the question; a fill from 200 to 219 gives y = 209. A
        // shorter run is skipped whole.
        if (bottom - y >= 8)
            return QPoint(x + 20, (y + bottom) / 2);
        y = bottom;
    }
    return QPoint();
}

bool unsyncedEmpty(const XScreen &screen, const Program &program)
{
    const QRect window = program.dialog(QStringLiteral("Spectrall"), QSize(600, 700));
    if (window.isEmpty())
        return true;
    // 36 samples down one column, from 40 to 390 below the window's top; a single one off the
    // background colour counts as a listed unit.
    for (int y = 40; y < 400; y += 10) {
        if (screen.pixel(window.x() + 100, window.y() + y) != 0x3d474c)
            return false;
    }
    return true;
}

qint64 clickUntil(XScreen &screen, const QPoint &point, const std::function<bool()> &shown, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        screen.click(point.x(), point.y());
        // The last wait is cut to what is left: at 18500 of 20000 ms it is 1500. The time returned
        // runs from the first click, the unanswered ones included.
        const int wait = static_cast<int>(std::min<qint64>(3000, timeoutMs - clock.elapsed()));
        if (until([&] { return screen.grab() && shown(); }, wait, 0) >= 0)
            return clock.elapsed();
        std::printf("  a click at %d,%d showed nothing within %d ms: clicked again\n", point.x(), point.y(),
                    wait);
    }
    return -1;
}

qint64 longestUnanswered(XScreen &screen, Program &program, const std::function<bool()> &busy, int timeoutMs,
                         QList<QPair<qint64, qint64>> *answers)
{
    qint64 longest = 0;
    bool over = false;
    // Taken once in screen coordinates, so the main window must stay where it is during the probe.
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
                // The new look becomes the reference for the next move, which goes the opposite
                // way.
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
        // After an answer the inner loop left without asking busy(), so it is asked here.
        if (!stillBusy || !busy())
            break;
        sleepMs(20);
    }
    screen.move(program.onScreen(kTitleNeutral).x(), program.onScreen(kTitleNeutral).y());
    return longest;
}

} // namespace outsidebench
