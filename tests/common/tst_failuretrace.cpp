#include "common/tracewarning.h"
#include "tests/support/expectedwarning.h"

#include <QtTest>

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

QTEST_GUILESS_MAIN(TestFailureTrace)
#include "tst_failuretrace.moc"
