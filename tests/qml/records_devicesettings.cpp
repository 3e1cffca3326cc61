// Real Device and Channel records for the Quick Tests of the device settings
// dialogs: the fake controller's getDeviceSetting() hands them to the dialogs
// as the real controller does.
//
//   import Spectrall.Test 1.0
//   var dev = DeviceSettingsRecords.device({ modelName: "KLV-QD6630", deviceType: "Receiver" },
//                                          [{ frequency: 606.1, channelName: "VOX" }, {}])
//   DeviceSettingsRecords.clear()   // deletes every record made so far
//
// Keys of the maps are property names of Device and Channel; the records stay
// owned by the factory until clear().

#include "model/channel.h"
#include "model/device.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml>

namespace {

void applyProperties(QObject *target, const QVariantMap &properties)
{
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        if (!target->setProperty(it.key().toUtf8().constData(), it.value()))
            qWarning("DeviceSettingsRecords: %s has no writable property %s",
                     target->metaObject()->className(), qPrintable(it.key()));
    }
}

class DeviceSettingsRecords : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~DeviceSettingsRecords() override { clear(); }

    // A device with one channel per map of `channels`, in order.
    Q_INVOKABLE QObject *device(const QVariantMap &properties, const QVariantList &channels)
    {
        auto *record = new Device(this);
        applyProperties(record, properties);
        QList<Channel *> list;
        for (const QVariant &entry : channels) {
            auto *channel = new Channel;
            applyProperties(channel, entry.toMap());
            list.append(channel);
        }
        record->setChannelsList(list);
        m_records.append(record);
        return record;
    }

    // The channel at `index` of a device made here, for writes from a test.
    Q_INVOKABLE QObject *channelOf(QObject *device, int index) const
    {
        auto *record = qobject_cast<Device *>(device);
        if (!record || index < 0 || index >= record->getChannels().size())
            return nullptr;
        return record->getChannels().at(index);
    }

    Q_INVOKABLE void clear()
    {
        for (const QPointer<Device> &record : qAsConst(m_records))
            delete record.data();
        m_records.clear();
    }

private:
    QList<QPointer<Device>> m_records;
};

void registerDeviceSettingsRecords()
{
    qmlRegisterSingletonType<DeviceSettingsRecords>(
        "Spectrall.Test", 1, 0, "DeviceSettingsRecords",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new DeviceSettingsRecords; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerDeviceSettingsRecords)

#include "records_devicesettings.moc"
