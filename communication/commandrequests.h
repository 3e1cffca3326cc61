#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

// Which request each command sent to a device belongs to, so that a request
// the devices refuse is told to the user once.
//
// A request is what the program queues in one turn of its event loop: one
// Apply, one link that writes a unit's settings, one frequency change, each
// with every command it sends to every unit. Its first failed reply is the
// one to tell; the refusals of its other commands, however late they come,
// are not told again. A command queued in a later turn is a request of its
// own and is told again when it fails.
//
// A device answers its commands one at a time in the order they were sent, so
// a reply belongs to the oldest command of its address with the same word;
// commands of that address sent before it can no longer be answered and are
// forgotten. A time-out forgets the commands it dropped, the oldest of the
// address; a dropped connection forgets every command of the address.
//
// A command the program sends on its own (a presence query, the reading of a
// unit, a setting it restores) belongs to no request: its failure is nobody's
// failed request, and a time-out that drops only such commands fails none.
class CommandRequests : public QObject
{
    Q_OBJECT
public:
    explicit CommandRequests(QObject *parent = nullptr);
    ~CommandRequests() override;

    // Notes a command queued for the address (trimmed text) now; own: one
    // the program sends on its own, of no request.
    void noteSent(const QString &address, const QString &word, bool own = false);
    // Notes the reply to the oldest command of that word. For a failed reply:
    // true when it is the first failure of its request (a reply to no noted
    // command counts as a request of its own); false for a success and for a
    // command of the program's own.
    bool noteReply(const QString &address, const QString &word, bool failed);
    // The address's oldest count commands (all of them: AllCommands) will
    // never be answered. True when that is the first failure of a request one
    // of them belongs to, or when none was noted (a time-out of no noted
    // command counts as a request of its own); false when they were all the
    // program's own or of requests already told. The commands after them stay.
    static constexpr int AllCommands = -1;
    bool dropAddress(const QString &address, int count = AllCommands);

    // Commands noted and not yet answered or dropped (tests).
    int pendingCount() const;

    // The commands of each address are numbered from 0 in the order they
    // were noted. The number the next one noted for the address will have.
    quint64 nextNumber(const QString &address) const { return m_numbers.value(address); }
    // The number of the address's oldest command not yet answered or dropped
    // (nextNumber when there is none): those numbered below it are finished.
    quint64 firstPendingNumber(const QString &address) const;

    // Commands remembered per address at most: a device that never answers is
    // timed out long before, this only bounds a fault.
    static constexpr int MaxPendingPerAddress = 4096;

private:
    struct Sent
    {
        QString word;
        quint64 request = 0; // 0: the program's own
        quint64 number = 0;  // among the address's commands
    };

    void release(quint64 request);

    QHash<QString, QList<Sent>> m_sent; // by address, in send order
    QHash<QString, quint64> m_numbers;  // by address: commands noted so far
    QHash<quint64, int> m_outstanding;  // commands of each request not yet answered
    QSet<quint64> m_failed;             // requests whose failure was told
    quint64 m_current = 0;
    bool m_open = false; // the current turn's request takes new commands
};
