/*
 * Answers a wide set of requests about tags, devices, channels, monitor pages, device settings and
 * coordination history, either by passing them to the DataManager or with a fixed neutral result.
 * Work on the tag list, the preference page list, the checked inclusions and one category sort is
 * forwarded, and the data manager is looked up anew for each such call. Nearly all other methods
 * ignore their arguments and store nothing, so they may be called in any order and as often as
 * wanted. Their fixed results are not uniform: empty text, an empty list, 0, -1 or false, and in a
 * few places a positive answer.
 */
#include "framebase.h"

#include "appcontroller.h"
#include "common/trace.h"
#include "coordination/tvchannelsetting.h"
#include "datamanager/datamanager.h"
#include "model/taglist.h"

FrameBase::FrameBase(QObject *parent)
    : QObject(parent)
{}

// Objects handed out by getCurrentTVChannelSetting() are not tracked, so destroying the frame does
// not delete them.
FrameBase::~FrameBase() = default;

// The pointer is fetched through the AppController singleton each time and not cached, so a data
// manager that has been replaced is picked up by the next call. The forwarding methods dereference
// it at once, so the controller must already have its data manager when any of them is called.
DataManager *FrameBase::currentDataManager()
{
    return AppController::getInstance()->getDataManager();
}

// The data manager decides whether the tag is accepted and its answer goes back unchanged. Unlike
// in editTagOnTagList(), a refusal writes no trace line here.
bool FrameBase::addTagToTagList(const QString &strTagname, const QString &strTagColor)
{
    return currentDataManager()->addTagToTagList(strTagname, strTagColor);
}

// No result comes back, so a caller cannot tell from this call whether tagID matched a tag.
void FrameBase::deleteTagOnTagList(int tagID)
{
    currentDataManager()->deleteTagOnTagList(tagID);
}

bool FrameBase::editTagOnTagList(int tagID, const QString &strTagName, const QString &strTagColor)
{
    // Any refusal by the data manager ends in the same trace text and the same false, so the
    // caller learns that the edit was not made but not the reason.
    if (!currentDataManager()->editTagOnTagList(tagID, strTagName, strTagColor)) {
        SPL_TRACE << "FrameBase: Tag existed";
        return false;
    }
    return true;
}

// The unusual spelling is shared with the DataManager method. Code that looks the method up by
// name at run time, as QML does, would not be caught by the compiler after a rename.
QVariant FrameBase::getPrefernecePageList()
{
    return currentDataManager()->getPrefernecePageList();
}

QVariant FrameBase::getTagList()
{
    return currentDataManager()->getTagList();
}

QVariant FrameBase::getTagListWithoutBackup()
{
    return currentDataManager()->getTagListWithoutBackup();
}

// The one sorting method that reaches the data manager. sortDeviceOfCategory() and
// sortDeviceOfUnmatchedDeviceDetected() further down take similar arguments but reorder nothing,
// so the three cannot be exchanged.
void FrameBase::sortDeviceOfCategoryUnmatchedDeviceDetected(int nColumnIndex, bool sortUp,
                                                            const QString &category)
{
    currentDataManager()->sortDeviceOfCategoryUnmatchedDeviceDetected(nColumnIndex, sortUp, category);
}

// The result holds an empty QString and is not an invalid QVariant: isValid() is true, toString()
// gives an empty text, and QML sees a string of length 0 rather than undefined. Callers have to
// test the content, not the validity. The same value serves most QVariant getters below.
QVariant FrameBase::deviceListCategory(bool haveSort)
{
    Q_UNUSED(haveSort)
    return QVariant(QString());
}

QVariant FrameBase::unmatchedDevice()
{
    return QVariant(QString());
}

// The ids arrive as one text, not as a list. It is not parsed here, so an empty or malformed text
// has the same outcome as a good one.
void FrameBase::deleteMultiExclusions(const QString &exclusionIDArray)
{
    Q_UNUSED(exclusionIDArray)
}

void FrameBase::deleteMultiInclusions(const QString &inclusionIDArray)
{
    Q_UNUSED(inclusionIDArray)
}

void FrameBase::deleteMultiChannels(const QString &channelIDArray)
{
    Q_UNUSED(channelIDArray)
}

QVariant FrameBase::getManufactureQuickcheck()
{
    return QVariant(QString());
}

QVariant FrameBase::getModelQuickcheck(int manufactureID)
{
    Q_UNUSED(manufactureID)
    return QVariant(QString());
}

QVariant FrameBase::getBandQuickcheck(int manufactureID, int modelID)
{
    Q_UNUSED(manufactureID)
    Q_UNUSED(modelID)
    return QVariant(QString());
}

// false reads as "no such device in the list" for any combination of arguments, so a caller that
// asks before adding a device sees no conflict.
bool FrameBase::checkExistsMatchingItemInDeviceList(const QString &model, const QString &band,
                                                    const QString &ipAdress, const QString &category,
                                                    const QString &macAddress, int deviceID)
{
    Q_UNUSED(model)
    Q_UNUSED(band)
    Q_UNUSED(ipAdress)
    Q_UNUSED(category)
    Q_UNUSED(macAddress)
    Q_UNUSED(deviceID)
    return false;
}

