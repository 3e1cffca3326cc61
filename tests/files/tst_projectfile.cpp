// The project file frame: what a save writes, and the reading of its
// sections into staging records.

#include "fixture_files.h"

#include "constants.h"
#include "filemanager.h"
#include "preferenceinfor.h"
#include "projectcontents.h"
#include "projectproperties.h"
#include "projectwriter.h"
#include "taglist.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace FilesFixture;

class TestProjectFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void newProjectLayout();
    void savedProjectOpensAgain();
    void writtenSourcesComeBack();
    void systemInfo_data();
    void systemInfo();
    void failingSectionEndsReading_data();
    void failingSectionEndsReading();
    void unreadableFileIsNotParsed();
    void projectName_data();
    void projectName();

private:
    static QJsonObject newProject() { return ProjectWriter::buildProjectObject(ProjectSources()); }
    TemporaryHome *m_home = nullptr;
};

void TestProjectFile::initTestCase()
{
    m_home = new TemporaryHome();
}

void TestProjectFile::cleanupTestCase()
{
    delete m_home;
}

void TestProjectFile::newProjectLayout()
{
    const QByteArray text = ProjectWriter::projectText(newProject());

    QVERIFY(!text.startsWith("\xEF\xBB\xBF"));
    QVERIFY(!text.contains('\r'));
    QVERIFY(text.startsWith("{\n    \"")); // indented by four spaces

    // The top-level keys stand in the file in ascending order.
    const QJsonObject project = QJsonDocument::fromJson(text).object();
    const QStringList expected = {
        "app_setting", "app_ver",        "channel_list_info",  "date",           "device_list_info",
        "exclusions",  "frequency_plan", "inclusions",         "monitor_window", "project_properties",
        "system_info", "time",           "tv_channel_setting", "user_scan"};
    QCOMPARE(project.keys(), expected);
    int last = -1;
    for (const QString &key : expected) {
        const int at = text.indexOf("\n    \"" + key.toUtf8() + "\":");
        QVERIFY2(at > last, qPrintable(key));
        last = at;
    }

    QCOMPARE(project.value("app_ver").toString(), QStringLiteral("0.96.0"));
    QCOMPARE(project.value("app_ver").toString(), APP_VERSION);
    QVERIFY(QDate::fromString(project.value("date").toString(), Qt::ISODate).isValid());
    QVERIFY(QTime::fromString(project.value("time").toString(), Qt::ISODateWithMs).isValid());
    const QJsonObject systemInfo = project.value("system_info").toObject();
    QCOMPARE(systemInfo.value("tag_search_devicelist"), QJsonValue(1));
    QCOMPARE(systemInfo.value("tag_search_frequency_coordination"), QJsonValue(1));
    QCOMPARE(systemInfo.value("tag_search_monitor"), QJsonValue(1));
    QCOMPARE(project.value("tv_channel_setting").toArray().size(), 1);
}

void TestProjectFile::savedProjectOpensAgain()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("New Project.splproj"));
    FileManager manager;
    QSignalSpy errors(&manager, &FileManager::errorFromFileManager);
    QVERIFY(manager.writeFileFromQObject(path, ProjectWriter::projectText(newProject())));

    QVERIFY(manager.checkCorrectImportFile(path, FileManager::idProject));
    ProjectContents contents;
    QVERIFY(manager.importProject(path, contents));
    QCOMPARE(errors.count(), 0);
    QVERIFY(contents.preferences);
    QVERIFY(contents.projectProperties);
    QCOMPARE(contents.projectProperties->projectname(), QStringLiteral("New Project"));
    QVERIFY(contents.tagSearchDeviceList && contents.tagSearchFrequencyCoordination &&
            contents.tagSearchMonitor);
}

void TestProjectFile::writtenSourcesComeBack()
{
    PreferenceInfor preferences;
    preferences.setLowRFSignalThreshold(-70);
    preferences.setMaxFileDuration(5);
    ProjectProperties properties;
    properties.setProjectname(QStringLiteral("Arena"));
    properties.setNotes(QStringLiteral("Stage left"));
    TagList tags;
    tags.addTag(QStringLiteral("Vocals"), QStringLiteral("#ff0000"));

    ProjectSources sources;
    sources.tagSearchFrequencyCoordination = false;
    sources.tagSearchMonitor = false;
    sources.preferences = &preferences;
    sources.projectProperties = &properties;
    sources.tagList = &tags;
    const QJsonObject project = ProjectWriter::buildProjectObject(sources);
    QCOMPARE(project.value("device_list_info").toObject().value("tag_list").toArray().size(), 1);

    FileManager manager;
    ProjectContents contents;
    QVERIFY(manager.importProjectObject(project, contents));
    QVERIFY(contents.tagSearchDeviceList);
    QVERIFY(!contents.tagSearchFrequencyCoordination);
    QVERIFY(!contents.tagSearchMonitor);
    QCOMPARE(contents.preferences->lowRFSignalThreshold(), -70);
    QCOMPARE(contents.preferences->maxFileDuration(), 5);
    QCOMPARE(contents.projectProperties->projectname(), QStringLiteral("Arena"));
    QCOMPARE(contents.projectProperties->notes(), QStringLiteral("Stage left"));

    // A caller takes what it applies; the rest goes with the contents.
    ProjectProperties *taken = std::exchange(contents.projectProperties, nullptr);
    contents.clear();
    QCOMPARE(taken->projectname(), QStringLiteral("Arena"));
    QVERIFY(!contents.preferences);
    delete taken;
}

