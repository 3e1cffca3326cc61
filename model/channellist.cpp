#include "channellist.h"

#include "channel.h"
#include "common/frequencyunits.h"
#include "common/trace.h"
#include "common/tracewarning.h"
#include "device.h"
#include "specificfrequency.h"
#include "tag.h"
#include "taglist.h"

#include <QJsonArray>

#include <algorithm>

int g_autoIncreaseChannelId = 0;

namespace {

QList<const Tag *> selectedTags(const QList<QObject *> &tags)
{
    QList<const Tag *> selected;
    for (QObject *object : tags) {
        const Tag *tag = qobject_cast<const Tag *>(object);
        if (tag && tag->tagSelectedChannel())
            selected.append(tag);
    }
    return selected;
}

bool containsId(const QList<Channel *> &channels, int id)
{
    for (const Channel *channel : channels) {
        if (channel->id() == id)
            return true;
    }
    return false;
}

bool containsModelBand(const QList<Channel *> &channels, const Channel *wanted)
{
    for (const Channel *channel : channels) {
        if (channel->modelName() == wanted->modelName() && channel->bandName() == wanted->bandName())
            return true;
    }
    return false;
}

int priorityCode(int priority)
{
    return priority == 0 || priority == 1 ? priority : 2;
}

} // namespace

ChannelList::ChannelList(QObject *parent)
    : QObject(parent)
{}

void ChannelList::linkToDevice(Channel *channel)
{
    if (Device *device = channel->device())
        connect(device, &Device::deviceChanged, channel, &Channel::deviceInfoChanged, Qt::UniqueConnection);
}

void ChannelList::bindToUnits(const QList<Device *> &units)
{
    for (Channel *channel : qAsConst(m_channels)) {
        const auto unit = std::find_if(units.begin(), units.end(), [channel](const Device *d) {
            return d && d->id() == channel->deviceID();
        });
        if (unit == units.end() || *unit == channel->device())
            continue;
        if (Device *old = channel->device())
            disconnect(old, &Device::deviceChanged, channel, &Channel::deviceInfoChanged);
        channel->setDevice(*unit);
        linkToDevice(channel);
        channel->deviceInfoChanged();
    }
}

bool ChannelList::addChannel(Channel *channel)
{
    if (!channel)
        return false;
    if (m_channels.size() >= MaxChannels) {
        SPL_WARN << "channel list full, channel " << channel->id() << " refused";
        return false;
    }
    linkToDevice(channel);
    m_channels.append(channel);
    return true;
}

bool ChannelList::setChannelList(const QList<Channel *> &channels)
{
    m_channels.clear();
    int refused = 0;
    for (Channel *channel : channels) {
        if (!channel)
            continue;
        if (m_channels.size() >= MaxChannels) {
            ++refused;
            continue;
        }
        channel->setParent(this);
        linkToDevice(channel);
        m_channels.append(channel);
    }
    if (refused > 0)
        SPL_WARN << "channel list full, " << refused << " channels refused";
    return refused == 0;
}

bool ChannelList::setChannelListFromFrequencyItems(const QList<FrequencyEntry> &entries)
{
    m_channels.clear();
    int refused = 0;
    for (const FrequencyEntry &entry : entries) {
        if (!entry.channel)
            continue;
        if (m_channels.size() >= MaxChannels) {
            ++refused;
            continue;
        }
        auto *copy = new Channel(this);
        copy->copyFrom(entry.channel);
        if (copy->matchedStatus())
            copy->setColorBGFreq(Channel::FrequencyAtRest);
        linkToDevice(copy);
        m_channels.append(copy);
    }
    if (refused > 0)
        SPL_WARN << "channel list full, " << refused << " plan entries not listed";
    return !entries.isEmpty();
}

void ChannelList::clearChannelList()
{
    m_channels.clear();
}

void ChannelList::removeChannelAt(int index)
{
    if (index >= 0 && index < m_channels.size())
        m_channels.removeAt(index);
}

