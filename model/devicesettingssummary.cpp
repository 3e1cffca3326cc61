/*
 * Condenses the selected units into one summary record for the settings dialog and keeps track of
 * what the dialog and the units change afterwards. Tables of field descriptors drive the work:
 * values are collected per field, and a field gets the shared value or a marker when units differ.
 * Each collection builds the summary twice, one record to be edited and one kept as baseline.
 * followUnits later builds a fresh one and takes over what changed on the units but not in the
 * dialog, then makes it the new baseline. The list of changes comes from comparing the shown
 * record with the baseline.
 */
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
    // Also the key by which isSecretField, tabOfField and the skip tests find a field, and the
    // text changedFields reports. A renamed field has to be renamed in all of them.
    const char *name;
    std::function<QVariant(const Record *)> get;
    std::function<void(Record *, const QVariant &)> set;
    // What the summary holds when the units differ: -1 for most numbers, Blank_String for texts,
    // FrequencyUnits::NotSet for frequencies, and false for the on/off fields.
    QVariant marker;
};

// Builds a descriptor for a property whose setter takes its value by copy. The member pointers are
// captured by value, so the descriptor stays usable after this call.
template <typename Record, typename T>
Field<Record> field(const char *name, T (Record::*getter)() const, void (Record::*setter)(T), T marker)
{
    // fromValue gives the QVariant the type of T, and lessThan and sameValue pick their comparison
    // by that type.
    return {name, [getter](const Record *r) { return QVariant::fromValue((r->*getter)()); },
            [setter](Record *r, const QVariant &v) { (r->*setter)(v.value<T>()); },
            QVariant::fromValue(marker)};
}

// Separate from field() because text setters take a const reference, which does not match the
// by-value setter type there.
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
    // Built once, on the first call. buildSummary collects values into a vector with the same
    // indices as this list, so both must be walked in the same order.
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
    // Used for both channels of a receiver. A field added here is collected, merged, followed and
    // compared without further code, but it counts as a change of a tab only once tabOfField knows
    // its name.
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

// Asked before a value is traced; for a secret field only the name goes to the trace. qstrcmp
// compares the characters, not the pointers.
bool isSecretField(const char *name)
{
    return qstrcmp(name, "userPIN") == 0;
}

// Ascending order of one field's values: texts by character code, numbers by
// value, false before true.
bool lessThan(const QVariant &a, const QVariant &b)
{
    // Only the type of a is looked at, so both values must come from the same field.
    switch (a.userType()) {
    case QMetaType::Bool:
        return !a.toBool() && b.toBool();
    case QMetaType::Int:
        return a.toInt() < b.toInt();
    case QMetaType::Double:
        return a.toDouble() < b.toDouble();
    default:
        // Texts sort by character, not by number: "10" comes before "9". That is enough here,
        // since sorting only has to bring equal values together and give a fixed first value.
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
        // Exact on purpose of the contract above: 600.1 and 600.1001 count as two values, and the
        // summary then shows the marker.
        return a.toDouble() == b.toDouble();
    default:
        return a.toString() == b.toString();
    }
}

// Works on its own copy of the list. After sorting, equal values are neighbours, so comparing with
// the last one kept is enough: 3, 1, 3 becomes 1, 3.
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
    // No unit supplied a value: the field keeps what the new record was created with, not the
    // marker.
    if (distinct.isEmpty())
        return;
    // Store the smallest value, then compare the others with what the record gives back. For 10
    // and 20 the read-back is 10, 20 differs, and the marker is set. Were a setter to trim its
    // text, " A" and "A" would merge into "A".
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
    // Walks the devices, not the ids: the result is in device order, an id given twice yields its
    // device once, and an id without a device is ignored.
    QList<Device *> listed;
    for (Device *device : devices) {
        if (device && ids.contains(device->id()))
            listed.append(device);
    }
    return listed;
}

// As listedDevices, without the battery chargers, which take no part in the group tables.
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

