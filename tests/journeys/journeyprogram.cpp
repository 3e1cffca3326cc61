/*
 * Runs the whole application inside the test process and gives journey tests the means to drive it
 * and look at it. start() builds the controller and then the splash's QML tree, onInitialized()
 * moves discovery to the emulator's ports, and stop() takes the tree down before the controller.
 * Searches walk the object tree from the splash, while questions about real windows and screen
 * input go through m_desktop. Drops are made from timers, because a drag holds the main thread in
 * an event loop of its own. A stall watch measures the main thread's turns and leaves out the time
 * the test's own searches take.
 */
#include "journeyprogram.h"

#include "app/appcontroller.h"
#include "app/applicationstartup.h"
#include "app/projecthandover.h"
#include "app/startupoptions.h"
#include "common/runtimeenvironment.h"
#include "communication/connectioncontroller.h"
#include "communication/discoverycontroller.h"
#include "communication/tcpchannel.h"
#include "coordination/coordinationglobals.h"
#include "datamanager/datamanager.h"
#include "files/filemanager.h"
#include "journeyemulator.h"
#include "storage/datafolderlock.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QCompleter>
#include <QDateTime>
#include <QDir>
#include <QDrag>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Set on the main thread as a program starts and ends; read by the handler on
// whichever thread logs, a thread of an earlier start included.
std::atomic<JourneyProgram *> g_program{nullptr};
// The handler that stood before ours. messageHandler() passes on to it what it does not drop, so
// the test library still gets its messages.
std::atomic<QtMessageHandler> g_previousHandler{nullptr};
// The program's debug trace goes to the log only when asked for.
const bool g_showTrace = qEnvironmentVariableIntValue("SPECTRALL_JOURNEY_TRACE") == 1;

// QML console warnings and errors count as warnings of the run.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // A message can come without a category. It is then judged by its text alone, which counts it
    // if it names a place such as "Page.qml:12".
    const QByteArray category = context.category ? QByteArray(context.category) : QByteArray();
    JourneyProgram *program = g_program.load();
    if (program && type != QtDebugMsg && type != QtInfoMsg &&
        (category == "qml" || category == "js" || message.contains(QLatin1String(".qml:"))))
        program->addWarning(message);
    // The handler serves the whole process, so this also silences debug and info output of the
    // tests themselves. Warnings and worse go on to the previous handler even after they were
    // counted.
    if ((type == QtDebugMsg || type == QtInfoMsg) && !g_showTrace)
        return;
    // Loaded once into a local, so the value tested is the value called even if another thread
    // changes the global in between.
    if (const QtMessageHandler previous = g_previousHandler.load())
        previous(type, context, message);
}

// The test library installs its own handler when a test case starts: ours
// goes in front of it on every start of the program.
void installMessageHandler(JourneyProgram *program)
{
    // Set before the handler goes in, so the first message that reaches it already finds its
    // program.
    g_program = program;
    const QtMessageHandler previous = qInstallMessageHandler(messageHandler);
    // If nobody replaced our handler since the last start, the call returns our own. Kept as the
    // previous one, it would make messageHandler() call itself without end.
    if (previous != messageHandler)
        g_previousHandler = previous;
}

// Walks depth first, a parent before its children, along three relations: a window's content item,
// an item's visual children and an object's own children. An item declared in QML is usually both
// a visual child and an object child of its parent, so the seen set is what keeps it from being
// visited twice.
void collect(QObject *object, QSet<QObject *> &seen, const std::function<void(QObject *)> &visit)
{
    if (!object || seen.contains(object))
        return;
    // Marked before going deeper, so a loop in the relations ends here instead of recursing
    // forever.
    seen.insert(object);
    visit(object);
    if (auto *window = qobject_cast<QQuickWindow *>(object))
        collect(window->contentItem(), seen, visit);
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        const QList<QQuickItem *> items = item->childItems();
        for (QQuickItem *child : items)
            collect(child, seen, visit);
    }
    // Like the item list above, this is a copy: a visit that reads a property and thereby creates
    // children does not disturb the loop.
    const QObjectList children = object->children();
    for (QObject *child : children)
        collect(child, seen, visit);
}

// Gives one number that can be subtracted: 2 s and 5 ns become 2000000005. With
// CLOCK_THREAD_CPUTIME_ID the reading belongs to the calling thread, so two readings may be
// compared only if the same thread took both.
qint64 nanosecondsOf(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The calling thread's user and system time (ns).
void threadTimes(qint64 &user, qint64 &system)
{
    // The kernel reports microseconds here. They are scaled to nanoseconds so that they compare
    // directly with nanosecondsOf().
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    user = qint64(usage.ru_utime.tv_sec) * 1000000000 + qint64(usage.ru_utime.tv_usec) * 1000;
    system = qint64(usage.ru_stime.tv_sec) * 1000000000 + qint64(usage.ru_stime.tv_usec) * 1000;
}

qint64 threadUserNs()
{
    qint64 user = 0;
    qint64 system = 0;
    threadTimes(user, system);
    return user;
}

// Takes the first visible dialog. A dialog that was closed can live on as a hidden widget, hence
// the test. The callers read null as "no dialog is open".
QFileDialog *visibleFileDialog()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (auto *dialog = qobject_cast<QFileDialog *>(widget)) {
            if (dialog->isVisible())
                return dialog;
        }
    }
    return nullptr;
}

} // namespace

JourneyProgram::JourneyProgram(ApplicationStartup *application, JourneyEmulator *emulator, QObject *parent)
    : QObject(parent)
    , m_application(application)
    , m_emulator(emulator)
{
    // Set before any start(), because the folder lock, the hand-over and a second copy all take
    // the data directory from RuntimeEnvironment.
    RuntimeEnvironment::setDataDirectory(m_data.path());
    RuntimeEnvironment::setLoopbackOnly(true);
    m_desktop.start();
    application->installNativeEventFilter(&m_desktop);
    // Until the program's discovery moves to this run's ports (onInitialized),
    // it searches for a target no unit answers: units of another program or of
    // the standalone emulator on the usual ports never reach the lists.
    qputenv("SPL_SSDP_ST", QByteArrayLiteral("urn:spectrall-journey:device:") +
                               QByteArray::number(QCoreApplication::applicationPid()) +
                               QByteArrayLiteral(":1"));
}

