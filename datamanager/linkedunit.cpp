#include "linkedunit.h"

#include "model/device.h"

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
