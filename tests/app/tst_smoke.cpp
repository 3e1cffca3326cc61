/*
 * Runs the built executable as a child process and judges it from outside: by its exit code, its
 * two output streams and the files left in its data folder. Each test works in a temporary folder,
 * and environment() supplies the variables each child starts with. run() starts the program with
 * its trace on and reports a failure as text beginning with "<", which its callers check before
 * they read the trace. countRows() looks into the database between runs. The last two tests
 * concern two users of one folder, where the second must either be refused or wait.
 */
#include <QLockFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// Starts the real program offscreen in an empty data directory and checks
// that it comes up and goes down cleanly.
class TestSmoke : public QObject
{
    Q_OBJECT
private slots:
    void startsAndQuits();
    void rejectsBadOption();
    void commandLineAnsweredWithoutAWindow_data();
    void commandLineAnsweredWithoutAWindow();
    void startUpTraceAndFiles();
    void startsWithProjectArgument_data();
    void startsWithProjectArgument();
    void folderInUseIsToldInTheSetLanguage_data();
    void folderInUseIsToldInTheSetLanguage();
    void restartedCopyWaitsForTheOneEnding();

private:
    static QProcessEnvironment environment(const QString &dataDir);
    // Runs the program in dataDir, its trace on, until it quits by itself; its output.
    static QString run(const QString &dataDir, const QStringList &extraArguments = {});
    static int countRows(const QString &dbPath, const QString &table);
};

// Starts from the variables of the test itself and replaces four of them. The caller gets a copy
// of its own and may change it further, as the tests for a missing display and for a restart do.
QProcessEnvironment TestSmoke::environment(const QString &dataDir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    // Names the folder for the runs that pass no --data-dir, such as the one in
    // rejectsBadOption().
    env.insert(QStringLiteral("SPECTRALL_DATA_DIR"), dataDir);
    env.insert(QStringLiteral("SPECTRALL_LOOPBACK_ONLY"), QStringLiteral("1"));
    return env;
}

void TestSmoke::startsAndQuits()
{
    QTemporaryDir dataDir;
    QVERIFY(dataDir.isValid());

    // Declared after the folder, so the process object is destroyed first and the folder is
    // removed only then.
    QProcess program;
    program.setProcessEnvironment(environment(dataDir.path()));
    program.start(QStringLiteral(SPECTRALL_EXECUTABLE),
                  {QStringLiteral("--quit-after"), QStringLiteral("1500"), QStringLiteral("--data-dir"),
                   dataDir.path(), QStringLiteral("--loopback-only")});
    // Checked apart from the end of the run, so that an executable that cannot be started is told
    // with its own error text and not as a time-out.
    QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
    // The program ends through --quit-after; the 60000 ms are only the limit after which it counts
    // as hanging.
    QVERIFY2(program.waitForFinished(60000), "the program did not quit by itself");

    // Both streams are searched, whichever one a message was written to. Standard output comes
    // first, so the text is not in order of time across the two.
    const QString output =
        QString::fromLocal8Bit(program.readAllStandardOutput() + program.readAllStandardError());
    // Echoed so that CTest's QML-warning patterns see the program's own output.
    if (!output.isEmpty())
        qInfo().noquote() << "program output:\n" << output;
    // Comes before the exit code, which means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // Errors in the QML documents are printed but need not change the exit code, so the text is
    // searched for them. The pattern found is also the failure message.
    for (const char *pattern :
         {"ReferenceError", "TypeError", "is not a type", "Cannot assign", "is not installed"})
        QVERIFY2(!output.contains(QLatin1String(pattern)), pattern);
    // A default run prints no trace: neither the program's nor its documents' console lines.
    for (const char *trace : {"###SPL_DEBUG_LOG", "New AppController", "Splash Component.onCompleted"})
        QVERIFY2(!output.contains(QLatin1String(trace)), trace);
}

