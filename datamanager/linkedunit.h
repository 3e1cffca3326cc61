#pragma once

#include <QList>
#include <QString>

class Device;
class DeviceList;

// How the address a notification or reply came from is held against the
// addresses the project's units hold.
enum class AddressMatch
{
    Exact,          // letter for letter
    Trimmed,        // blanks around either address do not count
    TrimmedAnyCase, // neither do blanks nor the case of letters
};

// The first linked unit that holds the address, else none. A unit that is
// not linked may still hold the address (it was linked to the same device
// before); it never takes what that address sends.
Device *linkedUnitAt(const QList<Device *> &units, const QString &address, AddressMatch match);

// The same, from the list's address index: as fast with a thousand units as
// with one.
Device *linkedUnitAt(const DeviceList &list, const QString &address, AddressMatch match);
