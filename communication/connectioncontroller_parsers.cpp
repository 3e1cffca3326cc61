// The static reply parsers of ConnectionController. Each checks every value it
// reads, traces the first bad one and writes its output only on success.

#include "connectioncontroller.h"

#include "commandmodel.h"
#include "common/trace.h"

#include <QHostAddress>
#include <QRegularExpression>

#include <climits>

namespace {

// Reads a decimal integer, ignoring blanks around it. On failure the output keeps its old value, a
// rule that the other converters below follow too.
bool toInt(const QString &text, int &value)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (ok)
        value = v;
    return ok;
}

// Both limits are inclusive. The number goes through a local so that one out of range does not
// reach the caller's variable.
bool toIntInRange(const QString &text, int low, int high, int &value)
{
    int v = 0;
    if (!toInt(text, v) || v < low || v > high)
        return false;
    value = v;
    return true;
}

// Accepts 0 and 1 only; a 2 is an error and is not taken as true.
bool toFlag(const QString &text, bool &value)
{
    int v = 0;
    if (!toIntInRange(text, 0, 1, v))
        return false;
    value = v == 1;
    return true;
}

bool toIPv4(const QString &text, QString &value)
{
    const QString t = text.trimmed();
    static const QRegularExpression dotted(QStringLiteral("^\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}$"));
    QHostAddress address;
    if (!dotted.match(t).hasMatch() || !address.setAddress(t) ||
        address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    value = t;
    return true;
}

bool toMac(const QString &text, QString &value)
{
    const QString t = text.trimmed();
    // One pair plus five to seven more gives six to eight hex pairs. Dashes and colons are both
    // accepted, and the text keeps its separators and letter case.
    static const QRegularExpression mac(QStringLiteral("^[0-9A-Fa-f]{2}([-:][0-9A-Fa-f]{2}){5,7}$"));
    if (!mac.match(t).hasMatch())
        return false;
    value = t;
    return true;
}

// An NTP server: an IPv4 address or a host name.
bool toServer(const QString &text, QString &value)
{
    const QString t = text.trimmed();
    // One to 253 characters, starting with a letter or digit. An empty server name is therefore
    // refused, which makes the whole network reply fail.
    static const QRegularExpression host(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]{0,252})$"));
    if (!host.match(t).hasMatch())
        return false;
    value = t;
    return true;
}

// "+09:00" / "-12:00" / "09:30" -> index 0..52, one per half hour, "+00:00" = 24.
bool toTimeZoneIndex(const QString &text, int &value)
{
    // The sign is optional, and a missing one counts as plus.
    static const QRegularExpression zone(QStringLiteral("^([+-]?)(\\d{1,2}):(\\d{2})$"));
    const QRegularExpressionMatch m = zone.match(text.trimmed());
    if (!m.hasMatch())
        return false;
    const int hours = m.captured(2).toInt();
    const int minutes = m.captured(3).toInt();
    // The index has half-hour steps, so an offset such as "+05:45" has no place in it and is
    // refused.
    if (minutes != 0 && minutes != 30)
        return false;
    int offset = hours * 60 + minutes;
    // The sign is applied after hours and minutes are added, so that it covers both: "-03:30" is
    // -210 minutes, not -180 + 30.
    if (m.captured(1) == QLatin1String("-"))
        offset = -offset;
    if (offset < -12 * 60 || offset > 14 * 60)
        return false;
    // Shifts the range so that -12:00 becomes 0. For "-03:30" this is (-210 + 720) / 30 = 17, and
    // for the upper limit "+14:00" (840 + 720) / 30 = 52. The division leaves no remainder because
    // the minutes are 0 or 30.
    value = (offset + 12 * 60) / 30;
    return true;
}

// "MMddHHmm"; the year is a leap year so that 29 February is a valid date.
bool toMonthDayTime(const QString &text, QDate &date, QTime &time)
{
    const QString t = text.trimmed();
    static const QRegularExpression digits(QStringLiteral("^\\d{8}$"));
    if (!digits.match(t).hasMatch())
        return false;
    // "03310200" gives 31 March, 02:00. The pattern has only ensured eight digits; impossible
    // dates such as "0230" and hours such as "24" are caught by isValid below.
    const QDate d(2000, t.mid(0, 2).toInt(), t.mid(2, 2).toInt());
    const QTime tm(t.mid(4, 2).toInt(), t.mid(6, 2).toInt());
    if (!d.isValid() || !tm.isValid())
        return false;
    date = d;
    time = tm;
    return true;
}

