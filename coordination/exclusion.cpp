/*
 * Keeps one exclusion row, reports its changes, copies it, writes it as JSON and orders it against
 * other rows. The setters all emit the same signal, and only when the value really differs,
 * whereas copying writes the fields directly. The JSON form goes through the shared coordination
 * helpers, which fit the texts and build the frequency range.
 */
#include "exclusion.h"

#include "coordinationjson.h"
#include "frequencyunits.h"

const QString Exclusion::SymbolUser = QStringLiteral("E");
const QString Exclusion::SymbolTV = QStringLiteral("T");
const QString Exclusion::SymbolUserScan = QStringLiteral("S");

Exclusion::Exclusion(QObject *parent)
    : QObject(parent)
{}

void Exclusion::setId(int value)
{
    // Returning on an equal value keeps a binding that writes the same value back from triggering
    // another round of signals.
    if (m_id == value)
        return;
    m_id = value;
    emit exclusionChanged();
}

void Exclusion::setSymbolType(const QString &value)
{
    if (m_symbolType == value)
        return;
    m_symbolType = value;
    emit exclusionChanged();
}

void Exclusion::setChecked(bool value)
{
    if (m_checked == value)
        return;
    m_checked = value;
    emit exclusionChanged();
}

void Exclusion::setExclusionName(const QString &value)
{
    if (m_exclusionName == value)
        return;
    m_exclusionName = value;
    emit exclusionChanged();
}

void Exclusion::setFrequencyType(int value)
{
    if (m_frequencyType == value)
        return;
    m_frequencyType = value;
    emit exclusionChanged();
}

void Exclusion::setFreqStart(double value)
{
    // The comparison is exact, so even a tiny difference counts as a change and is signalled.
    if (m_freqStart == value)
        return;
    m_freqStart = value;
    emit exclusionChanged();
}

void Exclusion::setFreqEnd(double value)
{
    if (m_freqEnd == value)
        return;
    m_freqEnd = value;
    emit exclusionChanged();
}

void Exclusion::setIm(bool value)
{
    if (m_im == value)
        return;
    m_im = value;
    emit exclusionChanged();
}

void Exclusion::setModelProfile(const QString &value)
{
    if (m_modelProfile == value)
        return;
    m_modelProfile = value;
    emit exclusionChanged();
}

void Exclusion::setNote(const QString &value)
{
    if (m_note == value)
        return;
    m_note = value;
    emit exclusionChanged();
}

void Exclusion::copyFrom(const Exclusion *other)
{
    if (!other || other == this)
        return;
    // A field added to the class must be added here too, or clone() would lose it.
    m_id = other->m_id;
    m_symbolType = other->m_symbolType;
    m_checked = other->m_checked;
    m_exclusionName = other->m_exclusionName;
    m_frequencyType = other->m_frequencyType;
    m_freqStart = other->m_freqStart;
    m_freqEnd = other->m_freqEnd;
    m_im = other->m_im;
    m_modelProfile = other->m_modelProfile;
    m_note = other->m_note;
}

Exclusion *Exclusion::clone() const
{
    // The copy has no parent, so the caller must delete it or give it one.
    auto *copy = new Exclusion;
    copy->copyFrom(this);
    return copy;
}

QJsonObject Exclusion::convertToJsonObject() const
{
    // The reader accepts -1, 0 and 1 as type; every other range code is a range.
    const int type = (m_frequencyType == 0 || m_frequencyType == -1) ? m_frequencyType : 1;
    // The reduced type is passed, not the stored one: a stored 3 is written as 1 and keeps its
    // end, while 0 gets the end -1 even if m_freqEnd holds a frequency.
    const QJsonObject range = CoordinationJson::bandRange(type, FrequencyUnits::mhzToKhz(m_freqStart),
                                                          FrequencyUnits::mhzToKhz(m_freqEnd));

    QJsonObject object;
    object.insert(QStringLiteral("enabled"), m_checked ? 1 : 0);
    object.insert(QStringLiteral("name"), CoordinationJson::fitText(m_exclusionName, 30));
    object.insert(QStringLiteral("turning_type"), type);
    object.insert(QStringLiteral("freq_range"), range);
    object.insert(QStringLiteral("imd_source"), m_im ? 1 : 0);
    object.insert(QStringLiteral("symbol_type"), m_symbolType);
    object.insert(QStringLiteral("note"), CoordinationJson::fitText(m_note, 30));
    return object;
}

// Both rows must be non-null, as they are read without a test.
bool Exclusion::lessThan(const Exclusion *a, const Exclusion *b, int column)
{
    switch (column) {
    case 0:
        // Symbols compare as text, so rows group as "E", "S", "T", and the id decides only inside
        // a group.
        if (a->m_symbolType != b->m_symbolType)
            return a->m_symbolType < b->m_symbolType;
        return a->m_id < b->m_id;
    case 1:
        return a->m_exclusionName < b->m_exclusionName;
    case 2:
        return a->m_frequencyType < b->m_frequencyType;
    case 3:
        return a->m_freqStart < b->m_freqStart;
    case 4:
        return a->m_freqEnd < b->m_freqEnd;
    case 5:
        // Rows without the flag come first; two equal flags give false in both directions, as a
        // strict order needs.
        return !a->m_im && b->m_im;
    default:
        return a->m_id < b->m_id;
    }
}

bool Exclusion::compare(const Exclusion *a, const Exclusion *b, int column, bool ascending)
{
    // Descending order swaps the arguments instead of negating the result: negation would report
    // equal rows as less than each other, which breaks the strict ordering that sort algorithms
    // such as std::sort rely on.
    return ascending ? lessThan(a, b, column) : lessThan(b, a, column);
}
