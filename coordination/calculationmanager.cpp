/*
 * Runs calculation requests and reports their results by signals. The execute slots that take
 * model objects build a value-only CalcRequest on the main thread and queue it to the manager's
 * own thread, where executeCalcRequest runs the engine, emits the result and then an end signal. A
 * stop can come from another thread while the engine works, so the state, the stop flag and the
 * busy window are atomic. That window is a range of serial numbers and tells later which queued
 * requests were made during a run. A refused request still gets its end signal.
 */
#include "calculationmanager.h"

#include "calcsnapshotbuilder.h"
#include "channellist.h"
#include "common/frequencyunits.h"
#include "common/threadhandoff.h"
#include "common/trace.h"
#include "common/tracewarning.h"
#include "coordinationglobals.h"
#include "devicelibrary.h"
#include "ktcalclistener.h"
#include "taglist.h"
#include "usersettingfrequency.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <climits>
#include <limits>

namespace {

// Stands in m_busyUntil while a run goes on and its last serial is not known yet; issued serials
// lie below it.
const quint64 kOpenEnd = std::numeric_limits<quint64>::max();

int rangeKhz(double mhz)
{
    const qint64 value = FrequencyUnits::mhzToKhz(mhz);
    return static_cast<int>(std::max<qint64>(-1, std::min<qint64>(value, INT_MAX)));
}

// Numbers the request and takes the quick-check flag into it; the flag is
// cleared, so that it marks this request only.
void stamp(CalcRequest &request)
{
    request.quickCheck = STOP_CALC_FROM_QUICK_CHECK.exchange(false);
    request.serial = CalcRequest::issueSerial();
}

const char *kindName(CalcRequest::Kind kind)
{
    switch (kind) {
    case CalcRequest::Coordination:
        return "coordination";
    case CalcRequest::CoordinationHistory:
        return "coordination of a history";
    case CalcRequest::CheckFrequencies:
        return "frequency check";
    case CalcRequest::MaximumChannels:
        return "maximum number of channels";
    default:
        return "none";
    }
}

} // namespace

// The engine clears its stop flag when a run starts; a stop that came just
// before that is repeated at the first answer.
class CalculationManager::StopListener : public ktcalc::KtCalcListener
{
public:
    explicit StopListener(CalculationManager &manager)
        : m_manager(manager)
    {}
    void solutionImproved(int placedChannels, double elapsedMs) override
    {
        Q_UNUSED(placedChannels);
        Q_UNUSED(elapsedMs);
        if (m_manager.m_stopRequested.load())
            m_manager.m_calculator->requestStop();
    }

private:
    CalculationManager &m_manager;
};

CalculationManager::CalculationManager(QObject *parent)
    : QObject(parent)
    , m_calculator(new ktcalc::KtCalculator)
    , m_listener(new StopListener(*this))
{
    registerMetaTypes();
    m_calculator->setListener(m_listener.get());
}

// Detaches the listener first, so the engine is never left holding a pointer to a destroyed
// listener, whichever member goes first.
CalculationManager::~CalculationManager()
{
    m_calculator->setListener(nullptr);
}

void CalculationManager::registerMetaTypes()
{
    // Queued signals and slots copy their arguments by registered type, so these have to be known
    // before the first cross-thread call. Registering twice does no harm, which lets
    // initialCalculationManager repeat it.
    qRegisterMetaType<CalcRequest>("CalcRequest");
    qRegisterMetaType<std::vector<ktcalc::AllocatedFrequency>>("std::vector<ktcalc::AllocatedFrequency>");
    qRegisterMetaType<ChannelList *>("ChannelList*");
    qRegisterMetaType<TagList *>("TagList*");
    qRegisterMetaType<DeviceLibrary *>("DeviceLibrary*");
    qRegisterMetaType<UserSettingFrequency *>("UserSettingFrequency*");
}

// ---- Requests, built on the main thread ----

CalcRequest CalculationManager::prepareExecCoordination(ChannelList *channelList, TagList *tagList,
                                                        DeviceLibrary *deviceLibrary, bool isTXIM,
                                                        UserSettingFrequency *settings)
{
    // Reads model objects, so it must run on the thread that owns them. Channels pass the tag
    // filter first and the band filter second, and only values end up in the request.
    CalcRequest request;
    request.kind = CalcRequest::Coordination;
    request.txIm = isTXIM;
    const CalcSnapshotBuilder builder(deviceLibrary);
    request.input = builder.build(
        builder.channelsWithBand(CalcSnapshotBuilder::channelsToCalculate(channelList, tagList)),
        CalcSnapshotBuilder::storedConditions(settings), CalcSnapshotBuilder::Switches::current(), isTXIM);
    stamp(request);
    return request;
}

