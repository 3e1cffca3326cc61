/*
 * Describes one TV channel with its band edges and its selected state, and writes it as JSON for
 * the coordination input. Setters store and signal only a real change, passing a field code so
 * that a listener can tell an edge or selection change from the rest. For the edges a change must
 * exceed a small tolerance. copyFrom bypasses both the signal and the tolerance, so a copy has
 * exactly the edges of its source.
 */
#include "frequencytvchannel.h"

#include "frequencyunits.h"

#include <QtMath>

namespace {

// In MHz, so 1 kHz.
constexpr double EdgeTolerance = 0.001;

} // namespace

FrequencyTVChannel::FrequencyTVChannel(QObject *parent)
    : QObject(parent)
{}

void FrequencyTVChannel::setSelect(bool value)
{
    if (m_select == value)
        return;
    m_select = value;
    emit frequencyTVChannelChanged(FieldSelect);
}

void FrequencyTVChannel::setTvID(int value)
{
    if (m_tvID == value)
        return;
    m_tvID = value;
    emit frequencyTVChannelChanged(FieldOther);
}

void FrequencyTVChannel::setTvChNo(int value)
{
    if (m_tvChNo == value)
        return;
    m_tvChNo = value;
    emit frequencyTVChannelChanged(FieldOther);
}

void FrequencyTVChannel::setTvChannel(const QString &value)
{
    if (m_tvChannel == value)
        return;
    m_tvChannel = value;
    emit frequencyTVChannelChanged(FieldOther);
}

void FrequencyTVChannel::setCountryCode(const QString &value)
{
    if (m_countryCode == value)
        return;
    m_countryCode = value;
    emit frequencyTVChannelChanged(FieldOther);
}

void FrequencyTVChannel::setZipCode(int value)
{
    if (m_zipCode == value)
        return;
    m_zipCode = value;
    emit frequencyTVChannelChanged(FieldOther);
}

void FrequencyTVChannel::setFreStart(double value)
{
    // Written as a negated "greater than" so that NaN is refused too: every comparison with NaN is
    // false, and the method returns. From 470.0, a value of 470.0005 is ignored and 470.002 is
    // stored. The comparison is with the stored edge, so small steps take effect once their sum
    // exceeds the tolerance.
    if (!(qAbs(m_freStart - value) > EdgeTolerance))
        return;
    m_freStart = value;
    emit frequencyTVChannelChanged(FieldStart);
}

void FrequencyTVChannel::setFreEnd(double value)
{
    // The same test as in setFreStart, again keeping NaN out. Nothing here checks that the end
    // lies above the start.
    if (!(qAbs(m_freEnd - value) > EdgeTolerance))
        return;
    m_freEnd = value;
    emit frequencyTVChannelChanged(FieldEnd);
}

void FrequencyTVChannel::setIm(bool value)
{
    if (m_im == value)
        return;
    m_im = value;
    emit frequencyTVChannelChanged(FieldOther);
}

void FrequencyTVChannel::copyFrom(const FrequencyTVChannel *other)
{
    if (!other || other == this)
        return;
    m_select = other->m_select;
    m_tvID = other->m_tvID;
    m_tvChNo = other->m_tvChNo;
    m_tvChannel = other->m_tvChannel;
    m_countryCode = other->m_countryCode;
    m_zipCode = other->m_zipCode;
    m_freStart = other->m_freStart;
    m_freEnd = other->m_freEnd;
    m_im = other->m_im;
}

FrequencyTVChannel *FrequencyTVChannel::clone() const
{
    // Created without a parent; the caller owns it.
    auto *copy = new FrequencyTVChannel;
    copy->copyFrom(this);
    return copy;
}

QJsonObject FrequencyTVChannel::convertToJsonObject() const
{
    QJsonObject range;
    // The members are in MHz, the file takes kHz.
    range.insert(QStringLiteral("start"), FrequencyUnits::mhzToKhz(m_freStart));
    range.insert(QStringLiteral("end"), FrequencyUnits::mhzToKhz(m_freEnd));

    QJsonObject object;
    object.insert(QStringLiteral("exclude"), m_select ? 1 : 0);
    object.insert(QStringLiteral("tvch_no"), m_tvChNo);
    object.insert(QStringLiteral("freq_range"), range);
    object.insert(QStringLiteral("imd_source"), m_im ? 1 : 0);
    object.insert(QStringLiteral("region"), m_countryCode);
    object.insert(QStringLiteral("zip_code"), m_zipCode);
    // The number its row bears in the Exclusions window.
    object.insert(QStringLiteral("tv_id"), m_tvID);
    return object;
}

bool FrequencyTVChannel::lessThan(const FrequencyTVChannel *a, const FrequencyTVChannel *b, int column)
{
    // Edges are compared exactly here, not with EdgeTolerance. Near-equality does not carry over:
    // 470.0 and 470.0008 would count as equal, as would 470.0008 and 470.0016, but not the first
    // and last, and sorting needs a consistent order. Channels with the same start are ordered by
    // their end.
    if (column == 1) {
        if (a->m_freStart != b->m_freStart)
            return a->m_freStart < b->m_freStart;
        return a->m_freEnd < b->m_freEnd;
    }
    return a->m_tvID < b->m_tvID;
}
