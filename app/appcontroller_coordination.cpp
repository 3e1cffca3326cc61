// Controller operations of the Frequency Coordination tab and its dialogs:
// the channel list, exclusions, inclusions, TV channels, RF-scan entries as
// coordination input, frequency-plan histories and the calculation requests.
//
// Requests of the coordination dialogs act only while the Frequency
// Coordination tab is current (the dialogs are open only then); on any other
// tab they answer with the screens' neutral defaults. Positions handed in
// from the documents are checked before they reach a list.

#include "appcontroller.h"

#include "common/freedmemory.h"
#include "common/trace.h"
#include "coordination/coordinationglobals.h"
#include "coordination/usersettingfrequency.h"
#include "datamanager/datamanager.h"
#include "framebase.h"
#include "frequencycoordinationtab.h"
#include "model/channellist.h"
#include "monitortab.h"
#include "userscanchartfeed.h"

namespace {
// Reaches callers through maxNUMBEROFCHANNEL(). A caller holds the count from
// numberChannelOnChannelList() against it, since no method of this class section compares the two.
constexpr int MaxChannelsOfChannelList = 1000;
} // namespace

// The gate for tab-bound requests: a non-null answer means both that the Frequency Coordination
// tab is current and that a data manager exists. Callers test the pointer once and need no further
// tab check.
DataManager *AppController::coordinationData() const
{
    // The first test matters while no tab is set: if both tab pointers were null they would
    // compare equal and open the gate. The && binds tighter than the ?:, so both conditions
    // together choose the result.
    return m_currentTab && m_currentTab == m_frequencyCoordinationTab ? m_dataManager : nullptr;
}

// Unlike coordinationData(), this does not look at the current tab. Methods that must act only on
// the coordination tab therefore ask coordinationData() first. A non-null answer there also means
// that m_dataManager is set here.
UserSettingFrequency *AppController::coordinationSettings() const
{
    return m_dataManager ? m_dataManager->userSettingFrequency() : nullptr;
}

// ---- Channel list ----

void AppController::deleteMultiChannels(QString channelIDArray)
{
    // The current tab carries out the deletion, so what the IDs refer to is the tab's affair.
    // Without a tab nothing is deleted.
    if (m_currentTab)
        m_currentTab->deleteMultiChannels(channelIDArray);
    // Signals follow the deletion because directly connected slots run inside the emit and would
    // otherwise read the list with the deleted channels still in it.
    emit unitChanged();
    // The chart's plan marks of the deleted channels go with them.
    emit frequencyPlanMapChanged();
}

// Answers from the data manager on the coordination tab only.
QVector<int> AppController::getFrequencyChannelValue()
{
    if (DataManager *dm = coordinationData())
        return dm->getFrequencyChannelValue();
    // The neutral answer is a list with one element, 0, and not an empty list, so a reader that
    // takes the first element still finds one.
    return QVector<int>{0};
}

QVariant AppController::channelList()
{
    // Without a tab the result is an invalid QVariant, which a QML document sees as undefined
    // rather than as an empty list.
    return m_currentTab ? m_currentTab->channelList() : QVariant();
}

// Not bound to a tab: the report reads the data manager directly, so the list does not depend on
// which screen is current.
QVariant AppController::channelListForReport()
{
    return m_dataManager->channelListForReport();
}

QVariant AppController::modelBandList()
{
    SPL_TRACE << "AppController::modelBandList";
    if (DataManager *dm = coordinationData())
        return dm->modelBandList();
    return QVariant();
}

// Sorts the data manager's list in place and then has the views read it again.
void AppController::sortChannelList(int nColumnIndex, bool sortUp)
{
    if (DataManager *dm = coordinationData())
        dm->sortChannelList(nColumnIndex, sortUp);
    // Sent even when the gate was closed and nothing was sorted; a view then just reloads the
    // unchanged order.
    emit channelOfChannelListChanged();
}

// Off the coordination tab the new value is dropped without notice. No signal is sent either way,
// so a caller that shows the filtered list has to refresh it itself.
void AppController::setAndFilterTagsChannelList(bool value)
{
    if (DataManager *dm = coordinationData())
        dm->setAndFilterTagsChannelList(value);
}

// Reads the switch straight from the channel list on any tab, whereas
// setAndFilterTagsChannelList() changes it only on the coordination tab. After a set on another
// tab this still gives the former value.
bool AppController::getFilterTagChannelListSpecial()
{
    return m_dataManager->channelList()->getAndFilterTagsChannelList();
}

QString AppController::getAllIDOfChanelInChannelList()
{
    return m_dataManager->getAllIDOfChanelInChannelList();
}

// Derived from the ID string of getAllIDOfChanelInChannelList(): one ID in it is enough for true,
// an empty string gives false. No separate flag has to be kept in step.
bool AppController::isCheckChanelList()
{
    return !m_dataManager->getAllIDOfChanelInChannelList().isEmpty();
}

int AppController::getIdFromIndexOfChannelInChannelList(int indexChannel)
{
    return m_dataManager->getIdFromIndexOfChannelInChannelList(indexChannel);
}

QString AppController::getListShiftChannelId(int firstIndex, int secondIndex)
{
    return m_dataManager->getListShiftChannelId(firstIndex, secondIndex);
}

int AppController::getIndexChannelFromChannelID(int idFirstShift)
{
    return m_dataManager->getIndexChannelFromChannelID(idFirstShift);
}

