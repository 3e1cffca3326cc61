/*
 * Calls the device-list slots of one running AppController and checks the lists, tags and signals
 * that result. The fixture, controller and data manager are built once and shared, so devices
 * added by one test or data row can still be in the lists during later ones; the sort and tag
 * tests therefore use fresh ids and compare just their own devices. Many of the slots act by the
 * current tab, which is why the data tables pair a tab number with the outcome expected there.
 * Signal spies are created after the tab is set, so that signals from the preparation are not
 * counted.
 */
#include <QSignalSpy>
#include <QtTest>

#include "common/constants.h"
#include "datamanager/datamanager.h"
#include "fixture_appcontroller.h"
#include "model/categorydevice.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/manufacture.h"
#include "model/tag.h"

// Device-list slots that hand their work to the Device List screen: the tag
// filter mode, the picked found device (drag preview), a unit's and a
// channel's tags, the column sorts of the lists, the profile library, and
// the change signals the documents wait for.
class TestDeviceListSlots : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase once at the start and cleanupTestCase once at the end; init runs
    // before each test function and again before each of its data rows. A slot ending in _data
    // fills the table for the function of the same name.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void andFilterTags_data();
    void andFilterTags();
    void pickedFoundDevice();
    void removeTagForDevice();
    void deviceSettingsSignals();
    void sorts_data();
    void sorts();
    void removeTagForChannel_data();
    void removeTagForChannel();
    void validFrequency_data();
    void validFrequency();
    void profileLibrary_data();
    void profileLibrary();

private:
    Device *addFoundDevice(int deviceID, const QString &ip, bool powered);
    // Three units (or found devices) of a category of their own, device ids
    // 2, 3, 1 in that order, each with channels of frequencies 500, 700, 600.
    QList<Device *> addSortable(DeviceList *list, const QString &category);

    // The fixture is the one object deleted here; the controller and the data manager are reached
    // through it and must not be used after it is gone.
    AppControllerFixture *m_fixture = nullptr;
    AppController *m_controller = nullptr;
    DataManager *m_data = nullptr;
};

void TestDeviceListSlots::initTestCase()
{
    // A failed check in here makes Qt Test skip the test functions, so they can use the three
    // pointers without testing them again.
    m_fixture = new AppControllerFixture();
    QVERIFY(m_fixture->isValid());
    m_controller = m_fixture->start();
    m_data = m_controller->getDataManager();
    QVERIFY(m_data);
}

void TestDeviceListSlots::cleanupTestCase()
{
    delete m_fixture;
}

void TestDeviceListSlots::init()
{
    // A row may leave the controller on another tab, as the monitor rows do with tab 2. Without
    // this reset the preparation of the next row would run on that tab.
    m_controller->setCurrentTab(0);
}

// Puts a found device straight into the detected list, without any network search. Its fields are
// filled before the list gets it. Each device of a test needs its own address, since
// pickedFoundDevice later takes one out of the list by address.
Device *TestDeviceListSlots::addFoundDevice(int deviceID, const QString &ip, bool powered)
{
    auto *found = new Device();
    found->setDeviceID(deviceID);
    found->setModelName(QStringLiteral("KLV-Q7740"));
    found->setBandName(QStringLiteral("ZA1"));
    found->setIpAddress(ip);
    found->setDevicePowerStatus(powered);
    m_data->detectedDeviceList()->replaceOrAppendDevice(found);
    return found;
}

void TestDeviceListSlots::andFilterTags_data()
{
    // The column storedAfter is the mode read back after the call; the last two columns count the
    // signal for each mode.
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("value");
    QTest::addColumn<bool>("storedAfter");
    QTest::addColumn<int>("trueSignals");
    QTest::addColumn<int>("falseSignals");
    QTest::newRow("device list, OR") << 0 << false << false << 0 << 1;
    // The mode is already true when this row asks for true, so the one signal expected here shows
    // that a request is announced even when it changes nothing.
    QTest::newRow("device list, AND") << 0 << true << true << 1 << 0;
    // Other tabs keep the mode but the documents still hear the signal.
    QTest::newRow("monitor, OR") << 2 << false << true << 0 << 1;
}

