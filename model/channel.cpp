/*
 * Stores the state of one channel: settings, live values, tags, specific frequencies and charger
 * ports. Most setters pass through change-tested helpers: settings emit channelChanged, live
 * values emit emitToMonitorChannels. Between holdLiveSignal and releaseLiveSignal, live changes
 * are stored but their signals merge into one. Tags can be borrowed or owned copies, and
 * m_ownedTags records which ones this object must delete. Bulk operations such as copyFrom and
 * resetLiveValues write the fields directly and so bypass the signals of the single setters.
 */
#include "channel.h"

#include "chargerportdata.h"
#include "common/constants.h"
#include "device.h"
#include "masterrx.h"
#include "specificfrequency.h"
#include "tag.h"

namespace {

// Upcasts each pointer to QObject, which needs the full definition of T, hence the includes above.
// The variant is a snapshot of the list: rows added later appear only when the property is read
// again, and the objects keep their owner.
template <typename T>
QVariant objectListVariant(const QList<T *> &items)
{
    QList<QObject *> objects;
    objects.reserve(items.size());
    for (T *item : items)
        objects.append(item);
    return QVariant::fromValue(objects);
}

} // namespace

// Group and channel start as the same Blank_String that assignGroupChannelText stores for "00", so
// an untouched channel and one reported as having no group look alike.
Channel::Channel(QObject *parent)
    : QObject(parent)
    , m_colorName(QStringLiteral("#9464f4"))
    , m_colorFrequency(QStringLiteral("white"))
    , m_group(Blank_String)
    , m_channel(Blank_String)
    , m_userPIN(MasterRX::defaultUserPIN())
    , m_inclusionGroup(Blank_String)
{}

Channel::~Channel()
{
    // m_tags is not deleted itself: its copies are the same objects as in m_ownedTags, and the
    // others were lent through addTag. Ports and specific frequencies belong to the channel once
    // they are in its lists, so they must be heap objects that nobody else deletes.
    qDeleteAll(m_ownedTags);
    qDeleteAll(m_chargerPorts);
    qDeleteAll(m_specificFrequencies);
}

// ---- change tests ---------------------------------------------------------

template <typename T>
void Channel::assignProperty(T &field, const T &value)
{
    // Stops a listener that writes the same value back from looping through channelChanged.
    // Doubles are compared exactly, so the smallest difference counts as a change.
    if (field == value)
        return;
    field = value;
    emit channelChanged();
}

template <typename T>
void Channel::assignLiveValue(T &field, const T &value)
{
    if (field == value)
        return;
    // The value is stored even while the signal is held, so getters return the new reading before
    // listeners are told about it.
    field = value;
    if (m_liveSignalHeld) {
        m_liveChangeHeld = true;
        return;
    }
    emit emitToMonitorChannels();
}

void Channel::holdLiveSignal()
{
    // This is a flag, not a counter: holds do not nest, and the first release ends them all. Each
    // hold needs a release, or live changes stay unannounced. Example: hold, setRxValueA(40),
    // setRxValueB(35), release gives one signal instead of two.
    m_liveSignalHeld = true;
}

bool Channel::releaseLiveSignal()
{
    // Both flags are cleared before the signal goes out, so a directly connected slot that sets
    // another live value gets its own signal and may start a new hold. A value that went from 5 to
    // 7 and back to 5 during the hold still counts as a change.
    const bool changed = m_liveChangeHeld;
    m_liveSignalHeld = false;
    m_liveChangeHeld = false;
    if (changed)
        emit emitToMonitorChannels();
    return changed;
}

// A device reports "no group/channel" as "00" or a blank text; both are kept
// as Blank_String. The change test looks at the given text, so writing "00"
// over a stored "-1" still signals.
void Channel::assignGroupChannelText(QString &field, const QString &value)
{
    if (field == value)
        return;
    field = value;
    // The text is trimmed only for this test: " 01 " is stored with its spaces, while a text of
    // spaces alone becomes Blank_String.
    if (field == GROUP_CHANNEL_NONE || field.trimmed().isEmpty())
        field = Blank_String;
    emit channelChanged();
}

// ---- property setters -------------------------------------------------------

void Channel::setId(int value)
{
    assignProperty(m_id, value);
}

void Channel::setRx(const QString &value)
{
    assignProperty(m_rx, value);
}

void Channel::setChannelName(const QString &value)
{
    assignProperty(m_channelName, value);
}

