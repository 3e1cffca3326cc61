#include "tcpchannel.h"

#include "commandmodel.h"
#include "common/runtimeenvironment.h"
#include "common/threadhandoff.h"
#include "common/trace.h"
#include "connectionbudget.h"

#include <QHostAddress>
#include <QMetaObject>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>

namespace {
std::atomic<int> g_replyTimeoutMs{TcpChannel::DefaultReplyTimeoutMs};
std::atomic<int> g_idleTimeoutMs{TcpChannel::DefaultIdleTimeoutMs};

const QString kRestartWord = QStringLiteral("rrbot");
const QString kSpectrumWord = QStringLiteral("rspan");
const QString kLockWord = QStringLiteral("ruloc");
const QString kSpectrumDataWord = QStringLiteral("nspan");

QTimer *makeSingleShotTimer(QObject *parent)
{
    auto *timer = new QTimer(parent);
    timer->setSingleShot(true);
    return timer;
}
} // namespace

TcpChannel::TcpChannel(int id, const QString &ip, quint16 port)
    : m_id(id)
    , m_ip(ip)
    , m_port(port)
    , m_framer(CommandModel::MaxLineBytes)
{}

TcpChannel::~TcpChannel()
{
    leaveBudget();
}

void TcpChannel::setBudget(ConnectionBudget *budget)
{
    leaveBudget();
    m_budget = budget;
}

void TcpChannel::leaveBudget()
{
    if (m_budget)
        m_budget->giveBack(this);
    m_budget = nullptr;
}

void TcpChannel::moveToOwnThread(QThread *thread)
{
    // The connection, if open, stays: it is the unit's own from now on.
    leaveBudget();
    m_sharesThread = false;
    // No timer of the channel or of its socket may run across the move. Qt
    // hands a running timer to the new thread in a queued call of the timer
    // itself, which comes after the calls already queued for the channel
    // (a command just enqueued, a read): one of those that stops or restarts
    // the timer first leaves the old registration behind, and it fires later
    // at whatever that timer id has come to belong to, such as a socket
    // deleted since. The timers are stopped here and started again there.
    const int replyLeftMs = m_replyTimer && m_replyTimer->isActive() ? m_replyTimer->remainingTime() : -1;
    const int idleLeftMs = m_idleTimer && m_idleTimer->isActive() ? m_idleTimer->remainingTime() : -1;
    if (m_replyTimer) {
        m_replyTimer->stop();
        m_connectTimer->stop();
        m_idleTimer->stop();
    }
    // A connection still being made runs a timer of its socket's own: it is
    // made again from the new thread, for the same attempt.
    if (m_socket && m_socket->state() != QAbstractSocket::ConnectedState) {
        QTcpSocket *socket = m_socket;
        closeSocket(false);
        delete socket;
    }
    // What this thread wrote is the new thread's from now on: its slots
    // take it over (Qt orders the move with its own locks).
    ThreadHandOff::release(this);
    moveToThread(thread);
    QMetaObject::invokeMethod(this, ThreadHandOff::handedOver([this, replyLeftMs, idleLeftMs] {
                                  resumeTimers(replyLeftMs, idleLeftMs);
                              }),
                              Qt::QueuedConnection);
}

void TcpChannel::resumeTimers(int replyLeftMs, int idleLeftMs)
{
    ThreadHandOff::acquire(this);
    if (!m_replyTimer)
        return;
    // The calls queued before the move have run by now, each on stopped
    // timers; what they started runs already.
    if (m_inflight) {
        if (!m_socket)
            sendInflight(); // it waited for a place, or its connection was being made
        else if (m_written && !m_replyTimer->isActive())
            m_replyTimer->start(replyLeftMs >= 0 ? replyLeftMs : inflightReplyTimeoutMs());
    } else if (m_socket && !isHeld() && !m_idleTimer->isActive()) {
        m_idleTimer->start(idleLeftMs >= 0 ? idleLeftMs : idleTimeoutMs());
    }
}

void TcpChannel::placeGranted()
{
    ThreadHandOff::acquire(this);
    if (m_inflight && !m_socket && m_replyTimer)
        sendInflight();
    else if (!m_socket && !m_inflight && m_budget)
        m_budget->giveBack(this);
}

void TcpChannel::yieldPlace()
{
    if (m_socket && !m_inflight && !isHeld() && m_idleTimer && m_idleTimer->isActive())
        onIdleTimeout();
}

void TcpChannel::setReplyTimeoutMs(int ms)
{
    g_replyTimeoutMs = ms > 0 ? ms : DefaultReplyTimeoutMs;
}

int TcpChannel::replyTimeoutMs()
{
    return g_replyTimeoutMs;
}

