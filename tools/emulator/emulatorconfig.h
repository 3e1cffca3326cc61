#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Settings of one emulated device. Every address is a loopback address; the
// emulator refuses to start on anything outside 127.0.0.0/8.

// One bay of a charger unit.
struct EmulatorChargerBay
{
    int bay = 1;
    int status = 0;
    int err = 0;
    int chargeStatus = 0;
    int rate = 0;
    int time = 0;
};

// One charger unit of a charger.
struct EmulatorChargerUnit
{
    int number = 1;
    QString subMcu = QStringLiteral("1.00");
    int status = 0;
    int err = 0;
    QList<EmulatorChargerBay> bays;
};

// How the description document is served.
enum class EmulatorDescription
{
    Normal,
    HostDiffers, // LOCATION names another host than the responder (locationHost)
    Oversize,    // body above 64 KiB, sent without a length
    Slow,        // the body comes after slowDelayMs
    WithDtd,     // the document carries a DOCTYPE
    Chunked,     // a chunked body of hugeBodyBytes, streamed as it is read
    Deflate,     // "Content-Encoding: deflate": a small body inflating to hugeBodyBytes
    DeepNesting, // the device element sits inside nestingDepth unclosed elements
    ManyDevices, // the UDN carries the request's "n" query value (see sendAliveFlood)
};

// What "off" looks like from the network.
enum class EmulatorOffMode
{
    Refuse,     // the unit's network part stays up and refuses every connection at once
    Unanswered, // a unit without power behind a switch: connections are taken, nothing is answered
};

enum class EmulatorSsdpMode
{
    Off,
    Multicast, // joins the SSDP group on "lo" at ssdpPort, replies from the device address
    Unicast,   // listens on deviceAddress:ssdpPort (0: any free port)
};

struct EmulatorConfig
{
    QString modelName = QStringLiteral("KLV-QD6630"); // "KLV-QD6630", "KLV-Q7740" or "KLV-PWR6N"
    QString address = QStringLiteral("127.0.0.2");
    quint16 commandPort = 17300;

    // Receiver
    QString band = QStringLiteral("G1");
    QString mode = QStringLiteral("1");
    int channelCount = 2;
    int groupCount = 0;       // 0: by model (Lark 17, Wren 10)
    int channelsPerGroup = 0; // 0: by model (Lark 40, Wren 60)
    int nameMaxLength = 8;    // name length limit of sprch, after removing the quotes

    // Charger
    QList<EmulatorChargerUnit> chargerUnits; // empty: units 1 and 2 with two bays each
    QString chargerLabel = QStringLiteral("CHARGER1");

    // Network record
    QString macAddress; // empty: made from the address
    QString multicastGroup = QStringLiteral("225.0.0.100");
    quint16 multicastPort = 17000;
    QString deviceId = QStringLiteral("1");
    // When set ("127.0.0.1:17000"), notifications go unicast there instead of the group.
    QString notificationTarget;
    bool notificationHeader = false; // put "0000 00 " before notification words
    bool echoNotifications = false;  // send nprrx etc. after an accepted set command
    // A change made on the unit itself (a setting, its mute or battery, its
    // power) is notified unasked, as units do.
    bool notifyChanges = false;
    // A frequency off the band's grid (the band's step from the bottom of its
    // range) is refused like any invalid parameter.
    bool refuseOffGrid = true;
    EmulatorOffMode offMode = EmulatorOffMode::Refuse;

    // Network weather, all drawn from `seed` (and the unit's address), so a
    // run repeats: every reply comes a random time in [latencyMinMs,
    // latencyMaxMs] late (replies keep their order); of the unit's own UDP
    // notifications udpLossPercent are lost (never more than udpMaxLossRun in
    // a row) and udpReorderPercent are held back behind the next one (at most
    // udpReorderMaxMs).
    quint32 seed = 1;
    int latencyMinMs = 0;
    int latencyMaxMs = 0;
    int udpLossPercent = 0;
    int udpMaxLossRun = 3;
    int udpReorderPercent = 0;
    int udpReorderMaxMs = 300;

    // Timing
    int rebootSilenceMs = 1500;
    int spectrumIntervalMs = 20;
    // A receiver channel whose sweep moves only every slowSweepFactor-th
    // tick (a unit busy on that receiver); empty: none.
    QString slowSweepRx;
    int slowSweepFactor = 1;
    int walkTestIntervalMs = 1000;
    bool bodyWalkTest = false; // ruloc rx,1 starts nbwlk reports

    // Discovery
    EmulatorSsdpMode ssdpMode = EmulatorSsdpMode::Off;
    quint16 ssdpPort = 1900;
    QString searchTarget; // empty: the device library's device type
    QString announceAddress = QStringLiteral("239.255.255.250");
    quint16 announcePort = 1900;
    int maxAgeSeconds = 1800;
    quint16 httpPort = 0; // 0: any free port
    QString udn;          // empty: made from the address
    QString friendlyName;
    QString manufacturer = QStringLiteral("Brennick");
    QString descriptionModelName; // empty: modelName
    QString modelNumber;          // empty: band
    QStringList iconUrls{QStringLiteral("/icons/device48.png")};
    QString urlBase;
    EmulatorDescription description = EmulatorDescription::Normal;
    QString locationHost = QStringLiteral("127.0.0.1"); // for HostDiffers
    int slowDelayMs = 8000;
    qint64 hugeBodyBytes = 100LL * 1024 * 1024; // Chunked, Deflate
    int nestingDepth = 9000;                    // DeepNesting

    bool isCharger() const;
    bool isWren() const;
    // The settings with the unit's identity made from its first address
    // where it is not given: MAC (also its serial number), UDN and friendly
    // name. A unit keeps them when it reboots or moves to another address.
    EmulatorConfig withIdentity() const;
};
