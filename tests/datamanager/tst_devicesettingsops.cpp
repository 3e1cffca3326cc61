// The receiver settings dialog's side of the data manager: the check before
// the dialog's settings are applied, the template's group/channel table with
// its empty answers, and the walk test's notification check.

#include "communication/connectioncontroller.h"
#include "communication/detecteddevice.h"
#include "communication/discoverycontroller.h"
#include "datamanager/datamanager.h"
#include "fixture_datamanager.h"
#include "model/cellelement.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/groupchannel.h"

#include <QtTest>

#include <memory>

// Qt Test calls init() and cleanup() around each data row, so each row gets a DataManager of its
// own, while the fixture lasts for the whole run. Most tests put units in the device list, fill
// the dialog's template with collectionInfoDeviceSetting(), which takes unit ids parted by colons,
// and then question or edit that template through the manager.
class TestDeviceSettingsOps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void checkFreqBeforeApply_data();
    void checkFreqBeforeApply();
    void emptyDialogListAnswers_data();
    void emptyDialogListAnswers();
    void templateIsACopyOfTheUnit();
    void templateCellLookups_data();
    void templateCellLookups();
    void findCellSetsTemplateChannel();
    void groupChannelTableFromScreenAndImport();
    void matchingItemInDeviceSetting();
    void remoteNotification_data();
    void remoteNotification();

private:
    // Builds a unit and adds it to the current manager's device list, so it can be called only
    // between init() and cleanup(). The tests use the returned pointer for further set-up and
    // never delete it.
    Device *receiver(int id, const QStringList &names);
    // Unit 5: groups 0 and 2 on, 1 off; cells (0,0) 470.125, (0,1) 480.5
    // and (1,0) 500.0 in the first list, (2,3) 520.25 in the second.
    Device *unitWithTable();

    // Declared before m_manager, so at destruction it outlives a manager that is still held.
    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
};

void TestDeviceSettingsOps::initTestCase()
{
    m_fixture = std::make_unique<DataManagerFixture>();
    // When this fails, Qt Test skips the test functions, so no manager is made on top of an
    // unusable fixture.
    QVERIFY(m_fixture->isValid());
}

void TestDeviceSettingsOps::init()
{
    m_manager = std::make_unique<DataManager>();
}

void TestDeviceSettingsOps::cleanup()
{
    // A failed QCOMPARE leaves the test function at once and passes over the resetting lines at
    // its end. The walk-test list and the controller are therefore cleared here as well, before
    // the manager is destroyed.
    m_manager->setSelectedWalkTestDevices({});
    m_manager->setConnectionController(nullptr);
    m_manager.reset();
}

Device *TestDeviceSettingsOps::receiver(int id, const QStringList &names)
{
    auto *unit = new Device();
    unit->setId(id);
    unit->setModelName(QStringLiteral("Model"));
    unit->setIpAddress(QStringLiteral("127.0.0.%1").arg(id));
    for (int i = 0; i < names.size(); ++i) {
        auto *channel = new Channel(unit);
        channel->setId(i);
        channel->setRx(QString::number(i + 1));
        channel->setChannelName(names.at(i));
        unit->addChannel(channel);
    }
    m_manager->deviceList()->addDevice(unit);
    return unit;
}

Device *TestDeviceSettingsOps::unitWithTable()
{
    Device *unit = receiver(5, {QStringLiteral("Lead"), QStringLiteral("Choir")});
    // The cells are locals that are gone when this function returns, yet the tests read the table
    // afterwards, so updateGroupChannel() has to keep copies of them.
    CellElement a(0, 0, 470.125);
    CellElement b(0, 1, 480.5);
    CellElement c(1, 0, 500.0);
    CellElement d(2, 3, 520.25);
    unit->updateGroupChannel({true, false, true}, {&a, &b, &c}, {&d});
    return unit;
}

