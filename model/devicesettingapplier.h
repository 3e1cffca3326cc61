#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class Channel;
class ConnectionController;
class Device;

// Writes one tab of the settings dialog's template (the settings summary) to
// every selected unit of a device list.
//
// A unit matched with a device on the network gets device commands through
// the connection controller; its record changes only when the device
// acknowledges. Every command registers its reply with the controller's
// reply router, which pairs it by address and command word. A refusal emits
// updateFail() (the log setting is only traced); a time-out of the address,
// or a busy refusal, drops its pending replies and emits updateFail() once.
// A unit that is not matched gets the values copied into its record at once.
//
// Template fields holding a marker (-1, -1.0, "-1") take the unit's own value;
// a marker never goes to a device. In a selection of several units the
// per-unit network fields (IP address, device ID) keep each unit's own value.
// Every value is checked for every unit before anything is sent or copied; a
// check that fails (channel count, address, port, time-server host, time
// zone, channel name, PIN) emits updateFail() and nothing is applied. A
// matched unit that is offline gets nothing either: updateFail() and
// unitOffline() tell it.
class DeviceSettingApplier : public QObject
{
    Q_OBJECT
public:
    // Dialog tabs.
    enum Tab
    {
        SystemTab = 0,
        NetworkTab = 1,
        GroupChannelTab = 2,
        // any other index: the transmitter tab
    };

    // The device error code of an apply refused because a unit is offline
    // (no device sends it: its own refusals are 4 and 0).
    static constexpr int UnitOfflineError = -1;

    // Delay of the refresh of unmatched devices after a restart.
    static constexpr int RefreshAfterRestartMs = 2000;

    explicit DeviceSettingApplier(QObject *parent = nullptr);
    ~DeviceSettingApplier() override;

    // Applies tab indexTab of deviceSettingList's first record to the devices
    // of `devices` whose id is in idDeviceArray. indexRXReset is not used.
    void applyDeviceSetting(ConnectionController *controller, const QList<Device *> &devices,
                            const QList<Device *> &deviceSettingList, const QString &idDeviceArray,
                            int indexTab, int indexRXReset, bool isImportGroupChannel,
                            bool isResetGroupChannel, bool isRebootDevice);

    // Splits value at separator (empty parts kept), puts "0" before every
    // one-character part and joins the parts: "3/27" with "/" gives "0327".
    static QString packTwoDigitFields(const QString &value, const QString &separator);

    // The time-zone text of index 0..52 ("UTC -12:00" .. "UTC +14:00"); empty
    // for any other index.
    static QString timeZoneText(int index);

    // Commands sent whose reply has not come yet.
    int pendingCount() const;

    // The receiver channels of unit set to a slot of its table that holds a
    // frequency take it, as the unit tunes them once the table is written.
    static void followRetunedChannels(Device *unit);

    // The groups of the table (0-based) that the dialog changed: the next
    // Apply of the Group/Channel tab writes those only. Taken by that Apply.
    void setChangedGroups(const QList<int> &groups);

signals:
    void updateFail();
    // A matched unit of the apply is offline: nothing was sent.
    void unitOffline();
    void unmatchedDeviceWhenChangeNetworkSignal(int id, bool unmatchByLib, bool isReboot);
    // A frequency write to channel rx of address is about to be sent, and
    // its outcome: written (acknowledged), or refused or never answered.
    void frequencyWriteSent(const QString &address, const QString &rx, double mhz);
    void frequencyWriteAnswered(const QString &address, const QString &rx, double mhz, bool written);

private:
    using ReplyHandler = std::function<void(bool success, const QString &errorCode)>;
    struct Context;
    struct GroupReplies;

    // Registers the reply of the command about to go to address with the
    // controller's reply router.
    // dropped, when given, runs when the reply will not come.
    void expect(const Context &ctx, const QString &address, const QString &word, ReplyHandler handler,
                std::function<void()> dropped = {});
    void onDropped(const QString &address, const QString &word);

    // Checks of one unit before anything is done.
    bool validateSystem(const Context &ctx, Device *unit) const;
    bool validateNetwork(const Context &ctx, Device *unit) const;

    // Matched units: commands.
    void sendSystem(const Context &ctx, Device *unit);
    void sendChargerLabel(const Context &ctx, Device *unit);
    void sendNetwork(const Context &ctx, Device *unit);
    void sendGroupChannel(const Context &ctx, Device *unit);
    void sendTransmitter(const Context &ctx, Device *unit);

    // Unmatched units: direct copy.
    void copySystem(const Context &ctx, Device *unit);
    void copyNetwork(const Context &ctx, Device *unit);
    void copyGroupChannel(const Context &ctx, Device *unit);
    void copyTransmitter(const Context &ctx, Device *unit);
    static void copyTransmitter(Channel *unitChannel, const Channel *tplChannel);

    void reportRefusal(const QString &operation, const QString &address, const QString &rx,
                       const QString &errorCode);

    int m_pending = 0; // replies registered and not yet answered or dropped
    bool m_changedGroupsKnown = false;
    QList<int> m_changedGroups;
    QSet<QString> m_failedAddresses; // failures reported in this turn of the event loop
};
