// Controller operations of the Frequency Coordination tab: the export checks,
// select-all of exclusion rows by kind, positions at the end of a list, the
// signals that follow a restore of calculation conditions, and the tab rule
// of the coordination dialogs.

#include "coordination/exclusion.h"
#include "coordination/frequencytvchannel.h"
#include "coordination/inclusion.h"
#include "coordination/tvchannelsetting.h"
#include "coordination/userscan.h"
#include "coordination/usersettingfrequency.h"
#include "datamanager/datamanager.h"
#include "fixture_appcontroller.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/device.h"
#include "model/devicelist.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
constexpr int DeviceListTabIndex = 0;
constexpr int CoordinationTabIndex = 1;
} // namespace

class TestCoordinationSlots : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around every test function and every data row, so each
    // starts with its own controller and empty lists.
    void init();
    void cleanup();

    void exportChecks();
    void selectAllExclusionsByKind_data();
    void selectAllExclusionsByKind();
    void positionAtCountGivesNoId();
    void calculateConditionsSignals();
    void dialogsActOnCoordinationTabOnly();
    void importChannelToChannelList();

private:
    // Looked up on every call, since the object belongs to the controller of the current test.
    // Valid only between init() and cleanup().
    UserSettingFrequency *settings() const { return m_controller->getDataManager()->userSettingFrequency(); }

    // Owns the controller; m_controller is a plain pointer into it and must not be used once the
    // fixture is gone.
    std::unique_ptr<AppControllerFixture> m_fixture;
    TestAppController *m_controller = nullptr;
};

void TestCoordinationSlots::init()
{
    m_fixture = std::make_unique<AppControllerFixture>();
    // A failed check in init() makes Qt Test skip the test function, so no test runs on an
    // unusable fixture.
    QVERIFY(m_fixture->isValid());
    m_controller = m_fixture->start();
    // Set for every test because some controller functions answer differently on other tabs, as
    // dialogsActOnCoordinationTabOnly() shows.
    m_controller->setCurrentTab(CoordinationTabIndex);
}

void TestCoordinationSlots::cleanup()
{
    m_fixture.reset();
    m_controller = nullptr;
}

// The check has three answers: -1 for an empty list, 0 for rows of which none is checked, and 1
// when a row is checked. The test goes through them in this order on the same two lists.
void TestCoordinationSlots::exportChecks()
{
    QCOMPARE(m_controller->isChecktoExportExclusionList(), -1);
    QCOMPARE(m_controller->isChecktoExportInclusionList(), -1);

    settings()->addExclusionRunning(QStringLiteral("A"), 1, 500.0, 510.0, false, QString(), false);
    settings()->addInclusionRunning(QStringLiteral("B"), 0, 1, 500.0, 510.0, QString(), false);
    QCOMPARE(m_controller->isChecktoExportExclusionList(), 0);
    QCOMPARE(m_controller->isChecktoExportInclusionList(), 0);

    settings()->getListExclusionRunning().first()->setChecked(true);
    settings()->getListInclusionRunning().first()->setChecked(true);
    QCOMPARE(m_controller->isChecktoExportExclusionList(), 1);
    QCOMPARE(m_controller->isChecktoExportInclusionList(), 1);
}

// The flags widen the selection: rows added by the user are selected in every case, TV and scan
// rows only with their own flag.
void TestCoordinationSlots::selectAllExclusionsByKind_data()
{
    QTest::addColumn<bool>("showTV");
    QTest::addColumn<bool>("showScan");
    QTest::newRow("plain rows only") << false << false;
    QTest::newRow("with TV rows") << true << false;
    QTest::newRow("with scan rows") << false << true;
    QTest::newRow("every row") << true << true;
}

// Prepares one source for each kind of row: a user scan, a TV channel from 512 to 518 and an
// exclusion added by hand.
void TestCoordinationSlots::selectAllExclusionsByKind()
{
    QFETCH(bool, showTV);
    QFETCH(bool, showScan);
    settings()->addUserScan(new UserScan());
    auto *tvChannel = new FrequencyTVChannel();
    tvChannel->setTvID(21);
    tvChannel->setFreStart(512.0);
    tvChannel->setFreEnd(518.0);
    // The settings take a copy, so the channel made here still belongs to the test and is deleted
    // right after.
    settings()->getCurrentTVChannelSetting()->setFrequencyListCopy({tvChannel});
    delete tvChannel;
    // Builds the running list from the scan and the TV channel, which is why both are set before
    // it.
    settings()->exclusionListRunningInitial();
    settings()->addExclusionRunning(QStringLiteral("A"), 1, 500.0, 510.0, false, QString(), false);
    QList<Exclusion *> rows = settings()->getListExclusionRunning();
    // Every row starts unchecked, so a checked row below can only come from selectAllExclusions().
    for (Exclusion *row : rows)
        row->setChecked(false);
    m_controller->selectAllExclusions(true, showTV, showScan);
    QSet<QString> kinds;
    for (const Exclusion *row : settings()->getListExclusionRunning()) {
        kinds << row->symbolType();
        const QString kind = row->symbolType();
        // With showTV true and showScan false, for example, the user and TV rows must be checked
        // and the scan row must stay unchecked.
        const bool expected = kind == Exclusion::SymbolUser ||
                              (kind == Exclusion::SymbolUserScan && showScan) ||
                              (kind == Exclusion::SymbolTV && showTV);
        QCOMPARE(row->checked(), expected);
    }
    // Makes sure that all three kinds were really in the list; without a TV row the loop would
    // pass and prove nothing about showTV.
    QCOMPARE(kinds.size(), 3);
}

