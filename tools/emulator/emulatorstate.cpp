/*
 * Keeps the state of one emulated receiver or charger as ready answer lists and carries out text
 * commands on them. The constructor picks the kind by model name and fills m_answers, keyed by
 * word and, where the word needs one, a parameter. handle() refuses words of the other kind,
 * serves the "g" words straight from that table and lets the rest check their values before
 * storing. Nothing is sent from here: a Result hands the reply, echoes, changes and an action to
 * the caller. Mute and battery status are derived from levelBlock(), where pinned values win, and
 * new network settings wait until applyPendingNetwork().
 */
#include "emulatorstate.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace {

const QString kAck = QStringLiteral("ACK");
const QString kNak = QStringLiteral("NAK");
// Refuses a known word for its parameters: wrong count, bad value, or a channel, group or charger
// that has no entry.
constexpr int kNakInvalid = 4;
constexpr int kNakUnknown = 1;

// Words each kind answers; any other word is refused with code 1.
const QStringList kReceiverWords{
    QStringLiteral("gprmi"), QStringLiteral("gnetw"), QStringLiteral("gstch"), QStringLiteral("gveri"),
    QStringLiteral("gprch"), QStringLiteral("gprcm"), QStringLiteral("gprrx"), QStringLiteral("gprad"),
    QStringLiteral("gprtx"), QStringLiteral("gprgr"), QStringLiteral("garlv"), QStringLiteral("gilog"),
    QStringLiteral("sprcm"), QStringLiteral("sprrx"), QStringLiteral("sprch"), QStringLiteral("sprad"),
    QStringLiteral("sprtx"), QStringLiteral("sprgr"), QStringLiteral("silog"), QStringLiteral("snetw"),
    QStringLiteral("sitlv"), QStringLiteral("rrbot"), QStringLiteral("rdflp"), QStringLiteral("rmute"),
    QStringLiteral("ruloc"), QStringLiteral("rspan")};
// handle() picks one of the two lists by isCharger(). A word added here needs more than the entry:
// a "g" word needs a stored answer and any other word a branch in handle(), or it is still
// refused, with code 4.
const QStringList kChargerWords{QStringLiteral("gprmi"), QStringLiteral("gnetw"), QStringLiteral("gveri"),
                                QStringLiteral("gschg"), QStringLiteral("gnmlb"), QStringLiteral("gilog"),
                                QStringLiteral("snmlb"), QStringLiteral("silog"), QStringLiteral("snetw"),
                                QStringLiteral("rrbot"), QStringLiteral("rdflp")};

// Words whose answer depends on one parameter (channel, group or charger).
const QStringList kKeyedGets{QStringLiteral("gprch"), QStringLiteral("gprrx"), QStringLiteral("gprad"),
                             QStringLiteral("gprtx"), QStringLiteral("gprgr"), QStringLiteral("garlv"),
                             QStringLiteral("gschg")};

// Escapes nothing, so the text must not hold a quote itself; splitValues() would take it for the
// end of the quoted part.
QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Compares the text, not the number: "01" or " 1" is no flag.
bool isFlag(const QString &value)
{
    return value == QLatin1String("0") || value == QLatin1String("1");
}

// Keeps line breaks and other control codes out of values that are stored and later joined into a
// one-line reply. Characters above 0x7f pass, so names may use them.
bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

// One model and band with its grid. Both ends of a range belong to it, and the grid is counted
// from the low end of each range, so a band with a gap, such as RA1, has two grid origins.
struct KnownBand
{
    const char *model;
    const char *band;
    qint64 step;
    QList<QPair<qint64, qint64>> ranges;
};

// The tuning ranges of the bands the program's built-in profiles know.
const QList<KnownBand> &knownBands()
{
    static const QList<KnownBand> bands{
        {"KLV-QD6630", "VE1", 125000, {{806125000, 809750000}}},
        {"KLV-Q7740", "ZA1", 25000, {{470125000, 699875000}}},
        {"KLV-Q7740", "VO1V", 25000, {{470125000, 699875000}}},
        {"KLV-Q7740", "VA1", 25000, {{700125000, 819875000}}},
        {"KLV-Q7740", "RA1", 25000, {{470125000, 607875000}, {657100000, 662900000}}},
    };
    return bands;
}

// Groups of a Lark table: 7 frequencies (8 in the last group) half a
// megahertz apart on the band's grid, ascending; the other slots are empty.
QList<qint64> larkGroup(const EmulatorState::BandPlan &plan, int group, int groups)
{
    // Only the first range is used. For VE1 it runs from 806125000 to 809750000 in steps of
    // 125000, which makes 30 grid positions, both ends counted.
    const qint64 low = plan.ranges.first().first;
    const int gridSteps = int((plan.ranges.first().second - low) / plan.step) + 1;
    const int count = group == groups ? 8 : 7;
    // Four grid steps make half a megahertz only with a step of 125000.
    const int spacing = 4;
    const int span = (count - 1) * spacing;
    QList<qint64> values;
    // A band too narrow for the whole group gives an empty list, and buildReceiver() then marks
    // all slots of the group empty. The test also keeps the divisor below above zero.
    if (gridSteps <= span)
        return values;
    // Each group starts one grid step higher and wraps before its last frequency would leave the
    // range. On VE1 a group of 7 spans 24 steps, leaving 6 starts: group 1 runs from 806125000 to
    // 809125000, and group 7 starts at 806125000 again.
    const int first = (group - 1) % (gridSteps - span);
    for (int i = 0; i < count; ++i)
        values << low + qint64(first + i * spacing) * plan.step;
    return values;
}

} // namespace

// A plan without ranges stands for an unknown band and accepts any frequency.
bool EmulatorState::BandPlan::contains(qint64 hz) const
{
    if (ranges.isEmpty())
        return true;
    for (const auto &range : ranges) {
        if (hz >= range.first && hz <= range.second)
            return true;
    }
    return false;
}

