#pragma once

#include "model/device.h"

// The network and time-server settings of a found device, taken over by a
// unit (matching) or by a new unit made from the found device.
inline void copyNetworkSettings(Device *unit, const Device *found)
{
    unit->setIpMode(found->ipMode());
    unit->setIpSubnetMask(found->ipSubnetMask());
    unit->setIpGatewayAddress(found->ipGatewayAddress());
    unit->setRemotePortNumber(found->remotePortNumber());
    unit->setRemoteNotification(found->remoteNotification());
    unit->setRemoteAudioLevel(found->remoteAudioLevel());
    unit->setRemoteChargeRateNotification(found->remoteChargeRateNotification());
    unit->setRemoteChargeTimeNotification(found->remoteChargeTimeNotification());
    unit->setRemoteMulticastIPAddress(found->remoteMulticastIPAddress());
    unit->setRemoteMulticastPortNumber(found->remoteMulticastPortNumber());
    unit->setSyslogEnable(found->syslogEnable());
    unit->setAllowDiscoveryEnable(found->allowDiscoveryEnable());
    unit->setNtpEnable(found->ntpEnable());
    unit->setNtpServerAddress(found->ntpServerAddress());
    unit->setNtpPortNumber(found->ntpPortNumber());
    unit->setNtpTimeZone(found->ntpTimeZone());
    unit->setNtpDaylightSavingTime(found->ntpDaylightSavingTime());
    unit->setNtpStartDate(found->ntpStartDate());
    unit->setNtpStartTime(found->ntpStartTime());
    unit->setNtpEndDate(found->ntpEndDate());
    unit->setNtpEndTime(found->ntpEndTime());
}
