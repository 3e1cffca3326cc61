// Real monitor records for the Quick Tests of the monitor tiles and panels:
// the singleton MonitorPanelsRecords in "Spectrall.Test" 1.0 makes
// MonitorChannel, GroupList and ChargerPortData records and sets the values that the screens may only read.
#include "model/chargerportdata.h"
#include "model/grouplist.h"
#include "model/monitorchannel.h"

#include <QCoreApplication>
#include <QObject>
#include <QQmlEngine>
#include <QtQml>

namespace {

class MonitorPanelsRecords : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // A new receiver record owned by this factory (kept for the whole run).
    Q_INVOKABLE MonitorChannel *createChannel()
    {
        auto *record = new MonitorChannel(this);
        QQmlEngine::setObjectOwnership(record, QQmlEngine::CppOwnership);
        return record;
    }

    // A charger bay record owned by this factory.
    Q_INVOKABLE ChargerPortData *createPort(int portNumber, int portStatus, int errStatus, int chargerStatus)
    {
        auto *port = new ChargerPortData(this);
        QQmlEngine::setObjectOwnership(port, QQmlEngine::CppOwnership);
        port->setPortNumber(portNumber);
        port->setPortStatus(portStatus);
        port->setErrStatus(errStatus);
        port->setChargerStatus(chargerStatus);
        return port;
    }

    // A group record owned by this factory, holding the given channel records.
    Q_INVOKABLE GroupList *createGroup(int id, const QString &name, const QVariantList &channels, int numCol,
                                       int numRow)
    {
        auto *group = new GroupList(this);
        QQmlEngine::setObjectOwnership(group, QQmlEngine::CppOwnership);
        group->setId(id);
        group->setGroupName(name);
        group->setNumCol(numCol);
        group->setNumRow(numRow);
        QList<MonitorChannel *> tiles;
        for (const QVariant &channel : channels) {
            if (auto *tile = qobject_cast<MonitorChannel *>(channel.value<QObject *>()))
                tiles.append(tile);
        }
        group->setChannels(tiles);
        return group;
    }

    Q_INVOKABLE void setChargerPorts(MonitorChannel *record, const QVariantList &ports)
    {
        if (!record)
            return;
        QList<ChargerPortData *> list;
        for (const QVariant &port : ports) {
            if (auto *data = qobject_cast<ChargerPortData *>(port.value<QObject *>()))
                list.append(data);
        }
        record->updateChargerPorts(list);
    }

    Q_INVOKABLE void setAntSelected(MonitorChannel *record, int value)
    {
        if (record)
            record->setAntSelected(value);
    }

    Q_INVOKABLE void setDeviceNwID(MonitorChannel *record, int value)
    {
        if (record)
            record->setDeviceNwID(value);
    }

    // What the data manager's 100 ms monitor timer does for every record.
    Q_INVOKABLE void emitPendingChange(MonitorChannel *record)
    {
        if (record)
            record->emitPendingChange();
    }
};

void registerMonitorPanelsRecords()
{
    qmlRegisterSingletonType<MonitorPanelsRecords>(
        "Spectrall.Test", 1, 0, "MonitorPanelsRecords",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new MonitorPanelsRecords; });
    qmlRegisterUncreatableType<MonitorChannel>("Spectrall.Test", 1, 0, "MonitorPanelsChannel",
                                               QStringLiteral("made by MonitorPanelsRecords"));
    qmlRegisterUncreatableType<GroupList>("Spectrall.Test", 1, 0, "MonitorPanelsGroup",
                                          QStringLiteral("made by MonitorPanelsRecords"));
    qmlRegisterUncreatableType<ChargerPortData>("Spectrall.Test", 1, 0, "MonitorPanelsPort",
                                                QStringLiteral("made by MonitorPanelsRecords"));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerMonitorPanelsRecords)

#include "records_monitorpanels.moc"
