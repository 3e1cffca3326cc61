#include "projectunitcount.h"

#include <QFile>

#include "filemanager.h"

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
    {}

    qint64 units() const { return m_listFound ? m_units : -1; }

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
                    m_key = m_text;
            } else if (m_expectKey && m_text.size() < KeyBytes) {
                m_text.append(c);
            }
            return !m_skipping;
        }
        switch (c) {
        case '"':
            m_inString = true;
            m_text.clear();
            break;
        case ':':
            m_expectKey = false;
            break;
        case ',':
            if (m_keep > 0 && !m_skipping && m_units >= m_keep && inUnitList())
                m_skipping = true; // the separator before the first unit left out
            m_expectKey = !m_open.empty() && m_open.back().object;
            break;
        case '{':
        case '[':
            if (c == '{' && inUnitList())
                ++m_units;
            m_open.push_back({c == '{', !m_open.empty() && m_open.back().object ? m_key : QByteArray()});
            if (inUnitList())
                m_listFound = true;
            m_expectKey = c == '{';
            m_key.clear();
            break;
        case '}':
        case ']':
            if (m_skipping && c == ']' && inUnitList())
                m_skipping = false; // the list's own end stays
            if (!m_open.empty())
                m_open.pop_back();
            m_expectKey = false;
            break;
        default:
            break;
        }
        return !m_skipping;
    }

private:
    struct Container
    {
        bool object = false;
        // The key the container is the value of (only the first bytes of it).
        QByteArray key;
    };

    bool inUnitList() const
    {
        return m_open.size() == 3 && m_open[0].object && m_open[1].object && !m_open[2].object &&
               m_open[1].key == "device_list_info" && m_open[2].key == "device_list";
    }

    const qint64 m_keep; // 0: nothing is cut
    std::vector<Container> m_open;
    QByteArray m_key;  // the last key read in the innermost object
    QByteArray m_text; // the string being read, while it may be a key
    bool m_expectKey = false;
    bool m_inString = false;
    bool m_escaped = false;
    bool m_listFound = false;
    bool m_skipping = false;
    qint64 m_units = 0;
};

} // namespace

qint64 cutText(QByteArray &text, qint64 keep)
{
    Scanner scanner(qMax<qint64>(1, keep));
    char *const begin = text.data();
    const char *const end = begin + text.size();
    char *write = begin;
    // Nothing kept is ever ahead of what is read.
    for (const char *read = begin; read != end; ++read) {
        if (scanner.take(*read))
            *write++ = *read;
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
        for (const char *c = run; c != end; ++c) {
            if (!scanner.take(*c)) {
                keepRun(run, c);
                run = c + 1;
            }
        }
        keepRun(run, end);
    }
    units = scanner.units();
    if (file.error() != QFileDevice::NoError)
        return false;
    return fits;
}

} // namespace ProjectUnitCount
