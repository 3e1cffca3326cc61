// The project file frame: what a save writes, and the reading of its
// sections into staging records.

#include "fixture_files.h"
#include "tests/support/expectedwarning.h"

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

// Builds projects with ProjectWriter and reads them with FileManager, so that the writer and the
// reader are checked against each other. Most tests start from a new project, change one value or
// key and look at the verdict and at what is left in the ProjectContents. The digest and the
// writing in pieces are checked on the writer alone, with projects that have units in their device
// list.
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
    void digestCountsWhatTheUserChanged_data();
    void digestCountsWhatTheUserChanged();
    void textInPiecesIsTheWholeText_data();
    void textInPiecesIsTheWholeText();
    void textInPiecesStopsAtAFailedPiece();

private:
    // A ProjectSources with nothing set is enough for a complete project: the reader accepts the
    // result, so tests can use it as their valid starting point.
    static QJsonObject newProject() { return ProjectWriter::buildProjectObject(ProjectSources()); }
    // Created in initTestCase and deleted in cleanupTestCase, which Qt Test runs once before and
    // once after all tests.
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

    // Neither a UTF-8 byte order mark nor carriage returns may be in the text, so it is the same
    // on every platform.
    QVERIFY(!text.startsWith("\xEF\xBB\xBF"));
    QVERIFY(!text.contains('\r'));
    QVERIFY(text.startsWith("{\n    \"")); // indented by four spaces

    // The top-level keys stand in the file in ascending order.
    const QJsonObject project = QJsonDocument::fromJson(text).object();
    const QStringList expected = {
        "app_setting", "app_ver",        "channel_list_info",  "date",           "device_list_info",
        "exclusions",  "frequency_plan", "inclusions",         "monitor_window", "project_properties",
        "system_info", "time",           "tv_channel_setting", "user_scan"};
    // QJsonObject returns its keys sorted whatever the file looks like, so this checks only which
    // keys exist. Their order in the text is checked by the loop below.
    QCOMPARE(project.keys(), expected);
    int last = -1;
    for (const QString &key : expected) {
        // A line break, exactly four spaces and the key match only at the top level, since nested
        // keys are indented further. A missing key gives -1, which is never greater than last, so
        // it fails even as the first one.
        const int at = text.indexOf("\n    \"" + key.toUtf8() + "\":");
        QVERIFY2(at > last, qPrintable(key));
        last = at;
    }

    QCOMPARE(project.value("app_ver").toString(), QStringLiteral("0.96.0"));
    // Checked against the literal as well as the constant, so a changed APP_VERSION has to be
    // confirmed in this test.
    QCOMPARE(project.value("app_ver").toString(), APP_VERSION);
    // The values depend on the moment of the run, so only their format is checked.
    QVERIFY(QDate::fromString(project.value("date").toString(), Qt::ISODate).isValid());
    QVERIFY(QTime::fromString(project.value("time").toString(), Qt::ISODateWithMs).isValid());
    const QJsonObject systemInfo = project.value("system_info").toObject();
    QCOMPARE(systemInfo.value("tag_search_devicelist"), QJsonValue(1));
    QCOMPARE(systemInfo.value("tag_search_frequency_coordination"), QJsonValue(1));
    QCOMPARE(systemInfo.value("tag_search_monitor"), QJsonValue(1));
    // Even a new project carries one TV channel entry.
    QCOMPARE(project.value("tv_channel_setting").toArray().size(), 1);
}

