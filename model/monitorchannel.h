#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

#include "peakhold.h"

class Channel;
class ChargerPortData;
class Device;

// One tile of a monitor page: the live picture of one receiver channel, or of
// one charger of a charger unit, with the identity and network settings of
// its unit. The screens draw the tile from its properties only.
//
// Identity, network and name values signal monitorChannelChanged at once.
// Fast-changing values only raise a pending flag of their group (levels,
// battery, transmitter state, charger); the monitor timer calls
// emitPendingChange every 100 ms, which signals each group that changed once,
// so they reach the screens at most ten times a second and a meter's change
// re-reads only what shows levels.
//
// The tile holds no pointer to its channel or unit: the link is the signal
// connections the owner makes to channelInfoChanged and deviceInfoChanged.
// The tile owns its charger bay copies.
class MonitorChannel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY monitorChannelChanged)
    Q_PROPERTY(QString rx READ rx WRITE setRx NOTIFY monitorChannelChanged)
    Q_PROPERTY(QString channelName READ channelName WRITE setChannelName NOTIFY monitorChannelChanged)
    Q_PROPERTY(double frequency READ frequency WRITE setFrequency NOTIFY monitorChannelChanged)
    Q_PROPERTY(QString modelName READ modelName WRITE setModelName NOTIFY monitorChannelChanged)
    Q_PROPERTY(QString bandName READ bandName WRITE setBandName NOTIFY monitorChannelChanged)
    Q_PROPERTY(int channelID READ channelID WRITE setChannelID NOTIFY monitorChannelChanged)
    Q_PROPERTY(int txPower READ txPower WRITE setTxPower NOTIFY transmitterChanged)
    Q_PROPERTY(bool pinStatus READ pinStatus WRITE setPinStatus NOTIFY monitorChannelChanged)
    Q_PROPERTY(QString deviceType READ deviceType WRITE setDeviceType NOTIFY monitorChannelChanged)
    Q_PROPERTY(int deviceID READ deviceID WRITE setDeviceID NOTIFY monitorChannelChanged)
    Q_PROPERTY(int deviceNwID READ deviceNwID NOTIFY monitorChannelChanged)
    Q_PROPERTY(bool lastConStatus READ lastConStatus WRITE setLastConStatus NOTIFY monitorChannelChanged)
    Q_PROPERTY(bool isVisible READ isVisible WRITE setIsVisible NOTIFY monitorChannelChanged)
    Q_PROPERTY(QString ipAddress READ ipAddress WRITE setIpAddress NOTIFY monitorChannelChanged)
    Q_PROPERTY(int iPMode READ iPMode WRITE setIPMode NOTIFY monitorChannelChanged)
    Q_PROPERTY(QString iPSubnetMask READ iPSubnetMask WRITE setIPSubnetMask NOTIFY monitorChannelChanged)
    Q_PROPERTY(
        QString iPGatewayAddress READ iPGatewayAddress WRITE setIPGatewayAddress NOTIFY monitorChannelChanged)
    Q_PROPERTY(QString macAddress READ macAddress WRITE setMacAddress NOTIFY monitorChannelChanged)
    Q_PROPERTY(bool ledStatus READ ledStatus WRITE setLedStatus NOTIFY monitorChannelChanged)
    Q_PROPERTY(int audioValue READ audioValue WRITE setAudioValue NOTIFY levelChanged)
    Q_PROPERTY(int rxValueA READ rxValueA WRITE setRxValueA NOTIFY levelChanged)
    Q_PROPERTY(int rxValueB READ rxValueB WRITE setRxValueB NOTIFY levelChanged)
    Q_PROPERTY(int micStatus READ micStatus WRITE setMicStatus NOTIFY transmitterChanged)
    Q_PROPERTY(QString channelNum READ channelNum WRITE setChannelNum NOTIFY monitorChannelChanged)
    Q_PROPERTY(QString groupNum READ groupNum WRITE setGroupNum NOTIFY monitorChannelChanged)
    Q_PROPERTY(int lock READ lock WRITE setLock NOTIFY transmitterChanged)
    Q_PROPERTY(int hpf READ hpf WRITE setHPF NOTIFY transmitterChanged)
    Q_PROPERTY(int rfPower READ rfPower WRITE setRfPower NOTIFY transmitterChanged)
    Q_PROPERTY(int battRemain READ battRemain WRITE setBattRemain NOTIFY batteryChanged)
    Q_PROPERTY(int battType READ battType WRITE setBattType NOTIFY batteryChanged)
    Q_PROPERTY(int gain READ gain WRITE setGain NOTIFY transmitterChanged)
    Q_PROPERTY(int toneEnable READ toneEnable WRITE setToneEnable NOTIFY transmitterChanged)
    Q_PROPERTY(int toneDataEnable READ toneDataEnable WRITE setToneDataEnable NOTIFY transmitterChanged)
    Q_PROPERTY(int matchedStatus READ matchedStatus WRITE setMatchedStatus NOTIFY monitorChannelChanged)
    Q_PROPERTY(int remoteNotification READ remoteNotification WRITE setRemoteNotification NOTIFY
                   monitorChannelChanged)
    Q_PROPERTY(
        int devicePowerStatus READ devicePowerStatus WRITE setDevicePowerStatus NOTIFY monitorChannelChanged)
    Q_PROPERTY(
        bool AudioNotification READ AudioNotification WRITE setAudioNotification NOTIFY monitorChannelChanged)
    Q_PROPERTY(int antSelected READ antSelected NOTIFY levelChanged)
    Q_PROPERTY(
        int receiverOutputType READ receiverOutputType WRITE setReceiverOutputType NOTIFY transmitterChanged)
    Q_PROPERTY(QString chargerName READ chargerName WRITE setChargerName NOTIFY monitorChannelChanged)
    Q_PROPERTY(int chargerNo READ chargerNo WRITE setChargerNo NOTIFY chargerChanged)
    Q_PROPERTY(int chargerStatus READ chargerStatus WRITE setChargerStatus NOTIFY chargerChanged)
    Q_PROPERTY(int chargerErrStatus READ chargerErrStatus WRITE setChargerErrStatus NOTIFY chargerChanged)
    Q_PROPERTY(QVariant chargerPortLst READ chargerPortLst NOTIFY chargerChanged)
    Q_PROPERTY(bool isPrimaryCharger READ isPrimaryCharger NOTIFY chargerChanged)
    Q_PROPERTY(int numOfConnectedCharger READ numOfConnectedCharger WRITE setNumOfConnectedCharger NOTIFY
                   chargerChanged)
    Q_PROPERTY(bool remoteChargeRateNotification READ remoteChargeRateNotification WRITE
                   setRemoteChargeRateNotification NOTIFY monitorChannelChanged)
    Q_PROPERTY(bool remoteChargeTimeNotification READ remoteChargeTimeNotification WRITE
                   setRemoteChargeTimeNotification NOTIFY monitorChannelChanged)
    Q_PROPERTY(int audioMute READ audioMute WRITE setAudioMuteStatus NOTIFY transmitterChanged)

