#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

class ChargerPortData;
class Device;
class SpecificFrequency;
class Tag;

// One receiving channel of a unit (receiver channel with its transmitter
// settings) or one charger of a charger unit.
//
// Property setters compare exactly (doubles too) and emit channelChanged only
// on a change. The live values reported by device notifications signal through
// emitToMonitorChannels; the bookkeeping values used for alert logging store
// without any signal.
//
// Ownership: the channel deletes the tag copies it makes itself (setTags,
// copyFrom), the charger ports and the specific frequencies handed to it. It
// never owns its device, nor a tag handed to addTag.
class Channel : public QObject
{
    Q_OBJECT

public:
    // Where the channel's frequency stands, which its cell on the Frequency
    // Coordination tab shows by the colour behind it. Held as an int, so that
    // any number a document or a property write hands over is a value.
    enum FrequencyState : int
    {
        FrequencyAtRest,     // nothing to tell: no risk, or sent and waiting
        FrequencyEdited,     // changed here and not yet written to the receiver
        FrequencyWritten,    // written to the receiver, which confirmed it
        FrequencyNotWritten, // not written: refused, timed out or not set
    };
    Q_ENUM(FrequencyState)

    Q_PROPERTY(int id READ id WRITE setId NOTIFY channelChanged)
    Q_PROPERTY(QString rx READ rx WRITE setRx NOTIFY channelChanged)
    Q_PROPERTY(QString channelName READ channelName WRITE setChannelName NOTIFY channelChanged)
    Q_PROPERTY(double frequency READ frequency WRITE setFrequency NOTIFY channelChanged)
    // The frequency's state (a FrequencyState).
    Q_PROPERTY(FrequencyState colorBGFreq READ colorBGFreq WRITE setColorBGFreq NOTIFY channelChanged)
    Q_PROPERTY(int mp READ mp WRITE setMp NOTIFY channelChanged)
    Q_PROPERTY(QVariant tags READ tagsVariant NOTIFY channelChanged)
    Q_PROPERTY(bool ledSignal READ ledSignal WRITE setLedSignal NOTIFY channelChanged)
    Q_PROPERTY(bool matchedStatus READ matchedStatus WRITE setMatchedStatus NOTIFY channelChanged)
    Q_PROPERTY(int freqType READ freqType WRITE setFreqType NOTIFY channelChanged)
    Q_PROPERTY(bool selectRx READ selectRx WRITE setSelectRx NOTIFY channelChanged)
    Q_PROPERTY(bool selectRxUserScan READ selectRxUserScan WRITE setSelectRxUserScan NOTIFY channelChanged)
    Q_PROPERTY(QString manufactureName READ manufactureName WRITE setManufactureName NOTIFY channelChanged)
    Q_PROPERTY(QString modelName READ modelName WRITE setModelName NOTIFY channelChanged)
    Q_PROPERTY(QString bandName READ bandName WRITE setBandName NOTIFY channelChanged)
    Q_PROPERTY(int deviceID READ deviceID WRITE setDeviceID NOTIFY channelChanged)
    Q_PROPERTY(int networkDeviceID READ networkDeviceID WRITE setNetworkDeviceID NOTIFY channelChanged)
    Q_PROPERTY(int txPower READ txPower WRITE setTxPower NOTIFY channelChanged)
    Q_PROPERTY(int stability READ stability WRITE setStability NOTIFY channelChanged)
    Q_PROPERTY(int toleranceIM READ toleranceIM WRITE setToleranceIM NOTIFY channelChanged)
    Q_PROPERTY(int toleranceChannel READ toleranceChannel WRITE setToleranceChannel NOTIFY channelChanged)
    Q_PROPERTY(int minimumSpacing READ minimumSpacing WRITE setMinimumSpacing NOTIFY channelChanged)
    Q_PROPERTY(QString frequencyrange READ frequencyrange WRITE setFrequencyrange NOTIFY channelChanged)
    Q_PROPERTY(double defaultFreqStart READ defaultFreqStart WRITE setDefaultFreqStart NOTIFY channelChanged)
    Q_PROPERTY(double defaultFreqEnd READ defaultFreqEnd WRITE setDefaultFreqEnd NOTIFY channelChanged)
    Q_PROPERTY(double freqStart READ freqStart WRITE setFreqStart NOTIFY channelChanged)
    Q_PROPERTY(double freqEnd READ freqEnd WRITE setFreqEnd NOTIFY channelChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY channelChanged)
    Q_PROPERTY(QString colorName READ colorName WRITE setColorName NOTIFY channelChanged)
    Q_PROPERTY(QString colorFrequency READ colorFrequency WRITE setColorFrequency NOTIFY channelChanged)
    Q_PROPERTY(bool checkedfrequency READ checkedfrequency WRITE setCheckedfrequency NOTIFY channelChanged)
    Q_PROPERTY(bool isBackup READ isBackup WRITE setIsBackup NOTIFY channelChanged)
    Q_PROPERTY(int priority READ priority WRITE setPriority NOTIFY channelChanged)
    Q_PROPERTY(QVariant specificFreqList READ specificFreqListVariant NOTIFY channelChanged)
    Q_PROPERTY(QString group READ group WRITE setGroup NOTIFY channelChanged)
    Q_PROPERTY(QString channel READ channel WRITE setChannel NOTIFY channelChanged)
    Q_PROPERTY(int receiverLevel READ receiverLevel WRITE setReceiverLevel NOTIFY channelChanged)
    Q_PROPERTY(bool squelchAuto READ squelchAuto WRITE setSquelchAuto NOTIFY channelChanged)
    Q_PROPERTY(int autoThreshold READ autoThreshold WRITE setAutoThreshold NOTIFY channelChanged)
    Q_PROPERTY(int manualThresholdLevel READ manualThresholdLevel WRITE setManualThresholdLevel NOTIFY
                   channelChanged)
    Q_PROPERTY(int manualThresholdValue READ manualThresholdValue WRITE setManualThresholdValue NOTIFY
                   channelChanged)
    Q_PROPERTY(int rfMeter READ rfMeter WRITE setRfMeter NOTIFY channelChanged)
    Q_PROPERTY(bool backupFrequency READ backupFrequency WRITE setBackupFrequency NOTIFY channelChanged)
    Q_PROPERTY(double frequencyBackup READ frequencyBackup WRITE setFrequencyBackup NOTIFY channelChanged)
    Q_PROPERTY(QString groupBackup READ groupBackup WRITE setGroupBackup NOTIFY channelChanged)
    Q_PROPERTY(QString channelBackup READ channelBackup WRITE setChannelBackup NOTIFY channelChanged)
    Q_PROPERTY(int afMeter READ afMeter WRITE setAfMeter NOTIFY channelChanged)
    Q_PROPERTY(
        int receiverOutputType READ receiverOutputType WRITE setReceiverOutputType NOTIFY channelChanged)
    Q_PROPERTY(int rfMode READ rfMode WRITE setRfMode NOTIFY channelChanged)
    Q_PROPERTY(int aES256 READ aES256 WRITE setAES256 NOTIFY channelChanged)
    Q_PROPERTY(QString userPIN READ userPIN WRITE setUserPIN NOTIFY channelChanged)
    Q_PROPERTY(int frequencyTX READ frequencyTX WRITE setFrequencyTX NOTIFY channelChanged)
    Q_PROPERTY(int channelNameTX READ channelNameTX WRITE setChannelNameTX NOTIFY channelChanged)
    Q_PROPERTY(int micInstTx READ micInstTx WRITE setMicInstTx NOTIFY channelChanged)
    Q_PROPERTY(int rfPower READ rfPower WRITE setRfPower NOTIFY channelChanged)
    Q_PROPERTY(int gain READ gain WRITE setGain NOTIFY channelChanged)
    Q_PROPERTY(int sens READ sens WRITE setSens NOTIFY channelChanged)
    Q_PROPERTY(int hpf READ hpf WRITE setHpf NOTIFY channelChanged)
    Q_PROPERTY(int lock READ lock WRITE setLock NOTIFY channelChanged)
    Q_PROPERTY(int battery READ battery WRITE setBattery NOTIFY channelChanged)
    Q_PROPERTY(int inclusionGroupID READ inclusionGroupID WRITE setInclusionGroupID NOTIFY channelChanged)
    Q_PROPERTY(QString inclusionGroup READ inclusionGroup WRITE setInclusionGroup NOTIFY channelChanged)
    Q_PROPERTY(bool lockCalc READ lockCalc WRITE setLockCalc NOTIFY channelChanged)
    Q_PROPERTY(QString chargerName READ chargerName WRITE setChargerName NOTIFY channelChanged)
    Q_PROPERTY(int chargerNo READ chargerNo WRITE setChargerNo NOTIFY channelChanged)
    Q_PROPERTY(QString chargerSubMcuVer READ chargerSubMcuVer WRITE setChargerSubMcuVer NOTIFY channelChanged)
    Q_PROPERTY(int chargerStatus READ chargerStatus WRITE setChargerStatus NOTIFY channelChanged)
    Q_PROPERTY(int chargerErrStatus READ chargerErrStatus WRITE setChargerErrStatus NOTIFY channelChanged)
    Q_PROPERTY(bool isPrimaryCharger READ isPrimaryCharger NOTIFY channelChanged)
    Q_PROPERTY(int chargerNumOfPort READ chargerNumOfPort NOTIFY channelChanged)
    Q_PROPERTY(QVariant chargerPortLst READ chargerPortLstVariant NOTIFY channelChanged)

public:
    // A channel holds at most this many tags.
    static constexpr int MaxTags = 30;
    // Characters of a channel name on a receiver.
    static constexpr int NameLength = 8;

