// Matching found devices to the units of the project: the merge of a found
// device into a unit by match mode, the charging alerts of a matched charger,
// the units' connection events, and the one reply path of device writes made
// outside the data manager.

#include "datamanager.h"
#include "walktestrecorder.h"

#include "bayalerts.h"
#include "common/constants.h"
#include "common/frequencyunits.h"
#include "common/tracewarning.h"
#include "communication/connectioncontroller.h"
#include "communication/devicereplyrouter.h"
#include "devicesettingscopy.h"
#include "model/cellelement.h"
#include "model/channel.h"
#include "model/chargerportdata.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/groupchannel.h"
#include "model/multipointlst.h"

#include <QHash>
#include <QSet>

namespace {
constexpr int NoNumber = 999999;
// Alert texts of the charging alerts.
constexpr int TextChargeStart = 19;
constexpr int TextChargeComplete = 20;
constexpr int TextChargeError = 21;
constexpr int TextLinkedUnitError = 22;

bool isChargerUnit(const Device *device)
{
    return device->deviceType() == CATEGORY_BATTERY_CHARGER;
}

// A charger unit takes the found charger's bays: new channels, each with the
// found bay's state and a copy of its ports. Each is numbered by its place in
// the unit, as a project file read numbers them: Monitor tiles name the
// channel they show by that number, and a link must not move them.
// keepName: every bay takes the unit's primary charger name (match mode 1);
// a unit that has none (a charger added by hand) keeps the charger's own.
void rebuildChargerChannels(Device *unit, const Device *found, bool keepName)
{
    QString primaryName;
    if (const Channel *primary = unit->findChannelByChargerNo(1))
        primaryName = primary->chargerName();
    if (primaryName.trimmed().isEmpty() || primaryName.trimmed() == Blank_String)
        keepName = false;
    const QList<Channel *> oldChannels = unit->getChannels();
    unit->clearChannels();
    for (Channel *old : oldChannels) {
        if (old->parent() == unit)
            old->deleteLater();
    }
    const QList<Channel *> foundChannels = found->getChannels();
    for (int i = 0; i < foundChannels.size(); ++i) {
        const Channel *source = foundChannels.at(i);
        auto *channel = new Channel(unit);
        channel->setChargerNo(source->chargerNo());
        channel->setId(i);
        channel->setChargerName(keepName ? primaryName : source->chargerName());
        channel->setChargerSubMcuVer(source->chargerSubMcuVer());
        channel->setChargerStatus(source->chargerStatus());
        channel->setChargerErrStatus(source->chargerErrStatus());
        QList<ChargerPortData *> ports;
        for (const ChargerPortData *port : source->getChargerPortList()) {
            auto *copy = new ChargerPortData();
            copy->copyFrom(port);
            ports.append(copy);
        }
        channel->setChargerPortList(ports);
        unit->addChannel(channel);
    }
}

// A unit's receiver channel takes the settings of its partner.
void copyReceiverChannel(Channel *channel, const Channel *source, bool withFrequency)
{
    if (withFrequency)
        channel->setFrequency(source->frequency());
    channel->setRx(source->rx());
    // The multipoint group is the program's own: a device knows of none, and
    // its group stays as the user set it.
    channel->setChannelName(source->channelName());
    copyReceiverChannelSettings(channel, source);
    channel->setRfMode(source->rfMode());
    channel->setReceiverOutputType(source->receiverOutputType());
    channel->setUserPIN(source->userPIN());
}

// What a charger unit last told of its bays, by charger unit and bay.
struct BayState
{
    int portStatus = 0;
    int chargerStatus = 0;
    int errStatus = 0;
};
using BayStates = QHash<QPair<int, int>, BayState>;

BayStates bayStatesOf(const Device *unit)
{
    BayStates states;
    for (const Channel *channel : unit->getChannels()) {
        for (const ChargerPortData *port : channel->getChargerPortList())
            states.insert(qMakePair(channel->chargerNo(), port->portNumber()),
                          BayState{port->portStatus(), port->chargerStatus(), port->errStatus()});
    }
    return states;
}

} // namespace

