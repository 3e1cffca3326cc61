/*
 * Checks the reading of spectrum traces on two levels. Single lines go straight to
 * SpectrumTextReader::parseLine(), which yields a frequency in Hz and a whole dBm level. Whole
 * files are written to a temporary folder and go through FileManager::importGraphOnUserScan(),
 * which fills two parallel lists and counts the lines it passes over. A bad line costs only
 * itself, but a file without one usable line is refused.
 */
#include "filemanager.h"
#include "fixture_files.h"
#include "spectrumtextreader.h"
#include "tests/support/expectedwarning.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Spectrum analyser text files: which lines become points, and the limits
// of the file.
class TestSpectrumText : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void files();
};

void TestSpectrumText::lines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("hz");
    QTest::addColumn<int>("dbm");

    // The level is cut towards zero, not rounded: -85.7 gives -85.
    QTest::newRow("blank separated") << "470.2 -85.7" << true << 470200000 << -85;
    QTest::newRow("minus only") << "470.2-85" << true << 470200000 << -85;
    QTest::newRow("tab") << "470.2\t-85" << true << 470200000 << -85;
    QTest::newRow("no sign") << "470.2 85" << false << 0 << 0;
    QTest::newRow("comma") << "470.2, -85" << false << 0 << 0;
    QTest::newRow("two minus") << "470.2 --85" << false << 0 << 0;
    QTest::newRow("150 MHz") << "150 -50" << true << 150000000 << -50;
    // 2000 MHz is 2000000000 Hz, which still fits a 32-bit int with its maximum of 2147483647. A
    // higher upper limit would soon need a wider type.
    QTest::newRow("2000 MHz") << "2000 -50" << true << 2000000000 << -50;
    QTest::newRow("149.99 MHz") << "149.99 -50" << false << 0 << 0;
    QTest::newRow("2000.01 MHz") << "2000.01 -50" << false << 0 << 0;
    QTest::newRow("-120") << "500 -120" << true << 500000000 << -120;
    // The fraction is dropped before the range is checked, so -120.9 counts as -120 and passes,
    // while -121 is refused.
    QTest::newRow("-120.9") << "500 -120.9" << true << 500000000 << -120;
    QTest::newRow("-20") << "500 -20" << true << 500000000 << -20;
    QTest::newRow("-121") << "500 -121" << false << 0 << 0;
    QTest::newRow("-19") << "500 -19" << false << 0 << 0;
}

void TestSpectrumText::lines()
{
    QFETCH(QString, line);
    QFETCH(bool, accepted);
    QFETCH(int, hz);
    QFETCH(int, dbm);
    int outHz = 0;
    int outDbm = 0;
    QCOMPARE(SpectrumTextReader::parseLine(line, outHz, outDbm), accepted);
    if (accepted) {
        QCOMPARE(outHz, hz);
        QCOMPARE(outDbm, dbm);
    }
}

void TestSpectrumText::files()
{
    expectFailureTrace(QStringLiteral("importGraphOnUserScan cannot open: "));
    expectFailureTrace(QStringLiteral("importGraphOnUserScan file too large: "));
    expectFailureTrace(QStringLiteral("importGraphOnUserScan file too large or holds a NUL byte: "));
    QTemporaryDir dir;
    FileManager manager;
    QList<int> frequencies;
    QList<int> levels;

    const QString good = dir.filePath("trace.txt");
    QVERIFY(FilesFixture::writeBytes(good, "Header line\r\n470.2 -85.7\r\n470.3, -80\r\n480 -60\n"));
    // Starts at -1, which no count can be, so a counter that was never written would show.
    int skipped = -1;
    QVERIFY(manager.importGraphOnUserScan(good, frequencies, levels, &skipped));
    QCOMPARE(frequencies, (QList<int>{470200000, 480000000}));
    QCOMPARE(levels, (QList<int>{-85, -60}));
    QCOMPARE(skipped, 2); // the header and the comma line are counted, never silent

    // A NUL byte would cut the text short: the file is refused.
    frequencies.clear();
    levels.clear();
    const QString withNul = dir.filePath("nul.txt");
    // The length is given because a plain C string would end at the NUL: 10 bytes, the NUL and 8
    // more make 19. The literal is split because "\0480" would be read as the octal escape \04
    // followed by "80".
    QVERIFY(FilesFixture::writeBytes(withNul, QByteArray("470.2 -85\n\0"
                                                         "480 -60\n",
                                                         19)));
    QVERIFY(!manager.importGraphOnUserScan(withNul, frequencies, levels));

    frequencies.clear();
    levels.clear();
    const QString nothing = dir.filePath("nothing.txt");
    QVERIFY(FilesFixture::writeBytes(nothing, "470.2 85\nfoo\n"));
    QVERIFY(!manager.importGraphOnUserScan(nothing, frequencies, levels));
    QVERIFY(!manager.importGraphOnUserScan(dir.filePath("missing.txt"), frequencies, levels));

    // Beyond the size limit nothing is read at all.
    const QString large = dir.filePath("large.txt");
    QFile file(large);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray line("470.2 -85\n");
    // One byte over the limit. The valid line written at the start would give a point if reading
    // began, so the empty lists show that it did not.
    QVERIFY(file.resize(FileManager::MaxOtherFileSize + 1));
    file.seek(0);
    file.write(line);
    file.close();
    QVERIFY(!manager.importGraphOnUserScan(large, frequencies, levels));
    QVERIFY(frequencies.isEmpty());
}

QTEST_GUILESS_MAIN(TestSpectrumText)
#include "tst_spectrumtext.moc"
