// Receiver query chain: discovery probes, the queries that learn a found
// receiver, and the replies that fill its Device and Channel records.

#include "datamanager.h"
#include "walktestrecorder.h"

#include "devicevalues.h"
#include "linkedunit.h"

#include "common/constants.h"
#include "common/frequencyunits.h"
#include "common/trace.h"
#include "common/tracewarning.h"
#include "communication/connectioncontroller.h"
#include "communication/devicereplyrouter.h"
#include "communication/discoverycontroller.h"
#include "model/band.h"
#include "model/cellelement.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/devicelibrary.h"
#include "model/devicelist.h"
#include "model/groupchannel.h"
#include "networkreplyfields.h"
#include "storage/databasemanager.h"

#include <QSet>

#include <algorithm>

namespace {
using Reply = DeviceReplyRouter::Reply;
constexpr int NoNumber = 999999;

// Whether one of the ranges (MHz) holds the frequency, to the hertz.
bool inRanges(const QVector<QPair<double, double>> &ranges, double mhz)
{
    // The tolerance of 1e-6 MHz is 1 Hz. It absorbs the rounding of values converted from hertz,
    // so a frequency exactly on a limit still counts as inside. An empty list holds no frequency
    // and gives false.
    for (const auto &range : ranges) {
        if (mhz >= range.first - 1e-6 && mhz <= range.second + 1e-6)
            return true;
    }
    return false;
}
// Receiver channels of one unit at most, whatever a band claims.
constexpr int MaxReceiverChannels = 4;

using DeviceValues::readInt;

// This choice decides how replies are read further down: the fields of gprch and gprtx, the volume
// formula of gprad, the user access of gprcm and the table size of gprgr. The comparison is exact,
// case included, so the model name has to be stored trimmed, as the gprmi handler does.
bool isSmallerSeries(const Device *device)
{
    return device->modelName() == MODEL_NAME_LARK_RX;
}

bool isCharger(const Device *device)
{
    return device->deviceType() == CATEGORY_BATTERY_CHARGER;
}

// The new record has no parent, so the caller owns it. A probe is deleted after its one exchange;
// a record sent down the query chain is released by the chain unless an owner has taken it by
// then.
Device *deviceFromDetail(const DetectedDevice::DetectedDeviceDetail &detail)
{
    auto *device = new Device();
    device->setManufactureName(detail.manufacturer);
    device->setModelName(detail.modelName);
    device->setBandName(detail.bandName);
    device->setIpAddress(detail.ipAddress);
    device->setDeviceType(detail.category);
    // The model name overrides the category that discovery reported, so that isCharger, which
    // looks at the type alone, recognises the device. The band is emptied because bandRangesOf
    // looks chargers up without one.
    if (detail.modelName.compare(MODEL_NAME_CHARGER, Qt::CaseInsensitive) == 0) {
        device->setDeviceType(CATEGORY_BATTERY_CHARGER);
        device->setBandName(QString());
    }
    return device;
}

// The device's channel whose rx equals the text (both trimmed, any case).
Channel *channelByRxText(const Device *device, const QString &rx)
{
    // Several replies name a receiver by its rx and not by its position, so the order of the
    // channel list does not matter to them. The first match wins; on null the callers drop the
    // reply.
    const QString wanted = rx.trimmed().toLower();
    for (Channel *channel : device->getChannels()) {
        if (channel->rx().trimmed().toLower() == wanted)
            return channel;
    }
    return nullptr;
}

} // namespace

bool DataManager::hzTextToMhz(const QString &text, double *mhz)
{
    // The target is written only on success. A caller that goes on after a failure keeps the value
    // it had put there itself.
    qint64 hz = 0;
    if (!DeviceValues::frequencyHz(text, &hz))
        return false;
    *mhz = FrequencyUnits::hzToMhz(hz);
    return true;
}

DeviceReplyRouter *DataManager::replyRouter()
{
    // Expectations in this chain are registered through this method, so they land in the router
    // that the controller uses for its answers. The object's own router is made on first need and,
    // having this object as its parent, is destroyed with it.
    if (m_connectionController)
        return m_connectionController->replyRouter();
    // Without a controller nothing is sent, and nothing is awaited.
    if (!m_replyRouter)
        m_replyRouter = new DeviceReplyRouter(this);
    return m_replyRouter;
}

int DataManager::pendingDeviceReplies(const QString &address, const QString &word) const
{
    // The controller's router is asked directly because replyRouter() may create one, which a
    // const method cannot do.
    if (m_connectionController)
        return m_connectionController->replyRouter()->pendingCount(address, word);
    return 0;
}

// ---- Discovery ----------------------------------------------------------------------

bool DataManager::readNotificationState(const Device *unit, const QList<QString> &values, bool *notification,
                                        bool *levels)
{
    // Chargers and receivers have network replies of different layout, hence two parsers. The
    // outputs are written even when parsing fails, so a caller must look at the return value
    // before it uses them.
    bool parsed = false;
    bool levelsOn = false;
    if (isCharger(unit)) {
        NetworkInfoCharger info;
        parsed = ConnectionController::parseGnetwCharger(values, info);
        *notification = info.remoteNotification;
    } else {
        NetworkInfo info;
        parsed = ConnectionController::parseGnetw(values, info);
        *notification = info.remoteNotification;
        // Audio levels count as switched on only if notifications are on as well. For a charger
        // the value stays false.
        levelsOn = info.remoteNotification && info.remoteAudioLevel;
    }
    if (levels)
        *levels = levelsOn;
    return parsed;
}

void DataManager::onUpdateDetectedDevice(const DetectedDevice::DetectedDeviceDetail &detail)
{
    // Only a report from discovery registers the address here. A refresh goes to probeFoundDevice
    // directly and leaves the set of online addresses alone.
    addOnlineAddress(detail.ipAddress.trimmed());
    probeFoundDevice(detail);
}

