// The "device_list_info" section of a project file and the device-list file.

#include "devicelistreading.h"
#include "filemanager.h"

#include "cellelement.h"
#include "channel.h"
#include "chargerportdata.h"
#include "constants.h"
#include "device.h"
#include "frequencyunits.h"
#include "groupchannel.h"
#include "grouptablerows.h"
#include "jsonreader.h"
#include "projectunittexts.h"
#include "tag.h"
#include "taglist.h"
#include "trace.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <memory>
#include <vector>

namespace {

constexpr int MaxTagElements = 100;
constexpr int MaxReceiverChannels = 4;
constexpr int MaxChargerChannels = 5;
constexpr int ManufacturerMaxLength = 30;
constexpr int ModelMaxLength = 16;
constexpr int BandMaxLength = 16;
constexpr int TagNameMaxLength = 30;
constexpr int ChannelNameMaxLength = 8;
constexpr int ChargerNameMaxLength = 16;
constexpr int MultiPointNameMaxLength = 12;

bool fail(const QString &what)
{
    SPL_TRACE << "importDeviceList ---------> " << what;
    return false;
}

bool failAt(const QString &key, int device, int channel = -1)
{
    QString where = QStringLiteral(" (device %1").arg(device);
    if (channel >= 0)
        where += QStringLiteral(", channel %1").arg(channel);
    where += QLatin1Char(')');
    return fail(QStringLiteral("wrong or missing key ") + key + where);
}

// One element of a "dev_tag_list" / "ch_tag_list": a new Tag whose id comes
// from the tag list (found or added).
Tag *readTagObject(const QJsonObject &object, TagList *tagList)
{
    if (!object.contains(QStringLiteral("name")) || !object.contains(QStringLiteral("rgb")))
        return nullptr;
    QString name;
    QString rgb;
    if (!JsonReader::readLineText(object, QStringLiteral("name"), TagNameMaxLength, name,
                                  [] { return QStringLiteral("a tag's name"); }))
        return nullptr;
    if (!object.value(QStringLiteral("rgb")).isString())
        return nullptr;
    rgb = object.value(QStringLiteral("rgb")).toString().trimmed();
    const int id = tagList ? tagList->findOrAddTag(name, rgb) : -1;
    // The copy carries the name of the list's tag it stands for.
    const Tag *listed = tagList ? tagList->findTagById(id) : nullptr;
    return new Tag(id, listed ? listed->tagName() : name.trimmed(), rgb, false);
}

// A text of a unit's channel for the user: "the name of channel 2 of unit 3".
QString unitText(int device, int channel, const char *what)
{
    return QStringLiteral("the %1 %2 of unit %3").arg(QLatin1String(what)).arg(channel + 1).arg(device + 1);
}

QJsonObject elementObject(const QJsonValue &value)
{
    return value.toObject();
}

bool allObjects(const QJsonArray &array)
{
    for (const QJsonValue &element : array) {
        if (!element.isObject())
            return false;
    }
    return true;
}

} // namespace

bool FileManager::readUnitFrequencyKhz(const QJsonObject &object, const QString &key, double &mhz)
{
    const double khz = JsonReader::readReal(object, key);
    if (khz == JsonReader::InvalidReal)
        return false;
    if (khz == -1.0) {
        mhz = FrequencyUnits::NotSet;
        return true;
    }
    const double value = khz / 1000.0;
    if (value < MinUnitFrequencyMHz || value > MaxUnitFrequencyMHz)
        return false;
    mhz = FrequencyUnits::khzToMhz(qRound64(khz));
    return true;
}

