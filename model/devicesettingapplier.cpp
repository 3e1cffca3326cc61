// DeviceSettingApplier: selection, validation, reply matching, and the
// system and network tabs sent to matched units.
#include "devicesettingapplier.h"

#include "cellelement.h"
#include "channel.h"
#include "common/constants.h"
#include "common/frequencyunits.h"
#include "common/tracewarning.h"
#include "connectioncontroller.h"
#include "device.h"
#include "devicereplyrouter.h"
#include "devicesettingapplier_p.h"
#include "devicesettingssummary.h"
#include "groupchannel.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QTimer>

namespace applier {

// Sends the settings dialog's template to the selected units, or writes it into the record of a
// unit that is not matched. applyDeviceSetting() picks the units, freezes the template in a
// TemplateSnapshot, validates the selection as a whole and then handles each unit by tab. A send
// method such as sendSystem() registers a reply handler with expect() before it issues the
// command; the handler stores the values once the unit acknowledges them, or reports the refusal.
// The helpers in namespace applier settle single values: where the template holds a marker, the
// unit's own value is used.
TemplateSnapshot::~TemplateSnapshot()
{
    // The snapshot owns these copies, which take() creates with plain new. It is passed around by
    // shared_ptr; a member-wise copy would delete the same objects twice.
    qDeleteAll(firstCells);
    qDeleteAll(secondCells);
    qDeleteAll(channels);
}

// Replies come in after applyDeviceSetting() has returned, while the dialog may go on editing the
// live template. Handlers hold this copy instead, so they store the values that were sent, and it
// lives until the last handler holding it is gone.
std::shared_ptr<const TemplateSnapshot> TemplateSnapshot::take(const Device *tpl)
{
    auto s = std::make_shared<TemplateSnapshot>();
    s->modelName = tpl->modelName();
    s->deviceType = tpl->deviceType();
    s->chargerLabelName = tpl->chargerLabelName();
    s->antenaPower = tpl->antenaPower();
    s->displayBrightness = tpl->displayBrightness();
    s->userAccess = tpl->userAccess();
    s->receiverLock = tpl->receiverLock();
    s->mixOut = tpl->mixOut();
    s->ipMode = tpl->ipMode();
    s->ipAddress = tpl->ipAddress();
    s->ipSubnetMask = tpl->ipSubnetMask();
    s->ipGatewayAddress = tpl->ipGatewayAddress();
    s->allowDiscoveryEnable = tpl->allowDiscoveryEnable();
    s->remoteNotification = tpl->remoteNotification();
    s->remoteAudioLevel = tpl->remoteAudioLevel();
    s->remoteChargeRateNotification = tpl->remoteChargeRateNotification();
    s->remoteChargeTimeNotification = tpl->remoteChargeTimeNotification();
    s->remoteMulticastIPAddress = tpl->remoteMulticastIPAddress();
    s->remoteMulticastPortNumber = tpl->remoteMulticastPortNumber();
    s->syslogEnable = tpl->syslogEnable();
    s->ntpEnable = tpl->ntpEnable();
    s->ntpServerAddress = tpl->ntpServerAddress();
    s->ntpPortNumber = tpl->ntpPortNumber();
    s->ntpTimeZone = tpl->ntpTimeZone();
    s->ntpDaylightSavingTime = tpl->ntpDaylightSavingTime();
    s->ntpStartDate = tpl->ntpStartDate();
    s->ntpStartTime = tpl->ntpStartTime();
    s->ntpEndDate = tpl->ntpEndDate();
    s->ntpEndTime = tpl->ntpEndTime();
    s->deviceID = tpl->deviceID();

    const GroupChannel *table = tpl->groupChannel();
    s->enables = table->getEnableList();
    for (const CellElement *cell : table->getFirstList()) {
        // Null entries are left out, so a position in the copy can differ from the one in the
        // table. Each cell carries its own group and channel index, which is what identifies it.
        if (cell)
            s->firstCells.append(
                new CellElement(cell->indexGroup(), cell->indexChannel(), cell->freqValue()));
    }
    for (const CellElement *cell : table->getSecondList()) {
        if (cell)
            s->secondCells.append(
                new CellElement(cell->indexGroup(), cell->indexChannel(), cell->freqValue()));
    }
    // The order of getAddedChannels() is kept because template and unit channels are paired by
    // index when the settings are validated and sent.
    for (const Channel *channel : tpl->getAddedChannels()) {
        auto *copy = new Channel();
        copy->copyFrom(channel);
        s->channels.append(copy);
    }
    return s;
}

bool isMarker(int value)
{
    // A field whose real value could be -1 must not go through this test, since chosen() would put
    // the unit's value in its place.
    return value == -1;
}

bool isMarker(double value)
{
    // Frequencies have no -1 marker here: FrequencyUnits decides whether one is set.
    return !FrequencyUnits::isSet(value);
}

bool isMarker(const QString &value)
{
    // Compared without trimming, unlike in namesSlot(), so a text that differs from the marker by
    // a surrounding space counts as a value.
    return value == Blank_String;
}

// A group or channel text that names a slot of the unit's table: neither the
// marker nor the mark of a group or channel missing from the table.
bool namesSlot(const QString &value)
{
    const QString text = value.trimmed();
    return !isMarker(text) && text != NONE_DISPLAY_STRING;
}

int chosen(int tpl, int own)
{
    // Zero is a value like others: chosen(0, 3) gives 0, while chosen(-1, 3) gives the unit's 3.
    // If both sides hold the marker, the marker comes out, and the validation has to catch it
    // where it matters.
    return isMarker(tpl) ? own : tpl;
}

QString chosen(const QString &tpl, const QString &own)
{
    return isMarker(tpl) ? own : tpl;
}

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString groupForDevice(const QString &modelName, const QString &group)
{
    // The group text depends on the model. Commands and the comparison in holdsReceiving() both
    // use this form, so that a unit's group and the template's are compared alike.
    return DeviceSettingsSummary::groupTextForCommand(modelName, group);
}

bool isValidChannelName(const QString &name)
{
    // The test runs on each UTF-16 unit. Half of a surrogate pair is not printable, so a character
    // outside the basic plane, such as an emoji, is refused. An empty name passes.
    for (const QChar c : name) {
        if (!c.isPrint() || c == QLatin1Char('"'))
            return false;
    }
    return true;
}

bool isValidChargerLabel(const QString &label)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9 #&+\\-._]{1,16}$"));
    // Trimmed before matching, as sendChargerLabel() trims it before sending, so outer spaces do
    // not count towards the 16 characters. A label of spaces alone is empty after trimming and
    // fails.
    return pattern.match(label.trimmed()).hasMatch();
}

