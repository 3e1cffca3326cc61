#include "common/runtimeenvironment.h"
#include "datamanager/datamanager.h"
#include "deviceemulator.h"
#include "model/band.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/devicelibrary.h"
#include "model/devicelist.h"
#include "model/manufacture.h"
#include "model/model.h"
#include "testports.h"
#include "tests/support/testnetwork.h"
#include "xscreen.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <csignal>
#include <functional>
#include <memory>
#include <vector>

// The program as it is installed, started as its own process on a virtual X
// server of its own and driven by real pointer and key input. Two Wren
// receivers of the emulator have their first channel in one multipoint
// group; the project opens, the user links both, and the group mutes the
// weaker. Then the user leaves the program: File > Exit, the window's close
// button (the window manager's close request), or another language (the
// program restarts). Once the process has ended, every output the group
// muted plays again on the unit.
class TestExitUnmute : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void mutedOutputsPlayOnceTheProgramHasEnded_data();
    void mutedOutputsPlayOnceTheProgramHasEnded();

private:
    struct Unit
    {
        QString address;
        QString mac;
        std::unique_ptr<DeviceEmulator> device;
    };

    bool startScreen();
    void startUnits();
    QString writeProject(const QString &folder);
    static bool waitUntil(const std::function<bool()> &condition, int timeoutMs);
    // The main window of the program: its widest top-level window.
    XScreen::TopWindow mainWindow() const;
    // Answers the link question keeping the project's settings, and every
    // "Sync Devices" confirmation after it, until both units are linked.
    bool linkUnits(QString *why);
    // One click of a menu path in the main window: where it clicks, and a
    // point that shows white once the menu the click opens is up (null for
    // the last click).
    struct MenuClick
    {
        QPoint at;
        QPoint openAt;
    };
    bool chooseMenu(const QList<MenuClick> &clicks);
    // Answers each of `count` questions the program asks over its main
    // window (a box of its own) so that it goes on: OK, or "Don't Save";
    // false when one does not come while the program runs. A program that
    // ends first answers it.
    bool answerQuestions(const QProcess &program, int count);
    bool sendWindowClose(unsigned long window);
    // The process of the program's main window on the display (its
    // _NET_WM_PID), 0 when no such window shows.
    qint64 mainWindowProcess() const;

    QProcess m_xvfb;
    QString m_display;
    std::unique_ptr<XScreen> m_screen;
    std::vector<Unit> m_units;
    quint16 m_notificationPort = 0;
};

