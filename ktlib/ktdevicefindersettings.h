#pragma once

#include <QHostAddress>
#include <QString>
#include <QStringList>

namespace ktlib {

// The device type the finder searches for by default.
extern const char *const KT_DEVICE_TYPE;
// The SSDP multicast group and port.
extern const char *const KT_SSDP_GROUP;
constexpr quint16 KT_SSDP_PORT = 1900;

// How and where the finder searches. The library reads no environment or
// application settings of its own: its owner fills this record.
struct KtDeviceFinderSettings
{
    KtDeviceFinderSettings();

    QString searchTarget;       // ST of the M-SEARCH; responses with another ST are dropped
    QHostAddress searchAddress; // the group, or a unicast test target
    quint16 searchPort = KT_SSDP_PORT;
    QHostAddress bindAddress;   // local address of the search socket (AnyIPv4 by default)
    QString multicastInterface; // interface name for multicast ("lo"); empty: system choice
    int multicastTtl = 2;

    bool listenAnnouncements = true; // NOTIFY alive / byebye
    QHostAddress announceGroup;
    quint16 announcePort = KT_SSDP_PORT;

    int searchIntervalMs = 120000;
    int searchCopies = 3;
    int searchCopyGapMs = 100;
    // A search that brought at least busySearchAnswers answers, new devices
    // among them, may have lost some of its answers in the socket: it is
    // repeated after repeatSearchDelayMs, at most maxSearchRepeats times,
    // while a repeat still brings new devices.
    int busySearchAnswers = 64;
    int repeatSearchDelayMs = 1500;
    int maxSearchRepeats = 4;
    int descriptionTimeoutMs = 5000;
    qint64 maxDescriptionBytes = 64 * 1024;
    // Element nesting deeper than this refuses a description.
    int maxDescriptionDepth = 32;
    // Bounds against a host announcing endless devices: devices kept, and
    // descriptions fetched at the same time (further announcements wait for
    // a later search).
    int maxKnownDevices = 1000;
    int maxConcurrentFetches = 16;
    // A device not seen for this long is removed. 0: max(max-age, 2 searches + 10 s).
    int absenceTimeoutMs = 0;
    // Model names (compared trimmed, case-insensitive) that are reported; empty: all.
    QStringList acceptedModels;
};

} // namespace ktlib
