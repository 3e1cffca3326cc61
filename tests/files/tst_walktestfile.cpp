/*
 * Checks FileManager's walk-test export and import from both ends. Two tests go through a real
 * file: one writes a mixed selection and compares what comes back, the other makes sure that a
 * selection with nothing in it leaves no file. The table-driven test skips the disk and hands
 * importWalkTestObject a JSON tree with one value changed, so each row probes a single limit of
 * the reader. Recordings are plain heap objects: each test deletes those it made as well as those
 * the reader gave it.
 */
#include "filemanager.h"
#include "fixture_files.h"
#include "plot.h"
#include "walktestresult.h"

#include "tests/support/expectedwarning.h"
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <QtTest>

// The walk-test file: selected recordings only, always readable again.
class TestWalkTestFile : public QObject
{
    Q_OBJECT

private slots:
    void selectedOnlyRoundTrip();
    void emptySelectionIsRefused();
    void readerBoundaries_data();
    void readerBoundaries();

private:
    static WalkTestResult *recording(const QString &name, bool selected, double mhz);
};

// Builds a recording whose values lie at or just past what the reader takes: a scan time of 600
// (601 is refused below) and a comment of 31 characters, of which 30 come back. The caller owns
// the result.
WalkTestResult *TestWalkTestFile::recording(const QString &name, bool selected, double mhz)
{
    auto *result = new WalkTestResult;
    result->setModelName("KLV-Q7740");
    result->setBand("ZA1");
    result->setTimeScan(600);
    result->setRx(2);
    result->setFrequency(mhz);
    result->setTxPower(50);
    result->setChannelName(name);
    result->setComments(QString(31, 'c'));
    result->setSelectedItem(selected);
    // Three samples with values that differ, so a swap of antennas or of order shows: antenna A
    // runs -120, -119, -118 and antenna B -20, -21, -22. The first A value is the lowest the
    // reader is shown to take, as -121 is refused.
    for (int i = 0; i < 3; ++i) {
        auto *plot = new Plot;
        plot->setAntennaA(-120 + i);
        plot->setAntennaB(-20 - i);
        plot->setTime(i);
        result->addPlot(plot);
    }
    return result;
}

void TestWalkTestFile::selectedOnlyRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("walk.json");
    // The unselected recording stands between the two selected ones, so the export has to skip it
    // and go on; "Vox" then comes back at index 1, not 2.
    QList<WalkTestResult *> results{recording("NineChars", true, 512.05), recording("Skip", false, 470.0),
                                    recording("Vox", true, -1.0)};
    FileManager manager;
    QSignalSpy success(&manager, &FileManager::processSuccess);
    manager.exportWalkTest(path, results);
    QCOMPARE(success.count(), 1);
    QCOMPARE(success.first(), (QList<QVariant>{7, 7}));

    QVERIFY(manager.checkCorrectImportFile(path, FileManager::idWalkTest));
    QList<WalkTestResult *> read;
    QVERIFY(manager.importWalkTest(path, read));
    QCOMPARE(read.size(), 2);
    // A name over the reader's limit is cut, not lost.
    QCOMPARE(read.at(0)->channelName(), QString("NineChar"));
    QCOMPARE(read.at(0)->comments(), QString(30, 'c'));
    QCOMPARE(read.at(0)->frequency(), 512.05);
    QCOMPARE(read.at(1)->frequency(), -1.0);
    QCOMPARE(read.at(1)->getPlotList().size(), 3);
    // recording() sets no sample ids, yet the third sample reads back as 3: ids count from 1 in
    // list order.
    QCOMPARE(read.at(1)->getPlotList().at(2)->id(), 3);
    QCOMPARE(read.at(1)->getPlotList().at(2)->antennaB(), -22);
    qDeleteAll(read);
    qDeleteAll(results);
}

void TestWalkTestFile::emptySelectionIsRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("walk.json");
    QList<WalkTestResult *> results{recording("A", false, 470.0)};
    FileManager manager;
    QSignalSpy success(&manager, &FileManager::processSuccess);
    QSignalSpy errors(&manager, &FileManager::errorFromFileManager);
    manager.exportWalkTest(path, results);
    // An empty list has to fail just as a list without a selected recording does, hence two errors
    // and no success.
    manager.exportWalkTest(path, {});
    QCOMPARE(success.count(), 0);
    QCOMPARE(errors.count(), 2);
    QCOMPARE(errors.first(), (QList<QVariant>{7, 2}));
    QVERIFY(!QFile::exists(path));
    qDeleteAll(results);
}

void TestWalkTestFile::readerBoundaries_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("refusal"); // the check the refusal names
    QTest::newRow("time_scan 601") << "time_scan" << QJsonValue(601) << false << "time_scan";
    QTest::newRow("rx 0") << "rx" << QJsonValue(0) << false << "rx";
    QTest::newRow("tx_power 1000") << "tx_power" << QJsonValue(1000) << true << "";
    QTest::newRow("tx_power -1") << "tx_power" << QJsonValue(-1) << false << "tx_power";
    QTest::newRow("model a number") << "model" << QJsonValue(5) << false << "model";
    // An undefined value is the table's mark for "remove this key"; readerBoundaries() tests for
    // it with isUndefined().
    QTest::newRow("ch_name missing") << "ch_name" << QJsonValue(QJsonValue::Undefined) << true << "";
    QTest::newRow("sample antenna -121")
        << "plot_ampl_list"
        << QJsonValue(QJsonArray{QJsonObject{{"antenna_a", -121}, {"antenna_b", -50}, {"time", 0}}}) << false
        << "antenna_a";
    QTest::newRow("sample time -1") << "plot_ampl_list"
                                    << QJsonValue(QJsonArray{
                                           QJsonObject{{"antenna_a", -50}, {"antenna_b", -50}, {"time", -1}}})
                                    << false << "time";
    QTest::newRow("no samples") << "plot_ampl_list" << QJsonValue(QJsonArray()) << true << "";
}

void TestWalkTestFile::readerBoundaries()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(bool, accepted);
    QFETCH(QString, refusal);
    // Every field here is acceptable as it stands, so a refusal can only come from the one key the
    // row changes. The sample list is empty, which the "no samples" row shows to be allowed.
    QJsonObject item{
        {"model", "M"},    {"band", "B1"},   {"time_scan", 10},  {"rx", 1},
        {"frequency", -1}, {"tx_power", 10}, {"ch_name", "Vox"}, {"plot_ampl_list", QJsonArray()}};
    item =
        value.isUndefined() ? FilesFixture::withoutKey(item, key) : FilesFixture::withValue(item, key, value);
    const QJsonObject root{{"walk_test_result", QJsonObject{{"test_result_list", QJsonArray{item}}}}};
    FileManager manager;
    QList<WalkTestResult *> read;
    if (!accepted)
        expectFailureTrace(QStringLiteral("importWalkTest: check failed: ") + refusal);
    QCOMPARE(manager.importWalkTestObject(root, read), accepted);
    qDeleteAll(read);
    // qDeleteAll frees the recordings but leaves their pointers in the list, so it is emptied
    // before the second import gets it.
    read.clear();
    expectFailureTrace(QStringLiteral("importWalkTest: check failed: test_result_list"));
    // Runs after every row, whatever its outcome: a result object without its list is refused as a
    // whole, whereas a recording without ch_name is accepted.
    QVERIFY(!manager.importWalkTestObject(QJsonObject{{"walk_test_result", QJsonObject()}}, read));
}

QTEST_GUILESS_MAIN(TestWalkTestFile)
#include "tst_walktestfile.moc"
