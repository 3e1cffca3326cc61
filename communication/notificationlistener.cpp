#include "notificationlistener.h"

#include "commandmodel.h"
#include "common/runtimeenvironment.h"
#include "common/threadhandoff.h"
#include "common/tracewarning.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>
#include <cstring>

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

bool ipv4Of(const QHostAddress &address, quint32 *value)
{
    bool ok = false;
    const quint32 v4 = address.toIPv4Address(&ok);
    if (ok)
        *value = v4;
    return ok;
}

// Lines whose latest copy is all that matters, keyed by word and channel:
// the level notification (block count, then the first block's channel) and
// the mute notification (channel). The key is a part of the line itself,
// given as its offset and length; false for every other line.
bool coalescingKey(const QByteArray &line, int *keyStart, int *keyLength)
{
    // Header fields ("0000 00 ") may come before the word.
    int start = 0;
    for (;;) {
        const int space = line.indexOf(' ', start);
        if (space <= start)
            return false;
        bool digits = true;
        for (int i = start; i < space && digits; ++i)
            digits = line.at(i) >= '0' && line.at(i) <= '9';
        if (!digits)
            break;
        start = space + 1;
    }
    if (line.size() <= start + 5 || line.at(start + 5) != ' ')
        return false;
    const char *word = line.constData() + start;
    int fields = 0;
    if (std::memcmp(word, "narlv", 5) == 0)
        fields = 2;
    else if (std::memcmp(word, "nmute", 5) == 0)
        fields = 1;
    else
        return false;
    int end = start + 5;
    for (int i = 0; i < fields; ++i) {
        end = line.indexOf(',', end + 1);
        if (end < 0)
            return false;
    }
    *keyStart = start;
    *keyLength = end - start;
    return true;
}
} // namespace

NotificationListener::NotificationListener(int id, const QString &group, quint16 port)
    : m_id(id)
    , m_group(group)
    , m_port(port)
    // One byte more than a datagram may have: a longer one is cut there.
    , m_buffer(CommandModel::MaxDatagramBytes + 1, Qt::Uninitialized)
{}

NotificationListener::~NotificationListener() = default;

void NotificationListener::start()
{
    m_flushTimer = new QTimer(this);
    m_flushTimer->setSingleShot(true);
    m_flushTimer->setTimerType(Qt::PreciseTimer);
    connect(m_flushTimer, &QTimer::timeout, this, &NotificationListener::flush);
    // After a burst that overran the socket's buffer, the socket's read
    // notification can stay off although datagrams wait; a slow poll makes
    // sure reception always resumes.
    auto *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [this] {
        if (m_socket && m_socket->hasPendingDatagrams())
            onReadyRead();
    });
    poll->start(PollIntervalMs);
    open();
}

