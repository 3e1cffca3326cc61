/*
 * Answers controller requests while the frequency coordination tab is current by passing them to
 * the data manager; the tab computes nothing itself. Each request goes through dataManager(),
 * which fetches the pointer from the controller on first use and keeps it. Most methods forward
 * their arguments unchanged to an operation of the same name. The ones to watch are near the end,
 * where general unit and device requests are turned into channel list operations and some
 * arguments are dropped.
 */
#include "frequencycoordinationtab.h"

#include "appcontroller.h"
#include "common/trace.h"
#include "datamanager/datamanager.h"

// Does not ask the controller for anything, so the tab can be created before the data manager
// exists.
FrequencyCoordinationTab::FrequencyCoordinationTab(QObject *parent)
    : FrameBase(parent)
{}

// Fetches the data manager late and remembers it. The methods below use the result without a null
// test, so requests may reach this tab only after the controller has its data manager.
DataManager *FrequencyCoordinationTab::dataManager()
{
    // A null answer is not remembered as final: the next call asks the controller again. Once a
    // pointer is held, the controller is no longer asked, so a data manager exchanged later would
    // not be picked up here.
    if (!m_dataManager)
        m_dataManager = AppController::getInstance()->getDataManager();
    return m_dataManager;
}

QVariant FrequencyCoordinationTab::unmatchedDevice()
{
    return dataManager()->unmatchedDevice();
}

void FrequencyCoordinationTab::deleteMultiExclusions(const QString &exclusionIDArray)
{
    dataManager()->deleteMultiExclusions(exclusionIDArray);
}

void FrequencyCoordinationTab::deleteMultiInclusions(const QString &inclusionIDArray)
{
    dataManager()->deleteMultiInclusions(inclusionIDArray);
}

// Deletes several channels named in one text; deleteUnit() below is the way to delete a single one
// by its id.
void FrequencyCoordinationTab::deleteMultiChannels(const QString &channelIDArray)
{
    dataManager()->deleteMultiChannels(channelIDArray);
}

QVariant FrequencyCoordinationTab::getManufactureQuickcheck()
{
    return dataManager()->getManufactureQuickcheck();
}

QVariant FrequencyCoordinationTab::getModelQuickcheck(int manufactureID)
{
    return dataManager()->getModelQuickcheck(manufactureID);
}

QVariant FrequencyCoordinationTab::getBandQuickcheck(int manufactureID, int modelID)
{
    return dataManager()->getBandQuickcheck(manufactureID, modelID);
}

QVariant FrequencyCoordinationTab::exclusionListRunning(bool includeTV, bool includeUS)
{
    return dataManager()->exclusionListRunning(includeTV, includeUS);
}

QVariant FrequencyCoordinationTab::getDeviceMaster()
{
    return dataManager()->getDeviceMaster();
}

bool FrequencyCoordinationTab::checkExistModel(const QString &nameManufacture, const QString &nameModel,
                                               const QString &nameBand)
{
    return dataManager()->checkExistModel(nameManufacture, nameModel, nameBand);
}

QVariant FrequencyCoordinationTab::deviceListImportChannel(const QString &valueMulti, bool isMonitor)
{
    return dataManager()->deviceListImportChannel(valueMulti, isMonitor);
}

void FrequencyCoordinationTab::addExclusionRunning()
{
    dataManager()->addExclusionRunning();
}

void FrequencyCoordinationTab::deleteExclusionRunning(int idExclusion)
{
    dataManager()->deleteExclusionRunning(idExclusion);
}

QStringList FrequencyCoordinationTab::getCountries(const QString &strAreaName)
{
    return dataManager()->getCountries(strAreaName);
}

QStringList FrequencyCoordinationTab::getStates(const QString &strCountryName)
{
    return dataManager()->getStates(strCountryName);
}

QStringList FrequencyCoordinationTab::getAreas()
{
    // Q_FUNC_INFO puts the full signature in the trace, so this request can be told apart from
    // getCities(), which traces in the same way.
    SPL_TRACE << Q_FUNC_INFO;
    return dataManager()->getAreas();
}

QStringList FrequencyCoordinationTab::getCities(const QString &strCountryName, const QString &strStateName)
{
    SPL_TRACE << Q_FUNC_INFO;
    return dataManager()->getCities(strCountryName, strStateName);
}

QVariant FrequencyCoordinationTab::getTVFreqList(const QString &strArea, const QString &strCountry,
                                                 const QString &strState, const QString &strCity)
{
    return dataManager()->getTVFreqList(strArea, strCountry, strState, strCity);
}

