// The controller's project and file commands, model-profile slots, ranges
// and utilities.

#include <QDir>
#include <QFile>
#include <QJSEngine>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QUrl>
#include <QtTest>

#include "common/constants.h"
#include "coordination/usersettingfrequency.h"
#include "datamanager/datamanager.h"
#include "files/filemanager.h"
#include "fixture_appcontroller.h"
#include "storage/projectproperties.h"
#include "tests/support/expectedwarning.h"

// Drives AppController the way the window does and judges it by its signals, its getters and the
// files left on disk. Each test builds its own AppControllerFixture, and most call start() on it
// before using the controller. Project saves and opens end on a worker, so those tests run the
// event loop with QTRY_ macros or spy waits before they look at the result. A slot ending in _data
// supplies the rows for the test of the same name.
class TestAppControllerFiles : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function, and again before every data row, so no row
    // sees the globals left by the one before.
    void init();
    void urlBecomesPathAndFolderIsRemembered();
    void channelListReport();
    void saveAsNamesTheProject_data();
    void saveAsNamesTheProject();
    void saveWritesTheProjectsOwnFile();
    void saveAsFolderKeptOnceWritten_data();
    void saveAsFolderKeptOnceWritten();
    void failedImportsEmitNothing();
    void saveInBackground_data();
    void saveInBackground();
    void changeAskedDuringASave_data();
    void changeAskedDuringASave();
    void openInBackground_data();
    void openInBackground();
    void importSignals();
    void spectrumImportKeepsTheFolder();
    void normalStep_data();
    void normalStep();
    void rangeDefaults();
    void utilities();
    void windowNames();
    void profileLibrarySlots();
    void preferencesAndNewProject();
};

namespace {
// Where the dialogs start when no folder was stored.
QString documentsFolder()
{
    // The slash at the end matters: getPathOfFileOpenOrSave() gives folders with one, and the
    // tests compare the strings exactly.
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/');
}
} // namespace

void TestAppControllerFiles::init()
{
    // Both globals live outside the fixture, so a new controller alone would not reset them. A
    // path left in g_CurrentProjectFile would break the tests that expect an empty
    // getPathOfProjectFile() after a failed save or open.
    PATH_OF_PROJECT_FILE = QStringLiteral("C:/");
    g_CurrentProjectFile.clear();
}

void TestAppControllerFiles::urlBecomesPathAndFolderIsRemembered()
{
    // Announced ahead of the second export below, which has to fail. The test therefore needs a
    // machine where D:/plans cannot be written to.
    expectFailureTrace(QStringLiteral("cannot open for writing: D:/plans/ex.json"));
    AppControllerFixture fixture;
    AppController *controller = fixture.start();
    QDir(fixture.dataDirectory()).mkdir("plans");
    const QString folder = fixture.filePath("plans/");
    QSignalSpy success(controller, &AppController::processSuccess);
    controller->exportOfExclusion(QUrl::fromLocalFile(folder + "ex.json").toString());
    QVERIFY(QFile::exists(folder + "ex.json"));
    QCOMPARE(success.count(), 1);
    QCOMPARE(success.first(), QVariantList({4, 7}));
    // The URL has become a plain local path, and the file name is cut off behind the last slash.
    QCOMPARE(controller->getPathOfFileOpenOrSave(), folder);
    QVERIFY(controller->getPathOfFileOpenOrSave().endsWith('/'));
    // A text that is no URL is a path.
    QCOMPARE(controller->convertUrlToLocalFile("D:/plans/a.json"), QStringLiteral("D:/plans/a.json"));
    // The scheme is matched with its case: capital FILE is not taken for a file URL, so the text
    // comes back unchanged.
    QCOMPARE(controller->convertUrlToLocalFile("FILE:///x"), QStringLiteral("FILE:///x"));
    // The folder is remembered also when the file could not be written.
    QSignalSpy errors(controller, &AppController::errorFromFileManager);
    // The spy was made just before, so its count of one belongs to this export alone. The folder
    // moves from plans/ in the fixture to D:/plans/ although nothing was written.
    controller->exportOfExclusion("D:/plans/ex.json");
    QCOMPARE(controller->getPathOfFileOpenOrSave(), QStringLiteral("D:/plans/"));
    QCOMPARE(errors.count(), 1);

    // A stored folder is the start folder of the next run only.
    controller->savePathOfFiles(QUrl::fromLocalFile(folder).toString());
    // Storing the same folder a second time must change nothing: the current folder stays
    // D:/plans/ and the stored one is still found below.
    controller->savePathOfFiles(QUrl::fromLocalFile(folder).toString());
    QCOMPARE(controller->getPathOfFileOpenOrSave(), QStringLiteral("D:/plans/"));
    // Reads the stored folder back, which takes the place of a restart here. Only after this does
    // the getter change from D:/plans/ to the stored folder.
    controller->getDataManager()->queryPathFileOpenOrSave();
    QCOMPARE(controller->getPathOfFileOpenOrSave(), folder);
}

