#pragma once

#include <QObject>

// Keeps the program's file dialogs tidy between openings. The QML file
// dialogs keep one widget dialog each and show it again for every opening:
// each showing starts with an empty file-name field (typing would otherwise
// add to the name chosen last time), and hiding a dialog also closes the
// file-name completer's pop-up, which would otherwise stay over the next
// window and take its clicks. Its dates are written in the program's
// locale (FileDialogDateModel). A hidden dialog watches no folder; the
// next showing reads the folder shown again. Installed as an event filter
// on the application object.
class FileDialogHygiene : public QObject
{
    Q_OBJECT

public:
    explicit FileDialogHygiene(QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;
};