void TestProjectFile::savedProjectOpensAgain()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("New Project.splproj"));
    FileManager manager;
    QSignalSpy errors(&manager, &FileManager::errorFromFileManager);
    QVERIFY(manager.writeFileFromQObject(path, ProjectWriter::projectText(newProject())));

    // Goes through the same steps as opening a file: the check of the file first, then the reading
    // into the staging record.
    QVERIFY(manager.checkCorrectImportFile(path, FileManager::idProject));
    ProjectContents contents;
    QVERIFY(manager.importProject(path, contents));
    // The spy has watched since before the write, so this covers writing, checking and reading
    // together.
    QCOMPARE(errors.count(), 0);
    QVERIFY(contents.preferences);
    QVERIFY(contents.projectProperties);
    QCOMPARE(contents.projectProperties->projectname(), QStringLiteral("New Project"));
    QVERIFY(contents.tagSearchDeviceList && contents.tagSearchFrequencyCoordination &&
            contents.tagSearchMonitor);
}

// The two flags set to false matter most here: a new project writes 1 for all three, so false can
// only come back if it was really written and read.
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

    // The sources only point to the local objects above, which therefore have to live until
    // buildProjectObject has returned.
    ProjectSources sources;
    sources.tagSearchFrequencyCoordination = false;
    sources.tagSearchMonitor = false;
    sources.preferences = &preferences;
    sources.projectProperties = &properties;
    sources.tagList = &tags;
    const QJsonObject project = ProjectWriter::buildProjectObject(sources);
    // The tag is followed only as far as the written object; the checks after the import do not
    // look at it.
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

// A flag has to be the number 0 or 1. Other numbers, fractions, text, booleans, null and a missing
// key are all refused, none of them converted or replaced by a default.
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
    // Undefined cannot be stored in a JSON object, so the rows use it to say that the key is to be
    // removed.
    const QJsonObject project =
        value.isUndefined() ? withoutKey(newProject(), path) : withValue(newProject(), path, value);
    FileManager manager;
    bool deviceList = true, coordination = true, monitor = true;
    QCOMPARE(manager.importSystemInfoProject(project, deviceList, coordination, monitor), accepted);

    ProjectContents contents;
    // The same project goes through the reader of this one section and through the reader of the
    // whole project, and both have to come to the same verdict.
    QCOMPARE(manager.importProjectObject(project, contents), accepted);
    if (!accepted) {
        // Nothing is handed on from a failed reading.
        QVERIFY(!contents.preferences);
        QVERIFY(!contents.projectProperties);
    }
}

// The rows follow the order in which the sections are read. Preferences come from app_setting, so
// a failure up to monitor_window must leave them unread.
void TestProjectFile::failingSectionEndsReading_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("value"); // Undefined: the key is removed
    QTest::addColumn<bool>("preferencesRead");
    QTest::addColumn<QString>("refusal"); // the failure trace of the section, if any

    QTest::newRow("system_info not an object") << "system_info" << QJsonValue(1) << false << "";
    QTest::newRow("device_list_info missing")
        << "device_list_info" << QJsonValue(QJsonValue::Undefined) << false << "";
    QTest::newRow("channel_list_info an array")
        << "channel_list_info" << QJsonValue(QJsonArray()) << false << "";
    QTest::newRow("tv_channel_setting an object")
        << "tv_channel_setting" << QJsonValue(QJsonObject()) << false
        << "importTVchannelSettingInfo: wrong or missing key tv_channel_setting";
    QTest::newRow("monitor_window missing")
        << "monitor_window" << QJsonValue(QJsonValue::Undefined) << false << "";
    // True means only that the test makes no claim about the preferences; it does not require them
    // to be there.
    QTest::newRow("app_setting without update")
        << "app_setting/update" << QJsonValue(QJsonValue::Undefined) << true << "";
    QTest::newRow("project_properties missing")
        << "project_properties" << QJsonValue(QJsonValue::Undefined) << true << "";
    QTest::newRow("venue_information missing")
        << "project_properties/venue_information" << QJsonValue(QJsonValue::Undefined) << true << "";
}

