#pragma once

#include "ktdevicefindersettings.h"
#include "ktdiscovereddevice.h"
#include "ktexception.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QSet>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;
class QUdpSocket;

namespace ktlib {

// The finder's work in the discovery thread: sockets, description fetches
// and the presence table. Created by KtDeviceFinder and moved to its thread.
class KtDeviceFinderWorker : public QObject
{
    Q_OBJECT
public:
    explicit KtDeviceFinderWorker(const KtDeviceFinderSettings &settings, QObject *parent = nullptr);
    ~KtDeviceFinderWorker() override;

    Q_INVOKABLE void startWork();
    Q_INVOKABLE void shutdown();
    Q_INVOKABLE void search();
    // See KtDeviceFinder::forget.
    void forget(const QString &key, const QString &ipAddress);

signals:
    void deviceAdded(const ktlib::KtDiscoveredDevice &device);
    void deviceRemoved(const QString &key, const QString &ipAddress);
    void errorOccurred(const QString &message);
    // Once a run: a device was left out because maxKnownDevices are kept.
    void deviceLimitReached(int limit);

private:
    struct Known
    {
        KtDiscoveredDevice device;
        qint64 lastSeenMs = 0;
    };
    struct Fetch
    {
        QUrl location;
        QHostAddress sender;
        QString usn;
        QString searchTarget;
        int maxAgeSeconds = 0;
        QByteArray body;
        QString abortReason;
        QTimer *timer = nullptr;
    };
    using Headers = QHash<QByteArray, QString>;
    // An answer or announcement waiting for a free fetch slot.
    struct Waiting
    {
        Headers headers;
        QHostAddress sender;
        QString target;
    };

    void startSearch(bool repeat);
    void repeatIfBusy();
    void sendSearchCopy(int remaining);
    void readDatagrams(QUdpSocket *socket);
    void handleDatagram(const QByteArray &datagram, const QHostAddress &sender);
    void handlePresence(const Headers &headers, const QHostAddress &sender, const QString &target);
    void handleByebye(const Headers &headers, const QHostAddress &sender);
    void fetchWaiting();
    void fetchDescription(const QUrl &location, const QHostAddress &sender, const QString &usn,
                          const QString &target, int maxAgeSeconds);
    void onReplyReadyRead(QNetworkReply *reply);
    void onReplyFinished(QNetworkReply *reply);
    void abortFetch(QNetworkReply *reply, const QString &reason);
    KtDiscoveredDevice parseDescription(const QByteArray &document, const QUrl &location) const;
    void accept(const KtDiscoveredDevice &device);
    void remove(const QString &key);
    void checkAbsence();
    qint64 absenceLimitMs(const Known &known) const;
    bool modelAccepted(const QString &modelName) const;
    QString findKnown(const QString &udn, const QString &location) const;
    void fail(const KtException &error);
    void tellLimit();

    static Headers parseHeaders(const QList<QByteArray> &lines);
    static QString udnFromUsn(const QString &usn);
    static int maxAgeOf(const QString &cacheControl);

    KtDeviceFinderSettings m_settings;
    QUdpSocket *m_searchSocket = nullptr;
    QUdpSocket *m_announceSocket = nullptr;
    QNetworkAccessManager *m_network = nullptr;
    QTimer *m_searchTimer = nullptr;
    QTimer *m_absenceTimer = nullptr;
    QTimer *m_repeatTimer = nullptr;
    int m_searchAnswers = 0;    // answers to the search last sent
    int m_searchNewDevices = 0; // presences among them not known yet
    int m_repeatsLeft = 0;
    QElapsedTimer m_clock;
    QHash<QString, Known> m_known;
    QHash<QString, QString> m_knownByLocation; // location -> key of m_known
    QHash<QNetworkReply *, Fetch> m_fetches;
    QSet<QString> m_fetchLocations; // locations of m_fetches
    // Presences that came while every fetch slot was taken, in arrival order;
    // the newest presence of a location replaces an older one.
    QList<QString> m_waitingOrder;
    QHash<QString, Waiting> m_waiting; // location -> presence
    bool m_knownCapTraced = false;
    bool m_limitTold = false;      // deviceLimitReached emitted in this run
    QSet<QString> m_doneThisCycle; // locations refused or ignored since the last search
    bool m_running = false;
};

} // namespace ktlib