void FrameBase::dragAddNewDeviceToDeviceList(int idUDD, int idDroppedDevice)
{
    Q_UNUSED(idUDD)
    Q_UNUSED(idDroppedDevice)
}

// -1 stands for "no device", while the getMaxID methods below answer 0 for "nothing there". A test
// for a negative value therefore recognises only the former.
int FrameBase::getIDOfNewDevice()
{
    return -1;
}

QVariant FrameBase::getDraggingUnit()
{
    return QVariant(QString());
}

void FrameBase::addTagForDevice(int id, int tagID)
{
    Q_UNUSED(id)
    Q_UNUSED(tagID)
}

// In contrast to addTagToTagList() this does not go to the data manager: the tag list stays as it
// is and the id is 0 for any name and colour.
int FrameBase::AddTagAndGetTagID(const QString &strTagName, const QString &strTagColor)
{
    Q_UNUSED(strTagName)
    Q_UNUSED(strTagColor)
    return 0;
}

// 0 is the maximum of an empty list: a caller that numbers its next entry as maximum plus one gets
// 1. Nothing is counted here, so asking a second time leads to 1 again. The page and tag variants
// behave alike.
int FrameBase::getMaxIDOfDeviceList()
{
    return 0;
}

int FrameBase::getMaxIDOfPageList()
{
    return 0;
}

int FrameBase::getMaxIDOfTagList()
{
    return 0;
}

// No name counts as taken, not even an empty one or one that was asked about before. The trace
// line is the only effect of the call.
bool FrameBase::checkDuplicatePageList(const QString &name)
{
    Q_UNUSED(name)
    SPL_TRACE << "frame base check duplicate page list";
    return false;
}

QVariant FrameBase::exclusionListRunning(bool includeTV, bool includeUS)
{
    Q_UNUSED(includeTV)
    Q_UNUSED(includeUS)
    return QVariant(QString());
}

// Unlike the getters around it, this one asks the data manager and so has its precondition: the
// data manager must exist.
QVariant FrameBase::getListInclusionChecked()
{
    return currentDataManager()->getListInclusionChecked();
}

int FrameBase::getNumberOfPagelist()
{
    return 0;
}

int FrameBase::getNumChecked()
{
    return 0;
}

// false tells the caller that no page was added, which agrees with getNumberOfPagelist() staying
// at 0 afterwards.
bool FrameBase::addPage(const QString &pageName)
{
    Q_UNUSED(pageName)
    return false;
}

bool FrameBase::editPage(int idPage, const QString &newName)
{
    Q_UNUSED(idPage)
    Q_UNUSED(newName)
    return false;
}

void FrameBase::addGroup(int idPage, int idDevice, int idChannel)
{
    Q_UNUSED(idPage)
    Q_UNUSED(idDevice)
    Q_UNUSED(idChannel)
}

bool FrameBase::editGroup(int idPage, int idGroup, const QString &groupName, const QString &groupColor,
                          bool isMonitorOnline)
{
    Q_UNUSED(idPage)
    Q_UNUSED(idGroup)
    Q_UNUSED(groupName)
    Q_UNUSED(groupColor)
    Q_UNUSED(isMonitorOnline)
    return false;
}

QVariant FrameBase::getPageList()
{
    // getPageListChecked() returns the same empty text silently, so this line is what tells the
    // two calls apart in a trace.
    SPL_TRACE << "frame base get page list";
    return QVariant(QString());
}

QVariant FrameBase::getPageListChecked()
{
    return QVariant(QString());
}

void FrameBase::deletePage(int idPage)
{
    Q_UNUSED(idPage)
}

void FrameBase::deletePages() {}

void FrameBase::deleteMonitorPages(const QString &monitorPagesIDArray)
{
    Q_UNUSED(monitorPagesIDArray)
}

void FrameBase::calTemporaryPos(int screenW, int screenH, int idPage, bool orientation, bool isMonitorOnline)
{
    Q_UNUSED(screenW)
    Q_UNUSED(screenH)
    Q_UNUSED(idPage)
    Q_UNUSED(orientation)
    Q_UNUSED(isMonitorOnline)
}

// Width and height are 0 whatever screen size calTemporaryPos() was given before. A caller that
// scales by them must treat 0 as "no area" first, since an integer division by 0 is undefined.
int FrameBase::getPageAreaRealW(int idPage, bool isMonitorOnline)
{
    Q_UNUSED(idPage)
    Q_UNUSED(isMonitorOnline)
    return 0;
}

int FrameBase::getPageAreaRealH(int idPage, bool isMonitorOnline)
{
    Q_UNUSED(idPage)
    Q_UNUSED(isMonitorOnline)
    return 0;
}

void FrameBase::deleteGroup(int idPage, int idGroup)
{
    Q_UNUSED(idPage)
    Q_UNUSED(idGroup)
}

