#include "common/constants.h"
#include "datamanager/datamanager.h"
#include "files/filemanager.h"
#include "files/projectcontents.h"
#include "files/projectobjectreading.h"
#include "files/projectwriter.h"
#include "fixture_datamanager.h"
#include "model/band.h"
#include "model/device.h"
#include "model/devicelibrary.h"
#include "model/devicelist.h"
#include "model/manufacture.h"
#include "model/model.h"
#include "storage/projectproperties.h"
#include "tests/support/expectedwarning.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

// File > Open reads the file on the worker and the project's records on the
// event loop a slice at a time: the opened project is the file whole, as the
// single-piece open makes it, no turn of the loop holds the whole read, and
// opens asked one after another are applied in that order.
class TestProjectOpening : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readingInStepsEqualsTheWholeRead_data();
    void readingInStepsEqualsTheWholeRead();
    void backgroundOpenEqualsTheWholeOpen();
    void noTurnHoldsTheWholeRead();
    void noTurnHoldsTheWholeUnchangedProject();
    void opensApplyInTheOrderAsked();
    void newOrSaveDuringTheOpen_data();
    void newOrSaveDuringTheOpen();
    void actionAtEveryTurnOfTheOpen_data();
    void actionAtEveryTurnOfTheOpen();
    void damagedFileMidwayKeepsTheProject_data();
    void damagedFileMidwayKeepsTheProject();
    void onlyAPlainFileOpens_data();
    void onlyAPlainFileOpens();
    void unitsPastTheLimitWhateverTheBytes_data();
    void unitsPastTheLimitWhateverTheBytes();

private:
    // A project of `units` four-channel receivers (one saved unit, copied
    // under new ids and addresses), written to name; its path.
    QString writeProject(const QString &name, int units, const QString &projectName);
    // The same, written compact, or with `padding` blanks at the end of its
    // device list (after the last unit).
    QString writeProject(const QString &name, int units, const QString &projectName, bool indented,
                         qint64 padding);
    static QJsonObject objectOf(const QString &path);

    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
};

void TestProjectOpening::init()
{
    m_fixture = std::make_unique<DataManagerFixture>();
    QVERIFY(m_fixture->isValid());
    m_manager = std::make_unique<DataManager>();
    m_manager->getDeviceLibraryDB();
    g_CurrentProjectFile.clear();
}

void TestProjectOpening::cleanup()
{
    QTRY_VERIFY_WITH_TIMEOUT(!m_manager->isProjectFileWorkRunning(), 60000);
    m_manager->waitForProjectFileJobs();
    QCoreApplication::processEvents();
    m_manager.reset();
    m_fixture.reset();
}

QJsonObject TestProjectOpening::objectOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QString TestProjectOpening::writeProject(const QString &name, int units, const QString &projectName)
{
    return writeProject(name, units, projectName, true, 0);
}

QString TestProjectOpening::writeProject(const QString &name, int units, const QString &projectName,
                                         bool indented, qint64 padding)
{
    DataManager source;
    source.getDeviceLibraryDB();
    bool added = false;
    for (QObject *object : source.deviceLibrary()->getListModelProfile()) {
        auto *manufacture = qobject_cast<Manufacture *>(object);
        for (const Model *model : manufacture->models()) {
            for (const Band *band : model->bands()) {
                if (!added && model->modelName() == "KLV-Q7740" && band->bandName() == "VA1") {
                    source.addUnit(manufacture->manufactureID(), model->modelID(), band->bandID(),
                                   manufacture->manufactureName(), model->modelName(), band->bandName(), 0,
                                   "", 1);
                    added = true;
                }
            }
        }
    }
    if (!added)
        return {};
    source.projectProperties()->setProjectname(projectName);
    const QString seed = m_fixture->filePath(name + ".seed.splproj");
    // The export names its file the current project's; the test's own stays.
    const QString current = g_CurrentProjectFile;
    const bool exported = source.exportProject(seed);
    g_CurrentProjectFile = current;
    if (!exported)
        return {};
    source.waitForProjectFileJobs();

    QJsonObject project = objectOf(seed);
    QJsonObject section = project.value("device_list_info").toObject();
    const QJsonObject unit = section.value("device_list").toArray().first().toObject();
    QJsonArray devices;
    for (int i = 0; i < units; ++i) {
        QJsonObject copy = unit;
        copy.insert("device_id", i + 1);
        copy.insert("ip_address", QStringLiteral("127.0.%1.%2").arg(1 + i / 250).arg(1 + i % 250));
        devices.append(copy);
    }
    const QJsonDocument::JsonFormat format = indented ? QJsonDocument::Indented : QJsonDocument::Compact;
    section.insert("device_list", QStringLiteral("@units@"));
    project.insert("device_list_info", section);
    QByteArray list = QJsonDocument(devices).toJson(format);
    list.insert(list.lastIndexOf(']'), QByteArray(int(padding), ' '));
    QByteArray text = QJsonDocument(project).toJson(format);
    text.replace("\"@units@\"", list);
    const QString path = m_fixture->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    return path;
}

