// The working profile of DeviceLibrary: what the Device Profiles editor edits,
// saves into the library and exports.
#include "band.h"
#include "common/trace.h"
#include "common/tracewarning.h"
#include "devicelibrary.h"
#include "manufacture.h"
#include "model.h"

#include <algorithm>

namespace {

// Key for comparing names: " Band a " and "BAND A" give the same key. Spaces inside the name still
// count.
QString nameKey(const QString &name)
{
    return name.trimmed().toUpper();
}

// Accepts null, as firstBand does, so the two can be nested without checks: no manufacturer or no
// model simply ends in a null band.
Model *firstModel(const Manufacture *manufacture)
{
    return manufacture && !manufacture->models().isEmpty() ? manufacture->models().first() : nullptr;
}

Band *firstBand(const Model *model)
{
    return model && !model->bands().isEmpty() ? model->bands().first() : nullptr;
}

// Starts at 0, so an empty list, or one with negative IDs only, gives 0 and the next ID becomes 1.
// The list is a parameter because an export numbers within its own copies.
int maxManufactureId(const QList<QObject *> &list)
{
    int maxId = 0;
    for (QObject *object : list) {
        if (const auto *manufacture = qobject_cast<const Manufacture *>(object))
            maxId = std::max(maxId, manufacture->manufactureID());
    }
    return maxId;
}

// If two records share an ID, the earlier one in the list wins.
Manufacture *findById(const QList<QObject *> &list, int id)
{
    for (QObject *object : list) {
        auto *manufacture = qobject_cast<Manufacture *>(object);
        if (manufacture && manufacture->manufactureID() == id)
            return manufacture;
    }
    return nullptr;
}

// The first manufacturer, model and band of the library whose names match
// (trimmed, case ignored); the search stops at the first level that misses.
struct NameMatch
{
    // Filled from the top down: a set band implies a set model and manufacturer, so callers may
    // test the band alone.
    Manufacture *manufacture = nullptr;
    Model *model = nullptr;
    Band *band = nullptr;
};

// Each level takes its first hit and does not go back. If two manufacturers have the same name and
// only the second has the model, the model stays null.
NameMatch matchByNames(const QList<QObject *> &list, const QString &nameManufacture, const QString &nameModel,
                       const QString &nameBand)
{
    NameMatch match;
    for (QObject *object : list) {
        auto *candidate = qobject_cast<Manufacture *>(object);
        if (candidate && nameKey(candidate->manufactureName()) == nameKey(nameManufacture)) {
            match.manufacture = candidate;
            break;
        }
    }
    if (!match.manufacture)
        return match;
    for (Model *candidate : match.manufacture->models()) {
        if (nameKey(candidate->modelName()) == nameKey(nameModel)) {
            match.model = candidate;
            break;
        }
    }
    if (!match.model)
        return match;
    for (Band *candidate : match.model->bands()) {
        if (nameKey(candidate->bandName()) == nameKey(nameBand)) {
            match.band = candidate;
            break;
        }
    }
    return match;
}

// A record that leaves its working copy for the library is a new, user-made one.
void prepareNewBand(Band *band, int modelId)
{
    band->setModelID(modelId);
    // Must run before the record is cloned, because cloneBand copies the edges as they stand.
    band->updateFreqRangeFromSpecificFrequency();
    band->setAppEnable(false);
}

} // namespace

// Only the first entry counts. A profile appended behind an existing one does not become the
// working profile, so the list has to be emptied before another is loaded.
Manufacture *DeviceLibrary::working() const
{
    return m_working.isEmpty() ? nullptr : qobject_cast<Manufacture *>(m_working.first());
}

void DeviceLibrary::newModel()
{
    auto *manufacture = new Manufacture(this);
    // A placeholder: saving under a new manufacturer name replaces it with the highest library ID
    // plus one.
    manufacture->setManufactureID(-1);
    manufacture->setManufactureName(createNewManufactureName());
    manufacture->newModel(QStringLiteral("New Model"), QStringLiteral("New Band"));
    m_working.append(manufacture);
}

