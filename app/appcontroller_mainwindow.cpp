#include "appcontroller.h"
#include "datamanager/datamanager.h"

#include <QStandardPaths>

// The members that the splash, the main window and its menus read while they
// are created: the version and copyright texts, the valid-range message of
// the shared texts and the start folder of the file dialogs.

QString AppController::getAppVer() const
{
    return QStringLiteral("0.96.0");
}

QString AppController::getAppCopyrights() const
{
    return QStringLiteral("Copyright (C) The Spectrall developers. All rights reserved.");
}

QString AppController::getValidFreqRangeMsg(const QString &strModelBand) const
{
    // The shared texts ask before the backend exists (the data manager is
    // built by initAppcontroller).
    if (!m_dataManager)
        return QString();
    return m_dataManager->getValidFreqRangeMsg(strModelBand);
}

QString AppController::getPathOfFileOpenOrSave() const
{
    // A local folder; the documents turn it into a file URL.
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}