void TestProjectFile::failingSectionEndsReading()
{
    QFETCH(QString, path);
    QFETCH(QJsonValue, value);
    QFETCH(bool, preferencesRead);
    QFETCH(QString, refusal);

    const QJsonObject project =
        value.isUndefined() ? withoutKey(newProject(), path) : withValue(newProject(), path, value);
    FileManager manager;
    QSignalSpy errors(&manager, &FileManager::errorFromFileManager);
    ProjectContents contents;
    // Announced only for the row that names a message, and before the call that produces it.
    if (!refusal.isEmpty())
        expectFailureTrace(refusal);
    QVERIFY(!manager.importProjectObject(project, contents));
    QCOMPARE(errors.count(), 0); // the caller reports (10, 5)
    // Sections after the failing one are not read.
    if (!preferencesRead)
        QVERIFY(!contents.preferences);
    // Project properties may be present only if the failure lies in their own section, as with
    // venue_information missing, where reading has already got that far.
    QVERIFY(!contents.projectProperties || path.startsWith(QLatin1String("project_properties")));
}

// Three files that are refused at different points: one that does not exist, one whose JSON is cut
// off, and one that is whole but has the wrong extension.
void TestProjectFile::unreadableFileIsNotParsed()
{
    expectFailureTrace(QStringLiteral("cannot open: "));
    expectFailureTrace(QStringLiteral("not a JSON object: "));
    expectFailureTrace(QStringLiteral("wrong extension: "));
    QTemporaryDir dir;
    FileManager manager;
    ProjectContents contents;
    QVERIFY(!manager.importProject(dir.filePath(QStringLiteral("none.splproj")), contents));
    const QString broken = dir.filePath(QStringLiteral("broken.splproj"));
    // The first 200 bytes end in the middle of the object, so its braces are never closed and the
    // parser cannot return an object.
    QVERIFY(writeBytes(broken, ProjectWriter::projectText(newProject()).left(200)));
    QVERIFY(!manager.importProject(broken, contents));
    const QString wrongExtension = dir.filePath(QStringLiteral("p.json"));
    // The content is a valid project, which leaves the extension as the only ground for refusing
    // it.
    QVERIFY(writeBytes(wrongExtension, ProjectWriter::projectText(newProject())));
    QVERIFY(!manager.importProject(wrongExtension, contents));
}

// Only the last suffix is removed, so "Arena v1.2.splproj" keeps its ".2". Outer spaces go, and a
// name is cut to 30 characters.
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
    // Whatever the file is called, the name derived from it has to be one the reader accepts.
    // Otherwise a project could be saved that does not open again, which the import below checks
    // in full.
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

