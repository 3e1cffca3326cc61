#include "coordination/coordinationglobals.h"
#include "coordination/usersettingfrequency.h"
#include "datamanager/datamanager.h"
#include "fixture_datamanager.h"
#include "fixture_mutations.h"
#include "fixture_onelinetexts.h"
#include "fixture_tvchannels.h"
#include "model/band.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/device.h"
#include "model/devicelibrary.h"
#include "model/devicelist.h"
#include "model/manufacture.h"
#include "model/model.h"
#include "model/pagelist.h"
#include "storage/projectproperties.h"
#include "tests/support/expectedwarning.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// A bounded sample of hostile variants of the files the program writes, fed
// through the operations a user reaches. A refused file reports a code and
// changes nothing; an accepted one is saved and must open again alike
// (opened => saved => opened alike). The sample size per file kind is
// SPECTRALL_MUTANTS (Mutations::samples); the seed of a failing mutant is
// printed, so that Mutations::mutate rebuilds it, and the seeds that once
// failed stay as rows of projectFoundSeeds.
namespace {

// The refusal of the file reader, which it traces, for a mutant it refuses
// before its content is looked at (followed by the path); empty when the
// mutant is a JSON object.
QString readerRefusal(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QStringLiteral("file is empty: ");
    if (bytes.contains('\0'))
        return QStringLiteral("file holds a NUL byte: ");
    if (!QJsonDocument::fromJson(bytes).isObject())
        return QStringLiteral("not a JSON object: ");
    return QString();
}

} // namespace

namespace {
// The failure traces of a file refused for a key, a section or a list, or
// for more objects and arrays than its size allows (oversized lists).
const QString ContentRefusals =
    QStringLiteral(": wrong or missing key |section is no object: |list missing or no "
                   "array: |missing key |too many JSON objects and arrays for the size");
} // namespace

class TestMutatedFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void project();
    void projectFoundSeeds_data();
    void projectFoundSeeds();
    void partialFiles_data();
    void partialFiles();
    // Last: it adds to the populated project what holds every one-line text.
    void oneLineTextsOpen_data();
    void oneLineTextsOpen();

private:
    void populate();
    QByteArray projectState(const QString &name);
    // One mutant of written through File > Open: refused with a code and
    // nothing changed, or saved into a file that opens again alike.
    void projectMutant(const QByteArray &written, quint32 seed, bool &opened);
    // The same for a given mutant of written, named where.
    void checkProjectMutant(const QByteArray &written, const QByteArray &mutant, const QString &where,
                            bool &opened);
    QByteArray partialState() const;
    static QByteArray readAll(const QString &path);
    bool writeAll(const QString &path, const QByteArray &bytes);

    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
    int m_samples = Mutations::DefaultSamples;
};

void TestMutatedFiles::initTestCase()
{
    CoordinationGlobals::resetToDefaults();
    m_fixture = std::make_unique<DataManagerFixture>();
    QVERIFY(m_fixture->isValid());
    m_manager = std::make_unique<DataManager>();
    m_manager->getDeviceLibraryDB();
    m_samples = Mutations::samples();
    populate();
}

void TestMutatedFiles::cleanupTestCase()
{
    m_manager.reset();
    m_fixture.reset();
}

