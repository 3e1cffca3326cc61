// Single-unit commands of the Device List: channel and charger renaming,
// identification LED and level notification interval.

#include "datamanager.h"

#include "common/constants.h"
#include "common/frequencyunits.h"
#include "common/trace.h"
#include "communication/connectioncontroller.h"
#include "communication/devicereplyrouter.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/devicelist.h"

#include <QPointer>
#include <QTimer>

namespace {
using Reply = DeviceReplyRouter::Reply;
// Longest charger label a charger takes.
constexpr int ChargerLabelLength = 16;

Channel *channelByTrimmedRx(const Device *unit, const QString &rx)
{
    const QString wanted = rx.trimmed();
    for (Channel *channel : unit->getChannels()) {
        if (channel->rx() == wanted)
            return channel;
    }
    return nullptr;
}
} // namespace

// An empty name passes, as the loop finds nothing to object to; executeChangeChargeName therefore
// tests for emptiness itself.
bool DataManager::isValidDeviceName(const QString &name)
{
    // Space, digits, letters and "#", "&", "+", "-", ".", "_".
    for (const QChar c : name) {
        // Plain ranges keep this to ASCII. QChar's own letter test would also let accented letters
        // through.
        const ushort u = c.unicode();
        const bool allowed = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
                             u == ' ' || u == '#' || u == '&' || u == '+' || u == '-' || u == '.' || u == '_';
        if (!allowed)
            return false;
    }
    return true;
}

// Builds the full parameter set, since a rename sends the channel's other ten values along with
// the name. They are read from the channel as it stands; the name comes separately because the
// channel keeps its old one until the unit has accepted the new. The values carry no keys, so
// their order must not change.
QList<QString> DataManager::channelParameterList(const Channel *channel, const QString &name)
{
    // The backup goes out in one of two ways: a frequency that is set is sent in Hz with group and
    // channel empty, otherwise the frequency is empty and group and channel are sent. The empty
    // strings keep the later values in their places.
    const bool noBackup = !FrequencyUnits::isSet(channel->frequencyBackup());
    QList<QString> params;
    params << channel->rx().trimmed();
    params << Channel::quotedNameForDevice(name);
    params << QString::number(channel->aES256());
    // Automatic squelch is sent as 0 in the place of the manual threshold.
    params << (channel->squelchAuto() ? QStringLiteral("0")
                                      : QString::number(channel->manualThresholdLevel()));
    params << QString::number(channel->rfMode());
    params << channel->userPIN();
    params << (channel->backupFrequency() ? QStringLiteral("1") : QStringLiteral("0"));
    params << (noBackup ? QString() : FrequencyUnits::mhzToHzText(channel->frequencyBackup()));
    params << (noBackup ? channel->groupBackup().trimmed() : QString());
    params << (noBackup ? channel->channelBackup().trimmed() : QString());
    params << QString::number(channel->afMeter());
    return params;
}