bool isValidPin(const QString &pin)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{1,8}$"));
    // One to eight digits. A PIN set neither in the template nor in the unit arrives here as the
    // marker and fails.
    return !isMarker(pin) && pattern.match(pin).hasMatch();
}

bool isValidIPv4(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{1,3}(\\.[0-9]{1,3}){3}$"));
    QHostAddress address;
    return pattern.match(text).hasMatch() && address.setAddress(text) &&
           address.protocol() == QAbstractSocket::IPv4Protocol;
}

bool isValidHostName(const QString &text)
{
    if (isValidIPv4(text))
        return true;
    // Each label has 1 to 63 letters, digits or hyphens and neither starts nor ends with a hyphen;
    // the lookahead limits the whole name to 253 characters.
    static const QRegularExpression label(QStringLiteral(
        "^(?=.{1,253}$)([A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,"
        "61}[A-Za-z0-9])?)*$"));
    return label.match(text).hasMatch();
}

bool isValidPort(int port)
{
    // Port 0 and the marker -1 both fail, so a port that neither the template nor the unit has set
    // stops the Apply.
    return port >= 1 && port <= 65535;
}

void copyReceiving(Channel *unitChannel, const Channel *tplChannel)
{
    // Without a frequency the template has no receiving setting to give. Returning before the
    // first setter keeps the unit's group, channel and frequency consistent with each other.
    if (isMarker(tplChannel->frequency()))
        return;
    const bool bothSet = !isMarker(tplChannel->group()) && !isMarker(tplChannel->channel());
    unitChannel->setGroup(tplChannel->group());
    unitChannel->setChannel(bothSet ? tplChannel->channel() : Blank_String);
    unitChannel->setFrequency(tplChannel->frequency());
}

void copyBackupBlock(Channel *unitChannel, const Channel *tplChannel)
{
    if (isMarker(tplChannel->frequencyBackup()))
        return;
    // Group and channel name a slot only as a pair. With group "2" and no channel, both are
    // blanked in the record and the backup frequency stands alone.
    const bool bothSet = !isMarker(tplChannel->groupBackup()) && !isMarker(tplChannel->channelBackup());
    unitChannel->setGroupBackup(bothSet ? tplChannel->groupBackup() : Blank_String);
    unitChannel->setChannelBackup(bothSet ? tplChannel->channelBackup() : Blank_String);
    unitChannel->setFrequencyBackup(tplChannel->frequencyBackup());
}

void copySquelch(Channel *unitChannel, const Channel *tplChannel)
{
    // The mode decides which thresholds are taken. In automatic mode the manual level and the RF
    // meter value of the record stay as they were, and in manual mode the automatic threshold
    // does.
    unitChannel->setSquelchAuto(tplChannel->squelchAuto());
    if (tplChannel->squelchAuto()) {
        if (!isMarker(tplChannel->autoThreshold()))
            unitChannel->setAutoThreshold(tplChannel->autoThreshold());
        return;
    }
    if (!isMarker(tplChannel->manualThresholdLevel()))
        unitChannel->setManualThresholdLevel(tplChannel->manualThresholdLevel());
    if (!isMarker(tplChannel->rfMeter()))
        unitChannel->setRfMeter(tplChannel->rfMeter());
}

// Both validateNetwork() and sendNetwork() get their values here, so what is checked is what is
// sent. A new network field with a marker has to be merged here and, if it can be invalid, tested
// in invalidNetworkValue().
NetworkValues networkValuesFor(const TemplateSnapshot &tpl, const Device *unit, bool multiSelection)
{
    NetworkValues v;
    v.ipMode = chosen(tpl.ipMode, unit->ipMode());
    // The address and the device ID belong to one unit: a selection of several
    // keeps each unit's own.
    v.ipAddress = multiSelection ? unit->ipAddress() : chosen(tpl.ipAddress, unit->ipAddress());
    // Giving one device ID or address to several units would make them clash, so with
    // multiSelection the template's value is ignored even if it is set.
    v.deviceID = multiSelection ? unit->deviceID() : chosen(tpl.deviceID, unit->deviceID());
    v.ipSubnetMask = chosen(tpl.ipSubnetMask, unit->ipSubnetMask());
    v.ipGatewayAddress = chosen(tpl.ipGatewayAddress, unit->ipGatewayAddress());
    v.multicastAddress = chosen(tpl.remoteMulticastIPAddress, unit->remoteMulticastIPAddress());
    v.multicastPort = chosen(tpl.remoteMulticastPortNumber, unit->remoteMulticastPortNumber());
    v.ntpServerAddress = chosen(tpl.ntpServerAddress, unit->ntpServerAddress()).trimmed();
    v.ntpPortNumber = chosen(tpl.ntpPortNumber, unit->ntpPortNumber());
    v.ntpTimeZone = chosen(tpl.ntpTimeZone, unit->ntpTimeZone());
    // The command takes the offset without its prefix. Index 35 gives "UTC +05:30" and becomes
    // "+05:30". An index outside 0 to 52 gives an empty text, which is refused later as
    // ntpTimeZone.
    v.timeZone = DeviceSettingApplier::timeZoneText(v.ntpTimeZone).remove(QStringLiteral("UTC")).trimmed();
    v.ntpStartDate = chosen(tpl.ntpStartDate, unit->ntpStartDate()).trimmed();
    v.ntpStartTime = chosen(tpl.ntpStartTime, unit->ntpStartTime()).trimmed();
    v.ntpEndDate = chosen(tpl.ntpEndDate, unit->ntpEndDate()).trimmed();
    v.ntpEndTime = chosen(tpl.ntpEndTime, unit->ntpEndTime()).trimmed();
    // Date and time become one run of digits: "3/8" and "2:00" pack to "0308" and "0200", together
    // "03080200". The unpacked texts stay in the structure because the unit's record stores those.
    v.dstStart = DeviceSettingApplier::packTwoDigitFields(v.ntpStartDate, QStringLiteral("/")) +
                 DeviceSettingApplier::packTwoDigitFields(v.ntpStartTime, QStringLiteral(":"));
    v.dstEnd = DeviceSettingApplier::packTwoDigitFields(v.ntpEndDate, QStringLiteral("/")) +
               DeviceSettingApplier::packTwoDigitFields(v.ntpEndTime, QStringLiteral(":"));
    return v;
}

