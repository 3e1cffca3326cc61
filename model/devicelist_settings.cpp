// DeviceList: the settings summary and the applying of the settings list's
// template to the units, both carried out by their own classes.
#include "devicelist.h"

#include "devicesettingapplier.h"
#include "devicesettingssummary.h"

// Hands the settings dialog's work to two helper classes: DeviceSettingsSummary builds and merges
// what the dialog shows, and DeviceSettingApplier writes it to the units. Both work on this list's
// m_devices and m_deviceSettingList, which are passed in with each call. The summary is created on
// first use, and collecting a selection also renews the watches on its units. An Apply first takes
// over what the units hold now, then tells the applier which groups the user changed, then starts
// it.
DeviceSettingsSummary &DeviceList::summary()
{
    // Until the first call m_summary stays null, and the follow code takes that to mean that
    // nothing is being edited.
    if (!m_summary)
        m_summary = std::make_unique<DeviceSettingsSummary>(this);
    return *m_summary;
}

void DeviceList::collectionInfoDeviceSetting(const QString &idDeviceArray)
{
    summary().collectionInfoDeviceSetting(m_devices, m_deviceSettingList, idDeviceArray);
    // Runs after the collection because the units to watch are looked up by the ids the summary
    // reports. The connections of the former selection are dropped there first.
    watchEditedUnits();
}

void DeviceList::collectionInfoChargerSetting(const QList<int> &ids)
{
    summary().collectionInfoChargerSetting(m_devices, m_deviceSettingList, ids);
    // Chargers are followed the same way as receivers, so their watches are renewed after the
    // collection too.
    watchEditedUnits();
}

bool DeviceList::checkExistsMatchingItemInDeviceSetting(const QString &idDeviceArray) const
{
    // Static in the summary class, so this const query does not create a summary.
    return DeviceSettingsSummary::checkExistsMatchingItemInDeviceSetting(m_devices, idDeviceArray);
}

void DeviceList::mergeGroupChannelOfDevices(Device *target, const QString &idDeviceArray, bool larkShortcut)
{
    DeviceSettingsSummary::mergeGroupChannelOfDevices(m_devices, target, idDeviceArray, larkShortcut);
}

void DeviceList::collectGroupChannelTableOfDeviceSetting(
    const QString &arrDeviceIDs, const QString &strGroup1, const QString &strChannel1, double dFrequency1,
    const QString &strGroup2, const QString &strChannel2, double dFrequency2, const QString &strGroupBK1,
    const QString &strChannelBK1, double dFrequencyBK1, const QString &strGroupBK2,
    const QString &strChannelBK2, double dFrequencyBK2)
{
    // The dialog passes its current values along; the merge does not need them.
    Q_UNUSED(strGroup1)
    Q_UNUSED(strChannel1)
    Q_UNUSED(dFrequency1)
    Q_UNUSED(strGroup2)
    Q_UNUSED(strChannel2)
    Q_UNUSED(dFrequency2)
    Q_UNUSED(strGroupBK1)
    Q_UNUSED(strChannelBK1)
    Q_UNUSED(dFrequencyBK1)
    Q_UNUSED(strGroupBK2)
    Q_UNUSED(strChannelBK2)
    Q_UNUSED(dFrequencyBK2)
    DeviceSettingsSummary::collectGroupChannelTableOfDeviceSetting(m_devices, m_deviceSettingList,
                                                                   arrDeviceIDs);
}

bool DeviceList::checkInfoGroupChannelOfDevices(const QString &arrDeviceIDs)
{
    return DeviceSettingsSummary::checkInfoGroupChannelOfDevices(m_devices, arrDeviceIDs);
}

void DeviceList::applyDeviceSetting(ConnectionController *controller, const QString &idDeviceArray,
                                    int indexTab, int indexRXReset, bool isImportGroupChannel,
                                    bool isResetGroupChannel, bool isRebootDevice)
{
    if (!m_applier) {
        // Made once and kept as a child of this list. The connections belong in this block: made
        // on each Apply, they would deliver every signal several times.
        m_applier = new DeviceSettingApplier(this);
        connect(m_applier, &DeviceSettingApplier::updateFail, this, &DeviceList::updateFail);
        connect(m_applier, &DeviceSettingApplier::unitOffline, this,
                [this]() { emit deviceError(DeviceSettingApplier::UnitOfflineError); });
        connect(m_applier, &DeviceSettingApplier::unmatchedDeviceWhenChangeNetworkSignal, this,
                &DeviceList::unmatchedDeviceWhenChangeNetworkSignal);
        connect(m_applier, &DeviceSettingApplier::frequencyWriteSent, this, &DeviceList::frequencyWriteSent);
        connect(m_applier, &DeviceSettingApplier::frequencyWriteAnswered, this,
                &DeviceList::frequencyWriteAnswered);
    }
    // What the units hold now, in every field the dialog did not change:
    // the Apply writes only what the user changed.
    followEditedUnits();
    // Read after the follow pass, so that the groups are judged against what the units hold now.
    // The applier uses them up in the next call, which is why they are set for each Apply.
    m_applier->setChangedGroups(summary().changedGroups());
    m_applier->applyDeviceSetting(controller, m_devices, m_deviceSettingList, idDeviceArray, indexTab,
                                  indexRXReset, isImportGroupChannel, isResetGroupChannel, isRebootDevice);
}

QString DeviceList::packTwoDigitFields(const QString &value, const QString &separator)
{
    return DeviceSettingApplier::packTwoDigitFields(value, separator);
}
