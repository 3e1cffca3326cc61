#include "devicesettingssummary.h"

#include "cellelement.h"
#include "channel.h"
#include "chargerportdata.h"
#include "common/constants.h"
#include "common/frequencyunits.h"
#include "common/trace.h"
#include "device.h"
#include "groupchannel.h"

#include <QSet>
#include <QVariant>

#include <algorithm>
#include <functional>

namespace {

// One field of a record as the summary reads and writes it: values travel as
// QVariant (int, double, bool or QString).
template <typename Record>
struct Field
{
    const char *name;
    std::function<QVariant(const Record *)> get;
    std::function<void(Record *, const QVariant &)> set;
    QVariant marker;
};

template <typename Record, typename T>
Field<Record> field(const char *name, T (Record::*getter)() const, void (Record::*setter)(T), T marker)
{
    return {name, [getter](const Record *r) { return QVariant::fromValue((r->*getter)()); },
            [setter](Record *r, const QVariant &v) { (r->*setter)(v.value<T>()); },
            QVariant::fromValue(marker)};
}

template <typename Record>
Field<Record> textField(const char *name, QString (Record::*getter)() const,
                        void (Record::*setter)(const QString &))
{
    return {name, [getter](const Record *r) { return QVariant((r->*getter)()); },
            [setter](Record *r, const QVariant &v) { (r->*setter)(v.toString()); }, QVariant(Blank_String)};
}

// The receiver fields of the summary, in the order they are collected.
const QList<Field<Device>> &deviceFields()
{
    using D = Device;
    static const QList<Field<Device>> fields = {
        field<D, int>("deviceID", &D::deviceID, &D::setDeviceID, -1),
        textField<D>("modelName", &D::modelName, &D::setModelName),
        textField<D>("bandName", &D::bandName, &D::setBandName),
        textField<D>("ipAddress", &D::ipAddress, &D::setIpAddress),
        textField<D>("macAddress", &D::macAddress, &D::setMacAddress),
        field<D, int>("ipMode", &D::ipMode, &D::setIpMode, -1),
        textField<D>("ipSubnetMask", &D::ipSubnetMask, &D::setIpSubnetMask),
        textField<D>("ipGatewayAddress", &D::ipGatewayAddress, &D::setIpGatewayAddress),
        field<D, int>("remotePortNumber", &D::remotePortNumber, &D::setRemotePortNumber, -1),
        field<D, bool>("remoteNotification", &D::remoteNotification, &D::setRemoteNotification, false),
        field<D, bool>("remoteAudioLevel", &D::remoteAudioLevel, &D::setRemoteAudioLevel, false),
        textField<D>("remoteMulticastIPAddress", &D::remoteMulticastIPAddress,
                     &D::setRemoteMulticastIPAddress),
        field<D, int>("remoteMulticastPortNumber", &D::remoteMulticastPortNumber,
                      &D::setRemoteMulticastPortNumber, -1),
        field<D, bool>("syslogEnable", &D::syslogEnable, &D::setSyslogEnable, false),
        field<D, bool>("allowDiscoveryEnable", &D::allowDiscoveryEnable, &D::setAllowDiscoveryEnable, false),
        field<D, bool>("ntpEnable", &D::ntpEnable, &D::setNtpEnable, false),
        textField<D>("ntpServerAddress", &D::ntpServerAddress, &D::setNtpServerAddress),
        field<D, int>("ntpPortNumber", &D::ntpPortNumber, &D::setNtpPortNumber, -1),
        field<D, int>("ntpTimeZone", &D::ntpTimeZone, &D::setNtpTimeZone, -1),
        field<D, bool>("ntpDaylightSavingTime", &D::ntpDaylightSavingTime, &D::setNtpDaylightSavingTime,
                       false),
        textField<D>("ntpStartDate", &D::ntpStartDate, &D::setNtpStartDate),
        textField<D>("ntpStartTime", &D::ntpStartTime, &D::setNtpStartTime),
        textField<D>("ntpEndDate", &D::ntpEndDate, &D::setNtpEndDate),
        textField<D>("ntpEndTime", &D::ntpEndTime, &D::setNtpEndTime),
        textField<D>("deviceMCUVer", &D::deviceMCUVer, &D::setDeviceMCUVer),
        textField<D>("deviceFPGAVer", &D::deviceFPGAVer, &D::setDeviceFPGAVer),
        textField<D>("deviceDSPVer", &D::deviceDSPVer, &D::setDeviceDSPVer),
        textField<D>("deviceFWVer", &D::deviceFWVer, &D::setDeviceFWVer),
        field<D, int>("antenaPower", &D::antenaPower, &D::setAntenaPower, -1),
        field<D, int>("displayBrightness", &D::displayBrightness, &D::setDisplayBrightness, -1),
        field<D, int>("userAccess", &D::userAccess, &D::setUserAccess, -1),
        field<D, int>("receiverLock", &D::receiverLock, &D::setReceiverLock, -1),
        textField<D>("deviceType", &D::deviceType, &D::setDeviceType),
        field<D, int>("mixOut", &D::mixOut, &D::setMixOut, -1),
    };
    return fields;
}

// The receiver channel fields of the summary.
const QList<Field<Channel>> &channelFields()
{
    using C = Channel;
    static const QList<Field<Channel>> fields = {
        textField<C>("rx", &C::rx, &C::setRx),
        textField<C>("channelName", &C::channelName, &C::setChannelName),
        field<C, double>("frequency", &C::frequency, &C::setFrequency, FrequencyUnits::NotSet),
        textField<C>("group", &C::group, &C::setGroup),
        textField<C>("channel", &C::channel, &C::setChannel),
        field<C, int>("receiverLevel", &C::receiverLevel, &C::setReceiverLevel, -1),
        field<C, bool>("squelchAuto", &C::squelchAuto, &C::setSquelchAuto, false),
        field<C, int>("autoThreshold", &C::autoThreshold, &C::setAutoThreshold, -1),
        field<C, int>("manualThresholdLevel", &C::manualThresholdLevel, &C::setManualThresholdLevel, -1),
        field<C, bool>("backupFrequency", &C::backupFrequency, &C::setBackupFrequency, false),
        field<C, double>("frequencyBackup", &C::frequencyBackup, &C::setFrequencyBackup,
                         FrequencyUnits::NotSet),
        textField<C>("groupBackup", &C::groupBackup, &C::setGroupBackup),
        textField<C>("channelBackup", &C::channelBackup, &C::setChannelBackup),
        field<C, int>("afMeter", &C::afMeter, &C::setAfMeter, -1),
        field<C, int>("frequencyTX", &C::frequencyTX, &C::setFrequencyTX, -1),
        field<C, int>("channelNameTX", &C::channelNameTX, &C::setChannelNameTX, -1),
        field<C, int>("rfPower", &C::rfPower, &C::setRfPower, -1),
        field<C, int>("gain", &C::gain, &C::setGain, -1),
        field<C, int>("sens", &C::sens, &C::setSens, -1),
        field<C, int>("hpf", &C::hpf, &C::setHpf, -1),
        field<C, int>("lock", &C::lock, &C::setLock, -1),
        field<C, int>("battery", &C::battery, &C::setBattery, -1),
        field<C, int>("micInstTx", &C::micInstTx, &C::setMicInstTx, -1),
        field<C, int>("aES256", &C::aES256, &C::setAES256, -1),
        field<C, int>("receiverOutputType", &C::receiverOutputType, &C::setReceiverOutputType, -1),
        field<C, int>("rfMode", &C::rfMode, &C::setRfMode, -1),
        // The PIN is a secret: it is never traced.
        textField<C>("userPIN", &C::userPIN, &C::setUserPIN),
        field<C, int>("mp", &C::mp, &C::setMp, 0),
    };
    return fields;
}

bool isSecretField(const char *name)
{
    return qstrcmp(name, "userPIN") == 0;
}

// Ascending order of one field's values: texts by character code, numbers by
// value, false before true.
bool lessThan(const QVariant &a, const QVariant &b)
{
    switch (a.userType()) {
    case QMetaType::Bool:
        return !a.toBool() && b.toBool();
    case QMetaType::Int:
        return a.toInt() < b.toInt();
    case QMetaType::Double:
        return a.toDouble() < b.toDouble();
    default:
        return a.toString() < b.toString();
    }
}

// Exact equality (doubles without tolerance, texts case-sensitive).
bool sameValue(const QVariant &a, const QVariant &b)
{
    switch (a.userType()) {
    case QMetaType::Bool:
        return a.toBool() == b.toBool();
    case QMetaType::Int:
        return a.toInt() == b.toInt();
    case QMetaType::Double:
        return a.toDouble() == b.toDouble();
    default:
        return a.toString() == b.toString();
    }
}

QList<QVariant> distinctSorted(QList<QVariant> values)
{
    std::sort(values.begin(), values.end(), lessThan);
    QList<QVariant> distinct;
    for (const QVariant &value : qAsConst(values)) {
        if (distinct.isEmpty() || !sameValue(distinct.constLast(), value))
            distinct.append(value);
    }
    return distinct;
}

// Sets a field to the shared value, or to its marker when the values differ.
// The read-back compare lets a setter's normalisation merge values.
template <typename Record>
void setSharedOrMarker(Record *record, const Field<Record> &f, const QList<QVariant> &values)
{
    const QList<QVariant> distinct = distinctSorted(values);
    if (distinct.isEmpty())
        return;
    f.set(record, distinct.constFirst());
    for (int i = 1; i < distinct.size(); ++i) {
        if (!sameValue(f.get(record), distinct.at(i))) {
            f.set(record, f.marker);
            break;
        }
    }
    if (isSecretField(f.name))
        SPL_TRACE << f.name << " set";
    else
        SPL_TRACE << f.name << " = " << f.get(record).toString();
}

bool isCharger(const Device *device)
{
    return device->deviceType() == CATEGORY_BATTERY_CHARGER;
}

// The devices of the list whose id is among the ids, in list order.
QList<Device *> listedDevices(const QList<Device *> &devices, const QList<int> &ids)
{
    QList<Device *> listed;
    for (Device *device : devices) {
        if (device && ids.contains(device->id()))
            listed.append(device);
    }
    return listed;
}

QList<Device *> listedReceivers(const QList<Device *> &devices, const QList<int> &ids)
{
    QList<Device *> receivers;
    for (Device *device : listedDevices(devices, ids)) {
        if (!isCharger(device))
            receivers.append(device);
    }
    return receivers;
}

Device *findById(const QList<Device *> &devices, int id)
{
    for (Device *device : devices) {
        if (device && device->id() == id)
            return device;
    }
    return nullptr;
}

bool holdsSameCell(const QList<CellElement *> &cells, const CellElement *cell)
{
    for (const CellElement *other : cells) {
        if (other && other->indexGroup() == cell->indexGroup() &&
            other->indexChannel() == cell->indexChannel() && other->freqValue() == cell->freqValue())
            return true;
    }
    return false;
}

QList<CellElement *> copiesOf(const QList<CellElement *> &cells)
{
    QList<CellElement *> copies;
    for (const CellElement *cell : cells) {
        if (cell)
            copies.append(new CellElement(cell->indexGroup(), cell->indexChannel(), cell->freqValue()));
    }
    return copies;
}

// A 1-based channel text as a 0-based index; -1 when it is none.
int channelIndexOfText(const QString &text)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok, 10);
    return ok && number >= 1 ? number - 1 : -1;
}

