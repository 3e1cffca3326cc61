// Project and file commands: the file dialogs' commands, the remembered
// folder and the project file.

#include "appcontroller.h"

#include "common/constants.h"
#include "common/trace.h"
#include "common/tracewarning.h"
#include "communication/detecteddevice.h"
#include "datamanager/datamanager.h"
#include "storage/databasemanager.h"

#include <QTimer>
#include <QUrl>

namespace {

// Whether the current project is a new one (true at start).
bool s_statusNewProject = true;

// Matched case-sensitively in exportProject(), so only this lower-case spelling is stripped from a
// project name.
const QString ProjectSuffix = QStringLiteral(".splproj");

// Everything up to and including the last "/"; empty without one.
QString folderOf(const QString &path)
{
    // "/data/site.csv" has its last slash at index 5, so left(6) gives "/data/". A bare "site.csv"
    // gives -1 and an empty folder.
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash + 1);
}

QString localPath(const QString &url)
{
    if (url.startsWith(QStringLiteral("file://")))
        return QUrl(url).toLocalFile();
    return url;
}

// The local path of a dialog's file; its folder is remembered for the next dialog.
QString rememberFileFolder(const QString &fileName, const char *command, bool traceFolder = true)
{
    const QString path = localPath(fileName);
    SPL_TRACE << command << " ID14459 - pass";
    // This happens while the caller's argument is still being evaluated, before the import or
    // export itself runs. The folder therefore stays remembered even when that command then fails.
    PATH_OF_PROJECT_FILE = folderOf(path);
    if (traceFolder)
        SPL_TRACE << command << " with PATH_OF_PROJECT_FILE = " << PATH_OF_PROJECT_FILE;
    return path;
}

// After a project or device list was read: the devices seen on the network
// are sorted again and matched to the units.
void recheckFoundDevices(AppController *controller)
{
    DataManager *dataManager = controller->getDataManager();
    DetectedDevice *detected = controller->getDetectedDevice();
    // Without a detector the list is simply empty, which is handled like a network on which
    // nothing was found.
    const QList<DetectedDevice::DetectedDeviceDetail> found =
        detected ? detected->latestDeviceList() : QList<DetectedDevice::DetectedDeviceDetail>();
    if (!found.isEmpty())
        dataManager->refreshUnmatchedDevice(found);
    // Runs even when no device was found, unlike the refresh above.
    dataManager->autoMatchinglist();
}

} // namespace

QString AppController::convertUrlToLocalFile(const QString &url) const
{
    return localPath(url);
}

QString AppController::getPathOfFileOpenOrSave()
{
    // The getter also writes: a folder held as a file URL is replaced by its local path in the
    // shared variable, so later readers get the plain form. A second call leaves it unchanged.
    PATH_OF_PROJECT_FILE = convertUrlToLocalFile(PATH_OF_PROJECT_FILE);
    return PATH_OF_PROJECT_FILE;
}

QString AppController::getPathOfProjectFile() const
{
    // Empty when the project has no file yet; saveToOwnFile() applies the same trimming before it
    // decides whether there is anything to write.
    return g_CurrentProjectFile.trimmed();
}

bool AppController::getStatusNewProject() const
{
    return s_statusNewProject;
}

bool AppController::isProjectChanged() const
{
    return m_dataManager && m_dataManager->isProjectChanged();
}

// The question is answered later: checkProjectChanged() returns a request number, the script
// callback is filed under it, and projectChangeKnown() calls it with the result. As the callback
// is filed only after the number is returned, the result has to arrive after this method has
// stored it.
void AppController::askProjectChanged(const QJSValue &answer)
{
    // In this case the callback is never called, so a script must not wait for it.
    if (!m_dataManager || !answer.isCallable()) {
        SPL_TRACE << "askProjectChanged: no answer to give";
        return;
    }
    m_projectChangeAnswers.insert(m_dataManager->checkProjectChanged(), answer);
}

void AppController::projectChangeKnown(quint64 request, bool changed)
{
    // take() removes the entry, so a callback runs at most once. An unknown request number yields
    // an undefined value, which is not callable and ends the method below.
    QJSValue answer = m_projectChangeAnswers.take(request);
    if (!answer.isCallable())
        return;
    const QJSValue result = answer.call(QJSValueList{QJSValue(changed)});
    // An exception thrown in the script comes back as an error value instead of propagating into
    // C++, so without this check it would go unnoticed.
    if (result.isError())
        qWarning("askProjectChanged: the answer failed: %s", qPrintable(result.toString()));
}

