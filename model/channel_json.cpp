// The JSON objects a channel contributes to the device-list form.

#include "channel.h"

#include "chargerportdata.h"
#include "common/constants.h"
#include "common/frequencyunits.h"
#include "tag.h"

#include <QJsonArray>

namespace {

// Files carry frequencies as integer kHz, -1 when not set.
QJsonValue khzValue(double mhz)
{
    return QJsonValue(FrequencyUnits::mhzToKhz(mhz));
}

// As khzValue, but a stored 0 also means "not set".
QJsonValue khzValueZeroUnset(double mhz)
{
    return mhz == 0.0 ? QJsonValue(-1) : khzValue(mhz);
}

// The placeholders for "no group/channel" are written as an empty text.
QString groupChannelText(const QString &text)
{
    if (text == NONE_DISPLAY_STRING || text == GROUP_CHANNEL_NONE || text == Blank_String)
        return QString(QLatin1String(""));
    return text;
}

QJsonArray tagArray(const QList<Tag *> &tags)
{
    QJsonArray array;
    for (const Tag *tag : tags)
        array.append(tag->convertToJsonObject());
    return array;
}

} // namespace

QJsonObject Channel::convertChannelToJsonObject() const
{
    QJsonObject object;
    object.insert(QStringLiteral("ch_id"), m_id);
    object.insert(QStringLiteral("ch_name"), m_channelName);
    bool isNumber = false;
    const int rxNumber = m_rx.toInt(&isNumber, 10);
    if (isNumber)
        object.insert(QStringLiteral("ch_rx"), rxNumber);
    object.insert(QStringLiteral("frequency"), khzValue(m_frequency));
    object.insert(QStringLiteral("default_freq"), khzValue(m_defaultFreq));
    object.insert(QStringLiteral("default_freq_start"), khzValue(m_defaultFreqStart));
    object.insert(QStringLiteral("default_freq_end"), khzValue(m_defaultFreqEnd));
    object.insert(QStringLiteral("multi_point_name"), QString::number(m_mp));
    object.insert(QStringLiteral("ch_tag_list"), tagArray(m_tags));
    return object;
}

QJsonObject Channel::convertChargerToJsonObject() const
{
    QJsonArray ports;
    for (const ChargerPortData *port : m_chargerPorts)
        ports.append(port->convertToJsonObject());

    QJsonObject object;
    // The key is spelled so in the file format.
    object.insert(QStringLiteral("chager_number"), m_chargerNo);
    object.insert(QStringLiteral("charger_status"), m_chargerStatus);
    object.insert(QStringLiteral("name_label"), m_chargerName);
    object.insert(QStringLiteral("port_cnt"), m_chargerPorts.size());
    object.insert(QStringLiteral("port_list"), ports);
    object.insert(QStringLiteral("ch_tag_list"), tagArray(m_tags));
    return object;
}

QJsonObject Channel::convertVersionToJsonObject() const
{
    QJsonObject object;
    object.insert(QStringLiteral("model_name"), m_modelName);
    object.insert(QStringLiteral("mcu_ver"), m_chargerSubMcuVer);
    return object;
}

QJsonObject Channel::convertReceiverToJsonObject(const QString &deviceModelName) const
{
    const bool isLark = deviceModelName == MODEL_NAME_LARK_RX;

    QJsonObject freqInfo;
    freqInfo.insert(QStringLiteral("frequency"), khzValueZeroUnset(m_frequency));
    freqInfo.insert(QStringLiteral("group"), groupChannelText(m_group));
    freqInfo.insert(QStringLiteral("channel"), groupChannelText(m_channel));

    QJsonObject squelch;
    squelch.insert(QStringLiteral("auto_threshold"), m_autoThreshold);
    squelch.insert(QStringLiteral("manual_threshold_level"), m_manualThresholdLevel);
    squelch.insert(QStringLiteral("threshold_value"), m_manualThresholdValue);
    squelch.insert(QStringLiteral("rf_meter"), m_rfMeter);

    QJsonObject backup;
    backup.insert(QStringLiteral("onoff"), m_backupFrequency ? 1 : 0);
    backup.insert(QStringLiteral("frequency"), khzValueZeroUnset(m_frequencyBackup));
    backup.insert(QStringLiteral("group"), groupChannelText(m_groupBackup));
    backup.insert(QStringLiteral("channel"), groupChannelText(m_channelBackup));

    QJsonObject object;
    object.insert(QStringLiteral("freq_info"), freqInfo);
    object.insert(QStringLiteral("ch_name"), m_channelName);
    object.insert(QStringLiteral("default_freq"), khzValue(m_defaultFreq));
    object.insert(QStringLiteral("default_freq_start"), khzValue(m_defaultFreqStart));
    object.insert(QStringLiteral("default_freq_end"), khzValue(m_defaultFreqEnd));
    // Only the Lark series counts its output level upwards.
    object.insert(QStringLiteral("receiver_output_level"), isLark ? m_receiverLevel : -m_receiverLevel);
    object.insert(QStringLiteral("squelch"), squelch);
    object.insert(QStringLiteral("backup_freq"), backup);
    object.insert(QStringLiteral("af_meter"), m_afMeter);
    if (isLark) {
        object.insert(QStringLiteral("rf_mode"), m_rfMode);
        object.insert(QStringLiteral("output_type"), m_receiverOutputType);
        // The user PIN is a device secret: it is read back from the unit when it is
        // matched and never written into project or export files.
        object.insert(QStringLiteral("aes_256"), m_aES256);
    }
    return object;
}

QJsonObject Channel::convertTxToJsonObject() const
{
    // The channel holds 1-based choice indexes (0 = not set); the file holds
    // the values the transmitter itself uses.
    int sensValue = -1;
    if (m_sens == 1)
        sensValue = 0;
    else if (m_sens == 2)
        sensValue = 10;

    QJsonObject object;
    object.insert(QStringLiteral("freq_setting"), m_frequencyTX != 0 ? 0 : -1);
    object.insert(QStringLiteral("ch_name_setting"), m_channelNameTX != 0 ? 0 : -1);
    object.insert(QStringLiteral("mic_inst"), m_micInstTx - 1);
    object.insert(QStringLiteral("rf_power"), m_rfPower - 1);
    object.insert(QStringLiteral("gain"), m_gain == 0 ? -1 : 2 * m_gain - 2);
    object.insert(QStringLiteral("sens"), sensValue);
    object.insert(QStringLiteral("hpf"), m_hpf - 1);
    object.insert(QStringLiteral("lock"), m_lock - 1);
    object.insert(QStringLiteral("battery"), m_battery - 1);
    return object;
}
