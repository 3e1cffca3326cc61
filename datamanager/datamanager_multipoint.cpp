// Multipoint groups: assigning channels, group frequency changes sent to the
// units, and the mute decisions of the groups' level processing.

#include "datamanager.h"
#include "linkedunit.h"

#include "common/constants.h"
#include "common/frequencyunits.h"
#include "common/trace.h"
#include "communication/connectioncontroller.h"
#include "communication/devicereplyrouter.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/multipointlst.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {
// Initial level of a new group member.
constexpr int NewMemberRssi = -120;

// Channels of group mpCode over every unit that has one, and whether one of
// those units differs from the given model and band.
int countMembers(const DeviceList *list, int mpCode, const Device *reference, bool *mismatch)
{
    // mismatch is set to true here but not to false, so the caller initialises it. With null for
    // reference and mismatch the function is a plain count.
    int count = 0;
    for (const Device *device : list->getDevicesOfMultiPoint(mpCode)) {
        // Channels are counted, not units: one unit with two channels in the group and another
        // with one give 3.
        int here = 0;
        for (const Channel *channel : device->getChannels())
            here += channel->mp() == mpCode ? 1 : 0;
        count += here;
        if (mismatch && reference &&
            (device->bandName() != reference->bandName() || device->modelName() != reference->modelName()))
            *mismatch = true;
    }
    return count;
}
} // namespace

bool DataManager::multiPointEnabled()
{
    return g_MultiPoint != 0;
}

// Moves a channel into a group, or out of one with code 0. Answers 0 when done, 9 when the entry,
// unit or channel is missing, 2 when the group is full, 1 when model or band differ from a
// member's, and 3 when aES256 bars the change. The tests come before the changes, so a refused
// channel stays in its old group.
int DataManager::changeMultiPoint(int idDevice, int idChannel, int multiPoint, const QString &category)
{
    Q_UNUSED(category)
    MultiPointData *entry = m_multiPointLst->getMultiPointData(multiPoint);
    Device *device = m_deviceList->findDeviceById(idDevice);
    Channel *channel = device ? device->findChannelById(idChannel) : nullptr;
    // The entry is required for code 0 as well: without one for that code, taking a channel out of
    // its group would also answer 9.
    if (!entry || !device || !channel)
        return 9;
    const int oldGroup = channel->mp();
    if (multiPoint != 0) {
        bool mismatch = false;
        const int count = countMembers(m_deviceList, multiPoint, device, &mismatch);
        // Tested before model and band, so a full group of another model answers 2 and not 1.
        if (count >= MaxChannelsPerMultiPoint)
            return 2;
        if (count > 0 && mismatch)
            return 1;
    }
    // Stands outside the test for code 0, so it holds back leaving a group just as it does joining
    // one.
    if (channel->aES256() != 0)
        return 3;
    // Has to run before setMp below: leaveMultiPoint reads the old code from the channel, and with
    // the new one already set it would take the channel out of the wrong group.
    if (oldGroup != multiPoint && oldGroup != 0)
        leaveMultiPoint(device, channel);
    if (multiPoint != 0) {
        if (!entry->isProcessRssiRunning())
            entry->startTimerProcessRssi();
        MultiPointData::rssiInfo_str info;
        info.ipAddress = device->ipAddress();
        info.rx = channel->rx();
        // The member enters at a very low level until feedMultiPoint brings a measured one, so
        // joining does not by itself make it the strongest.
        info.rssi = NewMemberRssi;
        info.mute = 0;
        entry->updateRssiInfo(info);
    }
    channel->setMp(multiPoint);
    return 0;
}

