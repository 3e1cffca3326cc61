// Coordination runs and their results: result sets built from allocations,
// the colours of a frequency check, runs that race with edits of the channel
// list, sending a plan to emulated receivers and the free frequency ranges.

#include "common/constants.h"
#include "communication/connectioncontroller.h"
#include "communication/discoverycontroller.h"
#include "communication/tcpchannel.h"
#include "coordination/coordinationglobals.h"
#include "coordination/exclusion.h"
#include "coordination/frequencyitem.h"
#include "coordination/history.h"
#include "coordination/historyitem.h"
#include "coordination/usersettingfrequency.h"
#include "datamanager/datamanager.h"
#include "deviceemulator.h"
#include "fixture_datamanager.h"
#include "fixture_emulatedunit.h"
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
#include "tests/support/expectedwarning.h"
#include "tests/support/replytimeout.h"
#include "tests/support/testnetwork.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Allocations = std::vector<ktcalc::AllocatedFrequency>;
using FreeRanges = QList<QPair<float, float>>;

namespace {

// Both send tests start their emulator on this one address, which works because each emulated unit
// is a local of its test and is gone before the next one starts.
const QString kReceiverIp = TestNetwork::unitAddress(21);

// The frequency is an integer in kHz, so 512050 stands for 512.05 MHz, and -1 means the channel
// got no frequency. The risk is passed raw; the stored result may hold a different value (see the
// risk of 7 below).
ktcalc::AllocatedFrequency allocation(int channelId, int khz, int risk)
{
    ktcalc::AllocatedFrequency a;
    a.channelId = channelId;
    a.frequency = khz;
    a.risk = risk;
    return a;
}

// One manufacturer with one Wren band, 470 to 608 MHz, two receivers.
void fillLibrary(DeviceLibrary *library)
{
    // The objects are parented to the library, so they go with it at the latest. The ids have to
    // agree with each other: the model names manufacturer 1, the band names model 1, and
    // profileFilter() looks the band up as 1, 1, 1. The tree is handed over once it is complete.
    auto *manufacture = new Manufacture(library);
    manufacture->setManufactureID(1);
    manufacture->setManufactureName(QStringLiteral("Brennick"));
    auto *model = new Model(library);
    model->setModelID(1);
    model->setModelName(MODEL_NAME_WREN_RX);
    model->setManufactureID(1);
    manufacture->addModel(model);
    auto *band = new Band(library);
    band->setBandID(1);
    band->setBandName(QStringLiteral("Z9"));
    band->setModelID(1);
    band->setFreqStart(470.0);
    band->setFreqEnd(608.0);
    band->setStepSize(0.025);
    band->setRx(QStringLiteral("2"));
    band->setDeviceType(CATEGORY_WIRELESS_MICROPHONE);
    band->setAppEnable(true);
    model->addBand(band);
    library->setListModelProfile({manufacture});
}

// Adds a channel whose manufacturer, model and band names match the library entry above. The id
// fixes the other values that tests rely on: id 9 becomes "CH9" at 470 + 9 = 479 MHz. A non-zero
// mp puts the channel in that multipoint group; 0 leaves it on its own. The returned pointer is
// for further setup, as the list is already the parent.
Channel *listChannel(ChannelList *list, int id, int mp = 0)
{
    auto *channel = new Channel(list);
    channel->setId(id);
    channel->setManufactureName(QStringLiteral("Brennick"));
    channel->setModelName(MODEL_NAME_WREN_RX);
    channel->setBandName(QStringLiteral("Z9"));
    channel->setChannelName(QStringLiteral("CH%1").arg(id));
    channel->setFreqStart(470.0);
    channel->setFreqEnd(608.0);
    channel->setDefaultFreqStart(470.0);
    channel->setDefaultFreqEnd(608.0);
    channel->setMp(mp);
    channel->setFrequency(470.0 + id);
    list->addChannel(channel);
    return channel;
}

} // namespace