    // A channel name as every write of it to a receiver carries it (the
    // channel command): trimmed, the blank value as no name, padded after it
    // with blanks and cut to NameLength characters, between double quotes.
    static QString quotedNameForDevice(const QString &name);

    explicit Channel(QObject *parent = nullptr);
    ~Channel() override;

    // --- properties -------------------------------------------------------
    int id() const { return m_id; }
    void setId(int value);
    QString rx() const { return m_rx; }
    void setRx(const QString &value);
    QString channelName() const { return m_channelName; }
    void setChannelName(const QString &value);
    double frequency() const { return m_frequency; }
    // 0 is stored as -1 (not set); the change test uses the given value.
    void setFrequency(double value);
    FrequencyState colorBGFreq() const { return m_colorBGFreq; }
    void setColorBGFreq(FrequencyState value);
    int mp() const { return m_mp; }
    void setMp(int value);
    bool ledSignal() const { return m_ledSignal; }
    void setLedSignal(bool value);
    bool matchedStatus() const { return m_matchedStatus; }
    void setMatchedStatus(bool value);
    int freqType() const { return m_freqType; }
    void setFreqType(int value);
    bool selectRx() const { return m_selectRx; }
    void setSelectRx(bool value);
    bool selectRxUserScan() const { return m_selectRxUserScan; }
    void setSelectRxUserScan(bool value);
    QString manufactureName() const { return m_manufactureName; }
    void setManufactureName(const QString &value);
    QString modelName() const { return m_modelName; }
    void setModelName(const QString &value);
    QString bandName() const { return m_bandName; }
    void setBandName(const QString &value);
    int deviceID() const { return m_deviceID; }
    void setDeviceID(int value);
    int networkDeviceID() const { return m_networkDeviceID; }
    void setNetworkDeviceID(int value);
    // Held as a double; the property truncates it to int.
    int txPower() const { return static_cast<int>(m_txPower); }
    void setTxPower(int value);
    // The power as held (mW, -1 when not set), for the files: a fraction
    // read from a channel list is kept and written back unchanged.
    double txPowerValue() const { return m_txPower; }
    void setTxPowerValue(double value);
    int stability() const { return m_stability; }
    void setStability(int value);
    int toleranceIM() const { return m_toleranceIM; }
    void setToleranceIM(int value);
    int toleranceChannel() const { return m_toleranceChannel; }
    void setToleranceChannel(int value);
    int minimumSpacing() const { return m_minimumSpacing; }
    void setMinimumSpacing(int value);
    QString frequencyrange() const { return m_frequencyrange; }
    void setFrequencyrange(const QString &value);
    double defaultFreqStart() const { return m_defaultFreqStart; }
    // Plain store, no signal.
    void setDefaultFreqStart(double value) { m_defaultFreqStart = value; }
    double defaultFreqEnd() const { return m_defaultFreqEnd; }
    // Plain store, no signal.
    void setDefaultFreqEnd(double value) { m_defaultFreqEnd = value; }
    double freqStart() const { return m_freqStart; }
    void setFreqStart(double value);
    double freqEnd() const { return m_freqEnd; }
    void setFreqEnd(double value);
    bool selected() const { return m_selected; }
    void setSelected(bool value);
    QString colorName() const { return m_colorName; }
    void setColorName(const QString &value);
    QString colorFrequency() const { return m_colorFrequency; }
    void setColorFrequency(const QString &value);
    bool checkedfrequency() const { return m_checkedfrequency; }
    void setCheckedfrequency(bool value);
    bool isBackup() const { return m_isBackup; }
    void setIsBackup(bool value);
    int priority() const { return m_priority; }
    void setPriority(int value);
    // "00" and blank texts are stored as Blank_String ("-1"); the change test
    // uses the given text.
    QString group() const { return m_group; }
    void setGroup(const QString &value);
    QString channel() const { return m_channel; }
    void setChannel(const QString &value);
    int receiverLevel() const { return m_receiverLevel; }
    void setReceiverLevel(int value);
    bool squelchAuto() const { return m_squelchAuto; }
    void setSquelchAuto(bool value);
    int autoThreshold() const { return m_autoThreshold; }
    void setAutoThreshold(int value);
    int manualThresholdLevel() const { return m_manualThresholdLevel; }
    void setManualThresholdLevel(int value);
    int manualThresholdValue() const { return m_manualThresholdValue; }
    void setManualThresholdValue(int value);
    int rfMeter() const { return m_rfMeter; }
    void setRfMeter(int value);
    bool backupFrequency() const { return m_backupFrequency; }
    void setBackupFrequency(bool value);
    double frequencyBackup() const { return m_frequencyBackup; }
    void setFrequencyBackup(double value);
    QString groupBackup() const { return m_groupBackup; }
    void setGroupBackup(const QString &value);
    QString channelBackup() const { return m_channelBackup; }
    void setChannelBackup(const QString &value);
    int afMeter() const { return m_afMeter; }
    void setAfMeter(int value);
    int receiverOutputType() const { return m_receiverOutputType; }
    void setReceiverOutputType(int value);
    int rfMode() const { return m_rfMode; }
    void setRfMode(int value);
    int aES256() const { return m_aES256; }
    void setAES256(int value);
    QString userPIN() const { return m_userPIN; }
    void setUserPIN(const QString &value);
    // Transmitter choices: 1-based indexes of the settings dialog's lists, 0 = not set.
    int frequencyTX() const { return m_frequencyTX; }
    void setFrequencyTX(int value);
    int channelNameTX() const { return m_channelNameTX; }
    void setChannelNameTX(int value);
    int micInstTx() const { return m_micInstTx; }
    void setMicInstTx(int value);
    int rfPower() const { return m_rfPower; }
    void setRfPower(int value);
    int gain() const { return m_gain; }
    void setGain(int value);
    int sens() const { return m_sens; }
    void setSens(int value);
    int hpf() const { return m_hpf; }
    void setHpf(int value);
    int lock() const { return m_lock; }
    void setLock(int value);
    int battery() const { return m_battery; }
    void setBattery(int value);
    int inclusionGroupID() const { return m_inclusionGroupID; }
    void setInclusionGroupID(int value);
    QString inclusionGroup() const { return m_inclusionGroup; }
    void setInclusionGroup(const QString &value);
    bool lockCalc() const { return m_lockCalc; }
    void setLockCalc(bool value);
    QString chargerName() const { return m_chargerName; }
    void setChargerName(const QString &value);
    int chargerNo() const { return m_chargerNo; }
    void setChargerNo(int value);
    QString chargerSubMcuVer() const { return m_chargerSubMcuVer; }
    // Plain store, no signal.
    void setChargerSubMcuVer(const QString &value) { m_chargerSubMcuVer = value; }
    int chargerStatus() const { return m_chargerStatus; }
    void setChargerStatus(int value);
    int chargerErrStatus() const { return m_chargerErrStatus; }
    void setChargerErrStatus(int value);
    bool isPrimaryCharger() const { return m_chargerNo == 1; }
    int chargerNumOfPort() const { return m_chargerPorts.size(); }