// Hands on the data manager's pointer as it is; the tab creates no object here and keeps no copy
// of the pointer.
QObject *FrequencyCoordinationTab::getCurrentTVChannelSetting()
{
    return dataManager()->getCurrentTVChannelSetting();
}

int FrequencyCoordinationTab::countNumberOfCountries()
{
    return dataManager()->countNumberOfCountries();
}

bool FrequencyCoordinationTab::addUserScanReceiver()
{
    return dataManager()->addUserScanReceiver();
}

void FrequencyCoordinationTab::addUserScanSingle(double freqStart)
{
    dataManager()->addUserScanSingle(freqStart);
}

void FrequencyCoordinationTab::clearListThresholdOfUserScan()
{
    dataManager()->clearListThresholdOfUserScan();
}

void FrequencyCoordinationTab::executeChangeFrequenceOfMp(int mpCode, double frequence, bool byCombox)
{
    dataManager()->executeChangeFrequenceOfMp(mpCode, frequence, byCombox);
}

// The answer is only a check. Changing the frequency is a separate request,
// executeChangeFrequenceOfMp(), which takes an mpCode instead of a device id and rx.
bool FrequencyCoordinationTab::chkNeedApplyFreqToAllMultiPoint(int idDevice, const QString &rx, int tab)
{
    return dataManager()->chkNeedApplyFreqToAllMultiPoint(idDevice, rx, tab);
}

void FrequencyCoordinationTab::frequencyPlanRunningListInitial()
{
    dataManager()->frequencyPlanRunningListInitial();
}

QVariant FrequencyCoordinationTab::getListHistoryName()
{
    return dataManager()->getListHistoryName();
}

QVariant FrequencyCoordinationTab::getListChannel()
{
    return dataManager()->getListChannel();
}

QString FrequencyCoordinationTab::getHistoryName(int indexHis)
{
    return dataManager()->getHistoryName(indexHis);
}

// The data manager's operation has no "get" in its name, so a search for the controller's name
// does not lead to it.
QVariant FrequencyCoordinationTab::getFrequencyListOfNewHistory()
{
    return dataManager()->frequencyListOfNewHistory();
}

QVariant FrequencyCoordinationTab::getListHistory()
{
    return dataManager()->getListHistory();
}

QVariant FrequencyCoordinationTab::getlistItemOfHistory(int indexHis)
{
    return dataManager()->getlistItemOfHistory(indexHis);
}

QVariant FrequencyCoordinationTab::getFrequencyList(int indexHis, int indexHisItem)
{
    return dataManager()->getFrequencyList(indexHis, indexHisItem);
}

QVariant FrequencyCoordinationTab::getSpacingList(int indexHis, int indexHisItem)
{
    return dataManager()->getSpacingList(indexHis, indexHisItem);
}

bool FrequencyCoordinationTab::getTXIMCheck(int indexHis, int indexHisItem)
{
    return dataManager()->getTXIMCheck(indexHis, indexHisItem);
}

int FrequencyCoordinationTab::getIdOfHistoryItemSelect(int indexHis, int indexHisItem)
{
    return dataManager()->getIdOfHistoryItemSelect(indexHis, indexHisItem);
}

// The first argument is the index of the history, the second the id of the item. Both are ints, so
// an item index passed by mistake compiles and is looked up as an id.
int FrequencyCoordinationTab::getIndexOfHistoryItemFromId(int indexHis, int idHisItem)
{
    return dataManager()->getIndexOfHistoryItemFromId(indexHis, idHisItem);
}

bool FrequencyCoordinationTab::checkDuplicateHistoryName(const QString &newNameHis, int indexHis)
{
    return dataManager()->checkDuplicateHistoryName(newNameHis, indexHis);
}

QString FrequencyCoordinationTab::getLastHistoryName()
{
    return dataManager()->getLastHistoryName();
}

QString FrequencyCoordinationTab::getFirstHistoryName()
{
    return dataManager()->getFirstHistoryName();
}

bool FrequencyCoordinationTab::deleteHistory(int indexHis)
{
    return dataManager()->deleteHistory(indexHis);
}

int FrequencyCoordinationTab::getNumberOfHistory()
{
    return dataManager()->getNumberOfHistory();
}

bool FrequencyCoordinationTab::compareCurrentChooseHistoryItemWithFinalApply(int indexHis, int indexHisItem)
{
    return dataManager()->compareCurrentChooseHistoryItemWithFinalApply(indexHis, indexHisItem);
}