// Hands a measured level of a channel to its group, where the decision on who plays is taken. A
// channel with code 0, or whose group has no entry, is passed over.
void DataManager::feedMultiPoint(const Device *unit, const Channel *channel, int rssi)
{
    MultiPointData *entry = channel->mp() != 0 ? m_multiPointLst->getMultiPointData(channel->mp()) : nullptr;
    if (!entry)
        return;
    // A unit taken as off (it told so, or went silent) has left its groups'
    // decisions; a level of its own arriving late, held up on the way, would
    // put it back as the strongest and mute the receivers still on.
    if (!unit->devicePowerStatus())
        return;
    // A group read from a project (or kept over a restart) has no running
    // decision yet: its first level starts it, as a channel chosen by hand does.
    if (!entry->isProcessRssiRunning()) {
        // m_multiPointEnded is set when the program exits. Without this test a level arriving
        // during the release would start the decisions again and mute receivers that were just
        // unmuted.
        if (!multiPointEnabled() || m_multiPointEnded)
            return;
        entry->startTimerProcessRssi();
    }
    MultiPointData::rssiInfo_str info;
    info.ipAddress = unit->ipAddress();
    info.rx = channel->rx();
    info.rssi = rssi;
    info.mute = 0;
    entry->updateRssiInfo(info);
}

// Takes a channel out of its group and lifts the mutes that the group no longer has a reason for,
// both on the channel that leaves and on one left alone. A pair can be dissolved with it when
// dissolvePair is set.
void DataManager::leaveMultiPoint(Device *unit, Channel *channel, bool dissolvePair)
{
    const int code = channel->mp();
    if (code == 0)
        return;
    // Counted while the channel still carries the code, so it is included: 1 means the group ends
    // up empty, 2 that one member is left.
    const int members = countMembers(m_deviceList, code, nullptr, nullptr);
    MultiPointData *entry = m_multiPointLst->getMultiPointData(code);
    MultiPointData::rssiInfo_str info;
    info.ipAddress = unit->ipAddress();
    info.rx = channel->rx();
    info.rssi = NewMemberRssi;
    info.mute = 0;
    // The address and rx make up the key under which a receiver's level and its mute are kept.
    const QString key = MultiPointData::rssiKey(info);
    if (entry) {
        entry->removeRssiInfo(info);
        // The receiver that played left: the next pass chooses again among
        // those that remain.
        if (MultiPointData::rssiKey(entry->currentRssiInfo()) == key)
            entry->resetCurrentRssiInfo();
    }
    // Cleared before the unmuting below, so the search for remaining members no longer finds the
    // channel that left.
    channel->setMp(0);
    SPL_TRACE << "channel " << info.rx << " of " << info.ipAddress << " left multipoint group " << code;
    // The members that decide are the linked ones with levels: one left
    // alone plays, whatever became of the others (unlinked, off).
    unmuteLoneMultiPointMember(entry);
    // With three members the group stays. With two it is reset if dissolvePair is set, and with
    // one it is reset in any case.
    if (members <= 1 || (members == 2 && dissolvePair))
        m_multiPointLst->resetMultiPoint(code);
    if (members == 2) {
        // The one left alone is no longer switched: it plays.
        for (Device *other : m_deviceList->getDevicesOfMultiPoint(code)) {
            for (Channel *remaining : other->getChannels()) {
                if (remaining->mp() == code)
                    unmuteIfMutedByMultiPoint(other, remaining);
            }
        }
    }
    // Comes after the channel has left the group, so that it does not stay muted with no group
    // left to unmute it.
    unmuteIfMutedByMultiPoint(unit, channel);
}

void DataManager::unmuteIfMutedByMultiPoint(const Device *unit, const Channel *channel)
{
    MultiPointData::rssiInfo_str info;
    info.ipAddress = unit->ipAddress();
    info.rx = channel->rx();
    info.rssi = NewMemberRssi;
    info.mute = 0;
    // Only mutes recorded by the program are lifted. A receiver that is not in the record, such as
    // one a user muted, gets no command.
    if (m_multiPointMuted.contains(MultiPointData::rssiKey(info)))
        timeoutChangeMute(info);
}

