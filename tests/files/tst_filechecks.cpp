// File kinds and result codes: the common checks of every import, the
// frequency and step checks, and the writers.

#include "fixture_files.h"

#include "filemanager.h"
#include "jsonlayoutstripper.h"
#include "tests/support/expectedwarning.h"

#include <QFile>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace FilesFixture;

namespace {
// Marks a row whose file must not exist. It is compared by content, so it has to differ from any
// real test content, and an empty array could not take its place: that stands for a file that
// exists and is empty.
const QByteArray NotCreated = QByteArrayLiteral("\x01not-created");

QByteArray projectWithKeys(const QStringList &keys)
{
    // The keys "a" and "b" give {"a": {},"b": {}}. The keys are written without escaping, so they
    // must not hold quotes or backslashes. The text ends with the closing brace, and a test below
    // relies on this to insert more members just before it.
    QByteArray text = "{";
    for (int i = 0; i < keys.size(); ++i)
        text += (i ? ",\"" : "\"") + keys.at(i).toUtf8() + "\": {}";
    return text + "}";
}

// The trace of a file the reader refuses before its content is looked at,
// told by the code of the refusal; none for a file read and refused for its
// content, or for an id without a reader.
QString readerRefusalTrace(int code, const QString &path, const QByteArray &content)
{
    // The order of the cases does not matter, but the code for bad data has two sources: a NUL
    // byte is traced by the reader, while other bad content yields an empty text here and takes
    // its trace from the row.
    switch (code) {
    case FileManager::fileWrongExtension:
        return QStringLiteral("wrong extension: ") + path;
    case FileManager::fileErrorOpen:
        return QStringLiteral("cannot open: ") + path;
    case FileManager::fileErrorEmpty:
        return QStringLiteral("file is empty: ") + path;
    case FileManager::fileErrorData:
        return content.contains('\0') ? QStringLiteral("holds a NUL byte: ") + path : QString();
    default:
        return QString();
    }
}

// Whether text and its stripped layout parse alike: both to the same
// document, or both refused; and the stripped text holds no more layout.
QString strippedUnlike(const QByteArray &text)
{
    // The stripper works in place, so it gets a copy; the original is still needed for the
    // comparison. The function returns an empty text when all is alike and otherwise says what
    // differs, which the callers show as the failure message.
    QByteArray stripped = text;
    if (!FileManager::stripJsonLayout(stripped, FileManager::MaxOtherContainers))
        return QStringLiteral("refused as too many containers");
    QJsonParseError before;
    QJsonParseError after;
    QJsonDocument original;
    QJsonDocument parsed;
    {
#if defined(__SANITIZE_ADDRESS__)
        // Qt's parser leaks part of what it had built for some malformed
        // texts (a few hundred bytes each): not this program's memory.
        __lsan::ScopedDisabler qtParserLeaks;
#endif
        // The inner braces keep the leak suppression to these two parses. A leak in the stripper
        // or in the rest of the function is still reported.
        original = QJsonDocument::fromJson(text, &before);
        parsed = QJsonDocument::fromJson(stripped, &after);
    }
    // Only success or failure is compared, not the kind or position of the error, because
    // stripping moves the offsets. When both texts are refused, both documents are null and
    // therefore equal.
    const bool wasRead = before.error == QJsonParseError::NoError;
    const bool isRead = after.error == QJsonParseError::NoError;
    if (wasRead != isRead)
        return QStringLiteral("read before: %1, after: %2 (%3)")
            .arg(wasRead)
            .arg(isRead)
            .arg(QString::fromUtf8(stripped));
    if (original != parsed)
        return QStringLiteral("another document: ") + QString::fromUtf8(stripped);
    // Stripping has to be stable: a second pass over the result must find nothing more to remove.
    QByteArray again = stripped;
    FileManager::stripJsonLayout(again, FileManager::MaxOtherContainers);
    if (again != stripped)
        return QStringLiteral("stripped again: ") + QString::fromUtf8(again);
    if (stripped.size() > text.size())
        return QStringLiteral("grew: ") + QString::fromUtf8(stripped);
    // Read a piece at a time, cut anywhere (a string, a run of layout or an
    // escape across two pieces), the text strips to the same bytes.
    for (const int piece : {1, 2, 3, 7}) {
        // The stripper remembers where it stands between calls, for instance inside a string, so
        // each piece size needs a new one. It is given the size of the whole text at the start,
        // before it has seen any of it.
        JsonLayoutStripper stripper(text.size(), FileManager::MaxOtherContainers,
                                    FileManager::MinParsedBytesBudget);
        // The buffer holds the full text and one byte more, so it is never empty, even for an
        // empty text.
        QByteArray pieces(text.size() + 1, '\0');
        for (int at = 0; at < text.size(); at += piece) {
            // Each call writes right after the output of the calls before it. The last piece is
            // cut to what is left: a text of 10 bytes in pieces of 3 starts pieces at 0, 3, 6 and
            // 9, and the last has one byte. A negative result means refusal.
            const qint64 written = stripper.strip(text.constData() + at, qMin(piece, text.size() - at),
                                                  pieces.data() + stripper.written());
            if (written < 0)
                return QStringLiteral("refused in pieces of %1").arg(piece);
        }
        // The end has to be announced separately, after the last piece, and can still bring a
        // refusal.
        if (!stripper.finish())
            return QStringLiteral("refused at the end in pieces of %1").arg(piece);
        // The buffer was made for the longest possible output. Without the cut, the zero bytes
        // left at its end would make the comparison fail.
        pieces.truncate(int(stripper.written()));
        if (pieces != stripped)
            return QStringLiteral("in pieces of %1: %2").arg(piece).arg(QString::fromUtf8(pieces));
    }
    return QString();
}

// A random JSON value written with random layout between its tokens.
QByteArray randomJson(QRandomGenerator &random, int depth)
{
    // Two of the eight entries are empty, so on average a quarter of the gaps hold no layout at
    // all. Mixing tight and loose text in one document tests the change between them.
    static const QByteArray Layout[] = {"", "", " ", "\n", "\t", "\r\n", "    ", "\n        "};
    const auto layout = [&random] {
        return Layout[random.bounded(int(std::size(Layout)))];
    };
    const auto text = [&random] {
        // Strings are built from what could mislead a stripper: brackets, commas, colons, blanks,
        // and escaped quotes and backslashes. Each piece is complete in itself, so any sequence of
        // them is still a valid JSON string.
        static const QByteArray Pieces[] = {"a", " ", "\\\\", "\\\"", "{",       "[",
                                            "]", ",", ":",    "\\n",  "\\u0041", "\xc3\xa9"};
        QByteArray out = "\"";
        for (int i = random.bounded(6); i > 0; --i)
            out += Pieces[random.bounded(int(std::size(Pieces)))];
        return out + "\"";
    };
    // This ends the recursion. Down to depth 3 all five forms can be chosen; deeper, just the
    // first three, which hold no further values. A container at depth 3 can thus have members at
    // depth 4, and nothing lies below those.
    switch (depth > 3 ? random.bounded(3) : random.bounded(5)) {
    case 0:
        return text();
    case 1: {
        static const QByteArray Scalars[] = {"0", "-12", "3.5e-2", "true", "false", "null", "1E+3"};
        return Scalars[random.bounded(int(std::size(Scalars)))];
    }
    case 2:
        return "[]";
    case 3: {
        QByteArray out = "[" + layout();
        // The count runs down to zero inclusive, so there are one to four elements. The comma is
        // written while i is not 0, which leaves the last element without one.
        for (int i = random.bounded(4); i >= 0; --i)
            out += randomJson(random, depth + 1) + layout() + (i ? "," + layout() : QByteArray());
        return out + "]";
    }
    default: {
        QByteArray out = "{" + layout();
        // Keys come from the same random texts as the values, so they can be empty or repeated
        // within an object. The original and the stripped text must then still give equal
        // documents.
        for (int i = random.bounded(4); i >= 0; --i)
            out += text() + layout() + ":" + layout() + randomJson(random, depth + 1) + layout() +
                   (i ? "," + layout() : QByteArray());
        return out + "}";
    }
    }
}

// The ten sections a project is tested with. They are enough for a project file to be accepted,
// and the rows below remove one at a time to show that it is then refused.
const QStringList ProjectKeys = {
    "system_info", "device_list_info", "channel_list_info", "tv_channel_setting", "exclusions",
    "inclusions",  "user_scan",        "frequency_plan",    "monitor_window",     "app_setting"};
} // namespace