void FrameBase::groupChannel(int idPage, int idGroup01, int idGroup02, const QString &groupName,
                             const QString &groupColor, bool isMonitorOnline)
{
    Q_UNUSED(idPage)
    Q_UNUSED(idGroup01)
    Q_UNUSED(idGroup02)
    Q_UNUSED(groupName)
    Q_UNUSED(groupColor)
    Q_UNUSED(isMonitorOnline)
}

bool FrameBase::chkExistPinStatus(int screenW, int screenH, bool orientation, bool pos, int idPage,
                                  bool isMonitorOnline)
{
    Q_UNUSED(screenW)
    Q_UNUSED(screenH)
    Q_UNUSED(orientation)
    Q_UNUSED(pos)
    Q_UNUSED(idPage)
    Q_UNUSED(isMonitorOnline)
    return false;
}

void FrameBase::chgFilterTagsMonitorWindow(int idPage, bool isMonitorOnline)
{
    Q_UNUSED(idPage)
    Q_UNUSED(isMonitorOnline)
}

// The tile pointer is neither dereferenced nor kept, here and in the three methods that follow. A
// null tile makes no difference, and the caller may delete the tile right after the call.
void FrameBase::executeChgIdentityDeviceOfMonitorWindow(MonitorChannel *tile, bool ledStatus)
{
    Q_UNUSED(tile)
    Q_UNUSED(ledStatus)
}

void FrameBase::executeChgChannelNameOfMonitorWindow(MonitorChannel *tile, const QString &channelName)
{
    Q_UNUSED(tile)
    Q_UNUSED(channelName)
}

void FrameBase::executeChgFrequencyOfMonitorWindow(MonitorChannel *tile, double frenquency)
{
    Q_UNUSED(tile)
    Q_UNUSED(frenquency)
}

// Four plain int values follow each other, so the compiler does not notice when two are swapped;
// callers must keep the order lock, micStatus, rfPower, hpf.
void FrameBase::executeChgTxParamSettingOfMonitorWindow(MonitorChannel *tile, int lock, int micStatus,
                                                        int rfPower, int hpf)
{
    Q_UNUSED(tile)
    Q_UNUSED(lock)
    Q_UNUSED(micStatus)
    Q_UNUSED(rfPower)
    Q_UNUSED(hpf)
}

// Fits savePositionGroup() and revertPositionGroup() below, which record no positions: there is
// nothing to go back to for any page.
bool FrameBase::getRevertStatus(int idPage)
{
    Q_UNUSED(idPage)
    return false;
}

QVariant FrameBase::getGroup(int idPage, bool isMonitorOnline)
{
    Q_UNUSED(idPage)
    Q_UNUSED(isMonitorOnline)
    return QVariant(QString());
}

QVariant FrameBase::getDeviceMaster()
{
    return QVariant(QString());
}

// A null QString, for which both isNull() and isEmpty() are true. The model and band name getters
// below answer the same way, so an unknown id and an unnamed device look alike to the caller.
QString FrameBase::getDeviceName(int masterID)
{
    Q_UNUSED(masterID)
    return QString();
}

// The text is not split into ids, so -1 comes back for a filled idDeviceArray as well as for an
// empty one.
int FrameBase::getIDOfLastDevice(const QString &idDeviceArray)
{
    Q_UNUSED(idDeviceArray)
    return -1;
}

QString FrameBase::getModelNameOfDevice(int idDevice)
{
    Q_UNUSED(idDevice)
    return QString();
}

QString FrameBase::getBandNameOfDevice(int idDevice)
{
    Q_UNUSED(idDevice)
    return QString();
}

// Nothing is gathered for getDeviceSetting(), which gives the same empty text before and after
// this call.
void FrameBase::collectionInfoDeviceSetting(const QString &idDeviceArray)
{
    Q_UNUSED(idDeviceArray)
}

QVariant FrameBase::getDeviceSetting()
{
    return QVariant(QString());
}

QVariant FrameBase::getEnableChannels()
{
    return QVariant(QString());
}

QString FrameBase::getValueGroupChannelCell(int indexGroup, int indexChannel)
{
    Q_UNUSED(indexGroup)
    Q_UNUSED(indexChannel)
    return QString();
}

// Does not reflect setEnableValueChannel(): after setEnableValueChannel(2, true), asking for group
// 2 still gives false.
bool FrameBase::getEnableValueChannel(int indexGroup)
{
    Q_UNUSED(indexGroup)
    return false;
}

// -1.0 marks "no frequency" in the three value getters. It is exactly representable as a double,
// so comparing with == works, but only on the untouched result: after adding a spacing of 0.5 the
// value is -0.5 and the mark is lost.
double FrameBase::getValueFrequencyOfGroupChannelInDevice(int idDevice, int indexGroup, int indexChannel)
{
    Q_UNUSED(idDevice)
    Q_UNUSED(indexGroup)
    Q_UNUSED(indexChannel)
    return -1.0;
}

double FrameBase::getValueFrequencyOfGroupChannel(int indexGroup, int indexChannel)
{
    Q_UNUSED(indexGroup)
    Q_UNUSED(indexChannel)
    return -1.0;
}