// The tests take two routes to a result. Most hand allocations straight to the data manager, so
// the outcome can be checked at once; the others start a real calculation and wait for its
// signals. Either way the channels go into the list first and startHistory() comes after, because
// a history covers the channels present when it is built.
class TestCoordinationRuns : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init() and cleanup() around each test function and each of its data rows, so a
    // row never sees the channels, histories or exclusions of the row before.
    void init();
    void cleanup();

    void resultSetCountsAndRisks();
    void resultOfAnOlderListNamesTheChannelsItChanges();
    void multipointMembersShareAnAllocation();
    // Qt Test finds the rows of a test by the "_data" suffix, so the two names have to change
    // together.
    void resultWithoutChannelsStoresNothing_data();
    void resultWithoutChannelsStoresNothing();
    void resultOfADeletedHistoryIsDropped();
    void frequencyCheckColours();
    void editsDuringARunAreSafe();
    void freeRanges_data();
    void freeRanges();
    void profileFilter();
    void sendPlanToReceivers();
    void sendPlanTimeout();

private:
    // A running history of the channel list; returns its index.
    int startHistory();
    // Null when the history does not exist or has no result yet; tests use that null to show that
    // nothing was stored.
    HistoryItem *lastResult(int historyIndex) const;

    // Declared before the manager so that it is destroyed after it, members being destroyed in
    // reverse order.
    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
};

void TestCoordinationRuns::initTestCase()
{
    // A signal that crosses threads carries its arguments by registered type name. The string has
    // to match the spelling in the signal's signature, so the full name is registered and not the
    // alias.
    qRegisterMetaType<Allocations>("std::vector<ktcalc::AllocatedFrequency>");
    m_fixture = std::make_unique<DataManagerFixture>();
    QVERIFY(m_fixture->isValid());
}

void TestCoordinationRuns::init()
{
    // These settings are globals of the process and outlive the data manager. They are put back
    // before the new manager is built, so it starts without the values of the previous test.
    CoordinationGlobals::resetToDefaults();
    g_MultiPoint = 0;
    m_manager = std::make_unique<DataManager>();
    fillLibrary(m_manager->deviceLibrary());
}

void TestCoordinationRuns::cleanup()
{
    // Qt Test calls this after a failed test as well, so a multipoint test that stops early does
    // not leave the mode on for the next one.
    m_manager.reset();
    g_MultiPoint = 0;
}

int TestCoordinationRuns::startHistory()
{
    // Builds the plan's histories from the current channel list and makes the newest one the
    // target of the next result. A second call replaces the earlier history instead of adding to
    // it, so the index can be the same for two different histories.
    m_manager->frequencyPlanRunningListInitial();
    const int index = m_manager->getNumberOfHistory() - 1;
    m_manager->userSettingFrequency()->setIndexHistory(index);
    return index;
}

HistoryItem *TestCoordinationRuns::lastResult(int historyIndex) const
{
    // Both checks are needed: an index without a history gives null, and last() must not be called
    // on an empty list.
    const History *history = m_manager->userSettingFrequency()->getHistoryRunning(historyIndex);
    if (!history || history->historyItems().isEmpty())
        return nullptr;
    return history->historyItems().last();
}

