/*
 * Drives an AppController by method name and turns what it answers and emits into JSON steps,
 * grouped by scenario. A command empties the signal log, invokes the method, takes the emissions
 * made inside the call, then runs the event loop and takes those that followed. While waiting,
 * emissions move from the log into a held list, which the next take reads first, so their order
 * survives. Idle signals must be learnt before the commands they should be left out of.
 */
#include "commandrecorder.h"

#include "answershape.h"
#include "app/appcontroller.h"
#include "signallog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>

#include <cstdio>

// The condition is tested before any events run, so one that already holds returns at once. The
// limit is checked only between passes, so a slow event handler can overrun it.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

bool invokeController(AppController *controller, const QString &name, const QVariantList &arguments,
                      QVariant *result)
{
    const QMetaObject *meta = controller->metaObject();
    // Starting past QObject's own methods keeps inherited slots such as deleteLater out of reach
    // by name.
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (QString::fromLatin1(method.name()) != name || method.parameterCount() != arguments.size() ||
            method.methodType() == QMetaMethod::Signal)
            continue;
        // QGenericArgument keeps only a pointer to its data, so the converted values must live
        // here until invoke returns.
        QVariant values[10];
        QGenericArgument args[10];
        for (int a = 0; a < arguments.size(); ++a) {
            values[a] = arguments.at(a);
            // The first method with this name and argument count decides: when a conversion fails,
            // no further overload is tried.
            if (!values[a].convert(method.parameterType(a)))
                return false;
            args[a] = QGenericArgument(method.parameterTypes().at(a).constData(), values[a].constData());
        }
        // The result is built beforehand with the return type, giving invoke storage to write
        // into. A QVariant return replaces the whole variant instead, and a void method leaves it
        // invalid, by which command() knows there is no answer to record.
        const int returnType = method.returnType();
        *result = QVariant(returnType == QMetaType::QVariant || returnType == QMetaType::Void
                               ? QMetaType::UnknownType
                               : returnType,
                           nullptr);
        QGenericReturnArgument ret;
        if (returnType == QMetaType::QVariant)
            ret = Q_RETURN_ARG(QVariant, *result);
        else if (returnType != QMetaType::Void)
            ret = QGenericReturnArgument(method.typeName(), result->data());
        // A direct connection runs the method before invoke returns, so whatever it emits
        // synchronously is in the log by then.
        return method.invoke(controller, Qt::DirectConnection, ret, args[0], args[1], args[2], args[3],
                             args[4], args[5], args[6], args[7], args[8], args[9]);
    }
    return false;
}

CommandRecorder::CommandRecorder(AppController *controller)
    : m_controller(controller)
    , m_log(std::make_unique<SignalLog>(controller, QObject::staticMetaObject.methodCount()))
{}

CommandRecorder::~CommandRecorder() = default;

// Learnt signals add up over repeated calls and are never forgotten, so a signal learnt for one
// scenario is also left out of later ones.
void CommandRecorder::learnIdleSignals(int ms)
{
    // Emissions left from earlier work would otherwise be learnt as idle.
    clearSpies();
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    for (const SignalLog::Emission &e : m_log->take())
        m_idle.insert(e.signal);
}

bool CommandRecorder::command(const QString &scenario, const QString &name, const QVariantList &arguments,
                              const std::function<bool()> &done)
{
    clearSpies();
    m_sequence = 0;
    // The number of steps recorded so far is this step's index, also in the expected recording:
    // after two recorded steps it is 2. A command that fails appends nothing, so the next one gets
    // the same index.
    const int stepIndex = m_scenarios.value(scenario).toArray().size();
    QVariant result;
    if (!invokeController(m_controller, name, arguments, &result)) {
        std::fprintf(stderr, "controllerrecorder: no command %s with %d arguments\n", qPrintable(name),
                     int(arguments.size()));
        return false;
    }
    QJsonObject step;
    step.insert(QStringLiteral("call"), name);
    step.insert(QStringLiteral("arguments"), normalised(QJsonArray::fromVariantList(arguments)));
    if (result.isValid()) {
        QJsonObject answer;
        answer.insert(QStringLiteral("shape"), AnswerShape::of(result));
        bool plain = true;
        const QJsonValue value = AnswerShape::plainValue(result, &plain);
        if (plain)
            answer.insert(QStringLiteral("value"), normalised(value));
        step.insert(QStringLiteral("answer"), answer);
    }
    // Taken before the event loop runs again: queued emissions arrive later and belong to "after".
    step.insert(QStringLiteral("inside"), takeSignals(bool(done)));
    if (done) {
        if (!waitUntil(done, kLongestEndMs)) {
            std::fprintf(stderr, "controllerrecorder: %s(...) did not end within %d ms\n", qPrintable(name),
                         kLongestEndMs);
            return false;
        }
        // What the end brings with it, but not a stream of readings. When
        // checking, the signals recorded for the step may come later on a
        // slow run: they are awaited first.
        const QSet<QString> expected = expectedSignals(scenario, stepIndex);
        QSet<QString> seen;
        // With nothing expected this ends at its first check. Running out of time does not fail
        // the command; the step is recorded with what came.
        waitUntil(
            [&] {
                for (const SignalLog::Emission &e : m_log->take()) {
                    seen.insert(e.signal);
                    m_held << e;
                }
                return seen.contains(expected);
            },
            kLongestEndMs);
        settle(kQuietMs, kAfterTheEndMs);
        step.insert(QStringLiteral("countsVary"), true);
    } else {
        settle(kQuietMs, kLongestAnswerMs);
    }
    step.insert(QStringLiteral("after"), takeSignals(bool(done)));
    QJsonArray steps = m_scenarios.value(scenario).toArray();
    steps.append(step);
    m_scenarios.insert(scenario, steps);
    return true;
}

