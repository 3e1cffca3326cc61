/*
 * Answers repeated "qrc" lookups from a table per request kind and passes everything else to the
 * interceptor it wraps.
 */
#include "resourceurlcache.h"

#include <QQmlEngine>

ResourceUrlCache::ResourceUrlCache(QQmlAbstractUrlInterceptor *inner)
    : m_inner(inner)
{}

void ResourceUrlCache::install(QQmlEngine *engine)
{
    // The present interceptor must be read before it is replaced; otherwise the cache would wrap
    // itself and recurse.
    m_inner = engine->urlInterceptor();
    engine->setUrlInterceptor(this);
}

namespace {
// The slot of each kind of request; -1 for a kind this cache does not know.
int slotOf(QQmlAbstractUrlInterceptor::DataType type)
{
    switch (type) {
    case QQmlAbstractUrlInterceptor::QmlFile:
        return 0;
    case QQmlAbstractUrlInterceptor::JavaScriptFile:
        return 1;
    case QQmlAbstractUrlInterceptor::QmldirFile:
        return 2;
    case QQmlAbstractUrlInterceptor::UrlString:
        return 3;
    }
    return -1;
}
} // namespace

QUrl ResourceUrlCache::intercept(const QUrl &url, DataType type)
{
    if (!m_inner)
        return url;
    const int kind = slotOf(type);
    if (kind < 0 || url.scheme() != QLatin1String("qrc"))
        return m_inner->intercept(url, type);
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_answers[kind].constFind(url);
        if (found != m_answers[kind].constEnd())
            return found.value();
    }
    // The lock is not held during the inner lookup, so other threads are not kept waiting. Two
    // threads may miss the same address together; the later insert then simply overwrites the
    // earlier.
    const QUrl answer = m_inner->intercept(url, type);
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_answers[kind].insert(url, answer);
    return answer;
}
