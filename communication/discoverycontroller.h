#pragma once

#include "detecteddevice.h"
#include "ktlib/ktdevicefinder.h"

#include <QHash>
#include <QObject>
#include <QSet>

// The glue between the device library's finder and the application: starts
// the finder, keeps only the three known models, fills DetectedDevice and
// reports arrivals and departures. Lives on the main thread.
//
// Loopback: when RuntimeEnvironment::loopbackOnly() is set, the search and the
// announcement socket stay on the "lo" interface. SPL_SSDP_TARGET=host:port
// sends the search unicast to a test responder (in loopback mode only a
// 127.x host is taken); SPL_SSDP_ST overrides the search target.
class DiscoveryController : public QObject
{
    Q_OBJECT
public:
    explicit DiscoveryController(DetectedDevice *detectedDevice, QObject *parent = nullptr);
    ~DiscoveryController() override;

    // The finder settings for this process: the three models, loopback and the
    // test variables applied.
    static ktlib::KtDeviceFinderSettings defaultFinderSettings();

    ktlib::KtDeviceFinderSettings finderSettings() const { return m_finder->settings(); }
    // Takes effect at the next start().
    void setFinderSettings(const ktlib::KtDeviceFinderSettings &settings);

    // Starts discovery; stopped by stop() or when the application is about to quit.
    void start();
    void stop();
    bool isRunning() const;
    void searchNow();
    QString lastError() const;
    // A found device that the program dropped at the record's address (its
    // probe went unanswered): the record stays listed, and the device's next
    // answer or announcement is reported again with onlineDeviceUpdate.
    void forgetDevice(const DetectedDevice::DetectedDeviceDetail &detail);

    DetectedDevice *detectedDevice() const { return m_detectedDevice; }

    // The category text of a model name; empty for a model that is not passed on.
    static QString categoryOfModel(const QString &modelName);
    // The record of a found device.
    static DetectedDevice::DetectedDeviceDetail detailFromDevice(const ktlib::KtDiscoveredDevice &device);

signals:
    // A device of a known model appeared (or changed address or model); emitted
    // after the record is in DetectedDevice.
    void onlineDeviceUpdate(const DetectedDevice::DetectedDeviceDetail &detail);
    // A device left; emitted while its record is still in DetectedDevice, which
    // drops it when the emission returns.
    void onlineDeviceRemove(const QString &ipAddress);
    // Once a discovery run: more devices answered than the finder keeps
    // (limit); those beyond it are not listed.
    void foundDeviceLimitReached(int limit);

private:
    void onDeviceAdded(const ktlib::KtDiscoveredDevice &device);
    void onDeviceRemoved(const QString &key, const QString &ipAddress);

    DetectedDevice *m_detectedDevice = nullptr;
    ktlib::KtDeviceFinder *m_finder = nullptr;
    QSet<QString> m_forgotten; // keys of listed records whose device is reported again when seen
};