JourneyProgram::~JourneyProgram()
{
    // The probe thread writes to this object's members, so it must be joined before they go.
    // Destroying a std::thread that is still joinable would also end the process.
    stopProbe();
    stop();
    if (m_application)
        m_application->removeNativeEventFilter(&m_desktop);
    // Cleared only if the global still names this object: another JourneyProgram started meanwhile
    // keeps its place. The local is needed because a failed exchange overwrites it.
    JourneyProgram *self = this;
    g_program.compare_exchange_strong(self, nullptr);
}

void JourneyProgram::setEngine(QQmlEngine *engine)
{
    // The name exists from here on, with null as its value, so test QML that reads appController
    // before start() gets null and not a ReferenceError.
    m_engine = engine;
    m_engine->rootContext()->setContextProperty(QStringLiteral("appController"), nullptr);
}

void JourneyProgram::addWarning(const QString &text)
{
    // Patterns are applied as a warning arrives, so allowWarning() must come before the step that
    // logs it. A match anywhere in the text is enough.
    for (const QRegularExpression &allowed : qAsConst(m_allowed)) {
        if (allowed.match(text).hasMatch())
            return;
    }
    m_warnings << text;
}

QObject *JourneyProgram::controller() const
{
    return m_controller.data();
}

bool JourneyProgram::start(const QStringList &arguments)
{
    // Refuses a second start while a splash exists: stop() or restart() must come first.
    // setEngine() must have been called as well.
    if (m_splash || !m_engine)
        return false;
    installMessageHandler(this);
    // The executable's path takes the place of argv[0], so the test passes only the arguments that
    // follow it.
    const StartupOptions options =
        StartupOptions::parse(QStringList{QCoreApplication::applicationFilePath()} + arguments);
    // Checked before the controller, the lock or the splash is made, so wrong arguments leave
    // nothing to take down.
    if (!options.error.isEmpty()) {
        qWarning("program: %s", qPrintable(options.error));
        return false;
    }
    // A new process starts with the coordination's application-wide switches
    // off; a restart inside this one must not inherit them.
    CoordinationGlobals::resetToDefaults();
    // As main() does; the data folder and loopback stay this run's own.
    // A restart (a change of language) is counted, not made.
    AppController::setInstanceStarter([this](const QString &, const QStringList &) {
        ++m_restartsAsked;
        return false;
    });
    // Taken before the controller is made and dropped last in stop(), so the lock object is there
    // for the whole time the controller lives.
    m_folderLock = std::make_unique<DataFolderLock>(RuntimeEnvironment::dataDirectory());
    m_folderLock->acquire();
    AppController *controller = AppController::getInstance();
    m_controller = controller;
    controller->setApplicationStartup(m_application);
    controller->setStartupProjectPath(options.projectFile());
    m_handOver = std::make_unique<ProjectHandOver>();
    connect(m_handOver.get(), &ProjectHandOver::openRequested, controller,
            &AppController::openHandedOverProject);
    connect(m_handOver.get(), &ProjectHandOver::showRequested, controller,
            &AppController::showMainWindowAsked);
    m_handOver->listen(RuntimeEnvironment::dataDirectory());
    // Connected before the splash is created, so the signal is not missed even if initialization
    // finishes while create() is still running.
    connect(controller, &AppController::initializationFinished, this, &JourneyProgram::onInitialized);
    // Set on the test's engine even when the program has one of its own, so the journey's QML
    // reaches the same controller.
    m_engine->rootContext()->setContextProperty(QStringLiteral("appController"), controller);
    QQmlEngine *engine = m_engine;
    // With an engine of its own the program's QML shares no engine state with the tests, and
    // stop() deletes that engine, so the next start begins with a new one. Its warnings come in
    // through addWarning(), which applies the same allowed patterns.
    if (m_ownEngine) {
        m_programEngine = new QQmlEngine(this);
        connect(m_programEngine, &QQmlEngine::warnings, this, [this](const QList<QQmlError> &warnings) {
            for (const QQmlError &w : warnings)
                addWarning(w.toString());
        });
        m_programEngine->rootContext()->setContextProperty(QStringLiteral("appController"), controller);
        engine = m_programEngine;
    }

    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/MFSplash.qml")));
    QObject *splash = component.create();
    if (!splash) {
        qWarning("program: the splash does not load: %s", qPrintable(component.errorString()));
        m_engine->rootContext()->setContextProperty(QStringLiteral("appController"), nullptr);
        delete m_programEngine;
        m_programEngine = nullptr;
        delete controller;
        return false;
    }
    // The splash has no parent, and JavaScript may take over and collect a parentless object that
    // an invokable method returns to it. Explicit ownership rules that out: stop() deletes the
    // splash.
    QQmlEngine::setObjectOwnership(splash, QQmlEngine::CppOwnership);
    m_splash = splash;
    emit runningChanged();
    return true;
}

void JourneyProgram::onInitialized()
{
    // Runs when the controller reports its initialization finished. Without an emulator there are
    // no ports to move to, and discovery keeps the settings it has.
    if (!m_controller || !m_emulator)
        return;
    ConnectionController *connections = m_controller->getConnectionController();
    DiscoveryController *discovery = connections ? connections->discoveryController() : nullptr;
    if (!discovery)
        return;
    // Discovery on this run's own ports, where its emulated units answer.
    ktlib::KtDeviceFinderSettings settings = DiscoveryController::defaultFinderSettings();
    settings.searchPort = m_emulator->ssdpPort();
    settings.announcePort = m_emulator->announcePort();
    // The constructor chose a search target no unit answers. Here it has to give way, so the
    // target is taken from plainly constructed settings.
    settings.searchTarget = ktlib::KtDeviceFinderSettings().searchTarget;
    // The settings are changed between stop and start, so the search begins anew on the new ports.
    discovery->stop();
    discovery->setFinderSettings(settings);
    discovery->start();
}

