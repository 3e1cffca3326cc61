#include "applicationstartup.h"

#include <QFileOpenEvent>

ApplicationStartup::ApplicationStartup(int &argc, char **argv)
    : QApplication(argc, argv)
{
    installEventFilter(&m_fileDialogHygiene);
}

ApplicationStartup::~ApplicationStartup() = default;

bool ApplicationStartup::event(QEvent *event)
{
    if (event->type() == QEvent::FileOpen)
        m_fileOpenPath = static_cast<QFileOpenEvent *>(event)->file();
    return QApplication::event(event);
}
