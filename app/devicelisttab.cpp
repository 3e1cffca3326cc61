/*
 * Gives the device list tab its calls into the data manager: nearly every method passes its
 * arguments on unchanged and returns the answer as it comes, with no check and no signal of its
 * own. They all get there through dataManager(), which finds the shared object by way of the
 * controller and keeps the pointer. Rules about ids, ranges and empty input therefore belong in
 * the data manager. A little more happens where a loop unmatches all matched devices, and where an
 * argument is fixed or dropped on the way.
 */
#include "devicelisttab.h"

#include "appcontroller.h"
#include "common/trace.h"
#include "datamanager/datamanager.h"
#include "model/device.h"

DeviceListTab::DeviceListTab(QObject *parent)
    : FrameBase(parent)
{}

// The lookup waits for the first call, so a tab can be constructed without touching the
// controller. A null answer is not final, as the next call asks again, but the callers use the
// pointer at once: the controller must have its data manager before the first forwarded call. Once
// found, the pointer is not renewed, so the data manager has to outlive the use of this tab.
DataManager *DeviceListTab::dataManager()
{
    if (!m_dataManager)
        m_dataManager = AppController::getInstance()->getDataManager();
    return m_dataManager;
}

QVariant DeviceListTab::deviceListCategory(bool haveSort)
{
    return dataManager()->deviceListCategorySpecial(haveSort);
}

QVariant DeviceListTab::unmatchedDevice()
{
    return dataManager()->unmatchedDevice();
}

// The ids travel as one string, not as a list. It is neither split nor checked here, so its format
// is a matter between the caller and the data manager.
void DeviceListTab::deleteMultiInclusions(const QString &inclusionIDArray)
{
    dataManager()->deleteMultiInclusions(inclusionIDArray);
}

// Five texts in a row have the same type, so the compiler does not notice a swapped pair, such as
// ipAdress and macAddress; the check would then just compare the wrong values.
bool DeviceListTab::checkExistsMatchingItemInDeviceList(const QString &model, const QString &band,
                                                        const QString &ipAdress, const QString &category,
                                                        const QString &macAddress, int deviceID)
{
    return dataManager()->checkExistsMatchingItemInDeviceList(model, band, ipAdress, category, macAddress,
                                                              deviceID);
}

void DeviceListTab::dragAddNewDeviceToDeviceList(int idUDD, int idDroppedDevice)
{
    dataManager()->dragAddNewDeviceToDeviceList(idUDD, idDroppedDevice);
}

int DeviceListTab::getIDOfNewDevice()
{
    return dataManager()->getIDOfNewDevice();
}

QVariant DeviceListTab::getDraggingUnit()
{
    return dataManager()->getDraggingUnit();
}

void DeviceListTab::selectDeviceOnUnmatchedDeviceDetected(int id)
{
    dataManager()->selectDeviceOnUnmatchedDeviceDetected(id);
}

void DeviceListTab::setAndFilterTags(bool value)
{
    dataManager()->setAndFilterTags(value);
}

void DeviceListTab::removeTagForDevice(int id, int tagID)
{
    dataManager()->removeTagForDevice(id, tagID);
}

// Three plain ints in the order device, channel, tag, the same as in addTagForChannel(). Keep the
// two alike, since a mix-up compiles.
void DeviceListTab::removeTagForChannel(int idDevice, int idChannel, int idTag)
{
    dataManager()->removeTagForChannel(idDevice, idChannel, idTag);
}

// The first argument is the id of the device whose channels are sorted. The device sorts further
// down take no id and begin with the column, so the first int means something else there.
void DeviceListTab::sortChannelOfDeviceList(int id, int nColumnIndex, bool bSortUp)
{
    dataManager()->sortChannelOfDeviceList(id, nColumnIndex, bSortUp);
}

