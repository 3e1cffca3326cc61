// Real charger Device records for the Quick Tests of the Network tab rows in
// charger mode: the host hands them to the column as the charger dialog does.
//
//   import Spectrall.Test 1.0
//   var charger = NetRowsRecords.charger({ remoteNotification: false })
//   NetRowsRecords.clear()   // deletes every record made so far
//
// Keys of the map are property names of Device; the records stay owned by the
// factory until clear().

#include "model/device.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml>

namespace {

class NetRowsRecords : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~NetRowsRecords() override { clear(); }

    // A charger record: the category of a battery charger, then `properties`.
    Q_INVOKABLE QObject *charger(const QVariantMap &properties)
    {
        auto *record = new Device(this);
        record->setDeviceType(QStringLiteral("Battery Charger"));
        for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
            if (!record->setProperty(it.key().toUtf8().constData(), it.value()))
                qWarning("NetRowsRecords: Device has no writable property %s", qPrintable(it.key()));
        }
        m_records.append(record);
        return record;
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

void registerNetRowsRecords()
{
    qmlRegisterSingletonType<NetRowsRecords>(
        "Spectrall.Test", 1, 0, "NetRowsRecords",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new NetRowsRecords; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerNetRowsRecords)

#include "records_netrows.moc"
