/*
 * Takes a file's identity, size and modification time from a single stat() call, and compares two
 * such stamps field by field.
 */
#include "projectfilestamp.h"

#include <QFile>

#include <sys/stat.h>

ProjectFileStamp ProjectFileStamp::of(const QString &path)
{
    ProjectFileStamp stamp;
    struct stat info = {};
    // Any failure of stat(), not only a missing file, gives the invalid stamp.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return stamp;
    stamp.m_valid = true;
    stamp.m_device = quint64(info.st_dev);
    stamp.m_inode = quint64(info.st_ino);
    stamp.m_size = qint64(info.st_size);
    stamp.m_modifiedSeconds = qint64(info.st_mtim.tv_sec);
    stamp.m_modifiedNanoseconds = qint64(info.st_mtim.tv_nsec);
    return stamp;
}

bool ProjectFileStamp::operator==(const ProjectFileStamp &other) const
{
    if (m_valid != other.m_valid)
        return false;
    // Two invalid stamps are equal, so a path that could not be read before and still cannot
    // counts as unchanged.
    if (!m_valid)
        return true;
    return m_device == other.m_device && m_inode == other.m_inode && m_size == other.m_size &&
           m_modifiedSeconds == other.m_modifiedSeconds &&
           m_modifiedNanoseconds == other.m_modifiedNanoseconds;
}