void DeviceListTab::sortChannelOfUnmatchedDeviceDetected(int id, int nColumnIndex, bool bSortUp)
{
    dataManager()->sortChannelOfUnmatchedDeviceDetected(id, nColumnIndex, bSortUp);
}

void DeviceListTab::sortDeviceOfDeviceList(int nColumnIndex, bool sortUp)
{
    dataManager()->sortDeviceOfDeviceList(nColumnIndex, sortUp);
}

void DeviceListTab::sortDeviceOfCategory(int nColumnIndex, bool sortUp, const QString &category)
{
    dataManager()->sortDeviceOfCategory(nColumnIndex, sortUp, category);
}

void DeviceListTab::sortDeviceOfUnmatchedDeviceDetected(int nColumnIndex, bool sortUp)
{
    dataManager()->sortDeviceOfUnmatchedDeviceDetected(nColumnIndex, sortUp);
}

// The ids come first as a block and the names after them, in the same order of manufacture, model
// and band; idInclusion and nameInclusion follow as a pair. A new parameter has to go into the
// data manager's call at the same place.
void DeviceListTab::addUnit(int manufactureID, int modelID, int bandID, const QString &manuName,
                            const QString &modelName, const QString &bandName, int idInclusion,
                            const QString &nameInclusion, bool backup, int numberActive)
{
    // backup stops here: the call below has one argument less, so true and false add the same
    // unit.
    Q_UNUSED(backup)
    SPL_TRACE << "DeviceListTab::addUnit " << manuName << "/" << modelName << "/" << bandName;
    dataManager()->addUnit(manufactureID, modelID, bandID, manuName, modelName, bandName, idInclusion,
                           nameInclusion, numberActive);
}

void DeviceListTab::updateSubnetmask(const QString &subnetmask)
{
    dataManager()->updateSubnetmask(subnetmask);
}

void DeviceListTab::resetRX(int rxNumber)
{
    dataManager()->resetRX(rxNumber);
}

void DeviceListTab::resetGroupChannel()
{
    dataManager()->resetGroupChannel();
}

// Neither index is checked against a range, and newFreq is passed on without rounding or a change
// of unit; the caller has to use the unit the data manager works in.
void DeviceListTab::setFrequencyValueForGroupChannel(int indexGroup, int indexChannel, double newFreq)
{
    dataManager()->setFrequencyValueForGroupChannel(indexGroup, indexChannel, newFreq);
}

void DeviceListTab::setEnableValueChannel(int indexGroup, bool value)
{
    dataManager()->setEnableValueChannel(indexGroup, value);
}

bool DeviceListTab::updateIndexGroupChannelUsing()
{
    return dataManager()->updateIndexGroupChannelUsing();
}

void DeviceListTab::addTagForDevice(int id, int tagID)
{
    dataManager()->addTagForDevice(id, tagID);
}

int DeviceListTab::AddTagAndGetTagID(const QString &strTagName, const QString &strTagColor)
{
    return dataManager()->AddTagAndGetTagID(strTagName, strTagColor);
}

int DeviceListTab::getMaxIDOfDeviceList()
{
    return dataManager()->getMaxIDOfDeviceList();
}

int DeviceListTab::getMaxIDOfTagList()
{
    return dataManager()->getMaxIDOfTagList();
}

QVariant DeviceListTab::getDeviceMaster()
{
    return dataManager()->getDeviceMaster();
}

QString DeviceListTab::getDeviceName(int masterID)
{
    return dataManager()->getDeviceName(masterID);
}

int DeviceListTab::getIDOfLastDevice(const QString &idDeviceArray)
{
    return dataManager()->getIDOfLastDevice(idDeviceArray);
}

QString DeviceListTab::getModelNameOfDevice(int idDevice)
{
    return dataManager()->getModelNameOfDevice(idDevice);
}

QString DeviceListTab::getBandNameOfDevice(int idDevice)
{
    return dataManager()->getBandNameOfDevice(idDevice);
}