void TestAppControllerFiles::channelListReport()
{
    // Only the second report, the one for the missing folder, produces this trace.
    expectFailureTrace(QStringLiteral("cannot open for writing: "));
    AppControllerFixture fixture;
    AppController *controller = fixture.start();
    QSignalSpy finished(controller, &AppController::printPDFReportFinished);
    QSignalSpy errors(controller, &AppController::errorFromFileManager);
    controller->exportChannelListReport(QUrl::fromLocalFile(fixture.filePath("report.csv")).toString());
    // Checked without waiting: the report is written inside the call, unlike a project save.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toBool(), true);
    QVERIFY(QFile::exists(fixture.filePath("report.csv")));

    // Nothing creates the folder "missing", so the file cannot be opened. The finished signal must
    // still come, now with false, since a caller waiting for the end would otherwise never hear of
    // it.
    controller->exportChannelListReport(
        QUrl::fromLocalFile(fixture.filePath("missing/report.csv")).toString());
    QCOMPARE(finished.count(), 2);
    QCOMPARE(finished.last().first().toBool(), false);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first(), QVariantList({9, 1}));
    // The report does not move the dialogs' folder (the documents folder at start).
    QCOMPARE(controller->getPathOfFileOpenOrSave(), documentsFolder());
}

void TestAppControllerFiles::saveAsNamesTheProject_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<QString>("name");
    // The suffix .splproj is cut from the file name to give the project name, so "Stage A.splproj"
    // becomes "Stage A". The next row shows that the cut heeds case: .SPLPROJ stays part of the
    // name.
    QTest::newRow("save as") << "Stage A.splproj" << true << "Stage A";
    QTest::newRow("capital suffix kept") << "Stage B.SPLPROJ" << true << "Stage B.SPLPROJ";
    QTest::newRow("export keeps the name") << "Stage C.splproj" << false << "Before";
}

void TestAppControllerFiles::saveAsNamesTheProject()
{
    QFETCH(QString, file);
    QFETCH(bool, saveAs);
    QFETCH(QString, name);
    AppControllerFixture fixture;
    AppController *controller = fixture.start();
    // A known name beforehand makes the export row meaningful: with saveAs false the name must
    // still be "Before" afterwards.
    controller->getDataManager()->projectPropertiesRunning()->setProjectname("Before");
    QSignalSpy properties(controller, &AppController::projectPropertiesChanged);
    controller->exportProject(QUrl::fromLocalFile(fixture.filePath(file)).toString(), saveAs);
    // The file is written on the worker. Checking for it right after the call would race with the
    // write.
    QTRY_VERIFY(!controller->getDataManager()->isProjectFileWorkRunning());
    QCOMPARE(controller->getDataManager()->projectPropertiesRunning()->projectname(), name);
    // The properties signal follows the renaming, not the writing: one for Save As, none for a
    // plain export.
    QCOMPARE(properties.count(), saveAs ? 1 : 0);
    QVERIFY(QFile::exists(fixture.filePath(file)));
    // Holds for the export row as well: a plain export that was written also becomes the project's
    // own file, although the name is kept.
    QCOMPARE(controller->getPathOfProjectFile(), fixture.filePath(file));
}

