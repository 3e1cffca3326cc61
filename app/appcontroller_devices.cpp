// The controller's device-list operations: the units and their categories,
// the found devices and their matching queue, commands to units, the Device
// Settings dialog's reads and the tags. Most pass the call to the current
// screen (or one fixed screen, or the data manager) and then emit the change
// signals that make the open documents read their lists again.

#include "appcontroller.h"

#include "common/constants.h"
#include "common/trace.h"
#include "communication/detecteddevice.h"
#include "datamanager/datamanager.h"
#include "devicelisttab.h"
#include "framebase.h"
#include "frequencycoordinationtab.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/devicelist.h"

namespace {
// The value reaches callers through maxNUMBEROFDEVICE(). The unnamed namespace keeps the constant
// private to this translation unit, so other code has to ask the controller for it.
constexpr int MaxNumberOfDevices = 1000;
} // namespace

// ---- Device list, categories and units ------------------------------------------------

QString AppController::SplitPathFromFullPathFile(QString fullPath)
{
    // The cut falls just after the last slash, so the result keeps it and a file name can be
    // appended directly. For "/a/b/unit.txt" the last slash is at index 4 and left(5) gives
    // "/a/b/". Only the forward slash is looked for: a bare file name, or a path written with
    // backslashes alone, takes the early return and yields an empty string.
    const int slash = fullPath.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    return fullPath.left(slash + 1);
}

// Asks the current screen, so the answer may depend on which one is shown, whereas
// numberDeviceOnDeviceList() counts the data manager's own list. With no current screen the count
// is 0, which a caller cannot tell from an empty list.
int AppController::countNumberOfDevices()
{
    return m_currentTab ? m_currentTab->countNumberOfDevices() : 0;
}

// Turns a list position into a unit id; getIndexDeviceFromDeviceID() goes the other way. Both
// answer -1 when there is no current screen, so a caller must test the result before using it as
// an id or an index.
int AppController::getIDFromIndexOfDeviceInDeviceList(int indexDevice)
{
    return m_currentTab ? m_currentTab->getIDFromIndexOfDeviceInDeviceList(indexDevice) : -1;
}

QString AppController::getTypeOfDeviceFromID(int idDevice)
{
    // A negative id is stopped here and never reaches the screen. The -1 that
    // getIDFromIndexOfDeviceInDeviceList() can return may therefore be passed straight in, and
    // gives an empty type.
    if (idDevice < 0 || !m_currentTab)
        return QString();
    return m_currentTab->getTypeOfDeviceFromID(idDevice);
}

int AppController::getIndexDeviceFromDeviceID(int deviceID)
{
    return m_currentTab ? m_currentTab->getIndexDeviceFromDeviceID(deviceID) : -1;
}

QString AppController::getListShiftDeviceId(int firstIndex, int secondIndex)
{
    return m_currentTab ? m_currentTab->getListShiftDeviceId(firstIndex, secondIndex) : QString();
}

QVariant AppController::deviceList()
{
    // Without a screen the result is an invalid QVariant, which QML sees as undefined and not as
    // an empty list. The other QVariant reads in this class fall back the same way.
    return m_currentTab ? m_currentTab->deviceList() : QVariant();
}

QVariant AppController::deviceListCategory(bool haveSort)
{
    return m_currentTab ? m_currentTab->deviceListCategory(haveSort) : QVariant();
}

// Taken from the data manager and not from the current screen, unlike deviceListCategory(), so
// switching screens does not change who answers.
QVariant AppController::deviceListCategorySpecial(bool haveSort)
{
    return m_dataManager ? m_dataManager->deviceListCategorySpecial(haveSort) : QVariant();
}

int AppController::getMaxIDOfDeviceList()
{
    return m_currentTab ? m_currentTab->getMaxIDOfDeviceList() : 0;
}

bool AppController::isDevicesEnable(QString idDeviceArray)
{
    // The && stops before the dereference when there is no data manager. The list itself is used
    // unchecked, so a data manager that exists must always return a non-null deviceList(). The
    // same precondition holds for isSimilarModelBand(), numberDeviceOnDeviceList() and
    // getRxFrequency().
    return m_dataManager && m_dataManager->deviceList()->isDevicesEnable(idDeviceArray);
}

bool AppController::isSimilarModelBand(QString idDeviceArray)
{
    return m_dataManager && m_dataManager->deviceList()->isSimilarModelBand(idDeviceArray);
}

