#include "parallelslices.h"

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <sched.h>
#include <thread>
#include <vector>

// Work split over the cores this process may use (a machine may have many
// more, the process pinned to a few). Called off the main thread (a
// background job), it leaves a core to the main thread, which would
// otherwise wait for one behind the job's slices and stop painting.
class TstParallelSlices : public QObject
{
    Q_OBJECT

private slots:
    void coresTaken_data();
    void coresTaken();
};

void TstParallelSlices::coresTaken_data()
{
    QTest::addColumn<bool>("onMainThread");
    QTest::addColumn<int>("pinnedTo");
    QTest::addColumn<int>("mostSideBySide");

    QTest::newRow("main thread, two cores: both") << true << 2 << 2;
    QTest::newRow("background, two cores: one left to the main thread") << false << 2 << 1;
    QTest::newRow("main thread, one core") << true << 1 << 1;
    QTest::newRow("background, one core: still runs") << false << 1 << 1;
}

void TstParallelSlices::coresTaken()
{
    QFETCH(bool, onMainThread);
    QFETCH(int, pinnedTo);
    QFETCH(int, mostSideBySide);

    // This thread pinned to the first cores it may use; the threads it
    // starts take its cores.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    QCOMPARE(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    if (CPU_COUNT(&allowed) < 2)
        QSKIP("one core: nothing runs side by side");
    cpu_set_t pinned;
    CPU_ZERO(&pinned);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < pinnedTo; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &pinned);
            ++taken;
        }
    }
    QCOMPARE(sched_setaffinity(0, sizeof pinned, &pinned), 0);
    const auto unpin = qScopeGuard([&] { sched_setaffinity(0, sizeof allowed, &allowed); });

    // Many more slices' worth than cores; each lasts long enough that those
    // started together overlap.
    const int count = 64;
    std::vector<std::atomic<int>> seen(static_cast<size_t>(count));
    std::atomic<int> running{0};
    std::atomic<int> most{0};
    const auto work = [&](int begin, int end) {
        const int now = ++running;
        int before = most.load();
        while (now > before && !most.compare_exchange_weak(before, now)) {
        }
        for (int i = begin; i < end; ++i)
            ++seen[static_cast<size_t>(i)];
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        --running;
    };
    if (onMainThread) {
        runInParallelSlices(count, 1, work);
    } else {
        std::thread caller([&] { runInParallelSlices(count, 1, work); });
        caller.join();
    }
    for (int i = 0; i < count; ++i)
        QCOMPARE(seen[static_cast<size_t>(i)].load(), 1);
    QCOMPARE(most.load(), mostSideBySide);
}

QTEST_MAIN(TstParallelSlices)
#include "tst_parallelslices.moc"
