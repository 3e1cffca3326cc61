// TV-channel settings: the stored settings, the current setting being edited
// and the copy that the coordination uses.

#include "usersettingfrequency.h"

#include "frequencytvchannel.h"
#include "trace.h"
#include "tvchannelsetting.h"

#include <algorithm>

namespace {

// Compared exactly with the country names in the stored settings, so a different spelling here or
// in the data would switch off the special handling in selectCountry, selectCity and sorting.
const QString CountryUS = QStringLiteral("U.S.");
const QString CountryCanada = QStringLiteral("Canada");

// Works on its own copy of the names. The order is case-sensitive, and an empty name is kept as an
// entry unless the caller has left it out.
QStringList sortedUnique(QStringList names)
{
    names.removeDuplicates();
    std::sort(names.begin(), names.end());
    return names;
}

// Passes on the setting's own channel objects, not copies. An empty list still gives a valid
// variant holding an empty list.
QVariant toVariant(const QList<FrequencyTVChannel *> &channels)
{
    QList<QObject *> objects;
    for (FrequencyTVChannel *channel : channels)
        objects.append(channel);
    return QVariant::fromValue(objects);
}

} // namespace

// Returns the first stored setting at the same location, or null when there is none.
// resetCurrentTVChannelSetting and updateDataForListTVCH use it to pair the edited setting with
// its stored one.
TVChannelSetting *UserSettingFrequency::findStoredSetting(const TVChannelSetting *location) const
{
    for (TVChannelSetting *setting : m_listTVChannelSetting) {
        if (setting->sameLocation(location))
            return setting;
    }
    return nullptr;
}

// Ids 3, 9, 4 give 9, and an empty list gives 0.
int UserSettingFrequency::getMaxTvIDChannel() const
{
    // The largest, not the last one's: ids of a reordered list stay unique.
    int largest = 0;
    for (const TVChannelSetting *setting : m_listTVChannelSetting)
        largest = qMax(largest, setting->tvIDChannel());
    return largest;
}

int UserSettingFrequency::getMaxCountryIDTVChannel() const
{
    int largest = 0;
    for (const TVChannelSetting *setting : m_listTVChannelSetting)
        largest = qMax(largest, setting->countryIDTVChannel());
    return largest;
}

// Takes ownership of the setting; null or an already listed one is ignored. Unless keepCurrent is
// set, its values are copied into the current setting. Here a->clone(b) copies b into a, so the
// current object stays the same and edits to it do not touch the stored one.
void UserSettingFrequency::addTVChannelSetting(TVChannelSetting *setting, bool keepCurrent)
{
    if (!setting || m_listTVChannelSetting.contains(setting))
        return;
    setting->setParent(this);
    m_listTVChannelSetting.append(setting);
    if (!keepCurrent)
        m_currentTVChannelSetting->clone(setting);
}

void UserSettingFrequency::selectTVChannelSetting(int index)
{
    // An index outside the list, such as -1 for no selection, leaves the current setting as it is.
    if (index < 0 || index >= m_listTVChannelSetting.size())
        return;
    m_currentTVChannelSetting->clone(m_listTVChannelSetting.at(index));
}

// Hands the edited setting over to the calculation. Since this is a copy, later edits have no
// effect there until the next call; tvChannelSettingRunningInitial goes the other way.
void UserSettingFrequency::updateTVChannelData()
{
    // A new object, so that a run still holding the former copy keeps it.
    TVChannelSetting *old = m_calculationTVChannelSetting;
    m_calculationTVChannelSetting = m_currentTVChannelSetting->createCopy();
    m_calculationTVChannelSetting->setParent(this);
    old->deleteLater();
}

// Never returns null: when no stored setting is for Canada, a new one is created with this object
// as its parent, so the caller must not delete the result.
TVChannelSetting *UserSettingFrequency::getCanadaTVChannelSetting()
{
    for (TVChannelSetting *setting : qAsConst(m_listTVChannelSetting)) {
        if (setting->countryNameTVChannel() == CountryCanada)
            return setting;
    }
    return new TVChannelSetting(this);
}

void UserSettingFrequency::selectArea(const QString &areaName)
{
    // The setter empties country, city and channels on a change.
    m_currentTVChannelSetting->setAreaNameTVChannel(areaName);
}

// For most countries the country decides the channel plan, so the stored setting is loaded at
// once. For the U.S. the channels depend on the city, and loading waits for selectCity. Without a
// match only the country name changes.
void UserSettingFrequency::selectCountry(const QString &countryName)
{
    m_currentTVChannelSetting->setCountryNameTVChannel(countryName);
    if (countryName.isEmpty() || countryName == CountryUS)
        return;
    // The match needs the area as well, so selectArea has to come before this call.
    const QString area = m_currentTVChannelSetting->areaNameTVChannel();
    for (const TVChannelSetting *setting : qAsConst(m_listTVChannelSetting)) {
        if (setting->countryNameTVChannel() == countryName && setting->areaNameTVChannel() == area) {
            m_currentTVChannelSetting->clone(setting);
            return;
        }
    }
}

