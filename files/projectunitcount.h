#pragma once

#include <QByteArray>
#include <QString>

// How many units a project text names, found without parsing it: only the
// objects of its device list ("device_list_info" / "device_list") are
// counted. The same scan cuts the list to its first units: what follows them
// in the list is left out of the text, the rest is kept byte for byte; a file
// far larger than a project may be is read a piece at a time.
namespace ProjectUnitCount {

// Cuts the device list of a project text in place to its first `keep` units
// (keep >= 1); the number of units the text named, -1 when it holds no such
// list. A text of at most `keep` units is left as it was.
qint64 cutText(QByteArray &text, qint64 keep);

// The text of a project file with its device list cut to its first `keep`
// units, read a piece at a time (text stays at most maxBytes long); units:
// the number the file names (-1: no such list). False when the file cannot
// be read or what is kept is longer than maxBytes; units is counted then too.
bool readCut(const QString &fileName, qint64 keep, qint64 maxBytes, QByteArray &text, qint64 &units);

} // namespace ProjectUnitCount
