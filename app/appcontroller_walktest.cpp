// Walk test and RF scan on the controller: the front-panel lock around a
// walk test, the walk-test samples and results, the receiver choice of the
// walk test and of the RF scan, and the RF-scan chart.

#include "appcontroller.h"

#include "common/tracewarning.h"
#include "communication/connectioncontroller.h"
#include "communication/devicereplyrouter.h"
#include "coordination/coordinationglobals.h"
#include "coordination/usersettingfrequency.h"
#include "datamanager/datamanager.h"
#include "framebase.h"
#include "userscanchartfeed.h"

#include <QXYSeries>

#include <limits>

namespace {
// Floor and drawn range of the RF-scan chart (dBm).
constexpr int ChartFloorLevel = -120;
constexpr int ChartHighestLevel = -21;
// Lock and release name the same channel, so that the release reaches the one that was locked. The
// channel and the on state are the same text, which makes swapped arguments to requestUILock()
// easy to miss.
const QString UiLockChannel = QStringLiteral("1");
const QString UiLockOn = QStringLiteral("1");
const QString UiLockOff = QStringLiteral("0");
} // namespace

// ---- Walk test: the front-panel lock ----

void AppController::watchWalkTestLockReply(const QString &address, bool starting)
{
    // Each lock command gets its own reply; a newer start or stop makes the
    // replies of the earlier ones act no more.
    const quint64 request = ++m_walkTestLockRequest;
    // Registers for the reply; the caller sends the command afterwards. In that order no reply can
    // arrive before something waits for it.
    m_connectionController->replyRouter()->expect(
        address, QStringLiteral("ruloc"), QString(), this,
        [this, request, starting](const DeviceReplyRouter::Reply &reply) {
            // request is the number copied when this command was issued, the member is the newest
            // one. If a start took 5 and a stop then took 6, a late reply to the start finds 5
            // against 6 and is dropped, so it cannot start the test again after the stop.
            if (request != m_walkTestLockRequest)
                return;
            // A refused lock leaves the test unstarted, since the start below is reached on
            // success alone. A failed release changes nothing here: the test was stopped before
            // the release was sent.
            if (!reply.success) {
                SPL_TRACE << "Error of startBodyWalkTesk is: " << reply.errorCode;
                return;
            }
            if (starting)
                m_dataManager->startBodyWalkTesk();
        });
}

// Returning from here does not mean that the test runs: this sends the lock command, and the data
// manager starts once the unit's success reply comes in. With a blank address or no connection
// controller nothing is sent.
void AppController::startBodyWalkTesk()
{
    SPL_TRACE << "void AppController::startBodyWalkTesk()";
    const QString ipAddress = m_dataManager->getIPWalkTestReceiver();
    SPL_TRACE << "ipAddress = " << ipAddress;
    if (ipAddress.trimmed().isEmpty() || !m_connectionController)
        return;
    watchWalkTestLockReply(ipAddress, true);
    m_connectionController->requestUILock(ipAddress, UiLockChannel, UiLockOn);
}

// Repeats the lock for a test that is already running, at the address the data manager gives now.
// It takes the same path as a start, so a success reply calls the data manager's
// startBodyWalkTesk() again, which that method has to allow for.
void AppController::relockWalkTestUnit()
{
    const QString ipAddress = m_dataManager->getIPWalkTestReceiver();
    if (!m_dataManager->isWalkTestRunning() || ipAddress.trimmed().isEmpty() || !m_connectionController)
        return;
    watchWalkTestLockReply(ipAddress, true);
    m_connectionController->requestUILock(ipAddress, UiLockChannel, UiLockOn);
}

void AppController::stopBodyWalkTesk()
{
    SPL_TRACE << "void AppController::stopBodyWalkTesk()";
    const QString ipAddress = m_dataManager->getIPWalkTestReceiver();
    SPL_TRACE << "ipAddress = " << ipAddress;
    if (ipAddress.trimmed().isEmpty())
        return;
    // Comes before anything is sent, so the test ends even without a connection controller and
    // whether or not the unit answers the release.
    m_dataManager->stopBodyWalkTesk();
    if (!m_connectionController)
        return;
    // Gone from its address, the unit would not hear the release there.
    if (m_dataManager->releaseWalkTestUnitWhenBack()) {
        // No release goes out on this path, so watchWalkTestLockReply() does not raise the number.
        // Raising it here keeps a start reply still on its way from starting the test that was
        // just stopped.
        ++m_walkTestLockRequest;
        return;
    }
    watchWalkTestLockReply(ipAddress, false);
    m_connectionController->requestUILock(ipAddress, UiLockChannel, UiLockOff);
}

QVariantMap AppController::walkTestLoss()
{
    return m_dataManager->walkTestLoss();
}

// ---- Walk test: samples and results ----

