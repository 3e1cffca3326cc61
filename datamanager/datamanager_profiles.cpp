// Model profile editing: look-ups over the profile library for the choice
// lists, the quick-check lists, the edits of the profile being edited, the
// deletes and the clearing of the profile tables.

#include "datamanager.h"

#include <algorithm>

#include "common/constants.h"
#include "common/trace.h"
#include "common/tracewarning.h"
#include "model/band.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/device.h"
#include "model/devicelibrary.h"
#include "model/devicelist.h"
#include "model/manufacture.h"
#include "model/masterdevice.h"
#include "model/model.h"
#include "model/spacing.h"
#include "model/specificfrequency.h"
#include "storage/databasemanager.h"

// Serves the screens that choose, check and edit device profiles, which form a tree of
// manufacturer, model and band held by the shared m_deviceLibrary. Edits and many checks pass
// straight to that library, while the look-ups walk its tree here, by id, position or name. Ids
// count within their parent, so a band is found by manufacturer, model and band id together,
// resolved from the top down. Lists leave as QVariant lists of object pointers and stay tied to
// the library's records. The quick-check lists filter that tree and treat the manufacturer with
// this name specially.
const QString DataManager::GenericProfileName = QStringLiteral("Generic Profile");

namespace {

// The variants hold plain pointers, so the list owns nothing and its entries are valid only as
// long as the objects themselves live.
QVariant objectList(const QList<QObject *> &objects)
{
    QVariantList list;
    for (QObject *object : objects)
        list.append(QVariant::fromValue(object));
    return list;
}

// Each record is stored as QObject * and not as T *, so that the variants hold the same type as
// those of objectList and a reader can unpack both lists in one way. T must therefore derive from
// QObject, and its full definition must be included.
template <typename T>
QVariant recordList(const QList<T *> &records)
{
    QVariantList list;
    for (T *record : records)
        list.append(QVariant::fromValue(static_cast<QObject *>(record)));
    return list;
}

// The library hands out untyped QObject pointers. Entries that are not a Manufacture are dropped
// here, so positions in this result count manufacturers only. The order of the library is kept,
// which the index look-ups further down depend on.
QList<Manufacture *> manufacturers(const DeviceLibrary *library)
{
    QList<Manufacture *> result;
    for (QObject *object : library->getListModelProfile()) {
        if (auto *manufacture = qobject_cast<Manufacture *>(object))
            result.append(manufacture);
    }
    return result;
}

// Scans in library order and returns the first match, or null for an unknown id, so callers must
// test the result before using it.
Manufacture *manufactureById(const DeviceLibrary *library, int manufactureID)
{
    for (Manufacture *manufacture : manufacturers(library)) {
        if (manufacture->manufactureID() == manufactureID)
            return manufacture;
    }
    return nullptr;
}

Model *modelById(const Manufacture *manufacture, int modelID)
{
    // Accepting null lets callers nest the two look-ups, as in modelById(manufactureById(...),
    // modelID), and test just the final result: an unknown manufacturer and an unknown model both
    // come out as null.
    if (!manufacture)
        return nullptr;
    for (Model *model : manufacture->models()) {
        if (model->modelID() == modelID)
            return model;
    }
    return nullptr;
}

// Usable in the maximum channel calculation: enabled and with a frequency range edge.
bool isUsableBand(const Band *band)
{
    // An edge of -1 counts as not set, and one set edge is enough: an enabled band with start 470
    // and end -1 is usable, one with -1 at both ends is not. A disabled band fails whatever its
    // edges are.
    return band->appEnable() && (band->freqStart() != -1.0 || band->freqEnd() != -1.0);
}

// One usable band is enough. A model without bands is not usable, because any_of over an empty
// list is false.
bool isUsableModel(const Model *model)
{
    const QList<Band *> bands = model->bands();
    return std::any_of(bands.cbegin(), bands.cend(), isUsableBand);
}

// Applies the band rule one level up: a manufacturer counts as soon as one of its models has one
// usable band, and fails when it has no models.
bool isUsableManufacture(const Manufacture *manufacture)
{
    const QList<Model *> models = manufacture->models();
    return std::any_of(models.cbegin(), models.cend(), isUsableModel);
}

} // namespace

