/*
 * Runs a DataManager against a small set-up that is built anew for each test: one unit with three
 * channels, two user pages and one online page, each page showing one tile. The tests change page
 * visibility, channel values or page settings, then read the result back from tiles, groups and
 * the manager. Refresh ticks are made by calling the timer's handler directly, so the number of
 * ticks is exact and no test waits for the 100 ms timer. Tiles and pages are raw pointers looked
 * up through the manager and are used only while it lives.
 */
#include "common/constants.h"
#include "datamanager/datamanager.h"
#include "fixture_datamanager.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/grouplist.h"
#include "model/monitorchannel.h"
#include "model/pagelist.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The monitor's 10 Hz refresh, the monitor window settings and the page
// operations that name a page by id.
class TestMonitorRefresh : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init() before and cleanup() after every test function, and again for each data
    // row, so no row sees pages or values left by another.
    void init();
    void cleanup();

    void refreshTickTouchesShownPagesOnly_data();
    void refreshTickTouchesShownPagesOnly();
    void pageShownAgainTakesWaitingValues_data();
    void pageShownAgainTakesWaitingValues();
    void groupColourLeavesOnlinePage();
    void needCalPosMonitorChannels_data();
    void needCalPosMonitorChannels();
    void pagesNamedById();

private:
    // Gives the first tile of the page's first group, or null when the page is null or has no
    // group.
    MonitorChannel *tileOf(PageList *page) const;

    // Declared before the manager so that it is also destroyed after it, the same order cleanup()
    // follows.
    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
    // Replaced by init() each time and handed to the manager's device list; this class does not
    // delete it.
    Device *m_unit = nullptr;
};

// A check that fails here makes QtTest skip the test function, so the tests may use the three
// tiles without testing for null.
void TestMonitorRefresh::init()
{
    m_fixture = std::make_unique<DataManagerFixture>();
    QVERIFY(m_fixture->isValid());
    m_manager = std::make_unique<DataManager>();
    // 100 ms between ticks gives the 10 Hz rate.
    QCOMPARE(m_manager->monitorRefreshTimer().interval(), 100);
    QVERIFY(m_manager->monitorRefreshTimer().isActive());

    m_unit = new Device();
    m_unit->setId(1);
    m_unit->setManufactureName("Brennick");
    m_unit->setModelName(MODEL_NAME_WREN_RX);
    m_unit->setDeviceType(CATEGORY_WIRELESS_MICROPHONE);
    m_unit->setIpAddress("127.0.81.1");
    // Ids count from 0 and rx names from 1: the channel with id 2 has rx "3".
    for (int i = 0; i < 3; ++i) {
        auto *channel = new Channel(m_unit);
        channel->setId(i);
        channel->setRx(QString::number(i + 1));
        m_unit->addChannel(channel);
    }
    m_manager->deviceList()->addDevice(m_unit);

    // Page 1 is there from the start, so the added page gets id 2; the tile checks below rely on
    // both ids.
    QVERIFY(m_manager->addPage("Second"));
    // Channel 0 goes to page 1, channel 1 to page 2 and channel 2 to the online page. With one
    // channel per page, a change to a channel concerns a single tile.
    m_manager->addGroup(1, 1, 0);
    m_manager->addGroup(2, 1, 1);
    QCOMPARE(m_manager->onlinePageList().size(), 1);
    m_manager->addGroup(m_unit, m_unit->getChannels().at(2), m_manager->onlinePageList().first());
    QVERIFY(tileOf(m_manager->getPageListById(1)));
    QVERIFY(tileOf(m_manager->getPageListById(2)));
    QVERIFY(tileOf(m_manager->onlinePageList().first()));
}

void TestMonitorRefresh::cleanup()
{
    // The manager goes first, while the fixture it was created under still exists.
    m_manager.reset();
    m_fixture.reset();
}

MonitorChannel *TestMonitorRefresh::tileOf(PageList *page) const
{
    if (!page || page->getGroups().isEmpty())
        return nullptr;
    return page->getGroups().first()->firstChannel();
}

void TestMonitorRefresh::refreshTickTouchesShownPagesOnly_data()
{
    QTest::addColumn<int>("currentPage");
    QTest::addColumn<bool>("userShown");
    QTest::addColumn<bool>("onlineShown");
    QTest::addColumn<bool>("page1Refreshed");
    QTest::addColumn<bool>("page2Refreshed");
    QTest::addColumn<bool>("onlineRefreshed");
    // A user page is refreshed only if it is the current one and user pages are shown; the online
    // page depends on its own flag alone. With current page 1 and flags false, true, page 1 stays
    // untouched and the online page is refreshed.
    QTest::newRow("first page shown") << 1 << true << true << true << false << true;
    QTest::newRow("second page shown") << 2 << true << true << false << true << true;
    QTest::newRow("no such page: online page only") << 99 << true << true << false << false << true;
    QTest::newRow("online page on screen") << 1 << false << true << false << false << true;
    QTest::newRow("user page on screen") << 2 << true << false << false << true << false;
    QTest::newRow("another tab: no page on screen") << 1 << false << false << false << false << false;
}

