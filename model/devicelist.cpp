// DeviceList: membership, ids, look-ups, tag filters, categories and the JSON form.
#include "devicelist.h"

#include "categorydevice.h"
#include "channel.h"
#include "common/constants.h"
#include "common/parallelslices.h"
#include "common/trace.h"
#include "device.h"
#include "devicesettingssummary.h"
#include "multipointdata.h"
#include "tag.h"

#include <QDate>
#include <QJsonDocument>
#include <QSet>
#include <QTime>
#include <QVector>

#include <algorithm>

// Keeps an ordered list of device records and derives from it look-ups, filtered lists, a view
// grouped by device type and a JSON export. Each change of membership marks the address index
// stale, and the next unitsAtAddress call rebuilds it. The categories are different: they are a
// stored view that only buildCategories fills, so they keep showing the former state until a
// caller asks for them without haveSort. summarizeDeviceByMP reorders that stored view, which is
// why it needs categories built beforehand. Records leaving the list are not freed here unless
// they are passed to deleteWhenUnlisted, which waits while a category still lists them.
int g_autoIncreaseDeviceId = 1;

namespace {

// Wraps the pointers only: the variants own nothing, so a list handed out is good only as long as
// the records live.
QVariantList toVariantList(const QList<Device *> &devices)
{
    QVariantList list;
    list.reserve(devices.size());
    for (Device *device : devices)
        list.append(QVariant::fromValue(device));
    return list;
}

// A MAC address reduced to its hex digits in lower case, so that
// "00:1B:44:11:3A:B7" and "00-1b-44-11-3a-b7" compare equal.
QString normalisedMac(const QString &mac)
{
    QString result;
    for (const QChar c : mac) {
        // Every letter and digit is kept, not just hex digits, so a text without either reduces to
        // an empty string. replaceOrAppendDevice relies on that to tell that there is no MAC
        // address to compare.
        if (c.isLetterOrNumber())
            result.append(c.toLower());
    }
    return result;
}

// Whether the MAC address `mac` reduces to `normalised` (normalisedMac), read
// in place: the look-up of a found device walks every listed one.
bool macReducesTo(const QString &mac, const QString &normalised)
{
    // `at` counts the characters of `normalised` matched so far. "00:1B" against "001b" ends with
    // at = 4, the full length, and matches. The filter and the lower-casing must stay the same as
    // in normalisedMac, or equal addresses stop matching.
    int at = 0;
    for (const QChar c : mac) {
        if (!c.isLetterOrNumber())
            continue;
        // The size test comes first because `mac` may hold more digits than `normalised`; at()
        // past the end is not allowed.
        if (at >= normalised.size() || normalised.at(at) != c.toLower())
            return false;
        ++at;
    }
    // Catches a `mac` that is only a prefix: "00" against "001b" leaves at = 2, not 4.
    return at == normalised.size();
}

QString normalisedIp(const QString &ip)
{
    return ip.trimmed().toLower();
}

// The id-string items left after the empty ones are dropped.
QStringList idItems(const QString &ids)
{
    // Dropping empty parts removes the one after the closing colon: "3:5:9:" gives three items,
    // and "" or "::" gives none.
    return ids.split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

bool carriesEvery(const Device *device, const QList<Tag *> &tags)
{
    // An empty tag list yields true; filterDevicesByTags returns before it could ask with one.
    for (const Tag *tag : tags) {
        if (!device->hasTag(tag))
            return false;
    }
    return true;
}

bool anyChannelTagged(const Device *device)
{
    const QList<Channel *> channels = device->getChannels();
    return std::any_of(channels.cbegin(), channels.cend(),
                       [](const Channel *channel) { return channel && !channel->getTags().isEmpty(); });
}

// The smallest non-zero multipoint code of the device's channels; 0 when none.
int smallestMultiPointCode(const Device *device)
{
    int key = 0;
    for (const Channel *channel : device->getChannels()) {
        if (!channel || channel->mp() == 0)
            continue;
        // Here 0 doubles as "nothing found yet", which works because channels with code 0 were
        // skipped above. Codes 0, 4 and 2 give 4 first, then 2.
        if (key == 0 || channel->mp() < key)
            key = channel->mp();
    }
    return key;
}

} // namespace

DeviceList::DeviceList(QObject *parent)
    : QObject(parent)
{}

// Defined here rather than in the header because the header only forward-declares
// DeviceSettingsSummary, and the unique_ptr member needs the complete type to delete it.
DeviceList::~DeviceList() = default;

// ---- membership --------------------------------------------------------------------------

bool DeviceList::atLimit()
{
    // Not a plain query: at the limit it also emits the failure signal, so call it only when a
    // device is really about to be added.
    if (m_devices.size() < MaxDevices)
        return false;
    SPL_TRACE << "device list full, " << MaxDevices << " devices";
    emit addFailedBecauseOfMaxDeviceReached();
    return true;
}

void DeviceList::adopt(Device *device)
{
    membersChanged();
    // A member again: no longer one to free.
    m_unlistedPending.removeOne(device);
    // With the list as parent, the record is deleted together with the list unless release or
    // another parent takes it first.
    device->setParent(this);
}

void DeviceList::release(Device *device)
{
    membersChanged();
    // The parent is cleared only when it is this list, so a record that has meanwhile been given
    // to another owner stays with that owner.
    if (device && device->parent() == this)
        device->setParent(nullptr);
}

const QList<Device *> &DeviceList::unitsAtAddress(const QString &address) const
{
    const quint64 generation = Device::addressGeneration();
    // Two things make the index stale: a membership change clears the flag, and a changed address
    // shows as a different generation number. Checking only the flag would miss a listed unit that
    // received a new address.
    if (!m_addressIndexValid || m_addressIndexGeneration != generation) {
        m_byAddress.clear();
        // Appending in list order keeps units that share an address in list order too. Device
        // pointers need no null check, since the methods that fill m_devices refuse null.
        for (Device *device : m_devices)
            m_byAddress[device->ipAddress().trimmed().toLower()].append(device);
        m_addressIndexGeneration = generation;
        m_addressIndexValid = true;
    }
    // The result is a reference, so a miss needs an empty list that outlives the call; a local one
    // would dangle.
    static const QList<Device *> none;
    const auto it = m_byAddress.constFind(address.trimmed().toLower());
    return it == m_byAddress.constEnd() ? none : it.value();
}

void DeviceList::addDevice(Device *device)
{
    if (!device || atLimit())
        return;
    adopt(device);
    m_devices.append(device);
}

void DeviceList::insertDevice(int index, Device *device)
{
    if (!device || atLimit())
        return;
    adopt(device);
    // An index out of range is clamped instead of refused: with three entries, -4 inserts at the
    // front and 99 appends.
    m_devices.insert(qBound(0, index, m_devices.size()), device);
}

Device *DeviceList::replaceOrAppendDevice(Device *device)
{
    if (!device || atLimit())
        return nullptr;

    const QString ip = device->ipAddress().trimmed();
    const QString mac = normalisedMac(device->macAddress());
    int match = -1;
    // The scan ends at the first entry that matches by either test. The MAC test is skipped for a
    // device without one, as otherwise all entries lacking a MAC address would count as the same
    // unit.
    for (int i = 0; i < m_devices.size() && match < 0; ++i) {
        const Device *entry = m_devices.at(i);
        if (entry->ipAddress().trimmed() == ip)
            match = i;
        else if (!mac.isEmpty() && macReducesTo(entry->macAddress(), mac))
            match = i;
    }

    if (match < 0) {
        adopt(device);
        // The + 1 is what makes the id unique, because getMaxIDOfDeviceList may return an id in
        // use. With the counter at 1 and an empty list it returns 2 and the device gets 3; the
        // next call returns 3, which is taken, and the next device gets 4.
        device->setId(getMaxIDOfDeviceList() + 1);
        m_devices.append(device);
        return nullptr;
    }

    Device *replaced = m_devices.at(match);
    adopt(device);
    // The newcomer takes over the id, so id strings built earlier still lead to this entry.
    device->setId(replaced->id());
    device->setIsUnDetectedSimple(replaced->isUnDetectedSimple());
    release(replaced);
    m_devices[match] = device;
    // A record that matched itself is still listed, so it is not reported as replaced.
    return replaced == device ? nullptr : replaced;
}

void DeviceList::removeDeviceAt(int index)
{
    if (index < 0 || index >= m_devices.size())
        return;
    // The record is neither deleted nor returned. A caller that wants to free it has to fetch the
    // pointer before the removal.
    release(m_devices.takeAt(index));
}

void DeviceList::removeDeviceByIpAddress(const QString &ip)
{
    const QString wanted = normalisedIp(ip);
    // Removes the first holder of the address only, and does not prefer a linked unit as
    // findDeviceByIpAddress does. Returning at once also matters because the removal shifts the
    // indexes behind it.
    for (int i = 0; i < m_devices.size(); ++i) {
        if (normalisedIp(m_devices.at(i)->ipAddress()) == wanted) {
            removeDeviceAt(i);
            return;
        }
    }
}

void DeviceList::setDeviceList(const QList<Device *> &devices)
{
    // Former members are not released: one that is missing from `devices` drops out of the list
    // but keeps this list as its parent.
    membersChanged();
    m_devices.clear();
    for (Device *device : devices) {
        if (!device)
            continue;
        adopt(device);
        if (m_devices.size() < MaxDevices)
            m_devices.append(device);
    }
}

void DeviceList::clearDeviceList()
{
    membersChanged();
    m_devices.clear();
}

// ---- ids -------------------------------------------------------------------------------

int DeviceList::getMaxIDOfDeviceList()
{
    // Each call raises the counter, even when no device is added afterwards, so this is not a
    // read-only query and ids may have gaps.
    ++g_autoIncreaseDeviceId;
    int highest = g_autoIncreaseDeviceId;
    for (const Device *device : qAsConst(m_devices))
        highest = qMax(highest, device->id());
    // Lifts the counter past ids that came in with the records. With the counter at 5 and a device
    // of id 10, it becomes 11.
    if (highest > g_autoIncreaseDeviceId)
        g_autoIncreaseDeviceId = highest + 1;
    return g_autoIncreaseDeviceId;
}

QString DeviceList::getAllIDOfDeviceList() const
{
    QString ids;
    for (const Device *device : m_devices)
        ids += QString::number(device->id()) + QLatin1Char(':');
    return ids;
}

QString DeviceList::getListShiftDeviceId(int firstIndex, int secondIndex) const
{
    const int smaller = qMin(firstIndex, secondIndex);
    const int larger = qMax(firstIndex, secondIndex);
    // Either order of the two indexes is accepted, but if one lies outside the list the whole
    // request gives an empty string instead of a shortened range.
    if (smaller < 0 || larger >= m_devices.size())
        return QString();
    QString ids;
    // Both ends are included: for ids 4, 7, 9, 12 the indexes 3 and 1 give "7:9:12:".
    for (int i = smaller; i <= larger; ++i)
        ids += QString::number(m_devices.at(i)->id()) + QLatin1Char(':');
    return ids;
}

int DeviceList::getIDOfLastDevice(const QString &ids)
{
    const QStringList items = idItems(ids);
    if (items.isEmpty())
        return -1;
    // Only the last item counts: "3:5:9:" gives 9, while "3:x:" gives -1 and does not fall back to
    // 3.
    bool ok = false;
    const int id = items.last().toInt(&ok, 10);
    return ok ? id : -1;
}

QList<int> DeviceList::getListIdFromString(const QString &ids)
{
    QList<int> result;
    for (const QString &item : idItems(ids)) {
        bool ok = false;
        const int id = item.toInt(&ok, 10);
        // Items that are not numbers are dropped silently, so the result can be shorter than the
        // string: "3:x:9:" gives 3 and 9. Order and duplicates are kept.
        if (ok)
            result.append(id);
    }
    return result;
}

// ---- look-ups ------------------------------------------------------------------------------

Device *DeviceList::findDeviceById(int id) const
{
    for (Device *device : m_devices) {
        if (device->id() == id)
            return device;
    }
    return nullptr;
}

QString DeviceList::getModelNameOfDevice(int id) const
{
    const Device *device = findDeviceById(id);
    return device ? device->modelName() : QString(QLatin1String(""));
}

QString DeviceList::getBandNameOfDevice(int id) const
{
    const Device *device = findDeviceById(id);
    return device ? device->bandName() : QString(QLatin1String(""));
}

QString DeviceList::getTypeOfDeviceFromID(int id) const
{
    const Device *device = findDeviceById(id);
    return device ? device->deviceType() : QString(QLatin1String(""));
}

QString DeviceList::getMinChannelOfGroupInDevice(int id, int indexGroup) const
{
    const Device *device = findDeviceById(id);
    return device ? device->getMinChannelOfGroup(indexGroup) : Blank_String;
}

QVariant DeviceList::getListChannelOfGroupInDevice(int id, int indexGroup) const
{
    const Device *device = findDeviceById(id);
    return device ? device->getListChannelOfGroup(indexGroup) : QVariant();
}

QVariant DeviceList::getListGroupOfDevice(int id) const
{
    const Device *device = findDeviceById(id);
    return device ? QVariant(device->getListGroupOfDevice()) : QVariant();
}

Device *DeviceList::findDeviceByIpAddress(const QString &ip) const
{
    const QString wanted = normalisedIp(ip);
    Device *first = nullptr;
    for (Device *device : m_devices) {
        if (normalisedIp(device->ipAddress()) != wanted)
            continue;
        if (device->matchedStatus())
            return device;
        // The walk goes on after the first holder of the address, since a later entry may be the
        // one whose matchedStatus is set.
        if (!first)
            first = device;
    }
    return first;
}

QList<Device *> DeviceList::getDevicesOfMultiPoint(int mpCode) const
{
    QList<Device *> result;
    for (Device *device : m_devices) {
        const QList<Channel *> channels = device->getChannels();
        // Asking whether any channel has the code lists a device once, even if several of its
        // channels carry it.
        if (std::any_of(channels.cbegin(), channels.cend(),
                        [mpCode](const Channel *channel) { return channel && channel->mp() == mpCode; }))
            result.append(device);
    }
    return result;
}

QList<Device *> DeviceList::devicesOfIds(const QList<int> &ids) const
{
    QList<Device *> result;
    // Walking the devices rather than the ids gives list order and drops duplicates and unknown
    // ids. With devices 3, 5, 9 listed, the ids 9, 3, 3 give devices 3 and 9.
    for (Device *device : m_devices) {
        if (ids.contains(device->id()))
            result.append(device);
    }
    return result;
}

QList<Device *> DeviceList::getDevicesFromIdString(const QString &ids) const
{
    return devicesOfIds(getListIdFromString(ids));
}

QVariant DeviceList::getDeviceListMatched(const QString &modelName, const QString &bandName,
                                          const QString &category) const
{
    const QString type = category.trimmed();
    QList<Device *> result;
    for (Device *device : m_devices) {
        // Collects units whose matchedStatus is still false. Only the category is trimmed; model
        // and band must be equal to the letter.
        if (device->deviceType() == type && !device->matchedStatus() && device->modelName() == modelName &&
            device->bandName() == bandName)
            result.append(device);
    }
    return toVariantList(result);
}

bool DeviceList::isDevicesEnable(const QString &ids) const
{
    if (idItems(ids).isEmpty())
        return false;
    const QList<Device *> devices = getDevicesFromIdString(ids);
    // Only the first device in list order is asked, not the first one named in the string. Ids
    // that lead to no listed device give true, unlike an empty string, which gives false above.
    return devices.isEmpty() ? true : devices.first()->appEnable();
}

bool DeviceList::isSimilarModelBand(const QString &ids) const
{
    if (idItems(ids).isEmpty())
        return false;
    // One usable id is similar to itself, so this answers true without looking whether the device
    // is listed.
    if (getListIdFromString(ids).size() == 1)
        return true;
    QString model;
    QString band;
    for (const Device *device : getDevicesFromIdString(ids)) {
        // Two empty texts mean that no reference is set yet. The first device with a model or band
        // name becomes the one the later devices are compared with; ids without a listed device
        // play no part.
        if (model.isEmpty() && band.isEmpty()) {
            model = device->modelName();
            band = device->bandName();
            continue;
        }
        if (device->modelName() != model || device->bandName() != band)
            return false;
    }
    return true;
}

// ---- filters and views -------------------------------------------------------------------------

QList<Device *> DeviceList::filterDevicesByTags(const QList<Tag *> &tags) const
{
    QList<Tag *> selected;
    for (Tag *tag : tags) {
        if (tag && tag->tagSelected())
            selected.append(tag);
    }
    if (selected.isEmpty())
        return m_devices;

    QList<Device *> result;
    // Repeats are recognised by device id, not by pointer, so the filter depends on ids being
    // unique within the list.
    QSet<int> taken;
    auto take = [&result, &taken](Device *device) {
        if (taken.contains(device->id()))
            return;
        taken.insert(device->id());
        result.append(device);
    };

    if (m_andFilterTags) {
        for (Device *device : m_devices) {
            if (carriesEvery(device, selected))
                take(device);
        }
    } else {
        // In this mode the result follows the tags first and the list second. If device 1 has tag
        // B and device 2 has tag A, selecting A then B gives 2, 1. A device with both tags stays
        // where its first tag put it.
        for (const Tag *tag : qAsConst(selected)) {
            for (Device *device : m_devices) {
                if (device->hasTag(tag))
                    take(device);
            }
        }
    }
    return result;
}

QVariant DeviceList::deviceList(const QList<Tag *> &tags) const
{
    return toVariantList(filterDevicesByTags(tags));
}

QVariant DeviceList::deviceListCategorySpecial(const QList<Tag *> &tags, bool haveSort)
{
    // With haveSort set, the stored categories are returned as they stand. Rebuilding them would
    // throw away an order made by summarizeDeviceByMP.
    if (!haveSort) {
        const bool anySelected =
            std::any_of(tags.cbegin(), tags.cend(), [](const Tag *tag) { return tag && tag->tagSelected(); });
        if (anySelected) {
            QList<Device *> filtered = filterDevicesByTags(tags);
            // buildCategories sorts the categories by name, so only the order among units of one
            // type carries over from this arrangement.
            arrangeListDeviceFollowTag(filtered);
            buildCategories(filtered);
        } else {
            // Without a tag filter the units keep the order the user gave
            // them: adding or removing a tag must not move rows.
            buildCategories(QList<Device *>(m_devices));
        }
    }
    QVariantList list;
    for (CategoryDevice *category : qAsConst(m_categoryList))
        list.append(QVariant::fromValue(category));
    return list;
}

QVariant DeviceList::deviceListCategory(bool haveSort)
{
    if (!haveSort)
        buildCategories(QList<Device *>(m_devices));
    QVariantList list;
    for (CategoryDevice *category : qAsConst(m_categoryList))
        list.append(QVariant::fromValue(category));
    return list;
}

QVariant DeviceList::deviceListImportChannel(const QList<Tag *> &tags,
                                             const QList<MultiPointData *> &multiPoints,
                                             bool onlyAppEnabled) const
{
    QList<int> codes;
    for (const MultiPointData *group : multiPoints) {
        if (group && group->selectedInSWImportChannel())
            codes.append(group->MPCode());
    }

    QList<Device *> result;
    QSet<int> taken;
    // Tells "nothing selected" from "selected, but no unit fits": the first falls through to the
    // whole list below, the second must return an empty one.
    bool anySelected = !codes.isEmpty();
    auto take = [&](Device *device) {
        if (taken.contains(device->id()) || (onlyAppEnabled && !device->appEnable()))
            return;
        taken.insert(device->id());
        result.append(device);
    };

    // A unit with any one of the chosen tags or codes is taken; m_andFilterTags has no say here.
    // Units found by tag come before those found only by multipoint code.
    for (const Tag *tag : tags) {
        if (!tag || !tag->tagSelectImportChannel())
            continue;
        anySelected = true;
        for (Device *device : m_devices) {
            if (device->hasTag(tag))
                take(device);
        }
    }
    for (int code : qAsConst(codes)) {
        for (Device *device : getDevicesOfMultiPoint(code))
            take(device);
    }

    if (anySelected)
        return toVariantList(result);
    if (!onlyAppEnabled)
        return toVariantList(m_devices);
    QList<Device *> enabled;
    for (Device *device : m_devices) {
        if (device->appEnable())
            enabled.append(device);
    }
    return toVariantList(enabled);
}

bool DeviceList::listedByCategories(const Device *device) const
{
    return std::any_of(m_categoryList.cbegin(), m_categoryList.cend(),
                       [device](const CategoryDevice *category) {
                           // contains() of a list of Device * wants a non-const pointer; the cast
                           // serves the comparison alone and nothing is changed through it.
                           return category->getDevices().contains(const_cast<Device *>(device));
                       });
}

void DeviceList::deleteWhenUnlisted(Device *device)
{
    // The check against the waiting records keeps a second call for the same device from queueing
    // it twice.
    if (!device || m_devices.contains(device) || m_unlistedPending.contains(device))
        return;
    if (!listedByCategories(device)) {
        device->deleteLater();
        return;
    }
    // While it waits, the record is a child of the list, so it is freed even if no categories are
    // built again before the list goes.
    device->setParent(this);
    m_unlistedPending.append(device);
}

void DeviceList::buildCategories(const QList<Device *> &devices)
{
    // The screens may still show the former records, and with them devices
    // that have left the list since: they go once control is back in the
    // event loop, after the screens have taken the new categories.
    for (CategoryDevice *category : qAsConst(m_categoryList))
        category->deleteLater();
    m_categoryList.clear();
    for (Device *device : qAsConst(m_unlistedPending))
        device->deleteLater();
    m_unlistedPending.clear();

    // Both passes below must use this same test. That way each device placed has its type among
    // the names, and no category is created without a unit to show.
    auto shown = [this](const Device *device) {
        return device && (!m_poweredOnlyCategories || device->devicePowerStatus());
    };

    QStringList names;
    for (const Device *device : devices) {
        if (shown(device) && !names.contains(device->deviceType()))
            names.append(device->deviceType());
    }
    // Sorting has to come before the categories are created, because the position of a name is
    // then the position of its category. Types "B", "A" become "A", "B", and a device of type "B"
    // goes to entry 1.
    names.sort(Qt::CaseSensitive);

    for (const QString &name : qAsConst(names)) {
        auto *category = new CategoryDevice(this);
        category->setCategoryName(name);
        m_categoryList.append(category);
    }
    for (Device *device : devices) {
        if (!shown(device))
            continue;
        CategoryDevice *category = m_categoryList.value(names.indexOf(device->deviceType()), nullptr);
        if (category)
            category->appendDevices({device});
    }
}

void DeviceList::arrangeListDeviceFollowTag(QList<Device *> &devices)
{
    QList<Device *> chargers;
    QList<Device *> inEar;
    QList<Device *> others;
    // Each part is filled in list order and null entries fall out, so the list given may come back
    // shorter.
    for (Device *device : qAsConst(devices)) {
        if (!device)
            continue;
        if (device->deviceType() == CATEGORY_BATTERY_CHARGER)
            chargers.append(device);
        else if (device->deviceType() == CATEGORY_IN_EAR_MONITOR)
            inEar.append(device);
        else
            others.append(device);
    }
    sortListDeviceBaseTag(chargers);
    sortListDeviceBaseTag(inEar);
    sortListDeviceBaseTag(others);
    devices = chargers + inEar + others;
}

void DeviceList::sortListDeviceBaseTag(QList<Device *> &devices)
{
    // 0: tagged with tagged channels, 1: tagged only, 2: only channels tagged, 3: neither.
    QList<Device *> buckets[4];
    for (Device *device : qAsConst(devices)) {
        if (!device)
            continue;
        const bool tagged = !device->getTags().isEmpty();
        const bool channelsTagged = anyChannelTagged(device);
        // Filling the buckets in list order makes the sort stable: units with the same tagging
        // keep their relative order. A tagged unit without tagged channels goes to bucket 1,
        // behind one that has both.
        const int bucket = tagged ? (channelsTagged ? 0 : 1) : (channelsTagged ? 2 : 3);
        buckets[bucket].append(device);
    }
    devices = buckets[0] + buckets[1] + buckets[2] + buckets[3];
}

void DeviceList::summarizeDeviceByMP(const QString &categoryName)
{
    const QString name = categoryName.trimmed();
    CategoryDevice *category = nullptr;
    for (CategoryDevice *candidate : qAsConst(m_categoryList)) {
        if (candidate->categoryName() == name) {
            category = candidate;
            break;
        }
    }
    if (!category)
        return;

    // Works on a copy of the category's list and hands back the complete new order in one go at
    // the end.
    const QList<Device *> former = category->getDevices();
    QList<Device *> ordered;
    // Each call appends the devices whose key passes the test, in their former order. The tests
    // together cover every key exactly once, so no device is lost or doubled. Smallest codes 2, 0,
    // 1 and 7 come out as 1, 2, 0, 7.
    auto appendKey = [&](auto belongs) {
        for (Device *device : former) {
            if (belongs(smallestMultiPointCode(device)))
                ordered.append(device);
        }
    };
    for (int code = 1; code <= 5; ++code)
        appendKey([code](int key) { return key == code; });
    appendKey([](int key) { return key == 0; });
    // Codes outside 1..5 do not come from the multipoint groups; such a device
    // is kept, after the others.
    appendKey([](int key) { return key < 0 || key > 5; });
    category->setSubDevice(ordered);
}

void DeviceList::resetAllMultiPointOfChannels()
{
    for (Device *device : qAsConst(m_devices)) {
        for (Channel *channel : device->getChannels()) {
            // 0 is the value smallestMultiPointCode reads as no code. The stored categories keep
            // their order until they are built or summarized again.
            if (channel)
                channel->setMp(0);
        }
    }
}

// ---- JSON ----------------------------------------------------------------------------------

QJsonObject DeviceList::convertDeviceListToJson(bool withSettings, const QJsonArray &tags) const
{
    // A large list's units are written side by side: the calling thread
    // waits meanwhile, so the units are only read.
    QVector<QJsonObject> objects(m_devices.size());
    // Each object goes into the slot of its unit's index, so the output keeps list order whichever
    // slice ends first. The vector has its full size beforehand and must not be shared or resized
    // while the slices write to it.
    runInParallelSlices(m_devices.size(), 16, [this, &objects, withSettings](int begin, int end) {
        for (int i = begin; i < end; ++i)
            objects[i] = m_devices.at(i)->convertDeviceToJsonObject(withSettings);
    });
    // The JSON array is put together on the calling thread after the slices are done, since
    // appending from several threads at once would not be possible.
    QJsonArray devices;
    for (const QJsonObject &device : qAsConst(objects))
        devices.append(device);
    return deviceListJson(devices, tags);
}

QJsonObject DeviceList::deviceListJson(const QJsonArray &devices, const QJsonArray &tags)
{
    // Needs no list object, so a caller holding units already converted gets the same layout as
    // convertDeviceListToJson.
    QJsonObject object;
    object.insert(QStringLiteral("tag_list"), tags);
    object.insert(QStringLiteral("device_list"), devices);
    return object;
}

QByteArray DeviceList::convertDeviceListToJsonDocument(bool withSettings, const QJsonArray &tags) const
{
    QJsonObject root;
    // The list's section sits under its own key, beside the date, time and program version of the
    // export; a reader has to go through device_list_info to reach the devices.
    root.insert(QStringLiteral("device_list_info"), convertDeviceListToJson(withSettings, tags));
    root.insert(QStringLiteral("date"), QDate::currentDate().toString(Qt::TextDate));
    root.insert(QStringLiteral("time"), QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    root.insert(QStringLiteral("app_ver"), APP_VERSION);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