    QVariant tagsVariant() const;
    QVariant specificFreqListVariant() const;
    QVariant chargerPortLstVariant() const;

    // --- members without a property ---------------------------------------
    double defaultFreq() const { return m_defaultFreq; }
    // Plain store, no signal.
    void setDefaultFreq(double value) { m_defaultFreq = value; }

    // Stores the owning unit and copies its id into ownerDeviceId.
    void setDevice(Device *device);
    Device *device() const { return m_device; }
    int ownerDeviceId() const { return m_ownerDeviceId; }

    // Live values: each setter emits emitToMonitorChannels on a change.
    int selectedRssi() const { return m_selectedRssi; }
    void setSelectedRssi(int value);
    int rxValueA() const { return m_rxValueA; }
    void setRxValueA(int value);
    int rxValueB() const { return m_rxValueB; }
    void setRxValueB(int value);
    int antSelected() const { return m_antSelected; }
    void setAntSelected(int value);
    int audioValue() const { return m_audioValue; }
    void setAudioValue(int value);
    int audioMute() const { return m_audioMute; }
    void setAudioMute(int value);
    int battRemain() const { return m_battRemain; }
    void setBattRemain(int value);
    int battType() const { return m_battType; }
    void setBattType(int value);
    int liveRfPower() const { return m_liveRfPower; }
    void setLiveRfPower(int value);
    int liveHpf() const { return m_liveHpf; }
    void setLiveHpf(int value);
    int liveLock() const { return m_liveLock; }
    void setLiveLock(int value);
    int liveGain() const { return m_liveGain; }
    void setLiveGain(int value);
    int micStatus() const { return m_micStatus; }
    void setMicStatus(int value);
    int toneEnable() const { return m_toneEnable; }
    void setToneEnable(int value);
    int toneDataEnable() const { return m_toneDataEnable; }
    void setToneDataEnable(int value);
    // Live values set together (a channel's block of one level notification):
    // after holdLiveSignal() the setters keep their signal back, and
    // releaseLiveSignal() emits emitToMonitorChannels once if any of them
    // changed meanwhile (true then).
    void holdLiveSignal();
    bool releaseLiveSignal();

