#pragma once

#include "channellist.h"
#include "exclusionimport.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

class Channel;
class Device;
class Exclusion;
class FrequencyItem;
class FrequencyPlan;
class FrequencyTVChannel;
class History;
class HistoryItem;
class Inclusion;
class Plot;
class ReceiverScan;
class ScanData;
class Tag;
class TagList;
class TVChannelSetting;
class UserScan;

// The coordination settings of a project: exclusions and inclusions (each as
// the project's list and the working list of its window), the TV-channel
// settings, the RF scan (entries, receivers, points), the walk-test dumps and
// the frequency plans (saved and running).
//
// Frequencies are MHz except in the RF scan, whose entries, points and range
// are whole Hz. The settings own every record they list; a record may stand
// in the project list and in the working list at once (after a save of the
// working list), and is released when neither holds it any more.
class UserSettingFrequency : public QObject
{
    Q_OBJECT

public:
    static const QString GenericDevice;                    // "Generic Device"
    static constexpr int DefaultUserScanStart = 470000000; // Hz
    static constexpr int DefaultUserScanEnd = 700000000;   // Hz
    // What a new project starts with (the run's start values).
    static constexpr int DefaultUserScanThreshold = -85; // dBm
    static constexpr double DefaultUserScanStep = 0.1;   // MHz
    // The rows the Exclusions and Inclusions windows list at most (Add stops there).
    static constexpr int MaxListedRows = 99;
    // The most RF-scan points an imported file may hold: the RF Scan chart
    // and the plan's frequency axis span 150 to 2000 MHz, and the finest step
    // a data set may have is 1 kHz, so one point a kHz over that span.
    static constexpr int MaxUserScanPoints = (2000000 - 150000) + 1;

    explicit UserSettingFrequency(QObject *parent = nullptr);
    ~UserSettingFrequency() override;

    // Splits text at ":" and keeps the items that are decimal integers.
    static QList<int> getListIdFromString(const QString &text);

    // Empties the settings for a new project. The TV-channel setting list and
    // the current and calculation TV settings stay.
    void clearUserSettingFrequency();

    // ---- Exclusions (usersettingfrequency_exclusions.cpp) ----------------
    QList<Exclusion *> getListExclusion() const { return m_listExclusion; }
    QList<Exclusion *> getListExclusionRunning() const { return m_listExclusionRunning; }
    QVariant exclusionList() const;
    QVariant exclusionListChecked() const;
    // Working rows: "E" always, "T" with includeTV, "S" with includeUS.
    QVariant exclusionListRunning(bool includeTV, bool includeUS) const;
    // The working list anew: copies of the project's exclusions, one "S" row
    // per user scan and one "T" row per TV channel of the current setting.
    void exclusionListRunningInitial();
    // The working list anew from rows read from a file: the "E" rows (at
    // most maxUserRows, in file order, numbered 1, 2, ...), then the "S" and
    // "T" rows of the project; an "S" or "T" row read gives its check and IM
    // mark to the project's row of the same origin and frequencies, and one
    // without such a row is left out.
    ExclusionImport importExclusionRunning(const QList<Exclusion *> &rows, int maxUserRows);
    // The additions below number a new row largest id + 1; a caller adding
    // many rows passes that id itself (id > 0), so that no addition rescans
    // the list.
    void addExclusion(const QString &name, int frequencyType, double freqStart, double freqEnd, bool im,
                      const QString &note, bool checked, int id = 0);
    // A default "E" row: "ExclusionNN", 150 to 2000 MHz.
    void addExclusionRunning();
    void addExclusionRunning(const QString &name, int frequencyType, double freqStart, double freqEnd,
                             bool im, const QString &note, bool checked, int id = 0);
    // The largest id of the project's exclusions, of the working list's "E" rows.
    int maxExclusionId() const;
    int maxExclusionRunningUserId() const;
    // Removes the "E" rows with these ids; other rows are never removed.
    void deleteExclusionRunning(int idExclusion);
    void deleteExclusionRunning(const QList<int> &idExclusions);
    void clearExclusionRunning();
    // Writes the working list back: "E" rows become the project's list, "S"
    // and "T" rows go back to their user scan and TV channel.
    void saveToExclusion();
    int getIndexExclusionFromExclusionID(int exclusionID) const;
    QString getAllIDOfExclusionList() const;
    QString getArrayIdExclusionHighlight(const QString &exclusionIDArray) const;
    int getFirstShiftExclusion(const QString &exclusionIDArray, int indexFirstShift) const;
    QString getListShiftExclusionId(int firstIndex, int secondIndex) const;
    int getIdFromIndexOfExclusion(int index) const;
    void selectAllExclusions(bool bSelected, bool bShowTVCH, bool bShowUserScan);
    // -1 empty working list, 1 a row is checked, else 0.
    int isCheckToExportExclusionList() const;
    void sortExclusionRunningList(int nColumnIndex, bool sortUp);
    // Whether the range (or frequency) lies clear of every checked exclusion
    // of the project's list.
    bool isRangeClearOfExclusions(double freqBegin, double freqEnd) const;
    bool isFrequencyClearOfExclusions(double frequency) const;

