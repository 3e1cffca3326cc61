#pragma once

#include "groupchannel.h"

#include <QAbstractSocket>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class CellElement;
class Channel;
class MasterRX;
class Tag;

// One unit of the project: a receiver of either series or a battery charger.
//
// Holds the unit's identity, network, remote-control, syslog, discovery and
// time-server settings, firmware versions, common receiver settings, tags,
// channels and group/channel table. Setters store and emit only on a change;
// the version setters emit their own signals instead of deviceChanged.
//
// Ownership: the device owns its group/channel table. Channels handed over by
// setChannelsList become its children; channels appended with addChannel and
// tags given to addTag stay their caller's.
class Device : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY deviceChanged)
    Q_PROPERTY(bool ledSignal READ ledSignal WRITE setLedSignal NOTIFY deviceChanged)
    Q_PROPERTY(bool matchedStatus READ matchedStatus WRITE setMatchedStatus NOTIFY deviceChanged)
    Q_PROPERTY(int deviceID READ deviceID WRITE setDeviceID NOTIFY deviceChanged)
    Q_PROPERTY(QString deviceType READ deviceType WRITE setDeviceType NOTIFY deviceChanged)
    Q_PROPERTY(QString manufactureName READ manufactureName WRITE setManufactureName NOTIFY deviceChanged)
    Q_PROPERTY(QString modelName READ modelName WRITE setModelName NOTIFY deviceChanged)
    Q_PROPERTY(QString bandName READ bandName WRITE setBandName NOTIFY deviceChanged)
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY deviceChanged)
    Q_PROPERTY(QString ipAddress READ ipAddress WRITE setIpAddress NOTIFY deviceChanged)
    Q_PROPERTY(QVariant tags READ tags NOTIFY deviceChanged)
    Q_PROPERTY(QVariant channelsList READ channelsList NOTIFY deviceChanged)
    Q_PROPERTY(bool unmatchedInit READ unmatchedInit WRITE setUnmatchedInit NOTIFY deviceChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY deviceChanged)
    Q_PROPERTY(bool selectedRx READ selectedRx WRITE setSelectedRx NOTIFY deviceChanged)
    Q_PROPERTY(
        bool selectedRxUserScan READ selectedRxUserScan WRITE setSelectedRxUserScan NOTIFY deviceChanged)
    Q_PROPERTY(int ipMode READ ipMode WRITE setIpMode NOTIFY deviceChanged)
    Q_PROPERTY(QString ipSubnetMask READ ipSubnetMask WRITE setIpSubnetMask NOTIFY deviceChanged)
    Q_PROPERTY(QString ipGatewayAddress READ ipGatewayAddress WRITE setIpGatewayAddress NOTIFY deviceChanged)
    Q_PROPERTY(int remotePortNumber READ remotePortNumber WRITE setRemotePortNumber NOTIFY deviceChanged)
    Q_PROPERTY(
        bool remoteNotification READ remoteNotification WRITE setRemoteNotification NOTIFY deviceChanged)
    Q_PROPERTY(bool remoteAudioLevel READ remoteAudioLevel WRITE setRemoteAudioLevel NOTIFY deviceChanged)
    Q_PROPERTY(bool remoteChargeRateNotification READ remoteChargeRateNotification WRITE
                   setRemoteChargeRateNotification NOTIFY deviceChanged)
    Q_PROPERTY(bool remoteChargeTimeNotification READ remoteChargeTimeNotification WRITE
                   setRemoteChargeTimeNotification NOTIFY deviceChanged)
    Q_PROPERTY(QString remoteMulticastIPAddress READ remoteMulticastIPAddress WRITE
                   setRemoteMulticastIPAddress NOTIFY deviceChanged)
    Q_PROPERTY(int remoteMulticastPortNumber READ remoteMulticastPortNumber WRITE setRemoteMulticastPortNumber
                   NOTIFY deviceChanged)
    Q_PROPERTY(bool syslogEnable READ syslogEnable WRITE setSyslogEnable NOTIFY deviceChanged)
    Q_PROPERTY(bool allowDiscoveryEnable READ allowDiscoveryEnable WRITE setAllowDiscoveryEnable NOTIFY
                   deviceChanged)
    Q_PROPERTY(bool ntpEnable READ ntpEnable WRITE setNtpEnable NOTIFY deviceChanged)
    Q_PROPERTY(QString ntpServerAddress READ ntpServerAddress WRITE setNtpServerAddress NOTIFY deviceChanged)
    Q_PROPERTY(int ntpPortNumber READ ntpPortNumber WRITE setNtpPortNumber NOTIFY deviceChanged)
    Q_PROPERTY(int ntpTimeZone READ ntpTimeZone WRITE setNtpTimeZone NOTIFY deviceChanged)
    Q_PROPERTY(bool ntpDaylightSavingTime READ ntpDaylightSavingTime WRITE setNtpDaylightSavingTime NOTIFY
                   deviceChanged)
    Q_PROPERTY(QString ntpStartDate READ ntpStartDate WRITE setNtpStartDate NOTIFY deviceChanged)
    Q_PROPERTY(QString ntpStartTime READ ntpStartTime WRITE setNtpStartTime NOTIFY deviceChanged)
    Q_PROPERTY(QString ntpEndDate READ ntpEndDate WRITE setNtpEndDate NOTIFY deviceChanged)
    Q_PROPERTY(QString ntpEndTime READ ntpEndTime WRITE setNtpEndTime NOTIFY deviceChanged)
    Q_PROPERTY(GroupChannel *groupChannel READ groupChannel NOTIFY deviceChanged)
    Q_PROPERTY(QVariant groupChannelItem READ groupChannelItem NOTIFY deviceChanged)
    Q_PROPERTY(QString deviceMCUVer READ deviceMCUVer WRITE setDeviceMCUVer NOTIFY deviceMCUVerChanged)
    Q_PROPERTY(QString deviceFPGAVer READ deviceFPGAVer WRITE setDeviceFPGAVer NOTIFY deviceFPGAVerChanged)
    Q_PROPERTY(QString deviceFWVer READ deviceFWVer WRITE setDeviceFWVer NOTIFY deviceFWVerChanged)
    Q_PROPERTY(QString deviceDSPVer READ deviceDSPVer WRITE setDeviceDSPVer NOTIFY deviceDSPVerChanged)
    Q_PROPERTY(int antenaPower READ antenaPower WRITE setAntenaPower NOTIFY deviceChanged)
    Q_PROPERTY(int displayBrightness READ displayBrightness WRITE setDisplayBrightness NOTIFY deviceChanged)
    Q_PROPERTY(int userAccess READ userAccess WRITE setUserAccess NOTIFY deviceChanged)
    Q_PROPERTY(int receiverLock READ receiverLock WRITE setReceiverLock NOTIFY deviceChanged)
    Q_PROPERTY(bool isSimple READ isSimple WRITE setIsSimple NOTIFY deviceChanged)
    Q_PROPERTY(
        bool isUnDetectedSimple READ isUnDetectedSimple WRITE setIsUnDetectedSimple NOTIFY deviceChanged)
    Q_PROPERTY(int mixOut READ mixOut WRITE setMixOut NOTIFY deviceChanged)
    Q_PROPERTY(QString macAddress READ macAddress WRITE setMacAddress NOTIFY deviceChanged)
    Q_PROPERTY(bool isFromUDD READ isFromUDD WRITE setIsFromUDD NOTIFY deviceChanged)
    Q_PROPERTY(bool devicePowerStatus READ devicePowerStatus WRITE setDevicePowerStatus NOTIFY deviceChanged)
    Q_PROPERTY(QString chargerLabelName READ chargerLabelName WRITE setChargerLabelName NOTIFY deviceChanged)