void TestAppControllerFiles::saveWritesTheProjectsOwnFile()
{
    AppControllerFixture fixture;
    AppController *controller = fixture.start();
    // Nothing to save to yet.
    controller->saveProject();
    QTRY_VERIFY(!controller->getDataManager()->isProjectFileWorkRunning());
    QVERIFY(!QFile::exists(fixture.filePath("Plan.splproj")));

    // Given as a plain path here, not as a URL; both forms are accepted. From now on saveProject()
    // has a file to write to.
    controller->exportProject(fixture.filePath("Plan.splproj"), true);
    QTRY_VERIFY(!controller->getDataManager()->isProjectFileWorkRunning());
    QVERIFY(QFile::exists(fixture.filePath("Plan.splproj")));
    // Another folder used by a dialog and a new project name do not move the file.
    QDir(fixture.dataDirectory()).mkdir("plans");
    // Moves the dialogs' folder to plans/. A save that built its path from that folder would now
    // land there.
    controller->exportOfExclusion(fixture.filePath("plans/ex.json"));
    // The name holds a step to the parent folder, so a path built from the project name would also
    // lead somewhere else.
    controller->getDataManager()->projectPropertiesRunning()->setProjectname("..\\Renamed");
    // The file from the Save As has to go first, or finding it below would not prove that
    // saveProject() wrote it again.
    QFile::remove(fixture.filePath("Plan.splproj"));
    controller->saveProject();
    QTRY_VERIFY(!controller->getDataManager()->isProjectFileWorkRunning());
    QVERIFY(QFile::exists(fixture.filePath("Plan.splproj")));
    QCOMPARE(controller->getPathOfProjectFile(), fixture.filePath("Plan.splproj"));
    // The exclusion export is the only file in plans/, so the save left no project there under
    // either name.
    QCOMPARE(QDir(fixture.filePath("plans")).entryList(QDir::Files), QStringList{"ex.json"});
}

void TestAppControllerFiles::saveAsFolderKeptOnceWritten_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("written");
    QTest::newRow("written") << "plans/" << true;
    // The folder none/ is never created, so the write fails and the dialogs' folder must stay at
    // its start value.
    QTest::newRow("missing folder") << "none/" << false;
}

// The Save As dialog hands its folder over right after the save starts, as
// File > Save As does; the folder counts only once the file is on disk.
void TestAppControllerFiles::saveAsFolderKeptOnceWritten()
{
    QFETCH(QString, folder);
    QFETCH(bool, written);
    if (!written)
        expectFailureTrace(QStringLiteral("saveProjectInBackground: not written "));
    AppControllerFixture fixture;
    AppController *controller = fixture.start();
    QDir(fixture.dataDirectory()).mkdir("plans");
    // The second trace holds the full path, which is known only once the fixture has its data
    // directory.
    const QString chosen = fixture.filePath(folder);
    QSignalSpy saved(controller->getDataManager(), &DataManager::projectFileSaved);

    if (!written)
        expectFailureTrace(QStringLiteral("cannot open for writing: ") + chosen + "Show.splproj");
    controller->exportProject(QUrl::fromLocalFile(chosen + "Show.splproj").toString(), true);
    controller->savePathOfFiles(QUrl::fromLocalFile(chosen).toString());
    // The event loop has not run since the save began, so its end has not been handled and the
    // chosen folder must not show yet, even in the row that will succeed.
    QCOMPARE(controller->getPathOfFileOpenOrSave(), documentsFolder());
    QTRY_COMPARE(saved.count(), 1);
    QCOMPARE(QFile::exists(chosen + "Show.splproj"), written);

    // Both the folder in use and the stored one follow this value. After a failed save neither may
    // point to the chosen folder.
    const QString expected = written ? chosen : documentsFolder();
    QCOMPARE(controller->getPathOfFileOpenOrSave(), expected);
    // The folder stored for the next run.
    controller->getDataManager()->queryPathFileOpenOrSave();
    QCOMPARE(controller->getPathOfFileOpenOrSave(), expected);
}

void TestAppControllerFiles::failedImportsEmitNothing()
{
    AppControllerFixture fixture;
    AppController *controller = fixture.start();
    // The band entry has "enabled" but no "turning_type", and the import stops at that missing
    // key. The project file below is valid JSON too, but an empty object without its first needed
    // section.
    fixture.writeFile("bad.json", R"({"exclusions": {"ex_band_list": [{"enabled": 2}]}})");
    fixture.writeFile("bad.splproj", "{}");
    QSignalSpy exclusions(controller, &AppController::exclusionRunningItemChanged);
    QSignalSpy refreshed(controller, &AppController::refreshProjectChanged);
    QSignalSpy properties(controller, &AppController::projectPropertiesChanged);
    QSignalSpy errors(controller, &AppController::errorFromFileManager);
    // A recognisable name for the open project, so that the last check can tell it from one that
    // was reset or replaced.
    controller->getDataManager()->projectPropertiesRunning()->setProjectname("Open");
    expectFailureTrace(QStringLiteral("importExclusionInfo: wrong or missing key turning_type"));
    controller->importOfExclusion(fixture.filePath("bad.json"));
    expectFailureTrace(QStringLiteral("missing key system_info: ") + fixture.filePath("bad.splproj"));
    controller->importProject(fixture.filePath("bad.splproj"));
    // The project is read on the worker, so the counts below are final only when the controller is
    // no longer busy.
    QTRY_VERIFY(!controller->isProjectFileBusy());
    QCOMPARE(exclusions.count(), 0);
    QCOMPARE(refreshed.count(), 0);
    // A project that could not be read still ends with the properties signal;
    // the open project stays.
    QCOMPARE(properties.count(), 1);
    // One error for each refused file: the exclusion list and the project.
    QCOMPARE(errors.count(), 2);
    QCOMPARE(controller->getDataManager()->projectPropertiesRunning()->projectname(), QStringLiteral("Open"));
}