// A probe is one gprmi query that learns the band of the device. Its answer decides whether the
// device is enabled and so goes on to the full query chain, which works on a record of its own.
void DataManager::probeFoundDevice(const DetectedDevice::DetectedDeviceDetail &detail)
{
    if (!m_connectionController) {
        SPL_TRACE << "probeFoundDevice: no connection controller";
        return;
    }
    // One probe per address at a time, and a bounded number in all, for what
    // discovery reports and for a refresh alike: a host announcing endless
    // devices cannot fill the queues. A device beyond them waits for its turn
    // (the latest report of an address replacing an older one).
    const QString probeAddress = detail.ipAddress.trimmed();
    if (m_probingAddresses.contains(probeAddress)) {
        SPL_TRACE << "probeFoundDevice: " << probeAddress << " is being probed";
        return;
    }
    if (m_probingAddresses.size() >= MaxConcurrentProbes) {
        auto waiting = std::find_if(m_waitingProbes.begin(), m_waitingProbes.end(),
                                    [&probeAddress](const DetectedDevice::DetectedDeviceDetail &queued) {
                                        return queued.ipAddress.trimmed() == probeAddress;
                                    });
        if (waiting != m_waitingProbes.end())
            *waiting = detail;
        else if (m_waitingProbes.size() < MaxWaitingProbes)
            m_waitingProbes.append(detail);
        else
            SPL_TRACE << "probeFoundDevice: probe of " << probeAddress << " dropped, too many waiting";
        return;
    }
    m_probingAddresses.insert(probeAddress);
    Device *probe = deviceFromDetail(detail);
    const QString ip = probe->ipAddress().trimmed();
    // The place in the probing set is tied to the life of the probe record: reply, short reply and
    // silence all end in its deletion, which frees the address. The waiting probes are started
    // from the event loop, not from within the destruction of the record.
    connect(probe, &QObject::destroyed, this, [this, probeAddress] {
        m_probingAddresses.remove(probeAddress);
        if (!m_waitingProbes.isEmpty())
            QMetaObject::invokeMethod(this, &DataManager::probeWaitingDevices, Qt::QueuedConnection);
    });
    // The expectation is registered before the command goes out at the end of this method, so an
    // answer cannot arrive without a handler.
    replyRouter()->expect(
        ip, QStringLiteral("gprmi"), QString(), probe,
        [this, probe, detail](const Reply &reply) {
            // A charger passes with however many values it sends. Other devices need at least 11;
            // the band they report at index 1 replaces the one from discovery before the band data
            // is looked up.
            if (isCharger(probe)) {
                probe->setBandName(QString());
            } else if (reply.values.size() < 11) {
                SPL_TRACE << "gprmi of " << reply.address << " has " << reply.values.size() << " values";
                probe->deleteLater();
                return;
            } else {
                probe->setBandName(reply.values.at(1).trimmed());
                SPL_TRACE << "Manu Name = " << probe->manufactureName()
                          << ", Band name = " << probe->bandName();
            }
            updateDeviceInfoForChannel(probe);
            // The lookup just above has set this flag from the band data. The probe serves no
            // further purpose: the call below builds a fresh record from the discovery detail, and
            // the probe is deleted either way.
            if (probe->appEnable())
                updateUnmatchedDetectedDevice(detail, true);
            else
                SPL_TRACE << "This device is not app_enable";
            probe->deleteLater();
        },
        [this, probe, detail, probeAddress] {
            // Silent there (off, or gone): unless a linked unit holds the
            // address (its presence is followed there), discovery reports it
            // again when it answers or announces itself.
            DiscoveryController *discovery =
                m_connectionController ? m_connectionController->discoveryController() : nullptr;
            if (discovery && !linkedUnitAt(*m_deviceList, probeAddress, AddressMatch::Trimmed))
                discovery->forgetDevice(detail);
            probe->deleteLater();
        });
    m_connectionController->sendOwnCommands(
        [this, &ip] { m_connectionController->getModelParameterInfo(ip); });
}

void DataManager::probeWaitingDevices()
{
    // The index moves on only past an address that is still being probed, because takeAt shifts
    // the next entry into the freed place. With A, B and C waiting, A under probe and one slot
    // free, A stays, B is started and C keeps waiting, as probeFoundDevice has filled the last
    // slot.
    for (int i = 0; i < m_waitingProbes.size() && m_probingAddresses.size() < MaxConcurrentProbes;) {
        if (m_probingAddresses.contains(m_waitingProbes.at(i).ipAddress.trimmed())) {
            ++i;
            continue;
        }
        probeFoundDevice(m_waitingProbes.takeAt(i));
    }
}

void DataManager::refreshUnmatchedDevice(const QList<DetectedDevice::DetectedDeviceDetail> &details)
{
    // The same probe path as discovery, with its limit.
    for (const DetectedDevice::DetectedDeviceDetail &detail : details)
        probeFoundDevice(detail);
}

void DataManager::updateUnmatchedDetectedDevice(const DetectedDevice::DetectedDeviceDetail &detail,
                                                bool isAdd)
{
    // Adding starts the query chain with a new record, both to be listed and to be matched against
    // the units of the project. Removing, further down, undoes what may exist for the address: a
    // waiting probe, the link, a walk test, the found record and the connection.
    if (isAdd) {
        Device *device = deviceFromDetail(detail);
        if (isCharger(device))
            requestDataFromChargerDevice(device, true, true);
        else
            requestDataFromDevice(device, true, true);
        return;
    }
    const QString ip = detail.ipAddress.trimmed().toLower();
    // Without this a waiting entry for the address would still be probed as soon as a slot became
    // free, although the device is gone.
    m_waitingProbes.erase(std::remove_if(m_waitingProbes.begin(), m_waitingProbes.end(),
                                         [&ip](const DetectedDevice::DetectedDeviceDetail &waiting) {
                                             return waiting.ipAddress.trimmed().toLower() == ip;
                                         }),
                          m_waitingProbes.end());
    // The unit linked to it (another unit may still hold the address).
    if (Device *unit = m_deviceList->findDeviceByIpAddress(ip)) {
        if (unit->matchedStatus())
            unmatchDevice(unit->id(), true);
    }
    // Gone from the network: a walk test of it has lost its unit.
    m_walkTest->unitLost(detail.ipAddress);
    // The found device is gone for good: nothing may keep it alive or point to
    // it, once the Unsynced Devices window no longer lists it.
    Device *gone = m_detectedDeviceList->findDeviceByIpAddress(ip);
    // The pointer has to be fetched before this call, since afterwards the list no longer finds
    // the record by its address.
    m_detectedDeviceList->removeDeviceByIpAddress(ip);
    if (gone && !gone->parent())
        m_detectedDeviceList->deleteWhenUnlisted(gone);
    // The connection goes, and with it every reply it still owed.
    if (m_connectionController)
        m_connectionController->removeConnectToDevice(detail.ipAddress.trimmed());
}

BandRanges DataManager::bandRangesOf(const Device *device) const
{
    // Two sources are joined: the database gives the enable flag, the default limits and the
    // power, the device library the start and end of the specific frequencies. Until the database
    // is ready the first group keeps the values of a newly made Band.
    Band band;
    const QString bandName = device->modelName().compare(MODEL_NAME_CHARGER, Qt::CaseInsensitive) == 0
                                 ? QStringLiteral("")
                                 : device->bandName();
    if (m_databaseReady)
        m_dataBaseManager->queryBandInfo(device->manufactureName(), device->modelName(), bandName, &band);
    BandRanges ranges;
    ranges.appEnable = band.appEnable();
    ranges.defaultStart = band.freqStart();
    ranges.defaultEnd = band.freqEnd();
    ranges.txPower = band.txPower();
    ranges.start = m_deviceLibrary->getStartFreqOfSpecificFrequencies(device->manufactureName(),
                                                                      device->modelName(), bandName);
    ranges.end = m_deviceLibrary->getEndFreqOfSpecificFrequencies(device->manufactureName(),
                                                                  device->modelName(), bandName);
    return ranges;
}