// Copies one path only, not the other models or bands, so the editor cannot change them. A null
// model or band ends the copy at that level. It appends, so the saves clear the list first.
void DeviceLibrary::rebuildWorkingCopy(const Manufacture *manufacture, const Model *model, const Band *band)
{
    if (!manufacture)
        return;
    // The copies are owned by the library object: screens may still show
    // earlier working copies, so none is deleted while the library lives.
    auto *manufactureCopy = new Manufacture(this);
    manufactureCopy->setManufactureID(manufacture->manufactureID());
    manufactureCopy->setManufactureName(manufacture->manufactureName());
    manufactureCopy->setIsPresetData(manufacture->isPresetData());
    if (model) {
        auto *modelCopy = new Model(this);
        modelCopy->setModelID(model->modelID());
        modelCopy->setModelName(model->modelName());
        modelCopy->setIsPresetData(model->isPresetData());
        if (band) {
            auto *bandCopy = new Band(this);
            copyBandForEditing(bandCopy, band);
            modelCopy->addBand(bandCopy);
        }
        manufactureCopy->addModel(modelCopy);
    }
    m_working.append(manufactureCopy);
}

// An unknown manufacturer leaves the working list as it was. An unknown model or band still gives
// a working profile, but a shorter one: without the model, the copy is a manufacturer with no
// models.
void DeviceLibrary::collectionInfoOfModelProfile(int idManu, int idModel, int idBand)
{
    const Manufacture *manufacture = findManufacture(idManu);
    if (!manufacture)
        return;
    const Model *model = nullptr;
    for (const Model *candidate : manufacture->models()) {
        if (candidate->modelID() == idModel) {
            model = candidate;
            break;
        }
    }
    const Band *band = nullptr;
    if (model) {
        for (const Band *candidate : model->bands()) {
            if (candidate->bandID() == idBand) {
                band = candidate;
                break;
            }
        }
    }
    rebuildWorkingCopy(manufacture, model, band);
}

void DeviceLibrary::cancelModelProfile()
{
    SPL_TRACE << "working profile dropped: " << m_working.size();
    // Drops the pointers only. The records live on with their owner, so a screen that still holds
    // one does not point at a deleted object.
    m_working.clear();
}

QVariant DeviceLibrary::getModelProfile() const
{
    // The list is copied into the variant but its records are not: the receiver gets pointers to
    // the very objects that a save will read.
    return QVariant::fromValue(m_working);
}

// ---- Save ----

bool DeviceLibrary::saveModelProfile(bool isNewModel, bool isNewTemp, const QString &nameManufacture,
                                     const QString &nameModel, const QString &nameBand)
{
    Q_UNUSED(isNewTemp)
    Manufacture *w = working();
    if (!w) {
        SPL_TRACE << "nothing to save: no working profile";
        return false;
    }
    // The name arguments matter for a new model only. Otherwise the names are read from the
    // working records and the IDs find the target.
    if (isNewModel)
        return saveByNames(w, nameManufacture, nameModel, nameBand);
    return saveByIdentifiers(m_library, w, false);
}

// Walks down to the first level without a match and inserts the working record there. With a known
// manufacturer and a new model name, only the model is added. IDs are set on the working records
// first, then these are cloned, and the working copy is rebuilt from the result.
bool DeviceLibrary::saveByNames(Manufacture *w, const QString &nameManufacture, const QString &nameModel,
                                const QString &nameBand)
{
    Model *wm = firstModel(w);
    Band *wb = firstBand(wm);

    const NameMatch match = matchByNames(m_library, nameManufacture, nameModel, nameBand);
    Manufacture *library = match.manufacture;
    if (!library) {
        SPL_TRACE << "save by names: new manufacturer";
        w->setManufactureName(nameManufacture);
        // With 7 as the highest library ID the new one is 8. The models must carry it before the
        // clone is made, since cloneModel copies their manufacturer ID unchanged.
        w->setManufactureID(getMaxManufactureID() + 1);
        for (Model *model : w->models()) {
            model->setManufactureID(w->manufactureID());
            if (Band *band = firstBand(model)) {
                prepareNewBand(band, band->modelID());
                if (wb && !wb->deviceType().isEmpty())
                    band->setDeviceType(wb->deviceType());
            }
        }
        Manufacture *copy = cloneManufacture(w, this);
        m_library.append(copy);
        // Clearing comes first because working() reads the first entry; otherwise the profile from
        // before the save would stay the current one. The records themselves are not deleted here.
        m_working.clear();
        rebuildWorkingCopy(copy, firstModel(copy), firstBand(firstModel(copy)));
        return true;
    }

    Model *libraryModel = match.model;
    if (!libraryModel) {
        if (!wm)
            return false;
        SPL_TRACE << "save by names: new model of " << library->manufactureName();
        wm->setManufactureID(library->manufactureID());
        // Goes above both numbers: a library maximum of 4 and a working ID of 1 give 5. The name
        // is taken from the working model; nameModel only steers the search.
        wm->setModelID(std::max(library->getMaxModelID(), wm->modelID()) + 1);
        if (wb)
            prepareNewBand(wb, wm->modelID());
        Model *copy = cloneModel(wm, this);
        library->addModel(copy);
        m_working.clear();
        rebuildWorkingCopy(library, copy, firstBand(copy));
        return true;
    }

    // From here on a band is needed, whether it is added to the model or merged into an existing
    // band.
    if (!wb)
        return false;
    Band *libraryBand = match.band;
    if (!libraryBand) {
        SPL_TRACE << "save by names: new band of " << libraryModel->modelName();
        // Band IDs are numbered per model, so the maximum of this model is enough.
        wb->setBandID(libraryModel->getMaxBandID() + 1);
        prepareNewBand(wb, libraryModel->modelID());
        Band *copy = cloneBand(wb, this);
        libraryModel->addBand(copy);
        m_working.clear();
        rebuildWorkingCopy(library, libraryModel, copy);
        return true;
    }

    // A band that came with the program is what units of that band are matched
    // against: a new model never writes over it.
    if (libraryBand->isPresetData()) {
        // The working profile is not cleared on refusal, so the user's entries are still there.
        SPL_WARN << "new model refused: it would replace the built-in band " << library->manufactureName()
                 << " / " << libraryModel->modelName() << " / " << libraryBand->bandName();
        return false;
    }
    SPL_TRACE << "save by names: band " << libraryBand->bandName() << " takes the values the new model sets";
    // Writes into the library band itself, so its ID, name and flags stay. The rebuilt working
    // copy then shows the merged result, including values the new model had left empty.
    mergeNewModelValues(libraryBand, wb);
    m_working.clear();
    rebuildWorkingCopy(library, libraryModel, libraryBand);
    return true;
}

