// DeviceSettingApplier: the group/channel and transmitter tabs sent to
// matched units, and the direct copies for units that are not matched.
#include "devicesettingapplier.h"

#include "cellelement.h"
#include "channel.h"
#include "common/constants.h"
#include "common/frequencyunits.h"
#include "common/trace.h"
#include "connectioncontroller.h"
#include "device.h"
#include "devicesettingapplier_p.h"
#include "devicesettingssummary.h"
#include "groupchannel.h"

using namespace applier;

// Shared tally of one sendGroupChannel call. The reply handlers hold it through a shared_ptr, so
// it outlives the call itself. The unit's record is updated only by the reply that brings received
// up to expected, and only while refused is still false.
struct DeviceSettingApplier::GroupReplies
{
    int received = 0;
    int expected = 0;
    bool refused = false;
    // Each group written: its index, enable flag and slot frequencies (Hz).
    QList<QPair<int, QPair<bool, QStringList>>> written;
};

namespace {

// Lark: 17 groups of 40 slots; every other model 10 groups of 60.
void groupShape(const QString &modelName, int &groups, int &slotCount)
{
    const bool lark = modelName == MODEL_NAME_LARK_RX;
    groups = lark ? Device::LarkGroupCount : Device::WrenGroupCount;
    slotCount = lark ? 40 : 60;
}

// The transmitter's frequency-setting and name-setting choices as sprtx
// carries them.
QString txChoice(int tpl, int own)
{
    // -1 keeps the unit's own value and sends it unchanged, so an own value of 2 goes out as 2. A
    // value set in the template is narrowed to two choices: 0 stays 0, while 1 and 2 both go out
    // as 1.
    if (tpl == -1)
        return QString::number(own);
    return tpl == 0 ? QStringLiteral("0") : QStringLiteral("1");
}

// The transmitter values (sprtx) of template channel t for unit channel u.
QList<QString> transmitterValues(const Channel *t, const Channel *u, const QString &rx)
{
    // The order must match heldTransmitterValues position by position, because sendTransmitter
    // compares the two lists to decide whether a command is needed. A value added here has to be
    // added there at the same place.
    return {rx,
            txChoice(t->frequencyTX(), u->frequencyTX()),
            txChoice(t->channelNameTX(), u->channelNameTX()),
            QString::number(chosen(t->lock(), u->lock())),
            QString::number(chosen(t->micInstTx(), u->micInstTx())),
            QString::number(chosen(t->rfPower(), u->rfPower())),
            QString::number(chosen(t->battery(), u->battery())),
            QString::number(chosen(t->gain(), u->gain())),
            QString::number(chosen(t->hpf(), u->hpf())),
            QString::number(chosen(t->sens(), u->sens()))};
}

// What the unit channel holds, as a template that keeps all of it sends it.
QList<QString> heldTransmitterValues(const Channel *u, const QString &rx)
{
    QList<QString> values{rx};
    // The unit's raw numbers, not passed through txChoice. A unit holding 2 with a template that
    // sets 1 gives "2" against "1" and a command is sent; with a template of -1 both lists say "2"
    // and none is.
    for (int value : {u->frequencyTX(), u->channelNameTX(), u->lock(), u->micInstTx(), u->rfPower(),
                      u->battery(), u->gain(), u->hpf(), u->sens()})
        values << QString::number(value);
    return values;
}

} // namespace

// ---- Group/channel tab ----

