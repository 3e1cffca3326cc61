/*
 * Defines the program's shared texts, its table of valid frequency ranges and its global
 * variables, and looks up the limits of a model-band. modelBandKey joins a model and a band name
 * into a key, findModelBandRange searches the table for it, and modelBandLimits reduces the found
 * row to lowest, highest and step, or gives fallback values. The texts and the table are built at
 * run time during static initialization, so a static initializer in another source file must not
 * rely on them. The variables start empty or zero, apart from the project path.
 */
#include "constants.h"

// Construction order within this file is the order below: the composed texts
// (APP_PLATFORM_ID, UPDATE_VERSION_URL, UPDATE_FOLDER) come after their parts.

// ---- Application identity and update service ----
const QString APP_VERSION = QStringLiteral(SPECTRALL_VERSION);
const QString MANUFACTURE_NAME = QStringLiteral("Brennick");
const QString APP_COPYRIGHT = QStringLiteral("© Brennick. All rights reserved; not to be passed on.");
const QString APP_PRODUCT_ID = QStringLiteral("spltool");
const QString APP_PLATFORM_ID = APP_PRODUCT_ID + QStringLiteral("-win-x86");
const QString UPDATE_SERVER_HOST = QStringLiteral("updates.brennick.example");
const QString UPDATE_VERSION_TAG = QStringLiteral("latest");
// The platform id is part of the path, so changing it or the product id also changes where the
// version is looked up.
const QString UPDATE_VERSION_URL = QStringLiteral("https://") + UPDATE_SERVER_HOST +
                                   QStringLiteral("/api/applications/") + APP_PLATFORM_ID +
                                   QStringLiteral("/versions/") + UPDATE_VERSION_TAG;
const QString SETTING_INSTALL_PATH_KEY = QStringLiteral("InstallPath");
const QString UPDATER_NAME = QStringLiteral("SpectrallUpdate");
// With a slash at both ends, the text can follow a directory that has no trailing slash, and a
// file name can follow it directly.
const QString UPDATE_FOLDER = QStringLiteral("/") + UPDATER_NAME + QStringLiteral("/");

// ---- Model names ----
const QString MODEL_NAME_LARK_RX = QStringLiteral("KLV-QD6630");
// This is also the model part of four keys in MODEL_BAND_RANGE_LIST. If only one of the two places
// changes, lookups for the model end in the fallback limits.
const QString MODEL_NAME_WREN_RX = QStringLiteral("KLV-Q7740");
const QString MODEL_NAME_CHARGER = QStringLiteral("KLV-PWR6N");

// ---- Device categories ----
const QString CATEGORY_WIRELESS_MICROPHONE = QStringLiteral("Wireless Microphone");
const QString CATEGORY_BATTERY_CHARGER = QStringLiteral("Battery Charger");
const QString CATEGORY_IN_EAR_MONITOR = QStringLiteral("In-Ear Monitor");
const QString GENERIC_DEVICE = QStringLiteral("Generic Device");

// ---- Placeholders ----
const QString Blank_String = QStringLiteral("-1");
const QString GROUP_CHANNEL_NONE = QStringLiteral("00");
const QString NONE_DISPLAY_STRING = QStringLiteral("--");
// isEmpty() is false for this text, so a test for a blank name has to trim it or compare with the
// constant.
const QString CHANNEL_NAME_BLANK = QStringLiteral("        ");
const QString ALERT_NO_CHANNEL = QStringLiteral("-111111111111111111111111");
// A text that real data will not contain lets a reader tell a missing key from a key stored with
// an empty value.
const QString JSON_MISSING_STRING = QStringLiteral(
    "This is a randdom QString to detect convert: asdaskljdklasjdlkasjdkasjdjaskdjasldkjaslkdjsk");

// ---- Database ----
const QString DATABASE_FILE_NAME = QStringLiteral("/data.db");
const QString TABLE_MANUFACTURE = QStringLiteral("Manufacture");
const QString TABLE_MODEL = QStringLiteral("Model");
const QString TABLE_BAND = QStringLiteral("Band");
const QString TABLE_SPECIFIC_FREQUENCY = QStringLiteral("SpecificFrequency");
const QString TABLE_TX_POWER = QStringLiteral("TXPower");
const QString TABLE_FILTER_CHANNEL_SPACING = QStringLiteral("FilterChannelSpacingMP");
const QString TABLE_FILTER_START_SPACING = QStringLiteral("FilterStartSpacingMP");
const QString TABLE_FILTER_END_SPACING = QStringLiteral("FilterEndSpacingMP");
const QString TABLE_INTERMODULATION_SPACING = QStringLiteral("IntermodulationSpacingMP");
const QString TABLE_MASTER_DEVICE = QStringLiteral("MasterDevice");
const QString TABLE_TAG = QStringLiteral("Tag");
const QString TABLE_PREFERENCES = QStringLiteral("PreferencesInfo");
const QString TABLE_PROJECT_INFO = QStringLiteral("ProjectInfo");
const QString TABLE_TV_CH_SETTING = QStringLiteral("TVCHSetting");

// ---- RF modes and Lark group codes ----
const std::array<QString, 2> RF_MODE_NAMES = {QStringLiteral("Standard"), QStringLiteral("High Density")};