QVariant FrequencyCoordinationTab::exclusionList()
{
    return dataManager()->exclusionList();
}

void FrequencyCoordinationTab::exclusionListRunningInitial()
{
    dataManager()->exclusionListRunningInitial();
}

void FrequencyCoordinationTab::dropReceiverToUserScan(int idDevice)
{
    dataManager()->dropReceiverToUserScan(idDevice);
}

// Takes no frequencies: what is sent depends on what the data manager already holds, so a change
// must have reached it before this call.
void FrequencyCoordinationTab::executeSendFrequencyToRealDevice()
{
    dataManager()->executeSendFrequencyToRealDevice();
}

void FrequencyCoordinationTab::executeCalcExecCoordination(bool isTXIM)
{
    dataManager()->executeCalcExecCoordination(isTXIM);
}

// Unlike executeCalcExecCoordination(), this needs the index of a history as well, and the flag
// comes first. A bool and an int convert into each other, so swapped arguments compile.
void FrequencyCoordinationTab::executeCalcExecCoordinationHistory(bool isTxsImCalc, int indexHistory)
{
    dataManager()->executeCalcExecCoordinationHistory(isTxsImCalc, indexHistory);
}

void FrequencyCoordinationTab::executeCalcCheckFrequencies(bool isTXIM)
{
    dataManager()->executeCalcCheckFrequencies(isTXIM);
}

QString FrequencyCoordinationTab::getChannelNameOfHistoryItem(int idFreqChannel)
{
    return dataManager()->getChannelNameOfHistoryItem(idFreqChannel);
}

QVariant FrequencyCoordinationTab::getListFreqRangeOfTVChannel()
{
    return dataManager()->getListFreqRangeOfTVChannel();
}

// Both vectors go straight to the data manager and are not cleared here, so the caller should not
// rely on this tab to remove earlier content.
void FrequencyCoordinationTab::getListFrequencyANTUserScan(QVector<double> &outFrequency,
                                                           QVector<int> &outANT)
{
    dataManager()->getListFrequencyANTUserScan(outFrequency, outANT);
}

// Expects indexes. For a range between two inclusions known by id, call
// getIndexInclusionFromInclusionID() for each and pass the two results here.
QString FrequencyCoordinationTab::getListShiftInclusionId(int firstIndex, int secondIndex)
{
    return dataManager()->getListShiftInclusionId(firstIndex, secondIndex);
}

int FrequencyCoordinationTab::getIndexInclusionFromInclusionID(int inclusionID)
{
    return dataManager()->getIndexInclusionFromInclusionID(inclusionID);
}

QString FrequencyCoordinationTab::getListShiftExclusionId(int firstIndex, int secondIndex)
{
    return dataManager()->getListShiftExclusionId(firstIndex, secondIndex);
}

int FrequencyCoordinationTab::getIndexExclusionFromExclusionID(int exclusionID)
{
    return dataManager()->getIndexExclusionFromExclusionID(exclusionID);
}

// FrameBase does not declare this method or those that follow, down to getPreferenceCountryName(),
// so they cannot be called through a FrameBase pointer; the caller needs the
// FrequencyCoordinationTab type. One new inclusion, given by id and name together, goes with all
// the channel ids in the text.
void FrequencyCoordinationTab::changeInclusionForSelectedItems(const QString &arrayChannelID,
                                                               int newIDInclusion,
                                                               const QString &newNameInclusion)
{
    dataManager()->changeInclusionForSelectedItems(arrayChannelID, newIDInclusion, newNameInclusion);
}

void FrequencyCoordinationTab::changePriorityForSelectedItems(const QString &arrayChannelID,
                                                              int newValuePriority)
{
    dataManager()->changePriorityForSelectedItems(arrayChannelID, newValuePriority);
}

// As with the priority above, a single new value goes with the whole text of channel ids. Channels
// that need different values take separate calls.
void FrequencyCoordinationTab::changeStabilityForSelectedItems(const QString &arrayChannelID,
                                                               int newValueStability)
{
    dataManager()->changeStabilityForSelectedItems(arrayChannelID, newValueStability);
}

QString FrequencyCoordinationTab::getAllIDOfChanelInChannelList()
{
    return dataManager()->getAllIDOfChanelInChannelList();
}

QString FrequencyCoordinationTab::getAllIDOfExclusionList()
{
    return dataManager()->getAllIDOfExclusionList();
}

QString FrequencyCoordinationTab::getAllIDOfInclusionList()
{
    return dataManager()->getAllIDOfInclusionList();
}

