#include "fakeappcontroller.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>
#include <cstdio>

namespace {
QStringList g_qmlWarnings;
}

// Publishes the fake controller to every engine the test runner creates and
// collects the engine's warnings (reference and type errors, failed
// assignments), which fail the run even when every test function passed.
class Setup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        auto *controller = new FakeAppController(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("appController"), controller);
        connect(engine, &QQmlEngine::warnings, this, [](const QList<QQmlError> &warnings) {
            for (const QQmlError &w : warnings)
                g_qmlWarnings << w.toString();
        });
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Setup setup;
    int result = quick_test_main_with_setup(argc, argv, "spectrall_quicktest", nullptr, &setup);
    if (!g_qmlWarnings.isEmpty()) {
        for (const QString &w : qAsConst(g_qmlWarnings))
            std::fprintf(stderr, "FAIL! QML warning: %s\n", qPrintable(w));
        if (result == 0)
            result = 1;
    }
    return result;
}

#include "quicktestrunner.moc"
