// Whether an inter-modulation product hits a carrier, asked of the engine directly, of the
// program's frequency check (channel list to colours) and of the plain checker that reads the
// rules from the profile rows, on Wren ZA1 channels: a product exactly the order's spacing from
// a carrier is clear for all three, one inside it a hit for all three, and on thousands of drawn
// sets the three name the same channels.

#include "coordination/calcsnapshotbuilder.h"
#include "coordination/usersettingfrequency.h"
#include "datamanager/datamanager.h"
#include "fixture_datamanager.h"
#include "fixture_planchecker.h"
#include "ktcalculator.h"
#include "model/band.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/devicelibrary.h"
#include "model/manufacture.h"
#include "model/model.h"

#include <QSignalSpy>
#include <QtTest>

#include <cstdint>
#include <memory>

namespace {

struct Random
{
    uint64_t s;
    int below(int n)
    {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return static_cast<int>(s % static_cast<uint64_t>(n));
    }
};

QList<int> sorted(QList<int> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

class TestHitRule : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void productAtTheSpacing_data();
    void productAtTheSpacing();
    void engineCheckAndCheckerAgree();

private:
    // Gives the first `count` channels these frequencies (MHz) and stabilities.
    void place(const QList<double> &mhz, const QList<int> &stability);
    QList<int> engineFlags() const;
    QList<int> freqCheckFlags();
    QList<int> checkerFlags() const;

    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
    QList<Channel *> m_channels;
};

void TestHitRule::init()
{
    m_fixture = std::make_unique<DataManagerFixture>();
    QVERIFY(m_fixture->isValid());
    m_manager = std::make_unique<DataManager>();
    m_manager->getDeviceLibraryDB();
    for (QObject *object : m_manager->deviceLibrary()->getListModelProfile()) {
        const auto *manufacture = qobject_cast<const Manufacture *>(object);
        for (const Model *model : manufacture->models()) {
            if (model->modelName() != QLatin1String("KLV-Q7740"))
                continue;
            for (const Band *band : model->bands()) {
                if (band->bandName() == QLatin1String("ZA1"))
                    m_manager->addChannelsOfUnit(manufacture->manufactureID(), model->modelID(),
                                                 band->bandID(), QString(), QString(), QString(), false, 3);
            }
        }
    }
    m_channels = m_manager->channelList()->channels();
    QCOMPARE(m_channels.size(), 6);
}

void TestHitRule::cleanup()
{
    m_channels.clear();
    m_manager.reset();
    m_fixture.reset();
}

void TestHitRule::place(const QList<double> &mhz, const QList<int> &stability)
{
    for (int i = 0; i < m_channels.size(); ++i) {
        m_channels[i]->setFrequency(i < mhz.size() ? mhz[i] : -1);
        m_channels[i]->setStability(i < stability.size() ? stability[i] : 1);
    }
}

QList<int> TestHitRule::engineFlags() const
{
    QList<Channel *> placed;
    for (Channel *channel : m_channels)
        if (channel->frequency() > 0)
            placed.append(channel);
    CalcSnapshotBuilder builder(m_manager->deviceLibrary());
    const ktcalc::CalcInput input =
        builder.build(placed, CalcSnapshotBuilder::storedConditions(m_manager->userSettingFrequency()),
                      CalcSnapshotBuilder::Switches::current(), true);
    ktcalc::KtCalculator calc;
    QList<int> ids;
    for (const ktcalc::AllocatedFrequency &a : calc.checkFrequencies(input))
        if (a.risk > 0)
            ids.append(a.channelId);
    return sorted(ids);
}

// The program's check with transmitter products counted: a channel it finds clear loses its mark.
QList<int> TestHitRule::freqCheckFlags()
{
    for (Channel *channel : m_channels)
        channel->setColorBGFreq(Channel::FrequencyNotWritten);
    QSignalSpy risk(m_manager.get(), &DataManager::needExcecuteCoordinationSignal);
    QSignalSpy clean(m_manager.get(), &DataManager::frequencyCheckFoundNothing);
    QEventLoop loop;
    connect(m_manager.get(), &DataManager::needExcecuteCoordinationSignal, &loop, &QEventLoop::quit);
    connect(m_manager.get(), &DataManager::frequencyCheckFoundNothing, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    m_manager->executeCalcCheckFrequencies(true);
    if (risk.size() + clean.size() == 0)
        loop.exec();
    if (risk.size() + clean.size() == 0)
        return {-1};
    QList<int> ids;
    for (Channel *channel : m_channels)
        if (channel->frequency() > 0 && channel->colorBGFreq() == Channel::FrequencyNotWritten)
            ids.append(channel->id());
    return sorted(ids);
}

QList<int> TestHitRule::checkerFlags() const
{
    PlanChecker checker(m_manager->deviceLibrary());
    for (Channel *channel : m_channels)
        if (channel->frequency() > 0 && !checker.addCarrier(channel, channel->frequency()))
            return {-1};
    const QSet<int> found = checker.conflicts(true);
    return sorted(QList<int>(found.begin(), found.end()));
}

void TestHitRule::productAtTheSpacing_data()
{
    QTest::addColumn<QList<double>>("mhz");
    QTest::addColumn<QList<int>>("flagged"); // positions in the list
    // 2 x 483.325 - 483.025 = 483.625; the standard 3rd-order spacing of ZA1 is 75 kHz.
    QTest::newRow("exactly the spacing away") << QList<double>{483.025, 483.325, 483.700} << QList<int>{};
    QTest::newRow("one step inside") << QList<double>{483.025, 483.325, 483.675} << QList<int>{0, 2};
    QTest::newRow("one step outside") << QList<double>{483.025, 483.325, 483.725} << QList<int>{};
}

void TestHitRule::productAtTheSpacing()
{
    QFETCH(QList<double>, mhz);
    QFETCH(QList<int>, flagged);
    place(mhz, {});
    QList<int> ids;
    for (int position : flagged)
        ids.append(m_channels[position]->id());
    ids = sorted(ids);
    QCOMPARE(checkerFlags(), ids);
    QCOMPARE(engineFlags(), ids);
    QCOMPARE(freqCheckFlags(), ids);
}

// Carriers a carrier spacing or a little more apart, in all three stabilities, so that the
// products of every order fall on, just inside and just outside the spacings.
void TestHitRule::engineCheckAndCheckerAgree()
{
    Random random{0x5eed1234abcdULL};
    const int draws = 4000;
    int withProducts = 0;
    for (int draw = 0; draw < draws; ++draw) {
        const int count = 3 + random.below(2);
        QList<double> mhz;
        QList<int> stability;
        int khz = 483000 + 25 * random.below(40);
        for (int i = 0; i < count; ++i) {
            mhz.append(khz / 1000.0);
            stability.append(random.below(3));
            khz += 250 + 25 * random.below(16);
        }
        place(mhz, stability);
        const QList<int> checker = checkerFlags();
        const QList<int> engine = engineFlags();
        const QList<int> check = freqCheckFlags();
        const QByteArray what = QByteArray("draw ") + QByteArray::number(draw) + ": " +
                                QByteArray::number(count) + " carriers from " +
                                QByteArray::number(mhz.first(), 'f', 3);
        QVERIFY2(checker != QList<int>{-1}, what.constData());
        QVERIFY2(engine == checker, what.constData());
        QVERIFY2(check == checker, what.constData());
        withProducts += checker.isEmpty() ? 0 : 1;
    }
    // The draws cover both outcomes.
    QVERIFY2(withProducts > draws / 10 && withProducts < draws - draws / 10,
             qPrintable(QString::number(withProducts)));
}

QTEST_MAIN(TestHitRule)
#include "tst_hitrule.moc"