void TestCoordinationRuns::resultSetCountsAndRisks()
{
    ChannelList *list = m_manager->channelList();
    for (int id = 1; id <= 5; ++id)
        listChannel(list, id);
    const int index = startHistory();
    // This flag is not part of the allocations; it has to be set before the result is applied to
    // show up there as txImCheck() 1.
    TX_IM_CHECK_OF_LAST_REQUEST = true;

    // The count is compared straight after the call without running an event loop, so the signal
    // has to be emitted before applyExecCoordinationResult() returns.
    QSignalSpy changed(m_manager.get(), &DataManager::frequencyPlanRunningChanged);
    // Channel 4 has no allocation; channel 5 gets -1 kHz.
    m_manager->applyExecCoordinationResult({allocation(1, 500000, 0), allocation(2, 512050, 1),
                                            allocation(3, 530000, 7), allocation(5, -1, 0),
                                            allocation(99, 600000, 0)});
    QCOMPARE(changed.size(), 1);
    HistoryItem *result = lastResult(index);
    QVERIFY(result);
    // Five allocations come in, but 99 is no channel of the list, which leaves channels 1, 2, 3
    // and 5. Channel 5 counts here although its frequency is -1.
    QCOMPARE(result->numberChannel(), 4);
    // Channels 2 and 3, the two with a risk above 0.
    QCOMPARE(result->concernedChannel(), 2);
    // Channels 4 and 5 are left without a frequency.
    QCOMPARE(result->placedChannel(), 3);
    QCOMPARE(result->unplacedChannel(), 2);
    QCOMPARE(result->txImCheck(), 1);
    const QList<FrequencyItem *> items = result->frequencyItems();
    // One item per channel of the history in list order, so channel 4 has its item at index 3 even
    // without an allocation.
    QCOMPARE(items.size(), 5);
    QCOMPARE(items.at(0)->risk(), 0);
    QCOMPARE(items.at(1)->risk(), 1);
    // The risk of 7 is stored as 2, while 0 and 1 are kept as they are.
    QCOMPARE(items.at(2)->risk(), 2);
    // 512050 kHz becomes 512.05 MHz; the tolerance allows for a value that has no exact binary
    // form.
    QVERIFY(qAbs(items.at(1)->frequency() - 512.05) < 1e-9);
    QCOMPARE(items.at(1)->channel()->frequency(), items.at(1)->frequency());
    // A channel without an allocation gets the same -1 as one allocated -1 kHz. The marker is not
    // converted to MHz, which would give -0.001.
    QCOMPARE(items.at(3)->frequency(), -1.0);
    QCOMPARE(items.at(3)->risk(), 0);
    QCOMPARE(items.at(4)->frequency(), -1.0);
    QCOMPARE(items.at(4)->idChannel(), 5);
    QCOMPARE(items.at(0)->modelBandName(), MODEL_NAME_WREN_RX + QStringLiteral("(Z9)"));
}

// A result made before channels were deleted and others added: applying it
// would bring the deleted ones back and take the added ones out.
void TestCoordinationRuns::resultOfAnOlderListNamesTheChannelsItChanges()
{
    ChannelList *list = m_manager->channelList();
    for (int id = 1; id <= 3; ++id)
        listChannel(list, id);
    const int index = startHistory();
    m_manager->applyExecCoordinationResult(
        {allocation(1, 500000, 0), allocation(2, 512050, 0), allocation(3, 530000, 0)});
    // The second argument is the position of the result within the history; 0 is the one just
    // applied. With an unchanged channel list there is nothing to bring back or take out.
    const QVariantMap same = m_manager->channelsChangedByResult(index, 0);
    QCOMPARE(same.value(QStringLiteral("back")).toStringList(), QStringList());
    QCOMPARE(same.value(QStringLiteral("out")).toStringList(), QStringList());

    // Removed from the back: taking index 1 first would move CH3 down to it and leave index 2 past
    // the end.
    list->removeChannelAt(2);
    list->removeChannelAt(1);
    listChannel(list, 9);
    const QVariantMap changed = m_manager->channelsChangedByResult(index, 0);
    // A channel that would come back is listed with the frequency of the result (512050 kHz gives
    // 512.050 MHz), one that would go with its current frequency, 470 + 9 for CH9.
    QCOMPARE(changed.value(QStringLiteral("back")).toStringList(),
             (QStringList{QStringLiteral("CH2 (512.050 MHz)"), QStringLiteral("CH3 (530.000 MHz)")}));
    QCOMPARE(changed.value(QStringLiteral("out")).toStringList(),
             QStringList{QStringLiteral("CH9 (479.000 MHz)")});
    // A result that does not exist changes nothing.
    QCOMPARE(m_manager->channelsChangedByResult(index, 5).value(QStringLiteral("back")).toStringList(),
             QStringList());
}