// The two tabs select through different data manager methods, so the current tab decides which
// devices are touched. On other tabs the request does nothing.
void AppController::selectAllDevices(bool value)
{
    if (coordinationData())
        m_dataManager->selectAllDevices(value);
    else if (m_currentTab && m_currentTab == m_monitorTab)
        m_dataManager->selectAllDevicesOfMonitor(value);
}

void AppController::selectAllChannelOfDevice(int idDevice, bool value)
{
    // Here both tabs share one data manager method, so the two conditions are joined. The null
    // test on m_currentTab keeps an unset monitor tab from matching an unset current tab.
    if (coordinationData() || (m_currentTab && m_currentTab == m_monitorTab))
        m_dataManager->selectAllChannelOfDevice(idDevice, value);
}

// Takes no list of channels: the data manager works from the choice it already holds, so that
// choice must be made before this call.
void AppController::importChannelToChannelList()
{
    if (DataManager *dm = coordinationData())
        dm->importChannelToChannelList();
    emit channelOfChannelListChanged();
}

QVariant AppController::deviceListImportChannel(QString valueMulti)
{
    // Returning early also protects the comparison below: with a current tab known to exist, it
    // cannot come out true from two null pointers.
    if (!m_currentTab)
        return QVariant();
    // The second argument tells the tab whether the request comes from the Monitor tab (true) or
    // from another one (false).
    return m_currentTab->deviceListImportChannel(valueMulti, m_currentTab == m_monitorTab);
}

void AppController::sortDeviceOfImportChannel(int nColumnIndex, bool sortUp)
{
    // Reorders the device list held by the data manager on any tab, so the new order is not
    // private to the import dialog that asked for it.
    m_dataManager->sortDeviceOfDeviceList(nColumnIndex, sortUp);
    emit deviceOfImportChannelChanged();
}

// Counts on any tab, unlike numElementOfChannelList(), which answers 0 off the coordination tab.
int AppController::numberChannelOnChannelList()
{
    return m_dataManager->channelList()->getNumberOfChannel();
}

int AppController::maxNUMBEROFCHANNEL()
{
    return MaxChannelsOfChannelList;
}

// ---- Exclusions ----

void AppController::setVisibleDeviceStatus(double beginValue, double endValue, bool isExclusion)
{
    m_dataManager->setVisibleDeviceStatus(beginValue, endValue, isExclusion);
}

void AppController::filterDataBaseExclusion(double beginFreq, double endFreq, bool isExclusion)
{
    m_dataManager->filterDataBaseExclusion(beginFreq, endFreq, isExclusion);
}

void AppController::deleteMultiExclusions(QString exclusionIDArray)
{
    // The tab handles the ID string as handed in; it is neither split nor checked here.
    if (m_currentTab)
        m_currentTab->deleteMultiExclusions(exclusionIDArray);
    emit exclusionRunningItemChanged();
}

int AppController::getIdFromIndexOfExclusion(int indexFirstShift)
{
    // A position before the first is no position either.
    if (indexFirstShift < 0)
        return -1;
    // Works on any tab, but needs the data manager to exist, because the settings pointer is used
    // without a test.
    return coordinationSettings()->getIdFromIndexOfExclusion(indexFirstShift);
}

int AppController::getFirstShiftExclusion(QString exclusionIDArray, int indexFirstShift)
{
    return m_dataManager->getFirstShiftExclusion(exclusionIDArray, indexFirstShift);
}

QString AppController::getArrayIdExclusionHighlight(QString exclusionIDArray)
{
    return m_dataManager->getArrayIdExclusionHighlight(exclusionIDArray);
}

int AppController::getIndexExclusionFromExclusionID(int exclusionID)
{
    // Without a tab the answer is -1, since 0 would be a usable list position.
    return m_currentTab ? m_currentTab->getIndexExclusionFromExclusionID(exclusionID) : -1;
}

QString AppController::getListShiftExclusionId(int firstIndex, int secondIndex)
{
    return m_currentTab ? m_currentTab->getListShiftExclusionId(firstIndex, secondIndex) : QString();
}

QVariant AppController::exclusionList()
{
    return m_currentTab ? m_currentTab->exclusionList() : QVariant();
}

// Both flags go to the tab unchanged. Views that show the running list have to pass the same flags
// again after exclusionRunningItemChanged(), because the signal carries none.
QVariant AppController::exclusionListRunning(bool includeTV, bool includeUS)
{
    return m_currentTab ? m_currentTab->exclusionListRunning(includeTV, includeUS) : QVariant();
}

// Prepares the running list through the current tab and sends no signal, so a caller reads
// exclusionListRunning() itself afterwards.
void AppController::exclusionListRunningInitial()
{
    if (m_currentTab)
        m_currentTab->exclusionListRunningInitial();
}

void AppController::sortExclusionRunningList(int nColumnIndex, bool sortUp)
{
    // Sorting is bound to the coordination tab, while adding and deleting running entries go
    // through whichever tab is current.
    if (DataManager *dm = coordinationData())
        dm->sortExclusionRunningList(nColumnIndex, sortUp);
    emit exclusionRunningItemChanged();
}

void AppController::addExclusionRunning()
{
    if (m_currentTab)
        m_currentTab->addExclusionRunning();
    emit exclusionRunningItemChanged();
}

void AppController::deleteExclusionRunning(int idExclusion)
{
    if (m_currentTab)
        m_currentTab->deleteExclusionRunning(idExclusion);
    emit exclusionRunningItemChanged();
}

