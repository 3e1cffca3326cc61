/*
 * Checks how DeviceValues turns text into whole numbers, and which texts it refuses. readInt()
 * accepts decimal text that fits an int, with blanks around it allowed, and level() accepts only
 * -1000 to 1000, both ends included. A data function supplies rows of text, expected success and
 * expected value to the test of the same name. That test also checks that a refused text leaves
 * the caller's variable unchanged.
 */
#include "datamanager/devicevalues.h"

#include <QtTest>

// Numbers as units send them, and the texts around them a unit or a peer may
// send instead: each is read as a whole number or refused, whatever path the
// reading takes.
class TestDeviceValues : public QObject
{
    Q_OBJECT

private slots:
    void readInt_data();
    void readInt();
    void level_data();
    void level();
};

void TestDeviceValues::readInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");

    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("digits") << "25" << true << 25;
    QTest::newRow("negative") << "-52" << true << -52;
    QTest::newRow("minus zero") << "-0" << true << 0;
    QTest::newRow("leading zeros") << "007" << true << 7;
    QTest::newRow("nine digits") << "999999999" << true << 999999999;
    QTest::newRow("ten digits") << "2147483647" << true << 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int: the negated literal would
    // have a wider type than the column.
    QTest::newRow("lowest int") << "-2147483648" << true << -2147483647 - 1;
    // Thirteen digits but a small value, so the length of the text alone must not decide about
    // overflow.
    QTest::newRow("leading zeros past nine digits") << "0000000000012" << true << 12;
    QTest::newRow("blanks around") << " 12\t" << true << 12;
    QTest::newRow("plus sign") << "+5" << true << 5;
    QTest::newRow("past int") << "2147483648" << false << 0;
    QTest::newRow("below int") << "-2147483649" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blank") << "  " << false << 0;
    QTest::newRow("minus alone") << "-" << false << 0;
    QTest::newRow("two minus signs") << "--1" << false << 0;
    QTest::newRow("minus after digits") << "1-" << false << 0;
    QTest::newRow("blank inside") << "1 2" << false << 0;
    QTest::newRow("fraction") << "1.5" << false << 0;
    QTest::newRow("hexadecimal") << "0x10" << false << 0;
    QTest::newRow("letters") << "ab" << false << 0;
    QTest::newRow("digit then letter") << "7a" << false << 0;
    QTest::newRow("group separator") << "1,000" << false << 0;
    QTest::newRow("full-width digits") << QString::fromUtf8("\xef\xbc\x91\xef\xbc\x92") << false << 0;
    QTest::newRow("quoted") << "\"3\"" << false << 0;
}

void TestDeviceValues::readInt()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    // No row expects 4242, so a write on refusal would show, even a write of 0. The 0 in the
    // refused rows is only a filler and is not compared.
    const int untouched = 4242;
    int read = untouched;
    QCOMPARE(DeviceValues::readInt(text, &read), ok);
    QCOMPARE(read, ok ? value : untouched);
}

void TestDeviceValues::level_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");

    QTest::newRow("low end") << "-1000" << true << -1000;
    QTest::newRow("high end") << "1000" << true << 1000;
    QTest::newRow("blanks around") << " -40 " << true << -40;
    QTest::newRow("below the range") << "-1001" << false << 0;
    QTest::newRow("above the range") << "1001" << false << 0;
    // This number fits an int and fails only on the level range, while the next one already fails
    // as an int.
    QTest::newRow("far above, nine digits") << "123456789" << false << 0;
    QTest::newRow("far above, past int") << "99999999999" << false << 0;
    QTest::newRow("not a number") << "x" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
}

void TestDeviceValues::level()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    const int untouched = 4242;
    int read = untouched;
    QCOMPARE(DeviceValues::level(text, &read), ok);
    QCOMPARE(read, ok ? value : untouched);
}

QTEST_GUILESS_MAIN(TestDeviceValues)
#include "tst_devicevalues.moc"
