// Single exclusions, inclusions, TV channel settings and user-scan files:
// JSON documents whose root holds the same section as a project file.

#include "filemanager.h"

#include "trace.h"

#include <QJsonDocument>

namespace {

// The root object of a JSON text; an empty object when it is none.
QJsonObject rootObject(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

} // namespace

bool FileManager::readCheckedImportFile(const QString &fileName, int fileId, QJsonObject &root)
{
    SPL_TRACE << "fileId=" << fileId << " file=" << fileName;
    if ((fileId < idModelProfiles || fileId > idWalkTest) && fileId != idProject) {
        emit errorFromFileManager(fileId, fileWrongCase);
        return false;
    }
    root = QJsonObject();
    const int result = readJsonRoot(fileName, fileId, root);
    if (result != fileReadSuccess) {
        emit errorFromFileManager(fileId, result);
        return false;
    }
    for (const QString &key : requiredKeys(fileId)) {
        if (!root.contains(key)) {
            SPL_TRACE << "missing key " << key;
            emit errorFromFileManager(fileId, fileErrorData);
            return false;
        }
    }
    if (!hasListOfFile(root, fileId)) {
        emit errorFromFileManager(fileId, fileErrorData);
        return false;
    }
    return true;
}

bool FileManager::importExclusion(const QString &fileName, QList<Exclusion *> &exclusions)
{
    QString text;
    if (readFileJson(fileName, text) != fileReadSuccess)
        return false;
    return importExclusionInfo(rootObject(text), exclusions);
}

bool FileManager::importInclusion(const QString &fileName, QList<Inclusion *> &inclusions)
{
    QString text;
    if (readFileJson(fileName, text) != fileReadSuccess)
        return false;
    return importInclusionInfo(rootObject(text), inclusions);
}

bool FileManager::importTVChannelSetting(const QString &fileName, QList<TVChannelSetting *> &settings)
{
    QString text;
    if (readFileJson(fileName, text) != fileReadSuccess)
        return false;
    return importTVchannelSettingInfo(rootObject(text), settings);
}

bool FileManager::importUserScan(const QString &fileName, QList<UserScan *> &scans, QList<ScanData *> &points,
                                 int &scanStart, int &scanEnd, QString &scanTime, int &threshold)
{
    QString text;
    if (readFileJson(fileName, text) != fileReadSuccess)
        return false;
    return importUserScanInfoExtend(rootObject(text), scans, points, scanStart, scanEnd, scanTime, threshold);
}
