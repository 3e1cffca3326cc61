// Coordination runs and their results: requests to the calculation thread,
// the result sets of the frequency plan, the colours of a frequency check,
// sending a plan to the receivers and the Add Unit dialog's profile filter.
//
// The calculation thread never sees a model object: each request signal is
// connected directly to the calculation manager, which copies the values it
// needs on this (the main) thread before it queues the run. A coordination
// result goes to the history that was the target when the run was requested;
// when that history no longer exists (a new project, a rebuilt plan without
// it) the result is dropped.

#include "communication/devicereplyrouter.h"
#include "datamanager.h"

#include "common/constants.h"
#include "common/frequencyunits.h"
#include "common/trace.h"
#include "communication/connectioncontroller.h"
#include "coordination/coordinationglobals.h"
#include "coordination/exclusion.h"
#include "coordination/frequencyitem.h"
#include "coordination/history.h"
#include "coordination/historyitem.h"
#include "coordination/usersettingfrequency.h"
#include "model/band.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/device.h"
#include "model/devicelibrary.h"
#include "model/devicelist.h"
#include "model/manufacture.h"
#include "model/model.h"
#include "model/multipointdata.h"
#include "model/multipointlst.h"

#include <QHash>
#include <QTimer>

#include <memory>

namespace {

// Guard kept free on both sides of an excluded frequency (MHz).
constexpr double ExclusionGuardMHz = 0.025;

// The index of the running history with that identity; -1 when none has it.
int runningHistoryIndex(const UserSettingFrequency *settings, quint64 uid)
{
    if (uid == 0)
        return -1;
    for (int i = 0; i < settings->getNumberOfHistory(); ++i) {
        const History *history = settings->getHistoryRunning(i);
        if (history && history->uid() == uid)
            return i;
    }
    return -1;
}

quint64 runningHistoryUid(const UserSettingFrequency *settings, int index)
{
    const History *history = settings->getHistoryRunning(index);
    return history ? history->uid() : 0;
}

// How many usual reply time-outs a Deploy's write waits for its answer.
constexpr int DeployReplyWaits = 4;

// A Deploy's write waits for a slow unit: it carries the write out and
// answers it well after the usual reply time-out, and a write it may have
// carried out is never sent to it a second time.
TcpChannel::Patience deployWritePatience()
{
    TcpChannel::Patience patience;
    patience.replyTimeoutMs = DeployReplyWaits * TcpChannel::replyTimeoutMs();
    patience.sendOnce = true;
    return patience;
}

} // namespace

// ---- Requests ----

void DataManager::noteCoordinationRequest(int indexHistory)
{
    m_pendingCoordinationTargets.append(runningHistoryUid(m_userSettingFrequency, indexHistory));
}

void DataManager::executeCalcCheckFrequencies(bool isTXIM)
{
    emit executeCalcCheckFrequenciesSignal(m_channelList, m_tagList, m_deviceLibrary, isTXIM,
                                           m_userSettingFrequency);
}

void DataManager::executeCalcExecCoordination(bool isTXIM)
{
    SPL_TRACE << "executeCalcExecCoordination isTXIM " << isTXIM;
    TX_IM_CHECK_OF_LAST_REQUEST = isTXIM;
    noteCoordinationRequest(m_userSettingFrequency->getIndexHistory());
    emit executeCalcExecCoordinationSignal(m_channelList, m_tagList, m_deviceLibrary, isTXIM,
                                           m_userSettingFrequency);
}

void DataManager::executeCalcExecCoordinationHistory(bool isTxsImCalc, int indexHistory)
{
    SPL_TRACE << "executeCalcExecCoordinationHistory " << indexHistory;
    TX_IM_CHECK_OF_LAST_REQUEST = isTxsImCalc;
    noteCoordinationRequest(indexHistory);
    emit executeCalcExecCoordinationHistorySignal(m_deviceLibrary, isTxsImCalc, m_userSettingFrequency,
                                                  indexHistory);
}

void DataManager::executeCalcMaximumNumberOfChannel(int idManu, int idModel, int idBand, double freqStart,
                                                    double freqEnd)
{
    emit executeCalcMaximumNumberOfChannelSignal(m_deviceLibrary, idManu, idModel, idBand, freqStart, freqEnd,
                                                 m_userSettingFrequency);
}

// ---- Results ----

