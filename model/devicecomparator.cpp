#include "devicecomparator.h"

#include "device.h"

#include <QHostAddress>

namespace {

template <typename T>
bool ordered(const T &a, const T &b, bool ascending)
{
    return ascending ? a < b : b < a;
}

QString modelBandKey(const Device *device)
{
    return device->modelName() + QLatin1Char('(') + device->bandName() + QLatin1Char(')');
}

// An address that does not read as IPv4 counts as 0.
quint32 ipKey(const Device *device)
{
    return QHostAddress(device->ipAddress().trimmed()).toIPv4Address();
}

} // namespace

bool DeviceComparator::operator()(const Device *a, const Device *b) const
{
    if (!a || !b) // a missing device counts as the smallest key
        return ordered(a != nullptr, b != nullptr, ascending);
    switch (column) {
    case 1:
        return ordered(modelBandKey(a), modelBandKey(b), ascending);
    case 2:
        return ordered(ipKey(a), ipKey(b), ascending);
    default:
        return ordered(a->deviceID(), b->deviceID(), ascending);
    }
}
