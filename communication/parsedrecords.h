#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

// Records that the connection controller's reply parsers fill. Every member
// holds its "before parsing" value until a parse succeeds.

// Receiver network settings (gnetw).
struct NetworkInfo
{
    int ipMode = 0;
    QString ipAddress = QStringLiteral("0.0.0.0");
    QString subnetMask = QStringLiteral("0.0.0.0");
    QString gateway = QStringLiteral("0.0.0.0");
    QString macAddress = QStringLiteral("00-00-00-00-00-00-00");
    bool allowDiscovery = false;
    bool remoteNotification = false;
    bool remoteAudioLevel = false;
    QString multicastAddress = QStringLiteral("0.0.0.0");
    int multicastPort = 0;
    int ntpEnable = 0;
    QString ntpServer = QStringLiteral("0.0.0.0");
    int ntpPort = 0;
    int timeZone = 0; // index 0..52: "-12:00" is 0, "+00:00" is 24, one per half hour
    int daylightSaving = 0;
    QDate dstStartDate; // month and day matter; the year is a leap year
    QTime dstStartTime;
    QDate dstEndDate;
    QTime dstEndTime;
    int deviceId = 0;
};

// Charger network settings (gnetw of a charger): the receiver's third flag is
// replaced by the two charge notification flags.
struct NetworkInfoCharger
{
    int ipMode = 0;
    QString ipAddress = QStringLiteral("0.0.0.0");
    QString subnetMask = QStringLiteral("0.0.0.0");
    QString gateway = QStringLiteral("0.0.0.0");
    QString macAddress = QStringLiteral("00-00-00-00-00-00-00");
    bool allowDiscovery = false;
    bool remoteNotification = false;
    bool chargeRateNotification = false;
    bool chargeTimeNotification = false;
    QString multicastAddress = QStringLiteral("0.0.0.0");
    int multicastPort = 0;
    int ntpEnable = 0;
    QString ntpServer = QStringLiteral("0.0.0.0");
    int ntpPort = 0;
    int timeZone = 0;
    int daylightSaving = 0;
    QDate dstStartDate;
    QTime dstStartTime;
    QDate dstEndDate;
    QTime dstEndTime;
    int deviceId = 0;
};

// Receiver versions (gveri): 0 firmware, 1 MCU, 2 DSP, 3 FPGA, 4 and 5 as sent.
struct VersionInfo
{
    QString ver[6];
};

// One charger unit of a charger's version reply.
struct ChargerVersionEntry
{
    int chargerNo = 0;
    QString subMcuVersion;
};

// Charger versions (gveri of a charger).
struct VersionInfoCharger
{
    QString text0;
    QString mcuVersion;
    int chargerCount = 0; // as announced by the device
    QList<ChargerVersionEntry> chargers;
};

// One bay of a charger unit (gschg, nschg).
struct ChargerPortEntry
{
    int portNumber = 0;
    int portStatus = 0;
    int errStatus = 0;
    int chargeStatus = 0;
    int chargeRate = 0;
    int chargeTime = 0;
};

// One charger unit with its bays (gschg, nschg).
struct ChargerStatusEntry
{
    int chargerNo = 0;
    int chargerStatus = 0;
    int errStatus = 0;
    int numPorts = 0;
    QList<ChargerPortEntry> ports;
};
