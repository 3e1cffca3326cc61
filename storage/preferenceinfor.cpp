/*
 * Implements the parts of the preference record that do more than store a value: password
 * handling, copying, resetting and the JSON export. Copying goes through Qt's property system, and
 * a reset is a copy from a newly built record followed by a few overrides. The export instead
 * names each member by hand, so a new preference is copied and reset once it has a Q_PROPERTY, but
 * reaches the JSON only with a line of its own.
 */
#include "preferenceinfor.h"

#include "passwordhash.h"

#include <QMetaProperty>
#include <QStandardPaths>

namespace {

QJsonObject alertEntry(int alert, int logging)
{
    QJsonObject entry;
    entry.insert(QStringLiteral("alert"), alert);
    entry.insert(QStringLiteral("logging"), logging);
    return entry;
}

// The threshold comes first, before alert and logging. All arguments are ints, so a swapped pair
// compiles without a warning; the argument count alone picks the overload.
QJsonObject alertEntry(int threshold, int alert, int logging)
{
    QJsonObject entry = alertEntry(alert, logging);
    entry.insert(QStringLiteral("threshold"), threshold);
    return entry;
}

} // namespace

PreferenceInfor::PreferenceInfor(QObject *parent)
    : QObject(parent)
{}

void PreferenceInfor::setPassString(const QString &value)
{
    // An empty value removes the password, because its stored form is empty too.
    m_passString = PasswordHash::toStoredForm(value);
}

bool PreferenceInfor::verifyPassword(const QString &plain) const
{
    // Looks at the hash only; the separate m_password value plays no part in the answer.
    return PasswordHash::verify(plain, m_passString);
}

void PreferenceInfor::copyFrom(const PreferenceInfor *other)
{
    if (!other || other == this)
        return;
    // The static meta-object fixes the range to this class, so properties added by a subclass are
    // not copied.
    const QMetaObject &meta = staticMetaObject;
    // Starting at propertyOffset skips what QObject declares itself, so objectName stays as it
    // was.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        // Writing calls the property's setter. For passString that is setPassString, which keeps
        // an already hashed text as it is, so the copy accepts the same password. SCRIPTABLE false
        // does not hide the property from this loop.
        property.write(this, property.read(other));
    }
}

