// Channel list upkeep: band data of the database and the profile library into
// units and their channels (chargers looked up with an empty band), inclusion
// names, the device list's limit and tag renames reaching every copy.

#include "common/constants.h"
#include "coordination/inclusion.h"
#include "coordination/usersettingfrequency.h"
#include "datamanager/datamanager.h"
#include "fixture_datamanager.h"
#include "model/band.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/device.h"
#include "model/devicelibrary.h"
#include "model/devicelist.h"
#include "model/manufacture.h"
#include "model/model.h"
#include "model/tag.h"
#include "model/taglist.h"
#include "storage/databasemanager.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Shared by the library entry and the units: band data is looked up by names, so both sides have
// to use the same one.
const QString Maker = QStringLiteral("Upkeep Maker");

// The parent owns the band. appEnable is the value that units of this band are later expected to
// report themselves.
Band *makeBand(QObject *parent, int id, const QString &name, double start, double end, bool appEnable)
{
    auto *band = new Band(parent);
    band->setBandID(id);
    band->setBandName(name);
    band->setFreqStart(start);
    band->setFreqEnd(end);
    band->setAppEnable(appEnable);
    return band;
}

// Builds a unit without a parent, so the caller has to hand it on to something that keeps it. The
// channels are children of the unit, with ids and receiver numbers counted from 1: two channels
// give ids 1, 2 and receivers "1", "2". Only names are set; band limits are left for the code
// under test to fill in.
Device *makeUnit(int id, const QString &model, const QString &band, int channels = 2)
{
    auto *device = new Device();
    device->setId(id);
    device->setManufactureName(Maker);
    device->setModelName(model);
    device->setBandName(band);
    for (int i = 0; i < channels; ++i) {
        auto *channel = new Channel(device);
        channel->setId(i + 1);
        channel->setRx(QString::number(i + 1));
        device->addChannel(channel);
    }
    return device;
}

} // namespace

// Tests share one fixture, but each gets a new manager whose library has the test profiles added
// and written to the database. The tests then change a source, such as an inclusion or a tag, call
// the matching update method, and check the objects that hold a copy of its data.
class TestChannelUpkeep : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void bandDataOfUnits();
    void deviceListLimit();
    void inclusionNames();
    void tagRenameReachesEveryCopy();
    void historyIndexStoredOnChange();
    void missingResultKeepsChannelList();

private:
    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
};

void TestChannelUpkeep::initTestCase()
{
    m_fixture = std::make_unique<DataManagerFixture>();
    QVERIFY(m_fixture->isValid());
}

void TestChannelUpkeep::init()
{
    m_manager = std::make_unique<DataManager>();
    QVERIFY(m_manager->databaseReady());

    // A receiver model with specific frequencies and the charger model, whose
    // only band has an empty name.
    DeviceLibrary *library = m_manager->deviceLibrary();
    auto *manufacture = new Manufacture(library);
    manufacture->setManufactureID(900);
    manufacture->setManufactureName(Maker);
    auto *receiver = new Model(library);
    receiver->setModelID(1);
    receiver->setModelName(MODEL_NAME_WREN_RX);
    Band *g1 = makeBand(library, 1, QStringLiteral("G1"), 470.0, 608.5, true);
    // Two separate ranges inside the band's 470.0 to 608.5. Channels take the outer limits of
    // both, 480.0 and 600.0, so the gap from 490.0 to 500.0 does not show in their limits.
    g1->addSpecificFrequency(1, 480.0, 490.0, 0);
    g1->addSpecificFrequency(1, 500.0, 600.0, 0);
    receiver->addBand(g1);
    manufacture->addModel(receiver);
    auto *charger = new Model(library);
    charger->setModelID(2);
    charger->setModelName(MODEL_NAME_CHARGER);
    charger->addBand(makeBand(library, 2, QString(), 1.0, 2.0, true));
    manufacture->addModel(charger);
    // The test manufacture is appended to the profiles already there, so these are kept. The same
    // list then goes to the database, which keeps library and database in step.
    QList<QObject *> profiles = library->getListModelProfile();
    profiles.append(manufacture);
    library->setListModelProfile(profiles);
    QVERIFY(m_manager->getDataBaseManager()->rewriteModelProfiles(profiles));
}

void TestChannelUpkeep::cleanup()
{
    m_manager.reset();
}

