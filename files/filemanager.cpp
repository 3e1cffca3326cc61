// File kinds, result codes, the common checks of every read and the writers.

#include "filemanager.h"

#include "constants.h"
#include "trace.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTextStream>

FileManager::FileManager(QObject *parent)
    : QObject(parent)
{
    SPL_TRACE << "New FileManager";
    startLog(getLogFilePath());
}

FileManager::~FileManager()
{
    closeLog();
}

QString FileManager::extensionOf(const QString &fileName)
{
    // Split at every "." with empty parts kept: the last part is the
    // extension, the whole name when there is no dot.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.mid(dot + 1);
}

int FileManager::readWholeFile(const QString &fileName, const QString &extension, qint64 maxSize,
                               QString &text)
{
    if (extensionOf(fileName) != extension) {
        SPL_TRACE << "wrong extension: " << fileName;
        return fileWrongExtension;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        SPL_TRACE << "cannot open: " << fileName << " " << file.errorString();
        return fileErrorOpen;
    }
    if (file.size() > maxSize) {
        SPL_TRACE << "file too large: " << fileName << " " << file.size();
        return fileErrorData;
    }
    // Read one byte beyond the limit so that a file growing meanwhile (or a
    // device that reports no size) cannot slip past it.
    const QByteArray bytes = file.read(maxSize + 1);
    file.close();
    if (bytes.size() > maxSize) {
        SPL_TRACE << "file too large: " << fileName;
        return fileErrorData;
    }
    text = QString::fromUtf8(bytes);
    if (text.isEmpty()) {
        SPL_TRACE << "file is empty: " << fileName;
        return fileErrorEmpty;
    }
    return fileReadSuccess;
}

int FileManager::readFileJson(const QString &fileName, QString &text)
{
    return readWholeFile(fileName, QStringLiteral("json"), MaxOtherFileSize, text);
}

int FileManager::readFileSplp(const QString &fileName, QString &text)
{
    return readWholeFile(fileName, QStringLiteral("splproj"), MaxProjectFileSize, text);
}

int FileManager::checkReadFileCsv(const QString &fileName)
{
    if (extensionOf(fileName) != QLatin1String("csv")) {
        SPL_TRACE << "wrong extension: " << fileName;
        return fileWrongExtension;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        SPL_TRACE << "cannot open: " << fileName << " " << file.errorString();
        return fileErrorOpen;
    }
    if (file.size() > MaxOtherFileSize) {
        SPL_TRACE << "file too large: " << fileName << " " << file.size();
        return fileErrorData;
    }
    QTextStream stream(&file);
    const bool empty = stream.atEnd();
    file.close();
    if (empty) {
        SPL_TRACE << "file is empty: " << fileName;
        return fileErrorEmpty;
    }
    return fileReadSuccess;
}

QStringList FileManager::requiredKeys(int fileId)
{
    switch (fileId) {
    case idModelProfiles:
    case idModelProfilesMenu:
        return {QStringLiteral("model_profile")};
    case idDeviceListmenu:
        return {QStringLiteral("device_list_info")};
    case idTVChannelSetting:
        return {QStringLiteral("tv_channel_setting")};
    case idExclusions:
        return {QStringLiteral("exclusions")};
    case idInclusions:
        return {QStringLiteral("inclusions")};
    case idUserScan:
        return {QStringLiteral("user_scan")};
    case idWalkTest:
        return {QStringLiteral("walk_test_result")};
    case idProject:
        // "project_properties" is not demanded here; its reader rejects a
        // project without it.
        return {QStringLiteral("system_info"),       QStringLiteral("device_list_info"),
                QStringLiteral("channel_list_info"), QStringLiteral("tv_channel_setting"),
                QStringLiteral("exclusions"),        QStringLiteral("inclusions"),
                QStringLiteral("user_scan"),         QStringLiteral("frequency_plan"),
                QStringLiteral("monitor_window"),    QStringLiteral("app_setting")};
    default:
        return {};
    }
}

bool FileManager::checkCorrectImportFile(const QString &fileName, int fileId)
{
    SPL_TRACE << "fileId=" << fileId << " file=" << fileName;
    QString text;
    int result = fileWrongCase;
    if ((fileId >= idModelProfiles && fileId <= idWalkTest))
        result = readFileJson(fileName, text);
    else if (fileId == idGroupChannel)
        result = checkReadFileCsv(fileName);
    else if (fileId == idProject)
        result = readFileSplp(fileName, text);

    if (result != fileReadSuccess) {
        emit errorFromFileManager(fileId, result);
        return false;
    }
    if (fileId == idGroupChannel)
        return true;

    const QJsonObject root = QJsonDocument::fromJson(text.toUtf8()).object();
    for (const QString &key : requiredKeys(fileId)) {
        if (!root.contains(key)) {
            SPL_TRACE << "missing key " << key;
            emit errorFromFileManager(fileId, fileErrorData);
            return false;
        }
    }
    return true;
}

bool FileManager::isValidFreq(double freqValue, const QString &strModelBand)
{
    for (const ModelBandRange &row : MODEL_BAND_RANGE_LIST) {
        if (row.modelBand != strModelBand)
            continue;
        for (const auto &range : row.validRanges) {
            if (freqValue >= range.first && freqValue <= range.second)
                return true;
        }
        return false;
    }
    return false;
}

bool FileManager::isValidStep(double inputStep)
{
    if (inputStep == 0.0)
        return true;
    // Six significant digits let values with floating-point noise pass
    // (0.1249999999 reads "0.125").
    const QString text = QString::number(inputStep, 'g', 6);
    for (int k = 0; k < 40; ++k) {
        if (text == QString::number(k * 0.025, 'g', 6))
            return true;
    }
    return false;
}

bool FileManager::checkLengthOfString(const QString &text, int maxLength)
{
    return text.size() <= maxLength;
}

bool FileManager::writeWholeFile(const QString &fileName, const QByteArray &content)
{
    // The previous file stays in place until the new text is complete on disk.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        SPL_TRACE << "cannot open for writing: " << fileName << " " << file.errorString();
        return false;
    }
    if (file.write(content) != content.size()) {
        SPL_TRACE << "write failed: " << fileName << " " << file.errorString();
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (!file.commit()) {
        SPL_TRACE << "commit failed: " << fileName << " " << file.errorString();
        return false;
    }
    return true;
}

bool FileManager::writeFileJson(const QString &fileName, const QByteArray &content)
{
    SPL_TRACE << "file=" << fileName;
    return writeWholeFile(fileName, content);
}

bool FileManager::writeFileFromQObject(const QString &fileName, const QByteArray &content)
{
    SPL_TRACE << "file=" << fileName;
    return writeWholeFile(fileName, content);
}
