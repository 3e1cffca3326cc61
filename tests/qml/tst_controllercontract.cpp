// The documents and the fake controller of the Quick Tests against the real
// controller: every call a document makes into "appController" must name a
// method of AppController with that many parameters, every other member a
// document reads must be a property, signal or method of it, and every method
// and signal the fake controller offers must be one the real controller has
// (the fake's own helpers begin with "_"), returning the same kind of value.

#include "app/appcontroller.h"
#include "app/qmltypes.h"
#include "fakeappcontrollerbase.h"
#include "signallog.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// One place where a document calls the controller, with what a message needs to point at it.
struct Call
{
    QString file;
    int line = 0;
    QString name;
    // Stays -1 when the call's bracket never closes, which matches no method's parameter count.
    int arguments = 0;
};

// The text with comments removed and the contents of string literals
// blanked (line breaks kept), so that commas and brackets in them do not count.
QString codeOnly(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // A null quote means outside a string; otherwise it holds the character that will end the
    // string. A template literal is blanked like the other two kinds, with whatever it embeds.
    QChar quote;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        if (!quote.isNull()) {
            // The backslash and the character after it are taken together, so an escaped quote
            // does not end the string: "a\"b" stays one literal.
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
            // The loop stops on the line break, one is written in its place, and the for loop's
            // own step passes the original. Line numbers counted in the result therefore still fit
            // the document, though columns do not.
            while (i < text.size() && text.at(i) != QLatin1Char('\n'))
                ++i;
            out += QLatin1Char('\n');
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            // Line breaks inside the comment are kept for the same reason. The loop ends on the
            // closing star; the step after it moves to the slash and the for loop moves past that.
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
    // Depth is 1 directly inside the call's own brackets, and just the commas there separate its
    // arguments. For (a(1, 2), [3, 4]) one comma counts, the other two lie at depth 2, and the
    // result is 2.
    int depth = 0;
    int commas = 0;
    // Tells () and (  ), which have no arguments, from (x), which has one; none of them holds a
    // comma.
    bool any = false;
    for (int i = open; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            if (depth > 0)
                any = true;
            ++depth;
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            // The three kinds of bracket share one depth, so this relies on well-formed code with
            // its strings already blanked.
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

// Finds the calls in one document, in text order. A file that cannot be opened gives an empty
// list, so the tests that use this also demand a least number of calls.
QList<Call> callsIn(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Both forms are kept: calls are looked for in the stripped code, but the guard is looked for
    // in the raw text, because stripping blanks the word function inside its quotes.
    const QString text = QString::fromUtf8(file.readAll());
    const QString code = codeOnly(text);
    // The bracket must follow the first member directly, so appController.a.b() is no call here.
    // Blanks and line breaks around the dot are allowed.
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
        // The guard counts for the whole document: one typeof check of a name, wherever it stands,
        // exempts the calls of that name in that file.
        if (guard.match(text).hasMatch())
            continue;
        Call call;
        call.file = QFileInfo(path).fileName();
        call.line = code.left(match.capturedStart()).count(QLatin1Char('\n')) + 1;
        call.name = name;
        // The pattern ends with the opening bracket, so the character before the match's end is
        // where counting has to start.
        call.arguments = argumentCount(code, match.capturedEnd() - 1);
        calls << call;
    }
    return calls;
}

// One place where a document uses a member of the controller without calling it.
struct Read
{
    QString file;
    int line = 0;
    QString name;
};

// Members of appController a document reads without calling them: properties,
// and signals it connects to. A check that a method exists (typeof) is no read.
QList<Read> readsIn(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString code = codeOnly(QString::fromUtf8(file.readAll()));
    // The word boundary before the lookahead is needed: without it the pattern could step back
    // inside a called name, take getAppVe from getAppVer() and report it as a read. Of a longer
    // path just the first member is captured.
    static const QRegularExpression readPattern(
        QStringLiteral("(\\btypeof\\s+)?\\bappController\\s*\\.\\s*([A-Za-z_]\\w*)\\b(?!\\s*\\()"));
    QList<Read> reads;
    auto it = readPattern.globalMatch(code);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // The typeof is matched as an optional group rather than excluded, so that the match can
        // be recognised and dropped here.
        if (!match.captured(1).isEmpty())
            continue;
        Read read;
        read.file = QFileInfo(path).fileName();
        read.line = code.left(match.capturedStart()).count(QLatin1Char('\n')) + 1;
        read.name = match.captured(2);
        reads << read;
    }
    return reads;
}

// Lists the program's QML and JavaScript files, subfolders included. The iterator promises no
// order, so messages may come in a different order on another machine.
QStringList documentFiles()
{
    QStringList files;
    QDirIterator it(QStringLiteral(SPECTRALL_SOURCE_DIR "/qml"),
                    {QStringLiteral("*.qml"), QStringLiteral("*.js")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// The kind of value a JavaScript caller sees for a C++ return type; empty when
// any kind may come (QVariant and the like) or nothing does (void).
QString kindOfType(int type)
{
    // An empty result means "do not compare", and the caller skips such methods. C++ has many
    // number types where JavaScript has one, so they all become "number".
    switch (type) {
    case QMetaType::Void:
    case QMetaType::UnknownType:
    case QMetaType::QVariant:
    case QMetaType::QJsonValue:
        return QString();
    case QMetaType::Bool:
        return QStringLiteral("boolean");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return QStringLiteral("number");
    case QMetaType::QString:
        return QStringLiteral("string");
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
    case QMetaType::QJsonArray:
        return QStringLiteral("array");
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
    case QMetaType::QJsonObject:
        return QStringLiteral("object");
    default:
        break;
    }
    // Types without a fixed id are judged by their flags and then by name: a registered QObject
    // pointer is an object, a QList<int> an array. Any other, such as a point or a colour, stays
    // open.
    if (QMetaType::typeFlags(type) & QMetaType::PointerToQObject)
        return QStringLiteral("object");
    const QByteArray name = QMetaType::typeName(type);
    if (name.startsWith("QList<") || name.startsWith("QVector<"))
        return QStringLiteral("array");
    return QString();
}

// The kind of a value a QML function returned.
QString kindOfValue(const QVariant &value)
{
    // A QML function's result can arrive wrapped in a QJSValue or as a plain value in the
    // QVariant, and both must give the same words for the comparison.
    QVariant v = value;
    if (v.userType() == qMetaTypeId<QJSValue>()) {
        const QJSValue js = v.value<QJSValue>();
        if (js.isUndefined())
            return QStringLiteral("undefined");
        if (js.isNull())
            return QStringLiteral("null");
        // Has to come before the fallback at the end, since an array is an object to JavaScript
        // too.
        if (js.isArray())
            return QStringLiteral("array");
        if (js.isBool())
            return QStringLiteral("boolean");
        if (js.isNumber())
            return QStringLiteral("number");
        if (js.isString())
            return QStringLiteral("string");
        return QStringLiteral("object");
    }
    if (!v.isValid())
        return QStringLiteral("undefined");
    if (v.isNull() && v.userType() == QMetaType::Nullptr)
        return QStringLiteral("null");
    // A type kindOfType leaves open still counts as an object here, because a value did come back.
    return kindOfType(v.userType()).isEmpty() ? QStringLiteral("object") : kindOfType(v.userType());
}

// Name and parameter counts of every method and signal of a meta-object,
// from index `from` on.
QMultiHash<QString, int> methodsOf(const QMetaObject *meta, int from, QMetaMethod::MethodType type,
                                   bool anyType)
{
    // One name can hold several counts, from overloads and from default arguments: moc lists a
    // method f(int a, int b = 0) once with two parameters and once with one.
    QMultiHash<QString, int> methods;
    // Callers pass the base class's method count, which leaves out what is inherited from it. With
    // anyType set, the type is ignored and signals are included.
    for (int i = from; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (!anyType && method.methodType() != type)
            continue;
        methods.insert(QString::fromLatin1(method.name()), method.parameterCount());
    }
    return methods;
}

// Gives the end of a message: "has 1/2" for a name known with one and with two parameters, or that
// there is no such method.
QString describe(const QMultiHash<QString, int> &methods, const QString &name)
{
    QStringList counts;
    for (int n : methods.values(name))
        counts << QString::number(n);
    return counts.isEmpty() ? QStringLiteral("no such method")
                            : QStringLiteral("has ") + counts.join(QLatin1Char('/'));
}

} // namespace

// Qt Test runs initTestCase first, and the other slots rely on the three tables it fills. The
// slots ending in _data supply the rows for the test of the same name; the scanning tests at the
// end check the text scanners that the document tests depend on.
class TestControllerContract : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void documentCallsExist();
    void documentReadsExist();
    void fakeControllerMatchesReal_data();
    void fakeControllerMatchesReal();
    void fakeReturnsRealKinds();
    void fakeCommandsActAsRecorded();
    void fakeEmissionsRecorded();
    void fakeDefaultsAsRecorded();
    void argumentCounting_data();
    void argumentCounting();
    void readScanning_data();
    void readScanning();

private:
    // Name to parameter counts for slots, invokables and signals alike.
    QMultiHash<QString, int> m_real;
    // The signals alone, needed where a call and an emission must be told apart.
    QMultiHash<QString, int> m_realSignals;
    QSet<QString> m_realProperties;
};

void TestControllerContract::initTestCase()
{
    // The static meta-object is enough, so no real controller is created. Starting after QObject's
    // own entries keeps deleteLater, destroyed and objectName out of the tables.
    const QMetaObject *meta = &AppController::staticMetaObject;
    m_real = methodsOf(meta, QObject::staticMetaObject.methodCount(), QMetaMethod::Method, true);
    m_realSignals = methodsOf(meta, QObject::staticMetaObject.methodCount(), QMetaMethod::Signal, false);
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
        m_realProperties.insert(QString::fromLatin1(meta->property(i).name()));
    // Done here so that registration is over before a later test loads the fake's QML file.
    FakeAppControllerBase::registerType();
    QmlTypes::registerAll();
}

void TestControllerContract::documentCallsExist()
{
    const QStringList files = documentFiles();
    // A wrong source path would give no files and so no mistakes; this floor, and the one on the
    // calls below, keep the test from passing on nothing.
    QVERIFY(files.size() > 50);
    QStringList wrong;
    int checked = 0;
    for (const QString &path : files) {
        for (const Call &call : callsIn(path)) {
            ++checked;
            // An unknown name gives an empty list, so a missing method and a wrong number of
            // arguments are caught by the same test; describe() tells them apart in the message.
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
    // Each mismatch is printed before the one failure, so a single run shows them all.
    for (const QString &w : qAsConst(wrong))
        qWarning("%s", qPrintable(w));
    QVERIFY2(wrong.isEmpty(), "see the lines above");
}

// Properties a document reads and signals it connects to exist on the real
// controller (a missing one reads as undefined there, without a warning).
void TestControllerContract::documentReadsExist()
{
    QStringList wrong;
    int checked = 0;
    for (const QString &path : documentFiles()) {
        for (const Read &read : readsIn(path)) {
            ++checked;
            // m_real is asked as well because a method may be handed on as a value without being
            // called.
            if (!m_realProperties.contains(read.name) && !m_realSignals.contains(read.name) &&
                !m_real.contains(read.name))
                wrong << QStringLiteral("%1:%2 reads appController.%3: no such property or signal")
                             .arg(read.file)
                             .arg(read.line)
                             .arg(read.name);
        }
    }
    // Guards against a pattern that has stopped matching.
    QVERIFY(checked > 0);
    for (const QString &w : qAsConst(wrong))
        qWarning("%s", qPrintable(w));
    QVERIFY2(wrong.isEmpty(), "see the lines above");
}

void TestControllerContract::fakeControllerMatchesReal_data()
{
    // The same test body runs twice, so a failure among the signals does not hide one among the
    // methods.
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
    // Declared after the engine, and so destroyed before it: an object made by a QML engine should
    // not outlive it. The other tests that load the fake keep this order too.
    std::unique_ptr<QObject> fake(component.create());
    QVERIFY2(fake, qPrintable(component.errorString()));

    const QMetaObject *meta = fake->metaObject();
    // Change signals of the fake's own properties are its own.
    QSet<int> notifySignals;
    // QML gives a declared property a change signal of its own. Those would have no counterpart in
    // the controller, so their method indexes are collected and skipped below.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        if (meta->property(i).hasNotifySignal())
            notifySignals.insert(meta->property(i).notifySignalIndex());
    }
    QStringList wrong;
    int checked = 0;
    // Starting at the base class's count leaves just what the QML files add.
    for (int i = FakeAppControllerBase::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        const QString name = QString::fromLatin1(method.name());
        const bool isSignal = method.methodType() == QMetaMethod::Signal;
        if (isSignal != signalsOnly || name.startsWith(QLatin1Char('_')) || notifySignals.contains(i))
            continue;
        ++checked;
        const QMultiHash<QString, int> &real = isSignal ? m_realSignals : m_real;
        // The parameter count must match one of the real overloads exactly. Parameter types are
        // not compared here.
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

// What a fake method returns by default (called with undefined arguments) is
// of the kind the real method returns: a document tested against a string
// where the program hands it a number proves nothing.
void TestControllerContract::fakeReturnsRealKinds()
{
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(SPECTRALL_SOURCE_DIR
                                                                        "/tests/qml/FakeAppController.qml")));
    std::unique_ptr<QObject> fake(component.create());
    QVERIFY2(fake, qPrintable(component.errorString()));

    // A fake method is called with plain values of the real parameters' types;
    // one that throws on them (it expects a scripted list first) is skipped.
    int thrown = 0;
    engine.setOutputWarningsToStandardError(false);
    // An exception in a QML function does not make invoke() fail; it shows as an engine warning.
    // Counting warnings, with their printing switched off, is how a throw is noticed.
    connect(&engine, &QQmlEngine::warnings, this,
            [&thrown](const QList<QQmlError> &w) { thrown += w.size(); });

    // Overloads with the same name and number of parameters share a key, and the last one listed
    // stands for them.
    QHash<QString, QMetaMethod> realMethods; // name/count -> method
    const QMetaObject *real = &AppController::staticMetaObject;
    for (int i = QObject::staticMetaObject.methodCount(); i < real->methodCount(); ++i) {
        const QMetaMethod method = real->method(i);
        if (method.methodType() != QMetaMethod::Signal)
            realMethods.insert(QString::fromLatin1(method.name()) + QLatin1Char('/') +
                                   QString::number(method.parameterCount()),
                               method);
    }

    const QMetaObject *meta = fake->metaObject();
    QStringList wrong;
    int checked = 0;
    for (int i = FakeAppControllerBase::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        const QString name = QString::fromLatin1(method.name());
        // Ten is the most arguments that QMetaMethod::invoke takes.
        if (method.methodType() == QMetaMethod::Signal || name.startsWith(QLatin1Char('_')) ||
            method.parameterCount() > 10)
            continue;
        // A name the controller lacks gives an invalid method here and is skipped;
        // fakeControllerMatchesReal is the test that reports it.
        const QMetaMethod realMethod =
            realMethods.value(name + QLatin1Char('/') + QString::number(method.parameterCount()));
        const QString expected = realMethod.isValid() ? kindOfType(realMethod.returnType()) : QString();
        if (expected.isEmpty())
            continue;
        QVariant result;
        // A QGenericArgument holds only a pointer to its value, so the values live in an array
        // that stays in place until after the call.
        QVariant values[10];
        QGenericArgument args[10];
        for (int a = 0; a < method.parameterCount(); ++a) {
            const int type = realMethod.parameterType(a);
            // Makes a default value of the parameter's type, such as 0 or an empty string. Untyped
            // parameters of a QML function are QVariants, hence the wrapping in the next step.
            values[a] = type == QMetaType::QVariant ? QVariant() : QVariant(type, nullptr);
            args[a] = Q_ARG(QVariant, values[a]);
        }
        // The call is direct, so a throw has raised the counter by the time invoke() returns.
        const int thrownBefore = thrown;
        const bool called =
            method.invoke(fake.get(), Qt::DirectConnection, Q_RETURN_ARG(QVariant, result), args[0], args[1],
                          args[2], args[3], args[4], args[5], args[6], args[7], args[8], args[9]);
        if (thrown != thrownBefore)
            continue;
        if (!called)
            continue;
        ++checked;
        const QString kind = kindOfValue(result);
        // Two looser pairs are allowed: null where the controller returns an object, as a pointer
        // may be null, and a value of a type seen as "object" where an array is due, provided it
        // converts to a list.
        const bool fits = kind == expected ||
                          (expected == QLatin1String("object") && kind == QLatin1String("null")) ||
                          (expected == QLatin1String("array") && kind == QLatin1String("object") &&
                           result.canConvert<QVariantList>());
        if (!fits)
            wrong
                << QStringLiteral("%1 returns %2 where the controller returns %3").arg(name, kind, expected);
    }
    // Many methods are skipped above for good reasons; this floor makes sure that enough are
    // really compared.
    QVERIFY(checked > 100);
    for (const QString &w : qAsConst(wrong))
        qWarning("%s", qPrintable(w));
    QVERIFY2(wrong.isEmpty(), "see the lines above");
}

// The commands recorded from the real controller (controller_commands.json),
// given to the fake in the same order from the same empty start: each answers
// as the controller did and emits the controller's signals, inside the call
// or after it as the controller does. A document tested against a fake that
// emits what the program never emits, or stays silent where it signals,
// proves nothing.
void TestControllerContract::fakeCommandsActAsRecorded()
{
    QFile file(QStringLiteral(SPECTRALL_CONTROLLER_COMMANDS));
    QVERIFY2(file.open(QIODevice::ReadOnly), "the command recording is missing");
    // A file that does not parse gives an empty object, which the next check turns into a failure.
    const QJsonObject scenarios = QJsonDocument::fromJson(file.readAll()).object();
    QVERIFY(!scenarios.isEmpty());

    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(SPECTRALL_SOURCE_DIR
                                                                        "/tests/qml/FakeAppController.qml")));
    std::unique_ptr<QObject> fake(component.create());
    QVERIFY2(fake, qPrintable(component.errorString()));
    // Every signal of the fake in the order it came; the change signal of a
    // fake's property that the controller has too (projectFileBusy) is
    // caught as well.
    SignalLog log(fake.get(), FakeAppControllerBase::staticMetaObject.methodCount());
    // One emission as "name(values)": the values only where the recording
    // kept them.
    auto emission = [](const QString &name, const QJsonArray &values) {
        // For a signal changed with the values 1 and 2 this gives changed[1,2]. Fake and recording
        // both go through it, so two emissions can be compared as strings.
        return values.isEmpty()
                   ? name
                   : name + QString::fromUtf8(QJsonDocument(values).toJson(QJsonDocument::Compact));
    };
    // The controller's signals the fake emitted since the last call, in order.
    auto caught = [this, &log, &emission](const QJsonArray &recorded) {
        QStringList out;
        // Position in the recorded list, moved on only for signals the controller has too, so that
        // the fake's own change signals do not shift the pairing.
        int i = 0;
        for (const SignalLog::Emission &e : log.take()) {
            if (!m_realSignals.contains(e.name()))
                continue;
            // Where the recording kept no values, the fake's are dropped as well, and the names
            // alone are compared. An emission beyond the end of the recording finds no entry and
            // also gets its name alone.
            const bool kept = recorded.at(i++).toObject().contains(QStringLiteral("values"));
            out << emission(e.name(), kept ? QJsonArray::fromVariantList(e.arguments) : QJsonArray());
        }
        return out;
    };
    auto recordedSignals = [&emission](const QJsonArray &list) {
        QList<QJsonObject> ordered;
        for (const QJsonValue &v : list)
            ordered << v.toObject();
        // The log gives the fake's signals in the order they came, so the recorded ones are put in
        // order by their sequence number before the two lists are compared.
        std::stable_sort(ordered.begin(), ordered.end(), [](const QJsonObject &a, const QJsonObject &b) {
            return a.value(QStringLiteral("sequence")).toInt() < b.value(QStringLiteral("sequence")).toInt();
        });
        QStringList out;
        QJsonArray sorted;
        for (const QJsonObject &e : qAsConst(ordered)) {
            const QString signature = e.value(QStringLiteral("signal")).toString();
            out << emission(signature.left(signature.indexOf(QLatin1Char('('))),
                            e.value(QStringLiteral("values")).toArray());
            sorted.append(e);
        }
        // Both forms are returned: the strings to compare, and the sorted entries that caught()
        // has to index in this same order.
        return std::make_pair(out, sorted);
    };
    auto describeSignals = [](const QStringList &list) {
        return list.isEmpty() ? QStringLiteral("none") : list.join(QStringLiteral(", "));
    };

    QStringList wrong;
    int steps = 0;
    for (auto scenario = scenarios.constBegin(); scenario != scenarios.constEnd(); ++scenario) {
        // State is cleared between scenarios but not between steps, so a step acts on what the
        // earlier steps of its scenario left behind.
        QVERIFY(QMetaObject::invokeMethod(fake.get(), "_reset"));
        fake->setProperty("_scenario", scenario.key());
        for (const QJsonValue &stepValue : scenario.value().toArray()) {
            const QJsonObject step = stepValue.toObject();
            const QString name = step.value(QStringLiteral("call")).toString();
            const QVariantList arguments = step.value(QStringLiteral("arguments")).toArray().toVariantList();
            // The number in the label runs on through all scenarios: if the first has 5 steps, the
            // second begins at #6.
            const QString call =
                QStringLiteral("%1 #%2 %3(%4)")
                    .arg(scenario.key())
                    .arg(steps + 1)
                    .arg(name, QString::fromUtf8(QJsonDocument(QJsonArray::fromVariantList(arguments))
                                                     .toJson(QJsonDocument::Compact)));
            ++steps;
            QVariant values[10];
            QGenericArgument args[10];
            for (int a = 0; a < arguments.size() && a < 10; ++a) {
                values[a] = arguments.at(a);
                args[a] = Q_ARG(QVariant, values[a]);
            }
            // Throws away what the reset or an earlier step has left in the log, so the signals
            // caught next belong to this call.
            log.clear();
            QVariant result;
            const QByteArray method = name.toLatin1();
            // Returns false when no method fits the name and number of arguments. The step is then
            // reported and left before its signals are compared.
            if (!QMetaObject::invokeMethod(fake.get(), method.constData(), Qt::DirectConnection,
                                           Q_RETURN_ARG(QVariant, result), args[0], args[1], args[2], args[3],
                                           args[4], args[5], args[6], args[7], args[8], args[9])) {
                wrong << call + QStringLiteral(": the fake has no such command");
                continue;
            }
            const auto realInside = recordedSignals(step.value(QStringLiteral("inside")).toArray());
            const auto realAfter = recordedSignals(step.value(QStringLiteral("after")).toArray());
            // Must be taken before events are processed. Taking empties the log, so what is found
            // after the wait was emitted later than the call itself.
            const QStringList inside = caught(realInside.second);
            QElapsedTimer later;
            later.start();
            // Runs the event loop for a full 50 ms, even when the signals come sooner, so that an
            // extra one is noticed too. This sets the test's length: 200 steps take at least 10
            // seconds.
            while (later.elapsed() < 50)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            const QStringList after = caught(realAfter.second);

            const QJsonObject answer = step.value(QStringLiteral("answer")).toObject();
            // The answer is compared only where the recording holds one.
            if (answer.contains(QStringLiteral("value"))) {
                // A QJSValue is unwrapped first so that both sides are compared as JSON, where the
                // int 1 and the double 1.0 are equal but the string "1" differs from both.
                const QJsonValue given = QJsonValue::fromVariant(result.userType() == qMetaTypeId<QJSValue>()
                                                                     ? result.value<QJSValue>().toVariant()
                                                                     : result);
                if (given != answer.value(QStringLiteral("value")))
                    wrong << call + QStringLiteral(": answers %1, the controller %2")
                                        .arg(given.toVariant().toString(),
                                             answer.value(QStringLiteral("value")).toVariant().toString());
            }
            // In the order the controller emitted them, each with its values.
            if (inside != realInside.first)
                wrong << call + QStringLiteral(": emits inside the call %1, the controller %2")
                                    .arg(describeSignals(inside), describeSignals(realInside.first));
            // Order and repeats count: the same signals in another order, or one emitted twice
            // instead of once, are a mismatch.
            if (after != realAfter.first)
                wrong << call + QStringLiteral(": emits after the call %1, the controller %2")
                                    .arg(describeSignals(after), describeSignals(realAfter.first));
        }
    }
    QVERIFY(steps > 0);
    for (const QString &w : qAsConst(wrong))
        qWarning("%s", qPrintable(w));
    QVERIFY2(wrong.isEmpty(), "see the lines above");
}

// The slots of the fake (FakeAppControllerCore.qml and its parts) whose
// body emits a signal of the real controller by itself, each with the
// signals it names.
QMap<QString, QStringList> handWrittenEmissions(const QMultiHash<QString, int> &realSignals)
{
    QMap<QString, QStringList> found;
    // Names must begin with a letter, so the fake's helpers with a leading underscore are not
    // listed. A match ends at the body's opening brace, which lets the search go on and find
    // functions nested in that body as well.
    const QRegularExpression function(QStringLiteral("\\bfunction\\s+([A-Za-z]\\w*)\\s*\\([^)]*\\)\\s*\\{"));
    // The lookbehind refuses a name after a dot, so sync() counts and other.sync() does not. It
    // also refuses to start in the middle of a longer word.
    const QRegularExpression called(QStringLiteral("(?<![\\w.])([A-Za-z]\\w*)\\s*\\("));
    // Without the subdirectories flag this reads the test folder itself and nothing below it.
    QDirIterator files(QStringLiteral(SPECTRALL_SOURCE_DIR "/tests/qml"), {QStringLiteral("Fake*.qml")},
                       QDir::Files);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // With strings and comments gone, a brace inside one of them cannot upset the search for
        // the body's end.
        const QString code = codeOnly(QString::fromUtf8(file.readAll()));
        auto match = function.globalMatch(code);
        while (match.hasNext()) {
            const QRegularExpressionMatch m = match.next();
            // The body, to its closing brace.
            int depth = 1;
            // The opening brace is already consumed, so the depth starts at 1 and the loop stops
            // just past the brace that brings it to 0. For "{ if (a) { b() } }" the depth goes 1,
            // 2, 1, 0.
            int end = m.capturedEnd();
            for (; end < code.size() && depth > 0; ++end) {
                if (code.at(end) == QLatin1Char('{'))
                    ++depth;
                else if (code.at(end) == QLatin1Char('}'))
                    --depth;
            }
            const QString body = code.mid(m.capturedEnd(), end - m.capturedEnd());
            auto calls = called.globalMatch(body);
            while (calls.hasNext()) {
                const QString name = calls.next().captured(1);
                // A signal is listed once for a function, however often the body emits it.
                if (realSignals.contains(name) && !found.value(m.captured(1)).contains(name))
                    found[m.captured(1)] << name;
            }
        }
    }
    return found;
}

