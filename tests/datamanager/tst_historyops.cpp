// Frequency plan histories: names and lists of the running plan, the applied
// result set and the delete of a history.

#include "coordination/exclusion.h"
#include "coordination/frequencyitem.h"
#include "coordination/history.h"
#include "coordination/historyitem.h"
#include "coordination/usersettingfrequency.h"
#include "datamanager/datamanager.h"
#include "fixture_datamanager.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "storage/databasemanager.h"
#include "storage/preferenceinfor.h"

#include <QtTest>

#include <memory>

// Takes a frequency plan history through its life in a DataManager: a running plan is opened,
// chosen as the current one, filled with a hand-made result, then read back, applied or deleted.
// The fixture is made once for the whole run, while a fresh DataManager with one channel, "Lead"
// with id 1, is built before each test. historyWithResult() gives the first three tests their
// starting point; the last one repeats its steps by hand because it needs two channels. Results go
// in as kHz and are read from the channel list as MHz, so 500000 comes back as 500.0.
class TestHistoryOps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void namesAndOutOfRange();
    void appliedResultAndDelete();
    void applyKeepsThePlanAndRestoresConditions();
    void planMarksFollowTheChannelList();

private:
    // A new history of one channel with one result set; returns its index.
    int historyWithResult();

    std::unique_ptr<DataManagerFixture> m_fixture;
    // Declared after the fixture, so it is destroyed before it even when cleanup() has not run.
    std::unique_ptr<DataManager> m_manager;
};

void TestHistoryOps::initTestCase()
{
    m_fixture = std::make_unique<DataManagerFixture>();
    QVERIFY(m_fixture->isValid());
}

void TestHistoryOps::init()
{
    // A new manager keeps histories from leaking between tests; namesAndOutOfRange() counts on
    // starting with none.
    m_manager = std::make_unique<DataManager>();
    auto *channel = new Channel(m_manager->channelList());
    // The results below refer to channels by id, so this must match the channelId they carry.
    channel->setId(1);
    channel->setChannelName(QStringLiteral("Lead"));
    m_manager->channelList()->addChannel(channel);
}

void TestHistoryOps::cleanup()
{
    m_manager.reset();
}

int TestHistoryOps::historyWithResult()
{
    m_manager->frequencyPlanRunningListInitial();
    // The new history is the last in the list: with one history the count is 1 and the index 0.
    const int index = m_manager->getNumberOfHistory() - 1;
    // Must come before the result is applied: applyExecCoordinationResult() is given frequencies
    // but no history index.
    m_manager->userSettingFrequency()->setIndexHistory(index);
    ktcalc::AllocatedFrequency a;
    a.channelId = 1;
    a.frequency = 500000;
    m_manager->applyExecCoordinationResult({a});
    return index;
}

void TestHistoryOps::namesAndOutOfRange()
{
    QCOMPARE(m_manager->getNumberOfHistory(), 0);
    const int index = historyWithResult();
    QCOMPARE(index, 0);
    // Indexes count from 0 and names from 1, hence index 0 and "History#1".
    QCOMPARE(m_manager->getHistoryName(0), QStringLiteral("History#1"));
    // With one history, -1 and 1 are the nearest indexes on either side of the valid range; both
    // give an empty name.
    QCOMPARE(m_manager->getHistoryName(-1), QString());
    QCOMPARE(m_manager->getHistoryName(1), QString());
    QCOMPARE(m_manager->getLastHistoryName(), QStringLiteral("History#1"));
    QCOMPARE(m_manager->getListHistoryName().toStringList(), QStringList{QStringLiteral("History#1")});
    // History 5 does not exist; both lookups report that as -1, which is no valid index.
    QCOMPARE(m_manager->getIdOfHistoryItemSelect(5, 0), -1);
    QCOMPARE(m_manager->getIndexOfHistoryItemFromId(5, 1), -1);
    QVERIFY(!m_manager->getTXIMCheck(0, 9));
    QCOMPARE(m_manager->getListChannel().toList().size(), 1);
    QCOMPARE(m_manager->getRiskShowFromPreference(),
             m_manager->getDataBaseManager() && m_manager->getDataBaseManager()->runningPreferenceInfor()
                 ? m_manager->getDataBaseManager()->runningPreferenceInfor()->riskChannel()
                 : 0);
}