public:
    // A device holds at most this many tags.
    static constexpr int MaxTags = 30;
    // Groups of the Lark and Wren series, as the group labels list them.
    static constexpr int LarkGroupCount = 17;
    static constexpr int WrenGroupCount = 10;

    explicit Device(QObject *parent = nullptr);
    ~Device() override;

    // --- properties ---------------------------------------------------------
    int id() const { return m_id; }
    void setId(int value);
    bool ledSignal() const;
    // Sets the LED state of every channel and always emits deviceChanged.
    void setLedSignal(bool value);
    bool matchedStatus() const { return m_matchedStatus; }
    void setMatchedStatus(bool value);
    int deviceID() const { return m_deviceID; }
    void setDeviceID(int value);
    QString deviceType() const { return m_deviceType; }
    void setDeviceType(const QString &value);
    QString manufactureName() const { return m_manufactureName; }
    void setManufactureName(const QString &value);
    QString modelName() const { return m_modelName; }
    void setModelName(const QString &value);
    QString bandName() const { return m_bandName; }
    void setBandName(const QString &value);
    QString mode() const { return m_mode; }
    void setMode(const QString &value);
    QString ipAddress() const { return m_ipAddress; }
    void setIpAddress(const QString &value);
    // A count raised by every change of any unit's address (from any thread).
    static quint64 addressGeneration();
    QVariant tags() const;
    QVariant channelsList() const;
    bool unmatchedInit() const { return m_unmatchedInit; }
    void setUnmatchedInit(bool value);
    bool selected() const { return m_selected; }
    void setSelected(bool value);
    bool selectedRx() const { return m_selectedRx; }
    void setSelectedRx(bool value);
    bool selectedRxUserScan() const { return m_selectedRxUserScan; }
    void setSelectedRxUserScan(bool value);
    int ipMode() const { return m_ipMode; }
    void setIpMode(int value);
    QString ipSubnetMask() const { return m_ipSubnetMask; }
    void setIpSubnetMask(const QString &value);
    QString ipGatewayAddress() const { return m_ipGatewayAddress; }
    void setIpGatewayAddress(const QString &value);
    int remotePortNumber() const { return m_remotePortNumber; }
    void setRemotePortNumber(int value);
    // Whether the unit's notifications reach the program: its notification
    // setting, unless a connection error cut them until it answers again.
    bool remoteNotification() const { return m_remoteNotification && !m_notificationsLost; }
    // The unit's own setting, which a project and a settings file keep. A
    // set of it takes the place of a cut as well.
    bool remoteNotificationSetting() const { return m_remoteNotification; }
    void setRemoteNotification(bool value);
    bool notificationsLost() const { return m_notificationsLost; }
    void setNotificationsLost(bool value);
    bool remoteAudioLevel() const { return m_remoteAudioLevel; }
    void setRemoteAudioLevel(bool value);
    bool remoteChargeRateNotification() const { return m_remoteChargeRateNotification; }
    void setRemoteChargeRateNotification(bool value);
    bool remoteChargeTimeNotification() const { return m_remoteChargeTimeNotification; }
    void setRemoteChargeTimeNotification(bool value);
    QString remoteMulticastIPAddress() const { return m_remoteMulticastIPAddress; }
    void setRemoteMulticastIPAddress(const QString &value);
    int remoteMulticastPortNumber() const { return m_remoteMulticastPortNumber; }
    void setRemoteMulticastPortNumber(int value);
    bool syslogEnable() const { return m_syslogEnable; }
    void setSyslogEnable(bool value);
    bool allowDiscoveryEnable() const { return m_allowDiscoveryEnable; }
    void setAllowDiscoveryEnable(bool value);
    bool ntpEnable() const { return m_ntpEnable; }
    void setNtpEnable(bool value);
    QString ntpServerAddress() const { return m_ntpServerAddress; }
    void setNtpServerAddress(const QString &value);
    int ntpPortNumber() const { return m_ntpPortNumber; }
    void setNtpPortNumber(int value);
    int ntpTimeZone() const { return m_ntpTimeZone; }
    void setNtpTimeZone(int value);
    bool ntpDaylightSavingTime() const { return m_ntpDaylightSavingTime; }
    void setNtpDaylightSavingTime(bool value);
    QString ntpStartDate() const { return m_ntpStartDate; }
    void setNtpStartDate(const QString &value);
    QString ntpStartTime() const { return m_ntpStartTime; }
    // Keeps the whole hour only: "14:45" is stored as "14:00".
    void setNtpStartTime(const QString &value);
    QString ntpEndDate() const { return m_ntpEndDate; }
    void setNtpEndDate(const QString &value);
    QString ntpEndTime() const { return m_ntpEndTime; }
    void setNtpEndTime(const QString &value);
    GroupChannel *groupChannel() const { return m_groupChannel; }
    QVariant groupChannelItem() const;
    QString deviceMCUVer() const { return m_deviceMCUVer; }
    void setDeviceMCUVer(const QString &value);
    QString deviceFPGAVer() const { return m_deviceFPGAVer; }
    void setDeviceFPGAVer(const QString &value);
    QString deviceFWVer() const { return m_deviceFWVer; }
    void setDeviceFWVer(const QString &value);
    QString deviceDSPVer() const { return m_deviceDSPVer; }
    void setDeviceDSPVer(const QString &value);
    int antenaPower() const { return m_antenaPower; }
    void setAntenaPower(int value);
    int displayBrightness() const { return m_displayBrightness; }
    void setDisplayBrightness(int value);
    int userAccess() const { return m_userAccess; }
    void setUserAccess(int value);
    int receiverLock() const { return m_receiverLock; }
    void setReceiverLock(int value);
    bool isSimple() const { return m_isSimple; }
    void setIsSimple(bool value);
    bool isUnDetectedSimple() const { return m_isUnDetectedSimple; }
    void setIsUnDetectedSimple(bool value);
    int mixOut() const { return m_mixOut; }
    void setMixOut(int value);
    QString macAddress() const { return m_macAddress; }
    void setMacAddress(const QString &value);
    bool isFromUDD() const { return m_isFromUDD; }
    void setIsFromUDD(bool value);
    bool devicePowerStatus() const { return m_devicePowerStatus; }
    void setDevicePowerStatus(bool value);
    // The charger name of the channel with charger number 1, or empty.
    QString chargerLabelName() const;
    // Renames every channel's charger; the channels signal, the device does not.
    void setChargerLabelName(const QString &value);

    // Driven by the application (copied from the band by the callers); no signal.
    bool appEnable() const { return m_appEnable; }
    void setAppEnable(bool value) { m_appEnable = value; }

    // --- channels -------------------------------------------------------------
    void addChannel(Channel *channel);
    void setChannelsList(const QList<Channel *> &channels);
    void clearChannels();
    QList<Channel *> getChannels() const { return m_channels; }
    QList<Channel *> getAddedChannels() const { return m_addedChannels; }
    Channel *findChannelById(int id) const;
    Channel *findChannelByRx(const QString &rx) const;
    Channel *findChannelByChargerNo(int chargerNo) const;
    Q_INVOKABLE void selectAllChannels(bool value);
    void copyTxParametersToChannels(const QList<Channel *> &source);
    // Resets the receiver channel at index to the template's values.
    void resetRX(int index, MasterRX *tpl);
    void resetChannelsState(bool keep);

    // --- tags and filters -------------------------------------------------------
    void addTag(Tag *tag);
    void removeTag(int tagID);
    QList<Tag *> getTags() const { return m_tags; }
    bool hasTag(const Tag *tag) const;
    bool hasChannelOfMultiPoint(int mpCode) const;

    // --- group/channel table --------------------------------------------------------
    Q_INVOKABLE void applyGroupChannelFromScreen(const QVariantList &arrFreq, const QVariantList &arrGroup,
                                                 const QVariantList &arrChannel);
    // Copies the given cells before the table is reset; they stay the caller's.
    void updateGroupChannel(const QList<bool> &enables, const QList<CellElement *> &first,
                            const QList<CellElement *> &second);
    // The same with the lists of another table, whose cell objects it does not make.
    void updateGroupChannel(const GroupChannel &table);
    void setGroupEnableList(const QList<bool> &enables);
    Q_INVOKABLE void editValueEnable(int groupIndex, bool value);
    Q_INVOKABLE void setFrequencyValueForGroupChannel(int groupIndex, int channelIndex, double mhz);
    Q_INVOKABLE void resetGroupChannel();
    Q_INVOKABLE double getFrequencyOfGroupChannel(int groupIndex, int channelIndex) const;
    Q_INVOKABLE double getValueFrequencyOfGroupChannel(int groupIndex, int channelIndex) const;
    // "470.125_1" for a first-list cell, "470.125_2" for a second-list cell, "" for none.
    Q_INVOKABLE QString getValueGroupChannelCell(int groupIndex, int channelIndex) const;
    QStringList channelLabelsOfGroup(int groupIndex) const;
    Q_INVOKABLE QVariant getListChannelOfGroup(int groupIndex) const;
    Q_INVOKABLE QString getMinChannelOfGroup(int groupIndex) const;
    Q_INVOKABLE QStringList getListGroupOfDevice() const;
    // 0 when a cell with that frequency was found and given to the channel, -1 otherwise.
    Q_INVOKABLE int findIndexOfGroupAndChannelBaseOnFrequency(double mhz, int rxIndex);
    Q_INVOKABLE int findIndexOfGroupAndChannelBKBaseOnFrequencyBK(double mhz, int rxIndex);
    // Clears channel assignments that the table no longer holds; true when any was cleared.
    Q_INVOKABLE bool updateIndexGroupChannelUsing();
    // The frequency the table holds at that group and slot (texts as a unit
    // gives them, "01" for the first); -1 when it holds none there.
    double frequencyOfSlot(const QString &group, const QString &slot) const;
    // A backup the unit names by a slot of its table alone takes the slot's
    // frequency.
    void takeBackupFrequenciesFromTable();

    // Label of a 0-based index: "01" to "09", then "10", "11", ...
    static QString indexLabel(int index);

    // Deletes (later) a device that no list or other owner holds; a reply
    // chain that ends early uses it for the device it made for the reply.
    static void releaseIfUnowned(Device *device);

    // --- daylight-saving conversions (day numbers of a 366-day year) -----------------
    static int dateToDayOfYear(const QString &date);
    static QString dayOfYearToDate(int dayOfYear);
    static int timeToHour(const QString &time);
    static QString hourToTime(int hour);

    // --- status (plain stores, no signal) -------------------------------------------
    // Entries 1 and 2 are antennas A and B (1 = overload); entry 0 is not used.
    void setAntennaDcOverload(int entry0, int antennaA, int antennaB);
    QList<int> antennaDcOverloadStatus() const { return m_antennaDcOverload; }
    void setTemperatureWarning(int value) { m_temperatureWarning = value; }
    int temperatureWarning() const { return m_temperatureWarning; }

    // --- JSON form of the device-list files (device_json.cpp) ------------------------
    // The device object; "device_settings" only with withSettings.
    QJsonObject convertDeviceToJsonObject(bool withSettings) const;
    // "system": the receiver form, or for a charger {"name_label", "version_info"}.
    QJsonObject convertSystemToJson() const;
    QJsonObject convertNetworkToJson() const;
    // 17 groups of 40 frequency slots for a Lark receiver, else 10 of 60 (kHz, -1 empty).
    QJsonArray convertGroupListToJson() const;
    QJsonObject convertTxToJson() const;

    Q_INVOKABLE void emitDeviceChanged();