void TestAppControllerFiles::saveInBackground_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("written");
    QTest::newRow("whole file") << "Show.splproj" << true;
    QTest::newRow("missing folder") << "none/Show.splproj" << false;
}

// A save takes the project at the call, writes it on the file worker and
// tells of its end only once the whole file is on disk.
void TestAppControllerFiles::saveInBackground()
{
    QFETCH(QString, file);
    QFETCH(bool, written);
    if (!written)
        expectFailureTrace(QStringLiteral("saveProjectInBackground: not written "));
    AppControllerFixture fixture;
    AppController *controller = fixture.start();
    DataManager *data = controller->getDataManager();
    const QString path = fixture.filePath(file);
    // A plain export writes projectProperties(); with saveAs true the running properties are taken
    // instead, so a test must set its notes on the matching object.
    data->projectProperties()->setNotes("as saved");

    QSignalSpy saved(data, &DataManager::projectFileSaved);
    QSignalSpy errors(controller, &AppController::errorFromFileManager);
    QSignalSpy busy(controller, &AppController::projectFileBusyChanged);
    QSignalSpy work(data, &DataManager::projectFileWorkChanged);
    QString notesOnDiskAtTheEnd = QStringLiteral("(no file)");
    // Reads the file inside the signal itself. Reading it after the wait would not show whether
    // the signal came before the file was complete. The start text "(no file)" stays if the file
    // cannot be opened, which keeps that case apart from empty notes.
    connect(data, &DataManager::projectFileSaved, this, [&] {
        QFile onDisk(path);
        if (onDisk.open(QIODevice::ReadOnly))
            notesOnDiskAtTheEnd = QJsonDocument::fromJson(onDisk.readAll())
                                      .object()
                                      .value("project_properties")
                                      .toObject()
                                      .value("notes")
                                      .toString();
    });
    QSignalSpy notSaved(controller, &AppController::projectFileNotSaved);
    if (!written)
        expectFailureTrace(QStringLiteral("cannot open for writing: ") + path);
    controller->exportProject(path);
    // The busy box while the file is written: the window's commands wait for it.
    QVERIFY(controller->isProjectFileBusy());
    QVERIFY(data->isProjectFileWorkRunning());
    // Asked at once, the question waits for the save: nothing was edited since.
    QCOMPARE(controller->isProjectChanged(), !written);
    // An edit after the call belongs to the next save.
    data->projectProperties()->setNotes("edited after");

    QTRY_COMPARE(saved.count(), 1);
    QVERIFY(!data->isProjectFileWorkRunning());
    // Two signals for each spy, one when the work begins and one when it ends.
    QCOMPARE(work.count(), 2);
    QCOMPARE(busy.count(), 2);
    QVERIFY(!controller->isProjectFileBusy());
    // A project that could not be saved is reported by projectFileNotSaved, checked below, and not
    // by the general file error.
    QCOMPARE(errors.count(), 0);
    QCOMPARE(saved.first().at(0).toBool(), written);
    QCOMPARE(saved.first().at(1).toString(), path);
    // The notes are "edited after" by now, while the file holds "as saved" or does not exist, so
    // the project is changed in both rows.
    QVERIFY(controller->isProjectChanged());
    if (written) {
        QCOMPARE(notesOnDiskAtTheEnd, QStringLiteral("as saved"));
        QCOMPARE(notSaved.count(), 0);
        QCOMPARE(controller->getPathOfProjectFile(), path);
        // Putting the saved text back makes the project unchanged again: the answer comes from
        // comparing contents, not from a flag set by edits.
        data->projectProperties()->setNotes("as saved");
        QVERIFY(!controller->isProjectChanged());
    } else {
        QCOMPARE(notesOnDiskAtTheEnd, QStringLiteral("(no file)"));
        // The file is named, with why it was not written.
        QCOMPARE(notSaved.count(), 1);
        QCOMPARE(notSaved.first().at(0).toString(), path);
        QCOMPARE(notSaved.first().at(1).toInt(), int(FileManager::writeFailedOther));
        QVERIFY(!notSaved.first().at(2).toString().isEmpty());
        // A failed save must not make its path the project's own file, or the next plain save
        // would aim at it. The path was cleared in init(), so it is still empty.
        QCOMPARE(controller->getPathOfProjectFile(), QString());
    }
}

