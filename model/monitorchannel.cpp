/*
 * Mirrors one channel and its unit for display on a monitor tile. updateFromDevice and
 * updateFromChannel make the first copy; the slots deviceInfoChanged and channelInfoChanged then
 * follow later changes. Some values emit monitorChannelChanged as soon as they differ, while
 * others only mark a group, and emitPendingChange later sends one signal for each marked group.
 * The tile keeps its own copies of charger bays, and replaced ones live on until that call has
 * sent its signals. updateFromChannel must run before deviceInfoChanged, which finds the tile's
 * channel by the stored rx or charger number.
 */
#include "monitorchannel.h"

#include <QDateTime>

#include "channel.h"
#include "chargerportdata.h"
#include "common/constants.h"
#include "device.h"

#include <algorithm>

MonitorChannel::MonitorChannel(QObject *parent)
    : QObject(parent)
{}

MonitorChannel::~MonitorChannel() = default;

// Emits once per changed value, so copying a device in which three of these values differ emits
// three times.
template <typename T>
void MonitorChannel::assignNow(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    emit monitorChannelChanged();
}

// The value is stored at once, so a getter sees it before the signal goes out. Several changes
// between two ticks give one signal, and so does a value that goes from 5 to 8 and back to 5,
// because the mark stays.
template <typename T>
void MonitorChannel::assignPending(T &field, const T &value, int group)
{
    if (field == value)
        return;
    field = value;
    m_pendingGroups |= group;
}

// Hexadecimal digits may arrive in either case: with "0a" held, "0A" counts as equal, so nothing
// is emitted and the held spelling stays.
void MonitorChannel::assignAddress(QString &field, const QString &value)
{
    if (field.compare(value, Qt::CaseInsensitive) == 0)
        return;
    field = value;
    emit monitorChannelChanged();
}

// --- values that signal at once -------------------------------------------------------

void MonitorChannel::setId(int value)
{
    assignNow(m_id, value);
}

void MonitorChannel::setRx(const QString &value)
{
    // Also the key by which deviceInfoChanged finds a receiver's channel again.
    assignNow(m_rx, value);
}

void MonitorChannel::setChannelName(const QString &value)
{
    assignNow(m_channelName, value);
}

void MonitorChannel::setFrequency(double value)
{
    // 0.0 is turned into -1.0 before the comparison, so setting 0.0 repeatedly emits at most once.
    assignNow(m_frequency, value == 0.0 ? -1.0 : value);
}

void MonitorChannel::setModelName(const QString &value)
{
    assignNow(m_modelName, value);
}

void MonitorChannel::setBandName(const QString &value)
{
    assignNow(m_bandName, value);
}

void MonitorChannel::setChannelID(int value)
{
    assignNow(m_channelID, value);
}

void MonitorChannel::setPinStatus(bool value)
{
    assignNow(m_pinStatus, value);
}

void MonitorChannel::setDeviceType(const QString &value)
{
    assignNow(m_deviceType, value);
}

void MonitorChannel::setDeviceID(int value)
{
    assignNow(m_deviceID, value);
}

void MonitorChannel::setDeviceNwID(int value)
{
    assignNow(m_deviceNwID, value);
}

void MonitorChannel::setLastConStatus(bool value)
{
    assignNow(m_lastConStatus, value);
}

void MonitorChannel::setIsVisible(bool value)
{
    assignNow(m_isVisible, value);
}

void MonitorChannel::setIpAddress(const QString &value)
{
    assignAddress(m_ipAddress, value);
}

void MonitorChannel::setIPMode(int value)
{
    assignNow(m_iPMode, value);
}

void MonitorChannel::setIPSubnetMask(const QString &value)
{
    assignAddress(m_iPSubnetMask, value);
}

void MonitorChannel::setIPGatewayAddress(const QString &value)
{
    assignAddress(m_iPGatewayAddress, value);
}

void MonitorChannel::setMacAddress(const QString &value)
{
    assignAddress(m_macAddress, value);
}

void MonitorChannel::setLedStatus(bool value)
{
    assignNow(m_ledStatus, value);
}

void MonitorChannel::setChannelNum(const QString &value)
{
    assignNow(m_channelNum, value);
}

void MonitorChannel::setGroupNum(const QString &value)
{
    assignNow(m_groupNum, value);
}

void MonitorChannel::setMatchedStatus(int value)
{
    // Reduced to a bool before the comparison, so going from 1 to 2 is no change here.
    assignNow(m_matchedStatus, value != 0);
}

void MonitorChannel::setRemoteNotification(int value)
{
    assignNow(m_remoteNotification, value != 0);
}

void MonitorChannel::setNotificationsLost(bool value)
{
    assignNow(m_notificationsLost, value);
}

void MonitorChannel::setDevicePowerStatus(int value)
{
    assignNow(m_devicePowerStatus, value != 0);
}