// Takes the running exclusions over through the data manager and then refreshes the chart and the
// lists. The save comes first so that slots reading back during the signals find the new state.
void AppController::saveToExclusion(bool isFinal)
{
    // The flag has no effect for exclusions; saveToInclusion() is the counterpart that passes its
    // flag on.
    Q_UNUSED(isFinal)
    if (DataManager *dm = coordinationData())
        dm->saveToExclusion();
    emit exclusionMapChanged();
    // The RF-scan and TV channel marks are refreshed along with the exclusions, so one save
    // updates three map layers and not just its own.
    emit userScanMapChanged();
    emit tvChannelSettingMapChanged();
    emit exclusionItemChanged();
}

// The answer comes from the settings as an int and is passed on as it is. The trace line only
// reports the size of the running list and does not influence it.
int AppController::isChecktoExportExclusionList()
{
    UserSettingFrequency *settings = coordinationSettings();
    SPL_TRACE << "isCheckToExportExclusionList in usersettingFrequency with num = "
              << settings->getListExclusionRunning().size();
    return settings->isCheckToExportExclusionList();
}

// The two show flags travel with the selection so that the settings can tell which kinds of entry
// are on display. No signal follows, so the caller refreshes its view.
void AppController::selectAllExclusions(bool bSelected, bool bShowTVCH, bool bShowUserScan)
{
    coordinationSettings()->selectAllExclusions(bSelected, bShowTVCH, bShowUserScan);
}

QString AppController::getAllIDOfExclusionList()
{
    return m_dataManager->getAllIDOfExclusionList();
}

// ---- Inclusions ----

void AppController::deleteMultiInclusions(QString inclusionIDArray)
{
    if (m_currentTab)
        m_currentTab->deleteMultiInclusions(inclusionIDArray);
    emit inclusionRunningItemChanged();
}

// Counterpart of isChecktoExportExclusionList() for the inclusion list, with the same need for an
// existing data manager.
int AppController::isChecktoExportInclusionList()
{
    UserSettingFrequency *settings = coordinationSettings();
    SPL_TRACE << "isChecktoExportInclusionList in usersettingFrequency with num = "
              << settings->getListInclusionRunning().size();
    return settings->isCheckToExportInclusionList();
}

int AppController::getIdFromIndexOfInclusion(int indexFirstShift)
{
    // Negative positions stop here: an input of -1 returns -1 without the settings being asked,
    // while 0 is passed on as the first position.
    if (indexFirstShift < 0)
        return -1;
    return coordinationSettings()->getIdFromIndexOfInclusion(indexFirstShift);
}

int AppController::getFirstShiftInclusion(QString inclusionIDArray, int indexFirstShift)
{
    return m_dataManager->getFirstShiftInclusion(inclusionIDArray, indexFirstShift);
}

QString AppController::getArrayIdInclusionHighlight(QString inclusionIDArray)
{
    return m_dataManager->getArrayIdInclusionHighlight(inclusionIDArray);
}

int AppController::getIndexInclusionFromInclusionID(int inclusionID)
{
    return m_currentTab ? m_currentTab->getIndexInclusionFromInclusionID(inclusionID) : -1;
}

QString AppController::getListShiftInclusionId(int firstIndex, int secondIndex)
{
    return m_currentTab ? m_currentTab->getListShiftInclusionId(firstIndex, secondIndex) : QString();
}

QVariant AppController::getListInclusionChecked()
{
    // Without a tab this falls back to the data manager, so it still gives an answer where its
    // neighbours return an invalid QVariant.
    return m_currentTab ? m_currentTab->getListInclusionChecked() : m_dataManager->getListInclusionChecked();
}

// From here to the end of the section the inclusion methods go straight to the data manager on any
// tab. They do not use the gate that the exclusion sort and save use.
QVariant AppController::inclusionList()
{
    return m_dataManager->inclusionList();
}

QVariant AppController::inclusionListRunning()
{
    return m_dataManager->inclusionListRunning();
}

void AppController::inclusionListRunningInitial()
{
    m_dataManager->inclusionListRunningInitial();
}

void AppController::addInclusionToMap()
{
    m_dataManager->addInclusionToMap();
    emit inclusionItemChanged();
}

// Announces the running list as changed, so views of the running entries, not of the saved ones,
// reload in the new order.
void AppController::sortInclusionList(int nColumnIndex, bool sortUp)
{
    m_dataManager->sortInclusionList(nColumnIndex, sortUp);
    emit inclusionRunningItemChanged();
}

void AppController::addInclusion()
{
    m_dataManager->addInclusion();
    emit inclusionItemChanged();
}

// Adds to the running entries, which have their own signal: inclusionRunningItemChanged() for
// these, inclusionItemChanged() for the list that addInclusion() and deleteInclusion() change.
void AppController::addInclusionRunning()
{
    m_dataManager->addInclusionRunning();
    emit inclusionRunningItemChanged();
}

void AppController::deleteInclusion(int idInclusion)
{
    m_dataManager->deleteInclusion(idInclusion);
    emit inclusionItemChanged();
}

void AppController::deleteInclusionRunning(int idInclusion)
{
    m_dataManager->deleteInclusionRunning(idInclusion);
    emit inclusionRunningItemChanged();
}

// Passes isFinal on to the data manager. Map, saved list and running list are all announced,
// because a save can show in each of the three.
void AppController::saveToInclusion(bool isFinal)
{
    m_dataManager->saveToInclusion(isFinal);
    emit inclusionMapChanged();
    emit inclusionItemChanged();
    emit inclusionRunningItemChanged();
}