    // Bookkeeping of the last reported states: plain stores, no signal.
    int lastAfLevelLark() const { return m_lastAfLevelLark; }
    void setLastAfLevelLark(int value) { m_lastAfLevelLark = value; }
    int lastAfLevelWren() const { return m_lastAfLevelWren; }
    void setLastAfLevelWren(int value) { m_lastAfLevelWren = value; }
    int lastTxMute() const { return m_lastTxMute; }
    void setLastTxMute(int value) { m_lastTxMute = value; }
    int lastSquelchMuteS() const { return m_lastSquelchMuteS; }
    void setLastSquelchMuteS(int value) { m_lastSquelchMuteS = value; }
    int lastSquelchMuteN() const { return m_lastSquelchMuteN; }
    void setLastSquelchMuteN(int value) { m_lastSquelchMuteN = value; }
    int lastSquelchMuteT() const { return m_lastSquelchMuteT; }
    void setLastSquelchMuteT(int value) { m_lastSquelchMuteT = value; }
    int lastRxMute() const { return m_lastRxMute; }
    void setLastRxMute(int value) { m_lastRxMute = value; }
    int lastBusyMute() const { return m_lastBusyMute; }
    void setLastBusyMute(int value) { m_lastBusyMute = value; }
    int lastRemoteMute() const { return m_lastRemoteMute; }
    void setLastRemoteMute(int value) { m_lastRemoteMute = value; }
    int lastMonitorModeMute() const { return m_lastMonitorModeMute; }
    void setLastMonitorModeMute(int value) { m_lastMonitorModeMute = value; }
    int interferenceAlertLow() const { return m_interferenceAlertLow; }
    void setInterferenceAlertLow(int value) { m_interferenceAlertLow = value; }
    int interferenceAlertHigh() const { return m_interferenceAlertHigh; }
    void setInterferenceAlertHigh(int value) { m_interferenceAlertHigh = value; }
    bool lowRfSignalAlertArmed() const { return m_lowRfSignalAlertArmed; }
    void setLowRfSignalAlertArmed(bool value) { m_lowRfSignalAlertArmed = value; }
    bool lowBatteryAlertArmed() const { return m_lowBatteryAlertArmed; }
    void setLowBatteryAlertArmed(bool value) { m_lowBatteryAlertArmed = value; }

