/*
 * Copies channels, band profiles and coordination conditions out of the live model into plain
 * values in integer kHz. The build method takes the switches and conditions first, then walks the
 * channels, looks up each one's band by name and stores every band in use once, with the channels
 * pointing to it by index. The static readers gather the lists that build needs; these hold
 * pointers, so the model objects must stay alive until build returns.
 */
#include "calcsnapshotbuilder.h"

#include "band.h"
#include "channel.h"
#include "channellist.h"
#include "common/constants.h"
#include "common/frequencyunits.h"
#include "coordinationglobals.h"
#include "devicelibrary.h"
#include "exclusion.h"
#include "frequencytvchannel.h"
#include "history.h"
#include "imorder.h"
#include "inclusion.h"
#include "manufacture.h"
#include "model.h"
#include "spacing.h"
#include "specificfrequency.h"
#include "tag.h"
#include "taglist.h"
#include "tvchannelsetting.h"
#include "txpowerlist.h"
#include "userscan.h"
#include "usersettingfrequency.h"

#include <QHash>

#include <algorithm>
#include <climits>
#include <iterator>

namespace {

// Profile names match trimmed and upper-cased, as the library's own look-ups do.
QString nameKey(const QString &name)
{
    return name.trimmed().toUpper();
}

// Any negative result becomes -1, the mark for a value that is not set, and large ones stop at
// INT_MAX so the narrowing cast cannot overflow. 470.125 MHz gives 470125.
int khz(double mhz)
{
    const qint64 value = FrequencyUnits::mhzToKhz(mhz);
    return static_cast<int>(std::max<qint64>(-1, std::min<qint64>(value, INT_MAX)));
}

// Filter edges are signed offsets (MHz), so "not set" does not apply to them.
int signedKhz(double mhz)
{
    // Limited to plus or minus 1,000,000 kHz before rounding, so the cast to int fits; an edge of
    // -0.35 MHz gives -350, which khz would turn into -1.
    const double value = std::max(-1.0e6, std::min(mhz * 1000.0, 1.0e6));
    return static_cast<int>(qRound64(value));
}

// RF-scan entries hold whole Hz.
int khzFromHz(double hz)
{
    if (hz < 0.0)
        return -1;
    return static_cast<int>(std::min<qint64>(qRound64(hz / 1000.0), INT_MAX));
}

int spacingKhz(double value)
{
    return static_cast<int>(qRound64(std::max(0.0, std::min(value, 1.0e6))));
}

// Fills the columns in the fixed order more robust, standard, more frequency. A null row leaves
// the target's values as they are. The converter is passed in because spacings cannot be negative
// while filter edges can.
void copyColumns(const Spacing *row, int (&target)[3], int (*convert)(double))
{
    if (!row)
        return;
    target[0] = convert(row->moreRobust());
    target[1] = convert(row->standard());
    target[2] = convert(row->moreFrequency());
}

// Common form of exclusions, scans and TV channels. The end of a single frequency is forced to -1
// whatever the caller passed, so a leftover end value in the model never turns it into a range.
ktcalc::ForbiddenRange forbidden(bool single, int startKhz, int endKhz, bool checked, bool im,
                                 const QString &modelProfile)
{
    ktcalc::ForbiddenRange range;
    range.single = single;
    range.startKhz = startKhz;
    range.endKhz = single ? -1 : endKhz;
    range.checked = checked;
    range.imSource = im;
    range.modelProfile = CalcSnapshotBuilder::modelProfileKey(modelProfile);
    return range;
}

const Inclusion *findInclusion(const QList<Inclusion *> &inclusions, int id)
{
    for (const Inclusion *inclusion : inclusions) {
        if (inclusion && inclusion->id() == id)
            return inclusion;
    }
    return nullptr;
}

// Binds the channel to its inclusion when that one is checked and complete.
void bindInclusion(ktcalc::ChannelInput &input, const Inclusion *inclusion)
{
    if (!inclusion || !inclusion->checked())
        return;
    const int start = khz(inclusion->freqStart());
    if (start < 0)
        return;
    // Type 0 is a single frequency and becomes a range of zero width: 500.1 MHz gives 500100 to
    // 500100.
    if (inclusion->freqType() == 0) {
        input.inclusionBound = true;
        input.inclusion = {start, start};
        return;
    }
    const int end = khz(inclusion->freqEnd());
    if (end < 0)
        return;
    // Set only after both edges proved valid, so an incomplete range leaves the channel unbound.
    // The edges may be stored in either order: 520 and 510 MHz give 510000 to 520000.
    input.inclusionBound = true;
    input.inclusion = {std::min(start, end), std::max(start, end)};
}

} // namespace

