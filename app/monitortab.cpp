/*
 * Passes each request of the Monitor screen on to the data manager in a single call and hands any
 * result back unchanged. No arguments are checked or altered on the way, so rules on IDs, names
 * and positions have to be kept by the caller or the data manager. Almost all methods reach it
 * through the cached pointer of dataManager(); two take currentDataManager() and do nothing when
 * that is null.
 */
#include "monitortab.h"

#include "appcontroller.h"
#include "common/trace.h"
#include "datamanager/datamanager.h"

MonitorTab::MonitorTab(QObject *parent)
    : FrameBase(parent)
{}

DataManager *MonitorTab::dataManager()
{
    // Fetched here and not in the constructor, so building the tab does not call on the
    // controller. Once set, the pointer is not refreshed: the tab stays with the first data
    // manager it was given.
    if (!m_dataManager)
        m_dataManager = AppController::getInstance()->getDataManager();
    return m_dataManager;
}

int MonitorTab::getMaxIDOfPageList()
{
    return dataManager()->getMaxIDOfPageList();
}

bool MonitorTab::checkDuplicatePageList(const QString &name)
{
    SPL_TRACE << "monitor tab check duplicate pagelist";
    return dataManager()->checkDuplicatePageList(name);
}

int MonitorTab::getNumberOfPagelist()
{
    return dataManager()->getNumberOfPagelist();
}

int MonitorTab::getNumChecked()
{
    return dataManager()->getNumChecked();
}

bool MonitorTab::addPage(const QString &pageName)
{
    SPL_TRACE << "call add page";
    // The bool goes back as it came, so a caller that ignores it misses a refusal; addGroup()
    // below returns nothing to test.
    return dataManager()->addPage(pageName);
}

bool MonitorTab::editPage(int idPage, const QString &newName)
{
    return dataManager()->editPage(idPage, newName);
}

void MonitorTab::addGroup(int idPage, int idDevice, int idChannel)
{
    dataManager()->addGroup(idPage, idDevice, idChannel);
}

bool MonitorTab::editGroup(int idPage, int idGroup, const QString &groupName, const QString &groupColor,
                           bool isMonitorOnline)
{
    return dataManager()->editGroup(idPage, idGroup, groupName, groupColor, isMonitorOnline);
}

QVariant MonitorTab::getPageList()
{
    return dataManager()->getPageList();
}

QVariant MonitorTab::getPageListChecked()
{
    return dataManager()->getPageListChecked();
}

void MonitorTab::deletePage(int idPage)
{
    dataManager()->deletePage(idPage);
}

void MonitorTab::deletePages()
{
    SPL_TRACE << "deletepages in monitor tab";
    // Passes no ID, so the choice of pages is left to the data manager, unlike deletePage() with
    // its one ID and deleteMonitorPages() with its string of IDs.
    dataManager()->deletePages();
}

void MonitorTab::deleteMonitorPages(const QString &monitorPagesIDArray)
{
    dataManager()->deleteMonitorPages(monitorPagesIDArray);
}

void MonitorTab::calTemporaryPos(int screenW, int screenH, int idPage, bool orientation, bool isMonitorOnline)
{
    // Returns nothing, so whatever is worked out has to be read back through other calls.
    dataManager()->calTemporaryPos(screenW, screenH, idPage, orientation, isMonitorOnline);
}

int MonitorTab::getPageAreaRealW(int idPage, bool isMonitorOnline)
{
    return dataManager()->getPageAreaRealW(idPage, isMonitorOnline);
}

int MonitorTab::getPageAreaRealH(int idPage, bool isMonitorOnline)
{
    return dataManager()->getPageAreaRealH(idPage, isMonitorOnline);
}

void MonitorTab::deleteGroup(int idPage, int idGroup)
{
    dataManager()->deleteGroup(idPage, idGroup);
}

void MonitorTab::groupChannel(int idPage, int idGroup01, int idGroup02, const QString &groupName,
                              const QString &groupColor, bool isMonitorOnline)
{
    dataManager()->groupChannel(idPage, idGroup01, idGroup02, groupName, groupColor, isMonitorOnline);
}

bool MonitorTab::chkExistPinStatus(int screenW, int screenH, bool orientation, bool pos, int idPage,
                                   bool isMonitorOnline)
{
    // The page ID stands fifth here but third in calTemporaryPos(). As int and bool convert into
    // each other, arguments copied from one call to the other would compile in the wrong order.
    return dataManager()->chkExistPinStatus(screenW, screenH, orientation, pos, idPage, isMonitorOnline);
}

void MonitorTab::chgFilterTagsMonitorWindow(int idPage, bool isMonitorOnline)
{
    dataManager()->chgFilterTagsMonitorWindow(idPage, isMonitorOnline);
}

