// The walk-test file: selected recordings with their samples.

#include "filemanager.h"

#include "frequencyunits.h"
#include "jsonreader.h"
#include "plot.h"
#include "tracewarning.h"
#include "walktestresult.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTime>

#include <memory>

namespace {

// These limits serve both directions: export cuts the texts to them and import passes the same
// values to readText. Lowering one makes files written earlier with longer texts unreadable.
constexpr int MaxModelLength = 30;
constexpr int MaxBandLength = 16;
constexpr int MaxChannelNameLength = 8;
constexpr int MaxCommentLength = 30;

// Returns false in every case, so a check can trace its name and leave the import in one
// statement.
bool fail(const char *check)
{
    SPL_WARN << "importWalkTest: check failed: " << check;
    return false;
}

// Compares code units instead of using QChar::isLetterOrNumber, which would also accept letters
// and digits beyond ASCII. A hyphen, a dot or an umlaut is refused.
bool isBandNameChar(QChar c)
{
    const ushort u = c.unicode();
    return u == ' ' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

// Trimmed and cut to the reader's limit, so that what is written reads back.
QString fitText(const QString &text, int maxLength)
{
    QString out = text.trimmed();
    if (out.size() > maxLength) {
        int length = maxLength;
        // A cut between the two halves of a surrogate pair would leave half a character. With
        // maxLength 8 and a pair at indexes 7 and 8, the text is cut to 7 units.
        if (out.at(length - 1).isHighSurrogate())
            --length;
        // Trimmed again because the cut can fall just behind a space inside the text.
        out = out.left(length).trimmed();
    }
    return out;
}

// Replaces each refused character by one space, so that the band passes the character check on
// import. This has to come before fitText, as it can create new spaces at the ends: "UHF-5/"
// becomes "UHF 5 " and then "UHF 5".
QString fitBand(const QString &text)
{
    QString out = text.trimmed();
    for (QChar &c : out) {
        if (!isBandNameChar(c))
            c = QLatin1Char(' ');
    }
    return fitText(out, MaxBandLength);
}

// Writes the keys that importWalkTestObject asks for; a key renamed here has to be renamed there
// too. Samples keep the order of the plot list, and their ids are not written because import
// numbers them anew.
QJsonObject recordingObject(const WalkTestResult *result)
{
    QJsonArray samples;
    for (const Plot *plot : result->getPlotList()) {
        QJsonObject sample;
        sample.insert(QStringLiteral("antenna_a"), plot->antennaA());
        sample.insert(QStringLiteral("antenna_b"), plot->antennaB());
        sample.insert(QStringLiteral("time"), plot->time());
        samples.append(sample);
    }
    QJsonObject object;
    object.insert(QStringLiteral("model"), fitText(result->modelName(), MaxModelLength));
    object.insert(QStringLiteral("band"), fitBand(result->band()));
    object.insert(QStringLiteral("time_scan"), result->timeScan());
    object.insert(QStringLiteral("rx"), result->rx());
    // The file holds kHz while the result holds MHz; import goes back through readFrequencyKhz.
    object.insert(QStringLiteral("frequency"), FrequencyUnits::mhzToKhz(result->frequency()));
    object.insert(QStringLiteral("tx_power"), result->txPower());
    object.insert(QStringLiteral("ch_name"), fitText(result->channelName(), MaxChannelNameLength));
    object.insert(QStringLiteral("comment"), fitText(result->comments(), MaxCommentLength));
    object.insert(QStringLiteral("plot_ampl_list"), samples);
    return object;
}

} // namespace

// Ends with exactly one signal: processSuccess after the file is written, or errorFromFileManager
// when nothing is selected or the write fails. In the first of these error cases the file is not
// touched.
void FileManager::exportWalkTest(const QString &fileName, const QList<WalkTestResult *> &results)
{
    SPL_TRACE << "exportWalkTest file=" << fileName;
    QJsonArray list;
    for (const WalkTestResult *result : results) {
        // Null entries are skipped like unselected ones, so a list made up of both ends in the
        // empty case below.
        if (result && result->selectedItem())
            list.append(recordingObject(result));
    }
    // A file without recordings could not be read again.
    if (list.isEmpty()) {
        SPL_TRACE << "exportWalkTest: no recording selected";
        emit errorFromFileManager(idWalkTest, fileErrorEmpty);
        return;
    }
    QJsonObject section;
    section.insert(QStringLiteral("test_result_list"), list);
    QJsonObject root;
    // Date, time and app_ver are information only: importWalkTestObject looks at nothing but
    // walk_test_result.
    root.insert(QStringLiteral("date"), QDate::currentDate().toString(Qt::ISODate));
    root.insert(QStringLiteral("time"), QTime::currentTime().toString(Qt::ISODateWithMs));
    root.insert(QStringLiteral("app_ver"), QStringLiteral("1.0"));
    root.insert(QStringLiteral("walk_test_result"), section);
    if (!writeFileJson(fileName, QJsonDocument(root).toJson(QJsonDocument::Indented))) {
        emit errorFromFileManager(idWalkTest, fileErrorOpen);
        return;
    }
    emit processSuccess(idWalkTest, fileExportSuccess);
}

// Tells of a failure only through its return value and the trace; no signal is emitted here.
bool FileManager::importWalkTest(const QString &fileName, QList<WalkTestResult *> &results)
{
    QString text;
    if (readFileJson(fileName, text) != fileReadSuccess) {
        SPL_TRACE << "importWalkTest: file cannot be read"; // the read traced why
        return false;
    }
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    // fromJson gives a null document for text that does not parse, so this one check covers
    // damaged JSON as well as a root that is a list.
    if (!document.isObject())
        return fail("file is no JSON object");
    return importWalkTestObject(document.object(), results);
}

// Checks one recording at a time and stops at the first bad value. Recordings appended before that
// stay in results: if the third is refused, the first two are in the list although false is
// returned.
bool FileManager::importWalkTestObject(const QJsonObject &root, QList<WalkTestResult *> &results)
{
    const QJsonObject section = JsonReader::objectOf(root, QStringLiteral("walk_test_result"));
    if (!section.contains(QStringLiteral("test_result_list")))
        return fail("test_result_list");
    // ch_name and comment are left out because they are optional; they are checked further down
    // only when present.
    static const QStringList required = {QStringLiteral("model"),         QStringLiteral("band"),
                                         QStringLiteral("time_scan"),     QStringLiteral("rx"),
                                         QStringLiteral("frequency"),     QStringLiteral("tx_power"),
                                         QStringLiteral("plot_ampl_list")};
    static const QStringList sampleKeys = {QStringLiteral("antenna_a"), QStringLiteral("antenna_b"),
                                           QStringLiteral("time")};
    QJsonArray testResultListArray;
    if (!JsonReader::readObjectArray(section, QStringLiteral("test_result_list"), testResultListArray))
        return fail("test_result_list");
    for (const QJsonValue &value : qAsConst(testResultListArray)) {
        const QJsonObject element = value.toObject();
        if (!JsonReader::containsAll(element, required))
            return fail("recording keys");
        // Held by a unique_ptr so that each early return below deletes the unfinished recording.
        auto result = std::make_unique<WalkTestResult>();
        QString text;
        if (!JsonReader::readText(element, QStringLiteral("model"), MaxModelLength, text))
            return fail("model");
        result->setModelName(text);
        if (!JsonReader::readText(element, QStringLiteral("band"), MaxBandLength, text))
            return fail("band");
        // The same rule fitBand applies on export; a band with any other character refuses the
        // whole import instead of being repaired.
        for (const QChar c : text) {
            if (!isBandNameChar(c))
                return fail("band characters");
        }
        result->setBand(text);
        int number = 0;
        // number is reused for all whole-number fields, so each value has to be stored before the
        // next read. Both ends of the range are meant to be given as they are accepted.
        if (!JsonReader::readIntInRange(element, QStringLiteral("time_scan"), 0, 600, number))
            return fail("time_scan");
        result->setTimeScan(number);
        if (!JsonReader::readIntInRange(element, QStringLiteral("rx"), 1, 4, number))
            return fail("rx");
        result->setRx(number);
        double mhz = -1.0;
        if (!readFrequencyKhz(element, QStringLiteral("frequency"), mhz))
            return fail("frequency");
        result->setFrequency(mhz);
        if (!JsonReader::readIntInRange(element, QStringLiteral("tx_power"), 0, 1000, number))
            return fail("tx_power");
        result->setTxPower(number);
        // Without the key the setter is not called, and the recording keeps the name a new
        // WalkTestResult starts with.
        if (element.contains(QStringLiteral("ch_name"))) {
            if (!JsonReader::readText(element, QStringLiteral("ch_name"), MaxChannelNameLength, text))
                return fail("ch_name");
            result->setChannelName(text);
        }
        if (element.contains(QStringLiteral("comment"))) {
            if (!JsonReader::readText(element, QStringLiteral("comment"), MaxCommentLength, text))
                return fail("comment");
            result->setComments(text);
        }
        QJsonArray plotAmplListArray;
        if (!JsonReader::readObjectArray(element, QStringLiteral("plot_ampl_list"), plotAmplListArray))
            return fail("plot_ampl_list");
        for (const QJsonValue &sampleValue : qAsConst(plotAmplListArray)) {
            const QJsonObject sample = sampleValue.toObject();
            if (!JsonReader::containsAll(sample, sampleKeys))
                return fail("sample keys");
            int antennaA = 0;
            int antennaB = 0;
            int time = 0;
            if (!JsonReader::readIntInRange(sample, QStringLiteral("antenna_a"), -120, -20, antennaA))
                return fail("antenna_a");
            if (!JsonReader::readIntInRange(sample, QStringLiteral("antenna_b"), -120, -20, antennaB))
                return fail("antenna_b");
            if (!JsonReader::readIntInRange(sample, QStringLiteral("time"), 0, 600, time))
                return fail("time");
            // Created only after all three values have passed, so no return between new and
            // addPlot can lose the plot.
            auto *plot = new Plot();
            plot->setAntennaA(antennaA);
            plot->setAntennaB(antennaB);
            plot->setTime(time);
            // The count is raised before the id is taken, so a plot's id counts the plot itself.
            result->increasePlotCount();
            plot->setId(result->plotCount());
            result->addPlot(plot);
        }
        // Only a recording that passed every check gets here; release hands the raw pointer to the
        // list, whose holder then has to delete it.
        results.append(result.release());
    }
    return true;
}