// Works on the channels the device has at this moment, so they must be in place and the model and
// band names final before the call. In the receiver chain that holds once the gprmi reply has been
// stored. A probe has no channels and takes just the enable flag.
void DataManager::applyBandRanges(Device *device, const BandRanges &ranges)
{
    device->setAppEnable(ranges.appEnable);
    for (Channel *channel : device->getChannels()) {
        channel->setDefaultFreqStart(ranges.defaultStart);
        channel->setDefaultFreqEnd(ranges.defaultEnd);
        channel->setManufactureName(device->manufactureName());
        channel->setModelName(device->modelName());
        channel->setBandName(device->bandName());
        channel->setFreqStart(ranges.start);
        channel->setFreqEnd(ranges.end);
        // Neither a Device List file nor a project holds the power of a
        // unit's channels: they take their band's, as a unit added or found
        // does, so that a plan counts their transmitters' products.
        takeBandTxPower(channel, ranges.txPower, UnknownBandPower::Keep);
    }
}

void DataManager::takeBandTxPower(Channel *channel, double bandTxPower, UnknownBandPower unknown)
{
    // A negative power means the band's power is not known. Keep then leaves the channel as it is,
    // while Take writes the negative number too. Zero counts as known, and fractions are rounded:
    // 12.5 is stored as 13.
    if (bandTxPower >= 0 || unknown == UnknownBandPower::Take)
        channel->setTxPower(qRound(bandTxPower));
}

void DataManager::updateDeviceInfoForChannel(Device *device)
{
    if (!device)
        return;
    applyBandRanges(device, bandRangesOf(device));
}

void DataManager::raiseDeviceDetectionAlert(Device *device)
{
    const QString ip = device->ipAddress().trimmed();
    // Just the addresses still noted as newly found raise an alert. A unit of the project that is
    // read again at another address passes silently.
    if (!m_newlyFoundAddresses.contains(ip))
        return;
    setupAlertLog(0, device->modelName(), QString::number(device->deviceID()), NoNumber, NoNumber, NoNumber,
                  NoTextMarker, QString(), QString(), QString(), QString(), 18,
                  Alert::ALERT_DEVICE_DETECTION);
    removeOnlineAddress(ip);
}

// ---- The receiver chain -------------------------------------------------------------

void DataManager::requestNetworkThen(Device *device, const NetworkReader &readNetwork,
                                     const QString &nextWord,
                                     void (ConnectionController::*askNext)(const QString &ip),
                                     const std::function<void(const QList<QString> &values)> &onNext)
{
    if (!device)
        return;
    if (!m_connectionController) {
        SPL_TRACE << "no connection controller to ask " << device->ipAddress();
        return;
    }
    const QString ip = device->ipAddress().trimmed();
    // The exchange is nested: the second question is registered and sent once the gnetw reply is
    // in, because its address is read from the record again after that reply was stored. If either
    // answer stays out, the record is released unless something owns it.
    replyRouter()->expect(
        ip, QStringLiteral("gnetw"), QString(), device,
        [this, device, readNetwork, nextWord, askNext, onNext](const Reply &reply) {
            // Taken before readNetwork runs, as that may overwrite it. The controller is given the
            // old and the new multicast address to make the change.
            const QString oldMulticast = device->remoteMulticastIPAddress();
            // An unreadable network reply skips the alert and the multicast change, but the chain
            // still goes on to its next question.
            if (readNetwork(device, reply.values, reply.address)) {
                raiseDeviceDetectionAlert(device);
                m_connectionController->changeMulticastSetting(
                    device->ipAddress().trimmed(), oldMulticast, device->remoteMulticastIPAddress(),
                    QString::number(device->remoteMulticastPortNumber()));
            }
            const QString next = device->ipAddress().trimmed();
            SPL_TRACE << "network settings of " << next << " asked, next " << nextWord;
            // The reading is the program's own, each of its steps alike.
            replyRouter()->expect(
                next, nextWord, QString(), device,
                [this, onNext](const Reply &answer) {
                    // The controller is looked up again when the answer comes, since it may no
                    // longer be there. The step runs inside sendOwnCommands because it sends
                    // further commands itself.
                    if (ConnectionController *const controller = m_connectionController)
                        controller->sendOwnCommands([&onNext, &answer] { onNext(answer.values); });
                    else
                        onNext(answer.values);
                },
                [device] { Device::releaseIfUnowned(device); });
            // Through a local: GCC 12 builds the type check of a member
            // pointer call on a member reached through the captured this
            // with a temporary it never sets (-fsanitize=vptr, any -O).
            if (ConnectionController *const controller = m_connectionController)
                controller->sendOwnCommands([controller, askNext, &next] { (controller->*askNext)(next); });
        },
        [device] { Device::releaseIfUnowned(device); });
    m_connectionController->sendOwnCommands([this, &ip] { m_connectionController->getNetworkSetting(ip); });
}

// Starts the receiver chain: gnetw, then gstch, then gprmi, then the detail queries, with gilog as
// the last. Both flags are carried through unchanged until finishDeviceChain uses them: one to
// list the record among the found devices, the other to look for a unit of the project with its
// MAC address.
void DataManager::requestDataFromDevice(Device *device, bool addToDetectedList, bool autoMatch)
{
    requestNetworkThen(
        device,
        [](Device *unit, const QList<QString> &values, const QString &address) {
            return readNetworkReply(
                &ConnectionController::parseGnetw, "gnetw", unit, values, address,
                [unit](const NetworkInfo &info) { unit->setRemoteAudioLevel(info.remoteAudioLevel); });
        },
        QStringLiteral("gstch"), &ConnectionController::getCHStatus,
        [this, device, addToDetectedList, autoMatch](const QList<QString> &values) {
            handleReceiverStatusReply(device, values, addToDetectedList, autoMatch);
        });
}

