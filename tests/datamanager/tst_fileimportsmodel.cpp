// Imports into the model: what a failed import leaves, identifiers of
// repeated imports, the runs of a spectrum text file, and the power of the
// channels of units read from a file.

#include "common/constants.h"
#include "coordination/coordinationglobals.h"
#include "coordination/exclusion.h"
#include "coordination/inclusion.h"
#include "coordination/scandata.h"
#include "coordination/userscan.h"
#include "coordination/usersettingfrequency.h"
#include "datamanager/datamanager.h"
#include "files/filemanager.h"
#include "fixture_datamanager.h"
#include "model/band.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/device.h"
#include "model/devicelibrary.h"
#include "model/devicelist.h"
#include "model/manufacture.h"
#include "model/model.h"
#include "model/plot.h"
#include "model/walktestresult.h"
#include "storage/databasemanager.h"
#include "storage/preferenceinfor.h"
#include "storage/projectproperties.h"
#include "tests/support/expectedwarning.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// What the imports may change, counted.
struct ModelState
{
    // The zeros are only starting values. A kind of record added here must also be read in of(),
    // compared in operator== and printed in toString(), or a failed import could change it without
    // any test noticing.
    int devices = 0;
    int exclusions = 0;
    int inclusions = 0;
    int userScans = 0;
    int scanEntries = 0;
    int scanPoints = 0;
    int walkTests = 0;
    QString projectName;

    static ModelState of(DataManager *manager)
    {
        // The lists and the result points of the user scans come from the settings object, while
        // devices, walk tests and the project name hang on the manager itself. The snapshot copies
        // numbers and a string, so it stays valid after an import replaces the records.
        UserSettingFrequency *settings = manager->userSettingFrequency();
        ModelState state;
        state.devices = manager->deviceList()->getDevices().size();
        state.exclusions = settings->getListExclusionRunning().size();
        state.inclusions = settings->getListInclusionRunning().size();
        state.userScans = settings->getListUserScan().size();
        state.scanEntries = settings->getListUserScanRunning().size();
        state.scanPoints = settings->userScanPointCount();
        state.walkTests = manager->walkTestResults().size();
        state.projectName = manager->projectProperties()->projectname();
        return state;
    }
    bool operator==(const ModelState &o) const
    {
        // QCOMPARE calls this operator. It compares counts, not contents, so a kind of record is
        // only covered if it is present in a number that an import would change.
        return devices == o.devices && exclusions == o.exclusions && inclusions == o.inclusions &&
               userScans == o.userScans && scanEntries == o.scanEntries && scanPoints == o.scanPoints &&
               walkTests == o.walkTests && projectName == o.projectName;
    }
};

WalkTestResult *makeWalkTestResult()
{
    // The caller owns the result. Both users write their results to a file and then delete them,
    // so the manager only gets records that its own import created.
    auto *result = new WalkTestResult;
    result->setModelName("KLV-Q7740");
    result->setBand("ZA1");
    result->setRx(1);
    result->setFrequency(512.05);
    result->setSelectedItem(true);
    auto *plot = new Plot;
    plot->setAntennaA(-60);
    plot->setAntennaB(-70);
    result->addPlot(plot);
    return result;
}

char *toString(const ModelState &s)
{
    // QCOMPARE finds this overload because it shares the namespace of ModelState, and prints both
    // states when they differ. The text must be a heap copy: Qt Test frees it with delete[], and
    // the temporary byte array is gone at the end of the statement.
    return qstrdup(QStringLiteral("devices %1 exclusions %2 inclusions %3 scans %4 entries %5 points %6 "
                                  "walk tests %7 project %8")
                       .arg(s.devices)
                       .arg(s.exclusions)
                       .arg(s.inclusions)
                       .arg(s.userScans)
                       .arg(s.scanEntries)
                       .arg(s.scanPoints)
                       .arg(s.walkTests)
                       .arg(s.projectName)
                       .toUtf8()
                       .constData());
}

} // namespace

class TestFileImportsModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before and cleanup() after each test function and also each data row, so
    // no row sees records left by the one before it.
    void init();
    void cleanup();
    void failedImportKeepsTheModel_data();
    void failedImportKeepsTheModel();
    void repeatedListImportsRenumber();
    void walkTestsTwiceDouble();
    void spectrumRuns_data();
    void spectrumRuns();
    void spectrumRangesBounded();
    void spectrumRunNames();
    void spectrumStepIsTheTraces_data();
    void spectrumStepIsTheTraces();
    void secondSpectrumFileExtendsTheResult();
    void projectLockOpensAsSaved_data();
    void projectLockOpensAsSaved();
    void unitsReadTakeTheirBandsPower_data();
    void unitsReadTakeTheirBandsPower();
    void listedChannelsFollowTheUnitsReadAgain();

