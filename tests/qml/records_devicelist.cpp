// Real model records for the Quick Tests of the Device List tab, built from a
// JavaScript description. Published as the singleton DeviceListRecords in
// "Spectrall.Test" 1.0:
//
//   DeviceListRecords.categories([
//       { categoryName: "Battery Charger",
//         devices: [ { id: 3, deviceID: 7, modelName: "KLV-PWR6N", bandName: "",
//                      ipAddress: "192.168.0.3", macAddress: "", matchedStatus: true,
//                      devicePowerStatus: true, remoteNotification: true,
//                      isSimple: true, ledSignal: false, channels: 3,
//                      tags: [ { tagID: 1, tagName: "Stage", tagColor: "#fab44b" } ] } ] } ])
//
// A receiver's group/channel table: enabledGroups lists group indexes (from
// 0) the unit has on, cells lists [group index, channel index, MHz]; a
// channel description may carry group and channel texts.
//
// returns a list of CategoryDevice records (copyCategories(list) makes new ones
// of the same devices); a device listed again by id in a later call is the
// same Device record (as the controller hands back the device list's own
// records), so flags written on it survive a reload.
// The records belong to the singleton; clear() drops them all.

#include <QCoreApplication>
#include <QHash>
#include <QObject>
#include <QQmlEngine>
#include <QVariant>

#include "model/categorydevice.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/groupchannel.h"
#include "model/tag.h"
#include "model/taglist.h"

namespace {

class DeviceListRecords : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE QVariantList categories(const QVariantList &description)
    {
        QVariantList out;
        for (const QVariant &entry : description) {
            const QVariantMap map = entry.toMap();
            auto *category = new CategoryDevice(this);
            category->setCategoryName(map.value("categoryName").toString());
            QList<Device *> devices;
            for (const QVariant &d : map.value("devices").toList())
                devices.append(device(d.toMap(), category->categoryName()));
            category->setSubDevice(devices);
            out.append(QVariant::fromValue<QObject *>(category));
        }
        return out;
    }

    // New category records of the same names holding the same device
    // records, as the controller builds its categories again when asked.
    Q_INVOKABLE QVariantList copyCategories(const QVariantList &categories)
    {
        QVariantList out;
        for (const QVariant &entry : categories) {
            auto *source = qobject_cast<CategoryDevice *>(entry.value<QObject *>());
            if (!source)
                continue;
            auto *category = new CategoryDevice(this);
            category->setCategoryName(source->categoryName());
            category->setSubDevice(source->getDevices());
            out.append(QVariant::fromValue<QObject *>(category));
        }
        return out;
    }

    // The category's own units put into the order of ids, in place, as the
    // controller's sort leaves the category it sorted.
    Q_INVOKABLE void reorderUnits(QObject *category, const QVariantList &ids)
    {
        auto *target = qobject_cast<CategoryDevice *>(category);
        if (!target)
            return;
        QList<Device *> ordered;
        for (const QVariant &id : ids) {
            for (Device *d : target->getDevices()) {
                if (d->id() == id.toInt())
                    ordered.append(d);
            }
        }
        target->setSubDevice(ordered);
    }

    // A tag record of the fake's tag list.
    Q_INVOKABLE QObject *makeTag(int id, const QString &name, const QString &color, bool backup)
    {
        auto *tag = new Tag(id, name, color, false);
        tag->setTagBackup(backup);
        tag->setParent(this);
        return tag;
    }

    // The project's tag list as the controller keeps it: tags (records as
    // makeTag or tagListTags() give them) put into a real TagList, which then
    // adds or renames by its own rules. The answer is the list's; the tags
    // it then holds come from tagListTags().
    Q_INVOKABLE bool addTagToTagList(const QVariantList &tags, const QString &name, const QString &color)
    {
        fillTagList(tags);
        return m_tagList.addTag(name, color);
    }
    Q_INVOKABLE bool renameTagOnTagList(const QVariantList &tags, int id, const QString &name,
                                        const QString &color)
    {
        fillTagList(tags);
        return m_tagList.renameTag(id, name, color);
    }
    // The tags put into the list, as the list holds them: the objects a
    // rename then changes in place, as the controller's own tags are.
    Q_INVOKABLE QVariantList holdTags(const QVariantList &tags)
    {
        fillTagList(tags);
        return tagListTags();
    }
    Q_INVOKABLE QVariantList tagListTags() const
    {
        const QVariantList tags = m_tagList.getTagList();
        for (const QVariant &tag : tags)
            QQmlEngine::setObjectOwnership(tag.value<QObject *>(), QQmlEngine::CppOwnership);
        return tags;
    }

    // A copy of `tag` given to unit `unitId` (refused as the record refuses it).
    Q_INVOKABLE void addTagToUnit(int unitId, QObject *tag)
    {
        auto *source = qobject_cast<Tag *>(tag);
        Device *d = m_devices.value(unitId, nullptr);
        if (!d || !source)
            return;
        auto *copy = new Tag(source->tagID(), source->tagName(), source->tagColor(), false);
        copy->setParent(this);
        d->addTag(copy);
    }

    // A copy of `tag` given to channel `channelId` of unit `unitId`.
    Q_INVOKABLE void addTagToChannel(int unitId, int channelId, QObject *tag)
    {
        auto *source = qobject_cast<Tag *>(tag);
        Channel *c = channelOf(unitId, channelId);
        if (!c || !source)
            return;
        auto *copy = new Tag(source->tagID(), source->tagName(), source->tagColor(), false);
        copy->setParent(this);
        c->addTag(copy);
    }