// Traces the first bad value of a reply; returns false for the caller's return.
bool traceBad(const char *parser, const char *field, int index, const QString &value)
{
    // The index is zero-based and counts from the start of the whole reply.
    SPL_TRACE << parser << ": invalid " << field << " (value " << index << " = \"" << value << "\")";
    return false;
}

// Reads the fields that receivers and chargers share, from value `first` on:
// multicast address, port, NTP enable, server, port, time zone, daylight
// saving, its start and end, device id.
template <typename Info>
bool parseNetworkTail(const char *parser, const QList<QString> &v, int first, Info &out)
{
    // Reads ten values, first to first + 9, without checking the size; the caller must have done
    // so, since at() does not allow an index past the end. The fields are written as they are
    // read, so after a failure `out` is partly filled, and callers pass a local object for that
    // reason.
    int i = first;
    if (!toIPv4(v.at(i), out.multicastAddress))
        return traceBad(parser, "multicast address", i, v.at(i));
    ++i;
    // Port 0 is accepted, here and for the NTP server.
    if (!toIntInRange(v.at(i), 0, 65535, out.multicastPort))
        return traceBad(parser, "multicast port", i, v.at(i));
    ++i;
    // Any integer is accepted here and for daylight saving; unlike the flags read by parseFlag,
    // these are not limited to 0 and 1.
    if (!toInt(v.at(i), out.ntpEnable))
        return traceBad(parser, "NTP enable", i, v.at(i));
    ++i;
    if (!toServer(v.at(i), out.ntpServer))
        return traceBad(parser, "NTP server", i, v.at(i));
    ++i;
    if (!toIntInRange(v.at(i), 0, 65535, out.ntpPort))
        return traceBad(parser, "NTP port", i, v.at(i));
    ++i;
    if (!toTimeZoneIndex(v.at(i), out.timeZone))
        return traceBad(parser, "time zone", i, v.at(i));
    ++i;
    if (!toInt(v.at(i), out.daylightSaving))
        return traceBad(parser, "daylight saving", i, v.at(i));
    ++i;
    // One value fills both the date and the time. The year in the date is a placeholder, and only
    // month and day carry meaning.
    if (!toMonthDayTime(v.at(i), out.dstStartDate, out.dstStartTime))
        return traceBad(parser, "daylight-saving start", i, v.at(i));
    ++i;
    if (!toMonthDayTime(v.at(i), out.dstEndDate, out.dstEndTime))
        return traceBad(parser, "daylight-saving end", i, v.at(i));
    ++i;
    if (!toInt(v.at(i), out.deviceId))
        return traceBad(parser, "device id", i, v.at(i));
    return true;
}

// IP mode, address, mask, gateway, MAC: the first five values of both forms.
template <typename Info>
bool parseNetworkHead(const char *parser, const QList<QString> &v, Info &out)
{
    // Needs at least five values, which the caller has checked. As in parseNetworkTail, a failure
    // leaves the earlier fields written.
    if (!toInt(v.at(0), out.ipMode))
        return traceBad(parser, "IP mode", 0, v.at(0));
    if (!toIPv4(v.at(1), out.ipAddress))
        return traceBad(parser, "IP address", 1, v.at(1));
    if (!toIPv4(v.at(2), out.subnetMask))
        return traceBad(parser, "subnet mask", 2, v.at(2));
    if (!toIPv4(v.at(3), out.gateway))
        return traceBad(parser, "gateway", 3, v.at(3));
    if (!toMac(v.at(4), out.macAddress))
        return traceBad(parser, "MAC address", 4, v.at(4));
    return true;
}

bool parseFlag(const char *parser, const char *field, const QList<QString> &v, int i, bool &out)
{
    // traceBad runs only when toFlag fails, and its false then becomes the result.
    return toFlag(v.at(i), out) || traceBad(parser, field, i, v.at(i));
}

