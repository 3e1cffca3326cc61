/*
 * Runs argument lists, program name first, through StartupOptions::parse and compares the fields
 * of the result with expected values. Qt Test calls each _data slot first to fill a table, then
 * runs the slot of the same name once per row. Rows share no state, since every one parses its own
 * list afresh.
 */
#include "startupoptions.h"

#include <QtTest>

class TestStartupOptions : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void traceCategories_data();
    void traceCategories();
    void helpVersionAndUnknownOptions_data();
    void helpVersionAndUnknownOptions();
    void projectFile_data();
    void projectFile();
};

void TestStartupOptions::parse_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("dataDir");
    QTest::addColumn<int>("quitAfter");
    QTest::addColumn<bool>("loopback");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<bool>("error");

    QTest::newRow("none") << QStringList{"spl"} << QString() << -1 << false << QStringList() << false;
    // The plain literal for dataDir works because Qt Test stores a const char pointer in a row as
    // a QString, the type of that column.
    QTest::newRow("all") << QStringList{"spl",  "--data-dir",      "/tmp/x",   "--quit-after",
                                        "3000", "--loopback-only", "a.splproj"}
                         << "/tmp/x" << 3000 << true << QStringList{"a.splproj"} << false;
    // Zero is a value of its own, distinct from the -1 of an absent option. The row also shows
    // that options are still read after a project name.
    QTest::newRow("project first") << QStringList{"spl", "b.splproj", "--quit-after", "0"} << QString() << 0
                                   << false << QStringList{"b.splproj"} << false;
    QTest::newRow("quit-after missing value")
        << QStringList{"spl", "--quit-after"} << QString() << -1 << false << QStringList() << true;
    // A rejected value must leave quitAfterMs at -1, so a caller never sees a half-read number
    // beside the error.
    QTest::newRow("quit-after not a number")
        << QStringList{"spl", "--quit-after", "soon"} << QString() << -1 << false << QStringList() << true;
    QTest::newRow("quit-after negative")
        << QStringList{"spl", "--quit-after", "-5"} << QString() << -1 << false << QStringList() << true;
    QTest::newRow("data-dir missing value")
        << QStringList{"spl", "--data-dir"} << QString() << -1 << false << QStringList() << true;
}

void TestStartupOptions::parse()
{
    QFETCH(QStringList, args);
    const StartupOptions o = StartupOptions::parse(args);
    // QTEST looks up the named column in the current row. The field and the column must have
    // exactly the same type, so a changed field type needs its addColumn changed too.
    QTEST(o.dataDirectory, "dataDir");
    QTEST(o.quitAfterMs, "quitAfter");
    QTEST(o.loopbackOnly, "loopback");
    QTEST(o.remaining, "remaining");
    // Only the presence of an error text is compared, which leaves its wording free to change.
    QTEST(!o.error.isEmpty(), "error");
}

void TestStartupOptions::traceCategories_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("categories");
    QTest::addColumn<bool>("error");

    QTest::newRow("none") << QStringList{"spl"} << QStringList() << false;
    // The option may be repeated: its values gather in the order given, and a project name between
    // them does not end the collection.
    QTest::newRow("two, beside a project")
        << QStringList{"spl", "--trace", "spectrall.*", "a.splproj", "--trace", "qml"}
        << QStringList{"spectrall.*", "qml"} << false;
    QTest::newRow("missing category") << QStringList{"spl", "--trace"} << QStringList() << true;
}

void TestStartupOptions::traceCategories()
{
    QFETCH(QStringList, args);
    const StartupOptions o = StartupOptions::parse(args);
    QTEST(o.traceCategories, "categories");
    QTEST(!o.error.isEmpty(), "error");
}

void TestStartupOptions::helpVersionAndUnknownOptions_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("help");
    QTest::addColumn<bool>("version");
    QTest::addColumn<QStringList>("unknown");
    QTest::addColumn<QStringList>("remaining");

    QTest::newRow("help") << QStringList{"spl", "--help"} << true << false << QStringList() << QStringList();
    QTest::newRow("help, short, beside a project") << QStringList{"spl", "a.splproj", "-h"} << true << false
                                                   << QStringList() << QStringList{"a.splproj"};
    QTest::newRow("version") << QStringList{"spl", "--version"} << false << true << QStringList()
                             << QStringList();
    // An unknown option is listed twice over: in unknown, and in its place among the names in
    // remaining. It takes no value, so a.splproj after --bogus stays a name.
    QTest::newRow("unknown options") << QStringList{"spl", "--bogus", "a.splproj", "-x"} << false << false
                                     << QStringList{"--bogus", "-x"}
                                     << QStringList{"--bogus", "a.splproj", "-x"};
    QTest::newRow("a lone dash is a name")
        << QStringList{"spl", "-"} << false << false << QStringList() << QStringList{"-"};
    // The separator itself is dropped and everything after it is a name: --help sets no flag here,
    // and -stage.splproj is not reported as unknown.
    QTest::newRow("after --, names only")
        << QStringList{"spl", "--", "--help", "-stage.splproj"} << false << false << QStringList()
        << QStringList{"--help", "-stage.splproj"};
}

void TestStartupOptions::helpVersionAndUnknownOptions()
{
    QFETCH(QStringList, args);
    const StartupOptions o = StartupOptions::parse(args);
    QTEST(o.help, "help");
    QTEST(o.version, "version");
    QTEST(o.unknown, "unknown");
    QTEST(o.remaining, "remaining");
    // Holds for every row, the unknown options included: they are reported through their own list
    // and are not a parse error.
    QVERIFY(o.error.isEmpty());
}

void TestStartupOptions::projectFile_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("project");
    // Expected paths are built from the working directory of the test process, so the rows hold
    // wherever the test is started.
    const QString cwd = QDir::currentPath();
    QTest::newRow("none") << QStringList{"spl"} << QString();
    QTest::newRow("relative made absolute")
        << QStringList{"spl", "shows/a.splproj"} << cwd + "/shows/a.splproj";
    QTest::newRow("absolute") << QStringList{"spl", "/srv/a.splproj"} << "/srv/a.splproj";
    // The program saves names as typed, capitals included, and opens them again.
    QTest::newRow("suffix in capitals") << QStringList{"spl", "x.SPLPROJ"} << cwd + "/x.SPLPROJ";
    QTest::newRow("suffix in mixed case") << QStringList{"spl", "x.SplProj"} << cwd + "/x.SplProj";
    // Only the first name is considered. As notes.txt is no project, the result is empty, even
    // though a.splproj follows it.
    QTest::newRow("other file ignored") << QStringList{"spl", "notes.txt", "a.splproj"} << QString();
    QTest::newRow("two projects: the first")
        << QStringList{"spl", "a.splproj", "b.splproj"} << cwd + "/a.splproj";
    // The option is taken out of the names first, which leaves a.splproj as the first one.
    QTest::newRow("after options") << QStringList{"spl", "--loopback-only", "a.splproj"}
                                   << cwd + "/a.splproj";
}

void TestStartupOptions::projectFile()
{
    QFETCH(QStringList, args);
    QTEST(StartupOptions::parse(args).projectFile(), "project");
}

QTEST_GUILESS_MAIN(TestStartupOptions)
#include "tst_startupoptions.moc"
