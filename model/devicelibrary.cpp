/*
 * Holds the tree of manufacturers, their models and bands, and answers look-ups on it, chiefly for
 * the frequency limits of a band. A query first finds its band by ids or by names, then takes the
 * limit from the band's specific-frequency rows, from the band's own edges, or from a fixed
 * default. The limit methods differ in which of these sources they use and in what they return for
 * an unknown band. Records are held as plain pointers in one shared list; ownership is taken only
 * when a list is adopted.
 */
#include "devicelibrary.h"

#include "band.h"
#include "common/trace.h"
#include "manufacture.h"
#include "model.h"
#include "specificfrequency.h"

#include <algorithm>

namespace {

// The two limits are used when the band is unknown or, in the methods that look at the band's
// edges, when an edge is not set.
constexpr double DefaultLowest = 150.0;
constexpr double DefaultHighest = 2000.0;
constexpr double DefaultStep = 0.001;
// Marks a missing value both in the stored records and in the results. It is compared exactly, so
// other negative numbers count as real values.
constexpr double NotSet = -1.0;

bool isSet(double value)
{
    return value != NotSet;
}

// Names are compared trimmed and upper-cased on both sides.
QString nameKey(const QString &name)
{
    return name.trimmed().toUpper();
}

// A single frequency is both edges of itself.
double rowEnd(const SpecificFrequency *row)
{
    return row->type() == SpecificFrequency::TypeSingle ? row->freqStart() : row->freqEnd();
}

// Folds one value per row into the smallest or largest. The first row replaces the initial value
// instead of competing with it, so rows can narrow a band's own edge: initial 470 with row starts
// 480, -1 and 475 goes 480, 480, 475. If the first row has no value, initial stays in the
// comparison.
template <typename Value>
double rowRule(const Band *band, double initial, Value value, bool smallest)
{
    double running = initial;
    bool first = true;
    for (QObject *object : band->getListSpecificFrequency()) {
        const auto *row = qobject_cast<const SpecificFrequency *>(object);
        // An object of another type is passed over without using up the first-row role.
        if (!row)
            continue;
        const double v = value(row);
        if (first) {
            first = false;
            if (isSet(v))
                running = v;
            continue;
        }
        if (isSet(v))
            running = smallest ? std::min(running, v) : std::max(running, v);
    }
    return running;
}

} // namespace

DeviceLibrary::DeviceLibrary(QObject *parent)
    : QObject(parent)
{
    SPL_TRACE << "New DeviceLibrary Object";
}

// The list itself needs no clean-up here: adopted records are children of this object and are
// deleted by the QObject destructor.
DeviceLibrary::~DeviceLibrary()
{
    releaseExportCopies();
}

// ---- Library contents ----

void DeviceLibrary::setListModelProfile(const QList<QObject *> &list)
{
    // Swaps the pointers only: the old records are not deleted and the new ones keep their present
    // owner.
    m_library = list;
}

// Like setListModelProfile, but records without a parent become children of this object and so
// live no longer than it does.
void DeviceLibrary::adoptListModelProfile(const QList<QObject *> &list)
{
    for (QObject *record : list) {
        // A record that already has a parent stays with it, which avoids taking it from its owner.
        if (record && !record->parent())
            record->setParent(this);
    }
    m_library = list;
}

void DeviceLibrary::addNewManufacture(Manufacture *manufacture)
{
    // A null pointer is ignored. No parent is set, so ownership stays where it was.
    if (manufacture)
        m_library.append(manufacture);
}

int DeviceLibrary::getMaxManufactureID() const
{
    // The start value makes an empty library give 0.
    int maxId = 0;
    for (QObject *object : m_library) {
        if (const auto *manufacture = qobject_cast<const Manufacture *>(object))
            maxId = std::max(maxId, manufacture->manufactureID());
    }
    return maxId;
}

Manufacture *DeviceLibrary::findManufacture(int idManu) const
{
    for (QObject *object : m_library) {
        auto *manufacture = qobject_cast<Manufacture *>(object);
        if (manufacture && manufacture->manufactureID() == idManu)
            return manufacture;
    }
    return nullptr;
}

