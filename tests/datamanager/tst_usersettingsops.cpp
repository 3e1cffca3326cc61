// The exclusion, inclusion, TV-channel and RF-scan operations of the data
// manager: multi-deletes from id strings, the preference country lists, the
// scan receivers and the scan's working entries.

#include "coordination/coordinationglobals.h"
#include "coordination/exclusion.h"
#include "coordination/frequencytvchannel.h"
#include "coordination/inclusion.h"
#include "coordination/receiverscan.h"
#include "coordination/tvchannelsetting.h"
#include "coordination/userscan.h"
#include "coordination/usersettingfrequency.h"
#include "datamanager/datamanager.h"
#include "fixture_datamanager.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/devicelist.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Drives a fresh DataManager through its exclusion, inclusion, TV-channel and scan calls and
// checks the outcome in the UserSettingFrequency object behind it. Qt Test runs init() and
// cleanup() around each test function, and around each row of a data-driven one, so a test starts
// with new lists and ids counting from 1. The fixture is built once in initTestCase() and has to
// be valid before the first manager is created. Input is mostly put in through settings(), the
// call under test goes through m_manager, and the result is read back from either side.
class TestUserSettingsOps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void deleteMultiExclusions_data();
    void deleteMultiExclusions();
    void deleteMultiInclusions_data();
    void deleteMultiInclusions();
    void preferenceCountryLists();
    void currentCountry_data();
    void currentCountry();
    void scanWorkingEntries();
    void scanPointsInFrequencyOrder();
    void dropReceiverToUserScan();
    void noReceiverSelectedForScan();
    void acceptUserScanRepeat();

private:
    // Asks the current manager each time. init() replaces the manager, so a pointer kept from one
    // test would dangle in the next.
    UserSettingFrequency *settings() const { return m_manager->userSettingFrequency(); }

    // Declared before the manager, so it is destroyed after it: members go in reverse order of
    // declaration.
    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
};

namespace {

// Keeps the order of the list, so a comparison with the result also checks that the remaining rows
// did not change places.
QList<int> idsOf(const QList<Exclusion *> &rows, const QString &symbol)
{
    QList<int> ids;
    for (const Exclusion *row : rows) {
        if (row->symbolType() == symbol)
            ids.append(row->id());
    }
    return ids;
}

// A variant that cannot be converted to this list type gives an empty list, not an error.
QList<QObject *> objectsOf(const QVariant &list)
{
    return list.value<QList<QObject *>>();
}

// The channel has no parent here. The tests pass the raw pointer on to setFrequencyList() and do
// not delete it themselves.
FrequencyTVChannel *tvChannel(int tvID, double start, double end)
{
    auto *channel = new FrequencyTVChannel;
    channel->setTvID(tvID);
    channel->setFreStart(start);
    channel->setFreEnd(end);
    return channel;
}

// The same number fills both leading constructor arguments, so a lookup finds the setting
// whichever of the two it compares.
TVChannelSetting *tvSetting(int tvID, const QString &name)
{
    return new TVChannelSetting(tvID, tvID, name, QString(), QStringLiteral("Area"), QStringLiteral("Land"),
                                QString(), QString(), TVChannelSetting::DefaultGuardBand, {});
}

} // namespace

void TestUserSettingsOps::initTestCase()
{
    m_fixture = std::make_unique<DataManagerFixture>();
    QVERIFY(m_fixture->isValid());
}

void TestUserSettingsOps::init()
{
    // The globals outlive a single manager. They go back to their defaults before the new one is
    // constructed, so that it does not start from values left by an earlier test.
    CoordinationGlobals::resetToDefaults();
    m_manager = std::make_unique<DataManager>();
}

void TestUserSettingsOps::cleanup()
{
    // The manager goes first, so nothing its destructor might do to the globals can survive the
    // reset that follows.
    m_manager.reset();
    CoordinationGlobals::resetToDefaults();
}

void TestUserSettingsOps::deleteMultiExclusions_data()
{
    QTest::addColumn<QString>("ids");
    QTest::addColumn<QList<int>>("remaining");

    // Split at the colons this gives 3, x, an empty part and 1. Parts that are not numbers are
    // skipped, so rows 3 and 1 go and row 2 stays.
    QTest::newRow("two, unordered, with junk") << QStringLiteral("3:x::1:") << QList<int>{2};
    QTest::newRow("one, no trailing colon") << QStringLiteral("2") << QList<int>{1, 3};
    // The second 2 no longer matches a row and must not remove a neighbour in its place.
    QTest::newRow("repeated id") << QStringLiteral("2:2:") << QList<int>{1, 3};
    QTest::newRow("every id") << QStringLiteral("1:2:3:") << QList<int>{};
    QTest::newRow("unknown id") << QStringLiteral("9:") << QList<int>{1, 2, 3};
    QTest::newRow("colons only") << QStringLiteral("::") << QList<int>{1, 2, 3};
    QTest::newRow("empty") << QString() << QList<int>{1, 2, 3};
}