double FrameBase::getValueFrequenceFromGroupChannelIndex(int indexGroup, int indexChannel, int indexRX)
{
    Q_UNUSED(indexGroup)
    Q_UNUSED(indexChannel)
    Q_UNUSED(indexRX)
    return -1.0;
}

// -1 means "not found" and has to be tested before the result is used as an index, since Qt
// containers accept no negative index. The BK variant below follows the same rule.
int FrameBase::findIndexOfGroupAndChannelBaseOnFrequency(double freqValue, int indexRX)
{
    Q_UNUSED(freqValue)
    Q_UNUSED(indexRX)
    return -1;
}

int FrameBase::findIndexOfGroupAndChannelBKBaseOnFrequencyBK(double freqBKValue, int indexRX)
{
    Q_UNUSED(freqBKValue)
    Q_UNUSED(indexRX)
    return -1;
}

bool FrameBase::getNotificationOfDevice(int idDevice)
{
    Q_UNUSED(idDevice)
    return false;
}

// The "none" mark is the text "-1", not an empty string: isEmpty() is false and toInt() gives -1.
// getMinChannelOfGroup() does the same, whereas getValueGroupChannelCell() marks a missing value
// with a null string.
QString FrameBase::getMinChannelOfGroupInDevice(int idDevice, int indexGroup)
{
    Q_UNUSED(idDevice)
    Q_UNUSED(indexGroup)
    return QStringLiteral("-1");
}

QString FrameBase::getMinChannelOfGroup(int indexGroup)
{
    Q_UNUSED(indexGroup)
    return QStringLiteral("-1");
}

QVariant FrameBase::getListChannelOfGroup(int indexGroup)
{
    Q_UNUSED(indexGroup)
    return QVariant(QString());
}

QVariant FrameBase::getListChannelOfGroupInDevice(int idDevice, int indexGroup)
{
    Q_UNUSED(idDevice)
    Q_UNUSED(indexGroup)
    return QVariant(QString());
}

QVariant FrameBase::getListGroupOfDeviceSetting()
{
    return QVariant(QString());
}

QVariant FrameBase::getListGroupOfDevice(int idOfDevice)
{
    Q_UNUSED(idOfDevice)
    return QVariant(QString());
}

void FrameBase::applyGroupChannelFromScreen(const QVariantList &arrFreq, const QVariantList &arrGroup,
                                            const QVariantList &arrChannel)
{
    Q_UNUSED(arrFreq)
    Q_UNUSED(arrGroup)
    Q_UNUSED(arrChannel)
}

// The last four arguments are all bool, so swapped values compile without a warning. Callers have
// to follow the order import, reset, reboot, multipoint change.
void FrameBase::applyDeviceSetting(const QString &idDeviceArray, int indexTab, int indexRXReset,
                                   bool isImportGroupChannel, bool isResetGroupChannel, bool isRebootDevice,
                                   bool needChgFreOfMp)
{
    Q_UNUSED(idDeviceArray)
    Q_UNUSED(indexTab)
    Q_UNUSED(indexRXReset)
    Q_UNUSED(isImportGroupChannel)
    Q_UNUSED(isResetGroupChannel)
    Q_UNUSED(isRebootDevice)
    Q_UNUSED(needChgFreOfMp)
}

// After the device ids come four sets of group, channel and frequency, in the order 1, 2, BK1,
// BK2, which makes thirteen arguments. Group and channel are both QString, so exchanging them
// within a set goes unnoticed by the compiler.
void FrameBase::collectGroupChannelTableOfDeviceSetting(const QString &arrDeviceIDs, const QString &strGroup1,
                                                        const QString &strChannel1, double dFrequency1,
                                                        const QString &strGroup2, const QString &strChannel2,
                                                        double dFrequency2, const QString &strGroupBK1,
                                                        const QString &strChannelBK1, double dFrequencyBK1,
                                                        const QString &strGroupBK2,
                                                        const QString &strChannelBK2, double dFrequencyBK2)
{
    Q_UNUSED(arrDeviceIDs)
    Q_UNUSED(strGroup1)
    Q_UNUSED(strChannel1)
    Q_UNUSED(dFrequency1)
    Q_UNUSED(strGroup2)
    Q_UNUSED(strChannel2)
    Q_UNUSED(dFrequency2)
    Q_UNUSED(strGroupBK1)
    Q_UNUSED(strChannelBK1)
    Q_UNUSED(dFrequencyBK1)
    Q_UNUSED(strGroupBK2)
    Q_UNUSED(strChannelBK2)
    Q_UNUSED(dFrequencyBK2)
}

bool FrameBase::checkInfoGroupChannelOfDevices(const QString &arrDeviceIDs)
{
    Q_UNUSED(arrDeviceIDs)
    return false;
}

// The argument list is that of applyDeviceSetting() without isResetGroupChannel and
// needChgFreOfMp. The fifth argument is therefore isRebootDevice here but isResetGroupChannel
// there, so a call cannot simply be copied from one to the other.
bool FrameBase::checkFreqBeforeApplyDeviceSetting(const QString &idDeviceArray, int indexTab,
                                                  int indexRXReset, bool isImportGroupChannel,
                                                  bool isRebootDevice)
{
    Q_UNUSED(idDeviceArray)
    Q_UNUSED(indexTab)
    Q_UNUSED(indexRXReset)
    Q_UNUSED(isImportGroupChannel)
    Q_UNUSED(isRebootDevice)
    return false;
}