void Channel::setFrequency(double value)
{
    if (m_frequency == value)
        return;
    // Zero is stored as -1.0. The test above sees the value before this conversion, so writing 0
    // over a stored -1.0 leaves the field as it is but still signals.
    m_frequency = (value == 0.0) ? -1.0 : value;
    emit channelChanged();
}

void Channel::setColorBGFreq(FrequencyState value)
{
    assignProperty(m_colorBGFreq, value);
}

void Channel::setMp(int value)
{
    assignProperty(m_mp, value);
}

void Channel::setLedSignal(bool value)
{
    assignProperty(m_ledSignal, value);
}

void Channel::setMatchedStatus(bool value)
{
    assignProperty(m_matchedStatus, value);
}

void Channel::setFreqType(int value)
{
    assignProperty(m_freqType, value);
}

void Channel::setSelectRx(bool value)
{
    assignProperty(m_selectRx, value);
}

void Channel::setSelectRxUserScan(bool value)
{
    assignProperty(m_selectRxUserScan, value);
}

void Channel::setManufactureName(const QString &value)
{
    assignProperty(m_manufactureName, value);
}

void Channel::setModelName(const QString &value)
{
    assignProperty(m_modelName, value);
}

void Channel::setBandName(const QString &value)
{
    assignProperty(m_bandName, value);
}

void Channel::setDeviceID(int value)
{
    assignProperty(m_deviceID, value);
}

void Channel::setNetworkDeviceID(int value)
{
    assignProperty(m_networkDeviceID, value);
}

void Channel::setTxPower(int value)
{
    // The helper deduces T from both arguments, so the int must be cast to match the double field
    // or the call does not compile.
    assignProperty(m_txPower, static_cast<double>(value));
}

// Writes the same field as setTxPower but keeps fractions: 2.5 stays 2.5 here, while passing it as
// an int would cut it to 2.
void Channel::setTxPowerValue(double value)
{
    assignProperty(m_txPower, value);
}

void Channel::setStability(int value)
{
    assignProperty(m_stability, value);
}

void Channel::setToleranceIM(int value)
{
    assignProperty(m_toleranceIM, value);
}

void Channel::setToleranceChannel(int value)
{
    assignProperty(m_toleranceChannel, value);
}

void Channel::setMinimumSpacing(int value)
{
    assignProperty(m_minimumSpacing, value);
}

void Channel::setFrequencyrange(const QString &value)
{
    assignProperty(m_frequencyrange, value);
}

void Channel::setFreqStart(double value)
{
    assignProperty(m_freqStart, value);
}

void Channel::setFreqEnd(double value)
{
    assignProperty(m_freqEnd, value);
}

void Channel::setSelected(bool value)
{
    assignProperty(m_selected, value);
}

void Channel::setColorName(const QString &value)
{
    assignProperty(m_colorName, value);
}

void Channel::setColorFrequency(const QString &value)
{
    assignProperty(m_colorFrequency, value);
}

void Channel::setCheckedfrequency(bool value)
{
    assignProperty(m_checkedfrequency, value);
}

void Channel::setIsBackup(bool value)
{
    assignProperty(m_isBackup, value);
}

void Channel::setPriority(int value)
{
    assignProperty(m_priority, value);
}

// Group and channel texts, and their backup counterparts below, use the text helper instead of
// assignProperty, so "00" and blank texts end up as Blank_String.
void Channel::setGroup(const QString &value)
{
    assignGroupChannelText(m_group, value);
}

void Channel::setChannel(const QString &value)
{
    assignGroupChannelText(m_channel, value);
}

void Channel::setReceiverLevel(int value)
{
    assignProperty(m_receiverLevel, value);
}

void Channel::setSquelchAuto(bool value)
{
    assignProperty(m_squelchAuto, value);
}

void Channel::setAutoThreshold(int value)
{
    assignProperty(m_autoThreshold, value);
}

void Channel::setManualThresholdLevel(int value)
{
    assignProperty(m_manualThresholdLevel, value);
}

void Channel::setManualThresholdValue(int value)
{
    assignProperty(m_manualThresholdValue, value);
}

void Channel::setRfMeter(int value)
{
    assignProperty(m_rfMeter, value);
}

void Channel::setBackupFrequency(bool value)
{
    assignProperty(m_backupFrequency, value);
}

// Unlike setFrequency, this keeps a 0 as 0.
void Channel::setFrequencyBackup(double value)
{
    assignProperty(m_frequencyBackup, value);
}

