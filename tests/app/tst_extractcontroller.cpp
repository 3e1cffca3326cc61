/*
 * Builds small zip archives in temporary folders, runs ExtractController on them as a thread and
 * compares the reported name and the resulting folder tree with what each case expects. Name rules
 * are checked directly through isSafeEntryName, without a thread. For the table-driven tests, Qt
 * Test runs the _data slot first and then the slot of the same name once per row. Most runs go
 * through extract(), which turns a run into one string: the first zip's path on success, an empty
 * string on refusal. tree() gives the sorted listing that shows what was written and where.
 */
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "app/extractcontroller.h"
#include "common/threadhandoff.h"
#include "fixture_updatepackage.h"

// The "packages" column holds lists of this list, and Qt can make a metatype of a QList only when
// its element type is one already. Without this line addColumn and QFETCH of that column do not
// compile.
Q_DECLARE_METATYPE(QList<ZipEntry>)

namespace {
// Unix modes in octal: the leading digits give the file type (0100000 regular, 0120000 symbolic
// link, 0010000 fifo), the last three the permissions. Entries given mode 0 in the rows below
// carry neither.
constexpr quint32 RegularFile = 0100644;
constexpr quint32 Program = 0100755;
constexpr quint32 SymbolicLink = 0120777;
constexpr quint32 Fifo = 0010644;
} // namespace

// Unpacking update packages: what is written, and what is refused before
// anything lands outside the target folder.
class TestExtractController : public QObject
{
    Q_OBJECT
private slots:
    void entryNames_data();
    void entryNames();
    void packages_data();
    void packages();
    void checkedBytesAreUnpacked();
    void interruptionStops();

private:
    // Runs an extraction to its end; the reported name.
    static QString extract(ExtractController &extraction);
    // Every file and folder below path, relative, sorted.
    static QStringList tree(const QString &path);
};

QString TestExtractController::extract(ExtractController &extraction)
{
    // The spy records the signal on the extraction's thread.
    QSignalSpy done(&extraction, &ExtractController::finishExtract);
    // Comes before start(), and its counterpart waited() only after wait() has succeeded; keep the
    // three in this order.
    ThreadHandOff::releaseAtEnd(&extraction);
    extraction.start();
    if (!extraction.wait(10000))
        return QStringLiteral("<no answer>");
    ThreadHandOff::waited(&extraction);
    // The spy is read only now, when the thread has ended and can no longer append to it. No
    // signal, or more than one, gives the same marker as a timeout. The marker is not empty, so a
    // hang cannot pass for a refusal, which reports an empty string.
    if (done.count() != 1)
        return QStringLiteral("<no answer>");
    return done.first().first().toString();
}

QStringList TestExtractController::tree(const QString &path)
{
    // Hidden and System are in the filter so that dot files, fifos and dangling links show up as
    // well; a stray entry of such a kind would otherwise go unnoticed. Links are listed but not
    // followed. Sorting is needed because the order of a directory listing is not defined.
    QStringList found;
    QDirIterator it(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(path).relativeFilePath(it.next());
    found.sort();
    return found;
}

void TestExtractController::entryNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "SpectrallUpdate" << true;
    QTest::newRow("nested") << "lib/plugins/a.so" << true;
    QTest::newRow("folder entry") << "lib/" << true;
    // Dots count only when they make up a whole path item: "a..b" and "c...txt" are ordinary
    // names, while ".." between separators is refused.
    QTest::newRow("dots inside a name") << "a..b/c...txt" << true;
    QTest::newRow("parent item") << "../x" << false;
    QTest::newRow("parent item inside") << "a/../../x" << false;
    // Refused although "a/.." resolves to the target folder itself and not to a place above it.
    QTest::newRow("trailing parent") << "a/.." << false;
    QTest::newRow("current item") << "./x" << false;
    QTest::newRow("absolute") << "/etc/x" << false;
    QTest::newRow("drive letter") << "C:/x" << false;
    QTest::newRow("drive-relative") << "C:x" << false;
    QTest::newRow("backslash parent") << "a\\..\\..\\x" << false;
    QTest::newRow("UNC") << "\\\\host\\share\\x" << false;
    QTest::newRow("empty item") << "a//b" << false;
    QTest::newRow("control character") << "a\nb" << false;
    QTest::newRow("empty") << "" << false;
}

void TestExtractController::entryNames()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(ExtractController::isSafeEntryName(name), safe);
}

