/*
 * Holds each preference in one private member and offers it through a getter and setter pair,
 * through a Qt property of the same name and, for nearly all of them, through the JSON export. The
 * in-class initialisers define a new record; resetToDefault starts from those same values and then
 * changes four. A new preference therefore needs a member, accessors, a Q_PROPERTY and a higher
 * ValueCount, plus a line in convertAppSettingToJson if it belongs in project files. The int
 * setters check no range, so callers must pass values that make sense.
 */
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// The user's preferences: the edit lock and what stays usable while it is on,
// monitor choices, coordination defaults, alert and logging choices per alert
// kind, alert-log file limits, the update check and the installer save folder.
//
// The record only holds values. Every setter is a plain store that emits
// nothing; preferenceChanged is the declared change signal of every property
// but is never emitted by the record itself.
//
// The edit-lock password is held only in its stored form (see passwordhash.h):
// setPassString hashes any text that is not yet hashed, so neither the record,
// its JSON form nor anything copied from it ever holds the typed text.
class PreferenceInfor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int password READ password WRITE setPassword NOTIFY preferenceChanged)
    // The stored (hashed) edit-lock password: kept from QML altogether.
    Q_PROPERTY(
        QString passString READ passString WRITE setPassString NOTIFY preferenceChanged SCRIPTABLE false)
    Q_PROPERTY(int editFunction READ editFunction WRITE setEditFunction NOTIFY preferenceChanged)
    Q_PROPERTY(int deviceList READ deviceList WRITE setDeviceList NOTIFY preferenceChanged)
    Q_PROPERTY(int monitor READ monitor WRITE setMonitor NOTIFY preferenceChanged)
    Q_PROPERTY(int bgColor READ bgColor WRITE setBgColor NOTIFY preferenceChanged)
    Q_PROPERTY(int monitorPageChk READ monitorPageChk WRITE setMonitorPageChk NOTIFY preferenceChanged)
    Q_PROPERTY(int monitorPageID READ monitorPageID WRITE setMonitorPageID NOTIFY preferenceChanged)
    Q_PROPERTY(int multiPoint READ multiPoint WRITE setMultiPoint NOTIFY preferenceChanged)
    Q_PROPERTY(int countryID READ countryID WRITE setCountryID NOTIFY preferenceChanged)
    Q_PROPERTY(int unitID READ unitID WRITE setUnitID NOTIFY preferenceChanged)
    Q_PROPERTY(int riskChannel READ riskChannel WRITE setRiskChannel NOTIFY preferenceChanged)
    Q_PROPERTY(int threshold READ threshold WRITE setThreshold NOTIFY preferenceChanged)
    Q_PROPERTY(int lowBatteryThreshold READ lowBatteryThreshold WRITE setLowBatteryThreshold NOTIFY
                   preferenceChanged)
    Q_PROPERTY(int lowBatteryAlert READ lowBatteryAlert WRITE setLowBatteryAlert NOTIFY preferenceChanged)
    Q_PROPERTY(
        int lowBatteryLogging READ lowBatteryLogging WRITE setLowBatteryLogging NOTIFY preferenceChanged)
    Q_PROPERTY(int lowRFSignalThreshold READ lowRFSignalThreshold WRITE setLowRFSignalThreshold NOTIFY
                   preferenceChanged)
    Q_PROPERTY(int lowRFSignalAlert READ lowRFSignalAlert WRITE setLowRFSignalAlert NOTIFY preferenceChanged)
    Q_PROPERTY(
        int lowRFSignalLogging READ lowRFSignalLogging WRITE setLowRFSignalLogging NOTIFY preferenceChanged)
    Q_PROPERTY(int txMuteAlert READ txMuteAlert WRITE setTxMuteAlert NOTIFY preferenceChanged)
    Q_PROPERTY(int txMuteLogging READ txMuteLogging WRITE setTxMuteLogging NOTIFY preferenceChanged)
    Q_PROPERTY(int rxMuteAlert READ rxMuteAlert WRITE setRxMuteAlert NOTIFY preferenceChanged)
    Q_PROPERTY(int rxMuteLogging READ rxMuteLogging WRITE setRxMuteLogging NOTIFY preferenceChanged)
    Q_PROPERTY(int antennaAlert READ antennaAlert WRITE setAntennaAlert NOTIFY preferenceChanged)
    Q_PROPERTY(int antennaLogging READ antennaLogging WRITE setAntennaLogging NOTIFY preferenceChanged)
    Q_PROPERTY(int rfOverloadAlert READ rfOverloadAlert WRITE setRfOverloadAlert NOTIFY preferenceChanged)
    Q_PROPERTY(
        int rfOverloadLogging READ rfOverloadLogging WRITE setRfOverloadLogging NOTIFY preferenceChanged)
    Q_PROPERTY(int afOverloadAlert READ afOverloadAlert WRITE setAfOverloadAlert NOTIFY preferenceChanged)
    Q_PROPERTY(
        int afOverloadLogging READ afOverloadLogging WRITE setAfOverloadLogging NOTIFY preferenceChanged)
    Q_PROPERTY(int interfenceAlertAlert READ interfenceAlertAlert WRITE setInterfenceAlertAlert NOTIFY
                   preferenceChanged)
    Q_PROPERTY(int interfenceAlertLogging READ interfenceAlertLogging WRITE setInterfenceAlertLogging NOTIFY
                   preferenceChanged)
    Q_PROPERTY(int switchBackupFrequencyAlert READ switchBackupFrequencyAlert WRITE
                   setSwitchBackupFrequencyAlert NOTIFY preferenceChanged)
    Q_PROPERTY(int switchBackupFrequencyLogging READ switchBackupFrequencyLogging WRITE
                   setSwitchBackupFrequencyLogging NOTIFY preferenceChanged)
    Q_PROPERTY(int rebootAlert READ rebootAlert WRITE setRebootAlert NOTIFY preferenceChanged)
    Q_PROPERTY(int rebootLogging READ rebootLogging WRITE setRebootLogging NOTIFY preferenceChanged)
    Q_PROPERTY(int powerAlert READ powerAlert WRITE setPowerAlert NOTIFY preferenceChanged)
    Q_PROPERTY(int powerLogging READ powerLogging WRITE setPowerLogging NOTIFY preferenceChanged)
    Q_PROPERTY(int deviceDetectionAlert READ deviceDetectionAlert WRITE setDeviceDetectionAlert NOTIFY
                   preferenceChanged)
    Q_PROPERTY(int deviceDetectionLogging READ deviceDetectionLogging WRITE setDeviceDetectionLogging NOTIFY
                   preferenceChanged)
    Q_PROPERTY(int internalProcessingErrorAlert READ internalProcessingErrorAlert WRITE
                   setInternalProcessingErrorAlert NOTIFY preferenceChanged)
    Q_PROPERTY(int internalProcessingErrorLogging READ internalProcessingErrorLogging WRITE
                   setInternalProcessingErrorLogging NOTIFY preferenceChanged)
    Q_PROPERTY(int danteConnectionErrorAlert READ danteConnectionErrorAlert WRITE setDanteConnectionErrorAlert
                   NOTIFY preferenceChanged)
    Q_PROPERTY(int danteConnectionErrorLogging READ danteConnectionErrorLogging WRITE
                   setDanteConnectionErrorLogging NOTIFY preferenceChanged)
    Q_PROPERTY(int changeFrequencyAlert READ changeFrequencyAlert WRITE setChangeFrequencyAlert NOTIFY
                   preferenceChanged)
    Q_PROPERTY(int changeFrequencyLogging READ changeFrequencyLogging WRITE setChangeFrequencyLogging NOTIFY
                   preferenceChanged)
    Q_PROPERTY(int chargingStatusAlert READ chargingStatusAlert WRITE setChargingStatusAlert NOTIFY
                   preferenceChanged)
    Q_PROPERTY(int chargingStatusLogging READ chargingStatusLogging WRITE setChargingStatusLogging NOTIFY
                   preferenceChanged)
    Q_PROPERTY(int tempAlertAlert READ tempAlertAlert WRITE setTempAlertAlert NOTIFY preferenceChanged)
    Q_PROPERTY(int tempAlertLogging READ tempAlertLogging WRITE setTempAlertLogging NOTIFY preferenceChanged)
    Q_PROPERTY(int maxFileSize READ maxFileSize WRITE setMaxFileSize NOTIFY preferenceChanged)
    Q_PROPERTY(int maxFileDuration READ maxFileDuration WRITE setMaxFileDuration NOTIFY preferenceChanged)
    Q_PROPERTY(int maxFileDaysToKeepFiles READ maxFileDaysToKeepFiles WRITE setMaxFileDaysToKeepFiles NOTIFY
                   preferenceChanged)
    Q_PROPERTY(
        int isAutoCheckVersion READ isAutoCheckVersion WRITE setIsAutoCheckVersion NOTIFY preferenceChanged)
    Q_PROPERTY(QString directorSaveKLVSPL READ directorSaveKLVSPL WRITE setDirectorSaveKLVSPL NOTIFY
                   preferenceChanged)

