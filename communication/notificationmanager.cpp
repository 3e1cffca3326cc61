#include "notificationmanager.h"

#include "model/common/trace.h"
#include "notificationlistener.h"

#include <QHostAddress>
#include <QMetaObject>
#include <QThread>

const QString NotificationManager::DefaultGroup = QStringLiteral("225.0.0.100");

NotificationManager::NotificationManager(QObject *parent)
    : QObject(parent)
{}

NotificationManager::~NotificationManager()
{
    shutdown();
}

QString NotificationManager::normalizedGroup(const QString &text)
{
    const QHostAddress address(text.trimmed());
    if (address.protocol() == QAbstractSocket::IPv4Protocol && address.isMulticast())
        return address.toString();
    SPL_TRACE << "multicast address \"" << text << "\" not usable, " << DefaultGroup << " taken";
    return DefaultGroup;
}

quint16 NotificationManager::normalizedPort(const QString &text)
{
    bool ok = false;
    const int port = text.trimmed().toInt(&ok);
    if (ok && port >= 1 && port <= 65535)
        return quint16(port);
    SPL_TRACE << "multicast port \"" << text << "\" not usable, " << DefaultPort << " taken";
    return DefaultPort;
}

void NotificationManager::addNewDevice(const QString &ipText, const QString &multicastAddress,
                                       const QString &multicastPort)
{
    if (m_shutDown)
        return;
    const QString ip = ipText.trimmed();
    const QString group = normalizedGroup(multicastAddress);
    const quint16 port = normalizedPort(multicastPort);

    auto it = m_entries.find(ip);
    if (it != m_entries.end()) {
        Entry &entry = it.value();
        if (entry.group == group && entry.port == port)
            return;
        entry.group = group;
        entry.port = port;
        QMetaObject::invokeMethod(entry.listener, "changeSetting", Qt::QueuedConnection,
                                  Q_ARG(QString, group), Q_ARG(int, port));
        return;
    }

    Entry entry;
    entry.id = m_nextId++;
    entry.group = group;
    entry.port = port;
    entry.listener = new NotificationListener(entry.id, ip, group, port);
    entry.thread = new QThread();
    entry.thread->setObjectName(QStringLiteral("udp ") + ip);
    entry.listener->moveToThread(entry.thread);
    connect(entry.thread, &QThread::started, entry.listener, &NotificationListener::start);
    connect(entry.thread, &QThread::finished, entry.listener, &QObject::deleteLater);
    connect(entry.listener, &NotificationListener::datagramReceived, this, &NotificationManager::onDatagram);
    entry.thread->start();
    m_entries.insert(ip, entry);
    SPL_TRACE << "notifications of " << ip << " on " << group << ":" << port;
}

void NotificationManager::changeMulticastSetting(const QString &ipText, const QString &newGroup,
                                                 const QString &portText)
{
    const QString ip = ipText.trimmed();
    auto it = m_entries.find(ip);
    if (it == m_entries.end())
        return;
    const QString group = normalizedGroup(newGroup);
    const quint16 port = normalizedPort(portText);
    Entry &entry = it.value();
    if (entry.group == group && entry.port == port)
        return;
    entry.group = group;
    entry.port = port;
    QMetaObject::invokeMethod(entry.listener, "changeSetting", Qt::QueuedConnection, Q_ARG(QString, group),
                              Q_ARG(int, port));
}

void NotificationManager::removeDevice(const QString &ipText)
{
    auto it = m_entries.find(ipText.trimmed());
    if (it == m_entries.end())
        return;
    const Entry entry = it.value();
    m_entries.erase(it);
    disconnect(entry.listener, nullptr, this, nullptr);
    connect(entry.thread, &QThread::finished, entry.thread, &QObject::deleteLater);
    QMetaObject::invokeMethod(entry.listener, &NotificationListener::shutdown, Qt::QueuedConnection);
    m_retiring.append(entry.thread);
}

bool NotificationManager::hasListener(const QString &ip) const
{
    return m_entries.contains(ip.trimmed());
}

bool NotificationManager::listenerSetting(const QString &ip, QString *group, quint16 *port) const
{
    auto it = m_entries.constFind(ip.trimmed());
    if (it == m_entries.constEnd())
        return false;
    if (group)
        *group = it.value().group;
    if (port)
        *port = it.value().port;
    return true;
}

void NotificationManager::shutdown()
{
    m_shutDown = true;
    const QList<Entry> entries = m_entries.values();
    m_entries.clear();
    for (const Entry &entry : entries) {
        disconnect(entry.listener, nullptr, this, nullptr);
        QMetaObject::invokeMethod(entry.listener, &NotificationListener::shutdown, Qt::QueuedConnection);
    }
    for (const Entry &entry : entries) {
        entry.thread->wait();
        delete entry.thread;
    }
    for (const QPointer<QThread> &thread : qAsConst(m_retiring)) {
        if (thread)
            thread->wait();
    }
    m_retiring.clear();
}

void NotificationManager::onDatagram(int listenerId, const QString &ip, const QByteArray &data)
{
    auto it = m_entries.constFind(ip);
    if (it == m_entries.constEnd() || it.value().id != listenerId)
        return;
    emit datagramReceived(ip, data);
}
