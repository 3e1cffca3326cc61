#include "datafolderlock.h"

#include "common/trace.h"

#include <QDir>

DataFolderLock::DataFolderLock(const QString &folder)
    : m_folder(folder)
    , m_lock(QDir(folder).filePath(QStringLiteral("spectrall.lock")))
{
    // The holder keeps the lock for its whole run: it never goes stale by age.
    m_lock.setStaleLockTime(0);
}

bool DataFolderLock::acquire(qint64 endingProcess)
{
    QDir().mkpath(m_folder);
    if (m_lock.tryLock(0))
        return true;
    if (m_lock.error() != QLockFile::LockFailedError) {
        // No file can be written there: data.db cannot be written either, and
        // the start-up says so; nobody else can hold the folder this way.
        SPL_TRACE << "no lock file in " << m_folder << " (error " << m_lock.error() << ")";
        return true;
    }
    qint64 pid = 0;
    QString host;
    QString application;
    m_lock.getLockInfo(&pid, &host, &application);
    if (endingProcess > 0 && pid == endingProcess) {
        // The Spectrall that started this one (a change of language) is
        // still closing its files.
        SPL_TRACE << "data folder " << m_folder << " is still held by the ending process " << pid;
        if (m_lock.tryLock(EndingProcessWaitMs))
            return true;
    }
    SPL_TRACE << "data folder " << m_folder << " is held by process " << pid;
    return false;
}

QString DataFolderLock::refusalText() const
{
    return tr("The data folder %1 is in use by another Spectrall. Spectrall does not start a second time on "
              "the "
              "same folder: close the other Spectrall and start again.")
        .arg(QDir::toNativeSeparators(m_folder));
}