void TestCoordinationRuns::multipointMembersShareAnAllocation()
{
    // Set after init(), which clears it, and before the result is applied. Channels 1 and 2 then
    // form group 4, and channel 3 with mp 0 stays outside.
    g_MultiPoint = 1;
    ChannelList *list = m_manager->channelList();
    listChannel(list, 1, 4);
    listChannel(list, 2, 4);
    listChannel(list, 3, 0);
    const int index = startHistory();

    m_manager->applyExecCoordinationResult(
        {allocation(2, 550000, 0), allocation(1, 560000, 0), allocation(3, 570000, 0)});
    // The order of the allocations decides, not that of the channel list. Channel 2 comes first
    // with 550 MHz, so channel 1 takes 550 as well and its own 560 is dropped.
    HistoryItem *result = lastResult(index);
    QVERIFY(result);
    const QList<FrequencyItem *> items = result->frequencyItems();
    QCOMPARE(items.at(0)->frequency(), 550.0);
    QCOMPARE(items.at(1)->frequency(), 550.0);
    QCOMPARE(items.at(2)->frequency(), 570.0);
    // The group's entry keeps the shared frequency too, so it has to agree with the items of its
    // members.
    MultiPointData *entry = m_manager->multiPointLst()->getMultiPointData(4);
    QVERIFY(entry);
    QCOMPARE(entry->MPfrequenceOfCoodination(), 550.0);
}

void TestCoordinationRuns::resultWithoutChannelsStoresNothing_data()
{
    // Each row gives a different reason to store nothing: history 7 does not exist, channel 42 is
    // not in the history, or the only channel has no frequency. A -1 next to placed channels is
    // still stored, as resultSetCountsAndRisks() shows.
    QTest::addColumn<int>("historyIndex");
    QTest::addColumn<int>("allocatedChannel");
    QTest::addColumn<int>("allocatedKhz");
    QTest::newRow("index out of range") << 7 << 1 << 500000;
    QTest::newRow("no channel of the history") << 0 << 42 << 500000;
    QTest::newRow("no channel given a frequency") << 0 << 1 << -1;
}

void TestCoordinationRuns::resultWithoutChannelsStoresNothing()
{
    QFETCH(int, historyIndex);
    QFETCH(int, allocatedChannel);
    QFETCH(int, allocatedKhz);
    listChannel(m_manager->channelList(), 1);
    const int index = startHistory();
    // Has to follow startHistory(), which selects the new history itself. The check at the end
    // still uses the real index, so it looks into the history that exists.
    m_manager->userSettingFrequency()->setIndexHistory(historyIndex);

    QSignalSpy changed(m_manager.get(), &DataManager::frequencyPlanRunningChanged);
    m_manager->applyExecCoordinationResult({allocation(allocatedChannel, allocatedKhz, 0)});
    // The signal comes even when nothing is stored, so whoever waits for the end of a run is not
    // left waiting.
    QCOMPARE(changed.size(), 1);
    QVERIFY(!lastResult(index));
}

void TestCoordinationRuns::resultOfADeletedHistoryIsDropped()
{
    listChannel(m_manager->channelList(), 1);
    startHistory();
    // The run targets the history of the request; the plan is rebuilt (and
    // that history replaced) before the result is back.
    QSignalSpy finished(m_manager.get(), &DataManager::frequencyPlanRunningChanged);
    m_manager->executeCalcExecCoordination(false);
    // The request returns before its result is delivered, which leaves time to replace the history
    // here. The result arrives while wait() runs the event loop.
    const int rebuilt = startHistory();
    QVERIFY(finished.wait(20000));
    // A single history means the rebuilt one sits at index 0. An index alone therefore does not
    // tell it from the one it replaced, and the late result must still not land in it.
    QCOMPARE(m_manager->getNumberOfHistory(), 1);
    QVERIFY(!lastResult(rebuilt));
}

