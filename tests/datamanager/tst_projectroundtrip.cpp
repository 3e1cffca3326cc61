/*
 * Builds a project with devices, channels, coordination data and histories, writes it with
 * DataManager::exportProject, and reads it back with importProject to compare the two. Tests that
 * need a filled project call populate() and then saveText(), which hands back the written bytes
 * for comparison or for an edit through the JSON helpers. An edited copy is written to the
 * fixture's folder and opened, and signal spies count what the manager reports. init() gives a
 * test a new fixture and manager, except that the rows of the last test keep one pair and the
 * saved project stored in the class. For files that open, the closing check is that saving,
 * opening and saving again gives the same text apart from the date and time.
 */
#include "common/constants.h"
#include "coordination/coordinationglobals.h"
#include "coordination/exclusion.h"
#include "coordination/frequencyitem.h"
#include "coordination/frequencyplan.h"
#include "coordination/frequencytvchannel.h"
#include "coordination/history.h"
#include "coordination/historyitem.h"
#include "coordination/inclusion.h"
#include "coordination/scandata.h"
#include "coordination/tvchannelsetting.h"
#include "coordination/userscan.h"
#include "coordination/usersettingfrequency.h"
#include "datamanager/datamanager.h"
#include "fixture_datamanager.h"
#include "fixture_onelinetexts.h"
#include "model/band.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/device.h"
#include "model/devicelibrary.h"
#include "model/devicelist.h"
#include "model/manufacture.h"
#include "model/model.h"
#include "model/specificfrequency.h"
#include "storage/projectproperties.h"
#include "tests/support/expectedwarning.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The whole project through a save and an opening: every section filled,
// the model equal afterwards, and a second save giving the same file.
class TestProjectRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each test function and each data row, and
    // cleanupTestCase() once at the end. The slots run in the order they are declared here.
    void init();
    void cleanup();
    void cleanupTestCase();
    void fullProject();
    void emptyProject();
    // Qt Test pairs a test with its rows by name: the table for X comes from the slot X_data, so
    // the two have to be renamed together.
    void acceptedShapes_data();
    void acceptedShapes();
    void projectNameTakenAsTheScreensAllow_data();
    void projectNameTakenAsTheScreensAllow();
    void oneLineTextsTakenAsTheScreensAllow_data();
    void oneLineTextsTakenAsTheScreensAllow();

private:
    static bool sharesManager();
    void addUnit(const QString &model, const QString &band);
    void populate();
    QByteArray saveText(const QString &name);
    static QByteArray withoutStamp(const QByteArray &text);

    // Declared before the manager on purpose of order: members are destroyed from the last to the
    // first, so the manager goes while its fixture still exists. init() and cleanup() reset them
    // in that same order.
    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
    // The project that holds every kind of one-line text, as saved, and its units.
    QJsonObject m_textsProject;
    // Written together with m_textsProject by the data function and read by its rows, which expect
    // this number of units after each opening.
    int m_textsProjectUnits = 0;
};

// The rows of the one-line texts share one data manager: each opens a
// whole project, and a new data manager a row would take most of their time.
bool TestProjectRoundTrip::sharesManager()
{
    // The text has to match the slot's name exactly. If the slot is renamed and this is not, the
    // test still compiles, but its rows get a new manager each. qstrcmp also takes the null
    // pointer that currentTestFunction() gives when no test function is running.
    return qstrcmp(QTest::currentTestFunction(), "oneLineTextsTakenAsTheScreensAllow") == 0;
}

void TestProjectRoundTrip::init()
{
    // A manager left by another test does not pass this check, because sharesManager() looks at
    // the test running now. Without the test for m_manager, the shared rows would have no manager
    // to begin with.
    if (m_manager && sharesManager())
        return;
    // The old pair goes before the globals are reset, manager first, and the new fixture stands
    // before the new manager is made. USER_SCAN_THRESHOLD and USER_SCAN_STEP are globals that
    // populate() changes, so without the reset they would carry over from one test to the next.
    m_manager.reset();
    m_fixture.reset();
    CoordinationGlobals::resetToDefaults();
    m_fixture = std::make_unique<DataManagerFixture>();
    QVERIFY(m_fixture->isValid());
    m_manager = std::make_unique<DataManager>();
    // Called before a test fills its project, because addUnit() finds models and bands by
    // searching deviceLibrary().
    m_manager->getDeviceLibraryDB();
}

void TestProjectRoundTrip::cleanup()
{
    // Keeps the pair for the next row. After the last row nothing here drops it, which is what
    // cleanupTestCase() is for.
    if (sharesManager())
        return;
    m_manager.reset();
    m_fixture.reset();
}

void TestProjectRoundTrip::cleanupTestCase()
{
    m_manager.reset();
    m_fixture.reset();
}

