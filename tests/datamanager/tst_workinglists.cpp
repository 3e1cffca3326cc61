// Working lists written back into the project, the profile library's
// frequency-range filter and the tag forwarders.

#include "coordination/exclusion.h"
#include "coordination/userscan.h"
#include "coordination/usersettingfrequency.h"
#include "datamanager/datamanager.h"
#include "fixture_datamanager.h"
#include "model/band.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/device.h"
#include "model/devicelibrary.h"
#include "model/devicelist.h"
#include "model/manufacture.h"
#include "model/model.h"
#include "model/tag.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Checks how DataManager writes edited working lists back to their sources, filters the profile
// library by frequency and passes tag removals on. Each test gets a new manager whose library
// holds one manufacturer with a two-band model and a model without bands. The filter tests read
// the flags left on these objects, while the others change lists reached through the manager and
// look at the source objects afterwards.
class TestWorkingLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void visibleDeviceStatus_data();
    void visibleDeviceStatus();
    void saveToExclusionKeepsUnsetEdge();
    void saveToUserScanResetsRange();
    void removeTagForms();

private:
    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
    // These five pointers are set anew by init(). cleanup() resets the manager without clearing
    // them, so use them only between the two.
    Manufacture *m_manufacture = nullptr;
    Model *m_withBands = nullptr;
    Model *m_withoutBands = nullptr;
    Band *m_low = nullptr;
    Band *m_high = nullptr;
};

void TestWorkingLists::initTestCase()
{
    m_fixture = std::make_unique<DataManagerFixture>();
    QVERIFY(m_fixture->isValid());
}

// The bands overlap from 606 to 608, so a single frequency such as 607 can hit both, while 500
// hits only the low one and 650 only the high one.
void TestWorkingLists::init()
{
    m_manager = std::make_unique<DataManager>();
    DeviceLibrary *library = m_manager->deviceLibrary();
    m_manufacture = new Manufacture(library);
    m_manufacture->setManufactureName(QStringLiteral("Filter Maker"));
    m_withBands = new Model(library);
    m_withBands->setModelName(QStringLiteral("Two Bands"));
    m_low = new Band(library);
    m_low->setBandName(QStringLiteral("Low"));
    m_low->setFreqStart(470.0);
    m_low->setFreqEnd(608.0);
    m_high = new Band(library);
    m_high->setBandName(QStringLiteral("High"));
    m_high->setFreqStart(606.0);
    m_high->setFreqEnd(698.0);
    m_withBands->addBand(m_low);
    m_withBands->addBand(m_high);
    m_withoutBands = new Model(library);
    m_withoutBands->setModelName(QStringLiteral("No Bands"));
    m_manufacture->addModel(m_withBands);
    m_manufacture->addModel(m_withoutBands);
    library->setListModelProfile({m_manufacture});
}

void TestWorkingLists::cleanup()
{
    m_manager.reset();
}

void TestWorkingLists::visibleDeviceStatus_data()
{
    QTest::addColumn<double>("begin");
    QTest::addColumn<double>("end");
    QTest::addColumn<bool>("isExclusion");
    QTest::addColumn<bool>("lowIn");
    QTest::addColumn<bool>("highIn");
    QTest::addColumn<bool>("emptyModelIn");

    // With both edges at 0 there is nothing to filter by, and everything becomes visible,
    // including the model without bands, which no real frequency can match.
    QTest::newRow("reset only") << 0.0 << 0.0 << true << true << true << true;
    // One edge at 0 turns the other into a single test frequency, whichever side it is on; the
    // next row does the same from the end value.
    QTest::newRow("single 500") << 500.0 << 0.0 << false << true << false << false;
    QTest::newRow("single 607 from the end value") << 0.0 << 607.0 << false << true << true << false;
    QTest::newRow("range 650-660") << 650.0 << 660.0 << false << false << true << false;
    // Touching a band is enough: 600-610 lies wholly inside neither 470-608 nor 606-698, yet both
    // count.
    QTest::newRow("range 600-610") << 600.0 << 610.0 << false << true << true << false;
    QTest::newRow("range below every band") << 100.0 << 200.0 << false << false << false << false;
    // A checked exclusion 495-505 MHz meets the tested frequency.
    QTest::newRow("single 500 excluded") << 500.0 << 0.0 << true << false << false << false;
    QTest::newRow("single 650 clear of the exclusion") << 650.0 << 0.0 << true << false << true << false;
}

