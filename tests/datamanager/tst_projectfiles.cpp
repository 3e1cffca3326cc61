/*
 * Drives a real DataManager against files in a fixture's folder and checks three things after a
 * step: the JSON written, the manager's state and the global g_CurrentProjectFile. Qt Test runs
 * init() before and cleanup() after each test function and each data row, so a fresh fixture and
 * manager serve every run. Tests save with exportProject, read the text back through savedObject
 * or alter it through writeVariant, and open it with importProject. Failures are observed through
 * errorFromFileManager, whose two arguments are compared as a list such as {10, 1}; the spy must
 * exist before the call it watches.
 */
#include "common/constants.h"
#include "datamanager/datamanager.h"
#include "files/filemanager.h"
#include "fixture_datamanager.h"
#include "model/channellist.h"
#include "model/devicelist.h"
#include "model/pagelist.h"
#include "storage/projectproperties.h"
#include "tests/support/expectedwarning.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

// Saving and opening projects through the data manager: the saved frame, the
// round trip of the sections read so far, and openings that fail without
// touching the open project.
class TestProjectFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void savedNewProject();
    void saveFailureIsReported();
    void roundTrip();
    void failedOpeningKeepsTheOpenProject_data();
    void failedOpeningKeepsTheOpenProject();
    void newProjectResets();

private:
    QJsonObject savedObject(const QString &path) const;
    QString writeVariant(const QString &name, const QByteArray &text) const;

    // Declared before m_manager: members are destroyed in reverse order, so the manager goes first
    // even where cleanup() has not run.
    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
};

void TestProjectFiles::init()
{
    m_fixture = std::make_unique<DataManagerFixture>();
    // A failure here returns before the manager is built; Qt Test then skips the test function, so
    // no test meets a null m_manager.
    QVERIFY(m_fixture->isValid());
    m_manager = std::make_unique<DataManager>();
    // The path is a global that outlives the manager; without this a test would start with the
    // path left by the one before.
    g_CurrentProjectFile.clear();
}

void TestProjectFiles::cleanup()
{
    // The manager was built on top of the fixture, so it ends first.
    m_manager.reset();
    m_fixture.reset();
}

// Yields an empty object when the file cannot be opened or its text is no JSON object. Callers
// then see missing values, which their comparisons turn into failures.
QJsonObject TestProjectFiles::savedObject(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The path is returned even when the file could not be opened. The text is on disk by the time the
// caller has the path, since the local QFile closes on return.
QString TestProjectFiles::writeVariant(const QString &name, const QByteArray &text) const
{
    const QString path = m_fixture->filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}

void TestProjectFiles::savedNewProject()
{
    const QString path = m_fixture->filePath("new.splproj");
    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
    QSignalSpy successes(m_manager.get(), &DataManager::processSuccess);
    QVERIFY(m_manager->exportProject(path));
    QCOMPARE(errors.count(), 0);
    QCOMPARE(successes.count(), 0); // a project save reports only failures
    QCOMPARE(g_CurrentProjectFile, path);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    const QJsonObject project = QJsonDocument::fromJson(text).object();
    QCOMPARE(project.value("app_ver").toString(), QStringLiteral("0.96.0"));
    QCOMPARE(project.size(), 14);
    const QJsonObject systemInfo = project.value("system_info").toObject();
    // The default -1 keeps a missing key, or a value that is not a number, apart from a stored 0
    // or 1.
    QCOMPARE(systemInfo.value("tag_search_devicelist").toInt(-1), 1);
    QCOMPARE(systemInfo.value("tag_search_frequency_coordination").toInt(-1), 1);
    QCOMPARE(systemInfo.value("tag_search_monitor").toInt(-1), 1);
    QCOMPARE(project.value("project_properties")
                 .toObject()
                 .value("project_information")
                 .toObject()
                 .value("project_name")
                 .toString(),
             QStringLiteral("New Project"));

    // Top-level keys appear in ascending order in the text.
    QStringList keys;
    // Works on the raw text because a parsed QJsonObject sorts its keys itself and would hide the
    // order in the file. Four blanks directly followed by a quote mark the first level: a line
    // with "app_ver" indented by four matches, while a key inside system_info has eight blanks and
    // fails at the fifth character.
    const QRegularExpression topKey("^    \"([^\"]+)\":", QRegularExpression::MultilineOption);
    for (auto it = topKey.globalMatch(QString::fromUtf8(text)); it.hasNext();)
        keys << it.next().captured(1);
    QCOMPARE(keys.size(), 14);
    QStringList sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(keys, sorted);

    // What was saved opens again.
    QVERIFY(m_manager->importProject(path));
    // The spy has run since before the save, so this covers both the save and the opening.
    QCOMPARE(errors.count(), 0);
}

void TestProjectFiles::saveFailureIsReported()
{
    expectFailureTrace(QStringLiteral("refused file name: it is empty or holds a NUL character"));
    expectFailureTrace(QStringLiteral("cannot open for writing: "));
    g_CurrentProjectFile = QStringLiteral("/previous.splproj");
    // A plain file stands where the path needs a folder, so the save fails whatever the user's
    // permissions are.
    const QString blocker = writeVariant("plain-file", "x");
    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
    QVERIFY(!m_manager->exportProject(blocker + "/inside.splproj"));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first(), QVariantList({10, 1}));
    QCOMPARE(g_CurrentProjectFile, QStringLiteral("/previous.splproj"));

    // A path holding a NUL would write the file named by the part before it.
    const QString cut = m_fixture->filePath("cut");
    QVERIFY(!m_manager->exportProject(cut + QChar(0) + ".splproj"));
    // The spy adds up over both saves, hence 2 here and last() for the second one.
    QCOMPARE(errors.count(), 2);
    QCOMPARE(errors.last(), QVariantList({10, 1}));
    QVERIFY(!QFile::exists(cut));
    QCOMPARE(g_CurrentProjectFile, QStringLiteral("/previous.splproj"));
}

