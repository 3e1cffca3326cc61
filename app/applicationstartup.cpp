/*
 * Wraps event delivery so that WindowShowing learns when user input begins and ends, ties it to
 * the event loop's waits, and keeps the path of file-open events.
 */
#include "applicationstartup.h"

#include "windowshowing.h"

#include <QAbstractEventDispatcher>
#include <QFileOpenEvent>

ApplicationStartup::ApplicationStartup(int &argc, char **argv)
    : QApplication(argc, argv)
{
    installEventFilter(&m_fileDialogHygiene);
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &WindowShowing::loopWaits);
}

ApplicationStartup::~ApplicationStartup() = default;

bool ApplicationStartup::notify(QObject *receiver, QEvent *event)
{
    if (!WindowShowing::inputBegins(receiver, event))
        return QApplication::notify(receiver, event);
    // The result is held back so that inputEnds() runs after delivery, once for each inputBegins()
    // that returned true.
    const bool handled = QApplication::notify(receiver, event);
    WindowShowing::inputEnds();
    return handled;
}

bool ApplicationStartup::event(QEvent *event)
{
    if (event->type() == QEvent::FileOpen)
        m_fileOpenPath = static_cast<QFileOpenEvent *>(event)->file();
    return QApplication::event(event);
}