namespace {

// The value at path (object keys, array indexes as numbers) replaced.
QJsonValue replacedAt(const QJsonValue &node, const QStringList &path, const QJsonValue &value)
{
    // End of the recursion: nothing is left of the path, so the new value takes the place of this
    // node.
    if (path.isEmpty())
        return value;
    const QStringList rest = path.mid(1);
    bool isIndex = false;
    // A part that reads as a number is taken as an array index. An object key made of digits can
    // therefore not be addressed.
    const int index = path.first().toInt(&isIndex);
    if (isIndex) {
        QJsonArray array = node.toArray();
        // JSON nodes are copies, so the change is made in the copy and each level returns its own
        // changed container to the one above. The index has to exist already; the array is not
        // extended.
        array[index] = replacedAt(array.at(index), rest, value);
        return array;
    }
    QJsonObject object = node.toObject();
    // A key that does not exist is added, and a missing object on the way starts out empty. This
    // is how rows can set keys the fixture does not have, such as the tile's "channel_id".
    object.insert(path.first(), replacedAt(object.value(path.first()), rest, value));
    return object;
}

// A project with a receiver, a charger and a monitor page with a tile, in
// the form the writer gives them.
QJsonObject projectWithUnits()
{
    // The same port goes into the charger and into the tile, so one set of values covers the
    // charge state in both places.
    const QJsonObject port{{"port_number", 1},    {"port_status", 1},   {"err_status", 0},
                           {"charger_status", 0}, {"charger_rate", 60}, {"charger_time", 45}};
    const QJsonObject charger{
        {"model", "KLV-PWR6N"},
        {"device_id", 2},
        {"channel_list", QJsonArray{QJsonObject{{"chager_number", 1},
                                                {"charger_status", 1},
                                                {"name_label", "CHARGER1"},
                                                {"port_cnt", 1},
                                                {"port_list", QJsonArray{port}},
                                                {"ch_tag_list", QJsonArray()}}}},
        {"device_settings",
         QJsonObject{
             {"system", QJsonObject{{"name_label", "CHARGER1"},
                                    {"version_info", QJsonObject{{"channel_list", QJsonArray()}}}}}}}};
    // A frequency, a name and a setting stand next to the firmware version and the unit mode, so
    // that values the user sets and values the unit reports lie close together.
    const QJsonObject receiver{
        {"model", "KLV-Q7740"},
        {"device_id", 1},
        {"channel_list", QJsonArray{QJsonObject{{"ch_id", 0}, {"ch_name", "VOX"}, {"frequency", 514100}}}},
        {"device_settings",
         QJsonObject{
             {"system", QJsonObject{{"display_brightness", 2},
                                    {"version_info", QJsonObject{{"fw_ver", "1.0"}, {"mod", ""}}}}}}}};
    const QJsonObject tile{{"device_id", 1},
                           {"channel_name", "VOX"},
                           {"frequency", 514100},
                           {"audio_value", 5},
                           {"rx_value_a", 7},
                           {"batt_remain", 3},
                           {"mute_sts", 0},
                           {"matched_status", 1},
                           {"device_power_status", 1},
                           {"port_list", QJsonArray{port}}};
    const QJsonObject group{{"mon_pos", QJsonObject{{"pos_x", 0}, {"pos_y", 0}}},
                            {"mon_group", QJsonObject{{"group_name", "Vocals"}}},
                            {"mon_devices", QJsonArray{tile}}};
    QJsonObject project = ProjectWriter::buildProjectObject(ProjectSources());
    // The receiver has to stay at index 0 and the charger at index 1, because the paths of the
    // data rows address them by these numbers.
    project =
        replacedAt(project, {"device_list_info", "device_list"}, QJsonArray{receiver, charger}).toObject();
    // A copy of the section: it is filled and then inserted again below, which replaces the old
    // one.
    QJsonObject monitor = project.value("monitor_window").toObject();
    // Page and group carry just a few keys. That is enough, as this project is only given to the
    // digest and never to the reader.
    monitor.insert("mon_page_list",
                   QJsonArray{QJsonObject{{"name", "Stage"}, {"mon_device_list", QJsonArray{group}}}});
    project.insert("monitor_window", monitor);
    return project;
}

} // namespace

