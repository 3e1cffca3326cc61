#include "projectunitcount.h"

#include <QFile>

#include "filemanager.h"

#include <cstring>
#include <vector>

namespace ProjectUnitCount {

namespace {

constexpr int KeyBytes = 32;
constexpr qint64 PieceBytes = 1 << 20;

// The JSON structure around the device list, a byte at a time. Strings are
// followed (brackets in them are text), and only the first bytes of keys kept.
class Scanner
{
public:
    explicit Scanner(qint64 keep)
        : m_keep(keep)
    {
        m_open.reserve(64);
    }

    qint64 units() const { return m_listFound ? m_units : -1; }

    bool skipping() const { return m_skipping; }

    // Takes the bytes from `from` on that change nothing but a key's text,
    // as take() would one by one (each stays in the text exactly when
    // skipping() says): the inside of a string up to a quote or backslash,
    // or, between strings, up to a quote or bracket or separator. Returns
    // the end of those bytes (from when the next byte is none of them).
    const char *takeRun(const char *from, const char *end)
    {
        const char *at = from;
        if (m_inString) {
            if (m_escaped)
                return from;
            while (at != end && *at != '"' && *at != '\\')
                ++at;
            if (m_expectKey && m_textSize < KeyBytes) {
                const int size = int(qMin<qint64>(at - from, KeyBytes - m_textSize));
                std::memcpy(m_text + m_textSize, from, size_t(size));
                m_textSize += size;
            }
            return at;
        }
        while (at != end && !isStructural(*at))
            ++at;
        return at;
    }

    // Whether c stays in the text (false: one of the units past `keep`, or
    // what separates them).
    bool take(char c)
    {
        if (m_inString) {
            if (m_escaped) {
                m_escaped = false;
            } else if (c == '\\') {
                m_escaped = true;
            } else if (c == '"') {
                m_inString = false;
                if (m_expectKey)
                    m_key = keyKind(m_text, m_textSize);
            } else if (m_expectKey && m_textSize < KeyBytes) {
                m_text[m_textSize++] = c;
            }
            return !m_skipping;
        }
        switch (c) {
        case '"':
            m_inString = true;
            m_textSize = 0;
            break;
        case ':':
            m_expectKey = false;
            break;
        case ',':
            if (m_keep > 0 && !m_skipping && m_units >= m_keep && m_inUnitList)
                m_skipping = true; // the separator before the first unit left out
            m_expectKey = !m_open.empty() && m_open.back().object;
            break;
        case '{':
        case '[':
            if (c == '{' && m_inUnitList)
                ++m_units;
            m_open.push_back({c == '{', !m_open.empty() && m_open.back().object ? m_key : OtherKey});
            m_inUnitList = inUnitList();
            if (m_inUnitList)
                m_listFound = true;
            m_expectKey = c == '{';
            m_key = OtherKey;
            break;
        case '}':
        case ']':
            if (m_skipping && c == ']' && m_inUnitList)
                m_skipping = false; // the list's own end stays
            if (!m_open.empty())
                m_open.pop_back();
            m_inUnitList = inUnitList();
            m_expectKey = false;
            break;
        default:
            break;
        }
        return !m_skipping;
    }

private:
    // The two keys on the way to the device list; any other key is told
    // apart from them by its first KeyBytes bytes.
    enum Key : unsigned char
    {
        OtherKey,
        SectionKey,
        ListKey,
    };

    struct Container
    {
        bool object = false;
        // The key the container is the value of.
        Key key = OtherKey;
    };

    static bool isStructural(char c)
    {
        switch (c) {
        case '"':
        case ':':
        case ',':
        case '{':
        case '[':
        case '}':
        case ']':
            return true;
        default:
            return false;
        }
    }

    static Key keyKind(const char *text, int size)
    {
        static constexpr char Section[] = "device_list_info";
        static constexpr char List[] = "device_list";
        if (size == int(sizeof(Section)) - 1 && std::memcmp(text, Section, sizeof(Section) - 1) == 0)
            return SectionKey;
        if (size == int(sizeof(List)) - 1 && std::memcmp(text, List, sizeof(List) - 1) == 0)
            return ListKey;
        return OtherKey;
    }

    bool inUnitList() const
    {
        return m_open.size() == 3 && m_open[0].object && m_open[1].object && !m_open[2].object &&
               m_open[1].key == SectionKey && m_open[2].key == ListKey;
    }

    const qint64 m_keep; // 0: nothing is cut
    std::vector<Container> m_open;
    Key m_key = OtherKey;  // the last key read in the innermost object
    char m_text[KeyBytes]; // the string being read, while it may be a key
    int m_textSize = 0;
    bool m_expectKey = false;
    bool m_inString = false;
    bool m_escaped = false;
    bool m_listFound = false;
    bool m_skipping = false;
    bool m_inUnitList = false;
    qint64 m_units = 0;
};

} // namespace

qint64 cutText(QByteArray &text, qint64 keep)
{
    Scanner scanner(qMax<qint64>(1, keep));
    char *const begin = text.data();
    const char *const end = begin + text.size();
    char *write = begin;
    // Nothing kept is ever ahead of what is read; until the first byte
    // left out, what is kept is where it already is.
    for (const char *read = begin; read != end;) {
        const char *const stop = scanner.takeRun(read, end);
        if (stop != read) {
            if (!scanner.skipping()) {
                if (write != read)
                    std::memmove(write, read, size_t(stop - read));
                write += stop - read;
            }
            read = stop;
            continue;
        }
        if (scanner.take(*read)) {
            if (write != read)
                *write = *read;
            ++write;
        }
        ++read;
    }
    text.truncate(int(write - begin));
    return scanner.units();
}

bool readCut(const QString &fileName, qint64 keep, qint64 maxBytes, QByteArray &text, qint64 &units)
{
    text.clear();
    units = -1;
    QFile file;
    if (!FileManager::openRegularFile(file, fileName))
        return false;
    Scanner scanner(qMax<qint64>(1, keep));
    bool fits = true;
    // Kept bytes go in runs; units is counted to the end of the file all the same.
    const auto keepRun = [&](const char *from, const char *to) {
        if (!fits || from == to)
            return;
        if (text.size() + (to - from) > maxBytes) {
            fits = false;
            text = QByteArray();
            return;
        }
        text.append(from, int(to - from));
    };
    while (!file.atEnd()) {
        const QByteArray piece = file.read(PieceBytes);
        if (piece.isEmpty())
            break;
        const char *run = piece.constData();
        const char *const end = run + piece.size();
        for (const char *c = run; c != end;) {
            const char *const stop = scanner.takeRun(c, end);
            if (stop != c) {
                if (scanner.skipping()) {
                    keepRun(run, c);
                    run = stop;
                }
                c = stop;
                continue;
            }
            if (!scanner.take(*c)) {
                keepRun(run, c);
                run = c + 1;
            }
            ++c;
        }
        keepRun(run, end);
    }
    units = scanner.units();
    if (file.error() != QFileDevice::NoError)
        return false;
    return fits;
}

} // namespace ProjectUnitCount
