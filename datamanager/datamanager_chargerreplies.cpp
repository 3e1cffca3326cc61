// Charger query chain: network settings, versions with the charger units,
// the status of each unit with its bays, the log setting and the label.

#include "datamanager.h"

#include "common/constants.h"
#include "common/tracewarning.h"
#include "communication/connectioncontroller.h"
#include "communication/devicereplyrouter.h"
#include "model/channel.h"
#include "model/chargerportdata.h"
#include "model/device.h"
#include "networkreplyfields.h"

namespace {
using Reply = DeviceReplyRouter::Reply;
// Charger units of one charger at most.
constexpr int MaxChargerUnits = 5;

// Asked when a reply arrives, not when the request leaves, so a reply that meets a unit of another
// type by then is not applied to it. The device must not be null.
bool isCharger(const Device *device)
{
    return device->deviceType() == CATEGORY_BATTERY_CHARGER;
}

// Applies the first entry of a status reply to a charger unit the version
// reply announced; units and bays the charger did not announce are left out.
void applyChargerStatus(Device *device, const QList<QString> &values)
{
    QList<ChargerStatusEntry> entries;
    // A reply that fails to parse but still yielded entries is used as far as it goes; only one
    // without an entry is dropped.
    if (!ConnectionController::parseGschg(values, entries)) {
        SPL_TRACE << "#, parse gschg err";
        if (entries.isEmpty())
            return;
    }
    if (entries.isEmpty())
        return;
    const ChargerStatusEntry &entry = entries.first();
    // The number inside the reply picks the channel, not the number that was asked for.
    Channel *channel = device->findChannelByChargerNo(entry.chargerNo);
    if (!channel) {
        SPL_TRACE << "gschg names charger unit " << entry.chargerNo << ", which gveri did not announce";
        return;
    }
    channel->setChargerStatus(entry.chargerStatus);
    channel->setChargerErrStatus(entry.errStatus);
    for (const ChargerPortEntry &bay : entry.ports) {
        ChargerPortData *port = channel->findChargerPort(bay.portNumber);
        if (!port) {
            port = new ChargerPortData();
            port->setPortNumber(bay.portNumber);
            // A bay seen for the first time gets its port object here. If the channel refuses it,
            // nothing owns the object, so it is deleted and the loop goes on with the next bay.
            if (!channel->addChargerPort(port)) {
                delete port;
                continue;
            }
        }
        port->setPortNumber(bay.portNumber);
        port->setPortStatus(bay.portStatus);
        port->setErrStatus(bay.errStatus);
        port->setChargerStatus(bay.chargeStatus);
        port->setChargerRate(bay.chargeRate);
        port->setChargerTime(bay.chargeTime);
    }
    // The bays tell only their own objects: the Monitor's tiles of this
    // charger unit copy them on the channel's word.
    emit channel->emitToMonitorChannels();
}
} // namespace

void DataManager::requestChargerStatus(Device *device, int chargerNo)
{
    const QString ip = device->ipAddress().trimmed();
    // The expectation is set up before the request goes out, so that the answer finds its handler
    // waiting.
    replyRouter()->expect(ip, QStringLiteral("gschg"), QString(), device, [device](const Reply &status) {
        if (isCharger(device))
            applyChargerStatus(device, status.values);
    });
    m_connectionController->getChargerStatus(ip, chargerNo, 0);
}

// Works as a chain: network settings, then versions, and from the version handler the status of
// each unit, the log setting and the label in one go. Only the label reply calls
// finishDeviceChain, which does not wait for the status and log replies. A version reply that
// cannot be used hands the device to releaseIfUnowned.
void DataManager::requestDataFromChargerDevice(Device *device, bool addToDetectedList, bool autoMatch)
{
    requestNetworkThen(
        device,
        [](Device *unit, const QList<QString> &values, const QString &address) {
            return readNetworkReply(&ConnectionController::parseGnetwCharger, "gnetw_charger", unit, values,
                                    address, [unit](const NetworkInfoCharger &info) {
                                        unit->setRemoteChargeRateNotification(info.chargeRateNotification);
                                        unit->setRemoteChargeTimeNotification(info.chargeTimeNotification);
                                    });
        },
        QStringLiteral("gveri"), &ConnectionController::getVersionInfo,
        [this, device, addToDetectedList, autoMatch](const QList<QString> &values) {
            if (!isCharger(device))
                return;
            VersionInfoCharger info;
            if (!ConnectionController::parseGveriCharger(values, info)) {
                Device::releaseIfUnowned(device);
                return;
            }
            device->setDeviceMCUVer(info.mcuVersion);
            // The empty test guards first(). A reply that lists chargers 2 and 3 is refused as a
            // whole, before a channel is created.
            if (info.chargers.isEmpty() || info.chargers.first().chargerNo != 1) {
                SPL_WARN << "version reply of " << device->ipAddress()
                         << " refused: it does not start with charger 1";
                Device::releaseIfUnowned(device);
                return;
            }
            const QString ip = device->ipAddress().trimmed();
            QList<int> units;
            // The limit counts accepted units, not entries. Number 0 and repeats are skipped but
            // still use up a position for the channel id: entries 1, 0, 2, 2, 3 give chargers 1, 2
            // and 3 with the ids 1, 3 and 5.
            for (int i = 0; i < info.chargers.size() && units.size() < MaxChargerUnits; ++i) {
                const ChargerVersionEntry &entry = info.chargers.at(i);
                if (entry.chargerNo == 0 || units.contains(entry.chargerNo))
                    continue;
                Channel *channel = device->findChannelByChargerNo(entry.chargerNo);
                // A unit known from an earlier run keeps its channel object; only a new number
                // gets one, with the device as its parent.
                if (!channel) {
                    channel = new Channel(device);
                    channel->setDevice(device);
                    device->addChannel(channel);
                }
                channel->setId(i + 1);
                channel->setChargerNo(entry.chargerNo);
                channel->setChargerSubMcuVer(entry.subMcuVersion);
                units.append(entry.chargerNo);
            }
            SPL_TRACE << "requestDataFromChargerDevice - gschg";
            // Asked only after the loop above has numbered the channels, since applyChargerStatus
            // drops a status whose charger number it cannot find.
            for (int number : qAsConst(units))
                requestChargerStatus(device, number);
            SPL_TRACE << "requestDataFromChargerDevice - gilog";
            replyRouter()->expect(ip, QStringLiteral("gilog"), QString(), device, [device](const Reply &log) {
                // For a reply without values value(0) gives an empty string, which counts as off,
                // as does everything but "1".
                device->setSyslogEnable(log.values.value(0).trimmed() == QLatin1String("1"));
            });
            m_connectionController->getLogSetting(ip);
            replyRouter()->expect(
                ip, QStringLiteral("gnmlb"), QString(), device,
                [this, device, addToDetectedList, autoMatch](const Reply &labelReply) {
                    if (!isCharger(device))
                        return;
                    QString label;
                    if (!ConnectionController::parseGnmlb(labelReply.values, label)) {
                        SPL_TRACE << "#,parse gnmlb err";
                        return;
                    }
                    device->setChargerLabelName(label);
                    // The label is stored before the chain ends here. The two flags given at the
                    // start have been carried through the lambdas for this call.
                    finishDeviceChain(device, addToDetectedList, autoMatch);
                },
                [device] { Device::releaseIfUnowned(device); });
            m_connectionController->getChargerLabelName(ip);
        });
}