// Sends no signal. A caller that shows the channel list has to have it refreshed by other means.
void AppController::updateInclusionOfChannelList()
{
    m_dataManager->updateInclusionOfChannelList();
}

void AppController::updateInclusionOfDeviceChannel()
{
    m_dataManager->updateInclusionOfDeviceChannel();
}

QString AppController::getAllIDOfInclusionList()
{
    return m_dataManager->getAllIDOfInclusionList();
}

// ---- TV channels ----

QVariant AppController::showedFrequencyListTVChannel()
{
    // The TV channel section mixes two routes: this one is gated to the coordination tab, while
    // the area, country, state and city queries below are put to the current tab, whichever it is.
    if (DataManager *dm = coordinationData())
        return dm->showedFrequencyListTVChannel();
    return QVariant();
}

void AppController::tvChannelSettingRunningInitial()
{
    if (DataManager *dm = coordinationData())
        dm->tvChannelSettingRunningInitial();
}

// The lookups build on each other: getAreas() gives the names for getCountries(), a country name
// goes into getStates(), and country and state together into getCities(). Without a tab each of
// them answers with an empty list.
QStringList AppController::getCountries(QString strAreaName)
{
    return m_currentTab ? m_currentTab->getCountries(strAreaName) : QStringList();
}

QStringList AppController::getStates(QString strCountryName)
{
    return m_currentTab ? m_currentTab->getStates(strCountryName) : QStringList();
}

QStringList AppController::getAreas()
{
    return m_currentTab ? m_currentTab->getAreas() : QStringList();
}

QStringList AppController::getCities(QString strCountryName, QString strStateName)
{
    return m_currentTab ? m_currentTab->getCities(strCountryName, strStateName) : QStringList();
}

QVariant AppController::getTVFreqList(QString strArea, QString strCountry, QString strState, QString strCity)
{
    return m_currentTab ? m_currentTab->getTVFreqList(strArea, strCountry, strState, strCity) : QVariant();
}

// The four select methods only record a choice in the data manager, on the coordination tab, and
// send no signal. A document reads the dependent lists again after each choice.
void AppController::selectArea(QString strAreaName)
{
    if (DataManager *dm = coordinationData())
        dm->selectArea(strAreaName);
}

void AppController::selectCity(QString strCityName)
{
    if (DataManager *dm = coordinationData())
        dm->selectCity(strCityName);
}

void AppController::selectCountry(QString strCountryName)
{
    if (DataManager *dm = coordinationData())
        dm->selectCountry(strCountryName);
}

void AppController::selectState(QString strStateName)
{
    if (DataManager *dm = coordinationData())
        dm->selectState(strStateName);
}

void AppController::selectAllChannel(bool isChecked)
{
    if (DataManager *dm = coordinationData())
        dm->selectAllChannel(isChecked);
}

void AppController::resetCurrentTVChannelSetting()
{
    // The gate is asked for its tab check only; the work itself is done by the settings object,
    // which the same data manager supplies.
    if (coordinationData())
        coordinationSettings()->resetCurrentTVChannelSetting();
}

bool AppController::isCheckAllFrequencyTVCH()
{
    // The && stops at a closed gate, so off the coordination tab the answer is false without the
    // settings being touched.
    return coordinationData() && coordinationSettings()->isCheckAllFrequencyTVCH();
}

QObject *AppController::getCurrentTVChannelSetting()
{
    SPL_TRACE << "run getCurrentTVChannelSetting";
    // May be null when no tab is set, so callers test the object before they use its properties.
    return m_currentTab ? m_currentTab->getCurrentTVChannelSetting() : nullptr;
}

int AppController::countNumberOfCountries()
{
    return m_currentTab ? m_currentTab->countNumberOfCountries() : 0;
}

void AppController::sortTVChannelSettingList(int nColumnIndex, bool sortUp, int idCountry)
{
    // idCountry goes along with the column and direction, so the sort request names the country
    // whose channel settings are meant.
    if (DataManager *dm = coordinationData())
        dm->sortTVChannelSettingList(nColumnIndex, sortUp, idCountry);
    emit tvChannelSettingChanged();
}

void AppController::updateTVChannelData()
{
    if (coordinationData())
        coordinationSettings()->updateTVChannelData();
    // The map signal goes out on any tab, after the update, so a chart that redraws on it reads
    // the updated channel data.
    emit tvChannelSettingMapChanged();
}

void AppController::updateDataForListTVCH()
{
    if (coordinationData())
        coordinationSettings()->updateDataForListTVCH();
    emit tvChannelSettingMapChanged();
}

QVariant AppController::getListFreqRangeOfTVChannel()
{
    return m_currentTab ? m_currentTab->getListFreqRangeOfTVChannel() : QVariant();
}

QVariant AppController::getCurrentCountry(int idCountry)
{
    return m_dataManager->getCurrentCountry(idCountry);
}

QVariant AppController::getPreferenceCountry()
{
    return QVariant(m_dataManager->getPreferenceCountry());
}

QVariant AppController::getPreferenceCountryID()
{
    return m_dataManager->getPreferenceCountryID();
}

QVariant AppController::getPreferenceCountryName()
{
    return m_dataManager->getPreferenceCountryName();
}

// ---- RF-scan entries as coordination input ----

