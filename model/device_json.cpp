// The JSON form of a Device in the device-list files.
#include "device.h"

#include "cellelement.h"
#include "channel.h"
#include "common/constants.h"
#include "common/frequencyunits.h"
#include "common/grouptablefrequency.h"
#include "groupchannel.h"
#include "tag.h"

#include <QDate>
#include <QHash>
#include <QVector>

namespace {

// Group/channel table shape per series.
constexpr int LarkChannelsPerGroup = 40;
constexpr int WrenChannelsPerGroup = 60;

// Readers accept day numbers 1..366 and hours 0..23.
constexpr int LastDayOfYear = 366;
constexpr int LastHour = 23;
// The hour of the devices' default daylight-saving start and end ("2:00").
constexpr int DefaultDaylightSavingHour = 2;

int flag(bool value)
{
    return value ? 1 : 0;
}

int deviceTypeCode(const QString &deviceType)
{
    if (deviceType.isEmpty() || deviceType == CATEGORY_WIRELESS_MICROPHONE)
        return 0;
    if (deviceType == CATEGORY_BATTERY_CHARGER)
        return 1;
    return 2;
}

// Day number of a "M/d" date; today's date when the text is empty or names no
// day of the year, so that the file can be read back.
int dayNumber(const QString &date)
{
    int day = date.trimmed().isEmpty() ? 0 : Device::dateToDayOfYear(date);
    if (day < 1 || day > LastDayOfYear)
        day = Device::dateToDayOfYear(QDate::currentDate().toString(QStringLiteral("MM/dd")));
    return day;
}

int hourNumber(const QString &time)
{
    const int hour = Device::timeToHour(time);
    return hour >= 0 && hour <= LastHour ? hour : DefaultDaylightSavingHour;
}

// A group-table frequency in kHz; 0, -1 and no cell are written as -1.
QJsonValue cellKhz(double mhz)
{
    if (mhz == 0.0)
        return QJsonValue(-1);
    return QJsonValue(FrequencyUnits::mhzToKhz(mhz));
}

// The longest mode "mod" holds.
constexpr int ModeLength = 6;

// The mode as a single-line text (a unit may report it otherwise); cut to
// ModeLength where it goes to "mod".
QString modeAsSaved(const QString &mode)
{
    QString text;
    for (const QChar c : mode.trimmed()) {
        const ushort u = c.unicode();
        if (u >= 0x20 && u != 0x7f && !(u >= 0x80 && u <= 0x9f))
            text.append(c);
    }
    return text;
}

} // namespace

QJsonObject Device::convertDeviceToJsonObject(bool withSettings) const
{
    const bool isCharger = m_deviceType == CATEGORY_BATTERY_CHARGER;

    QJsonArray tags;
    for (const Tag *tag : m_tags)
        tags.append(tag->convertToJsonObject());

    QJsonArray channels;
    for (const Channel *channel : m_channels)
        channels.append(isCharger ? channel->convertChargerToJsonObject()
                                  : channel->convertChannelToJsonObject());

    QJsonObject object;
    object.insert(QStringLiteral("manufacturer"), m_manufactureName);
    object.insert(QStringLiteral("model"), m_modelName);
    object.insert(QStringLiteral("band"), m_bandName);
    object.insert(QStringLiteral("device_id"), m_id);
    object.insert(QStringLiteral("device_nwid"), m_deviceID);
    object.insert(QStringLiteral("mac"), m_macAddress);
    object.insert(QStringLiteral("device_type"), deviceTypeCode(m_deviceType));
    object.insert(QStringLiteral("dev_tag_list"), tags);
    object.insert(isCharger ? QStringLiteral("charger_cnt") : QStringLiteral("rx"), m_channels.size());
    object.insert(QStringLiteral("channel_list"), channels);

    if (withSettings) {
        QJsonObject settings;
        settings.insert(QStringLiteral("system"), convertSystemToJson());
        settings.insert(QStringLiteral("network"), convertNetworkToJson());
        if (!isCharger) {
            QJsonObject groupChannel;
            groupChannel.insert(QStringLiteral("group_list"), convertGroupListToJson());
            settings.insert(QStringLiteral("group_channel"), groupChannel);
            settings.insert(QStringLiteral("tx"), convertTxToJson());
        }
        object.insert(QStringLiteral("device_settings"), settings);
    }
    return object;
}

