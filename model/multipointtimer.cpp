/*
 * Gives one start, stop and timeout interface to two time sources: an inner QTimer, or a deadline
 * on an attached manual clock. The QTimer's timeout is forwarded and the clock calls fire(), so
 * listeners use the same signal either way.
 */
#include "multipointtimer.h"

#include "multipointclock.h"

MultiPointTimer::MultiPointTimer(QObject *parent)
    : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &MultiPointTimer::timeout);
}

MultiPointTimer::~MultiPointTimer()
{
    if (m_clock)
        m_clock->detach(this);
}

void MultiPointTimer::setClock(MultiPointClock *clock)
{
    if (clock == m_clock)
        return;
    // Stopped before the swap, so a run is not carried over to the other source.
    stop();
    if (m_clock)
        m_clock->detach(this);
    m_clock = clock;
    if (m_clock)
        m_clock->attach(this);
}

void MultiPointTimer::setInterval(int ms)
{
    m_interval = qMax(0, ms);
    m_timer.setInterval(m_interval);
}

void MultiPointTimer::setSingleShot(bool singleShot)
{
    m_singleShot = singleShot;
    m_timer.setSingleShot(singleShot);
}

void MultiPointTimer::start()
{
    if (m_clock) {
        m_manualActive = true;
        m_deadline = m_clock->now() + m_interval;
        return;
    }
    m_timer.start();
}

void MultiPointTimer::stop()
{
    m_manualActive = false;
    m_timer.stop();
}

bool MultiPointTimer::isActive() const
{
    return m_clock ? m_manualActive : m_timer.isActive();
}

int MultiPointTimer::remainingTime() const
{
    if (!m_clock)
        return m_timer.remainingTime();
    if (!m_manualActive)
        return -1;
    return static_cast<int>(qMax<qint64>(0, m_deadline - m_clock->now()));
}

void MultiPointTimer::fire()
{
    // State is settled before the signal, so a slot may stop or restart the timer. A repeat counts
    // from the old deadline: 200 with interval 100 becomes 300, even if the clock shows 250.
    if (m_singleShot)
        m_manualActive = false;
    else
        m_deadline += qMax(1, m_interval);
    emit timeout();
}