void AppController::updateCheckUserScan_TVChannel_Global(bool checkUserScan, bool checkTVChannel)
{
    // The two switches are kept as globals, not in this controller or a tab, so they outlast a tab
    // change and are shared by all code that reads them.
    CoordinationGlobals::updateCheckUserScanTVChannel(checkUserScan, checkTVChannel);
}

bool AppController::isCheckTVChannelGlobal() const
{
    return TV_CHANNEL_CHECK_GLOBAL;
}

QVariant AppController::userScanList()
{
    return m_dataManager->userScanList();
}

// Bound to the coordination tab, unlike userScanList(), which answers from the data manager on any
// tab.
QVariant AppController::userScanListRunningReceiver(bool isFreqBand)
{
    if (DataManager *dm = coordinationData())
        return dm->userScanListRunningReceiver(isFreqBand);
    return QVariant();
}

void AppController::dropReceiverToUserScan(int idDevice)
{
    if (m_currentTab)
        m_currentTab->dropReceiverToUserScan(idDevice);
    emit userScanItemChanged();
}

void AppController::addUserScanSingle(double freqStart)
{
    if (m_currentTab)
        m_currentTab->addUserScanSingle(freqStart);
    // Sent without regard to whether an entry was added; listeners have to read the list to learn
    // what changed.
    emit userScanItemChanged();
}

void AppController::clearListThresholdOfUserScan()
{
    if (m_currentTab)
        m_currentTab->clearListThresholdOfUserScan();
    emit userScanItemChanged();
}

// Saves in three steps: store the entries, keep the stored state as the new point to return to,
// then redraw. With begin, edit A, save, edit B and end(true), only edit B is undone, because the
// save replaced the state kept at the beginning.
void AppController::saveToUserScan(bool isFinal)
{
    Q_UNUSED(isFinal)
    if (DataManager *dm = coordinationData())
        dm->saveToUserScan();
    // What the window changes from here on is what a discard gives back.
    coordinationSettings()->keepUserScanForDiscard();
    emit userScanMapChanged();
}

// Opens a change session by keeping the present RF-scan state. Call it before the first change;
// endUserScanChanges() closes the session by dropping or restoring what was kept here.
void AppController::beginUserScanChanges()
{
    coordinationSettings()->keepUserScanForDiscard();
}

void AppController::endUserScanChanges(bool discard)
{
    UserSettingFrequency *settings = coordinationSettings();
    // Keeping the changes means only that the old copy goes. The live data already holds them, so
    // no map signal is needed.
    if (!discard) {
        settings->dropUserScanKept();
        return;
    }
    // The map is redrawn only if the settings report that they restored something; a discard with
    // a false result passes without signal or memory release.
    if (settings->restoreUserScanKept()) {
        SPL_TRACE << "RF scan changes discarded";
        // The memory of a large import or scan not kept goes back at once.
        FreedMemory::giveBack();
        emit userScanMapChanged();
    }
}

void AppController::sortUserScanRuningList(int nColumnIndex, bool sortUp)
{
    if (DataManager *dm = coordinationData())
        dm->sortUserScanRuningList(nColumnIndex, sortUp);
    // Sorting has a signal of its own, apart from userScanItemChanged(), so views can tell a new
    // order from new or removed entries.
    emit userScanItemSortChanged();
}

// Asks the settings on any tab, as do getCheckBoxAllUserScan() and isCheckToExportEnable(), so
// these need the data manager but no current tab.
bool AppController::isCheckToExportUserScanList()
{
    return coordinationSettings()->isCheckToExportUserScanList();
}

bool AppController::getCheckBoxAllUserScan()
{
    return coordinationSettings()->getCheckBoxAllUserScan();
}

void AppController::insertUserScanSingle(QString bandName, int type, bool im, QString modelProfile,
                                         bool checked, double freqStart, double freqEnd, bool freqBandType)
{
    // The arguments go on in the same order. Several neighbours are of type bool or double and
    // would convert or swap without a compiler error, so keep this list matched to the
    // declaration.
    if (DataManager *dm = coordinationData())
        dm->insertUserScanSingle(bandName, type, im, modelProfile, checked, freqStart, freqEnd, freqBandType);
    emit userScanItemChanged();
}

void AppController::userScanListRunningReceiverInitial()
{
    if (DataManager *dm = coordinationData())
        dm->userScanListRunningReceiverInitial();
}

int AppController::getUserScanThreshold()
{
    // A global value, the same on each tab and with no data manager needed.
    return USER_SCAN_THRESHOLD;
}

QVariant AppController::userScanListRunningResult()
{
    if (DataManager *dm = coordinationData())
        return dm->userScanListRunningResult();
    return QVariant();
}

// Has two modes. With columns at 0 or below it returns the full frequency list and ignores the
// range; with a positive number, say 800, it returns an overview of fromMHz to toMHz made for 800
// columns.
QVector<double> AppController::getListFrequencyUserScan(int columns, double fromMHz, double toMHz)
{
    if (columns <= 0)
        return m_dataManager->getListFrequencyUserScan();
    QVector<double> frequencies;
    // The feed takes frequencies, levels and step together, even though only frequencies are
    // wanted here. The null pointer in the last place says that no levels are to be delivered.
    UserScanChartFeed::overview(
        {m_dataManager->getListFrequencyUserScan(), m_dataManager->getListANTUserScan(), getUserScanStep()},
        fromMHz, toMHz, columns, &frequencies, nullptr);
    return frequencies;
}

