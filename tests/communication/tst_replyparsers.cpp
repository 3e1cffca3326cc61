/*
 * Checks the reply parsers of ConnectionController by handing them split values, or raw text for
 * naltm and nschg, and comparing the records they fill. The rejection rows for the network reply
 * change or drop one value of a valid list, so a failure points at one field. Slots ending in
 * _data supply the rows for the slot of the same name. Much of the checking concerns failure,
 * where the contracts differ: some parsers must leave the output untouched, gschg keeps the
 * entries completed so far, and naltm and nschg return an empty list. Sentinels placed in the
 * output beforehand make an unwanted write visible.
 */
#include "connectioncontroller.h"

#include <QtTest>

namespace {
// A valid receiver reply of 18 values. The tests below address it by position, so inserting or
// moving a value here breaks their tables. Positions 5 to 7 are the discovery, notification and
// audio level flags, 13 is the time zone, 15 and 16 are the daylight saving start and end, and 17
// is the device id.
QList<QString> receiverNetwork()
{
    return {"0",
            "127.0.0.2",
            "255.255.255.0",
            "192.168.0.1",
            "00-11-22-AA-bb-55",
            "1",
            "1",
            "0",
            "225.0.0.100",
            "17000",
            "1",
            "10.0.0.1",
            "123",
            "+09:00",
            "1",
            "03270200",
            "10300230",
            "7"};
}

// The charger form has 19 values: position 7 becomes the charge rate flag and a charge time flag
// is inserted at 8. What follows moves up by one, so the multicast address sits at 9 and the
// device id at 18. The two flags differ, which lets gnetwCharger notice a parser that swaps them.
QList<QString> chargerNetwork()
{
    QList<QString> v = receiverNetwork();
    v.replace(7, "1");
    v.insert(8, "0");
    return v;
}

// Marks an output record as untouched.
NetworkInfo sentinelNetwork()
{
    // Only ipAddress is set. The other members keep their defaults, and gnetw_invalid relies on
    // that when it expects deviceId 0.
    NetworkInfo info;
    info.ipAddress = "sentinel";
    return info;
}
} // namespace

// Each slot builds its own input and output, so the tests share no state and can run alone or in
// another order.
class TestReplyParsers : public QObject
{
    Q_OBJECT

private slots:
    void gnetw_valid();
    void gnetw_timeZone_data();
    void gnetw_timeZone();
    void gnetw_invalid_data();
    void gnetw_invalid();
    void gnetwCharger();
    void gveri();
    void gveriCharger_data();
    void gveriCharger();
    void gschg_data();
    void gschg();
    void gnmlb();
    void naltm_data();
    void naltm();
    void nschg();
};

void TestReplyParsers::gnetw_valid()
{
    NetworkInfo info;
    QVERIFY(ConnectionController::parseGnetw(receiverNetwork(), info));
    QCOMPARE(info.ipMode, 0);
    QCOMPARE(info.ipAddress, QString("127.0.0.2"));
    QCOMPARE(info.subnetMask, QString("255.255.255.0"));
    QCOMPARE(info.gateway, QString("192.168.0.1"));
    QCOMPARE(info.macAddress, QString("00-11-22-AA-bb-55"));
    QVERIFY(info.allowDiscovery);
    QVERIFY(info.remoteNotification);
    QVERIFY(!info.remoteAudioLevel);
    QCOMPARE(info.multicastAddress, QString("225.0.0.100"));
    QCOMPARE(info.multicastPort, 17000);
    QCOMPARE(info.ntpEnable, 1);
    QCOMPARE(info.ntpServer, QString("10.0.0.1"));
    QCOMPARE(info.ntpPort, 123);
    // The index counts half hours from -12:00, so "+09:00" gives (9 + 12) * 2 = 42.
    QCOMPARE(info.timeZone, 42);
    QCOMPARE(info.daylightSaving, 1);
    // "03270200" is month, day, hour and minute with two digits each: 03/27 at 02:00. The value
    // carries no year, so only month and day are compared.
    QCOMPARE(info.dstStartDate.toString("MM/dd"), QString("03/27"));
    QCOMPARE(info.dstStartTime.toString("HH:mm"), QString("02:00"));
    QCOMPARE(info.dstEndDate.toString("MM/dd"), QString("10/30"));
    QCOMPARE(info.dstEndTime.toString("HH:mm"), QString("02:30"));
    QCOMPARE(info.deviceId, 7);

    // Extra values are ignored.
    QList<QString> longer = receiverNetwork();
    longer << "extra";
    QVERIFY(ConnectionController::parseGnetw(longer, info));
}