// A cell matches only if group, slot and frequency are all equal, the frequency without tolerance.
bool holdsSameCell(const QList<CellElement *> &cells, const CellElement *cell)
{
    for (const CellElement *other : cells) {
        if (other && other->indexGroup() == cell->indexGroup() &&
            other->indexChannel() == cell->indexChannel() && other->freqValue() == cell->freqValue())
            return true;
    }
    return false;
}

// New cells that belong to the caller, who has to delete them. Null entries are dropped.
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
    // "5" gives 4; "0", a negative number and "--" give -1.
    return ok && number >= 1 ? number - 1 : -1;
}

// One assignment (main or backup) of a channel checked against the unit's
// table. True when a text became "--".
bool checkAssignment(Device *device, const QStringList &groups, QString group, QString channel,
                     const std::function<void(const QString &, const QString &)> &setTexts,
                     const std::function<void(double)> &setFrequency)
{
    // An unknown group makes the channel meaningless too, so both texts are replaced. The result
    // is true whatever the texts were before.
    if (!groups.contains(group)) {
        setTexts(NONE_DISPLAY_STRING, NONE_DISPLAY_STRING);
        return true;
    }
    // The group is valid and no channel is chosen, so there is no slot to check and the frequency
    // stays as it is.
    if (channel == NONE_DISPLAY_STRING)
        return false;
    const int groupIndex = DeviceSettingsSummary::groupIndexOfText(device->modelName(), group);
    const QStringList channels = device->getListChannelOfGroup(groupIndex).toStringList();
    SPL_TRACE << "group " << group << " index " << groupIndex << " channels " << channels.join(',');
    // The group still exists but lacks this channel: the group is kept and only the channel
    // becomes "--".
    if (!channels.contains(channel)) {
        setTexts(group, NONE_DISPLAY_STRING);
        return true;
    }
    // The table counts from 0, the texts from 1, so channel "5" reads slot 4.
    const double mhz = device->getValueFrequencyOfGroupChannel(groupIndex, channelIndexOfText(channel));
    // A disabled group gives no frequency; the channel keeps its own then.
    if (FrequencyUnits::isSet(mhz))
        setFrequency(mhz);
    // Reported as unchanged even though the frequency may just have been set; the result speaks
    // only of the texts.
    return false;
}

// The charger fields of the summary (what a charger summary copies).
const QList<Field<Device>> &chargerFields()
{
    using D = Device;
    // Has to agree with the copies made in buildChargerSummary. A field listed only here would
    // hold the same default in each summary and show no change; one copied only there would be
    // neither followed nor reported.
    static const QList<Field<Device>> fields = {
        field<D, int>("deviceID", &D::deviceID, &D::setDeviceID, -1),
        textField<D>("modelName", &D::modelName, &D::setModelName),
        textField<D>("ipAddress", &D::ipAddress, &D::setIpAddress),
        textField<D>("macAddress", &D::macAddress, &D::setMacAddress),
        field<D, int>("ipMode", &D::ipMode, &D::setIpMode, -1),
        textField<D>("ipSubnetMask", &D::ipSubnetMask, &D::setIpSubnetMask),
        textField<D>("ipGatewayAddress", &D::ipGatewayAddress, &D::setIpGatewayAddress),
        field<D, int>("remotePortNumber", &D::remotePortNumber, &D::setRemotePortNumber, -1),
        field<D, bool>("remoteNotification", &D::remoteNotification, &D::setRemoteNotification, false),
        field<D, bool>("remoteChargeRateNotification", &D::remoteChargeRateNotification,
                       &D::setRemoteChargeRateNotification, false),
        field<D, bool>("remoteChargeTimeNotification", &D::remoteChargeTimeNotification,
                       &D::setRemoteChargeTimeNotification, false),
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
    };
    return fields;
}