void JourneyProgram::stop()
{
    // What a test left held or simulated is lifted first, before the early return, so that it also
    // goes when no program is running and does not reach the next start.
    releaseDataFile();
    FileManager::releaseProjectWrites();
    FileManager::setWritesOnFullDisk(false);
    if (!m_splash && !m_controller)
        return;
    // The QML tree goes before the engine and the controller, because its bindings read
    // appController and must not be evaluated against a deleted one.
    delete m_splash;
    m_splash = nullptr;
    // Objects that called deleteLater() during the teardown go now, while the engine and the
    // controller still exist. Otherwise they would wait for the event loop and outlive both.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete m_programEngine;
    m_programEngine = nullptr;
    if (m_engine)
        m_engine->rootContext()->setContextProperty(QStringLiteral("appController"), nullptr);
    // The hand-over's signals lead to the controller, so it stops listening before the controller
    // goes.
    m_handOver.reset();
    delete m_controller.data();
    // A second round for whatever the controller's destruction left to be deleted later. It comes
    // before the folder lock is dropped.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_folderLock.reset();
    emit runningChanged();
}

bool JourneyProgram::startSecondCopy(const QStringList &arguments)
{
    // One copy is tracked at a time. An earlier one is killed and waited for, up to 5 s, before
    // its QProcess is deleted.
    if (m_secondCopy) {
        m_secondCopy->kill();
        m_secondCopy->waitForFinished(5000);
        delete m_secondCopy;
    }
    // Cleared after the old copy is gone, because waitForFinished() can still deliver the last of
    // its output.
    m_secondCopyOutput.clear();
    m_secondCopy = new QProcess(this);
    m_secondCopy->setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The copy draws offscreen and in software, so it needs no display of its own. It gets this
    // run's data directory, and so meets the folder lock and the hand-over of the program running
    // here.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("SPECTRALL_LOOPBACK_ONLY"), QStringLiteral("1"));
    env.insert(QStringLiteral("SPECTRALL_DATA_DIR"), RuntimeEnvironment::dataDirectory());
    m_secondCopy->setProcessEnvironment(env);
    connect(m_secondCopy, &QProcess::readyRead, this,
            [this] { m_secondCopyOutput += m_secondCopy->readAll(); });
    // A copy that starts as a program of its own ends by itself.
    m_secondCopy->start(QStringLiteral(SPECTRALL_EXECUTABLE),
                        QStringList{QStringLiteral("--quit-after"), QStringLiteral("60000"),
                                    QStringLiteral("--loopback-only")} +
                            arguments);
    // Blocks for up to 10 s, and only until the process has started. How it ends is read later
    // through secondCopy().
    return m_secondCopy->waitForStarted(10000);
}

QVariantMap JourneyProgram::secondCopy() const
{
    QVariantMap state;
    const bool running = m_secondCopy && m_secondCopy->state() != QProcess::NotRunning;
    state.insert(QStringLiteral("running"), running);
    // The code is -1 both while the copy runs and when there was none, so 0 means that it really
    // ended with 0.
    state.insert(QStringLiteral("exitCode"), m_secondCopy && !running ? m_secondCopy->exitCode() : -1);
    state.insert(QStringLiteral("crashed"),
                 m_secondCopy && !running && m_secondCopy->exitStatus() == QProcess::CrashExit);
    state.insert(QStringLiteral("output"), QString::fromLocal8Bit(m_secondCopyOutput));
    return state;
}

// Must be called before the drag begins, because the drag blocks its caller: the timer then fires
// inside the drag's own event loop and makes the drop from there. m_dropDone stays false until the
// button is released on the target.
void JourneyProgram::dropOn(QObject *target, qreal x, qreal y, int timeoutMs)
{
    m_dropTarget = target;
    m_dropPoint = QPointF(x, y);
    m_dropDone = false;
    if (!m_dropTimer) {
        m_dropTimer = new QTimer(this);
        m_dropTimer->setInterval(20);
        connect(m_dropTimer, &QTimer::timeout, this, &JourneyProgram::onDropTick);
    }
    // The timeout is counted in ticks: 5000 ms at 20 ms each are 250. A timeout shorter than one
    // interval still gets one tick.
    m_dropTicksLeft = qMax(1, timeoutMs / m_dropTimer->interval());
    m_dropTimer->start();
}

bool JourneyProgram::programDragRuns() const
{
    return m_controller && !m_controller->findChildren<QDrag *>().isEmpty();
}

void JourneyProgram::giveUpDrag(bool dragging)
{
    // The drag runs its own event loop until the button is released: with
    // nowhere left to drop, it is given up as Escape gives it up, so that the
    // journey fails on what it waits for instead of staying in that loop.
    if (!dragging)
        return;
    std::fprintf(stderr, "journey: the drag had nowhere to drop; given up\n");
    QDrag::cancel();
}

void JourneyProgram::onDropTick()
{
    auto *item = qobject_cast<QQuickItem *>(m_dropTarget.data());
    // A drag of the program is a QDrag of the controller while it runs.
    const bool dragging = programDragRuns();
    // A missing target ends the wait at once only while a drag runs. Before that the timer goes
    // on, since the item may still come into a window until the ticks are used up.
    if (--m_dropTicksLeft < 0 || ((!item || !item->window()) && dragging)) {
        m_dropTimer->stop();
        giveUpDrag(dragging);
        return;
    }
    if (!dragging || !item || !item->window())
        return;
    // Stopped before the mouse events are sent: sending them can process other events, and a
    // further tick would then drop a second time.
    m_dropTimer->stop();
    QQuickWindow *window = item->window();
    const QPoint point = item->mapToScene(m_dropPoint).toPoint();
    // Arrives 4 pixels off and then moves onto the point, so the target sees the pointer come and
    // move before the release.
    QTest::mouseMove(window, point - QPoint(4, 4));
    QTest::mouseMove(window, point);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, point);
    m_dropDone = true;
}