void Channel::setGroupBackup(const QString &value)
{
    assignGroupChannelText(m_groupBackup, value);
}

void Channel::setChannelBackup(const QString &value)
{
    assignGroupChannelText(m_channelBackup, value);
}

void Channel::setAfMeter(int value)
{
    assignProperty(m_afMeter, value);
}

void Channel::setReceiverOutputType(int value)
{
    assignProperty(m_receiverOutputType, value);
}

void Channel::setRfMode(int value)
{
    assignProperty(m_rfMode, value);
}

void Channel::setAES256(int value)
{
    assignProperty(m_aES256, value);
}

void Channel::setUserPIN(const QString &value)
{
    assignProperty(m_userPIN, value);
}

void Channel::setFrequencyTX(int value)
{
    assignProperty(m_frequencyTX, value);
}

void Channel::setChannelNameTX(int value)
{
    assignProperty(m_channelNameTX, value);
}

void Channel::setMicInstTx(int value)
{
    assignProperty(m_micInstTx, value);
}

void Channel::setRfPower(int value)
{
    assignProperty(m_rfPower, value);
}

void Channel::setGain(int value)
{
    assignProperty(m_gain, value);
}

void Channel::setSens(int value)
{
    assignProperty(m_sens, value);
}

void Channel::setHpf(int value)
{
    assignProperty(m_hpf, value);
}

void Channel::setLock(int value)
{
    assignProperty(m_lock, value);
}

void Channel::setBattery(int value)
{
    assignProperty(m_battery, value);
}

void Channel::setInclusionGroupID(int value)
{
    assignProperty(m_inclusionGroupID, value);
}

// Stored exactly as given: "00" or a blank text is not converted as it is in setGroup.
void Channel::setInclusionGroup(const QString &value)
{
    assignProperty(m_inclusionGroup, value);
}

void Channel::setLockCalc(bool value)
{
    assignProperty(m_lockCalc, value);
}

void Channel::setChargerName(const QString &value)
{
    assignProperty(m_chargerName, value);
}

void Channel::setChargerNo(int value)
{
    assignProperty(m_chargerNo, value);
}

void Channel::setChargerStatus(int value)
{
    assignProperty(m_chargerStatus, value);
}

void Channel::setChargerErrStatus(int value)
{
    assignProperty(m_chargerErrStatus, value);
}

QVariant Channel::tagsVariant() const
{
    return objectListVariant(m_tags);
}

QVariant Channel::specificFreqListVariant() const
{
    return objectListVariant(m_specificFrequencies);
}

QVariant Channel::chargerPortLstVariant() const
{
    return objectListVariant(m_chargerPorts);
}

// ---- owning unit ------------------------------------------------------------

void Channel::setDevice(Device *device)
{
    // Only the pointer is kept; the channel does not own the device. The id is a copy taken now,
    // so a later change of the device's id is not seen until setDevice runs again. Null gives -1,
    // and no signal is sent.
    m_device = device;
    m_ownerDeviceId = device ? device->id() : -1;
}

void Channel::deviceInfoChanged()
{
    // sender() is set only while this runs as a slot of a signal. A direct call, or a sender that
    // is not a Device, falls back to m_device; a sending device takes precedence even if it is not
    // m_device.
    const Device *source = qobject_cast<const Device *>(sender());
    if (!source)
        source = m_device;
    if (!source)
        return;
    if (source->matchedStatus() == m_matchedStatus)
        return;
    m_matchedStatus = source->matchedStatus();
    emit channelChanged();
}

// ---- live values --------------------------------------------------------------

void Channel::setSelectedRssi(int value)
{
    assignLiveValue(m_selectedRssi, value);
}

void Channel::setRxValueA(int value)
{
    assignLiveValue(m_rxValueA, value);
}

void Channel::setRxValueB(int value)
{
    assignLiveValue(m_rxValueB, value);
}

void Channel::setAntSelected(int value)
{
    assignLiveValue(m_antSelected, value);
}

void Channel::setAudioValue(int value)
{
    assignLiveValue(m_audioValue, value);
}

void Channel::setAudioMute(int value)
{
    assignLiveValue(m_audioMute, value);
}

void Channel::setBattRemain(int value)
{
    assignLiveValue(m_battRemain, value);
}

void Channel::setBattType(int value)
{
    assignLiveValue(m_battType, value);
}