void TestExtractController::packages_data()
{
    QTest::addColumn<QList<QList<ZipEntry>>>("packages");
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<int>("maxEntries");
    QTest::addColumn<QStringList>("unpacked"); // empty: the extraction fails

    // "doc/" has no entry of its own, yet goodTree expects the folder, so the extraction has to
    // create parents that are only implied by a file's name.
    const QList<ZipEntry> good = {{"SpectrallUpdate", "#!/bin/sh\n", Program},
                                  {"lib/", {}, 040755},
                                  {"lib/a.so", "library", RegularFile},
                                  {"doc/readme.txt", "text", 0}};
    const QStringList goodTree = {"SpectrallUpdate", "doc", "doc/readme.txt", "lib", "lib/a.so"};
    QTest::newRow("files, folders, implied folders")
        << QList<QList<ZipEntry>>{good} << qint64(1000) << 10 << goodTree;
    QTest::newRow("two packages into one folder")
        << QList<QList<ZipEntry>>{{{"a.txt", "a", 0}}, {{"b/c.txt", "c", 0}}} << qint64(1000) << 10
        << QStringList{"a.txt", "b", "b/c.txt"};
    // Both limits are inclusive: 60 + 40 = 100 bytes with a cap of 100, and two entries with a cap
    // of two. The rows below go one over, with 60 + 41 = 101 bytes and with three entries.
    QTest::newRow("exactly at the caps")
        << QList<QList<ZipEntry>>{{{"a", QByteArray(60, 'a'), 0}, {"b", QByteArray(40, 'b'), 0}}}
        << qint64(100) << 2 << QStringList{"a", "b"};

    // An empty list is what packages() takes as "must fail", so a row that should succeed has to
    // name at least one entry.
    const QStringList refused;
    QTest::newRow("parent item") << QList<QList<ZipEntry>>{{{"ok.txt", "x", 0}, {"../evil.txt", "x", 0}}}
                                 << qint64(1000) << 10 << refused;
    QTest::newRow("parent item in the second package")
        << QList<QList<ZipEntry>>{{{"ok.txt", "x", 0}}, {{"d/../../evil.txt", "x", 0}}} << qint64(1000) << 10
        << refused;
    QTest::newRow("absolute name") << QList<QList<ZipEntry>>{{{"/ABSOLUTE/evil.txt", "x", 0}}} << qint64(1000)
                                   << 10 << refused;
    QTest::newRow("backslashes") << QList<QList<ZipEntry>>{{{"..\\evil.txt", "x", 0}}} << qint64(1000) << 10
                                 << refused;
    // The link points to "..", so writing "link/evil.txt" through it would land in the target's
    // parent although the name holds no parent item.
    QTest::newRow("symbolic link") << QList<QList<ZipEntry>>{{{"link", "..", SymbolicLink},
                                                              {"link/evil.txt", "x", 0}}}
                                   << qint64(1000) << 10 << refused;
    QTest::newRow("special file") << QList<QList<ZipEntry>>{{{"fifo", "", Fifo}}} << qint64(1000) << 10
                                  << refused;
    QTest::newRow("entry given twice")
        << QList<QList<ZipEntry>>{{{"a.txt", "1", 0}, {"a.txt", "2", 0}}} << qint64(1000) << 10 << refused;
    QTest::newRow("larger than the cap")
        << QList<QList<ZipEntry>>{{{"a", QByteArray(60, 'a'), 0}, {"b", QByteArray(41, 'b'), 0}}}
        << qint64(100) << 10 << refused;
    QTest::newRow("cap over both packages")
        << QList<QList<ZipEntry>>{{{"a", QByteArray(60, 'a'), 0}}, {{"b", QByteArray(41, 'b'), 0}}}
        << qint64(100) << 10 << refused;
    // 1 << 20 is 1,048,576 bytes of content against a cap of 100,000: the unpacked size has to
    // count, however small the archive is.
    QTest::newRow("compressed well, still larger than the cap")
        << QList<QList<ZipEntry>>{{{"zeros", QByteArray(1 << 20, '\0'), 0}}} << qint64(100000) << 10
        << refused;
    QTest::newRow("too many entries")
        << QList<QList<ZipEntry>>{{{"a", "", 0}, {"b", "", 0}, {"c", "", 0}}} << qint64(1000) << 2 << refused;
}