void TestProjectOpening::readingInStepsEqualsTheWholeRead_data()
{
    QTest::addColumn<int>("budgetMs");
    QTest::newRow("a unit per step") << 0;
    QTest::newRow("a few milliseconds per step") << 2;
    QTest::newRow("all at once") << -1;
}

// Whatever the slice, the reading hands out what the one-piece read does,
// and a slice of no time still reads a unit (the open never stands still).
void TestProjectOpening::readingInStepsEqualsTheWholeRead()
{
    QFETCH(int, budgetMs);
    const int units = 40;
    const QString path = writeProject("units.splproj", units, "Stepped");
    QVERIFY(!path.isEmpty());
    const QJsonObject root = objectOf(path);

    FileManager files;
    files.setDeviceLibrary(m_manager->deviceLibrary());
    ProjectContents whole;
    QVERIFY(files.importProjectObject(root, whole));

    ProjectContents stepped;
    ProjectObjectReading reading(&files, root, stepped);
    int steps = 1;
    ProjectObjectReading::Step step;
    while ((step = reading.step(budgetMs)) == ProjectObjectReading::More)
        ++steps;
    QCOMPARE(step, ProjectObjectReading::Done);
    if (budgetMs == 0)
        QVERIFY2(steps >= units, qPrintable(QString::number(steps)));
    if (budgetMs < 0)
        QCOMPARE(steps, 1);

    QCOMPARE(stepped.devices.size(), whole.devices.size());
    DeviceList wholeList;
    DeviceList steppedList;
    for (Device *device : std::exchange(whole.devices, {}))
        wholeList.addDevice(device);
    for (Device *device : std::exchange(stepped.devices, {}))
        steppedList.addDevice(device);
    // The documents carry the time they are written at (to the second): that is left out.
    const auto withoutTime = [](const QByteArray &json) {
        QJsonObject o = QJsonDocument::fromJson(json).object();
        o.remove(QStringLiteral("time"));
        return QJsonDocument(o).toJson();
    };
    QCOMPARE(withoutTime(steppedList.convertDeviceListToJsonDocument(true, {})),
             withoutTime(wholeList.convertDeviceListToJsonDocument(true, {})));
    QCOMPARE(stepped.projectProperties->projectname(), QStringLiteral("Stepped"));
}

