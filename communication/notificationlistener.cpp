#include "notificationlistener.h"

#include "commandmodel.h"
#include "model/common/runtimeenvironment.h"
#include "model/common/trace.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QThread>
#include <QUdpSocket>

namespace {
// The loopback interface, for the loopback-only mode.
QNetworkInterface loopbackInterface()
{
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : all) {
        if (iface.flags() & QNetworkInterface::IsLoopBack)
            return iface;
    }
    return QNetworkInterface::interfaceFromName(QStringLiteral("lo"));
}
} // namespace

NotificationListener::NotificationListener(int id, const QString &ip, const QString &group, quint16 port)
    : m_id(id)
    , m_ip(ip)
    , m_deviceAddress(ip)
    , m_group(group)
    , m_port(port)
{}

NotificationListener::~NotificationListener() = default;

void NotificationListener::start()
{
    m_window.start();
    open();
}

void NotificationListener::open()
{
    m_socket = new QUdpSocket(this);
    connect(m_socket, &QUdpSocket::readyRead, this, &NotificationListener::onReadyRead);
    if (!m_socket->bind(QHostAddress::AnyIPv4, m_port,
                        QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        SPL_TRACE << "notification port " << m_port << " for " << m_ip
                  << " could not be bound: " << m_socket->errorString();
        return;
    }
    const QHostAddress group(m_group);
    if (RuntimeEnvironment::loopbackOnly()) {
        const QNetworkInterface lo = loopbackInterface();
        m_joined = lo.isValid() && m_socket->joinMulticastGroup(group, lo);
    } else {
        m_joined = m_socket->joinMulticastGroup(group);
    }
    if (!m_joined)
        SPL_TRACE << "multicast group " << m_group << " not joined for " << m_ip << ": "
                  << m_socket->errorString();
}

void NotificationListener::close()
{
    if (!m_socket)
        return;
    disconnect(m_socket, nullptr, this, nullptr);
    m_socket->abort();
    m_socket->deleteLater();
    m_socket = nullptr;
    m_joined = false;
}

void NotificationListener::changeSetting(const QString &group, int port)
{
    const quint16 newPort = quint16(port);
    if (!m_socket || newPort != m_port) {
        close();
        m_group = group;
        m_port = newPort;
        open();
        return;
    }
    if (group == m_group)
        return;
    const QNetworkInterface lo = loopbackInterface();
    const bool loopback = RuntimeEnvironment::loopbackOnly();
    if (m_joined) {
        if (loopback)
            m_socket->leaveMulticastGroup(QHostAddress(m_group), lo);
        else
            m_socket->leaveMulticastGroup(QHostAddress(m_group));
    }
    m_group = group;
    m_joined = loopback ? m_socket->joinMulticastGroup(QHostAddress(m_group), lo)
                        : m_socket->joinMulticastGroup(QHostAddress(m_group));
    if (!m_joined)
        SPL_TRACE << "multicast group " << m_group << " not joined for " << m_ip << ": "
                  << m_socket->errorString();
}

void NotificationListener::shutdown()
{
    close();
    thread()->quit();
}

bool NotificationListener::acceptRate()
{
    if (m_window.elapsed() >= 1000) {
        if (m_windowDropped > 0)
            SPL_TRACE << m_windowDropped << " notifications from " << m_ip << " dropped (flood)";
        m_window.restart();
        m_windowCount = 0;
        m_windowDropped = 0;
    }
    if (m_windowCount >= MaxDatagramsPerSecond) {
        ++m_windowDropped;
        return false;
    }
    ++m_windowCount;
    return true;
}

void NotificationListener::onReadyRead()
{
    while (m_socket && m_socket->hasPendingDatagrams()) {
        const qint64 size = m_socket->pendingDatagramSize();
        const QNetworkDatagram datagram = m_socket->receiveDatagram(CommandModel::MaxDatagramBytes + 1);
        if (!m_deviceAddress.isEqual(datagram.senderAddress(), QHostAddress::ConvertV4MappedToIPv4))
            continue; // another sender on the shared group and port
        if (size > CommandModel::MaxDatagramBytes ||
            datagram.data().size() > CommandModel::MaxDatagramBytes) {
            SPL_TRACE << "oversize notification (" << size << " bytes) from " << m_ip << " dropped";
            continue;
        }
        if (!acceptRate())
            continue;
        emit datagramReceived(m_id, m_ip, datagram.data());
    }
}