// One assignment (main or backup) of a channel checked against the unit's
// table. True when a text became "--".
bool checkAssignment(Device *device, const QStringList &groups, QString group, QString channel,
                     const std::function<void(const QString &, const QString &)> &setTexts,
                     const std::function<void(double)> &setFrequency)
{
    if (!groups.contains(group)) {
        setTexts(NONE_DISPLAY_STRING, NONE_DISPLAY_STRING);
        return true;
    }
    if (channel == NONE_DISPLAY_STRING)
        return false;
    const int groupIndex = DeviceSettingsSummary::groupIndexOfText(device->modelName(), group);
    const QStringList channels = device->getListChannelOfGroup(groupIndex).toStringList();
    SPL_TRACE << "group " << group << " index " << groupIndex << " channels " << channels.join(',');
    if (!channels.contains(channel)) {
        setTexts(group, NONE_DISPLAY_STRING);
        return true;
    }
    const double mhz = device->getValueFrequencyOfGroupChannel(groupIndex, channelIndexOfText(channel));
    // A disabled group gives no frequency; the channel keeps its own then.
    if (FrequencyUnits::isSet(mhz))
        setFrequency(mhz);
    return false;
}

} // namespace

DeviceSettingsSummary::DeviceSettingsSummary(QObject *owner)
    : m_owner(owner)
{}