// Takes the channels of a unit that went off or silent out of their groups' decisions. They keep
// their group code, so feedMultiPoint brings them back with the first level after the unit is on
// again.
void DataManager::multiPointUnitAway(const Device *unit)
{
    if (!unit)
        return;
    for (const Channel *channel : unit->getChannels()) {
        MultiPointData *entry =
            channel->mp() != 0 ? m_multiPointLst->getMultiPointData(channel->mp()) : nullptr;
        if (!entry)
            continue;
        MultiPointData::rssiInfo_str gone;
        gone.ipAddress = unit->ipAddress();
        gone.rx = channel->rx();
        const QString key = MultiPointData::rssiKey(gone);
        // An empty address means that no level is held under the key: the channel takes no part in
        // the decision and there is nothing to remove.
        if (entry->findRssiInfo(key).ipAddress.isEmpty())
            continue;
        // Noted before the removal, so the comparison is made with the choice as it stood while
        // the member was still there.
        const bool played = MultiPointData::rssiKey(entry->currentRssiInfo()) == key;
        entry->removeRssiInfo(gone);
        if (played)
            entry->resetCurrentRssiInfo();
        SPL_TRACE << "channel " << gone.rx << " of " << gone.ipAddress << " is away from multipoint group "
                  << channel->mp() << (played ? " (it played)" : "");
        unmuteLoneMultiPointMember(entry);
    }
    // Already shown again at another address: muted there before another
    // member of its groups is unmuted.
    if (const Device *found = foundElsewhere(unit))
        muteMovedMultiPointMember(unit, found->ipAddress());
}

// Unmutes what the groups had muted on one unit, before the program lets go of it; mutes on other
// units remain.
void DataManager::releaseMultiPointMutesOf(Device *unit)
{
    if (!unit || !m_connectionController)
        return;
    for (Channel *channel : unit->getChannels()) {
        // remove gives the number of entries taken out, so testing and clearing are one step. 0
        // means the groups had not muted this channel, and nothing is sent.
        if (!m_multiPointMuted.remove(MultiPointData::rssiKey(unit->ipAddress(), channel->rx())))
            continue;
        SPL_TRACE << "channel " << channel->rx() << " of " << unit->ipAddress()
                  << " unmuted: the program lets go of its unit";
        sendMultiPointMute(unit, channel, 0);
    }
    // Muted where it showed after a move, and let go before it was linked there.
    if (const Device *found = foundElsewhere(unit)) {
        for (const Channel *channel : unit->getChannels()) {
            if (!m_multiPointMuted.remove(MultiPointData::rssiKey(found->ipAddress(), channel->rx())))
                continue;
            // Sent to the address itself, since no linked unit stands for the new address yet.
            sendMultiPointMuteTo(found->ipAddress(), channel->rx(), 0);
        }
    }
}

// With A playing and B muted, A going away leaves one level. B is then in the record of mutes and
// is unmuted here; had B not been muted, no command would go out.
void DataManager::unmuteLoneMultiPointMember(MultiPointData *entry)
{
    // Fewer than two receivers make no decision: the one left would stay
    // as the group last set it.
    if (!entry || entry->rssiCount() != 1)
        return;
    // With a single level held, the strongest is the one that is left.
    MultiPointData::rssiInfo_str lone = entry->strongestRssiInfo();
    if (!m_multiPointMuted.contains(MultiPointData::rssiKey(lone)))
        return;
    lone.mute = 0;
    timeoutChangeMute(lone);
}

void DataManager::releaseMultiPointMutes()
{
    // No decision of a group may follow the release.
    for (MultiPointData *entry : m_multiPointLst->entries()) {
        // Stopping the timer ends the running decisions, and clearing the levels leaves none to
        // decide with.
        entry->stopTimerProcessRssi();
        entry->clearRssiInfo();
    }
    // Without a connection nothing can be sent, and the record is kept as it is.
    if (m_multiPointMuted.isEmpty() || !m_connectionController)
        return;
    // Copied and cleared before the sending starts, so the loop walks a list of its own whatever
    // happens to the record meanwhile.
    const QList<MultiPointData::rssiInfo_str> muted = m_multiPointMuted.values();
    m_multiPointMuted.clear();
    for (const MultiPointData::rssiInfo_str &output : muted) {
        // Only where a unit answers: a linked one that is present, or one
        // found there (a member muted where it showed after a move).
        const Device *holder = linkedUnitAt(*m_deviceList, output.ipAddress, AddressMatch::Trimmed);
        // A linked unit is judged by its power status alone; the detected units are asked when no
        // linked one holds the address. Sending to an address where nothing answers would make the
        // exit wait for its whole limit.
        const bool answers = holder
                                 ? holder->devicePowerStatus()
                                 : m_detectedDeviceList->findDeviceByIpAddress(output.ipAddress) != nullptr;
        if (!answers)
            continue;
        SPL_TRACE << "channel " << output.rx << " of " << output.ipAddress
                  << " unmuted: no group decides for it any more";
        // Raised before the command goes out and lowered by the callback, which runs on an answer
        // as well as on silence. The counter thus returns to 0 even when units do not reply.
        ++m_multiPointReleasesWaiting;
        sendMultiPointMuteTo(output.ipAddress, output.rx, 0, [this] { --m_multiPointReleasesWaiting; });
    }
}

