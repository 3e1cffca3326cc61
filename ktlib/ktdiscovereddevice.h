#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace ktlib {

// One icon of a device description's icon list; url is absolute.
struct KtDeviceIcon
{
    QString mimeType;
    int width = 0;
    int height = 0;
    int depth = 0;
    QString url;
};

// A device found by the finder: what its search response and its description
// document said about it.
struct KtDiscoveredDevice
{
    QString deviceType;
    QString friendlyName;
    QString manufacturer;
    QString modelName;
    QString modelNumber;
    QString serialNumber;
    QString udn;          // "uuid:..." from the description
    QString usn;          // from the search response or announcement
    QString location;     // description URL
    QString ipAddress;    // IPv4 text of the sender, equal to the LOCATION host
    QString searchTarget; // ST or NT it answered
    int maxAgeSeconds = 0;
    QList<KtDeviceIcon> icons;

    QStringList iconUrls() const;
    // The presence key: UDN, else USN, else the address.
    QString key() const;
};

} // namespace ktlib

Q_DECLARE_METATYPE(ktlib::KtDiscoveredDevice)
