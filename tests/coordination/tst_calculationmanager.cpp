/*
 * Drives the calculation manager on its own thread and compares the frequencies, risks and end
 * signals that come back with expected values. A test builds a band profile, channels and
 * settings, turns them into a request on the main thread, and posts that request to the manager's
 * thread. Results and ends travel back through the main thread's event loop into one recorder,
 * whose event list keeps their order, so a test has to spin the loop before it looks at them. The
 * coordination globals are shared between tests and are put back around each one. The later tests
 * cover stopping, refusal while busy, and deleting the model during a run.
 */
#include "band.h"
#include "calcrequest.h"
#include "calcsnapshotbuilder.h"
#include "calculationmanager.h"
#include "channel.h"
#include "channellist.h"
#include "common/constants.h"
#include "common/threadhandoff.h"
#include "coordinationglobals.h"
#include "devicelibrary.h"
#include "exclusion.h"
#include "frequencytvchannel.h"
#include "inclusion.h"
#include "manufacture.h"
#include "model.h"
#include "spacing.h"
#include "specificfrequency.h"
#include "taglist.h"
#include "tvchannelsetting.h"
#include "userscan.h"
#include "usersettingfrequency.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <memory>

using Results = std::vector<ktcalc::AllocatedFrequency>;

namespace {

// Upper limit for a wait, not a delay: the QTRY macros go on as soon as their condition holds, so
// a generous value costs time only when a test fails.
const int kTimeoutMs = 15000;

// A profile library with one manufacturer, model and band per addBand call.
struct Library
{
    DeviceLibrary library;
    // Declared after library and therefore destroyed before it, so the records still parented here
    // go while library is alive.
    QObject owner; // parent of the profile records

    // A band [startMhz, endMhz] with the given step (kHz) and carrier spacing
    // (kHz) in every stability column; thirdOrder / threeTx > 0 check those
    // inter-modulation rows with that width (kHz). singles (MHz), when given,
    // are the only frequencies the band may use.
    Band *addBand(const QString &band, double startMhz, double endMhz, double stepKhz, int spacingKhz,
                  int thirdOrder, int threeTx = 0, const QList<double> &singles = {})
    {
        auto *manufacture = new Manufacture(&owner);
        // The name is built from the id, so in a fresh library the first call yields MAKER1, the
        // second MAKER2. assign() relies on this numbering, and tests that pass ids directly use
        // 1, 1, 1 for the first band.
        manufacture->setManufactureID(library.getMaxManufactureID() + 1);
        manufacture->setManufactureName(QStringLiteral("MAKER") +
                                        QString::number(manufacture->manufactureID()));
        auto *model = new Model(manufacture);
        model->setModelID(1);
        model->setModelName(QStringLiteral("MODEL"));
        auto *record = new Band(model);
        record->setBandID(1);
        record->setBandName(band);
        record->setFreqStart(startMhz);
        record->setFreqEnd(endMhz);
        record->setStepSize(stepKhz);
        // One value goes into all three stability columns, so the outcome does not depend on which
        // column a channel's stability selects.
        Spacing spacing;
        spacing.setRfMode(0);
        setColumns(spacing, spacingKhz);
        record->setChannelSpacing(&spacing);
        // A width of 0 leaves the row as the new Band has it. Index 0 is the third-order row and
        // index 4 the three-transmitter row.
        if (thirdOrder > 0)
            setIm(record, 0, thirdOrder);
        if (threeTx > 0)
            setIm(record, 4, threeTx);
        // With an empty list no row is added and the band's whole step grid is open. For example,
        // the user scan test, which gives no singles, expects 471.025 MHz, a plain 25 kHz grid
        // point.
        for (double mhz : singles) {
            auto *row = new SpecificFrequency(record);
            row->setType(SpecificFrequency::TypeSingle);
            // A single frequency uses the start field; -1.0 marks the end as not given.
            row->setFreqStart(mhz);
            row->setFreqEnd(-1.0);
            record->addSpecificFrequency(row);
        }
        model->addBand(record);
        manufacture->addModel(model);
        library.addNewManufacture(manufacture);
        return record;
    }

    // Carries no unit of its own: the spacing and inter-modulation rows pass kHz, while the
    // receiver filter tests pass signed MHz offsets.
    static void setColumns(Spacing &row, double value)
    {
        row.setMoreRobust(value);
        row.setStandard(value);
        row.setMoreFrequency(value);
    }
    // Besides the widths, the row must be checked to take part in the calculation.
    static void setIm(Band *band, int index, int widthKhz)
    {
        Spacing row;
        setColumns(row, widthKhz);
        row.setChecked(true);
        band->setIntermodulationSpacing(&row, index);
    }
    // Makes a channel of the band added by the n-th addBand call (1-based).
    static void assign(Channel *channel, int n, const QString &band)
    {
        // The number is turned into a name without looking at any library, so a number that no
        // addBand call produced gives a channel with no matching profile. khzRounding uses 9 for
        // that.
        channel->setManufactureName(QStringLiteral("maker") +
                                    QString::number(n)); // names match case-insensitively
        channel->setModelName(QStringLiteral("Model"));
        channel->setBandName(band);
    }
};

// A channel list owning its channels.
struct Channels
{
    ChannelList list;
    TagList tags;

    // The default of -1.0 MHz means that the channel has no frequency yet: a check leaves it out
    // and a coordination looks for one. A locked channel with a frequency keeps it and acts as a
    // fixed carrier for the others.
    Channel *add(int id, double mhz = -1.0, bool locked = false, int bandNumber = 1,
                 const QString &band = QStringLiteral("BAND"))
    {
        // The list is the QObject parent, so the channel is deleted with it at the latest; callers
        // must not keep the returned pointer beyond the life of this Channels object.
        auto *channel = new Channel(&list);
        channel->setId(id);
        channel->setFrequency(mhz);
        channel->setLockCalc(locked);
        Library::assign(channel, bandNumber, band);
        list.addChannel(channel);
        return channel;
    }
};

// Collects what the manager reports, on the main thread.
class Recorder : public QObject
{
    Q_OBJECT
public:
    // One list for all signals, so a single comparison checks which signals came, how many, and in
    // what order. A surplus or missing end shows up as well as a wrong one.
    QStringList events;
    QList<Results> execResults;
    QList<Results> checkResults;
    QList<int> maxResults;

