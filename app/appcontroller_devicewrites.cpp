// Writes to matched devices: the unit's settings written after a match that
// keeps the software's settings, the charger label, channel frequency changes,
// and the thin slots that carry device notifications and Device Settings
// requests on.
//
// Every write registers the reply of its own command with the data manager's
// device reply path before it is sent, so each channel's write is answered by
// its own reply; a handler is released with its reply or when the device can
// no longer answer it (time-out, busy refusal).

#include "appcontroller.h"

#include <QPointer>
#include <QTimer>

#include "common/constants.h"
#include "common/frequencyunits.h"
#include "common/trace.h"
#include "communication/connectioncontroller.h"
#include "datamanager/datamanager.h"
#include "framebase.h"
#include "frequencycoordinationtab.h"
#include "model/cellelement.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/devicesettingssummary.h"
#include "model/groupchannel.h"
#include "model/multipointdata.h"

namespace {
// Cells carry the group as 0 to 9; the group command sends it as 1 to 10.
constexpr int GroupCount = 10;
// This is the length of the list in a group command and also the count sent in front of it, so the
// two cannot drift apart.
constexpr int GroupPositions = 60;
// The value is stored in a channel tuned by plain frequency, and names() rejects it, so a later
// write of that channel goes by frequency and not by an old group.
const QString NoGroup = QStringLiteral("-1");

// A group or channel text that names one: none ("-1", blank) and the "--"
// shown for a group or channel gone from the unit's table never go out.
bool names(const QString &text)
{
    // The text is compared without its outer blanks, so " -1 " is none as well. Any other text
    // passes; nothing here checks that it is a number.
    const QString trimmed = text.trimmed();
    return !trimmed.isEmpty() && trimmed != NoGroup && trimmed != NONE_DISPLAY_STRING;
}

// Backup group or channel of the channel command; value is already in the
// form the device takes.
QString backupCell(const Channel *channel, const QString &value)
{
    // The pair is judged by the channel's stored texts, not by value, so the group call and the
    // channel call reach the same answer.
    const bool bothSet = names(channel->groupBackup()) && names(channel->channelBackup());
    // With a backup frequency set, group and channel go out together or not at all. Group "3" with
    // channel "-1" gives two empty cells, and only the frequency is sent as backup.
    if (FrequencyUnits::isSet(channel->frequencyBackup()))
        return bothSet ? value.trimmed() : QString();
    // Without a backup frequency each cell stands for itself: group "3" with channel "-1" sends
    // "3" and an empty channel.
    return names(value) ? value.trimmed() : QString();
}
} // namespace

// ---- The reply path --------------------------------------------------------------------

void AppController::expectWriteReply(const QString &address, const QString &word, QObject *context,
                                     std::function<void(bool, const QString &)> handler,
                                     std::function<void()> dropped)
{
    // Both callables are moved on, so what they capture lives as long as the registration. A
    // caller that gives no dropped callable runs no code of its own when the answer never comes.
    m_dataManager->expectDeviceReply(address, word, context, std::move(handler), std::move(dropped));
}

// Only the tab in front is searched. An id that belongs to a unit of another tab gives nullptr,
// and the callers here then return without writing or reporting anything.
Device *AppController::unitOfCurrentTab(int deviceID) const
{
    if (!m_currentTab)
        return nullptr;
    for (Device *unit : m_currentTab->getDeviceList()) {
        if (unit->id() == deviceID)
            return unit;
    }
    return nullptr;
}

// ---- Writing a unit's settings to its device -------------------------------------------