// Returns the name of the first field that fails, for the trace, or a null string if the values
// pass. When several are bad, the order of the tests decides which one is named.
QString invalidNetworkValue(const NetworkValues &v)
{
    static const QRegularExpression dst(QStringLiteral("^[0-9]{8}$"));
    if (v.ipMode < 0)
        return QStringLiteral("ipMode");
    if (!isValidIPv4(v.ipAddress))
        return QStringLiteral("ipAddress");
    if (!isValidIPv4(v.ipSubnetMask))
        return QStringLiteral("ipSubnetMask");
    if (!isValidIPv4(v.ipGatewayAddress))
        return QStringLiteral("ipGatewayAddress");
    if (!isValidIPv4(v.multicastAddress))
        return QStringLiteral("remoteMulticastIPAddress");
    if (!isValidPort(v.multicastPort))
        return QStringLiteral("remoteMulticastPortNumber");
    // An empty server name is allowed. The switches for NTP and daylight saving are not looked at
    // here, so the port, the zone and the dates must be valid even while those are off.
    if (!v.ntpServerAddress.isEmpty() && !isValidHostName(v.ntpServerAddress))
        return QStringLiteral("ntpServerAddress");
    if (!isValidPort(v.ntpPortNumber))
        return QStringLiteral("ntpPortNumber");
    if (v.timeZone.isEmpty())
        return QStringLiteral("ntpTimeZone");
    // Eight digits are expected of each. A missing part shows as a shorter text: the date "3/8"
    // with an empty time packs to "0308" and is refused.
    if (!dst.match(v.dstStart).hasMatch() || !dst.match(v.dstEnd).hasMatch())
        return QStringLiteral("daylight saving");
    if (v.deviceID < 0)
        return QStringLiteral("deviceID");
    return QString();
}

// Tells whether the unit's record already matches the receiving command about to be sent, so that
// sendSystem() can leave the command out. The group and channel arguments must be in the form used
// for the command.
bool holdsReceiving(const QString &modelName, const Channel *u, double mhz, bool byGroup,
                    const QString &group, const QString &channel)
{
    // Frequencies are compared as the Hz text that a command carries, not as doubles, so two
    // values that give the same text count as equal. A unit without a frequency holds nothing.
    if (!FrequencyUnits::isSet(u->frequency()) ||
        FrequencyUnits::mhzToHzText(u->frequency()) != FrequencyUnits::mhzToHzText(mhz))
        return false;
    // How the unit is tuned counts as well as where. A unit on the right frequency through a slot
    // does not match a template that gives the bare frequency, nor the other way round, and the
    // command is then sent.
    const bool unitBySlot = namesSlot(u->group()) && namesSlot(u->channel());
    if (!byGroup)
        return !unitBySlot;
    return unitBySlot && groupForDevice(modelName, u->group()) == group && u->channel().trimmed() == channel;
}

// Builds the values of the channel command by position. The template and unit arguments may be the
// same channel: sendSystem() uses that to get the list for the unit's present state. Each branch
// of the backup block adds three entries, so the list has eleven and the last value keeps its
// place.
QList<QString> channelParameters(const QString &modelName, const Channel *t, const Channel *u,
                                 const QString &rx, const QString &name)
{
    QList<QString> params;
    // With automatic squelch the threshold position carries "0", whatever manual level the
    // template or the unit holds.
    params << rx << Channel::quotedNameForDevice(name) << QString::number(chosen(t->aES256(), u->aES256()))
           << (t->squelchAuto()
                   ? QStringLiteral("0")
                   : QString::number(chosen(t->manualThresholdLevel(), u->manualThresholdLevel())))
           << QString::number(chosen(t->rfMode(), u->rfMode())) << chosen(t->userPIN(), u->userPIN())
           << flag(t->backupFrequency());
    if (!isMarker(t->frequencyBackup())) {
        // The backup goes out either as a slot or as a frequency, with the other positions empty.
        // A template with group, channel and frequency set is sent by its slot.
        if (namesSlot(t->groupBackup()) && namesSlot(t->channelBackup()))
            params << QString() << groupForDevice(modelName, t->groupBackup())
                   << t->channelBackup().trimmed();
        else
            params << FrequencyUnits::mhzToHzText(t->frequencyBackup()) << QString() << QString();
    } else {
        auto ownText = [](const QString &text) {
            return namesSlot(text) ? text.trimmed() : QString();
        };
        params << QString() << ownText(groupForDevice(modelName, u->groupBackup()))
               << ownText(u->channelBackup());
    }
    // Comes after the backup block; this position depends on the branches above adding the same
    // number of entries.
    params << QString::number(chosen(t->afMeter(), u->afMeter()));
    return params;
}