void TestDeviceSettingsOps::checkFreqBeforeApply_data()
{
    QTest::addColumn<QString>("ids");
    QTest::addColumn<int>("indexTab");
    QTest::addColumn<bool>("withController");
    QTest::addColumn<bool>("withUnits");
    // The channel (0-based) of the dialog's template given a new frequency
    // before the check, -1 for none.
    QTest::addColumn<int>("retuned");
    QTest::addColumn<bool>("expected");

    // Units 4 (second receiver) and 7 share group 1; unit 11 is alone in
    // group 2; unit 9 has no group. The question is about a new frequency
    // for a group: it comes when the Apply retunes a grouped receiver.
    QTest::newRow("shared group") << QStringLiteral("4:") << 0 << true << true << 1 << true;
    QTest::newRow("shared group, frequency kept") << QStringLiteral("4:") << 0 << true << true << -1 << false;
    // Retunes channel 0 of unit 4, while the grouped receiver is channel 1, so no member of group
    // 1 changes.
    QTest::newRow("shared group, other receiver retuned")
        << QStringLiteral("4:") << 0 << true << true << 0 << false;
    QTest::newRow("other member") << QStringLiteral("7") << 0 << true << true << 0 << true;
    QTest::newRow("other member, frequency kept") << QStringLiteral("7") << 0 << true << true << -1 << false;
    QTest::newRow("junk item ignored") << QStringLiteral("4:x") << 0 << true << true << 1 << true;
    // The string names unit 9 first, but true can be expected only if the template's first unit is
    // unit 4: the test retunes channel 1 of that first unit, and channel 1 of unit 9 has no group.
    QTest::newRow("among units without group") << QStringLiteral("9:x::4:") << 0 << true << true << 1 << true;
    QTest::newRow("no group") << QStringLiteral("9:") << 0 << true << true << 1 << false;
    QTest::newRow("alone in its group") << QStringLiteral("11:") << 0 << true << true << 0 << false;
    QTest::newRow("junk only") << QStringLiteral("x:9x") << 0 << true << true << 0 << false;
    QTest::newRow("colons only") << QStringLiteral("::") << 0 << true << true << 0 << false;
    QTest::newRow("unknown unit") << QStringLiteral("12:") << 0 << true << true << 0 << false;
    // This row and the two after it each change one condition of the "shared group" row, which
    // expects true. The false therefore comes from the tab, the missing controller or the empty
    // list alone.
    QTest::newRow("other tab") << QStringLiteral("4:") << 1 << true << true << 1 << false;
    QTest::newRow("no controller") << QStringLiteral("4:") << 0 << false << true << 1 << false;
    QTest::newRow("empty device list") << QStringLiteral("4:") << 0 << true << false << 1 << false;
}

// The order of steps matters: the units come first, then the template is collected from them, and
// only then is a template channel retuned. A retune before the collecting would be copied along
// and leave no difference between unit and template.
void TestDeviceSettingsOps::checkFreqBeforeApply()
{
    QFETCH(QString, ids);
    QFETCH(int, indexTab);
    QFETCH(bool, withController);
    QFETCH(bool, withUnits);
    QFETCH(int, retuned);
    QFETCH(bool, expected);

    if (withUnits) {
        // Channels are picked by position, so at(1) is the second receiver of unit 4. It shares
        // the value 1 with the only receiver of unit 7, and nobody else has the 2 of unit 11.
        receiver(4, {QStringLiteral("A"), QStringLiteral("B")})->getChannels().at(1)->setMp(1);
        receiver(7, {QStringLiteral("C")})->getChannels().at(0)->setMp(1);
        receiver(9, {QStringLiteral("D"), QStringLiteral("E")});
        receiver(11, {QStringLiteral("F")})->getChannels().at(0)->setMp(2);
    }
    // The dialog's template of the units, one receiver given a new frequency.
    m_manager->collectionInfoDeviceSetting(ids);
    const QList<Device *> edited = m_manager->deviceList()->getDeviceSettingList();
    // Rows with unknown ids or without units can leave the template list empty, where first() must
    // not be called. The nullptr default of value() covers a channel position that the unit does
    // not have.
    if (retuned >= 0 && !edited.isEmpty()) {
        if (Channel *channel = edited.first()->getAddedChannels().value(retuned, nullptr))
            channel->setFrequency(500.0);
    }
    // Declared before the controller, which is given its address, so it is destroyed after the
    // controller.
    DetectedDevice detected;
    ConnectionController controller(&detected);
    // The check only needs a controller to be set. Discovery is stopped at once so that the result
    // does not depend on what answers on the network.
    controller.discoveryController()->stop();
    if (withController)
        m_manager->setConnectionController(&controller);

    // The last three arguments take no part in the check.
    QCOMPARE(m_manager->checkFreqBeforeApplyDeviceSetting(ids, indexTab, 0, false, false), expected);
    // Asking twice also shows that the first call does not use up the change it reported.
    QCOMPARE(m_manager->checkFreqBeforeApplyDeviceSetting(ids, indexTab, 2, true, true), expected);
    // The controller is a local of this function, so the manager has to let go of it before it is
    // destroyed.
    m_manager->setConnectionController(nullptr);
}

