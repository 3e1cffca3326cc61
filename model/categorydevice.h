#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

class Device;

// One group of the category view: the devices of one device type, in the
// order of the list they were taken from. A category does not own its devices.
class CategoryDevice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString categoryName READ categoryName WRITE setCategoryName NOTIFY categoryDeviceChanged)
    Q_PROPERTY(QVariant subDevice READ subDevice NOTIFY categoryDeviceChanged)

public:
    // A category holds at most this many devices.
    static constexpr int MaxDevices = 1000;

    explicit CategoryDevice(QObject *parent = nullptr);

    QString categoryName() const { return m_categoryName; }
    void setCategoryName(const QString &value);
    QVariant subDevice() const;
    QList<Device *> getDevices() const { return m_devices; }

    // Replaces the devices (the first MaxDevices) and signals once.
    void setSubDevice(const QList<Device *> &devices);
    // Appends while fewer than MaxDevices are held; no signal.
    void appendDevices(const QList<Device *> &devices);

signals:
    void categoryDeviceChanged();

private:
    QString m_categoryName;
    QList<Device *> m_devices;
};
