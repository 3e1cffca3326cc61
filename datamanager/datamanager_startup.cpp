// Start-up loading: the database's profile library, tags and spacing ranges,
// the built-in model profiles and TV-channel presets, the multipoint settings.

#include "datamanager.h"

#include "common/constants.h"
#include "common/trace.h"
#include "common/tracewarning.h"
#include "files/filemanager.h"
#include "model/devicelibrary.h"
#include "model/masterdevice.h"
#include "model/multipointsettingfile.h"
#include "model/taglist.h"
#include "storage/databasemanager.h"

#include <QDir>
#include <QStandardPaths>

namespace {
// Paths that begin with ":/" lead into Qt's resource system, so these files are read from the
// program itself and not from the user's disk.
const QString BuiltInModelProfilePath = QStringLiteral(":/data/Model Profile.json");
const QString BuiltInTvPresetPath = QStringLiteral(":/data/Preset_TVChannelSetting.json");
const QString BuiltInCityDataPath = QStringLiteral(":/data/CityData.txt");
// File id under which a rejected "MultiPointData.txt" is reported.
constexpr int MultiPointFileId = 11;
} // namespace

void DataManager::queryPathFileOpenOrSave()
{
    SPL_TRACE << "run queryPathFileOpenOrSave";
    // A folder stored in the database takes precedence. The default is looked at only without one,
    // and is replaced only if it is empty or names a folder that does not exist.
    if (m_dataBaseManager->checkExistProjectInfoData()) {
        m_dataBaseManager->queryProjectInfo();
        SPL_TRACE << "PATH_OF_PROJECT_FILE get from database: " << PATH_OF_PROJECT_FILE;
    } else {
        // The built-in default names a drive letter; elsewhere the dialogs
        // start in the user's documents folder.
        if (PATH_OF_PROJECT_FILE.isEmpty() || !QDir(PATH_OF_PROJECT_FILE).exists())
            PATH_OF_PROJECT_FILE =
                QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/');
        SPL_TRACE << "Default PATH_OF_PROJECT_FILE = " << PATH_OF_PROJECT_FILE;
    }
}

void DataManager::getDeviceLibraryDB()
{
    SPL_TRACE << "Run function getDeviceLibraryDB";
    // The query fills the database manager's list, and the next line hands that list to the
    // library. The order matters: asked for earlier, the list would not yet hold this query's
    // result.
    m_dataBaseManager->getDeviceLibrary();
    m_deviceLibrary->adoptListModelProfile(m_dataBaseManager->getListManufacture());
}

void DataManager::getTagListFromDB()
{
    SPL_TRACE << "Run getTagListFromDB";
    m_dataBaseManager->getTagList();
    m_tagList->setTagList(m_dataBaseManager->getListTag());
    // Tags stored before names were compared without their end blanks may
    // share a name: they are kept apart as stored, and named here once.
    const QStringList clashing = m_tagList->clashingNames();
    if (!clashing.isEmpty())
        SPL_WARN << "tags that share a name apart from blanks at its ends, kept as stored: \""
                 << clashing.join(QStringLiteral("\", \"")) << '"';
}

void DataManager::getMasterDeviceFromDB()
{
    m_dataBaseManager->queryMasterDevice();
    // Emptied first so that a second load replaces the devices instead of adding them again. Rows
    // that are not MasterDevice objects give null in the cast and are left out.
    m_masterDevices.clear();
    const QList<QObject *> rows = m_dataBaseManager->getListMasterDevice();
    for (QObject *row : rows) {
        if (auto *device = qobject_cast<MasterDevice *>(row))
            m_masterDevices.append(device);
    }
}

// Returns true only if the settings were applied. A rejected file is remembered with its path and
// its unread parts and is reported by a signal.
bool DataManager::importMultiPointFromFile(const QString &path)
{
    QStringList unread;
    switch (MultiPointSettingFile::importFromFile(path, m_multiPointLst, &unread)) {
    case MultiPointSettingFile::Result::Applied:
        // A file that was applied ends the state left by an earlier rejection, so the old unread
        // parts are not shown for it.
        m_multiPointFileRejected = false;
        m_multiPointFileUnread.clear();
        return true;
    case MultiPointSettingFile::Result::Rejected:
        m_multiPointFileRejected = true;
        m_multiPointFilePath = path;
        m_multiPointFileUnread = unread;
        emit errorFromFileManager(MultiPointFileId, FileManager::fileErrorData);
        return false;
    // Not being able to create or open the file is only logged: no signal is sent, and the record
    // of an earlier rejection stays as it is.
    case MultiPointSettingFile::Result::FileError:
        SPL_WARN << "importMultiPointFromFile: cannot create or open " << path;
        return false;
    }
    return false;
}

void DataManager::loadBuiltInModelProfiles()
{
    // Tested first because the check after it already queries the database.
    if (!m_databaseReady) {
        SPL_TRACE << "Built-in model profiles skipped: the database is not usable";
        return;
    }
    // Manufacturer data already in the database ends the method, so the built-in profiles are
    // loaded only where there is none.
    if (m_dataBaseManager->checkExistManufactureData())
        return;
    const bool checked =
        m_fileManager->checkCorrectImportFile(BuiltInModelProfilePath, FileManager::idModelProfiles);
    SPL_TRACE << "checkCorrectImportFile result is: " << checked;
    if (!checked)
        return;
    const bool imported = importModelProfile(BuiltInModelProfilePath, false, true);
    SPL_TRACE << "importModelProfile result is: " << imported;
    if (!updateAllTableRelateToModelProfile())
        SPL_WARN << "Built-in model profiles could not be written to the database";
}

// Settings stored in the database come first; without them the built-in files are read, either in
// the background or right here.
void DataManager::loadBuiltInTvChannelSettings(StartupImports imports)
{
    // Without a usable database the built-in settings are read into memory only.
    const bool stored = m_databaseReady && m_dataBaseManager->checkExistTvChSetting();
    SPL_TRACE << "checkExistTvChSetting: " << stored;
    if (stored) {
        const bool loaded = loadAllTVChannelSettingFromDatabase();
        SPL_TRACE << "loadAllTVChannelSettingFromDatabase: " << loaded;
        // The old flags are cleared only after a successful load, since the && skips the second
        // call when loading failed.
        if (loaded && !clearOldBuiltInImSources(BuiltInTvPresetPath, BuiltInCityDataPath))
            SPL_TRACE << "Stored built-in TV channel settings keep their old IM flags";
        return;
    }
    // Only starts the read and returns, so the settings need not be present yet when this method
    // ends.
    if (imports == StartupImports::InBackground) {
        startBuiltInTvRead(BuiltInTvPresetPath, BuiltInCityDataPath);
        return;
    }
    // Presets are read before the city data. The city data is read whatever the first import
    // returned; both results are only logged.
    const bool presets = importTVChannelSetting(BuiltInTvPresetPath, true);
    SPL_TRACE << "importTVChannelSetting Preset_TVChannelSetting: " << presets;
    const bool cities = initUSCityData(BuiltInCityDataPath);
    SPL_TRACE << "initUSCityData CityData.txt: " << cities;
}