void PreferenceInfor::resetToDefault()
{
    // Built on the stack without a parent, it holds the member initialisers of the header. Copying
    // it also clears the edit-lock password and sets m_password to 0.
    const PreferenceInfor fresh;
    copyFrom(&fresh);
    // The values in which a reset differs from a new record.
    m_riskChannel = 1;
    // The copy above has just set this to 1, so the overrides must come after it.
    m_chargingStatusAlert = 0;
    m_maxFileSize = 10;
    m_directorSaveKLVSPL = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

QJsonObject PreferenceInfor::convertAppSettingToJson() const
{
    QJsonObject passwordInfo;
    passwordInfo.insert(QStringLiteral("enabled"), m_password);
    // Writes the hash text with its salt and iteration count, which is all that
    // PasswordHash::verify needs besides the typed password.
    passwordInfo.insert(QStringLiteral("password"), m_passString);

    QJsonObject accessPermission;
    accessPermission.insert(QStringLiteral("edit_func_enabled"), m_editFunction);
    accessPermission.insert(QStringLiteral("unit_list_enabled"), m_deviceList);
    accessPermission.insert(QStringLiteral("monitor_enabled"), m_monitor);
    accessPermission.insert(QStringLiteral("bg_color"), m_bgColor);

    QJsonObject bootUpWindow;
    bootUpWindow.insert(QStringLiteral("enabled"), m_monitorPageChk);
    // With no page chosen the key is left out altogether, so a reader has to cope with its
    // absence; page 0 is written.
    if (m_monitorPageID != -1)
        bootUpWindow.insert(QStringLiteral("mon_page_id"), m_monitorPageID);

    QJsonObject mpReceiverInfo;
    mpReceiverInfo.insert(QStringLiteral("enabled"), m_multiPoint);

    QJsonObject general;
    general.insert(QStringLiteral("password_info"), passwordInfo);
    general.insert(QStringLiteral("access_permission"), accessPermission);
    general.insert(QStringLiteral("boot_up_window"), bootUpWindow);
    general.insert(QStringLiteral("mp_receiver_info"), mpReceiverInfo);

    // Insertion stores a copy of the nested object, so each one must be filled before it goes into
    // its parent; a later insert would not show up there.
    QJsonObject coordinationGeneral;
    coordinationGeneral.insert(QStringLiteral("default_region"), m_countryID);
    coordinationGeneral.insert(QStringLiteral("default_distance"), m_unitID);
    QJsonObject calculation;
    calculation.insert(QStringLiteral("show_risk"), m_riskChannel);
    calculation.insert(QStringLiteral("min_spacing"), m_threshold);
    QJsonObject freqCoordination;
    freqCoordination.insert(QStringLiteral("general"), coordinationGeneral);
    freqCoordination.insert(QStringLiteral("calculation"), calculation);

    QJsonObject alerts;
    // Only this entry and low_rf_signal carry a threshold. A new record gives threshold 1, alert 1
    // and logging 1 here.
    alerts.insert(QStringLiteral("low_battery"),
                  alertEntry(m_lowBatteryThreshold, m_lowBatteryAlert, m_lowBatteryLogging));
    alerts.insert(QStringLiteral("low_rf_signal"),
                  alertEntry(m_lowRFSignalThreshold, m_lowRFSignalAlert, m_lowRFSignalLogging));
    alerts.insert(QStringLiteral("tx_mute"), alertEntry(m_txMuteAlert, m_txMuteLogging));
    alerts.insert(QStringLiteral("rx_mute"), alertEntry(m_rxMuteAlert, m_rxMuteLogging));
    alerts.insert(QStringLiteral("antenna_overcurrent"), alertEntry(m_antennaAlert, m_antennaLogging));
    alerts.insert(QStringLiteral("rf_overload"), alertEntry(m_rfOverloadAlert, m_rfOverloadLogging));
    alerts.insert(QStringLiteral("af_overload"), alertEntry(m_afOverloadAlert, m_afOverloadLogging));
    alerts.insert(QStringLiteral("interference_alert"),
                  alertEntry(m_interfenceAlertAlert, m_interfenceAlertLogging));
    alerts.insert(QStringLiteral("switch_backup_frequency"),
                  alertEntry(m_switchBackupFrequencyAlert, m_switchBackupFrequencyLogging));
    alerts.insert(QStringLiteral("reboot"), alertEntry(m_rebootAlert, m_rebootLogging));
    alerts.insert(QStringLiteral("power_on_off"), alertEntry(m_powerAlert, m_powerLogging));
    alerts.insert(QStringLiteral("device_detection"),
                  alertEntry(m_deviceDetectionAlert, m_deviceDetectionLogging));
    alerts.insert(QStringLiteral("internal_processing_error"),
                  alertEntry(m_internalProcessingErrorAlert, m_internalProcessingErrorLogging));
    alerts.insert(QStringLiteral("dante_connection_error"),
                  alertEntry(m_danteConnectionErrorAlert, m_danteConnectionErrorLogging));
    alerts.insert(QStringLiteral("change_frequency"),
                  alertEntry(m_changeFrequencyAlert, m_changeFrequencyLogging));
    alerts.insert(QStringLiteral("charging_status"),
                  alertEntry(m_chargingStatusAlert, m_chargingStatusLogging));
    alerts.insert(QStringLiteral("temp_alert"), alertEntry(m_tempAlertAlert, m_tempAlertLogging));

    QJsonObject eventLogging;
    eventLogging.insert(QStringLiteral("max_file_size"), m_maxFileSize);
    eventLogging.insert(QStringLiteral("max_file_duration"), m_maxFileDuration);
    eventLogging.insert(QStringLiteral("max_days_to_keep_files"), m_maxFileDaysToKeepFiles);

    QJsonObject monitor;
    monitor.insert(QStringLiteral("alerts_logging"), alerts);
    monitor.insert(QStringLiteral("event_logging_setting"), eventLogging);

    QJsonObject update;
    update.insert(QStringLiteral("check_type"), m_isAutoCheckVersion);

    // m_directorSaveKLVSPL appears in none of these groups, so the save folder does not travel
    // with the exported settings.
    QJsonObject appSetting;
    appSetting.insert(QStringLiteral("general"), general);
    appSetting.insert(QStringLiteral("freq_coordination"), freqCoordination);
    appSetting.insert(QStringLiteral("monitor"), monitor);
    appSetting.insert(QStringLiteral("update"), update);
    return appSetting;
}
