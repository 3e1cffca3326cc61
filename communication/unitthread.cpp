/*
 * Makes parentless threads for the caller to own, stack size set before start.
 */
#include "unitthread.h"

#include <QThread>

namespace UnitThread {

QThread *create(const QString &name)
{
    auto *thread = new QThread();
    thread->setObjectName(name);
    thread->setStackSize(UnitThreadStackBytes);
    return thread;
}

} // namespace UnitThread
