#pragma once

#include "emulatorstate.h"

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QTcpServer;
class QTcpSocket;
class QUdpSocket;

// Many receivers on loopback addresses in one process, for a crowded network:
// each unit has an address of its own and takes commands there on the
// command port; one discovery responder answers a search for every unit, each
// answer sent from that unit's own address; one description server (on every
// address) serves each unit's description by the address it was asked on.
// A unit's settings are made when the program first talks to it.
class CrowdPeer : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        int units = 1000;
        int firstThirdOctet = 0; // addresses 127.<second>.<third>.<1..250>
        int secondOctet = 251;
        quint16 commandPort = 17300;
        QString searchTarget;
        QString modelName = QStringLiteral("KLV-QD6630");
        QString band = QStringLiteral("VE1");
    };

    explicit CrowdPeer(const Options &options, QObject *parent = nullptr);
    ~CrowdPeer() override;

    // Binds everything; false with the reason when a bind fails.
    bool start(QString *error);
    quint16 ssdpPort() const;
    quint16 httpPort() const;
    QString address(int index) const;

private:
    struct Connection
    {
        int unit = -1;
        QByteArray buffer;
    };

    void onSearch();
    void onHttpConnection();
    void onCommandConnection(QTcpServer *server, int unit);
    void onCommandReadyRead(QTcpSocket *socket);
    EmulatorState &stateOf(int unit);
    EmulatorConfig configOf(int unit) const;
    int unitOf(const QHostAddress &address) const;

    Options m_options;
    QUdpSocket *m_ssdp = nullptr;
    QTcpServer *m_http = nullptr;
    QList<QTcpServer *> m_commandServers;
    QHash<QTcpSocket *, Connection> m_connections;
    QHash<int, std::shared_ptr<EmulatorState>> m_states;
};
