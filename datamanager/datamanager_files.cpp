// Project opening and saving.

#include "datamanager.h"

#include "common/constants.h"
#include "common/parallelslices.h"
#include "common/threadhandoff.h"
#include "common/trace.h"
#include "common/tracewarning.h"
#include "coordination/coordinationglobals.h"
#include "coordination/usersettingfrequency.h"
#include "files/filemanager.h"
#include "files/projectcontents.h"
#include "files/projectobjectreading.h"
#include "files/projectunittexts.h"
#include "files/projectwriter.h"
#include "model/channellist.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/multipointlst.h"
#include "model/pagelist.h"
#include "model/tag.h"
#include "model/taglist.h"
#include "storage/databasemanager.h"
#include "storage/preferenceinfor.h"
#include "storage/projectproperties.h"

#include <QJsonDocument>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>

#include <future>
#include <memory>
#include <mutex>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The access flags in one of the three states the General tab offers: full
// editing (nothing else ticked), limit mode with the Device List (and the
// Monitor), Monitor only. A file written by hand may hold any mix.
void keepAccessStateReachable(PreferenceInfor *preferences)
{
    if (preferences->editFunction() != 0) {
        preferences->setEditFunction(1);
        preferences->setDeviceList(0);
        preferences->setMonitor(0);
        return;
    }
    preferences->setDeviceList(preferences->deviceList() != 0 ? 1 : 0);
    preferences->setMonitor(1);
}

} // namespace

void DataManager::copyProjectProperties(ProjectProperties *target, const ProjectProperties *source)
{
    if (!target || !source)
        return;
    target->setProjectname(source->projectname());
    target->setCustomername(source->customername());
    target->setVenuename(source->venuename());
    target->setVenuestreetaddress(source->venuestreetaddress());
    target->setVenuecity(source->venuecity());
    target->setVenuestate(source->venuestate());
    target->setVenuepostalcode(source->venuepostalcode());
    target->setVenuecountry(source->venuecountry());
    target->setVenuephone(source->venuephone());
    target->setVenuefax(source->venuefax());
    target->setVenueemail(source->venueemail());
    target->setPocname(source->pocname());
    target->setPocaddress(source->pocaddress());
    target->setPocphone1(source->pocphone1());
    target->setPocphone2(source->pocphone2());
    target->setPocfax(source->pocfax());
    target->setPocemail(source->pocemail());
    target->setNotes(source->notes());
}

void DataManager::newProject()
{
    SPL_TRACE << "newProject in datamanager";
    // The groups of the project that goes decide no more: what they muted
    // plays again before its units go.
    releaseMultiPointMutes();
    // The project's units and channel-list channels go; nothing keeps
    // referring to them (datamanager_project.cpp).
    releaseProjectUnits();
    m_tagList->setTagList({});
    m_userSettingFrequency->clearUserSettingFrequency();

    m_deviceList->setAndFilterTags(true);
    m_channelList->setAndFilterTagsChannelList(true);
    m_andFilterTagsMonitor = true;

    const ProjectProperties fresh;
    copyProjectProperties(m_projectProperties, &fresh);
    copyProjectProperties(m_projectPropertiesRunning, &fresh);

    m_dataBaseManager->resetPreferenceInfo();

    // The screens may still hold the old pages; they go from the event loop.
    for (PageList *page : qAsConst(m_pageList))
        page->deleteLater();
    m_pageList.clear();
    m_bgImagePath.clear();
    m_bgStyle = 0;
    m_bgColor = false;
    m_orientation = true;
    addFirstMonitorPage();

    m_channelList->resetMultiPoint();
    m_multiPointLst->resetAllMultiPoint();

    g_CurrentProjectFile.clear();
    ++m_projectGeneration;
    ++m_projectOpenTicket;
    markProjectUnchanged();
}

namespace {
std::shared_future<QByteArray> readyDigest(const QByteArray &digest)
{
    std::promise<QByteArray> promise;
    promise.set_value(digest);
    return promise.get_future().share();
}
} // namespace

// A job's answer is posted to the manager's thread only while the manager
// lives: a job that outlives it (a save on a stalled disk, past the wait at
// destruction) finishes its own work and its answer goes nowhere.
struct DataManager::ProjectFileAnswers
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
    DataManager *owner = nullptr; // guarded by mutex
};

