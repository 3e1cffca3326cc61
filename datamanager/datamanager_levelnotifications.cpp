// Level and mute notifications: live monitor values, multipoint levels, the
// walk-test level dump and the level alerts.
//
// Notifications are taken only from matched units: the communication layer
// passes on a datagram only when its sender is the address of a unit whose
// notification receiver it opened.

#include "datamanager.h"

#include "devicevalues.h"
#include "linkedunit.h"
#include "walktestrecorder.h"

#include "common/constants.h"
#include "common/trace.h"
#include "common/tracewarning.h"
#include "coordination/usersettingfrequency.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/multipointlst.h"
#include "model/walktestresult.h"

namespace {
// Given to setupAlertLog in place of a number the alert does not have.
constexpr int NoNumber = 999999;
// Texts of one channel block of a level notification.
constexpr int LevelBlockSize = 29;
// The audio level at which the receiver reports an overload.
constexpr int AfOverloadLevel = 16;

using DeviceValues::readInt;
} // namespace

// The first text is the number of blocks, followed by 29 texts for each. A block is applied to its
// channel before the next one is read, so a bad block ends the message but leaves the earlier ones
// applied.
void DataManager::ApplyLevelChanged(const QString &strIpAddress, const QList<QString> &lstValues)
{
    Device *unit = unitNotifyingFrom(strIpAddress, AddressMatch::Exact);
    if (!unit)
        return;
    // It has a level interval of its own, to be set again should it restart.
    presenceOf(strIpAddress).levelsHeard = true;

    const WalkTestResult *walkTestRun = m_walkTest->currentResult();
    // An empty walk-test address matches nothing, not even a unit whose own address is empty.
    const bool walkTestUnit =
        !walkTestRun->ipAddress().trimmed().isEmpty() &&
        walkTestRun->ipAddress().trimmed().compare(unit->ipAddress().trimmed(), Qt::CaseInsensitive) == 0;
    const bool larger = unit->modelName() == MODEL_NAME_WREN_RX;

    int blocks = 0;
    readInt(lstValues.value(0), &blocks);
    for (int k = 0; k < blocks; ++k) {
        // Block 0 starts at text 1 and block 1 at text 30, so two blocks need 59 texts. The 64-bit
        // product keeps a very large count from overflowing before the size test.
        const qint64 b = 1 + qint64(LevelBlockSize) * k;
        if (lstValues.size() < b + LevelBlockSize) {
            SPL_TRACE << "level notification of " << strIpAddress << " ends before block " << k;
            break;
        }
        auto at = [&lstValues, b](int p) {
            return lstValues.at(int(b) + p);
        };

        // Indexes are the positions inside the block. Position 0 is the receiver text and 16, 27
        // and 28 are not read, so these stay 0.
        int p[LevelBlockSize] = {0};
        bool stop = false;
        for (int i = 1; i <= 7 && !stop; ++i) {
            if (!DeviceValues::level(at(i), &p[i])) {
                SPL_WARN << "level value " << i << " is not a usable number: " << at(i);
                stop = true;
            }
        }
        if (stop)
            break;
        const QString rx = at(0).trimmed();

        // The walk test records the levels of its own receiver only.
        int rxNumber = 0;
        // Done before the remaining values are read: the dump needs only positions 4 and 6, so it
        // gets them even if a later value ends the message or the unit has no such channel.
        if (walkTestUnit && readInt(rx, &rxNumber) && rxNumber == walkTestRun->rx())
            m_userSettingFrequency->appendWalkTestDump(p[4], p[6]);

        // What an unreadable value does depends on its position: 8, 9, 10, 11 and 14 count as 0,
        // 25 becomes -1, and the others end the whole message.
        for (int i = 8; i <= 28 && !stop; ++i) {
            if (i == 16 || i == 27 || i == 28)
                continue;
            if (readInt(at(i), &p[i]))
                continue;
            p[i] = 0;
            if (i == 8 || i == 9 || i == 10 || i == 14) {
                SPL_WARN << "mute indication " << i << " is not a number: " << at(i);
            } else if (i == 11) {
                // used without a check
            } else if (i == 25) {
                SPL_WARN << "battRemain is not a number: " << at(i);
                p[i] = -1;
            } else {
                SPL_WARN << "level value " << i << " is not a number: " << at(i);
                stop = true;
            }
        }
        if (stop)
            break;

        Channel *channel = unit->findChannelByRx(rx);
        if (!channel)
            continue;
        // The monitors copy the whole channel on each signal: one for the block.
        channel->holdLiveSignal();

        // Position 7 picks the antenna: 0 and 1 take positions 3 and 4, other values take 5 and 6.
        // With 2 there, 30 at position 5 and 55 at position 6 give meter 30 and rssi 55.
        const bool antennaA = p[7] == 0 || p[7] == 1;
        const int meter = antennaA ? p[3] : p[5];
        const int rssi = antennaA ? p[4] : p[6];
        channel->setRxValueA(p[3]);
        channel->setRxValueB(p[5]);
        channel->setSelectedRssi(meter);

        if (channel->mp() != 0)
            feedMultiPoint(unit, channel, rssi);

        int rxOfChannel = NoNumber;
        readInt(channel->rx(), &rxOfChannel);
        auto raise = [&](int level, int textIndex, int code, const QString &battery, const QString &rf) {
            setupAlertLog(level, unit->modelName(), QString::number(unit->deviceID()), rxOfChannel, NoNumber,
                          NoNumber, channel->channelName(), QString(), battery, rf, QString(), textIndex,
                          code);
        };

        if (p[18] != 0 && p[19] != 0) {
            // The stronger antenna is tested, not the selected one: with 20 and 45 the check gets
            // 45.
            const int strongest = qMax(p[4], p[6]);
            if (channel->checkLowRfSignalAlert(strongest)) {
                raise(0, 1, Alert::ALERT_LOW_RF_SIGNAL, QString(), QString::number(g_LowRFSignalThreshold));
                channel->setLowRfSignalAlertArmed(false);
            }
            // -1 stands for an unreadable battery value and must not be taken for a low one.
            if (p[25] != -1 && channel->checkLowBatteryAlert(p[25])) {
                raise(0, 0, Alert::ALERT_LOW_BATTERY, QString::number(g_LowBatteryThreshold), QString());
                channel->setLowBatteryAlertArmed(false);
            }
            // Told only on a change: last 0 and now 1 raises text 2, and a further 1 raises
            // nothing, because the last state is stored at the end of the block.
            if (p[17] == 1 && channel->lastTxMute() != 1)
                raise(0, 2, Alert::ALERT_TX_MUTE, QString(), QString());
            else if (p[17] == 0 && channel->lastTxMute() != 0)
                raise(0, 3, Alert::ALERT_TX_MUTE, QString(), QString());
        }

        // Levels 12, 16, 16 in a row raise one alert, at the first 16. The model decides whether
        // position 1 or 2 is watched.
        if (larger ? (p[1] == AfOverloadLevel && channel->lastAfLevelWren() != AfOverloadLevel)
                   : (p[2] == AfOverloadLevel && channel->lastAfLevelLark() != AfOverloadLevel))
            raise(1, 10, Alert::ALERT_AF_OVERLOAD, QString(), QString());

        const int audio = p[2] != 0 ? p[2] : p[1];
        bool muted = false;
        // A single 1 among positions 8 to 15 mutes the channel. The audio value then becomes 0,
        // while the last AF levels stored below keep what was received.
        for (int i = 8; i <= 15; ++i)
            muted = muted || p[i] == 1;
        channel->setAudioValue(muted ? 0 : audio);
        channel->setAudioMute(muted ? 1 : 0);

        channel->setBattRemain(p[25]);
        channel->setLiveGain(p[23]);
        channel->setLiveRfPower(p[22]);
        channel->setLiveHpf(p[21]);
        channel->setLiveLock(p[20]);
        channel->setBattType(p[24]);
        channel->setMicStatus(p[17]);
        channel->setToneEnable(p[18]);
        channel->setToneDataEnable(p[19]);
        channel->setAntSelected(p[7]);
        const bool afLevelChanged = channel->lastAfLevelLark() != p[2];
        channel->setLastAfLevelLark(p[2]);
        // releaseLiveSignal has to stay first in the condition: it ends the hold taken for this
        // block, and the other way round && would skip it whenever the level is unchanged.
        if (!channel->releaseLiveSignal() && afLevelChanged)
            emit channel->emitToMonitorChannels();
        // Stored last, since the alerts above compare with the values of the previous
        // notification.
        channel->setLastTxMute(p[17]);
        channel->setLastAfLevelWren(p[1]);
    }
    // Sent once per notification of a known unit, also when a bad block ended the loop early.
    emit walkTestItemChanged();
}