void DataManager::handleReceiverStatusReply(Device *device, const QList<QString> &v, bool addToDetectedList,
                                            bool autoMatch)
{
    // The reply holds the antenna count, a number and a state for each antenna, the channel count,
    // and then five values per channel. With 2 antennas the pairs stand at indexes 1-2 and 3-4,
    // the channel count at 5, channel 1 from 6 and channel 2 from 11.
    int antennas = 0;
    if (!readInt(v.value(0), &antennas)) {
        SPL_WARN << "gstch of " << device->ipAddress() << ": antenna count \"" << v.value(0)
                 << "\" is no number";
        Device::releaseIfUnowned(device);
        return;
    }
    // Antenna numbers 1 and 2 index the array directly, so entry 0 is not filled from the reply.
    // An antenna that is missing or unreadable is stored as 0, and of two entries for one antenna
    // the later wins.
    int overload[3] = {0, 0, 0};
    // The 64-bit counter keeps 2 * k + 2 from overflowing when a device claims a huge count, and
    // the size test ends the loop where the reply ends.
    for (qint64 k = 0; k < antennas && 2 * k + 2 < v.size(); ++k) {
        const QString &numberText = v.at(int(2 * k + 1));
        const QString &stateText = v.at(int(2 * k + 2));
        int antenna = 0;
        int state = 0;
        if (!readInt(numberText, &antenna) || antenna < 1 || antenna > 2) {
            SPL_WARN << "gstch of " << device->ipAddress() << ": antenna number \"" << numberText
                     << "\" is not 1 or 2";
            continue;
        }
        if (!readInt(stateText, &state)) {
            SPL_WARN << "gstch of " << device->ipAddress() << ": antenna DC overload \"" << stateText
                     << "\" is no number";
            continue;
        }
        overload[antenna] = state;
    }
    device->setAntennaDcOverload(overload[0], overload[1], overload[2]);

    // The channel count follows the antenna pairs; a count the reply cannot
    // hold, or more channels than the band has receivers, ends the chain.
    const qint64 countIndex = 2 * qint64(qMax(antennas, 0)) + 1;
    int channelCount = 0;
    // The index is compared in 64 bits before it is narrowed, so a count the reply cannot hold
    // ends here instead of reading past the list. A negative antenna count was taken as 0, which
    // puts the channel count at index 1.
    if (countIndex >= v.size() || !readInt(v.at(int(countIndex)), &channelCount)) {
        SPL_WARN << "no channel count in the gstch reply of " << device->ipAddress();
        Device::releaseIfUnowned(device);
        return;
    }
    // The band's own receiver count narrows the limit if it is readable and between 1 and 4. A
    // band with 2 receivers refuses a reply announcing 4 channels; an unknown band, or one that
    // claims 8, leaves the limit at 4. The names used are those the record had before this chain's
    // gprmi reply.
    int receivers = MaxReceiverChannels;
    if (const Band *band = libraryBand(device->manufactureName(), device->modelName(), device->bandName())) {
        int bandRx = 0;
        if (readInt(band->rx(), &bandRx) && bandRx >= 1 && bandRx <= MaxReceiverChannels)
            receivers = bandRx;
    }
    if (channelCount < 1 || channelCount > receivers) {
        SPL_TRACE << "gstch of " << device->ipAddress() << " announces " << channelCount
                  << " channels; the band has " << receivers << " receivers";
        // The user learns once which found unit is left out of Unsynced
        // Devices, and why; a unit of the project read again is not one.
        const QString address = device->ipAddress().trimmed();
        if (addToDetectedList && !m_leftOutDevices.contains(address.toLower())) {
            m_leftOutDevices.insert(address.toLower());
            emit foundDeviceLeftOut(
                address, device->modelName() + QLatin1Char('(') + device->bandName() + QLatin1Char(')'),
                channelCount, receivers);
        }
        Device::releaseIfUnowned(device);
        return;
    }

    // A unit of the project read again keeps its channel records: their ids,
    // tags and coordination values belong to the project, and the channel
    // list and monitor tiles refer to them. A channel is found by its rx; only
    // one the device newly announces is made.
    QList<Channel *> previous = device->getChannels();
    // Collected before records are taken out of the previous list, so that a new channel cannot
    // receive the id of a record that is kept.
    QSet<int> usedIds;
    for (const Channel *channel : qAsConst(previous))
        usedIds.insert(channel->id());
    // The old records stay reachable through the copied list. They are put back in the order of
    // this reply, which the gprch handler relies on when it finds a channel by position; a channel
    // no longer announced is not put back.
    device->clearChannels();
    for (int k = 1; k <= channelCount; ++k) {
        const qint64 base = countIndex + 1 + 5 * qint64(k - 1);
        // A reply that ends early keeps the channels read so far. The queries later still use the
        // announced count, so their handlers must cope with a number or rx that has no channel
        // here.
        if (base + 2 >= v.size())
            break;
        int rx = 0;
        if (!readInt(v.at(int(base)), &rx)) {
            SPL_WARN << "gstch of " << device->ipAddress() << ": rx of channel " << k << " is no number";
            Device::releaseIfUnowned(device);
            return;
        }
        Channel *channel = nullptr;
        for (int i = 0; i < previous.size() && !channel; ++i) {
            // A match is taken out of the list, so a reply that repeats an rx cannot put the same
            // record in twice; the repeated one gets a new channel.
            if (previous.at(i)->rx().trimmed() == QString::number(rx))
                channel = previous.takeAt(i);
        }
        if (!channel) {
            channel = new Channel(device);
            // The position is tried first and then the next free number. If a kept channel with rx
            // 1 has id 2, a new second channel starts at 2, finds it used and becomes 3.
            int id = k;
            while (usedIds.contains(id))
                ++id;
            usedIds.insert(id);
            channel->setId(id);
            channel->setRx(QString::number(rx));
        }
        channel->setDevice(device);
        device->addChannel(channel);
        int level = 0;
        // An unreadable alert level is logged and the channel keeps the value it had; the chain
        // goes on.
        if (readInt(v.at(int(base + 1)), &level))
            channel->setInterferenceAlertLow(level);
        else
            SPL_WARN << "gstch of " << device->ipAddress() << ": low interference alert \""
                     << v.at(int(base + 1)) << "\" is no number";
        if (readInt(v.at(int(base + 2)), &level))
            channel->setInterferenceAlertHigh(level);
        else
            SPL_WARN << "gstch of " << device->ipAddress() << ": high interference alert \""
                     << v.at(int(base + 2)) << "\" is no number";
    }

    SPL_TRACE << "requestDataFromDevice - gprmi";
    const QString ip = device->ipAddress().trimmed();
    replyRouter()->expect(
        ip, QStringLiteral("gprmi"), QString(), device,
        [this, device, channelCount, addToDetectedList, autoMatch](const Reply &reply) {
            const QList<QString> &values = reply.values;
            // At least 11 values are needed to go on. The mode at index 12 is optional and is
            // stored only from a reply long enough to hold it.
            if (values.size() <= 10) {
                SPL_TRACE << "gprmi of " << reply.address << " has " << values.size() << " values";
                Device::releaseIfUnowned(device);
                return;
            }
            device->setModelName(values.at(0).trimmed());
            device->setBandName(values.at(1).trimmed());
            if (values.size() > 12)
                device->setMode(values.at(12).trimmed());
            // Asked after the names have been replaced by those the device gave, so the library
            // judges the device's own answer and not the discovery report. A model and band it
            // does not know end the chain here.
            if (!existsModelBandInLibrary(device->manufactureName(), device->modelName(),
                                          device->bandName())) {
                SPL_TRACE << "Device is not wireless";
                Device::releaseIfUnowned(device);
                return;
            }
            // Must follow both the building of the channels and the new names, because it looks
            // the limits up by name and writes them into the existing channels.
            updateDeviceInfoForChannel(device);
            if (ConnectionController *const controller = m_connectionController)
                controller->sendOwnCommands(
                    [&] { sendReceiverDetailQueries(device, channelCount, addToDetectedList, autoMatch); });
        },
        [device] { Device::releaseIfUnowned(device); });
    m_connectionController->sendOwnCommands(
        [this, &ip] { m_connectionController->getModelParameterInfo(ip); });
}

