#include "coordination/coordinationglobals.h"
#include "coordination/scandata.h"
#include "coordination/usersettingfrequency.h"
#include "datamanager/datamanager.h"
#include "datamanager/userscanfileread.h"
#include "fixture_datamanager.h"
#include "tests/support/expectedwarning.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <climits>

#include <memory>

// RF-scan files of many points: read in a time that grows with the points,
// off the main thread when the window asks, and refused when they hold more
// points than the chart can place.
class TestLargeUserScan : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void readGrowsLinearly();
    void pointLimit_data();
    void pointLimit();
    void readInBackground();
    void backgroundReadForAnotherProject();
    void backgroundReadsOneAfterAnother();
    void spectrumInBackground_data();
    void spectrumInBackground();

private:
    // A file of count points: frequencies a kHz apart from 150 MHz (again
    // from 150 MHz past 2000 MHz), from both ends inwards, so that most land
    // in the middle of what came before.
    QString writeScan(const QString &name, int count);
    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
};

void TestLargeUserScan::init()
{
    CoordinationGlobals::resetToDefaults();
    m_fixture = std::make_unique<DataManagerFixture>();
    m_manager = std::make_unique<DataManager>();
}

void TestLargeUserScan::cleanup()
{
    m_manager.reset();
    m_fixture.reset();
}

QString TestLargeUserScan::writeScan(const QString &name, int count)
{
    constexpr int FirstKhz = 150000;
    constexpr int Span = 2000000 - FirstKhz + 1;
    QByteArray frequencies;
    QByteArray levels;
    frequencies.reserve(count * 9);
    levels.reserve(count * 4);
    for (int i = 0; i < count; ++i) {
        const int index = i % 2 == 0 ? i / 2 : count - 1 - i / 2;
        if (i > 0) {
            frequencies += ',';
            levels += ',';
        }
        frequencies += QByteArray::number(FirstKhz + index % Span);
        levels += QByteArray::number(-90 + index % 40);
    }
    const QByteArray text = "{\"user_scan\":{\"threshold\":-85,\"ex_band_list\":[],\"data_sets\":{"
                            "\"freq_range\":{\"start\":150000,\"end\":2000000},\"step\":1,\"freq_list\":[" +
                            frequencies + "],\"plot_data\":{\"plot_ampl_list\":[" + levels +
                            "],\"time\":\"2026-01-01 10:00:00\"}}}}";
    const QString path = m_fixture->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QString();
    return path;
}

void TestLargeUserScan::readGrowsLinearly()
{
    constexpr int Small = 100000;
    constexpr int Large = 2000000;
    const QString small = writeScan("small.json", Small);
    const QString large = writeScan("large.json", Large);
    QVERIFY(!small.isEmpty() && !large.isEmpty());
    qint64 smallMs = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 3; ++run) {
        UserScanFileRead read;
        QElapsedTimer clock;
        clock.start();
        read.read(small, 0, 0, QString(), QThread::currentThread(), INT_MAX);
        smallMs = qMin(smallMs, clock.elapsed());
        QCOMPARE(read.pointCount(), Small);
    }
    UserScanFileRead read;
    QElapsedTimer clock;
    clock.start();
    read.read(large, 0, 0, QString(), QThread::currentThread(), INT_MAX);
    const qint64 largeMs = clock.elapsed();
    QVERIFY(read.sectionRead());
    QCOMPARE(read.pointCount(), Large);
    QCOMPARE(read.frequencies().first(), 150000000.0);
    // The last point given is the middle one.
    QCOMPARE(read.frequencies().last(), 150000000.0 + 1000.0 * (Large / 2));
    qInfo("%lld ms for %d points, %lld ms for %d", largeMs, Large, smallMs, Small);
    // Twenty times the points in at most three times twenty times the time
    // (and a second for a loaded machine): a read that slows with the points
    // already read takes hundreds of times longer.
    QVERIFY2(
        largeMs <= 60 * smallMs + 1000,
        qPrintable(
            QString("%1 ms for %2 points, %3 ms for %4").arg(largeMs).arg(Large).arg(smallMs).arg(Small)));
}

void TestLargeUserScan::pointLimit_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("imported");
    QTest::newRow("one a kHz from 150 to 2000 MHz") << UserSettingFrequency::MaxUserScanPoints << true;
    QTest::newRow("one more") << UserSettingFrequency::MaxUserScanPoints + 1 << false;
    QTest::newRow("two million") << 2000000 << false;
}

