#include "projectwriter.h"

#include "channellist.h"
#include "constants.h"
#include "coordinationjson.h"
#include "devicelist.h"
#include "parallelslices.h"
#include "preferenceinfor.h"
#include "projectproperties.h"
#include "tag.h"
#include "taglist.h"
#include "usersettingfrequency.h"

#include <QCryptographicHash>
#include <QDate>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTime>
#include <QVector>

namespace ProjectWriter {

QJsonArray convertTagListToJson(const TagList *tagList)
{
    QJsonArray array;
    if (!tagList)
        return array;
    for (const Tag *tag : tagList->tags())
        array.append(tag->convertToJsonObject());
    return array;
}

QJsonObject emptyMonitorWindowSection()
{
    QJsonObject section;
    section.insert(QStringLiteral("bg_style"), 0);
    section.insert(QStringLiteral("bg_color"), 0);
    // 0: the monitor's orientation flag is set, as in a new project.
    section.insert(QStringLiteral("orientation"), 0);
    section.insert(QStringLiteral("mon_page_list"), QJsonArray());
    return section;
}

QJsonObject buildProjectObject(const ProjectSources &sources)
{
    QJsonObject project;

    QJsonObject systemInfo;
    systemInfo.insert(QStringLiteral("tag_search_devicelist"), sources.tagSearchDeviceList ? 1 : 0);
    systemInfo.insert(QStringLiteral("tag_search_frequency_coordination"),
                      sources.tagSearchFrequencyCoordination ? 1 : 0);
    systemInfo.insert(QStringLiteral("tag_search_monitor"), sources.tagSearchMonitor ? 1 : 0);
    project.insert(QStringLiteral("system_info"), systemInfo);

    // Sections without a source are written by their own writer on an empty
    // record, so they have exactly the form a new project saves.
    const QJsonArray tags = convertTagListToJson(sources.tagList);
    if (sources.deviceList) {
        project.insert(QStringLiteral("device_list_info"),
                       sources.deviceList->convertDeviceListToJson(true, tags));
    } else {
        const DeviceList empty;
        project.insert(QStringLiteral("device_list_info"), empty.convertDeviceListToJson(true, tags));
    }

    if (sources.channelList) {
        project.insert(QStringLiteral("channel_list_info"), sources.channelList->convertChannelListToJson());
    } else {
        const ChannelList empty;
        project.insert(QStringLiteral("channel_list_info"), empty.convertChannelListToJson());
    }

    const UserSettingFrequency *coordination = sources.coordination;
    UserSettingFrequency *emptyCoordination = nullptr;
    if (!coordination)
        coordination = emptyCoordination = new UserSettingFrequency();
    // One element: the current setting (an empty array when there is none).
    project.insert(QStringLiteral("tv_channel_setting"),
                   CoordinationJson::tvChannelSettingSection(coordination->getCurrentTVChannelSetting()));
    project.insert(QStringLiteral("exclusions"), coordination->convertExclusionToJsonObject());
    project.insert(QStringLiteral("inclusions"), coordination->convertInclusionToJsonObject());
    project.insert(QStringLiteral("user_scan"), coordination->convertUserScanToJsonObject());
    project.insert(QStringLiteral("frequency_plan"), coordination->convertFrequencyPlanToJsonObject());
    delete emptyCoordination;

    project.insert(QStringLiteral("monitor_window"),
                   sources.monitorWindow.isEmpty() ? emptyMonitorWindowSection() : sources.monitorWindow);

    if (sources.preferences) {
        project.insert(QStringLiteral("app_setting"), sources.preferences->convertAppSettingToJson());
    } else {
        const PreferenceInfor defaults;
        project.insert(QStringLiteral("app_setting"), defaults.convertAppSettingToJson());
    }
    if (sources.projectProperties) {
        project.insert(QStringLiteral("project_properties"),
                       sources.projectProperties->convertProjectPropertiesToJson());
    } else {
        const ProjectProperties defaults;
        project.insert(QStringLiteral("project_properties"), defaults.convertProjectPropertiesToJson());
    }

    project.insert(QStringLiteral("date"), QDate::currentDate().toString(Qt::ISODate));
    project.insert(QStringLiteral("time"), QTime::currentTime().toString(Qt::ISODateWithMs));
    project.insert(QStringLiteral("app_ver"), APP_VERSION);
    return project;
}

QByteArray projectText(const QJsonObject &project)
{
    return QJsonDocument(project).toJson(QJsonDocument::Indented);
}

QByteArray projectDigest(QJsonObject project)
{
    for (const char *key : {"date", "time", "app_ver"})
        project.remove(QLatin1String(key));
    // The units are most of a large project: each is digested on its own,
    // side by side, and the project's digest covers the rest and theirs.
    QJsonObject section = project.value(QStringLiteral("device_list_info")).toObject();
    const QJsonArray devices = section.value(QStringLiteral("device_list")).toArray();
    QVector<QByteArray> unitDigests(devices.size());
    runInParallelSlices(devices.size(), 16, [&devices, &unitDigests](int begin, int end) {
        for (int i = begin; i < end; ++i)
            unitDigests[i] = QCryptographicHash::hash(
                QJsonDocument(devices.at(i).toObject()).toJson(QJsonDocument::Compact),
                QCryptographicHash::Sha256);
    });
    section.remove(QStringLiteral("device_list"));
    project.insert(QStringLiteral("device_list_info"), section);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QJsonDocument(project).toJson(QJsonDocument::Compact));
    hash.addData(QByteArray::number(unitDigests.size()));
    for (const QByteArray &unit : qAsConst(unitDigests))
        hash.addData(unit);
    return hash.result();
}

bool isValidProjectName(const QString &text)
{
    return text.trimmed().size() <= ProjectNameMaxLength;
}

QString projectNameFromFilePath(const QString &filePath)
{
    QString name = QFileInfo(filePath).fileName();
    const QString suffix = QLatin1Char('.') + Extension;
    if (name.endsWith(suffix))
        name.chop(suffix.size());
    name = name.trimmed();
    if (name.size() > ProjectNameMaxLength) {
        int length = ProjectNameMaxLength;
        if (name.at(length - 1).isHighSurrogate())
            --length;
        name = name.left(length).trimmed();
    }
    return name;
}

} // namespace ProjectWriter
