// Monitor pages, groups and tiles: the Monitor tab's operations, the tiles'
// device commands and the "monitor_window" section of the project file.

#include "datamanager.h"

#include "common/constants.h"
#include "common/frequencyunits.h"
#include "common/trace.h"
#include "communication/connectioncontroller.h"
#include "communication/devicereplyrouter.h"
#include "files/filemanager.h"
#include "files/projectcontents.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/grouplist.h"
#include "model/monitorchannel.h"
#include "model/pagelist.h"
#include "model/tag.h"
#include "model/taglist.h"

#include <QJsonArray>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <utility>

namespace {

// A trimmed monitor name that a project file can carry; empty optional when refused.
bool acceptMonitorName(const QString &name, QString &accepted)
{
    // Trimming comes first, so the limit is measured on the text that is kept: a name padded with
    // blanks passes when its trimmed form fits. An empty name passes too, as length is the one
    // thing tested.
    const QString trimmed = name.trimmed();
    if (trimmed.size() > DataManager::MonitorNameMaxLength) {
        SPL_TRACE << "monitor name refused: longer than " << DataManager::MonitorNameMaxLength
                  << " characters";
        return false;
    }
    // Written on success alone; after a refusal the caller's string is as it was, so the result
    // has to be tested before the string is used.
    accepted = trimmed;
    return true;
}

// Wraps the pages as QObject pointers in list order. The pointers are copied, not the pages, so
// ownership does not move with the result, and an empty input gives an empty list.
QVariant pagesVariant(const QList<PageList *> &pages)
{
    QVariantList list;
    for (PageList *page : pages)
        list.append(QVariant::fromValue(static_cast<QObject *>(page)));
    return list;
}

} // namespace

// ---- Pages -----------------------------------------------------------------------------------

PageList *DataManager::findPage(int idPage, bool isMonitorOnline) const
{
    // The online and offline pages are separate lists and the search stays within the chosen one,
    // so the same id may stand for a different page in each.
    for (PageList *page : isMonitorOnline ? m_onlinePageList : m_pageList) {
        if (page->id() == idPage)
            return page;
    }
    return nullptr;
}

// Adds a page to the offline list. A name that is too long creates nothing. Whether the name is
// already in use is not tested here; checkDuplicatePageList is a separate call.
bool DataManager::addPage(const QString &pageName)
{
    QString name;
    if (!acceptMonitorName(pageName, name))
        return false;
    auto *page = new PageList();
    // One past the largest id in use: pages 1, 2 and 5 give 6. Once 5 is deleted, the next page
    // gets 3, so an id can come back after its page has gone.
    page->setId(getMaxIDOfPageList() + 1);
    page->setPageName(name);
    // A new page starts checked, so it takes part in getPageListChecked at once, and deletePages
    // would remove it too until it is unchecked.
    page->setChecked(true);
    page->setOrientation(m_orientation);
    m_pageList.append(page);
    SPL_TRACE << "addPage id " << page->id();
    return true;
}

int DataManager::getMaxIDOfPageList() const
{
    // Starting at 0 makes an empty list answer 0 and its first page take id 1. That keeps 0 free
    // as the "no page" value used by getCurrentPadeIDValid.
    int largest = 0;
    for (const PageList *page : m_pageList)
        largest = qMax(largest, page->id());
    return largest;
}

bool DataManager::editPage(int idPage, const QString &newName)
{
    PageList *page = getPageListById(idPage);
    QString name;
    // The tests run left to right, so the name is examined once the page is known to exist. Either
    // refusal leaves the page with its old name.
    if (!page || !acceptMonitorName(newName, name))
        return false;
    SPL_TRACE << "editPage id " << idPage;
    page->setPageName(name);
    return true;
}

// Compares exactly, letter case and surrounding blanks included, with the names as stored; addPage
// and editPage store them trimmed.
bool DataManager::checkDuplicatePageList(const QString &name) const
{
    for (const PageList *page : m_pageList) {
        SPL_TRACE << "checkDuplicatePageList compares with page " << page->id();
        if (page->pageName() == name)
            return true;
    }
    return false;
}