private:
    QString write(const QString &name, const QByteArray &text);
    void fillModel();
    // Declared before the manager so that, should cleanup() not have run, member destruction in
    // reverse order still takes the manager down first.
    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
};

void TestFileImportsModel::init()
{
    // The order counts: the globals are reset and the fixture is set up before the manager is
    // constructed, so that its constructor already meets both.
    CoordinationGlobals::resetToDefaults();
    m_fixture = std::make_unique<DataManagerFixture>();
    m_manager = std::make_unique<DataManager>();
}

void TestFileImportsModel::cleanup()
{
    // The reverse of init(): the manager goes while the fixture it was built on still exists.
    m_manager.reset();
    m_fixture.reset();
}

QString TestFileImportsModel::write(const QString &name, const QByteArray &text)
{
    // The path is returned even if the file could not be opened; the import under test then shows
    // the failure. The QFile is closed when the function returns, so the text is fully on disk
    // before the caller imports it.
    const QString path = m_fixture->filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}

// Something of every kind the imports touch.
void TestFileImportsModel::fillModel()
{
    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    auto *unit = new Device;
    unit->setId(1);
    unit->setModelName("KLV-Q7740");
    m_manager->deviceList()->addDevice(unit);
    settings->addExclusionRunning("Keep", 1, 500.0, 520.0, false, "", true);
    settings->addInclusionRunning("Keep", 21, 1, 470.0, 478.0, "", true);
    auto *scan = new UserScan;
    // User scans hold Hz, whereas the exclusion and inclusion above are given in the scale of the
    // spectrum files, 500.0 and not 500000000.0.
    scan->setFreqStart(500000000.0);
    settings->addUserScan(scan);
    settings->insertUserScanSingle("Entry", 0, false, UserSettingFrequency::GenericDevice, true, 510000000.0,
                                   510000000.0, true);
    settings->addDataUserScanResult(500000000.0, -70);
    // Walk test results enter the model by way of a file: one is built outside the manager,
    // exported, deleted and then read back through the import itself.
    QList<WalkTestResult *> walk{makeWalkTestResult()};
    m_manager->fileManager()->exportWalkTest(m_fixture->filePath("walk.json"), walk);
    qDeleteAll(walk);
    // A failing QVERIFY in a helper leaves only the helper. The test is marked as failed, but the
    // calling test function goes on from where it called fillModel().
    QVERIFY(m_manager->importWalkTest(m_fixture->filePath("walk.json")));
    // The name is set last and differs from the one in the project exported before fillModel()
    // ran, so a project import that got as far as its properties would show.
    m_manager->projectProperties()->setProjectname("Open project");
}

void TestFileImportsModel::failedImportKeepsTheModel_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("text");
    // The first argument expected of errorFromFileManager. The user scan and the spectrum rows
    // share 6, so this number alone does not tell those two imports apart.
    QTest::addColumn<int>("fileId");
    QTest::addColumn<QString>("refusal"); // the failure trace of the reader, if any

    // The JSON here is well formed; the section is a string where an object is needed. The refusal
    // therefore has to come from checking the content, not from the parser.
    QTest::newRow("device list") << "devices"
                                 << "d.json" << QByteArray(R"({"device_list_info": "broken"})") << 2
                                 << "section is no object: device_list_info";
    QTest::newRow("exclusions") << "exclusions"
                                << "e.json"
                                << QByteArray(R"({"exclusions": {"ex_band_list": [{"enabled": 2}]}})") << 4
                                << "importExclusionInfo: wrong or missing key ";
    QTest::newRow("inclusions") << "inclusions"
                                << "i.json" << QByteArray(R"({"inclusions": {"in_band_list": [{"id": -1}]}})")
                                << 5 << "importInclusionInfo: wrong or missing key ";
    QTest::newRow("user scan") << "userScan"
                               << "u.json" << QByteArray(R"({"user_scan": {"threshold": -10}})") << 6
                               << "importUserScanInfoExtend: wrong or missing key threshold";
    // No reader message is given in this row or in the csv row. Their traces are chosen in the
    // test by the name of the row, so renaming a row here means changing the comparison there.
    QTest::newRow("spectrum") << "spectrum"
                              << "s.txt" << QByteArray("no points\n") << 6 << "";
    QTest::newRow("walk test") << "walkTest"
                               << "w.json" << QByteArray(R"({"walk_test_result": {}})") << 7
                               << "list missing or no array: test_result_list";
    QTest::newRow("group/channel csv") << "csv"
                                       << "g.csv" << QByteArray("not,a,table\n") << 8 << "";
    // The text stays empty here because the test builds it from a real export; all sections but
    // the damaged one must be good for the import to reach it.
    QTest::newRow("project") << "project"
                             << "p.splproj" << QByteArray() << 10
                             << "importFrequencyPlanInfo: wrong or missing key ";
}