void AppController::updateDeviceParametersToRealDevice(Device *unit)
{
    // The group tables go out first, then four kinds of command for each channel, then the common
    // settings. The channels follow the tables because their receiving command may name a group
    // and channel of those tables.
    if (!unit || !m_connectionController)
        return;
    ConnectionController *cc = m_connectionController;
    const QString ip = unit->ipAddress();
    SPL_TRACE << "ipAddress: " << ip;
    // The replies arrive after this method has returned, when the unit may already be deleted; the
    // guard is then null and the handler does nothing.
    const QPointer<Device> guard(unit);
    // A refused write is told to the user by the device's refusal
    // (deviceError); the unit stays linked to its device, and the query that
    // follows the write shows what the device holds. The trace names the write.
    auto failureHandler = [guard](const char *text) {
        // Each call builds a separate handler for one write. Only the pointer to text is captured,
        // so pass a string literal: a temporary buffer would be gone when the reply arrives.
        return [guard, text](bool success, const QString &code) {
            if (success || !guard)
                return;
            SPL_TRACE << text << code;
        };
    };

    // Both halves of the table are joined into one list. Where two cells name the same group and
    // position, the later one wins, so a second value replaces a first one.
    QVector<GroupChannel::CellValue> cells;
    if (GroupChannel *table = unit->groupChannel())
        cells = table->firstValues() + table->secondValues();
    // The list may be empty or shorter than the number of groups; the loop below reads a missing
    // entry as disabled.
    const QList<bool> enables = unit->groupChannel() ? unit->groupChannel()->getEnableList() : QList<bool>();
    // A unit is never given empty group tables: with none of its own (a unit
    // added by hand) the device keeps the ones it has.
    const bool hasTables = !cells.isEmpty() || enables.contains(true);
    // Once one cell exists or one group is enabled, all ten groups are written. A group with
    // neither goes out disabled and filled with zeros, which replaces what the device had there.
    if (unit->modelName() != MODEL_NAME_LARK_RX && hasTables) {
        for (int g = 0; g < GroupCount; ++g) {
            QList<QString> positions;
            // Every position starts as "0", so gaps in the table keep their place in the list and
            // the later entries do not move up.
            for (int i = 0; i < GroupPositions; ++i)
                positions.append(QStringLiteral("0"));
            for (const GroupChannel::CellValue &cell : qAsConst(cells)) {
                // The range test protects the indexed write; a cell outside 0 to 59 is left out. A
                // cell with indexGroup 2 and indexChannel 5 lands at list index 5 of the command
                // for group "3".
                if (cell.indexGroup == g && cell.indexChannel >= 0 && cell.indexChannel < GroupPositions)
                    positions[cell.indexChannel] = FrequencyUnits::mhzToHzText(cell.freqValue);
            }
            // The device command is positional: group number, enable flag, count, then the
            // frequencies, 63 entries in all.
            QList<QString> params{QString::number(g + 1),
                                  enables.value(g, false) ? QStringLiteral("1") : QStringLiteral("0"),
                                  QString::number(GroupPositions)};
            params += positions;
            // Registering and sending stay paired inside the loop. Ten commands go out under the
            // same address and word, so each needs a handler of its own.
            expectWriteReply(ip, QStringLiteral("sprgr"), unit,
                             failureHandler("Error of changeGroupParameterSetting: "));
            cc->changeGroupParameterSetting(ip, params);
        }
    }

    const bool lark = unit->modelName() == MODEL_NAME_LARK_RX;
    for (Channel *channel : unit->getChannels()) {
        // A channel without a frequency gets no receiving command, but its channel, transmitter
        // and audio settings below are still written.
        if (FrequencyUnits::isSet(channel->frequency())) {
            expectWriteReply(ip, QStringLiteral("sprrx"), unit,
                             failureHandler("Appcontroller: Error of changeReceivingParametersSetting: "));
            // The command takes one of two forms: group and channel with an empty frequency, or a
            // frequency with both others empty. Group "2" with channel "--" does not name a slot,
            // so the frequency is sent.
            if (names(channel->group()) && names(channel->channel()))
                cc->changeReceivingParametersSetting(
                    ip, channel->rx(), QString(),
                    DeviceSettingsSummary::groupTextForCommand(unit->modelName(), channel->group()),
                    channel->channel().trimmed());
            else
                cc->changeReceivingParametersSetting(ip, channel->rx(),
                                                     FrequencyUnits::mhzToHzText(channel->frequency()),
                                                     QString(), QString());
        }

        // The order of the entries is the order of the command. A set backup frequency goes out
        // even when the backup flag is "0", so switching the backup off does not clear it. The PIN
        // is one of the entries, so keep this list out of the trace.
        const QList<QString> chParams{
            channel->rx().trimmed(),
            Channel::quotedNameForDevice(channel->channelName()),
            QString::number(channel->aES256()),
            channel->squelchAuto() ? QStringLiteral("0") : QString::number(channel->manualThresholdLevel()),
            QString::number(channel->rfMode()),
            channel->userPIN(),
            channel->backupFrequency() ? QStringLiteral("1") : QStringLiteral("0"),
            FrequencyUnits::isSet(channel->frequencyBackup())
                ? FrequencyUnits::mhzToHzText(channel->frequencyBackup())
                : QString(),
            backupCell(channel,
                       DeviceSettingsSummary::groupTextForCommand(unit->modelName(), channel->groupBackup())),
            backupCell(channel, channel->channelBackup()),
            QString::number(channel->afMeter())};
        expectWriteReply(ip, QStringLiteral("sprch"), unit,
                         failureHandler("Error of changeCHParameterSetting: "));
        cc->changeCHParameterSetting(ip, chParams);

        // The transmitter's frequency and name entries are flags, not values: any setting other
        // than 0 is sent as "1". The remaining entries go out as their stored numbers.
        const QList<QString> txParams{channel->rx(),
                                      channel->frequencyTX() != 0 ? QStringLiteral("1") : QStringLiteral("0"),
                                      channel->channelNameTX() != 0 ? QStringLiteral("1")
                                                                    : QStringLiteral("0"),
                                      QString::number(channel->lock()),
                                      QString::number(channel->micInstTx()),
                                      QString::number(channel->rfPower()),
                                      QString::number(channel->battery()),
                                      QString::number(channel->gain()),
                                      QString::number(channel->hpf()),
                                      QString::number(channel->sens())};
        expectWriteReply(ip, QStringLiteral("sprtx"), unit,
                         failureHandler("Error of changeTXSettingParameter: "));
        cc->changeTXSettingParameter(ip, txParams);

        // The stored level is shifted to a scale that starts at 0. For the Lark receiver -12
        // becomes 0 and 0 becomes 12. For the others -60 becomes 0, -20 becomes 20 and 0 becomes
        // 30; halves are cut off, so -19 also becomes 20.
        const int level = lark ? channel->receiverLevel() + 12 : (channel->receiverLevel() + 60) / 2;
        expectWriteReply(ip, QStringLiteral("sprad"), channel,
                         failureHandler("Error of changeAudioParameterSetting: "));
        // The mix setting belongs to the unit, so the command of each channel repeats the same
        // value.
        cc->changeAudioParameterSetting(ip, channel->rx(), QString::number(unit->mixOut()),
                                        QString::number(channel->receiverOutputType()),
                                        QString::number(level));
    }

    // The controller is guarded as well because this handler, unlike the ones above, uses it to
    // emit a signal.
    const QPointer<AppController> self(this);
    expectWriteReply(ip, QStringLiteral("sprcm"), unit, [guard, self](bool success, const QString &code) {
        if (success || !guard)
            return;
        // The signal is sent from the event loop, after the reply handler has returned. The
        // controller is the timer's context, so the call is dropped if it is destroyed within the
        // 3 ms.
        if (self)
            QTimer::singleShot(3, self, [self] { emit self->deviceOfDeviceListChanged(); });
        SPL_TRACE << "Error of changeCommonParameterSettings: " << code;
    });
    // These settings apply to the whole unit, so they are sent once, after the channel loop.
    cc->changeCommonParameterSettings(
        ip, QString::number(unit->antenaPower()), QString::number(unit->displayBrightness()),
        QString::number(unit->receiverLock()), QString::number(unit->userAccess()));
}

