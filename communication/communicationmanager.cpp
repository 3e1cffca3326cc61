#include "communicationmanager.h"

#include "commandmodel.h"
#include "common/bulkthread.h"
#include "common/threadhandoff.h"
#include "common/threadreaper.h"
#include "common/trace.h"
#include "connectionbudget.h"
#include "tcpchannel.h"
#include "unitthread.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QThread>

namespace {
void registerTypes()
{
    static const bool done = [] {
        qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
        return true;
    }();
    Q_UNUSED(done)
}
} // namespace

CommunicationManager::CommunicationManager(QObject *parent)
    : QObject(parent)
{
    registerTypes();
}

CommunicationManager::~CommunicationManager()
{
    shutdown();
}

bool CommunicationManager::sendCommand(const QString &ipText, const QString &word,
                                       const QList<QString> &values, const TcpChannel::Patience &patience)
{
    const QByteArray line = CommandModel::buildRequest(word, values);
    if (line.isEmpty()) {
        SPL_TRACE << "not a device command: \"" << word << "\"";
        return false;
    }
    if (m_shutDown)
        return false;
    const QString ip = ipText.trimmed();
    // Values are never traced: some carry the channel PIN.
    SPL_TRACE << "queue " << word << " for " << ip << " (" << values.size() << " values)";
    Entry &entry = entryFor(ip);
    entry.channel->enqueue(TcpChannel::Command{word, values, line, QByteArray(), patience});
    return true;
}

bool CommunicationManager::refuseCommand(const QString &ipText, const QString &word, const QString &code)
{
    if (m_shutDown || !CommandModel::isOutgoingWord(word))
        return false;
    const QString ip = ipText.trimmed();
    SPL_TRACE << "refuse " << word << " for " << ip << " with code " << code << " without sending it";
    TcpChannel::Command command{
        word, {}, QByteArray(), (word + QStringLiteral(" NAK ") + code + QLatin1Char('\r')).toUtf8()};
    entryFor(ip).channel->enqueue(command);
    return true;
}

