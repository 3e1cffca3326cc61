// Record copies of DeviceLibrary: the editor's working copy, the values a save
// carries into a library band, and whole copies for saves and exports.
#include "band.h"
#include "devicelibrary.h"
#include "manufacture.h"
#include "model.h"
#include "spacing.h"
#include "specificfrequency.h"
#include "txpowerlist.h"

namespace {

// Copies the three numbers only. The checked state is left to the caller, and a null on either
// side leaves target untouched.
void copySpacingValues(Spacing *target, const Spacing *source)
{
    if (!target || !source)
        return;
    target->setMoreRobust(source->moreRobust());
    target->setStandard(source->standard());
    target->setMoreFrequency(source->moreFrequency());
}

// The three values and checked of the five inter-modulation rows, by position.
void copyIntermodulationRows(const Band *target, const Band *source)
{
    // Rows are paired by index up to the shorter list, so surplus target rows keep their values.
    // The lists hold pointers: writing through them changes the band's rows although target is
    // const.
    const QList<QObject *> targetRows = target->getInterModulationSpacingList();
    const QList<QObject *> sourceRows = source->getInterModulationSpacingList();
    for (int i = 0; i < targetRows.size() && i < sourceRows.size(); ++i) {
        auto *to = qobject_cast<Spacing *>(targetRows.at(i));
        const auto *from = qobject_cast<const Spacing *>(sourceRows.at(i));
        // A row of another type is skipped, but the index still advances for both lists, so the
        // later pairs stay aligned.
        if (!to || !from)
            continue;
        copySpacingValues(to, from);
        to->setChecked(from->checked());
    }
}

// Recreates the transmit-power rows of source in target (each addition signals).
void recreateTxPowerRows(Band *target, const Band *source)
{
    // Rows are added to whatever target already holds. A caller with a filled band must clear its
    // list first, as copyBandValues and mergeNewModelValues do.
    for (QObject *object : source->getListTXPower()) {
        const auto *from = qobject_cast<const TXPowerList *>(object);
        if (!from)
            continue;
        // Each row is a new object, so editing or deleting a row of one band cannot touch the
        // other band.
        auto *row = new TXPowerList(target);
        row->setId(from->id());
        row->setTxPower(from->txPower());
        row->setIntermodCheck(from->intermodCheck());
        target->addTxPower(row);
    }
}

// Recreates the specific-frequency rows of source in target, without signal.
void recreateSpecificRows(Band *target, const Band *source, bool keepIsCreate)
{
    for (QObject *object : source->getListSpecificFrequency()) {
        const auto *from = qobject_cast<const SpecificFrequency *>(object);
        if (!from)
            continue;
        auto *row = new SpecificFrequency(target);
        row->setId(from->id());
        row->setType(from->type());
        row->setFreqStart(from->freqStart());
        row->setFreqEnd(from->freqEnd());
        row->setUsage(from->usage());
        // The flag survives in editing copies and whole copies (keepIsCreate true). It is reset
        // when the rows go into an existing library band.
        row->setIsCreate(keepIsCreate ? from->isCreate() : false);
        target->addSpecificFrequency(row);
    }
}

// One non-zero number is enough: 0 / 0 / 12.5 counts as given, 0 / 0 / 0 and a null pointer do
// not. A merge therefore cannot reset a spacing to zeros.
bool hasValues(const Spacing *spacing)
{
    return spacing &&
           (spacing->moreRobust() != 0.0 || spacing->standard() != 0.0 || spacing->moreFrequency() != 0.0);
}

} // namespace