namespace {
// The group mutes the weaker of the two at once.
constexpr int StrongDbm = -60;
constexpr int WeakDbm = -90;

// Where the menus and their entries are in the main window (1280x1000 on the
// 1920x1080 screen), from its top left corner, and a point of each opened
// menu that shows white.
const QPoint FileMenuAt(36, 38);
const QPoint FileExitAt(40, 355);
const QPoint FileMenuOpenAt(150, 355);
const QPoint SystemMenuAt(195, 38);
const QPoint SystemLanguageAt(205, 110);
const QPoint SystemMenuOpenAt(300, 70);
const QPoint LanguageJapaneseAt(400, 150);
const QPoint LanguageMenuOpenAt(500, 150);

// The program's question boxes by their width, and where the answer that
// goes on lies from the box's bottom left corner: OK of a question of two
// buttons, "Don't Save" of the question whether to save before a restart.
struct QuestionKind
{
    int width;
    QPoint goOn;
};
const QuestionKind QuestionKinds[] = {{400, QPoint(258, -25)}, {520, QPoint(357, -25)}};

const QuestionKind *questionKindOf(const QRect &box)
{
    for (const QuestionKind &kind : QuestionKinds) {
        if (box.width() == kind.width)
            return &kind;
    }
    return nullptr;
}

// The colours the link question and its confirmation are found by.
constexpr uint32_t ChoiceWhite = 0xffffff;
constexpr uint32_t ChosenRow = 0xd3e0ee;
constexpr uint32_t SyncBoxRed = 0xe74c3c;

// The parameters of every rmute the unit received, in order.
QString mutesReceived(const DeviceEmulator &unit)
{
    QStringList mutes;
    for (const DeviceEmulator::ReceivedLine &line : unit.receivedLines()) {
        if (line.word == QLatin1String("rmute"))
            mutes << line.params;
    }
    return mutes.isEmpty() ? QStringLiteral("none") : mutes.join(QStringLiteral("; "));
}

void sleepMs(int ms)
{
    QThread::msleep(static_cast<unsigned long>(ms));
}

void pin(DeviceEmulator &unit, int dbm)
{
    // Antenna A meter and dBm, antenna B meter and dBm of the level block.
    const QString meter = QString::number(dbm >= -65 ? 10 : 3);
    unit.setLevelFieldOnUnit(QStringLiteral("1"), 3, meter);
    unit.setLevelFieldOnUnit(QStringLiteral("1"), 4, QString::number(dbm));
    unit.setLevelFieldOnUnit(QStringLiteral("1"), 5, meter);
    unit.setLevelFieldOnUnit(QStringLiteral("1"), 6, QString::number(dbm));
}

// The top left corner of the white "Retain Settings Of" choices.
QPoint findRetainChoice(const XScreen &screen)
{
    for (int y = 0; y + 20 < screen.height(); y += 2) {
        for (int x = 0; x + 150 < screen.width(); x += 8) {
            bool white = true;
            for (int dx = 0; dx <= 150 && white; dx += 30)
                white = screen.pixel(x + dx, y) == ChoiceWhite && screen.pixel(x + dx, y + 8) == ChoiceWhite;
            if (!white)
                continue;
            int top = y;
            while (top > 0 && screen.pixel(x, top - 1) == ChoiceWhite)
                --top;
            int left = x;
            while (left > 0 && screen.pixel(left - 1, top + 2) == ChoiceWhite)
                --left;
            return QPoint(left, top);
        }
    }
    return QPoint();
}

// The middle of the chosen row of the question ("Software (Exclude Network
// Settings)", which it opens with), null when none shows.
QPoint findChosenChoice(const XScreen &screen, const QPoint &corner)
{
    const int x = corner.x() + 3;
    for (int y = corner.y(); y < screen.height(); ++y) {
        if (screen.pixel(x, y) != ChosenRow || screen.pixel(x + 1, y) != ChosenRow)
            continue;
        int bottom = y;
        while (bottom + 1 < screen.height() && screen.pixel(x, bottom + 1) == ChosenRow)
            ++bottom;
        if (bottom - y >= 8)
            return QPoint(x + 20, (y + bottom) / 2);
        y = bottom;
    }
    return QPoint();
}

// The red header of the "Sync Devices" confirmation.
bool syncBoxShown(const XScreen &screen)
{
    for (int y = 0; y < screen.height(); y += 2) {
        for (int x = 0; x + 100 < screen.width(); x += 8) {
            if (screen.pixel(x, y) == SyncBoxRed && screen.pixel(x + 100, y) == SyncBoxRed)
                return true;
        }
    }
    return false;
}
} // namespace

bool TestExitUnmute::waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        sleepMs(50);
    }
    return true;
}

bool TestExitUnmute::startScreen()
{
    m_xvfb.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp")});
    if (!m_xvfb.waitForStarted(10000))
        return false;
    if (!waitUntil(
            [this] {
                m_xvfb.waitForReadyRead(10);
                return m_xvfb.canReadLine();
            },
            20000))
        return false;
    m_display = QStringLiteral(":") + QString::fromLatin1(m_xvfb.readLine().trimmed());
    m_screen = std::make_unique<XScreen>();
    return m_screen->open(m_display);
}

void TestExitUnmute::initTestCase()
{
    QVERIFY2(startScreen(), "no virtual X server (Xvfb) with the XTest and MIT-SHM extensions");
    m_notificationPort = TestPorts::freeUdpPort();
}

