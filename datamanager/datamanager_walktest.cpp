// Walk-test recording: preparing a run from the chosen receiver channel, its
// samples (generated from the level dumps or reported by the unit's body walk
// test), closing it into the result list and the list's chart series.

#include "datamanager.h"

#include "devicevalues.h"

#include "common/trace.h"
#include "coordination/usersettingfrequency.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/monitorsortcomparator.h"
#include "model/plot.h"
#include "model/walktestresult.h"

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

void DataManager::setSelectedWalkTestDevices(const QList<Device *> &devices)
{
    m_selectedWalkTestDevices = devices;
}

void DataManager::addWalkTestReceiver()
{
    m_selectedWalkTestChannels.clear();
    for (Device *unit : qAsConst(m_selectedWalkTestDevices)) {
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

        WalkTestResult *result = m_currentWalkTestResult;
        result->setModelName(unit->modelName());
        result->setBand(unit->bandName());
        int rx = 0;
        if (readInt(chosen->rx(), &rx))
            result->setRx(rx);
        m_walkTestDeviceSeries = MonitorSortComparator::deviceSeries(unit->modelName());
        result->setChannelName(chosen->channelName());
        result->setFrequency(chosen->frequency());

        // The live RF power is a step number reported by the device; a step
        // outside the table leaves the power as it was.
        const int step = chosen->liveRfPower();
        if (step >= 0 && step < TxPowerSteps) {
            if (m_walkTestDeviceSeries == 1)
                result->setTxPower(m_txPowerSmaller[step]);
            else if (m_walkTestDeviceSeries == 0)
                result->setTxPower(m_txPowerLarger[step]);
        } else {
            SPL_TRACE << "walk test: RF power step " << step << " outside the table";
        }

        result->setIpAddress(unit->ipAddress());
        result->setIsReceiver(true);
        if (chosen->squelchAuto()) {
            // The unit's answer for this channel sets the squelch line.
            requestWalkTestSquelch(unit, chosen->rx());
        } else {
            result->setSquelch(chosen->manualThresholdLevel());
            emit squelchWalkTestChanged(result->squelch(), result->ipAddress());
        }
        ++m_walkTestCounter;
        result->setId(m_walkTestCounter);
        m_selectedWalkTestChannels.append(chosen);
    }
}

void DataManager::addDataWalkTest()
{
    // A run whose unit reports its own samples takes no samples of the level
    // notifications besides.
    if (m_walkTestReportedSamples) {
        addWalkTestReportedSecond();
        return;
    }
    Plot *plot = m_userSettingFrequency->addDataWalkTest(m_walkTestPlotCounter, m_walkTestCounter);
    m_currentWalkTestResult->addPlot(plot);
    ++m_walkTestPlotCounter;
}

void DataManager::appendWalkTestSecond(int antennaA, int antennaB)
{
    // Stamped with the run's own second: a unit's clock starts again after
    // each restart or new lock, and runs on while no run records.
    WalkTestResult *run = m_currentWalkTestResult;
    auto *plot = new Plot();
    plot->setAntennaA(antennaA);
    plot->setAntennaB(antennaB);
    plot->setTime(m_walkTestPlotCounter++);
    run->increasePlotCount();
    plot->setId(run->plotCount() + 1);
    run->addPlot(plot);
}