std::shared_ptr<DataManager::ProjectFileAnswers> DataManager::projectFileAnswers()
{
    if (!m_projectFileAnswers) {
        m_projectFileAnswers = std::make_shared<ProjectFileAnswers>();
        m_projectFileAnswers->owner = this;
    }
    return m_projectFileAnswers;
}

void DataManager::endProjectFileJobs()
{
    const bool ended = m_projectFileWorker->waitForDone(ProjectFileJobsStopMs);
    if (m_projectFileAnswers) {
        const std::lock_guard<std::mutex> lock(m_projectFileAnswers->mutex);
        m_projectFileAnswers->owner = nullptr;
    }
    if (ended)
        return;
    // The file is replaced only once its whole text is on disk (a temporary
    // file renamed): a save cut by the process exit leaves the previous file
    // as it was. The worker is not destroyed with this object, which would
    // wait for it without a bound.
    SPL_WARN << "a project file job (a save or an open) did not end within " << ProjectFileJobsStopMs
             << " ms; it goes on by itself and its result is not applied";
    m_projectFileWorker->setParent(nullptr);
}

bool DataManager::isProjectChanged() const
{
    return ProjectWriter::projectDigest(convertProjectToJson()) != m_unchangedProjectDigest.get();
}

quint64 DataManager::checkProjectChanged()
{
    const quint64 request = ++m_projectChangeChecks;
    const std::shared_ptr<ProjectFileAnswers> answers = projectFileAnswers();
    // First the file jobs asked before: a save ends in the project it wrote
    // (its name included) before the project is taken.
    m_projectFileWorker->start(ThreadHandOff::handedOver([this, answers, request] {
        answers->post([this, answers, request] {
            // Taken here, where the records live, a slice of units per
            // turn; the digest is the worker's.
            takeProjectInSlices(true, [this, answers, request](const QJsonObject *project) {
                const std::shared_future<QByteArray> unchanged = m_unchangedProjectDigest;
                m_projectFileWorker->start(ThreadHandOff::handedOver([this, answers, request,
                                                                      project = *project, unchanged] {
                    const bool changed = ProjectWriter::projectDigest(project) != unchanged.get();
                    answers->post([this, request, changed] { emit projectChangeKnown(request, changed); });
                }));
            });
        });
    }));
    return request;
}

void DataManager::markProjectUnchanged()
{
    // The project is taken here; its digest is made on the file worker.
    const QJsonObject project = convertProjectToJson();
    auto promise = std::make_shared<std::promise<QByteArray>>();
    m_unchangedProjectDigest = promise->get_future().share();
    m_projectFileWorker->start(ThreadHandOff::handedOver(
        [promise, project] { promise->set_value(ProjectWriter::projectDigest(project)); }));
}

void DataManager::waitForProjectFileJobs()
{
    m_projectFileWorker->waitForDone();
}

QJsonArray DataManager::convertTagListToJson() const
{
    return ProjectWriter::convertTagListToJson(m_tagList);
}

QJsonObject DataManager::convertProjectToJson() const
{
    return convertProjectToJson(nullptr);
}

QJsonObject DataManager::convertProjectToJson(const QJsonArray *units) const
{
    ProjectSources sources;
    sources.deviceObjects = units;
    sources.tagSearchDeviceList = m_deviceList->andFilterTags();
    sources.tagSearchFrequencyCoordination = m_channelList->getAndFilterTagsChannelList();
    sources.tagSearchMonitor = m_andFilterTagsMonitor;
    sources.tagList = m_tagList;
    sources.deviceList = m_deviceList;
    sources.channelList = m_channelList;
    sources.coordination = m_userSettingFrequency;
    sources.preferences = m_dataBaseManager->runningPreferenceInfor();
    sources.projectProperties = m_projectProperties;
    sources.monitorWindow = convertMonitorWindowToJson();
    return ProjectWriter::buildProjectObject(sources);
}

