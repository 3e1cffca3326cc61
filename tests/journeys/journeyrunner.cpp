// Runner of the journeys: Qt Quick Tests that drive the real program (its
// documents, controller and backend) against emulated units on loopback.
// It runs under the program's own application class and publishes
// "program" (the program under test), "emulator" (its units) and
// "appController" (the real controller while the program runs).

#include "app/applicationstartup.h"
#include "journeyemulator.h"
#include "journeyprogram.h"

#include <QDesktopServices>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QUrl>
#include <QtQuickTest>
#include <cstdio>

class Setup : public QObject
{
    Q_OBJECT
public:
    Setup(JourneyProgram *program, JourneyEmulator *emulator)
        : m_program(program)
        , m_emulator(emulator)
    {}

public slots:
    // Web addresses the documents open go nowhere: no journey starts a browser.
    void openUrl(const QUrl &url)
    {
        std::fprintf(stderr, "not opened in a journey: %s\n", qPrintable(url.toString()));
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        connect(engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError> &warnings) {
            for (const QQmlError &w : warnings)
                m_program->addWarning(w.toString());
        });
        m_program->setEngine(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("program"), m_program);
        engine->rootContext()->setContextProperty(QStringLiteral("emulator"), m_emulator);
    }

    void cleanupTestCase() { m_program->stop(); }

private:
    JourneyProgram *m_program;
    JourneyEmulator *m_emulator;
};

int main(int argc, char **argv)
{
    // The same control styles as the program, whatever the desktop sets.
    qputenv("QT_QUICK_CONTROLS_1_STYLE", "Base");
    QQuickStyle::setStyle(QStringLiteral("Default"));
    ApplicationStartup app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Spectrall"));
    QCoreApplication::setApplicationName(QStringLiteral("Spectrall"));

    int result = 0;
    {
        JourneyEmulator emulator;
        JourneyProgram program(&app, &emulator);
        Setup setup(&program, &emulator);
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &setup, "openUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &setup, "openUrl");
        result = quick_test_main_with_setup(argc, argv, "spectrall_journeys", nullptr, &setup);
        program.stop();
        emulator.stopAll();
        // Those after the last test function's check (cleanupTestCase, shutdown).
        const QStringList warnings = program.takeWarnings();
        for (const QString &w : warnings)
            std::fprintf(stderr, "FAIL! QML warning: %s\n", qPrintable(w));
        if (!warnings.isEmpty() && result == 0)
            result = 1;
    }
    return result;
}

#include "journeyrunner.moc"
