#include "coordination/coordinationglobals.h"
#include "coordination/usersettingfrequency.h"
#include "datamanager/datamanager.h"
#include "files/filemanager.h"
#include "files/projectwriter.h"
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
#include "model/plot.h"
#include "model/walktestresult.h"
#include "storage/databasemanager.h"
#include "tests/support/expectedwarning.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

// Hostile variants of the single files the program writes (group/channel
// table, multipoint settings, device list, TV channel settings, walk-test
// results, model profiles; the project as File > Open reads it, in slices),
// fed to their readers: nothing crashes (the sanitized suite runs this too),
// a refused file reports a code, and what a reader accepts is saved in a
// form that opens again and saves the same: opened => saved => opened
// alike. SPECTRALL_MUTANTS sets the sample per reader (Mutations::samples);
// a failing mutant is named by its seed, and the seeds that once failed stay
// as rows of foundSeeds.
class TestMutatedReaders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void readers_data();
    void readers();
    void slicedProject();
    void foundSeeds_data();
    void foundSeeds();
    void unitsAsTextOpenAsTheWholeText();
    void tableValuesOpenAsTheWholeText_data();
    void tableValuesOpenAsTheWholeText();
    // After the others that read the populated project: it adds what holds
    // every one-line text.
    void slicedOneLineTexts_data();
    void slicedOneLineTexts();
    // Last: it lets the data manager go.
    void database();

private:
    // One reader and the writer of its files.
    struct Reader
    {
        std::function<bool(const QString &)> write;
        std::function<bool(const QString &)> read;
    };
    Reader reader(const QString &kind);
    // What the writer of kind writes now, without its time stamps.
    QByteArray written(const Reader &reader, const QString &name);
    void populate();
    // Opens path as File > Open does, its records read a slice per turn of
    // the event loop: 1 when it replaced the project, 0 when refused, -1
    // when the open did not end.
    int openInSlices(const QString &path);
    // The original of kind written (or made) at its path, and its text.
    QByteArray prepareReader(const QString &kind, const QString &extension, const Reader &files);
    void finishReader(const QString &kind);
    // One mutant through a reader and, where it is accepted, its writer:
    // refused with a code, or saved into a file that opens again alike.
    // accepted tells which; a failed check fails the test.
    void readerMutant(const Reader &files, const QString &extension, const QByteArray &text, quint32 seed,
                      bool &accepted);
    // The same for the project as File > Open reads it, in slices.
    QByteArray prepareSlicedProject();
    void slicedMutant(const QByteArray &text, quint32 seed, bool &accepted);
    // The same for a given mutant of the project, named where.
    void checkSlicedMutant(const QByteArray &mutant, const QString &where, bool &accepted);
    // What an open of path leaves: accepted or not, the codes told, the
    // values left out and the project; the text parsed whole, or its units
    // one by one as File > Open reads them.
    QByteArray openedState(const QString &path, bool wholeText);

    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
    int m_samples = Mutations::DefaultSamples;
    QByteArray m_populated; // the project populate() made, as written
};

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

void TestMutatedReaders::initTestCase()
{
    CoordinationGlobals::resetToDefaults();
    m_fixture = std::make_unique<DataManagerFixture>();
    QVERIFY(m_fixture->isValid());
    m_manager = std::make_unique<DataManager>();
    m_manager->getDeviceLibraryDB();
    m_samples = Mutations::samples();
    populate();
    // The project as populated, before any test opens another.
    QVERIFY(m_manager->exportProject(m_fixture->filePath("populated.splproj")));
    m_populated = readAll(m_fixture->filePath("populated.splproj"));
    QVERIFY(m_populated.contains("\"group_list\""));
}

void TestMutatedReaders::cleanupTestCase()
{
    m_manager.reset();
    m_fixture.reset();
}