    // ---- Inclusions (usersettingfrequency_inclusions.cpp) ----------------
    QList<Inclusion *> getListInclusion() const { return m_listInclusion; }
    QList<Inclusion *> getListInclusionRunning() const { return m_listInclusionRunning; }
    QVariant inclusionList() const;
    QVariant getListInclusionChecked() const;
    QVariant inclusionListRunning() const;
    void inclusionListRunningInitial();
    // The project's list becomes exactly the working list's records.
    void saveToInclusion(bool isFinal = true);
    void addInclusionToMap();
    void addInclusion();
    void addInclusion(const QString &name, int freqType, int tvCh, double freqStart, double freqEnd,
                      bool checked, const QString &note, int id = 0);
    void addInclusionRunning();
    void addInclusionRunning(const QString &name, int tvCh, int freqType, double freqStart, double freqEnd,
                             const QString &note, bool checked, int id = 0);
    // The largest id of the project's inclusions, of the working list.
    int maxInclusionId() const;
    int maxInclusionRunningId() const;
    void deleteInclusion(int idInclusion);
    void deleteInclusionRunning(int idInclusion);
    void clearInclusionRunning();
    int getIndexInclusionFromInclusionID(int inclusionID) const;
    QString getAllIDOfInclusionList() const;
    QString getArrayIdInclusionHighlight(const QString &inclusionIDArray) const;
    int getFirstShiftInclusion(const QString &inclusionIDArray, int indexFirstShift) const;
    QString getListShiftInclusionId(int firstIndex, int secondIndex) const;
    int getIdFromIndexOfInclusion(int index) const;
    int isCheckToExportInclusionList() const;
    void sortInclusionList(int nColumnIndex, bool sortUp);

    // ---- TV channel settings (usersettingfrequency_tvchannel.cpp) ---------
    QList<TVChannelSetting *> getListTVChannelSetting() const { return m_listTVChannelSetting; }
    // The largest ids of the list's settings, 0 when it is empty.
    int getMaxTvIDChannel() const;
    int getMaxCountryIDTVChannel() const;
    // Appends setting (the list owns it); unless keepCurrent a copy of it
    // becomes the current setting.
    void addTVChannelSetting(TVChannelSetting *setting, bool keepCurrent);
    void selectTVChannelSetting(int index);
    // The calculation's setting becomes a new copy of the current setting.
    void updateTVChannelData();
    // The setting of "Canada"; a new empty one (owned by the settings) when
    // there is none.
    TVChannelSetting *getCanadaTVChannelSetting();
    // The setting being edited (never null).
    TVChannelSetting *getCurrentTVChannelSetting() const { return m_currentTVChannelSetting; }
    // The setting the coordination uses (never null).
    TVChannelSetting *getTVChannelSettingOfCalculation() const { return m_calculationTVChannelSetting; }
    void selectArea(const QString &areaName);
    void selectCountry(const QString &countryName);
    void selectState(const QString &stateName);
    void selectCity(const QString &cityName);
    QStringList getAreas() const;
    QStringList getCountries(const QString &areaName) const;
    QStringList getStates(const QString &countryName) const;
    QStringList getCities(const QString &countryName, const QString &stateName) const;
    QVariant getTVFreqList(const QString &area, const QString &country, const QString &state,
                           const QString &city) const;
    int countNumberOfCountries() const;
    bool isCheckAllFrequencyTVCH() const;
    void selectAllChannel(bool isChecked);
    void resetCurrentTVChannelSetting();
    void updateDataForListTVCH();
    // A stored setting that the project is about to change (Apply, Save, an
    // opened project): its values until then are kept, and a new project
    // gives them back (the stored settings are the program's, not the
    // project's).
    void keepStoredBeforeProject(TVChannelSetting *stored);
    // The stored setting was written to the database (a file merged): its
    // values are the stored ones from now on.
    void storedSettingWritten(TVChannelSetting *stored);
    // The current setting becomes a copy of the project's applied setting.
    void tvChannelSettingRunningInitial();
    // Every TV channel of the setting the coordination uses.
    QVariant getListFreqRangeOfTVChannel() const;
    // The channels of the current setting that are not selected.
    QVariant showedFrequencyListTVChannel() const;
    void sortTVChannelSettingList(int nColumnIndex, bool sortUp);

