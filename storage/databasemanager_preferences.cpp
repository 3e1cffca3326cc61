// Preference, tag and project-folder storage of DataBaseManager.
#include "databasemanager.h"

#include "common/constants.h"
#include "common/tracewarning.h"
#include "databaseschema.h"
#include "model/tag.h"
#include "passwordhash.h"
#include "preferenceinfor.h"

#include <QMetaProperty>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// The preference mirror: one global per preference property, in property order.
struct MirrorEntry
{
    // Looked up by name at run time with QObject::property(). A name that PreferenceInfor does not
    // declare gives an invalid QVariant, whose toInt() is 0, so a misspelt entry sets its global
    // to 0 without a message.
    const char *property;
    int *global;
};

// Holds the 52 integer preferences, since the target is an int pointer. The two texts, passString
// and directorSaveKLVSPL, are copied separately in saveGlobleAttributes(); an integer preference
// added to PreferenceInfor needs an entry here to reach its global.
const MirrorEntry MirrorTable[] = {
    {"password", &g_Password},
    {"editFunction", &g_EditFunction},
    {"deviceList", &g_DeviceList},
    {"monitor", &g_Monitor},
    {"bgColor", &g_BgColor},
    {"monitorPageChk", &g_MonitorPageChk},
    {"monitorPageID", &g_MonitorPageID},
    {"multiPoint", &g_MultiPoint},
    {"countryID", &g_CountryID},
    {"unitID", &g_UnitID},
    {"riskChannel", &g_RiskChannel},
    {"threshold", &g_Threshold},
    {"lowBatteryThreshold", &g_LowBatteryThreshold},
    {"lowBatteryAlert", &g_LowBatteryAlert},
    {"lowBatteryLogging", &g_LowBatteryLogging},
    {"lowRFSignalThreshold", &g_LowRFSignalThreshold},
    {"lowRFSignalAlert", &g_LowRFSignalAlert},
    {"lowRFSignalLogging", &g_LowRFSignalLogging},
    {"txMuteAlert", &g_TxMuteAlert},
    {"txMuteLogging", &g_TxMuteLogging},
    {"rxMuteAlert", &g_RxMuteAlert},
    {"rxMuteLogging", &g_RxMuteLogging},
    {"antennaAlert", &g_AntennaAlert},
    {"antennaLogging", &g_AntennaLogging},
    {"rfOverloadAlert", &g_RfOverloadAlert},
    {"rfOverloadLogging", &g_RfOverloadLogging},
    {"afOverloadAlert", &g_AfOverloadAlert},
    {"afOverloadLogging", &g_AfOverloadLogging},
    {"interfenceAlertAlert", &g_InterfenceAlertAlert},
    {"interfenceAlertLogging", &g_InterfenceAlertLogging},
    {"switchBackupFrequencyAlert", &g_SwitchBackupFrequencyAlert},
    {"switchBackupFrequencyLogging", &g_SwitchBackupFrequencyLogging},
    {"rebootAlert", &g_RebootAlert},
    {"rebootLogging", &g_RebootLogging},
    {"powerAlert", &g_PowerAlert},
    {"powerLogging", &g_PowerLogging},
    {"deviceDetectionAlert", &g_DeviceDetectionAlert},
    {"deviceDetectionLogging", &g_DeviceDetectionLogging},
    {"internalProcessingErrorAlert", &g_InternalProcessingErrorAlert},
    {"internalProcessingErrorLogging", &g_InternalProcessingErrorLogging},
    {"danteConnectionErrorAlert", &g_DanteConnectionErrorAlert},
    {"danteConnectionErrorLogging", &g_DanteConnectionErrorLogging},
    {"changeFrequencyAlert", &g_ChangeFrequencyAlert},
    {"changeFrequencyLogging", &g_ChangeFrequencyLogging},
    {"chargingStatusAlert", &g_ChargingStatusAlert},
    {"chargingStatusLogging", &g_ChargingStatusLogging},
    {"tempAlertAlert", &g_TempAlertAlert},
    {"tempAlertLogging", &g_TempAlertLogging},
    {"maxFileSize", &g_MaxFileSize},
    {"maxFileDuration", &g_MaxFileDuration},
    {"maxFileDaysToKeepFiles", &g_MaxFileDaysToKeepFiles},
    {"isAutoCheckVersion", &g_IsAutoCheckVersion},
};

// The offset skips the properties inherited from QObject, so index 0 is the first one
// PreferenceInfor declares. The same index picks the column name in preferenceColumn() and the
// column position in queryPreferencesInfo(), so the order of the declarations must match the
// table; moving one would load values into the wrong preference.
QMetaProperty preferenceProperty(int index)
{
    const QMetaObject &meta = PreferenceInfor::staticMetaObject;
    return meta.property(meta.propertyOffset() + index);
}

