/*
 * Checks how multipoint settings get from a text file or a JSON object into a MultiPointLst. Each
 * file test works in a temporary folder of its own, calls the importer, and then looks at three
 * things: the result code, the figures the list entries hold, and where it matters the bytes left
 * on disk. The JSON test runs its refusals before the one accepted object on the same list, so the
 * starting figures must survive until the last call.
 */
#include "multipointdata.h"
#include "multipointlst.h"
#include "multipointsettingfile.h"
#include "tests/support/expectedwarning.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using Result = MultiPointSettingFile::Result;

// Lets the enum travel inside a QVariant, which addColumn and QFETCH need for the "result" column.
Q_DECLARE_METATYPE(MultiPointSettingFile::Result)

class TestMultiPointSetting : public QObject
{
    Q_OBJECT
private slots:
    void missingFileIsCreated();
    // QtTest pairs this slot with readFile by the _data suffix and runs readFile once for each
    // row.
    void readFile_data();
    void readFile();
    void uncreatableFile();
    void settingObjectChecks();

private:
    static QByteArray readAll(const QString &path);
    static void expectAll(const MultiPointLst &list, int threshold, int hysteresis, int time);
};

QByteArray TestMultiPointSetting::readAll(const QString &path)
{
    // Opened without text mode, so line ends come back as they stand on disk. A file that cannot
    // be opened gives the same empty array as an empty one.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void TestMultiPointSetting::expectAll(const MultiPointLst &list, int threshold, int hysteresis, int time)
{
    // An empty list passes without a comparison. A QCOMPARE that fails leaves only this helper:
    // the test is marked as failed, but the caller runs on.
    for (const MultiPointData *entry : list.entries()) {
        QCOMPARE(entry->MPthreshold(), threshold);
        QCOMPARE(entry->MPhysteresis(), hysteresis);
        QCOMPARE(entry->MPtime(), time);
    }
}

void TestMultiPointSetting::missingFileIsCreated()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(MultiPointSettingFile::FileName);
    MultiPointLst list;
    // A missing file counts as Applied, not as an error, because the importer writes one with the
    // figures the list already has.
    QCOMPARE(MultiPointSettingFile::importFromFile(path, &list), Result::Applied);
    QByteArray expected("Threshold:-86\nHysteresis:6\nTime:1000\n");
#ifdef Q_OS_WIN
    // The comparison is on raw bytes, and a line end written in text mode takes two characters on
    // Windows.
    expected.replace("\n", "\r\n");
#endif
    QCOMPARE(readAll(path), expected);
    expectAll(list, -86, 6, 1000);
}

void TestMultiPointSetting::readFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Result>("result");
    QTest::addColumn<QList<int>>("values"); // threshold, hysteresis, time afterwards
    QTest::addColumn<QString>("unread");    // the settings a refusal names

    // A refusal is all or nothing. In the "time 0" row -80 and 8 are good values, yet the list
    // must still show -86, 6 and 1000.
    const QList<int> defaults{-86, 6, 1000};
    QTest::newRow("keys in any case") << QByteArray("threshold:-80\nHYSTERESIS:8\ntime:1500\n")
                                      << Result::Applied << QList<int>{-80, 8, 1500} << QString("");
    QTest::newRow("windows line ends and other lines")
        << QByteArray("# settings\r\nThreshold:-90\r\nHysteresis:10\r\nTime:2000\r\n\r\n") << Result::Applied
        << QList<int>{-90, 10, 2000} << QString("");
    QTest::newRow("later line wins") << QByteArray("Time:500\nThreshold:-80\nHysteresis:8\nTime:700\n")
                                     << Result::Applied << QList<int>{-80, 8, 700} << QString("");
    // The key must touch the colon: "Threshold " with a blank is not taken for the key, so
    // Threshold counts as unread.
    QTest::newRow("blank before the colon") << QByteArray("Threshold :-80\nHysteresis:8\nTime:1500\n")
                                            << Result::Rejected << defaults << QString("Threshold");
    // A second colon spoils the value: "1:500" is read neither as 1 nor as 500.
    QTest::newRow("two colons") << QByteArray("Threshold:-80\nHysteresis:8\nTime:1:500\n") << Result::Rejected
                                << defaults << QString("Time");
    QTest::newRow("empty file") << QByteArray() << Result::Rejected << defaults
                                << QString("Threshold, Hysteresis, Time");
    QTest::newRow("threshold 0 dBm") << QByteArray("Threshold:0\nHysteresis:8\nTime:1500\n")
                                     << Result::Rejected << defaults << QString("Threshold");
    QTest::newRow("threshold below -120") << QByteArray("Threshold:-121\nHysteresis:8\nTime:1500\n")
                                          << Result::Rejected << defaults << QString("Threshold");
    QTest::newRow("hysteresis 0") << QByteArray("Threshold:-80\nHysteresis:0\nTime:1500\n")
                                  << Result::Rejected << defaults << QString("Hysteresis");
    QTest::newRow("time 0") << QByteArray("Threshold:-80\nHysteresis:8\nTime:0\n") << Result::Rejected
                            << defaults << QString("Time");
    QTest::newRow("time too long") << QByteArray("Threshold:-80\nHysteresis:8\nTime:60001\n")
                                   << Result::Rejected << defaults << QString("Time");
    QTest::newRow("value not a number") << QByteArray("Threshold:-80\nHysteresis:eight\nTime:1500\n")
                                        << Result::Rejected << defaults << QString("Hysteresis");
    // The outermost accepted values. With the refused -121, hysteresis 0 and time 0 above, they
    // fix those edges to within one.
    QTest::newRow("range limits") << QByteArray("Threshold:-120\nHysteresis:120\nTime:1\n") << Result::Applied
                                  << QList<int>{-120, 120, 1} << QString("");
}