void DeviceSettingApplier::sendGroupChannel(const Context &ctx, Device *unit)
{
    const TemplateSnapshot &tpl = *ctx.tpl;
    const bool fromTemplate = ctx.isImportGroupChannel || ctx.isResetGroupChannel;
    const QString address = unit->ipAddress().trimmed();

    QString modelName;
    QList<CellElement *> cells;
    // Import and reset take the model name together with the cells, since the group shape has to
    // fit the table being sent. Otherwise the unit's own table is sent back to it, and only the
    // enable flags come from the template.
    if (fromTemplate) {
        modelName = tpl.modelName;
        cells = tpl.firstCells + tpl.secondCells;
    } else {
        modelName = unit->modelName();
        cells = unit->groupChannel()->getFirstList() + unit->groupChannel()->getSecondList();
    }
    int groups = 0;
    int slotCount = 0;
    groupShape(modelName, groups, slotCount);
    // Fallback for groups that the template's enable list does not reach.
    const QList<bool> ownEnables = unit->groupChannel()->getEnableList();

    // Only the groups the dialog changed are written: a group changed on the
    // unit meanwhile keeps what the unit holds.
    QList<int> sent;
    for (int g = 0; g < groups; ++g) {
        // When the changes are not known, each group of the shape is sent. When they are known and
        // there are none, the list stays empty: no command goes out and the unit's record is left
        // as it is.
        if (!ctx.changedGroupsKnown || ctx.changedGroups.contains(g))
            sent << g;
    }
    auto replies = std::make_shared<GroupReplies>();
    // Set before the first command, so that an early reply cannot be taken for the last one.
    replies->expected = sent.size();
    // Replies come after this call has returned. Either record may be destroyed by then, and the
    // QPointers turn null instead of dangling.
    QPointer<Device> target(unit);
    QPointer<Device> shown(ctx.liveTemplate);
    for (int g : qAsConst(sent)) {
        QList<QString> values;
        // Start with all slots empty, so a slot without a cell still goes out as "0" and the list
        // is as long as the slot count announced in the command.
        for (int s = 0; s < slotCount; ++s)
            values << QStringLiteral("0");
        for (const CellElement *cell : qAsConst(cells)) {
            // A cell outside the slot range would index past the list: with 40 slots, 39 is the
            // last index accepted. If two cells name one slot the later wins, and the second list
            // follows the first.
            if (!cell || cell->indexGroup() != g || cell->indexChannel() < 0 ||
                cell->indexChannel() >= slotCount)
                continue;
            // A cell without a frequency leaves its slot empty ("0").
            values[cell->indexChannel()] = FrequencyUnits::isSet(cell->freqValue())
                                               ? FrequencyUnits::mhzToHzText(cell->freqValue())
                                               : QStringLiteral("0");
        }
        const bool enabled = tpl.enables.value(g, ownEnables.value(g, false));
        // Stored before the three leading values are prepended: the record update needs the bare
        // slot list.
        replies->written.append(qMakePair(g, qMakePair(enabled, QStringList(values))));
        // Prepended in reverse, so the command reads group number, enable flag, slot count, slots.
        // Group index 2 with 40 slots becomes "3", the flag, "40" and 40 frequencies, 43 values in
        // all.
        values.prepend(QString::number(slotCount));
        values.prepend(flag(enabled));
        values.prepend(QString::number(g + 1));

        expect(ctx, address, QStringLiteral("sprgr"),
               [this, target, shown, replies, address, g](bool ok, const QString &code) {
                   // Refusals are counted too, or the total would not be reached. With three
                   // groups sent and the second refused, the third reply completes the count, yet
                   // the record stays untouched, the two acknowledged groups included.
                   ++replies->received;
                   if (!ok) {
                       replies->refused = true;
                       reportRefusal(QStringLiteral("changeGroupParameterSetting"), address,
                                     QStringLiteral("group %1").arg(g + 1), code);
                   }
                   if (replies->received < replies->expected || replies->refused || !target)
                       return;
                   // Every group was acknowledged: those groups of the unit's
                   // table follow the device.
                   for (const auto &group : qAsConst(replies->written)) {
                       // The two calls number groups differently: changeValueOfGroup counts from
                       // 1, editValueEnable from 0.
                       target->groupChannel()->changeValueOfGroup(group.first + 1, group.second.second);
                       target->editValueEnable(group.first, group.second.first);
                   }
                   emit target->deviceChanged();
                   // Must come after the table is written, since the channels take their frequency
                   // from its slots.
                   followRetunedChannels(target);
                   // The dialog's values follow too, or it would show the old
                   // frequency (and drop the channel's slot) on its next look.
                   if (shown)
                       followRetunedChannels(shown);
               });
        ctx.controller->changeGroupParameterSetting(address, values);
    }
}

// The unit tunes a receiver channel set to a slot of its table to the
// slot's frequency: once the table is written, the channels set to a slot
// that holds a frequency show it.
void DeviceSettingApplier::followRetunedChannels(Device *unit)
{
    for (Channel *channel : unit->getAddedChannels()) {
        const int group = DeviceSettingsSummary::groupIndexOfText(unit->modelName(), channel->group());
        bool ok = false;
        // Channel texts count from 1, slots from 0: "5" is slot 4. A text that is no number leaves
        // ok false, and the channel keeps its frequency.
        const int slot = channel->channel().trimmed().toInt(&ok) - 1;
        if (group < 0 || !ok || slot < 0)
            continue;
        const double mhz = unit->getFrequencyOfGroupChannel(group, slot);
        if (FrequencyUnits::isSet(mhz) && mhz > 0)
            channel->setFrequency(mhz);
    }
}

// ---- Transmitter tab ----