void TestDeviceListSlots::andFilterTags()
{
    QFETCH(int, tab);
    QFETCH(bool, value);
    QFETCH(bool, storedAfter);
    QFETCH(int, trueSignals);
    QFETCH(int, falseSignals);
    // Set on the list itself, because the shared list keeps the mode of the previous row. Starting
    // from true also gives the monitor row its meaning: it asks for false on tab 2 and must still
    // read true, while the device list row for OR must read false.
    m_data->deviceList()->setAndFilterTags(true);
    m_controller->setCurrentTab(tab);
    QSignalSpy onTrue(m_controller, &AppController::reloadDataWhenFilterTagsTrue);
    QSignalSpy onFalse(m_controller, &AppController::reloadDataWhenFilterTagsFalse);
    m_controller->setAndFilterTags(value);
    QCOMPARE(m_controller->getFilterTagDeviceListSpecial(), storedAfter);
    QCOMPARE(onTrue.count(), trueSignals);
    QCOMPARE(onFalse.count(), falseSignals);
}

void TestDeviceListSlots::pickedFoundDevice()
{
    Device *on = addFoundDevice(4711, QStringLiteral("127.0.0.3"), true);
    Device *off = addFoundDevice(4712, QStringLiteral("127.0.0.4"), false);
    // Two found devices exist, one of them powered, but none is picked yet, so there is no power
    // state to report.
    QVERIFY(!m_controller->isDraggingDevicePowerON());
    QSignalSpy preview(m_controller, &AppController::previewDeviceChanged);

    m_controller->selectDeviceOnUnmatchedDeviceDetected(on->id());
    // The controller hands out the preview as a QVariant holding a QObject pointer, hence the
    // cast. The pointer is kept for the checks further down, which rely on later picks refilling
    // this same object.
    auto *unit = qobject_cast<Device *>(m_controller->getDraggingUnit().value<QObject *>());
    QVERIFY(unit);
    QCOMPARE(unit->id(), on->id());
    QCOMPARE(unit->deviceID(), 4711);
    QCOMPARE(unit->modelName(), QStringLiteral("KLV-Q7740"));
    QCOMPARE(unit->bandName(), QStringLiteral("ZA1"));
    QCOMPARE(unit->ipAddress(), QStringLiteral("127.0.0.3"));
    QVERIFY(m_controller->isDraggingDevicePowerON());
    QCOMPARE(preview.count(), 1);

    // Picking the unpowered device must replace the power state left by the first pick.
    m_controller->selectDeviceOnUnmatchedDeviceDetected(off->id());
    QVERIFY(!m_controller->isDraggingDevicePowerON());

    // An id that is not a found device copies nothing but is still announced.
    m_controller->selectDeviceOnUnmatchedDeviceDetected(99999);
    // The preview still shows 4712 from the pick before, and the three picks so far, the unknown
    // id included, give three signals.
    QCOMPARE(unit->deviceID(), 4712);
    QCOMPARE(preview.count(), 3);

    // The picked device leaves the found list: no power state any more.
    m_controller->selectDeviceOnUnmatchedDeviceDetected(on->id());
    // No new pick follows the removal, so the answer can turn false only if the power state is
    // looked up in the found list when asked, not remembered from the pick.
    m_data->detectedDeviceList()->removeDeviceByIpAddress(QStringLiteral("127.0.0.3"));
    QVERIFY(!m_controller->isDraggingDevicePowerON());
    on->deleteLater(); // the list gave it up: it is ours
}

void TestDeviceListSlots::removeTagForDevice()
{
    auto *unit = new Device();
    unit->setModelName(QStringLiteral("KLV-Q7740"));
    m_data->deviceList()->addDevice(unit);
    Tag tag(7, QStringLiteral("Stage"), QStringLiteral("#ff0000"), false);
    unit->addTag(&tag);
    QCOMPARE(unit->getTags().size(), 1);
    QSignalSpy changed(m_controller, &AppController::deviceOfDeviceListChanged);

    // Three calls, one of which removes something: tag 8 is not on the unit, tag 7 is, and -5 is
    // no unit's id. The change signal is still expected three times, once for each call.
    m_controller->removeTagForDevice(unit->id(), 8);
    QCOMPARE(unit->getTags().size(), 1);
    m_controller->removeTagForDevice(unit->id(), 7);
    QCOMPARE(unit->getTags().size(), 0);
    m_controller->removeTagForDevice(-5, 7);
    QCOMPARE(changed.count(), 3);
}