// Turns a model name and a band name into the three IDs the manager's addUnit() takes, by walking
// manufacturer, model and band until both names match. The first match is added and ends the
// search. A charger is found the same way, with "" as the name of its band.
void TestProjectRoundTrip::addUnit(const QString &modelName, const QString &bandName)
{
    // The built-in catalogue holds every model used here.
    for (QObject *object : m_manager->deviceLibrary()->getListModelProfile()) {
        auto *manufacture = qobject_cast<Manufacture *>(object);
        for (const Model *model : manufacture->models()) {
            for (const Band *band : model->bands()) {
                if (model->modelName() == modelName && band->bandName() == bandName) {
                    m_manager->addUnit(manufacture->manufactureID(), model->modelID(), band->bandID(),
                                       manufacture->manufactureName(), modelName, bandName, 0, "", 1);
                    return;
                }
            }
        }
    }
    // Reached when no profile matches. QFAIL records the failure and returns from this function
    // alone, so the caller goes on; populate() therefore counts the units after its three calls.
    QFAIL(qPrintable("no profile " + modelName + " " + bandName));
}

// Fills the open project with values that the tests look for again by position and number. The
// values are chosen to differ, such as one locked channel among unlocked ones and one ticked
// exclusion beside an unticked one, so a mixed-up or dropped entry shows. A change here has to be
// followed in fullProject() and in the paths and numbers of acceptedShapes_data().
void TestProjectRoundTrip::populate()
{
    // The order counts. The rows for "mod" address the first two units by index 0 and 1, and the
    // old tiles name the second and third by device_id 2 and 3 together with their models.
    addUnit("KLV-QD6630", "VE1");
    addUnit("KLV-Q7740", "ZA1");
    addUnit("KLV-PWR6N", "");
    QCOMPARE(m_manager->deviceList()->getDevices().size(), 3);

    // Channels of both receivers, one with specific frequencies and a
    // multipoint group.
    ChannelList *list = m_manager->channelList();
    int n = 0;
    for (Device *device : m_manager->deviceList()->getDevices()) {
        // A charger's bays are no radio channels, so they get no entry in the channel list.
        if (device->deviceType() == CATEGORY_BATTERY_CHARGER)
            continue;
        for (Channel *source : device->getChannels()) {
            auto *channel = new Channel(list); // the list owns what it holds
            channel->setId(list->allocateChannelId());
            channel->setManufactureName(device->manufactureName());
            channel->setModelName(device->modelName());
            channel->setBandName(device->bandName());
            channel->setDevice(device);
            channel->setDeviceID(device->id());
            channel->setRx(source->rx());
            // n is raised here, so the lines below see this channel's own number, counted from 1.
            // The first channel gets n = 1 and with it mp 2; the second gets n = 2 and with it the
            // lock and the specific frequencies. In the list these are index 0 and index 1. Moving
            // this line below setMp() would shift those values by one channel.
            channel->setChannelName(QStringLiteral("Ch %1").arg(++n));
            // The two receivers get different frequencies. The second unit's channels are added
            // last, so the last channel in the list holds 512.05, and fullProject() checks that
            // after the opening.
            channel->setFrequency(device->modelName() == "KLV-QD6630" ? 806.25 : 512.05);
            channel->setDefaultFreqStart(470.125);
            channel->setDefaultFreqEnd(699.875);
            channel->setMp(n == 1 ? 2 : 0);
            channel->setStability(n % 3);
            channel->setPriority(2);
            channel->setInclusionGroupID(1);
            channel->setInclusionGroup("Band A");
            channel->setLockCalc(n == 2); // locked against the coordination
            if (n == 2) {
                // The two kinds differ in what they carry: type 0 is one frequency and has just a
                // start, type 1 is a range from 470.2 to 480.3 and has both ends.
                auto *single = new SpecificFrequency;
                single->setId(1);
                single->setType(0);
                single->setFreqStart(512.05);
                channel->addSpecificFrequency(single);
                auto *range = new SpecificFrequency;
                range->setId(2);
                range->setType(1);
                range->setFreqStart(470.2);
                range->setFreqEnd(480.3);
                channel->addSpecificFrequency(range);
            }
            list->addChannel(channel);
        }
    }
    QVERIFY(list->channels().size() >= 2);

    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    settings->addExclusion("Stage", 1, 500.0, 520.0, true, "left", true);
    settings->addExclusion("Off", 0, 530.0, -1.0, false, "", false); // unticked
    settings->exclusionListRunningInitial();
    settings->addInclusion("Band A", 1, -1, 470.0, 480.0, true, "");
    // Unticked and tied to TV channel 21, unlike the entry before it, so the test can tell whether
    // both values come back from the file or are filled in.
    settings->addInclusion("Band B", 1, 21, 481.0, 489.0, false, "tv");

    TVChannelSetting *current = settings->getCurrentTVChannelSetting();
    current->setAreaNameTVChannel("Europe");
    current->setCountryNameTVChannel("Austria");
    current->setCityNameTVChannel("Wien");
    current->setNameTVChannel("Venue");
    current->setGuardBand(0.5);
    auto *tv = new FrequencyTVChannel;
    tv->setTvChNo(21);
    tv->setFreStart(470.0);
    tv->setFreEnd(478.0);
    tv->setSelect(true);
    tv->setCountryCode("Austria"); // a channel's region is its setting's
    // Numbered as a reading of every stored setting numbers them, not from 0.
    tv->setTvID(50);
    auto *tv2 = new FrequencyTVChannel;
    tv2->setTvChNo(22);
    tv2->setFreStart(478.0);
    tv2->setFreEnd(486.0);
    tv2->setCountryCode("Austria");
    tv2->setTvID(56);
    current->setFrequencyList({tv, tv2});

    // Globals and not members of the settings, yet they are part of the saved project.
    // fullProject() changes the threshold after saving to see the opening bring -90 back.
    USER_SCAN_THRESHOLD = -90;
    USER_SCAN_STEP = 0.025;
    auto *scan = new UserScan;
    scan->setBandName("Scan 1");
    scan->setType(1);
    scan->setFreqStart(470000000.0);
    scan->setFreqEnd(471000000.0);
    scan->setStepSize(25000);
    settings->addUserScan(scan);
    // The two points lie one step apart: 470100000 + 25000 = 470125000. Each call adds a frequency
    // and its level as a pair; a file with two frequencies and one level is among those refused.
    settings->addDataUserScanResult(470100000.0, -80);
    settings->addDataUserScanResult(470125000.0, -70);
    settings->setUserScanFreqStart(470000000);
    // Differs from the end of the scan above (471000000), so a range worked out from the scan
    // instead of read from the file would be noticed.
    settings->setUserScanFreqEnd(512050000);
    settings->setUserScanTime("12:00:00");

    // Two histories with results.
    for (int h = 0; h < 2; ++h) {
        // history, result and item live on the stack and end with their round of the loop, while
        // the plan is read long after. This relies on the add calls taking what they need before
        // they return.
        History history;
        history.setHistoryName(QStringLiteral("Run %1").arg(h + 1));
        history.setListChannel(list->channels());
        history.setListExclusion(settings->getListExclusion());
        history.setListInclusion(settings->getListInclusion());
        history.setTVChannelSetting(current);
        QList<ScanData *> points;
        const QVector<double> frequencies = settings->getListFrequencyUserScan();
        // Frequencies and levels are two lists matched by index, so the loop relies on the second
        // being at least as long as the first.
        for (int i = 0; i < frequencies.size(); ++i)
            points.append(new ScanData(frequencies.at(i), settings->getListANTUserScan().at(i), &history));
        history.setUserScan(settings->getListUserScan(), points, 470000000, 480000000, "t");
        HistoryItem result;
        // The loop number marks the result: 0 in the first history, 1 in the second. fullProject()
        // reads 1 from the second, which would fail if the histories changed places.
        result.setTxImCheck(h);
        const QList<Channel *> channels = list->channels();
        for (int i = 0; i < channels.size(); ++i) {
            FrequencyItem item;
            item.setIdChannel(channels.at(i)->id());
            item.setFrequency(channels.at(i)->frequency());
            item.setModelName(channels.at(i)->modelName());
            item.setBandName(channels.at(i)->bandName());
            item.setChannelName(channels.at(i)->channelName());
            item.setStability(1);
            item.setRisk(i);
            result.addFrequencyItem(&item);
        }
        result.setNumberChannel(channels.size());
        history.addHistoryItem(&result);
        // An index into the history's results, so it is set after the one result at index 0 has
        // been added.
        history.setApplyHistoryItem(0);
        settings->addHistoryToPlan(&history);
    }

    m_manager->projectProperties()->setProjectname("Tour");
    m_manager->projectProperties()->setVenuecity("Wien");
    m_manager->channelList()->setAndFilterTagsChannelList(false);
}

