// The project's file jobs: opening and saving on the file worker, and the
// project's unchanged state.

#include "projectfilejobs.h"

#include "common/constants.h"
#include "common/parallelslices.h"
#include "common/threadhandoff.h"
#include "common/trace.h"
#include "common/tracewarning.h"
#include "datamanager.h"
#include "files/filemanager.h"
#include "files/projectcontents.h"
#include "files/projectobjectreading.h"
#include "files/projectunittexts.h"
#include "files/projectwriter.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "storage/projectproperties.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QThreadPool>
#include <QTimer>
#include <QVector>
#include <algorithm>

#include <future>
#include <memory>
#include <mutex>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

ProjectFileJobs::ProjectFileJobs(DataManager &manager)
    : QObject(&manager)
    , m_manager(manager)
    , m_worker(new QThreadPool(this))
{
    m_worker->setMaxThreadCount(1);
    std::promise<QByteArray> noDigest;
    noDigest.set_value(QByteArray());
    m_unchangedDigest = noDigest.get_future().share();
}

ProjectFileJobs::~ProjectFileJobs() = default;

namespace {
std::shared_future<QByteArray> readyDigest(const QByteArray &digest)
{
    std::promise<QByteArray> promise;
    promise.set_value(digest);
    return promise.get_future().share();
}
} // namespace

void ProjectFileJobs::takeAsUnchanged(const QByteArray &digest)
{
    m_unchangedDigest = readyDigest(digest);
}

void ProjectFileJobs::projectReplaced()
{
    ++m_generation;
    ++m_openTicket;
}

// A job's answer is posted to the manager's thread only while the manager
// lives: a job that outlives it (a save on a stalled disk, past the wait at
// destruction) finishes its own work and its answer goes nowhere.
struct ProjectFileJobs::Answers
{
    template <typename F>
    void post(F &&answer)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (owner)
            QMetaObject::invokeMethod(owner, ThreadHandOff::handedOver(std::forward<F>(answer)),
                                      Qt::QueuedConnection);
    }

    std::mutex mutex;
    ProjectFileJobs *owner = nullptr; // guarded by mutex
};

std::shared_ptr<ProjectFileJobs::Answers> ProjectFileJobs::sharedAnswers()
{
    if (!m_answers) {
        m_answers = std::make_shared<Answers>();
        m_answers->owner = this;
    }
    return m_answers;
}

void ProjectFileJobs::end()
{
    const bool ended = m_worker->waitForDone(StopMs);
    if (m_answers) {
        const std::lock_guard<std::mutex> lock(m_answers->mutex);
        m_answers->owner = nullptr;
    }
    // Answers posted before and not yet run go with it.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    if (ended)
        return;
    // The file is replaced only once its whole text is on disk (a temporary
    // file renamed): a save cut by the process exit leaves the previous file
    // as it was. The worker is not destroyed with this object, which would
    // wait for it without a bound.
    SPL_WARN << "a project file job (a save or an open) did not end within " << StopMs
             << " ms; it goes on by itself and its result is not applied";
    m_worker->setParent(nullptr);
}

bool ProjectFileJobs::isChanged() const
{
    return ProjectWriter::projectDigest(m_manager.convertProjectToJson()) != m_unchangedDigest.get();
}

quint64 ProjectFileJobs::checkChanged()
{
    const quint64 request = ++m_changeChecks;
    const std::shared_ptr<Answers> answers = sharedAnswers();
    // First the file jobs asked before: a save ends in the project it wrote
    // (its name included) before the project is taken.
    m_worker->start(ThreadHandOff::handedOver([this, answers, request] {
        answers->post([this, answers, request] {
            // Taken here, where the records live, a slice of units per
            // turn; the digest is the worker's.
            takeProjectInSlices(true, [this, answers, request](const QJsonObject *project) {
                const std::shared_future<QByteArray> unchanged = m_unchangedDigest;
                m_worker->start(
                    ThreadHandOff::handedOver([this, answers, request, project = *project, unchanged] {
                        const bool changed = ProjectWriter::projectDigest(project) != unchanged.get();
                        answers->post([this, request, changed] {
                            emit m_manager.projectChangeKnown(request, changed);
                        });
                    }));
            });
        });
    }));
    return request;
}