void TcpChannel::setIdleTimeoutMs(int ms)
{
    g_idleTimeoutMs = ms > 0 ? ms : DefaultIdleTimeoutMs;
}

int TcpChannel::idleTimeoutMs()
{
    return g_idleTimeoutMs;
}

void TcpChannel::enqueue(const Command &command)
{
    {
        const std::lock_guard<std::mutex> lock(m_queueMutex);
        if (m_stopped)
            return;
        m_queue.enqueue(command);
    }
    QMetaObject::invokeMethod(this, &TcpChannel::processQueue, Qt::QueuedConnection);
}

void TcpChannel::start()
{
    ThreadHandOff::acquire(this);
    m_replyTimer = makeSingleShotTimer(this);
    m_connectTimer = makeSingleShotTimer(this);
    m_idleTimer = makeSingleShotTimer(this);
    connect(m_replyTimer, &QTimer::timeout, this, &TcpChannel::onReplyTimeout);
    connect(m_connectTimer, &QTimer::timeout, this, &TcpChannel::onConnectTimeout);
    connect(m_idleTimer, &QTimer::timeout, this, &TcpChannel::onIdleTimeout);
    processQueue();
}

void TcpChannel::shutdown()
{
    {
        const std::lock_guard<std::mutex> lock(m_queueMutex);
        m_stopped = true;
        m_queue.clear();
    }
    m_inflight.reset();
    if (m_replyTimer) {
        m_replyTimer->stop();
        m_connectTimer->stop();
        m_idleTimer->stop();
    }
    closeSocket(false);
    leaveBudget();
    if (m_sharesThread)
        deleteLater();
    else
        thread()->quit();
}

void TcpChannel::processQueue()
{
    ThreadHandOff::acquire(this);
    if (m_inflight || !m_replyTimer)
        return;
    {
        const std::lock_guard<std::mutex> lock(m_queueMutex);
        if (m_stopped)
            return;
        if (!m_queue.isEmpty())
            m_inflight = m_queue.dequeue();
    }
    if (!m_inflight) {
        armIdle();
        return;
    }
    if (!m_inflight->localReply.isEmpty()) {
        const Command done = *m_inflight;
        m_inflight.reset();
        emit lineReceived(m_id, m_ip, done.word, done.localReply, true);
        QMetaObject::invokeMethod(this, &TcpChannel::processQueue, Qt::QueuedConnection);
        return;
    }
    m_idleTimer->stop();
    if (m_budget)
        m_budget->setIdle(this, false);
    m_attempt = 1;
    sendInflight();
}

void TcpChannel::sendInflight()
{
    m_written = false;
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState) {
        writeInflight();
        return;
    }
    closeSocket(false);

    QHostAddress address;
    if (!address.setAddress(m_ip) || address.protocol() != QAbstractSocket::IPv4Protocol) {
        SPL_TRACE << "not an IPv4 address, no connection: " << m_ip;
        fail(ConnectFailed);
        return;
    }
    if (RuntimeEnvironment::loopbackOnly() && !address.isLoopback()) {
        SPL_TRACE << "loopback only, no connection to " << m_ip;
        fail(ConnectFailed);
        return;
    }

    // On a shared thread the connection waits for a place (placeGranted).
    if (m_budget && !m_budget->take(this))
        return;
    m_socket = new QTcpSocket(this);
    m_socket->setReadBufferSize(MaxBacklogBytes);
    connect(m_socket, &QTcpSocket::connected, this, &TcpChannel::onConnected);
    connect(m_socket, &QTcpSocket::readyRead, this, &TcpChannel::onReadyRead);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &TcpChannel::onSocketError);
    connect(m_socket, &QTcpSocket::disconnected, this, &TcpChannel::onDisconnected);
    m_connectTimer->start(replyTimeoutMs());
    m_socket->connectToHost(address, m_port);
}

void TcpChannel::writeInflight()
{
    if (!m_inflight || !m_socket)
        return;
    m_written = true;
    m_socket->write(m_inflight->line);
    m_replyTimer->start(inflightReplyTimeoutMs());
}

int TcpChannel::inflightReplyTimeoutMs() const
{
    const int own = m_inflight ? m_inflight->patience.replyTimeoutMs : 0;
    return own > 0 ? own : replyTimeoutMs();
}

void TcpChannel::onConnected()
{
    ThreadHandOff::acquire(this);
    m_connectTimer->stop();
    emit connected(m_id, m_ip);
    if (m_inflight)
        writeInflight();
    else
        armIdle();
}