    // --- operations -------------------------------------------------------
    // Emits channelChanged only, so that views re-read a refused change.
    void emitChannelChanged();

    // Tags.
    QList<Tag *> getTags() const { return m_tags; }
    // Ignored (no signal) for a null tag, a tag id already held, or a 31st tag.
    void addTag(Tag *tag);
    void removeTag(int tagID);
    // Replaces the tags by copies of the given ones (without tagBackup); no signal.
    void setTags(const QList<Tag *> &tags);
    bool matchesTag(const Tag *tag) const;
    bool containsTag(const Tag *tag) const;

    // Specific frequencies (the channel takes ownership of an accepted one).
    void addSpecificFrequency(SpecificFrequency *specificFrequency);
    QList<SpecificFrequency *> getSpecificFrequencyList() const { return m_specificFrequencies; }

    // Bays of one charger at most; bay numbers run from 0 to this.
    static constexpr int MaxChargerPorts = 10;
    // Charger ports (the channel takes ownership of the ports it holds).
    // False (the port stays the caller's) for a duplicate number, a number
    // outside 0..MaxChargerPorts, or a charger that has all its bays.
    bool addChargerPort(ChargerPortData *port);
    ChargerPortData *findChargerPort(int portNumber) const;
    QList<ChargerPortData *> getChargerPortList() const { return m_chargerPorts; }
    void setChargerPortList(const QList<ChargerPortData *> &ports);

