#pragma once

// What the data manager takes from the database and the profiles for a
// unit's manufacturer, model and band (DataManager::updateDeviceInfoForChannel).
struct BandRanges
{
    bool appEnable = false;
    double defaultStart = 0;
    double defaultEnd = 0;
    double start = 0;
    double end = 0;
    // The band's transmitter power (mW), -1 when the band is not known.
    double txPower = -1;
};

// A channel's transmitter power is its band's (mW, rounded): neither a file
// nor a unit tells it. A band of no known power (-1) gives a new channel
// that -1 (Take); a channel read from a file keeps the power it has (Keep).
enum class UnknownBandPower
{
    Take,
    Keep
};