// The project opened in the background is the one importProject makes of
// the same file, and it counts as unchanged.
void TestProjectOpening::backgroundOpenEqualsTheWholeOpen()
{
    const QString path = writeProject("units.splproj", 60, "Whole");
    QVERIFY(!path.isEmpty());
    DataManager whole;
    whole.getDeviceLibraryDB();
    QVERIFY(whole.importProject(path));
    const QByteArray expected = ProjectWriter::projectDigest(whole.convertProjectToJson());

    QSignalSpy opened(m_manager.get(), &DataManager::projectFileOpened);
    m_manager->openProjectInBackground(path);
    QVERIFY(m_manager->isProjectOpening());
    QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, 60000);
    QCOMPARE(opened.first().at(0).toBool(), true);
    QCOMPARE(m_manager->deviceList()->count(), 60);
    // The open is over once the opened project is taken as the unchanged one.
    QTRY_VERIFY(!m_manager->isProjectOpening());
    QVERIFY(!m_manager->isProjectFileWorkRunning());
    QCOMPARE(ProjectWriter::projectDigest(m_manager->convertProjectToJson()), expected);
    QCOMPARE(g_CurrentProjectFile, path);
    QVERIFY(!m_manager->isProjectChanged());
}

// A 1,000-unit project: the longest the event loop stands still during the
// background open stays well below what the open in one piece takes (the
// records read and applied in a single turn, as the open did before),
// measured just before on the same machine.
void TestProjectOpening::noTurnHoldsTheWholeRead()
{
    const QString path = writeProject("large.splproj", 1000, "Large");
    QVERIFY(!path.isEmpty());
    qint64 onePiece = 0;
    {
        DataManager whole;
        whole.getDeviceLibraryDB();
        const QJsonObject root = objectOf(path);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(whole.applyProjectRoot(path, FileManager::fileReadSuccess, root));
        onePiece = clock.elapsed();
        QCOMPARE(whole.deviceList()->count(), 1000);
    }
    g_CurrentProjectFile.clear();

    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = qMax(longest, now - last);
        last = now;
    });
    QSignalSpy opened(m_manager.get(), &DataManager::projectFileOpened);
    clock.start();
    probe.start(2);
    m_manager->openProjectInBackground(path);
    QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, 120000);
    QTRY_VERIFY(!m_manager->isProjectOpening());
    probe.stop();
    QCOMPARE(opened.first().at(0).toBool(), true);
    QCOMPARE(m_manager->deviceList()->count(), 1000);
    qInfo("longest turn %lld ms, the open in one piece %lld ms", longest, onePiece);
    QVERIFY2(longest < onePiece * 4 / 5,
             qPrintable(QStringLiteral("longest turn %1 ms, in one piece %2 ms").arg(longest).arg(onePiece)));
}

// The same project: once it is in place (projectFileOpened), the rest of the
// open, which takes the opened project as the unchanged one, stands still no
// turn for as long as taking that project in one piece does; the project
// taken is the one in place.
void TestProjectOpening::noTurnHoldsTheWholeUnchangedProject()
{
    const QString path = writeProject("large.splproj", 1000, "Large");
    QVERIFY(!path.isEmpty());
    // Units converted one after another (no worker threads), as on the
    // smallest machine: the figures do not depend on the cores free.
    QThreadPool *pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(0);
    const auto restore = qScopeGuard([pool, threads] { pool->setMaxThreadCount(threads); });
    qint64 onePiece = 0;
    QByteArray expected;
    {
        DataManager whole;
        whole.getDeviceLibraryDB();
        QVERIFY(whole.applyProjectRoot(path, FileManager::fileReadSuccess, objectOf(path)));
        QCOMPARE(whole.deviceList()->count(), 1000);
        // The quickest of a few: the later ones run on a warm heap, as the
        // open's own does.
        onePiece = std::numeric_limits<qint64>::max();
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer clock;
            clock.start();
            const QJsonObject project = whole.convertProjectToJson();
            onePiece = qMin(onePiece, clock.elapsed());
            expected = ProjectWriter::projectDigest(project);
        }
    }
    g_CurrentProjectFile.clear();

    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    bool inPlace = false;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        if (inPlace)
            longest = qMax(longest, now - last);
        last = now;
    });
    // From the moment the project is in place (the turn that puts it there
    // is noTurnHoldsTheWholeRead's).
    connect(m_manager.get(), &DataManager::projectFileOpened, this, [&] {
        inPlace = true;
        last = clock.elapsed();
    });
    // A plain event loop until the open is over (QTRY's waits sleep between turns).
    QEventLoop loop;
    connect(m_manager.get(), &DataManager::projectOpeningChanged, &loop, [&] {
        if (m_manager->isProjectOpening())
            return;
        // The turn that ends the open counts too.
        if (inPlace)
            longest = qMax(longest, clock.elapsed() - last);
        loop.quit();
    });
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    clock.start();
    probe.start(2);
    m_manager->openProjectInBackground(path);
    loop.exec();
    probe.stop();
    QVERIFY(inPlace);
    QVERIFY(!m_manager->isProjectOpening());
    QCOMPARE(m_manager->deviceList()->count(), 1000);
    QCOMPARE(ProjectWriter::projectDigest(m_manager->convertProjectToJson()), expected);
    QVERIFY(!m_manager->isProjectChanged());
    qInfo("longest turn after the project was in place %lld ms, taken in one piece %lld ms", longest,
          onePiece);
    QVERIFY2(longest < onePiece * 3 / 4,
             qPrintable(QStringLiteral("longest turn %1 ms, in one piece %2 ms").arg(longest).arg(onePiece)));
}