// Saves the open project under this name in the fixture's folder and returns the file's bytes. An
// empty result means that the export or the reading failed. A name used before is written over,
// and a later importProject() can open the file by the same name.
QByteArray TestProjectRoundTrip::saveText(const QString &name)
{
    const QString path = m_fixture->filePath(name);
    if (!m_manager->exportProject(path))
        return QByteArray();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QByteArray TestProjectRoundTrip::withoutStamp(const QByteArray &text)
{
    // The moment of writing is the one thing two saves may differ in.
    QString out = QString::fromUtf8(text);
    // Takes out whole lines, with the comma if there is one, whose key stands behind exactly four
    // spaces, the indent of the outermost keys. A "time" nested deeper has more spaces in front,
    // does not match, and is still compared.
    out.remove(QRegularExpression(QStringLiteral("\n    \"(date|time)\": \"[^\"]*\",?")));
    return out.toUtf8();
}

void TestProjectRoundTrip::fullProject()
{
    populate();
    const QByteArray first = saveText("full.splproj");
    QVERIFY(!first.isEmpty());

    m_manager->newProject();
    // Made after newProject(), so the count covers the opening alone.
    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
    // Set to a value the file does not hold. Without this the global would still be -90 from
    // populate() and the check further down would pass even if the opening left it out.
    USER_SCAN_THRESHOLD = -50;
    QVERIFY(m_manager->importProject(m_fixture->filePath("full.splproj")));
    QCOMPARE(errors.count(), 0);

    // The model, field by field where the file is not the whole story.
    QCOMPARE(m_manager->deviceList()->getDevices().size(), 3);
    const QList<Channel *> channels = m_manager->channelList()->channels();
    QVERIFY(channels.size() >= 2);
    for (const Channel *channel : channels)
        QVERIFY(channel->device()); // linked to its unit again
    QCOMPARE(channels.first()->mp(), 2);
    QCOMPARE(channels.at(1)->getSpecificFrequencyList().size(), 2);
    QCOMPARE(channels.last()->frequency(), 512.05);
    for (int i = 0; i < channels.size(); ++i)
        QCOMPARE(channels.at(i)->lockCalc(), i == 1);
    QVERIFY(!m_manager->channelList()->getAndFilterTagsChannelList());

    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    QCOMPARE(settings->getListExclusion().size(), 2);
    QCOMPARE(settings->getListExclusion().at(1)->checked(), false);
    QCOMPARE(settings->getListInclusion().size(), 2);
    QCOMPARE(settings->getListInclusion().at(1)->checked(), false);
    QCOMPARE(settings->getListInclusion().at(1)->tvCh(), 21);
    QCOMPARE(settings->getCurrentTVChannelSetting()->cityNameTVChannel(), QString("Wien"));
    // The TV channels keep their numbers, and so do their rows in the exclusions.
    const auto tvNumbers = [](const TVChannelSetting *setting) {
        QList<int> ids;
        for (const FrequencyTVChannel *channel : setting->frequencyListTVChannel())
            ids << channel->tvID();
        return ids;
    };
    // The gap between 50 and 56 is what makes this telling: channels numbered afresh one after
    // another could not give both.
    QCOMPARE(tvNumbers(settings->getCurrentTVChannelSetting()), (QList<int>{50, 56}));
    // Builds the running list again from what was just opened; the rows for the TV channels are
    // looked for in that list, not in the stored exclusions.
    settings->exclusionListRunningInitial();
    QStringList tvRows;
    for (const Exclusion *row : settings->getListExclusionRunning()) {
        if (row->symbolType() == Exclusion::SymbolTV)
            tvRows << row->symbolType() + QString::number(row->id());
    }
    QCOMPARE(tvRows, (QStringList{"T50", "T56"}));
    QCOMPARE(tvNumbers(settings->getFrequencyPlan()->historyAt(0)->tvChannelSetting()), (QList<int>{50, 56}));
    QCOMPARE(settings->getListUserScan().size(), 1);
    QCOMPARE(settings->userScanPointCount(), 2);
    QCOMPARE(settings->getUserScanFreqEnd(), 512050000);
    QCOMPARE(USER_SCAN_THRESHOLD, -90);
    QCOMPARE(USER_SCAN_STEP, 0.025);
    QCOMPARE(settings->getFrequencyPlan()->count(), 2);
    QCOMPARE(settings->getFrequencyPlan()->historyAt(1)->historyItemAt(0)->txImCheck(), 1);
    QCOMPARE(settings->getFrequencyPlan()->historyAt(0)->applyHistoryItem(), 0);
    // A history keeps its channels as they were, locks included.
    const QList<Channel *> historyChannels = settings->getFrequencyPlan()->historyAt(0)->channels();
    QCOMPARE(historyChannels.size(), channels.size());
    for (int i = 0; i < historyChannels.size(); ++i)
        QCOMPARE(historyChannels.at(i)->lockCalc(), i == 1);
    QCOMPARE(m_manager->projectProperties()->venuecity(), QString("Wien"));

    // Everything written comes back: the next save is the same file.
    const QByteArray second = saveText("again.splproj");
    const QJsonObject before = QJsonDocument::fromJson(first).object();
    const QJsonObject after = QJsonDocument::fromJson(second).object();
    // Compared first, so a section that is missing or new in the second save is caught before the
    // values are.
    QCOMPARE(after.keys(), before.keys());
    for (const QString &key : before.keys()) {
        if (key == "date" || key == "time")
            continue;
        // Each section is written out as a small document of its own, so a failure names the
        // section that differs instead of showing two whole files.
        const QByteArray a = QJsonDocument(QJsonObject{{key, after.value(key)}}).toJson();
        const QByteArray b = QJsonDocument(QJsonObject{{key, before.value(key)}}).toJson();
        QVERIFY2(a == b, qPrintable(key));
    }
}

void TestProjectRoundTrip::emptyProject()
{
    // Saved straight from the manager init() made, with nothing added, so sections without entries
    // have to be written and read as well.
    const QByteArray first = saveText("empty.splproj");
    QVERIFY(!first.isEmpty());
    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
    m_manager->newProject();
    // The built-in TV channel settings are listed; the project adds none.
    const int settings = m_manager->userSettingFrequency()->getListTVChannelSetting().size();
    QVERIFY(m_manager->importProject(m_fixture->filePath("empty.splproj")));
    QCOMPARE(errors.count(), 0);
    QCOMPARE(m_manager->userSettingFrequency()->getListTVChannelSetting().size(), settings);
    const QByteArray second = saveText("empty2.splproj");
    QCOMPARE(withoutStamp(second), withoutStamp(first));
}

namespace {

// The value at a path of object keys and array indexes ("a/b/0/c").
QJsonValue valueAt(const QJsonValue &root, const QStringList &path)
{
    QJsonValue value = root;
    for (const QString &part : path) {
        bool isIndex = false;
        const int index = part.toInt(&isIndex);
        value = isIndex ? value.toArray().at(index) : value.toObject().value(part);
    }
    return value;
}

// root with the value at path replaced (Undefined: the key removed).
QJsonValue withValueAt(const QJsonValue &root, QStringList path, const QJsonValue &value)
{
    if (path.isEmpty())
        return value;
    const QString part = path.takeFirst();
    bool isIndex = false;
    const int index = part.toInt(&isIndex);
    if (isIndex) {
        QJsonArray array = root.toArray();
        array[index] = withValueAt(array.at(index), path, value);
        return array;
    }
    QJsonObject object = root.toObject();
    // The path is empty here when part was its last step, so the key goes from the object that
    // holds it and not from one further up.
    if (path.isEmpty() && value.isUndefined())
        object.remove(part);
    else
        object.insert(part, withValueAt(object.value(part), path, value));
    return object;
}

QJsonArray repeated(const QJsonValue &element, int count)
{
    QJsonArray array;
    for (int i = 0; i < count; ++i)
        array.append(element);
    return array;
}

} // namespace

void TestProjectRoundTrip::acceptedShapes_data()
{
    // A change to a saved project: key path and new value (Undefined removes
    // the key); whether the changed file opens.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("opens");
    const QJsonValue removed(QJsonValue::Undefined);

    // Shapes that open: their save must open again and save the same.
    QTest::newRow("user scan without data set") << "user_scan/data_sets" << removed << true;
    QTest::newRow("tx_power with a fraction")
        << "channel_list_info/channel_list/0/tx_power" << QJsonValue(2.5) << true;
    QTest::newRow("tx_power not set")
        << "channel_list_info/channel_list/0/tx_power" << QJsonValue(-1) << true;
    QTest::newRow("monitor tile of an older file") << "OLDTILE" << QJsonValue() << true;
    // A channel of an older file has no lock: it opens unlocked.
    QTest::newRow("channel without lock") << "channel_list_info/channel_list/1/lock" << removed << true;
    QTest::newRow("channel unlocked") << "channel_list_info/channel_list/1/lock" << QJsonValue(0) << true;
    // A TV channel of an older file has no number: it takes the running one.
    QTest::newRow("TV channel without number")
        << "tv_channel_setting/0/tv_ch_list/1/tv_id" << removed << true;
    QTest::newRow("charger tile of an older file") << "OLDCHARGERTILE" << QJsonValue() << true;
    QTest::newRow("notes over two lines")
        << "project_properties/notes" << QJsonValue("line 1\nline 2") << true;
    QTest::newRow("street address over two lines")
        << "project_properties/venue_information/street_address" << QJsonValue("Ring 1\r\n1010") << true;
    QTest::newRow("contact address over two lines")
        << "project_properties/point_of_contact/address" << QJsonValue("Gasse 2\n1020") << true;
    // A unit without the optional "mod" (an older or hand-edited file) takes
    // its mode from "model"; the save must open again as the same project.
    const QString version =
        QStringLiteral("device_list_info/device_list/%1/device_settings/system/version_info/mod");
    // populate() adds its units in a fixed order, so %1 becomes 0 for the first receiver and 1 for
    // the second.
    QTest::newRow("Lark unit without mod") << version.arg(0) << removed << true;
    QTest::newRow("Wren unit without mod") << version.arg(1) << removed << true;
    QTest::newRow("Wren unit with a mod of 6") << version.arg(1) << QJsonValue("A-2 B7") << true;
    QTest::newRow("Lark unit with an empty mod") << version.arg(0) << QJsonValue("") << true;
    // A line break the screens could not have typed is made a space (told).
    QTest::newRow("city with line break")
        << "project_properties/venue_information/city" << QJsonValue("Wi\nen") << true;

    // Shapes a save could not write back, or that would lose data: refused.
    QTest::newRow("receiver without channels") << "RX0" << QJsonValue() << false;
    QTest::newRow("charger with 6 bays") << "CHARGER6" << QJsonValue() << false;
    QTest::newRow("tx_power 1e308") << "channel_list_info/channel_list/0/tx_power" << QJsonValue(1e308)
                                    << false;
    // A whole number, but above 2147483647, the largest a 32-bit int can hold. It tests the limit
    // much closer than 1e308 does.
    QTest::newRow("tx_power 3e9") << "channel_list_info/channel_list/0/tx_power" << QJsonValue(3e9) << false;
    QTest::newRow("tx_power -1e308") << "channel_list_info/channel_list/0/tx_power" << QJsonValue(-1e308)
                                     << false;
    QTest::newRow("tx_power 0") << "channel_list_info/channel_list/0/tx_power" << QJsonValue(0) << false;
    QTest::newRow("channel list as object")
        << "channel_list_info/channel_list" << QJsonValue(QJsonObject()) << false;
    QTest::newRow("device list as number") << "device_list_info/device_list" << QJsonValue(3) << false;
    QTest::newRow("history list as text") << "frequency_plan/history_list" << QJsonValue("x") << false;
    QTest::newRow("page list as object")
        << "monitor_window/mon_page_list" << QJsonValue(QJsonObject()) << false;
    QTest::newRow("inclusions list element no object")
        << "inclusions/in_band_list" << QJsonValue(QJsonArray{1}) << false;
    QTest::newRow("two TV settings") << "TV2" << QJsonValue() << false;
    QTest::newRow("levels fewer than frequencies")
        << "user_scan/data_sets/plot_data/plot_ampl_list" << QJsonValue(QJsonArray{-80}) << false;
    // The first channel already has 50, so this makes a duplicate.
    QTest::newRow("TV channels of one number")
        << "tv_channel_setting/0/tv_ch_list/1/tv_id" << QJsonValue(50) << false;
    QTest::newRow("TV channel number below 0")
        << "tv_channel_setting/0/tv_ch_list/1/tv_id" << QJsonValue(-1) << false;
    QTest::newRow("lock 2") << "channel_list_info/channel_list/1/lock" << QJsonValue(2) << false;
    // A lock is the number 0 or 1: the JSON value true is refused even though it could be read as
    // 1.
    QTest::newRow("lock true") << "channel_list_info/channel_list/1/lock" << QJsonValue(true) << false;
    // Unlike a line break, which is made a space, an escape character in a name refuses the whole
    // file.
    QTest::newRow("exclusion name with ESC")
        << "exclusions/ex_band_list/0/name" << QJsonValue("St\x1b[2J") << false;
    // The name is put together from parts because a NUL inside a plain literal would end the text
    // there. In the JSON text it is written as an escape sequence, so this file has no NUL byte,
    // while the row below puts the byte itself into the file.
    QTest::newRow("project name with NUL") << "project_properties/project_information/project_name"
                                           << QJsonValue(QString("To") + QChar(0) + "ur") << false;
    QTest::newRow("file with a NUL byte") << "NULBYTE" << QJsonValue() << false;
}

void TestProjectRoundTrip::acceptedShapes()
{
    QFETCH(QString, path);
    QFETCH(QJsonValue, value);
    QFETCH(bool, opens);
    if (path == QLatin1String("NULBYTE"))
        expectFailureTrace(QStringLiteral("file holds a NUL byte: "));
    // The coordination sections' readers trace what they refuse.
    static const QStringList coordination = {"exclusions", "inclusions", "user_scan", "frequency_plan"};
    // The first part of the path names the section: "exclusions/ex_band_list/0/name" gives
    // "exclusions". The tv_id rows lie under tv_channel_setting, which is not in the list, and so
    // are matched by their ending. The traces are announced here, ahead of the opening that causes
    // them.
    if (!opens && (coordination.contains(path.section(QLatin1Char('/'), 0, 0)) || path.endsWith("/tv_id")))
        expectFailureTrace(QStringLiteral(": wrong or missing key "));
    if (!opens && path != QLatin1String("NULBYTE"))
        expectFailureTrace(QStringLiteral("project refused: "));

    populate();
    const QByteArray saved = saveText("base.splproj");
    QJsonValue project = QJsonDocument::fromJson(saved).object();
    QVERIFY(project.isObject());

    const QJsonArray devices = valueAt(project, {"device_list_info", "device_list"}).toArray();
    int receiver = -1;
    int charger = -1;
    for (int i = 0; i < devices.size(); ++i) {
        const int type = devices.at(i).toObject().value("device_type").toInt();
        (type == 1 ? charger : receiver) = i;
    }
    QByteArray text;
    if (path == "RX0") {
        const QString at = QString::number(receiver);
        // The channels are listed in three places of the unit, and all three are emptied. With
        // just one emptied, the file would contradict itself and might be refused for that instead
        // of for having no channels.
        project = withValueAt(project, {"device_list_info", "device_list", at, "channel_list"}, QJsonArray());
        project = withValueAt(project,
                              {"device_list_info", "device_list", at, "device_settings", "system", "rx_list"},
                              QJsonArray());
        project =
            withValueAt(project, {"device_list_info", "device_list", at, "device_settings", "tx", "rx_list"},
                        QJsonArray());
    } else if (path == "CHARGER6") {
        const QString at = QString::number(charger);
        const QJsonValue bay = valueAt(project, {"device_list_info", "device_list", at, "channel_list", "0"});
        project =
            withValueAt(project, {"device_list_info", "device_list", at, "channel_list"}, repeated(bay, 6));
    } else if (path == "TV2") {
        const QJsonValue setting = valueAt(project, {"tv_channel_setting", "0"});
        project = withValueAt(project, {"tv_channel_setting"}, repeated(setting, 2));
    } else if (path == "OLDTILE" || path == "OLDCHARGERTILE") {
        // A page with one group holding a tile of the first file version.
        const QJsonObject tile =
            path == "OLDTILE"
                ? QJsonObject{{"model", "KLV-Q7740"}, {"band", "ZA1"}, {"device_id", 2},
                              {"device_nwid", 0},     {"rx", 1},       {"last_con_status", 0}}
                : QJsonObject{{"model", "KLV-PWR6N"}, {"band", ""},      {"device_id", 3},
                              {"device_nwid", 0},     {"charger_no", 2}, {"last_con_status", 1}};
        const QJsonObject group{
            {"mon_pos", QJsonObject{{"pos_x", 0}, {"pos_y", 0}}},
            {"mon_group",
             QJsonObject{{"num_col", 1}, {"num_row", 1}, {"group_name", "G"}, {"group_color", "#ffffff"}}},
            {"mon_devices", QJsonArray{tile}}};
        const QJsonObject page{
            {"mon_page_id", 1}, {"name", "Stage"}, {"selected", 1}, {"mon_device_list", QJsonArray{group}}};
        project = withValueAt(project, {"monitor_window", "mon_page_list"}, QJsonArray{page});
    } else if (path != "NULBYTE") {
        // withValueAt() would create a key that is not there, so a misspelled path would add
        // something unknown and test nothing. This stops such a row and names the path.
        QVERIFY2(!valueAt(project, path.split('/')).isUndefined(), qPrintable(path));
        project = withValueAt(project, path.split('/'), value);
    }
    text = QJsonDocument(project.toObject()).toJson();
    // Done on the finished text, because a raw byte between two keys cannot be expressed as a JSON
    // value. The length 1 is given since "\0" read as a C string would be empty.
    if (path == "NULBYTE")
        text.insert(text.indexOf("\"project_properties\""), QByteArray("\0", 1));
    const QString changed = m_fixture->filePath("changed.splproj");
    QFile file(changed);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), qint64(text.size()));
    // Closed before the opening, so that what QFile still buffers is on disk when the manager
    // reads it.
    file.close();

    m_manager->newProject();
    // A name that the changed files do not hold. After a refusal it must still be there, which
    // shows that the open project was not replaced by part of the file.
    m_manager->projectProperties()->setProjectname("Open");
    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
    QCOMPARE(m_manager->importProject(changed), opens);
    if (!opens) {
        // A refusal carries a code and leaves the open project alone.
        QCOMPARE(errors.count(), 1);
        QCOMPARE(m_manager->projectProperties()->projectname(), QString("Open"));
        QVERIFY(m_manager->deviceList()->getDevices().isEmpty());
        return;
    }
    QCOMPARE(errors.count(), 0);
    // Open -> save -> open -> save: the second save is the first.
    const QByteArray first = saveText("first.splproj");
    QVERIFY(m_manager->importProject(m_fixture->filePath("first.splproj")));
    const QByteArray second = saveText("second.splproj");
    QCOMPARE(withoutStamp(second), withoutStamp(first));
    QVERIFY(m_manager->importProject(m_fixture->filePath("second.splproj")));
    QCOMPARE(errors.count(), 0);
    if (path.endsWith("/mod")) {
        // What the open took is what the save wrote and the next open took.
        const int at = path.section(QLatin1Char('/'), 2, 2).toInt();
        const Device *unit = m_manager->deviceList()->getDevices().at(at);
        // A removed "mod" falls back to the model name, but one that is present is kept as it
        // stands, even when it is empty: "" has to stay "" and not become the model name.
        QCOMPARE(unit->mode(), value.isUndefined() ? unit->modelName() : value.toString());
    }
    if (path.endsWith("/tv_id")) {
        const QList<FrequencyTVChannel *> tv =
            m_manager->userSettingFrequency()->getCurrentTVChannelSetting()->frequencyListTVChannel();
        QCOMPARE(tv.size(), 2);
        QCOMPARE(tv.at(0)->tvID(), 50);
        QCOMPARE(tv.at(1)->tvID(), 1); // its place in the reading
    }
    // The rows that get this far have no lock or a lock of 0. Index 1 is the channel populate()
    // locks, so false here comes from the changed file.
    if (path.endsWith("/lock"))
        QCOMPARE(m_manager->channelList()->channels().at(1)->lockCalc(), false);
    // Read from the second save, so 2.5 and -1 have passed through two openings and two saves
    // without being rounded or replaced.
    if (path.endsWith("tx_power"))
        QCOMPARE(valueAt(QJsonDocument::fromJson(second).object(), path.split('/')), value);
}

