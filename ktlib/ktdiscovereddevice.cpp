/*
 * Collects the icons' addresses in icon order and picks the first non-empty identifier as a
 * device's key.
 */
#include "ktdiscovereddevice.h"

namespace ktlib {

QStringList KtDiscoveredDevice::iconUrls() const
{
    QStringList urls;
    for (const KtDeviceIcon &icon : icons)
        urls << icon.url;
    return urls;
}

QString KtDiscoveredDevice::key() const
{
    if (!udn.isEmpty())
        return udn;
    if (!usn.isEmpty())
        return usn;
    return ipAddress;
}

} // namespace ktlib