// A second open asked while the first is still being read overtakes it: the
// first ends without being applied and the second's project stays, however
// small it is.
void TestProjectOpening::opensApplyInTheOrderAsked()
{
    const QString large = writeProject("large.splproj", 300, "Large");
    const QString small = writeProject("small.splproj", 2, "Small");
    QVERIFY(!large.isEmpty() && !small.isEmpty());
    QSignalSpy opened(m_manager.get(), &DataManager::projectFileOpened);
    m_manager->openProjectInBackground(large);
    m_manager->openProjectInBackground(small);
    QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 2, 60000);
    QTRY_VERIFY(!m_manager->isProjectFileWorkRunning());
    QCOMPARE(opened.at(0).at(0).toBool(), false); // overtaken by the second
    QCOMPARE(opened.at(1).at(0).toBool(), true);
    QVERIFY(!m_manager->isProjectChanged());
    QCOMPARE(g_CurrentProjectFile, small);
    QCOMPARE(m_manager->projectProperties()->projectname(), QStringLiteral("Small"));
    QCOMPARE(m_manager->deviceList()->count(), 2);
}

void TestProjectOpening::newOrSaveDuringTheOpen_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("a new project") << "new";
    QTest::newRow("a save of the project before") << "save";
}

// New while the opened file is still being read overtakes the open: the new
// project stays. Save: the opened project is the one in place at the end,
// and the save writes the project it was asked for.
void TestProjectOpening::newOrSaveDuringTheOpen()
{
    QFETCH(QString, meanwhile);
    const QString path = writeProject("large.splproj", 300, "Large");
    QVERIFY(!path.isEmpty());
    m_manager->projectProperties()->setProjectname("Before");
    m_manager->projectProperties()->setNotes("the show before");
    const QString savedPath = m_fixture->filePath("Saved.splproj");

    QSignalSpy opened(m_manager.get(), &DataManager::projectFileOpened);
    QSignalSpy saved(m_manager.get(), &DataManager::projectFileSaved);
    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
    m_manager->openProjectInBackground(path);
    if (meanwhile == "new")
        m_manager->newProject();
    else
        m_manager->saveProjectInBackground(savedPath, "Saved");
    QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_manager->isProjectFileWorkRunning(), 60000);
    QVERIFY(!m_manager->isProjectChanged());
    QCOMPARE(errors.count(), 0);
    if (meanwhile == "new") {
        QCOMPARE(opened.first().at(0).toBool(), false);
        QCOMPARE(g_CurrentProjectFile, QString());
        QCOMPARE(m_manager->projectProperties()->projectname(), QStringLiteral("New Project"));
        QCOMPARE(m_manager->deviceList()->count(), 0);
        return;
    }
    QCOMPARE(opened.first().at(0).toBool(), true);
    QCOMPARE(g_CurrentProjectFile, path);
    QCOMPARE(m_manager->projectProperties()->projectname(), QStringLiteral("Large"));
    QCOMPARE(m_manager->deviceList()->count(), 300);
    QCOMPARE(saved.count(), 1);
    const QJsonObject properties = objectOf(savedPath).value("project_properties").toObject();
    QCOMPARE(properties.value("notes").toString(), QStringLiteral("the show before"));
    QCOMPARE(properties.value("project_information").toObject().value("project_name").toString(),
             QStringLiteral("Saved"));
}

