// The walk test's calls of the controller, the screens and the tests, handed
// to its recorder (walktestrecorder.h), and the recorder's creation.

#include "datamanager.h"

#include "walktestrecorder.h"

#include <utility>

void DataManager::createWalkTestRecorder()
{
    WalkTestRecorder::Hooks hooks;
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

bool DataManager::checkDelete() const
{
    return m_walkTest->hasMarkedResult();
}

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

void DataManager::clearWalkTestResult()
{
    m_walkTest->removeMarkedResults();
}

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