// Like dropOn(), but the pointer walks through a list of points, given as maps with target, x and
// y, and is released at the last. It shares m_dropTicksLeft and m_dropDone with dropOn(), so the
// two must not run at the same time.
void JourneyProgram::dropAlong(const QVariantList &points, int timeoutMs)
{
    m_walk.clear();
    for (const QVariant &entry : points) {
        const QVariantMap map = entry.toMap();
        WalkPoint point;
        point.target = qobject_cast<QQuickItem *>(map.value(QStringLiteral("target")).value<QObject *>());
        point.point =
            QPointF(map.value(QStringLiteral("x")).toReal(), map.value(QStringLiteral("y")).toReal());
        m_walk.append(point);
    }
    m_dropDone = false;
    // -1 means that no drag has been seen yet. From 0 on it is the index of the point being walked
    // to.
    m_walkNext = -1;
    // Only the first target is checked here. The others are checked in onWalkTick() when the drag
    // starts.
    if (m_walk.isEmpty() || !m_walk.first().target)
        return;
    if (!m_walkTimer) {
        m_walkTimer = new QTimer(this);
        m_walkTimer->setInterval(20);
        connect(m_walkTimer, &QTimer::timeout, this, &JourneyProgram::onWalkTick);
    }
    // The steps of the walk use up these ticks too, so the timeout must cover the way: 300 pixels
    // at 6 per tick take 50 ticks, which is a second.
    m_dropTicksLeft = qMax(1, timeoutMs / m_walkTimer->interval());
    m_walkTimer->start();
}

void JourneyProgram::onWalkTick()
{
    // Pixels the pointer moves per step: several steps in every row.
    constexpr int Step = 6;
    if (--m_dropTicksLeft < 0) {
        m_walkTimer->stop();
        giveUpDrag(programDragRuns());
        return;
    }
    if (m_walkNext < 0) {
        if (!programDragRuns())
            return;
        // The hand goes where it sees the points when the drag starts,
        // whatever moves on the screen meanwhile.
        for (WalkPoint &point : m_walk) {
            // One missing target gives up the whole drag before the first step, even if it belongs
            // to a later point.
            if (!point.target || !point.target->window()) {
                m_walkTimer->stop();
                giveUpDrag(true);
                return;
            }
            point.window = point.target->window();
            point.scene = point.target->mapToScene(point.point).toPoint();
        }
        m_walkNext = 0;
    }
    const WalkPoint &next = m_walk.at(m_walkNext);
    QQuickWindow *window = next.window;
    if (!window) {
        m_walkTimer->stop();
        giveUpDrag(true);
        return;
    }
    const QPoint goal = next.scene;
    // Positions are relative to a window, so m_walkAt from the previous window means nothing in
    // this one and is set anew.
    if (m_walkWindow != window) {
        // Into the window at once, as a pointer that comes over it.
        m_walkWindow = window;
        QTest::mouseMove(window, goal - QPoint(4, 4));
        m_walkAt = goal - QPoint(4, 4);
    }
    // The longer axis sets the pace. For a goal 60 right and 30 down the distance is 60 and the
    // step is (6, 3), and the tenth tick lands on the goal. The integer division drops fractions,
    // but the way left is worked out again on each tick, so the error does not add up.
    const QPoint delta = goal - m_walkAt;
    const int distance = qMax(qAbs(delta.x()), qAbs(delta.y()));
    if (distance > Step) {
        m_walkAt += QPoint(delta.x() * Step / distance, delta.y() * Step / distance);
        QTest::mouseMove(window, m_walkAt);
        return;
    }
    // Within one step the pointer is put exactly on the goal, so the release hits the point that
    // was asked for. The next point is taken up on the next tick.
    m_walkAt = goal;
    QTest::mouseMove(window, m_walkAt);
    if (++m_walkNext < m_walk.size())
        return;
    m_walkTimer->stop();
    // Forgotten so that a later walk enters its first window as a new one, even if it is the same
    // window.
    m_walkWindow.clear();
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, m_walkAt);
    m_dropDone = true;
}

bool JourneyProgram::restart(const QStringList &arguments)
{
    stop();
    return start(arguments);
}

// The main window is what the splash's "loader" has loaded. The result is null until then, and
// also when no program runs.
QObject *JourneyProgram::mainWindow() const
{
    if (!m_splash)
        return nullptr;
    QObject *loader = m_splash->findChild<QObject *>(QStringLiteral("loader"));
    return loader ? loader->property("item").value<QObject *>() : nullptr;
}

// Notes the time a search of the windows takes, which the watch of the main
// thread's turns leaves out.
class SearchTime
{
public:
    // Takes the three clocks at the start. The object is made inside const methods, so it holds a
    // const program and adds to counters that can be changed all the same.
    explicit SearchTime(const JourneyProgram *program)
        : m_program(program)
        , m_wall(nanosecondsOf(CLOCK_MONOTONIC))
        , m_cpu(nanosecondsOf(CLOCK_THREAD_CPUTIME_ID))
        , m_user(threadUserNs())
    {}
    // Adds instead of setting, because one turn can hold several searches. onStallTick() subtracts
    // the sums and puts them back to zero.
    ~SearchTime()
    {
        m_program->m_searchWallNs += nanosecondsOf(CLOCK_MONOTONIC) - m_wall;
        m_program->m_searchCpuNs += nanosecondsOf(CLOCK_THREAD_CPUTIME_ID) - m_cpu;
        m_program->m_searchUserNs += threadUserNs() - m_user;
    }
    SearchTime(const SearchTime &) = delete;
    SearchTime &operator=(const SearchTime &) = delete;

private:
    const JourneyProgram *m_program;
    qint64 m_wall;
    qint64 m_cpu;
    qint64 m_user;
};

QVariantList JourneyProgram::windows() const
{
    // Named, so that it lives and measures until the method returns. A temporary would end on this
    // very line.
    const SearchTime searching(this);
    QVariantList result;
    QSet<QObject *> seen;
    if (!m_splash)
        return result;
    collect(m_splash, seen, [&](QObject *object) {
        if (auto *window = qobject_cast<QQuickWindow *>(object)) {
            if (window->isVisible())
                result << QVariant::fromValue<QObject *>(window);
        }
    });
    return result;
}

// Without a root the search starts at the splash. If no program runs, that is null too, collect()
// returns at once and the list is empty.
QVariantList JourneyProgram::findAllByName(const QString &objectName, QObject *root, bool onlyVisible) const
{
    const SearchTime searching(this);
    QVariantList result;
    QSet<QObject *> seen;
    QObject *start = root ? root : m_splash;
    collect(start, seen, [&](QObject *object) {
        if (object->objectName() == objectName && (!onlyVisible || isShown(object)))
            result << QVariant::fromValue(object);
    });
    return result;
}