public:
    explicit MonitorChannel(QObject *parent = nullptr);
    ~MonitorChannel() override;

    // --- identity, names and network: signal at once -------------------------------
    int id() const { return m_id; }
    void setId(int value);
    QString rx() const { return m_rx; }
    void setRx(const QString &value);
    QString channelName() const { return m_channelName; }
    void setChannelName(const QString &value);
    // MHz, -1 when none. A new value of exactly 0 is stored as -1.
    double frequency() const { return m_frequency; }
    void setFrequency(double value);
    QString modelName() const { return m_modelName; }
    void setModelName(const QString &value);
    QString bandName() const { return m_bandName; }
    void setBandName(const QString &value);
    int channelID() const { return m_channelID; }
    void setChannelID(int value);
    bool pinStatus() const { return m_pinStatus; }
    void setPinStatus(bool value);
    QString deviceType() const { return m_deviceType; }
    void setDeviceType(const QString &value);
    int deviceID() const { return m_deviceID; }
    void setDeviceID(int value);
    // The unit's own device ID on the network; not writable from the screens.
    int deviceNwID() const { return m_deviceNwID; }
    void setDeviceNwID(int value);
    bool lastConStatus() const { return m_lastConStatus; }
    void setLastConStatus(bool value);
    bool isVisible() const { return m_isVisible; }
    void setIsVisible(bool value);
    // The four address texts compare without regard to letter case.
    QString ipAddress() const { return m_ipAddress; }
    void setIpAddress(const QString &value);
    int iPMode() const { return m_iPMode; }
    void setIPMode(int value);
    QString iPSubnetMask() const { return m_iPSubnetMask; }
    void setIPSubnetMask(const QString &value);
    QString iPGatewayAddress() const { return m_iPGatewayAddress; }
    void setIPGatewayAddress(const QString &value);
    QString macAddress() const { return m_macAddress; }
    void setMacAddress(const QString &value);
    bool ledStatus() const { return m_ledStatus; }
    void setLedStatus(bool value);
    QString channelNum() const { return m_channelNum; }
    void setChannelNum(const QString &value);
    QString groupNum() const { return m_groupNum; }
    void setGroupNum(const QString &value);
    // Flags read as 0 or 1.
    int matchedStatus() const { return m_matchedStatus ? 1 : 0; }
    void setMatchedStatus(int value);
    // Whether its unit's notifications reach the program (its setting,
    // unless a connection error cut them); the page keeps the setting.
    int remoteNotification() const { return m_remoteNotification && !m_notificationsLost ? 1 : 0; }
    void setRemoteNotification(int value);
    void setNotificationsLost(bool value);
    int devicePowerStatus() const { return m_devicePowerStatus ? 1 : 0; }
    void setDevicePowerStatus(int value);
    bool AudioNotification() const { return m_audioNotification; }
    void setAudioNotification(bool value);
    QString chargerName() const { return m_chargerName; }
    void setChargerName(const QString &value);
    bool remoteChargeRateNotification() const { return m_remoteChargeRateNotification; }
    void setRemoteChargeRateNotification(bool value);
    bool remoteChargeTimeNotification() const { return m_remoteChargeTimeNotification; }
    void setRemoteChargeTimeNotification(bool value);

    // --- live values: signal at the next emitPendingChange --------------------------
    // Held as a double, read back truncated.
    int txPower() const { return static_cast<int>(m_txPower); }
    void setTxPower(double value);
    int audioValue() const { return m_audioValue; }
    void setAudioValue(int value);
    int rxValueA() const { return m_rxValueA; }
    void setRxValueA(int value);
    int rxValueB() const { return m_rxValueB; }
    void setRxValueB(int value);
    int micStatus() const { return m_micStatus; }
    void setMicStatus(int value);
    int lock() const { return m_lock; }
    void setLock(int value);
    int hpf() const { return m_hpf; }
    void setHPF(int value);
    int rfPower() const { return m_rfPower; }
    void setRfPower(int value);
    int battRemain() const { return m_battRemain; }
    void setBattRemain(int value);
    int battType() const { return m_battType; }
    void setBattType(int value);
    int gain() const { return m_gain; }
    void setGain(int value);
    int toneEnable() const { return m_toneEnable; }
    void setToneEnable(int value);
    int toneDataEnable() const { return m_toneDataEnable; }
    void setToneDataEnable(int value);
    // Not writable from the screens.
    int antSelected() const { return m_antSelected; }
    void setAntSelected(int value);
    int receiverOutputType() const { return m_receiverOutputType; }
    void setReceiverOutputType(int value);
    int chargerNo() const { return m_chargerNo; }
    void setChargerNo(int value);
    int chargerStatus() const { return m_chargerStatus; }
    void setChargerStatus(int value);
    int chargerErrStatus() const { return m_chargerErrStatus; }
    void setChargerErrStatus(int value);
    int numOfConnectedCharger() const { return m_numOfConnectedCharger; }
    void setNumOfConnectedCharger(int value);
    int audioMute() const { return m_audioMute; }
    void setAudioMuteStatus(int value);

    bool isPrimaryCharger() const { return m_chargerNo == 1; }

    // --- charger bays -----------------------------------------------------------------
    // The bays as a variant list of ChargerPortData objects.
    QVariant chargerPortLst() const;
    QList<ChargerPortData *> getChargerPortList() const { return m_chargerPorts; }
    // Takes over the bay values of ports (the caller keeps its objects). With
    // as many bays as held, the held objects are updated in place; otherwise
    // the tile makes new copies and retires the old ones after the next
    // change signal. A change sets the pending flag.
    void updateChargerPorts(const QList<ChargerPortData *> &ports);

    bool hasPendingChange() const { return m_pendingGroups != 0; }
    // Emits the change signal of each group with a changed value once, then
    // clears the flags.
    void emitPendingChange();

    // --- peak holds kept for the screens ------------------------------------------------
    // The audio meters' peak holds of a tile whose panel is given up, in the
    // map form of PeakHold: at each emitPendingChange the highest audio level
    // since the previous one, then the level now, count on them as on the
    // meters, until the panel
    // made again takes them back. Keeping replaces what was kept.
    Q_INVOKABLE void keepPeaks(const QVariantList &holds);
    // The holds kept, as they are now; none are kept afterwards.
    Q_INVOKABLE QVariantList takeKeptPeaks();

    // One-time copies when the tile is made or linked again; null is ignored.
    void updateFromDevice(const Device *device);
    void updateFromChannel(const Channel *channel);

    // --- JSON form of one "mon_devices" entry ----------------------------------------------
    QJsonObject convertMonitorChannelToJsonObject() const;
    // Fills the tile from one entry. Stops at the first missing or invalid
    // key, keeps what was stored before it and answers false.
    bool importMonitorWindowInfo(const QJsonObject &object);

