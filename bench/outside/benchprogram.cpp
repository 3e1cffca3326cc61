/*
 * Runs the measured program as a child process and judges its state from outside, by its top-level
 * windows and the colours of single pixels. The constructor starts the clock and the process,
 * waitUsable polls until the main window is painted, and the destructor ends the process. The tab
 * and row tests compare exact colours at fixed positions, so a change of the program's layout or
 * theme has to be followed in those constants. waitUsable sets m_window and grabs the screen
 * before it runs such a test.
 */
#include "benchprogram.h"

#include "benchprocesses.h"
#include "benchsettings.h"
#include "units.h"
#include "windowlayout.h"

#include <cstdio>

namespace outsidebench {

Program::Program(XScreen &screen, const QString &display, const QString &home, const QStringList &arguments)
    : m_screen(screen)
{
    QProcessEnvironment environment = startEnvironment(display, home);
    environment.insert(QStringLiteral("SPL_SSDP_ST"), Units::searchTarget());
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // Appending keeps the output of earlier starts with the same home; error output lands there
    // too.
    m_process.setStandardOutputFile(home + QStringLiteral("/program.log"), QIODevice::Append);
    // Started before the launch, so the time taskset and the program's loading take is counted.
    m_clock.start();
    startPinned(m_process, g_exe,
                QStringList{QStringLiteral("--loopback-only"), QStringLiteral("--data-dir"),
                            home + QStringLiteral("/data")} +
                    arguments);
    m_process.waitForStarted(30000);
}

Program::~Program()
{
    // Asks first and gives the program 10 s to close by itself; the kill is for one that does not.
    // The last wait collects the killed process.
    m_process.terminate();
    if (!m_process.waitForFinished(10000))
        m_process.kill();
    m_process.waitForFinished(5000);
}

// The widest match of at least 800 pixels wins, and an empty rectangle means none. splashShown
// takes only widths below 800, so no window counts as both.
QRect Program::mainWindow() const
{
    QRect best;
    for (const XScreen::TopWindow &window : m_screen.topWindows()) {
        if (window.name.startsWith(QLatin1String("Spectrall")) && window.rect.width() >= 800 &&
            window.rect.width() > best.width())
            best = window.rect;
    }
    return best;
}

bool Program::splashShown() const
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

// An empty size matches any window with the title; otherwise the size must be exact, which tells
// apart dialogs that share a title.
QRect Program::dialog(const QString &title, const QSize &size) const
{
    for (const XScreen::TopWindow &window : m_screen.topWindows()) {
        if (window.name == title && (size.isEmpty() || window.rect.size() == size))
            return window.rect;
    }
    return QRect();
}

int Program::selectedTab() const
{
    for (int i = 0; i < 3; ++i) {
        if (at(i * kTabWidth + 100, kTabHeaderY) == kTabSelected)
            return i;
    }
    return -1;
}

// Requires all three tabs in their final colours, one selected and two not, so a half-painted bar
// does not pass as selectedTab alone would let it.
bool Program::tabBarPainted() const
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

int Program::selectedSubTab() const
{
    for (int i = 0; i < 2; ++i) {
        if (at(kSubTabX[i], kSubTabY) == kSubTabSelected)
            return i;
    }
    return -1;
}

bool Program::rowsShown() const
{
    // Samples every second pixel of one column, so a stretch of either colour two pixels high or
    // more within the span is found.
    for (int y = 150; y < 900; y += 2) {
        const uint32_t colour = at(kRowColumnX, y);
        if (colour == 0x485459 || colour == 0x5e6d72)
            return true;
    }
    return false;
}

qint64 Program::waitUsable(int timeoutMs, const std::function<bool()> &orShown)
{
    const qint64 found = until(
        [this, &orShown] {
            // An exit ends the polling at once instead of using up the timeout; the return below
            // then turns it into -1.
            if (!running())
                return true;
            const bool splash = splashShown();
            // Only the first sighting is kept; a negative value means the splash has not been seen
            // yet.
            if (splash && m_splashAt < 0)
                m_splashAt = sinceExec();
            const QRect window = mainWindow();
            // A main window behind a splash that is still up does not count as usable.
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
    // Gives the time since the start, not the length of this wait: a call made 400 ms after the
    // start that waits 900 ms returns about 1300.
    return found < 0 || !running() ? -1 : sinceExec();
}

} // namespace outsidebench
