/*
 * Drives DataManager and FileManager through real saves and loads of project files, and judges the
 * outcome by the signals sent, the project state left in memory and the JSON found on disk.
 * Background saves report their end through signals, so the tests attach their spies first, start
 * the save, and then run the event loop until the result arrives. Holding and releasing the
 * project writes lets a test act while a save is still under way. The write hold, the current
 * project path and the file size limit outlive a single object, so they have to be put back before
 * the next test starts.
 */
#include "common/constants.h"
#include "datamanager/datamanager.h"
#include "files/filemanager.h"
#include "fixture_datamanager.h"
#include "model/band.h"
#include "model/cellelement.h"
#include "model/device.h"
#include "model/devicelibrary.h"
#include "model/devicelist.h"
#include "model/groupchannel.h"
#include "model/manufacture.h"
#include "model/model.h"
#include "storage/projectproperties.h"
#include "tests/support/expectedwarning.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <memory>
#include <sys/resource.h>

// A save on the file worker ends in the project it wrote, a file that cannot
// be written leaves the project as it was and says why, and every project
// the program writes opens again.
class TestProjectSaving : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around every data row, not just once per test function, so
    // no row sees the project of the row before.
    void init();
    void cleanup();

    // A slot whose name ends in _data supplies the rows for the slot of the same name without it;
    // Qt Test runs the tests themselves in the order they are declared here.
    void saveEndsInTheProjectItSaved_data();
    void saveEndsInTheProjectItSaved();
    void fileNotWrittenKeepsTheProject_data();
    void fileNotWrittenKeepsTheProject();
    void writeFailureOfSystemErrors_data();
    void writeFailureOfSystemErrors();
    void cutOffWriteIsNamedAndKeepsTheFile_data();
    void cutOffWriteIsNamedAndKeepsTheFile();
    void groupTableOutsideTheBand();
    void changeCheckDuringASave_data();
    void laidOutPageIsNoChange_data();
    void laidOutPageIsNoChange();
    void changeCheckDuringASave();
    // Last: the save it leaves running ends on its own worker.
    void destructionDuringAStalledSaveIsBounded();

private:
    Device *addUnit(const QString &model, const QString &band);
    QJsonObject savedObject(const QString &path) const;

    // Declared before the manager, so that even by plain member destruction the manager goes first
    // and the fixture second, as in cleanup().
    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
};

void TestProjectSaving::init()
{
    m_fixture = std::make_unique<DataManagerFixture>();
    QVERIFY(m_fixture->isValid());
    m_manager = std::make_unique<DataManager>();
    m_manager->getDeviceLibraryDB();
    // The path is a global that outlives the manager, so without this a row would start with the
    // file saved by the previous one.
    g_CurrentProjectFile.clear();
}

void TestProjectSaving::cleanup()
{
    // The hold is lifted before the wait below. A test that stopped early on a failed check may
    // have left it in place, and the wait would then last as long as the hold.
    FileManager::releaseProjectWrites();
    // The manager is already null here after the test that destroys it itself.
    if (m_manager)
        m_manager->waitForProjectFileJobs();
    // Delivers what the finished jobs have queued for this thread while the manager still exists
    // to receive it.
    QCoreApplication::processEvents();
    m_manager.reset();
    m_fixture.reset();
}

// Searches the device library by model and band name, because DataManager::addUnit() needs the ids
// of the manufacturer, model and band. The first match is added and returned; an unknown pair adds
// nothing and gives nullptr, which callers check with QVERIFY.
Device *TestProjectSaving::addUnit(const QString &modelName, const QString &bandName)
{
    for (QObject *object : m_manager->deviceLibrary()->getListModelProfile()) {
        auto *manufacture = qobject_cast<Manufacture *>(object);
        for (const Model *model : manufacture->models()) {
            for (const Band *band : model->bands()) {
                if (model->modelName() == modelName && band->bandName() == bandName) {
                    m_manager->addUnit(manufacture->manufactureID(), model->modelID(), band->bandID(),
                                       manufacture->manufactureName(), modelName, bandName, 0, "", 1);
                    // Relies on the new unit being appended at the end of the device list.
                    return m_manager->deviceList()->getDevices().last();
                }
            }
        }
    }
    return nullptr;
}

