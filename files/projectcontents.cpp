/*
 * Sets the starting values of a project's staging records and frees whatever is still held. Both
 * the destructor and a reuse go through clear(), which therefore has to leave lists empty and
 * pointers null or fresh. The record headers are included because deletion needs the complete
 * types.
 */
#include "projectcontents.h"

#include "channel.h"
#include "device.h"
#include "exclusion.h"
#include "frequencyplan.h"
#include "inclusion.h"
#include "pagelist.h"
#include "preferenceinfor.h"
#include "projectproperties.h"
#include "scandata.h"
#include "taglist.h"
#include "tvchannelsetting.h"
#include "userscan.h"
#include "usersettingfrequency.h"

ProjectContents::ProjectContents()
    : tagList(new TagList())
    , scanStart(UserSettingFrequency::DefaultUserScanStart)
    , scanEnd(UserSettingFrequency::DefaultUserScanEnd)
{}

ProjectContents::~ProjectContents()
{
    clear();
    // clear() has just made a new tag list, which still has to be freed.
    delete tagList;
}

void ProjectContents::clear()
{
    tagSearchDeviceList = true;
    tagSearchFrequencyCoordination = true;
    tagSearchMonitor = true;

    // A caller may have taken the tag list; a fresh one keeps it never null.
    delete tagList;
    tagList = new TagList();

    // qDeleteAll leaves the dangling pointers in the list; without the clear() after it, the next
    // clear() would delete them again.
    qDeleteAll(devices);
    devices.clear();
    qDeleteAll(channels);
    channels.clear();
    qDeleteAll(exclusions);
    exclusions.clear();
    qDeleteAll(inclusions);
    inclusions.clear();
    qDeleteAll(userScans);
    userScans.clear();
    qDeleteAll(scanPoints);
    scanPoints.clear();
    scanStart = UserSettingFrequency::DefaultUserScanStart;
    scanEnd = UserSettingFrequency::DefaultUserScanEnd;
    scanTime.clear();
    scanStepKhz = 0;
    // The plain values here repeat the member initializers in the header, so a changed default has
    // to be changed in both.
    userScanThreshold = -85;
    qDeleteAll(tvChannelSettings);
    tvChannelSettings.clear();
    delete frequencyPlan;
    frequencyPlan = nullptr;

    currentPage = 1;
    bgImagePath.clear();
    bgStyle = 0;
    bgColor = false;
    orientation = true;
    qDeleteAll(pages);
    pages.clear();

    delete preferences;
    preferences = nullptr;
    delete projectProperties;
    projectProperties = nullptr;
}