    // Counts both kinds of end, so a test can wait for a request without knowing which kind it
    // will get. A stop adds an end of its own: stopping a running calculation gives 2, one for the
    // stop and one for the run.
    int ends() const
    {
        return events.count(QStringLiteral("finished")) + events.count(QStringLiteral("quick"));
    }

public slots:
    void onExec(std::vector<ktcalc::AllocatedFrequency> result)
    {
        events << QStringLiteral("exec");
        execResults << result;
    }
    void onCheck(std::vector<ktcalc::AllocatedFrequency> result)
    {
        events << QStringLiteral("check");
        checkResults << result;
    }
    void onMax(int count)
    {
        events << QStringLiteral("max");
        maxResults << count;
    }
    void onFinished() { events << QStringLiteral("finished"); }
    void onQuick() { events << QStringLiteral("quick"); }
};

// Sends requests the way the data manager does.
class Requester : public QObject
{
    Q_OBJECT
signals:
    // The parameter lists match the manager's pointer-carrying slots. The tests choose the
    // connection type, and with it the thread on which those slots run.
    void checkSignal(ChannelList *, TagList *, DeviceLibrary *, bool, UserSettingFrequency *);
    void coordinationSignal(ChannelList *, TagList *, DeviceLibrary *, bool, UserSettingFrequency *);
    // After the library come the manufacturer, model and band ids, then the start and end of the
    // range in MHz.
    void maxSignal(DeviceLibrary *, int, int, int, double, double, UserSettingFrequency *);
};

} // namespace

// Qt Test calls init() and cleanup() around every test function and every data row, so each row
// gets a new thread, manager and recorder. A test that needs a first run, such as one expecting
// the lowest candidate, can count on that.
class TestCalculationManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // The calculation at manager level, from real model objects.
    void thirdOrderAvoidance_data();
    void thirdOrderAvoidance();
    void receiverFilterLeavesTransmitterProducts_data();
    void receiverFilterLeavesTransmitterProducts();
    void externalImSource_data();
    void externalImSource();
    void receiverFilterKeepsFarExternalSourcesOut_data();
    void receiverFilterKeepsFarExternalSourcesOut();
    void tvGuardBandFollowsSwitch_data();
    void tvGuardBandFollowsSwitch();
    void userScanFollowsSwitch_data();
    void userScanFollowsSwitch();
    void exclusionModelProfile_data();
    void exclusionModelProfile();
    void inclusionBindsChannel_data();
    void inclusionBindsChannel();
    void multipointGroupIsOneTransmitter_data();
    void multipointGroupIsOneTransmitter();
    void khzRounding_data();
    void khzRounding();
    void checkOfTwoCloseChannels();
    void historyRunUsesHistoryConditions();
    void maximumNumberOfChannels_data();
    void maximumNumberOfChannels();
    void resetStartsAfresh();

    // Stop, busy and end signals.
    void stopMidRun();
    void refusedWhileBusyGetsOwnEnd_data();
    void refusedWhileBusyGetsOwnEnd();
    void idleStopEmitsOnlyItsEnd_data();
    void idleStopEmitsOnlyItsEnd();
    void quickCheckEndGoesToItsRequest();
    void pointerSlotsOnMainThreadBuildTheRequest();
    void pointerSlotsOnCalcThreadReadNothing();

    // The snapshot.
    void deletingModelDuringRunIsSafe();

private:
    // Queued to the manager's thread, as the data manager sends a request.
    void send(const CalcRequest &request)
    {
        // The lambda captures copies of the pointer and the request, not this test object, because
        // it runs later on the other thread, when the caller's request may be gone.
        CalculationManager *const manager = m_manager;
        QMetaObject::invokeMethod(
            manager, ThreadHandOff::handedOver([manager, request] { manager->executeCalcRequest(request); }),
            Qt::QueuedConnection);
    }
    // Runs a request to its end and returns its coordination or check result.
    Results runToEnd(const CalcRequest &request);
    // Starts a coordination that cannot place all of its channels, so that it
    // runs until its time budget or a stop.
    void startLongRun(Library &library, Channels &channels, UserSettingFrequency &settings);

    // Owned here and deleted in cleanup() once the thread has ended.
    QThread *m_thread = nullptr;
    // Lives on m_thread and is deleted there through deleteLater. isBusy() and executeStopCalc()
    // are called on it directly from the main thread; requests go through send() or the slots.
    CalculationManager *m_manager = nullptr;
    // Lives on the main thread, so its lists are read and written there without locking.
    Recorder *m_recorder = nullptr;
    Requester *m_requester = nullptr;
};