void TestMutatedReaders::populate()
{
    const QStringList wanted = {"KLV-Q7740", "KLV-PWR6N"};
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
    QCOMPARE(m_manager->deviceList()->getDevices().size(), 2);

    // A channel of the receiver in the channel list, locked against the
    // coordination, and TV channels numbered as a reading of every stored
    // setting numbers them.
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
    TvChannelsFixture::addNumberedChannels(m_manager->userSettingFrequency()->getCurrentTVChannelSetting());

    // Two walk-test recordings, as a walk test leaves them.
    QList<WalkTestResult *> recordings;
    for (int r = 0; r < 2; ++r) {
        auto *result = new WalkTestResult;
        result->setModelName("KLV-Q7740");
        result->setBand("ZA1");
        result->setTimeScan(600);
        result->setRx(r + 1);
        result->setFrequency(512.05 + r);
        result->setTxPower(50);
        result->setChannelName(QStringLiteral("Vox %1").arg(r));
        result->setComments("stage left");
        result->setSelectedItem(true);
        for (int i = 0; i < 3; ++i) {
            auto *plot = new Plot;
            plot->setAntennaA(-120 + i);
            plot->setAntennaB(-20 - i);
            plot->setTime(i);
            result->addPlot(plot);
        }
        recordings << result;
    }
    FileManager files;
    files.exportWalkTest(m_fixture->filePath("walk.json"), recordings);
    qDeleteAll(recordings);
    QVERIFY(m_manager->importWalkTest(m_fixture->filePath("walk.json")));
    QCOMPARE(m_manager->walkTestResults().size(), 2);
    for (WalkTestResult *result : m_manager->walkTestResults())
        result->setSelectedItem(true);
}

TestMutatedReaders::Reader TestMutatedReaders::reader(const QString &kind)
{
    DataManager *manager = m_manager.get();
    const auto exported = [manager](const QString &path, const std::function<void()> &write) {
        QFile::remove(path);
        QSignalSpy done(manager, &DataManager::processSuccess);
        write();
        return done.count() > 0 || QFile::exists(path);
    };
    if (kind == QLatin1String("device list"))
        return {[=](const QString &path) {
                    return exported(path, [=] { manager->exportDeviceList(path, true); });
                },
                [=](const QString &path) {
                    return manager->importDeviceListInfo(path);
                }};
    if (kind == QLatin1String("TV channel settings"))
        return {[=](const QString &path) {
                    return exported(path, [=] { manager->exportTVChannelSetting(path, 0); });
                },
                [=](const QString &path) {
                    return manager->importTVChannelSetting(path);
                }};
    if (kind == QLatin1String("group/channel table"))
        return {[=](const QString &path) {
                    return exported(path, [=] { manager->exportGroupChannelToCSV(path); });
                },
                [=](const QString &path) {
                    return manager->importGroupChannelFromCSV(path, false);
                }};
    if (kind == QLatin1String("multipoint settings"))
        return {nullptr, [=](const QString &path) {
                    return manager->importMultiPointFromFile(path);
                }};
    if (kind == QLatin1String("walk test"))
        return {[=](const QString &path) { return exported(path, [=] { manager->exportWalkTest(path); }); },
                [=](const QString &path) {
                    return manager->importWalkTest(path);
                }};
    if (kind == QLatin1String("model profiles"))
        return {[=](const QString &path) {
                    return exported(path, [=] { manager->exportModelProfile(path, false, true); });
                },
                [=](const QString &path) {
                    return manager->importModelProfile(path, true, false);
                }};
    return {};
}

QByteArray TestMutatedReaders::written(const Reader &reader, const QString &name)
{
    const QString path = m_fixture->filePath(name);
    if (!reader.write(path))
        return QByteArray();
    QString text = QString::fromUtf8(readAll(path));
    text.remove(QRegularExpression(QStringLiteral("\n\\s*\"(date|time)\": \"[^\"]*\",?")));
    return text.toUtf8();
}

void TestMutatedReaders::readers_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("extension");
    // First: the table of the unit being edited, before the device list
    // file replaces the units.
    QTest::newRow("group/channel table") << "group/channel table"
                                         << "csv";
    QTest::newRow("multipoint settings") << "multipoint settings"
                                         << "txt";
    QTest::newRow("device list") << "device list"
                                 << "json";
    QTest::newRow("TV channel settings") << "TV channel settings"
                                         << "json";
    QTest::newRow("walk test") << "walk test"
                               << "json";
    QTest::newRow("model profiles") << "model profiles"
                                    << "json";
}