void TestHistoryOps::appliedResultAndDelete()
{
    const int first = historyWithResult();
    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    // Nothing applied yet: every result set differs from the applied one.
    QVERIFY(m_manager->compareCurrentChooseHistoryItemWithFinalApply(first, 0));
    // A result set that does not exist also compares as false, so false alone does not mean "this
    // is the applied one".
    QVERIFY(!m_manager->compareCurrentChooseHistoryItemWithFinalApply(first, 3));

    settings->setFinalHistoryItemApply(first, 0);
    QVERIFY(!m_manager->compareCurrentChooseHistoryItemWithFinalApply(first, 0));
    // The id is copied out now because the item is looked up through its history, which is deleted
    // below.
    const int id = settings->getHistoryItemRunningFromIndex(first, 0)->frequencyItems().first()->id();
    QCOMPARE(m_manager->getChannelNameOfHistoryItem(id), QStringLiteral("Lead"));

    // Deleting the history of the applied result set clears it.
    QVERIFY(m_manager->deleteHistory(first));
    QVERIFY(!settings->hasFinalHistoryItemApply());
    QCOMPARE(m_manager->getChannelNameOfHistoryItem(id), QString());
    QVERIFY(!m_manager->deleteHistory(5));
}

// Applying a result and then restoring the conditions of its history, as the
// Apply button does: the channel list keeps the result's frequencies, the
// exclusions come back.
void TestHistoryOps::applyKeepsThePlanAndRestoresConditions()
{
    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    // Differs from the result's 500.0, so the last checks can tell which of the two frequencies
    // survived.
    m_manager->channelList()->channels().first()->setFrequency(470.125);
    // Added before the history is created, so that the history's conditions include it.
    settings->addExclusion(QStringLiteral("Stage"), 1, 480.0, 481.0, false, QString(), true);
    const int index = historyWithResult();
    // The user takes the exclusion out afterwards.
    settings->exclusionListRunningInitial();
    // The clearing works on the running list and takes effect with saveToExclusion(). The empty
    // list checked next proves that the exclusion found at the end came from the history.
    settings->clearExclusionRunning();
    settings->saveToExclusion();
    QVERIFY(settings->getListExclusion().isEmpty());

    // The plan goes first and the conditions second: the second call must not bring back the
    // 470.125 that was set before the history was made.
    QVERIFY(m_manager->updateChannelListFromFrequencyPlan(index, 0));
    QVERIFY(m_manager->updateCalculateConditions(index));

    const QList<Channel *> channels = m_manager->channelList()->channels();
    QCOMPARE(channels.size(), 1);
    QCOMPARE(channels.first()->id(), 1);
    QCOMPARE(channels.first()->frequency(), 500.0);
    QCOMPARE(settings->getListExclusion().size(), 1);
    QCOMPARE(settings->getListExclusion().first()->exclusionName(), QStringLiteral("Stage"));
}

// The chart's marks of the applied plan are those of its channels still in the
// channel list.
void TestHistoryOps::planMarksFollowTheChannelList()
{
    auto *second = new Channel(m_manager->channelList());
    // The id is enough here; the channel needs no name or frequency to be matched with the result.
    second->setId(2);
    m_manager->channelList()->addChannel(second);
    m_manager->frequencyPlanRunningListInitial();
    const int index = m_manager->getNumberOfHistory() - 1;
    m_manager->userSettingFrequency()->setIndexHistory(index);
    ktcalc::AllocatedFrequency a;
    a.channelId = 1;
    a.frequency = 500000;
    ktcalc::AllocatedFrequency b;
    b.channelId = 2;
    b.frequency = 501000;
    m_manager->applyExecCoordinationResult({a, b});
    QVERIFY(m_manager->updateChannelListFromFrequencyPlan(index, 0));

    // Asks the manager anew at each call, so the same lambda shows the marks before and after a
    // deletion.
    const auto marks = [this]() {
        QList<int> ids;
        for (const QVariant &item : m_manager->getListFreqItemChoosenOfFreqPlan().toList())
            ids.append(qobject_cast<FrequencyItem *>(item.value<QObject *>())->idChannel());
        return ids;
    };
    QCOMPARE(marks(), (QList<int>{1, 2}));
    m_manager->deleteChannelInChannelList(1);
    // The result set was applied with two channels; deleting channel 1 from the list is enough to
    // drop its mark.
    QCOMPARE(marks(), QList<int>{2});
    m_manager->deleteChannelInChannelList(2);
    QVERIFY(m_manager->channelList()->channels().isEmpty());
    // With no mark left the getter returns a variant holding a string, not an empty list, so the
    // variant itself is compared.
    QCOMPARE(m_manager->getListFreqItemChoosenOfFreqPlan(), QVariant(QString()));
}

QTEST_MAIN(TestHistoryOps)
#include "tst_historyops.moc"