// Carries the mute states of one channel. Alerts come from comparing the new states with the last
// ones stored in the channel, so the setters must run after the comparisons.
void DataManager::applyMuteStatusChanged(const QString &strIpAddress, const QString &strCH,
                                         const QString &strAFSSquelth, const QString &strAFNSquelth,
                                         const QString &strAFTSquelth, const QString &strMicrocomputer,
                                         const QString &strRemote, const QString &strMonitorMode,
                                         const QString &strXLRMute, const QString &strDanteMute,
                                         const QString &strTXMute, const QString &strACCH)
{
    Q_UNUSED(strXLRMute)
    Q_UNUSED(strDanteMute)
    Q_UNUSED(strTXMute)
    SPL_TRACE << "applyMuteStatusChanged " << strIpAddress << " ch " << strCH;
    Device *unit = unitNotifyingFrom(strIpAddress, AddressMatch::Trimmed);
    if (!unit)
        return;
    SPL_TRACE << "unit " << unit->id() << " at " << unit->ipAddress();
    Channel *channel = nullptr;
    for (Channel *c : unit->getChannels()) {
        // Compared as text and untrimmed: "01" does not find the channel "1".
        if (c->rx() == strCH) {
            channel = c;
            break;
        }
    }
    if (!channel)
        return;
    SPL_TRACE << "channel rx " << channel->rx();

    auto value = [](const QString &text) {
        int v = 0;
        readInt(text, &v);
        return v;
    };
    const int s = value(strAFSSquelth);
    const int n = value(strAFNSquelth);
    const int t = value(strAFTSquelth);
    const int a = value(strACCH);
    const int m = value(strMicrocomputer);
    const int r = value(strRemote);
    const int o = value(strMonitorMode);

    int rxNumber = NoNumber;
    readInt(channel->rx(), &rxNumber);
    auto raise = [&](int textIndex) {
        setupAlertLog(0, unit->modelName(), QString::number(unit->deviceID()), rxNumber, NoNumber, NoNumber,
                      channel->channelName(), QString(), QString(), QString(), QString(), textIndex,
                      Alert::ALERT_RX_MUTE);
    };

    if (unit->modelName() == MODEL_NAME_LARK_RX) {
        // Only the steps from 0 to 1 and from 1 to 0 are told; with another last value nothing is
        // raised and the new state is just stored.
        if (a == 1 && channel->lastRxMute() == 0)
            raise(4);
        else if (a == 0 && channel->lastRxMute() == 1)
            raise(23);
        channel->setLastRxMute(a);
    }
    if (unit->modelName() == MODEL_NAME_WREN_RX) {
        const int lastS = channel->lastSquelchMuteS();
        const int lastN = channel->lastSquelchMuteN();
        const int lastT = channel->lastSquelchMuteT();
        // The three squelch states count as one mute. From all 0, s = 1 raises text 4; s back to 0
        // with n = 1 raises nothing; all 0 again raises text 23.
        if ((n == 1 || s == 1 || t == 1) && lastN == 0 && lastS == 0 && lastT == 0)
            raise(4);
        if (n == 0 && s == 0 && t == 0 && (lastN != 0 || lastS != 0 || lastT != 0))
            raise(23);
        if (o == 1 && channel->lastMonitorModeMute() == 0)
            raise(7);
        channel->setLastSquelchMuteS(s);
        channel->setLastSquelchMuteN(n);
        channel->setLastSquelchMuteT(t);
        channel->setLastMonitorModeMute(o);
    }
    // Tested for all models. Texts 5 and 6 are raised on the step from 0 to 1; the way back is
    // stored but not told.
    if (m == 1 && channel->lastBusyMute() == 0)
        raise(5);
    if (r == 1 && channel->lastRemoteMute() == 0)
        raise(6);
    channel->setLastBusyMute(m);
    channel->setLastRemoteMute(r);
}

void DataManager::executeApplyLevelChangedWithRssiAndMultiPoint(int mpCode, int level)
{
    Q_UNUSED(mpCode)
    Q_UNUSED(level)
}
