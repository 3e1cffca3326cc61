#pragma once

#include <QString>

class Band;
class DeviceLibrary;
class Manufacture;
class Model;

// One band of the profile library with the manufacturer and model above it.
struct LibraryBand
{
    Manufacture *manufacture = nullptr;
    Model *model = nullptr;
    Band *band = nullptr;
    bool isValid() const { return manufacture && model && band; }

    // The band's id path in the library; invalid when any id is not there.
    static LibraryBand find(const DeviceLibrary *library, int manufactureID, int modelID, int bandID);
    // The band's own range as a channel carries it ("470-714"); empty when invalid.
    QString rangeText() const;
    // The band's receiver channels ("rx"); 0 when the text is no positive number.
    int channelCount() const;
};