// Reads the file directly and not through importProject(), so the checks see what is on the disk,
// not what the loader makes of it. An unreadable file or a text that is no JSON object gives an
// empty object, whose lookups yield empty values and so fail the comparisons.
QJsonObject TestProjectSaving::savedObject(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

void TestProjectSaving::saveEndsInTheProjectItSaved_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("nothing") << "";
    QTest::newRow("a new project") << "new";
    QTest::newRow("another project opened") << "open";
}

// Save As, and before its end the user makes a new project or opens
// another: the file holds the show, and only the project it was written
// from takes its path and name.
void TestProjectSaving::saveEndsInTheProjectItSaved()
{
    QFETCH(QString, meanwhile);
    // The second project is written up front so the "open" row has something to load. The
    // newProject() that follows puts the name back to "New Project", which the check right after
    // the start of the save depends on.
    const QString other = m_fixture->filePath("other.splproj");
    m_manager->projectProperties()->setProjectname("Other");
    QVERIFY(m_manager->exportProject(other));
    m_manager->newProject();

    m_manager->projectProperties()->setNotes("the user's show");
    const QString path = m_fixture->filePath("Show.splproj");
    // Attached before the save starts, so its end cannot be missed.
    QSignalSpy saved(m_manager.get(), &DataManager::projectFileSaved);
    m_manager->saveProjectInBackground(path, "Show");
    // The name goes with the file, not before it.
    QCOMPARE(m_manager->projectProperties()->projectname(), QStringLiteral("New Project"));
    if (meanwhile == "new")
        m_manager->newProject();
    else if (meanwhile == "open")
        QVERIFY(m_manager->importProject(other));
    // Runs the event loop until the save reports its end. Until then the project may have been
    // replaced, which is the situation under test.
    QTRY_COMPARE(saved.count(), 1);

    const QJsonObject file = savedObject(path);
    const QJsonObject properties = file.value("project_properties").toObject();
    QCOMPARE(properties.value("notes").toString(), QStringLiteral("the user's show"));
    QCOMPARE(properties.value("project_information").toObject().value("project_name").toString(),
             QStringLiteral("Show"));
    // The flag tells whether the save ended in the project it was started from: true only in the
    // row where nothing happened meanwhile, although the file is written in all three.
    QCOMPARE(saved.first().at(0).toBool(), meanwhile.isEmpty());
    if (meanwhile == "new") {
        QCOMPARE(g_CurrentProjectFile, QString());
        QCOMPARE(m_manager->projectProperties()->projectname(), QStringLiteral("New Project"));
        QCOMPARE(m_manager->projectProperties()->notes(), QString());
        QVERIFY(!m_manager->isProjectChanged());
    } else if (meanwhile == "open") {
        QCOMPARE(g_CurrentProjectFile, other);
        QCOMPARE(m_manager->projectProperties()->projectname(), QStringLiteral("Other"));
        QVERIFY(!m_manager->isProjectChanged());
    } else {
        QCOMPARE(g_CurrentProjectFile, path);
        QCOMPARE(m_manager->projectProperties()->projectname(), QStringLiteral("Show"));
        // The running copy of the properties has to take the new name together with the edited
        // one.
        QCOMPARE(m_manager->projectPropertiesRunning()->projectname(), QStringLiteral("Show"));
        QVERIFY(!m_manager->isProjectChanged());
    }
}

void TestProjectSaving::fileNotWrittenKeepsTheProject_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("failure");
    // The system's own folder, read-only for every user (root included).
    QTest::newRow("read-only folder") << "/sys/Show.splproj" << int(FileManager::writeFailedNoPermission);
    // "plain" is made as an ordinary file by the test, so a path below it cannot be opened. That
    // is neither a full disk nor a missing permission, hence the general failure.
    QTest::newRow("folder is a file") << "plain/Show.splproj" << int(FileManager::writeFailedOther);
}