CalcSnapshotBuilder::Switches CalcSnapshotBuilder::Switches::current()
{
    Switches switches;
    switches.userScansOn = USER_SCAN_CHECK_GLOBAL.load();
    switches.tvChannelsOn = TV_CHANNEL_CHECK_GLOBAL.load();
    switches.multipointOn = g_MultiPoint != 0;
    // The preference mirror is 0 until the preferences are loaded; then each
    // channel's own minimum spacing applies.
    switches.minSpacingKhz = g_Threshold > 0 ? g_Threshold : -1;
    return switches;
}

// The library is borrowed and must outlive the builder. It may be null; then no band is found and
// build gives channels without a profile.
CalcSnapshotBuilder::CalcSnapshotBuilder(const DeviceLibrary *library)
    : m_library(library)
{}

// The lists copy pointers, not the exclusions or inclusions behind them, so the result has to be
// used before those objects are deleted.
CalcSnapshotBuilder::Conditions CalcSnapshotBuilder::storedConditions(const UserSettingFrequency *settings)
{
    Conditions conditions;
    if (!settings)
        return conditions;
    conditions.exclusions = settings->getListExclusion();
    conditions.inclusions = settings->getListInclusion();
    conditions.tvChannels = settings->getTVChannelSettingOfCalculation();
    conditions.userScans = settings->getListUserScan();
    return conditions;
}

CalcSnapshotBuilder::Conditions CalcSnapshotBuilder::historyConditions(const History *history)
{
    Conditions conditions;
    if (!history)
        return conditions;
    conditions.exclusions = history->exclusions();
    conditions.inclusions = history->inclusions();
    conditions.tvChannels = history->tvChannelSetting();
    conditions.userScans = history->userScans();
    return conditions;
}

QList<Channel *> CalcSnapshotBuilder::channelsToCalculate(const ChannelList *channelList,
                                                          const TagList *tagList)
{
    if (!channelList)
        return {};
    QList<QObject *> tags;
    if (tagList) {
        for (Tag *tag : tagList->tags())
            tags.append(tag);
    }
    return channelList->filterChannelsByTags(tags);
}

std::string CalcSnapshotBuilder::modelProfileKey(const QString &modelProfile)
{
    // Normalised like the key that bandProfile builds, so the two can be compared: " abc-m1-g2 "
    // gives "ABC-M1-G2". The generic device gives the same empty key as no name at all.
    const QString key = nameKey(modelProfile);
    if (key.isEmpty() || key == nameKey(GENERIC_DEVICE))
        return std::string();
    return key.toStdString();
}

