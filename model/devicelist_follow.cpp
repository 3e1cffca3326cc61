// DeviceList: the settings list's template following its units while the
// Device Settings dialog edits it. A unit may change under an open dialog
// (tuned or renamed on the unit itself, its table told by a notification,
// a write of the dialog acknowledged); what the dialog did not change shows
// what the unit holds, and an Apply writes only what the user changed.
#include "devicelist.h"

#include "channel.h"
#include "common/trace.h"
#include "device.h"
#include "devicesettingssummary.h"
#include "groupchannel.h"

#include <QTimer>

void DeviceList::watchEditedUnits()
{
    for (const QMetaObject::Connection &watch : qAsConst(m_editedUnitWatches))
        disconnect(watch);
    m_editedUnitWatches.clear();
    if (!m_summary)
        return;
    const QList<int> ids = DeviceSettingsSummary::parseIds(m_summary->ids());
    for (Device *unit : qAsConst(m_devices)) {
        if (!unit || !ids.contains(unit->id()))
            continue;
        m_editedUnitWatches << connect(unit, &Device::deviceChanged, this, &DeviceList::scheduleFollow);
        if (GroupChannel *table = unit->groupChannel())
            m_editedUnitWatches << connect(table, &GroupChannel::groupChannelChanged, this,
                                           &DeviceList::scheduleFollow);
        for (Channel *channel : unit->getChannels())
            m_editedUnitWatches << connect(channel, &Channel::channelChanged, this,
                                           &DeviceList::scheduleFollow);
    }
}

void DeviceList::scheduleFollow()
{
    if (!m_followTimer) {
        m_followTimer = new QTimer(this);
        m_followTimer->setSingleShot(true);
        // Units streaming their levels change all the time: a pass at most
        // every tenth of a second, however many are edited.
        m_followTimer->setInterval(100);
        connect(m_followTimer, &QTimer::timeout, this, &DeviceList::followEditedUnits);
    }
    if (!m_followTimer->isActive())
        m_followTimer->start();
}

void DeviceList::unitChangedOutside(const Device *device)
{
    if (!m_summary || !device)
        return;
    if (DeviceSettingsSummary::parseIds(m_summary->ids()).contains(device->id()))
        scheduleFollow();
}

void DeviceList::followEditedUnits()
{
    if (m_followTimer)
        m_followTimer->stop();
    if (!m_summary || m_deviceSettingList.isEmpty())
        return;
    emit deviceSettingFollowing();
    bool table = false;
    const bool taken = m_summary->followUnits(m_devices, m_deviceSettingList, &table);
    // A unit's channels may have been made anew (a charger linked again).
    watchEditedUnits();
    if (taken)
        SPL_TRACE << "the settings of the dialog follow their units";
    emit deviceSettingFollowed(taken, table);
}

QStringList DeviceList::unappliedSettingChanges(int tab)
{
    return m_summary ? m_summary->changedFields(tab) : QStringList();
}
