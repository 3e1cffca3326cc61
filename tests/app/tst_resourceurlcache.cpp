/*
 * Sends requests through the cache and compares what comes out with what the interceptor behind it
 * was asked. The table rows write a request as address, bar and numeric kind; the test splits them
 * again, uses a new cache for each row and counts the requests that got through. The engine test
 * puts the same questions to the cache and to the engine's own selector, twice each, and expects
 * equal answers.
 */
#include "app/resourceurlcache.h"

#include <QQmlApplicationEngine>
#include <QtTest>

// The cache in front of the engine's URL interceptor: compiled-in resources
// are asked of the interceptor once per address and kind of request, every
// other address every time; installed on an application engine it answers
// what the engine's own file selector answers.
class TestResourceUrlCache : public QObject
{
    Q_OBJECT
private slots:
    void askedOnce_data();
    void askedOnce();
    void installedOnEngine();
};

namespace {
// Counts the requests and answers with a changed address, so that a cached
// answer can be told from the request.
class CountingInterceptor : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl &url, DataType type) override
    {
        ++asked[url.toString() + QLatin1Char('|') + QString::number(int(type))];
        ++total;
        // The running number makes each answer unique: the first request gets ?n=1, the second
        // ?n=2. A repeated resource that still shows ?n=1 was therefore not asked of this
        // interceptor again.
        return QUrl(url.toString() + QStringLiteral("?n=%1").arg(total));
    }
    QHash<QString, int> asked;
    int total = 0;
};

QStringList times(int count, const QString &request)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << request;
    return list;
}
} // namespace

void TestResourceUrlCache::askedOnce_data()
{
    QTest::addColumn<QStringList>("requests"); // address|kind, in order
    QTest::addColumn<int>("innerRequests");
    // The bar at the end lets a row append the kind directly; askedOnce() splits the request
    // there.
    const QString meter = QStringLiteral("qrc:/resource/audio_rx_meter_3.png|");
    const QString image = QString::number(int(QQmlAbstractUrlInterceptor::UrlString));
    const QString document = QString::number(int(QQmlAbstractUrlInterceptor::QmlFile));
    QTest::newRow("one picture again and again") << times(10, meter + image) << 1;
    QTest::newRow("pictures in turn")
        << QStringList{meter + image, QStringLiteral("qrc:/resource/audio_rx_meter_4.png|") + image,
                       meter + image, QStringLiteral("qrc:/resource/audio_rx_meter_4.png|") + image}
        << 2;
    // The kind is part of what is remembered: picture, document, picture gives two inner requests,
    // and the third request repeats the first answer.
    QTest::newRow("same address, other kind")
        << QStringList{meter + image, meter + document, meter + image} << 2;
    QTest::newRow("file on disk every time") << times(3, QStringLiteral("file:///tmp/x.png|") + image) << 3;
    QTest::newRow("network every time") << times(2, QStringLiteral("http://127.0.0.1/x.png|") + image) << 2;
}

void TestResourceUrlCache::askedOnce()
{
    QFETCH(QStringList, requests);
    QFETCH(int, innerRequests);
    // Declared before the cache that is given its address, so it is destroyed after it.
    CountingInterceptor inner;
    ResourceUrlCache cache(&inner);
    QHash<QString, QUrl> first;
    for (const QString &request : qAsConst(requests)) {
        // Section 0 to 0 is the text before the bar, the address; section 1 onwards is the number
        // of the kind.
        const QUrl url(request.section(QLatin1Char('|'), 0, 0));
        const auto type = QQmlAbstractUrlInterceptor::DataType(request.section(QLatin1Char('|'), 1).toInt());
        const QUrl answer = cache.intercept(url, type);
        QVERIFY2(answer.toString().startsWith(url.toString() + QStringLiteral("?n=")),
                 qPrintable(answer.toString()));
        // Only resources are held to their first answer. The file row gets ?n=1, ?n=2 and ?n=3 for
        // the same address, so this comparison would fail there.
        if (url.scheme() == QLatin1String("qrc")) {
            // A resource keeps its first answer.
            if (first.contains(request))
                QCOMPARE(answer, first.value(request));
            first.insert(request, answer);
        }
    }
    QCOMPARE(inner.total, innerRequests);
}

void TestResourceUrlCache::installedOnEngine()
{
    QQmlApplicationEngine engine;
    // Read before install(), because afterwards the engine names the cache as its interceptor and
    // the selector could no longer be fetched from it.
    QQmlAbstractUrlInterceptor *selector = engine.urlInterceptor();
    QVERIFY(selector != nullptr);
    ResourceUrlCache cache;
    cache.install(&engine);
    QCOMPARE(engine.urlInterceptor(), static_cast<QQmlAbstractUrlInterceptor *>(&cache));
    // Two resource addresses and one local folder, so both the remembered and the passed-on kind
    // of address are compared.
    for (const QUrl &url : {QUrl(QStringLiteral("qrc:/resource/audio_rx_meter_3.png")),
                            QUrl(QStringLiteral("qrc:/main.qml")), QUrl::fromLocalFile(QDir::tempPath())}) {
        // The second round repeats each question, so a remembered answer has to equal the
        // selector's as well as a new one.
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(cache.intercept(url, QQmlAbstractUrlInterceptor::UrlString),
                     selector->intercept(url, QQmlAbstractUrlInterceptor::UrlString));
            QCOMPARE(cache.intercept(url, QQmlAbstractUrlInterceptor::QmlFile),
                     selector->intercept(url, QQmlAbstractUrlInterceptor::QmlFile));
        }
    }
}

QTEST_MAIN(TestResourceUrlCache)
#include "tst_resourceurlcache.moc"