ktcalc::BandProfile CalcSnapshotBuilder::bandProfile(const QString &manufactureName, const QString &modelName,
                                                     const Band *band)
{
    ktcalc::BandProfile profile;
    if (!band)
        return profile;
    profile.modelProfile = (nameKey(manufactureName) + QLatin1Char('-') + nameKey(modelName) +
                            QLatin1Char('-') + nameKey(band->bandName()))
                               .toStdString();

    profile.freqStartKhz = khz(band->freqStart());
    profile.freqEndKhz = khz(band->freqEnd());
    for (QObject *object : band->getListSpecificFrequency()) {
        const auto *row = qobject_cast<const SpecificFrequency *>(object);
        if (!row)
            continue;
        ktcalc::BandProfile::SpecificRow specific;
        specific.type = row->type();
        specific.startKhz = khz(row->freqStart());
        specific.endKhz = khz(row->freqEnd());
        profile.specificRows.push_back(specific);
    }

    // The application's table of valid ranges is what the hardware tunes and
    // wins over the band's own rows; a band the user narrowed keeps to its
    // rows inside it.
    if (const ModelBandRange *table = findModelBandRange(modelBandKey(modelName, band->bandName()))) {
        // The band's own rows as intervals: type 0 with a start becomes zero width, type 1 needs
        // both edges, and other rows are left out.
        std::vector<ktcalc::KhzInterval> own;
        for (const ktcalc::BandProfile::SpecificRow &row : profile.specificRows) {
            if (row.type == 0 && row.startKhz >= 0)
                own.push_back({row.startKhz, row.startKhz});
            else if (row.type == 1 && row.startKhz >= 0 && row.endKhz >= 0)
                own.push_back({std::min(row.startKhz, row.endKhz), std::max(row.startKhz, row.endKhz)});
        }
        for (const QPair<double, double> &range : table->validRanges) {
            const ktcalc::KhzInterval valid{khz(range.first), khz(range.second)};
            if (own.empty()) {
                profile.tableRanges.push_back(valid);
                continue;
            }
            for (const ktcalc::KhzInterval &mine : own) {
                // The overlap of both intervals. With a valid range of 470000 to 530000, an own
                // row of 500000 to 560000 gives 500000 to 530000, while one of 540000 to 560000
                // gives low 540000 above high 530000 and adds nothing.
                const int low = std::max(valid.lo, mine.lo);
                const int high = std::min(valid.hi, mine.hi);
                if (low <= high)
                    profile.tableRanges.push_back({low, high});
            }
        }
        // The nested loops add ranges in table and row order, so they are sorted by their low edge
        // here; overlapping ones are kept apart, not merged.
        std::sort(profile.tableRanges.begin(), profile.tableRanges.end(),
                  [](const ktcalc::KhzInterval &a, const ktcalc::KhzInterval &b) { return a.lo < b.lo; });
        profile.tableStepKhz = std::max(0, khz(table->step));
    }
    profile.stepSizeKhz = band->stepSize();

    profile.rfMode = band->rfMode();
    for (QObject *object : band->filterChannelSpacingList()) {
        const auto *row = qobject_cast<const Spacing *>(object);
        if (!row)
            continue;
        ktcalc::BandProfile::ChannelSpacingRow spacing;
        spacing.rfMode = row->rfMode();
        copyColumns(row, spacing.spacingKhz, spacingKhz);
        profile.channelSpacingRows.push_back(spacing);
    }

    // The position in the list is the order: row 0 fills im[0], row 1 fills im[1]. A row of
    // another type leaves its slot at the default without shifting the later ones, and rows past
    // ImOrderCount are ignored.
    const QList<QObject *> imRows = band->getInterModulationSpacingList();
    for (int order = 0; order < ktcalc::ImOrderCount && order < imRows.size(); ++order) {
        const auto *row = qobject_cast<const Spacing *>(imRows.at(order));
        if (!row)
            continue;
        profile.im[order].checked = row->checked();
        copyColumns(row, profile.im[order].spacingKhz, spacingKhz);
    }

    profile.filterType = band->filterType();
    // The signed converter is needed here: a lower edge of -0.2 MHz must stay -200 and not
    // collapse to -1 or 0. A null row keeps the defaults.
    copyColumns(band->filterStart(), profile.filterStartKhz, signedKhz);
    copyColumns(band->filterEnd(), profile.filterEndKhz, signedKhz);
    profile.centralFrequencyKhz = std::max(0, khz(band->centralFrequency()));

    for (QObject *object : band->getListTXPower()) {
        const auto *row = qobject_cast<const TXPowerList *>(object);
        if (!row)
            continue;
        ktcalc::BandProfile::TxPowerRow power;
        power.txPower = row->txPower();
        power.intermodCheck = row->intermodCheck();
        profile.txPowers.push_back(power);
    }
    return profile;
}

ktcalc::ChannelInput CalcSnapshotBuilder::channelInput(const Channel *channel)
{
    ktcalc::ChannelInput input;
    if (!channel)
        return input;
    input.id = channel->id();
    input.frequencyKhz = khz(channel->frequency());
    input.locked = channel->lockCalc();
    input.stability = channel->stability();
    input.priority = channel->priority();
    input.rfMode = channel->rfMode();
    input.txPower = channel->txPower();
    input.minimumSpacingKhz = channel->minimumSpacing();
    input.multipointGroup = channel->mp();
    return input;
}

// An unlocked channel, or a locked one without a positive frequency, stays only when findBand
// succeeds; the names it returns are not needed here.
QList<Channel *> CalcSnapshotBuilder::channelsWithBand(const QList<Channel *> &channels) const
{
    QList<Channel *> kept;
    for (Channel *channel : channels) {
        QString manufactureName;
        QString modelName;
        // A locked channel keeps the frequency the user gave it, band or not.
        if (channel && ((channel->lockCalc() && channel->frequency() > 0) ||
                        findBand(channel->manufactureName(), channel->modelName(), channel->bandName(),
                                 manufactureName, modelName)))
            kept.append(channel);
    }
    return kept;
}

// Walks manufacturer, model and band by normalised name. The found names are written only on
// success and carry the library's own spelling, from which build makes the profile. Null covers a
// missing library as well as a missing name.
const Band *CalcSnapshotBuilder::findBand(const QString &manufactureName, const QString &modelName,
                                          const QString &bandName, QString &foundManufacture,
                                          QString &foundModel) const
{
    if (!m_library)
        return nullptr;
    // Only the first matching manufacturer and model are searched, as in the
    // library's own look-up by names.
    for (QObject *object : m_library->getListModelProfile()) {
        const auto *manufacture = qobject_cast<const Manufacture *>(object);
        if (!manufacture || nameKey(manufacture->manufactureName()) != nameKey(manufactureName))
            continue;
        for (const Model *model : manufacture->models()) {
            if (!model || nameKey(model->modelName()) != nameKey(modelName))
                continue;
            for (const Band *band : model->bands()) {
                if (band && nameKey(band->bandName()) == nameKey(bandName)) {
                    foundManufacture = manufacture->manufactureName();
                    foundModel = model->modelName();
                    return band;
                }
            }
            return nullptr;
        }
        return nullptr;
    }
    return nullptr;
}