// Takes the page off the offline list without destroying it; an unknown id changes nothing. The
// current page id is not adjusted here: getCurrentPadeIDValid chooses another page when it is
// asked about one that has gone.
void DataManager::deletePage(int idPage)
{
    for (int i = 0; i < m_pageList.size(); ++i) {
        if (m_pageList.at(i)->id() == idPage) {
            // The screens may still hold it: it is kept (owned by the data manager).
            m_pageList.takeAt(i)->setParent(this);
            // Leaving at once matters: takeAt has shifted the later pages down by one, and the
            // index no longer points where the loop expects.
            return;
        }
    }
}

void DataManager::deleteMonitorPages(const QString &monitorPagesIDArray)
{
    // Ids that match no page are passed over by deletePage, so the rest of the list is still
    // worked through.
    for (int id : getListIdFromString(monitorPagesIDArray))
        deletePage(id);
}

void DataManager::deletePages()
{
    // Runs from the end because takeAt closes the gap. Going forward with A and B both checked,
    // removing A at 0 would move B to 0 while the index went on to 1, and B would stay.
    for (int i = m_pageList.size() - 1; i >= 0; --i) {
        if (m_pageList.at(i)->checked())
            m_pageList.takeAt(i)->setParent(this);
    }
}

int DataManager::getNumberOfPagelist() const
{
    return m_pageList.size();
}

int DataManager::getNumChecked() const
{
    int count = 0;
    for (const PageList *page : m_pageList)
        count += page->checked() ? 1 : 0;
    SPL_TRACE << "getNumChecked " << count;
    return count;
}

QVariant DataManager::getPageList() const
{
    return pagesVariant(m_pageList);
}

QVariant DataManager::getPageListChecked() const
{
    // Collected in a list of their own, in the order of m_pageList; the pages themselves are
    // untouched.
    QList<PageList *> checked;
    for (PageList *page : m_pageList) {
        if (page->checked())
            checked.append(page);
    }
    return pagesVariant(checked);
}

QVariant DataManager::getPrefernecePageList() const
{
    // With no pages the answer is an empty string, not the empty list getPageList gives, so the
    // caller has to tell the two types apart.
    if (m_pageList.isEmpty())
        return QVariant(QString());
    return pagesVariant(m_pageList);
}

// Answers with the page to show: the one asked for if it exists and is checked, else the first
// checked one. With page 1 unchecked and 2 and 3 checked, asking for 3 gives 3, while asking for 1
// gives 2 and stores 2 as current.
int DataManager::getCurrentPadeIDValid(int currentPageID)
{
    SPL_TRACE << "getCurrentPadeIDValid " << currentPageID << " current " << m_currentMonitorPageId;
    const PageList *page = getPageListById(currentPageID);
    // A valid page is returned without being stored: m_currentMonitorPageId changes in the
    // fallback below and not here.
    if (page && page->checked())
        return currentPageID;
    // Cleared before the search, so that 0 is what remains, and what is returned, when no page is
    // checked.
    m_currentMonitorPageId = 0;
    for (const PageList *candidate : qAsConst(m_pageList)) {
        if (candidate->checked()) {
            m_currentMonitorPageId = candidate->id();
            break;
        }
    }
    SPL_TRACE << "getCurrentPadeIDValid now " << m_currentMonitorPageId;
    return m_currentMonitorPageId;
}

QString DataManager::getCurrentPageNameOfMonitor(int idPage) const
{
    const PageList *page = getPageListById(idPage);
    SPL_TRACE << "getCurrentPageNameOfMonitor " << idPage << (page ? "" : " (none)");
    // An unknown id gives dashes, which keeps it apart from a page whose name is empty.
    return page ? page->pageName() : QStringLiteral("---");
}

QString DataManager::getAllIDOfMonitorListOffline(int currentPageID) const
{
    const PageList *page = getPageListById(currentPageID);
    return page ? page->getGroupIdsString() : QString();
}

QString DataManager::getAllIDOfMonitorListOnline() const
{
    // Takes no page id: the first online page stands for the online view. The empty test has to
    // come before first(), which needs at least one element.
    return m_onlinePageList.isEmpty() ? QString() : m_onlinePageList.first()->getGroupIdsString();
}

void DataManager::calTemporaryPos(int screenW, int screenH, int idPage, bool orientation,
                                  bool isMonitorOnline)
{
    if (PageList *page = findPage(idPage, isMonitorOnline))
        page->calTemporaryPos(screenW, screenH, orientation);
}

