/*
 * Calls AppController as the dialogs would and checks the signals it emits, the counts in the
 * device and channel lists, and the files written to the fixture's folder. One application,
 * started in initTestCase, serves all the tests, so units added by one are still there for the
 * next. For that reason the tests compare with counts they take themselves, and set the tab or
 * cancel the editing state they depend on.
 */
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include "datamanager/datamanager.h"
#include "fixture_appcontroller.h"
#include "model/band.h"
#include "model/channellist.h"
#include "model/devicelibrary.h"
#include "model/devicelist.h"
#include "model/manufacture.h"
#include "model/model.h"
#include "tests/support/expectedwarning.h"

// Adding units from the Add Unit dialog on each tab, the device-list and
// group/channel exports, and the range of the profile being edited.
class TestUnitFileSlots : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void addUnit_data();
    void addUnit();
    void addUnitUnknownProfile();
    void exportDeviceList();
    void exportGroupChannelWithoutEditedUnit();
    void rangeOfEditedProfile();

private:
    struct Profile
    {
        // The ids stay at -1 when no profile matches, which initTestCase checks through manu.
        int manu = -1, model = -1, band = -1, channels = 0;
    };
    Profile firstReceiverProfile() const;

    // Owned here and deleted in cleanupTestCase. The controller and data pointers below are
    // borrowed through it and must not be deleted.
    AppControllerFixture *m_fixture = nullptr;
    AppController *m_controller = nullptr;
    DataManager *m_data = nullptr;
};

void TestUnitFileSlots::initTestCase()
{
    m_fixture = new AppControllerFixture();
    QVERIFY(m_fixture->isValid());
    m_controller = m_fixture->start();
    m_data = m_controller->getDataManager();
    QVERIFY(m_data);
    // The other tests use this profile without checking it. A failure here makes Qt Test skip them
    // all.
    QVERIFY(firstReceiverProfile().manu >= 0);
}

void TestUnitFileSlots::cleanupTestCase()
{
    delete m_fixture;
}

// Walks manufacturers, models and bands in library order and returns the ids of the first wireless
// microphone band, the three keys that addUnitRequest takes.
TestUnitFileSlots::Profile TestUnitFileSlots::firstReceiverProfile() const
{
    Profile found;
    for (QObject *object : m_data->deviceLibrary()->getListModelProfile()) {
        auto *manufacture = qobject_cast<Manufacture *>(object);
        for (Model *model : manufacture->models()) {
            for (Band *band : model->bands()) {
                if (band->deviceType() == QLatin1String("Wireless Microphone")) {
                    found.manu = manufacture->manufactureID();
                    found.model = model->modelID();
                    found.band = band->bandID();
                    return found;
                }
            }
        }
    }
    return found;
}

void TestUnitFileSlots::addUnit_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("spare");
    QTest::addColumn<int>("newUnits");
    QTest::addColumn<bool>("channelsAdded");
    QTest::addColumn<QStringList>("signalOrder");
    QTest::newRow("device list") << 0 << false << 2 << false << QStringList{"unitChanged"};
    // A spare unit also changes the tag list, and that signal has to come before unitChanged.
    QTest::newRow("device list, spare")
        << 0 << true << 2 << false << QStringList{"tagListChanged", "unitChanged"};
    // Two units are requested on each tab, but on this one the device list keeps its count and
    // only the channel list grows.
    QTest::newRow("coordination: channels only") << 1 << false << 0 << true << QStringList{"unitChanged"};
    QTest::newRow("monitor: nothing added") << 2 << false << 0 << false << QStringList{"unitChanged"};
}