void FrameBase::cancelDeviceSetting() {}

bool FrameBase::checkExistModel(const QString &nameManufacture, const QString &nameModel,
                                const QString &nameBand)
{
    Q_UNUSED(nameManufacture)
    Q_UNUSED(nameModel)
    Q_UNUSED(nameBand)
    return false;
}

int FrameBase::getMaxManufactureID()
{
    return 0;
}

// The pointer is neither stored nor deleted, so ownership stays with the caller.
// getMaxManufactureID() still answers 0 afterwards.
void FrameBase::addNewManufacture(Manufacture *manufacture)
{
    Q_UNUSED(manufacture)
}

// Only a reference to the list is taken and its objects are left alone: they remain the caller's,
// and getListModelProfile() stays empty after this call.
void FrameBase::setDeviceLibrary(const QList<QObject *> &manufactures)
{
    Q_UNUSED(manufactures)
}

QList<QObject *> FrameBase::getListModelProfile()
{
    return QList<QObject *>();
}

QVariant FrameBase::getInterModulationSpacingList()
{
    return QVariant(QString());
}

// A loop over the result runs zero times, but first() or at(0) must not be called on it without
// checking isEmpty().
QList<Device *> FrameBase::getDeviceList()
{
    return QList<Device *>();
}

QVariant FrameBase::getDeviceListMatched(const QString &modelName, const QString &bandName,
                                         const QString &category)
{
    Q_UNUSED(modelName)
    Q_UNUSED(bandName)
    Q_UNUSED(category)
    return QVariant(QString());
}

QVariant FrameBase::deviceListImportChannel(const QString &valueMulti, bool isMonitor)
{
    Q_UNUSED(valueMulti)
    Q_UNUSED(isMonitor)
    return QVariant(QString());
}

void FrameBase::addExclusionRunning() {}

void FrameBase::deleteExclusionRunning(int idExclusion)
{
    Q_UNUSED(idExclusion)
}

// An empty list, not a list with one empty entry: its size is 0, so a selection box filled from it
// has no rows. getStates(), getAreas() and getCities() answer in the same way for any argument.
QStringList FrameBase::getCountries(const QString &strAreaName)
{
    Q_UNUSED(strAreaName)
    return QStringList();
}

QStringList FrameBase::getStates(const QString &strCountryName)
{
    Q_UNUSED(strCountryName)
    return QStringList();
}

QStringList FrameBase::getAreas()
{
    return QStringList();
}

QStringList FrameBase::getCities(const QString &strCountryName, const QString &strStateName)
{
    Q_UNUSED(strCountryName)
    Q_UNUSED(strStateName)
    return QStringList();
}

// Holds an empty QVariantList where most other getters hold an empty text, so toList() gives a
// real list of size 0. Changing it to the text form would change the type that callers receive.
QVariant FrameBase::getTVFreqList(const QString &strArea, const QString &strCountry, const QString &strState,
                                  const QString &strCity)
{
    Q_UNUSED(strArea)
    Q_UNUSED(strCountry)
    Q_UNUSED(strState)
    Q_UNUSED(strCity)
    return QVariant(QVariantList());
}

// Each call creates a separate object without passing a parent, so a value set on one is not found
// in the next. The caller has to take care of its lifetime; if the method is invoked from QML, the
// engine takes ownership of a parentless QObject.
QObject *FrameBase::getCurrentTVChannelSetting()
{
    return new TVChannelSetting();
}

int FrameBase::countNumberOfCountries()
{
    return 0;
}

// One of the few positive answers here: true comes back though no receiver is recorded, so it says
// nothing about the number of receivers.
bool FrameBase::addUserScanReceiver()
{
    return true;
}

void FrameBase::addUserScanSingle(double freqStart)
{
    Q_UNUSED(freqStart)
}

void FrameBase::clearListThresholdOfUserScan() {}

void FrameBase::executeChangeFrequenceOfMp(int mpCode, double frequence, bool byCombox)
{
    Q_UNUSED(mpCode)
    Q_UNUSED(frequence)
    Q_UNUSED(byCombox)
}

int FrameBase::chkFrequenceUsedInMP(double frequence, int tab)
{
    Q_UNUSED(frequence)
    Q_UNUSED(tab)
    return 0;
}

bool FrameBase::chkNeedApplyFreqToAllMultiPoint(int idDevice, const QString &rx, int tab)
{
    Q_UNUSED(idDevice)
    Q_UNUSED(rx)
    Q_UNUSED(tab)
    return false;
}

void FrameBase::frequencyPlanRunningListInitial() {}

QVariant FrameBase::getListHistoryName()
{
    // getListHistory() and getListChannel() return the same empty text without a trace, so this
    // line identifies the call.
    SPL_TRACE << "getListHistoryName in framebase";
    return QVariant(QString());
}

