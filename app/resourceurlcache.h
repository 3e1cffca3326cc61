#pragma once

#include <QHash>
#include <QQmlAbstractUrlInterceptor>
#include <QUrl>

#include <mutex>

class QQmlEngine;

// Remembers what the engine's URL interceptor (the file selector of a
// QQmlApplicationEngine) made of each compiled-in resource address. The
// selector looks for variant folders on every request, and an Image asks
// again each time its source changes: a level meter that switches pictures
// ten times a second would search the resources each time. Resources never
// change while the program runs, so the first answer holds; addresses of
// other schemes (files on disk, the network) are always passed on.
// The engine's type loader asks from its own thread, hence the lock.
class ResourceUrlCache : public QQmlAbstractUrlInterceptor
{
public:
    explicit ResourceUrlCache(QQmlAbstractUrlInterceptor *inner = nullptr);

    // Puts the cache in front of the engine's present interceptor. The
    // cache must outlive the engine.
    void install(QQmlEngine *engine);

    QUrl intercept(const QUrl &url, DataType type) override;

private:
    QQmlAbstractUrlInterceptor *m_inner;
    std::mutex m_mutex;
    QHash<QUrl, QUrl> m_answers[4];
};
