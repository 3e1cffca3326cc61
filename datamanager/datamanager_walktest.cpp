// The walk test's calls of the controller, the screens and the tests, handed
// to its recorder (walktestrecorder.h), and the recorder's creation.

#include "datamanager.h"

#include "walktestrecorder.h"

#include "common/trace.h"
#include "communication/connectioncontroller.h"
#include "communication/devicereplyrouter.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/walktestresult.h"

#include <utility>

// Must run before the other walk test methods here, which use m_walkTest without testing it for
// null. The hooks hold this, so the recorder may call them only while the DataManager lives.
void DataManager::createWalkTestRecorder()
{
    WalkTestRecorder::Hooks hooks;
    // Calls presenceNow() afresh whenever the recorder asks, so no time is fixed at creation.
    hooks.now = [this]() {
        return presenceNow();
    };
    hooks.lastAnswerMs = [this](const QString &address) {
        return presenceOf(address).lastAnswerMs;
    };
    hooks.askSquelch = [this](Device *unit, const QString &rx) {
        requestWalkTestSquelch(unit, rx);
    };
    m_walkTest = new WalkTestRecorder(m_userSettingFrequency, std::move(hooks), this);
    connect(m_walkTest, &WalkTestRecorder::squelchChanged, this, &DataManager::squelchWalkTestChanged);
    connect(m_walkTest, &WalkTestRecorder::reportsStopped, this, &DataManager::walkTestReportsStopped);
}

// Can be null: walkTestLoss() tests the result before reading from it, and other callers need the
// same test.
WalkTestResult *DataManager::currentWalkTestResult() const
{
    return m_walkTest->currentResult();
}

void DataManager::setSelectedWalkTestDevices(const QList<Device *> &devices)
{
    m_walkTest->setSelectedDevices(devices);
}

QList<Device *> DataManager::selectedWalkTestDevices() const
{
    return m_walkTest->selectedDevices();
}

// Takes no unit as argument: it has the recorder prepare the run, while startBodyWalkTesk() is the
// separate step that starts it.
void DataManager::addWalkTestReceiver()
{
    m_walkTest->prepareRun();
}

void DataManager::startBodyWalkTesk()
{
    m_walkTest->start();
}

void DataManager::stopBodyWalkTesk()
{
    m_walkTest->stop();
}

bool DataManager::isWalkTestRunning() const
{
    return m_walkTest->isRunning();
}

void DataManager::addDataWalkTest()
{
    m_walkTest->addSecond();
}

void DataManager::noteWalkTestUnitAnswered(const QString &address)
{
    m_walkTest->noteUnitAnswered(address);
}

// Only the address, the time and the two antenna texts reach the recorder, so a report is matched
// to its unit by address alone. Model name, unit number and channel are accepted but change
// nothing.
void DataManager::addWalkTestData(const QString &strAddress, const QString &strModelName,
                                  const QString &strUnitNo, const QString &strCH, const QString &strTime,
                                  const QString &strANTAResult, const QString &strANTBResult)
{
    Q_UNUSED(strModelName)
    Q_UNUSED(strUnitNo)
    Q_UNUSED(strCH)
    m_walkTest->addReport(strAddress, strTime, strANTAResult, strANTBResult);
}

void DataManager::addWalkTestReceiverToList(int totalTimeScan)
{
    m_walkTest->closeRun(totalTimeScan);
}

QString DataManager::getIPWalkTestReceiver() const
{
    return m_walkTest->runUnitAddress();
}

int DataManager::walkTestDeviceSeries() const
{
    return m_walkTest->deviceSeries();
}

// Asks about marked results, the ones clearWalkTestResult() removes. The highlight is a separate
// state, asked for by isCheckToExportWalkTestList().
bool DataManager::checkDelete() const
{
    return m_walkTest->hasMarkedResult();
}

// Forwards to highlightResult(), whatever the name suggests: the index is the result to highlight,
// and the marks for deletion are not addressed.
void DataManager::clearAllSelectedItemInList(int index)
{
    m_walkTest->highlightResult(index);
}

void DataManager::clearAllSelectedRx()
{
    m_walkTest->clearChosenChannels();
}

void DataManager::clearAllWalkTestResult()
{
    m_walkTest->clearResults();
}

// Removes the marked results only; clearAllWalkTestResult() is the call for the whole list.
void DataManager::clearWalkTestResult()
{
    m_walkTest->removeMarkedResults();
}

// Counts the chosen channels, not the units, in spite of its name.
int DataManager::getCountSelectRxDevice() const
{
    return m_walkTest->chosenChannelCount();
}

QVariant DataManager::getDeviceSelectRxForWalkTest() const
{
    return m_walkTest->selectedDevicesVariant();
}

QList<WalkTestResult *> DataManager::walkTestResults() const
{
    return m_walkTest->results();
}

