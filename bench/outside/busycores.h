#pragma once

#include <QList>
#include <QProcess>
#include <QString>

#include <memory>
#include <vector>

namespace outsidebench {

// One busy worker (outside_bench --busy-worker copy|compute): copies two
// blocks back and forth, or computes in its registers, until the bench that
// started it ends.
int busyWorker(const QString &work);

// The busy workers of --busy, one pinned to each of the cores; they end with
// the bench (and with its process group when it is interrupted).
class BusyCores
{
public:
    ~BusyCores();
    bool start(const QList<int> &cores);

private:
    std::vector<std::unique_ptr<QProcess>> m_workers;
};

} // namespace outsidebench
