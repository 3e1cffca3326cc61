// Frequency writes and the band of the unit: a frequency outside the band the
// unit announced never goes out; the write is answered "NAK 4" in its turn,
// as the unit answers an invalid parameter. A unit whose band the program does
// not know is written as before.

#include "connectioncontroller.h"
#include "discoverycontroller.h"
#include "fixture_commfixture.h"
#include "tests/support/expectedwarning.h"

#include <QtTest>

#include <functional>

using namespace commfixture;

using Write = std::function<void(ConnectionController &, const QString &)>;
// Lets a Write travel through QVariant, which the test table needs to hold it as a column and
// QFETCH to read it back. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Write)

namespace {
// Addresses of this process alone, so that tests running beside it never
// take them.
QString ownAddress(int host)
{
    // The process id picks the second and third number: 12345 gives 201 + 49 % 50 = 250 and 95 + 1
    // = 96, so host 1 becomes 127.250.96.1. The second stays within 201 to 250 and the third
    // within 1 to 250. Two processes get the same address only when their ids differ by a multiple
    // of 12500.
    const qint64 pid = QCoreApplication::applicationPid();
    return QStringLiteral("127.%1.%2.%3").arg(201 + pid / 250 % 50).arg(pid % 250 + 1).arg(host);
}

DetectedDevice::DetectedDeviceDetail detail(const QString &ip, const QString &model, const QString &band)
{
    DetectedDevice::DetectedDeviceDetail d;
    d.manufacturer = QStringLiteral("Brennick");
    d.modelName = model;
    d.bandName = band;
    // Both units are of the same model, so the address is what makes their identifiers differ.
    d.udn = QStringLiteral("uuid:") + ip;
    d.ipAddress = ip;
    d.category = QStringLiteral("Wireless Microphone");
    return d;
}

// A Lark group table (40 slots) with one frequency in slot 5.
QList<QString> groupTable(const QString &slotFive)
{
    // Three leading texts and 40 slots make 43 values. Slot 5 is i == 4 and lands at index 7. The
    // other slots hold "0", which counts as no frequency, so slot 5 alone decides whether the
    // table lies outside the band.
    QList<QString> values{"3", "1", "40"};
    for (int i = 0; i < 40; ++i)
        values << (i == 4 ? slotFive : QStringLiteral("0"));
    return values;
}
} // namespace

class TestBandWrites : public QObject
{
    Q_OBJECT

    const QString m_larkIp = ownAddress(1);
    const QString m_unknownBandIp = ownAddress(2);

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void isOutsideBand_data();
    void isOutsideBand();
    void writes_data();
    void writes();
    void refusalKeepsTheOrderOfReplies();

private:
    // Declared before the controller, which is given its address, so that it is destroyed after
    // it.
    DetectedDevice m_detected;
    std::unique_ptr<ConnectionController> m_controller;
    std::unique_ptr<DeviceEmulator> m_lark;
    std::unique_ptr<DeviceEmulator> m_unknownBand;
};

void TestBandWrites::initTestCase()
{
    QString error;
    EmulatorConfig lark = receiverConfig(m_larkIp);
    // The band is stated here for the emulator and again in the detected entry below. The program
    // and the emulator judge a frequency separately, so the two have to agree.
    lark.band = QStringLiteral("VE1");
    m_lark = startEmulator(lark, &error);
    QVERIFY2(m_lark, qPrintable(error));
    // A band the program holds no ranges for: the emulator knows none either.
    EmulatorConfig other = receiverConfig(m_unknownBandIp);
    other.band = QStringLiteral("XX9");
    m_unknownBand = startEmulator(other, &error);
    QVERIFY2(m_unknownBand, qPrintable(error));
    m_detected.addOrUpdate(detail(m_larkIp, QStringLiteral("KLV-QD6630"), QStringLiteral("VE1")));
    m_detected.addOrUpdate(detail(m_unknownBandIp, QStringLiteral("KLV-QD6630"), QStringLiteral("XX9")));
    m_controller = std::make_unique<ConnectionController>(&m_detected);
    // The units were entered by hand above, so the tests do not depend on discovery finding them.
    m_controller->discoveryController()->stop();
}

void TestBandWrites::cleanupTestCase()
{
    // The controller goes first, while the emulators it talks to still exist.
    m_controller.reset();
    m_lark.reset();
    m_unknownBand.reset();
}

void TestBandWrites::init()
{
    // A fault left over from one test would refuse a write of the next, and the tests count
    // received commands from zero. Only the Lark unit is ever given a fault.
    m_lark->clearFaults();
    m_lark->clearReceived();
    m_unknownBand->clearReceived();
}

