// Exclusions, inclusions, TV channels and the RF scan: the operations of the
// coordination dialogs, most of them passed on to the coordination settings.

#include "datamanager.h"

#include "common/frequencyunits.h"
#include "common/trace.h"
#include "coordination/coordinationglobals.h"
#include "coordination/receiverscan.h"
#include "coordination/tvchannelsetting.h"
#include "coordination/usersettingfrequency.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/devicelist.h"

// Gives the dialogs one object to call for frequency exclusions and inclusions, TV channel presets
// and the user scan, while the state behind them stays in m_userSettingFrequency. Most calls go
// straight through with their arguments and result unchanged. The rest do some work first: they
// turn id strings into lists, reshape the TV channel settings for display, or build scan receivers
// from the ticked channels. For the scan, m_selectedUserScanDevices holds the chosen units, and
// addUserScanReceiver() turns them into the receiver list that the scan getters then read.
QVariant DataManager::exclusionList() const
{
    return m_userSettingFrequency->exclusionList();
}

QVariant DataManager::exclusionListRunning(bool includeTV, bool includeUS) const
{
    // Both flags are plain bools, so swapping them would still compile; the order is TV first,
    // then US.
    return m_userSettingFrequency->exclusionListRunning(includeTV, includeUS);
}

void DataManager::exclusionListRunningInitial()
{
    m_userSettingFrequency->exclusionListRunningInitial();
}

void DataManager::addExclusionRunning()
{
    m_userSettingFrequency->addExclusionRunning();
}

void DataManager::deleteExclusionRunning(int idExclusion)
{
    m_userSettingFrequency->deleteExclusionRunning(idExclusion);
}

// Ids and list positions are different things here: deletion takes ids, while the shift selection
// methods take indexes. This lookup leads from an id to its position.
int DataManager::getIndexExclusionFromExclusionID(int exclusionID) const
{
    return m_userSettingFrequency->getIndexExclusionFromExclusionID(exclusionID);
}

int DataManager::getIndexInclusionFromInclusionID(int inclusionID) const
{
    return m_userSettingFrequency->getIndexInclusionFromInclusionID(inclusionID);
}

QString DataManager::getAllIDOfExclusionList() const
{
    return m_userSettingFrequency->getAllIDOfExclusionList();
}

QString DataManager::getAllIDOfInclusionList() const
{
    return m_userSettingFrequency->getAllIDOfInclusionList();
}

QString DataManager::getArrayIdExclusionHighlight(const QString &exclusionIDArray) const
{
    return m_userSettingFrequency->getArrayIdExclusionHighlight(exclusionIDArray);
}

QString DataManager::getArrayIdInclusionHighlight(const QString &inclusionIDArray) const
{
    return m_userSettingFrequency->getArrayIdInclusionHighlight(inclusionIDArray);
}

int DataManager::getFirstShiftExclusion(const QString &exclusionIDArray, int indexFirstShift) const
{
    return m_userSettingFrequency->getFirstShiftExclusion(exclusionIDArray, indexFirstShift);
}

int DataManager::getFirstShiftInclusion(const QString &inclusionIDArray, int indexFirstShift) const
{
    return m_userSettingFrequency->getFirstShiftInclusion(inclusionIDArray, indexFirstShift);
}

// Takes two list positions and answers with ids in a string, the form in which the multiple
// selection methods also receive their ids.
QString DataManager::getListShiftExclusionId(int firstIndex, int secondIndex) const
{
    return m_userSettingFrequency->getListShiftExclusionId(firstIndex, secondIndex);
}

QString DataManager::getListShiftInclusionId(int firstIndex, int secondIndex) const
{
    return m_userSettingFrequency->getListShiftInclusionId(firstIndex, secondIndex);
}

QVariant DataManager::getListInclusionChecked() const
{
    return m_userSettingFrequency->getListInclusionChecked();
}