void TestCalculationManager::init()
{
    // Tests change these globals, so they are set both here and in cleanup(): a test that returned
    // early on a failed comparison must not influence the next one.
    CoordinationGlobals::resetToDefaults();
    g_MultiPoint = 0;
    g_Threshold = 0;

    m_thread = new QThread;
    // Created without a parent, since Qt refuses to move an object that has one to another thread.
    m_manager = new CalculationManager;
    m_manager->moveToThread(m_thread);
    // The manager already belongs to m_thread, so its initialisation runs there and not on the
    // main thread.
    connect(m_thread, &QThread::started, m_manager, &CalculationManager::initialCalculationManager);
    // Deferred deletes are still carried out while a thread finishes, so the manager is gone by
    // the time wait() returns in cleanup().
    connect(m_thread, &QThread::finished, m_manager, &QObject::deleteLater);

    m_recorder = new Recorder;
    // As the data manager takes them: handed over from the worker thread.
    using Frequencies = std::vector<ktcalc::AllocatedFrequency>;
    Recorder *const recorder = m_recorder;
    // The direct connection makes the outer lambda run on the emitting thread. It captures the
    // result by value, because the reference ends with the emission, and posts onExec to the main
    // thread. The end signals are queued to the same receiver, so a result emitted before its end
    // is also recorded before it.
    connect(
        m_manager, &CalculationManager::execCoordinationResult, recorder,
        [recorder](const Frequencies &result) {
            QMetaObject::invokeMethod(
                recorder, ThreadHandOff::handedOver([recorder, result] { recorder->onExec(result); }),
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    connect(
        m_manager, &CalculationManager::checkFrequencyResult, recorder,
        [recorder](const Frequencies &result) {
            QMetaObject::invokeMethod(
                recorder, ThreadHandOff::handedOver([recorder, result] { recorder->onCheck(result); }),
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    // These connections have the default type, so the emitting thread decides. Emitted from the
    // worker they are queued; emitted from a stop called on the main thread they reach the
    // recorder before that call returns. stopMidRun depends on this.
    connect(m_manager, &CalculationManager::maxChannelResult, m_recorder, &Recorder::onMax);
    connect(m_manager, &CalculationManager::finishedExecuteStopCalc, m_recorder, &Recorder::onFinished);
    connect(m_manager, &CalculationManager::finishedExecuteStopCalcForQuickcheck, m_recorder,
            &Recorder::onQuick);

    m_requester = new Requester;
    // Started last, so that every connection is in place before the manager's initialisation or
    // any request runs.
    m_thread->start();
}

void TestCalculationManager::cleanup()
{
    // A failed comparison leaves a test early and may leave a long run going. quit() takes effect
    // only when the thread returns to its event loop, so the run has to be stopped first or the
    // wait below could time out.
    if (m_manager->isBusy())
        m_manager->executeStopCalc();
    m_thread->quit();
    // On a timeout QVERIFY leaves cleanup() here. That skips the delete below, since destroying a
    // QThread that is still running aborts the program.
    QVERIFY(m_thread->wait(kTimeoutMs));
    delete m_thread;
    delete m_recorder;
    delete m_requester;
    // Both objects are gone now, the manager by its deferred delete. init() fills the pointers
    // again for the next row.
    m_thread = nullptr;
    m_manager = nullptr;
    CoordinationGlobals::resetToDefaults();
    g_MultiPoint = 0;
    g_Threshold = 0;
}

// Sends the request and waits until one more end has been recorded, then returns the result that
// came with it. Meant for one request at a time: with another still running, its end would be
// taken for this one's.
Results TestCalculationManager::runToEnd(const CalcRequest &request)
{
    // The counts before sending tell this request's result from earlier ones in the same test.
    // Taking last() without them would pass off an old result as new when the request yields none.
    const int endsBefore = m_recorder->ends();
    const int execBefore = m_recorder->execResults.size();
    const int checkBefore = m_recorder->checkResults.size();
    send(request);
    // On a timeout QTRY_VERIFY executes a plain return, which a function returning Results does
    // not allow. The lambda takes that return; the function then goes on and normally gives back
    // an empty result, which the callers' size comparison catches.
    [&]() {
        QTRY_VERIFY_WITH_TIMEOUT(m_recorder->ends() > endsBefore, kTimeoutMs);
    }();
    if (m_recorder->execResults.size() > execBefore)
        return m_recorder->execResults.last();
    if (m_recorder->checkResults.size() > checkBefore)
        return m_recorder->checkResults.last();
    // Reached when the request ended without any coordination or check result.
    return {};
}

void TestCalculationManager::startLongRun(Library &library, Channels &channels,
                                          UserSettingFrequency &settings)
{
    // At 250 kHz spacing the 10 MHz band holds at most 10000 / 250 + 1 = 41 carriers, and the
    // inter-modulation rows reduce that further. The 200 channels below can therefore never all be
    // placed.
    library.addBand(QStringLiteral("BAND"), 470.0, 480.0, 25, 250, 50, 50);
    for (int id = 1; id <= 200; ++id)
        channels.add(id);
    send(CalculationManager::prepareExecCoordination(&channels.list, &channels.tags, &library.library, true,
                                                     &settings));
    // The request is only queued by send(), so callers must not act on a running calculation
    // before the manager reports busy.
    QTRY_VERIFY_WITH_TIMEOUT(m_manager->isBusy(), kTimeoutMs);
}

// ---- The calculation ----

// Two locked carriers 500.000 and 500.400 MHz make 3rd-order products at
// 499.600 and 500.800 MHz; the free channel may use only the listed points.
// Without TX-TX checking the product is taken, and the result tells it: on
// 499.600 and on 500.400 = 2 x 500.000 - 499.600.
void TestCalculationManager::thirdOrderAvoidance_data()
{
    QTest::addColumn<bool>("txIm");
    QTest::addColumn<QList<double>>("points");
    QTest::addColumn<int>("expected");
    // One risk per result entry, in channel order: the two locked carriers, then the free channel.
    QTest::addColumn<QList<int>>("risks");

    // Points 500.0 and 500.4 are the locked carriers themselves, 499.6 = 2 x 500.0 - 500.4 and
    // 500.8 = 2 x 500.4 - 500.0 are their products. That leaves 501.2, which is 800 kHz from the
    // nearer carrier and on no product.
    const QList<double> withCleanPoint = {499.6, 500.0, 500.4, 500.8, 501.2};
    QTest::newRow("TX-TX on: products avoided") << true << withCleanPoint << 501200 << QList<int>{0, 0, 0};
    QTest::newRow("TX-TX off: first product point taken, and told")
        << false << withCleanPoint << 499600 << QList<int>{0, 1, 1};
}

void TestCalculationManager::thirdOrderAvoidance()
{
    QFETCH(bool, txIm);
    QFETCH(QList<double>, points);
    QFETCH(int, expected);
    QFETCH(QList<int>, risks);

    Library library;
    library.addBand(QStringLiteral("BAND"), 499.0, 502.0, 25, 250, 50, 0, points);
    Channels channels;
    channels.add(1, 500.0, true);
    channels.add(2, 500.4, true);
    channels.add(3);
    UserSettingFrequency settings;

    const Results result = runToEnd(CalculationManager::prepareExecCoordination(
        &channels.list, &channels.tags, &library.library, txIm, &settings));
    // The size is compared first because a mismatch ends the test there; the indexed reads below
    // would otherwise run past a shorter result.
    QCOMPARE(int(result.size()), 3);
    QCOMPARE(result[0].channelId, 1);
    QCOMPARE(result[0].frequency, 500000);
    QCOMPARE(result[1].frequency, 500400);
    QCOMPARE(result[2].channelId, 3);
    QCOMPARE(result[2].frequency, expected);
    QList<int> told;
    for (const ktcalc::AllocatedFrequency &entry : result)
        told.append(entry.risk);
    QCOMPARE(told, risks);
    // Exactly one result followed by one end, with nothing before or after.
    QCOMPARE(m_recorder->events, QStringList({"exec", "finished"}));
}

// Locked carriers at 500.000 and 503.000 MHz make third-order products at
// 497.000 and 506.000 MHz, each 3 MHz or more from one of its transmitters. A
// receiver filter of +-1 MHz does not keep transmitter products out: with
// TX-TX checking 497.000 is avoided whether the band has that filter or not;
// without, it is taken and told as the product it is, filter or not.
void TestCalculationManager::receiverFilterLeavesTransmitterProducts_data()
{
    QTest::addColumn<int>("filterType");
    QTest::addColumn<bool>("txIm");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("risk");

    // Of the four points, 500.0 and 503.0 are occupied and 497.0 = 2 x 500.0 - 503.0 is a product,
    // so 504.0 remains. The other product, 506.0, lies above the band's end at 505.0 and needs no
    // point.
    QTest::newRow("tracking filter, TX-TX on") << 1 << true << 504000 << 0;
    QTest::newRow("no filter, TX-TX on") << -1 << true << 504000 << 0;
    QTest::newRow("tracking filter, TX-TX off") << 1 << false << 497000 << 1;
    QTest::newRow("no filter, TX-TX off") << -1 << false << 497000 << 1;
}

void TestCalculationManager::receiverFilterLeavesTransmitterProducts()
{
    QFETCH(int, filterType);
    QFETCH(bool, txIm);
    QFETCH(int, expected);
    QFETCH(int, risk);

    Library library;
    Band *band =
        library.addBand(QStringLiteral("BAND"), 496.0, 505.0, 25, 250, 50, 50, {497.0, 500.0, 503.0, 504.0});
    // Both filter edges are set in every row and only the type changes, 1 for the tracking filter
    // and -1 for none. A difference between rows can thus come only from whether the filter is in
    // force.
    band->setFilterType(filterType);
    Spacing edge;
    // The edges are offsets in MHz from the receiver's own frequency: -1.0 and 1.0 stand for a
    // window of 496.0 to 498.0 around 497.0, which contains neither 500.0 nor 503.0.
    Library::setColumns(edge, -1.0);
    band->setFilterStart(&edge);
    Library::setColumns(edge, 1.0);
    band->setFilterEnd(&edge);
    Channels channels;
    channels.add(1, 500.0, true);
    channels.add(2, 503.0, true);
    channels.add(3);
    UserSettingFrequency settings;

    const Results result = runToEnd(CalculationManager::prepareExecCoordination(
        &channels.list, &channels.tags, &library.library, txIm, &settings));
    QCOMPARE(int(result.size()), 3);
    QCOMPARE(result[2].channelId, 3);
    QCOMPARE(result[2].frequency, expected);
    QCOMPARE(result[2].risk, risk);
}

// An exclusion at 600.000 MHz that is an IM source, with a locked carrier at
// 601.000 MHz, makes products at 599.000 and 602.000 MHz.
void TestCalculationManager::externalImSource_data()
{
    QTest::addColumn<bool>("im");
    QTest::addColumn<int>("expected");
    // With the exclusion as a source, 2 x 600 - 601 = 599 and 2 x 601 - 600 = 602 are products,
    // and 601 is occupied, so 603.0 is left. Without it, the lowest point, 599.0, is free.
    QTest::newRow("exclusion is an IM source") << true << 603000;
    QTest::newRow("exclusion is no IM source") << false << 599000;
}

void TestCalculationManager::externalImSource()
{
    QFETCH(bool, im);
    QFETCH(int, expected);

    Library library;
    library.addBand(QStringLiteral("BAND"), 598.0, 604.0, 25, 250, 50, 0, {599.0, 601.0, 602.0, 603.0});
    Channels channels;
    channels.add(1, 601.0, true);
    channels.add(2);
    UserSettingFrequency settings;
    // Type 0 is a single frequency, its end given as -1.0; the range exclusions in other tests use
    // type 1 with both ends.
    settings.addExclusion(QStringLiteral("Carrier"), 0, 600.0, -1.0, im, QString(), true);

    const Results result = runToEnd(CalculationManager::prepareExecCoordination(
        &channels.list, &channels.tags, &library.library, true, &settings));
    QCOMPARE(int(result.size()), 2);
    QCOMPARE(result[1].frequency, expected);
    QCOMPARE(result[1].risk, 0);
}

// An exclusion at 480.000 MHz that is an IM source and a locked carrier at
// 490.000 MHz make a third-order product at 500.000 MHz. A receiver there
// whose filter lets in +-2 MHz makes no such product in its front end, with
// TX-TX checking on or off; without a filter it does.
void TestCalculationManager::receiverFilterKeepsFarExternalSourcesOut_data()
{
    QTest::addColumn<int>("filterType");
    QTest::addColumn<bool>("txIm");
    QTest::addColumn<int>("expected");

    // The product is 2 x 490 - 480 = 500. At 500.0 the filter passes 498.0 to 502.0, so neither
    // source gets in and the point is usable. Without the filter it is skipped and the next point,
    // 501.0, is taken.
    QTest::newRow("tracking filter, TX-TX on") << 1 << true << 500000;
    QTest::newRow("tracking filter, TX-TX off") << 1 << false << 500000;
    QTest::newRow("no filter, TX-TX on") << -1 << true << 501000;
}

void TestCalculationManager::receiverFilterKeepsFarExternalSourcesOut()
{
    QFETCH(int, filterType);
    QFETCH(bool, txIm);
    QFETCH(int, expected);

    Library library;
    Band *band = library.addBand(QStringLiteral("BAND"), 470.0, 502.0, 25, 250, 50, 0, {490.0, 500.0, 501.0});
    band->setFilterType(filterType);
    Spacing edge;
    Library::setColumns(edge, -2.0);
    band->setFilterStart(&edge);
    Library::setColumns(edge, 2.0);
    band->setFilterEnd(&edge);
    Channels channels;
    channels.add(1, 490.0, true);
    channels.add(2);
    UserSettingFrequency settings;
    settings.addExclusion(QStringLiteral("Carrier"), 0, 480.0, -1.0, true, QString(), true);

    const Results result = runToEnd(CalculationManager::prepareExecCoordination(
        &channels.list, &channels.tags, &library.library, txIm, &settings));
    QCOMPARE(int(result.size()), 2);
    QCOMPARE(result[1].channelId, 2);
    QCOMPARE(result[1].frequency, expected);
    QCOMPARE(result[1].risk, 0);
}

// TV channel 470-476 MHz, guard band 1.0 MHz: the switch decides whether it
// keeps 469.000-477.000 MHz free.
void TestCalculationManager::tvGuardBandFollowsSwitch_data()
{
    QTest::addColumn<bool>("tvSwitch");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("expected");
    // 470.5 lies inside the TV channel, so a usable 470500 means the TV channel is ignored. With
    // the switch on, 477.0 = 476.0 + 1.0 is still refused because the edge belongs to the blocked
    // range, and 477.025 is the first point beyond it.
    QTest::newRow("switch off") << false << true << 470500;
    QTest::newRow("switch on") << true << true << 477025;
    QTest::newRow("switch on, channel not selected") << true << false << 470500;
}

void TestCalculationManager::tvGuardBandFollowsSwitch()
{
    QFETCH(bool, tvSwitch);
    QFETCH(bool, selected);
    QFETCH(int, expected);

    Library library;
    library.addBand(QStringLiteral("BAND"), 468.0, 478.0, 25, 250, 0, 0, {470.5, 477.0, 477.025});
    Channels channels;
    channels.add(1);
    UserSettingFrequency settings;
    auto *tv = new FrequencyTVChannel;
    tv->setTvChNo(14);
    tv->setFreStart(470.0);
    tv->setFreEnd(476.0);
    tv->setSelect(selected);
    settings.getTVChannelSettingOfCalculation()->setGuardBand(1.0);
    settings.getTVChannelSettingOfCalculation()->setFrequencyList({tv});
    // The first argument switches the user scans and the second the TV channels. It is set before
    // the request is prepared, and cleanup() puts it back.
    CoordinationGlobals::updateCheckUserScanTVChannel(false, tvSwitch);

    const Results result = runToEnd(CalculationManager::prepareExecCoordination(
        &channels.list, &channels.tags, &library.library, true, &settings));
    QCOMPARE(int(result.size()), 1);
    QCOMPARE(result[0].frequency, expected);
}

void TestCalculationManager::userScanFollowsSwitch_data()
{
    QTest::addColumn<bool>("scanSwitch");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("expected");
    // The scan covers 470.000 to 471.000 MHz with both ends blocked. On the 25 kHz grid the next
    // point is 471.025; when the scan is not applied, the band's lowest point, 470.000, is taken.
    QTest::newRow("switch off") << false << true << 470000;
    QTest::newRow("switch on") << true << true << 471025;
    QTest::newRow("switch on, entry unchecked") << true << false << 470000;
}

void TestCalculationManager::userScanFollowsSwitch()
{
    QFETCH(bool, scanSwitch);
    QFETCH(bool, checked);
    QFETCH(int, expected);

    Library library;
    library.addBand(QStringLiteral("BAND"), 470.0, 472.0, 25, 250, 0);
    Channels channels;
    channels.add(1);
    UserSettingFrequency settings;
    auto *scan = new UserScan;
    scan->setType(1);
    // User scans hold Hz where the band and exclusions hold MHz: 470000000.0 here is the band's
    // start of 470.0.
    scan->setFreqStart(470000000.0); // Hz
    scan->setFreqEnd(471000000.0);
    scan->setChecked(checked);
    settings.addUserScan(scan);
    CoordinationGlobals::updateCheckUserScanTVChannel(scanSwitch, false);

    const Results result = runToEnd(CalculationManager::prepareExecCoordination(
        &channels.list, &channels.tags, &library.library, true, &settings));
    QCOMPARE(int(result.size()), 1);
    QCOMPARE(result[0].frequency, expected);
}

// An exclusion named for a model profile applies to that band only; the names
// match as the library's look-ups do (trimmed, any case).
void TestCalculationManager::exclusionModelProfile_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("expected");
    // An exclusion that applies blocks 469.0 to 475.0 including its end, which moves the channel
    // to 475.025. One that does not apply leaves it at the band's start, 470.000.
    QTest::newRow("generic device") << GENERIC_DEVICE << 475025;
    QTest::newRow("no profile") << QString() << 475025;
    QTest::newRow("the channel's band") << QStringLiteral(" Maker1-model-Band ") << 475025;
    QTest::newRow("another band") << QStringLiteral("MAKER1-MODEL-OTHER") << 470000;
}

void TestCalculationManager::exclusionModelProfile()
{
    QFETCH(QString, profile);
    QFETCH(int, expected);

    Library library;
    // The band is spelled differently in the library and in the channel, so the look-up of the
    // channel's profile has to ignore case as well as the exclusion's match.
    library.addBand(QStringLiteral("Band"), 470.0, 480.0, 25, 250, 0);
    Channels channels;
    channels.add(1, -1.0, false, 1, QStringLiteral("BAND"));
    UserSettingFrequency settings;
    settings.addExclusion(QStringLiteral("Ex"), 1, 469.0, 475.0, false, QString(), true);
    settings.getListExclusion().last()->setModelProfile(profile);

    const Results result = runToEnd(CalculationManager::prepareExecCoordination(
        &channels.list, &channels.tags, &library.library, true, &settings));
    QCOMPARE(int(result.size()), 1);
    QCOMPARE(result[0].frequency, expected);
}

void TestCalculationManager::inclusionBindsChannel_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("freqType");
    QTest::addColumn<int>("groupOffset"); // added to the inclusion's id
    QTest::addColumn<int>("expected");
    // A binding inclusion raises the lowest usable frequency from the band's 470.0 to 475.0. An
    // unchecked inclusion, or a group id that no inclusion has, leaves the channel free in the
    // whole band instead of making it unplaceable.
    QTest::newRow("checked range") << true << 1 << 0 << 475000;
    QTest::newRow("checked single") << true << 0 << 0 << 475000;
    QTest::newRow("unchecked") << false << 1 << 0 << 470000;
    QTest::newRow("missing inclusion") << true << 1 << 5 << 470000;
}

void TestCalculationManager::inclusionBindsChannel()
{
    QFETCH(bool, checked);
    QFETCH(int, freqType);
    QFETCH(int, groupOffset);
    QFETCH(int, expected);

    Library library;
    library.addBand(QStringLiteral("BAND"), 470.0, 480.0, 25, 250, 0);
    Channels channels;
    Channel *channel = channels.add(1);
    UserSettingFrequency settings;
    settings.addInclusion(QStringLiteral("Stage"), freqType, -1, 475.0, 476.0, checked, QString());
    // The id is read back from the entry just added; an offset of 5 turns it into an id that does
    // not exist, as the list holds one inclusion.
    channel->setInclusionGroupID(settings.getListInclusion().last()->id() + groupOffset);

    const Results result = runToEnd(CalculationManager::prepareExecCoordination(
        &channels.list, &channels.tags, &library.library, true, &settings));
    QCOMPARE(int(result.size()), 1);
    QCOMPARE(result[0].frequency, expected);
}

// With the multipoint preference on, the channels of one group are one
// transmitter: one frequency and no spacing among them.
void TestCalculationManager::multipointGroupIsOneTransmitter_data()
{
    QTest::addColumn<int>("preference");
    QTest::addColumn<int>("second");
    // As one transmitter both channels share 500.0. As two, the second cannot use 500.1, only 100
    // kHz away where 250 are needed, and moves on to 501.0.
    QTest::newRow("multipoint on") << 1 << 500000;
    QTest::newRow("multipoint off") << 0 << 501000;
}

void TestCalculationManager::multipointGroupIsOneTransmitter()
{
    QFETCH(int, preference);
    QFETCH(int, second);

    g_MultiPoint = preference;
    Library library;
    library.addBand(QStringLiteral("BAND"), 499.0, 502.0, 25, 250, 50, 0, {500.0, 500.1, 501.0});
    Channels channels;
    // The same group number in both rows; only the preference decides whether it counts.
    channels.add(1)->setMp(3);
    channels.add(2)->setMp(3);

    // The settings may be null: the run then has no exclusions, inclusions or other conditions
    // from them.
    const Results result = runToEnd(CalculationManager::prepareExecCoordination(
        &channels.list, &channels.tags, &library.library, true, nullptr));
    QCOMPARE(int(result.size()), 2);
    QCOMPARE(result[0].frequency, 500000);
    QCOMPARE(result[1].frequency, second);
    QCOMPARE(result[0].risk, 0);
    QCOMPARE(result[1].risk, 0);
}

void TestCalculationManager::khzRounding_data()
{
    QTest::addColumn<double>("mhz");
    QTest::addColumn<int>("khz");
    // Values such as 512.05 have no exact binary form, so a product with 1000 may fall slightly
    // short of a whole number, and cutting off the fraction could lose 1 kHz. 470.125 is exact and
    // serves as a control; 514.0004 gives 514000.4, which rounds to 514000.
    QTest::newRow("512.050") << 512.05 << 512050;
    QTest::newRow("470.125") << 470.125 << 470125;
    QTest::newRow("699.975") << 699.975 << 699975;
    QTest::newRow("606.575") << 606.575 << 606575;
    QTest::newRow("514.0004 rounds down") << 514.0004 << 514000;
}

void TestCalculationManager::khzRounding()
{
    QFETCH(double, mhz);
    QFETCH(int, khz);

    Library library;
    Channels channels;
    // Locked, so that the coordination below must report this very frequency and cannot choose
    // another one.
    channels.add(7, mhz, true, 9); // no such band: the fallback profile
    const Results checked = runToEnd(CalculationManager::prepareCheckFrequencies(
        &channels.list, &channels.tags, &library.library, false, nullptr));
    QCOMPARE(int(checked.size()), 1);
    QCOMPARE(checked[0].frequency, khz);

    // The same channel goes through the second kind of request, so both ways of building a request
    // have to convert alike.
    const Results coordinated = runToEnd(CalculationManager::prepareExecCoordination(
        &channels.list, &channels.tags, &library.library, true, nullptr));
    QCOMPARE(int(coordinated.size()), 1);
    QCOMPARE(coordinated[0].frequency, khz);
}

// Two channels 0.1 MHz apart with a 250 kHz spacing are both at risk; a
// channel without a frequency is left out of a check.
void TestCalculationManager::checkOfTwoCloseChannels()
{
    Library library;
    library.addBand(QStringLiteral("BAND"), 470.0, 700.0, 25, 250, 50);
    Channels channels;
    channels.add(1, 500.0);
    channels.add(2);
    channels.add(3, 500.1);
    channels.add(4, 510.0);
    UserSettingFrequency settings;

    const Results result = runToEnd(CalculationManager::prepareCheckFrequencies(
        &channels.list, &channels.tags, &library.library, false, &settings));
    // Channel 2 has no frequency, hence three entries for four channels. Entries must be matched
    // by channelId and not by position: index 1 holds channel 3.
    QCOMPARE(int(result.size()), 3);
    QCOMPARE(result[0].channelId, 1);
    QCOMPARE(result[0].risk, 1);
    QCOMPARE(result[1].channelId, 3);
    QCOMPARE(result[1].risk, 1);
    QCOMPARE(result[2].channelId, 4);
    QCOMPARE(result[2].risk, 0);
    QCOMPARE(m_recorder->events, QStringList({"check", "finished"}));
}

// A history run takes the history's channels and its own copies of the
// conditions, not the project's present ones.
void TestCalculationManager::historyRunUsesHistoryConditions()
{
    Library library;
    library.addBand(QStringLiteral("BAND"), 499.0, 501.0, 25, 250, 0, 0, {499.0, 500.0});
    Channels channels;
    channels.add(5);
    UserSettingFrequency settings;
    // The order matters: the history entry is made while no exclusion exists. The exclusion added
    // next covers 499.0 and belongs to the project's present conditions only.
    settings.frequencyPlanRunningListInitial(&channels.list, {});
    settings.addExclusion(QStringLiteral("Later"), 1, 498.9, 499.1, false, QString(), true);
    // With the project's list empty, channel 5 can reach the result only through the history.
    channels.list.clearChannelList();

    const Results history =
        runToEnd(CalculationManager::prepareExecCoordinationHistory(&library.library, true, &settings, 0));
    QCOMPARE(int(history.size()), 1);
    QCOMPARE(history[0].channelId, 5);
    // 499.0 is inside the later exclusion, so getting it shows that the history's own conditions
    // were used.
    QCOMPARE(history[0].frequency, 499000);

    channels.add(5);
    // This is the manager's second run, which need not take the lowest candidate. The exclusion
    // leaves 500.0 as the only point, so the expected value holds whatever the run number.
    const Results direct = runToEnd(CalculationManager::prepareExecCoordination(
        &channels.list, &channels.tags, &library.library, true, &settings));
    QCOMPARE(int(direct.size()), 1);
    QCOMPARE(direct[0].frequency, 500000);

    // No history entry has index 4. The request still yields an empty result and an end, as the
    // third pair of events shows.
    const Results none =
        runToEnd(CalculationManager::prepareExecCoordinationHistory(&library.library, true, &settings, 4));
    QVERIFY(none.empty());
    QCOMPARE(m_recorder->events, QStringList({"exec", "finished", "exec", "finished", "exec", "finished"}));
}

void TestCalculationManager::maximumNumberOfChannels_data()
{
    QTest::addColumn<int>("idManu");
    QTest::addColumn<bool>("withExclusion");
    QTest::addColumn<int>("expected");
    // The range 470.0 to 480.0 at 250 kHz gives 10000 / 250 + 1 = 41. The exclusion up to 475.0
    // makes 475.025 the first free point; 4975 / 250 is 19 whole steps, so 20 channels. An id
    // without a band gives 0.
    QTest::newRow("whole range") << 1 << false << 41;
    QTest::newRow("with an exclusion") << 1 << true << 20;
    QTest::newRow("unknown band") << 7 << false << 0;
}

void TestCalculationManager::maximumNumberOfChannels()
{
    QFETCH(int, idManu);
    QFETCH(bool, withExclusion);
    QFETCH(int, expected);

    Library library;
    // The band is wider than the range asked for, so the count is limited by the request's 470.0
    // to 480.0 and not by the band's ends.
    library.addBand(QStringLiteral("BAND"), 460.0, 490.0, 25, 250, 0);
    UserSettingFrequency settings;
    if (withExclusion)
        settings.addExclusion(QStringLiteral("Ex"), 1, 465.0, 475.0, false, QString(), true);

    send(CalculationManager::prepareMaximumNumberOfChannel(&library.library, idManu, 1, 1, 470.0, 480.0,
                                                           &settings));
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->ends(), 1, kTimeoutMs);
    QCOMPARE(m_recorder->events, QStringList({"max", "finished"}));
    QCOMPARE(m_recorder->maxResults, QList<int>({expected}));
}

// Run 0 takes the lowest candidate, later runs differ; a reset makes the next
// run a first run again.
void TestCalculationManager::resetStartsAfresh()
{
    Library library;
    library.addBand(QStringLiteral("BAND"), 470.0, 480.0, 25, 250, 0);
    Channels channels;
    channels.add(1);
    // Builds an equal request for each run, so a different outcome can come only from state that
    // the manager keeps between runs.
    auto request = [&]() {
        return CalculationManager::prepareExecCoordination(&channels.list, &channels.tags, &library.library,
                                                           true, nullptr);
    };
    const Results first = runToEnd(request());
    const Results second = runToEnd(request());
    // Called while nothing runs, since runToEnd() has waited for the second run's end.
    m_manager->executeResetAlgorithm();
    const Results third = runToEnd(request());
    // at() throws on an empty result, so a run that timed out cannot be read out of bounds here.
    QCOMPARE(first.at(0).frequency, 470000);
    QVERIFY(second.at(0).frequency != 470000);
    QCOMPARE(third.at(0).frequency, 470000);
}

// ---- Stop, busy and end signals ----

void TestCalculationManager::stopMidRun()
{
    Library library;
    Channels channels;
    UserSettingFrequency settings;
    startLongRun(library, channels, settings);
    // Gives the run time to place some channels, which the check for a partial result below needs.
    QTest::qWait(100);

    QElapsedTimer timer;
    timer.start();
    // Called directly on the main thread, past the manager's event queue, which a queued call
    // would have to wait for. The run's own result and end are posted to the main thread and are
    // recorded only once the event loop runs again.
    m_manager->executeStopCalc();
    // The stop's own end is reported before the call returns.
    QCOMPARE(m_recorder->events, QStringList({"finished"}));
    QVERIFY(!m_manager->isBusy());

    // Two ends are due: the stop's, already recorded, and the one of the run that was stopped.
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->ends(), 2, kTimeoutMs);
    // The run has to end because of the stop; two seconds is far below the limit used for the
    // waits.
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(m_recorder->events, QStringList({"finished", "exec", "finished"}));
    const Results &result = m_recorder->execResults.first();
    QCOMPARE(int(result.size()), 200);
    // A channel that got no place is still reported, with a negative frequency. A stopped run thus
    // returns all 200 entries, some of them placed and some not.
    const int placed = int(std::count_if(
        result.begin(), result.end(), [](const ktcalc::AllocatedFrequency &e) { return e.frequency >= 0; }));
    QVERIFY(placed > 0);
    QVERIFY(placed < 200);
    for (int i = 0; i < 200; ++i)
        QCOMPARE(result[i].channelId, i + 1);
}

// A check or maximum-channel request made while a run is going is refused:
// it gets its own end signal and no result (a count of 0 for the maximum).
void TestCalculationManager::refusedWhileBusyGetsOwnEnd_data()
{
    QTest::addColumn<bool>("maximum");
    QTest::addColumn<bool>("quickFlag");
    QTest::addColumn<QStringList>("expected");
    // The first finished is the stop's own, exec and finished belong to the run, and the rest
    // answers the refused request. Its end comes last, of the kind its flag asked for.
    QTest::newRow("check, quick-check flag")
        << false << true << QStringList({"finished", "exec", "finished", "quick"});
    QTest::newRow("check, no flag") << false << false
                                    << QStringList({"finished", "exec", "finished", "finished"});
    QTest::newRow("maximum") << true << false
                             << QStringList({"finished", "exec", "finished", "max", "finished"});
}

void TestCalculationManager::refusedWhileBusyGetsOwnEnd()
{
    QFETCH(bool, maximum);
    QFETCH(bool, quickFlag);
    QFETCH(QStringList, expected);

    Library library;
    Channels channels;
    UserSettingFrequency settings;
    startLongRun(library, channels, settings);

    // Raised just before the request is prepared, which takes the flag over and lowers it. The
    // stop further down therefore reports finished and not quick.
    if (quickFlag)
        STOP_CALC_FROM_QUICK_CHECK = true;
    // A list of its own with one frequency set, so a check that was carried out would have
    // something to report and the empty checkResults means a refusal.
    Channels checked;
    checked.add(1, 470.0);
    if (maximum)
        send(CalculationManager::prepareMaximumNumberOfChannel(&library.library, 1, 1, 1, 470.0, 480.0,
                                                               &settings));
    else
        send(CalculationManager::prepareCheckFrequencies(&checked.list, &checked.tags, &library.library,
                                                         false, &settings));
    QTest::qWait(50);
    // Neither the refused request nor its flag may end the run that is going.
    QVERIFY(m_manager->isBusy());
    m_manager->executeStopCalc();

    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->ends(), 3, kTimeoutMs);
    // The three ends have come; this extra time lets a surplus signal arrive, so that the
    // comparison below would notice it.
    QTest::qWait(100);
    QCOMPARE(m_recorder->events, expected);
    QVERIFY(m_recorder->checkResults.isEmpty());
    if (maximum)
        QCOMPARE(m_recorder->maxResults, QList<int>({0}));
}

// A stop while nothing runs repeats no earlier result.
void TestCalculationManager::idleStopEmitsOnlyItsEnd_data()
{
    QTest::addColumn<bool>("quickFlag");
    QTest::addColumn<QString>("end");
    QTest::newRow("no flag") << false << QStringLiteral("finished");
    QTest::newRow("quick-check flag") << true << QStringLiteral("quick");
}

void TestCalculationManager::idleStopEmitsOnlyItsEnd()
{
    QFETCH(bool, quickFlag);
    QFETCH(QString, end);

    Library library;
    library.addBand(QStringLiteral("BAND"), 470.0, 480.0, 25, 250, 0);
    UserSettingFrequency settings;
    // Produces a result first, so that there is one the idle stop could wrongly repeat.
    send(CalculationManager::prepareMaximumNumberOfChannel(&library.library, 1, 1, 1, 470.0, 480.0,
                                                           &settings));
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->ends(), 1, kTimeoutMs);
    QCOMPARE(m_recorder->events, QStringList({"max", "finished"}));

    // No request is prepared after this, so the flag is still up when the stop is called, and the
    // stop itself takes it.
    STOP_CALC_FROM_QUICK_CHECK = quickFlag;
    m_manager->executeStopCalc();
    QTest::qWait(200);
    // One more event and no second max: the stop adds just its own end.
    QCOMPARE(m_recorder->events, QStringList({"max", "finished", end}));
    QCOMPARE(STOP_CALC_FROM_QUICK_CHECK.load(), false);
}

