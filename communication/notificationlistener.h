#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

class QTimer;
class QUdpSocket;

// The notification receiver of one multicast group and port: one UDP socket,
// living in its own thread, shared by every device that notifies there. A
// datagram is passed on only for a device added with addSender() and only
// when it comes from that device's own address (no copy per device).
//
// Per device: oversize datagrams are dropped; beyond MaxDatagramsPerSecond
// datagrams or MaxLinesPerSecond lines in one second the rest is dropped with
// a trace. Lines are collected for FlushIntervalMs and passed on together;
// meanwhile a newer level or mute line of the same channel replaces the older
// one, since only the latest state of those matters.
//
// Trust boundary: the sender address is the only check the protocol allows;
// a host that forges it can still inject notifications.
class NotificationListener : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxDatagramsPerSecond = 200;
    static constexpr int MaxLinesPerSecond = 1000;
    static constexpr int FlushIntervalMs = 20;
    static constexpr int PollIntervalMs = 100;

    NotificationListener(int id, const QString &group, quint16 port);
    ~NotificationListener() override;

    int id() const { return m_id; }

public slots:
    void start();
    void addSender(const QString &ip);
    void removeSender(const QString &ip);
    void shutdown();

signals:
    // What one flush passes on, in one signal: for each device with lines its
    // address (ips) and the lines (data, CR LF ended), at the same index.
    void datagramsReceived(int listenerId, const QStringList &ips, const QByteArrayList &data);

private slots:
    void onReadyRead();
    void flush();

private:
    // Where a pending line's coalescing key lies in it.
    struct PendingKey
    {
        int index; // in Sender::pending
        int start;
        int length;
    };

    struct Sender
    {
        QString ip;
        QElapsedTimer window;
        int datagrams = 0;
        int lines = 0;
        int dropped = 0;
        QVector<QByteArray> pending;
        std::vector<PendingKey> pendingKeys; // the coalescing keys among pending
    };

    void open();
    void close();
    static bool acceptRate(Sender &sender, int lines);
    void collect(Sender &sender, const char *data, int size);

    const int m_id;
    const QString m_group;
    const quint16 m_port;
    QUdpSocket *m_socket = nullptr;
    QTimer *m_flushTimer = nullptr;
    bool m_joined = false;
    QByteArray m_buffer;              // one datagram as read
    QHash<quint32, Sender> m_senders; // by IPv4 address
};
