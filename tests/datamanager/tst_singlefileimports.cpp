/*
 * Drives import and export through one DataManager per test case: a file is written, the state is
 * emptied or altered, and the file is read back, so that what is found afterwards must have come
 * from it. Outcomes are read from the return value, from the processSuccess and
 * errorFromFileManager signals, and from the UserSettingFrequency object, walk test results and
 * device library the manager hands out. The scan threshold and step are globals shared by the
 * whole process, not part of the manager, which is why they are reset along with it. Refused
 * content must leave all the checked state as it was, and the last case covers the catalogue in
 * the database over two starts.
 */
#include "coordination/coordinationglobals.h"
#include "coordination/exclusion.h"
#include "coordination/inclusion.h"
#include "coordination/scandata.h"
#include "coordination/tvchannelsetting.h"
#include "coordination/userscan.h"
#include "coordination/usersettingfrequency.h"
#include "datamanager/datamanager.h"
#include "files/filemanager.h"
#include "fixture_datamanager.h"
#include "model/band.h"
#include "model/devicelibrary.h"
#include "model/manufacture.h"
#include "model/model.h"
#include "model/plot.h"
#include "model/walktestresult.h"
#include "storage/databasemanager.h"
#include "tests/support/expectedwarning.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

// The single files of the coordination screens, the walk test and the model
// profiles through the data manager, and the built-in catalogue at first start.
class TestSingleFileImports : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around every test function and again for every data row,
    // so no row sees the manager of the one before.
    void init();
    void cleanup();
    void exclusionsAndInclusions();
    void userScanAndTvSetting();
    // Qt Test pairs a slot ending in _data with the slot of the same name without it; renaming one
    // alone would leave the QFETCH calls without their columns.
    void userScanRoundTripKeepsTheRows_data();
    void userScanRoundTripKeepsTheRows();
    void userScanExportWritesTheTraceStep_data();
    void userScanExportWritesTheTraceStep();
    void badContentChangesNothing_data();
    void badContentChangesNothing();
    void walkTest();
    void partialFilesRoundTrip();
    void builtInCatalogueAtFirstStart();

private:
    QString write(const QString &name, const QByteArray &text);
    // Members are destroyed in reverse order of declaration, so the manager also goes before the
    // fixture when the test object itself is destroyed.
    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
};

void TestSingleFileImports::init()
{
    // The cases below overwrite USER_SCAN_THRESHOLD and USER_SCAN_STEP and cleanup() does not
    // restore them; without this reset a value would leak into the next case.
    CoordinationGlobals::resetToDefaults();
    m_fixture = std::make_unique<DataManagerFixture>();
    m_manager = std::make_unique<DataManager>();
}

void TestSingleFileImports::cleanup()
{
    // Reverse order of init(): the manager is taken down while the fixture it was created under
    // still exists.
    m_manager.reset();
    m_fixture.reset();
}

// Puts the text into a file of the fixture and returns its path. The local QFile closes when the
// function returns, so the content is flushed before a caller hands the path to an import.
QString TestSingleFileImports::write(const QString &name, const QByteArray &text)
{
    const QString path = m_fixture->filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}

void TestSingleFileImports::exclusionsAndInclusions()
{
    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    settings->addExclusionRunning("Stage", 1, 500.0, 520.0, true, "n", true);
    settings->addInclusionRunning("Band A", 21, 1, 470.0, 478.0, "", true);
    // Created after the entries are added, so it counts the two exports and nothing earlier.
    QSignalSpy success(m_manager.get(), &DataManager::processSuccess);
    m_manager->exportExclusion(m_fixture->filePath("ex.json"));
    m_manager->exportInclusion(m_fixture->filePath("in.json"));
    QCOMPARE(success.count(), 2);
    // The first argument tells the kind of file, with the same numbers badContentChangesNothing()
    // uses: 4 for exclusions, 5 for inclusions. The second is 7 for both successful exports.
    QCOMPARE(success.at(0), (QList<QVariant>{4, 7}));
    QCOMPARE(success.at(1), (QList<QVariant>{5, 7}));

    // With both lists emptied, the first() calls below can only meet entries that came from the
    // files. For the inclusions this matters most, as an entry still held would be the first one.
    settings->clearExclusionRunning();
    settings->clearInclusionRunning();
    QVERIFY(m_manager->importExclusion(m_fixture->filePath("ex.json")));
    QVERIFY(m_manager->importInclusion(m_fixture->filePath("in.json")));
    const Exclusion *ex = settings->getListExclusionRunning().first();
    QCOMPARE(ex->exclusionName(), QString("Stage"));
    QCOMPARE(ex->freqEnd(), 520.0);
    QVERIFY(ex->im());
    const Inclusion *in = settings->getListInclusionRunning().first();
    QCOMPARE(in->tvCh(), 21);
    QCOMPARE(in->freqStart(), 470.0);
}