// Brings the unit's record in line with the channel command, both after an acknowledgement and
// when the command was not needed. Fields sent by channelParameters() have their counterpart here,
// so a change to one calls for a change to the other.
void copyChannelParameters(Channel *uc, const Channel *tc, int numArrID)
{
    if (!uc || !tc)
        return;
    // An empty name means different things by selection size. For one id it clears the name; for
    // several it leaves each unit its own, since their names may differ. sendSystem() picks the
    // name to send by the same rule.
    if (!isMarker(tc->channelName()))
        uc->setChannelName(tc->channelName());
    else if (numArrID == 1)
        uc->setChannelName(Blank_String);
    if (!isMarker(tc->aES256()))
        uc->setAES256(tc->aES256());
    copySquelch(uc, tc);
    if (!isMarker(tc->userPIN()))
        uc->setUserPIN(tc->userPIN());
    if (!isMarker(tc->rfMode()))
        uc->setRfMode(tc->rfMode());
    // This switch has no marker to test, so the template's value is taken over as it is, just as
    // it is sent.
    uc->setBackupFrequency(tc->backupFrequency());
    copyBackupBlock(uc, tc);
    if (!isMarker(tc->afMeter()))
        uc->setAfMeter(tc->afMeter());
}

int outputLevelCode(const QString &modelName, int level)
{
    // Level 0 gives 12 for MODEL_NAME_LARK_RX and 30 for other models. The other models' scale has
    // half as many codes: the integer division turns both -60 and -59 into 0.
    return modelName == MODEL_NAME_LARK_RX ? level + 12 : (level + 60) / 2;
}

// Takes null for the unit or the channel, since a reply handler passes guarded pointers whose
// objects may be gone by then; what still exists is updated. The mix belongs to the unit, the
// level and the output type to the channel.
void copyAudio(Device *unit, Channel *uc, const TemplateSnapshot &tpl, int index)
{
    const Channel *tc = tpl.channel(index);
    if (uc && tc && !isMarker(tc->receiverLevel()))
        uc->setReceiverLevel(tc->receiverLevel());
    if (unit && !isMarker(tpl.mixOut))
        unit->setMixOut(tpl.mixOut);
    if (uc && tc && !isMarker(tc->receiverOutputType()))
        uc->setReceiverOutputType(tc->receiverOutputType());
}

} // namespace applier

using namespace applier;

DeviceSettingApplier::DeviceSettingApplier(QObject *parent)
    : QObject(parent)
{}

DeviceSettingApplier::~DeviceSettingApplier() = default;

QString DeviceSettingApplier::packTwoDigitFields(const QString &value, const QString &separator)
{
    // Empty parts are kept and get no zero: "3/" gives "03", not "0300". The result is then too
    // short for the eight-digit check instead of passing as a made-up value. Parts of two or more
    // characters are left as they are.
    QStringList parts = value.split(separator, Qt::KeepEmptyParts);
    for (QString &part : parts) {
        if (part.size() == 1)
            part.prepend(QLatin1Char('0'));
    }
    return parts.join(QString());
}

QString DeviceSettingApplier::timeZoneText(int index)
{
    // The marker -1 lands here too, so an unset zone gives an empty text and not an offset.
    if (index < 0 || index > 52)
        return QString();
    // Half-hour steps around index 24: index 0 is "UTC -12:00", 24 is "UTC +00:00" and 52 is "UTC
    // +14:00".
    const int minutes = (index - 24) * 30;
    // The sign comes from the index and the digits from the absolute value. Index 23 is -30
    // minutes, whose hour part is 0 and could not carry the minus of "-00:30".
    const QChar sign = index < 24 ? QLatin1Char('-') : QLatin1Char('+');
    const int magnitude = qAbs(minutes);
    return QStringLiteral("UTC %1%2:%3")
        .arg(sign)
        .arg(magnitude / 60, 2, 10, QLatin1Char('0'))
        .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
}

void DeviceSettingApplier::setChangedGroups(const QList<int> &groups)
{
    // The flag keeps an empty list, meaning that no group was changed, apart from a list that was
    // not given. Both are used up by the next Apply that gets as far as building its context.
    m_changedGroupsKnown = true;
    m_changedGroups = groups;
}

int DeviceSettingApplier::pendingCount() const
{
    // Replies still owed: raised by expect(), lowered once for each reply that is answered or
    // dropped.
    return m_pending;
}

// ---- Replies ----

void DeviceSettingApplier::expect(const Context &ctx, const QString &address, const QString &word,
                                  ReplyHandler handler, std::function<void()> dropped)
{
    // Without a controller nothing is registered or counted, and neither callback will run.
    // applyDeviceSetting() refuses matched units in that case before a send method is reached.
    if (!ctx.controller)
        return;
    // Counted before the registration, so that the count is right whenever one of the callbacks
    // runs.
    ++m_pending;
    ctx.controller->replyRouter()->expect(
        address, word, QString(), this,
        [this, handler](const DeviceReplyRouter::Reply &reply) {
            // Lowered before the handler runs, so that code reacting to the handler's signals
            // finds this reply already settled in pendingCount().
            --m_pending;
            handler(reply.success, reply.errorCode);
        },
        [this, address, word, dropped]() {
            // The caller's own callback comes before the general report: a frequency write is told
            // as failed before updateFail goes out. It runs for each dropped reply, while the
            // report is given once for an address.
            --m_pending;
            if (dropped)
                dropped();
            onDropped(address, word);
        });
}

