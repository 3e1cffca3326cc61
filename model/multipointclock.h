#pragma once

#include <QList>
#include <QObject>

class MultiPointTimer;

// A manual time source for the multipoint timers. Timers run on the event
// loop's clock until a MultiPointClock is installed (MultiPointTimer::setClock);
// from then on their time only moves when advance() is called, which lets the
// switching rules be checked to the millisecond.
class MultiPointClock : public QObject
{
    Q_OBJECT

public:
    explicit MultiPointClock(QObject *parent = nullptr);
    ~MultiPointClock() override;

    // Milliseconds since the clock was made.
    qint64 now() const { return m_now; }
    // Moves time forward by ms, firing every timer that falls due on the way,
    // in the order of their due times (timers due at the same time in the
    // order they were attached). Repeating timers fire once per interval.
    void advance(qint64 ms);

private:
    friend class MultiPointTimer;
    void attach(MultiPointTimer *timer);
    void detach(MultiPointTimer *timer);

    qint64 m_now = 0;
    QList<MultiPointTimer *> m_timers;
};