public:
    // Adds nothing to the member initialisers below. A parent deletes the record along with
    // itself, so a record on the stack is best made without one, as resetToDefault does.
    explicit PreferenceInfor(QObject *parent = nullptr);

    // Copies all 54 values of other, in declaration order; no signal. A null
    // other changes nothing.
    void copyFrom(const PreferenceInfor *other);
    // Every property to its reset value.
    void resetToDefault();
    // The "app_setting" object of a project file.
    QJsonObject convertAppSettingToJson() const;

    // Whether plain is the edit-lock password (constant-time compare of the hash).
    bool verifyPassword(const QString &plain) const;

    // Number of preference values (properties) of the record.
    static constexpr int ValueCount = 54;

    // Gives the hash text, or an empty text when no password is set. Do not check a password by
    // hashing it again and comparing with this: the new salt makes the texts differ. Use
    // verifyPassword.
    QString passString() const { return m_passString; }
    // Stores the stored form of value: a text that is not hashed yet is hashed.
    void setPassString(const QString &value);
    // Copied by copyFrom, but absent from the JSON form.
    QString directorSaveKLVSPL() const { return m_directorSaveKLVSPL; }
    // Keeps the path as given: neither its existence nor its separators are checked.
    void setDirectorSaveKLVSPL(const QString &value) { m_directorSaveKLVSPL = value; }

    // A number kept apart from the hash: setting it to 0 leaves passString in place, and setting a
    // password does not change it. Exported as "enabled" in password_info.
    int password() const { return m_password; }
    void setPassword(int value) { m_password = value; }
    int editFunction() const { return m_editFunction; }
    void setEditFunction(int value) { m_editFunction = value; }
    // Exported under a different name, unit_list_enabled.
    int deviceList() const { return m_deviceList; }
    void setDeviceList(int value) { m_deviceList = value; }
    // Exported as monitor_enabled within access_permission. The JSON object called "monitor" is
    // something else: it holds the alert and event-logging settings.
    int monitor() const { return m_monitor; }
    void setMonitor(int value) { m_monitor = value; }
    // A plain number too, exported next to the access permissions.
    int bgColor() const { return m_bgColor; }
    void setBgColor(int value) { m_bgColor = value; }
    // Exported as "enabled" of boot_up_window. It is independent of monitorPageID, so it can be on
    // while no page is chosen.
    int monitorPageChk() const { return m_monitorPageChk; }
    void setMonitorPageChk(int value) { m_monitorPageChk = value; }
    // -1 stands for no page. That is the one value the export leaves out.
    int monitorPageID() const { return m_monitorPageID; }
    // Another negative number, such as -2, would be exported as a page id.
    void setMonitorPageID(int value) { m_monitorPageID = value; }
    int multiPoint() const { return m_multiPoint; }
    void setMultiPoint(int value) { m_multiPoint = value; }
    // Exported as default_region.
    int countryID() const { return m_countryID; }
    void setCountryID(int value) { m_countryID = value; }
    // Exported as default_distance, beside default_region; the name unitID has no link with
    // unit_list_enabled, which comes from deviceList.
    int unitID() const { return m_unitID; }
    void setUnitID(int value) { m_unitID = value; }
    // Exported as show_risk.
    int riskChannel() const { return m_riskChannel; }
    void setRiskChannel(int value) { m_riskChannel = value; }
    // Belongs to the coordination settings, not to an alert: it is exported as min_spacing. The
    // alert thresholds have their own members.
    int threshold() const { return m_threshold; }
    void setThreshold(int value) { m_threshold = value; }
    // Exported together with the next two values as one low_battery entry. Each has its own
    // setter: setLowBatteryThreshold(2) on a new record gives threshold 2 with alert and logging
    // still 1.
    int lowBatteryThreshold() const { return m_lowBatteryThreshold; }
    void setLowBatteryThreshold(int value) { m_lowBatteryThreshold = value; }
    int lowBatteryAlert() const { return m_lowBatteryAlert; }
    void setLowBatteryAlert(int value) { m_lowBatteryAlert = value; }
    int lowBatteryLogging() const { return m_lowBatteryLogging; }
    void setLowBatteryLogging(int value) { m_lowBatteryLogging = value; }
    // Signed, and exported with its sign: a new record writes -90 in low_rf_signal.
    int lowRFSignalThreshold() const { return m_lowRFSignalThreshold; }
    void setLowRFSignalThreshold(int value) { m_lowRFSignalThreshold = value; }
    int lowRFSignalAlert() const { return m_lowRFSignalAlert; }
    void setLowRFSignalAlert(int value) { m_lowRFSignalAlert = value; }
    int lowRFSignalLogging() const { return m_lowRFSignalLogging; }
    void setLowRFSignalLogging(int value) { m_lowRFSignalLogging = value; }
    // From here to tempAlertLogging the values come in pairs of alert and logging without a
    // threshold. The halves are independent, so an alert of 0 can go with a logging of 1.
    int txMuteAlert() const { return m_txMuteAlert; }
    void setTxMuteAlert(int value) { m_txMuteAlert = value; }
    int txMuteLogging() const { return m_txMuteLogging; }
    void setTxMuteLogging(int value) { m_txMuteLogging = value; }
    int rxMuteAlert() const { return m_rxMuteAlert; }
    void setRxMuteAlert(int value) { m_rxMuteAlert = value; }
    int rxMuteLogging() const { return m_rxMuteLogging; }
    void setRxMuteLogging(int value) { m_rxMuteLogging = value; }
    // Exported as antenna_overcurrent.
    int antennaAlert() const { return m_antennaAlert; }
    void setAntennaAlert(int value) { m_antennaAlert = value; }
    int antennaLogging() const { return m_antennaLogging; }
    void setAntennaLogging(int value) { m_antennaLogging = value; }
    // This pair and the afOverload pair differ by one letter and have the same types, so mixing
    // them up compiles; the export keeps them as rf_overload and af_overload.
    int rfOverloadAlert() const { return m_rfOverloadAlert; }
    void setRfOverloadAlert(int value) { m_rfOverloadAlert = value; }
    int rfOverloadLogging() const { return m_rfOverloadLogging; }
    void setRfOverloadLogging(int value) { m_rfOverloadLogging = value; }
    int afOverloadAlert() const { return m_afOverloadAlert; }
    void setAfOverloadAlert(int value) { m_afOverloadAlert = value; }
    int afOverloadLogging() const { return m_afOverloadLogging; }
    void setAfOverloadLogging(int value) { m_afOverloadLogging = value; }
    // The spelling "interfence" is part of the property name, by which QML and QObject::property()
    // look it up at run time. A rename here would not raise a compile error in such places. The
    // JSON key is spelled interference_alert.
    int interfenceAlertAlert() const { return m_interfenceAlertAlert; }
    void setInterfenceAlertAlert(int value) { m_interfenceAlertAlert = value; }
    int interfenceAlertLogging() const { return m_interfenceAlertLogging; }
    void setInterfenceAlertLogging(int value) { m_interfenceAlertLogging = value; }
    int switchBackupFrequencyAlert() const { return m_switchBackupFrequencyAlert; }
    void setSwitchBackupFrequencyAlert(int value) { m_switchBackupFrequencyAlert = value; }
    int switchBackupFrequencyLogging() const { return m_switchBackupFrequencyLogging; }
    void setSwitchBackupFrequencyLogging(int value) { m_switchBackupFrequencyLogging = value; }
    int rebootAlert() const { return m_rebootAlert; }
    void setRebootAlert(int value) { m_rebootAlert = value; }
    int rebootLogging() const { return m_rebootLogging; }
    void setRebootLogging(int value) { m_rebootLogging = value; }
    // Exported as power_on_off.
    int powerAlert() const { return m_powerAlert; }
    void setPowerAlert(int value) { m_powerAlert = value; }
    int powerLogging() const { return m_powerLogging; }
    void setPowerLogging(int value) { m_powerLogging = value; }
    int deviceDetectionAlert() const { return m_deviceDetectionAlert; }
    void setDeviceDetectionAlert(int value) { m_deviceDetectionAlert = value; }
    int deviceDetectionLogging() const { return m_deviceDetectionLogging; }
    void setDeviceDetectionLogging(int value) { m_deviceDetectionLogging = value; }
    int internalProcessingErrorAlert() const { return m_internalProcessingErrorAlert; }
    void setInternalProcessingErrorAlert(int value) { m_internalProcessingErrorAlert = value; }
    int internalProcessingErrorLogging() const { return m_internalProcessingErrorLogging; }
    void setInternalProcessingErrorLogging(int value) { m_internalProcessingErrorLogging = value; }
    int danteConnectionErrorAlert() const { return m_danteConnectionErrorAlert; }
    void setDanteConnectionErrorAlert(int value) { m_danteConnectionErrorAlert = value; }
    int danteConnectionErrorLogging() const { return m_danteConnectionErrorLogging; }
    void setDanteConnectionErrorLogging(int value) { m_danteConnectionErrorLogging = value; }
    int changeFrequencyAlert() const { return m_changeFrequencyAlert; }
    void setChangeFrequencyAlert(int value) { m_changeFrequencyAlert = value; }
    int changeFrequencyLogging() const { return m_changeFrequencyLogging; }
    void setChangeFrequencyLogging(int value) { m_changeFrequencyLogging = value; }
    // The initial value and the reset value differ: 1 in a new record, 0 after resetToDefault.
    int chargingStatusAlert() const { return m_chargingStatusAlert; }
    void setChargingStatusAlert(int value) { m_chargingStatusAlert = value; }
    int chargingStatusLogging() const { return m_chargingStatusLogging; }
    void setChargingStatusLogging(int value) { m_chargingStatusLogging = value; }
    int tempAlertAlert() const { return m_tempAlertAlert; }
    void setTempAlertAlert(int value) { m_tempAlertAlert = value; }
    int tempAlertLogging() const { return m_tempAlertLogging; }
    void setTempAlertLogging(int value) { m_tempAlertLogging = value; }
    // Exported as max_file_size in event_logging_setting. The record only carries this limit and
    // the two after it; nothing here applies them to a file.
    int maxFileSize() const { return m_maxFileSize; }
    // Zero and negative numbers are stored and exported unchanged.
    void setMaxFileSize(int value) { m_maxFileSize = value; }
    int maxFileDuration() const { return m_maxFileDuration; }
    void setMaxFileDuration(int value) { m_maxFileDuration = value; }
    // Exported as max_days_to_keep_files, with the words in another order than in the property
    // name.
    int maxFileDaysToKeepFiles() const { return m_maxFileDaysToKeepFiles; }
    void setMaxFileDaysToKeepFiles(int value) { m_maxFileDaysToKeepFiles = value; }
    // Exported as check_type in the "update" object, as a number and not as a JSON boolean.
    int isAutoCheckVersion() const { return m_isAutoCheckVersion; }
    void setIsAutoCheckVersion(int value) { m_isAutoCheckVersion = value; }

