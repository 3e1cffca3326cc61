#include "files/filemanager.h"
#include "tests/support/expectedwarning.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// A write replaces only a plain file: a name that is, or leads through
// symbolic links to, a device, a pipe or a folder is refused and left as it
// was; a link to a plain file writes that file and stays a link.
class TestWriteTargets : public QObject
{
    Q_OBJECT

private slots:
    void specialTargetsAreRefused_data();
    void specialTargetsAreRefused();
    void linksToPlainFilesWriteTheirTarget_data();
    void linksToPlainFilesWriteTheirTarget();

private:
    // Makes what kind names at path; false with a reason to skip when the
    // system refuses it.
    bool make(const QString &kind, const QString &path, QString &skip);
};

namespace {

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// The kind of what path itself is (links not followed) and, for a device,
// its numbers: what must be unchanged after a refused write.
QString describe(const QString &path)
{
    struct stat status;
    if (::lstat(encoded(path).constData(), &status) != 0)
        return QStringLiteral("missing");
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("link to ") + QFile::symLinkTarget(path);
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("fifo");
    if (S_ISCHR(status.st_mode))
        return QStringLiteral("character device %1,%2").arg(major(status.st_rdev)).arg(minor(status.st_rdev));
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("folder");
    if (S_ISREG(status.st_mode))
        return QStringLiteral("file of %1 bytes").arg(status.st_size);
    return QStringLiteral("other");
}

} // namespace

bool TestWriteTargets::make(const QString &kind, const QString &path, QString &skip)
{
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(encoded(path).constData(), 0600) == 0;
    if (kind == QLatin1String("device")) {
        // The null device's numbers: a node of the test's own, so that even a
        // faulty write replaces nothing of the system.
        if (::mknod(encoded(path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0)
            return true;
        skip = QStringLiteral("no device node can be made here");
        return false;
    }
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path);
    if (kind == QLatin1String("file")) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("old") == 3;
    }
    return false;
}

void TestWriteTargets::specialTargetsAreRefused_data()
{
    // The name written, and what each entry of the folder is made as: a kind
    // or "-> target" for a symbolic link.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("FIFO") << "Show.splproj" << QStringList{"Show.splproj=fifo"};
    QTest::newRow("link to a FIFO") << "Show.splproj" << QStringList{"pipe=fifo", "Show.splproj=->pipe"};
    QTest::newRow("device node") << "Show.splproj" << QStringList{"Show.splproj=device"};
    QTest::newRow("link to a device node")
        << "Show.splproj" << QStringList{"null=device", "Show.splproj=->null"};
    QTest::newRow("links to a device node")
        << "Show.splproj" << QStringList{"null=device", "step=->null", "Show.splproj=->step"};
    QTest::newRow("link to a folder")
        << "Show.splproj" << QStringList{"folder=folder", "Show.splproj=->folder"};
    QTest::newRow("links in a circle")
        << "Show.splproj" << QStringList{"Show.splproj=->other", "other=->Show.splproj"};
}

void TestWriteTargets::specialTargetsAreRefused()
{
    QFETCH(QString, name);
    QFETCH(QStringList, entries);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &entry : entries) {
        const QString entryName = entry.section('=', 0, 0);
        const QString kind = entry.section('=', 1);
        const QString path = dir.filePath(entryName);
        if (kind.startsWith(QLatin1String("->"))) {
            QVERIFY(QFile::link(kind.mid(2), path));
            continue;
        }
        QString skip;
        if (!make(kind, path, skip)) {
            if (!skip.isEmpty())
                QSKIP(qPrintable(skip));
            QFAIL(qPrintable(QStringLiteral("cannot make ") + entry));
        }
    }
    QStringList before;
    for (const QString &entryName :
         QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        before << entryName + QStringLiteral(": ") + describe(dir.filePath(entryName));

    expectFailureTrace(QStringLiteral("not a plain file, not written: "));
    int failure = -1;
    QString systemText = QStringLiteral("unset");
    QVERIFY(!FileManager::writeWholeFile(dir.filePath(name), "{\"project\": 1}\n", &failure, &systemText));
    QCOMPARE(failure, int(FileManager::writeFailedNotAFile));

    // Every entry is what it was, and nothing was added (no temporary file left).
    QStringList after;
    for (const QString &entryName :
         QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        after << entryName + QStringLiteral(": ") + describe(dir.filePath(entryName));
    QCOMPARE(after, before);
}

void TestWriteTargets::linksToPlainFilesWriteTheirTarget_data()
{
    QTest::addColumn<QStringList>("links"); // "name->target", made in order
    QTest::addColumn<bool>("targetExists"); // the last target is a plain file made first
    QTest::addColumn<QString>("target");    // the file that must hold the text
    QTest::newRow("link to a file") << QStringList{"Show.splproj->real.splproj"} << true << "real.splproj";
    QTest::newRow("links to a file") << QStringList{"step->real.splproj", "Show.splproj->step"} << true
                                     << "real.splproj";
    QTest::newRow("link into another folder")
        << QStringList{"Show.splproj->sub/real.splproj"} << true << "sub/real.splproj";
    QTest::newRow("link to a file not yet made")
        << QStringList{"Show.splproj->real.splproj"} << false << "real.splproj";
}

void TestWriteTargets::linksToPlainFilesWriteTheirTarget()
{
    QFETCH(QStringList, links);
    QFETCH(bool, targetExists);
    QFETCH(QString, target);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    QString skip;
    if (targetExists)
        QVERIFY(make("file", dir.filePath(target), skip));
    for (const QString &link : links)
        QVERIFY(QFile::link(link.section("->", 1), dir.filePath(link.section("->", 0, 0))));

    const QByteArray text = "{\"project\": 2}\n";
    int failure = -1;
    QString systemText;
    QVERIFY2(FileManager::writeWholeFile(dir.filePath("Show.splproj"), text, &failure, &systemText),
             qPrintable(systemText));
    QFile written(dir.filePath(target));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), text);
    // The links stay links: only their target changed.
    for (const QString &link : links)
        QCOMPARE(describe(dir.filePath(link.section("->", 0, 0))),
                 "link to " + dir.filePath(link.section("->", 1)));
}

QTEST_GUILESS_MAIN(TestWriteTargets)
#include "tst_writetargets.moc"
