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
    if (sources.deviceObjects) {
        project.insert(QStringLiteral("device_list_info"),
                       DeviceList::deviceListJson(*sources.deviceObjects, tags));
    } else if (sources.deviceList) {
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

bool writeProjectText(const QJsonObject &project, const std::function<bool(const QByteArray &)> &put)
{
    const QString sectionKey = QStringLiteral("device_list_info");
    const QString listKey = QStringLiteral("device_list");
    QJsonObject section = project.value(sectionKey).toObject();
    const QJsonArray units = section.value(listKey).toArray();
    bool allObjects = !units.isEmpty();
    for (const QJsonValue &unit : units)
        allObjects = allObjects && unit.isObject();
    if (!allObjects)
        return put(projectText(project));
    // The text without the units, where the empty list is written as
    //         "device_list": [
    //         ]
    // inside the section; the units go between those two lines, each as its
    // own text indented to the list's elements.
    section.insert(listKey, QJsonArray());
    QJsonObject rest = project;
    rest.insert(sectionKey, section);
    const QByteArray skeleton = projectText(rest);
    static const QByteArray SectionStart = QByteArrayLiteral("\n    \"device_list_info\": {\n");
    static const QByteArray EmptyList = QByteArrayLiteral("\n        \"device_list\": [\n        ]");
    static const QByteArray SectionEnd = QByteArrayLiteral("\n    }");
    const int start = skeleton.indexOf(SectionStart);
    const int end = start < 0 ? -1 : skeleton.indexOf(SectionEnd, start + SectionStart.size() - 1);
    const int list = start < 0 ? -1 : skeleton.indexOf(EmptyList, start + SectionStart.size() - 2);
    if (list < 0 || end < 0 || list > end)
        return put(projectText(project));
    // Up to and with the list's "[" and its line end.
    const int open = skeleton.indexOf('[', list) + 2;
    if (!put(QByteArray::fromRawData(skeleton.constData(), open)))
        return false;
    static const QByteArray Indent(12, ' ');
    QByteArray piece;
    for (int i = 0; i < units.size(); ++i) {
        const QByteArray text = QJsonDocument(units.at(i).toObject()).toJson(QJsonDocument::Indented);
        piece.clear();
        piece.reserve(text.size() + text.count('\n') * Indent.size() + 2);
        // Every line but the text's last (empty) one takes the indent.
        int from = 0;
        while (from < text.size()) {
            int to = text.indexOf('\n', from);
            if (to < 0)
                to = text.size() - 1;
            piece += Indent;
            piece.append(text.constData() + from, to - from);
            from = to + 1;
            if (from < text.size())
                piece += '\n';
        }
        piece += i + 1 < units.size() ? ",\n" : "\n";
        if (!put(piece))
            return false;
    }
    // The list's closing line and everything after it.
    const int close = skeleton.indexOf(']', open) - 8;
    return put(QByteArray::fromRawData(skeleton.constData() + close, skeleton.size() - close));
}

namespace {

// What a unit reports of itself while it is linked (levels, battery, the
// transmitter's state, the link and power state, a charger's bays): kept in
// the file, but no change the user made.
// A tile's copy of its charger's rate and time notification switches is what
// the unit last reported: a project file keeps them for no unit, so a unit
// opened from one holds them off until it is linked and read.
const char *const LiveTileKeys[] = {"last_con_status",
                                    "led_signal",
                                    "matched_status",
                                    "device_power_status",
                                    "num_connected_charger",
                                    "remote_charge_rate_notification",
                                    "remote_charge_time_notification",
                                    "rx_value_a",
                                    "rx_value_b",
                                    "gain",
                                    "audio_value",
                                    "mute_sts",
                                    "batt_remain",
                                    "mic_status",
                                    "tone_enable",
                                    "tone_data_enable",
                                    "ant_selected",
                                    "rf_power",
                                    "hpf",
                                    "lock",
                                    "batt_type",
                                    "charger_status",
                                    "charger_err_status"};
const char *const LivePortKeys[] = {"port_status", "err_status", "charger_status", "charger_rate",
                                    "charger_time"};

// A charger's bays without their live state (their numbers stay).
QJsonArray withoutLivePorts(const QJsonArray &ports)
{
    QJsonArray kept;
    for (const QJsonValue &value : ports) {
        QJsonObject port = value.toObject();
        for (const char *key : LivePortKeys)
            port.remove(QLatin1String(key));
        kept.append(port);
    }
    return kept;
}

// A unit of "device_list" without what it reports of itself: its versions
// (and mode) and the live state of its charger units.
QJsonObject withoutLiveUnitValues(QJsonObject unit)
{
    QJsonObject settings = unit.value(QStringLiteral("device_settings")).toObject();
    if (settings.contains(QStringLiteral("system"))) {
        QJsonObject system = settings.value(QStringLiteral("system")).toObject();
        system.remove(QStringLiteral("version_info"));
        settings.insert(QStringLiteral("system"), system);
        unit.insert(QStringLiteral("device_settings"), settings);
    }
    const QJsonValue channels = unit.value(QStringLiteral("channel_list"));
    if (!channels.isArray())
        return unit;
    QJsonArray kept;
    for (const QJsonValue &value : channels.toArray()) {
        QJsonObject channel = value.toObject();
        if (channel.contains(QStringLiteral("port_list"))) {
            channel.remove(QStringLiteral("charger_status"));
            channel.insert(QStringLiteral("port_list"),
                           withoutLivePorts(channel.value(QStringLiteral("port_list")).toArray()));
        }
        kept.append(channel);
    }
    unit.insert(QStringLiteral("channel_list"), kept);
    return unit;
}

// "monitor_window" with every tile of every page without its live values.
QJsonObject withoutLiveTileValues(QJsonObject section)
{
    QJsonArray pages = section.value(QStringLiteral("mon_page_list")).toArray();
    for (int p = 0; p < pages.size(); ++p) {
        QJsonObject page = pages.at(p).toObject();
        QJsonArray groups = page.value(QStringLiteral("mon_device_list")).toArray();
        for (int g = 0; g < groups.size(); ++g) {
            QJsonObject group = groups.at(g).toObject();
            QJsonArray tiles = group.value(QStringLiteral("mon_devices")).toArray();
            for (int t = 0; t < tiles.size(); ++t) {
                QJsonObject tile = tiles.at(t).toObject();
                for (const char *key : LiveTileKeys)
                    tile.remove(QLatin1String(key));
                if (tile.contains(QStringLiteral("port_list")))
                    tile.insert(QStringLiteral("port_list"),
                                withoutLivePorts(tile.value(QStringLiteral("port_list")).toArray()));
                tiles[t] = tile;
            }
            group.insert(QStringLiteral("mon_devices"), tiles);
            groups[g] = group;
        }
        page.insert(QStringLiteral("mon_device_list"), groups);
        pages[p] = page;
    }
    if (section.contains(QStringLiteral("mon_page_list")))
        section.insert(QStringLiteral("mon_page_list"), pages);
    return section;
}

} // namespace

QByteArray projectDigest(QJsonObject project)
{
    for (const char *key : {"date", "time", "app_ver"})
        project.remove(QLatin1String(key));
    project.insert(QStringLiteral("monitor_window"),
                   withoutLiveTileValues(project.value(QStringLiteral("monitor_window")).toObject()));
    // The units are most of a large project: each is digested on its own,
    // side by side, and the project's digest covers the rest and theirs.
    QJsonObject section = project.value(QStringLiteral("device_list_info")).toObject();
    const QJsonArray devices = section.value(QStringLiteral("device_list")).toArray();
    QVector<QByteArray> unitDigests(devices.size());
    runInParallelSlices(devices.size(), 16, [&devices, &unitDigests](int begin, int end) {
        for (int i = begin; i < end; ++i)
            unitDigests[i] = QCryptographicHash::hash(
                QJsonDocument(withoutLiveUnitValues(devices.at(i).toObject())).toJson(QJsonDocument::Compact),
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
