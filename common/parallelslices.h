#pragma once

#include <functional>

// The cores this process may run on.
int usableCores();

// Runs work(begin, end) over the items [0, count) in slices of at least
// minPerSlice items, on the global thread pool and the calling thread, as
// many side by side as there are usable cores, and returns once every slice
// has run. Slices the pool cannot take at once run on the calling thread, so
// the call never waits for other pool work. With fewer than two slices'
// worth of items everything runs on the calling thread. Called off the main
// thread, it leaves one core to the main thread. The slices must not share
// anything they write.
void runInParallelSlices(int count, int minPerSlice, const std::function<void(int begin, int end)> &work);