void UserSettingFrequency::selectState(const QString &stateName)
{
    m_currentTVChannelSetting->setStateNameTVChannel(stateName);
}

// Loads the stored setting that matches area, country, state and city, so the other three must be
// selected first. An empty or unknown city changes only the name.
void UserSettingFrequency::selectCity(const QString &cityName)
{
    m_currentTVChannelSetting->setCityNameTVChannel(cityName);
    if (cityName.isEmpty())
        return;
    const TVChannelSetting *current = m_currentTVChannelSetting;
    for (TVChannelSetting *setting : qAsConst(m_listTVChannelSetting)) {
        if (setting->countryNameTVChannel() != current->countryNameTVChannel() ||
            setting->areaNameTVChannel() != current->areaNameTVChannel() ||
            setting->stateNameTVChannel() != current->stateNameTVChannel() ||
            setting->cityNameTVChannel() != cityName)
            continue;
        if (setting->countryNameTVChannel() == CountryUS) {
            // A city lists only the numbers of its channels; it takes the
            // whole North American plan with those channels selected.
            TVChannelSetting *canada = getCanadaTVChannelSetting();
            // Equal sizes are taken to mean that the city already has the whole plan. A city
            // listing 12 channels against a plan of 49 is filled in, in the stored setting itself,
            // so the next selection finds 49 and skips this.
            if (setting->frequencyListTVChannel().size() != canada->frequencyListTVChannel().size())
                setting->cloneAndAutoCheckFrequencyList(canada->frequencyListTVChannel());
        }
        // Copied after the plan is filled in, so that the current setting gets all its channels
        // and not just the short list.
        m_currentTVChannelSetting->clone(setting);
        return;
    }
}

QStringList UserSettingFrequency::getAreas() const
{
    QStringList names;
    for (const TVChannelSetting *setting : m_listTVChannelSetting)
        names.append(setting->areaNameTVChannel());
    return sortedUnique(names);
}

QStringList UserSettingFrequency::getCountries(const QString &areaName) const
{
    QStringList names;
    for (const TVChannelSetting *setting : m_listTVChannelSetting) {
        if (setting->areaNameTVChannel() == areaName)
            names.append(setting->countryNameTVChannel());
    }
    return sortedUnique(names);
}

QStringList UserSettingFrequency::getStates(const QString &countryName) const
{
    QStringList names;
    for (const TVChannelSetting *setting : m_listTVChannelSetting) {
        const QString state = setting->stateNameTVChannel();
        // An empty state and "-" both stand for no state and are not offered.
        if (setting->countryNameTVChannel() == countryName && !state.isEmpty() && state != QLatin1String("-"))
            names.append(state);
    }
    return sortedUnique(names);
}

// The state is compared as stored, so for settings without one the caller has to pass the very
// text they hold, empty or "-".
QStringList UserSettingFrequency::getCities(const QString &countryName, const QString &stateName) const
{
    QStringList names;
    for (const TVChannelSetting *setting : m_listTVChannelSetting) {
        const QString city = setting->cityNameTVChannel();
        if (setting->countryNameTVChannel() == countryName && setting->stateNameTVChannel() == stateName &&
            !city.isEmpty())
            names.append(city);
    }
    return sortedUnique(names);
}

// Gives the channels of the first setting matching all four names. They are the stored objects, so
// a change made through them changes the stored setting. An unknown location gives an empty list.
QVariant UserSettingFrequency::getTVFreqList(const QString &area, const QString &country,
                                             const QString &state, const QString &city) const
{
    for (const TVChannelSetting *setting : m_listTVChannelSetting) {
        if (setting->areaNameTVChannel() == area && setting->countryNameTVChannel() == country &&
            setting->stateNameTVChannel() == state && setting->cityNameTVChannel() == city)
            return toVariant(setting->frequencyListTVChannel());
    }
    return toVariant({});
}

int UserSettingFrequency::countNumberOfCountries() const
{
    QStringList names;
    for (const TVChannelSetting *setting : m_listTVChannelSetting)
        names.append(setting->countryNameTVChannel());
    // A country has one setting per city in some cases, so names are counted once: U.S., U.S.,
    // Canada give 2.
    names.removeDuplicates();
    return names.size();
}

bool UserSettingFrequency::isCheckAllFrequencyTVCH() const
{
    return m_currentTVChannelSetting->isAllChannelsSelected();
}