    // ---- RF scan (usersettingfrequency_scans.cpp) -------------------------
    // The coordination's RF-scan entries and the RF Scan window's working list.
    QList<UserScan *> getListUserScan() const { return m_listUserScan; }
    QList<UserScan *> getListUserScanRunning() const { return m_listUserScanRunning; }
    QVariant userScanList() const;
    QVariant userScanListRunningResult() const;
    // Working entries whose freqBandType equals isFreqBand.
    QVariant userScanListRunningReceiver(bool isFreqBand) const;
    void userScanListRunningReceiverInitial();
    void saveToUserScan();
    // Empties the coordination's RF-scan entries (the list a project fills).
    void clearUserScanRunning();
    // Appends scan to the coordination's entries (which own it), numbered
    // count + 1.
    void addUserScan(UserScan *scan);
    void insertUserScanSingle(const QString &bandName, int type, bool im, const QString &modelProfile,
                              bool checked, double freqStart, double freqEnd, bool freqBandType);
    // insertUserScanSingle for each of scans (band name, type, im, checked,
    // start and end taken from it; generic model profile, a band), the ids
    // following the largest held: one pass over the list, not one per scan.
    void insertUserScans(const QList<UserScan *> &scans);
    // The scan's entries become these (taken over) and the working list a
    // copy of them, in one pass.
    void replaceUserScans(const QList<UserScan *> &scans);
    void addUserScanSingle(double freqStart);
    void clearListThresholdOfUserScan();
    void addUserScanData(const QString &ip, const QString &rx, int step, double frequency, int level);
    // Rebuilds the entries from the points with the current threshold: one
    // per range above it at the kHz the window shows (ScanRuns), the first
    // MaxUserScanEntries of them. Returns how many ranges there are.
    int updateUserScanFollowRSSI();
    // The most entries a scan lists: a trace that crosses its threshold at
    // every other kHz would otherwise make a million.
    static constexpr int MaxUserScanEntries = 1000;
    // What the RF Scan window may change (its entries, points, range, time,
    // threshold and step), kept as they are now (shared, not copied) until
    // it is applied or discarded: restoreUserScanKept gives them back and
    // lets go of the changes' points (false when nothing was kept),
    // dropUserScanKept keeps the changes.
    void keepUserScanForDiscard();
    bool restoreUserScanKept();
    void dropUserScanKept();
    void setCheckBoxAllUserScan(bool flag = true);
    bool getCheckBoxAllUserScan() const { return m_checkAllUserScan; }
    bool isCheckToExportEnable() const;
    bool isCheckToExportUserScanList() const;
    void sortUserScanRuningList(int nColumnIndex, bool sortUp);

    // The measured points: held as two parallel lists in frequency order.
    int userScanPointCount() const { return m_scanFrequencies.size(); }
    void clearDataOfListUserScanResultTCP();
    void addDataUserScanResult(double frequency, int level);
    // Many points at once, each placed as addDataUserScanResult places it
    // (by frequency, after the points of an equal one), in n log n.
    void addDataUserScanResults(const QList<ScanData *> &points);
    // The same for points given as frequencies (Hz) and levels of equal length.
    void addDataUserScanResults(const QVector<double> &frequencies, const QVector<int> &levels);
    // The points become these, already in frequency order (taken over).
    void replaceScanPoints(QVector<double> frequencies, QVector<int> levels);
    // Shared copies of the lists (no copy of the points is made).
    QVector<double> getListFrequencyUserScan() const { return m_scanFrequencies; }
    QVector<int> getListANTUserScan() const { return m_scanLevels; }
    void getListFrequencyANTUserScan(QVector<double> &outFrequency, QVector<int> &outANT) const;
    int getUserScanFreqStart() const { return m_userScanFreqStart; }
    void setUserScanFreqStart(int hz);
    int getUserScanFreqEnd() const { return m_userScanFreqEnd; }
    void setUserScanFreqEnd(int hz);
    QString getUserScanTime() const { return m_userScanTime; }
    void setUserScanTime(const QString &time);