void TestSingleFileImports::userScanAndTvSetting()
{
    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    // Scan frequencies are in Hz (470000000.0 is 470 MHz), unlike the exclusions and inclusions,
    // which are given as 470.0 or 500.0.
    settings->insertUserScanSingle("Scan", 1, false, UserSettingFrequency::GenericDevice, true, 470000000.0,
                                   471000000.0, true);
    settings->addDataUserScanResult(470100000.0, -75);
    settings->getCurrentTVChannelSetting()->setAreaNameTVChannel("Europe");
    settings->getCurrentTVChannelSetting()->setNameTVChannel("Venue");
    USER_SCAN_THRESHOLD = -95;
    QSignalSpy success(m_manager.get(), &DataManager::processSuccess);
    m_manager->exportUserScanRunning(m_fixture->filePath("scan.json"));
    m_manager->exportTVChannelSetting(m_fixture->filePath("tv.json"), 0);
    QCOMPARE(success.count(), 2);

    // The settings pointer fetched above is used again after newProject(), so this test also
    // relies on that object surviving a new project.
    m_manager->newProject();
    // A value different from the exported -95, so the comparison after the import proves that the
    // threshold was read from the file.
    USER_SCAN_THRESHOLD = -50;
    QVERIFY(m_manager->importUserScanRunning(m_fixture->filePath("scan.json")));
    QCOMPARE(USER_SCAN_THRESHOLD, -95);
    QCOMPARE(settings->getListUserScanRunning().last()->freqEnd(), 471000000.0);
    QCOMPARE(settings->userScanPointCount(), 1);
    QCOMPARE(settings->getListANTUserScan().first(), -75);

    // Counted after newProject() and before the import, because the imported setting is added to
    // those already held rather than replacing them.
    const int before = settings->getListTVChannelSetting().size();
    QVERIFY(m_manager->importTVChannelSetting(m_fixture->filePath("tv.json")));
    QCOMPARE(settings->getListTVChannelSetting().size(), before + 1);
    QCOMPARE(settings->getListTVChannelSetting().last()->nameTVChannel(), QString("Venue"));

    // A spectrum text file becomes the scan's points.
    const QString trace = write("trace.txt", "470.2 -85.7\n480 -60\n");
    // The trace replaces the points: the scan imported above held one, and the count becomes 2,
    // not 3. The text is in MHz and the scan in Hz, so the last line's 480 gives an end of
    // 480000000.
    QVERIFY(m_manager->importGraphOnUserScan(trace));
    QCOMPARE(settings->userScanPointCount(), 2);
    QCOMPARE(settings->getUserScanFreqEnd(), 480000000);

    // Out of order: the points come out sorted by frequency, equal
    // frequencies in the file's order.
    const QString mixed = write("mixed.txt", "480 -60\n470.2 -85\n480 -61\n475 -70\n");
    // Sorted by frequency the levels are -85 (470.2), -70 (475), then -60 and -61, both at 480. An
    // unstable sort could swap the last two.
    QVERIFY(m_manager->importGraphOnUserScan(mixed));
    QCOMPARE(settings->getListANTUserScan(), (QVector<int>{-85, -70, -60, -61}));
}

