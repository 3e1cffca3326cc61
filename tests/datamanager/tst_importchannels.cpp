// Copying the channels ticked in the Import Channel window into the channel
// list (one channel per unit and receiver, refreshed on a second copy) and
// onto a monitor page (one tile per channel, at most 100 a page).

#include "common/constants.h"
#include "datamanager/datamanager.h"
#include "fixture_datamanager.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/multipointdata.h"
#include "model/multipointlst.h"
#include "model/pagelist.h"
#include "model/tag.h"

#include <QtTest>

#include <memory>

// Builds units with addUnit, runs an import of a fresh DataManager over them, and compares the
// channel list or monitor page with what was ticked. QTest calls initTestCase once, then init, one
// test and cleanup for each test or data row, so the fixture lasts the whole run while a manager
// lasts one row. The global g_MultiPoint outlives the manager, which is why cleanup puts it back.
class TestImportChannels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void copyCreatesThenRefreshes();
    void receiverTextsMatchTrimmedAnyCase();
    void removedUnitGetsNewChannel();
    void multipointFollowsProjectSwitch_data();
    void multipointFollowsProjectSwitch();
    void monitorTiles();
    void monitorPageCap();

private:
    Device *addUnit(int id, const QStringList &rx, bool ticked, bool appEnable = true);

    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
};

void TestImportChannels::initTestCase()
{
    m_fixture = std::make_unique<DataManagerFixture>();
    QVERIFY(m_fixture->isValid());
}

void TestImportChannels::init()
{
    m_manager = std::make_unique<DataManager>();
}

void TestImportChannels::cleanup()
{
    // Destroyed here and not by the next init(): the assignment there would build the new manager
    // while the old one still lived.
    m_manager.reset();
    // The "multipoint on" row leaves 1 here; cleanup also runs after a failed check, so the next
    // test starts from 0.
    g_MultiPoint = 0;
}

Device *TestImportChannels::addUnit(int id, const QStringList &rx, bool ticked, bool appEnable)
{
    auto *device = new Device();
    device->setId(id);
    // Differs from the id, so that a copy mixing up deviceID() and networkDeviceID() shows: unit 1
    // has 1 and 1001.
    device->setDeviceID(1000 + id);
    device->setDeviceType(CATEGORY_WIRELESS_MICROPHONE);
    device->setManufactureName(QStringLiteral("Brennick"));
    device->setModelName(MODEL_NAME_WREN_RX);
    device->setBandName(QStringLiteral("G1"));
    device->setAppEnable(appEnable);
    int channelId = 1;
    for (const QString &text : rx) {
        auto *channel = new Channel(device);
        channel->setId(channelId++);
        channel->setRx(text);
        channel->setChannelName(QStringLiteral("Ch ") + text);
        // channelId has already moved on: the first channel gets 502.0, the second 503.0.
        channel->setFrequency(500.0 + channelId);
        channel->setSelected(ticked);
        device->addChannel(channel);
    }
    m_manager->deviceList()->addDevice(device);
    return device;
}

void TestImportChannels::copyCreatesThenRefreshes()
{
    Device *unit = addUnit(1, {"1", "2"}, true);
    Tag stage(4, QStringLiteral("Stage"), QStringLiteral("#ff0000"), false);
    unit->getChannels().at(0)->setTags({&stage});
    // An unticked unit contributes nothing.
    addUnit(2, {"1"}, false);

    m_manager->importChannelToChannelList();
    const QList<Channel *> first = m_manager->channelList()->channels();
    QCOMPARE(first.size(), 2);
    Channel *copy = first.at(0);
    QCOMPARE(copy->deviceID(), 1);
    QCOMPARE(copy->networkDeviceID(), 1001);
    QCOMPARE(copy->rx(), QStringLiteral("1"));
    QCOMPARE(copy->channelName(), QStringLiteral("Ch 1"));
    QCOMPARE(copy->modelName(), MODEL_NAME_WREN_RX);
    QCOMPARE(copy->device(), unit);
    // The copy arrives unticked while the source stays ticked, so the second import below takes
    // the same two channels without ticking them again.
    QVERIFY(!copy->selected());
    QVERIFY(unit->getChannels().at(0)->selected());
    QCOMPARE(copy->getTags().size(), 1);
    QCOMPARE(copy->getTags().first()->tagName(), QStringLiteral("Stage"));
    QVERIFY(copy->getTags().first() != &stage);
    const int id = copy->id();

    // Tags gained in the channel list and values changed on the unit: the
    // second copy refreshes the same channel in place.
    Tag extra(9, QStringLiteral("Extra"), QStringLiteral("#00ff00"), false);
    copy->addTag(&extra);
    unit->getChannels().at(0)->setChannelName(QStringLiteral("Vocal"));
    m_manager->importChannelToChannelList();
    const QList<Channel *> second = m_manager->channelList()->channels();
    QCOMPARE(second.size(), 2);
    // Pointer and id both stay, so whatever refers to the channel by either still finds it.
    QCOMPARE(second.at(0), copy);
    QCOMPARE(copy->id(), id);
    QCOMPARE(copy->channelName(), QStringLiteral("Vocal"));
    // The unit's tags replace the copy's and do not join them: tags 4 and 9 become 4 alone.
    QCOMPARE(copy->getTags().size(), 1);
    QCOMPARE(copy->getTags().first()->tagID(), 4);
}

