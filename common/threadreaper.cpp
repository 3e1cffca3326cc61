#include "threadreaper.h"

#include "threadhandoff.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

namespace ThreadReaper {

namespace {

// How long the thread may take from its finished signal to its return.
constexpr int FinishingWaitMs = 1000;

struct Adopted
{
    QThread *thread = nullptr;
    std::function<void()> afterEnd;
};

// Waits for what is left when the process ends (static objects go before the
// leak check of a sanitized build).
class Registry
{
public:
    ~Registry() { reapWithin(ExitWaitMs); }

    void add(Adopted adopted)
    {
        QMutexLocker lock(&m_mutex);
        m_adopted.append(std::move(adopted));
    }

    int reapWithin(int waitMs)
    {
        QList<Adopted> taken;
        {
            QMutexLocker lock(&m_mutex);
            taken.swap(m_adopted);
        }
        const QDeadlineTimer deadline(waitMs);
        QList<Adopted> running;
        for (Adopted &adopted : taken) {
            if (!adopted.thread->wait(deadline)) {
                running.append(std::move(adopted));
                continue;
            }
            ThreadHandOff::waited(adopted.thread);
            if (adopted.afterEnd)
                adopted.afterEnd();
            delete adopted.thread;
        }
        QMutexLocker lock(&m_mutex);
        m_adopted.append(running);
        return m_adopted.size();
    }

    // Frees thread, which has ended or is about to (its finished signal
    // came): waits up to waitMs for it alone.
    void reapOne(QThread *thread, int waitMs)
    {
        Adopted adopted;
        {
            QMutexLocker lock(&m_mutex);
            for (int i = 0; i < m_adopted.size(); ++i) {
                if (m_adopted.at(i).thread == thread) {
                    adopted = m_adopted.takeAt(i);
                    break;
                }
            }
        }
        if (!adopted.thread)
            return;
        if (!thread->wait(QDeadlineTimer(waitMs))) {
            add(std::move(adopted));
            return;
        }
        ThreadHandOff::waited(thread);
        if (adopted.afterEnd)
            adopted.afterEnd();
        delete thread;
    }

    int size()
    {
        QMutexLocker lock(&m_mutex);
        return m_adopted.size();
    }

private:
    QMutex m_mutex;
    QList<Adopted> m_adopted;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

} // namespace

void adopt(QThread *thread, std::function<void()> afterEnd)
{
    if (!thread)
        return;
    Registry &adopted = registry();
    adopted.add({thread, std::move(afterEnd)});
    // Freed on the main thread after its end (its finished signal comes
    // just before the thread has returned); a thread that ends after the
    // main loop is freed at the exit.
    if (QCoreApplication *app = QCoreApplication::instance())
        QObject::connect(
            thread, &QThread::finished, app, [thread] { registry().reapOne(thread, FinishingWaitMs); },
            Qt::QueuedConnection);
}

int reap(int waitMs)
{
    return registry().reapWithin(waitMs);
}

int pending()
{
    return registry().size();
}

} // namespace ThreadReaper
