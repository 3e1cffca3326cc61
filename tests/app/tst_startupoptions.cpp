#include "startupoptions.h"

#include <QtTest>

class TestStartupOptions : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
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
    QTest::newRow("all") << QStringList{"spl",  "--data-dir",      "/tmp/x",   "--quit-after",
                                        "3000", "--loopback-only", "a.splproj"}
                         << "/tmp/x" << 3000 << true << QStringList{"a.splproj"} << false;
    QTest::newRow("project first") << QStringList{"spl", "b.splproj", "--quit-after", "0"} << QString() << 0
                                   << false << QStringList{"b.splproj"} << false;
    QTest::newRow("quit-after missing value")
        << QStringList{"spl", "--quit-after"} << QString() << -1 << false << QStringList() << true;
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
    QTEST(o.dataDirectory, "dataDir");
    QTEST(o.quitAfterMs, "quitAfter");
    QTEST(o.loopbackOnly, "loopback");
    QTEST(o.remaining, "remaining");
    QTEST(!o.error.isEmpty(), "error");
}

QTEST_GUILESS_MAIN(TestStartupOptions)
#include "tst_startupoptions.moc"