// Expects a fresh band, because the row helpers only add. The band ID must be carried over:
// saveByIdentifiers finds the library band by it. The edges are taken as they stand, not derived
// from the rows.
void DeviceLibrary::copyBandForEditing(Band *target, const Band *source)
{
    target->setBandID(source->bandID());
    target->setBandName(source->bandName());
    target->setFreqType(source->freqType());
    target->setFreqStart(source->freqStart());
    target->setFreqEnd(source->freqEnd());
    target->setRx(source->rx());
    target->setIsPresetData(source->isPresetData());
    target->setAppEnable(source->appEnable());
    target->setStepSize(source->stepSize());
    target->setTxPower(source->txPower());
    target->setDeviceType(source->deviceType());
    target->setCentralFrequency(source->centralFrequency());
    target->setFilterType(source->filterType());
    target->setRfMode(source->rfMode());
    copySpacingValues(target->filterStart(), source->filterStart());
    copySpacingValues(target->filterEnd(), source->filterEnd());
    copySpacingValues(target->filterChannelSpacing(), source->filterChannelSpacing());
    recreateTxPowerRows(target, source);
    copyIntermodulationRows(target, source);
    recreateSpecificRows(target, source, true);
}

// Overwrites a library band in place. Its ID, name, frequency type, model ID, preset flag and
// application flag are not touched; saveByIdentifiers sets the name itself before calling this.
void DeviceLibrary::copyBandValues(Band *target, const Band *source)
{
    // Both edges are copied, then derived again from the rows.
    target->setFreqStart(source->freqStart());
    target->setFreqEnd(source->freqEnd());
    target->setRx(source->rx());
    target->setStepSize(source->stepSize());
    target->setTxPower(source->txPower());
    target->setDeviceType(source->deviceType());
    target->setCentralFrequency(source->centralFrequency());
    target->setFilterType(source->filterType());
    target->setRfMode(source->rfMode());
    copySpacingValues(target->filterStart(), source->filterStart());
    copySpacingValues(target->filterEnd(), source->filterEnd());
    copySpacingValues(target->filterChannelSpacing(), source->filterChannelSpacing());
    // Without the clearing, each save would add the same rows again. An empty edited list
    // therefore empties the library's list too, unlike in mergeNewModelValues.
    target->clearTxPowerList();
    recreateTxPowerRows(target, source);
    copyIntermodulationRows(target, source);
    target->clearSpecificFrequencyList();
    recreateSpecificRows(target, source, false);
    // Has to stay last: it works on the rows recreated just above, not on the ones that were
    // cleared.
    target->updateFreqRangeFromSpecificFrequency();
}

// Zero or an empty text means "not given" here. The edges of source are not copied; the range of
// target can change only through the specific-frequency rows at the end.
void DeviceLibrary::mergeNewModelValues(Band *target, const Band *source)
{
    // The editor always shows a receiver count, a step, a filter type and an
    // RF mode: those are set. The rest is set only when given.
    target->setRx(source->rx());
    target->setStepSize(source->stepSize());
    // With 10 in the library band and 0 in the new model, the band keeps 10; with 25 in the new
    // model it takes 25.
    if (source->txPower() > 0.0)
        target->setTxPower(source->txPower());
    if (!source->deviceType().isEmpty())
        target->setDeviceType(source->deviceType());
    if (source->centralFrequency() > 0.0)
        target->setCentralFrequency(source->centralFrequency());
    target->setFilterType(source->filterType());
    target->setRfMode(source->rfMode());
    if (hasValues(source->filterStart()))
        copySpacingValues(target->filterStart(), source->filterStart());
    if (hasValues(source->filterEnd()))
        copySpacingValues(target->filterEnd(), source->filterEnd());
    if (hasValues(source->filterChannelSpacing()))
        copySpacingValues(target->filterChannelSpacing(), source->filterChannelSpacing());
    // The list is replaced as a whole, never mixed: three library rows and one new row leave one
    // row. With no new rows the three stay.
    if (!source->getListTXPower().isEmpty()) {
        target->clearTxPowerList();
        recreateTxPowerRows(target, source);
    }
    const QList<QObject *> targetRows = target->getInterModulationSpacingList();
    const QList<QObject *> sourceRows = source->getInterModulationSpacingList();
    for (int i = 0; i < targetRows.size() && i < sourceRows.size(); ++i) {
        auto *to = qobject_cast<Spacing *>(targetRows.at(i));
        const auto *from = qobject_cast<const Spacing *>(sourceRows.at(i));
        // A row without numbers is skipped together with its checked state, so a tick on an
        // all-zero row is not carried over. The test also covers a null row.
        if (!to || !hasValues(from))
            continue;
        copySpacingValues(to, from);
        to->setChecked(from->checked());
    }
    // Without new rows, both the old rows and the old edges of the band stay.
    if (!source->getListSpecificFrequency().isEmpty()) {
        target->clearSpecificFrequencyList();
        recreateSpecificRows(target, source, false);
        target->updateFreqRangeFromSpecificFrequency();
    }
}

