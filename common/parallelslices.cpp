#include "parallelslices.h"

#include "threadhandoff.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace {
// The slices the pool has finished. A standard mutex and condition (not a
// QSemaphore), so that ThreadSanitizer sees the results handed back.
class FinishedSlices
{
public:
    void add()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        ++m_finished;
        m_changed.notify_all();
    }
    void waitFor(int count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this, count] { return m_finished >= count; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_finished = 0;
};
} // namespace

void runInParallelSlices(int count, int minPerSlice, const std::function<void(int, int)> &work)
{
    const int slices = std::min(std::max(1, QThread::idealThreadCount()), count / std::max(1, minPerSlice));
    if (slices <= 1) {
        work(0, count);
        return;
    }
    FinishedSlices finished;
    int started = 0;
    QThreadPool *pool = QThreadPool::globalInstance();
    for (int s = 1; s < slices; ++s) {
        const int begin = count * s / slices;
        const int end = count * (s + 1) / slices;
        if (pool->tryStart(ThreadHandOff::handedOver([&work, &finished, begin, end] {
                work(begin, end);
                finished.add();
            })))
            ++started;
        else
            work(begin, end);
    }
    work(0, count / slices);
    finished.waitFor(started);
}
