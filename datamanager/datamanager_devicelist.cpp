// Device List tab: units added by hand or dragged from the found devices,
// deletes, automatic matching and the look-ups of the list.

#include "datamanager.h"

#include "devicesettingscopy.h"
#include "libraryband.h"
#include "walktestrecorder.h"

#include "common/constants.h"
#include "common/trace.h"
#include "common/tracewarning.h"
#include "files/filemanager.h"
#include "model/band.h"
#include "model/cellelement.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/chargerportdata.h"
#include "model/device.h"
#include "model/devicelibrary.h"
#include "model/devicelist.h"
#include "model/groupchannel.h"
#include "model/manufacture.h"
#include "model/model.h"
#include "model/multipointdata.h"
#include "model/multipointlst.h"
#include "model/taglist.h"
#include "storage/databasemanager.h"

namespace {

// Keeps the Device List's units in step with the devices found on the network. New units come from
// a library entry or as a copy of a found device, get the highest id in the list plus one, and are
// freed again when the list does not take them. Links are not made here: signals carry the unit id
// and the found device id to whoever makes the link. Deleting goes through one routine that first
// undoes what refers to the unit and then takes it off the list. Pairing rests on the MAC address
// first, and on model, band, address and device ID where that cannot decide.
const QString LarkGroupChannelResource = QStringLiteral(":/data/Group Channel List Seri Lark.csv");
// Groups of a unit without a built-in table.
constexpr int DefaultGroupCount = 10;

// A MAC address that can identify a device: twelve hex digits, not all zero.
bool isUsableMac(const QString &mac)
{
    // Separators and case do not count: "A1-B2-C3-D4-E5-F6" becomes a1b2c3d4e5f6 and is usable,
    // while "00:00:00:00:00:00" has twelve digits but is refused as all zero. An empty text fails
    // the length test.
    QString digits = mac.trimmed().toLower();
    digits.remove(QLatin1Char(':'));
    digits.remove(QLatin1Char('-'));
    if (digits.size() != 12)
        return false;
    bool allZero = true;
    for (const QChar c : qAsConst(digits)) {
        if (!c.isDigit() && (c < QLatin1Char('a') || c > QLatin1Char('f')))
            return false;
        if (c != QLatin1Char('0'))
            allZero = false;
    }
    return !allZero;
}

} // namespace

// ---- Adding units ----