void TestMultiPointSetting::readFile()
{
    QFETCH(QByteArray, content);
    QFETCH(Result, result);
    QFETCH(QList<int>, values);
    QFETCH(QString, unread);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(MultiPointSettingFile::FileName);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing writes out the buffered bytes, so the importer, which opens the path itself, finds
    // the whole content.
    file.close();

    MultiPointLst list;
    QStringList names;
    // Set before the import that sends the message. Accepted rows set no such expectation.
    if (result == Result::Rejected)
        expectFailureTrace(QStringLiteral("multipoint settings file refused, the defaults are used: ") +
                           path);
    QCOMPARE(MultiPointSettingFile::importFromFile(path, &list, &names), result);
    QCOMPARE(names.join(QStringLiteral(", ")), unread);
    expectAll(list, values.at(0), values.at(1), values.at(2));
    // The file is never rewritten.
    QCOMPARE(readAll(path), content);
}

void TestMultiPointSetting::uncreatableFile()
{
    // The parent folder does not exist and the importer does not make it, so creating the file
    // fails. The list keeps its starting figures.
    expectFailureTrace(QStringLiteral("multipoint settings file cannot be created"));
    QTemporaryDir dir;
    const QString path = dir.filePath("missing-folder/" + QString(MultiPointSettingFile::FileName));
    MultiPointLst list;
    QCOMPARE(MultiPointSettingFile::importFromFile(path, &list), Result::FileError);
    expectAll(list, -86, 6, 1000);
}

void TestMultiPointSetting::settingObjectChecks()
{
    MultiPointLst list;
    const QJsonObject settings{{"threshold", -70}, {"hysteresis", 9}, {"time", 400}};
    QVERIFY(!MultiPointSettingFile::importMultiPointSetting(QJsonObject{{"other", settings}}, &list));
    QVERIFY(!MultiPointSettingFile::importMultiPointSetting(QJsonObject{{"multi_point_setting", settings}},
                                                            nullptr));
    // Threshold and hysteresis are still good here, so this shows that one missing key stops the
    // whole import before the list is touched.
    QJsonObject partial = settings;
    partial.remove("time");
    QVERIFY(!MultiPointSettingFile::importMultiPointSetting(QJsonObject{{"multi_point_setting", partial}},
                                                            &list));
    // One check covers the refusals above, since they share the list: had -70 or 9 been stored
    // early, it would show here.
    expectAll(list, -86, 6, 1000);
    QVERIFY(MultiPointSettingFile::importMultiPointSetting(QJsonObject{{"multi_point_setting", settings}},
                                                           &list));
    expectAll(list, -70, 9, 400);
}

QTEST_GUILESS_MAIN(TestMultiPointSetting)
#include "tst_multipointsetting.moc"
