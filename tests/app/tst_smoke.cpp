#include <QProcess>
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

private:
    static QProcessEnvironment environment(const QString &dataDir);
};

QProcessEnvironment TestSmoke::environment(const QString &dataDir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("SPECTRALL_DATA_DIR"), dataDir);
    env.insert(QStringLiteral("SPECTRALL_LOOPBACK_ONLY"), QStringLiteral("1"));
    return env;
}

void TestSmoke::startsAndQuits()
{
    QTemporaryDir dataDir;
    QVERIFY(dataDir.isValid());

    QProcess program;
    program.setProcessEnvironment(environment(dataDir.path()));
    program.start(QStringLiteral(SPECTRALL_EXECUTABLE),
                  {QStringLiteral("--quit-after"), QStringLiteral("1500"), QStringLiteral("--data-dir"),
                   dataDir.path(), QStringLiteral("--loopback-only")});
    QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
    QVERIFY2(program.waitForFinished(60000), "the program did not quit by itself");

    const QString output =
        QString::fromLocal8Bit(program.readAllStandardOutput() + program.readAllStandardError());
    // Echoed so that CTest's QML-warning patterns see the program's own output.
    if (!output.isEmpty())
        qInfo().noquote() << "program output:\n" << output;
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    for (const char *pattern :
         {"ReferenceError", "TypeError", "is not a type", "Cannot assign", "is not installed"})
        QVERIFY2(!output.contains(QLatin1String(pattern)), pattern);
}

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

QTEST_GUILESS_MAIN(TestSmoke)
#include "tst_smoke.moc"