void DataManager::addUnit(int manufactureID, int modelID, int bandID, const QString &manuName,
                          const QString &modelName, const QString &bandName, int idInclusion,
                          const QString &nameInclusion, int numberActive)
{
    // The names are not read; those stored in the unit come from the library entry that the three
    // ids lead to.
    Q_UNUSED(manuName)
    Q_UNUSED(modelName)
    Q_UNUSED(bandName)
    SPL_TRACE << "addUnit " << manufactureID << "/" << modelID << "/" << bandID << " x " << numberActive;
    // Ids that lead to no library entry add nothing, and neither does a device type other than the
    // three tested below.
    const LibraryBand entry = LibraryBand::find(m_deviceLibrary, manufactureID, modelID, bandID);
    if (!entry.isValid())
        return;
    const QString type = entry.band->deviceType();
    if (type != CATEGORY_WIRELESS_MICROPHONE && type != CATEGORY_BATTERY_CHARGER &&
        type != CATEGORY_IN_EAR_MONITOR)
        return;

    const QString manufacture = entry.manufacture->manufactureName();
    const QString model = entry.model->modelName();
    const QString band = entry.band->bandName();
    const QString key = modelBandKey(model, band);
    // Two ranges are kept per channel: this one becomes the default range and the starting
    // frequency, the model profile's range below becomes the channel's start and end.
    const double defaultStart = getFreqStartOfDevice(manufactureID, modelID, bandID, key);
    const double defaultEnd = getFreqEndOfDevice(manufactureID, modelID, bandID, key);
    const double profileStart = getFreqStartOfModelProfile(manufacture, model, band);
    const double profileEnd = getFreqEndOfModelProfile(manufacture, model, band);
    const QString range = entry.rangeText();
    // Decides how many channels each unit gets; it is the same for every unit of this call.
    const int count = entry.channelCount();

    for (int n = 0; n < numberActive; ++n) {
        auto *unit = new Device();
        // Asked anew in each pass, after the unit before it was listed, so several units added at
        // once get different ids.
        unit->setId(m_deviceList->getMaxIDOfDeviceList() + 1);
        unit->setManufactureName(manufacture);
        unit->setModelName(model);
        unit->setBandName(band);
        // Device ID 0 together with an empty address marks a unit that stands for no particular
        // device yet. checkExistsMatchingItemInDeviceList lets such a unit fit any device of its
        // type, model and band.
        unit->setDeviceID(0);
        unit->setIpAddress(QString());
        unit->setDeviceMCUVer(QString());
        unit->setDeviceType(type);
        unit->setAppEnable(entry.band->appEnable());
        for (int i = 0; i < count; ++i) {
            auto *channel = new Channel(unit);
            // Channel ids count from 0 within the unit, receiver numbers from 1: a unit with four
            // channels has ids 0 to 3 and rx "1" to "4".
            channel->setId(i);
            channel->setDeviceID(i);
            channel->setRx(QString::number(i + 1));
            channel->setChannelName(QString());
            channel->setFreqType(entry.band->freqType());
            channel->setFrequency(defaultStart);
            channel->setDefaultFreq(defaultStart);
            channel->setDefaultFreqStart(defaultStart);
            channel->setDefaultFreqEnd(defaultEnd);
            channel->setMp(0);
            channel->setFrequencyrange(range);
            channel->setManufactureName(manufacture);
            channel->setModelName(model);
            channel->setBandName(band);
            channel->setFreqStart(profileStart);
            channel->setFreqEnd(profileEnd);
            takeBandTxPower(channel, entry.band->txPower(), UnknownBandPower::Take);
            // -1 means that no inclusion group was chosen; the channel then keeps its initial
            // group values.
            if (idInclusion != -1) {
                channel->setInclusionGroupID(idInclusion);
                channel->setInclusionGroup(nameInclusion);
            }
            if (type == CATEGORY_BATTERY_CHARGER) {
                channel->setChargerStatus(1);
                // Each charger channel starts with two ports, numbered 1 and 2. A port that the
                // channel does not accept still belongs to this loop and is deleted here.
                for (int port = 1; port <= 2; ++port) {
                    auto *data = new ChargerPortData();
                    data->setPortNumber(port);
                    if (!channel->addChargerPort(data))
                        delete data;
                }
            }
            unit->addChannel(channel);
        }
        addInfoDefaultGroupChannel(unit->modelName(), unit);
        // Whether the unit was taken is read from the list afterwards. A refused unit is freed,
        // and the loop goes on with the next one.
        m_deviceList->addDevice(unit);
        // Refused at the list's limit (the list reports it).
        if (!m_deviceList->getDevices().contains(unit))
            delete unit;
    }
}

// Fills the unit's group/channel table. A Lark receiver gets the built-in table from the resource;
// another model gets ten groups, all switched off and without cells. The cell objects made by the
// import stay owned by this method and are freed before it returns.
void DataManager::addInfoDefaultGroupChannel(const QString &modelName, Device *unit)
{
    if (!unit)
        return;
    SPL_TRACE << "addInfoDefaultGroupChannel " << modelName;
    QList<bool> enables;
    QList<CellElement *> first;
    QList<CellElement *> second;
    if (modelName == MODEL_NAME_LARK_RX) {
        if (!m_fileManager->importGroupChannelLarkFromCSV(LarkGroupChannelResource, enables, first, second)) {
            SPL_WARN << "the built-in Lark group/channel table could not be read";
            // A failed import may leave some cells behind. They are freed and the lists emptied,
            // so that the unit gets an empty table rather than half of one, and the clean-up at
            // the end does not delete the same cells twice.
            qDeleteAll(first);
            qDeleteAll(second);
            first.clear();
            second.clear();
            enables.clear();
        }
    } else {
        for (int i = 0; i < DefaultGroupCount; ++i)
            enables.append(false);
    }
    unit->updateGroupChannel(enables, first, second);
    // The cells are freed right after the update, so the unit must not hold on to these pointers.
    qDeleteAll(first);
    qDeleteAll(second);
}

void DataManager::addDeviceToDeviceList(Device *device)
{
    m_deviceList->addDevice(device);
}