bool DataManager::exportProject(const QString &fileName)
{
    SPL_TRACE << "exportProject " << fileName;
    const QJsonObject project = convertProjectToJson();
    const auto text = [&project](const FileManager::PieceWriter &put) {
        return ProjectWriter::writeProjectText(project, put);
    };
    if (!FileManager::writeWholeFile(fileName, text, nullptr, nullptr)) {
        emit errorFromFileManager(FileManager::idProject, FileManager::fileErrorOpen);
        return false;
    }
    g_CurrentProjectFile = fileName;
    // What was written is the unchanged project.
    m_unchangedProjectDigest = readyDigest(ProjectWriter::projectDigest(project));
    return true;
}

void DataManager::saveProjectInBackground(const QString &fileName, const QString &newName)
{
    SPL_TRACE << "saveProjectInBackground " << fileName;
    // The project as it is now; later edits belong to the next save.
    QJsonObject project = convertProjectToJson();
    if (!newName.isNull()) {
        QJsonObject properties = project.value(QStringLiteral("project_properties")).toObject();
        QJsonObject information = properties.value(QStringLiteral("project_information")).toObject();
        information.insert(QStringLiteral("project_name"), newName);
        properties.insert(QStringLiteral("project_information"), information);
        project.insert(QStringLiteral("project_properties"), properties);
    }
    const quint64 generation = m_projectGeneration;
    const quint64 request = ++m_projectSaveRequests;
    const std::shared_future<QByteArray> before = m_unchangedProjectDigest;
    auto promise = std::make_shared<std::promise<QByteArray>>();
    m_unchangedProjectDigest = promise->get_future().share();
    ++m_projectFileJobs;
    emit projectFileWorkChanged();
    const std::shared_ptr<ProjectFileAnswers> answers = projectFileAnswers();
    // The job holds the only copy of the project object, and lets it go
    // before it gives the memory back.
    auto held = std::make_shared<QJsonObject>(std::move(project));
    project = QJsonObject();
    m_projectFileWorker->start(ThreadHandOff::handedOver([this, answers, held, before, promise, fileName,
                                                          newName, generation, request] {
        int failure = FileManager::writeFailedOther;
        QString systemText;
        FileManager::waitWhileProjectWritesHeld();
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
            if (written)
                digest = ProjectWriter::projectDigest(saved);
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
            const bool sameProject = generation == m_projectGeneration;
            if (!written) {
                SPL_WARN << "saveProjectInBackground: not written " << fileName << " " << systemText;
                emit projectFileNotSaved(fileName, failure, systemText);
            } else if (sameProject) {
                g_CurrentProjectFile = fileName;
                if (!newName.isNull()) {
                    m_projectPropertiesRunning->setProjectname(newName);
                    m_projectProperties->setProjectname(newName);
                    emit projectNamedBySave();
                }
                // The end of an open may have taken the project as the
                // unchanged one since this save was asked, before the
                // name above: what was written stays the unchanged
                // project, unless a later save is under way.
                if (request == m_projectSaveRequests)
                    m_unchangedProjectDigest = readyDigest(digest);
            } else {
                SPL_TRACE << "saveProjectInBackground: written " << fileName << " for a project closed since";
            }
            emit projectFileSaved(written && sameProject, fileName);
            --m_projectFileJobs;
            emit projectFileWorkChanged();
        });
    }));
}

// One open between the worker's read and the apply.
struct DataManager::ProjectOpening
{
    QString fileName;
    quint64 ticket = 0;
    int readResult = FileManager::fileErrorOpen;
    QJsonObject root;
    qint64 unitsCut = 0; // left out of root's device list by the read
    // root's units, kept as text until the reading reaches them.
    ProjectUnitTexts units;
    // Made on the main thread, as the records read into it (declared before
    // the reading, which refers to it).
    std::unique_ptr<ProjectContents> contents;
    std::unique_ptr<ProjectObjectReading> reading;
    // The records are all read: the next turn applies them.
    bool read = false;
};

void DataManager::openProjectInBackground(const QString &fileName)
{
    SPL_TRACE << "openProjectInBackground " << fileName;
    ++m_projectFileJobs;
    ++m_projectOpenJobs;
    emit projectFileWorkChanged();
    if (m_projectOpenJobs == 1)
        emit projectOpeningChanged();
    const quint64 ticket = ++m_projectOpenTicket;
    const std::shared_ptr<ProjectFileAnswers> answers = projectFileAnswers();
    m_projectFileWorker->start(ThreadHandOff::handedOver([this, answers, fileName, ticket] {
        auto opening = std::make_shared<ProjectOpening>();
        opening->fileName = fileName;
        opening->ticket = ticket;
        opening->readResult = FileManager::readCheckedRoot(fileName, FileManager::idProject, opening->root,
                                                           &opening->unitsCut, &opening->units);
        answers->post([this, opening] {
            m_projectOpenings.push_back(opening);
            if (m_projectOpenings.size() == 1)
                stepProjectOpening();
        });
    }));
}

