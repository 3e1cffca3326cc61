/*
 * Gives each device address a multicast group and port, and lets devices with the same setting
 * share one listener in its own thread. m_entries maps a device to its setting and receiver id,
 * m_receivers holds the running listeners, and m_retiring holds threads asked to end. Devices join
 * and leave receivers through attach() and detach(), which reach the listener by queued calls
 * because it lives in another thread. Its batches come back queued too and are checked against
 * m_entries before they are passed on.
 */
#include "notificationmanager.h"

#include "common/threadhandoff.h"
#include "common/trace.h"
#include "notificationlistener.h"
#include "unitthread.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QMetaObject>
#include <QThread>

const QString NotificationManager::DefaultGroup = QStringLiteral("225.0.0.100");

NotificationManager::NotificationManager(QObject *parent)
    : QObject(parent)
{}

NotificationManager::~NotificationManager()
{
    // After an explicit shutdown() this second run finds the lists empty and has nothing to wait
    // for.
    shutdown();
}

QString NotificationManager::normalizedGroup(const QString &text)
{
    const QHostAddress address(text.trimmed());
    // Returned in the form QHostAddress writes, so that different spellings of one group lead to
    // the same receiver key.
    if (address.protocol() == QAbstractSocket::IPv4Protocol && address.isMulticast())
        return address.toString();
    SPL_TRACE << "multicast address \"" << text << "\" not usable, " << DefaultGroup << " taken";
    return DefaultGroup;
}

quint16 NotificationManager::normalizedPort(const QString &text)
{
    bool ok = false;
    // Parsed as int, so that "70000" or "-1" is read as a number and refused by the range test
    // instead of being wrapped into a valid port.
    const int port = text.trimmed().toInt(&ok);
    if (ok && port >= 1 && port <= 65535)
        return quint16(port);
    SPL_TRACE << "multicast port \"" << text << "\" not usable, " << DefaultPort << " taken";
    return DefaultPort;
}

QString NotificationManager::receiverKey(const QString &group, quint16 port)
{
    return group + QLatin1Char(':') + QString::number(port);
}

int NotificationManager::attach(const QString &ip, const QString &group, quint16 port)
{
    const QString key = receiverKey(group, port);
    auto it = m_receivers.find(key);
    if (it == m_receivers.end()) {
        Receiver receiver;
        // Ids count up and are not reused, which lets onDatagram() tell a new receiver from an
        // earlier one on the same group and port.
        receiver.id = m_nextId++;
        receiver.listener = new NotificationListener(receiver.id, group, port);
        receiver.thread = UnitThread::create(QStringLiteral("udp ") + key);
        // Moved before the thread starts, so that start() runs in the new thread and creates the
        // socket and timers there.
        receiver.listener->moveToThread(receiver.thread);
        connect(receiver.thread, &QThread::started, receiver.listener, &NotificationListener::start);
        connect(receiver.thread, &QThread::finished, receiver.listener, &QObject::deleteLater);
        connect(receiver.listener, &NotificationListener::datagramsReceived, this,
                &NotificationManager::onDatagrams);
        receiver.thread->start();
        it = m_receivers.insert(key, receiver);
    }
    it->addresses.insert(ip);
    // Queued, so it runs once the thread's event loop does, after start() has been called through
    // the started signal.
    QMetaObject::invokeMethod(it->listener, "addSender", Qt::QueuedConnection, Q_ARG(QString, ip));
    return it->id;
}

void NotificationManager::detach(const QString &ip, const QString &group, quint16 port)
{
    auto it = m_receivers.find(receiverKey(group, port));
    if (it == m_receivers.end())
        return;
    it->addresses.remove(ip);
    if (!it->addresses.isEmpty()) {
        QMetaObject::invokeMethod(it->listener, "removeSender", Qt::QueuedConnection, Q_ARG(QString, ip));
        return;
    }
    // Copied because the erase below invalidates the iterator. With the entry gone, a later
    // attach() for this group and port builds a new receiver instead of joining one that is
    // ending.
    const Receiver receiver = it.value();
    m_receivers.erase(it);
    disconnect(receiver.listener, nullptr, this, nullptr);
    // The thread object deletes itself once it has ended, so nobody has to wait here.
    connect(receiver.thread, &QThread::finished, receiver.thread, &QObject::deleteLater);
    QMetaObject::invokeMethod(receiver.listener, &NotificationListener::shutdown, Qt::QueuedConnection);
    m_retiring.append(receiver.thread);
}