// Every slot of the fake that emits the controller's signals by itself is
// held to the real controller: a step of the command recording gives it the
// arguments the documents give, and fakeCommandsActAsRecorded compares what
// it emits (inside the call and after, in order, with the values) with what
// the controller emitted there. Those the recording cannot give say why.
void TestControllerContract::fakeEmissionsRecorded()
{
    // Slots whose emissions no recorded step can hold to the controller.
    const QMap<QString, QString> notRecorded{
        {QStringLiteral("initAppcontroller"),
         QStringLiteral(
             "the start, given once before anything is recorded: its signals come from work the start "
             "leaves on other threads, at times of their own")},
        {QStringLiteral("startDisplayMainwindow"),
         QStringLiteral(
             "the start's second half: the update folder's clean-up and the update check end around it")},
        {QStringLiteral("executeStopCalc"),
         QStringLiteral(
             "the end of the run it stops comes from the calculation's thread, after the call; with no run "
             "going, all a recorder can hold still, it would come inside the call")},
        {QStringLiteral("deleteDeviceInModelProfile"),
         QStringLiteral(
             "which of its signals comes says which of the library's lists lost its last entry: it "
             "follows the library a profiles test builds, which a reset fake has not")},
    };
    QFile file(QStringLiteral(SPECTRALL_CONTROLLER_COMMANDS));
    QVERIFY2(file.open(QIODevice::ReadOnly), "the command recording is missing");
    const QJsonObject scenarios = QJsonDocument::fromJson(file.readAll()).object();
    // Only the command names matter here; how a step must turn out is left to the test that
    // replays it.
    QSet<QString> recorded;
    for (const QJsonValue &scenario : scenarios) {
        for (const QJsonValue &step : scenario.toArray())
            recorded << step.toObject().value(QStringLiteral("call")).toString();
    }
    const QMap<QString, QStringList> emitting = handWrittenEmissions(m_realSignals);
    QVERIFY(!emitting.isEmpty());
    QStringList unheld;
    for (auto slot = emitting.constBegin(); slot != emitting.constEnd(); ++slot) {
        // A function the controller does not have is the fake's own, and there is nothing to hold
        // it to.
        if (slot.key().startsWith(QLatin1Char('_')) || !m_real.contains(slot.key()))
            continue;
        // A slot that emits passes in one of two ways: some recorded step calls it, or the table
        // above gives a reason. A new emitting slot in the fake therefore fails until one of the
        // two is added.
        if (!recorded.contains(slot.key()) && !notRecorded.contains(slot.key()))
            unheld
                << QStringLiteral("%1 (emits %2)").arg(slot.key(), slot.value().join(QStringLiteral(", ")));
    }
    // The reverse check keeps the table honest: once a step records a slot, its excuse has to be
    // removed.
    for (auto slot = notRecorded.constBegin(); slot != notRecorded.constEnd(); ++slot)
        QVERIFY2(!recorded.contains(slot.key()), qPrintable(slot.key() + QStringLiteral(" is recorded now")));
    QVERIFY2(
        unheld.isEmpty(),
        qPrintable(QStringLiteral("slots of the fake that emit by themselves and that no recorded step holds "
                                  "to the controller (record them in commandscenarios*.cpp): ") +
                   unheld.join(QStringLiteral("; "))));
}

