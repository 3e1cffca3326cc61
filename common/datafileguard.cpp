/*
 * Judges paths by their stat(2) data before they are read, and collects the texts that tell the
 * user what was refused. check() looks at the path; openForReading() begins with it, then judges
 * the opened descriptor by the same stateOf(), so both follow one rule. noteRefusal() words a
 * refusal and passes it to note(), which keeps it in lists shared between threads under one mutex.
 */
#include "datafileguard.h"

#include "tracewarning.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Guards both lists below, which grow together in note() and are emptied together.
std::mutex s_noticeLock;
QStringList s_noticedPaths;
QStringList s_notices;

DataFileGuard::State stateOf(const struct stat &status, qint64 maxSize)
{
    if (!S_ISREG(status.st_mode))
        return DataFileGuard::State::NotAFile;
    // The bound is inclusive: with maxSize 1024, a file of 1024 bytes is Plain and one of 1025 is
    // TooLarge.
    return status.st_size > maxSize ? DataFileGuard::State::TooLarge : DataFileGuard::State::Plain;
}

} // namespace

DataFileGuard::State DataFileGuard::check(const QString &path, qint64 maxSize)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) == 0)
        return stateOf(status, maxSize);
    // ENOTDIR means that a parent in the path is no folder, so nothing can exist there. Other
    // errors, such as links in a circle, count as NotAFile.
    return errno == ENOENT || errno == ENOTDIR ? State::Missing : State::NotAFile;
}

bool DataFileGuard::openForReading(QFile &file, const QString &path, qint64 maxSize, State *state)
{
    State found = check(path, maxSize);
    if (found == State::Plain) {
        // Without waiting: what is there may have changed since the check.
        const int fd =
            ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        // Filled from the descriptor, so the verdict concerns the very file that will be read,
        // even if the path was replaced meanwhile.
        struct stat status;
        if (fd < 0) {
            SPL_WARN << "cannot open " << path << ": " << qt_error_string(errno);
            found = State::Missing;
        } else if (::fstat(fd, &status) != 0 || (found = stateOf(status, maxSize)) != State::Plain) {
            ::close(fd);
        } else {
            // O_NONBLOCK served only the open itself; later reads through file behave as ordinary
            // blocking ones.
            const int flags = ::fcntl(fd, F_GETFL);
            if (flags >= 0)
                ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
            // From here on file owns the descriptor and closes it; if this fails, it is closed by
            // hand below.
            if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
                if (state)
                    *state = State::Plain;
                return true;
            }
            ::close(fd);
            found = State::Missing;
        }
    }
    if (state)
        *state = found;
    return false;
}

void DataFileGuard::noteRefusal(const QString &path, State state, qint64 maxSize, const QString &usesInstead)
{
    QString why;
    if (state == State::NotAFile)
        why = tr("The file %1 is not a plain file (it is a pipe, a device, a folder or a link that leads to "
                 "one), "
                 "so Spectrall does not read it.")
                  .arg(QDir::toNativeSeparators(path));
    else if (state == State::TooLarge)
        why = tr("The file %1 is larger than %2 KiB, so Spectrall does not read it.")
                  .arg(QDir::toNativeSeparators(path))
                  .arg(maxSize / 1024);
    else
        return;
    // Traced at each refusal, while note() drops a path it already has.
    SPL_WARN << "data file not used: " << path
             << (state == State::NotAFile ? " (no plain file)" : " (too large)");
    note(path, why + QLatin1Char(' ') + usesInstead);
}

void DataFileGuard::note(const QString &key, const QString &text)
{
    const std::lock_guard<std::mutex> locker(s_noticeLock);
    if (s_noticedPaths.contains(key))
        return;
    s_noticedPaths << key;
    s_notices << text;
}

QStringList DataFileGuard::notices()
{
    const std::lock_guard<std::mutex> locker(s_noticeLock);
    return s_notices;
}

void DataFileGuard::clearNotices()
{
    const std::lock_guard<std::mutex> locker(s_noticeLock);
    s_noticedPaths.clear();
    s_notices.clear();
}
