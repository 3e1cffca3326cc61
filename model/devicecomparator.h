#pragma once

class Device;

// Strict "less than" over two devices for the device sorts.
// Column 1: model and band text "model(band)"; column 2: IP address, compared
// as the numeric IPv4 address; any other column: deviceID.
struct DeviceComparator
{
    int column = 0;
    bool ascending = true;

    DeviceComparator(int column, bool ascending)
        : column(column)
        , ascending(ascending)
    {}

    bool operator()(const Device *a, const Device *b) const;
};