int ChannelList::allocateChannelId()
{
    // Never hand out an id that a listed channel already has.
    int largest = g_autoIncreaseChannelId;
    for (const Channel *channel : qAsConst(m_channels))
        largest = qMax(largest, channel->id());
    g_autoIncreaseChannelId = largest + 1;
    return g_autoIncreaseChannelId;
}

QList<Channel *> ChannelList::collect(const QList<QObject *> &tags, bool needFreqStart,
                                      bool modelBandFilter) const
{
    const QList<const Tag *> selected = selectedTags(tags);
    if (selected.isEmpty() && !modelBandFilter)
        return m_channels;

    QList<Channel *> result;
    auto admit = [&](Channel *channel) {
        if (needFreqStart && channel->freqStart() == -1.0)
            return;
        if (containsId(result, channel->id()))
            return;
        if (modelBandFilter && containsModelBand(result, channel))
            return;
        result.append(channel);
    };

    if (m_andFilterTags || selected.isEmpty()) {
        for (Channel *channel : m_channels) {
            const bool passesAll = std::all_of(selected.cbegin(), selected.cend(), [channel](const Tag *tag) {
                return channel->matchesTag(tag);
            });
            if (passesAll)
                admit(channel);
        }
    } else {
        for (const Tag *tag : selected) {
            for (Channel *channel : m_channels) {
                if (channel->matchesTag(tag))
                    admit(channel);
            }
        }
    }
    return result;
}

QVariant ChannelList::getChannelList(const QList<QObject *> &tags, bool modelBandFilter) const
{
    const QList<Channel *> channels = collect(tags, true, modelBandFilter);
    QVariantList list;
    list.reserve(channels.size());
    for (Channel *channel : channels)
        list.append(QVariant::fromValue<QObject *>(channel));
    return list;
}

QList<Channel *> ChannelList::filterChannelsByTags(const QList<QObject *> &tags) const
{
    return collect(tags, false, false);
}

QList<Channel *> ChannelList::getChannelsOfMultiPoint(int mpCode) const
{
    QList<Channel *> result;
    for (Channel *channel : m_channels) {
        if (channel->mp() == mpCode)
            result.append(channel);
    }
    return result;
}

void ChannelList::resetMultiPoint()
{
    for (Channel *channel : qAsConst(m_channels))
        channel->setMp(0);
}

QList<int> ChannelList::parseIdList(const QString &text)
{
    QList<int> ids;
    const QStringList items = text.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &item : items) {
        bool ok = false;
        const int id = item.toInt(&ok, 10);
        if (ok)
            ids.append(id);
    }
    return ids;
}

Channel *ChannelList::findById(int id) const
{
    for (Channel *channel : m_channels) {
        if (channel->id() == id)
            return channel;
    }
    return nullptr;
}

template <typename Apply>
void ChannelList::changeSelected(const QString &arrayChannelID, Apply apply)
{
    const QList<int> ids = parseIdList(arrayChannelID);
    for (int id : ids) {
        if (Channel *channel = findById(id))
            apply(channel);
    }
    emit infoChannelOfChanged();
}

void ChannelList::changeInclusionForSelectedItems(const QString &arrayChannelID, int newIDInclusion,
                                                  const QString &newNameInclusion)
{
    changeSelected(arrayChannelID, [&](Channel *channel) {
        channel->setInclusionGroupID(newIDInclusion);
        channel->setInclusionGroup(newNameInclusion);
    });
}

void ChannelList::changePriorityForSelectedItems(const QString &arrayChannelID, int newValuePriority)
{
    changeSelected(arrayChannelID, [&](Channel *channel) { channel->setPriority(newValuePriority); });
}

void ChannelList::changeStabilityForSelectedItems(const QString &arrayChannelID, int newValueStability)
{
    changeSelected(arrayChannelID, [&](Channel *channel) { channel->setStability(newValueStability); });
}

QString ChannelList::getAllIDOfChanelInChannelList() const
{
    QString ids;
    for (const Channel *channel : m_channels)
        ids += QString::number(channel->id()) + QLatin1Char(':');
    return ids;
}