QVariant FrameBase::getListChannel()
{
    return QVariant(QString());
}

QString FrameBase::getHistoryName(int indexHis)
{
    Q_UNUSED(indexHis)
    return QString();
}

QVariant FrameBase::getFrequencyListOfNewHistory()
{
    return QVariant(QString());
}

QVariant FrameBase::getListHistory()
{
    return QVariant(QString());
}

QVariant FrameBase::getlistItemOfHistory(int indexHis)
{
    Q_UNUSED(indexHis)
    return QVariant(QString());
}

QVariant FrameBase::getFrequencyList(int indexHis, int indexHisItem)
{
    Q_UNUSED(indexHis)
    Q_UNUSED(indexHisItem)
    return QVariant(QString());
}

QVariant FrameBase::getSpacingList(int indexHis, int indexHisItem)
{
    Q_UNUSED(indexHis)
    Q_UNUSED(indexHisItem)
    return QVariant(QString());
}

bool FrameBase::getTXIMCheck(int indexHis, int indexHisItem)
{
    Q_UNUSED(indexHis)
    Q_UNUSED(indexHisItem)
    return false;
}

// The id lookup and its reverse below both use -1 for "none", so chaining them keeps the mark:
// getIdOfHistoryItemSelect(0, 0) gives -1, and passing that to getIndexOfHistoryItemFromId() gives
// -1 again.
int FrameBase::getIdOfHistoryItemSelect(int indexHis, int indexHisItem)
{
    Q_UNUSED(indexHis)
    Q_UNUSED(indexHisItem)
    return -1;
}

int FrameBase::getIndexOfHistoryItemFromId(int indexHis, int idHisItem)
{
    Q_UNUSED(indexHis)
    Q_UNUSED(idHisItem)
    return -1;
}

bool FrameBase::checkDuplicateHistoryName(const QString &newNameHis, int indexHis)
{
    Q_UNUSED(newNameHis)
    Q_UNUSED(indexHis)
    return false;
}

QString FrameBase::getLastHistoryName()
{
    return QString();
}

QString FrameBase::getFirstHistoryName()
{
    return QString();
}

// false means that nothing was deleted. With getNumberOfHistory() at 0, every indexHis is out of
// range, 0 included.
bool FrameBase::deleteHistory(int indexHis)
{
    Q_UNUSED(indexHis)
    return false;
}

int FrameBase::getNumberOfHistory()
{
    return 0;
}

bool FrameBase::compareCurrentChooseHistoryItemWithFinalApply(int indexHis, int indexHisItem)
{
    Q_UNUSED(indexHis)
    Q_UNUSED(indexHisItem)
    return false;
}

QVariant FrameBase::exclusionList()
{
    return QVariant(QString());
}

void FrameBase::exclusionListRunningInitial() {}

void FrameBase::dropReceiverToUserScan(int idDevice)
{
    Q_UNUSED(idDevice)
}

void FrameBase::executeChangeChannelName(int idDevice, const QString &rx, const QString &newChannelName)
{
    Q_UNUSED(idDevice)
    Q_UNUSED(rx)
    Q_UNUSED(newChannelName)
}

void FrameBase::executeChangeChannelNameUnmatched(int idDevice, const QString &rx,
                                                  const QString &newChannelName)
{
    Q_UNUSED(idDevice)
    Q_UNUSED(rx)
    Q_UNUSED(newChannelName)
}

void FrameBase::executeChangeChargeName(int idDevice, const QString &newChannelName)
{
    Q_UNUSED(idDevice)
    Q_UNUSED(newChannelName)
}

bool FrameBase::executeCheckResetMultipoint(int mpCode)
{
    Q_UNUSED(mpCode)
    return false;
}

void FrameBase::executeIdentityDeviceOfDeviceList(int id)
{
    Q_UNUSED(id)
}

void FrameBase::executeIdentityDeviceOfUnmatchedDevice(int id)
{
    Q_UNUSED(id)
}

void FrameBase::executeChangeLevelNotifyOfDeviceList(int id, int interval)
{
    Q_UNUSED(id)
    Q_UNUSED(interval)
}

void FrameBase::executeApplyLevelChangedWithRssiAndMultiPoint(int mpCode, int level)
{
    Q_UNUSED(mpCode)
    Q_UNUSED(level)
}

void FrameBase::executeSendFrequencyToRealDevice() {}

// No calculation is started and no signal is emitted, here and in the two methods that follow, so
// a caller must not wait for an end after one of these calls.
void FrameBase::executeCalcExecCoordination(bool isTXIM)
{
    Q_UNUSED(isTXIM)
}

void FrameBase::executeCalcExecCoordinationHistory(bool isTxsImCalc, int indexHistory)
{
    Q_UNUSED(isTxsImCalc)
    Q_UNUSED(indexHistory)
}

void FrameBase::executeCalcCheckFrequencies(bool isTXIM)
{
    Q_UNUSED(isTXIM)
}

QString FrameBase::getChannelNameOfHistoryItem(int idFreqChannel)
{
    Q_UNUSED(idFreqChannel)
    return QString();
}

