/*
 * Builds small JSON trees in memory, breaks or stretches one value at a time and checks whether
 * FileManager takes or refuses the whole list. Two fixture units, a receiver and a charger, are
 * valid as they stand, so a refusal comes from the edit a test made. Most tests go through read(),
 * which shares one FileManager and one tag list across the run; the tests that count or match tags
 * exactly bring their own TagList. Devices from a successful read belong to the test, which
 * deletes them. The later tests feed the model's own JSON back to the reader and read from a real
 * file.
 */
#include "cellelement.h"
#include "channel.h"
#include "chargerportdata.h"
#include "constants.h"
#include "device.h"
#include "filemanager.h"
#include "fixture_files.h"
#include "groupchannel.h"
#include "tag.h"
#include "taglist.h"
#include "tests/support/expectedwarning.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <memory>

// The "device_list_info" reader: keys, values, all-or-nothing, duplicate ids
// and the round trip with the model's writer.
class TestDeviceListReader : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once ahead of the others, so the test slots can rely on m_files being
    // set.
    void initTestCase();

    // Qt Test pairs a slot with the one of the same name plus "_data" and runs it once per row;
    // renaming one of the two breaks the pair.
    void keyValues_data();
    void keyValues();
    void defaultFrequenciesStayUnset();
    void failingDeviceChangesNothing();
    void duplicateDeviceIdsAreRefused();
    void tagsAreMergedOnSuccessOnly();
    void tagsAtTheLimit_data();
    void tagsAtTheLimit();
    void settingsOnlyInProjectMode();
    void projectRoundTrip();
    void deviceListFileReadsWithoutSettings();

private:
    // These helpers are private but not slots, which keeps Qt Test from running them as test
    // cases.
    static QJsonObject receiver();
    static QJsonObject charger();
    static QJsonObject root(const QJsonArray &devices, const QJsonArray &tags = {});
    bool read(const QJsonObject &rootObject, QList<Device *> &devices, bool settings = false);

    // Members are destroyed in reverse order, so the home outlives the FileManager created after
    // it. Keep this order of declaration.
    std::unique_ptr<FilesFixture::TemporaryHome> m_home;
    std::unique_ptr<FileManager> m_files;
    // Shared by the tests that call read(), so its count carries over from one test to the next.
    // Compare it with a count taken earlier, not with a fixed number.
    TagList m_tags;
};

QJsonObject TestDeviceListReader::receiver()
{
    // Frequencies are whole numbers in thousandths of the model's unit: 470125 here is 470.125 in
    // a Channel.
    QJsonObject channel{{"ch_name", "Vox #1"},          {"ch_rx", 1},
                        {"frequency", 470125},          {"default_freq", 470125},
                        {"default_freq_start", 470125}, {"default_freq_end", 699875},
                        {"multi_point_name", "0"}};
    // Gives a fresh object on each call, so a test can change its copy without touching the
    // others. Leaving out "dev_tag_list" and "device_settings" is valid; tests add them when
    // needed.
    return QJsonObject{{"manufacturer", "Brennick"},
                       {"model", "KLV-Q7740"},
                       {"band", "ZA1"},
                       {"device_id", 1},
                       {"device_nwid", 3},
                       {"mac", "00:11:22:33:44:55"},
                       {"device_type", 0},
                       {"rx", 1},
                       {"channel_list", QJsonArray{channel}}};
}

