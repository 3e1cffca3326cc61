// Operations of the coordination channel list: channels of a unit chosen in
// Add Unit, deletes, multiple selections and the lists the views read.

#include "datamanager.h"
#include "libraryband.h"

#include "common/constants.h"
#include "common/trace.h"
#include "model/band.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/device.h"
#include "model/devicelibrary.h"
#include "model/devicelist.h"
#include "model/manufacture.h"
#include "model/model.h"
#include "model/multipointlst.h"
#include "model/tag.h"
#include "model/taglist.h"

namespace {

const QString BackupTagName = QStringLiteral("Backup");
const QString BackupTagColor = QStringLiteral("#f1bd3f");

bool isKnownDeviceType(const QString &type)
{
    return type == CATEGORY_WIRELESS_MICROPHONE || type == CATEGORY_BATTERY_CHARGER ||
           type == CATEGORY_IN_EAR_MONITOR;
}

} // namespace

// Reads ids joined by colons. Empty parts and parts that are not decimal integers are dropped
// without notice, and the rest comes back in ascending order with duplicates kept: "7: 3:x::3"
// gives 3, 3, 7.
QList<int> DataManager::getListIdFromString(const QString &ids)
{
    QList<int> result;
    for (const QString &item : ids.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = item.trimmed().toInt(&ok, 10);
        if (ok)
            result.append(id);
    }
    std::sort(result.begin(), result.end());
    return result;
}

// Adds numberActive times the band's channel count: two units of a four-channel band give eight
// channels, with Rx 1 to 4 occurring twice. Zero or a negative numberActive adds nothing. The
// three name arguments are ignored; the names stored come from the library entry the ids lead to.
void DataManager::addChannelsOfUnit(int manufactureID, int modelID, int bandID, const QString &manuName,
                                    const QString &modelName, const QString &bandName, bool backup,
                                    int numberActive)
{
    Q_UNUSED(manuName)
    Q_UNUSED(modelName)
    Q_UNUSED(bandName)
    const LibraryBand found = LibraryBand::find(m_deviceLibrary, manufactureID, modelID, bandID);
    // The order matters, since the type test already reads through found.band.
    if (!found.isValid() || !isKnownDeviceType(found.band->deviceType()))
        return;

    const QString manufacture = found.manufacture->manufactureName();
    const QString model = found.model->modelName();
    const QString band = found.band->bandName();
    const QString key = modelBandKey(model, band);
    // Each channel carries two ranges: this one fills the default start and end, the profile range
    // below fills freqStart and freqEnd.
    const double defaultStart = getFreqStartOfDevice(manufactureID, modelID, bandID, key);
    const double defaultEnd = getFreqEndOfDevice(manufactureID, modelID, bandID, key);
    // The band's range as its profile gives it, as for a unit's channels.
    const double profileStart = getFreqStartOfModelProfile(manufacture, model, band);
    const double profileEnd = getFreqEndOfModelProfile(manufacture, model, band);
    const QString range = found.rangeText();

    for (int unit = 0; unit < numberActive; ++unit) {
        const int count = found.channelCount();
        for (int i = 0; i < count; ++i) {
            auto *channel = new Channel();
            // Channels made here share device id 0 and repeat their Rx from unit to unit, so this
            // id is what tells them apart for tagging and deleting.
            channel->setId(m_channelList->allocateChannelId());
            channel->setManufactureName(manufacture);
            channel->setModelName(model);
            channel->setBandName(band);
            channel->setFreqType(found.band->freqType());
            channel->setChannelName(QString());
            channel->setDeviceID(0);
            channel->setRx(QString::number(i + 1));
            takeBandTxPower(channel, found.band->txPower(), UnknownBandPower::Take);
            channel->setStability(1);
            channel->setFrequencyrange(range);
            channel->setFreqStart(profileStart);
            channel->setFreqEnd(profileEnd);
            channel->setDefaultFreqStart(defaultStart);
            channel->setDefaultFreq(defaultStart);
            channel->setFrequency(defaultStart);
            channel->setDefaultFreqEnd(defaultEnd);
            channel->setIsBackup(backup);
            if (backup) {
                if (const Tag *tag = m_tagList->findOrAddBackupTag(BackupTagName, BackupTagColor)) {
                    auto *copy = new Tag(tag->tagID(), tag->tagName(), tag->tagColor(), false);
                    // With the channel as parent the copy is freed together with it, also when the
                    // list refuses the channel below.
                    copy->setParent(channel);
                    channel->addTag(copy);
                }
            }
            // Ownership passes to the list only when it accepts the channel. A refused one is
            // deleted here and the loop goes on with the next.
            if (m_channelList->addChannel(channel))
                channel->setParent(m_channelList);
            else
                delete channel;
        }
    }
}