// Makes a unit from a found device and asks for the two to be linked. idUDD is an id in the list
// of found devices, idDroppedDevice the id of the Device List unit it was dropped on, or -1. The
// two id ranges belong to different lists and must not be mixed up.
void DataManager::dragAddNewDeviceToDeviceList(int idUDD, int idDroppedDevice)
{
    SPL_TRACE << "dragAddNewDeviceToDeviceList " << idUDD << " onto " << idDroppedDevice;
    Device *found = m_detectedDeviceList->findDeviceById(idUDD);
    if (!found)
        return;
    // Narrower than addUnit: an in-ear monitor cannot be added by dragging.
    if (found->deviceType() != CATEGORY_WIRELESS_MICROPHONE &&
        found->deviceType() != CATEGORY_BATTERY_CHARGER)
        return;
    // A found device the project holds already, unlinked, is linked on that
    // unit's row, wherever it was dropped: one row per device. The unit takes the device's settings, as a new
    // unit would.
    if (const Device *same = unitOfFoundDevice(idUDD)) {
        SPL_TRACE << "dragAddNewDeviceToDeviceList: " << idUDD << " is unit " << same->id()
                  << ", linked there";
        // The signal takes the unit's id first and the found device's id second. No new record is
        // made on this path.
        emit matchingDeviceOnDeviceListSignal(same->id(), idUDD, true, 0, false);
        return;
    }

    auto *unit = new Device();
    unit->setManufactureName(found->manufactureName());
    unit->setModelName(found->modelName());
    unit->setBandName(found->bandName());
    unit->setDeviceType(found->deviceType());
    const GroupChannel *table = found->groupChannel();
    unit->updateGroupChannel(*table);
    unit->setDeviceID(found->deviceID());
    unit->setIpAddress(found->ipAddress());
    copyNetworkSettings(unit, found);
    unit->setAntenaPower(found->antenaPower());
    unit->setDisplayBrightness(found->displayBrightness());
    unit->setUserAccess(found->userAccess());
    unit->setReceiverLock(found->receiverLock());
    // The MAC address is copied only when the device was dropped on no unit; otherwise the new
    // unit leaves here without one.
    if (idDroppedDevice == -1)
        unit->setMacAddress(found->macAddress());
    unit->setMixOut(found->mixOut());
    unit->setDeviceFPGAVer(found->deviceFPGAVer());
    unit->setDeviceFWVer(found->deviceFWVer());
    unit->setDeviceDSPVer(found->deviceDSPVer());
    unit->setDeviceMCUVer(found->deviceMCUVer());
    unit->setIsFromUDD(true);

    const QString manufacture = found->manufactureName();
    const QString model = found->modelName();
    const QString band = found->bandName();
    const double validStart = getStartFreqValid(manufacture, model, band);
    const double validEnd = getEndFreqValid(manufacture, model, band);
    const double profileStart = getFreqStartOfModelProfile(manufacture, model, band);
    const double profileEnd = getFreqEndOfModelProfile(manufacture, model, band);
    Band bandInfo;
    // A charger is looked up with an empty band name. Only the transmit power of the result is
    // used, for every channel below.
    m_dataBaseManager->queryBandInfo(manufacture, model, model == MODEL_NAME_CHARGER ? QString() : band,
                                     &bandInfo);

    const QList<Channel *> sources = found->getChannels();
    for (int i = 0; i < sources.size(); ++i) {
        const Channel *source = sources.at(i);
        auto *channel = new Channel(unit);
        // Ids are given afresh by position from 0, as in addUnit, while the receiver number is
        // taken over from the found device.
        channel->setId(i);
        channel->setRx(source->rx());
        channel->setChannelName(source->channelName());
        channel->setFrequency(source->frequency());
        channel->setManufactureName(manufacture);
        channel->setModelName(model);
        channel->setBandName(band);
        channel->setDefaultFreq(validStart);
        channel->setDefaultFreqStart(validStart);
        channel->setDefaultFreqEnd(validEnd);
        channel->setFreqStart(profileStart);
        channel->setFreqEnd(profileEnd);
        channel->setMp(source->mp());
        copyReceiverChannelSettings(channel, source);
        channel->setUserPIN(source->userPIN());
        channel->setReceiverOutputType(source->receiverOutputType());
        channel->setRfMode(source->rfMode());
        takeBandTxPower(channel, bandInfo.txPower(), UnknownBandPower::Take);
        channel->setChargerName(source->chargerName());
        channel->setChargerSubMcuVer(source->chargerSubMcuVer());
        channel->setChargerNo(source->chargerNo());
        channel->setChargerStatus(source->chargerStatus());
        channel->setChargerErrStatus(source->chargerErrStatus());
        // The ports are copied one by one into objects parented to the new channel, so the unit
        // and the found device never share a port record.
        QList<ChargerPortData *> ports;
        for (const ChargerPortData *port : source->getChargerPortList()) {
            auto *copy = new ChargerPortData(channel);
            copy->copyFrom(port);
            ports.append(copy);
        }
        channel->setChargerPortList(ports);
        unit->addChannel(channel);
    }

    // Becomes -1 when there was no drop target or its unit is no longer listed; the new unit then
    // goes to the end of the list instead of to that row.
    const int dropIndex = getIndexDeviceFromDeviceID(idDroppedDevice);
    updateDeviceInfoForChannel(unit);
    unit->setAppEnable(true);
    // The id must be set before the unit is listed, and before the link signal below, which names
    // the unit by id alone.
    unit->setId(m_deviceList->getMaxIDOfDeviceList() + 1);
    if (dropIndex >= 0)
        m_deviceList->insertDevice(dropIndex, unit);
    else
        m_deviceList->addDevice(unit);
    // When the list did not take the unit, it is freed and no link is asked for, as the signal
    // would name an id that is not in the list.
    if (!m_deviceList->getDevices().contains(unit)) {
        delete unit;
        return;
    }
    emit matchingDeviceOnDeviceListSignal(unit->id(), idUDD, true, 0, false);
}