void DataManager::applyExecCoordinationResult(std::vector<ktcalc::AllocatedFrequency> lstAllowFreq)
{
    SPL_TRACE << "applyExecCoordinationResult: " << static_cast<int>(lstAllowFreq.size()) << " allocations";

    // The history the run was requested for; without a recorded request the
    // history the running calculation belongs to.
    int idx = m_userSettingFrequency->getIndexHistory();
    if (!m_pendingCoordinationTargets.isEmpty()) {
        const quint64 target = m_pendingCoordinationTargets.takeFirst();
        idx = runningHistoryIndex(m_userSettingFrequency, target);
        if (idx < 0)
            SPL_TRACE << "the history of this run is gone; the result is dropped";
    }
    const QList<Channel *> channels = m_userSettingFrequency->getChannelListFlowFilterTag(idx);
    SPL_TRACE << "channels of history " << idx << ": " << channels.size();

    HistoryItem result;
    const bool multipointOn = g_MultiPoint != 0;
    QHash<int, int> multipointOf; // channel id -> multipoint code
    if (multipointOn) {
        for (const Channel *channel : channels) {
            if (channel->mp() != 0)
                multipointOf.insert(channel->id(), channel->mp());
        }
    }

    int numberWithResult = 0;
    int numberPlaced = 0;
    int numberConcerned = 0;
    for (const Channel *channel : channels) {
        FrequencyItem item;
        item.setChannel(channel);
        item.setLock(channel->lockCalc());
        item.setModelName(channel->modelName());
        item.setBandName(channel->bandName());
        item.setModelBandName(channel->modelName() + QLatin1Char('(') + channel->bandName() +
                              QLatin1Char(')'));
        item.setStability(channel->stability());
        item.setIdChannel(channel->id());
        item.setChannelName(channel->channelName());
        item.setFrequency(-1.0);
        item.channel()->setFrequency(-1.0);

        const bool inGroup = multipointOf.contains(channel->id());
        const ktcalc::AllocatedFrequency *found = nullptr;
        for (const ktcalc::AllocatedFrequency &allocation : lstAllowFreq) {
            if (allocation.channelId == channel->id() ||
                (inGroup && multipointOf.contains(allocation.channelId) &&
                 multipointOf.value(allocation.channelId) == multipointOf.value(channel->id()))) {
                found = &allocation;
                break;
            }
        }
        if (found) {
            const double mhz = found->frequency == -1 ? -1.0 : found->frequency / 1000.0;
            item.setFrequency(mhz);
            item.channel()->setFrequency(mhz);
            if (found->risk == 0) {
                item.setRisk(0);
            } else {
                item.setRisk(found->risk == 1 ? 1 : 2);
                ++numberConcerned;
            }
            if (multipointOn && channel->mp() != 0) {
                if (MultiPointData *entry = m_multiPointLst->getMultiPointData(channel->mp()))
                    entry->setMPfrequenceOfCoodination(item.frequency());
            }
            SPL_TRACE << "channel " << channel->id() << ": " << mhz << " MHz, risk " << found->risk;
            ++numberWithResult;
            if (mhz >= 0.0)
                ++numberPlaced;
        }
        result.addFrequencyItem(&item);
    }

    // A run that gave no channel a frequency has nothing to apply.
    if (numberPlaced > 0) {
        result.setConcernedChannel(numberConcerned);
        result.setNumberChannel(numberWithResult);
        result.createSpacingList();
        result.setTxImCheck(TX_IM_CHECK_OF_LAST_REQUEST.load() ? 1 : 0);
        m_userSettingFrequency->addHistoryItemForHistoryInFrequencyPlanRunning(idx, &result);
        emit frequencyPlanRunningChanged();
    } else {
        emit frequencyPlanRunningChanged();
        SPL_TRACE << "numActualResult = 0 when calculate";
    }
}

void DataManager::applycheckFrequencyResult(std::vector<ktcalc::AllocatedFrequency> lstAllowFreq)
{
    bool riskSeen = false;
    const QList<Channel *> channels = m_channelList->channels();
    for (const ktcalc::AllocatedFrequency &allocation : lstAllowFreq) {
        // A channel deleted while the check ran has no entry any more.
        Channel *target = nullptr;
        for (Channel *channel : channels) {
            if (channel->id() == allocation.channelId) {
                target = channel;
                break;
            }
        }
        if (!target)
            continue;
        if (allocation.risk == 0)
            target->setColorBGFreq(Channel::FrequencyAtRest);
        else
            riskSeen = true;
    }
    // Either outcome is told: a check that found nothing must not look like one that never ran.
    if (riskSeen)
        emit needExcecuteCoordinationSignal();
    else
        emit frequencyCheckFoundNothing();
}

// ---- Sending a plan to the receivers ----

bool DataManager::checkHasDeviceInDeviceList(const Channel *channel) const
{
    return channel && m_deviceList->findDeviceById(channel->deviceID()) != nullptr;
}

int DataManager::pendingFrequencySends() const
{
    return m_frequencySends.waiting();
}