void TestMutatedFiles::populate()
{
    const QStringList wanted = {"KLV-Q7740", "KLV-QD6630", "KLV-PWR6N"};
    for (const QString &name : wanted) {
        bool added = false;
        for (QObject *object : m_manager->deviceLibrary()->getListModelProfile()) {
            auto *manufacture = qobject_cast<Manufacture *>(object);
            for (const Model *model : manufacture->models()) {
                if (added || model->modelName() != name || model->bands().isEmpty())
                    continue;
                const Band *band = model->bands().first();
                m_manager->addUnit(manufacture->manufactureID(), model->modelID(), band->bandID(),
                                   manufacture->manufactureName(), name, band->bandName(), 0, "", 1);
                added = true;
            }
        }
    }
    QCOMPARE(m_manager->deviceList()->getDevices().size(), 3);
    Device *receiver = m_manager->deviceList()->getDevices().first();
    auto *channel = new Channel(m_manager->channelList()); // the list owns what it holds
    channel->setId(m_manager->channelList()->allocateChannelId());
    channel->setManufactureName(receiver->manufactureName());
    channel->setModelName(receiver->modelName());
    channel->setBandName(receiver->bandName());
    channel->setDevice(receiver);
    channel->setDeviceID(receiver->id());
    channel->setRx("1");
    channel->setChannelName("Vox");
    channel->setFrequency(512.05);
    channel->setLockCalc(true);
    m_manager->channelList()->addChannel(channel);
    m_manager->addGroup(receiver, receiver->getChannels().first(), m_manager->pageList().first());

    UserSettingFrequency *settings = m_manager->userSettingFrequency();
    settings->addExclusion("Stage", 1, 500.0, 520.0, true, "left", true);
    settings->exclusionListRunningInitial();
    settings->addInclusionRunning("Band A", -1, 1, 470.0, 480.0, "", true);
    settings->addDataUserScanResult(470100000.0, -80);
    settings->addDataUserScanResult(470125000.0, -70);
    TvChannelsFixture::addNumberedChannels(settings->getCurrentTVChannelSetting());
    m_manager->projectProperties()->setProjectname("Tour");
}

QByteArray TestMutatedFiles::readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool TestMutatedFiles::writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray TestMutatedFiles::projectState(const QString &name)
{
    const QString path = m_fixture->filePath(name);
    if (!m_manager->exportProject(path))
        return QByteArray();
    QString text = QString::fromUtf8(readAll(path));
    text.remove(QRegularExpression(QStringLiteral("\n    \"(date|time)\": \"[^\"]*\",?")));
    return text.toUtf8();
}

QByteArray TestMutatedFiles::partialState() const
{
    const UserSettingFrequency *settings = m_manager->userSettingFrequency();
    return QByteArray::number(settings->getListExclusionRunning().size()) + '/' +
           QByteArray::number(settings->getListInclusionRunning().size()) + '/' +
           QByteArray::number(settings->getListUserScan().size()) + '/' +
           QByteArray::number(settings->userScanPointCount());
}

void TestMutatedFiles::projectMutant(const QByteArray &written, quint32 seed, bool &opened)
{
    checkProjectMutant(written, Mutations::mutate(written, seed), Mutations::seedName(seed), opened);
}

void TestMutatedFiles::checkProjectMutant(const QByteArray &written, const QByteArray &mutant,
                                          const QString &where, bool &opened)
{
    opened = false;
    const QString mutantPath = m_fixture->filePath("mutant.splproj");
    QVERIFY(writeAll(mutantPath, mutant));
    const QByteArray before = projectState("before.splproj");
    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
    const QString refusal = readerRefusal(mutant);
    // A project's units are read from the text itself: a text that is no
    // JSON document may be refused there first, for the value it breaks, or
    // as a whole project (a byte between the values of a unit's lists).
    std::unique_ptr<RepeatedFailureTrace> readerTrace;
    if (refusal.startsWith(QLatin1String("not a JSON object")))
        readerTrace = std::make_unique<RepeatedFailureTrace>(failureTracePatternOf(
            QRegularExpression::escape(refusal + mutantPath) + QLatin1Char('|') +
            QRegularExpression::escape(QStringLiteral("project refused: ") + mutantPath) + QLatin1Char('|') +
            ContentRefusals));
    else if (!refusal.isEmpty())
        readerTrace = std::make_unique<RepeatedFailureTrace>(refusal + mutantPath);
    const bool imported = m_manager->importProject(mutantPath);
    const int readerTraces = readerTrace ? readerTrace->count() : -1;
    readerTrace.reset();
    QVERIFY2(refusal.isEmpty() || !imported, qPrintable(where + ": taken though the reader refuses it"));
    // Named here, with its seed: Qt Test itself only says at the end of the
    // function that an expected trace never came.
    QVERIFY2(readerTraces != 0, qPrintable(where + ": refused without the trace \"" + refusal + "\""));
    if (!imported) {
        QVERIFY2(errors.count() >= 1, qPrintable(where + ": refused without a code"));
        QVERIFY2(projectState("after.splproj") == before,
                 qPrintable(where + ": a refusal changed the project"));
        return;
    }
    opened = true;
    // Whatever opens is saved in a form that opens again and saves the same.
    const QByteArray first = projectState("first.splproj");
    QVERIFY2(m_manager->importProject(m_fixture->filePath("first.splproj")),
             qPrintable(where + ": its save is refused"));
    QVERIFY2(projectState("second.splproj") == first, qPrintable(where + ": the second save differs"));
    // Back to the original for the next mutant.
    QVERIFY(writeAll(mutantPath, written));
    QVERIFY(m_manager->importProject(mutantPath));
}

