// The update package: unpacking the verified files into a fresh folder,
// starting the updater from it, and removing what earlier runs left behind.

#include "appcontroller.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include "common/runtimeenvironment.h"
#include "common/trace.h"
#include "common/tracewarning.h"
#include "downloadmanager.h"
#include "extractcontroller.h"
#include "fileupdateapp.h"
#include "updatesignature.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
const QString UpdaterName = QStringLiteral("SpectrallUpdate");

QByteArray &publicKeySetting()
{
    static QByteArray key = UpdateSignature::builtInPublicKey();
    return key;
}

bool startDetached(const QString &program, const QString &workingDirectory)
{
    return QProcess::startDetached(program, QStringList(), workingDirectory);
}

AppController::UpdaterStarter &updaterStarter()
{
    static AppController::UpdaterStarter starter = startDetached;
    return starter;
}

qint64 &maxExtractBytes()
{
    static qint64 bytes = ExtractController::DefaultMaxTotalBytes;
    return bytes;
}

int &maxExtractEntries()
{
    static int entries = ExtractController::DefaultMaxEntries;
    return entries;
}

QString temporaryFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

// Whether path is a plain file (not a link) directly inside folder, and can be run.
bool isRunnableInside(const QString &path, const QString &folder)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile() || !info.isExecutable())
        return false;
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    return !canonicalFolder.isEmpty() && info.canonicalPath() == canonicalFolder;
}
} // namespace

void AppController::setUpdatePublicKey(const QByteArray &key)
{
    publicKeySetting() = key;
}

QByteArray AppController::updatePublicKey()
{
    return publicKeySetting();
}

void AppController::setUpdaterStarter(UpdaterStarter starter)
{
    updaterStarter() = starter ? std::move(starter) : UpdaterStarter(startDetached);
}

void AppController::setUpdateExtractLimits(qint64 maxTotalBytes, int maxEntries)
{
    maxExtractBytes() = maxTotalBytes > 0 ? maxTotalBytes : ExtractController::DefaultMaxTotalBytes;
    maxExtractEntries() = maxEntries > 0 ? maxEntries : ExtractController::DefaultMaxEntries;
}

QString AppController::updateFolderPrefix()
{
    return UpdaterName + QLatin1Char('-');
}

QString AppController::updateFolder() const
{
    return m_updateDir && m_updateDir->isValid() ? m_updateDir->path() : QString();
}

QString AppController::updaterProgramPath(const QString &folder)
{
#ifdef Q_OS_WIN
    return QDir(folder).filePath(UpdaterName + QStringLiteral(".exe"));
#else
    return QDir(folder).filePath(UpdaterName);
#endif
}

void AppController::runExtractDir(QString strDownloadFile, int resultReponse)
{
    SPL_TRACE << "Start unzip:" << strDownloadFile;
    // Only the end of a whole, verified package starts anything; the files
    // before its last wait for it.
    if (resultReponse != 1 || strDownloadFile.isEmpty() || !m_packageAwaitingExtract)
        return;
    m_packageAwaitingExtract = false;
    const QString downloadFolder = m_downloadFolder;
    if (updatePublicKey().isEmpty()) {
        // No key to trust a package with: it stays in its download folder
        // and is neither unpacked nor run.
        SPL_TRACE << "Update package saved; without a public key it is not unpacked";
        QTimer::singleShot(0, this, [this, downloadFolder] {
            if (!m_packageCancelled)
                emit finishUnzipSignal(downloadFolder);
        });
        return;
    }
    // A fresh folder with a random name that only this user can enter.
    m_updateDir.reset(new QTemporaryDir(QDir(temporaryFolder()).filePath(updateFolderPrefix() + "XXXXXX")));
    if (!m_updateDir->isValid()) {
        SPL_WARN << "Cannot create the update folder:" << m_updateDir->errorString();
        m_updateDir.reset();
        QTimer::singleShot(0, this, [this] {
            if (!m_packageCancelled)
                emit finishUnzipSignal(QString());
        });
        return;
    }
    auto *extraction = new ExtractController(m_packageSavedFiles, m_updateDir->path(), this);
    extraction->setExpectedSha256(m_packageSha256);
    extraction->setLimits(maxExtractBytes(), maxExtractEntries());
    m_extractController = extraction;
    connect(extraction, &ExtractController::finishExtract, this, &AppController::confirmExtract,
            Qt::QueuedConnection);
    connect(extraction, &QThread::finished, extraction, &QObject::deleteLater);
    extraction->start(QThread::InheritPriority);
}

