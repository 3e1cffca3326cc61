// The tile's JSON form: one entry of a group's "mon_devices" array.

#include "monitorchannel.h"

#include "chargerportdata.h"
#include "common/constants.h"
#include "common/frequencyunits.h"
#include "common/trace.h"

#include <QJsonArray>
#include <QJsonValue>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Device type codes of the file.
constexpr int DeviceTypeMicrophone = 0;
// These codes are stored in the file: deviceTypeCode writes them and importMonitorWindowInfo turns
// them back into category texts, so renumbering one changes the meaning of entries already saved.
constexpr int DeviceTypeCharger = 1;
constexpr int DeviceTypeInEar = 2;

// Both limits are inclusive and are compared after the value from the file has been rounded to
// whole kHz and converted, so 149999.6 kHz still passes as 150.
constexpr double MinFrequencyMHz = 150.0;
constexpr double MaxFrequencyMHz = 2000.0;

// Maps the category text to its file code. An empty type counts as a microphone, so it comes back
// from a full entry as the microphone category and no longer as an empty text.
int deviceTypeCode(const QString &deviceType)
{
    if (deviceType.isEmpty() || deviceType == CATEGORY_WIRELESS_MICROPHONE)
        return DeviceTypeMicrophone;
    if (deviceType == CATEGORY_BATTERY_CHARGER)
        return DeviceTypeCharger;
    // Every text that is neither of the two categories above ends up here, not just the in-ear
    // category.
    return DeviceTypeInEar;
}

// Brings the different markers for "no group or channel" down to one empty text, the only form of
// "none" that validGroupChannel accepts. Other texts pass unchanged, so "7" stays "7".
QString groupChannelText(const QString &text)
{
    if (text == NONE_DISPLAY_STRING || text == GROUP_CHANNEL_NONE || text == Blank_String)
        return QString();
    return text;
}

// Reads the tile entry key by key; the first failure is traced and ends the reading.
class EntryReader
{
public:
    explicit EntryReader(const QJsonObject &object)
        : m_object(object)
    {}

    // Tells presence only: a key whose value is JSON null counts as present here and is refused
    // later by the typed read.
    bool has(const char *key) const { return m_object.contains(QLatin1String(key)); }

    // A whole JSON number within [low, high].
    bool number(const char *key, int *out, qint64 low = std::numeric_limits<int>::min(),
                qint64 high = std::numeric_limits<int>::max()) const
    {
        // The default bounds are the limits of int, so leaving them out still refuses numbers that
        // do not fit an int.
        return numberIn(m_object, key, out, low, high);
    }

    // Static so that the bay objects nested in "port_list" can be read by the same rules as the
    // entry itself. The bounds must lie within int, because the accepted value is cast to int. On
    // failure *out keeps its former value.
    static bool numberIn(const QJsonObject &object, const char *key, int *out, qint64 low, qint64 high)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        const double d = value.toDouble();
        if (!value.isDouble() || !std::isfinite(d) || std::floor(d) != d || d < double(low) ||
            d > double(high)) {
            SPL_TRACE << "monitor tile: key " << key << " invalid: " << value.toVariant().toString();
            return false;
        }
        *out = static_cast<int>(d);
        return true;
    }

    // Flags are the numbers 0 and 1 in the file. A JSON true or false is refused, since it is not
    // a number, and so is 2.
    bool flag(const char *key, bool *out) const
    {
        int value = 0;
        if (!number(key, &value, 0, 1))
            return false;
        *out = value == 1;
        return true;
    }

    // A JSON string, trimmed when asked.
    bool text(const char *key, QString *out, bool trim = false) const
    {
        // An undefined value is not a string, so a missing key and a key of another type fail in
        // the same way; an empty string is accepted.
        const QJsonValue value = m_object.value(QLatin1String(key));
        if (!value.isString()) {
            SPL_TRACE << "monitor tile: key " << key << " missing or not a text";
            return false;
        }
        *out = trim ? value.toString().trimmed() : value.toString();
        return true;
    }

    // The answer is always false, so a caller can trace the reason and leave in a single return
    // statement.
    static bool fail(const char *key, const QString &value)
    {
        SPL_TRACE << "monitor tile: key " << key << " invalid: " << value;
        return false;
    }

    const QJsonObject &object() const { return m_object; }