// The charger status layout: E; per entry chargerNo, chargerStatus,
// errStatus, nBays, then nBays x (bay, status, err, chargeStatus, rate, time).
// Completed entries are appended to `entries` as they are read.
bool parseChargerStatus(const char *parser, const QList<QString> &v, QList<ChargerStatusEntry> &entries)
{
    int count = 0;
    // The emptiness test comes first because at(0) needs a value. The trace uses value(0), which
    // gives an empty text for an empty list.
    if (v.isEmpty() || !toIntInRange(v.at(0), 0, 1000, count)) {
        traceBad(parser, "entry count", 0, v.value(0));
        return false;
    }
    // The position of the next value, shared by all reads through the lambda's reference capture.
    // It starts behind the entry count.
    int i = 1;
    // Reads one value and moves on only after success, so a trace names the value that failed. The
    // default for `low` sets no lower limit.
    auto readInt = [&](const char *field, int &out, int low = INT_MIN) {
        // The length needed depends on counts inside the reply, so it cannot be checked once at
        // the start and is checked at each read.
        if (i >= v.size()) {
            SPL_TRACE << parser << ": " << field << " missing (value " << i << ")";
            return false;
        }
        int value = 0;
        if (!toInt(v.at(i), value) || value < low) {
            traceBad(parser, field, i, v.at(i));
            return false;
        }
        out = value;
        ++i;
        return true;
    };
    for (int e = 0; e < count; ++e) {
        ChargerStatusEntry entry;
        // || evaluates from left to right, so the order of these calls is the order of the values
        // in the reply. The limit 0 refuses a negative bay count; a count of 0 gives an entry
        // without bays.
        if (!readInt("charger number", entry.chargerNo) || !readInt("charger status", entry.chargerStatus) ||
            !readInt("error status", entry.errStatus) || !readInt("bay count", entry.numPorts, 0))
            return false;
        // One entry with two bays takes 1 + 4 + 2 * 6 = 17 values. A bay count larger than the
        // reply can hold ends at the first missing value, and values after the last entry are
        // ignored.
        for (int p = 0; p < entry.numPorts; ++p) {
            ChargerPortEntry port;
            if (!readInt("bay number", port.portNumber) || !readInt("bay status", port.portStatus) ||
                !readInt("bay error status", port.errStatus) ||
                !readInt("charge status", port.chargeStatus) || !readInt("charge rate", port.chargeRate) ||
                !readInt("charge time", port.chargeTime))
                return false;
            entry.ports.append(port);
        }
        // Reached only when all bays of the entry were read. If a later entry fails, the ones
        // already appended stay in the caller's list.
        entries.append(entry);
    }
    return true;
}

} // namespace

bool ConnectionController::parseGnetw(const QList<QString> &values, NetworkInfo &info)
{
    const char *parser = "parseGnetw";
    // 18 is five head values, three flags and ten tail values. This test is what makes the
    // unchecked reads in the helpers valid; extra values are ignored.
    if (values.size() < 18) {
        SPL_TRACE << parser << ": " << values.size() << " values, 18 needed";
        return false;
    }
    // Filled first and copied to `info` at the end, so a bad reply leaves the caller's data as it
    // was.
    NetworkInfo out;
    if (!parseNetworkHead(parser, values, out) ||
        !parseFlag(parser, "discovery flag", values, 5, out.allowDiscovery) ||
        !parseFlag(parser, "notification flag", values, 6, out.remoteNotification) ||
        !parseFlag(parser, "audio level flag", values, 7, out.remoteAudioLevel) ||
        !parseNetworkTail(parser, values, 8, out))
        return false;
    info = out;
    return true;
}

bool ConnectionController::parseGnetwCharger(const QList<QString> &values, NetworkInfoCharger &info)
{
    const char *parser = "parseGnetwCharger";
    // One more than in parseGnetw: there are four flags here, so the tail starts at 9 and ends at
    // index 18.
    if (values.size() < 19) {
        SPL_TRACE << parser << ": " << values.size() << " values, 19 needed";
        return false;
    }
    NetworkInfoCharger out;
    if (!parseNetworkHead(parser, values, out) ||
        !parseFlag(parser, "discovery flag", values, 5, out.allowDiscovery) ||
        !parseFlag(parser, "notification flag", values, 6, out.remoteNotification) ||
        !parseFlag(parser, "charge rate flag", values, 7, out.chargeRateNotification) ||
        !parseFlag(parser, "charge time flag", values, 8, out.chargeTimeNotification) ||
        !parseNetworkTail(parser, values, 9, out))
        return false;
    info = out;
    return true;
}

