#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

class QThread;
class NotificationListener;

// The notification receivers of the matched devices. Devices that notify on
// the same multicast group and port share one receiver (one socket, one
// thread), which passes each device only its own datagrams. Lives on the main
// thread; datagramReceived() is emitted there with the address text the
// device was added with.
class NotificationManager : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 DefaultPort = 17000;
    static const QString DefaultGroup; // "225.0.0.100"

    explicit NotificationManager(QObject *parent = nullptr);
    ~NotificationManager() override;

    // Opens the receiver of ip, or moves the existing one when group or port
    // differ. A port outside 1..65535 or a group that is not an IPv4
    // multicast address falls back to the default, with a trace line.
    void addNewDevice(const QString &ip, const QString &multicastAddress, const QString &multicastPort);
    // Only when a receiver exists for ip and the new group or port differs
    // from its current ones.
    void changeMulticastSetting(const QString &ip, const QString &newGroup, const QString &port);
    void removeDevice(const QString &ip);

    bool hasListener(const QString &ip) const;
    // The group and port the receiver of ip uses; false when there is none.
    bool listenerSetting(const QString &ip, QString *group, quint16 *port) const;

    static constexpr int ShutdownLimitMs = 3000;

    // Ends every receiver thread and waits for it (application exit).
    void shutdown();

    static QString normalizedGroup(const QString &text);
    static quint16 normalizedPort(const QString &text);

signals:
    void datagramReceived(const QString &ip, const QByteArray &data);

private:
    struct Entry
    {
        QString group;
        quint16 port = 0;
        // The receiver of group and port, which lives as long as an entry
        // names it.
        int receiverId = 0;
    };
    struct Receiver
    {
        int id = 0;
        NotificationListener *listener = nullptr;
        QThread *thread = nullptr;
        QSet<QString> addresses;
    };

    static QString receiverKey(const QString &group, quint16 port);
    // The id of the receiver of group and port, made when none is open.
    int attach(const QString &ip, const QString &group, quint16 port);
    void detach(const QString &ip, const QString &group, quint16 port);
    void onDatagrams(int listenerId, const QStringList &ips, const QByteArrayList &data);
    void onDatagram(int listenerId, const QString &ip, const QByteArray &data);

    QHash<QString, Entry> m_entries;      // by device address
    QHash<QString, Receiver> m_receivers; // by "group:port"
    QList<QPointer<QThread>> m_retiring;
    int m_nextId = 1;
    bool m_shutDown = false;
};
