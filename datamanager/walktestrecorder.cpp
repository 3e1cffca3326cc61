// Walk-test recording: preparing a run from the chosen receiver channel, its
// samples (generated from the level dumps or reported by the unit's body walk
// test), closing it into the result list and the list's chart series.

#include "walktestrecorder.h"

#include "devicevalues.h"

#include "common/trace.h"
#include "coordination/usersettingfrequency.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/devicecomparator.h"
#include "model/monitorsortcomparator.h"
#include "model/plot.h"
#include "model/walktestresult.h"
#include "model/walktestresultcomparator.h"

#include <algorithm>
#include <utility>

namespace {

// Number of steps of the transmit-power tables.
constexpr int TxPowerSteps = 4;
// A run's seconds without a report of its unit: from how many on they are a
// gap in the trace, and how often the unit is asked to lock again.
constexpr int SilentStepsToGap = 2;
constexpr int SilentStepsToRelock = 3;
// The level of a second without a report (the floor of the walk-test levels).
constexpr int NoReportLevel = -120;

using DeviceValues::readInt;

// A new result with every value of source but no samples.
WalkTestResult *withoutSamples(const WalkTestResult *source)
{
    auto *result = new WalkTestResult();
    result->setId(source->id());
    result->setModelName(source->modelName());
    result->setBand(source->band());
    result->setTimeScan(source->timeScan());
    result->setRx(source->rx());
    result->setChannelName(source->channelName());
    result->setFrequency(source->frequency());
    result->setTxPower(source->txPower());
    result->setComments(source->comments());
    result->setIpAddress(source->ipAddress());
    result->setSelect(source->select());
    result->setIsReceiver(source->isReceiver());
    result->setIsPause(source->isPause());
    result->setSquelch(source->squelch());
    result->setSelectedItem(source->selectedItem());
    for (int i = 0; i < source->plotCount(); ++i)
        result->increasePlotCount();
    return result;
}

} // namespace

