// Tags: the list's limit and reserved tag, copies attached to units and
// channels, the success signals and the delete that reaches every copy.

#include "datamanager/datamanager.h"
#include "fixture_datamanager.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/tag.h"
#include "model/taglist.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Drives a DataManager through its tag calls and checks both what they return and what they change
// in the list, the units and the channels. The fixture is built once for the run, while init() and
// cleanup() replace the manager around each test and each data row, so tags and units never carry
// over. Tests that need a target register it through unit() and then address it by number, as the
// attach calls do. A unit or channel holds its own copy of a tag, so copies are matched by tag id
// and not by pointer.
class TestTagsOps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addAndFind();
    void hundredTagCap();
    void reservedBackupTag();
    void attachToUnitAndChannel();
    void deletePropagates();
    void firstSelectedTag_data();
    void firstSelectedTag();

private:
    Device *unit(int id);

    // Declared before m_manager: members are destroyed in reverse order, so a manager still alive
    // at the end goes before the fixture.
    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
};

void TestTagsOps::initTestCase()
{
    // Qt Test calls this before the first init(), so the fixture exists before any manager is
    // built; if the check fails, no test function runs.
    m_fixture = std::make_unique<DataManagerFixture>();
    QVERIFY(m_fixture->isValid());
}

void TestTagsOps::init()
{
    m_manager = std::make_unique<DataManager>();
}

void TestTagsOps::cleanup()
{
    // Runs after a failed check too, so a test that stops halfway still leaves no manager to the
    // next one.
    m_manager.reset();
}

// Registers a unit with two channels in the current manager, so it must be called before tags are
// attached to that id. Channel ids 0 and 1 equal their positions, which lets tests read channel 1
// back with at(1); their rx texts are "1" and "2".
Device *TestTagsOps::unit(int id)
{
    auto *device = new Device();
    device->setId(id);
    for (int i = 0; i < 2; ++i) {
        auto *channel = new Channel(device);
        channel->setId(i);
        channel->setRx(QString::number(i + 1));
        device->addChannel(channel);
    }
    m_manager->deviceList()->addDevice(device);
    return device;
}

void TestTagsOps::addAndFind()
{
    QVERIFY(m_manager->addTagToTagList(QStringLiteral("Stage"), QStringLiteral("#ff0000")));
    QVERIFY(!m_manager->addTagToTagList(QStringLiteral("Stage"), QStringLiteral("#00ff00")));
    // A name already in the list yields the id of the existing tag, and the new colour is ignored:
    // the count stays 1 and the colour stays #ff0000.
    const int id = m_manager->AddTagAndGetTagID(QStringLiteral("Stage"), QStringLiteral("#0000ff"));
    QCOMPARE(m_manager->tagList()->count(), 1);
    QCOMPARE(m_manager->getTagById(id)->tagColor(), QStringLiteral("#ff0000"));
    QCOMPARE(m_manager->getMaxIDOfTagList(), id);
    QVERIFY(!m_manager->getTagById(id + 1));
}

void TestTagsOps::hundredTagCap()
{
    // T0 to T99 fill the list to exactly 100; the check for an id above 0 also rules out the -1 of
    // a refusal.
    for (int i = 0; i < 100; ++i)
        QVERIFY(m_manager->AddTagAndGetTagID(QStringLiteral("T%1").arg(i), QStringLiteral("#000000")) > 0);
    // A full list still finds a name it holds; only a new name is refused.
    QCOMPARE(m_manager->AddTagAndGetTagID(QStringLiteral("T5"), QStringLiteral("#000000")),
             m_manager->tagList()->findTagByName(QStringLiteral("T5"))->tagID());
    QCOMPARE(m_manager->AddTagAndGetTagID(QStringLiteral("new"), QStringLiteral("#000000")), -1);
    QVERIFY(!m_manager->addTagToTagList(QStringLiteral("new"), QStringLiteral("#000000")));
    QCOMPARE(m_manager->tagList()->count(), 100);
}

void TestTagsOps::reservedBackupTag()
{
    // The blanks around the name do not keep the tag from being marked as the backup tag.
    m_manager->addTagToTagList(QStringLiteral(" backup "), QStringLiteral("#f1bd3f"));
    m_manager->addTagToTagList(QStringLiteral("Band"), QStringLiteral("#123456"));
    const Tag *backup = m_manager->tagList()->tags().first();
    QVERIFY(backup->tagBackup());
    QCOMPARE(m_manager->getTagList().toList().size(), 2);
    const QVariantList without = m_manager->getTagListWithoutBackup().toList();
    QCOMPARE(without.size(), 1);
    QCOMPARE(qobject_cast<Tag *>(without.first().value<QObject *>())->tagName(), QStringLiteral("Band"));
}