    Q_INVOKABLE void removeTagFromChannel(int unitId, int channelId, int tagID)
    {
        if (Channel *c = channelOf(unitId, channelId))
            c->removeTag(tagID);
    }

    Q_INVOKABLE void removeTagFromUnit(int unitId, int tagID)
    {
        if (Device *d = m_devices.value(unitId, nullptr))
            d->removeTag(tagID);
    }

    // The record of a unit made earlier, or null.
    Q_INVOKABLE QObject *unit(int id) const { return m_devices.value(id, nullptr); }

    Q_INVOKABLE void clear()
    {
        // Later, so that views still bound to them go first.
        const QObjectList kids = children();
        for (QObject *child : kids) {
            child->setParent(nullptr);
            child->deleteLater();
        }
        m_devices.clear();
    }

private:
    // The list takes copies of the given tags, unless it holds these very
    // tags already (a rename then changes the records the screens show, as
    // the controller's does).
    void fillTagList(const QVariantList &tags)
    {
        QList<QObject *> objects;
        for (const QVariant &tag : tags)
            objects.append(tag.value<QObject *>());
        QList<QObject *> held;
        for (Tag *tag : m_tagList.tags())
            held.append(tag);
        if (objects != held)
            m_tagList.setTagList(objects);
    }

    Channel *channelOf(int unitId, int channelId) const
    {
        Device *d = m_devices.value(unitId, nullptr);
        if (!d)
            return nullptr;
        const QList<Channel *> channels = d->getChannels();
        for (Channel *c : channels) {
            if (c->id() == channelId)
                return c;
        }
        return nullptr;
    }

    Device *device(const QVariantMap &map, const QString &categoryName)
    {
        const int id = map.value("id").toInt();
        Device *d = m_devices.value(id, nullptr);
        if (d)
            return d;
        d = new Device(this);
        m_devices.insert(id, d);
        d->setId(id);
        d->setDeviceType(categoryName);
        d->setDeviceID(map.value("deviceID", 0).toInt());
        d->setModelName(map.value("modelName", "KLV-R1").toString());
        d->setBandName(map.value("bandName", "A").toString());
        d->setIpAddress(map.value("ipAddress", "").toString());
        d->setMacAddress(map.value("macAddress", "").toString());
        d->setMatchedStatus(map.value("matchedStatus", false).toBool());
        d->setDevicePowerStatus(map.value("devicePowerStatus", true).toBool());
        d->setRemoteNotification(map.value("remoteNotification", true).toBool());
        d->setIsSimple(map.value("isSimple", false).toBool());
        QList<Channel *> channels;
        const QVariant channelsValue = map.value("channels", 0);
        const QVariantList channelList = channelsValue.toList();
        const int count = channelList.isEmpty() ? channelsValue.toInt() : channelList.size();
        for (int i = 0; i < count; ++i) {
            auto *c = new Channel;
            const QVariantMap cm = i < channelList.size() ? channelList.at(i).toMap() : QVariantMap();
            c->setId(cm.value("id", i + 1).toInt());
            c->setRx(cm.value("rx", QString(QChar('A' + i))).toString());
            c->setChannelName(cm.value("channelName", "-1").toString());
            c->setFrequency(cm.value("frequency", 470.0 + i * 0.125).toDouble());
            c->setChargerNo(cm.value("chargerNo", i + 1).toInt());
            c->setDefaultFreqStart(cm.value("defaultFreqStart", 470.0).toDouble());
            c->setDefaultFreqEnd(cm.value("defaultFreqEnd", 700.0).toDouble());
            c->setMp(cm.value("mp", 0).toInt());
            c->setGroup(cm.value("group", "-1").toString());
            c->setChannel(cm.value("channel", "-1").toString());
            for (const QVariant &t : cm.value("tags").toList()) {
                const QVariantMap tm = t.toMap();
                auto *tag = new Tag(tm.value("tagID").toInt(), tm.value("tagName").toString(),
                                    tm.value("tagColor", "#fab44b").toString(), false);
                tag->setParent(this);
                c->addTag(tag);
            }
            c->setChargerName(cm.value("chargerName", "").toString());
            channels.append(c);
        }
        d->setChannelsList(channels);
        for (const QVariant &t : map.value("tags").toList()) {
            const QVariantMap tm = t.toMap();
            auto *tag = new Tag(tm.value("tagID").toInt(), tm.value("tagName").toString(),
                                tm.value("tagColor", "#fab44b").toString(), false);
            tag->setParent(this);
            d->addTag(tag);
        }
        for (const QVariant &g : map.value("enabledGroups").toList())
            d->groupChannel()->editValueEnable(g.toInt(), true);
        for (const QVariant &cell : map.value("cells").toList()) {
            const QVariantList v = cell.toList();
            if (v.size() == 3)
                d->setFrequencyValueForGroupChannel(v.at(0).toInt(), v.at(1).toInt(), v.at(2).toDouble());
        }
        if (map.value("ledSignal", false).toBool())
            d->setLedSignal(true);
        return d;
    }

    QHash<int, Device *> m_devices;
    // Owns every tag it made until the end of the run (records handed out
    // stay valid).
    TagList m_tagList;
};

void registerDeviceListRecords()
{
    qmlRegisterSingletonType<DeviceListRecords>(
        "Spectrall.Test", 1, 0, "DeviceListRecords",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new DeviceListRecords; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerDeviceListRecords)

#include "records_devicelist.moc"