DeviceSettingsSummary::~DeviceSettingsSummary()
{
    // Records with an owner die with it; the others are ours.
    for (const QList<QPointer<Device>> *list : {&m_current, &m_retired}) {
        for (const QPointer<Device> &device : *list) {
            if (device && !device->parent())
                delete device.data();
        }
    }
}

QList<int> DeviceSettingsSummary::parseIds(const QString &ids)
{
    QList<int> result;
    const QStringList parts = ids.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        bool ok = false;
        const int id = part.toInt(&ok, 10);
        if (ok)
            result.append(id);
    }
    return result;
}

int DeviceSettingsSummary::groupIndexOfText(const QString &modelName, const QString &groupText)
{
    const QString text = groupText.trimmed();
    if (text.isEmpty() || text == Blank_String || text == NONE_DISPLAY_STRING)
        return -1;
    if (modelName == MODEL_NAME_LARK_RX) {
        const int index = LARK_GROUP_LIST.indexOf(text);
        if (index >= 0)
            return index;
    }
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    const int groups = modelName == MODEL_NAME_LARK_RX ? Device::LarkGroupCount : Device::WrenGroupCount;
    if (!ok || number < 1 || number > groups)
        return -1;
    return number - 1;
}

QString DeviceSettingsSummary::groupTextForCommand(const QString &modelName, const QString &groupText)
{
    const QString text = groupText.trimmed();
    if (modelName == MODEL_NAME_LARK_RX && LARK_GROUP_LIST.contains(text))
        return Device::indexLabel(groupIndexOfText(modelName, text));
    return text;
}