void TestFileImportsModel::failedImportKeepsTheModel()
{
    QFETCH(QString, kind);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, text);
    QFETCH(int, fileId);
    QFETCH(QString, refusal);
    if (qstrcmp(QTest::currentDataTag(), "group/channel csv") == 0)
        expectFailureTrace(QStringLiteral("importGroupChannelFromCSV: the group/channel file is refused: "));
    // The project row expects two traces: this one for the project as a whole, and the one in the
    // refusal column from the reader of the damaged section.
    if (kind == "project")
        expectFailureTrace(QStringLiteral("project refused: "));
    if (qstrcmp(QTest::currentDataTag(), "spectrum") == 0)
        expectFailureTrace(QStringLiteral("spectrum file refused: "));

    if (kind == "project") {
        // A project whose "frequency_plan" section is damaged.
        QVERIFY(m_manager->exportProject(m_fixture->filePath("good.splproj")));
        // The export was made before fillModel(), so the file holds none of the records added
        // there. Any part of it taken into the model would change a count or the project name.
        QFile good(m_fixture->filePath("good.splproj"));
        QVERIFY(good.open(QIODevice::ReadOnly));
        QJsonObject project = QJsonDocument::fromJson(good.readAll()).object();
        // insert() below adds a key that is not there. Without this check a renamed section would
        // leave the real one intact and the test would damage nothing.
        QVERIFY(project.contains("frequency_plan"));
        QJsonObject history;
        history.insert("history_name", "H1"); // the other keys of a history are missing
        QJsonObject plan;
        plan.insert("history_list", QJsonArray{history});
        project.insert("frequency_plan", plan);
        text = QJsonDocument(project).toJson();
    }
    // Must come after the project export above and before the snapshot below.
    fillModel();
    const ModelState before = ModelState::of(m_manager.get());
    const QString path = write(fileName, text);

    // Created after fillModel(), which runs an import of its own, so that only signals of the
    // import under test are counted.
    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
    if (!refusal.isEmpty())
        expectFailureTrace(refusal);
    // Starts as true so that a row whose kind has no branch below fails at the check instead of
    // passing as a refused import.
    bool result = true;
    if (kind == "devices")
        result = m_manager->importDeviceListInfo(path);
    else if (kind == "exclusions")
        result = m_manager->importExclusion(path);
    else if (kind == "inclusions")
        result = m_manager->importInclusion(path);
    else if (kind == "userScan")
        result = m_manager->importUserScanRunning(path);
    else if (kind == "spectrum")
        result = m_manager->importGraphOnUserScan(path);
    else if (kind == "walkTest")
        result = m_manager->importWalkTest(path);
    else if (kind == "csv")
        result = m_manager->importGroupChannelFromCSV(path, false);
    else if (kind == "project")
        result = m_manager->importProject(path);
    QVERIFY(!result);
    // One failed import reports exactly one error, even where several readers trace a refusal, as
    // with the project.
    QCOMPARE(errors.count(), 1);
    // Each row expects the same second argument, 5; only the file id varies.
    QCOMPARE(errors.first(), QVariantList({fileId, 5}));
    QCOMPARE(ModelState::of(m_manager.get()), before);
}

void TestFileImportsModel::repeatedListImportsRenumber()
{
    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    // Three rows with different names and ranges, so that a lost, doubled or reordered row can be
    // told from the others.
    for (int i = 0; i < 3; ++i) {
        settings->addExclusionRunning(QString("E%1").arg(i), 1, 500.0 + i, 501.0 + i, false, "", true);
        settings->addInclusionRunning(QString("I%1").arg(i), 21 + i, 1, 470.0 + i, 471.0 + i, "", true);
    }
    m_manager->exportExclusion(m_fixture->filePath("ex.json"));
    m_manager->exportInclusion(m_fixture->filePath("in.json"));
    // The lists are not emptied after the export, so even the first round reads into a filled
    // list. The second round reads the same file over rows that were themselves imported.
    for (int round = 0; round < 2; ++round) {
        QVERIFY(m_manager->importExclusion(m_fixture->filePath("ex.json")));
        QVERIFY(m_manager->importInclusion(m_fixture->filePath("in.json")));
        QList<int> exclusionIds;
        for (const Exclusion *row : settings->getListExclusionRunning())
            exclusionIds.append(row->id());
        QList<int> inclusionIds;
        for (const Inclusion *row : settings->getListInclusionRunning())
            inclusionIds.append(row->id());
        // Comparing the whole list checks two things at once: an import replaces the rows, since
        // appending would give six, and numbering starts again at 1 instead of going on with 4, 5,
        // 6.
        QCOMPARE(exclusionIds, (QList<int>{1, 2, 3}));
        QCOMPARE(inclusionIds, (QList<int>{1, 2, 3}));
        // The last name shows that the rows also keep the order of the file.
        QCOMPARE(settings->getListInclusionRunning().last()->name(), QStringLiteral("I2"));
    }
}