// Lifts all group mutes at exit and waits for the answers, for about limitMs at most.
void DataManager::releaseMultiPointBeforeExit(int limitMs)
{
    // Set before the release, so that neither a late level nor a unit that shows up again can
    // start new mutes.
    m_multiPointEnded = true;
    releaseMultiPointMutes();
    if (m_multiPointReleasesWaiting <= 0)
        return;
    // The connections close with the program: the unmutes are answered
    // first, or the time runs out.
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(10);
    // Checked every 10 ms: with a limit of 500 the loop ends at the first check at or after 500
    // ms, or sooner once nothing is waiting. The references to local variables hold because exec
    // returns before they go out of scope.
    connect(&poll, &QTimer::timeout, &loop, [this, &loop, &clock, limitMs] {
        if (m_multiPointReleasesWaiting <= 0 || clock.elapsed() >= limitMs)
            loop.quit();
    });
    poll.start();
    // User input is held back, while network and timer events still run; the answers could not
    // arrive without them.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (m_multiPointReleasesWaiting > 0)
        SPL_TRACE << m_multiPointReleasesWaiting << " multipoint unmutes unanswered at exit";
}

// Called once the unit carries its new address, with the old one passed in. Mutes and levels are
// kept by address, so those under the old one have to be moved or dropped.
void DataManager::multiPointUnitReaddressed(const Device *unit, const QString &oldAddress)
{
    // Keys with an empty rx compare the two addresses in the form the records use, so a mere
    // difference in spelling that the key ignores is not taken for a move.
    if (MultiPointData::rssiKey(oldAddress, QString()) ==
        MultiPointData::rssiKey(unit->ipAddress(), QString()))
        return;
    for (const Channel *channel : unit->getChannels()) {
        MultiPointData::rssiInfo_str old;
        old.ipAddress = oldAddress;
        old.rx = channel->rx();
        const QString oldKey = MultiPointData::rssiKey(old);
        // The receiver is still muted, so the record moves to the new address; left behind, it
        // would no longer be found when the mute is to be lifted.
        if (m_multiPointMuted.remove(oldKey))
            noteMultiPointMute(unit->ipAddress(), channel->rx(), 1);
        MultiPointData *entry =
            channel->mp() != 0 ? m_multiPointLst->getMultiPointData(channel->mp()) : nullptr;
        if (!entry || entry->findRssiInfo(oldKey).ipAddress.isEmpty())
            continue;
        const bool played = MultiPointData::rssiKey(entry->currentRssiInfo()) == oldKey;
        // The old level is dropped, not moved: the next one measured enters under the new address
        // through feedMultiPoint.
        entry->removeRssiInfo(old);
        if (played)
            entry->resetCurrentRssiInfo();
        SPL_TRACE << "channel " << old.rx << " of group " << channel->mp() << " moved from " << oldAddress
                  << " to " << unit->ipAddress();
        unmuteLoneMultiPointMember(entry);
    }
}

void DataManager::noteOwnFrequencyWrite(const QString &ipAddress, const QString &rx, double mhz)
{
    m_ownFrequencyWrites.note(ipAddress, rx, mhz);
}

void DataManager::forgetOwnFrequencyWrite(const QString &ipAddress, const QString &rx)
{
    m_ownFrequencyWrites.forget(ipAddress, rx);
}

bool DataManager::isOwnFrequencyWrite(const QString &ipAddress, const QString &rx, double mhz) const
{
    return m_ownFrequencyWrites.isOwn(ipAddress, rx, mhz);
}

