/*
 * Finds the one-line texts in a project's JSON, reads and replaces them, and puts samples of them
 * into a live project. A table of generalised paths drives the search: collectStrings lists the
 * path of each string, and firstOfEachKind turns the indexes into "#" and keeps the first path
 * that equals each table entry. The concrete paths it returns are what placesOfOneValue, valueAt
 * and withValueAt take, since all of them share the slash notation. fill works on a DataManager
 * instead of on JSON, before the project is turned into JSON, so that the kinds have something to
 * be found in.
 */
#include "fixture_onelinetexts.h"

#include "common/constants.h"
#include "coordination/exclusion.h"
#include "coordination/frequencyitem.h"
#include "coordination/frequencyplan.h"
#include "coordination/history.h"
#include "coordination/historyitem.h"
#include "coordination/inclusion.h"
#include "coordination/scandata.h"
#include "coordination/tvchannelsetting.h"
#include "coordination/userscan.h"
#include "coordination/usersettingfrequency.h"
#include "datamanager/datamanager.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/pagelist.h"
#include "model/tag.h"
#include "model/taglist.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace OneLineTexts {

namespace {

// One row of the table below. The order of the rows is the order of both kinds() and
// firstOfEachKind().
struct Kind
{
    // Compared as a whole with a generalised path, so it is neither a prefix nor a regular
    // expression, and "#" matches nothing but a "#".
    const char *pattern;
    // Handed on unchanged as Place::maxLength, counted in characters.
    int maxLength;
};

// Each kind as a path whose indexes are "#". The coordination lists are
// read again inside each plan history.
const Kind Kinds[] = {
    {"project_properties/project_information/project_name", 30},
    {"project_properties/project_information/customer_name", 30},
    {"project_properties/point_of_contact/name", 30},
    {"project_properties/point_of_contact/phone1", 20},
    {"project_properties/point_of_contact/phone2", 20},
    {"project_properties/point_of_contact/fax", 20},
    {"project_properties/point_of_contact/email", 50},
    {"project_properties/venue_information/name", 30},
    {"project_properties/venue_information/city", 20},
    {"project_properties/venue_information/state", 20},
    {"project_properties/venue_information/postal_code", 10},
    {"project_properties/venue_information/country", 30},
    {"project_properties/venue_information/phone", 20},
    {"project_properties/venue_information/fax", 20},
    {"project_properties/venue_information/email", 50},
    {"device_list_info/tag_list/#/name", 30},
    {"device_list_info/device_list/#/dev_tag_list/#/name", 30},
    {"device_list_info/device_list/#/channel_list/#/ch_tag_list/#/name", 30},
    {"device_list_info/device_list/#/channel_list/#/ch_name", 8},
    {"device_list_info/device_list/#/channel_list/#/name_label", 16},
    {"device_list_info/device_list/#/device_settings/system/name_label", 16},
    {"device_list_info/device_list/#/device_settings/system/rx_list/#/ch_name", 8},
    {"channel_list_info/channel_list/#/ch_name", 8},
    {"channel_list_info/channel_list/#/inclusion_name", 20},
    {"exclusions/ex_band_list/#/name", 30},
    {"exclusions/ex_band_list/#/note", 30},
    {"inclusions/in_band_list/#/name", 20},
    {"inclusions/in_band_list/#/note", 30},
    {"tv_channel_setting/#/name", 30},
    {"tv_channel_setting/#/comment", 30},
    {"user_scan/ex_band_list/#/name", 16},
    {"frequency_plan/history_list/#/history_name", 16},
    {"frequency_plan/history_list/#/channel_list_info/channel_list/#/ch_name", 8},
    {"frequency_plan/history_list/#/channel_list_info/channel_list/#/inclusion_name", 20},
    {"frequency_plan/history_list/#/exclusions/ex_band_list/#/name", 30},
    {"frequency_plan/history_list/#/exclusions/ex_band_list/#/note", 30},
    {"frequency_plan/history_list/#/inclusions/in_band_list/#/name", 20},
    {"frequency_plan/history_list/#/inclusions/in_band_list/#/note", 30},
    {"frequency_plan/history_list/#/tv_channel_setting/#/name", 30},
    {"frequency_plan/history_list/#/tv_channel_setting/#/comment", 30},
    {"frequency_plan/history_list/#/user_scan/ex_band_list/#/name", 16},
    {"frequency_plan/history_list/#/history_item_list/#/frequency_list/#/ch_name", 8},
    {"monitor_window/mon_page_list/#/name", 30},
    {"monitor_window/mon_page_list/#/mon_device_list/#/mon_group/group_name", 30},
};

// Walks the JSON depth first and appends the path of each string, an empty one included; numbers,
// booleans and nulls add nothing. For {"a": [{"b": "x"}]} it appends "a/0/b". Keys are joined
// without escaping, so a key must not contain a slash or be a bare number if valueAt is to find
// the place again.
void collectStrings(const QJsonValue &value, const QString &path, QStringList &paths)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            collectStrings(it.value(), path.isEmpty() ? it.key() : path + QLatin1Char('/') + it.key(), paths);
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        // Indexes go up numerically, so unit 2 comes before unit 10, which a sort of the finished
        // paths would not give. The "first" place of a kind depends on this order.
        for (int i = 0; i < array.size(); ++i)
            collectStrings(array.at(i), path + QLatin1Char('/') + QString::number(i), paths);
    } else if (value.isString()) {
        paths << path;
    }
}

} // namespace

