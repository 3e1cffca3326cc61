/*
 * Checks JSON objects against fixed rules on required keys, value types, ranges, text lengths and
 * characters. Each public check returns an empty string when the data passes, or a short text
 * naming the first offending part, and stops there. The first four look up their own section in
 * the object they are given, so they work on any object that carries that section.
 * checkFrequencyPlan uses this to run them on each history entry before it looks at the results
 * inside. The helpers keep no state and do not change the data.
 */
#include "fixture_readerrules.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace ReaderRules {
namespace {

bool isInt(const QJsonValue &value, qint64 *out = nullptr)
{
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    if (std::floor(d) != d || d == 999999.0)
        return false;
    if (out)
        *out = static_cast<qint64>(d);
    return true;
}

// Both bounds are included. A missing key gives an undefined value, which is not a number and so
// fails here without a separate test.
bool intIn(const QJsonValue &value, qint64 low, qint64 high)
{
    qint64 v = 0;
    return isInt(value, &v) && v >= low && v <= high;
}

// Takes kHz and accepts -1 or 150 to 2000 MHz, both ends included: 470125 becomes 470.125 and
// passes, 149999 becomes 149.999 and fails. Fractions of a kHz are allowed.
bool isFrequency(const QJsonValue &value)
{
    if (!value.isDouble() || value.toDouble() == 9999999.0)
        return false;
    const double khz = value.toDouble();
    // This has to come before the range test, which would refuse -1.
    if (khz == -1.0)
        return true;
    const double mhz = khz / 1000.0;
    return mhz >= 150.0 && mhz <= 2000.0;
}

// Spaces around the text do not count towards the length, and an empty text passes. A value that
// is not a string fails.
bool textUpTo(const QJsonValue &value, int length)
{
    return value.isString() && value.toString().trimmed().size() <= length;
}

// Tests only that the keys exist, in the order listed; a key holding null counts as present. The
// types are left to the checks that follow. The result reads like "item: missing lock".
QString missing(const QJsonObject &object, const QStringList &keys, const QString &where)
{
    for (const QString &key : keys) {
        if (!object.contains(key))
            return where + ": missing " + key;
    }
    return QString();
}

// An end that is present is checked even where it is not required. If freq_range is absent or not
// an object, toObject() gives an empty object and the error names the start.
QString checkRange(const QJsonObject &element, bool endRequired, const QString &where)
{
    const QJsonObject range = element.value("freq_range").toObject();
    if (!range.contains("start") || !isFrequency(range.value("start")))
        return where + ": freq_range.start";
    if (endRequired && !range.contains("end"))
        return where + ": freq_range.end missing";
    if (range.contains("end") && !isFrequency(range.value("end")))
        return where + ": freq_range.end";
    return QString();
}

} // namespace

QString checkExclusions(const QJsonObject &source)
{
    if (!source.contains("exclusions"))
        return "exclusions missing";
    const QJsonObject section = source.value("exclusions").toObject();
    // toArray() gives an empty array for a missing list, so a section without ex_band_list passes
    // as having no bands.
    for (const QJsonValue &value : section.value("ex_band_list").toArray()) {
        const QJsonObject e = value.toObject();
        QString error = missing(e, {"enabled", "turning_type", "freq_range", "imd_source"}, "exclusion");
        if (!error.isEmpty())
            return error;
        if (!intIn(e.value("enabled"), 0, 1))
            return "exclusion: enabled";
        // Optional keys are checked only when present, but then they must follow the rule for
        // their type and length.
        if (e.contains("name") && !textUpTo(e.value("name"), 30))
            return "exclusion: name";
        if (!intIn(e.value("turning_type"), -1, 1))
            return "exclusion: turning_type";
        error = checkRange(e, e.value("turning_type").toDouble() != 0.0, "exclusion");
        if (!error.isEmpty())
            return error;
        if (!intIn(e.value("imd_source"), 0, 1))
            return "exclusion: imd_source";
        if (e.contains("note") && !textUpTo(e.value("note"), 30))
            return "exclusion: note";
    }
    return QString();
}

// Follows the pattern of checkExclusions with its own keys and limits: names may have 20
// characters here, not 30, and an id is required.
QString checkInclusions(const QJsonObject &source)
{
    if (!source.contains("inclusions"))
        return "inclusions missing";
    const QJsonObject section = source.value("inclusions").toObject();
    for (const QJsonValue &value : section.value("in_band_list").toArray()) {
        const QJsonObject e = value.toObject();
        QString error = missing(e, {"id", "tvch_no", "turning_type", "freq_range"}, "inclusion");
        if (!error.isEmpty())
            return error;
        if (!intIn(e.value("id"), 0, 999998))
            return "inclusion: id";
        if (e.contains("name") && !textUpTo(e.value("name"), 20))
            return "inclusion: name";
        // Either -1 or a channel from 1 to 99. Two ranges are needed because 0 lies between them
        // and must be refused.
        if (!(intIn(e.value("tvch_no"), -1, -1) || intIn(e.value("tvch_no"), 1, 99)))
            return "inclusion: tvch_no";
        if (!intIn(e.value("turning_type"), -1, 1))
            return "inclusion: turning_type";
        error = checkRange(e, e.value("turning_type").toDouble() != 0.0, "inclusion");
        if (!error.isEmpty())
            return error;
        if (e.contains("note") && !textUpTo(e.value("note"), 30))
            return "inclusion: note";
    }
    return QString();
}

