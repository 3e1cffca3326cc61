/*
 * Shares one main window per engine through a holder entry, a named direct child of the engine.
 * Entries attached to objects write the window into the holder, read it from there and relay its
 * change signal. Whichever side comes first creates the holder, so a reader may ask before a
 * window is set.
 */
#include "mainwindowentry.h"

#include "common/tracewarning.h"

#include <QQmlEngine>

namespace {
const char *const heldName = "spectrallMainWindowEntry";
}

MainWindowEntry::MainWindowEntry(QObject *attachee)
    : QObject(attachee)
    , m_attachee(attachee)
{}

MainWindowEntry *MainWindowEntry::qmlAttachedProperties(QObject *attachee)
{
    return new MainWindowEntry(attachee);
}

bool MainWindowEntry::isMainWindow() const
{
    // Does not look up the holder, so the answer is false until this entry has followed it.
    MainWindowEntry *followed = m_followed.data();
    return followed && m_attachee && followed->m_window == m_attachee;
}

void MainWindowEntry::setIsMainWindow(bool value)
{
    // False is ignored; it does not withdraw a window already held.
    if (!value)
        return;
    MainWindowEntry *entry = followHeld();
    if (!entry) {
        SPL_WARN << "A main window outside a QML engine cannot be handed over";
        return;
    }
    entry->hold(m_attachee);
}

QObject *MainWindowEntry::mainWindow()
{
    MainWindowEntry *entry = followHeld();
    return entry ? entry->m_window.data() : nullptr;
}

MainWindowEntry *MainWindowEntry::held(QQmlEngine *engine)
{
    auto *entry = engine->findChild<MainWindowEntry *>(QLatin1String(heldName), Qt::FindDirectChildrenOnly);
    if (!entry) {
        entry = new MainWindowEntry(nullptr);
        entry->setObjectName(QLatin1String(heldName));
        entry->setParent(engine);
    }
    return entry;
}

MainWindowEntry *MainWindowEntry::followHeld()
{
    // Returning early keeps the connection below single, so one change is relayed once.
    if (m_followed)
        return m_followed.data();
    QQmlEngine *engine = qmlEngine(m_attachee);
    if (!engine)
        return nullptr;
    m_followed = held(engine);
    connect(m_followed.data(), &MainWindowEntry::mainWindowChanged, this,
            &MainWindowEntry::mainWindowChanged);
    return m_followed.data();
}

void MainWindowEntry::hold(QObject *window)
{
    if (m_window == window)
        return;
    // Otherwise the end of the replaced window would clear its successor.
    if (m_window)
        disconnect(m_window.data(), &QObject::destroyed, this, nullptr);
    m_window = window;
    if (window)
        connect(window, &QObject::destroyed, this, [this] {
            m_window = nullptr;
            emit mainWindowChanged();
        });
    emit mainWindowChanged();
}