void DeviceListTab::collectionInfoDeviceSetting(const QString &idDeviceArray)
{
    dataManager()->collectionInfoDeviceSetting(idDeviceArray);
}

QVariant DeviceListTab::getDeviceSetting()
{
    return dataManager()->getDeviceSetting();
}

QVariant DeviceListTab::getEnableChannels()
{
    return dataManager()->getEnableChannels();
}

QString DeviceListTab::getValueGroupChannelCell(int indexGroup, int indexChannel)
{
    return dataManager()->getValueGroupChannelCell(indexGroup, indexChannel);
}

bool DeviceListTab::getEnableValueChannel(int indexGroup)
{
    return dataManager()->getEnableValueChannel(indexGroup);
}

// Asks about a group channel of the device named by idDevice. The next method takes the same two
// indexes without a device, so leaving the id out does not fail to compile if that shorter name is
// called; it asks a different question.
double DeviceListTab::getValueFrequencyOfGroupChannelInDevice(int idDevice, int indexGroup, int indexChannel)
{
    return dataManager()->getValueFrequencyOfGroupChannelInDevice(idDevice, indexGroup, indexChannel);
}

double DeviceListTab::getValueFrequencyOfGroupChannel(int indexGroup, int indexChannel)
{
    return dataManager()->getValueFrequencyOfGroupChannel(indexGroup, indexChannel);
}

double DeviceListTab::getValueFrequenceFromGroupChannelIndex(int indexGroup, int indexChannel, int indexRX)
{
    SPL_TRACE << "getValueFrequenceFromGroupChannelIndex from DeviceListTab";
    return dataManager()->getValueFrequenceFromGroupChannelIndex(indexGroup, indexChannel, indexRX);
}

// freqValue goes on as an unrounded double, so any tolerance in the match is up to the data
// manager. One int comes back for group and channel together, and nothing here splits it.
int DeviceListTab::findIndexOfGroupAndChannelBaseOnFrequency(double freqValue, int indexRX)
{
    SPL_TRACE << "findIndexOfGroupAndChannelBaseOnFrequency from DeviceListTab";
    return dataManager()->findIndexOfGroupAndChannelBaseOnFrequency(freqValue, indexRX);
}

// Same parameter types and result type as the method above, but a separate search for the BK
// frequency; calling one in place of the other goes unnoticed by the compiler.
int DeviceListTab::findIndexOfGroupAndChannelBKBaseOnFrequencyBK(double freqBKValue, int indexRX)
{
    SPL_TRACE << "findIndexOfGroupAndChannelBKBaseOnFrequencyBK from DeviceListTab";
    return dataManager()->findIndexOfGroupAndChannelBKBaseOnFrequencyBK(freqBKValue, indexRX);
}

bool DeviceListTab::getNotificationOfDevice(int idDevice)
{
    return dataManager()->getNotificationOfDevice(idDevice);
}

// The channel comes back as text. Compared as text, "10" sorts before "9", so convert it before
// comparing or counting with it.
QString DeviceListTab::getMinChannelOfGroupInDevice(int idDevice, int indexGroup)
{
    return dataManager()->getMinChannelOfGroupInDevice(idDevice, indexGroup);
}

QString DeviceListTab::getMinChannelOfGroup(int indexGroup)
{
    return dataManager()->getMinChannelOfGroup(indexGroup);
}

QVariant DeviceListTab::getListChannelOfGroup(int indexGroup)
{
    return dataManager()->getListChannelOfGroup(indexGroup);
}

QVariant DeviceListTab::getListChannelOfGroupInDevice(int idDevice, int indexGroup)
{
    return dataManager()->getListChannelOfGroupInDevice(idDevice, indexGroup);
}

QVariant DeviceListTab::getListGroupOfDeviceSetting()
{
    SPL_TRACE << "getListGroupOfDeviceSetting in deviceListTab";
    return dataManager()->getListGroupOfDeviceSetting();
}

