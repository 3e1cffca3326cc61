#pragma once

#include <QList>
#include <QString>

class XScreen;

namespace outsidebench {

// The sections of a run (see the head of main.cpp); each returns 0 when it
// ran and records its figures.

// The floor and the program's first and warm starts, `repeat` times.
int startRuns(XScreen &screen, const QString &display, int repeat);

// `units` emulated units found, linked and monitored on each view, and the
// tab and sub-tab switches; the User Defined page too at `tilesAt` units.
int monitorRuns(XScreen &screen, const QString &display, int units, int tilesAt, int monitorSeconds,
                int repeat);

// File > Open and File > Save of a generated project of each of `sizes` units.
int fileRuns(XScreen &screen, const QString &display, const QList<int> &sizes, int repeat);

// A crowd of --crowd units answers the program's search: the pointer goes
// over the File menu header and off it again and again for --crowd-seconds
// while they arrive (the message that the program takes no more is
// answered as it shows), then once more after Refresh in Unsynced Devices.
// Each hover is timed to the frame that shows it.
int crowdRuns(XScreen &screen, const QString &display, int units, int seconds, int repeat);

// A spectrum analyser's trace of `points` lines read into the RF Scan window
// (RF Explorer), the window then closed without applying: the import's time
// and longest freeze (the busy box's indicator standing still), and the
// memory after the import and after the close, above that before it.
int userScanRuns(XScreen &screen, const QString &display, int points, int repeat);

// scale_bench's figures of the same steps, put beside the outside ones.
void insideFigures(const QList<int> &sizes, int units, int monitorSeconds, bool start, bool monitor,
                   bool files);

} // namespace outsidebench
