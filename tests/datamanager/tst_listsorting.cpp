// Column sorts of the data manager: a unit's channels (stable for texts, full
// order for numbers), categories, the multipoint list and the integer sort.

#include "common/constants.h"
#include "datamanager/datamanager.h"
#include "fixture_datamanager.h"
#include "model/categorydevice.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/multipointdata.h"
#include "model/multipointlst.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// One row of test input for addUnit. The position in the list decides the channel's id, so the
// expected orders can be written as plain id texts.
struct ChannelSpec
{
    QString rx;
    QString name;
    double frequency;
    int mp;
};

} // namespace

// The sortListInt table carries QList<int> columns, and QtTest can only store column types that
// are known to the meta-type system.
Q_DECLARE_METATYPE(QList<int>)

class TestListSorting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void unitChannels_data();
    void unitChannels();
    void unknownUnitOrColumnLeavesOrder();
    void channelListKeepsRecords();
    void categorySortSignalsAlways_data();
    void categorySortSignalsAlways();
    void categorySortOutlastsARebuild_data();
    void categorySortOutlastsARebuild();
    void multipointFirstStaysFirst();
    void sortListInt_data();
    void sortListInt();

private:
    Device *addUnit(int id, const QList<ChannelSpec> &specs);
    static QStringList order(const Device *unit);

    // Made once for the whole run, while the manager is made anew for each test. It is declared
    // before m_manager, so the manager is destroyed first.
    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
};

void TestListSorting::initTestCase()
{
    m_fixture = std::make_unique<DataManagerFixture>();
    // A failed check in initTestCase makes QtTest skip the test functions, so none of them runs on
    // a broken fixture.
    QVERIFY(m_fixture->isValid());
}

void TestListSorting::init()
{
    // QtTest calls init before each data row as well as each function, so unitChannels can add a
    // unit with id 7 in all of its rows without meeting an earlier one.
    m_manager = std::make_unique<DataManager>();
}

void TestListSorting::cleanup()
{
    m_manager.reset();
}

// Builds a unit with its channels, puts it into the project's device list and hands back the
// pointer, so that a test can sort through the manager and then read the order from the unit
// itself.
Device *TestListSorting::addUnit(int id, const QList<ChannelSpec> &specs)
{
    auto *device = new Device();
    device->setId(id);
    device->setDeviceType(QStringLiteral("Wireless Microphone"));
    QList<Channel *> channels;
    // Ids count from 1 in the order of the specs: for {"2", ...}, {"1", ...} the channel with rx
    // "2" gets id 1 and the one with rx "1" gets id 2.
    int channelId = 1;
    for (const ChannelSpec &spec : specs) {
        auto *channel = new Channel(device);
        channel->setId(channelId++);
        channel->setRx(spec.rx);
        channel->setChannelName(spec.name);
        channel->setFrequency(spec.frequency);
        channel->setMp(spec.mp);
        channels.append(channel);
    }
    device->setChannelsList(channels);
    m_manager->deviceList()->addDevice(device);
    return device;
}

// The channel ids in list order, as text.
QStringList TestListSorting::order(const Device *unit)
{
    QStringList ids;
    for (const Channel *channel : unit->getChannels())
        ids << QString::number(channel->id());
    return ids;
}

void TestListSorting::unitChannels_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("expected");

    // Channels (id: rx, name, MHz, mp): 1: "2","b",500,3  2: "1","a",480,1
    // 3: "2","a",490,2  4: "1","b",480,1
    // Equal rx (1,3 and 2,4) keep their relative order in both directions.
    QTest::newRow("rx up") << 0 << true << QStringList{"2", "4", "1", "3"};
    // Not the rising result read backwards: that would give 3, 1, 4, 2. The groups change places,
    // but within rx "2" channel 1 stays before 3, and within rx "1" channel 2 stays before 4.
    QTest::newRow("rx down") << 0 << false << QStringList{"1", "3", "2", "4"};
    QTest::newRow("name up") << 1 << true << QStringList{"2", "3", "1", "4"};
    // The names "b" (1, 4) come before "a" (2, 3), each pair in its starting order.
    QTest::newRow("name down") << 1 << false << QStringList{"1", "4", "2", "3"};
    // Frequency and multipoint: full order; equal keys never swapped.
    QTest::newRow("frequency up") << 2 << true << QStringList{"2", "4", "3", "1"};
    // 500, 490, 480, 480: channels 2 and 4 share 480 MHz and stay in that order when falling too.
    QTest::newRow("frequency down") << 2 << false << QStringList{"1", "3", "2", "4"};
    QTest::newRow("mp up") << 3 << true << QStringList{"2", "4", "3", "1"};
    QTest::newRow("mp down") << 3 << false << QStringList{"1", "3", "2", "4"};
}

