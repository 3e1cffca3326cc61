/*
 * Turns the lines, time-outs and socket errors of the command connections into the controller's
 * signals, and keeps notes of sent commands so that a failure is told per request. A command goes
 * through send to the communication manager and is then noted in CommandRequests. A line that
 * answers a command goes to handleReply, which sorts it by query or write and by ACK, NAK or
 * values, and hands it to emitResult or emitAnswer to find the signal for the word. The notes must
 * match the connection's queue, so code that drops queued commands drops their notes too.
 */
#include "connectioncontroller.h"

#include "commandmodel.h"
#include "commandrequests.h"
#include "common/tracewarning.h"
#include "communicationmanager.h"
#include "devicereplyrouter.h"
#include "discoverycontroller.h"
#include "notificationmanager.h"
#include "tcpchannel.h"

#include <QCoreApplication>
#include <QHash>

namespace {
// Serves the trace in onResponseTimeout only; the signal itself carries the plain number.
const char *timeoutReasonText(int reason)
{
    switch (reason) {
    case TcpChannel::NoReply:
        return "no reply";
    case TcpChannel::ConnectFailed:
        return "no connection";
    case TcpChannel::ConnectionLost:
        return "connection lost";
    default:
        return "unknown reason";
    }
}

using ResultSignal = void (ConnectionController::*)(const QString &, bool, const QString &);
using ListSignal = void (ConnectionController::*)(const QString &, const QList<QString> &);

// Maps the word of a write or request to the signal that tells its outcome. The table is built on
// the first call and shared afterwards. A word without an entry gives no result signal in
// emitResult, so a new write needs its line here.
const QHash<QString, ResultSignal> &resultSignals()
{
    static const QHash<QString, ResultSignal> table = {
        {QStringLiteral("sprcm"), &ConnectionController::responseChangeCommonParameterSettings},
        {QStringLiteral("sprrx"), &ConnectionController::responseChangeReceivingParametersSetting},
        {QStringLiteral("sprch"), &ConnectionController::responseChangeCHParameterSetting},
        {QStringLiteral("sprad"), &ConnectionController::responseChangeAudioParameterSetting},
        {QStringLiteral("sprtx"), &ConnectionController::responseChangeTXSettingParameter},
        {QStringLiteral("sprgr"), &ConnectionController::responseChangeGroupParameterSetting},
        {QStringLiteral("snmlb"), &ConnectionController::responseChangeChargerLabelName},
        {QStringLiteral("silog"), &ConnectionController::responseChangeLogSetting},
        {QStringLiteral("snetw"), &ConnectionController::responseChangeNetworkSetting},
        {QStringLiteral("sitlv"), &ConnectionController::responseChangeLevelNotify},
        {QStringLiteral("rrbot"), &ConnectionController::responseRequestRestartRequest},
        {QStringLiteral("rdflp"), &ConnectionController::responseRequestIdentity},
        {QStringLiteral("rmute"), &ConnectionController::responseRequestMute},
        {QStringLiteral("ruloc"), &ConnectionController::responseRequestUILock},
        {QStringLiteral("rspan"), &ConnectionController::responseRequestStartSpectrumAnalyzer},
    };
    return table;
}

// Queries whose answer is passed on as the whole value list.
const QHash<QString, ListSignal> &listAnswerSignals()
{
    // The signals here share one signature, address and value list. Queries whose signals take
    // separate texts (gprcm, gprrx, gprad, gilog) cannot stand in this table and are handled by
    // name in emitAnswer.
    static const QHash<QString, ListSignal> table = {
        {QStringLiteral("gprmi"), &ConnectionController::responseGetModelParameterInfo},
        {QStringLiteral("gnetw"), &ConnectionController::responseGetNetworkSetting},
        {QStringLiteral("gstch"), &ConnectionController::responseGetCHStatus},
        {QStringLiteral("gveri"), &ConnectionController::responseGetVersionInfo},
        {QStringLiteral("gprch"), &ConnectionController::responseGetCHParameterSetting},
        {QStringLiteral("gprtx"), &ConnectionController::responseGetTXSettingParameter},
        {QStringLiteral("gprgr"), &ConnectionController::responseGetGroupParameterSetting},
        {QStringLiteral("garlv"), &ConnectionController::responseGetLevel},
        {QStringLiteral("gschg"), &ConnectionController::responseGetChargerStatus},
        {QStringLiteral("gnmlb"), &ConnectionController::responseGetChargerLabelName},
    };
    return table;
}

// The set has a gap: 91 is not a busy code, so a NAK 91 to a write takes the refusal path and
// gives the result signal and deviceError(0) instead of deviceBusy.
bool isBusyCode(int code)
{
    return code == 90 || code == 92 || code == 93;
}

// Signals with these argument types can be delivered through a queued connection only when the
// types are known to Qt's meta-type system.
void registerTypes()
{
    // The static initialiser makes the registration run once, however many controllers are
    // created.
    static const bool done = [] {
        qRegisterMetaType<QList<QString>>("QList<QString>");
        qRegisterMetaType<DetectedDevice::DetectedDeviceDetail>("DetectedDevice::DetectedDeviceDetail");
        qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
        return true;
    }();
    Q_UNUSED(done)
}
} // namespace