QByteArray TestMutatedReaders::prepareReader(const QString &kind, const QString &extension,
                                             const Reader &files)
{
    const QString original = m_fixture->filePath("original." + extension);
    if (kind == QLatin1String("group/channel table")) {
        // The Device Settings dialog edits the first unit.
        const Device *unit = m_manager->deviceList()->getDevices().first();
        m_manager->collectionInfoDeviceSetting(QString::number(unit->id()) + QLatin1Char(':'));
        if (!m_manager->deviceList()->getFirstEditedDevice())
            return QByteArray();
    }
    if (files.write) {
        if (!files.write(original))
            return QByteArray();
    } else if (!writeAll(original, "Threshold:-70\nHysteresis:9\nTime:500\n")) {
        return QByteArray();
    }
    return readAll(original);
}

void TestMutatedReaders::finishReader(const QString &kind)
{
    if (kind == QLatin1String("group/channel table"))
        m_manager->cancelDeviceSetting();
}

void TestMutatedReaders::readerMutant(const Reader &files, const QString &extension, const QByteArray &text,
                                      quint32 seed, bool &accepted)
{
    accepted = false;
    const QString where = Mutations::seedName(seed);
    const QString original = m_fixture->filePath("original." + extension);
    const QString mutantPath = m_fixture->filePath("mutant." + extension);
    QVERIFY(writeAll(mutantPath, Mutations::mutate(text, seed)));
    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
    if (!files.read(mutantPath)) {
        QVERIFY2(errors.count() >= 1, qPrintable(where + ": refused without a code"));
        return;
    }
    accepted = true;
    if (!files.write)
        return;
    // What was accepted is written in a form that opens again and
    // writes the same.
    const QByteArray first = written(files, "first." + extension);
    QVERIFY2(!first.isEmpty(), qPrintable(where + ": not written"));
    QVERIFY2(files.read(m_fixture->filePath("first." + extension)),
             qPrintable(where + ": its save is refused"));
    QVERIFY2(written(files, "second." + extension) == first, qPrintable(where + ": the second save differs"));
    // Back to the original for the next mutant.
    QVERIFY2(files.read(original), qPrintable(where + ": the original is refused after it"));
}

void TestMutatedReaders::readers()
{
    QFETCH(QString, kind);
    QFETCH(QString, extension);
    const Reader files = reader(kind);
    const QByteArray text = prepareReader(kind, extension, files);
    QVERIFY2(!text.isEmpty(), "the original is written");
    // Every refusal traces why; which ones come depends on the mutations.
    const RepeatedFailureTrace refusals(failureTracePatternOf(QStringLiteral(".*")), false);
    int accepted = 0;
    for (quint32 seed = 0; seed < quint32(m_samples); ++seed) {
        bool taken = false;
        readerMutant(files, extension, text, seed, taken);
        if (QTest::currentTestFailed())
            return;
        accepted += taken ? 1 : 0;
    }
    finishReader(kind);
    qInfo("%s mutants: %d, accepted: %d", qPrintable(kind), m_samples, accepted);
}

int TestMutatedReaders::openInSlices(const QString &path)
{
    QSignalSpy opened(m_manager.get(), &DataManager::projectFileOpened);
    m_manager->openProjectInBackground(path);
    // The answer ends the wait at once (no polling: thousands of opens).
    QElapsedTimer clock;
    clock.start();
    while (opened.isEmpty() && clock.elapsed() < 60000)
        opened.wait(int(60000 - clock.elapsed()));
    if (opened.isEmpty())
        return -1;
    return opened.first().value(0).toBool() ? 1 : 0;
}

QByteArray TestMutatedReaders::prepareSlicedProject()
{
    const QString original = m_fixture->filePath("original.splproj");
    return m_manager->exportProject(original) ? readAll(original) : QByteArray();
}

void TestMutatedReaders::slicedMutant(const QByteArray &text, quint32 seed, bool &accepted)
{
    checkSlicedMutant(Mutations::mutate(text, seed), Mutations::seedName(seed), accepted);
}

