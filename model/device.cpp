#include "device.h"

#include "cellelement.h"
#include "channel.h"
#include "masterrx.h"
#include "tag.h"

#include <atomic>

namespace {

// Stores value when it differs from field; true when it did.
template <typename T>
bool changed(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

template <typename T>
QVariant toVariantList(const QList<T *> &objects)
{
    QVariantList list;
    for (T *object : objects)
        list.append(QVariant::fromValue(static_cast<QObject *>(object)));
    return list;
}

// Raised whenever any unit's address changes; lists that index their units by
// address rebuild the index when it moved.
std::atomic<quint64> g_addressGeneration{0};

} // namespace

quint64 Device::addressGeneration()
{
    return g_addressGeneration.load(std::memory_order_acquire);
}

Device::Device(QObject *parent)
    : QObject(parent)
    , m_groupChannel(new GroupChannel(nullptr))
{}

Device::~Device()
{
    delete m_groupChannel;
}

// ---- properties -----------------------------------------------------------------

#define SPL_DEVICE_SETTER(Type, name, member)                                                                \
    void Device::name(Type value)                                                                            \
    {                                                                                                        \
        if (changed(member, value))                                                                          \
            emit deviceChanged();                                                                            \
    }

SPL_DEVICE_SETTER(int, setId, m_id)
SPL_DEVICE_SETTER(bool, setMatchedStatus, m_matchedStatus)
SPL_DEVICE_SETTER(int, setDeviceID, m_deviceID)
SPL_DEVICE_SETTER(const QString &, setDeviceType, m_deviceType)
SPL_DEVICE_SETTER(const QString &, setManufactureName, m_manufactureName)
SPL_DEVICE_SETTER(const QString &, setModelName, m_modelName)
SPL_DEVICE_SETTER(const QString &, setBandName, m_bandName)
SPL_DEVICE_SETTER(const QString &, setMode, m_mode)

void Device::setIpAddress(const QString &value)
{
    if (!changed(m_ipAddress, value))
        return;
    g_addressGeneration.fetch_add(1, std::memory_order_release);
    emit deviceChanged();
}

SPL_DEVICE_SETTER(bool, setUnmatchedInit, m_unmatchedInit)
SPL_DEVICE_SETTER(bool, setSelected, m_selected)
SPL_DEVICE_SETTER(bool, setSelectedRx, m_selectedRx)
SPL_DEVICE_SETTER(bool, setSelectedRxUserScan, m_selectedRxUserScan)
SPL_DEVICE_SETTER(int, setIpMode, m_ipMode)
SPL_DEVICE_SETTER(const QString &, setIpSubnetMask, m_ipSubnetMask)
SPL_DEVICE_SETTER(const QString &, setIpGatewayAddress, m_ipGatewayAddress)
SPL_DEVICE_SETTER(int, setRemotePortNumber, m_remotePortNumber)
SPL_DEVICE_SETTER(bool, setNotificationsLost, m_notificationsLost)
SPL_DEVICE_SETTER(bool, setRemoteAudioLevel, m_remoteAudioLevel)
SPL_DEVICE_SETTER(bool, setRemoteChargeRateNotification, m_remoteChargeRateNotification)
SPL_DEVICE_SETTER(bool, setRemoteChargeTimeNotification, m_remoteChargeTimeNotification)
SPL_DEVICE_SETTER(const QString &, setRemoteMulticastIPAddress, m_remoteMulticastIPAddress)
SPL_DEVICE_SETTER(int, setRemoteMulticastPortNumber, m_remoteMulticastPortNumber)
SPL_DEVICE_SETTER(bool, setSyslogEnable, m_syslogEnable)
SPL_DEVICE_SETTER(bool, setAllowDiscoveryEnable, m_allowDiscoveryEnable)
SPL_DEVICE_SETTER(bool, setNtpEnable, m_ntpEnable)
SPL_DEVICE_SETTER(const QString &, setNtpServerAddress, m_ntpServerAddress)
SPL_DEVICE_SETTER(int, setNtpPortNumber, m_ntpPortNumber)
SPL_DEVICE_SETTER(int, setNtpTimeZone, m_ntpTimeZone)
SPL_DEVICE_SETTER(bool, setNtpDaylightSavingTime, m_ntpDaylightSavingTime)
SPL_DEVICE_SETTER(const QString &, setNtpStartDate, m_ntpStartDate)
SPL_DEVICE_SETTER(const QString &, setNtpEndDate, m_ntpEndDate)
SPL_DEVICE_SETTER(int, setAntenaPower, m_antenaPower)
SPL_DEVICE_SETTER(int, setDisplayBrightness, m_displayBrightness)
SPL_DEVICE_SETTER(int, setUserAccess, m_userAccess)
SPL_DEVICE_SETTER(int, setReceiverLock, m_receiverLock)
SPL_DEVICE_SETTER(bool, setIsSimple, m_isSimple)
SPL_DEVICE_SETTER(bool, setIsUnDetectedSimple, m_isUnDetectedSimple)
SPL_DEVICE_SETTER(int, setMixOut, m_mixOut)
SPL_DEVICE_SETTER(const QString &, setMacAddress, m_macAddress)
SPL_DEVICE_SETTER(bool, setIsFromUDD, m_isFromUDD)
SPL_DEVICE_SETTER(bool, setDevicePowerStatus, m_devicePowerStatus)

void Device::setRemoteNotification(bool value)
{
    // The setting told or read from the unit: notifications it sends.
    const bool settingChanged = changed(m_remoteNotification, value);
    const bool cutEnded = changed(m_notificationsLost, false);
    if (settingChanged || cutEnded)
        emit deviceChanged();
}

#undef SPL_DEVICE_SETTER

void Device::setDeviceMCUVer(const QString &value)
{
    if (changed(m_deviceMCUVer, value))
        emit deviceMCUVerChanged();
}

void Device::setDeviceFPGAVer(const QString &value)
{
    if (changed(m_deviceFPGAVer, value))
        emit deviceFPGAVerChanged();
}

void Device::setDeviceFWVer(const QString &value)
{
    if (changed(m_deviceFWVer, value))
        emit deviceFWVerChanged();
}

void Device::setDeviceDSPVer(const QString &value)
{
    if (changed(m_deviceDSPVer, value))
        emit deviceDSPVerChanged();
}

QVariant Device::tags() const
{
    return toVariantList(m_tags);
}

QVariant Device::channelsList() const
{
    return toVariantList(m_channels);
}

QVariant Device::groupChannelItem() const
{
    return QVariant::fromValue(static_cast<QObject *>(m_groupChannel));
}

bool Device::ledSignal() const
{
    // The primary charger's state, else the last channel's; false without channels.
    for (const Channel *channel : m_channels) {
        if (channel->isPrimaryCharger())
            return channel->ledSignal();
    }
    return m_channels.isEmpty() ? false : m_channels.constLast()->ledSignal();
}

void Device::setLedSignal(bool value)
{
    for (Channel *channel : qAsConst(m_channels))
        channel->setLedSignal(value);
    emit deviceChanged();
}

QString Device::chargerLabelName() const
{
    for (const Channel *channel : m_channels) {
        if (channel->chargerNo() == 1)
            return channel->chargerName();
    }
    return QString();
}

void Device::setChargerLabelName(const QString &value)
{
    for (Channel *channel : qAsConst(m_channels))
        channel->setChargerName(value);
}

// ---- channels ---------------------------------------------------------------------

void Device::addChannel(Channel *channel)
{
    if (!channel)
        return;
    m_channels.append(channel);
    m_addedChannels.append(channel);
    emit deviceChanged();
}

void Device::setChannelsList(const QList<Channel *> &channels)
{
    m_channels.clear();
    for (Channel *channel : channels) {
        if (!channel)
            continue;
        channel->setParent(this);
        m_channels.append(channel);
    }
    emit deviceChanged();
}

void Device::clearChannels()
{
    m_channels.clear();
    m_addedChannels.clear();
}

Channel *Device::channelAt(int index) const
{
    return index >= 0 && index < m_channels.size() ? m_channels.at(index) : nullptr;
}

Channel *Device::findChannelById(int id) const
{
    for (Channel *channel : m_channels) {
        if (channel->id() == id)
            return channel;
    }
    return nullptr;
}

Channel *Device::findChannelByRx(const QString &rx) const
{
    for (Channel *channel : m_channels) {
        if (channel->rx() == rx)
            return channel;
    }
    return nullptr;
}

Channel *Device::findChannelByChargerNo(int chargerNo) const
{
    for (Channel *channel : m_channels) {
        if (channel->chargerNo() == chargerNo)
            return channel;
    }
    return nullptr;
}

void Device::selectAllChannels(bool value)
{
    for (Channel *channel : qAsConst(m_channels))
        channel->setSelected(value);
}

void Device::copyTxParametersToChannels(const QList<Channel *> &source)
{
    for (int i = 0; i < source.size() && i < m_channels.size(); ++i) {
        const Channel *from = source.at(i);
        Channel *to = m_channels.at(i);
        if (!from)
            continue;
        to->setFrequencyTX(from->frequencyTX());
        to->setChannelNameTX(from->channelNameTX());
        to->setMicInstTx(from->micInstTx());
        to->setRfPower(from->rfPower());
        to->setGain(from->gain());
        to->setSens(from->sens());
        to->setHpf(from->hpf());
        to->setLock(from->lock());
        to->setBattery(from->battery());
    }
}

void Device::resetRX(int index, MasterRX *tpl)
{
    Channel *channel = channelAt(index);
    if (!channel || !tpl)
        return;
    channel->setGroup(tpl->group());
    channel->setChannel(tpl->channel());
    channel->setChannelName(tpl->channelName());
    channel->setReceiverLevel(tpl->receiverLevel());
    channel->setSquelchAuto(tpl->squelchAuto());
    channel->setAutoThreshold(tpl->autoThreshold());
    channel->setManualThresholdLevel(tpl->manualThresholdLevel());
    channel->setFrequency(channel->defaultFreq());
    channel->setFrequencyBackup(tpl->frequencyBackup());
    channel->setGroupBackup(tpl->groupBackup());
    channel->setChannelBackup(tpl->channelBackup());
    channel->setAfMeter(tpl->afMeter());
    channel->setAES256(tpl->aES256());
    channel->setRfMode(tpl->rfMode());
    channel->setUserPIN(tpl->userPIN());
    channel->setReceiverOutputType(tpl->receiverOutputType());
}

void Device::resetChannelsState(bool keep)
{
    for (Channel *channel : qAsConst(m_channels))
        channel->resetLiveValues(keep);
    emit deviceChanged();
}

// ---- tags and filters ----------------------------------------------------------------

void Device::addTag(Tag *tag)
{
    if (!tag || m_tags.size() >= MaxTags)
        return;
    for (const Tag *held : qAsConst(m_tags)) {
        if (held->tagID() == tag->tagID())
            return;
    }
    m_tags.append(tag);
    emit deviceChanged();
}

void Device::removeTag(int tagID)
{
    for (int i = 0; i < m_tags.size(); ++i) {
        if (m_tags.at(i)->tagID() == tagID) {
            m_tags.removeAt(i);
            emit deviceChanged();
            return;
        }
    }
}

bool Device::hasTag(const Tag *tag) const
{
    if (m_tags.isEmpty()) {
        bool anyChannelTagged = false;
        for (const Channel *channel : m_channels)
            anyChannelTagged = anyChannelTagged || !channel->getTags().isEmpty();
        if (!anyChannelTagged)
            return true; // an untagged unit passes every tag filter
    }
    if (!tag)
        return false;
    for (const Tag *held : m_tags) {
        if (held->tagName() == tag->tagName() && held->tagColor() == tag->tagColor())
            return true;
    }
    for (const Channel *channel : m_channels) {
        if (channel->containsTag(tag))
            return true;
    }
    return false;
}

bool Device::hasChannelOfMultiPoint(int mpCode) const
{
    for (const Channel *channel : m_channels) {
        if (channel->matchesMultiPoint(mpCode))
            return true;
    }
    return false;
}

// ---- status ----------------------------------------------------------------------------

void Device::setAntennaDcOverload(int entry0, int antennaA, int antennaB)
{
    m_antennaDcOverload = {entry0, antennaA, antennaB};
}

void Device::emitDeviceChanged()
{
    emit deviceChanged();
}

void Device::onResponseToTCPError(QAbstractSocket::SocketError error)
{
    emit reponseToTCPError(m_ipAddress, error);
}

void Device::releaseIfUnowned(Device *device)
{
    if (device && !device->parent())
        device->deleteLater();
}