QVariant DataManager::walkTestListResult() const
{
    return m_walkTest->resultsVariant();
}

int DataManager::coutWalkTestResult() const
{
    return m_walkTest->resultCount();
}

bool DataManager::isCheckToExportWalkTestList() const
{
    return m_walkTest->hasHighlightedResult();
}

void DataManager::sortWalkTestListResult(int nColumnIndex, bool sortUp)
{
    m_walkTest->sortResults(nColumnIndex, sortUp);
}

// This and the next three getters take a walk test ID, not a position in the list.
// clearAllSelectedItemInList() takes an index, so the two numbers must not be exchanged.
QVector<int> DataManager::getListAntennaAOfWalkTest(int walkTestID) const
{
    return m_walkTest->antennaASeries(walkTestID);
}

QVector<int> DataManager::getListAntennaBOfWalkTest(int walkTestID) const
{
    return m_walkTest->antennaBSeries(walkTestID);
}

QVector<int> DataManager::getListDiversityOfWalkTest(int walkTestID) const
{
    return m_walkTest->diversitySeries(walkTestID);
}

QVector<int> DataManager::getListTimeOfWalkTest(int walkTestId) const
{
    return m_walkTest->timeSeries(walkTestId);
}

// ---- The run's unit lost ----

QVariantMap DataManager::walkTestLoss() const
{
    // There may be no run: the map still gets all its keys then, with an empty model and address
    // and rx 0.
    const WalkTestResult *run = m_walkTest->currentResult();
    QVariantMap loss;
    // A negative second means it has not happened, and second 0 counts as happened. A unit lost at
    // second 12 with -1 for its return gives lost true, back false, lostAt 12 and backAt -1.
    loss.insert(QStringLiteral("lost"), m_walkTest->lostAtSecond() >= 0);
    loss.insert(QStringLiteral("back"), m_walkTest->backAtSecond() >= 0);
    loss.insert(QStringLiteral("lostAt"), m_walkTest->lostAtSecond());
    loss.insert(QStringLiteral("backAt"), m_walkTest->backAtSecond());
    loss.insert(QStringLiteral("model"), run ? run->modelName() : QString());
    loss.insert(QStringLiteral("rx"), run ? run->rx() : 0);
    loss.insert(QStringLiteral("address"), run ? run->ipAddress() : QString());
    return loss;
}

// True says that the run's unit is lost now, even when no MAC address was found and so no unlock
// could be noted. False means nothing was noted.
bool DataManager::releaseWalkTestUnitWhenBack()
{
    if (!m_walkTest->unitLostNow())
        return false;
    const QString address = m_walkTest->runUnitAddress();
    const Device *unit = m_deviceList->findDeviceByIpAddress(address.trimmed());
    // The owed unlock is kept by MAC address because the unit may return at another IP address.
    // Trimming and lower case must match settleOwedWalkTestUnlock(), or its lookup would miss.
    const QString mac = unit ? unit->macAddress().trimmed().toLower() : QString();
    SPL_TRACE << "walk test stopped with its unit " << address
              << " lost: its panel is unlocked once it shows again";
    if (mac.isEmpty())
        return true;
    // Noted before the search below, since settleOwedWalkTestUnlock() acts only on a MAC address
    // it finds in this set.
    m_owedWalkTestUnlocks.insert(mac);
    // Shown already at another address (moved): unlocked there now.
    if (const Device *found = foundElsewhere(unit))
        settleOwedWalkTestUnlock(found);
    return true;
}

// May be called for a unit that owes nothing. Without a device or a controller it returns with the
// owed unlocks kept for a later call.
void DataManager::settleOwedWalkTestUnlock(const Device *device)
{
    if (!device || m_owedWalkTestUnlocks.isEmpty() || !m_connectionController)
        return;
    const QString mac = device->macAddress().trimmed().toLower();
    // Removing the MAC address tests and claims the owed unlock in one step, so a second call
    // before the answer sends nothing. The two callbacks below put it back.
    if (mac.isEmpty() || !m_owedWalkTestUnlocks.remove(mac))
        return;
    const QString address = device->ipAddress().trimmed();
    SPL_TRACE << "unit " << address << " (" << mac << "), left locked by a walk test, unlocked";
    // The expected answer is registered before the command goes out, so that even an immediate
    // reply finds its handler.
    replyRouter()->expect(
        address, QStringLiteral("ruloc"), QString(), this,
        [this, mac](const DeviceReplyRouter::Reply &reply) {
            // Refused or unanswered: asked again when it shows next.
            if (!reply.success)
                m_owedWalkTestUnlocks.insert(mac);
        },
        [this, mac] { m_owedWalkTestUnlocks.insert(mac); });
    m_connectionController->sendOwnCommands([this, &address] {
        m_connectionController->requestUILock(address, QStringLiteral("1"), QStringLiteral("0"));
    });
}