bool DataManager::chkExistPinStatus(int screenW, int screenH, bool orientation, bool pos, int idPage,
                                    bool isMonitorOnline) const
{
    const PageList *page = findPage(idPage, isMonitorOnline);
    // A page that is not found answers false, the same as a page without such a pin status.
    return page && page->chkExistPinStatus(screenW, screenH, orientation, pos);
}

int DataManager::getPageAreaRealW(int idPage, bool isMonitorOnline) const
{
    const PageList *page = findPage(idPage, isMonitorOnline);
    // 0 is also the answer for an unknown page, so a caller that divides by the width has to rule
    // it out first.
    return page ? page->pageAreaRealW() : 0;
}

int DataManager::getPageAreaRealH(int idPage, bool isMonitorOnline) const
{
    const PageList *page = findPage(idPage, isMonitorOnline);
    return page ? page->pageAreaRealH() : 0;
}

bool DataManager::getRevertStatus(int idPage) const
{
    const PageList *page = getPageListById(idPage);
    return page && page->revertStatus();
}

// ---- Groups and tiles --------------------------------------------------------------------------

void DataManager::addGroup(int idPage, int idDevice, int idChannel)
{
    Device *device = m_deviceList->findDeviceById(idDevice);
    // The channel is looked up within its device, as its id is searched for among that unit's
    // channels; without a device there is nothing to search.
    Channel *channel = device ? device->findChannelById(idChannel) : nullptr;
    PageList *page = getPageListById(idPage);
    // An id that resolves to nothing ends here silently, and the caller is not told that no tile
    // was added.
    if (device && channel && page)
        addGroup(device, channel, page);
}

// Puts one channel on a page as a new tile inside a group of its own. Tiles come to share a group
// later, through groupChannel. The same channel is not added twice to a page.
void DataManager::addGroup(Device *device, Channel *channel, PageList *page)
{
    if (!device || !channel || !page)
        return;
    // The limit counts tiles over the whole page, however they are grouped. A page one short of
    // MaxTiles still takes one more, and the next is refused with a trace.
    if (page->getTotalChannels() >= PageList::MaxTiles) {
        SPL_TRACE << "DataManager::addGroup: The number of channels which are possible to display at the "
                     "same time : "
                  << PageList::MaxTiles;
        return;
    }
    // Decides what identifies a tile: on a battery charger the device and the charger number, on
    // other units the device and the rx. The filter and the binding to units use the same
    // distinction.
    const bool isCharger = device->deviceType() == CATEGORY_BATTERY_CHARGER;
    const MonitorChannel *existing = isCharger
                                         ? page->findChannelByCharger(device->id(), channel->chargerNo())
                                         : page->findChannelByRx(device->id(), channel->rx());
    if (existing)
        return;

    // Tile ids come from a counter kept by the page, moved on as soon as it is read so that the
    // next tile gets another number. Group ids, below, are instead derived from the largest one
    // present.
    const int tileId = page->nextChannelId();
    page->setNextChannelId(tileId + 1);
    auto *tile = new MonitorChannel();
    tile->setId(tileId);
    // The tile takes its values from the unit and the channel before the signals are connected.
    // The signals report changes, so without this first copy the tile would stay unfilled until
    // something changed.
    tile->updateFromDevice(device);
    tile->updateFromChannel(channel);

    auto *group = new GroupList(page);
    group->addChannel(tile);
    // Read before the group joins the page, so the largest id is that of the groups already there.
    group->setId(page->getMaxGroupId() + 1);
    page->addGroup(group);

    // Both channel signals lead to the same slot. Qt::UniqueConnection matters because
    // bindMonitorTilesToUnits makes these same three connections: a second identical one is
    // refused, and the slot does not run twice for one change.
    connect(channel, &Channel::channelChanged, tile, &MonitorChannel::channelInfoChanged,
            Qt::UniqueConnection);
    connect(channel, &Channel::emitToMonitorChannels, tile, &MonitorChannel::channelInfoChanged,
            Qt::UniqueConnection);
    connect(device, &Device::deviceChanged, tile, &MonitorChannel::deviceInfoChanged, Qt::UniqueConnection);
}