// Only the first channel with the id is considered, and an unknown tagID leaves it as it was. The
// channel gets a Tag object of its own, which is why editTagOnTagList has to visit the channels
// after a rename.
void DataManager::addTagForChannel(int idChannel, int tagID)
{
    for (Channel *channel : m_channelList->channels()) {
        if (channel->id() != idChannel)
            continue;
        const Tag *tag = getTagById(tagID);
        if (!tag)
            return;
        auto *copy = new Tag(tag->tagID(), tag->tagName(), tag->tagColor(), false);
        channel->addTag(copy);
        // Whether addTag took the copy is read from the channel's list: contains compares
        // pointers, so another tag object with the same id does not count. A copy that was not
        // taken has no owner and is deleted.
        if (channel->getTags().contains(copy))
            copy->setParent(channel);
        else
            delete copy;
        return;
    }
}

// Renames in the tag list first and then carries the result to the units, their channels and the
// channel list. False means the tag list turned the rename down, in which case no copy is touched.
bool DataManager::editTagOnTagList(int tagID, const QString &strTagName, const QString &strTagColor)
{
    if (!m_tagList->renameTag(tagID, strTagName, strTagColor))
        return false;
    const Tag *tag = m_tagList->findTagById(tagID);
    if (!tag)
        return true;
    // Every copy of the tag takes the new name and colour.
    auto update = [tag](const QList<Tag *> &copies) {
        for (Tag *copy : copies) {
            if (copy && copy->tagID() == tag->tagID()) {
                // Taken from the list's tag rather than from the arguments, so the copies show
                // what the list really holds.
                copy->setTagName(tag->tagName());
                copy->setTagColor(tag->tagColor());
            }
        }
    };
    for (Device *unit : m_deviceList->getDevices()) {
        update(unit->getTags());
        for (Channel *channel : unit->getChannels())
            update(channel->getTags());
    }
    for (Channel *channel : m_channelList->channels())
        update(channel->getTags());
    return true;
}

void DataManager::changeInclusionForSelectedItems(const QString &arrayChannelID, int newIDInclusion,
                                                  const QString &newNameInclusion)
{
    m_channelList->changeInclusionForSelectedItems(arrayChannelID, newIDInclusion, newNameInclusion);
}

void DataManager::changePriorityForSelectedItems(const QString &arrayChannelID, int newValuePriority)
{
    m_channelList->changePriorityForSelectedItems(arrayChannelID, newValuePriority);
}

void DataManager::changeStabilityForSelectedItems(const QString &arrayChannelID, int newValueStability)
{
    m_channelList->changeStabilityForSelectedItems(arrayChannelID, newValueStability);
}

QVariant DataManager::channelListForReport() const
{
    QList<QObject *> tags;
    for (Tag *tag : m_tagList->tags())
        tags.append(tag);
    return m_channelList->getChannelList(tags, false);
}

// Finds a channel by unit and Rx, ignoring case and surrounding blanks: " A1" matches "a1".
// Channels that fail checkHasDeviceInDeviceList are passed over even if both values fit. Null when
// nothing matches.
Channel *DataManager::checkExistChannelInChannelList(int deviceId, const QString &rx) const
{
    const QString wanted = rx.trimmed().toLower();
    for (Channel *channel : m_channelList->channels()) {
        if (!checkHasDeviceInDeviceList(channel))
            continue;
        if (channel->deviceID() == deviceId && channel->rx().trimmed().toLower() == wanted)
            return channel;
    }
    return nullptr;
}

void DataManager::deleteChannelInChannelList(int id)
{
    const QList<Channel *> channels = m_channelList->channels();
    for (int i = 0; i < channels.size(); ++i) {
        if (channels.at(i)->id() == id) {
            // Removal goes by position, and the position comes from the list fetched above;
            // returning at once means that list is not used after it has gone out of date.
            m_channelList->removeChannelAt(i);
            return;
        }
    }
}

// Each id is looked up afresh, so it does no harm that positions shift with a removal. An id that
// is not in the list is skipped.
void DataManager::deleteMultiChannels(const QString &channelIDArray)
{
    for (int id : getListIdFromString(channelIDArray))
        deleteChannelInChannelList(id);
}

QVariant DataManager::deviceListImportChannel(const QString &valueMulti, bool isMonitor) const
{
    Q_UNUSED(valueMulti)
    return m_deviceList->deviceListImportChannel(m_tagList->tags(), m_multiPointLst->entries(), isMonitor);
}

QString DataManager::getListShiftChannelId(int firstIndex, int secondIndex) const
{
    return m_channelList->getListShiftChannelId(firstIndex, secondIndex);
}

QString DataManager::getAllIDOfChanelInChannelList() const
{
    return m_channelList->getAllIDOfChanelInChannelList();
}

QString DataManager::getAllIDOfDeviceList() const
{
    return m_deviceList->getAllIDOfDeviceList();
}

// Gives -1 for an index outside the list, which is every index while the list is empty.
int DataManager::getIdFromIndexOfChannelInChannelList(int indexChannel) const
{
    const QList<Channel *> channels = m_channelList->channels();
    if (indexChannel < 0 || indexChannel >= channels.size())
        return -1;
    return channels.at(indexChannel)->id();
}