// Sends the remaining questions in one go without waiting in between. For each, the expectation is
// registered just before its command. A reply that cannot be read ends its own handler and nothing
// else; fields already stored by it stay, so a record can be partly filled.
void DataManager::sendReceiverDetailQueries(Device *device, int channelCount, bool addToDetectedList,
                                            bool autoMatch)
{
    DeviceReplyRouter *router = replyRouter();
    ConnectionController *cc = m_connectionController;
    const QString ip = device->ipAddress().trimmed();
    const bool smaller = isSmallerSeries(device);

    // gveri
    SPL_TRACE << "requestDataFromDevice - gveri";
    router->expect(ip, QStringLiteral("gveri"), QString(), device, [device](const Reply &reply) {
        VersionInfo info;
        if (!ConnectionController::parseGveri(reply.values, info)) {
            SPL_TRACE << "#, parse gveri err";
            return;
        }
        // The versions do not arrive in the order of the setters: the firmware version comes
        // first, followed by MCU, DSP and FPGA. If parsing fails, all four keep their former
        // values.
        device->setDeviceMCUVer(info.ver[1]);
        device->setDeviceDSPVer(info.ver[2]);
        device->setDeviceFPGAVer(info.ver[3]);
        device->setDeviceFWVer(info.ver[0]);
    });
    cc->getVersionInfo(ip);

    // gprch, addressed by position
    SPL_TRACE << "requestDataFromDevice - gprch";
    for (int c = 1; c <= channelCount; ++c) {
        const QString ch = QString::number(c);
        // The channel number is passed along as the key of the expectation, since the same word is
        // awaited once per channel from the same address.
        router->expect(ip, QStringLiteral("gprch"), ch, device, [device, smaller](const Reply &reply) {
            const QList<QString> &v = reply.values;
            if (v.size() < 11) {
                SPL_WARN << "gprch of " << reply.address << " has " << v.size() << " values, 11 expected";
                return;
            }
            int n = 0;
            if (!readInt(v.at(0), &n)) {
                SPL_WARN << "gprch of " << reply.address << ": channel number \"" << v.at(0)
                         << "\" is no number";
                return;
            }
            const QList<Channel *> channels = device->getChannels();
            // The number counts from 1 and is checked against the channels the record has when the
            // reply arrives, which can be fewer than were asked for.
            if (n < 1 || n > channels.size()) {
                SPL_WARN << "gprch of " << reply.address << ": channel " << n << " is not one of its "
                         << channels.size();
                return;
            }
            Channel *channel = channels.at(n - 1);
            // Trimmed twice because blanks may stand outside and inside the quotation marks: a
            // name sent as a quoted " Vox 1 " is stored as Vox 1. Quotation marks within the name
            // are removed too.
            channel->setChannelName(v.at(1).trimmed().remove(QLatin1Char('"')).trimmed());
            int value = 0;
            // The two kinds of receiver put different content into the same reply, so the
            // positions must not be shared between the branches. A return from either leaves the
            // later fields, the AF meter included, as they were.
            if (smaller) {
                if (!readInt(v.at(2), &value)) {
                    SPL_WARN << "gprch of " << reply.address << ": AES-256 \"" << v.at(2)
                             << "\" is no number";
                    return;
                }
                channel->setAES256(value);
                if (!readInt(v.at(4), &value)) {
                    SPL_WARN << "gprch of " << reply.address << ": RF mode \"" << v.at(4)
                             << "\" is no number";
                    return;
                }
                channel->setRfMode(value);
                channel->setUserPIN(v.at(5).trimmed());
            } else {
                if (!DeviceValues::squelch(v.at(3), &value)) {
                    SPL_WARN << "gprch of " << reply.address << ": squelch \"" << v.at(3)
                             << "\" is no squelch level";
                    return;
                }
                // Zero stands for automatic squelch. The manual level is then left untouched, so
                // the last one set by hand is not lost.
                if (value == 0) {
                    channel->setSquelchAuto(true);
                } else {
                    channel->setSquelchAuto(false);
                    channel->setManualThresholdLevel(value);
                }
                if (!readInt(v.at(6), &value)) {
                    SPL_WARN << "gprch of " << reply.address << ": backup frequency switch \"" << v.at(6)
                             << "\" is no number";
                    return;
                }
                channel->setBackupFrequency(value != 0);
                // Three cases follow: a slot without a frequency, a frequency with its slot, and
                // neither. In the last case, and when just one half of the slot is given, the
                // stored backup is not changed.
                if (v.at(7).trimmed().isEmpty()) {
                    // A backup named by a slot of the unit's table alone: the
                    // slot's frequency is taken once the table is read.
                    if (!v.at(8).trimmed().isEmpty() && !v.at(9).trimmed().isEmpty()) {
                        // The negative value marks a frequency still to be found.
                        // finishDeviceChain has it looked up through
                        // takeBackupFrequenciesFromTable, which is why the gprgr queries have to
                        // be asked before the closing gilog.
                        channel->setFrequencyBackup(-1.0);
                        channel->setGroupBackup(v.at(8).trimmed());
                        channel->setChannelBackup(v.at(9).trimmed());
                    }
                } else {
                    double mhz = 0;
                    if (!hzTextToMhz(v.at(7), &mhz)) {
                        SPL_TRACE << "gprch of " << reply.address << ": no backup frequency (\"" << v.at(7)
                                  << "\"); the AF meter is left as it was";
                        return;
                    }
                    channel->setFrequencyBackup(mhz);
                    channel->setGroupBackup(v.at(8).trimmed());
                    channel->setChannelBackup(v.at(9).trimmed());
                }
            }
            if (!readInt(v.at(10), &value)) {
                SPL_WARN << "gprch of " << reply.address << ": AF meter \"" << v.at(10) << "\" is no number";
                return;
            }
            channel->setAfMeter(value);
        });
        cc->getCHParameterSetting(ip, ch);
    }

    // gprcm
    SPL_TRACE << "requestDataFromDevice - gprcm";
    router->expect(ip, QStringLiteral("gprcm"), QString(), device, [device, smaller](const Reply &reply) {
        const QString antennaPower = reply.values.value(0);
        const QString brightness = reply.values.value(1);
        const QString rxLock = reply.values.value(2);
        const QString access = reply.values.value(3);
        SPL_TRACE << brightness << " - " << antennaPower << " - " << access;
        // value() gives an empty text for an index a short reply does not have, so each field can
        // be tested by itself. The order of the tests matters on failure: an unreadable user
        // access leaves the receiver lock unset as well, although antenna power and brightness are
        // stored.
        int value = 0;
        if (!readInt(antennaPower, &value)) {
            SPL_WARN << "gprcm of " << reply.address << ": antenna power \"" << antennaPower
                     << "\" is no number";
            return;
        }
        device->setAntenaPower(value);
        if (!readInt(brightness, &value)) {
            SPL_WARN << "gprcm of " << reply.address << ": display brightness \"" << brightness
                     << "\" is no number";
            return;
        }
        device->setDisplayBrightness(value);
        // The smaller series skips the user access, so whatever it sends in that place is neither
        // judged nor stored.
        if (!smaller) {
            if (!readInt(access, &value)) {
                SPL_WARN << "gprcm of " << reply.address << ": user access \"" << access << "\" is no number";
                return;
            }
            device->setUserAccess(value);
        }
        if (!readInt(rxLock, &value)) {
            SPL_WARN << "gprcm of " << reply.address << ": receiver lock \"" << rxLock << "\" is no number";
            return;
        }
        device->setReceiverLock(value);
    });
    cc->getCommonParameterSetting(ip);

    // gprrx
    SPL_TRACE << "requestDataFromDevice - gprrx";
    for (int c = 1; c <= channelCount; ++c) {
        const QString ch = QString::number(c);
        router->expect(ip, QStringLiteral("gprrx"), ch, device, [device](const Reply &reply) {
            Channel *channel = channelByRxText(device, reply.values.value(0));
            if (!channel)
                return;
            double mhz = 0;
            // The frequency is tested before the group and channel are touched, so the three
            // change together or not at all.
            if (!hzTextToMhz(reply.values.value(1), &mhz)) {
                SPL_WARN << "gprrx of " << reply.address << ": frequency \"" << reply.values.value(1)
                         << "\" is no frequency";
                return;
            }
            channel->setFrequency(mhz);
            const QString group = reply.values.value(2).trimmed();
            const QString groupChannel = reply.values.value(3).trimmed();
            // The marker for "no group" is turned into an empty text, and the same is done for the
            // channel, so the marker itself is not stored in the record.
            channel->setGroup(group == GROUP_CHANNEL_NONE ? QString() : group);
            channel->setChannel(groupChannel == GROUP_CHANNEL_NONE ? QString() : groupChannel);
        });
        cc->getReceivingParameterSetting(ip, ch);
    }

    // gprad
    SPL_TRACE << "requestDataFromDevice - gprad";
    for (int c = 1; c <= channelCount; ++c) {
        const QString ch = QString::number(c);
        router->expect(ip, QStringLiteral("gprad"), ch, device, [device, smaller](const Reply &reply) {
            const QString target = reply.values.value(0);
            const QString audioMix = reply.values.value(1).trimmed();
            const QString lineMix = reply.values.value(2).trimmed();
            const QString volume = reply.values.value(3);
            SPL_TRACE << "strIpAddress " << reply.address << " strTargetCH " << target << " strAudioMix "
                      << audioMix << " strLineMic " << lineMix << " strVolume " << volume;
            Channel *channel = channelByRxText(device, target);
            if (!channel)
                return;
            int v = 0;
            if (!DeviceValues::volume(volume, &v)) {
                SPL_WARN << "gprad of " << reply.address << ": volume \"" << volume << "\" is no volume";
                return;
            }
            // The scales differ by series. On the smaller one a volume step is one unit and 12
            // gives level 0; on the others a step is two units, so 30 gives 0 and 25 gives -10.
            const int level = smaller ? v - 12 : 2 * v - 60;
            SPL_TRACE << "tmp_OutReceiverLevel = " << level;
            channel->setReceiverLevel(level);
            if (smaller) {
                // The output type belongs to the channel but the mix-out to the whole device, so
                // with several channels the reply handled last decides it. A text other than "1",
                // or none, counts as 0.
                channel->setReceiverOutputType(lineMix == QLatin1String("1") ? 1 : 0);
                device->setMixOut(audioMix == QLatin1String("1") ? 1 : 0);
            }
        });
        cc->getAudioParameterSetting(ip, ch);
    }

    // gprtx
    SPL_TRACE << "requestDataFromDevice - gprtx";
    for (int c = 1; c <= channelCount; ++c) {
        const QString ch = QString::number(c);
        router->expect(ip, QStringLiteral("gprtx"), ch, device, [device, smaller](const Reply &reply) {
            const QList<QString> &v = reply.values;
            if (v.size() < 10) {
                SPL_WARN << "gprtx of " << reply.address << " has " << v.size() << " values, 10 expected";
                return;
            }
            Channel *channel = channelByRxText(device, v.at(0));
            if (!channel)
                return;
            int value = 0;
            if (!readInt(v.at(1), &value)) {
                SPL_WARN << "gprtx of " << reply.address << ": transmitter frequency \"" << v.at(1)
                         << "\" is no number";
                return;
            }
            // Stored as the whole number the device sent; unlike the frequency from gprrx it is
            // not converted to MHz here.
            channel->setFrequencyTX(value);
            if (!readInt(v.at(2), &value)) {
                SPL_WARN << "gprtx of " << reply.address << ": transmitter channel name \"" << v.at(2)
                         << "\" is no number";
                return;
            }
            channel->setChannelNameTX(value);
            if (!readInt(v.at(3), &value)) {
                SPL_WARN << "gprtx of " << reply.address << ": lock \"" << v.at(3) << "\" is no number";
                return;
            }
            channel->setLock(value);
            if (smaller) {
                if (!readInt(v.at(4), &value)) {
                    SPL_WARN << "gprtx of " << reply.address << ": mic/instrument \"" << v.at(4)
                             << "\" is no number";
                    return;
                }
                channel->setMicInstTx(value);
            } else {
                // The other receivers get a fixed 0, and their value at index 4 is not even looked
                // at, so odd text there cannot stop the fields that follow.
                channel->setMicInstTx(0);
            }
            // The remaining whole-number fields are read in table order, and the first unreadable
            // one ends the handler. With a bad battery value the RF power is already stored, while
            // gain, filter and sensitivity stay as they were. The size test above covers index 9,
            // the highest used.
            const struct
            {
                int index;
                const char *name;
                void (Channel::*setter)(int);
            } fields[] = {{5, "RF power", &Channel::setRfPower},
                          {6, "battery", &Channel::setBattery},
                          {7, "gain", &Channel::setGain},
                          {8, "high-pass filter", &Channel::setHpf},
                          {9, "sensitivity", &Channel::setSens}};
            for (const auto &field : fields) {
                if (!readInt(v.at(field.index), &value)) {
                    SPL_WARN << "gprtx of " << reply.address << ": " << field.name << " \""
                             << v.at(field.index) << "\" is no number";
                    return;
                }
                (channel->*field.setter)(value);
            }
        });
        cc->getTXSettingParameter(ip, ch);
    }

    // gprgr
    SPL_TRACE << "requestDataFromDevice - gprgr";
    // Emptied before the queries go out, so slots that the replies do not fill are not left with
    // values from an earlier reading.
    device->resetGroupChannel();
    const int groups = smaller ? Device::LarkGroupCount : Device::WrenGroupCount;
    const int perGroup = smaller ? 40 : 60;
    // A table frequency outside the unit's band is never offered nor stored:
    // the slot is left empty (a built-in model-band's ranges; others unchecked).
    const ModelBandRange *bandRange =
        findModelBandRange(modelBandKey(device->modelName(), device->bandName()));
    // The table row is captured by pointer in the handlers below and so has to outlive the
    // replies. A null row means the band has no built-in ranges, and its frequencies are stored
    // without a range test.
    for (int g = 1; g <= groups; ++g) {
        const QString group = QString::number(g);
        router->expect(ip, QStringLiteral("gprgr"), group, device,
                       [device, groups, perGroup, bandRange](const Reply &reply) {
                           const QList<QString> &v = reply.values;
                           if (v.size() < 5) {
                               SPL_WARN << "gprgr of " << reply.address << " has " << v.size() << " values";
                               return;
                           }
                           int groupNo = 0;
                           if (!readInt(v.at(0), &groupNo) || groupNo < 1 || groupNo > groups) {
                               SPL_WARN << "gprgr of " << reply.address << ": bad group " << v.at(0);
                               return;
                           }
                           SPL_TRACE << "groupNo " << groupNo;
                           int enable = 0;
                           if (!readInt(v.at(2), &enable)) {
                               SPL_WARN << "gprgr of " << reply.address << ": bad group switch " << v.at(2);
                               return;
                           }
                           SPL_TRACE << "tmp_GroupEnable " << enable;
                           // Groups count from 1 in the reply and from 0 in the record. The switch
                           // is stored before the channel count is judged, so it stays even if the
                           // rest of the reply is refused.
                           device->editValueEnable(groupNo - 1, enable == 1);
                           int count = 0;
                           // The limit is the group size of the series, 40 or 60. A higher count
                           // refuses the frequencies altogether instead of being cut to the limit.
                           if (!readInt(v.at(3), &count) || count < 0 || count > perGroup) {
                               SPL_WARN << "gprgr of " << reply.address << ": bad channel count " << v.at(3);
                               return;
                           }
                           SPL_TRACE << "groupCHNum " << count;
                           // Frequencies start at index 4: the value at index 4 of group 3 goes to
                           // group 2, slot 0 of the record. A reply shorter than its count fills
                           // just the slots it holds, and an unreadable frequency ends the loop
                           // with the earlier slots kept.
                           for (int i = 0; i < count && i + 4 < v.size(); ++i) {
                               double mhz = 0;
                               if (!hzTextToMhz(v.at(i + 4), &mhz)) {
                                   SPL_WARN << "gprgr of " << reply.address << ": bad frequency "
                                            << v.at(i + 4);
                                   return;
                               }
                               // Only frequencies above zero are compared with the band; a zero is
                               // passed on as it came. A refused one is stored as -1 and keeps its
                               // place, so the slots after it do not move up.
                               if (mhz > 0 && bandRange && !inRanges(bandRange->validRanges, mhz)) {
                                   SPL_TRACE << "gprgr of " << reply.address << ": group " << groupNo
                                             << " slot " << i + 1 << " holds " << mhz
                                             << " MHz, outside the unit's band; left empty";
                                   mhz = -1;
                               }
                               device->groupChannel()->addFirstValue(groupNo - 1, i, mhz);
                           }
                       });
        cc->getGroupParameterSetting(ip, group);
    }

    // garlv: only counted; live levels come from the notifications.
    SPL_TRACE << "requestDataFromDevice - garlv";
    for (int c = 1; c <= channelCount; ++c) {
        router->expect(ip, QStringLiteral("garlv"), QString(), device, [](const Reply &) {});
        cc->getLevel(ip, QString::number(c));
    }

    // gilog: the last reply of the chain.
    SPL_TRACE << "requestDataFromDevice - gilog";
    // Asked last, because its reply closes the chain. If it stays out, finishDeviceChain does not
    // run: the device is neither listed nor matched, and its record is released unless something
    // owns it.
    router->expect(
        ip, QStringLiteral("gilog"), QString(), device,
        [this, device, addToDetectedList, autoMatch](const Reply &reply) {
            device->setSyslogEnable(reply.values.value(0).trimmed() == QLatin1String("1"));
            finishDeviceChain(device, addToDetectedList, autoMatch);
        },
        [device] { Device::releaseIfUnowned(device); });
    cc->getLogSetting(ip);
}