void DataManager::stepProjectOpening()
{
    if (m_projectOpenings.empty())
        return;
    const std::shared_ptr<ProjectOpening> opening = m_projectOpenings.front();
    if (opening->ticket != m_projectOpenTicket) {
        // A new project or another open was asked since: that one stays.
        SPL_TRACE << "the opening of " << opening->fileName << " was overtaken; not applied";
        endProjectOpening(false);
        return;
    }
    if (opening->readResult != FileManager::fileReadSuccess) {
        m_fileManager->reportReadFailure(FileManager::idProject, opening->readResult, opening->root);
        endProjectOpening(false);
        return;
    }
    if (opening->read) {
        // The unchanged project is taken in a turn of its own (endProjectOpening).
        applyProjectContents(opening->fileName, *opening->contents, opening->reading->tagsNotAdded(),
                             opening->reading->valuesDropped(), false, opening->unitsCut);
        endProjectOpening(true);
        return;
    }
    if (!opening->reading) {
        m_fileManager->setDeviceLibrary(m_deviceLibrary);
        opening->contents = std::make_unique<ProjectContents>();
        opening->reading = std::make_unique<ProjectObjectReading>(m_fileManager, opening->root,
                                                                  *opening->contents, &opening->units);
    }
    const ProjectObjectReading::Step step = opening->reading->step(ProjectOpenSliceMs);
    if (step == ProjectObjectReading::Failed) {
        // Nothing read is applied: the open project stays as it was.
        if (opening->units.refusedUnit() >= 0)
            SPL_WARN << "not a JSON object: " << opening->fileName << " (its unit "
                     << opening->units.refusedUnit() << ")";
        SPL_WARN << "project refused: " << opening->fileName;
        emit errorFromFileManager(FileManager::idProject, FileManager::fileErrorData);
        endProjectOpening(false);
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
        m_projectFileWorker->start(ThreadHandOff::handedOver(
            [parsed = std::exchange(opening->root, QJsonObject())]() mutable { parsed = QJsonObject(); }));
    }
    nextProjectOpeningStep();
}

void DataManager::nextProjectOpeningStep()
{
    if (!m_projectOpeningTimer) {
        // Once the event loop has nothing else to do (a posted call would
        // run the slices back to back).
        m_projectOpeningTimer = new QTimer(this);
        m_projectOpeningTimer->setSingleShot(true);
        m_projectOpeningTimer->setInterval(0);
        connect(m_projectOpeningTimer, &QTimer::timeout, this, &DataManager::stepProjectOpening);
    }
    m_projectOpeningTimer->start();
}

void DataManager::endProjectOpening(bool opened)
{
    std::shared_ptr<ProjectOpening> opening = m_projectOpenings.front();
    m_projectOpenings.pop_front();
    opening->reading.reset();
    opening->contents.reset();
    opening->units.clear();
    // The parsed file is let go on the worker, where it was made. Letting it
    // go holds the allocator for a while (a 1,000-unit file: tens of
    // milliseconds): after an open that took the file, only once the open
    // is over, or this thread's slices of the open would stand waiting.
    const auto parsed = std::make_shared<QJsonObject>(std::exchange(opening->root, {}));
    const auto letGo = [this, parsed] {
        m_projectFileWorker->start(ThreadHandOff::handedOver([root = std::exchange(*parsed, {})]() mutable {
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
    emit projectFileOpened(opened);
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
                finishProjectOpening();
            });
        });
        next->start(0);
        return;
    }
    letGo();
    finishProjectOpening();
}

struct DataManager::ProjectSnapshot
{
    quint64 generation = 0;
    bool followsNewProject = false;
    // The units as they stood when the snapshot began, and those converted.
    QList<Device *> devices;
    QJsonArray units;
    std::function<void(const QJsonObject *)> done;
};