void TestCoordinationRuns::frequencyCheckColours()
{
    ChannelList *list = m_manager->channelList();
    Channel *a = listChannel(list, 1);
    Channel *b = listChannel(list, 2);
    // Both start as not written, so that a check which clears the mark can be told from one that
    // leaves it.
    a->setColorBGFreq(Channel::FrequencyNotWritten);
    b->setColorBGFreq(Channel::FrequencyNotWritten);

    QSignalSpy need(m_manager.get(), &DataManager::needExcecuteCoordinationSignal);
    QSignalSpy clear(m_manager.get(), &DataManager::frequencyCheckFoundNothing);
    // With no risk in any allocation the check reports that it found nothing and sets the channel
    // back to rest.
    m_manager->applycheckFrequencyResult({allocation(1, 471000, 0), allocation(2, 472000, 0)});
    QCOMPARE(need.size(), 0);
    QCOMPARE(clear.size(), 1);
    QCOMPARE(a->colorBGFreq(), Channel::FrequencyAtRest);

    b->setColorBGFreq(Channel::FrequencyNotWritten);
    m_manager->applycheckFrequencyResult(
        {allocation(1, 471000, 1), allocation(2, 472000, 2), allocation(77, 473000, 0)});
    // Two channels at risk still give one request to coordinate, and the count of clear checks
    // stays at the 1 from before. The allocation for the unknown channel 77 has no effect on
    // either.
    QCOMPARE(need.size(), 1);
    QCOMPARE(clear.size(), 1);
    QCOMPARE(b->colorBGFreq(), Channel::FrequencyNotWritten);
}

// The calculation thread works on its own copy: deleting and editing channels
// while it runs neither crashes nor reaches the run; a check result for a
// channel deleted meanwhile is dropped.
void TestCoordinationRuns::editsDuringARunAreSafe()
{
    ChannelList *list = m_manager->channelList();
    // Keeps the pointers of all 40 channels, because the deleted ones can no longer be reached
    // through the list at the end.
    QList<Channel *> channels;
    for (int id = 1; id <= 40; ++id) {
        channels.append(listChannel(list, id));
        channels.last()->setColorBGFreq(Channel::FrequencyNotWritten);
    }
    const int index = startHistory();

    QSignalSpy planChanged(m_manager.get(), &DataManager::frequencyPlanRunningChanged);
    // The check and the coordination each end with this signal, hence the wait for two. Only the
    // coordination reports a changed plan, hence exactly one of those.
    QSignalSpy finished(m_manager.get(), &DataManager::finishedExecuteStopCalc);
    m_manager->executeCalcCheckFrequencies(false);
    m_manager->executeCalcExecCoordination(false);
    // Edits while both requests are on their way or running.
    for (int id = 1; id <= 40; id += 2)
        m_manager->deleteChannelInChannelList(id);
    // Walks the 20 channels with even ids that are left, changing values that a run sharing these
    // objects would read.
    for (Channel *channel : list->channels()) {
        channel->setFrequency(channel->frequency() + 0.5);
        channel->setModelName(QStringLiteral("edited"));
    }
    // Empties and refills the library as well, so the bands that were there when the runs were
    // requested are replaced during them.
    m_manager->deviceLibrary()->setListModelProfile({});
    fillLibrary(m_manager->deviceLibrary());

    // The event loop has to run here for the results to be delivered. Afterwards index i holds id
    // i + 1, so the even indexes are the deleted odd ids; reading them relies on removal from the
    // list leaving the objects alive. A result still has 40 items, since the history was built
    // before the deletions.
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() >= 2, 60000);
    QCOMPARE(planChanged.size(), 1);
    QVERIFY(m_manager->userSettingFrequency()->getHistoryRunning(index));
    // The deleted channels were not touched by the check.
    for (int i = 0; i < channels.size(); i += 2)
        QCOMPARE(channels.at(i)->colorBGFreq(), Channel::FrequencyNotWritten);
    // A result set, when one was made, covers the channels of the history.
    if (HistoryItem *result = lastResult(index))
        QCOMPARE(result->frequencyItems().size(), 40);
}