void TestMutatedReaders::checkSlicedMutant(const QByteArray &mutant, const QString &where, bool &accepted)
{
    accepted = false;
    const Reader project{[this](const QString &path) { return m_manager->exportProject(path); }, nullptr};
    const QString mutantPath = m_fixture->filePath("mutant.splproj");
    QVERIFY(writeAll(mutantPath, mutant));
    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
    QSignalSpy tooMany(m_manager.get(), &DataManager::projectHoldsTooManyUnits);
    const int result = openInSlices(mutantPath);
    QVERIFY2(result >= 0, qPrintable(where + ": the open did not end"));
    if (result == 0) {
        QVERIFY2(errors.count() + tooMany.count() >= 1, qPrintable(where + ": refused without a word"));
        return;
    }
    accepted = true;
    const QByteArray first = written(project, "first.splproj");
    QVERIFY2(!first.isEmpty(), qPrintable(where + ": not saved"));
    QVERIFY2(openInSlices(m_fixture->filePath("first.splproj")) == 1,
             qPrintable(where + ": its save is refused"));
    QVERIFY2(written(project, "second.splproj") == first, qPrintable(where + ": the second save differs"));
    QVERIFY2(openInSlices(m_fixture->filePath("original.splproj")) == 1,
             qPrintable(where + ": the original is refused after it"));
}

// The project as File > Open reads it, in slices: a refusal is told, and
// what opens is saved in a form that opens again and saves the same.
void TestMutatedReaders::slicedProject()
{
    const QByteArray text = prepareSlicedProject();
    QVERIFY(!text.isEmpty());
    const RepeatedFailureTrace refusals(failureTracePatternOf(QStringLiteral(".*")), false);
    int accepted = 0;
    for (quint32 seed = 0; seed < quint32(m_samples); ++seed) {
        bool taken = false;
        slicedMutant(text, seed, taken);
        if (QTest::currentTestFailed())
            break;
        accepted += taken ? 1 : 0;
    }
    m_manager->waitForProjectFileJobs();
    qInfo("sliced project mutants: %d, accepted: %d", m_samples, accepted);
}

// Every kind of one-line text holding line breaks and tabs, or more
// characters than its place takes, opened as File > Open reads a project (in
// slices): it opens, made one line and cut, the user is told which texts,
// and what it saves opens again alike.
void TestMutatedReaders::slicedOneLineTexts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("taken");
    // The populated project again (the tests before open others), with more.
    const QString populated = m_fixture->filePath("populated.splproj");
    QVERIFY(writeAll(populated, m_populated));
    QVERIFY(m_manager->importProject(populated));
    OneLineTexts::fill(*m_manager);
    const QJsonObject project = QJsonDocument::fromJson(prepareSlicedProject()).object();
    const QList<OneLineTexts::Place> places = OneLineTexts::firstOfEachKind(project);
    QCOMPARE(places.size(), OneLineTexts::kinds().size());
    for (const OneLineTexts::Place &place : places) {
        const QByteArray kind = place.kind.toUtf8();
        QTest::addRow("%s: line breaks and tabs", kind.constData()) << place.path << "\tHall\r\n\tB\n"
                                                                    << "Hall B";
        QTest::addRow("%s: too long", kind.constData())
            << place.path << QString(place.maxLength + 1, QLatin1Char('a'))
            << QString(place.maxLength, QLatin1Char('a'));
    }
}

void TestMutatedReaders::slicedOneLineTexts()
{
    QFETCH(QString, path);
    QFETCH(QString, text);
    QFETCH(QString, taken);
    QJsonObject project = QJsonDocument::fromJson(readAll(m_fixture->filePath("original.splproj"))).object();
    for (const QString &place : OneLineTexts::placesOfOneValue(project, path))
        project = OneLineTexts::withValueAt(project, place, text).toObject();
    QSignalSpy told(m_manager.get(), &DataManager::projectValuesDropped);
    bool accepted = false;
    checkSlicedMutant(QJsonDocument(project).toJson(), path, accepted);
    m_manager->waitForProjectFileJobs();
    QVERIFY2(accepted, "the project is refused");
    QVERIFY(!told.isEmpty());
    const QString details = told.first().at(0).toString();
    QVERIFY2(details.contains(QLatin1Char('"') + taken + QLatin1Char('"')), qPrintable(details));
}