// A quit time that is not a number is a usage error and ends with 2, the same code as an unknown
// option. No separate check of the start is needed, as waitForFinished() also fails when the
// program could not be started.
void TestSmoke::rejectsBadOption()
{
    QTemporaryDir dataDir;
    QProcess program;
    program.setProcessEnvironment(environment(dataDir.path()));
    program.start(QStringLiteral(SPECTRALL_EXECUTABLE),
                  {QStringLiteral("--quit-after"), QStringLiteral("never")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 2);
}

// What the command line asks for before any window: --help and --version
// print and end with 0, a bad option or no display to draw on is told on
// standard error and ends with 2; none of them dumps core or starts the
// program (its data folder stays empty).
void TestSmoke::commandLineAnsweredWithoutAWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display"); // "offscreen", "none" (X11 without a server), "unset"
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // a text of standard output
    QTest::addColumn<QString>("errors"); // a text of standard error

    const QString version = QStringLiteral(SPECTRALL_VERSION);
    QTest::newRow("help") << QStringList{"--help"} << "offscreen" << 0 << "--data-dir"
                          << "";
    QTest::newRow("help, short") << QStringList{"-h"} << "offscreen" << 0 << "--loopback-only"
                                 << "";
    // The project comes first here, and --help must still be answered instead of opening it.
    QTest::newRow("help beside a project")
        << QStringList{"stage.splproj", "--help"} << "offscreen" << 0 << "--quit-after"
        << "";
    QTest::newRow("help without a display") << QStringList{"--help"} << "none" << 0 << "--trace"
                                            << "";
    QTest::newRow("version") << QStringList{"--version"} << "offscreen" << 0 << version << "";
    QTest::newRow("version without a display") << QStringList{"--version"} << "unset" << 0 << version << "";
    QTest::newRow("data-dir without a value") << QStringList{"--data-dir"} << "offscreen" << 2 << ""
                                              << "--data-dir";
    // Standard error has to name the option, not the display: the program's own options are
    // checked before a display is needed.
    QTest::newRow("data-dir without a value, no display") << QStringList{"--data-dir"} << "none" << 2 << ""
                                                          << "--data-dir";
    QTest::newRow("trace without a value, no display") << QStringList{"--trace"} << "unset" << 2 << ""
                                                       << "--trace";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "offscreen" << 2 << ""
                                    << "--bogus";
    QTest::newRow("unknown short option") << QStringList{"-z", "stage.splproj"} << "offscreen" << 2 << ""
                                          << "-z";
    // The window system's own options are known only once it is reached.
    QTest::newRow("unknown option, no display") << QStringList{"--bogus"} << "none" << 2 << ""
                                                << "display";
    // The one row in which the program really starts and quits by its timer. With exit code 0 and
    // no expected text, it is left out of the checks below for a quiet standard error and an empty
    // folder.
    QTest::newRow("the window system's own option")
        << QStringList{"-platform", "offscreen", "--quit-after", "300"} << "offscreen" << 0 << ""
        << "";
    QTest::newRow("no display") << QStringList{} << "none" << 2 << ""
                                << "display";
    QTest::newRow("no display, a project") << QStringList{"stage.splproj"} << "none" << 2 << ""
                                           << "display";
    // With no platform named, Qt chooses one by itself, and that must end with the same message as
    // the xcb case.
    QTest::newRow("no display, no platform named") << QStringList{} << "unset" << 2 << ""
                                                   << "display";
}

