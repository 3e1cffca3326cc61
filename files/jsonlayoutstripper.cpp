#include "jsonlayoutstripper.h"

#include "filemanager.h"

#include <cstring>

namespace {
// JSON's own whitespace between tokens.
inline bool isLayout(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// Whether two bytes side by side would run into one token (a number, a
// literal, or bytes the parse refuses anyway) were the layout between them
// dropped.
inline bool joins(char c)
{
    switch (c) {
    case '{':
    case '}':
    case '[':
    case ']':
    case ',':
    case ':':
    case '"':
        return false;
    default:
        return true;
    }
}
} // namespace

JsonLayoutStripper::JsonLayoutStripper(qint64 textBytes, qint64 maxContainers, qint64 minParsedBytes)
    // A parsed object or array takes a few hundred bytes whatever its text
    // (two bytes at least): a file of tiny ones swells to many times its
    // size. The program's own files, written compact, hold one per 16 bytes
    // on average.
    : m_containerBudget(qMin<qint64>(textBytes / FileManager::MinBytesPerContainer + 4096, maxContainers))
    , m_parsedBudget(qMax(FileManager::MaxParsedBytesPerFileByte * textBytes, minParsedBytes))
{}

qint64 JsonLayoutStripper::parsedBytes(qint64 textBytes) const
{
    // What the parse will take, counted as the text goes by: the filled
    // objects and arrays, their values and keys (one per "," and ":" and one
    // more per filled container), and the text itself.
    return m_filled * FileManager::ParsedBytesPerContainer +
           (m_separators + m_filled) * FileManager::ParsedBytesPerValue + textBytes * 3 / 2;
}

qint64 JsonLayoutStripper::strip(const char *in, qint64 size, char *out)
{
    if (m_refused)
        return -1;
    const char *read = in;
    const char *const end = in + size;
    char *write = out;
    const auto refuse = [this] {
        m_refused = true;
        return qint64(-1);
    };
    while (read < end) {
        if (m_inString) {
            // Up to the first quote not after a backslash (or the piece's
            // end: the string goes on in the next piece, or the parse
            // refuses it).
            const char *at = read;
            // Most strings are short keys: looked through byte by byte
            // first, the search of the rest of the piece only for longer ones.
            if (!m_escaped) {
                const char *const near = end - read > 24 ? read + 24 : end;
                while (at != near && *at != '"' && *at != '\\')
                    ++at;
                if (at != near && *at == '"') {
                    ++at;
                    m_inString = false;
                }
                if (!m_inString || at == end) {
                    const size_t length = size_t(at - read);
                    if (length > 0) {
                        if (write != read)
                            std::memmove(write, read, length);
                        write += length;
                        m_written += qint64(length);
                        m_last = at[-1];
                    }
                    read = at;
                    continue;
                }
            }
            for (;;) {
                if (m_escaped) {
                    if (at == end)
                        break;
                    ++at;
                    m_escaped = false;
                }
                const auto *quote = static_cast<const char *>(std::memchr(at, '"', size_t(end - at)));
                const char *stop = quote ? quote : end;
                const auto *slash = static_cast<const char *>(std::memchr(at, '\\', size_t(stop - at)));
                if (slash) {
                    at = slash + 1;
                    m_escaped = true;
                    continue;
                }
                at = stop;
                if (quote) {
                    ++at;
                    m_inString = false;
                }
                break;
            }
            const size_t length = size_t(at - read);
            if (length > 0) {
                if (write != read)
                    std::memmove(write, read, length);
                write += length;
                m_written += qint64(length);
                m_last = at[-1];
            }
            read = at;
            continue;
        }
        const char c = *read;
        if (isLayout(c)) {
            // Indentation comes in long runs of spaces.
            static constexpr char Spaces[] = "        ";
            ++read;
            while (end - read >= 8 && std::memcmp(read, Spaces, 8) == 0)
                read += 8;
            while (read < end && isLayout(*read))
                ++read;
            m_inLayout = true;
            continue;
        }
        if (m_inLayout) {
            m_inLayout = false;
            if (m_written > 0 && joins(m_last) && joins(c)) {
                *write++ = ' ';
                ++m_written;
                m_last = ' ';
            }
        }
        if (joins(c) && c != '\\') {
            // A number or a literal (or bytes the parse refuses): to the
            // next byte of layout or structure, as they are.
            const char *at = read + 1;
            while (at != end && joins(*at) && !isLayout(*at))
                ++at;
            const size_t length = size_t(at - read);
            if (write != read)
                std::memmove(write, read, length);
            write += length;
            m_written += qint64(length);
            m_last = at[-1];
            read = at;
            continue;
        }
        if (c == '"') {
            m_inString = true;
        } else if (c == '{' || c == '[') {
            if (++m_containers > m_containerBudget)
                return refuse();
            ++m_filled;
        } else if (c == '}' || c == ']') {
            if (m_written > 0 && (m_last == '{' || m_last == '['))
                --m_filled; // an empty one costs its parent's value only
        } else if (c == ',' || c == ':') {
            // Checked now and then: a text of tiny values is refused before
            // it is all read.
            if ((++m_separators & 0xFFFF) == 0 && parsedBytes(m_written) > m_parsedBudget)
                return refuse();
        }
        *write++ = c;
        ++m_written;
        m_last = c;
        ++read;
    }
    return qint64(write - out);
}

bool JsonLayoutStripper::finish()
{
    if (m_refused || parsedBytes(m_written) > m_parsedBudget)
        m_refused = true;
    return !m_refused;
}
