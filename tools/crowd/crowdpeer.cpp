/*
 * Gives each unit number a loopback address and maps addresses back to numbers, so that one UDP
 * socket, one HTTP server and one command listener per unit can act for the whole crowd. After
 * start() the event loop drives everything: a search gets one answer per unit, whose LOCATION
 * leads to the HTTP server, which tells the unit by the local address of the connection. Command
 * bytes collect in m_connections, and each complete line goes to the unit's state in m_states,
 * which outlives the connection.
 */
#include "crowdpeer.h"

#include <QNetworkDatagram>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {
constexpr int kUnitsPerBlock = 250;
// Limits both the datagram size read in onSearch() and the unfinished command line a connection
// may keep.
constexpr int kMaxLineBytes = 8192;

// A datagram sent from `from`, an address of this machine other than the
// one the socket is bound to (IP_PKTINFO's source address).
void sendFrom(qintptr socket, const QByteArray &data, const QHostAddress &from, const QHostAddress &to,
              quint16 port)
{
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    target.sin_addr.s_addr = htonl(to.toIPv4Address());
    iovec part{const_cast<char *>(data.constData()), size_t(data.size())};
    // CMSG_SPACE counts the padding the control buffer needs; cmsg_len below takes CMSG_LEN, which
    // leaves out the padding after the data.
    char control[CMSG_SPACE(sizeof(in_pktinfo))] = {};
    msghdr message{};
    message.msg_name = &target;
    message.msg_namelen = sizeof target;
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    // CMSG_FIRSTHDR reads msg_control and msg_controllen, so both must be set before it.
    cmsghdr *header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = IPPROTO_IP;
    header->cmsg_type = IP_PKTINFO;
    header->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
    in_pktinfo info{};
    // On sending, ipi_spec_dst is the source address. The interface index stays 0, which leaves
    // the choice of interface to the routing.
    info.ipi_spec_dst.s_addr = htonl(from.toIPv4Address());
    std::memcpy(CMSG_DATA(header), &info, sizeof info);
    ::sendmsg(int(socket), &message, 0);
}
} // namespace

