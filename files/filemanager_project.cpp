// The project file: reading its sections in their fixed order.

#include "filemanager.h"

#include "jsonreader.h"
#include "projectcontents.h"
#include "trace.h"

#include <QJsonArray>
#include <QJsonDocument>

bool FileManager::importProject(const QString &fileName, ProjectContents &contents)
{
    SPL_TRACE << "file=" << fileName;
    contents.clear();
    QJsonObject root;
    if (readJsonRoot(fileName, idProject, root) != fileReadSuccess)
        return false;
    return importProjectObject(root, contents);
}

bool FileManager::importProjectObject(const QJsonObject &project, ProjectContents &contents)
{
    contents.clear();
    if (!importSystemInfoProject(project, contents.tagSearchDeviceList,
                                 contents.tagSearchFrequencyCoordination, contents.tagSearchMonitor))
        return false;
    if (!importDeviceList(project, contents.devices, contents.tagList, true))
        return false;
    if (!importChannelList(project, contents.channels))
        return false;
    if (!importExclusionInfo(project, contents.exclusions))
        return false;
    if (!importInclusionInfo(project, contents.inclusions))
        return false;
    if (!importUserScanInfoExtend(project, contents.userScans, contents.scanPoints, contents.scanStart,
                                  contents.scanEnd, contents.scanTime, contents.userScanThreshold))
        return false;
    // A project keeps one TV channel setting, the current one: a second
    // would be dropped by the opening without a word.
    if (project.value(QStringLiteral("tv_channel_setting")).toArray().size() > 1) {
        SPL_TRACE << "importProject: more than one TV channel setting";
        return false;
    }
    if (!importTVchannelSettingInfo(project, contents.tvChannelSettings))
        return false;
    if (!importFrequencyPlanInfo(project, &contents.frequencyPlan))
        return false;
    if (!importMonitorWindowInfo(project, contents.currentPage, contents.bgImagePath, contents.bgStyle,
                                 contents.bgColor, contents.orientation, contents.pages))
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