// The live RF power has its own field, so storing it leaves the setting made by setRfPower
// untouched, and it raises the monitor signal instead of channelChanged. The same split holds for
// high-pass, lock and gain below.
void Channel::setLiveRfPower(int value)
{
    assignLiveValue(m_liveRfPower, value);
}

void Channel::setLiveHpf(int value)
{
    assignLiveValue(m_liveHpf, value);
}

void Channel::setLiveLock(int value)
{
    assignLiveValue(m_liveLock, value);
}

void Channel::setLiveGain(int value)
{
    assignLiveValue(m_liveGain, value);
}

void Channel::setMicStatus(int value)
{
    assignLiveValue(m_micStatus, value);
}

void Channel::setToneEnable(int value)
{
    assignLiveValue(m_toneEnable, value);
}

void Channel::setToneDataEnable(int value)
{
    assignLiveValue(m_toneDataEnable, value);
}

// ---- operations -----------------------------------------------------------------

void Channel::emitChannelChanged()
{
    // Signals without a change test. Useful after methods that change data silently, such as
    // copyFrom, setTags, clearTags and addChargerPort.
    emit channelChanged();
}

// Lists the given object itself, not a copy, and does not enter it in m_ownedTags. The caller
// keeps ownership and must keep the tag alive while it is listed. A null tag, an id already held
// or a full list is ignored without a signal.
void Channel::addTag(Tag *tag)
{
    if (!tag || m_tags.size() >= MaxTags)
        return;
    for (const Tag *held : qAsConst(m_tags)) {
        if (held->tagID() == tag->tagID())
            return;
    }
    m_tags.append(tag);
    emit channelChanged();
}

void Channel::removeTag(int tagID)
{
    for (int i = 0; i < m_tags.size(); ++i) {
        Tag *tag = m_tags.at(i);
        if (tag->tagID() != tagID)
            continue;
        // The tag leaves the list before the signal, so a listener that re-reads the tags no
        // longer finds it. A borrowed tag is only unlisted; the check below deletes just the
        // channel's own copies.
        m_tags.removeAt(i);
        // Screens may still hold the pointer until they re-read the list.
        if (m_ownedTags.removeOne(tag))
            tag->deleteLater();
        emit channelChanged();
        return;
    }
}

// The caller takes over the new object; setTags does so by entering it in m_ownedTags. Any further
// tag property has to be copied here as well, or setTags and copyFrom lose it.
Tag *Channel::copyTag(const Tag *tag)
{
    auto *copy = new Tag(tag->tagID(), tag->tagName(), tag->tagColor(), tag->tagSelected());
    copy->setTagSelectedChannel(tag->tagSelectedChannel());
    copy->setTagSelectImportChannel(tag->tagSelectImportChannel());
    copy->setTagSelectedInclusion(tag->tagSelectedInclusion());
    copy->setTagSelectedMonitorWindow(tag->tagSelectedMonitorWindow());
    copy->setTagSelectedMonitorOnline(tag->tagSelectedMonitorOnline());
    return copy;
}

// Sends no signal. Owned copies are deleted later, once control returns to the event loop, while
// borrowed tags are merely dropped from the list.
void Channel::clearTags()
{
    for (Tag *tag : qAsConst(m_ownedTags))
        tag->deleteLater();
    m_ownedTags.clear();
    m_tags.clear();
}

void Channel::setTags(const QList<Tag *> &tags)
{
    // Copy first: the given list may be this channel's own.
    QList<Tag *> copies;
    for (const Tag *tag : tags) {
        if (tag)
            copies.append(copyTag(tag));
    }
    clearTags();
    // Both lists get the same pointers: every tag shown is now a copy owned by this channel, so
    // changing a flag on it does not affect the source tag. No signal is sent.
    m_tags = copies;
    m_ownedTags = copies;
}

// An untagged channel matches everything, even null; a tagged one needs an equal id. With ids 3
// and 7 held, tag 7 matches, while tag 5 and null do not.
bool Channel::matchesTag(const Tag *tag) const
{
    if (m_tags.isEmpty())
        return true;
    if (!tag)
        return false;
    for (const Tag *held : m_tags) {
        if (held->tagID() == tag->tagID())
            return true;
    }
    return false;
}

// Compares name and colour instead of the id, so tags with different ids can still count as the
// same. In contrast to matchesTag, an untagged channel returns false.
bool Channel::containsTag(const Tag *tag) const
{
    if (!tag)
        return false;
    for (const Tag *held : m_tags) {
        if (held->tagName() == tag->tagName() && held->tagColor() == tag->tagColor())
            return true;
    }
    return false;
}

