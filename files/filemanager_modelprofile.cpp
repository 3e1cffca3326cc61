// The model profile file: manufacturers, models and bands with their
// frequency ranges, transmit powers and spacing data.

#include "filemanager.h"

#include "band.h"
#include "constants.h"
#include "frequencyunits.h"
#include "jsonreader.h"
#include "manufacture.h"
#include "model.h"
#include "spacing.h"
#include "specificfrequency.h"
#include "trace.h"
#include "tracewarning.h"
#include "txpowerlist.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTime>

#include <cmath>
#include <memory>

namespace {

// At most this many rows of a list element are read.
constexpr int MaxListRows = 100;

// The position in this array is the contract with readSpacing: entry 0 fills moreRobust, entry 1
// standard and entry 2 moreFrequency. Reordering the keys would swap values without any check
// failing.
const char *const SpacingKeys[3] = {"robust", "standard", "more_chs"};
// Entry i names intermodulation row i of a band, for i from 0 to 3. Row 4, the third order of
// three transmitters, is handled apart in both directions because it sits in its own JSON object.
const char *const TwoTransmitterOrders[4] = {"third_order", "fifth_order", "seventh_order", "ninth_order"};

// Traces the name of the failed check and yields false in every case, so a reader can leave with
// "return fail(...)" in one statement. The trace is the sole place where the reason is kept;
// callers see just false.
bool fail(const char *check)
{
    SPL_TRACE << "importModelProfile - check failed: " << check;
    return false;
}

// Compares code units with plain ASCII ranges on purpose: QChar::isLetterOrNumber would also
// accept letters such as "Ä" or digits of other scripts, which this check refuses. A blank is the
// one permitted character that is neither letter nor digit.
bool isBandNameChar(QChar c)
{
    const ushort u = c.unicode();
    return u == ' ' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

// A number of the object within [low, high].
bool readNumberInRange(const QJsonObject &object, const QString &key, double low, double high, double &value)
{
    // Both limits are included. The out parameter is written after the checks have passed, so on
    // failure the caller's value stays as it was; readSpacing and readBandElement leave at once in
    // that case.
    const double number = JsonReader::readReal(object, key);
    if (number == JsonReader::InvalidReal || number < low || number > high)
        return false;
    value = number;
    return true;
}

// MHz spacing -> kHz, without binary noise in the last digits.
double spacingKhz(double mhz)
{
    // Rounds to whole hertz first and divides afterwards, which leaves at most three decimals in
    // kHz: 0.0125 MHz becomes 12500 Hz and then 12.5 kHz. Multiplying by 1000 directly could put a
    // long binary tail into the file.
    return static_cast<double>(qRound64(mhz * 1000000.0)) / 1000.0;
}

// Writes the three values under the same keys that readSpacing looks up. The unit is the caller's
// choice: filter edges go out in kHz, channel and intermodulation spacings unchanged in MHz. The
// reader must use the matching divisor, 1000 or 1, or values shift by a factor of a thousand.
QJsonObject spacingObject(const Spacing *row, bool inKhz)
{
    QJsonObject object;
    object.insert(QStringLiteral("robust"), inKhz ? spacingKhz(row->moreRobust()) : row->moreRobust());
    object.insert(QStringLiteral("standard"), inKhz ? spacingKhz(row->standard()) : row->standard());
    object.insert(QStringLiteral("more_chs"),
                  inKhz ? spacingKhz(row->moreFrequency()) : row->moreFrequency());
    return object;
}

// Builds one "model_profile" element; false when the band's receiver count
// is no integer.
bool bandElement(const Manufacture *manufacture, const Model *model, const Band *band, QJsonObject &element)
{
    // The band keeps its receiver count as text while the file holds a number. Converting first
    // means that a text such as "2a" or an empty one ends the function before element has been
    // touched.
    bool isNumber = false;
    const int rx = band->rx().toInt(&isNumber, 10);
    if (!isNumber)
        return false;

    QJsonObject detail;
    detail.insert(QStringLiteral("manufacturer"), manufacture->manufactureName());
    detail.insert(QStringLiteral("model"), model->modelName());
    detail.insert(QStringLiteral("band"), band->bandName());
    detail.insert(QStringLiteral("type"), band->deviceType());
    // Flags are written as the numbers 1 and 0, not as JSON booleans; the import compares the
    // number it reads with 1.
    detail.insert(QStringLiteral("app_enable"), band->appEnable() ? 1 : 0);
    QJsonObject range;
    range.insert(QStringLiteral("start"), FrequencyUnits::mhzToKhz(band->freqStart()));
    range.insert(QStringLiteral("end"), FrequencyUnits::mhzToKhz(band->freqEnd()));
    detail.insert(QStringLiteral("freq_range"), range);
    detail.insert(QStringLiteral("rx"), rx);
    detail.insert(QStringLiteral("step"), band->stepSize());
    detail.insert(QStringLiteral("tx_power"), band->txPower());
    detail.insert(QStringLiteral("mdl_type"), band->modulationType());
    detail.insert(QStringLiteral("rf_mode"), band->rfMode());

    // An empty list leaves its key out of the file altogether instead of writing an empty array.
    // The same holds for the specific frequencies and the channel spacings below.
    const QList<QObject *> powers = band->getListTXPower();
    if (!powers.isEmpty()) {
        QJsonArray list;
        for (QObject *object : powers) {
            // The band hands out plain QObject pointers, so the cast doubles as a type check. An
            // object of another class gives null and is skipped, and the array then has fewer
            // entries than the list.
            const auto *row = qobject_cast<const TXPowerList *>(object);
            if (!row)
                continue;
            QJsonObject item;
            item.insert(QStringLiteral("power"), row->txPower());
            item.insert(QStringLiteral("imd_source"), row->intermodCheck() ? 1 : 0);
            list.append(item);
        }
        detail.insert(QStringLiteral("tx_power_list"), list);
    }
    const QList<QObject *> specific = band->getListSpecificFrequency();
    if (!specific.isEmpty()) {
        QJsonArray list;
        for (QObject *object : specific) {
            const auto *row = qobject_cast<const SpecificFrequency *>(object);
            if (!row)
                continue;
            QJsonObject item;
            item.insert(QStringLiteral("turning_type"), row->type());
            item.insert(QStringLiteral("start"), FrequencyUnits::mhzToKhz(row->freqStart()));
            // The end is written for each row whatever its type, although the import insists on it
            // for type 1 alone.
            item.insert(QStringLiteral("end"), FrequencyUnits::mhzToKhz(row->freqEnd()));
            list.append(item);
        }
        detail.insert(QStringLiteral("specific_freq_list"), list);
    }

    QJsonObject filter;
    filter.insert(QStringLiteral("type"), band->filterType());
    // The filter edges are the one part of the spacing data stored in kHz; readBandElement divides
    // them by 1000 again.
    filter.insert(QStringLiteral("start"), spacingObject(band->filterStart(), true));
    filter.insert(QStringLiteral("end"), spacingObject(band->filterEnd(), true));

    QJsonObject spacing;
    spacing.insert(QStringLiteral("filter"), filter);
    const QList<QObject *> channelSpacing = band->filterChannelSpacingList();
    if (!channelSpacing.isEmpty()) {
        QJsonArray list;
        for (QObject *object : channelSpacing) {
            if (const auto *row = qobject_cast<const Spacing *>(object))
                list.append(spacingObject(row, false));
        }
        spacing.insert(QStringLiteral("channel_spacing"), list);
    }
    const QList<QObject *> intermods = band->getInterModulationSpacingList();
    // Starts as empty objects. The loop stops at the shorter of the fixed row count and the band's
    // list, and a row that is absent or of another class leaves its object empty, which is still
    // inserted under its order name below.
    QJsonObject orders[Band::IntermodulationRowCount];
    for (int i = 0; i < Band::IntermodulationRowCount && i < intermods.size(); ++i) {
        const auto *row = qobject_cast<const Spacing *>(intermods.at(i));
        if (!row)
            continue;
        orders[i] = spacingObject(row, false);
        orders[i].insert(QStringLiteral("enabled"), row->checked() ? 1 : 0);
    }
    QJsonObject two;
    for (int i = 0; i < 4; ++i)
        two.insert(QLatin1String(TwoTransmitterOrders[i]), orders[i]);
    QJsonObject three;
    // Row 4 follows the four two-transmitter rows, so Band::IntermodulationRowCount must be at
    // least 5 for this index to exist.
    three.insert(QStringLiteral("third_order"), orders[4]);
    QJsonObject intermodObject;
    intermodObject.insert(QStringLiteral("two_trans_spacing"), two);
    intermodObject.insert(QStringLiteral("three_trans_spacing"), three);
    spacing.insert(QStringLiteral("intermods"), intermodObject);

    element.insert(QStringLiteral("detail_profiles"), detail);
    element.insert(QStringLiteral("spacing_info"), spacing);
    return true;
}

// The three values of a spacing object within [low, high]; with optional
// values an absent key leaves the row's value.
bool readSpacing(const QJsonObject &object, double low, double high, double divisor, bool optional,
                 Spacing &row)
{
    // Filled with the row's present values in file units, so that an optional key that is absent
    // survives the division at the end. With divisor 1000 a row value of 0.35 MHz becomes 350
    // here, and 0.35 again if the key is not there.
    double values[3] = {row.moreRobust() * divisor, row.standard() * divisor, row.moreFrequency() * divisor};
    for (int i = 0; i < 3; ++i) {
        const QString key = QLatin1String(SpacingKeys[i]);
        if (optional && !object.contains(key))
            continue;
        // The limits are compared before dividing, so they are in the unit of the file, not in
        // MHz, when the divisor is 1000.
        if (!readNumberInRange(object, key, low, high, values[i]))
            return false;
    }
    // The row is changed only after all three values have passed, so a failed read never leaves it
    // half updated.
    row.setMoreRobust(values[0] / divisor);
    row.setStandard(values[1] / divisor);
    row.setMoreFrequency(values[2] / divisor);
    return true;
}

// Checks and copies one "model_profile" element into band.
bool readBandElement(const QJsonObject &element, Band &band, QString &manufactureName, QString &modelName)
{
    // Values go into band as they are read, so after a false return it is partly filled.
    // importModelProfileObject therefore drops the band, together with the whole import, on the
    // first failure.
    const QJsonObject detail = JsonReader::objectOf(element, QStringLiteral("detail_profiles"));
    QString missing;
    if (!JsonReader::containsAll(detail,
                                 {QStringLiteral("manufacturer"), QStringLiteral("model"),
                                  QStringLiteral("band"), QStringLiteral("type")},
                                 &missing))
        return fail("detail_profiles keys");
    if (!JsonReader::readText(detail, QStringLiteral("manufacturer"), 30, manufactureName))
        return fail("manufacturer");
    if (!JsonReader::readText(detail, QStringLiteral("model"), 16, modelName))
        return fail("model");
    QString bandName;
    if (!JsonReader::readText(detail, QStringLiteral("band"), 16, bandName))
        return fail("band");
    for (const QChar c : bandName) {
        if (!isBandNameChar(c))
            return fail("band characters");
    }
    band.setBandName(bandName);
    int number = 0;
    // An optional key: when it is absent the band keeps the value it was constructed with. The
    // same pattern serves mdl_type and rf_mode further down.
    if (detail.contains(QStringLiteral("app_enable"))) {
        if (!JsonReader::readFlag(detail, QStringLiteral("app_enable"), number))
            return fail("app_enable");
        band.setAppEnable(number == 1);
    }
    const QJsonValue typeValue = detail.value(QStringLiteral("type"));
    if (!typeValue.isString())
        return fail("type");
    // A battery charger has no radio data to read, so the element is complete here. Frequencies,
    // receivers, powers and even spacing_info are neither required nor looked at, and the band
    // keeps its defaults for them. The upper or lower case used in the file does not matter for
    // the match.
    if (typeValue.toString().compare(CATEGORY_BATTERY_CHARGER, Qt::CaseInsensitive) == 0) {
        band.setDeviceType(typeValue.toString().trimmed());
        return true;
    }

    if (!JsonReader::containsAll(
            detail, {QStringLiteral("rx"), QStringLiteral("step"), QStringLiteral("tx_power")}, &missing))
        return fail("rx/step/tx_power missing");
    // Each end of the range is optional on its own, and an absent one leaves the band's value
    // alone. The file holds kHz while the band holds MHz. No check here compares start with end.
    const QJsonObject range = JsonReader::objectOf(detail, QStringLiteral("freq_range"));
    double mhz = -1.0;
    if (range.contains(QStringLiteral("start"))) {
        if (!FileManager::readFrequencyKhz(range, QStringLiteral("start"), mhz))
            return fail("freq_range start");
        band.setFreqStart(mhz);
    }
    if (range.contains(QStringLiteral("end"))) {
        if (!FileManager::readFrequencyKhz(range, QStringLiteral("end"), mhz))
            return fail("freq_range end");
        band.setFreqEnd(mhz);
    }
    // The count must be an integer from 1 to 4 and is stored as text, the form that bandElement
    // parses again on export.
    if (!JsonReader::readIntInRange(detail, QStringLiteral("rx"), 1, 4, number))
        return fail("rx");
    band.setRx(QString::number(number));
    double value = 0.0;
    if (!readNumberInRange(detail, QStringLiteral("step"), 1.0, 1000.0, value))
        return fail("step");
    band.setStepSize(value);
    // A transmit power may be a fraction of a milliwatt (12.5 mW) or -1.
    const double power = JsonReader::readReal(detail, QStringLiteral("tx_power"));
    // The value -1 is let through beside the range from 1 to 1000, so 12.5 and -1 pass, while 0
    // and 0.5 end the import.
    if (power != -1.0 && !(power >= 1.0 && power <= 1000.0))
        return fail("tx_power");
    band.setTxPower(power);
    band.setDeviceType(typeValue.toString().trimmed());
    if (detail.contains(QStringLiteral("mdl_type"))) {
        if (!JsonReader::readFlag(detail, QStringLiteral("mdl_type"), number))
            return fail("mdl_type");
        band.setModulationType(number);
    }
    if (detail.contains(QStringLiteral("rf_mode"))) {
        if (!JsonReader::readFlag(detail, QStringLiteral("rf_mode"), number))
            return fail("rf_mode");
        band.setRfMode(number);
    }

    QJsonArray powers;
    if (!JsonReader::readObjectArray(detail, QStringLiteral("tx_power_list"), powers))
        return fail("tx_power_list");
    // Rows beyond MaxListRows are ignored without failing the import. An entry that is no object
    // turns into an empty one through toObject() and fails the key check.
    for (int i = 0; i < powers.size() && i < MaxListRows; ++i) {
        const QJsonObject item = powers.at(i).toObject();
        if (!item.contains(QStringLiteral("power")) || !item.contains(QStringLiteral("imd_source")))
            return fail("tx_power_list keys");
        double rowPower = 0.0;
        if (!readNumberInRange(item, QStringLiteral("power"), 1.0, 1000.0, rowPower))
            return fail("tx_power_list power");
        int source = 0;
        if (!JsonReader::readAnyInt(item, QStringLiteral("imd_source"), source))
            return fail("tx_power_list imd_source");
        // A power the band already has is skipped, so the first row with that power keeps its
        // imd_source. From the powers 10, 50, 10 the third adds nothing. The comparison is exact,
        // and rows that were in the band before this loop count too.
        bool known = false;
        for (QObject *object : band.getListTXPower()) {
            const auto *row = qobject_cast<const TXPowerList *>(object);
            if (row && row->txPower() == rowPower)
                known = true;
        }
        if (known)
            continue;
        auto *row = new TXPowerList(&band);
        // Takes the highest id in the band plus one instead of i + 1, since skipped duplicates
        // would otherwise leave gaps and rows already present could share an id.
        row->setId(band.getMaxIDInTXPowerList() + 1);
        row->setTxPower(rowPower);
        // Any integer is accepted for imd_source, but only 1 switches the check on; 0 and 2 both
        // leave it off.
        row->setIntermodCheck(source == 1);
        band.addTxPower(row);
    }

    QJsonArray specific;
    if (!JsonReader::readObjectArray(detail, QStringLiteral("specific_freq_list"), specific))
        return fail("specific_freq_list");
    for (int i = 0; i < specific.size() && i < MaxListRows; ++i) {
        const QJsonObject item = specific.at(i).toObject();
        if (!item.contains(QStringLiteral("turning_type")) || !item.contains(QStringLiteral("start")))
            return fail("specific_freq_list keys");
        int type = 0;
        if (!JsonReader::readIntInRange(item, QStringLiteral("turning_type"), -1, 1, type))
            return fail("specific_freq_list turning_type");
        // The band is passed in as parent before the remaining checks run, because several of them
        // return while the row has not yet been added to the band's list.
        auto *row = new SpecificFrequency(&band);
        // No row is skipped in this loop, it is either added or ends the import, so the loop index
        // gives ids without gaps from 1.
        row->setId(i + 1);
        row->setType(type);
        if (!FileManager::readFrequencyKhz(item, QStringLiteral("start"), mhz))
            return fail("specific_freq_list start");
        row->setFreqStart(mhz);
        // Type 1 cannot do without an end frequency. For types -1 and 0 the end is optional, but
        // if present it must still be readable.
        if (type == 1 && !item.contains(QStringLiteral("end")))
            return fail("specific_freq_list end missing");
        if (item.contains(QStringLiteral("end"))) {
            if (!FileManager::readFrequencyKhz(item, QStringLiteral("end"), mhz))
                return fail("specific_freq_list end");
            row->setFreqEnd(mhz);
        }
        row->setIsCreate(false);
        band.addSpecificFrequency(row);
    }

    if (!element.contains(QStringLiteral("spacing_info")))
        return fail("spacing_info");
    const QJsonObject spacing = JsonReader::objectOf(element, QStringLiteral("spacing_info"));
    if (!spacing.contains(QStringLiteral("filter")))
        return fail("filter");
    const QJsonObject filter = JsonReader::objectOf(spacing, QStringLiteral("filter"));
    const int filterType = JsonReader::readInt(filter, QStringLiteral("type"));
    if (filterType == JsonReader::InvalidInt)
        return fail("filter type");
    // An integer other than 0 or 1 does not fail the import but is stored as -1; a filter type of
    // 5 thus becomes -1. A value that is no integer has already been refused above.
    band.setFilterType(filterType == 0 || filterType == 1 ? filterType : -1);
    if (!filter.contains(QStringLiteral("start")) || !filter.contains(QStringLiteral("end")))
        return fail("filter start/end");
    Spacing edge;
    edge.setChecked(true);
    // The limits are kHz, so an edge may lie between -999 and 999 MHz; negative values are allowed
    // here, unlike for the other spacings. A value of 350 in the file reaches the band as 0.35.
    if (!readSpacing(JsonReader::objectOf(filter, QStringLiteral("start")), -999000.0, 999000.0, 1000.0, true,
                     edge))
        return fail("filter start");
    band.setFilterStart(&edge);
    // The same object serves both edges, and readSpacing keeps the row's value for an absent key.
    // Without this reset a value missing from the end would silently take over that of the start;
    // with it, the value is 0.
    edge.setMoreRobust(0.0);
    edge.setStandard(0.0);
    edge.setMoreFrequency(0.0);
    if (!readSpacing(JsonReader::objectOf(filter, QStringLiteral("end")), -999000.0, 999000.0, 1000.0, true,
                     edge))
        return fail("filter end");
    band.setFilterEnd(&edge);

    // Absent: the band keeps its default row.
    if (spacing.contains(QStringLiteral("channel_spacing"))) {
        // A single spacing object is accepted as well as an array of them: it is wrapped into a
        // list of one, so the loop handles both forms.
        const QJsonValue value = spacing.value(QStringLiteral("channel_spacing"));
        QJsonArray rows;
        if (value.isArray())
            rows = value.toArray();
        else
            rows.append(value);
        // At most two rows are used, and the position decides the mode: row 0 gets rf mode 0 and
        // row 1 gets rf mode 1. Further rows are ignored without being checked.
        for (int i = 0; i < rows.size() && i < 2; ++i) {
            Spacing row;
            row.setChecked(true);
            row.setRfMode(i);
            if (!readSpacing(rows.at(i).toObject(), 0.0, 1000.0, 1.0, false, row))
                return fail("channel_spacing");
            band.setChannelSpacing(&row);
        }
    }

    // Unlike channel_spacing this part is mandatory, with all four two-transmitter orders and the
    // one three-transmitter order.
    if (!spacing.contains(QStringLiteral("intermods")))
        return fail("intermods");
    const QJsonObject intermods = JsonReader::objectOf(spacing, QStringLiteral("intermods"));
    const QJsonObject two = JsonReader::objectOf(intermods, QStringLiteral("two_trans_spacing"));
    const QJsonObject three = JsonReader::objectOf(intermods, QStringLiteral("three_trans_spacing"));
    if (!intermods.contains(QStringLiteral("two_trans_spacing")) ||
        !intermods.contains(QStringLiteral("three_trans_spacing")) ||
        !three.contains(QStringLiteral("third_order")))
        return fail("intermods keys");
    // Collects the orders from their two JSON objects in the row order that bandElement uses, so
    // one loop can read them all and pass the index on as the row number.
    QJsonObject orders[Band::IntermodulationRowCount];
    for (int i = 0; i < 4; ++i) {
        const QString key = QLatin1String(TwoTransmitterOrders[i]);
        if (!two.contains(key))
            return fail("two_trans_spacing keys");
        orders[i] = JsonReader::objectOf(two, key);
    }
    orders[4] = JsonReader::objectOf(three, QStringLiteral("third_order"));
    for (int i = 0; i < Band::IntermodulationRowCount; ++i) {
        // A new Spacing for each pass, so nothing carries over from one order to the next. The
        // values are plain MHz from 0 to 1000.
        Spacing row;
        if (!readSpacing(orders[i], 0.0, 1000.0, 1.0, false, row))
            return fail("intermods values");
        if (!JsonReader::readFlag(orders[i], QStringLiteral("enabled"), number))
            return fail("intermods enabled");
        row.setChecked(number == 1);
        band.setIntermodulationSpacing(&row, i);
    }
    return true;
}

} // namespace

// Walks manufacturers, models and bands and writes one flat element per band, with the
// manufacturer and model names repeated in each. The importer rebuilds the tree from runs of equal
// names, so the nested order of this walk matters. An empty result means failure; a list without
// manufacturers still gives a JSON text with an empty array.
QByteArray FileManager::modelProfileText(const QList<QObject *> &manufactures)
{
    QJsonArray elements;
    for (QObject *object : manufactures) {
        const auto *manufacture = qobject_cast<const Manufacture *>(object);
        if (!manufacture)
            continue;
        for (const Model *model : manufacture->models()) {
            for (const Band *band : model->bands()) {
                QJsonObject element;
                if (!bandElement(manufacture, model, band, element)) {
                    // One band with an unusable receiver count gives up the whole export, so no
                    // file with a silently missing band is produced.
                    SPL_WARN << "exportModelProfile: receiver count is no number: " << band->rx();
                    return QByteArray();
                }
                elements.append(element);
            }
        }
    }
    QJsonObject root;
    root.insert(QStringLiteral("date"), QDate::currentDate().toString(Qt::ISODate));
    root.insert(QStringLiteral("time"), QTime::currentTime().toString(Qt::ISODateWithMs));
    root.insert(QStringLiteral("app_ver"), APP_VERSION);
    root.insert(QStringLiteral("model_profile"), elements);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Reports its outcome through signals alone. isFromMenu does not change what is written; it
// selects the id by which receivers of the signals can tell the two origins apart.
void FileManager::exportModelProfile(const QString &fileName, const QList<QObject *> &manufactures,
                                     bool isFromMenu)
{
    const int fileId = isFromMenu ? idModelProfilesMenu : idModelProfiles;
    SPL_TRACE << "exportModelProfile file=" << fileName;
    const QByteArray text = modelProfileText(manufactures);
    // The empty text is tested first, so a failed build never reaches the write. Both failures are
    // reported with the same error code.
    if (text.isEmpty() || !writeFileJson(fileName, text)) {
        emit errorFromFileManager(fileId, fileErrorOpen);
        return;
    }
    emit processSuccess(fileId, fileExportSuccess);
}

// Reads and parses the file, then leaves the content to importModelProfileObject. On failure the
// caller's list is unchanged.
bool FileManager::importModelProfile(const QString &fileName, QList<Manufacture *> &manufactures, int preset)
{
    QString text;
    if (readFileJson(fileName, text) != fileReadSuccess)
        return fail("file cannot be read");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    // Covers two cases at once: text that does not parse gives a null document, and valid JSON
    // with an array at the top is no object either.
    if (!document.isObject())
        return fail("file is no JSON object");
    return importModelProfileObject(document.object(), manufactures, preset);
}

// Rebuilds the tree of manufacturers, models and bands from the flat element list. Everything is
// gathered in local objects and handed over at the end, so a single bad element leaves the
// caller's list as it was. Grouping looks only at the preceding element: a manufacturer that
// returns after another one starts a second Manufacture with a new id.
bool FileManager::importModelProfileObject(const QJsonObject &root, QList<Manufacture *> &manufactures,
                                           int preset)
{
    const bool isPreset = preset != 0;
    QJsonArray elements;
    if (!JsonReader::readObjectArray(root, QStringLiteral("model_profile"), elements))
        return fail("model_profile");

    // Holds the finished manufacturers as raw pointers, which discard must delete. The group still
    // being built is owned by the two unique_ptrs and goes away with them on an early return.
    QList<Manufacture *> read;
    std::unique_ptr<Manufacture> manufacture;
    std::unique_ptr<Model> model;
    auto discard = [&]() {
        qDeleteAll(read);
        return false;
    };
    auto closeModel = [&]() {
        // Moves the open model into the open manufacturer and leaves the pointer empty, so a
        // second call does nothing.
        if (model && manufacture) {
            model->setManufactureID(manufacture->manufactureID());
            model->setParent(manufacture.get());
            manufacture->addModel(model.release());
        }
    };
    auto closeManufacture = [&]() {
        // The last model must be attached before the manufacturer is released; afterwards there
        // would be nothing left to attach it to.
        closeModel();
        if (manufacture)
            read.append(manufacture.release());
    };

    // Ids are counted per level and restart below a change. For the elements A/M1, A/M1, A/M2,
    // B/M1 the manufacturer, model and band ids are 1/1/1, 1/1/2, 1/2/1 and 2/1/1.
    int manufactureCounter = 1;
    int modelCounter = 1;
    int bandCounter = 1;
    QString previousManufacture;
    QString previousModel;
    bool first = true;
    for (const QJsonValue &value : elements) {
        auto band = std::make_unique<Band>();
        band->setIsPresetData(isPreset);
        QString manufactureName;
        QString modelName;
        if (!readBandElement(value.toObject(), *band, manufactureName, modelName))
            return discard();

        // The flag forces a new group for the first element whatever its name is, so manufacture
        // and model are never null in the code below.
        if (first || manufactureName != previousManufacture) {
            if (!first) {
                // Has to come before the assignments below, which would otherwise destroy the
                // finished manufacturer and its last model.
                closeManufacture();
                ++manufactureCounter;
            }
            manufacture = std::make_unique<Manufacture>();
            manufacture->setIsPresetData(isPreset);
            manufacture->setManufactureName(manufactureName);
            manufacture->setManufactureID(manufactureCounter);
            model = std::make_unique<Model>();
            modelCounter = 1;
            bandCounter = 1;
        } else if (modelName != previousModel) {
            closeModel();
            model = std::make_unique<Model>();
            ++modelCounter;
            bandCounter = 1;
        } else {
            ++bandCounter;
        }
        // True for a model that was just created and has neither name nor bands, so its name and
        // id are set once, with the first band of the group.
        if (model->modelName().isEmpty() && model->bands().isEmpty()) {
            model->setIsPresetData(isPreset);
            model->setModelName(modelName);
            model->setModelID(modelCounter);
        }
        band->setBandID(bandCounter);
        band->setModelID(modelCounter);
        // The parent is set while both objects are still held by their unique_ptrs; after
        // release() the band depends on its model for its lifetime.
        band->setParent(model.get());
        model->addBand(band.release());
        previousManufacture = manufactureName;
        previousModel = modelName;
        first = false;
    }
    // The loop closes a group only when the next one begins, so the last group is closed here.
    // Without elements there is none, and the import succeeds with nothing added.
    if (!first)
        closeManufacture();
    // From here on the caller's list holds the new manufacturers; they are added behind those
    // already in it, and no ids or names are compared with them.
    manufactures.append(read);
    SPL_TRACE << "importModelProfile read manufacturers: " << read.size();
    return true;
}
