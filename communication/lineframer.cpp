/*
 * Gathers incoming bytes in one buffer and hands out complete lines, one for each takeLine() call.
 * m_scanned counts from m_offset, so compacting leaves it valid and bytes already searched are not
 * searched again.
 */
#include "lineframer.h"

#include <cstring>

LineFramer::LineFramer(int maxLineBytes)
    : m_maxLineBytes(maxLineBytes)
{}

void LineFramer::compact()
{
    if (m_offset == 0)
        return;
    m_buffer.remove(0, m_offset);
    m_offset = 0;
}

void LineFramer::append(const QByteArray &data)
{
    compact();
    m_buffer.append(data);
}

bool LineFramer::takeLine(QByteArray &line)
{
    for (;;) {
        const char *begin = m_buffer.constData() + m_offset;
        const int available = m_buffer.size() - m_offset;
        int end = -1;
        for (int i = m_scanned; i < available; ++i) {
            if (begin[i] == '\r' || begin[i] == '\n') {
                end = i;
                break;
            }
        }
        if (end < 0) {
            m_scanned = available;
            // No terminator yet: an overlong start is dropped now so that the
            // buffer stays bounded; the rest of that line goes when it ends.
            if (available > m_maxLineBytes) {
                if (!m_skipping)
                    ++m_discarded;
                m_skipping = true;
                m_buffer.clear();
                m_offset = 0;
                m_scanned = 0;
            }
            return false;
        }
        // A skipped line was counted when skipping began. For "ab\r\ncd\n" the first pass takes
        // "ab", the leftover LF gives end 0 and is passed over, then "cd" follows.
        const bool wasSkipping = m_skipping;
        m_skipping = false;
        m_offset += end + 1;
        m_scanned = 0;
        if (wasSkipping || end == 0)
            continue;
        if (end > m_maxLineBytes) {
            ++m_discarded;
            continue;
        }
        // A deep copy, so the line outlives the next append().
        line = QByteArray(begin, end);
        return true;
    }
}

void LineFramer::clear()
{
    // The discard count is kept as a running total.
    m_buffer.clear();
    m_offset = 0;
    m_scanned = 0;
    m_skipping = false;
}