void TestSmoke::commandLineAnsweredWithoutAWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);
    QTemporaryDir dataDir;
    QVERIFY(dataDir.isValid());
    QProcessEnvironment env = environment(dataDir.path());
    // Both cases without a display lose the two variables that lead to a server, since the test
    // may itself run on a desktop. "none" then asks for xcb by name, while "unset" also removes
    // the platform that environment() had set.
    if (display != QLatin1String("offscreen")) {
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (display == QLatin1String("none"))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        else
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    }
    QProcess program;
    program.setProcessEnvironment(env);
    // The relative name stage.splproj is looked up here, where no such file exists. A file the
    // program wrote to its working directory would also show up in the folder check at the end.
    program.setWorkingDirectory(dataDir.path());
    program.start(QStringLiteral(SPECTRALL_EXECUTABLE), arguments);
    QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
    // Kept instead of checked at once, so that a hanging program can be ended first and its output
    // shown in the failure message.
    const bool ended = program.waitForFinished(30000);
    if (!ended) {
        program.kill();
        program.waitForFinished(5000);
    }
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    // Added to the failure messages below. Both texts are filled in by one arg() call, so a
    // percent sign with a number inside the program's output is not taken for a place to fill.
    const QString said = QStringLiteral("\nstdout: %1\nstderr: %2").arg(out, err);
    QVERIFY2(ended, qPrintable(QStringLiteral("still running after 30 s") + said));
    QVERIFY2(program.exitStatus() == QProcess::NormalExit,
             qPrintable(QStringLiteral("ended by a signal") + said));
    QVERIFY2(program.exitCode() == exitCode,
             qPrintable(QStringLiteral("exit code %1").arg(program.exitCode()) + said));
    // An empty text in the table asks nothing of that stream.
    if (!output.isEmpty())
        QVERIFY2(out.contains(output), qPrintable(said));
    if (!errors.isEmpty())
        QVERIFY2(err.contains(errors), qPrintable(said));
    // Help and version must leave standard error empty, so that a script reading it sees no stray
    // warnings.
    if (exitCode == 0 && !output.isEmpty())
        QVERIFY2(err.isEmpty(), qPrintable(said));
    // The program itself never started: nothing was written in its folder.
    if (exitCode != 0 || !output.isEmpty())
        QCOMPARE(QDir(dataDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// Failures come back as text because QVERIFY cannot be used in a function that returns a value.
// There are two forms, "<did not run>" and "<exit N>" followed by the output; the callers turn
// them into a failed check.
QString TestSmoke::run(const QString &dataDir, const QStringList &extraArguments)
{
    QProcess program;
    program.setProcessEnvironment(environment(dataDir));
    program.start(QStringLiteral(SPECTRALL_EXECUTABLE),
                  QStringList{QStringLiteral("--quit-after"), QStringLiteral("4000"),
                              QStringLiteral("--data-dir"), dataDir, QStringLiteral("--loopback-only"),
                              QStringLiteral("--trace"), QStringLiteral("spectrall.*"),
                              QStringLiteral("--trace"), QStringLiteral("qml")} +
                      extraArguments);
    // Covers a program that does not start as well as one that does not end. It is killed and
    // waited for, so that no child is left using the folder.
    if (!program.waitForStarted(10000) || !program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished(5000);
        return QStringLiteral("<did not run>");
    }
    const QString output =
        QString::fromLocal8Bit(program.readAllStandardOutput() + program.readAllStandardError());
    // A crash is reported in the same way as an exit code other than 0; a code of 3 gives "<exit
    // 3>", a line break and then the output.
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
        return QStringLiteral("<exit %1>\n").arg(program.exitCode()) + output;
    return output;
}

// Gives the number of rows, or -1 if the database cannot be opened or the query fails, for example
// because the table does not exist.
int TestSmoke::countRows(const QString &dbPath, const QString &table)
{
    int count = -1;
    {
        // The connection and its query live in an inner block so that they are gone before
        // removeDatabase(), which Qt asks for. The name of its own is free again after each call,
        // so the function can be called repeatedly.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("smoke"));
        db.setDatabaseName(dbPath);
        if (db.open()) {
            QSqlQuery query(db);
            // A table name cannot be bound as a value in SQL, so it is joined to the text; the
            // callers pass fixed names.
            if (query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) && query.next())
                count = query.value(0).toInt();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("smoke"));
    return count;
}

void TestSmoke::startUpTraceAndFiles()
{
    QTemporaryDir dataDir;
    QVERIFY(dataDir.isValid());
    const QString output = run(dataDir.path());
    // Comes first, because a run that failed has no full trace and would otherwise be told as a
    // missing step.
    QVERIFY2(!output.startsWith(QLatin1Char('<')), qPrintable(output));

    // The start-up steps, in this order.
    const QStringList steps = {
        QStringLiteral("New AppController"),
        QStringLiteral("settingFile: ") + dataDir.path() + QStringLiteral("/setting.ini"),
        QStringLiteral("Set context property for AppController"),
        QStringLiteral("Load and display QML"),
        QStringLiteral("Splash Component.onCompleted"),
        QStringLiteral("start to display splash!!!"),
        QStringLiteral("Started init appcontroller"),
        QStringLiteral("initAppcontroller Component.onCompleted"),
        QStringLiteral("initAppcontroller"),
        QStringLiteral("New DataManager"),
        QStringLiteral("Default PATH_OF_PROJECT_FILE = ") + QDir::homePath(),
        QStringLiteral("applicationDirPath:"),
        // Read on a worker meanwhile, they join the list at the end of the backend.
        QStringLiteral("importTVChannelSetting Preset_TVChannelSetting: true"),
        QStringLiteral("initUSCityData CityData.txt: true"),
        QStringLiteral("onInitializationFinished"),
        QStringLiteral("Start to display - MainWindow"),
        QStringLiteral("Appcontroller finished initialization!!!"),
        // main owns the controller and destroys it after the documents.
        QStringLiteral("AppController destroyed"),
    };
    int from = 0;
    // Each search starts behind the step found before, so the order is checked too. It also keeps
    // the short step "initAppcontroller" from being found inside "initAppcontroller
    // Component.onCompleted", which comes just before it in the list.
    for (const QString &step : steps) {
        const int at = output.indexOf(step, from);
        QVERIFY2(at >= 0, qPrintable(QStringLiteral("missing or out of order: ") + step + "\n" + output));
        from = at + step.size();
    }
    // The hand-over to the main window waits for the splash's 500 ms as
    // well: it follows the main window's load, before or after the
    // controller's last trace.
    const int loaded = output.indexOf(QStringLiteral("Start to display - MainWindow"));
    // Searched from the beginning of the output. If the text is missing the result is -1, which
    // fails as well, since the loop above has shown that loaded is at least 0.
    const int handedOver = output.indexOf(QStringLiteral("Request to stop dot animation and start app"));
    QVERIFY2(handedOver > loaded, qPrintable(output));

    QFile setting(dataDir.filePath(QStringLiteral("setting.ini")));
    QVERIFY(setting.open(QIODevice::ReadOnly));
    // An empty data folder gets a setting file with English as the language.
    QCOMPARE(setting.readAll(), QByteArray("language:EN\n"));
    const QString db = dataDir.filePath(QStringLiteral("data.db"));
    // A count above 0 also rules out the -1 of a missing table or database.
    QVERIFY(countRows(db, QStringLiteral("Manufacture")) > 0);
    QVERIFY(countRows(db, QStringLiteral("Model")) > 0);
    QVERIFY(countRows(db, QStringLiteral("Band")) > 0);
    // Exactly 0, not -1: the table must exist and have no rows yet.
    QCOMPARE(countRows(db, QStringLiteral("ProjectInfo")), 0);
    // Remembered for the comparison after the second start.
    const int manufactures = countRows(db, QStringLiteral("Manufacture"));
    // The 12 presets and one setting per city of the built-in table.
    const int tvSettings = countRows(db, QStringLiteral("TVCHSetting"));
    // More than 12 shows that settings for cities were added to the presets.
    QVERIFY2(tvSettings > 12, qPrintable(QString::number(tvSettings)));

    // A second start finds both files and keeps them.
    const QString second = run(dataDir.path());
    QVERIFY2(!second.startsWith(QLatin1Char('<')), qPrintable(second));
    // The first start printed this line; its absence shows that the step was not taken again for a
    // file that already exists.
    QVERIFY(!second.contains(QStringLiteral("settingFile: ")));
    QVERIFY(second.contains(QStringLiteral("Appcontroller finished initialization!!!")));
    // The file is still open from the first check and has been read to its end, so reading starts
    // again at the beginning.
    setting.seek(0);
    QCOMPARE(setting.readAll(), QByteArray("language:EN\n"));
    // The same count as before: the built-in rows were not added a second time.
    QCOMPARE(countRows(db, QStringLiteral("Manufacture")), manufactures);
    // The TV settings come back from data.db, not from the built-in files.
    QVERIFY(!second.contains(QStringLiteral("importTVChannelSetting Preset_TVChannelSetting: ")));
    QCOMPARE(countRows(db, QStringLiteral("TVCHSetting")), tvSettings);
}

// Project files that cannot be opened properly, given on the command line. An empty content means
// that no file is written, as in the last row.
void TestSmoke::startsWithProjectArgument_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("damaged project") << "show.splproj" << QByteArray("{ not json");
    QTest::newRow("upper-case suffix") << "show.SPLPROJ" << QByteArray("{ not json");
    QTest::newRow("missing project") << "gone.splproj" << QByteArray();
}

void TestSmoke::startsWithProjectArgument()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QTemporaryDir dataDir;
    QVERIFY(dataDir.isValid());
    if (!content.isEmpty()) {
        // Lives in the inner block, so it is closed and its content is on the disk before the
        // program starts.
        QFile file(dataDir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const QString output = run(dataDir.path(), {dataDir.filePath(name)});
    QVERIFY2(!output.startsWith(QLatin1Char('<')), qPrintable(output));
    // A damaged or missing project must not keep the program from coming up: the run has to end
    // with 0 and reach the end of the start-up.
    QVERIFY(output.contains(QStringLiteral("Appcontroller finished initialization!!!")));
    for (const char *pattern :
         {"ReferenceError", "TypeError", "is not a type", "Cannot assign", "is not installed"})
        QVERIFY2(!output.contains(QLatin1String(pattern)), pattern);
}

// Pairs the content of setting.ini with a part of the message expected on standard error. Without
// the file, the message is in English.
void TestSmoke::folderInUseIsToldInTheSetLanguage_data()
{
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no language file") << QByteArray() << "is in use by another Spectrall";
    QTest::newRow("English") << QByteArray("language:EN\n") << "is in use by another Spectrall";
    // The expected text goes through fromUtf8() because it has characters outside ASCII.
    QTest::newRow("Japanese") << QByteArray("language:JP\n")
                              << QString::fromUtf8("は別の Spectrall が使用中です");
}

void TestSmoke::folderInUseIsToldInTheSetLanguage()
{
    QFETCH(QByteArray, setting);
    QFETCH(QString, expected);
    QTemporaryDir dataDir;
    QVERIFY(dataDir.isValid());
    const QString settingPath = dataDir.filePath(QStringLiteral("setting.ini"));
    // Only written when the row has a content, so that the first row starts with no setting file
    // at all.
    if (!setting.isEmpty()) {
        QFile file(settingPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(setting);
    }
    // This process holds the folder, as a running Spectrall does.
    QLockFile holder(dataDir.filePath(QStringLiteral("spectrall.lock")));
    // Does not wait, as nobody else can hold a lock in a new folder. The holder lives to the end
    // of the test, so the lock covers the whole run of the child.
    QVERIFY(holder.tryLock(0));

    QProcess program;
    QProcessEnvironment env = environment(dataDir.path());
    // With a UTF-8 locale the child writes the Japanese message in the encoding in which it is
    // read back below.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    program.setProcessEnvironment(env);
    // The refusal box stays until the quit time ends it.
    program.start(QStringLiteral(SPECTRALL_EXECUTABLE),
                  {QStringLiteral("--quit-after"), QStringLiteral("1000"), QStringLiteral("--data-dir"),
                   dataDir.path(), QStringLiteral("--loopback-only")});
    QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
    QVERIFY2(program.waitForFinished(60000), "the refused program did not end");
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    // A folder in use ends with 1, which tells it apart from the 2 of a faulty command line.
    QCOMPARE(program.exitCode(), 1);
    QVERIFY2(errors.contains(expected), qPrintable(errors));
    // The message also has to name the folder, written with the separators of the platform.
    QVERIFY2(errors.contains(QDir::toNativeSeparators(dataDir.path())), qPrintable(errors));
    // Nothing of the folder was written by the refused copy.
    QCOMPARE(QDir(dataDir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(),
             setting.isEmpty() ? 1 : 2);
    // The count above allows the lock file alone, or the lock file and setting.ini, so 1 or 2.
    // Here the setting file must also have kept its exact bytes.
    if (!setting.isEmpty()) {
        QFile file(settingPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), setting);
    }
}

// Runs two copies on one folder at the same time. The second has to wait for the first instead of
// refusing as in the test before, and both must end with 0.
void TestSmoke::restartedCopyWaitsForTheOneEnding()
{
    // A change of language starts the new Spectrall before the old one has
    // ended; the new one names the old one's process.
    QTemporaryDir dataDir;
    QVERIFY(dataDir.isValid());
    QProcess ending;
    ending.setProcessEnvironment(environment(dataDir.path()));
    ending.start(QStringLiteral(SPECTRALL_EXECUTABLE),
                 {QStringLiteral("--quit-after"), QStringLiteral("3000"), QStringLiteral("--data-dir"),
                  dataDir.path(), QStringLiteral("--loopback-only")});
    QVERIFY2(ending.waitForStarted(10000), qPrintable(ending.errorString()));
    // The lock file shows that the first copy has taken the folder. Without this wait the second
    // one could be the first to get it, and the test would show nothing about waiting.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dataDir.filePath(QStringLiteral("spectrall.lock"))), 30000);

    QProcess successor;
    QProcessEnvironment env = environment(dataDir.path());
    // The process ID is what sets this start apart from the refused one in the test before: it
    // tells the new copy whose end to wait for.
    env.insert(QStringLiteral("SPECTRALL_RESTARTED_BY"), QString::number(ending.processId()));
    successor.setProcessEnvironment(env);
    successor.start(QStringLiteral(SPECTRALL_EXECUTABLE),
                    {QStringLiteral("--quit-after"), QStringLiteral("500"), QStringLiteral("--data-dir"),
                     dataDir.path(), QStringLiteral("--loopback-only")});
    QVERIFY2(successor.waitForStarted(10000), qPrintable(successor.errorString()));
    // The limit covers the rest of the old copy's run as well as the new copy's own.
    QVERIFY2(successor.waitForFinished(60000), "the new copy did not end");
    QVERIFY2(ending.waitForFinished(60000), "the old copy did not end");
    const QString errors = QString::fromLocal8Bit(successor.readAllStandardError());
    // Part of the English refusal message, which is the one used here, as the folder had no
    // setting file before the first copy started.
    QVERIFY2(!errors.contains(QLatin1String("in use")), qPrintable(errors));
    QCOMPARE(successor.exitCode(), 0);
    QCOMPARE(ending.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestSmoke)
#include "tst_smoke.moc"
