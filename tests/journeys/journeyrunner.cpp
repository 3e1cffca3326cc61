// Runner of the journeys: Qt Quick Tests that drive the real program (its
// documents, controller and backend) against emulated units on loopback.
// It runs under the program's own application class and publishes
// "program" (the program under test), "emulator" (its units) and
// "appController" (the real controller while the program runs).

#include "app/applicationstartup.h"
#include "app/qmltypes.h"
#include "common/trace.h"
#include "journeycrowd.h"
#include "journeydesktop.h"
#include "journeyemulator.h"
#include "journeyprogram.h"

#include <QDesktopServices>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QUrl>
#include <QtQuickTest>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern "C" char *qt_v4StackTraceForEngine(void *executionEngine);

namespace {

// A crash inside the program's documents names the script lines it was in.
QQmlEngine *crashEngine = nullptr;
struct sigaction crashBefore = {};

void printScriptStackAndDie(int signal)
{
    if (crashEngine) {
        static const char heading[] = "\nscript stack at the crash:\n";
        (void)!write(STDERR_FILENO, heading, sizeof heading - 1);
        if (const char *stack = qt_v4StackTraceForEngine(crashEngine->handle()))
            (void)!write(STDERR_FILENO, stack, strlen(stack));
    }
    // Then whatever handled the signal before (a sanitizer's report).
    sigaction(signal, &crashBefore, nullptr);
    std::raise(signal);
}

// The virtual screen's size: SPECTRALL_JOURNEY_SCREEN (WIDTHxHEIGHT, e.g.
// 1366x768 for a laptop's screen), 1920x1080 when unset or malformed.
QByteArray screenSize()
{
    const QByteArray wanted = qgetenv("SPECTRALL_JOURNEY_SCREEN");
    const QList<QByteArray> parts = wanted.split('x');
    bool wideOk = false;
    bool highOk = false;
    if (parts.size() == 2 && parts[0].toInt(&wideOk) >= 640 && parts[1].toInt(&highOk) >= 480 && wideOk &&
        highOk)
        return wanted;
    return QByteArrayLiteral("1920x1080");
}

// The program drags with platform drags, which the offscreen platform ends at
// once: journeys run on a virtual X server of their own (no network
// connections). The display number is chosen here: a server left to pick one
// itself takes no lock, so journeys run side by side would share a display.
// A number whose lock another server holds makes the server quit at once, and
// the next number is tried. The server ends with the runner, also when the
// runner is killed.
pid_t startServerOn(int number, QByteArray &display)
{
    const QByteArray screen = screenSize() + "x24";
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // The server ends with the runner, however the runner ends (a
        // timeout's kill, a crash).
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() == 1)
            _exit(1);
        const QByteArray name = ":" + QByteArray::number(number);
        const int null = open("/dev/null", O_RDWR);
        if (null >= 0) {
            dup2(null, STDIN_FILENO);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        const QByteArray fd = QByteArray::number(fds[1]);
        execlp("Xvfb", "Xvfb", name.constData(), "-displayfd", fd.constData(), "-screen", "0",
               screen.constData(), "-nolisten", "tcp", static_cast<char *>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return -1;
    }
    display.clear();
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        display.append(c);
    close(fds[0]);
    if (display.isEmpty()) {
        waitpid(pid, nullptr, 0);
        return 0;
    }
    return pid;
}

pid_t startVirtualDisplay()
{
    // Far from the numbers desktops and xvfb-run use; spread by process id.
    const int first = 300 + static_cast<int>(getpid() % 500);
    for (int attempt = 0; attempt < 200; ++attempt) {
        QByteArray display;
        const pid_t pid = startServerOn(first + attempt, display);
        if (pid < 0)
            return -1;
        if (pid > 0) {
            qputenv("DISPLAY", ":" + display);
            qputenv("QT_QPA_PLATFORM", "xcb");
            return pid;
        }
    }
    return -1;
}

void stopVirtualDisplay(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

} // namespace

// The wandering journey's settings, from the environment (see
// takeWanderArguments): the seed (-1: CI's seeds), the number of steps, the
// step numbers to run again (empty: every step), the time spent looking
// for the shortest failing list of steps and the slice of the found lists.
static QVariantMap wanderSettings()
{
    const auto number = [](const char *name, int fallback) {
        bool ok = false;
        const int value = qEnvironmentVariable(name).toInt(&ok);
        return ok ? value : fallback;
    };
    QVariantMap settings;
    settings.insert(QStringLiteral("seed"), number("SPECTRALL_WANDER_SEED", -1));
    settings.insert(QStringLiteral("steps"), qMax(1, number("SPECTRALL_WANDER_STEPS", 15)));
    settings.insert(QStringLiteral("replay"), qEnvironmentVariable("SPECTRALL_WANDER_REPLAY"));
    settings.insert(QStringLiteral("shrinkSeconds"), qMax(0, number("SPECTRALL_WANDER_SHRINK_SECONDS", 300)));
    // SPECTRALL_WANDER_CROWD: the units of the crowded project the walk's
    // first step opens and links (0: none).
    settings.insert(QStringLiteral("crowd"), qMax(0, number("SPECTRALL_WANDER_CROWD", 0)));
    // The seeds CI runs: each is a CTest test of its own (journey_wander_seedN,
    // run side by side); SPECTRALL_WANDER_SEEDS (comma separated, empty:
    // none) names those a run takes after the found step lists.
    QVariantList seeds{23, 37, 41};
    if (qEnvironmentVariableIsSet("SPECTRALL_WANDER_SEEDS")) {
        seeds.clear();
        const QStringList listed =
            qEnvironmentVariable("SPECTRALL_WANDER_SEEDS").split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &seed : listed) {
            bool ok = false;
            const int value = seed.trimmed().toInt(&ok);
            if (ok && value >= 0)
                seeds << value;
        }
    }
    settings.insert(QStringLiteral("seeds"), seeds);
    // SPECTRALL_WANDER_SLICE=K/N: the found step lists a run takes are every
    // N-th from the K-th (0 <= K < N), so that CI runs them N at a time; left
    // out or malformed: all of them.
    int slice = 0, slices = 1;
    const QStringList sliceParts = qEnvironmentVariable("SPECTRALL_WANDER_SLICE").split(QLatin1Char('/'));
    if (sliceParts.size() == 2) {
        bool kOk = false, nOk = false;
        const int k = sliceParts.at(0).trimmed().toInt(&kOk);
        const int n = sliceParts.at(1).trimmed().toInt(&nOk);
        if (kOk && nOk && n >= 1 && k >= 0 && k < n) {
            slice = k;
            slices = n;
        }
    }
    settings.insert(QStringLiteral("slice"), slice);
    settings.insert(QStringLiteral("slices"), slices);
    return settings;
}

