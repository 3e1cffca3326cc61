// Parameter and status notifications of matched units: charger bays, antenna
// and interference states, power, restart, audio, channel, common, backup,
// group, receiving and temperature reports.
//
// Every notification is taken only from a matched unit of the project: the
// communication layer passes on a datagram only when its sender is the
// address of a unit whose notification receiver it opened.

#include "datamanager.h"

#include "bayalerts.h"
#include "devicevalues.h"
#include "linkedunit.h"

#include "common/constants.h"
#include "common/frequencyunits.h"
#include "common/tracewarning.h"
#include "communication/connectioncontroller.h"
#include "communication/devicereplyrouter.h"
#include "model/channel.h"
#include "model/chargerportdata.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/groupchannel.h"
#include "model/multipointlst.h"

#include <QTimer>

#include <array>

namespace {
// Turns the text fields of unit notifications into model state and alert log entries. A handler
// resolves the sender address with unitNotifyingFrom, gives up when that yields no unit, then
// reads its fields and stores them on the Device, its Channels or its charger ports. Alerts are
// raised on a change: the reported value is compared with the one the model still holds, so the
// comparison has to come before the setter. Power and restart reports also drive the online state
// and the presence record, and a receiving frequency report can take a channel out of its
// multipoint group.
constexpr int NoNumber = 999999;

using DeviceValues::readInt;

// Compares the trimmed texts and not numbers, so " 2" finds the channel "2" but "02" does not. The
// first match wins, and callers must expect nullptr for a receiver the unit does not have.
Channel *channelOf(const Device *unit, const QString &rx)
{
    const QString wanted = rx.trimmed();
    for (Channel *channel : unit->getChannels()) {
        if (channel->rx().trimmed() == wanted)
            return channel;
    }
    return nullptr;
}

int rxNumberOf(const Channel *channel)
{
    // NoNumber is also what the alert calls pass for a receiver, bay or charger that does not
    // apply. Starting from it gives an alert without a receiver number when readInt leaves the
    // variable untouched.
    int rx = NoNumber;
    readInt(channel->rx(), &rx);
    return rx;
}

bool isOne(const QString &text)
{
    // Only "1", with or without surrounding blanks, counts as set. An empty text, "01" or "2"
    // reads as not set, so malformed flags fall to the off side.
    return text.trimmed() == QLatin1String("1");
}
} // namespace

// Walks the reported charger units and, within each, its bays. For both levels the old state is
// compared first, the alerts are raised, and only then is the new state stored.
void DataManager::applyChargerChanged(const QString &strIpAddress, const QList<QString> &lstParam)
{
    SPL_TRACE << "applyChargerChanged " << strIpAddress;
    Device *unit = unitNotifyingFrom(strIpAddress, AddressMatch::Exact);
    if (!unit)
        return;
    const QList<ChargerStatusEntry> records = ConnectionController::parseNschg(lstParam);
    if (records.isEmpty())
        return;
    const QString model = unit->modelName();
    const QString id = QString::number(unit->deviceID());
    for (const ChargerStatusEntry &record : records) {
        Channel *channel = unit->findChannelByChargerNo(record.chargerNo);
        // An unknown charger number skips this record alone; the other records of the same
        // notification are still applied.
        if (!channel) {
            SPL_TRACE << "no charger unit " << record.chargerNo;
            continue;
        }
        // Raised on the step to 1 only. With 0 stored and 1 reported the alert comes once; the
        // next report of 1 finds 1 stored and stays quiet, until another value has been reported
        // in between.
        if (record.errStatus == 1 && channel->chargerErrStatus() != 1)
            setupAlertLog(1, model, id, NoNumber, NoNumber, NoNumber, NoTextMarker, QString(), QString(),
                          QString(), QString(), 22, Alert::ALERT_CHARGING_STATUS);
        channel->setChargerStatus(record.chargerStatus);
        channel->setChargerErrStatus(record.errStatus);
        for (const ChargerPortEntry &reported : record.ports) {
            ChargerPortData *port = channel->findChargerPort(reported.portNumber);
            if (!port) {
                SPL_TRACE << "no bay " << reported.portNumber << " on charger unit " << record.chargerNo;
                continue;
            }
            // Captures by reference the bay and charger record of this pass, so it must not be
            // kept beyond the loop body. The three checks below differ only in the text index they
            // hand over.
            auto raise = [&](int textIndex) {
                setupAlertLog(0, model, id, NoNumber, reported.portNumber, record.chargerNo, NoTextMarker,
                              QString(), QString(), QString(), QString(), textIndex,
                              Alert::ALERT_CHARGING_STATUS);
            };
            // Charging is judged from three fields together, so the old and the new triple are
            // each evaluated as a whole. This has to run before the port setters below, or both
            // sides would be the same.
            if (BayAlerts::isCharging(reported.portStatus, reported.chargeStatus, reported.errStatus) &&
                !BayAlerts::isCharging(port->portStatus(), port->chargerStatus(), port->errStatus()))
                raise(19);
            // Independent of the check above and the one below: a single report may raise more
            // than one alert for the same bay.
            if (reported.chargeStatus == 1 && port->chargerStatus() != 1)
                raise(20);
            if (reported.errStatus == 1 && port->errStatus() != 1)
                raise(21);
            port->setPortNumber(reported.portNumber);
            port->setPortStatus(reported.portStatus);
            port->setErrStatus(reported.errStatus);
            port->setChargerStatus(reported.chargeStatus);
            port->setChargerRate(reported.chargeRate);
            port->setChargerTime(reported.chargeTime);
            SPL_TRACE << "bay " << reported.portNumber << " charge status " << reported.chargeStatus;
        }
        // The bays tell only their own objects of a change: the Monitor's
        // tiles of this charger unit copy them on the channel's word.
        emit channel->emitToMonitorChannels();
    }
}

