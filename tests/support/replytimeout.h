#pragma once

#include "communication/tcpchannel.h"

// A shorter reply time-out for the commands sent while it lives, for a check
// whose point is a unit that stays silent; the time-out before it comes back
// at its end, also when a check fails on the way. Elsewhere a test keeps the
// usual time-out, so that a slow answer on a busy machine is not taken for a
// lost unit. Bound the waits of the check well above the time-out.
class ScopedReplyTimeout
{
public:
    explicit ScopedReplyTimeout(int ms)
        : m_saved(TcpChannel::replyTimeoutMs())
    {
        TcpChannel::setReplyTimeoutMs(ms);
    }
    ~ScopedReplyTimeout() { TcpChannel::setReplyTimeoutMs(m_saved); }
    ScopedReplyTimeout(const ScopedReplyTimeout &) = delete;
    ScopedReplyTimeout &operator=(const ScopedReplyTimeout &) = delete;

private:
    int m_saved;
};