// Here the section is an array of settings and not an object with a list inside. Each setting may
// bring its own tv_ch_list, whose channels are checked in the inner loop.
QString checkTVChannelSettings(const QJsonObject &source)
{
    if (!source.contains("tv_channel_setting"))
        return "tv_channel_setting missing";
    for (const QJsonValue &value : source.value("tv_channel_setting").toArray()) {
        const QJsonObject s = value.toObject();
        QString error = missing(s, {"name", "comment", "area", "guard_band"}, "setting");
        if (!error.isEmpty())
            return error;
        if (!textUpTo(s.value("name"), 30) || !textUpTo(s.value("comment"), 30) ||
            !s.value("area").isString())
            return "setting: texts";
        // These three may be absent, but must be strings when given.
        for (const char *key : {"region", "state", "city"}) {
            if (s.contains(key) && !s.value(key).isString())
                return QString("setting: ") + key;
        }
        const QJsonValue guard = s.value("guard_band");
        // Tested as a plain number and not with intIn, since fractions such as 0.5 are allowed.
        // Both 0 and 10 pass.
        if (!guard.isDouble() || guard.toDouble() < 0.0 || guard.toDouble() > 10.0)
            return "setting: guard_band";
        for (const QJsonValue &channelValue : s.value("tv_ch_list").toArray()) {
            const QJsonObject c = channelValue.toObject();
            error = missing(c, {"exclude", "tvch_no", "freq_range", "zip_code", "region"}, "tv channel");
            if (!error.isEmpty())
                return error;
            if (!intIn(c.value("exclude"), 0, 1))
                return "tv channel: exclude";
            if (!(intIn(c.value("tvch_no"), -1, -1) || intIn(c.value("tvch_no"), 1, 99)))
                return "tv channel: tvch_no";
            // Unlike the bands, a TV channel has no turning_type, so its range must have an end.
            error = checkRange(c, true, "tv channel");
            if (!error.isEmpty())
                return error;
            if (c.contains("imd_source") && !intIn(c.value("imd_source"), 0, 1))
                return "tv channel: imd_source";
            qint64 zip = 0;
            // The code is a number, and its length is counted in decimal characters: 123456789 has
            // nine and passes, 1234567890 has ten and fails.
            if (!isInt(c.value("zip_code"), &zip) || QString::number(zip).size() > 9)
                return "tv channel: zip_code";
        }
    }
    return QString();
}

QString checkUserScan(const QJsonObject &source)
{
    if (!source.contains("user_scan"))
        return "user_scan missing";
    const QJsonObject section = source.value("user_scan").toObject();
    // The threshold is required although missing() is not used for it: an absent one is not a
    // number and fails the range test.
    if (!intIn(section.value("threshold"), -120, -20))
        return "user_scan: threshold";
    for (const QJsonValue &value : section.value("ex_band_list").toArray()) {
        const QJsonObject b = value.toObject();
        QString error = missing(b, {"enabled", "turning_type", "freq_range", "imd_source"}, "band");
        if (!error.isEmpty())
            return error;
        if (!intIn(b.value("enabled"), 0, 1))
            return "band: enabled";
        if (b.contains("name") && !textUpTo(b.value("name"), 16))
            return "band: name";
        if (!intIn(b.value("turning_type"), -1, 1))
            return "band: turning_type";
        error = checkRange(b, b.value("turning_type").toDouble() != 0.0, "band");
        if (!error.isEmpty())
            return error;
        if (!intIn(b.value("imd_source"), 0, 1))
            return "band: imd_source";
    }
    // Scan data is optional, so a section with only a threshold and bands passes at this point.
    // Once data_sets exists, the four keys tested next are required.
    if (!section.contains("data_sets"))
        return QString();
    const QJsonObject data = section.value("data_sets").toObject();
    QString error = missing(data, {"freq_range", "step", "freq_list", "plot_data"}, "data_sets");
    if (!error.isEmpty())
        return error;
    const QJsonObject range = data.value("freq_range").toObject();
    // Both ends are needed here, because an absent one is undefined and fails isFrequency.
    if (!isFrequency(range.value("start")) || !isFrequency(range.value("end")))
        return "data_sets: freq_range";
    if (!intIn(data.value("step"), 1, 1000))
        return "data_sets: step";
    for (const QJsonValue &f : data.value("freq_list").toArray()) {
        if (!isFrequency(f))
            return "data_sets: freq_list";
    }
    const QJsonObject plot = data.value("plot_data").toObject();
    if (!plot.contains("plot_ampl_list") || !plot.value("time").isString())
        return "data_sets: plot_data";
    for (const QJsonValue &a : plot.value("plot_ampl_list").toArray()) {
        // Levels must be whole numbers within the same limits as the threshold: -45 passes, -45.5
        // does not.
        if (!intIn(a, -120, -20))
            return "data_sets: plot_ampl_list";
    }
    return QString();
}