void TestAppControllerFiles::changeAskedDuringASave_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("changed");
    // The second column is the answer expected once the save has ended: false if the file was
    // written, true if it was not.
    QTest::newRow("written") << "Show.splproj" << false;
    QTest::newRow("not written") << "none/Show.splproj" << true;
}

// The window asks whether the project changed while a save is still being
// written (a slow disk): the call returns at once and the answer comes once
// the save has ended, against what it wrote.
void TestAppControllerFiles::changeAskedDuringASave()
{
    QFETCH(QString, file);
    QFETCH(bool, changed);
    if (qstrcmp(QTest::currentDataTag(), "not written") == 0)
        expectFailureTrace(QStringLiteral("saveProjectInBackground: not written "));
    AppControllerFixture fixture;
    AppController *controller = fixture.start();
    // askProjectChanged() takes a script function, so the test needs an engine of its own. The
    // function pushes its argument into an array, which shows both how often it was called and
    // with what.
    QJSEngine engine;
    QJSValue answers = engine.newArray();
    engine.globalObject().setProperty("answers", answers);
    const QJSValue answer = engine.evaluate("(function (changed) { answers.push(changed) })");
    QVERIFY(answer.isCallable());

    // Save As takes the running properties.
    controller->getDataManager()->projectPropertiesRunning()->setNotes("the user's show");
    // Has to come before the export: it keeps the write from finishing, so the question is certain
    // to arrive during the save, however fast the disk is.
    FileManager::holdProjectWrites(20000);
    if (QTest::currentDataTag() == QLatin1String("not written"))
        expectFailureTrace(QStringLiteral("cannot open for writing: ") + fixture.filePath(file));
    controller->exportProject(fixture.filePath(file), true);
    QElapsedTimer timer;
    timer.start();
    controller->askProjectChanged(answer);
    // A call that waited for the held write would go past this limit. The 3000 ms leave room for a
    // slow machine.
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
    // Runs the event loop while the write is still held, so an answer given too early would be
    // delivered and seen in the next check.
    QTest::qWait(300);
    QCOMPARE(answers.property("length").toInt(), 0);
    FileManager::releaseProjectWrites();
    // Only with the write released can the save end, and the question is answered exactly once.
    QTRY_COMPARE(answers.property("length").toInt(), 1);
    QCOMPARE(answers.property(0).toBool(), changed);
    QVERIFY(!controller->isProjectFileBusy());
}

void TestAppControllerFiles::openInBackground_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("trace"); // the reader's refusal, followed by the path; empty: none
    // Empty text means that the file saved by the test is left as it is; the other rows overwrite
    // it with their own. The second row breaks off inside the object, while the third is sound
    // JSON that lacks a section.
    QTest::newRow("saved project") << QByteArray() << true << "";
    QTest::newRow("not JSON") << QByteArray("{\"system_info\":") << false << "not a JSON object: ";
    QTest::newRow("a section missing") << QByteArray("{}") << false << "missing key system_info: ";
}