// The charger bay fields a charger summary copies (its name label is the
// first bay's charger name).
const QList<Field<Channel>> &chargerChannelFields()
{
    using C = Channel;
    // Bay number, status and ports are copied by buildChargerSummary but are not in this table, so
    // they take no part in following or in the list of changes.
    static const QList<Field<Channel>> fields = {
        textField<C>("chargerName", &C::chargerName, &C::setChargerName),
        textField<C>("chargerSubMcuVer", &C::chargerSubMcuVer, &C::setChargerSubMcuVer),
    };
    return fields;
}

// Which Device Settings tab writes a field: 0 System, 1 Network, 3 TX; -1
// for a field no tab writes (identity, versions, the multipoint group).
int tabOfField(const char *name)
{
    // The names must equal those in the field tables letter for letter; a misspelt one falls
    // through to -1 and its change goes unreported. Tab 2, the group table, has no fields here,
    // because it is compared group by group.
    static const QSet<QByteArray> system = {"antenaPower",
                                            "displayBrightness",
                                            "userAccess",
                                            "receiverLock",
                                            "mixOut",
                                            "channelName",
                                            "frequency",
                                            "group",
                                            "channel",
                                            "receiverLevel",
                                            "squelchAuto",
                                            "autoThreshold",
                                            "manualThresholdLevel",
                                            "backupFrequency",
                                            "frequencyBackup",
                                            "groupBackup",
                                            "channelBackup",
                                            "afMeter",
                                            "aES256",
                                            "receiverOutputType",
                                            "rfMode",
                                            "userPIN",
                                            "chargerName"};
    static const QSet<QByteArray> network = {"deviceID",
                                             "ipAddress",
                                             "ipMode",
                                             "ipSubnetMask",
                                             "ipGatewayAddress",
                                             "remotePortNumber",
                                             "remoteNotification",
                                             "remoteAudioLevel",
                                             "remoteChargeRateNotification",
                                             "remoteChargeTimeNotification",
                                             "remoteMulticastIPAddress",
                                             "remoteMulticastPortNumber",
                                             "syslogEnable",
                                             "allowDiscoveryEnable",
                                             "ntpEnable",
                                             "ntpServerAddress",
                                             "ntpPortNumber",
                                             "ntpTimeZone",
                                             "ntpDaylightSavingTime",
                                             "ntpStartDate",
                                             "ntpStartTime",
                                             "ntpEndDate",
                                             "ntpEndTime"};
    static const QSet<QByteArray> transmitter = {
        "frequencyTX", "channelNameTX", "rfPower", "gain", "sens", "hpf", "lock", "battery", "micInstTx"};
    // Looked up by content, so the name need not be the same literal as the one in the set.
    const QByteArray key(name);
    if (system.contains(key))
        return 0;
    if (network.contains(key))
        return 1;
    if (transmitter.contains(key))
        return 3;
    return -1;
}

// Group g of a record's group/channel table as one text: its enable flag
// and its cells' frequencies, so that two tables compare group by group.
QStringList groupTexts(const Device *device)
{
    // Without a table the result is empty. Otherwise it has GroupCount entries, so an index into
    // the list is the group index.
    const GroupChannel *table = device->groupChannel();
    QStringList texts;
    if (!table)
        return texts;
    const QList<bool> enables = table->getEnableList();
    QVector<QStringList> cells(GroupChannel::GroupCount);
    for (const GroupChannel::CellValue &cell : table->firstValues()) {
        if (cell.indexGroup >= 0 && cell.indexGroup < cells.size())
            cells[cell.indexGroup] << QStringLiteral("%1=%2")
                                          .arg(cell.indexChannel)
                                          .arg(FrequencyUnits::mhzToHzText(cell.freqValue));
    }
    for (int g = 0; g < GroupChannel::GroupCount; ++g) {
        QStringList group = cells.at(g);
        // Sorted so that the order in which cells are stored does not count as a difference. The
        // order is that of text, with slot 10 before slot 2, which does no harm because both sides
        // are sorted alike.
        group.sort();
        // An enabled group whose only cell is slot 0 at 600 MHz reads "1|0=600000000"; a disabled
        // group without cells reads "0|".
        texts << (enables.value(g, false) ? QStringLiteral("1|") : QStringLiteral("0|")) +
                     group.join(QLatin1Char(','));
    }
    return texts;
}