// As the System tab: a channel whose transmitter settings the unit holds
// already gets no command.
void DeviceSettingApplier::sendTransmitter(const Context &ctx, Device *unit)
{
    const QString address = unit->ipAddress().trimmed();
    const auto snapshot = ctx.tpl;
    const QList<Channel *> channels = unit->getAddedChannels();
    for (int i = 0; i < channels.size(); ++i) {
        const Channel *t = snapshot->channel(i);
        Channel *u = channels.at(i);
        // Trimmed once and used in both lists, so stray blanks in the receiver name cannot make
        // them differ.
        const QString rx = chosen(t->rx(), u->rx()).trimmed();
        const QList<QString> values = transmitterValues(t, u, rx);
        if (values == heldTransmitterValues(u, rx)) {
            // No command means no reply to wait for, so the template's values are copied at once.
            copyTransmitter(u, t);
            continue;
        }
        // Each channel follows its own reply: unlike the group tab, a refusal for one channel does
        // not hold back the record of the other. The template channel is looked up in the captured
        // snapshot when the reply arrives.
        QPointer<Channel> unitChannel(u);
        expect(ctx, address, QStringLiteral("sprtx"),
               [this, unitChannel, snapshot, i, address, rx](bool ok, const QString &code) {
                   if (!ok) {
                       reportRefusal(QStringLiteral("changeTXSettingParameter"), address, rx, code);
                       return;
                   }
                   if (unitChannel)
                       copyTransmitter(unitChannel, snapshot->channel(i));
               });
        ctx.controller->changeTXSettingParameter(address, values);
    }
}

// Used both by the reply handler above and by the direct copy of a whole unit. A missing channel
// on either side makes it do nothing, and a marker in the template leaves the unit's own value in
// place.
void DeviceSettingApplier::copyTransmitter(Channel *u, const Channel *t)
{
    if (!u || !t)
        return;
    auto copy = [](int value, Channel *target, void (Channel::*setter)(int)) {
        if (!isMarker(value))
            (target->*setter)(value);
    };
    copy(t->frequencyTX(), u, &Channel::setFrequencyTX);
    copy(t->channelNameTX(), u, &Channel::setChannelNameTX);
    copy(t->rfPower(), u, &Channel::setRfPower);
    copy(t->gain(), u, &Channel::setGain);
    copy(t->sens(), u, &Channel::setSens);
    copy(t->hpf(), u, &Channel::setHpf);
    copy(t->lock(), u, &Channel::setLock);
    copy(t->battery(), u, &Channel::setBattery);
    copy(t->micInstTx(), u, &Channel::setMicInstTx);
}

// ---- Direct copies for units that are not matched ----

void DeviceSettingApplier::copySystem(const Context &ctx, Device *unit)
{
    const TemplateSnapshot &tpl = *ctx.tpl;
    if (tpl.deviceType == CATEGORY_BATTERY_CHARGER) {
        if (!isMarker(tpl.chargerLabelName))
            unit->setChargerLabelName(tpl.chargerLabelName);
        // A charger takes nothing but its label from this tab; returning here keeps the receiver
        // settings and the channel loop away from it.
        return;
    }
    if (!isMarker(tpl.antenaPower))
        unit->setAntenaPower(tpl.antenaPower);
    if (!isMarker(tpl.displayBrightness))
        unit->setDisplayBrightness(tpl.displayBrightness);
    if (!isMarker(tpl.userAccess))
        unit->setUserAccess(tpl.userAccess);
    if (!isMarker(tpl.receiverLock))
        unit->setReceiverLock(tpl.receiverLock);
    if (!isMarker(tpl.mixOut))
        unit->setMixOut(tpl.mixOut);
    // A receiver template has no charger label: an empty one is not copied.
    if (!isMarker(tpl.chargerLabelName) && !tpl.chargerLabelName.isEmpty())
        unit->setChargerLabelName(tpl.chargerLabelName);

    const QList<Channel *> channels = unit->getAddedChannels();
    for (int i = 0; i < channels.size(); ++i) {
        const Channel *t = tpl.channel(i);
        Channel *u = channels.at(i);
        // Channels are paired by position, and a pair with either side missing is skipped.
        if (!t || !u)
            continue;
        if (!isMarker(t->channelName()))
            u->setChannelName(t->channelName());
        copyReceiving(u, t);
        if (!isMarker(t->receiverLevel()))
            u->setReceiverLevel(t->receiverLevel());
        copySquelch(u, t);
        // Copied without a marker test: a template value of false is written as false.
        u->setBackupFrequency(t->backupFrequency());
        copyBackupBlock(u, t);
        if (!isMarker(t->afMeter()))
            u->setAfMeter(t->afMeter());
        if (!isMarker(t->aES256()))
            u->setAES256(t->aES256());
        if (!isMarker(t->receiverOutputType()))
            u->setReceiverOutputType(t->receiverOutputType());
        if (!isMarker(t->rfMode()))
            u->setRfMode(t->rfMode());
        if (!isMarker(t->userPIN()))
            u->setUserPIN(t->userPIN());
    }
}

