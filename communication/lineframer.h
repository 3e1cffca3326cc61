#pragma once

#include <QByteArray>

// Cuts a byte stream into lines ended by CR, LF or CRLF. Empty lines are
// skipped. A line longer than the limit is discarded up to its terminator;
// discardedCount() tells how many were.
class LineFramer
{
public:
    explicit LineFramer(int maxLineBytes);

    void append(const QByteArray &data);
    // Takes the next complete line (without terminator); false when none.
    bool takeLine(QByteArray &line);
    void clear();

    int discardedCount() const { return m_discarded; }

private:
    int m_maxLineBytes;
    QByteArray m_buffer;
    bool m_skipping = false; // inside an overlong line
    int m_discarded = 0;
};
