#pragma once

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class ConnectionController;

// The one place where a device command is paired with its reply.
//
// The connection controller owns one router (ConnectionController::
// replyRouter()); everyone who sends a command and waits for its answer
// registers the reply here right before sending, so that two senders talking
// to the same device never take each other's replies.
//
// Each command registers one pending reply under the device address and the
// command word, and for the per-channel and per-group queries also under the
// channel or group number that the answer repeats as its first value. A
// device answers its commands one at a time in the order they were sent, so a
// reply belongs to the oldest pending entry of its address with the same word
// and key. Entries of that address registered before it can no longer be
// answered (the device refused them) and are dropped. A refusal that reaches
// no answer signal (a busy device, a refused query) drops the oldest entry of
// its word and those before it. A time-out of an address empties the
// layer's queue of that address, and with it drops the pending entries of the
// commands that queue held; a command queued after the connection gave up,
// before its time-out is taken here, is still on its way and keeps its entry.
//
// The router is connected to a response signal of the connection controller
// only while an entry of that word is pending, and to the time-out signal only
// while any entry is pending. A handler runs at most once; it does not run
// when its context object is gone. Replies of other addresses, of other
// command words and of nobody's command are ignored.
class DeviceReplyRouter : public QObject
{
    Q_OBJECT
public:
    struct Reply
    {
        QString address; // as the controller passes it (trimmed)
        QString word;
        QList<QString> values; // answers of queries; empty for set/request replies
        bool success = true;   // set/request replies
        QString errorCode;     // set/request replies
    };
    using Handler = std::function<void(const Reply &)>;
    using DropHandler = std::function<void()>;

    explicit DeviceReplyRouter(QObject *parent = nullptr);
    ~DeviceReplyRouter() override;

    // Drops every pending entry (without running their drop handlers) and
    // forgets the previous controller.
    void setController(ConnectionController *controller);
    ConnectionController *controller() const { return m_controller; }

    // Registers the reply of one command; call it right before the command is
    // sent. key: the first answer value to expect (channel or group number), or
    // empty. dropped runs when the reply can no longer come.
    void expect(const QString &address, const QString &word, const QString &key, QObject *context,
                Handler handler, DropHandler dropped = DropHandler());
    // Drops every pending entry of the address (their drop handlers run).
    void dropAddress(const QString &address);

    // Entries still awaited, of every address or of one; of one word only when word is given.
    int pendingCount(const QString &address = QString(), const QString &word = QString()) const;
    // While a drop handler of a time-out runs: its command never reached the
    // device (queued behind a command the device left unanswered, or no
    // connection to the device could be made). False otherwise: the command
    // went out and its reply did not come.
    bool droppedUnsent() const { return m_dropUnsent; }
    // Number of live connections to the controller (tests).
    int connectionCount() const { return m_connections.size(); }

    static QString normalizedAddress(const QString &address);
    static QString normalizedKey(const QString &key);

private:
    struct Entry
    {
        QString word;
        QString key;
        QPointer<QObject> context;
        Handler handler;
        DropHandler dropped;
        quint64 command = 0; // the number of its command (ConnectionController::nextCommandNumber)
    };
    using Pending = QHash<QString, QList<Entry>>;

    void deliver(const Reply &reply);
    // The arguments of one answer signal, as a reply of word.
    void deliverAnswer(const QString &address, const QString &word, const QList<QString> &values,
                       bool success = true, const QString &errorCode = QString());
    void onTimeout(const QString &address, const QString &word, int reason, bool failsRequest,
                   quint64 firstKept);
    void onUnanswered(const QString &address, const QString &word, const QString &code);
    void ensureConnected(const QString &word);
    void releaseUnusedConnections();
    // Takes entries that are no longer pending off the counts of their words.
    void forgetPending(const QList<Entry> &entries);
    static bool isKeyed(const QString &word);
    QList<Entry> takeFirst(Pending::iterator it, int count);
    static void runDropped(const QList<Entry> &entries);
    // Runs the drop handlers of a time-out; entries from firstUnsent on never went out.
    void runTimedOut(const QList<Entry> &entries, int firstUnsent);

    ConnectionController *m_controller = nullptr;
    Pending m_pending;                                     // by normalized address, in send order
    QHash<QString, int> m_pendingByWord;                   // pending entries of each word (none: absent)
    QHash<QString, QMetaObject::Connection> m_connections; // by word; "" for the time-out, "#unanswered"
    bool m_dropUnsent = false;
};
