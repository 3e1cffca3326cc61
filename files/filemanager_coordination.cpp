// The coordination sections: exclusions, inclusions, TV channel settings,
// user scan and frequency plan.

#include "filemanager.h"

#include "channel.h"
#include "common/frequencyunits.h"
#include "exclusion.h"
#include "frequencyitem.h"
#include "frequencyplan.h"
#include "frequencytvchannel.h"
#include "history.h"
#include "historyitem.h"
#include "inclusion.h"
#include "jsonreader.h"
#include "scandata.h"
#include "tracewarning.h"
#include "tvchannelsetting.h"
#include "userscan.h"

#include <QJsonArray>
#include <QSet>

#include <climits>
#include <functional>
#include <memory>

namespace {

// The limits serve twice: for the threshold of a user scan and for each amplitude in its plot
// data. Both ends are included.
constexpr int LowestThreshold = -120;
constexpr int HighestThreshold = -20;

// The reader's name opens the message, because helpers such as readBandRange serve several
// sections and the key alone would not tell which one was refused.
bool failKey(const char *reader, const QString &key)
{
    SPL_WARN << reader << ": wrong or missing key " << key;
    return false;
}

bool isBandNameChar(QChar c)
{
    const ushort u = c.unicode();
    return u == ' ' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

// Extends the band name set by six signs: "CH-1_a" passes, "CH/1" does not.
bool isPlanChannelNameChar(QChar c)
{
    if (isBandNameChar(c))
        return true;
    const ushort u = c.unicode();
    return u == '#' || u == '&' || u == '+' || u == '-' || u == '.' || u == '_';
}

// Takes the character test as a function pointer, so one loop serves band names and planned
// channel names. An empty text passes.
bool allChars(const QString &text, bool (*allowed)(QChar))
{
    for (const QChar c : text) {
        if (!allowed(c))
            return false;
    }
    return true;
}

// -1, 0 or 1.
bool readTurningType(const QJsonObject &object, int &type)
{
    return JsonReader::readIntInRange(object, QStringLiteral("turning_type"), -1, 1, type);
}

// -1 or 1 to 99.
bool readTvChannelNumber(const QJsonObject &object, int &number)
{
    // 0 and 100 are refused like any other number outside the set. number is written only on
    // success, so a caller never sees a refused value in it.
    const int value = JsonReader::readInt(object, QStringLiteral("tvch_no"));
    if (value == -1 || (value >= 1 && value <= 99)) {
        number = value;
        return true;
    }
    return false;
}

// A band list section ("exclusions"."ex_band_list", "inclusions"."in_band_list"):
// the section must be there, the list may be missing (no elements) and must
// otherwise be an array of objects; each element, in order, must hold every
// required key before readElement reads it. Stops at the first failure.
bool readBandList(const QJsonObject &source, const QString &sectionKey, const QString &listKey,
                  const QStringList &required, const char *reader,
                  const std::function<bool(const QJsonObject &)> &readElement)
{
    // A missing section is a failure, but a section without its list is a valid empty one. The two
    // tests must stay apart for that reason.
    if (!source.contains(sectionKey))
        return failKey(reader, sectionKey);
    const QJsonObject section = JsonReader::objectOf(source, sectionKey);
    if (!section.contains(listKey))
        return true;
    QJsonArray array;
    if (!JsonReader::readObjectArray(section, listKey, array))
        return failKey(reader, listKey);
    // qAsConst keeps the range-based for from detaching the shared array.
    for (const QJsonValue &value : qAsConst(array)) {
        const QJsonObject element = value.toObject();
        QString missing;
        // missing receives the name of the absent key, so the message can point at it.
        if (!JsonReader::containsAll(element, required, &missing))
            return failKey(reader, missing);
        // No message here, since readElement reports its own failures. Elements handled before the
        // failing one have already been appended by it and stay in the caller's list.
        if (!readElement(element))
            return false;
    }
    return true;
}

// "turning_type" and "freq_range" of a band: start always, end unless the
// type is a single frequency; a set end below the start is exchanged with it.
bool readBandRange(const QJsonObject &element, int &type, double &start, double &end, bool &hasEnd,
                   const char *reader)
{
    // Used for exclusions, inclusions and the bands of a user scan. The outputs may be partly
    // written when it fails, so callers store them in their object only after it returns true.
    if (!readTurningType(element, type))
        return failKey(reader, QStringLiteral("turning_type"));
    const QJsonObject range = JsonReader::objectOf(element, QStringLiteral("freq_range"));
    if (!range.contains(QStringLiteral("start")))
        return failKey(reader, QStringLiteral("start"));
    if (!FileManager::readFrequencyKhz(range, QStringLiteral("start"), start))
        return failKey(reader, QStringLiteral("start"));
    // Tells the caller whether end was read. With type 0 it stays false and an "end" in the file
    // is not even looked at.
    hasEnd = false;
    if (type == 0)
        return true;
    if (!range.contains(QStringLiteral("end")) ||
        !FileManager::readFrequencyKhz(range, QStringLiteral("end"), end))
        return failKey(reader, QStringLiteral("end"));
    hasEnd = true;
    // For example start 600 and end 500 become 500 and 600. An end of -1 means "not set" and is
    // smaller than any real start, so without the first test it would be swapped into the start.
    if (end != -1.0 && end < start)
        std::swap(start, end);
    return true;
}

// One element of "ex_band_list"; appended to exclusions once read in full.
bool readExclusionElement(const QJsonObject &element, QList<Exclusion *> &exclusions)
{
    const char *reader = "importExclusionInfo";
    // The unique_ptr frees the row on each early return; the list gets it only at the end, so it
    // never holds a half-read exclusion.
    auto exclusion = std::make_unique<Exclusion>();
    int number = 0;
    if (!JsonReader::readFlag(element, QStringLiteral("enabled"), number))
        return failKey(reader, QStringLiteral("enabled"));
    exclusion->setChecked(number == 1);
    QString text;
    if (element.contains(QStringLiteral("name"))) {
        // The row is not in the list yet, so size() + 1 is its own number: with four rows read
        // before it, the text speaks of exclusion 5.
        if (!JsonReader::readLineText(element, QStringLiteral("name"), 30, text, [&exclusions] {
                return QStringLiteral("the name of exclusion %1").arg(exclusions.size() + 1);
            }))
            return failKey(reader, QStringLiteral("name"));
        exclusion->setExclusionName(text);
    }
    int type = 0;
    double start = -1.0;
    double end = -1.0;
    bool hasEnd = false;
    // Returns without a message because readBandRange has already logged the key under the
    // reader's name passed to it.
    if (!readBandRange(element, type, start, end, hasEnd, reader))
        return false;
    exclusion->setFrequencyType(type);
    exclusion->setFreqStart(start);
    // For a single frequency the end is not touched, so the exclusion keeps the value it was
    // constructed with.
    if (hasEnd)
        exclusion->setFreqEnd(end);
    if (!JsonReader::readFlag(element, QStringLiteral("imd_source"), number))
        return failKey(reader, QStringLiteral("imd_source"));
    exclusion->setIm(number == 1);
    // Where the row came from; anything unknown is a row of the user.
    const QString symbol = element.value(QStringLiteral("symbol_type")).toString();
    // symbol_type is not among the required keys and never refuses a row: a missing or unknown
    // value is sorted into one of the three known symbols.
    if (symbol == Exclusion::SymbolTV || symbol == Exclusion::SymbolUserScan)
        exclusion->setSymbolType(symbol);
    else
        exclusion->setSymbolType(Exclusion::SymbolUser);
    if (element.contains(QStringLiteral("note"))) {
        if (!JsonReader::readLineText(element, QStringLiteral("note"), 30, text, [&exclusions] {
                return QStringLiteral("the note of exclusion %1").arg(exclusions.size() + 1);
            }))
            return failKey(reader, QStringLiteral("note"));
        exclusion->setNote(text);
    }
    // release() hands the row to the list; from here on the owner of the list has to delete it.
    exclusions.append(exclusion.release());
    return true;
}

// One element of "in_band_list"; appended to inclusions once read in full.
bool readInclusionElement(const QJsonObject &element, QList<Inclusion *> &inclusions)
{
    const char *reader = "importInclusionInfo";
    auto inclusion = std::make_unique<Inclusion>();
    int number = 0;
    // The limit of InvalidInt - 1 keeps the reader's failure value out of the valid ids.
    if (!JsonReader::readIntInRange(element, QStringLiteral("id"), 0, JsonReader::InvalidInt - 1, number))
        return failKey(reader, QStringLiteral("id"));
    inclusion->setId(number);
    QString text;
    if (element.contains(QStringLiteral("name"))) {
        if (!JsonReader::readLineText(element, QStringLiteral("name"), 20, text, [&inclusions] {
                return QStringLiteral("the name of inclusion %1").arg(inclusions.size() + 1);
            }))
            return failKey(reader, QStringLiteral("name"));
        inclusion->setName(text);
    }
    // readTvChannelNumber accepts -1 for "no channel" as well as 1 to 99, which is why it is used
    // here and not a plain range check.
    if (!readTvChannelNumber(element, number)) {
        // Logs the refused value along with the key. It goes through toVariant() because
        // QJsonValue::toString() gives an empty text for a number.
        SPL_WARN << "importInclusionInfo: wrong or missing key tvch_no: "
                 << element.value(QStringLiteral("tvch_no")).toVariant().toString();
        return false;
    }
    inclusion->setTvCh(number);
    int type = 0;
    double start = -1.0;
    double end = -1.0;
    bool hasEnd = false;
    // A type of 0 leaves hasEnd false, so the end of the inclusion is set only for the other
    // types.
    if (!readBandRange(element, type, start, end, hasEnd, reader))
        return false;
    inclusion->setFreqType(type);
    inclusion->setFreqStart(start);
    if (hasEnd)
        inclusion->setFreqEnd(end);
    if (element.contains(QStringLiteral("note"))) {
        if (!JsonReader::readLineText(element, QStringLiteral("note"), 30, text, [&inclusions] {
                return QStringLiteral("the note of inclusion %1").arg(inclusions.size() + 1);
            }))
            return failKey(reader, QStringLiteral("note"));
        inclusion->setNote(text);
    }
    // The tick is kept as written; files without it tick the inclusion.
    bool checked = true;
    if (element.contains(QStringLiteral("enabled"))) {
        if (!JsonReader::readFlag(element, QStringLiteral("enabled"), number))
            return failKey(reader, QStringLiteral("enabled"));
        checked = number == 1;
    }
    inclusion->setChecked(checked);
    // As with exclusions, the list becomes the owner only when the whole element has been read.
    inclusions.append(inclusion.release());
    return true;
}

} // namespace

// Appends to exclusions and does not clear it. After a failure the rows read before the bad one
// are still there, and the caller must delete them.
bool FileManager::importExclusionInfo(const QJsonObject &source, QList<Exclusion *> &exclusions)
{
    const char *reader = "importExclusionInfo";
    static const QStringList required = {QStringLiteral("enabled"), QStringLiteral("turning_type"),
                                         QStringLiteral("freq_range"), QStringLiteral("imd_source")};
    // The lambda binds the target list, so readBandList can walk exclusions and inclusions alike
    // without knowing their types.
    const bool read =
        readBandList(source, QStringLiteral("exclusions"), QStringLiteral("ex_band_list"), required, reader,
                     [&](const QJsonObject &element) { return readExclusionElement(element, exclusions); });
    // The cause has been logged further down, either by readBandList or by the element reader.
    if (!read)
        return false;
    SPL_TRACE << "importExclusionInfo is success";
    return true;
}

// Works like importExclusionInfo and leaves the same duty to the caller: rows read before a
// failure stay in the list. "enabled" is not required here, because the element reader has a
// default for it.
bool FileManager::importInclusionInfo(const QJsonObject &source, QList<Inclusion *> &inclusions)
{
    const char *reader = "importInclusionInfo";
    static const QStringList required = {QStringLiteral("id"), QStringLiteral("tvch_no"),
                                         QStringLiteral("turning_type"), QStringLiteral("freq_range")};
    const bool read =
        readBandList(source, QStringLiteral("inclusions"), QStringLiteral("in_band_list"), required, reader,
                     [&](const QJsonObject &element) { return readInclusionElement(element, inclusions); });
    if (!read)
        return false;
    SPL_TRACE << "importInclusionInfo is success";
    return true;
}

// Only adds the logging: readTVchannelSettingInfo hands back its reason as text and logs nothing
// itself, so it can also be used where the caller wants the message.
bool FileManager::importTVchannelSettingInfo(const QJsonObject &source, QList<TVChannelSetting *> &settings)
{
    QString failure;
    if (!readTVchannelSettingInfo(source, settings, failure)) {
        SPL_WARN << failure;
        return false;
    }
    SPL_TRACE << "importTVchannelSettingInfo is success, settings: " << settings.size();
    return true;
}

// failure is written only when the result is false. Settings completed before the bad one stay in
// the list and belong to the caller, also after a failure.
bool FileManager::readTVchannelSettingInfo(const QJsonObject &source, QList<TVChannelSetting *> &settings,
                                           QString &failure)
{
    // Hides the failKey of the file scope inside this method. It stores the message in failure in
    // place of logging it, and returns false so that it can be used in a return statement.
    const auto failKey = [&failure](const QString &key) {
        failure = QStringLiteral("importTVchannelSettingInfo: wrong or missing key ") + key;
        return false;
    };
    // Every writer puts an array here; anything else is no such section.
    if (!source.value(QStringLiteral("tv_channel_setting")).isArray())
        return failKey(QStringLiteral("tv_channel_setting"));
    QJsonArray array;
    if (!JsonReader::readObjectArray(source, QStringLiteral("tv_channel_setting"), array))
        return failKey(QStringLiteral("tv_channel_setting"));
    // Declared outside the loop over the settings, so the count goes on from one setting to the
    // next: if the first has three channels, they count 0 to 2 and the second setting starts at 3.
    int runningNumber = 0;
    static const QStringList required = {QStringLiteral("name"), QStringLiteral("comment"),
                                         QStringLiteral("area"), QStringLiteral("guard_band")};
    static const QStringList channelRequired = {QStringLiteral("exclude"), QStringLiteral("tvch_no"),
                                                QStringLiteral("freq_range"), QStringLiteral("zip_code"),
                                                QStringLiteral("region")};
    for (const QJsonValue &value : array) {
        const QJsonObject element = value.toObject();
        // An empty object stands for "no current setting" in older files.
        if (value.isObject() && element.isEmpty())
            continue;
        QString missing;
        if (!JsonReader::containsAll(element, required, &missing))
            return failKey(missing);
        QString name;
        QString comment;
        QString area;
        if (!JsonReader::readLineText(element, QStringLiteral("name"), 30, name,
                                      [] { return QStringLiteral("the name of the TV channel setting"); }))
            return failKey(QStringLiteral("name"));
        if (!JsonReader::readLineText(element, QStringLiteral("comment"), 30, comment,
                                      [] { return QStringLiteral("the comment of the TV channel setting"); }))
            return failKey(QStringLiteral("comment"));
        // INT_MAX means that the length of the area text is not limited here; the same goes for
        // the location texts below.
        if (!JsonReader::readText(element, QStringLiteral("area"), INT_MAX, area))
            return failKey(QStringLiteral("area"));
        // Region, state and city are optional. One that is missing stays an empty text, and the
        // region is used again below for each channel's name and country code.
        QString location[3];
        const QString locationKeys[3] = {QStringLiteral("region"), QStringLiteral("state"),
                                         QStringLiteral("city")};
        for (int i = 0; i < 3; ++i) {
            if (element.contains(locationKeys[i]) &&
                !JsonReader::readText(element, locationKeys[i], INT_MAX, location[i]))
                return failKey(locationKeys[i]);
        }
        const double guardBand = JsonReader::readReal(element, QStringLiteral("guard_band"));
        // 0 and 10 are both accepted. The failure value is tested by itself, so that the check
        // does not depend on where that value lies.
        if (guardBand == JsonReader::InvalidReal || guardBand < 0.0 || guardBand > 10.0)
            return failKey(QStringLiteral("guard_band"));

        QList<FrequencyTVChannel *> channels;
        // Deletes the channels on each way out of this iteration, early returns and the normal end
        // alike, so none of the returns below needs its own clean-up. It must be declared after
        // channels: locals are destroyed in reverse order, and the list has to be alive when the
        // destructor runs. A setting built from the list must therefore not go on using these
        // pointers.
        struct Cleanup
        {
            QList<FrequencyTVChannel *> &list;
            ~Cleanup() { qDeleteAll(list); }
        } cleanup{channels};

        QJsonArray channelArray;
        if (!JsonReader::readObjectArray(element, QStringLiteral("tv_ch_list"), channelArray))
            return failKey(QStringLiteral("tv_ch_list"));
        int position = 0;
        // The numbers the file gives its channels; a channel without one
        // (files of earlier versions) takes the running number.
        QSet<int> givenIds;
        // The channels that brought their own tv_id. The list owns nothing; it only lets the loop
        // after this one tell them from those with a running number.
        QList<FrequencyTVChannel *> numbered;
        for (const QJsonValue &channelValue : channelArray) {
            const QJsonObject item = channelValue.toObject();
            if (!JsonReader::containsAll(item, channelRequired, &missing))
                return failKey(missing);
            // Until the append at the end of the loop the channel belongs to this unique_ptr,
            // afterwards to the list that cleanup empties.
            auto channel = std::make_unique<FrequencyTVChannel>();
            int number = 0;
            if (!JsonReader::readFlag(item, QStringLiteral("exclude"), number))
                return failKey(QStringLiteral("exclude"));
            channel->setSelect(number == 1);
            if (!readTvChannelNumber(item, number))
                return failKey(QStringLiteral("tvch_no"));
            channel->setTvChNo(number);
            const QJsonObject range = JsonReader::objectOf(item, QStringLiteral("freq_range"));
            if (!range.contains(QStringLiteral("start")) || !range.contains(QStringLiteral("end")))
                return failKey(QStringLiteral("freq_range"));
            double start = -1.0;
            double end = -1.0;
            if (!readFrequencyKhz(range, QStringLiteral("start"), start))
                return failKey(QStringLiteral("start"));
            if (!readFrequencyKhz(range, QStringLiteral("end"), end))
                return failKey(QStringLiteral("end"));
            // The same exchange as in readBandRange: 700 to 690 becomes 690 to 700, while an end
            // of -1 stays the end.
            if (end != -1.0 && end < start)
                std::swap(start, end);
            channel->setFreStart(start);
            channel->setFreEnd(end);
            if (item.contains(QStringLiteral("imd_source"))) {
                if (!JsonReader::readFlag(item, QStringLiteral("imd_source"), number))
                    return failKey(QStringLiteral("imd_source"));
                channel->setIm(number == 1);
            }
            // The limit counts characters of the decimal text: 123456789 passes and 1234567890 is
            // refused. A minus sign would count as one of the nine.
            if (!JsonReader::readAnyInt(item, QStringLiteral("zip_code"), number) ||
                QString::number(number).size() > 9) {
                return failKey(QStringLiteral("zip_code (at most 9 digits)"));
            }
            channel->setZipCode(number);
            if (item.contains(QStringLiteral("tv_id"))) {
                if (!JsonReader::readIntInRange(item, QStringLiteral("tv_id"), 0, JsonReader::InvalidInt - 1,
                                                number))
                    return failKey(QStringLiteral("tv_id"));
                // Two rows of one number would take each other's edits.
                if (givenIds.contains(number))
                    return failKey(QStringLiteral("tv_id (duplicate)"));
                givenIds.insert(number);
                channel->setTvID(number);
                numbered.append(channel.get());
            }
            // Advances for every channel, also for one with its own number. If only the second of
            // three channels has a tv_id, the others get 0 and 2, not 0 and 1.
            const int running = runningNumber++;
            if (!item.contains(QStringLiteral("tv_id")))
                channel->setTvID(running);
            // Built from the region and the position within this setting, for example "US_0" for
            // the first channel of region "US". Unlike the running number, position starts again
            // at 0 for each setting.
            channel->setTvChannel(location[0] + QLatin1Char('_') + QString::number(position));
            channel->setCountryCode(location[0]);
            channels.append(channel.release());
            ++position;
        }
        // A running number that a number of the file took already moves
        // to the first one free past the setting's highest.
        if (!givenIds.isEmpty() && numbered.size() < channels.size()) {
            // Ends up one past the highest given number: 1 and 4 give 5.
            int next = 0;
            for (const int id : qAsConst(givenIds))
                next = qMax(next, id + 1);
            // Starts only after all channels were read, because a number given late in the file
            // may clash with a running number handed out earlier.
            for (FrequencyTVChannel *channel : qAsConst(channels)) {
                if (numbered.contains(channel))
                    continue;
                if (givenIds.contains(channel->tvID())) {
                    // next alone is not enough, since numbers settled in this loop join the set
                    // too. Suppose the first channel has tv_id 1 and two follow without: they hold
                    // 1 and 2. The first of them moves to 2; the second then finds 2 taken, steps
                    // past it and gets 3.
                    while (givenIds.contains(next))
                        ++next;
                    channel->setTvID(next);
                }
                // Records the final number, moved or not, so that the channels after this one
                // avoid it.
                givenIds.insert(channel->tvID());
            }
        }
        // The setting belongs to the caller's list. It is built while channels is still filled, as
        // cleanup deletes its contents right after this statement.
        settings.append(new TVChannelSetting(1, 1, name, comment, area, location[0], location[1], location[2],
                                             guardBand, channels));
    }
    return true;
}

// Turns the two parallel vectors of readUserScanInfo into ScanData objects. When that call fails,
// points is unchanged, but scans may already hold bands; both lists have to be deleted by the
// caller.
bool FileManager::importUserScanInfoExtend(const QJsonObject &source, QList<UserScan *> &scans,
                                           QList<ScanData *> &points, int &scanStart, int &scanEnd,
                                           QString &scanTime, int &threshold, int *stepKhz)
{
    QVector<double> frequencies;
    QVector<int> levels;
    if (!readUserScanInfo(source, scans, frequencies, levels, scanStart, scanEnd, scanTime, threshold,
                          stepKhz))
        return false;
    points.reserve(points.size() + frequencies.size());
    // levels.at(i) is valid for each i, because readUserScanInfo refuses lists of different length
    // and both vectors start out empty here.
    for (int i = 0; i < frequencies.size(); ++i)
        points.append(new ScanData(frequencies.at(i), levels.at(i)));
    return true;
}

// Reads the bands first and then the optional data set. The vectors, the scan range, the time and
// the step are written only when the whole data set has passed; scans and threshold are written
// earlier and keep what they got if a later check fails.
bool FileManager::readUserScanInfo(const QJsonObject &source, QList<UserScan *> &scans,
                                   QVector<double> &frequencies, QVector<int> &levels, int &scanStart,
                                   int &scanEnd, QString &scanTime, int &threshold, int *stepKhz)
{
    const char *reader = "importUserScanInfoExtend";
    if (!source.contains(QStringLiteral("user_scan")))
        return failKey(reader, QStringLiteral("user_scan"));
    const QJsonObject section = JsonReader::objectOf(source, QStringLiteral("user_scan"));
    int sectionThreshold = 0;
    if (!JsonReader::readIntInRange(section, QStringLiteral("threshold"), LowestThreshold, HighestThreshold,
                                    sectionThreshold))
        return failKey(reader, QStringLiteral("threshold"));

    // The bands of this call, for the step of the data set.
    QList<UserScan *> bands;
    static const QStringList required = {QStringLiteral("enabled"), QStringLiteral("turning_type"),
                                         QStringLiteral("freq_range"), QStringLiteral("imd_source")};
    QJsonArray exBandListArray;
    if (!JsonReader::readObjectArray(section, QStringLiteral("ex_band_list"), exBandListArray))
        return failKey(reader, QStringLiteral("ex_band_list"));
    for (const QJsonValue &value : qAsConst(exBandListArray)) {
        const QJsonObject element = value.toObject();
        QString missing;
        if (!JsonReader::containsAll(element, required, &missing))
            return failKey(reader, missing);
        auto scan = std::make_unique<UserScan>();
        int number = 0;
        if (!JsonReader::readFlag(element, QStringLiteral("enabled"), number))
            return failKey(reader, QStringLiteral("enabled"));
        scan->setChecked(number == 1);
        if (element.contains(QStringLiteral("name"))) {
            QString text;
            if (!JsonReader::readLineText(element, QStringLiteral("name"), 16, text,
                                          [] { return QStringLiteral("the name of an RF scan"); }))
                return failKey(reader, QStringLiteral("name"));
            scan->setBandName(text);
        }
        int type = 0;
        if (!readTurningType(element, type))
            return failKey(reader, QStringLiteral("turning_type"));
        scan->setType(type);
        double start = -1.0;
        double end = -1.0;
        bool hasEnd = false;
        if (!readBandRange(element, type, start, end, hasEnd, reader))
            return false;
        // Bands are read in MHz but stored in Hz as whole numbers: 470.1 MHz becomes 470100000.
        scan->setFreqStart(static_cast<double>(FrequencyUnits::mhzToHz(start)));
        if (hasEnd)
            scan->setFreqEnd(static_cast<double>(FrequencyUnits::mhzToHz(end)));
        if (!JsonReader::readFlag(element, QStringLiteral("imd_source"), number))
            return failKey(reader, QStringLiteral("imd_source"));
        scan->setIm(number == 1);
        scan->setThreshold(sectionThreshold);
        // get() has to come before release(), which leaves the unique_ptr empty.
        bands.append(scan.get());
        scans.append(scan.release());
    }
    // Set before the data set is looked at, since a section without one is valid and still has a
    // threshold.
    threshold = sectionThreshold;

    // Without a data set the range, time and step keep the caller's values.
    // importFrequencyPlanInfo starts the range at -1 for this case.
    if (!section.contains(QStringLiteral("data_sets"))) {
        SPL_TRACE << "importUserScanInfoExtend is success";
        return true;
    }
    const QJsonObject data = JsonReader::objectOf(section, QStringLiteral("data_sets"));
    static const QStringList dataRequired = {QStringLiteral("freq_range"), QStringLiteral("step"),
                                             QStringLiteral("freq_list"), QStringLiteral("plot_data")};
    QString missing;
    // The message is written out here and not left to failKey, so that the key appears with its
    // parent, for example "data_sets.step".
    if (!JsonReader::containsAll(data, dataRequired, &missing)) {
        SPL_WARN << "importUserScanInfoExtend: wrong or missing key data_sets." << missing;
        return false;
    }
    const QJsonObject range = JsonReader::objectOf(data, QStringLiteral("freq_range"));
    if (!range.contains(QStringLiteral("start")) || !range.contains(QStringLiteral("end")))
        return failKey(reader, QStringLiteral("freq_range"));
    double start = -1.0;
    double end = -1.0;
    if (!readFrequencyKhz(range, QStringLiteral("start"), start) ||
        !readFrequencyKhz(range, QStringLiteral("end"), end))
        return failKey(reader, QStringLiteral("freq_range"));
    // Rounded to the whole Hz, so that a range survives any number of
    // save/open cycles unchanged.
    qint64 startHz = FrequencyUnits::mhzToHz(start);
    qint64 endHz = FrequencyUnits::mhzToHz(end);
    // The range is exchanged only if both ends are set, because -1 stands for "not set" and says
    // nothing about order.
    if (startHz != -1 && endHz != -1 && endHz < startHz)
        std::swap(startHz, endHz);

    int step = 0;
    if (!JsonReader::readIntInRange(data, QStringLiteral("step"), 1, 1000, step))
        return failKey(reader, QStringLiteral("step"));
    // The file gives the step in kHz, the bands take it in Hz: 25 becomes 25000. It can be set
    // only now, because the bands are read before the data set.
    for (UserScan *scan : qAsConst(bands))
        scan->setStepSize(step * 1000);

    QVector<qint64> pointFrequencies;
    QJsonArray freqListArray;
    if (!JsonReader::readArray(data, QStringLiteral("freq_list"), freqListArray))
        return failKey(reader, QStringLiteral("freq_list"));
    pointFrequencies.reserve(freqListArray.size());
    for (const QJsonValue &value : qAsConst(freqListArray)) {
        // readFrequencyKhz looks its value up by key, so a bare array element is wrapped in an
        // object with one entry. That way the points follow the same unit and range rules as all
        // other frequencies.
        QJsonObject holder;
        holder.insert(QStringLiteral("f"), value);
        double mhz = -1.0;
        if (!readFrequencyKhz(holder, QStringLiteral("f"), mhz))
            return failKey(reader, QStringLiteral("freq_list"));
        pointFrequencies.append(FrequencyUnits::mhzToHz(mhz));
    }
    const QJsonObject plot = JsonReader::objectOf(data, QStringLiteral("plot_data"));
    if (!plot.contains(QStringLiteral("plot_ampl_list")) || !plot.contains(QStringLiteral("time"))) {
        SPL_WARN
            << "importUserScanInfoExtend: wrong or missing key plot_data.plot_ampl_list or plot_data.time";
        return false;
    }
    // Collected in a local vector, so that the caller's levels stay unchanged if an entry is wrong
    // or the counts differ.
    QVector<int> amplitudes;
    QJsonArray plotAmplListArray;
    if (!JsonReader::readArray(plot, QStringLiteral("plot_ampl_list"), plotAmplListArray))
        return failKey(reader, QStringLiteral("plot_ampl_list"));
    amplitudes.reserve(plotAmplListArray.size());
    for (const QJsonValue &value : qAsConst(plotAmplListArray)) {
        QJsonObject holder;
        holder.insert(QStringLiteral("a"), value);
        int amplitude = 0;
        // An amplitude outside -120 to -20 refuses the whole section; it is not clipped to the
        // limit.
        if (!JsonReader::readIntInRange(holder, QStringLiteral("a"), LowestThreshold, HighestThreshold,
                                        amplitude))
            return failKey(reader, QStringLiteral("plot_ampl_list"));
        amplitudes.append(amplitude);
    }
    // Only the type is checked. The text is passed on as it stands, without being read as a date
    // or time.
    if (!plot.value(QStringLiteral("time")).isString())
        return failKey(reader, QStringLiteral("time"));

    // One level per frequency: lists of unequal length are no data set.
    if (pointFrequencies.size() != amplitudes.size())
        return failKey(reader, QStringLiteral("plot_ampl_list (count differs from freq_list)"));
    // From here nothing can fail, which is why the output parameters are first touched at this
    // point. New points are added after those already in the vectors.
    frequencies.reserve(frequencies.size() + pointFrequencies.size());
    for (const qint64 hz : qAsConst(pointFrequencies))
        frequencies.append(static_cast<double>(hz));
    levels += amplitudes;
    // The cast fits: the highest frequency, 2000 MHz, is 2000000000 Hz, and a 32-bit int reaches
    // 2147483647. A wider frequency range would need a wider type here.
    scanStart = static_cast<int>(startHz);
    scanEnd = static_cast<int>(endHz);
    scanTime = plot.value(QStringLiteral("time")).toString();
    // Optional for the caller; null means the step is not wanted. The bands have received it in
    // any case.
    if (stepKhz)
        *stepKhz = step;
    SPL_TRACE << "importUserScanInfoExtend is success";
    return true;
}

// Fills an item that the caller has already created. A null pointer at either level returns false
// without a message, and after a failure the item may hold part of the frequencies, so it should
// be dropped.
bool FileManager::importHistoryItemInfo(const QJsonObject &result, HistoryItem **item)
{
    const char *reader = "importHistoryItemInfo";
    if (!item || !*item)
        return false;
    static const QStringList required = {
        QStringLiteral("lock"),  QStringLiteral("frequency"), QStringLiteral("model"), QStringLiteral("band"),
        QStringLiteral("ch_id"), QStringLiteral("stability"), QStringLiteral("risk")};
    // Both counts are collected during the loop and stored after it, together with the building of
    // the spacing list, which needs all the frequencies in place.
    int numberChannel = 0;
    int concernedChannel = 0;
    QJsonArray frequencyListArray;
    if (!JsonReader::readObjectArray(result, QStringLiteral("frequency_list"), frequencyListArray))
        return failKey(reader, QStringLiteral("frequency_list"));
    for (const QJsonValue &value : qAsConst(frequencyListArray)) {
        const QJsonObject element = value.toObject();
        QString missing;
        if (!JsonReader::containsAll(element, required, &missing))
            return failKey(reader, missing);
        // The unique_ptr keeps ownership for the whole iteration and the object is deleted at its
        // end, so the history item must not hold on to the pointer passed to it.
        auto frequencyItem = std::make_unique<FrequencyItem>();
        int number = 0;
        if (!JsonReader::readFlag(element, QStringLiteral("lock"), number))
            return failKey(reader, QStringLiteral("lock"));
        frequencyItem->setLock(number == 1);
        double mhz = -1.0;
        if (!readFrequencyKhz(element, QStringLiteral("frequency"), mhz))
            return failKey(reader, QStringLiteral("frequency"));
        frequencyItem->setFrequency(mhz);
        QString model;
        QString band;
        if (!JsonReader::readText(element, QStringLiteral("model"), 16, model))
            return failKey(reader, QStringLiteral("model"));
        frequencyItem->setModelName(model);
        if (!JsonReader::readText(element, QStringLiteral("band"), 16, band) ||
            !allChars(band, isBandNameChar))
            return failKey(reader, QStringLiteral("band"));
        frequencyItem->setBandName(band);
        // Joins both names into one text: model "SK" and band "A1" give "SK(A1)". Both must have
        // been read before this line.
        frequencyItem->setModelBandName(model + QLatin1Char('(') + band + QLatin1Char(')'));
        // Read before ch_name because the message callback below captures number, which at that
        // moment holds this channel's id.
        if (!JsonReader::readIntInRange(element, QStringLiteral("ch_id"), 0, JsonReader::InvalidInt - 1,
                                        number))
            return failKey(reader, QStringLiteral("ch_id"));
        frequencyItem->setIdChannel(number);
        if (element.contains(QStringLiteral("ch_name"))) {
            QString text;
            if (!JsonReader::readLineText(
                    element, QStringLiteral("ch_name"), 8, text,
                    [number] {
                        return QStringLiteral("the name of a planned channel (id %1)").arg(number);
                    }) ||
                !allChars(text, isPlanChannelNameChar))
                return failKey(reader, QStringLiteral("ch_name"));
            frequencyItem->setChannelName(text);
        }
        if (!JsonReader::readIntInRange(element, QStringLiteral("stability"), 0, 2, number))
            return failKey(reader, QStringLiteral("stability"));
        frequencyItem->setStability(number);
        int risk = 0;
        if (!JsonReader::readIntInRange(element, QStringLiteral("risk"), 0, 4, risk))
            return failKey(reader, QStringLiteral("risk"));
        frequencyItem->setRisk(risk);
        // The counts are independent. Frequencies 500, -1 and 600 with risks 0, 2 and 3 give two
        // channels with a frequency and two concerned ones, and the item without a frequency is
        // among the latter.
        if (mhz != -1.0)
            ++numberChannel;
        if (risk > 0)
            ++concernedChannel;
        (*item)->addFrequencyItem(frequencyItem.get());
    }
    (*item)->setConcernedChannel(concernedChannel);
    (*item)->setNumberChannel(numberChannel);
    (*item)->createSpacingList();
    return true;
}

// Each history holds the same sections as a project, so its entry is passed as source to the
// section readers. The plan is created once the two outer keys are found and belongs to the caller
// from then on, also if a later history is refused; before that, *plan is unchanged. Frequency
// items are linked to channels in one step after the last history has been added.
bool FileManager::importFrequencyPlanInfo(const QJsonObject &source, FrequencyPlan **plan)
{
    const char *reader = "importFrequencyPlanInfo";
    if (!plan)
        return false;
    if (!source.contains(QStringLiteral("frequency_plan")))
        return failKey(reader, QStringLiteral("frequency_plan"));
    const QJsonObject section = JsonReader::objectOf(source, QStringLiteral("frequency_plan"));
    if (!section.contains(QStringLiteral("history_list")))
        return failKey(reader, QStringLiteral("history_list"));
    *plan = new FrequencyPlan();

    static const QStringList required = {
        QStringLiteral("history_name"),       QStringLiteral("channel_list_info"),
        QStringLiteral("tv_channel_setting"), QStringLiteral("exclusions"),
        QStringLiteral("inclusions"),         QStringLiteral("user_scan"),
        QStringLiteral("history_item_list")};
    QJsonArray historyListArray;
    // An empty history_list is valid and gives a plan without histories.
    if (!JsonReader::readObjectArray(section, QStringLiteral("history_list"), historyListArray))
        return failKey(reader, QStringLiteral("history_list"));
    for (const QJsonValue &value : qAsConst(historyListArray)) {
        const QJsonObject entry = value.toObject();
        QString missing;
        if (!JsonReader::containsAll(entry, required, &missing))
            return failKey(reader, missing);
        QString name;
        if (!JsonReader::readLineText(entry, QStringLiteral("history_name"), 16, name,
                                      [] { return QStringLiteral("the name of a plan history"); }) ||
            name.isEmpty())
            return failKey(reader, QStringLiteral("history_name"));
        // The key is optional. Its value can be checked against the results only when they have
        // been read, so until then it is just kept, with -1 for none.
        int applied = JsonReader::readInt(entry, QStringLiteral("apply_history_item"));
        if (applied == JsonReader::InvalidInt)
            applied = -1;

        // A local object that lives for one iteration: it is filled section by section and added
        // to the plan at the end, so a refused section never leaves a partial history in the plan.
        History history;
        history.setHistoryName(name);

        QList<Channel *> channels;
        // This order repeats for each section below: read, hand over on success, delete the list
        // in both cases, and only then test the result. Testing first would leak the channels read
        // before the bad one. The history must not use the pointers after the hand-over, since
        // they are deleted right away.
        const bool channelsRead = importChannelList(entry, channels);
        if (channelsRead)
            history.setListChannel(channels);
        qDeleteAll(channels);
        if (!channelsRead) {
            SPL_WARN << "importFrequencyPlanInfo: the channel list is refused";
            return false;
        }

        QList<TVChannelSetting *> settings;
        const bool settingsRead = importTVchannelSettingInfo(entry, settings);
        // The section is an array, but a history takes one setting, the last. An empty list, as
        // from an older file with an empty object, is valid and sets nothing.
        if (settingsRead && !settings.isEmpty())
            history.setTVChannelSetting(settings.last());
        qDeleteAll(settings);
        if (!settingsRead) {
            SPL_WARN << "importFrequencyPlanInfo: the TV channel setting is refused";
            return false;
        }

        // Starts empty for each history, so the row numbers in the messages of importExclusionInfo
        // count within this history.
        QList<Exclusion *> exclusions;
        const bool exclusionsRead = importExclusionInfo(entry, exclusions);
        if (exclusionsRead)
            history.setListExclusion(exclusions);
        qDeleteAll(exclusions);
        if (!exclusionsRead) {
            SPL_WARN << "importFrequencyPlanInfo: the exclusions are refused";
            return false;
        }

        QList<Inclusion *> inclusions;
        const bool inclusionsRead = importInclusionInfo(entry, inclusions);
        if (inclusionsRead)
            history.setListInclusion(inclusions);
        qDeleteAll(inclusions);
        if (!inclusionsRead) {
            SPL_WARN << "importFrequencyPlanInfo: the inclusions are refused";
            return false;
        }

        QList<UserScan *> scans;
        QList<ScanData *> points;
        // These values reach the history unchanged when the section has no data_sets, so -1 marks
        // a scan without a range.
        int scanStart = -1;
        int scanEnd = -1;
        QString scanTime;
        int threshold = 0;
        // The step argument is left out here; the bands have already received their step inside
        // the reader.
        const bool scanRead =
            importUserScanInfoExtend(entry, scans, points, scanStart, scanEnd, scanTime, threshold);
        if (scanRead)
            history.setUserScan(scans, points, scanStart, scanEnd, scanTime);
        // Bands and points are two separate lists of owned objects, and both have to be deleted,
        // whether the scan was read or not.
        qDeleteAll(scans);
        qDeleteAll(points);
        if (!scanRead) {
            SPL_WARN << "importFrequencyPlanInfo: the RF scan is refused";
            return false;
        }

        static const QStringList resultRequired = {QStringLiteral("frequency_list"),
                                                   QStringLiteral("tx-tx_im_check")};
        QJsonArray historyItemListArray;
        if (!JsonReader::readObjectArray(entry, QStringLiteral("history_item_list"), historyItemListArray))
            return failKey(reader, QStringLiteral("history_item_list"));
        for (const QJsonValue &resultValue : qAsConst(historyItemListArray)) {
            const QJsonObject result = resultValue.toObject();
            // Reuses missing from the check of the history's own keys; by now its former content
            // is no longer needed.
            if (!JsonReader::containsAll(result, resultRequired, &missing))
                return failKey(reader, missing);
            HistoryItem historyItem;
            int check = 0;
            if (!JsonReader::readFlag(result, QStringLiteral("tx-tx_im_check"), check))
                return failKey(reader, QStringLiteral("tx-tx_im_check"));
            historyItem.setTxImCheck(check);
            // importHistoryItemInfo takes a pointer to a pointer and expects an existing object,
            // so the local item is passed through this variable. Nothing is allocated here.
            HistoryItem *target = &historyItem;
            // The item lives on the stack, so a refusal needs no clean-up and nothing of a bad
            // result gets into the history.
            if (!importHistoryItemInfo(result, &target)) {
                SPL_WARN << "importFrequencyPlanInfo: a history item is refused";
                return false;
            }
            history.addHistoryItem(&historyItem);
        }
        // The applied result is an index into the results: anything outside
        // them means none.
        if (applied < 0 || applied >= history.numberOfHistoryItems())
            applied = -1;
        history.setApplyHistoryItem(applied);
        (*plan)->addHistory(&history);
    }
    (*plan)->linkFrequencyItemsToChannels();
    SPL_TRACE << "importFrequencyPlanInfo is success";
    return true;
}