QVariant DeviceListTab::getListGroupOfDevice(int idOfDevice)
{
    return dataManager()->getListGroupOfDevice(idOfDevice);
}

// Three separate lists are passed on, with no check here that they have the same length or that
// their entries are of the expected type.
void DeviceListTab::applyGroupChannelFromScreen(const QVariantList &arrFreq, const QVariantList &arrGroup,
                                                const QVariantList &arrChannel)
{
    dataManager()->applyGroupChannelFromScreen(arrFreq, arrGroup, arrChannel);
}

// Four flags stand in a row after the two indexes, and a swapped pair compiles. The trace is
// written before the call, so it shows that the apply was asked for even if the data manager does
// not finish it.
void DeviceListTab::applyDeviceSetting(const QString &idDeviceArray, int indexTab, int indexRXReset,
                                       bool isImportGroupChannel, bool isResetGroupChannel,
                                       bool isRebootDevice, bool needChgFreOfMp)
{
    SPL_TRACE << Q_FUNC_INFO;
    dataManager()->applyDeviceSetting(idDeviceArray, indexTab, indexRXReset, isImportGroupChannel,
                                      isResetGroupChannel, isRebootDevice, needChgFreOfMp);
}

// After the device ids come four sets of group, channel and frequency: 1, 2, BK1 and BK2. Group
// and channel are both text, so it is the order alone that keeps them apart. The method returns
// nothing; what is collected stays with the data manager.
void DeviceListTab::collectGroupChannelTableOfDeviceSetting(
    const QString &arrDeviceIDs, const QString &strGroup1, const QString &strChannel1, double dFrequency1,
    const QString &strGroup2, const QString &strChannel2, double dFrequency2, const QString &strGroupBK1,
    const QString &strChannelBK1, double dFrequencyBK1, const QString &strGroupBK2,
    const QString &strChannelBK2, double dFrequencyBK2)
{
    dataManager()->collectGroupChannelTableOfDeviceSetting(
        arrDeviceIDs, strGroup1, strChannel1, dFrequency1, strGroup2, strChannel2, dFrequency2, strGroupBK1,
        strChannelBK1, dFrequencyBK1, strGroupBK2, strChannelBK2, dFrequencyBK2);
}

bool DeviceListTab::checkInfoGroupChannelOfDevices(const QString &arrDeviceIDs)
{
    return dataManager()->checkInfoGroupChannelOfDevices(arrDeviceIDs);
}

// Its arguments are not simply those of applyDeviceSetting(): isResetGroupChannel and
// needChgFreOfMp are absent. The fifth argument is therefore isRebootDevice here, but
// isResetGroupChannel there, so an argument list copied from one call to the other shifts its
// flags.
bool DeviceListTab::checkFreqBeforeApplyDeviceSetting(const QString &idDeviceArray, int indexTab,
                                                      int indexRXReset, bool isImportGroupChannel,
                                                      bool isRebootDevice)
{
    SPL_TRACE << Q_FUNC_INFO;
    return dataManager()->checkFreqBeforeApplyDeviceSetting(idDeviceArray, indexTab, indexRXReset,
                                                            isImportGroupChannel, isRebootDevice);
}

void DeviceListTab::cancelDeviceSetting()
{
    dataManager()->cancelDeviceSetting();
}

bool DeviceListTab::checkExistModel(const QString &nameManufacture, const QString &nameModel,
                                    const QString &nameBand)
{
    return dataManager()->checkExistModel(nameManufacture, nameModel, nameBand);
}

int DeviceListTab::getMaxManufactureID()
{
    return dataManager()->getMaxManufactureID();
}

// The bare pointer is handed on; this method neither keeps nor deletes it. Who owns the object
// afterwards is settled by the data manager.
void DeviceListTab::addNewManufacture(Manufacture *manufacture)
{
    dataManager()->addNewManufacture(manufacture);
}