ConnectionController::ConnectionController(DetectedDevice *detectedDevice, QObject *parent)
    : QObject(parent)
    , m_detectedDevice(detectedDevice)
{
    registerTypes();
    // From here on the list is not null, which the discovery controller is then built with. The
    // private list is a child and goes with the controller; a list that was passed in is not taken
    // over.
    if (!m_detectedDevice) {
        SPL_TRACE << "no detected-device list given, using a private one";
        m_detectedDevice = new DetectedDevice(this);
    }

    m_communication = new CommunicationManager(this);
    m_notifications = new NotificationManager(this);
    m_discovery = new DiscoveryController(m_detectedDevice, this);
    m_replyRouter = new DeviceReplyRouter(this);
    m_replyRouter->setController(this);
    m_requests = new CommandRequests(this);

    connect(m_communication, &CommunicationManager::lineReceived, this,
            &ConnectionController::onLineReceived);
    connect(m_communication, &CommunicationManager::responseTimeout, this,
            &ConnectionController::onResponseTimeout);
    connect(m_communication, &CommunicationManager::connected, this, &ConnectionController::tcpConnected);
    connect(m_communication, &CommunicationManager::socketError, this, &ConnectionController::onSocketError);
    connect(m_notifications, &NotificationManager::datagramReceived, this, &ConnectionController::onDatagram);
    connect(m_discovery, &DiscoveryController::onlineDeviceUpdate, this,
            &ConnectionController::onlineDeviceUpdate);
    connect(m_discovery, &DiscoveryController::onlineDeviceRemove, this,
            &ConnectionController::onlineDeviceRemove);
    connect(m_discovery, &DiscoveryController::foundDeviceLimitReached, this,
            &ConnectionController::foundDeviceLimitReached);

    // The threads end when the application quits, even if the controller is destroyed later; the
    // destructor's own call then returns at once.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &ConnectionController::shutdown);

    // Discovery starts last, after its signals are connected, so that no unit it reports is
    // missed.
    m_discovery->start();
}

// Shutting down here, in the destructor body, matters: the managers are child objects, which
// QObject deletes only afterwards, so they still exist for the calls.
ConnectionController::~ConnectionController()
{
    shutdown();
}

void ConnectionController::shutdown()
{
    // The second flag covers the time while aboutToShutDown is being handled. Its receivers may
    // run an event loop, in which another call can arrive; that call must neither emit again nor
    // close the connections under them.
    if (m_shutDown || m_shutDownTold)
        return;
    m_shutDownTold = true;
    emit aboutToShutDown();
    // Set only after the signal has returned, because send drops commands silently once this is
    // true and the receivers still have commands to send.
    m_shutDown = true;
    m_discovery->stop();
    m_communication->shutdown();
    m_notifications->shutdown();
}

// ---- Connections ----