namespace {
// Renames channel rx of the unit with that id in list.
void renameChannel(DataManager *dm, DeviceReplyRouter *router, ConnectionController *cc, DeviceList *list,
                   int idDevice, const QString &rx, const QString &newChannelName)
{
    Device *unit = list->findDeviceById(idDevice);
    Channel *channel = unit ? channelByTrimmedRx(unit, rx) : nullptr;
    if (!channel)
        return;
    if (!cc) {
        SPL_TRACE << "executeChangeChannelName: no connection controller";
        // The name has not changed; the signal lets the views read the kept one again.
        channel->emitChannelChanged();
        return;
    }
    // The name the unit gets is the one kept: trimmed, at most eight characters
    // of the name character set.
    const QString name = newChannelName.trimmed().left(DataManager::ChannelNameLength).trimmed();
    // The check sees only the shortened name, so a character beyond the cut cannot cause a
    // refusal. The second trim above removes a blank the cut may leave at the end: "Drummer  2" is
    // cut to "Drummer " and ends as "Drummer".
    if (!DataManager::isValidDeviceName(name)) {
        SPL_TRACE << "executeChangeChannelName: the name holds characters a unit does not take";
        channel->emitChannelChanged();
        emit dm->refreshDeviceListTab();
        return;
    }
    const QList<QString> params = DataManager::channelParameterList(channel, name);
    const QString ip = unit->ipAddress().trimmed();
    // The new name is stored only once the unit has accepted it. After a refusal, or when the
    // second callback runs without a reply, the channel still holds the old name and the signals
    // let the views return to it.
    router->expect(
        ip, QStringLiteral("sprch"), QString(), channel,
        [dm, channel, name](const Reply &reply) {
            if (reply.success) {
                SPL_TRACE << "channel name changed";
                channel->setChannelName(name);
                return;
            }
            SPL_TRACE << "channel name refused with " << reply.errorCode;
            channel->emitChannelChanged();
            emit dm->refreshDeviceListTab();
        },
        [dm, channel] {
            channel->emitChannelChanged();
            emit dm->refreshDeviceListTab();
        });
    cc->changeCHParameterSetting(ip, params);
}
} // namespace

void DataManager::executeChangeChannelName(int idDevice, const QString &rx, const QString &newChannelName)
{
    renameChannel(this, replyRouter(), m_connectionController, m_deviceList, idDevice, rx, newChannelName);
}

// Takes the same steps as executeChangeChannelName, but looks the id up among the detected units,
// so an id of the device list does not belong here.
void DataManager::executeChangeChannelNameUnmatched(int idDevice, const QString &rx,
                                                    const QString &newChannelName)
{
    renameChannel(this, replyRouter(), m_connectionController, m_detectedDeviceList, idDevice, rx,
                  newChannelName);
}

void DataManager::executeChangeChargeName(int idDevice, const QString &newChannelName)
{
    Device *unit = m_deviceList->findDeviceById(idDevice);
    if (!unit)
        return;
    const QString label = newChannelName.trimmed();
    // Unlike a channel name, a label that is too long is refused and not cut: 17 characters change
    // nothing and only refresh the tab.
    if (label.isEmpty() || label.size() > ChargerLabelLength || !isValidDeviceName(label)) {
        SPL_TRACE << "executeChangeChargeName: the label is not one a charger takes";
        emit refreshDeviceListTab();
        return;
    }
    // For a unit that is not matched the label is kept in the model alone; nothing is sent.
    if (!unit->matchedStatus()) {
        unit->setChargerLabelName(label);
        return;
    }
    if (!m_connectionController)
        return;
    const QString ip = unit->ipAddress();
    replyRouter()->expect(
        ip, QStringLiteral("snmlb"), QString(), unit,
        [this, unit, label](const Reply &reply) {
            if (!reply.success) {
                SPL_TRACE << "charger label refused with " << reply.errorCode;
                emit refreshDeviceListTab();
                return;
            }
            SPL_TRACE << "charger label changed";
            if (unit->chargerLabelName() != Blank_String)
                unit->setChargerLabelName(label);
        },
        [this] { emit refreshDeviceListTab(); });
    m_connectionController->changeChargerLabelName(ip, label);
}