void TestProjectOpening::actionAtEveryTurnOfTheOpen_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("a new project") << "new";
    QTest::newRow("a second open") << "open";
    QTest::newRow("a save under a new name") << "save";
    QTest::newRow("a level notification") << "level";
}

// The open runs over many turns of the event loop (the records read a slice
// at a time, applied, then taken as the unchanged project). Whichever turn
// a New, another Open, a Save or a unit's notification lands in, the end is
// one whole project, unchanged, and a save writes one whole project.
void TestProjectOpening::actionAtEveryTurnOfTheOpen()
{
    QFETCH(QString, meanwhile);
    const int units = 400;
    const QString large = writeProject("large.splproj", units, "Large");
    const QString small = writeProject("small.splproj", 2, "Small");
    const QString kept = writeProject("kept.splproj", 3, "Before");
    QVERIFY(!large.isEmpty() && !small.isEmpty() && !kept.isEmpty());
    QByteArray whole;
    {
        DataManager reference;
        reference.getDeviceLibraryDB();
        QVERIFY(reference.importProject(large));
        whole = ProjectWriter::projectDigest(reference.convertProjectToJson());
    }
    const QString savedPath = m_fixture->filePath("Saved.splproj");
    // The address of the first unit of either project; the one in place
    // before the open is linked, so that its levels are taken.
    const QString address = QStringLiteral("127.0.1.1");
    // One block, for the unit's first receiver: its signal and battery.
    QList<QString> level{QStringLiteral("1")};
    for (int i = 0; i < 29; ++i)
        level << QStringLiteral("0");
    level[1] = QStringLiteral("1");
    level[5] = QStringLiteral("-60");
    level[7] = QStringLiteral("-65");
    level[26] = QStringLiteral("5");
    level[27] = QStringLiteral("470000000");

    bool lateEnough = false;
    // Every turn of a quick open; a slow one (a sanitizer's build) has many
    // more, of which ever fewer are taken.
    for (int turn = 1; !lateEnough && turn < 1000; turn += std::max(1, turn / 3)) {
        QVERIFY(m_manager->importProject(kept));
        m_manager->deviceList()->getDevices().first()->setMatchedStatus(true);
        QFile::remove(savedPath);
        QSignalSpy opened(m_manager.get(), &DataManager::projectFileOpened);
        QSignalSpy saved(m_manager.get(), &DataManager::projectFileSaved);
        m_manager->openProjectInBackground(large);
        // The file is read and parsed: from here on the open's turns alternate with the ticks.
        m_manager->waitForProjectFileJobs();
        int ticks = 0;
        bool duringOpen = false;
        QTimer tick;
        tick.setInterval(0);
        connect(&tick, &QTimer::timeout, this, [&] {
            if (++ticks < turn)
                return;
            tick.stop();
            duringOpen = m_manager->isProjectOpening();
            if (meanwhile == "new")
                m_manager->newProject();
            else if (meanwhile == "open")
                m_manager->openProjectInBackground(small);
            else if (meanwhile == "save")
                m_manager->saveProjectInBackground(savedPath, "Saved");
            else
                m_manager->ApplyLevelChanged(address, level);
        });
        tick.start();
        QTRY_VERIFY_WITH_TIMEOUT(!tick.isActive() && !m_manager->isProjectFileWorkRunning(), 60000);
        lateEnough = !duringOpen;
        const QString at = QStringLiteral("turn %1").arg(turn);
        QVERIFY2(!m_manager->isProjectChanged(), qPrintable(at));
        const QString name = m_manager->projectProperties()->projectname();
        const int count = m_manager->deviceList()->count();
        if (meanwhile == "new") {
            QVERIFY2(g_CurrentProjectFile.isEmpty(), qPrintable(at));
            QCOMPARE(name, QStringLiteral("New Project"));
            QCOMPARE(count, 0);
        } else if (meanwhile == "open") {
            QCOMPARE(opened.count(), 2);
            QCOMPARE(opened.at(1).at(0).toBool(), true);
            QCOMPARE(g_CurrentProjectFile, small);
            QCOMPARE(name, QStringLiteral("Small"));
            QCOMPARE(count, 2);
        } else if (meanwhile == "save") {
            QCOMPARE(saved.count(), 1);
            QCOMPARE(count, units);
            // Renamed only when the project written is the opened one.
            const QJsonObject file = objectOf(savedPath);
            const int written =
                file.value("device_list_info").toObject().value("device_list").toArray().size();
            const QString writtenName = file.value("project_properties")
                                            .toObject()
                                            .value("project_information")
                                            .toObject()
                                            .value("project_name")
                                            .toString();
            QCOMPARE(writtenName, QStringLiteral("Saved"));
            if (g_CurrentProjectFile == savedPath) {
                QCOMPARE(name, QStringLiteral("Saved"));
                QCOMPARE(written, units);
            } else {
                QCOMPARE(g_CurrentProjectFile, large);
                QCOMPARE(name, QStringLiteral("Large"));
                QCOMPARE(written, 3);
            }
        } else {
            QCOMPARE(g_CurrentProjectFile, large);
            QCOMPARE(ProjectWriter::projectDigest(m_manager->convertProjectToJson()), whole);
        }
    }
    QVERIFY(lateEnough);
}

