// The project file: reading its sections in their fixed order.

#include "filemanager.h"

#include "jsonreader.h"
#include "projectcontents.h"
#include "trace.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Sections whose own reader comes later: present with the right JSON type is
// accepted, their records are not read yet.
bool acceptSection(const QJsonObject &project, const QString &key, bool isArray)
{
    const QJsonValue value = project.value(key);
    const bool ok = isArray ? value.isArray() : value.isObject();
    if (!ok)
        SPL_TRACE << "importProject missing or wrong section " << key;
    return ok;
}

} // namespace

bool FileManager::importProject(const QString &fileName, ProjectContents &contents)
{
    SPL_TRACE << "file=" << fileName;
    contents.clear();
    QString text;
    if (readFileSplp(fileName, text) != fileReadSuccess)
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (!document.isObject()) {
        SPL_TRACE << "importProject not a JSON object: " << error.errorString();
        return false;
    }
    return importProjectObject(document.object(), contents);
}

bool FileManager::importProjectObject(const QJsonObject &project, ProjectContents &contents)
{
    contents.clear();
    if (!importSystemInfoProject(project, contents.tagSearchDeviceList,
                                 contents.tagSearchFrequencyCoordination, contents.tagSearchMonitor))
        return false;
    if (!acceptSection(project, QStringLiteral("device_list_info"), false))
        return false;
    if (!acceptSection(project, QStringLiteral("channel_list_info"), false))
        return false;
    if (!acceptSection(project, QStringLiteral("exclusions"), false))
        return false;
    if (!acceptSection(project, QStringLiteral("inclusions"), false))
        return false;
    if (!acceptSection(project, QStringLiteral("user_scan"), false))
        return false;
    if (!acceptSection(project, QStringLiteral("tv_channel_setting"), true))
        return false;
    if (!acceptSection(project, QStringLiteral("frequency_plan"), false))
        return false;
    if (!acceptSection(project, QStringLiteral("monitor_window"), false))
        return false;
    if (!importAppSetting(project, contents.preferences))
        return false;
    if (!importProjectProperties(project, contents.projectProperties))
        return false;
    SPL_TRACE << "importProject success";
    return true;
}

bool FileManager::importSystemInfoProject(const QJsonObject &project, bool &tagSearchDeviceList,
                                          bool &tagSearchFrequencyCoordination, bool &tagSearchMonitor)
{
    const QJsonObject systemInfo = JsonReader::objectOf(project, QStringLiteral("system_info"));
    const QString keys[] = {QStringLiteral("tag_search_devicelist"),
                            QStringLiteral("tag_search_frequency_coordination"),
                            QStringLiteral("tag_search_monitor")};
    for (const QString &key : keys) {
        if (!systemInfo.contains(key)) {
            SPL_TRACE << "importSystemInfoProject missing key " << key;
            return false;
        }
    }
    bool *targets[] = {&tagSearchDeviceList, &tagSearchFrequencyCoordination, &tagSearchMonitor};
    for (int i = 0; i < 3; ++i) {
        int value = 0;
        if (!JsonReader::readFlag(systemInfo, keys[i], value)) {
            SPL_TRACE << "importSystemInfoProject wrong value of " << keys[i];
            return false;
        }
        *targets[i] = value == 1;
    }
    return true;
}
