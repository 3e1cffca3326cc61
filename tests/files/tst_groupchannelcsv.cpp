/*
 * Checks that FileManager reads and writes group/channel tables correctly, feeding it JSON objects
 * and CSV files built here plus one bundled CSV resource. Most tests are table-driven: a data
 * function lists inputs with the expected verdict, and the matching test runs one import per row.
 * Two builders produce a valid, almost empty table, so a row changes just the detail it is about.
 * One FileManager and one scratch directory serve the whole run. Imported cells come back as heap
 * pointers that the tests delete.
 */
#include "cellelement.h"
#include "filemanager.h"
#include "fixture_files.h"
#include "tests/support/expectedwarning.h"

#include <QJsonArray>
#include <QtTest>

#include <memory>

// Group/channel tables: the JSON readers of both series and the CSV files.
class TestGroupChannelCsv : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void jsonShape_data();
    void jsonShape();
    void jsonFrequencies_data();
    void jsonFrequencies();

    void csvRoundTrip();
    void csvWritesWholeKhz();
    void csvRefused_data();
    void csvRefused();
    void builtInLarkTable();

private:
    static QJsonObject table(int groups, int channels, double khz = -1);
    // Frequencies are given as kHz text; the empty default leaves the first position unused like
    // the others.
    static QByteArray wrenCsv(int blocks, const QByteArray &firstFrequency = QByteArray());

    // Declared before m_files because members are destroyed in reverse order, so the FileManager
    // goes away while the temporary home still exists.
    std::unique_ptr<FilesFixture::TemporaryHome> m_home;
    std::unique_ptr<FileManager> m_files;
    QTemporaryDir m_dir;
};

void TestGroupChannelCsv::initTestCase()
{
    // The home comes first so that it is already in place when the FileManager is constructed.
    m_home = std::make_unique<FilesFixture::TemporaryHome>();
    m_files = std::make_unique<FileManager>();
    QVERIFY(m_dir.isValid());
}

namespace {
// The failure trace of a group/channel table the reader refuses.
void expectTableRefusal(bool lark)
{
    expectFailureTrace(lark ? QStringLiteral("importGroupChannelLarkFromJson: wrong or missing key ")
                            : QStringLiteral("importGroupChannelFromJson: wrong or missing key "));
}
} // namespace

// Only group 0, channel 0 receives khz; the remaining positions hold -1, the mark for an unused
// one. The enabled flags alternate 0, 1, 0 and are numbers, not booleans.
QJsonObject TestGroupChannelCsv::table(int groups, int channels, double khz)
{
    QJsonArray groupList;
    for (int g = 0; g < groups; ++g) {
        QJsonArray positions;
        for (int c = 0; c < channels; ++c)
            positions.append(QJsonObject{{"freq", g == 0 && c == 0 ? khz : -1}});
        groupList.append(QJsonObject{{"enabled", g % 2}, {"ch_list", positions}});
    }
    return QJsonObject{{"group_list", groupList}};
}

// The accepted shapes are exactly 17x40 for Lark and 10x60 for Wren. Neighbouring sizes are
// refused, so a table is neither padded nor cut to fit.
void TestGroupChannelCsv::jsonShape_data()
{
    QTest::addColumn<bool>("lark");
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("lark 17x40") << true << 17 << 40 << true;
    QTest::newRow("lark 16 groups") << true << 16 << 40 << false;
    QTest::newRow("lark 18 groups") << true << 18 << 40 << false;
    QTest::newRow("lark 39 channels") << true << 17 << 39 << false;
    QTest::newRow("lark 41 channels") << true << 17 << 41 << false;
    QTest::newRow("wren 10x60") << false << 10 << 60 << true;
    QTest::newRow("wren 9 groups") << false << 9 << 60 << false;
    QTest::newRow("wren 61 channels") << false << 10 << 61 << false;
}