void AppController::stopExtraction()
{
    ExtractController *const extraction = m_extractController;
    if (!extraction)
        return;
    disconnect(extraction, nullptr, this, nullptr);
    extraction->requestInterruption();
    if (extraction->wait(QDeadlineTimer(ExtractStopWaitMs)))
        return;
    // Stuck in the file system (a package on a stalled disk): a running
    // thread must not be destroyed, so it is left to the process exit, and
    // its folder to the clean-up at the next start.
    SPL_WARN << "the update extraction did not end within " << ExtractStopWaitMs << " ms; left running";
    extraction->setParent(nullptr);
    m_extractController = nullptr;
    if (m_updateDir)
        m_updateDir->setAutoRemove(false);
}

void AppController::confirmExtract(QString strZipFile)
{
    const bool cancelled = m_packageCancelled;
    if (!strZipFile.isEmpty() && !cancelled && m_updateDir &&
        !isRunnableInside(updaterProgramPath(m_updateDir->path()), m_updateDir->path())) {
        SPL_TRACE << "The update package holds no updater program for this platform";
        strZipFile.clear();
    }
    if (strZipFile.isEmpty() || cancelled || !m_updateDir) {
        // Nothing of a failed or cancelled package stays.
        m_updaterReady = false;
        m_updateDir.reset();
        if (!cancelled)
            emit finishUnzipSignal(QString());
        return;
    }
    SPL_TRACE << "Update package unpacked into" << m_updateDir->path();
    m_updaterReady = true;
    emit finishUnzipSignal(m_updateDir->path());
}

bool AppController::canRunUpdater() const
{
    return !updatePublicKey().isEmpty() && m_updaterReady && m_updateDir && m_updateDir->isValid() &&
           RuntimeEnvironment::installationFolderWritable();
}

QString AppController::readOnlyInstallationFolder() const
{
    if (RuntimeEnvironment::installationFolderWritable())
        return QString();
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

int AppController::runUpdateApplication()
{
    if (!canRunUpdater()) {
        SPL_TRACE << "Updater not started: no verified package is unpacked";
        return UpdaterNotStarted;
    }
    const QString folder = m_updateDir->path();
    const QString command = updaterProgramPath(folder);
    SPL_TRACE << " command: " << command;
    if (!isRunnableInside(command, folder) || !updaterStarter()(command, folder)) {
        SPL_TRACE << "Updater not started:" << command;
        return UpdaterNotStarted;
    }
    // The updater runs from the folder: it stays when this program ends, and
    // the next start removes it.
    m_updateDir->setAutoRemove(false);
    m_updaterReady = false;
    // Leaves through the event loop, so that the database and files close.
    QCoreApplication::exit(12);
    return UpdaterStarted;
}

void AppController::cancelUnzip()
{
    SPL_TRACE << "Cancel Unzip!";
    m_packageCancelled = true;
    qDeleteAll(m_pendingDownloads);
    m_pendingDownloads.clear();
    emit cancelUnzipSignal();
    if (m_downloadManager && m_downloadManager->isBusy())
        emit cancelDownloadSignal();
}

void AppController::handleCancelUnzip()
{
    if (m_extractController)
        m_extractController->requestInterruption();
}

void AppController::deleteUpdateFolder()
{
    const QDir temp(temporaryFolder());
    const QFileInfoList entries = temp.entryInfoList({updateFolderPrefix() + QLatin1Char('*')},
                                                     QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    SPL_TRACE << temp.path() << "file list size " << entries.size();
    const QString current = updateFolder();
    for (const QFileInfo &entry : entries) {
        // Never through a link, never another user's folder, never the
        // folder of a package this program holds.
        if (entry.isSymLink() || !entry.isDir() || entry.absoluteFilePath() == current)
            continue;
#ifdef Q_OS_UNIX
        if (entry.ownerId() != uint(::geteuid()))
            continue;
#endif
        QDir folder(entry.absoluteFilePath());
        if (!folder.removeRecursively()) {
            SPL_WARN << "Cannot remove dir" << entry.absoluteFilePath();
            continue;
        }
        SPL_TRACE << "success remove file " << entry.absoluteFilePath();
    }
    SPL_TRACE << "success ";
    emit finishDeleteUpdateFolder();
}