void TestFileImportsModel::walkTestsTwiceDouble()
{
    // Two results with the same content, neither given an id. They must stay two records and not
    // be merged.
    QList<WalkTestResult *> results{makeWalkTestResult(), makeWalkTestResult()};
    m_manager->fileManager()->exportWalkTest(m_fixture->filePath("walk.json"), results);
    qDeleteAll(results);
    QVERIFY(m_manager->importWalkTest(m_fixture->filePath("walk.json")));
    QVERIFY(m_manager->importWalkTest(m_fixture->filePath("walk.json")));
    QList<int> ids;
    for (const WalkTestResult *result : m_manager->walkTestResults())
        ids.append(result->id());
    // Unlike exclusions and inclusions, walk tests are appended: the first import gives 1 and 2,
    // the second reads the same file and goes on with 3 and 4.
    QCOMPARE(ids, (QList<int>{1, 2, 3, 4}));
}

void TestFileImportsModel::spectrumRuns_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("points");
    QTest::addColumn<QList<int>>("scan"); // type, start kHz, end kHz, held point kHz, held level; empty: none

    QTest::newRow("all at or below -85 dBm")
        << QByteArray("500 -85\n500.1 -90\n500.2 -120\n") << 3 << QList<int>{};
    // The threshold is exclusive: -85 in the row above opens no run, -84 here does. A run of one
    // point has type 0 and the same start and end.
    QTest::newRow("one point") << QByteArray("500 -90\n500.1 -84\n500.2 -90\n") << 3
                               << QList<int>{0, 500100, 500100, 500100, -84};
    // A longer run has type 1 and spans its first to its last point above the threshold, 500.1 to
    // 500.3. The point held is the last one, -75 at 500.3, not the peak of -70 at 500.2. The -86
    // that ends the run is not part of it.
    QTest::newRow("three points") << QByteArray("500 -90\n500.1 -80\n500.2 -70\n500.3 -75\n500.4 -86\n") << 5
                                  << QList<int>{1, 500100, 500300, 500300, -75};
    // No lower point follows, so the end of the file has to close the run at 500.2; otherwise it
    // would be lost.
    QTest::newRow("run at the end") << QByteArray("500 -90\n500.1 -60\n500.2 -61\n") << 3
                                    << QList<int>{1, 500100, 500200, 500200, -61};
    // A trace swept twice: one range, not one per sweep.
    QTest::newRow("two sweeps") << QByteArray("472.3 -60\n472.4 -61\n472.5 -90\n"
                                              "472.3 -62\n472.4 -59\n472.5 -95\n")
                                << 6 << QList<int>{1, 472300, 472400, 472400, -59};
    // Points within a kHz are one frequency as the window shows it.
    QTest::newRow("within a kHz") << QByteArray("472.3011 -60\n472.3013 -61\n472.303 -90\n") << 3
                                  << QList<int>{0, 472301, 472301, 472301, -60};
}