void TestBandWrites::isOutsideBand_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("hz");
    QTest::addColumn<bool>("outside");

    QTest::newRow("lark inside") << "KLV-QD6630"
                                 << "VE1"
                                 << "807500000" << false;
    QTest::newRow("lark lower edge") << "KLV-QD6630"
                                     << "VE1"
                                     << "806125000" << false;
    QTest::newRow("lark upper edge") << "KLV-QD6630"
                                     << "VE1"
                                     << "809750000" << false;
    // The edges themselves belong to the band and there is no tolerance: 806125000 Hz is inside,
    // one Hz less is outside.
    QTest::newRow("lark below") << "KLV-QD6630"
                                << "VE1"
                                << "806124999" << true;
    QTest::newRow("lark above") << "KLV-QD6630"
                                << "VE1"
                                << "809750001" << true;
    QTest::newRow("lark, another band's frequency") << "KLV-QD6630"
                                                    << "VE1"
                                                    << "474050000" << true;
    // Uses an outside frequency on purpose: names that were not recognised would give false, so
    // only true proves that blanks and case were ignored.
    QTest::newRow("names with blanks and case") << " klv-qd6630 "
                                                << "ve1 "
                                                << "474050000" << true;
    // The first range ends at 607.875 MHz and the second starts at 657.1, so 630 lies in neither.
    // A check against the lowest and highest limit alone would let it pass.
    QTest::newRow("wren, in the gap of two ranges") << "KLV-Q7740"
                                                    << "RA1"
                                                    << "630000000" << true;
    QTest::newRow("wren, second range's lower edge") << "KLV-Q7740"
                                                     << "RA1"
                                                     << "657100000" << false;
    QTest::newRow("wren, first range's upper edge") << "KLV-Q7740"
                                                    << "RA1"
                                                    << "607875000" << false;
    // False means "not known to be outside", not "inside": without ranges there is nothing to
    // judge by, and the write must not be held back.
    QTest::newRow("unknown band") << "KLV-QD6630"
                                  << "XX9"
                                  << "474050000" << false;
    QTest::newRow("unknown model") << "KLV-Z1"
                                   << "VE1"
                                   << "474050000" << false;
    // Empty, zero and -1 mean that no frequency is given, and text that is no number is treated
    // alike. None of them may be reported as outside.
    QTest::newRow("no frequency: empty") << "KLV-QD6630"
                                         << "VE1"
                                         << "" << false;
    QTest::newRow("no frequency: zero") << "KLV-QD6630"
                                        << "VE1"
                                        << "0" << false;
    QTest::newRow("no frequency: -1") << "KLV-QD6630"
                                      << "VE1"
                                      << "-1" << false;
    QTest::newRow("no number") << "KLV-QD6630"
                               << "VE1"
                               << "abc" << false;
}

void TestBandWrites::isOutsideBand()
{
    QFETCH(QString, model);
    QFETCH(QString, band);
    QFETCH(QString, hz);
    QFETCH(bool, outside);
    QCOMPARE(ConnectionController::isOutsideBand(model, band, hz), outside);
}

void TestBandWrites::writes_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("word");
    QTest::addColumn<Write>("write");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("trace"); // the failure traced after the unit's address; empty: none

    // Builds the write for one row. The frequency is captured by value because the function runs
    // in writes(), after writes_data() has returned. Group and channel stay empty, so the
    // frequency alone is sent.
    const auto rx = [](const QString &hz) {
        return Write([hz](ConnectionController &c, const QString &ip) {
            c.changeReceivingParametersSetting(ip, "1", hz, "", "");
        });
    };
    const auto table = [](const QString &hz) {
        return Write([hz](ConnectionController &c, const QString &ip) {
            c.changeGroupParameterSetting(ip, groupTable(hz));
        });
    };
    QTest::newRow("sprrx inside") << m_larkIp << "sprrx" << rx("807500000") << true << true << "";
    QTest::newRow("sprrx at the upper edge") << m_larkIp << "sprrx" << rx("809750000") << true << true << "";
    // Refused without a word sent, as the unit itself would refuse it; the
    // trace tells that the program kept it back.
    QTest::newRow("sprrx outside") << m_larkIp << "sprrx" << rx("474050000") << false << false
                                   << "sprrx not sent: 474050000 Hz lies outside the band";
    // With the frequency left empty there is nothing to compare with the band, so the command goes
    // out and the unit picks the outcome.
    QTest::newRow("sprrx by group and channel")
        << m_larkIp << "sprrx" << Write([](ConnectionController &c, const QString &ip) {
               c.changeReceivingParametersSetting(ip, "1", "", "1", "1");
           })
        << true << true << "";
    QTest::newRow("sprgr inside") << m_larkIp << "sprgr" << table("808000000") << true << true << "";
    // One slot out of 40 is enough to hold back the whole table; no part of it is sent.
    QTest::newRow("sprgr with one slot outside")
        << m_larkIp << "sprgr" << table("474050000") << false << false
        << "sprgr not sent: 474050000 Hz lies outside the band";
    // Sent as before; the unit itself answers.
    QTest::newRow("unknown band") << m_unknownBandIp << "sprrx" << rx("474050000") << true << true << "";
}

