#include "common/constants.h"
#include "datamanager/datamanager.h"
#include "files/filemanager.h"
#include "fixture_datamanager.h"
#include "model/devicelist.h"
#include "tests/support/expectedwarning.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// A project file too large to read is refused before it is parsed. When its
// device list names more units than a project holds, the user is told that
// and how many units it holds, instead of the plain "data maybe wrong"; any
// other file too large stays a data error. The open project stays either way.
class TestProjectUnitLimit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tooLargeProjectNamesItsUnits_data();
    void tooLargeProjectNamesItsUnits();
    void farLargerThanAnyProjectIsRefusedUnread();

private:
    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
};

namespace {

// `count` small units, each with objects of its own inside (which are not
// units), as the text of a device list.
QByteArray unitList(int count)
{
    QByteArray text = "[";
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += ",";
        text +=
            "{\"device_id\": " + QByteArray::number(i + 1) +
            ", \"ip_address\": \"127.0.0.1\", \"channel_list\": [{\"channel_id\": 1}, {\"channel_id\": 2}],"
            " \"note\": \"{[\\\"}\"}";
    }
    return text + "]";
}

} // namespace

void TestProjectUnitLimit::init()
{
    m_fixture = std::make_unique<DataManagerFixture>();
    QVERIFY(m_fixture->isValid());
    m_manager = std::make_unique<DataManager>();
    m_manager->getDeviceLibraryDB();
    g_CurrentProjectFile.clear();
}

void TestProjectUnitLimit::cleanup()
{
    QTRY_VERIFY_WITH_TIMEOUT(!m_manager->isProjectFileWorkRunning(), 60000);
    m_manager->waitForProjectFileJobs();
    QCoreApplication::processEvents();
    m_manager.reset();
    m_fixture.reset();
}

void TestProjectUnitLimit::tooLargeProjectNamesItsUnits_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<int>("units"); // told to the user; 0: a data error instead
    // Whether the file stays within the size a project may have and is too
    // large only parsed: its text goes on with a flood of tiny objects.
    QTest::addColumn<bool>("flood");

    const auto project = [](const QByteArray &devices, const QByteArray &before = QByteArray()) {
        return "{" + before +
               "\"system_info\": {}, \"device_list_info\": {\"tag_list\": [{\"name\": \"a\"}], "
               "\"device_list\": " +
               devices + "}, \"channel_list_info\": {}}";
    };
    QTest::newRow("3,000 units") << project(unitList(3000)) << 3000 << false;
    QTest::newRow("one unit more than a project holds")
        << project(unitList(DeviceList::MaxDevices + 1)) << DeviceList::MaxDevices + 1 << false;
    QTest::newRow("as many units as a project holds")
        << project(unitList(DeviceList::MaxDevices)) << 0 << false;
    QTest::newRow("units under another section's key")
        << project("[]", "\"monitor\": {\"device_list\": " + unitList(3000) + "}, ") << 0 << false;
    QTest::newRow("units named in a text")
        << project("[]", "\"note\": \"\\\"device_list_info\\\": {\\\"device_list\\\": " +
                             unitList(1200).replace('"', "'") + "}\", ")
        << 0 << false;
    QTest::newRow("no device list") << QByteArray("{\"system_info\": {}}") << 0 << false;
    // The same answers for a file that is small enough, whose parse would
    // not be.
    QByteArray objects = "\"flood\": [{\"k\":1}";
    objects.reserve(9 * 2000000 + 32);
    for (int i = 1; i < 2000000; ++i)
        objects += ",{\"k\":1}";
    objects += "], ";
    QTest::newRow("3,000 units and a flood") << project(unitList(3000), objects) << 3000 << true;
    QTest::newRow("a flood") << project(unitList(10), objects) << 0 << true;
}

void TestProjectUnitLimit::tooLargeProjectNamesItsUnits()
{
    QFETCH(QByteArray, head);
    QFETCH(int, units);
    QFETCH(bool, flood);

    // The text, then blanks (a sparse rest) past the size a project file may have.
    const QString path = m_fixture->filePath("large.splproj");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(head), qint64(head.size()));
        if (!flood)
            QVERIFY(file.resize(FileManager::MaxProjectFileSize + 1));
    }
    QSignalSpy tooMany(m_manager.get(), &DataManager::projectHoldsTooManyUnits);
    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
    QSignalSpy opened(m_manager.get(), &DataManager::projectFileOpened);

    // File > Open's way (the file read on the worker) and the one-piece open.
    for (const bool background : {true, false}) {
        const QString way = background ? QStringLiteral("background open") : QStringLiteral("whole open");
        tooMany.clear();
        errors.clear();
        expectFailureTrace(flood ? QStringLiteral("too many JSON objects and arrays")
                                 : QStringLiteral("file too large"));
        if (background) {
            opened.clear();
            m_manager->openProjectInBackground(path);
            QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 60000);
            QCOMPARE(opened.first().value(0).toBool(), false);
        } else {
            QVERIFY2(!m_manager->importProject(path), qPrintable(way));
        }
        if (units > 0) {
            QVERIFY2(tooMany.size() == 1 && errors.isEmpty(), qPrintable(way));
            QCOMPARE(tooMany.first().value(0).toInt(), units);
        } else {
            QVERIFY2(tooMany.isEmpty() && errors.size() == 1, qPrintable(way));
            QCOMPARE(errors.first().value(0).toInt(), int(FileManager::idProject));
            QCOMPARE(errors.first().value(1).toInt(), int(FileManager::fileErrorData));
        }
        QVERIFY2(m_manager->deviceList()->getDevices().isEmpty(), qPrintable(way));
        QVERIFY2(g_CurrentProjectFile.isEmpty(), qPrintable(way));
    }
}

// A file far larger than any project, even one of more units than a project
// holds (a 2 GB sparse file behind a project text naming 3,000 units): refused
// by its size, a data error, before its units are counted.
void TestProjectUnitLimit::farLargerThanAnyProjectIsRefusedUnread()
{
    const QString path = m_fixture->filePath("huge.splproj");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray head =
            "{\"system_info\": {}, \"device_list_info\": {\"device_list\": " + unitList(3000) +
            "}, \"channel_list_info\": {}}";
        QCOMPARE(file.write(head), qint64(head.size()));
        QVERIFY(file.resize(2LL * 1024 * 1024 * 1024));
    }
    QVERIFY(QFileInfo(path).size() > FileManager::MaxProjectReadSize);
    QSignalSpy tooMany(m_manager.get(), &DataManager::projectHoldsTooManyUnits);
    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
    QSignalSpy opened(m_manager.get(), &DataManager::projectFileOpened);
    for (const bool background : {true, false}) {
        const QString way = background ? QStringLiteral("background open") : QStringLiteral("whole open");
        tooMany.clear();
        errors.clear();
        expectFailureTrace(QStringLiteral("file too large"));
        if (background) {
            opened.clear();
            m_manager->openProjectInBackground(path);
            QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 60000);
            QCOMPARE(opened.first().value(0).toBool(), false);
        } else {
            QVERIFY2(!m_manager->importProject(path), qPrintable(way));
        }
        QVERIFY2(tooMany.isEmpty() && errors.size() == 1, qPrintable(way));
        QCOMPARE(errors.first().value(0).toInt(), int(FileManager::idProject));
        QCOMPARE(errors.first().value(1).toInt(), int(FileManager::fileErrorData));
        QVERIFY2(m_manager->deviceList()->getDevices().isEmpty(), qPrintable(way));
    }
    QFile::remove(path);
}

QTEST_GUILESS_MAIN(TestProjectUnitLimit)
#include "tst_projectunitlimit.moc"