void TestCoordinationRuns::freeRanges_data()
{
    // Type 0 is a single frequency with -1 as its unused end, type 1 a range from start to end.
    QTest::addColumn<QList<QList<double>>>("exclusions"); // type, start, end
    QTest::addColumn<FreeRanges>("expected");
    using R = QList<QPair<float, float>>;
    QTest::newRow("no exclusion") << QList<QList<double>>() << R{{470.0f, 500.0f}};
    // One step of 0.025 MHz is kept clear on each side: 480 - 0.025 = 479.975 and 480 + 0.025 =
    // 480.025.
    QTest::newRow("single at 480") << QList<QList<double>>{{0, 480.0, -1}}
                                   << R{{470.0f, 479.975f}, {480.025f, 500.0f}};
    QTest::newRow("covering range") << QList<QList<double>>{{1, 460.0, 510.0}} << R{};
    // Nothing is left below the first frequency, so no empty or reversed range may appear there;
    // only the upper part from 470.025 remains.
    QTest::newRow("single at the start") << QList<QList<double>>{{0, 470.0, -1}} << R{{470.025f, 500.0f}};
    QTest::newRow("range starting at the end")
        << QList<QList<double>>{{1, 500.0, 520.0}} << R{{470.0f, 499.975f}};
    QTest::newRow("inner range and a single")
        << QList<QList<double>>{{1, 480.0, 490.0}, {0, 495.0, -1}}
        << R{{470.0f, 479.975f}, {490.025f, 494.975f}, {495.025f, 500.0f}};
    QTest::newRow("outside") << QList<QList<double>>{{1, 600.0, 610.0}} << R{{470.0f, 500.0f}};
}

void TestCoordinationRuns::freeRanges()
{
    QFETCH(QList<QList<double>>, exclusions);
    // The alias is needed in this macro: the comma in QPair<float, float> would be read as one
    // between macro arguments.
    QFETCH(FreeRanges, expected);
    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    for (const QList<double> &x : exclusions)
        settings->addExclusionRunning(QStringLiteral("X"), static_cast<int>(x.at(0)), x.at(1), x.at(2), false,
                                      QString(), true);
    const FreeRanges ranges = m_manager->getListFreqRangeBaseExclusion(470.0, 500.0);
    // The sizes are compared first, as a mismatch ends the test before the loop can index past the
    // end of the expected list.
    QCOMPARE(ranges.size(), expected.size());
    for (int i = 0; i < ranges.size(); ++i) {
        // Floats near 500 are about 0.00003 apart, so 1e-4 passes rounding but still catches an
        // edge that is off by a step of 0.025.
        QVERIFY2(qAbs(ranges.at(i).first - expected.at(i).first) < 1e-4, qPrintable(QString::number(i)));
        QVERIFY2(qAbs(ranges.at(i).second - expected.at(i).second) < 1e-4, qPrintable(QString::number(i)));
    }
    // Without any free range nothing can lie within one.
    QVERIFY(!DataManager::checkFreqInListRange({}, 480.0, 490.0));
}

void TestCoordinationRuns::profileFilter()
{
    auto *band = m_manager->deviceLibrary()->getBand(1, 1, 1);
    QVERIFY(band);
    // Bounds of 0 and 0 do not shut the band out, although it spans 470 to 608 MHz.
    m_manager->filterDataBaseExclusion(0.0, 0.0, true);
    QVERIFY(band->isInFrequencyRange());
    m_manager->filterDataBaseExclusion(700.0, 710.0, false);
    QVERIFY(!band->isInFrequencyRange());
    // With no exclusion the whole filter range is free and holds a band edge.
    m_manager->filterDataBaseExclusion(460.0, 620.0, true);
    QVERIFY(band->isInFrequencyRange());
    // Overlap is enough: only 470 to 500 of the band lies within the filter, and it still counts
    // as in range.
    m_manager->filterDataBaseExclusion(0.0, 500.0, false);
    QVERIFY(band->isInFrequencyRange());
    m_manager->userSettingFrequency()->addExclusionRunning(QStringLiteral("all"), 1, 400.0, 700.0, false,
                                                           QString(), true);
    // The same filter accepted the band before. Now the exclusion from 400 to 700 covers all of
    // 460 to 620, so no free part is left to hold it.
    m_manager->filterDataBaseExclusion(460.0, 620.0, true);
    QVERIFY(!band->isInFrequencyRange());
}