void TestProjectFiles::roundTrip()
{
    m_manager->projectProperties()->setProjectname("Tour 2025");
    m_manager->projectProperties()->setNotes("Stage left");
    // The channel list's flag is left on while the other two go off, so flags mixed up between the
    // sections would show after the opening.
    m_manager->deviceList()->setAndFilterTags(false);
    m_manager->setAndFilterTagsMonitorWindow(false);
    const QString path = m_fixture->filePath("tour.splproj");
    QVERIFY(m_manager->exportProject(path));
    const QJsonObject systemInfo = savedObject(path).value("system_info").toObject();
    QCOMPARE(systemInfo.value("tag_search_devicelist").toInt(-1), 0);
    QCOMPARE(systemInfo.value("tag_search_monitor").toInt(-1), 0);

    // Puts the defaults back, so that the values found after the import can come from the file
    // alone; without it an import that changed nothing would pass.
    m_manager->newProject();
    QCOMPARE(m_manager->projectProperties()->projectname(), QStringLiteral("New Project"));
    QVERIFY(m_manager->deviceList()->andFilterTags());
    QCOMPARE(g_CurrentProjectFile, QString());

    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
    QVERIFY(m_manager->importProject(path));
    QCOMPARE(errors.count(), 0);
    QCOMPARE(m_manager->projectProperties()->projectname(), QStringLiteral("Tour 2025"));
    QCOMPARE(m_manager->projectProperties()->notes(), QStringLiteral("Stage left"));
    // The running properties are a second object, and the opening must fill it too.
    QCOMPARE(m_manager->projectPropertiesRunning()->projectname(), QStringLiteral("Tour 2025"));
    QVERIFY(!m_manager->deviceList()->andFilterTags());
    QVERIFY(m_manager->channelList()->getAndFilterTagsChannelList());
    QVERIFY(!m_manager->getAndFilterTagsMonitorWindow());
    QCOMPARE(g_CurrentProjectFile, path);
}

