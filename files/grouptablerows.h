#pragma once

#include <QtGlobal>

#include <vector>

// A unit's group/channel table ("device_settings"."group_channel"."group_list")
// read from its text straight into numbers. The table is most of a unit's
// text and, as parsed JSON, hundreds of one-key objects; read here it is two
// arrays of numbers.
//
// Only the shape the program writes is read: a list of groups, each an
// object of exactly the keys "ch_list" and "enabled" (in either order), the
// first a list of objects of exactly the key "freq", the numbers whole, of
// at most 15 digits, with an optional minus and no leading zero; layout is
// allowed between the parts. Any other text (another key, a string, a
// fraction, an exponent, an escape in a key, damage) is not read here, and
// the caller parses the unit whole as before, so that what is accepted and
// the values given never depend on which way a table was read.
class GroupTableRows
{
public:
    struct Group
    {
        qint64 enabled = 0;
        int firstSlot = 0; // index of its first frequency in the slots
        int slotCount = 0;
    };

    // Reads the table whose '[' is at begin, the text going on to end.
    // Returns the byte after the table's ']', or nullptr when the text is
    // not of the shape read here (this object then empty).
    const char *read(const char *begin, const char *end);

    // Whether the last read() gave a table.
    bool isRead() const { return m_read; }
    int groupCount() const { return int(m_groups.size()); }
    const Group &group(int g) const { return m_groups[size_t(g)]; }
    // Frequency of slot c of group g in kHz as written (-1: empty).
    qint64 slot(int g, int c) const { return m_slots[size_t(m_groups[size_t(g)].firstSlot + c)]; }
    void clear();

private:
    const char *readSlots(const char *at, const char *end);

    std::vector<Group> m_groups;
    std::vector<qint64> m_slots;
    bool m_read = false;
};

// Where a unit's group/channel table is in the unit's text [begin, end), read
// into rows: the offsets of the table's '[' and of the byte after its ']'.
// False (rows empty) when the table is not found exactly once on its path,
// a key on the path is given twice or written with an escape or beyond
// ASCII, the table is not of the shape GroupTableRows reads, or the text's
// brackets do not match: the unit is then to be parsed whole.
bool locateGroupTable(const char *begin, const char *end, GroupTableRows &rows, int &tableBegin,
                      int &tableEnd);
