#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>

class ChannelList;
class DeviceList;
class PreferenceInfor;
class ProjectProperties;
class TagList;
class UserSettingFrequency;

// What a project file is built from. The data manager fills it from its
// model; a null source gives the section's empty form (written by the same
// model writer on an empty record), which the project reader accepts, so a
// project can always be saved and opened again.
struct ProjectSources
{
    // "system_info": the three tag-filter modes.
    bool tagSearchDeviceList = true;
    bool tagSearchFrequencyCoordination = true;
    bool tagSearchMonitor = true;

    const TagList *tagList = nullptr;       // tags of "device_list_info"
    const DeviceList *deviceList = nullptr; // "device_list_info", written with the device settings
    // The units of deviceList already converted (with their settings, in
    // list order): taken instead of converting them again.
    const QJsonArray *deviceObjects = nullptr;
    const ChannelList *channelList = nullptr;
    // "tv_channel_setting", "exclusions", "inclusions", "user_scan", "frequency_plan".
    const UserSettingFrequency *coordination = nullptr;
    // "monitor_window" as the data manager builds it; empty gives the
    // section's empty form (default background, no pages).
    QJsonObject monitorWindow;
    const PreferenceInfor *preferences = nullptr;         // "app_setting"
    const ProjectProperties *projectProperties = nullptr; // "project_properties"
};

// Building and naming of project files.
namespace ProjectWriter {

// Extension of a project file name, without the dot.
inline const QString Extension = QStringLiteral("splproj");
// Longest project name a project file may carry (UTF-16 code units, trimmed).
constexpr int ProjectNameMaxLength = 30;

// The whole project object: "system_info", the sections of the sources, and
// "date", "time" (local, ISO 8601, with milliseconds) and "app_ver" last.
QJsonObject buildProjectObject(const ProjectSources &sources);
// The indented UTF-8 text of a project object (keys sorted, "\n" line ends).
QByteArray projectText(const QJsonObject &project);
// The same text a piece at a time, each unit of its device list a piece of
// its own, so that the text of a large project is never held whole: put
// takes each piece in order; false as soon as put returns false.
bool writeProjectText(const QJsonObject &project, const std::function<bool(const QByteArray &)> &put);
// A digest of a project object without its saving date, time and version
// and without what linked units report of themselves (levels, battery,
// transmitter, link and power state, charger bays, versions and mode):
// equal digests mean that the user changed nothing. Safe on any thread.
QByteArray projectDigest(QJsonObject project);

// The JSON forms of the tags of a tag list, in list order; empty for null.
QJsonArray convertTagListToJson(const TagList *tagList);

// The "monitor_window" object written when the data manager gives none:
// default background and orientation, no pages.
QJsonObject emptyMonitorWindowSection();

// Whether text, trimmed, may be stored as a project name: not longer than
// ProjectNameMaxLength. The reader of "project_properties" uses the same rule.
bool isValidProjectName(const QString &text);
// The project name that a file path gives (file name without folder and
// without ".splproj", trimmed and cut to ProjectNameMaxLength), so that a
// project saved under a long file name can still be opened.
QString projectNameFromFilePath(const QString &filePath);

} // namespace ProjectWriter
