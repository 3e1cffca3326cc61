// The "channel_list_info" section: the coordination channel list of a
// project and of every frequency-plan history.

#include "filemanager.h"

#include "channel.h"
#include "devicelibrary.h"
#include "jsonreader.h"
#include "specificfrequency.h"
#include "trace.h"

#include <QJsonArray>
#include <QSet>

#include <memory>

namespace {

// Both limits apply after the conversion from kHz and are inclusive: 150000 in the file passes as
// 150.0, 149999 becomes 149.999 and is refused.
constexpr double LowestFrequencyMHz = 150.0;
constexpr double HighestFrequencyMHz = 2000.0;
constexpr double MinTxPowerMw = 1.0;
constexpr double MaxTxPowerMw = 1000.0;

// Compares code units instead of asking QChar for letters, so that only ASCII letters and digits
// and the space pass; an accented letter or a tab does not.
bool isBandNameChar(QChar c)
{
    const ushort u = c.unicode();
    return u == ' ' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

// An empty text passes, because the loop finds nothing to refuse. The length limit is the business
// of the readText call that runs first.
bool isBandName(const QString &text)
{
    for (const QChar c : text) {
        if (!isBandNameChar(c))
            return false;
    }
    return true;
}

// Returns false so that a bool reader can trace the key and leave in one statement.
// readSpecificFrequency returns a pointer, so it ignores the result and returns null itself.
bool fail(const char *key)
{
    SPL_TRACE << "importChannelList refused: wrong value of " << key;
    return false;
}

// Reads one "specific_freq_list" entry; null on failure.
SpecificFrequency *readSpecificFrequency(const QJsonObject &entry, int position)
{
    if (!entry.contains(QStringLiteral("turning_type")) || !entry.contains(QStringLiteral("start"))) {
        fail("specific_freq_list");
        return nullptr;
    }
    // Held by a unique_ptr until the last check has passed, so each early return below frees the
    // half-filled record.
    auto record = std::make_unique<SpecificFrequency>();
    record->setId(position);
    int type = 0;
    if (!JsonReader::readIntInRange(entry, QStringLiteral("turning_type"), -1, 1, type)) {
        fail("turning_type");
        return nullptr;
    }
    record->setType(type);
    double start = 0.0;
    if (!FileManager::readFrequencyKhz(entry, QStringLiteral("start"), start)) {
        fail("start");
        return nullptr;
    }
    record->setFreqStart(start);
    // Only type 1 demands an end. For -1 and 0 it may be missing, but an end that is there is
    // still read and checked below, and a wrong one refuses the entry.
    if (type == 1 && !entry.contains(QStringLiteral("end"))) {
        fail("end");
        return nullptr;
    }
    if (entry.contains(QStringLiteral("end"))) {
        double end = 0.0;
        if (!FileManager::readFrequencyKhz(entry, QStringLiteral("end"), end)) {
            fail("end");
            return nullptr;
        }
        record->setFreqEnd(end);
    }
    // Ownership goes to the caller here; until this line nobody else has seen the record.
    return record.release();
}

} // namespace

// Shared by the channel list and the coordination sections. Takes a value in kHz and gives MHz,
// for example 470100 becomes 470.1. On failure mhz keeps its former value, so callers must test
// the result before using it.
bool FileManager::readFrequencyKhz(const QJsonObject &object, const QString &key, double &mhz)
{
    const double khz = JsonReader::readReal(object, key);
    if (khz == JsonReader::InvalidReal)
        return false;
    // -1 means "not set" and is passed on unscaled. It must be caught before the division: -0.001
    // would fall below the lowest frequency and be refused.
    if (khz == -1.0) {
        mhz = -1.0;
        return true;
    }
    const double value = khz / 1000.0;
    if (value < LowestFrequencyMHz || value > HighestFrequencyMHz)
        return false;
    mhz = value;
    return true;
}

// Each channel is appended only after all its keys were read. A failure in the third channel
// therefore leaves the first two in channels, and the caller has to delete them, as
// importFrequencyPlanInfo does.
bool FileManager::importChannelList(const QJsonObject &source, QList<Channel *> &channels)
{
    if (!source.contains(QStringLiteral("channel_list_info")))
        return fail("channel_list_info");
    const QJsonObject section = JsonReader::objectOf(source, QStringLiteral("channel_list_info"));
    if (!section.contains(QStringLiteral("channel_list")))
        return fail("channel_list");
    QJsonArray list;
    if (!JsonReader::readObjectArray(section, QStringLiteral("channel_list"), list))
        return fail("channel_list");
    // Checked before the loop, so that an oversized list is refused without building a single
    // channel.
    if (list.size() > MaxSectionChannels)
        return fail("channel_list (too many channels)");

    // Keys that must be present in each channel. The others, such as ch_name, backup, priority or
    // lock, are tested with contains() where they are read; device_nwid is in neither group, since
    // its value is corrected.
    static const QStringList required = {QStringLiteral("manufacturer"),
                                         QStringLiteral("model"),
                                         QStringLiteral("band"),
                                         QStringLiteral("device_id"),
                                         QStringLiteral("frequency"),
                                         QStringLiteral("default_freq"),
                                         QStringLiteral("default_freq_start"),
                                         QStringLiteral("default_freq_end"),
                                         QStringLiteral("ch_id"),
                                         QStringLiteral("rx"),
                                         QStringLiteral("tx_power"),
                                         QStringLiteral("stability")};

    // Belongs to this call alone, so each plan history may use the same ids as the project or
    // another history.
    QSet<int> channelIds;
    for (const QJsonValue &value : list) {
        const QJsonObject item = value.toObject();
        QString missing;
        if (!JsonReader::containsAll(item, required, &missing)) {
            SPL_TRACE << "importChannelList refused: missing key " << missing;
            return false;
        }
        // Owned here until the append at the end of the loop; every refusal in between frees the
        // channel.
        auto channel = std::make_unique<Channel>();

        QString text;
        if (!JsonReader::readText(item, QStringLiteral("manufacturer"), 30, text))
            return fail("manufacturer");
        channel->setManufactureName(text);
        if (!JsonReader::readText(item, QStringLiteral("model"), 16, text))
            return fail("model");
        channel->setModelName(text);
        if (!JsonReader::readText(item, QStringLiteral("band"), 16, text) || !isBandName(text))
            return fail("band");
        channel->setBandName(text);

        int number = 0;
        if (!JsonReader::readAnyInt(item, QStringLiteral("device_id"), number))
            return fail("device_id");
        channel->setDeviceID(number);

        // Corrected, never rejected: below the range 0, anything else 254.
        int networkId = JsonReader::readInt(item, QStringLiteral("device_nwid"));
        // For example -5 becomes 0 and 300 becomes 254, while 0 to 255 are kept as they are.
        if (networkId < 0)
            networkId = 0;
        else if (networkId > 255)
            networkId = 254;
        channel->setNetworkDeviceID(networkId);

        double mhz = 0.0;
        if (!readFrequencyKhz(item, QStringLiteral("frequency"), mhz))
            return fail("frequency");
        channel->setFrequency(mhz);
        if (!readFrequencyKhz(item, QStringLiteral("default_freq"), mhz))
            return fail("default_freq");
        channel->setDefaultFreq(mhz);
        if (!readFrequencyKhz(item, QStringLiteral("default_freq_start"), mhz))
            return fail("default_freq_start");
        channel->setDefaultFreqStart(mhz);
        // The tuning range starts out as the default range. It stays so when there is no device
        // library; otherwise the library's limits replace it further down.
        channel->setFreqStart(mhz);
        if (!readFrequencyKhz(item, QStringLiteral("default_freq_end"), mhz))
            return fail("default_freq_end");
        channel->setDefaultFreqEnd(mhz);
        channel->setFreqEnd(mhz);

        // The upper limit stops one short of InvalidInt, so that the reader's failure value can
        // never be taken for an id.
        if (!JsonReader::readIntInRange(item, QStringLiteral("ch_id"), 0, JsonReader::InvalidInt - 1, number))
            return fail("ch_id");
        // Two channels with one id would make every look-up by id ambiguous.
        if (channelIds.contains(number))
            return fail("ch_id (duplicate)");
        channelIds.insert(number);
        channel->setId(number);

        if (item.contains(QStringLiteral("ch_name"))) {
            // The callback gives the place of the text in words. The current channel is not in the
            // list yet, hence size() + 1: with two channels already read it names channel 3.
            if (!JsonReader::readLineText(item, QStringLiteral("ch_name"), 8, text, [&channels] {
                    return QStringLiteral("the name of channel %1 of the channel list")
                        .arg(channels.size() + 1);
                }))
                return fail("ch_name");
            channel->setChannelName(text);
        }
        if (item.contains(QStringLiteral("multi_point_name"))) {
            if (!JsonReader::readText(item, QStringLiteral("multi_point_name"), 12, text))
                return fail("multi_point_name");
            bool ok = false;
            // The name is turned into a number: "12" gives 12, while a text that is no decimal
            // integer, such as "A1" or an empty one, gives 0 and does not refuse the file.
            const int mp = text.toInt(&ok, 10);
            channel->setMp(ok ? mp : 0);
        }
        if (!JsonReader::readIntInRange(item, QStringLiteral("rx"), 1, 4, number))
            return fail("rx");
        // Read as a number so that the range 1 to 4 can be checked, then stored as text.
        channel->setRx(QString::number(number));

        // The profile's power range (mW): 1 to 1000, or -1 for "not set";
        // checked before any conversion, and a fraction is kept.
        const double txPower = JsonReader::readReal(item, QStringLiteral("tx_power"));
        // The range test is written as a negation so that NaN, which fails every comparison, is
        // refused too. 2.5 passes, 0.5 and 1000.5 do not.
        if (txPower != -1.0 && !(txPower >= MinTxPowerMw && txPower <= MaxTxPowerMw))
            return fail("tx_power");
        channel->setTxPowerValue(txPower);

        // Must come after the manufacturer, model and band are set, since the look-up uses all
        // three, and after the default range, which it overrides.
        if (m_deviceLibrary) {
            channel->setFreqStart(m_deviceLibrary->getStartFreqValid(
                channel->manufactureName(), channel->modelName(), channel->bandName()));
            channel->setFreqEnd(m_deviceLibrary->getEndFreqValid(channel->manufactureName(),
                                                                 channel->modelName(), channel->bandName()));
        }

        if (item.contains(QStringLiteral("specific_freq_list"))) {
            QJsonArray entries;
            if (!JsonReader::readObjectArray(item, QStringLiteral("specific_freq_list"), entries))
                return fail("specific_freq_list");
            int position = 0;
            for (const QJsonValue &entryValue : entries) {
                // Positions count from 1 in file order and become the ids of the records.
                SpecificFrequency *record = readSpecificFrequency(entryValue.toObject(), ++position);
                // No fail() here: readSpecificFrequency has already traced the key that was wrong.
                if (!record)
                    return false;
                channel->addSpecificFrequency(record);
            }
        }

        // Without the key the channel keeps the value it was constructed with; the same holds for
        // priority and the inclusion keys below.
        if (item.contains(QStringLiteral("backup"))) {
            if (!JsonReader::readFlag(item, QStringLiteral("backup"), number))
                return fail("backup");
            channel->setIsBackup(number == 1);
        }
        if (!JsonReader::readIntInRange(item, QStringLiteral("stability"), 0, 2, number))
            return fail("stability");
        channel->setStability(number);
        if (item.contains(QStringLiteral("priority"))) {
            if (!JsonReader::readIntInRange(item, QStringLiteral("priority"), 0, 2, number))
                return fail("priority");
            channel->setPriority(number);
        }
        if (item.contains(QStringLiteral("inclusion_id"))) {
            if (!JsonReader::readIntInRange(item, QStringLiteral("inclusion_id"), 0,
                                            JsonReader::InvalidInt - 1, number))
                return fail("inclusion_id");
            channel->setInclusionGroupID(number);
        }
        if (item.contains(QStringLiteral("inclusion_name"))) {
            if (!JsonReader::readLineText(item, QStringLiteral("inclusion_name"), 20, text, [&channels] {
                    return QStringLiteral("the inclusion of channel %1 of the channel list")
                        .arg(channels.size() + 1);
                }))
                return fail("inclusion_name");
            channel->setInclusionGroup(text);
        }
        // Files of earlier versions hold no lock: their channels are unlocked.
        if (item.contains(QStringLiteral("lock"))) {
            if (!JsonReader::readFlag(item, QStringLiteral("lock"), number))
                return fail("lock");
            channel->setLockCalc(number == 1);
        }
        // The list takes the channel over only now, when nothing can refuse it any more.
        channels.append(channel.release());
    }
    SPL_TRACE << "importChannelList is success";
    return true;
}