// Tests that touch the disk work in a QTemporaryDir of their own, and those that watch signals
// attach a QSignalSpy to a local FileManager before the call, so no test depends on files or
// signals of another. The temporary home is the one thing they share.
class TestFileChecks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void checkCorrectImportFile_data();
    void checkCorrectImportFile();
    void oversizedFilesAreRefused_data();
    void oversizedFilesAreRefused();
    void fileOfTinyObjectsIsRefusedUnparsed_data();
    void fileOfTinyObjectsIsRefusedUnparsed();
    void layoutStrippedParsesAlike_data();
    void layoutStrippedParsesAlike();
    void layoutStrippedAtRandom();
    void extensionOf_data();
    void extensionOf();

    void isValidFreq_data();
    void isValidFreq();
    void isValidStep_data();
    void isValidStep();

    void writeReplacesWholeFile();
    void writeToUnwritableFolderFails();
    void failedWriteKeepsPreviousFile();
    void pathWithNulIsRefused();

private:
    // Created in initTestCase and deleted in cleanupTestCase, which Qt Test runs before the first
    // test and after the last.
    FilesFixture::TemporaryHome *m_home = nullptr;
};

void TestFileChecks::initTestCase()
{
    m_home = new TemporaryHome();
}

void TestFileChecks::cleanupTestCase()
{
    delete m_home;
}

