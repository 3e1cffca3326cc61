/*
 * Keeps chosen cores loaded while the bench measures. BusyCores starts this same executable once
 * per core, pinned through taskset, with an option that names the work, and busyWorker is the
 * endless loop that does it. The destructor kills the workers, and the kernel does so when the
 * bench dies first.
 */
#include "busycores.h"

#include "benchsettings.h"

#include <QCoreApplication>

#include <csignal>
#include <cstring>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace outsidebench {

int busyWorker(const QString &work)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The death signal covers only a parent that ends from here on; a parent of 1 means the bench
    // was gone before the call, so the worker leaves.
    if (getppid() == 1)
        return 0;
    setpriority(PRIO_PROCESS, 0, 19);
    if (work == QLatin1String("compute")) {
        quint64 x = 88172645463325252ull;
        for (;;) {
            for (int i = 0; i < 1000000; ++i) {
                x ^= x << 13;
                x ^= x >> 7;
                x ^= x << 17;
            }
            // The work is the point: the compiler may not drop it as unused.
            asm volatile("" : : "r"(x));
        }
    }
    constexpr size_t kBlock = size_t(32) << 20;
    std::vector<char> a(kBlock, 1);
    std::vector<char> b(kBlock, 2);
    for (;;) {
        std::memcpy(b.data(), a.data(), kBlock);
        std::memcpy(a.data(), b.data(), kBlock);
        // The copies are the point: the compiler may not drop them as unread.
        asm volatile("" : : "r"(a.data()), "r"(b.data()) : "memory");
    }
}

BusyCores::~BusyCores()
{
    for (auto &worker : m_workers) {
        worker->kill();
        worker->waitForFinished(2000);
    }
}

bool BusyCores::start(const QList<int> &cores)
{
    for (int core : cores) {
        m_workers.push_back(std::make_unique<QProcess>());
        QProcess &worker = *m_workers.back();
        worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        worker.start(QStringLiteral("taskset"),
                     {QStringLiteral("-c"), QString::number(core), QCoreApplication::applicationFilePath(),
                      QStringLiteral("--busy-worker"), g_busyWork});
        // One worker that fails to start ends the call; those already running stay in m_workers
        // for the destructor to kill.
        if (!worker.waitForStarted(5000))
            return false;
    }
    return true;
}

} // namespace outsidebench