void DeviceSettingApplier::onDropped(const QString &address, const QString &word)
{
    // A time-out or a busy refusal drops every reply the address still owed
    // in one go: that is one failure.
    if (m_failedAddresses.contains(address))
        return;
    m_failedAddresses.insert(address);
    // The queued call runs after control is back in the event loop, when the drops of this burst
    // are through. Removing the address at once would report each of them; keeping it would
    // silence the next time-out of the same unit.
    QMetaObject::invokeMethod(
        this, [this, address]() { m_failedAddresses.remove(address); }, Qt::QueuedConnection);
    // The connection told the time-out already.
    SPL_TRACE << "no answer from " << address << " to " << word << ": the settings were not all applied";
    emit updateFail();
}

// Used for a unit that answered with an error; a missing answer goes through onDropped(). The
// channel text is empty for commands that concern the whole unit. Each refusal emits updateFail,
// so one Apply can emit it several times.
void DeviceSettingApplier::reportRefusal(const QString &operation, const QString &address, const QString &rx,
                                         const QString &errorCode)
{
    // The connection told the unit's refusal already.
    SPL_TRACE << "Error from " << operation << " of " << address
              << (rx.isEmpty() ? QString() : QStringLiteral(" channel ") + rx) << " is: " << errorCode;
    emit updateFail();
}

// ---- Selection and validation ----

void DeviceSettingApplier::applyDeviceSetting(ConnectionController *controller,
                                              const QList<Device *> &devices,
                                              const QList<Device *> &deviceSettingList,
                                              const QString &idDeviceArray, int indexTab, int indexRXReset,
                                              bool isImportGroupChannel, bool isResetGroupChannel,
                                              bool isRebootDevice)
{
    Q_UNUSED(indexRXReset)
    const QStringList items = idDeviceArray.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // An empty selection ends quietly, without updateFail, as do a missing template and ids that
    // match no device.
    if (items.isEmpty())
        return;
    const QList<int> ids = DeviceSettingsSummary::parseIds(idDeviceArray);
    Device *tpl = deviceSettingList.value(0, nullptr);
    if (!tpl)
        return;

    QList<Device *> units;
    // The units come out in the order of the device list, not in that of the id text, and an id
    // given twice still yields its unit once.
    for (Device *device : devices) {
        if (device && ids.contains(device->id()))
            units.append(device);
    }
    if (units.isEmpty())
        return;

    Context ctx;
    ctx.controller = controller;
    ctx.liveTemplate = tpl;
    // Taken once and shared by the units of this Apply, so they all get the same values.
    ctx.tpl = TemplateSnapshot::take(tpl);
    // The two sizes differ in what they count: numArrID the ids asked for, multiSelection the
    // units found. With "4:7" and just unit 4 in the list, numArrID is 2 and multiSelection is
    // false.
    ctx.numArrID = items.size();
    ctx.multiSelection = units.size() > 1;
    ctx.isImportGroupChannel = isImportGroupChannel;
    ctx.isResetGroupChannel = isResetGroupChannel;
    ctx.isRebootDevice = isRebootDevice;
    ctx.changedGroupsKnown = m_changedGroupsKnown;
    ctx.changedGroups = m_changedGroups;
    // The groups hold for one Apply. Cleared here, they cannot leak into a later call that did not
    // set them.
    m_changedGroupsKnown = false;
    m_changedGroups.clear();

    // A linked unit that is offline would miss the settings: none is sent.
    for (const Device *unit : qAsConst(units)) {
        // Unmatched units are not tested, since for them just the record is written. The test
        // covers the whole selection before the first command, so no unit is changed while another
        // is left behind.
        if (unit->matchedStatus() && !unit->devicePowerStatus()) {
            SPL_WARN << "unit " << unit->id() << " is offline: nothing applied";
            emit updateFail();
            emit unitOffline();
            return;
        }
    }

    bool valid = true;
    for (Device *unit : qAsConst(units)) {
        // Later steps pair template and unit channels by index, and sendSystem() uses the template
        // channel without a null test. Equal counts are what makes that valid.
        if (unit->getAddedChannels().size() != ctx.tpl->channels.size()) {
            SPL_WARN << "unit " << unit->id() << " has " << unit->getAddedChannels().size()
                     << " channels, the settings " << ctx.tpl->channels.size() << ": nothing applied";
            valid = false;
        } else if (indexTab == SystemTab) {
            valid = validateSystem(ctx, unit);
        } else if (indexTab == NetworkTab) {
            valid = validateNetwork(ctx, unit);
        }
        // The first unit that fails ends the loop, and with it the Apply for the whole selection,
        // including units that passed.
        if (!valid)
            break;
        // Unmatched units can be edited without a connection. For matched ones this is the
        // guarantee that lets the send methods use the controller without testing it.
        if (unit->matchedStatus() && !controller) {
            SPL_WARN << "no connection to the devices: nothing applied";
            valid = false;
            break;
        }
    }
    if (!valid) {
        emit updateFail();
        return;
    }
    // A separate loop, started once every unit has passed: sending from the loop above would leave
    // the first units changed when a later one is refused.
    for (Device *unit : qAsConst(units)) {
        const bool matched = unit->matchedStatus();
        switch (indexTab) {
        case SystemTab:
            // The template's type, not the unit's, selects the charger command, in line with
            // validateSystem(), which checked the label or the channels by the same type.
            if (matched)
                ctx.tpl->deviceType == CATEGORY_BATTERY_CHARGER ? sendChargerLabel(ctx, unit)
                                                                : sendSystem(ctx, unit);
            else
                copySystem(ctx, unit);
            break;
        case NetworkTab:
            matched ? sendNetwork(ctx, unit) : copyNetwork(ctx, unit);
            break;
        case GroupChannelTab:
            matched ? sendGroupChannel(ctx, unit) : copyGroupChannel(ctx, unit);
            break;
        // An index that is none of the three tabs above is handled as the transmitter tab.
        default:
            matched ? sendTransmitter(ctx, unit) : copyTransmitter(ctx, unit);
            break;
        }
    }
}