WalkTestRecorder::WalkTestRecorder(UserSettingFrequency *levels, Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_levels(levels)
    , m_hooks(std::move(hooks))
    , m_current(new WalkTestResult())
{}

WalkTestRecorder::~WalkTestRecorder()
{
    delete m_current;
}

// ---- Receiver choice ----

void WalkTestRecorder::setSelectedDevices(const QList<Device *> &devices)
{
    m_selectedDevices = devices;
}

bool WalkTestRecorder::sortSelectedDevices(int column, bool up)
{
    SPL_TRACE << "sortDeviceOfSelectRx " << m_selectedDevices.size() << " devices, column " << column
              << ", up " << up;
    if (m_selectedDevices.isEmpty())
        return false;
    std::sort(m_selectedDevices.begin(), m_selectedDevices.end(), DeviceComparator(column, up));
    return true;
}

void WalkTestRecorder::clearChosenChannels()
{
    SPL_TRACE << "clearAllSelectedRx";
    for (Device *unit : qAsConst(m_selectedDevices)) {
        if (!unit)
            continue;
        for (Channel *channel : unit->getChannels()) {
            if (channel->selectRx())
                channel->setSelectRx(false);
        }
    }
    m_chosenChannels.clear();
}

QVariant WalkTestRecorder::selectedDevicesVariant() const
{
    if (m_selectedDevices.isEmpty())
        return QString();
    QVariantList list;
    for (Device *unit : m_selectedDevices)
        list.append(QVariant::fromValue(static_cast<QObject *>(unit)));
    return list;
}

void WalkTestRecorder::unitUnlinked(Device *unit)
{
    m_selectedDevices.removeOne(unit);
}

void WalkTestRecorder::unitRemoved(Device *unit)
{
    m_selectedDevices.removeAll(unit);
    for (Channel *channel : unit->getChannels())
        m_chosenChannels.removeAll(channel);
}

void WalkTestRecorder::clearChoice()
{
    m_selectedDevices.clear();
    m_chosenChannels.clear();
}

// ---- The run ----

void WalkTestRecorder::prepareRun()
{
    m_chosenChannels.clear();
    for (Device *unit : qAsConst(m_selectedDevices)) {
        if (!unit)
            continue;
        Channel *chosen = nullptr;
        for (Channel *channel : unit->getChannels()) {
            if (channel->selectRx()) {
                chosen = channel;
                break;
            }
        }
        if (!chosen)
            continue;

        WalkTestResult *result = m_current;
        result->setModelName(unit->modelName());
        result->setBand(unit->bandName());
        int rx = 0;
        if (readInt(chosen->rx(), &rx))
            result->setRx(rx);
        m_deviceSeries = MonitorSortComparator::deviceSeries(unit->modelName());
        result->setChannelName(chosen->channelName());
        result->setFrequency(chosen->frequency());

        // The live RF power is a step number reported by the device; a step
        // outside the table leaves the power as it was.
        const int step = chosen->liveRfPower();
        if (step >= 0 && step < TxPowerSteps) {
            if (m_deviceSeries == 1)
                result->setTxPower(m_txPowerSmaller[step]);
            else if (m_deviceSeries == 0)
                result->setTxPower(m_txPowerLarger[step]);
        } else {
            SPL_TRACE << "walk test: RF power step " << step << " outside the table";
        }

        result->setIpAddress(unit->ipAddress());
        result->setIsReceiver(true);
        if (chosen->squelchAuto()) {
            // The unit's answer for this channel sets the squelch line.
            m_hooks.askSquelch(unit, chosen->rx());
        } else {
            result->setSquelch(chosen->manualThresholdLevel());
            emit squelchChanged(result->squelch(), result->ipAddress());
        }
        ++m_counter;
        result->setId(m_counter);
        m_chosenChannels.append(chosen);
    }
}

void WalkTestRecorder::start()
{
    m_running = true;
    m_lostAtSecond = -1;
    m_backAtSecond = -1;
    m_levels->clearWalkTestDumps();
}

void WalkTestRecorder::stop()
{
    m_running = false;
    m_levels->clearWalkTestDumps();
}

void WalkTestRecorder::addSecond()
{
    // A run whose unit reports its own samples takes no samples of the level
    // notifications besides.
    if (m_reportedSamples) {
        addReportedSecond();
        return;
    }
    Plot *plot = m_levels->addDataWalkTest(m_plotCounter, m_counter);
    m_current->addPlot(plot);
    ++m_plotCounter;
}

void WalkTestRecorder::appendSecond(int antennaA, int antennaB)
{
    // Stamped with the run's own second: a unit's clock starts again after
    // each restart or new lock, and runs on while no run records.
    WalkTestResult *run = m_current;
    auto *plot = new Plot();
    plot->setAntennaA(antennaA);
    plot->setAntennaB(antennaB);
    plot->setTime(m_plotCounter++);
    run->increasePlotCount();
    plot->setId(run->plotCount() + 1);
    run->addPlot(plot);
}

void WalkTestRecorder::resetSilence()
{
    m_silentSteps = 0;
    m_relockWanted = false;
    m_relockAfterBreak = false;
    m_silentSinceMs = -1;
    m_relockAskedMs = -1;
}

void WalkTestRecorder::addReportedSecond()
{
    const QVector<QPair<int, int>> reports = m_reportsSinceStep;
    m_reportsSinceStep.clear();
    if (!m_running) {
        resetSilence();
        return;
    }
    if (!reports.isEmpty()) {
        // One sample a second: of the second's reports the one with the
        // strongest level (a pair the unit reported, never two halves of
        // different ones). A second left open without a report (the unit's
        // timing against the window's clock) takes the earlier of this
        // step's reports.
        const int seconds = m_silentSteps == 1 ? 2 : 1;
        const int count = reports.size();
        for (int second = 0; second < seconds; ++second) {
            int from = count * second / seconds;
            int to = count * (second + 1) / seconds;
            if (from == to) {
                // A single report for both seconds.
                from = 0;
                to = count;
            }
            int strongest = from;
            for (int i = from + 1; i < to; ++i) {
                const auto level = [&reports](int at) {
                    return qMax(reports.at(at).first, reports.at(at).second);
                };
                if (level(i) > level(strongest))
                    strongest = i;
            }
            appendSecond(reports.at(strongest).first, reports.at(strongest).second);
        }
        m_silentSteps = 0;
        // Reports of the seconds before a break (still on their way when it
        // was seen) do not make the unit's lock sure again.
        if (!m_relockAfterBreak)
            m_relockWanted = false;
        return;
    }
    if (++m_silentSteps == 1)
        m_silentSinceMs = m_hooks.now();
    // One step without a report is a unit's timing against the window's
    // clock; from the second one on the unit is away, both seconds included.
    if (m_silentSteps < SilentStepsToGap)
        return;
    for (int i = m_silentSteps == SilentStepsToGap ? SilentStepsToGap : 1; i > 0; --i)
        appendSecond(NoReportLevel, NoReportLevel);
    // Asked while it is away, the unit could not answer: it is asked once it
    // answers again (noteUnitAnswered).
    if (m_silentSteps >= SilentStepsToRelock && !m_relockWanted) {
        SPL_TRACE << "walk test: no report of " << m_current->ipAddress() << " for " << m_silentSteps
                  << " s, its panel is locked again once it answers";
        m_relockWanted = true;
        // A unit that answered during its silence came back before the
        // silence was counted (a quick reboot): no later answer need come,
        // so it is asked now. Its answer to the lock is an answer too: asked
        // again no sooner than a silence counts, so that its reports (which
        // each lock starts anew) can come in between.
        const QString address = m_current->ipAddress();
        const qint64 answered = m_hooks.lastAnswerMs(address);
        const bool askedLately =
            m_relockAskedMs >= 0 && m_hooks.now() - m_relockAskedMs < SilentStepsToRelock * 1000;
        if (answered > m_silentSinceMs && !askedLately)
            noteUnitAnswered(address);
    }
}

void WalkTestRecorder::noteUnitAnswered(const QString &address)
{
    if (!m_relockWanted || !m_running ||
        m_current->ipAddress().trimmed().toLower() != address.trimmed().toLower())
        return;
    m_relockWanted = false;
    m_relockAfterBreak = false;
    m_relockAskedMs = m_hooks.now();
    emit reportsStopped();
}

void WalkTestRecorder::noteConnectionBroken()
{
    if (!m_running)
        return;
    m_relockWanted = true;
    m_relockAfterBreak = true;
}

namespace {
bool sameAddress(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}
} // namespace

void WalkTestRecorder::unitLost(const QString &address)
{
    if (!m_running || !m_current->isReceiver() || !sameAddress(m_current->ipAddress(), address) ||
        unitLostNow())
        return;
    m_lostAtSecond = m_plotCounter;
    m_backAtSecond = -1;
    SPL_TRACE << "walk test: its unit " << address << " lost at second " << m_lostAtSecond;
}

void WalkTestRecorder::unitBack(const QString &address)
{
    if (!m_running || !unitLostNow() || !sameAddress(m_current->ipAddress(), address))
        return;
    m_backAtSecond = qMax(m_plotCounter, m_lostAtSecond);
    SPL_TRACE << "walk test: its unit " << address << " back at second " << m_backAtSecond;
}

void WalkTestRecorder::unitReaddressed(const QString &oldAddress, const QString &newAddress)
{
    if (!m_running || !m_current->isReceiver() || !sameAddress(m_current->ipAddress(), oldAddress) ||
        sameAddress(oldAddress, newAddress))
        return;
    m_current->setIpAddress(newAddress);
    unitBack(newAddress);
    // Its panel's lock is asked for at the new address once it answers there.
    noteConnectionBroken();
    noteUnitAnswered(newAddress);
}

void WalkTestRecorder::addReport(const QString &address, const QString &time, const QString &antennaA,
                                 const QString &antennaB)
{
    SPL_TRACE << "Receiver data: -----------------------";
    // The reports belong to the run in progress, from the confirmed lock on.
    WalkTestResult *run = m_current;
    if (!m_running || !run->isReceiver() || run->isPause() ||
        run->ipAddress().trimmed().toLower() != address.trimmed().toLower())
        return;
    int levelA = 0;
    int levelB = 0;
    int seconds = 0;
    if (!readInt(antennaA, &levelA) || !readInt(antennaB, &levelB) || !readInt(time, &seconds))
        return;
    if (!m_reportedSamples) {
        // The unit's own samples replace those taken from the level
        // notifications so far; the run's seconds count from its first
        // report.
        m_reportedSamples = true;
        m_current = withoutSamples(run);
        m_current->resetPlotCount();
        run->deleteLater();
        m_plotCounter = 0;
        m_silentSteps = 0;
    }
    // The report's own time is the unit's clock: the sample of the second
    // it falls in is made at the window's next one-second step.
    m_reportsSinceStep.append(qMakePair(levelA, levelB));
}

void WalkTestRecorder::closeRun(int totalTimeScan)
{
    m_current->setTimeScan(totalTimeScan);
    auto *closed = new WalkTestResult();
    closed->copyFrom(m_current);
    closed->setParent(this);

    // The current result goes on without samples; the screens may still
    // hold the old object until they re-read it.
    WalkTestResult *previous = m_current;
    m_current = withoutSamples(previous);
    m_current->resetPlotCount();
    m_reportedSamples = false;
    m_reportsSinceStep.clear();
    resetSilence();
    previous->deleteLater();

    if (!m_results.isEmpty()) {
        m_results.first()->setIsReceiver(false);
        m_results.prepend(closed);
    } else {
        m_results.append(closed);
    }
    m_plotCounter = 0;
}

QString WalkTestRecorder::runUnitAddress() const
{
    // The unit of the run prepared from the chosen receiver channel.
    if (m_current->isReceiver())
        return m_current->ipAddress();
    return QString();
}

// ---- Result list ----

QVariant WalkTestRecorder::resultsVariant() const
{
    QVariantList list;
    for (WalkTestResult *result : m_results)
        list.append(QVariant::fromValue(static_cast<QObject *>(result)));
    return list;
}

bool WalkTestRecorder::hasMarkedResult() const
{
    return std::any_of(m_results.cbegin(), m_results.cend(),
                       [](const WalkTestResult *result) { return result->select(); });
}

bool WalkTestRecorder::hasHighlightedResult() const
{
    SPL_TRACE << "isCheckToExportWalkTestList in datamanager with num = " << m_results.size();
    for (const WalkTestResult *result : m_results) {
        if (result->selectedItem())
            return true;
    }
    return false;
}

void WalkTestRecorder::highlightResult(int index)
{
    SPL_TRACE << "########clearAllSelectedItemInList###########";
    for (WalkTestResult *result : qAsConst(m_results)) {
        if (result->selectedItem()) {
            result->setSelectedItem(false);
            break;
        }
    }
    if (index != -1 && index >= 0 && index < m_results.size())
        m_results.at(index)->setSelectedItem(true);
}

void WalkTestRecorder::clearResults()
{
    // Removed results go once the screens have re-read the list.
    for (WalkTestResult *result : qAsConst(m_results))
        result->deleteLater();
    m_results.clear();
}

void WalkTestRecorder::removeMarkedResults()
{
    for (int i = m_results.size() - 1; i >= 0; --i) {
        if (m_results.at(i)->select())
            m_results.takeAt(i)->deleteLater();
    }
}

void WalkTestRecorder::sortResults(int column, bool up)
{
    std::sort(m_results.begin(), m_results.end(), WalkTestResultComparator(column, up));
}

void WalkTestRecorder::addResults(const QList<WalkTestResult *> &read)
{
    for (WalkTestResult *result : read) {
        result->setId(++m_counter);
        result->setParent(this);
        m_results.append(result);
    }
}

QVector<int> WalkTestRecorder::series(int walkTestID, int (*value)(const Plot *plot)) const
{
    // -1 reads the current result, other values a position of the list.
    const WalkTestResult *result = nullptr;
    if (walkTestID == -1)
        result = m_current;
    else if (walkTestID >= 0 && walkTestID < m_results.size())
        result = m_results.at(walkTestID);
    QVector<int> values;
    if (result) {
        for (const Plot *plot : result->getPlotList())
            values.append(value(plot));
    }
    return values;
}

QVector<int> WalkTestRecorder::antennaASeries(int walkTestID) const
{
    return series(walkTestID, [](const Plot *plot) { return plot->antennaA(); });
}

QVector<int> WalkTestRecorder::antennaBSeries(int walkTestID) const
{
    return series(walkTestID, [](const Plot *plot) { return plot->antennaB(); });
}

QVector<int> WalkTestRecorder::diversitySeries(int walkTestID) const
{
    return series(walkTestID, [](const Plot *plot) { return qMax(plot->antennaA(), plot->antennaB()); });
}

QVector<int> WalkTestRecorder::timeSeries(int walkTestId) const
{
    for (const WalkTestResult *result : m_results) {
        if (result->id() == walkTestId)
            return {walkTestId};
    }
    return {};
}
