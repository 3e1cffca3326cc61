#include "filedialoghygiene.h"

#include "filedialogdatemodel.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>

FileDialogHygiene::FileDialogHygiene(QObject *parent)
    : QObject(parent)
{}

bool FileDialogHygiene::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Hide)
        return false;
    auto *dialog = qobject_cast<QFileDialog *>(watched);
    if (!dialog)
        return false;
    if (type == QEvent::Show) {
        // Once per dialog (the QML dialogs keep theirs): dates in the
        // program's language. Only a widget dialog has views to set it on.
        if (!dialog->proxyModel() && dialog->findChild<QAbstractItemView *>(QStringLiteral("treeView")))
            dialog->setProxyModel(new FileDialogDateModel(dialog));
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->clear();
        return false;
    }
    const auto completers = dialog->findChildren<QCompleter *>();
    for (QCompleter *completer : completers) {
        if (completer->popup() && completer->popup()->isVisible())
            completer->popup()->hide();
    }
    return false;
}