// In each situation of a new project the recording holds (the fake's own
// state as empty as the project's), a getter the fake answers by default
// answers what the controller answered there: a default the controller never
// gives (multi-point on in a new project) tests the documents in a state the
// program is never in. The site's situations stand on records a test builds.
void TestControllerContract::fakeDefaultsAsRecorded()
{
    // Answered from what a test sets up (its pages, areas, lists, its own
    // model library) or by the start-up a test goes through
    // (initAppcontroller ends the initialisation): held by shape only.
    static const QSet<QString> fromTheTestsRecords = {
        QStringLiteral("getAreas"),
        QStringLiteral("getListHistoryName"),
        QStringLiteral("getPageList"),
        QStringLiteral("getNumberOfPagelist"),
        QStringLiteral("getNumChecked"),
        QStringLiteral("getMaxIDOfPageList"),
        QStringLiteral("checkDuplicatePageList"),
        QStringLiteral("inclusionList"),
        QStringLiteral("showedFrequencyListTVChannel"),
        QStringLiteral("userScanListRunningResult"),
        QStringLiteral("checkValidSpecificFrequencyModelProfiles"),
        QStringLiteral("getMaxIDInSpecificFrequencyList"),
        QStringLiteral("getMaxIDInTXPowerList"),
        QStringLiteral("getTXPowerList"),
        QStringLiteral("getSpecificFrequencyModelProfiles"),
        QStringLiteral("getFinishedInitialization"),
    };
    // Lookups whose names end this way are skipped below together with the set above.
    static const QRegularExpression libraryLookup(QStringLiteral("InModelProfile$"));
    QFile file(QStringLiteral(SPECTRALL_CONTROLLER_ANSWERS));
    QVERIFY2(file.open(QIODevice::ReadOnly), "the recording is missing");
    const QJsonObject answers = QJsonDocument::fromJson(file.readAll()).object();
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(SPECTRALL_SOURCE_DIR
                                                                        "/tests/qml/FakeAppController.qml")));
    std::unique_ptr<QObject> fake(component.create());
    QVERIFY2(fake, qPrintable(component.errorString()));
    int thrown = 0;
    QString why;
    engine.setOutputWarningsToStandardError(false);
    // Keeps the first description beside the count, so that a throw can be reported with its
    // cause. Here a throw is a mismatch, while fakeReturnsRealKinds skips it.
    connect(&engine, &QQmlEngine::warnings, this, [&thrown, &why](const QList<QQmlError> &w) {
        thrown += w.size();
        why = w.isEmpty() ? QString() : w.first().description();
    });

    QStringList wrong;
    int checked = 0;
    for (auto it = answers.constBegin(); it != answers.constEnd(); ++it) {
        const QJsonObject entry = it.value().toObject();
        // Entries without a value, or marked as normalised, are left out of the comparison.
        if (!entry.contains(QStringLiteral("value")) || entry.value(QStringLiteral("normalised")).toBool())
            continue;
        // For an entry getX(1,2)@b this leaves getX(1,2), and the name is then getX.
        const QString key = it.key().section(QLatin1Char('@'), 0, 0);
        const QString name = key.section(QLatin1Char('('), 0, 0);
        // The argument text is put between square brackets and parsed as a JSON array: from
        // getX(1,2) the part after the bracket is "1,2)", chopped to "1,2", and [1,2] gives two
        // arguments.
        const QJsonArray arguments =
            QJsonDocument::fromJson(
                (QLatin1Char('[') + key.mid(name.size() + 1).chopped(1) + QLatin1Char(']')).toUtf8())
                .array();
        QStringList types;
        for (int a = 0; a < arguments.size(); ++a)
            types << QStringLiteral("QVariant");
        // The lookup needs the exact signature, and untyped QML parameters appear as QVariant, so
        // two arguments ask for getX(QVariant,QVariant). It gives -1 when the fake has no such
        // function.
        const int method = fake->metaObject()->indexOfMethod(
            (name + QLatin1Char('(') + types.join(QLatin1Char(',')) + QLatin1Char(')'))
                .toLatin1()
                .constData());
        // The limit of ten also protects the two fixed arrays below, which are filled without
        // another check.
        if (method < 0 || arguments.size() > 10 || fromTheTestsRecords.contains(name) ||
            libraryLookup.match(name).hasMatch())
            continue;
        // JSON has no undefined, so the recorded kind has to say so; the value by itself could
        // not.
        const QJsonValue recorded =
            entry.value(QStringLiteral("shape")).toObject().value(QStringLiteral("kind")) ==
                    QLatin1String("undefined")
                ? QJsonValue(QJsonValue::Undefined)
                : entry.value(QStringLiteral("value"));
        // One answer can hold for several situations, and each that belongs to a new project is
        // checked by itself.
        for (const QJsonValue &p : entry.value(QStringLiteral("phases")).toArray()) {
            const QString phase = p.toString();
            if (!phase.startsWith(QLatin1String("a new project")))
                continue;
            // The reset comes first and the situation is set on the fresh state, so no earlier
            // call can colour the answer.
            QVERIFY(QMetaObject::invokeMethod(fake.get(), "_reset"));
            fake->setProperty("_situation", phase);
            QVariant values[10];
            QGenericArgument args[10];
            for (int a = 0; a < arguments.size(); ++a) {
                values[a] = arguments.at(a).toVariant();
                args[a] = Q_ARG(QVariant, values[a]);
            }
            QVariant result;
            const int thrownBefore = thrown;
            fake->metaObject()->method(method).invoke(
                fake.get(), Qt::DirectConnection, Q_RETURN_ARG(QVariant, result), args[0], args[1], args[2],
                args[3], args[4], args[5], args[6], args[7], args[8], args[9]);
            if (thrown != thrownBefore) {
                wrong << QStringLiteral("%1 in \"%2\": the fake throws %3").arg(it.key(), phase, why);
                continue;
            }
            if (result.userType() == qMetaTypeId<QJSValue>())
                result = result.value<QJSValue>().toVariant();
            // An invalid result is what a function without a return value gives. It becomes
            // undefined, to match the recorded side, instead of null.
            const QJsonValue given =
                result.isValid() ? QJsonValue::fromVariant(result) : QJsonValue::Undefined;
            ++checked;
            if (given != recorded)
                wrong << QStringLiteral("%1 in \"%2\": the fake answers %3, the controller %4")
                             .arg(it.key(), phase,
                                  QString::fromUtf8(
                                      QJsonDocument(QJsonArray{given}).toJson(QJsonDocument::Compact)),
                                  QString::fromUtf8(
                                      QJsonDocument(QJsonArray{recorded}).toJson(QJsonDocument::Compact)));
        }
    }
    QVERIFY(checked > 100);
    for (const QString &w : qAsConst(wrong))
        qWarning("%s", qPrintable(w));
    QVERIFY2(wrong.isEmpty(), "see the lines above");
}

