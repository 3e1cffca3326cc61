#include "ktdevicefinder.h"

#include "ktdevicefinderworker.h"

#include "ktlogging.h"

#include "common/bulkthread.h"
#include "common/threadhandoff.h"
#include "common/threadreaper.h"

#include <QDebug>
#include <QThread>

namespace ktlib {

KtDeviceFinder::KtDeviceFinder(const KtDeviceFinderSettings &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
    qRegisterMetaType<ktlib::KtDiscoveredDevice>();
    qRegisterMetaType<ktlib::KtDiscoveredDevice>("ktlib::KtDiscoveredDevice");
}

KtDeviceFinder::~KtDeviceFinder()
{
    stop();
}

bool KtDeviceFinder::start()
{
    if (m_thread)
        return false;
    {
        const std::lock_guard<std::mutex> lock(m_errorMutex);
        m_lastError.clear();
    }
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("KtDeviceFinder"));
    // The searches, and the description of every device that answers,
    // fetched and read here: bulk work that yields the cores to the window.
    BulkThread::lowerWhenStarted(m_thread);
    m_worker = new KtDeviceFinderWorker(m_settings);
    m_worker->moveToThread(m_thread);
    // The record is handed over to this object's thread as a functor made on
    // the discovery thread (not as a queued signal's copy of it), so that the
    // hand-off is marked.
    connect(
        m_worker, &KtDeviceFinderWorker::deviceAdded, this,
        [this](const KtDiscoveredDevice &device) {
            QMetaObject::invokeMethod(this,
                                      ThreadHandOff::handedOver([this, device] { emit deviceAdded(device); }),
                                      Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    connect(m_worker, &KtDeviceFinderWorker::deviceRemoved, this, &KtDeviceFinder::deviceRemoved);
    connect(m_worker, &KtDeviceFinderWorker::errorOccurred, this, &KtDeviceFinder::onWorkerError);
    connect(m_worker, &KtDeviceFinderWorker::deviceLimitReached, this, &KtDeviceFinder::deviceLimitReached);
    connect(m_thread, &QThread::started, m_worker, &KtDeviceFinderWorker::startWork);
    // Events already queued on the discovery thread (a search copy's timer)
    // may still run after the shutdown: its whole work is handed over at its
    // end.
    ThreadHandOff::releaseAtEnd(m_thread);
    m_thread->start();
    return true;
}

void KtDeviceFinder::stop()
{
    if (!m_thread)
        return;
    if (m_thread->isRunning()) {
        // Sockets, timers and the network manager belong to the discovery thread:
        // they are closed there, and then the thread ends itself. The caller
        // waits StopLimitMs at most for both, whatever the thread is doing.
        KtDeviceFinderWorker *const worker = m_worker;
        QThread *const thread = m_thread;
        QMetaObject::invokeMethod(worker, ThreadHandOff::handedOver([worker, thread] {
                                      worker->shutdown();
                                      thread->quit();
                                      // The worker's last state, for its deletion here.
                                      ThreadHandOff::release(worker);
                                  }),
                                  Qt::QueuedConnection);
        if (!m_thread->wait(StopLimitMs)) {
            // Freed when it ends rather than holding the caller.
            qCDebug(lcKtFinder).noquote() << "KtDeviceFinder: discovery thread did not end in time";
            ThreadReaper::adopt(thread, [worker] {
                ThreadHandOff::acquire(worker);
                delete worker;
            });
            m_worker = nullptr;
            m_thread = nullptr;
            return;
        }
        ThreadHandOff::acquire(worker);
        ThreadHandOff::waited(thread);
    }
    delete m_worker;
    m_worker = nullptr;
    delete m_thread;
    m_thread = nullptr;
}

bool KtDeviceFinder::isRunning() const
{
    return m_thread && m_thread->isRunning();
}

void KtDeviceFinder::searchNow()
{
    if (m_worker)
        QMetaObject::invokeMethod(m_worker, &KtDeviceFinderWorker::search, Qt::QueuedConnection);
}

void KtDeviceFinder::forget(const QString &key, const QString &ipAddress)
{
    if (KtDeviceFinderWorker *const worker = m_worker)
        QMetaObject::invokeMethod(
            worker, ThreadHandOff::handedOver([worker, key, ipAddress] { worker->forget(key, ipAddress); }),
            Qt::QueuedConnection);
}

QString KtDeviceFinder::lastError() const
{
    const std::lock_guard<std::mutex> lock(m_errorMutex);
    return m_lastError;
}

void KtDeviceFinder::onWorkerError(const QString &message)
{
    {
        const std::lock_guard<std::mutex> lock(m_errorMutex);
        m_lastError = message;
    }
    emit errorOccurred(message);
}

} // namespace ktlib