void TestCoordinationSlots::positionAtCountGivesNoId()
{
    settings()->addInclusion(QStringLiteral("B"), 1, 0, 500.0, 510.0, true, QString());
    settings()->addExclusion(QStringLiteral("A"), 1, 500.0, 510.0, false, QString(), true);
    // The size is the first position behind the end. With one row, position 0 gives an id above 0,
    // while 1 and -1 both give -1.
    const int inclusions = settings()->getListInclusion().size();
    const int exclusions = settings()->getListExclusion().size();
    QVERIFY(m_controller->getIdFromIndexOfInclusion(0) > 0);
    QCOMPARE(m_controller->getIdFromIndexOfInclusion(inclusions), -1);
    QCOMPARE(m_controller->getIdFromIndexOfInclusion(-1), -1);
    QCOMPARE(m_controller->getIdFromIndexOfExclusion(exclusions), -1);
    QCOMPARE(m_controller->getIdFromIndexOfExclusion(-1), -1);
}

void TestCoordinationSlots::calculateConditionsSignals()
{
    // The item signals come first and the map signals after them. The whole list is compared, so a
    // signal sent twice fails as well as one in the wrong place.
    const QList<QByteArray> order{
        "tagListChanged",       "tvChannelSettingChanged", "inclusionItemChanged",
        "exclusionItemChanged", "userScanItemChanged",     "tvChannelSettingMapChanged",
        "inclusionMapChanged",  "exclusionMapChanged",     "userScanMapChanged"};
    QList<QByteArray> emitted;
    // Ends the connections when the test returns. It is declared after "emitted" and destroyed
    // before it, so no handler can write to a list that is gone, even if the controller emits
    // during cleanup().
    QObject context;
    // Each signal appends its name when it is emitted.
    connect(m_controller, &AppController::tagListChanged, &context, [&] { emitted << "tagListChanged"; });
    connect(m_controller, &AppController::tvChannelSettingChanged, &context,
            [&] { emitted << "tvChannelSettingChanged"; });
    connect(m_controller, &AppController::inclusionItemChanged, &context,
            [&] { emitted << "inclusionItemChanged"; });
    connect(m_controller, &AppController::exclusionItemChanged, &context,
            [&] { emitted << "exclusionItemChanged"; });
    connect(m_controller, &AppController::userScanItemChanged, &context,
            [&] { emitted << "userScanItemChanged"; });
    connect(m_controller, &AppController::tvChannelSettingMapChanged, &context,
            [&] { emitted << "tvChannelSettingMapChanged"; });
    connect(m_controller, &AppController::inclusionMapChanged, &context,
            [&] { emitted << "inclusionMapChanged"; });
    connect(m_controller, &AppController::exclusionMapChanged, &context,
            [&] { emitted << "exclusionMapChanged"; });
    connect(m_controller, &AppController::userScanMapChanged, &context,
            [&] { emitted << "userScanMapChanged"; });

    // A history that does not exist: nothing is emitted.
    m_controller->updateCalculateConditions(3);
    QVERIFY(emitted.isEmpty());

    // A history of the running plan: all of them, in order.
    m_controller->getDataManager()->frequencyPlanRunningListInitial();
    // Position 0 must exist, or the next call would be another case of a missing history.
    QVERIFY(m_controller->getDataManager()->getNumberOfHistory() > 0);
    m_controller->updateCalculateConditions(0);
    QCOMPARE(emitted, order);
}

void TestCoordinationSlots::dialogsActOnCoordinationTabOnly()
{
    // On another tab the functions give neutral answers, a single 0 and a count of 0, but sorting
    // still emits its signal once.
    m_controller->setCurrentTab(DeviceListTabIndex);
    QCOMPARE(m_controller->getFrequencyChannelValue(), QVector<int>{0});
    QCOMPARE(m_controller->numElementOfChannelList(), 0);
    QSignalSpy sorted(m_controller, &AppController::channelOfChannelListChanged);
    m_controller->sortChannelList(2, true);
    QCOMPARE(sorted.count(), 1);

    m_controller->setCurrentTab(CoordinationTabIndex);
    // Only the tab has changed since the first call, so the 300 values are due to the tab alone.
    QCOMPARE(m_controller->getFrequencyChannelValue().size(), 300);
}

void TestCoordinationSlots::importChannelToChannelList()
{
    auto *unit = new Device();
    unit->setId(3);
    auto *channel = new Channel(unit);
    channel->setRx(QStringLiteral("1"));
    channel->setSelected(true);
    unit->addChannel(channel);
    // The unit gets its id and its selected channel before it enters the device list, from which
    // the import takes its channels.
    m_controller->getDataManager()->deviceList()->addDevice(unit);

    QSignalSpy changed(m_controller, &AppController::channelOfChannelListChanged);
    m_controller->importChannelToChannelList();
    QCOMPARE(changed.count(), 1);
    // One selected channel gives one entry, and the list is announced as changed once.
    QCOMPARE(m_controller->numberChannelOnChannelList(), 1);
    QVERIFY(m_controller->isCheckChanelList());
}

QTEST_MAIN(TestCoordinationSlots)
#include "tst_coordinationslots.moc"