// Nothing in the unit changes here, whatever the reply: the label is read from it, sent, and a
// refusal is only traced.
void AppController::writeChargerLabelNameToDevice(Device *unit)
{
    if (!unit || !m_connectionController)
        return;
    // A unit is never given an empty label: with none of its own the
    // charger keeps the one it has.
    const QString label = unit->chargerLabelName();
    // Both the blank label and the Blank_String placeholder count as having none.
    if (label.trimmed().isEmpty() || label.trimmed() == Blank_String)
        return;
    const QString ip = unit->ipAddress();
    const QPointer<Device> guard(unit);
    expectWriteReply(ip, QStringLiteral("snmlb"), unit, [guard](bool success, const QString &code) {
        if (success || !guard)
            return;
        SPL_TRACE << "Error of changeChargerLabelName: " << code;
    });
    // Trimming serves only the test above; the label goes out as stored, with any outer blanks.
    m_connectionController->changeChargerLabelName(ip, label);
}

// ---- Channel frequency changes ----------------------------------------------------------

void AppController::changeChannelFrequency(int deviceID, int channelID, double frequency,
                                           bool changeByMatching)
{
    // The model is left alone until the device has accepted the frequency. changeByMatching is
    // only traced: a change by the user and one made while matching take the same path.
    SPL_TRACE << "inAppcontroller";
    SPL_TRACE << "changeChannelFrequency(" << deviceID << ", " << channelID << ", " << frequency << ", "
              << changeByMatching << ")";
    Device *unit = unitOfCurrentTab(deviceID);
    Channel *channel = unit ? unit->findChannelById(channelID) : nullptr;
    if (!channel || !m_connectionController)
        return;
    const QString ip = unit->ipAddress();
    // The handler runs later, so it holds guarded pointers. Unit, channel and controller can each
    // be deleted while the reply is pending, and then the result is dropped.
    const QPointer<Device> unitGuard(unit);
    const QPointer<Channel> channelGuard(channel);
    const QPointer<AppController> self(this);
    expectWriteReply(ip, QStringLiteral("sprrx"), channel, [=](bool success, const QString &code) {
        if (!channelGuard || !unitGuard || !self)
            return;
        if (success) {
            channelGuard->setFrequency(frequency);
            // A channel tuned by frequency no longer follows a group. If group 2 and channel 5
            // stayed stored, the next full write of the unit would send that slot instead of the
            // frequency and tune the device back to it.
            channelGuard->setGroup(NoGroup);
            channelGuard->setChannel(NoGroup);
            // The signal comes after all three setters, so a listener that reads the channel finds
            // frequency and group in agreement.
            emit self->changedChannelFrequencyEmitted(true);
            return;
        }
        // Refused, by the user's change or while linking: the device's refusal
        // tells the user; the channel shows its stored value again and a
        // linked unit stays linked.
        channelGuard->emitChannelChanged();
        emit self->deviceOfDeviceListChanged();
        SPL_TRACE << "Error from changeChannelFrequency is: " << code;
    });
    m_connectionController->changeReceivingParametersSetting(
        ip, channel->rx(), FrequencyUnits::mhzToHzText(frequency), QString(), QString());
}