void DeviceListTab::setDeviceLibrary(const QList<QObject *> &manufactures)
{
    dataManager()->setDeviceLibrary(manufactures);
}

QList<QObject *> DeviceListTab::getListModelProfile()
{
    return dataManager()->getListModelProfile();
}

QVariant DeviceListTab::getInterModulationSpacingList()
{
    return dataManager()->getInterModulationSpacingList();
}

// The caller gets its own list, but the entries are pointers to the same Device objects. Changing
// a device through it changes the project's device, and a list kept for later does not keep its
// devices alive.
QList<Device *> DeviceListTab::getDeviceList()
{
    return dataManager()->getDeviceListOfProject();
}

QVariant DeviceListTab::getDeviceListMatched(const QString &modelName, const QString &bandName,
                                             const QString &category)
{
    return dataManager()->getDeviceListMatched(modelName, bandName, category);
}

void DeviceListTab::executeChangeFrequenceOfMp(int mpCode, double frequence, bool byCombox)
{
    dataManager()->executeChangeFrequenceOfMp(mpCode, frequence, byCombox);
}

// The answer is an int, not a bool, and is passed on as it comes; a caller that tests it as yes or
// no treats every value but 0 alike.
int DeviceListTab::chkFrequenceUsedInMP(double frequence, int tab)
{
    return dataManager()->chkFrequenceUsedInMP(frequence, tab);
}

// rx is text here and in the channel name calls, while the frequency searches take an int indexRX.
// The two forms are not converted into each other in this class.
bool DeviceListTab::chkNeedApplyFreqToAllMultiPoint(int idDevice, const QString &rx, int tab)
{
    return dataManager()->chkNeedApplyFreqToAllMultiPoint(idDevice, rx, tab);
}

void DeviceListTab::executeChangeChannelName(int idDevice, const QString &rx, const QString &newChannelName)
{
    SPL_TRACE << "executeChangeChannelName in devicelisttab";
    dataManager()->executeChangeChannelName(idDevice, rx, newChannelName);
}

// Takes the same parameters as executeChangeChannelName(), so the caller has to know which list
// idDevice comes from; the compiler accepts either call.
void DeviceListTab::executeChangeChannelNameUnmatched(int idDevice, const QString &rx,
                                                      const QString &newChannelName)
{
    dataManager()->executeChangeChannelNameUnmatched(idDevice, rx, newChannelName);
}

void DeviceListTab::executeChangeChargeName(int idDevice, const QString &newChannelName)
{
    dataManager()->executeChangeChargeName(idDevice, newChannelName);
}

bool DeviceListTab::executeCheckResetMultipoint(int mpCode)
{
    return dataManager()->executeCheckResetMultipoint(mpCode);
}

void DeviceListTab::executeIdentityDeviceOfDeviceList(int id)
{
    dataManager()->executeIdentityDeviceOfDeviceList(id);
}

// The id belongs to an unmatched device here and to the device list in the method above. Both are
// plain ints, so the choice of method is what tells the data manager where to look.
void DeviceListTab::executeIdentityDeviceOfUnmatchedDevice(int id)
{
    dataManager()->executeIdentityDeviceOfUnmatchedDevice(id);
}

void DeviceListTab::executeChangeLevelNotifyOfDeviceList(int id, int interval)
{
    dataManager()->executeChangeLevelNotifyOfDeviceList(id, interval);
}

void DeviceListTab::executeApplyLevelChangedWithRssiAndMultiPoint(int mpCode, int level)
{
    dataManager()->executeApplyLevelChangedWithRssiAndMultiPoint(mpCode, level);
}

bool DeviceListTab::checkExistsMatchingItemInDeviceSetting(const QString &idDeviceArray)
{
    return dataManager()->checkExistsMatchingItemInDeviceSetting(idDeviceArray);
}

