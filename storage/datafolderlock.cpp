#include "datafolderlock.h"

#include "common/datafileguard.h"
#include "common/trace.h"
#include "common/tracewarning.h"

#include <QDir>
#include <QSysInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <csignal>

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
    // Reading the holder's name from a pipe would wait for good.
    const QString lockPath = QDir(m_folder).filePath(QStringLiteral("spectrall.lock"));
    const DataFileGuard::State state = DataFileGuard::check(lockPath, MaxLockFileSize);
    if (state == DataFileGuard::State::NotAFile || state == DataFileGuard::State::TooLarge) {
        DataFileGuard::noteRefusal(lockPath, state, MaxLockFileSize,
                                   tr("Spectrall starts without it, and does not keep a second Spectrall off "
                                      "this data folder."));
        return true;
    }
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
    if (!holderRuns(pid, host)) {
        // Nobody holds the folder: the file of a run that ended could not be
        // removed (a read-only folder). The start-up goes on; the database
        // tells what it can still read.
        SPL_WARN << "the lock of the ended process " << pid << " cannot be removed from " << m_folder;
        if (!folderIsWritable())
            DataFileGuard::note(lockPath, tr("The data folder %1 is read-only: Spectrall starts with what it "
                                             "holds, and changes made in this session are not saved.")
                                              .arg(QDir::toNativeSeparators(m_folder)));
        return true;
    }
    SPL_TRACE << "data folder " << m_folder << " is held by process " << pid;
    return false;
}

bool DataFolderLock::holderRuns(qint64 pid, const QString &host)
{
    // A lock of another machine (a shared folder) cannot be checked: held.
    // An unreadable lock file is taken as held, as before.
    if (pid <= 0 || (!host.isEmpty() && host != QSysInfo::machineHostName()))
        return true;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

bool DataFolderLock::folderIsWritable() const
{
    QTemporaryFile probe(QDir(m_folder).filePath(QStringLiteral("probe_XXXXXX")));
    return probe.open();
}

QString DataFolderLock::refusalText() const
{
    return tr("The data folder %1 is in use by another Spectrall. Spectrall does not start a second time on "
              "the "
              "same folder: close the other Spectrall and start again.")
        .arg(QDir::toNativeSeparators(m_folder));
}