void TestImportChannels::receiverTextsMatchTrimmedAnyCase()
{
    // The trailing blank here and the small letter set later make the two texts differ while
    // naming one receiver.
    Device *unit = addUnit(1, {"A1 "}, true);
    m_manager->importChannelToChannelList();
    Channel *copy = m_manager->channelList()->channels().first();
    unit->getChannels().first()->setRx(QStringLiteral("a1"));
    m_manager->importChannelToChannelList();
    QCOMPARE(m_manager->channelList()->getNumberOfChannel(), 1);
    QCOMPARE(m_manager->channelList()->channels().first(), copy);
    // Blanks and case are ignored in the comparison alone; the copy takes the new text as written.
    QCOMPARE(copy->rx(), QStringLiteral("a1"));
}

void TestImportChannels::removedUnitGetsNewChannel()
{
    addUnit(1, {"1"}, true);
    m_manager->importChannelToChannelList();
    const int oldId = m_manager->channelList()->channels().first()->id();
    m_manager->deleteUnit(1);
    // A unit with the same receivers that is not the removed one.
    addUnit(2, {"1"}, true);
    m_manager->importChannelToChannelList();
    // Deleting unit 1 leaves its copied channel in the list, and unit 2 does not take it over
    // although its receiver text is also "1".
    QCOMPARE(m_manager->channelList()->getNumberOfChannel(), 2);
    const Channel *fresh = m_manager->channelList()->channels().last();
    QVERIFY(fresh->id() != oldId);
    QCOMPARE(fresh->deviceID(), 2);
}

void TestImportChannels::multipointFollowsProjectSwitch_data()
{
    QTest::addColumn<int>("multipoint");
    QTest::addColumn<bool>("updated");
    QTest::newRow("multipoint off") << 0 << false;
    QTest::newRow("multipoint on") << 1 << true;
}

void TestImportChannels::multipointFollowsProjectSwitch()
{
    QFETCH(int, multipoint);
    QFETCH(bool, updated);
    g_MultiPoint = multipoint;
    Device *unit = addUnit(1, {"1"}, true);
    unit->getChannels().first()->setMp(2);
    unit->getChannels().first()->setFrequency(555.5);
    MultiPointData *entry = m_manager->multiPointLst()->getMultiPointData(2);
    QVERIFY(entry);
    // A value the channel does not have, so an entry left alone reads -1.0 and an updated one
    // 555.5.
    entry->setMPfrequenceOfCoodination(-1.0);
    m_manager->importChannelToChannelList();
    QCOMPARE(entry->MPfrequenceOfCoodination(), updated ? 555.5 : -1.0);
}

void TestImportChannels::monitorTiles()
{
    addUnit(1, {"1", "2"}, true);
    addUnit(2, {"1"}, true, false); // appEnable off: skipped
    // Relies on a new manager already having a page, as first() must not be called on an empty
    // list.
    const int pageId = m_manager->pageList().first()->id();
    m_manager->importChannelToMonitorList(pageId);
    PageList *page = m_manager->getPageListById(pageId);
    QCOMPARE(page->getTotalChannels(), 2);
    // Ticked again: no second tile for the same channel.
    m_manager->importChannelToMonitorList(pageId);
    QCOMPARE(page->getTotalChannels(), 2);
    // A page id no page has changes nothing.
    m_manager->importChannelToMonitorList(pageId + 50);
    QCOMPARE(page->getTotalChannels(), 2);
}

void TestImportChannels::monitorPageCap()
{
    QStringList receivers;
    for (int i = 1; i <= 20; ++i)
        receivers << QString::number(i);
    // Six units of 20 receivers offer 120 channels, 20 more than a page takes.
    for (int id = 1; id <= 6; ++id)
        addUnit(id, receivers, true);
    const int pageId = m_manager->pageList().first()->id();
    m_manager->importChannelToMonitorList(pageId);
    QCOMPARE(m_manager->getPageListById(pageId)->getTotalChannels(), PageList::MaxTiles);
}

// Creates the application object and runs the slots. The .moc include after it is needed because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestImportChannels)
#include "tst_importchannels.moc"