// Delivers the levels that belong to getListFrequencyUserScan(). Call both with the same columns
// and range, and with no scan change in between; otherwise the two lists describe different data
// and their positions no longer match.
QVector<int> AppController::getListANTUserScan(int columns, double fromMHz, double toMHz)
{
    if (columns <= 0)
        return m_dataManager->getListANTUserScan();
    QVector<int> levels;
    // The same input as for the frequencies, with the output pointers the other way round: null
    // for the frequencies, the level list last.
    UserScanChartFeed::overview(
        {m_dataManager->getListFrequencyUserScan(), m_dataManager->getListANTUserScan(), getUserScanStep()},
        fromMHz, toMHz, columns, nullptr, &levels);
    return levels;
}

void AppController::getListFrequencyANTUserScan(QVector<double> &outFrequency, QVector<int> &outANT)
{
    // Without a tab both output lists keep whatever they held, so the caller should hand in empty
    // ones if it wants to recognise a missing answer.
    if (m_currentTab)
        m_currentTab->getListFrequencyANTUserScan(outFrequency, outANT);
}

double AppController::getUserScanFrequencyStart()
{
    return USER_SCAN_FREQUENCY_START;
}

// Besides serving the documents, this step feeds the overviews of the two list methods above, so a
// changed step alters what they deliver.
double AppController::getUserScanStep()
{
    return USER_SCAN_STEP;
}

QVariant AppController::getUserScanReceiversListObj()
{
    return m_dataManager->getUserScanReceiversListObj();
}

QList<QObject *> AppController::getUserScanReceiversListExtend()
{
    return m_dataManager->getUserScanReceiversListExtend();
}

int AppController::getNumberOfReceiverScanOnUserScan()
{
    return m_dataManager->getNumberOfReceiverScanOnUserScan();
}

bool AppController::isCheckToExportEnable()
{
    return coordinationSettings()->isCheckToExportEnable();
}

// ---- Histories and frequency plan ----

void AppController::requestSendFrequencyToRealDevice()
{
    // Only announces the wish to send; no device is addressed here. The work is done by
    // executeSendFrequencyToRealDevice(), and the connection of the signal decides when and on
    // which thread that runs.
    emit requestSendFrequencyToRealDeviceSignal();
}

void AppController::executeSendFrequencyToRealDevice()
{
    if (m_currentTab)
        m_currentTab->executeSendFrequencyToRealDevice();
}

// Holds the outcomes of the last sending, so read it after a sending has finished and not right
// after the request.
QVariantList AppController::getFrequencySendOutcomes()
{
    return m_dataManager->lastFrequencySendOutcomes();
}

QVariant AppController::getListFreqItemChoosenOfFreqPlan()
{
    SPL_TRACE << "getListFreqItemChoosenOfFreqPlan in Appcontroller";
    return m_dataManager->getListFreqItemChoosenOfFreqPlan();
}

QString AppController::getChannelNameOfHistoryItem(int idFreqChannel)
{
    return m_currentTab ? m_currentTab->getChannelNameOfHistoryItem(idFreqChannel) : QString();
}

void AppController::frequencyPlanRunningListInitial()
{
    // Unlike the sort methods, this sends no signal without a tab: no plan was rebuilt, so the
    // chart's items are still the valid ones.
    if (!m_currentTab)
        return;
    m_currentTab->frequencyPlanRunningListInitial();
    // The working plan was made anew: the chart and its legend let go of
    // the applied result's items of the old one (deleted with it) and mark
    // the same result of the new one.
    emit frequencyPlanMapChanged();
}

// Asks the current tab, while listHistoryName() below asks the data manager directly and so needs
// no tab. The same pairing holds for getListHistory() and listHistory(), and for
// getFrequencyListOfNewHistory() and frequencyListOfNewHistory().
QVariant AppController::getListHistoryName()
{
    SPL_TRACE << "getListHistoryName in appcontroller";
    return m_currentTab ? m_currentTab->getListHistoryName() : QVariant();
}

QVariant AppController::listHistoryName()
{
    return m_dataManager->getListHistoryName();
}

QString AppController::getHistoryName(int indexHis)
{
    return m_currentTab ? m_currentTab->getHistoryName(indexHis) : QString();
}

QVariant AppController::getListChannel()
{
    return m_currentTab ? m_currentTab->getListChannel() : QVariant();
}

QVariant AppController::getListHistory()
{
    return m_currentTab ? m_currentTab->getListHistory() : QVariant();
}

QVariant AppController::listHistory()
{
    return m_dataManager->getListHistory();
}

QVariant AppController::getlistItemOfHistory(int indexHis)
{
    return m_currentTab ? m_currentTab->getlistItemOfHistory(indexHis) : QVariant();
}

QVariant AppController::getFrequencyListOfNewHistory()
{
    return m_currentTab ? m_currentTab->getFrequencyListOfNewHistory() : QVariant();
}

QVariant AppController::frequencyListOfNewHistory()
{
    return m_dataManager->frequencyListOfNewHistory();
}

QVariant AppController::getFrequencyList(int indexHis, int indexHisItem)
{
    // Two positions name a result: indexHis the history, indexHisItem the item within it. The
    // other methods with this pair use it in the same order.
    return m_currentTab ? m_currentTab->getFrequencyList(indexHis, indexHisItem) : QVariant();
}

QVariant AppController::getSpacingList(int indexHis, int indexHisItem)
{
    return m_currentTab ? m_currentTab->getSpacingList(indexHis, indexHisItem) : QVariant();
}

