#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>

class CategoryDevice;
class CellElement;
class ConnectionController;
class Device;
class DeviceSettingApplier;
class DeviceSettingsSummary;
class QTimer;
class MasterRX;
class MultiPointData;
class Tag;

// The device-id counter, read and raised only by DeviceList::getMaxIDOfDeviceList.
// Starts at 1 and is never reset while the program runs.
extern int g_autoIncreaseDeviceId;

// A list of units (at most MaxDevices) with a category view by device type and
// the list of devices under edit in the settings dialog.
//
// Ownership: a device adopted by addDevice, insertDevice, replaceOrAppendDevice
// or setDeviceList becomes the list's child. A removed or replaced device is
// released (no parent) but never deleted; clearDeviceList keeps the records as
// children. Category records and the summary devices of the settings list are
// children of the list too; when they are replaced the old ones are deleted
// later from the event loop, so that lists the screens still hold stay valid
// until the screens have taken the new ones. A record that left the list is
// freed through deleteWhenUnlisted, which keeps it while the categories handed
// out last still list it.
class DeviceList : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxDevices = 1000;

    explicit DeviceList(QObject *parent = nullptr);
    ~DeviceList() override;

    // --- membership ------------------------------------------------------------------
    // At the limit these emit addFailedBecauseOfMaxDeviceReached and change nothing.
    void addDevice(Device *device);
    void insertDevice(int index, Device *device);
    // Replaces the entry with the same IP address, else with the same non-empty
    // MAC address, keeping its id; appends with a new id otherwise. Returns the
    // entry it replaced (released), nullptr when it appended or changed nothing.
    Device *replaceOrAppendDevice(Device *device);
    void removeDeviceAt(int index);
    void removeDeviceByIpAddress(const QString &ip);
    // Stores a new order; keeps the first MaxDevices entries.
    void setDeviceList(const QList<Device *> &devices);
    // Empties the list; the records stay the list's children.
    void clearDeviceList();
    QList<Device *> getDevices() const { return m_devices; }
    // The units holding the address, blanks around it and the case of letters
    // aside, in list order; from an index kept in step with the list and the
    // units' addresses. The list given is valid until the list or a unit's
    // address changes.
    const QList<Device *> &unitsAtAddress(const QString &address) const;
    int count() const { return m_devices.size(); }

    // --- ids and id strings (id strings end with ":", e.g. "3:5:9:") ----------------------
    int getMaxIDOfDeviceList();
    QString getAllIDOfDeviceList() const;
    QString getListShiftDeviceId(int firstIndex, int secondIndex) const;
    static int getIDOfLastDevice(const QString &ids);
    static QList<int> getListIdFromString(const QString &ids);

    // --- look-ups ---------------------------------------------------------------------
    Device *findDeviceById(int id) const;
    QString getModelNameOfDevice(int id) const;
    QString getBandNameOfDevice(int id) const;
    QString getTypeOfDeviceFromID(int id) const;
    QString getMinChannelOfGroupInDevice(int id, int indexGroup) const;
    QVariant getListChannelOfGroupInDevice(int id, int indexGroup) const;
    QVariant getListGroupOfDevice(int id) const;
    // The linked unit of that address, else the first unit that holds it.
    Device *findDeviceByIpAddress(const QString &ip) const;
    QList<Device *> getDevicesOfMultiPoint(int mpCode) const;
    QList<Device *> getDevicesFromIdString(const QString &ids) const;
    QVariant getDeviceListMatched(const QString &modelName, const QString &bandName,
                                  const QString &category) const;
    bool isDevicesEnable(const QString &ids) const;
    bool isSimilarModelBand(const QString &ids) const;

    // --- filters and views ------------------------------------------------------------
    QVariant deviceList(const QList<Tag *> &tags) const;
    QVariant deviceListCategorySpecial(const QList<Tag *> &tags, bool haveSort);
    QVariant deviceListCategory(bool haveSort);
    QVariant deviceListImportChannel(const QList<Tag *> &tags, const QList<MultiPointData *> &multiPoints,
                                     bool onlyAppEnabled) const;
    bool andFilterTags() const { return m_andFilterTags; }
    void setAndFilterTags(bool value) { m_andFilterTags = value; }
    bool poweredOnlyCategories() const { return m_poweredOnlyCategories; }
    void setPoweredOnlyCategories(bool value) { m_poweredOnlyCategories = value; }
    QList<CategoryDevice *> getCategoryList() const { return m_categoryList; }
    // Frees a record that is no member of the list: later from the event loop
    // when no category lists it, else (the list adopting it meanwhile) once
    // categories are built again, since a screen may still show the former
    // ones. A member of the list is left as it is.
    void deleteWhenUnlisted(Device *device);

    // The tag filter over the device list; the whole list when no tag is selected.
    QList<Device *> filterDevicesByTags(const QList<Tag *> &tags) const;
    void buildCategories(const QList<Device *> &devices);
    // Chargers first, then in-ear monitors, then the others; each part sorted by tags.
    static void arrangeListDeviceFollowTag(QList<Device *> &devices);
    static void sortListDeviceBaseTag(QList<Device *> &devices);
    void summarizeDeviceByMP(const QString &categoryName);
    void resetAllMultiPointOfChannels();

    // --- devices under edit in the settings dialog (entry 0 is the template) -------------
    QVariant getDeviceSetting() const;
    QList<Device *> getDeviceSettingList() const { return m_deviceSettingList; }
    // Replaces the settings list. The list adopts the given records; records of
    // the former list that are not in the new one are deleted later.
    void setDeviceSettingList(const QList<Device *> &devices);
    Device *getFirstEditedDevice() const;
    QVariant getEnableChannels() const;
    void updateGroupChannel(const QList<bool> &enables, const QList<CellElement *> &first,
                            const QList<CellElement *> &second);
    void updateIpAddress(const QString &value);
    void updateSubnetmask(const QString &value);
    QString getRxChannelName(int numberRx) const;

    // --- the settings list following its units (devicelist_follow.cpp) ------------------
    // The settings list's template takes what its units hold now, in each
    // field the dialog did not change (DeviceSettingsSummary::followUnits);
    // deviceSettingFollowing and deviceSettingFollowed come around a change.
    // A change of a unit (its own signals, or unitChangedOutside) runs it
    // within a tenth of a second; an Apply runs it first.
    void followEditedUnits();
    // A unit changed without a signal of its own (its table, told by a
    // notification).
    void unitChangedOutside(const Device *device);
    // The fields of a tab the dialog changed (DeviceSettingsSummary::changedFields).
    QStringList unappliedSettingChanges(int tab);
    // Group, channel and frequency of the template's first two channels and of
    // their backups, under the keys strGroup1, strChannel1, dFrequency1,
    // strGroup2, ..., strGroupBK1, ..., dFrequencyBK2. Empty without a template;
    // the keys of a missing second channel are left out.
    QVariantMap getPreDataBeforeImportGroupChannel() const;

    // Forwarders to the template device; the documented default without one.
    QVariant getListChannelOfGroup(int indexGroup) const;
    // The entries of the settings dialog's group menus: "--" (no group),
    // then the template's groups; an empty text without a template.
    QVariant getListGroupOfDeviceSetting() const;
    QString getMinChannelOfGroup(int indexGroup) const;
    QString getValueGroupChannelCell(int indexGroup, int indexChannel) const;
    int findIndexOfGroupAndChannelBaseOnFrequency(double frequency, int indexRX);
    int findIndexOfGroupAndChannelBKBaseOnFrequencyBK(double frequency, int indexRX);
    void setEnableValueChannel(int indexGroup, bool value);
    void setFrequencyValueForGroupChannel(int indexGroup, int indexChannel, double mhz);
    void resetGroupChannel();
    // The data manager hands in the receiver template of that channel index.
    void resetRX(int rxNumber, MasterRX *tpl);
    void applyGroupChannelFromScreen(const QVariantList &arrFreq, const QVariantList &arrGroup,
                                     const QVariantList &arrChannel);
    bool updateIndexGroupChannelUsing();

    // --- settings summary (built by DeviceSettingsSummary; it owns the summary records) ---
    void collectionInfoDeviceSetting(const QString &idDeviceArray);
    void collectionInfoChargerSetting(const QList<int> &ids);
    bool checkExistsMatchingItemInDeviceSetting(const QString &idDeviceArray) const;
    void mergeGroupChannelOfDevices(Device *target, const QString &idDeviceArray, bool larkShortcut);
    // The twelve group, channel and frequency values are accepted and not used.
    void collectGroupChannelTableOfDeviceSetting(const QString &arrDeviceIDs, const QString &strGroup1,
                                                 const QString &strChannel1, double dFrequency1,
                                                 const QString &strGroup2, const QString &strChannel2,
                                                 double dFrequency2, const QString &strGroupBK1,
                                                 const QString &strChannelBK1, double dFrequencyBK1,
                                                 const QString &strGroupBK2, const QString &strChannelBK2,
                                                 double dFrequencyBK2);
    bool checkInfoGroupChannelOfDevices(const QString &arrDeviceIDs);

    // --- applying the settings list's template to the units (DeviceSettingApplier) -------
    void applyDeviceSetting(ConnectionController *controller, const QString &idDeviceArray, int indexTab,
                            int indexRXReset, bool isImportGroupChannel, bool isResetGroupChannel,
                            bool isRebootDevice);
    // "3/27" with "/" gives "0327": one-character parts get a leading "0", the
    // parts are joined without the separator.
    static QString packTwoDigitFields(const QString &value, const QString &separator);

    // --- JSON ---------------------------------------------------------------------------
    QJsonObject convertDeviceListToJson(bool withSettings, const QJsonArray &tags) const;
    // The list's section from its units already converted (in list order).
    static QJsonObject deviceListJson(const QJsonArray &devices, const QJsonArray &tags);
    QByteArray convertDeviceListToJsonDocument(bool withSettings, const QJsonArray &tags) const;

