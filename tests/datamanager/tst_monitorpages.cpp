/*
 * Checks the monitor pages through the data manager, from page names to the commands a tile sends
 * to its unit. Each test gets a new fixture and manager, adds units with addUnit and places their
 * channels on a page with addGroup, which makes a group with one tile. The tiles stay tied to the
 * channels, so tests change a channel and read the tile. Three tests start an emulated unit, lend
 * its connection controller to the manager and take it back before the unit goes out of scope.
 * There the tile's values change only after the unit has answered, so the checks wait with the
 * event loop running.
 */
#include "common/constants.h"
#include "communication/connectioncontroller.h"
#include "communication/devicereplyrouter.h"
#include "communication/discoverycontroller.h"
#include "datamanager/datamanager.h"
#include "deviceemulator.h"
#include "fixture_datamanager.h"
#include "fixture_emulatedunit.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/grouplist.h"
#include "model/monitorchannel.h"
#include "model/pagelist.h"
#include "model/tag.h"
#include "model/taglist.h"
#include "tests/support/expectedwarning.h"
#include "tests/support/testnetwork.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// The three tests that start an emulated unit use one address each, so they don't share a unit's
// address with one another.
const QString kReceiverIp = TestNetwork::unitAddress(1);
const QString kOtherIp = TestNetwork::unitAddress(2);
const QString kSharedIp = TestNetwork::unitAddress(3);
} // namespace

// Monitor pages, groups and tiles in the data manager: names, limits, the tag
// filter, the project round trip and the tiles' device commands.
class TestMonitorPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pageAndGroupNames();
    void currentPageChoice();
    void oneTilePerChannelAndTileCap();
    void mergeGroups();
    void tagFilter_data();
    void tagFilter();
    void projectRoundTrip();
    void tilesFollowUnitsOfAnImportedDeviceList();
    void tileCommands();
    void tileCommandsNeedALinkedTile();
    void tileTakesItsOwnReply_data();
    void tileTakesItsOwnReply();

private:
    Device *addUnit(int id, const QString &model, const QString &ip, int channels);
    MonitorChannel *firstTile(int pageId) const;

    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
};

void TestMonitorPages::init()
{
    m_fixture = std::make_unique<DataManagerFixture>();
    QVERIFY(m_fixture->isValid());
    m_manager = std::make_unique<DataManager>();
}

void TestMonitorPages::cleanup()
{
    m_manager.reset();
    m_fixture.reset();
}

// Adds a unit whose band depends on the model. The unit is not marked as matched, so tests that
// send commands have to set that themselves.
Device *TestMonitorPages::addUnit(int id, const QString &model, const QString &ip, int channels)
{
    auto *unit = new Device();
    unit->setId(id);
    unit->setManufactureName("Brennick");
    unit->setModelName(model);
    unit->setBandName(model == MODEL_NAME_LARK_RX ? "VE1" : "ZA1");
    unit->setDeviceType(CATEGORY_WIRELESS_MICROPHONE);
    unit->setIpAddress(ip);
    for (int i = 0; i < channels; ++i) {
        auto *channel = new Channel(unit);
        // Channel ids count from 0 and rx from "1": the channel with id 2 has rx "3". addGroup
        // takes the id, while findChannelByRx and the device commands use the rx.
        channel->setId(i);
        channel->setRx(QString::number(i + 1));
        channel->setChannelName(QStringLiteral("Ch%1").arg(i + 1));
        unit->addChannel(channel);
    }
    m_manager->deviceList()->addDevice(unit);
    return unit;
}

// Gives nullptr for an unknown page or a page without groups, so callers can check the tile before
// using it.
MonitorChannel *TestMonitorPages::firstTile(int pageId) const
{
    PageList *page = m_manager->getPageListById(pageId);
    if (!page || page->getGroups().isEmpty())
        return nullptr;
    return page->getGroups().first()->firstChannel();
}

