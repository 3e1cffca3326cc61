// Real model records for the Quick Tests of the receiver choosers, the RF scan
// and the walk test: a singleton "ScanWalkRecords" in "Spectrall.Test" 1.0
// that makes Device, Channel, Tag, WalkTestResult and ReceiverScan (a chosen
// receiver channel's band in the RF scan) records from property
// maps and links them, so that the fake controller hands the documents what the real one
// hands them.

#include "coordination/receiverscan.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/tag.h"
#include "model/walktestresult.h"

#include <QCoreApplication>
#include <QObject>
#include <QQmlEngine>
#include <QVariantMap>

namespace {

void applyProperties(QObject *object, const QVariantMap &properties)
{
    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it) {
        if (!object->setProperty(it.key().toUtf8().constData(), it.value()))
            qWarning("ScanWalkRecords: %s has no writable property %s", object->metaObject()->className(),
                     qPrintable(it.key()));
    }
}

class ScanWalkRecords : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The records live as long as the factory (the whole test run).
    Q_INVOKABLE QObject *device(const QVariantMap &properties)
    {
        auto *record = new Device(this);
        applyProperties(record, properties);
        return record;
    }

    Q_INVOKABLE QObject *channel(const QVariantMap &properties)
    {
        auto *record = new Channel(this);
        applyProperties(record, properties);
        return record;
    }

    Q_INVOKABLE QObject *tag(const QVariantMap &properties)
    {
        auto *record = new Tag(this);
        applyProperties(record, properties);
        return record;
    }

    Q_INVOKABLE QObject *receiverScan(const QVariantMap &properties)
    {
        auto *record = new ReceiverScan(this);
        applyProperties(record, properties);
        return record;
    }

    Q_INVOKABLE QObject *walkTestResult(const QVariantMap &properties)
    {
        auto *record = new WalkTestResult(this);
        applyProperties(record, properties);
        return record;
    }

    Q_INVOKABLE void addChannel(QObject *device, QObject *channel)
    {
        auto *d = qobject_cast<Device *>(device);
        auto *c = qobject_cast<Channel *>(channel);
        if (d && c)
            d->addChannel(c);
    }

    Q_INVOKABLE void addDeviceTag(QObject *device, QObject *tag)
    {
        auto *d = qobject_cast<Device *>(device);
        auto *t = qobject_cast<Tag *>(tag);
        if (d && t)
            d->addTag(t);
    }

    Q_INVOKABLE void addChannelTag(QObject *channel, QObject *tag)
    {
        auto *c = qobject_cast<Channel *>(channel);
        auto *t = qobject_cast<Tag *>(tag);
        if (c && t)
            c->addTag(t);
    }
};

void registerScanWalkRecords()
{
    qmlRegisterSingletonType<ScanWalkRecords>(
        "Spectrall.Test", 1, 0, "ScanWalkRecords",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new ScanWalkRecords; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerScanWalkRecords)

#include "records_scanwalk.moc"
