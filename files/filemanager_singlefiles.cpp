// Single exclusions, inclusions, TV channel settings and user-scan files:
// JSON documents whose root holds the same section as a project file.

#include "filemanager.h"

#include "projectunittexts.h"
#include "tracewarning.h"

#include <algorithm>
#include <limits>

// Turns the result code of readCheckedRoot into a plain yes or no and emits the error itself, so a
// caller only has to stop on false; root is then empty.
bool FileManager::readCheckedImportFile(const QString &fileName, int fileId, QJsonObject &root)
{
    const int result = readCheckedRoot(fileName, fileId, root);
    if (result != fileReadSuccess) {
        reportReadFailure(fileId, result, root);
        // Emptied only after the report, because for fileTooManyUnits root still carries the unit
        // count that reportReadFailure reads.
        root = QJsonObject();
        return false;
    }
    return true;
}

// Returns a result code and emits nothing itself. unitsLeftOut, if given, is 0 on every failure;
// units, if given, is emptied when one of the checks below refuses a root that was already read.
int FileManager::readCheckedRoot(const QString &fileName, int fileId, QJsonObject &root, qint64 *unitsLeftOut,
                                 ProjectUnitTexts *units)
{
    if (unitsLeftOut)
        *unitsLeftOut = 0;
    SPL_TRACE << "fileId=" << fileId << " file=" << fileName;
    root = QJsonObject();
    // Ids are compared by their numeric order, so a new file id is accepted here only if its value
    // lies from idModelProfiles to idWalkTest; idProject is let in separately.
    if ((fileId < idModelProfiles || fileId > idWalkTest) && fileId != idProject)
        return fileWrongCase;
    qint64 leftOut = 0;
    const int result = readJsonRoot(fileName, fileId, root, &leftOut, units);
    if (result != fileReadSuccess)
        return result; // root: the unit count of fileTooManyUnits, else empty
    for (const QString &key : requiredKeys(fileId)) {
        if (!root.contains(key)) {
            SPL_WARN << "missing key " << key << ": " << fileName;
            root = QJsonObject();
            if (units)
                units->clear();
            return fileErrorData;
        }
    }
    if (!hasListOfFile(root, fileId, fileName)) {
        root = QJsonObject();
        if (units)
            units->clear();
        return fileErrorData;
    }
    if (unitsLeftOut)
        *unitsLeftOut = leftOut;
    return fileReadSuccess;
}

void FileManager::reportReadFailure(int fileId, int result, const QJsonObject &root)
{
    if (result == fileTooManyUnits) {
        const double units = root.value(QLatin1String(UnitCountKey)).toDouble();
        // Clamped while still a double, since converting a double beyond the int range is
        // undefined: a count of 3000000000 is reported as 2147483647, a missing count as 0.
        emit projectHoldsTooManyUnits(int(std::min<double>(units, std::numeric_limits<int>::max())));
        return;
    }
    emit errorFromFileManager(fileId, result);
}

// Reads without readCheckedRoot, so the keys of requiredKeys are not looked up here, and a refusal
// returns false with no signal emitted at this level.
bool FileManager::importExclusion(const QString &fileName, QList<Exclusion *> &exclusions)
{
    QJsonObject root;
    if (readJsonRoot(fileName, idExclusions, root) != fileReadSuccess ||
        !hasListOfFile(root, idExclusions, fileName))
        return false;
    return importExclusionInfo(root, exclusions);
}

bool FileManager::importInclusion(const QString &fileName, QList<Inclusion *> &inclusions)
{
    QJsonObject root;
    if (readJsonRoot(fileName, idInclusions, root) != fileReadSuccess ||
        !hasListOfFile(root, idInclusions, fileName))
        return false;
    return importInclusionInfo(root, inclusions);
}

bool FileManager::importTVChannelSetting(const QString &fileName, QList<TVChannelSetting *> &settings)
{
    QJsonObject root;
    if (readJsonRoot(fileName, idTVChannelSetting, root) != fileReadSuccess ||
        !hasListOfFile(root, idTVChannelSetting, fileName))
        return false;
    return importTVchannelSettingInfo(root, settings);
}

bool FileManager::importUserScan(const QString &fileName, QList<UserScan *> &scans, QList<ScanData *> &points,
                                 int &scanStart, int &scanEnd, QString &scanTime, int &threshold)
{
    QJsonObject root;
    if (readJsonRoot(fileName, idUserScan, root) != fileReadSuccess)
        return false;
    return importUserScanInfoExtend(root, scans, points, scanStart, scanEnd, scanTime, threshold);
}