void TestSingleFileImports::userScanRoundTripKeepsTheRows_data()
{
    // appliedBefore leaves an entry of an earlier scan in getListUserScan() while the working list
    // is empty; checkAll is the state of the check-all box that the rebuilt rows must take on.
    QTest::addColumn<bool>("appliedBefore");
    QTest::addColumn<bool>("checkAll");
    QTest::newRow("rows of a scan not yet applied") << false << true;
    QTest::newRow("other rows applied before") << true << true;
    QTest::newRow("check-all box cleared") << false << false;
}

// Compares the working rows before an export with those after the import, as text, since the
// display of a row is what has to survive and not the object behind it.
void TestSingleFileImports::userScanRoundTripKeepsTheRows()
{
    QFETCH(bool, appliedBefore);
    QFETCH(bool, checkAll);
    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    // Decides which points below form rows: -60, -55, -70 and -50 lie above -85, while -90, -95
    // and -99 lie below it and separate the runs.
    USER_SCAN_THRESHOLD = -85;
    if (appliedBefore) {
        // The entries of an earlier scan are the coordination's; a new scan
        // has emptied the working list.
        settings->addDataUserScanResult(600000000.0, -40);
        settings->updateUserScanFollowRSSI();
        settings->clearDataOfListUserScanResultTCP();
        settings->clearListThresholdOfUserScan();
        // Confirms the starting point: the applied list keeps its entry although the scan's
        // results and the working list were cleared. If both were empty, this row would test the
        // same as the first one.
        QCOMPARE(settings->getListUserScan().size(), 1);
        QCOMPARE(settings->getListUserScanRunning().size(), 0);
    }
    // Two runs above the threshold as a receiver reports them: a range of
    // three points and a single point.
    const QList<QPair<int, int>> points = {{470000000, -90}, {470100000, -60}, {470200000, -55},
                                           {470300000, -70}, {470400000, -95}, {470500000, -50},
                                           {470600000, -99}};
    // Every point is entered through both calls with the same frequency and level. The 100000
    // passed to addUserScanData equals the distance between neighbouring points, 100 kHz in Hz.
    for (const auto &point : points) {
        settings->addDataUserScanResult(point.first, point.second);
        settings->addUserScanData("127.0.0.1", "1", 100000, point.first, point.second);
    }
    // What a row shows: its name, a single frequency or a range.
    const auto shown = [](const UserScan *row) {
        // Type 1 is a range and shows both ends; otherwise only the start is shown. The format 'f'
        // with 0 decimals writes 470100000 in full, where the default format would give an
        // exponent.
        return row->type() == 1 ? QString("%1 %2-%3")
                                      .arg(row->bandName())
                                      .arg(row->freqStart(), 0, 'f', 0)
                                      .arg(row->freqEnd(), 0, 'f', 0)
                                : QString("%1 %2").arg(row->bandName()).arg(row->freqStart(), 0, 'f', 0);
    };
    QStringList before;
    for (const UserScan *row : settings->getListUserScanRunning())
        before << shown(row);
    // The points at 470.1, 470.2 and 470.3 MHz join into one range. The one at 470.4 MHz has -95
    // and ends it, so 470.5 MHz stands alone as the second row.
    QCOMPARE(before, QStringList({"Band Name 01 470100000-470300000", "Band Name 02 470500000"}));

    const QString path = m_fixture->filePath("rows.json");
    m_manager->exportUserScanRunning(path);
    // Set after the export, so the file is written the same way in all data rows and only the
    // import and the rebuild of the rows meet the cleared box.
    settings->setCheckBoxAllUserScan(checkAll);
    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
    QVERIFY(m_manager->importUserScanRunning(path));
    // What the RF Scan window does after a successful import.
    settings->userScanListRunningReceiverInitial();

    QStringList after;
    for (const UserScan *row : settings->getListUserScanRunning()) {
        after << shown(row);
        // Checked inside the loop, but a list without rows would skip it; the comparison of after
        // with before catches that case.
        QCOMPARE(row->modelProfile(), UserSettingFrequency::GenericDevice);
        QCOMPARE(row->checked(), checkAll);
    }
    QCOMPARE(after, before);
    // All seven points must come back, including the three below the threshold that belong to no
    // row.
    QCOMPARE(settings->userScanPointCount(), points.size());
    QCOMPARE(errors.count(), 0);
}

