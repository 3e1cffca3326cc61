// The outcomes of the Deploy's frequency writes.

#include "frequencysendrecord.h"

void FrequencySendRecord::begin()
{
    // Cleared only when nothing waits: outstanding writes still report by their index in this
    // list.
    if (m_waiting == 0)
        m_outcomes.clear();
    m_starting = true;
}

int FrequencySendRecord::addWrite(const QVariantMap &entry)
{
    ++m_waiting;
    m_outcomes.append(entry);
    return m_outcomes.size() - 1;
}

bool FrequencySendRecord::finishSending()
{
    m_starting = false;
    if (m_waiting != 0 || m_outcomes.isEmpty())
        return false;
    // Adds a place for the closing outcome with index -1, which noteOutcome() counts down. Two
    // writes that failed at once bring the count to 0, this makes it 1, and the closing call
    // returns it to 0 and yields the result.
    ++m_waiting;
    return true;
}

bool FrequencySendRecord::noteOutcome(int index, const QString &outcome, bool *allWritten)
{
    --m_waiting;
    if (index >= 0 && index < m_outcomes.size()) {
        QVariantMap entry = m_outcomes.at(index).toMap();
        entry.insert(QStringLiteral("outcome"), outcome);
        m_outcomes[index] = entry;
    }
    // While channels are still being sent, a count of 0 is not the end, as more writes may follow.
    if (m_waiting > 0 || m_starting)
        return false;
    bool written = true;
    for (const QVariant &entry : qAsConst(m_outcomes))
        written =
            written && entry.toMap().value(QStringLiteral("outcome")).toString() == QLatin1String("written");
    *allWritten = written;
    return true;
}

bool FrequencySendRecord::waitsOn(const QString &address) const
{
    if (m_waiting <= 0)
        return false;
    const QString wanted = address.trimmed();
    for (const QVariant &entry : m_outcomes) {
        const QVariantMap map = entry.toMap();
        if (map.value(QStringLiteral("ip")).toString() == wanted &&
            map.value(QStringLiteral("outcome")).toString().isEmpty())
            return true;
    }
    return false;
}

bool FrequencySendRecord::takeRefusalTold()
{
    const bool told = m_refusalTold;
    // Reading clears the flag, so one told refusal suppresses one report.
    m_refusalTold = false;
    return told;
}