void TestCoordinationRuns::sendPlanToReceivers()
{
    // Announced before the send that causes it; the code "2" is the one the emulator is told to
    // refuse with below.
    expectFailureTrace(QStringLiteral("refused sprrx with code \"2\""));
    EmulatedUnit emulated(kReceiverIp, MODEL_NAME_WREN_RX);
    QVERIFY2(emulated.start(), qPrintable(emulated.errorString()));
    DeviceEmulator &emulator = emulated.emulator();
    ConnectionController &controller = emulated.controller();
    m_manager->setConnectionController(&controller);

    auto *unit = new Device();
    // List channels refer to the unit by this id, and by rx to one of its own channels.
    unit->setId(7);
    unit->setIpAddress(kReceiverIp);
    unit->setModelName(MODEL_NAME_WREN_RX);
    for (int i = 0; i < 2; ++i) {
        auto *own = new Channel(unit);
        own->setRx(QString::number(i + 1));
        // Tuned to a slot of its table.
        own->setGroup(QStringLiteral("03"));
        own->setChannel(QStringLiteral("0") + QString::number(i + 1));
        unit->addChannel(own);
    }
    m_manager->deviceList()->addDevice(unit);

    ChannelList *list = m_manager->channelList();
    QList<Channel *> sent;
    for (int i = 0; i < 2; ++i) {
        Channel *channel = listChannel(list, 10 + i);
        channel->setDevice(unit);
        channel->setDeviceID(7);
        channel->setRx(QString::number(i + 1));
        channel->setMatchedStatus(true);
        sent.append(channel);
    }
    sent.at(0)->setFrequency(500.1);
    sent.at(1)->setFrequency(512.05);
    // Belongs to the unit but has no frequency to send. Neither this channel nor the next one,
    // whose device id 99 matches no unit, may lead to a write or an outcome.
    Channel *zero = listChannel(list, 12);
    zero->setDeviceID(7);
    zero->setMatchedStatus(true);
    zero->setFrequency(0);
    Channel *unlinked = listChannel(list, 13);
    unlinked->setDeviceID(99);
    unlinked->setMatchedStatus(true);

    // The first channel's write is refused, the second's accepted.
    emulator.setFault(QStringLiteral("sprrx"), DeviceEmulator::Fault::nak(2), 1);
    QSignalSpy results(m_manager.get(), &DataManager::sendFrequencyToRealDeviceResultSignal);
    QSignalSpy refresh(m_manager.get(), &DataManager::refreshDeviceListTab);
    m_manager->executeSendFrequencyToRealDevice();
    // Checked before the event loop runs: a channel without a frequency is marked at once, not
    // when an answer arrives.
    QCOMPARE(zero->colorBGFreq(), Channel::FrequencyNotWritten);
    // One result for the send, once both writes have their answer: a failure, as one was refused.
    QTRY_COMPARE_WITH_TIMEOUT(m_manager->pendingFrequencySends(), 0, 10000);
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.at(0).at(0).toBool(), false);
    const QVariantList outcomes = m_manager->lastFrequencySendOutcomes();
    QCOMPARE(outcomes.size(), 2);
    // The order matches the inner lists of the expected outcomes, since the values are collected
    // by key and compared as whole lists.
    const QStringList keys = {QStringLiteral("model"), QStringLiteral("ip"), QStringLiteral("rx"),
                              QStringLiteral("frequency"), QStringLiteral("outcome")};
    const QVariantList expected = {
        QVariantList{MODEL_NAME_WREN_RX, kReceiverIp, QStringLiteral("1"), 500.1, QStringLiteral("refused")},
        QVariantList{MODEL_NAME_WREN_RX, kReceiverIp, QStringLiteral("2"), 512.05,
                     QStringLiteral("written")}};
    for (int i = 0; i < outcomes.size(); ++i) {
        const QVariantMap entry = outcomes.at(i).toMap();
        QVariantList got;
        for (const QString &key : keys)
            got.append(entry.value(key));
        QCOMPARE(got, expected.at(i).toList());
    }
    QCOMPARE(sent.at(0)->colorBGFreq(), Channel::FrequencyNotWritten);
    QCOMPARE(sent.at(1)->colorBGFreq(), Channel::FrequencyWritten);
    QCOMPARE(refresh.size(), 1);
    // The unit's own channel takes the new frequency only where the write was accepted; the
    // refused one does not show 500.1.
    QCOMPARE(unit->getChannels().at(1)->frequency(), 512.05);
    QVERIFY(unit->getChannels().at(0)->frequency() != 500.1);
    // The frequency written alone leaves the slot; the refused one keeps it.
    QCOMPARE(unit->getChannels().at(1)->group() + QLatin1Char('/') + unit->getChannels().at(1)->channel(),
             QStringLiteral("-1/-1"));
    QCOMPARE(unit->getChannels().at(0)->group() + QLatin1Char('/') + unit->getChannels().at(0)->channel(),
             QStringLiteral("03/01"));
    // Two writes for two channels: the refused one is not sent again, and the channels 12 and 13
    // add none. The frequency goes out in Hz, so 512.05 MHz is sent as 512050000.
    QCOMPARE(emulator.receivedCount(QStringLiteral("sprrx")), 2);
    QVERIFY(emulator.receivedTexts().join('\n').contains(QStringLiteral("512050000")));
    QCOMPARE(m_manager->pendingFrequencySends(), 0);
    // The controller belongs to the local emulated unit and ends with this function, while the
    // manager lives until cleanup(), so it must let go of the controller first.
    m_manager->setConnectionController(nullptr);
}

