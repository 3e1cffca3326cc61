#pragma once

#include <QIdentityProxyModel>

// The file dialogs' list as the dialog's own model has it, with one change:
// the modification dates are written in the program's locale (the interface
// language) rather than the system's, so that a Japanese program shows its
// file dates in Japanese as well. Set as the proxy model of a widget file
// dialog, whose own model is a QFileSystemModel.
class FileDialogDateModel : public QIdentityProxyModel
{
    Q_OBJECT

public:
    explicit FileDialogDateModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};