// The channel becomes the owner only when the row is appended; a row whose id is already held
// stays with the caller.
void Channel::addSpecificFrequency(SpecificFrequency *specificFrequency)
{
    if (!specificFrequency)
        return;
    for (const SpecificFrequency *held : qAsConst(m_specificFrequencies)) {
        if (held->id() == specificFrequency->id())
            return;
    }
    m_specificFrequencies.append(specificFrequency);
    emit channelChanged();
}

// On true the channel owns the port; on false the caller still does. Numbers 0 through
// MaxChargerPorts are accepted, one more than the list may hold, so the size needs its own test.
// No signal is sent.
bool Channel::addChargerPort(ChargerPortData *port)
{
    // A unit cannot grow a charger past its bays, whatever it reports.
    if (!port || port->portNumber() < 0 || port->portNumber() > MaxChargerPorts ||
        m_chargerPorts.size() >= MaxChargerPorts || findChargerPort(port->portNumber()))
        return false;
    m_chargerPorts.append(port);
    return true;
}

// Returns null when no port has this number, which addChargerPort uses as its duplicate test. The
// port stays owned by the channel and can be deleted by a later setChargerPortList.
ChargerPortData *Channel::findChargerPort(int portNumber) const
{
    for (ChargerPortData *port : m_chargerPorts) {
        if (port->portNumber() == portNumber)
            return port;
    }
    return nullptr;
}

void Channel::setChargerPortList(const QList<ChargerPortData *> &ports)
{
    QList<ChargerPortData *> kept;
    for (ChargerPortData *port : ports) {
        // A pointer listed twice would be deleted twice in the destructor, so repeats are dropped
        // along with nulls.
        if (port && !kept.contains(port))
            kept.append(port);
    }
    // Only ports missing from the new list are deleted. With A and B held and B and C given, A is
    // deleted later, B survives unchanged and C is taken over.
    for (ChargerPortData *old : qAsConst(m_chargerPorts)) {
        if (!kept.contains(old))
            old->deleteLater();
    }
    m_chargerPorts = kept;
    emit channelChanged();
}

// A stored 0 accepts every code; any other value must match exactly, so 2 accepts only 2.
bool Channel::matchesMultiPoint(int mpCode) const
{
    return m_mp == 0 || m_mp == mpCode;
}

// Alerts only after a reading above the threshold has armed it, so a channel that starts with 0
// stays quiet. Starting unarmed with a threshold of 20, the readings 0, 60, 20 return false,
// false, true. The flag is not cleared here, so further low readings return true again.
bool Channel::checkLowBatteryAlert(int battery)
{
    if (battery > g_LowBatteryThreshold)
        m_lowBatteryAlertArmed = true;
    return m_lowBatteryAlertArmed && battery <= g_LowBatteryThreshold;
}

// Arming needs a level 10 above the threshold, so a weak signal hovering just over it does not arm
// the alert. Starting unarmed with a threshold of 20, 25 then 20 returns false, while 30 then 20
// returns true.
bool Channel::checkLowRfSignalAlert(int rfLevel)
{
    if (rfLevel >= g_LowRFSignalThreshold + 10)
        m_lowRfSignalAlertArmed = true;
    return m_lowRfSignalAlertArmed && rfLevel <= g_LowRFSignalThreshold;
}

void Channel::resetLiveValues(bool keep)
{
    // The fields are written directly, so no monitor signal is sent and a running hold records no
    // change. With keep set, nothing is reset, but channelChanged below is still sent.
    if (!keep) {
        m_rxValueA = 0;
        m_rxValueB = 0;
        m_antSelected = 0;
        m_audioValue = 0;
        m_battRemain = 0;
        m_liveRfPower = 0;
        m_liveHpf = 0;
        m_liveLock = 0;
        m_battType = 0;
        m_micStatus = 0;
        m_toneEnable = 0;
        m_toneDataEnable = 0;
        // The only value here that does not reset to 0.
        m_liveGain = 16;
        // The ports stay listed and owned; only their readings are cleared.
        for (ChargerPortData *port : qAsConst(m_chargerPorts)) {
            port->setPortStatus(0);
            port->setErrStatus(0);
            port->setChargerStatus(0);
            port->setChargerRate(0);
            port->setChargerTime(0);
        }
    }
    emit channelChanged();
}