signals:
    void deviceChanged();
    void deviceMCUVerChanged();
    void deviceFWVerChanged();
    void deviceDSPVerChanged();
    void deviceFPGAVerChanged();

    // Relays of the device communication layer's answers: the layer connects
    // its own answer signals here, the device never emits them itself.
    void responseGetCHStatusDevice(const QString &strIpAddress, const QList<QString> &values);
    void responseGetModelParameterInfoDevice(const QString &strIpAddress, const QList<QString> &values);
    void responseGetVersionInfoDevice(const QString &strAddress, const QList<QString> &lstParam);
    void responseGetCHParameterSettingDevice(const QString &strIpAddress, const QList<QString> &values);
    void responseGetCommonParameterSettingDevice(const QString &strIpAddress, const QString &strANTPower,
                                                 const QString &strBrightness, const QString &strRxLock,
                                                 const QString &strAccess);
    void responseGetReceivingParameterSettingDevice(const QString &strIpAddress, const QString &strCH,
                                                    const QString &strFrequency, const QString &strGroup,
                                                    const QString &strReceivingGroupCH);
    void responseGetAudioParameterSettingDevice(const QString &strIpAddress, const QString &strTargetCH,
                                                const QString &strAudioMix, const QString &strLineMix,
                                                const QString &strVolume);
    void responseGetTXSettingParameterDevice(const QString &strIpAddress, const QList<QString> &values);
    void responseGetNetworkSettingDevice(const QString &strIpAddress, const QList<QString> &lstParam);
    void responseGetGroupParameterSettingDevice(const QString &strIpAddress, const QList<QString> &values);
    void responseGetLevelDevice(const QString &strIpAddress, const QList<QString> &values);
    void responseGetLogSettingDevice(const QString &strIpAddress, const QString &strEnable);

    void responseChangeReceivingParametersSettingDevice(const QString &strAddress, bool bSuccess,
                                                        const QString &strErrorCode);
    void responseChangeCHParameterSettingDevice(const QString &strAddress, bool bSuccess,
                                                const QString &strErrorCode);
    void responseChangeTXSettingParameterDevice(const QString &strAddress, bool bSuccess,
                                                const QString &strErrorCode);
    void responseChangeCommonParameterSettingsDevice(const QString &strAddress, bool bSuccess,
                                                     const QString &strErrorCode);
    void responseChangeGroupParameterSettingDevice(const QString &strAddress, bool bSuccess,
                                                   const QString &strErrorCode);
    void responseRequestIdentityDevice(const QString &strAddress, bool bSuccess, const QString &strErrorCode);
    void responseChangeLogSettingDevice(const QString &strAddress, bool bSuccess,
                                        const QString &strErrorCode);
    void responseChangeNetworkSettingDevice(const QString &strAddress, bool bSuccess,
                                            const QString &strErrorCode);
    void responseRequestRestartRequestDevice(const QString &strAddress, bool bSuccess,
                                             const QString &strErrorCode);
    void responseChangeLevelNotifyDevice(const QString &strAddress, bool bSuccess,
                                         const QString &strErrorCode);

    void responseGetChargerLabelName(const QString &strIpAddress, const QList<QString> &lstParam);
    void responseChangeChargerLabelName(const QString &strIpAddress, bool bSuccess,
                                        const QString &strErrorCode);
    void responseGetChargerStatus(const QString &strIpAddress, const QList<QString> &lstParam);
    void reponseToTCPError(const QString &strAddress, QAbstractSocket::SocketError error);
    void tcpResponseTimeout(const QString &strAddress, const QString &cmdRequest, int reason);