// The whole text must match, case included, and only items count, so a plain object with a text
// property is passed over. A button and the label inside it can both carry the text and then both
// appear.
QVariantList JourneyProgram::findAllByText(const QString &text, QObject *root, bool onlyVisible) const
{
    const SearchTime searching(this);
    QVariantList result;
    QSet<QObject *> seen;
    QObject *start = root ? root : m_splash;
    collect(start, seen, [&](QObject *object) {
        if (!qobject_cast<QQuickItem *>(object))
            return;
        const QVariant value = object->property("text");
        if (value.isValid() && value.toString() == text && (!onlyVisible || isShown(object)))
            result << QVariant::fromValue(object);
    });
    return result;
}

// Takes a window or an item. An item that is not in a window, and an object of another kind, give
// null.
QObject *JourneyProgram::windowOf(QObject *item) const
{
    if (auto *window = qobject_cast<QQuickWindow *>(item))
        return window;
    auto *quickItem = qobject_cast<QQuickItem *>(item);
    return quickItem ? quickItem->window() : nullptr;
}

// This is a request that the window system grants later or not at all, so a test has to wait for
// hasKeyFocus() afterwards.
void JourneyProgram::activate(QObject *item)
{
    if (auto *window = qobject_cast<QWindow *>(windowOf(item)))
        window->requestActivate();
}

// Asks about the item's window, not about the item: it is true whichever item inside that window
// has the focus.
bool JourneyProgram::hasKeyFocus(QObject *item) const
{
    QObject *window = windowOf(item);
    return window && QGuiApplication::focusWindow() == window;
}

QString JourneyProgram::screenColorAt(int x, int y) const
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QString();
    // Window 0 is the screen itself, so this sees what is really displayed, other programs'
    // windows included. Where the screen cannot be read the result is an empty string, otherwise a
    // name such as "#ff0000".
    const QImage pixel = screen->grabWindow(0, x, y, 1, 1).toImage();
    if (pixel.isNull())
        return QString();
    return QColor(pixel.pixel(0, 0)).name();
}

double JourneyProgram::slowness()
{
    // Measured once and then kept, so later calls cost nothing and give the same number throughout
    // the run.
    if (m_slowness > 0)
        return m_slowness;
    // Compares time on the clock with processor time for the same work: 20 ms of work that takes
    // 50 ms gives 2.5. It shows how much other load takes away, not how fast the processor is. The
    // worst of five pieces counts, held between 1 and 16.
    double most = 1;
    for (int piece = 0; piece < 5; ++piece) {
        const qint64 wallFrom = nanosecondsOf(CLOCK_MONOTONIC);
        const qint64 cpuFrom = nanosecondsOf(CLOCK_THREAD_CPUTIME_ID);
        // Volatile, so that the compiler cannot drop a loop whose sum nobody reads.
        volatile quint64 sum = 0;
        // About 20 ms of processor time, whatever the machine.
        while (nanosecondsOf(CLOCK_THREAD_CPUTIME_ID) - cpuFrom < 20000000) {
            for (int i = 0; i < 10000; ++i)
                sum = sum + quint64(i) * 2654435761u;
        }
        const double wall = double(nanosecondsOf(CLOCK_MONOTONIC) - wallFrom);
        const double cpu = double(nanosecondsOf(CLOCK_THREAD_CPUTIME_ID) - cpuFrom);
        most = std::max(most, wall / std::max(1.0, cpu));
    }
    m_slowness = std::min(16.0, most);
    return m_slowness;
}

// Settled when this file is compiled, from macros that stand for the address and thread
// sanitizers. Other sanitizers do not count.
bool JourneyProgram::sanitized() const
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return true;
#else
    return false;
#endif
}

bool JourneyProgram::isShown(QObject *object) const
{
    if (auto *window = qobject_cast<QWindow *>(object))
        return window->isVisible();
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item)
        return false;
    // isVisible() already takes in the item's parents, while the opacity looked at is the item's
    // own. Where the item lies is not checked, so one scrolled out of view still counts as shown.
    return item->isVisible() && item->window() && item->window()->isVisible() && item->opacity() > 0;
}

QString JourneyProgram::windowManager()
{
    return m_desktop.windowManager();
}

QObject *JourneyProgram::programWindow(quint64 id) const
{
    if (id == 0)
        return nullptr;
    const QVariantList shown = windows();
    for (const QVariant &entry : shown) {
        auto *window = qobject_cast<QWindow *>(entry.value<QObject *>());
        // The handle is tested first because winId() would create a native window for one that has
        // none, and a mere lookup must not do that.
        if (window && window->handle() && quint64(window->winId()) == id)
            return window;
    }
    return nullptr;
}

QVariantList JourneyProgram::stackingOrder()
{
    QVariantList result;
    const QList<quint64> order = m_desktop.stacking();
    // Windows that are not the program's own drop out, and the rest keep the order the desktop
    // gave.
    for (quint64 id : order) {
        if (QObject *window = programWindow(id))
            result << QVariant::fromValue(window);
    }
    return result;
}

QObject *JourneyProgram::activeWindow()
{
    return programWindow(m_desktop.activeWindow());
}

// Gives null when the window has no owner, and also when its owner is not a visible window of this
// program.
QObject *JourneyProgram::transientOwner(QObject *window)
{
    auto *shown = qobject_cast<QWindow *>(windowOf(window));
    if (!shown || !shown->handle())
        return nullptr;
    return programWindow(m_desktop.transientFor(quint64(shown->winId())));
}

bool JourneyProgram::resizeOnScreen(QObject *window, qreal width, qreal height)
{
    auto *shown = qobject_cast<QWindow *>(windowOf(window));
    if (!shown || !shown->handle())
        return false;
    // Sizes come in Qt's logical pixels and the desktop takes real ones: at a ratio of 1.5 a width
    // of 400 becomes 600.
    const qreal ratio = shown->devicePixelRatio();
    return m_desktop.resize(quint64(shown->winId()), qRound(width * ratio), qRound(height * ratio));
}