// Works from the outside in: the plan, its history entries, the sections of each entry, its
// results and their frequencies. An empty history_list passes.
QString checkFrequencyPlan(const QJsonObject &source)
{
    if (!source.contains("frequency_plan"))
        return "frequency_plan missing";
    const QJsonObject plan = source.value("frequency_plan").toObject();
    if (!plan.contains("history_list"))
        return "history_list missing";
    // Both patterns also match an empty text. The second one allows # & + - . and _ in addition,
    // so "CH-1" is a valid channel name but not a valid band. Being static, they are built once
    // and reused by later calls.
    static const QRegularExpression bandChars("^[ 0-9A-Za-z]*$");
    static const QRegularExpression nameChars("^[ 0-9A-Za-z#&+\\-._]*$");
    for (const QJsonValue &value : plan.value("history_list").toArray()) {
        const QJsonObject h = value.toObject();
        QString error = missing(h,
                                {"history_name", "channel_list_info", "tv_channel_setting", "exclusions",
                                 "inclusions", "user_scan", "history_item_list"},
                                "history");
        if (!error.isEmpty())
            return error;
        const QJsonValue name = h.value("history_name");
        // The name must still have 1 to 16 characters after trimming, so one made of spaces alone
        // is refused.
        if (!name.isString() || name.toString().trimmed().isEmpty() || name.toString().trimmed().size() > 16)
            return "history: history_name";
        // checkTVChannelSettings would read a value of another type as an empty array and pass it,
        // so the array type is tested here.
        if (!h.value("channel_list_info").isObject() || !h.value("tv_channel_setting").isArray())
            return "history: channel_list_info / tv_channel_setting";
        // A history entry carries its sections under the names these checks look for, so it can be
        // passed to them as the source. Their text is kept behind the prefix, as in "history:
        // band: name". The checks need identical signatures to share this list.
        for (auto check : {checkTVChannelSettings, checkExclusions, checkInclusions, checkUserScan}) {
            error = check(h);
            if (!error.isEmpty())
                return "history: " + error;
        }
        for (const QJsonValue &resultValue : h.value("history_item_list").toArray()) {
            const QJsonObject r = resultValue.toObject();
            error = missing(r, {"tx-tx_im_check", "frequency_list"}, "result");
            if (!error.isEmpty())
                return error;
            if (!intIn(r.value("tx-tx_im_check"), 0, 1))
                return "result: tx-tx_im_check";
            for (const QJsonValue &itemValue : r.value("frequency_list").toArray()) {
                const QJsonObject i = itemValue.toObject();
                error =
                    missing(i, {"lock", "frequency", "model", "band", "ch_id", "stability", "risk"}, "item");
                // Without this test a missing key would be reported as a bad value, for example
                // "item: lock" and not "item: missing lock".
                if (!error.isEmpty())
                    return error;
                if (!intIn(i.value("lock"), 0, 1))
                    return "item: lock";
                if (!isFrequency(i.value("frequency")))
                    return "item: frequency";
                if (!textUpTo(i.value("model"), 16))
                    return "item: model";
                // Length and characters are both judged on the trimmed text, so a tab at the edge
                // is tolerated while one in the middle is refused.
                if (!textUpTo(i.value("band"), 16) ||
                    !bandChars.match(i.value("band").toString().trimmed()).hasMatch())
                    return "item: band";
                if (!intIn(i.value("ch_id"), 0, 999998))
                    return "item: ch_id";
                // The channel name is optional, though a given one may have at most 8 characters
                // from the wider set.
                if (i.contains("ch_name") &&
                    (!textUpTo(i.value("ch_name"), 8) ||
                     !nameChars.match(i.value("ch_name").toString().trimmed()).hasMatch()))
                    return "item: ch_name";
                if (!intIn(i.value("stability"), 0, 2))
                    return "item: stability";
                if (!intIn(i.value("risk"), 0, 4))
                    return "item: risk";
            }
        }
    }
    return QString();
}

} // namespace ReaderRules