void TestFileImportsModel::spectrumRuns()
{
    QFETCH(QByteArray, text);
    QFETCH(int, points);
    QFETCH(QList<int>, scan);

    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    QVERIFY(m_manager->importGraphOnUserScan(write("spectrum.txt", text)));
    // Every line of the file counts as a point, also below the threshold and at a repeated
    // frequency: the two sweeps of three lines give 6.
    QCOMPARE(settings->userScanPointCount(), points);
    // A trace with no run still keeps its points but lists no range. The return is needed, as
    // first() below must not be called on an empty list.
    if (scan.isEmpty()) {
        QVERIFY(settings->getListUserScan().isEmpty());
        QVERIFY(settings->getListUserScanRunning().isEmpty());
        return;
    }
    QCOMPARE(settings->getListUserScan().size(), 1);
    const UserScan *entry = settings->getListUserScan().first();
    QCOMPARE(entry->type(), scan.at(0));
    // The file's MHz become Hz as a double, so 500.1 need not come out as exactly 500100000.
    // Rounding to whole kHz makes the comparison exact, and the cast gives QCOMPARE two values of
    // one type.
    QCOMPARE(qRound64(entry->freqStart() / 1000.0), qint64(scan.at(1)));
    QCOMPARE(qRound64(entry->freqEnd() / 1000.0), qint64(scan.at(2)));
    // A range holds one point, however many lines its run had.
    QCOMPARE(entry->scanData().size(), 1);
    QCOMPARE(qRound64(entry->scanData().first()->frequency() / 1000.0), qint64(scan.at(3)));
    // Where points share a kHz, the rows expect the stronger level: -61 and -59 at 472.4 give -59,
    // and -60 and -61 at 472301 kHz give -60.
    QCOMPARE(entry->scanData().first()->amplitude(), scan.at(4));
    QCOMPARE(entry->modelProfile(), UserSettingFrequency::GenericDevice);
    QCOMPARE(entry->threshold(), -85);
    // The step keeps its value: 0.1 MHz as 100000 Hz.
    QCOMPARE(entry->stepSize(), 100000);
    QCOMPARE(entry->rx(), QStringLiteral("1"));
    QCOMPARE(settings->getListUserScanRunning().size(), 1);
}

void TestFileImportsModel::spectrumRangesBounded()
{
    // Above and below the threshold at every other kHz: the first ranges are
    // listed, and the user is told how many there are.
    QByteArray text;
    // Points 1 kHz apart from 500.000 to 503.999. Each even one is above the threshold and has a
    // lower one after it, which makes 2000 runs of one point. Three decimals are needed to keep
    // neighbours apart in the text.
    for (int i = 0; i < 4000; ++i)
        text += QByteArray::number(500 + i / 1000.0, 'f', 3) + (i % 2 == 0 ? " -50\n" : " -100\n");
    QSignalSpy leftOut(m_manager.get(), &DataManager::userScanRangesLeftOut);
    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    QVERIFY(m_manager->importGraphOnUserScan(write("noisy.txt", text)));
    // The limit applies to the listed ranges only; all points are kept.
    QCOMPARE(settings->userScanPointCount(), 4000);
    QCOMPARE(settings->getListUserScan().size(), UserSettingFrequency::MaxUserScanEntries);
    QCOMPARE(leftOut.count(), 1);
    // The signal carries the number of ranges found first and the number listed second.
    QCOMPARE(leftOut.first(), (QList<QVariant>{2000, UserSettingFrequency::MaxUserScanEntries}));
}

void TestFileImportsModel::spectrumRunNames()
{
    QByteArray text;
    // Each pass writes one point above the threshold and, half a MHz on, one below it that ends
    // the run. Eleven runs are enough to go from one digit to two in the names.
    for (int run = 0; run < 11; ++run)
        text += QByteArray::number(500 + run) + " -60\n" + QByteArray::number(500 + run) + ".5 -100\n";
    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    QVERIFY(m_manager->importGraphOnUserScan(write("runs.txt", text)));
    const QList<UserScan *> scans = settings->getListUserScan();
    QCOMPARE(scans.size(), 11);
    // Numbered from 01, as the rows of a receiver scan.
    QCOMPARE(scans.first()->bandName(), QStringLiteral("Band Name 01"));
    QCOMPARE(scans.first()->id(), 1);
    // Index 8 is the ninth run, still padded with a zero; the next one fills both digits by
    // itself.
    QCOMPARE(scans.at(8)->bandName(), QStringLiteral("Band Name 09"));
    QCOMPARE(scans.at(9)->bandName(), QStringLiteral("Band Name 10"));
    QCOMPARE(scans.last()->bandName(), QStringLiteral("Band Name 11"));
    QCOMPARE(scans.last()->id(), 11);

    // A second file replaces the entries.
    QVERIFY(m_manager->importGraphOnUserScan(write("one.txt", "600 -50\n")));
    // The list is fetched again because the pointers in scans belong to the first import. The
    // points are replaced too: 22 before, 1 now.
    QCOMPARE(settings->getListUserScan().size(), 1);
    QCOMPARE(settings->userScanPointCount(), 1);
}

