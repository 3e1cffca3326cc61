// Reply handlers of the RF scan and of the walk-test squelch query.

#include "datamanager.h"

#include "devicevalues.h"
#include "walktestrecorder.h"

#include "common/trace.h"
#include "common/tracewarning.h"
#include "communication/connectioncontroller.h"
#include "communication/devicereplyrouter.h"
#include "coordination/coordinationglobals.h"
#include "coordination/receiverscan.h"
#include "coordination/usersettingfrequency.h"
#include "model/device.h"
#include "model/walktestresult.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace {
using Reply = DeviceReplyRouter::Reply;
const QString ScanDataLinkName = QStringLiteral("scanDataLink");

// The link of a receiver's spectrum data handler, a child of the receiver.
QObject *scanDataLink(ReceiverScan *receiver)
{
    return receiver->findChild<QObject *>(ScanDataLinkName, Qt::FindDirectChildrenOnly);
}

void releaseScanData(ReceiverScan *receiver)
{
    if (QObject *link = scanDataLink(receiver)) {
        link->disconnect();
        delete link;
    }
}

// Unlocks the front panels of the receivers.
void releaseScanPanels(ConnectionController *cc, DeviceReplyRouter *router,
                       const QList<QPointer<ReceiverScan>> &receivers)
{
    if (!cc || !router)
        return;
    for (ReceiverScan *receiver : receivers) {
        if (!receiver)
            continue;
        router->expect(receiver->ipAddress(), QStringLiteral("ruloc"), QString(), receiver,
                       [](const Reply &unlock) {
                           if (!unlock.success)
                               SPL_TRACE << "Error of requestUILock is: " << unlock.errorCode;
                       });
        cc->requestUILock(receiver->ipAddress(), receiver->rx().trimmed(), QStringLiteral("0"));
    }
}
} // namespace

void DataManager::startScanUserScan()
{
    USER_SCAN_STOP = false;
    m_lockedScanReceivers.clear();
    const QList<ReceiverScan *> receivers = m_userSettingFrequency->getListReceiverScan();
    if (receivers.isEmpty())
        return;
    // The new scan replaces the earlier one: its points, the coordination's
    // entries made from them and the RF Scan window's working list.
    m_userSettingFrequency->clearDataOfListUserScanResultTCP();
    m_userSettingFrequency->clearUserScanRunning();
    m_userSettingFrequency->userScanListRunningReceiverInitial();
    for (ReceiverScan *receiver : receivers)
        requestStartScanOfReceiver(receiver);
}

void DataManager::stopScanUserScan()
{
    // Once per scan: every receiver whose panel the scan locked is told to
    // stop sweeping and is released, whether its sweep runs, has ended or has
    // not begun. A lock granted after this is released as it comes.
    if (USER_SCAN_STOP)
        return;
    USER_SCAN_STOP = true;
    const QList<QPointer<ReceiverScan>> locked = m_lockedScanReceivers;
    m_lockedScanReceivers.clear();
    for (ReceiverScan *receiver : locked) {
        if (receiver)
            requestStopScanOfReceiver(receiver);
    }
}

