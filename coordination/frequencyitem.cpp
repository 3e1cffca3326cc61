/*
 * Holds one channel's entry in a coordination result and writes it as JSON for the saved plan. The
 * field setters compare first and emit the one shared signal only on a change, while copyFrom
 * writes the members directly and stays silent. The item's Channel is created with it and later
 * only refilled, so the pointer from channel() stays the same for the item's whole life. Limits on
 * names, stability and risk are applied at export alone; until then the members hold whatever they
 * were given.
 */
#include "frequencyitem.h"

#include "channel.h"
#include "coordinationjson.h"
#include "frequencyunits.h"

namespace {

// Characters the frequency-plan reader accepts in a channel name.
bool isChannelNameChar(QChar c)
{
    // The limit of 128 is needed because isLetterOrNumber is also true for letters such as é,
    // which the reader refuses.
    if (c.unicode() < 128 && c.isLetterOrNumber())
        return true;
    return c == QLatin1Char(' ') || c == QLatin1Char('#') || c == QLatin1Char('&') || c == QLatin1Char('+') ||
           c == QLatin1Char('-') || c == QLatin1Char('.') || c == QLatin1Char('_');
}

// Characters the frequency-plan reader accepts in a band name.
bool isBandNameChar(QChar c)
{
    return (c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char(' ');
}

} // namespace

// The channel is a child of the item, so QObject deletes it and the destructor needs no code for
// it.
FrequencyItem::FrequencyItem(QObject *parent)
    : QObject(parent)
    , m_channel(new Channel(this))
{}

FrequencyItem::~FrequencyItem() = default;

void FrequencyItem::setId(int value)
{
    if (m_id == value)
        return;
    m_id = value;
    emit frequencyItemChanged();
}

void FrequencyItem::setLock(bool value)
{
    if (m_lock == value)
        return;
    m_lock = value;
    emit frequencyItemChanged();
}

void FrequencyItem::setFrequency(double value)
{
    // Compared exactly, with no tolerance: even a tiny difference is stored and signalled.
    if (m_frequency == value)
        return;
    m_frequency = value;
    emit frequencyItemChanged();
}

void FrequencyItem::setRisk(int value)
{
    if (m_risk == value)
        return;
    m_risk = value;
    emit frequencyItemChanged();
}

void FrequencyItem::setModelName(const QString &value)
{
    if (m_modelName == value)
        return;
    m_modelName = value;
    emit frequencyItemChanged();
}

void FrequencyItem::setBandName(const QString &value)
{
    if (m_bandName == value)
        return;
    m_bandName = value;
    emit frequencyItemChanged();
}

void FrequencyItem::setModelBandName(const QString &value)
{
    if (m_modelBandName == value)
        return;
    m_modelBandName = value;
    emit frequencyItemChanged();
}

void FrequencyItem::setIdChannel(int value)
{
    if (m_idChannel == value)
        return;
    m_idChannel = value;
    emit frequencyItemChanged();
}

void FrequencyItem::setChannelName(const QString &value)
{
    if (m_channelName == value)
        return;
    m_channelName = value;
    emit frequencyItemChanged();
}

void FrequencyItem::setStability(int value)
{
    if (m_stability == value)
        return;
    m_stability = value;
    emit frequencyItemChanged();
}

QObject *FrequencyItem::channelObject() const
{
    return m_channel;
}

// Fills the existing channel instead of taking over source, which stays with the caller. The
// signal is sent without comparing contents, so setting an equal channel still notifies.
void FrequencyItem::setChannel(const Channel *source)
{
    if (!source || source == m_channel)
        return;
    m_channel->copyFrom(source);
    emit frequencyItemChanged();
}

void FrequencyItem::copyFrom(const FrequencyItem *other)
{
    if (!other || other == this)
        return;
    m_id = other->m_id;
    m_lock = other->m_lock;
    m_frequency = other->m_frequency;
    m_risk = other->m_risk;
    m_modelName = other->m_modelName;
    m_bandName = other->m_bandName;
    m_modelBandName = other->m_modelBandName;
    m_idChannel = other->m_idChannel;
    m_channelName = other->m_channelName;
    m_stability = other->m_stability;
    // Copies the contents, not the pointer; sharing the pointer would leave this item with a
    // channel that dies with other.
    m_channel->copyFrom(other->m_channel);
}

FrequencyItem *FrequencyItem::clone() const
{
    // The copy has no parent, so the caller must delete it or give it one.
    auto *copy = new FrequencyItem;
    copy->copyFrom(this);
    return copy;
}

QJsonObject FrequencyItem::convertToJsonObject() const
{
    // The reader takes stability 0 to 2 (a channel without a class counts as
    // standard, 1) and risk 0 to 4, and stricter names than the channel list.
    const int stability = (m_stability >= 0 && m_stability <= 2) ? m_stability : 1;
    QJsonObject object;
    object.insert(QStringLiteral("lock"), m_lock ? 1 : 0);
    object.insert(QStringLiteral("frequency"), FrequencyUnits::mhzToKhz(m_frequency));
    object.insert(QStringLiteral("model"), CoordinationJson::fitText(m_modelName, 16));
    object.insert(QStringLiteral("band"),
                  CoordinationJson::fitText(m_bandName, 16, isBandNameChar, QLatin1Char(' ')));
    // A negative channel id is written as 0.
    object.insert(QStringLiteral("ch_id"), qMax(0, m_idChannel));
    object.insert(QStringLiteral("ch_name"),
                  CoordinationJson::fitText(m_channelName, 8, isChannelNameChar, QLatin1Char('_')));
    // The default of -1 fails the range test above and is written as 1, while 0 and 2 go out
    // unchanged.
    object.insert(QStringLiteral("stability"), stability);
    object.insert(QStringLiteral("risk"), CoordinationJson::clampInt(m_risk, 0, 4));
    return object;
}

// Both items must be non-null. The comparison is strict and has no second key, so items equal in
// the column are less in neither direction, as sorting requires. Column 2 compares text by
// character code, which puts "Zeta" before "alpha".
bool FrequencyItem::lessThan(const FrequencyItem *a, const FrequencyItem *b, int column)
{
    switch (column) {
    case 0:
        return a->m_risk < b->m_risk;
    case 1:
        return a->m_frequency < b->m_frequency;
    case 2:
        return a->m_modelBandName < b->m_modelBandName;
    case 3:
        return a->m_stability < b->m_stability;
    default:
        return a->m_id < b->m_id;
    }
}
