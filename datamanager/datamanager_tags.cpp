// Tags: the tag list and the copies that units and channels hold.

#include "datamanager.h"

#include "common/trace.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/tag.h"
#include "model/taglist.h"

namespace {

// A copy of a list tag for a unit or channel: same id, name and colour, no selection.
Tag *attachedCopy(const Tag *tag)
{
    return new Tag(tag->tagID(), tag->tagName(), tag->tagColor(), false);
}

} // namespace

int DataManager::AddTagAndGetTagID(const QString &strTagName, const QString &strTagColor)
{
    return m_tagList->findOrAddTag(strTagName, strTagColor);
}

bool DataManager::addTagToTagList(const QString &strTagname, const QString &strTagColor)
{
    return m_tagList->addTag(strTagname, strTagColor);
}

void DataManager::addTagForDevice(int id, int tagID)
{
    bool changed = false;
    for (Device *unit : m_deviceList->getDevices()) {
        if (unit->id() != id)
            continue;
        const Tag *tag = m_tagList->findTagById(tagID);
        if (tag) {
            Tag *copy = attachedCopy(tag);
            unit->addTag(copy);
            if (unit->getTags().contains(copy)) {
                copy->setParent(unit);
                changed = true;
            } else {
                delete copy;
            }
        }
        break;
    }
    // Success is announced only when a tag was really attached.
    if (changed)
        emit addTagForDeviceSuccess();
}

void DataManager::addTagForChannel(int idDevice, int idChannel, int tagID)
{
    bool changed = false;
    const Tag *tag = m_tagList->findTagById(tagID);
    for (Device *unit : m_deviceList->getDevices()) {
        if (unit->id() != idDevice || !tag)
            continue;
        for (Channel *channel : unit->getChannels()) {
            if (channel->id() != idChannel)
                continue;
            Tag *copy = attachedCopy(tag);
            channel->addTag(copy);
            if (channel->getTags().contains(copy)) {
                copy->setParent(channel);
                changed = true;
            } else {
                delete copy;
            }
            break;
        }
    }
    if (changed)
        emit addTagForChannelSuccess();
}

void DataManager::deleteTagOnTagList(int tagID)
{
    // The tag leaves the list (and with it every filter bar and the saved
    // file), then every copy that units and channels hold.
    m_tagList->removeTag(tagID);
    for (Device *unit : m_deviceList->getDevices()) {
        unit->removeTag(tagID);
        for (Channel *channel : unit->getChannels())
            channel->removeTag(tagID);
    }
    for (Channel *channel : m_channelList->channels())
        channel->removeTag(tagID);
}

QVariant DataManager::getTagList() const
{
    SPL_TRACE << "getTagList";
    return m_tagList->getTagList();
}

QVariant DataManager::getTagListWithoutBackup() const
{
    SPL_TRACE << "getTagListWithoutBackup";
    return m_tagList->getTagListWithoutBackup();
}

int DataManager::getMaxIDOfTagList() const
{
    return m_tagList->getMaxTagId();
}

QString DataManager::getFirstTagSelected(int tab) const
{
    if (tab != 0)
        return QString();
    for (const Tag *tag : m_tagList->tags()) {
        if (tag->tagSelectedMonitorWindow())
            return tag->tagName() + QLatin1Char(';') + tag->tagColor();
    }
    return QString();
}

Tag *DataManager::getTagById(int tagID) const
{
    return m_tagList->findTagById(tagID);
}
