/*
 * Copies settings one by one from a found device or channel into an existing one, leaving the
 * source unchanged. The two functions are independent: the first handles values of the unit as a
 * whole, the second a single channel, so a caller copies the channels pair by pair. Both pointers
 * must be valid, as neither function tests them. A setting without a line here keeps the target's
 * own value, so a new one has to be added by hand.
 */
#pragma once

#include "model/channel.h"
#include "model/device.h"

// The network and time-server settings of a found device, taken over by a
// unit (matching) or by a new unit made from the found device.
inline void copyNetworkSettings(Device *unit, const Device *found)
{
    unit->setIpMode(found->ipMode());
    // Mask and gateway are taken over but the IP address is not; a caller that wants the found
    // address must set it itself.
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

// The receiving, audio, backup and transmitter settings of a found device's
// channel, taken over by a unit's channel.
inline void copyReceiverChannelSettings(Channel *channel, const Channel *source)
{
    // Group and channel, the backup and the transmitter's frequency are copied, but there is no
    // call for the channel's own frequency. The caller has to deal with that one separately.
    channel->setGroup(source->group());
    channel->setChannel(source->channel());
    channel->setReceiverLevel(source->receiverLevel());
    channel->setSquelchAuto(source->squelchAuto());
    channel->setAutoThreshold(source->autoThreshold());
    channel->setManualThresholdLevel(source->manualThresholdLevel());
    channel->setBackupFrequency(source->backupFrequency());
    channel->setFrequencyBackup(source->frequencyBackup());
    channel->setGroupBackup(source->groupBackup());
    channel->setChannelBackup(source->channelBackup());
    channel->setAfMeter(source->afMeter());
    channel->setFrequencyTX(source->frequencyTX());
    channel->setChannelNameTX(source->channelNameTX());
    channel->setMicInstTx(source->micInstTx());
    channel->setRfPower(source->rfPower());
    channel->setGain(source->gain());
    channel->setSens(source->sens());
    channel->setHpf(source->hpf());
    channel->setLock(source->lock());
    channel->setBattery(source->battery());
    channel->setAES256(source->aES256());
}