void TcpChannel::onReadyRead()
{
    ThreadHandOff::acquire(this);
    if (sender() == nullptr)
        m_readPending = false; // the queued call, not the socket's signal
    if (!m_socket)
        return;
    QTcpSocket *socket = m_socket;
    // One slice per turn of the event loop: a peer that floods the connection
    // cannot keep the reply timer or a shutdown from running. The socket's
    // bounded read buffer holds the rest (the peer waits on TCP flow control).
    // Only what is there: a read of the whole slice would leave a buffer of
    // the slice's size with the framer for every connection.
    if (m_framer.pendingBytes() < ReadSliceBytes)
        m_framer.append(socket->read(std::min<qint64>(socket->bytesAvailable(), ReadSliceBytes)));
    const int discardedBefore = m_framer.discardedCount();
    QByteArray line;
    int lines = 0;
    // handleLine may reset the socket (never the framer's content of this
    // read): stop when the connection that delivered the bytes is gone.
    while (m_socket == socket && lines < LinesPerSlice && m_framer.takeLine(line)) {
        ++lines;
        handleLine(line);
    }
    if (m_framer.discardedCount() != discardedBefore)
        SPL_TRACE << "overlong line from " << m_ip << " discarded";
    if (!m_readPending && m_socket == socket && (socket->bytesAvailable() > 0 || lines == LinesPerSlice)) {
        m_readPending = true;
        QMetaObject::invokeMethod(this, &TcpChannel::onReadyRead, Qt::QueuedConnection);
    }
}

void TcpChannel::drainBuffered()
{
    // The lines that arrived before the close still count (a reply followed
    // by the peer's close). The socket's buffer is bounded.
    if (!m_socket)
        return;
    QTcpSocket *socket = m_socket;
    m_framer.append(socket->readAll());
    QByteArray line;
    while (m_socket == socket && m_framer.takeLine(line))
        handleLine(line);
}

void TcpChannel::rollFloodWindow()
{
    if (m_floodWindow.isValid() && m_floodWindow.elapsed() < 1000)
        return;
    if (m_unsolicitedDropped > 0)
        SPL_TRACE << m_unsolicitedDropped << " unsolicited lines from " << m_ip << " dropped (flood)";
    if (m_unexpectedCount > 1)
        SPL_TRACE << m_unexpectedCount << " unexpected lines from " << m_ip << " discarded";
    m_floodWindow.start();
    m_unsolicitedCount = 0;
    m_unsolicitedDropped = 0;
    m_unexpectedCount = 0;
}

void TcpChannel::handleLine(const QByteArray &line)
{
    rollFloodWindow();
    const QString word = CommandModel::wordOf(line);
    if (m_inflight && !word.isEmpty() && word == m_inflight->word) {
        m_replyTimer->stop();
        ++m_repliesOnConnection;
        const Command done = *m_inflight;
        m_inflight.reset();
        noteReply(done, line);
        emit lineReceived(m_id, m_ip, done.word, line, false);
        processQueue();
        return;
    }
    if (CommandModel::isUnsolicitedWord(word)) {
        if (m_unsolicitedCount >= MaxUnsolicitedLinesPerSecond) {
            ++m_unsolicitedDropped;
            return;
        }
        ++m_unsolicitedCount;
        noteStreamLine(word, line);
        emit lineReceived(m_id, m_ip, QString(), line, false);
        return;
    }
    // Counted and traced once a second: a flood must not become a flood of traces.
    if (m_unexpectedCount++ == 0)
        SPL_TRACE << "unexpected line from " << m_ip << " discarded, word \"" << word << "\"";
}

void TcpChannel::noteReply(const Command &command, const QByteArray &line)
{
    const CommandModel::Line parsed = CommandModel::parseLine(line);
    if (parsed.type != CommandModel::ReplyType::Ack)
        return;
    if (command.word == kSpectrumWord && command.values.size() >= 5) {
        m_spanHeld = command.values.at(4).trimmed() == QLatin1String("1");
        m_spanEndHz = command.values.at(2).trimmed().toLongLong();
    } else if (command.word == kLockWord && command.values.size() >= 2) {
        m_lockHeld = command.values.at(1).trimmed() == QLatin1String("1");
    }
}

void TcpChannel::noteStreamLine(const QString &word, const QByteArray &line)
{
    if (word != kSpectrumDataWord || !m_spanHeld)
        return;
    const CommandModel::Line parsed = CommandModel::parseLine(line);
    bool ok = false;
    const qint64 frequency = parsed.values.value(1).toLongLong(&ok);
    if (ok && frequency >= m_spanEndHz) {
        m_spanHeld = false;
        if (!m_inflight)
            armIdle();
    }
}

