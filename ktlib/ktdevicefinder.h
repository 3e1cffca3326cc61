#pragma once

#include "ktdevicefindersettings.h"
#include "ktdiscovereddevice.h"

#include <QObject>

#include <mutex>

class QThread;

namespace ktlib {

class KtDeviceFinderWorker;

// Finds the maker's devices on the network by SSDP: an M-SEARCH at start and
// then every searchIntervalMs, the description document of every responder
// fetched over HTTP, and presence kept from responses, alive and byebye
// announcements. The work runs in the finder's own thread; the signals are
// delivered in the thread that owns the finder object.
//
// Safeguards on the description: only http, the LOCATION host must be the
// address the response came from, no redirects, a size cap, a time limit and
// no DTD.
class KtDeviceFinder : public QObject
{
    Q_OBJECT
public:
    // The longest stop() waits for the discovery thread.
    static constexpr unsigned long StopLimitMs = 3000;

    explicit KtDeviceFinder(const KtDeviceFinderSettings &settings = KtDeviceFinderSettings(),
                            QObject *parent = nullptr);
    ~KtDeviceFinder() override;

    KtDeviceFinderSettings settings() const { return m_settings; }
    // Takes effect at the next start().
    void setSettings(const KtDeviceFinderSettings &settings) { m_settings = settings; }

    // Starts the discovery thread and the first search. False when already running.
    bool start();
    // Tells the discovery thread to stop and waits for it. Safe to call twice.
    void stop();
    bool isRunning() const;
    // Sends a search now, outside the regular interval.
    void searchNow();
    // The device of that key at that address, dropped by the program (it did
    // not answer there), is forgotten without deviceRemoved: its next answer
    // or announcement reports it again with deviceAdded. Nothing for a device
    // known at another address.
    void forget(const QString &key, const QString &ipAddress);

    // The last failure inside the finder (empty when none).
    QString lastError() const;

signals:
    // A device of an accepted model appeared, or came back with another address
    // or model (then deviceRemoved for the old address comes first).
    void deviceAdded(const ktlib::KtDiscoveredDevice &device);
    // A device said byebye or has been silent too long.
    void deviceRemoved(const QString &key, const QString &ipAddress);
    void errorOccurred(const QString &message);
    // Once a run: a device of an accepted model was left out because the
    // finder keeps no more than limit (settings().maxKnownDevices) devices.
    void deviceLimitReached(int limit);

private:
    void onWorkerError(const QString &message);

    KtDeviceFinderSettings m_settings;
    QThread *m_thread = nullptr;
    KtDeviceFinderWorker *m_worker = nullptr;
    mutable std::mutex m_errorMutex;
    QString m_lastError;
};

} // namespace ktlib