void TestListSorting::unitChannels()
{
    QFETCH(int, column);
    QFETCH(bool, ascending);
    QFETCH(QStringList, expected);

    Device *unit =
        addUnit(7, {{"2", "b", 500.0, 3}, {"1", "a", 480.0, 1}, {"2", "a", 490.0, 2}, {"1", "b", 480.0, 1}});
    // The pointers are copied before the sort, so the check below can tell reordered channels from
    // newly made ones.
    const QList<Channel *> before = unit->getChannels();
    m_manager->sortChannelOfDeviceList(7, column, ascending);
    QCOMPARE(order(unit), expected);
    // The records themselves are kept.
    for (Channel *channel : unit->getChannels())
        QVERIFY(before.contains(channel));

    // Sorting again in the same direction changes nothing.
    m_manager->sortChannelOfDeviceList(7, column, ascending);
    // Catches a sort that flips its direction on a second call or swaps equal keys.
    QCOMPARE(order(unit), expected);
}

void TestListSorting::unknownUnitOrColumnLeavesOrder()
{
    // The channels start in falling order of rx, name and frequency, so a rising sort by one of
    // these columns would give 2, 1 and be noticed.
    Device *unit = addUnit(3, {{"2", "b", 500.0, 0}, {"1", "a", 480.0, 0}});
    m_manager->sortChannelOfDeviceList(3, 9, true);
    QCOMPARE(order(unit), (QStringList{"1", "2"}));
    // Here the column is a valid one and the unit id is the unknown part; the only unit present
    // must not be sorted in its place.
    m_manager->sortChannelOfDeviceList(4, 0, true);
    QCOMPARE(order(unit), (QStringList{"1", "2"}));
    // Empty and one-element lists.
    Device *empty = addUnit(5, {});
    m_manager->sortChannelOfDeviceList(5, 2, false);
    QVERIFY(empty->getChannels().isEmpty());
}

// Checks the manager's own channel list, which is sorted by a different call than a unit's
// channels. Column 2 is the frequency here as well.
void TestListSorting::channelListKeepsRecords()
{
    QList<Channel *> channels;
    const double frequencies[] = {530.0, 470.5, 500.25};
    for (int i = 0; i < 3; ++i) {
        auto *channel = new Channel();
        channel->setId(i + 1);
        channel->setRx(QStringLiteral("1"));
        channel->setFrequency(frequencies[i]);
        channels.append(channel);
    }
    QVERIFY(m_manager->channelList()->setChannelList(channels));
    m_manager->sortChannelList(2, true);
    QList<double> sorted;
    for (const Channel *channel : m_manager->channelList()->channels()) {
        // The cast only satisfies the element type of the list; the channel is not changed.
        QVERIFY(channels.contains(const_cast<Channel *>(channel)));
        sorted << channel->frequency();
    }
    QCOMPARE(sorted, (QList<double>{470.5, 500.25, 530.0}));
}

// In each row there is nothing to sort, since no device is added: twice under an unknown category
// and once under a real category name.
void TestListSorting::categorySortSignalsAlways_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<bool>("unmatchedList");
    QTest::newRow("project, no match") << QStringLiteral("Nothing") << false;
    QTest::newRow("found devices, no match") << QStringLiteral("Nothing") << true;
    QTest::newRow("project, empty list") << QStringLiteral("Wireless Microphone") << false;
}

void TestListSorting::categorySortSignalsAlways()
{
    QFETCH(QString, category);
    QFETCH(bool, unmatchedList);
    // The spy has to be connected before the sort, as it counts only what is emitted from then on.
    QSignalSpy spy(m_manager.get(), &DataManager::sortSuccesCategorySignal);
    if (unmatchedList)
        m_manager->sortDeviceOfCategoryUnmatchedDeviceDetected(0, true, category);
    else
        m_manager->sortDeviceOfCategory(0, true, category);
    // Exactly one signal: a caller waiting for the end of the sort gets it even when nothing was
    // sorted, and gets it once.
    QCOMPARE(spy.count(), 1);
}