// The list holds an antenna count n, n pairs of antenna number and overload, a channel count, then
// five fields per channel. With n = 2 the pairs are at 1-2 and 3-4, the channel count at 5, and
// the channel blocks start at 6 and 11.
void DataManager::ApplyCHStatusChanged(const QString &strIpAddress, const QList<QString> &v)
{
    Device *unit = unitNotifyingFrom(strIpAddress, AddressMatch::Exact);
    if (!unit)
        return;
    int antennas = 0;
    // value(0) yields an empty text for an empty list where at(0) would be out of range. An
    // unreadable or negative count is taken as no antennas, which puts the channel count at index
    // 1.
    if (!readInt(v.value(0), &antennas) || antennas < 0)
        antennas = 0;
    QList<int> state = unit->antennaDcOverloadStatus();
    // Antenna numbers 1 and 2 are used directly as indexes, so three entries must exist. Entry 0
    // is never taken from the notification and goes back to the unit as it was.
    while (state.size() < 3)
        state.append(0);
    // Starting from the held state lets an antenna that is left out or unreadable keep its last
    // value, while state stays unchanged for the comparison below.
    QList<int> reported = state;
    // The 64-bit index keeps 2 * i from overflowing when the count is huge. The second condition
    // ends the loop at the last complete pair, whatever count was announced.
    for (qint64 i = 0; i < antennas && 2 + 2 * i < v.size(); ++i) {
        int antenna = 0;
        int overload = 0;
        if (!readInt(v.at(int(1 + 2 * i)), &antenna) || antenna < 1 || antenna > 2) {
            SPL_WARN << "status notification: antenna number \"" << v.at(int(1 + 2 * i))
                     << "\" is not 1 or 2";
            continue;
        }
        if (!readInt(v.at(int(2 + 2 * i)), &overload)) {
            SPL_WARN << "status notification: antenna DC overload \"" << v.at(int(2 + 2 * i))
                     << "\" is no number";
            continue;
        }
        reported[antenna] = overload;
    }
    // One alert covers both antennas, also when both go into overload in the same report. An
    // antenna already at 1 does not count as new, but the other one going to 1 still raises the
    // alert.
    if ((reported.at(1) == 1 && state.at(1) != 1) || (reported.at(2) == 1 && state.at(2) != 1))
        setupAlertLog(1, unit->modelName(), QString::number(unit->deviceID()), NoNumber, NoNumber, NoNumber,
                      NoTextMarker, QString(), QString(), QString(), QString(), 9, Alert::ALERT_ANTENNA);
    unit->setAntennaDcOverload(reported.at(0), reported.at(1), reported.at(2));

    // Computed in 64 bits because the count comes from the device: 2000000000 antennas would give
    // 4000000001, more than an int holds. The cast to int below happens only after the comparison
    // with the list size.
    const qint64 countIndex = 2 * qint64(antennas) + 1;
    int blocks = 0;
    // A notification without a channel part ends here, with its antenna state already stored.
    if (countIndex >= v.size() || !readInt(v.at(int(countIndex)), &blocks))
        return;
    const QList<Channel *> channels = unit->getChannels();
    // More blocks than channels means the blocks cannot be assigned by position, so no channel is
    // touched. The antenna state set above stays.
    if (channels.size() < blocks) {
        SPL_WARN << "channel status of " << blocks << " channels ignored: the unit has " << channels.size()
                 << " from " << unit->ipAddress();
        return;
    }
    for (int j = 0; j < channels.size(); ++j) {
        // Blocks belong to channels by position in the unit's list. For n = 2 the second channel
        // has base 11, its low interference flag at 12 and its high one at 13; the field at the
        // base itself is not read.
        const qint64 base = countIndex + 1 + 5 * qint64(j);
        if (base + 2 >= v.size())
            break;
        Channel *channel = channels.at(j);
        int value = 0;
        // An unreadable flag leaves the channel's held value alone and does not keep the other
        // flag of the block from being read.
        if (readInt(v.at(int(base + 1)), &value)) {
            if (value == 1 && channel->interferenceAlertLow() != 1)
                setupAlertLog(1, unit->modelName(), QString::number(unit->deviceID()), rxNumberOf(channel),
                              NoNumber, NoNumber, channel->channelName(), QString(), QString(), QString(),
                              QString(), 12, Alert::ALERT_INTERFERENCE);
            channel->setInterferenceAlertLow(value);
        }
        if (readInt(v.at(int(base + 2)), &value)) {
            if (value == 1 && channel->interferenceAlertHigh() != 1)
                setupAlertLog(1, unit->modelName(), QString::number(unit->deviceID()), rxNumberOf(channel),
                              NoNumber, NoNumber, channel->channelName(), QString(), QString(), QString(),
                              QString(), 11, Alert::ALERT_INTERFERENCE);
            channel->setInterferenceAlertHigh(value);
        }
    }
}