QJsonObject TestDeviceListReader::charger()
{
    // The innermost of three levels: this port sits in the "port_list" of a bay, which sits in the
    // "channel_list" of the charger. Paths such as "channel_list/0/port_list/0/charger_time" reach
    // down to it.
    QJsonObject port{{"port_number", 1}, {"port_status", 1}, {"charger_rate", 50}, {"charger_time", 30}};
    // "chager_number" is the key as the data rows spell it too. With another spelling here, those
    // rows would add a second key instead of replacing this one.
    QJsonObject channel{{"name_label", "Rack A"},
                        {"chager_number", 1},
                        {"charger_status", 0},
                        {"port_cnt", 1},
                        {"port_list", QJsonArray{port}}};
    // There is no "mac" here, unlike in the receiver, and the device is still accepted. Its id 2
    // differs from the receiver's 1, so both fit in one list.
    return QJsonObject{{"manufacturer", "Brennick"},
                       {"model", "KLV-PWR6N"},
                       {"band", ""},
                       {"device_id", 2},
                       {"device_nwid", 4},
                       {"device_type", 1},
                       {"charger_cnt", 1},
                       {"channel_list", QJsonArray{channel}}};
}

QJsonObject TestDeviceListReader::root(const QJsonArray &devices, const QJsonArray &tags)
{
    QJsonObject section{{"device_list", devices}};
    // An empty list leaves the key out altogether, so the many tests that pass no tags also show
    // that "tag_list" may be missing.
    if (!tags.isEmpty())
        section.insert("tag_list", tags);
    return QJsonObject{{"device_list_info", section}};
}

bool TestDeviceListReader::read(const QJsonObject &rootObject, QList<Device *> &devices, bool settings)
{
    // With settings false, a "device_settings" section in a device is passed over; with true it is
    // read and can fail the import.
    return m_files->importDeviceList(rootObject, devices, &m_tags, settings);
}

void TestDeviceListReader::initTestCase()
{
    // The temporary home has to exist before the FileManager is constructed, so that the manager
    // starts out with it in place.
    m_home = std::make_unique<FilesFixture::TemporaryHome>();
    m_files = std::make_unique<FileManager>();
}

