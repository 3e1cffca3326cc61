/*
 * Exercises ChannelList as a container and as the source of filtered lists, id texts and JSON. The
 * tests build small lists of numbered channels and mostly compare the ids that come back, so
 * content and order are checked together. Two rules run through the file: addChannel leaves a
 * channel with its current parent while setChannelList takes it over, and bulk edits address
 * channels by id whereas removal works by index. The filter mode is state held in the list, and
 * the id counter is a global, so tests that depend on them set them first.
 */
#include "channel.h"
#include "channellist.h"
#include "device.h"
#include "specificfrequency.h"
#include "tag.h"
#include "taglist.h"
#include "tests/support/expectedwarning.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Gives the channel a start frequency because getChannelList can leave out channels whose start is
// -1; tests that want this reset the value. Without a parent the caller must pass the channel to
// an owner.
Channel *channel(int id, QObject *parent = nullptr)
{
    auto *c = new Channel(parent);
    c->setId(id);
    c->setFreqStart(470.0);
    return c;
}

QList<int> ids(const QList<Channel *> &channels)
{
    QList<int> result;
    for (const Channel *c : channels)
        result.append(c->id());
    return result;
}

// Unpacks results that arrive as a variant list of QObject pointers. Every entry has to be a
// Channel, since the cast result is used directly.
QList<int> ids(const QVariant &list)
{
    QList<int> result;
    for (const QVariant &item : list.toList())
        result.append(qobject_cast<Channel *>(item.value<QObject *>())->id());
    return result;
}

} // namespace

class TestChannelList : public QObject
{
    Q_OBJECT
private slots:
    void capacityOfAddChannel();
    void capacityOfSetChannelList();
    void addedChannelFollowsItsUnit();
    void tagFilters_data();
    void tagFilters();
    void modelBandFilter();
    void bulkEditEmitsOnce();
    void allocateChannelId_data();
    void allocateChannelId();
    void idTexts();
    void removeAndMultiPoint();
    void json();
    void frequencyPlanEntries();
    void tagIdsFromTagList();
};

// Fills the list to its limit and then offers one more channel. A refused channel keeps its
// parent, so the caller still owns it, and a null pointer is refused as well.
void TestChannelList::capacityOfAddChannel()
{
    expectFailureTrace(QStringLiteral("channel list full, channel "));
    QObject owner;
    ChannelList list;
    for (int i = 1; i <= ChannelList::MaxChannels; ++i)
        QVERIFY(list.addChannel(channel(i, &owner)));
    Channel *extra = channel(1001, &owner);
    QVERIFY(!list.addChannel(extra));
    QVERIFY(!list.addChannel(nullptr));
    // The literal fixes the limit at 1000; the loop above would pass with any value of
    // MaxChannels.
    QCOMPARE(list.getNumberOfChannel(), 1000);
    QCOMPARE(extra->parent(), &owner);
    QCOMPARE(list.channels().first()->parent(), &owner); // addChannel does not adopt
}

void TestChannelList::capacityOfSetChannelList()
{
    expectFailureTrace(QStringLiteral("channel list full, 1 channels refused"));
    QList<Channel *> channels;
    for (int i = 1; i <= 1001; ++i)
        channels.append(channel(i));
    // Makes 1002 entries: 1001 channels and one null. The null must be skipped without using a
    // slot, which leaves 1000 channels accepted and exactly one, id 1001, refused.
    channels.insert(5, nullptr);
    // The list does not take over the refused channel, so the test has to delete it. It is still
    // the last entry, because the null went in at index 5.
    QScopedPointer<Channel> extra(channels.last());

    ChannelList list;
    QVERIFY(!list.setChannelList(channels));
    QCOMPARE(list.getNumberOfChannel(), 1000);
    QCOMPARE(list.channels().last()->id(), 1000);
    // Unlike addChannel, setChannelList becomes the parent of what it accepts, so those channels
    // are deleted with the list.
    QCOMPARE(list.channels().first()->parent(), &list);
    QCOMPARE(extra->parent(), nullptr); // refused: not taken over

    ChannelList small;
    QVERIFY(small.setChannelList({channel(1), channel(2)}));
    QCOMPARE(small.getNumberOfChannel(), 2);
}

// Adding, clearing and adding again must leave a single link from the device to the channel. If
// the second add connected once more, one status change would be reported twice and the count
// would be 2.
void TestChannelList::addedChannelFollowsItsUnit()
{
    Device device;
    Channel c;
    c.setDevice(&device);
    ChannelList list;
    list.addChannel(&c);
    list.clearChannelList();
    list.addChannel(&c);
    // Created after the list operations so that signals emitted during them are not counted.
    QSignalSpy spy(&c, &Channel::channelChanged);
    device.setMatchedStatus(true);
    QVERIFY(c.matchedStatus());
    QCOMPARE(spy.count(), 1);
}