// The quick-check flag marks the request made right after it was raised, and
// no other.
void TestCalculationManager::quickCheckEndGoesToItsRequest()
{
    Library library;
    library.addBand(QStringLiteral("BAND"), 470.0, 480.0, 25, 250, 0);
    Channels channels;
    channels.add(1, 470.0);

    // All three requests are made before any is sent, with the flag raised between the first and
    // the second. The mark must therefore travel inside the request; a flag read when a run ends
    // could not tell them apart.
    const CalcRequest coordinationBefore = CalculationManager::prepareExecCoordination(
        &channels.list, &channels.tags, &library.library, true, nullptr);
    STOP_CALC_FROM_QUICK_CHECK = true;
    const CalcRequest check = CalculationManager::prepareCheckFrequencies(&channels.list, &channels.tags,
                                                                          &library.library, false, nullptr);
    QCOMPARE(STOP_CALC_FROM_QUICK_CHECK.load(), false);
    const CalcRequest coordinationAfter = CalculationManager::prepareExecCoordination(
        &channels.list, &channels.tags, &library.library, true, nullptr);

    // Posted to one thread, the requests run in the order sent, so the quick end must follow the
    // check and neither coordination.
    send(coordinationBefore);
    send(check);
    send(coordinationAfter);
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->ends(), 3, kTimeoutMs);
    QCOMPARE(m_recorder->events, QStringList({"exec", "finished", "check", "quick", "exec", "finished"}));
}