void DataManager::finishDeviceChain(Device *device, bool addToDetectedList, bool autoMatch)
{
    // Done before the record is listed or offered below, so that whoever looks at it then finds
    // the backup frequencies already taken from the table.
    device->takeBackupFrequenciesFromTable();
    // A unit a walk test left locked, shown again (wherever it is now).
    settleOwedWalkTestUnlock(device);
    if (addToDetectedList && !m_detectedDeviceList->getDevices().contains(device))
        listFoundDevice(device);
    if (autoMatch) {
        // Without a unit of this MAC address the device is just listed, if that was asked for.
        // With one, three cases follow: linked at this address, its values are updated; linked at
        // another, offerMovedUnit asks there first; not linked, the match is offered.
        Device *unit = chkExistDeviceToAutoMatching(device->macAddress());
        // A unit is its MAC address and its model: a device of another model
        // that gives the same MAC address is a device of its own.
        if (unit &&
            unit->modelName().trimmed().compare(device->modelName().trimmed(), Qt::CaseInsensitive) != 0) {
            SPL_TRACE << "found device " << device->ipAddress() << " (" << device->modelName()
                      << ") gives the MAC address of unit " << unit->id() << " (" << unit->modelName()
                      << "): a device of its own";
            unit = nullptr;
        }
        if (unit) {
            const int typeNumber = unit->deviceType().toInt();
            // Compared without regard to case or surrounding blanks, so a difference in spelling
            // is not mistaken for a move.
            const bool sameAddress =
                unit->ipAddress().trimmed().toLower() == device->ipAddress().trimmed().toLower();
            if (unit->matchedStatus() && sameAddress) {
                updateMatchedDeviceAndNotify(device->id(), unit->id(), typeNumber);
            } else if (unit->matchedStatus()) {
                // Found under another address: the unit moved, or a second
                // device answers with its MAC address.
                offerMovedUnit(unit, device);
            } else {
                // A unit found under another address is offered to the user,
                // not merged. Gone from its old one, it decides no more in its
                // groups: muted where it shows now while another member plays.
                if (!sameAddress && (!unit->matchedStatus() || !unit->devicePowerStatus()))
                    muteMovedMultiPointMember(unit, device->ipAddress());
                // The signals carry ids and not pointers, so a receiver has to look the records up
                // itself.
                emit autoMatchAddDevice(device->id(), unit->id(), unit->deviceType());
                emit finishAddDeviceAutoList();
            }
        }
    }
    // Announced at the very end, after listing and matching, so a screen that reads the list on
    // this signal sees the new record.
    if (addToDetectedList)
        emit deviceOfUnmatchedDeviceDetectedChanged();
}