void TestFileChecks::checkCorrectImportFile_data()
{
    QTest::addColumn<int>("fileId");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("code"); // 0: accepted, no signal
    // The trace of a file refused for its content ({path}: the file's path);
    // empty: the reader's own refusal (readerRefusalTrace) or none.
    QTest::addColumn<QString>("contentRefusal");

    // The extension is tested before the file is touched: a missing file with
    // a wrong extension still gives 4, not 1.
    QTest::newRow("no extension") << 4 << "exclusions" << NotCreated << 4 << "";
    // The name ends in a dot, so its extension is an empty text, which matches no kind of file.
    QTest::newRow("trailing dot") << 4 << "exclusions." << NotCreated << 4 << "";
    QTest::newRow("project as json") << 10 << "site.json" << NotCreated << 4 << "";
    QTest::newRow("json as project") << 3 << "tv.splproj" << NotCreated << 4 << "";
    QTest::newRow("csv as json") << 8 << "groups.json" << NotCreated << 4 << "";

    QTest::newRow("missing json") << 4 << "missing.json" << NotCreated << 1 << "";
    QTest::newRow("missing project") << 10 << "missing.splproj" << NotCreated << 1 << "";
    QTest::newRow("missing csv") << 8 << "missing.csv" << NotCreated << 1 << "";
    // An upper-case extension gets past the extension test: the result is 1 for the missing file,
    // not 4.
    QTest::newRow("upper-case JSON missing") << 2 << "devices.JSON" << NotCreated << 1 << "";

    QTest::newRow("empty json") << 6 << "scan.json" << QByteArray() << 2 << "";
    QTest::newRow("empty project") << 10 << "site.splproj" << QByteArray() << 2 << "";
    QTest::newRow("empty csv") << 8 << "groups.csv" << QByteArray() << 2 << "";
    // A lone line break is content, so the file does not count as empty. This check also does not
    // ask for any groups in it.
    QTest::newRow("csv of one line break") << 8 << "groups.csv" << QByteArray("\n") << 0 << "";

    QTest::newRow("json array") << 4 << "ex.json" << QByteArray("[]") << 5 << "not a JSON object: {path}";
    QTest::newRow("not json") << 3 << "tv.json" << QByteArray("hello") << 5 << "not a JSON object: {path}";
    QTest::newRow("wrong top-level key")
        << 5 << "in.json" << QByteArray(R"({"exclusions": {}})") << 5 << "missing key inclusions: {path}";
    QTest::newRow("key nested, not top-level")
        << 7 << "walk.json" << QByteArray(R"({"data": {"walk_test_result": {}}})") << 5
        << "missing key walk_test_result: {path}";

    // Ids 0 and 1 accept the same content, a top-level "model_profile" list.
    QTest::newRow("id 0") << 0 << "m.json" << QByteArray(R"({"model_profile": []})") << 0 << "";
    QTest::newRow("id 1") << 1 << "m.json" << QByteArray(R"({"model_profile": []})") << 0 << "";
    QTest::newRow("id 2") << 2 << "d.json" << QByteArray(R"({"device_list_info": {"device_list": []}})") << 0
                          << "";
    QTest::newRow("id 3") << 3 << "t.json" << QByteArray(R"({"tv_channel_setting": []})") << 0 << "";
    QTest::newRow("id 4") << 4 << "e.json" << QByteArray(R"({"exclusions": {"ex_band_list": []}})") << 0
                          << "";
    QTest::newRow("id 5") << 5 << "i.json" << QByteArray(R"({"inclusions": {"in_band_list": []}})") << 0
                          << "";
    QTest::newRow("id 6") << 6 << "u.json" << QByteArray(R"({"user_scan": {}})") << 0 << "";
    QTest::newRow("id 7") << 7 << "w.json" << QByteArray(R"({"walk_test_result": {"test_result_list": []}})")
                          << 0 << "";
    // A name keeps the case it was typed in: every kind opens in any case.
    QTest::newRow("id 2 upper-case") << 2 << "d.JSON"
                                     << QByteArray(R"({"device_list_info": {"device_list": []}})") << 0 << "";
    QTest::newRow("id 4 mixed-case") << 4 << "e.Json" << QByteArray(R"({"exclusions": {"ex_band_list": []}})")
                                     << 0 << "";
    QTest::newRow("csv upper-case") << 8 << "groups.CSV" << QByteArray("\n") << 0 << "";
    QTest::newRow("project upper-case") << 10 << "site.SPLPROJ" << QByteArray() << 2 << "";
    QTest::newRow("json with CRLF") << 4 << "e.json"
                                    << QByteArray("{\r\n\"exclusions\": {\"ex_band_list\": []}\r\n}\r\n") << 0
                                    << "";

    // A single file without the list it exists for (or with another type in
    // its place) would import nothing while reporting success.
    QTest::newRow("model profile not a list") << 0 << "m.json" << QByteArray(R"({"model_profile": 1})") << 5
                                              << "list missing or no array: model_profile: {path}";
    QTest::newRow("device file without list") << 2 << "d.json" << QByteArray(R"({"device_list_info": {}})")
                                              << 5 << "list missing or no array: device_list: {path}";
    QTest::newRow("device list an object")
        << 2 << "d.json" << QByteArray(R"({"device_list_info": {"device_list": {}}})") << 5
        << "list missing or no array: device_list: {path}";
    QTest::newRow("TV settings an object") << 3 << "t.json" << QByteArray(R"({"tv_channel_setting": {}})")
                                           << 5 << "list missing or no array: tv_channel_setting: {path}";
    QTest::newRow("exclusions without list") << 4 << "e.json" << QByteArray(R"({"exclusions": {}})") << 5
                                             << "list missing or no array: ex_band_list: {path}";
    QTest::newRow("exclusions list a number")
        << 4 << "e.json" << QByteArray(R"({"exclusions": {"ex_band_list": 3}})") << 5
        << "list missing or no array: ex_band_list: {path}";
    QTest::newRow("inclusions an array") << 5 << "i.json" << QByteArray(R"({"inclusions": []})") << 5
                                         << "section is no object: inclusions: {path}";
    QTest::newRow("walk test without list") << 7 << "w.json" << QByteArray(R"({"walk_test_result": {}})") << 5
                                            << "list missing or no array: test_result_list: {path}";

    // A NUL byte would silently end the text every conversion sees.
    QTest::newRow("json with NUL byte")
        << 4 << "e.json" << QByteArray("{\"exclusions\": {\"ex_band_list\": []}}\0{}", 39) << 5 << "";
    QTest::newRow("project with NUL byte")
        << 10 << "p.splproj" << projectWithKeys(ProjectKeys) + QByteArray(1, '\0') << 5 << "";
    // The length is given because the text would otherwise end at the NUL: 12 characters, a line
    // break and the NUL make 14. Without it the row would hold an ordinary CSV file and be
    // accepted.
    QTest::newRow("csv with NUL byte") << 8 << "g.csv" << QByteArray("group,enable\n\0", 14) << 5 << "";

    // These ids are refused with code 3 whatever the content, and no trace is expected. The last
    // of the three rows has content with a known key and a negative id, which must not be taken
    // for any kind of file.
    QTest::newRow("id 9 has no reader") << 9 << "report.csv" << QByteArray("a") << 3 << "";
    QTest::newRow("id 11 has no reader") << 11 << "MultiPointData.txt" << QByteArray("a") << 3 << "";
    QTest::newRow("negative id") << -1 << "e.json" << QByteArray(R"({"exclusions": {}})") << 3 << "";

    QTest::newRow("project: ten keys, no project_properties")
        << 10 << "p.splproj" << projectWithKeys(ProjectKeys) << 0 << "";
    // The list is copied before a key is removed, so the shared constant stays complete for the
    // other rows.
    QStringList withoutMonitor = ProjectKeys;
    withoutMonitor.removeAll(QStringLiteral("monitor_window"));
    QTest::newRow("project without monitor_window")
        << 10 << "p.splproj" << projectWithKeys(withoutMonitor) << 5 << "missing key monitor_window: {path}";
    QStringList withoutSystem = ProjectKeys;
    withoutSystem.removeAll(QStringLiteral("system_info"));
    QTest::newRow("project without system_info")
        << 10 << "p.splproj" << projectWithKeys(withoutSystem) << 5 << "missing key system_info: {path}";
}