CalcRequest CalculationManager::prepareExecCoordinationHistory(DeviceLibrary *deviceLibrary, bool isTxsImCalc,
                                                               UserSettingFrequency *settings,
                                                               int indexHistory)
{
    CalcRequest request;
    request.kind = CalcRequest::CoordinationHistory;
    request.txIm = isTxsImCalc;
    request.historyIndex = indexHistory;
    const QList<Channel *> channels =
        settings ? settings->getChannelListFlowFilterTag(indexHistory) : QList<Channel *>();
    const History *history = settings ? settings->getHistoryRunning(indexHistory) : nullptr;
    const CalcSnapshotBuilder builder(deviceLibrary);
    request.input =
        builder.build(builder.channelsWithBand(channels), CalcSnapshotBuilder::historyConditions(history),
                      CalcSnapshotBuilder::Switches::current(), isTxsImCalc);
    stamp(request);
    return request;
}

CalcRequest CalculationManager::prepareCheckFrequencies(ChannelList *channelList, TagList *tagList,
                                                        DeviceLibrary *deviceLibrary, bool isTXIM,
                                                        UserSettingFrequency *settings)
{
    CalcRequest request;
    request.kind = CalcRequest::CheckFrequencies;
    request.txIm = isTXIM;
    // Unlike a coordination this leaves out channelsWithBand: nothing is placed here, so channels
    // without a band stay in and are passed on without a profile.
    request.input = CalcSnapshotBuilder(deviceLibrary)
                        .build(CalcSnapshotBuilder::channelsToCalculate(channelList, tagList),
                               CalcSnapshotBuilder::storedConditions(settings),
                               CalcSnapshotBuilder::Switches::current(), isTXIM);
    stamp(request);
    return request;
}

CalcRequest CalculationManager::prepareMaximumNumberOfChannel(DeviceLibrary *deviceLibrary, int idManu,
                                                              int idModel, int idBand, double freqStart,
                                                              double freqEnd, UserSettingFrequency *settings)
{
    CalcRequest request;
    request.kind = CalcRequest::MaximumChannels;
    request.txIm = true;
    const CalcSnapshotBuilder builder(deviceLibrary);
    request.bandFound = builder.bandProfileById(idManu, idModel, idBand, request.band);
    request.rangeStartKhz = rangeKhz(freqStart);
    request.rangeEndKhz = rangeKhz(freqEnd);
    // No channels are passed; the input only carries the conditions and switches, while the band
    // travels in request.band. An unknown band leaves bandFound false and is refused later, in
    // executeCalcRequest.
    request.input = builder.build({}, CalcSnapshotBuilder::storedConditions(settings),
                                  CalcSnapshotBuilder::Switches::current(), true);
    stamp(request);
    return request;
}

// Works at once on the caller's thread with an engine of its own, so it neither disturbs a run on
// m_calculator nor shows up in isBusy. Null settings give a default result.
ktcalc::KtCalculator::Blocking CalculationManager::blockingOfHistory(DeviceLibrary *deviceLibrary,
                                                                     UserSettingFrequency *settings,
                                                                     int indexHistory)
{
    if (!settings)
        return ktcalc::KtCalculator::Blocking();
    const QList<Channel *> channels = settings->getChannelListFlowFilterTag(indexHistory);
    const History *history = settings->getHistoryRunning(indexHistory);
    const ktcalc::CalcInput input = CalcSnapshotBuilder(deviceLibrary)
                                        .build(channels, CalcSnapshotBuilder::historyConditions(history),
                                               CalcSnapshotBuilder::Switches::current(), true);
    return ktcalc::KtCalculator().blocking(input);
}

bool CalculationManager::isBusy() const
{
    return m_state.load() == Running;
}

// ---- Slots ----

void CalculationManager::initialCalculationManager()
{
    registerMetaTypes();
    SPL_TRACE << "calculation manager ready";
}