void CommandRecorder::clearSpies()
{
    m_log->clear();
    m_held.clear();
}

QSet<QString> CommandRecorder::expectedSignals(const QString &scenario, int step) const
{
    QSet<QString> out;
    // An unknown scenario or an index past the end gives an undefined value, hence an empty set.
    const QJsonObject recorded = m_expected.value(scenario).toArray().at(step).toObject();
    for (const QJsonValue &e : recorded.value(QStringLiteral("after")).toArray())
        out.insert(e.toObject().value(QStringLiteral("signal")).toString());
    return out;
}

void CommandRecorder::settle(int ms, int longestMs)
{
    QElapsedTimer quiet;
    quiet.start();
    QElapsedTimer all;
    all.start();
    // Idle signals are held too but do not restart the quiet time, or a controller that signals
    // regularly would always run into longestMs.
    while (quiet.elapsed() < ms && all.elapsed() < longestMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
        bool came = false;
        for (const SignalLog::Emission &e : m_log->take()) {
            m_held << e;
            came = came || !m_idle.contains(e.signal);
        }
        if (came)
            quiet.restart();
    }
}

QJsonArray CommandRecorder::takeSignals(bool countsVary)
{
    QVector<SignalLog::Emission> emissions = m_held;
    m_held.clear();
    // Duplicates are judged within one take: a signal seen inside the call is recorded again if it
    // also comes after it.
    m_taken.clear();
    emissions << m_log->take();
    QJsonArray out;
    for (const SignalLog::Emission &e : qAsConst(emissions)) {
        if (m_idle.contains(e.signal))
            continue;
        QJsonObject entry;
        entry.insert(QStringLiteral("signal"), e.signal);
        QJsonArray shapes;
        QJsonArray values;
        bool plain = true;
        for (const QVariant &argument : e.arguments) {
            shapes.append(AnswerShape::of(argument));
            values.append(AnswerShape::plainValue(argument, &plain));
        }
        entry.insert(QStringLiteral("arguments"), shapes);
        if (plain && !values.isEmpty())
            entry.insert(QStringLiteral("values"), normalised(values));
        if (countsVary) {
            // Compared before the sequence number goes in, which would make each entry unique.
            // Emissions A(1), A(1), B(2) become A with 0 and B with 1: skipped ones use up no
            // number.
            const QString seen = QString::fromUtf8(QJsonDocument(entry).toJson(QJsonDocument::Compact));
            if (m_taken.contains(seen))
                continue;
            m_taken.insert(seen);
        }
        entry.insert(QStringLiteral("sequence"), m_sequence++);
        out.append(entry);
    }
    return out;
}

// Walks arrays and objects recursively and rewrites the strings in them, so that recordings of
// different runs compare equal. Object keys and other values stay as they are.
QJsonValue CommandRecorder::normalised(const QJsonValue &value) const
{
    if (value.isString()) {
        static const QRegularExpression address(QStringLiteral("\\b127\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}\\b"));
        QString text = value.toString();
        // Replacing an empty folder name would insert the placeholder between all characters.
        if (!m_filesFolder.isEmpty()) {
            text.replace(QUrl::fromLocalFile(m_filesFolder).toString(), QStringLiteral("file://<files>"));
            text.replace(m_filesFolder, QStringLiteral("<files>"));
        }
        text.replace(address, QStringLiteral("<address>"));
        // The time an alert line is stamped with.
        static const QRegularExpression stamp(
            QStringLiteral("\\b[A-Z][a-z]{2} \\d{2} \\d{2}:\\d{2}:\\d{2}\\b"));
        text.replace(stamp, QStringLiteral("<time>"));
        return text;
    }
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue &v : value.toArray())
            out.append(normalised(v));
        return out;
    }
    if (value.isObject()) {
        QJsonObject out;
        const QJsonObject in = value.toObject();
        for (auto it = in.constBegin(); it != in.constEnd(); ++it)
            out.insert(it.key(), normalised(it.value()));
        return out;
    }
    return value;
}