bool AppController::getTXIMCheck(int indexHis, int indexHisItem)
{
    // False also stands for a missing tab, so it does not prove that the result was calculated
    // without the check.
    return m_currentTab && m_currentTab->getTXIMCheck(indexHis, indexHisItem);
}

void AppController::saveListHistory(int indexHis, int indexHisItem)
{
    SPL_TRACE << "save List History in Appcontroller";
    if (DataManager *dm = coordinationData())
        dm->saveListHistory(indexHis, indexHisItem);
}

int AppController::numElementOfChannelList()
{
    // The pointer is fetched once and then tested, so the gate is evaluated a single time for both
    // the decision and the call.
    DataManager *dm = coordinationData();
    return dm ? dm->numElementOfChannelList() : 0;
}

int AppController::numberOfChannelInHistory(int indexHis)
{
    DataManager *dm = coordinationData();
    return dm ? dm->numberOfChannelInHistory(indexHis) : 0;
}

QStringList AppController::frequencyBlockersOfHistory(int indexHis)
{
    DataManager *dm = coordinationData();
    // Off the coordination tab the list is empty too. A caller may read an empty list as no
    // blockers only while that tab is current.
    return dm ? dm->frequencyBlockersOfHistory(indexHis) : QStringList();
}

QStringList AppController::channelsWithoutBandOfHistory(int indexHis)
{
    DataManager *dm = coordinationData();
    return dm ? dm->channelsWithoutBandOfHistory(indexHis) : QStringList();
}

QVariantMap AppController::channelsChangedByResult(int indexHis, int indexHisItem)
{
    DataManager *dm = coordinationData();
    // The empty map has the same double meaning: no changes, or a closed gate.
    return dm ? dm->channelsChangedByResult(indexHis, indexHisItem) : QVariantMap();
}

void AppController::setIndexHistoryCalculateOfRunning(int indexHis)
{
    // Stores the history position in the data manager for a later calculation; the calculation
    // itself is not started here.
    if (DataManager *dm = coordinationData())
        dm->setIndexHistoryCalculateOfRunning(indexHis);
}

int AppController::getRiskShowFromPreference()
{
    return m_dataManager->getRiskShowFromPreference();
}

void AppController::sortFrequencyPlanRunningList(int nColumnIndex, bool sortUp, int indexHis,
                                                 int indexHisItem)
{
    if (DataManager *dm = coordinationData())
        dm->sortFrequencyPlanRunningList(nColumnIndex, sortUp, indexHis, indexHisItem);
    emit frequencyPlanRunningItemChanged();
}

int AppController::getIdOfHistoryItemSelect(int indexHis, int indexHisItem)
{
    // Turns a position into an ID, and getIndexOfHistoryItemFromId() goes the other way. Keep the
    // ID across a sort or deletion, since positions can shift; -1 means that no tab could answer.
    return m_currentTab ? m_currentTab->getIdOfHistoryItemSelect(indexHis, indexHisItem) : -1;
}

int AppController::getIndexOfHistoryItemFromId(int indexHis, int idHisItem)
{
    return m_currentTab ? m_currentTab->getIndexOfHistoryItemFromId(indexHis, idHisItem) : -1;
}

void AppController::updateChannelListFromFrequencyPlan(int indexHis, int indexHisItem)
{
    DataManager *dm = coordinationData();
    // The && keeps the data manager call behind the gate, and its result decides on the signals:
    // channel list and chart reload only if the plan was really taken over.
    if (dm && dm->updateChannelListFromFrequencyPlan(indexHis, indexHisItem)) {
        emit channelOfChannelListChanged();
        emit frequencyPlanMapChanged();
    }
}

void AppController::updateTagListFromHistory(int indexHis)
{
    if (DataManager *dm = coordinationData())
        dm->updateTagListFromHistory(indexHis);
    emit tagListChanged();
}

// Brings back the conditions under which a history was calculated. They cover tags, TV channels,
// inclusions, exclusions and RF-scan entries, so each of these has to be announced.
void AppController::updateCalculateConditions(int indexHis)
{
    SPL_TRACE << "void AppController::updateCalculateConditions(int indexHis)";
    DataManager *dm = coordinationData();
    // A closed gate and a refusal by the data manager end alike: no signal, and the screens keep
    // showing the present conditions.
    if (!dm || !dm->updateCalculateConditions(indexHis))
        return;
    SPL_TRACE << "updateCalculateConditionsupdateCalculateConditions";
    // The history's tags are the project's again.
    emit tagListChanged();
    // The lists are announced first and the map layers after them. All signals follow the
    // completed update, so directly connected slots do not see a mix of old and new conditions.
    emit tvChannelSettingChanged();
    emit inclusionItemChanged();
    emit exclusionItemChanged();
    emit userScanItemChanged();
    emit tvChannelSettingMapChanged();
    emit inclusionMapChanged();
    emit exclusionMapChanged();
    emit userScanMapChanged();
}

int AppController::numHistoryItemOfHistory(int indexHis)
{
    DataManager *dm = coordinationData();
    return dm ? dm->numHistoryItemOfHistory(indexHis) : 0;
}

// Without a tab the name counts as not duplicate, so false alone is no promise that a rename will
// succeed; updateHistoryName() reports that by its signal.
bool AppController::checkDuplicateHistoryName(QString newNameHis, int indexHis)
{
    return m_currentTab && m_currentTab->checkDuplicateHistoryName(newNameHis, indexHis);
}

