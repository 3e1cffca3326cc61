// The project as a whole: the saved and the running project properties, the
// folder remembered for file dialogs, and the forwarders of the coordination
// screen that act on the project's coordination settings (inclusions, a
// single RF-scan entry, the saved frequency plan, the tags of a history).

#include "datamanager.h"

#include "walktestrecorder.h"

#include "common/constants.h"
#include "common/trace.h"
#include "coordination/usersettingfrequency.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/tag.h"
#include "model/taglist.h"
#include "storage/databasemanager.h"
#include "storage/projectproperties.h"

// ---- New project ----

void DataManager::releaseProjectUnits()
{
    const QList<Device *> units = m_deviceList->getDevices();
    const QList<Channel *> channels = m_channelList->channels();
    for (Device *unit : units)
        delDeviceOfDevlist(unit); // its tiles on the online page
    for (const QPair<int, Device *> &link : qAsConst(m_matchedDevices))
        releaseLinkedFoundDevice(link.second);
    m_matchedDevices.clear();
    m_walkTest->clearChoice();
    m_selectedUserScanDevices.clear();
    m_savedUserScanDevices.clear();
    m_savedWalkTestChoice.clear();
    m_savedUserScanChoice.clear();

    m_deviceList->clearDeviceList();
    m_channelList->clearChannelList();
    // Screens may still hold the records until they have re-read the lists;
    // they go from the event loop. Pending device replies whose context was a
    // unit are then dropped unseen.
    for (Channel *channel : channels) {
        if (channel->parent() == m_channelList)
            channel->deleteLater();
    }
    for (Device *unit : units) {
        unit->disconnect(this);
        unit->deleteLater();
    }
}

// ---- Project properties ----

void DataManager::projectpropertiesRunningInitial()
{
    if (!m_projectPropertiesRunning)
        m_projectPropertiesRunning = new ProjectProperties();
    copyProjectProperties(m_projectPropertiesRunning, m_projectProperties);
}

void DataManager::saveProjectProperties()
{
    copyProjectProperties(m_projectProperties, m_projectPropertiesRunning);
}

void DataManager::setProjectProperties(const ProjectProperties *properties)
{
    copyProjectProperties(m_projectProperties, properties);
    projectpropertiesRunningInitial();
}

// ---- Folder of the file dialogs ----

void DataManager::savePathOfFiles(const QString &path)
{
    if (m_dataBaseManager->checkExistProjectInfoData()) {
        SPL_TRACE << "savePathOfFiles by Update";
        m_dataBaseManager->updateTableProjectInfo(1, path);
    } else {
        SPL_TRACE << "savePathOfFiles by Insert";
        m_dataBaseManager->insertTableProjectInfo(path);
    }
}

// ---- Inclusions ----

QVariant DataManager::inclusionList() const
{
    return m_userSettingFrequency->inclusionList();
}

QVariant DataManager::inclusionListRunning() const
{
    return m_userSettingFrequency->inclusionListRunning();
}

void DataManager::inclusionListRunningInitial()
{
    m_userSettingFrequency->inclusionListRunningInitial();
}

void DataManager::saveToInclusion(bool isFinal)
{
    m_userSettingFrequency->saveToInclusion(isFinal);
}

void DataManager::addInclusionToMap()
{
    m_userSettingFrequency->addInclusionToMap();
}

void DataManager::sortInclusionList(int nColumnIndex, bool sortUp)
{
    m_userSettingFrequency->sortInclusionList(nColumnIndex, sortUp);
}

void DataManager::addInclusion()
{
    m_userSettingFrequency->addInclusion();
}

void DataManager::addInclusionRunning()
{
    m_userSettingFrequency->addInclusionRunning();
}

void DataManager::deleteInclusion(int idInclusion)
{
    m_userSettingFrequency->deleteInclusion(idInclusion);
}

void DataManager::deleteInclusionRunning(int idInclusion)
{
    m_userSettingFrequency->deleteInclusionRunning(idInclusion);
}

// ---- RF-scan entry, frequency plan, history tags ----

void DataManager::insertUserScanSingle(const QString &bandName, int type, bool im,
                                       const QString &modelProfile, bool checked, double freqStart,
                                       double freqEnd, bool freqBandType)
{
    m_userSettingFrequency->insertUserScanSingle(bandName, type, im, modelProfile, checked, freqStart,
                                                 freqEnd, freqBandType);
}

void DataManager::saveListHistory(int indexHis, int indexHisItem)
{
    m_userSettingFrequency->saveListHistory(indexHis, indexHisItem);
}

bool DataManager::updateTagListFromHistory(int indexHis)
{
    if (!m_tagList)
        m_tagList = new TagList();
    // A history that does not exist has no tags: the tag list is emptied.
    if (!m_userSettingFrequency->updateTagListFromHistory(indexHis, m_tagList))
        m_tagList->setTagList({});
    return true;
}

void DataManager::updateModelWhenListHistoryEmpty()
{
    QList<QObject *> tags;
    for (Tag *tag : m_tagList->tags())
        tags.append(tag);
    ChannelList filtered;
    for (Channel *channel : m_channelList->filterChannelsByTags(tags))
        filtered.addChannel(channel);
    m_userSettingFrequency->updateModelWhenListHistoryEmpty(&filtered);
}