void TestProjectFiles::failedOpeningKeepsTheOpenProject_data()
{
    QTest::addColumn<QString>("fileName");
    // Names the edit the test makes to a good project; a text that matches no branch leaves the
    // content whole.
    QTest::addColumn<QString>("change");
    // Second argument of the error signal: 5 for content refused, 4 for the extension, 2 for an
    // empty file, 1 for a file that cannot be opened.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("trace"); // the reader's refusal, followed by the path; empty: none

    // The writer stores the flags as the numbers 0 and 1, so a JSON true is the wrong type, and
    // the 2 of the next row is the right type out of range.
    QTest::newRow("system_info flag as boolean") << "a.splproj"
                                                 << "boolean" << 5 << "project refused: ";
    QTest::newRow("system_info flag 2") << "b.splproj"
                                        << "two" << 5 << "project refused: ";
    QTest::newRow("no project_properties") << "c.splproj"
                                           << "noProperties" << 5 << "project refused: ";
    // The content is a valid project, so the name is the one reason to refuse it.
    QTest::newRow("wrong extension") << "d.json"
                                     << "" << 4 << "wrong extension: ";
    QTest::newRow("empty file") << "e.splproj"
                                << "empty" << 2 << "file is empty: ";
    QTest::newRow("missing file") << "missing.splproj"
                                  << "missing" << 1 << "cannot open: ";
}

void TestProjectFiles::failedOpeningKeepsTheOpenProject()
{
    QFETCH(QString, fileName);
    QFETCH(QString, change);
    QFETCH(int, code);
    QFETCH(QString, trace);

    // A good project file, then the variant under test.
    const QString good = m_fixture->filePath("good.splproj");
    // Differs from the name set on the open project below, so a file applied even in part before
    // the refusal would show.
    m_manager->projectProperties()->setProjectname("In the file");
    QVERIFY(m_manager->exportProject(good));
    QJsonObject project = savedObject(good);
    QJsonObject systemInfo = project.value("system_info").toObject();
    if (change == "boolean")
        systemInfo.insert("tag_search_monitor", true);
    else if (change == "two")
        systemInfo.insert("tag_search_devicelist", 2);
    // systemInfo is a copy; the edit reaches the project only once it is inserted again under the
    // same key.
    project.insert("system_info", systemInfo);
    if (change == "noProperties")
        project.remove("project_properties");
    QByteArray text = QJsonDocument(project).toJson();
    // Cleared after the conversion to get a file of zero bytes; an empty object would still be
    // written as braces.
    if (change == "empty")
        text.clear();
    QString path = writeVariant(fileName, text);
    if (change == "missing") {
        // Created and then removed, so the path lies in the fixture's folder like the other rows'
        // but names no file.
        QFile::remove(path);
    }

    // The open project.
    m_manager->projectProperties()->setProjectname("Keep me");
    // The good file was saved with this flag at its default, on; finding it off afterwards shows
    // that the file's value was not taken.
    m_manager->deviceList()->setAndFilterTags(false);
    g_CurrentProjectFile = good;

    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
    if (!trace.isEmpty())
        expectFailureTrace(trace + path);
    QVERIFY(!m_manager->importProject(path));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first(), QVariantList({10, code}));
    QCOMPARE(m_manager->projectProperties()->projectname(), QStringLiteral("Keep me"));
    QVERIFY(!m_manager->deviceList()->andFilterTags());
    QCOMPARE(g_CurrentProjectFile, good);
}

// Moves each value checked below away from its default first, on both properties objects, so that
// the reset is what brings it back.
void TestProjectFiles::newProjectResets()
{
    m_manager->projectProperties()->setProjectname("Old");
    m_manager->projectPropertiesRunning()->setVenuename("Hall");
    m_manager->channelList()->setAndFilterTagsChannelList(false);
    m_manager->setAndFilterTagsMonitorWindow(false);
    g_CurrentProjectFile = QStringLiteral("/old.splproj");

    m_manager->newProject();
    QCOMPARE(m_manager->projectProperties()->projectname(), QStringLiteral("New Project"));
    QCOMPARE(m_manager->projectPropertiesRunning()->venuename(), QString());
    QVERIFY(m_manager->channelList()->getAndFilterTagsChannelList());
    QVERIFY(m_manager->getAndFilterTagsMonitorWindow());
    QCOMPARE(g_CurrentProjectFile, QString());
    QCOMPARE(m_manager->pageList().size(), 1);
    QCOMPARE(m_manager->currentMonitorPageId(), 1);
    // Looked up by page id, which is 1 for the first page, and not by its position in the list.
    QCOMPARE(m_manager->getPageListById(1)->pageName(), QStringLiteral("Monitor 01"));
}

// Runs on a QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestProjectFiles)
#include "tst_projectfiles.moc"