bool AppController::getNotificationOfDevice(int idDevice)
{
    return m_currentTab && m_currentTab->getNotificationOfDevice(idDevice);
}

int AppController::getIDOfLastDevice(QString idDeviceArray)
{
    return m_currentTab ? m_currentTab->getIDOfLastDevice(idDeviceArray) : -1;
}

QString AppController::getModelNameOfDevice(int idDevice)
{
    return m_currentTab ? m_currentTab->getModelNameOfDevice(idDevice) : QString();
}

QString AppController::getBandNameOfDevice(int idDevice)
{
    return m_currentTab ? m_currentTab->getBandNameOfDevice(idDevice) : QString();
}

void AppController::deleteUnit(int id)
{
    if (m_currentTab)
        m_currentTab->deleteUnit(id);
    // Emitted after the screen's call, so directly connected handlers that read the units again
    // run once that call has returned. It goes out even when there is no current screen.
    emit unitChanged();
}

void AppController::deleteMultiUnit(QString arrayDeviceID)
{
    if (m_currentTab)
        m_currentTab->deleteMultiUnit(arrayDeviceID);
    // The order counts for direct connections: handlers of unitChanged() have finished before
    // those of deleteUnitSuccess() start, so the latter can work with lists that were already read
    // again.
    emit unitChanged();
    emit deleteUnitSuccess();
}

QString AppController::getAllIDOfDeviceList()
{
    // Goes to the fixed device-list screen instead of the current one, so the ids can be fetched
    // while another screen is shown.
    return m_deviceListTab ? m_deviceListTab->getAllIDOfDeviceList() : QString();
}

int AppController::numberDeviceOnDeviceList()
{
    return m_dataManager ? m_dataManager->deviceList()->count() : 0;
}

int AppController::maxNUMBEROFDEVICE() const
{
    return MaxNumberOfDevices;
}

int AppController::getDeviceSeries(QString name) const
{
    // The comparison is exact, including upper and lower case, unlike isChargerType(). Any name
    // other than these two falls through to -1, so callers need a branch for a unit that belongs
    // to neither series.
    if (name == MODEL_NAME_WREN_RX)
        return 0;
    if (name == MODEL_NAME_LARK_RX)
        return 1;
    return -1;
}

bool AppController::isChargerType(QString modelName) const
{
    // Both sides are lowered, so the spelling of the constant may change case without affecting
    // the match. The whole name must still be equal: a longer name that merely contains the
    // constant is not accepted.
    return modelName.toLower() == MODEL_NAME_CHARGER.toLower();
}

// ---- Found devices, matching and dragging ---------------------------------------------

void AppController::finishAddDeviceAutoList()
{
    SPL_TRACE << "##########################################finishAddDeviceAutoList "
              << m_autoMatchDestinations.size();
    // The three auto-match lists run in parallel: index 0 of each describes the same pair. The
    // destinations list alone decides whether there is anything to do, and this test is what makes
    // first() below valid.
    if (m_autoMatchDestinations.size() < 1)
        return;
    // value(0) returns an empty string if this list is shorter than the destinations, where
    // first() would not be allowed. For the source id further down, that empty string becomes 0
    // through toInt().
    const QString type = m_autoMatchTypes.value(0);
    const int destination = m_autoMatchDestinations.first().toInt();
    const int source = m_autoMatchSources.value(0).toInt();
    // Only the first pair is announced, and it stays in the lists. With sources "7","8" and
    // destinations "3","4" the signal carries source 7 and destination 3, and a second call sends
    // the same pair again until the lists change.
    emit autoMatchDeviceSignal(source, destination, type);
}

void AppController::clearAutoMatchList()
{
    // Must be read before the lists are cleared, since afterwards it would always be false and the
    // change signal would never go out.
    const bool hadMatches = !m_autoMatchDestinations.isEmpty();
    // All three lists are emptied together because they are matched by index. Clearing just one
    // would pair a new entry with the source or type of an old one.
    m_autoMatchSources.clear();
    m_autoMatchDestinations.clear();
    m_autoMatchTypes.clear();
    // Clearing lists that were already empty stays silent, so repeated calls do not make listeners
    // read again for nothing.
    if (hadMatches)
        emit autoMatchListChanged();
}