bool DataManager::editGroup(int idPage, int idGroup, const QString &groupName, const QString &groupColor,
                            bool isMonitorOnline)
{
    PageList *page = findPage(idPage, isMonitorOnline);
    if (!page)
        return false;
    QString name;
    // Name and colour are both checked before either is set, so a refusal leaves the group
    // entirely as it was. A blank colour counts as a refusal.
    if (!acceptMonitorName(groupName, name) || groupColor.trimmed().isEmpty())
        return false;
    for (GroupList *group : page->getGroups()) {
        if (group->id() == idGroup) {
            group->setGroupName(name);
            group->setGroupColor(groupColor.trimmed());
            return true;
        }
    }
    return false;
}

// Merges the second group into the first: its tiles move over, the first takes the name and colour
// given, and the second is removed from the page.
void DataManager::groupChannel(int idPage, int idGroup01, int idGroup02, const QString &groupName,
                               const QString &groupColor, bool isMonitorOnline)
{
    PageList *page = findPage(idPage, isMonitorOnline);
    if (!page)
        return;
    GroupList *first = nullptr;
    GroupList *second = nullptr;
    // One pass finds both groups. With both ids 4 and a single group 4 on the page, that group
    // becomes first, second stays null, and the test below ends the call before a group could be
    // merged into itself.
    for (GroupList *group : page->getGroups()) {
        if (!first && group->id() == idGroup01)
            first = group;
        else if (!second && group->id() == idGroup02)
            second = group;
    }
    if (!first || !second || first == second)
        return;
    QString name;
    // A name that is too long does not stop the merge; the first group keeps its own name.
    if (!acceptMonitorName(groupName, name))
        name = first->groupName();
    // The tiles are taken out of the second group before it is removed below, so they no longer
    // belong to it by then. Colour, name and pins are set inside the loop, which means an empty
    // second group leaves those of the first unchanged.
    for (MonitorChannel *tile : second->takeChannels()) {
        first->addChannel(tile);
        first->setGroupColor(groupColor);
        first->setGroupName(name);
        first->setPinStatusAll(false);
    }
    page->removeGroupById(idGroup02);
}

void DataManager::deleteGroup(int idPage, int idGroup)
{
    if (PageList *page = getPageListById(idPage))
        page->removeGroupById(idGroup);
}

bool DataManager::moveGroupOnto(int idPage, int idGroup, int idTargetGroup)
{
    PageList *page = getPageListById(idPage);
    return page && page->moveGroupOnto(idGroup, idTargetGroup);
}

QVariant DataManager::getGroup(int idPage, bool isMonitorOnline) const
{
    const PageList *page = findPage(idPage, isMonitorOnline);
    SPL_TRACE << "getGroup page " << idPage << (page ? "" : " (none)");
    // An unknown page gives an empty string where a known one gives its group list.
    return page ? page->groupList() : QVariant(QString());
}

// Shows or hides the tiles of one page by the tags selected for that view. Selection and the
// and/or choice are kept separately for the online and offline views, so filtering one leaves the
// other alone.
void DataManager::chgFilterTagsMonitorWindow(int idPage, bool isMonitorOnline)
{
    const bool andFilter = isMonitorOnline ? m_andFilterTagsMonitorOnline : m_andFilterTagsMonitor;
    PageList *page = findPage(idPage, isMonitorOnline);
    if (!page)
        return;
    QList<int> selected;
    for (const Tag *tag : m_tagList->tags()) {
        if (isMonitorOnline ? tag->tagSelectedMonitorOnline() : tag->tagSelectedMonitorWindow())
            selected.append(tag->tagID());
    }
    // No tag selected means no filter: the whole page is shown again, including what an earlier
    // selection had hidden.
    if (selected.isEmpty()) {
        page->setChannelsVisible(true);
        return;
    }
    for (GroupList *group : page->getGroups()) {
        for (MonitorChannel *tile : group->getChannels()) {
            const Device *device = m_deviceList->findDeviceById(tile->deviceID());
            // A tile whose unit is not in the device list has no tags to judge by, so it keeps the
            // visibility it had. The same holds below when the channel is not found.
            if (!device)
                continue;
            const Channel *channel = device->deviceType() == CATEGORY_BATTERY_CHARGER
                                         ? device->findChannelByChargerNo(tile->chargerNo())
                                         : device->findChannelByRx(tile->rx());
            if (!channel)
                continue;
            const QList<Tag *> tags = channel->getTags();
            // A channel without tags stays visible whatever is selected, in both modes.
            if (tags.isEmpty()) {
                tile->setIsVisible(true);
                continue;
            }
            // Counts the selected tags that the channel carries. The break makes each selected id
            // count once at most, even if the channel held it twice; otherwise the comparison with
            // selected.size() could go wrong.
            int count = 0;
            for (int id : qAsConst(selected)) {
                for (const Tag *tag : tags) {
                    if (tag->tagID() == id) {
                        ++count;
                        break;
                    }
                }
            }
            // With tags 2 and 5 selected and a channel carrying 5 and 7, count is 1: the "or"
            // filter shows the tile, the "and" filter hides it because 1 is not 2.
            tile->setIsVisible(andFilter ? count == selected.size() : count > 0);
        }
    }
}

