#pragma once

#include <QList>
#include <QString>

class Channel;
class Device;
class Exclusion;
class FrequencyPlan;
class Inclusion;
class PageList;
class PreferenceInfor;
class ProjectProperties;
class ScanData;
class TagList;
class TVChannelSetting;
class UserScan;

// Everything FileManager::importProject reads from a project file, one group
// per section. The records are new, have no parent and belong to this object
// until the caller takes them: a caller that applies a group moves the
// pointers out (e.g. `auto devices = std::exchange(contents.devices, {});`,
// or set a single pointer to null). Whatever is still held when the object is
// destroyed or cleared is deleted, so a failed opening discards its staging
// records without touching the open project.
struct ProjectContents
{
    ProjectContents();
    ~ProjectContents();
    ProjectContents(const ProjectContents &) = delete;
    ProjectContents &operator=(const ProjectContents &) = delete;

    // Deletes every record still held and restores the initial values.
    void clear();

    // "system_info": the three tag-filter modes.
    bool tagSearchDeviceList = true;
    bool tagSearchFrequencyCoordination = true;
    bool tagSearchMonitor = true;

    // Tags named by the devices and channels of the file. The device-list
    // reader finds or adds them here, never in the application's tag list.
    // Owned; never null.
    TagList *tagList = nullptr;

    // "device_list_info" and "channel_list_info".
    QList<Device *> devices;
    QList<Channel *> channels;

    // "exclusions" and "inclusions".
    QList<Exclusion *> exclusions;
    QList<Inclusion *> inclusions;

    // "user_scan": the scans, the scan points, the range (Hz) and the time text.
    // A section without a data set keeps the range of a new project, which
    // is also what a save of this project writes back.
    QList<UserScan *> userScans;
    QList<ScanData *> scanPoints;
    int scanStart = 0; // set by the constructor and clear()
    int scanEnd = 0;
    QString scanTime;
    // The data set's step (kHz); 0 when the section holds no data set.
    int scanStepKhz = 0;
    // The section's threshold (dBm); applied by the caller after a good read.
    int userScanThreshold = -85;

    // "tv_channel_setting".
    QList<TVChannelSetting *> tvChannelSettings;

    // "frequency_plan"; null when the section holds no plan yet.
    FrequencyPlan *frequencyPlan = nullptr;

    // "monitor_window".
    int currentPage = 1;
    QString bgImagePath;
    int bgStyle = 0;
    bool bgColor = false;
    bool orientation = true;
    QList<PageList *> pages;

    // "app_setting" and "project_properties".
    PreferenceInfor *preferences = nullptr;
    ProjectProperties *projectProperties = nullptr;
};