// An open reads the file on the file worker and applies it here; the window
// is told busy until the documents have the project, and a bad file keeps
// the project.
void TestAppControllerFiles::openInBackground()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, opened);
    QFETCH(QString, trace);
    AppControllerFixture fixture;
    AppController *controller = fixture.start();
    DataManager *data = controller->getDataManager();
    data->projectProperties()->setNotes("from the file");
    // Written through DataManager directly, and the result is known at once, so no wait is needed
    // before the file is overwritten or opened.
    QVERIFY(data->exportProject(fixture.filePath("p.splproj")));
    if (!text.isEmpty())
        QVERIFY(fixture.writeFile("p.splproj", text));
    // The open project must differ from the file. The two texts for the notes then tell which of
    // them is there at the end.
    data->newProject();
    data->projectProperties()->setNotes("open before");
    // Cleared so that a path found after the import can only have come from the import.
    g_CurrentProjectFile.clear();

    QSignalSpy refreshed(controller, &AppController::refreshOpenProjectChanged);
    QSignalSpy properties(controller, &AppController::projectPropertiesChanged);
    QSignalSpy errors(controller, &AppController::errorFromFileManager);
    bool busyAtRefresh = false;
    // Samples the busy state at the moment of the refresh. If that signal never comes, the value
    // stays false, which is right for the refused files.
    connect(controller, &AppController::refreshOpenProjectChanged, this,
            [&] { busyAtRefresh = controller->isProjectFileBusy(); });
    if (!trace.isEmpty())
        expectFailureTrace(trace + fixture.filePath("p.splproj"));
    controller->importProject(fixture.filePath("p.splproj"));
    QVERIFY(controller->isProjectFileBusy());
    // importProject() returns before anything was applied, so the signal that ends an open cannot
    // have come yet.
    QCOMPARE(properties.count(), 0);

    QTRY_VERIFY(!controller->isProjectFileBusy());
    QCOMPARE(refreshed.count(), opened ? 1 : 0);
    QCOMPARE(properties.count(), 1);
    // The busy box stays while the documents rebuild their lists.
    QCOMPARE(busyAtRefresh, opened);
    QCOMPARE(errors.count(), opened ? 0 : 1);
    QCOMPARE(data->projectProperties()->notes(),
             opened ? QStringLiteral("from the file") : QStringLiteral("open before"));
    QCOMPARE(controller->getPathOfProjectFile(), opened ? fixture.filePath("p.splproj") : QString());
    // After a good open the project equals its file. After a refused one the notes "open before"
    // are still an edit that was never saved.
    QCOMPARE(controller->isProjectChanged(), !opened);
}

void TestAppControllerFiles::importSignals()
{
    AppControllerFixture fixture;
    AppController *controller = fixture.start();
    controller->getDataManager()->userSettingFrequency()->addExclusionRunning("E", 1, 500.0, 501.0, false, "",
                                                                              true);
    controller->exportOfExclusion(fixture.filePath("ex.json"));
    controller->exportProject(fixture.filePath("p.splproj"));
    // The import below reads this same file, so the save must have ended first.
    QTRY_VERIFY(!controller->getDataManager()->isProjectFileWorkRunning());

    // The spies are made after the exports and so count only what the two imports emit.
    QSignalSpy exclusions(controller, &AppController::exclusionRunningItemChanged);
    QSignalSpy refreshed(controller, &AppController::refreshProjectChanged);
    QSignalSpy opened(controller, &AppController::refreshOpenProjectChanged);
    QSignalSpy properties(controller, &AppController::projectPropertiesChanged);
    controller->importOfExclusion(fixture.filePath("ex.json"));
    controller->importProject(QUrl::fromLocalFile(fixture.filePath("p.splproj")).toString());
    QTRY_VERIFY(!controller->isProjectFileBusy());
    QCOMPARE(exclusions.count(), 1);
    QCOMPARE(refreshed.count(), 1);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(properties.count(), 1);
    // The import was given a URL, but the project's file is kept as a plain local path.
    QCOMPARE(controller->getPathOfProjectFile(), fixture.filePath("p.splproj"));
}

void TestAppControllerFiles::spectrumImportKeepsTheFolder()
{
    AppControllerFixture fixture;
    AppController *controller = fixture.start();
    fixture.writeFile("trace.txt", "500 -60\n");
    QSignalSpy finished(controller, &AppController::spectrumImportFinished);
    controller->importGraphOnUserScan(QUrl::fromLocalFile(fixture.filePath("trace.txt")).toString());
    // Read on the file worker: the points come with the end.
    QCOMPARE(controller->getDataManager()->userSettingFrequency()->userScanPointCount(), 0);
    // The signal is delivered by the event loop that this wait runs, so it cannot have been missed
    // between the call and here.
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first(), QList<QVariant>{true});
    QCOMPARE(controller->getPathOfFileOpenOrSave(), documentsFolder());
    // The single line in the file gives a single point.
    QCOMPARE(controller->getDataManager()->userSettingFrequency()->userScanPointCount(), 1);
}

