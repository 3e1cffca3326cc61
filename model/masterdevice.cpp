/*
 * Passes each new value to assign in the header, which stores and signals it only when it differs.
 * Bounds are taken as given, with no check of a start against its end, so callers must supply
 * sensible pairs.
 */
#include "masterdevice.h"

MasterDevice::MasterDevice(QObject *parent)
    : QObject(parent)
{}

void MasterDevice::setId(int value)
{
    assign(m_id, value);
}

void MasterDevice::setDeviceName(const QString &value)
{
    assign(m_deviceName, value);
}

void MasterDevice::setRobustStart(double value)
{
    assign(m_robustStart, value);
}

void MasterDevice::setRobustEnd(double value)
{
    assign(m_robustEnd, value);
}

void MasterDevice::setStandardStart(double value)
{
    assign(m_standardStart, value);
}

void MasterDevice::setStandardEnd(double value)
{
    assign(m_standardEnd, value);
}

void MasterDevice::setMoreFrequencyStart(double value)
{
    assign(m_moreFrequencyStart, value);
}

void MasterDevice::setMoreFrequencyEnd(double value)
{
    assign(m_moreFrequencyEnd, value);
}
