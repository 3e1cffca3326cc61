#include "commandrecorder.h"

#include "answershape.h"
#include "app/appcontroller.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QThread>
#include <QUrl>

#include <cstdio>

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
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (QString::fromLatin1(method.name()) != name || method.parameterCount() != arguments.size() ||
            method.methodType() == QMetaMethod::Signal)
            continue;
        QVariant values[10];
        QGenericArgument args[10];
        for (int a = 0; a < arguments.size(); ++a) {
            values[a] = arguments.at(a);
            if (!values[a].convert(method.parameterType(a)))
                return false;
            args[a] = QGenericArgument(method.parameterTypes().at(a).constData(), values[a].constData());
        }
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
        return method.invoke(controller, Qt::DirectConnection, ret, args[0], args[1], args[2], args[3],
                             args[4], args[5], args[6], args[7], args[8], args[9]);
    }
    return false;
}

CommandRecorder::CommandRecorder(AppController *controller)
    : m_controller(controller)
{
    const QMetaObject *meta = controller->metaObject();
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal)
            m_spies.push_back(std::make_unique<QSignalSpy>(controller, method));
    }
}

CommandRecorder::~CommandRecorder() = default;

void CommandRecorder::learnIdleSignals(int ms)
{
    clearSpies();
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    for (const auto &spy : m_spies) {
        if (!spy->isEmpty())
            m_idle.insert(QString::fromLatin1(spy->signal()));
    }
}

bool CommandRecorder::command(const QString &scenario, const QString &name, const QVariantList &arguments,
                              const std::function<bool()> &done)
{
    clearSpies();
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
    step.insert(QStringLiteral("inside"), takeSignals(bool(done)));
    if (done) {
        if (!waitUntil(done, kLongestEndMs)) {
            std::fprintf(stderr, "controllerrecorder: %s(...) did not end within %d ms\n", qPrintable(name),
                         kLongestEndMs);
            return false;
        }
        // What the end brings with it, but not a stream of readings.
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
    for (const auto &spy : m_spies)
        spy->clear();
}

void CommandRecorder::settle(int ms, int longestMs)
{
    QElapsedTimer quiet;
    quiet.start();
    QElapsedTimer all;
    all.start();
    int seen = 0;
    while (quiet.elapsed() < ms && all.elapsed() < longestMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
        int now = 0;
        for (const auto &spy : m_spies) {
            if (!m_idle.contains(QString::fromLatin1(spy->signal())))
                now += spy->count();
        }
        if (now != seen) {
            seen = now;
            quiet.restart();
        }
    }
}

QJsonArray CommandRecorder::takeSignals(bool countsVary)
{
    QJsonArray out;
    for (const auto &spy : m_spies) {
        const QString signal = QString::fromLatin1(spy->signal());
        if (spy->isEmpty() || m_idle.contains(signal)) {
            spy->clear();
            continue;
        }
        QJsonObject entry;
        entry.insert(QStringLiteral("signal"), signal);
        entry.insert(QStringLiteral("count"), countsVary ? 1 : spy->count());
        QJsonArray shapes;
        QJsonArray values;
        bool plain = true;
        for (const QVariant &argument : spy->first()) {
            shapes.append(AnswerShape::of(argument));
            values.append(AnswerShape::plainValue(argument, &plain));
        }
        entry.insert(QStringLiteral("arguments"), shapes);
        if (plain && !values.isEmpty())
            entry.insert(QStringLiteral("values"), normalised(values));
        out.append(entry);
        spy->clear();
    }
    return out;
}

QJsonValue CommandRecorder::normalised(const QJsonValue &value) const
{
    if (value.isString()) {
        static const QRegularExpression address(QStringLiteral("\\b127\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}\\b"));
        QString text = value.toString();
        if (!m_filesFolder.isEmpty()) {
            text.replace(QUrl::fromLocalFile(m_filesFolder).toString(), QStringLiteral("file://<files>"));
            text.replace(m_filesFolder, QStringLiteral("<files>"));
        }
        text.replace(address, QStringLiteral("<address>"));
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
