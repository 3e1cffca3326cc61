/*
 * Checks the text protocol of the command connection in both directions: how CommandModel builds a
 * request line, takes a received line apart and splits its values, and how LineFramer cuts a byte
 * stream into lines. Most tests are tables, where a _data slot fills rows and the slot of the same
 * name fetches one row at a time and compares it. Requests and replies share one quoting rule, so
 * one test feeds built lines back through the parser. The framer tests instead keep one framer
 * across several appends, because what it holds between reads is what they check.
 */
#include "commandmodel.h"
#include "lineframer.h"

#include <QtTest>

// Qt Test finds the tests through the private slots and runs them in the order declared here. A
// function named like a test with _data added is not a test itself; it runs first to supply that
// test's rows. A new test has to be declared as a private slot, or it is never run.
class TestCommandModel : public QObject
{
    Q_OBJECT

private slots:
    void buildRequest_data();
    void buildRequest();
    void buildRequest_refusesForeignWords();
    void buildRequest_neverTwoLines();
    void parseLine_data();
    void parseLine();
    void splitValues_data();
    void splitValues();
    void splitLines();
    void lineFramer_overlongLinesDiscarded();
    void lineFramer_splitAcrossReads();
    void lineFramer_linearTime_data();
    void lineFramer_linearTime();
};

void TestCommandModel::buildRequest_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QByteArray>("expected");

    // Without values the word is followed directly by the CR, with no space between them.
    QTest::newRow("no values") << "gprmi" << QStringList() << QByteArray("0000 00 gprmi\r");
    // Empty values still get their commas, as the position of a value carries its meaning: four
    // values give three commas even when the last two are empty.
    QTest::newRow("empty values kept")
        << "sprrx" << QStringList{"1", "512100000", "", ""} << QByteArray("0000 00 sprrx 1,512100000,,\r");
    QTest::newRow("quoted name kept with padding")
        << "sprch" << QStringList{"1", "\"Vox  1  \"", "0"} << QByteArray("0000 00 sprch 1,\"Vox  1  \",0\r");
    QTest::newRow("CR and LF removed")
        << "snmlb" << QStringList{"AB\r\nC"} << QByteArray("0000 00 snmlb ABC\r");
    QTest::newRow("other control characters removed")
        << "snmlb" << QStringList{QString::fromLatin1("A\x01\tB\x7f")} << QByteArray("0000 00 snmlb AB\r");
    QTest::newRow("stray quote removed")
        << "snmlb" << QStringList{"Lab\"el"} << QByteArray("0000 00 snmlb Label\r");
    QTest::newRow("unbalanced leading quote removed")
        << "snmlb" << QStringList{"\"Label"} << QByteArray("0000 00 snmlb Label\r");
    // A bare comma would read back as two values, so the builder adds the quotes itself. Quotes
    // are kept only as a pair around the whole value; the rows above and below show single and
    // inner ones dropped.
    QTest::newRow("comma gets quoted")
        << "snmlb" << QStringList{"A,B"} << QByteArray("0000 00 snmlb \"A,B\"\r");
    QTest::newRow("inner quote of quoted value removed")
        << "sprch" << QStringList{"\"a\"b\""} << QByteArray("0000 00 sprch \"ab\"\r");
    QTest::newRow("utf-8") << "snmlb" << QStringList{QString::fromUtf8("Büh")}
                           << QByteArray("0000 00 snmlb B\xc3\xbch\r");
}

void TestCommandModel::buildRequest()
{
    QFETCH(QString, word);
    QFETCH(QStringList, values);
    QFETCH(QByteArray, expected);
    QCOMPARE(CommandModel::buildRequest(word, values), expected);
}

// Words are refused where values are cleaned: a word with a CR in it gives an empty result, not a
// shortened word. Callers see a refusal only as an empty byte array.
void TestCommandModel::buildRequest_refusesForeignWords()
{
    QVERIFY(CommandModel::buildRequest(QStringLiteral("narlv"), {}).isEmpty());
    QVERIFY(CommandModel::buildRequest(QStringLiteral("rrbot\r0000"), {}).isEmpty());
    QVERIFY(CommandModel::buildRequest(QString(), {}).isEmpty());
}

