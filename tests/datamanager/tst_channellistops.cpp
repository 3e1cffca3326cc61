// Coordination channel list operations: channels of a unit, the backup tag,
// deletes and the id strings of multiple selections.

#include "common/constants.h"
#include "datamanager/datamanager.h"
#include "fixture_datamanager.h"
#include "model/band.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/devicelibrary.h"
#include "model/manufacture.h"
#include "model/model.h"
#include "model/tag.h"
#include "model/taglist.h"

#include <QtTest>

#include <memory>

namespace {

// Gives the library a list with one manufacture, one model and one band, each with id 1, which is
// why the tests call addChannelsOfUnit(1, 1, 1, ...). The objects are children of the library,
// which deletes them at the latest when it goes. A second call puts a new list in place of the
// first.
void fillLibrary(DeviceLibrary *library, const QString &type)
{
    auto *manufacture = new Manufacture(library);
    manufacture->setManufactureID(1);
    manufacture->setManufactureName(QStringLiteral("Brennick"));
    auto *model = new Model(library);
    model->setModelID(1);
    model->setModelName(MODEL_NAME_WREN_RX);
    manufacture->addModel(model);
    auto *band = new Band(library);
    band->setBandID(1);
    band->setBandName(QStringLiteral("G1"));
    band->setFreqStart(470.0);
    band->setFreqEnd(608.5);
    // Channels per unit, held as text. With "2", three added units give six channels.
    band->setRx(QStringLiteral("2"));
    band->setTxPower(50.0);
    // The device type decides whether addChannelsOfUnit adds anything for this band, so it is the
    // one value callers choose.
    band->setDeviceType(type);
    model->addBand(band);
    library->setListModelProfile({manufacture});
}

} // namespace

// The fixture is built once and serves all tests, while each test gets its own manager with a
// freshly filled library. Channels and tags added by one test are therefore not in the lists of
// the next.
class TestChannelListOps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addChannelsOfUnit();
    void otherDeviceTypeAddsNothing();
    void backupTagIsCreatedOnce();
    void backupTagWithAFullTagList();
    void deletes();
    void idStrings_data();
    void idStrings();
    void shiftAndIndexLookups();
    void tagCopiesFollowEdits();

private:
    // Reads the current list from the manager at each call. A copy kept in a local variable does
    // not follow later adds or deletes, which deletes() uses to address channels by their old
    // positions.
    QList<Channel *> channels() const { return m_manager->channelList()->channels(); }

    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
};

void TestChannelListOps::initTestCase()
{
    m_fixture = std::make_unique<DataManagerFixture>();
    QVERIFY(m_fixture->isValid());
}

void TestChannelListOps::init()
{
    m_manager = std::make_unique<DataManager>();
    fillLibrary(m_manager->deviceLibrary(), CATEGORY_WIRELESS_MICROPHONE);
}

void TestChannelListOps::cleanup()
{
    m_manager.reset();
}

void TestChannelListOps::addChannelsOfUnit()
{
    m_manager->addChannelsOfUnit(1, 1, 1, QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"),
                                 false, 2);
    const QList<Channel *> list = channels();
    QCOMPARE(list.size(), 4);
    QStringList rx;
    for (int i = 0; i < list.size(); ++i) {
        rx << list.at(i)->rx();
        // Ids must rise by one across unit borders too. Only the step is checked, so the test does
        // not depend on where numbering starts; the first channel has no predecessor and is
        // skipped.
        if (i > 0)
            QCOMPARE(list.at(i)->id(), list.at(i - 1)->id() + 1);
    }
    // Receiver numbers restart with each unit: two units of two channels give 1, 2, 1, 2.
    QCOMPARE(rx, (QStringList{"1", "2", "1", "2"}));
    const Channel *first = list.first();
    QCOMPARE(first->modelName(), MODEL_NAME_WREN_RX);
    QCOMPARE(first->deviceID(), 0);
    QCOMPARE(first->stability(), 1);
    QCOMPARE(first->txPower(), 50);
    // The range text drops a zero fraction but keeps a real one: 470.0 and 608.5 become
    // "470-608.5".
    QCOMPARE(first->frequencyrange(), QStringLiteral("470-608.5"));
    QVERIFY(!first->isBackup());
    QVERIFY(first->getTags().isEmpty());
}

void TestChannelListOps::otherDeviceTypeAddsNothing()
{
    // Same ids as in init(), but the band now has another device type, so the lookup succeeds and
    // still no channel may be added.
    fillLibrary(m_manager->deviceLibrary(), QStringLiteral("Speaker"));
    m_manager->addChannelsOfUnit(1, 1, 1, QString(), QString(), QString(), false, 3);
    QVERIFY(channels().isEmpty());
    // Band id 7 does not exist in the library; the call has to leave the list as it is.
    m_manager->addChannelsOfUnit(1, 1, 7, QString(), QString(), QString(), false, 3);
    QVERIFY(channels().isEmpty());
}

// Two units give four channels but only one "Backup" tag in the tag list. Each channel carries a
// tag object of its own that shares the id with the listed tag, so the link between them is the id
// and not the pointer.
void TestChannelListOps::backupTagIsCreatedOnce()
{
    m_manager->addChannelsOfUnit(1, 1, 1, QString(), QString(), QString(), true, 2);
    const Tag *backup = m_manager->tagList()->findTagByName(QStringLiteral("Backup"));
    QVERIFY(backup);
    QCOMPARE(backup->tagColor(), QStringLiteral("#f1bd3f"));
    QVERIFY(backup->tagBackup());
    QCOMPARE(m_manager->tagList()->count(), 1);
    for (const Channel *channel : channels()) {
        QVERIFY(channel->isBackup());
        QCOMPARE(channel->getTags().size(), 1);
        const Tag *copy = channel->getTags().first();
        QVERIFY(copy != backup);
        QCOMPARE(copy->tagID(), backup->tagID());
        QVERIFY(!copy->tagSelected());
    }
}