// Same walk as findBand but by identifiers, with the model looked for only inside the first
// matching manufacturer. On false the caller's profile is left untouched.
bool CalcSnapshotBuilder::bandProfileById(int idManu, int idModel, int idBand,
                                          ktcalc::BandProfile &profile) const
{
    if (!m_library)
        return false;
    for (QObject *object : m_library->getListModelProfile()) {
        const auto *manufacture = qobject_cast<const Manufacture *>(object);
        if (!manufacture || manufacture->manufactureID() != idManu)
            continue;
        for (const Model *model : manufacture->models()) {
            if (!model || model->modelID() != idModel)
                continue;
            for (const Band *band : model->bands()) {
                if (band && band->bandID() == idBand) {
                    profile = bandProfile(manufacture->manufactureName(), model->modelName(), band);
                    return true;
                }
            }
            return false;
        }
        return false;
    }
    return false;
}

// Unchecked entries are copied too, with their flag, so choosing which ones count is left to the
// calculation.
void CalcSnapshotBuilder::addConditions(ktcalc::CalcInput &input, const Conditions &conditions)
{
    for (const Exclusion *exclusion : conditions.exclusions) {
        if (!exclusion)
            continue;
        input.exclusions.push_back(forbidden(exclusion->frequencyType() == 0, khz(exclusion->freqStart()),
                                             khz(exclusion->freqEnd()), exclusion->checked(), exclusion->im(),
                                             exclusion->modelProfile()));
    }
    for (const UserScan *scan : conditions.userScans) {
        if (!scan)
            continue;
        // Scan entries hold Hz, so they need khzFromHz: 470125400 gives 470125, while the MHz
        // converter would end at INT_MAX.
        input.scans.push_back(forbidden(scan->type() == 0, khzFromHz(scan->freqStart()),
                                        khzFromHz(scan->freqEnd()), scan->checked(), scan->im(),
                                        scan->modelProfile()));
    }
    if (conditions.tvChannels) {
        input.guardBandKhz = std::max(0, khz(conditions.tvChannels->guardBand()));
        for (const FrequencyTVChannel *tv : conditions.tvChannels->frequencyListTVChannel()) {
            if (!tv)
                continue;
            input.tvChannels.push_back(
                forbidden(false, khz(tv->freStart()), khz(tv->freEnd()), tv->select(), tv->im(), QString()));
        }
    }
}

ktcalc::CalcInput CalcSnapshotBuilder::build(const QList<Channel *> &channels, const Conditions &conditions,
                                             const Switches &switches, bool txIm) const
{
    ktcalc::CalcInput input;
    input.txTxIm = txIm;
    // Products of transmitters near each other are made in the transmitters and
    // reach the receiver on its own frequency, inside its filter, however far
    // apart the transmitters are. The filter still keeps out what the
    // receiver's front end would make of an external source (a TV channel, an
    // exclusion or a scanned carrier) and a carrier far from it. This holds for
    // the risks a result tells whether or not the run avoided those products.
    input.txTxPassesFilter = true;
    input.scansOn = switches.userScansOn;
    input.tvChannelsOn = switches.tvChannelsOn;
    input.multipointOn = switches.multipointOn;
    input.minSpacingKhz = switches.minSpacingKhz;
    addConditions(input, conditions);

    // Maps each band to its index in input.profiles, so channels sharing a band share one profile.
    // Three channels on bands A, B, A give two profiles and the indexes 0, 1, 0.
    QHash<const Band *, int> profileOfBand;
    input.channels.reserve(static_cast<size_t>(channels.size()));
    for (const Channel *channel : channels) {
        if (!channel)
            continue;
        ktcalc::ChannelInput entry = channelInput(channel);
        QString manufactureName;
        QString modelName;
        const Band *band = findBand(channel->manufactureName(), channel->modelName(), channel->bandName(),
                                    manufactureName, modelName);
        // A channel without a known band is still passed on, with its profile index at the
        // default. Locked channels and those of a frequency check can get here that way.
        if (band) {
            auto it = profileOfBand.constFind(band);
            if (it == profileOfBand.constEnd()) {
                // The size is read before the push, which makes it the index the new profile is
                // about to get; swapping the two lines would point one past it.
                it = profileOfBand.insert(band, static_cast<int>(input.profiles.size()));
                input.profiles.push_back(bandProfile(manufactureName, modelName, band));
            }
            entry.profile = it.value();
        }
        // Group ids of 0 and below mean no inclusion. A positive id with no matching entry also
        // leaves the channel unbound.
        if (channel->inclusionGroupID() > 0)
            bindInclusion(entry, findInclusion(conditions.inclusions, channel->inclusionGroupID()));
        input.channels.push_back(entry);
    }
    return input;
}
