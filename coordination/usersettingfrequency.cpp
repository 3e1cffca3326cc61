#include "usersettingfrequency.h"

#include "coordinationglobals.h"
#include "exclusion.h"
#include "frequencyplan.h"
#include "historyitem.h"
#include "inclusion.h"
#include "plot.h"
#include "receiverscan.h"
#include "scandata.h"
#include "tvchannelsetting.h"
#include "userscan.h"

#include <algorithm>

const QString UserSettingFrequency::GenericDevice = QStringLiteral("Generic Device");

UserSettingFrequency::UserSettingFrequency(QObject *parent)
    : QObject(parent)
    , m_currentTVChannelSetting(new TVChannelSetting(this))
    , m_calculationTVChannelSetting(new TVChannelSetting(this))
    , m_frequencyPlan(new FrequencyPlan(this))
{}

UserSettingFrequency::~UserSettingFrequency()
{
    // Records shared by the project list and the working list are deleted once.
    QList<Exclusion *> exclusions = m_listExclusion;
    for (Exclusion *exclusion : qAsConst(m_listExclusionRunning)) {
        if (!exclusions.contains(exclusion))
            exclusions.append(exclusion);
    }
    m_listExclusion.clear();
    m_listExclusionRunning.clear();
    qDeleteAll(exclusions);

    QList<Inclusion *> inclusions = m_listInclusion;
    for (Inclusion *inclusion : qAsConst(m_listInclusionRunning)) {
        if (!inclusions.contains(inclusion))
            inclusions.append(inclusion);
    }
    m_listInclusion.clear();
    m_listInclusionRunning.clear();
    qDeleteAll(inclusions);

    qDeleteAll(m_listUserScan);
    qDeleteAll(m_listUserScanRunning);
    qDeleteAll(m_listReceiverScan);
    qDeleteAll(m_storedBeforeProject);
    qDeleteAll(m_listTVChannelSetting);
    delete m_runningHistoryItem;
}

QList<int> UserSettingFrequency::getListIdFromString(const QString &text)
{
    QList<int> ids;
    const QStringList parts = text.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        bool ok = false;
        const int id = part.toInt(&ok, 10);
        if (ok)
            ids.append(id);
    }
    return ids;
}

void UserSettingFrequency::clearUserSettingFrequency()
{
    const QList<Exclusion *> exclusions = m_listExclusion + m_listExclusionRunning;
    m_listExclusion.clear();
    m_listExclusionRunning.clear();
    releaseExclusions(exclusions);

    const QList<Inclusion *> inclusions = m_listInclusion + m_listInclusionRunning;
    m_listInclusion.clear();
    m_listInclusionRunning.clear();
    releaseInclusions(inclusions);

    clearUserScanList(m_listUserScan);
    clearUserScanList(m_listUserScanRunning);
    clearUserScanReceivers();
    clearScanPoints();
    // What the RF Scan window kept was of the project that goes.
    dropUserScanKept();
    m_userScanFreqStart = DefaultUserScanStart;
    m_userScanFreqEnd = DefaultUserScanEnd;
    m_userScanTime.clear();
    m_checkAllUserScan = true;
    // The project's own RF-scan threshold and the step of its scan points.
    USER_SCAN_THRESHOLD = DefaultUserScanThreshold;
    USER_SCAN_STEP = DefaultUserScanStep;

    m_walkTestDumpA.clear();
    m_walkTestDumpB.clear();

    m_frequencyPlan->clear();
    replaceRunningPlan(nullptr);
    setRunningHistoryItem(nullptr);
    clearFinalHistoryItemApply();
    m_indexHistory = -1;

    // No TV location and no TV channel kept clear, in the window and in the
    // calculation, and neither TV channels nor RF-scan results take part until
    // the user switches them on again. The stored settings (the presets) stay,
    // as they were before the project changed them.
    restoreStoredBeforeProject();
    const TVChannelSetting none;
    m_currentTVChannelSetting->clone(&none);
    updateTVChannelData();
    CoordinationGlobals::updateCheckUserScanTVChannel(false, false);
}

// ---- Walk test ------------------------------------------------------------

void UserSettingFrequency::appendWalkTestDump(int rssiA, int rssiB)
{
    m_walkTestDumpA.append(rssiA);
    m_walkTestDumpB.append(rssiB);
}

void UserSettingFrequency::clearWalkTestDumps()
{
    m_walkTestDumpA.clear();
    m_walkTestDumpB.clear();
}

Plot *UserSettingFrequency::addDataWalkTest(int time, int id)
{
    // Without any sample the antennas count as silent (the floor of the
    // walk-test file's level range).
    constexpr int NoSignal = -120;
    auto *plot = new Plot;
    plot->setAntennaA(m_walkTestDumpA.isEmpty()
                          ? NoSignal
                          : *std::max_element(m_walkTestDumpA.cbegin(), m_walkTestDumpA.cend()));
    plot->setAntennaB(m_walkTestDumpB.isEmpty()
                          ? NoSignal
                          : *std::max_element(m_walkTestDumpB.cbegin(), m_walkTestDumpB.cend()));
    plot->setTime(time);
    plot->setId(id);
    m_walkTestDumpA.clear();
    m_walkTestDumpB.clear();
    return plot;
}