// ---- The profile being edited ----

void DataManager::collectionInfoOfModelProfile(int idManu, int idModel, int idBand)
{
    m_deviceLibrary->collectionInfoOfModelProfile(idManu, idModel, idBand);
}

QVariant DataManager::getModelProfile() const
{
    return m_deviceLibrary->getModelProfile();
}

void DataManager::cancelModelProfile()
{
    SPL_TRACE << "cancelModelProfile";
    m_deviceLibrary->cancelModelProfile();
}

void DataManager::addTxPower(double value, bool intermod)
{
    m_deviceLibrary->addTxPower(value, intermod);
}

void DataManager::deleteTxPower(int idTx)
{
    m_deviceLibrary->deleteTxPower(idTx);
}

void DataManager::deleteAllTxPower()
{
    m_deviceLibrary->deleteAllTxPower();
}

void DataManager::addSpecificFrequency(int typeSpec, double freqStart, double freqEnd, int usage)
{
    m_deviceLibrary->addSpecificFrequency(typeSpec, freqStart, freqEnd, usage);
}

void DataManager::deleteSpecificFrequency(int idSpec)
{
    m_deviceLibrary->deleteSpecificFrequency(idSpec);
}

void DataManager::deleteAllSpecificFrequency()
{
    m_deviceLibrary->deleteAllSpecificFrequency();
}

QVariant DataManager::getTXPowerList() const
{
    return m_deviceLibrary->getTXPowerList();
}

QVariant DataManager::getSpecificFrequencyModelProfiles() const
{
    return m_deviceLibrary->getSpecificFrequencyModelProfiles();
}

QVariant DataManager::getInterModulationSpacingList() const
{
    return m_deviceLibrary->getInterModulationSpacingList();
}

int DataManager::getMaxIDInTXPowerList() const
{
    return m_deviceLibrary->getMaxIDInTXPowerList();
}

int DataManager::getMaxIDInSpecificFrequencyList() const
{
    return m_deviceLibrary->getMaxIDInSpecificFrequencyList();
}

double DataManager::getMinFreqOfCurrentItem() const
{
    return m_deviceLibrary->getMinFreqOfCurrentItem();
}

double DataManager::getMaxFreqOfCurrentItem() const
{
    return m_deviceLibrary->getMaxFreqOfCurrentItem();
}

bool DataManager::checkValidSpecificFrequencyModelProfiles(int idManu, int idModel, int idBand) const
{
    return m_deviceLibrary->checkValidSpecificFrequencyModelProfiles(idManu, idModel, idBand);
}

// Two checks apply in turn: the fixed table of ranges for the named model, then the library's own
// check for the row idSpecFreq. The table can only narrow the answer; a value inside its ranges is
// still refused when the library refuses it.
bool DataManager::checkValidValueOfFrequency(int idSpecFreq, double freqValue,
                                             const QString &modelBandName) const
{
    SPL_TRACE << "checkValidValueOfFrequency " << idSpecFreq << " " << freqValue << " " << modelBandName;
    // The table is searched with the trimmed, upper-case name, so " ab1 " is looked up as "AB1". A
    // blank name ends as false before the library is asked.
    const QString key = modelBandName.trimmed().toUpper();
    if (key.isEmpty())
        return false;
    const ModelBandRange *range = findModelBandRange(key);
    // A model without an entry in the table is not refused for that; the library's check alone
    // decides.
    if (!range) {
        SPL_TRACE << "model " << key << " is not in the table of valid ranges";
        return m_deviceLibrary->checkValidValueOfFrequency(idSpecFreq, freqValue);
    }
    // Both edges belong to a range. With ranges 470 to 480 and 500 to 510, the values 480 and 500
    // go on to the library, while 490 matches neither and ends as false.
    for (const QPair<double, double> &valid : range->validRanges) {
        if (valid.first <= freqValue && freqValue <= valid.second)
            return m_deviceLibrary->checkValidValueOfFrequency(idSpecFreq, freqValue);
    }
    return false;
}