void TestDeviceListSlots::deviceSettingsSignals()
{
    QSignalSpy table(m_controller, &AppController::groupChannelChanged);
    QSignalSpy indices(m_controller, &AppController::indexGroupChannelChange);
    // The group table is reset once on tab 0 and once on tab 1, and the index update is asked for
    // once, on tab 0. The totals of 2 and 1 therefore require the reset to be announced on both
    // tabs.
    m_controller->resetGroupChannel();
    m_controller->updateIndexGroupChannelUsing();
    m_controller->setCurrentTab(1);
    m_controller->resetGroupChannel();
    QCOMPARE(table.count(), 2);
    QCOMPARE(indices.count(), 1);
}

QList<Device *> TestDeviceListSlots::addSortable(DeviceList *list, const QString &category)
{
    // Static, so that ids go on rising over all calls. The lists keep the devices of earlier rows,
    // and a repeated id could make a slot that searches by id act on an old device.
    static int nextId = 5000;
    QList<Device *> devices;
    // The order 2, 3, 1 is neither rising nor falling, so an untouched list (2:3:1) can be told
    // from a descending sort (3:2:1) and from an ascending one (1:2:3). The frequencies below are
    // mixed in the same way.
    for (int deviceID : {2, 3, 1}) {
        auto *device = new Device();
        device->setId(++nextId);
        device->setDeviceID(deviceID);
        device->setModelName(QStringLiteral("KLV-Q7740"));
        device->setDeviceType(category);
        device->setIpAddress(QStringLiteral("127.0.0.%1").arg(deviceID));
        int rx = 1;
        for (double frequency : {500.0, 700.0, 600.0}) {
            auto *channel = new Channel(device); // as the program makes a unit's channels
            // Ten ids are set aside for each device: device 5001 gets channels 50011, 50012 and
            // 50013, and device 5002 starts at 50021. More than nine channels for a device would
            // run into the next one's range.
            channel->setId(device->id() * 10 + rx);
            channel->setRx(QString::number(rx++));
            channel->setFrequency(frequency);
            device->addChannel(channel);
        }
        list->addDevice(device);
        devices << device;
    }
    return devices;
}

namespace {

// Joins the device ids in list order, leaving out devices that are not in mine. Earlier rows left
// devices with the same ids 2, 3 and 1 in the shared lists, so the match is by pointer and not by
// id. The const_cast is there because contains() wants the list's own pointer type; nothing is
// changed through it.
QString deviceIdsIn(const QList<Device *> &devices, const QList<Device *> &mine)
{
    QStringList ids;
    for (const Device *device : devices) {
        if (mine.contains(const_cast<Device *>(device)))
            ids << QString::number(device->deviceID());
    }
    return ids.join(QLatin1Char(':'));
}

// Whole frequencies are printed without decimals, so 700.0 becomes 700 and the result can be
// compared with text such as 700:600:500.
QString frequenciesOf(const Device *device)
{
    QStringList values;
    for (const Channel *channel : device->getChannels())
        values << QString::number(channel->frequency());
    return values.join(QLatin1Char(':'));
}

// Gives the first category whose name matches exactly, or null, which the callers check before
// they read its devices.
CategoryDevice *categoryNamed(DeviceList *list, const QString &name)
{
    for (CategoryDevice *category : list->getCategoryList()) {
        if (category->categoryName() == name)
            return category;
    }
    return nullptr;
}

} // namespace

