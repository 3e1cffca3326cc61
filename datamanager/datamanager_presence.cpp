// Presence of the linked units: a unit that has gone quiet is asked for its
// network settings; one that does not answer is offline, one that answers
// again is online, with what a restart or a lost connection took from it set
// again.
//
// A unit that streams level notifications is never asked while it streams. A
// unit that sends nothing on its own (notifications off, a charger between
// charging events) is asked once per silence time.

#include "datamanager.h"

#include <QSet>

#include "linkedunit.h"
#include "walktestrecorder.h"

#include "common/constants.h"
#include "common/tracewarning.h"
#include "communication/connectioncontroller.h"
#include "communication/devicereplyrouter.h"
#include "communication/parsedrecords.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/walktestresult.h"

#include <atomic>

namespace {
constexpr int NoNumber = 999999;
constexpr int TextPowerOn = 16;
constexpr int TextPowerOff = 17;
const QString PresenceWord = QStringLiteral("gnetw");
// The level-notification interval a link sets (tenths of a second).
constexpr int LinkLevelInterval = 1;

std::atomic<int> g_presenceCheckMs{DataManager::DefaultPresenceCheckMs};
std::atomic<int> g_presenceSilenceMs{DataManager::DefaultPresenceSilenceMs};

QString presenceKey(const QString &address)
{
    return address.trimmed().toLower();
}
} // namespace

void DataManager::setPresenceTimingMs(int checkIntervalMs, int silenceMs)
{
    g_presenceCheckMs = checkIntervalMs > 0 ? checkIntervalMs : DefaultPresenceCheckMs;
    g_presenceSilenceMs = silenceMs > 0 ? silenceMs : DefaultPresenceSilenceMs;
}

int DataManager::presenceCheckMs()
{
    return g_presenceCheckMs;
}

int DataManager::presenceSilenceMs()
{
    return g_presenceSilenceMs;
}

void DataManager::startPresenceWatch()
{
    if (m_presenceTimer || !m_connectionController)
        return;
    presenceNow();
    connect(m_connectionController, &ConnectionController::commandAnswered, this,
            &DataManager::noteUnitAnswered);
    connect(m_connectionController, &ConnectionController::notificationHeard, this,
            &DataManager::noteUnitNotification);
    m_presenceTimer = new QTimer(this);
    connect(m_presenceTimer, &QTimer::timeout, this, &DataManager::checkUnitPresence);
    m_presenceTimer->start(presenceCheckMs());
}

qint64 DataManager::presenceNow() const
{
    if (!m_presenceClock.isValid())
        const_cast<QElapsedTimer &>(m_presenceClock).start();
    return m_presenceClock.elapsed();
}

UnitPresence &DataManager::presenceOf(const QString &address)
{
    return m_presence[presenceKey(address)];
}

void DataManager::checkUnitPresence()
{
    if (!m_connectionController)
        return;
    if (m_presenceTimer && m_presenceTimer->interval() != presenceCheckMs())
        m_presenceTimer->setInterval(presenceCheckMs());
    const qint64 now = presenceNow();
    const qint64 silence = presenceSilenceMs();
    const QList<Device *> units = m_deviceList->getDevices();
    for (Device *unit : units) {
        if (!unit->matchedStatus() || unit->ipAddress().trimmed().isEmpty())
            continue;
        const UnitPresence &presence = presenceOf(unit->ipAddress());
        // A query in flight is waited for; the communication layer reports its
        // time-out. One that never came back (a busy refusal) is asked again.
        if (presence.probeSentMs >= 0 && now - presence.probeSentMs < silence)
            continue;
        if (unit->devicePowerStatus()) {
            const qint64 heard = qMax(presence.lastAnswerMs, presence.lastNotificationMs);
            if (heard >= 0 && now - heard < silence)
                continue;
        } else if (presence.lastProbeMs >= 0 && now - presence.lastProbeMs < silence) {
            continue;
        }
        sendPresenceQuery(unit);
    }
    // What was heard from addresses that no unit of the list holds is let
    // go: the record stays as large as the list, however many addresses
    // answer over a long run.
    QSet<QString> held;
    for (const Device *unit : units)
        held.insert(presenceKey(unit->ipAddress()));
    for (auto it = m_presence.begin(); it != m_presence.end();) {
        if (!held.contains(it.key()) && it->probeSentMs < 0 && !it->errorWatch)
            it = m_presence.erase(it);
        else
            ++it;
    }
}