bool DataManager::checkExistModel(const QString &nameManufacture, const QString &nameModel,
                                  const QString &nameBand) const
{
    return m_deviceLibrary->checkExistModel(nameManufacture, nameModel, nameBand);
}

QVariantMap DataManager::profileSavedOverByNames(const QString &nameManufacture, const QString &nameModel,
                                                 const QString &nameBand) const
{
    return m_deviceLibrary->profileSavedOverByNames(nameManufacture, nameModel, nameBand);
}

// ---- The library itself ----

QList<QObject *> DataManager::getListModelProfile() const
{
    return m_deviceLibrary->getListModelProfile();
}

// Unlike the const overload without a parameter, this one returns the library's export list. The
// argument alone selects between the two, so dropping it at a call changes which list comes back.
QList<QObject *> DataManager::getListModelProfile(bool isNewModel)
{
    return m_deviceLibrary->getListModelProfileForExport(isNewModel);
}

void DataManager::addNewManufacture(Manufacture *manufacture)
{
    m_deviceLibrary->addNewManufacture(manufacture);
}

int DataManager::getMaxManufactureID() const
{
    return m_deviceLibrary->getMaxManufactureID();
}

void DataManager::deleteModel(int idManu, int idModel)
{
    m_deviceLibrary->deleteModel(idManu, idModel);
}

// Both usersOfModelProfile and channelsOutsideModelProfile name channels through this, so a
// channel reads the same in either list. A channel with a blank name is described by model and
// receiver: model "M1" with rx "2" gives "M1 RX 2".
QString DataManager::channelLabel(const Channel *channel)
{
    const QString name = channel->channelName().trimmed();
    return name.isEmpty() ? channel->modelName().trimmed() + QLatin1String(" RX ") + channel->rx().trimmed()
                          : name;
}

// The profile is given by ids, but channels and units refer to it by names. The ids are therefore
// resolved to records first, and the three names of those records are then compared. An empty
// result means that no channel or unit uses the profile, or that the ids lead to no band.
QStringList DataManager::usersOfModelProfile(int idManu, int idModel, int idBand) const
{
    const Manufacture *manufacture = manufactureById(m_deviceLibrary, idManu);
    const Model *model = modelById(manufacture, idModel);
    const Band *band = nullptr;
    // An unknown model gives an empty list here, so band stays null and the return below covers a
    // wrong id at each of the three levels.
    for (const Band *candidate : model ? model->bands() : QList<Band *>()) {
        if (candidate->bandID() == idBand)
            band = candidate;
    }
    if (!band)
        return {};
    // Names match trimmed and upper-cased, as the library's look-ups do.
    const auto key = [](const QString &name) {
        return name.trimmed().toUpper();
    };
    // Reads manufacture, model and band without a null test. That holds because a band can only
    // have been found through a manufacturer and a model that exist, so the lambda must stay below
    // the check of band.
    const auto uses = [&](const QString &manu, const QString &modelName, const QString &bandName) {
        return key(manu) == key(manufacture->manufactureName()) &&
               key(modelName) == key(model->modelName()) && key(bandName) == key(band->bandName());
    };
    QStringList users;
    for (const Channel *channel : m_channelList->channels()) {
        if (uses(channel->manufactureName(), channel->modelName(), channel->bandName()))
            users.append(QObject::tr("channel %1").arg(channelLabel(channel)));
    }
    for (const Device *unit : m_deviceList->getDevices()) {
        if (uses(unit->manufactureName(), unit->modelName(), unit->bandName()))
            users.append(
                QObject::tr("unit %1 %2").arg(unit->modelName().trimmed(), unit->ipAddress().trimmed()));
    }
    return users;
}