// The unit and channel are given directly, with no search by id, so this works for a unit outside
// the current tab too.
void AppController::tuneLinkedChannelToSlot(Device *unit, Channel *channel, const QString &group,
                                            const QString &slot)
{
    if (!unit || !channel || !m_connectionController)
        return;
    SPL_TRACE << "tuneLinkedChannelToSlot(" << unit->id() << ", " << channel->id() << ", " << group << ", "
              << slot << ")";
    // The group is passed twice: in the form the model's command takes, for sending, and as given,
    // for storing. The frequency is read now and stored back with the reply, so a frequency set on
    // the channel in between would be overwritten.
    writeChannelSlot(unit->ipAddress(), channel,
                     DeviceSettingsSummary::groupTextForCommand(unit->modelName(), group), slot.trimmed(),
                     group, slot, channel->frequency());
}

// The callers must have checked the channel and the connection controller, since both are used
// here without a test. A refusal leaves the channel's stored frequency, group and slot as they
// were.
void AppController::writeChannelSlot(const QString &ip, Channel *channel, const QString &groupSent,
                                     const QString &slotSent, const QString &group, const QString &slot,
                                     double frequency)
{
    const QPointer<Channel> channelGuard(channel);
    const QPointer<AppController> self(this);
    expectWriteReply(ip, QStringLiteral("sprrx"), channel, [=](bool success, const QString &code) {
        if (!channelGuard || !self)
            return;
        if (success) {
            channelGuard->setFrequency(frequency);
            // The stored texts are the caller's own, not the ones sent, because a model may need
            // another form of the group in its command.
            channelGuard->setGroup(group);
            channelGuard->setChannel(slot);
            emit self->changedChannelFrequencyEmitted(true);
            return;
        }
        channelGuard->emitChannelChanged();
        emit self->deviceOfDeviceListChanged();
        SPL_TRACE << "Error from changeChannelFrequency is: " << code;
    });
    // The device gets only the slot and takes the frequency from its own table. The frequency
    // argument never goes out; it is what the channel will show on success, so it has to be the
    // one that slot holds.
    m_connectionController->changeReceivingParametersSetting(ip, channel->rx(), QString(), groupSent,
                                                             slotSent);
}

