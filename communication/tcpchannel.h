#pragma once

#include "lineframer.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>

#include <mutex>
#include <optional>

class ConnectionBudget;
class QTcpSocket;
class QThread;
class QTimer;

// The command connection of one device address. Lives in its own thread:
// the creator moves it there and calls start() through the thread's started
// signal; every other member runs in that thread, except enqueue().
//
// One command is in flight at a time; the next leaves after the reply to the
// one before (FIFO). A line is the reply when its word equals the in-flight
// word, so a late reply can never complete another command. On silence the
// connection is made again and the command sent once more (never for a
// restart request); a second failure drops the whole queue and reports it
// once through timedOut(), with the number of commands dropped (the one in
// flight included): commands enqueued after the drop are not among them and
// still go out. A command may wait longer for its answer and, once it went
// out, be sent only once (Patience): silence then ends it without a resend.
// An idle connection is closed after the idle time.
//
// A channel may share its thread with others (the channels of found units
// not linked yet): it then connects only when its budget gives it a place,
// closes an idle connection at once when others wait for one, and ends only
// itself, not the thread.
class TcpChannel : public QObject
{
    Q_OBJECT
public:
    // Reasons of timedOut().
    enum Reason
    {
        NoReply = 1,
        ConnectFailed = 2,
        ConnectionLost = 3
    };

    // How a command waits for its answer. A write that a slow unit carries
    // out and answers late must not be written twice: it waits longer, and
    // once it went out silence does not send it again.
    struct Patience
    {
        int replyTimeoutMs = 0; // 0: the usual reply time-out
        bool sendOnce = false;  // once written to the unit, never sent again
    };

    struct Command
    {
        QString word;
        QList<QString> values; // as sent, kept for the stream bookkeeping
        QByteArray line;       // the complete request line
        // Set for a command the program refused itself: never sent, answered
        // with this reply line in its turn, so replies keep their order.
        QByteArray localReply;
        Patience patience = Patience();
    };

    static constexpr quint16 DefaultPort = 17300;
    static constexpr int DefaultReplyTimeoutMs = 2000;
    static constexpr int DefaultIdleTimeoutMs = 5000;
    // Flood bounds of one connection: bytes held unread, bytes and lines
    // handled per turn of the thread's event loop, notification and stream
    // lines passed on per second.
    static constexpr int MaxBacklogBytes = 256 * 1024;
    static constexpr int ReadSliceBytes = 64 * 1024;
    static constexpr int LinesPerSlice = 512;
    static constexpr int MaxUnsolicitedLinesPerSecond = 4000;

    TcpChannel(int id, const QString &ip, quint16 port = DefaultPort);
    ~TcpChannel() override;

    // Before start(), or in the channel's thread: a channel on a shared
    // thread connects within that budget (which lives in the same thread).
    void setBudget(ConnectionBudget *budget);
    // Before start(): the thread is shared, shutdown() ends the channel only.
    void setSharesThread(bool shared) { m_sharesThread = shared; }

    int id() const { return m_id; }
    QString ip() const { return m_ip; }

    // Any thread: appends the command and wakes the channel's thread.
    void enqueue(const Command &command);

    // Timing of every channel of the process (tests shorten them).
    static void setReplyTimeoutMs(int ms);
    static int replyTimeoutMs();
    static void setIdleTimeoutMs(int ms);
    static int idleTimeoutMs();

public slots:
    void start();
    // Discards the queue silently, closes the connection and ends the thread
    // (on a shared thread: deletes the channel).
    void shutdown();
    // In the channel's thread: leaves its budget and the shared thread for
    // `thread` (running), where it carries on with its queue and connection.
    void moveToOwnThread(QThread *thread);
    // The budget gave this channel a place: the command waiting for it goes out.
    void placeGranted();
    // Others wait for a place: an idle connection closes now.
    void yieldPlace();

signals:
    // word: the in-flight word the line answers; empty for a notification or
    // stream line that arrived on this connection. refusedHere: the line was
    // made here for a command refused without sending it, not read from the unit.
    void lineReceived(int channelId, const QString &ip, const QString &word, const QByteArray &line,
                      bool refusedHere);
    void timedOut(int channelId, const QString &ip, const QString &word, int reason, int dropped);
    void connected(int channelId, const QString &ip);
    void socketError(int channelId, const QString &ip, QAbstractSocket::SocketError error);

private slots:
    void processQueue();
    void onConnected();
    void onReadyRead();
    void onSocketError(QAbstractSocket::SocketError error);
    void onDisconnected();
    void onReplyTimeout();
    void onConnectTimeout();
    void onIdleTimeout();

private:
    void sendInflight();
    void writeInflight();
    // The reply time-out of the command in flight.
    int inflightReplyTimeoutMs() const;
    void fail(Reason reason);
    void dropQueue(Reason reason);
    void closeSocket(bool graceful);
    void armIdle();
    void leaveBudget();
    // In the channel's own thread, once moved there: the timers stopped for
    // the move run again, with the time they had left (-1: not running).
    void resumeTimers(int replyLeftMs, int idleLeftMs);
    bool isHeld() const { return m_spanHeld || m_lockHeld; }
    void handleLine(const QByteArray &line);
    void noteReply(const Command &command, const QByteArray &line);
    void noteStreamLine(const QString &word, const QByteArray &line);
    void rollFloodWindow();
    bool resumeAfterPeerClose();
    void drainBuffered();

    QPointer<ConnectionBudget> m_budget;
    bool m_sharesThread = false;

    const int m_id;
    const QString m_ip;
    const quint16 m_port;

    std::mutex m_queueMutex;
    QQueue<Command> m_queue; // guarded by m_queueMutex
    bool m_stopped = false;  // guarded by m_queueMutex

    QTcpSocket *m_socket = nullptr;
    QTimer *m_replyTimer = nullptr;
    QTimer *m_connectTimer = nullptr;
    QTimer *m_idleTimer = nullptr;
    LineFramer m_framer;
    bool m_readPending = false;
    int m_repliesOnConnection = 0; // commands answered on the current socket
    QElapsedTimer m_floodWindow;
    int m_unsolicitedCount = 0;
    int m_unsolicitedDropped = 0;
    int m_unexpectedCount = 0;

    std::optional<Command> m_inflight;
    int m_attempt = 0;
    bool m_written = false; // the in-flight command went out on this connection

    // Streams keep the connection open: a running spectrum sweep, a locked
    // receiver (walk test).
    bool m_spanHeld = false;
    qint64 m_spanEndHz = 0;
    bool m_lockHeld = false;
};