void AppController::dragAddNewDeviceToDeviceList(int idUDD, int idDroppedDevice)
{
    if (m_currentTab)
        m_currentTab->dragAddNewDeviceToDeviceList(idUDD, idDroppedDevice);
    // A drop concerns both sides, the found devices and the device list, so both signals are sent,
    // and only after the screen has handled the drop.
    emit deviceOfUnmatchedDeviceDetectedChanged();
    emit deviceOfDeviceListChanged();
}

int AppController::unitIdOfFoundDevice(int idUDD) const
{
    // The pointer is only borrowed to read the id and is not kept or deleted here. A missing data
    // manager and a found device without a unit both end in -1.
    const Device *unit = m_dataManager ? m_dataManager->unitOfFoundDevice(idUDD) : nullptr;
    return unit ? unit->id() : -1;
}

int AppController::getIDOfNewDevice()
{
    return m_currentTab ? m_currentTab->getIDOfNewDevice() : -1;
}

QVariant AppController::getDraggingUnit()
{
    return m_currentTab ? m_currentTab->getDraggingUnit() : QVariant();
}

bool AppController::isDraggingDevicePowerON()
{
    return m_dataManager && m_dataManager->isDraggingDevicePowerON();
}

void AppController::selectDeviceOnUnmatchedDeviceDetected(int id)
{
    if (m_currentTab)
        m_currentTab->selectDeviceOnUnmatchedDeviceDetected(id);
    emit previewDeviceChanged();
}

QVariant AppController::unmatchedDeviceCategory(bool haveSort)
{
    return m_dataManager ? m_dataManager->unmatchedDeviceCategory(haveSort) : QVariant();
}

bool AppController::getFilterTagDeviceListSpecial()
{
    // The fallback is true here, while the other yes/no reads in this class answer false when
    // their source is missing. Rewriting it in the usual && form would reverse the default.
    return !m_dataManager || m_dataManager->getFilterTagDeviceListSpecial();
}

void AppController::setAndFilterTags(bool value)
{
    if (m_currentTab)
        m_currentTab->setAndFilterTags(value);
    // The two signals carry no argument, so the choice of signal is what tells listeners the new
    // filter state. One of them is sent on each call, even if the value is the same as before.
    if (value)
        emit reloadDataWhenFilterTagsTrue();
    else
        emit reloadDataWhenFilterTagsFalse();
}

void AppController::removeTagForDevice(int id, int tagID)
{
    if (m_currentTab)
        m_currentTab->removeTagForDevice(id, tagID);
    emit deviceOfDeviceListChanged();
}

void AppController::updateSubnetmask(QString subnetmask)
{
    if (m_currentTab)
        m_currentTab->updateSubnetmask(subnetmask);
}

void AppController::resetRX(int rxNumber)
{
    if (m_currentTab)
        m_currentTab->resetRX(rxNumber);
}

void AppController::resetGroupChannel()
{
    if (m_currentTab)
        m_currentTab->resetGroupChannel();
    emit groupChannelChanged();
}

void AppController::setFrequencyValueForGroupChannel(int indexGroup, int indexChannel, double newFreq)
{
    if (m_currentTab)
        m_currentTab->setFrequencyValueForGroupChannel(indexGroup, indexChannel, newFreq);
}

void AppController::setEnableValueChannel(int indexGroup, bool value)
{
    if (m_currentTab)
        m_currentTab->setEnableValueChannel(indexGroup, value);
}

void AppController::updateIndexGroupChannelUsing()
{
    if (m_currentTab)
        m_currentTab->updateIndexGroupChannelUsing();
    emit indexGroupChannelChange();
}

void AppController::unmatchDevice(int id)
{
    if (m_currentTab)
        m_currentTab->unmatchDevice(id);
    // Sent once the screen's call has returned, so a direct handler that starts reading does so
    // after the unmatching call and not in the middle of it.
    emit unmatchDeviceForUserScan();
    // The device is back among the found devices: Unsynced Devices lists it at once.
    emit deviceOfUnmatchedDeviceDetectedChanged();
}

void AppController::unmatchAllDeviceMatching()
{
    if (m_currentTab)
        m_currentTab->unmatchAllDeviceMatching();
    emit unmatchDeviceForUserScan();
}

QVariant AppController::unmatchedDevice()
{
    return m_currentTab ? m_currentTab->unmatchedDevice() : QVariant();
}

