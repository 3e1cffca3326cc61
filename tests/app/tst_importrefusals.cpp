/*
 * Drives the controller's two import calls with a table of bad files and reads the outcome from
 * signal spies. One fixture with a started controller is built at the beginning and serves the
 * whole table, so a change let through by one row would carry over into the next. A row puts its
 * file into the fixture's folder or leaves it out, announces the trace it expects, and then calls
 * the import. Nothing waits for the error signal: it has to be emitted before the import call
 * returns.
 */
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

#include "datamanager/datamanager.h"
#include "fixture_appcontroller.h"
#include "model/band.h"
#include "model/devicelibrary.h"
#include "model/devicelist.h"
#include "model/manufacture.h"
#include "model/model.h"
#include "tests/support/expectedwarning.h"

// The device-list and group/channel table imports of the controller: a file
// that is refused comes back as one errorFromFileManager with the file id and
// the code the message box shows, and nothing of the open project changes.
class TestImportRefusals : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void refusedImport_data();
    void refusedImport();

private:
    // Owned by this class and deleted in cleanupTestCase; the two pointers below are obtained
    // through it and are not deleted here.
    AppControllerFixture *m_fixture = nullptr;
    AppController *m_controller = nullptr;
    DataManager *m_data = nullptr;
};

void TestImportRefusals::initTestCase()
{
    m_fixture = new AppControllerFixture();
    QVERIFY(m_fixture->isValid());
    m_controller = m_fixture->start();
    m_data = m_controller->getDataManager();
    QVERIFY(m_data);
    // One unit in the list, so that a refused file that empties it shows.
    m_controller->setCurrentTab(0);
    // The loops run to their end without a break. The count alone limits the addition to the first
    // matching band: once that unit is in the list, the count is 1 and later bands are passed
    // over.
    for (QObject *object : m_data->deviceLibrary()->getListModelProfile()) {
        auto *manufacture = qobject_cast<Manufacture *>(object);
        for (Model *model : manufacture->models()) {
            for (Band *band : model->bands()) {
                if (m_data->deviceList()->count() == 0 &&
                    band->deviceType() == QLatin1String("Wireless Microphone"))
                    m_controller->addUnitRequest(manufacture->manufactureID(), model->modelID(),
                                                 band->bandID(), "m", "x", "b", -1, QString(), false, 1);
            }
        }
    }
    // Stops the run here when the library offered no matching band; with an empty list, the count
    // compared at the end of a row could not show a loss.
    QCOMPARE(m_data->deviceList()->count(), 1);
}

void TestImportRefusals::cleanupTestCase()
{
    delete m_fixture;
}

void TestImportRefusals::refusedImport_data()
{
    QTest::addColumn<bool>("deviceList"); // else a group/channel table (Wren and Lark layouts)
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("text"); // not written when null
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("trace"); // the reader's refusal, followed by the path; empty: none

    // A default QByteArray is null, whereas QByteArray("") is empty but not null. refusedImport
    // relies on that difference to tell a missing file (code 1) from an empty one (code 2).
    const QByteArray none;
    // Device-list files: id 2.
    QTest::newRow("list: missing file") << true << "gone.json" << none << 1 << "cannot open: ";
    QTest::newRow("list: empty file") << true << "empty.json" << QByteArray("") << 2 << "file is empty: ";
    // The text is valid JSON without the key, which would earn code 5 if it were judged; code 4
    // shows that the extension decides.
    QTest::newRow("list: wrong extension")
        << true << "units.txt" << QByteArray("{}") << 4 << "wrong extension: ";
    QTest::newRow("list: not JSON") << true << "garbage.json" << QByteArray("device_list_info") << 5
                                    << "not a JSON object: ";
    QTest::newRow("list: key missing")
        << true << "nokey.json" << QByteArray("{\"other\": []}") << 5 << "missing key device_list_info: ";
    QTest::newRow("list: list of the wrong type")
        << true << "wrongtype.json" << QByteArray("{\"device_list_info\": {\"device_list\": 7}}") << 5
        << "list missing or no array: device_list: ";
    // Built from a count and a character, because a string literal handed to QByteArray ends at
    // its first NUL. The object before the NUL is complete and holds the key, so a reader that
    // stopped at that byte would find nothing to refuse.
    const QByteArray nul(1, '\0');
    QTest::newRow("list: NUL byte") << true << "nul.json"
                                    << QByteArray("{\"device_list_info\": {}}") + nul + "x" << 5
                                    << "file holds a NUL byte: ";
    // Group/channel tables: id 8.
    QTest::newRow("table: missing file") << false << "gone.csv" << none << 1 << "cannot open: ";
    QTest::newRow("table: empty file") << false << "empty.csv" << QByteArray("") << 2 << "file is empty: ";
    QTest::newRow("table: wrong extension")
        << false << "table.json" << QByteArray("1,2,3\n") << 4 << "wrong extension: ";
    QTest::newRow("table: not a table") << false << "garbage.csv" << QByteArray("not,a,table\n") << 5
                                        << "importGroupChannelFromCSV: the group/channel file is refused: ";
    QTest::newRow("table: NUL byte") << false << "nul.csv" << QByteArray("Group,1\n") + nul + ",0\n"
                                     << 5 << "file too large or holds a NUL byte: ";
}

void TestImportRefusals::refusedImport()
{
    QFETCH(bool, deviceList);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, text);
    QFETCH(int, code);
    QFETCH(QString, trace);

    // Tests for null and not for empty, so that the "empty file" rows still get a file of zero
    // bytes on disk.
    if (!text.isNull())
        QVERIFY(m_fixture->writeFile(fileName, text));
    const QString url = QUrl::fromLocalFile(m_fixture->filePath(fileName)).toString();
    const int units = m_data->deviceList()->count();

    QSignalSpy errors(m_controller, &AppController::errorFromFileManager);
    QSignalSpy unitsChanged(m_controller, &AppController::deviceOfDeviceListChanged);
    QSignalSpy tagsChanged(m_controller, &AppController::tagListImportChanged);
    QSignalSpy tableChanged(m_controller, &AppController::groupChannelChanged);
    // Announces one refusal, so it has to run before each import call. For gone.json the expected
    // text is "cannot open: " followed by the full path in the fixture's folder.
    const auto expectRefusalTrace = [&] {
        if (!trace.isEmpty())
            expectFailureTrace(trace + m_fixture->filePath(fileName));
    };
    if (deviceList) {
        expectRefusalTrace();
        m_controller->importDeviceListInfo(url);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first(), (QVariantList{2, code}));
    } else {
        // The same file is refused once for each table layout, with a trace of its own each time.
        // Clearing the spy at the end of a pass keeps the count at 1 in the second pass, where it
        // would otherwise be 2.
        for (bool lark : {false, true}) {
            expectRefusalTrace();
            m_controller->importGroupChannelFromCSV(url, lark);
            QCOMPARE(errors.count(), 1);
            QCOMPARE(errors.first(), (QVariantList{8, code}));
            errors.clear();
        }
    }
    // These spies are not cleared between the two layouts, so a change signal from either pass
    // fails the row.
    QCOMPARE(unitsChanged.count(), 0);
    QCOMPARE(tagsChanged.count(), 0);
    QCOMPARE(tableChanged.count(), 0);
    QCOMPARE(m_data->deviceList()->count(), units);
}

QTEST_MAIN(TestImportRefusals)
#include "tst_importrefusals.moc"
