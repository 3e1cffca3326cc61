#pragma once

#include "files/projectfilestamp.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

class DataManager;
class QThreadPool;
class QTimer;

// The project's file jobs: opening and saving with the file work on a worker
// thread of their own, and the project's unchanged state (the digest of what
// it was when it was last made new, opened or saved). Owned by the data
// manager, which forwards its callers' calls and emits the signals; it lives
// on the main thread, where the project's records are read, applied and taken.
class ProjectFileJobs : public QObject
{
    Q_OBJECT

public:
    // Longest wait at destruction for the file worker's jobs (a save being
    // written); one still running then finishes on its own thread, its
    // answer no longer posted (end).
    static constexpr int StopMs = 10000;
    // Longest a turn of the event loop spends reading an opened project's
    // records (open): the window keeps answering meanwhile.
    static constexpr int ProjectOpenSliceMs = 30;
    // After a save of a text this large, the memory its objects took is
    // given back to the system at once.
    static constexpr qint64 LargeSaveBytes = 8LL * 1024 * 1024;
    // The same for taking the project whole on this thread (the opened one
    // as the unchanged one, the project for a change check): a turn of it
    // follows the screens' own turns, and after an open it shares the
    // window's frames with the making of the opened project's rows.
    static constexpr int UnchangedSnapshotSliceMs = 5;

    explicit ProjectFileJobs(DataManager &manager);
    ~ProjectFileJobs() override;

    // The file worker: one thread, jobs in order. Other file reads of the
    // data manager run on it too.
    QThreadPool *worker() const { return m_worker; }
    // At the data manager's destruction: waits StopMs at most for the file
    // jobs, then leaves the ones still running to finish on their own.
    void end();

    // Whether the project differs from what it was when it was last made new,
    // opened or saved (its file contents, the saving date and time aside).
    // Waits for a save still being written.
    bool isChanged() const;
    // The same question without waiting here: once the file jobs asked
    // before have ended (a save still being written included), the project
    // is taken a slice of units per turn of the event loop and its digest
    // compared on the file worker;
    // projectChangeKnown(request, changed) follows. Returns the request's number.
    quint64 checkChanged();
    // Takes the project as it is now as the unchanged one.
    void markUnchanged();
    // What was written (digest) is the unchanged project.
    void takeAsUnchanged(const QByteArray &digest);
    // The same as importProject and exportProject with the file work on a
    // worker thread, one job after another in the order asked: the file is
    // read and parsed there, its records are read here a slice per turn of
    // the event loop and applied in the turn after the last
    // (projectFileOpened), or the
    // project is taken here and its text built and written there
    // (projectFileSaved, only once the file is complete on disk).
    // A save with newName writes the project under that name and renames the
    // open project only once the file is on disk. The end of a save (path,
    // name) applies only to the project it wrote: after a new project or an
    // opening meanwhile it changes nothing but the file.
    // A save that may not overwrite a file changed on disk (overwriteChanged
    // false) first looks at the file: when another program wrote or replaced
    // it since this program last read or wrote it, nothing is written and
    // projectFileChangedOnDisk(fileName) follows (with projectFileSaved(false)).
    void open(const QString &fileName);
    void save(const QString &fileName, const QString &newName, bool overwriteChanged = true);
    // The file at path is, as this program now knows it, stamp (read or
    // written here). Safe on any thread.
    void rememberFileStamp(const QString &path, const ProjectFileStamp &stamp);
    // Whether the file at path differs from the one this program last read
    // or wrote there (false when it knows none, or there is no file now).
    // Safe on any thread.
    bool changedOnDisk(const QString &path) const;
    // Whether an open or save is still under way (projectFileWorkChanged).
    bool isRunning() const { return m_fileJobs > 0; }
    // Changes whenever the project is replaced (new or opened).
    quint64 generation() const { return m_generation; }
    // The project was replaced (made new, or opened): a save that ends finds
    // out it wrote another project, and an open asked before is overtaken.
    void projectReplaced();
    // Whether an open is under way: the project is not yet in place
    // (projectOpeningChanged).
    bool isOpening() const { return m_openJobs > 0; }
    // Blocks until every file job has ended (their results not yet applied).
    void waitForDone();

private:
    DataManager &m_manager;
    // Digest of the project's contents when it was last made new, opened or
    // saved; made on the file worker.
    std::shared_future<QByteArray> m_unchangedDigest;
    QThreadPool *m_worker = nullptr;
    // What the jobs post to this object goes through this, which a job keeps
    // and this object leaves at the end (end).
    struct Answers;
    std::shared_ptr<Answers> sharedAnswers();
    std::shared_ptr<Answers> m_answers;
    // Opens whose file was read and parsed, oldest first: the first one's
    // records are read a slice per turn of the event loop (stepOpening), the
    // others wait for it, so that they are applied in the order asked. An
    // open overtaken by a later open or a new project (m_openTicket) ends
    // without being applied.
    struct Opening;
    std::deque<std::shared_ptr<Opening>> m_openings;
    void stepOpening();
    // The next step of the first opening in a later turn (m_openingTimer).
    void nextOpeningStep();
    QTimer *m_openingTimer = nullptr;
    void endOpening(bool opened);
    void finishOpening();
    // The project as the file writes it, taken a slice of units per turn of
    // the event loop (at most UnchangedSnapshotSliceMs each), the rest of the
    // project in the last one; then done with it. Snapshots asked while one
    // is taken follow it in order. Should the project be replaced meanwhile
    // (generation), followsNewProject takes the new one from the start;
    // otherwise nothing is taken and done gets null at once.
    struct Snapshot;
    std::deque<std::shared_ptr<Snapshot>> m_snapshots;
    // Runs the next slice of the first snapshot.
    QTimer *m_snapshotTimer = nullptr;
    void takeProjectInSlices(bool followsNewProject, const std::function<void(const QJsonObject *)> &done);
    void stepSnapshot();
    // markUnchanged for the end of an opening, in slices; the digest job is
    // started in the last one, then done. The project in place meanwhile is
    // the opened one (the busy box holds the window).
    void takeUnchangedProjectInSlices(const std::function<void()> &done);
    int m_fileJobs = 0;
    int m_openJobs = 0;
    quint64 m_changeChecks = 0;
    // Counts the saves asked (save).
    quint64 m_saveRequests = 0;
    // Changes whenever the project is replaced (new or opened): a save that
    // ends finds out whether the project it wrote is still the open one.
    quint64 m_generation = 0;
    // Changes with every open asked and every new project: only the opening
    // that holds the latest is applied, the project asked for last stays.
    quint64 m_openTicket = 0;
    // The project files as this program last read or wrote them, by path:
    // read on the file worker, written there and on this thread. A save's job
    // holds them too: a job held back past this object's end still finds them.
    struct KnownStamps
    {
        std::mutex lock;
        QHash<QString, ProjectFileStamp> stamps; // guarded by lock
        void remember(const QString &path, const ProjectFileStamp &stamp);
        bool changedOnDisk(const QString &path);
    };
    const std::shared_ptr<KnownStamps> m_knownStamps = std::make_shared<KnownStamps>();
};
