// Monitor pages, groups of tiles, their layout and pins, the monitor window's
// appearance, commands from tiles and the multipoint operations.

#include "appcontroller.h"

#include <QTimer>

#include "common/constants.h"
#include "common/trace.h"
#include "datamanager/datamanager.h"
#include "devicelisttab.h"
#include "framebase.h"
#include "frequencycoordinationtab.h"
#include "model/multipointlst.h"
#include "monitortab.h"
#include "storage/databasemanager.h"

namespace {
// Delays after which the lists are read again: the screen work comes first,
// the signal follows once the current handler has returned.
constexpr int MultiPointRefreshDelayMs = 3;
// Here the delay covers the work as well as the signal: summarizeDeviceByMP starts its screen work
// only when the timer fires.
constexpr int MultiPointSummaryDelayMs = 5;

// The id-list text split at ":"; empty items stay.
QStringList idItems(const QString &arr)
{
    // An empty text gives one empty item and "12:15:" gives three, the last one empty. Callers
    // therefore have to check each conversion to a number rather than rely on the item count.
    return arr.split(QLatin1Char(':'));
}

// Tells the multipoint checks which screen is asking: 1 for frequency coordination, 2 for the
// monitor and 0 for any other screen or none.
int currentTabIndex(const AppController *c)
{
    // The first test keeps a current tab that is not set from matching a coordination tab that is
    // not set either. The cast makes both sides FrameBase pointers, so that the same object
    // compares equal.
    if (c->currentTab() && c->currentTab() == static_cast<FrameBase *>(c->frequencyCoordinationTab()))
        return 1;
    if (c->currentTab() && c->currentTab() == static_cast<FrameBase *>(c->monitorTab()))
        return 2;
    return 0;
}
} // namespace

void AppController::checkChange(bool value, int idPage)
{
    // The page and group commands act on m_currentTab, so a tab has to be current before they are
    // called. The signal follows the change, so that handlers read the new state.
    m_currentTab->checkChange(value, idPage);
    emit pageChanged();
}

void AppController::checkChangeAll(bool value)
{
    m_currentTab->checkChangeAll(value);
    emit pageChanged();
}

int AppController::getNumChecked()
{
    return m_currentTab->getNumChecked();
}

int AppController::getMaxIDOfPageList()
{
    return m_currentTab->getMaxIDOfPageList();
}

bool AppController::checkDuplicatePageList(QString name)
{
    return m_currentTab->checkDuplicatePageList(name);
}

int AppController::getNumberOfPagelist()
{
    return m_currentTab->getNumberOfPagelist();
}

void AppController::addPage(QString pageName)
{
    m_currentTab->addPage(pageName);
    emit pageChanged();
}

void AppController::editPage(int idPage, QString newName)
{
    m_currentTab->editPage(idPage, newName);
    emit pageChanged();
}

QVariant AppController::getPageList()
{
    return m_currentTab->getPageList();
}

void AppController::deletePage(int idPage)
{
    // Groups are addressed through their page, so removing a page also changes the groups on show.
    // That is why the page deletions send groupChanged after pageChanged, while adding or renaming
    // a page sends only the first.
    m_currentTab->deletePage(idPage);
    emit pageChanged();
    emit groupChanged();
}

void AppController::deleteMonitorPages(QString monitorPagesIDArray)
{
    m_currentTab->deleteMonitorPages(monitorPagesIDArray);
    emit pageChanged();
    emit groupChanged();
}

void AppController::deletePages()
{
    m_currentTab->deletePages();
    emit pageChanged();
    emit groupChanged();
}

int AppController::getCurrentPadeIDValid(int currentPageID)
{
    // Asked of the monitor tab itself, whichever tab is current.
    return m_monitorTab->getCurrentPadeIDValid(currentPageID);
}

void AppController::setCurrentPageIdOfMonitor(int idPage)
{
    // Stores the page without a signal. Screens that have to follow the change are told separately
    // through updateCurretPageIdOfMonitor.
    m_dataManager->setCurrentPageIdOfMonitor(idPage);
}

void AppController::updateCurretPageIdOfMonitor()
{
    emit changeIdOfMonitorPage();
}

int AppController::getCurrentPageIdOfMonitor()
{
    return m_dataManager->getCurrentPageIdOfMonitor();
}

