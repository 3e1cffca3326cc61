#include "projectunittexts.h"

#include "grouptablerows.h"
#include "jsontextkeys.h"

#include <QJsonDocument>

#include <cstring>
#include <vector>

namespace {

using JsonTextKeys::isLayout;
using JsonTextKeys::isPlainKey;
using JsonTextKeys::keyIs;

// From i on, while more than three brackets are open: the strings skipped
// and the brackets followed (open as split() keeps it). Returns the index of
// the closing bracket that would leave three open (not taken), of the first
// byte after the text, or -1 for a text split() refuses (an unclosed string,
// brackets that do not match, nesting deeper than MaxDepth).
int skipDeep(const char *data, int size, int i, std::vector<char> &open)
{
    for (; i < size; ++i) {
        switch (data[i]) {
        case '"':
            for (++i; i < size && data[i] != '"'; ++i) {
                if (data[i] == '\\')
                    ++i;
            }
            if (i >= size)
                return -1;
            break;
        case '{':
        case '[':
            open.push_back(data[i]);
            if (open.size() > size_t(ProjectUnitTexts::MaxDepth))
                return -1;
            break;
        case '}':
        case ']':
            if (open.size() == 4)
                return i;
            if (open.back() != (data[i] == '}' ? '{' : '['))
                return -1;
            open.pop_back();
            break;
        default:
            break;
        }
    }
    return i;
}

} // namespace

bool ProjectUnitTexts::split(QByteArray &text)
{
    clear();
    m_refusedUnit = -1;
    const char *const data = text.constData();
    const int size = text.size();

    // What the value after the next ':' is, when it is one of the two looked for.
    enum Awaited
    {
        Nothing,
        Section,
        List,
    };
    std::vector<char> open; // the brackets open, outermost first
    open.reserve(64);
    bool expectKey = false;
    Awaited keyRead = Nothing; // the key just read names the section or the list
    Awaited valueNext = Nothing;
    int sectionKeys = 0;
    int listKeys = 0;
    bool inSection = false; // open[1] is the section
    bool inList = false;    // open[2] is the list
    bool listDone = false;
    bool rootClosed = false;
    int listOpen = -1;
    int listClose = -1;
    bool expectElement = false;
    bool afterElement = false;
    QVector<int> starts;
    QVector<int> ends;

    for (int i = 0; i < size; ++i) {
        if (open.size() > 3) {
            // Inside a unit, or deeper than the list anywhere: no key there
            // is looked at, only strings and brackets are followed, up to
            // the bracket that brings the text back to the list's depth.
            i = skipDeep(data, size, i, open);
            if (i < 0)
                return false;
            if (i >= size)
                break;
        }
        const char c = data[i];
        if (c == '"') {
            if (rootClosed || (inList && open.size() == 3))
                return false; // text after the root, or an element that is no object
            const bool isKey = expectKey;
            const int begin = i + 1;
            // To the closing quote; a backslash takes the byte after it.
            int at = begin;
            while (at < size && data[at] != '"') {
                if (data[at] == '\\')
                    ++at;
                ++at;
            }
            if (at >= size)
                return false;
            i = at;
            if (isKey) {
                expectKey = false;
                keyRead = Nothing;
                const bool atRoot = open.size() == 1;
                const bool atSection = inSection && open.size() == 2;
                if (atRoot || atSection) {
                    if (!isPlainKey(data + begin, data + at))
                        return false;
                    if (atRoot && keyIs(data + begin, data + at, "device_list_info")) {
                        if (++sectionKeys > 1)
                            return false;
                        keyRead = Section;
                    } else if (atSection && keyIs(data + begin, data + at, "device_list")) {
                        if (++listKeys > 1)
                            return false;
                        keyRead = List;
                    }
                }
            } else if (valueNext != Nothing) {
                return false; // the section or the list is a string
            }
            continue;
        }
        if (isLayout(c))
            continue;
        if (rootClosed)
            return false;
        if (inList && open.size() == 3) {
            // Between the elements of the list: objects, separated by commas, and nothing else.
            if (c == '{') {
                if (!expectElement)
                    return false;
                expectElement = false;
                starts.append(i);
            } else if (c == ',') {
                if (!afterElement)
                    return false;
                afterElement = false;
                expectElement = true;
                continue;
            } else if (c == ']') {
                if (!afterElement && !starts.isEmpty())
                    return false; // a comma before the end
                listClose = i;
                inList = false;
                listDone = true;
                open.pop_back();
                expectKey = false;
                continue;
            } else {
                return false;
            }
        }
        if (c == ':') {
            valueNext = keyRead;
            keyRead = Nothing;
            expectKey = false;
            continue;
        }
        const Awaited awaited = valueNext;
        valueNext = Nothing;
        switch (c) {
        case '{':
        case '[':
            if (awaited == Section && c != '{')
                return false;
            if (awaited == List && c != '[')
                return false;
            open.push_back(c);
            if (open.size() > size_t(MaxDepth))
                return false;
            if (awaited == Section) {
                inSection = true;
            } else if (awaited == List) {
                inList = true;
                listOpen = i;
                expectElement = true;
                afterElement = false;
            }
            expectKey = c == '{';
            keyRead = Nothing;
            break;
        case '}':
        case ']':
            if (open.empty() || open.back() != (c == '}' ? '{' : '['))
                return false;
            open.pop_back();
            if (inSection && open.size() < 2)
                inSection = false;
            if (inList && open.size() == 3) {
                // The end of an element.
                ends.append(i + 1);
                afterElement = true;
            }
            if (open.empty())
                rootClosed = true;
            expectKey = false;
            keyRead = Nothing;
            break;
        case ',':
            expectKey = !open.empty() && open.back() == '{';
            keyRead = Nothing;
            break;
        default:
            // A number, true, false or null.
            if (awaited != Nothing)
                return false;
            keyRead = Nothing;
            break;
        }
    }
    if (!rootClosed || !listDone || starts.size() != ends.size())
        return false;

    // The units stay in the text as it is; what is parsed now is a copy
    // with the list left empty (the rest of a project is small).
    QByteArray rest;
    rest.reserve(size - (listClose - listOpen - 1));
    rest.append(data, listOpen + 1);
    rest.append(data + listClose, size - listClose);
    m_text = std::move(text);
    text = std::move(rest);
    m_starts = std::move(starts);
    m_ends = std::move(ends);
    m_held = true;
    return true;
}

