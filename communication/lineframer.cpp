#include "lineframer.h"

namespace {
int terminatorIndex(const QByteArray &buffer)
{
    for (int i = 0; i < buffer.size(); ++i) {
        if (buffer.at(i) == '\r' || buffer.at(i) == '\n')
            return i;
    }
    return -1;
}
} // namespace

LineFramer::LineFramer(int maxLineBytes)
    : m_maxLineBytes(maxLineBytes)
{}

void LineFramer::append(const QByteArray &data)
{
    m_buffer.append(data);
}

bool LineFramer::takeLine(QByteArray &line)
{
    for (;;) {
        const int end = terminatorIndex(m_buffer);
        if (end < 0) {
            // No terminator yet: an overlong start is dropped now so that the
            // buffer stays bounded; the rest of that line goes when it ends.
            if (m_buffer.size() > m_maxLineBytes) {
                if (!m_skipping)
                    ++m_discarded;
                m_skipping = true;
                m_buffer.clear();
            }
            return false;
        }
        const bool wasSkipping = m_skipping;
        m_skipping = false;
        QByteArray candidate = m_buffer.left(end);
        m_buffer.remove(0, end + 1);
        if (wasSkipping)
            continue;
        if (candidate.size() > m_maxLineBytes) {
            ++m_discarded;
            continue;
        }
        if (candidate.isEmpty())
            continue;
        line = candidate;
        return true;
    }
}

void LineFramer::clear()
{
    m_buffer.clear();
    m_skipping = false;
}