void DataManager::offerMovedUnit(Device *unit, Device *found)
{
    // The unit is asked at the address it is linked at. Answering there with
    // its own MAC address, it has not moved: two devices answer with one MAC
    // address, and the one found is left a device of its own, nothing of the
    // unit changed. Not answering there (or another device answering), it
    // moved, and linking it at its new address is offered.
    const QString unitAddress = unit->ipAddress().trimmed();
    // The later steps run when an answer or its absence is reported, and the found record may be
    // deleted by then. Its address, MAC address and id are therefore copied, while the unit is
    // watched through a QPointer.
    const QString foundAddress = found->ipAddress().trimmed();
    const QString mac = found->macAddress().trimmed();
    const int foundId = found->id();
    const QPointer<Device> unitRef(unit);
    // Used in three places: at once without a controller, when the old address stays silent, and
    // when another device answers there. A unit deleted in the meantime ends it without a signal.
    auto offer = [this, unitRef, foundId] {
        if (!unitRef)
            return;
        emit autoMatchAddDevice(foundId, unitRef->id(), unitRef->deviceType());
        emit finishAddDeviceAutoList();
    };
    if (!m_connectionController) {
        offer();
        return;
    }
    replyRouter()->expect(
        unitAddress, QStringLiteral("gnetw"), QString(), unit,
        [this, unitRef, offer, unitAddress, foundAddress, mac](const DeviceReplyRouter::Reply &reply) {
            if (!unitRef)
                return;
            const QString answered = macOfNetworkAnswer(reply.values);
            // An answer without a readable MAC address does not prove that the unit is still there
            // and is treated like an answer from a different device.
            if (answered.isEmpty() || isAnotherDevicesMac(mac, answered)) {
                offer();
                return;
            }
            SPL_TRACE << "two devices answer with the MAC address " << mac << ": " << unitAddress << " (unit "
                      << unitRef->id() << ") and " << foundAddress << "; " << foundAddress
                      << " is left a device of its own";
            // The user is told once for each pair of MAC address and found address, since the
            // chain may find the same device again and again. The same MAC address found at a
            // further address is reported anew.
            const QString told = mac.toLower() + QLatin1Char(' ') + foundAddress;
            if (m_toldSharedMacs.contains(told))
                return;
            m_toldSharedMacs.insert(told);
            emit devicesShareMacAddress(
                mac, unitAddress,
                QStringLiteral("%1 (ID %2)").arg(unitRef->modelName()).arg(unitRef->deviceID()),
                foundAddress);
        },
        offer);
    m_connectionController->sendOwnCommands(
        [this, &unitAddress] { m_connectionController->getNetworkSetting(unitAddress); });
}