// The trace's own spacing is the step its rows carry and the export writes.
void TestFileImportsModel::spectrumStepIsTheTraces_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("stepHz");

    // 801 points from 470 to 490 MHz with only the middle one, 480 MHz, above the threshold, so
    // that exactly one row carries the step.
    QByteArray analyser;
    for (int i = 0; i <= 800; ++i)
        analyser += QByteArray::number(470.0 + i * 0.025, 'f', 3) + (i == 400 ? " -60\n" : " -100\n");
    QTest::newRow("801 points at 25 kHz") << analyser << 25000;
    // Put in order, the gaps are three of 12.5 kHz and one of 62.5 kHz. Taking neighbours as they
    // stand in the file, or the average gap, would not give 12500.
    QTest::newRow("out of order, mostly 12.5 kHz")
        << QByteArray("500.0375 -100\n500.0125 -100\n500 -60\n500.025 -100\n500.1 -100\n") << 12500;
    QTest::newRow("one point: the step kept") << QByteArray("600 -50\n") << 100000;
    // A gap of zero says nothing about the spacing, so the step stays at 100000 as with a single
    // point.
    QTest::newRow("equal frequencies only: the step kept") << QByteArray("600 -50\n600 -55\n") << 100000;
    // The two points are 0.5 kHz apart, too close to be taken as a step.
    QTest::newRow("below 1 kHz: the step kept") << QByteArray("600 -50\n600.0005 -55\n") << 100000;
}

void TestFileImportsModel::spectrumStepIsTheTraces()
{
    QFETCH(QByteArray, text);
    QFETCH(int, stepHz);
    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    QVERIFY(m_manager->importGraphOnUserScan(write("trace.txt", text)));
    QCOMPARE(settings->getListUserScan().size(), 1);
    QCOMPARE(settings->getListUserScan().first()->stepSize(), stepHz);
    // A missing key yields an empty object and finally 0, so a change in the layout of the export
    // fails the comparison below and does not crash.
    const QJsonObject file = QJsonDocument::fromJson(settings->convertUserScanToJson()).object();
    const QJsonObject data =
        file.value(QStringLiteral("user_scan")).toObject().value(QStringLiteral("data_sets")).toObject();
    // The export writes whole kHz: 25000 Hz becomes 25, and 12500 Hz is rounded up from 12.5 to
    // 13.
    QCOMPARE(data.value(QStringLiteral("step")).toInt(), qRound(stepHz / 1000.0));
}

void TestFileImportsModel::secondSpectrumFileExtendsTheResult()
{
    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    QVERIFY(m_manager->importGraphOnUserScan(write("a.txt", "500 -60\n")));
    QVERIFY(m_manager->importGraphOnUserScan(write("b.txt", "520 -62\n")));
    const QList<UserScan *> results = settings->getListUserScanRunning();
    // The running results behave differently from the entries of getListUserScan(), which a second
    // file replaces: here there is still one result, and it has grown.
    QCOMPARE(results.size(), 1);
    // One point alone would be type 0. With 500 and 520 MHz together the result becomes a range,
    // type 1, holding the points of both files.
    QCOMPARE(results.first()->type(), 1);
    QCOMPARE(results.first()->freqStart(), 500000000.0);
    QCOMPARE(results.first()->freqEnd(), 520000000.0);
    QCOMPARE(results.first()->scanData().size(), 2);
}

void TestFileImportsModel::projectLockOpensAsSaved_data()
{
    QTest::addColumn<bool>("lockedInFile");
    QTest::addColumn<bool>("lockedInForce");
    QTest::addColumn<QString>("passwordAfter"); // the one that unlocks afterwards
    // The program's password string is set to "in force" here as well, but its lock is off, so the
    // lock and password of the file are taken.
    QTest::newRow("file locked, program not") << true << false << "in the file";
    QTest::newRow("program locked, file not") << false << true << "in force";
    // With both locked, the password in force wins; opening a project does not swap the password
    // of a locked program.
    QTest::newRow("both locked") << true << true << "in force";
}

