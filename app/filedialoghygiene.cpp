#include "filedialoghygiene.h"

#include "filedialogdatemodel.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>

namespace {

// The folders of `files` read so far. A folder on the way to one the model
// was asked for has rows without having been read.
void collectRead(const QFileSystemModel &files, const QModelIndex &parent, QStringList &read)
{
    for (int row = 0; row < files.rowCount(parent); ++row) {
        const QModelIndex child = files.index(row, 0, parent);
        if (!files.isDir(child))
            continue;
        if (!files.canFetchMore(child))
            read << files.filePath(child);
        if (files.rowCount(child) > 0)
            collectRead(files, child, read);
    }
}

// The model reads a folder again only when it next becomes its root after
// having been it. Passing the root through every folder read so far and back
// has the folder shown read now and every other read folder when it is next
// needed (shown, or completed into). The dialog does not see the passage:
// its history and folder box stay as they were.
void rereadFolders(QFileDialog &dialog, QFileSystemModel &files)
{
    const QString shown = files.rootPath();
    if (shown.isEmpty() || shown == QLatin1String("."))
        return;
    QStringList read;
    collectRead(files, QModelIndex(), read);
    read.removeAll(shown);
    const bool unheard =
        QObject::disconnect(&files, SIGNAL(rootPathChanged(QString)), &dialog, SLOT(_q_pathChanged(QString)));
    files.setRootPath(QString());
    for (const QString &folder : qAsConst(read))
        files.setRootPath(folder);
    files.setRootPath(shown);
    if (unheard)
        QObject::connect(&files, SIGNAL(rootPathChanged(QString)), &dialog, SLOT(_q_pathChanged(QString)));
}

} // namespace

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
    auto *files = dialog->findChild<QFileSystemModel *>(QString(), Qt::FindDirectChildrenOnly);
    if (type == QEvent::Show) {
        // Once per dialog (the QML dialogs keep theirs): dates in the
        // program's language. Only a widget dialog has views to set it on.
        if (!dialog->proxyModel() && dialog->findChild<QAbstractItemView *>(QStringLiteral("treeView")))
            dialog->setProxyModel(new FileDialogDateModel(dialog));
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->clear();
        if (files && files->testOption(QFileSystemModel::DontWatchForChanges)) {
            files->setOption(QFileSystemModel::DontWatchForChanges, false);
            rereadFolders(*dialog, *files);
        }
        return false;
    }
    const auto completers = dialog->findChildren<QCompleter *>();
    for (QCompleter *completer : completers) {
        if (completer->popup() && completer->popup()->isVisible())
            completer->popup()->hide();
    }
    // A hidden dialog watches no folder: the model would otherwise read a
    // changed folder again whole, entry by entry on the main thread, for rows
    // nobody sees, for every folder it ever read (every level of a typed path).
    if (files)
        files->setOption(QFileSystemModel::DontWatchForChanges, true);
    return false;
}