QJsonObject Device::convertSystemToJson() const
{
    QJsonObject system;
    if (m_deviceType == CATEGORY_BATTERY_CHARGER) {
        QJsonArray versions;
        for (const Channel *channel : m_channels)
            versions.append(channel->convertVersionToJsonObject());
        QJsonObject versionInfo;
        versionInfo.insert(QStringLiteral("channel_list"), versions);
        system.insert(QStringLiteral("name_label"), chargerLabelName());
        system.insert(QStringLiteral("version_info"), versionInfo);
        return system;
    }

    const bool isLark = m_modelName == MODEL_NAME_LARK_RX;

    QJsonArray receivers;
    for (const Channel *channel : m_channels)
        receivers.append(channel->convertReceiverToJsonObject(m_modelName));

    QJsonObject versionInfo;
    versionInfo.insert(QStringLiteral("model"), m_modelName);
    versionInfo.insert(QStringLiteral("band"), m_bandName);
    // The unit's own firmware version; the application's travels in "app_ver".
    versionInfo.insert(QStringLiteral("fw_ver"), m_deviceFWVer);
    if (isLark) {
        versionInfo.insert(QStringLiteral("mcu_ver"), m_deviceMCUVer);
        versionInfo.insert(QStringLiteral("dsp_ver"), m_deviceDSPVer);
        versionInfo.insert(QStringLiteral("fpga_ver"), m_deviceFPGAVer);
    }
    // The reader takes the mode from "model" and lets "mod" (at most six
    // characters) replace it: a mode equal to the model is left to "model",
    // any other is written as "mod" can hold it, so that the saved file opens
    // again with the mode it wrote.
    const QString mode = modeAsSaved(m_mode);
    if (mode != m_modelName)
        versionInfo.insert(QStringLiteral("mod"), mode.left(ModeLength).trimmed());

    system.insert(QStringLiteral("rx_list"), receivers);
    system.insert(QStringLiteral("antenna_power"), m_antenaPower);
    system.insert(QStringLiteral("display_brightness"), m_displayBrightness);
    system.insert(QStringLiteral("user_access"), m_userAccess);
    system.insert(QStringLiteral("receiver_lock"), m_receiverLock);
    if (isLark)
        system.insert(QStringLiteral("mix_out"), m_mixOut);
    system.insert(QStringLiteral("version_info"), versionInfo);
    return system;
}

QJsonObject Device::convertNetworkToJson() const
{
    QJsonObject ip;
    ip.insert(QStringLiteral("configmode"), m_ipMode);
    ip.insert(QStringLiteral("ipaddr"), m_ipAddress);
    ip.insert(QStringLiteral("subnetmask"), m_ipSubnetMask);
    ip.insert(QStringLiteral("gwaddr"), m_ipGatewayAddress);

    QJsonObject remote;
    remote.insert(QStringLiteral("port"), m_remotePortNumber);
    remote.insert(QStringLiteral("notification"), flag(m_remoteNotification));
    remote.insert(QStringLiteral("levelnotification"), flag(m_remoteAudioLevel));
    remote.insert(QStringLiteral("multiaddr"), m_remoteMulticastIPAddress);
    remote.insert(QStringLiteral("multiport"), m_remoteMulticastPortNumber);

    QJsonObject ntp;
    ntp.insert(QStringLiteral("enabled"), flag(m_ntpEnable));
    ntp.insert(QStringLiteral("addr"), m_ntpServerAddress);
    ntp.insert(QStringLiteral("port"), m_ntpPortNumber);
    ntp.insert(QStringLiteral("timezone"), m_ntpTimeZone);
    ntp.insert(QStringLiteral("dst"), flag(m_ntpDaylightSavingTime));
    ntp.insert(QStringLiteral("sdate"), dayNumber(m_ntpStartDate));
    ntp.insert(QStringLiteral("stime"), hourNumber(m_ntpStartTime));
    ntp.insert(QStringLiteral("edate"), dayNumber(m_ntpEndDate));
    ntp.insert(QStringLiteral("etime"), hourNumber(m_ntpEndTime));

    QJsonObject network;
    network.insert(QStringLiteral("ip"), ip);
    network.insert(QStringLiteral("remote_ctrl"), remote);
    network.insert(QStringLiteral("syslog"), flag(m_syslogEnable));
    network.insert(QStringLiteral("discovery"), flag(m_allowDiscoveryEnable));
    network.insert(QStringLiteral("ntp"), ntp);
    return network;
}