// The value of preference index as it is bound to its column: texts never null.
QVariant columnValue(const PreferenceInfor *values, int index)
{
    // The SQLite driver binds a null QString as SQL NULL. An empty, non-null text is bound in its
    // place, so a text that was never set is stored as an empty string.
    const QVariant value = preferenceProperty(index).read(values);
    if (value.userType() == QMetaType::QString)
        return value.toString().isNull() ? QVariant(QStringLiteral("")) : value;
    return value;
}

// Decided from the declared type of the property, so the reader picks toString() or toInt()
// without a second list to maintain.
bool isTextPreference(int index)
{
    return preferenceProperty(index).userType() == QMetaType::QString;
}

// The position is fixed by hand. It must change with the property order, or
// setPreferenceInfoFromImport() would trace the password text and queryPreferencesInfo() would
// test another text for a hash.
bool isPasswordText(int index)
{
    return index == 1;
}

} // namespace

// ---- Preference records ----

void DataBaseManager::initalizeGlobal()
{
    // The two records are reused from run to run: open screens may hold them.
    const PreferenceInfor fresh;
    // Both records get fresh defaults first because queryPreferencesInfo() leaves its target alone
    // when the database cannot be opened, the select fails or the table is empty.
    m_editPreference->copyFrom(&fresh);
    m_runningPreference->copyFrom(&fresh);

    // The stored row is read into the edit record, which serves as a scratch copy here. Just two
    // of its values go on to the running record: the auto-check flag and, if it is usable, the
    // save folder. The other preferences start from resetToDefault().
    queryPreferencesInfo(m_editPreference);
    m_runningPreference->resetToDefault();
    m_runningPreference->setIsAutoCheckVersion(m_editPreference->isAutoCheckVersion());

    // Both branches leave the mirror globals set: this one directly, the other through
    // storePreferenceInfo(). With an unusable folder the running record keeps the folder the reset
    // gave it, and the whole row is overwritten with the running values.
    if (checkDirPath(m_editPreference->directorSaveKLVSPL())) {
        m_runningPreference->setDirectorSaveKLVSPL(m_editPreference->directorSaveKLVSPL());
        saveGlobleAttributes(m_runningPreference);
    } else {
        SPL_TRACE << "installer save folder unusable, the preference row is rewritten";
        storePreferenceInfo();
    }
    // Until here the edit record still held the stored row; now both records agree and the dialog
    // starts from the values in force.
    m_editPreference->copyFrom(m_runningPreference);
}

// Takes the same path as the start-up, so the auto-check flag and a usable save folder are read
// back from the row and survive the reset.
void DataBaseManager::resetPreferenceInfo()
{
    initalizeGlobal();
}

// Refreshing first discards edits that an earlier dialog left unsaved. The variant carries the
// pointer itself, so changes made through it land in m_editPreference, which savePreferenceInfo()
// then adopts.
QVariant DataBaseManager::getPreferenceInfor()
{
    m_editPreference->copyFrom(m_runningPreference);
    return QVariant::fromValue<QObject *>(m_editPreference);
}

// The edited values are in force from the copy on, even when the write fails; false means that the
// row was not stored.
bool DataBaseManager::savePreferenceInfo()
{
    m_runningPreference->copyFrom(m_editPreference);
    return storePreferenceInfo();
}

// Changes the running record alone. The mirror globals and the row follow when
// storePreferenceInfo() is called.
void DataBaseManager::setPreferenceInfoFromImport(const PreferenceInfor *source)
{
    if (!source)
        return;
    // Both texts must be saved before copyFrom() overwrites them.
    const QString passwordInForce = m_runningPreference->passString();
    const QString saveFolder = m_runningPreference->directorSaveKLVSPL();
    m_runningPreference->copyFrom(source);
    if (source->password() != 1)
        m_runningPreference->setPassString(passwordInForce);
    // The installer save folder belongs to the installation, not to a project.
    m_runningPreference->setDirectorSaveKLVSPL(saveFolder);

    for (int i = 0; i < PreferenceInfor::ValueCount; ++i) {
        const QMetaProperty property = preferenceProperty(i);
        if (isPasswordText(i)) {
            SPL_TRACE << "imported " << property.name() << " = "
                      << (m_runningPreference->passString().isEmpty() ? "<none>" : "<set>");
            continue;
        }
        SPL_TRACE << "imported " << property.name() << " = " << property.read(m_runningPreference).toString();
    }
}