CrowdPeer::CrowdPeer(const Options &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
{}

CrowdPeer::~CrowdPeer() = default;

QString CrowdPeer::address(int index) const
{
    return QStringLiteral("127.%1.%2.%3")
        .arg(m_options.secondOctet)
        .arg(m_options.firstThirdOctet + index / kUnitsPerBlock)
        .arg(1 + index % kUnitsPerBlock);
}

// Gives -1 for an address that belongs to no unit.
int CrowdPeer::unitOf(const QHostAddress &address) const
{
    bool ok = false;
    const quint32 ip = address.toIPv4Address(&ok);
    if (!ok || int((ip >> 16) & 0xff) != m_options.secondOctet || (ip >> 24) != 127)
        return -1;
    const int block = int((ip >> 8) & 0xff) - m_options.firstThirdOctet;
    const int host = int(ip & 0xff) - 1;
    const int index = block * kUnitsPerBlock + host;
    return block >= 0 && host >= 0 && host < kUnitsPerBlock && index < m_options.units ? index : -1;
}

// Stops at the first bind that fails. What was bound before stays open until this object, the
// parent of all the sockets, is destroyed.
bool CrowdPeer::start(QString *error)
{
    m_ssdp = new QUdpSocket(this);
    // Port 0 lets the system pick a free port, so several crowds can run side by side; ssdpPort()
    // tells which one it was. The HTTP server does the same.
    if (!m_ssdp->bind(QHostAddress(QHostAddress::AnyIPv4), 0)) {
        *error = QStringLiteral("discovery responder: ") + m_ssdp->errorString();
        return false;
    }
    connect(m_ssdp, &QUdpSocket::readyRead, this, &CrowdPeer::onSearch);
    m_http = new QTcpServer(this);
    // One search names every unit's description at once, so many fetches can arrive together; Qt
    // queues only 30 connections by default.
    m_http->setMaxPendingConnections(1000);
    if (!m_http->listen(QHostAddress::AnyIPv4, 0)) {
        *error = QStringLiteral("description server: ") + m_http->errorString();
        return false;
    }
    connect(m_http, &QTcpServer::newConnection, this, &CrowdPeer::onHttpConnection);
    for (int i = 0; i < m_options.units; ++i) {
        auto *server = new QTcpServer(this);
        if (!server->listen(QHostAddress(address(i)), m_options.commandPort)) {
            *error = QStringLiteral("command port of %1: %2").arg(address(i), server->errorString());
            return false;
        }
        // The unit number is bound into the handler, so a command connection needs no address
        // lookup.
        connect(server, &QTcpServer::newConnection, this,
                [this, server, i] { onCommandConnection(server, i); });
        m_commandServers << server;
    }
    return true;
}

quint16 CrowdPeer::ssdpPort() const
{
    return m_ssdp ? m_ssdp->localPort() : 0;
}

quint16 CrowdPeer::httpPort() const
{
    return m_http ? m_http->serverPort() : 0;
}

// Built anew at each call. The search answer and the description agree on a unit's UDN only as
// long as withIdentity() gives the same result for the same fields.
EmulatorConfig CrowdPeer::configOf(int unit) const
{
    EmulatorConfig config;
    config.modelName = m_options.modelName;
    config.band = m_options.band;
    config.address = address(unit);
    config.commandPort = m_options.commandPort;
    return config.withIdentity();
}

// The first command to a unit creates its state; later connections to the same unit find it as it
// was left. The object lives on the heap, so the reference stays valid when the hash grows.
EmulatorState &CrowdPeer::stateOf(int unit)
{
    std::shared_ptr<EmulatorState> &state = m_states[unit];
    if (!state)
        state = std::make_shared<EmulatorState>(configOf(unit));
    return *state;
}

void CrowdPeer::onSearch()
{
    while (m_ssdp->hasPendingDatagrams()) {
        const QNetworkDatagram request = m_ssdp->receiveDatagram(kMaxLineBytes);
        const QHostAddress from(request.senderAddress().toIPv4Address());
        if (!from.isLoopback() || !request.data().startsWith("M-SEARCH"))
            continue;
        // The m option lets ^ match at each header line, not just at the start of the request.
        // Without an ST header the capture is empty and cannot equal the non-empty target that
        // main() insists on.
        static const QRegularExpression st(QStringLiteral("(?im)^ST:\\s*(\\S+)"));
        const QString target = st.match(QString::fromUtf8(request.data())).captured(1);
        if (target.compare(m_options.searchTarget, Qt::CaseInsensitive) != 0)
            continue;
        for (int i = 0; i < m_options.units; ++i) {
            const EmulatorConfig config = configOf(i);
            const QByteArray answer = QStringLiteral("HTTP/1.1 200 OK\r\n"
                                                     "CACHE-CONTROL: max-age=1800\r\n"
                                                     "EXT:\r\n"
                                                     "LOCATION: http://%1:%2/description.xml\r\n"
                                                     "SERVER: Linux/5 UPnP/1.0 SpectrallCrowd/1.0\r\n"
                                                     "ST: %3\r\n"
                                                     "USN: %4::%3\r\n"
                                                     "\r\n")
                                          .arg(config.address)
                                          .arg(httpPort())
                                          .arg(m_options.searchTarget, config.udn)
                                          .toUtf8();
            // Each answer comes from its unit's own address.
            sendFrom(m_ssdp->socketDescriptor(), answer, QHostAddress(config.address), from,
                     quint16(request.senderPort()));
        }
    }
}

void CrowdPeer::onHttpConnection()
{
    while (QTcpSocket *socket = m_http->nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // The first bytes create the entry, and a request split over several reads is gathered
            // here until its blank line. The entry's unit stays -1, since the address decides
            // below.
            QByteArray &request = m_connections[socket].buffer;
            request += socket->readAll();
            if (!request.contains("\r\n\r\n"))
                return;
            // This ends the life of the buffer that request refers to, so request must not be used
            // from here on.
            m_connections.remove(socket);
            const int unit = unitOf(socket->localAddress());
            if (unit < 0) {
                socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
                return;
            }
            const EmulatorConfig config = configOf(unit);
            // All seven values go in by one arg() call, so a percent sign in a value is not taken
            // for a placeholder. The body is made UTF-8 first because Content-Length counts bytes,
            // not characters.
            const QByteArray body =
                QStringLiteral("<?xml version=\"1.0\"?>\n<root xmlns=\"urn:schemas-upnp-org:device-1-0\">\n"
                               "<specVersion><major>1</major><minor>0</minor></specVersion>\n<device>\n"
                               "<deviceType>%1</deviceType>\n<friendlyName>%2</friendlyName>\n"
                               "<manufacturer>%3</manufacturer>\n<modelName>%4</modelName>\n"
                               "<modelNumber>%5</modelNumber>\n<serialNumber>%6</serialNumber>\n"
                               "<UDN>%7</UDN>\n</device>\n</root>\n")
                    .arg(m_options.searchTarget.toHtmlEscaped(), config.friendlyName.toHtmlEscaped(),
                         config.manufacturer.toHtmlEscaped(), config.modelName.toHtmlEscaped(),
                         config.band.toHtmlEscaped(), config.macAddress.toHtmlEscaped(),
                         config.udn.toHtmlEscaped())
                    .toUtf8();
            socket->write(
                "HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=\"utf-8\"\r\nConnection: close\r\n"
                "Content-Length: " +
                QByteArray::number(body.size()) + "\r\n\r\n" + body);
            // Closes only after the written data has gone out.
            socket->disconnectFromHost();
        });
    }
}