void DataManager::takeProjectInSlices(bool followsNewProject,
                                      const std::function<void(const QJsonObject *)> &done)
{
    auto snapshot = std::make_shared<ProjectSnapshot>();
    snapshot->generation = m_projectGeneration;
    snapshot->followsNewProject = followsNewProject;
    snapshot->devices = m_deviceList->getDevices();
    snapshot->done = done;
    if (!m_projectSnapshotTimer) {
        // The next slice once the event loop has nothing else to do: input,
        // painting and timers come first (a posted call would run the slices
        // back to back).
        m_projectSnapshotTimer = new QTimer(this);
        m_projectSnapshotTimer->setSingleShot(true);
        m_projectSnapshotTimer->setInterval(0);
        connect(m_projectSnapshotTimer, &QTimer::timeout, this, [this] {
            if (!m_projectSnapshots.empty())
                stepProjectSnapshot();
        });
    }
    m_projectSnapshots.push_back(snapshot);
    // The first slice at once, unless an earlier snapshot is being taken.
    if (m_projectSnapshots.size() == 1)
        stepProjectSnapshot();
}

void DataManager::stepProjectSnapshot()
{
    const std::shared_ptr<ProjectSnapshot> snapshot = m_projectSnapshots.front();
    const auto finish = [this, &snapshot](const QJsonObject *project) {
        m_projectSnapshots.pop_front();
        // done may ask for a snapshot of its own: it follows the others.
        snapshot->done(project);
        if (!m_projectSnapshots.empty())
            m_projectSnapshotTimer->start();
    };
    if (snapshot->generation != m_projectGeneration) {
        if (!snapshot->followsNewProject) {
            // Replaced meanwhile: the new project took its own unchanged state.
            finish(nullptr);
            return;
        }
        snapshot->generation = m_projectGeneration;
        snapshot->devices.clear();
    }
    if (m_deviceList->getDevices() != snapshot->devices) {
        // Units added or removed meanwhile: taken again from the start.
        snapshot->devices = m_deviceList->getDevices();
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
        m_projectSnapshotTimer->start();
        return;
    }
    // The rest of the project is small: taken here with the units converted.
    const QJsonObject project = convertProjectToJson(&snapshot->units);
    finish(&project);
}

void DataManager::takeUnchangedProjectInSlices(const std::function<void()> &done)
{
    takeProjectInSlices(false, [this, done](const QJsonObject *project) {
        if (project) {
            auto promise = std::make_shared<std::promise<QByteArray>>();
            m_unchangedProjectDigest = promise->get_future().share();
            m_projectFileWorker->start(ThreadHandOff::handedOver([promise, project = *project] {
                promise->set_value(ProjectWriter::projectDigest(project));
            }));
        }
        done();
    });
}

void DataManager::finishProjectOpening()
{
    --m_projectFileJobs;
    --m_projectOpenJobs;
    emit projectFileWorkChanged();
    if (m_projectOpenJobs == 0)
        emit projectOpeningChanged();
    if (!m_projectOpenings.empty())
        nextProjectOpeningStep();
}

bool DataManager::importProject(const QString &fileName)
{
    SPL_TRACE << "importProject " << fileName;
    // The file is read and parsed once; the check reports its own failures.
    QJsonObject root;
    qint64 unitsCut = 0;
    ProjectUnitTexts units;
    const int result =
        FileManager::readCheckedRoot(fileName, FileManager::idProject, root, &unitsCut, &units);
    return applyProjectRoot(fileName, result, std::move(root), unitsCut, &units);
}

bool DataManager::applyProjectRoot(const QString &fileName, int readResult, QJsonObject root, qint64 unitsCut,
                                   ProjectUnitTexts *units)
{
    if (readResult != FileManager::fileReadSuccess) {
        m_fileManager->reportReadFailure(FileManager::idProject, readResult, root);
        return false;
    }
    m_fileManager->setDeviceLibrary(m_deviceLibrary);
    ProjectContents contents;
    const bool read = m_fileManager->importProjectObject(root, contents, units);
    root = QJsonObject();
    if (!read) {
        // Nothing read is applied: the open project stays as it was.
        if (units && units->refusedUnit() >= 0)
            SPL_WARN << "not a JSON object: " << fileName << " (its unit " << units->refusedUnit() << ")";
        SPL_WARN << "project refused: " << fileName;
        emit errorFromFileManager(FileManager::idProject, FileManager::fileErrorData);
        return false;
    }
    applyProjectContents(fileName, contents, m_fileManager->tagsNotAdded(), m_fileManager->valuesDropped(),
                         true, unitsCut);
    return true;
}

