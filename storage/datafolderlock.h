#pragma once

#include <QCoreApplication>
#include <QLockFile>
#include <QString>

// Keeps a second running Spectrall off the same data folder: both would
// write the same data.db and overwrite each other's preferences. The lock
// file "spectrall.lock" in the folder names the holding process; a lock left
// by a process that no longer runs is taken over, or, when it cannot be
// removed (a read-only folder), does not keep the program from starting.
class DataFolderLock
{
    Q_DECLARE_TR_FUNCTIONS(DataFolderLock)

public:
    // folder ends with a separator, as the data directory does.
    explicit DataFolderLock(const QString &folder);

    // false when another running process holds the folder; true when this
    // one now does, or when no lock file can be written there at all.
    // endingProcess: the id of a process known to be ending (the Spectrall
    // that started this one in its place): its hold is waited out, at most
    // EndingProcessWaitMs.
    bool acquire(qint64 endingProcess = 0);
    static constexpr int EndingProcessWaitMs = 15000;
    // The environment variable by which a restarting Spectrall names itself
    // to the one it starts.
    static const char *restartedByVariable() { return "SPECTRALL_RESTARTED_BY"; }
    // For the user: which folder is in use and what the program does.
    QString refusalText() const;
    // Largest lock file read: it holds three short lines.
    static constexpr qint64 MaxLockFileSize = 64 * 1024;

private:
    // Whether the process that wrote a lock may still run.
    static bool holderRuns(qint64 pid, const QString &host);
    bool folderIsWritable() const;

    QString m_folder;
    QLockFile m_lock;
};