void TestSingleFileImports::userScanExportWritesTheTraceStep_data()
{
    // Both routes run with and without rows. A scan with every level below the threshold has
    // points but no row, so its step has to survive without one.
    QTest::addColumn<bool>("throughProject");
    QTest::addColumn<bool>("withRows");
    QTest::newRow("scan file, every level below the threshold") << false << false;
    QTest::newRow("scan file with rows") << false << true;
    QTest::newRow("project, every level below the threshold") << true << false;
    QTest::newRow("project with rows") << true << true;
}

// A trace taken at 25 kHz (401 points over 470-480 MHz) goes out to a scan
// file or a project and is read back by a program started afresh (step
// 100 kHz): the export of what was read says the trace's own step.
void TestSingleFileImports::userScanExportWritesTheTraceStep()
{
    QFETCH(bool, throughProject);
    QFETCH(bool, withRows);
    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    // The global step is in MHz, so 0.025 is 25 kHz; the exported file states the same step as 25.
    USER_SCAN_STEP = 0.025;
    USER_SCAN_THRESHOLD = -85;
    // The bound is inclusive: i = 400 gives 470000000 + 400 * 25000 = 480000000, the 401st point.
    // With rows, i from 200 to 209 (475.000 to 475.225 MHz) has -60, above the threshold of -85;
    // the rest has -100. These ten neighbours form a single row.
    for (int i = 0; i <= 400; ++i)
        settings->addDataUserScanResult(470000000.0 + i * 25000.0,
                                        withRows && i >= 200 && i < 210 ? -60 : -100);
    settings->updateUserScanFollowRSSI();
    QCOMPARE(settings->getListUserScan().size(), withRows ? 1 : 0);
    const QString source = m_fixture->filePath(throughProject ? "trace.splproj" : "trace.json");
    if (throughProject)
        QVERIFY(m_manager->exportProject(source));
    else
        m_manager->exportUserScanRunning(source);

    // Puts the step back to the default of 100 kHz and newProject() drops the trace. Without this,
    // the 25 expected at the end could simply be the global value set above.
    CoordinationGlobals::resetToDefaults();
    m_manager->newProject();
    QVERIFY(throughProject ? m_manager->importProject(source) : m_manager->importUserScanRunning(source));
    const QString path = m_fixture->filePath("again.json");
    m_manager->exportUserScanRunning(path);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject data = QJsonDocument::fromJson(file.readAll())
                                 .object()
                                 .value("user_scan")
                                 .toObject()
                                 .value("data_sets")
                                 .toObject();
    // The number of points is checked along with the step, so a trace thinned out to another
    // spacing would not pass.
    QCOMPARE(data.value("freq_list").toArray().size(), 401);
    QCOMPARE(data.value("step").toInt(), 25);
}