// The scanner itself: what counts as a call and how many arguments it has.
void TestControllerContract::argumentCounting_data()
{
    // Each row is the text of a small document and the calls to be found in it, in order.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected"); // name:count of each call found

    QTest::newRow("none") << "x: appController.ProjectPropertiesRunning.projectname" << QStringList{};
    QTest::newRow("no arguments") << "appController.getAppVer()" << QStringList{"getAppVer:0"};
    QTest::newRow("spaces only") << "appController.getAppVer(  )" << QStringList{"getAppVer:0"};
    // Five commas in all, but just the two at the outer level separate arguments, hence 3.
    QTest::newRow("nested call and array")
        << "appController.f(a(1, 2), [3, 4], {x: 1, y: 2})" << QStringList{"f:3"};
    QTest::newRow("commas in strings") << "appController.f(\"a,b\", 'c,(d', `e,f`)" << QStringList{"f:3"};
    // The document reads "a\",b", 1: if the escaped quote ended the string, its comma would be
    // counted and the result would be wrong.
    QTest::newRow("escaped quote") << "appController.f(\"a\\\",b\", 1)" << QStringList{"f:2"};
    // The comment in the middle of the arguments holds a comma too, and the call goes on in the
    // next line.
    QTest::newRow("comments")
        << "// appController.g(1)\n/* appController.h(1, 2) */ appController.f(1, // x, y\n 2)"
        << QStringList{"f:2"};
    // A match ends at the outer call's bracket, so the search goes on inside its arguments and
    // lists the inner call second.
    QTest::newRow("call in arguments")
        << "appController.f(appController.g(1, 2))" << QStringList{"f:1", "g:2"};
    // The guarded name vanishes from the result while the unguarded one beside it stays.
    QTest::newRow("guarded")
        << "if (typeof appController.f === \"function\") appController.f(1)\nappController.g()"
        << QStringList{"g:0"};
}

