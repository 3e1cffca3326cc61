/*
 * Reads a user-scan file in two passes: the points are counted first, and only a file within the
 * limit is parsed into bands and points. The bands are owned here until takeScans hands them over.
 */
#include "userscanfileread.h"

#include "coordination/userscan.h"
#include "files/filemanager.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QThread>

UserScanFileRead::~UserScanFileRead()
{
    qDeleteAll(m_scans);
}

void UserScanFileRead::read(const QString &fileName, int scanStart, int scanEnd, const QString &scanTime,
                            QThread *owner, int maxPoints)
{
    m_scanStart = scanStart;
    m_scanEnd = scanEnd;
    m_scanTime = scanTime;
    {
        // Counted first: a data set past the limit is told by its size, not
        // parsed (its parse alone could pass what the file check admits).
        QFile file(fileName);
        if (QFileInfo(fileName).isFile() && file.size() <= FileManager::MaxOtherFileSize &&
            FileManager::openRegularFile(file, fileName)) {
            const qint64 counted = FileManager::countFreqListValues(file.readAll());
            if (counted > maxPoints) {
                // Success is reported although nothing was parsed, so tooManyPoints has to be
                // looked at as well. Exactly maxPoints points still get parsed.
                m_fileResult = FileManager::fileReadSuccess;
                m_tooManyPoints = true;
                m_pointsCounted = counted;
                return;
            }
        }
    }
    QJsonObject root;
    // A file that failed the conditions for counting also comes here, so its result code is set by
    // this check.
    m_fileResult = FileManager::readCheckedRoot(fileName, FileManager::idUserScan, root);
    if (m_fileResult != FileManager::fileReadSuccess)
        return;
    m_sectionRead = FileManager::readUserScanInfo(root, m_scans, m_frequencies, m_levels, m_scanStart,
                                                  m_scanEnd, m_scanTime, m_threshold, &m_stepKhz);
    if (owner && owner != QThread::currentThread()) {
        // Qt lets an object be pushed only from the thread it lives in, so the reading thread
        // hands the bands over itself.
        for (UserScan *scan : qAsConst(m_scans))
            scan->moveToThread(owner);
    }
}

QList<UserScan *> UserScanFileRead::takeScans()
{
    QList<UserScan *> scans;
    // The swap empties the member, so the destructor leaves the taken bands alone and a second
    // call returns an empty list.
    scans.swap(m_scans);
    return scans;
}