// Stricter than contains(): the frequency must also lie a whole number of steps above the low end
// of its own range. On RA1 657125000 passes, being one step of 25000 above 657100000, while
// 657110000 fails.
bool EmulatorState::BandPlan::onGrid(qint64 hz) const
{
    if (ranges.isEmpty())
        return true;
    for (const auto &range : ranges) {
        // The step test comes first so that a step of zero never reaches the modulo; without a
        // step any frequency in the range passes.
        if (hz >= range.first && hz <= range.second)
            return step <= 0 || (hz - range.first) % step == 0;
    }
    return false;
}

// Looks the pair up without regard to case. A pair not in the table leaves the ranges empty, which
// switches the band checks off instead of refusing everything.
EmulatorState::BandPlan EmulatorState::bandPlan(const QString &model, const QString &band)
{
    BandPlan plan;
    for (const KnownBand &known : knownBands()) {
        if (model.compare(QLatin1String(known.model), Qt::CaseInsensitive) == 0 &&
            band.trimmed().compare(QLatin1String(known.band), Qt::CaseInsensitive) == 0) {
            plan.ranges = known.ranges;
            plan.step = known.step;
        }
    }
    return plan;
}

// Decides the word list, the table built at construction and the positions in the network record,
// so it has to give the same result for the whole life of a state.
bool EmulatorConfig::isCharger() const
{
    return modelName.compare(QLatin1String("KLV-PWR6N"), Qt::CaseInsensitive) == 0;
}

bool EmulatorConfig::isWren() const
{
    return modelName.compare(QLatin1String("KLV-Q7740"), Qt::CaseInsensitive) == 0;
}

// Fills only the identity fields left empty and returns a copy; values given in the configuration
// stay. The derived ones depend on the address alone, or on model and address, so a unit gets the
// same identity on each start.
EmulatorConfig EmulatorConfig::withIdentity() const
{
    EmulatorConfig result = *this;
    const quint32 ip = QHostAddress(address).toIPv4Address();
    if (result.macAddress.isEmpty()) {
        result.macAddress = QStringLiteral("00-1B-66-%1-%2-%3")
                                .arg((ip >> 16) & 0xff, 2, 16, QLatin1Char('0'))
                                .arg((ip >> 8) & 0xff, 2, 16, QLatin1Char('0'))
                                .arg(ip & 0xff, 2, 16, QLatin1Char('0'))
                                .toUpper();
    }
    if (result.udn.isEmpty())
        result.udn = QStringLiteral("uuid:5e1d0000-0000-4000-8000-%1").arg(ip, 12, 16, QLatin1Char('0'));
    if (result.friendlyName.isEmpty())
        result.friendlyName = modelName + QLatin1Char(' ') + address;
    return result;
}

// The identity is completed before the tables are built, because networkRecord() copies the MAC
// address out of m_config.
EmulatorState::EmulatorState(const EmulatorConfig &config)
    : m_config(config.withIdentity())
{
    if (m_config.isCharger())
        buildCharger();
    else
        buildReceiver();
}

// "gprrx" with "1" becomes "gprrx 1"; a word without parameter is its own key. The parameter is
// used as written, so "01" and "1" are different entries.
QString EmulatorState::key(const QString &word, const QString &param)
{
    return param.isEmpty() ? word : word + QLatin1Char(' ') + param;
}

// The order is fixed, since other methods read it by position: address at 1, MAC address at 4,
// then multicast group, port and device id at 8, 9 and 17 for a receiver.
QStringList EmulatorState::networkRecord() const
{
    QStringList record{QStringLiteral("0"),         m_config.address,    QStringLiteral("255.0.0.0"),
                       QStringLiteral("127.0.0.1"), m_config.macAddress, QStringLiteral("1"),
                       QStringLiteral("1"),         QStringLiteral("1")};
    // The charger's record has one value more here, which moves all that follows up by one: group
    // at 9, port at 10, device id at 18.
    if (m_config.isCharger())
        record << QStringLiteral("1");
    record << m_config.multicastGroup << QString::number(m_config.multicastPort) << QStringLiteral("0")
           << QStringLiteral("127.0.0.1") << QStringLiteral("123") << QStringLiteral("+00:00")
           << QStringLiteral("0") << QStringLiteral("03310200") << QStringLiteral("10270300")
           << m_config.deviceId;
    return record;
}

// Channels count from 1. Without a known band channel 1 gets 513100000 and each further channel 1
// MHz more.
qint64 EmulatorState::defaultFrequency(int channel) const
{
    if (m_band.ranges.isEmpty())
        return 512100000 + qint64(channel) * 1000000;
    if (!m_config.isWren()) {
        // Half a megahertz apart on the band's grid, from its third step.
        const qint64 low = m_band.ranges.first().first;
        // The modulo wraps high channels back into the range. On VE1, with 30 positions, channel 1
        // takes position 2, or 806375000, channel 2 position 6, or 806875000, and channel 8 wraps
        // from 30 to 0, the low edge.
        const int gridSteps = int((m_band.ranges.first().second - low) / m_band.step) + 1;
        return low + qint64((2 + 4 * (channel - 1)) % gridSteps) * m_band.step;
    }
    // Rounds the low edge down to a whole megahertz: 470125000 becomes 470000000, so channel 1 on
    // ZA1 lands on 513100000.
    const qint64 base = m_band.ranges.first().first / 1000000 * 1000000;
    const qint64 hz = base + 42100000 + qint64(channel) * 1000000;
    if (m_band.contains(hz))
        return hz;
    // Reached when the 1 MHz spacing runs out of the band. On RA1 channel 96 would be 608100000,
    // above the first range, and gets 470125000 + 96 x 25000 = 472525000 instead.
    return m_band.ranges.first().first + qint64(channel) * m_band.step;
}