// Starts from names, unlike usersOfModelProfile, and returns the labels of the channels that use
// the profile but are tuned outside its frequencies. An unknown profile gives an empty list, the
// same answer as when all its channels fit.
QStringList DataManager::channelsOutsideModelProfile(const QString &nameManu, const QString &nameModel,
                                                     const QString &nameBand) const
{
    const auto key = [](const QString &name) {
        return name.trimmed().toUpper();
    };
    const Band *band = nullptr;
    for (QObject *object : m_deviceLibrary->getListModelProfile()) {
        const auto *manufacture = qobject_cast<const Manufacture *>(object);
        if (!manufacture || key(manufacture->manufactureName()) != key(nameManu))
            continue;
        for (const Model *model : manufacture->models()) {
            if (key(model->modelName()) != key(nameModel))
                continue;
            for (const Band *candidate : model->bands()) {
                if (key(candidate->bandName()) == key(nameBand))
                    band = candidate;
            }
        }
    }
    if (!band)
        return {};
    // The band's frequency rows (kHz), a single frequency as a range of one;
    // without rows, its start and end.
    const auto kHz = [](double mhz) {
        return qRound64(mhz * 1000.0);
    };
    QList<QPair<qint64, qint64>> ranges;
    for (QObject *object : band->getListSpecificFrequency()) {
        const auto *row = qobject_cast<const SpecificFrequency *>(object);
        // A row whose start is negative carries no frequency and is skipped; if this leaves no row
        // at all, the band's own edges are used below.
        if (!row || row->freqStart() < 0)
            continue;
        const qint64 start = kHz(row->freqStart());
        // Only a row of type 1 with an end that is not negative spans a range; any other row is
        // the single point at its start. Type 1 with 470.1 and 470.3 gives 470100 to 470300, and
        // another type with the same values gives 470100 alone.
        const qint64 end = row->type() == 1 && row->freqEnd() >= 0 ? kHz(row->freqEnd()) : start;
        // Sorting the two edges lets a row entered with its end below its start still match, since
        // the test further down expects first to be the lower one.
        ranges.append({std::min(start, end), std::max(start, end)});
    }
    if (ranges.isEmpty())
        ranges.append({kHz(band->freqStart()), kHz(band->freqEnd())});
    QStringList outside;
    for (const Channel *channel : m_channelList->channels()) {
        // A channel whose frequency is 0 or less is passed over and never reported, even when its
        // three names match the profile.
        if (key(channel->manufactureName()) != key(nameManu) || key(channel->modelName()) != key(nameModel) ||
            key(channel->bandName()) != key(nameBand) || channel->frequency() <= 0)
            continue;
        const qint64 at = kHz(channel->frequency());
        // One matching range is enough, edges included. With the single range 470100 to 470300, a
        // channel at 470.3 MHz is inside and one at 470.325 MHz is listed.
        const bool inside = std::any_of(ranges.cbegin(), ranges.cend(), [at](const QPair<qint64, qint64> &r) {
            return at >= r.first && at <= r.second;
        });
        if (!inside)
            outside.append(channelLabel(channel));
    }
    return outside;
}

void DataManager::reloadModelProfilesFromDatabase()
{
    // The records of the library read before stay alive: screens may still
    // hold them until their lists are filled again.
    getDeviceLibraryDB();
}

int DataManager::deleteDeviceInModelProfile(int idManu, int idModel, int idBand)
{
    return m_deviceLibrary->deleteDeviceInModelProfile(idManu, idModel, idBand);
}

bool DataManager::DeleteAllTableRelateToModelProfile()
{
    // The order runs from the detail tables up to the manufacturers, so rows that refer to a
    // parent, as models do to their manufacturer, go before that parent.
    const QStringList tables = {TABLE_FILTER_CHANNEL_SPACING,
                                TABLE_FILTER_START_SPACING,
                                TABLE_FILTER_END_SPACING,
                                TABLE_INTERMODULATION_SPACING,
                                TABLE_TX_POWER,
                                TABLE_SPECIFIC_FREQUENCY,
                                TABLE_BAND,
                                TABLE_MODEL,
                                TABLE_MANUFACTURE};
    // The first table that cannot be emptied ends the run, and the tables after it in the list are
    // left untouched.
    for (const QString &table : tables) {
        if (!m_dataBaseManager->deleteAllDataOfTable(table)) {
            SPL_WARN << "DeleteAllTableRelateToModelProfile: table " << table << " could not be emptied";
            return false;
        }
    }
    SPL_TRACE << "DeleteAllTableRelateToModelProfile: all profile tables emptied";
    return true;
}

// ---- Look-ups by id and index ----

QVariant DataManager::getManufacture() const
{
    return objectList(m_deviceLibrary->getListModelProfile());
}

