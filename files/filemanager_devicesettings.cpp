// The "device_settings" of one device in a project file: system, network,
// group/channel table and transmitter settings.

#include "filemanager.h"

#include "cellelement.h"
#include "channel.h"
#include "constants.h"
#include "device.h"
#include "frequencyunits.h"
#include "grouptablefrequency.h"
#include "grouptablerows.h"
#include "jsonreader.h"
#include "tracewarning.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <climits>
#include <cmath>
#include <functional>

namespace {

// Series limits of the receivers.
struct SeriesLimits
{
    int groups;
    int channels;
};

SeriesLimits limitsOf(const QString &modelName)
{
    if (modelName == MODEL_NAME_LARK_RX)
        return {Device::LarkGroupCount, 40};
    return {Device::WrenGroupCount, 60};
}

bool fail(const char *reader, const QString &key, int position = -1)
{
    if (position >= 0)
        SPL_WARN << reader << ": wrong or missing key " << key << " at " << position;
    else
        SPL_WARN << reader << ": wrong or missing key " << key;
    return false;
}

// A JSON string (untrimmed).
bool readRawText(const QJsonObject &object, const QString &key, QString &value)
{
    const QJsonValue raw = object.value(key);
    if (!raw.isString())
        return false;
    value = raw.toString();
    return true;
}

// Whether text is a decimal integer from 1 to highest.
bool isNumberUpTo(const QString &text, int highest)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok && value >= 1 && value <= highest;
}

// Group text: empty, or 1..highest. The trimmed text is returned.
bool readGroupText(const QJsonObject &object, const QString &key, int highest, QString &value)
{
    if (!object.value(key).isString())
        return false;
    const QString text = object.value(key).toString().trimmed();
    if (!text.isEmpty() && !isNumberUpTo(text, highest))
        return false;
    value = text;
    return true;
}

} // namespace

// ---- System ----------------------------------------------------------------------------