// Makes the group's stored frequency follow one that a member has taken. A null channel is
// accepted, which lets callers pass the result of a search directly.
void DataManager::frequencyWrittenToMember(const Channel *channel, double mhz)
{
    if (!channel || channel->mp() == 0 || !multiPointEnabled())
        return;
    if (MultiPointData *entry = m_multiPointLst->getMultiPointData(channel->mp()))
        entry->setMPfrequence(mhz);
}

// A group of one has no other member to bring along, so its frequency simply follows and the
// answer is true. With two or more members nothing is changed and the answer is false.
bool DataManager::groupFollowsOnlyMember(const Channel *channel, double mhz)
{
    if (!channel || channel->mp() == 0 || countMembers(m_deviceList, channel->mp(), nullptr, nullptr) != 1)
        return false;
    if (MultiPointData *entry = m_multiPointLst->getMultiPointData(channel->mp()))
        entry->setMPfrequence(mhz);
    SPL_TRACE << "group " << channel->mp() << " follows its only member to " << mhz;
    return true;
}

void DataManager::settingsFrequencyWriteSent(const QString &ipAddress, const QString &rx, double mhz)
{
    // The flag is up while applyDeviceSetting hands the settings to the units; writes sent at
    // other times are not recorded.
    if (!m_settingsApplyMovesGroups)
        return;
    const Device *unit = linkedUnitAt(*m_deviceList, ipAddress, AddressMatch::Trimmed);
    const Channel *channel = unit ? unit->findChannelByRx(rx) : nullptr;
    if (!channel || channel->mp() == 0)
        return;
    // The answer comes after the flag is down again, so the key is what tells
    // settingsFrequencyWriteAnswered that the write belonged to such an Apply.
    m_settingsGroupWrites.insert(MultiPointData::rssiKey(ipAddress, rx));
    noteOwnFrequencyWrite(ipAddress, rx, mhz);
}

void DataManager::settingsFrequencyWriteAnswered(const QString &ipAddress, const QString &rx, double mhz,
                                                 bool written)
{
    if (!m_settingsGroupWrites.remove(MultiPointData::rssiKey(ipAddress, rx)))
        return;
    // Done before the result is looked at, so a refused write does not go on counting as under
    // way.
    forgetOwnFrequencyWrite(ipAddress, rx);
    if (!written)
        return;
    // Looked up afresh, as the unit may have gone between the write and its answer.
    const Device *unit = linkedUnitAt(*m_deviceList, ipAddress, AddressMatch::Trimmed);
    frequencyWrittenToMember(unit ? unit->findChannelByRx(rx) : nullptr, mhz);
}

// Sets the group of a channel in the channel list, not on a unit: no command is sent, and the
// answer is 0 even when the id is not found.
int DataManager::changeMultiPointOfChannelList(int idChannel, int multiPoint)
{
    for (Channel *channel : m_channelList->channels()) {
        if (channel->id() != idChannel)
            continue;
        channel->setMp(multiPoint);
        // The channel takes its group's frequency, or none: a made-up value
        // would be no frequency a receiver can tune.
        const MultiPointData *entry =
            multiPoint != 0 ? m_multiPointLst->getMultiPointData(multiPoint) : nullptr;
        channel->setFrequency(entry && entry->MPfrequence() > 0 ? entry->MPfrequence()
                                                                : FrequencyUnits::NotSet);
        break;
    }
    return 0;
}

// Gives the code of the first group that already uses the frequency, or 0 for none. Code 0 and
// groups without a frequency do not count, and tabs other than 0 are not checked.
int DataManager::chkFrequenceUsedInMP(double frequence, int tab) const
{
    if (tab != 0)
        return 0;
    for (const MultiPointData *entry : m_multiPointLst->entries()) {
        if (entry->MPCode() != 0 && entry->MPfrequence() > 0 &&
            FrequencyUnits::sameFrequency(entry->MPfrequence(), frequence))
            return entry->MPCode();
    }
    return 0;
}

