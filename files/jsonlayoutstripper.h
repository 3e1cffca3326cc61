#pragma once

#include <QtGlobal>

// Drops the whitespace between the tokens of a JSON text, a piece at a time,
// and counts on the way what its parse would take (FileManager::
// stripJsonLayout tells the rules). The pieces are the text in order, cut
// anywhere; what each strip() writes follows what the pieces before wrote.
// A text read a piece at a time is thus stripped without ever holding it
// whole: an indented project is mostly indentation.
class JsonLayoutStripper
{
public:
    // textBytes: the size of the whole text, from which the budgets are taken.
    JsonLayoutStripper(qint64 textBytes, qint64 maxContainers, qint64 minParsedBytes);

    // Strips the next piece. Its bytes without the layout go to out, which
    // may be in itself or lie before it in the same buffer, and takes at most
    // size + 1 bytes. Returns the bytes written; -1 once the text holds more
    // than its budgets allow (and ever after).
    qint64 strip(const char *in, qint64 size, char *out);
    // After the last piece: whether the whole text stays within its budgets.
    bool finish();

    // Bytes written so far.
    qint64 written() const { return m_written; }

private:
    qint64 parsedBytes(qint64 textBytes) const;

    qint64 m_containerBudget;
    qint64 m_parsedBudget;
    qint64 m_containers = 0;
    qint64 m_filled = 0;
    qint64 m_separators = 0;
    qint64 m_written = 0;
    char m_last = 0; // the last byte written, when any
    bool m_inString = false;
    bool m_escaped = false; // in a string, after a backslash
    bool m_inLayout = false;
    bool m_refused = false;
};