void TestFileChecks::checkCorrectImportFile()
{
    QFETCH(int, fileId);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(int, code);
    QFETCH(QString, contentRefusal);

    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    if (content != NotCreated)
        QVERIFY(writeBytes(path, content));

    FileManager manager;
    QSignalSpy errors(&manager, &FileManager::errorFromFileManager);
    QSignalSpy successes(&manager, &FileManager::processSuccess);
    // A row that names a refusal of its own takes precedence; otherwise the text is derived from
    // the code. The placeholder is filled in here because the path is not known until the
    // temporary folder exists.
    const QString refusal = contentRefusal.isEmpty() ? readerRefusalTrace(code, path, content)
                                                     : contentRefusal.replace(QLatin1String("{path}"), path);
    if (!refusal.isEmpty())
        expectFailureTrace(refusal);

    QCOMPARE(manager.checkCorrectImportFile(path, fileId), code == 0);
    // A passed check is silent. It must not send the success signal, which would announce an
    // import that has not happened.
    QCOMPARE(successes.count(), 0);
    if (code == 0) {
        QCOMPARE(errors.count(), 0);
    } else {
        // A refusal is reported exactly once, with the file id as the first argument and the
        // result code as the second.
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toInt(), fileId);
        QCOMPARE(errors.at(0).at(1).toInt(), code);
    }
    if (content != NotCreated)
        QCOMPARE(readBytes(path), content); // a check never changes the file
    else
        QVERIFY(!QFile::exists(path));
}