void TestChannelList::tagFilters_data()
{
    QTest::addColumn<bool>("andMode");
    QTest::addColumn<QList<int>>("selected"); // tag ids selected
    QTest::addColumn<QList<int>>("filtered"); // filterChannelsByTags
    QTest::addColumn<QList<int>>("listed");   // getChannelList(tags, false)

    // Channels: 1 {T1}, 2 {T2}, 3 {T1, T2}, 4 untagged without start frequency, 5 {T3}, 6 untagged.
    QTest::newRow("AND, no tag selected")
        << true << QList<int>{} << QList<int>{1, 2, 3, 4, 5, 6} << QList<int>{1, 2, 3, 4, 5, 6};
    QTest::newRow("OR, no tag selected")
        << false << QList<int>{} << QList<int>{1, 2, 3, 4, 5, 6} << QList<int>{1, 2, 3, 4, 5, 6};
    // Untagged channels pass any tag selection, which is why 4 and 6 appear next to the channels
    // that carry T1.
    QTest::newRow("AND, T1") << true << QList<int>{1} << QList<int>{1, 3, 4, 6} << QList<int>{1, 3, 6};
    QTest::newRow("AND, T1 and T2") << true << QList<int>{1, 2} << QList<int>{3, 4, 6} << QList<int>{3, 6};
    // OR mode collects tag by tag. T2 comes first and brings 2, 3 and the untagged 4 and 6 in list
    // order; T1 then adds just 1, because 3 is already present. A channel with two selected tags
    // is thus listed once.
    QTest::newRow("OR, T2 then T1") << false << QList<int>{2, 1} << QList<int>{2, 3, 4, 6, 1}
                                    << QList<int>{2, 3, 6, 1};
    QTest::newRow("OR, T3") << false << QList<int>{3} << QList<int>{4, 5, 6} << QList<int>{5, 6};
}

void TestChannelList::tagFilters()
{
    QFETCH(bool, andMode);
    QFETCH(QList<int>, selected);
    QFETCH(QList<int>, filtered);
    QFETCH(QList<int>, listed);

    QObject owner;
    QList<Tag *> tags;
    for (int id = 1; id <= 3; ++id) {
        auto *tag = new Tag(&owner);
        tag->setTagID(id);
        tag->setTagName(QStringLiteral("T%1").arg(id));
        tags.append(tag);
    }
    const QList<QList<int>> channelTags{{1}, {2}, {1, 2}, {}, {3}, {}};
    ChannelList list;
    for (int i = 0; i < channelTags.size(); ++i) {
        Channel *c = channel(i + 1, &owner);
        for (int tagId : channelTags.at(i))
            c->addTag(tags.at(tagId - 1));
        list.addChannel(c);
    }
    // Index 3 is channel 4, the untagged one that loses its start frequency.
    list.channels().at(3)->setFreqStart(-1.0);

    // The order of the tag list given decides the OR grouping.
    QList<QObject *> given;
    // Selected tags go first, in the order of the row, and the others follow unselected. The
    // filter must therefore read the selection flag; merely being in the given list does not count
    // as selected.
    for (int id : selected) {
        tags.at(id - 1)->setTagSelectedChannel(true);
        given.append(tags.at(id - 1));
    }
    for (Tag *tag : tags) {
        if (!given.contains(tag))
            given.append(tag);
    }
    list.setAndFilterTagsChannelList(andMode);
    QCOMPARE(list.getAndFilterTagsChannelList(), andMode);
    QCOMPARE(ids(list.filterChannelsByTags(given)), filtered);
    QCOMPARE(ids(list.getChannelList(given, false)), listed);
}

// Passing true asks for one channel per model and band, represented by the first that has a start
// frequency. Channel 3 stands for M1/B, so 5 is dropped as a repeat, and 4 stands for M2/A. The
// result is the same in AND and OR mode, and here channel 1 is left out even though no tag is
// selected.
void TestChannelList::modelBandFilter()
{
    QObject owner;
    ChannelList list;
    const QList<QPair<QString, QString>> modelBands{
        {"M1", "A"}, {"M1", "A"}, {"M1", "B"}, {"M2", "A"}, {"M1", "B"}};
    for (int i = 0; i < modelBands.size(); ++i) {
        Channel *c = channel(i + 1, &owner);
        c->setModelName(modelBands.at(i).first);
        c->setBandName(modelBands.at(i).second);
        list.addChannel(c);
    }
    list.channels().at(0)->setFreqStart(-1.0); // never listed: channel 2 stands for M1/A
    QCOMPARE(ids(list.getChannelList({}, true)), (QList<int>{2, 3, 4}));
    list.setAndFilterTagsChannelList(false);
    QCOMPARE(ids(list.getChannelList({}, true)), (QList<int>{2, 3, 4}));
}