void AppController::addWalkTestData(QString strAddress, QString strModelName, QString strUnitNo,
                                    QString strCH, QString strTime, QString strANTAResult,
                                    QString strANTBResult)
{
    SPL_TRACE << "void AppController::addWalkTestData(QString, QString, QString, QString, QString, QString, "
                 "QString)";
    m_dataManager->addWalkTestData(strAddress, strModelName, strUnitNo, strCH, strTime, strANTAResult,
                                   strANTBResult);
    SPL_TRACE << "start walkTestPlotChanged";
    // Sent after the sample is stored, so that a directly connected slot which reads the data back
    // finds it.
    emit walkTestPlotChanged();
}

void AppController::addWalkTestReceiver()
{
    m_dataManager->addWalkTestReceiver();
    deviceSeriesChanged();
    emit walkTestListChanged();
}

void AppController::addWalkTestReceiverToList(int totalTimeScan)
{
    m_dataManager->addWalkTestReceiverToList(totalTimeScan);
    emit walkTestListChanged();
}

void AppController::addDataWalkTest()
{
    m_dataManager->addDataWalkTest();
}

int AppController::coutWalkTestResult()
{
    return m_dataManager->coutWalkTestResult();
}

QVariant AppController::walkTestListResult()
{
    return m_dataManager->walkTestListResult();
}

void AppController::sortWalkTestListResult(int nColumnIndex, bool sortUp)
{
    m_dataManager->sortWalkTestListResult(nColumnIndex, sortUp);
    // Sorting has a signal of its own; slots on walkTestListChanged() hear nothing of it.
    emit walkTestListChangedImport();
}

QString AppController::getIPWalkTestReceiver()
{
    return m_dataManager->getIPWalkTestReceiver();
}

void AppController::clearWalkTestResult()
{
    m_dataManager->clearWalkTestResult();
    emit walkTestListChanged();
    emit signalDeleteWalkTestResult();
}

void AppController::clearAllWalkTestResult()
{
    m_dataManager->clearAllWalkTestResult();
    emit walkTestListChanged();
}

bool AppController::isCheckToExportWalkTestList()
{
    return m_dataManager->isCheckToExportWalkTestList();
}

QVector<int> AppController::getListAntennaAOfWalkTest(int walkTestID)
{
    return m_dataManager->getListAntennaAOfWalkTest(walkTestID);
}

QVector<int> AppController::getListAntennaBOfWalkTest(int walkTestID)
{
    return m_dataManager->getListAntennaBOfWalkTest(walkTestID);
}

QVector<int> AppController::getListDiversityOfWalkTest(int walkTestID)
{
    return m_dataManager->getListDiversityOfWalkTest(walkTestID);
}

QVector<int> AppController::getListTimeOfWalkTest(int walkTestId)
{
    return m_dataManager->getListTimeOfWalkTest(walkTestId);
}

void AppController::checkDelete()
{
    // The answer goes out as one of two signals instead of a return value; each call sends exactly
    // one of them.
    if (m_dataManager->checkDelete())
        emit walkTestEnableDelete();
    else
        emit walkTestDisableDelete();
}

// Turns the series number into a signal: 1 sends Lark, 0 sends Wren, and another value such as -1
// or 2 sends neither.
void AppController::deviceSeriesChanged()
{
    const int series = m_dataManager->walkTestDeviceSeries();
    if (series == 1)
        emit walkTestSeriesChangToLark();
    else if (series == 0)
        emit walkTestSeriesChangToWren();
}

bool AppController::getRemoteNotification()
{
    return m_dataManager->getRemoteNotification();
}

void AppController::refreshModelComment()
{
    emit walktestCommentChanged();
}

void AppController::executeStopBodyWalkTesk()
{
    emit signalStopBodyWalkTesk();
}

// ---- Receiver choice of the walk test and the RF scan ----

QVariant AppController::selectRxDevice()
{
    return m_dataManager->selectRxDevice();
}

QVariant AppController::selectRxDeviceForUserScan()
{
    return m_dataManager->selectRxDeviceForUserScan();
}

// selectedBands goes in by value, so a changed choice of bands cannot come back through it; the
// caller has the returned int to go by.
int AppController::selectDeviceForUserScan(int nDeviceIndex, bool bIsSelected, int selectedBands)
{
    return m_dataManager->selectDeviceForUserScan(nDeviceIndex, bIsSelected, selectedBands);
}

int AppController::selectChannelForUserScan(int nDeviceIndex, int nChannelIndex, bool bIsSelected,
                                            int selectedBands)
{
    return m_dataManager->selectChannelForUserScan(nDeviceIndex, nChannelIndex, bIsSelected, selectedBands);
}

void AppController::storeTempRxDeviceForWalkTest()
{
    m_dataManager->storeTempRxDeviceForWalkTest();
}

void AppController::revertTempRxDeviceForWalkTest()
{
    m_dataManager->revertTempRxDeviceForWalkTest();
}

void AppController::storeTempRxDeviceForUserScan()
{
    m_dataManager->storeTempRxDeviceForUserScan();
}

void AppController::revertTempRxDeviceForUserScan()
{
    m_dataManager->revertTempRxDeviceForUserScan();
}

void AppController::sortDeviceOfSelectRx(int nColumnIndex, bool sortUp)
{
    m_dataManager->sortDeviceOfSelectRx(nColumnIndex, sortUp);
}

