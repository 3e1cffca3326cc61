/*
 * Keeps a queue of sent commands per address and reports the failure of each request once.
 * noteSent appends to a queue, noteReply and dropAddress take from its front, and release counts
 * down the request's open commands and forgets its failure mark after the last. The object's
 * thread needs a running event loop, because a queued call closes the request of each turn.
 */
#include "commandrequests.h"

#include <QMetaObject>

CommandRequests::CommandRequests(QObject *parent)
    : QObject(parent)
{}

CommandRequests::~CommandRequests() = default;

void CommandRequests::noteSent(const QString &address, const QString &word, bool own)
{
    QList<Sent> &sent = m_sent[address];
    // Makes room by forgetting the oldest command without reporting a failure.
    if (sent.size() >= MaxPendingPerAddress)
        release(sent.takeFirst().request);
    const quint64 number = m_numbers[address]++;
    if (own) {
        sent.append(Sent{word, 0, number});
        return;
    }
    if (!m_open) {
        // The first command of this turn opens a request; the next turn of
        // the event loop closes it.
        ++m_current;
        m_open = true;
        QMetaObject::invokeMethod(
            this,
            [this]() {
                m_open = false;
                // Commands may all be answered before the turn ends; release then left the mark in
                // place, so it is removed here.
                if (!m_outstanding.contains(m_current))
                    m_failed.remove(m_current);
            },
            Qt::QueuedConnection);
    }
    sent.append(Sent{word, m_current, number});
    ++m_outstanding[m_current];
}

bool CommandRequests::noteReply(const QString &address, const QString &word, bool failed)
{
    auto it = m_sent.find(address);
    if (it == m_sent.end())
        return failed;
    QList<Sent> &sent = it.value();
    int index = 0;
    // With gveri, gprcm and gprrx pending, a reply to gprcm stops at index 1: gveri is forgotten
    // below and gprrx stays.
    while (index < sent.size() && sent.at(index).word != word)
        ++index;
    if (index == sent.size())
        return failed;
    // Those before it were answered by nothing that came back.
    for (int i = 0; i < index; ++i)
        release(sent.takeFirst().request);
    const quint64 request = sent.takeFirst().request;
    if (sent.isEmpty())
        m_sent.erase(it);
    bool first = false;
    if (failed && request != 0 && !m_failed.contains(request)) {
        // Must come before release, which may remove the mark; set afterwards, it could stay for
        // good.
        m_failed.insert(request);
        first = true;
    }
    release(request);
    return first;
}

bool CommandRequests::dropAddress(const QString &address, int count)
{
    const auto it = m_sent.find(address);
    if (it == m_sent.end() || count == 0)
        return true;
    QList<Sent> &kept = it.value();
    const int taken = count < 0 ? kept.size() : qMin(count, kept.size());
    const QList<Sent> sent = kept.mid(0, taken);
    kept.erase(kept.begin(), kept.begin() + taken);
    if (kept.isEmpty())
        m_sent.erase(it);
    bool first = false;
    for (const Sent &command : sent) {
        if (command.request != 0 && !m_failed.contains(command.request)) {
            m_failed.insert(command.request);
            first = true;
        }
    }
    for (const Sent &command : sent)
        release(command.request);
    return first;
}

int CommandRequests::pendingCount() const
{
    int count = 0;
    for (const QList<Sent> &sent : m_sent)
        count += sent.size();
    return count;
}

quint64 CommandRequests::firstPendingNumber(const QString &address) const
{
    const auto it = m_sent.constFind(address);
    if (it == m_sent.constEnd() || it.value().isEmpty())
        return nextNumber(address);
    return it.value().first().number;
}

void CommandRequests::release(quint64 request)
{
    auto it = m_outstanding.find(request);
    // The program's own commands end here: request 0 is never counted, since m_current is raised
    // before its first use.
    if (it == m_outstanding.end())
        return;
    if (--it.value() > 0)
        return;
    m_outstanding.erase(it);
    // The current request may still take commands this turn: its failure
    // stays known until it closes.
    if (!(m_open && request == m_current))
        m_failed.remove(request);
}