bool FileManager::importSystemInfoDevice(const QJsonObject &system, Device *device,
                                         const QList<Channel *> &channels, const QString &modelName,
                                         const QString &bandName)
{
    Q_UNUSED(bandName)
    const char *reader = "importSystemInfoDevice";
    if (!device)
        return fail(reader, QStringLiteral("device"));
    int value = 0;
    QString text;

    if (device->deviceType() == CATEGORY_BATTERY_CHARGER) {
        if (!system.contains(QStringLiteral("name_label")))
            return fail(reader, QStringLiteral("name_label"));
        // The label becomes the name of every charger bay: the name rules apply.
        if (!JsonReader::readLineText(system, QStringLiteral("name_label"), 16, text,
                                      [device] {
                                          return QStringLiteral("the label of the %1 %2")
                                              .arg(device->modelName(), device->ipAddress())
                                              .trimmed();
                                      }) ||
            !isNameText(text))
            return fail(reader, QStringLiteral("name_label"));
        device->setChargerLabelName(text);
        const QJsonArray versions = JsonReader::objectOf(system, QStringLiteral("version_info"))
                                        .value(QStringLiteral("channel_list"))
                                        .toArray();
        for (int j = 0; j < channels.size(); ++j) {
            const QJsonObject element = versions.at(j).toObject();
            if (!element.contains(QStringLiteral("mcu_ver")) ||
                !element.contains(QStringLiteral("model_name")))
                return fail(reader, QStringLiteral("version_info.channel_list"), j);
            if (!JsonReader::readText(element, QStringLiteral("model_name"), 30, text))
                return fail(reader, QStringLiteral("model_name"), j);
            channels.at(j)->setModelName(text);
            if (!JsonReader::readText(element, QStringLiteral("mcu_ver"), INT_MAX, text))
                return fail(reader, QStringLiteral("mcu_ver"), j);
            channels.at(j)->setChargerSubMcuVer(text);
        }
        return true;
    }

    QString missing;
    if (!JsonReader::containsAll(system,
                                 {QStringLiteral("rx_list"), QStringLiteral("antenna_power"),
                                  QStringLiteral("display_brightness"), QStringLiteral("user_access"),
                                  QStringLiteral("receiver_lock"), QStringLiteral("version_info")},
                                 &missing))
        return fail(reader, missing);
    QJsonArray receivers;
    if (!JsonReader::readObjectArray(system, QStringLiteral("rx_list"), receivers))
        return fail(reader, QStringLiteral("rx_list"));
    if (receivers.size() != channels.size())
        return fail(reader, QStringLiteral("rx_list (count)"));
    if (receivers.isEmpty())
        return true;

    const bool isLark = modelName == MODEL_NAME_LARK_RX;
    const SeriesLimits limits = limitsOf(modelName);

    for (int j = 0; j < receivers.size(); ++j) {
        const QJsonObject element = receivers.at(j).toObject();
        Channel *channel = channels.at(j);
        if (!JsonReader::containsAll(element,
                                     {QStringLiteral("freq_info"), QStringLiteral("receiver_output_level"),
                                      QStringLiteral("squelch"), QStringLiteral("backup_freq"),
                                      QStringLiteral("af_meter")},
                                     &missing))
            return fail(reader, missing, j);
        const QJsonObject freqInfo = JsonReader::objectOf(element, QStringLiteral("freq_info"));
        if (!JsonReader::containsAll(
                freqInfo, {QStringLiteral("frequency"), QStringLiteral("group"), QStringLiteral("channel")},
                &missing))
            return fail(reader, QStringLiteral("freq_info.") + missing, j);

        double mhz = 0.0;
        if (!FileManager::readUnitFrequencyKhz(freqInfo, QStringLiteral("frequency"), mhz))
            return fail(reader, QStringLiteral("freq_info.frequency"), j);
        channel->setFrequency(mhz);
        if (!readGroupText(freqInfo, QStringLiteral("group"), limits.groups, text))
            return fail(reader, QStringLiteral("freq_info.group"), j);
        channel->setGroup(text);
        if (!freqInfo.value(QStringLiteral("channel")).isString())
            return fail(reader, QStringLiteral("freq_info.channel"), j);
        text = freqInfo.value(QStringLiteral("channel")).toString().trimmed();
        if (!text.isEmpty() && !isNumberUpTo(text, limits.channels))
            SPL_TRACE << reader << " freq_info.channel " << text << " is no channel of the series, kept";
        channel->setChannel(text);
        channel->setRx(QString::number(j + 1));

        if (element.contains(QStringLiteral("ch_name"))) {
            if (!JsonReader::readLineText(
                    element, QStringLiteral("ch_name"), 8, text,
                    [device, j] {
                        return QStringLiteral("the name of channel %1 in the settings of the %2 %3")
                            .arg(j + 1)
                            .arg(device->modelName(), device->ipAddress())
                            .trimmed();
                    }) ||
                !isNameText(text))
                return fail(reader, QStringLiteral("ch_name"), j);
            channel->setChannelName(text);
        }
        if (isLark) {
            if (!JsonReader::readIntInRange(element, QStringLiteral("receiver_output_level"), -12, 20, value))
                return fail(reader, QStringLiteral("receiver_output_level"), j);
            channel->setReceiverLevel(value);
        } else {
            if (!JsonReader::readIntInRange(element, QStringLiteral("receiver_output_level"), 0, 60, value) ||
                value % 2 != 0)
                return fail(reader, QStringLiteral("receiver_output_level"), j);
            channel->setReceiverLevel(-value);
        }
        struct OptionalFlag
        {
            const char *key;
            void (Channel::*setter)(int);
        };
        const OptionalFlag firstFlags[] = {{"rf_mode", &Channel::setRfMode},
                                           {"output_type", &Channel::setReceiverOutputType}};
        for (const OptionalFlag &flag : firstFlags) {
            const QString key = QLatin1String(flag.key);
            if (!element.contains(key))
                continue;
            if (!JsonReader::readFlag(element, key, value))
                return fail(reader, key, j);
            (channel->*flag.setter)(value);
        }
        if (element.contains(QStringLiteral("user_pin"))) {
            // Kept as written; its value never goes into a trace.
            if (!readRawText(element, QStringLiteral("user_pin"), text) || text.size() > 4)
                return fail(reader, QStringLiteral("user_pin"), j);
            channel->setUserPIN(text);
        }
        if (element.contains(QStringLiteral("aes_256"))) {
            if (!JsonReader::readFlag(element, QStringLiteral("aes_256"), value))
                return fail(reader, QStringLiteral("aes_256"), j);
            channel->setAES256(value);
        }

        const QJsonObject squelch = JsonReader::objectOf(element, QStringLiteral("squelch"));
        if (!JsonReader::containsAll(squelch,
                                     {QStringLiteral("auto_threshold"),
                                      QStringLiteral("manual_threshold_level"),
                                      QStringLiteral("threshold_value"), QStringLiteral("rf_meter")},
                                     &missing))
            return fail(reader, QStringLiteral("squelch.") + missing, j);
        if (!JsonReader::readIntInRange(squelch, QStringLiteral("auto_threshold"), 0, 2, value))
            return fail(reader, QStringLiteral("squelch.auto_threshold"), j);
        channel->setAutoThreshold(value);
        if (!JsonReader::readIntInRange(squelch, QStringLiteral("manual_threshold_level"), 0, 16, value))
            return fail(reader, QStringLiteral("squelch.manual_threshold_level"), j);
        channel->setManualThresholdLevel(value);
        if (!JsonReader::readIntInRange(squelch, QStringLiteral("threshold_value"), 0, 31, value) ||
            (value != 0 && value % 2 == 0))
            return fail(reader, QStringLiteral("squelch.threshold_value"), j);
        channel->setManualThresholdValue(value);
        if (!JsonReader::readIntInRange(squelch, QStringLiteral("rf_meter"), 0, 16, value))
            return fail(reader, QStringLiteral("squelch.rf_meter"), j);
        channel->setRfMeter(value);

        const QJsonObject backup = JsonReader::objectOf(element, QStringLiteral("backup_freq"));
        if (!JsonReader::containsAll(backup,
                                     {QStringLiteral("onoff"), QStringLiteral("frequency"),
                                      QStringLiteral("group"), QStringLiteral("channel")},
                                     &missing))
            return fail(reader, QStringLiteral("backup_freq.") + missing, j);
        if (!JsonReader::readFlag(backup, QStringLiteral("onoff"), value))
            return fail(reader, QStringLiteral("backup_freq.onoff"), j);
        channel->setBackupFrequency(value == 1);
        if (!FileManager::readUnitFrequencyKhz(backup, QStringLiteral("frequency"), mhz))
            return fail(reader, QStringLiteral("backup_freq.frequency"), j);
        channel->setFrequencyBackup(mhz);
        if (!readGroupText(backup, QStringLiteral("group"), limits.groups, text))
            return fail(reader, QStringLiteral("backup_freq.group"), j);
        channel->setGroupBackup(text);
        if (!readGroupText(backup, QStringLiteral("channel"), limits.channels, text))
            return fail(reader, QStringLiteral("backup_freq.channel"), j);
        channel->setChannelBackup(text);

        if (!JsonReader::readFlag(element, QStringLiteral("af_meter"), value))
            return fail(reader, QStringLiteral("af_meter"), j);
        channel->setAfMeter(value);
    }

    struct CommonKey
    {
        const char *key;
        void (Device::*setter)(int);
        bool optional;
    };
    const CommonKey common[] = {{"antenna_power", &Device::setAntenaPower, false},
                                {"display_brightness", &Device::setDisplayBrightness, false},
                                {"user_access", &Device::setUserAccess, false},
                                {"mix_out", &Device::setMixOut, true},
                                {"receiver_lock", &Device::setReceiverLock, false}};
    for (const CommonKey &key : common) {
        const QString name = QLatin1String(key.key);
        if (key.optional && !system.contains(name))
            continue;
        if (!JsonReader::readFlag(system, name, value))
            return fail(reader, name);
        (device->*key.setter)(value);
    }

    const QJsonObject version = JsonReader::objectOf(system, QStringLiteral("version_info"));
    if (!JsonReader::containsAll(
            version, {QStringLiteral("model"), QStringLiteral("band"), QStringLiteral("fw_ver")}, &missing))
        return fail(reader, QStringLiteral("version_info.") + missing);
    if (!JsonReader::readText(version, QStringLiteral("model"), 16, text))
        return fail(reader, QStringLiteral("version_info.model"));
    device->setMode(text);
    if (!JsonReader::readText(version, QStringLiteral("band"), 16, text) || !isBandText(text))
        return fail(reader, QStringLiteral("version_info.band"));
    device->setBandName(text);
    if (version.contains(QStringLiteral("mod"))) {
        if (!JsonReader::readText(version, QStringLiteral("mod"), 6, text))
            return fail(reader, QStringLiteral("version_info.mod"));
        device->setMode(text);
    }
    // The unit's own version texts are not checked, but kept when present, so
    // that an opened project saves again as it was read.
    using VersionSetter = void (Device::*)(const QString &);
    const QPair<const char *, VersionSetter> versions[] = {{"fw_ver", &Device::setDeviceFWVer},
                                                           {"mcu_ver", &Device::setDeviceMCUVer},
                                                           {"dsp_ver", &Device::setDeviceDSPVer},
                                                           {"fpga_ver", &Device::setDeviceFPGAVer}};
    for (const auto &entry : versions) {
        const QJsonValue value = version.value(QLatin1String(entry.first));
        if (value.isString())
            (device->*entry.second)(value.toString());
    }
    return true;
}