bool JourneyProgram::screenClick(QObject *item, qreal x, qreal y)
{
    QPoint global;
    if (auto *quickItem = qobject_cast<QQuickItem *>(item)) {
        if (!quickItem->window())
            return false;
        // Goes from the item to its scene, which is the window's content, and from there to the
        // screen. For a window, x and y already are window positions, so the first step falls
        // away.
        global = quickItem->window()->mapToGlobal(quickItem->mapToScene(QPointF(x, y)).toPoint());
    } else if (auto *window = qobject_cast<QWindow *>(item)) {
        global = window->mapToGlobal(QPointF(x, y).toPoint());
    } else {
        return false;
    }
    QScreen *screen = QGuiApplication::primaryScreen();
    // A point outside the primary screen is refused, because the click would land on nothing the
    // test could mean.
    if (!screen || !screen->geometry().contains(global))
        return false;
    return m_desktop.click(global.x(), global.y());
}

bool JourneyProgram::screenType(const QString &text)
{
    return m_desktop.type(text);
}

bool JourneyProgram::screenKey(int key)
{
    return m_desktop.key(key);
}

QString JourneyProgram::resolve(const QString &path) const
{
    // Relative names lie in the run's data folder and absolute ones are used as they are. The file
    // helpers go through here, so all of them take both kinds.
    if (QFileInfo(path).isAbsolute())
        return path;
    return m_data.filePath(path);
}

QString JourneyProgram::dataPath(const QString &name) const
{
    return m_data.filePath(name);
}

// A folder apart from the data folder, for files the program should not find among its own data.
QString JourneyProgram::tempPath(const QString &name) const
{
    return m_temp.filePath(name);
}

bool JourneyProgram::writeFile(const QString &path, const QString &text) const
{
    QFile file(resolve(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = text.toUtf8();
    // Compares bytes, not characters, since a letter such as "é" is two bytes in UTF-8. A write
    // cut short gives false.
    return file.write(bytes) == bytes.size();
}

// An empty text can mean an empty file or one that could not be opened. fileExists() tells whether
// the file is there.
QString JourneyProgram::readFile(const QString &path) const
{
    QFile file(resolve(path));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

bool JourneyProgram::fileExists(const QString &path) const
{
    // Follows links, so a link whose target is gone counts as not existing, while entryKind()
    // still calls it "link".
    return QFileInfo::exists(resolve(path));
}

bool JourneyProgram::removeFile(const QString &path) const
{
    return QFile::remove(resolve(path));
}

bool JourneyProgram::makeFolder(const QString &path) const
{
    // Creates missing parent folders too, and also succeeds when the folder is already there.
    return QDir().mkpath(resolve(path));
}

bool JourneyProgram::makeFifo(const QString &path) const
{
    return ::mkfifo(QFile::encodeName(resolve(path)).constData(), 0600) == 0;
}

// The target is stored exactly as given, without resolve(). It need not exist, and the system
// reads a relative one from the folder the link lies in.
bool JourneyProgram::makeLink(const QString &target, const QString &path) const
{
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(resolve(path)).constData()) ==
           0;
}

QString JourneyProgram::entryKind(const QString &path) const
{
    struct stat status;
    // lstat() looks at the entry itself, so a link is told apart from what it points to. A failure
    // for another reason, such as a folder that may not be entered, also reads as "missing".
    if (::lstat(QFile::encodeName(resolve(path)).constData(), &status) != 0)
        return QStringLiteral("missing");
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("link");
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("fifo");
    if (S_ISREG(status.st_mode))
        return QStringLiteral("file");
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("folder");
    return QStringLiteral("other");
}

// Opening the write end wakes a reader that waits in its own open. Closing it without writing then
// gives that reader the end of the file. The result is false if nobody was reading.
bool JourneyProgram::releaseFifoReader(const QString &path) const
{
    // Without a reader a writer's open fails at once (ENXIO) instead of waiting.
    const int fd = ::open(QFile::encodeName(resolve(path)).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

namespace {
const QString DataFileHolder = QStringLiteral("journey-data-file-holder");
} // namespace

bool JourneyProgram::holdDataFile()
{
    // The registered connection is itself the record that the file is held, so a second call
    // changes nothing and a failed one must remove it again.
    if (QSqlDatabase::contains(DataFileHolder))
        return true;
    QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), DataFileHolder);
    holder.setDatabaseName(dataPath(QStringLiteral("data.db")));
    // The open transaction keeps other connections from writing to the data file until
    // releaseDataFile() rolls it back.
    const bool held = holder.open() && QSqlQuery(holder).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    if (!held) {
        holder.close();
        // The handle has to let go of the connection first, because removeDatabase() complains
        // about one that is still in use.
        holder = QSqlDatabase();
        QSqlDatabase::removeDatabase(DataFileHolder);
    }
    return held;
}

void JourneyProgram::releaseDataFile()
{
    if (!QSqlDatabase::contains(DataFileHolder))
        return;
    {
        // The false keeps Qt from opening the connection again if it is closed. The block ends the
        // handle's life before the connection is removed.
        QSqlDatabase holder = QSqlDatabase::database(DataFileHolder, false);
        QSqlQuery(holder).exec(QStringLiteral("ROLLBACK"));
        holder.close();
    }
    QSqlDatabase::removeDatabase(DataFileHolder);
}

// Opens a connection of its own for each call and binds the values to the placeholders in order.
// Each row is a list of its columns. A failure at any step gives an empty list, just like a query
// that finds nothing.
QVariantList JourneyProgram::readDataFile(const QString &select, const QVariantList &values) const
{
    static const QString Reader = QStringLiteral("journey-data-file-reader");
    QVariantList rows;
    {
        QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Reader);
        reader.setDatabaseName(dataPath(QStringLiteral("data.db")));
        // Read-only, so a look at the file can neither create nor change it. If the program holds
        // a lock just then, the query waits up to 5 s for it.
        reader.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        if (reader.open()) {
            QSqlQuery query(reader);
            query.setForwardOnly(true);
            if (query.prepare(select)) {
                for (const QVariant &value : values)
                    query.addBindValue(value);
                if (query.exec()) {
                    while (query.next()) {
                        QVariantList row;
                        for (int i = 0; i < query.record().count(); ++i)
                            row.append(query.value(i));
                        // Wrapped on purpose: append() with a plain QVariantList would add its
                        // elements one by one and flatten all rows into a single list.
                        rows.append(QVariant(row));
                    }
                }
            }
        }
        reader.close();
    }
    QSqlDatabase::removeDatabase(Reader);
    return rows;
}

QStringList JourneyProgram::listFolder(const QString &path) const
{
    // Without the Hidden and System filters, dot files, fifos and broken links do not appear.
    // entryKind() finds those by name.
    return QDir(resolve(path)).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

bool JourneyProgram::fileDialogShown() const
{
    return visibleFileDialog() != nullptr;
}

QString JourneyProgram::fileDialogFolder() const
{
    QFileDialog *dialog = visibleFileDialog();
    return dialog ? dialog->directory().absolutePath() : QString();
}

QStringList JourneyProgram::fileDialogButtons() const
{
    QStringList texts;
    QFileDialog *dialog = visibleFileDialog();
    if (!dialog)
        return texts;
    const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        // The dialog also holds buttons it does not show at the moment. The texts keep their
        // mnemonic mark, as in "&Open".
        if (button->isVisible())
            texts << button->text();
    }
    return texts;
}

QStringList JourneyProgram::fileDialogDates() const
{
    QStringList rows;
    QFileDialog *dialog = visibleFileDialog();
    // "treeView" is the name Qt's own dialog gives its detailed list. Without that view the result
    // is empty.
    auto *view = dialog ? dialog->findChild<QAbstractItemView *>(QStringLiteral("treeView")) : nullptr;
    if (!view || !view->model())
        return rows;
    const QAbstractItemModel *model = view->model();
    const QModelIndex root = view->rootIndex();
    // Walks the rows under the view's root, which is the folder shown. Column 0 is the name and
    // column 3 the date of change in Qt's file model, and a tab parts the two.
    for (int row = 0; row < model->rowCount(root); ++row)
        rows << model->index(row, 0, root).data().toString() + QLatin1Char('\t') +
                    model->index(row, 3, root).data().toString();
    return rows;
}

bool JourneyProgram::typeCharacters(const QString &text)
{
    QWindow *window = QGuiApplication::focusWindow();
    if (!window)
        return false;
    for (int i = 0; i < text.size(); ++i) {
        // A character beyond the first plane is its two halves at once.
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        // The loop's own ++i takes one unit, so only the second half of a pair is added: 1 for an
        // emoji, 0 for a plain letter.
        i += length - 1;
        // The key code is 0 and only the text is set, so text input receives the character while a
        // handler that looks for a certain key does not react.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, character);
        QGuiApplication::sendEvent(window, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, character);
        QGuiApplication::sendEvent(window, &release);
        // Each character is worked through before the next one, so bindings and handlers react in
        // between, as they do when someone types.
        QCoreApplication::processEvents();
    }
    return true;
}

bool JourneyProgram::typeIntoFileDialog(const QString &path)
{
    QFileDialog *dialog = visibleFileDialog();
    if (!dialog)
        return false;
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!edit)
        return false;
    // The name's completer lists the folder in a thread of its own: under
    // load its popup can open after the dialog has closed, and it keeps the
    // keyboard from every window. Typed as a whole, the name needs none.
    if (QCompleter *completer = edit->completer()) {
        if (completer->popup())
            completer->popup()->hide();
        edit->setCompleter(nullptr);
    }
    edit->setFocus();
    // The selection makes the Backspace that follows remove a name the dialog has already filled
    // in.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, path);
    // On some platforms the dialog takes typed text into its selection only
    // later (and Enter then opens the folder typed so far): the selection is
    // set to what was typed before the dialog's Open/Save.
    dialog->selectFile(path);
    // Called by name because QFileDialog keeps accept() protected. It runs directly, so a question
    // the dialog asks is over before this returns.
    QMetaObject::invokeMethod(dialog, "accept");
    return true;
}