// A project name the screens would not let the user type (a line break, a
// tab, more than 30 characters): the project opens with the name made one
// line and cut, and the user is told; its save opens as it was saved.
void TestProjectRoundTrip::projectNameTakenAsTheScreensAllow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("taken");
    const QString thirty = QStringLiteral("Festival Hall Stage North Wing");
    // The rows below rely on exactly 30 characters: one more has to be cut and the text itself has
    // to be left alone. In "cut at a space" the 31st character is the space before "East", so the
    // cut leaves no space at the end.
    QCOMPARE(thirty.size(), 30);
    QTest::newRow("line break") << "Tour\nNord"
                                << "Tour Nord";
    // Both characters together become one space, not two.
    QTest::newRow("line break and return") << "Tour\r\nNord"
                                           << "Tour Nord";
    QTest::newRow("tab") << "Tour\tNord"
                         << "Tour Nord";
    QTest::newRow("31 characters") << thirty + "X" << thirty;
    QTest::newRow("cut at a space") << "Festival Hall Stage North Wing East" << thirty;
    QTest::newRow("long, over two lines") << "Festival Hall\nStage North Wing East" << thirty;
    QTest::newRow("30 characters") << thirty << thirty;
    QTest::newRow("spaces around") << "  Tour  "
                                   << "Tour";
}