// ---- Deleting units ----

void DataManager::removeUnitAt(int index)
{
    // The order matters: tiles, multipoint groups, link, walk test and scan choices are released
    // while the unit is still in the list, and only then is it taken off. The range check also
    // covers the -1 that an unknown id yields.
    const QList<Device *> units = m_deviceList->getDevices();
    if (index < 0 || index >= units.size())
        return;
    Device *unit = units.at(index);

    // Its tiles on the online page.
    delDeviceOfDevlist(unit);

    // Its channels leave their multipoint groups.
    for (Channel *channel : unit->getChannels())
        leaveMultiPoint(unit, channel);

    // The link to its found device and the walk-test and scan choices.
    for (int i = m_matchedDevices.size() - 1; i >= 0; --i) {
        // Pairs hold the unit's id first and its found device second. The loop runs backwards
        // because takeAt shortens the list; going forwards would skip the pair after a removed
        // one.
        if (m_matchedDevices.at(i).first == unit->id())
            releaseLinkedFoundDevice(m_matchedDevices.takeAt(i).second);
    }
    m_walkTest->unitRemoved(unit);
    // Both the current and the saved scan selection hold pointers to units, so the unit has to
    // leave both.
    m_selectedUserScanDevices.removeAll(unit);
    m_savedUserScanDevices.removeAll(unit);

    unit->setMatchedStatus(false);
    m_deviceList->removeDeviceAt(index);
    // Screens may still hold the record until they re-read the list; it lives
    // on with the data manager, no list refers to it any more.
    unit->setParent(this);
}

// An id that is not in the list gives index -1, which removeUnitAt ignores.
void DataManager::deleteUnit(int id)
{
    removeUnitAt(getIndexDeviceFromDeviceID(id));
}

// Walks the list by position and compares ids. After a removal the index stays, because the next
// unit has moved into that place. With units 5, 6, 7 and the ids 5 and 6 to delete, index 0
// removes 5, then 6, and only at 7 does the index go on.
void DataManager::deleteMultiUnit(const QString &arrayDeviceID)
{
    QList<int> ids = getListIdFromString(arrayDeviceID);
    int index = 0;
    while (index < m_deviceList->count()) {
        // The list is read again in each pass, since removeUnitAt changes it.
        const int id = m_deviceList->getDevices().at(index)->id();
        if (ids.contains(id)) {
            // Each id in the text is used up by one deletion.
            ids.removeOne(id);
            removeUnitAt(index);
        } else {
            ++index;
        }
    }
}

// ---- Automatic matching ----

void DataManager::autoMatchingOpenProject(int typeStatus)
{
    // The loop runs over its own copy of the list, so code connected to the signals may change the
    // list of found devices without disturbing it.
    const QList<Device *> found = m_detectedDeviceList->getDevices();
    for (const Device *device : found) {
        // The unit is looked for by MAC address alone; a found device without a counterpart is
        // passed over.
        const Device *unit = chkExistDeviceToAutoMatching(device->macAddress());
        if (!unit)
            continue;
        // typeStatus is only handed on. The last argument is true here and false when a drag asks
        // for the link.
        emit matchingDeviceOnDeviceListSignal(unit->id(), device->id(), true, typeStatus, true);
        emit deviceOfUnmatchedDeviceDetectedChanged();
    }
}