void TestDeviceSettingsOps::emptyDialogListAnswers_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("never filled") << false;
    QTest::newRow("cancelled") << true;
}

// A template that was never filled and one that was filled and cancelled must give the same
// answers.
void TestDeviceSettingsOps::emptyDialogListAnswers()
{
    QFETCH(bool, cancelled);

    // The unit stays in the device list with a full table in both rows, so the empty answers below
    // come from the missing template and not from a missing unit.
    Device *unit = unitWithTable();
    if (cancelled) {
        m_manager->collectionInfoDeviceSetting(QStringLiteral("5:"));
        // Proves that the template was really filled, as otherwise the cancelled row would test
        // the same thing as the other one.
        QCOMPARE(m_manager->getDeviceSetting().toList().size(), 1);
        m_manager->cancelDeviceSetting();
    }

    QCOMPARE(m_manager->getDeviceSetting().toList().size(), 0);
    // The type is checked too, because toString() alone gives an empty string for an empty string
    // list as well.
    QCOMPARE(m_manager->getEnableChannels().userType(), int(QMetaType::QString));
    QCOMPARE(m_manager->getEnableChannels().toString(), QString());
    QVERIFY(!m_manager->getEnableValueChannel(0));
    // "Nothing there" takes a different form from getter to getter: -1.0 for a frequency, the text
    // "-1" for the lowest channel, an empty string for cell, lists and name, and -1 for the
    // frequency searches.
    QCOMPARE(m_manager->getValueFrequencyOfGroupChannel(0, 0), -1.0);
    QCOMPARE(m_manager->getValueFrequenceFromGroupChannelIndex(2, 3, 1), -1.0);
    QCOMPARE(m_manager->getMinChannelOfGroup(0), QStringLiteral("-1"));
    QCOMPARE(m_manager->getValueGroupChannelCell(0, 0), QString());
    QCOMPARE(m_manager->getListChannelOfGroup(0).toString(), QString());
    QCOMPARE(m_manager->getListGroupOfDeviceSetting().toString(), QString());
    // Both frequencies are in unit 5's own table, so -1 shows that the searches look at the
    // template and not at the unit.
    QCOMPARE(m_manager->findIndexOfGroupAndChannelBaseOnFrequency(470.125, 0), -1);
    QCOMPARE(m_manager->findIndexOfGroupAndChannelBKBaseOnFrequencyBK(520.25, 1), -1);
    QCOMPARE(m_manager->getRxChannelName(0), QString());

    // Writes into a missing template change no unit.
    CellElement cell(1, 1, 555.0);
    m_manager->addGroupChannelToDeviceSetting({false}, {&cell}, {});
    m_manager->applyGroupChannelFromScreen({QStringLiteral("600.0")}, {QStringLiteral("0")},
                                           {QStringLiteral("0")});
    // Still the three cells that unitWithTable() put in the first list; the one added and the one
    // typed above are not among them.
    QCOMPARE(unit->groupChannel()->getFirstList().size(), 3);
    QCOMPARE(unit->getFrequencyOfGroupChannel(0, 0), 470.125);
    // Units answer for themselves whatever the dialog holds.
    QCOMPARE(m_manager->getValueFrequencyOfGroupChannelInDevice(5, 0, 0), 470.125);
    QCOMPARE(m_manager->getValueFrequencyOfGroupChannelInDevice(5, 2, 3), 520.25);
    QCOMPARE(m_manager->getValueFrequencyOfGroupChannelInDevice(99, 0, 0), -1.0);
}

