// The query, write and request operations of ConnectionController: each one
// queues one request on the device's command connection.

#include "connectioncontroller.h"

#include "commandrequests.h"
#include "common/constants.h"
#include "common/tracewarning.h"
#include "communicationmanager.h"

#include <cmath>

namespace {
// Builds the QString that send and the band check take from a plain literal. fromLatin1 maps one
// byte to one character, which is enough because the command words in this file are plain ASCII.
QString w(const char *word)
{
    return QString::fromLatin1(word);
}
} // namespace

// ---- Queries ----

void ConnectionController::getModelParameterInfo(const QString &ip)
{
    // With no third argument the word goes out without parameters of its own; the other queries
    // that take only an address work the same way.
    send(ip, w("gprmi"));
}

void ConnectionController::getNetworkSetting(const QString &ip)
{
    send(ip, w("gnetw"));
}

void ConnectionController::getCHStatus(const QString &ip)
{
    send(ip, w("gstch"));
}

void ConnectionController::getVersionInfo(const QString &ip)
{
    send(ip, w("gveri"));
}

void ConnectionController::getCHParameterSetting(const QString &ip, const QString &ch)
{
    // The channel text is trimmed so that stray blanks from the caller do not become part of the
    // parameter. It is not checked otherwise: an empty or non-numeric text is passed on as it is.
    send(ip, w("gprch"), {ch.trimmed()});
}

void ConnectionController::getCommonParameterSetting(const QString &ip)
{
    send(ip, w("gprcm"));
}

void ConnectionController::getReceivingParameterSetting(const QString &ip, const QString &ch)
{
    send(ip, w("gprrx"), {ch.trimmed()});
}

void ConnectionController::getAudioParameterSetting(const QString &ip, const QString &ch)
{
    send(ip, w("gprad"), {ch.trimmed()});
}

void ConnectionController::getTXSettingParameter(const QString &ip, const QString &ch)
{
    send(ip, w("gprtx"), {ch.trimmed()});
}

void ConnectionController::getGroupParameterSetting(const QString &ip, const QString &group)
{
    send(ip, w("gprgr"), {group.trimmed()});
}

void ConnectionController::getLevel(const QString &ip, const QString &ch)
{
    send(ip, w("garlv"), {ch.trimmed()});
}

void ConnectionController::getLogSetting(const QString &ip)
{
    send(ip, w("gilog"));
}

void ConnectionController::getChargerStatus(const QString &ip, int chargerNo, int second)
{
    // The two numbers become decimal text in this order, charger number first. Neither is
    // range-checked here.
    send(ip, w("gschg"), {QString::number(chargerNo), QString::number(second)});
}

void ConnectionController::getChargerLabelName(const QString &ip)
{
    send(ip, w("gnmlb"));
}

// ---- Parameter writes ----

void ConnectionController::changeCommonParameterSettings(const QString &ip, const QString &antennaPower,
                                                         const QString &brightness,
                                                         const QString &receiverLock, const QString &access)
{
    // The order inside the braces is the order of the parameters in the command, so it must not
    // follow a reordering of the function's arguments.
    send(ip, w("sprcm"), trimmed({antennaPower, brightness, receiverLock, access}));
}

// Only the frequency is checked before sending; receiver, group and channel pass unchecked. The
// patience is handed to send unchanged.
void ConnectionController::changeReceivingParametersSetting(const QString &ip, const QString &rx,
                                                            const QString &frequency, const QString &group,
                                                            const QString &channel,
                                                            const TcpChannel::Patience &patience)
{
    // The check has to come before send, because a refused write must not be queued as well. The
    // frequency text is read as whole Hz.
    if (refuseOutOfBand(ip, w("sprrx"), {frequency}))
        return;
    send(ip, w("sprrx"), trimmed({rx, frequency, group, channel}), patience);
}

void ConnectionController::changeCHParameterSetting(const QString &ip, const QList<QString> &params)
{
    // As given: the name is already quoted and padded by the caller.
    send(ip, w("sprch"), params);
}

void ConnectionController::changeAudioParameterSetting(const QString &ip, const QString &channel,
                                                       const QString &mix, const QString &line,
                                                       const QString &volume)
{
    send(ip, w("sprad"), trimmed({channel, mix, line, volume}));
}

void ConnectionController::changeTXSettingParameter(const QString &ip, const QList<QString> &params)
{
    // Passed on exactly as given, with no trimming and no check of the number of values, so the
    // caller must supply them complete and in order.
    send(ip, w("sprtx"), params);
}

// One frequency outside the band refuses the whole group write; no shortened list is sent. With
// five params, the values at index 3 and 4 are checked. With three or fewer, mid(3) is empty,
// nothing is checked and the write goes to send.
void ConnectionController::changeGroupParameterSetting(const QString &ip, const QList<QString> &params)
{
    // Group number, enable, slot count, then one frequency per slot.
    if (refuseOutOfBand(ip, w("sprgr"), params.mid(3)))
        return;
    send(ip, w("sprgr"), params);
}

void ConnectionController::changeChargerLabelName(const QString &ip, const QString &label)
{
    send(ip, w("snmlb"), {label.trimmed()});
}

void ConnectionController::changeLogSetting(const QString &ip, const QString &value)
{
    send(ip, w("silog"), {value.trimmed()});
}