// Mutants that once broke the invariant, whatever the sample size: reader
// kind (or "sliced project"), file extension and seed.
void TestMutatedReaders::foundSeeds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<quint32>("seed");
    // A unit's "mod" deleted: its mode then comes from "model", which is
    // longer than "mod" may be.
    QTest::newRow("sliced project 4946") << "sliced project"
                                         << "splproj" << 4946u;
}

void TestMutatedReaders::foundSeeds()
{
    QFETCH(QString, kind);
    QFETCH(QString, extension);
    QFETCH(quint32, seed);
    const RepeatedFailureTrace refusals(failureTracePatternOf(QStringLiteral(".*")), false);
    bool accepted = false;
    if (kind == QLatin1String("sliced project")) {
        const QByteArray text = prepareSlicedProject();
        QVERIFY(!text.isEmpty());
        slicedMutant(text, seed, accepted);
        m_manager->waitForProjectFileJobs();
        return;
    }
    const Reader files = reader(kind);
    const QByteArray text = prepareReader(kind, extension, files);
    QVERIFY2(!text.isEmpty(), "the original is written");
    readerMutant(files, extension, text, seed, accepted);
    finishReader(kind);
}

QByteArray TestMutatedReaders::openedState(const QString &path, bool wholeText)
{
    m_manager->newProject();
    QSignalSpy errors(m_manager.get(), &DataManager::errorFromFileManager);
    QSignalSpy tooMany(m_manager.get(), &DataManager::projectHoldsTooManyUnits);
    QSignalSpy dropped(m_manager.get(), &DataManager::projectValuesDropped);
    bool accepted = false;
    if (wholeText) {
        QJsonObject root;
        qint64 cut = 0;
        const int result = FileManager::readCheckedRoot(path, FileManager::idProject, root, &cut);
        accepted = m_manager->applyProjectRoot(path, result, root, cut);
    } else {
        accepted = m_manager->importProject(path);
    }
    QByteArray state = accepted ? "opened " : "refused ";
    for (const QList<QVariant> &error : qAsConst(errors))
        state +=
            QByteArray::number(error.at(0).toInt()) + '/' + QByteArray::number(error.at(1).toInt()) + ' ';
    for (const QList<QVariant> &units : qAsConst(tooMany))
        state += "too many " + QByteArray::number(units.at(0).toInt()) + ' ';
    // The values left out, as told to the user.
    for (const QList<QVariant> &values : qAsConst(dropped))
        state += "dropped " + values.at(0).toString().toUtf8() + ' ';
    return state + ProjectWriter::projectDigest(m_manager->convertProjectToJson()).toHex();
}

// The project's units kept as text and parsed one by one as they are read
// (what the program's opens do) against the whole text parsed at once: the
// same mutants open, to the same project and with the same values left out,
// and the others are refused with the same codes. Its units' group/channel
// tables are read from the text where they have the shape written.
void TestMutatedReaders::unitsAsTextOpenAsTheWholeText()
{
    const QString original = m_fixture->filePath("original.splproj");
    QVERIFY(m_manager->exportProject(original));
    const QByteArray text = readAll(original);
    QVERIFY(!text.isEmpty());
    const QString mutantPath = m_fixture->filePath("mutant.splproj");
    const RepeatedFailureTrace refusals(failureTracePatternOf(QStringLiteral(".*")), false);
    int opened = 0;
    for (quint32 seed = 0; seed < quint32(m_samples); ++seed) {
        const QString where =
            QStringLiteral("seed %1 (%2)").arg(seed).arg(Mutations::kindName(seed % Mutations::KindCount));
        QVERIFY(writeAll(mutantPath, Mutations::mutate(text, seed)));
        const QByteArray whole = openedState(mutantPath, true);
        const QByteArray asText = openedState(mutantPath, false);
        QVERIFY2(asText == whole, qPrintable(where + ": " + asText + " against " + whole));
        opened += whole.startsWith("opened") ? 1 : 0;
    }
    qInfo("project mutants: %d, opened: %d", m_samples, opened);
}