// An unknown manufacturer gives an empty list, so a choice list filled from it simply shows
// nothing.
QVariant DataManager::getModel(int manufactureID) const
{
    const Manufacture *manufacture = manufactureById(m_deviceLibrary, manufactureID);
    return recordList(manufacture ? manufacture->models() : QList<Model *>());
}

// Without a model id, the first model of the manufacturer stands for the choice. The emptiness
// test must come before first(), which may not be called on an empty list.
QVariant DataManager::getBand(int manufactureID) const
{
    const Manufacture *manufacture = manufactureById(m_deviceLibrary, manufactureID);
    if (!manufacture || manufacture->models().isEmpty())
        return QVariantList();
    return recordList(manufacture->models().first()->bands());
}

// With isQuickCheck set, only enabled bands are returned. This is looser than getBandQuickcheck,
// which also asks for a frequency edge, except for the generic profile.
QVariant DataManager::getBand(int manufactureID, int modelID, bool isQuickCheck) const
{
    const Model *model = modelById(manufactureById(m_deviceLibrary, manufactureID), modelID);
    if (!model)
        return QVariantList();
    QList<Band *> bands;
    for (Band *band : model->bands()) {
        if (!isQuickCheck || band->appEnable())
            bands.append(band);
    }
    return recordList(bands);
}

// Turns a position in manufacturers() into an id, the reverse of
// getIndexManufactureFromIDInModelProfile. A negative index, as a list without a selection may
// report, and one past the end both give -1.
int DataManager::getIDOfManufactureFromIndexInModelProfile(int indexManu) const
{
    const QList<Manufacture *> list = manufacturers(m_deviceLibrary);
    if (indexManu < 0 || indexManu >= list.size())
        return -1;
    return list.at(indexManu)->manufactureID();
}

int DataManager::getIndexManufactureFromIDInModelProfile(int manufactureID) const
{
    const QList<Manufacture *> list = manufacturers(m_deviceLibrary);
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i)->manufactureID() == manufactureID)
            return i;
    }
    return -1;
}

QString DataManager::getManuNameFromIdManuInModelProfile(int manufactureID) const
{
    const Manufacture *manufacture = manufactureById(m_deviceLibrary, manufactureID);
    return manufacture ? manufacture->manufactureName() : QString();
}

int DataManager::getIdOfModelFromIndexInModelProfile(int manufactureID, int indexModel) const
{
    const Manufacture *manufacture = manufactureById(m_deviceLibrary, manufactureID);
    // The null test has to stand first, because the size is read through the pointer. For a
    // manufacturer without models the size is 0, so even index 0 gives -1.
    if (!manufacture || indexModel < 0 || indexModel >= manufacture->models().size())
        return -1;
    return manufacture->models().at(indexModel)->modelID();
}

// Gives -1 both for an unknown manufacturer and for a model it does not have, so a caller cannot
// tell the two apart.
int DataManager::getIndexModelFromIDInModelProfile(int manufactureID, int modelID) const
{
    const Manufacture *manufacture = manufactureById(m_deviceLibrary, manufactureID);
    if (!manufacture)
        return -1;
    const QList<Model *> models = manufacture->models();
    for (int i = 0; i < models.size(); ++i) {
        if (models.at(i)->modelID() == modelID)
            return i;
    }
    return -1;
}

QString DataManager::getModelNameFromIdModelInModelProfile(int manufactureID, int modelID) const
{
    const Model *model = modelById(manufactureById(m_deviceLibrary, manufactureID), modelID);
    return model ? model->modelName() : QString();
}

// The position counts all bands of the model. It does not fit the filtered list of getBand with
// isQuickCheck: with bands A, B and C and B disabled, C is at 1 there but at 2 here.
int DataManager::getIdOfBandFromIndexInModelProfile(int manufactureID, int modelID, int indexBand) const
{
    const Model *model = modelById(manufactureById(m_deviceLibrary, manufactureID), modelID);
    if (!model || indexBand < 0 || indexBand >= model->bands().size())
        return -1;
    return model->bands().at(indexBand)->bandID();
}