void TestFileChecks::oversizedFilesAreRefused_data()
{
    QTest::addColumn<int>("fileId");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("code");

    const QByteArray valid = R"({"exclusions": {}})";
    // The cap itself is still allowed: a file of exactly this size is accepted, and one byte more
    // gives code 5.
    QTest::newRow("json at the cap") << 4 << "e.json" << FileManager::MaxOtherFileSize << 0;
    QTest::newRow("json above the cap") << 4 << "e.json" << FileManager::MaxOtherFileSize + 1 << 5;
    QTest::newRow("csv above the cap") << 8 << "g.csv" << FileManager::MaxOtherFileSize + 1 << 5;
    QTest::newRow("project above the cap") << 10 << "p.splproj" << FileManager::MaxProjectFileSize + 1 << 5;
}

void TestFileChecks::oversizedFilesAreRefused()
{
    QFETCH(int, fileId);
    QFETCH(QString, fileName);
    QFETCH(qint64, size);
    QFETCH(int, code);

    // A valid object padded with blanks up to the size.
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    // The CSV row gets JSON text as well. That does no harm, since its file is above the cap and
    // is refused for its size.
    const QByteArray head =
        fileId == 10 ? projectWithKeys(ProjectKeys) : QByteArray(R"({"exclusions": {"ex_band_list": []}})");
    // Beyond the smaller cap the size alone is tested (before anything is
    // read): the rest of the file is left sparse.
    if (size > FileManager::MaxOtherFileSize) {
        QVERIFY(writeBytes(path, head));
        QFile sparse(path);
        // Enlarging the file with resize sets its length without writing the added bytes, so the
        // test need not build that much data in memory.
        QVERIFY(sparse.resize(size));
    } else {
        QByteArray bytes = head;
        // Blanks after the closing brace are plain layout, so the file stays valid JSON and
        // reaches the cap to the byte.
        bytes.append(QByteArray(int(size - head.size()), ' '));
        QVERIFY(writeBytes(path, bytes));
    }

    FileManager manager;
    QSignalSpy errors(&manager, &FileManager::errorFromFileManager);
    if (code != 0) {
        expectFailureTrace(QStringLiteral("file too large: ") + path);
        if (fileId == FileManager::idExclusions) // read once more below
            expectFailureTrace(QStringLiteral("file too large: ") + path);
    }
    QCOMPARE(manager.checkCorrectImportFile(path, fileId), code == 0);
    if (code == 0) {
        QCOMPARE(errors.count(), 0);
    } else {
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(1).toInt(), code);
    }
    QString text;
    // Reading an exclusion file directly must apply the same cap as the check does. This second
    // read leaves a trace of its own, which is why two were announced above.
    if (fileId == 4)
        QCOMPARE(manager.readFileJson(path, text), code == 0 ? int(FileManager::fileReadSuccess) : code);
}

