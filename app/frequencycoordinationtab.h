/*
 * Turns the general requests of FrameBase into work on frequency coordination by overriding its
 * virtual functions, so a caller that holds only a FrameBase pointer reaches this screen without
 * naming its type. A second group, without override, is called on the concrete class. Rows are
 * addressed by int IDs or by list positions, several rows at once by one string, and many lists
 * come back inside a QVariant. The only field declared is a cached pointer.
 */
#pragma once

#include "framebase.h"

// The screen object of the Frequency Coordination tab: while that tab is current the controller
// passes it the tab-dependent requests, which it carries out on the channel list, the working lists of the
// coordination windows and the frequency-plan histories, all held by the data manager. It keeps no model data
// and emits nothing.
class FrequencyCoordinationTab : public FrameBase
{
    Q_OBJECT

public:
    // A parent, when given, deletes the tab through QObject ownership; explicit keeps a bare
    // QObject pointer from converting into a tab.
    explicit FrequencyCoordinationTab(QObject *parent = nullptr);

    // ---- Replaced operations of FrameBase ---------------------------------------------
    QVariant deviceList() override;
    // QVariant hides the held type from the compiler, so a change of what is put into it still
    // builds and shows only where the result is read.
    QVariant channelList() override;
    void deleteUnit(int id) override;
    // The first three arguments are int and the next three QString, so swapped values compile
    // without an error; backup and numberActive also convert into each other implicitly.
    void addUnit(int manufactureID, int modelID, int bandID, const QString &manuName,
                 const QString &modelName, const QString &bandName, int idInclusion,
                 const QString &nameInclusion, bool backup, int numberActive) override;
    bool updateFrequencyValuesForChannelList(int indexHis, int indexHisItem) override;
    void addTagForChannel(int idDevice, int idChannel, int tagID) override;
    void removeTagForChannel(int idDevice, int idChannel, int idTag) override;
    void sortDeviceOfUnmatchedDeviceDetected(int nColumnIndex, bool sortUp) override;
    int changeMultiPoint(int idDevice, int idChannel, int multiPoint, const QString &category) override;
    QVariant unmatchedDevice() override;
    // Takes its IDs packed in one string, as do the next two, so the string's format is an
    // agreement with the caller that no type checks.
    void deleteMultiExclusions(const QString &exclusionIDArray) override;
    void deleteMultiInclusions(const QString &inclusionIDArray) override;
    void deleteMultiChannels(const QString &channelIDArray) override;
    QVariant getManufactureQuickcheck() override;
    QVariant getModelQuickcheck(int manufactureID) override;
    QVariant getBandQuickcheck(int manufactureID, int modelID) override;
    QVariant exclusionListRunning(bool includeTV, bool includeUS) override;
    QVariant getDeviceMaster() override;
    bool checkExistModel(const QString &nameManufacture, const QString &nameModel,
                         const QString &nameBand) override;
    // MonitorTab overrides this as well, so the answer to the same request depends on which tab is
    // current.
    QVariant deviceListImportChannel(const QString &valueMulti, bool isMonitor) override;
    void addExclusionRunning() override;
    void deleteExclusionRunning(int idExclusion) override;
    QStringList getCountries(const QString &strAreaName) override;
    QStringList getStates(const QString &strCountryName) override;
    QStringList getAreas() override;
    QStringList getCities(const QString &strCountryName, const QString &strStateName) override;
    QVariant getTVFreqList(const QString &strArea, const QString &strCountry, const QString &strState,
                           const QString &strCity) override;
    QObject *getCurrentTVChannelSetting() override;
    int countNumberOfCountries() override;
    bool addUserScanReceiver() override;
    void addUserScanSingle(double freqStart) override;
    void clearListThresholdOfUserScan() override;
    // The name must match FrameBase letter for letter, odd spelling included: because of override,
    // a rename on one side alone stops the build.
    void executeChangeFrequenceOfMp(int mpCode, double frequence, bool byCombox) override;
    bool chkNeedApplyFreqToAllMultiPoint(int idDevice, const QString &rx, int tab) override;
    void frequencyPlanRunningListInitial() override;
    QVariant getListHistoryName() override;
    QVariant getListChannel() override;
    QString getHistoryName(int indexHis) override;
    QVariant getFrequencyListOfNewHistory() override;
    QVariant getListHistory() override;
    QVariant getlistItemOfHistory(int indexHis) override;
    QVariant getFrequencyList(int indexHis, int indexHisItem) override;
    QVariant getSpacingList(int indexHis, int indexHisItem) override;
    bool getTXIMCheck(int indexHis, int indexHisItem) override;
    // Takes two positions and returns an ID; the next method takes a history position with an item
    // ID and returns a position. All are plain int, so an ID passed as a position compiles.
    int getIdOfHistoryItemSelect(int indexHis, int indexHisItem) override;
    int getIndexOfHistoryItemFromId(int indexHis, int idHisItem) override;
    bool checkDuplicateHistoryName(const QString &newNameHis, int indexHis) override;
    QString getLastHistoryName() override;
    QString getFirstHistoryName() override;
    bool deleteHistory(int indexHis) override;
    int getNumberOfHistory() override;
    bool compareCurrentChooseHistoryItemWithFinalApply(int indexHis, int indexHisItem) override;
    QVariant exclusionList() override;
    void exclusionListRunningInitial() override;
    void dropReceiverToUserScan(int idDevice) override;
    void executeSendFrequencyToRealDevice() override;
    void executeCalcExecCoordination(bool isTXIM) override;
    void executeCalcExecCoordinationHistory(bool isTxsImCalc, int indexHistory) override;
    void executeCalcCheckFrequencies(bool isTXIM) override;
    QString getChannelNameOfHistoryItem(int idFreqChannel) override;
    QVariant getListFreqRangeOfTVChannel() override;
    // Returns nothing: both lists come back through the references, so the caller supplies two
    // vectors that outlive the call.
    void getListFrequencyANTUserScan(QVector<double> &outFrequency, QVector<int> &outANT) override;
    QString getListShiftInclusionId(int firstIndex, int secondIndex) override;
    int getIndexInclusionFromInclusionID(int inclusionID) override;
    QString getListShiftExclusionId(int firstIndex, int secondIndex) override;
    int getIndexExclusionFromExclusionID(int exclusionID) override;

    // ---- Of this screen only, whatever tab is current -------------------------------
    void changeInclusionForSelectedItems(const QString &arrayChannelID, int newIDInclusion,
                                         const QString &newNameInclusion);
    void changePriorityForSelectedItems(const QString &arrayChannelID, int newValuePriority);
    void changeStabilityForSelectedItems(const QString &arrayChannelID, int newValueStability);
    // Like its neighbours in this group it is neither a slot nor Q_INVOKABLE, so this declaration
    // does not open it to QML; C++ code has to call it.
    QString getAllIDOfChanelInChannelList();
    QString getAllIDOfExclusionList();
    QString getAllIDOfInclusionList();
    QVariant getCurrentCountry(int idCountry);
    int getIdFromIndexOfChannelInChannelList(int indexChannel);
    int getIndexChannelFromChannelID(int idFirstShift);
    QString getListShiftChannelId(int firstIndex, int secondIndex);
    QVariant getPreferenceCountry();
    QVariant getPreferenceCountryID();
    QVariant getPreferenceCountryName();

private:
    // The controller's data manager, fetched on first use and kept.
    DataManager *dataManager();
    // No destructor is declared that would delete the object; null means it has not been fetched
    // yet.
    DataManager *m_dataManager = nullptr;
};
