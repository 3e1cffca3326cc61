// The unit an address from a notification or reply belongs to: only a linked
// unit takes it, the first one holding the address, with blanks and letter
// case counting as each caller asks.

#include "datamanager/linkedunit.h"
#include "model/device.h"
#include "tests/support/testnetwork.h"

#include <QtTest>

#include <memory>
#include <vector>

Q_DECLARE_METATYPE(AddressMatch)

namespace {
struct UnitSpec
{
    QString address;
    bool linked;
};
} // namespace
Q_DECLARE_METATYPE(QList<UnitSpec>)

class TestLinkedUnit : public QObject
{
    Q_OBJECT

private slots:
    void lookup_data();
    void lookup();
};

void TestLinkedUnit::lookup_data()
{
    const QString ip = TestNetwork::unitAddress(21);
    const QString other = TestNetwork::unitAddress(22);
    const QString padded = QStringLiteral(" ") + ip + QStringLiteral("\t");
    const QString v6 = QStringLiteral("fd00::ab");
    const QString v6Upper = QStringLiteral("FD00::AB");

    QTest::addColumn<QList<UnitSpec>>("units");
    QTest::addColumn<QString>("address");
    QTest::addColumn<AddressMatch>("match");
    QTest::addColumn<int>("expected"); // index into units, -1: none

    for (AddressMatch match : {AddressMatch::Exact, AddressMatch::Trimmed, AddressMatch::TrimmedAnyCase}) {
        const QByteArray mode = match == AddressMatch::Exact     ? "exact"
                                : match == AddressMatch::Trimmed ? "trimmed"
                                                                 : "any case";
        QTest::newRow((mode + ": the linked unit of the address").constData())
            << QList<UnitSpec>{{other, true}, {ip, true}} << ip << match << 1;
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
    QTest::newRow("any case: letter case does not count")
        << QList<UnitSpec>{{v6, true}} << v6Upper << AddressMatch::TrimmedAnyCase << 0;
    QTest::newRow("any case: nor blanks") << QList<UnitSpec>{{QStringLiteral(" ") + v6Upper, true}}
                                          << v6 + QStringLiteral(" ") << AddressMatch::TrimmedAnyCase << 0;
    QTest::newRow("any case: an unlinked unit in other letters takes nothing")
        << QList<UnitSpec>{{v6Upper, false}, {v6, true}} << v6Upper << AddressMatch::TrimmedAnyCase << 1;
}

void TestLinkedUnit::lookup()
{
    QFETCH(QList<UnitSpec>, units);
    QFETCH(QString, address);
    QFETCH(AddressMatch, match);
    QFETCH(int, expected);

    std::vector<std::unique_ptr<Device>> owned;
    QList<Device *> list;
    for (const UnitSpec &spec : units) {
        owned.push_back(std::make_unique<Device>());
        owned.back()->setIpAddress(spec.address);
        owned.back()->setMatchedStatus(spec.linked);
        list << owned.back().get();
    }
    Device *found = linkedUnitAt(list, address, match);
    QCOMPARE(found, expected < 0 ? nullptr : list.at(expected));
}

QTEST_GUILESS_MAIN(TestLinkedUnit)
#include "tst_linkedunit.moc"
