// The unit an address from a notification or reply belongs to: only a linked
// unit takes it, the first one holding the address, with blanks and letter
// case counting as each caller asks.

#include "datamanager/linkedunit.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "tests/support/testnetwork.h"

#include <QtTest>

#include <memory>
#include <vector>

// Checks linkedUnitAt in two forms, over a plain list of units and over a DeviceList with its
// address index. lookup builds units from a table row and expects both forms to give the same
// unit; indexFollowsTheList looks up, changes the list or a unit, and looks up again. The lists
// hold pointers to units the tests own, and a unit counts as linked through setMatchedStatus. The
// metatype declarations let QTest table columns carry AddressMatch and lists of UnitSpec.
Q_DECLARE_METATYPE(AddressMatch)

namespace {
// A plain value that a table row can hold; lookup() makes the Device from it.
struct UnitSpec
{
    QString address;
    bool linked;
};
} // namespace
// Stands outside the unnamed namespace because the macro specialises a Qt template, which has to
// be done in the global namespace.
Q_DECLARE_METATYPE(QList<UnitSpec>)

class TestLinkedUnit : public QObject
{
    Q_OBJECT

private slots:
    void lookup_data();
    void lookup();
    void indexFollowsTheList_data();
    void indexFollowsTheList();
};

void TestLinkedUnit::lookup_data()
{
    const QString ip = TestNetwork::unitAddress(21);
    const QString other = TestNetwork::unitAddress(22);
    // A blank in front and a tab behind, so trimming has to cover both ends and more than spaces.
    const QString padded = QStringLiteral(" ") + ip + QStringLiteral("\t");
    const QString v6 = QStringLiteral("fd00::ab");
    const QString v6Upper = QStringLiteral("FD00::AB");

    QTest::addColumn<QList<UnitSpec>>("units");
    QTest::addColumn<QString>("address");
    QTest::addColumn<AddressMatch>("match");
    QTest::addColumn<int>("expected"); // index into units, -1: none

    // These five cases give the same answer in all three modes, 15 rows together; the rows after
    // the loop are where the modes part.
    for (AddressMatch match : {AddressMatch::Exact, AddressMatch::Trimmed, AddressMatch::TrimmedAnyCase}) {
        const QByteArray mode = match == AddressMatch::Exact     ? "exact"
                                : match == AddressMatch::Trimmed ? "trimmed"
                                                                 : "any case";
        QTest::newRow((mode + ": the linked unit of the address").constData())
            << QList<UnitSpec>{{other, true}, {ip, true}} << ip << match << 1;
        // The search has to go on past unit 0, whose address fits but which is not linked.
        QTest::newRow(
            (mode + ": an unlinked unit before it holding the same address takes nothing").constData())
            << QList<UnitSpec>{{ip, false}, {ip, true}} << ip << match << 1;
        QTest::newRow((mode + ": only an unlinked unit holds it").constData())
            << QList<UnitSpec>{{ip, false}, {other, true}} << ip << match << -1;
        QTest::newRow((mode + ": two linked units, the first").constData())
            << QList<UnitSpec>{{ip, true}, {ip, true}} << ip << match << 0;
        QTest::newRow((mode + ": no unit holds it").constData())
            << QList<UnitSpec>{{other, true}} << ip << match << -1;
    }

    QTest::newRow("exact: blanks around the sender count")
        << QList<UnitSpec>{{ip, true}} << padded << AddressMatch::Exact << -1;
    QTest::newRow("exact: blanks around the unit's address count")
        << QList<UnitSpec>{{padded, true}} << ip << AddressMatch::Exact << -1;
    QTest::newRow("trimmed: blanks around the sender do not count")
        << QList<UnitSpec>{{ip, true}} << padded << AddressMatch::Trimmed << 0;
    QTest::newRow("trimmed: blanks around the unit's address do not count")
        << QList<UnitSpec>{{padded, true}} << ip << AddressMatch::Trimmed << 0;
    QTest::newRow("trimmed: letter case counts")
        << QList<UnitSpec>{{v6, true}} << v6Upper << AddressMatch::Trimmed << -1;
    // Same unit and address as the row above, which expects -1: the mode alone makes the
    // difference.
    QTest::newRow("any case: letter case does not count")
        << QList<UnitSpec>{{v6, true}} << v6Upper << AddressMatch::TrimmedAnyCase << 0;
    QTest::newRow("any case: nor blanks") << QList<UnitSpec>{{QStringLiteral(" ") + v6Upper, true}}
                                          << v6 + QStringLiteral(" ") << AddressMatch::TrimmedAnyCase << 0;
    // Unit 0 has the very spelling asked for but is unlinked, so unit 1 is found through its other
    // letters.
    QTest::newRow("any case: an unlinked unit in other letters takes nothing")
        << QList<UnitSpec>{{v6Upper, false}, {v6, true}} << v6Upper << AddressMatch::TrimmedAnyCase << 1;
}