// Takes 17 values, one fewer than the 18 that parseGnetw needs from a reply, so a reply cannot be
// written back value for value.
void ConnectionController::changeNetworkSetting(const QString &ip, const QString &v1, const QString &v2,
                                                const QString &v3, const QString &v4, const QString &v5,
                                                const QString &v6, const QString &v7, const QString &v8,
                                                const QString &v9, const QString &v10, const QString &v11,
                                                const QString &v12, const QString &v13, const QString &v14,
                                                const QString &v15, const QString &v16, const QString &v17)
{
    send(ip, w("snetw"),
         trimmed({v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12, v13, v14, v15, v16, v17}));
}

// Uses the same command word as changeNetworkSetting; the two writes differ only in the number of
// values, 18 here against 17 there. Calling the wrong one therefore shows up only in the parameter
// list.
void ConnectionController::changeNetworkSettingCharger(
    const QString &ip, const QString &v1, const QString &v2, const QString &v3, const QString &v4,
    const QString &v5, const QString &v6, const QString &v7, const QString &v8, const QString &v9,
    const QString &v10, const QString &v11, const QString &v12, const QString &v13, const QString &v14,
    const QString &v15, const QString &v16, const QString &v17, const QString &v18)
{
    send(ip, w("snetw"),
         trimmed({v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12, v13, v14, v15, v16, v17, v18}));
}

void ConnectionController::changeLevelNotify(const QString &ip, const QString &interval)
{
    send(ip, w("sitlv"), {interval.trimmed()});
}

// ---- Requests ----

void ConnectionController::requestRestartRequest(const QString &ip)
{
    send(ip, w("rrbot"));
}

void ConnectionController::requestIdentity(const QString &ip, const QList<QString> &params)
{
    // The list is sent as given, so any quoting or trimming is up to the caller.
    send(ip, w("rdflp"), params);
}

void ConnectionController::requestMute(const QString &ip, const QString &rx, const QString &p2,
                                       const QString &mute, const QString &p4)
{
    send(ip, w("rmute"), trimmed({rx, p2, mute, p4}));
}

void ConnectionController::requestUILock(const QString &ip, const QString &rx, const QString &lock)
{
    send(ip, w("ruloc"), trimmed({rx, lock}));
}

void ConnectionController::requestStartSpectrumAnalyzer(const QString &ip, const QString &rx,
                                                        const QString &startHz, const QString &endHz,
                                                        const QString &stepHz, const QString &onOff)
{
    send(ip, w("rspan"), trimmed({rx, startHz, endHz, stepHz, onOff}));
}

// ---- The band of a frequency write ----

bool ConnectionController::isOutsideBand(const QString &modelName, const QString &bandName,
                                         const QString &hzText)
{
    // Answers true only when the frequency is known to be outside. Whatever cannot be judged, such
    // as unreadable text or an unknown band, counts as not outside, so that the write still goes
    // to the device.
    bool ok = false;
    const qint64 hz = hzText.trimmed().toLongLong(&ok);
    // Empty text, "0", negative numbers and text with a decimal point such as "470.5" end here,
    // since toLongLong reads whole numbers only. An unused slot given as 0 therefore does not
    // block a group write.
    if (!ok || hz <= 0)
        return false;
    // The model and band names together select the entry; a null result means there are no limits
    // to compare with.
    const ModelBandRange *band = findModelBandRange(modelBandKey(modelName, bandName));
    if (!band)
        return false;
    for (const auto &range : band->validRanges) {
        // The limits are in MHz and the value is in Hz. Rounding matters because a product such as
        // 470.15 * 1e6 may fall just short of the whole number, and truncation would then shift
        // the limit by 1 Hz. Both ends belong to the range: for 470.15 to 480.0, 470150000 and
        // 480000000 are inside.
        if (hz >= std::llround(range.first * 1e6) && hz <= std::llround(range.second * 1e6))
            return false;
    }
    // Also reached when the band is known but has no ranges; then any positive frequency counts as
    // outside.
    return true;
}

bool ConnectionController::refuseOutOfBand(const QString &ip, const QString &word,
                                           const QList<QString> &hzTexts)
{
    // The device heard from last at the address is the one there now.
    DetectedDevice::DetectedDeviceDetail unit;
    // The pointer is tested before it is used, and latestDeviceByIP must succeed before unit is
    // read below. If a condition fails the result is false, and the caller goes on to send.
    if (!m_detectedDevice || !m_detectedDevice->latestDeviceByIP(ip, &unit) || m_shutDown)
        return false;
    for (const QString &hz : hzTexts) {
        if (isOutsideBand(unit.modelName, unit.bandName, hz)) {
            // The value is told to the caller as the unit would refuse it
            // (code 4); the trace says that it never left the program.
            SPL_WARN << ip.trimmed() << " " << word << " not sent: " << hz.trimmed()
                     << " Hz lies outside the band " << unit.modelName << "_" << unit.bandName;
            // The refusal is noted as a sent request only if refuseCommand returns true.
            if (m_communication->refuseCommand(ip, word, QStringLiteral("4")))
                m_requests->noteSent(ip.trimmed(), word);
            // True whatever refuseCommand returned: the caller must not send the write in either
            // case. The first bad frequency ends the loop, so one write causes at most one
            // refusal.
            return true;
        }
    }
    return false;
}