// ---- Tile commands -------------------------------------------------------------------------------

void DataManager::expectTileReply(const QString &address, const QString &word, MonitorChannel *tile,
                                  std::function<void(bool, const QString &)> handler)
{
    // The callers register here first and send their command afterwards, so the handler is in
    // place when the answer comes. Without an answer the handler is not run: a trace is written
    // and the tile goes on showing its old value.
    replyRouter()->expect(
        address, word, QString(), tile,
        [handler](const DeviceReplyRouter::Reply &reply) { handler(reply.success, reply.errorCode); },
        [address, word]() { SPL_TRACE << "no answer from " << address << " to the tile's " << word; });
}

void DataManager::executeChgChannelNameOfMonitorWindow(MonitorChannel *tile, const QString &channelName)
{
    // The pointer is tested first because matchedStatus is called on it. A tile that is not
    // matched sends nothing; the other tile commands begin with the same guard.
    if (!tile || !tile->matchedStatus() || !m_connectionController)
        return;
    // The receiver's own values travel with the new name, so that a rename
    // changes nothing else on the unit.
    const Device *device = m_deviceList->findDeviceById(tile->deviceID());
    const Channel *channel = device ? device->findChannelByRx(tile->rx().trimmed()) : nullptr;
    if (!channel) {
        SPL_TRACE << "executeChgChannelNameOfMonitorWindow: no channel for the tile";
        return;
    }
    // Trimmed again after the cut, which can end on a blank: with a limit of 6, "Stage one"
    // becomes "Stage " and then "Stage".
    const QString name = channelName.trimmed().left(ChannelNameLength).trimmed();
    if (!FileManager::isNameText(name)) {
        SPL_TRACE << "executeChgChannelNameOfMonitorWindow: name refused (characters)";
        // Nothing is sent, and the tile is given the name it already has, so its value stays the
        // same.
        tile->setChannelName(tile->channelName());
        return;
    }
    const QList<QString> params = channelParameterList(channel, name);
    const QString address = tile->ipAddress();
    expectTileReply(address, QStringLiteral("sprch"), tile,
                    [tile, name](bool success, const QString &errorCode) {
                        if (success)
                            tile->setChannelName(name);
                        else
                            SPL_TRACE << "Error from responseChangeCHParameterSetting is: " << errorCode;
                    });
    m_connectionController->changeCHParameterSetting(address, params);
}

void DataManager::executeChgFrequencyOfMonitorWindow(MonitorChannel *tile, double frenquency)
{
    if (!tile || !tile->matchedStatus() || !m_connectionController)
        return;
    const QString address = tile->ipAddress();
    expectTileReply(
        address, QStringLiteral("sprrx"), tile, [tile, frenquency](bool success, const QString &errorCode) {
            // The tile takes the new frequency when the unit confirms it, not when the command
            // goes out, so a refusal leaves the value the unit still has on the tile.
            if (success)
                tile->setFrequency(frenquency);
            else
                SPL_TRACE << "Error from responseChangeReceivingParametersSetting is: " << errorCode;
        });
    // The tile works in MHz and the command carries Hz as text: 470.5 MHz is 470500000 Hz. The
    // last two parameters are left empty.
    m_connectionController->changeReceivingParametersSetting(
        address, tile->rx(), FrequencyUnits::mhzToHzText(frenquency), QString(), QString());
}