void TestDeviceListReader::keyValues_data()
{
    QTest::addColumn<bool>("isCharger");
    QTest::addColumn<QString>("path"); // "channel_list/0/<key>" edits the first channel
    // Qt Test checks the type of each streamed item against its column, so values are wrapped in
    // QJsonValue; a bare int or QJsonArray would abort the row.
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("accepted");

    // Rows come in pairs around a limit where there is one: the last accepted value and the first
    // refused one. Here an inner space passes and a hyphen does not; 16 characters pass and 17 do
    // not.
    QTest::newRow("band with inner space") << false << "band" << QJsonValue("ZA 1") << true;
    QTest::newRow("band with hyphen") << false << "band" << QJsonValue("ZA-1") << false;
    QTest::newRow("band of 16") << false << "band" << QJsonValue(QString(16, 'A')) << true;
    QTest::newRow("band of 17") << false << "band" << QJsonValue(QString(17, 'A')) << false;
    QTest::newRow("model of 17") << false << "model" << QJsonValue(QString(17, 'M')) << false;
    QTest::newRow("manufacturer of 31") << false << "manufacturer" << QJsonValue(QString(31, 'x')) << false;
    // The value must be a string, but it need not look like an address: "aa" passes, the number 5
    // does not.
    QTest::newRow("mac as text") << false << "mac" << QJsonValue("aa") << true;
    QTest::newRow("mac as number") << false << "mac" << QJsonValue(5) << false;
    QTest::newRow("device_type 2") << false << "device_type" << QJsonValue(2) << true;
    QTest::newRow("device_type 3") << false << "device_type" << QJsonValue(3) << false;
    QTest::newRow("device_type as text") << false << "device_type" << QJsonValue("0") << false;
    QTest::newRow("device_id 999999") << false << "device_id" << QJsonValue(999999) << false;
    // Numbers must be whole: 1.5 is refused, not rounded or cut to 1.
    QTest::newRow("device_id fraction") << false << "device_id" << QJsonValue(1.5) << false;
    QTest::newRow("device_nwid 256") << false << "device_nwid" << QJsonValue(256) << false;
    QTest::newRow("rx 0") << false << "rx" << QJsonValue(0) << false;
    QTest::newRow("rx 4") << false << "rx" << QJsonValue(4) << true;
    QTest::newRow("rx 5") << false << "rx" << QJsonValue(5) << false;
    QTest::newRow("charger_cnt 5") << true << "charger_cnt" << QJsonValue(5) << true;
    QTest::newRow("charger_cnt 6") << true << "charger_cnt" << QJsonValue(6) << false;
    // -1 means "not set" and is the one value accepted here outside the range 150000 to 2000000,
    // whose two ends are both valid.
    QTest::newRow("frequency -1") << false << "channel_list/0/frequency" << QJsonValue(-1) << true;
    QTest::newRow("frequency 149.999") << false << "channel_list/0/frequency" << QJsonValue(149999) << false;
    QTest::newRow("frequency 150") << false << "channel_list/0/frequency" << QJsonValue(150000) << true;
    QTest::newRow("frequency 2000") << false << "channel_list/0/frequency" << QJsonValue(2000000) << true;
    QTest::newRow("frequency 2000.001")
        << false << "channel_list/0/frequency" << QJsonValue(2000001) << false;
    // Text is not converted: "470125" is refused although the same digits pass as a number.
    QTest::newRow("frequency as text")
        << false << "channel_list/0/frequency" << QJsonValue("470125") << false;
    QTest::newRow("name with #") << false << "channel_list/0/ch_name" << QJsonValue("A#1") << true;
    QTest::newRow("name with /") << false << "channel_list/0/ch_name" << QJsonValue("A/1") << false;
    QTest::newRow("name with quote") << false << "channel_list/0/ch_name" << QJsonValue("A\"1") << false;
    QTest::newRow("name of 9") << false << "channel_list/0/ch_name" << QJsonValue("ABCDEFGHI") << false;
    QTest::newRow("mp 5") << false << "channel_list/0/multi_point_name" << QJsonValue("5") << true;
    QTest::newRow("mp 6") << false << "channel_list/0/multi_point_name" << QJsonValue("6") << false;
    QTest::newRow("mp letter") << false << "channel_list/0/multi_point_name" << QJsonValue("A") << false;
    // Bays count from 1 to 25, so 0 is refused as well as 26.
    QTest::newRow("charger number 0") << true << "channel_list/0/chager_number" << QJsonValue(0) << false;
    QTest::newRow("charger number 25") << true << "channel_list/0/chager_number" << QJsonValue(25) << true;
    QTest::newRow("charger number 26") << true << "channel_list/0/chager_number" << QJsonValue(26) << false;
    QTest::newRow("charger label with comma")
        << true << "channel_list/0/name_label" << QJsonValue("Rack,A") << false;
    QTest::newRow("port time -5") << true << "channel_list/0/port_list/0/charger_time" << QJsonValue(-5)
                                  << false;
    // Undefined stands for a key that is absent. It shows that "port_number" is required, not
    // filled in with a default.
    QTest::newRow("port without number")
        << true << "channel_list/0/port_list/0/port_number" << QJsonValue(QJsonValue::Undefined) << false;

    // Channel counts the writer could not write back ("rx" 1..4, "charger_cnt" 0..5).
    const QJsonValue rxChannel = receiver().value("channel_list").toArray().at(0);
    const QJsonValue bay = charger().value("channel_list").toArray().at(0);
    // Repeats one element count times. The copies share the same "ch_rx" or bay number, and the
    // rows with 4 and 5 copies still pass, so repeated numbers within a device are no reason for
    // refusal.
    auto many = [](const QJsonValue &element, int count) {
        QJsonArray array;
        for (int i = 0; i < count; ++i)
            array.append(element);
        return QJsonValue(array);
    };
    QTest::newRow("receiver without channels")
        << false << "channel_list" << QJsonValue(QJsonArray()) << false;
    // Only "channel_list" is replaced, so "rx" stays 1 beside four channels and the read still
    // succeeds: the two counts are not checked against each other. The same holds for
    // "charger_cnt" 1 and five bays.
    QTest::newRow("receiver with 4 channels") << false << "channel_list" << many(rxChannel, 4) << true;
    QTest::newRow("receiver with 5 channels") << false << "channel_list" << many(rxChannel, 5) << false;
    QTest::newRow("charger with 5 bays") << true << "channel_list" << many(bay, 5) << true;
    QTest::newRow("charger with 6 bays") << true << "channel_list" << many(bay, 6) << false;
    // Lists of the wrong shape are refused, never read as empty.
    QTest::newRow("channel list an object") << false << "channel_list" << QJsonValue(QJsonObject()) << false;
    QTest::newRow("channel list of numbers") << false << "channel_list" << QJsonValue(QJsonArray{1}) << false;
    QTest::newRow("tag list an object") << false << "dev_tag_list" << QJsonValue(QJsonObject()) << false;
    QTest::newRow("tag name with line break")
        << false << "dev_tag_list"
        << QJsonValue(QJsonArray{QJsonObject{{"name", "A\nB"}, {"rgb", "#ffffff"}}}) << false;
    // The hex escape ends at the bracket, which is no hex digit, so the string holds one ESC
    // character followed by "[0m".
    QTest::newRow("manufacturer with ESC") << false << "manufacturer" << QJsonValue("Bren\x1b[0m") << false;
}

