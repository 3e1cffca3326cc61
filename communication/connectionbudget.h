#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

class TcpChannel;

// The open connections that the command channels sharing one thread may hold
// at once (the channels of found, not linked units). Lives in that thread and
// is used only there. A channel takes a place before it connects and gives it
// back once it is idle and closed; a channel that finds none waits in line and
// is told (TcpChannel::placeGranted, queued) when one frees. While some wait,
// a holder whose connection is idle is asked to close it at once
// (TcpChannel::yieldPlace, queued) instead of after its idle time.
class ConnectionBudget : public QObject
{
    Q_OBJECT
public:
    explicit ConnectionBudget(int places, QObject *parent = nullptr);

    int places() const { return m_places; }
    int taken() const { return m_holders.size(); }
    int waiting() const { return m_waiting.size(); }

    // True when the channel holds a place now (it had one, or one was free);
    // otherwise it is put in line.
    bool take(TcpChannel *channel);
    // The channel's place, or its place in line, goes; the first in line gets a freed place.
    void giveBack(TcpChannel *channel);
    // The holder's connection is open and idle (or busy again).
    void setIdle(TcpChannel *channel, bool idle);

private:
    const int m_places;
    void askIdleToYield();

    QSet<TcpChannel *> m_holders;
    QSet<TcpChannel *> m_idle; // holders with an idle connection
    QList<QPointer<TcpChannel>> m_waiting;
};