// One value of the receiver's group/channel table written otherwise: opened
// from the whole text and from its units one by one (the table then read from
// the text where it has the written shape), the same outcome, the same values
// left out and the same project. told is what the outcome holds.
void TestMutatedReaders::tableValuesOpenAsTheWholeText_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("told");

    QTest::newRow("a frequency outside the band")
        << QByteArray("freq") << QByteArray("999999") << QByteArray("dropped ");
    QTest::newRow("15 digits") << QByteArray("freq") << QByteArray("999999999999999")
                               << QByteArray("dropped ");
    QTest::newRow("16 digits") << QByteArray("freq") << QByteArray("1000000000000000")
                               << QByteArray("dropped ");
    QTest::newRow("below zero") << QByteArray("freq") << QByteArray("-470125") << QByteArray("dropped ");
    QTest::newRow("zero") << QByteArray("freq") << QByteArray("0") << QByteArray("dropped ");
    QTest::newRow("zero below zero") << QByteArray("freq") << QByteArray("-0") << QByteArray("dropped ");
    QTest::newRow("a fraction") << QByteArray("freq") << QByteArray("999999.5") << QByteArray("dropped ");
    QTest::newRow("an exponent") << QByteArray("freq") << QByteArray("1e3") << QByteArray("dropped ");
    QTest::newRow("a string") << QByteArray("freq") << QByteArray("\"470125\"") << QByteArray("dropped ");
    QTest::newRow("null") << QByteArray("freq") << QByteArray("null") << QByteArray("dropped ");
    QTest::newRow("a leading zero") << QByteArray("freq") << QByteArray("0470125") << QByteArray("refused ");
    QTest::newRow("enabled 2") << QByteArray("enabled") << QByteArray("2") << QByteArray("refused ");
    QTest::newRow("enabled below zero")
        << QByteArray("enabled") << QByteArray("-1") << QByteArray("refused ");
    QTest::newRow("enabled zero below zero")
        << QByteArray("enabled") << QByteArray("-0") << QByteArray("opened ");
    QTest::newRow("enabled true") << QByteArray("enabled") << QByteArray("true") << QByteArray("refused ");
}

void TestMutatedReaders::tableValuesOpenAsTheWholeText()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, told);
    QByteArray text = m_populated;
    // The first slot (or group's flag) of the first table, its number replaced.
    const int table = text.indexOf("\"group_list\"");
    QVERIFY(table > 0);
    const QByteArray written = "\"" + key + "\": ";
    const int at = text.indexOf(written, table);
    QVERIFY(at > 0);
    const int from = at + written.size();
    int to = from;
    while (to < text.size() && text.at(to) != ',' && text.at(to) != '\n' && text.at(to) != '}')
        ++to;
    text.replace(from, to - from, value);
    const QString path = m_fixture->filePath("table.splproj");
    QVERIFY(writeAll(path, text));
    const RepeatedFailureTrace refusals(failureTracePatternOf(QStringLiteral(".*")), false);
    const QByteArray whole = openedState(path, true);
    const QByteArray asText = openedState(path, false);
    QVERIFY2(asText == whole, qPrintable(asText + " against " + whole));
    QVERIFY2(whole.contains(told), qPrintable(whole));
}

// data.db as damaged files leave it: the program starts on every one, and a
// file it cannot use is told, never kept quiet.
void TestMutatedReaders::database()
{
    m_manager.reset();
    const QString path = m_fixture->filePath("data.db");
    const QByteArray original = readAll(path);
    QVERIFY(original.size() > 4096);
    const RepeatedFailureTrace refusals(failureTracePatternOf(QStringLiteral(".*")), false);
    int usable = 0;
    for (quint32 seed = 0; seed < quint32(m_samples); ++seed) {
        const QString where =
            QStringLiteral("seed %1 (%2)").arg(seed).arg(Mutations::kindName(seed % Mutations::KindCount));
        QFile::remove(path + "-journal");
        QVERIFY(writeAll(path, Mutations::mutate(original, seed)));
        DataBaseManager manager;
        if (manager.isReady()) {
            ++usable;
            QVERIFY2(manager.runningPreferenceInfor(), qPrintable(where + ": ready without preferences"));
            continue;
        }
        QVERIFY2(!manager.startupProblemText().isEmpty(), qPrintable(where + ": not used, and not told"));
    }
    QVERIFY(writeAll(path, original));
    qInfo("data.db mutants: %d, usable: %d", m_samples, usable);
}

QTEST_GUILESS_MAIN(TestMutatedReaders)
#include "tst_mutatedreaders.moc"