    // True when the channel belongs to no multipoint group or to this one.
    bool matchesMultiPoint(int mpCode) const;

    // Low-alert tests against the preference thresholds. The caller disarms
    // the alert after reporting it; a rise re-arms it.
    bool checkLowBatteryAlert(int battery);
    bool checkLowRfSignalAlert(int rfLevel);

    // keep == false clears the live readings and the charger bay values.
    // Either way channelChanged is emitted once at the end.
    void resetLiveValues(bool keep);

    // Copies the settings, coordination inputs and a few live values of
    // another channel, without signals.
    void copyFrom(const Channel *other);

    // --- JSON forms ---------------------------------------------------------
    QJsonObject convertChannelToJsonObject() const;
    QJsonObject convertChargerToJsonObject() const;
    QJsonObject convertVersionToJsonObject() const;
    QJsonObject convertReceiverToJsonObject(const QString &deviceModelName) const;
    QJsonObject convertTxToJsonObject() const;

signals:
    void channelChanged();
    void emitToMonitorChannels();
    // Relays of the device communication layer's answers; the channel never
    // emits them itself.
    void responseChangeReceivingParametersSettingChannel(QString strAddress, bool bSuccess,
                                                         QString strErrorCode);
    void responseChangeTXSettingParameterChannel(QString strIpAddress, bool bSuccess, QString strErrorCode);
    void responseChangeCHParameterSettingChannel(QString strIpAddress, bool bSuccess, QString strErrorCode);
    void responseChangeAudioParameterSettingChannel(QString strAddress, bool bSuccess, QString strErrorCode);
    void tcpResponseTimeout(QString strAddress, QString cmdRequest, int reason);

public slots:
    // Connected to the owning unit's change signal: follows its matched state.
    void deviceInfoChanged();

private:
    template <typename T>
    void assignProperty(T &field, const T &value);
    template <typename T>
    void assignLiveValue(T &field, const T &value);
    void assignGroupChannelText(QString &field, const QString &value);
    void clearTags();
    Tag *copyTag(const Tag *tag);