QVariant FrameBase::getListFreqRangeOfTVChannel()
{
    return QVariant(QString());
}

bool FrameBase::checkExistsMatchingItemInDeviceSetting(const QString &idDeviceArray)
{
    Q_UNUSED(idDeviceArray)
    return false;
}

// Neither vector is cleared: one that comes in with three entries goes back with the same three.
// Callers should pass empty vectors if they want to read the sizes as the number of results.
void FrameBase::getListFrequencyANTUserScan(QVector<double> &outFrequency, QVector<int> &outANT)
{
    Q_UNUSED(outFrequency)
    Q_UNUSED(outANT)
    // The output parameters stay as they are.
}

void FrameBase::deleteMultiUnit(const QString &arrayDeviceID)
{
    Q_UNUSED(arrayDeviceID)
}

// The two indexes are not ordered or checked against the list. Any pair gives a null string, equal
// ones and a reversed range as well.
QString FrameBase::getListShiftDeviceId(int firstIndex, int secondIndex)
{
    Q_UNUSED(firstIndex)
    Q_UNUSED(secondIndex)
    return QString();
}

int FrameBase::countNumberOfDevices()
{
    return 0;
}

// With countNumberOfDevices() at 0, a loop from 0 up to the count never gets here. A direct call
// gets -1, and getIndexDeviceFromDeviceID() turns that into -1 again.
int FrameBase::getIDFromIndexOfDeviceInDeviceList(int indexDevice)
{
    Q_UNUSED(indexDevice)
    return -1;
}

int FrameBase::getIndexDeviceFromDeviceID(int deviceID)
{
    Q_UNUSED(deviceID)
    return -1;
}

QString FrameBase::getTypeOfDeviceFromID(int idDevice)
{
    Q_UNUSED(idDevice)
    return QString();
}

QString FrameBase::getListShiftInclusionId(int firstIndex, int secondIndex)
{
    Q_UNUSED(firstIndex)
    Q_UNUSED(secondIndex)
    return QString();
}

int FrameBase::getIndexInclusionFromInclusionID(int inclusionID)
{
    Q_UNUSED(inclusionID)
    return -1;
}

QString FrameBase::getListShiftExclusionId(int firstIndex, int secondIndex)
{
    Q_UNUSED(firstIndex)
    Q_UNUSED(secondIndex)
    return QString();
}

int FrameBase::getIndexExclusionFromExclusionID(int exclusionID)
{
    Q_UNUSED(exclusionID)
    return -1;
}

QVariant FrameBase::deviceList()
{
    return QVariant(QString());
}

QVariant FrameBase::channelList()
{
    return QVariant(QString());
}

void FrameBase::deleteUnit(int id)
{
    Q_UNUSED(id)
}

void FrameBase::addTagForChannel(int idDevice, int idChannel, int tagID)
{
    Q_UNUSED(idDevice)
    Q_UNUSED(idChannel)
    Q_UNUSED(tagID)
}

// Returns 1, where the other int methods here use 0 or -1, whatever the arguments are. A caller
// that tests for a value above 0 takes the positive branch, and multiPoint is not kept.
int FrameBase::changeMultiPoint(int idDevice, int idChannel, int multiPoint, const QString &category)
{
    Q_UNUSED(idDevice)
    Q_UNUSED(idChannel)
    Q_UNUSED(multiPoint)
    Q_UNUSED(category)
    return 1;
}

// ---- Found devices and matching ----------------------------------------------------------

void FrameBase::updateMatchedDevice(int idReceive, int idDrag, bool status, int typeStatus)
{
    Q_UNUSED(idReceive)
    Q_UNUSED(idDrag)
    Q_UNUSED(status)
    Q_UNUSED(typeStatus)
}

void FrameBase::unmatchDevice(int id)
{
    Q_UNUSED(id)
}

void FrameBase::unmatchAllDeviceMatching() {}

// The list is only referenced and not copied, so the caller may discard it after the call;
// unmatchedDevice() stays empty.
void FrameBase::refreshUnmatchedDevice(const QList<DetectedDevice::DetectedDeviceDetail> &details)
{
    Q_UNUSED(details)
}

void FrameBase::updateIpAddress(const QString &ipAddress)
{
    Q_UNUSED(ipAddress)
}

void FrameBase::updateSubnetmask(const QString &subnetmask)
{
    Q_UNUSED(subnetmask)
}

// Three ids come first and then three names, both in the order manufacturer, model, band. The ids
// are plain int values, so a swap compiles silently.
void FrameBase::addUnit(int manufactureID, int modelID, int bandID, const QString &manuName,
                        const QString &modelName, const QString &bandName, int idInclusion,
                        const QString &nameInclusion, bool backup, int numberActive)
{
    Q_UNUSED(manufactureID)
    Q_UNUSED(modelID)
    Q_UNUSED(bandID)
    Q_UNUSED(manuName)
    Q_UNUSED(modelName)
    Q_UNUSED(bandName)
    Q_UNUSED(idInclusion)
    Q_UNUSED(nameInclusion)
    Q_UNUSED(backup)
    Q_UNUSED(numberActive)
}

