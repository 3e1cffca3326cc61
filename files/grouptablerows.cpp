/*
 * Finds the group/channel table in a unit's JSON text and reads it into two flat arrays without
 * building a JSON tree. locateGroupTable walks the text with a stack of open brackets, follows the
 * three path keys and hands the table's '[' to GroupTableRows::read, then goes on behind the ']'
 * to check the rest of the unit. The small readers share one convention: they return the byte
 * after what they read, or nullptr, so steps can be chained and the first mismatch ends the read.
 * Whatever fails, the rows end up empty.
 */
#include "grouptablerows.h"

#include "jsontextkeys.h"

#include <cstring>

namespace {

using JsonTextKeys::isLayout;
using JsonTextKeys::isPlainKey;
using JsonTextKeys::keyIs;

inline const char *skipLayout(const char *at, const char *end)
{
    while (at != end && isLayout(*at))
        ++at;
    return at;
}

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The byte after word at at (layout before it skipped), or nullptr.
inline const char *take(const char *at, const char *end, const char *word, size_t size)
{
    at = skipLayout(at, end);
    // The size is compared first so that memcmp does not read beyond end when the text stops
    // inside the word.
    if (size_t(end - at) < size || std::memcmp(at, word, size) != 0)
        return nullptr;
    return at + size;
}

inline const char *take(const char *at, const char *end, char c)
{
    at = skipLayout(at, end);
    return at != end && *at == c ? at + 1 : nullptr;
}

// A whole number of at most 15 digits (exactly a double, as the JSON parser
// gives it), an optional minus and no leading zero; nullptr for anything
// else, a fraction and an exponent included.
constexpr int MaxDigits = 15;

// From "-120," it gives -120 and returns the position of the comma. value is written only on
// success.
inline const char *readWhole(const char *at, const char *end, qint64 &value)
{
    at = skipLayout(at, end);
    bool negative = false;
    if (at != end && *at == '-') {
        negative = true;
        ++at;
    }
    if (at == end || !isDigit(*at))
        return nullptr;
    qint64 number = 0;
    if (*at == '0') {
        // Only the zero itself is taken; in "01" the digit behind it is refused by the check after
        // the loop.
        ++at;
    } else {
        const char *const digits = at;
        while (at != end && isDigit(*at)) {
            // Stops at the sixteenth digit, which also keeps number far below the limit of qint64,
            // so the multiplication cannot overflow.
            if (at - digits == MaxDigits)
                return nullptr;
            number = number * 10 + (*at - '0');
            ++at;
        }
    }
    // The end of the text is refused too, since a number inside a table must be followed by at
    // least a bracket.
    if (at == end || isDigit(*at) || *at == '.' || *at == 'e' || *at == 'E')
        return nullptr;
    value = negative ? -number : number;
    return at;
}

} // namespace

void GroupTableRows::clear()
{
    // The arrays keep their room: the next unit's table is about as large.
    m_groups.clear();
    m_slots.clear();
    m_read = false;
}

// ':' and the list of slots after "ch_list"; the byte after the list, or nullptr.
const char *GroupTableRows::readSlots(const char *at, const char *end)
{
    static const char freq[] = "\"freq\"";
    at = take(at, end, ':');
    at = at ? take(at, end, '[') : nullptr;
    if (!at)
        return nullptr;
    at = skipLayout(at, end);
    if (at != end && *at == ']')
        return at + 1;
    // Each round needs a '{', so a comma right before the ']' is refused. Slots stored before a
    // mismatch are not taken back here; read() clears them.
    for (;;) {
        qint64 khz = 0;
        at = take(at, end, '{');
        at = at ? take(at, end, freq, sizeof freq - 1) : nullptr;
        at = at ? take(at, end, ':') : nullptr;
        at = at ? readWhole(at, end, khz) : nullptr;
        at = at ? take(at, end, '}') : nullptr;
        if (!at)
            return nullptr;
        m_slots.push_back(khz);
        at = skipLayout(at, end);
        if (at != end && *at == ',') {
            ++at;
            continue;
        }
        return at != end && *at == ']' ? at + 1 : nullptr;
    }
}

const char *GroupTableRows::read(const char *begin, const char *end)
{
    clear();
    const char *at = take(begin, end, '[');
    if (!at)
        return nullptr;
    at = skipLayout(at, end);
    // An empty list is a table that was read, with no groups; m_read tells it apart from a failed
    // read, which also leaves no groups.
    if (at != end && *at == ']') {
        m_read = true;
        return at + 1;
    }
    static const char chList[] = "\"ch_list\"";
    static const char enabled[] = "\"enabled\"";
    for (;;) {
        at = take(at, end, '{');
        if (!at)
            break;
        Group group;
        // Slots of all groups lie one after another in m_slots. If the first group has 16
        // frequencies it gets firstSlot 0 and slotCount 16, and the second starts at 16.
        group.firstSlot = int(m_slots.size());
        bool haveList = false;
        bool haveFlag = false;
        // Exactly two members, in either order. The two flags refuse a repeated key, and the ','
        // or '}' expected after each member refuses a missing or third one.
        for (int member = 0; member < 2; ++member) {
            const char *after = nullptr;
            // The result goes to after, not at, so that a failed match leaves the position for
            // trying the other key.
            if (!haveList && (after = take(at, end, chList, sizeof chList - 1))) {
                haveList = true;
                at = readSlots(after, end);
            } else if (!haveFlag && (after = take(at, end, enabled, sizeof enabled - 1))) {
                haveFlag = true;
                at = take(after, end, ':');
                at = at ? readWhole(at, end, group.enabled) : nullptr;
            } else {
                at = nullptr;
            }
            if (!at)
                break;
            at = take(at, end, member == 0 ? ',' : '}');
            if (!at)
                break;
        }
        if (!at)
            break;
        group.slotCount = int(m_slots.size()) - group.firstSlot;
        m_groups.push_back(group);
        at = skipLayout(at, end);
        if (at != end && *at == ',') {
            ++at;
            continue;
        }
        if (at != end && *at == ']') {
            m_read = true;
            return at + 1;
        }
        break;
    }
    clear();
    return nullptr;
}