QStringList kinds()
{
    QStringList all;
    for (const Kind &kind : Kinds)
        all << QString::fromLatin1(kind.pattern);
    return all;
}

// A kind that project lacks gives no entry, so the result can be shorter than kinds(); comparing
// the two tells which texts are missing.
QList<Place> firstOfEachKind(const QJsonObject &project)
{
    QStringList paths;
    collectStrings(project, QString(), paths);
    QList<Place> places;
    // A segment is an index when digits fill it completely, so "phone1" stays as it is. The
    // lookahead leaves the next slash unconsumed, so that two indexes in a row would both be
    // replaced. "device_list_info/device_list/0/channel_list/2/ch_name" becomes
    // "device_list_info/device_list/#/channel_list/#/ch_name".
    static const QRegularExpression index(QStringLiteral("/\\d+(?=/|$)"));
    for (const Kind &kind : Kinds) {
        for (const QString &path : paths) {
            QString general = path;
            general.replace(index, QStringLiteral("/#"));
            if (general == QLatin1String(kind.pattern)) {
                places.append({path, general, kind.maxLength});
                // Leaves the loop over the paths alone: the first match is enough for this kind,
                // and the next kind starts again from the first path.
                break;
            }
        }
    }
    return places;
}

// The result starts with path itself and, for a text that is stored once, holds nothing else.
// project is read just for a label, to learn how many bays the unit has.
QStringList placesOfOneValue(const QJsonObject &project, const QString &path)
{
    QStringList places{path};
    // Anchored at both ends, so the project's own channel_list_info and the lists inside a plan
    // history do not match. The captures are the path of the unit, the index of the channel and
    // the name of the field.
    static const QRegularExpression unitChannel(
        QStringLiteral("^(device_list_info/device_list/\\d+)/channel_list/(\\d+)/(ch_name|name_label)$"));
    const QRegularExpressionMatch match = unitChannel.match(path);
    if (!match.hasMatch())
        return places;
    const QString unit = match.captured(1);
    if (match.captured(3) == QLatin1String("ch_name")) {
        // The channel's index serves as the index in rx_list too:
        // ".../device_list/0/channel_list/1/ch_name" is paired with
        // ".../device_list/0/device_settings/system/rx_list/1/ch_name".
        places << unit + QStringLiteral("/device_settings/system/rx_list/") + match.captured(2) +
                      QStringLiteral("/ch_name");
        return places;
    }
    // The charger's label and every bay's name.
    places << unit + QStringLiteral("/device_settings/system/name_label");
    const QJsonArray bays = valueAt(project, unit + QStringLiteral("/channel_list")).toArray();
    for (int i = 0; i < bays.size(); ++i) {
        const QString bay = unit + QStringLiteral("/channel_list/%1/name_label").arg(i);
        // One of the bays is path itself, already first in the list; adding it again would make a
        // caller change the same place twice.
        if (!places.contains(bay))
            places << bay;
    }
    return places;
}