void TestTagsOps::attachToUnitAndChannel()
{
    Device *device = unit(5);
    const int id = m_manager->AddTagAndGetTagID(QStringLiteral("Stage"), QStringLiteral("#ff0000"));
    QSignalSpy unitOk(m_manager.get(), &DataManager::addTagForDeviceSuccess);
    QSignalSpy channelOk(m_manager.get(), &DataManager::addTagForChannelSuccess);

    m_manager->addTagForDevice(5, id);
    QCOMPARE(unitOk.size(), 1);
    QCOMPARE(device->getTags().size(), 1);
    // Different pointers show that the unit got a copy, not the list's own object.
    QVERIFY(device->getTags().first() != m_manager->getTagById(id));
    // Nothing changes: no unit, no tag, or the tag is held already.
    m_manager->addTagForDevice(6, id);
    // The list holds a single tag, so id + 1 belongs to none.
    m_manager->addTagForDevice(5, id + 1);
    m_manager->addTagForDevice(5, id);
    QCOMPARE(unitOk.size(), 1);
    QCOMPARE(device->getTags().size(), 1);

    m_manager->addTagForChannel(5, 1, id);
    QCOMPARE(channelOk.size(), 1);
    QCOMPARE(device->getChannels().at(1)->getTags().size(), 1);
    QVERIFY(device->getChannels().at(0)->getTags().isEmpty());
    // The unit has only channels 0 and 1, so channel 7 is not found and no signal follows.
    m_manager->addTagForChannel(5, 7, id);
    QCOMPARE(channelOk.size(), 1);
}

void TestTagsOps::deletePropagates()
{
    Device *device = unit(5);
    const int id = m_manager->AddTagAndGetTagID(QStringLiteral("Stage"), QStringLiteral("#ff0000"));
    const int other = m_manager->AddTagAndGetTagID(QStringLiteral("Other"), QStringLiteral("#00ff00"));
    m_manager->addTagForDevice(5, id);
    m_manager->addTagForDevice(5, other);
    m_manager->addTagForChannel(5, 0, id);
    // This channel sits in the manager's channel list and in no unit, so the two-argument
    // addTagForChannel() reaches it by its id alone.
    auto *listed = new Channel(m_manager->channelList());
    listed->setId(40);
    m_manager->channelList()->addChannel(listed);
    m_manager->addTagForChannel(40, id);
    QCOMPARE(listed->getTags().size(), 1);

    // Three copies exist by now: on unit 5, on its channel 0 and on channel 40.
    m_manager->deleteTagOnTagList(id);
    // The list itself no longer holds it; the other tag stays.
    QVERIFY(!m_manager->getTagById(id));
    QCOMPARE(m_manager->tagList()->count(), 1);
    QCOMPARE(device->getTags().size(), 1);
    QCOMPARE(device->getTags().first()->tagID(), other);
    QVERIFY(device->getChannels().at(0)->getTags().isEmpty());
    QVERIFY(listed->getTags().isEmpty());
}

void TestTagsOps::firstSelectedTag_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("expected");
    // B and C are both selected, and B wins because it comes first in the list; the result joins
    // name and colour with a semicolon.
    QTest::newRow("monitor window") << 0 << "B;#222222";
    QTest::newRow("other tab") << 1 << "";
}

void TestTagsOps::firstSelectedTag()
{
    QFETCH(int, tab);
    QFETCH(QString, expected);
    // With no tags yet, the answer is an empty string.
    QCOMPARE(m_manager->getFirstTagSelected(0), QString());
    m_manager->addTagToTagList(QStringLiteral("A"), QStringLiteral("#111111"));
    m_manager->addTagToTagList(QStringLiteral("B"), QStringLiteral("#222222"));
    m_manager->addTagToTagList(QStringLiteral("C"), QStringLiteral("#333333"));
    // Only the monitor window flag is set, on positions 1 and 2, so tab 1 finds nothing selected.
    m_manager->tagList()->tags().at(1)->setTagSelectedMonitorWindow(true);
    m_manager->tagList()->tags().at(2)->setTagSelectedMonitorWindow(true);
    QCOMPARE(m_manager->getFirstTagSelected(tab), expected);
}

QTEST_MAIN(TestTagsOps)
#include "tst_tagsops.moc"
