#pragma once

#include <functional>

// Runs work(begin, end) over the items [0, count) in slices of at least
// minPerSlice items, on the global thread pool and the calling thread, and
// returns once every slice has run. Slices the pool cannot take at once run
// on the calling thread, so the call never waits for other pool work. With
// fewer than two slices' worth of items everything runs on the calling
// thread. The slices must not share anything they write.
void runInParallelSlices(int count, int minPerSlice, const std::function<void(int begin, int end)> &work);