void DataManager::updateMatchedDevice(int idReceive, int idDrag, bool status, int typeStatus)
{
    SPL_TRACE << "DataManager::updateMatchedDevice " << idReceive << " " << idDrag << " " << status << " "
              << typeStatus;
    Device *unit = m_deviceList->findDeviceById(idReceive);
    if (!unit)
        return;
    // A charger merged again while linked (its device read again on a
    // refresh) tells only of the bays that changed since.
    const bool mergedAgain = unit->matchedStatus() && status && isChargerUnit(unit);
    const BayStates before = mergedAgain ? bayStatesOf(unit) : BayStates();
    QSet<int> unitsInError;
    if (mergedAgain) {
        for (const Channel *channel : unit->getChannels()) {
            if (channel->chargerErrStatus() == 1)
                unitsInError.insert(channel->chargerNo());
        }
    }
    unit->setMatchedStatus(status);
    unit->setDevicePowerStatus(status);
    if (!status)
        multiPointUnitAway(unit);

    const QList<Device *> found = m_detectedDeviceList->getDevices();
    int foundIndex = -1;
    for (int i = 0; i < found.size() && foundIndex < 0; ++i) {
        if (found.at(i)->id() == idDrag)
            foundIndex = i;
    }

    if (foundIndex >= 0) {
        Device *device = found.at(foundIndex);
        unit->setSelectedRx(false);
        unit->setSelectedRxUserScan(false);
        const bool charger = isChargerUnit(unit);
        if (typeStatus == 1) {
            if (charger)
                rebuildChargerChannels(unit, device, true);
            unit->setDeviceType(device->deviceType());
            unit->setManufactureName(device->manufactureName());
            unit->setDeviceID(device->deviceID());
            const QString oldAddress = unit->ipAddress();
            unit->setIpAddress(device->ipAddress());
            multiPointUnitReaddressed(unit, oldAddress);
            m_walkTest->unitReaddressed(oldAddress, unit->ipAddress());
            copyNetworkSettings(unit, device);
            unit->setMacAddress(device->macAddress());
        } else {
            unit->setManufactureName(device->manufactureName());
            unit->setDeviceID(device->deviceID());
            const QString oldAddress = unit->ipAddress();
            unit->setIpAddress(device->ipAddress());
            multiPointUnitReaddressed(unit, oldAddress);
            m_walkTest->unitReaddressed(oldAddress, unit->ipAddress());
            copyNetworkSettings(unit, device);
            unit->setAppEnable(true);
            unit->setAntenaPower(device->antenaPower());
            unit->setDisplayBrightness(device->displayBrightness());
            unit->setUserAccess(device->userAccess());
            unit->setReceiverLock(device->receiverLock());
            unit->setMacAddress(device->macAddress());
            unit->setDeviceMCUVer(device->deviceMCUVer());
            unit->setDeviceFPGAVer(device->deviceFPGAVer());
            unit->setDeviceDSPVer(device->deviceDSPVer());
            unit->setDeviceFWVer(device->deviceFWVer());
            unit->setDeviceType(device->deviceType());
            unit->setMixOut(device->mixOut());
            const GroupChannel *table = device->groupChannel();
            if (table)
                unit->updateGroupChannel(*table);
            if (charger) {
                rebuildChargerChannels(unit, device, false);
            } else {
                const QList<Channel *> unitChannels = unit->getChannels();
                const QList<Channel *> foundChannels = device->getChannels();
                for (int i = 0; i < unitChannels.size() && i < foundChannels.size(); ++i) {
                    const Channel *partner = nullptr;
                    for (const Channel *candidate : foundChannels) {
                        if (candidate->rx() == unitChannels.at(i)->rx()) {
                            partner = candidate;
                            break;
                        }
                    }
                    if (!partner)
                        continue;
                    Channel *channel = unitChannels.at(i);
                    copyReceiverChannel(channel, partner, typeStatus == 0);
                    // A channel that took a frequency other than its group's
                    // leaves the group, unless it is the group's only member.
                    const MultiPointData *entry =
                        channel->mp() != 0 ? m_multiPointLst->getMultiPointData(channel->mp()) : nullptr;
                    if (entry && entry->MPIsUsed() &&
                        !FrequencyUnits::sameFrequency(channel->frequency(), entry->MPfrequence()) &&
                        !groupFollowsOnlyMember(channel, channel->frequency()))
                        leaveMultiPoint(unit, channel);
                }
            }
        }
        unit->setIsFromUDD(true);

        if (unit->matchedStatus())
            requestNetworkSettingOfMatchedDevice(unit);

        device->setUnmatchedInit(false);
        m_detectedDeviceList->removeDeviceAt(foundIndex);
        // The linked unit's found device is ours until it goes back to the
        // found list (unlinking) or is freed with its link.
        device->setParent(this);
        // One found device per unit: a unit merged again (its device read
        // again on a refresh) keeps the newest, and the one it had is freed.
        for (int i = m_matchedDevices.size() - 1; i >= 0; --i) {
            if (m_matchedDevices.at(i).first != idReceive)
                continue;
            Device *previous = m_matchedDevices.takeAt(i).second;
            if (previous && previous != device)
                releaseLinkedFoundDevice(previous);
        }
        m_matchedDevices.append(qMakePair(idReceive, device));
        if (unit->matchedStatus())
            letGoOfUnitsReplacedBy(unit);
        emit deviceOfUnmatchedDeviceDetectedChanged();
    }

    if (status && isChargerUnit(unit)) {
        const QString model = unit->modelName();
        const QString id = QString::number(unit->deviceID());
        const QList<Channel *> channels = unit->getChannels();
        for (const Channel *channel : channels) {
            if (channel->chargerErrStatus() == 1 && !unitsInError.contains(channel->chargerNo())) {
                setupAlertLog(1, model, id, NoNumber, NoNumber, NoNumber, NoTextMarker, QString(), QString(),
                              QString(), QString(), TextLinkedUnitError, Alert::ALERT_CHARGING_STATUS);
                break;
            }
        }
        for (const Channel *channel : channels) {
            for (const ChargerPortData *port : channel->getChargerPortList()) {
                auto raise = [&](int textIndex) {
                    setupAlertLog(0, model, id, NoNumber, port->portNumber(), channel->chargerNo(),
                                  NoTextMarker, QString(), QString(), QString(), QString(), textIndex,
                                  Alert::ALERT_CHARGING_STATUS);
                };
                // A bay first seen is told as it is; a bay seen before only
                // when it changed, as its notifications are.
                const auto known = before.constFind(qMakePair(channel->chargerNo(), port->portNumber()));
                const bool seen = known != before.constEnd();
                if (BayAlerts::isCharging(port->portStatus(), port->chargerStatus(), port->errStatus()) &&
                    (!seen ||
                     !BayAlerts::isCharging(known->portStatus, known->chargerStatus, known->errStatus)))
                    raise(TextChargeStart);
                if (port->chargerStatus() == 1 && (!seen || known->chargerStatus != 1))
                    raise(TextChargeComplete);
                if (port->errStatus() == 1 && (!seen || known->errStatus != 1))
                    raise(TextChargeError);
            }
        }
    }

    if (unit->matchedStatus())
        addNewDeviceToDevlist(unit);
    else
        delDeviceOfDevlist(unit);
    if (status) {
        m_walkTest->unitBack(unit->ipAddress());
        settleOwedWalkTestUnlock(unit);
    }
}