bool ProjectUnitTexts::unit(int i, QJsonObject &object)
{
    return unit(i, object, nullptr);
}

bool ProjectUnitTexts::unit(int i, QJsonObject &object, GroupTableRows *table)
{
    object = QJsonObject();
    if (table)
        table->clear();
    if (!m_held || i < 0 || i >= m_starts.size())
        return false;
    const char *const begin = m_text.constData() + m_starts.at(i);
    const int size = m_ends.at(i) - m_starts.at(i);
    QByteArray piece = QByteArray::fromRawData(begin, size);
    // The table read apart: the rest of the unit, with an empty list in its
    // place, is what is parsed. Both are well-formed exactly when the
    // whole is, and the table is the only value on its path.
    int tableBegin = 0;
    int tableEnd = 0;
    if (table && locateGroupTable(begin, begin + size, *table, tableBegin, tableEnd)) {
        m_rest.resize(size_t(size - (tableEnd - tableBegin) + 2));
        char *out = m_rest.data();
        std::memcpy(out, begin, size_t(tableBegin));
        out += tableBegin;
        *out++ = '[';
        *out++ = ']';
        std::memcpy(out, begin + tableEnd, size_t(size - tableEnd));
        piece = QByteArray::fromRawData(m_rest.data(), int(m_rest.size()));
    }
    const QJsonDocument document = QJsonDocument::fromJson(piece);
    if (!document.isObject()) {
        if (table)
            table->clear();
        m_refusedUnit = i;
        return false;
    }
    object = document.object();
    return true;
}

void ProjectUnitTexts::clear()
{
    m_text = QByteArray();
    m_starts = QVector<int>();
    m_ends = QVector<int>();
    m_rest = std::vector<char>();
    m_held = false;
}