void DataManager::sendPresenceQuery(Device *unit)
{
    const QString ip = unit->ipAddress().trimmed();
    UnitPresence &presence = presenceOf(ip);
    presence.probeSentMs = presenceNow();
    presence.lastProbeMs = presence.probeSentMs;
    replyRouter()->expect(
        ip, PresenceWord, QString(), unit, [this, unit](const DeviceReplyRouter::Reply &reply) {
            UnitPresence &presence = presenceOf(reply.address);
            presence.probeSentMs = -1;
            // Another device at the unit's address (the unit was switched
            // off and another put in its place) is not the unit: the unit
            // is offline, and nothing of it is set on that device.
            presence.answeredMac = macOfNetworkAnswer(reply.values);
            presence.unheardSinceOffline = false;
            const bool restartTold = presence.restartTold;
            presence.restartTold = false;
            if (isAnotherDevicesMac(unit->macAddress(), presence.answeredMac)) {
                SPL_TRACE << reply.address << " answers as another device (" << presence.answeredMac
                          << "), not as unit " << unit->id() << " (" << unit->macAddress() << ")";
                if (unit->devicePowerStatus())
                    setUnitOffline(unit);
                return;
            }
            // Only its own answer brings an offline unit back; the restart
            // it told before is its own then.
            if (!unit->devicePowerStatus() && unit->matchedStatus()) {
                if (restartTold)
                    unitRestarted(unit);
                else
                    setUnitOnline(unit, true, false);
            }
            bool notification = false;
            bool levels = false;
            if (!readNotificationState(unit, reply.values, &notification, &levels))
                return; // an answer all the same: the unit is there
            const bool restored = presence.notificationsLost;
            presence.notificationsLost = false;
            const bool returned = presence.returned;
            presence.returned = false;
            // A unit that sent levels has an interval, set by this program or
            // by one before it (a unit linked taking the device's settings
            // keeps the one it has); one that comes back after a power cycle
            // has forgotten it, whichever way it was linked.
            int interval = presence.levelInterval;
            if (interval <= 0 && returned && presence.levelsHeard)
                interval = LinkLevelInterval;
            const bool streaming = !returned && presence.lastNotificationMs >= 0 &&
                                   presenceNow() - presence.lastNotificationMs < presenceSilenceMs();
            if (restored)
                armConnectionErrorWatch(unit);
            // A unit that restarted has forgotten its level-notification interval.
            if (levels && interval > 0 && !streaming && unit->matchedStatus()) {
                SPL_TRACE << reply.address << " sends no levels, its interval is set again";
                presence.levelsRestoring = true;
                m_connectionController->sendOwnCommands(
                    [this, unit, interval] { executeChangeLevelNotifyOfDeviceList(unit->id(), interval); });
            }
            // The unit's own setting, which also ends a cut by a connection error.
            const bool reached = unit->remoteNotification();
            unit->setRemoteNotification(notification);
            if (unit->remoteNotification() != reached) {
                SPL_TRACE << "notifications of " << reply.address << " are " << (notification ? "on" : "off");
                emit walkTestNotificationChanged();
            }
        });
    m_connectionController->sendOwnCommands([this, &ip] { m_connectionController->getNetworkSetting(ip); });
}

void DataManager::noteUnitAnswered(const QString &address)
{
    UnitPresence &presence = presenceOf(address);
    presence.lastAnswerMs = presenceNow();
    noteWalkTestUnitAnswered(address);
    Device *unit = linkedUnitAt(*m_deviceList, address, AddressMatch::TrimmedAnyCase);
    if (!unit)
        return;
    if (!unit->devicePowerStatus()) {
        // A unit whose MAC address is not known cannot be told from another
        // device: its answer brings it back.
        if (!isUsableMacAddress(unit->macAddress()) || !m_connectionController) {
            setUnitOnline(unit);
            return;
        }
        // Whatever answers at its address may be another device put in its
        // place: the unit is back when it answers its network settings with
        // its own MAC address. While another device is known to answer
        // there, it is asked once per silence time only.
        if (presence.probeSentMs < 0 && !anotherDeviceAtAddressOf(unit))
            sendPresenceQuery(unit);
        return;
    }
    // A connection error turned its notifications off; the unit answers, so
    // its own notification state is read again.
    if (presenceOf(address).notificationsLost && presenceOf(address).probeSentMs < 0 &&
        m_connectionController)
        sendPresenceQuery(unit);
}

void DataManager::noteUnitNotification(const QString &address)
{
    presenceOf(address).lastNotificationMs = presenceNow();
}

void DataManager::setUnitOffline(Device *unit)
{
    const bool was = unit->devicePowerStatus();
    unit->setDevicePowerStatus(false);
    presenceOf(unit->ipAddress()).unheardSinceOffline = true;
    delDeviceOfDevlist(unit);
    // Its last levels no longer count in its groups' decisions.
    multiPointUnitAway(unit);
    m_walkTest->unitLost(unit->ipAddress());
    if (!was || !unit->matchedStatus())
        return;
    SPL_TRACE << "unit " << unit->ipAddress() << " is offline";
    // The last levels are not shown as if they were live.
    unit->resetChannelsState(false);
    setupAlertLog(0, unit->modelName(), QString::number(unit->deviceID()), NoNumber, NoNumber, NoNumber,
                  NoTextMarker, QString(), QString(), QString(), QString(), TextPowerOff, Alert::ALERT_POWER);
}