void TestFileChecks::fileOfTinyObjectsIsRefusedUnparsed_data()
{
    QTest::addColumn<QByteArray>("extra");
    QTest::addColumn<bool>("accepted");
    const int count = 400000; // about 1.2 MB of text
    QByteArray objects;
    QByteArray arrays;
    QByteArray inString;
    for (int i = 0; i < count; ++i) {
        objects += i ? ",{}" : "{}";
        arrays += i ? ",[]" : "[]";
        // Each round adds braces, an escaped quote and an opening bracket that is never closed.
        // All of it is inside one string, so none of it may count as an object or array; a counter
        // that took the escaped quote for the end would refuse this row.
        inString += "{}\\\"[";
    }
    QTest::newRow("objects under an unknown key") << ",\"flood\": [" + objects + "]" << false;
    QTest::newRow("nested arrays") << ",\"flood\": [" + arrays + "]" << false;
    QTest::newRow("braces inside a string") << ",\"text\": \"" + inString + "\"" << true;
    // Small objects written compact, as dense as the program's own files
    // written compact: accepted while their parse stays within a few times
    // the file's size (or, for a smaller file, the size a project may have).
    const auto small = [](qint64 n) {
        // Each further object takes 8 bytes with its comma, so n objects need 8n + 10 bytes with
        // the text around them. The reserved 9n + 16 covers that and avoids repeated copying while
        // the list grows.
        QByteArray list = ",\"list\": [";
        list.reserve(int(n * 9 + 16));
        for (qint64 i = 0; i < n; ++i)
            list += i ? ",{\"k\":1}" : "{\"k\":1}";
        return list + "]";
    };
    QTest::newRow("compact objects") << small(100000) << true;
    // The list alone is one object over the limit, before the root, the sections and the list
    // itself are counted.
    QTest::newRow("more than a project holds") << small(FileManager::MaxProjectContainers + 1) << false;
    // Within the count of objects for their text, yet parsed about twenty
    // times their size.
    QTest::newRow("compact objects swelling twentyfold") << small(2000000) << false;
    // This adds a single array of 14 million zeros at two bytes each. The number of containers
    // hardly changes, so a limit on that number alone would let the file through; the size after
    // parsing has to be estimated as well.
    QByteArray numbers = ",\"numbers\": [0";
    numbers.reserve(2 * 14000000 + 32);
    for (int i = 1; i < 14000000; ++i)
        numbers += ",0";
    QTest::newRow("packed numbers") << numbers + "]" << false;
}

void TestFileChecks::fileOfTinyObjectsIsRefusedUnparsed()
{
    QFETCH(QByteArray, extra);
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    const QString path = dir.filePath("p.splproj");
    QByteArray text = projectWithKeys(ProjectKeys);
    // The last character is the closing brace of the root. The insertion goes before it, and the
    // extra text brings its own leading comma, so the result is still one object.
    text.insert(text.size() - 1, extra);
    QVERIFY(writeBytes(path, text));

    // The background open's read, and the check before the open; each
    // traces the refusal.
    const QString refusal = QStringLiteral("too many JSON objects and arrays for the size of ") + path;
    if (!accepted)
        expectFailureTrace(refusal);
    QJsonObject root;
    const int code = accepted ? FileManager::fileReadSuccess : FileManager::fileErrorData;
    // Both ways into a project file have to refuse it. The static read returns its result as a
    // code and must leave the root empty on refusal; the check below reports the same refusal
    // through the signal.
    QCOMPARE(FileManager::readCheckedRoot(path, FileManager::idProject, root), code);
    QCOMPARE(root.isEmpty(), !accepted);
    FileManager manager;
    QSignalSpy errors(&manager, &FileManager::errorFromFileManager);
    // An announced trace covers one message, so the second read needs an announcement of its own.
    if (!accepted)
        expectFailureTrace(refusal);
    QCOMPARE(manager.checkCorrectImportFile(path, FileManager::idProject), accepted);
    QCOMPARE(errors.count(), accepted ? 0 : 1);
}

void TestFileChecks::layoutStrippedParsesAlike_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("indented") << QByteArray(
        "{\n    \"a\": [\n        1,\n        {}\n    ],\n    \"b\": null\n}\n");
    QTest::newRow("layout at both ends") << QByteArray(" \r\n\t{ } \n ");
    // Dropping this blank would turn a malformed text into the valid [12]. The next two rows hold
    // the same trap: "tr ue" would become true, and "- 1" would become -1. The stripped text must
    // stay refused.
    QTest::newRow("numbers apart") << QByteArray("[1 2]");
    QTest::newRow("literals apart") << QByteArray("[true false, tr ue]");
    QTest::newRow("sign apart") << QByteArray("[- 1]");
    QTest::newRow("spaces in strings") << QByteArray("{\"a b\" :  \"  c  \"}");
    QTest::newRow("escaped quote") << QByteArray("{\"a\": \"x\\\" y\" , \"b\": 1}");
    // The string ends with an escaped backslash, so the quote after it closes the string. A
    // stripper that looked at just one character before the quote would think the string goes on
    // and would keep the layout behind it.
    QTest::newRow("escaped backslash ends the string") << QByteArray("{\"a\": \"x\\\\\" , \"b\": 1}");
    // Here the first two backslashes form a pair and the third escapes the quote. The string goes
    // on, and the blank and the brace after it belong to its content.
    QTest::newRow("three backslashes and a quote") << QByteArray("{\"a\": \"\\\\\\\" }\" }");
    QTest::newRow("unterminated string") << QByteArray("{\"a\": \"b  }");
    // JSON allows blank, tab, line feed and carriage return as layout, but not the form feed. If
    // it were removed, a refused text would become a valid one.
    QTest::newRow("form feed is not layout") << QByteArray("{\"a\":\f1}");
    QTest::newRow("raw line break in a string") << QByteArray("{\"a\": \"b\n  c\"}");
}

