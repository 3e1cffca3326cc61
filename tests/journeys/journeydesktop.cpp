/*
 * Talks to the X server over an Xlib connection of its own, apart from the one Qt keeps for the
 * program. The public calls open it on first use through connect() and give an empty, zero or
 * false result when there is no display. Questions about windows are answered from the properties
 * a window manager keeps on the root window, while clicks and keys are sent as XTest events. In
 * the other direction, nativeEventFilter() watches the events Qt receives and counts button
 * presses.
 */
#include "journeydesktop.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QThread>
#include <Qt>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

// The header keeps the connection as a plain pointer, so the Xlib types are needed in this file
// only.
Display *display(void *handle)
{
    return static_cast<Display *>(handle);
}

// A window gone between two reads (a dialog closed meanwhile) is no error
// of the journey.
int ignoreError(Display *, XErrorEvent *)
{
    return 0;
}

// The 32-bit window values of a property (format 32 comes as longs).
QList<quint64> windowsOf(Display *d, Window window, const char *name)
{
    // Stays empty when the property is absent, has another type than WINDOW or cannot be read, so
    // callers need to test only for an empty list. One read takes up to 16384 windows.
    QList<quint64> result;
    const Atom property = XInternAtom(d, name, False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(d, window, property, 0, 16384, False, XA_WINDOW, &type, &format, &count, &after,
                           &data) != Success)
        return result;
    if (data && format == 32) {
        const auto *values = reinterpret_cast<const unsigned long *>(data);
        for (unsigned long i = 0; i < count; ++i)
            result << quint64(values[i]);
    }
    if (data)
        XFree(data);
    return result;
}

// The manager's check window, when the one the root names names itself
// (a manager that went leaves a stale root property).
Window checkWindow(Display *d)
{
    const QList<quint64> named = windowsOf(d, DefaultRootWindow(d), "_NET_SUPPORTING_WM_CHECK");
    if (named.isEmpty())
        return 0;
    // The window named by the root must carry the same property with its own id. If the root names
    // window 70 and window 70 names 70, a manager runs; if window 70 is gone, the list is empty
    // and the answer is 0.
    const QList<quint64> self = windowsOf(d, Window(named.first()), "_NET_SUPPORTING_WM_CHECK");
    return !self.isEmpty() && self.first() == named.first() ? Window(named.first()) : 0;
}

// Keys without an entry give NoSymbol, which key() turns into false. A new key needs only a case
// here, as pressKeysym() finds its key code and whether it takes Shift.
unsigned long keysymOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Tab:
        return XK_Tab;
    case Qt::Key_Backtab:
        return XK_ISO_Left_Tab;
    case Qt::Key_Return:
        return XK_Return;
    case Qt::Key_Enter:
        return XK_KP_Enter;
    case Qt::Key_Escape:
        return XK_Escape;
    case Qt::Key_Backspace:
        return XK_BackSpace;
    case Qt::Key_Delete:
        return XK_Delete;
    case Qt::Key_Space:
        return XK_space;
    case Qt::Key_End:
        return XK_End;
    case Qt::Key_Home:
        return XK_Home;
    case Qt::Key_Left:
        return XK_Left;
    case Qt::Key_Right:
        return XK_Right;
    case Qt::Key_Up:
        return XK_Up;
    case Qt::Key_Down:
        return XK_Down;
    default:
        return NoSymbol;
    }
}

} // namespace

JourneyDesktop::JourneyDesktop() = default;

JourneyDesktop::~JourneyDesktop()
{
    if (m_display)
        XCloseDisplay(display(m_display));
}