// Order matters: m_band comes first because the default frequencies and group tables are taken
// from it, and each channel's gprrx comes before its garlv.
void EmulatorState::buildReceiver()
{
    const bool wren = m_config.isWren();
    m_band = bandPlan(m_config.modelName, m_config.band);
    // A configured size wins when above zero. handle() later demands exactly this many slots in a
    // sprgr.
    m_groupCount = m_config.groupCount > 0 ? m_config.groupCount : (wren ? 10 : 17);
    m_channelsPerGroup = m_config.channelsPerGroup > 0 ? m_config.channelsPerGroup : (wren ? 60 : 40);

    QStringList gprmi{m_config.modelName, m_config.band};
    for (int i = 0; i < 10; ++i)
        gprmi << QStringLiteral("0");
    gprmi << m_config.mode;
    m_answers.insert(QStringLiteral("gprmi"), gprmi);
    m_answers.insert(QStringLiteral("gnetw"), networkRecord());

    QStringList gstch{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0"),
                      QStringLiteral("2"), QStringLiteral("0"), QString::number(m_config.channelCount)};
    for (int c = 1; c <= m_config.channelCount; ++c)
        gstch << QString::number(c) << QStringLiteral("10") << QStringLiteral("20") << QStringLiteral("0")
              << QStringLiteral("0");
    m_answers.insert(QStringLiteral("gstch"), gstch);
    m_answers.insert(QStringLiteral("gveri"),
                     {QStringLiteral("1.0.0"), QStringLiteral("1.0.1"), QStringLiteral("1.0.2"),
                      QStringLiteral("1.0.3"), QStringLiteral("1.0.4"), QStringLiteral("1.0.5")});
    // Antenna power on, display brightness low (0 low, 1 high), receiver unlocked, free tuning.
    m_answers.insert(QStringLiteral("gprcm"),
                     {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")});
    m_answers.insert(QStringLiteral("gilog"), {QStringLiteral("0")});

    for (int c = 1; c <= m_config.channelCount; ++c) {
        const QString rx = QString::number(c);
        // Padded with spaces to the longest name allowed, inside the quotes.
        const QString name = quoted(QStringLiteral("CH%1").arg(c).leftJustified(m_config.nameMaxLength));
        m_answers.insert(key(QStringLiteral("gprch"), rx),
                         {rx, name, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                          QStringLiteral("8273"), QStringLiteral("0"), QStringLiteral("-1"),
                          QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("0")});
        m_answers.insert(key(QStringLiteral("gprrx"), rx), {rx, QString::number(defaultFrequency(c)),
                                                            QStringLiteral("00"), QStringLiteral("00")});
        m_answers.insert(key(QStringLiteral("gprad"), rx),
                         {rx, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("12")});
        m_answers.insert(key(QStringLiteral("gprtx"), rx),
                         {rx, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                          QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"),
                          QStringLiteral("0"), QStringLiteral("0")});
        // levelBlock() reads the frequency from the gprrx entry stored above; built earlier, the
        // block would report -1. This is the block for tick 0, and get() returns what is stored
        // without computing a new one.
        m_answers.insert(key(QStringLiteral("garlv"), rx), levelBlock(c - 1, 0));
    }
    for (int g = 1; g <= m_groupCount; ++g) {
        const QString group = QString::number(g);
        // Four values stand before the slots, with the group number given twice, so slot k of an
        // answer is at position 3 + k. sprrx relies on this.
        QStringList values{group, group, QStringLiteral("1"), QString::number(m_channelsPerGroup)};
        if (!wren && !m_band.ranges.isEmpty()) {
            // The group holds fewer frequencies than there are slots; the rest become -1, which
            // marks a slot as empty.
            const QList<qint64> filled = larkGroup(m_band, g, m_groupCount);
            for (int i = 0; i < m_channelsPerGroup; ++i)
                values << (i < filled.size() ? QString::number(filled.at(i)) : QStringLiteral("-1"));
        } else {
            // A block of neighbouring grid frequencies per group, 2 MHz apart
            // from one group to the next, from the whole megahertz below the band.
            const qint64 base =
                m_band.ranges.isEmpty() ? 470000000 : m_band.ranges.first().first / 1000000 * 1000000;
            for (int i = 0; i < m_channelsPerGroup; ++i) {
                // Without a known band, group 1 starts at 472000000 and its third slot is
                // 472050000. Slots outside the band are stored as -1 rather than moved.
                const qint64 hz = base + qint64(g) * 2000000 + qint64(i) * 25000;
                values << (m_band.contains(hz) ? QString::number(hz) : QStringLiteral("-1"));
            }
        }
        m_answers.insert(key(QStringLiteral("gprgr"), group), values);
    }
}

// Units given in the configuration are used as they are. The built-in pair is written into
// m_config too, so the answers below are built the same way in both cases.
void EmulatorState::buildCharger()
{
    if (m_config.chargerUnits.isEmpty()) {
        // Two connected charger units of two bays: a transmitter charging and
        // one charged in the first, an empty bay and one charging in the second.
        struct Bay
        {
            int status, chargeStatus, rate, time;
        };
        const Bay bays[2][2] = {{{1, 0, 60, 45}, {1, 1, 100, 0}}, {{0, 0, 0, 0}, {1, 0, 25, 120}}};
        for (int n = 1; n <= 2; ++n) {
            EmulatorChargerUnit unit;
            unit.number = n;
            unit.status = 1;
            for (int b = 1; b <= 2; ++b) {
                EmulatorChargerBay bay;
                bay.bay = b;
                bay.status = bays[n - 1][b - 1].status;
                bay.chargeStatus = bays[n - 1][b - 1].chargeStatus;
                bay.rate = bays[n - 1][b - 1].rate;
                bay.time = bays[n - 1][b - 1].time;
                unit.bays << bay;
            }
            m_config.chargerUnits << unit;
        }
    }
    m_answers.insert(QStringLiteral("gprmi"), {m_config.modelName});
    m_answers.insert(QStringLiteral("gnetw"), networkRecord());
    QStringList gveri{QStringLiteral("1.0.0"), QStringLiteral("2.0.0"),
                      QString::number(m_config.chargerUnits.size())};
    for (const EmulatorChargerUnit &unit : qAsConst(m_config.chargerUnits)) {
        gveri << QString::number(unit.number) << unit.subMcu;
        // Five values describe the unit and six follow for each bay, so the bay at list index i
        // starts at position 5 + 6 x i. The second number is also the key a gschg asks for.
        QStringList status{QStringLiteral("1"), QString::number(unit.number), QString::number(unit.status),
                           QString::number(unit.err), QString::number(unit.bays.size())};
        for (const EmulatorChargerBay &bay : unit.bays)
            status << QString::number(bay.bay) << QString::number(bay.status) << QString::number(bay.err)
                   << QString::number(bay.chargeStatus) << QString::number(bay.rate)
                   << QString::number(bay.time);
        m_answers.insert(key(QStringLiteral("gschg"), QString::number(unit.number)), status);
    }
    m_answers.insert(QStringLiteral("gveri"), gveri);
    m_answers.insert(QStringLiteral("gnmlb"), {quoted(m_config.chargerLabel)});
    m_answers.insert(QStringLiteral("gilog"), {QStringLiteral("0")});
}

QStringList EmulatorState::channelNumbers() const
{
    QStringList numbers;
    for (int c = 1; c <= m_config.channelCount; ++c)
        numbers << QString::number(c);
    return numbers;
}

// Builds the 29 values of one channel; channelIndex counts from 0 while the number in the block
// counts from 1. The positions must match EmulatorControl::LevelField and those that muteStatus()
// and batteryStatus() read.
QStringList EmulatorState::levelBlock(int channelIndex, int tick) const
{
    const QString rx = QString::number(channelIndex + 1);
    // A slow up-and-down swing, on the scales the receivers report: audio
    // 3..12 of 16 steps (16 is an overload, reported only when pinned), RF
    // meters 5..10 segments at -60..-69 dBm, well above a low-signal alert.
    const int wave = (tick + channelIndex * 3) % 20;
    // Folds a cycle of 20 ticks into 0..9 and back. At tick 12 the first channel has wave 12 and
    // swing 7: audio 10, antenna A at -67 dBm. The offset of 3 ticks per channel keeps neighbours
    // from moving alike.
    const int swing = wave < 10 ? wave : 19 - wave;
    QStringList block{rx,
                      QString::number(3 + swing),    // tx level
                      QString::number(3 + swing),    // rx level
                      QString::number(5 + wave % 6), // antenna A meter
                      QString::number(-60 - swing),  // antenna A dBm
                      QString::number(5 + (wave + 3) % 6),
                      QString::number(-62 - swing / 2),
                      QString::number(wave % 2)}; // selected antenna
    // Positions 8 to 15; only the first of them follows what rmute has set.
    for (int i = 0; i < 8; ++i)
        block << (m_muted.value(rx) && i == 0 ? QStringLiteral("1") : QStringLiteral("0"));
    block << QStringLiteral("0");                                               // unused
    block << QStringLiteral("0") << QStringLiteral("1") << QStringLiteral("1"); // txMute, tone, tone data
    block << (m_locked.value(rx) ? QStringLiteral("1") : QStringLiteral("0"));
    block << QStringLiteral("0") << QStringLiteral("1") << QStringLiteral("0") // hpf, rf power, gain
          << QStringLiteral("1")                                               // battery type
          << QString::number(4 - channelIndex % 3); // battery bars 0..4: 4, 3, 2, 4 ... by channel
    // Taken from the gprrx entry at each call, so a retuned channel shows its new frequency
    // without a second copy to keep up.
    const QStringList rxValues = m_answers.value(key(QStringLiteral("gprrx"), rx));
    block << (rxValues.size() > 1 ? rxValues.at(1) : QStringLiteral("-1"));
    block << QStringLiteral("0") << QStringLiteral("0");
    // Applied last, so a pinned value beats the swing as well as the stored mute, lock and
    // frequency. Position 0, the channel number, cannot be pinned, and positions past the end are
    // skipped.
    const QHash<int, QString> overrides = m_levelOverrides.value(rx);
    for (auto it = overrides.cbegin(); it != overrides.cend(); ++it) {
        if (it.key() > 0 && it.key() < block.size())
            block[it.key()] = it.value();
    }
    return block;
}

// An empty value removes the pin, after which levelBlock() computes the position again. The index
// is not checked here, as levelBlock() ignores those that do not fit.
void EmulatorState::setLevelField(const QString &rx, int index, const QString &value)
{
    if (value.isEmpty())
        m_levelOverrides[rx].remove(index);
    else
        m_levelOverrides[rx].insert(index, value);
}

// An unknown word or parameter gives an empty list, not an error.
QStringList EmulatorState::answer(const QString &word, const QString &param) const
{
    return m_answers.value(key(word, param));
}

// Replaces the whole list without any of the checks in handle(). Code that reads entries by
// position, such as sprrx, needs the list to keep its length and order.
void EmulatorState::setAnswer(const QString &word, const QString &param, const QStringList &values)
{
    m_answers.insert(key(word, param), values);
}

// Both replies and answers take this form: "0000 00 gilog 0" or "0000 00 silog ACK".
QString EmulatorState::replyLine(const QString &word, const QString &body)
{
    return QStringLiteral("0000 00 ") + word + QLatin1Char(' ') + body;
}

EmulatorState::Result EmulatorState::ack(const QString &word) const
{
    Result result;
    result.reply = replyLine(word, kAck);
    result.accepted = true;
    return result;
}

EmulatorState::Result EmulatorState::nak(const QString &word, int code) const
{
    Result result;
    result.reply = replyLine(word, kNak + QLatin1Char(' ') + QString::number(code));
    return result;
}

// Splits at commas outside quotes and keeps the quotes: 1,"A,B",0 gives three values, the second
// still quoted. Empty values are kept, as "1,," gives "1" and two empty ones, which sprrx reads as
// "leave unchanged". Empty text gives no value at all. After an unclosed quote the rest stays one
// value.
QStringList EmulatorState::splitValues(const QString &params)
{
    QStringList values;
    if (params.isEmpty())
        return values;
    QString current;
    bool inQuotes = false;
    for (const QChar c : params) {
        if (c == QLatin1Char('"'))
            inQuotes = !inQuotes;
        if (c == QLatin1Char(',') && !inQuotes) {
            values << current;
            current.clear();
        } else {
            current += c;
        }
    }
    values << current;
    return values;
}

// Removes one outer pair only. A lone quote character is too short to be a pair and stays, as do
// quotes inside the text, so callers can still find and refuse them.
QString EmulatorState::unquote(const QString &value)
{
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        return value.mid(1, value.size() - 2);
    return value;
}

// Tests the form, not the size: "-5" and "007" pass, "+5" and empty text do not. Digits too many
// for the type pass as well, and a later toInt() or toLongLong() then gives 0.
bool EmulatorState::isInteger(const QString &value)
{
    static const QRegularExpression pattern(QStringLiteral("^-?\\d+$"));
    return pattern.match(value).hasMatch();
}

// Asks for all four parts in decimal, each up to 255; short forms such as "127.1" are refused.
bool EmulatorState::isIPv4(const QString &value)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    const QRegularExpressionMatch match = pattern.match(value);
    if (!match.hasMatch())
        return false;
    for (int i = 1; i <= 4; ++i) {
        if (match.captured(i).toInt() > 255)
            return false;
    }
    return true;
}

// buildReceiver() makes a gprrx entry for each channel and buildCharger() makes none, so the entry
// doubles as proof that the channel exists. The text must match exactly: "01" is not channel 1.
bool EmulatorState::knownChannel(const QString &rx) const
{
    return m_answers.contains(key(QStringLiteral("gprrx"), rx));
}

// True for an empty list, or when from lies past the end, so callers test the number of values
// themselves.
bool EmulatorState::allIntegers(const QStringList &values, int from) const
{
    for (int i = from; i < values.size(); ++i) {
        if (!isInteger(values.at(i)))
            return false;
    }
    return true;
}

// Answers from m_answers alone and changes nothing. A keyed word takes its first value as the key;
// any other word must come without parameters.
EmulatorState::Result EmulatorState::get(const QString &word, const QStringList &values) const
{
    QString param;
    if (kKeyedGets.contains(word)) {
        if (values.isEmpty())
            return nak(word, kNakInvalid);
        param = values.first().trimmed();
        // A gschg needs two integers though only the first, the charger number, selects the
        // answer: "2,0" reads the entry "gschg 2".
        if (word == QLatin1String("gschg") && (values.size() != 2 || !allIntegers(values)))
            return nak(word, kNakInvalid);
    } else if (!values.isEmpty()) {
        return nak(word, kNakInvalid);
    }
    const QString k = key(word, param);
    // A channel or group that was never built ends here: with four channels, "gprrx 9" is answered
    // with NAK 4.
    if (!m_answers.contains(k))
        return nak(word, kNakInvalid);
    Result result;
    result.reply = replyLine(word, m_answers.value(k).join(QLatin1Char(',')));
    result.accepted = true;
    return result;
}

// Carries out one command. Words are compared with regard to case. The checks of each branch come
// before its first store, so a refused command leaves the state as it was.
EmulatorState::Result EmulatorState::handle(const QString &word, const QString &params)
{
    const QStringList &words = m_config.isCharger() ? kChargerWords : kReceiverWords;
    // The reply repeats the word, and "?" takes its place when there was none.
    if (!words.contains(word))
        return nak(word.isEmpty() ? QStringLiteral("?") : word, kNakUnknown);

    const QStringList values = splitValues(params);
    if (hasControlCharacter(params))
        return nak(word, kNakInvalid);
    if (word.startsWith(QLatin1Char('g')))
        return get(word, values);

    // Starts out refused, so each branch can simply return on a bad value; ack() replaces it once
    // the checks are passed. A branch must therefore call ack() before it adds echoes, changes or
    // an action, or these would be lost.
    Result result = nak(word, kNakInvalid);
    const QString rx = values.value(0);

    if (word == QLatin1String("sprcm")) {
        if (values.size() != 4 || !allIntegers(values))
            return result;
        m_answers.insert(QStringLiteral("gprcm"), values);
        result = ack(word);
        // The echo carries two zeros ahead of the four values, just as changeNotification() builds
        // it.
        result.echoes << qMakePair(QStringLiteral("nprcm"),
                                   QStringList{QStringLiteral("0"), QStringLiteral("0")} + values);
    } else if (word == QLatin1String("sprrx")) {
        if (values.size() != 4 || !knownChannel(rx))
            return result;
        // Empty values are allowed and mean "keep the present one"; the checks here and below skip
        // them.
        for (int i = 1; i < 4; ++i) {
            if (!values.at(i).isEmpty() && !isInteger(values.at(i)))
                return result;
        }
        // A frequency outside the band, or off its grid, is refused like any
        // bad parameter.
        if (!values.at(1).isEmpty() && !acceptsFrequency(values.at(1).toLongLong()))
            return result;
        // Starts from the stored entry so that values left empty survive. Its four values,
        // channel, frequency, group and slot, are there because knownChannel() has found the
        // entry.
        QStringList stored = m_answers.value(key(QStringLiteral("gprrx"), rx));
        for (int i = 1; i < 4; ++i) {
            if (!values.at(i).isEmpty())
                stored[i] = values.at(i);
        }
        // A frequency alone is tuned to no slot of the table.
        if (!values.at(1).isEmpty() && values.at(2).isEmpty() && values.at(3).isEmpty()) {
            stored[2] = QStringLiteral("00");
            stored[3] = QStringLiteral("00");
        }
        // A group and channel without a frequency tune to that slot of the table.
        if (values.at(1).isEmpty() && !values.at(2).isEmpty() && !values.at(3).isEmpty()) {
            // The group is a number: "01" names group 1.
            const QString group = QString::number(values.at(2).toInt());
            const QStringList table = m_answers.value(key(QStringLiteral("gprgr"), group));
            // Slot 2 is read from position 5. A group or slot that does not exist gives empty
            // text, which counts as 0, and an empty slot gives -1; both leave the frequency alone
            // while the new group and slot numbers are still stored.
            const QString slot = table.value(3 + values.at(3).toInt());
            if (values.at(3).toInt() >= 1 && slot.toLongLong() > 0)
                stored[1] = slot;
        }
        m_answers.insert(key(QStringLiteral("gprrx"), rx), stored);
        result = ack(word);
        result.echoes << qMakePair(QStringLiteral("nprrx"), stored);
    } else if (word == QLatin1String("sprch")) {
        if (values.size() != 11 || !knownChannel(rx))
            return result;
        const QString name = values.at(1);
        // The length limit counts the text without its quotes. The name is stored with them, so a
        // later gprch gives it back as it was sent.
        if (name.size() < 2 || !name.startsWith(QLatin1Char('"')) || !name.endsWith(QLatin1Char('"')) ||
            unquote(name).contains(QLatin1Char('"')) || unquote(name).size() > m_config.nameMaxLength)
            return result;
        for (int i = 2; i < 11; ++i) {
            // Positions 7 to 9 hold the backup frequency, group and channel that actuateBackup()
            // swaps in, and may be left empty.
            const bool mayBeEmpty = i >= 7 && i <= 9;
            if (!(mayBeEmpty && values.at(i).isEmpty()) && !isInteger(values.at(i)))
                return result;
        }
        m_answers.insert(key(QStringLiteral("gprch"), rx), values);
        result = ack(word);
        result.echoes << qMakePair(QStringLiteral("nprch"), values);
    } else if (word == QLatin1String("sprad")) {
        if (values.size() != 4 || !knownChannel(rx) || !allIntegers(values) || values.at(3).toInt() < 0)
            return result;
        m_answers.insert(key(QStringLiteral("gprad"), rx), values);
        result = ack(word);
        result.echoes << qMakePair(QStringLiteral("nprad"), values);
    } else if (word == QLatin1String("sprtx")) {
        if (values.size() != 10 || !knownChannel(rx) || !allIntegers(values))
            return result;
        // Stored without an echo, unlike the other settings of a channel; changeNotification()
        // knows no word for it either.
        m_answers.insert(key(QStringLiteral("gprtx"), rx), values);
        result = ack(word);
    } else if (word == QLatin1String("sprgr")) {
        if (values.size() < 3 || !allIntegers(values))
            return result;
        const int g = values.at(0).toInt();
        const int n = values.at(2).toInt();
        // A table is replaced whole: the count must equal m_channelsPerGroup and be followed by
        // exactly that many frequencies.
        if (g < 1 || g > m_groupCount || !isFlag(values.at(1)) || n != m_channelsPerGroup ||
            values.size() != 3 + n)
            return result;
        for (int i = 3; i < values.size(); ++i) {
            // Zero and negative values mark an empty slot and skip the band check.
            const qint64 hz = values.at(i).toLongLong();
            if (hz > 0 && !acceptsFrequency(hz))
                return result;
        }
        // The command names the group once, the stored answer twice, so the slots move from
        // position 2 + k to 3 + k. A 0 is stored as -1, while the echo repeats the values as sent.
        QStringList stored{values.at(0), values.at(0), values.at(1), values.at(2)};
        for (int i = 3; i < values.size(); ++i)
            stored << (values.at(i) == QLatin1String("0") ? QStringLiteral("-1") : values.at(i));
        m_answers.insert(key(QStringLiteral("gprgr"), values.at(0)), stored);
        result = ack(word);
        result.echoes << qMakePair(QStringLiteral("nprgr"), values);
        // A receiver tuned to a slot of the group takes the slot's new
        // frequency (a slot left empty leaves it where it is).
        for (int c = 1; c <= m_config.channelCount; ++c) {
            const QString rx = QString::number(c);
            QStringList tuned = m_answers.value(key(QStringLiteral("gprrx"), rx));
            // A receiver tuned by frequency alone has group "00", which reads as 0 and never
            // equals g, as g is at least 1.
            if (tuned.size() < 4 || tuned.at(2).toInt() != g)
                continue;
            const int slot = tuned.at(3).toInt();
            if (slot < 1 || slot > n || values.at(2 + slot).toLongLong() <= 0)
                continue;
            // Here the slot is read from the command's own values, hence 2 + slot: slot 1 is at
            // position 3.
            tuned[1] = values.at(2 + slot);
            m_answers.insert(key(QStringLiteral("gprrx"), rx), tuned);
            result.echoes << qMakePair(QStringLiteral("nprrx"), tuned);
        }
    } else if (word == QLatin1String("snmlb")) {
        // Works on the raw parameters, so the label may come with or without quotes. It is stored
        // quoted, and a comma is refused even inside quotes.
        const QString label = unquote(params.trimmed());
        if (label.isEmpty() || label.contains(QLatin1Char('"')) || label.contains(QLatin1Char(',')))
            return result;
        m_answers.insert(QStringLiteral("gnmlb"), {quoted(label)});
        result = ack(word);
    } else if (word == QLatin1String("silog")) {
        if (values.size() != 1 || !isFlag(values.at(0)))
            return result;
        m_answers.insert(QStringLiteral("gilog"), values);
        result = ack(word);
    } else if (word == QLatin1String("sitlv")) {
        if (values.size() != 1 || !isInteger(values.at(0)) || values.at(0).toInt() < 0)
            return result;
        // Only the number is kept here; the action tells the caller that the interval has changed.
        // Zero is accepted.
        m_levelInterval = values.at(0).toInt();
        result = ack(word);
        result.action = Action::LevelInterval;
    } else if (word == QLatin1String("snetw")) {
        // One value fewer than the gnetw answer of the same kind, because the MAC address is not
        // part of the command. The multicast group is therefore one position lower as well, at 7
        // or 8.
        const int expected = m_config.isCharger() ? 18 : 17;
        if (values.size() != expected || values.contains(QStringLiteral("-1")))
            return result;
        const int multicastIndex = m_config.isCharger() ? 8 : 7;
        for (int i : {1, 2, 3, multicastIndex}) {
            if (!isIPv4(values.at(i)))
                return result;
        }
        // Kept aside, so gnetw goes on giving the old settings until applyPendingNetwork() is
        // called. A second snetw before that replaces the first.
        m_pendingNetwork = values;
        result = ack(word);
    } else if (word == QLatin1String("rrbot")) {
        if (!values.isEmpty())
            return result;
        result = ack(word);
        // Only asks the caller for the restart; settings waiting in m_pendingNetwork are not
        // touched here.
        result.action = Action::Reboot;
    } else if (word == QLatin1String("rdflp")) {
        if (values.isEmpty() || !allIntegers(values))
            return result;
        if (m_config.isCharger()) {
            // K, then (chargerNo, state) x K
            const int count = values.at(0).toInt();
            // "2,1,1,2,0" sets charger 1 to state 1 and charger 2 to state 0: a count of 2 needs 1
            // + 2 x 2 = 5 values.
            if (count < 1 || values.size() != 1 + 2 * count)
                return result;
            for (int i = 0; i < count; ++i)
                m_led.insert(values.at(1 + 2 * i), values.at(2 + 2 * i));
        } else {
            if (values.size() != 2)
                return result;
            // A receiver has a single entry, under "0"; the first value sent only has to be an
            // integer.
            m_led.insert(QStringLiteral("0"), values.at(1));
        }
        result = ack(word);
    } else if (word == QLatin1String("rmute")) {
        if (values.size() != 4 || !knownChannel(rx) || !allIntegers(values) || !isFlag(values.at(2)))
            return result;
        // Compared before the new state is stored. Setting the state a channel already has is
        // acknowledged but reports no change.
        const bool changed = m_muted.value(rx, false) != (values.at(2) == QLatin1String("1"));
        m_muted.insert(rx, values.at(2) == QLatin1String("1"));
        result = ack(word);
        // muteStatus() reads m_muted through levelBlock(), so it must run after the insert above
        // to report the new state.
        if (changed)
            result.changes << qMakePair(QStringLiteral("nmute"), muteStatus(rx));
    } else if (word == QLatin1String("ruloc")) {
        if (values.size() != 2 || !knownChannel(rx) || !isFlag(values.at(1)))
            return result;
        m_locked.insert(rx, values.at(1) == QLatin1String("1"));
        result = ack(word);
        // Set on each accepted command, even when the lock state stays the same.
        result.action = Action::Lock;
    } else if (word == QLatin1String("rspan")) {
        if (values.size() != 5 || !knownChannel(rx) || !allIntegers(values) || !isFlag(values.at(4)))
            return result;
        // The limits are tested for a start only: the fourth value must be positive and the start
        // not above the end. To stop, the values must be integers but may be in any order.
        if (values.at(4) == QLatin1String("1")) {
            const qint64 start = values.at(1).toLongLong();
            const qint64 end = values.at(2).toLongLong();
            if (values.at(3).toLongLong() <= 0 || start > end)
                return result;
            result = ack(word);
            result.action = Action::StartSpectrum;
        } else {
            result = ack(word);
            result.action = Action::StopSpectrum;
        }
    }
    // Reached by accepted commands only, since refusals and the "g" words return earlier. The
    // caller finds the numbers behind an action here, such as the range of a spectrum.
    result.values = values;
    return result;
}

// Makes the settings of the last snetw current and returns the unit's address, or the present one
// when nothing is waiting. m_config.address is left alone; setAddress() changes that.
QString EmulatorState::applyPendingNetwork()
{
    if (m_pendingNetwork.isEmpty())
        return m_config.address;
    QStringList record = m_pendingNetwork;
    // Puts the MAC address back at position 4, which brings the list to the full length of a gnetw
    // answer and its later values to the positions multicastGroup() and the methods below read.
    record.insert(4, m_config.macAddress);
    m_answers.insert(QStringLiteral("gnetw"), record);
    m_pendingNetwork.clear();
    return record.at(1);
}

// Read from the current record rather than from m_config, so it follows an applied snetw.
QString EmulatorState::multicastGroup() const
{
    return m_answers.value(QStringLiteral("gnetw")).value(m_config.isCharger() ? 9 : 8);
}

// Text that is no number gives 0.
quint16 EmulatorState::multicastPort() const
{
    return quint16(m_answers.value(QStringLiteral("gnetw")).value(m_config.isCharger() ? 10 : 9).toUInt());
}

QString EmulatorState::deviceId() const
{
    return m_answers.value(QStringLiteral("gnetw")).value(m_config.isCharger() ? 18 : 17);
}

// Keeps the configuration and the gnetw record in step, as both hold the address. The MAC address,
// UDN and friendly name derived from the first address stay, so the unit keeps its identity.
void EmulatorState::setAddress(const QString &address)
{
    m_config.address = address;
    QStringList record = m_answers.value(QStringLiteral("gnetw"));
    if (record.size() > 1) {
        record[1] = address;
        m_answers.insert(QStringLiteral("gnetw"), record);
    }
}

// With refuseOffGrid off, being inside the band is enough: on ZA1 470130000 is accepted, but
// refused when the option is on, as it lies 5000 above a grid position.
bool EmulatorState::acceptsFrequency(qint64 hz) const
{
    return m_config.refuseOffGrid ? m_band.onGrid(hz) : m_band.contains(hz);
}

// Expects one of channelNumbers(). Going through levelBlock() makes pinned mute values show here
// too; the tick may be 0 because these positions do not depend on it.
QStringList EmulatorState::muteStatus(const QString &rx) const
{
    const QStringList block = levelBlock(channelNumbers().indexOf(rx), 0);
    if (block.size() < 18)
        return {};
    // Block positions 8..15 are S, N, T, ACCH, microcomputer, remote,
    // monitor mode and XLR; 17 the transmitter's mute.
    return {rx,           block.at(8),  block.at(9),         block.at(10), block.at(12), block.at(13),
            block.at(14), block.at(15), QStringLiteral("0"), block.at(17), block.at(11)};
}

// Gives channel, battery type and battery bars. The bars do not move with the tick, so they change
// only by a pin.
QStringList EmulatorState::batteryStatus(const QString &rx) const
{
    const QStringList block = levelBlock(channelNumbers().indexOf(rx), 0);
    if (block.size() < 26)
        return {};
    return {rx, block.at(24), block.at(25)};
}

// Computed from the flags on each call; the stored gstch answer is not touched. With two channels
// and no flag set it gives 2,1,0,2,0,2 and then 1,0,0,0,0 and 2,0,0,0,0: five values per channel.
QStringList EmulatorState::channelStatus() const
{
    QStringList values{QStringLiteral("2")};
    for (int a = 0; a < 2; ++a)
        values << QString::number(a + 1) << QString::number(m_antennaOverload[a] ? 1 : 0);
    const QStringList channels = channelNumbers();
    values << QString::number(channels.size());
    for (const QString &rx : channels) {
        const QPair<bool, bool> state = m_interference.value(rx, qMakePair(false, false));
        values << rx << QString::number(state.first ? 1 : 0) << QString::number(state.second ? 1 : 0)
               << QStringLiteral("0") << QStringLiteral("0");
    }
    return values;
}

// Antennas count from 1; any other number is ignored without a report, whereas setInterference()
// returns false for an unknown channel.
void EmulatorState::setAntennaOverload(int antenna, bool overload)
{
    if (antenna == 1 || antenna == 2)
        m_antennaOverload[antenna - 1] = overload;
}

bool EmulatorState::setInterference(const QString &rx, bool low, bool high)
{
    if (!knownChannel(rx))
        return false;
    m_interference.insert(rx, qMakePair(low, high));
    return true;
}

// Builds the notification for a stored answer that has changed, so the new values must be stored
// first. An empty pair means there is nothing to tell: no such answer, or a word without a
// notification.
QPair<QString, QStringList> EmulatorState::changeNotification(const QString &word, const QString &param) const
{
    const QStringList values = answer(word, param);
    if (values.isEmpty())
        return {};
    // The same values go out under the word with its first letter changed: gprrx becomes nprrx.
    if (word == QLatin1String("gprrx") || word == QLatin1String("gprch") || word == QLatin1String("gprad"))
        return qMakePair(QLatin1Char('n') + word.mid(1), values);
    if (word == QLatin1String("gprcm"))
        return qMakePair(QStringLiteral("nprcm"),
                         QStringList{QStringLiteral("0"), QStringLiteral("0")} + values);
    if (word == QLatin1String("gprgr") && values.size() >= 4) {
        // The table's answer names its number twice; its notification once.
        QStringList told = values;
        told.removeAt(1);
        return qMakePair(QStringLiteral("nprgr"), told);
    }
    if (word == QLatin1String("gschg"))
        return qMakePair(QStringLiteral("nschg"), values);
    return {};
}

// Swaps the channel's main and backup tuning and returns the channel, the new tuning and the one
// it replaced. An empty list means nothing was changed.
QStringList EmulatorState::actuateBackup(const QString &rx, qint64 hz)
{
    if (!knownChannel(rx))
        return {};
    QStringList channel = m_answers.value(key(QStringLiteral("gprch"), rx));
    QStringList tuned = m_answers.value(key(QStringLiteral("gprrx"), rx));
    if (channel.size() < 11 || tuned.size() < 4)
        return {};
    // A frequency above zero passed in wins over the stored one, while group and channel still
    // come from the stored backup. A new receiver has -1 here, so without hz nothing happens until
    // a backup is set.
    const qint64 backup = hz > 0 ? hz : channel.at(7).toLongLong();
    if (backup <= 0)
        return {};
    // Saved before tuned is overwritten, since it becomes the new backup. With main
    // 513100000,00,00 and backup 520000000,01,05 the channel ends up on 520000000,01,05 and keeps
    // 513100000,00,00 as backup; a second call without hz swaps them back.
    const QStringList main{tuned.at(1), tuned.at(2), tuned.at(3)};
    tuned[1] = QString::number(backup);
    tuned[2] = channel.at(8).isEmpty() ? QStringLiteral("00") : channel.at(8);
    tuned[3] = channel.at(9).isEmpty() ? QStringLiteral("00") : channel.at(9);
    channel[6] = QStringLiteral("1");
    channel[7] = main.at(0);
    channel[8] = main.at(1);
    channel[9] = main.at(2);
    m_answers.insert(key(QStringLiteral("gprrx"), rx), tuned);
    m_answers.insert(key(QStringLiteral("gprch"), rx), channel);
    return {rx, tuned.at(1), tuned.at(2), tuned.at(3), channel.at(7), channel.at(8), channel.at(9)};
}