QVariant FrequencyCoordinationTab::getCurrentCountry(int idCountry)
{
    return dataManager()->getCurrentCountry(idCountry);
}

int FrequencyCoordinationTab::getIdFromIndexOfChannelInChannelList(int indexChannel)
{
    return dataManager()->getIdFromIndexOfChannelInChannelList(indexChannel);
}

// Turns a channel id into an index, the opposite of getIdFromIndexOfChannelInChannelList(). Its
// result is the kind of argument that getListShiftChannelId() takes.
int FrequencyCoordinationTab::getIndexChannelFromChannelID(int idFirstShift)
{
    return dataManager()->getIndexChannelFromChannelID(idFirstShift);
}

QString FrequencyCoordinationTab::getListShiftChannelId(int firstIndex, int secondIndex)
{
    return dataManager()->getListShiftChannelId(firstIndex, secondIndex);
}

QVariant FrequencyCoordinationTab::getPreferenceCountry()
{
    return dataManager()->getPreferenceCountry();
}

QVariant FrequencyCoordinationTab::getPreferenceCountryID()
{
    return dataManager()->getPreferenceCountryID();
}

QVariant FrequencyCoordinationTab::getPreferenceCountryName()
{
    return dataManager()->getPreferenceCountryName();
}

// Uses the variant form of the data manager's device list, as the interface returns a QVariant
// here; FrameBase has a separate getDeviceList() for typed Device pointers.
QVariant FrequencyCoordinationTab::deviceList()
{
    return dataManager()->deviceListVariant();
}

QVariant FrequencyCoordinationTab::channelList()
{
    return dataManager()->channelListForReport();
}

// On this tab a unit is a channel of the channel list.
void FrequencyCoordinationTab::addUnit(int manufactureID, int modelID, int bandID, const QString &manuName,
                                       const QString &modelName, const QString &bandName, int idInclusion,
                                       const QString &nameInclusion, bool backup, int numberActive)
{
    // The signature is shared with the other tabs, so these two arguments must stay although
    // nothing here uses them. With ids 3, 7, 2, idInclusion 5, backup true and numberActive 4, the
    // data manager receives 3, 7, 2, the three names, true and 4; the 5 and its name go no
    // further.
    Q_UNUSED(idInclusion)
    Q_UNUSED(nameInclusion)
    dataManager()->addChannelsOfUnit(manufactureID, modelID, bandID, manuName, modelName, bandName, backup,
                                     numberActive);
}

// Takes the same index pair as getFrequencyList(), history first and item second, and returns the
// data manager's result unchanged.
bool FrequencyCoordinationTab::updateFrequencyValuesForChannelList(int indexHis, int indexHisItem)
{
    return dataManager()->updateFrequencyValuesForChannelList(indexHis, indexHisItem);
}

// The id is that of a channel here, not of a device, in keeping with addUnit() above.
void FrequencyCoordinationTab::deleteUnit(int id)
{
    dataManager()->deleteChannelInChannelList(id);
}

void FrequencyCoordinationTab::addTagForChannel(int idDevice, int idChannel, int tagID)
{
    // The channel id alone identifies the channel on this tab: addTagForChannel(4, 31, 2) passes
    // on 31 and 2, whatever the device id is.
    Q_UNUSED(idDevice)
    dataManager()->addTagForChannel(idChannel, tagID);
}

// Must find the channel in the same way as addTagForChannel(), by idChannel only, so that a tag
// added on this tab can be removed with the same ids.
void FrequencyCoordinationTab::removeTagForChannel(int idDevice, int idChannel, int idTag)
{
    Q_UNUSED(idDevice)
    dataManager()->removeTagForChannel(idChannel, idTag);
}

void FrequencyCoordinationTab::sortDeviceOfUnmatchedDeviceDetected(int nColumnIndex, bool sortUp)
{
    dataManager()->sortDeviceOfUnmatchedDeviceDetected(nColumnIndex, sortUp);
}

int FrequencyCoordinationTab::changeMultiPoint(int idDevice, int idChannel, int multiPoint,
                                               const QString &category)
{
    // Device and category play no part for the channel list: a call with device 4, channel 31 and
    // multipoint 1 becomes changeMultiPointOfChannelList(31, 1). Its int result is returned to the
    // controller unchanged.
    Q_UNUSED(idDevice)
    Q_UNUSED(category)
    return dataManager()->changeMultiPointOfChannelList(idChannel, multiPoint);
}
