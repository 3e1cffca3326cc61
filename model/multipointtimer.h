#pragma once

#include <QObject>
#include <QTimer>

class MultiPointClock;

// The timer of a multipoint group. Behaves like a QTimer; with a
// MultiPointClock attached it runs on that clock instead of the event loop.
class MultiPointTimer : public QObject
{
    Q_OBJECT

public:
    explicit MultiPointTimer(QObject *parent = nullptr);
    ~MultiPointTimer() override;

    // Null returns the timer to the event loop's clock. A running timer is stopped.
    void setClock(MultiPointClock *clock);
    MultiPointClock *clock() const { return m_clock; }

    void setInterval(int ms);
    int interval() const { return m_interval; }
    void setSingleShot(bool singleShot);
    bool isSingleShot() const { return m_singleShot; }

    // Starts the timer, or restarts it from now when it is running.
    void start();
    void stop();
    bool isActive() const;
    // Milliseconds until the next timeout; -1 when not running.
    int remainingTime() const;

signals:
    void timeout();

private:
    friend class MultiPointClock;
    // Called by the clock when the timer's due time has come.
    void fire();

    QTimer m_timer;
    MultiPointClock *m_clock = nullptr; // detaches every timer when destroyed
    int m_interval = 0;
    bool m_singleShot = false;
    bool m_manualActive = false;
    qint64 m_deadline = 0;
};
