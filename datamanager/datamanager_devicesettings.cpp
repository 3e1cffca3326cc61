// The receiver settings dialog: its list of edited units (the first is the
// template), the template's group/channel table and the check made before
// the dialog's settings are applied.

#include "datamanager.h"

#include "walktestrecorder.h"

#include "common/frequencyunits.h"
#include "common/trace.h"
#include "model/cellelement.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/groupchannel.h"

namespace {

// The first cell whose own two indexes both match gives the answer. The position in the list plays
// no part, so the cells may come in any order and with gaps.
double cellFrequency(const QList<CellElement *> &cells, int indexGroup, int indexChannel)
{
    for (const CellElement *cell : cells) {
        // A null entry is skipped, so the indexes are read from real cells only.
        if (cell && cell->indexGroup() == indexGroup && cell->indexChannel() == indexChannel)
            return cell->freqValue();
    }
    // -1.0 stands for "no such cell"; the getters below return the same value when there is no
    // template or unit to read.
    return -1.0;
}

} // namespace

// True means that at least one listed unit would be retuned on a channel for which
// chkNeedApplyFreqToAllMultiPoint says yes. False covers both "no such channel" and the early
// exits, so it does not prove that the units were compared. The call is not a pure query: once
// past the early exits it has the edited units follow the current ones.
bool DataManager::checkFreqBeforeApplyDeviceSetting(const QString &idDeviceArray, int indexTab,
                                                    int indexRXReset, bool isImportGroupChannel,
                                                    bool isRebootDevice)
{
    Q_UNUSED(indexRXReset)
    Q_UNUSED(isImportGroupChannel)
    Q_UNUSED(isRebootDevice)
    SPL_TRACE << "checkFreqBeforeApplyDeviceSetting " << idDeviceArray;
    // Only tab 0 leads to the check. This exit comes before followEditedUnits, so for another tab,
    // or without a controller, the edited units stay untouched.
    if (indexTab != 0 || !m_connectionController)
        return false;
    const QList<int> ids = getListIdFromString(idDeviceArray);
    if (ids.isEmpty()) {
        SPL_TRACE << "checkFreqBeforeApplyDeviceSetting: no unit given";
        return false;
    }
    const QList<Device *> units = m_deviceList->getDevices();
    if (units.isEmpty()) {
        SPL_TRACE << "checkFreqBeforeApplyDeviceSetting: the device list is empty";
        return false;
    }
    // The dialog shows what the units hold now, where it changed nothing.
    m_deviceList->followEditedUnits();
    // The question is about carrying a new frequency to a group: it comes
    // when the Apply changes the frequency of a channel in a group of more
    // than one unit, not for the other settings of such a unit.
    const Device *tpl = m_deviceList->getFirstEditedDevice();
    // Read after followEditedUnits, so that the comparison below uses the refreshed template.
    // Without a template the list is empty, no channel counts as retuned and the result is false.
    const QList<Channel *> tplChannels = tpl ? tpl->getAddedChannels() : QList<Channel *>();
    for (const Device *unit : units) {
        SPL_TRACE << "checkFreqBeforeApplyDeviceSetting: unit " << unit->id();
        // The walk goes over the device list, not over the ids, so an id that belongs to no unit
        // is passed over silently.
        if (!ids.contains(unit->id()))
            continue;
        const QList<Channel *> channels = unit->getAddedChannels();
        for (int i = 0; i < channels.size(); ++i) {
            // Channels are paired by position. With a template of two channels and a unit of four,
            // positions 2 and 3 give null here and count as not retuned.
            const Channel *asked = tplChannels.value(i, nullptr);
            // The null test must stay first, as the other two terms read the channel. A template
            // frequency that is not set asks for no change, so it is ruled out before the
            // comparison.
            const bool retuned =
                asked && FrequencyUnits::isSet(asked->frequency()) &&
                !FrequencyUnits::sameFrequency(asked->frequency(), channels.at(i)->frequency());
            // The group is looked up only for a retuned channel, and the first hit ends both
            // loops.
            if (retuned && chkNeedApplyFreqToAllMultiPoint(unit->id(), channels.at(i)->rx(), 0))
                return true;
        }
    }
    return false;
}