void TestBandWrites::writes()
{
    QFETCH(QString, ip);
    QFETCH(QString, word);
    QFETCH(Write, write);
    QFETCH(bool, sent);
    QFETCH(bool, success);
    QFETCH(QString, trace);
    DeviceEmulator *unit = ip == m_larkIp ? m_lark.get() : m_unknownBand.get();

    // A spy records only what is emitted after it is made, so all three exist before the write.
    // The reference then picks the one that belongs to the command word.
    QSignalSpy rxSpy(m_controller.get(), &ConnectionController::responseChangeReceivingParametersSetting);
    QSignalSpy groupSpy(m_controller.get(), &ConnectionController::responseChangeGroupParameterSetting);
    QSignalSpy errors(m_controller.get(), &ConnectionController::deviceError);
    QSignalSpy &spy = word == QLatin1String("sprrx") ? rxSpy : groupSpy;
    if (!trace.isEmpty())
        expectFailureTrace(ip + QLatin1Char(' ') + trace);
    // The address is passed with a leading blank, while the reply below must carry it without one.
    // This checks that the controller trims it before looking up the unit.
    write(*m_controller, QStringLiteral(" ") + ip);
    // wait() counts only signals that arrive while it runs. A refusal emitted from within the
    // write call itself would fail here, so it has to come later through the event loop, like a
    // reply from the unit.
    QVERIFY(spy.wait(5000));

    // The count on the unit's side shows that a refused write never reached it, which the reply
    // alone could not tell.
    QCOMPARE(unit->receivedCount(word), sent ? 1 : 0);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().at(0).toString(), ip);
    QCOMPARE(spy.first().at(1).toBool(), success);
    QCOMPARE(spy.first().at(2).toString(), success ? QString() : QStringLiteral("4"));
    // Told as the unit's own refusal of an invalid parameter.
    QCOMPARE(errors.size(), success ? 0 : 1);
    if (!success)
        QCOMPARE(errors.first().at(0).toInt(), 4);
}

// The refusal is answered in its turn: a write queued before it gets its own
// reply first, one queued after it goes out and is answered after it.
void TestBandWrites::refusalKeepsTheOrderOfReplies()
{
    expectFailureTrace(QStringLiteral("sprrx not sent: 474050000 Hz"));
    expectFailureTrace(QStringLiteral("refused sprrx with code \"7\""));
    QSignalSpy rxSpy(m_controller.get(), &ConnectionController::responseChangeReceivingParametersSetting);
    // The fault applies once, to the first write. Without that limit the third write, which must
    // succeed, would be refused too.
    m_lark->setFault(QStringLiteral("sprrx"), DeviceEmulator::Fault::nak(7), 1);
    m_controller->changeReceivingParametersSetting(m_larkIp, "1", "807000000", "", "");
    m_controller->changeReceivingParametersSetting(m_larkIp, "2", "474050000", "", "");
    m_controller->changeReceivingParametersSetting(m_larkIp, "2", "808000000", "", "");
    // Answered in turn, the replies read 7 from the unit, 4 from the program, then success. If the
    // program answered its own refusal at once, the 4 would overtake the 7.
    QTRY_COMPARE_WITH_TIMEOUT(rxSpy.size(), 3, 5000);
    QCOMPARE(rxSpy.at(0).at(2).toString(), QStringLiteral("7"));
    QCOMPARE(rxSpy.at(1).at(2).toString(), QStringLiteral("4"));
    QCOMPARE(rxSpy.at(2).at(1).toBool(), true);
    // The unit saw the first and third write, in that order, and nothing of the one held back
    // between them.
    QCOMPARE(m_lark->receivedTexts(),
             (QStringList{"0000 00 sprrx 1,807000000,,", "0000 00 sprrx 2,808000000,,"}));
}

QTEST_MAIN(TestBandWrites)
#include "tst_bandwrites.moc"
