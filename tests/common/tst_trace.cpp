/*
 * Writes traces and warnings under different filter rules and examines what reaches Qt's message
 * handler. init installs a handler that appends each message to g_lines, and the tests count or
 * read those lines. cleanup puts back the former handler and the default rules, so neither leaks
 * into the next test.
 */
#include "common/trace.h"

#include <QLoggingCategory>
#include <QtTest>

namespace {
struct Line
{
    QtMsgType type;
    QByteArray category;
    QString text;
};
// Global because a Qt message handler is a plain function pointer and cannot carry an object
// along.
QList<Line> g_lines;

void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_lines.append({type, QByteArray(context.category), message});
}

const QLoggingCategory &qmlCategory()
{
    // The category console.log of a QML document writes to.
    static const QLoggingCategory category("qml");
    // Static, so the category is registered once and outlives the reference handed out; Qt applies
    // the rules in force when it registers.
    return category;
}
} // namespace

class TestTrace : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        g_lines.clear();
        m_previous = qInstallMessageHandler(collect);
    }
    void cleanup()
    {
        qInstallMessageHandler(m_previous);
        Trace::applyDefaultRules();
    }

    void rules_data();
    void rules();
    void lineKeepsItsForm();

private:
    QtMessageHandler m_previous = nullptr;
};

void TestTrace::rules_data()
{
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<bool>("ourDebug");
    QTest::addColumn<bool>("qmlDebug");

    QTest::newRow("default run") << QStringList() << false << false;
    QTest::newRow("ours by wildcard") << QStringList{"spectrall.*"} << true << false;
    QTest::newRow("ours by name") << QStringList{"spectrall." SPL_TRACE_AREA} << true << false;
    // Shares the prefix but names another category, so a filter matching on the prefix alone would
    // fail here.
    QTest::newRow("another library only") << QStringList{"spectrall.communication_x"} << false << false;
    QTest::newRow("documents only") << QStringList{"qml"} << false << true;
}

// Debug traces are off unless a category is turned on; warnings always pass.
void TestTrace::rules()
{
    QFETCH(QStringList, enabled);
    QFETCH(bool, ourDebug);
    QFETCH(bool, qmlDebug);
    Trace::applyDefaultRules(enabled);

    SPL_TRACE << "a trace line";
    qCDebug(qmlCategory) << "a document's console.log";
    qCWarning(splTraceCategory) << "a warning";
    qCWarning(qmlCategory) << "a document's warning";

    QStringList seen;
    for (const Line &line : qAsConst(g_lines))
        seen << QString::fromLatin1(line.category);
    // The warning gives one line and an enabled debug trace a second: "documents only" expects 1
    // here and 2 for qml.
    QCOMPARE(seen.count(QStringLiteral("spectrall." SPL_TRACE_AREA)), ourDebug ? 2 : 1);
    QCOMPARE(seen.count(QStringLiteral("qml")), qmlDebug ? 2 : 1);
}

// The trace line itself reads as before: marker, function and line first.
void TestTrace::lineKeepsItsForm()
{
    Trace::applyDefaultRules({QStringLiteral("spectrall.*")});
    SPL_TRACE << "value " << 42;
    QCOMPARE(g_lines.size(), 1);
    QCOMPARE(g_lines.first().type, QtDebugMsg);
    QVERIFY2(g_lines.first().text.startsWith(QLatin1String("###SPL_DEBUG_LOG-#func=")),
             qPrintable(g_lines.first().text));
    QVERIFY(g_lines.first().text.contains(QLatin1String("lineKeepsItsForm")));
    // Streamed parts must join without added blanks; QDebug's automatic spacing would give two
    // blanks before 42.
    QVERIFY(g_lines.first().text.endsWith(QLatin1String(" value 42")));
}

QTEST_GUILESS_MAIN(TestTrace)
#include "tst_trace.moc"