// Whether every linked unit listed is online (a unit not linked has nothing
// to reach).
bool listedUnitsReachable(const QList<Device *> &listed)
{
    // One linked unit that is offline is enough for false. An empty list gives true.
    for (const Device *device : listed) {
        if (device->matchedStatus() && !device->devicePowerStatus())
            return false;
    }
    return true;
}

// Takes into `target` each field of `fresh` that `target` still holds as
// `baseline` holds it (the dialog did not change it) and that the units
// changed since. True when a field was taken.
template <typename Record>
bool followFields(const QList<Field<Record>> &fields, Record *target, const Record *baseline,
                  const Record *fresh)
{
    bool taken = false;
    for (const Field<Record> &f : fields) {
        // Cut by the program itself on a connection error, not a setting
        // changed on the unit: the dialog keeps what it showed.
        if (qstrcmp(f.name, "remoteNotification") == 0 || qstrcmp(f.name, "remoteAudioLevel") == 0)
            continue;
        const QVariant shown = f.get(target);
        const QVariant before = f.get(baseline);
        const QVariant now = f.get(fresh);
        // A three-way comparison. With 3 in the baseline, 3 shown and 5 on the units, 5 is taken.
        // With 4 shown, the dialog's own edit stays. If the units still say 3, there is nothing to
        // take.
        if (sameValue(before, now) || !sameValue(shown, before))
            continue;
        // Written through the setter, which changes the record the dialog is showing.
        f.set(target, now);
        taken = true;
        if (isSecretField(f.name))
            SPL_TRACE << f.name << " follows its unit";
        else
            SPL_TRACE << f.name << " follows its unit: " << now.toString();
    }
    return taken;
}

// The fields of one tab that the dialog changed (summary and baseline differ).
template <typename Record>
void changedFields(const QList<Field<Record>> &fields, const Record *summary, const Record *baseline, int tab,
                   const QString &suffix, QStringList &changed)
{
    for (const Field<Record> &f : fields) {
        // The suffix tells channels apart: a changed gain on the second channel is listed as
        // "gain:2". Device fields and charger fields pass an empty suffix.
        if (tabOfField(f.name) == tab && !sameValue(f.get(summary), f.get(baseline)))
            changed << QLatin1String(f.name) + suffix;
    }
}

} // namespace

// The owner becomes the parent of each summary record. With a null owner the records have no
// parent, and the destructor has to delete them.
DeviceSettingsSummary::DeviceSettingsSummary(QObject *owner)
    : m_owner(owner)
{}

// The QPointers matter here: if the owner was destroyed first, its records are gone and the
// pointers are null, so nothing is deleted twice.
DeviceSettingsSummary::~DeviceSettingsSummary()
{
    // Records with an owner die with it; the others are ours.
    for (const QList<QPointer<Device>> *list : {&m_current, &m_retired}) {
        for (const QPointer<Device> &device : *list) {
            if (device && !device->parent())
                delete device.data();
        }
    }
    if (m_baseline && !m_baseline->parent())
        delete m_baseline.data();
}

// Reads ids joined by colons. Empty and non-numeric parts are dropped, so "3::x:7" gives 3 and 7.
// Order and duplicates are kept, and the order matters: the merging code treats the last id as the
// leading unit.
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
    // A Lark group is first looked up by its label. A text that is no label still gets a chance as
    // a plain number below.
    if (modelName == MODEL_NAME_LARK_RX) {
        const int index = LARK_GROUP_LIST.indexOf(text);
        if (index >= 0)
            return index;
    }
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    const int groups = modelName == MODEL_NAME_LARK_RX ? Device::LarkGroupCount : Device::WrenGroupCount;
    // Only 1 up to the model's group count is accepted: "3" gives 2, while "0", or "11" on a model
    // with ten groups, gives -1.
    if (!ok || number < 1 || number > groups)
        return -1;
    return number - 1;
}

