/*
 * Numbers requests from one process-wide atomic counter, so threads never share a serial.
 */
#include "calcrequest.h"

#include <atomic>

namespace {
std::atomic<quint64> s_serial{0};
} // namespace

quint64 CalcRequest::issueSerial()
{
    return s_serial.fetch_add(1) + 1;
}

quint64 CalcRequest::lastSerial()
{
    return s_serial.load();
}
