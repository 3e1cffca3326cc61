/*
 * Reads an X screen through an image in shared memory and sends it input through XTest. open() has
 * to succeed first; grab() then copies the root window into the image, and pixel(), hash() and
 * sameAs() read that copy until the next grab. topWindows() asks the server each time instead. The
 * input calls flush their events without waiting for a program to act on them.
 */
#include "xscreen.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

namespace {
Display *dpy(void *display)
{
    return static_cast<Display *>(display);
}
// Windows of the program come and go while the bench looks at them: an
// error about a window that is gone is no reason to stop.
int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}
} // namespace

XScreen::~XScreen()
{
    // The server and this process let go of the segment before the image structure is freed, and
    // the connection is closed last because the detach needs it.
    if (m_shm) {
        auto *info = static_cast<XShmSegmentInfo *>(m_shm);
        XShmDetach(dpy(m_display), info);
        shmdt(info->shmaddr);
        delete info;
    }
    if (m_image)
        XDestroyImage(static_cast<XImage *>(m_image));
    if (m_display)
        XCloseDisplay(dpy(m_display));
}

bool XScreen::open(const QString &display)
{
    // Holds for the whole process, in place of Xlib's own handler, which would exit on such an
    // error.
    XSetErrorHandler(ignoreErrors);
    m_display = XOpenDisplay(display.toLocal8Bit().constData());
    if (!m_display)
        return false;
    Display *d = dpy(m_display);
    const int screen = DefaultScreen(d);
    m_width = DisplayWidth(d, screen);
    m_height = DisplayHeight(d, screen);
    if (!XShmQueryExtension(d))
        return false;
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(d, &event, &error, &major, &minor))
        return false;
    auto *info = new XShmSegmentInfo{};
    XImage *image = XShmCreateImage(d, DefaultVisual(d, screen), unsigned(DefaultDepth(d, screen)), ZPixmap,
                                    nullptr, info, unsigned(m_width), unsigned(m_height));
    if (!image) {
        delete info;
        return false;
    }
    info->shmid =
        shmget(IPC_PRIVATE, size_t(image->bytes_per_line) * size_t(image->height), IPC_CREAT | 0600);
    info->shmaddr = image->data = static_cast<char *>(shmat(info->shmid, nullptr, 0));
    info->readOnly = False;
    XShmAttach(d, info);
    // The server must have attached before the segment is marked for removal below, or it could
    // find it gone.
    XSync(d, False);
    shmctl(info->shmid, IPC_RMID, nullptr); // gone once both sides detach
    m_image = image;
    m_shm = info;
    // pixel() reads four bytes a pixel, so no other layout will do. The members are already set,
    // so the destructor frees them on this failure too.
    return image->bits_per_pixel == 32;
}

QList<XScreen::TopWindow> XScreen::topWindows() const
{
    QList<TopWindow> windows;
    Display *d = dpy(m_display);
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count))
        return windows;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        // A window can vanish between the query and this call, which then fails; it is skipped
        // like an unmapped one.
        if (!XGetWindowAttributes(d, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        TopWindow window;
        window.id = children[i];
        // Children of the root, so their positions are screen coordinates.
        window.rect = QRect(attributes.x, attributes.y, attributes.width, attributes.height);
        char *name = nullptr;
        // A window without a name stays in the list with an empty one, which callers use to find
        // untitled windows.
        if (XFetchName(d, children[i], &name) && name) {
            window.name = QString::fromLocal8Bit(name);
            XFree(name);
        }
        windows.append(window);
    }
    if (children)
        XFree(children);
    return windows;
}

bool XScreen::grab()
{
    Display *d = dpy(m_display);
    return XShmGetImage(d, DefaultRootWindow(d), static_cast<XImage *>(m_image), 0, 0, AllPlanes);
}

uint32_t XScreen::pixel(int x, int y) const
{
    const auto *image = static_cast<const XImage *>(m_image);
    // Off the screen reads as 0, so callers may probe past the edges.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    const auto *row =
        reinterpret_cast<const uint32_t *>(image->data + size_t(y) * size_t(image->bytes_per_line));
    // The top byte is not colour and is masked off, so the result compares with 0xrrggbb
    // constants.
    return row[x] & 0xffffffu;
}

uint64_t XScreen::hash(const QRect &area) const
{
    // An area wholly off the screen leaves nothing to mix in and gives the starting value.
    const QRect clipped = area.intersected(QRect(0, 0, m_width, m_height));
    uint64_t h = 1469598103934665603ull;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            // Mixed in row by row, so the place of a pixel counts as well as its colour; the
            // multiplication wraps at 64 bits.
            h ^= pixel(x, y);
            h *= 1099511628211ull;
        }
    }
    return h;
}

bool XScreen::sameAs(const XScreen &other, const QRect &area) const
{
    const QRect clipped = area.intersected(QRect(0, 0, m_width, m_height));
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            if (pixel(x, y) != other.pixel(x, y))
                return false;
        }
    }
    return true;
}

void XScreen::move(int x, int y)
{
    Display *d = dpy(m_display);
    XTestFakeMotionEvent(d, DefaultScreen(d), x, y, CurrentTime);
    XFlush(d);
}

void XScreen::click(int x, int y)
{
    Display *d = dpy(m_display);
    move(x, y);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    // The release is delayed by 20 ms on the server's side; the call itself returns without
    // waiting for it.
    XTestFakeButtonEvent(d, 1, False, 20);
    XFlush(d);
}

void XScreen::wheelDown(int x, int y, int steps)
{
    Display *d = dpy(m_display);
    move(x, y);
    for (int i = 0; i < steps; ++i) {
        // Button 5: one step of the wheel towards the user.
        XTestFakeButtonEvent(d, 5, True, CurrentTime);
        XTestFakeButtonEvent(d, 5, False, CurrentTime);
        // Sent before the pause, or the steps would gather in the buffer and arrive together.
        XFlush(d);
        usleep(30000);
    }
}

void XScreen::key(const QString &keysym, bool control)
{
    Display *d = dpy(m_display);
    KeySym sym = XStringToKeysym(keysym.toLatin1().constData());
    // Xlib knows "slash" but not "/"; for such a character its code, 0x2f, is the keysym itself,
    // as throughout Latin-1.
    if (sym == NoSymbol && keysym.size() == 1)
        sym = KeySym(keysym.at(0).unicode());
    const KeyCode code = XKeysymToKeycode(d, sym);
    // No key of the current layout gives this keysym: nothing is sent.
    if (code == 0)
        return;
    // Shifted when the keysym is the key's second level.
    const bool shift = XkbKeycodeToKeysym(d, code, 0, 0) != sym && XkbKeycodeToKeysym(d, code, 0, 1) == sym;
    // For "A" the first level is "a" and the second "A", so Shift is held around the key.
    // Modifiers go down before it and up after it, so none stays pressed for later input.
    const KeyCode shiftCode = XKeysymToKeycode(d, XK_Shift_L);
    const KeyCode controlCode = XKeysymToKeycode(d, XK_Control_L);
    if (control)
        XTestFakeKeyEvent(d, controlCode, True, CurrentTime);
    if (shift)
        XTestFakeKeyEvent(d, shiftCode, True, CurrentTime);
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    if (shift)
        XTestFakeKeyEvent(d, shiftCode, False, CurrentTime);
    if (control)
        XTestFakeKeyEvent(d, controlCode, False, CurrentTime);
    XFlush(d);
}

void XScreen::type(const QString &text)
{
    // One full press and release for each character, Shift worked out anew each time; a character
    // without a key is left out.
    for (const QChar c : text)
        key(QString(c));
}