void TestMonitorPages::pageAndGroupNames()
{
    QVERIFY(m_manager->addPage("  Stage left  "));
    // A new manager already has page 1, so the first added page gets id 2.
    PageList *page = m_manager->getPageListById(2);
    QVERIFY(page);
    QCOMPARE(page->pageName(), QString("Stage left"));
    QVERIFY(page->checked());

    // The limit is 30 characters: 31 are refused, 30 accepted.
    QVERIFY(!m_manager->addPage(QString(31, 'x')));
    QVERIFY(m_manager->addPage(QString(30, 'x')));
    // The first page, "Stage left" and the name of 30 characters; the refused page has left
    // nothing behind.
    QCOMPARE(m_manager->getNumberOfPagelist(), 3);

    QVERIFY(!m_manager->editPage(2, QString(31, 'y')));
    // A refused rename must not store a shortened name either.
    QCOMPARE(page->pageName(), QString("Stage left"));
    QVERIFY(m_manager->editPage(2, " FOH "));
    QCOMPARE(page->pageName(), QString("FOH"));

    QVERIFY(m_manager->checkDuplicatePageList("FOH"));
    // The comparison is case-sensitive, so "foh" is still free beside "FOH".
    QVERIFY(!m_manager->checkDuplicatePageList("foh"));

    Device *unit = addUnit(1, MODEL_NAME_WREN_RX, kReceiverIp, 1);
    m_manager->addGroup(2, unit->id(), 0);
    const int groupId = page->getGroups().first()->id();
    QVERIFY(!m_manager->editGroup(2, groupId, QString(31, 'g'), "#ffffff", false));
    QVERIFY(m_manager->editGroup(2, groupId, " Drums ", "#ffffff", false));
    QCOMPARE(page->getGroups().first()->groupName(), QString("Drums"));
    // The page has a single group, so this id doesn't exist and the edit is refused.
    QVERIFY(!m_manager->editGroup(2, groupId + 5, "Drums", "#ffffff", false));

    // The ids are separated by colons. The "x" is passed over without stopping the rest, so pages
    // 2 and 3 both go and page 1 remains.
    m_manager->deleteMonitorPages("2:x:3:");
    QCOMPARE(m_manager->getNumberOfPagelist(), 1);
    // A page that is gone gives a placeholder text as its name.
    QCOMPARE(m_manager->getCurrentPageNameOfMonitor(2), QString("---"));
}

void TestMonitorPages::currentPageChoice()
{
    QVERIFY(m_manager->addPage("Second"));
    m_manager->getPageListById(1)->setChecked(false);
    QCOMPARE(m_manager->getCurrentPadeIDValid(2), 2);
    // Page 1 is asked for but not checked, so the checked page 2 is given instead. Once no page is
    // checked the answer is 0, as the last line of the test shows.
    QCOMPARE(m_manager->getCurrentPadeIDValid(1), 2);
    QCOMPARE(m_manager->getCurrentPageIdOfMonitor(), 2);
    m_manager->getPageListById(2)->setChecked(false);
    QCOMPARE(m_manager->getCurrentPadeIDValid(2), 0);
}

