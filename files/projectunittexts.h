#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QVector>

#include <vector>

class GroupTableRows;

// The units of a project text kept as text, each parsed only when its reader
// reaches it: parsed, a large project's units take many times their compact
// text, and no more than one of them is ever held that way.
//
// split() takes the units out of the device list ("device_list_info" /
// "device_list") and leaves the list empty in the text; parsing what is left
// and each unit on its own accepts exactly the texts that parsing the whole
// accepts, and gives the same values. A text this cannot be promised for is
// not split: more than one such list or key on the way to it, a key there
// written with an escape, an element that is no object, nesting deeper than
// MaxDepth, or brackets that do not match.
class ProjectUnitTexts
{
public:
    // Deeper than this the text is parsed whole, whose parser has its own limit.
    static constexpr int MaxDepth = 1000;

    // Whether text was split: text is then the project with an empty device
    // list and the units are held here. Otherwise text and this object are
    // left as they were (this object empty).
    bool split(QByteArray &text);

    // Whether units are held (a split happened and they were not let go).
    bool isHeld() const { return m_held; }
    int count() const { return int(m_starts.size()); }
    // Unit i (0 <= i < count()) parsed; false when its text is no JSON
    // object, which refusedUnit() then names.
    bool unit(int i, QJsonObject &object);
    // As unit(i, object), reading the unit's group/channel table into table
    // where its text has the shape GroupTableRows reads: the object then
    // holds an empty "group_list" and table->isRead(). Elsewhere the unit is
    // parsed whole (table not read). Accepts and refuses what unit() does.
    bool unit(int i, QJsonObject &object, GroupTableRows *table);
    // Lets the text go (refusedUnit() stays until the next split).
    void clear();
    // The unit whose text unit() found no JSON object since the last
    // split(); -1 when none: the file is then no JSON document either.
    int refusedUnit() const { return m_refusedUnit; }

private:
    QByteArray m_text;
    std::vector<char> m_rest; // a unit's text without its table
    QVector<int> m_starts;
    QVector<int> m_ends;
    bool m_held = false;
    int m_refusedUnit = -1;
};
