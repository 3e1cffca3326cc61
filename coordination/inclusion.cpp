/*
 * Stores the fields of one inclusion and turns them into the JSON form of the settings file. The
 * setters keep values as given and signal only on a real change; limiting to what the file accepts
 * happens in convertToJsonObject, so the object itself may hold values that are never written.
 * copyFrom and clone duplicate the raw fields, and compare builds on lessThan to order a table in
 * either direction.
 */
#include "inclusion.h"

#include "coordinationjson.h"
#include "frequencyunits.h"

Inclusion::Inclusion(QObject *parent)
    : QObject(parent)
{}

void Inclusion::setId(int value)
{
    if (m_id == value)
        return;
    m_id = value;
    emit inclusionChanged();
}

void Inclusion::setInclusionNumber(int value)
{
    if (m_inclusionNumber == value)
        return;
    m_inclusionNumber = value;
    emit inclusionChanged();
}

void Inclusion::setName(const QString &value)
{
    if (m_name == value)
        return;
    m_name = value;
    emit inclusionChanged();
}

void Inclusion::setFreqType(int value)
{
    if (m_freqType == value)
        return;
    m_freqType = value;
    emit inclusionChanged();
}

// Out-of-range channels are kept here; 100, for example, is written to the file as -1.
void Inclusion::setTvCh(int value)
{
    if (m_tvCh == value)
        return;
    m_tvCh = value;
    emit inclusionChanged();
}

void Inclusion::setFreqStart(double value)
{
    // An exact comparison is enough, as it only filters out setting the same value again.
    if (m_freqStart == value)
        return;
    m_freqStart = value;
    emit inclusionChanged();
}

void Inclusion::setFreqEnd(double value)
{
    if (m_freqEnd == value)
        return;
    m_freqEnd = value;
    emit inclusionChanged();
}

void Inclusion::setChecked(bool value)
{
    if (m_checked == value)
        return;
    m_checked = value;
    emit inclusionChanged();
}

void Inclusion::setNote(const QString &value)
{
    if (m_note == value)
        return;
    m_note = value;
    emit inclusionChanged();
}

// Fields are assigned directly instead of through the setters, which would signal once for each
// changed field.
void Inclusion::copyFrom(const Inclusion *other)
{
    if (!other || other == this)
        return;
    m_id = other->m_id;
    m_inclusionNumber = other->m_inclusionNumber;
    m_name = other->m_name;
    m_freqType = other->m_freqType;
    m_tvCh = other->m_tvCh;
    m_freqStart = other->m_freqStart;
    m_freqEnd = other->m_freqEnd;
    m_checked = other->m_checked;
    m_note = other->m_note;
}

// The copy has no parent, so it belongs to the caller.
Inclusion *Inclusion::clone() const
{
    auto *copy = new Inclusion;
    copy->copyFrom(this);
    return copy;
}

QJsonObject Inclusion::convertToJsonObject() const
{
    // The file knows TV channels 1 to 99 or -1 for none; a new inclusion
    // holds 0 until the user picks a channel.
    const int tvCh = (m_tvCh >= 1 && m_tvCh <= 99) ? m_tvCh : -1;
    // Only 0 and -1 pass unchanged; every other type becomes 1, so a stored 5 is written as 1. The
    // range below is built from this adjusted type, which keeps it consistent with "turning_type".
    const int type = (m_freqType == 0 || m_freqType == -1) ? m_freqType : 1;
    const QJsonObject range = CoordinationJson::bandRange(type, FrequencyUnits::mhzToKhz(m_freqStart),
                                                          FrequencyUnits::mhzToKhz(m_freqEnd));

    QJsonObject object;
    // A negative id is written as 0.
    object.insert(QStringLiteral("id"), qMax(0, m_id));
    object.insert(QStringLiteral("name"), CoordinationJson::fitText(m_name, 20));
    object.insert(QStringLiteral("tvch_no"), tvCh);
    object.insert(QStringLiteral("turning_type"), type);
    object.insert(QStringLiteral("freq_range"), range);
    object.insert(QStringLiteral("note"), CoordinationJson::fitText(m_note, 30));
    object.insert(QStringLiteral("enabled"), m_checked ? 1 : 0);
    return object;
}

bool Inclusion::lessThan(const Inclusion *a, const Inclusion *b, int column)
{
    switch (column) {
    case 1:
        // QString's operator compares character codes, so upper-case "Z" sorts before lower-case
        // "a".
        return a->m_name < b->m_name;
    case 2:
        return a->m_freqType < b->m_freqType;
    case 3:
        return a->m_tvCh < b->m_tvCh;
    case 4:
        return a->m_freqStart < b->m_freqStart;
    case 5:
        return a->m_freqEnd < b->m_freqEnd;
    default:
        return a->m_inclusionNumber < b->m_inclusionNumber;
    }
}

bool Inclusion::compare(const Inclusion *a, const Inclusion *b, int column, bool ascending)
{
    // Swapping the arguments keeps equal entries unordered in both directions, as sorting
    // requires; negating lessThan would not.
    return ascending ? lessThan(a, b, column) : lessThan(b, a, column);
}
