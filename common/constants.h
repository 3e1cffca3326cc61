#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

// Application-wide constants and the few globals that the whole program reads
// by name. All of them live in constants.cpp; the globals are written and read
// on the main thread only.

// ---- Application identity and update service ----
extern const QString APP_VERSION;
extern const QString MANUFACTURE_NAME;
extern const QString APP_COPYRIGHT;
extern const QString APP_PRODUCT_ID;
extern const QString APP_PLATFORM_ID;
extern const QString UPDATE_SERVER_HOST;
extern const QString UPDATE_VERSION_TAG;
extern const QString UPDATE_VERSION_URL;
extern const QString SETTING_INSTALL_PATH_KEY;
extern const QString UPDATER_NAME;
extern const QString UPDATE_FOLDER;

// ---- Model names of the maker's supported units ----
extern const QString MODEL_NAME_LARK_RX;
extern const QString MODEL_NAME_WREN_RX;
extern const QString MODEL_NAME_CHARGER;

// ---- Device categories (files that store the type as a number use 0, 1, 2) ----
extern const QString CATEGORY_WIRELESS_MICROPHONE; // code 0
extern const QString CATEGORY_BATTERY_CHARGER;     // code 1
extern const QString CATEGORY_IN_EAR_MONITOR;      // code 2
extern const QString GENERIC_DEVICE;

// ---- Placeholders ----
extern const QString Blank_String;        // "-1": stored text for "no value"
extern const QString GROUP_CHANNEL_NONE;  // "00": a device's "none" group/channel
extern const QString NONE_DISPLAY_STRING; // "--": shown for no value / missing group or channel
extern const QString CHANNEL_NAME_BLANK;  // eight spaces
extern const QString ALERT_NO_CHANNEL;    // channel text of a unit-wide alert-log entry
extern const QString JSON_MISSING_STRING; // default of JSON string reads: "key missing"

// ---- Database ----
extern const QString DATABASE_FILE_NAME;
extern const QString TABLE_MANUFACTURE;
extern const QString TABLE_MODEL;
extern const QString TABLE_BAND;
extern const QString TABLE_SPECIFIC_FREQUENCY;
extern const QString TABLE_TX_POWER;
extern const QString TABLE_FILTER_CHANNEL_SPACING;
extern const QString TABLE_FILTER_START_SPACING;
extern const QString TABLE_FILTER_END_SPACING;
extern const QString TABLE_INTERMODULATION_SPACING;
extern const QString TABLE_MASTER_DEVICE;
extern const QString TABLE_TAG;
extern const QString TABLE_PREFERENCES;
extern const QString TABLE_PROJECT_INFO;
extern const QString TABLE_TV_CH_SETTING;

// ---- RF modes and Lark group codes ----
// Index 0 "Standard", index 1 "High Density".
extern const std::array<QString, 2> RF_MODE_NAMES;
// Group number n (1-based) of a Lark receiver is entry n - 1.
extern const QStringList LARK_GROUP_LIST;

// ---- Valid frequency ranges of the built-in model-bands ----
struct ModelBandRange
{
    QString modelBand;                          // model name + "_" + band name
    QVector<QPair<double, double>> validRanges; // MHz, ascending, start and end
    double step;                                // MHz
};

extern const std::array<ModelBandRange, 5> MODEL_BAND_RANGE_LIST;

// The limits that callers derive from MODEL_BAND_RANGE_LIST.
struct ModelBandLimits
{
    double lowest;  // MHz: the first range's start
    double highest; // MHz: the last range's end
    double step;    // MHz
    bool found;     // false: the key matched no row and the fallback values are given
};

// Values used for a model-band that has no row in MODEL_BAND_RANGE_LIST.
constexpr double MODEL_BAND_FALLBACK_LOWEST = 150.0;
constexpr double MODEL_BAND_FALLBACK_HIGHEST = 2000.0;
constexpr double MODEL_BAND_FALLBACK_STEP = 0.001;

// The key of a model-band in MODEL_BAND_RANGE_LIST and the views: the trimmed
// model name, "_" and the trimmed band name.
QString modelBandKey(const QString &modelName, const QString &bandName);
// The row whose modelBand equals the trimmed, upper-cased key; null when none does.
const ModelBandRange *findModelBandRange(const QString &modelBandKey);
// The lowest and highest valid frequency and the step of a model-band, or
// 150 / 2000 / 0.001 MHz when the key matches no row.
ModelBandLimits modelBandLimits(const QString &modelBandKey);

// ---- Application-wide variables (main thread only) ----
extern QString PATH_OF_PROJECT_FILE;
extern QString g_CurrentProjectFile;
// The edit-lock password in its stored form only: a salted PBKDF2-SHA256 hash
// text, never the text the user typed. Empty when no password is stored.
extern QString g_PassString;
extern QString g_DirectorSaveKLVSPL;

// Preference mirror: a copy of the running preferences, 0 until first set.
extern int g_Password;
extern int g_EditFunction;
extern int g_DeviceList;
extern int g_Monitor;
extern int g_BgColor;
extern int g_MonitorPageChk;
extern int g_MonitorPageID;
extern int g_MultiPoint;
extern int g_CountryID;
extern int g_UnitID;
extern int g_RiskChannel;
extern int g_Threshold;
extern int g_LowBatteryThreshold;
extern int g_LowBatteryAlert;
extern int g_LowBatteryLogging;
extern int g_LowRFSignalThreshold;
extern int g_LowRFSignalAlert;
extern int g_LowRFSignalLogging;
extern int g_TxMuteAlert;
extern int g_TxMuteLogging;
extern int g_RxMuteAlert;
extern int g_RxMuteLogging;
extern int g_AntennaAlert;
extern int g_AntennaLogging;
extern int g_RfOverloadAlert;
extern int g_RfOverloadLogging;
extern int g_AfOverloadAlert;
extern int g_AfOverloadLogging;
extern int g_InterfenceAlertAlert;
extern int g_InterfenceAlertLogging;
extern int g_SwitchBackupFrequencyAlert;
extern int g_SwitchBackupFrequencyLogging;
extern int g_RebootAlert;
extern int g_RebootLogging;
extern int g_PowerAlert;
extern int g_PowerLogging;
extern int g_DeviceDetectionAlert;
extern int g_DeviceDetectionLogging;
extern int g_InternalProcessingErrorAlert;
extern int g_InternalProcessingErrorLogging;
extern int g_DanteConnectionErrorAlert;
extern int g_DanteConnectionErrorLogging;
extern int g_ChangeFrequencyAlert;
extern int g_ChangeFrequencyLogging;
extern int g_ChargingStatusAlert;
extern int g_ChargingStatusLogging;
extern int g_TempAlertAlert;
extern int g_TempAlertLogging;
extern int g_MaxFileSize;
extern int g_MaxFileDuration;
extern int g_MaxFileDaysToKeepFiles;
extern int g_IsAutoCheckVersion;

// Pending automatic matches: three parallel lists (found device id, listed unit
// id, device type name).
extern QStringList g_AutoMatchReceiveIds;
extern QStringList g_AutoMatchDragIds;
extern QStringList g_AutoMatchDeviceTypes;

// Option lists of the preferences dialog, filled by the database manager.
extern QStringList g_DaysToKeepFilesList;
extern QStringList g_FileDurationList;
extern QStringList g_FileSizeList;
extern QStringList g_UnitDistanceList;
