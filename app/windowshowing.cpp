#include "windowshowing.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWindow>

namespace {

// The user's input being delivered (deliveries nest), and how many of them
// an event loop run inside them has left behind (it waited for events since
// they began: what it delivers now is not theirs). Touched on the main
// thread only, where input is delivered.
int g_inputDepth = 0;
int g_inputOutside = 0;
// Whether the user's last input was a key (typing, not a click), and the
// window it went to.
bool g_lastInputKey = false;
QPointer<QWindow> g_keysWindow;

// The platform's own name for a window shown without the activation.
const char *const withoutActivation = "_q_showWithoutActivating";
// The modality a window was declared with, while it is shown without it.
const char *const declaredModality = "_spl_declaredModality";

bool isUserInput(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Drop:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// Whether owner, or a window it belongs to, is window (owning it would
// make a loop).
bool ownedBy(const QWindow *owner, const QWindow *window)
{
    for (const QWindow *w = owner; w; w = w->transientParent()) {
        if (w == window)
            return true;
    }
    return false;
}

// The shown window nearest to w along what it belongs to (null: none).
QWindow *shownOwner(QWindow *w)
{
    for (; w; w = w->transientParent()) {
        if (w->isVisible())
            return w;
    }
    return nullptr;
}

} // namespace

WindowShowing::WindowShowing(QObject *parent)
    : QObject(parent)
{}

QObject *WindowShowing::create(QQmlEngine *, QJSEngine *)
{
    return new WindowShowing;
}

bool WindowShowing::inputBegins(QObject *receiver, const QEvent *event)
{
    if (!isUserInput(event))
        return false;
    // The outermost delivery goes to the window, then on to its items.
    if (g_inputDepth == 0) {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::Shortcut) {
            g_lastInputKey = true;
            if (auto *window = qobject_cast<QWindow *>(receiver))
                g_keysWindow = window;
        } else {
            g_lastInputKey = false;
        }
    }
    ++g_inputDepth;
    return true;
}

void WindowShowing::inputEnds()
{
    if (g_inputDepth > 0)
        --g_inputDepth;
    if (g_inputOutside > g_inputDepth)
        g_inputOutside = g_inputDepth;
}

void WindowShowing::loopWaits()
{
    g_inputOutside = g_inputDepth;
}

bool WindowShowing::userActs()
{
    return g_inputDepth > g_inputOutside;
}

bool WindowShowing::userTypesElsewhere(QObject *window)
{
    // Typing: keys were the last input, into the window that has the
    // keyboard (a closed window's field types nothing).
    QWindow *focus = QGuiApplication::focusWindow();
    if (!focus || focus == window || !focus->isVisible() || !g_lastInputKey || g_keysWindow != focus)
        return false;
    QObject *focused = QGuiApplication::focusObject();
    if (!focused)
        return false;
    // What the input method would serve: a field that takes text.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(focused, &query);
    return query.value(Qt::ImEnabled).toBool();
}

bool WindowShowing::prepareShow(QObject *window, QObject *mainWindow)
{
    auto *shown = qobject_cast<QWindow *>(window);
    if (!shown)
        return false;
    giveOwner(shown, qobject_cast<QWindow *>(mainWindow));
    return takesKeys(shown);
}

void WindowShowing::giveOwner(QWindow *window, QWindow *mainWindow)
{
    if ((window->flags() & Qt::WindowType_Mask) == Qt::Window)
        window->setFlags(window->flags() | Qt::Dialog);
    QWindow *owner = nullptr;
    // Opened by the user: from the window the user is in.
    if (userActs())
        owner = shownOwner(QGuiApplication::focusWindow());
    // Else the window it was declared or made in, else the main window.
    if (!owner || owner == window || ownedBy(owner, window))
        owner = shownOwner(window->transientParent());
    if (!owner || owner == window || ownedBy(owner, window))
        owner = mainWindow;
    if (owner && (owner == window || ownedBy(owner, window)))
        owner = nullptr;
    if (window->transientParent() != owner)
        window->setTransientParent(owner);
}

bool WindowShowing::takesKeys(QObject *window)
{
    auto *shown = qobject_cast<QWindow *>(window);
    if (!shown)
        return false;
    const bool takes = userActs() || !userTypesElsewhere(shown);
    setShownWithoutKeys(shown, !takes);
    // The window typed in stays in front of it, once it is up (a window
    // that belongs to it stays above it whatever is asked).
    QWindow *typedIn = QGuiApplication::focusWindow();
    if (!takes && typedIn && !ownedBy(shown, typedIn)) {
        QPointer<QWindow> front(typedIn);
        QTimer::singleShot(0, typedIn, [front] {
            if (front && front->isVisible())
                front->raise();
        });
    }
    return takes;
}

void WindowShowing::setShownWithoutKeys(QWindow *window, bool without)
{
    window->setProperty(withoutActivation, without);
    const QVariant declared = window->property(declaredModality);
    if (without) {
        if (window->modality() != Qt::NonModal) {
            window->setProperty(declaredModality, int(window->modality()));
            window->setModality(Qt::NonModal);
        }
    } else if (declared.isValid()) {
        window->setModality(Qt::WindowModality(declared.toInt()));
        window->setProperty(declaredModality, QVariant());
    }
}