// Connected directly, the pointer-carrying slots run on the main thread and
// build the request there.
void TestCalculationManager::pointerSlotsOnMainThreadBuildTheRequest()
{
    Library library;
    library.addBand(QStringLiteral("BAND"), 470.0, 480.0, 25, 250, 0);
    Channels channels;
    channels.add(1, 470.0);
    channels.add(2, 470.1);
    UserSettingFrequency settings;
    // The manager lives on the worker thread, so the default connection type would queue these
    // calls there. The direct type keeps them on the emitting thread, where the model objects may
    // be read.
    connect(m_requester, &Requester::checkSignal, m_manager, &CalculationManager::executeCalcCheckFrequencies,
            Qt::DirectConnection);
    connect(m_requester, &Requester::coordinationSignal, m_manager,
            &CalculationManager::executeCalcExecCoordination, Qt::DirectConnection);
    connect(m_requester, &Requester::maxSignal, m_manager,
            &CalculationManager::executeCalcMaximumNumberOfChannel, Qt::DirectConnection);

    // Both requests are built during the emits. That is why the list can be cleared straight
    // afterwards, without waiting for the runs.
    emit m_requester->checkSignal(&channels.list, &channels.tags, &library.library, false, &settings);
    emit m_requester->coordinationSignal(&channels.list, &channels.tags, &library.library, true, &settings);
    // Nothing of the model is needed any more.
    channels.list.clearChannelList();
    // A maximum asked while the coordination runs is refused as busy, so it
    // is asked once that has ended.
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->ends(), 2, kTimeoutMs);
    emit m_requester->maxSignal(&library.library, 1, 1, 1, 470.0, 471.0, &settings);

    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->ends(), 3, kTimeoutMs);
    QCOMPARE(m_recorder->events, QStringList({"check", "finished", "exec", "finished", "max", "finished"}));
    QCOMPARE(int(m_recorder->checkResults.first().size()), 2);
    // 470.0 and 470.1 are 100 kHz apart where 250 are needed. The channels are not locked, so the
    // coordination may move them and has to separate them by at least that.
    QCOMPARE(m_recorder->checkResults.first()[0].risk, 1);
    const Results &coordinated = m_recorder->execResults.first();
    QCOMPARE(int(coordinated.size()), 2);
    QVERIFY(std::abs(coordinated[0].frequency - coordinated[1].frequency) >= 250);
    // 470.0 to 471.0 holds 1000 / 250 + 1 = 5 channels.
    QCOMPARE(m_recorder->maxResults, QList<int>({5}));
}