void ConnectionController::addNewDevice(const QString &ip, const QString &multicastAddress,
                                        const QString &multicastPort)
{
    giveOwnThread(ip);
    m_notifications->addNewDevice(ip, multicastAddress, multicastPort);
}

void ConnectionController::giveOwnThread(const QString &ip)
{
    m_communication->giveOwnThread(ip);
}

void ConnectionController::removeConnectToDevice(const QString &ip)
{
    // The connection's queue goes silently: nothing will answer what it held.
    m_replyRouter->dropAddress(ip);
    // Without this the notes of commands that went with the queue would still count as pending
    // when the address is used again. The notes are kept under the trimmed address, as in send.
    m_requests->dropAddress(ip.trimmed());
    m_communication->removeDevice(ip);
    m_notifications->removeDevice(ip);
}

void ConnectionController::changeMulticastSetting(const QString &ip, const QString &oldGroup,
                                                  const QString &newGroup, const QString &port)
{
    Q_UNUSED(oldGroup)
    m_notifications->changeMulticastSetting(ip, newGroup, port);
}

// ---- Sending ----

void ConnectionController::sendOwnCommands(const std::function<void()> &queue)
{
    // A depth instead of a flag lets calls nest: the inner call takes it from 2 back to 1, and the
    // rest of the outer one still counts as the program's own. The depth is read when send runs,
    // so a command that queue defers to the event loop is not covered.
    ++m_ownCommandDepth;
    queue();
    --m_ownCommandDepth;
}

quint64 ConnectionController::nextCommandNumber(const QString &ip) const
{
    return m_requests->nextNumber(ip.trimmed());
}

void ConnectionController::send(const QString &ip, const QString &word, const QList<QString> &values,
                                const TcpChannel::Patience &patience)
{
    if (m_shutDown)
        return;
    // A word the manager turns down is not noted, since no reply would come for it and the
    // numbering would run ahead of the queue.
    if (m_communication->sendCommand(ip, word, values, patience))
        m_requests->noteSent(ip.trimmed(), word, m_ownCommandDepth > 0);
}

// Empty values stay in the list, so each parameter keeps its position.
QList<QString> ConnectionController::trimmed(const QList<QString> &values)
{
    QList<QString> result;
    result.reserve(values.size());
    for (const QString &v : values)
        result.append(v.trimmed());
    return result;
}

// ---- Replies ----

void ConnectionController::onLineReceived(const QString &ip, const QString &word, const QByteArray &line,
                                          bool refusedHere)
{
    if (word.isEmpty())
        handleNotificationLine(ip, line, Transport::Tcp);
    else
        handleReply(ip, word, line, refusedHere);
}

void ConnectionController::onResponseTimeout(const QString &ip, const QString &word, int reason, int dropped)
{
    const QString address = ip.trimmed();
    // Only the commands the connection dropped: one queued after the drop,
    // before this report came, is still on its way and fails on its own.
    const bool failsRequest = m_requests->dropAddress(address, dropped);
    // A unit silent on what the program sent on its own is only offline.
    if (failsRequest)
        SPL_WARN << address << " did not answer " << word << " (" << timeoutReasonText(reason)
                 << "): the request failed";
    // The first pending number is read after the drop above. With commands 5, 6 and 7 pending and
    // two dropped, receivers get 7 as the oldest one still on its way.
    emit tcpResponseTimeout(ip, word, reason, failsRequest, m_requests->firstPendingNumber(address));
}

// Reports the error and leaves the notes alone; pending commands are failed by onResponseTimeout.
void ConnectionController::onSocketError(const QString &ip, QAbstractSocket::SocketError error)
{
    SPL_TRACE << "socket error " << int(error) << " on " << ip;
    emit reponseToTCPError(error, ip);
}