void TestAppControllerFiles::normalStep_data()
{
    QTest::addColumn<double>("in");
    QTest::addColumn<double>("out");
    // Values go to the nearest multiple of 0.025: 0.03 is 1.2 steps and becomes one step, 0.025,
    // while 0.045 is 1.8 steps and becomes two, 0.05.
    QTest::newRow("0.03") << 0.03 << 0.025;
    QTest::newRow("0.045") << 0.045 << 0.05;
    // 0.99 is 39.6 steps and would round to 40, which is 1.0. The result stops at 39 steps, 0.975,
    // so it stays below a whole unit. The same holds for 0.9875, which is 39.5 steps.
    QTest::newRow("0.99") << 0.99 << 0.975;
    QTest::newRow("0.9875") << 0.9875 << 0.975;
    // The lower end is held too: a negative value gives 0.0 and not a negative multiple.
    QTest::newRow("-0.3") << -0.3 << 0.0;
    QTest::newRow("0.5") << 0.5 << 0.5;
    QTest::newRow("halfway goes up") << 0.0125 << 0.025;
}

void TestAppControllerFiles::normalStep()
{
    QFETCH(double, in);
    QFETCH(double, out);
    AppControllerFixture fixture;
    QCOMPARE(fixture.controller()->getCorrectFreqByNormalStep(in), out);
}

void TestAppControllerFiles::rangeDefaults()
{
    AppControllerFixture fixture;
    AppController *controller = fixture.start();
    QCOMPARE(controller->getFrequencyStepOfDevice("Brennick", "", "VA1"), 0.001);
    QCOMPARE(controller->getFrequencyStepOfDevice(), 0.001);
    // Without a band the start is the default 150.0. The last check of this test names a band and
    // gets that band's own start, 700.125.
    QCOMPARE(controller->getStartFreqValid("Brennick", "KLV-Q7740"), 150.0);
    QCOMPARE(controller->getEndFreqValid(""), 2000.0);
    // The getters ending in FromModelProfile answer -1 for an unknown id, while the ones below
    // fall back to the default range of 150.0 to 2000.0. Callers must not mix the two conventions
    // up.
    QCOMPARE(controller->getStartFreqValidFromModelProfile(-1, 1, 1), -1.0);
    QCOMPARE(controller->getEndFreqValidFromModelProfile(1, -1, 1), -1.0);
    QCOMPARE(controller->getFreqStartOfDevice(-1, 1, 1), 150.0);
    // The end of an unknown device is the end default, so that its range is not empty.
    QCOMPARE(controller->getFreqEndOfDevice(-1, 1, 1), 2000.0);
    QCOMPARE(controller->getFreqStartValid(1, 1, -1), 150.0);
    QCOMPARE(controller->getFreqEndValid(1, 1, -1), 2000.0);
    QCOMPARE(controller->getStartFreqValid("Brennick", "KLV-Q7740", "VA1"), 700.125);
}

void TestAppControllerFiles::utilities()
{
    AppControllerFixture fixture;
    AppController *controller = fixture.controller();
    // Bytes are counted in UTF-8: three characters of three bytes each make 9, while plain ASCII
    // takes one byte per letter.
    QCOMPARE(controller->getTextLengthInBytes(QString::fromUtf8("日本語")), 9);
    QCOMPARE(controller->getTextLengthInBytes("abc"), 3);
    // The arguments are hue, saturation and value. Hue 0 at full value is pure red; hue 120 is
    // green, and the value 128 is 80 in hex, hence #008000.
    QCOMPARE(controller->convertColor(0, 255, 255), QStringLiteral("#ff0000"));
    QCOMPARE(controller->convertColor(120, 255, 128), QStringLiteral("#008000"));
    QCOMPARE(controller->getRfModeLst(), (QStringList{"Standard", "High Density"}));
}

void TestAppControllerFiles::windowNames()
{
    AppControllerFixture fixture;
    AppController *controller = fixture.controller();
    controller->openNewWindows("A");
    // Made after "A" was opened, so opening it is not counted.
    QSignalSpy changed(controller, &AppController::openingWindowsChanged);
    // An empty old name and a rename to the same name are both ignored, without a signal.
    controller->updateWindowsName("", "B");
    controller->updateWindowsName("A", "A");
    QCOMPARE(changed.count(), 0);
    QCOMPARE(controller->openingWindows(), QStringList{"A"});
    // An old name that is not in the list does not stop the call: the new one is simply added.
    controller->updateWindowsName("Z", "B");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(controller->openingWindows(), (QStringList{"A", "B"}));
    // The old name is taken out and the new one goes to the end, so the list is B, C and not C, B.
    controller->updateWindowsName("A", "C");
    QCOMPARE(controller->openingWindows(), (QStringList{"B", "C"}));
}

