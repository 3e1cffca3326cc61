// The update client as the Updates window drives it: whether the package may
// be run, starting it, and stopping a package on its way.

#include "appcontroller.h"

#include "downloadmanager.h"
#include "model/common/trace.h"

bool AppController::canRunUpdater() const
{
    // The service's own checksum only proves the file is the one it announced;
    // running it needs a reference the service cannot supply, and this build
    // has none (nor does the service offer packages for this platform).
    return false;
}

int AppController::runUpdateApplication()
{
    // Only a package canRunUpdater() vouches for may start; none does in this
    // build, so nothing is run and the caller is told so.
    SPL_TRACE << "Updater not started: the package is not verified for this platform";
    return UpdaterNotStarted;
}

void AppController::cancelUnzip()
{
    SPL_TRACE << "Cancel Unzip!";
    m_packageCancelled = true;
    m_pendingDownloads.clear();
    emit cancelUnzipSignal();
    if (m_downloadManager && m_downloadManager->isBusy())
        emit cancelDownloadSignal();
}