bool DataManager::takeFrequencySendRefusal()
{
    return m_frequencySends.takeRefusalTold();
}

bool DataManager::frequencySendWaitsOn(const QString &address) const
{
    return m_frequencySends.waitsOn(address);
}

QVariantList DataManager::lastFrequencySendOutcomes() const
{
    return m_frequencySends.outcomes();
}

// One write has its outcome; the last one of a send tells the result once, a failure when any
// write was refused or not answered.
void DataManager::noteFrequencySendOutcome(int index, const QString &outcome)
{
    bool allWritten = false;
    if (m_frequencySends.noteOutcome(index, outcome, &allWritten))
        emit sendFrequencyToRealDeviceResultSignal(allWritten);
}

void DataManager::executeSendFrequencyToRealDevice()
{
    SPL_TRACE << "executeSendFrequencyToRealDevice";
    // A send started while writes of an earlier one still wait joins it: one result for both.
    m_frequencySends.begin();
    for (Channel *channel : m_channelList->channels()) {
        if (!channel->matchedStatus() || !checkHasDeviceInDeviceList(channel) || !m_connectionController)
            continue;
        Device *device = channel->device();
        if (!device || !m_deviceList->getDevices().contains(device))
            device = m_deviceList->findDeviceById(channel->deviceID());
        const QString ip = device->ipAddress().trimmed();
        const double frequency = channel->frequency();
        if (frequency <= 0) {
            channel->setColorBGFreq(Channel::FrequencyNotWritten);
            continue;
        }
        const QString frequencyText = FrequencyUnits::mhzToHzText(frequency);
        const QString rx = channel->rx();
        const QPointer<Device> unit(device);

        // Each write waits for its own answer: the device answers its
        // commands in order, and a time-out of the address ends every write
        // still waiting there. A late answer counts (deployWritePatience).
        QVariantMap entry;
        entry.insert(QStringLiteral("model"), device->modelName());
        entry.insert(QStringLiteral("ip"), ip);
        entry.insert(QStringLiteral("rx"), rx);
        entry.insert(QStringLiteral("channelName"), channel->channelName());
        entry.insert(QStringLiteral("frequency"), frequency);
        entry.insert(QStringLiteral("outcome"), QString());
        const int index = m_frequencySends.addWrite(entry);
        replyRouter()->expect(
            ip, QStringLiteral("sprrx"), QString(), channel,
            [this, channel, unit, ip, rx, frequency, index](const DeviceReplyRouter::Reply &reply) {
                forgetOwnFrequencyWrite(ip, rx);
                if (reply.success) {
                    if (unit) {
                        const QString wanted = rx.trimmed().toLower();
                        for (Channel *own : unit->getChannels()) {
                            if (own->rx().trimmed().toLower() == wanted) {
                                // A frequency alone tunes to no slot of the unit's table.
                                own->setFrequency(frequency);
                                own->setGroup(Blank_String);
                                own->setChannel(Blank_String);
                                // The group goes on at the frequency its member now holds.
                                frequencyWrittenToMember(own, frequency);
                                break;
                            }
                        }
                    }
                    channel->setColorBGFreq(Channel::FrequencyWritten);
                    noteFrequencySendOutcome(index, QStringLiteral("written"));
                } else {
                    channel->setColorBGFreq(Channel::FrequencyNotWritten);
                    emit refreshDeviceListTab();
                    SPL_TRACE << "Error from changeChannelFrequency is: " << reply.errorCode;
                    // The refusal is told with the Deploy's result; the
                    // controller's own report of it, which follows at once,
                    // is not (takeFrequencySendRefusal).
                    m_frequencySends.setRefusalTold(true);
                    QTimer::singleShot(0, this, [this] { m_frequencySends.setRefusalTold(false); });
                    noteFrequencySendOutcome(index, QStringLiteral("refused"));
                }
            },
            [this, channel, ip, rx, index]() {
                forgetOwnFrequencyWrite(ip, rx);
                channel->setColorBGFreq(Channel::FrequencyNotWritten);
                noteFrequencySendOutcome(index, replyRouter()->droppedUnsent() ? QStringLiteral("not sent")
                                                                               : QStringLiteral("no answer"));
            });
        channel->setColorBGFreq(Channel::FrequencyAtRest);
        SPL_TRACE << "send frequency " << frequencyText << " to " << ip << " rx " << rx;
        noteOwnFrequencyWrite(ip, rx, frequency);
        m_connectionController->changeReceivingParametersSetting(ip, rx, frequencyText, QString(), QString(),
                                                                 deployWritePatience());
    }
    // Every write may have had its outcome already (none sent, or each failed at once).
    if (m_frequencySends.finishSending())
        noteFrequencySendOutcome(-1, QString());
}

