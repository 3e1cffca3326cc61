// Selections, queries and the calculation thread: which thread runs what, the
// valid-range test at its limits, select-all by kind of unit, the receiver
// choice of the RF scan with positions from the screens, and the fixed
// frequency channel values.

#include "common/constants.h"
#include "coordination/calculationmanager.h"
#include "datamanager/datamanager.h"
#include "fixture_datamanager.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/devicelist.h"

#include <QPointer>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <memory>

class TestSelectionsQueries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void stopAndResetRunOnCallerThread();
    void requestsRunOnWorkerThread();
    void workerStopsWhenApplicationQuits();
    void validFrequencyLimits_data();
    void validFrequencyLimits();
    void historyCountsOutOfRange();
    void selectAllByKind();
    void userScanChoiceOffersMatchedReceivers();
    void selectChannelForUserScan_data();
    void selectChannelForUserScan();
    void selectDeviceForUserScanCounts();
    void storeAndRevertChoice();
    void scanBandsKeptWhileShown();
    void frequencyChannelValues();

private:
    Device *addUnit(int id, const QString &type, const QString &maker, bool matched, int channels = 2);

    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
};

void TestSelectionsQueries::initTestCase()
{
    m_fixture = std::make_unique<DataManagerFixture>();
    QVERIFY(m_fixture->isValid());
}

void TestSelectionsQueries::init()
{
    m_manager = std::make_unique<DataManager>();
}

void TestSelectionsQueries::cleanup()
{
    m_manager.reset();
}

Device *TestSelectionsQueries::addUnit(int id, const QString &type, const QString &maker, bool matched,
                                       int channels)
{
    auto *device = new Device();
    device->setId(id);
    device->setDeviceType(type);
    device->setManufactureName(maker);
    device->setModelName(MODEL_NAME_WREN_RX);
    device->setBandName(QStringLiteral("G1"));
    device->setMatchedStatus(matched);
    for (int i = 0; i < channels; ++i) {
        auto *channel = new Channel(device);
        channel->setId(i + 1);
        channel->setRx(QString::number(i + 1));
        device->addChannel(channel);
    }
    m_manager->deviceList()->addDevice(device);
    return device;
}

void TestSelectionsQueries::stopAndResetRunOnCallerThread()
{
    CalculationManager *calc = m_manager->calculationManager();
    QVERIFY(calc);
    QCOMPARE(calc->thread(), m_manager->workerThread());

    QThread *endThread = nullptr;
    // The connection ends with this function: the data manager's end stops
    // the calculation again, and endThread is gone by then.
    QObject listener;
    connect(
        calc, &CalculationManager::finishedExecuteStopCalc, &listener,
        [&endThread] { endThread = QThread::currentThread(); }, Qt::DirectConnection);
    emit m_manager->executeStopCalcSignal();
    // Ran inside the emitting call, on this thread.
    QCOMPARE(endThread, QThread::currentThread());
    emit m_manager->executeResetAlgorithmSignal();
}

void TestSelectionsQueries::requestsRunOnWorkerThread()
{
    CalculationManager *calc = m_manager->calculationManager();
    std::atomic<QThread *> resultThread{nullptr};
    connect(
        calc, &CalculationManager::maxChannelResult, calc,
        [&resultThread] { resultThread = QThread::currentThread(); }, Qt::DirectConnection);
    QSignalSpy relayed(m_manager.get(), &DataManager::maxChannelResultSignal);

    // A band the library does not hold: answered with a count at once.
    m_manager->executeCalcMaximumNumberOfChannel(-5, -5, -5, 470.0, 480.0);
    QTRY_VERIFY(resultThread.load() != nullptr);
    QCOMPARE(resultThread.load(), m_manager->workerThread());
    QVERIFY(resultThread.load() != QThread::currentThread());
    // The count comes back to this thread through the data manager.
    QTRY_COMPARE(relayed.count(), 1);
}

void TestSelectionsQueries::workerStopsWhenApplicationQuits()
{
    QPointer<QThread> worker = m_manager->workerThread();
    QVERIFY(worker && worker->isRunning());
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    // Stopped and released at the end of the event loop, not at the end of
    // the (never destroyed) data manager.
    QVERIFY(!m_manager->workerThread());
    QVERIFY(worker.isNull());
    // A request afterwards reaches nothing and does no harm.
    m_manager->executeCalcMaximumNumberOfChannel(-5, -5, -5, 470.0, 480.0);
}

void TestSelectionsQueries::validFrequencyLimits_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<bool>("valid");
    // A model-band that the built-in table does not hold: 150 to 2000 MHz.
    QTest::newRow("lower limit") << 150.0 << true;
    QTest::newRow("upper limit") << 2000.0 << true;
    QTest::newRow("below") << 149.999 << false;
    QTest::newRow("above") << 2000.001 << false;
}