void DataManager::letGoOfUnitsReplacedBy(Device *unit)
{
    // Units linked at this address to another device (one switched off and
    // put away, this one put in its place) are no longer linked there: what
    // the address sends is this unit's from now on. Each keeps its MAC
    // address, so that its own device links again when it is found; the
    // record of that device is let go, as the device is not there.
    const QList<Device *> atAddress = m_deviceList->unitsAtAddress(unit->ipAddress());
    for (Device *other : atAddress) {
        if (other == unit || !other->matchedStatus() ||
            other->ipAddress().trimmed().toLower() != unit->ipAddress().trimmed().toLower() ||
            !isAnotherDevicesMac(other->macAddress(), unit->macAddress()))
            continue;
        SPL_TRACE << "unit " << other->id() << " at " << other->ipAddress() << " was replaced by unit "
                  << unit->id() << ": it is no longer linked there";
        for (int i = m_matchedDevices.size() - 1; i >= 0; --i) {
            if (m_matchedDevices.at(i).first == other->id())
                releaseLinkedFoundDevice(m_matchedDevices.takeAt(i).second);
        }
        if (other->devicePowerStatus())
            setUnitOffline(other);
        unmatchDevice(other->id(), true);
    }
}

void DataManager::tcpConnected(const QString &strAddress)
{
    Device *unit = m_deviceList->findDeviceByIpAddress(strAddress);
    if (!unit || !unit->matchedStatus())
        return;
    // A connection the unit accepts is no sign of life: a unit that keeps
    // taking connections and answers nothing stays offline. Only an answer
    // brings an offline unit back (noteUnitAnswered).
    if (unit->devicePowerStatus())
        addNewDeviceToDevlist(unit);
}

void DataManager::tcpResponseTimeout(const QString &strAddress, const QString &cmdRequest, int reason,
                                     bool failsRequest)
{
    Q_UNUSED(reason)
    Q_UNUSED(cmdRequest)
    Device *unit = m_deviceList->findDeviceByIpAddress(strAddress);
    if (!unit)
        return;
    UnitPresence &presence = presenceOf(strAddress);
    // Only what the program sent on its own went unanswered (the presence
    // query, the reading of a unit or of a found device at the same address,
    // a setting restored on a unit's return): nothing the user asked for
    // failed, the unit is only offline.
    const bool ownOnly = !failsRequest;
    presence.probeSentMs = -1;
    presence.levelsRestoring = false;
    if (ownOnly && !unit->devicePowerStatus())
        return;
    setUnitOffline(unit);
    if (ownOnly)
        return;
    // A Deploy tells each of its writes in its own result box.
    if (frequencySendWaitsOn(strAddress)) {
        SPL_TRACE << strAddress << " silent during a Deploy: told with the Deploy's result";
        return;
    }
    emit updateFail();
    emit deviceError(0);
}

void DataManager::updateFrequencyForUnmatched(int deviceId, int channelId, double frequency)
{
    Device *device = m_detectedDeviceList->findDeviceById(deviceId);
    if (!device)
        return;
    if (Channel *channel = device->findChannelById(channelId))
        channel->setFrequency(frequency);
}

void DataManager::expectDeviceReply(const QString &address, const QString &word, QObject *context,
                                    std::function<void(bool, const QString &)> handler,
                                    std::function<void()> dropped)
{
    replyRouter()->expect(
        address, word, QString(), context,
        [handler](const DeviceReplyRouter::Reply &reply) {
            if (handler)
                handler(reply.success, reply.errorCode);
        },
        dropped);
}