void AppController::changeChannelFrequencyFollowGroupChannel(int deviceID, int channelID, QString group,
                                                             QString channel, double frequency)
{
    SPL_TRACE << "changeChannelFrequencyFollowGroupChannel(" << deviceID << ", " << channelID << ", " << group
              << ", " << channel << ", " << frequency << ")";
    Device *unit = unitOfCurrentTab(deviceID);
    Channel *target = unit ? unit->findChannelById(channelID) : nullptr;
    if (!target || !m_connectionController)
        return;
    bool groupOk = false;
    bool channelOk = false;
    // Parsing removes blanks and leading zeros, so " 07 " is sent as "7". Text that is not a
    // number, such as "--", ends the request before a handler is registered or a command sent.
    const int groupNumber = group.trimmed().toInt(&groupOk, 10);
    const int channelNumber = channel.trimmed().toInt(&channelOk, 10);
    if (!groupOk || !channelOk)
        return;
    // The device gets the plain numbers, while the channel stores group and channel in the text
    // that was passed in.
    writeChannelSlot(unit->ipAddress(), target, QString::number(groupNumber), QString::number(channelNumber),
                     group, channel, frequency);
}

// Unlike changeChannelFrequency, this path marks the write as the program's own, carries the new
// frequency on to the multipoint group, and reports failure as well as success to its listeners.
void AppController::changeChannelFrequencyFromDeviceList(int deviceID, int channelID, double frequency)
{
    SPL_TRACE << "changeChannelFrequencyFromDeviceList(" << deviceID << ", " << channelID << ", " << frequency
              << ")";
    Device *unit = unitOfCurrentTab(deviceID);
    Channel *channel = unit ? unit->findChannelById(channelID) : nullptr;
    if (!channel || !m_connectionController)
        return;
    const QString ip = unit->ipAddress();
    // Address and rx are copied because together they identify the noted write, which must be
    // removable after the channel object is gone.
    const QString rx = channel->rx();
    const QPointer<Channel> channelGuard(channel);
    const QPointer<AppController> self(this);
    // Until the unit answers, its report of this frequency is the program's
    // own change: it keeps the channel in its multipoint group.
    auto answered = [=] {
        if (self && self->m_dataManager)
            self->m_dataManager->forgetOwnFrequencyWrite(ip, rx);
    };
    // A refusal and a missing answer end here alike. The noted write is forgotten before the
    // guards are tested, so it does not stay behind when the channel has been deleted.
    auto failed = [=](const QString &code) {
        answered();
        if (!channelGuard || !self)
            return;
        channelGuard->emitChannelChanged();
        // The false tells listeners that the change has ended without success; returning silently
        // would leave them waiting.
        emit self->changedChannelFrequencyEmitted(false);
        emit self->deviceOfDeviceListChanged();
        SPL_TRACE << "Error from changeChannelFrequency is: " << code;
    };
    expectWriteReply(
        ip, QStringLiteral("sprrx"), channel,
        [=](bool success, const QString &code) {
            if (!success) {
                failed(code);
                return;
            }
            // This has to come before the guard test: the unit has answered, whether or not the
            // channel still exists.
            answered();
            if (!channelGuard || !self)
                return;
            channelGuard->setFrequency(frequency);
            channelGuard->setGroup(NoGroup);
            channelGuard->setChannel(NoGroup);
            DataManager *dm = self->m_dataManager;
            // The record is looked up at reply time, so the channel's multipoint code of that
            // moment counts, not the one it had when the write was sent.
            if (dm && g_MultiPoint == 1) {
                MultiPointData *record = dm->getMultiPointDataByCode(channelGuard->mp());
                // A code of 0 is treated as no group: neither the record nor other channels are
                // touched.
                if (record && record->MPCode() != 0) {
                    // The record is updated before the signal, so a receiver that reads it already
                    // finds the new frequency.
                    record->setMPfrequence(frequency);
                    emit self->requestChangeFrequenceOfMpSignal(record->MPCode(), frequency, false);
                }
            }
            emit self->changedChannelFrequencyEmitted(true);
        },
        // The device can no longer answer: the documents stop waiting.
        [=] { failed(QStringLiteral("no answer")); });
    // The note must exist before the command goes out. Otherwise the unit's report of the new
    // frequency could arrive first and be taken for a change made at the device, which would cost
    // the channel its place in the multipoint group.
    if (m_dataManager)
        m_dataManager->noteOwnFrequencyWrite(ip, rx, frequency);
    m_connectionController->changeReceivingParametersSetting(ip, rx, FrequencyUnits::mhzToHzText(frequency),
                                                             QString(), QString());
}