Device *DeviceSettingsSummary::newSummaryRecord()
{
    return new Device(m_owner);
}

void DeviceSettingsSummary::replaceContent(QList<Device *> &deviceSettingList, Device *summary)
{
    deviceSettingList.clear();
    // The records replaced two rebuilds ago are no longer shown anywhere.
    for (const QPointer<Device> &old : qAsConst(m_retired)) {
        if (old)
            old->deleteLater();
    }
    m_retired = m_current;
    m_current.clear();
    m_current.append(summary);
    deviceSettingList.append(summary);
}

bool DeviceSettingsSummary::checkExistsMatchingItemInDeviceSetting(const QList<Device *> &devices,
                                                                   const QString &idDeviceArray)
{
    const QList<int> ids = parseIds(idDeviceArray);
    if (ids.isEmpty())
        return false;
    for (const Device *device : listedDevices(devices, ids)) {
        if (device->matchedStatus())
            return true;
    }
    return false;
}

void DeviceSettingsSummary::collectionInfoChargerSetting(const QList<Device *> &devices,
                                                         QList<Device *> &deviceSettingList,
                                                         const QList<int> &ids)
{
    Device *summary = newSummaryRecord();
    const QList<Device *> listed = listedDevices(devices, ids);
    if (!listed.isEmpty()) {
        const Device *source = listed.constFirst();
        summary->setId(source->id());
        summary->setDeviceID(source->deviceID());
        summary->setDeviceType(source->deviceType());
        summary->setModelName(source->modelName());
        summary->setIpMode(source->ipMode());
        summary->setIpAddress(source->ipAddress());
        summary->setIpSubnetMask(source->ipSubnetMask());
        summary->setIpGatewayAddress(source->ipGatewayAddress());
        summary->setMacAddress(source->macAddress());
        summary->setRemotePortNumber(source->remotePortNumber());
        summary->setRemoteNotification(source->remoteNotification());
        summary->setRemoteChargeRateNotification(source->remoteChargeRateNotification());
        summary->setRemoteChargeTimeNotification(source->remoteChargeTimeNotification());
        summary->setRemoteMulticastIPAddress(source->remoteMulticastIPAddress());
        summary->setRemoteMulticastPortNumber(source->remoteMulticastPortNumber());
        summary->setSyslogEnable(source->syslogEnable());
        summary->setAllowDiscoveryEnable(source->allowDiscoveryEnable());
        summary->setNtpEnable(source->ntpEnable());
        summary->setNtpServerAddress(source->ntpServerAddress());
        summary->setNtpPortNumber(source->ntpPortNumber());
        summary->setNtpTimeZone(source->ntpTimeZone());
        summary->setNtpDaylightSavingTime(source->ntpDaylightSavingTime());
        summary->setNtpStartDate(source->ntpStartDate());
        summary->setNtpStartTime(source->ntpStartTime());
        summary->setNtpEndDate(source->ntpEndDate());
        summary->setNtpEndTime(source->ntpEndTime());
        summary->setDeviceMCUVer(source->deviceMCUVer());

        for (const Channel *channel : source->getAddedChannels()) {
            if (!channel)
                continue;
            auto *copy = new Channel(summary);
            copy->setChargerName(channel->chargerName());
            copy->setChargerSubMcuVer(channel->chargerSubMcuVer());
            copy->setChargerNo(channel->chargerNo());
            copy->setChargerStatus(channel->chargerStatus());
            copy->setChargerErrStatus(channel->chargerErrStatus());
            QList<ChargerPortData *> ports;
            for (const ChargerPortData *port : channel->getChargerPortList()) {
                if (!port)
                    continue;
                auto *portCopy = new ChargerPortData();
                portCopy->copyFrom(port);
                ports.append(portCopy);
            }
            copy->setChargerPortList(ports);
            summary->addChannel(copy);
        }
    }
    replaceContent(deviceSettingList, summary);
}