// ---- Network ----------------------------------------------------------------------------

bool FileManager::isValidIpAddress(const QString &text)
{
    if (text.isEmpty())
        return true;
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    bool allZero = true;
    for (const QString &part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return false;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        if (part.toInt() > 255)
            return false;
        if (part != QLatin1String("0"))
            allZero = false;
    }
    return !allZero;
}

namespace {

bool readAddress(const QJsonObject &object, const QString &key, QString &value)
{
    if (!object.value(key).isString())
        return false;
    const QString text = object.value(key).toString().trimmed();
    if (!FileManager::isValidIpAddress(text))
        return false;
    value = text;
    return true;
}

bool readPort(const QJsonObject &object, const QString &key, int &value)
{
    return JsonReader::readIntInRange(object, key, 1, 65535, value);
}

} // namespace

bool FileManager::importNetworkInfoDevice(const QJsonObject &network, Device *device)
{
    const char *reader = "importNetworkInfoDevice";
    if (!device)
        return fail(reader, QStringLiteral("device"));
    int value = 0;
    QString text;
    QString missing;

    const QJsonObject ip = JsonReader::objectOf(network, QStringLiteral("ip"));
    if (!ip.isEmpty()) {
        if (!JsonReader::containsAll(ip,
                                     {QStringLiteral("configmode"), QStringLiteral("ipaddr"),
                                      QStringLiteral("subnetmask"), QStringLiteral("gwaddr")},
                                     &missing))
            return fail(reader, QStringLiteral("ip.") + missing);
        if (!JsonReader::readFlag(ip, QStringLiteral("configmode"), value))
            return fail(reader, QStringLiteral("ip.configmode"));
        device->setIpMode(value);
        if (!readAddress(ip, QStringLiteral("ipaddr"), text))
            return fail(reader, QStringLiteral("ip.ipaddr"));
        device->setIpAddress(text);
        if (!readAddress(ip, QStringLiteral("subnetmask"), text))
            return fail(reader, QStringLiteral("ip.subnetmask"));
        device->setIpSubnetMask(text);
        if (!readAddress(ip, QStringLiteral("gwaddr"), text))
            return fail(reader, QStringLiteral("ip.gwaddr"));
        device->setIpGatewayAddress(text);
    }

    if (network.contains(QStringLiteral("remote_ctrl"))) {
        const QJsonObject remote = JsonReader::objectOf(network, QStringLiteral("remote_ctrl"));
        if (!JsonReader::containsAll(remote,
                                     {QStringLiteral("port"), QStringLiteral("notification"),
                                      QStringLiteral("levelnotification"), QStringLiteral("multiaddr"),
                                      QStringLiteral("multiport")},
                                     &missing))
            return fail(reader, QStringLiteral("remote_ctrl.") + missing);
        if (!readPort(remote, QStringLiteral("port"), value))
            return fail(reader, QStringLiteral("remote_ctrl.port"));
        device->setRemotePortNumber(value);
        if (!JsonReader::readFlag(remote, QStringLiteral("notification"), value))
            return fail(reader, QStringLiteral("remote_ctrl.notification"));
        device->setRemoteNotification(value == 1);
        if (!JsonReader::readFlag(remote, QStringLiteral("levelnotification"), value))
            return fail(reader, QStringLiteral("remote_ctrl.levelnotification"));
        device->setRemoteAudioLevel(value == 1);
        if (!device->remoteNotification())
            device->setRemoteAudioLevel(false);
        if (!readAddress(remote, QStringLiteral("multiaddr"), text))
            return fail(reader, QStringLiteral("remote_ctrl.multiaddr"));
        device->setRemoteMulticastIPAddress(text);
        if (!readPort(remote, QStringLiteral("multiport"), value))
            return fail(reader, QStringLiteral("remote_ctrl.multiport"));
        device->setRemoteMulticastPortNumber(value);
    }

    if (network.contains(QStringLiteral("syslog"))) {
        if (!JsonReader::readFlag(network, QStringLiteral("syslog"), value))
            return fail(reader, QStringLiteral("syslog"));
        device->setSyslogEnable(value == 1);
    }
    if (network.contains(QStringLiteral("discovery"))) {
        if (!JsonReader::readFlag(network, QStringLiteral("discovery"), value))
            return fail(reader, QStringLiteral("discovery"));
        device->setAllowDiscoveryEnable(value == 1);
    }

    if (!network.contains(QStringLiteral("ntp")))
        return true;
    const QJsonObject ntp = JsonReader::objectOf(network, QStringLiteral("ntp"));
    if (!JsonReader::containsAll(ntp,
                                 {QStringLiteral("enabled"), QStringLiteral("addr"), QStringLiteral("port"),
                                  QStringLiteral("timezone"), QStringLiteral("dst"), QStringLiteral("sdate"),
                                  QStringLiteral("stime"), QStringLiteral("edate"), QStringLiteral("etime")},
                                 &missing))
        return fail(reader, QStringLiteral("ntp.") + missing);
    if (!JsonReader::readFlag(ntp, QStringLiteral("enabled"), value))
        return fail(reader, QStringLiteral("ntp.enabled"));
    device->setNtpEnable(value == 1);
    if (!readAddress(ntp, QStringLiteral("addr"), text))
        return fail(reader, QStringLiteral("ntp.addr"));
    device->setNtpServerAddress(text);
    if (!readPort(ntp, QStringLiteral("port"), value))
        return fail(reader, QStringLiteral("ntp.port"));
    device->setNtpPortNumber(value);
    if (!JsonReader::readIntInRange(ntp, QStringLiteral("timezone"), 0, 53, value))
        return fail(reader, QStringLiteral("ntp.timezone"));
    device->setNtpTimeZone(value);
    if (!JsonReader::readFlag(ntp, QStringLiteral("dst"), value))
        return fail(reader, QStringLiteral("ntp.dst"));
    device->setNtpDaylightSavingTime(value == 1);
    // Day numbers count a 366-day year, as the device writer does, so that
    // a date survives saving and opening in any year.
    if (!JsonReader::readIntInRange(ntp, QStringLiteral("sdate"), 1, 366, value))
        return fail(reader, QStringLiteral("ntp.sdate"));
    device->setNtpStartDate(Device::dayOfYearToDate(value));
    if (!JsonReader::readIntInRange(ntp, QStringLiteral("stime"), 0, 23, value))
        return fail(reader, QStringLiteral("ntp.stime"));
    device->setNtpStartTime(Device::hourToTime(value));
    if (!JsonReader::readIntInRange(ntp, QStringLiteral("edate"), 1, 366, value))
        return fail(reader, QStringLiteral("ntp.edate"));
    device->setNtpEndDate(Device::dayOfYearToDate(value));
    if (!JsonReader::readIntInRange(ntp, QStringLiteral("etime"), 0, 23, value))
        return fail(reader, QStringLiteral("ntp.etime"));
    device->setNtpEndTime(Device::hourToTime(value));
    return true;
}