void TestExitUnmute::cleanupTestCase()
{
    m_units.clear();
    // Its connection goes before its server.
    m_screen.reset();
    if (m_xvfb.state() != QProcess::NotRunning) {
        m_xvfb.terminate();
        if (!m_xvfb.waitForFinished(5000))
            m_xvfb.kill();
    }
}

void TestExitUnmute::startUnits()
{
    m_units.clear();
    for (int n = 2; n <= 3; ++n) {
        Unit unit;
        unit.address = TestNetwork::unitAddress(n);
        unit.mac = QStringLiteral("02:5e:11:00:00:%1").arg(n, 2, 10, QLatin1Char('0'));
        EmulatorConfig config;
        config.modelName = QStringLiteral("KLV-Q7740");
        config.band = QStringLiteral("ZA1");
        config.address = unit.address;
        config.macAddress = unit.mac;
        config.ssdpMode = EmulatorSsdpMode::Multicast;
        config.searchTarget = TestNetwork::searchTarget();
        config.multicastPort = m_notificationPort;
        unit.device = std::make_unique<DeviceEmulator>(config);
        QVERIFY2(unit.device->start(), qPrintable(unit.device->errorString()));
        pin(*unit.device, n == 2 ? StrongDbm : WeakDbm);
        m_units.push_back(std::move(unit));
    }
}