void DataManager::applyGroupChannelFromScreen(const QVariantList &arrFreq, const QVariantList &arrGroup,
                                              const QVariantList &arrChannel)
{
    const QVariantList frequencies = arrFreq;
    const QVariantList groups = arrGroup;
    const QVariantList channels = arrChannel;
    m_deviceList->applyGroupChannelFromScreen(frequencies, groups, channels);
}

// Only the template's table is updated here; the other edited units are not touched.
void DataManager::addGroupChannelToDeviceSetting(const QList<bool> &enables,
                                                 const QList<CellElement *> &first,
                                                 const QList<CellElement *> &second)
{
    if (m_deviceList->getDeviceSettingList().isEmpty())
        return;
    if (Device *tpl = m_deviceList->getFirstEditedDevice())
        tpl->updateGroupChannel(enables, first, second);
}

QVariant DataManager::getEnableChannels() const
{
    SPL_TRACE << "getEnableChannels";
    return m_deviceList->getEnableChannels();
}

// A receiver counts only if at least one of its channels has selectRx set; one without channels
// never does. With no such receiver the answer stays false.
bool DataManager::getRemoteNotification() const
{
    bool answer = false;
    for (const Device *receiver : m_walkTest->selectedDevices()) {
        if (!receiver)
            continue;
        const QList<Channel *> channels = receiver->getChannels();
        const bool chosen = std::any_of(channels.cbegin(), channels.cend(),
                                        [](const Channel *channel) { return channel->selectRx(); });
        // The loop goes on after a hit, so the last receiver that counts decides: if the first
        // gives true and a later one false, the result is false. Both of its flags must be set for
        // true.
        if (chosen)
            answer = receiver->remoteNotification() && receiver->remoteAudioLevel();
    }
    return answer;
}

QStringList DataManager::unappliedSettingChanges(int indexTab) const
{
    return m_deviceList->unappliedSettingChanges(indexTab);
}

// The text names the listed units that are matched but not powered, in device list order and
// separated by commas. It is empty when there are none, and an unmatched unit is left out whatever
// its power state.
QString DataManager::offlineUnitsOfSettings(const QString &idDeviceArray) const
{
    const QList<int> ids = getListIdFromString(idDeviceArray);
    QStringList offline;
    for (const Device *unit : m_deviceList->getDevices()) {
        if (ids.contains(unit->id()) && unit->matchedStatus() && !unit->devicePowerStatus())
            offline << QStringLiteral("%1 (ID %2) at %3")
                           .arg(unit->modelName())
                           .arg(unit->deviceID())
                           .arg(unit->ipAddress().trimmed());
    }
    return offline.join(QStringLiteral(", "));
}

void DataManager::collectionInfoDeviceSetting(const QString &idDeviceArray)
{
    m_deviceList->collectionInfoDeviceSetting(idDeviceArray);
}

QVariant DataManager::getDeviceSetting() const
{
    return m_deviceList->getDeviceSetting();
}

// Emptying the list of edited units ends the edit; the units of the project are not written to
// here.
void DataManager::cancelDeviceSetting()
{
    m_deviceList->setDeviceSettingList({});
}

bool DataManager::checkExistsMatchingItemInDeviceSetting(const QString &idDeviceArray) const
{
    return m_deviceList->checkExistsMatchingItemInDeviceSetting(idDeviceArray);
}

bool DataManager::checkInfoGroupChannelOfDevices(const QString &arrDeviceIDs)
{
    return m_deviceList->checkInfoGroupChannelOfDevices(arrDeviceIDs);
}

// The values go on by position: group, channel and frequency for 1, 2, BK1 and BK2 in turn. Two
// swapped texts would still compile, so both lists must keep the same order.
void DataManager::collectGroupChannelTableOfDeviceSetting(
    const QString &arrDeviceIDs, const QString &strGroup1, const QString &strChannel1, double dFrequency1,
    const QString &strGroup2, const QString &strChannel2, double dFrequency2, const QString &strGroupBK1,
    const QString &strChannelBK1, double dFrequencyBK1, const QString &strGroupBK2,
    const QString &strChannelBK2, double dFrequencyBK2)
{
    m_deviceList->collectGroupChannelTableOfDeviceSetting(
        arrDeviceIDs, strGroup1, strChannel1, dFrequency1, strGroup2, strChannel2, dFrequency2, strGroupBK1,
        strChannelBK1, dFrequencyBK1, strGroupBK2, strChannelBK2, dFrequencyBK2);
}