void TestChannelListOps::backupTagWithAFullTagList()
{
    // Fills the tag list to 100 entries, where it takes no further tag. The backup tag can then
    // not be created, yet the two channels must still be added, just without a tag.
    for (int i = 0; i < 100; ++i)
        QVERIFY(m_manager->addTagToTagList(QStringLiteral("T%1").arg(i), QStringLiteral("#000000")));
    m_manager->addChannelsOfUnit(1, 1, 1, QString(), QString(), QString(), true, 1);
    QCOMPARE(channels().size(), 2);
    QVERIFY(channels().first()->getTags().isEmpty());
    QCOMPARE(m_manager->tagList()->count(), 100);
}

void TestChannelListOps::deletes()
{
    m_manager->addChannelsOfUnit(1, 1, 1, QString(), QString(), QString(), false, 3);
    const QList<Channel *> before = channels();
    m_manager->deleteChannelInChannelList(before.at(1)->id());
    QCOMPARE(channels().size(), 5);
    // The removed channel object stays valid.
    QCOMPARE(before.at(1)->rx(), QStringLiteral("2"));
    // The string mixes two real ids, given in reverse list order, with a non-number, an empty part
    // and an id that no channel has. Only positions 5 and 0 of the first list may go; position 1
    // went before, so 2, 3 and 4 remain in their old order.
    m_manager->deleteMultiChannels(QString::number(before.at(5)->id()) + QStringLiteral(":x:") +
                                   QString::number(before.at(0)->id()) + QStringLiteral("::99999:"));
    QCOMPARE(channels(), (QList<Channel *>{before.at(2), before.at(3), before.at(4)}));
}

void TestChannelListOps::idStrings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("ids");
    // Parts that are empty or not a number are dropped and the rest is sorted upwards: 5, 3 and 1
    // come back as 1, 3, 5.
    QTest::newRow("mixed") << "5::3:x:1" << QList<int>{1, 3, 5};
    QTest::newRow("empty") << "" << QList<int>{};
    QTest::newRow("colons only") << "::" << QList<int>{};
    // A minus sign is part of the number, and the colon at the end adds no extra id.
    QTest::newRow("negative and trailing") << "-2:7:" << QList<int>{-2, 7};
}

void TestChannelListOps::idStrings()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, ids);
    QCOMPARE(DataManager::getListIdFromString(text), ids);
}

void TestChannelListOps::shiftAndIndexLookups()
{
    m_manager->addChannelsOfUnit(1, 1, 1, QString(), QString(), QString(), false, 3);
    const QList<Channel *> list = channels();
    QString expected;
    for (int i = 2; i <= 4; ++i)
        expected += QString::number(list.at(i)->id()) + QLatin1Char(':');
    // The two ends may come in either order: 4 and 2 select positions 2, 3 and 4, returned in list
    // order with a colon after every id, the last one included.
    QCOMPARE(m_manager->getListShiftChannelId(4, 2), expected);
    // Six channels occupy positions 0 to 5, so 6 is just past the end. The result is an empty
    // string, not a range cut down to 1 to 5.
    QCOMPARE(m_manager->getListShiftChannelId(1, 6), QString());
    QCOMPARE(m_manager->getIdFromIndexOfChannelInChannelList(-1), -1);
    QCOMPARE(m_manager->getIdFromIndexOfChannelInChannelList(6), -1);
    QCOMPARE(m_manager->getIdFromIndexOfChannelInChannelList(3), list.at(3)->id());
    QCOMPARE(m_manager->getIndexChannelFromChannelID(list.at(4)->id()), 4);
    // Every id is followed by a colon, so six channels give six colons.
    QCOMPARE(m_manager->getAllIDOfChanelInChannelList().count(QLatin1Char(':')), 6);
    // Only channels of listed units are found for an import.
    QVERIFY(!m_manager->checkExistChannelInChannelList(0, QStringLiteral("1")));
}

void TestChannelListOps::tagCopiesFollowEdits()
{
    m_manager->addChannelsOfUnit(1, 1, 1, QString(), QString(), QString(), false, 1);
    const int id = m_manager->AddTagAndGetTagID(QStringLiteral("Stage"), QStringLiteral("#111111"));
    Channel *channel = channels().first();
    m_manager->addTagForChannel(channel->id(), id);
    // Adding the same tag again must not double it, and the next call uses an id the tag list does
    // not know. After all three calls the channel still has one tag.
    m_manager->addTagForChannel(channel->id(), id);
    m_manager->addTagForChannel(channel->id(), 999);
    QCOMPARE(channel->getTags().size(), 1);
    // The spaces around the new name are trimmed. The channel's tag shows the new name and colour
    // without being assigned again, so the edit has to reach the tags that channels hold.
    m_manager->editTagOnTagList(id, QStringLiteral(" Front "), QStringLiteral("#222222"));
    QCOMPARE(channel->getTags().first()->tagName(), QStringLiteral("Front"));
    QCOMPARE(channel->getTags().first()->tagColor(), QStringLiteral("#222222"));
}

QTEST_MAIN(TestChannelListOps)
#include "tst_channellistops.moc"