void TestDeviceListReader::keyValues()
{
    QFETCH(bool, isCharger);
    QFETCH(QString, path);
    QFETCH(QJsonValue, value);
    QFETCH(bool, accepted);

    // Starts from a valid unit and changes a single place in it, so the outcome depends on that
    // value alone.
    QJsonObject device = isCharger ? charger() : receiver();
    // The number of parts gives the depth: "band" is 1, "channel_list/0/frequency" is 3 and
    // "channel_list/0/port_list/0/charger_time" is 5. The index parts are not looked at; element 0
    // is the one edited, so a path with another index would still change the first.
    const QStringList parts = path.split('/');
    if (parts.size() == 1) {
        device.insert(path, value);
    } else {
        // toArray() and toObject() return copies. Each changed copy has to be put back into its
        // parent, port first and device last, or the edit is lost and the row tests the untouched
        // fixture.
        QJsonArray channels = device.value("channel_list").toArray();
        QJsonObject channel = channels.at(0).toObject();
        if (parts.size() == 3) {
            channel.insert(parts.at(2), value);
        } else {
            QJsonArray ports = channel.value("port_list").toArray();
            QJsonObject port = ports.at(0).toObject();
            if (value.isUndefined())
                port.remove(parts.at(4));
            else
                port.insert(parts.at(4), value);
            ports[0] = port;
            channel.insert("port_list", ports);
        }
        channels[0] = channel;
        device.insert("channel_list", channels);
    }

    QList<Device *> devices;
    QCOMPARE(read(root({device}), devices), accepted);
    // A refused read must leave the list empty, not just return false.
    QCOMPARE(devices.size(), accepted ? 1 : 0);
    qDeleteAll(devices);
}

void TestDeviceListReader::defaultFrequenciesStayUnset()
{
    QJsonObject device = receiver();
    QJsonArray channels = device.value("channel_list").toArray();
    QJsonObject channel = channels.at(0).toObject();
    // The unset mark must skip the scaling: divided like a real frequency, -1 would arrive as
    // -0.001 and the comparisons below would fail.
    for (const char *key : {"frequency", "default_freq", "default_freq_start", "default_freq_end"})
        channel.insert(key, -1);
    channels[0] = channel;
    device.insert("channel_list", channels);

    QList<Device *> devices;
    QVERIFY(read(root({device}), devices));
    // From here on the local name hides the member function read(), so a further import in this
    // test would need another name for the pointer.
    const Channel *read = devices.first()->getChannels().first();
    QCOMPARE(read->frequency(), -1.0);
    QCOMPARE(read->defaultFreq(), -1.0);
    QCOMPARE(read->defaultFreqStart(), -1.0);
    QCOMPARE(read->defaultFreqEnd(), -1.0);
    qDeleteAll(devices);
}