// False can mean a disabled group, an index outside the list or no template at all.
bool DataManager::getEnableValueChannel(int indexGroup) const
{
    const Device *tpl = m_deviceList->getFirstEditedDevice();
    if (!tpl)
        return false;
    const QList<bool> enables = tpl->groupChannel()->getEnableList();
    // QList::at needs a valid index. With four entries, 0 to 3 pass, while -1 and 4 give false.
    if (indexGroup < 0 || indexGroup >= enables.size())
        return false;
    return enables.at(indexGroup);
}

QVariant DataManager::getListGroupOfDeviceSetting() const
{
    return m_deviceList->getListGroupOfDeviceSetting();
}

QVariant DataManager::getListGroupOfDevice(int idOfDevice) const
{
    return m_deviceList->getListGroupOfDevice(idOfDevice);
}

QVariant DataManager::getListChannelOfGroup(int indexGroup) const
{
    return m_deviceList->getListChannelOfGroup(indexGroup);
}

QVariant DataManager::getListChannelOfGroupInDevice(int idDevice, int indexGroup) const
{
    return m_deviceList->getListChannelOfGroupInDevice(idDevice, indexGroup);
}

QString DataManager::getMinChannelOfGroup(int indexGroup) const
{
    return m_deviceList->getMinChannelOfGroup(indexGroup);
}

QString DataManager::getMinChannelOfGroupInDevice(int idDevice, int indexGroup) const
{
    return m_deviceList->getMinChannelOfGroupInDevice(idDevice, indexGroup);
}

QString DataManager::getValueGroupChannelCell(int indexGroup, int indexChannel) const
{
    return m_deviceList->getValueGroupChannelCell(indexGroup, indexChannel);
}

// Searches the template's first list only, the same result as
// getValueFrequenceFromGroupChannelIndex with indexRX 0.
double DataManager::getValueFrequencyOfGroupChannel(int indexGroup, int indexChannel) const
{
    const Device *tpl = m_deviceList->getFirstEditedDevice();
    if (!tpl)
        return -1.0;
    return cellFrequency(tpl->groupChannel()->getFirstList(), indexGroup, indexChannel);
}

double DataManager::getValueFrequenceFromGroupChannelIndex(int indexGroup, int indexChannel,
                                                           int indexRX) const
{
    const Device *tpl = m_deviceList->getFirstEditedDevice();
    if (!tpl)
        return -1.0;
    const GroupChannel *table = tpl->groupChannel();
    // Only 0 selects the first list; any other value, 1 and -1 alike, reads the second.
    return cellFrequency(indexRX == 0 ? table->getFirstList() : table->getSecondList(), indexGroup,
                         indexChannel);
}

// Reads the unit with this id instead of the template, so it needs no edited unit. The -1.0 given
// here means that the unit was not found.
double DataManager::getValueFrequencyOfGroupChannelInDevice(int idDevice, int indexGroup,
                                                            int indexChannel) const
{
    const Device *unit = m_deviceList->findDeviceById(idDevice);
    return unit ? unit->getFrequencyOfGroupChannel(indexGroup, indexChannel) : -1.0;
}

int DataManager::findIndexOfGroupAndChannelBaseOnFrequency(double freqValue, int indexRX)
{
    return m_deviceList->findIndexOfGroupAndChannelBaseOnFrequency(freqValue, indexRX);
}

int DataManager::findIndexOfGroupAndChannelBKBaseOnFrequencyBK(double freqBKValue, int indexRX)
{
    return m_deviceList->findIndexOfGroupAndChannelBKBaseOnFrequencyBK(freqBKValue, indexRX);
}

QString DataManager::getRxChannelName(int numberRx) const
{
    return m_deviceList->getRxChannelName(numberRx);
}
