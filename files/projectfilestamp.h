#pragma once

#include <QString>
#include <QtGlobal>

// What a file is on disk, to tell whether another program wrote or replaced
// it since it was read or written here: the file it is (device and inode,
// through symbolic links), its size and the time of its last change, to the
// nanosecond. Two stamps of one path are equal while nobody wrote there.
class ProjectFileStamp
{
public:
    // The stamp of path now; not valid when there is no file.
    static ProjectFileStamp of(const QString &path);

    bool isValid() const { return m_valid; }
    bool operator==(const ProjectFileStamp &other) const;
    bool operator!=(const ProjectFileStamp &other) const { return !(*this == other); }

private:
    bool m_valid = false;
    quint64 m_device = 0;
    quint64 m_inode = 0;
    qint64 m_size = 0;
    qint64 m_modifiedSeconds = 0;
    qint64 m_modifiedNanoseconds = 0;
};