// Uses the same search as saveByNames, so the answer given before a save agrees with what that
// save will find.
QVariantMap DeviceLibrary::profileSavedOverByNames(const QString &nameManufacture, const QString &nameModel,
                                                   const QString &nameBand) const
{
    const NameMatch match = matchByNames(m_library, nameManufacture, nameModel, nameBand);
    if (!match.band)
        return {};
    return {{QStringLiteral("manufacture"), match.manufacture->manufactureName()},
            {QStringLiteral("model"), match.model->modelName()},
            {QStringLiteral("band"), match.band->bandName()},
            {QStringLiteral("builtIn"), match.band->isPresetData()}};
}

// Goes down by ID. At each level a renamed preset branches off as a new record and ends the save;
// otherwise the name is written and the next level follows. All searching and numbering uses the
// given list, which for an export is not m_library.
bool DeviceLibrary::saveByIdentifiers(QList<QObject *> &list, Manufacture *w, bool forExport)
{
    Model *wm = firstModel(w);
    Band *wb = firstBand(wm);

    Manufacture *library = findById(list, w->manufactureID());
    if (!library) {
        SPL_TRACE << "save by identifiers: manufacturer " << w->manufactureID()
                  << " not found, nothing saved";
        return false;
    }

    // A renamed preset record is never overwritten: it becomes a new record.
    if (library->isPresetData() && library->manufactureName().trimmed() != w->manufactureName().trimmed()) {
        SPL_TRACE << "save by identifiers: renamed preset manufacturer becomes a new one";
        w->setManufactureID(maxManufactureId(list) + 1);
        w->setIsPresetData(false);
        if (wm) {
            // The new manufacturer takes along only what the working profile holds, so model and
            // band numbering can start at 1.
            wm->setModelID(1);
            wm->setManufactureID(w->manufactureID());
            // With the flag cleared, a later rename of this record is written in place instead of
            // creating another one.
            wm->setIsPresetData(false);
            if (wb) {
                wb->setBandID(1);
                wb->setModelID(wm->modelID());
                wb->setIsPresetData(false);
                wb->setAppEnable(false);
            }
        }
        // For an export, w is a copy already, so it goes in directly and to the front. A save
        // appends a clone, which keeps library and working records separate.
        if (forExport) {
            list.prepend(w);
        } else {
            Manufacture *copy = cloneManufacture(w, this);
            list.append(copy);
            m_working.clear();
            rebuildWorkingCopy(copy, firstModel(copy), firstBand(firstModel(copy)));
        }
        return true;
    }

    // Remembers a rename made before one of the early returns below, so the caller still learns
    // that the library changed. This comparison is exact: an added trailing space counts as a
    // change.
    bool changed = library->manufactureName() != w->manufactureName();
    library->setManufactureName(w->manufactureName());
    if (!wm)
        return changed;
    Model *libraryModel = nullptr;
    for (Model *candidate : library->models()) {
        if (candidate->modelID() == wm->modelID()) {
            libraryModel = candidate;
            break;
        }
    }
    // The manufacturer's name has been written by now and stays written; only the model and band
    // are left out.
    if (!libraryModel)
        return changed;

    if (libraryModel->isPresetData() && libraryModel->modelName().trimmed() != wm->modelName().trimmed()) {
        SPL_TRACE << "save by identifiers: renamed preset model becomes a new one";
        // The ID continues after the manufacturer's highest, while the band restarts at 1 because
        // the new model holds just that band.
        wm->setModelID(library->getMaxModelID() + 1);
        wm->setManufactureID(library->manufactureID());
        wm->setIsPresetData(false);
        if (wb) {
            wb->setBandID(1);
            wb->setModelID(wm->modelID());
            wb->setIsPresetData(false);
            wb->setAppEnable(false);
        }
        Model *added = forExport ? wm : cloneModel(wm, this);
        library->addModel(added);
        if (!forExport) {
            m_working.clear();
            rebuildWorkingCopy(library, added, firstBand(added));
        }
        return true;
    }

    // The earlier result must be kept, or a manufacturer rename would be reported as no change
    // when the model name is the same.
    changed = changed || libraryModel->modelName() != wm->modelName();
    libraryModel->setModelName(wm->modelName());
    if (!wb)
        return changed;
    Band *libraryBand = nullptr;
    for (Band *candidate : libraryModel->bands()) {
        if (candidate->bandID() == wb->bandID()) {
            libraryBand = candidate;
            break;
        }
    }
    if (!libraryBand)
        return changed;

    if (libraryBand->isPresetData() && libraryBand->bandName().trimmed() != wb->bandName().trimmed()) {
        SPL_TRACE << "save by identifiers: renamed preset band becomes a new one";
        // With bands 1 and 3 the new one gets 4; gaps are not filled. The preset band keeps its
        // own name and values.
        wb->setBandID(libraryModel->getMaxBandID() + 1);
        wb->setModelID(libraryModel->modelID());
        wb->setIsPresetData(false);
        wb->setAppEnable(false);
        Band *added = forExport ? wb : cloneBand(wb, this);
        libraryModel->addBand(added);
        if (!forExport) {
            m_working.clear();
            rebuildWorkingCopy(library, libraryModel, added);
        }
        return true;
    }

    SPL_TRACE << "save by identifiers: band " << libraryBand->bandID() << " takes the edited values";
    libraryBand->setBandName(wb->bandName());
    // A preset band whose name is unchanged ends up here too: editing it by ID is allowed, while
    // saving a new model over it by name is refused.
    copyBandValues(libraryBand, wb);
    if (!forExport) {
        m_working.clear();
        rebuildWorkingCopy(library, libraryModel, libraryBand);
    }
    // Reports a change even when the edited values equal the old ones, since they are not
    // compared.
    return true;
}

