/*
 * Rewrites the display text of the modification date column with the default QLocale's short
 * format and leaves other requests to the base class.
 */
#include "filedialogdatemodel.h"

#include <QDateTime>
#include <QFileSystemModel>
#include <QLocale>

namespace {
// The column of QFileSystemModel that holds the modification date.
constexpr int dateColumn = 3;
} // namespace

FileDialogDateModel::FileDialogDateModel(QObject *parent)
    : QIdentityProxyModel(parent)
{}

QVariant FileDialogDateModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::DisplayRole && index.column() == dateColumn) {
        if (const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel())) {
            const QDateTime modified = files->lastModified(mapToSource(index));
            if (modified.isValid())
                return QLocale().toString(modified, QLocale::ShortFormat);
        }
    }
    // Also reached for an invalid date or another kind of source model, whose own text then stays.
    return QIdentityProxyModel::data(index, role);
}