void DataManager::ApplyPowerStatusChanged(const QString &strIpAddress, const QString &strPowerStatus)
{
    const bool on = strPowerStatus.trimmed() == QLatin1String("1");
    // Another device answers at the unit's address: its power is not the unit's.
    Device *unit = unitNotifyingFrom(strIpAddress, AddressMatch::Trimmed, true);
    // Dropping the pointer skips only the matched unit's part. The list of detected devices at the
    // end is still brought up to date.
    if (unit && on && askBeforeReturn(unit))
        unit = nullptr;
    if (unit) {
        // Remembered before the branches below change the power state. Only the alert depends on
        // it: the other steps also run when the same state is reported again.
        const bool was = unit->devicePowerStatus();
        if (on != was)
            setupAlertLog(0, unit->modelName(), QString::number(unit->deviceID()), NoNumber, NoNumber,
                          NoNumber, NoTextMarker, QString(), QString(), QString(), QString(), on ? 16 : 17,
                          Alert::ALERT_POWER);
        if (on) {
            // Offline until now: what it lost then is read again, as when it
            // answers.
            setUnitOnline(unit, false);
            if (m_connectionController) {
                const QString ip = unit->ipAddress().trimmed();
                // The expected reply is registered before the request is sent, so that a quick
                // answer already finds its entry. The handler is empty because nothing here
                // depends on the content.
                replyRouter()->expect(ip, QStringLiteral("gilog"), QString(), unit,
                                      [](const DeviceReplyRouter::Reply &) {});
                // The callable holds ip by reference, and ip ends with this block, so it has to be
                // run before sendOwnCommands returns.
                m_connectionController->sendOwnCommands(
                    [this, &ip] { m_connectionController->getLogSetting(ip); });
            }
        } else {
            unit->setDevicePowerStatus(false);
            // Switched off by its own word, it may be replaced at its address
            // as one gone silent may: only its own answer brings it back.
            presenceOf(unit->ipAddress()).unheardSinceOffline = true;
            // The unit is handed on right after this call, so the call must take it out of a list
            // without destroying the object.
            delDeviceOfDevlist(unit);
            // Its last levels no longer count in its groups' decisions: the
            // group chooses among the receivers still on.
            multiPointUnitAway(unit);
        }
    }
    const QString wanted = strIpAddress.trimmed();
    // Runs independently of the matched unit, so a device that is only detected gets its power
    // state too. Only the first entry with the address is set, and the signal goes out even when
    // the value was the same.
    for (Device *found : m_detectedDeviceList->getDevices()) {
        if (found->ipAddress().trimmed() == wanted) {
            found->setDevicePowerStatus(on);
            emit dataOfUnmatchedDeviceDetectedChanged();
            break;
        }
    }
}

