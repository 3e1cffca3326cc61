/*
 * Checks on a timer how much memory lies free in the allocator and how far the process has grown,
 * and trims the heap only when both exceed their limits; nothing happens until start() is called.
 */
#include "freedmemoryreturn.h"

#include "common/trace.h"

#include <QElapsedTimer>
#include <QFile>
#include <QList>

#include <algorithm>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

FreedMemoryReturn::FreedMemoryReturn(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(IntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &FreedMemoryReturn::returnFreed);
}

void FreedMemoryReturn::start()
{
    m_timer.start();
}

long long FreedMemoryReturn::freeBytes()
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    return static_cast<long long>(mallinfo2().fordblks);
#else
    // Zero is never above MinFreeBytes, so with a glibc older than 2.33 returnFreed() does not
    // trim.
    return 0;
#endif
}

long long FreedMemoryReturn::residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field counts resident pages: 5000 pages of 4096 bytes give 20480000. A missing
    // field reads as 0.
    return fields.value(1).toLongLong() * static_cast<long long>(sysconf(_SC_PAGESIZE));
}

bool FreedMemoryReturn::returnFreed()
{
#if defined(__GLIBC__)
    const long long resident = residentBytes();
    // Smaller since: the next growth is measured from here.
    m_residentAfterReturn = std::min(m_residentAfterReturn, resident);
    const long long free = freeBytes();
    // The baseline starts at 0, so the first check measures growth against the whole resident
    // size.
    if (free <= MinFreeBytes || resident - m_residentAfterReturn <= MinGrowthBytes)
        return false;
    QElapsedTimer clock;
    clock.start();
    malloc_trim(0);
    m_residentAfterReturn = residentBytes();
    SPL_TRACE << "gave back freed memory: " << free / 1024 << " KB free, resident " << resident / 1024
              << " KB before, " << m_residentAfterReturn / 1024 << " KB after, in " << clock.elapsed()
              << " ms";
    return true;
#else
    return false;
#endif
}