// Checks the values as they would go out, after the merge with the unit's own. For a charger that
// is the label alone; its channels are not looked at.
bool DeviceSettingApplier::validateSystem(const Context &ctx, Device *unit) const
{
    const TemplateSnapshot &tpl = *ctx.tpl;
    if (tpl.deviceType == CATEGORY_BATTERY_CHARGER) {
        const QString label = chosen(tpl.chargerLabelName, unit->chargerLabelName());
        if (unit->matchedStatus() && !isValidChargerLabel(label)) {
            SPL_WARN << "charger label refused for unit " << unit->id();
            return false;
        }
        return true;
    }
    const QList<Channel *> channels = unit->getAddedChannels();
    for (int i = 0; i < channels.size(); ++i) {
        const Channel *t = tpl.channel(i);
        const Channel *u = channels.at(i);
        if (!t || !u)
            return false;
        // An empty name in the template is no error, since it means to clear or keep the name. The
        // unit's own name is not checked, just one typed in the dialog. Unlike the PIN, it is also
        // checked for unmatched units.
        if (!isMarker(t->channelName()) && !isValidChannelName(t->channelName())) {
            SPL_WARN << "channel name refused for unit " << unit->id() << " channel " << u->rx();
            return false;
        }
        // No built-in PIN: a channel without one cannot be written.
        if (unit->matchedStatus() && !isValidPin(chosen(t->userPIN(), u->userPIN()))) {
            SPL_WARN << "no valid user PIN for unit " << unit->id() << " channel " << u->rx();
            return false;
        }
    }
    return true;
}

bool DeviceSettingApplier::validateNetwork(const Context &ctx, Device *unit) const
{
    // The merge is done per unit, because fields left open in the template come from that unit:
    // the same template can pass for one and fail for another.
    const QString bad = invalidNetworkValue(networkValuesFor(*ctx.tpl, unit, ctx.multiSelection));
    if (bad.isEmpty())
        return true;
    SPL_WARN << "network value " << bad << " refused for unit " << unit->id();
    return false;
}

// ---- System tab ----

void DeviceSettingApplier::sendChargerLabel(const Context &ctx, Device *unit)
{
    const QString address = unit->ipAddress().trimmed();
    const QString label = chosen(ctx.tpl->chargerLabelName, unit->chargerLabelName()).trimmed();
    // The unit may be deleted before its answer comes. The guarded pointer is then null and the
    // handler leaves the record alone, though a refusal is still reported.
    QPointer<Device> target(unit);
    auto tpl = ctx.tpl;
    expect(ctx, address, QStringLiteral("snmlb"), [this, target, tpl, address](bool ok, const QString &code) {
        if (!ok) {
            reportRefusal(QStringLiteral("changeChargerLabelName"), address, QString(), code);
            return;
        }
        // If the template had no label, the unit was sent its own, and there is nothing new to
        // store.
        if (target && !isMarker(tpl->chargerLabelName))
            target->setChargerLabelName(tpl->chargerLabelName);
    });
    ctx.controller->changeChargerLabelName(address, label);
}