bool TcpChannel::resumeAfterPeerClose()
{
    // A unit that closes the connection after answering is not at fault: the
    // command in flight goes out again on a fresh connection. Each such
    // connection answered at least one command, so this cannot loop forever.
    if (!m_inflight || m_repliesOnConnection == 0)
        return false;
    SPL_TRACE << m_ip << " closed the connection after a reply, connecting again";
    m_replyTimer->stop();
    m_connectTimer->stop();
    closeSocket(false);
    sendInflight();
    return true;
}

void TcpChannel::onSocketError(QAbstractSocket::SocketError error)
{
    ThreadHandOff::acquire(this);
    if (error == QAbstractSocket::RemoteHostClosedError) {
        QTcpSocket *closed = m_socket;
        drainBuffered();
        if (m_socket != closed)
            return; // a reply in the buffer moved the queue onto a fresh connection
    }
    if (!m_inflight) {
        // A peer close while idle is normal (device restart, its own idle
        // close): forget the connection quietly.
        closeSocket(false);
        return;
    }
    if (error == QAbstractSocket::RemoteHostClosedError && resumeAfterPeerClose())
        return;
    emit socketError(m_id, m_ip, error);
    fail(m_written ? ConnectionLost : ConnectFailed);
}

void TcpChannel::onDisconnected()
{
    ThreadHandOff::acquire(this);
    // errorOccurred normally comes first; this covers a close without one.
    QTcpSocket *closed = m_socket;
    drainBuffered();
    if (m_socket != closed)
        return;
    if (m_inflight) {
        if (!resumeAfterPeerClose())
            fail(m_written ? ConnectionLost : ConnectFailed);
    } else {
        closeSocket(false);
    }
}

void TcpChannel::onReplyTimeout()
{
    ThreadHandOff::acquire(this);
    if (m_inflight)
        fail(NoReply);
}

void TcpChannel::onConnectTimeout()
{
    ThreadHandOff::acquire(this);
    if (m_inflight)
        fail(ConnectFailed);
}

void TcpChannel::onIdleTimeout()
{
    ThreadHandOff::acquire(this);
    if (m_inflight || isHeld())
        return;
    {
        const std::lock_guard<std::mutex> lock(m_queueMutex);
        if (!m_queue.isEmpty())
            return;
    }
    closeSocket(true);
}

void TcpChannel::fail(Reason reason)
{
    m_replyTimer->stop();
    m_connectTimer->stop();
    // A fresh connection for the resend: stale bytes go with the old one.
    closeSocket(false);
    if (!m_inflight)
        return;
    // A command sent once that went out and met silence may have been
    // carried out: it is not sent again.
    const bool sentOnce = m_inflight->patience.sendOnce && m_written && reason == NoReply;
    if (m_attempt == 1 && m_inflight->word != kRestartWord && !sentOnce) {
        m_attempt = 2;
        SPL_TRACE << "no answer from " << m_ip << " to " << m_inflight->word << ", sending once more";
        sendInflight();
        return;
    }
    dropQueue(reason);
}

void TcpChannel::dropQueue(Reason reason)
{
    const QString word = m_inflight ? m_inflight->word : QString();
    int dropped = 0;
    {
        const std::lock_guard<std::mutex> lock(m_queueMutex);
        dropped = m_queue.size();
        m_queue.clear();
    }
    m_inflight.reset();
    closeSocket(false);
    SPL_TRACE << "device " << m_ip << " silent on " << word << " (reason " << int(reason) << "), " << dropped
              << " queued commands dropped";
    emit timedOut(m_id, m_ip, word, int(reason), word.isEmpty() ? dropped : dropped + 1);
}

void TcpChannel::closeSocket(bool graceful)
{
    m_framer.clear();
    m_repliesOnConnection = 0;
    // A stream belongs to its connection.
    m_spanHeld = false;
    m_lockHeld = false;
    // An idle channel's place goes to the next one waiting (a command in
    // flight keeps it for its resend).
    if (!m_inflight && m_budget)
        m_budget->giveBack(this);
    if (!m_socket)
        return;
    QTcpSocket *socket = m_socket;
    m_socket = nullptr;
    disconnect(socket, nullptr, this, nullptr);
    if (graceful && socket->state() == QAbstractSocket::ConnectedState) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        socket->disconnectFromHost();
        if (socket->state() == QAbstractSocket::UnconnectedState)
            socket->deleteLater();
        return;
    }
    socket->abort();
    socket->deleteLater();
}

void TcpChannel::armIdle()
{
    if (m_inflight || isHeld() || !m_socket)
        return;
    m_idleTimer->start(idleTimeoutMs());
    if (m_budget)
        m_budget->setIdle(this, true);
}