    QList<ReceiverScan *> getListReceiverScan() const { return m_listReceiverScan; }
    QVariant getUserScanReceiversListObj() const;
    QList<QObject *> getUserScanReceiversListExtend() const;
    int getNumberOfReceiverScanOnUserScan() const { return m_listReceiverScan.size(); }
    // Adds copies of the receivers not yet in the scan; false for an empty list.
    bool addUserScanReceiver(const QList<ReceiverScan *> &receivers);
    // Adds one receiver entry per channel of a found device.
    void addDeviceToUserScan(const Device *device);
    void clearUserScanReceivers();

    // ---- Walk test -----------------------------------------------------
    void appendWalkTestDump(int rssiA, int rssiB);
    // A new Plot (no parent) with the largest value of each dump; empties them.
    Plot *addDataWalkTest(int time, int id);
    // Drops the level dumps gathered since the last sample.
    void clearWalkTestDumps();

    // ---- Frequency plans (usersettingfrequency_plans.cpp) ------------------
    FrequencyPlan *getFrequencyPlan() const { return m_frequencyPlan; }
    // Null before the first rebuild.
    FrequencyPlan *getFrequencyPlanRunning() const { return m_frequencyPlanRunning; }
    QString nextHistoryName() const;
    // The running plan anew: copies of the saved histories and a new history
    // with copies of the channels of channelList (the caller keeps the list),
    // the tags and the current settings.
    void frequencyPlanRunningListInitial(ChannelList *channelList, const QList<Tag *> &tags);
    void rebuildRunningPlan(ChannelList *channelList);
    void addHistoryToPlan(const History *history);
    void addHistoryItemForHistoryInFrequencyPlanRunning(int indexHis, const HistoryItem *item);
    QList<Channel *> getChannelListFlowFilterTag(int indexHis) const;
    int getIndexHistory() const { return m_indexHistory; }
    void setIndexHistory(int indexHis);
    QList<Tag *> getTagListOfHistory(int indexHis) const;
    QList<FrequencyItem *> getListFreqItemOfHistoryItem(int indexHis, int indexHisItem) const;
    HistoryItem *getHistoryItemRunningFromIndex(int indexHis, int indexHisItem) const;
    History *getHistoryRunning(int indexHis) const;

    QVariant getListHistory() const;
    QStringList getListHistoryName() const;
    int getNumberOfHistory() const;
    QString getHistoryName(int indexHis) const;
    QString getFirstHistoryName() const;
    QString getLastHistoryName() const;
    bool checkDuplicateHistoryName(const QString &newNameHis, int indexHis) const;
    bool updateHistoryName(int indexHis, const QString &newNameHis);
    bool deleteHistory(int indexHis);
    QVariant getlistItemOfHistory(int indexHis) const;
    int numHistoryItemOfHistory(int indexHis) const;
    int numberOfChannelInHistory(int indexHis) const;
    QVariant getFrequencyList(int indexHis, int indexHisItem) const;
    QVariant getSpacingList(int indexHis, int indexHisItem) const;
    bool getTXIMCheck(int indexHis, int indexHisItem) const;
    int getIdOfHistoryItemSelect(int indexHis, int indexHisItem) const;
    int getIndexOfHistoryItemFromId(int indexHis, int idHisItem) const;
    QVariant frequencyListOfNewHistory() const;
    // Items of the result chosen in the running plan (the first history with
    // a chosen result); empty when none is chosen.
    QList<FrequencyItem *> getListFreqItemChoosenOfFreqPlan() const;
    void sortFrequencyPlanRunningList(int nColumnIndex, bool sortUp, int indexHis, int indexHisItem);

    // The result set applied last, kept as (history id, result id).
    void setFinalHistoryItemApply(int indexHis, int indexHisItem);
    void clearFinalHistoryItemApply();
    HistoryItem *getFinalHistoryItemApply() const;
    bool hasFinalHistoryItemApply() const { return m_finalApplyHistoryUid > 0; }
    QString getChannelNameOfHistoryItem(int idFreqChannel) const;
    // True when both indexes are valid and that result is not the one
    // applied last.
    bool compareCurrentChooseHistoryItemWithFinalApply(int indexHis, int indexHisItem) const;
    // Result indexHisItem of history indexHis becomes the chosen one; the
    // other histories' choices are reset to -1.
    void setChooseHistoryItem(int indexHis, int indexHisItem);

    HistoryItem *getRunningHistoryItem() const { return m_runningHistoryItem; }
    // Keeps a copy of item; null clears it.
    void setRunningHistoryItem(const HistoryItem *item);