namespace {
// Toggles the identification LED from the state held in ledSignal and keeps one timer per unit in
// timers. The reply handler holds on to the pointer to that list, so the list must outlive a
// pending reply; both callers pass a member of the DataManager that also parents the timers.
void identify(DataManager *dm, DeviceReplyRouter *router, ConnectionController *cc, Device *unit,
              QList<QPair<Device *, QTimer *>> *timers)
{
    if (!unit)
        return;
    if (!cc) {
        unit->emitDeviceChanged();
        return;
    }
    // The wanted state is fixed now and captured, so the handler acts on what was sent even if
    // ledSignal has changed by the time of the reply.
    const QString state = unit->ledSignal() ? QStringLiteral("0") : QStringLiteral("1");
    QList<QString> params;
    if (unit->deviceType() == CATEGORY_BATTERY_CHARGER) {
        const QList<Channel *> channels = unit->getChannels();
        // A charger gets the count of its units, then number and state for each: switching on
        // units 1 and 2 gives 2, 1, 1, 2, 1.
        params << QString::number(channels.size());
        for (const Channel *channel : channels)
            params << QString::number(channel->chargerNo()) << state;
    } else {
        params << QStringLiteral("2") << state;
    }
    router->expect(unit->ipAddress().trimmed(), QStringLiteral("rdflp"), QString(), unit,
                   [dm, unit, state, timers](const Reply &reply) {
                       if (!reply.success) {
                           SPL_TRACE << "identify refused with " << reply.errorCode;
                           unit->emitDeviceChanged();
                           return;
                       }
                       SPL_TRACE << "identify answered";
                       QTimer *timer = nullptr;
                       for (int i = 0; i < timers->size(); ++i) {
                           if (timers->at(i).first == unit)
                               timer = timers->at(i).second;
                       }
                       if (state == QLatin1String("0")) {
                           unit->setLedSignal(false);
                           // The timer is stopped but stays listed, so the next switch-on finds
                           // and reuses it.
                           if (timer)
                               timer->stop();
                           return;
                       }
                       unit->setLedSignal(true);
                       if (!timer) {
                           timer = new QTimer(dm);
                           timer->setSingleShot(true);
                           timer->setInterval(DataManager::IdentifyLedMs);
                           // When the time is up the LED is only marked as off here; no command
                           // goes to the unit. With unit as the context, the connection ends when
                           // the unit is destroyed.
                           QObject::connect(timer, &QTimer::timeout, unit,
                                            [unit] { unit->setLedSignal(false); });
                           // The entry must go with the unit: a later Device could be allocated at
                           // the same address and would otherwise be given this timer. Counting
                           // down keeps removeAt from making the loop skip an entry.
                           QObject::connect(unit, &QObject::destroyed, timer, [timers, timer] {
                               for (int i = timers->size() - 1; i >= 0; --i) {
                                   if (timers->at(i).second == timer)
                                       timers->removeAt(i);
                               }
                               timer->deleteLater();
                           });
                           timers->append(qMakePair(unit, timer));
                       }
                       // Starting a timer that is already running begins the full interval anew.
                       timer->start();
                   });
    cc->requestIdentity(unit->ipAddress(), params);
}
} // namespace

void DataManager::executeIdentityDeviceOfDeviceList(int id)
{
    identify(this, replyRouter(), m_connectionController, m_deviceList->findDeviceById(id),
             &m_identifyTimers);
}

// Shares m_identifyTimers with the method above. Entries are keyed by the Device pointer, so equal
// ids in the two lists cannot mix up two units.
void DataManager::executeIdentityDeviceOfUnmatchedDevice(int id)
{
    identify(this, replyRouter(), m_connectionController, m_detectedDeviceList->findDeviceById(id),
             &m_identifyTimers);
}

void DataManager::executeChangeLevelNotifyOfDeviceList(int id, int interval)
{
    Device *unit = m_deviceList->findDeviceById(id);
    if (!unit || !m_connectionController)
        return;
    const QString ip = unit->ipAddress().trimmed();
    // Set again should the unit restart, or go off before it answers.
    presenceOf(ip).levelInterval = interval;
    replyRouter()->expect(ip, QStringLiteral("sitlv"), QString(), unit, [this, unit](const Reply &reply) {
        // An answer ends the restoring state even if it is a refusal. The interval noted above
        // stays in both cases.
        presenceOf(reply.address).levelsRestoring = false;
        if (reply.success)
            return;
        // The unit no longer counts as linked; its MAC address stays, so that
        // it can be linked again without asking the user.
        SPL_TRACE << "level notification refused with " << reply.errorCode;
        unit->setMatchedStatus(false);
        multiPointUnitAway(unit);
    });
    m_connectionController->changeLevelNotify(ip, QString::number(interval));
}