int AppController::changeMultiPoint(int idDevice, int idChannel, int multiPoint, QString category)
{
    // Without a current tab the result is 0 and nothing is changed.
    return m_currentTab ? m_currentTab->changeMultiPoint(idDevice, idChannel, multiPoint, category) : 0;
}

void AppController::changeInclusionForSelectedItems(QString arrayChannelID, int newIDInclusion,
                                                    QString newNameInclusion)
{
    // Inclusion, priority and stability go to the frequency coordination tab itself, whichever tab
    // is in front; without that tab the request is dropped.
    if (m_frequencyCoordinationTab)
        m_frequencyCoordinationTab->changeInclusionForSelectedItems(arrayChannelID, newIDInclusion,
                                                                    newNameInclusion);
}

void AppController::changePriorityForSelectedItems(QString arrayChannelID, int newValuePriority)
{
    if (m_frequencyCoordinationTab)
        m_frequencyCoordinationTab->changePriorityForSelectedItems(arrayChannelID, newValuePriority);
}

void AppController::changeStabilityForSelectedItems(QString arrayChannelID, int newValueStability)
{
    if (m_frequencyCoordinationTab)
        m_frequencyCoordinationTab->changeStabilityForSelectedItems(arrayChannelID, newValueStability);
}

// ---- Device notifications -------------------------------------------------------------

void AppController::ApplyLevelChanged(QString strIpAddress, QList<QString> lstValues)
{
    // The notification slots hand the device's values on as text. Nothing is parsed or
    // range-checked at this level, so the data manager has to deal with malformed fields.
    m_dataManager->ApplyLevelChanged(strIpAddress, lstValues);
}

void AppController::ApplyCHParameterSettingsChanged(QString strIpAddress, QList<QString> values)
{
    // The values carry the channel PIN: only the address goes into the trace.
    SPL_TRACE << "AppController::ApplyCHParameterSettingsChanged(" << strIpAddress << ")";
    m_dataManager->applyCHParameterSettingsChanged(strIpAddress, values);
}

void AppController::ApplyReceivingParameterSettingsChanged(QString strIpAddress, QString strCH,
                                                           QString strFrequency, QString strGroup,
                                                           QString strReceivingGroupCH)
{
    SPL_TRACE << "AppController::ApplyReceivingParameterSettingsChanged(" << strIpAddress << ", " << strCH
              << ", " << strFrequency << ", " << strGroup << ", " << strReceivingGroupCH << ")";
    m_dataManager->applyReceivingParameterSettingsChanged(strIpAddress, strCH, strFrequency, strGroup,
                                                          strReceivingGroupCH);
}