    int m_id = 0;
    QString m_rx;
    QString m_channelName;
    double m_frequency = -1.0;
    FrequencyState m_colorBGFreq = FrequencyAtRest;
    int m_mp = 0;
    QList<Tag *> m_tags;
    QList<Tag *> m_ownedTags; // the copies made by this channel
    bool m_ledSignal = false;
    bool m_matchedStatus = false;
    int m_freqType = 0;
    bool m_selectRx = false;
    bool m_selectRxUserScan = false;
    QString m_manufactureName;
    QString m_modelName;
    QString m_bandName;
    int m_deviceID = 0;
    int m_networkDeviceID = 0;
    double m_txPower = 1.0;
    int m_stability = 1;
    int m_toleranceIM = 250;
    int m_toleranceChannel = 250;
    int m_minimumSpacing = 250;
    QString m_frequencyrange;
    double m_defaultFreqStart = -1.0;
    double m_defaultFreqEnd = -1.0;
    double m_freqStart = -1.0;
    double m_freqEnd = -1.0;
    bool m_selected = false;
    QString m_colorName;
    QString m_colorFrequency;
    bool m_checkedfrequency = true;
    bool m_isBackup = false;
    int m_priority = 1;
    QList<SpecificFrequency *> m_specificFrequencies;
    QString m_group;
    QString m_channel;
    int m_receiverLevel = 0;
    bool m_squelchAuto = false;
    int m_autoThreshold = 1;
    int m_manualThresholdLevel = 1;
    int m_manualThresholdValue = 1;
    int m_rfMeter = 1;
    bool m_backupFrequency = false;
    double m_frequencyBackup = -1.0;
    QString m_groupBackup;
    QString m_channelBackup;
    int m_afMeter = 0;
    int m_receiverOutputType = 1;
    int m_rfMode = 0;
    int m_aES256 = 0;
    QString m_userPIN;
    int m_frequencyTX = 0;
    int m_channelNameTX = 0;
    int m_micInstTx = 0;
    int m_rfPower = 0;
    int m_gain = 0;
    int m_sens = 0;
    int m_hpf = 0;
    int m_lock = 0;
    int m_battery = 0;
    int m_inclusionGroupID = 0;
    QString m_inclusionGroup;
    bool m_lockCalc = false;
    QString m_chargerName;
    int m_chargerNo = 1;
    QString m_chargerSubMcuVer;
    int m_chargerStatus = 0;
    int m_chargerErrStatus = 1;
    QList<ChargerPortData *> m_chargerPorts;

    double m_defaultFreq = -1.0;
    Device *m_device = nullptr;
    int m_ownerDeviceId = -1;

    int m_selectedRssi = 0;
    int m_rxValueA = 0;
    int m_rxValueB = 0;
    int m_antSelected = 0;
    int m_audioValue = 0;
    int m_audioMute = 1;
    int m_battRemain = 0;
    int m_battType = 0;
    int m_liveRfPower = 0;
    int m_liveHpf = 0;
    int m_liveLock = 0;
    int m_liveGain = 16;
    int m_micStatus = 0;
    int m_toneEnable = 0;
    int m_toneDataEnable = 0;
    bool m_liveSignalHeld = false;
    bool m_liveChangeHeld = false;

    int m_lastAfLevelLark = 0;
    int m_lastAfLevelWren = 0;
    int m_lastTxMute = -1;
    int m_lastSquelchMuteS = -1;
    int m_lastSquelchMuteN = -1;
    int m_lastSquelchMuteT = -1;
    int m_lastRxMute = -1;
    int m_lastBusyMute = 0;
    int m_lastRemoteMute = 0;
    int m_lastMonitorModeMute = 0;
    int m_interferenceAlertLow = 0;
    int m_interferenceAlertHigh = 0;
    bool m_lowRfSignalAlertArmed = true;
    bool m_lowBatteryAlertArmed = true;
};