void TestMonitorPages::oneTilePerChannelAndTileCap()
{
    QVERIFY(m_manager->addPage("Other"));
    // One channel more than a page takes: ids 0 to 100, rx "1" to "101".
    Device *unit = addUnit(1, MODEL_NAME_WREN_RX, kReceiverIp, 101);
    m_manager->addGroup(1, 1, 0);
    // The same channel a second time adds no tile.
    m_manager->addGroup(1, 1, 0);
    QCOMPARE(m_manager->getPageListById(1)->getTotalChannels(), 1);

    // With the tile from above, these calls would make 101 tiles; the one for id 100 is over the
    // limit and is dropped.
    for (int i = 1; i < 101; ++i)
        m_manager->addGroup(1, 1, i);
    PageList *page = m_manager->getPageListById(1);
    QCOMPARE(page->getTotalChannels(), 100);
    QCOMPARE(page->getGroups().size(), 100);
    QVERIFY(!page->findChannelByRx(1, "101"));
    // Group ids run from 1 without a gap, so the repeated channel has not used up an id.
    QCOMPARE(page->getGroups().last()->id(), 100);

    // Another page is not affected.
    m_manager->addGroup(2, 1, 100);
    // Channel 100 was refused on page 1 but fits here, so the limit counts per page.
    QCOMPARE(m_manager->getPageListById(2)->getTotalChannels(), 1);

    // Missing ids change nothing.
    m_manager->addGroup(2, 99, 0);
    m_manager->addGroup(9, 1, 0);
    QCOMPARE(m_manager->getPageListById(2)->getTotalChannels(), 1);

    // The tile follows its channel.
    MonitorChannel *tile = firstTile(2);
    // Index 100 is the channel placed on page 2 above, as ids and indexes are the same in addUnit.
    unit->getChannels().at(100)->setChannelName("Renamed");
    QCOMPARE(tile->channelName(), QString("Renamed"));
}

void TestMonitorPages::mergeGroups()
{
    addUnit(1, MODEL_NAME_WREN_RX, kReceiverIp, 3);
    for (int i = 0; i < 3; ++i)
        m_manager->addGroup(1, 1, i);
    PageList *page = m_manager->getPageListById(1);
    // Group 7 isn't on the page, so nothing may be merged and group 1 must stay as it is.
    m_manager->groupChannel(1, 1, 7, "Band", "#00ff00", false);
    QCOMPARE(page->getGroups().size(), 3);
    // Groups 1 and 3 become one, which takes the new name and colour; group 2 is left alone.
    m_manager->groupChannel(1, 1, 3, "Band", "#00ff00", false);
    QCOMPARE(page->getGroups().size(), 2);
    const GroupList *merged = page->getGroups().first();
    QCOMPARE(merged->channelCount(), 2);
    QCOMPARE(merged->groupName(), QString("Band"));
    QCOMPARE(merged->groupColor(), QString("#00ff00"));
    // Each id is followed by a colon. The merged group keeps id 1, and 3 is gone.
    QCOMPARE(m_manager->getAllIDOfMonitorListOffline(1), QString("1:2:"));
}

void TestMonitorPages::tagFilter_data()
{
    QTest::addColumn<bool>("andFilter");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QList<bool>>("visible"); // tiles: tags {1,2}, {1}, none

    // Without a selected tag the filter hides nothing.
    QTest::newRow("nothing selected") << true << QList<int>{} << QList<bool>{true, true, true};
    // The tile with tag 1 alone lacks tag 2 and is hidden. The tile without tags stays visible, as
    // in all the other rows.
    QTest::newRow("and: both tags") << true << QList<int>{1, 2} << QList<bool>{true, false, true};
    QTest::newRow("or: both tags") << false << QList<int>{1, 2} << QList<bool>{true, true, true};
    // One matching tag is enough in this mode, but the second tile has only tag 1.
    QTest::newRow("or: tag 2") << false << QList<int>{2} << QList<bool>{true, false, true};
}

