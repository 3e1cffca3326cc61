#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>
#include <QVariantMap>

#include "journeydesktop.h"

#include <atomic>
#include <memory>
#include <thread>

class DataFolderLock;
class ProjectHandOver;
class QProcess;
class AppController;
class ApplicationStartup;
class JourneyEmulator;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;
class QTimer;

// The program under test, published to QML as "program". start() runs the
// program's own start-up in the test's QML engine: a controller as main()
// makes it (the command-line arguments included), published as
// "appController", then the splash document, which initialises the
// controller and loads the main window. The data folder is a temporary
// folder of this run, kept across restarts.
//
// It also collects every QML warning and error of the run; a journey fails
// on any of them (allowWarning() lets an expected one through).
class JourneyProgram : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
    Q_PROPERTY(QString dataFolder READ dataFolder CONSTANT)
    Q_PROPERTY(QString tempFolder READ tempFolder CONSTANT)
    Q_PROPERTY(QObject *controller READ controller NOTIFY runningChanged)
    // The next start loads the documents into a QML engine of their own, as
    // main() does, instead of the test's: the test's running function then
    // no longer keeps the program's scarce values (grabbed images) alive.
    Q_PROPERTY(bool ownEngine MEMBER m_ownEngine)

public:
    JourneyProgram(ApplicationStartup *application, JourneyEmulator *emulator, QObject *parent = nullptr);
    ~JourneyProgram() override;

    void setEngine(QQmlEngine *engine);
    void addWarning(const QString &text);

    bool isRunning() const { return m_splash != nullptr; }
    QString dataFolder() const { return m_data.path(); }
    QString tempFolder() const { return m_temp.path(); }
    QObject *controller() const;

    // Starts the program with these command-line arguments (without the
    // program name). False when it is running already or the arguments are refused.
    Q_INVOKABLE bool start(const QStringList &arguments = QStringList());
    // Closes every document and destroys the controller.
    Q_INVOKABLE void stop();
    Q_INVOKABLE bool restart(const QStringList &arguments = QStringList());

    // The main window (once loaded), the splash document.
    Q_INVOKABLE QObject *mainWindow() const;
    Q_INVOKABLE QObject *splash() const { return m_splash; }
    // Every visible top-level window of the program, the test's own excluded.
    Q_INVOKABLE QVariantList windows() const;

    // Objects under root (null: every window of the program) by objectName,
    // and visible items whose "text" is text; onlyVisible drops hidden items.
    Q_INVOKABLE QVariantList findAllByName(const QString &objectName, QObject *root = nullptr,
                                           bool onlyVisible = false) const;
    Q_INVOKABLE QVariantList findAllByText(const QString &text, QObject *root = nullptr,
                                           bool onlyVisible = true) const;
    // The window an item is shown in (a window: itself).
    Q_INVOKABLE QObject *windowOf(QObject *item) const;
    // Makes the item's window the active one (keys go there).
    Q_INVOKABLE void activate(QObject *item);
    // Whether the item's window is the one keys go to (a window counts as
    // active while a hidden transient child of it still holds the focus).
    Q_INVOKABLE bool hasKeyFocus(QObject *item) const;
    // Built with a sanitizer: the program runs several times slower, so a
    // bound on how long the main thread may be busy tells nothing there.
    Q_INVOKABLE bool sanitized() const;
    // How many times longer than its own processor time a piece of work
    // takes on this machine now (1 on a quiet one, about 2 with another
    // busy process on every core, at most 16): what a bound set for a quiet
    // machine is multiplied by. Measured at its first call (a few short
    // pieces, the most of them) and kept.
    Q_INVOKABLE double slowness();
    // Whether an item and all its ancestors are visible, in a visible window.
    Q_INVOKABLE bool isShown(QObject *object) const;
    // The colour the screen shows at (x, y), whatever window is on top there
    // ("#rrggbb"; "" when the screen cannot be read).
    Q_INVOKABLE QString screenColorAt(int x, int y) const;

    // ---- The display as a window manager and a user's hands see it ----
    // The window manager that manages the runner's display ("": none; see
    // SPECTRALL_JOURNEY_WM in tests/journeys/CMakeLists.txt).
    Q_INVOKABLE QString windowManager();
    // The program's visible windows in the window manager's stacking order,
    // bottom to top (windows it does not manage left out).
    Q_INVOKABLE QVariantList stackingOrder();
    // The program's window the window manager holds active (null: none of
    // the program's).
    Q_INVOKABLE QObject *activeWindow();
    // The program's window a window tells the window manager it belongs to
    // (its WM_TRANSIENT_FOR; null: none, or no window of the program).
    Q_INVOKABLE QObject *transientOwner(QObject *window);
    // Another client's request for another size of the program's window
    // (width and height in the window's own units); the window manager and
    // the program answer it as they answer any such request.
    Q_INVOKABLE bool resizeOnScreen(QObject *window, qreal width, qreal height);
    // A click of the left button at (x, y) of the item, through the X server
    // (the window manager sees it as it sees a user's); false when the point
    // is not on the screen or the server cannot be reached.
    Q_INVOKABLE bool screenClick(QObject *item, qreal x, qreal y);
    // Keys through the X server, to wherever its keyboard focus is: the
    // characters of text (Latin-1), or one named key (Qt.Key_Tab ...).
    Q_INVOKABLE bool screenType(const QString &text);
    Q_INVOKABLE bool screenKey(int key);
    // The pointer presses the program's windows got from the X server so
    // far (one blocked by a modal box included): a click through the server
    // has reached the program, and the window manager has had it first.
    Q_INVOKABLE int pointerPresses() const { return m_desktop.pointerPresses(); }

    // ---- Drag and drop ----
    // The program drags with a platform drag, which runs until the mouse is
    // released. Arms a drop: once the next drag of the program runs, the
    // mouse moves onto (x, y) of target and is released there. Gives up
    // after timeoutMs without a drag.
    Q_INVOKABLE void dropOn(QObject *target, qreal x, qreal y, int timeoutMs = 5000);
    // Arms a drop after a walk: once the next drag of the program runs, the
    // mouse goes to each point in turn ({target, x, y}, in the target's
    // coordinates) a few pixels per step, letting the program draw between
    // steps, and is released on the last one. The points are taken where
    // their targets are when the drag starts, as a hand aims at what it saw.
    Q_INVOKABLE void dropAlong(const QVariantList &points, int timeoutMs = 5000);
    // Whether the armed drop was carried out (false while it waits).
    Q_INVOKABLE bool dropDone() const { return m_dropDone; }

    // ---- Files: a relative name is taken in the data folder ----
    Q_INVOKABLE QString dataPath(const QString &name) const;
    Q_INVOKABLE QString tempPath(const QString &name) const;
    Q_INVOKABLE bool writeFile(const QString &path, const QString &text) const;
    Q_INVOKABLE QString readFile(const QString &path) const;
    Q_INVOKABLE bool fileExists(const QString &path) const;
    Q_INVOKABLE bool removeFile(const QString &path) const;
    // Makes the folder and the folders it lies in.
    Q_INVOKABLE bool makeFolder(const QString &path) const;
    Q_INVOKABLE QStringList listFolder(const QString &path) const;
    // Makes a named pipe (FIFO): opening it for reading waits for a writer.
    Q_INVOKABLE bool makeFifo(const QString &path) const;
    // Makes path a symbolic link to target (kept as written).
    Q_INVOKABLE bool makeLink(const QString &target, const QString &path) const;
    // What path itself is, links not followed: "missing", "link", "fifo",
    // "file", "folder" or "other".
    Q_INVOKABLE QString entryKind(const QString &path) const;
    // Whether something has the FIFO open for reading (or waits in the open
    // for a writer); such a reader is let go, with nothing to read.
    Q_INVOKABLE bool releaseFifoReader(const QString &path) const;

    // Another program holding data.db: an exclusive transaction on a
    // connection of its own (the file is made when missing). Released by
    // releaseDataFile() and by stop().
    Q_INVOKABLE bool holdDataFile();
    Q_INVOKABLE void releaseDataFile();
    // What data.db holds, read as another program reads it: the rows of a
    // SELECT (values bound to its ? marks in order), each a list of its
    // columns; an empty list when the file cannot be read.
    Q_INVOKABLE QVariantList readDataFile(const QString &select,
                                          const QVariantList &values = QVariantList()) const;

    // ---- The file dialog (a widget dialog under this application) ----
    Q_INVOKABLE bool fileDialogShown() const;
    Q_INVOKABLE QString fileDialogFolder() const;
    // The texts of the open file dialog's visible push buttons (Open/Save, Cancel).
    Q_INVOKABLE QStringList fileDialogButtons() const;
    // Name and date of each entry the open file dialog lists, as its detail
    // view shows them ("name\tdate").
    Q_INVOKABLE QStringList fileDialogDates() const;
    // Types the text character by character into the focused window as a
    // keyboard layout or input method gives characters no key names: key
    // events carrying the character only (any character, Japanese too).
    Q_INVOKABLE bool typeCharacters(const QString &text);
    // Types the path into the open file dialog's name field and accepts it (Open/Save).
    Q_INVOKABLE bool typeIntoFileDialog(const QString &path);
    // The same for a name that exists already: the dialog's question whether
    // to replace it is answered Yes, as the user would.
    Q_INVOKABLE bool typeIntoFileDialogReplacing(const QString &path);
    Q_INVOKABLE bool cancelFileDialog();

    // ---- Warnings ----
    Q_INVOKABLE void allowWarning(const QString &pattern);

    // ---- Timing of the program's unit traffic (for this run; 0: the default) ----
    // replyTimeoutMs: how long a command waits for its reply; idleTimeoutMs:
    // when an unused command connection is closed; presenceCheckMs and
    // presenceSilenceMs: how often linked units are checked and after how
    // long a quiet unit is asked whether it is still there.
    Q_INVOKABLE void setUnitTiming(int replyTimeoutMs, int idleTimeoutMs, int presenceCheckMs,
                                   int presenceSilenceMs);
    // Requests of the program still waiting for an answer of the unit at
    // address (of every unit when empty): 0 once a query chain has ended.
    // With a command word, only the requests of that word are counted.
    Q_INVOKABLE int pendingReplies(const QString &address = QString(), const QString &word = QString()) const;
    // A slow disk: the program's background project saves wait before
    // writing until released (at most timeoutMs); also released by stop().
    Q_INVOKABLE void holdProjectWrites(int timeoutMs);
    Q_INVOKABLE void releaseProjectWrites();
    // A full disk: while on, every file the program writes whole (projects,
    // exports) fails as on a full disk; false when the system cannot make
    // one. Also switched off by stop().
    Q_INVOKABLE bool setDiskFull(bool full);
    // The warnings since the last call (allowed ones left out).
    Q_INVOKABLE QStringList takeWarnings();

    // ---- Another start of the program ----
    // Starts the built program as a process of its own on this run's data
    // folder and scope (loopback only, offscreen), with arguments, as a
    // second start from the file manager does; false when it did not start.
    Q_INVOKABLE bool startSecondCopy(const QStringList &arguments);
    // The second copy: { running, exitCode, crashed, output } (its standard
    // output and error).
    Q_INVOKABLE QVariantMap secondCopy() const;
    // The restarts the program asked for (a change of language): none is
    // started, the program goes on.
    Q_INVOKABLE int restartsAsked() const { return m_restartsAsked; }

    // ---- Freezes of the main thread ----
    // Starts (again) to watch the main thread's event loop: a timer of a few
    // milliseconds notes the longest time between two of its turns.
    Q_INVOKABLE void watchStalls();
    // Since watchStalls(): the longest time without a turn, { wallMs, cpuMs,
    // cpuAtMs, userMs, userSysMs, userWallMs, userProbeMs, userAtMs }: on the
    // clock and in the main thread's own processor time, and when the turn of
    // the longest processor time ended (ms since the epoch); then the turn of
    // the longest user time (the program's own work, which neither a busy
    // machine nor the kernel's memory reclaim charged to the thread
    // stretches): its system time, its time on the clock, how late a probe
    // thread's 1 ms sleeps came at most meanwhile (the machine's slowness),
    // and when it ended. Ends the watch.
    // The time the test's own searches of the windows took (findAllByName,
    // findAllByText, windows) is not counted: no user waits for them.
    Q_INVOKABLE QVariantMap longestStall();

