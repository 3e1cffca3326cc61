#include "parallelslices.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

void runInParallelSlices(int count, int minPerSlice, const std::function<void(int, int)> &work)
{
    const int slices = std::min(std::max(1, QThread::idealThreadCount()), count / std::max(1, minPerSlice));
    if (slices <= 1) {
        work(0, count);
        return;
    }
    QSemaphore done;
    int started = 0;
    QThreadPool *pool = QThreadPool::globalInstance();
    for (int s = 1; s < slices; ++s) {
        const int begin = count * s / slices;
        const int end = count * (s + 1) / slices;
        if (pool->tryStart([&work, &done, begin, end] {
                work(begin, end);
                done.release();
            }))
            ++started;
        else
            work(begin, end);
    }
    work(0, count / slices);
    done.acquire(started);
}