// An Apply writes what changed: a command whose values are those the unit
// holds already is not sent, and the unit's record takes the template's
// values as an acknowledgement would have. A command carries all of its
// values, so a change of one of them sends the others as the unit holds them.
void DeviceSettingApplier::sendSystem(const Context &ctx, Device *unit)
{
    const TemplateSnapshot &tpl = *ctx.tpl;
    const QString address = unit->ipAddress().trimmed();
    ConnectionController *cc = ctx.controller;
    QPointer<Device> target(unit);
    const auto snapshot = ctx.tpl;

    const int antenna = chosen(tpl.antenaPower, unit->antenaPower());
    const int brightness = chosen(tpl.displayBrightness, unit->displayBrightness());
    const int lock = chosen(tpl.receiverLock, unit->receiverLock());
    const int access = chosen(tpl.userAccess, unit->userAccess());
    // The four values share one command, so it is left out only if each equals the record. Nothing
    // needs copying then, because the merged values are the unit's own.
    const bool commonHeld = antenna == unit->antenaPower() && brightness == unit->displayBrightness() &&
                            lock == unit->receiverLock() && access == unit->userAccess();
    if (!commonHeld) {
        expect(ctx, address, QStringLiteral("sprcm"),
               [this, target, address, antenna, brightness, lock, access](bool ok, const QString &code) {
                   if (!ok) {
                       reportRefusal(QStringLiteral("changeCommonParameterSettings"), address, QString(),
                                     code);
                       return;
                   }
                   if (!target)
                       return;
                   // The merged values are stored, not the template's, so a field left open in the
                   // dialog does not put a marker into the record.
                   target->setAntenaPower(antenna);
                   target->setDisplayBrightness(brightness);
                   target->setUserAccess(access);
                   target->setReceiverLock(lock);
               });
        cc->changeCommonParameterSettings(address, QString::number(antenna), QString::number(brightness),
                                          QString::number(lock), QString::number(access));
    }

    const QList<Channel *> channels = unit->getAddedChannels();
    for (int i = 0; i < channels.size(); ++i) {
        const Channel *t = tpl.channel(i);
        Channel *u = channels.at(i);
        const QString rx = chosen(t->rx(), u->rx()).trimmed();
        QPointer<Channel> unitChannel(u);

        // Receiving parameters: a group and channel, or else the frequency.
        if (!isMarker(t->frequency())) {
            // Both texts must name a slot. Group "2" with channel "5" is sent as a slot with an
            // empty frequency; group "2" without a channel falls back to the frequency.
            const bool byGroup = namesSlot(t->group()) && namesSlot(t->channel());
            const QString hz = byGroup ? QString() : FrequencyUnits::mhzToHzText(t->frequency());
            const QString group = byGroup ? groupForDevice(unit->modelName(), t->group()) : QString();
            const QString channel = byGroup ? t->channel().trimmed() : QString();
            if (holdsReceiving(unit->modelName(), u, t->frequency(), byGroup, group, channel)) {
                // The command is not needed, but the record still takes the template's texts,
                // which may be written differently though they mean the same.
                copyReceiving(u, t);
            } else {
                // Captured for the signals, so that the sent and the answered signal carry the
                // same frequency even if the record changes in between.
                const double mhz = t->frequency();
                expect(
                    ctx, address, QStringLiteral("sprrx"),
                    [this, unitChannel, snapshot, i, address, rx, mhz](bool ok, const QString &code) {
                        if (!ok) {
                            // Every frequencyWriteSent is followed up: by true on an
                            // acknowledgement, and by false on a refusal or when the reply is
                            // dropped. A new way out of this handler has to keep that pairing.
                            emit frequencyWriteAnswered(address, rx, mhz, false);
                            reportRefusal(QStringLiteral("changeReceivingParametersSetting"), address, rx,
                                          code);
                            return;
                        }
                        if (unitChannel)
                            copyReceiving(unitChannel, snapshot->channel(i));
                        emit frequencyWriteAnswered(address, rx, mhz, true);
                    },
                    [this, address, rx, mhz]() { emit frequencyWriteAnswered(address, rx, mhz, false); });
                // Emitted after the reply is registered and before the command goes out, so
                // listeners know of the write before its answer can reach them.
                emit frequencyWriteSent(address, rx, mhz);
                cc->changeReceivingParametersSetting(address, rx, hz, group, channel);
            }
        }

        // Channel parameters.
        QString name;
        // The dialog's name comes first. Without one, a selection of several ids sends each unit
        // its own name back, because the command cannot leave the name out; a single id sends the
        // blank name.
        if (!isMarker(t->channelName()))
            name = t->channelName();
        else if (ctx.numArrID > 1)
            name = u->channelName();
        else
            name = CHANNEL_NAME_BLANK;
        const QList<QString> params = channelParameters(unit->modelName(), t, u, rx, name);
        const int numArrID = ctx.numArrID;
        // The second list is built from the unit for both sides, so it holds what the command
        // would carry for its present state. Comparing the finished lists covers each parameter,
        // including the quoted name, without a test per field.
        if (params == channelParameters(unit->modelName(), u, u, rx, u->channelName())) {
            copyChannelParameters(u, t, numArrID);
        } else {
            expect(ctx, address, QStringLiteral("sprch"),
                   [this, unitChannel, snapshot, i, address, rx, numArrID](bool ok, const QString &code) {
                       if (!ok) {
                           reportRefusal(QStringLiteral("changeCHParameterSetting"), address, rx, code);
                           return;
                       }
                       // The channel is found again in the snapshot by its index, which stays
                       // valid because the snapshot does not change after take().
                       if (unitChannel)
                           copyChannelParameters(unitChannel, snapshot->channel(i), numArrID);
                   });
            cc->changeCHParameterSetting(address, params);
        }

        // Audio parameters: mix, output type and the output level code.
        const int mix = chosen(tpl.mixOut, unit->mixOut());
        const int outputType = chosen(t->receiverOutputType(), u->receiverOutputType());
        const int level = chosen(t->receiverLevel(), u->receiverLevel());
        const int levelCode = outputLevelCode(unit->modelName(), level);
        // The level is compared by its code, as the unit is told no more than that. On a model
        // with the halved scale, going from -60 to -59 gives code 0 both times: nothing is sent,
        // and the record takes the new level.
        if (mix == unit->mixOut() && outputType == u->receiverOutputType() &&
            levelCode == outputLevelCode(unit->modelName(), u->receiverLevel())) {
            copyAudio(unit, u, *snapshot, i);
        } else {
            expect(ctx, address, QStringLiteral("sprad"),
                   [this, target, unitChannel, snapshot, i, address, rx](bool ok, const QString &code) {
                       if (!ok) {
                           reportRefusal(QStringLiteral("changeAudioParameterSetting"), address, rx, code);
                           return;
                       }
                       // The guarded pointers may be null by now; copyAudio() tests each of them
                       // for itself.
                       copyAudio(target, unitChannel, *snapshot, i);
                   });
            cc->changeAudioParameterSetting(address, rx, QString::number(mix), QString::number(outputType),
                                            QString::number(levelCode));
        }
    }
}

// ---- Network tab ----