// Each path through here calls noteReply exactly once, directly or through tellError, so that one
// reply settles one noted command. A new branch must do the same.
void ConnectionController::handleReply(const QString &ip, const QString &word, const QByteArray &line,
                                       bool refusedHere)
{
    emit commandAnswered(ip);
    const CommandModel::Line reply = CommandModel::parseLine(line);
    const bool isQuery = CommandModel::kindOf(word) == CommandModel::Kind::Get;
    // A request refused by several of its commands is told once.
    auto tellError = [this, &ip, &word](int code) {
        if (m_requests->noteReply(ip, word, true))
            emit deviceError(code);
        else
            SPL_TRACE << "refusal of " << word << " by " << ip << " already told with its request";
    };

    if (reply.type == CommandModel::ReplyType::Nak) {
        bool numeric = false;
        // A code that is no number leaves numeric false, so it cannot pass for a busy code.
        const int code = reply.nakCode.toInt(&numeric);
        if (numeric && isBusyCode(code)) {
            SPL_TRACE << ip << " busy (" << reply.nakCode << ") on " << word;
            m_requests->noteReply(ip, word, false);
            emit commandUnanswered(ip, word, reply.nakCode);
            emit deviceBusy();
            return;
        }
        if (refusedHere) // traced where it was refused (refuseOutOfBand)
            SPL_TRACE << word << " for " << ip << " answered here with code \"" << reply.nakCode << "\"";
        else
            SPL_WARN << ip << " refused " << word << " with code \"" << reply.nakCode << "\"";
        // The result or commandUnanswered goes out for each refused command, before tellError
        // decides whether the user is told.
        if (isQuery)
            emit commandUnanswered(ip, word, reply.nakCode);
        else
            emitResult(ip, word, false, reply.nakCode);
        // Only code 4 keeps its number: "4" gives deviceError(4), while "12", an empty code or a
        // text gives deviceError(0). The full code has already gone out with the signal above.
        tellError(numeric && code == 4 ? 4 : 0);
        return;
    }

    if (reply.type == CommandModel::ReplyType::Ack) {
        // An ACK carries no values, so for a query it counts as a failure, with an empty code.
        if (isQuery) {
            SPL_TRACE << ip << " acknowledged the query " << word << " without values";
            emit commandUnanswered(ip, word, QString());
            tellError(0);
            return;
        }
        m_requests->noteReply(ip, word, false);
        emitResult(ip, word, true, QString());
        return;
    }

    if (isQuery) {
        // Unbalanced quotes are only traced; the values that were parsed are still passed on, so
        // receivers must check them.
        if (!reply.wellFormed)
            SPL_TRACE << ip << " sent a malformed " << word << " answer (unbalanced quotes)";
        m_requests->noteReply(ip, word, false);
        emitAnswer(ip, word, reply.values);
        return;
    }
    // A write answered with plain values counts as failed, with an empty code because the unit
    // gave none.
    SPL_TRACE << ip << " answered " << word << " with neither ACK nor NAK";
    emitResult(ip, word, false, QString());
    tellError(0);
}

void ConnectionController::emitResult(const QString &ip, const QString &word, bool success,
                                      const QString &code)
{
    const ResultSignal signal = resultSignals().value(word, nullptr);
    if (signal)
        emit(this->*signal)(ip, success, code);
}

void ConnectionController::emitAnswer(const QString &ip, const QString &word, const QList<QString> &values)
{
    if (const ListSignal signal = listAnswerSignals().value(word, nullptr)) {
        emit(this->*signal)(ip, values);
        return;
    }
    // Fixed-arity answers: short ones are filled with empty texts.
    auto v = [&values](int i) {
        // An index past the end gives an empty text: a gprad answer of two values fills v(0) and
        // v(1) and leaves v(2) and v(3) empty. Values beyond those read are ignored.
        return values.value(i);
    };
    // A query word found neither in the table nor in this chain ends without a signal, so a new
    // query needs a place in one of them.
    if (word == QLatin1String("gprcm"))
        emit responseGetCommonParameterSetting(ip, v(0), v(1), v(2), v(3));
    else if (word == QLatin1String("gprrx"))
        emit responseGetReceivingParameterSetting(ip, v(0), v(1), v(2), v(3));
    else if (word == QLatin1String("gprad"))
        emit responseGetAudioParameterSetting(ip, v(0), v(1), v(2), v(3));
    else if (word == QLatin1String("gilog"))
        emit responseGetLogSetting(ip, v(0));
}
