#pragma once

#include <QString>

class MonitorChannel;

// The sort keys of a monitor page, as the screens number them.
enum MonitorSortKey
{
    MonitorSortModelName = 0,
    MonitorSortDeviceId = 1,
    MonitorSortChannelName = 2,
    MonitorSortFrequency = 3,
    MonitorSortGroupNumber = 4,
};

// Orders monitor tiles by one sort key. Chargers come before other tiles
// (ascending); two chargers order by charger label (channel-name key only),
// then tile id, then charger number; microphones of one model order by band
// under the model-name key; Lark group numbers compare by their group codes.
// A null tile (an empty group) has empty keys.
struct MonitorSortComparator
{
    int key = MonitorSortModelName;
    bool ascending = true;

    MonitorSortComparator(int key, bool ascending)
        : key(key)
        , ascending(ascending)
    {}

    // True for the keys 0 to 4; any other key leaves the order unchanged.
    static bool isValidKey(int key) { return key >= MonitorSortModelName && key <= MonitorSortGroupNumber; }

    bool operator()(const MonitorChannel *a, const MonitorChannel *b) const;

    // 0 equal, 1 a sorts before b, 2 a sorts after b. Blank texts (no letter
    // or digit) come before numbers, numbers (by value) before other texts;
    // texts compare case-sensitively.
    static int compareSortText(const QString &a, const QString &b);
    // True when the text holds no letter and no digit (the empty text included).
    static bool hasNoLetterOrDigit(const QString &text);
    // 1 for the Lark receiver model, 0 for the Wren receiver model, -1 otherwise.
    static int deviceSeries(const QString &modelName);
};
