#pragma once

#include <QAtomicInt>
#include <QRegularExpression>
#include <QTest>

#include <mutex>

// A test that provokes a failure on purpose declares the failure trace it
// expects (SPL_WARN, common/tracewarning.h) before provoking it: Qt Test
// swallows the declared trace and fails the test when it does not come. Any
// other failure trace of the program fails the test (tests/CMakeLists.txt).
// `text` is a part of the trace's text, taken literally.
inline QRegularExpression failureTracePattern(const QString &text)
{
    return QRegularExpression(QStringLiteral("^###SPL_WARN-.*") + QRegularExpression::escape(text));
}

// The same with `pattern`, a regular expression on the trace's text.
inline QRegularExpression failureTracePatternOf(const QString &pattern)
{
    return QRegularExpression(QStringLiteral("^###SPL_WARN-.*(") + pattern + QLatin1Char(')'));
}

inline void expectFailureTrace(const QString &text)
{
    QTest::ignoreMessage(QtWarningMsg, failureTracePattern(text));
}

// A failure trace that comes a number of times the test does not fix (a
// retry on a timer, a folder tried again at every write): while the object
// lives, every trace holding `text` is swallowed, however often it comes.
// It must come at least once before the test function ends, else Qt Test
// fails the test, as with expectFailureTrace. count() tells how often it came.
// Objects nest; each lives within one test function.
class RepeatedFailureTrace
{
public:
    explicit RepeatedFailureTrace(const QString &text)
        : RepeatedFailureTrace(failureTracePattern(text))
    {}

    // For generated cases that provoke refusals of several kinds: every
    // failure trace that matches pattern (a regular expression on the whole
    // trace line, failureTracePatternOf makes one) is swallowed. Without
    // mustCome none of them need come (cases whose refusals vary by run).
    explicit RepeatedFailureTrace(const QRegularExpression &pattern, bool mustCome = true)
        : m_pattern(pattern)
        , m_mustCome(mustCome)
    {
        // The first trace goes on to Qt Test, which swallows it as declared
        // and so knows that it came; the others stop here.
        if (m_mustCome)
            QTest::ignoreMessage(QtWarningMsg, m_pattern);
        std::lock_guard<std::mutex> lock(s_mutex);
        m_outer = s_innermost;
        s_innermost = this;
        if (!m_outer)
            s_qtTestHandler = qInstallMessageHandler(&RepeatedFailureTrace::handle);
    }

    ~RepeatedFailureTrace()
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        s_innermost = m_outer;
        if (!m_outer)
            qInstallMessageHandler(s_qtTestHandler);
    }

    RepeatedFailureTrace(const RepeatedFailureTrace &) = delete;
    RepeatedFailureTrace &operator=(const RepeatedFailureTrace &) = delete;

    int count() const { return m_count.loadAcquire(); }

private:
    // Messages of any thread come here while an object lives.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        QtMessageHandler qtTest = nullptr;
        {
            std::lock_guard<std::mutex> lock(s_mutex);
            for (RepeatedFailureTrace *declared = s_innermost; declared; declared = declared->m_outer) {
                if (type == QtWarningMsg && declared->m_pattern.match(message).hasMatch()) {
                    if (declared->m_count.fetchAndAddOrdered(1) > 0 || !declared->m_mustCome)
                        return;
                    break;
                }
            }
            qtTest = s_qtTestHandler;
        }
        if (qtTest)
            qtTest(type, context, message);
    }

    const QRegularExpression m_pattern;
    const bool m_mustCome = true;
    RepeatedFailureTrace *m_outer = nullptr;
    QAtomicInt m_count;
    static inline std::mutex s_mutex;
    static inline RepeatedFailureTrace *s_innermost = nullptr;
    static inline QtMessageHandler s_qtTestHandler = nullptr;
};