void TestProjectRoundTrip::projectNameTakenAsTheScreensAllow()
{
    QFETCH(QString, name);
    QFETCH(QString, taken);
    populate();
    QJsonObject project = QJsonDocument::fromJson(saveText("base.splproj")).object();
    project =
        withValueAt(project, {"project_properties", "project_information", "project_name"}, name).toObject();
    const QString changed = m_fixture->filePath("named.splproj");
    QFile file(changed);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(project).toJson());
    file.close();

    m_manager->newProject();
    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
    QSignalSpy told(m_manager.get(), &DataManager::projectValuesDropped);
    QVERIFY(m_manager->importProject(changed));
    QCOMPARE(errors.count(), 0);
    QCOMPARE(m_manager->projectProperties()->projectname(), taken);
    QCOMPARE(m_manager->deviceList()->getDevices().size(), 3); // the rest of the project is there
    // Spaces taken off the ends are not worth telling. "  Tour  " becomes "Tour" and equals its
    // trimmed form, so no signal is expected, while "Tour\nNord" becomes "Tour Nord", differs, and
    // must be told once.
    if (taken == name.trimmed()) {
        QCOMPARE(told.count(), 0);
    } else {
        QCOMPARE(told.count(), 1);
        const QString details = told.first().at(0).toString();
        QVERIFY2(details.contains(QStringLiteral("project name")) && details.contains(taken),
                 qPrintable(details));
    }
    // Saved, it opens as it was saved, without a word.
    const QByteArray first = saveText("first.splproj");
    // Empties the spy, so the count after the next opening is for that opening alone.
    told.clear();
    QVERIFY(m_manager->importProject(m_fixture->filePath("first.splproj")));
    QCOMPARE(told.count(), 0);
    QCOMPARE(m_manager->projectProperties()->projectname(), taken);
    QCOMPARE(withoutStamp(saveText("second.splproj")), withoutStamp(first));
}

