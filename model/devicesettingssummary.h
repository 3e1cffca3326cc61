#pragma once

#include <QList>
#include <QPointer>
#include <QString>

class Device;

// The settings summary that the Device Settings dialogs edit: one Device
// record made from the selected units of a device list.
//
// For receivers of one model the summary holds, field by field, the value all
// of them share or a marker where they differ (-1, -1.0, "-1", false, and 0
// for the multipoint code). For receivers of different models it is a copy of
// the last-listed receiver; when any listed unit is a charger it is a copy of
// that charger alone.
//
// The summary never shares anything with a unit: its channels, charger ports
// and group/channel cells are its own copies, so editing it changes no unit
// until the settings are applied, and discarding it leaves the units as they
// were.
//
// Ownership: summary records are children of the owner given to the
// constructor (the device list). A record replaced by a new summary stays
// valid for one more rebuild (a dialog may still hold it) and is then
// released with deleteLater().
//
// Identifier strings are ":"-joined ids; empty items and items that are not
// decimal integers are dropped, order and repetitions stay. Listed devices are
// always taken in the order of the device list.
class DeviceSettingsSummary
{
public:
    explicit DeviceSettingsSummary(QObject *owner = nullptr);
    ~DeviceSettingsSummary();

    DeviceSettingsSummary(const DeviceSettingsSummary &) = delete;
    DeviceSettingsSummary &operator=(const DeviceSettingsSummary &) = delete;

    // Rebuilds deviceSettingList with one new summary of the listed units of
    // `devices`. An id string without a valid id changes nothing.
    void collectionInfoDeviceSetting(const QList<Device *> &devices, QList<Device *> &deviceSettingList,
                                     const QString &idDeviceArray);

    // Charger branch: deviceSettingList becomes one copy of the first listed
    // device (a default Device when none is listed).
    void collectionInfoChargerSetting(const QList<Device *> &devices, QList<Device *> &deviceSettingList,
                                      const QList<int> &ids);

    // True when a listed device is matched with a unit on the network.
    static bool checkExistsMatchingItemInDeviceSetting(const QList<Device *> &devices,
                                                       const QString &idDeviceArray);

    // Gives target one group/channel table made from the tables of the listed
    // receivers. With one distinct deviceID among them, or with larkShortcut
    // and a Lark last-listed receiver, the table is that receiver's table
    // (copied cell by cell). Otherwise a group is enabled only when every
    // consulted receiver has it enabled (first ten groups), and a cell is kept
    // only when every consulted receiver holds the same cell with exactly the
    // same frequency.
    static void mergeGroupChannelOfDevices(const QList<Device *> &devices, Device *target,
                                           const QString &idDeviceArray, bool larkShortcut);

    // The merge again, on the first record of deviceSettingList, without the
    // Lark shortcut. Nothing when either list is empty.
    static void collectGroupChannelTableOfDeviceSetting(const QList<Device *> &devices,
                                                        const QList<Device *> &deviceSettingList,
                                                        const QString &arrDeviceIDs);

    // Checks every listed receiver's channel assignments against its own
    // table: a valid cell gives its frequency to the channel, a group or
    // channel that the table does not hold becomes "--". True when any text
    // became "--".
    static bool checkInfoGroupChannelOfDevices(const QList<Device *> &devices, const QString &arrDeviceIDs);

    // The 0-based group index of a group text of the given model: a Lark code
    // is its position in LARK_GROUP_LIST, any other model's "01".."10" is the
    // number minus one. -1 when the text names no group.
    static int groupIndexOfText(const QString &modelName, const QString &groupText);
    // A group text as the receiving and channel commands carry it: a Lark
    // code becomes its two-digit number, any other text goes out trimmed.
    static QString groupTextForCommand(const QString &modelName, const QString &groupText);

    // The ids of an identifier string, in string order.
    static QList<int> parseIds(const QString &ids);

    // ---- Following the units while the dialog is open ----
    //
    // Beside the summary a baseline is kept: the summary as the units gave
    // it, made again each time the summary follows them. A field of the
    // summary that still holds the baseline's value is one the dialog did
    // not change.

    // Brings the fields the dialog did not change to what the listed units
    // hold now (a change made on a unit, a write it acknowledged), and
    // whether every linked unit listed is online (the summary's power
    // status). The group/channel table follows group by group
    // (tableFollowed: whether a group did). True when the summary changed.
    // Nothing when deviceSettingList no longer holds the summary.
    bool followUnits(const QList<Device *> &devices, const QList<Device *> &deviceSettingList,
                     bool *tableFollowed = nullptr);
    // The 0-based groups of the table that the dialog changed.
    QList<int> changedGroups() const;
    // The fields of a tab (0 System, 1 Network, 2 Group/Channel, 3 TX) that
    // the dialog changed: a field's name, ":rx" after a receiver channel's
    // field (":1", ":2"); "group:N" for a group of the table.
    QStringList changedFields(int tab) const;
    // The ids the summary was made of.
    QString ids() const { return m_ids; }

private:
    Device *newSummaryRecord();
    void replaceContent(QList<Device *> &deviceSettingList, Device *summary);
    // A new summary record of the listed units (null for none).
    Device *buildSummary(const QList<Device *> &devices, const QString &idDeviceArray);
    Device *buildChargerSummary(const QList<Device *> &devices, const QList<int> &ids);
    void keepBaseline(Device *baseline, const QString &idDeviceArray);

    QObject *m_owner = nullptr;
    QList<QPointer<Device>> m_current; // in deviceSettingList now
    QList<QPointer<Device>> m_retired; // replaced by the last rebuild
    QPointer<Device> m_baseline;       // the summary as the units gave it
    QString m_ids;                     // of the summary
};