void TestSelectionsQueries::validFrequencyLimits()
{
    QFETCH(double, frequency);
    QFETCH(bool, valid);
    const QString modelBand = QStringLiteral("NOMODEL_NOBAND");
    QCOMPARE(m_manager->getMinValidFreq(modelBand), 150.0);
    QCOMPARE(m_manager->getMaxValidFreq(modelBand), 2000.0);
    QCOMPARE(m_manager->isValidFreq(frequency, modelBand), valid);
}

void TestSelectionsQueries::historyCountsOutOfRange()
{
    for (int index : {-1, 0, m_manager->getNumberOfHistory(), 100}) {
        QCOMPARE(m_manager->numHistoryItemOfHistory(index), 0);
        QCOMPARE(m_manager->numberOfChannelInHistory(index), 0);
    }
}

void TestSelectionsQueries::selectAllByKind()
{
    Device *charger = addUnit(1, CATEGORY_BATTERY_CHARGER, QStringLiteral("Brennick"), true);
    Device *own = addUnit(2, CATEGORY_WIRELESS_MICROPHONE, QStringLiteral("  BRENNICK "), true);
    Device *other = addUnit(3, CATEGORY_WIRELESS_MICROPHONE, QStringLiteral("Other"), true);
    auto allChannels = [](const Device *device, bool value) {
        for (const Channel *channel : device->getChannels()) {
            if (channel->selected() != value)
                return false;
        }
        return true;
    };

    // Coordination screen: every unit but the chargers.
    m_manager->selectAllDevices(true);
    QVERIFY(!charger->selected());
    QVERIFY(allChannels(charger, false));
    QVERIFY(own->selected() && allChannels(own, true));
    QVERIFY(other->selected() && allChannels(other, true));
    m_manager->selectAllDevices(false);
    QVERIFY(!own->selected() && allChannels(own, false));

    // Monitor screen: only the maker's units (name trimmed, any case).
    m_manager->selectAllDevicesOfMonitor(true);
    QVERIFY(charger->selected() && allChannels(charger, true));
    QVERIFY(own->selected() && allChannels(own, true));
    QVERIFY(!other->selected() && allChannels(other, false));

    // One unit; an unknown id changes nothing.
    m_manager->selectAllChannelOfDevice(3, true);
    QVERIFY(allChannels(other, true));
    m_manager->selectAllChannelOfDevice(99, false);
    QVERIFY(allChannels(other, true));
}

void TestSelectionsQueries::userScanChoiceOffersMatchedReceivers()
{
    addUnit(1, CATEGORY_BATTERY_CHARGER, QStringLiteral("Brennick"), true);
    Device *receiver = addUnit(2, CATEGORY_WIRELESS_MICROPHONE, QStringLiteral("Brennick"), true);
    addUnit(3, CATEGORY_WIRELESS_MICROPHONE, QStringLiteral("Brennick"), false);

    const QVariantList offered = m_manager->selectRxDeviceForUserScan().toList();
    QCOMPARE(offered.size(), 1);
    QCOMPARE(offered.first().value<QObject *>(), receiver);
    QVERIFY(!m_manager->isSelectedRxForUserScan());
    QCOMPARE(m_manager->getSelectedBandNameForUserScan(), QString());
    QVERIFY(m_manager->getRxChannelsOfSelectedDevice().toList().isEmpty());

    QCOMPARE(m_manager->selectChannelForUserScan(0, 1, true, 0), 1);
    QVERIFY(m_manager->isSelectedRxForUserScan());
    QCOMPARE(m_manager->getSelectedBandNameForUserScan(), MODEL_NAME_WREN_RX + QStringLiteral("(G1)"));
    const QVariantList bands = m_manager->getRxChannelsOfSelectedDevice().toList();
    QCOMPARE(bands.size(), 1);
    QCOMPARE(bands.first().value<QObject *>()->property("rx").toString(), QStringLiteral("2"));

    // The walk test's choice is a list of its own.
    QCOMPARE(m_manager->selectRxDevice().toList().size(), 1);
    QVERIFY(!m_manager->isSelectedRx());
}

void TestSelectionsQueries::selectChannelForUserScan_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("select");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("deviceMark");

    // Both channels start chosen and the receiver marked; the count is 2.
    QTest::newRow("deselect one of two") << 0 << 0 << false << 1 << false;
    QTest::newRow("select a chosen one") << 0 << 1 << true << 2 << true;
    QTest::newRow("negative device") << -1 << 0 << false << 2 << true;
    QTest::newRow("device past the end") << 1 << 0 << false << 2 << true;
    QTest::newRow("negative channel") << 0 << -1 << false << 2 << true;
    QTest::newRow("channel past the end") << 0 << 2 << false << 2 << true;
}

void TestSelectionsQueries::selectChannelForUserScan()
{
    QFETCH(int, device);
    QFETCH(int, channel);
    QFETCH(bool, select);
    QFETCH(int, expected);
    QFETCH(bool, deviceMark);

    Device *receiver = addUnit(1, CATEGORY_WIRELESS_MICROPHONE, QStringLiteral("Brennick"), true);
    m_manager->selectRxDeviceForUserScan();
    QCOMPARE(m_manager->selectDeviceForUserScan(0, true, 0), 2);
    QVERIFY(receiver->selectedRxUserScan());

    QCOMPARE(m_manager->selectChannelForUserScan(device, channel, select, 2), expected);
    QCOMPARE(receiver->selectedRxUserScan(), deviceMark);
}