QString TestExitUnmute::writeProject(const QString &folder)
{
    // The project as the program writes it: the two units, their first
    // channel in MP01; multipoint on.
    const QString path = folder + QStringLiteral("/Groups.splproj");
    {
        QTemporaryDir data;
        RuntimeEnvironment::setDataDirectory(data.path());
        RuntimeEnvironment::setLoopbackOnly(true);
        DataManager manager;
        manager.getDeviceLibraryDB();
        for (const Unit &unit : m_units) {
            bool added = false;
            for (QObject *object : manager.deviceLibrary()->getListModelProfile()) {
                auto *manufacture = qobject_cast<Manufacture *>(object);
                for (const Model *model : manufacture->models()) {
                    if (added || model->modelName() != QLatin1String("KLV-Q7740"))
                        continue;
                    for (const Band *band : model->bands()) {
                        if (added || band->bandName() != QLatin1String("ZA1"))
                            continue;
                        manager.addUnit(manufacture->manufactureID(), model->modelID(), band->bandID(),
                                        manufacture->manufactureName(), model->modelName(), band->bandName(),
                                        0, QString(), 1);
                        added = true;
                    }
                }
            }
            if (!added)
                return QString();
            Device *device = manager.deviceList()->getDevices().last();
            device->setMacAddress(unit.mac);
            device->setIpAddress(unit.address);
            device->getChannels().first()->setMp(1);
        }
        if (!manager.exportProject(path))
            return QString();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    const QString on = text.replace(
        QRegularExpression(QStringLiteral("(\"mp_receiver_info\"\\s*:\\s*\\{\\s*\"enabled\"\\s*:\\s*)0")),
        QStringLiteral("\\11"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(on.toUtf8());
    return path;
}

XScreen::TopWindow TestExitUnmute::mainWindow() const
{
    XScreen::TopWindow widest;
    for (const XScreen::TopWindow &window : m_screen->topWindows()) {
        // The display is the test's own: every window on it is the program's
        // (the title of a language other than English is not read here).
        if (window.rect.width() > widest.rect.width())
            widest = window;
    }
    return widest;
}

bool TestExitUnmute::linkUnits(QString *why)
{
    QElapsedTimer clock;
    clock.start();
    int questions = 0;
    while (clock.elapsed() < 120000) {
        const bool bothLinked = std::all_of(m_units.begin(), m_units.end(), [](const Unit &unit) {
            return unit.device->levelIntervalTenths() > 0;
        });
        if (bothLinked)
            return true;
        m_screen->grab();
        if (syncBoxShown(*m_screen)) {
            // "Sync Devices": OK, which has the keyboard.
            m_screen->key(QStringLiteral("Return"));
            sleepMs(700);
            continue;
        }
        const QPoint choices = findRetainChoice(*m_screen);
        if (!choices.isNull()) {
            const QPoint chosen = findChosenChoice(*m_screen, choices);
            if (!chosen.isNull()) {
                ++questions;
                m_screen->click(chosen.x(), chosen.y());
                sleepMs(700);
                continue;
            }
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
        sleepMs(200);
    }
    *why =
        QStringLiteral("the units were not linked within 120 s (%1 link questions answered)").arg(questions);
    return false;
}

bool TestExitUnmute::chooseMenu(const QList<MenuClick> &clicks)
{
    const XScreen::TopWindow window = mainWindow();
    if (window.id == 0)
        return false;
    for (const MenuClick &click : clicks) {
        const QPoint at = window.rect.topLeft() + click.at;
        if (click.openAt.isNull()) {
            m_screen->click(at.x(), at.y());
            continue;
        }
        // A click the window took before it was ready is given again.
        const QPoint open = window.rect.topLeft() + click.openAt;
        const bool opened = waitUntil(
            [&] {
                m_screen->click(at.x(), at.y());
                return waitUntil(
                    [&] {
                        m_screen->grab();
                        return m_screen->pixel(open.x(), open.y()) == ChoiceWhite;
                    },
                    3000);
            },
            20000);
        if (!opened)
            return false;
    }
    return true;
}

bool TestExitUnmute::answerQuestions(const QProcess &program, int count)
{
    QList<unsigned long> answered;
    while (answered.size() < count) {
        XScreen::TopWindow question;
        const bool asked = waitUntil(
            [&] {
                if (program.state() == QProcess::NotRunning)
                    return true;
                const XScreen::TopWindow main = mainWindow();
                for (const XScreen::TopWindow &window : m_screen->topWindows()) {
                    if (questionKindOf(window.rect) && window.rect.intersects(main.rect) &&
                        !answered.contains(window.id)) {
                        question = window;
                        return true;
                    }
                }
                return false;
            },
            30000);
        if (!asked)
            return false;
        if (question.id == 0)
            return true;
        // Laid out and drawn before it takes a click.
        sleepMs(300);
        const QPoint ok = question.rect.bottomLeft() + questionKindOf(question.rect)->goOn;
        m_screen->click(ok.x(), ok.y());
        answered << question.id;
        // Gone before the next one is looked for.
        const bool gone = waitUntil(
            [&] {
                const QList<XScreen::TopWindow> shown = m_screen->topWindows();
                return program.state() == QProcess::NotRunning ||
                       std::none_of(shown.begin(), shown.end(),
                                    [&](const XScreen::TopWindow &w) { return w.id == question.id; });
            },
            10000);
        if (!gone)
            return false;
    }
    return true;
}

qint64 TestExitUnmute::mainWindowProcess() const
{
    const XScreen::TopWindow window = mainWindow();
    if (window.id == 0)
        return 0;
    Display *display = XOpenDisplay(m_display.toLocal8Bit().constData());
    if (!display)
        return 0;
    qint64 pid = 0;
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window.id, XInternAtom(display, "_NET_WM_PID", False), 0, 1, False,
                           XA_CARDINAL, &type, &format, &items, &after, &data) == Success &&
        data && items == 1 && format == 32)
        pid = static_cast<qint64>(*reinterpret_cast<unsigned long *>(data));
    if (data)
        XFree(data);
    XCloseDisplay(display);
    return pid;
}

bool TestExitUnmute::sendWindowClose(unsigned long window)
{
    Display *display = XOpenDisplay(m_display.toLocal8Bit().constData());
    if (!display)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return sent != 0;
}

void TestExitUnmute::mutedOutputsPlayOnceTheProgramHasEnded_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("File > Exit") << QStringLiteral("menu");
    QTest::newRow("the window's close button") << QStringLiteral("close");
    QTest::newRow("another language") << QStringLiteral("language");
}

void TestExitUnmute::mutedOutputsPlayOnceTheProgramHasEnded()
{
    QFETCH(QString, how);
    startUnits();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString project = writeProject(folder.path());
    QVERIFY2(!project.isEmpty(), "the project of the two units was not written");
    QDir().mkpath(folder.filePath(QStringLiteral("data")));
    QDir().mkpath(folder.filePath(QStringLiteral("home")));
    QDir().mkpath(folder.filePath(QStringLiteral("run")));
    QFile::setPermissions(folder.filePath(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("HOME"), folder.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.filePath(QStringLiteral("run")));
    env.insert(QStringLiteral("SPL_SSDP_ST"), TestNetwork::searchTarget());
    env.remove(QStringLiteral("SPECTRALL_DATA_DIR"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(SPECTRALL_EXECUTABLE),
                  {QStringLiteral("--data-dir"), folder.filePath(QStringLiteral("data")),
                   QStringLiteral("--loopback-only"), project});
    QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
    const qint64 firstProcess = program.processId();
    auto stopProgram = qScopeGuard([&program] {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    });

    QString why;
    QVERIFY2(linkUnits(&why), qPrintable(why));
    DeviceEmulator &weak = *m_units.at(1).device;
    DeviceEmulator &strong = *m_units.at(0).device;
    QVERIFY2(waitUntil([&] { return weak.isMuted(QStringLiteral("1")); }, 30000),
             "the group muted the weaker receiver");
    QVERIFY(!strong.isMuted(QStringLiteral("1")));

    if (how == QLatin1String("menu")) {
        QVERIFY2(chooseMenu({{FileMenuAt, FileMenuOpenAt}, {FileExitAt, QPoint()}}),
                 "File > Exit not reached");
    } else if (how == QLatin1String("close")) {
        const XScreen::TopWindow window = mainWindow();
        QVERIFY2(window.id != 0, "no main window to close");
        QVERIFY(sendWindowClose(window.id));
    } else {
        QVERIFY2(chooseMenu({{SystemMenuAt, SystemMenuOpenAt},
                             {SystemLanguageAt, LanguageMenuOpenAt},
                             {LanguageJapaneseAt, QPoint()}}),
                 "System > Language > Japanese not reached");
    }
    // Whether to close the project without saving; for another language,
    // whether to restart, then whether to save the project first.
    QVERIFY2(answerQuestions(program, how == QLatin1String("language") ? 2 : 1),
             "the program neither asked what it asks before it ends nor ended");
    const bool ended = waitUntil([&program] { return program.state() == QProcess::NotRunning; }, 60000);
    const QString output = QString::fromLocal8Bit(program.readAll());
    QVERIFY2(ended,
             qPrintable(QStringLiteral("the program did not end; its output:\n") + output.right(3000)));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    if (how == QLatin1String("language")) {
        // The program restarted itself: the new one (which opens no project)
        // is ended too.
        QCOMPARE(program.exitCode(), 12);
        qint64 restarted = 0;
        QVERIFY2(waitUntil(
                     [&] {
                         restarted = mainWindowProcess();
                         return restarted > 0 && restarted != firstProcess;
                     },
                     120000),
                 "the program did not start again");
        ::kill(static_cast<pid_t>(restarted), SIGTERM);
        QVERIFY2(waitUntil([restarted] { return ::kill(static_cast<pid_t>(restarted), 0) != 0; }, 30000),
                 "the program started again did not end");
    }
    // The program has gone: what the units hold now is what it left.
    QVERIFY2(!weak.isMuted(QStringLiteral("1")),
             qPrintable(QStringLiteral("the output the group muted is still muted once the program has ended "
                                       "(the mutes the unit received: %1)")
                            .arg(mutesReceived(weak))));
    QVERIFY(!strong.isMuted(QStringLiteral("1")));
}

QTEST_MAIN(TestExitUnmute)
#include "tst_exitunmute.moc"