void DeviceSettingApplier::copyNetwork(const Context &ctx, Device *unit)
{
    const TemplateSnapshot &tpl = *ctx.tpl;
    // Resolved in full before the first setter runs, so what it reads from the unit is still the
    // unit's old state.
    const NetworkValues v = networkValuesFor(tpl, unit, ctx.multiSelection);
    unit->setIpMode(v.ipMode);
    unit->setIpAddress(v.ipAddress);
    unit->setIpSubnetMask(v.ipSubnetMask);
    unit->setIpGatewayAddress(v.ipGatewayAddress);
    unit->setRemoteNotification(tpl.remoteNotification);
    unit->setRemoteAudioLevel(tpl.remoteAudioLevel);
    unit->setRemoteMulticastIPAddress(v.multicastAddress);
    unit->setRemoteMulticastPortNumber(v.multicastPort);
    unit->setSyslogEnable(tpl.syslogEnable);
    unit->setNtpEnable(tpl.ntpEnable);
    unit->setNtpServerAddress(v.ntpServerAddress);
    unit->setNtpPortNumber(v.ntpPortNumber);
    unit->setNtpTimeZone(v.ntpTimeZone);
    unit->setNtpDaylightSavingTime(tpl.ntpDaylightSavingTime);
    unit->setNtpStartDate(v.ntpStartDate);
    unit->setNtpStartTime(v.ntpStartTime);
    unit->setNtpEndDate(v.ntpEndDate);
    unit->setNtpEndTime(v.ntpEndTime);
    unit->setDeviceID(v.deviceID);
}

void DeviceSettingApplier::copyGroupChannel(const Context &ctx, Device *unit)
{
    const TemplateSnapshot &tpl = *ctx.tpl;
    // Import and reset replace the whole table; otherwise the unit keeps its cells and only the
    // enable flags change.
    if (ctx.isImportGroupChannel || ctx.isResetGroupChannel)
        unit->updateGroupChannel(tpl.enables, tpl.firstCells, tpl.secondCells);
    else
        unit->setGroupEnableList(tpl.enables);

    // The template's own assignments are checked against its table first; the
    // channels read below are the template's as they are after that check.
    Device *live = ctx.liveTemplate;
    // The check runs only when the live template still exists, and it may alter that template's
    // channels. That is why the channel list is fetched after it.
    const bool cleared = live && live->updateIndexGroupChannelUsing();
    const QList<Channel *> templateChannels = live ? live->getAddedChannels() : tpl.channels;
    const QList<Channel *> channels = unit->getAddedChannels();
    for (int i = 0; i < channels.size(); ++i) {
        const Channel *t = templateChannels.value(i, nullptr);
        Channel *u = channels.at(i);
        if (!t || !u)
            continue;
        if (cleared) {
            if (!isMarker(t->channelName()))
                u->setChannelName(t->channelName());
            if (!isMarker(t->frequency())) {
                // A complete group and channel pair is taken over. Without one, the unit's own
                // pair survives only if the frequency stays the same: a unit at 600 MHz given 610
                // loses its pair, given 600 it keeps it.
                if (!isMarker(t->group()) && !isMarker(t->channel())) {
                    u->setGroup(t->group());
                    u->setChannel(t->channel());
                } else if (u->frequency() != t->frequency()) {
                    u->setGroup(Blank_String);
                    u->setChannel(Blank_String);
                }
                // Set last, because the comparison above needs the unit's old frequency.
                u->setFrequency(t->frequency());
            }
            u->setBackupFrequency(t->backupFrequency());
            if (!isMarker(t->frequencyBackup())) {
                if (!isMarker(t->groupBackup()) && !isMarker(t->channelBackup())) {
                    u->setGroupBackup(t->groupBackup());
                    u->setChannelBackup(t->channelBackup());
                } else if (u->frequencyBackup() != t->frequencyBackup()) {
                    // Same rule as for the main frequency: a pair that no longer belongs to the
                    // new backup frequency is blanked.
                    u->setGroupBackup(Blank_String);
                    u->setChannelBackup(Blank_String);
                }
                u->setFrequencyBackup(t->frequencyBackup());
            }
        }
        // From here on the copy does not depend on the result of the check.
        copyReceiving(u, t);
        u->setBackupFrequency(t->backupFrequency());
        copyBackupBlock(u, t);
    }
}

// Pairs the unit's channels with the snapshot's by position and leaves the null and marker tests
// to the overload for a single channel.
void DeviceSettingApplier::copyTransmitter(const Context &ctx, Device *unit)
{
    const QList<Channel *> channels = unit->getAddedChannels();
    for (int i = 0; i < channels.size(); ++i)
        copyTransmitter(channels.at(i), ctx.tpl->channel(i));
}