void TestSelectionsQueries::selectDeviceForUserScanCounts()
{
    Device *receiver = addUnit(1, CATEGORY_WIRELESS_MICROPHONE, QStringLiteral("Brennick"), true);
    m_manager->selectRxDeviceForUserScan();
    QCOMPARE(m_manager->selectChannelForUserScan(0, 0, true, 0), 1);
    // One channel already chosen: the other one is added.
    QCOMPARE(m_manager->selectDeviceForUserScan(0, true, 1), 2);
    QCOMPARE(m_manager->selectDeviceForUserScan(0, false, 2), 0);
    QVERIFY(!receiver->selectedRxUserScan());
    QCOMPARE(m_manager->selectDeviceForUserScan(5, true, 0), 0);
}

void TestSelectionsQueries::storeAndRevertChoice()
{
    Device *receiver = addUnit(1, CATEGORY_WIRELESS_MICROPHONE, QStringLiteral("Brennick"), true);
    m_manager->selectRxDeviceForUserScan();
    m_manager->selectChannelForUserScan(0, 0, true, 0);
    m_manager->storeTempRxDeviceForUserScan();
    m_manager->selectDeviceForUserScan(0, true, 1);
    QVERIFY(receiver->getChannels().at(1)->selectRxUserScan());
    m_manager->revertTempRxDeviceForUserScan();
    QVERIFY(receiver->getChannels().at(0)->selectRxUserScan());
    QVERIFY(!receiver->getChannels().at(1)->selectRxUserScan());
    QVERIFY(!receiver->selectedRxUserScan());

    m_manager->selectRxDevice();
    m_manager->storeTempRxDeviceForWalkTest();
    receiver->getChannels().at(1)->setSelectRx(true);
    QVERIFY(m_manager->isSelectedRx());
    m_manager->revertTempRxDeviceForWalkTest();
    QVERIFY(!m_manager->isSelectedRx());
}

// The RF Scan window asks for the chosen receivers' bands once for its chart
// and once for its overview strip and shows both answers: the second answer
// leaves the first one's entries alive. A changed choice gives entries of its
// own, and the ones no answer holds any more go.
void TestSelectionsQueries::scanBandsKeptWhileShown()
{
    addUnit(1, CATEGORY_WIRELESS_MICROPHONE, QStringLiteral("Brennick"), true);
    m_manager->selectRxDeviceForUserScan();
    QCOMPARE(m_manager->selectDeviceForUserScan(0, true, 0), 2);

    const auto entriesOf = [](const QVariant &answer) {
        QList<QPointer<QObject>> entries;
        for (const QVariant &entry : answer.toList())
            entries.append(entry.value<QObject *>());
        return entries;
    };
    const auto alive = [](const QList<QPointer<QObject>> &entries) {
        return std::all_of(entries.cbegin(), entries.cend(),
                           [](const QPointer<QObject> &e) { return !e.isNull(); });
    };
    const auto bandText = [](const QList<QPointer<QObject>> &entries) {
        QStringList texts;
        for (const QPointer<QObject> &e : entries)
            texts << e->property("rx").toString() + QLatin1Char(' ') + e->property("freqStart").toString() +
                         QLatin1Char('-') + e->property("freqEnd").toString();
        return texts.join(QLatin1String(", "));
    };

    const QList<QPointer<QObject>> chart = entriesOf(m_manager->getRxChannelsOfSelectedDevice());
    const QList<QPointer<QObject>> overview = entriesOf(m_manager->getRxChannelsOfSelectedDevice());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(chart.size(), 2);
    QVERIFY2(alive(chart), "the chart's entries are deleted while it shows them");
    QVERIFY(alive(overview));
    QCOMPARE(bandText(chart), bandText(overview));

    QCOMPARE(m_manager->selectChannelForUserScan(0, 1, false, 2), 1);
    const QList<QPointer<QObject>> changed = entriesOf(m_manager->getRxChannelsOfSelectedDevice());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(changed.size(), 1);
    QVERIFY(alive(changed));
    QCOMPARE(changed.first()->property("rx").toString(), QStringLiteral("1"));
    QVERIFY2(!alive(chart), "the entries of the earlier choice are released");
}

void TestSelectionsQueries::frequencyChannelValues()
{
    const QVector<int> values = m_manager->getFrequencyChannelValue();
    QCOMPARE(values.size(), 300);
    for (int value : values)
        QVERIFY(value >= 200 && value <= 899);
    QCOMPARE(m_manager->getFrequencyChannelValue(), values);
}

QTEST_MAIN(TestSelectionsQueries)
#include "tst_selectionsqueries.moc"
