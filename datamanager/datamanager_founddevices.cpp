// Found devices: newly found addresses, library and MAC look-ups, matching
// and the tiles of found devices on the "Monitor Online" page.

#include "datamanager.h"

#include "common/trace.h"
#include "communication/connectioncontroller.h"
#include "model/band.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/devicelibrary.h"
#include "model/devicelist.h"
#include "model/grouplist.h"
#include "model/manufacture.h"
#include "model/model.h"
#include "model/monitorchannel.h"
#include "model/pagelist.h"

#include <QRegularExpression>

namespace {
const QString MakerName = QStringLiteral("Brennick");

QString nameKey(const QString &name)
{
    return name.trimmed().toLower();
}

// Six or more hexadecimal pairs separated by "-" or ":" (the receivers send
// seven), not all zero.
bool isUsableMac(const QString &mac)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-f]{2}([-:][0-9a-f]{2}){5,7}$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QString text = mac.trimmed();
    if (!pattern.match(text).hasMatch())
        return false;
    for (const QChar c : text) {
        if (c != QLatin1Char('0') && c != QLatin1Char('-') && c != QLatin1Char(':'))
            return true;
    }
    return false;
}
} // namespace

bool DataManager::isAnotherDevicesMac(const QString &unitMac, const QString &answeredMac)
{
    if (!isUsableMac(unitMac) || !isUsableMac(answeredMac))
        return false;
    auto key = [](const QString &mac) {
        return nameKey(mac).replace(QLatin1Char(':'), QLatin1Char('-'));
    };
    return key(unitMac) != key(answeredMac);
}

bool DataManager::isUsableMacAddress(const QString &mac)
{
    return isUsableMac(mac);
}

QString DataManager::macOfNetworkAnswer(const QList<QString> &values)
{
    // Mode, address, mask and gateway come first, in both layouts.
    return values.value(4).trimmed();
}

bool DataManager::isMakerDevice(const Device *device)
{
    return device && device->manufactureName().compare(MakerName, Qt::CaseInsensitive) == 0;
}

void DataManager::addOnlineAddress(const QString &address)
{
    SPL_TRACE << "addOnlineAddress " << address;
    if (!m_newlyFoundAddresses.contains(address))
        m_newlyFoundAddresses.append(address);
}

void DataManager::removeOnlineAddress(const QString &address)
{
    m_newlyFoundAddresses.removeOne(address);
}

Band *DataManager::libraryBand(const QString &manufactureName, const QString &modelName,
                               const QString &bandName) const
{
    for (QObject *object : m_deviceLibrary->getListModelProfile()) {
        const auto *manufacture = qobject_cast<const Manufacture *>(object);
        if (!manufacture || nameKey(manufacture->manufactureName()) != nameKey(manufactureName))
            continue;
        for (const Model *model : manufacture->models()) {
            if (nameKey(model->modelName()) != nameKey(modelName))
                continue;
            for (Band *band : model->bands()) {
                if (nameKey(band->bandName()) == nameKey(bandName))
                    return band;
            }
        }
    }
    return nullptr;
}

bool DataManager::existsModelBandInLibrary(const QString &manufactureName, const QString &modelName,
                                           const QString &bandName) const
{
    return libraryBand(manufactureName, modelName, bandName) != nullptr;
}

Device *DataManager::chkExistDeviceToAutoMatching(const QString &macAddress) const
{
    // An empty or all-zero address would link any unit that has none.
    if (!isUsableMac(macAddress)) {
        SPL_TRACE << "chkExistDeviceToAutoMatching: no usable MAC address \"" << macAddress << "\"";
        return nullptr;
    }
    const QString wanted = nameKey(macAddress);
    for (Device *unit : m_deviceList->getDevices()) {
        SPL_TRACE << "chkExistDeviceToAutoMatching: unit " << unit->id() << " MAC " << unit->macAddress();
        if (nameKey(unit->macAddress()) == wanted)
            return unit;
    }
    return nullptr;
}

void DataManager::updateMatchedDeviceAndNotify(int foundDeviceId, int unitId, int deviceTypeNumber)
{
    // The merge itself is the controller's match path (updateMatchedDevice).
    // Nobody asked for it: what it sends (the level interval the Monitor
    // needs) is the program's own, and its loss fails no request of the user.
    auto merge = [&] {
        emit matchingDeviceOnDeviceListSignal(unitId, foundDeviceId, true, deviceTypeNumber, true);
    };
    if (m_connectionController)
        m_connectionController->sendOwnCommands(merge);
    else
        merge();
    emit deviceOfUnmatchedDeviceDetectedChanged();
}

QList<Device *> DataManager::getDeviceListOfProject() const
{
    return m_deviceList->getDevices();
}

QVariant DataManager::unmatchedDevice() const
{
    return m_detectedDeviceList->deviceListCategory(false);
}

void DataManager::addNewDeviceToDevlist(Device *device)
{
    if (!isMakerDevice(device) || !device->isFromUDD() || m_onlinePageList.isEmpty())
        return;
    PageList *page = m_onlinePageList.first();
    const int before = page->getTotalChannels();
    for (Channel *channel : device->getChannels())
        addGroup(device, channel, page);
    // A unit whose tiles are there already (a new connection to it) changes
    // nothing: the online view is not reloaded.
    if (page->getTotalChannels() != before)
        emit groupOnlineChanged();
}

void DataManager::delDeviceOfDevlist(Device *device)
{
    if (!isMakerDevice(device) || m_onlinePageList.isEmpty())
        return;
    PageList *page = m_onlinePageList.first();
    // The unit's own tiles: another unit may hold the same address (the
    // device is linked to it now).
    const QList<GroupList *> groups = page->getGroups();
    for (GroupList *group : groups) {
        const QList<MonitorChannel *> tiles = group->getChannels();
        if (!tiles.isEmpty() && tiles.first()->deviceID() == device->id())
            page->removeGroupById(group->id());
    }
    emit monitorOnlineWindowChanged(1);
}