void DataManager::ApplyRestartUpTriggered(const QString &strIpAddress, const QString &strOperation,
                                          const QString &strReason)
{
    Q_UNUSED(strOperation)
    Q_UNUSED(strReason)
    // A restart of another device put in the unit's place is not the unit's.
    Device *unit = unitNotifyingFrom(strIpAddress, AddressMatch::Trimmed, true);
    if (!unit)
        return;
    // Told from the address of a unit offline: it is the unit's once the
    // device there answers as the unit.
    if (askBeforeReturn(unit)) {
        // The restart is only noted here: the alert and the refresh in unitRestarted do not happen
        // on this path.
        presenceOf(unit->ipAddress()).restartTold = true;
        return;
    }
    unitRestarted(unit);
}

// Expects a unit that is not null. It logs the restart at each call, whereas the refresh of
// unmatched devices is shared by restarts that come close together.
void DataManager::unitRestarted(Device *unit)
{
    setupAlertLog(0, unit->modelName(), QString::number(unit->deviceID()), NoNumber, NoNumber, NoNumber,
                  NoTextMarker, QString(), QString(), QString(), QString(), 15, Alert::ALERT_REBOOT);
    // Offline while it restarted: what it lost then is read again.
    setUnitOnline(unit, false);
    // Restarts arriving while a refresh waits join that refresh.
    if (!m_restartRefreshTimer) {
        // Made at the first restart and used again for later ones; as a child of this object it is
        // deleted with it.
        m_restartRefreshTimer = new QTimer(this);
        m_restartRefreshTimer->setSingleShot(true);
        m_restartRefreshTimer->setInterval(RestartRefreshDelayMs);
        connect(m_restartRefreshTimer, &QTimer::timeout, this, &DataManager::refreshUnmatchedDeviceRequested);
    }
    // A running timer is not started again, so the delay counts from the first restart of a
    // series. Restarts at 0 and at half the delay give one refresh at the full delay, and a steady
    // stream of restarts cannot put it off.
    if (!m_restartRefreshTimer->isActive())
        m_restartRefreshTimer->start();
}

void DataManager::applyAudioParameterSettingsChanged(const QString &strIpAddress, const QString &strCH,
                                                     const QString &strMixOut, const QString &strAudioLine,
                                                     const QString &strAudioVolume)
{
    Device *unit = unitNotifyingFrom(strIpAddress, AddressMatch::Trimmed);
    if (!unit)
        return;
    const bool smaller = unit->modelName() == MODEL_NAME_LARK_RX;
    // Mix out belongs to the unit and not to a channel, so it is stored before the channel is
    // looked up and is kept even when that lookup fails.
    if (smaller)
        unit->setMixOut(isOne(strMixOut) ? 1 : 0);
    Channel *channel = channelOf(unit, strCH);
    if (!channel)
        return;
    int code = 0;
    // An unusable volume leaves the receiver level as it was, but the output type further down is
    // still applied.
    if (!DeviceValues::volume(strAudioVolume, &code)) {
        SPL_TRACE << "audio volume is not a usable number: " << strAudioVolume;
    } else {
        // Smaller series: -12 ... 20 in steps of 1 (33 entries); larger: -60 ... 0 in steps of 2 (31).
        const int index = code % 34;
        // Code 45 gives index 11, which is -1 in the smaller series (11 - 12) and -38 in the
        // larger one (2 * 11 - 60). The last indexes, 32 and 30, give the upper ends 20 and 0.
        const int entries = smaller ? 33 : 31;
        // The lower bound matters because % keeps the sign of its left operand in C++: a code of
        // -1 would give index -1. Index 33 is outside both tables.
        if (index < 0 || index >= entries)
            SPL_TRACE << "audio volume code " << code << " is outside the output level table";
        else
            channel->setReceiverLevel(smaller ? index - 12 : 2 * index - 60);
    }
    if (smaller)
        channel->setReceiverOutputType(isOne(strAudioLine) ? 1 : 0);
}