// Every one-line text of a project that the screens would not let the user
// type (a line break, a tab, more characters than its place takes) opens
// made one line and cut, as the project name does, and the user is told;
// the rest of the project opens, and its save opens as it was saved.
void TestProjectRoundTrip::oneLineTextsTakenAsTheScreensAllow_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("taken");
    // The places, from a project that holds every kind; the rows open its
    // changed copies one after another.
    init();
    populate();
    OneLineTexts::fill(*m_manager);
    m_textsProject = QJsonDocument::fromJson(saveText("places.splproj")).object();
    m_textsProjectUnits = m_manager->deviceList()->getDevices().size();
    const QList<OneLineTexts::Place> places = OneLineTexts::firstOfEachKind(m_textsProject);
    QStringList found;
    for (const OneLineTexts::Place &place : places)
        found << place.kind;
    // Makes sure that the filled project has a place for each kind of text. A kind that is missing
    // would otherwise just have no rows, and nobody would notice.
    QCOMPARE(found, OneLineTexts::kinds());
    for (const OneLineTexts::Place &place : places) {
        const QByteArray kind = place.kind.toUtf8();
        // The tab in front and the line break at the end fall away, and the run of three
        // characters in the middle becomes one space.
        QTest::addRow("%s: line breaks and tabs", kind.constData()) << place.path << "\tHall\r\n\tB\n"
                                                                    << "Hall B";
        // Two characters over the limit of that place: with a maxLength of 30 the text has 32, and
        // the "bc" at its end is what has to go.
        QTest::addRow("%s: too long", kind.constData())
            << place.path << QString(place.maxLength, QLatin1Char('a')) + QStringLiteral("bc")
            << QString(place.maxLength, QLatin1Char('a'));
    }
}