QJsonArray Device::convertGroupListToJson() const
{
    const bool isLark = m_modelName == MODEL_NAME_LARK_RX;
    const QString modelBand = m_modelName + QLatin1Char('_') + m_bandName;
    const int groups = isLark ? LarkGroupCount : WrenGroupCount;
    const int slotCount = isLark ? LarkChannelsPerGroup : WrenChannelsPerGroup;

    // The table's frequencies by position and which slots hold a cell. A
    // later cell of the same position overrides an earlier one; a cell
    // outside the table, or with a frequency the unit cannot take (a unit
    // may report one outside its band), is not written: the project reader
    // would refuse it.
    QVector<double> table(groups * slotCount, 0.0);
    QVector<bool> filled(groups * slotCount, false);
    QVector<bool> groupHasCells(groups, false);
    if (m_groupChannel) {
        // As numbers: a project is written from worker threads, which must
        // not make the table's cell objects.
        for (const GroupChannel::CellValue &cell : m_groupChannel->firstValues()) {
            const int g = cell.indexGroup;
            const int c = cell.indexChannel;
            if (g < 0 || g >= groups || c < 0 || c >= slotCount)
                continue;
            if (!isGroupTableFrequency(cell.freqValue, m_modelName, modelBand))
                continue;
            table[g * slotCount + c] = cell.freqValue;
            filled[g * slotCount + c] = true;
            groupHasCells[g] = true;
        }
    }

    // A table has hundreds of slots, most of them empty or repeating a
    // frequency: equal slots share one object and groups without a
    // frequency one slot list, so a large project's tables are built without
    // an allocation per slot. The text written is the same.
    const QJsonObject emptySlot{{QStringLiteral("freq"), -1}};
    QHash<double, QJsonObject> bySlotValue;
    QJsonArray emptyList;

    QJsonArray groupList;
    for (int g = 0; g < groups; ++g) {
        QJsonArray channelList;
        bool empty = true;
        if (groupHasCells.at(g)) {
            for (int c = 0; c < slotCount; ++c) {
                if (!filled.at(g * slotCount + c)) {
                    channelList.append(emptySlot);
                    continue;
                }
                empty = false;
                const double mhz = table.at(g * slotCount + c);
                auto slot = bySlotValue.find(mhz);
                if (slot == bySlotValue.end())
                    slot = bySlotValue.insert(mhz, QJsonObject{{QStringLiteral("freq"), cellKhz(mhz)}});
                channelList.append(*slot);
            }
        }
        if (empty) {
            if (emptyList.isEmpty()) {
                for (int c = 0; c < slotCount; ++c)
                    emptyList.append(emptySlot);
            }
            channelList = emptyList;
        }
        QJsonObject group;
        group.insert(QStringLiteral("enabled"), flag(m_groupChannel && m_groupChannel->isGroupEnabled(g)));
        group.insert(QStringLiteral("ch_list"), channelList);
        groupList.append(group);
    }
    return groupList;
}

QJsonObject Device::convertTxToJson() const
{
    QJsonArray receivers;
    for (const Channel *channel : m_channels)
        receivers.append(channel->convertTxToJsonObject());
    QJsonObject tx;
    tx.insert(QStringLiteral("rx_list"), receivers);
    return tx;
}
