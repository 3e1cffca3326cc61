// Coordination of units of the built-in model profiles, from the channel list
// to the stored result, checked by a plain checker that reads the rules from
// the profile rows itself.

#include "common/constants.h"
#include "coordination/frequencyitem.h"
#include "coordination/historyitem.h"
#include "coordination/usersettingfrequency.h"
#include "datamanager/datamanager.h"
#include "fixture_datamanager.h"
#include "fixture_planchecker.h"
#include "model/band.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/devicelibrary.h"
#include "model/manufacture.h"
#include "model/model.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Ids stay at -1 unless a band is found. findIds sets all three at once, so a test of band alone
// tells whether the whole set is usable.
struct BandIds
{
    int manufacture = -1;
    int model = -1;
    int band = -1;
};

// Walks manufactures, models and bands in library order and returns the ids of the first band
// whose own name and model name both match exactly. If nothing matches, all three ids are -1.
BandIds findIds(const DeviceLibrary *library, const QString &modelName, const QString &bandName)
{
    for (QObject *object : library->getListModelProfile()) {
        const auto *manufacture = qobject_cast<const Manufacture *>(object);
        for (const Model *model : manufacture->models()) {
            if (model->modelName() != modelName)
                continue;
            for (const Band *band : model->bands()) {
                if (band->bandName() == bandName)
                    return {manufacture->manufactureID(), model->modelID(), band->bandID()};
            }
        }
    }
    return {};
}

} // namespace

// Each data row runs the whole path: look up the ids, add the units' channels, run the
// coordination, then compare the stored result with a PlanChecker that works from the same device
// library. The test function holds no expected frequencies, so a row needs only names, a unit
// count and the product setting.
class TestBuiltInPlans : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void planIsFreeOfConflicts_data();
    void planIsFreeOfConflicts();

private:
    // Declared before the manager, so that even without cleanup() the manager would be destroyed
    // first.
    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
};

// Runs before every data row, so each row starts with a new manager. The exact channel count
// checked later relies on a list that starts empty.
void TestBuiltInPlans::init()
{
    m_fixture = std::make_unique<DataManagerFixture>();
    QVERIFY(m_fixture->isValid());
    m_manager = std::make_unique<DataManager>();
    // As at program start: the library comes from the database.
    m_manager->getDeviceLibraryDB();
}

void TestBuiltInPlans::cleanup()
{
    m_manager.reset();
    m_fixture.reset();
}

void TestBuiltInPlans::planIsFreeOfConflicts_data()
{
    QTest::addColumn<QString>("modelName");
    QTest::addColumn<QString>("bandName");
    // Counts units, not channels: each of these bands gives two channels per unit, so 16 units
    // make the 32 channels named in the row.
    QTest::addColumn<int>("units");
    QTest::addColumn<bool>("txIm");

    QTest::newRow("ZA1, 32 channels, TX-TX IM") << "KLV-Q7740"
                                                << "ZA1" << 16 << true;
    QTest::newRow("ZA1, 40 channels, TX-TX IM") << "KLV-Q7740"
                                                << "ZA1" << 20 << true;
    QTest::newRow("ZA1, 32 channels") << "KLV-Q7740"
                                      << "ZA1" << 16 << false;
    QTest::newRow("RA1, 32 channels, TX-TX IM") << "KLV-Q7740"
                                                << "RA1" << 16 << true;
    QTest::newRow("VE1, 6 channels, TX-TX IM") << "KLV-QD6630"
                                               << "VE1" << 3 << true;
}

void TestBuiltInPlans::planIsFreeOfConflicts()
{
    QFETCH(QString, modelName);
    QFETCH(QString, bandName);
    QFETCH(int, units);
    QFETCH(bool, txIm);

    const BandIds ids = findIds(m_manager->deviceLibrary(), modelName, bandName);
    // Stops here when the lookup failed, before ids of -1 reach addChannelsOfUnit.
    QVERIFY2(ids.band >= 0, "the built-in library lacks the band");
    m_manager->addChannelsOfUnit(ids.manufacture, ids.model, ids.band, QString(), QString(), QString(), false,
                                 units);
    const QList<Channel *> channels = m_manager->channelList()->channels();
    QCOMPARE(channels.size(), units * 2);

    m_manager->frequencyPlanRunningListInitial();
    // The newest history is the last one: with one history the index is 0.
    const int history = m_manager->getNumberOfHistory() - 1;
    m_manager->setIndexHistoryCalculateOfRunning(history);
    // The spy has to be connected before the run starts. wait() then spins the event loop for up
    // to 60000 ms and returns true as soon as the signal arrives.
    QSignalSpy done(m_manager.get(), &DataManager::frequencyPlanRunningChanged);
    m_manager->executeCalcExecCoordinationHistory(txIm, history);
    QVERIFY(done.wait(60000));

    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    const HistoryItem *result = settings->getHistoryItemRunningFromIndex(history, 0);
    QVERIFY(result);
    QCOMPARE(result->txImCheck(), txIm ? 1 : 0);

    PlanChecker checker(m_manager->deviceLibrary());
    QList<const FrequencyItem *> placedItems;
    for (const FrequencyItem *item : result->frequencyItems()) {
        // A negative frequency marks an item that got no place. It is left out of the checker
        // here, and the size comparison after the loop then fails the row, so a partly placed plan
        // cannot pass.
        if (item->frequency() < 0)
            continue;
        placedItems.append(item);
        QVERIFY(checker.addCarrier(item->channel(), item->frequency()));
    }
    QCOMPARE(placedItems.size(), channels.size());
    // The run avoids what its box asks for ...
    const QStringList found = checker.explain(txIm);
    // An empty list means the checker found no conflict under the run's own setting. On failure at
    // most ten explanations are printed.
    QVERIFY2(found.isEmpty(), qPrintable(found.mid(0, 10).join(QLatin1Char('\n'))));
    // ... and its rows tell every product their frequencies hit, transmitter
    // products included, whether or not the run avoided them.
    const QSet<int> hit = checker.conflicts(true);
    // The comparison works in both directions: a risk without a hit fails, and so does a hit with
    // a risk of 0. In the row that runs without TX-TX products, a non-zero risk is therefore
    // acceptable as long as the checker finds the same hit.
    for (const FrequencyItem *item : placedItems)
        QVERIFY2((item->risk() != 0) == hit.contains(item->channel()->id()),
                 qPrintable(QStringLiteral("channel %1 at %2 MHz: risk %3")
                                .arg(item->channel()->id())
                                .arg(item->frequency())
                                .arg(item->risk())));
}

QTEST_MAIN(TestBuiltInPlans)
#include "tst_builtinplans.moc"