signals:
    void runningChanged();

private:
    double m_slowness = 0;
    JourneyDesktop m_desktop;
    // The program's visible window with that X window id (null: none).
    QObject *programWindow(quint64 id) const;
    void onInitialized();
    void onDropTick();
    bool programDragRuns() const;
    void giveUpDrag(bool dragging);
    QString resolve(const QString &path) const;

    ApplicationStartup *m_application = nullptr;
    JourneyEmulator *m_emulator = nullptr;
    QQmlEngine *m_engine = nullptr;
    bool m_ownEngine = false;
    // The program's own engine while it runs with one.
    QQmlEngine *m_programEngine = nullptr;
    QTemporaryDir m_data;
    QTemporaryDir m_temp;
    QPointer<AppController> m_controller;
    QObject *m_splash = nullptr;
    // As main() holds them while the program runs.
    std::unique_ptr<DataFolderLock> m_folderLock;
    std::unique_ptr<ProjectHandOver> m_handOver;
    QProcess *m_secondCopy = nullptr;
    QByteArray m_secondCopyOutput;
    int m_restartsAsked = 0;
    QStringList m_warnings;
    QList<QRegularExpression> m_allowed;
    QPointer<QObject> m_dropTarget;
    QPointF m_dropPoint;
    QTimer *m_dropTimer = nullptr;
    int m_dropTicksLeft = 0;
    bool m_dropDone = false;
    // The walk of dropAlong: its points, the next one, the pointer's place.
    struct WalkPoint
    {
        QPointer<QQuickItem> target;
        QPointF point;
        QPointer<QQuickWindow> window; // where the point is when the drag starts
        QPoint scene;
    };
    QList<WalkPoint> m_walk;
    int m_walkNext = -1;
    QPoint m_walkAt;
    QPointer<QQuickWindow> m_walkWindow;
    QTimer *m_walkTimer = nullptr;
    void onWalkTick();
    void onStallTick();
    QTimer *m_stallTimer = nullptr;
    qint64 m_stallWallNs = 0;
    qint64 m_stallCpuNs = 0;
    qint64 m_longestWallNs = 0;
    qint64 m_longestCpuNs = 0;
    // When the turn of the longest processor time ended (ms since the epoch).
    qint64 m_longestCpuAtMs = 0;
    qint64 m_stallUserNs = 0;
    qint64 m_stallSysNs = 0;
    // The turn of the longest user time: its user, system and clock time,
    // the probe's longest lateness in it, when it ended.
    qint64 m_longestUserNs = 0;
    qint64 m_longestUserSysNs = 0;
    qint64 m_longestUserWallNs = 0;
    qint64 m_longestUserProbeNs = 0;
    qint64 m_longestUserAtMs = 0;
    // The probe of the machine's slowness: a thread that sleeps 1 ms again
    // and again and notes how late it wakes (the longest since the last tick).
    void startProbe();
    void stopProbe();
    std::thread m_probe;
    std::atomic<bool> m_probeRuns{false};
    std::atomic<qint64> m_probeLateNs{0};
    // The searches' own time since the last tick, left out of the turn.
    mutable qint64 m_searchWallNs = 0;
    mutable qint64 m_searchCpuNs = 0;
    mutable qint64 m_searchUserNs = 0;
    friend class SearchTime;
};