void TestGroupChannelCsv::jsonShape()
{
    QFETCH(bool, lark);
    QFETCH(int, groups);
    QFETCH(int, channels);
    QFETCH(bool, accepted);
    QList<bool> enables;
    QList<CellElement *> first;
    QList<CellElement *> second;
    if (!accepted)
        expectTableRefusal(lark);
    const bool ok =
        lark ? m_files->importGroupChannelLarkFromJson(table(groups, channels), enables, first, second)
             : m_files->importGroupChannelFromJson(table(groups, channels), enables, first, second,
                                                   "KLV-Q7740_ZA1");
    QCOMPARE(ok, accepted);
    if (ok) {
        QCOMPARE(enables.size(), groups);
        // All positions hold -1, and an unused position must not produce a cell, whereas the
        // enable list still has one entry per group.
        QVERIFY(first.isEmpty());
    }
    qDeleteAll(first);
}

// Lark rows probe the inclusive limits of 150 and 2000 MHz. Wren rows depend on the band: 470100
// lies a whole 25 kHz below 470125 and so fails on range, while 470130 is inside but off the grid.
// Zero is refused, unlike -1.
void TestGroupChannelCsv::jsonFrequencies_data()
{
    QTest::addColumn<bool>("lark");
    QTest::addColumn<QString>("modelBand");
    QTest::addColumn<double>("khz");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("lark 150") << true << "" << 150000.0 << true;
    QTest::newRow("lark 2000") << true << "" << 2000000.0 << true;
    QTest::newRow("lark 149.999") << true << "" << 149999.0 << false;
    QTest::newRow("lark 0") << true << "" << 0.0 << false;
    QTest::newRow("wren 470.125") << false << "KLV-Q7740_ZA1" << 470125.0 << true;
    QTest::newRow("wren 470.1 outside") << false << "KLV-Q7740_ZA1" << 470100.0 << false;
    QTest::newRow("wren off grid") << false << "KLV-Q7740_ZA1" << 470130.0 << false;
    QTest::newRow("wren unknown band") << false << "KLV-Q7740_XX9" << 470125.0 << false;
    QTest::newRow("enabled as text") << false << "KLV-Q7740_ZA1" << -2.0 << false;
}

void TestGroupChannelCsv::jsonFrequencies()
{
    QFETCH(bool, lark);
    QFETCH(QString, modelBand);
    QFETCH(double, khz);
    QFETCH(bool, accepted);
    QJsonObject object = table(lark ? 17 : 10, lark ? 40 : 60, khz);
    // -2.0 selects the row where group 0 carries its flag as a string. Qt's JSON containers hand
    // out copies, so the changed group must be stored back into the array and the array back into
    // the object.
    if (khz == -2.0) {
        QJsonArray groups = object.value("group_list").toArray();
        QJsonObject group = groups.at(0).toObject();
        group.insert("enabled", "1");
        groups[0] = group;
        object.insert("group_list", groups);
    }
    QList<bool> enables;
    QList<CellElement *> first;
    QList<CellElement *> second;
    if (!accepted)
        expectTableRefusal(lark);
    const bool ok = lark ? m_files->importGroupChannelLarkFromJson(object, enables, first, second)
                         : m_files->importGroupChannelFromJson(object, enables, first, second, modelBand);
    QCOMPARE(ok, accepted);
    if (ok) {
        QCOMPARE(first.size(), 1);
        // JSON carries kHz and cells carry MHz: 470125 becomes 470.125.
        QCOMPARE(first.first()->freqValue(), khz / 1000.0);
    }
    qDeleteAll(first);
}