CommunicationManager::Entry &CommunicationManager::entryFor(const QString &ip)
{
    auto it = m_entries.find(ip);
    if (it != m_entries.end())
        return it.value();

    Entry entry;
    entry.id = m_nextId++;
    entry.channel = new TcpChannel(entry.id, ip);
    connect(entry.channel, &TcpChannel::lineReceived, this, &CommunicationManager::onLineReceived);
    connect(entry.channel, &TcpChannel::timedOut, this, &CommunicationManager::onTimedOut);
    connect(entry.channel, &TcpChannel::connected, this, &CommunicationManager::onConnected);
    // The error comes to this object's thread as a functor made on the
    // channel's thread, not as a queued signal's copy of it: Qt's queue
    // orders either, but the copy of an argument of a type registered here is
    // made by the program's own code, where the thread checker sees it and
    // not the queue. The functor's marks tell it the order.
    connect(
        entry.channel, &TcpChannel::socketError, this,
        [this](int channelId, const QString &ip, QAbstractSocket::SocketError error) {
            QMetaObject::invokeMethod(this, ThreadHandOff::handedOver([this, channelId, ip, error] {
                                          onSocketError(channelId, ip, error);
                                      }),
                                      Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    if (m_linked.contains(ip)) {
        entry.thread = UnitThread::create(QStringLiteral("tcp ") + ip);
        entry.channel->moveToThread(entry.thread);
        connect(entry.thread, &QThread::started, entry.channel, &TcpChannel::start);
        connect(entry.thread, &QThread::finished, entry.channel, &QObject::deleteLater);
        entry.thread->start();
    } else {
        QThread *shared = sharedThread();
        entry.channel->setSharesThread(true);
        entry.channel->setBudget(m_budget);
        // The running shared thread takes the channel over in start().
        ThreadHandOff::release(entry.channel);
        entry.channel->moveToThread(shared);
        connect(shared, &QThread::finished, entry.channel, &QObject::deleteLater);
        QMetaObject::invokeMethod(entry.channel, &TcpChannel::start, Qt::QueuedConnection);
    }
    return m_entries.insert(ip, entry).value();
}

QThread *CommunicationManager::sharedThread()
{
    if (!m_sharedThread) {
        m_sharedThread = UnitThread::create(QStringLiteral("tcp found units"));
        // Bulk work for every unit found: it yields the cores to the window.
        BulkThread::lowerWhenStarted(m_sharedThread);
        m_budget = new ConnectionBudget(SharedConnectionLimit);
        m_budget->moveToThread(m_sharedThread);
        connect(m_sharedThread, &QThread::finished, m_budget, &QObject::deleteLater);
        ThreadHandOff::releaseAtEnd(m_sharedThread);
        m_sharedThread->start();
    }
    return m_sharedThread;
}

void CommunicationManager::giveOwnThread(const QString &ipText)
{
    const QString ip = ipText.trimmed();
    if (m_shutDown || m_linked.contains(ip))
        return;
    m_linked.insert(ip);
    auto it = m_entries.find(ip);
    if (it == m_entries.end() || it->thread)
        return;
    // The open channel carries on in a thread of its own: its queue, its
    // connection and the order of its replies are kept.
    QThread *thread = UnitThread::create(QStringLiteral("tcp ") + ip);
    TcpChannel *channel = it->channel;
    disconnect(m_sharedThread, &QThread::finished, channel, nullptr);
    connect(thread, &QThread::finished, channel, &QObject::deleteLater);
    thread->start();
    it->thread = thread;
    QMetaObject::invokeMethod(
        channel, ThreadHandOff::handedOver([channel, thread] { channel->moveToOwnThread(thread); }),
        Qt::QueuedConnection);
}

bool CommunicationManager::hasOwnThread(const QString &ip) const
{
    auto it = m_entries.constFind(ip.trimmed());
    return it != m_entries.constEnd() && it->thread;
}

void CommunicationManager::retire(const Entry &entry)
{
    QMetaObject::invokeMethod(entry.channel, &TcpChannel::shutdown, Qt::QueuedConnection);
}

void CommunicationManager::removeDevice(const QString &ipText)
{
    const QString ip = ipText.trimmed();
    auto it = m_entries.find(ip);
    if (it == m_entries.end())
        return;
    const Entry entry = it.value();
    m_entries.erase(it);
    m_linked.remove(ip);
    // Lines already on their way from the old channel are ignored (isCurrent).
    disconnect(entry.channel, nullptr, this, nullptr);
    retire(entry);
    if (entry.thread) {
        connect(entry.thread, &QThread::finished, entry.thread, &QObject::deleteLater);
        m_retiring.append(entry.thread);
    }
}

bool CommunicationManager::hasConnection(const QString &ip) const
{
    return m_entries.contains(ip.trimmed());
}

void CommunicationManager::shutdown()
{
    m_shutDown = true;
    const QList<Entry> entries = m_entries.values();
    m_entries.clear();
    for (const Entry &entry : entries) {
        disconnect(entry.channel, nullptr, this, nullptr);
        retire(entry);
    }
    // Every thread gets its share of one time limit; one that does not end
    // in time (a peer keeping it busy) is left to the process exit rather
    // than holding the window.
    const QDeadlineTimer deadline(ShutdownLimitMs);
    endSharedThread(deadline);
    for (const Entry &entry : entries) {
        if (!entry.thread)
            continue;
        if (entry.thread->wait(deadline)) {
            delete entry.thread;
        } else {
            SPL_TRACE << "connection thread " << entry.thread->objectName() << " did not end in time";
            ThreadReaper::adopt(entry.thread);
        }
    }
    // Retired threads go here rather than by their deferred deletion, which
    // needs an event loop that may not run again.
    for (const QPointer<QThread> &thread : qAsConst(m_retiring)) {
        if (!thread)
            continue;
        if (thread->wait(deadline)) {
            delete thread.data();
        } else {
            SPL_TRACE << "connection thread " << thread->objectName() << " did not end in time";
            disconnect(thread.data(), &QThread::finished, thread.data(), nullptr);
            ThreadReaper::adopt(thread.data());
        }
    }
    m_retiring.clear();
}

void CommunicationManager::endSharedThread(const QDeadlineTimer &deadline)
{
    if (!m_sharedThread)
        return;
    // After the channels' shutdowns queued before it; what is left is
    // deleted as the thread ends.
    QThread *const thread = m_sharedThread;
    QMetaObject::invokeMethod(m_budget, ThreadHandOff::handedOver([thread] { thread->quit(); }),
                              Qt::QueuedConnection);
    if (thread->wait(deadline)) {
        ThreadHandOff::waited(thread);
        delete thread;
    } else {
        SPL_TRACE << "connection thread " << thread->objectName() << " did not end in time";
        ThreadReaper::adopt(thread);
    }
    m_sharedThread = nullptr;
    m_budget = nullptr;
}

bool CommunicationManager::isCurrent(int channelId, const QString &ip) const
{
    auto it = m_entries.constFind(ip);
    return it != m_entries.constEnd() && it.value().id == channelId;
}

void CommunicationManager::onLineReceived(int channelId, const QString &ip, const QString &word,
                                          const QByteArray &line, bool refusedHere)
{
    if (isCurrent(channelId, ip))
        emit lineReceived(ip, word, line, refusedHere);
}

void CommunicationManager::onTimedOut(int channelId, const QString &ip, const QString &word, int reason,
                                      int dropped)
{
    if (isCurrent(channelId, ip))
        emit responseTimeout(ip, word, reason, dropped);
}

void CommunicationManager::onConnected(int channelId, const QString &ip)
{
    if (isCurrent(channelId, ip))
        emit connected(ip);
}

void CommunicationManager::onSocketError(int channelId, const QString &ip, QAbstractSocket::SocketError error)
{
    if (isCurrent(channelId, ip))
        emit socketError(ip, error);
}