void TestProjectSaving::fileNotWrittenKeepsTheProject()
{
    QFETCH(QString, target);
    QFETCH(int, failure);
    expectFailureTrace(QStringLiteral("saveProjectInBackground: not written "));
    expectFailureTrace(QStringLiteral("cannot open for writing: "));
    QFile plain(m_fixture->filePath("plain"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    // Absolute targets are used as they are; the others are placed in the fixture's folder.
    const QString path = target.startsWith('/') ? target : m_fixture->filePath(target);

    // A first save that succeeds gives the project a path and a name of its own. Only then can the
    // checks at the end show that the failed save changed neither.
    const QString own = m_fixture->filePath("Kept.splproj");
    m_manager->saveProjectInBackground(own, "Kept");
    m_manager->waitForProjectFileJobs();
    QTRY_COMPARE(g_CurrentProjectFile, own);

    QSignalSpy saved(m_manager.get(), &DataManager::projectFileSaved);
    QSignalSpy notSaved(m_manager.get(), &DataManager::projectFileNotSaved);
    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
    m_manager->saveProjectInBackground(path, "Show");
    // projectFileSaved also closes a failed save, with false, so it is the signal to wait for in
    // both outcomes.
    QTRY_COMPARE(saved.count(), 1);
    QCOMPARE(saved.first().at(0).toBool(), false);
    QCOMPARE(notSaved.count(), 1);
    QCOMPARE(notSaved.first().at(0).toString(), path);
    QCOMPARE(notSaved.first().at(1).toInt(), failure);
    QVERIFY2(!notSaved.first().at(2).toString().isEmpty(), "the system's own words");
    // The failure is told through projectFileNotSaved alone; a second report through the general
    // error signal would fail here.
    QCOMPARE(errors.count(), 0);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(g_CurrentProjectFile, own);
    QCOMPARE(m_manager->projectProperties()->projectname(), QStringLiteral("Kept"));
    QCOMPARE(m_manager->projectPropertiesRunning()->projectname(), QStringLiteral("Kept"));
    QVERIFY(!m_manager->isProjectChanged());
}

void TestProjectSaving::writeFailureOfSystemErrors_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("failure");
    // Several system errors share one answer: a used-up quota counts as a full disk, and a
    // read-only file system as a missing permission. Errors outside these groups, such as EIO,
    // fall to writeFailedOther.
    QTest::newRow("no space") << ENOSPC << int(FileManager::writeFailedDiskFull);
    QTest::newRow("quota") << EDQUOT << int(FileManager::writeFailedDiskFull);
    QTest::newRow("access") << EACCES << int(FileManager::writeFailedNoPermission);
    QTest::newRow("not permitted") << EPERM << int(FileManager::writeFailedNoPermission);
    QTest::newRow("read-only file system") << EROFS << int(FileManager::writeFailedNoPermission);
    QTest::newRow("not a folder") << ENOTDIR << int(FileManager::writeFailedOther);
    QTest::newRow("input/output") << EIO << int(FileManager::writeFailedOther);
}

void TestProjectSaving::writeFailureOfSystemErrors()
{
    QFETCH(int, error);
    QFETCH(int, failure);
    QCOMPARE(FileManager::writeFailureOf(error), failure);
}

namespace {

// While it lives, no file of this process may grow past `bytes` (a write
// beyond it ends short with EFBIG, as one on a full disk ends with ENOSPC).
class FileSizeLimit
{
public:
    // SIGXFSZ ends the process by default when a write passes the limit, so it is ignored before
    // the limit is set; the write then returns EFBIG instead. The limit holds for the whole
    // process, log files included, so an object of this class should live only around the write
    // under test.
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limit = m_saved;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without special rights.
        limit.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        // The limit is lifted before the signal handler comes back, so at no moment is the default
        // action combined with the small limit.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_signal);
    }
    // Lets the test stop when the system refused the limit, since the write would then succeed and
    // prove nothing.
    bool isSet() const { return m_set; }

private:
    rlimit m_saved{};
    void (*m_signal)(int) = SIG_DFL;
    bool m_set = false;
};

} // namespace

void TestProjectSaving::cutOffWriteIsNamedAndKeepsTheFile_data()
{
    QTest::addColumn<int>("size");
    // Below and above the size a file device keeps in its buffer.
    QTest::newRow("small text") << 6000;
    // The small text can fit in the buffer and meet the limit only when it is flushed, while the
    // large one meets it during the write. Both ways have to be reported as failures.
    QTest::newRow("large text") << 200000;
}