bool AppController::checkExistsMatchingItemInDeviceList(QString model, QString band, QString ipAdress,
                                                        QString category, QString macAddress, int deviceID)
{
    return m_currentTab && m_currentTab->checkExistsMatchingItemInDeviceList(model, band, ipAdress, category,
                                                                             macAddress, deviceID);
}

QVariant AppController::getDeviceListMatched(QString modelName, QString bandName, QString category)
{
    return m_currentTab ? m_currentTab->getDeviceListMatched(modelName, bandName, category) : QVariant();
}

void AppController::refreshUnmatchedDevice()
{
    // Both the detector and a current screen are needed: one supplies the found devices, the other
    // takes them. If either is missing the call has no effect.
    if (!m_detectedDevice || !m_currentTab)
        return;
    // The list is fetched once and held, so the emptiness test and the hand-over below work on the
    // same result.
    const QList<DetectedDevice::DetectedDeviceDetail> details = m_detectedDevice->latestDeviceList();
    // An empty result is not passed on, so a scan that found nothing leaves the screen's present
    // list as it is and does not clear it.
    if (details.isEmpty())
        return;
    m_currentTab->refreshUnmatchedDevice(details);
}

void AppController::updateFrequencyForUnmatched(int deviceId, int channelId, double frequency)
{
    if (m_dataManager)
        m_dataManager->updateFrequencyForUnmatched(deviceId, channelId, frequency);
}

void AppController::autoMatchingOpenProject(int typeStatus)
{
    if (m_dataManager)
        m_dataManager->autoMatchingOpenProject(typeStatus);
}

void AppController::autoMatchinglist()
{
    if (m_dataManager)
        m_dataManager->autoMatchinglist();
}

void AppController::startWaitGetDataOnUDDScreen(bool reqStatus)
{
    // The flag is only passed along and not stored here, so a listener that connects later does
    // not learn the last value.
    emit waitGetDataOnUDDScreenChanged(reqStatus);
}

// ---- Commands to units, names and notifications ---------------------------------------

void AppController::requestIdentityDeviceOfDeviceList(int id)
{
    // Only announces the wish; no screen is called from here. The command itself goes through
    // executeIdentityDeviceOfDeviceList(), which takes the same kind of id.
    emit requestIdentityDeviceOfDeviceListSignal(id);
}

void AppController::executeIdentityDeviceOfDeviceList(int id)
{
    if (m_currentTab)
        m_currentTab->executeIdentityDeviceOfDeviceList(id);
}

void AppController::requestIdentityDeviceOfUnmatchedDevice(int id)
{
    // Works like the device-list request, but the signal is spelled "Identify" where the methods
    // say "Identity". Connections made by name must use the exact spelling.
    emit requestIdentifyDeviceOfUnmatchedDeviceSignal(id);
}

void AppController::executeIdentityDeviceOfUnmatchedDevice(int id)
{
    if (m_currentTab)
        m_currentTab->executeIdentityDeviceOfUnmatchedDevice(id);
}

void AppController::executeChangeLevelNotifyOfDeviceList(int id, int interval)
{
    if (m_currentTab)
        m_currentTab->executeChangeLevelNotifyOfDeviceList(id, interval);
}

void AppController::executeChangeChannelName(int idDevice, QString rx, QString newChannelName)
{
    SPL_TRACE << "executeChangeChannelName in AppController";
    if (m_currentTab)
        m_currentTab->executeChangeChannelName(idDevice, rx, newChannelName);
    // Sent after the screen's call so that handlers read the channel information once the rename
    // has been passed on. It is also sent when there is no current screen.
    emit infoChannelChanged();
}

void AppController::executeChangeChannelNameUnmatched(int idDevice, QString rx, QString newChannelName)
{
    if (m_currentTab)
        m_currentTab->executeChangeChannelNameUnmatched(idDevice, rx, newChannelName);
}

void AppController::executeChangeChargeName(int idDevice, QString newChannelName)
{
    if (m_currentTab)
        m_currentTab->executeChangeChargeName(idDevice, newChannelName);
}

void AppController::executeApplyLevelChangedWithRssiAndMultiPoint(int mpCode, int level)
{
    if (m_currentTab)
        m_currentTab->executeApplyLevelChangedWithRssiAndMultiPoint(mpCode, level);
}