void AppController::sortDeviceOfSelectRxForUserScan(int nColumnIndex, bool sortUp)
{
    m_dataManager->sortDeviceOfSelectRxForUserScan(nColumnIndex, sortUp);
}

QVariant AppController::getRxChannelsOfSelectedDevice()
{
    return m_dataManager->getRxChannelsOfSelectedDevice();
}

QVariant AppController::getDeviceSelectRxForUserScan()
{
    return m_dataManager->getDeviceSelectRxForUserScan();
}

QVariant AppController::getDeviceSelectRxForWalkTest()
{
    return m_dataManager->getDeviceSelectRxForWalkTest();
}

QVariant AppController::getCountSelectRxDevice()
{
    return m_dataManager->getCountSelectRxDevice();
}

QVariant AppController::getCountSelectRxDeviceForUserScan()
{
    return m_dataManager->getCountSelectRxDeviceForUserScan();
}

void AppController::clearAllSelectedItemInList(int index)
{
    m_dataManager->clearAllSelectedItemInList(index);
}

void AppController::clearAllSelectedRx()
{
    m_dataManager->clearAllSelectedRx();
    emit walkTestFlagOFFcheckedChanel();
}

void AppController::walkTestFlagON()
{
    emit walkTestFlagONcheckedChanel();
}

bool AppController::isSelectedRx()
{
    return m_dataManager->isSelectedRx();
}

bool AppController::isSelectedRxForUserScan()
{
    return m_dataManager->isSelectedRxForUserScan();
}

QString AppController::getSelectedBandNameForUserScan()
{
    return m_dataManager->getSelectedBandNameForUserScan();
}

bool AppController::addUserScanReceiver()
{
    // Goes to the current tab instead of the data manager; with no current tab the answer is
    // false.
    return m_currentTab ? m_currentTab->addUserScanReceiver() : false;
}

// ---- RF scan ----

void AppController::startScanUserScan(bool isRepeatScan)
{
    // Both values start the same scan; a further pass is asked for through acceptUserScanRepeat().
    Q_UNUSED(isRepeatScan)
    m_dataManager->startScanUserScan();
}

void AppController::stopScanUserScan()
{
    m_dataManager->stopScanUserScan();
}

void AppController::acceptUserScanRepeat()
{
    SPL_TRACE << "acceptUserScanRepeat: the user asked for another pass";
    m_dataManager->acceptUserScanRepeat();
}

void AppController::setCheckBoxAllUserScan(bool flag)
{
    m_dataManager->userSettingFrequency()->setCheckBoxAllUserScan(flag);
}

void AppController::updateUserScanFollowRSSI()
{
    UserSettingFrequency *settings = m_dataManager->userSettingFrequency();
    const int found = settings->updateUserScanFollowRSSI();
    // The size is read after the rebuild, so it counts the new entries. With 12 found and 10
    // listed the signal carries 12 and 10; with 10 and 10 none is sent.
    if (found > settings->getListUserScan().size())
        emit userScanRangesLeftOut(found, settings->getListUserScan().size());
    // The window's line and list follow the entries just rebuilt before
    // this returns; the coordination tab's chart and legend let go of the
    // entries the rebuild replaced (they are deleted) and show the new ones.
    emit userScanItemChanged();
    emit userScanMapChanged();
}

void AppController::updateUserScanThreshold(int value)
{
    // Stored as given, with no range check and no signal; whoever changes it has to refresh what
    // depends on it.
    USER_SCAN_THRESHOLD = value;
}

// Collects the curve of the whole scan: the infinite bounds put no limit on the frequencies. The
// points gather in a local list, so on false the caller's list stays as it was.
bool AppController::userScanChartPoints(const QVector<double> &frequenciesHz, const QVector<int> &levels,
                                        double stepMHz, QList<QPointF> *points)
{
    QList<QPointF> curve;
    const UserScanChartFeed::Scan scan{frequenciesHz, levels, stepMHz};
    if (!UserScanChartFeed::curve(scan, -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::infinity(), ChartFloorLevel, ChartHighestLevel,
                                  [&curve](const QPointF &point) { curve << point; }))
        return false;
    // points may be null when the caller just wants to know whether there is a curve. Otherwise
    // its old contents are replaced, not added to.
    if (points)
        *points = curve;
    return true;
}

void AppController::updateUserScanChart(QtCharts::QAbstractSeries *series)
{
    // What the series' plot area can show of the scan, and again whenever
    // its window moves.
    if (!m_userScanChartFeed) {
        // Made on the first call and reused after that; this object is its parent and deletes it.
        m_userScanChartFeed = new UserScanChartFeed(
            [this] {
                // Read anew at each call, so the feed gets the current scan and not the one from
                // the time it was made.
                return UserScanChartFeed::Scan{getListFrequencyUserScan(), getListANTUserScan(),
                                               getUserScanStep()};
            },
            this);
    }
    // The cast gives null for a null series or one that is not an XY series, and fill() is called
    // with that null as well.
    m_userScanChartFeed->fill(qobject_cast<QtCharts::QXYSeries *>(series));
}