// Follows path one segment at a time: a number indexes an array, anything else is looked up as a
// key. A missing key, an index out of range or a value of another type gives an undefined value
// and the walk goes on, so a wrong path ends as undefined instead of failing.
QJsonValue valueAt(const QJsonValue &root, const QString &path)
{
    QJsonValue value = root;
    for (const QString &part : path.split(QLatin1Char('/'))) {
        bool isIndex = false;
        const int i = part.toInt(&isIndex);
        value = isIndex ? value.toArray().at(i) : value.toObject().value(part);
    }
    return value;
}

// Qt's JSON values are copied by value, so nothing can be changed in place. Each call copies its
// level, replaces one child with the result of the recursion and returns the copy, which rebuilds
// the chain up to the root. For "a/0/b" that is the object in the array, the array, then the root;
// the caller's root stays as it was.
QJsonValue withValueAt(const QJsonValue &root, const QString &path, const QJsonValue &value)
{
    // The path is used up, so this level is the one to replace.
    if (path.isEmpty())
        return value;
    const QString head = path.section(QLatin1Char('/'), 0, 0);
    const QString rest = path.section(QLatin1Char('/'), 1);
    bool isIndex = false;
    const int i = head.toInt(&isIndex);
    if (isIndex) {
        QJsonArray array = root.toArray();
        // The index must exist already: operator[] on a QJsonArray does not make the array longer.
        array[i] = withValueAt(array.at(i), rest, value);
        return array;
    }
    QJsonObject object = root.toObject();
    // Unlike an array index, a missing key is created here, and so are the objects below it.
    object[head] = withValueAt(object.value(head), rest, value);
    return object;
}