void TestMutatedFiles::project()
{
    QVERIFY(m_manager->exportProject(m_fixture->filePath("base.splproj")));
    const QByteArray written = readAll(m_fixture->filePath("base.splproj"));
    QVERIFY(!written.isEmpty());
    // The readers trace the mutants they refuse for a key or a list; the
    // project holds the time of its save, so which mutants those are
    // differs from run to run.
    const RepeatedFailureTrace contentRefusals(failureTracePatternOf(ContentRefusals), false);
    const RepeatedFailureTrace projectRefusals(failureTracePattern(QStringLiteral("project refused: ")),
                                               false);
    int opened = 0;
    // Consecutive seeds walk through the kinds of mutation.
    for (quint32 seed = 0; seed < quint32(m_samples); ++seed) {
        bool taken = false;
        projectMutant(written, seed, taken);
        if (QTest::currentTestFailed())
            return;
        opened += taken ? 1 : 0;
    }
    qInfo("project mutants: %d, opened: %d", m_samples, opened);
}

// Project mutants that once broke the invariant, whatever the sample size.
void TestMutatedFiles::projectFoundSeeds_data()
{
    QTest::addColumn<quint32>("seed");
    // A unit's "mod" deleted: its mode then comes from "model", which is
    // longer than "mod" may be.
    QTest::newRow("10562") << 10562u;
    // A receiver's channel text holding a control character, kept as read:
    // the monitor tile of that channel wrote it, and its reader refused it.
    QTest::newRow("39574") << 39574u;
    // A byte flipped between two values of a unit's frequency list: the
    // project is refused whole, its reader naming no unit.
    QTest::newRow("7068") << 7068u;
}

void TestMutatedFiles::projectFoundSeeds()
{
    QFETCH(quint32, seed);
    QVERIFY(m_manager->exportProject(m_fixture->filePath("base.splproj")));
    const QByteArray written = readAll(m_fixture->filePath("base.splproj"));
    QVERIFY(!written.isEmpty());
    const RepeatedFailureTrace contentRefusals(failureTracePatternOf(ContentRefusals), false);
    const RepeatedFailureTrace projectRefusals(failureTracePattern(QStringLiteral("project refused: ")),
                                               false);
    bool opened = false;
    projectMutant(written, seed, opened);
}

// Every kind of one-line text holding line breaks and tabs, or more
// characters than its place takes, as another program may write it: the
// project opens (made one line and cut, and told), and what it saves opens
// again alike.
void TestMutatedFiles::oneLineTextsOpen_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    OneLineTexts::fill(*m_manager);
    QVERIFY(m_manager->exportProject(m_fixture->filePath("texts.splproj")));
    const QJsonObject project =
        QJsonDocument::fromJson(readAll(m_fixture->filePath("texts.splproj"))).object();
    const QList<OneLineTexts::Place> places = OneLineTexts::firstOfEachKind(project);
    QCOMPARE(places.size(), OneLineTexts::kinds().size());
    for (const OneLineTexts::Place &place : places) {
        const QByteArray kind = place.kind.toUtf8();
        QTest::addRow("%s: line breaks and tabs", kind.constData()) << place.path << "\tHall\r\n\tB\n";
        QTest::addRow("%s: too long", kind.constData())
            << place.path << QString(place.maxLength + 1, QLatin1Char('a'));
    }
}