void TestLinkedUnit::lookup()
{
    QFETCH(QList<UnitSpec>, units);
    QFETCH(QString, address);
    QFETCH(AddressMatch, match);
    QFETCH(int, expected);

    DeviceList deviceList; // before the units: they leave it when they go
    // Holding pointers keeps each Device in place when the vector grows, so the addresses
    // collected in list stay valid.
    std::vector<std::unique_ptr<Device>> owned;
    QList<Device *> list;
    for (const UnitSpec &spec : units) {
        owned.push_back(std::make_unique<Device>());
        owned.back()->setIpAddress(spec.address);
        owned.back()->setMatchedStatus(spec.linked);
        list << owned.back().get();
    }
    QCOMPARE(linkedUnitAt(list, address, match), expected < 0 ? nullptr : list.at(expected));

    // The same answer from the list's address index.
    for (Device *unit : qAsConst(list))
        deviceList.addDevice(unit);
    QCOMPARE(linkedUnitAt(deviceList, address, match), expected < 0 ? nullptr : list.at(expected));
}

void TestLinkedUnit::indexFollowsTheList_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("foundAfter");    // the first unit's old address still finds a unit
    QTest::addColumn<int>("newAddressUnit"); // which unit the new address finds, -1: none
    QTest::newRow("the unit's address changed") << "readdress" << false << 0;
    QTest::newRow("the unit removed") << "remove" << false << -1;
    QTest::newRow("a second unit added at the address") << "add" << true << 1;
    QTest::newRow("a second unit inserted first at the address") << "insert" << true << 1;
    QTest::newRow("the list replaced") << "replace" << false << 1;
    QTest::newRow("the list cleared") << "clear" << false << -1;
    QTest::newRow("the unit unlinked") << "unlink" << false << -1;
}

void TestLinkedUnit::indexFollowsTheList()
{
    // Lookups before and after each change: the index answers for the list
    // as it is now, never for the one it was built from.
    QFETCH(QString, change);
    QFETCH(bool, foundAfter);
    QFETCH(int, newAddressUnit);
    const QString oldAddress = TestNetwork::unitAddress(31);
    const QString newAddress = TestNetwork::unitAddress(32);
    DeviceList list; // before the units: they leave it when they go
    Device first;
    first.setIpAddress(oldAddress);
    first.setMatchedStatus(true);
    Device second;
    second.setIpAddress(newAddress);
    second.setMatchedStatus(true);
    list.addDevice(&first);
    // Looking up before the change matters: an index built at the first lookup would otherwise
    // never be out of date.
    QCOMPARE(linkedUnitAt(list, oldAddress, AddressMatch::Exact), &first);
    QVERIFY(!linkedUnitAt(list, newAddress, AddressMatch::Exact));

    if (change == QLatin1String("readdress")) {
        // No call to the list here: the change is made on the unit, and the lookup has to reflect
        // it.
        first.setIpAddress(newAddress);
    } else if (change == QLatin1String("remove")) {
        list.removeDeviceAt(0);
    } else if (change == QLatin1String("add")) {
        // Two linked units share the old address for one lookup, and the one earlier in the list
        // wins.
        second.setIpAddress(oldAddress);
        list.addDevice(&second);
        QCOMPARE(linkedUnitAt(list, oldAddress, AddressMatch::Exact), &first);
        // Back to its own address, which the closing check looks for.
        second.setIpAddress(newAddress);
    } else if (change == QLatin1String("insert")) {
        list.insertDevice(0, &second);
        // Readdressed once it is in the list: its place before first decides, not which unit had
        // the address earlier.
        second.setIpAddress(oldAddress);
        QCOMPARE(linkedUnitAt(list, oldAddress, AddressMatch::Exact), &second);
        second.setIpAddress(newAddress);
    } else if (change == QLatin1String("replace")) {
        list.setDeviceList({&second});
    } else if (change == QLatin1String("clear")) {
        list.clearDeviceList();
    } else if (change == QLatin1String("unlink")) {
        // first stays in the list with its address, so the link alone decides.
        first.setMatchedStatus(false);
    }

    QCOMPARE(linkedUnitAt(list, oldAddress, AddressMatch::Exact) != nullptr, foundAfter);
    // Numbered as declared, not by place in the list: after "insert", second is unit 1 here but at
    // position 0 there.
    Device *const units[] = {&first, &second};
    QCOMPARE(linkedUnitAt(list, newAddress, AddressMatch::Exact),
             newAddressUnit < 0 ? nullptr : units[newAddressUnit]);
}

// This main creates a QCoreApplication, so the test runs without a window system.
QTEST_GUILESS_MAIN(TestLinkedUnit)
#include "tst_linkedunit.moc"