    // tagList takes copies of the tags of history indexHis; out of range
    // nothing changes and the answer is false.
    bool updateTagListFromHistory(int indexHis, TagList *tagList) const;
    // Tags of history indexHis missing from tagList are added; the history's
    // channels then replace those of channelList. False out of range.
    bool updateTagAndChannelFromHistory(int indexHis, TagList *tagList, ChannelList *channelList);
    // The exclusions, inclusions, TV setting and RF scan of history indexHis
    // become the project's. False out of range.
    bool updateCalculateConditionsFromHistory(int indexHis);
    void saveListHistory(int indexHis, int indexHisItem);
    void updateModelWhenListHistoryEmpty(ChannelList *channelList);
    // The frequency items of result indexHisItem of running history indexHis
    // as the channel list takes them; empty out of range.
    QList<ChannelList::FrequencyEntry> getFrequencyEntriesOfHistoryItem(int indexHis, int indexHisItem) const;
    static QList<ChannelList::FrequencyEntry> toFrequencyEntries(const QList<FrequencyItem *> &items);

    // ---- File forms (usersettingfrequency_json.cpp) -----------------------
    QJsonArray convertExclusionListToJson() const;
    QJsonObject convertExclusionToJsonObject() const;
    QByteArray convertExclusionToJson() const;
    QJsonObject convertInclusionToJsonObject() const;
    QByteArray convertInclusionToJson() const;
    QJsonObject convertCurrentSettingToJsonObject() const;
    QByteArray convertTVChannelSettingToJson(int settingIndex) const;
    QJsonObject convertUserScanToJsonObject() const;
    QByteArray convertUserScanToJson() const;
    QJsonObject convertFrequencyPlanToJsonObject() const;

private:
    // Deletes (later) the records that no list holds any more.
    void releaseExclusions(const QList<Exclusion *> &candidates);
    void releaseInclusions(const QList<Inclusion *> &candidates);
    void appendUserScanRunning(int id, const QString &bandName, int type, bool im,
                               const QString &modelProfile, bool checked, double freqStart, double freqEnd,
                               bool freqBandType);
    void adoptExclusion(Exclusion *exclusion);
    // One "S" row per user scan, then one "T" row per TV channel of the
    // current setting, at the end of the working list.
    void appendDerivedExclusionRows();
    void adoptInclusion(Inclusion *inclusion);
    static void renumberAfterDelete(QList<Inclusion *> &list, int idInclusion);
    void clearUserScanList(QList<UserScan *> &list);
    void clearScanPoints();
    History *createHistory(ChannelList *channelList, const QList<Tag *> &tags, const QString &name) const;
    void replaceRunningPlan(FrequencyPlan *plan);
    TVChannelSetting *findStoredSetting(const TVChannelSetting *location) const;
    void restoreStoredBeforeProject();
    static QByteArray fileText(const QString &sectionKey, const QJsonValue &section,
                               const QString &appVersion);

    QList<Exclusion *> m_listExclusion;
    QList<Exclusion *> m_listExclusionRunning;
    QList<Inclusion *> m_listInclusion;
    QList<Inclusion *> m_listInclusionRunning;

    QList<TVChannelSetting *> m_listTVChannelSetting;
    TVChannelSetting *m_currentTVChannelSetting = nullptr;
    TVChannelSetting *m_calculationTVChannelSetting = nullptr;
    // Stored settings the project changed, with copies of them as they were.
    QHash<TVChannelSetting *, TVChannelSetting *> m_storedBeforeProject;

    QList<UserScan *> m_listUserScan;
    QList<UserScan *> m_listUserScanRunning;
    QList<ReceiverScan *> m_listReceiverScan;
    // The measured points, Hz and dBm, sorted by frequency (equal ones in
    // their order of arrival).
    QVector<double> m_scanFrequencies;
    QVector<int> m_scanLevels;
    int m_userScanFreqStart = DefaultUserScanStart;
    int m_userScanFreqEnd = DefaultUserScanEnd;
    QString m_userScanTime;
    bool m_checkAllUserScan = true;
    struct KeptScan
    {
        QList<UserScan *> entries;
        QVector<double> frequencies;
        QVector<int> levels;
        int start = 0;
        int end = 0;
        QString time;
        int threshold = 0;
        double step = 0.0;
    };
    std::unique_ptr<KeptScan> m_keptScan;

    QList<int> m_walkTestDumpA;
    QList<int> m_walkTestDumpB;

    FrequencyPlan *m_frequencyPlan = nullptr;
    FrequencyPlan *m_frequencyPlanRunning = nullptr;
    HistoryItem *m_runningHistoryItem = nullptr;
    // The result applied last: the lasting identity of its history (shared by
    // the copies of a history) and the result's id; 0 for none.
    quint64 m_finalApplyHistoryUid = 0;
    int m_finalApplyItemId = 0;
    int m_indexHistory = -1;
};