// Only counts: it returns false on every path, so Qt goes on to deliver the event. Until connect()
// has found the input extension its opcode is -1, and presses that come as extension events are
// not counted.
bool JourneyDesktop::nativeEventFilter(const QByteArray &eventType, void *message, long *)
{
    if (eventType != "xcb_generic_event_t" || !message)
        return false;
    // An xcb event starts with its type (the top bit: sent by a client); the
    // pointer comes as the input extension's events (a generic event: the
    // extension's opcode next, its own type at byte 8), or as core ones.
    constexpr quint8 buttonPress = 4;
    constexpr quint8 genericEvent = 35;
    constexpr quint16 inputButtonPress = 4;
    const auto *bytes = static_cast<const quint8 *>(message);
    // Without the mask a press sent by a client would arrive as 0x84 and be missed; with it, it is
    // 4 like any other.
    const quint8 type = bytes[0] & 0x7f;
    if (type == buttonPress) {
        ++m_presses;
    } else if (type == genericEvent && m_inputOpcode >= 0 && bytes[1] == m_inputOpcode) {
        quint16 inputType = 0;
        memcpy(&inputType, bytes + 8, sizeof inputType);
        if (inputType == inputButtonPress)
            ++m_presses;
    }
    return false;
}

bool JourneyDesktop::connect()
{
    if (m_display)
        return true;
    // The handler holds for the whole process, not just this connection. Xlib's default one would
    // end the program at the first request for a window that has closed.
    XSetErrorHandler(ignoreError);
    m_display = XOpenDisplay(nullptr);
    if (!m_display)
        return false;
    int opcode = 0;
    int firstEvent = 0;
    int firstError = 0;
    // The server hands out extension opcodes, so the number has to be asked for. Without the
    // extension it stays -1 and only core presses are counted.
    if (XQueryExtension(display(m_display), "XInputExtension", &opcode, &firstEvent, &firstError))
        m_inputOpcode = opcode;
    return true;
}

// Forks the manager, then waits in the runner until the screen is managed. The mouse setting is
// made after the fork, so it is in the runner's environment and not in the manager's.
pid_t JourneyDesktop::startWindowManager()
{
    const QByteArray manager = qgetenv("SPECTRALL_JOURNEY_WM");
    if (manager.isEmpty())
        return 0;
    const QByteArray config = qgetenv("SPECTRALL_JOURNEY_WM_CONFIG");
    const pid_t pid = fork();
    if (pid == 0) {
        // It ends with the runner, however the runner ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the runner died between the fork and the prctl above, the death signal would never
        // come. An orphan is handed to process 1, which shows that this has happened.
        if (getppid() == 1)
            _exit(1);
        const int null = open("/dev/null", O_RDWR);
        if (null >= 0) {
            dup2(null, STDIN_FILENO);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        if (config.isEmpty())
            execlp(manager.constData(), manager.constData(), static_cast<char *>(nullptr));
        else
            execlp(manager.constData(), manager.constData(), "--config-file", config.constData(),
                   static_cast<char *>(nullptr));
        // Reached only when the manager could not be run. _exit skips the exit handlers and stream
        // buffers copied from the runner. The runner does not see the code: it waits its time out
        // and returns -1.
        _exit(127);
    }
    if (pid < 0)
        return -1;
    // The pointer in the program's core events: with the input extension's
    // ones, a click the manager has seen (its grab replays it to the window)
    // never reaches the program's window from the server's test pointer.
    qputenv("QT_XCB_NO_XI2_MOUSE", "1");
    // Managing: the manager names its check window on the root.
    JourneyDesktop desktop;
    // A connection for this wait alone; the destructor closes it on every return below.
    if (!desktop.connect())
        return -1;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 60000) {
        if (checkWindow(display(desktop.m_display)) != 0)
            return pid;
        QThread::msleep(20);
    }
    return -1;
}

QString JourneyDesktop::windowManager()
{
    if (!connect())
        return QString();
    Display *d = display(m_display);
    const Window check = checkWindow(d);
    if (check == 0)
        return QString();
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    QString name;
    // The length counts units of four bytes, so up to 1024 bytes of the name are read.
    if (XGetWindowProperty(d, check, XInternAtom(d, "_NET_WM_NAME", False), 0, 256, False,
                           XInternAtom(d, "UTF8_STRING", False), &type, &format, &count, &after,
                           &data) == Success &&
        data && format == 8)
        name = QString::fromUtf8(reinterpret_cast<const char *>(data), int(count));
    if (data)
        XFree(data);
    // A manager that names itself nothing still manages.
    return name.isEmpty() ? QStringLiteral("unnamed") : name;
}