void DataManager::executeChgTxParamSettingOfMonitorWindow(MonitorChannel *tile, int lock, int micStatus,
                                                          int rfPower, int hpf)
{
    // The argument has no effect: the power sent below is the one the channel holds.
    Q_UNUSED(rfPower)
    if (!tile || !tile->matchedStatus() || !m_connectionController)
        return;
    // Values the tile does not change are sent as the channel holds them, so
    // that the transmitter keeps its other settings.
    const Device *device = m_deviceList->findDeviceById(tile->deviceID());
    const Channel *channel = device ? device->findChannelByRx(tile->rx().trimmed()) : nullptr;
    if (!channel) {
        SPL_TRACE << "executeChgTxParamSettingOfMonitorWindow: no channel for the tile";
        return;
    }
    // For lock, mic status and hpf, 0 means "not changed". With 2 held, a value of 0 sends "2" and
    // a value of 1 sends "1".
    auto orHeld = [](int value, int held) {
        return QString::number(value != 0 ? value : held);
    };
    // The unit is sent a full set of ten values that carry no names, so their order is their
    // meaning and must not change.
    const QList<QString> params{tile->rx(),
                                channel->frequencyTX() != 0 ? QStringLiteral("1") : QStringLiteral("0"),
                                channel->channelNameTX() != 0 ? QStringLiteral("1") : QStringLiteral("0"),
                                orHeld(lock, channel->lock()),
                                orHeld(micStatus, channel->micInstTx()),
                                QString::number(channel->rfPower()),
                                QString::number(channel->battery()),
                                QString::number(channel->gain()),
                                orHeld(hpf, channel->hpf()),
                                QString::number(channel->sens())};
    const QString address = tile->ipAddress();
    expectTileReply(address, QStringLiteral("sprtx"), tile,
                    [tile, lock, micStatus, hpf](bool success, const QString &errorCode) {
                        if (!success) {
                            SPL_TRACE << "Error of changeTXSettingParameter: " << errorCode;
                            return;
                        }
                        // Uses the same "0 means not changed" rule as the values sent, so a
                        // setting the user left alone is not overwritten with 0 on the tile.
                        if (lock != 0)
                            tile->setLock(lock);
                        if (micStatus != 0)
                            tile->setMicStatus(micStatus);
                        if (hpf != 0)
                            tile->setHPF(hpf);
                    });
    m_connectionController->changeTXSettingParameter(address, params);
}

void DataManager::executeChgIdentityDeviceOfMonitorWindow(MonitorChannel *tile, bool ledStatus)
{
    if (!tile || !tile->matchedStatus() || !m_connectionController)
        return;
    // The state sent is the opposite of ledStatus: true sends "0" and false sends "1". The answer
    // handler reads "1" as on, so ledStatus is the state before the command.
    const QString state = ledStatus ? QStringLiteral("0") : QStringLiteral("1");
    Device *device = m_deviceList->findDeviceById(tile->deviceID());
    if (!device)
        return;
    const bool isCharger = device->deviceType() == CATEGORY_BATTERY_CHARGER;
    // A charger tile shows one charger, a receiver tile one receiver channel.
    Channel *channel = isCharger ? device->findChannelByChargerNo(tile->chargerNo())
                                 : device->findChannelByRx(tile->rx().trimmed());
    if (!channel)
        return;
    const bool primary = tile->isPrimaryCharger();
    QList<QString> params;
    // A primary charger tile addresses all chargers of the unit: their number, then a charger
    // number and state for each. Chargers 1 and 2 switched on give "2", "1", "1", "2", "1".
    if (isCharger && primary) {
        const QList<Channel *> channels = device->getChannels();
        params << QString::number(channels.size());
        for (const Channel *each : channels)
            params << QString::number(each->chargerNo()) << state;
    } else if (isCharger) {
        params << QStringLiteral("1") << QString::number(tile->chargerNo()) << state;
    } else {
        // No rx is sent for a receiver: a fixed first value and the state make up the request.
        params << QStringLiteral("2") << state;
    }
    const QString address = device->ipAddress();
    // The unit or channel may be deleted before the answer or the timer comes. QPointer turns null
    // in that case, which the lambdas test; a plain pointer would dangle.
    QPointer<Device> unit(device);
    QPointer<Channel> unitChannel(channel);
    expectTileReply(address, QStringLiteral("rdflp"), tile,
                    [unit, unitChannel, isCharger, primary, state](bool success, const QString &errorCode) {
                        if (!success) {
                            SPL_TRACE << "#####Error response from responseRequestIdentity() of "
                                      << errorCode;
                            return;
                        }
                        if (!unit || !unitChannel)
                            return;
                        const bool on = state == QLatin1String("1");
                        // Which LEDs follow depends on the tile: a charger that is not primary
                        // lights its channel alone, a primary one the unit alone, and a receiver
                        // both its channel and the unit.
                        if (isCharger && !primary) {
                            unitChannel->setLedSignal(on);
                            // The shown LED goes out by itself after IdentifyLedMs. Switching off
                            // needs no timer. With the channel as context object, the call is
                            // dropped if the channel is destroyed first.
                            if (on)
                                QTimer::singleShot(IdentifyLedMs, unitChannel.data(), [unitChannel] {
                                    if (unitChannel)
                                        unitChannel->setLedSignal(false);
                                });
                            return;
                        }
                        if (!isCharger)
                            unitChannel->setLedSignal(on);
                        unit->setLedSignal(on);
                        if (on)
                            QTimer::singleShot(IdentifyLedMs, unit.data(), [unit] {
                                if (unit)
                                    unit->setLedSignal(false);
                            });
                    });
    m_connectionController->requestIdentity(address, params);
}