bool DataManager::chkNeedApplyFreqToAllMultiPoint(int idDevice, const QString &rx, int tab) const
{
    if (tab == 0) {
        const Device *device = m_deviceList->findDeviceById(idDevice);
        const Channel *channel = device ? device->findChannelByRx(rx) : nullptr;
        if (!channel || channel->mp() == 0)
            return false;
        // More than one, because the channel itself is counted: alone in its group, it has no
        // other member to take along.
        return countMembers(m_deviceList, channel->mp(), nullptr, nullptr) > 1;
    }
    if (tab == 1) {
        bool ok = false;
        // On this tab the rx argument carries the id of a channel in the channel list as text;
        // text that is no number answers false.
        const int id = rx.trimmed().toInt(&ok);
        if (!ok)
            return false;
        const QList<Channel *> channels = m_channelList->channels();
        const Channel *channel = nullptr;
        for (const Channel *c : channels) {
            if (c->id() == id) {
                channel = c;
                break;
            }
        }
        if (!channel || channel->mp() == 0)
            return false;
        return m_channelList->getChannelsOfMultiPoint(channel->mp()).size() > 1;
    }
    return false;
}

bool DataManager::executeCheckResetMultipoint(int mpCode) const
{
    // Code 0 is no group, so there is no member that could stand in the way.
    if (mpCode == 0)
        return true;
    for (const Device *device : m_deviceList->getDevices()) {
        for (const Channel *channel : device->getChannels()) {
            if (channel->mp() == mpCode)
                return false;
        }
    }
    return true;
}

// Brings all members of a group to one frequency. With byCombox the channel list is edited and
// nothing is sent; otherwise linked units get a command and take the value when they confirm it.
void DataManager::executeChangeFrequenceOfMp(int mpCode, double frequence, bool byCombox)
{
    if (mpCode == 0)
        return;
    if (byCombox) {
        for (Channel *channel : m_channelList->getChannelsOfMultiPoint(mpCode)) {
            if (FrequencyUnits::sameFrequency(channel->frequency(), frequence))
                continue;
            channel->setFrequency(frequence);
            channel->setColorBGFreq(channel->matchedStatus() ? Channel::FrequencyAtRest
                                                             : Channel::FrequencyEdited);
        }
        return;
    }
    int counted = 0;
    for (Device *device : m_deviceList->getDevicesOfMultiPoint(mpCode)) {
        for (Channel *channel : device->getChannels()) {
            if (channel->mp() != mpCode)
                continue;
            // Counted before the tests below, so the trace gives the members of the group, not the
            // commands sent.
            ++counted;
            if (FrequencyUnits::sameFrequency(channel->frequency(), frequence))
                continue;
            // A unit that is not linked cannot confirm anything, so its channel takes the value
            // directly.
            if (!device->matchedStatus() || !m_connectionController) {
                channel->setFrequency(frequence);
                continue;
            }
            // Each answer belongs to the sprrx of its own channel.
            const QString ip = device->ipAddress().trimmed();
            const QString rx = channel->rx();
            // The same frequency already on its way to this channel is not sent again.
            if (isOwnFrequencyWrite(ip, rx, frequence))
                continue;
            replyRouter()->expect(
                ip, QStringLiteral("sprrx"), QString(), channel,
                [this, channel, ip, rx, frequence](const DeviceReplyRouter::Reply &reply) {
                    // Forgotten on an answer and, below, on silence as well. A note left standing
                    // would make isOwnFrequencyWrite hold back a later attempt at the same
                    // frequency.
                    forgetOwnFrequencyWrite(ip, rx);
                    if (reply.success) {
                        // A frequency alone tunes to no slot of the unit's table.
                        channel->setFrequency(frequence);
                        channel->setGroup(Blank_String);
                        channel->setChannel(Blank_String);
                        // The group's frequency moves when a member has confirmed it, so a refusal
                        // by all of them leaves the old one in place.
                        frequencyWrittenToMember(channel, frequence);
                        return;
                    }
                    SPL_TRACE << "Error from changeChannelFrequency is: " << reply.errorCode;
                    emit refreshDeviceListTab();
                },
                [this, ip, rx] {
                    forgetOwnFrequencyWrite(ip, rx);
                    emit refreshDeviceListTab();
                });
            // Noted before the sending, so that a second call made while the answer is outstanding
            // finds it and does not send the same write again.
            noteOwnFrequencyWrite(ip, rx, frequence);
            m_connectionController->changeReceivingParametersSetting(
                ip, rx, FrequencyUnits::mhzToHzText(frequence), QString(), QString());
        }
    }
    SPL_TRACE << "executeChangeFrequenceOfMp " << mpCode << ": " << counted << " channels";
}

