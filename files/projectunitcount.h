#pragma once

#include <QString>

// How many units a project file names, found without parsing it: the file is
// read a piece at a time and only the objects of its device list
// ("device_list_info" / "device_list") are counted, so a file far larger
// than a project may be costs no more memory than one piece.
namespace ProjectUnitCount {

// The number of units in the device list of the project file; -1 when the
// file cannot be read or holds no such list.
qint64 inFile(const QString &fileName);

} // namespace ProjectUnitCount