// ---- Group/channel table -----------------------------------------------------------------

namespace {

// The table as Qt's JSON objects.
class JsonGroupTable
{
public:
    explicit JsonGroupTable(const QJsonObject &groupChannel)
        : m_groupChannel(groupChannel)
    {}

    bool readGroups()
    {
        return JsonReader::readObjectArray(m_groupChannel, QStringLiteral("group_list"), m_groups);
    }
    int groupCount() const { return m_groups.size(); }
    bool selectGroup(int g)
    {
        m_group = m_groups.at(g).toObject();
        return m_group.contains(QStringLiteral("enabled")) && m_group.contains(QStringLiteral("ch_list"));
    }
    bool readEnabled(int &value) const
    {
        return JsonReader::readFlag(m_group, QStringLiteral("enabled"), value);
    }
    int slotCount()
    {
        m_slots = m_group.value(QStringLiteral("ch_list")).toArray();
        return m_slots.size();
    }
    bool selectSlot(int c)
    {
        m_slot = m_slots.at(c).toObject();
        return m_slot.contains(QStringLiteral("freq"));
    }
    double slotKhz() const { return JsonReader::readReal(m_slot, QStringLiteral("freq")); }
    // The slot's frequency as written, for the note of a value left out.
    QString slotText() const
    {
        return QJsonDocument(QJsonArray{m_slot.value(QStringLiteral("freq"))})
            .toJson(QJsonDocument::Compact)
            .mid(1)
            .chopped(1);
    }

private:
    const QJsonObject &m_groupChannel;
    QJsonArray m_groups;
    QJsonObject m_group;
    QJsonArray m_slots;
    QJsonObject m_slot;
};

// The table read from the unit's text (GroupTableRows): every group has
// both keys, every slot its frequency, every number a whole one, so that it
// answers as the JSON objects of the same text do.
class TextGroupTable
{
public:
    explicit TextGroupTable(const GroupTableRows &rows)
        : m_rows(rows)
    {}

