#pragma once

#include "filedialoghygiene.h"

#include <QApplication>
#include <QString>

// The application object. It remembers the path of the latest file-open event
// (a project opened through the desktop), which the controller imports once
// it has started, when the command line named no project. It also keeps the
// file dialogs tidy between openings (FileDialogHygiene), and tells
// WindowShowing when it delivers the user's input.
class ApplicationStartup : public QApplication
{
    Q_OBJECT

public:
    ApplicationStartup(int &argc, char **argv);
    ~ApplicationStartup() override;

    QString fileOpenPath() const { return m_fileOpenPath; }

    bool notify(QObject *receiver, QEvent *event) override;

protected:
    bool event(QEvent *event) override;

private:
    QString m_fileOpenPath;
    FileDialogHygiene m_fileDialogHygiene;
};