void TestControllerContract::argumentCounting()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    // The scanner takes a path, so the text goes through a real file; the folder is removed when
    // the test row ends.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("Doc.qml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    // Closing writes out the buffered text before callsIn opens the same file.
    file.close();
    QStringList found;
    for (const Call &call : callsIn(file.fileName()))
        found << QStringLiteral("%1:%2").arg(call.name).arg(call.arguments);
    QCOMPARE(found, expected);
}

// The scanner of reads: members used without a call.
void TestControllerContract::readScanning_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("property path") << "x: appController.ProjectPropertiesRunning.projectname"
                                   << QStringList{"ProjectPropertiesRunning"};
    // The blank before the second bracket matters: a bracket after blanks still makes a call.
    QTest::newRow("calls are no reads") << "appController.getAppVer()\nappController.f (1)" << QStringList{};
    QTest::newRow("existence check") << "if (typeof appController.f === \"function\") g()" << QStringList{};
    // The signal is followed by a dot, not by a bracket, so it counts as a read and connect is
    // ignored.
    QTest::newRow("signal connected")
        << "appController.errorFromFileManager.connect(watch)" << QStringList{"errorFromFileManager"};
    QTest::newRow("in a string or comment") << "t: \"appController.x\" // appController.y" << QStringList{};
}

// Goes through a temporary file as argumentCounting does, but compares names alone.
void TestControllerContract::readScanning()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("Doc.qml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    file.close();
    QStringList found;
    for (const Read &read : readsIn(file.fileName()))
        found << read.name;
    QCOMPARE(found, expected);
}

// Supplies main() with the application object that the QML engines and the event processing need.
// The moc file is included below because the class with Q_OBJECT is declared in a source file, not
// in a header.
QTEST_MAIN(TestControllerContract)

#include "tst_controllercontract.moc"