// Each sort of a column header: where it sorts, on which tab, and the signal
// the documents read the list again on.
void TestDeviceListSlots::sorts_data()
{
    // The signal column lists the watched signals that must be heard, joined by commas in the
    // order of the watched list in sorts(). An empty text means that none of them may be heard.
    QTest::addColumn<QString>("sort");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("expected"); // order after a descending sort
    QTest::addColumn<QString>("signal");

    const QString units = QStringLiteral("3:2:1");
    const QString untouched = QStringLiteral("2:3:1");
    const QString channels = QStringLiteral("700:600:500");
    const QString channelsUntouched = QStringLiteral("500:700:600");
    QTest::newRow("unit category, device list") << "category" << 0 << units << "sortDeviceOfCategorySuccess";
    // On the monitor tab the category sort does nothing and stays silent, whereas the sort of all
    // units below leaves the order alone there but still sends its signal.
    QTest::newRow("unit category, monitor") << "category" << 2 << untouched << "";
    QTest::newRow("units, device list") << "units" << 0 << units << "deviceOfDeviceListChanged";
    QTest::newRow("units, monitor") << "units" << 2 << untouched << "deviceOfDeviceListChanged";
    // The category sorts of both lists report through the same signal as well.
    QTest::newRow("found category, device list")
        << "found category" << 0 << units
        << "sortDeviceOfCategorySuccess,sortDeviceOfUnmatchedDeviceDetectedChanged";
    // Unlike the unit category, a found category is sorted on the monitor tab too.
    QTest::newRow("found category, monitor")
        << "found category" << 2 << units
        << "sortDeviceOfCategorySuccess,sortDeviceOfUnmatchedDeviceDetectedChanged";
    QTest::newRow("found, device list") << "found" << 0 << units << "deviceOfUnmatchedDeviceDetectedChanged";
    QTest::newRow("found, coordination") << "found" << 1 << units << "deviceOfUnmatchedDeviceDetectedChanged";
    QTest::newRow("found, monitor") << "found" << 2 << untouched << "deviceOfUnmatchedDeviceDetectedChanged";
    // The channels are sorted, yet no watched signal may follow. As channelOfDeviceListChanged is
    // among the watched ones, this row would fail if it were sent.
    QTest::newRow("unit channels, device list") << "unit channels" << 0 << channels << "";
    QTest::newRow("unit channels, monitor") << "unit channels" << 2 << channelsUntouched << "";
    QTest::newRow("found channels, device list")
        << "found channels" << 0 << channels << "channelOfUnmatchedDeviceDetectedChanged";
    // Found devices are sorted on the coordination tab, but their channels are not; the channel
    // signal is sent all the same.
    QTest::newRow("found channels, coordination")
        << "found channels" << 1 << channelsUntouched << "channelOfUnmatchedDeviceDetectedChanged";
}

