// The limit on identical alerts raised in a short time.

#include "alertrepeatlimit.h"

#include "common/trace.h"

bool AlertRepeatLimit::admit(const QString &key, const QString &shown)
{
    if (!m_clock.isValid())
        m_clock.start();
    const qint64 now = m_clock.elapsed();
    // Ended windows are swept only above 4096 keys, which spares ordinary calls the full scan.
    if (m_recent.size() > 4096) {
        for (auto it = m_recent.begin(); it != m_recent.end();) {
            if (now - it->windowStartMs >= m_windowMs)
                it = m_recent.erase(it);
            else
                ++it;
        }
    }
    // A new key gets a zeroed burst here; its count of 0 opens a window below.
    Burst &burst = m_recent[key];
    if (burst.count == 0 || now - burst.windowStartMs >= m_windowMs) {
        if (burst.suppressed > 0)
            SPL_TRACE << burst.suppressed << " copies of the alert \"" << shown << "\" not raised";
        burst = Burst{now, 0, 0};
    }
    // With 4 per 1000 ms, copies at 0, 10, 20 and 30 pass, 40 is refused and 1000 opens a new
    // window.
    if (burst.count >= m_maxPerWindow) {
        ++burst.suppressed;
        return false;
    }
    ++burst.count;
    return true;
}
