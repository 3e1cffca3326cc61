#pragma once

#include <functional>

class QThread;

// Threads whose owner gave up waiting for their end (a stop asked for, not
// come within the owner's bound): the reaper frees each once it has ended,
// as soon as the main event loop runs again, and the process exit waits a
// last bounded time for those still running, so that no thread and nothing
// that goes with it is left behind.
namespace ThreadReaper {

// What the exit waits, at most, for all adopted threads together.
constexpr int ExitWaitMs = 3000;

// Takes thread over (main thread; the thread was asked to end). afterEnd,
// when given, runs once the thread has ended and before it is deleted (the
// objects that live in it).
void adopt(QThread *thread, std::function<void()> afterEnd = {});

// Frees the adopted threads that have ended; waits up to waitMs in all for
// the others. The number still running.
int reap(int waitMs = 0);

// Adopted threads not yet freed.
int pending();

} // namespace ThreadReaper
