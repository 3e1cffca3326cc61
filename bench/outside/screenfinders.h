#pragma once

#include <QList>
#include <QPair>
#include <QPoint>

#include <functional>

class XScreen;

namespace outsidebench {

class Program;

// What the bench looks for on the screen, and the input it gives until the
// screen answers.

// The red header of the "Sync Devices" confirmation: its top left corner.
QPoint findSyncBox(const XScreen &screen);

// The white "Retain Settings Of" choice that a proposed link shows: its top
// left corner.
QPoint findRetainChoice(const XScreen &screen);

// The chosen row of the "Retain Settings Of" question whose top left corner
// is `corner`: the question opens with "Software (Exclude Network
// Settings)" chosen, its row filled in light blue from the question's left
// edge. A point in the middle of that row, null when none shows.
QPoint findChosenChoice(const XScreen &screen, const QPoint &corner);

// Unsynced Devices lists no unit (or is closed).
bool unsyncedEmpty(const XScreen &screen, const Program &program);

// A click, timed until `shown` holds on a grab of the screen. A click that
// shows nothing within 3 s is said on the output and given again, as a user
// would click again, until `timeoutMs`; -1 when it never showed.
qint64 clickUntil(XScreen &screen, const QPoint &point, const std::function<bool()> &shown,
                  int timeoutMs = 20000);

// The freeze probe: the pointer goes over the File menu header and off it
// again and again while `busy` holds; each move is answered by the next
// frame in which the header looks different. The longest answer, or the
// time a move waited unanswered until the work was over. `answers`, when
// given, gets each answer's end (from the probe's start) and its time.
qint64 longestUnanswered(XScreen &screen, Program &program, const std::function<bool()> &busy, int timeoutMs,
                         QList<QPair<qint64, qint64>> *answers = nullptr);

} // namespace outsidebench
