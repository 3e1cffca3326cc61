#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QThread;
class TcpChannel;

// The command connections, one per device address, each in its own thread.
// Lives on the main thread; its signals are emitted there. The address text
// is the caller's, trimmed, and comes back unchanged in every signal.
class CommunicationManager : public QObject
{
    Q_OBJECT
public:
    explicit CommunicationManager(QObject *parent = nullptr);
    ~CommunicationManager() override;

    // Builds the request line and queues it on the address's connection,
    // opening one when there is none. False when the word is not one that is
    // sent to devices.
    bool sendCommand(const QString &ip, const QString &word, const QList<QString> &values);
    // Queues a command that is never sent: in its turn, after the commands
    // queued before it, it is answered "<word> NAK <code>" as if the device
    // had refused it.
    bool refuseCommand(const QString &ip, const QString &word, const QString &code);
    // Drops the connection and its queue silently; a later command opens a
    // fresh one.
    void removeDevice(const QString &ip);
    bool hasConnection(const QString &ip) const;

    static constexpr int ShutdownLimitMs = 3000;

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
        QThread *thread = nullptr;
    };

    Entry &entryFor(const QString &ip);
    bool isCurrent(int channelId, const QString &ip) const;
    static void retire(const Entry &entry);

    void onLineReceived(int channelId, const QString &ip, const QString &word, const QByteArray &line,
                        bool refusedHere);
    void onTimedOut(int channelId, const QString &ip, const QString &word, int reason, int dropped);
    void onConnected(int channelId, const QString &ip);
    void onSocketError(int channelId, const QString &ip, QAbstractSocket::SocketError error);

    QHash<QString, Entry> m_entries;
    QList<QPointer<QThread>> m_retiring;
    int m_nextId = 1;
    bool m_shutDown = false;
};