QVariant DataManager::getListFreqRangeOfTVChannel() const
{
    return m_userSettingFrequency->getListFreqRangeOfTVChannel();
}

// The location choice narrows step by step: an area gives countries, a country gives states, and
// country plus state give cities. getTVFreqList() then needs all four names, in that same order.
QStringList DataManager::getAreas() const
{
    return m_userSettingFrequency->getAreas();
}

QStringList DataManager::getCountries(const QString &strAreaName) const
{
    return m_userSettingFrequency->getCountries(strAreaName);
}

QStringList DataManager::getStates(const QString &strCountryName) const
{
    return m_userSettingFrequency->getStates(strCountryName);
}

QStringList DataManager::getCities(const QString &strCountryName, const QString &strStateName) const
{
    return m_userSettingFrequency->getCities(strCountryName, strStateName);
}

QVariant DataManager::getTVFreqList(const QString &strArea, const QString &strCountry,
                                    const QString &strState, const QString &strCity) const
{
    return m_userSettingFrequency->getTVFreqList(strArea, strCountry, strState, strCity);
}

int DataManager::countNumberOfCountries() const
{
    return m_userSettingFrequency->countNumberOfCountries();
}

QObject *DataManager::getCurrentTVChannelSetting() const
{
    return m_userSettingFrequency->getCurrentTVChannelSetting();
}

void DataManager::addUserScanSingle(double freqStart)
{
    m_userSettingFrequency->addUserScanSingle(freqStart);
}

void DataManager::clearListThresholdOfUserScan()
{
    m_userSettingFrequency->clearListThresholdOfUserScan();
}

QVector<double> DataManager::getListFrequencyUserScan() const
{
    return m_userSettingFrequency->getListFrequencyUserScan();
}

QVector<int> DataManager::getListANTUserScan() const
{
    return m_userSettingFrequency->getListANTUserScan();
}

// Fills two vectors owned by the caller instead of returning a value, so frequencies and ANT
// values come from a single call.
void DataManager::getListFrequencyANTUserScan(QVector<double> &outFrequency, QVector<int> &outANT) const
{
    m_userSettingFrequency->getListFrequencyANTUserScan(outFrequency, outANT);
}

QVariant DataManager::getUserScanReceiversListObj() const
{
    return m_userSettingFrequency->getUserScanReceiversListObj();
}

QList<QObject *> DataManager::getUserScanReceiversListExtend() const
{
    return m_userSettingFrequency->getUserScanReceiversListExtend();
}

int DataManager::getNumberOfReceiverScanOnUserScan() const
{
    return m_userSettingFrequency->getNumberOfReceiverScanOnUserScan();
}

void DataManager::deleteMultiExclusions(const QString &exclusionIDArray)
{
    // The whole parsed list goes over in one call, using the overload that takes several ids
    // rather than the single id one.
    m_userSettingFrequency->deleteExclusionRunning(getListIdFromString(exclusionIDArray));
}

void DataManager::deleteMultiInclusions(const QString &inclusionIDArray)
{
    // Inclusions are removed one id at a time. The id list is parsed once before the loop starts,
    // so the deletions cannot disturb the iteration.
    for (int id : getListIdFromString(inclusionIDArray))
        m_userSettingFrequency->deleteInclusionRunning(id);
}

QVariant DataManager::getPreferenceCountry() const
{
    QVariantList list;
    // Each entry joins id and name with a comma, so id 3 with the name Spain becomes "3,Spain". A
    // name may itself contain a comma, so a reader should split at the first one only.
    for (const TVChannelSetting *setting : m_userSettingFrequency->getListTVChannelSetting())
        list.append(QString::number(setting->tvIDChannel()) + QLatin1Char(',') + setting->nameTVChannel());
    return list;
}