void TestCommandModel::buildRequest_neverTwoLines()
{
    // Each text tries to end the line early, in the open, inside quotes or between two quotes.
    // Whatever is left after cleaning has to stay one value between "1" and "0".
    const QStringList attacks{"\r0000 00 rrbot", "\"x\r0000 00 rrbot\"", "\n", "a\"\r\"b", "\"\r"};
    for (const QString &attack : attacks) {
        const QByteArray line = CommandModel::buildRequest(QStringLiteral("sprch"), {"1", attack, "0"});
        QCOMPARE(line.count('\r'), 1);
        QCOMPARE(line.count('\n'), 0);
        QVERIFY(line.endsWith('\r'));
        bool ok = false;
        const CommandModel::Line parsed = CommandModel::parseLine(line);
        // The header "0000 00 " takes 8 bytes, the word 5 and the space 1, so the values start at
        // byte 14. Taking 15 off the size also leaves out the closing CR. A word of another length
        // would need other numbers.
        CommandModel::splitValues(QString::fromUtf8(line.mid(14, line.size() - 15)), &ok);
        QVERIFY2(ok, line.constData());
        QCOMPARE(parsed.values.size(), 3);
    }
}

void TestCommandModel::parseLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("values");

    const int answer = int(CommandModel::ReplyType::Answer);
    const int ack = int(CommandModel::ReplyType::Ack);
    const int nak = int(CommandModel::ReplyType::Nak);

    QTest::newRow("ack") << QByteArray("0000 00 sprrx ACK\r") << true << "sprrx" << ack << ""
                         << QStringList();
    QTest::newRow("nak with code") << QByteArray("0000 00 sprrx NAK 04") << true << "sprrx" << nak << "04"
                                   << QStringList();
    QTest::newRow("nak without code")
        << QByteArray("sprrx NAK") << true << "sprrx" << nak << "" << QStringList();
    QTest::newRow("answer without header") << QByteArray("gprrx 1,512100000,00,00\r\n") << true << "gprrx"
                                           << answer << "" << QStringList{"1", "512100000", "00", "00"};
    // The header may be missing, or be one or two fields; the row with three fields below is
    // refused.
    QTest::newRow("only the short header field")
        << QByteArray("00 gilog 1") << true << "gilog" << answer << "" << QStringList{"1"};
    // The comma inside the quotes does not split, the two trailing spaces stay, and the quotes
    // themselves are gone from the parsed value.
    QTest::newRow("quoted name verbatim") << QByteArray("0000 00 gprch 1,\"Vo, x  \",0") << true << "gprch"
                                          << answer << "" << QStringList{"1", "Vo, x  ", "0"};
    QTest::newRow("no values") << QByteArray("0000 00 nrbot") << true << "nrbot" << answer << ""
                               << QStringList();
    QTest::newRow("upper-case word refused")
        << QByteArray("0000 00 GPRMI 1") << false << "" << answer << "" << QStringList();
    QTest::newRow("header only") << QByteArray("0000 00") << false << "" << answer << "" << QStringList();
    QTest::newRow("empty") << QByteArray("\r") << false << "" << answer << "" << QStringList();
    QTest::newRow("three header fields")
        << QByteArray("0000 00 00 gprmi") << false << "" << answer << "" << QStringList();
}

void TestCommandModel::parseLine()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, valid);
    QFETCH(QString, word);
    QFETCH(int, type);
    QFETCH(QString, code);
    QFETCH(QStringList, values);

    const CommandModel::Line parsed = CommandModel::parseLine(line);
    QCOMPARE(parsed.valid, valid);
    // Rows of refused lines hold only fillers in the remaining columns, so nothing but the valid
    // flag is compared for them.
    if (!valid)
        return;
    QCOMPARE(parsed.word, word);
    // wordOf reads the word from the raw line on its own and has to agree with the full parse.
    QCOMPARE(CommandModel::wordOf(line), word);
    QCOMPARE(int(parsed.type), type);
    QCOMPARE(parsed.nakCode, code);
    QCOMPARE(QStringList(parsed.values), values);
}