QString Channel::quotedNameForDevice(const QString &name)
{
    // Trimming first keeps outer spaces from using up places and lets a padded Blank_String be
    // recognised.
    QString text = name.trimmed();
    if (text == Blank_String)
        text.clear();
    // The true argument also cuts longer names, so the result always has NameLength + 2
    // characters. If NameLength were 8, Vox 1 would get three trailing spaces inside the quotes.
    return QLatin1Char('"') + text.leftJustified(NameLength, QLatin1Char(' '), true) + QLatin1Char('"');
}

// Copies without signalling. The specific-frequency and charger-port lists are left alone: each
// channel deletes its own entries, so sharing the pointers would delete them twice. A new field
// that should follow a copy must be added here by hand.
void Channel::copyFrom(const Channel *other)
{
    if (!other || other == this)
        return;
    m_id = other->m_id;
    m_rx = other->m_rx;
    m_channelName = other->m_channelName;
    m_frequency = other->m_frequency;
    m_defaultFreq = other->m_defaultFreq;
    m_defaultFreqStart = other->m_defaultFreqStart;
    m_defaultFreqEnd = other->m_defaultFreqEnd;
    m_colorBGFreq = other->m_colorBGFreq;
    m_mp = other->m_mp;
    m_selectedRssi = other->m_selectedRssi;
    // Makes separate tag copies, so either channel can be destroyed or retagged without affecting
    // the other.
    setTags(other->m_tags);
    m_ledSignal = other->m_ledSignal;
    m_matchedStatus = other->m_matchedStatus;
    m_selectRx = other->m_selectRx;
    m_selectRxUserScan = other->m_selectRxUserScan;
    m_manufactureName = other->m_manufactureName;
    m_modelName = other->m_modelName;
    m_bandName = other->m_bandName;
    m_deviceID = other->m_deviceID;
    m_networkDeviceID = other->m_networkDeviceID;
    m_txPower = other->m_txPower;
    m_stability = other->m_stability;
    m_priority = other->m_priority;
    m_toleranceIM = other->m_toleranceIM;
    m_toleranceChannel = other->m_toleranceChannel;
    m_minimumSpacing = other->m_minimumSpacing;
    m_frequencyrange = other->m_frequencyrange;
    m_freqStart = other->m_freqStart;
    m_freqEnd = other->m_freqEnd;
    m_selected = other->m_selected;
    m_freqType = other->m_freqType;
    m_colorName = other->m_colorName;
    m_colorFrequency = other->m_colorFrequency;
    m_checkedfrequency = other->m_checkedfrequency;
    m_isBackup = other->m_isBackup;
    m_group = other->m_group;
    m_channel = other->m_channel;
    m_receiverLevel = other->m_receiverLevel;
    m_squelchAuto = other->m_squelchAuto;
    m_autoThreshold = other->m_autoThreshold;
    m_manualThresholdValue = other->m_manualThresholdValue;
    m_manualThresholdLevel = other->m_manualThresholdLevel;
    m_rfMeter = other->m_rfMeter;
    m_audioValue = other->m_audioValue;
    m_audioMute = other->m_audioMute;
    m_aES256 = other->m_aES256;
    m_userPIN = other->m_userPIN;
    m_receiverOutputType = other->m_receiverOutputType;
    m_rfMode = other->m_rfMode;
    m_backupFrequency = other->m_backupFrequency;
    m_frequencyBackup = other->m_frequencyBackup;
    m_groupBackup = other->m_groupBackup;
    m_channelBackup = other->m_channelBackup;
    m_afMeter = other->m_afMeter;
    m_frequencyTX = other->m_frequencyTX;
    m_channelNameTX = other->m_channelNameTX;
    m_micInstTx = other->m_micInstTx;
    m_rfPower = other->m_rfPower;
    m_gain = other->m_gain;
    m_sens = other->m_sens;
    m_hpf = other->m_hpf;
    m_lock = other->m_lock;
    m_battery = other->m_battery;
    m_rxValueA = other->m_rxValueA;
    m_rxValueB = other->m_rxValueB;
    m_inclusionGroupID = other->m_inclusionGroupID;
    m_inclusionGroup = other->m_inclusionGroup;
    // Pointer and cached id are copied as a pair instead of through setDevice, so the device
    // itself is not read here. Sharing the pointer is fine because no channel deletes its device.
    m_device = other->m_device;
    m_ownerDeviceId = other->m_ownerDeviceId;
    m_lockCalc = other->m_lockCalc;
}