// Walks the same settings in the same order as getPreferenceCountryName(), so equal positions in
// the two results belong together as long as the settings do not change between the calls.
QVariant DataManager::getPreferenceCountryID() const
{
    QVariantList list;
    for (const TVChannelSetting *setting : m_userSettingFrequency->getListTVChannelSetting())
        list.append(setting->tvIDChannel());
    return list;
}

QVariant DataManager::getPreferenceCountryName() const
{
    QVariantList list;
    for (const TVChannelSetting *setting : m_userSettingFrequency->getListTVChannelSetting())
        list.append(setting->nameTVChannel());
    return list;
}

QVariant DataManager::getCurrentCountry(int idCountry) const
{
    SPL_TRACE << "getCurrentCountry " << idCountry;
    // The first setting with a matching id wins; an unknown id gives an empty string.
    for (const TVChannelSetting *setting : m_userSettingFrequency->getListTVChannelSetting()) {
        if (setting->tvIDChannel() == idCountry)
            return setting->nameTVChannel();
    }
    return QString();
}

bool DataManager::addUserScanReceiver()
{
    // One scan receiver per chosen channel of the selected units.
    QList<ReceiverScan *> receivers;
    // qAsConst keeps the loop from detaching the shared container, which would copy it.
    for (const Device *device : qAsConst(m_selectedUserScanDevices)) {
        if (!device)
            continue;
        for (const Channel *channel : device->getChannels()) {
            // A selected unit contributes only its ticked channels, so one with three channels and
            // two ticked adds two receivers, and one with none ticked adds nothing.
            if (!channel->selectRxUserScan())
                continue;
            auto *receiver = new ReceiverScan;
            receiver->setIpAddress(device->ipAddress());
            receiver->setRx(channel->rx());
            // The channel's default limits and the common step are converted from MHz, and the
            // cast to int drops any fraction of a hertz.
            receiver->setFreqStart(static_cast<int>(FrequencyUnits::mhzToHz(channel->defaultFreqStart())));
            receiver->setFreqEnd(static_cast<int>(FrequencyUnits::mhzToHz(channel->defaultFreqEnd())));
            receiver->setFreqStep(static_cast<int>(FrequencyUnits::mhzToHz(USER_SCAN_STEP)));
            receivers.append(receiver);
        }
    }
    // The scan takes exactly the channels ticked now: those of an earlier
    // choice go.
    m_userSettingFrequency->clearUserScanReceivers();
    const bool result = m_userSettingFrequency->addUserScanReceiver(receivers);
    // The receivers are temporary and owned here, so their pointers are valid only until this
    // point. The result is stored first so that it can be returned after the cleanup.
    qDeleteAll(receivers);
    return result;
}

void DataManager::dropReceiverToUserScan(int idDevice)
{
    for (const Device *device : m_detectedDeviceList->getDevices()) {
        // Stops at the first unit with this id; if no detected unit has it, nothing is added and
        // the caller is not told.
        if (device->id() == idDevice) {
            m_userSettingFrequency->addDeviceToUserScan(device);
            return;
        }
    }
}

int DataManager::getCountSelectRxDeviceForUserScan() const
{
    // Counts selected units, not receivers: a unit without a ticked channel still counts.
    return m_selectedUserScanDevices.size();
}

QVariant DataManager::getDeviceSelectRxForUserScan() const
{
    if (m_selectedUserScanDevices.isEmpty())
        return QString();
    QVariantList list;
    // Each unit is wrapped as a QObject pointer, so the list refers to the live devices and not to
    // copies.
    for (Device *device : m_selectedUserScanDevices)
        list.append(QVariant::fromValue(static_cast<QObject *>(device)));
    return list;
}

void DataManager::acceptUserScanRepeat()
{
    SPL_TRACE << "acceptUserScanRepeat";
    // The flag is set before the signal goes out, so slots that run directly during the emit
    // already see the repeat as accepted.
    USER_SCAN_REPEAT_ACCEPTED = true;
    emit userScanRepeatAccepted();
}