void ProjectFileJobs::markUnchanged()
{
    // The project is taken here; its digest is made on the file worker.
    const QJsonObject project = m_manager.convertProjectToJson();
    auto promise = std::make_shared<std::promise<QByteArray>>();
    m_unchangedDigest = promise->get_future().share();
    m_worker->start(ThreadHandOff::handedOver(
        [promise, project] { promise->set_value(ProjectWriter::projectDigest(project)); }));
}

void ProjectFileJobs::waitForDone()
{
    m_worker->waitForDone();
}

void ProjectFileJobs::KnownStamps::remember(const QString &path, const ProjectFileStamp &stamp)
{
    const std::lock_guard<std::mutex> guard(lock);
    stamps.insert(path, stamp);
}

bool ProjectFileJobs::KnownStamps::changedOnDisk(const QString &path)
{
    ProjectFileStamp known;
    {
        const std::lock_guard<std::mutex> guard(lock);
        known = stamps.value(path);
    }
    const ProjectFileStamp now = ProjectFileStamp::of(path);
    return known.isValid() && now.isValid() && now != known;
}

void ProjectFileJobs::rememberFileStamp(const QString &path, const ProjectFileStamp &stamp)
{
    m_knownStamps->remember(path, stamp);
}

bool ProjectFileJobs::changedOnDisk(const QString &path) const
{
    return m_knownStamps->changedOnDisk(path);
}

void ProjectFileJobs::save(const QString &fileName, const QString &newName, bool overwriteChanged)
{
    SPL_TRACE << "saveProjectInBackground " << fileName;
    // The project as it is now; later edits belong to the next save.
    QJsonObject project = m_manager.convertProjectToJson();
    if (!newName.isNull()) {
        QJsonObject properties = project.value(QStringLiteral("project_properties")).toObject();
        QJsonObject information = properties.value(QStringLiteral("project_information")).toObject();
        information.insert(QStringLiteral("project_name"), newName);
        properties.insert(QStringLiteral("project_information"), information);
        project.insert(QStringLiteral("project_properties"), properties);
    }
    const quint64 generation = m_generation;
    const quint64 request = ++m_saveRequests;
    const std::shared_future<QByteArray> before = m_unchangedDigest;
    auto promise = std::make_shared<std::promise<QByteArray>>();
    m_unchangedDigest = promise->get_future().share();
    ++m_fileJobs;
    emit m_manager.projectFileWorkChanged();
    const std::shared_ptr<Answers> answers = sharedAnswers();
    // The job holds the only copy of the project object, and lets it go
    // before it gives the memory back.
    auto held = std::make_shared<QJsonObject>(std::move(project));
    project = QJsonObject();
    const std::shared_ptr<KnownStamps> stamps = m_knownStamps;
    m_worker->start(ThreadHandOff::handedOver([this, answers, held, before, promise, fileName, newName,
                                               generation, request, overwriteChanged, stamps] {
        int failure = FileManager::writeFailedOther;
        QString systemText;
        FileManager::waitWhileProjectWritesHeld();
        // Another program's file is not overwritten unasked.
        // (Held back, the job may outlive this object: it reads nothing of it
        // but what it holds, until the answer it posts.)
        if (!overwriteChanged && stamps->changedOnDisk(fileName)) {
            *held = QJsonObject();
            promise->set_value(before.get());
            answers->post([this, fileName] {
                SPL_WARN << "saveProjectInBackground: " << fileName
                         << " changed on disk since it was read; not written, the user is asked";
                emit m_manager.projectFileChangedOnDisk(fileName);
                emit m_manager.projectFileSaved(false, fileName);
                --m_fileJobs;
                emit m_manager.projectFileWorkChanged();
            });
            return;
        }
        qint64 bytes = 0;
        bool written = false;
        QByteArray digest;
        {
            const QJsonObject saved = std::exchange(*held, QJsonObject());
            written = FileManager::writeWholeFile(
                fileName,
                [&saved, &bytes](const FileManager::PieceWriter &put) {
                    return ProjectWriter::writeProjectText(saved, [&put, &bytes](const QByteArray &piece) {
                        bytes += piece.size();
                        return put(piece);
                    });
                },
                &failure, &systemText);
            // What was written is the unchanged project; a failed save changes nothing.
            if (written) {
                digest = ProjectWriter::projectDigest(saved);
                stamps->remember(fileName, ProjectFileStamp::of(fileName));
            }
        }
        promise->set_value(written ? digest : before.get());
#if defined(__GLIBC__)
        // A large project's object and its digest's copies lie free in the
        // allocator now, which gives their pages back only when asked.
        if (bytes >= LargeSaveBytes)
            malloc_trim(0);
#endif
        answers->post([this, fileName, newName, written, failure, systemText, generation, request, digest] {
            // A project made new or opened since is not the one written.
            const bool sameProject = generation == m_generation;
            if (!written) {
                SPL_WARN << "saveProjectInBackground: not written " << fileName << " " << systemText;
                emit m_manager.projectFileNotSaved(fileName, failure, systemText);
            } else if (sameProject) {
                g_CurrentProjectFile = fileName;
                if (!newName.isNull()) {
                    m_manager.projectPropertiesRunning()->setProjectname(newName);
                    m_manager.projectProperties()->setProjectname(newName);
                    emit m_manager.projectNamedBySave();
                }
                // The end of an open may have taken the project as the
                // unchanged one since this save was asked, before the
                // name above: what was written stays the unchanged
                // project, unless a later save is under way.
                if (request == m_saveRequests)
                    m_unchangedDigest = readyDigest(digest);
            } else {
                SPL_TRACE << "saveProjectInBackground: written " << fileName << " for a project closed since";
            }
            emit m_manager.projectFileSaved(written && sameProject, fileName);
            --m_fileJobs;
            emit m_manager.projectFileWorkChanged();
        });
    }));
}