// ---- Profile filter of the Add Unit dialog ----

QList<QPair<float, float>> DataManager::getListFreqRangeBaseExclusion(double beginFreq, double endFreq) const
{
    const QList<Exclusion *> exclusions = m_userSettingFrequency->getListExclusionRunning();
    QList<QPair<double, double>> working = {{beginFreq, endFreq}};
    if (beginFreq > endFreq)
        working.clear();
    for (const Exclusion *exclusion : exclusions) {
        QList<QPair<double, double>> output;
        auto keep = [&output](double start, double end) {
            // Empty or inverted pieces are no range.
            if (start <= end)
                output.append({start, end});
        };
        for (const QPair<double, double> &range : qAsConst(working)) {
            const double b = range.first;
            const double e = range.second;
            if (exclusion->frequencyType() == 0) {
                const double s = exclusion->freqStart();
                if (s > e || b > s) {
                    keep(b, e);
                } else {
                    keep(b, s - ExclusionGuardMHz);
                    keep(s + ExclusionGuardMHz, e);
                }
            } else {
                const double s = exclusion->freqStart();
                const double t = exclusion->freqEnd();
                // An exclusion that touches an edge covers that edge.
                if (s > e || b > t) {
                    keep(b, e);
                } else {
                    if (s > b)
                        keep(b, qMin(e, s - ExclusionGuardMHz));
                    if (t < e)
                        keep(qMax(b, t + ExclusionGuardMHz), e);
                }
            }
        }
        SPL_TRACE << "free ranges after exclusion " << exclusion->freqStart() << "-" << exclusion->freqEnd()
                  << ": " << output.size();
        working = output;
    }
    QList<QPair<float, float>> result;
    for (const QPair<double, double> &range : qAsConst(working))
        result.append({static_cast<float>(range.first), static_cast<float>(range.second)});
    return result;
}

bool DataManager::checkFreqInListRange(const QList<QPair<float, float>> &ranges, double bandStart,
                                       double bandEnd)
{
    for (const QPair<float, float> &range : ranges) {
        if (range.first <= bandStart && bandStart <= range.second)
            return true;
        if (bandEnd != 0 && range.first <= bandEnd && bandEnd <= range.second)
            return true;
    }
    return false;
}

void DataManager::filterDataBaseExclusion(double beginFreq, double endFreq, bool isExclusion)
{
    QList<Manufacture *> manufacturers;
    for (QObject *object : m_deviceLibrary->getListModelProfile()) {
        if (auto *manufacture = qobject_cast<Manufacture *>(object))
            manufacturers.append(manufacture);
    }
    for (Manufacture *manufacture : qAsConst(manufacturers)) {
        for (Model *model : manufacture->models()) {
            for (Band *band : model->bands())
                band->setIsInFrequencyRange(true);
            model->setIsInFrequencyRange(true);
        }
        manufacture->setIsInFrequencyRange(true);
    }
    if (beginFreq + endFreq == 0)
        return;

    const QList<QPair<float, float>> freeRanges = getListFreqRangeBaseExclusion(beginFreq, endFreq);
    for (const QPair<float, float> &range : freeRanges)
        SPL_TRACE << "free range " << range.first << " - " << range.second;

    const bool singleFrequency = beginFreq == 0 || endFreq == 0;
    const double single = beginFreq == 0 ? endFreq : beginFreq;

    for (Manufacture *manufacture : qAsConst(manufacturers)) {
        int modelsOut = 0;
        const QList<Model *> models = manufacture->models();
        for (Model *model : models) {
            int bandsOut = 0;
            const QList<Band *> bands = model->bands();
            for (Band *band : bands) {
                const QString key = model->modelName() + QLatin1Char('_') + band->bandName();
                const double bandStart =
                    getFreqStartOfDevice(manufacture->manufactureID(), model->modelID(), band->bandID(), key);
                const double bandEnd =
                    getFreqEndOfDevice(manufacture->manufactureID(), model->modelID(), band->bandID(), key);
                bool inRange = singleFrequency ? (bandStart <= single && single <= bandEnd)
                                               : (bandStart <= endFreq && beginFreq <= bandEnd);
                if (inRange && isExclusion && !checkFreqInListRange(freeRanges, bandStart, bandEnd))
                    inRange = false;
                band->setIsInFrequencyRange(inRange);
                if (!inRange)
                    ++bandsOut;
            }
            const bool modelOut = bandsOut == bands.size();
            model->setIsInFrequencyRange(!modelOut);
            if (modelOut)
                ++modelsOut;
        }
        manufacture->setIsInFrequencyRange(modelsOut != models.size());
    }
}