// The views need one notification per bulk edit, however many ids the text holds, so the count
// rises by exactly one after each call.
void TestChannelList::bulkEditEmitsOnce()
{
    QObject owner;
    ChannelList list;
    for (int id = 1; id <= 8; ++id)
        list.addChannel(channel(id, &owner));
    QSignalSpy spy(&list, &ChannelList::infoChannelOfChanged);

    // The empty part between the colons is skipped, leaving ids 4 and 7, found at indexes 3 and 6.
    // Channel 5 keeps the default priority 1.
    list.changePriorityForSelectedItems("4::7:", 2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(list.channels().at(3)->priority(), 2);
    QCOMPARE(list.channels().at(6)->priority(), 2);
    QCOMPARE(list.channels().at(4)->priority(), 1);

    // A part that is not a number and an id that is not in the list are both ignored without
    // stopping the edit of channel 8. The last id needs no closing colon.
    list.changeStabilityForSelectedItems("x:99:8", 5);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(list.channels().at(7)->stability(), 5);

    list.changeInclusionForSelectedItems("1:", 3, "Stage");
    QCOMPARE(spy.count(), 3);
    QCOMPARE(list.channels().at(0)->inclusionGroupID(), 3);
    QCOMPARE(list.channels().at(0)->inclusionGroup(), QString("Stage"));

    // Even an empty selection, which changes no channel, sends the notification.
    list.changePriorityForSelectedItems(QString(), 0);
    QCOMPARE(spy.count(), 4);
    // A part must be a number as a whole: "4x" is dropped rather than read as 4. Negative numbers
    // are kept, and the order of the text is preserved.
    QCOMPARE(ChannelList::parseIdList(":3::-2:a:4x:5:"), (QList<int>{3, -2, 5}));
}

void TestChannelList::allocateChannelId_data()
{
    QTest::addColumn<int>("counter");
    QTest::addColumn<QList<int>>("listed");
    QTest::addColumn<int>("answer");
    // The counter moves from 3 to 4, but 4 to 10 are taken, so the answer is 11. In the last row
    // the count is already above the listed ids and simply advances from 20 to 21.
    QTest::newRow("ids above the counter") << 3 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 11;
    QTest::newRow("empty list") << 3 << QList<int>{} << 4;
    QTest::newRow("id equal to the next count") << 3 << QList<int>{1, 2, 3, 4} << 5;
    QTest::newRow("ids below the counter") << 20 << QList<int>{1, 2} << 21;
}

void TestChannelList::allocateChannelId()
{
    QFETCH(int, counter);
    QFETCH(QList<int>, listed);
    QFETCH(int, answer);
    QObject owner;
    ChannelList list;
    for (int id : listed)
        list.addChannel(channel(id, &owner));
    // The counter is global and keeps its value between rows, so each row must set it before
    // allocating.
    g_autoIncreaseChannelId = counter;
    QCOMPARE(list.allocateChannelId(), answer);
    QCOMPARE(g_autoIncreaseChannelId, answer);
    QVERIFY(!listed.contains(answer));
    // The first id was never added to the list, yet the second call moves past it. An id that has
    // been handed out is not offered again.
    QCOMPARE(list.allocateChannelId(), answer + 1);
}

void TestChannelList::idTexts()
{
    QObject owner;
    ChannelList list;
    QCOMPARE(list.getAllIDOfChanelInChannelList(), QString());
    for (int id : {3, 5, 9, 11, 13, 17})
        list.addChannel(channel(id, &owner));
    // Every id is followed by a colon, including the last, a form that parseIdList accepts.
    QCOMPARE(list.getAllIDOfChanelInChannelList(), QString("3:5:9:11:13:17:"));
    // The second argument is a position counted from 0, not an id: 2 starts at id 9 and runs to
    // the end, and (1, 1) yields just id 5. A position past the last channel or a negative first
    // argument gives an empty text.
    QCOMPARE(list.getListShiftChannelId(5, 2), QString("9:11:13:17:"));
    QCOMPARE(list.getListShiftChannelId(1, 1), QString("5:"));
    QCOMPARE(list.getListShiftChannelId(2, 6), QString());
    QCOMPARE(list.getListShiftChannelId(-1, 2), QString());
}

void TestChannelList::removeAndMultiPoint()
{
    QObject owner;
    ChannelList list;
    for (int id = 1; id <= 4; ++id) {
        Channel *c = channel(id, &owner);
        c->setMp(id % 2 ? 2 : 0);
        list.addChannel(c);
    }
    QCOMPARE(ids(list.getChannelsOfMultiPoint(2)), (QList<int>{1, 3}));
    // Index 4 is one past the end of four channels and -1 lies before the start; both calls must
    // leave the list unchanged.
    list.removeChannelAt(4);
    list.removeChannelAt(-1);
    QCOMPARE(list.getNumberOfChannel(), 4);
    // Removes by index, so 0 takes out the channel with id 1.
    list.removeChannelAt(0);
    QCOMPARE(ids(list.channels()), (QList<int>{2, 3, 4}));
    list.resetMultiPoint();
    QVERIFY(list.getChannelsOfMultiPoint(2).isEmpty());
    list.clearChannelList();
    QCOMPARE(list.getNumberOfChannel(), 0);
    QCOMPARE(owner.children().size(), 4); // nothing deleted
}

void TestChannelList::json()
{
    QObject owner;
    ChannelList list;
    Channel *first = channel(7, &owner);
    first->setManufactureName("Maker");
    first->setModelName("M1");
    first->setBandName("B1");
    first->setDeviceID(3);
    first->setNetworkDeviceID(44);
    first->setFrequency(512.05);
    first->setDefaultFreq(-1.0);
    first->setDefaultFreqStart(470.025);
    first->setDefaultFreqEnd(608.0);
    first->setChannelName("Vox");
    first->setMp(2);
    first->setRx("A");
    first->setTxPower(50);
    first->setIsBackup(true);
    first->setPriority(5);
    first->setInclusionGroupID(4);
    first->setInclusionGroup("Stage");
    first->setStability(3);
    first->setLockCalc(true);
    for (int i = 0; i < 2; ++i) {
        auto *entry = new SpecificFrequency;
        entry->setId(i + 1);
        entry->setType(i == 0 ? SpecificFrequency::TypeSingle : SpecificFrequency::TypeRange);
        entry->setFreqStart(i == 0 ? 500.1 : 510.0);
        // A single entry has no end, marked by -1, which is written unscaled. The range entry ends
        // at 512.05, a value that needs rounding to give 512050.
        entry->setFreqEnd(i == 0 ? -1.0 : 512.05);
        first->addSpecificFrequency(entry);
    }
    Channel *second = channel(8, &owner);
    second->setRx("2");
    second->setPriority(0);
    list.addChannel(first);
    list.addChannel(second);

    const QJsonArray channels = list.convertChannelListToJson().value("channel_list").toArray();
    QCOMPARE(channels.size(), 2);
    const QJsonObject a = channels.at(0).toObject();
    QCOMPARE(a.value("manufacturer").toString(), QString("Maker"));
    QCOMPARE(a.value("model").toString(), QString("M1"));
    QCOMPARE(a.value("band").toString(), QString("B1"));
    QCOMPARE(a.value("device_id").toInt(), 3);
    QCOMPARE(a.value("device_nwid").toInt(), 44);
    QCOMPARE(a.value("frequency").toDouble(), 512050.0);
    QCOMPARE(a.value("default_freq").toDouble(), -1.0);
    QCOMPARE(a.value("default_freq_start").toDouble(), 470025.0);
    QCOMPARE(a.value("default_freq_end").toDouble(), 608000.0);
    QCOMPARE(a.value("ch_id").toInt(), 7);
    QCOMPARE(a.value("ch_name").toString(), QString("Vox"));
    QCOMPARE(a.value("multi_point_name").toString(), QString("2"));
    // The text "A" is written as 0 here and the key stays present. The default -1 tells a real 0
    // from a missing key.
    QCOMPARE(a.value("rx").toInt(-1), 0);
    QCOMPARE(a.value("tx_power").toInt(), 50);
    QCOMPARE(a.value("backup").toInt(), 1);
    // The 5 set above comes out as 2, whereas the 0 of the second channel is written unchanged.
    QCOMPARE(a.value("priority").toInt(), 2);
    QCOMPARE(a.value("inclusion_id").toInt(), 4);
    QCOMPARE(a.value("inclusion_name").toString(), QString("Stage"));
    QCOMPARE(a.value("stability").toInt(), 3);
    QCOMPARE(a.value("lock").toInt(-1), 1);
    const QJsonArray specific = a.value("specific_freq_list").toArray();
    QCOMPARE(specific.size(), 2);
    QCOMPARE(specific.at(0).toObject(), (QJsonObject{{"turning_type", 0}, {"start", 500100}, {"end", -1}}));
    QCOMPARE(specific.at(1).toObject(),
             (QJsonObject{{"turning_type", 1}, {"start", 510000}, {"end", 512050}}));

    const QJsonObject b = channels.at(1).toObject();
    // The key is left out when a channel has no specific frequencies; no empty array is written.
    QVERIFY(!b.contains("specific_freq_list"));
    QCOMPARE(b.value("rx").toInt(), 2);
    QCOMPARE(b.value("priority").toInt(), 0);
    QCOMPARE(b.value("backup").toInt(), 0);
    QCOMPARE(b.value("frequency").toDouble(), -1.0);
    QCOMPARE(b.value("lock").toInt(-1), 0);
    // These are the 20 keys checked on the first channel, without specific_freq_list. A key added
    // to the writer fails here and needs a check of its own.
    QCOMPARE(b.keys().size(), 20);
}

void TestChannelList::frequencyPlanEntries()
{
    QObject owner;
    Device device;
    Channel *matched = channel(5, &owner);
    matched->setMatchedStatus(true);
    matched->setColorBGFreq(Channel::FrequencyNotWritten);
    matched->setDevice(&device);
    Channel *unmatched = channel(6, &owner);
    unmatched->setColorBGFreq(Channel::FrequencyNotWritten);

    ChannelList list;
    QVERIFY(!list.setChannelListFromFrequencyItems({}));
    // The middle entry has no channel and is skipped, so three items give two copies. An empty
    // item list, as above, is reported as false.
    QVERIFY(list.setChannelListFromFrequencyItems(
        {{5, 500.0, matched}, {0, -1.0, nullptr}, {6, 600.0, unmatched}}));
    const QList<Channel *> copies = list.channels();
    QCOMPARE(ids(copies), (QList<int>{5, 6}));
    // The list works on its own copies, so later changes to their frequencies do not touch the
    // channels passed in. A copy still refers to the same device.
    QVERIFY(copies.at(0) != matched);
    QCOMPARE(copies.at(0)->parent(), &list);
    // The copy of a matched channel starts with the colour at rest, while the unmatched one keeps
    // the state of its source.
    QCOMPARE(copies.at(0)->colorBGFreq(), Channel::FrequencyAtRest);
    QCOMPARE(copies.at(1)->colorBGFreq(), Channel::FrequencyNotWritten);
    QCOMPARE(copies.at(0)->device(), &device);

    QVERIFY(!list.updateFrequencyValuesBaseOnCalulateResultFromFrequencyPlan({}));
    QVERIFY(!list.updateFrequencyValuesBaseOnCalulateResultFromFrequencyPlan({{9, 700.0, nullptr}}));
    // Entries are matched by id, so their channel pointers may be null. Of the two entries for id
    // 6 the first wins, giving 612.5 and not 650.0. When no id matches, as in the call above, the
    // result is false.
    QVERIFY(list.updateFrequencyValuesBaseOnCalulateResultFromFrequencyPlan(
        {{6, 612.5, nullptr}, {6, 650.0, nullptr}, {5, -1.0, nullptr}}));
    QCOMPARE(copies.at(1)->frequency(), 612.5);
    QCOMPARE(copies.at(0)->frequency(), -1.0);
}

// Tags are matched by name, ignoring the trailing space in "Band ", and take over the id used by
// the project's tag list. A name that the project does not know keeps its old id, 41.
void TestChannelList::tagIdsFromTagList()
{
    TagList project;
    QVERIFY(project.addTag("Stage", "#ff0000"));
    QVERIFY(project.addTag("Band", "#00ff00"));
    const int bandId = project.findTagByName("Band")->tagID();

    Tag historyTag;
    historyTag.setTagID(40);
    historyTag.setTagName("Band ");
    Tag unknown;
    unknown.setTagID(41);
    unknown.setTagName("Other");
    Channel c;
    c.setId(1);
    c.addTag(&historyTag);
    c.addTag(&unknown);
    ChannelList list;
    list.addChannel(&c);
    // A null tag list must be accepted and change nothing.
    list.updateTagIdsFromTagList(nullptr);
    list.updateTagIdsFromTagList(&project);
    QCOMPARE(historyTag.tagID(), bandId);
    QCOMPARE(unknown.tagID(), 41);
}

QTEST_GUILESS_MAIN(TestChannelList)
#include "tst_channellist.moc"