// Covers three lookups in one call: a band with specific frequencies, a charger, and a band name
// the library lacks. All three units end up in the device list, so a failed lookup does not keep a
// unit out.
void TestChannelUpkeep::bandDataOfUnits()
{
    Device *receiver = makeUnit(1, MODEL_NAME_WREN_RX, QStringLiteral("G1"));
    // A charger's band is looked up with an empty band name, whatever it says.
    Device *charger = makeUnit(2, MODEL_NAME_CHARGER, QStringLiteral("Z"), 1);
    Device *unknown = makeUnit(3, MODEL_NAME_WREN_RX, QStringLiteral("NoSuchBand"), 1);
    m_manager->updateDeviceInfoForChannels({receiver, charger, unknown});
    QCOMPARE(m_manager->deviceList()->count(), 3);

    QVERIFY(receiver->appEnable());
    for (const Channel *channel : receiver->getChannels()) {
        // The default limits are those of the whole band, while freqStart and freqEnd come from
        // its specific frequencies.
        QCOMPARE(channel->defaultFreqStart(), 470.0);
        QCOMPARE(channel->defaultFreqEnd(), 608.5);
        QCOMPARE(channel->freqStart(), 480.0);
        QCOMPARE(channel->freqEnd(), 600.0);
        QCOMPARE(channel->manufactureName(), Maker);
        QCOMPARE(channel->modelName(), MODEL_NAME_WREN_RX);
        QCOMPARE(channel->bandName(), QStringLiteral("G1"));
    }

    QVERIFY(charger->appEnable());
    QCOMPARE(charger->getChannels().first()->defaultFreqStart(), 1.0);
    QCOMPARE(charger->getChannels().first()->defaultFreqEnd(), 2.0);

    // Without a matching band the unit is not enabled and its channel limits are -1.0, which marks
    // them as not known.
    QVERIFY(!unknown->appEnable());
    QCOMPARE(unknown->getChannels().first()->freqStart(), -1.0);
    QCOMPARE(unknown->getChannels().first()->freqEnd(), -1.0);
}

// Offers one unit more than the list can hold in a single call. The list fills up to MaxDevices,
// the last unit is refused, and the signal comes once.
void TestChannelUpkeep::deviceListLimit()
{
    QSignalSpy full(m_manager.get(), &DataManager::addFailedBecauseOfMaxDeviceReached);
    QList<Device *> devices;
    for (int i = 0; i < DeviceList::MaxDevices + 1; ++i)
        devices.append(makeUnit(i + 1, MODEL_NAME_WREN_RX, QStringLiteral("G1"), 0));
    // QPointer turns null when its object is deleted, so the test can ask about the refused unit
    // later without touching freed memory.
    QPointer<Device> refused = devices.last();
    m_manager->updateDeviceInfoForChannels(devices);
    QCOMPARE(m_manager->deviceList()->count(), DeviceList::MaxDevices);
    QCOMPARE(full.count(), 1);
    QVERIFY(!m_manager->deviceList()->getDevices().contains(refused.data()));
    // Nothing holds the refused unit: it goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(refused.isNull());
}

// Channels store both the id and the name of an inclusion. The update refreshes the name when the
// id is still known, and resets the id to 0 and the name to "-1" when it is not. An id of 0 means
// no inclusion, and such a channel keeps its name text.
void TestChannelUpkeep::inclusionNames()
{
    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    settings->addInclusionRunning(QStringLiteral("Stage A"), 0, 1, 500.0, 510.0, QString(), true);
    // The id is read back from the new last entry, since the settings assign it.
    const int kept = settings->getListInclusionRunning().last()->id();

    auto makeChannel = [](int inclusionId, const QString &name) {
        auto *channel = new Channel();
        channel->setRx(QStringLiteral("1"));
        channel->setInclusionGroupID(inclusionId);
        channel->setInclusionGroup(name);
        return channel;
    };
    // Channel list: a live inclusion, a deleted one, none.
    Channel *live = makeChannel(kept, QStringLiteral("old name"));
    // No inclusion has the id kept + 5, so this channel stands for one whose inclusion was
    // deleted.
    Channel *orphan = makeChannel(kept + 5, QStringLiteral("gone"));
    Channel *none = makeChannel(0, QStringLiteral("untouched"));
    QVERIFY(m_manager->channelList()->setChannelList({live, orphan, none}));
    m_manager->updateInclusionOfChannelList();
    QCOMPARE(live->inclusionGroupID(), kept);
    QCOMPARE(live->inclusionGroup(), QStringLiteral("Stage A"));
    QCOMPARE(orphan->inclusionGroupID(), 0);
    QCOMPARE(orphan->inclusionGroup(), QStringLiteral("-1"));
    QCOMPARE(none->inclusionGroupID(), 0);
    QCOMPARE(none->inclusionGroup(), QStringLiteral("untouched"));

    // The same for the channels of the units.
    Device *unit = makeUnit(1, MODEL_NAME_WREN_RX, QStringLiteral("G1"));
    unit->getChannels().at(0)->setInclusionGroupID(kept);
    // The inclusion just added is the last in the list; the next higher id belongs to none, so
    // this channel has to be reset while its neighbour gets the name.
    unit->getChannels().at(1)->setInclusionGroupID(kept + 1);
    m_manager->deviceList()->addDevice(unit);
    m_manager->updateInclusionOfDeviceChannel();
    QCOMPARE(unit->getChannels().at(0)->inclusionGroup(), QStringLiteral("Stage A"));
    QCOMPARE(unit->getChannels().at(1)->inclusionGroupID(), 0);
    QCOMPARE(unit->getChannels().at(1)->inclusionGroup(), QStringLiteral("-1"));
}