void TestDeviceListReader::failingDeviceChangesNothing()
{
    QJsonObject second = charger();
    // The fault sits in the second device, one above the limit of 5, so the first device and its
    // tag have already passed as valid input when the import must be given up.
    second.insert("charger_cnt", 6);
    QJsonObject first = receiver();
    first.insert("dev_tag_list", QJsonArray{QJsonObject{{"name", "Stage"}, {"rgb", "#ff0000"}}});

    // The count covers both sources of new tags, "Stage" from the device and "FOH" from the file's
    // own list. Either one slipping through would raise it.
    const int tagsBefore = m_tags.count();
    QList<Device *> devices;
    QVERIFY(!read(root({first, second}, {QJsonObject{{"name", "FOH"}, {"rgb", "#00ff00"}}}), devices));
    QVERIFY(devices.isEmpty());
    QCOMPARE(m_tags.count(), tagsBefore);
}

void TestDeviceListReader::duplicateDeviceIdsAreRefused()
{
    QJsonObject second = charger();
    // The clash is between a receiver and a charger, which shows that ids must be unique over the
    // whole list, not per device type.
    second.insert("device_id", 1);
    QList<Device *> devices;
    QVERIFY(!read(root({receiver(), second}), devices));
    QVERIFY(devices.isEmpty());

    // With the id changed to 7 the same pair is accepted, so the refusal above came from the id
    // and nothing else.
    second.insert("device_id", 7);
    QVERIFY(read(root({receiver(), second}), devices));
    QCOMPARE(devices.size(), 2);
    // Devices keep the order of the file, so the charger is at index 1.
    QCOMPARE(devices.at(1)->deviceType(), CATEGORY_BATTERY_CHARGER);
    QCOMPARE(devices.at(1)->getChannels().first()->getChargerPortList().first()->chargerRate(), 50);
    qDeleteAll(devices);
}

void TestDeviceListReader::tagsAreMergedOnSuccessOnly()
{
    TagList tags;
    // One tag is held before the read, so the test can tell a tag that is found again from one
    // that is added twice.
    tags.addTag("Existing", "#111111");
    QJsonObject device = receiver();
    device.insert("dev_tag_list", QJsonArray{QJsonObject{{"name", "  Stage  "}, {"rgb", "#ff0000"}},
                                             QJsonObject{{"name", "Existing"}, {"rgb", "#111111"}}});
    QList<Device *> devices;
    QVERIFY(m_files->importDeviceList(root({device}, {QJsonObject{{"name", "FOH"}, {"rgb", "#00ff00"}}}),
                                      devices, &tags, false));
    // "Existing" is matched by name and adds nothing; "FOH" and "Stage" are new: 1 + 2 = 3.
    QCOMPARE(tags.count(), 3);
    // The file has "  Stage  "; finding it as "Stage" shows that outer spaces are trimmed before
    // the tag is stored.
    const Tag *stage = tags.findTagByName("Stage");
    QVERIFY(stage);
    QList<int> ids;
    for (const Tag *tag : devices.first()->getTags())
        ids << tag->tagID();
    // The device keeps its tags in the order of its own "dev_tag_list", Stage first, although
    // "Existing" was in the shared list earlier.
    QCOMPARE(ids, (QList<int>{stage->tagID(), tags.findTagByName("Existing")->tagID()}));
    qDeleteAll(devices);

    // A tag name of 31 characters fails the whole read.
    device.insert("dev_tag_list", QJsonArray{QJsonObject{{"name", QString(31, 'T')}, {"rgb", "#fff"}}});
    QVERIFY(!m_files->importDeviceList(root({device}), devices, &tags, false));
    QCOMPARE(tags.count(), 3);
}