// One open between the worker's read and the apply.
struct ProjectFileJobs::Opening
{
    QString fileName;
    quint64 ticket = 0;
    int readResult = FileManager::fileErrorOpen;
    QJsonObject root;
    qint64 unitsCut = 0;    // left out of root's device list by the read
    ProjectFileStamp stamp; // the file as it was read
    // root's units, kept as text until the reading reaches them.
    ProjectUnitTexts units;
    // Made on the main thread, as the records read into it (declared before
    // the reading, which refers to it).
    std::unique_ptr<ProjectContents> contents;
    std::unique_ptr<ProjectObjectReading> reading;
    // The records are all read: the next turn applies them.
    bool read = false;
};

void ProjectFileJobs::open(const QString &fileName)
{
    SPL_TRACE << "openProjectInBackground " << fileName;
    ++m_fileJobs;
    ++m_openJobs;
    emit m_manager.projectFileWorkChanged();
    if (m_openJobs == 1)
        emit m_manager.projectOpeningChanged();
    const quint64 ticket = ++m_openTicket;
    const std::shared_ptr<Answers> answers = sharedAnswers();
    m_worker->start(ThreadHandOff::handedOver([this, answers, fileName, ticket] {
        auto opening = std::make_shared<Opening>();
        opening->fileName = fileName;
        opening->ticket = ticket;
        // Before the read: a file changed while it is read differs from it.
        opening->stamp = ProjectFileStamp::of(fileName);
        opening->readResult = FileManager::readCheckedRoot(fileName, FileManager::idProject, opening->root,
                                                           &opening->unitsCut, &opening->units);
        answers->post([this, opening] {
            m_openings.push_back(opening);
            if (m_openings.size() == 1)
                stepOpening();
        });
    }));
}

