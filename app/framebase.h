/*
 * Lets the controller make one call whichever tab is showing: through a FrameBase pointer the call
 * lands in the current screen's override, or in the base body when that screen has none. No method
 * is pure virtual, so a screen replaces just what it needs, but a replacement whose signature
 * differs from the one here becomes a separate method unless it is marked override. The methods
 * ahead of the virtual block run the same code on every tab. The class declares no data members;
 * the shared operations reach their data through currentDataManager(), whose result can be null.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "communication/detecteddevice.h"

// These four types appear below only as pointers or as pointer elements of a list, so naming them
// is enough here. A source file that looks inside one of them has to include its header itself.
class DataManager;
class Device;
class Manufacture;
class MonitorChannel;

// The interface through which the controller reaches the screen object of the
// current tab. Every operation here is what a tab-dependent controller request
// means on a tab that does not replace it: as a rule nothing, with a neutral
// result (an empty text variant, 0, -1, false, an empty text). The screens
// DeviceListTab, FrequencyCoordinationTab and MonitorTab replace the
// operations that mean something on their tab.
//
// The operations keep the names and arguments of the controller requests that
// dispatch to them; an operation is added here together with its data-manager
// operation.
class FrameBase : public QObject
{
    Q_OBJECT

public:
    // A screen given a parent is deleted with that parent, by the usual QObject rule; without one,
    // whoever created it must delete it.
    explicit FrameBase(QObject *parent = nullptr);
    // Virtual through QObject, so deleting a screen through a FrameBase pointer still runs the
    // screen's own destructor.
    ~FrameBase() override;

    // ---- Shared by every tab: forwarded to the data manager --------------------------
    bool addTagToTagList(const QString &strTagname, const QString &strTagColor);
    // Not virtual, like its neighbours in this block: a method of the same name in a screen would
    // only hide it, and calls through a FrameBase pointer would still come here.
    void deleteTagOnTagList(int tagID);
    // False (and nothing changes) when another tag already bears the name.
    bool editTagOnTagList(int tagID, const QString &strTagName, const QString &strTagColor);
    QVariant getPrefernecePageList();
    QVariant getTagList();
    QVariant getTagListWithoutBackup();
    // Stays the same on every tab, unlike the virtual sorts further down, such as
    // sortDeviceOfUnmatchedDeviceDetected, which depend on the current screen.
    void sortDeviceOfCategoryUnmatchedDeviceDetected(int nColumnIndex, bool sortUp, const QString &category);

    // ---- Tab-dependent operations, replaced by the screens ---------------------------
    virtual QVariant deviceList();
    // FrequencyCoordinationTab answers this with the data manager's channelListForReport(), so
    // look there when the content of its list has to change.
    virtual QVariant channelList();
    // The screen decides what the id refers to. FrequencyCoordinationTab takes it as a channel id:
    // deleteUnit(12) there asks for channel 12 of the channel list to be deleted, not device 12.
    // The caller must therefore pick the id to suit the current tab.
    virtual void deleteUnit(int id);
    // FrequencyCoordinationTab ignores idDevice and finds the channel by idChannel alone. Pass
    // both ids all the same, since the caller cannot tell through this interface which of them the
    // current screen uses.
    virtual void addTagForChannel(int idDevice, int idChannel, int tagID);
    // FrequencyCoordinationTab uses only idChannel and multiPoint and returns the data manager's
    // int unchanged. A new meaning for that number must suit the callers on all tabs.
    virtual int changeMultiPoint(int idDevice, int idChannel, int multiPoint, const QString &category);
    virtual QVariant deviceListCategory(bool haveSort);
    virtual QVariant unmatchedDevice();
    // Several ids travel in one text. FrequencyCoordinationTab passes it on without parsing it, so
    // its format is agreed between the caller and the data manager; the same holds for the
    // inclusions and channels below.
    virtual void deleteMultiExclusions(const QString &exclusionIDArray);
    virtual void deleteMultiInclusions(const QString &inclusionIDArray);
    virtual void deleteMultiChannels(const QString &channelIDArray);
    virtual QVariant getManufactureQuickcheck();
    // The quick-check lists build on each other: the manufactures need no argument, the models
    // need a manufactureID and the bands need both ids. A caller must hold the earlier choices
    // before it asks for the next list.
    virtual QVariant getModelQuickcheck(int manufactureID);
    virtual QVariant getBandQuickcheck(int manufactureID, int modelID);
    virtual bool checkExistsMatchingItemInDeviceList(const QString &model, const QString &band,
                                                     const QString &ipAdress, const QString &category,
                                                     const QString &macAddress, int deviceID);
    virtual void dragAddNewDeviceToDeviceList(int idUDD, int idDroppedDevice);
    virtual int getIDOfNewDevice();
    virtual QVariant getDraggingUnit();
    virtual void addTagForDevice(int id, int tagID);
    // Unlike addTagToTagList, this one is virtual and returns an int instead of a bool, so the two
    // cannot be exchanged: a non-zero int read as a bool is true, even -1.
    virtual int AddTagAndGetTagID(const QString &strTagName, const QString &strTagColor);
    virtual int getMaxIDOfDeviceList();
    virtual int getMaxIDOfPageList();
    virtual int getMaxIDOfTagList();
    virtual bool checkDuplicatePageList(const QString &name);
    virtual QVariant exclusionListRunning(bool includeTV, bool includeUS);
    virtual QVariant getListInclusionChecked();
    virtual int getNumberOfPagelist();
    virtual int getNumChecked();
    virtual bool addPage(const QString &pageName);
    virtual bool editPage(int idPage, const QString &newName);
    virtual void addGroup(int idPage, int idDevice, int idChannel);
    virtual bool editGroup(int idPage, int idGroup, const QString &groupName, const QString &groupColor,
                           bool isMonitorOnline);
    virtual QVariant getPageList();
    virtual QVariant getPageListChecked();
    virtual void deletePage(int idPage);
    virtual void deletePages();
    virtual void deleteMonitorPages(const QString &monitorPagesIDArray);
    virtual void calTemporaryPos(int screenW, int screenH, int idPage, bool orientation,
                                 bool isMonitorOnline);
    virtual int getPageAreaRealW(int idPage, bool isMonitorOnline);
    virtual int getPageAreaRealH(int idPage, bool isMonitorOnline);
    virtual void deleteGroup(int idPage, int idGroup);
    virtual void groupChannel(int idPage, int idGroup01, int idGroup02, const QString &groupName,
                              const QString &groupColor, bool isMonitorOnline);
    virtual bool chkExistPinStatus(int screenW, int screenH, bool orientation, bool pos, int idPage,
                                   bool isMonitorOnline);
    virtual void chgFilterTagsMonitorWindow(int idPage, bool isMonitorOnline);
    // This and the next three operations take the tile itself, not page and group ids as editGroup
    // does, so the caller must hold a MonitorChannel that stays alive for the whole call.
    virtual void executeChgIdentityDeviceOfMonitorWindow(MonitorChannel *tile, bool ledStatus);
    virtual void executeChgChannelNameOfMonitorWindow(MonitorChannel *tile, const QString &channelName);
    virtual void executeChgFrequencyOfMonitorWindow(MonitorChannel *tile, double frenquency);
    virtual void executeChgTxParamSettingOfMonitorWindow(MonitorChannel *tile, int lock, int micStatus,
                                                         int rfPower, int hpf);
    virtual bool getRevertStatus(int idPage);
    virtual QVariant getGroup(int idPage, bool isMonitorOnline);
    virtual QVariant getDeviceMaster();
    virtual QString getDeviceName(int masterID);
    virtual int getIDOfLastDevice(const QString &idDeviceArray);
    virtual QString getModelNameOfDevice(int idDevice);
    virtual QString getBandNameOfDevice(int idDevice);
    virtual void collectionInfoDeviceSetting(const QString &idDeviceArray);
    virtual QVariant getDeviceSetting();
    virtual QVariant getEnableChannels();
    virtual QString getValueGroupChannelCell(int indexGroup, int indexChannel);
    virtual bool getEnableValueChannel(int indexGroup);
    virtual double getValueFrequencyOfGroupChannelInDevice(int idDevice, int indexGroup, int indexChannel);
    virtual double getValueFrequencyOfGroupChannel(int indexGroup, int indexChannel);
    virtual double getValueFrequenceFromGroupChannelIndex(int indexGroup, int indexChannel, int indexRX);
    virtual int findIndexOfGroupAndChannelBaseOnFrequency(double freqValue, int indexRX);
    virtual int findIndexOfGroupAndChannelBKBaseOnFrequencyBK(double freqBKValue, int indexRX);
    virtual bool getNotificationOfDevice(int idDevice);
    virtual QString getMinChannelOfGroupInDevice(int idDevice, int indexGroup);
    virtual QString getMinChannelOfGroup(int indexGroup);
    virtual QVariant getListChannelOfGroup(int indexGroup);
    virtual QVariant getListChannelOfGroupInDevice(int idDevice, int indexGroup);
    virtual QVariant getListGroupOfDeviceSetting();
    virtual QVariant getListGroupOfDevice(int idOfDevice);
    virtual void applyGroupChannelFromScreen(const QVariantList &arrFreq, const QVariantList &arrGroup,
                                             const QVariantList &arrChannel);
    // Two ints and four bools stand side by side, so exchanged arguments still compile. Check the
    // order at each call, and keep it the same in the overrides, where parameter names are not
    // compared.
    virtual void applyDeviceSetting(const QString &idDeviceArray, int indexTab, int indexRXReset,
                                    bool isImportGroupChannel, bool isResetGroupChannel, bool isRebootDevice,
                                    bool needChgFreOfMp);
    // The arguments are four triples of group, channel and frequency, in the order 1, 2, BK1, BK2.
    // As the triples have the same types, passing BK1 in the place of 2 compiles unnoticed.
    virtual void collectGroupChannelTableOfDeviceSetting(
        const QString &arrDeviceIDs, const QString &strGroup1, const QString &strChannel1, double dFrequency1,
        const QString &strGroup2, const QString &strChannel2, double dFrequency2, const QString &strGroupBK1,
        const QString &strChannelBK1, double dFrequencyBK1, const QString &strGroupBK2,
        const QString &strChannelBK2, double dFrequencyBK2);
    virtual bool checkInfoGroupChannelOfDevices(const QString &arrDeviceIDs);
    // The arguments are not simply those of applyDeviceSetting: the fifth is isRebootDevice here
    // but isResetGroupChannel there, and needChgFreOfMp is absent. Copying a call from one to the
    // other can shift a flag without a compile error.
    virtual bool checkFreqBeforeApplyDeviceSetting(const QString &idDeviceArray, int indexTab,
                                                   int indexRXReset, bool isImportGroupChannel,
                                                   bool isRebootDevice);
    virtual void cancelDeviceSetting();
    virtual bool checkExistModel(const QString &nameManufacture, const QString &nameModel,
                                 const QString &nameBand);
    virtual int getMaxManufactureID();
    virtual void addNewManufacture(Manufacture *manufacture);
    // The list is returned by value but holds pointers: changing the list leaves the source list
    // alone, while changing an element changes the shared object. The elements are plain QObject
    // pointers, so a caller needs a cast such as qobject_cast to reach the concrete type.
    virtual QList<QObject *> getListModelProfile();
    virtual void setDeviceLibrary(const QList<QObject *> &manufactures);
    virtual QVariant getInterModulationSpacingList();
    // The typed counterpart of deviceList() for C++ callers. Taking an entry out of the returned
    // copy does not remove the device from the list it was copied from.
    virtual QList<Device *> getDeviceList();
    virtual QVariant getDeviceListMatched(const QString &modelName, const QString &bandName,
                                          const QString &category);
    virtual QVariant deviceListImportChannel(const QString &valueMulti, bool isMonitor);
    virtual void addExclusionRunning();
    virtual void deleteExclusionRunning(int idExclusion);
    virtual QStringList getCountries(const QString &strAreaName);
    virtual QStringList getStates(const QString &strCountryName);
    virtual QStringList getAreas();
    // Places are passed by name, not by id. A city is looked up by country and state without the
    // area, whereas getTVFreqList takes all four names.
    virtual QStringList getCities(const QString &strCountryName, const QString &strStateName);
    virtual QVariant getTVFreqList(const QString &strArea, const QString &strCountry, const QString &strState,
                                   const QString &strCity);
    virtual QObject *getCurrentTVChannelSetting();
    virtual int countNumberOfCountries();
    virtual bool addUserScanReceiver();
    virtual void addUserScanSingle(double freqStart);
    virtual void clearListThresholdOfUserScan();
    virtual void executeChangeFrequenceOfMp(int mpCode, double frequence, bool byCombox);
    // A default argument is chosen by the static type of the pointer, not by the override that
    // runs. A call with only a frequency through FrameBase passes tab 0, even if a screen declares
    // another default, so overrides should repeat this value or leave it out.
    virtual int chkFrequenceUsedInMP(double frequence, int tab = 0);
    virtual bool chkNeedApplyFreqToAllMultiPoint(int idDevice, const QString &rx, int tab);
    virtual void frequencyPlanRunningListInitial();
    virtual QVariant getListHistoryName();
    virtual QVariant getListChannel();
    virtual QString getHistoryName(int indexHis);
    virtual QVariant getFrequencyListOfNewHistory();
    virtual QVariant getListHistory();
    virtual QVariant getlistItemOfHistory(int indexHis);
    virtual QVariant getFrequencyList(int indexHis, int indexHisItem);
    virtual QVariant getSpacingList(int indexHis, int indexHisItem);
    virtual bool getTXIMCheck(int indexHis, int indexHisItem);
    virtual int getIdOfHistoryItemSelect(int indexHis, int indexHisItem);
    // Goes the opposite way to getIdOfHistoryItemSelect: item id to item index. The history itself
    // is given by index in both, so only the item part is translated.
    virtual int getIndexOfHistoryItemFromId(int indexHis, int idHisItem);
    virtual bool checkDuplicateHistoryName(const QString &newNameHis, int indexHis);
    virtual QString getLastHistoryName();
    virtual QString getFirstHistoryName();
    virtual bool deleteHistory(int indexHis);
    virtual int getNumberOfHistory();
    virtual bool compareCurrentChooseHistoryItemWithFinalApply(int indexHis, int indexHisItem);
    virtual QVariant exclusionList();
    virtual void exclusionListRunningInitial();
    virtual void dropReceiverToUserScan(int idDevice);
    virtual void executeChangeChannelName(int idDevice, const QString &rx, const QString &newChannelName);
    virtual void executeChangeChannelNameUnmatched(int idDevice, const QString &rx,
                                                   const QString &newChannelName);
    virtual void executeChangeChargeName(int idDevice, const QString &newChannelName);
    virtual bool executeCheckResetMultipoint(int mpCode);
    virtual void executeIdentityDeviceOfDeviceList(int id);
    virtual void executeIdentityDeviceOfUnmatchedDevice(int id);
    virtual void executeChangeLevelNotifyOfDeviceList(int id, int interval);
    virtual void executeApplyLevelChangedWithRssiAndMultiPoint(int mpCode, int level);
    virtual void executeSendFrequencyToRealDevice();
    virtual void executeCalcExecCoordination(bool isTXIM);
    virtual void executeCalcExecCoordinationHistory(bool isTxsImCalc, int indexHistory);
    virtual void executeCalcCheckFrequencies(bool isTXIM);
    virtual QString getChannelNameOfHistoryItem(int idFreqChannel);
    virtual QVariant getListFreqRangeOfTVChannel();
    virtual bool checkExistsMatchingItemInDeviceSetting(const QString &idDeviceArray);
    // The results come back through the two vectors, and the void return does not tell whether the
    // current screen filled them. Pass empty vectors and look at their sizes afterwards.
    virtual void getListFrequencyANTUserScan(QVector<double> &outFrequency, QVector<int> &outANT);
    virtual void deleteMultiUnit(const QString &arrayDeviceID);
    // Takes two list indexes, not ids. A caller that holds device ids converts each with
    // getIndexDeviceFromDeviceID first; the inclusion and exclusion variants below pair up in the
    // same way.
    virtual QString getListShiftDeviceId(int firstIndex, int secondIndex);
    virtual int countNumberOfDevices();
    virtual int getIDFromIndexOfDeviceInDeviceList(int indexDevice);
    virtual int getIndexDeviceFromDeviceID(int deviceID);
    virtual QString getTypeOfDeviceFromID(int idDevice);
    virtual QString getListShiftInclusionId(int firstIndex, int secondIndex);
    virtual int getIndexInclusionFromInclusionID(int inclusionID);
    virtual QString getListShiftExclusionId(int firstIndex, int secondIndex);
    virtual int getIndexExclusionFromExclusionID(int exclusionID);

    // ---- Found devices and matching ---------------------------------------------------
    // Merge of found device idDrag into unit idReceive (Device List and Monitor tabs).
    virtual void updateMatchedDevice(int idReceive, int idDrag, bool status, int typeStatus);
    virtual void unmatchDevice(int id);
    virtual void unmatchAllDeviceMatching();
    // Rebuilds the found devices from the devices now seen on the network.
    virtual void refreshUnmatchedDevice(const QList<DetectedDevice::DetectedDeviceDetail> &details);
    virtual void updateIpAddress(const QString &ipAddress);
    virtual void updateSubnetmask(const QString &subnetmask);
    // Three ids come first, then the three names in the same order: manufacture, model, band.
    // FrequencyCoordinationTab drops idInclusion and nameInclusion, so callers must not count on
    // the inclusion taking effect on every tab.
    virtual void addUnit(int manufactureID, int modelID, int bandID, const QString &manuName,
                         const QString &modelName, const QString &bandName, int idInclusion,
                         const QString &nameInclusion, bool backup, int numberActive);
    virtual bool updateFrequencyValuesForChannelList(int indexHis, int indexHisItem);
    virtual void selectDeviceOnUnmatchedDeviceDetected(int id);
    virtual void setAndFilterTags(bool value);
    virtual void removeTagForDevice(int id, int tagID);
    virtual void removeTagForChannel(int idDevice, int idChannel, int idTag);
    virtual void sortChannelOfDeviceList(int id, int nColumnIndex, bool bSortUp);
    virtual void sortChannelOfUnmatchedDeviceDetected(int id, int nColumnIndex, bool bSortUp);
    virtual void sortDeviceOfDeviceList(int nColumnIndex, bool sortUp);
    virtual void sortDeviceOfCategory(int nColumnIndex, bool sortUp, const QString &category);
    virtual void sortDeviceOfUnmatchedDeviceDetected(int nColumnIndex, bool sortUp);
    // ---- Device Settings working copy ---------------------------------------------------
    virtual void resetRX(int rxNumber);
    virtual void resetGroupChannel();
    virtual void setFrequencyValueForGroupChannel(int indexGroup, int indexChannel, double newFreq);
    virtual void setEnableValueChannel(int indexGroup, bool value);
    virtual bool updateIndexGroupChannelUsing();
    // ---- Monitor pages, groups and multipoint summaries ---------------------------------
    virtual void checkChange(bool value, int idPage);
    virtual void checkChangeAll(bool value);
    virtual void importChannelToMonitorList(int idPage);
    virtual void unGroup(int idPage, int idGroup, bool isMonitorOnline);
    virtual void savePositionGroup(int idPage);
    virtual void revertPositionGroup(int idPage);
    virtual void sortMonitorChannel(int idPage, int idSort, bool ascending);
    // The ids run from channel out to page, the reverse of editGroup and deleteGroup, which start
    // with the page. All three are ints, so a call written in the other order compiles and
    // addresses the wrong item.
    virtual void updateChannelPinStatus(bool status, int idChannel, int idGroup, int idPage);
    virtual void resetAllPinStatus(bool status, int idPage, bool isMonitorOnline);
    virtual void summarizeDeviceByMP(const QString &category);
    virtual void sortMultiPointDataLst(int idSort);
    // Takes several device ids in one text and no receiver or tab, unlike
    // chkNeedApplyFreqToAllMultiPoint, which asks about one device, one rx and one tab.
    virtual bool chkNeedApplyFreqToAllMultiPointLst(const QString &lstDeviceId);

protected:
    // The controller's data manager, asked for on every call (null before start-up).
    static DataManager *currentDataManager();
};