namespace {
QStringList names(const QString &prefix, int from, int to)
{
    // The upper end is left out: names("T", 90, 120) gives T90 to T119, 30 names.
    QStringList list;
    for (int i = from; i < to; ++i)
        list << prefix + QString::number(i);
    return list;
}

QJsonArray tagArray(const QStringList &tagNames)
{
    // Serves "tag_list", "dev_tag_list" and "ch_tag_list" alike, since all three hold objects with
    // "name" and "rgb".
    QJsonArray array;
    for (const QString &name : tagNames)
        array.append(QJsonObject{{"name", name}, {"rgb", "#123456"}});
    return array;
}

QStringList tagNames(const QList<Tag *> &tags)
{
    QStringList list;
    for (const Tag *tag : tags)
        list << tag->tagName();
    return list;
}
} // namespace

void TestDeviceListReader::tagsAtTheLimit_data()
{
    // The rows are built around a limit of 100 tags. If TagList::MaxTags changes, the ranges and
    // the expected lists have to change with it.
    QTest::addColumn<QStringList>("held");     // the list before the read
    QTest::addColumn<QStringList>("fileTags"); // "tag_list"
    QTest::addColumn<QStringList>("unitTags");
    QTest::addColumn<QStringList>("channelTags");
    QTest::addColumn<QStringList>("unitKeeps");
    QTest::addColumn<QStringList>("channelKeeps");
    QTest::addColumn<QStringList>("notAdded");
    // The file's 100 names fill the list exactly. The unit and the channel then use only names
    // already in it, so nothing is dropped.
    QTest::newRow("full list, every name known")
        << QStringList() << names("T", 0, 100) << QStringList{"T8", "T9"} << QStringList{"T5", "T6", "T7"}
        << QStringList{"T8", "T9"} << QStringList{"T5", "T6", "T7"} << QStringList();
    // T0 to T99 fill the list. Of the channel's T90 to T119 the first ten are known and stay; T100
    // to T149 are left out. T100 to T119 occur in both the file's list and the channel's, yet are
    // reported once.
    QTest::newRow("150 in the file, a channel with 30")
        << QStringList() << names("T", 0, 150) << QStringList{"T0"} << names("T", 90, 120)
        << QStringList{"T0"} << names("T", 90, 100) << names("T", 100, 150);
    QTest::newRow("held list full, one new name")
        << names("H", 0, 100) << QStringList() << QStringList{"H5", "New"} << QStringList{"H99"}
        << QStringList{"H5"} << QStringList{"H99"} << QStringList{"New"};
    // 98 held tags leave two places, which A and B take. C is turned away from both the unit and
    // the channel but is reported once, while H0 is still found.
    QTest::newRow("room for two of three")
        << names("H", 0, 98) << QStringList() << QStringList{"A", "B", "C"} << QStringList{"C", "H0"}
        << QStringList{"A", "B"} << QStringList{"H0"} << QStringList{"C"};
    QTest::newRow("under the limit") << names("H", 0, 10) << QStringList{"F"} << QStringList{"F", "G"}
                                     << QStringList{"H3"} << QStringList{"F", "G"} << QStringList{"H3"}
                                     << QStringList();
}

// Names the list holds are found however full it is; only new names past
// the limit stay out, and they are named.
void TestDeviceListReader::tagsAtTheLimit()
{
    QFETCH(QStringList, held);
    QFETCH(QStringList, fileTags);
    QFETCH(QStringList, unitTags);
    QFETCH(QStringList, channelTags);
    QFETCH(QStringList, unitKeeps);
    QFETCH(QStringList, channelKeeps);
    QFETCH(QStringList, notAdded);
    TagList tags;
    // Checked one by one, because a held name that failed to go in would leave free places and
    // make the row test something else.
    for (const QString &name : held)
        QVERIFY(tags.addTag(name, "#654321"));
    QJsonObject device = receiver();
    device.insert("dev_tag_list", tagArray(unitTags));
    QJsonArray channels = device.value("channel_list").toArray();
    QJsonObject channel = channels.at(0).toObject();
    channel.insert("ch_tag_list", tagArray(channelTags));
    channels[0] = channel;
    device.insert("channel_list", channels);

    QList<Device *> devices;
    // Running out of places is not an error: the import succeeds and drops the surplus tags,
    // whereas an invalid tag name fails it.
    QVERIFY(m_files->importDeviceList(root({device}, tagArray(fileTags)), devices, &tags, false));
    QCOMPARE(devices.size(), 1);
    QCOMPARE(tagNames(devices.first()->getTags()), unitKeeps);
    QCOMPARE(tagNames(devices.first()->getChannels().first()->getTags()), channelKeeps);
    // Compared as a list, so the order of the names counts as well as the names themselves.
    QCOMPARE(m_files->tagsNotAdded(), notAdded);
    QVERIFY(tags.count() <= TagList::MaxTags);
    // Every kept tag carries the id its name has in the list.
    QList<Tag *> kept = devices.first()->getTags() + devices.first()->getChannels().first()->getTags();
    for (const Tag *tag : kept) {
        const Tag *listed = tags.findTagByName(tag->tagName());
        QVERIFY2(listed, qPrintable(tag->tagName()));
        QCOMPARE(tag->tagID(), listed->tagID());
    }
    qDeleteAll(devices);
}