void DeviceSettingApplier::sendNetwork(const Context &ctx, Device *unit)
{
    const TemplateSnapshot &tpl = *ctx.tpl;
    const QString address = unit->ipAddress().trimmed();
    ConnectionController *cc = ctx.controller;
    QPointer<Device> target(unit);
    const auto snapshot = ctx.tpl;

    const bool syslog = tpl.syslogEnable;
    // The log setting has a command of its own, sent on each Apply of this tab without comparing
    // it to the record. Its handler does not emit updateFail on a refusal; an answer that never
    // comes is still reported through expect().
    expect(ctx, address, QStringLiteral("silog"), [target, address, syslog](bool ok, const QString &code) {
        if (!ok) {
            // A refused log setting is only traced.
            SPL_TRACE << "Error from changeLogSetting of " << address << " is: " << code;
            return;
        }
        if (target)
            target->setSyslogEnable(syslog);
    });
    cc->changeLogSetting(address, flag(syslog));

    // Computed once and captured by value, so the acknowledgement stores exactly the merged values
    // that went out, even if the unit's record has changed meanwhile.
    const NetworkValues v = networkValuesFor(tpl, unit, ctx.multiSelection);
    const bool charger = tpl.deviceType == CATEGORY_BATTERY_CHARGER;
    expect(ctx, address, QStringLiteral("snetw"),
           [this, target, snapshot, v, address](bool ok, const QString &code) {
               if (!ok) {
                   reportRefusal(QStringLiteral("changeNetworkSetting"), address, QString(), code);
                   return;
               }
               if (!target)
                   return;
               const TemplateSnapshot &t = *snapshot;
               // From here on the record may carry a new address, while the captured one stays the
               // address the command was sent to. Texts are stored unpacked, as the dialog shows
               // them, not in the packed form of the command.
               target->setIpMode(v.ipMode);
               target->setIpAddress(v.ipAddress);
               target->setIpSubnetMask(v.ipSubnetMask);
               target->setIpGatewayAddress(v.ipGatewayAddress);
               target->setAllowDiscoveryEnable(t.allowDiscoveryEnable);
               target->setRemoteNotification(t.remoteNotification);
               // A charger has two charge notifications where a receiver has the audio level. The
               // unselected kind is left as it is in the record.
               if (target->deviceType() == CATEGORY_BATTERY_CHARGER) {
                   target->setRemoteChargeRateNotification(t.remoteChargeRateNotification);
                   target->setRemoteChargeTimeNotification(t.remoteChargeTimeNotification);
               } else {
                   target->setRemoteAudioLevel(t.remoteAudioLevel);
               }
               target->setRemoteMulticastIPAddress(v.multicastAddress);
               target->setRemoteMulticastPortNumber(v.multicastPort);
               target->setNtpEnable(t.ntpEnable);
               target->setNtpServerAddress(v.ntpServerAddress);
               target->setNtpPortNumber(v.ntpPortNumber);
               target->setNtpTimeZone(v.ntpTimeZone);
               target->setNtpDaylightSavingTime(t.ntpDaylightSavingTime);
               target->setNtpStartDate(v.ntpStartDate);
               target->setNtpStartTime(v.ntpStartTime);
               target->setNtpEndDate(v.ntpEndDate);
               target->setNtpEndTime(v.ntpEndTime);
               target->setDeviceID(v.deviceID);
           });
    const QString mode = QString::number(v.ipMode);
    const QString multicastPort = QString::number(v.multicastPort);
    const QString ntpPort = QString::number(v.ntpPortNumber);
    const QString deviceId = QString::number(v.deviceID);
    // The two commands differ in the notification flags they take, and their arguments go by
    // position. The switches come straight from the template because they have no marker to merge.
    if (charger) {
        cc->changeNetworkSettingCharger(
            address, mode, v.ipAddress, v.ipSubnetMask, v.ipGatewayAddress, flag(tpl.allowDiscoveryEnable),
            flag(tpl.remoteNotification), flag(tpl.remoteChargeRateNotification),
            flag(tpl.remoteChargeTimeNotification), v.multicastAddress, multicastPort, flag(tpl.ntpEnable),
            v.ntpServerAddress, ntpPort, v.timeZone, flag(tpl.ntpDaylightSavingTime), v.dstStart, v.dstEnd,
            deviceId);
    } else {
        cc->changeNetworkSetting(address, mode, v.ipAddress, v.ipSubnetMask, v.ipGatewayAddress,
                                 flag(tpl.allowDiscoveryEnable), flag(tpl.remoteNotification),
                                 flag(tpl.remoteAudioLevel), v.multicastAddress, multicastPort,
                                 flag(tpl.ntpEnable), v.ntpServerAddress, ntpPort, v.timeZone,
                                 flag(tpl.ntpDaylightSavingTime), v.dstStart, v.dstEnd, deviceId);
    }

    // Without a restart the settings are sent and the connection list is left alone.
    if (!ctx.isRebootDevice)
        return;
    // The controller is guarded like the unit, since it too may be gone by the time the answer or
    // the timer below comes.
    QPointer<ConnectionController> controller = ctx.controller;
    expect(ctx, address, QStringLiteral("rrbot"),
           [this, target, controller, address](bool ok, const QString &code) {
               if (!ok) {
                   reportRefusal(QStringLiteral("requestRestartRequest"), address, QString(), code);
                   return;
               }
               if (!target || !controller)
                   return;
               // An acknowledged network command has already stored the new address.
               controller->addNewDevice(target->ipAddress(), target->remoteMulticastIPAddress(),
                                        QString::number(target->remoteMulticastPortNumber()));
               // With its notification switched off, the connection to the captured address is
               // removed, and a refresh of the detected units is asked for after a delay. The
               // timer is bound to this object, so it does not fire once the applier is destroyed.
               if (!target->remoteNotification()) {
                   controller->removeConnectToDevice(address);
                   QTimer::singleShot(RefreshAfterRestartMs, Qt::PreciseTimer, this, [controller]() {
                       if (controller)
                           emit controller->needRefreshUnmatchedDetectedDevice();
                   });
               }
               // Emitted last, after the connections have been rearranged, so a receiver of the
               // signal finds the controller already up to date.
               emit unmatchedDeviceWhenChangeNetworkSignal(target->id(), false, true);
           });
    // Sent to the address the unit had when the Apply began, the same one its reply is expected
    // from.
    cc->requestRestartRequest(address);
}
