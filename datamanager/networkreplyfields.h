#pragma once

#include "model/device.h"

#include <QString>

// The address, notification, multicast, time-server, daylight-saving and
// identifier fields that the network replies of receivers and chargers share,
// written into the unit.
template <typename NetworkRecord>
void applySharedNetworkFields(Device *device, const NetworkRecord &info)
{
    device->setIpMode(info.ipMode);
    device->setIpAddress(info.ipAddress);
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