void TestMonitorPages::tagFilter()
{
    QFETCH(bool, andFilter);
    QFETCH(QList<int>, selected);
    QFETCH(QList<bool>, visible);

    TagList *tags = m_manager->tagList();
    tags->addTag("Stage", "#ff0000");
    tags->addTag("FOH", "#00ff00");
    Device *unit = addUnit(1, MODEL_NAME_WREN_RX, kReceiverIp, 3);
    // The channels get Tag objects of their own, apart from those in the tag list, so the filter
    // can't recognise a tag by its pointer.
    unit->getChannels().at(0)->addTag(new Tag(1, "Stage", "#ff0000", false));
    unit->getChannels().at(0)->addTag(new Tag(2, "FOH", "#00ff00", false));
    unit->getChannels().at(1)->addTag(new Tag(1, "Stage", "#ff0000", false));
    for (int i = 0; i < 3; ++i)
        m_manager->addGroup(1, 1, i);
    // The selection is a flag on the tags of the list. Tags outside the row's selection are
    // cleared explicitly, so nothing depends on their starting state.
    for (Tag *tag : tags->tags())
        tag->setTagSelectedMonitorWindow(selected.contains(tag->tagID()));
    m_manager->setAndFilterTagsMonitorWindow(andFilter);

    PageList *page = m_manager->getPageListById(1);
    // All tiles are hidden first, so a visible tile in the result was made visible by the filter
    // and not left that way.
    page->setChannelsVisible(false);
    m_manager->chgFilterTagsMonitorWindow(1, false);
    QList<bool> actual;
    for (const GroupList *group : page->getGroups())
        actual << group->firstChannel()->isVisible();
    QCOMPARE(actual, visible);
    for (Channel *channel : unit->getChannels())
        qDeleteAll(channel->getTags());
}

void TestMonitorPages::projectRoundTrip()
{
    // Pages 2 and 3 are filled and page 1 is deleted, so the saved ids start at 2. After the
    // import the two pages have ids 1 and 2, and the current page has to follow that change.
    addUnit(1, MODEL_NAME_WREN_RX, kReceiverIp, 2);
    QVERIFY(m_manager->addPage("Stage"));
    QVERIFY(m_manager->addPage("FOH"));
    m_manager->addGroup(2, 1, 0);
    m_manager->addGroup(3, 1, 0);
    m_manager->addGroup(3, 1, 1);
    // Joins page 3's two groups into one, to check that a group with several tiles and its own
    // name comes back whole.
    m_manager->groupChannel(3, 1, 2, "Vocals", "#abcdef", false);
    m_manager->deletePage(1);
    QCOMPARE(m_manager->getCurrentPadeIDValid(3), 3);
    // Make page 3 current: the first checked page would be page 2.
    m_manager->getPageListById(2)->setChecked(false);
    QCOMPARE(m_manager->getCurrentPadeIDValid(2), 3);
    // Both pages are checked again before saving. If the import simply took the first checked
    // page, page 1 would be current, not page 2.
    m_manager->getPageListById(2)->setChecked(true);

    const QString path = m_fixture->filePath("monitor.splproj");
    QVERIFY(m_manager->exportProject(path));
    // Clears the project down to its single starting page, so what is found afterwards was read
    // from the file.
    m_manager->newProject();
    QCOMPARE(m_manager->getNumberOfPagelist(), 1);
    QVERIFY(m_manager->importProject(path));

    QCOMPARE(m_manager->getNumberOfPagelist(), 2);
    const PageList *stage = m_manager->getPageListById(1);
    const PageList *foh = m_manager->getPageListById(2);
    QVERIFY(stage && foh);
    QCOMPARE(stage->pageName(), QString("Stage"));
    QCOMPARE(foh->pageName(), QString("FOH"));
    QCOMPARE(m_manager->getCurrentPageIdOfMonitor(), 2);
    QCOMPARE(foh->getGroups().size(), 1);
    const GroupList *group = foh->getGroups().first();
    QCOMPARE(group->id(), 1);
    QCOMPARE(group->groupName(), QString("Vocals"));
    QCOMPARE(group->channelCount(), 2);
    // The temporary position has to start out equal to the stored one after reading.
    QCOMPARE(group->xPos(), group->xTmpPos());
    // The tiles keep their order within the group: the channel merged in second is still at index
    // 1.
    QCOMPARE(group->getChannels().at(1)->rx(), QString("2"));
    QCOMPARE(group->getChannels().at(1)->channelName(), QString("Ch2"));

    // The tiles follow the units read with the project.
    Device *unit = m_manager->deviceList()->findDeviceById(1);
    QVERIFY(unit);
    unit->getChannels().at(1)->setChannelName("New");
    QCOMPARE(group->getChannels().at(1)->channelName(), QString("New"));
}