void TestDeviceListReader::settingsOnlyInProjectMode()
{
    QJsonObject device = receiver();
    // An empty "system" object is not valid as settings. That makes the mode visible: the same
    // device passes while settings are passed over and fails once they are read.
    device.insert("device_settings", QJsonObject{{"system", QJsonObject{}}});
    QList<Device *> devices;
    QVERIFY(read(root({device}), devices, false));
    qDeleteAll(devices);
    // qDeleteAll() frees the devices but leaves the dangling pointers in the list; without clear()
    // the isEmpty() check below would fail.
    devices.clear();
    QVERIFY(!read(root({device}), devices, true));
    QVERIFY(devices.isEmpty());
}

void TestDeviceListReader::projectRoundTrip()
{
    // Units written by the model's writer come back with their settings.
    Device wren;
    wren.setManufactureName("Brennick");
    wren.setModelName(MODEL_NAME_WREN_RX);
    wren.setBandName("ZA1");
    wren.setDeviceType(CATEGORY_WIRELESS_MICROPHONE);
    // The two units need different ids, 11 here and 12 below, or the reader would refuse the list.
    wren.setId(11);
    wren.setIpAddress("127.0.80.1");
    wren.setNtpStartDate("03/27");
    wren.setNtpStartTime("02:00");
    wren.setNtpEndDate("10/30");
    wren.setNtpEndTime("02:00");
    Channel wrenChannel;
    wrenChannel.setRx("1");
    wrenChannel.setChannelName("Lead");
    wrenChannel.setFrequency(512.05);
    wrenChannel.setReceiverLevel(-10);
    wrenChannel.setManualThresholdValue(31);
    // Differs from the main frequency of 512.05, so a mix-up of the two keys would show in the
    // comparisons.
    wrenChannel.setFrequencyBackup(470.125);
    wrenChannel.setGain(16);
    wrenChannel.setRfPower(3);
    wren.addChannel(&wrenChannel);
    // The uneven start true, false, true would reveal a list that came back shifted or filled with
    // one value; the first three entries are compared below.
    wren.groupChannel()->setEnableList({true, false, true, false, false, false, false, false, false, false});
    // The first two numbers address the cell and the third is its frequency: getFrequencyOfCell(2,
    // 59) must give 699.875 after the read.
    CellElement cell(2, 59, 699.875);
    wren.groupChannel()->setFirstList({&cell});

    // A second model with settings the first does not set here, such as AES, group, channel and
    // HPF, so both variants pass through writer and reader.
    Device lark;
    lark.setManufactureName("Brennick");
    lark.setModelName(MODEL_NAME_LARK_RX);
    lark.setBandName("VE1");
    lark.setDeviceType(CATEGORY_WIRELESS_MICROPHONE);
    lark.setId(12);
    Channel larkChannel;
    larkChannel.setRx("1");
    larkChannel.setReceiverLevel(20);
    larkChannel.setUserPIN("1234");
    larkChannel.setAES256(1);
    larkChannel.setGroup("17");
    larkChannel.setChannel("40");
    larkChannel.setHpf(4);
    lark.addChannel(&larkChannel);

    const QJsonArray written{wren.convertDeviceToJsonObject(true), lark.convertDeviceToJsonObject(true)};

    QList<Device *> devices;
    // Reading with settings is required here; without them, the values from the settings section
    // would not be restored.
    QVERIFY(read(root(written), devices, true));
    QCOMPARE(devices.size(), 2);
    const Device *w = devices.at(0);
    QCOMPARE(w->id(), 11);
    QCOMPARE(w->ipAddress(), QString("127.0.80.1"));
    QCOMPARE(w->ntpStartDate(), QString("03/27"));
    QCOMPARE(w->ntpEndDate(), QString("10/30"));
    const Channel *wc = w->getChannels().first();
    QCOMPARE(wc->channelName(), QString("Lead"));
    // QCOMPARE compares doubles with a relative tolerance, so a tiny rounding difference from the
    // trip through JSON does not fail the test.
    QCOMPARE(wc->frequency(), 512.05);
    QCOMPARE(wc->receiverLevel(), -10);
    QCOMPARE(wc->manualThresholdValue(), 31);
    QCOMPARE(wc->frequencyBackup(), 470.125);
    QCOMPARE(wc->gain(), 16);
    QCOMPARE(wc->rfPower(), 3);
    QCOMPARE(w->groupChannel()->getEnableList().mid(0, 3), (QList<bool>{true, false, true}));
    QCOMPARE(w->groupChannel()->getFrequencyOfCell(2, 59), 699.875);

    const Channel *lc = devices.at(1)->getChannels().first();
    QCOMPARE(lc->receiverLevel(), 20);
    QCOMPARE(lc->aES256(), 1);
    QCOMPARE(lc->group(), QString("17"));
    QCOMPARE(lc->channel(), QString("40"));
    QCOMPARE(lc->hpf(), 4);
    qDeleteAll(devices);
}

