// Found devices on the controller: devices that discovery reports or loses,
// the match of a found device to a unit in one of three modes and what is then
// written to the hardware, the queue of automatic matches, the notification
// listener of a matched unit and the drag of a found device.

#include "appcontroller.h"

#include <QDrag>
#include <QHash>
#include <QHostAddress>
#include <QMimeData>
#include <QPixmap>
#include <QPointer>

#include "common/constants.h"
#include "common/frequencyunits.h"
#include "common/trace.h"
#include "communication/connectioncontroller.h"
#include "datamanager/datamanager.h"
#include "framebase.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/devicesettingssummary.h"

namespace {
const QString CursorNew = QStringLiteral(":/resource/Cursor_New.png");
const QString CursorMatching = QStringLiteral(":/resource/Cursor_Matching.png");

// A notification group read from a device: only a multicast address and a
// usable port are listened to.
bool isListenableGroup(const QString &address, int port)
{
    QHostAddress group;
    if (!group.setAddress(address.trimmed()) || group.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    return group.isMulticast() && port >= 1 && port <= 65535;
}

// A group and slot of a receiver channel, as its texts name them.
struct TableSlot
{
    QString group;
    QString slot;
};

// The first of the slots that the unit's table holds at the channel's
// frequency, or an empty slot.
TableSlot slotHoldingFrequency(const Device *unit, const Channel *channel, const QList<TableSlot> &candidates)
{
    for (const TableSlot &candidate : candidates) {
        const int group = DeviceSettingsSummary::groupIndexOfText(unit->modelName(), candidate.group);
        bool ok = false;
        const int slot = candidate.slot.trimmed().toInt(&ok, 10) - 1;
        if (group < 0 || !ok || slot < 0)
            continue;
        const double mhz = unit->getFrequencyOfGroupChannel(group, slot);
        if (FrequencyUnits::isSet(mhz) && mhz > 0 && FrequencyUnits::sameFrequency(mhz, channel->frequency()))
            return candidate;
    }
    return TableSlot();
}

void clearReceiverSelections(Channel *channel)
{
    channel->setSelectRx(false);
    channel->setSelectRxUserScan(false);
}

// Runs a drag until the user drops or cancels it. The toolkit deletes a
// finished drag itself and may already have done so when exec() returns (the
// drop is handled inside the drag's own event loop); deleting a drag that is
// gone would post an event to freed memory.
void runDrag(const QPointer<QDrag> &drag)
{
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    if (drag)
        drag->deleteLater();
}
} // namespace

void AppController::onUpdateDetectedDevice(DetectedDevice::DetectedDeviceDetail detail)
{
    if (m_dataManager)
        m_dataManager->onUpdateDetectedDevice(detail);
    emit deviceOfUnmatchedDeviceDetectedFromLibraryChanged();
    emit deviceOfUnmatchedDeviceDetectedChanged();
    SPL_TRACE << "Receiver ------------------------------- " << true;
}

void AppController::onRemoveDetectedDevice(QString ipaddress)
{
    SPL_TRACE << "Receiver ------------------------------- " << ipaddress << " " << false;
    if (!m_detectedDevice || !m_dataManager)
        return;
    const QList<DetectedDevice::DetectedDeviceDetail> records = m_detectedDevice->getDeviceByIP(ipaddress);
    if (records.isEmpty())
        return;
    m_dataManager->updateUnmatchedDetectedDevice(records.first(), false);
    emit deviceOfUnmatchedDeviceDetectedChanged();
    SPL_TRACE << "Receiver ------------------------------- " << ipaddress << " " << false;
}

void AppController::updateMatchedDevice(int idReceive, int idDrag, bool status, int typeStatus,
                                        bool autoMatch)
{
    Q_UNUSED(autoMatch)
    SPL_TRACE << "AppController::updateMatchedDevice(" << idReceive << ", " << idDrag << ", " << status
              << ", " << typeStatus << ", " << autoMatch << ")";
    if (!m_currentTab)
        return;
    // The slots of the unit's table its receivers were tuned to before the
    // link took the device's settings.
    QHash<int, TableSlot> ownSlots;
    if (typeStatus == 2) {
        if (const Device *before = unitOfCurrentTab(idReceive)) {
            for (const Channel *channel : before->getChannels())
                ownSlots.insert(channel->id(), TableSlot{channel->group(), channel->channel()});
        }
    }
    m_currentTab->updateMatchedDevice(idReceive, idDrag, status, typeStatus);

    Device *unit = unitOfCurrentTab(idReceive);
    if (!unit) {
        // A merge on the Monitor tab writes nothing to the unit, but the unit
        // is linked all the same: it is listened to and sends its levels.
        Device *linked = m_dataManager ? m_dataManager->deviceList()->findDeviceById(idReceive) : nullptr;
        if (linked && linked->matchedStatus())
            listenToLinkedUnit(linked);
        return;
    }
    const bool charger = unit->deviceType() == CATEGORY_BATTERY_CHARGER;
    const QList<Channel *> channels = unit->getChannels();
    if (typeStatus == 1 && charger) {
        writeChargerLabelNameToDevice(unit);
        m_dataManager->requestDataFromChargerDevice(unit, false, false);
    } else if (typeStatus == 1) {
        updateDeviceParametersToRealDevice(unit);
        m_dataManager->requestDataFromDevice(unit, false, false);
        for (Channel *channel : channels)
            clearReceiverSelections(channel);
    } else if (typeStatus == 2 && !charger) {
        for (Channel *channel : channels) {
            // A frequency written alone takes the device off its table's
            // slot: one the table holds at that frequency is written as the
            // slot, the unit's own first, and both stay on it.
            const TableSlot slot = slotHoldingFrequency(
                unit, channel,
                {ownSlots.value(channel->id()), TableSlot{channel->group(), channel->channel()}});
            if (slot.group.isEmpty())
                changeChannelFrequency(unit->id(), channel->id(), channel->frequency(), true);
            else
                tuneLinkedChannelToSlot(unit, channel, slot.group, slot.slot);
            clearReceiverSelections(channel);
        }
    } else if (!charger) {
        for (Channel *channel : channels)
            clearReceiverSelections(channel);
    }

    listenToLinkedUnit(unit);
}

// Opens the notification listener of a unit just linked and, for a receiver,
// asks it for the level notifications the Monitor shows. Whichever settings
// the link kept, a receiver sends no levels until it is given an interval
// (one that restarted has forgotten it).
void AppController::listenToLinkedUnit(Device *unit)
{
    const QString group = unit->remoteMulticastIPAddress();
    const int port = unit->remoteMulticastPortNumber();
    if (m_connectionController)
        m_connectionController->giveOwnThread(unit->ipAddress());
    if (m_connectionController && isListenableGroup(group, port))
        m_connectionController->addNewDevice(unit->ipAddress(), group, QString::number(port));
    else
        SPL_TRACE << "no notification listener for " << unit->ipAddress() << ": group " << group << " port "
                  << port << " is not a multicast group";

    if (unit->deviceType() != CATEGORY_BATTERY_CHARGER && unit->matchedStatus())
        emit requestChangeLevelNotifySignal(unit->id(), 1);
}

void AppController::updateAutoMatchedDevice(int idReceive, int idDrag, bool status, int typeStatus,
                                            bool autoMatch, QString deviceType)
{
    Q_UNUSED(deviceType)
    if (!autoMatch) {
        updateMatchedDevice(idReceive, idDrag, status, typeStatus, false);
        return;
    }
    SPL_TRACE << "#########updateAutoMatchedDevice###### " << m_autoMatchDestinations.size();
    // The entries are taken first: a merge may queue new proposals.
    const QStringList destinations = m_autoMatchDestinations;
    const QStringList sources = m_autoMatchSources;
    const QStringList types = m_autoMatchTypes;
    m_autoMatchDestinations.clear();
    m_autoMatchSources.clear();
    m_autoMatchTypes.clear();
    if (!destinations.isEmpty())
        emit autoMatchListChanged();
    for (int i = 0; i < destinations.size(); ++i) {
        SPL_TRACE << "#########updateAutoMatchedDevice###### " << destinations.size();
        const int mode = types.value(i) == CATEGORY_BATTERY_CHARGER && typeStatus == 2 ? 0 : typeStatus;
        updateMatchedDevice(destinations.at(i).toInt(), sources.value(i).toInt(), status, mode, true);
    }
}

QVariantList AppController::autoMatchUnits() const
{
    QVariantList units;
    DeviceList *list = m_dataManager ? m_dataManager->deviceList() : nullptr;
    if (!list)
        return units;
    for (const QString &destination : m_autoMatchDestinations) {
        const Device *unit = list->findDeviceById(destination.toInt());
        if (!unit)
            continue;
        units.append(QVariantMap{{QStringLiteral("id"), unit->id()},
                                 {QStringLiteral("modelName"), unit->modelName()},
                                 {QStringLiteral("bandName"), unit->bandName()},
                                 {QStringLiteral("ipAddress"), unit->ipAddress()},
                                 {QStringLiteral("deviceType"), unit->deviceType()}});
    }
    return units;
}

void AppController::autoMatchDevice(int idSrc, int idDes, QString destype)
{
    // A unit is proposed once: a later report for it (the found device was
    // queried again) replaces the earlier entry, keeping its place.
    const QString destination = QString::number(idDes);
    const int queued = m_autoMatchDestinations.indexOf(destination);
    if (queued >= 0) {
        m_autoMatchSources[queued] = QString::number(idSrc);
        m_autoMatchTypes[queued] = destype;
        emit autoMatchListChanged();
        return;
    }
    m_autoMatchSources.append(QString::number(idSrc));
    m_autoMatchDestinations.append(destination);
    m_autoMatchTypes.append(destype);
    emit autoMatchListChanged();
    SPL_TRACE << "##########################################autoMatchDevice "
              << m_autoMatchDestinations.first();
}

bool AppController::resultMatchedDevFromUDDToDevList(Device *dev, bool status, QString err)
{
    Q_UNUSED(err)
    if (dev && !status) {
        dev->setMatchedStatus(false);
        dev->setMacAddress(QString());
    }
    return true;
}

void AppController::updateIpAddress(QString ipAddress)
{
    SPL_TRACE << "run updateIpAddress in Appcontroller";
    if (m_currentTab)
        m_currentTab->updateIpAddress(ipAddress);
}

QString AppController::dragText(bool isNew, int id, const QString &modelBand, const QString &ipInput,
                                const QString &category, const QString &macAddress, int deviceID)
{
    return QStringList{QString::number(id),      isNew ? QStringLiteral("new") : QStringLiteral("matched"),
                       modelBand.trimmed(),      ipInput.trimmed(),
                       category.trimmed(),       macAddress.trimmed(),
                       QString::number(deviceID)}
        .join(QLatin1Char(':'));
}

void AppController::changeDragCursor(bool isNew, int id, QString modelBand, QString ipInput, QString category,
                                     QString macAddress, int deviceID)
{
    auto *mime = new QMimeData();
    mime->setText(dragText(isNew, id, modelBand, ipInput, category, macAddress, deviceID));
    QPointer<QDrag> drag = new QDrag(this);
    m_currentDrag = drag;
    drag->setMimeData(mime);
    drag->setHotSpot(QPoint(0, 0));
    drag->setDragCursor(QPixmap(CursorNew), Qt::CopyAction);
    runDrag(drag);
}

void AppController::changeDragCursorToHand(bool isHand)
{
    if (!m_currentDrag)
        return;
    m_currentDrag->setDragCursor(QPixmap(isHand ? CursorMatching : CursorNew), Qt::CopyAction);
}

void AppController::changeDragCursorUserScan(int id)
{
    auto *mime = new QMimeData();
    mime->setText(QString::number(id) + QLatin1Char(':'));
    QPointer<QDrag> drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setHotSpot(QPoint(0, 0));
    drag->setDragCursor(QPixmap(CursorNew), Qt::CopyAction);
    runDrag(drag);
}