void DataManager::addWalkTestReportedSecond()
{
    const QVector<QPair<int, int>> reports = m_walkTestReportsSinceStep;
    m_walkTestReportsSinceStep.clear();
    if (!m_walkTestRunning) {
        m_walkTestSilentSteps = 0;
        m_walkTestRelockWanted = false;
        m_walkTestRelockAfterBreak = false;
        m_walkTestSilentSinceMs = -1;
        m_walkTestRelockAskedMs = -1;
        return;
    }
    if (!reports.isEmpty()) {
        // One sample a second: of the second's reports the one with the
        // strongest level (a pair the unit reported, never two halves of
        // different ones). A second left open without a report (the unit's
        // timing against the window's clock) takes the earlier of this
        // step's reports.
        const int seconds = m_walkTestSilentSteps == 1 ? 2 : 1;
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
            appendWalkTestSecond(reports.at(strongest).first, reports.at(strongest).second);
        }
        m_walkTestSilentSteps = 0;
        // Reports of the seconds before a break (still on their way when it
        // was seen) do not make the unit's lock sure again.
        if (!m_walkTestRelockAfterBreak)
            m_walkTestRelockWanted = false;
        return;
    }
    if (++m_walkTestSilentSteps == 1)
        m_walkTestSilentSinceMs = presenceNow();
    // One step without a report is a unit's timing against the window's
    // clock; from the second one on the unit is away, both seconds included.
    if (m_walkTestSilentSteps < SilentStepsToGap)
        return;
    for (int i = m_walkTestSilentSteps == SilentStepsToGap ? SilentStepsToGap : 1; i > 0; --i)
        appendWalkTestSecond(NoReportLevel, NoReportLevel);
    // Asked while it is away, the unit could not answer: it is asked once it
    // answers again (noteWalkTestUnitAnswered).
    if (m_walkTestSilentSteps >= SilentStepsToRelock && !m_walkTestRelockWanted) {
        SPL_TRACE << "walk test: no report of " << m_currentWalkTestResult->ipAddress() << " for "
                  << m_walkTestSilentSteps << " s, its panel is locked again once it answers";
        m_walkTestRelockWanted = true;
        // A unit that answered during its silence came back before the
        // silence was counted (a quick reboot): no later answer need come,
        // so it is asked now. Its answer to the lock is an answer too: asked
        // again no sooner than a silence counts, so that its reports (which
        // each lock starts anew) can come in between.
        const QString address = m_currentWalkTestResult->ipAddress();
        const qint64 answered = presenceOf(address).lastAnswerMs;
        const bool askedLately = m_walkTestRelockAskedMs >= 0 &&
                                 presenceNow() - m_walkTestRelockAskedMs < SilentStepsToRelock * 1000;
        if (answered > m_walkTestSilentSinceMs && !askedLately)
            noteWalkTestUnitAnswered(address);
    }
}

void DataManager::noteWalkTestUnitAnswered(const QString &address)
{
    if (!m_walkTestRelockWanted || !m_walkTestRunning ||
        m_currentWalkTestResult->ipAddress().trimmed().toLower() != address.trimmed().toLower())
        return;
    m_walkTestRelockWanted = false;
    m_walkTestRelockAfterBreak = false;
    m_walkTestRelockAskedMs = presenceNow();
    emit walkTestReportsStopped();
}

void DataManager::addWalkTestData(const QString &strAddress, const QString &strModelName,
                                  const QString &strUnitNo, const QString &strCH, const QString &strTime,
                                  const QString &strANTAResult, const QString &strANTBResult)
{
    Q_UNUSED(strModelName)
    Q_UNUSED(strUnitNo)
    Q_UNUSED(strCH)
    SPL_TRACE << "Receiver data: -----------------------";
    // The reports belong to the run in progress, from the confirmed lock on.
    WalkTestResult *run = m_currentWalkTestResult;
    if (!m_walkTestRunning || !run->isReceiver() || run->isPause() ||
        run->ipAddress().trimmed().toLower() != strAddress.trimmed().toLower())
        return;
    int antennaA = 0;
    int antennaB = 0;
    int time = 0;
    if (!readInt(strANTAResult, &antennaA) || !readInt(strANTBResult, &antennaB) || !readInt(strTime, &time))
        return;
    if (!m_walkTestReportedSamples) {
        // The unit's own samples replace those taken from the level
        // notifications so far; the run's seconds count from its first
        // report.
        m_walkTestReportedSamples = true;
        m_currentWalkTestResult = withoutSamples(run);
        m_currentWalkTestResult->resetPlotCount();
        run->deleteLater();
        m_walkTestPlotCounter = 0;
        m_walkTestSilentSteps = 0;
    }
    // The report's own time is the unit's clock: the sample of the second
    // it falls in is made at the window's next one-second step.
    m_walkTestReportsSinceStep.append(qMakePair(antennaA, antennaB));
}