// Delivered to the calculation thread, the pointer-carrying slots never read
// their arguments (here: objects already deleted) and still answer.
void TestCalculationManager::pointerSlotsOnCalcThreadReadNothing()
{
    auto *channels = new Channels;
    channels->add(1, 470.0);
    auto *library = new Library;
    auto *settings = new UserSettingFrequency;
    // The addresses are taken while the objects exist; after the deletes they are only passed
    // along as arguments.
    ChannelList *list = &channels->list;
    TagList *tags = &channels->tags;
    DeviceLibrary *profiles = &library->library;
    delete channels;
    delete library;
    delete settings;

    // With the default connection type an emit from the main thread is queued to the manager's
    // thread, in contrast to the direct connections of the test before.
    connect(m_requester, &Requester::checkSignal, m_manager,
            &CalculationManager::executeCalcCheckFrequencies);
    connect(m_requester, &Requester::coordinationSignal, m_manager,
            &CalculationManager::executeCalcExecCoordination);
    connect(m_requester, &Requester::maxSignal, m_manager,
            &CalculationManager::executeCalcMaximumNumberOfChannel);

    // The check is waited for on its own, so that the quick end can be assigned to it before the
    // two other requests are sent.
    STOP_CALC_FROM_QUICK_CHECK = true;
    emit m_requester->checkSignal(list, tags, profiles, false, settings);
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->ends(), 1, kTimeoutMs);
    emit m_requester->coordinationSignal(list, tags, profiles, true, settings);
    emit m_requester->maxSignal(profiles, 1, 1, 1, 470.0, 480.0, settings);
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->ends(), 3, kTimeoutMs);
    // Each request is answered by its end alone, with no check or exec result. The maximum also
    // reports a count, 0, as it does when refused while busy.
    QCOMPARE(m_recorder->events, QStringList({"quick", "finished", "max", "finished"}));
    QCOMPARE(m_recorder->maxResults, QList<int>({0}));
}