void TestCommandModel::splitValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<bool>("ok");

    QTest::newRow("empty") << "" << QStringList() << true;
    QTest::newRow("empty values") << "1,,3,5" << QStringList{"1", "", "3", "5"} << true;
    QTest::newRow("trailing empty") << "1," << QStringList{"1", ""} << true;
    QTest::newRow("unquoted trimmed") << " a , b " << QStringList{"a", "b"} << true;
    QTest::newRow("quoted kept verbatim") << "\" a \",b" << QStringList{" a ", "b"} << true;
    QTest::newRow("quoted comma") << "\"a,b\",c" << QStringList{"a,b", "c"} << true;
    QTest::newRow("empty quoted") << "\"\"" << QStringList{""} << true;
    // On bad quoting the values are still returned, with their quotes left in, and only ok tells
    // of the fault. A comma after an open quote does not split, so the whole text stays one value.
    QTest::newRow("unbalanced") << "\"abc,d" << QStringList{"\"abc,d"} << false;
    QTest::newRow("stray quote") << "ab\"c,d\"" << QStringList{"ab\"c,d\""} << false;
    QTest::newRow("blank values") << "1,  ,\t,2" << QStringList{"1", "", "", "2"} << true;
    QTest::newRow("only commas") << ",," << QStringList{"", "", ""} << true;
    QTest::newRow("quoted value padded outside") << "  \"x y\"  , 2" << QStringList{"x y", "2"} << true;
    QTest::newRow("a quote inside quotes opens them again")
        << "\"a\"b\",c" << QStringList{"\"a\"b\",c"} << false;
    // The second quote closes the first, so the comma between them is kept and the one after d
    // splits: two values, yet ok is false because the quotes do not enclose the whole value.
    QTest::newRow("quotes closed mid value") << "a\"b,c\"d,e" << QStringList{"a\"b,c\"d", "e"} << false;
    QTest::newRow("lone quote") << "1,\",2" << QStringList{"1", "\",2"} << false;
    QTest::newRow("non-Latin text") << QString::fromUtf8("\"Bühne 2\",ü ")
                                    << QStringList{QString::fromUtf8("Bühne 2"), QString::fromUtf8("ü")}
                                    << true;
    QTest::newRow("level line") << "1,1,12,13,-40,9,-52,1,0,0,0,0,0,0,0,0,,0,1,1,1,0,1,2,3,1,4,,"
                                << QStringList{"1", "1", "12", "13", "-40", "9", "-52", "1", "0", "0",
                                               "0", "0", "0",  "0",  "0",   "0", "",    "0", "1", "1",
                                               "1", "0", "1",  "2",  "3",   "1", "4",   "",  ""}
                                << true;
    // Numbers keep the very text the device sent, whatever their spelling.
    QTest::newRow("numbers as sent") << "0,-0,00,007,+5,-255,255,-256,256,1000,-1,5a,-,9999,12345,\"42\", 7 "
                                     << QStringList{"0",   "-0",   "00",    "007",  "+5", "-255",
                                                    "255", "-256", "256",   "1000", "-1", "5a",
                                                    "-",   "9999", "12345", "42",   "7"}
                                     << true;
}

void TestCommandModel::splitValues()
{
    QFETCH(QString, text);
    QFETCH(QStringList, values);
    QFETCH(bool, ok);
    // Starts as the opposite of the expected result, so the check fails if splitValues leaves the
    // flag unwritten, on success as well as on failure.
    bool parsedOk = !ok;
    QCOMPARE(QStringList(CommandModel::splitValues(text, &parsedOk)), values);
    QCOMPARE(parsedOk, ok);
}

void TestCommandModel::splitLines()
{
    // Starts at a count that cannot occur, so splitLines has to write it.
    int discarded = -1;
    const QByteArray overlong(CommandModel::MaxLineBytes + 1, 'a');
    // The empty lines made by CR LF pairs are skipped without being counted as discarded. The line
    // one byte over the limit is dropped and counted, and the last line is returned although no
    // terminator follows it.
    const QList<QByteArray> lines =
        CommandModel::splitLines("npwst 1\rnbatt 1,2,3\r\n\r\n" + overlong + "\rnrbot 1,2", &discarded);
    QCOMPARE(lines, (QList<QByteArray>{"npwst 1", "nbatt 1,2,3", "nrbot 1,2"}));
    QCOMPARE(discarded, 1);
}