void DataManager::applyCHParameterSettingsChanged(const QString &strIpAddress, const QList<QString> &values)
{
    Device *unit = unitNotifyingFrom(strIpAddress, AddressMatch::Trimmed);
    // The fields are read with at() up to index 10, so a shorter list has to be refused before the
    // first access.
    if (!unit || values.size() < 11)
        return;
    Channel *channel = channelOf(unit, values.at(0));
    if (!channel)
        return;
    // Trimmed twice: first around the quotes, then for blanks that were inside them. Quotes within
    // the name are removed as well.
    channel->setChannelName(values.at(1).trimmed().remove(QLatin1Char('"')).trimmed());
    if (unit->modelName() == MODEL_NAME_LARK_RX) {
        // Here anything but "0" counts as on, an empty field included, which is the reverse of
        // isOne.
        channel->setAES256(values.at(2).trimmed() == QLatin1String("0") ? 0 : 1);
        channel->setRfMode(values.at(4).trimmed() == QLatin1String("0") ? 0 : 1);
        // An empty PIN stays empty (unknown): no PIN is made up here.
        channel->setUserPIN(values.at(5).trimmed());
    } else {
        int level = 0;
        if (!DeviceValues::squelch(values.at(3), &level)) {
            SPL_WARN << "channel status ignored, squelch is no level: " << values.at(3) << " from "
                     << unit->ipAddress();
            return;
        }
        // Level 0 means automatic squelch; the manual threshold keeps its last value for a later
        // return to manual.
        if (level == 0) {
            channel->setSquelchAuto(true);
        } else {
            channel->setSquelchAuto(false);
            channel->setManualThresholdLevel(level);
            emit squelchWalkTestChanged(-20 - 100 * ((level - 1) / 15), unit->ipAddress().trimmed());
        }
        channel->setBackupFrequency(values.at(6).trimmed() != QLatin1String("0"));
        // Empty backup fields: the unit keeps no backup frequency (a channel
        // write that sets none is echoed so); the one known stays. A backup
        // named by a slot of the unit's table alone is that slot, with the
        // frequency the table holds there, or none when it holds none (as
        // the unit's channel reads when it is read again).
        if (values.at(7).trimmed().isEmpty()) {
            const QString group = values.at(8).trimmed();
            const QString slot = values.at(9).trimmed();
            // Group and slot are needed together to look up the table. With only one of them
            // filled, all three backup values stay as they are.
            if (!group.isEmpty() && !slot.isEmpty()) {
                channel->setGroupBackup(group);
                channel->setChannelBackup(slot);
                channel->setFrequencyBackup(unit->frequencyOfSlot(group, slot));
            }
        } else {
            double mhz = 0;
            // Converted before the first of the three backup fields is set, so that an unreadable
            // frequency cannot leave the old frequency beside a new group and slot.
            if (!hzTextToMhz(values.at(7), &mhz)) {
                SPL_WARN << "channel status ignored, backup frequency is no number: " << values.at(7)
                         << " from " << unit->ipAddress();
                return;
            }
            channel->setFrequencyBackup(mhz);
            channel->setGroupBackup(values.at(8).trimmed());
            channel->setChannelBackup(values.at(9).trimmed());
        }
    }
    channel->setAfMeter(isOne(values.at(10)) ? 1 : 0);
    emit refreshDeviceListTab();
}

void DataManager::applyCommonParameterSettingsChanged(const QString &strIpAddress, const QString &strAudioMix,
                                                      const QString &strMonitorOnlyMode,
                                                      const QString &strANTPower,
                                                      const QString &strBrightness, const QString &strRxLock,
                                                      const QString &strAccess)
{
    Q_UNUSED(strAudioMix)
    Q_UNUSED(strMonitorOnlyMode)
    Device *unit = unitNotifyingFrom(strIpAddress, AddressMatch::Trimmed);
    if (!unit)
        return;
    // For MODEL_NAME_LARK_RX the access field is neither read nor stored, so its content cannot
    // cause the report to be refused.
    const bool withAccess = unit->modelName() != MODEL_NAME_LARK_RX;
    int antennaPower = 0;
    int brightness = 0;
    int rxLock = 0;
    int access = 0;
    // All values are read into locals before the first setter runs: one bad field refuses the
    // whole report instead of leaving the unit half updated.
    if (!readInt(strANTPower, &antennaPower) || !readInt(strBrightness, &brightness) ||
        !readInt(strRxLock, &rxLock) || (withAccess && !readInt(strAccess, &access))) {
        SPL_WARN << "common parameters of " << strIpAddress << " are not numbers";
        return;
    }
    unit->setAntenaPower(antennaPower);
    unit->setDisplayBrightness(brightness);
    unit->setReceiverLock(rxLock);
    if (withAccess)
        unit->setUserAccess(access);
}