QString DeviceSettingsSummary::groupTextForCommand(const QString &modelName, const QString &groupText)
{
    const QString text = groupText.trimmed();
    // Only a known Lark label is translated, by way of its index. Any other text, on any model, is
    // passed on as it is apart from the trimming.
    if (modelName == MODEL_NAME_LARK_RX && LARK_GROUP_LIST.contains(text))
        return Device::indexLabel(groupIndexOfText(modelName, text));
    return text;
}

Device *DeviceSettingsSummary::newSummaryRecord()
{
    return new Device(m_owner);
}

// Puts a new summary in the dialog's list and delays the end of the old one by a further rebuild,
// because the dialog may still refer to it. With summaries A, B and C in turn, adding C deletes A
// and retires B.
void DeviceSettingsSummary::replaceContent(QList<Device *> &deviceSettingList, Device *summary)
{
    deviceSettingList.clear();
    // The records replaced two rebuilds ago are no longer shown anywhere.
    for (const QPointer<Device> &old : qAsConst(m_retired)) {
        // deleteLater leaves the deletion to the event loop, so a handler that is still running
        // does not lose its record.
        if (old)
            old->deleteLater();
    }
    // Must precede the clear, or the record being replaced would be lost without being deleted.
    m_retired = m_current;
    m_current.clear();
    m_current.append(summary);
    deviceSettingList.append(summary);
}

// True as soon as one of the named units is linked. Ids without a device do not count, and an
// empty id text gives false.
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
    // Two separate builds, not one record used twice: the dialog edits the first, and the baseline
    // must keep the values as they were collected.
    replaceContent(deviceSettingList, buildChargerSummary(devices, ids));
    QStringList idTexts;
    // Back to the text form parseIds reads, because followUnits rebuilds the summary from the
    // stored id text.
    for (int id : ids)
        idTexts << QString::number(id);
    keepBaseline(buildChargerSummary(devices, ids), idTexts.join(QLatin1Char(':')));
}

// Shows a single charger: the first listed one in device order, whatever the order of the ids.
// Without a match the record stays empty.
Device *DeviceSettingsSummary::buildChargerSummary(const QList<Device *> &devices, const QList<int> &ids)
{
    Device *summary = newSummaryRecord();
    const QList<Device *> listed = listedDevices(devices, ids);
    // Only the first unit's state counts, as only that one is shown. With no unit listed the
    // status is set to true.
    summary->setDevicePowerStatus(listedUnitsReachable(listed.mid(0, 1)));
    if (!listed.isEmpty()) {
        const Device *source = listed.constFirst();
        // The charger summary carries the id of its source, which a merged receiver summary does
        // not.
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
            // Bays are copied with the summary as parent, so they go when it goes and edits do not
            // reach the live unit.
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
                // The ports are copied one by one as well, so the summary does not share port
                // objects with the live bay.
                portCopy->copyFrom(port);
                ports.append(portCopy);
            }
            copy->setChargerPortList(ports);
            summary->addChannel(copy);
        }
    }
    return summary;
}

void DeviceSettingsSummary::collectionInfoDeviceSetting(const QList<Device *> &devices,
                                                        QList<Device *> &deviceSettingList,
                                                        const QString &idDeviceArray)
{
    SPL_TRACE << "ids " << idDeviceArray;
    const QList<int> ids = parseIds(idDeviceArray);
    // Without a usable id the list, the baseline and the stored ids all stay as they were.
    if (ids.isEmpty())
        return;
    replaceContent(deviceSettingList, buildSummary(devices, idDeviceArray));
    keepBaseline(buildSummary(devices, idDeviceArray), idDeviceArray);
}