bool JourneyProgram::typeIntoFileDialogReplacing(const QString &path)
{
    // The question is a modal box of the dialog's accept(): answered from
    // the event loop it runs.
    auto *answer = new QTimer(this);
    // On the heap because the timer can go on after this method has returned. The handler deletes
    // it together with the timer.
    QElapsedTimer *clock = new QElapsedTimer;
    clock->start();
    connect(answer, &QTimer::timeout, this, [answer, clock] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QAbstractButton *yes = box ? box->button(QMessageBox::Yes) : nullptr;
        if (yes)
            yes->click();
        // Ends with the click, or after 10 s if no question comes. Until then it says Yes to
        // whichever message box is modal and has that button, so a test should not raise another
        // one meanwhile.
        if (yes || clock->elapsed() > 10000) {
            answer->stop();
            answer->deleteLater();
            delete clock;
        }
    });
    // Started before the typing, because the call below returns only after the question has been
    // answered.
    answer->start(20);
    return typeIntoFileDialog(path);
}

bool JourneyProgram::cancelFileDialog()
{
    QFileDialog *dialog = visibleFileDialog();
    if (!dialog)
        return false;
    dialog->reject();
    return true;
}

void JourneyProgram::setUnitTiming(int replyTimeoutMs, int idleTimeoutMs, int presenceCheckMs,
                                   int presenceSilenceMs)
{
    // These settings are static and so belong to the process, not to one start. stop() does not
    // put them back.
    TcpChannel::setReplyTimeoutMs(replyTimeoutMs);
    TcpChannel::setIdleTimeoutMs(idleTimeoutMs);
    DataManager::setPresenceTimingMs(presenceCheckMs, presenceSilenceMs);
}

void JourneyProgram::holdProjectWrites(int timeoutMs)
{
    // Writes that are still held when the program ends are released by stop().
    FileManager::holdProjectWrites(timeoutMs);
}

void JourneyProgram::releaseProjectWrites()
{
    FileManager::releaseProjectWrites();
}

bool JourneyProgram::setDiskFull(bool full)
{
    return FileManager::setWritesOnFullDisk(full);
}

void JourneyProgram::watchStalls()
{
    if (!m_stallTimer) {
        m_stallTimer = new QTimer(this);
        // A timer on the main thread cannot fire while that thread is busy, so the gap between two
        // ticks shows the length of a turn. Precise and every 2 ms, it adds little of its own to
        // the gap.
        m_stallTimer->setTimerType(Qt::PreciseTimer);
        m_stallTimer->setInterval(2);
        connect(m_stallTimer, &QTimer::timeout, this, &JourneyProgram::onStallTick);
    }
    // Started before the clocks are read, so the cost of creating the thread is not counted in the
    // first turn.
    startProbe();
    m_stallWallNs = nanosecondsOf(CLOCK_MONOTONIC);
    m_stallCpuNs = nanosecondsOf(CLOCK_THREAD_CPUTIME_ID);
    threadTimes(m_stallUserNs, m_stallSysNs);
    m_longestWallNs = 0;
    m_longestCpuNs = 0;
    m_longestCpuAtMs = 0;
    m_longestUserNs = 0;
    m_longestUserSysNs = 0;
    m_longestUserWallNs = 0;
    m_longestUserProbeNs = 0;
    m_longestUserAtMs = 0;
    m_searchWallNs = 0;
    m_searchCpuNs = 0;
    m_searchUserNs = 0;
    m_probeLateNs = 0;
    m_stallTimer->start();
}

