#pragma once

#include "common/trace.h"
#include "model/device.h"

#include <QList>
#include <QString>

// The address, notification, multicast, time-server, daylight-saving and
// identifier fields that the network replies of receivers and chargers share,
// written into the unit. replyAddress is the address the reply came from: it
// stays the unit's address. A reply naming another address is not allowed to
// point the unit (and everything that follows it: queries, its notification
// receiver, matching) at another host; that field is ignored and traced.
template <typename NetworkRecord>
void applySharedNetworkFields(Device *device, const NetworkRecord &info, const QString &replyAddress)
{
    device->setIpMode(info.ipMode);
    const QString reported = info.ipAddress.trimmed();
    if (reported == replyAddress.trimmed())
        device->setIpAddress(info.ipAddress);
    else
        SPL_TRACE << "network reply of " << replyAddress << " names the address " << reported
                  << ": ignored, the unit keeps the address it answered from";
    device->setIpGatewayAddress(info.gateway);
    device->setIpSubnetMask(info.subnetMask);
    device->setMacAddress(info.macAddress);
    device->setAllowDiscoveryEnable(info.allowDiscovery);
    device->setRemoteNotification(info.remoteNotification);
    device->setRemoteMulticastIPAddress(info.multicastAddress);
    device->setRemoteMulticastPortNumber(info.multicastPort);
    device->setNtpEnable(info.ntpEnable != 0);
    device->setNtpServerAddress(info.ntpServer);
    device->setNtpPortNumber(info.ntpPort);
    device->setNtpTimeZone(info.timeZone);
    device->setNtpDaylightSavingTime(info.daylightSaving != 0);
    device->setNtpStartDate(info.dstStartDate.toString(QStringLiteral("MM/dd")));
    device->setNtpStartTime(info.dstStartTime.toString(QStringLiteral("HH:mm")));
    device->setNtpEndDate(info.dstEndDate.toString(QStringLiteral("MM/dd")));
    device->setNtpEndTime(info.dstEndTime.toString(QStringLiteral("HH:mm")));
    device->setDeviceID(info.deviceId);
}

// Reads a network reply with parse into the unit: the shared fields, then
// what writeOwn takes from the record. False (and traced as kind) when the
// reply cannot be read; the unit is left as it was.
template <typename NetworkRecord, typename WriteOwn>
bool readNetworkReply(bool (*parse)(const QList<QString> &, NetworkRecord &), const char *kind,
                      Device *device, const QList<QString> &values, const QString &replyAddress,
                      WriteOwn writeOwn)
{
    NetworkRecord info;
    if (!parse(values, info)) {
        SPL_TRACE << "#, parse " << kind << " err";
        return false;
    }
    applySharedNetworkFields(device, info, replyAddress);
    writeOwn(info);
    return true;
}