void TestProjectSaving::cutOffWriteIsNamedAndKeepsTheFile()
{
    QFETCH(int, size);
    expectFailureTrace(QStringLiteral("write failed: "));
    const QString path = m_fixture->filePath("Show.splproj");
    const QByteArray before("{\"before\": true}");
    // Written before the limit exists, so there is an earlier file that the cut-off write could
    // damage.
    QVERIFY(FileManager::writeWholeFile(path, before));

    // The start values are ones a correct failure cannot leave behind, so the checks below show
    // that the call filled them in.
    int failure = -1;
    QString why;
    bool written = true;
    {
        // 1000 bytes is below both sizes, 6000 and 200000, so each row is cut off. The block ends
        // right after the write, which lifts the limit before anything else is read or logged.
        FileSizeLimit limit(1000);
        QVERIFY(limit.isSet());
        written = FileManager::writeWholeFile(path, QByteArray(size, 'x'), &failure, &why);
    }
    QVERIFY2(!written, "a cut-off text is no saved file");
    QCOMPARE(failure, int(FileManager::writeFailedOther));
    // The reason has to be the text for EFBIG itself, not for some later error met while cleaning
    // up.
    QCOMPARE(why, qt_error_string(EFBIG));
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), before);
}

// A unit may report a group/channel table outside its band: such a cell is
// never written, and a file that holds one (written elsewhere) opens with
// the rest of the project, naming what was left out.
void TestProjectSaving::groupTableOutsideTheBand()
{
    Device *unit = addUnit("KLV-Q7740", "VA1");
    QVERIFY(unit);
    unit->setIpAddress("127.0.0.9");
    // Group and channel indexes count from 0 and frequencies are in MHz. 472.0 lies outside the
    // band of this unit, the other two inside it.
    QList<CellElement *> cells{new CellElement(0, 0, 472.0), new CellElement(0, 1, 700.150),
                               new CellElement(1, 0, 702.125)};
    unit->groupChannel()->setFirstList(cells);
    // The test deletes its cells before the export, so the group channel must not hold on to these
    // pointers.
    qDeleteAll(cells);

    const QString path = m_fixture->filePath("Band.splproj");
    QVERIFY(m_manager->exportProject(path));
    QJsonObject project = savedObject(path);
    QJsonObject device =
        project.value("device_list_info").toObject().value("device_list").toArray().first().toObject();
    const QJsonArray groups = device.value("device_settings")
                                  .toObject()
                                  .value("group_channel")
                                  .toObject()
                                  .value("group_list")
                                  .toArray();
    // The file keeps frequencies in thousandths of a MHz, so 700.150 is read as 700150. A missing
    // cell would give 0 here, so the -1 expected for the first cell is a value really written for
    // an empty position.
    auto freq = [&groups](int g, int c) {
        return groups.at(g).toObject().value("ch_list").toArray().at(c).toObject().value("freq").toDouble();
    };
    QCOMPARE(freq(0, 0), -1.0);
    QCOMPARE(freq(0, 1), 700150.0);
    QCOMPARE(freq(1, 0), 702125.0);

    m_manager->newProject();
    // This spy stays attached over both imports: it must count 0 after the program's own file and
    // 1 after the edited one.
    QSignalSpy dropped(m_manager.get(), &DataManager::projectValuesDropped);
    QVERIFY(m_manager->importProject(path));
    QCOMPARE(dropped.count(), 0);
    QCOMPARE(m_manager->deviceList()->getDevices().size(), 1);

    // The same file with the cell written in (as an older version did).
    QJsonObject settings = device.value("device_settings").toObject();
    // Qt's JSON objects and arrays are values, so each step down yields a copy. After the change
    // every level has to be inserted into its parent again, from the positions out to the project;
    // leaving one out would lose the edit.
    QJsonObject table = settings.value("group_channel").toObject();
    QJsonArray groupList = table.value("group_list").toArray();
    QJsonObject first = groupList.at(0).toObject();
    QJsonArray positions = first.value("ch_list").toArray();
    // Two kinds of unusable cell are planted: a number outside the band at position 0 and a text
    // instead of a number at position 2. Position 1 keeps its good value, so the loader has to
    // drop single cells and not the whole group.
    positions.replace(0, QJsonObject{{"freq", 472000}});
    positions.replace(2, QJsonObject{{"freq", "x"}});
    first.insert("ch_list", positions);
    groupList.replace(0, first);
    table.insert("group_list", groupList);
    settings.insert("group_channel", table);
    device.insert("device_settings", settings);
    QJsonObject section = project.value("device_list_info").toObject();
    section.insert("device_list", QJsonArray{device});
    project.insert("device_list_info", section);
    // Changes a value in another section, so the test can tell that the rest of the project is
    // loaded as well.
    project.insert("project_properties", [&] {
        QJsonObject properties = project.value("project_properties").toObject();
        properties.insert("notes", "the rest");
        return properties;
    }());
    const QString edited = m_fixture->filePath("Edited.splproj");
    QFile file(edited);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(project).toJson());
    file.close();

    m_manager->newProject();
    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
    QVERIFY(m_manager->importProject(edited));
    // Dropped values are not an error: the import succeeds and reports them only through
    // projectValuesDropped.
    QCOMPARE(errors.count(), 0);
    QCOMPARE(dropped.count(), 1);
    const QString told = dropped.first().at(0).toString();
    // The message counts from 1, so positions 0 and 2 of group 0 appear as channels 1 and 3 of
    // group 1. The number is shown in MHz, 472000 as 472.000, and the text is quoted as found.
    QVERIFY2(told.contains("KLV-Q7740 127.0.0.9") && told.contains("group 1, channel 1: 472.000 MHz") &&
                 told.contains("group 1, channel 3: \"x\""),
             qPrintable(told));
    QCOMPARE(m_manager->projectProperties()->notes(), QStringLiteral("the rest"));
    const QList<Device *> devices = m_manager->deviceList()->getDevices();
    QCOMPARE(devices.size(), 1);
    QStringList cellsRead;
    for (const CellElement *cell : devices.first()->groupChannel()->getFirstList())
        cellsRead << QStringLiteral("%1/%2 %3")
                         .arg(cell->indexGroup())
                         .arg(cell->indexChannel())
                         .arg(cell->freqValue());
    // Only the two good cells remain, with indexes from 0 and values in MHz again; 700.150 prints
    // as 700.15 because arg() drops the trailing zero.
    QCOMPARE(cellsRead, QStringList({"0/1 700.15", "1/0 702.125"}));
}

