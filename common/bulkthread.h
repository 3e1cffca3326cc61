#pragma once

class QThread;

// Threads that do bulk work for many units at once (discovery and the
// descriptions it fetches, the connections of units only found) run below
// the main thread: on a machine whose cores are all taken, the window's turn
// comes before theirs, and they still get a share of their own.
//
// QThread's priorities change nothing under Linux's default policy (its only
// priority is 0); there the thread's own nice value is raised instead.
namespace BulkThread {

// How much nicer than the thread that starts them bulk threads are (Linux).
constexpr int NiceStep = 5;

// Lowers thread as it starts, in the thread itself. Call before start().
void lowerWhenStarted(QThread *thread);

// Lowers the calling thread by NiceStep (at most to the lowest).
void lowerCurrent();

} // namespace BulkThread
