// The program's own frequency writes to receiver channels, until answered.

#include "ownfrequencywrites.h"

#include "common/frequencyunits.h"
#include "model/multipointdata.h"

void OwnFrequencyWrites::note(const QString &ipAddress, const QString &rx, double mhz)
{
    // A second write to the same channel replaces the first, so only the newest frequency counts
    // as the program's own.
    m_writes.insert(MultiPointData::rssiKey(ipAddress, rx), mhz);
}

void OwnFrequencyWrites::forget(const QString &ipAddress, const QString &rx)
{
    m_writes.remove(MultiPointData::rssiKey(ipAddress, rx));
}

bool OwnFrequencyWrites::isOwn(const QString &ipAddress, const QString &rx, double mhz) const
{
    const auto found = m_writes.constFind(MultiPointData::rssiKey(ipAddress, rx));
    // The end check must come first: without an entry there is no value to read, and the answer is
    // false.
    return found != m_writes.constEnd() && FrequencyUnits::sameFrequency(found.value(), mhz);
}