// Announces the pairs instead of asking for links: one signal for each pair, then a single closing
// signal. Without a pair nothing is emitted at all, so a listener must not wait for the closing
// signal.
void DataManager::autoMatchinglist()
{
    SPL_TRACE << "autoMatchinglist";
    bool any = false;
    const QList<Device *> found = m_detectedDeviceList->getDevices();
    for (const Device *device : found) {
        const Device *unit = chkExistDeviceToAutoMatching(device->macAddress());
        if (!unit)
            continue;
        // The found device's id comes first here, the reverse of matchingDeviceOnDeviceListSignal.
        emit autoMatchAddDevice(device->id(), unit->id(), unit->deviceType());
        any = true;
    }
    if (any)
        emit finishAddDeviceAutoList();
}

// Tells whether a device with these values could be linked to a unit that is still free. A unit
// fits by its MAC address alone, or by model and band together with its address and device ID.
// Linked units and units of another type never count.
bool DataManager::checkExistsMatchingItemInDeviceList(const QString &model, const QString &band,
                                                      const QString &ipAdress, const QString &category,
                                                      const QString &macAddress, int deviceID) const
{
    const QString wantedModel = model.trimmed().toLower();
    const QString wantedBand = band.trimmed().toLower();
    const QString wantedIp = ipAdress.trimmed().toLower();
    const QString wantedMac = macAddress.trimmed().toLower();
    const QString wantedType = category.trimmed();
    for (const Device *unit : m_deviceList->getDevices()) {
        if (unit->matchedStatus() || unit->deviceType() != wantedType)
            continue;
        // Only a real MAC address identifies a device.
        const QString mac = unit->macAddress().trimmed().toLower();
        // Without the check of the wanted address, two empty or all-zero addresses would compare
        // equal and pair strangers.
        if (isUsableMac(wantedMac) && mac == wantedMac)
            return true;
        if (unit->modelName().trimmed().toLower() != wantedModel ||
            unit->bandName().trimmed().toLower() != wantedBand)
            continue;
        const QString ip = unit->ipAddress().trimmed().toLower();
        // Two kinds of unit fit here: one without address and with device ID 0, as addUnit makes
        // it, and one whose address and device ID both agree. A unit with the right address but
        // device ID 2 does not fit a device with ID 1.
        if ((ip.isEmpty() && unit->deviceID() == 0) || (ip == wantedIp && unit->deviceID() == deviceID))
            return true;
    }
    return false;
}

// ---- Look-ups ----

QVariant DataManager::getDeviceListMatched(const QString &modelName, const QString &bandName,
                                           const QString &category) const
{
    return m_deviceList->getDeviceListMatched(modelName, bandName, category);
}

QVariant DataManager::deviceListVariant() const
{
    return m_deviceList->deviceList(m_tagList->tags());
}

QVariant DataManager::deviceListCategorySpecial(bool haveSort)
{
    return m_deviceList->deviceListCategorySpecial(m_tagList->tags(), haveSort);
}

int DataManager::countNumberOfDevices() const
{
    return m_deviceList->count();
}

// Returns -1 for an index outside the list.
int DataManager::getIDFromIndexOfDeviceInDeviceList(int indexDevice) const
{
    const QList<Device *> units = m_deviceList->getDevices();
    if (indexDevice < 0 || indexDevice >= units.size())
        return -1;
    return units.at(indexDevice)->id();
}

// The parameter is the unit's own id in the list, not the value of its deviceID() field. Returns
// -1 when no unit has it; removeUnitAt and the drop code rely on that.
int DataManager::getIndexDeviceFromDeviceID(int deviceID) const
{
    const QList<Device *> units = m_deviceList->getDevices();
    for (int i = 0; i < units.size(); ++i) {
        if (units.at(i)->id() == deviceID)
            return i;
    }
    return -1;
}