void TestMonitorPages::tilesFollowUnitsOfAnImportedDeviceList()
{
    addUnit(1, MODEL_NAME_WREN_RX, kReceiverIp, 2);
    QVERIFY(m_manager->addPage("Stage"));
    // Page 2 shows the channel with id 1, which has rx "2"; that is how the tile is recognised
    // after the import.
    m_manager->addGroup(2, 1, 1);
    const QString path = m_fixture->filePath("units.json");
    m_manager->exportDeviceList(path, true);
    // Kept only to compare addresses. The import may have deleted this unit, so the pointer must
    // not be followed afterwards.
    const Device *before = m_manager->deviceList()->findDeviceById(1);
    QVERIFY(m_manager->importDeviceListInfo(path));

    // The same unit read again, as new records: the page's tile shows it.
    Device *unit = m_manager->deviceList()->findDeviceById(1);
    QVERIFY(unit);
    QVERIFY(unit != before);
    MonitorChannel *tile = firstTile(2);
    QVERIFY(tile);
    QCOMPARE(tile->rx(), QString("2"));
    unit->getChannels().at(1)->setChannelName("Read again");
    QCOMPARE(tile->channelName(), QString("Read again"));
    unit->setMatchedStatus(true);
    // The unit's link state reaches the tile as a number, 1 or 0, without the page being built
    // again.
    QCOMPARE(tile->matchedStatus(), 1);
    unit->setMatchedStatus(false);
    QCOMPARE(tile->matchedStatus(), 0);
}