QString AppController::getCurrentPageNameOfMonitor(int idPage)
{
    return m_dataManager->getCurrentPageNameOfMonitor(idPage);
}

QVariant AppController::getPrefernecePageList()
{
    return m_currentTab->getPrefernecePageList();
}

// Besides returning the value, this sends bootUpCheckedChanged when the value is 1. Any other
// value is returned without a signal.
int AppController::getBootUpChecked()
{
    DataBaseManager *db = m_dataManager->getDataBaseManager();
    if (db->getBootUpChecked() == 1)
        emit bootUpCheckedChanged();
    return db->getBootUpChecked();
}

int AppController::getBootUpMonitorPageID()
{
    DataBaseManager *db = m_dataManager->getDataBaseManager();
    // Zero is a valid page id and is announced; a negative id is returned without a signal.
    if (db->getBootUpMonitorPageID() >= 0)
        emit bootUpMonitorPageIDChanged();
    return db->getBootUpMonitorPageID();
}

void AppController::signalSelectAllMonitorOffline()
{
    emit executeSelectAllMonitorOffline();
}

void AppController::signalSelectAllMonitorOnline()
{
    emit executeSelectAllMonitorOnline();
}

QString AppController::getAllIDOfMonitorListOffline(int currentPageID)
{
    // A negative page id yields an empty text, and the monitor tab is not asked.
    if (currentPageID < 0)
        return QString();
    return m_monitorTab->getAllIDOfMonitorListOffline(currentPageID);
}

QString AppController::getAllIDOfMonitorListOnline()
{
    return m_monitorTab->getAllIDOfMonitorListOnline();
}

void AppController::signalChangeIsFocusOnMonitor()
{
    emit changeIsFocusOnMonitor();
}

void AppController::signalDeleteItemOnMonitorWindow()
{
    emit executeDeleteOnMonitorWindow();
}

void AppController::addGroup(int idPage, int idDevice, int idChannel)
{
    m_currentTab->addGroup(idPage, idDevice, idChannel);
    emit groupChanged();
}

void AppController::importChannelToMonitorList(int idPage)
{
    m_currentTab->importChannelToMonitorList(idPage);
    emit groupChanged();
}

// Changes a group's name and colour. The online monitor and the monitor window listen to different
// signals, so the flag has to name the side on which the group was edited, or the other one is
// refreshed instead.
void AppController::editGroup(int idPage, int idGroup, QString groupName, QString groupColor,
                              bool isMonitorOnline)
{
    m_currentTab->editGroup(idPage, idGroup, groupName, groupColor, isMonitorOnline);
    if (isMonitorOnline)
        emit groupOnlineChanged();
    else
        emit groupRefreshMonitorWindow(0);
}

void AppController::unGroup(int idPage, int idGroup, bool isMonitorOnline)
{
    // Outside the online monitor this sends groupChanged, not the window refresh that editGroup
    // uses.
    m_currentTab->unGroup(idPage, idGroup, isMonitorOnline);
    if (isMonitorOnline)
        emit groupOnlineChanged();
    else
        emit groupChanged();
}

// Deletes several groups given as one text of ids. For "7:x:9" the groups 7 and 9 are deleted and
// "x" is skipped, because toInt reports it as no number.
void AppController::deleteGroupArr(int idPage, QString arr)
{
    for (const QString &item : idItems(arr)) {
        bool ok = false;
        const int idGroup = item.toInt(&ok, 10);
        if (ok)
            m_currentTab->deleteGroup(idPage, idGroup);
    }
    // One refresh follows the whole loop, so the window is not rebuilt for each group. It is sent
    // even when no item was a number.
    emit groupRefreshMonitorWindow(1);
}

void AppController::deleteGroup(int idPage, int idGroup)
{
    m_currentTab->deleteGroup(idPage, idGroup);
    emit groupChanged();
}

bool AppController::moveGroupOnto(int idPage, int idGroup, int idTargetGroup)
{
    // No signal is sent here; the caller has the result and decides what to refresh.
    return m_dataManager->moveGroupOnto(idPage, idGroup, idTargetGroup);
}

