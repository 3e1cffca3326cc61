// Model profile editing: look-ups by id and index, the quick-check lists, the
// RF-mode spacing values and the delete cascade.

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
#include "model/spacing.h"

#include <QtTest>

#include <memory>

namespace {

// Checks how DataManager looks up, lists and edits the manufactures, models and bands of its
// device library, and how a changed band range reaches the channels. For every case init() gives a
// new manager three manufactures with ids 3, 5 and 8, built here with one model and one band each.
// Their ids differ from their list positions, so a mix-up of id and index makes a look-up fail.
// The fixture is made once and shared by all cases, while the manager is replaced around each.
Manufacture *manufacture(QObject *owner, int id, const QString &name, bool usable)
{
    auto *m = new Manufacture(owner);
    m->setManufactureID(id);
    m->setManufactureName(name);
    auto *model = new Model(owner);
    // Model id 1 and band id 1 repeat under every manufacture, so an id only means something
    // together with the ids above it.
    model->setModelID(1);
    model->setModelName(QStringLiteral("M%1").arg(id));
    m->addModel(model);
    auto *band = new Band(owner);
    band->setBandID(1);
    band->setBandName(QStringLiteral("B1"));
    // Apart from id and names, this flag is all that sets the usable manufacture apart from the
    // other two.
    band->setAppEnable(usable);
    band->setFreqStart(470.0);
    band->setFreqEnd(608.0);
    model->addBand(band);
    return m;
}

// A channel carries the names of its manufacture, model and band, not their ids;
// followBandProfiles() has to find the band by them. The owner becomes the QObject parent and so
// deletes the channel.
Channel *channelOf(QObject *owner, const QString &maker, const QString &model, const QString &band,
                   double start, double end)
{
    auto *channel = new Channel(owner);
    channel->setManufactureName(maker);
    channel->setModelName(model);
    channel->setBandName(band);
    channel->setFreqStart(start);
    channel->setFreqEnd(end);
    return channel;
}

// Reduces a returned list to names in list order, so one comparison covers both content and order.
// Every entry has to hold a Manufacture, as the cast result is used directly.
QStringList names(const QVariant &list)
{
    QStringList result;
    for (const QVariant &v : list.toList())
        result << qobject_cast<Manufacture *>(v.value<QObject *>())->manufactureName();
    return result;
}

} // namespace

class TestProfileEditing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lookups();
    void quickCheckLists();
    void rfModeInfo_data();
    void rfModeInfo();
    void deleteCascade();
    void editingWithoutProfile();
    void channelsFollowTheirBandProfile();

private:
    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
};

void TestProfileEditing::initTestCase()
{
    // Made once per run, so the cases share one data directory; what has to start afresh is set up
    // in init().
    m_fixture = std::make_unique<DataManagerFixture>();
    QVERIFY(m_fixture->isValid());
}

void TestProfileEditing::init()
{
    m_manager = std::make_unique<DataManager>();
    DeviceLibrary *library = m_manager->deviceLibrary();
    library->setListModelProfile({manufacture(library, 3, QStringLiteral("Usable"), true),
                                  manufacture(library, 5, QStringLiteral("Disabled"), false),
                                  manufacture(library, 8, DataManager::GenericProfileName, false)});
}

void TestProfileEditing::cleanup()
{
    m_manager.reset();
}

void TestProfileEditing::lookups()
{
    QCOMPARE(m_manager->getIDOfManufactureFromIndexInModelProfile(1), 5);
    // Positions on either side of the list, -1 and 3 for three entries, give -1 and not an entry.
    QCOMPARE(m_manager->getIDOfManufactureFromIndexInModelProfile(-1), -1);
    QCOMPARE(m_manager->getIDOfManufactureFromIndexInModelProfile(3), -1);
    QCOMPARE(m_manager->getIndexManufactureFromIDInModelProfile(8), 2);
    QCOMPARE(m_manager->getManuNameFromIdManuInModelProfile(9), QString());
    // Takes the manufacture by id and the model by position: 3 is the id, 0 the index, and the
    // result is the model's id 1.
    QCOMPARE(m_manager->getIdOfModelFromIndexInModelProfile(3, 0), 1);
    QCOMPARE(m_manager->getModelNameFromIdModelInModelProfile(3, 1), QStringLiteral("M3"));
    QCOMPARE(m_manager->getBandNameFromIdBandInModelProfile(3, 1, 1), QStringLiteral("B1"));
    // The last argument is a position. The only band has id 1 but index 0, so index 1 finds
    // nothing.
    QCOMPARE(m_manager->getIdOfBandFromIndexInModelProfile(3, 1, 1), -1);
    QCOMPARE(m_manager->getBand(3).toList().size(), 1);
    // With true a disabled band is left out, with false it is listed; manufacture 5 has just the
    // one, hence 0 and 1.
    QCOMPARE(m_manager->getBand(5, 1, true).toList().size(), 0);
    QCOMPARE(m_manager->getBand(5, 1, false).toList().size(), 1);
}