void TestMonitorPages::tileCommands()
{
    // Belongs to the one frequency command that is refused on purpose near the end of the test.
    expectFailureTrace(QStringLiteral("refused sprrx with code \"2\""));
    EmulatedUnit emulated(kReceiverIp, MODEL_NAME_LARK_RX);
    QVERIFY2(emulated.start(), qPrintable(emulated.errorString()));
    DeviceEmulator &emulator = emulated.emulator();
    ConnectionController &controller = emulated.controller();
    m_manager->setConnectionController(&controller);

    Device *unit = addUnit(5, MODEL_NAME_LARK_RX, kReceiverIp, 2);
    unit->setMatchedStatus(true);
    Channel *channel = unit->getChannels().first();
    // These values have to turn up in the commands below, which send the whole set of parameters
    // and not just the changed one. Several are distinctive, such as PIN 4321, threshold 5 and
    // gain 9, so a value in the wrong position stands out.
    channel->setAES256(1);
    channel->setRfMode(1);
    channel->setUserPIN("4321");
    channel->setManualThresholdLevel(5);
    channel->setAfMeter(1);
    channel->setGroupBackup("3");
    channel->setChannelBackup("7");
    channel->setFrequencyTX(1);
    channel->setChannelNameTX(0);
    channel->setLock(1);
    channel->setMicInstTx(2);
    channel->setRfPower(2);
    channel->setBattery(1);
    channel->setGain(9);
    channel->setHpf(3);
    channel->setSens(2);
    // The unit was marked as matched before this call, and the new tile takes that state over.
    m_manager->addGroup(1, 5, 0);
    MonitorChannel *tile = firstTile(1);
    QVERIFY(tile);
    QCOMPARE(tile->matchedStatus(), 1);

    // Goes through all received lines and keeps the last match, so it gives the newest command of
    // that word, or an empty text if there was none.
    auto lastParams = [&emulator](const QString &word) {
        QString params;
        for (const DeviceEmulator::ReceivedLine &line : emulator.receivedLines()) {
            if (line.word == word)
                params = line.params;
        }
        return params;
    };

    // The rename keeps encryption, squelch, RF mode and PIN as the channel holds them.
    m_manager->executeChgChannelNameOfMonitorWindow(tile, "  Lead  ");
    QVERIFY(emulator.waitForLines(1, "sprch"));
    // The name is trimmed and then filled up to eight characters. Behind it, 5 is the threshold,
    // 4321 the PIN, and 3 and 7 the backup group and channel.
    QCOMPARE(lastParams("sprch"), QString("1,\"Lead    \",1,5,1,4321,0,,3,7,1"));
    // The tile takes the name without the padding, and only once the reply is in, so the check has
    // to wait.
    QTRY_COMPARE(tile->channelName(), QString("Lead"));

    // A name of nine characters goes out as its first eight.
    m_manager->executeChgChannelNameOfMonitorWindow(tile, "Guitar123");
    // The count includes the first rename, so two lines are awaited here.
    QVERIFY(emulator.waitForLines(2, "sprch"));
    QCOMPARE(lastParams("sprch"), QString("1,\"Guitar12\",1,5,1,4321,0,,3,7,1"));
    QTRY_COMPARE(tile->channelName(), QString("Guitar12"));

    // Names outside the name characters are not sent.
    m_manager->executeChgChannelNameOfMonitorWindow(tile, "a,b");
    // The name is sent in quotes between commas, so a comma or a quote inside it would break up
    // the parameter list.
    m_manager->executeChgChannelNameOfMonitorWindow(tile, "a\"b");
    // There is no event to wait for when nothing is sent; the pause gives a wrongly sent line time
    // to arrive.
    QTest::qWait(200);
    QCOMPARE(emulator.receivedCount("sprch"), 2);

    m_manager->executeChgFrequencyOfMonitorWindow(tile, 806.125);
    QVERIFY(emulator.waitForLines(1, "sprrx"));
    // The frequency is given in MHz and sent in Hz: 806.125 becomes 806125000. The last two
    // parameters stay empty.
    QCOMPARE(lastParams("sprrx"), QString("1,806125000,,"));
    QTRY_COMPARE(tile->frequency(), 806.125);

    // Only lock, input and filter change; the rest is sent as the channel holds it.
    m_manager->executeChgTxParamSettingOfMonitorWindow(tile, 2, 0, 3, 0);
    QVERIFY(emulator.waitForLines(1, "sprtx"));
    // The lock goes out as 2, although the channel held 1, while the gain of 9 is sent on
    // unchanged.
    QCOMPARE(lastParams("sprtx"), QString("1,1,0,2,2,2,1,9,3,2"));
    QTRY_COMPARE(tile->lock(), 2);

    m_manager->executeChgIdentityDeviceOfMonitorWindow(tile, false);
    QVERIFY(emulator.waitForLines(1, "rdflp"));
    QCOMPARE(lastParams("rdflp"), QString("2,1"));
    QTRY_VERIFY(unit->ledSignal());

    // A refused frequency leaves the tile as it was.
    const double before = tile->frequency();
    // The refusal holds for one command only.
    emulator.setFault("sprrx", DeviceEmulator::Fault::nak(2), 1);
    m_manager->executeChgFrequencyOfMonitorWindow(tile, 807.0);
    QVERIFY(emulator.waitForLines(2, "sprrx"));
    QTest::qWait(200);
    QCOMPARE(tile->frequency(), before);

    // The controller belongs to the emulated unit, which is destroyed at the end of this function
    // while the manager lives on until cleanup.
    m_manager->setConnectionController(nullptr);
}

void TestMonitorPages::tileCommandsNeedALinkedTile()
{
    EmulatedUnit emulated(kOtherIp, MODEL_NAME_LARK_RX);
    QVERIFY2(emulated.start(), qPrintable(emulated.errorString()));
    DeviceEmulator &emulator = emulated.emulator();
    ConnectionController &controller = emulated.controller();

    addUnit(6, MODEL_NAME_LARK_RX, kOtherIp, 1);
    m_manager->addGroup(1, 6, 0);
    MonitorChannel *tile = firstTile(1);
    QVERIFY(tile);

    // No controller: nothing sent.
    tile->setMatchedStatus(1);
    m_manager->executeChgFrequencyOfMonitorWindow(tile, 806.125);
    // Not linked: nothing sent.
    m_manager->setConnectionController(&controller);
    tile->setMatchedStatus(0);
    m_manager->executeChgFrequencyOfMonitorWindow(tile, 806.125);
    m_manager->executeChgChannelNameOfMonitorWindow(tile, "X");
    QTest::qWait(200);
    // No line of any kind may have reached the unit, not just no frequency command.
    QCOMPARE(emulator.receivedLines().size(), 0);
    m_manager->setConnectionController(nullptr);
}