void TestDeviceListReader::deviceListFileReadsWithoutSettings()
{
    // This expectation belongs to the "not json" read further down. It names no path because the
    // file's path is not known yet; the later ones include it.
    expectFailureTrace(QStringLiteral("not a JSON object: "));
    QTemporaryDir dir;
    QJsonObject device = receiver();
    device.insert("device_settings", QJsonObject{});
    const QString path = dir.filePath("units.json");
    QVERIFY(FilesFixture::writeBytes(path, QJsonDocument(root({device})).toJson()));
    QList<Device *> devices;
    QVERIFY(m_files->importDeviceListFile(path, devices, &m_tags));
    QCOMPARE(devices.size(), 1);
    qDeleteAll(devices);
    // Emptied here so that the single isEmpty() check at the end covers all three failing reads.
    devices.clear();
    QVERIFY(FilesFixture::writeBytes(path, "not json"));
    QVERIFY(!m_files->importDeviceListFile(path, devices, &m_tags));
    // A file whose list is missing or mistyped is refused, not read as empty.
    QVERIFY(FilesFixture::writeBytes(path, R"({"device_list_info": {"device_list": {}}})"));
    // The list is an object where an array is needed. The expected message is set up before the
    // import that triggers it, as is the one for the section given as an array.
    expectFailureTrace(QStringLiteral("list missing or no array: device_list: ") + path);
    QVERIFY(!m_files->importDeviceListFile(path, devices, &m_tags));
    QVERIFY(FilesFixture::writeBytes(path, R"({"device_list_info": []})"));
    expectFailureTrace(QStringLiteral("section is no object: device_list_info: ") + path);
    QVERIFY(!m_files->importDeviceListFile(path, devices, &m_tags));
    QVERIFY(devices.isEmpty());
}

// Runs on QCoreApplication, so no display is needed. The .moc include after it is required because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDeviceListReader)
#include "tst_devicelistreader.moc"