// Needs a project with a charger and another unit, each with at least one channel, and returns
// without a change when it finds none. The channel list, the coordination lists and the plan are
// filled just where they are empty, so that a populated project keeps its own entries. The order
// matters: the plan history at the end takes the lists filled before it.
void fill(DataManager &manager)
{
    Device *receiver = nullptr;
    Device *charger = nullptr;
    for (Device *unit : manager.deviceList()->getDevices()) {
        // The first unit of either sort is kept. Whatever is not a charger counts as a receiver.
        if (unit->deviceType() == CATEGORY_BATTERY_CHARGER)
            charger = charger ? charger : unit;
        else
            receiver = receiver ? receiver : unit;
    }
    if (!receiver || !charger || receiver->getChannels().isEmpty() || charger->getChannels().isEmpty())
        return;
    manager.addTagToTagList(QStringLiteral("Drums"), QStringLiteral("#ff0000"));
    manager.addTagToTagList(QStringLiteral("Vocals"), QStringLiteral("#00ff00"));
    // The tags are attached by id, which is known after they are in the list, hence the lookup by
    // name.
    const Tag *drums = manager.tagList()->findTagByName(QStringLiteral("Drums"));
    const Tag *vocals = manager.tagList()->findTagByName(QStringLiteral("Vocals"));
    if (!drums || !vocals)
        return;
    Channel *first = receiver->getChannels().first();
    manager.addTagForDevice(receiver->id(), drums->tagID());
    manager.addTagForChannel(receiver->id(), first->id(), vocals->tagID());
    int n = 0;
    for (Channel *channel : receiver->getChannels())
        channel->setChannelName(QStringLiteral("Mic %1").arg(++n));
    charger->getChannels().first()->setChargerName(QStringLiteral("Bay"));
    manager.addGroup(receiver, first, manager.pageList().first());

    // A channel of the channel list, in an inclusion.
    ChannelList *list = manager.channelList();
    if (list->channels().isEmpty()) {
        auto *channel = new Channel(list); // the list owns what it holds
        channel->setId(list->allocateChannelId());
        channel->setManufactureName(receiver->manufactureName());
        channel->setModelName(receiver->modelName());
        channel->setBandName(receiver->bandName());
        channel->setDevice(receiver);
        // The channel refers to its unit by pointer and by id, and both have to name the same
        // receiver.
        channel->setDeviceID(receiver->id());
        channel->setRx(QStringLiteral("1"));
        channel->setChannelName(QStringLiteral("Vox"));
        channel->setFrequency(-1.0);
        // The id 1 and the name "Band A" are the ones given to addInclusion below, so that the
        // channel and the inclusion agree.
        channel->setInclusionGroupID(1);
        channel->setInclusionGroup(QStringLiteral("Band A"));
        list->addChannel(channel);
    }

    // The coordination lists, each with a text, and a plan history of them.
    UserSettingFrequency *settings = manager.userSettingFrequency();
    if (settings->getListExclusion().isEmpty()) {
        settings->addExclusion(QStringLiteral("Stage"), 1, 500.0, 520.0, true, QStringLiteral("left"), true);
        settings->exclusionListRunningInitial();
    }
    if (settings->getListInclusion().isEmpty())
        settings->addInclusion(QStringLiteral("Band A"), 1, -1, 470.0, 480.0, true, QStringLiteral("wide"));
    TVChannelSetting *current = settings->getCurrentTVChannelSetting();
    if (current && current->nameTVChannel().isEmpty()) {
        current->setAreaNameTVChannel(QStringLiteral("Europe"));
        current->setCountryNameTVChannel(QStringLiteral("Austria"));
        current->setCityNameTVChannel(QStringLiteral("Wien"));
        current->setNameTVChannel(QStringLiteral("Venue"));
    }
    if (settings->getListUserScan().isEmpty()) {
        auto *scan = new UserScan;
        scan->setBandName(QStringLiteral("Scan 1"));
        scan->setType(1);
        // Scan limits and step are in hertz, 470 to 471 MHz in steps of 25 kHz, while the
        // exclusion and inclusion above are given in megahertz.
        scan->setFreqStart(470000000.0);
        scan->setFreqEnd(471000000.0);
        scan->setStepSize(25000);
        settings->addUserScan(scan);
    }
    // A plan that already has a history is left alone, so a second call does not add another "Run
    // 1".
    if (settings->getFrequencyPlan()->count() > 0)
        return;
    History history;
    history.setHistoryName(QStringLiteral("Run 1"));
    const QList<Channel *> channels = manager.channelList()->channels();
    history.setListChannel(channels);
    history.setListExclusion(settings->getListExclusion());
    history.setListInclusion(settings->getListInclusion());
    history.setTVChannelSetting(current);
    history.setUserScan(settings->getListUserScan(), {}, 470000000, 480000000, QStringLiteral("t"));
    // The history gets one result with an item for each channel of the list, which keeps the
    // number set below equal to the items added.
    HistoryItem result;
    for (const Channel *channel : channels) {
        FrequencyItem item;
        item.setIdChannel(channel->id());
        item.setFrequency(channel->frequency());
        item.setModelName(channel->modelName());
        item.setBandName(channel->bandName());
        item.setChannelName(channel->channelName());
        item.setStability(1);
        result.addFrequencyItem(&item);
    }
    result.setNumberChannel(channels.size());
    history.addHistoryItem(&result);
    // Index 0 is the result just added, so this has to follow addHistoryItem.
    history.setApplyHistoryItem(0);
    settings->addHistoryToPlan(&history);
}

} // namespace OneLineTexts
