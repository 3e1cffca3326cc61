/*
 * Holds a named group of device pointers, capped at MaxDevices, and hands it to property readers
 * as a list of variants; changing the name or replacing the devices signals.
 */
#include "categorydevice.h"

#include "device.h"

CategoryDevice::CategoryDevice(QObject *parent)
    : QObject(parent)
{}

void CategoryDevice::setCategoryName(const QString &value)
{
    if (m_categoryName == value)
        return;
    m_categoryName = value;
    emit categoryDeviceChanged();
}

QVariant CategoryDevice::subDevice() const
{
    QVariantList list;
    list.reserve(m_devices.size());
    for (Device *device : m_devices)
        list.append(QVariant::fromValue(device));
    return list;
}

void CategoryDevice::setSubDevice(const QList<Device *> &devices)
{
    m_devices.clear();
    appendDevices(devices);
    emit categoryDeviceChanged();
}

void CategoryDevice::appendDevices(const QList<Device *> &devices)
{
    for (Device *device : devices) {
        // With 998 devices held and 5 given, the first 2 are appended and the rest are dropped
        // silently.
        if (m_devices.size() >= MaxDevices)
            break;
        m_devices.append(device);
    }
}