void ProjectFileJobs::stepOpening()
{
    if (m_openings.empty())
        return;
    const std::shared_ptr<Opening> opening = m_openings.front();
    if (opening->ticket != m_openTicket) {
        // A new project or another open was asked since: that one stays.
        SPL_TRACE << "the opening of " << opening->fileName << " was overtaken; not applied";
        endOpening(false);
        return;
    }
    if (opening->readResult != FileManager::fileReadSuccess) {
        m_manager.fileManager()->reportReadFailure(FileManager::idProject, opening->readResult,
                                                   opening->root);
        endOpening(false);
        return;
    }
    if (opening->read) {
        // The unchanged project is taken in a turn of its own (endOpening).
        m_manager.applyProjectContents(opening->fileName, *opening->contents,
                                       opening->reading->tagsNotAdded(), opening->reading->valuesDropped(),
                                       false, opening->unitsCut);
        rememberFileStamp(opening->fileName, opening->stamp);
        endOpening(true);
        return;
    }
    if (!opening->reading) {
        m_manager.fileManager()->setDeviceLibrary(m_manager.deviceLibrary());
        opening->contents = std::make_unique<ProjectContents>();
        opening->reading = std::make_unique<ProjectObjectReading>(m_manager.fileManager(), opening->root,
                                                                  *opening->contents, &opening->units);
    }
    const ProjectObjectReading::Step step = opening->reading->step(ProjectOpenSliceMs);
    if (step == ProjectObjectReading::Failed) {
        // Nothing read is applied: the open project stays as it was.
        if (opening->units.refusedUnit() >= 0)
            SPL_WARN << "not a JSON object: " << opening->fileName << " (its unit "
                     << opening->units.refusedUnit() << ")";
        SPL_WARN << "project refused: " << opening->fileName;
        emit m_manager.errorFromFileManager(FileManager::idProject, FileManager::fileErrorData);
        endOpening(false);
        return;
    }
    // The rest, or the apply of what was read, in a later turn: input and
    // painting come in between.
    opening->read = step == ProjectObjectReading::Done;
    if (opening->read) {
        // Every record is read: the parsed file goes now, on the worker
        // where it was made, before the opened project is applied and taken
        // as the unchanged one, so that the two are never held together.
        // Its one large block goes straight back to the system; what else
        // lies free is given back once the open is over.
        m_worker->start(ThreadHandOff::handedOver(
            [parsed = std::exchange(opening->root, QJsonObject())]() mutable { parsed = QJsonObject(); }));
    }
    nextOpeningStep();
}

void ProjectFileJobs::nextOpeningStep()
{
    if (!m_openingTimer) {
        // Once the event loop has nothing else to do (a posted call would
        // run the slices back to back).
        m_openingTimer = new QTimer(this);
        m_openingTimer->setSingleShot(true);
        m_openingTimer->setInterval(0);
        connect(m_openingTimer, &QTimer::timeout, this, &ProjectFileJobs::stepOpening);
    }
    m_openingTimer->start();
}

void ProjectFileJobs::endOpening(bool opened)
{
    std::shared_ptr<Opening> opening = m_openings.front();
    m_openings.pop_front();
    opening->reading.reset();
    opening->contents.reset();
    opening->units.clear();
    // The parsed file is let go on the worker, where it was made. Letting it
    // go holds the allocator for a while (a 1,000-unit file: tens of
    // milliseconds): after an open that took the file, only once the open
    // is over, or this thread's slices of the open would stand waiting.
    const auto parsed = std::make_shared<QJsonObject>(std::exchange(opening->root, {}));
    const auto letGo = [this, parsed] {
        m_worker->start(ThreadHandOff::handedOver([root = std::exchange(*parsed, {})]() mutable {
            root = QJsonObject();
#if defined(__GLIBC__)
            // The file's tens of megabytes lie free in the worker's
            // arena, which the allocator does not trim by itself: their
            // pages go back to the system now, not at the next check
            // of the freed memory.
            malloc_trim(0);
#endif
        }));
    };
    opening.reset();
    emit m_manager.projectFileOpened(opened);
    if (opened) {
        // The screens have re-read the project; the next turns take it as the
        // unchanged one, and only then the open is over. The first of them
        // once the event loop has nothing else to do: the opened project is
        // painted first.
        auto *next = new QTimer(this);
        next->setSingleShot(true);
        connect(next, &QTimer::timeout, this, [this, letGo, next] {
            next->deleteLater();
            takeUnchangedProjectInSlices([this, letGo] {
                letGo();
                finishOpening();
            });
        });
        next->start(0);
        return;
    }
    letGo();
    finishOpening();
}

