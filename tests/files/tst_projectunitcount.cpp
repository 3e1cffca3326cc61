// The units of a project text counted and cut without parsing it: strings
// (brackets, quotes and backslashes in them), keys longer than the bytes
// kept of them, lists deeper than the device list, and the same text read
// from a file in pieces.

#include "projectunitcount.h"

#include <QTemporaryDir>
#include <QtTest>

class TestProjectUnitCount : public QObject
{
    Q_OBJECT

private slots:
    void cutText_data();
    void cutText();
    void readCutAgreesWithCutText_data() { cutText_data(); }
    void readCutAgreesWithCutText();
};

void TestProjectUnitCount::cutText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("keep");
    QTest::addColumn<qint64>("units");
    QTest::addColumn<QByteArray>("cut");

    const QByteArray three = R"({"a":1,"device_list_info":{"device_list":[{"n":1},{"n":2},{"n":3}],"t":[]}})";
    QTest::newRow("three kept") << three << 3 << qint64(3) << three;
    QTest::newRow("three cut to two")
        << three << 2 << qint64(3)
        << QByteArray(R"({"a":1,"device_list_info":{"device_list":[{"n":1},{"n":2}],"t":[]}})");
    QTest::newRow("no list") << QByteArray(R"({"device_list_info":{"other":[{"n":1}]}})") << 1 << qint64(-1)
                             << QByteArray(R"({"device_list_info":{"other":[{"n":1}]}})");
    // Brackets, quotes and backslashes inside strings are text, in units
    // kept and in units left out.
    QTest::newRow("strings")
        << QByteArray(
               R"({"device_list_info":{"device_list":[{"s":"{[\"]},\\"},{"s":"a,{b}[\\\"x"},{"s":"]]"}]}})")
        << 1 << qint64(3) << QByteArray(R"({"device_list_info":{"device_list":[{"s":"{[\"]},\\"}]}})");
    // A key starting as the section's, longer than the bytes kept of keys.
    QTest::newRow("long key")
        << QByteArray(R"({"device_list_info_and_a_much_longer_name":{"device_list":[{},{}]}})") << 1
        << qint64(-1) << QByteArray(R"({"device_list_info_and_a_much_longer_name":{"device_list":[{},{}]}})");
    // The list's key written as a value, or deeper in a unit, is no list.
    QTest::newRow("key as value")
        << QByteArray(
               R"({"device_list_info":{"x":"device_list","device_list":[{"device_list":[{},{}]},{}]}})")
        << 1 << qint64(2)
        << QByteArray(R"({"device_list_info":{"x":"device_list","device_list":[{"device_list":[{},{}]}]}})");
    QTest::newRow("indented")
        << QByteArray("{\n  \"device_list_info\" : {\n    \"device_list\" : [\n      { \"n\" : 12 },\n      "
                      "{ \"n\" : "
                      "\"x y\" }\n    ]\n  }\n}\n")
        << 1 << qint64(2)
        << QByteArray(
               "{\n  \"device_list_info\" : {\n    \"device_list\" : [\n      { \"n\" : 12 }]\n  }\n}\n");
}

void TestProjectUnitCount::cutText()
{
    QFETCH(QByteArray, text);
    QFETCH(int, keep);
    QFETCH(qint64, units);
    QFETCH(QByteArray, cut);
    QCOMPARE(ProjectUnitCount::cutText(text, keep), units);
    QCOMPARE(text, cut);
}

void TestProjectUnitCount::readCutAgreesWithCutText()
{
    QFETCH(QByteArray, text);
    QFETCH(int, keep);
    QFETCH(qint64, units);
    QFETCH(QByteArray, cut);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("p.splproj")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    QByteArray read;
    qint64 counted = 0;
    QVERIFY(ProjectUnitCount::readCut(file.fileName(), keep, 1 << 20, read, counted));
    QCOMPARE(counted, units);
    QCOMPARE(read, cut);
}

QTEST_GUILESS_MAIN(TestProjectUnitCount)
#include "tst_projectunitcount.moc"