void TestUserSettingsOps::deleteMultiExclusions()
{
    QFETCH(QString, ids);
    QFETCH(QList<int>, remaining);

    // Creates E1 (500 to 501), E2 (501 to 502) and E3 (502 to 503), which get the ids 1, 2 and 3
    // in this order.
    for (int i = 0; i < 3; ++i)
        settings()->addExclusion(QStringLiteral("E%1").arg(i + 1), 1, 500.0 + i, 501.0 + i, false, QString(),
                                 true);
    // TV rows whose ids are the same numbers as the user rows' ids.
    settings()->getCurrentTVChannelSetting()->setFrequencyList(
        {tvChannel(1, 470.0, 478.0), tvChannel(2, 478.0, 486.0)});
    // Starts the working list that the delete acts on. It comes after both the user rows and the
    // TV channels are in place, so that the list holds all five rows.
    m_manager->exclusionListRunningInitial();
    // Only the user rows are addressed by id.
    QCOMPARE(m_manager->getAllIDOfExclusionList(), QStringLiteral("1:2:3:"));

    m_manager->deleteMultiExclusions(ids);

    const QList<Exclusion *> rows = settings()->getListExclusionRunning();
    QCOMPARE(idsOf(rows, Exclusion::SymbolUser), remaining);
    // Even the row "1:2:3:" leaves TV rows 1 and 2 alone, so a match needs the user symbol as well
    // as the id.
    QCOMPARE(idsOf(rows, Exclusion::SymbolTV), (QList<int>{1, 2}));
    // With false as first argument only the user rows are listed; with true the two TV rows are
    // added. For "3:x::1:" that makes 1 and 3.
    QCOMPARE(objectsOf(m_manager->exclusionListRunning(false, false)).size(), remaining.size());
    QCOMPARE(objectsOf(m_manager->exclusionListRunning(true, false)).size(), remaining.size() + 2);
    // The project's exclusions change only when the dialog is confirmed.
    QCOMPARE(objectsOf(m_manager->exclusionList()).size(), 3);
}

void TestUserSettingsOps::deleteMultiInclusions_data()
{
    QTest::addColumn<QString>("ids");
    QTest::addColumn<QList<int>>("remaining");
    QTest::addColumn<QList<int>>("numbers");

    // Ids are permanent while the shown numbers are positions counted from 1. Deleting 3 and 1 out
    // of 1 to 4 leaves ids 2 and 4, now shown as 1 and 2.
    QTest::newRow("higher id first") << QStringLiteral("3:1:") << QList<int>{2, 4} << QList<int>{1, 2};
    QTest::newRow("last, with junk") << QStringLiteral("4:x:") << QList<int>{1, 2, 3} << QList<int>{1, 2, 3};
    QTest::newRow("repeated id") << QStringLiteral("2:2:") << QList<int>{1, 3, 4} << QList<int>{1, 2, 3};
    QTest::newRow("every id") << QStringLiteral("4:3:2:1:") << QList<int>{} << QList<int>{};
    QTest::newRow("unknown id") << QStringLiteral("7:") << QList<int>{1, 2, 3, 4} << QList<int>{1, 2, 3, 4};
    QTest::newRow("colon only") << QStringLiteral(":") << QList<int>{1, 2, 3, 4} << QList<int>{1, 2, 3, 4};
}

void TestUserSettingsOps::deleteMultiInclusions()
{
    QFETCH(QString, ids);
    QFETCH(QList<int>, remaining);
    QFETCH(QList<int>, numbers);

    for (int i = 0; i < 4; ++i)
        settings()->addInclusionRunning();
    QCOMPARE(m_manager->getAllIDOfInclusionList(), QStringLiteral("1:2:3:4:"));

    m_manager->deleteMultiInclusions(ids);

    QList<int> gotIds;
    QList<int> gotNumbers;
    for (const Inclusion *inclusion : settings()->getListInclusionRunning()) {
        gotIds.append(inclusion->id());
        gotNumbers.append(inclusion->inclusionNumber());
    }
    QCOMPARE(gotIds, remaining);
    // The shown numbers close up behind every deleted inclusion.
    QCOMPARE(gotNumbers, numbers);
    // The index counts from 0 in the shortened list: with ids 2 and 4 left, id 4 has index 1. When
    // every inclusion is gone the loop does not run.
    for (int i = 0; i < remaining.size(); ++i)
        QCOMPARE(m_manager->getIndexInclusionFromInclusionID(remaining.at(i)), i);
}