void DataManager::applyFrequencyBackupModeChanged(const QString &strIpAddress, const QString &strCH,
                                                  const QString &strRXFrequency, const QString &strRXGroup,
                                                  const QString &strRXCH, const QString &strBKFrequency,
                                                  const QString &BKGroup, const QString &BKCH)
{
    Device *unit = unitNotifyingFrom(strIpAddress, AddressMatch::Trimmed);
    if (!unit)
        return;
    Channel *channel = channelOf(unit, strCH);
    if (!channel)
        return;
    double mhz = 0;
    // The two frequencies are handled in turn. A bad receiving frequency stops everything, while a
    // bad backup frequency further down leaves the receiving side applied and the backup fields
    // untouched.
    if (!hzTextToMhz(strRXFrequency, &mhz)) {
        SPL_WARN << "receiving frequency is not a number: " << strRXFrequency << " from " << strIpAddress;
        return;
    }
    channel->setFrequency(mhz);
    channel->setGroup(strRXGroup.trimmed());
    channel->setChannel(strRXCH.trimmed());
    double backup = 0;
    if (!hzTextToMhz(strBKFrequency, &backup)) {
        SPL_WARN << "backup frequency is not a number: " << strBKFrequency;
        return;
    }
    // Has to precede the setter below, which would make both sides equal. A report that repeats
    // the known backup frequency raises no alert.
    if (!FrequencyUnits::sameFrequency(backup, channel->frequencyBackup()))
        setupAlertLog(0, unit->modelName(), QString::number(unit->deviceID()), rxNumberOf(channel), NoNumber,
                      NoNumber, channel->channelName(), QString(), QString(), QString(), QString(), 14,
                      Alert::ALERT_SWITCH_BACKUP_FREQUENCY);
    channel->setFrequencyBackup(backup);
    channel->setGroupBackup(BKGroup.trimmed());
    channel->setChannelBackup(BKCH.trimmed());
}

// Every check is done before the first change, so a refused report leaves both the enable flag and
// the channel table of the group as they were.
void DataManager::applyGroupParameterSettingsChanged(const QString &strIpAddress, const QString &strGroupNo,
                                                     const QString &strGroupEnable,
                                                     const QString &strGroupCHNum,
                                                     const QStringList &lstGroupData)
{
    SPL_TRACE << "applyGroupParameterSettingsChanged " << strIpAddress << " group " << strGroupNo;
    Device *unit = unitNotifyingFrom(strIpAddress, AddressMatch::Trimmed);
    if (!unit)
        return;
    const bool smaller = unit->modelName() == MODEL_NAME_LARK_RX;
    const int groupLimit = smaller ? Device::LarkGroupCount : Device::WrenGroupCount;
    const int channelLimit = smaller ? 40 : 60;
    const bool enable = isOne(strGroupEnable);
    int group = 0;
    // Group numbers count from 1, and the limit depends on the series. The upper check matters
    // because the number is used below to address the unit's groups.
    if (!readInt(strGroupNo, &group) || group < 1 || group > groupLimit) {
        SPL_WARN << "group settings ignored, no group number: " << strGroupNo << " from " << strIpAddress;
        return;
    }
    int count = 0;
    // A count of 0 is valid when the data list is empty too.
    if (!readInt(strGroupCHNum, &count) || count < 0) {
        SPL_WARN << "group settings ignored, no channel count: " << strGroupCHNum << " from " << strIpAddress;
        return;
    }
    if (count > channelLimit) {
        SPL_WARN << "group settings ignored, " << count << " channels is more than " << channelLimit
                 << " from " << strIpAddress;
        return;
    }
    // The table takes exactly the announced channels.
    if (lstGroupData.size() != count) {
        SPL_WARN << "group settings ignored, group " << group << " announces " << count
                 << " channels and carries " << lstGroupData.size() << " from " << strIpAddress;
        return;
    }
    // The two calls count differently: group 3 is index 2 for the enable flag but stays 3 for the
    // channel table.
    unit->editValueEnable(group - 1, enable);
    unit->groupChannel()->changeValueOfGroup(group, lstGroupData);
    // The table tells nobody of its change: an open Device Settings dialog
    // is told here.
    m_deviceList->unitChangedOutside(unit);
}