// Valid offsets run from -12:00 (0) to +14:00 (52) in half-hour steps. An index of -1 marks a text
// the parser must reject.
void TestReplyParsers::gnetw_timeZone_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::newRow("-12:00") << "-12:00" << 0;
    QTest::newRow("-11:30") << "-11:30" << 1;
    QTest::newRow("+00:00") << "+00:00" << 24;
    // The sign may be left out for zero, with the same index as "+00:00".
    QTest::newRow("00:00") << "00:00" << 24;
    // 5.5 + 12 = 17.5 hours, which is 35 half hours.
    QTest::newRow("+05:30") << "+05:30" << 35;
    QTest::newRow("+14:00") << "+14:00" << 52;
    QTest::newRow("+14:30 out of range") << "+14:30" << -1;
    QTest::newRow("-12:30 out of range") << "-12:30" << -1;
    // 45 minutes falls between two half-hour steps, so there is no index for it.
    QTest::newRow("quarter hour") << "+05:45" << -1;
    QTest::newRow("UTC prefix") << "UTC+01:00" << -1;
    // 24 is the index of "+00:00", but the reply has to carry the offset text and not the index
    // itself.
    QTest::newRow("index number") << "24" << -1;
}

void TestReplyParsers::gnetw_timeZone()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    QList<QString> values = receiverNetwork();
    values.replace(13, text);
    NetworkInfo info;
    // One comparison covers both outcomes: the parse must succeed exactly when the row has a real
    // index.
    QCOMPARE(ConnectionController::parseGnetw(values, info), index >= 0);
    if (index >= 0)
        QCOMPARE(info.timeZone, index);
}

// Each row names the position to spoil in receiverNetwork() and the bad value to put there.
// Position 13 is absent because the time zone has its own table above.
void TestReplyParsers::gnetw_invalid_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("value");
    QTest::newRow("ip mode") << 0 << "x";
    QTest::newRow("ip address") << 1 << "127.0.0";
    QTest::newRow("ip address host name") << 1 << "device.local";
    // The last part exceeds 255, so four dotted numbers alone are not enough.
    QTest::newRow("subnet") << 2 << "255.255.255.256";
    QTest::newRow("gateway") << 3 << "";
    QTest::newRow("mac") << 4 << "00-11-22";
    // The three flag rows show that another number, an empty text and a word are all refused.
    QTest::newRow("discovery flag") << 5 << "2";
    QTest::newRow("notification flag") << 6 << "";
    QTest::newRow("audio flag") << 7 << "yes";
    QTest::newRow("multicast") << 8 << "-1";
    // A port has to fit in 16 bits, so 70000 is above the limit of 65535.
    QTest::newRow("multicast port") << 9 << "70000";
    QTest::newRow("ntp enable") << 10 << "x";
    QTest::newRow("ntp server") << 11 << "bad host!";
    QTest::newRow("ntp port") << 12 << "-5";
    QTest::newRow("dst") << 14 << "x";
    QTest::newRow("dst start month") << 15 << "13270200";
    QTest::newRow("dst start hour") << 15 << "03272500";
    // Only month and day are present; without the four time digits the value is refused.
    QTest::newRow("dst end short") << 16 << "1030";
    // The leading 7 must not be taken on its own: the whole text has to be a number.
    QTest::newRow("device id") << 17 << "7a";
    // Position -1 tells the test to remove the last value, leaving 17, instead of replacing one.
    QTest::newRow("too few values") << -1 << "";
}

void TestReplyParsers::gnetw_invalid()
{
    QFETCH(int, position);
    QFETCH(QString, value);
    QList<QString> values = receiverNetwork();
    if (position >= 0)
        values.replace(position, value);
    else
        values.removeLast();
    NetworkInfo info = sentinelNetwork();
    QVERIFY(!ConnectionController::parseGnetw(values, info));
    QCOMPARE(info.ipAddress, QString("sentinel")); // nothing written
    // The device id comes last in the reply. Finding the default 0 and not 7 shows that the later
    // fields were not written either.
    QCOMPARE(info.deviceId, 0);
}

void TestReplyParsers::gnetwCharger()
{
    NetworkInfoCharger info;
    QVERIFY(ConnectionController::parseGnetwCharger(chargerNetwork(), info));
    QVERIFY(info.allowDiscovery);
    QVERIFY(info.remoteNotification);
    QVERIFY(info.chargeRateNotification);
    QVERIFY(!info.chargeTimeNotification);
    QCOMPARE(info.multicastAddress, QString("225.0.0.100"));
    QCOMPARE(info.multicastPort, 17000);
    QCOMPARE(info.timeZone, 42);
    QCOMPARE(info.deviceId, 7);

    // The receiver form (18 values) is not a charger record.
    NetworkInfoCharger untouched;
    untouched.ipAddress = "sentinel";
    QVERIFY(!ConnectionController::parseGnetwCharger(receiverNetwork(), untouched));
    QCOMPARE(untouched.ipAddress, QString("sentinel"));
    QList<QString> bad = chargerNetwork();
    // Position 8 is the charge time flag, which exists only in the charger form; 5 is neither 0
    // nor 1. The same sentinel record serves again because the rejected call before it left it
    // alone.
    bad.replace(8, "5");
    QVERIFY(!ConnectionController::parseGnetwCharger(bad, untouched));
    QCOMPARE(untouched.ipAddress, QString("sentinel"));
}