void CalculationManager::executeStopCalc()
{
    const bool quickCheck = STOP_CALC_FROM_QUICK_CHECK.exchange(false);
    int expected = Running;
    // On failure compare_exchange_strong writes the actual state into expected, which the branches
    // below rely on to tell Stopping from Idle.
    if (m_state.compare_exchange_strong(expected, Stopping)) {
        // Set before the engine is asked, so the listener can repeat the stop if the engine clears
        // its own flag as the run starts.
        m_stopRequested = true;
        m_calculator->requestStop();
        // Requests made from now on are no longer refused as busy.
        quint64 open = kOpenEnd;
        // Closes the window only when it is still open. With a run begun at serial 7 and requests
        // 8 and 9 made since, this sets 9: a frequency check numbered 8 or 9 is refused, one
        // numbered 10 is run.
        m_busyUntil.compare_exchange_strong(open, CalcRequest::lastSerial());
        SPL_TRACE << "stop of the running calculation requested";
    } else if (expected == Stopping) {
        m_calculator->requestStop();
        SPL_TRACE << "stop requested again";
    } else {
        SPL_TRACE << "stop requested while no calculation runs";
    }
    // Emitted at once, without waiting for the engine; the stopped run emits its own result and
    // end signal when it returns.
    emitEnd(quickCheck);
}

void CalculationManager::executeResetAlgorithm()
{
    // The order of the test matters: resetRunState is reached only when the state is Idle, and its
    // own false result also counts as a refusal.
    if (m_state.load() != Idle || !m_calculator->resetRunState()) {
        SPL_TRACE << "reset ignored: a calculation is going or a stop is pending";
        return;
    }
    SPL_TRACE << "calculation run state reset";
}

void CalculationManager::executeCalcMaximumNumberOfChannel(DeviceLibrary *deviceLibrary, int idManu,
                                                           int idModel, int idBand, double freqStart,
                                                           double freqEnd, UserSettingFrequency *settings)
{
    // Model objects belong to the main thread, so a call arriving on another thread may not read
    // them. It is answered through refuse, and the quick-check flag is consumed so that it does
    // not stick to a later request.
    if (!onModelThread()) {
        qWarning("CalculationManager: a request with model objects reached the calculation thread; "
                 "it is answered without being run");
        refuse(CalcRequest::MaximumChannels, STOP_CALC_FROM_QUICK_CHECK.exchange(false));
        return;
    }
    submit(
        prepareMaximumNumberOfChannel(deviceLibrary, idManu, idModel, idBand, freqStart, freqEnd, settings));
}

void CalculationManager::executeCalcExecCoordination(ChannelList *channelList, TagList *tagList,
                                                     DeviceLibrary *deviceLibrary, bool isTXIM,
                                                     UserSettingFrequency *settings)
{
    if (!onModelThread()) {
        qWarning("CalculationManager: a request with model objects reached the calculation thread; "
                 "it is answered without being run");
        refuse(CalcRequest::Coordination, STOP_CALC_FROM_QUICK_CHECK.exchange(false));
        return;
    }
    // The snapshot is taken here, before the slot returns; later edits of the model do not reach
    // the queued request.
    submit(prepareExecCoordination(channelList, tagList, deviceLibrary, isTXIM, settings));
}

void CalculationManager::executeCalcExecCoordinationHistory(DeviceLibrary *deviceLibrary, bool isTxsImCalc,
                                                            UserSettingFrequency *settings, int indexHistory)
{
    if (!onModelThread()) {
        qWarning("CalculationManager: a request with model objects reached the calculation thread; "
                 "it is answered without being run");
        refuse(CalcRequest::CoordinationHistory, STOP_CALC_FROM_QUICK_CHECK.exchange(false));
        return;
    }
    submit(prepareExecCoordinationHistory(deviceLibrary, isTxsImCalc, settings, indexHistory));
}

void CalculationManager::executeCalcCheckFrequencies(ChannelList *channelList, TagList *tagList,
                                                     DeviceLibrary *deviceLibrary, bool isTXIM,
                                                     UserSettingFrequency *settings)
{
    if (!onModelThread()) {
        qWarning("CalculationManager: a request with model objects reached the calculation thread; "
                 "it is answered without being run");
        refuse(CalcRequest::CheckFrequencies, STOP_CALC_FROM_QUICK_CHECK.exchange(false));
        return;
    }
    submit(prepareCheckFrequencies(channelList, tagList, deviceLibrary, isTXIM, settings));
}