void TestUserSettingsOps::preferenceCountryLists()
{
    // Whatever the start-up put into the list, the three lists follow it.
    const int before = settings()->getListTVChannelSetting().size();
    // toList() would also convert a string list, so the type itself is checked as well.
    QCOMPARE(m_manager->getPreferenceCountry().userType(), int(QMetaType::QVariantList));
    QCOMPARE(m_manager->getPreferenceCountry().toList().size(), before);
    QCOMPARE(m_manager->getPreferenceCountryID().toList().size(), before);
    QCOMPARE(m_manager->getPreferenceCountryName().toList().size(), before);

    settings()->addTVChannelSetting(tvSetting(9001, QStringLiteral("Hall A")), true);
    settings()->addTVChannelSetting(tvSetting(12, QStringLiteral("Berlin, Mitte")), true);

    const QVariantList texts = m_manager->getPreferenceCountry().toList();
    const QVariantList ids = m_manager->getPreferenceCountryID().toList();
    const QVariantList names = m_manager->getPreferenceCountryName().toList();
    QCOMPARE(texts.size(), before + 2);
    QCOMPARE(ids.size(), before + 2);
    QCOMPARE(names.size(), before + 2);
    // New settings are appended, so they sit at positions before and before + 1. The text is the
    // id, a comma and the name.
    QCOMPARE(texts.at(before).toString(), QStringLiteral("9001,Hall A"));
    // The name has a comma of its own, so only the first comma separates id from name. The
    // separate id and name lists give both parts without splitting.
    QCOMPARE(texts.at(before + 1).toString(), QStringLiteral("12,Berlin, Mitte"));
    QCOMPARE(ids.at(before + 1).toInt(), 12);
    QCOMPARE(names.at(before + 1).toString(), QStringLiteral("Berlin, Mitte"));
}

void TestUserSettingsOps::currentCountry_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");

    QTest::newRow("known") << 9001 << QStringLiteral("Hall A");
    // (Ids above the built-in settings' ids.)
    QTest::newRow("first of two with one id") << 9012 << QStringLiteral("Hall B");
    QTest::newRow("unknown") << 9002 << QString();
    QTest::newRow("negative") << -1 << QString();
}

void TestUserSettingsOps::currentCountry()
{
    QFETCH(int, id);
    QFETCH(QString, name);

    // Hall B and Hall C share id 9012. Hall B was added first and is the one returned.
    settings()->addTVChannelSetting(tvSetting(9001, QStringLiteral("Hall A")), true);
    settings()->addTVChannelSetting(tvSetting(9012, QStringLiteral("Hall B")), true);
    settings()->addTVChannelSetting(tvSetting(9012, QStringLiteral("Hall C")), true);

    const QVariant answer = m_manager->getCurrentCountry(id);
    // The screen binds the answer as text, also when nothing matched.
    QCOMPARE(answer.userType(), int(QMetaType::QString));
    // A null and an empty QString compare equal here. The type check above is what tells an empty
    // text from an invalid variant, whose toString() is empty too.
    QCOMPARE(answer.toString(), name);
}

void TestUserSettingsOps::scanWorkingEntries()
{
    // The RF scan counts in Hz.
    m_manager->addUserScanSingle(500000000.0);
    // The two threshold entries are interleaved with the two scan entries. Clearing must take out
    // positions 1 and 3 and keep 0 and 2 in their order.
    settings()->insertUserScanSingle(QStringLiteral("T1"), 1, false, UserSettingFrequency::GenericDevice,
                                     true, 510000000.0, 512000000.0, false);
    m_manager->addUserScanSingle(520000000.0);
    settings()->insertUserScanSingle(QStringLiteral("T2"), 1, false, UserSettingFrequency::GenericDevice,
                                     true, 530000000.0, 532000000.0, false);
    QCOMPARE(settings()->getListUserScanRunning().size(), 4);

    m_manager->clearListThresholdOfUserScan();

    const QList<UserScan *> entries = settings()->getListUserScanRunning();
    QCOMPARE(entries.size(), 2);
    // freqBandType() is true for the entries made by addUserScanSingle(), and these are the ones
    // that survive the clearing.
    QVERIFY(entries.at(0)->freqBandType());
    QVERIFY(entries.at(1)->freqBandType());
    QCOMPARE(entries.at(0)->freqStart(), 500000000.0);
    QCOMPARE(entries.at(1)->freqStart(), 520000000.0);

    // Nothing left to clear: the entries stay.
    m_manager->clearListThresholdOfUserScan();
    QCOMPARE(settings()->getListUserScanRunning().size(), 2);
}