void TestGroupChannelCsv::csvRoundTrip()
{
    // A full Wren table on the band's grid.
    QList<bool> enables;
    QList<CellElement *> cells;
    for (int g = 0; g < 10; ++g)
        enables << (g % 3 != 0);
    for (int g = 0; g < 10; ++g) {
        // Each of the 600 positions gets its own frequency, from 470.125 up to 470.125 + 0.025 *
        // 599 = 485.1 MHz, so a swapped position would show.
        for (int c = 0; c < 60; ++c)
            cells << new CellElement(g, c, 470.125 + 0.025 * (g * 60 + c));
    }
    const QString path = m_dir.filePath("full.csv");
    QVERIFY(m_files->exportGroupChannelToCSV(path, enables, cells));
    // 1 header, 10 enable lines, 1 separator, 1 header and 60 * 10 frequency lines make 613.
    QCOMPARE(FilesFixture::readBytes(path).count('\n'), 613);

    QList<bool> readEnables;
    QList<CellElement *> readCells;
    QVERIFY(m_files->importGroupChannelFromCSV(path, readEnables, readCells, "KLV-Q7740_ZA1"));
    QCOMPARE(readEnables, enables);
    QCOMPARE(readCells.size(), cells.size());
    // Looked up by position because the file runs channel by channel while the cells were built
    // group by group; list order is not part of the check.
    QMap<QPair<int, int>, double> expected;
    for (const CellElement *cell : qAsConst(cells))
        expected.insert(qMakePair(cell->indexGroup(), cell->indexChannel()), cell->freqValue());
    for (const CellElement *cell : qAsConst(readCells)) {
        const auto key = qMakePair(cell->indexGroup(), cell->indexChannel());
        QVERIFY(expected.contains(key));
        QVERIFY(qAbs(expected.value(key) - cell->freqValue()) < 1e-9);
    }
    qDeleteAll(cells);
    qDeleteAll(readCells);
}

void TestGroupChannelCsv::csvWritesWholeKhz()
{
    // 1000.125 needs seven digits in kHz, which a default six-digit number format would lose.
    // 512.05 has no exact binary form but must still come out as 512050.
    CellElement high(0, 0, 1000.125);
    CellElement low(1, 0, 512.05);
    CellElement none(2, 0, -1.0);
    const QString path = m_dir.filePath("khz.csv");
    // The cells live on the stack, so the export must not take ownership. With one flag supplied
    // for ten groups, the others are written as 0.
    QVERIFY(m_files->exportGroupChannelToCSV(path, {true}, {&high, &low, &none}));
    const QList<QByteArray> lines = FilesFixture::readBytes(path).split('\n');
    QCOMPARE(lines.at(1), QByteArray("en1,1"));
    QCOMPARE(lines.at(2), QByteArray("en2,0"));
    QCOMPARE(lines.at(11), QByteArray());
    QCOMPARE(lines.at(13), QByteArray("gr1,1000125"));
    QCOMPARE(lines.at(14), QByteArray("gr2,512050"));
    QCOMPARE(lines.at(15), QByteArray("gr3,"));
}

// Each block is one channel, with a line for gr1 to gr10. The frequency lands in block 0 on gr1;
// zero blocks leave just the enable part and the second header.
QByteArray TestGroupChannelCsv::wrenCsv(int blocks, const QByteArray &firstFrequency)
{
    QByteArray text = "group,enable\n";
    for (int g = 1; g <= 10; ++g)
        text += "en" + QByteArray::number(g) + ",1\n";
    text += ",\ngroup,freq\n";
    for (int c = 0; c < blocks; ++c) {
        for (int g = 1; g <= 10; ++g)
            text += "gr" + QByteArray::number(g) + ',' + (c == 0 && g == 1 ? firstFrequency : QByteArray()) +
                    '\n';
    }
    return text;
}

