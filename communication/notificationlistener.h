#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QString>

class QUdpSocket;

// The notification receiver of one device: a UDP socket bound to the port and
// joined to the multicast group, living in its own thread. Only datagrams
// whose sender is the device's own address are passed on; oversize ones and a
// flood beyond MaxDatagramsPerSecond are dropped with a trace.
//
// Trust boundary: the sender address is the only check the protocol allows;
// a host that forges it can still inject notifications.
class NotificationListener : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxDatagramsPerSecond = 200;

    NotificationListener(int id, const QString &ip, const QString &group, quint16 port);
    ~NotificationListener() override;

    int id() const { return m_id; }

public slots:
    void start();
    // Leaves the old group and joins the new one; binds again when the port
    // changed.
    void changeSetting(const QString &group, int port);
    void shutdown();

signals:
    void datagramReceived(int listenerId, const QString &ip, const QByteArray &data);

private slots:
    void onReadyRead();

private:
    void open();
    void close();
    bool acceptRate();

    const int m_id;
    const QString m_ip;
    QHostAddress m_deviceAddress;
    QString m_group;
    quint16 m_port;
    QUdpSocket *m_socket = nullptr;
    bool m_joined = false;

    QElapsedTimer m_window;
    int m_windowCount = 0;
    int m_windowDropped = 0;
};