signals:
    void monitorChannelChanged();
    // The groups of values that wait for the monitor timer.
    void levelChanged();
    void batteryChanged();
    void transmitterChanged();
    void chargerChanged();

public slots:
    // Connected to a channel's channelChanged and emitToMonitorChannels.
    void channelInfoChanged();
    // Connected to a unit's deviceChanged.
    void deviceInfoChanged();

private:
    template <typename T>
    void assignNow(T &field, const T &value);
    template <typename T>
    void assignPending(T &field, const T &value, int group);
    void assignAddress(QString &field, const QString &value);
    void copyLiveValues(const Channel *channel);
    // Values shared by a full update and a channel change notice.
    void copyChannelState(const Channel *channel);
    void deleteRetiredPorts();

    int m_id = 0;
    QString m_rx;
    QString m_channelName;
    double m_frequency = 0.0;
    QString m_modelName;
    QString m_bandName;
    int m_channelID = 0;
    double m_txPower = 0.0;
    bool m_pinStatus = false;
    QString m_deviceType;
    int m_deviceID = 0;
    int m_deviceNwID = 0;
    bool m_lastConStatus = false;
    bool m_isVisible = true;
    QString m_ipAddress;
    int m_iPMode = 0;
    QString m_iPSubnetMask = QStringLiteral("255.255.255.0");
    QString m_iPGatewayAddress = QStringLiteral("192.168.0.1");
    QString m_macAddress;
    bool m_ledStatus = false;
    int m_audioValue = 0;
    int m_rxValueA = 0;
    int m_rxValueB = 0;
    int m_micStatus = 1;
    QString m_channelNum;
    QString m_groupNum;
    int m_lock = 0;
    int m_hpf = 0;
    int m_rfPower = 1;
    int m_battRemain = 0;
    int m_battType = 0;
    int m_gain = 16;
    int m_toneEnable = 0;
    int m_toneDataEnable = 0;
    bool m_matchedStatus = false;
    bool m_remoteNotification = true;
    bool m_notificationsLost = false;
    bool m_devicePowerStatus = true;
    bool m_audioNotification = false;
    int m_antSelected = 0;
    int m_receiverOutputType = 1;
    QString m_chargerName;
    int m_chargerNo = 1;
    int m_chargerStatus = 0;
    int m_chargerErrStatus = 0;
    QList<ChargerPortData *> m_chargerPorts;
    QList<ChargerPortData *> m_retiredPorts; // replaced bays, deleted after the next signal
    int m_numOfConnectedCharger = 0;
    bool m_remoteChargeRateNotification = false;
    bool m_remoteChargeTimeNotification = false;
    int m_audioMute = 0;

    enum PendingGroup
    {
        LevelGroup = 1,
        BatteryGroup = 2,
        TransmitterGroup = 4,
        ChargerGroup = 8
    };
    int m_pendingGroups = 0;
    QVector<PeakHold> m_keptPeaks;
    int m_highestAudioOfTick = 0; // the highest audio level since the last emitPendingChange
};