void TestMonitorPages::tileTakesItsOwnReply_data()
{
    // Another part of the program has written the unit's frequency just before
    // the tile; the unit answers both, in order.
    QTest::addColumn<bool>("otherRefused");
    QTest::newRow("other write refused, tile's acknowledged") << true;
    QTest::newRow("other write acknowledged, tile's refused") << false;
}

// Sends the same command to the same unit twice, once directly through the controller and once
// through a tile. The replies can only be told apart by their order, and a mix-up would show in
// both results.
void TestMonitorPages::tileTakesItsOwnReply()
{
    QFETCH(bool, otherRefused);
    EmulatedUnit emulated(kSharedIp, MODEL_NAME_LARK_RX);
    QVERIFY2(emulated.start(), qPrintable(emulated.errorString()));
    DeviceEmulator &emulator = emulated.emulator();
    ConnectionController &controller = emulated.controller();
    m_manager->setConnectionController(&controller);
    addUnit(7, MODEL_NAME_LARK_RX, kSharedIp, 1);
    m_manager->addGroup(1, 7, 0);
    MonitorChannel *tile = firstTile(1);
    QVERIFY(tile);
    tile->setMatchedStatus(1);
    // A known starting value, different from both frequencies sent, so a refused write shows as an
    // unchanged 806.0.
    tile->setFrequency(806.0);

    // Either the first write is refused at once, or its reply is held back for 300 ms, which
    // leaves time to prepare the refusal of the second.
    if (otherRefused)
        emulator.setFault("sprrx", DeviceEmulator::Fault::nak(2), 1);
    else
        emulator.setFault("sprrx", DeviceEmulator::Fault::delay(300), 1);
    // Either way one of the two writes is refused.
    expectFailureTrace(kSharedIp + QStringLiteral(" refused sprrx with code \"2\""));
    QString other;
    QObject sender;
    // The reply is expected before the command goes out and before the tile sends its own, so the
    // order of expectations matches the order of commands.
    controller.replyRouter()->expect(kSharedIp, QStringLiteral("sprrx"), QString(), &sender,
                                     [&other](const DeviceReplyRouter::Reply &reply) {
                                         other =
                                             reply.success ? QStringLiteral("ok") : QStringLiteral("fail");
                                     });
    controller.changeReceivingParametersSetting(kSharedIp, "1", "806500000", QString(), QString());
    m_manager->executeChgFrequencyOfMonitorWindow(tile, 807.0);
    if (!otherRefused) {
        // The refusal may be set only after the first command has arrived and used up the delay;
        // set earlier, it would hit the wrong write.
        QVERIFY(emulator.waitForLines(1, "sprrx"));
        emulator.setFault("sprrx", DeviceEmulator::Fault::nak(2), 1);
    }
    // Waits for the tile's reply. The unit answers in order, so by then the other write has its
    // result as well.
    QTRY_COMPARE(m_manager->pendingDeviceReplies(), 0);
    QCOMPARE(other, otherRefused ? QStringLiteral("fail") : QStringLiteral("ok"));
    // The tile takes 807.0 only if its own write was acknowledged, whatever became of the other
    // one.
    QCOMPARE(tile->frequency(), otherRefused ? 807.0 : 806.0);
    m_manager->setConnectionController(nullptr);
}

QTEST_GUILESS_MAIN(TestMonitorPages)
#include "tst_monitorpages.moc"