void TestAppControllerFiles::profileLibrarySlots()
{
    AppControllerFixture fixture;
    AppController *controller = fixture.start();
    // An id of -1 finds nothing: the name getters answer with an empty string and the index getter
    // with -1.
    QCOMPARE(controller->getManuNameFromIdManuInModelProfile(-1), QString());
    QCOMPARE(controller->getBandNameFromIdBandInModelProfile(1, -1, 1), QString());
    QCOMPARE(controller->getIndexBandFromIDInModelProfile(1, 1, -1), -1);
    // Indexes start at 0 but ids are above 0, so the two must not be swapped in the calls below.
    const int brennick = controller->getIDOfManufactureFromIndexInModelProfile(0);
    QVERIFY(brennick > 0);
    QVERIFY(!controller->getManuNameFromIdManuInModelProfile(brennick).isEmpty());

    // The spacings come as a value: whatever the caller keeps stays valid.
    const QVariant spacing = controller->getRfModeInfo(brennick, 1, 1, 0);
    // Destroys whatever was handed to deleteLater() during the call. An answer that only pointed
    // to such an object would be gone before the checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(spacing.type(), QVariant::Map);
    const QVariantMap values = spacing.toMap();
    for (const char *name : {"moreRobust", "standard", "moreFrequency"})
        QVERIFY2(values.value(QLatin1String(name)).toDouble() > 0, name);

    // A deletion is reported by what went; nothing for an unknown manufacturer.
    QSignalSpy manufacturers(controller, &AppController::manufactureListChanged);
    QSignalSpy models(controller, &AppController::modelListChanged);
    QSignalSpy bands(controller, &AppController::bandListChanged);
    controller->deleteDeviceInModelProfile(999, 1, 1);
    // The three spies are added up because the signal depends on what was removed. Here no
    // manufacturer has the id 999, so the sum stays 0.
    QCOMPARE(manufacturers.count() + models.count() + bands.count(), 0);
    const int model = controller->getIdOfModelFromIndexInModelProfile(brennick, 0);
    const int band = controller->getIdOfBandFromIndexInModelProfile(brennick, model, 0);
    // The ids are looked up from index 0 at each level, so this entry exists. Exactly one of the
    // three signals may follow, not one per level.
    controller->deleteDeviceInModelProfile(brennick, model, band);
    QCOMPARE(manufacturers.count() + models.count() + bands.count(), 1);

    // A saved profile goes to the database at once.
    QSignalSpy saved(controller, &AppController::updateModelProfileIntoDatabase);
    QSignalSpy changed(controller, &AppController::modelProfileChanged);
    controller->saveModelProfile(false, false, "X", "Y", "Z");
    QCOMPARE(saved.count(), 1);
    QCOMPARE(changed.count(), 1);
}

void TestAppControllerFiles::preferencesAndNewProject()
{
    AppControllerFixture fixture;
    AppController *controller = fixture.start();
    QSignalSpy preferences(controller, &AppController::preferenceChanged);
    QVERIFY(controller->savePreferenceInfo());
    QCOMPARE(preferences.count(), 1);
    QVERIFY(controller->checkPathDir(fixture.dataDirectory()));
    QVERIFY(!controller->checkPathDir(fixture.filePath("missing")));
    QCOMPARE(controller->getPreferenceUnitDistance().toStringList(), (QStringList{"Miles", "Kilometers"}));
    QVERIFY(!controller->verifyEditLockPassword("guess"));

    controller->getDataManager()->projectPropertiesRunning()->setProjectname("Old");
    // Set directly, without a file on disk, so that requestNewProject() has a path to clear.
    g_CurrentProjectFile = fixture.filePath("old.splproj");
    QSignalSpy refreshed(controller, &AppController::refreshProjectChanged);
    controller->requestNewProject();
    QCOMPARE(refreshed.count(), 1);
    // Only a difference from the old name is asked for, so the test does not depend on what a new
    // project is called.
    QVERIFY(controller->getDataManager()->projectPropertiesRunning()->projectname() != QStringLiteral("Old"));
    QCOMPARE(controller->getPathOfProjectFile(), QString());
}

// Supplies main() with an application object, which the event loop in the waits needs. The moc
// output is included below because the class with Q_OBJECT is declared in a source file and not in
// a header.
QTEST_MAIN(TestAppControllerFiles)
#include "tst_appcontrollerfiles.moc"
