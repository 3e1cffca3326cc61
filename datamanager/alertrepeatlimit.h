#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QString>

// Lets the same alert pass at most maxPerWindow times in one window of
// windowMs; further copies are counted, and traced when its next window opens.
class AlertRepeatLimit
{
public:
    AlertRepeatLimit(int maxPerWindow, int windowMs)
        : m_maxPerWindow(maxPerWindow)
        , m_windowMs(windowMs)
    {}

    // Whether the alert of that identity may pass now; shown: its text, for the trace.
    bool admit(const QString &key, const QString &shown);

private:
    struct Burst
    {
        qint64 windowStartMs = 0;
        int count = 0;
        int suppressed = 0;
    };
    int m_maxPerWindow = 0;
    int m_windowMs = 0;
    QHash<QString, Burst> m_recent; // by the alert's identity
    QElapsedTimer m_clock;
};