    bool readGroups() const { return true; }
    int groupCount() const { return m_rows.groupCount(); }
    bool selectGroup(int g)
    {
        m_group = g;
        return true;
    }
    bool readEnabled(int &value) const
    {
        const qint64 enabled = m_rows.group(m_group).enabled;
        if (enabled < 0 || enabled > 1)
            return false;
        value = int(enabled);
        return true;
    }
    int slotCount() const { return m_rows.group(m_group).slotCount; }
    bool selectSlot(int c)
    {
        m_slot = c;
        return true;
    }
    double slotKhz() const { return double(m_rows.slot(m_group, m_slot)); }
    QString slotText() const { return QString::number(m_rows.slot(m_group, m_slot)); }

private:
    const GroupTableRows &m_rows;
    int m_group = 0;
    int m_slot = 0;
};

// A slot whose frequency is not a number, or not one the unit can take, is
// left empty and noted in dropped ("group G, channel C: F MHz"); without a
// list to note it in, it fails the table.
template <typename Table>
bool readGroupTable(const char *reader, Table &table, int groups, int channels,
                    const std::function<bool(double)> &accept, QList<bool> &enables,
                    QList<CellElement *> &first, QStringList *dropped)
{
    if (!table.readGroups())
        return fail(reader, QStringLiteral("group_list"));
    if (table.groupCount() != groups)
        return fail(reader, QStringLiteral("group_list (count)"));
    for (int g = 0; g < groups; ++g) {
        if (!table.selectGroup(g))
            return fail(reader, QStringLiteral("enabled/ch_list"), g);
        int value = 0;
        if (!table.readEnabled(value))
            return fail(reader, QStringLiteral("enabled"), g);
        enables.append(value == 1);
        if (table.slotCount() != channels)
            return fail(reader, QStringLiteral("ch_list (count)"), g);
        for (int c = 0; c < channels; ++c) {
            if (!table.selectSlot(c))
                return fail(reader, QStringLiteral("freq"), g * 1000 + c);
            const double khz = table.slotKhz();
            if (khz == -1.0)
                continue;
            const double mhz = khz / 1000.0;
            if (khz == JsonReader::InvalidReal || !accept(mhz)) {
                if (!dropped)
                    return fail(reader, QStringLiteral("freq"), g * 1000 + c);
                const QString value = khz == JsonReader::InvalidReal
                                          ? table.slotText()
                                          : QString::number(mhz, 'f', 3) + QStringLiteral(" MHz");
                SPL_TRACE << reader << " freq at group " << g << " slot " << c << " left out: " << value;
                dropped->append(QStringLiteral("group %1, channel %2: %3").arg(g + 1).arg(c + 1).arg(value));
                continue;
            }
            first.append(new CellElement(g, c, FrequencyUnits::khzToMhz(qRound64(khz))));
        }
    }
    return true;
}

bool readGroupTable(const char *reader, const QJsonObject &groupChannel, const GroupTableRows *rows,
                    int groups, int channels, const std::function<bool(double)> &accept, QList<bool> &enables,
                    QList<CellElement *> &first, QStringList *dropped)
{
    if (rows && rows->isRead()) {
        TextGroupTable table(*rows);
        return readGroupTable(reader, table, groups, channels, accept, enables, first, dropped);
    }
    JsonGroupTable table(groupChannel);
    return readGroupTable(reader, table, groups, channels, accept, enables, first, dropped);
}

} // namespace