void TestProfileEditing::quickCheckLists()
{
    // "Disabled" drops out because its only band is not enabled. The generic profile has a
    // disabled band too but is still offered, and the same exception holds for its models and
    // bands below.
    QCOMPARE(names(m_manager->getManufactureQuickcheck()),
             (QStringList{QStringLiteral("Usable"), DataManager::GenericProfileName}));
    QCOMPARE(m_manager->getModelQuickcheck(5).toList().size(), 0);
    QCOMPARE(m_manager->getModelQuickcheck(8).toList().size(), 1);
    QCOMPARE(m_manager->getBandQuickcheck(8, 1).toList().size(), 1);
    QCOMPARE(m_manager->getModelQuickcheck(42).toString(), QString());
}

void TestProfileEditing::rfModeInfo_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("expected");
    // manufacture() adds no spacing rows to its bands, so mode 7 falls back to 250 for all three
    // values.
    QTest::newRow("mode without a row") << 7 << 250.0;
}

void TestProfileEditing::rfModeInfo()
{
    QFETCH(int, mode);
    QFETCH(double, expected);
    Spacing result;
    // A band without a row for the mode still counts as success; false is kept for a band that is
    // not found.
    QVERIFY(m_manager->getRfModeInfo(3, 1, 1, &result, mode));
    QCOMPARE(result.rfMode(), mode);
    QCOMPARE(result.moreRobust(), expected);
    QCOMPARE(result.standard(), expected);
    QCOMPARE(result.moreFrequency(), expected);
    QVERIFY(!m_manager->getRfModeInfo(3, 1, 9, &result, mode));
    QCOMPARE(result.standard(), expected);
    // A missing band keeps the defaults: 375 for the standard mode.
    QVERIFY(!m_manager->getRfModeInfo(3, 1, 9, &result, 0));
    // The object held 250 from the calls before, so 375 shows that the defaults are written even
    // when the call returns false, and that they depend on the mode.
    QCOMPARE(result.moreFrequency(), 375.0);
}

void TestProfileEditing::deleteCascade()
{
    // Removes the only band of the only model, so the emptied model and manufacture 5 go with it,
    // leaving 3 and 8.
    m_manager->deleteDeviceInModelProfile(5, 1, 1);
    QCOMPARE(m_manager->getIndexManufactureFromIDInModelProfile(5), -1);
    QCOMPARE(m_manager->getListModelProfile().size(), 2);
    // Spaces around a name are ignored: " Usable " still finds manufacture 3, which the deletion
    // left in place.
    QVERIFY(
        m_manager->checkExistModel(QStringLiteral(" Usable "), QStringLiteral("M3"), QStringLiteral("B1")));
}

void TestProfileEditing::editingWithoutProfile()
{
    m_manager->deleteAllTxPower();
    QCOMPARE(m_manager->getTXPowerList().toString(), QString());
    // 500.0 lies within the 470 to 608 of every band in the library, so it is the blank or unknown
    // band name that is refused.
    QVERIFY(!m_manager->checkValidValueOfFrequency(1, 500.0, QStringLiteral("   ")));
    QVERIFY(!m_manager->checkValidValueOfFrequency(1, 500.0, QStringLiteral("unknown_band")));
    QCOMPARE(m_manager->getDeviceName(12345), QString());
}

// A band narrowed in the library: the listed channels and the units'
// channels of that band take its new range; a channel of a band the library
// does not hold keeps its own.
void TestProfileEditing::channelsFollowTheirBandProfile()
{
    // The channel list does not own what it lists: the manager does here.
    Channel *listed = channelOf(m_manager.get(), QStringLiteral("Usable"), QStringLiteral("M3"),
                                QStringLiteral("B1"), 470.0, 608.0);
    // Shares only the band name "B1" with the library. A match on that name alone would wrongly
    // move it to 480 to 600.
    Channel *other = channelOf(m_manager.get(), QStringLiteral("Gone"), QStringLiteral("M9"),
                               QStringLiteral("B1"), 500.0, 510.0);
    QVERIFY(m_manager->channelList()->addChannel(listed));
    QVERIFY(m_manager->channelList()->addChannel(other));
    auto *unit = new Device();
    unit->setId(1);
    // Belongs to the unit and is not in the channel list, so it is reached only if the units are
    // gone through as well.
    Channel *own =
        channelOf(unit, QStringLiteral("Usable"), QStringLiteral("M3"), QStringLiteral("B1"), 470.0, 608.0);
    unit->addChannel(own);
    m_manager->deviceList()->addDevice(unit);

    // value(0) yields an empty QVariant for an empty list, which ends as a null pointer and stops
    // at the check. The pointer leads to the library's own band, so the setters below edit the
    // profile itself.
    Band *band = qobject_cast<Band *>(m_manager->getBand(3).toList().value(0).value<QObject *>());
    QVERIFY(band);
    band->setFreqStart(480.0);
    band->setFreqEnd(600.0);
    m_manager->followBandProfiles();
    for (const Channel *channel : {listed, own}) {
        QCOMPARE(channel->freqStart(), 480.0);
        QCOMPARE(channel->freqEnd(), 600.0);
    }
    QCOMPARE(other->freqStart(), 500.0);
    QCOMPARE(other->freqEnd(), 510.0);
}

QTEST_MAIN(TestProfileEditing)
#include "tst_profileediting.moc"