signals:
    void needRefreshMonitorWindow();
    void multipointApplied();
    void needRefreshUnmatchedDetectedDevice();
    void unmatchedDeviceWhenChangeNetworkSignal(int id, bool unmatchByLib, bool isReboot = false);
    // Emitted on a refused or unanswered settings command.
    void updateFail();
    // A settings apply was refused: code DeviceSettingApplier::UnitOfflineError
    // when a unit of it is offline.
    void deviceError(int code);
    void addFailedBecauseOfMaxDeviceReached();
    // The settings apply's frequency writes (see DeviceSettingApplier).
    void frequencyWriteSent(const QString &address, const QString &rx, double mhz);
    void frequencyWriteAnswered(const QString &address, const QString &rx, double mhz, bool written);
    // Around the settings list's template taking what its units hold now.
    void deviceSettingFollowing();
    // changed: the template took a value; tableChanged: a group of its table.
    void deviceSettingFollowed(bool changed, bool tableChanged);

private:
    bool atLimit();
    void adopt(Device *device);
    void release(Device *device);
    void membersChanged() { m_addressIndexValid = false; }
    bool listedByCategories(const Device *device) const;
    QList<Device *> devicesOfIds(const QList<int> &ids) const;
    Device *templateDevice() const { return m_deviceSettingList.value(0, nullptr); }
    DeviceSettingsSummary &summary();
    // Watches the units of the settings list for changes (followEditedUnits).
    void watchEditedUnits();
    void scheduleFollow();

    bool m_andFilterTags = true;
    bool m_poweredOnlyCategories = false;
    QList<Device *> m_devices;
    // Units by trimmed, lower-cased address; rebuilt on the first lookup after
    // the list or any unit's address changed.
    mutable QHash<QString, QList<Device *>> m_byAddress;
    mutable quint64 m_addressIndexGeneration = 0;
    mutable bool m_addressIndexValid = false;
    QList<CategoryDevice *> m_categoryList;
    // Records no longer members that the categories still list (children).
    QList<Device *> m_unlistedPending;
    QList<Device *> m_deviceSettingList;
    DeviceSettingApplier *m_applier = nullptr;
    std::unique_ptr<DeviceSettingsSummary> m_summary;
    QList<QMetaObject::Connection> m_editedUnitWatches;
    QTimer *m_followTimer = nullptr;
};