void TestExtractController::packages()
{
    QFETCH(QList<QList<ZipEntry>>, packages);
    QFETCH(qint64, maxBytes);
    QFETCH(int, maxEntries);
    QFETCH(QStringList, unpacked);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The target lies three levels deep so that an escape stays inside root, where tree() can see
    // it: "../evil.txt" and "d/../../evil.txt" would both become zips/inner/evil.txt.
    QVERIFY(QDir(root.path()).mkpath("zips/inner/target"));
    const QString target = root.filePath("zips/inner/target");
    QStringList zipFiles;
    for (int i = 0; i < packages.size(); ++i) {
        const QByteArray bytes = makeZip(packages.at(i));
        QVERIFY(!bytes.isEmpty());
        // The file object ends with each pass of the loop, which closes it and flushes the bytes
        // before the extraction opens the zip by name.
        QFile file(root.filePath(QStringLiteral("zips/p%1.zip").arg(i)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        zipFiles << file.fileName();
    }
    // Taken after the zips are written and before the run, so the zips and the empty target folder
    // itself belong to the expected state.
    const QStringList before = tree(root.path());

    ExtractController extraction(zipFiles, target);
    extraction.setLimits(maxBytes, maxEntries);
    const QString reported = extract(extraction);
    // For a refused row the target's contents are not compared; only the report, the error text
    // and the area outside the target are.
    if (unpacked.isEmpty()) {
        QCOMPARE(reported, QString());
        QVERIFY(!extraction.errorString().isEmpty());
    } else {
        // With several packages the name reported is still that of the first.
        QCOMPARE(reported, zipFiles.first());
        QCOMPARE(tree(target), unpacked);
    }
    // Nothing is ever written outside the target folder.
    QStringList outside = tree(root.path());
    // The prefix ends in a slash, so the target folder itself stays in the list, as it does in
    // "before".
    outside.erase(std::remove_if(outside.begin(), outside.end(),
                                 [](const QString &p) { return p.startsWith("zips/inner/target/"); }),
                  outside.end());
    QCOMPARE(outside, before);
    // An absolute name would land outside root, where the tree comparison cannot see it.
    QVERIFY(!QFileInfo::exists("/ABSOLUTE/evil.txt"));
    if (reported.isEmpty())
        return;
    // Contents, and the owner-only modes with the program's execute bit.
    for (const QList<ZipEntry> &package : packages) {
        for (const ZipEntry &entry : package) {
            if (entry.name.endsWith('/'))
                continue;
            QFile file(target + '/' + entry.name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), entry.content);
            const QFile::Permissions expected =
                QFile::ReadOwner | QFile::WriteOwner |
                ((entry.mode & 0100) ? QFile::ExeOwner : QFile::Permissions());
            // The User flags describe the rights of whoever runs the test and are masked out.
            // Group and Other flags stay in the comparison, so any such right on an unpacked file
            // fails it.
            QCOMPARE(file.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), expected);
        }
    }
}

// The package is unpacked from the bytes whose digest was checked: a file
// changed after its check is refused.
void TestExtractController::checkedBytesAreUnpacked()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QByteArray bytes = makeZip({{"a.txt", "original", 0}});
    const QString zipFile = root.filePath("p.zip");
    QFile file(zipFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());

    QVERIFY(QDir(root.path()).mkdir("good"));
    ExtractController good(zipFile, root.filePath("good"));
    // The digest is given in upper case while toHex() yields lower case, so the comparison must
    // ignore case.
    good.setExpectedSha256({digest.toUpper()});
    QCOMPARE(extract(good), zipFile);

    QVERIFY(QDir(root.path()).mkdir("changed"));
    ExtractController changed(zipFile, root.filePath("changed"));
    // Has the length of a SHA-256 in hex, so it is refused for not matching and not for its form.
    changed.setExpectedSha256({QString(64, 'a')});
    QCOMPARE(extract(changed), QString());
    QCOMPARE(tree(root.filePath("changed")), QStringList());

    // Not a zip file at all, and a missing target folder.
    QFile junk(root.filePath("junk.zip"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a zip");
    junk.close();
    // This target exists, so the failure comes from the file; in the next case the zip is good and
    // only the folder is absent, which must not be created.
    ExtractController notZip(junk.fileName(), root.filePath("good"));
    QCOMPARE(extract(notZip), QString());
    ExtractController noFolder(zipFile, root.filePath("missing"));
    QCOMPARE(extract(noFolder), QString());
    QVERIFY(!QFileInfo::exists(root.filePath("missing")));
}

// A cancel reaches an extraction on its way: it stops and reports failure.
void TestExtractController::interruptionStops()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // 400 files of 64 KiB make 25 MiB, enough work for the request to arrive before the end.
    // char(i) repeats after 256 files, but the names stay distinct.
    QList<ZipEntry> many;
    for (int i = 0; i < 400; ++i)
        many.append({QStringLiteral("f%1.bin").arg(i), QByteArray(64 * 1024, char(i)), 0});
    const QByteArray bytes = makeZip(many);
    QFile file(root.filePath("p.zip"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QVERIFY(QDir(root.path()).mkdir("t"));
    ExtractController extraction(file.fileName(), root.filePath("t"));
    QSignalSpy done(&extraction, &ExtractController::finishExtract);
    extraction.start();
    // Has to follow start(): QThread ignores a request made while the thread is not running.
    extraction.requestInterruption();
    QVERIFY(extraction.wait(10000));
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().first().toString(), QString());
    // Some files may already be written when the request is noticed, so the test asks for fewer
    // than 400, not for none.
    QVERIFY(tree(root.filePath("t")).size() < many.size());
}

QTEST_MAIN(TestExtractController)
#include "tst_extractcontroller.moc"