void CrowdPeer::onCommandConnection(QTcpServer *server, int unit)
{
    while (QTcpSocket *socket = server->nextPendingConnection()) {
        // The entry must exist before data is handled: onCommandReadyRead() ignores a socket it
        // does not find.
        m_connections.insert(socket, Connection{unit, QByteArray()});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onCommandReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_connections.remove(socket);
            // Deleted later because the socket is still emitting its signal here.
            socket->deleteLater();
        });
    }
}

void CrowdPeer::onCommandReadyRead(QTcpSocket *socket)
{
    auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;
    it->buffer += socket->readAll();
    static const QRegularExpression header(QStringLiteral("^(\\d{4} )?(\\d{2} )?"));
    // One read may hold several commands or only part of one. Each pass takes one ended line; the
    // rest waits for the next read.
    for (;;) {
        int end = -1;
        for (int i = 0; i < it->buffer.size(); ++i) {
            if (it->buffer.at(i) == '\r' || it->buffer.at(i) == '\n') {
                end = i;
                break;
            }
        }
        if (end < 0)
            break;
        QString line = QString::fromUtf8(it->buffer.left(end)).trimmed();
        it->buffer.remove(0, end + 1);
        // Drops an optional four-digit and an optional two-digit prefix: "0012 01 gprrx 1" becomes
        // "gprrx 1", thus word "gprrx" and params "1".
        line.remove(header);
        // CR and LF each end a line, so a CR LF pair leaves an empty second line, skipped here.
        if (line.isEmpty())
            continue;
        const int space = line.indexOf(QLatin1Char(' '));
        const QString word = space < 0 ? line : line.left(space);
        const QString params = space < 0 ? QString() : line.mid(space + 1);
        const EmulatorState::Result result = stateOf(it->unit).handle(word, params);
        if (!result.reply.isEmpty())
            socket->write(result.reply.toUtf8() + '\r');
    }
    // What is left after the loop has no line end yet; the limit keeps a peer that never sends one
    // from growing the buffer without end.
    if (it->buffer.size() > kMaxLineBytes)
        it->buffer.clear();
}