void DataManager::applyDeviceSetting(const QString &idDeviceArray, int indexTab, int indexRXReset,
                                     bool isImportGroupChannel, bool isResetGroupChannel, bool isRebootDevice,
                                     bool needChgFreOfMp)
{
    if (!m_connectionController)
        return;
    // Raised around the next call alone, so that settingsFrequencyWriteSent can tell the writes of
    // this Apply from others.
    m_settingsApplyMovesGroups = needChgFreOfMp && multiPointEnabled();
    m_deviceList->applyDeviceSetting(m_connectionController, idDeviceArray, indexTab, indexRXReset,
                                     isImportGroupChannel, isResetGroupChannel, isRebootDevice);
    m_settingsApplyMovesGroups = false;
    // Follows the units' own settings: the writes just noted are then known, and the group change
    // does not send them a second time.
    if (needChgFreOfMp)
        applyFreqForMPDevicesFromDeviceSetting(idDeviceArray);
}

void DataManager::applyFreqForMPDevicesFromDeviceSetting(const QString &idDeviceArray)
{
    SPL_TRACE << "applyFreqForMPDevicesFromDeviceSetting(" << idDeviceArray << ")";
    // Ids are separated by colons and empty parts are dropped: "3:7:" holds two, ":" none. The
    // text is used for this test alone; the units come from getDeviceSettingList.
    if (idDeviceArray.split(QLatin1Char(':'), Qt::SkipEmptyParts).isEmpty()) {
        SPL_TRACE << "Device list: numArrID = 0 - return applyDeviceSetting.";
        return;
    }
    for (Device *device : m_deviceList->getDeviceSettingList()) {
        for (Channel *channel : device->getChannels()) {
            // A channel whose frequency the Apply leaves alone moves no group.
            if (channel->mp() != 0 && FrequencyUnits::isSet(channel->frequency()))
                executeChangeFrequenceOfMp(channel->mp(), channel->frequency(), false);
        }
    }
}

QVariant DataManager::getMpInfoOfMultiPointLstByCode(int mpCode) const
{
    return m_multiPointLst->getMpInfoByCode(mpCode);
}

MultiPointData *DataManager::getMultiPointDataByCode(int mpCode) const
{
    return m_multiPointLst->getMultiPointData(mpCode);
}

QVariant DataManager::getMultiPointDataLst() const
{
    return m_multiPointLst->entriesVariant();
}

void DataManager::sendMultiPointMute(Device *unit, Channel *channel, int mute,
                                     const std::function<void()> &done)
{
    // The answer changes nothing; its entry goes with it. The group's
    // decision is the program's own: no user asked for it.
    const QString address = unit->ipAddress().trimmed();
    // With a callback the answer is tied to the data manager and not to the unit, so the count
    // kept by releaseMultiPointMutes is still lowered if the unit is deleted.
    if (done) {
        // Awaited even once the unit's record has gone (a new project).
        sendMultiPointMuteTo(address, channel->rx(), mute, done);
        return;
    }
    replyRouter()->expect(address, QStringLiteral("rmute"), QString(), unit,
                          [](const DeviceReplyRouter::Reply &) {});
    // The lambda borrows address by reference, so it has to run before this method returns; it
    // cannot be kept for later.
    m_connectionController->sendOwnCommands([this, &address, channel, mute] {
        m_connectionController->requestMute(address, channel->rx(), QStringLiteral("0"),
                                            QString::number(mute), QStringLiteral("0"));
    });
}

void DataManager::sendMultiPointMuteTo(const QString &address, const QString &rx, int mute,
                                       const std::function<void()> &done)
{
    const QString ip = address.trimmed();
    if (done) {
        // done is passed for the answer and for its absence, so the caller hears back either way
        // and need not know whether the unit replied.
        replyRouter()->expect(
            ip, QStringLiteral("rmute"), QString(), this,
            [done](const DeviceReplyRouter::Reply &) { done(); }, done);
    } else {
        replyRouter()->expect(ip, QStringLiteral("rmute"), QString(), this,
                              [](const DeviceReplyRouter::Reply &) {});
    }
    m_connectionController->sendOwnCommands([this, &ip, &rx, mute] {
        m_connectionController->requestMute(ip, rx, QStringLiteral("0"), QString::number(mute),
                                            QStringLiteral("0"));
    });
}