void TestWorkingLists::visibleDeviceStatus()
{
    QFETCH(double, begin);
    QFETCH(double, end);
    QFETCH(bool, isExclusion);
    QFETCH(bool, lowIn);
    QFETCH(bool, highIn);
    QFETCH(bool, emptyModelIn);

    // Added for every row but respected only with isExclusion set: 500 lies inside 495-505 and
    // still matches the low band in the row that passes false.
    m_manager->userSettingFrequency()->addExclusion(QStringLiteral("TV"), 1, 495.0, 505.0, false, QString(),
                                                    true);
    // Flags left by an earlier filter are reset first.
    m_manager->setVisibleDeviceStatus(100.0, 200.0, false);
    // The range applied just before meets no band and leaves the flags false, so a true flag below
    // was set by this call.
    m_manager->setVisibleDeviceStatus(begin, end, isExclusion);

    QCOMPARE(m_low->isInFrequencyRange(), lowIn);
    QCOMPARE(m_high->isInFrequencyRange(), highIn);
    // Flags roll up: a model is in range if one of its bands is, and a manufacturer if one of its
    // models is.
    QCOMPARE(m_withBands->isInFrequencyRange(), lowIn || highIn);
    QCOMPARE(m_withoutBands->isInFrequencyRange(), emptyModelIn);
    QCOMPARE(m_manufacture->isInFrequencyRange(), lowIn || highIn || emptyModelIn);
}

// The running exclusion row works in MHz and the user scan behind it in Hz, so saving multiplies
// an edge by a million. An unset edge of -1 has to be passed through unscaled.
void TestWorkingLists::saveToExclusionKeepsUnsetEdge()
{
    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    auto *scan = new UserScan();
    scan->setFreqStart(500000000);
    scan->setFreqEnd(510000000);
    settings->addUserScan(scan);
    // Builds the running list from the scans known at this point, so the scan has to be added
    // first or it gets no row.
    settings->exclusionListRunningInitial();

    Exclusion *row = nullptr;
    for (Exclusion *candidate : settings->getListExclusionRunning()) {
        if (candidate->symbolType() == Exclusion::SymbolUserScan)
            row = candidate;
    }
    // Stops the test before a null row is dereferenced.
    QVERIFY(row);
    row->setFreqStart(512.05);
    row->setFreqEnd(-1.0);
    row->setChecked(false);
    m_manager->saveToExclusion();

    // 512.05 * 1000000 = 512050000, while the end stays -1.0 instead of becoming -1000000.
    QCOMPARE(scan->freqStart(), 512050000.0);
    QCOMPARE(scan->freqEnd(), -1.0);
    QVERIFY(!scan->checked());
}

void TestWorkingLists::saveToUserScanResetsRange()
{
    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    // Both edges differ from the reset values of 470000000 and 700000000, so the checks cannot
    // pass without a real reset.
    settings->setUserScanFreqStart(520000000);
    settings->setUserScanFreqEnd(600000000);
    settings->setUserScanTime(QStringLiteral("12:00"));
    m_manager->saveToUserScan();
    QCOMPARE(settings->getUserScanFreqStart(), 470000000);
    QCOMPARE(settings->getUserScanFreqEnd(), 700000000);
    QCOMPARE(settings->getUserScanTime(), QString());
}

void TestWorkingLists::removeTagForms()
{
    auto *unit = new Device();
    unit->setId(4);
    auto *channel = new Channel(unit);
    channel->setId(9);
    channel->setRx(QStringLiteral("1"));
    unit->addChannel(channel);
    // The tag lives on the stack and is shared by pointer. It is detached from the unit and both
    // channels before the function returns, and so before cleanup() destroys the manager.
    Tag tag(3, QStringLiteral("Stage"), QStringLiteral("#ff0000"), false);
    channel->setTags({&tag});
    unit->addTag(&tag);
    // The forwarders look the unit up by its id, 4, in this list.
    m_manager->deviceList()->addDevice(unit);

    QSignalSpy removed(m_manager.get(), &DataManager::removeTagForChannelSuccess);
    // The three-argument form takes device, channel and tag ids; the two-argument form further
    // down finds the channel in the channel list instead.
    m_manager->removeTagForChannel(4, 9, 3);
    QVERIFY(channel->getTags().isEmpty());
    QCOMPARE(removed.count(), 1);
    // Also signalled when nothing was found.
    m_manager->removeTagForChannel(77, 9, 3);
    QCOMPARE(removed.count(), 2);

    // The channel's tag is already gone, so this covers the tag held by the unit itself.
    m_manager->removeTagForDevice(4, 3);
    QVERIFY(unit->getTags().isEmpty());

    auto *listed = new Channel();
    listed->setId(12);
    listed->setRx(QStringLiteral("1"));
    listed->setTags({&tag});
    QVERIFY(m_manager->channelList()->setChannelList({listed}));
    m_manager->removeTagForChannel(12, 3);
    QVERIFY(listed->getTags().isEmpty());
    // Still 2: the two-argument form removes the tag without emitting this signal.
    QCOMPARE(removed.count(), 2);
}

QTEST_MAIN(TestWorkingLists)
#include "tst_workinglists.moc"
