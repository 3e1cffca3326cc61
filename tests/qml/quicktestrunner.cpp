#include "fakeappcontrollerbase.h"

#include "app/qmltypes.h"

#include "common/trace.h"
#include "screenshotstage.h"
#include <QApplication>
#include <QDesktopServices>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTranslator>
#include <QUrl>
#include <QVariant>
#include <QtQuickTest>
#include <cstdio>
#include <cstdlib>

namespace {
QStringList g_qmlWarnings;
}

// Publishes the fake controller (a QML document) to every engine the test
// runner creates and collects the engine's warnings (reference and type
// errors, failed assignments), which fail the run even when every test
// function passed.
class Setup : public QObject
{
    Q_OBJECT
public slots:
    // Web addresses the documents open go nowhere: no test starts a browser.
    void openUrl(const QUrl &url)
    {
        std::fprintf(stderr, "not opened in a test: %s\n", qPrintable(url.toString()));
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        connect(engine, &QQmlEngine::warnings, this, [](const QList<QQmlError> &warnings) {
            for (const QQmlError &w : warnings)
                g_qmlWarnings << w.toString();
        });
        auto *stage = new ScreenshotStage(engine, QStringLiteral(SPECTRALL_FAKE_CONTROLLER_QML), engine);
        QObject *controller = stage->createController();
        if (!controller)
            std::exit(1);
        engine->rootContext()->setContextProperty(QStringLiteral("appController"), controller);
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotStage"), stage);
        // The scenes that tools/screenshots.sh renders (";"-separated) and the
        // folder of their pictures; both empty in test runs.
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotScene"),
                                                  qEnvironmentVariable("SPECTRALL_SCREENSHOT_SCENE"));
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDir"),
                                                  qEnvironmentVariable("SPECTRALL_SCREENSHOT_DIR"));
        // tools/screenshots.sh --fit: the scenes on the screen's own size,
        // checked for commands off the screen and cut texts.
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotFit"),
                                                  qEnvironmentVariable("SPECTRALL_SCREENSHOT_FIT") ==
                                                      QLatin1String("1"));
    }
};

int main(int argc, char **argv)
{
    // The same control styles as the program, whatever the desktop sets.
    qputenv("QT_QUICK_CONTROLS_1_STYLE", "Base");
    QQuickStyle::setStyle(QStringLiteral("Default"));
    QApplication app(argc, argv);
    // The program's default trace rules: the documents' console.log lines stay
    // out of the test log (QT_LOGGING_RULES="qml.debug=true" brings them back).
    Trace::applyDefaultRules();
    FakeAppControllerBase::registerType();
    QmlTypes::registerAll();
    // tools/screenshots.sh --japanese: the documents and Qt's own texts in
    // Japanese, as the program shows them when Japanese is chosen.
    QTranslator translator;
    QTranslator qtTranslator;
    if (qEnvironmentVariable("SPECTRALL_SCREENSHOT_LANGUAGE") == QLatin1String("japanese")) {
        if (!translator.load(QStringLiteral("translation/language_japanese"), QStringLiteral(":/"))) {
            std::fprintf(stderr, "the Japanese translation is missing\n");
            return 1;
        }
        QCoreApplication::installTranslator(&translator);
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
        if (qtTranslator.load(QLocale(QLocale::Japanese), QStringLiteral("qt"), QStringLiteral("_"),
                              QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qtTranslator);
    }
    Setup setup;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &setup, "openUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &setup, "openUrl");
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