void TestReplyParsers::gveri()
{
    VersionInfo info;
    // Four values are the minimum, and the slots after them stay empty. The calls below show that
    // a seventh value does no harm and that three values are refused without a write.
    QVERIFY(ConnectionController::parseGveri({"FW1", "MCU2", "DSP3", "FPGA4"}, info));
    QCOMPARE(info.ver[0], QString("FW1"));
    QCOMPARE(info.ver[3], QString("FPGA4"));
    QVERIFY(info.ver[4].isEmpty());
    QVERIFY(ConnectionController::parseGveri({"a", "b", "c", "d", "e", "f", "g"}, info));
    QCOMPARE(info.ver[5], QString("f"));

    VersionInfo untouched;
    untouched.ver[0] = "sentinel";
    QVERIFY(!ConnectionController::parseGveri({"a", "b", "c"}, untouched));
    QCOMPARE(untouched.ver[0], QString("sentinel"));
}

// The values are a text, the MCU version, the announced number of units, then a pair of charger
// number and version for each unit. At least four values are needed, even for zero units.
void TestReplyParsers::gveriCharger_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("numbers");

    QTest::newRow("two units") << QStringList{"T0", "M1", "2", "1", "s1", "2", "s2"} << true << 2
                               << QList<int>{1, 2};
    // The announced count is kept as 3 although only one pair follows; the list holds just the
    // pair that is there.
    QTest::newRow("fewer present than announced")
        << QStringList{"T0", "M1", "3", "1", "s1"} << true << 3 << QList<int>{1};
    // With a count of zero the trailing "x" is not read as a charger number, so it causes no
    // failure.
    QTest::newRow("zero units") << QStringList{"T0", "M1", "0", "x"} << true << 0 << QList<int>{};
    QTest::newRow("seven units") << QStringList{"T", "M", "7", "1", "a", "2", "b", "3", "c",
                                                "4", "d", "5", "e", "6", "f", "7", "g"}
                                 << true << 7 << QList<int>{1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("unit number zero kept")
        << QStringList{"T", "M", "2", "1", "a", "0", "b"} << true << 2 << QList<int>{1, 0};
    QTest::newRow("too few values") << QStringList{"T", "M", "0"} << false << 0 << QList<int>{};
    QTest::newRow("count not a number") << QStringList{"T", "M", "x", "1"} << false << 0 << QList<int>{};
    QTest::newRow("negative count") << QStringList{"T", "M", "-1", "1"} << false << 0 << QList<int>{};
    // The first pair is good, but "b" in the second one fails the whole reply.
    QTest::newRow("charger number not a number")
        << QStringList{"T", "M", "2", "1", "a", "b", "c"} << false << 0 << QList<int>{};
}

void TestReplyParsers::gveriCharger()
{
    QFETCH(QStringList, values);
    QFETCH(bool, ok);
    QFETCH(int, count);
    QFETCH(QList<int>, numbers);

    VersionInfoCharger info;
    info.text0 = "sentinel";
    QCOMPARE(ConnectionController::parseGveriCharger(values, info), ok);
    if (!ok) {
        QCOMPARE(info.text0, QString("sentinel"));
        // The remaining checks index into values, which is too short for them in some rejected
        // rows.
        return;
    }
    QCOMPARE(info.text0, values.at(0));
    QCOMPARE(info.mcuVersion, values.at(1));
    QCOMPARE(info.chargerCount, count);
    QList<int> got;
    for (const ChargerVersionEntry &e : info.chargers)
        got << e.chargerNo;
    QCOMPARE(got, numbers);
    if (!info.chargers.isEmpty())
        QCOMPARE(info.chargers.first().subMcuVersion, values.at(4));
}

// The values are the number of units, then four per unit (charger number, status, error status,
// bay count), then six per bay. The first row has 1 + 4 + 2 * 6 = 17 values. On failure the
// entries column tells how many complete units must remain.
void TestReplyParsers::gschg_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("entries");

    QTest::newRow("one unit two bays") << QStringList{"1",  "1",  "0", "0", "2", "1", "1",   "0", "0",
                                                      "80", "30", "2", "0", "0", "1", "100", "0"}
                                       << true << 1;
    QTest::newRow("no entries") << QStringList{"0"} << true << 0;
    QTest::newRow("unit without bays")
        << QStringList{"2", "1", "0", "0", "0", "2", "1", "0", "0"} << true << 2;
    QTest::newRow("second entry cut short")
        << QStringList{"2", "1", "0", "0", "0", "2", "1", "0"} << false << 1;
    // The "x" stands inside the only bay of the second unit. That unit is dropped as a whole,
    // while the first one stays.
    QTest::newRow("bad bay value keeps the first entry")
        << QStringList{"2", "1", "0", "0", "0", "2", "1", "0", "1", "1", "x", "0", "0", "0", "0"} << false
        << 1;
    QTest::newRow("count not a number") << QStringList{"x"} << false << 0;
    QTest::newRow("empty") << QStringList{} << false << 0;
    QTest::newRow("negative bay count") << QStringList{"1", "1", "0", "0", "-1"} << false << 0;
}