void TestDeviceListSlots::sorts()
{
    QFETCH(QString, sort);
    QFETCH(int, tab);
    QFETCH(QString, expected);
    QFETCH(QString, signal);

    // The sort name picks the list: names starting with found work on the detected devices, the
    // others on the device list.
    const bool found = sort.startsWith(QLatin1String("found"));
    DeviceList *list = found ? m_data->detectedDeviceList() : m_data->deviceList();
    // The row's tag makes the category name unique, so a category sort meets the three devices of
    // this row and none from earlier rows.
    const QString category = QStringLiteral("Sorted %1").arg(QTest::currentDataTag());
    const QList<Device *> mine = addSortable(list, category);
    // The category records the documents read.
    if (found)
        m_controller->unmatchedDeviceCategory(false);
    else
        m_controller->deviceListCategory(false);
    // Set only now, so that the devices and category records are prepared on tab 0 in every row
    // and the sort alone meets the row's tab.
    m_controller->setCurrentTab(tab);

    QStringList heard;
    const QMetaObject *meta = m_controller->metaObject();
    // A QSignalSpy cannot be copied, so the list holds shared pointers. Entry i belongs to name i
    // of the watched list, which the loop at the end relies on.
    QList<std::shared_ptr<QSignalSpy>> spies;
    const QStringList watched{"sortDeviceOfCategorySuccess",
                              "deviceOfDeviceListChanged",
                              "sortDeviceOfUnmatchedDeviceDetectedChanged",
                              "deviceOfUnmatchedDeviceDetectedChanged",
                              "channelOfUnmatchedDeviceDetectedChanged",
                              "channelOfDeviceListChanged"};
    for (const QString &name : watched) {
        // The lookup is by signature without arguments. A signal that is renamed or gains a
        // parameter gives -1 and fails the row with its name, instead of passing as never heard.
        const int index = meta->indexOfSignal(qPrintable(name + QStringLiteral("()")));
        QVERIFY2(index >= 0, qPrintable(name));
        spies << std::make_shared<QSignalSpy>(m_controller, meta->method(index));
    }

    const int deviceColumn = 0;  // device id
    const int channelColumn = 2; // frequency
    QString order;
    // Every branch asks for a descending sort, by the false argument, and then reads the order
    // back from the list the sort should have changed. This first branch pads the category name
    // with a space on either side, so the sort succeeds only if the request slot copes with them.
    if (sort == QLatin1String("category")) {
        // The documents ask through the request slot, with the name as shown.
        m_controller->requestSortDeviceOfCategory(deviceColumn, false,
                                                  QLatin1Char(' ') + category + QLatin1Char(' '));
        CategoryDevice *entry = categoryNamed(list, category);
        QVERIFY(entry);
        order = deviceIdsIn(entry->getDevices(), mine);
    } else if (sort == QLatin1String("units")) {
        m_controller->sortDeviceOfDeviceList(deviceColumn, false);
        order = deviceIdsIn(list->getDevices(), mine);
    } else if (sort == QLatin1String("found category")) {
        // Called directly and with the bare name, unlike the unit category above, which goes
        // through the request slot.
        m_controller->sortDeviceOfCategoryUnmatchedDeviceDetected(deviceColumn, false, category);
        CategoryDevice *entry = categoryNamed(list, category);
        QVERIFY(entry);
        order = deviceIdsIn(entry->getDevices(), mine);
    } else if (sort == QLatin1String("found")) {
        m_controller->sortDeviceOfUnmatchedDeviceDetected(deviceColumn, false);
        order = deviceIdsIn(list->getDevices(), mine);
    } else if (sort == QLatin1String("unit channels")) {
        // The first device stands for all: its channels start as 500:700:600, and only its id is
        // passed.
        m_controller->sortChannelOfDeviceList(mine.first()->id(), channelColumn, false);
        order = frequenciesOf(mine.first());
    } else {
        m_controller->sortChannelOfUnmatchedDeviceDetected(mine.first()->id(), channelColumn, false);
        order = frequenciesOf(mine.first());
    }
    QCOMPARE(order, expected);

    // Goes by the watched order, not by the order of sending, so the expected text does not depend
    // on which signal came first. A signal sent twice counts the same as one sent once.
    for (int i = 0; i < watched.size(); ++i) {
        if (spies.at(i)->count() > 0)
            heard << watched.at(i);
    }
    QCOMPARE(heard.join(QLatin1Char(',')), signal);
}

void TestDeviceListSlots::removeTagForChannel_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("unitChannelLoses");
    QTest::addColumn<bool>("listChannelLoses");
    QTest::addColumn<int>("successSignals");
    // The Device List finds the channel through its unit; the coordination
    // tab in the channel list, by the channel's id alone.
    QTest::newRow("device list") << 0 << true << false << 1;
    // The channel in the channel list loses its tag here while the unit's channel keeps it, and no
    // success signal is sent.
    QTest::newRow("coordination") << 1 << false << true << 0;
    QTest::newRow("monitor") << 2 << false << false << 0;
}

