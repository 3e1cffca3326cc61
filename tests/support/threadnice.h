#pragma once

#include <QList>
#include <QString>

// The nice values of this process's threads, as Linux keeps them
// (/proc/self/task); empty lists elsewhere.
namespace ThreadNice {

// Of each thread named name (as the system keeps it: at most 15 characters).
QList<int> ofThreadsNamed(const QString &name);

// Of the thread tid (the main thread's is the process id).
QList<int> ofThread(qint64 tid);

} // namespace ThreadNice