QList<quint64> JourneyDesktop::stacking()
{
    if (!connect())
        return {};
    Display *d = display(m_display);
    // Makes the server finish what this connection sent before. The manager is another client and
    // may still be reacting, so the order read can lag behind a click just made.
    XSync(d, False);
    return windowsOf(d, DefaultRootWindow(d), "_NET_CLIENT_LIST_STACKING");
}

quint64 JourneyDesktop::activeWindow()
{
    if (!connect())
        return 0;
    Display *d = display(m_display);
    XSync(d, False);
    const QList<quint64> active = windowsOf(d, DefaultRootWindow(d), "_NET_ACTIVE_WINDOW");
    return active.isEmpty() ? 0 : active.first();
}

quint64 JourneyDesktop::transientFor(quint64 window)
{
    if (!connect() || window == 0)
        return 0;
    Window owner = 0;
    if (!XGetTransientForHint(display(m_display), Window(window), &owner))
        return 0;
    return quint64(owner);
}

bool JourneyDesktop::resize(quint64 window, int width, int height)
{
    // Sizes below 1 are stopped here, since a negative one would turn into a huge number in the
    // unsigned cast.
    if (!connect() || window == 0 || width <= 0 || height <= 0)
        return false;
    Display *d = display(m_display);
    XResizeWindow(d, Window(window), unsigned(width), unsigned(height));
    XSync(d, False);
    // Means that the request went out, not that the size changed: an error for the window ends in
    // ignoreError().
    return true;
}

bool JourneyDesktop::click(int x, int y)
{
    if (!connect())
        return false;
    Display *d = display(m_display);
    // Screen -1 is the one the pointer is on. The last argument of the XTest calls is a delay in
    // milliseconds, and CurrentTime is 0, so nothing waits. The move comes first because a button
    // event carries no position; each sync has the server handle one step before the next.
    XTestFakeMotionEvent(d, -1, x, y, CurrentTime);
    XSync(d, False);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XSync(d, False);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XSync(d, False);
    return true;
}

// Does not open the display itself: type() and key() call connect() first. False means that no key
// of the current layout gives the symbol.
bool JourneyDesktop::pressKeysym(unsigned long keysym)
{
    Display *d = display(m_display);
    const KeyCode code = XKeysymToKeycode(d, KeySym(keysym));
    if (code == 0)
        return false;
    // Shifted when the key's first level gives another symbol.
    const bool shift = XkbKeycodeToKeysym(d, code, 0, 0) != KeySym(keysym) &&
                       XkbKeycodeToKeysym(d, code, 0, 1) == KeySym(keysym);
    const KeyCode shiftCode = XKeysymToKeycode(d, XK_Shift_L);
    if (shift)
        XTestFakeKeyEvent(d, shiftCode, True, CurrentTime);
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    // Shift goes up last, after the key it applies to, and must not stay down, or it would alter
    // later keys and clicks.
    if (shift)
        XTestFakeKeyEvent(d, shiftCode, False, CurrentTime);
    XSync(d, False);
    return true;
}

bool JourneyDesktop::type(const QString &text)
{
    if (!connect())
        return false;
    for (const QChar c : text) {
        // Printable Latin-1 characters have their own code as keysym, for example 0x41 for "A", so
        // no table is needed. The first character that cannot be typed ends the call, with those
        // before it already sent.
        if (c.unicode() > 0xff || !pressKeysym(c.unicode()))
            return false;
    }
    return true;
}

bool JourneyDesktop::key(int qtKey)
{
    if (!connect())
        return false;
    const unsigned long keysym = keysymOf(qtKey);
    return keysym != NoSymbol && pressKeysym(keysym);
}
