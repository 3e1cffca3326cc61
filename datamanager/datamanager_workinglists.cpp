// Working lists of the coordination dialogs written back into the project,
// the profile library's frequency-range filter, and the forwarders of the
// Device Settings dialog, tag and multipoint operations.

#include "datamanager.h"

#include "coordination/usersettingfrequency.h"
#include "model/band.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/device.h"
#include "model/devicelibrary.h"
#include "model/devicelist.h"
#include "model/manufacture.h"
#include "model/model.h"
#include "model/multipointlst.h"

namespace {

// Keeps the library's order and drops entries that are null or not a Manufacture, so the loops
// below can use each pointer without a test.
QList<Manufacture *> manufacturesOf(const DeviceLibrary *library)
{
    QList<Manufacture *> manufactures;
    for (QObject *entry : library->getListModelProfile()) {
        if (auto *manufacture = qobject_cast<Manufacture *>(entry))
            manufactures.append(manufacture);
    }
    return manufactures;
}

} // namespace

void DataManager::saveToExclusion()
{
    m_userSettingFrequency->saveToExclusion();
}

void DataManager::saveToUserScan()
{
    m_userSettingFrequency->saveToUserScan();
}

void DataManager::tvChannelSettingRunningInitial()
{
    m_userSettingFrequency->tvChannelSettingRunningInitial();
}

void DataManager::userScanListRunningReceiverInitial()
{
    m_userSettingFrequency->userScanListRunningReceiverInitial();
}

// Shows everything again on all three levels. Models without bands and manufacturers without
// models become visible here too, unlike after a filter run.
void DataManager::resetVisibleDeviceStatus()
{
    for (Manufacture *manufacture : manufacturesOf(m_deviceLibrary)) {
        for (Model *model : manufacture->models()) {
            for (Band *band : model->bands())
                band->setIsInFrequencyRange(true);
            model->setIsInFrequencyRange(true);
        }
        manufacture->setIsInFrequencyRange(true);
    }
}

// Sets the flags from the bottom up: a band is tested against the range, a model is visible if one
// of its bands is, a manufacturer if one of its models is. An edge of 0 means not given, so 0 and
// 600 test the single frequency 600, while 500 and 520 test a range. isExclusion additionally
// demands that the values stay clear of the exclusions.
void DataManager::setVisibleDeviceStatus(double beginValue, double endValue, bool isExclusion)
{
    // Done before the early return, so that two edges of 0 remove an earlier filter instead of
    // leaving its flags in place.
    resetVisibleDeviceStatus();
    if (beginValue + endValue == 0.0)
        return;

    const bool rangeTest = beginValue != 0.0 && endValue != 0.0;
    const double single = beginValue != 0.0 ? beginValue : endValue;

    for (Manufacture *manufacture : manufacturesOf(m_deviceLibrary)) {
        bool anyModelInRange = false;
        for (Model *model : manufacture->models()) {
            bool anyBandInRange = false;
            for (Band *band : model->bands()) {
                // Overlap is enough, and touching edges count: a band from 470 to 500 is in a
                // range from 500 to 520, as 470 <= 520 and 500 >= 500.
                bool inRange = rangeTest ? (band->freqStart() <= endValue && band->freqEnd() >= beginValue)
                                         : (band->freqStart() <= single && single <= band->freqEnd());
                // The exclusion test looks at the entered values, not at the band, and is asked
                // only for bands that already match.
                if (inRange && isExclusion) {
                    inRange = rangeTest
                                  ? m_userSettingFrequency->isRangeClearOfExclusions(beginValue, endValue)
                                  : m_userSettingFrequency->isFrequencyClearOfExclusions(single);
                }
                band->setIsInFrequencyRange(inRange);
                anyBandInRange = anyBandInRange || inRange;
            }
            // Still false for a model without bands, which a filter therefore hides.
            model->setIsInFrequencyRange(anyBandInRange);
            anyModelInRange = anyModelInRange || anyBandInRange;
        }
        manufacture->setIsInFrequencyRange(anyModelInRange);
    }
}

void DataManager::newModel()
{
    m_deviceLibrary->newModel();
}

void DataManager::setDeviceLibrary(const QList<QObject *> &manufactures)
{
    m_deviceLibrary->setListModelProfile(manufactures);
}

void DataManager::resetGroupChannel()
{
    m_deviceList->resetGroupChannel();
}

// Number 0 takes m_masterRX1; every other number, not just 1, takes m_masterRX2.
void DataManager::resetRX(int rxNumber)
{
    m_deviceList->resetRX(rxNumber, rxNumber == 0 ? m_masterRX1 : m_masterRX2);
}

void DataManager::setEnableValueChannel(int indexGroup, bool value)
{
    m_deviceList->setEnableValueChannel(indexGroup, value);
}

void DataManager::setFrequencyValueForGroupChannel(int indexGroup, int indexChannel, double newFreq)
{
    m_deviceList->setFrequencyValueForGroupChannel(indexGroup, indexChannel, newFreq);
}

bool DataManager::updateIndexGroupChannelUsing()
{
    return m_deviceList->updateIndexGroupChannelUsing();
}

void DataManager::updateIpAddress(const QString &value)
{
    m_deviceList->updateIpAddress(value);
}

void DataManager::updateSubnetmask(const QString &value)
{
    m_deviceList->updateSubnetmask(value);
}

void DataManager::summarizeDeviceByMP(const QString &category)
{
    m_deviceList->summarizeDeviceByMP(category);
}

// An unknown unit ID changes nothing and is not reported.
void DataManager::removeTagForDevice(int id, int tagID)
{
    if (Device *unit = m_deviceList->findDeviceById(id))
        unit->removeTag(tagID);
}

void DataManager::removeTagForChannel(int idDevice, int idChannel, int idTag)
{
    if (Device *unit = m_deviceList->findDeviceById(idDevice)) {
        if (Channel *channel = unit->findChannelById(idChannel))
            channel->removeTag(idTag);
    }
    // Sent even when the unit or the channel was not found, so listeners cannot take it as proof
    // that a tag was removed.
    emit removeTagForChannelSuccess();
}

// Unlike the overload with a unit ID, this one searches m_channelList by channel ID alone, stops
// at the first match and emits no signal.
void DataManager::removeTagForChannel(int idChannel, int idTag)
{
    for (Channel *channel : m_channelList->channels()) {
        if (channel->id() == idChannel) {
            channel->removeTag(idTag);
            return;
        }
    }
}

void DataManager::resetAllMultiPointOfChannels()
{
    // The channels leave their groups: what the groups muted plays again.
    for (Device *unit : m_deviceList->getDevices()) {
        for (Channel *channel : unit->getChannels()) {
            // An mp() of 0 is a channel in no group, which is left alone. The loop must come
            // before the resets below, because it picks the channels by the membership they take
            // away.
            if (channel->mp() != 0)
                unmuteIfMutedByMultiPoint(unit, channel);
        }
    }
    // Membership is held in three places, the device list, the channel list and the list of
    // groups; resetting only some would leave them disagreeing.
    m_deviceList->resetAllMultiPointOfChannels();
    m_channelList->resetMultiPoint();
    m_multiPointLst->resetAllMultiPoint();
}