int DataManager::getIndexBandFromIDInModelProfile(int manufactureID, int modelID, int bandID) const
{
    const Model *model = modelById(manufactureById(m_deviceLibrary, manufactureID), modelID);
    if (!model)
        return -1;
    const QList<Band *> bands = model->bands();
    for (int i = 0; i < bands.size(); ++i) {
        if (bands.at(i)->bandID() == bandID)
            return i;
    }
    return -1;
}

// An unknown id at any of the three levels gives a null string, which isEmpty() reports in the
// same way as a band with an empty name.
QString DataManager::getBandNameFromIdBandInModelProfile(int manufactureID, int modelID, int bandID) const
{
    const Model *model = modelById(manufactureById(m_deviceLibrary, manufactureID), modelID);
    if (!model)
        return QString();
    for (const Band *band : model->bands()) {
        if (band->bandID() == bandID)
            return band->bandName();
    }
    return QString();
}

// ---- Quick-check lists ----

QVariant DataManager::getManufactureQuickcheck() const
{
    const QList<Manufacture *> list = manufacturers(m_deviceLibrary);
    QList<Manufacture *> result;
    // Manufacturers with at least one usable band are taken in library order.
    for (Manufacture *manufacture : list) {
        if (isUsableManufacture(manufacture))
            result.append(manufacture);
    }
    for (Manufacture *manufacture : list) {
        if (manufacture->manufactureName() == GenericProfileName)
            result.append(manufacture);
    }
    return recordList(result);
}

QVariant DataManager::getModelQuickcheck(int manufactureID) const
{
    const Manufacture *manufacture = manufactureById(m_deviceLibrary, manufactureID);
    if (!manufacture)
        return QString();
    // For the generic profile the usability filter is switched off, so its models are offered even
    // when their bands are disabled or have no edges.
    const bool generic = manufacture->manufactureName() == GenericProfileName;
    QList<Model *> result;
    for (Model *model : manufacture->models()) {
        if (generic || isUsableModel(model))
            result.append(model);
    }
    return recordList(result);
}

QVariant DataManager::getBandQuickcheck(int manufactureID, int modelID) const
{
    const Manufacture *manufacture = manufactureById(m_deviceLibrary, manufactureID);
    const Model *model = modelById(manufacture, modelID);
    if (!model)
        return QString();
    // Here manufacture cannot be null, because a model was found through it.
    const bool generic = manufacture->manufactureName() == GenericProfileName;
    QList<Band *> result;
    for (Band *band : model->bands()) {
        if (generic || isUsableBand(band))
            result.append(band);
    }
    return recordList(result);
}

// ---- Master devices and spacing values ----

QVariant DataManager::getDeviceMaster() const
{
    return recordList(m_masterDevices);
}

QString DataManager::getDeviceName(int masterID) const
{
    for (const MasterDevice *device : m_masterDevices) {
        if (device->id() == masterID)
            return device->deviceName();
    }
    return QString();
}

// Fills result with the three spacing values of one band for the given mode. The defaults go in
// before the band is looked up, so result holds usable numbers even when an unknown band makes the
// method return false. Only a null result leaves nothing written.
bool DataManager::getRfModeInfo(int idManu, int idModel, int idBand, Spacing *result, int rf_mode) const
{
    if (!result)
        return false;
    // Mode 0 starts from 375 and any other mode from 250, used for all three values alike.
    const double fallback = rf_mode != 0 ? 250.0 : 375.0;
    result->setRfMode(rf_mode);
    result->setMoreRobust(fallback);
    result->setStandard(fallback);
    result->setMoreFrequency(fallback);
    const Band *band = m_deviceLibrary->getBand(idManu, idModel, idBand);
    if (!band)
        return false;
    for (QObject *object : band->filterChannelSpacingList()) {
        const auto *row = qobject_cast<const Spacing *>(object);
        // Rows of other modes are skipped. If several rows carry the wanted mode, the last one
        // stays; if none does, the defaults remain and the method still returns true.
        if (!row || row->rfMode() != rf_mode)
            continue;
        result->setMoreRobust(row->moreRobust());
        result->setStandard(row->standard());
        result->setMoreFrequency(row->moreFrequency());
    }
    return true;
}
