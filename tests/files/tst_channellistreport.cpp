/*
 * Checks the text of the channel-list report at two levels. Single lines go straight through
 * ChannelListReport::channelLine with one Channel filled per data row; whole files go through
 * FileManager::exportChannelListReport and are read back as raw bytes. The expected lines carry
 * the quoting and formula rules, so a change of format has to be made in the rows too.
 */
#include "channel.h"
#include "channellistreport.h"
#include "filemanager.h"
#include "fixture_files.h"
#include "tests/support/expectedwarning.h"

#include <QTemporaryDir>
#include <QtTest>

// The channel-list report: its header, the columns, and cells that stay one
// safe cell whatever the channel's texts hold.
class TestChannelListReport : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void file();
    void unwritableFile();
};

void TestChannelListReport::lines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("mhz");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("line");

    // Model and band share the first cell, group and channel are joined by a slash, and the
    // inclusion group "-1" set in lines() ends the row as "--".
    QTest::newRow("plain") << "Vox" << 470.125 << "01"
                           << "05"
                           << "KLV-Q7740(ZA1),7,Vox,470.125 MHz,01/05,--";
    // A frequency of -1 leaves its cell empty, without the unit, while a group or channel of "-1"
    // is shown as "--".
    QTest::newRow("no frequency") << "Vox" << -1.0 << "-1"
                                  << "-1"
                                  << "KLV-Q7740(ZA1),7,Vox,,--/--,--";
    QTest::newRow("three decimals") << "Vox" << 470.1234 << "-1"
                                    << "-1"
                                    << "KLV-Q7740(ZA1),7,Vox,470.123 MHz,--/--,--";
    QTest::newRow("above 1000 MHz") << "Vox" << 1000.125 << "-1"
                                    << "-1"
                                    << "KLV-Q7740(ZA1),7,Vox,1000.125 MHz,--/--,--";
    QTest::newRow("comma") << "A,B" << -1.0 << "-1"
                           << "-1"
                           << "KLV-Q7740(ZA1),7,\"A,B\",,--/--,--";
    // A quote inside a cell is doubled and the cell enclosed in quotes, the usual CSV form.
    QTest::newRow("quote") << "A\"B" << -1.0 << "-1"
                           << "-1"
                           << "KLV-Q7740(ZA1),7,\"A\"\"B\",,--/--,--";
    // A spreadsheet would evaluate a cell that starts with "=" or "@"; the apostrophe in front
    // makes it plain text.
    QTest::newRow("formula") << "=1+2" << -1.0 << "-1"
                             << "-1"
                             << "KLV-Q7740(ZA1),7,'=1+2,,--/--,--";
    // The order matters: the apostrophe is added first and the quotes go round the result, so it
    // stays inside the cell.
    QTest::newRow("formula with comma") << "=SUM(A1,B1)" << -1.0 << "-1"
                                        << "-1"
                                        << "KLV-Q7740(ZA1),7,\"'=SUM(A1,B1)\",,--/--,--";
    QTest::newRow("at sign") << "@x" << -1.0 << "-1"
                             << "-1"
                             << "KLV-Q7740(ZA1),7,'@x,,--/--,--";
}

void TestChannelListReport::lines()
{
    QFETCH(QString, name);
    QFETCH(double, mhz);
    QFETCH(QString, group);
    QFETCH(QString, channel);
    QFETCH(QString, line);
    Channel record;
    record.setModelName("KLV-Q7740");
    record.setBandName("ZA1");
    record.setDeviceID(7);
    record.setChannelName(name);
    record.setFrequency(mhz);
    record.setGroup(group);
    record.setChannel(channel);
    record.setInclusionGroup("-1");
    QCOMPARE(ChannelListReport::channelLine(record), line);
}

void TestChannelListReport::file()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("report.csv");
    Channel record;
    record.setModelName("KLV-Q7740");
    record.setBandName("ZA1");
    record.setChannelName(QString::fromUtf8("Bühne"));
    record.setInclusionGroup("Band A");
    FileManager manager;
    // Without channels the report still holds its header, led by the UTF-8 byte order mark.
    QVERIFY(manager.exportChannelListReport(path, {}));
    QCOMPARE(FilesFixture::readBytes(path),
             QByteArray("\xEF\xBB\xBF") +
                 "Model(Band),Device ID,Channel Name,Frequency,Gr : Ch,Inclusion Group\n");
    QVERIFY(manager.exportChannelListReport(path, {&record}));
    const QByteArray bytes = FilesFixture::readBytes(path);
    // Frequency, group and channel were never set on this record and come out like the -1 values
    // above; the umlaut must arrive as UTF-8.
    QVERIFY(bytes.endsWith(QString::fromUtf8(",Bühne,,--/--,Band A\n").toUtf8()));
}

void TestChannelListReport::unwritableFile()
{
    expectFailureTrace(QStringLiteral("cannot open for writing: "));
    QTemporaryDir dir;
    FileManager manager;
    // The target lies below a regular file, so opening it must fail and the export must report
    // that.
    QVERIFY(!manager.exportChannelListReport(FilesFixture::unwritablePath(dir, "r.csv"), {}));
}

QTEST_GUILESS_MAIN(TestChannelListReport)
#include "tst_channellistreport.moc"