void TestDeviceSettingsOps::templateIsACopyOfTheUnit()
{
    Device *unit = unitWithTable();
    m_manager->collectionInfoDeviceSetting(QStringLiteral("5:"));

    const QVariantList edited = m_manager->getDeviceSetting().toList();
    QCOMPARE(edited.size(), 1);
    // The template travels as a QObject pointer inside a QVariantList. qobject_cast gives null for
    // any other type, hence the check before the pointer is used.
    const auto *tpl = qobject_cast<Device *>(edited.first().value<QObject *>());
    QVERIFY(tpl);
    QVERIFY(tpl != unit);
    QCOMPARE(m_manager->getRxChannelName(0), QStringLiteral("Lead"));
    QCOMPARE(m_manager->getRxChannelName(1), QStringLiteral("Choir"));
    // The unit has two channels, so 2 is the first position past the end. It gives an empty name,
    // as -1 does.
    QCOMPARE(m_manager->getRxChannelName(2), QString());
    QCOMPARE(m_manager->getRxChannelName(-1), QString());

    // The list may be longer than the three switches that unitWithTable() sets, so only its first
    // three entries are compared.
    QCOMPARE(m_manager->getEnableChannels().toStringList().mid(0, 3),
             (QStringList{QStringLiteral("true"), QStringLiteral("false"), QStringLiteral("true")}));
    QVERIFY(m_manager->getEnableValueChannel(0));
    QVERIFY(!m_manager->getEnableValueChannel(1));
    QVERIFY(m_manager->getEnableValueChannel(2));
    // Group numbers below and above the table read as switched off.
    QVERIFY(!m_manager->getEnableValueChannel(-1));
    QVERIFY(!m_manager->getEnableValueChannel(1000));

    // Editing the template leaves the unit alone until the dialog applies.
    m_manager->applyGroupChannelFromScreen({QStringLiteral("600.0")}, {QStringLiteral("0")},
                                           {QStringLiteral("0")});
    QCOMPARE(m_manager->getValueFrequencyOfGroupChannel(0, 0), 600.0);
    QCOMPARE(unit->getFrequencyOfGroupChannel(0, 0), 470.125);
    QCOMPARE(m_manager->getValueFrequencyOfGroupChannelInDevice(5, 0, 0), 470.125);
}

// An indexRX of 0 reads the first cell list, while 1 and 2 read the second. A cell found only in
// the other list counts as missing and gives -1.0.
void TestDeviceSettingsOps::templateCellLookups_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("indexRX");
    QTest::addColumn<double>("expected");

    QTest::newRow("first list") << 0 << 1 << 0 << 480.5;
    // The dialog keeps the cells of a group that is switched off.
    QTest::newRow("first list, group off") << 1 << 0 << 0 << 500.0;
    QTest::newRow("second-list cell from the first") << 2 << 3 << 0 << -1.0;
    QTest::newRow("second list, rx 1") << 2 << 3 << 1 << 520.25;
    QTest::newRow("second list, rx 2") << 2 << 3 << 2 << 520.25;
    QTest::newRow("first-list cell from the second") << 0 << 1 << 1 << -1.0;
    QTest::newRow("no cell") << 7 << 7 << 0 << -1.0;
    QTest::newRow("negative") << -1 << -1 << 1 << -1.0;
}

void TestDeviceSettingsOps::templateCellLookups()
{
    QFETCH(int, group);
    QFETCH(int, channel);
    QFETCH(int, indexRX);
    QFETCH(double, expected);

    unitWithTable();
    m_manager->collectionInfoDeviceSetting(QStringLiteral("5:"));

    QCOMPARE(m_manager->getValueFrequenceFromGroupChannelIndex(group, channel, indexRX), expected);
    // This getter takes no receiver index and answers from the first list, so it can be compared
    // only in the rows with indexRX 0.
    if (indexRX == 0)
        QCOMPARE(m_manager->getValueFrequencyOfGroupChannel(group, channel), expected);
}