void TestGroupChannelCsv::csvRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("complete") << wrenCsv(60) << true;
    QTest::newRow("complete with CRLF") << wrenCsv(60).replace("\n", "\r\n") << true;
    QTest::newRow("blank lines after the table") << wrenCsv(60) + "\n,\n\n" << true;
    // Text after the table (a second table) would be lost without a word.
    QTest::newRow("text after the table") << wrenCsv(60) + "junk\n" << false;
    QTest::newRow("second table") << wrenCsv(60) + wrenCsv(60) << false;
    // The explicit length of 5 is needed because a plain literal would end at the NUL.
    QTest::newRow("NUL byte") << wrenCsv(60).replace("gr1,", QByteArray("gr1\0,", 5)) << false;
    QTest::newRow("59 blocks (truncated)") << wrenCsv(59) << false;
    // Empty rows take 5 bytes, gr10 takes 6, so cutting 20 removes gr8 to gr10 and leaves only the
    // "g" of gr7.
    QTest::newRow("half a block missing") << wrenCsv(60).left(wrenCsv(60).size() - 20) << false;
    QTest::newRow("empty file") << QByteArray() << false;
    // The first comma directly followed by a newline is the separator line, so the text stops
    // after en10.
    QTest::newRow("ends after enables") << wrenCsv(0).left(wrenCsv(0).indexOf(",\n")) << false;
    QTest::newRow("spaces around header")
        << QByteArray(wrenCsv(60)).replace("group,enable", " group , enable ") << true;
    QTest::newRow("flag with space") << QByteArray(wrenCsv(60)).replace("en1,1", "en1, 1") << false;
    QTest::newRow("other separator") << QByteArray(wrenCsv(60)).replace(",\ngroup,freq", "x\ngroup,freq")
                                     << false;
    QTest::newRow("letters") << wrenCsv(60, "abc") << false;
    QTest::newRow("-1 is empty") << wrenCsv(60, "-1") << true;
    QTest::newRow("on grid") << wrenCsv(60, "470125") << true;
    QTest::newRow("off grid") << wrenCsv(60, "470130") << false;
    // 700125 is a multiple of 25 kHz above 470125, so only the band limit can refuse it.
    QTest::newRow("out of band") << wrenCsv(60, "700125") << false;
    QTest::newRow("wrong group order")
        << QByteArray(wrenCsv(60)).replace("gr1,\ngr2,", "gr2,\ngr1,") << false;
}

void TestGroupChannelCsv::csvRefused()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, accepted);
    // Each row overwrites the same file, so the rows do not depend on one another.
    const QString path = m_dir.filePath("case.csv");
    QVERIFY(FilesFixture::writeBytes(path, text));
    QList<bool> enables;
    QList<CellElement *> cells;
    QCOMPARE(m_files->importGroupChannelFromCSV(path, enables, cells, "KLV-Q7740_ZA1"), accepted);
    qDeleteAll(cells);
}

// Pins the bundled table's content: 17 enabled groups and 120 cells. Editing that resource means
// updating these numbers.
void TestGroupChannelCsv::builtInLarkTable()
{
    QList<bool> enables;
    QList<CellElement *> cells;
    QList<CellElement *> second;
    QVERIFY(m_files->importGroupChannelLarkFromCSV(":/data/Group Channel List Seri Lark.csv", enables, cells,
                                                   second));
    QCOMPARE(enables, QVector<bool>(17, true).toList());
    QCOMPARE(cells.size(), 120);
    QSet<QPair<int, int>> positions;
    for (const CellElement *cell : qAsConst(cells)) {
        QVERIFY(FileManager::isValidFreq(cell->freqValue(), "KLV-QD6630_VE1"));
        QVERIFY(cell->indexGroup() < 17 && cell->indexChannel() < 40);
        positions.insert(qMakePair(cell->indexGroup(), cell->indexChannel()));
    }
    // Two cells sharing a position would collapse in the set and bring its size below 120.
    QCOMPARE(positions.size(), 120);
    const QByteArray bytes = FilesFixture::readBytes(":/data/Group Channel List Seri Lark.csv");
    // Equal counts mean that no line ends in a bare newline.
    QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
    qDeleteAll(cells);
}

// Runs on a QCoreApplication, so no display is required. The moc include below is needed because
// the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestGroupChannelCsv)
#include "tst_groupchannelcsv.moc"
