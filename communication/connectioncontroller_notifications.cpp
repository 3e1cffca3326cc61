// Device notifications: UDP datagrams from the device's own address, and the
// notification and stream lines that arrive on the command connection.

#include "connectioncontroller.h"

#include "commandmodel.h"
#include "common/trace.h"

#include <QHash>

namespace {
using ListSignal = void (ConnectionController::*)(const QString &, const QList<QString> &);

// Maps the notifications whose values are passed on as one list, whatever their number, to their
// signals. A new notification of this kind needs only an entry here; one with separate arguments
// needs a branch in handleNotificationLine.
const QHash<QString, ListSignal> &listNotificationSignals()
{
    // Built once, on the first call, and kept for the life of the program, so the returned
    // reference stays valid.
    static const QHash<QString, ListSignal> table = {
        {QStringLiteral("narlv"), &ConnectionController::LevelChanged},
        {QStringLiteral("nstch"), &ConnectionController::CHStatusChanged},
        {QStringLiteral("nprch"), &ConnectionController::CHParameterSettingsChanged},
        {QStringLiteral("nschg"), &ConnectionController::ChargeStatusChanged},
        {QStringLiteral("naltm"), &ConnectionController::TemperatureWarningChanged},
    };
    return table;
}
} // namespace

void ConnectionController::onDatagram(const QString &ip, const QByteArray &data)
{
    // One datagram may hold several lines. They are handled in the order in which splitLines
    // returns them, and an overlong one does not stop the rest.
    int discarded = 0;
    const QList<QByteArray> lines = CommandModel::splitLines(data, &discarded);
    if (discarded > 0)
        SPL_TRACE << discarded << " overlong notification lines from " << ip << " dropped";
    for (const QByteArray &line : lines)
        handleNotificationLine(ip, line, Transport::Udp);
}

void ConnectionController::handleNotificationLine(const QString &ip, const QByteArray &line,
                                                  Transport transport)
{
    // The checks run from general to specific, and a line that fails one is dropped with a trace
    // and emits no signal.
    const CommandModel::Line n = CommandModel::parseLine(line);
    if (!n.valid || !CommandModel::isUnsolicitedWord(n.word)) {
        SPL_TRACE << "unknown notification from " << ip << " dropped, word \"" << n.word << "\"";
        return;
    }
    if (n.type != CommandModel::ReplyType::Answer || !n.wellFormed) {
        SPL_TRACE << "malformed " << n.word << " notification from " << ip << " dropped";
        return;
    }
    // The transport matters for this word alone; the other notifications are accepted from UDP and
    // from the command connection alike.
    if (n.word == QLatin1String("nspan") && transport != Transport::Tcp) {
        SPL_TRACE << "spectrum data from " << ip << " outside the command connection dropped";
        return;
    }
    // Emitted after the checks, so a dropped line does not count as a sign of life, and before the
    // specific signal. A word that passes the checks but has no branch below still emits this one.
    emit notificationHeard(ip);

    // A word that is not in the table yields a null member pointer, which is false here, and
    // control falls through to the branches below.
    if (const ListSignal signal = listNotificationSignals().value(n.word, nullptr)) {
        emit(this->*signal)(ip, n.values);
        return;
    }

    // Fixed-arity notifications: short ones are filled with empty texts.
    auto v = [&n](int i) {
        // QList::value returns an empty string for an index past the end, where at() would not be
        // allowed. An nbatt line with two values thus gives an empty third argument; surplus
        // values are ignored.
        return n.values.value(i);
    };
    const QString &word = n.word;
    if (word == QLatin1String("nmute")) {
        emit MuteStatusChanged(ip, v(0), v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8), v(9), v(10));
    } else if (word == QLatin1String("nbatt")) {
        emit BatteryStatusChanged(ip, v(0), v(1), v(2));
    } else if (word == QLatin1String("npwst")) {
        emit PowerStatusChanged(ip, v(0));
    } else if (word == QLatin1String("nrbot")) {
        emit RestartUpTriggered(ip, v(0), v(1));
    } else if (word == QLatin1String("nprad")) {
        emit AudioParameterSettingsChanged(ip, v(0), v(1), v(2), v(3));
    } else if (word == QLatin1String("nprcm")) {
        emit CommonParameterSettingsChanged(ip, v(0), v(1), v(2), v(3), v(4), v(5));
    } else if (word == QLatin1String("nbkmd")) {
        emit FrequencyBackupModeChanged(ip, v(0), v(1), v(2), v(3), v(4), v(5), v(6));
    } else if (word == QLatin1String("nprgr")) {
        // The first three values go out separately and the rest as the frequency list: five values
        // give two frequencies, three or fewer give an empty list.
        const QStringList frequencies = n.values.size() > 3 ? QStringList(n.values.mid(3)) : QStringList();
        emit GroupParameterSettingsChanged(ip, v(0), v(1), v(2), frequencies);
    } else if (word == QLatin1String("nprrx")) {
        emit ReceivingParameterSettingsChanged(ip, v(0), v(1), v(2), v(3));
    } else if (word == QLatin1String("nspan")) {
        emit responseRequestStartSpectrumAnalyzerData(ip, v(0), v(1), v(2), v(3));
    } else if (word == QLatin1String("nbwlk")) {
        emit responseRequestBodyWalkTestData(ip, v(0), v(1), v(2), v(3), v(4), v(5));
    }
}