void JourneyProgram::startProbe()
{
    if (m_probeRuns)
        return;
    // Set before the thread exists, as its loop would otherwise find false and end at once.
    m_probeRuns = true;
    // A second thread sleeps 1 ms at a time and notes how late it wakes. If it is late as well,
    // the machine was busy, and a long turn is not the main thread's doing alone.
    m_probe = std::thread([this] {
        const timespec pause{0, 1000000};
        while (m_probeRuns) {
            const qint64 before = nanosecondsOf(CLOCK_MONOTONIC);
            nanosleep(&pause, nullptr);
            // What exceeds the pause asked for: waking after 4 ms instead of 1 counts as 3 ms
            // late.
            const qint64 late = nanosecondsOf(CLOCK_MONOTONIC) - before - pause.tv_nsec;
            // Keeps the largest value although onStallTick() may set it to zero at any moment. A
            // failed exchange loads the current value into seen, and the comparison is made again.
            qint64 seen = m_probeLateNs;
            while (late > seen && !m_probeLateNs.compare_exchange_weak(seen, late)) {
            }
        }
    });
}

void JourneyProgram::stopProbe()
{
    if (!m_probeRuns)
        return;
    // The thread sees the flag after its current pause, so the join takes about a millisecond.
    // After it, startProbe() can start a new thread.
    m_probeRuns = false;
    m_probe.join();
}

void JourneyProgram::onStallTick()
{
    const qint64 wall = nanosecondsOf(CLOCK_MONOTONIC);
    const qint64 cpu = nanosecondsOf(CLOCK_THREAD_CPUTIME_ID);
    qint64 user = 0;
    qint64 system = 0;
    threadTimes(user, system);
    // The turn without the searches the test made in it.
    const qint64 turnWall = wall - m_stallWallNs - m_searchWallNs;
    const qint64 turnCpu = cpu - m_stallCpuNs - m_searchCpuNs;
    const qint64 turnUser = user - m_stallUserNs - m_searchUserNs;
    // Read and set to zero in one step, so a delay belongs to one turn and none the probe notes in
    // between is lost.
    const qint64 probeLate = m_probeLateNs.exchange(0);
    m_searchWallNs = 0;
    m_searchCpuNs = 0;
    m_searchUserNs = 0;
    m_longestWallNs = qMax(m_longestWallNs, turnWall);
    // The longest turn by processor time and the longest by user time are kept apart and may be
    // different turns.
    if (turnCpu > m_longestCpuNs) {
        m_longestCpuNs = turnCpu;
        m_longestCpuAtMs = QDateTime::currentMSecsSinceEpoch();
    }
    if (turnUser > m_longestUserNs) {
        m_longestUserNs = turnUser;
        // These figures are from the turn with the most user time, so they can be read together.
        // They are not the longest of their own kind.
        m_longestUserSysNs = system - m_stallSysNs;
        m_longestUserWallNs = turnWall;
        m_longestUserProbeNs = probeLate;
        m_longestUserAtMs = QDateTime::currentMSecsSinceEpoch();
    }
    // The next turn starts from the readings taken at the top of this tick, so the tick's own work
    // falls into the next turn and no time is left out.
    m_stallWallNs = wall;
    m_stallCpuNs = cpu;
    m_stallUserNs = user;
    m_stallSysNs = system;
}

QVariantMap JourneyProgram::longestStall()
{
    if (m_stallTimer && m_stallTimer->isActive()) {
        // Counts the turn that is still going on. Without it, a stall in the very step that asks
        // for the result would be missing.
        onStallTick();
        m_stallTimer->stop();
    }
    stopProbe();
    std::fprintf(
        stderr, "main thread: longest turn %.0f ms of its time, %.0f ms on the clock; %.0f ms of user time\n",
        double(m_longestCpuNs) / 1e6, double(m_longestWallNs) / 1e6, double(m_longestUserNs) / 1e6);
    // Durations go from nanoseconds to milliseconds, 12500000 becoming 12.5. The two "AtMs" values
    // already are milliseconds since the epoch and tell when the turn was noted. Calling again
    // without watchStalls() gives the same figures.
    return {{QStringLiteral("wallMs"), double(m_longestWallNs) / 1e6},
            {QStringLiteral("cpuMs"), double(m_longestCpuNs) / 1e6},
            {QStringLiteral("cpuAtMs"), double(m_longestCpuAtMs)},
            {QStringLiteral("userMs"), double(m_longestUserNs) / 1e6},
            {QStringLiteral("userSysMs"), double(m_longestUserSysNs) / 1e6},
            {QStringLiteral("userWallMs"), double(m_longestUserWallNs) / 1e6},
            {QStringLiteral("userProbeMs"), double(m_longestUserProbeNs) / 1e6},
            {QStringLiteral("userAtMs"), double(m_longestUserAtMs)}};
}

int JourneyProgram::pendingReplies(const QString &address, const QString &word) const
{
    const DataManager *data = m_controller ? m_controller->getDataManager() : nullptr;
    // 0 means that nothing is pending, or that no program or data manager is there to ask.
    return data ? data->pendingDeviceReplies(address, word) : 0;
}

void JourneyProgram::allowWarning(const QString &pattern)
{
    // A regular expression, so a dot in a file name stands for any character unless it is escaped.
    // stop() does not clear the list, so the pattern also holds after a restart.
    m_allowed << QRegularExpression(pattern);
}

QStringList JourneyProgram::takeWarnings()
{
    // Taking empties the list, so a warning is reported once and does not count against the next
    // journey.
    const QStringList result = m_warnings;
    m_warnings.clear();
    return result;
}