// The digest has to ignore what the units report by themselves, or a project would count as
// changed just because a battery runs down. What the user sets has to change it. Each row alters a
// single value.
void TestProjectFile::digestCountsWhatTheUserChanged_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("changed");
    // Both prefixes end in a slash and lead to a place in the fixture: an index for the unit comes
    // next, while the tile prefix already points at the first tile.
    const QString unit = QStringLiteral("device_list_info/device_list/");
    const QString tile = QStringLiteral("monitor_window/mon_page_list/0/mon_device_list/0/mon_devices/0/");
    // What the units report of themselves.
    QTest::newRow("bay rate") << unit + "1/channel_list/0/port_list/0/charger_rate" << QJsonValue(41)
                              << false;
    QTest::newRow("bay time") << unit + "1/channel_list/0/port_list/0/charger_time" << QJsonValue(89)
                              << false;
    QTest::newRow("bay status") << unit + "1/channel_list/0/port_list/0/port_status" << QJsonValue(0)
                                << false;
    QTest::newRow("charger unit status")
        << unit + "1/channel_list/0/charger_status" << QJsonValue(0) << false;
    QTest::newRow("unit mode") << unit + "0/device_settings/system/version_info/mod" << QJsonValue("1")
                               << false;
    QTest::newRow("firmware") << unit + "0/device_settings/system/version_info/fw_ver" << QJsonValue("1.1")
                              << false;
    QTest::newRow("tile level") << tile + "audio_value" << QJsonValue(9) << false;
    QTest::newRow("tile RF") << tile + "rx_value_a" << QJsonValue(2) << false;
    QTest::newRow("tile battery") << tile + "batt_remain" << QJsonValue(1) << false;
    QTest::newRow("tile mute") << tile + "mute_sts" << QJsonValue(1) << false;
    QTest::newRow("tile link") << tile + "matched_status" << QJsonValue(0) << false;
    QTest::newRow("tile bay rate") << tile + "port_list/0/charger_rate" << QJsonValue(41) << false;
    // The two notification keys are not in the fixture, so these rows add a key. One that only
    // appears must not count as a change either.
    QTest::newRow("tile charge rate notification")
        << tile + "remote_charge_rate_notification" << QJsonValue(1) << false;
    QTest::newRow("tile charge time notification")
        << tile + "remote_charge_time_notification" << QJsonValue(1) << false;
    // What the user set.
    QTest::newRow("channel name") << unit + "0/channel_list/0/ch_name" << QJsonValue("LEAD") << true;
    QTest::newRow("frequency") << unit + "0/channel_list/0/frequency" << QJsonValue(514200) << true;
    QTest::newRow("a setting") << unit + "0/device_settings/system/display_brightness" << QJsonValue(3)
                               << true;
    QTest::newRow("charger label") << unit + "1/channel_list/0/name_label" << QJsonValue("BAY") << true;
    QTest::newRow("tile frequency") << tile + "frequency" << QJsonValue(514200) << true;
    // Also a key the fixture lacks, but one that counts: its appearance alone has to change the
    // digest.
    QTest::newRow("tile channel") << tile + "channel_id" << QJsonValue(3) << true;
    QTest::newRow("group name") << "monitor_window/mon_page_list/0/mon_device_list/0/mon_group/group_name"
                                << QJsonValue("Band") << true;
    QTest::newRow("project notes") << "project_properties/notes" << QJsonValue("edited") << true;
}

void TestProjectFile::digestCountsWhatTheUserChanged()
{
    QFETCH(QString, path);
    QFETCH(QJsonValue, value);
    QFETCH(bool, changed);
    const QJsonObject saved = projectWithUnits();
    const QJsonObject now = replacedAt(saved, path.split('/'), value).toObject();
    // Makes sure the row really altered the project. Without it, a row that sets the value already
    // there would pass as "not changed" and prove nothing.
    QVERIFY(now != saved);
    QCOMPARE(ProjectWriter::projectDigest(now) != ProjectWriter::projectDigest(saved), changed);
}

// The test functions defined below still run, because Qt Test finds them through the slots
// declared in the class.
QTEST_GUILESS_MAIN(TestProjectFile)
namespace {
// A project whose device list is the given value.
QJsonObject projectWithUnits(const QJsonValue &units, const QJsonObject &sectionExtra = QJsonObject())
{
    QJsonObject project = ProjectWriter::buildProjectObject(ProjectSources());
    // Replaces the whole device_list_info section, so only the extra keys and the list are in it
    // afterwards.
    QJsonObject section = sectionExtra;
    // Inserted last, so the given units win over a "device_list" in the extra keys. The value may
    // be anything, not just an array, which the rows use for a project without a proper list.
    section.insert(QStringLiteral("device_list"), units);
    project.insert(QStringLiteral("device_list_info"), section);
    return project;
}

QJsonObject unit(int id, const QString &name)
{
    // Empty arrays and objects, arrays within arrays and objects several levels deep are all in
    // here, because the indentation of a unit written on its own could go wrong at any of them.
    return QJsonObject{
        {"device_id", id},
        {"name", name},
        {"device_settings", QJsonObject{{"groups", QJsonArray{}},
                                        {"empty", QJsonObject{}},
                                        {"levels", QJsonArray{1, -2.5, QJsonArray{3, 4}}},
                                        {"nested", QJsonObject{{"a", QJsonObject{{"b", 1}}}}}}},
        {"channel_list", QJsonArray{QJsonObject{{"ch", 1}}, QJsonObject{}}}};
}

// Collects the pieces in the order they arrive and counts them. The callback returns true to ask
// for more.
QByteArray inPieces(const QJsonObject &project, int *pieces = nullptr)
{
    QByteArray text;
    int count = 0;
    ProjectWriter::writeProjectText(project, [&](const QByteArray &piece) {
        text += piece;
        ++count;
        return true;
    });
    if (pieces)
        *pieces = count;
    return text;
}
} // namespace