// Joins several groups into the first one of the list. For "4:7:9" group 4 is the base, and
// groupChannel is called with 4 and 7, then with 4 and 9, each time with the same name and colour.
void AppController::groupChannelArr(int idPage, QString arr, QString groupName, QString groupColor,
                                    bool isMonitorOnline)
{
    const QStringList items = idItems(arr);
    // Joining needs a base and at least one other item. The test counts empty items too, so "4:"
    // passes it and its empty second item is skipped in the loop.
    if (items.size() < 2) {
        SPL_TRACE << "AppController::groupChannelArr: Can not group channel,number of selected groupid = "
                  << items.size();
        return;
    }
    bool ok = false;
    const int baseGroup = items.first().toInt(&ok, 10);
    // Without a valid base there is nothing to join to, so the method ends before any change or
    // signal.
    if (!ok)
        return;
    for (int i = 1; i < items.size(); ++i) {
        // toInt sets ok anew on each pass, so one bad item does not stop those after it.
        const int idGroup = items.at(i).toInt(&ok, 10);
        if (ok)
            m_currentTab->groupChannel(idPage, baseGroup, idGroup, groupName, groupColor, isMonitorOnline);
    }
    // Sent once after all the joins, so that listeners see the finished group and not the steps
    // between.
    if (isMonitorOnline)
        emit groupOnlineChanged();
    else
        emit groupChanged();
}

void AppController::groupChannel(int idPage, int idGroup01, int idGroup02, QString groupName,
                                 QString groupColor, bool isMonitorOnline)
{
    m_currentTab->groupChannel(idPage, idGroup01, idGroup02, groupName, groupColor, isMonitorOnline);
    if (isMonitorOnline)
        emit groupOnlineChanged();
    else
        emit groupChanged();
}

void AppController::savePositionGroup(int idPage)
{
    m_currentTab->savePositionGroup(idPage);
}

void AppController::revertPositionGroup(int idPage)
{
    m_currentTab->revertPositionGroup(idPage);
}

void AppController::updatePageRealSize(int screenW, int screenH, int idPage, bool orientation,
                                       bool isMonitorOnline)
{
    // The page size and the position check below belong to the monitor tab and go there directly,
    // even while another tab is current.
    m_monitorTab->updatePageRealSize(screenW, screenH, idPage, orientation, isMonitorOnline);
}

bool AppController::needCalPosMonitorChannels(int code, int idPage, bool isMonitorOnline)
{
    return m_monitorTab->needCalPosMonitorChannels(code, idPage, isMonitorOnline);
}

void AppController::sortMonitorChannel(int idPage, int idSort, bool ascending)
{
    m_currentTab->sortMonitorChannel(idPage, idSort, ascending);
}

void AppController::updateChannelPinStatus(bool status, int idChannel, int idGroup, int idPage)
{
    m_currentTab->updateChannelPinStatus(status, idChannel, idGroup, idPage);
}

bool AppController::chkExistPinStatus(int screenW, int screenH, bool orientation, bool pos, int idPage,
                                      bool isMonitorOnline)
{
    return m_currentTab->chkExistPinStatus(screenW, screenH, orientation, pos, idPage, isMonitorOnline);
}

void AppController::resetAllPinStatus(bool status, int idPage, bool isMonitorOnline)
{
    m_currentTab->resetAllPinStatus(status, idPage, isMonitorOnline);
}

void AppController::executeRefreshMonitorWindow(int code)
{
    // Passes the caller's code through. The same signal carries 0 after editGroup and 1 after
    // deleteGroupArr, so handlers have to tell these codes apart.
    emit groupRefreshMonitorWindow(code);
}

bool AppController::getRevertStatus(int idPage)
{
    return m_currentTab->getRevertStatus(idPage);
}

void AppController::refreshPowerBattery()
{
    emit signalPowerBattery();
}

bool AppController::getAndFilterTagsMonitorWindow()
{
    return m_dataManager->getAndFilterTagsMonitorWindow();
}

void AppController::setAndFilterTagsMonitorWindow(bool value)
{
    m_dataManager->setAndFilterTagsMonitorWindow(value);
}

bool AppController::getAndFilterTagsMonitorOnline()
{
    return m_dataManager->getAndFilterTagsMonitorOnline();
}

void AppController::setAndFilterTagsMonitorOnline(bool value)
{
    m_dataManager->setAndFilterTagsMonitorOnline(value);
}

void AppController::chgFilterTagsMonitorWindow(int idPage, bool isMonitorOnline)
{
    m_currentTab->chgFilterTagsMonitorWindow(idPage, isMonitorOnline);
}