// Returns -1 for an unknown manufacturer, 0 when the manufacturer left the library along with its
// last model, and 1 when it still has models. Any result of deleteBand other than 1 is passed on
// unchanged.
int DeviceLibrary::deleteDeviceInModelProfile(int idManu, int idModel, int idBand)
{
    Manufacture *manufacture = findManufacture(idManu);
    if (!manufacture)
        return -1;
    const int result = manufacture->deleteBand(idModel, idBand);
    if (result != 1)
        return result;
    if (!manufacture->models().isEmpty())
        return 1;
    // Takes the pointer out of the list; the object is not deleted by this.
    m_library.removeOne(manufacture);
    return 0;
}

// Unlike deleteDeviceInModelProfile, this keeps the manufacturer in the library even when no model
// is left.
void DeviceLibrary::deleteModel(int idManu, int idModel)
{
    if (Manufacture *manufacture = findManufacture(idManu))
        manufacture->deleteModel(idModel);
}

// Goes down manufacturer, model and band, taking the first match on each level; null when a level
// has none.
Band *DeviceLibrary::findBandById(int idManu, int idModel, int idBand) const
{
    const Manufacture *manufacture = findManufacture(idManu);
    if (!manufacture)
        return nullptr;
    for (Model *model : manufacture->models()) {
        if (model->modelID() != idModel)
            continue;
        for (Band *band : model->bands()) {
            if (band->bandID() == idBand)
                return band;
        }
        // The model was found but lacks the band, so later models are not tried.
        return nullptr;
    }
    return nullptr;
}

// Case and surrounding blanks do not matter: " ab1 " finds "AB1".
Band *DeviceLibrary::findBandByName(const QString &manuName, const QString &modelName,
                                    const QString &bandName) const
{
    const QString manuKey = nameKey(manuName);
    for (QObject *object : m_library) {
        const auto *manufacture = qobject_cast<const Manufacture *>(object);
        if (!manufacture || nameKey(manufacture->manufactureName()) != manuKey)
            continue;
        // Only the first matching manufacturer and model are searched.
        for (Model *model : manufacture->models()) {
            if (nameKey(model->modelName()) != nameKey(modelName))
                continue;
            for (Band *band : model->bands()) {
                if (nameKey(band->bandName()) == nameKey(bandName))
                    return band;
            }
            return nullptr;
        }
        return nullptr;
    }
    return nullptr;
}

Band *DeviceLibrary::getBand(int idManu, int idModel, int idBand) const
{
    return findBandById(idManu, idModel, idBand);
}

// Upper and lower case count here, unlike in findBandByName: "ab1" does not match "AB1".
bool DeviceLibrary::checkExistModel(const QString &nameManufacture, const QString &nameModel,
                                    const QString &nameBand) const
{
    SPL_TRACE << "manufacturers in the library: " << m_library.size();
    for (QObject *object : m_library) {
        const auto *manufacture = qobject_cast<const Manufacture *>(object);
        if (!manufacture || manufacture->manufactureName() != nameManufacture.trimmed())
            continue;
        for (const Model *model : manufacture->models()) {
            if (model->modelName().trimmed() != nameModel.trimmed())
                continue;
            for (const Band *band : model->bands()) {
                if (band->bandName().trimmed() == nameBand.trimmed())
                    return true;
            }
            return false;
        }
        return false;
    }
    return false;
}

// Finds a free name, ignoring case. With "New Manufacturer" and "new manufacturer_2" present, the
// candidate moves on to _2 and then to _3, which is returned.
QString DeviceLibrary::createNewManufactureName() const
{
    const QString base = QStringLiteral("New Manufacturer");
    QString candidate = base;
    int n = 1;
    bool clash = true;
    while (clash) {
        clash = false;
        for (QObject *object : m_library) {
            const auto *manufacture = qobject_cast<const Manufacture *>(object);
            if (manufacture &&
                manufacture->manufactureName().trimmed().toLower() == candidate.trimmed().toLower()) {
                ++n;
                candidate = base + QLatin1Char('_') + QString::number(n);
                clash = true;
                // The scan restarts from the first record, because the new candidate may equal a
                // name already passed.
                break;
            }
        }
    }
    return candidate;
}

// ---- Look-ups ----

double DeviceLibrary::startFromRows(const Band *band, double initial)
{
    return rowRule(
        band, initial, [](const SpecificFrequency *row) { return row->freqStart(); }, true);
}

// Through rowEnd a single frequency takes part with its start value: a range up to 480 and a
// single 490 give 490.
double DeviceLibrary::endFromRows(const Band *band, double initial)
{
    return rowRule(band, initial, rowEnd, false);
}