void TestSingleFileImports::badContentChangesNothing_data()
{
    // fileId selects the import to call and is also the first argument expected in the error
    // signal. An empty refusal means that the test picks the expected trace from the row's name
    // instead.
    QTest::addColumn<int>("fileId");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("refusal"); // the reader's failure trace, if any
    QTest::newRow("exclusions") << 4 << QByteArray(R"({"exclusions": {"ex_band_list": [{"enabled": 2}]}})")
                                << "importExclusionInfo: wrong or missing key ";
    QTest::newRow("inclusions") << 5 << QByteArray(R"({"inclusions": {"in_band_list": [{"id": -1}]}})")
                                << "importInclusionInfo: wrong or missing key ";
    QTest::newRow("tv") << 3 << QByteArray(R"({"tv_channel_setting": [{"name": 1}]})")
                        << "importTVchannelSettingInfo: wrong or missing key ";
    // Carries a threshold but lacks the rest. The test sets -77 first, so applying the -10 before
    // the whole file has been checked would show.
    QTest::newRow("user scan") << 6 << QByteArray(R"({"user_scan": {"threshold": -10}})")
                               << "importUserScanInfoExtend: wrong or missing key ";
    QTest::newRow("walk test") << 7 << QByteArray(R"({"walk_test_result": {}})")
                               << "list missing or no array: test_result_list";
    QTest::newRow("model profile") << 1 << QByteArray(R"({"model_profile": [{"detail_profiles": {}}]})")
                                   << "";
    // Shares id 6 with the user scan; the test tells the two apart by the extension of the file it
    // writes.
    QTest::newRow("spectrum text") << 6 << QByteArray("no points\n") << "";
    // A file without its list, or with another type there, would import
    // nothing (and empty the exclusions) while reporting success.
    QTest::newRow("exclusions without list")
        << 4 << QByteArray(R"({"exclusions": {}})") << "list missing or no array: ex_band_list";
    QTest::newRow("exclusions list an object") << 4 << QByteArray(R"({"exclusions": {"ex_band_list": {}}})")
                                               << "list missing or no array: ex_band_list";
    QTest::newRow("inclusions without list")
        << 5 << QByteArray(R"({"inclusions": {}})") << "list missing or no array: in_band_list";
    QTest::newRow("walk test list a number")
        << 7 << QByteArray(R"({"walk_test_result": {"test_result_list": 1}})")
        << "list missing or no array: test_result_list";
    // In a raw string the \n stays as a backslash and an n, so the JSON itself is valid and the
    // line break only appears in the name once it is parsed.
    QTest::newRow("exclusion name with line break")
        << 4
        << QByteArray(R"({"exclusions": {"ex_band_list": [{"enabled": 1, "name": "A\nB", "turning_type": 0,)"
                      R"( "freq_range": {"start": 500000}, "imd_source": 0}]}})")
        << "importExclusionInfo: wrong or missing key name";
}

void TestSingleFileImports::badContentChangesNothing()
{
    QFETCH(int, fileId);
    QFETCH(QByteArray, text);
    QFETCH(QString, refusal);
    // Expected traces are announced before the import runs, since the import is what writes them.
    if (!refusal.isEmpty())
        expectFailureTrace(refusal);
    // currentDataTag() returns a char pointer, so the text is compared with qstrcmp; a plain ==
    // between it and the literal would compare addresses.
    if (qstrcmp(QTest::currentDataTag(), "model profile") == 0)
        expectFailureTrace(QStringLiteral("model profile file refused: "));
    if (qstrcmp(QTest::currentDataTag(), "spectrum text") == 0)
        expectFailureTrace(QStringLiteral("spectrum file refused: "));
    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    // Gives a refused import something to destroy: an import that emptied the list before checking
    // its file would change the count taken below.
    settings->addExclusionRunning("Keep", 1, 500.0, 520.0, false, "", true);
    USER_SCAN_THRESHOLD = -77;
    const int exclusions = settings->getListExclusionRunning().size();
    const int manufacturers = m_manager->deviceLibrary()->getListModelProfile().size();
    const QString path =
        write(QTest::currentDataTag() == QByteArray("spectrum text") ? "t.txt" : "f.json", text);

    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
    // Starts as true so that a data row whose fileId has no case in the switch fails at
    // QVERIFY(!result) instead of passing untested.
    bool result = true;
    switch (fileId) {
    case 1:
        result = m_manager->importModelProfile(path, true, false);
        break;
    case 3:
        result = m_manager->importTVChannelSetting(path);
        break;
    case 4:
        result = m_manager->importExclusion(path);
        break;
    case 5:
        result = m_manager->importInclusion(path);
        break;
    case 6:
        // importGraphOnUserScan reads the text format and importUserScanRunning the JSON one; both
        // report their errors under id 6.
        result = path.endsWith(".txt") ? m_manager->importGraphOnUserScan(path)
                                       : m_manager->importUserScanRunning(path);
        break;
    case 7:
        result = m_manager->importWalkTest(path);
        break;
    }
    QVERIFY(!result);
    // Exactly one error per refused file, with 5 as its second argument whatever the kind; a
    // reader and its caller both reporting would make it two.
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first(), (QList<QVariant>{fileId, 5}));
    QCOMPARE(settings->getListExclusionRunning().size(), exclusions);
    QCOMPARE(USER_SCAN_THRESHOLD, -77);
    QCOMPARE(m_manager->deviceLibrary()->getListModelProfile().size(), manufacturers);
    QVERIFY(m_manager->walkTestResults().isEmpty());
}

