#pragma once

class Channel;

// Sort order of channel lists: the key of one column, ascending or descending.
// Texts compare by their UTF-16 code units ("10" before "9", upper case before
// lower case). There is no secondary key. Null channels go last.
class ChannelComparator
{
public:
    ChannelComparator(int column, bool sortUp);

    // True when a goes before b.
    bool operator()(const Channel *a, const Channel *b) const;

    int column = 0;
    bool sortUp = true;
};
