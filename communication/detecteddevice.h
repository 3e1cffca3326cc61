#pragma once

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

#include <mutex>

// The devices currently seen on the network. Written by the discovery
// controller on the main thread; read by the data manager and the controller.
class DetectedDevice : public QObject
{
    Q_OBJECT
public:
    // One device seen on the network. The first eight members are texts in
    // this order; callers that build records by hand fill them by position.
    struct DetectedDeviceDetail
    {
        QString manufacturer; // 1: maker name
        QString modelName;    // 2: model name
        QString bandName;     // 3: band text (from the description's model number)
        QString friendlyName; // 4
        QString macAddress;   // 5: the description's serial number
        QString udn;          // 6: the unique device name, the record's key
        QString ipAddress;    // 7: IPv4 text
        QString category;     // 8: "Wireless Microphone" or "Battery Charger"
        QStringList iconUrls; // absolute icon URLs
        bool removed = false; // true only in a copy that reports a removal
        QString location;     // description URL
        QString usn;          // unique service name of the search response

        bool operator==(const DetectedDeviceDetail &other) const;
        bool operator!=(const DetectedDeviceDetail &other) const { return !(*this == other); }
    };

    explicit DetectedDevice(QObject *parent = nullptr);

    // A copy of every record, in the order the devices were first seen.
    QList<DetectedDeviceDetail> getDetectedDeviceList() const;
    // The records whose address equals ip (both trimmed), in the order the
    // devices were first seen; empty when none.
    QList<DetectedDeviceDetail> getDeviceByIP(const QString &ip) const;
    // Of the records at ip, the one heard from last: a device put at the
    // address of another, switched off, rather than that one. False when none.
    bool latestDeviceByIP(const QString &ip, DetectedDeviceDetail *detail) const;
    // One record per address, the one heard from last there, in the order the
    // addresses were first seen: the devices on the network now, without one
    // switched off and replaced by another at its address.
    QList<DetectedDeviceDetail> latestDeviceList() const;

    // Main thread, discovery only. Inserts the record, or replaces the one with
    // the same key (UDN, else address).
    void addOrUpdate(const DetectedDeviceDetail &detail);
    // Removes the record with that key; false when none.
    bool removeByUdn(const QString &udn);
    // The record with that key, if any.
    bool findByUdn(const QString &udn, DetectedDeviceDetail *detail) const;
    int count() const;

private:
    static QString keyOf(const DetectedDeviceDetail &detail);
    int indexOfKey(const QString &key) const;
    void reindex();

    mutable std::mutex m_mutex;
    QList<DetectedDeviceDetail> m_devices;
    QHash<QString, int> m_indexByKey; // key -> index in m_devices
    QHash<QString, quint64> m_heard;  // key -> when its record was last added or updated
    quint64 m_clock = 0;
};

Q_DECLARE_METATYPE(DetectedDevice::DetectedDeviceDetail)
