/*
 * Checks where the data directory comes from and how loopback-only mode is switched. Both are
 * settings of the whole process, so what one test sets is seen by the next unless it is taken
 * back.
 */
#include "runtimeenvironment.h"

#include <QTemporaryDir>
#include <QtTest>

class TestRuntimeEnvironment : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void overrideWinsOverEnvironment();
    void environmentWhenNoOverride();
    void missingDirectoryIsCreated();
    void loopbackOnly();
};

void TestRuntimeEnvironment::cleanup()
{
    // A null path removes the override; environmentWhenNoOverride needs this, as it runs after a
    // test that set one.
    RuntimeEnvironment::setDataDirectory(QString());
}

void TestRuntimeEnvironment::overrideWinsOverEnvironment()
{
    QTemporaryDir dir;
    RuntimeEnvironment::setDataDirectory(dir.path());
    QCOMPARE(RuntimeEnvironment::dataFilePath(QStringLiteral("data.db")),
             dir.path() + QStringLiteral("/data.db"));
}

void TestRuntimeEnvironment::environmentWhenNoOverride()
{
    QTemporaryDir dir;
    qputenv(RuntimeEnvironment::DataDirVariable, dir.path().toLocal8Bit());
    QCOMPARE(RuntimeEnvironment::dataDirectory(), dir.path());
}

void TestRuntimeEnvironment::missingDirectoryIsCreated()
{
    QTemporaryDir dir;
    const QString nested = dir.path() + QStringLiteral("/a/b");
    RuntimeEnvironment::setDataDirectory(nested);
    // Neither a nor b exists beforehand, so both levels must have been made once this call
    // returns.
    QCOMPARE(RuntimeEnvironment::dataDirectory(), nested);
    QVERIFY(QFileInfo(nested).isDir());
}

void TestRuntimeEnvironment::loopbackOnly()
{
    qputenv(RuntimeEnvironment::LoopbackOnlyVariable, "1");
    QVERIFY(RuntimeEnvironment::loopbackOnly());
    // The variable still holds "1" here, so the explicit setting has to win over the environment.
    RuntimeEnvironment::setLoopbackOnly(false);
    QVERIFY(!RuntimeEnvironment::loopbackOnly());
    RuntimeEnvironment::setLoopbackOnly(true);
    QVERIFY(RuntimeEnvironment::loopbackOnly());
}

QTEST_GUILESS_MAIN(TestRuntimeEnvironment)
#include "tst_runtimeenvironment.moc"