// Looks at the band's own edge alone; specific-frequency rows play no part.
double DeviceLibrary::getFreqStartValid(int idManu, int idModel, int idBand) const
{
    const Band *band = findBandById(idManu, idModel, idBand);
    return band && isSet(band->freqStart()) ? band->freqStart() : DefaultLowest;
}

double DeviceLibrary::getFreqEndValid(int idManu, int idModel, int idBand) const
{
    const Band *band = findBandById(idManu, idModel, idBand);
    return band && isSet(band->freqEnd()) ? band->freqEnd() : DefaultHighest;
}

double DeviceLibrary::getFreqStartOfDevice(int idManu, int idModel, int idBand) const
{
    const Band *band = findBandById(idManu, idModel, idBand);
    if (!band)
        return DefaultLowest;
    // The rows come before the band's edge: an edge of 470 and a first row starting at 480 give at
    // least 480 only if no later row starts lower.
    return startFromRows(band, isSet(band->freqStart()) ? band->freqStart() : DefaultLowest);
}

double DeviceLibrary::getFreqEndOfDevice(int idManu, int idModel, int idBand) const
{
    const Band *band = findBandById(idManu, idModel, idBand);
    if (!band)
        return DefaultHighest;
    return endFromRows(band, isSet(band->freqEnd()) ? band->freqEnd() : DefaultHighest);
}

// Starts from -1, so neither the band's edge nor a default enters the result. An unknown band or
// one without rows gives -1.
double DeviceLibrary::getStartFreqValidFromModelProfile(int idManu, int idModel, int idBand) const
{
    const Band *band = findBandById(idManu, idModel, idBand);
    const double result = band ? startFromRows(band, NotSet) : NotSet;
    SPL_TRACE << "start of the specific frequencies of " << idManu << "/" << idModel << "/" << idBand << ": "
              << result;
    return result;
}

double DeviceLibrary::getEndFreqValidFromModelProfile(int idManu, int idModel, int idBand) const
{
    const Band *band = findBandById(idManu, idModel, idBand);
    return band ? endFromRows(band, NotSet) : NotSet;
}

// The counterpart of getFreqStartOfDevice for callers that know names instead of ids; the sources
// and their precedence are the same.
double DeviceLibrary::getStartFreqValid(const QString &manuName, const QString &modelName,
                                        const QString &bandName) const
{
    const Band *band = findBandByName(manuName, modelName, bandName);
    if (!band)
        return DefaultLowest;
    return startFromRows(band, isSet(band->freqStart()) ? band->freqStart() : DefaultLowest);
}

double DeviceLibrary::getEndFreqValid(const QString &manuName, const QString &modelName,
                                      const QString &bandName) const
{
    const Band *band = findBandByName(manuName, modelName, bandName);
    if (!band)
        return DefaultHighest;
    return endFromRows(band, isSet(band->freqEnd()) ? band->freqEnd() : DefaultHighest);
}

// The counterpart of getStartFreqValidFromModelProfile by names: rows only, with -1 for an unknown
// band.
double DeviceLibrary::getStartFreqOfSpecificFrequencies(const QString &manuName, const QString &modelName,
                                                        const QString &bandName) const
{
    const Band *band = findBandByName(manuName, modelName, bandName);
    const double result = band ? startFromRows(band, NotSet) : NotSet;
    SPL_TRACE << "start of the specific frequencies of " << manuName << "/" << modelName << "/" << bandName
              << ": " << result;
    return result;
}

double DeviceLibrary::getEndFreqOfSpecificFrequencies(const QString &manuName, const QString &modelName,
                                                      const QString &bandName) const
{
    const Band *band = findBandByName(manuName, modelName, bandName);
    const double result = band ? endFromRows(band, NotSet) : NotSet;
    SPL_TRACE << "end of the specific frequencies of " << manuName << "/" << modelName << "/" << bandName
              << ": " << result;
    return result;
}

double DeviceLibrary::getFrequencyStepOfDevice(const QString &manuName, const QString &modelName,
                                               const QString &bandName) const
{
    const Band *band = findBandByName(manuName, modelName, bandName);
    // A band that is found gives its step as stored, even if unset; the default stands in only for
    // an unknown band.
    return band ? band->stepSize() : DefaultStep;
}