void TestSingleFileImports::partialFilesRoundTrip()
{
    // Export -> import -> export: the second file is the first (but for
    // the moment of writing).
    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    // The entries differ on purpose in type, enabled state and note: a range beside a single
    // frequency whose end is -1.0, and a TV channel of -1 beside 21. A field lost on the way would
    // then show as a difference between the two files.
    settings->addExclusionRunning("Stage", 1, 500.0, 520.0, true, "left", true);
    settings->addExclusionRunning("Single", 0, 530.0, -1.0, false, "", false);
    settings->addInclusionRunning("Band A", -1, 1, 470.0, 480.0, "note", true);
    settings->addInclusionRunning("Band B", 21, 1, 481.0, 489.0, "", false);
    settings->insertUserScanSingle("Scan", 1, false, UserSettingFrequency::GenericDevice, true, 470000000.0,
                                   471000000.0, true);
    settings->addDataUserScanResult(470100000.0, -75);
    settings->addDataUserScanResult(470125000.0, -80);
    auto stripped = [](const QString &path) {
        QFile file(path);
        // An unreadable file gives an empty string, which the isEmpty() check in the loop turns
        // into a failure; otherwise two unreadable files would compare as equal.
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        QString text = QString::fromUtf8(file.readAll());
        // Removes whole lines such as "date": "..." with their optional comma, but only when
        // indented by exactly four spaces. Keys of the same name nested deeper stay and are
        // compared.
        text.remove(QRegularExpression(QStringLiteral("\n    \"(date|time)\": \"[^\"]*\",?")));
        return text;
    };
    // Pairs an export with its import so that one loop serves all three kinds. The lambdas capture
    // locals by reference and may only be called while this function runs.
    struct Kind
    {
        const char *name;
        std::function<void(const QString &)> exportFile;
        std::function<bool(const QString &)> importFile;
    };
    const Kind kinds[] = {
        {"exclusions", [&](const QString &p) { m_manager->exportExclusion(p); },
         [&](const QString &p) {
             // No clearing is needed first, as this import replaces the held exclusions; if it
             // added to them, the second file would list four entries instead of two.
             return m_manager->importExclusion(p);
         }},
        {"inclusions", [&](const QString &p) { m_manager->exportInclusion(p); },
         [&](const QString &p) {
             // Cleared so that the second export holds only what the file brought back, not the
             // original entries as well.
             settings->clearInclusionRunning();
             return m_manager->importInclusion(p);
         }},
        {"user scan", [&](const QString &p) { m_manager->exportUserScanRunning(p); },
         [&](const QString &p) {
             // The import adds its bands to those held: start from none.
             m_manager->newProject();
             return m_manager->importUserScanRunning(p);
         }},
    };
    // The two file names are reused for every kind. Exporting first and only then importing
    // ensures that a kind reads its own file and not the one left by the kind before.
    for (const Kind &kind : kinds) {
        const QString first = m_fixture->filePath(QStringLiteral("first.json"));
        const QString second = m_fixture->filePath(QStringLiteral("second.json"));
        kind.exportFile(first);
        QVERIFY2(kind.importFile(first), kind.name);
        kind.exportFile(second);
        QVERIFY2(!stripped(first).isEmpty(), kind.name);
        QCOMPARE(stripped(second), stripped(first));
    }
}