// Only a plain file is opened: a FIFO, a folder or a device under a project
// name is refused at once with a message, and the open project stays.
void TestProjectOpening::onlyAPlainFileOpens_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("device") << "device";
}

void TestProjectOpening::onlyAPlainFileOpens()
{
    QFETCH(QString, kind);
    expectFailureTrace(QStringLiteral("not a plain file: "));
    const QString kept = writeProject("kept.splproj", 3, "Kept");
    QVERIFY(m_manager->importProject(kept));
    QString path = m_fixture->filePath("odd.splproj");
    if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == "folder")
        QVERIFY(QDir().mkpath(path));
    else
        QCOMPARE(::symlink("/dev/zero", QFile::encodeName(path).constData()), 0);

    QSignalSpy opened(m_manager.get(), &DataManager::projectFileOpened);
    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
    m_manager->openProjectInBackground(path);
    const bool ended = QTest::qWaitFor([&] { return opened.count() == 1; }, 10000);
    if (!ended && kind == "fifo") {
        // The worker waits for a writer: one comes and goes, so that it ends.
        const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    QVERIFY2(ended, "the open ends at once");
    QCOMPARE(opened.first().at(0).toBool(), false);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(0).toInt(), int(FileManager::idProject));
    QCOMPARE(errors.first().at(1).toInt(), int(FileManager::fileErrorOpen));
    QCOMPARE(g_CurrentProjectFile, kept);
    QCOMPARE(m_manager->deviceList()->count(), 3);
}

void TestProjectOpening::damagedFileMidwayKeepsTheProject_data()
{
    QTest::addColumn<bool>("brokenText");
    QTest::newRow("a unit's id taken twice") << false;
    // The units' text is parsed unit by unit as the reading reaches them.
    QTest::newRow("a unit's text no JSON") << true;
}