// ---- The snapshot ----

// The request holds values only: the main thread may delete every model
// object while the run goes on.
void TestCalculationManager::deletingModelDuringRunIsSafe()
{
    // On the heap, so that the test can delete them while the calculation is still going.
    auto *library = new Library;
    auto *channels = new Channels;
    auto *settings = new UserSettingFrequency;
    settings->addExclusion(QStringLiteral("Ex"), 1, 471.0, 471.5, true, QString(), true);
    startLongRun(*library, *channels, *settings);

    // Edit, then delete everything the request was made from.
    for (Channel *channel : channels->list.channels()) {
        // 600.0 lies outside the band of 470.0 to 480.0, so a run that still read the live
        // channels would give itself away in the result.
        channel->setFrequency(600.0);
        channel->setStability(0);
    }
    delete channels;
    delete settings;
    delete library;
    QTest::qWait(100);
    // Shows that the run outlived the objects; had it ended earlier, the test would prove nothing
    // about deletion.
    QVERIFY(m_manager->isBusy());
    m_manager->executeStopCalc();

    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->ends(), 2, kTimeoutMs);
    const Results &result = m_recorder->execResults.first();
    QCOMPARE(int(result.size()), 200);
    for (int i = 0; i < 200; ++i) {
        QCOMPARE(result[i].channelId, i + 1);
        // Negative stands for a channel without a place. The others must lie inside the band and,
        // by the next line, outside the exclusion of 471.0 to 471.5, both ends included, although
        // the library and the settings no longer exist.
        QVERIFY(result[i].frequency < 0 || (result[i].frequency >= 470000 && result[i].frequency <= 480000));
        QVERIFY(result[i].frequency < 471000 || result[i].frequency > 471500);
    }
}

// Runs with a QCoreApplication, so no display is needed, yet there is an event loop for the queued
// calls. The moc include after it is required because the Q_OBJECT classes are declared in a
// source file.
QTEST_GUILESS_MAIN(TestCalculationManager)
#include "tst_calculationmanager.moc"
