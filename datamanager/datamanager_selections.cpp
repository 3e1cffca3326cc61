// Small reads and selections the screens make through the controller: list
// and count queries, select-all of units and channels, TV-channel regions,
// tag filters, the receiver choice of the walk test and of the RF scan.
//
// Positions handed in from the screens are checked: a position outside its
// list changes nothing and gives the unchanged count back.

#include "datamanager.h"

#include "walktestrecorder.h"

#include "common/constants.h"
#include "common/frequencyunits.h"
#include "common/trace.h"
#include "coordination/calcsnapshotbuilder.h"
#include "coordination/calculationmanager.h"
#include "coordination/receiverscan.h"
#include "coordination/usersettingfrequency.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/device.h"
#include "model/devicecomparator.h"
#include "model/devicelist.h"
#include "model/tag.h"
#include "model/taglist.h"

#include <algorithm>
#include <random>

namespace {

// Number and range of the frequency channel values.
constexpr int FrequencyChannelValueCount = 300;
constexpr int FrequencyChannelValueMin = 200;
constexpr int FrequencyChannelValueMax = 899;
constexpr unsigned FrequencyChannelValueSeed = 20261217u;

// Compared trimmed and without regard to case in selectAllDevicesOfMonitor, so blanks at the ends
// or different capitals in a unit's maker text do not shut it out.
const QString MakerName = QStringLiteral("Brennick");

// Chargers stay out of selectAllDevices, of both receiver choices and of the band list of the RF
// scan; the device type is tested here alone so that these agree.
bool isCharger(const Device *device)
{
    return device->deviceType() == CATEGORY_BATTERY_CHARGER;
}

// QVariant::fromValue records the static type of its argument, so each pointer is cast to QObject*
// first and a reader of the list meets one uniform type. Only pointers travel: the variant neither
// copies nor owns the units, and an empty input gives an empty list.
QVariant devicesVariant(const QList<Device *> &devices)
{
    QVariantList list;
    for (Device *device : devices)
        list.append(QVariant::fromValue(static_cast<QObject *>(device)));
    return list;
}

// Matched units that are not chargers, in device-list order.
QList<Device *> receiverChoice(const DeviceList *list)
{
    QList<Device *> receivers;
    for (Device *device : list->getDevices()) {
        if (device->matchedStatus() && !isCharger(device))
            receivers.append(device);
    }
    return receivers;
}

// Counts the channels' own flags and leaves the unit's selectedRxUserScan flag aside. The
// selection methods below take this count before and after a change to keep the screen's running
// total right.
int countUserScanChannels(const Device *device)
{
    int count = 0;
    for (const Channel *channel : device->getChannels()) {
        if (channel->selectRxUserScan())
            ++count;
    }
    return count;
}

} // namespace

// ---- Calculation thread ----

void DataManager::maxChannelResult(int maxChannel)
{
    emit maxChannelResultSignal(maxChannel);
}

// ---- Queries ----

bool DataManager::isDevicesEnable(const QString &idDeviceArray) const
{
    return m_deviceList->isDevicesEnable(idDeviceArray);
}

bool DataManager::isSimilarModelBand(const QString &idDeviceArray) const
{
    return m_deviceList->isSimilarModelBand(idDeviceArray);
}

bool DataManager::checkExistTag(const QString &name, int id) const
{
    return m_tagList->checkExistTag(name, id);
}

// Both ends of the band count as valid. With limits of 470 and 608, the values 470 and 608 pass
// while 469.9 and 608.1 fail.
bool DataManager::isValidFreq(double inFreq, const QString &strModelBand) const
{
    if (getMinValidFreq(strModelBand) > inFreq)
        return false;
    return inFreq <= getMaxValidFreq(strModelBand);
}

// A QList of Tag* does not convert to a QList of QObject*, although each pointer does, so the tags
// are moved over one by one before the channel list is asked.
QVariant DataManager::modelBandList() const
{
    QList<QObject *> tags;
    for (Tag *tag : m_tagList->tags())
        tags.append(tag);
    return m_channelList->getChannelList(tags, true);
}