void DataManager::requestStartScanOfReceiver(ReceiverScan *receiver)
{
    if (!receiver || !m_connectionController)
        return;
    ConnectionController *cc = m_connectionController;
    const QString ip = receiver->ipAddress();
    replyRouter()->expect(
        ip, QStringLiteral("ruloc"), QString(), receiver, [this, cc, receiver](const Reply &lock) {
            if (lock.success && USER_SCAN_STOP) {
                // Stopped while the lock was on its way: released at once.
                requestStopScanOfReceiver(receiver);
                return;
            }
            if (USER_SCAN_STOP)
                return;
            if (lock.success)
                m_lockedScanReceivers.append(receiver);
            if (!lock.success) {
                SPL_TRACE << "Error of requestUILock is: " << lock.errorCode;
                stopScanUserScan();
                return;
            }
            replyRouter()->expect(
                receiver->ipAddress(), QStringLiteral("rspan"), QString(), receiver,
                [this, cc, receiver](const Reply &start) {
                    if (USER_SCAN_STOP)
                        return;
                    if (!start.success) {
                        SPL_TRACE << "Error of requestStartSpectrumAnalyzer is: " << start.errorCode;
                        stopScanUserScan();
                        return;
                    }
                    receiver->setIsScanning(true);
                    const QList<ReceiverScan *> receivers = m_userSettingFrequency->getListReceiverScan();
                    if (receivers.indexOf(receiver) + 1 == receivers.size())
                        emit userScanStarted();

                    releaseScanData(receiver);
                    auto *link = new QObject(receiver);
                    link->setObjectName(ScanDataLinkName);
                    connect(
                        cc, &ConnectionController::responseRequestStartSpectrumAnalyzerData, link,
                        [this, receiver](const QString &address, const QString &ch,
                                         const QString &frequencyText, const QString &antennaA,
                                         const QString &antennaB) {
                            if (address != receiver->ipAddress() || ch.trimmed() != receiver->rx())
                                return;
                            bool okFrequency = false;
                            bool okA = false;
                            bool okB = false;
                            const double frequency = frequencyText.trimmed().toDouble(&okFrequency);
                            const int levelA = antennaA.trimmed().toInt(&okA);
                            const int levelB = antennaB.trimmed().toInt(&okB);
                            if (!okFrequency || !okA || !okB) {
                                SPL_WARN << "scan data refused: frequency \"" << frequencyText
                                         << "\" or levels \"" << antennaA << "\", \"" << antennaB
                                         << "\" are no numbers";
                                releaseScanData(receiver);
                                return;
                            }
                            const int level = qMax(levelA, levelB);
                            m_userSettingFrequency->addDataUserScanResult(frequency, level);
                            m_userSettingFrequency->addUserScanData(receiver->ipAddress(), receiver->rx(),
                                                                    receiver->freqStep(), frequency, level);
                            emit userScanItemChanged();
                            if (!receiver->isLastPoint(frequency))
                                return;
                            releaseScanData(receiver);
                            receiver->setIsScanning(false);
                            const QList<ReceiverScan *> all = m_userSettingFrequency->getListReceiverScan();
                            const bool anyScanning =
                                std::any_of(all.cbegin(), all.cend(),
                                            [](const ReceiverScan *r) { return r->isScanning(); });
                            if (!anyScanning) {
                                // The end of the scan: every panel it locked is
                                // released, as a stop releases it.
                                releaseScanPanels(m_connectionController, replyRouter(),
                                                  std::exchange(m_lockedScanReceivers, {}));
                                emit userScanItemFinish(0);
                            }
                        });
                });
            cc->requestStartSpectrumAnalyzer(receiver->ipAddress(), receiver->rx(),
                                             QString::number(receiver->freqStart()),
                                             QString::number(receiver->freqEnd()),
                                             QString::number(receiver->freqStep()), QStringLiteral("1"));
        });
    cc->requestUILock(ip, receiver->rx(), QStringLiteral("1"));
}

void DataManager::requestStopScanOfReceiver(ReceiverScan *receiver)
{
    if (!receiver || !m_connectionController)
        return;
    ConnectionController *cc = m_connectionController;
    replyRouter()->expect(
        receiver->ipAddress(), QStringLiteral("rspan"), QString(), receiver,
        [this, cc, receiver](const Reply &stop) {
            if (!USER_SCAN_STOP)
                return;
            releaseScanData(receiver);
            receiver->setIsScanning(false);
            disconnect(this, &DataManager::userScanRepeatAccepted, nullptr, nullptr);
            // The panel is released even when the analyser refuses to stop
            // (one that is not sweeping).
            if (!stop.success)
                SPL_TRACE << "Error when request stop SpectrumAnalyzer: " << stop.errorCode;
            replyRouter()->expect(receiver->ipAddress(), QStringLiteral("ruloc"), QString(), receiver,
                                  [this](const Reply &unlock) {
                                      if (!USER_SCAN_STOP)
                                          return;
                                      if (unlock.success)
                                          emit userScanItemFinish(1);
                                      else
                                          SPL_TRACE << "Error of requestUILock is: " << unlock.errorCode;
                                  });
            cc->requestUILock(receiver->ipAddress(), receiver->rx().trimmed(), QStringLiteral("0"));
        });
    cc->requestStartSpectrumAnalyzer(
        receiver->ipAddress(), receiver->rx(), QString::number(receiver->freqStart()),
        QString::number(receiver->freqEnd()), QString::number(receiver->freqStep()), QStringLiteral("0"));
}

void DataManager::requestWalkTestSquelch(Device *unit, const QString &rx)
{
    if (!unit || !m_connectionController)
        return;
    const QString ip = unit->ipAddress().trimmed();
    // Only the walk-test unit's answer for this channel counts, once.
    replyRouter()->expect(ip, QStringLiteral("gprch"), rx, unit, [this](const Reply &reply) {
        if (reply.values.size() <= 10)
            return;
        int level = 0;
        if (!DeviceValues::squelch(reply.values.at(3), &level) || level == 0)
            return;
        WalkTestResult *run = m_walkTest->currentResult();
        run->setSquelch(-20 - 100 * ((level - 1) / 15));
        emit squelchWalkTestChanged(run->squelch(), run->ipAddress());
    });
    m_connectionController->getCHParameterSetting(ip, rx.trimmed());
}
