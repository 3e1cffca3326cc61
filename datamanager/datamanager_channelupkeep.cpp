// Keeping the copies that channels carry up to date: band data of the
// profile library, inclusion names, tag names and colours, and the results of
// a coordination taken into the channel list; plus the history forwarders of
// the coordination screen.

#include "datamanager.h"

#include "common/trace.h"
#include "coordination/inclusion.h"
#include "coordination/usersettingfrequency.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/tag.h"
#include "model/taglist.h"

namespace {

// Inclusion names of channels: a channel whose inclusion is gone loses it.
void refreshInclusion(Channel *channel, const QList<Inclusion *> &inclusions)
{
    if (channel->inclusionGroupID() <= 0)
        return;
    for (const Inclusion *inclusion : inclusions) {
        if (inclusion->id() == channel->inclusionGroupID()) {
            channel->setInclusionGroup(inclusion->name());
            return;
        }
    }
    channel->setInclusionGroupID(0);
    channel->setInclusionGroup(QStringLiteral("-1"));
}

// The first tag with that id takes the name and colour of source.
void refreshTagCopy(const QList<Tag *> &copies, const Tag *source)
{
    for (Tag *copy : copies) {
        if (copy && copy->tagID() == source->tagID()) {
            copy->setTagName(source->tagName());
            copy->setTagColor(source->tagColor());
            return;
        }
    }
}

} // namespace

void DataManager::updateDeviceInfoForChannels(const QList<Device *> &devices)
{
    for (Device *device : devices) {
        if (!device)
            continue;
        updateDeviceInfoForChannel(device);
        m_deviceList->addDevice(device);
        // Beyond the device list's limit the list has refused the unit (and
        // said so); nothing else holds it.
        if (device->parent() != m_deviceList && !m_deviceList->getDevices().contains(device))
            device->deleteLater();
    }
}

void DataManager::updateInclusionOfChannelList()
{
    const QList<Inclusion *> inclusions = m_userSettingFrequency->getListInclusionRunning();
    for (Channel *channel : m_channelList->channels())
        refreshInclusion(channel, inclusions);
}

void DataManager::updateInclusionOfDeviceChannel()
{
    const QList<Inclusion *> inclusions = m_userSettingFrequency->getListInclusionRunning();
    for (Device *unit : m_deviceList->getDevices()) {
        for (Channel *channel : unit->getChannels())
            refreshInclusion(channel, inclusions);
    }
}

bool DataManager::updateChannelListFromFrequencyPlan(int indexHis, int indexHisItem)
{
    SPL_TRACE << "updateChannelListFromFrequencyPlan " << indexHis << ", " << indexHisItem;
    // A result that does not exist (stale positions from a screen) would
    // leave an empty channel list: nothing changes then.
    if (!m_userSettingFrequency->getHistoryItemRunningFromIndex(indexHis, indexHisItem)) {
        SPL_TRACE << "no such result; the channel list stays as it is";
        return false;
    }
    m_userSettingFrequency->setFinalHistoryItemApply(indexHis, indexHisItem);
    m_userSettingFrequency->setChooseHistoryItem(indexHis, indexHisItem);
    return m_channelList->setChannelListFromFrequencyItems(
        m_userSettingFrequency->getFrequencyEntriesOfHistoryItem(indexHis, indexHisItem));
}

QVariantMap DataManager::channelsChangedByResult(int indexHis, int indexHisItem) const
{
    QStringList back;
    QStringList out;
    const auto labelAt = [](const Channel *channel, double mhz) {
        const QString label = channelLabel(channel);
        return mhz > 0 ? label + QLatin1String(" (") + QString::number(mhz, 'f', 3) + QLatin1String(" MHz)")
                       : label;
    };
    if (m_userSettingFrequency->getHistoryItemRunningFromIndex(indexHis, indexHisItem)) {
        QSet<int> inResult;
        QSet<int> listed;
        for (const Channel *channel : m_channelList->channels())
            listed.insert(channel->id());
        const QList<ChannelList::FrequencyEntry> entries =
            m_userSettingFrequency->getFrequencyEntriesOfHistoryItem(indexHis, indexHisItem);
        for (const ChannelList::FrequencyEntry &entry : entries) {
            if (!entry.channel)
                continue;
            inResult.insert(entry.channel->id());
            if (!listed.contains(entry.channel->id()))
                back.append(labelAt(entry.channel, entry.frequency));
        }
        for (const Channel *channel : m_channelList->channels()) {
            if (!inResult.contains(channel->id()))
                out.append(labelAt(channel, channel->frequency()));
        }
    }
    QVariantMap changed;
    changed.insert(QStringLiteral("back"), back);
    changed.insert(QStringLiteral("out"), out);
    return changed;
}

bool DataManager::updateFrequencyValuesForChannelList(int indexHis, int indexHisItem)
{
    SPL_TRACE << "updateFrequencyValuesForChannelList " << indexHis << ", " << indexHisItem;
    if (!m_userSettingFrequency->getHistoryItemRunningFromIndex(indexHis, indexHisItem))
        return false;
    m_userSettingFrequency->setFinalHistoryItemApply(indexHis, indexHisItem);
    return m_channelList->updateFrequencyValuesBaseOnCalulateResultFromFrequencyPlan(
        m_userSettingFrequency->getFrequencyEntriesOfHistoryItem(indexHis, indexHisItem));
}

bool DataManager::updateCalculateConditions(int indexHis)
{
    SPL_TRACE << "updateCalculateConditions " << indexHis;
    // Only the history's tags come back. Its stored channel list holds the
    // frequencies from before the calculation; the channel list already is
    // the applied result's (updateChannelListFromFrequencyPlan), which carries
    // the same channels with the plan's frequencies.
    m_userSettingFrequency->updateTagAndChannelFromHistory(indexHis, m_tagList, nullptr);
    return m_userSettingFrequency->updateCalculateConditionsFromHistory(indexHis);
}

bool DataManager::updateHistoryName(int indexHis, const QString &newNameHis)
{
    return m_userSettingFrequency->updateHistoryName(indexHis, newNameHis);
}

void DataManager::setIndexHistoryCalculateOfRunning(int indexHis)
{
    if (m_userSettingFrequency->getIndexHistory() != indexHis)
        m_userSettingFrequency->setIndexHistory(indexHis);
}

void DataManager::updateTagOfDevices(int tagId)
{
    const Tag *tag = m_tagList->findTagById(tagId);
    if (!tag)
        return;
    for (Device *unit : m_deviceList->getDevices()) {
        refreshTagCopy(unit->getTags(), tag);
        for (Channel *channel : unit->getChannels())
            refreshTagCopy(channel->getTags(), tag);
    }
    for (Channel *channel : m_channelList->channels())
        refreshTagCopy(channel->getTags(), tag);
}