void TestMutatedFiles::oneLineTextsOpen()
{
    QFETCH(QString, path);
    QFETCH(QString, text);
    const QByteArray written = readAll(m_fixture->filePath("texts.splproj"));
    QJsonObject project = QJsonDocument::fromJson(written).object();
    for (const QString &place : OneLineTexts::placesOfOneValue(project, path))
        project = OneLineTexts::withValueAt(project, place, text).toObject();
    QSignalSpy told(m_manager.get(), &DataManager::projectValuesDropped);
    bool opened = false;
    checkProjectMutant(written, QJsonDocument(project).toJson(), path, opened);
    QVERIFY2(opened, "the project is refused");
    QVERIFY(!told.isEmpty());
}

void TestMutatedFiles::partialFiles_data()
{
    QTest::addColumn<int>("kind"); // 0 exclusions, 1 inclusions, 2 user scan
    QTest::newRow("exclusions") << 0;
    QTest::newRow("inclusions") << 1;
    QTest::newRow("user scan") << 2;
}

void TestMutatedFiles::partialFiles()
{
    QFETCH(int, kind);
    const QString path = m_fixture->filePath("partial.json");
    if (kind == 0)
        m_manager->exportExclusion(path);
    else if (kind == 1)
        m_manager->exportInclusion(path);
    else
        m_manager->exportUserScanRunning(path);
    const QByteArray written = readAll(path);
    QVERIFY(!written.isEmpty());
    const QString mutantPath = m_fixture->filePath("mutant.json");
    // The sections' readers trace the mutants they refuse for a key or a
    // list; how many they are depends on the mutations.
    const RepeatedFailureTrace contentRefusals(failureTracePatternOf(ContentRefusals));
    for (quint32 seed = 0; seed < quint32(m_samples); ++seed) {
        const QByteArray mutant = Mutations::mutate(written, seed);
        QVERIFY(writeAll(mutantPath, mutant));
        // Start from the written file's content each time.
        m_manager->userSettingFrequency()->clearExclusionRunning();
        m_manager->userSettingFrequency()->clearInclusionRunning();
        QVERIFY(writeAll(m_fixture->filePath("reset.json"), written));
        const bool reset = kind == 0   ? m_manager->importExclusion(m_fixture->filePath("reset.json"))
                           : kind == 1 ? m_manager->importInclusion(m_fixture->filePath("reset.json"))
                                       : m_manager->importUserScanRunning(m_fixture->filePath("reset.json"));
        QVERIFY(reset);
        const QByteArray before = partialState();
        QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
        const QString where = Mutations::seedName(seed);
        const QString refusal = readerRefusal(mutant);
        if (!refusal.isEmpty())
            expectFailureTrace(refusal + mutantPath);
        const bool read = kind == 0   ? m_manager->importExclusion(mutantPath)
                          : kind == 1 ? m_manager->importInclusion(mutantPath)
                                      : m_manager->importUserScanRunning(mutantPath);
        QVERIFY2(refusal.isEmpty() || !read, qPrintable(where + ": taken though the reader refuses it"));
        if (!read) {
            QVERIFY2(errors.count() >= 1, qPrintable(where + ": refused without a code"));
            QVERIFY2(partialState() == before, qPrintable(where + ": a refusal changed the lists"));
            continue;
        }
        // Accepted: what it gave is written and read back.
        const QString again = m_fixture->filePath("again.json");
        if (kind == 0)
            m_manager->exportExclusion(again);
        else if (kind == 1)
            m_manager->exportInclusion(again);
        else
            m_manager->exportUserScanRunning(again);
        const bool reread = kind == 0   ? m_manager->importExclusion(again)
                            : kind == 1 ? m_manager->importInclusion(again)
                                        : m_manager->importUserScanRunning(again);
        QVERIFY2(reread, qPrintable(where + ": its export is refused"));
    }
}

QTEST_GUILESS_MAIN(TestMutatedFiles)
#include "tst_mutatedfiles.moc"