bool FileManager::importGroupChannelLarkFromJson(const QJsonObject &groupChannel, QList<bool> &enables,
                                                 QList<CellElement *> &first, QList<CellElement *> &second,
                                                 QStringList *dropped, const GroupTableRows *rows)
{
    Q_UNUSED(second)
    return readGroupTable(
        "importGroupChannelLarkFromJson", groupChannel, rows, Device::LarkGroupCount, 40,
        [](double mhz) { return isGroupTableFrequency(mhz, MODEL_NAME_LARK_RX, QString()); }, enables, first,
        dropped);
}

bool FileManager::importGroupChannelFromJson(const QJsonObject &groupChannel, QList<bool> &enables,
                                             QList<CellElement *> &first, QList<CellElement *> &second,
                                             const QString &modelBand, QStringList *dropped,
                                             const GroupTableRows *rows)
{
    Q_UNUSED(second)
    return readGroupTable(
        "importGroupChannelFromJson", groupChannel, rows, Device::WrenGroupCount, 60,
        [&modelBand](double mhz) { return isGroupTableFrequency(mhz, QString(), modelBand); }, enables, first,
        dropped);
}

// ---- Transmitter ----------------------------------------------------------------------------

bool FileManager::importTXInfoDevice(const QJsonObject &tx, QList<Channel *> &channels, int channelCount,
                                     const QString &modelName, const QString &bandName)
{
    Q_UNUSED(bandName)
    const char *reader = "importTXInfoDevice";
    if (!tx.contains(QStringLiteral("rx_list")))
        return fail(reader, QStringLiteral("rx_list"));
    QJsonArray receivers;
    if (!JsonReader::readObjectArray(tx, QStringLiteral("rx_list"), receivers))
        return fail(reader, QStringLiteral("rx_list"));
    if (receivers.size() != channelCount)
        return fail(reader, QStringLiteral("rx_list (count)"));
    const bool isWren = modelName == MODEL_NAME_WREN_RX;
    QString missing;
    for (int i = 0; i < receivers.size(); ++i) {
        const QJsonObject element = receivers.at(i).toObject();
        if (!JsonReader::containsAll(element,
                                     {QStringLiteral("freq_setting"), QStringLiteral("ch_name_setting"),
                                      QStringLiteral("rf_power"), QStringLiteral("gain"),
                                      QStringLiteral("sens"), QStringLiteral("hpf"), QStringLiteral("lock"),
                                      QStringLiteral("battery")},
                                     &missing))
            return fail(reader, missing, i);
        auto *channel = new Channel();
        channel->setId(i);
        channels.append(channel);
        int value = 0;
        if (!JsonReader::readIntInRange(element, QStringLiteral("freq_setting"), -1, 0, value))
            return fail(reader, QStringLiteral("freq_setting"), i);
        channel->setFrequencyTX(value + 1);
        if (!JsonReader::readIntInRange(element, QStringLiteral("ch_name_setting"), -1, 0, value))
            return fail(reader, QStringLiteral("ch_name_setting"), i);
        channel->setChannelNameTX(value + 1);
        if (!isWren) {
            // An absent or unknown input choice is read as 0 (microphone).
            if (!JsonReader::readIntInRange(element, QStringLiteral("mic_inst"), -1, 1, value)) {
                SPL_TRACE << reader << " mic_inst missing or out of range at " << i << ", read as 0";
                value = 0;
            }
            channel->setMicInstTx(value + 1);
        }
        if (!JsonReader::readIntInRange(element, QStringLiteral("rf_power"), -1, isWren ? 2 : 1, value))
            return fail(reader, QStringLiteral("rf_power"), i);
        channel->setRfPower(value + 1);
        if (!JsonReader::readIntInRange(element, QStringLiteral("hpf"), -1, isWren ? 1 : 3, value))
            return fail(reader, QStringLiteral("hpf"), i);
        channel->setHpf(value + 1);
        if (!JsonReader::readIntInRange(element, QStringLiteral("gain"), -1, 30, value) ||
            (value >= 0 && value % 2 != 0))
            return fail(reader, QStringLiteral("gain"), i);
        channel->setGain(value == -1 ? 0 : value / 2 + 1);
        value = JsonReader::readInt(element, QStringLiteral("sens"));
        if (value != -1 && value != 0 && value != 10)
            return fail(reader, QStringLiteral("sens"), i);
        channel->setSens(value == -1 ? 0 : (value == 0 ? 1 : 2));
        if (!JsonReader::readIntInRange(element, QStringLiteral("lock"), -1, 1, value))
            return fail(reader, QStringLiteral("lock"), i);
        channel->setLock(value + 1);
        if (!JsonReader::readIntInRange(element, QStringLiteral("battery"), -1, 1, value))
            return fail(reader, QStringLiteral("battery"), i);
        channel->setBattery(value + 1);
    }
    return true;
}