int DataManager::numElementOfChannelList() const
{
    return m_channelList->getNumberOfChannel();
}

int DataManager::numHistoryItemOfHistory(int indexHis) const
{
    return m_userSettingFrequency->numHistoryItemOfHistory(indexHis);
}

int DataManager::numberOfChannelInHistory(int indexHis) const
{
    return m_userSettingFrequency->numberOfChannelInHistory(indexHis);
}

// The kinds come in a fixed order whatever the result holds, and several can appear together:
// blocked by TV channels and scans gives "tvChannels", "scans". An empty list means that none of
// the three blocks this history entry.
QStringList DataManager::frequencyBlockersOfHistory(int indexHis) const
{
    const ktcalc::KtCalculator::Blocking b =
        CalculationManager::blockingOfHistory(m_deviceLibrary, m_userSettingFrequency, indexHis);
    QStringList kinds;
    if (b.tvChannels)
        kinds << QStringLiteral("tvChannels");
    if (b.exclusions)
        kinds << QStringLiteral("exclusions");
    if (b.scans)
        kinds << QStringLiteral("scans");
    return kinds;
}

// Asks the snapshot builder which of the entry's channels have a band and names the rest, in the
// order the history gives them. Each channel left over adds its own text, so two channels with
// equal names give two equal lines.
QStringList DataManager::channelsWithoutBandOfHistory(int indexHis) const
{
    const QList<Channel *> channels = m_userSettingFrequency->getChannelListFlowFilterTag(indexHis);
    const QList<Channel *> placeable = CalcSnapshotBuilder(m_deviceLibrary).channelsWithBand(channels);
    QStringList names;
    for (Channel *channel : channels) {
        if (placeable.contains(channel))
            continue;
        // Its name, else its model and receiver; then its model and band.
        const QString name = channel->channelName().trimmed();
        // A channel named " Vox " of model M1 and band A reads "Vox (M1 A)". If the name is blank
        // and the receiver is 2, the text becomes "M1 RX 2 (M1 A)", so a nameless channel can
        // still be told apart by its receiver.
        names.append((name.isEmpty()
                          ? channel->modelName().trimmed() + QLatin1String(" RX ") + channel->rx().trimmed()
                          : name) +
                     QLatin1String(" (") + channel->modelName().trimmed() + QLatin1Char(' ') +
                     channel->bandName().trimmed() + QLatin1Char(')'));
    }
    return names;
}

QVariant DataManager::showedFrequencyListTVChannel() const
{
    return m_userSettingFrequency->showedFrequencyListTVChannel();
}

QVariant DataManager::unmatchedDeviceCategory(bool haveSort)
{
    return m_detectedDeviceList->deviceListCategory(haveSort);
}

QVariant DataManager::userScanList() const
{
    return m_userSettingFrequency->userScanList();
}

QVariant DataManager::userScanListRunningReceiver(bool isFreqBand) const
{
    return m_userSettingFrequency->userScanListRunningReceiver(isFreqBand);
}

QVariant DataManager::userScanListRunningResult() const
{
    return m_userSettingFrequency->userScanListRunningResult();
}

// Fills the list on the first call and returns the kept one afterwards, so repeated calls see the
// same values. The member is written from a const method and therefore has to stay mutable.
QVector<int> DataManager::getFrequencyChannelValue() const
{
    if (m_frequencyChannelValues.isEmpty()) {
        // A fixed seed makes the generator start from the same state in each run, so the values do
        // not depend on time or on the machine's entropy. Both limits can occur, and so can
        // repeated values, as nothing filters duplicates.
        std::mt19937 generator(FrequencyChannelValueSeed);
        std::uniform_int_distribution<int> values(FrequencyChannelValueMin, FrequencyChannelValueMax);
        m_frequencyChannelValues.reserve(FrequencyChannelValueCount);
        for (int i = 0; i < FrequencyChannelValueCount; ++i)
            m_frequencyChannelValues.append(values(generator));
    }
    return m_frequencyChannelValues;
}