void TestListSorting::categorySortOutlastsARebuild_data()
{
    QTest::addColumn<bool>("unmatchedList");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("expected");
    // Units a b c (IDs 3 1 2, addresses .3 .1 .2) with a charger between them.
    QTest::newRow("project, ID rising") << false << 0 << true << QStringList{"b", "c", "a"};
    // Column 2 is the address: .3, .2, .1 gives a, c, b. Column 0 is the device ID: 1, 2, 3 gives
    // b, c, a.
    QTest::newRow("project, address falling") << false << 2 << false << QStringList{"a", "c", "b"};
    QTest::newRow("found devices, ID rising") << true << 0 << true << QStringList{"b", "c", "a"};
}

// A category sorted by a header keeps its order when the categories are
// built again from the list (a tag added, a unit linked); the list's other
// categories keep their places.
void TestListSorting::categorySortOutlastsARebuild()
{
    QFETCH(bool, unmatchedList);
    QFETCH(int, column);
    QFETCH(bool, ascending);
    QFETCH(QStringList, expected);
    DeviceList *list = unmatchedList ? m_manager->detectedDeviceList() : m_manager->deviceList();
    const QString mics = QStringLiteral("Wireless Microphone");
    // The charger stands at index 1 and has the highest ID and address. A sort over the whole list
    // instead of one category would move it to the end when rising or to the front when falling.
    const QList<QPair<QString, int>> specs{{"a", 3}, {"charger", 9}, {"b", 1}, {"c", 2}};
    for (const auto &spec : specs) {
        auto *device = new Device();
        device->setId(spec.second + 100);
        device->setDeviceID(spec.second);
        device->setModelName(spec.first);
        device->setIpAddress(QStringLiteral("127.0.0.%1").arg(spec.second));
        device->setDeviceType(spec.first == "charger" ? CATEGORY_BATTERY_CHARGER : mics);
        list->addDevice(device);
    }
    // The sort names a category, so the categories have to be built from the list first.
    list->deviceListCategory(false);
    // Looks the category up again on each call instead of keeping a pointer, because building the
    // categories again may replace the CategoryDevice objects.
    auto namesOf = [list, mics] {
        QStringList names;
        for (const CategoryDevice *category : list->getCategoryList()) {
            if (category->categoryName() != mics)
                continue;
            for (const Device *device : category->getDevices())
                names << device->modelName();
        }
        return names;
    };
    if (unmatchedList)
        m_manager->sortDeviceOfCategoryUnmatchedDeviceDetected(column, ascending, mics);
    else
        m_manager->sortDeviceOfCategory(column, ascending, mics);
    QCOMPARE(namesOf(), expected);
    // The names can only come out sorted again if the sort also changed the order in the device
    // list the categories are built from.
    list->deviceListCategory(false);
    QCOMPARE(namesOf(), expected);
    // The charger keeps its place in the list.
    QCOMPARE(list->getDevices().at(1)->modelName(), QStringLiteral("charger"));
}

void TestListSorting::multipointFirstStaysFirst()
{
    MultiPointLst *list = m_manager->multiPointLst();
    // With only two entries the last one would already stand at index 1, and the check below would
    // pass without a sort.
    QVERIFY(list->entries().size() >= 3);
    const MultiPointData *first = list->entries().first();
    // A name that sorts before "Select MP".
    MultiPointData *last = list->entries().last();
    last->setName(QStringLiteral("AAA"));
    // A plain sort by name would put "AAA" at index 0; the expected place is 1, right behind the
    // fixed first entry.
    m_manager->sortMultiPointDataLst(0);
    QCOMPARE(list->entries().at(1), last);
    QCOMPARE(list->entries().first(), first);
    QCOMPARE(first->name(), QStringLiteral("Select MP"));
}

void TestListSorting::sortListInt_data()
{
    QTest::addColumn<QList<int>>("input");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("empty") << QList<int>{} << QList<int>{};
    QTest::newRow("one") << QList<int>{4} << QList<int>{4};
    // Covers a negative number, zero and a duplicate: both fives have to survive.
    QTest::newRow("mixed") << QList<int>{5, -1, 3, 5, 0} << QList<int>{-1, 0, 3, 5, 5};
}

void TestListSorting::sortListInt()
{
    QFETCH(QList<int>, input);
    QFETCH(QList<int>, expected);
    // Kept to show that sortListInt returns a new list and leaves its argument as it was.
    const QList<int> copy = input;
    QCOMPARE(DataManager::sortListInt(input), expected);
    QCOMPARE(input, copy);
}

// The Q_OBJECT class is defined in this source, so its moc output is included below, after the
// class definition it refers to.
QTEST_MAIN(TestListSorting)
#include "tst_listsorting.moc"