// The searches also write: on a hit they copy the cell's group, channel and frequency into the
// template channel whose position is the second argument.
void TestDeviceSettingsOps::findCellSetsTemplateChannel()
{
    Device *unit = unitWithTable();
    m_manager->collectionInfoDeviceSetting(QStringLiteral("5:"));
    auto *tpl = qobject_cast<Device *>(m_manager->getDeviceSetting().toList().first().value<QObject *>());
    QVERIFY(tpl);

    // A hit gives 0 here although 480.5 is the second cell of its list, so the result is not the
    // cell's position. The place is read from the channel instead, counted from 1 with two digits:
    // cell (0,1) becomes "01" and "02".
    QCOMPARE(m_manager->findIndexOfGroupAndChannelBaseOnFrequency(480.5, 0), 0);
    const Channel *first = tpl->getChannels().at(0);
    QCOMPARE(first->group(), QStringLiteral("01"));
    QCOMPARE(first->channel(), QStringLiteral("02"));
    QCOMPARE(first->frequency(), 480.5);

    // This variant searches the second list and fills the backup fields: cell (2,3) becomes "03"
    // and "04" on template channel 1.
    QCOMPARE(m_manager->findIndexOfGroupAndChannelBKBaseOnFrequencyBK(520.25, 1), 0);
    const Channel *second = tpl->getChannels().at(1);
    QCOMPARE(second->groupBackup(), QStringLiteral("03"));
    QCOMPARE(second->channelBackup(), QStringLiteral("04"));
    QCOMPARE(second->frequencyBackup(), 520.25);

    // A frequency the selected cell list does not hold.
    QCOMPARE(m_manager->findIndexOfGroupAndChannelBaseOnFrequency(520.25, 0), -1);
    // A search without a hit leaves the channel with the values of the last hit.
    QCOMPARE(first->frequency(), 480.5);
    // The unit's own channels are not touched.
    QVERIFY(unit->getChannels().at(0)->frequency() != 480.5);
    QVERIFY(unit->getChannels().at(1)->frequencyBackup() != 520.25);
}

// Both ways of writing the table replace what was there and do not merge with it, which is why
// each step also checks that a cell from the step before is gone.
void TestDeviceSettingsOps::groupChannelTableFromScreenAndImport()
{
    unitWithTable();
    m_manager->collectionInfoDeviceSetting(QStringLiteral("5:"));

    m_manager->applyGroupChannelFromScreen({QStringLiteral("606.5"), QStringLiteral("607.125")},
                                           {QStringLiteral("1"), QStringLiteral("1")},
                                           {QStringLiteral("0"), QStringLiteral("4")});
    // The three lists run in parallel as frequency, group and channel, so their second entries
    // make cell (1,4) at 607.125.
    QCOMPARE(m_manager->getValueFrequencyOfGroupChannel(1, 4), 607.125);
    QCOMPARE(m_manager->getValueFrequencyOfGroupChannel(0, 0), -1.0);
    // The text pads the frequency to three decimals, 606.5 becoming 606.500.
    QCOMPARE(m_manager->getValueGroupChannelCell(1, 0), QStringLiteral("606.500_1"));

    {
        // The import hands cells it still owns; the template keeps copies.
        CellElement imported(3, 2, 640.0);
        CellElement spare(4, 0, 650.0);
        // One switch for each group of the table, with only group 3 on.
        QList<bool> enables;
        for (int g = 0; g < GroupChannel::GroupCount; ++g)
            enables.append(g == 3);
        m_manager->addGroupChannelToDeviceSetting(enables, {&imported}, {&spare});
    }
    QVERIFY(m_manager->getEnableValueChannel(3));
    // Group 0 was on in the unit, so reading it as off shows that the imported switches replace
    // the earlier ones.
    QVERIFY(!m_manager->getEnableValueChannel(0));
    QCOMPARE(m_manager->getValueFrequencyOfGroupChannel(3, 2), 640.0);
    QCOMPARE(m_manager->getValueFrequencyOfGroupChannel(1, 0), -1.0);
    QCOMPARE(m_manager->getValueFrequenceFromGroupChannelIndex(4, 0, 1), 650.0);
    // The lowest channel of group 3 has index 2, which is given counted from 1 and with two
    // digits.
    QCOMPARE(m_manager->getMinChannelOfGroup(3), QStringLiteral("03"));
}