// Copies identifiers and flags unchanged, so a caller that needs new ones sets them on the source
// before or on the copy after. The owner decides the lifetime: the library for saves, the export
// holder for exports.
Band *DeviceLibrary::cloneBand(const Band *source, QObject *owner)
{
    auto *band = new Band(owner);
    band->setBandID(source->bandID());
    band->setBandName(source->bandName());
    band->setFreqType(source->freqType());
    band->setFreqStart(source->freqStart());
    band->setFreqEnd(source->freqEnd());
    band->setModelID(source->modelID());
    band->setRx(source->rx());
    band->setIsInFrequencyRange(source->isInFrequencyRange());
    band->setStepSize(source->stepSize());
    band->setTxPower(source->txPower());
    band->setDeviceType(source->deviceType());
    band->setModulationType(source->modulationType());
    band->setFilterType(source->filterType());
    band->setCentralFrequency(source->centralFrequency());
    band->setRfMode(source->rfMode());
    band->setAppEnable(source->appEnable());
    band->setIsPresetData(source->isPresetData());
    band->setFilterStart(source->filterStart());
    band->setFilterEnd(source->filterEnd());
    // Channel spacings are handed over entry by entry, whereas an editing copy takes only the one
    // that filterChannelSpacing() returns.
    for (QObject *object : source->filterChannelSpacingList())
        band->setChannelSpacing(qobject_cast<const Spacing *>(object));
    copyIntermodulationRows(band, source);
    recreateTxPowerRows(band, source);
    // The edges are not derived again afterwards, so the copy keeps the source's range even where
    // its rows span less.
    recreateSpecificRows(band, source, true);
    return band;
}

// A deep copy: each band is cloned with the same owner, and no band object is shared with the
// source. The order of the bands is kept, which matters because firstBand() takes the first one.
Model *DeviceLibrary::cloneModel(const Model *source, QObject *owner)
{
    auto *model = new Model(owner);
    model->setModelID(source->modelID());
    model->setModelName(source->modelName());
    model->setNumOfChannel(source->numOfChannel());
    model->setStepSize(source->stepSize());
    model->setTxPower(source->txPower());
    model->setDeviceType(source->deviceType());
    model->setManufactureID(source->manufactureID());
    model->setIsInFrequencyRange(source->isInFrequencyRange());
    model->setIsPresetData(source->isPresetData());
    for (const Band *band : source->bands())
        model->addBand(cloneBand(band, owner));
    return model;
}

// Clones the whole tree in its order. The manufacturer ID stays the same, so findById finds an
// export copy under the ID of its library record.
Manufacture *DeviceLibrary::cloneManufacture(const Manufacture *source, QObject *owner)
{
    auto *manufacture = new Manufacture(owner);
    manufacture->setManufactureID(source->manufactureID());
    manufacture->setManufactureName(source->manufactureName());
    manufacture->setIsInFrequencyRange(source->isInFrequencyRange());
    manufacture->setIsPresetData(source->isPresetData());
    for (const Model *model : source->models())
        manufacture->addModel(cloneModel(model, owner));
    return manufacture;
}