void TestUserSettingsOps::scanPointsInFrequencyOrder()
{
    // Added out of order on purpose: each level has to move with its frequency, so -60 ends up
    // last together with 510 MHz.
    settings()->addDataUserScanResult(510000000.0, -60);
    settings()->addDataUserScanResult(470000000.0, -80);
    settings()->addDataUserScanResult(490500000.0, -70);

    const QVector<double> expectedFrequencies{470000000.0, 490500000.0, 510000000.0};
    const QVector<int> expectedLevels{-80, -70, -60};
    // The two lists run in parallel: the same index in both means the same scan point.
    QCOMPARE(m_manager->getListFrequencyUserScan(), expectedFrequencies);
    QCOMPARE(m_manager->getListANTUserScan(), expectedLevels);

    // The out-parameters are replaced, not appended to.
    QVector<double> frequencies{1.0, 2.0};
    QVector<int> levels{1};
    m_manager->getListFrequencyANTUserScan(frequencies, levels);
    QCOMPARE(frequencies, expectedFrequencies);
    QCOMPARE(levels, expectedLevels);
}

void TestUserSettingsOps::dropReceiverToUserScan()
{
    auto *found = new Device(m_manager->detectedDeviceList());
    found->setId(41);
    found->setIpAddress(QStringLiteral("127.0.0.41"));
    for (int i = 0; i < 2; ++i) {
        auto *channel = new Channel(found);
        channel->setRx(QString::number(i + 1));
        // Channel limits are in MHz, unlike the scan receivers made from them, which count in Hz.
        channel->setDefaultFreqStart(470.125);
        channel->setDefaultFreqEnd(607.875);
        found->addChannel(channel);
    }
    m_manager->detectedDeviceList()->addDevice(found);
    // A project unit with the same id is not a found device.
    auto *unit = new Device(m_manager->deviceList());
    unit->setId(42);
    unit->setIpAddress(QStringLiteral("127.0.0.42"));
    unit->addChannel(new Channel(unit));
    m_manager->deviceList()->addDevice(unit);

    // Id 42 exists in the project's device list only. The drop searches the detected devices,
    // finds nothing and adds no receiver.
    m_manager->dropReceiverToUserScan(42);
    QCOMPARE(m_manager->getNumberOfReceiverScanOnUserScan(), 0);

    // One receiver is made per channel, so this single device yields two.
    m_manager->dropReceiverToUserScan(41);
    QCOMPARE(m_manager->getNumberOfReceiverScanOnUserScan(), 2);
    // The same receiver again adds nothing.
    m_manager->dropReceiverToUserScan(41);
    QCOMPARE(m_manager->getNumberOfReceiverScanOnUserScan(), 2);

    const QList<QObject *> listed = objectsOf(m_manager->getUserScanReceiversListObj());
    const QList<QObject *> extended = m_manager->getUserScanReceiversListExtend();
    QCOMPARE(listed.size(), 2);
    QCOMPARE(extended.size(), 2);
    for (int i = 0; i < 2; ++i) {
        // The cast gives null for an object of another type, and QVERIFY leaves the test before
        // the pointer is used.
        const auto *receiver = qobject_cast<ReceiverScan *>(extended.at(i));
        QVERIFY(receiver);
        // Compares pointers: both getters must hand out the same objects in the same order, not
        // equal copies.
        QCOMPARE(listed.at(i), extended.at(i));
        QCOMPARE(receiver->ipAddress(), QStringLiteral("127.0.0.41"));
        QCOMPARE(receiver->rx(), QString::number(i + 1));
        // 470.125 MHz times 1,000,000 is 470125000 Hz.
        QCOMPARE(receiver->freqStart(), 470125000);
        QCOMPARE(receiver->freqEnd(), 607875000);
    }
}

void TestUserSettingsOps::noReceiverSelectedForScan()
{
    QCOMPARE(m_manager->getCountSelectRxDeviceForUserScan(), 0);
    const QVariant selected = m_manager->getDeviceSelectRxForUserScan();
    // With no selection the answer is still a string, an empty one, and not an invalid variant.
    QCOMPARE(selected.userType(), int(QMetaType::QString));
    QCOMPARE(selected.toString(), QString());
    // Without a selected receiver the call reports false and leaves the scan's list empty.
    QVERIFY(!m_manager->addUserScanReceiver());
    QCOMPARE(m_manager->getNumberOfReceiverScanOnUserScan(), 0);
}

void TestUserSettingsOps::acceptUserScanRepeat()
{
    // The flag is global, so this start value relies on no earlier test leaving it set.
    QVERIFY(!USER_SCAN_REPEAT_ACCEPTED);
    // The spy must exist before the call, because it records only signals emitted after its
    // construction.
    QSignalSpy accepted(m_manager.get(), &DataManager::userScanRepeatAccepted);
    m_manager->acceptUserScanRepeat();
    QVERIFY(USER_SCAN_REPEAT_ACCEPTED);
    QCOMPARE(accepted.size(), 1);
}

// The class with Q_OBJECT is defined in this .cpp, so the generated moc code has to be included
// after it.
QTEST_MAIN(TestUserSettingsOps)
#include "tst_usersettingsops.moc"