void CalculationManager::executeCalcRequest(const CalcRequest &request)
{
    if (request.kind == CalcRequest::None) {
        SPL_TRACE << "empty calculation request ignored";
        return;
    }
    // Coordinations are never refused as busy; they wait their turn in the queue.
    const bool refusedWhenBusy =
        request.kind == CalcRequest::CheckFrequencies || request.kind == CalcRequest::MaximumChannels;
    // The serial decides, not the state: a request queued during a run gets here only after that
    // run has ended and the state is Idle again.
    if (refusedWhenBusy && madeWhileBusy(request.serial)) {
        qCDebug(splTraceCategory, "Other process is running!");
        refuse(request.kind, request.quickCheck);
        return;
    }
    if (request.kind == CalcRequest::MaximumChannels && !request.bandFound) {
        SPL_TRACE << "maximum number of channels: no model configuration for the identifiers";
        refuse(request.kind, request.quickCheck);
        return;
    }

    SPL_TRACE << "calculation started: " << kindName(request.kind) << ", " << request.input.channels.size()
              << " channels";
    beginRun();
    std::vector<ktcalc::AllocatedFrequency> result;
    int count = 0;
    switch (request.kind) {
    case CalcRequest::Coordination:
    case CalcRequest::CoordinationHistory:
        result = m_calculator->coordinate(request.input);
        break;
    case CalcRequest::CheckFrequencies:
        result = m_calculator->checkFrequencies(request.input);
        break;
    case CalcRequest::MaximumChannels:
        count = m_calculator->maximumChannels(request.input, request.band, request.rangeStartKhz,
                                              request.rangeEndKhz);
        break;
    default:
        break;
    }
    // Read before endRun, because once the state is Idle a call of executeResetAlgorithm may reset
    // the engine.
    const ktcalc::KtCalculator::Status status = m_calculator->lastStatus();
    endRun();

    if (status == ktcalc::KtCalculator::Stopped)
        SPL_TRACE << "calculation stopped, partial result: " << kindName(request.kind);
    else if (status == ktcalc::KtCalculator::InvalidInput)
        SPL_WARN << "calculation failed: " << kindName(request.kind) << ": "
                 << QString::fromStdString(m_calculator->lastError());
    else
        SPL_TRACE << "calculation finished: " << kindName(request.kind);

    // The result goes out even after a stop, as a partial one, or after invalid input. The end
    // signal is emitted last, so the result is on its way before the run is reported as over.
    switch (request.kind) {
    case CalcRequest::Coordination:
    case CalcRequest::CoordinationHistory:
        emit execCoordinationResult(result);
        break;
    case CalcRequest::CheckFrequencies:
        emit checkFrequencyResult(result);
        break;
    case CalcRequest::MaximumChannels:
        emit maxChannelResult(count);
        break;
    default:
        break;
    }
    emitEnd(request.quickCheck);
}

// ---- Helpers ----

bool CalculationManager::onModelThread() const
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void CalculationManager::submit(const CalcRequest &request)
{
    // The request is captured by value, so it outlives this call; the queued connection runs it
    // later on the thread the manager lives in.
    QMetaObject::invokeMethod(this,
                              ThreadHandOff::handedOver([this, request]() { executeCalcRequest(request); }),
                              Qt::QueuedConnection);
}

void CalculationManager::refuse(CalcRequest::Kind kind, bool quickCheck)
{
    SPL_TRACE << "request not run: " << kindName(kind);
    // Callers waiting for a count get 0; the other kinds get no result signal, only the end
    // signal.
    if (kind == CalcRequest::MaximumChannels)
        emit maxChannelResult(0);
    emitEnd(quickCheck);
}

void CalculationManager::emitEnd(bool quickCheck)
{
    if (quickCheck)
        emit finishedExecuteStopCalcForQuickcheck();
    else
        emit finishedExecuteStopCalc();
}

bool CalculationManager::madeWhileBusy(quint64 serial) const
{
    // Start excluded, end included: with 7 and 9, serials 8 and 9 were made during the run, 7 and
    // 10 were not. The window outlives the run, which is what lets queued requests be tested
    // against it.
    return serial > m_busyFrom.load() && serial <= m_busyUntil.load();
}

// The state is set last because executeStopCalc acts on Running alone. Set earlier, a stop could
// raise m_stopRequested and close the window, only for the lines here to undo both.
void CalculationManager::beginRun()
{
    m_stopRequested = false;
    m_busyUntil = kOpenEnd;
    // Requests already queued when the run starts count as made before it: with 5 starting and 6
    // queued, the window opens after 6.
    m_busyFrom = CalcRequest::lastSerial();
    m_state = Running;
}

void CalculationManager::endRun()
{
    quint64 open = kOpenEnd;
    // Leaves an end set by executeStopCalc as it is, so requests made between the stop and this
    // point are not counted as busy.
    m_busyUntil.compare_exchange_strong(open, CalcRequest::lastSerial());
    m_state = Idle;
}