void TestSingleFileImports::walkTest()
{
    auto *result = new WalkTestResult;
    result->setModelName("KLV-Q7740");
    result->setBand("ZA1");
    result->setRx(1);
    result->setFrequency(512.05);
    // Needed for the export: a list with nothing selected is refused, as the end of this test
    // shows.
    result->setSelectedItem(true);
    auto *plot = new Plot;
    plot->setAntennaA(-60);
    plot->setAntennaB(-70);
    result->addPlot(plot);
    QList<WalkTestResult *> list{result};
    // Listens to the file manager itself, because the export is called on it directly with a list
    // of the test's own; the data manager holds no results yet.
    QSignalSpy success(m_manager->fileManager(), &FileManager::processSuccess);
    m_manager->fileManager()->exportWalkTest(m_fixture->filePath("walk.json"), list);
    QCOMPARE(success.count(), 1);
    // The result belongs to the test and is freed only after the export has reported success. What
    // is read below therefore comes from the file.
    delete result;

    QVERIFY(m_manager->importWalkTest(m_fixture->filePath("walk.json")));
    // Importing the same file twice adds a second result instead of replacing the first, and the
    // later one must get a higher id so that the two can be told apart.
    QVERIFY(m_manager->importWalkTest(m_fixture->filePath("walk.json")));
    const QList<WalkTestResult *> read = m_manager->walkTestResults();
    QCOMPARE(read.size(), 2);
    QVERIFY(read.at(1)->id() > read.at(0)->id());
    QCOMPARE(read.first()->frequency(), 512.05);
    QCOMPARE(read.first()->getPlotList().size(), 1);

    // Nothing selected: refused, not reported as exported.
    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
    // Clears the selection on the manager's own results through the pointers it returned, so the
    // export below finds two results but none selected.
    for (WalkTestResult *r : read)
        r->setSelectedItem(false);
    m_manager->exportWalkTest(m_fixture->filePath("none.json"));
    QCOMPARE(errors.count(), 1);
    // 7 is the walk test's id again; the second argument is 2 here, not the 5 reported for a file
    // with bad content.
    QCOMPARE(errors.first(), (QList<QVariant>{7, 2}));
}

void TestSingleFileImports::builtInCatalogueAtFirstStart()
{
    // A first start with an empty database loaded the catalogue into the
    // database; the library read from it knows every built-in band.
    m_manager->getDeviceLibraryDB();
    const QList<QObject *> library = m_manager->deviceLibrary()->getListModelProfile();
    QCOMPARE(library.size(), 2);
    int bands = 0;
    for (QObject *object : library) {
        for (const Model *model : qobject_cast<Manufacture *>(object)->models()) {
            for (const Band *band : model->bands()) {
                // Counted before the chargers are skipped, so the total of 11 below includes them
                // although their frequencies are not checked.
                ++bands;
                QVERIFY(band->isPresetData());
                if (band->deviceType() == "Battery Charger")
                    continue;
                // Usable for a coordination: a range, a step and a channel spacing.
                QVERIFY(band->freqStart() >= 150.0 && band->freqEnd() > band->freqStart());
                QVERIFY(band->stepSize() >= 1.0);
                // Tests the pointer before the next line uses it: a failed QVERIFY returns from
                // the test function, so a missing spacing ends as a failure and not as a crash.
                QVERIFY(band->filterChannelSpacing());
                QVERIFY(band->filterChannelSpacing()->standard() > 0.0);
            }
        }
    }
    // Guards the loops above, which would pass without checking anything if the models or bands
    // were missing.
    QCOMPARE(bands, 11);
    QCOMPARE(m_manager->getStartFreqValid("Brennick", "KLV-Q7740", "VA1"), 700.125);

    // A second start does not import again.
    m_manager.reset();
    m_manager = std::make_unique<DataManager>();
    m_manager->getDeviceLibraryDB();
    QCOMPARE(m_manager->deviceLibrary()->getListModelProfile().size(), 2);
}

// Runs the tests with a core application only, so no display is needed. The moc include after it
// is required because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSingleFileImports)
#include "tst_singlefileimports.moc"