void TestProjectRoundTrip::oneLineTextsTakenAsTheScreensAllow()
{
    QFETCH(QString, path);
    QFETCH(QString, text);
    QFETCH(QString, taken);
    // The text changed in every place the program writes it from one value.
    QJsonObject changed = m_textsProject;
    for (const QString &place : OneLineTexts::placesOfOneValue(m_textsProject, path))
        changed = OneLineTexts::withValueAt(changed, place, text).toObject();
    const QString file = m_fixture->filePath("changed.splproj");
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(changed).toJson());
    out.close();

    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
    QSignalSpy told(m_manager.get(), &DataManager::projectValuesDropped);
    // There is no newProject() before this: the opening has to replace the project that the row
    // before left in the shared manager. Units left over from it would show in the count below.
    QVERIFY2(m_manager->importProject(file), "the project is refused");
    QCOMPARE(errors.count(), 0);
    // The rest of the project is there.
    QCOMPARE(m_manager->deviceList()->getDevices().size(), m_textsProjectUnits);
    // One signal for the whole opening, even when the text was changed in several places.
    QCOMPARE(told.count(), 1);
    const QString details = told.first().at(0).toString();
    // The quotes belong to the check. A text of a's that was cut is also the beginning of the
    // uncut one, so without the closing quote the uncut text would pass too.
    QVERIFY2(details.contains(QLatin1Char('"') + taken + QLatin1Char('"')), qPrintable(details));
    // What the open took is what its save holds at that place.
    const QByteArray first = saveText("first.splproj");
    QCOMPARE(OneLineTexts::valueAt(QJsonDocument::fromJson(first).object(), path).toString(), taken);
    // Saved, it opens as it was saved, without a word.
    told.clear();
    QVERIFY(m_manager->importProject(m_fixture->filePath("first.splproj")));
    QCOMPARE(told.count(), 0);
    QCOMPARE(withoutStamp(saveText("second.splproj")), withoutStamp(first));
}

// Makes a main() with a QCoreApplication, so the tests run without a display. The .moc file is
// included below because the class with Q_OBJECT is declared in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TestProjectRoundTrip)
#include "tst_projectroundtrip.moc"