void DataManager::applyReceivingParameterSettingsChanged(const QString &strIpAddress, const QString &strCH,
                                                         const QString &strFrequency, const QString &strGroup,
                                                         const QString &strReceivingGroupCH)
{
    SPL_TRACE << "applyReceivingParameterSettingsChanged " << strIpAddress << " ch " << strCH;
    Device *unit = unitNotifyingFrom(strIpAddress, AddressMatch::Trimmed);
    if (!unit)
        return;
    Channel *channel = channelOf(unit, strCH);
    if (!channel) {
        // The signal is sent for a receiver number without a channel too, so listeners hear of the
        // report although nothing was stored.
        emit dataOfUnmatchedDeviceDetectedChanged();
        return;
    }
    double mhz = 0;
    if (!hzTextToMhz(strFrequency, &mhz)) {
        SPL_WARN << "receiving settings ignored, frequency is no number: " << strFrequency << " from "
                 << strIpAddress;
        return;
    }
    // Taken now, while the channel still has its old frequency; the alert further down relies on
    // it after the multipoint handling has run.
    const bool changed = !FrequencyUnits::sameFrequency(mhz, channel->frequency());
    // A channel leaves its multipoint group only when it moves away from the
    // group's frequency; the echo of the group's own change keeps it there,
    // and so does the report of a frequency the program is writing to it.
    const int mp = channel->mp();
    // An mp of 0 means that the channel is in no group, so there is nothing to leave.
    if (multiPointEnabled() && mp != 0) {
        const MultiPointData *entry = m_multiPointLst->getMultiPointData(mp);
        // A channel whose group entry is gone leaves as well, and the order of the conditions
        // keeps entry from being used when it is null. With a group at 600 MHz, a report of 600
        // keeps the channel in; 610 makes it leave unless the program is writing 610 itself or the
        // group follows its only member.
        const bool leaves = !entry || (!FrequencyUnits::sameFrequency(mhz, entry->MPfrequence()) &&
                                       !isOwnFrequencyWrite(unit->ipAddress(), channel->rx(), mhz));
        // A pair broken this way is dissolved; a group's only member takes
        // the group along.
        if (leaves && !groupFollowsOnlyMember(channel, mhz))
            leaveMultiPoint(unit, channel, true);
    }
    // The alert carries the new frequency with three decimals, so 606.5 is logged as "606.500".
    if (changed)
        setupAlertLog(0, unit->modelName(), QString::number(unit->deviceID()), rxNumberOf(channel), NoNumber,
                      NoNumber, channel->channelName(), QString::number(mhz, 'f', 3), QString(), QString(),
                      QString(), 8, Alert::ALERT_CHANGE_FREQUENCY);
    // Set only after the group decision, so the multipoint calls above still see the channel with
    // its previous frequency.
    channel->setFrequency(mhz);
    channel->setGroup(strGroup.trimmed());
    channel->setChannel(strReceivingGroupCH.trimmed());
    emit refreshDeviceListTab();
    emit dataOfUnmatchedDeviceDetectedChanged();
}

void DataManager::applyTemperatureWarningChanged(const QString &strIpAddress, const QList<QString> &lstParam)
{
    Device *unit = unitNotifyingFrom(strIpAddress, AddressMatch::Exact);
    if (!unit)
        return;
    const QList<QString> values = ConnectionController::parseNaltm(lstParam);
    int level = 0;
    // Only the first parsed value is used. An empty or unreadable report leaves the held level
    // alone and raises nothing.
    if (values.isEmpty() || !readInt(values.first(), &level))
        return;
    // Unlike the overload and interference flags, a change in either direction is logged: going
    // from 2 back to 0 gives an alert just as 0 to 2 does, with the new level in its text.
    if (level != unit->temperatureWarning())
        setupAlertLog(1, unit->modelName(), QString::number(unit->deviceID()), NoNumber, NoNumber, NoNumber,
                      NoTextMarker, QString(), QString(), QString(), QString::number(level), 13,
                      Alert::ALERT_TEMPERATURE);
    unit->setTemperatureWarning(level);
}

void DataManager::ApplyBatteryStatusChanged(const QString &strIpAddress, const QString &strCH,
                                            const QString &strBattType, const QString &strBattRemain)
{
    // The battery state reaches the channel through the level notification.
    Q_UNUSED(strIpAddress)
    Q_UNUSED(strCH)
    Q_UNUSED(strBattType)
    Q_UNUSED(strBattRemain)
}