void AppController::updateStatusNewProject(bool value)
{
    SPL_TRACE << "updateStatusNewProject = " << value;
    s_statusNewProject = value;
}

void AppController::refreshNewProjectChanged()
{
    emit refreshProjectWhenNewProject();
}

// ---- Exports ------------------------------------------------------------------------

void AppController::exportOfExclusion(QString fileName)
{
    m_dataManager->exportExclusion(rememberFileFolder(fileName, "AppController::exportOfExclusion"));
}

void AppController::exportDeviceList(QString fileName, bool flagConvertDeviceSetting)
{
    m_dataManager->exportDeviceList(rememberFileFolder(fileName, "AppController::exportDeviceList"),
                                    flagConvertDeviceSetting);
}

void AppController::exportGroupChannelToCSV(QString fileName)
{
    m_dataManager->exportGroupChannelToCSV(
        rememberFileFolder(fileName, "AppController::exportGroupChannelToCSV"));
}

void AppController::getPreDataBeforeImportGroupChannel(QString strGroup1, QString strChannel1,
                                                       double dFrequency1, QString strGroup2,
                                                       QString strChannel2, double dFrequency2,
                                                       QString strGroupBK1, QString strChannelBK1,
                                                       double dFrequencyBK1, QString strGroupBK2,
                                                       QString strChannelBK2, double dFrequencyBK2)
{
    // The table that the import replaces keeps no reference to these values:
    // they are traced for the record only.
    SPL_TRACE << "getPreDataBeforeImportGroupChannel " << strGroup1 << "/" << strChannel1 << "/"
              << dFrequency1 << " " << strGroup2 << "/" << strChannel2 << "/" << dFrequency2 << " "
              << strGroupBK1 << "/" << strChannelBK1 << "/" << dFrequencyBK1 << " " << strGroupBK2 << "/"
              << strChannelBK2 << "/" << dFrequencyBK2;
}

void AppController::exportOfInclusion(QString fileName)
{
    m_dataManager->exportInclusion(rememberFileFolder(fileName, "AppController::exportOfInclusion"));
}

void AppController::exportTVChannelSettingList(QString fileName, int settingIndex)
{
    m_dataManager->exportTVChannelSetting(
        rememberFileFolder(fileName, "AppController::exportTVChannelSettingList"), settingIndex);
}

void AppController::exportUserScanRunning(QString fileName)
{
    m_dataManager->exportUserScanRunning(
        rememberFileFolder(fileName, "AppController::exportUserScanRunning"));
}

void AppController::exportModelProfile(QString fileName, bool isNewModel, bool isFromMenu)
{
    m_dataManager->exportModelProfile(rememberFileFolder(fileName, "AppController::exportModelProfile"),
                                      isNewModel, isFromMenu);
}

void AppController::exportOfWalkTest(QString fileName)
{
    m_dataManager->exportWalkTest(rememberFileFolder(fileName, "AppController::exportOfWalkTest"));
}

void AppController::exportChannelListReport(QString fileName)
{
    // Uses localPath() directly, so a report leaves the remembered folder alone. The outcome of
    // the export travels to the listeners in the signal.
    emit printPDFReportFinished(m_dataManager->exportChannelListReport(localPath(fileName)));
}

void AppController::exportProject(QString fileName, bool bSaveAs)
{
    // The folder is remembered once the file is written (projectSaveEnded).
    const QString path = localPath(fileName);
    SPL_TRACE << "AppController::exportProject " << path;
    QString name;
    if (bSaveAs) {
        // For "/data/Hall.splproj" this is "Hall.splproj", and "Hall" once the suffix is removed.
        // Without a Save As the name stays empty.
        name = path.split(QLatin1Char('/')).last();
        SPL_TRACE << "fileNameOnly: " << name;
        name.remove(ProjectSuffix, Qt::CaseSensitive);
        // The project takes the file's name once the file is written
        // (projectNamedBySave); until then it keeps its own.
        const QString current = m_dataManager->projectProperties()->projectname();
        DataManager::copyProjectProperties(m_dataManager->projectProperties(),
                                           m_dataManager->projectPropertiesRunning());
        // The copy above would otherwise decide the name too; putting the old one back keeps the
        // project's name until the file exists.
        m_dataManager->projectProperties()->setProjectname(current);
    }
    PendingProjectSave save;
    save.path = path;
    save.remembersFolder = true;
    // Queued before the background save starts, so that projectSaveFailed() and projectSaveEnded()
    // can find the entry however soon they are called.
    m_pendingProjectSaves.append(save);
    m_saveAsAwaitsFolder = true;
    // The flag lasts only until control returns to the event loop. A savePathOfFiles() call made
    // in the same turn is tied to this save; a later one is stored at once.
    QTimer::singleShot(0, this, [this] { m_saveAsAwaitsFolder = false; });
    m_dataManager->saveProjectInBackground(path, name);
}