bool ConnectionController::parseGveri(const QList<QString> &values, VersionInfo &info)
{
    if (values.size() < 4) {
        SPL_TRACE << "parseGveri: " << values.size() << " values, 4 needed";
        return false;
    }
    VersionInfo out;
    // Four values are required and up to six are taken. With four, ver[4] and ver[5] keep their
    // initial state.
    for (int i = 0; i < 6 && i < values.size(); ++i)
        out.ver[i] = values.at(i).trimmed();
    info = out;
    return true;
}

bool ConnectionController::parseGveriCharger(const QList<QString> &values, VersionInfoCharger &info)
{
    const char *parser = "parseGveriCharger";
    if (values.size() < 4) {
        SPL_TRACE << parser << ": " << values.size() << " values, 4 needed";
        return false;
    }
    VersionInfoCharger out;
    out.text0 = values.at(0).trimmed();
    out.mcuVersion = values.at(1).trimmed();
    if (!toIntInRange(values.at(2), 0, 1000, out.chargerCount)) {
        traceBad(parser, "charger count", 2, values.at(2));
        return false;
    }
    for (int k = 0; k < out.chargerCount; ++k) {
        // Number and version come in pairs behind the first three values: charger k = 0 is at 3
        // and 4, k = 1 at 5 and 6.
        const int at = 3 + 2 * k;
        // A reply with fewer pairs than announced is still accepted, so `chargers` may be shorter
        // than chargerCount; use the size of the list when walking through it.
        if (at >= values.size())
            break;
        ChargerVersionEntry entry;
        if (!toInt(values.at(at), entry.chargerNo)) {
            traceBad(parser, "charger number", at, values.at(at));
            return false;
        }
        // If the last pair has no version, value() gives an empty text and the charger is still
        // listed.
        entry.subMcuVersion = values.value(at + 1).trimmed();
        out.chargers.append(entry);
    }
    info = out;
    return true;
}

bool ConnectionController::parseGschg(const QList<QString> &values, QList<ChargerStatusEntry> &entries)
{
    // Entries of an earlier reply are removed even if this one turns out to be bad. After a false
    // result the list holds the entries completed before the bad value.
    entries.clear();
    return parseChargerStatus("parseGschg", values, entries);
}

bool ConnectionController::parseGnmlb(const QList<QString> &values, QString &label)
{
    if (values.isEmpty()) {
        SPL_TRACE << "parseGnmlb: no value";
        return false;
    }
    QString text = values.at(0);
    // Removes every double quote, including any inside the label. Blanks are kept, since the text
    // is not trimmed.
    text.remove(QLatin1Char('"'));
    label = text;
    return true;
}

QList<QString> ConnectionController::parseNaltm(const QString &text)
{
    bool ok = false;
    // Splits the text and leaves the remaining checks to the overload that takes a list.
    const QList<QString> values = CommandModel::splitValues(text, &ok);
    if (!ok) {
        SPL_TRACE << "parseNaltm: unbalanced quotes";
        return {};
    }
    return parseNaltm(values);
}

QList<QString> ConnectionController::parseNaltm(const QList<QString> &values)
{
    // An empty list means failure. It cannot be confused with a good result, which has at least
    // five values.
    if (values.size() < 5) {
        SPL_TRACE << "parseNaltm: " << values.size() << " values, 5 needed";
        return {};
    }
    int level = 0;
    // The number is only tested, not used: the values are returned as the original texts,
    // including any beyond the fifth.
    if (!toInt(values.at(0), level)) {
        traceBad("parseNaltm", "warning level", 0, values.at(0));
        return {};
    }
    return values;
}

QList<ChargerStatusEntry> ConnectionController::parseNschg(const QString &text)
{
    bool ok = false;
    const QList<QString> values = CommandModel::splitValues(text, &ok);
    if (!ok) {
        SPL_TRACE << "parseNschg: unbalanced quotes";
        return {};
    }
    // From here both forms of the notification take the same path.
    return parseNschg(values);
}

QList<ChargerStatusEntry> ConnectionController::parseNschg(const QList<QString> &values)
{
    QList<ChargerStatusEntry> entries;
    // Unlike parseGschg, this drops the entries read before an error. An empty result can mean a
    // bad notification or an entry count of 0; only the trace tells them apart.
    if (!parseChargerStatus("parseNschg", values, entries))
        return {};
    return entries;
}