// No template is collected here: the answer comes from the id string and the device list. One
// matched unit among the ids is enough, so "3:6:" gives true because of unit 6.
void TestDeviceSettingsOps::matchingItemInDeviceSetting()
{
    receiver(3, {QStringLiteral("A")});
    receiver(6, {QStringLiteral("B")})->setMatchedStatus(true);

    QVERIFY(!m_manager->checkExistsMatchingItemInDeviceSetting(QStringLiteral("3:")));
    QVERIFY(m_manager->checkExistsMatchingItemInDeviceSetting(QStringLiteral("3:6:")));
    QVERIFY(!m_manager->checkExistsMatchingItemInDeviceSetting(QStringLiteral("::")));
    QVERIFY(!m_manager->checkExistsMatchingItemInDeviceSetting(QStringLiteral("8:")));
}

void TestDeviceSettingsOps::remoteNotification_data()
{
    // One word per walk-test receiver: "s" a channel is chosen or "u" none,
    // then remoteNotification and remoteAudioLevel as 1 or 0.
    QTest::addColumn<QStringList>("receivers");
    QTest::addColumn<bool>("expected");

    QTest::newRow("no receivers") << QStringList() << false;
    QTest::newRow("both on") << QStringList{QStringLiteral("s11")} << true;
    QTest::newRow("audio level off") << QStringList{QStringLiteral("s10")} << false;
    QTest::newRow("notification off") << QStringList{QStringLiteral("s01")} << false;
    QTest::newRow("none chosen") << QStringList{QStringLiteral("u11")} << false;
    // A later unit without a chosen channel is passed over, so its zeros do not replace the answer
    // of the unit before it.
    QTest::newRow("unchosen after") << QStringList{QStringLiteral("s11"), QStringLiteral("u00")} << true;
    QTest::newRow("last chosen decides, off")
        << QStringList{QStringLiteral("s11"), QStringLiteral("s10")} << false;
    QTest::newRow("last chosen decides, on")
        << QStringList{QStringLiteral("s00"), QStringLiteral("u00"), QStringLiteral("s11")} << true;
}

void TestDeviceSettingsOps::remoteNotification()
{
    QFETCH(QStringList, receivers);
    QFETCH(bool, expected);

    // Owns the units, and each unit owns its channels, so all of them go when this function
    // returns.
    QObject owner;
    QList<Device *> chosen;
    for (const QString &word : receivers) {
        auto *unit = new Device(&owner);
        for (int i = 0; i < 2; ++i) {
            auto *channel = new Channel(unit);
            channel->setRx(QString::number(i + 1));
            // The second channel is the chosen one.
            channel->setSelectRx(i == 1 && word.at(0) == QLatin1Char('s'));
            unit->addChannel(channel);
        }
        unit->setRemoteNotification(word.at(1) == QLatin1Char('1'));
        unit->setRemoteAudioLevel(word.at(2) == QLatin1Char('1'));
        chosen.append(unit);
    }
    m_manager->setSelectedWalkTestDevices(chosen);

    // One answer stands for the whole list: the last unit with a chosen channel decides, and both
    // of its flags must be on.
    QCOMPARE(m_manager->getRemoteNotification(), expected);
    // The units die with owner, so the manager must drop its pointers to them first.
    m_manager->setSelectedWalkTestDevices({});
}

// The .moc file included below is needed because a class with Q_OBJECT is defined in a .cpp file;
// without it the meta-object code would be missing at link time.
QTEST_MAIN(TestDeviceSettingsOps)
#include "tst_devicesettingsops.moc"
