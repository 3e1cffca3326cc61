#include "connectionbudget.h"

#include "tcpchannel.h"

#include <QMetaObject>

ConnectionBudget::ConnectionBudget(int places, QObject *parent)
    : QObject(parent)
    , m_places(qMax(1, places))
{}

bool ConnectionBudget::take(TcpChannel *channel)
{
    if (m_holders.contains(channel))
        return true;
    if (m_holders.size() < m_places) {
        m_holders.insert(channel);
        return true;
    }
    for (const QPointer<TcpChannel> &queued : qAsConst(m_waiting)) {
        if (queued == channel)
            return false;
    }
    m_waiting.append(channel);
    askIdleToYield();
    return false;
}

void ConnectionBudget::setIdle(TcpChannel *channel, bool idle)
{
    if (!idle || !m_holders.contains(channel)) {
        m_idle.remove(channel);
        return;
    }
    m_idle.insert(channel);
    askIdleToYield();
}

void ConnectionBudget::askIdleToYield()
{
    // One idle holder for each channel put in line and each holder gone idle
    // while some wait; a holder busy again by then keeps its place, and is
    // asked again when it is idle.
    if (m_idle.isEmpty() || m_waiting.isEmpty())
        return;
    TcpChannel *const idle = *m_idle.begin();
    m_idle.erase(m_idle.begin());
    QMetaObject::invokeMethod(idle, &TcpChannel::yieldPlace, Qt::QueuedConnection);
}

void ConnectionBudget::giveBack(TcpChannel *channel)
{
    m_waiting.removeAll(channel);
    m_idle.remove(channel);
    if (!m_holders.remove(channel))
        return;
    while (!m_waiting.isEmpty()) {
        const QPointer<TcpChannel> next = m_waiting.takeFirst();
        if (!next)
            continue;
        m_holders.insert(next.data());
        QMetaObject::invokeMethod(next.data(), &TcpChannel::placeGranted, Qt::QueuedConnection);
        return;
    }
}