void TestLargeUserScan::pointLimit()
{
    QFETCH(int, points);
    QFETCH(bool, imported);
    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    settings->addDataUserScanResult(500000000.0, -70);
    const QString path = writeScan("scan.json", points);
    QVERIFY(!path.isEmpty());
    if (!imported)
        expectFailureTrace(QStringLiteral("user-scan file refused: %1 points").arg(points));
    QSignalSpy tooLarge(m_manager.get(), &DataManager::userScanFileTooLarge);
    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
    QCOMPARE(m_manager->importUserScanRunning(path), imported);
    QCOMPARE(errors.count(), 0);
    if (imported) {
        QCOMPARE(tooLarge.count(), 0);
        QCOMPARE(settings->userScanPointCount(), points);
        QCOMPARE(settings->getListFrequencyUserScan().first(), 150000000.0);
        QCOMPARE(settings->getListFrequencyUserScan().last(), 2000000000.0);
    } else {
        // Told with the file's size and the limit; the points held stay.
        QCOMPARE(tooLarge.count(), 1);
        QCOMPARE(tooLarge.first(), (QList<QVariant>{points, UserSettingFrequency::MaxUserScanPoints}));
        QCOMPARE(settings->userScanPointCount(), 1);
        QCOMPARE(settings->getListANTUserScan().first(), -70);
    }
}

void TestLargeUserScan::readInBackground()
{
    const QString path = writeScan("scan.json", 5);
    QSignalSpy finished(m_manager.get(), &DataManager::userScanImportFinished);
    m_manager->importUserScanInBackground(path);
    // Nothing is taken before the event loop runs the end of the read.
    QCOMPARE(m_manager->userSettingFrequency()->userScanPointCount(), 0);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first(), QList<QVariant>{true});
    QCOMPARE(m_manager->userSettingFrequency()->getListFrequencyUserScan(),
             (QVector<double>{150000000.0, 150001000.0, 150002000.0, 150003000.0, 150004000.0}));
    QCOMPARE(m_manager->userSettingFrequency()->getUserScanFreqEnd(), 2000000000);

    // A file that does not read is told as a read in the window would tell it.
    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
    expectFailureTrace(QStringLiteral("cannot open: "));
    m_manager->importUserScanInBackground(m_fixture->filePath("missing.json"));
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.last(), QList<QVariant>{false});
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(0).toInt(), 6);
    QCOMPARE(m_manager->userSettingFrequency()->getListFrequencyUserScan().size(), 5);
}

void TestLargeUserScan::backgroundReadForAnotherProject()
{
    const QString path = writeScan("scan.json", 5);
    QSignalSpy finished(m_manager.get(), &DataManager::userScanImportFinished);
    m_manager->importUserScanInBackground(path);
    m_manager->newProject();
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first(), QList<QVariant>{false});
    QCOMPARE(m_manager->userSettingFrequency()->userScanPointCount(), 0);
}

void TestLargeUserScan::backgroundReadsOneAfterAnother()
{
    // Each reading's bands go to the lists here while the worker finishes
    // its task: the two threads never share a reading (under the thread
    // sanitizer a shared one is told), and every import takes its bands.
    const QString path = writeScan("scan.json", 5);
    QSignalSpy finished(m_manager.get(), &DataManager::userScanImportFinished);
    for (int round = 1; round <= 40; ++round) {
        m_manager->importUserScanInBackground(path);
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.last(), QList<QVariant>{true});
        QCOMPARE(m_manager->userSettingFrequency()->getListFrequencyUserScan().size(), 5);
    }
    QCOMPARE(finished.count(), 40);
}

void TestLargeUserScan::spectrumInBackground_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("newProjectMeanwhile");
    QTest::addColumn<bool>("imported");
    QTest::addColumn<QVector<double>>("frequencies");
    QTest::newRow("read and sorted") << QByteArray("500 -60\n480 -70\n480 -71\n") << false << true
                                     << QVector<double>{480000000.0, 480000000.0, 500000000.0};
    QTest::newRow("for another project") << QByteArray("500 -60\n") << true << false << QVector<double>{};
    QTest::newRow("no usable line") << QByteArray("no point\n") << false << false << QVector<double>{};
}

void TestLargeUserScan::spectrumInBackground()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, newProjectMeanwhile);
    QFETCH(bool, imported);
    QFETCH(QVector<double>, frequencies);
    const QString path = m_fixture->filePath("trace.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    file.close();
    QSignalSpy finished(m_manager.get(), &DataManager::spectrumImportFinished);
    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
    if (!imported && !newProjectMeanwhile)
        expectFailureTrace(QStringLiteral("spectrum file refused: no point of it is usable"));
    m_manager->importGraphOnUserScanInBackground(path);
    if (newProjectMeanwhile)
        m_manager->newProject();
    // Nothing is taken before the event loop runs the end of the read.
    QCOMPARE(m_manager->userSettingFrequency()->userScanPointCount(), 0);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first(), QList<QVariant>{imported});
    QCOMPARE(m_manager->userSettingFrequency()->getListFrequencyUserScan(), frequencies);
    QCOMPARE(errors.count(), !imported && !newProjectMeanwhile ? 1 : 0);
}

QTEST_MAIN(TestLargeUserScan)
#include "tst_largeuserscan.moc"