void TestProjectFile::systemInfo_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("devicelist 0") << "tag_search_devicelist" << QJsonValue(0) << true;
    QTest::newRow("devicelist 2") << "tag_search_devicelist" << QJsonValue(2) << false;
    QTest::newRow("devicelist -1") << "tag_search_devicelist" << QJsonValue(-1) << false;
    QTest::newRow("coordination 0.5") << "tag_search_frequency_coordination" << QJsonValue(0.5) << false;
    QTest::newRow("coordination \"1\"") << "tag_search_frequency_coordination" << QJsonValue("1") << false;
    QTest::newRow("monitor true") << "tag_search_monitor" << QJsonValue(true) << false;
    QTest::newRow("monitor null") << "tag_search_monitor" << QJsonValue(QJsonValue::Null) << false;
    QTest::newRow("monitor missing") << "tag_search_monitor" << QJsonValue(QJsonValue::Undefined) << false;
}

void TestProjectFile::systemInfo()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(bool, accepted);

    const QString path = QStringLiteral("system_info/") + key;
    const QJsonObject project =
        value.isUndefined() ? withoutKey(newProject(), path) : withValue(newProject(), path, value);
    FileManager manager;
    bool deviceList = true, coordination = true, monitor = true;
    QCOMPARE(manager.importSystemInfoProject(project, deviceList, coordination, monitor), accepted);

    ProjectContents contents;
    QCOMPARE(manager.importProjectObject(project, contents), accepted);
    if (!accepted) {
        // Nothing is handed on from a failed reading.
        QVERIFY(!contents.preferences);
        QVERIFY(!contents.projectProperties);
    }
}

void TestProjectFile::failingSectionEndsReading_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("value"); // Undefined: the key is removed
    QTest::addColumn<bool>("preferencesRead");

    QTest::newRow("system_info not an object") << "system_info" << QJsonValue(1) << false;
    QTest::newRow("device_list_info missing")
        << "device_list_info" << QJsonValue(QJsonValue::Undefined) << false;
    QTest::newRow("channel_list_info an array") << "channel_list_info" << QJsonValue(QJsonArray()) << false;
    QTest::newRow("tv_channel_setting an object")
        << "tv_channel_setting" << QJsonValue(QJsonObject()) << false;
    QTest::newRow("monitor_window missing") << "monitor_window" << QJsonValue(QJsonValue::Undefined) << false;
    QTest::newRow("app_setting without update")
        << "app_setting/update" << QJsonValue(QJsonValue::Undefined) << true;
    QTest::newRow("project_properties missing")
        << "project_properties" << QJsonValue(QJsonValue::Undefined) << true;
    QTest::newRow("venue_information missing")
        << "project_properties/venue_information" << QJsonValue(QJsonValue::Undefined) << true;
}

void TestProjectFile::failingSectionEndsReading()
{
    QFETCH(QString, path);
    QFETCH(QJsonValue, value);
    QFETCH(bool, preferencesRead);

    const QJsonObject project =
        value.isUndefined() ? withoutKey(newProject(), path) : withValue(newProject(), path, value);
    FileManager manager;
    QSignalSpy errors(&manager, &FileManager::errorFromFileManager);
    ProjectContents contents;
    QVERIFY(!manager.importProjectObject(project, contents));
    QCOMPARE(errors.count(), 0); // the caller reports (10, 5)
    // Sections after the failing one are not read.
    if (!preferencesRead)
        QVERIFY(!contents.preferences);
    QVERIFY(!contents.projectProperties || path.startsWith(QLatin1String("project_properties")));
}

void TestProjectFile::unreadableFileIsNotParsed()
{
    QTemporaryDir dir;
    FileManager manager;
    ProjectContents contents;
    QVERIFY(!manager.importProject(dir.filePath(QStringLiteral("none.splproj")), contents));
    const QString broken = dir.filePath(QStringLiteral("broken.splproj"));
    QVERIFY(writeBytes(broken, ProjectWriter::projectText(newProject()).left(200)));
    QVERIFY(!manager.importProject(broken, contents));
    const QString wrongExtension = dir.filePath(QStringLiteral("p.json"));
    QVERIFY(writeBytes(wrongExtension, ProjectWriter::projectText(newProject())));
    QVERIFY(!manager.importProject(wrongExtension, contents));
}

void TestProjectFile::projectName_data()
{
    QTest::addColumn<QString>("filePath");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "/a/b/Arena.splproj"
                           << "Arena";
    QTest::newRow("dots inside") << "/a/Arena v1.2.splproj"
                                 << "Arena v1.2";
    QTest::newRow("31 characters cut") << QString("/x/") + QString(31, 'n') + ".splproj" << QString(30, 'n');
    QTest::newRow("spaces trimmed") << "/x/  Hall  .splproj"
                                    << "Hall";
}

void TestProjectFile::projectName()
{
    QFETCH(QString, filePath);
    QFETCH(QString, name);
    const QString result = ProjectWriter::projectNameFromFilePath(filePath);
    QCOMPARE(result, name);
    QVERIFY(ProjectWriter::isValidProjectName(result));

    // A project saved under that name opens again.
    ProjectProperties properties;
    properties.setProjectname(result);
    ProjectSources sources;
    sources.projectProperties = &properties;
    FileManager manager;
    ProjectContents contents;
    QVERIFY(manager.importProjectObject(ProjectWriter::buildProjectObject(sources), contents));
    QCOMPARE(contents.projectProperties->projectname(), name);
}

QTEST_GUILESS_MAIN(TestProjectFile)
#include "tst_projectfile.moc"