void TestFileChecks::layoutStrippedParsesAlike()
{
    QFETCH(QByteArray, text);
    const QString unlike = strippedUnlike(text);
    QVERIFY2(unlike.isEmpty(), qPrintable(unlike));
}

void TestFileChecks::layoutStrippedAtRandom()
{
    // Random documents in random layout, and the same with a byte changed:
    // each parses as its stripped text does.
    QRandomGenerator random(20261230);
    static const char Bytes[] = "{}[],:\"\\ \n\t1a.-e";
    for (int i = 0; i < 3000; ++i) {
        QByteArray text = randomJson(random, 0);
        if (i % 2) {
            // The position can be one past the last byte, where a byte can be appended but none
            // removed; hence the test of the position before the removal.
            const int at = random.bounded(text.size() + 1);
            // sizeof counts the terminating zero of the literal, so it is subtracted to keep a NUL
            // byte out of the text.
            const char byte = Bytes[random.bounded(int(sizeof Bytes) - 1)];
            if (random.bounded(2) && at < text.size())
                text.remove(at, 1);
            else
                text.insert(at, byte);
        }
        const QString unlike = strippedUnlike(text);
        QVERIFY2(unlike.isEmpty(), qPrintable(QString::fromUtf8(text) + QStringLiteral(" → ") + unlike));
    }
}

void TestFileChecks::extensionOf_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("extension");
    QTest::newRow("plain") << "a.json"
                           << "json";
    QTest::newRow("two dots") << "a.b.splproj"
                              << "splproj";
    // The extension is what follows the last dot of the whole text. Without a dot it is the text
    // itself, and a dot in a folder name counts too, which gives "y/file" below. Neither result
    // equals a known extension, so such names are refused.
    QTest::newRow("none") << "a"
                          << "a";
    QTest::newRow("trailing dot") << "a."
                                  << "";
    QTest::newRow("dot in folder") << "/x.y/file"
                                   << "y/file";
}

void TestFileChecks::extensionOf()
{
    QFETCH(QString, fileName);
    QFETCH(QString, extension);
    QCOMPARE(FileManager::extensionOf(fileName), extension);
}

void TestFileChecks::isValidFreq_data()
{
    QTest::addColumn<double>("freq");
    QTest::addColumn<QString>("modelBand");
    QTest::addColumn<bool>("valid");
    // The edges of a range belong to it: 470.125 passes, and 470.1, just below, does not.
    QTest::newRow("lowest edge") << 470.125 << "KLV-Q7740_ZA1" << true;
    QTest::newRow("highest edge") << 699.875 << "KLV-Q7740_ZA1" << true;
    QTest::newRow("below") << 470.1 << "KLV-Q7740_ZA1" << false;
    // One key can have several separate ranges. 630 falls into the gap between two of them, while
    // 660 is in the second.
    QTest::newRow("between two ranges") << 630.0 << "KLV-Q7740_RA1" << false;
    QTest::newRow("second range") << 660.0 << "KLV-Q7740_RA1" << true;
    QTest::newRow("smaller series") << 809.75 << "KLV-QD6630_VE1" << true;
    // The key must match to the letter: a blank instead of the underscore or lower-case letters
    // find no entry, and without an entry no frequency is valid.
    QTest::newRow("space for underscore") << 500.0 << "KLV-Q7740 ZA1" << false;
    QTest::newRow("lower case key") << 500.0 << "klv-q7740_za1" << false;
    QTest::newRow("unknown key") << 500.0 << "X_Y" << false;
}

void TestFileChecks::isValidFreq()
{
    QFETCH(double, freq);
    QFETCH(QString, modelBand);
    QFETCH(bool, valid);
    QCOMPARE(FileManager::isValidFreq(freq, modelBand), valid);
}

void TestFileChecks::isValidStep_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<bool>("valid");
    // The valid steps here are multiples of 0.025 from 0 to 0.975, which is 39 times 0.025. The
    // next multiple, 1.0, is already refused.
    QTest::newRow("zero") << 0.0 << true;
    QTest::newRow("0.1") << 0.1 << true;
    QTest::newRow("0.025") << 0.025 << true;
    QTest::newRow("0.975") << 0.975 << true;
    QTest::newRow("0.01") << 0.01 << false;
    // Values read from text or computed can lie slightly below the exact step. 0.07499999 / 0.025
    // is 2.9999996, which must count as 3; cutting off the fraction would give 2 and lose the
    // step. Half a step, as in 0.0125, is still refused.
    QTest::newRow("noise below 0.075") << 0.07499999 << true;
    QTest::newRow("noise below 0.125") << 0.1249999999 << true;
    QTest::newRow("one") << 1.0 << false;
    QTest::newRow("0.0125") << 0.0125 << false;
}