void AppController::deactivateDeviceWhenNotificationOff(QString idDeviceArray)
{
    // No screen acts on it.
    Q_UNUSED(idDeviceArray)
}

void AppController::requestChangeChannelFrequency(int deviceID, int channelID, double frequency)
{
    // The last argument is always false on this path. The change is only announced, while
    // requestChangeChannelFrequencyFromDeviceList() calls its worker method directly and emits
    // nothing itself.
    emit requestChangeChannelFrequencySignal(deviceID, channelID, frequency, false);
}

void AppController::requestChangeChannelFrequencyFromDeviceList(int deviceID, int channelID, double frequency)
{
    changeChannelFrequencyFromDeviceList(deviceID, channelID, frequency);
}

void AppController::tcpResponseTimeout(QString strAddress, QString cmdRequest, int reason, bool failsRequest)
{
    // Connection results go to the data manager and not to a screen, because a reply or timeout
    // can arrive after the user has moved to another screen. tcpConnected() follows the same
    // route.
    if (m_dataManager)
        m_dataManager->tcpResponseTimeout(strAddress, cmdRequest, reason, failsRequest);
}

void AppController::tcpConnected(QString strAddress)
{
    if (m_dataManager)
        m_dataManager->tcpConnected(strAddress);
}

// ---- Device Settings dialog ----------------------------------------------------------

QString AppController::getMinChannelOfGroupInDevice(int idDevice, int indexGroup)
{
    return m_currentTab ? m_currentTab->getMinChannelOfGroupInDevice(idDevice, indexGroup) : QString();
}

QString AppController::getMinChannelOfGroup(int indexGroup)
{
    return m_currentTab ? m_currentTab->getMinChannelOfGroup(indexGroup) : QString();
}

QVariant AppController::getListChannelOfGroup(int indexGroup)
{
    return m_currentTab ? m_currentTab->getListChannelOfGroup(indexGroup) : QVariant();
}

QVariant AppController::getListChannelOfGroupInDevice(int idDevice, int indexGroup)
{
    return m_currentTab ? m_currentTab->getListChannelOfGroupInDevice(idDevice, indexGroup) : QVariant();
}

QVariant AppController::getListGroupOfDeviceSetting()
{
    return m_currentTab ? m_currentTab->getListGroupOfDeviceSetting() : QVariant();
}

QVariant AppController::getListGroupOfDevice(int idOfDevice)
{
    return m_currentTab ? m_currentTab->getListGroupOfDevice(idOfDevice) : QVariant();
}

void AppController::collectionInfoDeviceSetting(QString idDeviceArray)
{
    if (m_currentTab)
        m_currentTab->collectionInfoDeviceSetting(idDeviceArray);
}

QVariant AppController::getDeviceSetting()
{
    return m_currentTab ? m_currentTab->getDeviceSetting() : QVariant();
}

QStringList AppController::unappliedSettingChanges(int indexTab)
{
    // Answered by the data manager, as is offlineUnitsOfSettings(), whereas most of the dialog's
    // other reads go to the current screen. The fallback is an empty list, which reads the same as
    // having no unapplied changes.
    return m_dataManager ? m_dataManager->unappliedSettingChanges(indexTab) : QStringList();
}

QString AppController::offlineUnitsOfSettings(QString idDeviceArray)
{
    return m_dataManager ? m_dataManager->offlineUnitsOfSettings(idDeviceArray) : QString();
}

bool AppController::checkExistsMatchingItemInDeviceSetting(QString idDeviceArray)
{
    return m_currentTab && m_currentTab->checkExistsMatchingItemInDeviceSetting(idDeviceArray);
}

void AppController::cancelDeviceSetting()
{
    if (m_currentTab)
        m_currentTab->cancelDeviceSetting();
}

QVariant AppController::getEnableChannels()
{
    return m_currentTab ? m_currentTab->getEnableChannels() : QVariant();
}

QString AppController::getValueGroupChannelCell(int indexGroup, int indexChannel)
{
    return m_currentTab ? m_currentTab->getValueGroupChannelCell(indexGroup, indexChannel) : QString();
}