void NotificationListener::open()
{
    m_socket = new QUdpSocket(this);
    connect(m_socket, &QUdpSocket::readyRead, this, &NotificationListener::onReadyRead);
    if (!m_socket->bind(QHostAddress::AnyIPv4, m_port,
                        QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        SPL_WARN << "notification port " << m_port << " could not be bound: " << m_socket->errorString();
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
        SPL_WARN << "multicast group " << m_group << " not joined: " << m_socket->errorString();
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

void NotificationListener::addSender(const QString &ip)
{
    quint32 address = 0;
    if (!ipv4Of(QHostAddress(ip), &address)) {
        SPL_TRACE << "notifications of \"" << ip << "\" not received: not an IPv4 address";
        return;
    }
    Sender &sender = m_senders[address];
    sender.ip = ip;
}

void NotificationListener::removeSender(const QString &ip)
{
    quint32 address = 0;
    if (ipv4Of(QHostAddress(ip), &address))
        m_senders.remove(address);
}

void NotificationListener::shutdown()
{
    if (m_flushTimer)
        m_flushTimer->stop();
    m_senders.clear();
    close();
    thread()->quit();
}

bool NotificationListener::acceptRate(Sender &sender, int lines)
{
    if (!sender.window.isValid() || sender.window.elapsed() >= 1000) {
        if (sender.dropped > 0)
            SPL_TRACE << sender.dropped << " notifications from " << sender.ip << " dropped (flood)";
        sender.window.start();
        sender.datagrams = 0;
        sender.lines = 0;
        sender.dropped = 0;
    }
    if (sender.datagrams >= MaxDatagramsPerSecond || sender.lines + lines > MaxLinesPerSecond) {
        ++sender.dropped;
        return false;
    }
    ++sender.datagrams;
    sender.lines += lines;
    return true;
}

void NotificationListener::collect(Sender &sender, const char *data, int size)
{
    int discarded = 0;
    const QList<QByteArray> lines = CommandModel::splitLines(data, size, &discarded);
    if (discarded > 0)
        SPL_TRACE << discarded << " overlong notification lines from " << sender.ip << " dropped";
    if (lines.isEmpty() || !acceptRate(sender, lines.size()))
        return;
    for (const QByteArray &line : lines) {
        int keyStart = 0;
        int keyLength = 0;
        if (coalescingKey(line, &keyStart, &keyLength)) {
            // A handful of keyed lines wait per flush; a scan beats a hash.
            const char *key = line.constData() + keyStart;
            const auto same = [&](const PendingKey &pending) {
                return pending.length == keyLength &&
                       std::memcmp(sender.pending.at(pending.index).constData() + pending.start, key,
                                   size_t(keyLength)) == 0;
            };
            const auto it = std::find_if(sender.pendingKeys.begin(), sender.pendingKeys.end(), same);
            if (it != sender.pendingKeys.end()) {
                sender.pending[it->index] = line;
                it->start = keyStart;
                continue;
            }
            sender.pendingKeys.push_back({sender.pending.size(), keyStart, keyLength});
        }
        sender.pending.append(line);
    }
    if (!m_flushTimer->isActive())
        m_flushTimer->start(FlushIntervalMs);
}

void NotificationListener::flush()
{
    QStringList ips;
    QByteArrayList batch;
    for (auto it = m_senders.begin(); it != m_senders.end(); ++it) {
        Sender &sender = it.value();
        if (sender.pending.isEmpty())
            continue;
        int size = 0;
        for (const QByteArray &line : qAsConst(sender.pending))
            size += line.size() + 2;
        QByteArray data;
        data.reserve(size);
        for (const QByteArray &line : qAsConst(sender.pending)) {
            data += line;
            data += "\r\n";
        }
        sender.pending.clear();
        sender.pendingKeys.clear();
        ips.append(sender.ip);
        batch.append(data);
    }
    // One event to the receiving thread per flush, not one per device. The
    // queued signal hands the batch over; its first line is the mark the
    // receiver takes it by.
    if (!ips.isEmpty()) {
        ThreadHandOff::release(&batch.at(0));
        emit datagramsReceived(m_id, ips, batch);
    }
}

void NotificationListener::onReadyRead()
{
    // A bounded number per turn, so that the flush timer and a shutdown run
    // in a flood; the rest stays in the socket (the kernel drops beyond it).
    QHostAddress from;
    for (int n = 0; n < 4 * MaxDatagramsPerSecond && m_socket && m_socket->hasPendingDatagrams(); ++n) {
        const qint64 size = m_socket->readDatagram(m_buffer.data(), m_buffer.size(), &from);
        quint32 address = 0;
        if (size < 0 || !ipv4Of(from, &address))
            continue;
        auto it = m_senders.find(address);
        if (it == m_senders.end())
            continue; // a host that is not a matched device
        if (size > CommandModel::MaxDatagramBytes) {
            SPL_TRACE << "oversize notification (over " << CommandModel::MaxDatagramBytes << " bytes) from "
                      << it->ip << " dropped";
            continue;
        }
        collect(it.value(), m_buffer.constData(), int(size));
    }
    if (m_socket && m_socket->hasPendingDatagrams())
        QMetaObject::invokeMethod(this, &NotificationListener::onReadyRead, Qt::QueuedConnection);
}
