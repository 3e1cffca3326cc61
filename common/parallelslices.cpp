#include "parallelslices.h"

#include "threadhandoff.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <mutex>

#if defined(Q_OS_LINUX)
#include <sched.h>
#endif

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

int usableCores()
{
#if defined(Q_OS_LINUX)
    // The cores this process may run on (taskset, a container's share), not
    // all the machine has, which is what QThread::idealThreadCount counts.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
#endif
    return std::max(1, QThread::idealThreadCount());
}

void runInParallelSlices(int count, int minPerSlice, const std::function<void(int, int)> &work)
{
    // Off the main thread (a background job) one core is left to the main
    // thread: with every core taken it would wait behind the slices for one,
    // and the window would stop answering meanwhile.
    const QCoreApplication *application = QCoreApplication::instance();
    const bool mainThread = !application || application->thread() == QThread::currentThread();
    const int cores = std::max(1, usableCores() - (mainThread ? 0 : 1));
    const int slices = std::min(cores, count / std::max(1, minPerSlice));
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
