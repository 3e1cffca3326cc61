// The documents and the fake controller of the Quick Tests against the real
// controller: every call a document makes into "appController" must name a
// method of AppController with that many parameters, and every method and
// signal the fake controller offers must be one the real controller has
// (the fake's own helpers begin with "_").

#include "app/appcontroller.h"
#include "fakeappcontrollerbase.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

struct Call
{
    QString file;
    int line = 0;
    QString name;
    int arguments = 0;
};

// The text with comments removed and the contents of string literals
// blanked (line breaks kept), so that commas and brackets in them do not count.
QString codeOnly(const QString &text)
{
    QString out;
    out.reserve(text.size());
    QChar quote;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        if (!quote.isNull()) {
            if (c == QLatin1Char('\\') && i + 1 < text.size()) {
                out += QLatin1String("  ");
                ++i;
            } else if (c == quote) {
                out += c;
                quote = QChar();
            } else {
                out += c == QLatin1Char('\n') ? c : QChar(QLatin1Char(' '));
            }
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`')) {
            quote = c;
            out += c;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            while (i < text.size() && text.at(i) != QLatin1Char('\n'))
                ++i;
            out += QLatin1Char('\n');
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            i += 2;
            while (i + 1 < text.size() &&
                   !(text.at(i) == QLatin1Char('*') && text.at(i + 1) == QLatin1Char('/'))) {
                if (text.at(i) == QLatin1Char('\n'))
                    out += QLatin1Char('\n');
                ++i;
            }
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// The number of arguments of the call whose "(" is at open; -1 when it does not close.
int argumentCount(const QString &code, int open)
{
    int depth = 0;
    int commas = 0;
    bool any = false;
    for (int i = open; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            if (depth > 0)
                any = true;
            ++depth;
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            if (--depth == 0)
                return any ? commas + 1 : 0;
            any = true;
        } else if (depth == 1 && c == QLatin1Char(',')) {
            ++commas;
        } else if (!c.isSpace()) {
            any = true;
        }
    }
    return -1;
}

QList<Call> callsIn(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    const QString code = codeOnly(text);
    static const QRegularExpression callPattern(
        QStringLiteral("\\bappController\\s*\\.\\s*([A-Za-z_]\\w*)\\s*\\("));
    QList<Call> calls;
    auto it = callPattern.globalMatch(code);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1);
        // A call the document guards with a check that the method exists.
        const QRegularExpression guard(
            QStringLiteral("typeof\\s+appController\\s*\\.\\s*%1\\s*===?\\s*[\"']function[\"']")
                .arg(QRegularExpression::escape(name)));
        if (guard.match(text).hasMatch())
            continue;
        Call call;
        call.file = QFileInfo(path).fileName();
        call.line = code.left(match.capturedStart()).count(QLatin1Char('\n')) + 1;
        call.name = name;
        call.arguments = argumentCount(code, match.capturedEnd() - 1);
        calls << call;
    }
    return calls;
}

// Name and parameter counts of every method and signal of a meta-object,
// from index `from` on.
QMultiHash<QString, int> methodsOf(const QMetaObject *meta, int from, QMetaMethod::MethodType type,
                                   bool anyType)
{
    QMultiHash<QString, int> methods;
    for (int i = from; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (!anyType && method.methodType() != type)
            continue;
        methods.insert(QString::fromLatin1(method.name()), method.parameterCount());
    }
    return methods;
}

QString describe(const QMultiHash<QString, int> &methods, const QString &name)
{
    QStringList counts;
    for (int n : methods.values(name))
        counts << QString::number(n);
    return counts.isEmpty() ? QStringLiteral("no such method")
                            : QStringLiteral("has ") + counts.join(QLatin1Char('/'));
}

} // namespace

class TestControllerContract : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void documentCallsExist();
    void fakeControllerMatchesReal_data();
    void fakeControllerMatchesReal();
    void argumentCounting_data();
    void argumentCounting();

private:
    QMultiHash<QString, int> m_real;
    QMultiHash<QString, int> m_realSignals;
};

void TestControllerContract::initTestCase()
{
    const QMetaObject *meta = &AppController::staticMetaObject;
    m_real = methodsOf(meta, QObject::staticMetaObject.methodCount(), QMetaMethod::Method, true);
    m_realSignals = methodsOf(meta, QObject::staticMetaObject.methodCount(), QMetaMethod::Signal, false);
    FakeAppControllerBase::registerType();
}

void TestControllerContract::documentCallsExist()
{
    QStringList files;
    QDirIterator it(QStringLiteral(SPECTRALL_SOURCE_DIR "/qml"),
                    {QStringLiteral("*.qml"), QStringLiteral("*.js")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    QVERIFY(files.size() > 50);
    QStringList wrong;
    int checked = 0;
    for (const QString &path : files) {
        for (const Call &call : callsIn(path)) {
            ++checked;
            const QList<int> counts = m_real.values(call.name);
            if (!counts.contains(call.arguments))
                wrong << QStringLiteral("%1:%2 appController.%3 with %4 argument(s): %5")
                             .arg(call.file)
                             .arg(call.line)
                             .arg(call.name)
                             .arg(call.arguments)
                             .arg(describe(m_real, call.name));
        }
    }
    QVERIFY(checked > 500);
    for (const QString &w : qAsConst(wrong))
        qWarning("%s", qPrintable(w));
    QVERIFY2(wrong.isEmpty(), "see the lines above");
}

void TestControllerContract::fakeControllerMatchesReal_data()
{
    QTest::addColumn<bool>("signalsOnly");
    QTest::newRow("methods") << false;
    QTest::newRow("signals") << true;
}

void TestControllerContract::fakeControllerMatchesReal()
{
    QFETCH(bool, signalsOnly);
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(SPECTRALL_SOURCE_DIR
                                                                        "/tests/qml/FakeAppController.qml")));
    std::unique_ptr<QObject> fake(component.create());
    QVERIFY2(fake, qPrintable(component.errorString()));

    const QMetaObject *meta = fake->metaObject();
    // Change signals of the fake's own properties are its own.
    QSet<int> notifySignals;
    for (int i = 0; i < meta->propertyCount(); ++i) {
        if (meta->property(i).hasNotifySignal())
            notifySignals.insert(meta->property(i).notifySignalIndex());
    }
    QStringList wrong;
    int checked = 0;
    for (int i = FakeAppControllerBase::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        const QString name = QString::fromLatin1(method.name());
        const bool isSignal = method.methodType() == QMetaMethod::Signal;
        if (isSignal != signalsOnly || name.startsWith(QLatin1Char('_')) || notifySignals.contains(i))
            continue;
        ++checked;
        const QMultiHash<QString, int> &real = isSignal ? m_realSignals : m_real;
        if (!real.values(name).contains(method.parameterCount()))
            wrong << QStringLiteral("%1 %2 with %3 parameter(s): %4")
                         .arg(isSignal ? QStringLiteral("signal") : QStringLiteral("function"), name)
                         .arg(method.parameterCount())
                         .arg(describe(real, name));
    }
    QVERIFY(checked > 100);
    for (const QString &w : qAsConst(wrong))
        qWarning("%s", qPrintable(w));
    QVERIFY2(wrong.isEmpty(), "see the lines above");
}

// The scanner itself: what counts as a call and how many arguments it has.
void TestControllerContract::argumentCounting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected"); // name:count of each call found

    QTest::newRow("none") << "x: appController.ProjectPropertiesRunning.projectname" << QStringList{};
    QTest::newRow("no arguments") << "appController.getAppVer()" << QStringList{"getAppVer:0"};
    QTest::newRow("spaces only") << "appController.getAppVer(  )" << QStringList{"getAppVer:0"};
    QTest::newRow("nested call and array")
        << "appController.f(a(1, 2), [3, 4], {x: 1, y: 2})" << QStringList{"f:3"};
    QTest::newRow("commas in strings") << "appController.f(\"a,b\", 'c,(d', `e,f`)" << QStringList{"f:3"};
    QTest::newRow("escaped quote") << "appController.f(\"a\\\",b\", 1)" << QStringList{"f:2"};
    QTest::newRow("comments")
        << "// appController.g(1)\n/* appController.h(1, 2) */ appController.f(1, // x, y\n 2)"
        << QStringList{"f:2"};
    QTest::newRow("call in arguments")
        << "appController.f(appController.g(1, 2))" << QStringList{"f:1", "g:2"};
    QTest::newRow("guarded")
        << "if (typeof appController.f === \"function\") appController.f(1)\nappController.g()"
        << QStringList{"g:0"};
}

void TestControllerContract::argumentCounting()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("Doc.qml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    file.close();
    QStringList found;
    for (const Call &call : callsIn(file.fileName()))
        found << QStringLiteral("%1:%2").arg(call.name).arg(call.arguments);
    QCOMPARE(found, expected);
}

QTEST_MAIN(TestControllerContract)

#include "tst_controllercontract.moc"
