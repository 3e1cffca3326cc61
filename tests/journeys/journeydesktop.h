#pragma once

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QString>

#include <sys/types.h>

// The runner's X display as a window manager and a user's hands see it: the
// window manager started on it (when a journey asks for one), the stacking
// order and the active window it keeps, and pointer and key input that goes
// through the X server (XTest) as a real mouse and keyboard's does, so that
// the window manager sees the clicks and the keys go where the server's
// focus is. Installed as a native event filter, it counts the pointer
// presses the program's windows get from the server (a window a modal box
// blocks included).
class JourneyDesktop : public QAbstractNativeEventFilter
{
public:
    JourneyDesktop();
    ~JourneyDesktop();
    JourneyDesktop(const JourneyDesktop &) = delete;
    JourneyDesktop &operator=(const JourneyDesktop &) = delete;

    // Starts the window manager SPECTRALL_JOURNEY_WM names (with
    // "--config-file SPECTRALL_JOURNEY_WM_CONFIG" when that is set) on the
    // display of DISPLAY and waits until it manages the screen. 0 when none
    // is asked for, -1 when it does not come up; it ends with the runner.
    static pid_t startWindowManager();

    // The running window manager's name ("" when none manages the screen).
    QString windowManager();
    // The managed windows, bottom to top (_NET_CLIENT_LIST_STACKING).
    QList<quint64> stacking();
    // The window the window manager holds active (0: none).
    quint64 activeWindow();
    // The window a window is transient for (WM_TRANSIENT_FOR; 0: none).
    quint64 transientFor(quint64 window);
    // Asks the server for another size of a window, as another client does
    // (with a window manager, the manager decides; device pixels).
    bool resize(quint64 window, int width, int height);
    // Mouse button 1 pressed and released at a point of the screen.
    bool click(int x, int y);
    // Keys pressed and released for each character (Latin-1 only), Shift
    // held for the characters that need it.
    bool type(const QString &text);
    // A named key (Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape ...).
    bool key(int qtKey);
    // The pointer presses the program got from the server so far (known
    // once the display is reached: start() does).
    int pointerPresses() const { return m_presses; }
    bool start() { return connect(); }

    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;

private:
    bool connect();
    bool pressKeysym(unsigned long keysym);
    void *m_display = nullptr;
    int m_presses = 0;
    // The input extension's opcode (-1: not known yet).
    int m_inputOpcode = -1;
};