signals:
    // Shared by all properties, so a single emission makes QML bindings on any of them read their
    // value again. copyFrom and resetToDefault are silent as well: whoever changes the record has
    // to emit this afterwards, once per batch is enough, or bound views keep showing old values.
    void preferenceChanged();

private:
    // Set here without going through setPassString, so the initial text must itself be a valid
    // stored form; the empty text is one and means no password. It also equals what setPassString
    // stores for an empty value.
    QString m_passString = QStringLiteral("");
    // Holds only until a reset, which puts the user's download folder here.
    QString m_directorSaveKLVSPL = QStringLiteral("C:/");
    int m_password = 0;
    // The only one of the access permissions that starts at 1.
    int m_editFunction = 1;
    int m_deviceList = 0;
    int m_monitor = 0;
    int m_bgColor = 0;
    int m_monitorPageChk = 0;
    // Must match the number tested in convertAppSettingToJson; with another initial value a new
    // record would export a page nobody chose.
    int m_monitorPageID = -1;
    int m_multiPoint = 0;
    int m_countryID = 0;
    int m_unitID = 0;
    // A reset gives 1 instead, so a new record and a reset one export different show_risk numbers.
    int m_riskChannel = 0;
    // The same after a reset, as are all initial values here except the four that resetToDefault
    // overrides.
    int m_threshold = 250;
    int m_lowBatteryThreshold = 1;
    int m_lowBatteryAlert = 1;
    int m_lowBatteryLogging = 1;
    // Negative, so a comparison with it has to be signed: -95 lies below this limit, -85 above it.
    int m_lowRFSignalThreshold = -90;
    int m_lowRFSignalAlert = 1;
    int m_lowRFSignalLogging = 1;
    int m_txMuteAlert = 1;
    int m_txMuteLogging = 1;
    int m_rxMuteAlert = 1;
    int m_rxMuteLogging = 1;
    int m_antennaAlert = 1;
    int m_antennaLogging = 1;
    int m_rfOverloadAlert = 1;
    int m_rfOverloadLogging = 1;
    int m_afOverloadAlert = 1;
    int m_afOverloadLogging = 1;
    int m_interfenceAlertAlert = 1;
    int m_interfenceAlertLogging = 1;
    // This kind starts with alert 0 and logging 1, as do reboot, power, internal processing error,
    // Dante connection error and change of frequency.
    int m_switchBackupFrequencyAlert = 0;
    int m_switchBackupFrequencyLogging = 1;
    int m_rebootAlert = 0;
    int m_rebootLogging = 1;
    int m_powerAlert = 0;
    int m_powerLogging = 1;
    int m_deviceDetectionAlert = 1;
    // The only logging value that starts at 0; device detection is the reverse of its neighbours,
    // with alert 1.
    int m_deviceDetectionLogging = 0;
    int m_internalProcessingErrorAlert = 0;
    int m_internalProcessingErrorLogging = 1;
    int m_danteConnectionErrorAlert = 0;
    int m_danteConnectionErrorLogging = 1;
    int m_changeFrequencyAlert = 0;
    int m_changeFrequencyLogging = 1;
    // Changing this initialiser does not change what a reset gives, since resetToDefault assigns
    // its own value afterwards. The same holds for the other three members it overrides.
    int m_chargingStatusAlert = 1;
    int m_chargingStatusLogging = 1;
    int m_tempAlertAlert = 1;
    int m_tempAlertLogging = 1;
    // A reset raises this to 10, while the two limits below keep 24 and 30.
    int m_maxFileSize = 1;
    int m_maxFileDuration = 24;
    int m_maxFileDaysToKeepFiles = 30;
    // Unlike most of the numbers above, it is neither an alert nor a limit; a reset brings it back
    // to 1.
    int m_isAutoCheckVersion = 1;
};