// The globals are set before the write, so the program follows the running record even if the
// database refuses the row.
bool DataBaseManager::storePreferenceInfo()
{
    saveGlobleAttributes(m_runningPreference);
    return updateTablePreferencesInfo(m_runningPreference);
}

void DataBaseManager::saveGlobleAttributes(const PreferenceInfor *values)
{
    if (!values)
        return;
    for (const MirrorEntry &entry : MirrorTable)
        *entry.global = values->property(entry.property).toInt();
    // verifyPassword() compares against this global, so a new password counts from this assignment
    // on, not from the moment it is typed into the edit record.
    g_PassString = values->passString();
    g_DirectorSaveKLVSPL = values->directorSaveKLVSPL();

    SPL_TRACE << "g_Password=" << g_Password << " g_EditFunction=" << g_EditFunction
              << " g_DeviceList=" << g_DeviceList << " g_Monitor=" << g_Monitor;
    SPL_TRACE << "g_LowBatteryThreshold=" << g_LowBatteryThreshold
              << " g_LowRFSignalThreshold=" << g_LowRFSignalThreshold;
}

int DataBaseManager::getBootUpChecked() const
{
    return g_MonitorPageChk;
}

// The page number counts only while the flag is 1: with g_MonitorPageID 3 and g_MonitorPageChk 0
// the answer is -1, not 3.
int DataBaseManager::getBootUpMonitorPageID() const
{
    return g_MonitorPageChk == 1 ? g_MonitorPageID : -1;
}

// This getter and the three after it return whole lists kept in globals; none of them reads the
// preference records.
QVariant DataBaseManager::getPreferenceUnitDistance() const
{
    return QVariant(g_UnitDistanceList);
}

QVariant DataBaseManager::getPreferenceMaxFileSize() const
{
    return QVariant(g_FileSizeList);
}

QVariant DataBaseManager::getPreferenceMaxFileDuration() const
{
    return QVariant(g_FileDurationList);
}

QVariant DataBaseManager::getPreferenceMaxDaysKeepFiles() const
{
    return QVariant(g_DaysToKeepFilesList);
}

bool DataBaseManager::verifyPassword(const QString &text) const
{
    return PasswordHash::verify(text, g_PassString);
}

// ---- Preference row ----

void DataBaseManager::queryPreferencesInfo(PreferenceInfor *target)
{
    if (!target || !openDatabase())
        return;
    QSqlQuery query(*getDatabase());
    if (!query.exec(QStringLiteral("SELECT * FROM ") + TABLE_PREFERENCES + QStringLiteral(" ORDER BY id"))) {
        SPL_WARN << "preference row not read: " << query.lastError().text();
        return;
    }
    // Remembered during the loop and acted on once afterwards, so the table is not updated while
    // the select is still stepping through it.
    bool plainPasswordFound = false;
    // With several rows the later ones overwrite the earlier, so the row with the highest id wins.
    while (query.next()) {
        for (int i = 0; i < PreferenceInfor::ValueCount; ++i) {
            // Column 0 is the id, so preference 0 is in column 1 and preference 53 in column 54.
            // SELECT * makes this depend on the column order of the table.
            const QVariant value = query.value(i + 1);
            if (isTextPreference(i)) {
                const QString text = value.toString();
                if (isPasswordText(i) && !text.isEmpty() && !PasswordHash::isHashed(text))
                    plainPasswordFound = true;
                preferenceProperty(i).write(target, text);
            } else {
                preferenceProperty(i).write(target, value.toInt());
            }
        }
    }
    if (plainPasswordFound) {
        // A password stored in clear by an older version: keep only its hash.
        QSqlQuery update(*getDatabase());
        update.prepare(QStringLiteral("UPDATE ") + TABLE_PREFERENCES +
                       QStringLiteral(" SET password = :password"));
        // Binds what the target returns after the property write above, not the raw column text;
        // the migration relies on that write having turned clear text into a hash. If the update
        // fails, the clear text is found again at the next read.
        update.bindValue(QStringLiteral(":password"), target->passString());
        execLogged(update, "password migration");
    }
}

bool DataBaseManager::insertTablePreferencesInfo(const PreferenceInfor *values)
{
    if (!values || !openDatabase())
        return false;
    // Columns are named here, so the insert does not depend on their order in the table, unlike
    // the read. The id is left out.
    QList<QPair<QString, QVariant>> row;
    for (int i = 0; i < PreferenceInfor::ValueCount; ++i)
        row.append({DatabaseSchema::preferenceColumn(i), columnValue(values, i)});
    const bool ok = insertRow(TABLE_PREFERENCES, row);
    SPL_TRACE << "preference row insert: " << ok;
    return ok;
}