// ---- Selections and filters ----

void DataManager::selectAllChannel(bool isChecked)
{
    m_userSettingFrequency->selectAllChannel(isChecked);
}

// An id that no unit carries changes nothing. Only the channels are set here; the unit's own
// selected flag is not written by this method.
void DataManager::selectAllChannelOfDevice(int idDevice, bool value)
{
    if (Device *unit = m_deviceList->findDeviceById(idDevice))
        unit->selectAllChannels(value);
}

void DataManager::selectAllDevices(bool value)
{
    for (Device *unit : m_deviceList->getDevices()) {
        if (isCharger(unit))
            continue;
        // The unit's flag and its channels' flags are separate, so both are set to the same value
        // to keep them in step.
        unit->setSelected(value);
        unit->selectAllChannels(value);
    }
}

void DataManager::selectAllDevicesOfMonitor(bool value)
{
    for (Device *unit : m_deviceList->getDevices()) {
        // The maker decides here, not the device type as in selectAllDevices. Units of other
        // makers keep whatever selection they had.
        if (unit->manufactureName().trimmed().compare(MakerName.trimmed(), Qt::CaseInsensitive) != 0)
            continue;
        unit->setSelected(value);
        unit->selectAllChannels(value);
    }
}

void DataManager::selectArea(const QString &name)
{
    m_userSettingFrequency->selectArea(name);
}

void DataManager::selectCity(const QString &name)
{
    m_userSettingFrequency->selectCity(name);
}

void DataManager::selectCountry(const QString &name)
{
    m_userSettingFrequency->selectCountry(name);
}

void DataManager::selectState(const QString &name)
{
    m_userSettingFrequency->selectState(name);
}

void DataManager::setAndFilterTags(bool value)
{
    m_deviceList->setAndFilterTags(value);
}

void DataManager::setAndFilterTagsChannelList(bool value)
{
    m_channelList->setAndFilterTagsChannelList(value);
}

// ---- Receiver choice of the walk test and the RF scan ----

QVariant DataManager::selectRxDevice()
{
    // Each call builds the choice anew from the matched units and replaces the recorder's list.
    // The answer is then read back from the recorder, so the screen gets the list that later sorts
    // and selections work on.
    m_walkTest->setSelectedDevices(receiverChoice(m_deviceList));
    return devicesVariant(m_walkTest->selectedDevices());
}

QVariant DataManager::selectRxDeviceForUserScan()
{
    // This member is what the positions passed to selectDeviceForUserScan and
    // selectChannelForUserScan refer to. Building it again puts the units back in device-list
    // order and drops an order set by a sort.
    m_selectedUserScanDevices = receiverChoice(m_deviceList);
    return devicesVariant(m_selectedUserScanDevices);
}

void DataManager::sortDeviceOfSelectRx(int nColumnIndex, bool sortUp)
{
    // The signal goes out only if the recorder reports that it sorted; otherwise the screen hears
    // nothing and keeps its present order.
    if (m_walkTest->sortSelectedDevices(nColumnIndex, sortUp))
        emit sortDeviceOfSelectRxSuccess();
}

void DataManager::sortDeviceOfSelectRxForUserScan(int nColumnIndex, bool sortUp)
{
    SPL_TRACE << "sortDeviceOfSelectRxForUserScan " << m_selectedUserScanDevices.size() << " devices, column "
              << nColumnIndex << ", up " << sortUp;
    // With no receivers there is nothing to reorder, so the method ends without the success
    // signal.
    if (m_selectedUserScanDevices.isEmpty())
        return;
    // Sorting in place changes which unit stands at which position. The signal has to follow it,
    // because a screen still using the old order would pass an index that now means another
    // receiver.
    std::sort(m_selectedUserScanDevices.begin(), m_selectedUserScanDevices.end(),
              DeviceComparator(nColumnIndex, sortUp));
    emit sortDeviceOfSelectRxForUserScanSuccess();
}