void MonitorChannel::setAudioNotification(bool value)
{
    assignNow(m_audioNotification, value);
}

void MonitorChannel::setChargerName(const QString &value)
{
    assignNow(m_chargerName, value);
}

void MonitorChannel::setRemoteChargeRateNotification(bool value)
{
    assignNow(m_remoteChargeRateNotification, value);
}

void MonitorChannel::setRemoteChargeTimeNotification(bool value)
{
    assignNow(m_remoteChargeTimeNotification, value);
}

// --- values that wait for the monitor timer -----------------------------------------------

void MonitorChannel::setTxPower(double value)
{
    assignPending(m_txPower, value, TransmitterGroup);
}

void MonitorChannel::setAudioValue(int value)
{
    assignPending(m_audioValue, value, LevelGroup);
    // Remembers the loudest level since the last tick, as m_audioValue keeps only the latest: 40
    // followed by 10 leaves 10 there and at least 40 here.
    m_highestAudioOfTick = std::max(m_highestAudioOfTick, value);
}

void MonitorChannel::setRxValueA(int value)
{
    assignPending(m_rxValueA, value, LevelGroup);
}

void MonitorChannel::setRxValueB(int value)
{
    assignPending(m_rxValueB, value, LevelGroup);
}

void MonitorChannel::setMicStatus(int value)
{
    assignPending(m_micStatus, value, TransmitterGroup);
}

void MonitorChannel::setLock(int value)
{
    assignPending(m_lock, value, TransmitterGroup);
}

void MonitorChannel::setHPF(int value)
{
    assignPending(m_hpf, value, TransmitterGroup);
}

void MonitorChannel::setRfPower(int value)
{
    assignPending(m_rfPower, value, TransmitterGroup);
}

void MonitorChannel::setBattRemain(int value)
{
    assignPending(m_battRemain, value, BatteryGroup);
}

void MonitorChannel::setBattType(int value)
{
    assignPending(m_battType, value, BatteryGroup);
}

void MonitorChannel::setGain(int value)
{
    assignPending(m_gain, value, TransmitterGroup);
}

void MonitorChannel::setToneEnable(int value)
{
    assignPending(m_toneEnable, value, TransmitterGroup);
}

void MonitorChannel::setToneDataEnable(int value)
{
    assignPending(m_toneDataEnable, value, TransmitterGroup);
}

void MonitorChannel::setAntSelected(int value)
{
    assignPending(m_antSelected, value, LevelGroup);
}

void MonitorChannel::setReceiverOutputType(int value)
{
    assignPending(m_receiverOutputType, value, TransmitterGroup);
}

void MonitorChannel::setChargerNo(int value)
{
    assignPending(m_chargerNo, value, ChargerGroup);
}

void MonitorChannel::setChargerStatus(int value)
{
    assignPending(m_chargerStatus, value, ChargerGroup);
}

void MonitorChannel::setChargerErrStatus(int value)
{
    assignPending(m_chargerErrStatus, value, ChargerGroup);
}

void MonitorChannel::setNumOfConnectedCharger(int value)
{
    assignPending(m_numOfConnectedCharger, value, ChargerGroup);
}

void MonitorChannel::setAudioMuteStatus(int value)
{
    assignPending(m_audioMute, value, TransmitterGroup);
}

// Turns the marks gathered since the last call into at most one signal per group. Without marks it
// returns at once.
void MonitorChannel::emitPendingChange()
{
    const int groups = m_pendingGroups;
    if (groups == 0)
        return;
    // Cleared before the signals go out, so a slot that sets a value marks its group for the next
    // call. Clearing afterwards would lose that mark.
    m_pendingGroups = 0;
    if (groups & LevelGroup) {
        if (!m_keptPeaks.isEmpty()) {
            // A loud level replaced by a quieter one before this tick is a
            // peak all the same: the holds take it first.
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            // With 40 and then 10 in one tick, a hold at level 5 is given 40 first and then,
            // unless its level is 10 by then, 10 with the same time. A hold already at 40 skips
            // the first step.
            for (PeakHold &hold : m_keptPeaks) {
                if (m_highestAudioOfTick > m_audioValue && hold.level != m_highestAudioOfTick)
                    hold.take(now, m_highestAudioOfTick);
                if (hold.level != m_audioValue)
                    hold.take(now, m_audioValue);
            }
        }
        // The next tick starts from the level still present. Left at the old maximum, the same
        // peak would be offered to the holds again on later ticks.
        m_highestAudioOfTick = m_audioValue;
        emit levelChanged();
    }
    if (groups & BatteryGroup)
        emit batteryChanged();
    if (groups & TransmitterGroup)
        emit transmitterChanged();
    if (groups & ChargerGroup)
        emit chargerChanged();
    // The screens have been told to read the new bay list: the old one can go.
    deleteRetiredPorts();
}