// There are 17 entries, so group 1 is "BA", group 12 is "B1" and group 17 is "B6". Check that a
// group number is within 1 to 17 before indexing with n - 1.
const QStringList LARK_GROUP_LIST = {QStringLiteral("BA"), QStringLiteral("BB"), QStringLiteral("BC"),
                                     QStringLiteral("BD"), QStringLiteral("BE"), QStringLiteral("BF"),
                                     QStringLiteral("BG"), QStringLiteral("BH"), QStringLiteral("BI"),
                                     QStringLiteral("BJ"), QStringLiteral("BK"), QStringLiteral("B1"),
                                     QStringLiteral("B2"), QStringLiteral("B3"), QStringLiteral("B4"),
                                     QStringLiteral("B5"), QStringLiteral("B6")};

// ---- Valid frequency ranges of the built-in model-bands ----
const std::array<ModelBandRange, 5> MODEL_BAND_RANGE_LIST = {{
    {QStringLiteral("KLV-Q7740_ZA1"), {{470.125, 699.875}}, 0.025},
    {QStringLiteral("KLV-Q7740_VO1V"), {{470.125, 699.875}}, 0.025},
    {QStringLiteral("KLV-Q7740_VA1"), {{700.125, 819.875}}, 0.025},
    {QStringLiteral("KLV-Q7740_RA1"), {{470.125, 607.875}, {657.100, 662.900}}, 0.025},
    {QStringLiteral("KLV-QD6630_VE1"), {{806.125, 809.750}}, 0.125},
}};

QString modelBandKey(const QString &modelName, const QString &bandName)
{
    // Each part is trimmed on its own because the trim in findModelBandRange cannot reach spaces
    // beside the underscore. Case is kept: " KLV-Q7740 " and "za1" give "KLV-Q7740_za1".
    return modelName.trimmed() + QLatin1Char('_') + bandName.trimmed();
}

// The pointer refers to an element of the constant table, so the caller must not delete it.
const ModelBandRange *findModelBandRange(const QString &modelBandKey)
{
    // Only the key is upper-cased, so the table's own names must be in upper case to be found.
    const QString key = modelBandKey.trimmed().toUpper();
    for (const ModelBandRange &row : MODEL_BAND_RANGE_LIST) {
        if (row.modelBand == key)
            return &row;
    }
    return nullptr;
}

ModelBandLimits modelBandLimits(const QString &modelBandKey)
{
    const ModelBandRange *row = findModelBandRange(modelBandKey);
    // The null test must come first. A row without ranges also takes the fallback, since first()
    // and last() need a non-empty vector.
    if (!row || row->validRanges.isEmpty())
        return {MODEL_BAND_FALLBACK_LOWEST, MODEL_BAND_FALLBACK_HIGHEST, MODEL_BAND_FALLBACK_STEP, false};
    // Taking the first start and the last end is right only while the row's ranges are in
    // ascending order.
    return {row->validRanges.first().first, row->validRanges.last().second, row->step, true};
}

// ---- Application-wide variables ----
QString PATH_OF_PROJECT_FILE = QStringLiteral("C:/");
QString g_CurrentProjectFile;
QString g_PassString;
QString g_DirectorSaveKLVSPL;

// A zero here does not tell a preference that is not yet set from one whose value is 0.
int g_Password = 0;
int g_EditFunction = 0;
int g_DeviceList = 0;
int g_Monitor = 0;
int g_BgColor = 0;
int g_MonitorPageChk = 0;
int g_MonitorPageID = 0;
int g_MultiPoint = 0;
int g_CountryID = 0;
int g_UnitID = 0;
int g_RiskChannel = 0;
int g_Threshold = 0;
int g_LowBatteryThreshold = 0;
int g_LowBatteryAlert = 0;
int g_LowBatteryLogging = 0;
int g_LowRFSignalThreshold = 0;
int g_LowRFSignalAlert = 0;
int g_LowRFSignalLogging = 0;
int g_TxMuteAlert = 0;
int g_TxMuteLogging = 0;
int g_RxMuteAlert = 0;
int g_RxMuteLogging = 0;
int g_AntennaAlert = 0;
int g_AntennaLogging = 0;
int g_RfOverloadAlert = 0;
int g_RfOverloadLogging = 0;
int g_AfOverloadAlert = 0;
int g_AfOverloadLogging = 0;
int g_InterfenceAlertAlert = 0;
int g_InterfenceAlertLogging = 0;
int g_SwitchBackupFrequencyAlert = 0;
int g_SwitchBackupFrequencyLogging = 0;
int g_RebootAlert = 0;
int g_RebootLogging = 0;
int g_PowerAlert = 0;
int g_PowerLogging = 0;
int g_DeviceDetectionAlert = 0;
int g_DeviceDetectionLogging = 0;
int g_InternalProcessingErrorAlert = 0;
int g_InternalProcessingErrorLogging = 0;
int g_DanteConnectionErrorAlert = 0;
int g_DanteConnectionErrorLogging = 0;
int g_ChangeFrequencyAlert = 0;
int g_ChangeFrequencyLogging = 0;
int g_ChargingStatusAlert = 0;
int g_ChargingStatusLogging = 0;
int g_TempAlertAlert = 0;
int g_TempAlertLogging = 0;
int g_MaxFileSize = 0;
int g_MaxFileDuration = 0;
int g_MaxFileDaysToKeepFiles = 0;
int g_IsAutoCheckVersion = 0;

// Entries with the same index belong together, so add to and remove from all three lists in step.
QStringList g_AutoMatchReceiveIds;
QStringList g_AutoMatchDragIds;
QStringList g_AutoMatchDeviceTypes;

// These lists are empty until filled, so check the size before indexing.
QStringList g_DaysToKeepFilesList;
QStringList g_FileDurationList;
QStringList g_FileSizeList;
QStringList g_UnitDistanceList;