void DeviceListTab::deleteMultiUnit(const QString &arrayDeviceID)
{
    dataManager()->deleteMultiUnit(arrayDeviceID);
}

// Takes positions and returns ids as text, whereas most calls here that name one device want its
// id.
QString DeviceListTab::getListShiftDeviceId(int firstIndex, int secondIndex)
{
    return dataManager()->getListShiftDeviceId(firstIndex, secondIndex);
}

int DeviceListTab::countNumberOfDevices()
{
    return dataManager()->countNumberOfDevices();
}

// Converts a position to an id; the next method goes the other way. Both are ints, so 3 as a
// position and 3 as an id can stand for different devices without a word from the compiler.
int DeviceListTab::getIDFromIndexOfDeviceInDeviceList(int indexDevice)
{
    return dataManager()->getIDFromIndexOfDeviceInDeviceList(indexDevice);
}

int DeviceListTab::getIndexDeviceFromDeviceID(int deviceID)
{
    return dataManager()->getIndexDeviceFromDeviceID(deviceID);
}

QString DeviceListTab::getTypeOfDeviceFromID(int idDevice)
{
    return dataManager()->getTypeOfDeviceFromID(idDevice);
}

QString DeviceListTab::getListShiftInclusionId(int firstIndex, int secondIndex)
{
    return dataManager()->getListShiftInclusionId(firstIndex, secondIndex);
}

int DeviceListTab::getIndexInclusionFromInclusionID(int inclusionID)
{
    return dataManager()->getIndexInclusionFromInclusionID(inclusionID);
}

QString DeviceListTab::getAllIDOfDeviceList()
{
    return dataManager()->getAllIDOfDeviceList();
}

// Gives the list wrapped in a QVariant, from another data manager method than getDeviceList(),
// which returns typed pointers for C++ callers.
QVariant DeviceListTab::deviceList()
{
    return dataManager()->deviceListVariant();
}

void DeviceListTab::deleteUnit(int id)
{
    dataManager()->deleteUnit(id);
}

void DeviceListTab::addTagForChannel(int idDevice, int idChannel, int tagID)
{
    dataManager()->addTagForChannel(idDevice, idChannel, tagID);
}

int DeviceListTab::changeMultiPoint(int idDevice, int idChannel, int multiPoint, const QString &category)
{
    return dataManager()->changeMultiPoint(idDevice, idChannel, multiPoint, category);
}

// ---- Found devices and matching ----------------------------------------------------------

void DeviceListTab::updateMatchedDevice(int idReceive, int idDrag, bool status, int typeStatus)
{
    dataManager()->updateMatchedDevice(idReceive, idDrag, status, typeStatus);
}

void DeviceListTab::unmatchDevice(int id)
{
    // The second argument is fixed to false here and in unmatchAllDeviceMatching(), so one device
    // and all devices are unmatched in the same way. Change both together.
    dataManager()->unmatchDevice(id, false);
}

void DeviceListTab::unmatchAllDeviceMatching()
{
    // The list is fetched once, before the first pass, and each unit is looked at once. An empty
    // project makes no pass.
    for (Device *unit : dataManager()->getDeviceListOfProject()) {
        // Units without a match are skipped, so the data manager is not asked to undo what is not
        // there. With three units of which two are matched, unmatchDevice() runs twice.
        if (unit->matchedStatus())
            dataManager()->unmatchDevice(unit->id(), false);
    }
}

void DeviceListTab::refreshUnmatchedDevice(const QList<DetectedDevice::DetectedDeviceDetail> &details)
{
    // The details are passed by reference and not kept here; a later refresh has to bring its own
    // list.
    dataManager()->refreshUnmatchedDevice(details);
}

void DeviceListTab::summarizeDeviceByMP(const QString &category)
{
    dataManager()->summarizeDeviceByMP(category);
}

void DeviceListTab::sortMultiPointDataLst(int idSort)
{
    dataManager()->sortMultiPointDataLst(idSort);
}