void TestFileChecks::isValidStep()
{
    QFETCH(double, step);
    QFETCH(bool, valid);
    QCOMPARE(FileManager::isValidStep(step), valid);
}

void TestFileChecks::writeReplacesWholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("e.json"));
    // The old file is much longer than the new text, so a writer that overwrote from the start
    // without shortening the file would leave some of the old bytes behind.
    QVERIFY(writeBytes(path, QByteArray(1000, 'x')));

    FileManager manager;
    const QByteArray content = QStringLiteral("{\n    \"name\": \"\u00e9\"\n}\n").toUtf8();
    QVERIFY(manager.writeFileJson(path, content));
    QCOMPARE(readBytes(path), content); // no byte-order mark, no leftovers, "\n" kept
    // The project writer gets the same bytes under a new name, so creating a file is covered as
    // well as replacing one.
    QVERIFY(manager.writeFileFromQObject(dir.filePath(QStringLiteral("p.splproj")), content));
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("p.splproj"))), content);
}

void TestFileChecks::writeToUnwritableFolderFails()
{
    QTemporaryDir dir;
    FileManager manager;
    QSignalSpy errors(&manager, &FileManager::errorFromFileManager);
    const QString path = unwritablePath(dir, QStringLiteral("e.json"));
    const QString project = unwritablePath(dir, QStringLiteral("p.splproj"));
    expectFailureTrace(QStringLiteral("cannot open for writing: ") + path);
    expectFailureTrace(QStringLiteral("cannot open for writing: ") + project);
    QVERIFY(!manager.writeFileJson(path, "{}"));
    QVERIFY(!manager.writeFileFromQObject(project, "{}"));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(errors.count(), 0); // the caller reports under its own file id
}

void TestFileChecks::failedWriteKeepsPreviousFile()
{
    // The new text is written beside the file first. A name so long that the
    // companion name cannot exist makes the write fail while the old file is
    // in place: it must come out unchanged.
    QTemporaryDir dir;
    // The name has 242 letters and an extension of 8 characters, 250 in all. That is within the
    // usual limit of 255 bytes, so the old file can be created, but a companion name with more
    // than five further characters is not possible.
    const QString name = QString(250 - 8, QLatin1Char('p')) + QStringLiteral(".splproj");
    const QString path = dir.filePath(name);
    QVERIFY(writeBytes(path, "previous project"));

    FileManager manager;
    expectFailureTrace(QStringLiteral("commit failed: ") + path);
    QVERIFY(!manager.writeFileFromQObject(path, "new project text"));
    QCOMPARE(readBytes(path), QByteArray("previous project"));
    expectFailureTrace(QStringLiteral("commit failed: ") + path);
    // The JSON writer has to keep the old file in the same way. It is given the project path on
    // purpose of the long name; the failure comes from the commit, not from the extension.
    QVERIFY(!manager.writeFileJson(path, "new"));
    QCOMPARE(readBytes(path), QByteArray("previous project"));
}

void TestFileChecks::pathWithNulIsRefused()
{
    // The system would see the name up to the NUL: another file than the
    // one named would be written.
    QTemporaryDir dir;
    // QString can hold the NUL, so the full name reaches the writer. As a system path it would end
    // after "site", which is the file the test looks for afterwards.
    const QString path = dir.filePath(QStringLiteral("site")) + QChar(0) + QStringLiteral("x.splproj");
    FileManager manager;
    expectFailureTrace(QStringLiteral("refused file name: it is empty or holds a NUL character"));
    QVERIFY(!manager.writeFileFromQObject(path, "{}"));
    expectFailureTrace(QStringLiteral("refused file name: it is empty or holds a NUL character"));
    QVERIFY(!manager.writeFileJson(path, "{}"));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("site"))));
    // The folder must be empty altogether, so no companion file may be left behind either.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 0);
    QString text;
    expectFailureTrace(QStringLiteral("file name holds a NUL character"));
    // Reading refuses such a name too, with the code for a file that cannot be opened and with a
    // trace text different from that of the writers.
    QCOMPARE(manager.readFileSplp(path, text), int(FileManager::fileErrorOpen));
}

QTEST_GUILESS_MAIN(TestFileChecks)
#include "tst_filechecks.moc"