// Replaces the holds kept so far; an empty list ends the keeping. While holds are here,
// emitPendingChange feeds them with the audio levels.
void MonitorChannel::keepPeaks(const QVariantList &holds)
{
    m_keptPeaks.clear();
    m_keptPeaks.reserve(holds.size());
    for (const QVariant &hold : holds)
        m_keptPeaks.append(PeakHold::fromMap(hold.toMap()));
}

// Hands the holds back in the map form keepPeaks accepts and empties the list, so
// emitPendingChange stops feeding them. A second call returns an empty list.
QVariantList MonitorChannel::takeKeptPeaks()
{
    QVariantList holds;
    holds.reserve(m_keptPeaks.size());
    for (const PeakHold &hold : qAsConst(m_keptPeaks))
        holds.append(hold.toMap());
    m_keptPeaks.clear();
    m_keptPeaks.squeeze();
    return holds;
}

// --- charger bays ----------------------------------------------------------------------------

QVariant MonitorChannel::chargerPortLst() const
{
    QVariantList list;
    list.reserve(m_chargerPorts.size());
    // Passed as QObject pointers so that QML can read the properties. The bays remain children of
    // this object, and a pointer is valid only until its bay is retired and deleted.
    for (ChargerPortData *port : m_chargerPorts)
        list.append(QVariant::fromValue<QObject *>(port));
    return list;
}

// Bays are matched by position, not by port number. With an equal count the held objects are
// updated in place, so pointers the screens already have stay valid. With another count all are
// replaced: 2 held and 3 given retires both and makes 3 new copies.
void MonitorChannel::updateChargerPorts(const QList<ChargerPortData *> &ports)
{
    if (ports.size() == m_chargerPorts.size()) {
        for (int i = 0; i < ports.size(); ++i) {
            const ChargerPortData *source = ports.at(i);
            ChargerPortData *held = m_chargerPorts.at(i);
            // A null source leaves the held bay as it is, and a bay needs no copy from itself.
            if (!source || held == source)
                continue;
            bool changed = false;
            // Calls the setter only on a difference and notes it, so a bay with equal values does
            // not cause a chargerChanged.
            auto update = [&changed, held](int current, int wanted, void (ChargerPortData::*setter)(int)) {
                if (current != wanted) {
                    (held->*setter)(wanted);
                    changed = true;
                }
            };
            update(held->portNumber(), source->portNumber(), &ChargerPortData::setPortNumber);
            update(held->portStatus(), source->portStatus(), &ChargerPortData::setPortStatus);
            update(held->errStatus(), source->errStatus(), &ChargerPortData::setErrStatus);
            update(held->chargerStatus(), source->chargerStatus(), &ChargerPortData::setChargerStatus);
            update(held->chargerRate(), source->chargerRate(), &ChargerPortData::setChargerRate);
            update(held->chargerTime(), source->chargerTime(), &ChargerPortData::setChargerTime);
            if (changed)
                m_pendingGroups |= ChargerGroup;
        }
        return;
    }

    // Kept alive for now, since the screens may use the old bays until chargerChanged makes them
    // read the new list.
    m_retiredPorts.append(m_chargerPorts);
    m_chargerPorts.clear();
    for (const ChargerPortData *source : ports) {
        auto *copy = new ChargerPortData(this);
        copy->copyFrom(source);
        m_chargerPorts.append(copy);
    }
    // This mark also gets the retired bays deleted, because emitPendingChange returns early when
    // no group is marked.
    m_pendingGroups |= ChargerGroup;
}

void MonitorChannel::deleteRetiredPorts()
{
    // deleteLater waits for the event loop, so code still running on a bay can finish first.
    for (ChargerPortData *port : qAsConst(m_retiredPorts))
        port->deleteLater();
    m_retiredPorts.clear();
}

// --- copies from the channel and the unit -------------------------------------------------

void MonitorChannel::copyLiveValues(const Channel *channel)
{
    // These five setters only mark groups, so nothing is emitted here. The channel is used
    // unchecked; callers must rule out null.
    setRxValueA(channel->rxValueA());
    setRxValueB(channel->rxValueB());
    setGain(channel->liveGain());
    setAudioValue(channel->audioValue());
    setAudioMuteStatus(channel->audioMute());
}