bool FrameBase::updateFrequencyValuesForChannelList(int indexHis, int indexHisItem)
{
    Q_UNUSED(indexHis)
    Q_UNUSED(indexHisItem)
    return false;
}

void FrameBase::selectDeviceOnUnmatchedDeviceDetected(int id)
{
    Q_UNUSED(id)
}

void FrameBase::setAndFilterTags(bool value)
{
    Q_UNUSED(value)
}

void FrameBase::removeTagForDevice(int id, int tagID)
{
    Q_UNUSED(id)
    Q_UNUSED(tagID)
}

void FrameBase::removeTagForChannel(int idDevice, int idChannel, int idTag)
{
    Q_UNUSED(idDevice)
    Q_UNUSED(idChannel)
    Q_UNUSED(idTag)
}

void FrameBase::sortChannelOfDeviceList(int id, int nColumnIndex, bool bSortUp)
{
    Q_UNUSED(id)
    Q_UNUSED(nColumnIndex)
    Q_UNUSED(bSortUp)
}

void FrameBase::sortChannelOfUnmatchedDeviceDetected(int id, int nColumnIndex, bool bSortUp)
{
    Q_UNUSED(id)
    Q_UNUSED(nColumnIndex)
    Q_UNUSED(bSortUp)
}

void FrameBase::sortDeviceOfDeviceList(int nColumnIndex, bool sortUp)
{
    Q_UNUSED(nColumnIndex)
    Q_UNUSED(sortUp)
}

void FrameBase::sortDeviceOfCategory(int nColumnIndex, bool sortUp, const QString &category)
{
    Q_UNUSED(nColumnIndex)
    Q_UNUSED(sortUp)
    Q_UNUSED(category)
}

void FrameBase::sortDeviceOfUnmatchedDeviceDetected(int nColumnIndex, bool sortUp)
{
    Q_UNUSED(nColumnIndex)
    Q_UNUSED(sortUp)
}

void FrameBase::resetRX(int rxNumber)
{
    Q_UNUSED(rxNumber)
}

void FrameBase::resetGroupChannel() {}

// The value is not kept: after setting 500.0 for group 1, channel 1,
// getValueFrequencyOfGroupChannel(1, 1) still gives -1.0.
void FrameBase::setFrequencyValueForGroupChannel(int indexGroup, int indexChannel, double newFreq)
{
    Q_UNUSED(indexGroup)
    Q_UNUSED(indexChannel)
    Q_UNUSED(newFreq)
}

void FrameBase::setEnableValueChannel(int indexGroup, bool value)
{
    Q_UNUSED(indexGroup)
    Q_UNUSED(value)
}

bool FrameBase::updateIndexGroupChannelUsing()
{
    return false;
}

// Marking a page, or all pages with checkChangeAll(), leaves getNumChecked() at 0 and
// getPageListChecked() empty.
void FrameBase::checkChange(bool value, int idPage)
{
    Q_UNUSED(value)
    Q_UNUSED(idPage)
}

void FrameBase::checkChangeAll(bool value)
{
    Q_UNUSED(value)
}

void FrameBase::importChannelToMonitorList(int idPage)
{
    Q_UNUSED(idPage)
}

void FrameBase::unGroup(int idPage, int idGroup, bool isMonitorOnline)
{
    Q_UNUSED(idPage)
    Q_UNUSED(idGroup)
    Q_UNUSED(isMonitorOnline)
}

void FrameBase::savePositionGroup(int idPage)
{
    Q_UNUSED(idPage)
}

void FrameBase::revertPositionGroup(int idPage)
{
    Q_UNUSED(idPage)
}

void FrameBase::sortMonitorChannel(int idPage, int idSort, bool ascending)
{
    Q_UNUSED(idPage)
    Q_UNUSED(idSort)
    Q_UNUSED(ascending)
}

// The status comes first and the ids run from the inside out: channel, group, page. unGroup() and
// deleteGroup() start with the page instead, and since all are int the compiler does not report a
// mixed-up order.
void FrameBase::updateChannelPinStatus(bool status, int idChannel, int idGroup, int idPage)
{
    Q_UNUSED(status)
    Q_UNUSED(idChannel)
    Q_UNUSED(idGroup)
    Q_UNUSED(idPage)
}

void FrameBase::resetAllPinStatus(bool status, int idPage, bool isMonitorOnline)
{
    Q_UNUSED(status)
    Q_UNUSED(idPage)
    Q_UNUSED(isMonitorOnline)
}

void FrameBase::summarizeDeviceByMP(const QString &category)
{
    Q_UNUSED(category)
}

void FrameBase::sortMultiPointDataLst(int idSort)
{
    Q_UNUSED(idSort)
}

// Takes several device ids as one text, where chkNeedApplyFreqToAllMultiPoint() takes a single id
// with a receiver and a tab. Both answer false, so a caller that asks first does not go on to the
// other points.
bool FrameBase::chkNeedApplyFreqToAllMultiPointLst(const QString &lstDeviceId)
{
    Q_UNUSED(lstDeviceId)
    return false;
}