bool DataBaseManager::updateTablePreferencesInfo(const PreferenceInfor *values)
{
    if (!values || !openDatabase())
        return false;
    QStringList assignments;
    for (int i = 0; i < PreferenceInfor::ValueCount; ++i) {
        const QString column = DatabaseSchema::preferenceColumn(i);
        assignments << column + QStringLiteral(" = :") + column;
    }
    QSqlQuery query(*getDatabase());
    // Without a WHERE clause the row's id need not be known. Each placeholder is named after its
    // column, so this text and the bindings below must both take their names from
    // preferenceColumn().
    if (!query.prepare(QStringLiteral("UPDATE ") + TABLE_PREFERENCES + QStringLiteral(" SET ") +
                       assignments.join(QStringLiteral(", ")))) {
        SPL_WARN << "preference update not prepared: " << query.lastError().text();
        return false;
    }
    for (int i = 0; i < PreferenceInfor::ValueCount; ++i)
        query.bindValue(QLatin1Char(':') + DatabaseSchema::preferenceColumn(i), columnValue(values, i));
    if (!execLogged(query, "preference update"))
        return false;
    // SQLite counts matched rows even when no value changes, so 0 means an empty table and not an
    // unchanged row.
    if (query.numRowsAffected() > 0)
        return true;
    // No row yet: the preferences must not be lost.
    return insertTablePreferencesInfo(values);
}

// ---- Tags ----

void DataBaseManager::getTagList()
{
    SPL_TRACE << "reading the tags";
    queryTag();
}

void DataBaseManager::queryTag()
{
    if (!openDatabase())
        return;
    QSqlQuery query(*getDatabase());
    if (!query.exec(QStringLiteral("SELECT * FROM ") + TABLE_TAG + QStringLiteral(" ORDER BY id"))) {
        SPL_WARN << "tags not read: " << query.lastError().text();
        return;
    }
    while (query.next()) {
        Tag *tag = new Tag();
        tag->setTagID(query.value(0).toInt());
        tag->setTagName(query.value(1).toString());
        tag->setTagColor(query.value(2).toString());
        // Only the text "1" gives true, which an integer 1 also converts to; NULL, "0" and "true"
        // give false.
        tag->setTagBackup(query.value(3).toString() == QLatin1String("1"));
        m_tagList.append(tag);
    }
}

// ---- Project folder ----

void DataBaseManager::queryProjectInfo()
{
    if (!openDatabase())
        return;
    QSqlQuery query(*getDatabase());
    if (!query.exec(QStringLiteral("SELECT * FROM ") + TABLE_PROJECT_INFO + QStringLiteral(" ORDER BY id"))) {
        SPL_WARN << "project folder not read: " << query.lastError().text();
        return;
    }
    // The row with the lowest id decides. An empty table leaves PATH_OF_PROJECT_FILE as it was.
    if (query.next())
        PATH_OF_PROJECT_FILE = query.value(1).toString();
}

bool DataBaseManager::insertTableProjectInfo(const QString &path)
{
    if (!openDatabase())
        return false;
    QSqlQuery query(*getDatabase());
    query.prepare(QStringLiteral("INSERT INTO ") + TABLE_PROJECT_INFO + QStringLiteral(" (path) VALUES (?)"));
    query.addBindValue(path.isNull() ? QStringLiteral("") : path);
    const bool ok = execLogged(query, "project folder insert");
    SPL_TRACE << "project folder insert: " << ok;
    return ok;
}

bool DataBaseManager::updateTableProjectInfo(int id, const QString &path)
{
    if (!openDatabase()) {
        SPL_WARN << "project folder not stored: no database";
        return false;
    }
    // A null path is stored as an empty text in both the update and the insert below, never as
    // NULL.
    const QString text = path.isNull() ? QStringLiteral("") : path;
    QSqlQuery query(*getDatabase());
    query.prepare(QStringLiteral("UPDATE ") + TABLE_PROJECT_INFO +
                  QStringLiteral(" SET path = :path WHERE id = :Id"));
    query.bindValue(QStringLiteral(":path"), text);
    query.bindValue(QStringLiteral(":Id"), id);
    if (!execLogged(query, "project folder update"))
        return false;
    // Zero matched rows means the id does not exist. The insert then writes that same id, so the
    // next update finds it: id 1 on an empty table updates nothing, inserts row 1, and is updated
    // in place from then on.
    if (query.numRowsAffected() > 0) {
        SPL_TRACE << "project folder updated";
        return true;
    }
    // No such row: write it, so that the folder is not lost.
    return insertRow(TABLE_PROJECT_INFO, {{QStringLiteral("id"), id}, {QStringLiteral("path"), text}});
}