double AppController::getValueFrequencyOfGroupChannelInDevice(int idDevice, int indexGroup, int indexChannel)
{
    // -1.0 marks a missing answer, since 0 or more could be mistaken for a real frequency. The
    // sibling frequency reads and getRxFrequency() use the same marker, so callers should test for
    // a negative value before showing or sending it.
    return m_currentTab
               ? m_currentTab->getValueFrequencyOfGroupChannelInDevice(idDevice, indexGroup, indexChannel)
               : -1.0;
}

double AppController::getValueFrequencyOfGroupChannel(int indexGroup, int indexChannel)
{
    return m_currentTab ? m_currentTab->getValueFrequencyOfGroupChannel(indexGroup, indexChannel) : -1.0;
}

double AppController::getValueFrequenceFromGroupChannelIndex(int indexGroup, int indexChannel, int indexRX)
{
    return m_currentTab
               ? m_currentTab->getValueFrequenceFromGroupChannelIndex(indexGroup, indexChannel, indexRX)
               : -1.0;
}

int AppController::findIndexOfGroupAndChannelBaseOnFrequency(double freqValue, int indexRX)
{
    return m_currentTab ? m_currentTab->findIndexOfGroupAndChannelBaseOnFrequency(freqValue, indexRX) : -1;
}

int AppController::findIndexOfGroupAndChannelBKBaseOnFrequencyBK(double freqBKValue, int indexRX)
{
    return m_currentTab ? m_currentTab->findIndexOfGroupAndChannelBKBaseOnFrequencyBK(freqBKValue, indexRX)
                        : -1;
}

bool AppController::getEnableValueChannel(int indexGroup)
{
    return m_currentTab && m_currentTab->getEnableValueChannel(indexGroup);
}

// After the unit ids come four sets of group, channel and frequency, in the order 1, 2, BK1, BK2.
// Group and channel are both strings and the sets have identical types, so swapped arguments still
// compile; keep the order the same here, in the declaration and in the screen's method.
void AppController::collectGroupChannelTableOfDeviceSetting(
    QString arrDeviceIDs, QString strGroup1, QString strChannel1, double dFrequency1, QString strGroup2,
    QString strChannel2, double dFrequency2, QString strGroupBK1, QString strChannelBK1, double dFrequencyBK1,
    QString strGroupBK2, QString strChannelBK2, double dFrequencyBK2)
{
    if (m_currentTab)
        m_currentTab->collectGroupChannelTableOfDeviceSetting(
            arrDeviceIDs, strGroup1, strChannel1, dFrequency1, strGroup2, strChannel2, dFrequency2,
            strGroupBK1, strChannelBK1, dFrequencyBK1, strGroupBK2, strChannelBK2, dFrequencyBK2);
    // Has to follow the collecting call: listeners that reload the group and channel values sooner
    // would read them before the new ones had been handed over.
    emit reloadGroupChannel();
}

void AppController::checkInfoGroupChannelOfDevices(QString arrDeviceIDs)
{
    if (m_currentTab)
        m_currentTab->checkInfoGroupChannelOfDevices(arrDeviceIDs);
    emit infoDeviceChanged();
}

double AppController::getRxFrequency(int numberRx)
{
    if (!m_dataManager)
        return -1.0;
    // Reads the units gathered for the settings dialog, so that list must be filled first. Only
    // the first unit is consulted, even when several were gathered, and the emptiness test below
    // is what permits first().
    const QList<Device *> gathered = m_dataManager->deviceList()->getDeviceSettingList();
    if (gathered.isEmpty())
        return -1.0;
    // The index comes from the document: one that names no channel answers "not set".
    const QList<Channel *> channels = gathered.first()->getChannels();
    // The index is zero-based and at() does not tolerate a bad one. With two channels, 0 and 1
    // pass, while -1 and 2 both return -1.0.
    if (numberRx < 0 || numberRx >= channels.size())
        return -1.0;
    return channels.at(numberRx)->frequency();
}

QString AppController::getRxChannelName(int numberRx)
{
    // Unlike getRxFrequency(), no range check is made here: the number is handed to the data
    // manager as it came.
    return m_dataManager ? m_dataManager->getRxChannelName(numberRx) : QString();
}

// ---- Tags ------------------------------------------------------------------------------

void AppController::addTagForDevice(int id, int tagID)
{
    if (m_currentTab)
        m_currentTab->addTagForDevice(id, tagID);
}

int AppController::getMaxIDOfTagList()
{
    return m_currentTab ? m_currentTab->getMaxIDOfTagList() : 0;
}

