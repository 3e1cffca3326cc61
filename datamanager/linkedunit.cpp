#include "linkedunit.h"

#include "model/device.h"
#include "model/devicelist.h"

namespace {
QString comparable(const QString &address, AddressMatch match)
{
    switch (match) {
    case AddressMatch::Exact:
        return address;
    case AddressMatch::Trimmed:
        return address.trimmed();
    case AddressMatch::TrimmedAnyCase:
        return address.trimmed().toLower();
    }
    return address;
}
} // namespace

Device *linkedUnitAt(const QList<Device *> &units, const QString &address, AddressMatch match)
{
    const QString wanted = comparable(address, match);
    for (Device *unit : units) {
        if (unit->matchedStatus() && comparable(unit->ipAddress(), match) == wanted)
            return unit;
    }
    return nullptr;
}

Device *linkedUnitAt(const DeviceList &list, const QString &address, AddressMatch match)
{
    // The index holds every unit whose address equals this one but for blanks
    // and case, the loosest match; the match asked for picks among them.
    return linkedUnitAt(list.unitsAtAddress(address), address, match);
}