// ---- Export ----

void DeviceLibrary::releaseExportCopies()
{
    // Deleting the holder destroys the copies it owns, including those in a list handed out
    // earlier. On the first call the pointer is null and the delete does nothing.
    delete m_exportCopies;
    m_exportCopies = nullptr;
}

// Exports the library as it would look with the working profile applied, so unsaved edits reach
// the file while the library stays as it is.
QList<QObject *> DeviceLibrary::getListModelProfileForExport(bool isNewModel)
{
    releaseExportCopies();
    // A child of the library, so the last set of copies goes with it if no further export follows.
    m_exportCopies = new QObject(this);

    QList<QObject *> result;
    for (QObject *object : qAsConst(m_library)) {
        if (const auto *manufacture = qobject_cast<const Manufacture *>(object))
            result.append(cloneManufacture(manufacture, m_exportCopies));
    }
    const Manufacture *w = working();
    if (!w)
        return result;

    // The working profile is cloned as well, because the steps below write IDs, flags and edges
    // into it and the editor's records must not change.
    Manufacture *copy = cloneManufacture(w, m_exportCopies);
    if (isNewModel) {
        // A new model always goes out as a manufacturer of its own, even if the library has one
        // with that name. With 7 as the highest ID it gets 8, and its models follow.
        copy->setManufactureID(getMaxManufactureID() + 1);
        for (Model *model : copy->models()) {
            model->setManufactureID(copy->manufactureID());
            if (Band *band = firstBand(model))
                band->updateFreqRangeFromSpecificFrequency();
        }
        result.prepend(copy);
        return result;
    }
    // The result can be ignored: if the manufacturer is not found, the plain library copies are
    // exported.
    saveByIdentifiers(result, copy, true);
    return result;
}

// ---- Working-profile operations ----