private:
    // A reference, not a copy: the JSON object must outlive the reader.
    const QJsonObject &m_object;
};

// True when each character is an ASCII letter, an ASCII digit or contained in extra. Accented
// letters fail unless extra lists them, and an empty text passes, so a key that must not be empty
// needs its own test.
bool onlyCharacters(const QString &text, const QString &extra)
{
    for (const QChar c : text) {
        const bool letterOrDigit = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                                   (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                                   (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
        if (!letterOrDigit && !extra.contains(c))
            return false;
    }
    return true;
}

// Unlike onlyCharacters, this refuses an empty text. Only the ASCII digits 0 to 9 count.
bool allDigits(const QString &text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return !text.isEmpty();
}

// Empty, or four decimal parts 0 to 255 that are not all "0".
bool validAddress(const QString &text)
{
    if (text.isEmpty())
        return true;
    const QStringList parts = text.split(QLatin1Char('.'));
    // Empty parts are kept by split, so "1..2.3" has four parts and gets past this test, then
    // fails in the loop because its empty part is no number.
    if (parts.size() != 4)
        return false;
    bool allZero = true;
    for (const QString &part : parts) {
        bool ok = false;
        // toInt alone would accept a sign, as in "+1"; the allDigits test refuses that. Leading
        // zeros are allowed.
        const int value = part.toInt(&ok, 10);
        if (!ok || value < 0 || value > 255 || !allDigits(part))
            return false;
        if (part != QLatin1String("0"))
            allZero = false;
    }
    return !allZero;
}

// Empty, or a decimal integer of 1 or more.
bool validGroupChannel(const QString &text)
{
    if (text.isEmpty())
        return true;
    bool ok = false;
    // A text that is no number, or one too large for int, leaves ok false. "0" converts but is
    // refused by the lower limit, so "1" is the smallest value that passes.
    const int value = text.toInt(&ok, 10);
    return ok && value >= 1;
}

// The keys that tell a full entry from a short one. Adding a key here makes
// importMonitorWindowInfo treat every entry without it as short and skip all its later values;
// reading a new key without listing it here makes its absence an error instead. "port_number" and
// "port_list" are not listed, so an entry that has all of these keys but lacks one of those two is
// refused.
const char *const kLaterKeys[] = {
    "device_type",
    "ipaddr",
    "subnetmask",
    "gwaddr",
    "mac",
    "configmode",
    "led_signal",
    "matched_status",
    "levelnotification",
    "notification",
    "device_power_status",
    "num_connected_charger",
    "remote_charge_rate_notification",
    "remote_charge_time_notification",
    "channel_id",
    "channel_name",
    "frequency",
    "group_num",
    "channel_num",
    "rx_value_a",
    "rx_value_b",
    "gain",
    "audio_value",
    "mute_sts",
    "batt_remain",
    "mic_status",
    "tone_enable",
    "tone_data_enable",
    "receiver_output_type",
    "ant_selected",
    "rf_power",
    "hpf",
    "lock",
    "batt_type",
    "charger_name",
    "charger_status",
    "charger_err_status",
};

} // namespace

// Writes every key in kLaterKeys, so a saved tile is read back by the full path and never by the
// short one. The tile's id, transmit power, pin state and visibility are not part of the entry.
QJsonObject MonitorChannel::convertMonitorChannelToJsonObject() const
{
    QJsonObject object;
    object.insert(QStringLiteral("model"), m_modelName);
    object.insert(QStringLiteral("band"), m_bandName);
    object.insert(QStringLiteral("device_id"), m_deviceID);
    object.insert(QStringLiteral("device_nwid"), m_deviceNwID);
    // Exactly one of "charger_no" and "rx" is written. The choice here goes by the device type,
    // while the reader chooses by the model name, which is why the reader insists that the two
    // agree.
    if (m_deviceType == CATEGORY_BATTERY_CHARGER) {
        object.insert(QStringLiteral("charger_no"), m_chargerNo);
    } else {
        bool ok = false;
        // The receiver number is held as text but stored as a number; 0 is written for a text that
        // is no decimal integer.
        const int rx = m_rx.toInt(&ok, 10);
        object.insert(QStringLiteral("rx"), ok ? rx : 0);
    }
    object.insert(QStringLiteral("last_con_status"), m_lastConStatus ? 1 : 0);
    object.insert(QStringLiteral("device_type"), deviceTypeCode(m_deviceType));
    object.insert(QStringLiteral("ipaddr"), m_ipAddress);
    object.insert(QStringLiteral("subnetmask"), m_iPSubnetMask);
    object.insert(QStringLiteral("gwaddr"), m_iPGatewayAddress);
    object.insert(QStringLiteral("mac"), m_macAddress);
    object.insert(QStringLiteral("configmode"), m_iPMode);
    object.insert(QStringLiteral("led_signal"), m_ledStatus ? 1 : 0);
    object.insert(QStringLiteral("matched_status"), matchedStatus());
    object.insert(QStringLiteral("levelnotification"), m_audioNotification ? 1 : 0);
    // Takes the field and not remoteNotification(), because that getter also answers 0 while
    // notifications are lost through a connection error. The saved value must stay the user's
    // setting: with the setting on and notifications lost, the getter gives 0 but 1 is written.
    object.insert(QStringLiteral("notification"), m_remoteNotification ? 1 : 0);
    object.insert(QStringLiteral("device_power_status"), devicePowerStatus());
    object.insert(QStringLiteral("num_connected_charger"), m_numOfConnectedCharger);
    object.insert(QStringLiteral("remote_charge_rate_notification"), m_remoteChargeRateNotification ? 1 : 0);
    object.insert(QStringLiteral("remote_charge_time_notification"), m_remoteChargeTimeNotification ? 1 : 0);
    object.insert(QStringLiteral("channel_id"), m_channelID);
    object.insert(QStringLiteral("channel_name"), m_channelName);
    // The tile holds MHz, the file kHz; importMonitorWindowInfo converts back.
    object.insert(QStringLiteral("frequency"), FrequencyUnits::mhzToKhz(m_frequency));
    object.insert(QStringLiteral("group_num"), groupChannelText(m_groupNum));
    // A unit may hold a channel text that is no channel number (a project
    // keeps its units' texts as read); the tile holds a number or none.
    const QString channelNum = groupChannelText(m_channelNum);
    // A channel text such as "A1" would make the reader refuse the entry, so it is written as
    // empty, while "12" is written as it is.
    object.insert(QStringLiteral("channel_num"), validGroupChannel(channelNum) ? channelNum : QString());
    object.insert(QStringLiteral("rx_value_a"), m_rxValueA);
    object.insert(QStringLiteral("rx_value_b"), m_rxValueB);
    object.insert(QStringLiteral("gain"), m_gain);
    object.insert(QStringLiteral("audio_value"), m_audioValue);
    object.insert(QStringLiteral("mute_sts"), m_audioMute);
    object.insert(QStringLiteral("batt_remain"), m_battRemain);
    object.insert(QStringLiteral("mic_status"), m_micStatus);
    object.insert(QStringLiteral("tone_enable"), m_toneEnable);
    object.insert(QStringLiteral("tone_data_enable"), m_toneDataEnable);
    object.insert(QStringLiteral("receiver_output_type"), m_receiverOutputType);
    object.insert(QStringLiteral("ant_selected"), m_antSelected);
    object.insert(QStringLiteral("rf_power"), m_rfPower);
    object.insert(QStringLiteral("hpf"), m_hpf);
    object.insert(QStringLiteral("lock"), m_lock);
    object.insert(QStringLiteral("batt_type"), m_battType);
    object.insert(QStringLiteral("charger_name"), m_chargerName);
    object.insert(QStringLiteral("charger_status"), m_chargerStatus);
    object.insert(QStringLiteral("charger_err_status"), m_chargerErrStatus);
    // The reader compares this count with the length of "port_list" and refuses the entry when
    // they differ, so both must come from the same list.
    object.insert(QStringLiteral("port_number"), m_chargerPorts.size());
    QJsonArray ports;
    for (const ChargerPortData *port : m_chargerPorts)
        ports.append(port->convertToJsonObject());
    object.insert(QStringLiteral("port_list"), ports);
    return object;
}

// Works in three stages: the identity keys, then the test for a short entry, then the full entry
// in a fixed order. Values go into the tile as soon as each one passes, so the order of the reads
// decides what a refused entry leaves behind. The charger bays are the exception and are handed
// over together at the end.
bool MonitorChannel::importMonitorWindowInfo(const QJsonObject &object)
{
    const EntryReader in(object);
    // Scratch values shared by all the reads below. Each holds the value of its key only after the
    // read has answered true, so every setter must follow its own check.
    int number = 0;
    bool flag = false;
    QString text;

    // Identity.
    for (const char *key : {"model", "band", "device_id", "device_nwid", "last_con_status"}) {
        // All five keys are checked before the first setter runs, so an entry that lacks one of
        // them leaves the tile untouched. "charger_no" and "rx" are not among them, since the
        // model decides which one is needed.
        if (!in.has(key))
            return EntryReader::fail(key, QStringLiteral("missing"));
    }
    if (!in.text("model", &text))
        return false;
    if (text.size() > 16)
        return EntryReader::fail("model", text);
    setModelName(text);
    if (!in.text("band", &text))
        return false;
    // Letters, digits and spaces only; an empty band passes.
    if (text.size() > 16 || !onlyCharacters(text, QStringLiteral(" ")))
        return EntryReader::fail("band", text);
    setBandName(text);
    if (!in.number("device_id", &number))
        return false;
    setDeviceID(number);
    if (!in.number("device_nwid", &number, 0, 255))
        return false;
    setDeviceNwID(number);
    // The model has to be stored before this point. "device_type" cannot decide here, because a
    // short entry may not carry it.
    if (m_modelName == MODEL_NAME_CHARGER) {
        if (!in.number("charger_no", &number, 1, 25))
            return false;
        setChargerNo(number);
    } else {
        if (!in.number("rx", &number, 1, 4))
            return false;
        // Stored as decimal text, so 3 becomes "3", which convertMonitorChannelToJsonObject turns
        // back into the number 3.
        setRx(QString::number(number));
    }
    if (!in.flag("last_con_status", &flag))
        return false;
    setLastConStatus(flag);

    // A tile written before the later keys existed ends here. What it does
    // not carry is "not known": no frequency, and a charger model's tile is a
    // charger's, so that a save writes it back in a form this reader accepts
    // ("charger_no", not "rx").
    for (const char *key : kLaterKeys) {
        // One missing key is enough: the later keys that are present are then not read either, and
        // their fields keep what the tile held before. The answer is still true, because a short
        // entry is valid.
        if (!in.has(key)) {
            setFrequency(-1.0);
            if (m_modelName == MODEL_NAME_CHARGER)
                setDeviceType(CATEGORY_BATTERY_CHARGER);
            return true;
        }
    }

    if (!in.number("device_type", &number, 0, 2))
        return false;
    // The model decides between "charger_no" and "rx" above; a type that
    // contradicts it would be written back with the other key.
    if ((number == DeviceTypeCharger) != (m_modelName == MODEL_NAME_CHARGER))
        return EntryReader::fail("device_type", QString::number(number));
    // The range check leaves only 0, 1 and 2, so the last branch can only be the in-ear type.
    setDeviceType(number == DeviceTypeMicrophone ? CATEGORY_WIRELESS_MICROPHONE
                  : number == DeviceTypeCharger  ? CATEGORY_BATTERY_CHARGER
                                                 : CATEGORY_IN_EAR_MONITOR);

    struct AddressKey
    {
        const char *key;
        void (MonitorChannel::*setter)(const QString &);
    };
    const AddressKey addresses[] = {{"ipaddr", &MonitorChannel::setIpAddress},
                                    {"subnetmask", &MonitorChannel::setIPSubnetMask},
                                    {"gwaddr", &MonitorChannel::setIPGatewayAddress}};
    for (const AddressKey &address : addresses) {
        if (!in.text(address.key, &text, true))
            return false;
        if (!validAddress(text))
            return EntryReader::fail(address.key, text);
        (this->*address.setter)(text);
    }
    if (!in.text("mac", &text, true))
        return false;
    setMacAddress(text);
    if (!in.number("configmode", &number, 0, 1))
        return false;
    setIPMode(number);

    if (!in.flag("led_signal", &flag))
        return false;
    setLedStatus(flag);
    if (!in.flag("matched_status", &flag))
        return false;
    // This setter takes an int; the flag arrives as 0 or 1. The same holds for the notification
    // and power status setters below.
    setMatchedStatus(flag);
    if (!in.flag("levelnotification", &flag))
        return false;
    setAudioNotification(flag);
    if (!in.flag("notification", &flag))
        return false;
    setRemoteNotification(flag);
    if (!in.flag("device_power_status", &flag))
        return false;
    setDevicePowerStatus(flag);
    if (!in.number("num_connected_charger", &number))
        return false;
    setNumOfConnectedCharger(number);
    if (!in.flag("remote_charge_rate_notification", &flag))
        return false;
    setRemoteChargeRateNotification(flag);
    if (!in.flag("remote_charge_time_notification", &flag))
        return false;
    setRemoteChargeTimeNotification(flag);

    // Channel.
    if (!in.number("channel_id", &number, 0))
        return false;
    setChannelID(number);
    if (!in.text("channel_name", &text, true))
        return false;
    // The length counts after trimming, so surrounding spaces do not use up the eight characters.
    if (text.size() > 8)
        return EntryReader::fail("channel_name", text);
    setChannelName(text);

    // Frequency in kHz; files of earlier versions may carry a fraction of a kHz.
    const QJsonValue frequency = object.value(QLatin1String("frequency"));
    const double khz = frequency.toDouble();
    if (!frequency.isDouble() || !std::isfinite(khz))
        return EntryReader::fail("frequency", frequency.toVariant().toString());
    // -1 stands for "no frequency" and must be handled before the range test, which would refuse
    // it.
    if (khz == -1.0) {
        setFrequency(-1.0);
    } else {
        // Rounding to whole kHz drops a stored fraction: 470125.4 becomes 470125, which is 470.125
        // MHz. A stored 0 is not taken as "none"; it falls below the lower limit and is refused.
        const double mhz = FrequencyUnits::khzToMhz(qRound64(khz));
        if (khz < 0 || mhz < MinFrequencyMHz || mhz > MaxFrequencyMHz)
            return EntryReader::fail("frequency", QString::number(khz, 'f'));
        setFrequency(mhz);
    }

    if (!in.text("group_num", &text, true))
        return false;
    // An empty text passes and means no group; the same applies to the channel below.
    if (!validGroupChannel(text))
        return EntryReader::fail("group_num", text);
    setGroupNum(text);
    if (!in.text("channel_num", &text, true))
        return false;
    if (!validGroupChannel(text))
        return EntryReader::fail("channel_num", text);
    setChannelNum(text);

    // Live values.
    struct NumberKey
    {
        const char *key;
        void (MonitorChannel::*setter)(int);
        qint64 low;
        qint64 high;
    };
    // The full int range, for values whose meaning is not checked here; they must still be whole
    // numbers.
    constexpr qint64 anyLow = std::numeric_limits<int>::min();
    constexpr qint64 anyHigh = std::numeric_limits<int>::max();
    // Each row ties a key to its setter and its inclusive limits; only "receiver_output_type" is
    // narrowed, to 0 or 1. A new row also needs an insert in convertMonitorChannelToJsonObject, or
    // saved entries will lack the key. These setters belong to the groups that signal at the next
    // emitPendingChange, not during the import.
    const NumberKey live[] = {
        {"rx_value_a", &MonitorChannel::setRxValueA, anyLow, anyHigh},
        {"rx_value_b", &MonitorChannel::setRxValueB, anyLow, anyHigh},
        {"gain", &MonitorChannel::setGain, anyLow, anyHigh},
        {"audio_value", &MonitorChannel::setAudioValue, anyLow, anyHigh},
        {"mute_sts", &MonitorChannel::setAudioMuteStatus, anyLow, anyHigh},
        {"batt_remain", &MonitorChannel::setBattRemain, anyLow, anyHigh},
        {"mic_status", &MonitorChannel::setMicStatus, anyLow, anyHigh},
        {"tone_enable", &MonitorChannel::setToneEnable, anyLow, anyHigh},
        {"tone_data_enable", &MonitorChannel::setToneDataEnable, anyLow, anyHigh},
        {"receiver_output_type", &MonitorChannel::setReceiverOutputType, 0, 1},
        {"ant_selected", &MonitorChannel::setAntSelected, anyLow, anyHigh},
        {"rf_power", &MonitorChannel::setRfPower, anyLow, anyHigh},
        {"hpf", &MonitorChannel::setHPF, anyLow, anyHigh},
        {"lock", &MonitorChannel::setLock, anyLow, anyHigh},
        {"batt_type", &MonitorChannel::setBattType, anyLow, anyHigh},
    };
    for (const NumberKey &key : live) {
        if (!in.number(key.key, &number, key.low, key.high))
            return false;
        (this->*key.setter)(number);
    }

    // Charger.
    if (!in.text("charger_name", &text, true))
        return false;
    // The name may be empty; besides letters and digits, only the characters listed here are
    // allowed.
    if (text.size() > 16 || !onlyCharacters(text, QStringLiteral(" #&+-._")))
        return EntryReader::fail("charger_name", text);
    setChargerName(text);
    if (!in.number("charger_status", &number, 0, 2))
        return false;
    setChargerStatus(number);
    if (!in.number("charger_err_status", &number))
        return false;
    setChargerErrStatus(number);

    int portCount = 0;
    if (!in.number("port_number", &portCount, 0))
        return false;
    const QJsonValue portList = object.value(QLatin1String("port_list"));
    // The isArray test matters when the count is 0: a missing list converts to an empty array,
    // whose size would match.
    if (!portList.isArray() || portList.toArray().size() != portCount)
        return EntryReader::fail("port_list", QStringLiteral("not an array of %1 bays").arg(portCount));

    struct PortKey
    {
        const char *key;
        void (ChargerPortData::*setter)(int);
        qint64 low;
        qint64 high;
    };
    // Here "port_number" is the number of one bay, 0 to 10, whereas the key of the same name in
    // the entry itself is the count of bays.
    const PortKey portKeys[] = {
        {"port_number", &ChargerPortData::setPortNumber, 0, 10},
        {"port_status", &ChargerPortData::setPortStatus, 0, 1},
        {"err_status", &ChargerPortData::setErrStatus, 0, 1},
        {"charger_status", &ChargerPortData::setChargerStatus, 0, 1},
        {"charger_rate", &ChargerPortData::setChargerRate, 0, 100},
        {"charger_time", &ChargerPortData::setChargerTime, 0, anyHigh},
    };
    // The bays are built apart from the tile, so a bad one ends the import with the tile's own
    // bays unchanged. The unique_ptr elements free those already built on each early return.
    std::vector<std::unique_ptr<ChargerPortData>> ports;
    const QJsonArray portArray = portList.toArray();
    for (const QJsonValue &element : portArray) {
        if (!element.isObject())
            return EntryReader::fail("port_list", QStringLiteral("bay is not an object"));
        const QJsonObject portObject = element.toObject();
        auto port = std::make_unique<ChargerPortData>();
        for (const PortKey &key : portKeys) {
            // A bay may leave out keys, and the new object then keeps its initial value for them.
            // A key that is present but invalid refuses the whole entry.
            if (!portObject.contains(QLatin1String(key.key)))
                continue;
            if (!EntryReader::numberIn(portObject, key.key, &number, key.low, key.high))
                return false;
            (port.get()->*key.setter)(number);
        }
        ports.push_back(std::move(port));
    }
    // Borrowed pointers only: ports keeps ownership and deletes the objects on return, which is
    // allowed because updateChargerPorts takes over values and not the objects.
    QList<ChargerPortData *> read;
    for (const auto &port : ports)
        read.append(port.get());
    // Also called with an empty list, so an entry without bays replaces those the tile held
    // before.
    updateChargerPorts(read);
    return true;
}
