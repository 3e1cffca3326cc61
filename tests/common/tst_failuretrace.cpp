#include "common/tracewarning.h"
#include "tests/support/expectedwarning.h"

#include <QThread>
#include <QtTest>

#include <memory>

// The suite's rule on failure traces: one a test declared is swallowed, any
// other fails the test that provoked it (tests/CMakeLists.txt runs the second
// case once more as a test that must fail).
class TestFailureTrace : public QObject
{
    Q_OBJECT
private slots:
    void declaredTraceIsSwallowed();
    void declaredTraceMatchesLiterally();
    void undeclaredTraceFailsTheTest();
    void repeatedTraceIsSwallowedAtAnyCount_data();
    void repeatedTraceIsSwallowedAtAnyCount();
    void repeatedTraceLetsOtherTracesThrough();
    void repeatedTracesNest();
    void repeatedTraceOfAnotherThreadCounts();
    void repeatedTraceThatNeverCameFailsTheTest();
};

void TestFailureTrace::declaredTraceIsSwallowed()
{
    expectFailureTrace(QStringLiteral("insert into Tags failed"));
    SPL_WARN << "insert into Tags failed: "
             << "disk I/O error";
}

// Brackets and dots of a file name are no pattern.
void TestFailureTrace::declaredTraceMatchesLiterally()
{
    expectFailureTrace(QStringLiteral("wrong extension: /tmp/a (1).splproj"));
    SPL_WARN << "wrong extension: "
             << "/tmp/a (1).splproj";
}

void TestFailureTrace::undeclaredTraceFailsTheTest()
{
    if (!qEnvironmentVariableIsSet("SPL_TEST_UNDECLARED_TRACE"))
        QSKIP("runs as the test tst_failuretrace_undeclared, which must fail");
    SPL_WARN << "a failure no test declared";
}

void TestFailureTrace::repeatedTraceIsSwallowedAtAnyCount_data()
{
    QTest::addColumn<int>("times");
    QTest::newRow("once") << 1;
    QTest::newRow("twice") << 2;
    QTest::newRow("seven times") << 7;
}

void TestFailureTrace::repeatedTraceIsSwallowedAtAnyCount()
{
    QFETCH(int, times);
    RepeatedFailureTrace declared(QStringLiteral("Cannot create dir /tmp/a (1)"));
    for (int i = 0; i < times; ++i)
        SPL_WARN << "Cannot create dir "
                 << "/tmp/a (1)/Logs";
    QCOMPARE(declared.count(), times);
}

// Another trace, or a trace after the object is gone, still reaches Qt Test:
// were it swallowed, its own declaration would be missed and fail the test.
void TestFailureTrace::repeatedTraceLetsOtherTracesThrough()
{
    {
        RepeatedFailureTrace declared(QStringLiteral("write failed"));
        expectFailureTrace(QStringLiteral("file is empty"));
        SPL_WARN << "write failed";
        SPL_WARN << "file is empty: /tmp/e.json";
        SPL_WARN << "write failed";
        QCOMPARE(declared.count(), 2);
    }
    expectFailureTrace(QStringLiteral("write failed"));
    SPL_WARN << "write failed";
}

void TestFailureTrace::repeatedTracesNest()
{
    RepeatedFailureTrace outer(QStringLiteral("refused sprrx"));
    {
        RepeatedFailureTrace inner(QStringLiteral("refused gprrx"));
        SPL_WARN << "127.0.0.9 refused sprrx with code \"4\"";
        SPL_WARN << "127.0.0.9 refused gprrx with code \"4\"";
        SPL_WARN << "127.0.0.9 refused gprrx with code \"1\"";
        QCOMPARE(inner.count(), 2);
    }
    SPL_WARN << "127.0.0.9 refused sprrx with code \"1\"";
    QCOMPARE(outer.count(), 2);
}

void TestFailureTrace::repeatedTraceOfAnotherThreadCounts()
{
    RepeatedFailureTrace declared(QStringLiteral("commit failed"));
    std::unique_ptr<QThread> worker(QThread::create([] {
        for (int i = 0; i < 3; ++i)
            SPL_WARN << "commit failed: /tmp/p.splproj";
    }));
    worker->start();
    QVERIFY(worker->wait(10000));
    QCOMPARE(declared.count(), 3);
}

void TestFailureTrace::repeatedTraceThatNeverCameFailsTheTest()
{
    if (!qEnvironmentVariableIsSet("SPL_TEST_MISSING_TRACE"))
        QSKIP("runs as the test tst_failuretrace_missing, which must fail");
    RepeatedFailureTrace declared(QStringLiteral("a failure that never happens"));
    QCOMPARE(declared.count(), 0);
}

QTEST_GUILESS_MAIN(TestFailureTrace)
#include "tst_failuretrace.moc"