QString AppController::getBgImgOfMonitor()
{
    return m_dataManager->getBgImgOfMonitor();
}

void AppController::setBgImgOfMonitor(QString url)
{
    SPL_TRACE << "AppController::setBgImgOfMonitor" << url;
    // The value is stored before the signal, as in the other appearance setters, because the
    // signal carries no value and a handler has to read it back through the getter.
    m_dataManager->setBgImgOfMonitor(url);
    emit updateBgImgOfMonitorChanged();
}

int AppController::getTypeDisplayBgImgOfMonitor()
{
    return m_dataManager->getTypeDisplayBgImgOfMonitor();
}

void AppController::setTypeDisplayBgImgOfMonitor(int type)
{
    m_dataManager->setTypeDisplayBgImgOfMonitor(type);
    emit updateTypeDisplayBgImgOfMonitorChanged();
}

bool AppController::getBgColorOfMonitor()
{
    return m_dataManager->getBgColorOfMonitor();
}

void AppController::setBgColorOfMonitor(bool cl)
{
    m_dataManager->setBgColorOfMonitor(cl);
    emit updateBgColorOfMonitorChanged();
}

void AppController::setBgColorOfGroup(QString color)
{
    m_dataManager->setBgColorOfGroup(color);
    emit updateColorOfGroupChanged();
}

bool AppController::getOrientationOfMonitor()
{
    return m_dataManager->getOrientationOfMonitor();
}

void AppController::setOrientationOfMonitor(bool type)
{
    m_dataManager->setOrientationOfMonitor(type);
    emit updateOrientationOfMonitorChanged();
}

void AppController::updateOnlyMonitorMode()
{
    // Stores nothing; it reuses the signal of savePreferenceInfo, so everything that listens for
    // changed preferences runs again.
    emit preferenceChanged();
}

void AppController::setBgColorOnlyMonitor()
{
    emit refreshBgColorOfOnlyMonitor();
}

void AppController::requestChgIdentityDeviceOfMonitorWindow(MonitorChannel *monitorChannel, bool ledStatus)
{
    // The tile commands come in two steps. A request method only sends a signal with the same
    // arguments, and the execute method of the same name makes the change through the current tab.
    // Calling the request alone alters no data here.
    emit requestChgIdentityDeviceOfMonitorWindowSignal(monitorChannel, ledStatus);
}

void AppController::executeChgIdentityDeviceOfMonitorWindow(MonitorChannel *monitorChannel, bool ledStatus)
{
    m_currentTab->executeChgIdentityDeviceOfMonitorWindow(monitorChannel, ledStatus);
}

void AppController::executeChgChannelNameOfMonitorWindow(MonitorChannel *monitorChannel, QString channelName)
{
    // Renaming goes straight to the current tab and sends no signal from here.
    m_currentTab->executeChgChannelNameOfMonitorWindow(monitorChannel, channelName);
}

void AppController::requestChgFrequencyOfMonitorWindow(MonitorChannel *monitorChannel, double frenquency)
{
    emit requestChgFrequencyOfMonitorWindowSignal(monitorChannel, frenquency);
}

void AppController::executeChgFrequencyOfMonitorWindow(MonitorChannel *monitorChannel, double frenquency)
{
    m_currentTab->executeChgFrequencyOfMonitorWindow(monitorChannel, frenquency);
}

void AppController::requestChgTxParamSettingOfMonitorWindow(MonitorChannel *monitorChannel, int lock,
                                                            int micStatus, int rfPower, int hpf)
{
    // The four settings travel as plain integers in the order lock, microphone status, RF power
    // and hpf. The signal and the execute method use the same order, and the compiler would not
    // notice a swap.
    emit requestChgTxParamSettingOfMonitorWindowSignal(monitorChannel, lock, micStatus, rfPower, hpf);
}

void AppController::executeChgTxParamSettingOfMonitorWindow(MonitorChannel *monitorChannel, int lock,
                                                            int micStatus, int rfPower, int hpf)
{
    m_currentTab->executeChgTxParamSettingOfMonitorWindow(monitorChannel, lock, micStatus, rfPower, hpf);
}

void AppController::requestSummarizeDeviceByMP(QString category)
{
    emit requestSummarizeDeviceByMPSignal(category);
}

