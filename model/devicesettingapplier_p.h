#pragma once

// Internals shared by the source files of DeviceSettingApplier.

#include "devicesettingapplier.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class CellElement;
class Channel;
class ConnectionController;
class Device;

namespace applier {

// The template's values as they were when the settings were applied. Reply
// handlers copy from here, so that later edits of the dialog (or the release
// of the summary record) do not change what an acknowledged command stores.
struct TemplateSnapshot
{
    TemplateSnapshot() = default;
    TemplateSnapshot(const TemplateSnapshot &) = delete;
    TemplateSnapshot &operator=(const TemplateSnapshot &) = delete;
    ~TemplateSnapshot();

    static std::shared_ptr<const TemplateSnapshot> take(const Device *tpl);

    QString modelName;
    QString deviceType;
    QString chargerLabelName;
    int antenaPower = -1;
    int displayBrightness = -1;
    int userAccess = -1;
    int receiverLock = -1;
    int mixOut = -1;

    int ipMode = -1;
    QString ipAddress;
    QString ipSubnetMask;
    QString ipGatewayAddress;
    bool allowDiscoveryEnable = false;
    bool remoteNotification = false;
    bool remoteAudioLevel = false;
    bool remoteChargeRateNotification = false;
    bool remoteChargeTimeNotification = false;
    QString remoteMulticastIPAddress;
    int remoteMulticastPortNumber = -1;
    bool syslogEnable = false;
    bool ntpEnable = false;
    QString ntpServerAddress;
    int ntpPortNumber = -1;
    int ntpTimeZone = -1;
    bool ntpDaylightSavingTime = false;
    QString ntpStartDate;
    QString ntpStartTime;
    QString ntpEndDate;
    QString ntpEndTime;
    int deviceID = -1;

    QList<bool> enables;
    QList<CellElement *> firstCells;  // owned copies
    QList<CellElement *> secondCells; // owned copies
    QList<Channel *> channels;        // owned copies, added order

    Channel *channel(int index) const { return channels.value(index, nullptr); }
};

// Marker tests and the chosen value (the template's unless it is the marker,
// otherwise the unit's own).
bool isMarker(int value);
bool isMarker(double value);
bool isMarker(const QString &value);
int chosen(int tpl, int own);
QString chosen(const QString &tpl, const QString &own);

QString flag(bool value);

// A group text as the device takes it: a Lark group code becomes its two-digit
// group number, any other text is passed on trimmed.
QString groupForDevice(const QString &modelName, const QString &group);

// Texts that may reach a device.
bool isValidChannelName(const QString &name);
bool isValidChargerLabel(const QString &label);
bool isValidPin(const QString &pin);
bool isValidIPv4(const QString &text);
bool isValidHostName(const QString &text);
bool isValidPort(int port);

// Copies of the channel settings that the system tab writes (sprch and the
// direct copy share these rules).
void copyReceiving(Channel *unitChannel, const Channel *tplChannel);
void copyBackupBlock(Channel *unitChannel, const Channel *tplChannel);
void copySquelch(Channel *unitChannel, const Channel *tplChannel);

// The network and time-server values that tab 1 writes to one unit: the
// chosen values, with the unit's own IP address and device ID in a selection
// of several units.
struct NetworkValues
{
    int ipMode = 0;
    QString ipAddress;
    QString ipSubnetMask;
    QString ipGatewayAddress;
    QString multicastAddress;
    int multicastPort = 0;
    QString ntpServerAddress;
    int ntpPortNumber = 0;
    int ntpTimeZone = 0;
    QString timeZone; // "+09:00"
    QString ntpStartDate;
    QString ntpStartTime;
    QString ntpEndDate;
    QString ntpEndTime;
    QString dstStart; // "03270200"
    QString dstEnd;
    int deviceID = 0;
};
// What the System tab's commands carry and what an acknowledgement stores.
// Whether unit channel u is tuned as a receiving command would tune it (the
// frequency, and the slot when the command names one).
bool holdsReceiving(const QString &modelName, const Channel *u, double mhz, bool byGroup,
                    const QString &group, const QString &channel);
// The channel-parameter values (sprch) of template channel t for unit
// channel u, with the name to send; t == u gives what the unit holds.
QList<QString> channelParameters(const QString &modelName, const Channel *t, const Channel *u,
                                 const QString &rx, const QString &name);
void copyChannelParameters(Channel *unitChannel, const Channel *tplChannel, int numArrID);
// The output level as the audio command carries it.
int outputLevelCode(const QString &modelName, int level);
void copyAudio(Device *unit, Channel *unitChannel, const TemplateSnapshot &tpl, int index);

NetworkValues networkValuesFor(const TemplateSnapshot &tpl, const Device *unit, bool multiSelection);
// Empty when every value may go to the device, else the name of the first bad one.
QString invalidNetworkValue(const NetworkValues &values);

} // namespace applier

struct DeviceSettingApplier::Context
{
    QPointer<ConnectionController> controller;
    Device *liveTemplate = nullptr;
    std::shared_ptr<const applier::TemplateSnapshot> tpl;
    int numArrID = 0;
    bool multiSelection = false;
    bool isImportGroupChannel = false;
    bool isResetGroupChannel = false;
    bool isRebootDevice = false;
    // The groups of the table the dialog changed (0-based), when known.
    bool changedGroupsKnown = false;
    QList<int> changedGroups;
};
