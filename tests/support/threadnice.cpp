/*
 * Reads nice values from /proc/self/task, where Linux keeps one directory per thread; one scan
 * serves both the lookup by name and the lookup by thread id.
 */
#include "threadnice.h"

#include <QDir>
#include <QFile>

namespace ThreadNice {

namespace {

QList<int> matching(const QString &name, qint64 tid)
{
    QList<int> nices;
    const QString tasks = QStringLiteral("/proc/self/task");
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks + QLatin1Char('/') + task + QStringLiteral("/comm"));
        QFile stat(tasks + QLatin1Char('/') + task + QStringLiteral("/stat"));
        // A thread may end between the listing and the opening of its files; it is then skipped.
        if (!comm.open(QIODevice::ReadOnly) || !stat.open(QIODevice::ReadOnly))
            continue;
        // A tid of 0 means a search by name.
        if (tid ? task.toLongLong() != tid : QString::fromUtf8(comm.readAll()).trimmed() != name.left(15))
            continue;
        // After the name in parentheses: the state is field 3, the nice value field 19.
        const QByteArray text = stat.readAll();
        // The list starts at field 3, so field 19 has index 16. Cutting at the last parenthesis
        // keeps spaces or brackets in a thread name from shifting the fields.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 16)
            nices << fields.at(16).toInt();
    }
    return nices;
}

} // namespace

QList<int> ofThreadsNamed(const QString &name)
{
    return matching(name, 0);
}

QList<int> ofThread(qint64 tid)
{
    return matching(QString(), tid);
}

} // namespace ThreadNice