// Keeps the record of what the groups muted: 1 enters the receiver, other values take it out.
// Muting twice leaves a single entry, as the key is the same.
void DataManager::noteMultiPointMute(const QString &address, const QString &rx, int mute)
{
    MultiPointData::rssiInfo_str output;
    output.ipAddress = address.trimmed();
    output.rx = rx;
    output.rssi = NewMemberRssi;
    output.mute = mute;
    const QString key = MultiPointData::rssiKey(output);
    if (mute == 1)
        m_multiPointMuted.insert(key, output);
    else
        m_multiPointMuted.remove(key);
}

// Looks for the unit among the detected ones under another address, recognised by its MAC address.
// Blanks and letter case are ignored; a unit without a MAC address cannot be recognised, and an
// empty detected address is no place to send to.
const Device *DataManager::foundElsewhere(const Device *unit) const
{
    const auto key = [](const QString &text) {
        return text.trimmed().toLower();
    };
    if (!unit || key(unit->macAddress()).isEmpty())
        return nullptr;
    for (const Device *found : m_detectedDeviceList->getDevices()) {
        if (key(found->macAddress()) == key(unit->macAddress()) &&
            key(found->ipAddress()) != key(unit->ipAddress()) && !key(found->ipAddress()).isEmpty())
            return found;
    }
    return nullptr;
}

void DataManager::muteMovedMultiPointMember(const Device *unit, const QString &address)
{
    // A unit the user has let go (its MAC address forgotten) is found
    // elsewhere no more.
    if (!unit || !m_connectionController || !multiPointEnabled() || m_multiPointEnded)
        return;
    // The members are known from the unit's old record, while the commands go to the new address.
    for (const Channel *channel : unit->getChannels()) {
        MultiPointData *entry =
            channel->mp() != 0 ? m_multiPointLst->getMultiPointData(channel->mp()) : nullptr;
        // Alone in its group it plays: nothing to mute it for.
        if (!entry || entry->rssiCount() == 0)
            continue;
        const QString there = MultiPointData::rssiKey(address, channel->rx());
        // Already muted there, by an earlier call for the same move: no second command is needed.
        if (m_multiPointMuted.contains(there))
            continue;
        // What was muted at the old address is muted at the new one.
        m_multiPointMuted.remove(MultiPointData::rssiKey(unit->ipAddress(), channel->rx()));
        SPL_TRACE << "channel " << channel->rx() << " of group " << channel->mp() << " shown again at "
                  << address << " (moved from " << unit->ipAddress() << "): muted there";
        sendMultiPointMuteTo(address, channel->rx(), 1);
        // Entered under the new address, where the release looks for it when the group ends or the
        // program exits.
        noteMultiPointMute(address, channel->rx(), 1);
    }
}

// Carries out a group's decision for one receiver, and also serves the direct unmutes above. If no
// linked unit holds the address, nothing is sent and the record of mutes stays as it was.
void DataManager::timeoutChangeMute(MultiPointData::rssiInfo_str info)
{
    const QString ip = info.ipAddress.trimmed().toLower();
    for (Device *unit : m_deviceList->getDevices()) {
        // The linked unit of the address; another may still hold it.
        if (unit->ipAddress().trimmed().toLower() != ip || !unit->matchedStatus())
            continue;
        // rx names the receiver within the unit; if the unit has no such channel, the search ends
        // without trying another unit.
        Channel *channel = unit->findChannelByRx(info.rx);
        if (!channel || !unit->matchedStatus() || !m_connectionController)
            return;
        sendMultiPointMute(unit, channel, info.mute);
        // What the groups muted, so that a channel leaving its group is
        // unmuted by the program that muted it.
        noteMultiPointMute(unit->ipAddress(), channel->rx(), info.mute);
        return;
    }
}