bool FileManager::isBandText(const QString &text)
{
    for (const QChar c : text) {
        const bool ok = c == QLatin1Char(' ') || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                        (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                        (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
        if (!ok)
            return false;
    }
    return true;
}

bool FileManager::isNameText(const QString &text)
{
    static const QString extra = QStringLiteral("#&+-._");
    for (const QChar c : text) {
        if (!isBandText(QString(c)) && !extra.contains(c))
            return false;
    }
    return true;
}

namespace {

// Reads the devices of one section into staging records; the caller merges
// them (and the staging tags) only when everything was read.
class DeviceSectionReader
{
public:
    DeviceSectionReader(FileManager *files, TagList *tags, bool readSettings, QStringList *notAdded,
                        QStringList *valuesDropped)
        : m_files(files)
        , m_tags(tags)
        , m_readSettings(readSettings)
        , m_notAdded(notAdded)
        , m_valuesDropped(valuesDropped)
    {}

    bool readDevice(const QJsonObject &object, int index, std::unique_ptr<Device> &out);
    // The group/channel table of the next unit read, when read from its
    // text apart from object (its "group_list" then empty); nullptr otherwise.
    void setGroupTable(const GroupTableRows *rows) { m_groupTable = rows; }

private:
    bool readTags(const QJsonValue &array, int limit, int device, int channel, QObject *holder);
    bool readChargerChannel(const QJsonObject &object, Channel *channel, int device, int index);
    bool readReceiverChannel(const QJsonObject &object, Channel *channel, int device, int index);
    bool readSettings(const QJsonObject &object, Device *device, int index);

    FileManager *m_files;
    TagList *m_tags;
    bool m_readSettings;
    // Names of tags that a full tag list could not take.
    QStringList *m_notAdded;
    // Values left out of a unit that was read all the same.
    QStringList *m_valuesDropped;
    const GroupTableRows *m_groupTable = nullptr;
};

void noteNotAdded(QStringList *names, const QString &name)
{
    if (names && !names->contains(name))
        names->append(name);
}

bool DeviceSectionReader::readTags(const QJsonValue &array, int limit, int device, int channel,
                                   QObject *holder)
{
    // Absent: no tags; present, only an array of objects.
    if (!array.isUndefined() && !(array.isArray() && allObjects(array.toArray())))
        return failAt(channel < 0 ? QStringLiteral("dev_tag_list") : QStringLiteral("ch_tag_list"), device,
                      channel);
    const QJsonArray tags = array.toArray();
    const int count = limit > 0 ? qMin(limit, tags.size()) : tags.size();
    for (int i = 0; i < count; ++i) {
        Tag *tag = readTagObject(elementObject(tags.at(i)), m_tags);
        if (!tag)
            return failAt(channel < 0 ? QStringLiteral("dev_tag_list") : QStringLiteral("ch_tag_list"),
                          device, channel);
        if (tag->tagID() < 0) {
            // A new name past the tag list's limit: the holder goes without it.
            noteNotAdded(m_notAdded, tag->tagName());
            delete tag;
            continue;
        }
        tag->setParent(holder);
        auto *asDevice = qobject_cast<Device *>(holder);
        auto *asChannel = qobject_cast<Channel *>(holder);
        const int before = asDevice ? asDevice->getTags().size() : asChannel->getTags().size();
        if (asDevice)
            asDevice->addTag(tag);
        else
            asChannel->addTag(tag);
        const int after = asDevice ? asDevice->getTags().size() : asChannel->getTags().size();
        if (after == before)
            delete tag; // already held, or the holder's limit reached
    }
    return true;
}

bool DeviceSectionReader::readChargerChannel(const QJsonObject &object, Channel *channel, int device,
                                             int index)
{
    for (const char *key : {"name_label", "chager_number", "port_cnt", "port_list"}) {
        if (!object.contains(QLatin1String(key)))
            return failAt(QLatin1String(key), device, index);
    }
    QString label;
    if (!JsonReader::readLineText(object, QStringLiteral("name_label"), ChargerNameMaxLength, label,
                                  [device, index] { return unitText(device, index, "label of charger"); }) ||
        !FileManager::isNameText(label))
        return failAt(QStringLiteral("name_label"), device, index);
    channel->setChargerName(label);
    int value = 0;
    if (!JsonReader::readIntInRange(object, QStringLiteral("chager_number"), 1, 25, value))
        return failAt(QStringLiteral("chager_number"), device, index);
    channel->setChargerNo(value);
    if (!JsonReader::readIntInRange(object, QStringLiteral("charger_status"), 0, 2, value))
        return failAt(QStringLiteral("charger_status"), device, index);
    channel->setChargerStatus(value);

    struct PortKey
    {
        const char *key;
        void (ChargerPortData::*setter)(int);
        int low;
        int high;
    };
    const PortKey portKeys[] = {
        {"port_number", &ChargerPortData::setPortNumber, 0, 10},
        {"port_status", &ChargerPortData::setPortStatus, 0, 1},
        {"err_status", &ChargerPortData::setErrStatus, 0, 1},
        {"charger_status", &ChargerPortData::setChargerStatus, 0, 1},
        {"charger_rate", &ChargerPortData::setChargerRate, 0, 100},
        {"charger_time", &ChargerPortData::setChargerTime, 0, JsonReader::InvalidInt - 1},
    };
    std::vector<std::unique_ptr<ChargerPortData>> ports;
    QJsonArray portArray;
    if (!JsonReader::readObjectArray(object, QStringLiteral("port_list"), portArray))
        return failAt(QStringLiteral("port_list"), device, index);
    for (const QJsonValue &element : portArray) {
        const QJsonObject portObject = elementObject(element);
        if (!portObject.contains(QStringLiteral("port_number")))
            return failAt(QStringLiteral("port_list.port_number"), device, index);
        auto port = std::make_unique<ChargerPortData>();
        for (const PortKey &key : portKeys) {
            const QString name = QLatin1String(key.key);
            if (!portObject.contains(name))
                continue;
            if (!JsonReader::readIntInRange(portObject, name, key.low, key.high, value))
                return failAt(QStringLiteral("port_list.") + name, device, index);
            (port.get()->*key.setter)(value);
        }
        ports.push_back(std::move(port));
    }
    QList<ChargerPortData *> list;
    for (auto &port : ports)
        list.append(port.release());
    channel->setChargerPortList(list);

    if (!JsonReader::readAnyInt(object, QStringLiteral("port_cnt"), value))
        return failAt(QStringLiteral("port_cnt"), device, index);
    return readTags(object.value(QStringLiteral("ch_tag_list")), 0, device, index, channel);
}

bool DeviceSectionReader::readReceiverChannel(const QJsonObject &object, Channel *channel, int device,
                                              int index)
{
    const QString frequencyKeys[] = {QStringLiteral("frequency"), QStringLiteral("default_freq"),
                                     QStringLiteral("default_freq_start"),
                                     QStringLiteral("default_freq_end")};
    bool anyFrequency = false;
    for (const QString &key : frequencyKeys)
        anyFrequency = anyFrequency || object.contains(key);
    if (!anyFrequency)
        return failAt(QStringLiteral("frequency"), device, index);

    if (object.contains(QStringLiteral("ch_name"))) {
        QString name;
        if (!JsonReader::readLineText(
                object, QStringLiteral("ch_name"), ChannelNameMaxLength, name,
                [device, index] { return unitText(device, index, "name of channel"); }) ||
            !FileManager::isNameText(name))
            return failAt(QStringLiteral("ch_name"), device, index);
        channel->setChannelName(name);
    }
    int value = 0;
    if (object.contains(QStringLiteral("ch_rx"))) {
        if (!JsonReader::readAnyInt(object, QStringLiteral("ch_rx"), value))
            return failAt(QStringLiteral("ch_rx"), device, index);
        channel->setRx(QString::number(value));
    }
    if (object.contains(QStringLiteral("multi_point_name"))) {
        QString text;
        bool ok = false;
        if (!JsonReader::readText(object, QStringLiteral("multi_point_name"), MultiPointNameMaxLength, text))
            return failAt(QStringLiteral("multi_point_name"), device, index);
        value = text.toInt(&ok, 10);
        if (!ok || value < 0 || value > 5)
            return failAt(QStringLiteral("multi_point_name"), device, index);
        channel->setMp(value);
    }

    double mhz = 0.0;
    if (!FileManager::readUnitFrequencyKhz(object, frequencyKeys[0], mhz))
        return failAt(frequencyKeys[0], device, index);
    channel->setFrequency(mhz);
    // A default of -1 stays "not set".
    if (!FileManager::readUnitFrequencyKhz(object, frequencyKeys[1], mhz))
        return failAt(frequencyKeys[1], device, index);
    channel->setDefaultFreq(mhz);
    if (!FileManager::readUnitFrequencyKhz(object, frequencyKeys[2], mhz))
        return failAt(frequencyKeys[2], device, index);
    channel->setDefaultFreqStart(mhz);
    if (!FileManager::readUnitFrequencyKhz(object, frequencyKeys[3], mhz))
        return failAt(frequencyKeys[3], device, index);
    channel->setDefaultFreqEnd(mhz);

    return readTags(object.value(QStringLiteral("ch_tag_list")), 0, device, index, channel);
}

bool DeviceSectionReader::readSettings(const QJsonObject &object, Device *device, int index)
{
    const bool isCharger = device->deviceType() == CATEGORY_BATTERY_CHARGER;
    if (!object.contains(QStringLiteral("device_settings")))
        return failAt(QStringLiteral("device_settings"), index);
    const QJsonObject settings = JsonReader::objectOf(object, QStringLiteral("device_settings"));
    QStringList required{QStringLiteral("system"), QStringLiteral("network")};
    if (!isCharger)
        required << QStringLiteral("group_channel") << QStringLiteral("tx");
    QString missing;
    if (!JsonReader::containsAll(settings, required, &missing))
        return failAt(QStringLiteral("device_settings.") + missing, index);

    if (!m_files->importSystemInfoDevice(JsonReader::objectOf(settings, QStringLiteral("system")), device,
                                         device->getChannels(), device->modelName(), device->bandName()))
        return failAt(QStringLiteral("device_settings.system"), index);
    if (!m_files->importNetworkInfoDevice(JsonReader::objectOf(settings, QStringLiteral("network")), device))
        return failAt(QStringLiteral("device_settings.network"), index);
    if (isCharger)
        return true;

    // The system settings may have replaced the band name.
    QList<bool> enables;
    QList<CellElement *> first;
    QList<CellElement *> second;
    // A cell the unit cannot take (a unit may have reported one outside its
    // band) is left out of the table; the rest of the unit is read.
    QStringList dropped;
    const QJsonObject groupChannel = JsonReader::objectOf(settings, QStringLiteral("group_channel"));
    const bool tableRead =
        device->modelName() == MODEL_NAME_LARK_RX
            ? m_files->importGroupChannelLarkFromJson(groupChannel, enables, first, second, &dropped,
                                                      m_groupTable)
            : m_files->importGroupChannelFromJson(groupChannel, enables, first, second,
                                                  device->modelName() + QLatin1Char('_') + device->bandName(),
                                                  &dropped, m_groupTable);
    if (m_valuesDropped && !dropped.isEmpty()) {
        const QString unit = device->ipAddress().isEmpty()
                                 ? QStringLiteral("%1 (unit %2)").arg(device->modelName()).arg(index + 1)
                                 : QStringLiteral("%1 %2").arg(device->modelName(), device->ipAddress());
        // A whole table outside the band is hundreds of cells: the first few are named.
        constexpr int Named = 3;
        QString line = unit + QStringLiteral(", group/channel table: ") +
                       dropped.mid(0, Named).join(QStringLiteral("; "));
        if (dropped.size() > Named)
            line += QStringLiteral(" and %1 more").arg(dropped.size() - Named);
        m_valuesDropped->append(line);
    }
    if (tableRead) {
        device->groupChannel()->setEnableList(enables);
        device->groupChannel()->setFirstList(first);
        device->groupChannel()->setSecondList(second);
    }
    qDeleteAll(first);
    qDeleteAll(second);
    if (!tableRead)
        return failAt(QStringLiteral("device_settings.group_channel"), index);

    QList<Channel *> txChannels;
    const bool txRead =
        m_files->importTXInfoDevice(JsonReader::objectOf(settings, QStringLiteral("tx")), txChannels,
                                    device->getChannels().size(), device->modelName(), device->bandName());
    if (txRead)
        device->copyTxParametersToChannels(txChannels);
    qDeleteAll(txChannels);
    if (!txRead)
        return failAt(QStringLiteral("device_settings.tx"), index);
    return true;
}

bool DeviceSectionReader::readDevice(const QJsonObject &object, int index, std::unique_ptr<Device> &out)
{
    for (const char *key : {"manufacturer", "model", "band", "device_id", "device_nwid", "device_type"}) {
        if (!object.contains(QLatin1String(key)))
            return failAt(QLatin1String(key), index);
    }
    auto device = std::make_unique<Device>();
    QString text;
    if (!JsonReader::readText(object, QStringLiteral("manufacturer"), ManufacturerMaxLength, text))
        return failAt(QStringLiteral("manufacturer"), index);
    device->setManufactureName(text);
    if (!JsonReader::readText(object, QStringLiteral("model"), ModelMaxLength, text))
        return failAt(QStringLiteral("model"), index);
    device->setModelName(text);
    if (!JsonReader::readText(object, QStringLiteral("band"), BandMaxLength, text) ||
        !FileManager::isBandText(text))
        return failAt(QStringLiteral("band"), index);
    device->setBandName(text);
    int value = 0;
    if (!JsonReader::readAnyInt(object, QStringLiteral("device_id"), value))
        return failAt(QStringLiteral("device_id"), index);
    device->setId(value);
    if (!JsonReader::readIntInRange(object, QStringLiteral("device_nwid"), 0, 255, value))
        return failAt(QStringLiteral("device_nwid"), index);
    device->setDeviceID(value);
    if (object.contains(QStringLiteral("mac"))) {
        if (!object.value(QStringLiteral("mac")).isString())
            return failAt(QStringLiteral("mac"), index);
        device->setMacAddress(object.value(QStringLiteral("mac")).toString().trimmed());
    }
    if (!JsonReader::readIntInRange(object, QStringLiteral("device_type"), 0, 2, value))
        return failAt(QStringLiteral("device_type"), index);
    device->setDeviceType(value == 0   ? CATEGORY_WIRELESS_MICROPHONE
                          : value == 1 ? CATEGORY_BATTERY_CHARGER
                                       : CATEGORY_IN_EAR_MONITOR);
    const bool isCharger = value == 1;

    if (!readTags(object.value(QStringLiteral("dev_tag_list")), MaxTagElements, index, -1, device.get()))
        return false;

    if (isCharger) {
        if (!JsonReader::readIntInRange(object, QStringLiteral("charger_cnt"), 0, MaxChargerChannels, value))
            return failAt(QStringLiteral("charger_cnt"), index);
    } else if (!JsonReader::readIntInRange(object, QStringLiteral("rx"), 1, MaxReceiverChannels, value)) {
        return failAt(QStringLiteral("rx"), index);
    }

    QJsonArray channels;
    if (!JsonReader::readObjectArray(object, QStringLiteral("channel_list"), channels))
        return failAt(QStringLiteral("channel_list"), index);
    // The writer stores the number of channels as "rx" / "charger_cnt": a
    // list outside their range could be read but not written back.
    if (isCharger ? channels.size() > MaxChargerChannels
                  : (channels.size() < 1 || channels.size() > MaxReceiverChannels))
        return failAt(QStringLiteral("channel_list (count)"), index);
    for (int i = 0; i < channels.size(); ++i) {
        auto *channel = new Channel(device.get());
        channel->setId(i);
        const QJsonObject channelObject = elementObject(channels.at(i));
        const bool ok = isCharger ? readChargerChannel(channelObject, channel, index, i)
                                  : readReceiverChannel(channelObject, channel, index, i);
        if (!ok)
            return false;
        channel->setManufactureName(device->manufactureName());
        channel->setModelName(device->modelName());
        channel->setBandName(device->bandName());
        device->addChannel(channel);
    }

    if (m_readSettings && !readSettings(object, device.get(), index))
        return false;
    out = std::move(device);
    return true;
}

} // namespace

// The state of one reading of "device_list_info": the staging tags, the
// elements and the units read so far.
struct DeviceListReading::State
{
    State(FileManager *files, TagList *tagList, bool readSettings)
        : files(files)
        , tagList(tagList)
        , reader(files, &staging, readSettings, &notAdded, &valuesDropped)
    {}

    FileManager *files;
    TagList *tagList;
    TagList staging;
    QStringList notAdded;
    QStringList valuesDropped;
    DeviceSectionReader reader;
    QJsonArray elements;
    ProjectUnitTexts *units = nullptr; // the elements as text, when held there
    GroupTableRows groupTable;         // the table of the unit being read, read from its text
    int count = 0;
    int next = 0;
    std::vector<std::unique_ptr<Device>> read;
    QSet<int> ids;
};

DeviceListReading::DeviceListReading(FileManager *files, TagList *tagList, bool readDeviceSettings)
    : d(std::make_unique<State>(files, tagList, readDeviceSettings))
{}

DeviceListReading::~DeviceListReading() = default;

bool DeviceListReading::begin(const QJsonObject &root, ProjectUnitTexts *units)
{
    const QJsonObject section = JsonReader::objectOf(root, QStringLiteral("device_list_info"));
    if (!section.contains(QStringLiteral("device_list")))
        return fail(QStringLiteral("MISSING KEY device_list"));

    // Tags go to a staging copy of the list first; the given list takes the
    // new ones only when the whole section was read.
    QList<QObject *> held;
    if (d->tagList) {
        for (Tag *tag : d->tagList->tags())
            held.append(tag);
    }
    d->staging.setTagList(held);

    if (section.contains(QStringLiteral("tag_list"))) {
        QJsonArray tags;
        if (!JsonReader::readObjectArray(section, QStringLiteral("tag_list"), tags))
            return fail(QStringLiteral("wrong tag_list"));
        for (int i = 0; i < qMin(MaxTagElements, tags.size()); ++i) {
            const QJsonObject tag = elementObject(tags.at(i));
            if (!tag.contains(QStringLiteral("name")) || !tag.contains(QStringLiteral("rgb")))
                return fail(QStringLiteral("MISSING KEY tag_list name/rgb"));
            QString name;
            if (!JsonReader::readLineText(tag, QStringLiteral("name"), TagNameMaxLength, name,
                                          [] { return QStringLiteral("a tag's name"); }))
                return fail(QStringLiteral("wrong tag_list name"));
            if (!tag.value(QStringLiteral("rgb")).isString())
                return fail(QStringLiteral("wrong tag_list rgb"));
            if (d->staging.count() >= TagList::MaxTags && !d->staging.findTagByName(name))
                noteNotAdded(&d->notAdded, name.trimmed());
            d->staging.addTag(name, tag.value(QStringLiteral("rgb")).toString());
        }
        // Entries past the list's size are not read, but named to the user
        // when they are new.
        for (int i = MaxTagElements; i < tags.size(); ++i) {
            QString name;
            if (JsonReader::readText(elementObject(tags.at(i)), QStringLiteral("name"), TagNameMaxLength,
                                     name) &&
                !d->staging.findTagByName(name))
                noteNotAdded(&d->notAdded, name.trimmed());
        }
    }

    if (!JsonReader::readObjectArray(section, QStringLiteral("device_list"), d->elements))
        return fail(QStringLiteral("wrong device_list"));
    d->count = d->elements.size();
    if (units && units->isHeld()) {
        if (!d->elements.isEmpty())
            return fail(QStringLiteral("device_list both parsed and as text"));
        d->units = units;
        d->count = units->count();
    }
    d->read.reserve(size_t(d->count));
    return true;
}

bool DeviceListReading::atEnd() const
{
    return d->next >= d->count;
}

bool DeviceListReading::readUnits(qint64 budgetMs)
{
    QElapsedTimer clock;
    clock.start();
    // At least one unit per call, so that any budget makes progress.
    do {
        if (atEnd())
            return true;
        const int i = d->next++;
        std::unique_ptr<Device> device;
        QJsonObject element;
        if (d->units) {
            if (!d->units->unit(i, element, &d->groupTable))
                return failAt(QStringLiteral("(no JSON object)"), i);
        } else {
            element = elementObject(d->elements.at(i));
        }
        d->reader.setGroupTable(d->groupTable.isRead() ? &d->groupTable : nullptr);
        const bool deviceRead = d->reader.readDevice(element, i, device);
        d->reader.setGroupTable(nullptr);
        if (!deviceRead)
            return false;
        if (d->ids.contains(device->id()))
            return failAt(QStringLiteral("device_id (duplicate)"), i);
        d->ids.insert(device->id());
        d->read.push_back(std::move(device));
    } while (budgetMs < 0 || clock.elapsed() < budgetMs);
    return true;
}

void DeviceListReading::finish(QList<Device *> &devices)
{
    // Merge: the staging tags beyond those held become the list's own, and
    // the devices' and channels' tags take the ids the list gives them.
    if (d->tagList) {
        QHash<int, int> newIds;
        QSet<int> dropped;
        for (const Tag *tag : d->staging.tags()) {
            const int id = d->tagList->findOrAddTag(tag->tagName(), tag->tagColor());
            if (id < 0) {
                dropped.insert(tag->tagID());
                noteNotAdded(&d->notAdded, tag->tagName());
            } else if (id != tag->tagID()) {
                newIds.insert(tag->tagID(), id);
            }
        }
        // Tags the list could not take leave their holders first, so that a
        // new id never meets an old one on the same holder.
        for (const auto &device : d->read) {
            for (const int id : qAsConst(dropped)) {
                device->removeTag(id);
                for (Channel *channel : device->getChannels())
                    channel->removeTag(id);
            }
        }
        if (!newIds.isEmpty()) {
            for (const auto &device : d->read) {
                for (Tag *tag : device->getTags())
                    tag->setTagID(newIds.value(tag->tagID(), tag->tagID()));
                for (Channel *channel : device->getChannels()) {
                    for (Tag *tag : channel->getTags())
                        tag->setTagID(newIds.value(tag->tagID(), tag->tagID()));
                }
            }
        }
    }
    if (!d->notAdded.isEmpty())
        SPL_TRACE << "importDeviceList: the tag list is full, not added: "
                  << d->notAdded.join(QStringLiteral(", "));
    for (auto &device : d->read)
        devices.append(device.release());
    d->read.clear();
    SPL_TRACE << "importDeviceList success: " << d->count << " devices";
    d->elements = QJsonArray();
    d->units = nullptr;
}

QStringList DeviceListReading::tagsNotAdded() const
{
    return d->notAdded;
}

QStringList DeviceListReading::valuesDropped() const
{
    return d->valuesDropped;
}

bool FileManager::importDeviceList(const QJsonObject &root, QList<Device *> &devices, TagList *tagList,
                                   bool readDeviceSettings)
{
    m_tagsNotAdded.clear();
    m_valuesDropped.clear();
    DeviceListReading reading(this, tagList, readDeviceSettings);
    if (!reading.begin(root) || !reading.readUnits(-1))
        return false;
    reading.finish(devices);
    m_tagsNotAdded = reading.tagsNotAdded();
    m_valuesDropped = reading.valuesDropped();
    return true;
}

bool FileManager::importDeviceListFile(const QString &fileName, QList<Device *> &devices, TagList *tagList)
{
    QJsonObject root;
    if (readJsonRoot(fileName, idDeviceListmenu, root) != fileReadSuccess)
        return false;
    if (!hasListOfFile(root, idDeviceListmenu, fileName))
        return false;
    return importDeviceList(root, devices, tagList, false);
}