// The count follows from the list: one piece up to the first unit, one per unit and one for the
// rest, so 1 unit gives 3 and 3 units give 5. If the list is empty, not an array or holds
// something other than objects, the whole text comes as one piece.
void TestProjectFile::textInPiecesIsTheWholeText_data()
{
    QTest::addColumn<QJsonObject>("project");
    QTest::addColumn<int>("pieces");
    QTest::newRow("new project, no units") << newProject() << 1;
    QTest::newRow("one unit") << projectWithUnits(QJsonArray{unit(1, "A")}) << 3;
    // "aaa" sorts before "device_list" and "tag_list" after it, so there is text of the section on
    // both sides of the units. The second name brings characters of several bytes, quotes and a
    // line break, which need encoding or escaping.
    QTest::newRow("three units, other keys before and after the list")
        << projectWithUnits(
               QJsonArray{unit(1, "A"), unit(2, QStringLiteral("ワイヤレス \"1\"\n")), unit(3, "")},
               QJsonObject{{"aaa", 1}, {"tag_list", QJsonArray{QJsonObject{{"name", "t"}}}}})
        << 5;
    // An object without keys still counts as a unit and gets its own piece.
    QTest::newRow("an empty unit") << projectWithUnits(QJsonArray{QJsonObject{}}) << 3;
    // The number 2 is no unit, so even the valid unit beside it is not written separately.
    QTest::newRow("a list of other values") << projectWithUnits(QJsonArray{unit(1, "A"), 2}) << 1;
    QTest::newRow("no list") << projectWithUnits(QJsonObject{}) << 1;
    QJsonObject withoutSection = newProject();
    withoutSection.remove(QStringLiteral("device_list_info"));
    QTest::newRow("no section") << withoutSection << 1;
}

void TestProjectFile::textInPiecesIsTheWholeText()
{
    // Byte for byte the text of the whole object, the units a piece each.
    QFETCH(QJsonObject, project);
    QFETCH(int, pieces);
    int count = 0;
    const QByteArray text = inPieces(project, &count);
    // The writing in pieces has to match projectText to the byte; a difference of one space or
    // comma at a seam fails here.
    QCOMPARE(text, ProjectWriter::projectText(project));
    QCOMPARE(count, pieces);
}

// Lets each of the five pieces fail in turn: the start, the three units and the end.
void TestProjectFile::textInPiecesStopsAtAFailedPiece()
{
    const QJsonObject project = projectWithUnits(QJsonArray{unit(1, "A"), unit(2, "B"), unit(3, "C")});
    for (int failing = 0; failing < 5; ++failing) {
        int asked = 0;
        // The callback refuses the piece whose number equals failing. With failing = 2, pieces 0
        // and 1 are taken, piece 2 is refused, and asked stands at 3.
        const bool written =
            ProjectWriter::writeProjectText(project, [&](const QByteArray &) { return asked++ != failing; });
        QVERIFY(!written);
        // One more call would mean that writing went on after the refusal, leaving a gap in the
        // text.
        QCOMPARE(asked, failing + 1);
    }
}

#include "tst_projectfile.moc"