struct ProjectFileJobs::Snapshot
{
    quint64 generation = 0;
    bool followsNewProject = false;
    // The units as they stood when the snapshot began, and those converted.
    QList<Device *> devices;
    QJsonArray units;
    std::function<void(const QJsonObject *)> done;
};

void ProjectFileJobs::takeProjectInSlices(bool followsNewProject,
                                          const std::function<void(const QJsonObject *)> &done)
{
    auto snapshot = std::make_shared<Snapshot>();
    snapshot->generation = m_generation;
    snapshot->followsNewProject = followsNewProject;
    snapshot->devices = m_manager.deviceList()->getDevices();
    snapshot->done = done;
    if (!m_snapshotTimer) {
        // The next slice once the event loop has nothing else to do: input,
        // painting and timers come first (a posted call would run the slices
        // back to back).
        m_snapshotTimer = new QTimer(this);
        m_snapshotTimer->setSingleShot(true);
        m_snapshotTimer->setInterval(0);
        connect(m_snapshotTimer, &QTimer::timeout, this, [this] {
            if (!m_snapshots.empty())
                stepSnapshot();
        });
    }
    m_snapshots.push_back(snapshot);
    // The first slice at once, unless an earlier snapshot is being taken.
    if (m_snapshots.size() == 1)
        stepSnapshot();
}

void ProjectFileJobs::stepSnapshot()
{
    const std::shared_ptr<Snapshot> snapshot = m_snapshots.front();
    const auto finish = [this, &snapshot](const QJsonObject *project) {
        m_snapshots.pop_front();
        // done may ask for a snapshot of its own: it follows the others.
        snapshot->done(project);
        if (!m_snapshots.empty())
            m_snapshotTimer->start();
    };
    if (snapshot->generation != m_generation) {
        if (!snapshot->followsNewProject) {
            // Replaced meanwhile: the new project took its own unchanged state.
            finish(nullptr);
            return;
        }
        snapshot->generation = m_generation;
        snapshot->devices.clear();
    }
    if (m_manager.deviceList()->getDevices() != snapshot->devices) {
        // Units added or removed meanwhile: taken again from the start.
        snapshot->devices = m_manager.deviceList()->getDevices();
        snapshot->units = QJsonArray();
    }
    QElapsedTimer clock;
    clock.start();
    const int count = snapshot->devices.size();
    int index = snapshot->units.size();
    // A few units at a time, side by side as a whole conversion does; at
    // least one batch a turn, so that the snapshot always moves on.
    constexpr int batch = 32;
    QVector<QJsonObject> converted(batch);
    const QList<Device *> &devices = snapshot->devices;
    while (index < count) {
        const int end = std::min(count, index + batch);
        QJsonObject *out = converted.data();
        runInParallelSlices(end - index, 16, [out, &devices, index](int begin, int stop) {
            for (int i = begin; i < stop; ++i)
                out[i] = devices.at(index + i)->convertDeviceToJsonObject(true);
        });
        for (int i = 0; i < end - index; ++i)
            snapshot->units.append(converted.at(i));
        index = end;
        if (clock.elapsed() >= UnchangedSnapshotSliceMs)
            break;
    }
    if (index < count) {
        m_snapshotTimer->start();
        return;
    }
    // The rest of the project is small: taken here with the units converted.
    const QJsonObject project = m_manager.convertProjectToJson(&snapshot->units);
    finish(&project);
}

void ProjectFileJobs::takeUnchangedProjectInSlices(const std::function<void()> &done)
{
    takeProjectInSlices(false, [this, done](const QJsonObject *project) {
        if (project) {
            auto promise = std::make_shared<std::promise<QByteArray>>();
            m_unchangedDigest = promise->get_future().share();
            m_worker->start(ThreadHandOff::handedOver([promise, project = *project] {
                promise->set_value(ProjectWriter::projectDigest(project));
            }));
        }
        done();
    });
}

void ProjectFileJobs::finishOpening()
{
    --m_fileJobs;
    --m_openJobs;
    emit m_manager.projectFileWorkChanged();
    if (m_openJobs == 0)
        emit m_manager.projectOpeningChanged();
    if (!m_openings.empty())
        nextOpeningStep();
}
