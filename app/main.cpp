#include "model/common/runtimeenvironment.h"
#include "startupoptions.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Spectrall"));
    QCoreApplication::setApplicationName(QStringLiteral("Spectrall"));

    const StartupOptions options = StartupOptions::parse(QCoreApplication::arguments());
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "spectrall: %s\n", qPrintable(options.error));
        return 2;
    }
    if (!options.dataDirectory.isEmpty())
        RuntimeEnvironment::setDataDirectory(options.dataDirectory);
    if (options.loopbackOnly)
        RuntimeEnvironment::setLoopbackOnly(true);
    if (options.quitAfterMs >= 0)
        QTimer::singleShot(options.quitAfterMs, &app, [] { QCoreApplication::exit(0); });

    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/app/StartWindow.qml")));
    if (engine.rootObjects().isEmpty())
        return -1;
    return app.exec();
}