void MonitorTab::executeChgIdentityDeviceOfMonitorWindow(MonitorChannel *tile, bool ledStatus)
{
    // The tile is neither tested nor kept here, and the same holds for the three methods that
    // follow: a null pointer would reach the data manager as it is.
    dataManager()->executeChgIdentityDeviceOfMonitorWindow(tile, ledStatus);
}

void MonitorTab::executeChgChannelNameOfMonitorWindow(MonitorChannel *tile, const QString &channelName)
{
    dataManager()->executeChgChannelNameOfMonitorWindow(tile, channelName);
}

void MonitorTab::executeChgFrequencyOfMonitorWindow(MonitorChannel *tile, double frenquency)
{
    dataManager()->executeChgFrequencyOfMonitorWindow(tile, frenquency);
}

void MonitorTab::executeChgTxParamSettingOfMonitorWindow(MonitorChannel *tile, int lock, int micStatus,
                                                         int rfPower, int hpf)
{
    dataManager()->executeChgTxParamSettingOfMonitorWindow(tile, lock, micStatus, rfPower, hpf);
}

bool MonitorTab::getRevertStatus(int idPage)
{
    return dataManager()->getRevertStatus(idPage);
}

QVariant MonitorTab::getGroup(int idPage, bool isMonitorOnline)
{
    return dataManager()->getGroup(idPage, isMonitorOnline);
}

QVariant MonitorTab::deviceListImportChannel(const QString &valueMulti, bool isMonitor)
{
    // FrequencyCoordinationTab overrides this request too; isMonitor travels as an argument and is
    // not filled in from the tab's own type.
    return dataManager()->deviceListImportChannel(valueMulti, isMonitor);
}

QString MonitorTab::getAllIDOfMonitorListOffline(int currentPageID)
{
    // The offline list is asked for by page, while the online variant below takes no page ID.
    return dataManager()->getAllIDOfMonitorListOffline(currentPageID);
}

QString MonitorTab::getAllIDOfMonitorListOnline()
{
    return dataManager()->getAllIDOfMonitorListOnline();
}

int MonitorTab::getCurrentPadeIDValid(int currentPageID)
{
    return dataManager()->getCurrentPadeIDValid(currentPageID);
}

void MonitorTab::updateMatchedDevice(int idReceive, int idDrag, bool status, int typeStatus)
{
    // Null is an expected answer here, and the update is then dropped silently. Switching to
    // dataManager() would lose that test, since its result is used unchecked elsewhere in this
    // class.
    if (DataManager *dm = currentDataManager())
        dm->updateMatchedDevice(idReceive, idDrag, status, typeStatus);
}

void MonitorTab::executeChangeLevelNotifyOfDeviceList(int id, int interval)
{
    if (DataManager *dm = currentDataManager())
        dm->executeChangeLevelNotifyOfDeviceList(id, interval);
}

void MonitorTab::importChannelToMonitorList(int idPage)
{
    dataManager()->importChannelToMonitorList(idPage);
}

void MonitorTab::unGroup(int idPage, int idGroup, bool isMonitorOnline)
{
    dataManager()->unGroup(idPage, idGroup, isMonitorOnline);
}

void MonitorTab::savePositionGroup(int idPage)
{
    // Only the page ID is passed, no coordinates, so saving works on positions the data manager
    // already has; the same goes for revertPositionGroup().
    dataManager()->savePositionGroup(idPage);
}

void MonitorTab::revertPositionGroup(int idPage)
{
    dataManager()->revertPositionGroup(idPage);
}

void MonitorTab::sortMonitorChannel(int idPage, int idSort, bool ascending)
{
    dataManager()->sortMonitorChannel(idPage, idSort, ascending);
}

void MonitorTab::updateChannelPinStatus(bool status, int idChannel, int idGroup, int idPage)
{
    // The IDs run from the inside out, channel, group, page, after the status. Other methods here,
    // such as addGroup() and unGroup(), start with the page; all three are int, so a mix-up
    // compiles.
    dataManager()->updateChannelPinStatus(status, idChannel, idGroup, idPage);
}

void MonitorTab::resetAllPinStatus(bool status, int idPage, bool isMonitorOnline)
{
    // The wanted status is an argument, so despite the name the call can ask for either value.
    dataManager()->resetAllPinStatus(status, idPage, isMonitorOnline);
}

bool MonitorTab::needCalPosMonitorChannels(int code, int idPage, bool isMonitorOnline)
{
    // Declared without override, like updatePageRealSize(), so the compiler does not tie its
    // signature to FrameBase.
    return dataManager()->needCalPosMonitorChannels(code, idPage, isMonitorOnline);
}

void MonitorTab::updatePageRealSize(int screenW, int screenH, int idPage, bool orientation,
                                    bool isMonitorOnline)
{
    // Takes its arguments in the same order as calTemporaryPos(), with the page ID between the
    // screen size and the orientation.
    dataManager()->updatePageRealSize(screenW, screenH, idPage, orientation, isMonitorOnline);
}