void DataManager::storeTempRxDeviceForWalkTest()
{
    SPL_TRACE << "storeTempRxDeviceForWalkTest";
    // The last argument must be the same here and in the matching revert: false for the walk test,
    // true for the user scan. Each pair also has its own saved member, so storing one choice
    // leaves the other alone.
    m_savedWalkTestChoice = SavedRxChoice::save(m_walkTest->selectedDevices(), false);
}

void DataManager::revertTempRxDeviceForWalkTest()
{
    SPL_TRACE << "revertTempRxDeviceForWalkTest";
    SavedRxChoice::restore(m_walkTest->selectedDevices(), m_savedWalkTestChoice, false);
}

void DataManager::storeTempRxDeviceForUserScan()
{
    SPL_TRACE << "storeTempRxDeviceForUserScan";
    m_savedUserScanChoice = SavedRxChoice::save(m_selectedUserScanDevices, true);
}

void DataManager::revertTempRxDeviceForUserScan()
{
    SPL_TRACE << "revertTempRxDeviceForUserScan";
    SavedRxChoice::restore(m_selectedUserScanDevices, m_savedUserScanChoice, true);
}

// Looks at the channels' flags alone and stops at the first one chosen. No receivers, or receivers
// without channels, give false.
bool DataManager::isSelectedRx() const
{
    for (const Device *device : m_walkTest->selectedDevices()) {
        for (const Channel *channel : device->getChannels()) {
            if (channel->selectRx())
                return true;
        }
    }
    return false;
}

bool DataManager::isSelectedRxForUserScan() const
{
    for (const Device *device : m_selectedUserScanDevices) {
        if (countUserScanChannels(device) > 0)
            return true;
    }
    return false;
}

QString DataManager::getSelectedBandNameForUserScan() const
{
    for (const Device *device : m_selectedUserScanDevices) {
        // The first unit in the current order that is chosen itself or has a chosen channel gives
        // the answer, so a sort can change the result when several are chosen. Model M1 with band
        // A gives "M1(A)"; no choice at all gives an empty string.
        if (device->selectedRxUserScan() || countUserScanChannels(device) > 0)
            return device->modelName() + QLatin1Char('(') + device->bandName() + QLatin1Char(')');
    }
    return QString();
}

// Sets a whole receiver and returns the caller's total adjusted. Suppose the total is 5 and the
// unit has four channels, one already chosen: choosing the unit gives 5 + (4 - 1) = 8, and
// clearing it afterwards gives 8 + (0 - 4) = 4.
int DataManager::selectDeviceForUserScan(int nDeviceIndex, bool bIsSelected, int selectedBands)
{
    if (nDeviceIndex < 0 || nDeviceIndex >= m_selectedUserScanDevices.size()) {
        SPL_TRACE << "selectDeviceForUserScan: no receiver at " << nDeviceIndex;
        return selectedBands;
    }
    Device *device = m_selectedUserScanDevices.at(nDeviceIndex);
    device->setSelectedRxUserScan(bIsSelected);
    // Has to be counted before the loop below overwrites the flags; taken later, it would equal
    // the second count and the total would never move.
    const int before = countUserScanChannels(device);
    for (Channel *channel : device->getChannels())
        channel->setSelectRxUserScan(bIsSelected);
    // The count moves by the channels whose choice really changed.
    const int after = countUserScanChannels(device);
    return selectedBands + (after - before);
}

