#pragma once

#include <QObject>
#include <QTimer>

// Gives memory freed in the allocator back to the system now and then. The
// per-unit threads share the allocator's second arena; what a burst of work
// frees there (linking a few hundred units, an opened project) stays with
// the process until the allocator is asked to trim, which it does only at
// the top of the main heap by itself. Every IntervalMs, when more than
// MinFreeBytes lie free in the allocator and the process grew by more than
// MinGrowthBytes since the last time, the free pages are given back. A trim
// holds the allocator for tens of milliseconds at a few hundred units: it
// follows a burst, not every tick (the bytes stay counted free after their
// pages went back, so the free bytes alone cannot tell).
class FreedMemoryReturn : public QObject
{
    Q_OBJECT

public:
    static constexpr int IntervalMs = 30000;
    static constexpr long long MinFreeBytes = 8LL * 1024 * 1024;
    static constexpr long long MinGrowthBytes = 2LL * 1024 * 1024;

    explicit FreedMemoryReturn(QObject *parent = nullptr);

    void start();
    // Bytes free in the allocator's arenas (their pages given back or not).
    static long long freeBytes();
    // Bytes of the process in memory.
    static long long residentBytes();
    // Gives the free pages back when both figures say so (above); true when it did.
    bool returnFreed();

private:
    QTimer m_timer;
    long long m_residentAfterReturn = 0;
};