void DeviceSettingsSummary::collectionInfoDeviceSetting(const QList<Device *> &devices,
                                                        QList<Device *> &deviceSettingList,
                                                        const QString &idDeviceArray)
{
    SPL_TRACE << "ids " << idDeviceArray;
    const QList<int> ids = parseIds(idDeviceArray);
    if (ids.isEmpty())
        return;

    const QList<Device *> listed = listedDevices(devices, ids);
    for (Device *device : listed) {
        if (isCharger(device)) {
            collectionInfoChargerSetting(devices, deviceSettingList, {device->id()});
            return;
        }
    }

    // Collect the values of every receiver, field by field.
    const QList<Field<Device>> &dFields = deviceFields();
    const QList<Field<Channel>> &cFields = channelFields();
    QVector<QList<QVariant>> deviceValues(dFields.size());
    QVector<QList<QVariant>> firstValues(cFields.size());
    QVector<QList<QVariant>> secondValues(cFields.size());
    const int lastId = ids.constLast();
    Device *last = nullptr;
    for (Device *device : listed) {
        if (device->id() == lastId && !last)
            last = device;
        for (int f = 0; f < dFields.size(); ++f)
            deviceValues[f].append(dFields.at(f).get(device));
        const QList<Channel *> channels = device->getAddedChannels();
        for (int i = 0; i < channels.size(); ++i) {
            const Channel *channel = channels.at(i);
            if (!channel)
                continue;
            QVector<QList<QVariant>> &target = i == 0 ? firstValues : secondValues;
            for (int f = 0; f < cFields.size(); ++f)
                target[f].append(cFields.at(f).get(channel));
        }
    }
    SPL_TRACE << "receivers collected: " << listed.size();

    Device *summary = newSummaryRecord();
    QSet<QString> models;
    for (const Device *device : listed)
        models.insert(device->modelName());

    if (listed.isEmpty()) {
        replaceContent(deviceSettingList, summary);
        return;
    }

    if (models.size() != 1) {
        // Different models: a copy of the last-listed receiver (the last
        // receiver of the list when the last id names none), without its
        // IP address.
        const Device *source = last ? last : listed.constLast();
        for (const Field<Device> &f : dFields) {
            if (qstrcmp(f.name, "ipAddress") != 0)
                f.set(summary, f.get(source));
        }
        const QList<Channel *> channels = source->getAddedChannels();
        for (int i = 0; i < channels.size() && i < 2; ++i) {
            auto *copy = new Channel(summary);
            for (const Field<Channel> &f : cFields)
                f.set(copy, f.get(channels.at(i)));
            summary->addChannel(copy);
        }
        GroupChannel *table = source->groupChannel();
        summary->updateGroupChannel(table->getEnableList(), table->getFirstList(), table->getSecondList());
        replaceContent(deviceSettingList, summary);
        return;
    }

    // One model: shared values or markers.
    for (int f = 0; f < dFields.size(); ++f)
        setSharedOrMarker(summary, dFields.at(f), deviceValues.at(f));
    auto *first = new Channel(summary);
    for (int f = 0; f < cFields.size(); ++f)
        setSharedOrMarker(first, cFields.at(f), firstValues.at(f));
    summary->addChannel(first);
    bool secondUsed = false;
    for (const QList<QVariant> &values : qAsConst(secondValues))
        secondUsed = secondUsed || !values.isEmpty();
    if (secondUsed) {
        auto *second = new Channel(summary);
        for (int f = 0; f < cFields.size(); ++f)
            setSharedOrMarker(second, cFields.at(f), secondValues.at(f));
        summary->addChannel(second);
    }
    mergeGroupChannelOfDevices(devices, summary, idDeviceArray, true);
    replaceContent(deviceSettingList, summary);
}