bool DataManager::anotherDeviceAtAddressOf(const Device *unit)
{
    return unit && isAnotherDevicesMac(unit->macAddress(), presenceOf(unit->ipAddress()).answeredMac);
}

Device *DataManager::unitNotifyingFrom(const QString &address, AddressMatch match, bool returnsToo)
{
    Device *unit = linkedUnitAt(*m_deviceList, address, match);
    if (unit && anotherDeviceAtAddressOf(unit)) {
        SPL_TRACE << "a notification from " << address << " comes from another device than unit "
                  << unit->id() << ": left out";
        return nullptr;
    }
    // Gone offline, the unit may have been replaced: until an answer at the
    // address names the device there, what it tells is nobody's. The unit's
    // own return is read again when it answers.
    if (unit && !returnsToo && !unit->devicePowerStatus() &&
        presenceOf(unit->ipAddress()).unheardSinceOffline) {
        SPL_TRACE << "a notification from " << address << " before the device there answered since unit "
                  << unit->id() << " went offline: left out";
        return nullptr;
    }
    return unit;
}

bool DataManager::askBeforeReturn(Device *unit)
{
    if (unit->devicePowerStatus() || !presenceOf(unit->ipAddress()).unheardSinceOffline ||
        !isUsableMacAddress(unit->macAddress()) || !m_connectionController)
        return false;
    SPL_TRACE << "a return told from " << unit->ipAddress() << ": the device there is asked who it is first";
    if (presenceOf(unit->ipAddress()).probeSentMs < 0)
        sendPresenceQuery(unit);
    return true;
}

void DataManager::setUnitOnline(Device *unit, bool powerOnAlert, bool askAgain)
{
    if (unit->devicePowerStatus())
        return;
    // Another device answers at its address: what comes from there is not
    // the unit's return.
    if (askAgain && anotherDeviceAtAddressOf(unit))
        return;
    SPL_TRACE << "unit " << unit->ipAddress() << " is online again";
    unit->setDevicePowerStatus(true);
    presenceOf(unit->ipAddress()).returned = true;
    presenceOf(unit->ipAddress()).unheardSinceOffline = false;
    m_walkTest->unitBack(unit->ipAddress());
    settleOwedWalkTestUnlock(unit);
    if (powerOnAlert)
        setupAlertLog(0, unit->modelName(), QString::number(unit->deviceID()), NoNumber, NoNumber, NoNumber,
                      NoTextMarker, QString(), QString(), QString(), QString(), TextPowerOn,
                      Alert::ALERT_POWER);
    addNewDeviceToDevlist(unit);
    // Its notification state, and the level interval a restart may have taken,
    // come with the answer to this query.
    if (askAgain && m_connectionController && presenceOf(unit->ipAddress()).probeSentMs < 0)
        sendPresenceQuery(unit);
    // A charger's bays were cleared with its other live values when it went
    // offline; it tells of a bay only when the bay changes, so they are read
    // (a reading of the program's own, as the query above).
    if (m_connectionController && unit->deviceType() == CATEGORY_BATTERY_CHARGER) {
        m_connectionController->sendOwnCommands([this, unit] {
            for (const Channel *channel : unit->getChannels()) {
                if (channel)
                    requestChargerStatus(unit, channel->chargerNo());
            }
        });
    }
}

void DataManager::armConnectionErrorWatch(Device *unit)
{
    // One watch per unit, kept with the presence of its address: a socket
    // error reaches the handling of its own address only, however many units
    // are linked. The watch goes with the first error of that address.
    if (!m_connectionController || !unit)
        return;
    presenceOf(unit->ipAddress()).errorWatch = unit;
    if (!m_connectionErrorLink)
        m_connectionErrorLink = connect(m_connectionController, &ConnectionController::reponseToTCPError,
                                        this, &DataManager::onUnitConnectionError);
}

void DataManager::onUnitConnectionError(QAbstractSocket::SocketError error, const QString &address)
{
    const auto entry = m_presence.find(presenceKey(address));
    if (entry == m_presence.end() || !entry->errorWatch)
        return;
    Device *unit = entry->errorWatch;
    entry->errorWatch.clear();
    SPL_WARN << "TCP Error occurred with errCode = " << int(error) << " on " << address
             << ": the unit's notifications are off until it answers again";
    // A unit that moved to another address since is not this connection's.
    if (presenceKey(unit->ipAddress()) != entry.key())
        return;
    SPL_TRACE << "TCP Error occurred, the unit's notifications are cut";
    // Cut, not the unit's setting: the project keeps what the unit holds.
    unit->setNotificationsLost(true);
    entry->notificationsLost = true;
    // A walk test's unit whose connection broke (a reboot) has lost its
    // panel's lock as well: it is locked again once it answers, however
    // short its silence was.
    if (presenceKey(m_walkTest->currentResult()->ipAddress()) == entry.key())
        m_walkTest->noteConnectionBroken();
    emit walkTestNotificationChanged();
}