// Returns at once and summarizes later from the event loop. The category is captured by value,
// because the argument no longer exists when the timer fires.
void AppController::summarizeDeviceByMP(QString category)
{
    // The screen current when the timer fires does the work.
    QTimer::singleShot(MultiPointSummaryDelayMs, this, [this, category] {
        m_currentTab->summarizeDeviceByMP(category);
        // Sent inside the timer, after the work. Sent outside it, the signal would reach the
        // screens before the summary was made.
        emit summarizeDeviceByMPChanged();
    });
}

void AppController::requestCheckResetMultipoint(int mpID)
{
    emit requestCheckResetMultipointSignal(mpID);
}

void AppController::executeCheckResetMultipoint(int mpID)
{
    // The reset is announced only when the current tab's check returns true; otherwise nothing
    // follows.
    if (m_currentTab->executeCheckResetMultipoint(mpID))
        emit resetMultipoint(mpID);
}

QVariant AppController::getMultiPointDataLst()
{
    return m_dataManager->getMultiPointDataLst();
}

// Finds the list position of a multipoint code; the first match wins. With the codes 5, 8 and 12,
// code 8 gives 1. A code that is not in the list gives 0, the same answer as for the first entry.
int AppController::getIndexOfMultiPointLstByCode(int mpCode)
{
    const QList<MultiPointData *> entries = m_dataManager->multiPointLst()->entries();
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i)->MPCode() == mpCode)
            return i;
    }
    return 0;
}

QVariant AppController::getMpInfoOfMultiPointLstByCode(int mpCode)
{
    return m_dataManager->getMpInfoOfMultiPointLstByCode(mpCode);
}

void AppController::sortMultiPointDataLst(int idSort)
{
    // The tab sorts first, and the signal then makes the readers fetch the list in its new order.
    m_currentTab->sortMultiPointDataLst(idSort);
    emit multiPointChanged();
}

void AppController::requestChangeFrequenceOfMp(int mpCode, double frequence, bool byCombox)
{
    emit requestChangeFrequenceOfMpSignal(mpCode, frequence, byCombox);
}

void AppController::executeChangeFrequenceOfMp(int mpCode, double frequence, bool byCombox)
{
    // The tab is kept in a local variable, so that the tests below concern the screen that did the
    // work even if the current tab changes during the call.
    FrameBase *screen = m_currentTab;
    screen->executeChangeFrequenceOfMp(mpCode, frequence, byCombox);
    // The device list is refreshed only when the change did not come from the combo box. The
    // coordination screen is refreshed in both cases, and other screens get no signal from here.
    if (screen == static_cast<FrameBase *>(m_deviceListTab) && !byCombox) {
        QTimer::singleShot(MultiPointRefreshDelayMs, this, [this] { emit deviceOfDeviceListChanged(); });
    } else if (screen == static_cast<FrameBase *>(m_frequencyCoordinationTab)) {
        QTimer::singleShot(MultiPointRefreshDelayMs, this, [this] { emit unitChanged(); });
    }
}

int AppController::chkFrequenceUsedInMP(double frequence)
{
    // The index tells the check which screen is asking, since the called method belongs to the
    // common base class of the tabs.
    return m_currentTab->chkFrequenceUsedInMP(frequence, currentTabIndex(this));
}

bool AppController::chkNeedApplyFreqToAllMultiPoint(int idDevice, QString rx)
{
    return m_currentTab->chkNeedApplyFreqToAllMultiPoint(idDevice, rx, currentTabIndex(this));
}

bool AppController::chkNeedApplyFreqToAllMultiPointLst(QString lstDeviceId)
{
    return m_currentTab->chkNeedApplyFreqToAllMultiPointLst(lstDeviceId);
}

void AppController::resetAllMultiPointOfChannels()
{
    m_dataManager->resetAllMultiPointOfChannels();
}

// Only the remaining charge is passed on; the address, channel and battery type are ignored, so
// listeners cannot tell which device it came from. The text has to be a plain integer: "75" is
// sent as 75, while "75%" cannot be converted and is sent as 0.
void AppController::updateBatteryStatus(QString strIpAddress, QString strCH, QString strBattType,
                                        QString strBattRemain)
{
    Q_UNUSED(strIpAddress)
    Q_UNUSED(strCH)
    Q_UNUSED(strBattType)
    emit batteryChanged(strBattRemain.toInt());
}