void DeviceLibrary::saveDetailProfilesInfo(const QString &manuName, const QString &modelName, double stepSize,
                                           double txPower, const QString &bandName, const QString &rx,
                                           const QString &deviceType)
{
    Manufacture *w = working();
    if (!w)
        return;
    SPL_TRACE << "detail profile: " << manuName << "/" << modelName << "/" << bandName << " rx " << rx
              << " step " << stepSize << " power " << txPower << " type " << deviceType;
    // Changes the working profile only; the library takes these values at the next save.
    w->setManufactureName(manuName);
    w->saveDetailProfilesInfo(modelName, stepSize, txPower, bandName, rx, deviceType);
}

bool DeviceLibrary::checkValidSpecificFrequencyModelProfiles(int idManu, int idModel, int idBand) const
{
    SPL_TRACE << "check specific frequencies of " << idManu << "/" << idModel << "/" << idBand;
    // A working profile takes precedence, and idManu is then not looked at. Only without one is
    // the library searched, and an unknown manufacturer gives false.
    if (const Manufacture *w = working())
        return w->checkValidSpecificFrequencyModelProfiles(idModel, idBand);
    const Manufacture *manufacture = findManufacture(idManu);
    return manufacture && manufacture->checkValidSpecificFrequencyModelProfiles(idModel, idBand);
}

void DeviceLibrary::addSpecificFrequency(int typeSpec, double freqStart, double freqEnd, int usage)
{
    // Without a working profile the call does nothing; the add and delete operations below follow
    // the same rule.
    if (Manufacture *w = working())
        w->addSpecificFrequency(typeSpec, freqStart, freqEnd, usage);
}

void DeviceLibrary::addTxPower(double value, bool intermod)
{
    if (Manufacture *w = working())
        w->addTxPower(value, intermod);
}

void DeviceLibrary::deleteSpecificFrequency(int idSpec)
{
    if (Manufacture *w = working())
        w->deleteSpecificFrequency(idSpec);
}

void DeviceLibrary::deleteTxPower(int idTx)
{
    if (Manufacture *w = working())
        w->deleteTxPower(idTx);
}

void DeviceLibrary::deleteAllSpecificFrequency()
{
    if (Manufacture *w = working())
        w->deleteAllSpecificFrequency();
}

void DeviceLibrary::deleteAllTxPower()
{
    if (Manufacture *w = working())
        w->deleteAllTxPower();
}

bool DeviceLibrary::checkValidValueOfFrequency(int idSpec, double freq) const
{
    const Manufacture *w = working();
    // False can also mean that there is no working profile, not only that the frequency failed the
    // check.
    return w && w->checkValidValueOfFrequency(idSpec, freq);
}

int DeviceLibrary::getMaxIDInSpecificFrequencyList() const
{
    const Manufacture *w = working();
    // Here -1 stands for no working profile; otherwise the manufacturer answers.
    return w ? w->getMaxIDInSpecificFrequencyList() : -1;
}

namespace {
// Null if the profile, its first model or that model's first band is missing, so both range
// getters fall back in all three cases.
const Band *firstWorkingBand(const Manufacture *working)
{
    if (!working || working->models().isEmpty())
        return nullptr;
    const QList<Band *> bands = working->models().first()->bands();
    return bands.isEmpty() ? nullptr : bands.first();
}
} // namespace

double DeviceLibrary::getMinFreqOfCurrentItem() const
{
    const Band *band = firstWorkingBand(working());
    // Reads the stored edge of the band; nothing is derived from its rows at this point.
    return band ? band->freqStart() : 150.0;
}

double DeviceLibrary::getMaxFreqOfCurrentItem() const
{
    const Band *band = firstWorkingBand(working());
    return band ? band->freqEnd() : 2000.0;
}

int DeviceLibrary::getMaxIDInTXPowerList() const
{
    const Manufacture *w = working();
    return w ? w->getMaxIDInTXPowerList() : -1;
}

QVariant DeviceLibrary::getSpecificFrequencyModelProfiles() const
{
    const Manufacture *w = working();
    // Without a working profile the variant holds a string instead of the manufacturer's answer,
    // so the receiver must cope with both. The next two getters do the same.
    return w ? w->getSpecificFrequencyModelProfiles() : QVariant(QStringLiteral(""));
}

QVariant DeviceLibrary::getTXPowerList() const
{
    const Manufacture *w = working();
    return w ? w->getTXPowerList() : QVariant(QStringLiteral(""));
}

QVariant DeviceLibrary::getInterModulationSpacingList() const
{
    const Manufacture *w = working();
    return w ? w->getInterModulationSpacingList() : QVariant(QStringLiteral(""));
}