// Only marks the entry; projectSaveEnded() removes it. A failure must therefore be reported before
// the end of the same save, or the folder would be remembered as if the file had been written.
void AppController::projectSaveFailed(const QString &fileName)
{
    for (PendingProjectSave &save : m_pendingProjectSaves) {
        // Several saves to one path may be pending. Skipping entries already marked lets a second
        // failure mark the second entry instead of the first again.
        if (save.path == fileName && !save.failed) {
            save.failed = true;
            return;
        }
    }
}

void AppController::projectSaveEnded(const QString &fileName)
{
    for (int i = 0; i < m_pendingProjectSaves.size(); ++i) {
        // The comparison is exact, so the name reported must be the same string that was passed to
        // saveProjectInBackground().
        if (m_pendingProjectSaves.at(i).path != fileName)
            continue;
        // The oldest entry for the path is taken, which pairs ends with saves in the order they
        // were started. It is copied out because it leaves the list here.
        const PendingProjectSave save = m_pendingProjectSaves.takeAt(i);
        if (save.failed || !save.remembersFolder)
            return;
        PATH_OF_PROJECT_FILE = folderOf(save.path);
        SPL_TRACE << "AppController::exportProject with PATH_OF_PROJECT_FILE = " << PATH_OF_PROJECT_FILE;
        // A null folder means that savePathOfFiles() attached nothing to this save, so the
        // database keeps its value.
        if (!save.folderToStore.isNull())
            storeFolderOfFiles(save.folderToStore);
        return;
    }
}

void AppController::saveProject()
{
    saveToOwnFile(false);
}

void AppController::overwriteProject()
{
    saveToOwnFile(true);
}

// Shared by saveProject() and overwriteProject(), which differ only in the flag handed on to the
// data manager. A project without a file is not saved and nothing is signalled; it needs
// exportProject() with a path first.
void AppController::saveToOwnFile(bool overwriteChanged)
{
    SPL_TRACE << "saveProject " << g_CurrentProjectFile << " " << PATH_OF_PROJECT_FILE;
    const QString path = g_CurrentProjectFile.trimmed();
    if (path.isEmpty())
        return;
    // The project's own file, whatever folder a dialog used last and
    // whatever the project is named now.
    PendingProjectSave save;
    // Unlike exportProject(), this does not set remembersFolder, and no name is passed on with the
    // save.
    save.path = path;
    m_pendingProjectSaves.append(save);
    m_dataManager->saveProjectInBackground(path, QString(), overwriteChanged);
}

// ---- Imports ------------------------------------------------------------------------

void AppController::importProject(QString fileName)
{
    // Only starts the opening; the work that needs the loaded project is done in
    // projectFileOpened().
    m_dataManager->openProjectInBackground(rememberFileFolder(fileName, "AppController::importProject"));
}

void AppController::projectFileOpened(bool ok)
{
    if (ok) {
        // The opened project's preferences (only-monitor mode, background).
        updateOnlyMonitorMode();
        setBgColorOnlyMonitor();
        emit refreshProjectChanged();
        emit refreshOpenProjectChanged();
        // Comes last, once the preferences are applied and the listeners have been told about the
        // new project.
        recheckFoundDevices(this);
    }
    // Emitted after a failed opening as well, so listeners refresh the properties in both cases.
    emit projectPropertiesChanged();
}

bool AppController::isProjectFileBusy() const
{
    return m_dataManager && m_dataManager->isProjectFileWorkRunning();
}