// A unit late in the file is damaged: the slices read before it are
// dropped and the open project stays as it was.
void TestProjectOpening::damagedFileMidwayKeepsTheProject()
{
    QFETCH(bool, brokenText);
    expectFailureTrace(QStringLiteral("project refused: "));
    const QString kept = writeProject("kept.splproj", 3, "Kept");
    QVERIFY(m_manager->importProject(kept));
    const QByteArray before = ProjectWriter::projectDigest(m_manager->convertProjectToJson());

    const QString path = writeProject("damaged.splproj", 300, "Damaged");
    QJsonObject project = objectOf(path);
    QJsonObject section = project.value("device_list_info").toObject();
    QJsonArray devices = section.value("device_list").toArray();
    QJsonObject last = devices.last().toObject();
    last.insert("device_id", brokenText ? 7654321 : 1); // the first unit's id
    devices.replace(devices.size() - 1, last);
    section.insert("device_list", devices);
    project.insert("device_list_info", section);
    QByteArray text = QJsonDocument(project).toJson();
    if (brokenText) {
        // Brackets and strings as they were: only the one unit is no JSON.
        QVERIFY(text.contains("7654321"));
        text.replace("7654321", "765 4321");
        expectFailureTrace(QStringLiteral("not a JSON object: ") + path);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();

    QSignalSpy opened(m_manager.get(), &DataManager::projectFileOpened);
    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
    m_manager->openProjectInBackground(path);
    QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, 60000);
    QCOMPARE(opened.first().at(0).toBool(), false);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(1).toInt(), int(FileManager::fileErrorData));
    QCOMPARE(g_CurrentProjectFile, kept);
    QCOMPARE(m_manager->deviceList()->count(), 3);
    QCOMPARE(ProjectWriter::projectDigest(m_manager->convertProjectToJson()), before);
    QVERIFY(!m_manager->isProjectChanged());
}

void TestProjectOpening::unitsPastTheLimitWhateverTheBytes_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<bool>("indented");
    QTest::addColumn<qint64>("padding");
    QTest::newRow("1,500 units indented") << 1500 << true << qint64(0);
    QTest::newRow("1,500 units compact") << 1500 << false << qint64(0);
    QTest::newRow("3,000 units, the file larger than a project may be")
        << 3000 << false << FileManager::MaxProjectFileSize;
}

// A project of more units than a project holds opens with its first ones,
// told once with the number left out, whatever bytes the file takes; it
// keeps no file name (a plain Save must not write the cut project over the
// whole file), and the file stays as it was.
void TestProjectOpening::unitsPastTheLimitWhateverTheBytes()
{
    QFETCH(int, units);
    QFETCH(bool, indented);
    QFETCH(qint64, padding);
    const QString path = writeProject("many.splproj", units, "Many", indented, padding);
    QVERIFY(!path.isEmpty());
    const qint64 size = QFileInfo(path).size();
    QCOMPARE(size > FileManager::MaxProjectFileSize, padding > 0);

    QSignalSpy cut(m_manager.get(), &DataManager::projectOpenedCut);
    QSignalSpy leftOut(m_manager.get(), &DataManager::devicesLeftOut);
    QSignalSpy tooMany(m_manager.get(), &DataManager::projectHoldsTooManyUnits);
    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
    QSignalSpy opened(m_manager.get(), &DataManager::projectFileOpened);
    for (const bool background : {true, false}) {
        const char *const way = background ? "background open" : "whole open";
        m_manager->newProject();
        cut.clear();
        if (padding > 0)
            expectFailureTrace(QStringLiteral("file too large"));
        if (background) {
            opened.clear();
            m_manager->openProjectInBackground(path);
            QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 120000);
            QVERIFY2(opened.first().value(0).toBool(), way);
        } else {
            QVERIFY2(m_manager->importProject(path), way);
        }
        QCOMPARE(m_manager->deviceList()->getDevices().size(), DeviceList::MaxDevices);
        QVERIFY2(cut.size() == 1, way);
        QCOMPARE(cut.first().value(0).toInt(), units - DeviceList::MaxDevices);
        QVERIFY2(leftOut.isEmpty() && tooMany.isEmpty() && errors.isEmpty(), way);
        QVERIFY2(g_CurrentProjectFile.isEmpty(), way);
    }
    QCOMPARE(QFileInfo(path).size(), size);
}

QTEST_GUILESS_MAIN(TestProjectOpening)
#include "tst_projectopening.moc"