void UserSettingFrequency::selectAllChannel(bool isChecked)
{
    m_currentTVChannelSetting->selectAllChannels(isChecked);
}

// Discards edits by copying the stored setting of the same location over the current one. The loop
// only writes a trace. A location that is not stored leaves the edits in place.
void UserSettingFrequency::resetCurrentTVChannelSetting()
{
    for (const TVChannelSetting *setting : qAsConst(m_listTVChannelSetting)) {
        SPL_TRACE << "countryName = " << setting->countryNameTVChannel()
                  << " area = " << setting->areaNameTVChannel() << " city = " << setting->cityNameTVChannel()
                  << " stateName = " << setting->stateNameTVChannel();
    }
    if (const TVChannelSetting *stored = findStoredSetting(m_currentTVChannelSetting)) {
        SPL_TRACE << "resetCurrentTVChannelSetting: the stored setting is taken back";
        m_currentTVChannelSetting->clone(stored);
    }
}

// The reverse of resetCurrentTVChannelSetting: the edited values go into the stored setting.
// Nothing happens when the location is not stored.
void UserSettingFrequency::updateDataForListTVCH()
{
    if (TVChannelSetting *stored = findStoredSetting(m_currentTVChannelSetting)) {
        // Must come before the clone, or the kept copy would already hold the edited values.
        keepStoredBeforeProject(stored);
        stored->clone(m_currentTVChannelSetting);
    }
}

// Keeps only the first copy of each setting. If it goes from A to B and then to C, the copy stays
// A, and that is what restoreStoredBeforeProject brings back. Null and settings outside the list
// are ignored.
void UserSettingFrequency::keepStoredBeforeProject(TVChannelSetting *stored)
{
    if (!stored || m_storedBeforeProject.contains(stored) || !m_listTVChannelSetting.contains(stored))
        return;
    m_storedBeforeProject.insert(stored, stored->createCopy());
}

// Makes the stored values final: the copy is dropped and a later restore leaves this setting
// alone. When none was kept, take returns null and the delete does nothing.
void UserSettingFrequency::storedSettingWritten(TVChannelSetting *stored)
{
    delete m_storedBeforeProject.take(stored);
}

void UserSettingFrequency::restoreStoredBeforeProject()
{
    for (auto it = m_storedBeforeProject.cbegin(); it != m_storedBeforeProject.cend(); ++it) {
        // Values are written back into the existing object, so pointers to the stored setting stay
        // valid. The key must therefore still be alive when this runs.
        it.key()->clone(it.value());
        delete it.value();
    }
    // The copies were deleted in the loop, so the map must not keep their pointers.
    m_storedBeforeProject.clear();
}

// Starts editing again from what the calculation uses, dropping edits not yet passed on by
// updateTVChannelData.
void UserSettingFrequency::tvChannelSettingRunningInitial()
{
    m_currentTVChannelSetting->clone(m_calculationTVChannelSetting);
}

// Reads the calculation's copy, so channels edited in the current setting appear here only after
// updateTVChannelData.
QVariant UserSettingFrequency::getListFreqRangeOfTVChannel() const
{
    return toVariant(m_calculationTVChannelSetting->frequencyListTVChannel());
}

// Lists the channels of the current setting that are not selected, as the live objects; the list
// is a snapshot and must be fetched again after a selection changes.
QVariant UserSettingFrequency::showedFrequencyListTVChannel() const
{
    QList<FrequencyTVChannel *> free;
    for (FrequencyTVChannel *channel : m_currentTVChannelSetting->frequencyListTVChannel()) {
        if (!channel->select())
            free.append(channel);
    }
    return toVariant(free);
}

// Sorts the stored setting as well as the current one, so that both show the same order.
void UserSettingFrequency::sortTVChannelSettingList(int nColumnIndex, bool sortUp)
{
    SPL_TRACE << "sortTVChannelSettingList column = " << nColumnIndex << " sortUp = " << sortUp;
    const TVChannelSetting *current = m_currentTVChannelSetting;
    for (TVChannelSetting *setting : qAsConst(m_listTVChannelSetting)) {
        if (setting->areaNameTVChannel() != current->areaNameTVChannel() ||
            setting->countryNameTVChannel() != current->countryNameTVChannel())
            continue;
        // Area and country are enough to find the setting elsewhere, but U.S. settings differ by
        // city, so the city has to match too.
        if (current->countryNameTVChannel() == CountryUS &&
            setting->cityNameTVChannel() != current->cityNameTVChannel())
            continue;
        setting->sortFrequencyList(nColumnIndex, sortUp);
        // Only the first match is sorted; the current setting is sorted below even when nothing
        // matched.
        break;
    }
    m_currentTVChannelSetting->sortFrequencyList(nColumnIndex, sortUp);
}