void TestCoordinationRuns::sendPlanTimeout()
{
    EmulatedUnit emulated(kReceiverIp, MODEL_NAME_WREN_RX);
    QVERIFY2(emulated.start(), qPrintable(emulated.errorString()));
    DeviceEmulator &emulator = emulated.emulator();
    ConnectionController &controller = emulated.controller();
    m_manager->setConnectionController(&controller);
    // Shortens the wait for a reply so that the unanswered write fails soon, well within the 15
    // seconds allowed below.
    const ScopedReplyTimeout shortWait(300);

    auto *unit = new Device();
    unit->setId(3);
    unit->setIpAddress(kReceiverIp);
    auto *own = new Channel(unit);
    own->setRx(QStringLiteral("1"));
    unit->addChannel(own);
    m_manager->deviceList()->addDevice(unit);
    Channel *channel = listChannel(m_manager->channelList(), 1);
    channel->setDevice(unit);
    channel->setDeviceID(3);
    channel->setRx(QStringLiteral("1"));
    channel->setMatchedStatus(true);

    emulator.setFault(QStringLiteral("sprrx"), DeviceEmulator::Fault::silent());
    QSignalSpy results(m_manager.get(), &DataManager::sendFrequencyToRealDeviceResultSignal);
    expectFailureTrace(kReceiverIp + QStringLiteral(" did not answer sprrx (no reply)"));
    m_manager->executeSendFrequencyToRealDevice();
    // While the answer is pending the channel is shown at rest; it turns to not written only after
    // the timeout has been handled in the event loop.
    QCOMPARE(channel->colorBGFreq(), Channel::FrequencyAtRest);
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 15000);
    QCOMPARE(results.at(0).at(0).toBool(), false);
    QCOMPARE(channel->colorBGFreq(), Channel::FrequencyNotWritten);
    QCOMPARE(m_manager->lastFrequencySendOutcomes().size(), 1);
    // No answer is kept apart from "refused", although the signal reports false for both.
    QCOMPARE(m_manager->lastFrequencySendOutcomes().at(0).toMap().value(QStringLiteral("outcome")).toString(),
             QStringLiteral("no answer"));
    QCOMPARE(m_manager->pendingFrequencySends(), 0);
    m_manager->setConnectionController(nullptr);
}

QTEST_MAIN(TestCoordinationRuns)
#include "tst_coordinationruns.moc"