void TestCommandModel::lineFramer_overlongLinesDiscarded()
{
    LineFramer framer(16);
    QByteArray line;
    framer.append(QByteArray(40, 'x'));
    QVERIFY(!framer.takeLine(line));
    // The 40 y continue the line begun by the 40 x, so up to the CR this is one overlong line and
    // counts once. The line after it must come out whole.
    framer.append(QByteArray(40, 'y') + "\rgilog 1\r");
    QVERIFY(framer.takeLine(line));
    QCOMPARE(line, QByteArray("gilog 1"));
    QVERIFY(!framer.takeLine(line));
    QCOMPARE(framer.discardedCount(), 1);

    // 17 bytes are just one over the limit of 16. The count adds up over the life of the framer,
    // so it is now 2.
    framer.append(QByteArray(17, 'z') + "\rsilog ACK\r");
    QVERIFY(framer.takeLine(line));
    QCOMPARE(line, QByteArray("silog ACK"));
    QCOMPARE(framer.discardedCount(), 2);
}

void TestCommandModel::lineFramer_linearTime_data()
{
    QTest::addColumn<int>("readBytes");
    QTest::newRow("one 8 MB read") << 8 * 1024 * 1024;
    QTest::newRow("64 KiB reads") << 64 * 1024;
    QTest::newRow("1 KiB reads") << 1024;
}

void TestCommandModel::lineFramer_linearTime()
{
    // A peer flooding the command port: 8 MB of reply lines are framed in
    // time proportional to their size.
    QFETCH(int, readBytes);
    const QByteArray oneLine("0000 00 gprrx 1,470125000,1,1\r\n");
    QByteArray stream;
    stream.reserve(8 * 1024 * 1024 + oneLine.size());
    while (stream.size() < 8 * 1024 * 1024)
        stream += oneLine;
    // The stream holds whole lines only, so the division is exact: lines of 31 bytes pass 8388608
    // at the 270601st, which gives 8388631 bytes.
    const int expected = stream.size() / oneLine.size();

    LineFramer framer(CommandModel::MaxLineBytes);
    QElapsedTimer clock;
    clock.start();
    int count = 0;
    QByteArray line;
    // The last read is shorter, as mid stops at the end of the stream; even the 8 MB row needs a
    // second read for the last 23 bytes. 1024 is 33 * 31 + 1, so with 1 KiB reads the cut moves on
    // by one byte of the line each time and also falls between CR and LF.
    for (int offset = 0; offset < stream.size(); offset += readBytes) {
        framer.append(stream.mid(offset, readBytes));
        while (framer.takeLine(line))
            ++count;
    }
    const qint64 ms = clock.elapsed();
    QCOMPARE(count, expected);
    // The last takeLine call returned false, so this also requires that a failed call leaves the
    // earlier line in place.
    QCOMPARE(line, oneLine.trimmed());
    QCOMPARE(framer.pendingBytes(), 0);
    // About 0.2 s on an idle machine; the quadratic framer took over a
    // minute. The bound leaves room for a loaded CI machine.
    QVERIFY2(ms < 5000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
}

void TestCommandModel::lineFramer_splitAcrossReads()
{
    LineFramer framer(CommandModel::MaxLineBytes);
    QByteArray line;
    framer.append("0000 00 gprr");
    QVERIFY(!framer.takeLine(line));
    framer.append("x 1,2\r\n0000 00 gi");
    QVERIFY(framer.takeLine(line));
    QCOMPARE(line, QByteArray("0000 00 gprrx 1,2"));
    QVERIFY(!framer.takeLine(line));
    // A bare LF ends a line as well, while the CR LF above gave one line and no empty one after
    // it.
    framer.append("log 0\n");
    QVERIFY(framer.takeLine(line));
    QCOMPARE(line, QByteArray("0000 00 gilog 0"));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file has to be included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCommandModel)
#include "tst_commandmodel.moc"
