#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include "tcpchannel.h"

class ConnectionBudget;
class QThread;

// The command connections, one per device address. The connection of a
// linked unit has a thread of its own; those of units only found (probed,
// read for Unsynced Devices) share one thread and at most
// SharedConnectionLimit open connections, so that a crowded network costs
// neither a thread nor a socket per unit. Lives on the main thread; its
// signals are emitted there. The address text is the caller's, trimmed, and
// comes back unchanged in every signal.
class CommunicationManager : public QObject
{
    Q_OBJECT
public:
    explicit CommunicationManager(QObject *parent = nullptr);
    ~CommunicationManager() override;

    // Builds the request line and queues it on the address's connection,
    // opening one when there is none. False when the word is not one that is
    // sent to devices. patience: how the command waits for its answer.
    bool sendCommand(const QString &ip, const QString &word, const QList<QString> &values,
                     const TcpChannel::Patience &patience = TcpChannel::Patience());
    // Queues a command that is never sent: in its turn, after the commands
    // queued before it, it is answered "<word> NAK <code>" as if the device
    // had refused it.
    bool refuseCommand(const QString &ip, const QString &word, const QString &code);
    // Drops the connection and its queue silently; a later command opens a
    // fresh one.
    void removeDevice(const QString &ip);
    bool hasConnection(const QString &ip) const;
    // The unit at that address is linked: its connection gets a thread of its
    // own (at once, or when it is opened), until removeDevice.
    void giveOwnThread(const QString &ip);
    // Whether the address's connection runs in a thread of its own.
    bool hasOwnThread(const QString &ip) const;

    static constexpr int ShutdownLimitMs = 3000;
    // Open connections of found units at once (their shared thread).
    static constexpr int SharedConnectionLimit = 64;

    // Ends every connection thread and waits for it (application exit).
    void shutdown();

signals:
    // word: the command the line answers; empty for a notification or stream
    // line that arrived on the connection. refusedHere: the answer of a
    // command refused without sending it (refuseCommand).
    void lineReceived(const QString &ip, const QString &word, const QByteArray &line, bool refusedHere);
    // dropped: the commands of the address that went with it (the oldest
    // ones not yet answered; those queued since are still on their way).
    void responseTimeout(const QString &ip, const QString &word, int reason, int dropped);
    void connected(const QString &ip);
    void socketError(const QString &ip, QAbstractSocket::SocketError error);

private:
    struct Entry
    {
        int id = 0;
        TcpChannel *channel = nullptr;
        QThread *thread = nullptr; // null: the shared thread
    };

    Entry &entryFor(const QString &ip);
    bool isCurrent(int channelId, const QString &ip) const;
    static void retire(const Entry &entry);
    QThread *sharedThread();
    void endSharedThread(const QDeadlineTimer &deadline);

    void onLineReceived(int channelId, const QString &ip, const QString &word, const QByteArray &line,
                        bool refusedHere);
    void onTimedOut(int channelId, const QString &ip, const QString &word, int reason, int dropped);
    void onConnected(int channelId, const QString &ip);
    void onSocketError(int channelId, const QString &ip, QAbstractSocket::SocketError error);

    QHash<QString, Entry> m_entries;
    QSet<QString> m_linked; // addresses whose connection has a thread of its own
    QThread *m_sharedThread = nullptr;
    ConnectionBudget *m_budget = nullptr; // lives in m_sharedThread
    QList<QPointer<QThread>> m_retiring;
    int m_nextId = 1;
    bool m_shutDown = false;
};
