#pragma once

#include "xscreen.h"

#include <QElapsedTimer>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace outsidebench {

// One run of the program on the bench's display.
class Program
{
public:
    Program(XScreen &screen, const QString &display, const QString &home, const QStringList &arguments);
    ~Program();
    qint64 pid() const { return m_process.processId(); }
    qint64 sinceExec() const { return m_clock.elapsed(); }
    // When waitUsable first saw the splash on the screen (from exec), -1 when
    // it never did.
    qint64 splashAt() const { return m_splashAt; }
    bool running() const { return m_process.state() == QProcess::Running; }

    // The main window on screen: the widest top-level window of the program.
    QRect mainWindow() const;
    // The splash: a picture wider than it is tall. Unsynced Devices, which
    // may come up beside the main window as soon as a unit is proposed for
    // linking, is as wide, has the same title (none yet when it is first
    // mapped) and stands upright: it is no splash.
    bool splashShown() const;
    QRect dialog(const QString &title, const QSize &size = QSize()) const;

    // The window's pixel at a point relative to its corner (last grab).
    uint32_t at(int x, int y) const { return m_screen.pixel(m_window.x() + x, m_window.y() + y); }
    QPoint onScreen(const QPoint &p) const { return m_window.topLeft() + p; }
    void setWindow(const QRect &window) { m_window = window; }
    QRect window() const { return m_window; }

    int selectedTab() const;
    bool tabBarPainted() const;
    int selectedSubTab() const;
    bool rowsShown() const;

    // Until the main window is painted, usable (the splash handed over).
    // A window covered by a modal question is usable too when `orShown`
    // sees that question (its dim hides the tab bar's colours).
    qint64 waitUsable(int timeoutMs = 120000, const std::function<bool()> &orShown = {});

private:
    XScreen &m_screen;
    QProcess m_process;
    QElapsedTimer m_clock;
    qint64 m_splashAt = -1;
    QRect m_window;
};

} // namespace outsidebench