void DataManager::addWalkTestReceiverToList(int totalTimeScan)
{
    m_currentWalkTestResult->setTimeScan(totalTimeScan);
    auto *closed = new WalkTestResult();
    closed->copyFrom(m_currentWalkTestResult);
    closed->setParent(this);

    // The current result goes on without samples; the screens may still
    // hold the old object until they re-read it.
    WalkTestResult *previous = m_currentWalkTestResult;
    m_currentWalkTestResult = withoutSamples(previous);
    m_currentWalkTestResult->resetPlotCount();
    m_walkTestReportedSamples = false;
    m_walkTestReportsSinceStep.clear();
    m_walkTestSilentSteps = 0;
    m_walkTestRelockWanted = false;
    m_walkTestRelockAfterBreak = false;
    m_walkTestSilentSinceMs = -1;
    m_walkTestRelockAskedMs = -1;
    previous->deleteLater();

    if (!m_walkTestResults.isEmpty()) {
        m_walkTestResults.first()->setIsReceiver(false);
        m_walkTestResults.prepend(closed);
    } else {
        m_walkTestResults.append(closed);
    }
    m_walkTestPlotCounter = 0;
}

QString DataManager::getIPWalkTestReceiver() const
{
    // The unit of the run prepared from the chosen receiver channel.
    if (m_currentWalkTestResult->isReceiver())
        return m_currentWalkTestResult->ipAddress();
    return QString();
}

bool DataManager::checkDelete() const
{
    return std::any_of(m_walkTestResults.cbegin(), m_walkTestResults.cend(),
                       [](const WalkTestResult *result) { return result->select(); });
}

void DataManager::clearAllSelectedItemInList(int index)
{
    SPL_TRACE << "########clearAllSelectedItemInList###########";
    for (WalkTestResult *result : qAsConst(m_walkTestResults)) {
        if (result->selectedItem()) {
            result->setSelectedItem(false);
            break;
        }
    }
    if (index != -1 && index >= 0 && index < m_walkTestResults.size())
        m_walkTestResults.at(index)->setSelectedItem(true);
}

void DataManager::clearAllSelectedRx()
{
    SPL_TRACE << "clearAllSelectedRx";
    for (Device *unit : qAsConst(m_selectedWalkTestDevices)) {
        if (!unit)
            continue;
        for (Channel *channel : unit->getChannels()) {
            if (channel->selectRx())
                channel->setSelectRx(false);
        }
    }
    m_selectedWalkTestChannels.clear();
}

void DataManager::clearAllWalkTestResult()
{
    // Removed results go once the screens have re-read the list.
    for (WalkTestResult *result : qAsConst(m_walkTestResults))
        result->deleteLater();
    m_walkTestResults.clear();
}

void DataManager::clearWalkTestResult()
{
    for (int i = m_walkTestResults.size() - 1; i >= 0; --i) {
        if (m_walkTestResults.at(i)->select())
            m_walkTestResults.takeAt(i)->deleteLater();
    }
}

int DataManager::getCountSelectRxDevice() const
{
    return m_selectedWalkTestChannels.size();
}

QVariant DataManager::getDeviceSelectRxForWalkTest() const
{
    if (m_selectedWalkTestDevices.isEmpty())
        return QString();
    QVariantList list;
    for (Device *unit : m_selectedWalkTestDevices)
        list.append(QVariant::fromValue(static_cast<QObject *>(unit)));
    return list;
}

WalkTestResult *DataManager::walkTestSeriesSource(int walkTestID) const
{
    if (walkTestID == -1)
        return m_currentWalkTestResult;
    if (walkTestID < 0 || walkTestID >= m_walkTestResults.size())
        return nullptr;
    return m_walkTestResults.at(walkTestID);
}

QVector<int> DataManager::getListAntennaAOfWalkTest(int walkTestID) const
{
    QVector<int> values;
    if (const WalkTestResult *result = walkTestSeriesSource(walkTestID)) {
        for (const Plot *plot : result->getPlotList())
            values.append(plot->antennaA());
    }
    return values;
}

QVector<int> DataManager::getListAntennaBOfWalkTest(int walkTestID) const
{
    QVector<int> values;
    if (const WalkTestResult *result = walkTestSeriesSource(walkTestID)) {
        for (const Plot *plot : result->getPlotList())
            values.append(plot->antennaB());
    }
    return values;
}

QVector<int> DataManager::getListDiversityOfWalkTest(int walkTestID) const
{
    QVector<int> values;
    if (const WalkTestResult *result = walkTestSeriesSource(walkTestID)) {
        for (const Plot *plot : result->getPlotList())
            values.append(qMax(plot->antennaA(), plot->antennaB()));
    }
    return values;
}

QVector<int> DataManager::getListTimeOfWalkTest(int walkTestId) const
{
    for (const WalkTestResult *result : m_walkTestResults) {
        if (result->id() == walkTestId)
            return {walkTestId};
    }
    return {};
}