void TestFileImportsModel::projectLockOpensAsSaved()
{
    QFETCH(bool, lockedInFile);
    QFETCH(bool, lockedInForce);
    QFETCH(QString, passwordAfter);
    PreferenceInfor *running = m_manager->getDataBaseManager()->runningPreferenceInfor();
    // The lambda captures the pointer by reference and describes one side completely, so nothing
    // set for the file remains when the state in force is set.
    const auto lock = [&](bool on, const QString &password, int threshold) {
        // The lock flag and the right to edit are opposites: locked is 1 and 0, unlocked is 0 and
        // 1.
        running->setPassword(on ? 1 : 0);
        running->setPassString(password);
        running->setEditFunction(on ? 0 : 1);
        // What a hand-made file may hold: both access boxes ticked whatever the lock.
        running->setDeviceList(1);
        running->setMonitor(1);
        running->setThreshold(threshold);
    };
    // File and program are set up through the same object, so the order matters: first the file's
    // state, exported, then the state in force. The thresholds 111 and 222 tell later which side a
    // value came from.
    lock(lockedInFile, "in the file", 111);
    QVERIFY(m_manager->exportProject(m_fixture->filePath("lock.splproj")));
    lock(lockedInForce, "in force", 222);
    QVERIFY(m_manager->getDataBaseManager()->storePreferenceInfo());

    QVERIFY(m_manager->importProject(m_fixture->filePath("lock.splproj")));
    // Fetched again, so that the checks do not depend on the object from before the import still
    // being the one in use.
    running = m_manager->getDataBaseManager()->runningPreferenceInfor();
    // The program ends up locked if either side was; opening a project never unlocks it.
    const bool locked = lockedInFile || lockedInForce;
    QCOMPARE(running->password(), locked ? 1 : 0);
    QCOMPARE(running->editFunction(), locked ? 0 : 1);
    QVERIFY(running->verifyPassword(passwordAfter));
    // One of the states the General tab offers: editing leaves nothing else ticked.
    QCOMPARE(running->deviceList(), locked ? 1 : 0);
    // Both boxes were ticked in the file, so in the rows that end locked they stay 1; a program
    // left unlocked would have to show 0.
    QCOMPARE(running->monitor(), locked ? 1 : 0);
    // The other preferences of the project are taken.
    QCOMPARE(running->threshold(), 111);
}

void TestFileImportsModel::unitsReadTakeTheirBandsPower_data()
{
    QTest::addColumn<bool>("linkedFound"); // else added from the library
    QTest::addColumn<bool>("project");
    QTest::newRow("added, Device List file") << false << false;
    QTest::newRow("added, project") << false << true;
    QTest::newRow("found and linked, project") << true << true;
}

// The files hold no power for a unit's channels; read back, they have their
// band's (a transmitter of 1 mW is no source of intermodulation). A unit
// added from the library and a found unit linked take it as well.
void TestFileImportsModel::unitsReadTakeTheirBandsPower()
{
    QFETCH(bool, linkedFound);
    QFETCH(bool, project);
    // Called for its effect, as the result is not used: the loop below needs the library to be
    // filled.
    m_manager->getDeviceLibraryDB();
    const Band *found = nullptr;
    for (QObject *object : m_manager->deviceLibrary()->getListModelProfile()) {
        auto *manufacture = qobject_cast<Manufacture *>(object);
        for (const Model *model : manufacture->models()) {
            for (const Band *band : model->bands()) {
                // Only the first matching band is used. Once found is set, the remaining bands are
                // skipped, so that one unit at most is added.
                if (found || model->modelName() != "KLV-Q7740" || band->bandName() != "ZA1")
                    continue;
                found = band;
                if (!linkedFound) {
                    m_manager->addUnit(manufacture->manufactureID(), model->modelID(), band->bandID(),
                                       manufacture->manufactureName(), model->modelName(), band->bandName(),
                                       0, "", 1);
                    continue;
                }
                // Channels of the default power, as a unit's reading leaves them.
                auto *unit = new Device(m_manager->detectedDeviceList());
                // The id by which the unit is picked from the detected list below.
                unit->setId(7);
                unit->setManufactureName(manufacture->manufactureName());
                unit->setModelName(model->modelName());
                unit->setBandName(band->bandName());
                unit->setDeviceType(band->deviceType());
                unit->setIpAddress(QStringLiteral("127.0.0.7"));
                for (int i = 0; i < 2; ++i) {
                    auto *channel = new Channel(unit);
                    // Only the receiver number is set. The power is left alone, so the right value
                    // later can only come from linking the unit.
                    channel->setRx(QString::number(i + 1));
                    unit->addChannel(channel);
                }
                // The unit must be in the detected list before the next call asks for it by its
                // id.
                m_manager->detectedDeviceList()->addDevice(unit);
                m_manager->dragAddNewDeviceToDeviceList(7, -1);
            }
        }
    }
    // Fails if the library has no such band; without it the line below would use a null pointer.
    QVERIFY(found);
    const int power = qRound(found->txPower());
    // If the band's power were 1 as well, the test would pass even if no power had been set.
    QVERIFY2(power > 1, "the band's power tells apart the channel's default");
    QCOMPARE(m_manager->deviceList()->getDevices().size(), 1);
    // Reads the model anew on each call, so the same lambda serves before and after the import.
    const auto powers = [this] {
        QList<int> all;
        for (const Device *unit : m_manager->deviceList()->getDevices()) {
            for (const Channel *channel : unit->getChannels())
                all.append(channel->txPower());
        }
        return all;
    };
    const QList<int> added = powers();
    // Without channels the loop below would check nothing and pass.
    QVERIFY(!added.isEmpty());
    for (int each : added)
        QCOMPARE(each, power);

    const QString path = m_fixture->filePath(project ? "units.splproj" : "units.json");
    if (project) {
        // The global is put back after the export, so that a change made to it by exportProject()
        // does not carry over into the import.
        const QString current = g_CurrentProjectFile;
        QVERIFY(m_manager->exportProject(path));
        g_CurrentProjectFile = current;
        // The import below reads the file just exported, so pending file jobs have to be finished
        // first.
        m_manager->waitForProjectFileJobs();
        QVERIFY(m_manager->importProject(path));
    } else {
        // Nothing is checked here; a file that was not written shows up as a failed import on the
        // next line.
        m_manager->exportDeviceList(path, true);
        QVERIFY(m_manager->importDeviceListInfo(path));
    }
    QCOMPARE(m_manager->deviceList()->getDevices().size(), 1);
    // Compares number, order and values, so a channel lost or doubled on the way fails as well as
    // a wrong power.
    QCOMPARE(powers(), added);
}