// Sets one channel and returns the total moved by one at most. Both positions are checked before
// anything is written, so a bad channel index leaves the unit's flag untouched as well.
int DataManager::selectChannelForUserScan(int nDeviceIndex, int nChannelIndex, bool bIsSelected,
                                          int selectedBands)
{
    if (nDeviceIndex < 0 || nDeviceIndex >= m_selectedUserScanDevices.size()) {
        SPL_TRACE << "selectChannelForUserScan: no receiver at " << nDeviceIndex;
        return selectedBands;
    }
    Device *device = m_selectedUserScanDevices.at(nDeviceIndex);
    const QList<Channel *> channels = device->getChannels();
    if (nChannelIndex < 0 || nChannelIndex >= channels.size()) {
        SPL_TRACE << "selectChannelForUserScan: no channel at " << nChannelIndex;
        return selectedBands;
    }
    Channel *channel = channels.at(nChannelIndex);
    // Compared before the write, since afterwards the two would agree. Choosing a channel that is
    // already chosen must not raise the total a second time.
    const bool changed = channel->selectRxUserScan() != bIsSelected;
    channel->setSelectRxUserScan(bIsSelected);
    // The unit's own flag follows its channels: it is set once two or more are chosen and cleared
    // below that. The count comes after the channel was written, so going from one chosen channel
    // to two sets the flag in the same call.
    device->setSelectedRxUserScan(countUserScanChannels(device) >= 2);
    if (!changed)
        return selectedBands;
    return bIsSelected ? selectedBands + 1 : selectedBands - 1;
}

// Gathers one band per chosen channel of the matched units that are not chargers, compares them
// with the entries handed out before, and builds new entries only if something differs. It reads
// the main device list, not m_selectedUserScanDevices, so sorting the receiver choice does not
// affect the answer.
QVariant DataManager::getRxChannelsOfSelectedDevice()
{
    struct Band
    {
        QString ipAddress;
        QString rx;
        int freqStart;
        int freqEnd;
    };
    QVector<Band> bands;
    for (const Device *device : m_deviceList->getDevices()) {
        if (!device->matchedStatus() || isCharger(device))
            continue;
        // The range belongs to the unit's maker, model and band, so it is looked up once per unit
        // and shared by all its chosen channels.
        const double start =
            getStartFreqValid(device->manufactureName(), device->modelName(), device->bandName());
        const double end =
            getEndFreqValid(device->manufactureName(), device->modelName(), device->bandName());
        for (const Channel *channel : device->getChannels()) {
            if (!channel->selectRxUserScan())
                continue;
            // The limits are converted from MHz to Hz and stored as whole numbers, which lets the
            // comparison below use plain equality instead of a tolerance for floating-point
            // values.
            bands.append({device->ipAddress(), channel->rx(),
                          static_cast<int>(FrequencyUnits::mhzToHz(start)),
                          static_cast<int>(FrequencyUnits::mhzToHz(end))});
        }
    }

    // The screens show the entries of an answer as long as they hold it (the
    // RF Scan window asks once for its chart and once for its overview): an
    // answer that tells the same bands hands out the same entries, and those
    // of an earlier answer go only once a different answer replaces them.
    bool same = bands.size() == m_receiverBandEntries.size();
    // Equal sizes are established first, so the index fits both lists, and the loop ends at the
    // first difference. Entries are compared by position: the same bands in another order, for
    // instance after the device list was sorted, count as a different answer.
    for (int i = 0; same && i < bands.size(); ++i) {
        const ReceiverScan *entry = m_receiverBandEntries.at(i);
        same = entry->ipAddress() == bands.at(i).ipAddress && entry->rx() == bands.at(i).rx &&
               entry->freqStart() == bands.at(i).freqStart && entry->freqEnd() == bands.at(i).freqEnd;
    }
    if (!same) {
        // deleteLater leaves the objects alive until control is back in the event loop, so code
        // still running further up the call chain does not meet a destroyed entry. The list is
        // cleared at once, so no later call hands them out again.
        for (ReceiverScan *entry : qAsConst(m_receiverBandEntries))
            entry->deleteLater();
        m_receiverBandEntries.clear();
        for (const Band &band : qAsConst(bands)) {
            // The manager is the parent and so destroys entries that are still held when it goes
            // away itself.
            auto *entry = new ReceiverScan(this);
            entry->setIpAddress(band.ipAddress);
            entry->setRx(band.rx);
            entry->setFreqStart(band.freqStart);
            entry->setFreqEnd(band.freqEnd);
            m_receiverBandEntries.append(entry);
        }
    }

    QVariantList list;
    for (ReceiverScan *entry : qAsConst(m_receiverBandEntries))
        list.append(QVariant::fromValue(static_cast<QObject *>(entry)));
    return list;
}
