// Taking the channels ticked in the Import Channel window over from the
// project's device list: into the coordination channel list (one channel per
// unit and receiver, refreshed when it is already there) or onto a monitor
// page as tiles.

#include "datamanager.h"

#include "common/trace.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/multipointdata.h"
#include "model/multipointlst.h"
#include "model/pagelist.h"

namespace {

// Every value the channel list keeps of a device channel, in the order the
// list takes them.
void copyDeviceChannel(Channel *target, const Channel *source, Device *unit)
{
    target->setRx(source->rx());
    // Two different numbers of the unit: id() is also what the import passes to its lookup
    // together with the receiver, while deviceID() is kept apart as the network id.
    target->setDeviceID(unit->id());
    target->setNetworkDeviceID(unit->deviceID());
    target->setChannelName(source->channelName());
    target->setFrequency(source->frequency());
    target->setMp(source->mp());
    target->setFreqType(source->freqType());
    // Copies of the device channel's tags (same id, name and colour).
    target->setTags(source->getTags());
    target->setLedSignal(source->ledSignal());
    // Link state, maker, model and band belong to the unit, so they are read from it and not from
    // the channel. They are as of this import; a later change of the unit reaches the entry only
    // when it is copied again.
    target->setMatchedStatus(unit->matchedStatus());
    target->setManufactureName(unit->manufactureName());
    target->setModelName(unit->modelName());
    target->setBandName(unit->bandName());
    target->setTxPower(source->txPower());
    target->setStability(source->stability());
    target->setToleranceIM(source->toleranceIM());
    target->setToleranceChannel(source->toleranceChannel());
    target->setMinimumSpacing(source->minimumSpacing());
    target->setFrequencyrange(source->frequencyrange());
    target->setFreqStart(source->freqStart());
    target->setFreqEnd(source->freqEnd());
    SPL_TRACE << "currentChannel->freqStart()currentChannel->freqStart(): " << source->freqStart();
    SPL_TRACE << "currentChannel->freqEnd()currentChannel->freqEnd(): " << source->freqEnd();
    target->setDefaultFreq(source->defaultFreq());
    target->setDefaultFreqStart(source->defaultFreqStart());
    target->setDefaultFreqEnd(source->defaultFreqEnd());
    // The tick is not taken over: the entry ends up unselected, also when an existing one is
    // refreshed, while the source keeps its own tick.
    target->setSelected(false);
    target->setColorName(source->colorName());
    target->setColorFrequency(source->colorFrequency());
    target->setCheckedfrequency(source->checkedfrequency());
    target->setGroup(source->group());
    target->setChannel(source->channel());
    target->setReceiverLevel(source->receiverLevel());
    target->setSquelchAuto(source->squelchAuto());
    target->setAutoThreshold(source->autoThreshold());
    target->setManualThresholdLevel(source->manualThresholdLevel());
    target->setBackupFrequency(source->backupFrequency());
    target->setFrequencyBackup(source->frequencyBackup());
    target->setGroupBackup(source->groupBackup());
    target->setChannelBackup(source->channelBackup());
    target->setAfMeter(source->afMeter());
    target->setAES256(source->aES256());
    target->setUserPIN(source->userPIN());
    target->setReceiverOutputType(source->receiverOutputType());
    target->setRfMode(source->rfMode());
    target->setFrequencyTX(source->frequencyTX());
    target->setChannelNameTX(source->channelNameTX());
    target->setMicInstTx(source->micInstTx());
    target->setRfPower(source->rfPower());
    target->setGain(source->gain());
    target->setSens(source->sens());
    target->setHpf(source->hpf());
    target->setLock(source->lock());
    target->setBattery(source->battery());
    target->setInclusionGroupID(source->inclusionGroupID());
    target->setInclusionGroup(source->inclusionGroup());
    target->setDevice(unit);
}

} // namespace

// Fills a channel completely before offering it to the list, so that addChannel gets a finished
// entry. The ticks are only read here, not cleared.
void DataManager::importChannelToChannelList()
{
    SPL_TRACE << "run importChannelToChannelList func";
    for (Device *unit : m_deviceList->getDevices()) {
        for (Channel *source : unit->getChannels()) {
            if (!source->selected())
                continue;
            Channel *target = checkExistChannelInChannelList(unit->id(), source->rx());
            const bool isNew = target == nullptr;
            if (isNew) {
                target = new Channel(m_channelList);
                // Only a new channel gets an id. copyDeviceChannel sets none, so a refreshed entry
                // keeps the id it had.
                target->setId(m_channelList->allocateChannelId());
            }
            copyDeviceChannel(target, source, unit);

            // Group 0 means no group. The number was just copied from the source; when several
            // ticked channels share a group, the last one visited sets its coordination frequency:
            // 500 and then 510 leaves 510.
            if (target->mp() != 0 && multiPointEnabled()) {
                if (MultiPointData *entry = m_multiPointLst->getMultiPointData(target->mp()))
                    entry->setMPfrequenceOfCoodination(source->frequency());
            }
            // addChannel is called only for a new channel: a refreshed entry is in the list
            // already, so refreshing works even when the list is full.
            if (isNew && !m_channelList->addChannel(target)) {
                SPL_TRACE << "importChannelToChannelList: the channel list is full";
                // The refused channel has the list as its parent and would otherwise live as long
                // as the list. The loop goes on, because later ticked channels may be refreshes
                // that need no room.
                target->deleteLater();
            }
        }
    }
}

void DataManager::importChannelToMonitorList(int idPage)
{
    PageList *page = getPageListById(idPage);
    if (!page)
        return;
    for (Device *unit : m_deviceList->getDevices()) {
        // Units with appEnable off give no tiles, even for ticked channels; the import into the
        // channel list has no such test.
        if (!unit->appEnable())
            continue;
        for (Channel *channel : unit->getChannels()) {
            if (channel->selected())
                addGroup(unit, channel, page);
        }
    }
}