void TestMonitorRefresh::refreshTickTouchesShownPagesOnly()
{
    QFETCH(int, currentPage);
    QFETCH(bool, userShown);
    QFETCH(bool, onlineShown);
    QFETCH(bool, page1Refreshed);
    QFETCH(bool, page2Refreshed);
    QFETCH(bool, onlineRefreshed);
    m_manager->setCurrentPageIdOfMonitor(currentPage);
    // The id is kept as given, even 99, which names no page.
    QCOMPARE(m_manager->getCurrentPageIdOfMonitor(), currentPage);
    m_manager->setMonitorPagesShown(userShown, onlineShown);

    MonitorChannel *tiles[3] = {tileOf(m_manager->getPageListById(1)), tileOf(m_manager->getPageListById(2)),
                                tileOf(m_manager->onlinePageList().first())};
    // The live values each tile took from its channel wait for the tick;
    // a tick signals each changed group of a shown tile once.
    QList<std::shared_ptr<QSignalSpy>> spies;
    // Each spy is attached after its tile was marked as changed, so it counts only what the tick
    // emits.
    for (MonitorChannel *tile : tiles) {
        tile->channelInfoChanged(); // a live value arrived
        QVERIFY(tile->hasPendingChange());
        for (auto group : {&MonitorChannel::levelChanged, &MonitorChannel::batteryChanged,
                           &MonitorChannel::transmitterChanged, &MonitorChannel::chargerChanged})
            spies.append(std::make_shared<QSignalSpy>(tile, group));
    }
    // The spies lie in one flat list, four per tile: group 3 of tile 2 is at 2 * 4 + 3 = 11. The
    // result is the tile's total, or -1 for a repeated signal, which fails the "> 0" check of a
    // tile that should be refreshed.
    const auto signalled = [&spies](int tile) {
        int total = 0;
        for (int g = 0; g < 4; ++g) {
            const int count = spies.at(tile * 4 + g)->count();
            if (count > 1)
                return -1; // a group signalled twice in one tick
            total += count;
        }
        return total;
    };
    m_manager->timeoutRefreshMonitorTabScreen();
    QCOMPARE(signalled(0) > 0, page1Refreshed);
    QCOMPARE(signalled(1) > 0, page2Refreshed);
    QCOMPARE(signalled(2) > 0, onlineRefreshed);
    // A refreshed tile has nothing left waiting; a tile out of sight keeps its mark for a later
    // tick.
    QCOMPARE(tiles[0]->hasPendingChange(), !page1Refreshed);
    QCOMPARE(tiles[1]->hasPendingChange(), !page2Refreshed);
    QCOMPARE(tiles[2]->hasPendingChange(), !onlineRefreshed);
}

void TestMonitorRefresh::pageShownAgainTakesWaitingValues_data()
{
    QTest::addColumn<bool>("online");
    QTest::newRow("user page") << false;
    QTest::newRow("online page") << true;
}

// Values that arrived while a page was out of sight wait for it, and reach
// the screen at the first tick after it is shown, once.
void TestMonitorRefresh::pageShownAgainTakesWaitingValues()
{
    QFETCH(bool, online);
    m_manager->setCurrentPageIdOfMonitor(1);
    MonitorChannel *tile =
        tileOf(online ? m_manager->onlinePageList().first() : m_manager->getPageListById(1));
    // Must be the channel init() put on the chosen page: index 2 for the online page, 0 for page
    // 1.
    Channel *channel = m_unit->getChannels().at(online ? 2 : 0);
    // Without this tick the initial values would still be waiting and would blur the counts below.
    // It also shows that both kinds of page count as shown until told otherwise.
    m_manager->timeoutRefreshMonitorTabScreen(); // the values the tile was made with
    QVERIFY(!tile->hasPendingChange());
    QSignalSpy levels(tile, &MonitorChannel::levelChanged);

    m_manager->setMonitorPagesShown(false, false);
    // An offset from the present value makes sure that the value really changes.
    channel->setRxValueA(channel->rxValueA() + 3);
    m_manager->timeoutRefreshMonitorTabScreen();
    QCOMPARE(levels.count(), 0);
    // The tile takes the value at once, even out of sight; only the signal waits.
    QCOMPARE(tile->rxValueA(), channel->rxValueA());
    QVERIFY(tile->hasPendingChange());

    // Shows just the page under test. Showing it emits nothing by itself; the next tick does.
    m_manager->setMonitorPagesShown(!online, online);
    QCOMPARE(levels.count(), 0);
    m_manager->timeoutRefreshMonitorTabScreen();
    QCOMPARE(levels.count(), 1);
    QVERIFY(!tile->hasPendingChange());

    // A tick with no new value must not repeat the signal, even though the visibility flags were
    // set again.
    m_manager->setMonitorPagesShown(true, true);
    m_manager->timeoutRefreshMonitorTabScreen();
    QCOMPARE(levels.count(), 1);

    channel->setRxValueA(channel->rxValueA() + 1);
    m_manager->timeoutRefreshMonitorTabScreen();
    QCOMPARE(levels.count(), 2);
}