void AppController::ApplyAudioParameterSettingsChanged(QString strIpAddress, QString strCH, QString strMixOut,
                                                       QString strAudioLine, QString strAudioVolume)
{
    SPL_TRACE << "AppController::ApplyAudioParameterSettingsChanged(" << strIpAddress << ", " << strCH << ", "
              << strMixOut << ", " << strAudioLine << ", " << strAudioVolume << ")";
    m_dataManager->applyAudioParameterSettingsChanged(strIpAddress, strCH, strMixOut, strAudioLine,
                                                      strAudioVolume);
}

void AppController::ApplyGroupParameterSettingsChanged(QString strIpAddress, QString strGroupNo,
                                                       QString strGroupEnable, QString strGroupCHNum,
                                                       QStringList lstGroupData)
{
    // Only the number of frequencies is traced, since a full group would put 60 values into a
    // single trace entry.
    SPL_TRACE << "AppController::ApplyGroupParameterSettingsChanged(" << strIpAddress << ", " << strGroupNo
              << ", " << strGroupEnable << ", " << strGroupCHNum << ", " << lstGroupData.size() << " values)";
    m_dataManager->applyGroupParameterSettingsChanged(strIpAddress, strGroupNo, strGroupEnable, strGroupCHNum,
                                                      lstGroupData);
}

void AppController::ApplyCommonParameterSettingsChanged(QString strIpAddress, QString strAudioMix,
                                                        QString strMonitorOnlyMode, QString strANTPower,
                                                        QString strBrightness, QString strRxLock,
                                                        QString strAccess)
{
    m_dataManager->applyCommonParameterSettingsChanged(strIpAddress, strAudioMix, strMonitorOnlyMode,
                                                       strANTPower, strBrightness, strRxLock, strAccess);
}

void AppController::ApplyCHStatusChanged(QString strIpAddress, QList<QString> lstValues)
{
    m_dataManager->ApplyCHStatusChanged(strIpAddress, lstValues);
}

void AppController::ApplyFrequencyBackupModeChanged(QString strIpAddress, QString strCH,
                                                    QString strRXFrequency, QString strRXGroup,
                                                    QString strRXCH, QString strBKFrequency, QString BKGroup,
                                                    QString BKCH)
{
    // Receiving and backup values are two runs of frequency, group and channel, all of them
    // strings. The compiler will not notice a swap, so keep the order in step with the data
    // manager's method.
    m_dataManager->applyFrequencyBackupModeChanged(strIpAddress, strCH, strRXFrequency, strRXGroup, strRXCH,
                                                   strBKFrequency, BKGroup, BKCH);
}

void AppController::ApplyMuteStatusChanged(QString strIpAddress, QString strCH, QString strAFSSquelth,
                                           QString strAFNSquelth, QString strAFTSquelth,
                                           QString strMicrocomputer, QString strRemote,
                                           QString strMonitorMode, QString strXLRMute, QString strDanteMute,
                                           QString strTXMute, QString strACCH)
{
    // Twelve strings are passed by position; a new or moved field has to change here, in the
    // slot's signature and in the data manager together.
    m_dataManager->applyMuteStatusChanged(strIpAddress, strCH, strAFSSquelth, strAFNSquelth, strAFTSquelth,
                                          strMicrocomputer, strRemote, strMonitorMode, strXLRMute,
                                          strDanteMute, strTXMute, strACCH);
}

void AppController::ApplyBatteryStatusChanged(QString strIpAddress, QString strCH, QString strBattType,
                                              QString strBattRemain)
{
    m_dataManager->ApplyBatteryStatusChanged(strIpAddress, strCH, strBattType, strBattRemain);
}

void AppController::ApplyChargerChanged(QString strIpAddress, QList<QString> lstParam)
{
    m_dataManager->applyChargerChanged(strIpAddress, lstParam);
}

void AppController::ApplyTemperatureWarningChanged(QString strIpAddress, QList<QString> lstParam)
{
    m_dataManager->applyTemperatureWarningChanged(strIpAddress, lstParam);
}

void AppController::ApplyPowerStatusChanged(QString strIpAddress, QString strPowerStatus)
{
    m_dataManager->ApplyPowerStatusChanged(strIpAddress, strPowerStatus);
}