void TestReplyParsers::gschg()
{
    QFETCH(QStringList, values);
    QFETCH(bool, ok);
    QFETCH(int, entries);

    QList<ChargerStatusEntry> out{ChargerStatusEntry()}; // a leftover from an earlier reply
    // The list starts with one entry, so the rows expecting 0 also prove that the parser clears
    // it, even when it fails.
    QCOMPARE(ConnectionController::parseGschg(values, out), ok);
    QCOMPARE(out.size(), entries);
    // The field checks apply to this row alone and are tied to its name; renaming the row would
    // skip them silently.
    if (QTest::currentDataTag() == QByteArray("one unit two bays")) {
        const ChargerStatusEntry &e = out.first();
        QCOMPARE(e.chargerNo, 1);
        QCOMPARE(e.numPorts, 2);
        QCOMPARE(e.ports.size(), 2);
        QCOMPARE(e.ports.at(0).chargeRate, 80);
        QCOMPARE(e.ports.at(0).chargeTime, 30);
        QCOMPARE(e.ports.at(1).portNumber, 2);
        QCOMPARE(e.ports.at(1).chargeStatus, 1);
        QCOMPARE(e.ports.at(1).chargeRate, 100);
    }
}

void TestReplyParsers::gnmlb()
{
    QString label = "sentinel";
    QVERIFY(!ConnectionController::parseGnmlb({}, label));
    QCOMPARE(label, QString("sentinel"));
    // The trailing space belongs to the label and must survive, whereas a quote inside it is
    // removed, as the last case shows.
    QVERIFY(ConnectionController::parseGnmlb({"Stage L "}, label));
    QCOMPARE(label, QString("Stage L "));
    QVERIFY(ConnectionController::parseGnmlb({"a\"b"}, label));
    QCOMPARE(label, QString("ab"));
}

// A size of 0 stands for a rejected text. At least five values are needed, and further ones are
// kept in the result.
void TestReplyParsers::naltm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("size");
    QTest::newRow("five values") << "2,1,45,0,0" << 5;
    QTest::newRow("more values") << "1,1,45,0,0,9" << 6;
    QTest::newRow("four values") << "2,1,45,0" << 0;
    QTest::newRow("level not a number") << "x,1,45,0,0" << 0;
    QTest::newRow("unbalanced quotes") << "2,\"1,45,0,0" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestReplyParsers::naltm()
{
    QFETCH(QString, text);
    QFETCH(int, size);
    const QList<QString> values = ConnectionController::parseNaltm(text);
    QCOMPARE(values.size(), size);
    if (size > 0)
        QCOMPARE(values.first(), text.section(',', 0, 0));
    // The overload for split values never sees the raw text. A lone quote therefore does not
    // matter to it, and the unbalanced row still yields its 5 values.
    QCOMPARE(ConnectionController::parseNaltm(text.split(',')).size(), text.contains('"') ? 5 : size);
}

// Unlike gschg, this parser returns the list itself. In the text below, unit 3 has status 1, error
// status 2 and one bay whose six values end in rate 50 and time 120.
void TestReplyParsers::nschg()
{
    const QList<ChargerStatusEntry> entries =
        ConnectionController::parseNschg(QStringLiteral("1,3,1,2,1,1,0,0,0,50,120"));
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().chargerNo, 3);
    QCOMPARE(entries.first().chargerStatus, 1);
    QCOMPARE(entries.first().errStatus, 2);
    QCOMPARE(entries.first().ports.size(), 1);
    QCOMPARE(entries.first().ports.first().chargeTime, 120);

    // Any failure gives an empty list, even after a complete first entry.
    QVERIFY(ConnectionController::parseNschg(QStringLiteral("2,1,0,0,0,2,1")).isEmpty());
    QVERIFY(ConnectionController::parseNschg(QStringLiteral("")).isEmpty());
    // The overload for split values accepts a unit with zero bays as a complete entry.
    QCOMPARE(ConnectionController::parseNschg(QList<QString>{"1", "1", "0", "0", "0"}).size(), 1);
}

QTEST_GUILESS_MAIN(TestReplyParsers)
#include "tst_replyparsers.moc"