void DataManager::applyProjectContents(const QString &fileName, ProjectContents &contents,
                                       const QStringList &notAdded, const QStringList &dropped,
                                       bool markUnchanged, qint64 unitsCut)
{
    const PreferenceInfor *before = m_dataBaseManager->runningPreferenceInfor();
    const int lockInForce = before->password();
    const QString passwordInForce = before->passString(); // the stored hash
    const int editInForce = before->editFunction();
    const int deviceListInForce = before->deviceList();
    const int monitorInForce = before->monitor();

    newProject();
    m_deviceList->setAndFilterTags(contents.tagSearchDeviceList);
    m_channelList->setAndFilterTagsChannelList(contents.tagSearchFrequencyCoordination);
    m_andFilterTagsMonitor = contents.tagSearchMonitor;

    addExclusionFromProject(std::exchange(contents.exclusions, {}));
    addInclusionFromProject(std::exchange(contents.inclusions, {}));
    addUserScanFromProject(std::exchange(contents.userScans, {}), std::exchange(contents.scanPoints, {}),
                           contents.scanStart, contents.scanEnd, contents.scanTime);
    // The points' own step, also when no band of them was kept.
    if (contents.scanStepKhz > 0)
        USER_SCAN_STEP = contents.scanStepKhz / 1000.0;
    // The project's own threshold, not that of a history read after it.
    USER_SCAN_THRESHOLD = contents.userScanThreshold;
    addTVChannelSettingFromProject(std::exchange(contents.tvChannelSettings, {}));
    m_userSettingFrequency->updateTVChannelData();

    copyProjectProperties(m_projectProperties, contents.projectProperties);
    copyProjectProperties(m_projectPropertiesRunning, contents.projectProperties);

    if (contents.preferences) {
        PreferenceInfor *file = contents.preferences;
        if (editInForce == 0) {
            // A file never lifts a lock in force: the lock, its password and
            // what it leaves usable stay as they are until the password is given.
            file->setPassword(lockInForce);
            file->setPassString(passwordInForce);
            file->setEditFunction(editInForce);
            file->setDeviceList(deviceListInForce);
            file->setMonitor(monitorInForce);
        }
        // Otherwise the project's lock becomes the one in force, with its
        // password (kept in its stored form).
        keepAccessStateReachable(file);
        m_dataBaseManager->setPreferenceInfoFromImport(file);
        if (!m_dataBaseManager->storePreferenceInfo())
            SPL_WARN << "importProject: the preferences of the project could not be stored";
    }

    // The file's tags, then the units that carry them (each refreshed from the database).
    QList<QObject *> projectTags;
    for (Tag *tag : contents.tagList->tags())
        projectTags.append(tag);
    m_tagList->setTagList(projectTags);
    const int unitsLeftOut = addDevicesFromFile(std::exchange(contents.devices, {}), unitsCut);

    // After the devices, so that each channel finds its unit.
    addChannelFromProject(std::exchange(contents.channels, {}));
    // After the channels, so that the running plan's new history holds them.
    importInfoForFrequencyPlan(contents.frequencyPlan);
    applyMonitorWindowFromProject(contents);
    updateMultiPointOfDevices();
    updateMultiPointOfChannels();

    // Opened without some of its units: the file is not this project's any
    // more, Save goes to Save As.
    g_CurrentProjectFile = unitsLeftOut > 0 ? QString() : fileName;
    if (markUnchanged)
        markProjectUnchanged();
    if (unitsLeftOut > 0)
        emit projectOpenedCut(unitsLeftOut);
    if (!notAdded.isEmpty())
        emit tagsNotAdded(notAdded.join(QStringLiteral(", ")));
    if (!dropped.isEmpty())
        emit projectValuesDropped(dropped.join(QLatin1Char('\n')));
}