void DataManager::listFoundDevice(Device *device)
{
    // Only the record it replaced can leave the list: no walk over every
    // listed record at each arrival.
    Device *replaced = m_detectedDeviceList->replaceOrAppendDevice(device);
    // A record with a parent is owned elsewhere, such as a linked found device, which belongs to
    // this object, so only one without a parent is given up for deletion.
    if (replaced && !replaced->parent())
        m_detectedDeviceList->deleteWhenUnlisted(replaced);
}

// The counterpart for found records that belong to this object. Null and records with another
// parent are ignored, so it can be called for each link without a test, as releaseProjectUnits
// does.
void DataManager::releaseLinkedFoundDevice(Device *found)
{
    // Linked, it left the found devices; the window may still list it.
    if (found && found->parent() == this)
        m_detectedDeviceList->deleteWhenUnlisted(found);
}

// ---- Replies for matched units ----------------------------------------------------------

void DataManager::requestNetworkSettingOfMatchedDevice(Device *unit)
{
    if (!unit || !m_connectionController)
        return;
    const QString ip = unit->ipAddress().trimmed();

    // Armed before the question is sent, so that the watch is in place when the connection fails
    // on this very query.
    armConnectionErrorWatch(unit);

    // No handler for silence is given, so a missing answer changes neither the link nor the
    // notification state here.
    replyRouter()->expect(ip, QStringLiteral("gnetw"), QString(), unit, [this, unit](const Reply &reply) {
        bool notification = false;
        // True means that the state could be read, not that notifications are on. A unit with
        // notifications switched off stores false and stays linked; an unreadable answer is what
        // ends the link.
        if (readNotificationState(unit, reply.values, &notification)) {
            SPL_TRACE << "updateMatchedDevice - gnetw OK, strNotificationAvailable = " << notification;
            unit->setRemoteNotification(notification);
        } else {
            SPL_WARN << "gnetw of " << reply.address
                     << ": no notification state; the unit is taken as not matched";
            // The order counts: the mutes are released while the unit is still marked as linked,
            // multiPointUnitAway runs once it no longer is, and the MAC address is emptied last,
            // so both calls still find it on the unit.
            releaseMultiPointMutesOf(unit);
            unit->setMatchedStatus(false);
            multiPointUnitAway(unit);
            unit->setMacAddress(QString());
        }
        // Sent for a good and for an unreadable answer alike, as both can change what a walk test
        // may use.
        emit walkTestNotificationChanged();
    });
    m_connectionController->sendOwnCommands([this, &ip] { m_connectionController->getNetworkSetting(ip); });
}