public slots:
    // Relays a socket error of this unit's connection with the unit's address.
    void onResponseToTCPError(QAbstractSocket::SocketError error);

private:
    void storeWholeHour(QString &field, const QString &value);
    Channel *channelAt(int index) const;
    int assignGroupChannelFromCell(double mhz, int rxIndex, bool backup);
    bool assignmentNoLongerInTable(const QString &group, const QString &channel, double frequency) const;

    int m_id = 0;
    bool m_matchedStatus = false;
    int m_deviceID = 0;
    QString m_deviceType;
    QString m_manufactureName;
    QString m_modelName;
    QString m_bandName;
    QString m_mode;
    QString m_ipAddress;
    bool m_unmatchedInit = true;
    bool m_selected = false;
    bool m_selectedRx = false;
    bool m_selectedRxUserScan = false;
    int m_ipMode = 0;
    QString m_ipSubnetMask = QStringLiteral("255.255.255.0");
    QString m_ipGatewayAddress = QStringLiteral("192.168.0.1");
    int m_remotePortNumber = 17300;
    bool m_remoteNotification = true;
    bool m_notificationsLost = false;
    bool m_remoteAudioLevel = false;
    bool m_remoteChargeRateNotification = false;
    bool m_remoteChargeTimeNotification = false;
    QString m_remoteMulticastIPAddress = QStringLiteral("225.0.0.100");
    int m_remoteMulticastPortNumber = 17000;
    bool m_syslogEnable = false;
    bool m_allowDiscoveryEnable = true;
    bool m_ntpEnable = false;
    QString m_ntpServerAddress;
    int m_ntpPortNumber = 123;
    int m_ntpTimeZone = 24;
    bool m_ntpDaylightSavingTime = false;
    QString m_ntpStartDate = QStringLiteral("3/27");
    QString m_ntpStartTime = QStringLiteral("2:00");
    QString m_ntpEndDate = QStringLiteral("10/30");
    QString m_ntpEndTime = QStringLiteral("2:00");
    QString m_deviceMCUVer = QStringLiteral("0");
    QString m_deviceFPGAVer = QStringLiteral("0");
    QString m_deviceFWVer = QStringLiteral("0");
    QString m_deviceDSPVer = QStringLiteral("0");
    int m_antenaPower = 0;
    int m_displayBrightness = 1;
    int m_userAccess = 0;
    int m_receiverLock = 0;
    bool m_isSimple = false;
    bool m_isUnDetectedSimple = true;
    int m_mixOut = 0;
    QString m_macAddress;
    bool m_isFromUDD = false;
    bool m_devicePowerStatus = true;

    bool m_appEnable = false;
    QList<int> m_antennaDcOverload{0, 0, 0};
    int m_temperatureWarning = 0;

    QList<Channel *> m_channels;      // display order
    QList<Channel *> m_addedChannels; // order of adding
    QList<Tag *> m_tags;
    GroupChannel *m_groupChannel;
};