// Builds a new record and leaves the shown one alone, so it serves the dialog, the baseline and
// the later comparison alike. Needs at least one valid id: collectionInfoDeviceSetting checks
// this, and followUnits passes only ids that were stored after parsing.
Device *DeviceSettingsSummary::buildSummary(const QList<Device *> &devices, const QString &idDeviceArray)
{
    const QList<int> ids = parseIds(idDeviceArray);
    const QList<Device *> listed = listedDevices(devices, ids);
    // One charger in the selection decides the kind of summary: only that charger is shown, and
    // receivers selected with it are left out.
    for (Device *device : listed) {
        if (isCharger(device))
            return buildChargerSummary(devices, {device->id()});
    }

    // Collect the values of every receiver, field by field.
    const QList<Field<Device>> &dFields = deviceFields();
    const QList<Field<Channel>> &cFields = channelFields();
    // One value list per field, at the same index as the field's descriptor.
    QVector<QList<QVariant>> deviceValues(dFields.size());
    QVector<QList<QVariant>> firstValues(cFields.size());
    QVector<QList<QVariant>> secondValues(cFields.size());
    const int lastId = ids.constLast();
    Device *last = nullptr;
    for (Device *device : listed) {
        // Stays null when the last id names no device in the list.
        if (device->id() == lastId && !last)
            last = device;
        for (int f = 0; f < dFields.size(); ++f)
            deviceValues[f].append(dFields.at(f).get(device));
        const QList<Channel *> channels = device->getAddedChannels();
        for (int i = 0; i < channels.size(); ++i) {
            const Channel *channel = channels.at(i);
            if (!channel)
                continue;
            // Channel 0 feeds the first summary channel; any later channel feeds the second.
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

    // Nothing was found: the record keeps its initial values and gets no channels.
    if (listed.isEmpty())
        return summary;

    // The list is not empty here, so this means two or more models. Their values are not merged,
    // because one group table could not stand for different shapes.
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
        // At most two channels, the same limit as in the merged summary.
        for (int i = 0; i < channels.size() && i < 2; ++i) {
            auto *copy = new Channel(summary);
            for (const Field<Channel> &f : cFields)
                f.set(copy, f.get(channels.at(i)));
            summary->addChannel(copy);
        }
        GroupChannel *table = source->groupChannel();
        summary->updateGroupChannel(table->getEnableList(), table->getFirstList(), table->getSecondList());
        summary->setDevicePowerStatus(listedUnitsReachable(listed));
        return summary;
    }

    // One model: shared values or markers.
    for (int f = 0; f < dFields.size(); ++f)
        setSharedOrMarker(summary, dFields.at(f), deviceValues.at(f));
    // The first channel is added in any case, even when no receiver supplied one.
    auto *first = new Channel(summary);
    for (int f = 0; f < cFields.size(); ++f)
        setSharedOrMarker(first, cFields.at(f), firstValues.at(f));
    summary->addChannel(first);
    // The second channel appears only if some receiver has one. Receivers without it add no
    // values, so they do not force markers on it.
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
    summary->setDevicePowerStatus(listedUnitsReachable(listed));
    return summary;
}

// Takes over the record and schedules the old baseline for deletion. The ids are kept with it, so
// followUnits can build the same selection again.
void DeviceSettingsSummary::keepBaseline(Device *baseline, const QString &idDeviceArray)
{
    if (m_baseline)
        m_baseline->deleteLater();
    m_baseline = baseline;
    m_ids = idDeviceArray;
}

bool DeviceSettingsSummary::followUnits(const QList<Device *> &devices,
                                        const QList<Device *> &deviceSettingList, bool *tableFollowed)
{
    // Reset first, so that each early return below leaves the caller a defined false.
    if (tableFollowed)
        *tableFollowed = false;
    Device *summary = m_current.value(0);
    // Also refuses when the list no longer shows the record this object built last; the comparison
    // would then be against the wrong one.
    if (!summary || !m_baseline || m_ids.isEmpty() || deviceSettingList.value(0) != summary)
        return false;
    Device *fresh = buildSummary(devices, m_ids);
    const bool charger = isCharger(summary);
    // Units that are no longer what the dialog shows (another model, other
    // channels, a unit gone): nothing is taken.
    const QList<Channel *> shownChannels = summary->getAddedChannels();
    const QList<Channel *> freshChannels = fresh->getAddedChannels();
    const QList<Channel *> baseChannels = m_baseline->getAddedChannels();
    // The channel lists are walked in parallel below, so their sizes must agree. On a mismatch the
    // old baseline is kept and only the fresh record is dropped.
    if (isCharger(fresh) != charger || fresh->modelName() != summary->modelName() ||
        freshChannels.size() != shownChannels.size() || baseChannels.size() != shownChannels.size()) {
        fresh->deleteLater();
        return false;
    }
    bool taken = false;
    // The online state is not something the dialog edits, so it is taken without asking the
    // baseline.
    if (summary->devicePowerStatus() != fresh->devicePowerStatus()) {
        summary->setDevicePowerStatus(fresh->devicePowerStatus());
        taken = true;
    }
    taken |= followFields(charger ? chargerFields() : deviceFields(), summary, m_baseline.data(), fresh);
    for (int i = 0; i < shownChannels.size(); ++i) {
        // The operator |= evaluates its right side each time, so an earlier hit does not stop
        // later channels from being followed.
        taken |= followFields(charger ? chargerChannelFields() : channelFields(), shownChannels.at(i),
                              baseChannels.at(i), freshChannels.at(i));
    }
    bool tableTaken = false;
    if (!charger) {
        // The table follows group by group: a group the dialog did not
        // change takes what the units hold.
        const QStringList shownTable = groupTexts(summary);
        const QStringList beforeTable = groupTexts(m_baseline);
        const QStringList freshTable = groupTexts(fresh);
        const int slotCount =
            summary->modelName() == MODEL_NAME_LARK_RX ? 40 : GroupChannel::MaxChannelsPerGroup;
        const QList<bool> freshEnables = fresh->groupChannel()->getEnableList();
        const QVector<GroupChannel::CellValue> freshCells = fresh->groupChannel()->firstValues();
        for (int g = 0; g < shownTable.size(); ++g) {
            // The same three-way rule as in followFields, applied to a whole group: one slot
            // edited in the dialog keeps the entire group from following.
            if (shownTable.at(g) != beforeTable.value(g) || freshTable.value(g) == beforeTable.value(g))
                continue;
            // Starts from empty slots, so a frequency removed on the unit is removed here too.
            QStringList hz;
            for (int c = 0; c < slotCount; ++c)
                hz << QStringLiteral("0");
            for (const GroupChannel::CellValue &cell : freshCells) {
                if (cell.indexGroup == g && cell.indexChannel >= 0 && cell.indexChannel < slotCount)
                    hz[cell.indexChannel] = FrequencyUnits::mhzToHzText(cell.freqValue);
            }
            // Again the two calls count differently: changeValueOfGroup from 1, editValueEnable
            // from 0.
            summary->groupChannel()->changeValueOfGroup(g + 1, hz);
            summary->groupChannel()->editValueEnable(g, freshEnables.value(g, false));
            SPL_TRACE << "group " << g + 1 << " of the table follows its unit";
            tableTaken = true;
        }
    }
    if (tableFollowed)
        *tableFollowed = tableTaken;
    taken |= tableTaken;
    // One signal after all changes, so listeners see the finished record.
    if (taken)
        emit summary->deviceChanged();
    // The baseline moves on even where the dialog kept its own value. If the dialog shows 4 and
    // the units went from 3 to 5, the field still differs and stays a change; if they went to 4,
    // it stops being one.
    keepBaseline(fresh, m_ids);
    return taken;
}

// Group indices counted from 0 whose enable flag or cells differ from the baseline. Without a
// summary or a baseline the result is empty.
QList<int> DeviceSettingsSummary::changedGroups() const
{
    QList<int> groups;
    const Device *summary = m_current.value(0);
    if (!summary || !m_baseline)
        return groups;
    const QStringList shown = groupTexts(summary);
    const QStringList before = groupTexts(m_baseline);
    for (int g = 0; g < shown.size(); ++g) {
        if (shown.at(g) != before.value(g))
            groups << g;
    }
    return groups;
}

// Names the changes of one tab as texts. The member hides the free template of the same name,
// hence the leading :: in the calls below.
QStringList DeviceSettingsSummary::changedFields(int tab) const
{
    QStringList changed;
    const Device *summary = m_current.value(0);
    if (!summary || !m_baseline)
        return changed;
    const bool charger = isCharger(summary);
    if (tab == 2) {
        // The group table has no field names, so its groups are listed by number from 1: index 3
        // becomes "group:4".
        for (int g : changedGroups())
            changed << QStringLiteral("group:%1").arg(g + 1);
        return changed;
    }
    ::changedFields(charger ? chargerFields() : deviceFields(), summary, m_baseline.data(), tab, QString(),
                    changed);
    const QList<Channel *> shown = summary->getAddedChannels();
    const QList<Channel *> before = m_baseline->getAddedChannels();
    // Stops at the shorter list, so a channel without a counterpart in the baseline is not
    // reported.
    for (int i = 0; i < shown.size() && i < before.size(); ++i) {
        // A charger's bays share its name label.
        if (charger && i > 0)
            break;
        ::changedFields(charger ? chargerChannelFields() : channelFields(), shown.at(i), before.at(i), tab,
                        charger ? QString() : QStringLiteral(":%1").arg(i + 1), changed);
    }
    return changed;
}

// Fills the target's table with what the selected receivers have in common, starting from the
// last-listed one: its enable flags and cells are the candidates, and the others can only take
// some away.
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

    // The last id names no receiver in the list, so there is no table to start from and the
    // target's is emptied.
    if (!last) {
        target->updateGroupChannel({}, {}, {});
        return;
    }
    const GroupChannel *lastTable = last->groupChannel();
    SPL_TRACE << "second cells of the last receiver: " << lastTable->getSecondList().size();
    // A single device id leaves nothing to compare, so the table is taken whole. With larkShortcut
    // a Lark as last receiver is also taken whole, without looking at the others.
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
                // A flag on which the receivers disagree becomes false, whichever of them has the
                // group enabled.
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
        // The cell stays only if each consulted receiver holds the same frequency in the same
        // slot. A slot with 600 MHz on one and 610 on another is missing from the result.
        for (const Device *device : consulted)
            everywhere = everywhere && holdsSameCell(device->groupChannel()->getFirstList(), cell);
        if (everywhere)
            first.append(new CellElement(cell->indexGroup(), cell->indexChannel(), cell->freqValue()));
    }
    // The cells without a frequency: those of the last-listed receiver.
    const QList<CellElement *> second = copiesOf(lastTable->getSecondList());

    target->updateGroupChannel(enables, first, second);
    // The cells are deleted right after the call, so updateGroupChannel must not keep these
    // pointers.
    qDeleteAll(first);
    qDeleteAll(second);
}

// Refreshes only the table of the record shown first and leaves the baseline alone. The loop after
// the merge does nothing but trace.
void DeviceSettingsSummary::collectGroupChannelTableOfDeviceSetting(const QList<Device *> &devices,
                                                                    const QList<Device *> &deviceSettingList,
                                                                    const QString &arrDeviceIDs)
{
    SPL_TRACE << "ids " << arrDeviceIDs;
    if (devices.isEmpty() || deviceSettingList.isEmpty() || !deviceSettingList.constFirst())
        return;
    Device *target = deviceSettingList.constFirst();
    // With the shortcut off, Lark tables are compared like those of other models.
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

// Works on the units' own channels, not on a summary: assignments that no longer fit a unit's
// table are changed in place.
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
        // With no groups to compare against, each assignment would turn into "--", so the unit is
        // passed over.
        if (groups.isEmpty())
            continue;
        for (Channel *channel : device->getChannels()) {
            if (!channel)
                continue;
            // Main and backup share one check; the lambdas decide which pair of texts and which
            // frequency it writes. As |= does not short-circuit, the backup is checked even after
            // the main assignment was replaced.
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