void AppController::updateHistoryName(int indexHis, QString newNameHis)
{
    DataManager *dm = coordinationData();
    // A rename that fails, or comes on another tab, is silent. Callers wait for
    // updateHistoryNameSuccess() and must not take the return from this method as success.
    if (dm && dm->updateHistoryName(indexHis, newNameHis))
        emit updateHistoryNameSuccess();
}

QString AppController::getLastHistoryName()
{
    return m_currentTab ? m_currentTab->getLastHistoryName() : QString();
}

QString AppController::getFirstHistoryName()
{
    return m_currentTab ? m_currentTab->getFirstHistoryName() : QString();
}

void AppController::deleteHistory(int indexHis)
{
    SPL_TRACE << "deleteHistory with indexHis = " << indexHis;
    // Runs through the current tab and is not tied to the coordination tab. Both signals depend on
    // its result, so a failed deletion leaves list and chart alone.
    if (m_currentTab && m_currentTab->deleteHistory(indexHis)) {
        emit deleteHistoryNameSuccess();
        // The chart and its legend let go of a deleted applied result.
        emit frequencyPlanMapChanged();
    }
}

int AppController::getNumberOfHistory()
{
    return m_currentTab ? m_currentTab->getNumberOfHistory() : 0;
}

void AppController::updateModelWhenListHistoryEmpty()
{
    if (DataManager *dm = coordinationData())
        dm->updateModelWhenListHistoryEmpty();
}

bool AppController::compareCurrentChooseHistoryItemWithFinalApply(int indexHis, int indexHisItem)
{
    // False covers two cases: the chosen item differs from the one finally applied, or there is no
    // tab to ask.
    return m_currentTab &&
           m_currentTab->compareCurrentChooseHistoryItemWithFinalApply(indexHis, indexHisItem);
}

// ---- Calculation requests and Max Channel Calculation ----

QVariant AppController::getManufactureQuickcheck()
{
    return m_currentTab ? m_currentTab->getManufactureQuickcheck() : QVariant();
}

// The three quick-check queries form a chain: a manufacturer ID from the first goes in here, and
// the manufacturer and model IDs together select the bands in getBandQuickcheck().
QVariant AppController::getModelQuickcheck(int manufactureID)
{
    return m_currentTab ? m_currentTab->getModelQuickcheck(manufactureID) : QVariant();
}

QVariant AppController::getBandQuickcheck(int manufactureID, int modelID)
{
    return m_currentTab ? m_currentTab->getBandQuickcheck(manufactureID, modelID) : QVariant();
}

// First half of a pair: the request only emits, and executeStopCalc() passes the stop on. Neither
// waits, so a calculation may still be running when they return.
void AppController::requestStopCalc()
{
    emit requestStopCalcSignal();
}

void AppController::executeStopCalc()
{
    // Emits the data manager's own signal from outside, which Qt allows because signals are public
    // members. Whatever is connected there does the stopping.
    emit m_dataManager->executeStopCalcSignal();
}

// Follows the same route as the stop request: a signal of this class, then
// executeResetAlgorithm(), which raises the data manager's signal.
void AppController::requestResetAlgorithm()
{
    emit requestResetAlgorithmSignal();
}

void AppController::executeResetAlgorithm()
{
    emit m_dataManager->executeResetAlgorithmSignal();
}

void AppController::requestCalcMaximumNumberOfChannel(int idManu, int idModel, int idBand, double freqStart,
                                                      double freqEnd)
{
    // The IDs and limits travel as plain values, so a queued connection delivers them as they were
    // at the request, even if the document changes its fields meanwhile.
    emit requestCalcMaximumNumberOfChannelSignal(idManu, idModel, idBand, freqStart, freqEnd);
}

void AppController::executeCalcMaximumNumberOfChannel(int idManu, int idModel, int idBand, double freqStart,
                                                      double freqEnd)
{
    // Goes directly to the data manager, so Max Channel Calculation needs no current tab, unlike
    // the coordination calculations that follow.
    m_dataManager->executeCalcMaximumNumberOfChannel(idManu, idModel, idBand, freqStart, freqEnd);
}

void AppController::executeCalcExecCoordination(bool isTXIM)
{
    // The tab that is current at this moment runs the calculation. If the request signal is
    // delivered late and the tab has changed, the new tab gets the call.
    if (m_currentTab)
        m_currentTab->executeCalcExecCoordination(isTXIM);
}

void AppController::executeCalcExecCoordinationHistory(bool isTxsImCalc, int indexHistory)
{
    // As above, but with the history position passed along, so the position must still name the
    // same history when this runs.
    if (m_currentTab)
        m_currentTab->executeCalcExecCoordinationHistory(isTxsImCalc, indexHistory);
}

void AppController::executeCalcCheckFrequencies(bool isTXIM)
{
    if (m_currentTab)
        m_currentTab->executeCalcCheckFrequencies(isTXIM);
}

// Carries the flag through the signal, so executeCalcExecCoordination() can be given the value
// chosen at the request. Emitting alone starts nothing if no slot is connected.
void AppController::requestCalcExecCoordination(bool isTXIM)
{
    emit requestCalcExecCoordinationSignal(isTXIM);
}

void AppController::requestCalcCheckFrequencies(bool isTXIM)
{
    emit requestCalcCheckFrequenciesSignal(isTXIM);
}

void AppController::updateStopCalFromQuickCheckVariable(bool value)
{
    // A global flag that keeps its value until the next call; nothing in this method sets it back,
    // so whoever turns it on must also turn it off.
    STOP_CALC_FROM_QUICK_CHECK = value;
}