// ---- Project section ---------------------------------------------------------------------------------

QJsonObject DataManager::convertMonitorWindowToJson() const
{
    // Builds the section from the offline pages, nested as page, groups and tiles; online pages
    // are not written.
    QJsonObject section;
    section.insert(QStringLiteral("bg_image_path"), m_bgImagePath);
    section.insert(QStringLiteral("bg_style"), m_bgStyle);
    section.insert(QStringLiteral("bg_color"), m_bgColor ? 1 : 0);
    // Written inverted, true as 0 and false as 1, and the same way for each page below. Code that
    // reads the section has to turn it back.
    section.insert(QStringLiteral("orientation"), m_orientation ? 0 : 1);

    QJsonArray pages;
    for (const PageList *page : m_pageList) {
        // The key is written when the current id belongs to a page in the list. If that page has
        // been deleted, the section carries no currentPage at all.
        if (page->id() == m_currentMonitorPageId)
            section.insert(QStringLiteral("currentPage"), page->id());
        QJsonArray groups;
        for (const GroupList *group : page->getGroups()) {
            QJsonObject position;
            // The temporary position is the one that goes into the file.
            position.insert(QStringLiteral("pos_x"), group->xTmpPos());
            position.insert(QStringLiteral("pos_y"), group->yTmpPos());
            QJsonObject info;
            info.insert(QStringLiteral("num_col"), group->numCol());
            info.insert(QStringLiteral("num_row"), group->numRow());
            info.insert(QStringLiteral("group_name"), group->groupName());
            info.insert(QStringLiteral("group_color"), group->groupColor());
            info.insert(QStringLiteral("group_simple"), group->isSimple() ? 1 : 0);
            QJsonArray tiles;
            for (const MonitorChannel *tile : group->getChannels())
                tiles.append(tile->convertMonitorChannelToJsonObject());
            QJsonObject object;
            object.insert(QStringLiteral("mon_pos"), position);
            object.insert(QStringLiteral("mon_group"), info);
            object.insert(QStringLiteral("mon_devices"), tiles);
            groups.append(object);
        }
        QJsonObject object;
        object.insert(QStringLiteral("mon_page_id"), page->id());
        object.insert(QStringLiteral("name"), page->pageName());
        object.insert(QStringLiteral("orientation"), page->orientation() ? 0 : 1);
        object.insert(QStringLiteral("selected"), page->checked() ? 1 : 0);
        object.insert(QStringLiteral("mon_device_list"), groups);
        pages.append(object);
    }
    section.insert(QStringLiteral("mon_page_list"), pages);
    return section;
}

// Takes over the monitor settings and pages of an opened project. Background and orientation are
// applied even when the project has no pages.
void DataManager::applyMonitorWindowFromProject(ProjectContents &contents)
{
    m_bgImagePath = contents.bgImagePath;
    m_bgStyle = contents.bgStyle;
    m_bgColor = contents.bgColor;
    m_orientation = contents.orientation;
    // The pages move to the data manager and the list in contents is left empty, so that the same
    // pages are not held in two places.
    const QList<PageList *> pages = std::exchange(contents.pages, {});
    if (pages.isEmpty()) {
        // The default page of the new project stays.
        return;
    }
    // deleteLater puts the deletion off until control is back in the event loop, so code still
    // running with an old page does not lose it midway.
    for (PageList *page : qAsConst(m_pageList))
        page->deleteLater();
    m_pageList = pages;
    m_currentMonitorPageId = contents.currentPage;

    // Comes after the new list is in place, since it walks m_pageList; earlier it would bind the
    // pages being discarded.
    bindMonitorTilesToUnits();
}