void TestProjectSaving::changeCheckDuringASave_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<bool>("changed");
    // The answer compares the project with what was written. Untouched notes match the file, notes
    // edited after the start do not, and a failed save writes nothing, so the edit made before it
    // still counts as a change.
    QTest::newRow("nothing edited") << "" << false;
    QTest::newRow("edited before the check") << "edit" << true;
    QTest::newRow("the save fails") << "fail" << true;
}

// Closing the project while a long save of many units runs: the question
// whether it changed is answered without holding this thread for the save,
// and once the save has ended, against what it wrote.
void TestProjectSaving::changeCheckDuringASave()
{
    QFETCH(QString, meanwhile);
    QFETCH(bool, changed);
    if (qstrcmp(QTest::currentDataTag(), "the save fails") == 0)
        expectFailureTrace(QStringLiteral("saveProjectInBackground: not written "));
    if (meanwhile == QLatin1String("fail"))
        expectFailureTrace(QStringLiteral("cannot open for writing: "));
    for (int i = 0; i < 300; ++i) {
        Device *unit = addUnit("KLV-Q7740", "VA1");
        QVERIFY(unit);
        unit->setIpAddress(QStringLiteral("127.0.%1.%2").arg(i / 200).arg(i % 200 + 1));
    }
    // Adding the units is taken as the unchanged state, which leaves the notes set next as the one
    // change the save has to carry.
    m_manager->markProjectUnchanged();
    m_manager->projectProperties()->setNotes("the user's show");
    const QString path = meanwhile == "fail" ? m_fixture->filePath("missing/Show.splproj")
                                             : m_fixture->filePath("Show.splproj");

    // A slow disk: the save takes as long as the test wants.
    constexpr int HoldMs = 20000;
    // Placed before the save is started, so the worker cannot finish ahead of the question asked
    // below.
    FileManager::holdProjectWrites(HoldMs);
    m_manager->saveProjectInBackground(path, "Show");
    if (meanwhile == "edit")
        m_manager->projectProperties()->setNotes("edited while it is written");

    QSignalSpy known(m_manager.get(), &DataManager::projectChangeKnown);
    QElapsedTimer timer;
    timer.start();
    const quint64 request = m_manager->checkProjectChanged();
    // The limit lies far below the hold of 20000 ms, so a check that waited for the save would
    // clearly exceed it.
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QStringLiteral("the check took %1 ms").arg(timer.elapsed())));
    // The answer waits for the save's end, this thread does not.
    QTest::qWait(300);
    // The wait above ran the event loop, so an answer given too early would have been delivered
    // and counted here.
    QCOMPARE(known.count(), 0);
    // Shows that the hold was still in force when no answer had come; otherwise the count of 0
    // would say nothing about waiting.
    QVERIFY(timer.elapsed() < HoldMs / 2);
    FileManager::releaseProjectWrites();
    QTRY_COMPARE(known.count(), 1);
    // The answer carries the number returned by checkProjectChanged(), which ties it to this
    // question.
    QCOMPARE(known.first().at(0).value<quint64>(), request);
    QCOMPARE(known.first().at(1).toBool(), changed);
    // The waiting question gives the same answer now.
    QCOMPARE(m_manager->isProjectChanged(), changed);
}

