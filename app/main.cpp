#include "allocatorarenas.h"
#include "appcontroller.h"
#include "applicationstartup.h"
#include "common/filenamecodec.h"
#include "common/runtimeenvironment.h"
#include "common/trace.h"
#include "datamanager/tvsettingsprefetch.h"
#include "freedmemoryreturn.h"
#include "projecthandover.h"
#include "qmltypes.h"
#include "resourceurlcache.h"
#include "scenegraphbackend.h"
#include "startupoptions.h"
#include "storage/datafolderlock.h"
#include "windowsystemcheck.h"

#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    // Before any thread: the per-unit threads share the allocator's arenas.
    AllocatorArenas::limit();
    // Before the command line is read: a project named by bytes that are no
    // UTF-8 must still name its file.
    FileNameCodec::installForUtf8Locale();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    // The same control styles on every desktop, whatever its environment sets:
    // menus and the busy indicator are laid out for these.
    qputenv("QT_QUICK_CONTROLS_1_STYLE", "Base");
    QQuickStyle::setStyle(QStringLiteral("Default"));
    // Without a graphics device the window is drawn in software (before the
    // application object, which loads the window system's OpenGL support).
    SceneGraphBackend::chooseBeforeApplication();
#ifdef Q_OS_WIN
    // Selects the GL backend, so it must come before the application object.
    QCoreApplication::setAttribute(Qt::AA_UseOpenGLES);
#endif
    // What the command line asks before any window: the help, the version,
    // an option without its value (also where no display can be opened).
    {
        const StartupOptions early = StartupOptions::parse(StartupOptions::rawArguments(argc, argv));
        if (early.help || early.version) {
            std::fputs(qPrintable(early.help ? StartupOptions::usage() : StartupOptions::versionText()),
                       stdout);
            return 0;
        }
        if (!early.error.isEmpty()) {
            std::fprintf(stderr, "spectrall: %s (spectrall --help lists the options)\n",
                         qPrintable(early.error));
            return 2;
        }
    }
    WindowSystemCheck::begin();
    ApplicationStartup app(argc, argv);
    WindowSystemCheck::end();
    QCoreApplication::setOrganizationName(QStringLiteral("Spectrall"));
    QCoreApplication::setApplicationName(QStringLiteral("Spectrall"));

    // The window system's own options are out of the command line now.
    const StartupOptions options = StartupOptions::parse(QCoreApplication::arguments());
    if (!options.error.isEmpty() || !options.unknown.isEmpty()) {
        const QString error =
            options.error.isEmpty()
                ? QStringLiteral("unknown option %1").arg(options.unknown.join(QStringLiteral(", ")))
                : options.error;
        std::fprintf(stderr, "spectrall: %s (spectrall --help lists the options)\n", qPrintable(error));
        return 2;
    }
    Trace::applyDefaultRules(options.traceCategories);
    if (!options.dataDirectory.isEmpty())
        RuntimeEnvironment::setDataDirectory(options.dataDirectory);
    // Also ends a refusal box below (every event loop is left).
    if (options.quitAfterMs >= 0)
        QTimer::singleShot(options.quitAfterMs, &app, [] { QCoreApplication::exit(0); });
    // A second Spectrall on the same data folder would overwrite this one's
    // preferences: it is refused before it reads anything but the language.
    // Started by a Spectrall that restarts (a change of language): it may
    // still be ending.
    const qint64 restartedBy = qEnvironmentVariableIntValue(DataFolderLock::restartedByVariable());
    qunsetenv(DataFolderLock::restartedByVariable());
    DataFolderLock folderLock(RuntimeEnvironment::dataDirectory());
    if (!folderLock.acquire(restartedBy)) {
        // The running one takes the project (or comes forward) instead; a
        // restart in place of an ending Spectrall never hands over.
        if (restartedBy <= 0 &&
            ProjectHandOver::handOver(RuntimeEnvironment::dataDirectory(), options.projectFile()) ==
                ProjectHandOver::Result::Handed)
            return 0;
        QTranslator translator;
        QTranslator qtTranslator;
        QString language;
        if (AppController::readLanguageSetting(language) && language != QLatin1String("english"))
            AppController::installTranslation(language, translator, qtTranslator);
        const QString text = folderLock.refusalText();
        std::fprintf(stderr, "spectrall: %s\n", qPrintable(text));
        QMessageBox::critical(nullptr, QStringLiteral("Spectrall"), text);
        return 1;
    }
    if (options.loopbackOnly)
        RuntimeEnvironment::setLoopbackOnly(true);
    FreedMemoryReturn freedMemory;
    freedMemory.start();

    // Before the first window: an OpenGL that draws on the CPU selects the
    // software backend.
    SceneGraphBackend::choose();

    // Declared before the engine, so that it is destroyed after it: the
    // documents may call the controller until the engine is gone.
    SPL_TRACE << "New AppController";
    std::unique_ptr<AppController> controller(AppController::getInstance());
    // Also outlives the engine, which asks it for every address it loads.
    ResourceUrlCache urlCache;
    QmlTypes::registerAll();
    QQmlApplicationEngine engine;
    urlCache.install(&engine);
    controller->setApplicationStartup(&app);
    controller->setQmlEngine(&engine);
    controller->setStartupProjectPath(options.projectFile());
    // A second start on this data folder hands its project to this one.
    ProjectHandOver handOver;
    QObject::connect(&handOver, &ProjectHandOver::openRequested, controller.get(),
                     &AppController::openHandedOverProject);
    QObject::connect(&handOver, &ProjectHandOver::showRequested, controller.get(),
                     &AppController::showMainWindowAsked);
    handOver.listen(RuntimeEnvironment::dataDirectory());

    SPL_TRACE << "Set context property for AppController";
    engine.rootContext()->setContextProperty(QStringLiteral("appController"), controller.get());

    // Read from the database while the splash shows and waits.
    TvSettingsPrefetch::start();
    SPL_TRACE << "Load and display QML";
    engine.load(QUrl(QStringLiteral("qrc:/MFSplash.qml")));
    if (engine.rootObjects().isEmpty())
        return -1;
    const int exitCode = app.exec();
    // A start-up read still running would outlive the database connections.
    TvSettingsPrefetch::end();
    return exitCode;
}