void DeviceSettingsSummary::mergeGroupChannelOfDevices(const QList<Device *> &devices, Device *target,
                                                       const QString &idDeviceArray, bool larkShortcut)
{
    if (!target)
        return;
    const QList<int> ids = parseIds(idDeviceArray);
    const QList<Device *> receivers = listedReceivers(devices, ids);
    const Device *last = ids.isEmpty() ? nullptr : findById(receivers, ids.constLast());

    QSet<int> deviceIds;
    for (const Device *device : receivers)
        deviceIds.insert(device->deviceID());
    const int n = deviceIds.size();
    SPL_TRACE << "tables collected: " << receivers.size();

    if (!last) {
        target->updateGroupChannel({}, {}, {});
        return;
    }
    const GroupChannel *lastTable = last->groupChannel();
    SPL_TRACE << "second cells of the last receiver: " << lastTable->getSecondList().size();
    if (n == 1 || (larkShortcut && last->modelName() == MODEL_NAME_LARK_RX)) {
        target->updateGroupChannel(lastTable->getEnableList(), lastTable->getFirstList(),
                                   lastTable->getSecondList());
        return;
    }

    const QList<Device *> consulted = receivers.mid(0, n);
    QList<bool> enables = lastTable->getEnableList();
    for (int g = 0; g < Device::WrenGroupCount && g < enables.size(); ++g) {
        for (const Device *device : consulted) {
            if (device->groupChannel()->getEnableList().value(g, false) != enables.at(g)) {
                enables[g] = false;
                break;
            }
        }
    }

    QList<CellElement *> first;
    for (const CellElement *cell : lastTable->getFirstList()) {
        if (!cell)
            continue;
        bool everywhere = true;
        for (const Device *device : consulted)
            everywhere = everywhere && holdsSameCell(device->groupChannel()->getFirstList(), cell);
        if (everywhere)
            first.append(new CellElement(cell->indexGroup(), cell->indexChannel(), cell->freqValue()));
    }
    // The cells without a frequency: those of the last-listed receiver.
    const QList<CellElement *> second = copiesOf(lastTable->getSecondList());

    target->updateGroupChannel(enables, first, second);
    qDeleteAll(first);
    qDeleteAll(second);
}

void DeviceSettingsSummary::collectGroupChannelTableOfDeviceSetting(const QList<Device *> &devices,
                                                                    const QList<Device *> &deviceSettingList,
                                                                    const QString &arrDeviceIDs)
{
    SPL_TRACE << "ids " << arrDeviceIDs;
    if (devices.isEmpty() || deviceSettingList.isEmpty() || !deviceSettingList.constFirst())
        return;
    Device *target = deviceSettingList.constFirst();
    mergeGroupChannelOfDevices(devices, target, arrDeviceIDs, false);
    for (const Channel *channel : target->getAddedChannels()) {
        if (!channel)
            continue;
        SPL_TRACE << "rx " << channel->rx() << " group " << channel->group() << " channel "
                  << channel->channel() << " frequency " << channel->frequency() << " backup group "
                  << channel->groupBackup() << " backup channel " << channel->channelBackup()
                  << " backup frequency " << channel->frequencyBackup();
    }
}

bool DeviceSettingsSummary::checkInfoGroupChannelOfDevices(const QList<Device *> &devices,
                                                           const QString &arrDeviceIDs)
{
    SPL_TRACE << "ids " << arrDeviceIDs;
    if (devices.isEmpty())
        return false;
    bool replaced = false;
    for (Device *device : listedReceivers(devices, parseIds(arrDeviceIDs))) {
        const QStringList groups = device->getListGroupOfDevice();
        SPL_TRACE << "groups of " << device->id() << ": " << groups.join(',');
        if (groups.isEmpty())
            continue;
        for (Channel *channel : device->getChannels()) {
            if (!channel)
                continue;
            replaced |= checkAssignment(
                device, groups, channel->group(), channel->channel(),
                [channel](const QString &g, const QString &c) {
                    channel->setGroup(g);
                    channel->setChannel(c);
                },
                [channel](double mhz) { channel->setFrequency(mhz); });
            replaced |= checkAssignment(
                device, groups, channel->groupBackup(), channel->channelBackup(),
                [channel](const QString &g, const QString &c) {
                    channel->setGroupBackup(g);
                    channel->setChannelBackup(c);
                },
                [channel](double mhz) { channel->setFrequencyBackup(mhz); });
        }
    }
    return replaced;
}
