/*
 * Puts one tab behind the FrameBase interface: a caller that holds a FrameBase pointer reaches
 * these versions by virtual dispatch and need not know which tab answers. Requests come in as ids,
 * positions and strings, and answers go back as return values, many of them wrapped in QVariant.
 * The one piece of state declared here is a cached pointer that dataManager() fills on its first
 * call, so method bodies should take the manager from that accessor. getAllIDOfDeviceList() stands
 * apart from the overrides and is called through a DeviceListTab pointer.
 */
#pragma once

#include "framebase.h"

// The screen object of the Device List tab: while that tab is current the controller
// passes it the tab-dependent requests, which it carries out on the project's device list, the found devices,
// the receiver-settings dialog and the model profiles, all held by the data manager. It keeps no model data
// and emits nothing.
class DeviceListTab : public FrameBase
{
    Q_OBJECT

public:
    // explicit keeps a plain QObject pointer from being converted silently into a tab object.
    explicit DeviceListTab(QObject *parent = nullptr);

    // ---- Replaced operations of FrameBase ---------------------------------------------
    QVariant deviceList() override;
    // Keep override on these declarations: if a parameter type changes in FrameBase alone, the
    // build then stops here. Without the keyword the method would become an unrelated function and
    // calls through the base would run the base version.
    void deleteUnit(int id) override;
    void addTagForChannel(int idDevice, int idChannel, int tagID) override;
    int changeMultiPoint(int idDevice, int idChannel, int multiPoint, const QString &category) override;
    QVariant deviceListCategory(bool haveSort) override;
    QVariant unmatchedDevice() override;
    void deleteMultiInclusions(const QString &inclusionIDArray) override;
    // Five strings stand in a row (model, band, IP address, category, MAC address), so a call with
    // two of them swapped still compiles. Check the order at each call.
    bool checkExistsMatchingItemInDeviceList(const QString &model, const QString &band,
                                             const QString &ipAdress, const QString &category,
                                             const QString &macAddress, int deviceID) override;
    // Both arguments are plain int but stand for different things, first the found device and then
    // the device it was dropped on; the compiler does not notice a swap.
    void dragAddNewDeviceToDeviceList(int idUDD, int idDroppedDevice) override;
    int getIDOfNewDevice() override;
    QVariant getDraggingUnit() override;
    void selectDeviceOnUnmatchedDeviceDetected(int id) override;
    void setAndFilterTags(bool value) override;
    void removeTagForDevice(int id, int tagID) override;
    void removeTagForChannel(int idDevice, int idChannel, int idTag) override;
    void sortChannelOfDeviceList(int id, int nColumnIndex, bool bSortUp) override;
    void sortChannelOfUnmatchedDeviceDetected(int id, int nColumnIndex, bool bSortUp) override;
    void sortDeviceOfDeviceList(int nColumnIndex, bool sortUp) override;
    void sortDeviceOfCategory(int nColumnIndex, bool sortUp, const QString &category) override;
    void sortDeviceOfUnmatchedDeviceDetected(int nColumnIndex, bool sortUp) override;
    void updateSubnetmask(const QString &subnetmask) override;
    void addUnit(int manufactureID, int modelID, int bandID, const QString &manuName,
                 const QString &modelName, const QString &bandName, int idInclusion,
                 const QString &nameInclusion, bool backup, int numberActive) override;
    void resetRX(int rxNumber) override;
    void resetGroupChannel() override;
    void setFrequencyValueForGroupChannel(int indexGroup, int indexChannel, double newFreq) override;
    void setEnableValueChannel(int indexGroup, bool value) override;
    bool updateIndexGroupChannelUsing() override;
    void addTagForDevice(int id, int tagID) override;
    int AddTagAndGetTagID(const QString &strTagName, const QString &strTagColor) override;
    int getMaxIDOfDeviceList() override;
    int getMaxIDOfTagList() override;
    QVariant getDeviceMaster() override;
    QString getDeviceName(int masterID) override;
    int getIDOfLastDevice(const QString &idDeviceArray) override;
    QString getModelNameOfDevice(int idDevice) override;
    QString getBandNameOfDevice(int idDevice) override;
    void collectionInfoDeviceSetting(const QString &idDeviceArray) override;
    QVariant getDeviceSetting() override;
    QVariant getEnableChannels() override;
    QString getValueGroupChannelCell(int indexGroup, int indexChannel) override;
    bool getEnableValueChannel(int indexGroup) override;
    double getValueFrequencyOfGroupChannelInDevice(int idDevice, int indexGroup, int indexChannel) override;
    // No device id is passed, unlike in getValueFrequencyOfGroupChannelInDevice(), so the answer
    // depends on state kept outside the arguments.
    double getValueFrequencyOfGroupChannel(int indexGroup, int indexChannel) override;
    double getValueFrequenceFromGroupChannelIndex(int indexGroup, int indexChannel, int indexRX) override;
    int findIndexOfGroupAndChannelBaseOnFrequency(double freqValue, int indexRX) override;
    int findIndexOfGroupAndChannelBKBaseOnFrequencyBK(double freqBKValue, int indexRX) override;
    bool getNotificationOfDevice(int idDevice) override;
    QString getMinChannelOfGroupInDevice(int idDevice, int indexGroup) override;
    QString getMinChannelOfGroup(int indexGroup) override;
    QVariant getListChannelOfGroup(int indexGroup) override;
    QVariant getListChannelOfGroupInDevice(int idDevice, int indexGroup) override;
    QVariant getListGroupOfDeviceSetting() override;
    QVariant getListGroupOfDevice(int idOfDevice) override;
    // The three lists hold QVariant items, so neither their element types nor equal lengths are
    // checked at compile time.
    void applyGroupChannelFromScreen(const QVariantList &arrFreq, const QVariantList &arrGroup,
                                     const QVariantList &arrChannel) override;
    // int and bool convert into each other silently, so an argument put one place too early or too
    // late still compiles. Keep the order of the two indexes and four flags in step with
    // FrameBase.
    void applyDeviceSetting(const QString &idDeviceArray, int indexTab, int indexRXReset,
                            bool isImportGroupChannel, bool isResetGroupChannel, bool isRebootDevice,
                            bool needChgFreOfMp) override;
    // After the device ids come four sets of group, channel and frequency, in the order 1, 2, BK1,
    // BK2. Each set has the same types (string, string, double), so exchanging two whole sets goes
    // unnoticed by the compiler.
    void collectGroupChannelTableOfDeviceSetting(const QString &arrDeviceIDs, const QString &strGroup1,
                                                 const QString &strChannel1, double dFrequency1,
                                                 const QString &strGroup2, const QString &strChannel2,
                                                 double dFrequency2, const QString &strGroupBK1,
                                                 const QString &strChannelBK1, double dFrequencyBK1,
                                                 const QString &strGroupBK2, const QString &strChannelBK2,
                                                 double dFrequencyBK2) override;
    bool checkInfoGroupChannelOfDevices(const QString &arrDeviceIDs) override;
    // The argument list is not a prefix of applyDeviceSetting(): the fifth argument is
    // isRebootDevice here but isResetGroupChannel there. Copying a call from one to the other
    // therefore needs the flags matched by name.
    bool checkFreqBeforeApplyDeviceSetting(const QString &idDeviceArray, int indexTab, int indexRXReset,
                                           bool isImportGroupChannel, bool isRebootDevice) override;
    void cancelDeviceSetting() override;
    bool checkExistModel(const QString &nameManufacture, const QString &nameModel,
                         const QString &nameBand) override;
    int getMaxManufactureID() override;
    // Takes a raw pointer, so the signature does not say who deletes the object; settle that from
    // the implementation before changing a caller.
    void addNewManufacture(Manufacture *manufacture) override;
    QList<QObject *> getListModelProfile() override;
    void setDeviceLibrary(const QList<QObject *> &manufactures) override;
    QVariant getInterModulationSpacingList() override;
    // The list is returned by value but its items are pointers: adding to or removing from the
    // returned list leaves the source list alone, while a change made to a Device is seen by
    // everyone who holds it.
    QList<Device *> getDeviceList() override;
    QVariant getDeviceListMatched(const QString &modelName, const QString &bandName,
                                  const QString &category) override;
    void executeChangeFrequenceOfMp(int mpCode, double frequence, bool byCombox) override;
    // A default argument is chosen by the static type of the caller's pointer, not by the override
    // that runs. A call through FrameBase uses the default declared there, so the two declarations
    // should agree.
    int chkFrequenceUsedInMP(double frequence, int tab = 0) override;
    bool chkNeedApplyFreqToAllMultiPoint(int idDevice, const QString &rx, int tab) override;
    void executeChangeChannelName(int idDevice, const QString &rx, const QString &newChannelName) override;
    // Has the same parameters as executeChangeChannelName(), so an id meant for one can be passed
    // to the other without a compile error.
    void executeChangeChannelNameUnmatched(int idDevice, const QString &rx,
                                           const QString &newChannelName) override;
    void executeChangeChargeName(int idDevice, const QString &newChannelName) override;
    bool executeCheckResetMultipoint(int mpCode) override;
    void summarizeDeviceByMP(const QString &category) override;
    void sortMultiPointDataLst(int idSort) override;
    void executeIdentityDeviceOfDeviceList(int id) override;
    void executeIdentityDeviceOfUnmatchedDevice(int id) override;
    void executeChangeLevelNotifyOfDeviceList(int id, int interval) override;
    void executeApplyLevelChangedWithRssiAndMultiPoint(int mpCode, int level) override;
    bool checkExistsMatchingItemInDeviceSetting(const QString &idDeviceArray) override;
    void deleteMultiUnit(const QString &arrayDeviceID) override;
    QString getListShiftDeviceId(int firstIndex, int secondIndex) override;
    int countNumberOfDevices() override;
    // Positions and device ids are both int and are easy to mix up. This call and
    // getIndexDeviceFromDeviceID() convert in opposite directions; a position held across a sort
    // or a deletion may no longer name the same device.
    int getIDFromIndexOfDeviceInDeviceList(int indexDevice) override;
    int getIndexDeviceFromDeviceID(int deviceID) override;
    QString getTypeOfDeviceFromID(int idDevice) override;
    QString getListShiftInclusionId(int firstIndex, int secondIndex) override;
    int getIndexInclusionFromInclusionID(int inclusionID) override;

    // The two ids have a fixed order, receiver first and dragged device second, and status and
    // typeStatus would also convert into each other silently if exchanged.
    void updateMatchedDevice(int idReceive, int idDrag, bool status, int typeStatus) override;
    void unmatchDevice(int id) override;
    void unmatchAllDeviceMatching() override;
    // The parameter names a type nested in DetectedDevice, which cannot be forward declared, so
    // the full class definition has to arrive through framebase.h.
    void refreshUnmatchedDevice(const QList<DetectedDevice::DetectedDeviceDetail> &details) override;

    // ---- Of this screen only, whatever tab is current -------------------------------
    QString getAllIDOfDeviceList();

private:
    // The controller's data manager, fetched on first use and kept.
    DataManager *dataManager();
    // Null until dataManager() has run once, so reading the member directly in a new method may
    // find no manager.
    DataManager *m_dataManager = nullptr;
};
