#pragma once

#include <QByteArray>

// Cuts a byte stream into lines ended by CR, LF or CRLF. Empty lines are
// skipped. A line longer than the limit is discarded up to its terminator;
// discardedCount() tells how many were.
//
// Lines are taken by offset: the consumed front is dropped once, when the
// next bytes are appended, so framing costs linear time in the input.
class LineFramer
{
public:
    explicit LineFramer(int maxLineBytes);

    void append(const QByteArray &data);
    // Takes the next complete line (without terminator); false when none.
    bool takeLine(QByteArray &line);
    void clear();

    // Bytes appended but not yet taken as lines.
    int pendingBytes() const { return m_buffer.size() - m_offset; }
    int discardedCount() const { return m_discarded; }

private:
    void compact();

    int m_maxLineBytes;
    QByteArray m_buffer;
    int m_offset = 0;        // start of the bytes not yet taken
    int m_scanned = 0;       // bytes after m_offset known to hold no terminator
    bool m_skipping = false; // inside an overlong line
    int m_discarded = 0;
};