void TestDeviceListSlots::removeTagForChannel()
{
    QFETCH(int, tab);
    QFETCH(bool, unitChannelLoses);
    QFETCH(bool, listChannelLoses);
    QFETCH(int, successSignals);

    Tag tag(9, QStringLiteral("Front"), QStringLiteral("#00ff00"), false);
    const QList<Device *> units = addSortable(m_data->deviceList(), QStringLiteral("Tagged %1").arg(tab));
    Channel *unitChannel = units.first()->getChannels().first();
    unitChannel->addTag(&tag);
    // A second channel object with the same id as the unit's channel. Both carry tag 9, so
    // whichever loses it shows where the controller looked.
    auto *listChannel = new Channel();
    listChannel->setId(unitChannel->id());
    listChannel->addTag(&tag);
    QVERIFY(m_data->channelList()->setChannelList({listChannel}));
    // Read back from the list, so that the checks below look at the entry the list really holds.
    listChannel = m_data->channelList()->channels().first();
    QCOMPARE(listChannel->getTags().size(), 1);

    m_controller->setCurrentTab(tab);
    QSignalSpy success(m_controller, &AppController::removeTagForChannelSuccess);
    // Tag 8 is on neither channel, so this call must remove nothing. On the device list tab it
    // still counts as a success, which is why two signals are expected there for the two calls.
    m_controller->removeTagForChannel(units.first()->id(), unitChannel->id(), 8); // not its tag
    m_controller->removeTagForChannel(units.first()->id(), unitChannel->id(), 9);
    QCOMPARE(unitChannel->getTags().isEmpty(), unitChannelLoses);
    QCOMPARE(listChannel->getTags().isEmpty(), listChannelLoses);
    QCOMPARE(success.count(), 2 * successSignals);
    // The channel list is shared with later rows, so it is emptied again.
    m_data->channelList()->setChannelList({});
}

void TestDeviceListSlots::validFrequency_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<bool>("valid");
    // A model and band the library does not know: the widest range.
    QTest::newRow("below") << MODEL_BAND_FALLBACK_LOWEST - 0.001 << false;
    // Both limits belong to the range: the limit itself is valid, and a step of 0.001 beyond it is
    // not.
    QTest::newRow("lowest") << MODEL_BAND_FALLBACK_LOWEST << true;
    QTest::newRow("inside") << 600.125 << true;
    QTest::newRow("highest") << MODEL_BAND_FALLBACK_HIGHEST << true;
    QTest::newRow("above") << MODEL_BAND_FALLBACK_HIGHEST + 0.001 << false;
}

void TestDeviceListSlots::validFrequency()
{
    QFETCH(double, frequency);
    QFETCH(bool, valid);
    // Asked once without a name and once with an unknown one; both answers must come from the same
    // range.
    QCOMPARE(m_controller->isValidFreq(frequency), valid);
    QCOMPARE(m_controller->isValidFreq(frequency, QStringLiteral("NO-SUCH_BAND")), valid);
}

void TestDeviceListSlots::profileLibrary_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("changes");
    QTest::newRow("device list") << 0 << true;
    QTest::newRow("monitor") << 2 << false;
}

void TestDeviceListSlots::profileLibrary()
{
    QFETCH(int, tab);
    QFETCH(bool, changes);
    // Kept so that the shared library can be put back at the end.
    const QList<QObject *> original = m_controller->getListModelProfile();
    Manufacture added;
    added.setManufactureName(QStringLiteral("Added"));
    Manufacture only;
    only.setManufactureName(QStringLiteral("Only"));
    m_controller->setCurrentTab(tab);

    m_controller->addNewManufacture(&added);
    QList<QObject *> library = m_controller->getListModelProfile();
    QCOMPARE(library.size(), original.size() + (changes ? 1 : 0));
    QCOMPARE(library.contains(&added), changes);

    // Replaces the whole library, so on the device list tab the entry added above must be gone
    // too. On the monitor tab the call is ignored and the comparison must be false.
    m_controller->setDeviceLibrary({&only});
    library = m_controller->getListModelProfile();
    QCOMPARE(library == QList<QObject *>{&only}, changes);

    // The library is changed on tab 0 only, so the monitor row has to switch back before
    // restoring. The restore matters because added and only live on the stack and end with this
    // function, while the library holds pointers.
    m_controller->setCurrentTab(0);
    m_controller->setDeviceLibrary(original);
    QCOMPARE(m_controller->getListModelProfile(), original);
}

QTEST_MAIN(TestDeviceListSlots)
#include "tst_devicelistslots.moc"