void TestChannelUpkeep::tagRenameReachesEveryCopy()
{
    TagList *tags = m_manager->tagList();
    QVERIFY(tags->addTag(QStringLiteral("Stage"), QStringLiteral("#ff0000")));
    Tag *tag = tags->findTagByName(QStringLiteral("Stage"));
    QVERIFY(tag);

    Device *unit = makeUnit(1, MODEL_NAME_WREN_RX, QStringLiteral("G1"));
    // The unit gets a tag object of its own with the same id, owned through setParent. Only the id
    // ties it to the listed tag, so a rename does not reach it by itself.
    auto *unitCopy = new Tag(tag->tagID(), tag->tagName(), tag->tagColor(), false);
    unitCopy->setParent(unit);
    unit->addTag(unitCopy);
    for (Channel *channel : unit->getChannels())
        channel->setTags({tag});
    m_manager->deviceList()->addDevice(unit);
    auto *listed = new Channel();
    listed->setRx(QStringLiteral("1"));
    listed->setTags({tag});
    QVERIFY(m_manager->channelList()->setChannelList({listed}));

    // The order matters: editTag changes the entry in the tag list first, then updateTagOfDevices
    // looks that entry up by id and passes on its new name and colour.
    tags->editTag(tag->tagID(), QStringLiteral("Front"), QStringLiteral("#00ff00"));
    m_manager->updateTagOfDevices(tag->tagID());

    // Gathered after the update, so the tags are those the holders have now: one from the unit,
    // one from the listed channel and one from each of the unit's two channels.
    QList<const Tag *> copies{unitCopy, listed->getTags().first()};
    for (const Channel *channel : unit->getChannels())
        copies.append(channel->getTags().first());
    for (const Tag *copy : copies) {
        QCOMPARE(copy->tagName(), QStringLiteral("Front"));
        QCOMPARE(copy->tagColor(), QStringLiteral("#00ff00"));
    }

    // An unknown tag id changes nothing.
    m_manager->updateTagOfDevices(tag->tagID() + 100);
    QCOMPARE(unitCopy->tagName(), QStringLiteral("Front"));
}

// Setting the same index twice must leave it at 2. The index is accepted although the test creates
// no history, so a stored index does not prove that the history exists.
void TestChannelUpkeep::historyIndexStoredOnChange()
{
    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    m_manager->setIndexHistoryCalculateOfRunning(2);
    QCOMPARE(settings->getIndexHistory(), 2);
    m_manager->setIndexHistoryCalculateOfRunning(2);
    QCOMPARE(settings->getIndexHistory(), 2);
    // Nothing to restore from a history that does not exist.
    QVERIFY(!m_manager->updateCalculateConditions(7));
}

void TestChannelUpkeep::missingResultKeepsChannelList()
{
    auto *channel = new Channel();
    channel->setRx(QStringLiteral("1"));
    // A recognisable value: if a failed update cleared or overwrote the frequency, the comparison
    // in the loop would show it.
    channel->setFrequency(512.05);
    QVERIFY(m_manager->channelList()->setChannelList({channel}));
    m_manager->frequencyPlanRunningListInitial();
    QVERIFY(m_manager->getNumberOfHistory() > 0);
    // The new history holds no result yet; other positions do not exist.
    for (const QPair<int, int> &position : {qMakePair(0, 0), qMakePair(-1, 0), qMakePair(9, 2)}) {
        QVERIFY(!m_manager->updateChannelListFromFrequencyPlan(position.first, position.second));
        QVERIFY(!m_manager->updateFrequencyValuesForChannelList(position.first, position.second));
        // Compares pointers, so a list rebuilt from equal but new channel objects would fail as
        // well. Both update methods must return false before they change anything.
        QCOMPARE(m_manager->channelList()->channels(), QList<Channel *>{channel});
        QCOMPARE(channel->frequency(), 512.05);
    }
}

QTEST_MAIN(TestChannelUpkeep)
#include "tst_channelupkeep.moc"