QString ChannelList::getListShiftChannelId(int firstIndex, int secondIndex) const
{
    const int low = qMin(firstIndex, secondIndex);
    const int high = qMax(firstIndex, secondIndex);
    if (low < 0 || high >= m_channels.size())
        return QString();
    QString ids;
    for (int i = low; i <= high; ++i)
        ids += QString::number(m_channels.at(i)->id()) + QLatin1Char(':');
    return ids;
}

QJsonObject ChannelList::convertChannelListToJson() const
{
    QJsonArray list;
    for (const Channel *channel : m_channels) {
        QJsonObject object;
        object.insert(QStringLiteral("manufacturer"), channel->manufactureName());
        object.insert(QStringLiteral("model"), channel->modelName());
        object.insert(QStringLiteral("band"), channel->bandName());
        object.insert(QStringLiteral("device_id"), channel->deviceID());
        object.insert(QStringLiteral("device_nwid"), channel->networkDeviceID());
        object.insert(QStringLiteral("frequency"), FrequencyUnits::mhzToKhz(channel->frequency()));
        object.insert(QStringLiteral("default_freq"), FrequencyUnits::mhzToKhz(channel->defaultFreq()));
        object.insert(QStringLiteral("default_freq_start"),
                      FrequencyUnits::mhzToKhz(channel->defaultFreqStart()));
        object.insert(QStringLiteral("default_freq_end"),
                      FrequencyUnits::mhzToKhz(channel->defaultFreqEnd()));
        object.insert(QStringLiteral("ch_id"), channel->id());
        object.insert(QStringLiteral("ch_name"), channel->channelName());
        object.insert(QStringLiteral("multi_point_name"), QString::number(channel->mp()));
        bool ok = false;
        const int rx = channel->rx().toInt(&ok, 10);
        object.insert(QStringLiteral("rx"), ok ? rx : 0);
        object.insert(QStringLiteral("tx_power"), channel->txPowerValue());
        const QList<SpecificFrequency *> specific = channel->getSpecificFrequencyList();
        if (!specific.isEmpty()) {
            QJsonArray entries;
            for (const SpecificFrequency *entry : specific) {
                QJsonObject item;
                item.insert(QStringLiteral("turning_type"), entry->type());
                item.insert(QStringLiteral("start"), FrequencyUnits::mhzToKhz(entry->freqStart()));
                item.insert(QStringLiteral("end"), FrequencyUnits::mhzToKhz(entry->freqEnd()));
                entries.append(item);
            }
            object.insert(QStringLiteral("specific_freq_list"), entries);
        }
        object.insert(QStringLiteral("backup"), channel->isBackup() ? 1 : 0);
        object.insert(QStringLiteral("priority"), priorityCode(channel->priority()));
        object.insert(QStringLiteral("inclusion_id"), channel->inclusionGroupID());
        object.insert(QStringLiteral("inclusion_name"), channel->inclusionGroup());
        object.insert(QStringLiteral("stability"), channel->stability());
        object.insert(QStringLiteral("lock"), channel->lockCalc() ? 1 : 0);
        list.append(object);
    }
    QJsonObject result;
    result.insert(QStringLiteral("channel_list"), list);
    return result;
}

void ChannelList::updateTagIdsFromTagList(const TagList *tagList)
{
    if (!tagList)
        return;
    for (const Channel *channel : qAsConst(m_channels)) {
        for (Tag *tag : channel->getTags()) {
            if (const Tag *project = tagList->findTagByName(tag->tagName().trimmed()))
                tag->setTagID(project->tagID());
        }
    }
}

bool ChannelList::updateFrequencyValuesBaseOnCalulateResultFromFrequencyPlan(
    const QList<FrequencyEntry> &entries)
{
    if (entries.isEmpty())
        return false;
    bool anySet = false;
    for (Channel *channel : qAsConst(m_channels)) {
        for (const FrequencyEntry &entry : entries) {
            if (entry.idChannel == channel->id()) {
                channel->setFrequency(entry.frequency);
                anySet = true;
                break;
            }
        }
    }
    return anySet;
}