// "--seed N", "--steps M" and "--replay LIST" are the wandering journey's:
// taken out of the arguments Qt Quick Test reads and passed on as the
// environment variables wanderSettings reads.
static void takeWanderArguments(int &argc, char **argv)
{
    static const QList<QPair<QByteArray, const char *>> names{{"--seed", "SPECTRALL_WANDER_SEED"},
                                                              {"--steps", "SPECTRALL_WANDER_STEPS"},
                                                              {"--replay", "SPECTRALL_WANDER_REPLAY"}};
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        bool taken = false;
        for (const auto &name : names) {
            if (name.first == argv[i] && i + 1 < argc) {
                qputenv(name.second, argv[++i]);
                taken = true;
            }
        }
        if (!taken)
            argv[kept++] = argv[i];
    }
    argv[kept] = nullptr;
    argc = kept;
}

class Setup : public QObject
{
    Q_OBJECT
public:
    Setup(JourneyProgram *program, JourneyEmulator *emulator, JourneyCrowd *crowd)
        : m_program(program)
        , m_emulator(emulator)
        , m_crowd(crowd)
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
        crashEngine = engine;
        struct sigaction crash = {};
        crash.sa_handler = printScriptStackAndDie;
        sigaction(SIGSEGV, &crash, &crashBefore);
        engine->rootContext()->setContextProperty(QStringLiteral("program"), m_program);
        engine->rootContext()->setContextProperty(QStringLiteral("emulator"), m_emulator);
        engine->rootContext()->setContextProperty(QStringLiteral("crowd"), m_crowd);
        engine->rootContext()->setContextProperty(QStringLiteral("wander"), wanderSettings());
    }

    void cleanupTestCase() { m_program->stop(); }

private:
    JourneyProgram *m_program;
    JourneyEmulator *m_emulator;
    JourneyCrowd *m_crowd;
};

static int runJourneys(int argc, char **argv)
{
    // The same control styles as the program, whatever the desktop sets.
    qputenv("QT_QUICK_CONTROLS_1_STYLE", "Base");
    QQuickStyle::setStyle(QStringLiteral("Default"));
    ApplicationStartup app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Spectrall"));
    QCoreApplication::setApplicationName(QStringLiteral("Spectrall"));
    // The program's default trace rules; SPECTRALL_JOURNEY_TRACE=1 keeps every trace.
    if (qEnvironmentVariableIntValue("SPECTRALL_JOURNEY_TRACE") == 1)
        Trace::applyDefaultRules(
            {QStringLiteral("spectrall.*"), QStringLiteral("qml"), QStringLiteral("js")});
    else
        Trace::applyDefaultRules();

    int result = 0;
    {
        JourneyEmulator emulator;
        JourneyProgram program(&app, &emulator);
        JourneyCrowd crowd(&program);
        Setup setup(&program, &emulator, &crowd);
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &setup, "openUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &setup, "openUrl");
        result = quick_test_main_with_setup(argc, argv, "spectrall_journeys", nullptr, &setup);
        crowd.stop();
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

int main(int argc, char **argv)
{
    // SPECTRALL_JOURNEY_OFFSCREEN=1: the platform of the environment (no drags).
    const pid_t display =
        qEnvironmentVariableIntValue("SPECTRALL_JOURNEY_OFFSCREEN") == 1 ? 0 : startVirtualDisplay();
    if (display < 0)
        std::fprintf(stderr, "no virtual X server (Xvfb): drags do not work on %s\n",
                     qgetenv("QT_QPA_PLATFORM").constData());
    // A window manager on that display, for the journeys that ask for one
    // (tests/journeys/CMakeLists.txt).
    if (display > 0 && JourneyDesktop::startWindowManager() < 0)
        std::fprintf(stderr, "the window manager %s did not come up\n",
                     qgetenv("SPECTRALL_JOURNEY_WM").constData());
    takeWanderArguments(argc, argv);
    QmlTypes::registerAll();
    const int result = runJourneys(argc, argv);
    stopVirtualDisplay(display);
    return result;
}

#include "journeyrunner.moc"