void NotificationManager::addNewDevice(const QString &ipText, const QString &multicastAddress,
                                       const QString &multicastPort)
{
    if (m_shutDown)
        return;
    // The trimmed text serves as the key throughout: the listener sends it back unchanged with
    // each batch, and onDatagram() looks it up in m_entries.
    const QString ip = ipText.trimmed();
    const QString group = normalizedGroup(multicastAddress);
    const quint16 port = normalizedPort(multicastPort);

    auto it = m_entries.find(ip);
    if (it != m_entries.end()) {
        if (it->group == group && it->port == port)
            return;
        detach(ip, it->group, it->port);
        it->group = group;
        it->port = port;
        // The iterator is still valid here, since detach() and attach() do not touch m_entries.
        it->receiverId = attach(ip, group, port);
        return;
    }
    m_entries.insert(ip, Entry{group, port, attach(ip, group, port)});
    SPL_TRACE << "notifications of " << ip << " on " << group << ":" << port;
}

void NotificationManager::changeMulticastSetting(const QString &ipText, const QString &newGroup,
                                                 const QString &portText)
{
    const QString ip = ipText.trimmed();
    auto it = m_entries.find(ip);
    // Unlike addNewDevice(), a change for an unknown device is ignored and creates no entry.
    if (it == m_entries.end() || m_shutDown)
        return;
    const QString group = normalizedGroup(newGroup);
    const quint16 port = normalizedPort(portText);
    if (it->group == group && it->port == port)
        return;
    detach(ip, it->group, it->port);
    it->group = group;
    it->port = port;
    it->receiverId = attach(ip, group, port);
}

void NotificationManager::removeDevice(const QString &ipText)
{
    auto it = m_entries.find(ipText.trimmed());
    if (it == m_entries.end())
        return;
    // Address and setting are copied first, as the erase destroys the node they live in.
    const QString ip = it.key();
    const Entry entry = it.value();
    m_entries.erase(it);
    detach(ip, entry.group, entry.port);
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
    // Set first, so that addNewDevice() and changeMulticastSetting() start no further threads.
    m_shutDown = true;
    const QList<Receiver> receivers = m_receivers.values();
    m_receivers.clear();
    m_entries.clear();
    // All listeners are asked to stop before the first wait, so the threads wind down side by side
    // and not one after another.
    for (const Receiver &receiver : receivers) {
        disconnect(receiver.listener, nullptr, this, nullptr);
        QMetaObject::invokeMethod(receiver.listener, &NotificationListener::shutdown, Qt::QueuedConnection);
    }
    // Every thread gets its share of one time limit; one that does not end
    // in time (a peer keeping it busy) is left to the process exit rather
    // than holding the window.
    const QDeadlineTimer deadline(ShutdownLimitMs);
    for (const Receiver &receiver : receivers) {
        // Only a thread that has ended may be deleted; destroying a running QThread aborts the
        // program.
        if (receiver.thread->wait(deadline))
            delete receiver.thread;
        else
            SPL_TRACE << "receiver thread " << receiver.thread->objectName() << " did not end in time";
    }
    // A thread retired by detach() may have deleted itself already, which leaves the pointer null.
    for (const QPointer<QThread> &thread : qAsConst(m_retiring)) {
        if (thread && !thread->wait(deadline))
            SPL_TRACE << "receiver thread " << thread->objectName() << " did not end in time";
    }
    m_retiring.clear();
}

void NotificationManager::onDatagrams(int listenerId, const QStringList &ips, const QByteArrayList &data)
{
    // A listener's batch, shared with the copy it sent (see NotificationListener::flush).
    if (!data.isEmpty())
        ThreadHandOff::acquire(&data.at(0));
    // Each device is looked up anew, so one removed by a slot earlier in the batch gets nothing
    // more.
    for (int i = 0; i < ips.size() && i < data.size(); ++i)
        onDatagram(listenerId, ips.at(i), data.at(i));
}

void NotificationManager::onDatagram(int listenerId, const QString &ip, const QByteArray &data)
{
    // Datagrams still on their way from a receiver the device has left are dropped.
    auto entry = m_entries.constFind(ip);
    // The address alone is not enough: a device moved from receiver 1 to receiver 2 still has an
    // entry, but a batch queued by receiver 1 before the disconnect can still arrive, and its id 1
    // no longer matches.
    if (entry == m_entries.constEnd() || entry->receiverId != listenerId)
        return;
    emit datagramReceived(ip, data);
}