void TestUnitFileSlots::addUnit()
{
    QFETCH(int, tab);
    QFETCH(bool, spare);
    QFETCH(int, newUnits);
    QFETCH(bool, channelsAdded);
    QFETCH(QStringList, signalOrder);
    const Profile profile = firstReceiverProfile();
    m_controller->setCurrentTab(tab);
    const int unitsBefore = m_data->deviceList()->count();
    const int channelsBefore = m_data->channelList()->channels().size();
    QStringList order;
    // Both handlers append to one list, which records the order across the two signals; separate
    // signal spies would give only their counts.
    auto c1 = connect(m_controller, &AppController::tagListChanged, this,
                      [&order] { order << QStringLiteral("tagListChanged"); });
    auto c2 = connect(m_controller, &AppController::unitChanged, this, [&order] {
        // The wait cursor must already be gone when unitChanged arrives. A failed check returns
        // from the lambda alone, so the name is then missing from the order as well.
        QVERIFY(!QGuiApplication::overrideCursor());
        order << QStringLiteral("unitChanged");
    });
    m_controller->addUnitRequest(profile.manu, profile.model, profile.band, "m", "x", "b", -1, QString(),
                                 spare, 2);
    // The handlers hold a reference to the local list, so they are cut off before any comparison
    // can return early. A later signal would otherwise write to a dead variable.
    disconnect(c1);
    disconnect(c2);
    QCOMPARE(order, signalOrder);
    QCOMPARE(m_data->deviceList()->count(), unitsBefore + newUnits);
    QCOMPARE(m_data->channelList()->channels().size() > channelsBefore, channelsAdded);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestUnitFileSlots::addUnitUnknownProfile()
{
    m_controller->setCurrentTab(0);
    const int unitsBefore = m_data->deviceList()->count();
    QSignalSpy changed(m_controller, &AppController::unitChanged);
    // No profile has these ids: none of the three requested units is added, yet unitChanged is
    // still emitted once.
    m_controller->addUnitRequest(9999, 9999, 9999, "m", "x", "b", -1, QString(), false, 3);
    QCOMPARE(m_data->deviceList()->count(), unitsBefore);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestUnitFileSlots::exportDeviceList()
{
    // Announced ahead for the last export of this test, the one that fails.
    expectFailureTrace(QStringLiteral("cannot open for writing: "));
    m_controller->setCurrentTab(0);
    const Profile profile = firstReceiverProfile();
    // Makes sure the list holds a unit, as an empty one would make the count after reading back
    // prove nothing.
    m_controller->addUnitRequest(profile.manu, profile.model, profile.band, "m", "x", "b", -1, QString(),
                                 false, 1);
    const int units = m_data->deviceList()->count();
    QSignalSpy success(m_controller, &AppController::processSuccess);
    QSignalSpy failure(m_controller, &AppController::errorFromFileManager);

    const QString path = m_fixture->filePath(QStringLiteral("units.json"));
    m_controller->exportDeviceList(QUrl::fromLocalFile(path).toString(), true);
    QCOMPARE(success.count(), 1);
    QCOMPARE(success.first(), (QVariantList{2, 7}));
    QVERIFY(m_fixture->readFile(QStringLiteral("units.json")).contains("device_list_info"));
    // The folder of the file is remembered for the next dialog.
    QCOMPARE(m_controller->getPathOfFileOpenOrSave(), m_fixture->dataDirectory() + QLatin1Char('/'));

    // The file reads back into the same number of units.
    m_data->deviceList()->clearDeviceList();
    // The list was just emptied, so the units counted next can only come from the file.
    m_controller->importDeviceListInfo(QUrl::fromLocalFile(path).toString());
    QCOMPARE(m_data->deviceList()->count(), units);

    // The folder missing/dir does not exist, so the file cannot be opened. The failure spy has
    // watched since before the first export, so a count of one also shows that the earlier steps
    // raised no failure.
    m_controller->exportDeviceList(m_fixture->filePath(QStringLiteral("missing/dir/units.json")), false);
    QCOMPARE(failure.count(), 1);
    QCOMPARE(failure.first(), (QVariantList{2, 1}));
}

void TestUnitFileSlots::exportGroupChannelWithoutEditedUnit()
{
    // Ends any editing left over, so that the export has no unit to take its table from.
    m_controller->cancelDeviceSetting();
    QSignalSpy failure(m_controller, &AppController::errorFromFileManager);
    m_controller->exportGroupChannelToCSV(m_fixture->filePath(QStringLiteral("table.csv")));
    QCOMPARE(failure.count(), 1);
    QCOMPARE(failure.first(), (QVariantList{8, 1}));
    // The refusal must come before the file is created: not even an empty one may remain.
    QVERIFY(!QFile::exists(m_fixture->filePath(QStringLiteral("table.csv"))));
}

void TestUnitFileSlots::rangeOfEditedProfile()
{
    m_controller->cancelModelProfile();
    // With no profile being edited, the range falls back to 150 to 2000; with one, it is that of
    // its band, as checked below.
    QCOMPARE(m_controller->getMinFreqOfCurrentItem(), 150.0);
    QCOMPARE(m_controller->getMaxFreqOfCurrentItem(), 2000.0);
    const Profile profile = firstReceiverProfile();
    m_controller->collectionInfoOfModelProfile(profile.manu, profile.model, profile.band);
    const Band *band = m_data->deviceLibrary()->getBand(profile.manu, profile.model, profile.band);
    QVERIFY(band);
    QCOMPARE(m_controller->getMinFreqOfCurrentItem(), band->freqStart());
    QCOMPARE(m_controller->getMaxFreqOfCurrentItem(), band->freqEnd());
    // The controller is shared, so the edited profile is not left set.
    m_controller->cancelModelProfile();
}

// The cursor checks need a GUI application object, which this macro creates.
QTEST_MAIN(TestUnitFileSlots)
#include "tst_unitfileslots.moc"
