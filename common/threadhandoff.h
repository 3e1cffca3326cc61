#pragma once

// Hand-offs between threads that go through Qt: a functor queued to another
// thread's event loop or given to a thread pool, a thread's end seen by
// QThread::wait. Qt orders them with its own mutexes, wait conditions and
// event queue, which ThreadSanitizer does not see when Qt itself is not built
// with it; it then reports the functor's captures, or what the ended thread
// wrote, as raced. The marks below tell it about the order (a release where
// the data is handed over, an acquire where it is taken); in any other build
// they are empty and the wrapper is the functor itself.
//
// Only hand-offs that Qt really orders are marked: a report that remains is
// a race of the program's own code.

#include <QObject>
#include <QThread>

#include <type_traits>
#include <utility>

#if defined(__SANITIZE_THREAD__)
extern "C" {
void __tsan_acquire(void *addr);
void __tsan_release(void *addr);
}
#endif

namespace ThreadHandOff {

#if defined(__SANITIZE_THREAD__)
// Everything this thread did so far is handed over through key.
inline void release(const void *key)
{
    __tsan_release(const_cast<void *>(key));
}
// What was handed over through key is taken by this thread.
inline void acquire(const void *key)
{
    __tsan_acquire(const_cast<void *>(key));
}

// A functor that is made on one thread and run on another. Each copy marks
// the release after it is complete (the last copy is the one Qt keeps), and
// the call acquires it before the captures are read. The call's end is
// released in turn for the destructor: Qt may free the functor on the thread
// that queued it, after the call (its reference count orders the two), and
// the destructor then reads captures the call wrote.
template <typename F>
class HandedOver
{
public:
    explicit HandedOver(F function)
        : m_function(std::move(function))
    {
        release(this);
    }
    HandedOver(const HandedOver &other)
        : m_function(other.m_function)
    {
        release(this);
    }
    HandedOver(HandedOver &&other) noexcept(std::is_nothrow_move_constructible<F>::value)
        : m_function(std::move(other.m_function))
    {
        release(this);
    }
    ~HandedOver() { acquire(this); }
    HandedOver &operator=(const HandedOver &) = delete;
    HandedOver &operator=(HandedOver &&) = delete;

    decltype(auto) operator()()
    {
        acquire(this);
        const ReleaseAtReturn released{this};
        return m_function();
    }

private:
    struct ReleaseAtReturn
    {
        const void *key;
        ~ReleaseAtReturn() { release(key); }
    };
    F m_function;
};

// The functor to give to QMetaObject::invokeMethod (queued) or to a thread
// pool in place of function.
template <typename F>
HandedOver<std::decay_t<F>> handedOver(F &&function)
{
    return HandedOver<std::decay_t<F>>(std::forward<F>(function));
}
#else
inline void release(const void *) {}
inline void acquire(const void *) {}

template <typename F>
std::decay_t<F> handedOver(F &&function)
{
    return std::forward<F>(function);
}
#endif

// A thread's work, up to its end, for the thread that waits for it: call
// before thread->start(), and waited(thread) once thread->wait() returned
// true.
inline void releaseAtEnd(QThread *thread)
{
#if defined(__SANITIZE_THREAD__)
    QObject::connect(thread, &QThread::finished, [thread] { release(thread); });
#else
    Q_UNUSED(thread)
#endif
}
inline void waited(QThread *thread)
{
    acquire(thread);
}

} // namespace ThreadHandOff