void TestProjectSaving::laidOutPageIsNoChange_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("inRows");
    QTest::newRow("first page of a new project") << "first" << true;
    QTest::newRow("first page after a project laid out in columns") << "after columns" << true;
    QTest::newRow("a page added") << "added" << true;
    QTest::newRow("a page added, the monitor in columns") << "added" << false;
}

// The Monitor lays its pages out whenever it shows them or their tiles
// change: that is no change of the project, so right after a save nothing
// would be lost.
void TestProjectSaving::laidOutPageIsNoChange()
{
    QFETCH(QString, page);
    QFETCH(bool, inRows);
    // Leaves a column layout behind before the new project is made, so its first page must not
    // inherit anything that the layout in rows would then change.
    if (page == QLatin1String("after columns")) {
        m_manager->setOrientationOfMonitor(false);
        m_manager->newProject();
    }
    m_manager->setOrientationOfMonitor(inRows);
    if (page == QLatin1String("added"))
        QVERIFY(m_manager->addPage(QStringLiteral("Stage")));
    // A page just added is found by the highest id in the list; otherwise the page now shown is
    // used.
    const int id =
        page == QLatin1String("added") ? m_manager->getMaxIDOfPageList() : m_manager->currentMonitorPageId();
    // Set after the page and the orientation are in place, so that only the layout calls below
    // could make the project count as changed.
    m_manager->markProjectUnchanged();

    const bool direction = m_manager->getOrientationOfMonitor();
    m_manager->calTemporaryPos(1920, 1080, id, direction, false);
    m_manager->updatePageRealSize(1920, 1080, id, direction, false);
    QVERIFY(!m_manager->isProjectChanged());
}

// The program closed while a save is stuck on a stalled disk: the data
// manager goes within its bound instead of waiting for the disk, and the save
// still ends on its worker once the disk moves, the file whole.
void TestProjectSaving::destructionDuringAStalledSaveIsBounded()
{
    const QString path = m_fixture->filePath("Show.splproj");
    const QByteArray notes("written after the close");
    m_manager->projectProperties()->setNotes(QString::fromLatin1(notes));
    // With a hold of six times the stop limit, the bound checked below is 1 + 6/4 = 2.5 times that
    // limit: room for a slow machine, yet well short of waiting out the hold.
    constexpr int StalledMs = DataManager::ProjectFileJobsStopMs * 6;
    FileManager::holdProjectWrites(StalledMs);
    m_manager->saveProjectInBackground(path, "Show");
    expectFailureTrace(QStringLiteral("did not end within %1 ms").arg(DataManager::ProjectFileJobsStopMs));
    QElapsedTimer timer;
    timer.start();
    m_manager.reset();
    const qint64 took = timer.elapsed();
    QVERIFY2(took < DataManager::ProjectFileJobsStopMs + StalledMs / 4,
             qPrintable(QStringLiteral("the destruction took %1 ms").arg(took)));
    // The writes are still held, so the file must not exist yet. This proves the manager went
    // before the save ended, not after it.
    QVERIFY(!QFile::exists(path));

    FileManager::releaseProjectWrites();
    // With the manager gone there is no signal left to wait for, so the test watches for the file
    // itself.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 30000);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The file is read as soon as it appears, so it has to show up under its name with its full
    // text; a partly written one would not parse.
    QVERIFY(QJsonDocument::fromJson(text).isObject());
    QVERIFY(text.contains(notes));
}

// Runs with a QCoreApplication, which gives the waits an event loop without needing a display. The
// moc file is included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestProjectSaving)
#include "tst_projectsaving.moc"