void TestMonitorRefresh::groupColourLeavesOnlinePage()
{
    PageList *online = m_manager->onlinePageList().first();
    const QString onlineColour = online->getGroups().first()->groupColor();
    // If the online page already had this colour, the last comparison could not tell whether it
    // had been left alone.
    QVERIFY(onlineColour != "#123456");
    m_manager->setBgColorOfGroup("#123456");
    // Both user pages take the colour, not just the current one.
    for (int id : {1, 2})
        QCOMPARE(m_manager->getPageListById(id)->getGroups().first()->groupColor(), QString("#123456"));
    QCOMPARE(online->getGroups().first()->groupColor(), onlineColour);
}

void TestMonitorRefresh::needCalPosMonitorChannels_data()
{
    QTest::addColumn<int>("idPage");
    QTest::addColumn<bool>("orientationPage2");
    QTest::addColumn<bool>("expected");
    // The current page is 1, with orientation flag false. Page 2 with flag true differs, so
    // positions are needed; with false they match. Page 1 is compared with itself and page 7 does
    // not exist, so both give false.
    QTest::newRow("other page, orientations differ") << 2 << true << true;
    QTest::newRow("other page, same orientation") << 2 << false << false;
    QTest::newRow("the current page itself") << 1 << true << false;
    QTest::newRow("no such page") << 7 << true << false;
}

void TestMonitorRefresh::needCalPosMonitorChannels()
{
    QFETCH(int, idPage);
    QFETCH(bool, orientationPage2);
    QFETCH(bool, expected);
    m_manager->setCurrentPageIdOfMonitor(1);
    m_manager->updatePageRealSize(1920, 1080, 1, false, false);
    // Both pages get the same size, which leaves the orientation flag as the only difference
    // between them.
    m_manager->updatePageRealSize(1920, 1080, 2, orientationPage2, false);
    QCOMPARE(m_manager->needCalPosMonitorChannels(0, idPage, false), expected);
}

void TestMonitorRefresh::pagesNamedById()
{
    PageList *page1 = m_manager->getPageListById(1);
    GroupList *group = page1->getGroups().first();
    MonitorChannel *tile = group->firstChannel();

    // Positions: saved, moved, reverted.
    group->setXTempPos(10);
    // Saving makes the temporary position the lasting one; reverting copies it back, so the
    // unsaved 500 gives way to 10.
    m_manager->savePositionGroup(1);
    QCOMPARE(group->xPos(), 10);
    group->setXTempPos(500);
    m_manager->revertPositionGroup(1);
    QCOMPARE(group->xTmpPos(), 10);
    m_manager->savePositionGroup(42); // no such page: nothing happens

    m_manager->updateChannelPinStatus(true, tile->id(), group->id(), 1);
    QVERIFY(tile->pinStatus());
    m_manager->resetAllPinStatus(false, 1, false);
    QVERIFY(!tile->pinStatus());
    // The page has a single group here, so this id matches none and the tile stays unpinned.
    m_manager->updateChannelPinStatus(true, tile->id(), group->id() + 9, 1);
    QVERIFY(!tile->pinStatus());

    // Merging two tiles, then splitting them again.
    m_manager->addGroup(1, 1, 1);
    QCOMPARE(page1->getGroups().size(), 2);
    // Read before the merge, after which the page has only one group.
    const int second = page1->getGroups().at(1)->id();
    m_manager->groupChannel(1, group->id(), second, "G", "#ffffff", false);
    QCOMPARE(page1->getGroups().size(), 1);
    m_manager->unGroup(1, page1->getGroups().first()->id(), true); // the online list: untouched
    QCOMPARE(page1->getGroups().size(), 1);
    // The id is taken from the page again, since the merged group need not carry the id of either
    // group before it.
    m_manager->unGroup(1, page1->getGroups().first()->id(), false);
    QCOMPARE(page1->getGroups().size(), 2);

    // Each setter is checked only after all four have run, so a setter that overwrote another's
    // value would show.
    m_manager->setBgImgOfMonitor("file:///tmp/bg.png");
    m_manager->setTypeDisplayBgImgOfMonitor(2);
    m_manager->setBgColorOfMonitor(true);
    m_manager->setOrientationOfMonitor(false);
    QCOMPARE(m_manager->getBgImgOfMonitor(), QString("file:///tmp/bg.png"));
    QCOMPARE(m_manager->getTypeDisplayBgImgOfMonitor(), 2);
    QVERIFY(m_manager->getBgColorOfMonitor());
    QVERIFY(!m_manager->getOrientationOfMonitor());
}

// Supplies main() and runs the private slots as tests. The .moc include is needed because the
// Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestMonitorRefresh)
#include "tst_monitorrefresh.moc"