void MonitorChannel::updateFromDevice(const Device *device)
{
    if (!device)
        return;
    setModelName(device->modelName());
    setBandName(device->bandName());
    setDeviceType(device->deviceType());
    // Easily mixed up: the unit's id() goes to deviceID, while its deviceID() goes to deviceNwID
    // further down.
    setDeviceID(device->id());
    setIpAddress(device->ipAddress());
    setIPSubnetMask(device->ipSubnetMask());
    setIPGatewayAddress(device->ipGatewayAddress());
    setMacAddress(device->macAddress());
    setIPMode(device->ipMode());
    setLedStatus(device->ledSignal());
    setMatchedStatus(device->matchedStatus());
    setAudioNotification(device->remoteAudioLevel());
    setRemoteNotification(device->remoteNotificationSetting());
    setNotificationsLost(device->notificationsLost());
    setDevicePowerStatus(device->devicePowerStatus());
    setDeviceNwID(device->deviceID());
    setNumOfConnectedCharger(device->getChannels().size());
    setRemoteChargeRateNotification(device->remoteChargeRateNotification());
    setRemoteChargeTimeNotification(device->remoteChargeTimeNotification());
}

// Stores rx and, through copyChannelState, the charger number, which deviceInfoChanged needs to
// recognise this tile's channel. The id, rx and transmit power are copied only here.
void MonitorChannel::updateFromChannel(const Channel *channel)
{
    if (!channel)
        return;
    setChannelID(channel->id());
    setRx(channel->rx());
    setTxPower(channel->txPower());
    copyChannelState(channel);
}

// Depends on sender(), so it works as a slot for a Channel's signals; with no Channel as sender it
// returns without effect.
void MonitorChannel::channelInfoChanged()
{
    const auto *channel = qobject_cast<const Channel *>(sender());
    if (!channel)
        return;
    copyChannelState(channel);
    // Set here and not in copyChannelState, so the relinking in deviceInfoChanged leaves the LED
    // state alone.
    setLedStatus(channel->ledSignal());
}

// The names, frequency, group and channel number signal at once if they differ; the other values,
// bays included, wait for emitPendingChange.
void MonitorChannel::copyChannelState(const Channel *channel)
{
    setChannelName(channel->channelName());
    setFrequency(channel->frequency());
    setGroupNum(channel->group());
    setChannelNum(channel->channel());
    copyLiveValues(channel);
    setBattRemain(channel->battRemain());
    setMicStatus(channel->micStatus());
    setToneEnable(channel->toneEnable());
    setToneDataEnable(channel->toneDataEnable());
    setReceiverOutputType(channel->receiverOutputType());
    setAntSelected(channel->antSelected());
    setRfPower(channel->liveRfPower());
    setHPF(channel->liveHpf());
    setLock(channel->liveLock());
    setBattType(channel->battType());
    setChargerName(channel->chargerName());
    setChargerNo(channel->chargerNo());
    setChargerStatus(channel->chargerStatus());
    setChargerErrStatus(channel->chargerErrStatus());
    updateChargerPorts(channel->getChargerPortList());
}

void MonitorChannel::deviceInfoChanged()
{
    const auto *device = qobject_cast<const Device *>(sender());
    if (!device)
        return;
    setMatchedStatus(device->matchedStatus());
    setAudioNotification(device->remoteAudioLevel());
    setModelName(device->modelName());
    setBandName(device->bandName());
    setRemoteNotification(device->remoteNotificationSetting());
    setNotificationsLost(device->notificationsLost());
    setIpAddress(device->ipAddress());
    setIPGatewayAddress(device->ipGatewayAddress());
    setIPMode(device->ipMode());
    setIPSubnetMask(device->ipSubnetMask());
    setDeviceID(device->id());
    setMacAddress(device->macAddress());
    setDeviceNwID(device->deviceID());
    setRemoteChargeRateNotification(device->remoteChargeRateNotification());
    setRemoteChargeTimeNotification(device->remoteChargeTimeNotification());
    setDevicePowerStatus(device->devicePowerStatus());

    // Link again to this tile's channel of the unit, and take its state: a
    // merge replaces a charger's bays by new ones that already hold the values
    // read from the charger, so no later change of theirs would bring them.
    const bool charger = device->deviceType() == CATEGORY_BATTERY_CHARGER;
    const QList<Channel *> channels = device->getChannels();
    for (Channel *channel : channels) {
        if (!channel)
            continue;
        // A charger's channel is known by its number and a receiver's by its rx. The first match
        // ends the search.
        const bool mine = charger ? channel->chargerNo() == m_chargerNo : channel->rx() == m_rx;
        if (!mine)
            continue;
        // This slot can run many times for the same channel. Without UniqueConnection each run
        // would add another link, and one channel change would then call channelInfoChanged
        // repeatedly.
        connect(channel, &Channel::channelChanged, this, &MonitorChannel::channelInfoChanged,
                Qt::UniqueConnection);
        connect(channel, &Channel::emitToMonitorChannels, this, &MonitorChannel::channelInfoChanged,
                Qt::UniqueConnection);
        copyChannelState(channel);
        break;
    }
    // Counts the whole list, whether or not one of its channels matched this tile.
    setNumOfConnectedCharger(channels.size());
}
