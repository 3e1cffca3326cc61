/*
 * Keeps a list of attached timers and, in advance(), jumps from one due time to the next, firing
 * as it goes.
 */
#include "multipointclock.h"

#include "multipointtimer.h"

MultiPointClock::MultiPointClock(QObject *parent)
    : QObject(parent)
{}

MultiPointClock::~MultiPointClock()
{
    // The copy keeps the loop valid if setClock leads to detach, which edits m_timers.
    const QList<MultiPointTimer *> timers = m_timers;
    for (MultiPointTimer *timer : timers)
        timer->setClock(nullptr);
}

void MultiPointClock::attach(MultiPointTimer *timer)
{
    if (timer && !m_timers.contains(timer))
        m_timers.append(timer);
}

void MultiPointClock::detach(MultiPointTimer *timer)
{
    m_timers.removeAll(timer);
}

void MultiPointClock::advance(qint64 ms)
{
    // A negative step counts as 0.
    const qint64 target = m_now + qMax<qint64>(0, ms);
    for (;;) {
        // A timeout may start, stop or delete timers: look again each time.
        MultiPointTimer *due = nullptr;
        for (MultiPointTimer *timer : qAsConst(m_timers)) {
            if (timer->m_manualActive && timer->m_deadline <= target &&
                (!due || timer->m_deadline < due->m_deadline))
                due = timer;
        }
        if (!due)
            break;
        // An overdue deadline must not turn time back.
        m_now = qMax(m_now, due->m_deadline);
        due->fire();
    }
    m_now = target;
}