// Finds the free unit that already stands for a found device, or null.
// dragAddNewDeviceToDeviceList uses it to avoid a second row for the same device.
const Device *DataManager::unitOfFoundDevice(int idUDD) const
{
    const Device *found = m_detectedDeviceList->findDeviceById(idUDD);
    if (!found)
        return nullptr;
    const Device *unit = chkExistDeviceToAutoMatching(found->macAddress());
    // A unit with the same MAC address settles the question: if it is linked already or of another
    // type the answer is null, and the weaker comparison below is not tried.
    if (unit)
        return unit->matchedStatus() || unit->deviceType() != found->deviceType() ? nullptr : unit;
    // A unit the user unlinked forgets the MAC address; it keeps the model,
    // band, address and device ID it was linked with.
    const auto key = [](const QString &text) {
        return text.trimmed().toLower();
    };
    // Units never linked have an empty address too; without this check a found device lacking one
    // could be taken for any of them.
    if (key(found->ipAddress()).isEmpty())
        return nullptr;
    for (const Device *candidate : m_deviceList->getDevices()) {
        // Only a free unit with no MAC address is considered, and all the other values must agree.
        // A unit that does hold a MAC address has already failed the comparison above.
        if (!candidate->matchedStatus() && key(candidate->macAddress()).isEmpty() &&
            candidate->deviceType() == found->deviceType() &&
            key(candidate->modelName()) == key(found->modelName()) &&
            key(candidate->bandName()) == key(found->bandName()) &&
            key(candidate->ipAddress()) == key(found->ipAddress()) &&
            candidate->deviceID() == found->deviceID())
            return candidate;
    }
    return nullptr;
}

int DataManager::getIDOfNewDevice() const
{
    // Goes by position: the id of the last unit in the list, which need not be the highest id. -1
    // when the list is empty.
    const QList<Device *> units = m_deviceList->getDevices();
    return units.isEmpty() ? -1 : units.last()->id();
}

int DataManager::getIDOfLastDevice(const QString &idDeviceArray) const
{
    return DeviceList::getIDOfLastDevice(idDeviceArray);
}

QString DataManager::getListShiftDeviceId(int firstIndex, int secondIndex) const
{
    return m_deviceList->getListShiftDeviceId(firstIndex, secondIndex);
}

int DataManager::getMaxIDOfDeviceList()
{
    return m_deviceList->getMaxIDOfDeviceList();
}

QString DataManager::getModelNameOfDevice(int idDevice) const
{
    return m_deviceList->getModelNameOfDevice(idDevice);
}

QString DataManager::getBandNameOfDevice(int idDevice) const
{
    return m_deviceList->getBandNameOfDevice(idDevice);
}

QString DataManager::getTypeOfDeviceFromID(int idDevice) const
{
    return m_deviceList->getTypeOfDeviceFromID(idDevice);
}

bool DataManager::getNotificationOfDevice(int idDevice) const
{
    // An unknown id counts as a unit without notification.
    const Device *unit = m_deviceList->findDeviceById(idDevice);
    return unit && unit->remoteNotification();
}

QVariant DataManager::getDraggingUnit()
{
    // One record serves every drag. It is made on first use, belongs to the data manager and has
    // id -1 until a found device is selected.
    if (!m_draggingUnit) {
        m_draggingUnit = new Device(this);
        m_draggingUnit->setId(-1);
    }
    return QVariant::fromValue(static_cast<QObject *>(m_draggingUnit));
}

// Loads the drag record with the values of a found device. If the id is unknown, the record and
// the remembered id keep the earlier selection.
void DataManager::selectDeviceOnUnmatchedDeviceDetected(int id)
{
    const Device *found = m_detectedDeviceList->findDeviceById(id);
    if (!found)
        return;
    // Called only to make sure that the record exists; the return value is not needed.
    getDraggingUnit();
    m_draggingUnit->setDeviceID(found->deviceID());
    // From here on the record carries the found device's id, which is not the id of a unit in the
    // Device List.
    m_draggingUnit->setId(found->id());
    m_draggingUnit->setModelName(found->modelName());
    m_draggingUnit->setBandName(found->bandName());
    m_draggingUnit->setIpAddress(found->ipAddress());
    m_draggingFoundDeviceId = found->id();
}

bool DataManager::isDraggingDevicePowerON() const
{
    // A negative id means that nothing has been selected for dragging.
    if (m_draggingFoundDeviceId < 0)
        return false;
    // The device is looked up again at each call, so the answer follows its present power state
    // and is false once it has left the list of found devices.
    const Device *found = m_detectedDeviceList->findDeviceById(m_draggingFoundDeviceId);
    return found && found->devicePowerStatus();
}

bool DataManager::getFilterTagDeviceListSpecial() const
{
    return m_deviceList->andFilterTags();
}

// Searches the project's channel list, not the channels of one unit. The first channel with that
// id counts, and -1 means none has it.
int DataManager::getIndexChannelFromChannelID(int idFirstShift) const
{
    const QList<Channel *> channels = m_channelList->channels();
    for (int i = 0; i < channels.size(); ++i) {
        if (channels.at(i)->id() == idFirstShift)
            return i;
    }
    return -1;
}