void AppController::importDeviceListInfo(QString fileName)
{
    // A failed import emits nothing and skips the matching, though the folder is already
    // remembered.
    if (!m_dataManager->importDeviceListInfo(
            rememberFileFolder(fileName, "AppController::importDeviceListInfo")))
        return;
    emit deviceOfDeviceListChanged();
    emit tagListImportChanged();
    recheckFoundDevices(this);
}

void AppController::importGroupChannelFromCSV(QString fileName, bool isLarkserial)
{
    // The false only silences the trace of the folder; it is still remembered.
    const QString path = rememberFileFolder(fileName, "AppController::importGroupChannelFromCSV", false);
    if (m_dataManager->importGroupChannelFromCSV(path, isLarkserial))
        emit groupChannelChanged();
}

void AppController::importModelProfile(QString fileName, bool isFromMenu)
{
    const QString path = rememberFileFolder(fileName, "AppController::importModelProfile");
    if (!m_dataManager->importModelProfile(path, isFromMenu, false))
        return;
    emit modelProfileChanged();
    emit updateModelProfileIntoDatabase();
}

void AppController::importOfExclusion(QString fileName)
{
    if (!m_dataManager->importExclusion(rememberFileFolder(fileName, "AppController::importOfExclusion")))
        return;
    emit exclusionRunningItemChanged();
    // Read straight after the import, because it describes the latest one. The extra signal is
    // sent only if rows were left out.
    const ExclusionImport taken = m_dataManager->lastExclusionImport();
    if (taken.leftSomethingOut())
        emit exclusionImportLeftOut(taken.userRowsInFile, taken.userRowsTaken, taken.derivedRowsLeftOut);
}

void AppController::importOfInclusion(QString fileName)
{
    if (!m_dataManager->importInclusion(rememberFileFolder(fileName, "AppController::importOfInclusion")))
        return;
    emit inclusionRunningItemChanged();
    const QPair<int, int> rows = m_dataManager->lastInclusionImport();
    // A pair of (10, 8) is reported as 8 of 10 rows taken; (10, 10) stays silent.
    if (rows.second < rows.first)
        emit inclusionImportLeftOut(rows.first, rows.second);
}

void AppController::importTVChannelSettingList(QString filename)
{
    const QString path = rememberFileFolder(filename, "AppController::importTVChannelSettingList");
    if (!m_dataManager->importTVChannelSetting(path, false))
        return;
    SPL_TRACE << "emit tvChannelSettingChanged";
    emit tvChannelSettingChanged();
}

void AppController::importUserScanRunning(QString fileName)
{
    m_dataManager->importUserScanInBackground(
        rememberFileFolder(fileName, "AppController::importUserScanRunning"));
}

void AppController::importWalkTest(QString fileName)
{
    if (m_dataManager->importWalkTest(rememberFileFolder(fileName, "AppController::importWalkTest")))
        emit walkTestListChangedImport();
}

void AppController::importGraphOnUserScan(QString fileName)
{
    // The folder of a spectrum file is not remembered.
    const QString path = localPath(fileName);
    SPL_TRACE << "AppController::importGraphOnUserScan ID14459 - pass";
    m_dataManager->importGraphOnUserScanInBackground(path);
}

void AppController::savePathOfFiles(QString path)
{
    const QString local = localPath(path);
    SPL_TRACE << "AppController::savePathOfFiles ID14459 - pass";
    // Both conditions matter: the flag shows that a save was started in this turn, and the list
    // must still hold an entry for last() to be valid.
    if (m_saveAsAwaitsFolder && !m_pendingProjectSaves.isEmpty()) {
        // The folder of the Save As just started: stored once its file is written.
        m_saveAsAwaitsFolder = false;
        // If that save fails, projectSaveEnded() drops the entry and this folder is never stored.
        m_pendingProjectSaves.last().folderToStore = local;
        return;
    }
    storeFolderOfFiles(local);
}

void AppController::storeFolderOfFiles(const QString &local)
{
    DataBaseManager *database = m_dataManager->getDataBaseManager();
    // The existing data decides between update and insert, so storing a folder again changes what
    // is there instead of adding to it.
    const bool update = database->checkExistProjectInfoData();
    SPL_TRACE << (update ? "savePathOfFiles by Update" : "savePathOfFiles by Insert");
    const bool stored =
        update ? database->updateTableProjectInfo(1, local) : database->insertTableProjectInfo(local);
    // A failure is only logged; neither caller learns of it.
    if (!stored)
        SPL_WARN << "savePathOfFiles: the folder could not be stored";
}
