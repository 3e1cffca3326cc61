/*
 * Fills in the default search record, with one SSDP group serving both the searches sent and the
 * announcements heard.
 */
#include "ktdevicefindersettings.h"

namespace ktlib {

const char *const KT_DEVICE_TYPE = "urn:schemas-brennick-com:device:WirelessAudioDevice:1";
const char *const KT_SSDP_GROUP = "239.255.255.250";

KtDeviceFinderSettings::KtDeviceFinderSettings()
    : searchTarget(QString::fromLatin1(KT_DEVICE_TYPE))
    , searchAddress(QString::fromLatin1(KT_SSDP_GROUP))
    , bindAddress(QHostAddress::AnyIPv4)
    , announceGroup(QString::fromLatin1(KT_SSDP_GROUP))
{}

} // namespace ktlib