namespace {

// A path key travels to its value in steps: the key sets keyRead to its depth, ':' moves that to
// valueNext, and the next token takes it as awaited. For "group_list" the depth is 3, so the '['
// that follows is the table.
bool findGroupTable(const char *begin, const char *end, GroupTableRows &rows, int &tableBegin, int &tableEnd)
{
    // The keys of the path, by the depth of the object holding them: the
    // unit itself is at depth 1.
    static const char *const pathKeys[] = {nullptr, "device_settings", "group_channel", "group_list"};
    constexpr size_t TableDepth = 3;
    int keysSeen[4] = {0, 0, 0, 0};
    std::vector<char> open; // the brackets open, outermost first
    open.reserve(16);
    size_t onPath = 0; // open[0 .. onPath) are objects on the path
    bool expectKey = false;
    size_t keyRead = 0; // the key just read is the path's key at this depth
    size_t valueNext = 0;
    bool rootClosed = false;
    const char *table = nullptr;
    const char *tableAfter = nullptr;

    for (const char *at = begin; at != end; ++at) {
        const char c = *at;
        if (isLayout(c))
            continue;
        if (rootClosed)
            return false;
        if (c == '"') {
            if (valueNext)
                return false; // the path leads to a string
            keyRead = 0;
            const char *const text = at + 1;
            const char *close = text;
            // A backslash steps over two bytes, so an escaped quote does not end the string.
            while (close < end && *close != '"')
                close += *close == '\\' ? 2 : 1;
            if (close >= end)
                return false;
            at = close;
            if (expectKey) {
                expectKey = false;
                const size_t depth = open.size();
                if (depth <= onPath) {
                    // Every key of an object on the path has to be plain, not only the matching
                    // ones: an escaped key could spell a path key that the byte comparison would
                    // miss.
                    if (!isPlainKey(text, close))
                        return false;
                    if (depth <= TableDepth && keyIs(text, close, pathKeys[depth])) {
                        if (++keysSeen[depth] > 1)
                            return false;
                        keyRead = depth;
                    }
                }
            }
            continue;
        }
        if (c == ':') {
            valueNext = keyRead;
            keyRead = 0;
            continue;
        }
        keyRead = 0;
        const size_t awaited = valueNext;
        valueNext = 0;
        switch (c) {
        case '[':
            if (awaited == TableDepth) {
                const char *const after = rows.read(at, end);
                if (!after)
                    return false;
                table = at;
                tableAfter = after;
                // The loop's own step then lands on the byte behind the ']'. The table's '[' was
                // never pushed, so its ']' must not be seen here.
                at = after - 1;
                break;
            }
            if (awaited)
                return false;
            open.push_back(c);
            expectKey = false;
            break;
        case '{':
            if (awaited == TableDepth)
                return false;
            open.push_back(c);
            // The root and the objects that are values of a path key extend the path; any other
            // object is only tracked for its brackets.
            if (open.size() == 1 || awaited)
                onPath = open.size();
            expectKey = true;
            break;
        case '}':
        case ']':
            if (awaited || open.empty() || open.back() != (c == '}' ? '{' : '['))
                return false;
            open.pop_back();
            // Once an object on the path closes, keys of its parent count again: when
            // "group_channel" ends, onPath goes from 3 back to 2.
            if (onPath > open.size())
                onPath = open.size();
            rootClosed = open.empty();
            expectKey = false;
            break;
        case ',':
            expectKey = !open.empty() && open.back() == '{';
            break;
        default:
            // A number, true, false or null.
            if (awaited)
                return false;
            break;
        }
    }
    // A text that ends with open brackets is refused even if the table itself was read. The
    // offsets are set only after this check.
    if (!rootClosed || !table)
        return false;
    tableBegin = int(table - begin);
    tableEnd = int(tableAfter - begin);
    return true;
}

} // namespace

bool locateGroupTable(const char *begin, const char *end, GroupTableRows &rows, int &tableBegin,
                      int &tableEnd)
{
    rows.clear();
    if (findGroupTable(begin, end, rows, tableBegin, tableEnd))
        return true;
    // Needed although read() clears up after itself: the table may have been read well before a
    // later bracket or a repeated key refused the unit.
    rows.clear();
    return false;
}