void AppController::addTagForChannel(int idDevice, int idChannel, int tagID)
{
    if (m_currentTab)
        m_currentTab->addTagForChannel(idDevice, idChannel, tagID);
}

void AppController::removeTagForChannel(int idDevice, int idChannel, int idTag)
{
    if (m_currentTab)
        m_currentTab->removeTagForChannel(idDevice, idChannel, idTag);
}

void AppController::sortChannelOfDeviceList(int id, int nColumnIndex, bool bSortUp)
{
    if (m_currentTab)
        m_currentTab->sortChannelOfDeviceList(id, nColumnIndex, bSortUp);
}

void AppController::sortChannelOfUnmatchedDeviceDetected(int id, int nColumnIndex, bool bSortUp)
{
    if (m_currentTab)
        m_currentTab->sortChannelOfUnmatchedDeviceDetected(id, nColumnIndex, bSortUp);
    // Channel order within a found device has its own signal, separate from the one for the order
    // of the devices themselves, so listeners can tell which of the two to read again.
    emit channelOfUnmatchedDeviceDetectedChanged();
}

void AppController::sortDeviceOfDeviceList(int nColumnIndex, bool sortUp)
{
    if (m_currentTab)
        m_currentTab->sortDeviceOfDeviceList(nColumnIndex, sortUp);
    emit deviceOfDeviceListChanged();
}

void AppController::sortDeviceOfUnmatchedDeviceDetected(int nColumnIndex, bool sortUp)
{
    if (m_currentTab)
        m_currentTab->sortDeviceOfUnmatchedDeviceDetected(nColumnIndex, sortUp);
    emit deviceOfUnmatchedDeviceDetectedChanged();
}

void AppController::sortDeviceOfCategoryUnmatchedDeviceDetected(int nColumnIndex, bool sortUp,
                                                                QString category)
{
    if (m_currentTab)
        m_currentTab->sortDeviceOfCategoryUnmatchedDeviceDetected(nColumnIndex, sortUp, category);
    // Sorting inside one category emits a different signal from
    // sortDeviceOfUnmatchedDeviceDetected(), so a document that shows the found devices by
    // category needs a connection to this one.
    emit sortDeviceOfUnmatchedDeviceDetectedChanged();
}

void AppController::sortDeviceOfCategory(int nColumnIndex, bool sortUp, QString category)
{
    if (m_currentTab)
        m_currentTab->sortDeviceOfCategory(nColumnIndex, sortUp, category);
}

void AppController::requestSortDeviceOfCategory(int nColumnIndex, bool sortUp, QString category)
{
    // Announces the sort without performing it; sortDeviceOfCategory() is the call that reaches
    // the screen, with the same three arguments.
    emit requestSortDeviceOfCategorySignal(nColumnIndex, sortUp, category);
}

void AppController::needRefreshTagList()
{
    // Lets a caller have the tag list read again without changing it. Adding and deleting a tag
    // through this class already send this signal themselves.
    emit tagListChanged();
}

QVariant AppController::getTagList()
{
    return m_currentTab ? m_currentTab->getTagList() : QVariant();
}

QVariant AppController::getTagListWithoutBackup()
{
    return m_currentTab ? m_currentTab->getTagListWithoutBackup() : QVariant();
}

bool AppController::addTagToTagList(QString strTagname, QString strTagColor)
{
    // The result is held in a local so the signal can go out before returning; directly connected
    // listeners have then read the tags again by the time the caller sees the answer. The signal
    // is sent for a refused tag too, so it must not be taken as proof that one was added.
    const bool added = m_currentTab && m_currentTab->addTagToTagList(strTagname, strTagColor);
    emit tagListChanged();
    return added;
}

bool AppController::editTagOnTagList(int tagID, QString strTagName, QString strTagColor)
{
    return m_currentTab && m_currentTab->editTagOnTagList(tagID, strTagName, strTagColor);
}

void AppController::deleteTagOnTagList(int tagID)
{
    if (m_currentTab)
        m_currentTab->deleteTagOnTagList(tagID);
    emit tagListChanged();
}

QString AppController::getFirstTagSelected(int tab)
{
    // Takes the tab as an argument and asks the data manager, so the selection of a screen other
    // than the current one can be queried.
    return m_dataManager ? m_dataManager->getFirstTagSelected(tab) : QString();
}

void AppController::saveTagList() {}