void DataManager::bindMonitorTilesToUnits()
{
    // Tiles follow the units and channels they show: those of a project
    // opened, and again those of a Device List read in place of the units.
    for (PageList *page : qAsConst(m_pageList)) {
        for (GroupList *group : page->getGroups()) {
            for (MonitorChannel *tile : group->getChannels()) {
                Device *device = m_deviceList->findDeviceById(tile->deviceID());
                // A tile whose unit is missing keeps the values it came with, and the remaining
                // tiles are still bound.
                if (!device) {
                    SPL_TRACE << "bindMonitorTilesToUnits, not found deviceID=" << tile->deviceID();
                    continue;
                }
                // The unit's values are taken before the channel is looked for, so a tile whose
                // channel is missing still shows its unit, though without signals to follow.
                tile->updateFromDevice(device);
                Channel *channel = device->deviceType() == CATEGORY_BATTERY_CHARGER
                                       ? device->findChannelByChargerNo(tile->chargerNo())
                                       : device->findChannelByRx(tile->rx());
                if (!channel) {
                    SPL_TRACE << "bindMonitorTilesToUnits, not found rx =" << tile->rx();
                    continue;
                }
                tile->updateFromChannel(channel);
                // Running again over tiles already bound is harmless to the connections, as an
                // identical one is refused; a unit or channel that replaced an earlier one gets
                // connections of its own.
                connect(channel, &Channel::channelChanged, tile, &MonitorChannel::channelInfoChanged,
                        Qt::UniqueConnection);
                connect(channel, &Channel::emitToMonitorChannels, tile, &MonitorChannel::channelInfoChanged,
                        Qt::UniqueConnection);
                connect(device, &Device::deviceChanged, tile, &MonitorChannel::deviceInfoChanged,
                        Qt::UniqueConnection);
            }
        }
    }
}

void DataManager::setBgColorOfGroup(const QString &color)
{
    // Goes through the offline pages; the colours of online groups stay as they are.
    for (PageList *page : qAsConst(m_pageList))
        page->setColorOfAllGroups(color);
}

void DataManager::savePositionGroup(int idPage)
{
    // Positions are saved, and reverted below, for offline pages: the false picks that list.
    if (PageList *page = findPage(idPage, false))
        page->savePositionGroup();
}

void DataManager::revertPositionGroup(int idPage)
{
    if (PageList *page = findPage(idPage, false))
        page->revertPositionGroup();
}

void DataManager::unGroup(int idPage, int idGroup, bool isMonitorOnline)
{
    if (PageList *page = findPage(idPage, isMonitorOnline))
        page->unGroup(idGroup);
}

void DataManager::updatePageRealSize(int screenW, int screenH, int idPage, bool orientation,
                                     bool isMonitorOnline)
{
    if (PageList *page = findPage(idPage, isMonitorOnline))
        page->updatePageRealSize(screenW, screenH, orientation);
}

// Tells whether a page is turned differently from the current one. If either page is missing the
// answer is false.
bool DataManager::needCalPosMonitorChannels(int code, int idPage, bool isMonitorOnline) const
{
    Q_UNUSED(code)
    const PageList *page = findPage(idPage, isMonitorOnline);
    // The current page is looked up in the same list as the other one, so an id present in the
    // offline list alone finds nothing when the online view asks.
    const PageList *current = findPage(m_currentMonitorPageId, isMonitorOnline);
    return page && current && page->orientation() != current->orientation();
}

void DataManager::resetAllPinStatus(bool status, int idPage, bool isMonitorOnline)
{
    if (PageList *page = findPage(idPage, isMonitorOnline))
        page->resetAllPinStatus(status);
}

void DataManager::updateChannelPinStatus(bool status, int idChannel, int idGroup, int idPage)
{
    PageList *page = findPage(idPage, false);
    if (!page)
        return;
    for (GroupList *group : page->getGroups()) {
        if (group->id() != idGroup)
            continue;
        // Tile ids are compared within the named group; a tile with the same id in another group
        // is not touched.
        for (MonitorChannel *tile : group->getChannels()) {
            if (tile->id() == idChannel)
                tile->setPinStatus(status);
        }
        return;
    }
}
