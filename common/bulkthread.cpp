#include "bulkthread.h"

#include <QThread>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace BulkThread {

void lowerWhenStarted(QThread *thread)
{
    QObject::connect(
        thread, &QThread::started, thread, [] { lowerCurrent(); }, Qt::DirectConnection);
}

void lowerCurrent()
{
#ifdef Q_OS_LINUX
    // A thread's nice value on Linux is its own (PRIO_PROCESS with its id);
    // a new thread starts with that of the thread that made it.
    const auto tid = id_t(::syscall(SYS_gettid));
    errno = 0;
    const int nice = ::getpriority(PRIO_PROCESS, tid);
    if (nice == -1 && errno != 0)
        return;
    ::setpriority(PRIO_PROCESS, tid, qMin(19, nice + NiceStep));
#else
    QThread::currentThread()->setPriority(QThread::LowPriority);
#endif
}

} // namespace BulkThread