void AppController::ApplyRestartUpTriggered(QString strIpAddress, QString strOperation, QString strReason)
{
    SPL_TRACE << "AppController::ApplyRestartUpTriggered, strIpAddress = " << strIpAddress;
    // The data manager handles the restart first, so listeners of the list signal read the state
    // after it.
    m_dataManager->ApplyRestartUpTriggered(strIpAddress, strOperation, strReason);
    emit deviceOfDeviceListChanged();
}

// ---- Device Settings dialog and renaming ----------------------------------------------

void AppController::applyDeviceSettingRequest(QString idDeviceArray, int indexTab, int indexRXReset,
                                              bool isImportGroupChannel, bool isResetGroupChannel,
                                              bool isRebootDevice, bool needChgFreOfMp)
{
    // Nothing is applied at this point; the request only becomes a signal. The work is done
    // through applyDeviceSetting, which takes the same arguments.
    emit applyDeviceSettingRequestSignal(idDeviceArray, indexTab, indexRXReset, isImportGroupChannel,
                                         isResetGroupChannel, isRebootDevice, needChgFreOfMp);
}

void AppController::applyDeviceSetting(QString idDeviceArray, int indexTab, int indexRXReset,
                                       bool isImportGroupChannel, bool isResetGroupChannel,
                                       bool isRebootDevice, bool needChgFreOfMp)
{
    // The tab does its work before the two signals, so views that refresh on them read the new
    // settings. The signals go out even when there is no current tab.
    if (m_currentTab)
        m_currentTab->applyDeviceSetting(idDeviceArray, indexTab, indexRXReset, isImportGroupChannel,
                                         isResetGroupChannel, isRebootDevice, needChgFreOfMp);
    emit infoDeviceChanged();
    emit indexGroupChannelChange();
}

bool AppController::checkFreqBeforeApplyDeviceSetting(QString idDeviceArray, int indexTab, int indexRXReset,
                                                      bool isImportGroupChannel, bool isRebootDevice)
{
    SPL_TRACE << "checkFreqBeforeApplyDeviceSetting(" << idDeviceArray << ", " << indexTab << ", "
              << indexRXReset << ", " << isImportGroupChannel << ", " << isRebootDevice << ")";
    // Without a current tab the answer is false, which the caller cannot tell from a check that
    // did not pass.
    return m_currentTab && m_currentTab->checkFreqBeforeApplyDeviceSetting(
                               idDeviceArray, indexTab, indexRXReset, isImportGroupChannel, isRebootDevice);
}

void AppController::applyGroupChannelFromScreen(QVariantList arrFreq, QVariantList arrGroup,
                                                QVariantList arrChannel)
{
    SPL_TRACE << "applyGroupChannelFromScreen function in Appcontroller";
    if (m_currentTab)
        m_currentTab->applyGroupChannelFromScreen(arrFreq, arrGroup, arrChannel);
}

void AppController::requesetchangeChannelName(int idDevice, QString rx, QString newChannelName)
{
    // The name is neither checked nor stored here; whoever receives the signal decides about it.
    emit requestChangeChannelNameSignal(idDevice, rx, newChannelName);
}

void AppController::requesetchangeChannelNameUnmatched(int idDevice, QString rx, QString newChannelName)
{
    emit requestChangeChannelNameUnmatchedSignal(idDevice, rx, newChannelName);
}

void AppController::requesetChgChannelNameOfMonitorWindow(MonitorChannel *monitorChannel, QString channelName)
{
    // The signal carries the bare pointer, so the monitor channel has to stay alive until every
    // receiver, including a queued one, has run.
    emit requestChgChannelNameOfMonitorWindowSignal(monitorChannel, channelName);
}

void AppController::requesetchangeChargeName(int idDevice, QString newChannelName)
{
    // The charger's name goes straight to the current tab without a signal, and the request is
    // lost if there is no tab.
    if (m_currentTab)
        m_currentTab->executeChangeChargeName(idDevice, newChannelName);
}

void AppController::requestGetLevel(int idDevice, QString targetCH)
{
    // The call returns at once and yields no level; it only passes the request on.
    emit requestGetLevelSignal(idDevice, targetCH);
}
