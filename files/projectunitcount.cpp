#include "projectunitcount.h"

#include <QByteArray>
#include <QFile>

#include <vector>

namespace ProjectUnitCount {

namespace {

struct Container
{
    bool object = false;
    // The key the container is the value of (only the first bytes of it).
    QByteArray key;
};

constexpr int KeyBytes = 32;
constexpr qint64 PieceBytes = 1 << 20;

} // namespace

qint64 inFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    std::vector<Container> open;
    QByteArray key;  // the last key read in the innermost object
    QByteArray text; // the string being read, while it may be a key
    bool expectKey = false;
    bool inString = false;
    bool escaped = false;
    bool listFound = false;
    qint64 units = 0;
    const auto inUnitList = [&open] {
        return open.size() == 3 && open[0].object && open[1].object && !open[2].object &&
               open[1].key == "device_list_info" && open[2].key == "device_list";
    };
    while (!file.atEnd()) {
        const QByteArray piece = file.read(PieceBytes);
        if (piece.isEmpty())
            break;
        for (const char c : piece) {
            if (inString) {
                if (escaped) {
                    escaped = false;
                } else if (c == '\\') {
                    escaped = true;
                } else if (c == '"') {
                    inString = false;
                    if (expectKey)
                        key = text;
                } else if (expectKey && text.size() < KeyBytes) {
                    text.append(c);
                }
                continue;
            }
            switch (c) {
            case '"':
                inString = true;
                text.clear();
                break;
            case ':':
                expectKey = false;
                break;
            case ',':
                expectKey = !open.empty() && open.back().object;
                break;
            case '{':
            case '[':
                if (c == '{' && inUnitList())
                    ++units;
                open.push_back({c == '{', !open.empty() && open.back().object ? key : QByteArray()});
                if (inUnitList())
                    listFound = true;
                expectKey = c == '{';
                key.clear();
                break;
            case '}':
            case ']':
                if (!open.empty())
                    open.pop_back();
                expectKey = false;
                break;
            default:
                break;
            }
        }
    }
    return listFound ? units : -1;
}

} // namespace ProjectUnitCount