// The coordination list's channels of units read again from a Device List
// file follow the records read: linked again, they are linked again in the
// list (Send reaches them); a unit the file no longer holds leaves its
// channels there unlinked.
void TestFileImportsModel::listedChannelsFollowTheUnitsReadAgain()
{
    const auto addUnit = [this](int id, const QString &ip) {
        auto *unit = new Device;
        unit->setId(id);
        // The device ID is set to the same number as the id, because the checks below tell a
        // listed channel's unit by channel->deviceID().
        unit->setDeviceID(id);
        unit->setDeviceType(CATEGORY_WIRELESS_MICROPHONE);
        unit->setManufactureName("Brennick");
        unit->setModelName("KLV-Q7740");
        unit->setBandName("ZA1");
        unit->setIpAddress(ip);
        for (int rx = 1; rx <= 2; ++rx) {
            auto *channel = new Channel(unit);
            channel->setId(rx);
            channel->setRx(QString::number(rx));
            // 501 and 502 MHz on both units: the channels of the two differ by their unit, not by
            // their frequency.
            channel->setFrequency(500.0 + rx);
            channel->setSelected(true);
            unit->addChannel(channel);
        }
        unit->setMatchedStatus(true);
        m_manager->deviceList()->addDevice(unit);
        return unit;
    };
    addUnit(1, "127.0.0.2");
    Device *gone = addUnit(2, "127.0.0.3");
    m_manager->importChannelToChannelList();
    QCOMPARE(m_manager->channelList()->channels().size(), 4);

    // Unit 2 has to go before the export so that the file no longer holds it. The pointer gone is
    // not used after this, which is why the checks below compare with the number 2.
    m_manager->deleteMultiUnit(QString::number(gone->id()) + ":");
    const QString path = m_fixture->filePath("units.json");
    m_manager->exportDeviceList(path, true);
    QVERIFY(m_manager->importDeviceListInfo(path));
    QCOMPARE(m_manager->deviceList()->getDevices().size(), 1);
    // The record made by the import. The pointer returned for unit 1 above was not kept, since the
    // import reads the units anew.
    Device *again = m_manager->deviceList()->getDevices().first();
    QCOMPARE(again->id(), 1);
    // Found and linked again.
    again->setMatchedStatus(true);

    const QList<Channel *> listed = m_manager->channelList()->channels();
    // Two channels of the unit read again and two of the deleted one: deleting a unit does not
    // shorten the coordination list.
    QCOMPARE(listed.size(), 4);
    for (const Channel *channel : listed) {
        const bool ofGone = channel->deviceID() == 2;
        QCOMPARE(channel->matchedStatus(), !ofGone);
        // A matching status is not enough: the channel must point to the new record, or it would
        // miss later changes of the unit.
        if (!ofGone)
            QCOMPARE(channel->device(), again);
    }
    // And they go on following it.
    again->setMatchedStatus(false);
    // The list is deliberately not fetched again: the change has to reach the channels already in
    // it. Those of unit 2 were unlinked before and stay so.
    for (const Channel *channel : listed)
        QVERIFY(!channel->matchedStatus());
}

// Runs the tests with a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TestFileImportsModel)
#include "tst_fileimportsmodel.moc"
