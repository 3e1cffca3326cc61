/*
 * Emulates one network audio unit on an IPv4 loopback address, with line commands over TCP,
 * notifications over UDP, SSDP search and announcements, and a UPnP description over HTTP. A
 * command travels from onCommandReadyRead through handleLine, where it is recorded and perhaps
 * queued for latency, to answerLine, which applies faults and asks m_state for the reply, and then
 * to carryOut, which sends notifications and starts timers. bindAll creates the sockets and
 * closeAll removes them; start, stop, moveTo and the end of a reboot are built on that pair.
 * m_dark and m_silent keep the sockets open but leave commands and searches unanswered, while
 * m_rebooting turns new command connections away. Everything runs from the event loop by signals
 * and timers, so a connection can vanish between two steps and is looked up in m_connections
 * again.
 */
#include "emulateddevice.h"

#include <QDateTime>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTime>
#include <QTimer>
#include <QUdpSocket>

namespace {

const char *const kDefaultSearchTarget = "urn:schemas-brennick-com:device:WirelessAudioDevice:1";
// Limit for the unfinished tail of a connection's input. It is tested after the complete lines
// have been taken out, so many short lines arriving together do not count against it.
constexpr int kMaxLineBytes = 64 * 1024;

// Takes the first interface flagged as loopback, whatever its name, and tries the name lo when
// none carries the flag. If that fails too the result is an invalid interface.
QNetworkInterface loopbackInterface()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        if (iface.flags().testFlag(QNetworkInterface::IsLoopBack))
            return iface;
    }
    return QNetworkInterface::interfaceFromName(QStringLiteral("lo"));
}

// The name must be passed in lower case, since only the name found in the line is lowered. The
// split is at the first colon, so "ST: ssdp:all" yields "ssdp:all", and trimming also removes the
// carriage return left by a split on line feeds. The first matching line wins; no match gives a
// null string.
QString headerValue(const QList<QByteArray> &lines, const QByteArray &name)
{
    for (const QByteArray &line : lines) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name)
            return QString::fromUtf8(line.mid(colon + 1).trimmed());
    }
    return QString();
}

} // namespace

// m_state and m_random are built from m_config, so m_config has to stay declared before them in
// the class. Mixing the address into the seed gives units that share a seed different random
// sequences, while the same seed and address repeat the same one.
EmulatedDevice::EmulatedDevice(const EmulatorConfig &config, QObject *parent)
    : QObject(parent)
    , m_config(config.withIdentity())
    , m_state(m_config)
    , m_random(m_config.seed ^ QHostAddress(m_config.address).toIPv4Address())
{
    m_clock.start();
    if (m_config.searchTarget.isEmpty())
        m_config.searchTarget = QString::fromLatin1(kDefaultSearchTarget);
    m_udn = m_config.udn;
}

EmulatedDevice::~EmulatedDevice()
{
    // Connection objects have no QObject parent, so they must be freed here by hand. It also has
    // to happen while this object is still whole, because deleting the sockets triggers slots and
    // lambdas that use it.
    closeAll();
}

bool EmulatedDevice::isLoopback(const QString &address)
{
    const QHostAddress host(address);
    return host.protocol() == QAbstractSocket::IPv4Protocol && host.isLoopback();
}

// Covers three cases: a dark unit still has its sockets and only wakes up, a started one reports
// success unchanged, and a stopped one binds everything. On failure nothing stays open and the
// reason is kept in m_lastError as well as in the optional error.
bool EmulatedDevice::start(QString *error)
{
    if (m_dark) {
        // Power is back: the connections it held are gone (the peer's next
        // segment is reset), the level interval forgotten.
        m_dark = false;
        dropConnections();
        if (m_config.notifyChanges)
            sendUnitNotification(QStringLiteral("npwst"), {QStringLiteral("1")});
        return true;
    }
    if (m_started)
        return true;
    QString reason;
    if (!bindAll(&reason)) {
        m_lastError = reason;
        if (error)
            *error = reason;
        return false;
    }
    m_lastError.clear();
    m_started = true;
    // The stream survives stop and start, as closeAll does not clear it, so the costly compression
    // runs once per object.
    if (m_config.description == EmulatorDescription::Deflate && m_deflatedBody.isEmpty()) {
        // Made once, up front: the document padded with blanks to the huge
        // size, as a zlib stream without Qt's length prefix.
        QByteArray inflated = descriptionDocument();
        // The padding is capped at 512 MiB, which also keeps the size within the int that is
        // passed on.
        inflated.append(QByteArray(int(qMin<qint64>(m_config.hugeBodyBytes, 512LL * 1024 * 1024)), ' '));
        m_deflatedBody = qCompress(inflated, 9).mid(4);
    }
    if (m_config.notifyChanges)
        sendUnitNotification(QStringLiteral("npwst"), {QStringLiteral("1")});
    return true;
}

// Ends darkness as well, so the next start binds afresh instead of waking up. The volatile state
// in m_state is left alone here; powerOff clears it separately.
void EmulatedDevice::stop()
{
    closeAll();
    m_started = false;
    m_dark = false;
}

// Works in one of two ways. In Unanswered mode the sockets and connections stay open and the unit
// merely goes dark; otherwise it may announce the switch-off and then closes everything.
void EmulatedDevice::powerOff()
{
    if (m_config.offMode == EmulatorOffMode::Unanswered) {
        if (!m_started || m_dark)
            return;
        // Its sockets stay where they are, as the network sees a unit
        // without power: nothing answers, nothing is sent.
        m_dark = true;
        delete m_levelTimer;
        m_levelTimer = nullptr;
        // Spectrum and walk timers belong to each connection and would go on firing for a unit
        // without power. The connections themselves stay until start wakes the unit and drops
        // them.
        for (Connection *connection : qAsConst(m_connections)) {
            delete connection->spectrumTimer;
            connection->spectrumTimer = nullptr;
            connection->sweeps.clear();
            delete connection->walkTimer;
            connection->walkTimer = nullptr;
        }
        // m_answerTimer may still be running; when it fires it finds an empty queue and does
        // nothing. The same holds for m_heldTimer and the held datagram.
        m_pendingAnswers.clear();
        m_heldDatagram.clear();
        m_state.forgetVolatileState();
        return;
    }
    if (m_config.notifyChanges && speaks()) {
        sendUnitNotification(QStringLiteral("npwst"), {QStringLiteral("0")});
        // The power notification may itself have been held back for reordering. It has to leave
        // now, because stop deletes the sending socket and clears the held datagram.
        flushHeldDatagram();
    }
    stop();
    m_state.forgetVolatileState();
}

// Reboot without a command asking for it. The guard keeps a second reboot from starting while one
// is running, which would schedule finishReboot twice.
void EmulatedDevice::rebootNow()
{
    if (!m_started || m_dark || m_rebooting)
        return;
    m_state.forgetVolatileState();
    reboot();
}

// Also brings up a unit that was not started, since changeAddress binds all sockets; m_started is
// set to match. On success reason stays empty, which clears m_lastError.
bool EmulatedDevice::moveTo(const QString &newAddress, QString *error)
{
    QString reason;
    m_state.forgetVolatileState();
    const bool moved = changeAddress(newAddress, &reason);
    m_lastError = reason;
    if (error)
        *error = reason;
    if (moved)
        m_started = true;
    return moved;
}

// Creates fresh sockets without looking at the old pointers, so it may only run when closeAll has
// emptied them or nothing was ever opened. Any failure goes through fail, which closes what was
// opened so far.
bool EmulatedDevice::bindAll(QString *error)
{
    // The caller builds the text before fail runs, so it can still read errorString from a socket
    // that closeAll is about to delete.
    auto fail = [&](const QString &text) {
        if (error)
            *error = text;
        closeAll();
        return false;
    };
    if (!isLoopback(m_config.address))
        return fail(QStringLiteral("not a loopback address: ") + m_config.address);
    const QHostAddress host(m_config.address);

    m_commandServer = new QTcpServer(this);
    connect(m_commandServer, &QTcpServer::newConnection, this, &EmulatedDevice::onNewCommandConnection);
    // While connections are refused the server object exists without listening, so the port
    // rejects peers and setRefuseConnections can start it later without a rebind.
    if (!m_refuse && !m_commandServer->listen(host, m_config.commandPort))
        return fail(QStringLiteral("command server: ") + m_commandServer->errorString());
    if (m_commandServer->isListening())
        m_config.commandPort = m_commandServer->serverPort(); // kept when the address changes

    m_sendSocket = new QUdpSocket(this);
    // Port 0 lets the system choose the source port. Binding to the unit's own address makes its
    // datagrams carry that address as their sender.
    if (!m_sendSocket->bind(host, 0))
        return fail(QStringLiteral("udp sender: ") + m_sendSocket->errorString());
    prepareUdpSender(m_sendSocket);

    // With SSDP off there is no description server either, and httpPort and ssdpPort both report
    // 0.
    if (m_config.ssdpMode != EmulatorSsdpMode::Off) {
        m_httpServer = new QTcpServer(this);
        connect(m_httpServer, &QTcpServer::newConnection, this, &EmulatedDevice::onNewHttpConnection);
        if (!m_httpServer->listen(host, m_config.httpPort))
            return fail(QStringLiteral("description server: ") + m_httpServer->errorString());

        m_ssdpSocket = new QUdpSocket(this);
        connect(m_ssdpSocket, &QUdpSocket::readyRead, this, &EmulatedDevice::onSsdpReadyRead);
        if (m_config.ssdpMode == EmulatorSsdpMode::Multicast) {
            // Multicast is received on the wildcard address, and the sharing flags let several
            // sockets on this machine use the same SSDP port at once.
            if (!m_ssdpSocket->bind(QHostAddress::AnyIPv4, m_config.ssdpPort,
                                    QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
                return fail(QStringLiteral("ssdp: ") + m_ssdpSocket->errorString());
            if (!m_ssdpSocket->joinMulticastGroup(QHostAddress(QStringLiteral("239.255.255.250")),
                                                  loopbackInterface()))
                return fail(QStringLiteral("ssdp join: ") + m_ssdpSocket->errorString());
        } else if (!m_ssdpSocket->bind(host, m_config.ssdpPort)) {
            return fail(QStringLiteral("ssdp: ") + m_ssdpSocket->errorString());
        } else {
            // A configured port of 0 is replaced by the one the system chose, so a later rebind at
            // another address asks for the same port.
            m_config.ssdpPort = m_ssdpSocket->localPort();
        }
    }
    // The interval lives in m_state, so a rebind after an address change resumes the level
    // notifications. It counts tenths of a second: 5 gives a timer of 500 ms.
    const int interval = m_state.levelIntervalTenths();
    if (interval > 0) {
        m_levelTimer = new QTimer(this);
        connect(m_levelTimer, &QTimer::timeout, this, &EmulatedDevice::onLevelTick);
        m_levelTimer->start(interval * 100);
    }
    return true;
}

// Every open connection reset, with its timers.
void EmulatedDevice::dropConnections()
{
    // The keys are copied because the loop takes entries out of the map as it goes.
    const QList<QTcpSocket *> sockets = m_connections.keys();
    for (QTcpSocket *socket : sockets) {
        Connection *connection = m_connections.take(socket);
        // abort can emit disconnected at once; cutting the links first keeps onCommandDisconnected
        // out of this teardown.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
        // The timers' lambdas hold the raw Connection pointer, so the timers must be gone before
        // the connection is freed.
        delete connection->spectrumTimer;
        delete connection->walkTimer;
        delete connection;
    }
}

// Can be called at any time and repeatedly, since each pointer is set to null after its delete.
// m_answerTimer and m_heldTimer are kept for reuse and find nothing to do once their queues are
// empty. A TCP flood does not survive this; it has to be switched on again after a rebind.
void EmulatedDevice::closeAll()
{
    // Accepted sockets are children of the command server and would be destroyed with it, so the
    // connections have to be dropped before the server is deleted.
    dropConnections();
    delete m_commandServer;
    m_commandServer = nullptr;
    delete m_httpServer;
    m_httpServer = nullptr;
    delete m_ssdpSocket;
    m_ssdpSocket = nullptr;
    delete m_sendSocket;
    m_sendSocket = nullptr;
    delete m_levelTimer;
    m_levelTimer = nullptr;
    delete m_floodTimer;
    m_floodTimer = nullptr;
    m_pendingAnswers.clear();
    m_heldDatagram.clear();
}

// While the server is not listening, as during a reboot or a refusal, the configured port is
// reported, so callers still learn where the unit will be found again.
quint16 EmulatedDevice::commandPort() const
{
    return m_commandServer && m_commandServer->isListening() ? m_commandServer->serverPort()
                                                             : m_config.commandPort;
}

quint16 EmulatedDevice::httpPort() const
{
    return m_httpServer ? m_httpServer->serverPort() : 0;
}

quint16 EmulatedDevice::ssdpPort() const
{
    return m_ssdpSocket ? m_ssdpSocket->localPort() : 0;
}

// In HostDiffers mode the URL names another host than the one the unit answers from, but still
// carries the real HTTP port.
QString EmulatedDevice::descriptionUrl() const
{
    const QString host =
        m_config.description == EmulatorDescription::HostDiffers ? m_config.locationHost : m_config.address;
    return QStringLiteral("http://%1:%2/description.xml").arg(host).arg(httpPort());
}

// Each command word has at most one fault, and a new one replaces it. A positive count is the
// number of matching lines it hits, a negative count never runs out, and 0 removes the fault.
void EmulatedDevice::setFault(const QString &word, const DeviceEmulator::Fault &fault, int count)
{
    if (count == 0) {
        m_faults.remove(word);
        return;
    }
    m_faults.insert(word, FaultEntry{fault, count});
}

void EmulatedDevice::setRefuseConnections(bool refuse)
{
    // Connections already open are not touched, as close only ends the listening. During a reboot
    // the server is left closed here; finishReboot reads m_refuse and opens it if allowed.
    m_refuse = refuse;
    if (!m_commandServer)
        return;
    if (refuse) {
        m_commandServer->close();
    } else if (!m_commandServer->isListening() && !m_rebooting) {
        m_commandServer->listen(QHostAddress(m_config.address), m_config.commandPort);
    }
}

// ---- Command connections ----

void EmulatedDevice::setTcpFlood(bool flood)
{
    if (!flood) {
        delete m_floodTimer;
        m_floodTimer = nullptr;
        return;
    }
    if (m_floodTimer)
        return;
    m_floodTimer = new QTimer(this);
    connect(m_floodTimer, &QTimer::timeout, this, &EmulatedDevice::onFloodTick);
    m_floodTimer->start(2);
}

void EmulatedDevice::onFloodTick()
{
    // Topped up while the peer reads: the emulator's own buffer stays small.
    static const QByteArray block = [] {
        // The block holds whole lines only, so the peer never sees one broken off at a block's
        // end. Each line is 20 bytes, so the loop stops after 3277 lines, at 65540 bytes.
        QByteArray lines;
        while (lines.size() < 64 * 1024)
            lines += "0000 00 gxxxx 1,2,3\r";
        return lines;
    }();
    for (Connection *connection : qAsConst(m_connections)) {
        // A block is added only while less than 256 KiB waits, so a peer that stops reading leaves
        // at most that plus one block from the flood in the buffer.
        if (connection->socket->bytesToWrite() < 256 * 1024)
            connection->socket->write(block);
    }
}

void EmulatedDevice::onNewCommandConnection()
{
    while (QTcpSocket *socket = m_commandServer->nextPendingConnection()) {
        // A peer can already be in the server's queue when listening stops. Such a connection is
        // reset rather than served.
        if (m_refuse || m_rebooting) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto *connection = new Connection;
        connection->id = m_nextConnectionId++;
        connection->socket = socket;
        m_connections.insert(socket, connection);
        ++m_acceptedConnections;
        // The lambdas capture the socket and not the Connection, so a signal that comes after the
        // connection was dropped finds no map entry and is ignored.
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onCommandReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { onCommandDisconnected(socket); });
    }
}

void EmulatedDevice::onCommandDisconnected(QTcpSocket *socket)
{
    // take gives null when the connection was already removed elsewhere, and then there is nothing
    // left to free.
    Connection *connection = m_connections.take(socket);
    if (!connection)
        return;
    delete connection->spectrumTimer;
    delete connection->walkTimer;
    delete connection;
    socket->deleteLater();
}

void EmulatedDevice::onCommandReadyRead(QTcpSocket *socket)
{
    Connection *connection = m_connections.value(socket);
    if (!connection)
        return;
    // Data comes in arbitrary pieces, so an unfinished line waits in the buffer until the next
    // read completes it.
    connection->buffer += socket->readAll();
    for (;;) {
        int end = -1;
        for (int i = 0; i < connection->buffer.size(); ++i) {
            const char c = connection->buffer.at(i);
            if (c == '\r' || c == '\n') {
                end = i;
                break;
            }
        }
        if (end < 0)
            break;
        const QByteArray line = connection->buffer.left(end);
        connection->buffer.remove(0, end + 1);
        // Either a carriage return or a line feed ends a line. A pair of both therefore gives an
        // empty second line, which is skipped here and not recorded.
        if (!line.isEmpty())
            handleLine(connection, line);
        // Handling a line can free the connection: closing a socket with nothing left to write
        // emits disconnected at once, and onCommandDisconnected deletes the Connection. Only the
        // map tells whether the pointer may still be used.
        if (!m_connections.contains(socket))
            return; // closed while handling
    }
    if (connection->buffer.size() > kMaxLineBytes)
        connection->buffer.clear();
}

void EmulatedDevice::writeLine(QTcpSocket *socket, const QString &line)
{
    if (socket && socket->state() == QAbstractSocket::ConnectedState)
        socket->write(line.toUtf8() + '\r');
}

// Records every line before deciding on an answer, so lines sent to a silent or dark unit show up
// in m_received too.
void EmulatedDevice::handleLine(Connection *connection, const QByteArray &rawLine)
{
    DeviceEmulator::ReceivedLine received;
    received.msecsSinceEpoch = QDateTime::currentMSecsSinceEpoch();
    received.connectionId = connection->id;
    received.line = QString::fromUtf8(rawLine);

    // Header fields first ("0000 00"), then the word, then the parameter text.
    QString rest = received.line.trimmed();
    static const QRegularExpression header(QStringLiteral("^(\\d{4} )?(\\d{2} )?"));
    // Both header fields are optional and go only with their trailing blank. "0000 00 gprch 1"
    // becomes "gprch 1", giving the word "gprch" and the parameters "1".
    rest.remove(header);
    const int space = rest.indexOf(QLatin1Char(' '));
    received.word = space < 0 ? rest : rest.left(space);
    received.params = space < 0 ? QString() : rest.mid(space + 1);
    m_received << received;

    if (m_silent || m_dark)
        return;
    const int delay = m_answerDelayMs + drawLatency();
    // Once anything is queued, a line without delay of its own has to queue as well, or it would
    // overtake the earlier ones. The queue is shared by all connections, so the order holds for
    // the whole unit.
    if (delay > 0 || !m_pendingAnswers.isEmpty()) {
        // Answered in the order the lines came: none before an earlier one.
        PendingAnswer pending;
        pending.socket = connection->socket;
        pending.received = received;
        pending.due = m_clock.elapsed() + delay;
        // Due times never decrease along the queue. If the last answer is due at 1050 and a new
        // line at 1010 draws 5 ms, its 1015 is raised to 1050.
        if (!m_pendingAnswers.isEmpty())
            pending.due = qMax(pending.due, m_pendingAnswers.last().due);
        m_pendingAnswers << pending;
        scheduleAnswers();
        return;
    }
    answerLine(connection, received);
}

// Both bounds are included: 20 and 50 call bounded(31), which gives 0 to 30 and so 20 to 50 ms. A
// minimum above the maximum is lowered to it. With a maximum of 0 no number is drawn, so the
// random sequence does not move on.
int EmulatedDevice::drawLatency()
{
    if (m_config.latencyMaxMs <= 0)
        return 0;
    const int low = qBound(0, m_config.latencyMinMs, m_config.latencyMaxMs);
    return low + int(m_random.bounded(quint32(m_config.latencyMaxMs - low + 1)));
}

// One single-shot timer serves the whole queue. It is set for the first entry, which is also the
// earliest because due times never decrease.
void EmulatedDevice::scheduleAnswers()
{
    if (m_pendingAnswers.isEmpty()) {
        if (m_answerTimer)
            m_answerTimer->stop();
        return;
    }
    if (!m_answerTimer) {
        m_answerTimer = new QTimer(this);
        m_answerTimer->setSingleShot(true);
        m_answerTimer->setTimerType(Qt::PreciseTimer);
        connect(m_answerTimer, &QTimer::timeout, this, &EmulatedDevice::onAnswerTimer);
    }
    // An answer already overdue gives a negative wait, which is raised to 0 so that it fires on
    // the next turn of the event loop.
    m_answerTimer->start(int(qMax<qint64>(0, m_pendingAnswers.first().due - m_clock.elapsed())));
}

void EmulatedDevice::onAnswerTimer()
{
    while (!m_pendingAnswers.isEmpty() && m_pendingAnswers.first().due <= m_clock.elapsed()) {
        const PendingAnswer pending = m_pendingAnswers.takeFirst();
        // The connection may have closed while the answer waited, so it is looked up again.
        // Answers for a lost connection, or for a unit that has since gone silent or dark, are
        // dropped instead of kept for later.
        Connection *connection = pending.socket ? m_connections.value(pending.socket) : nullptr;
        if (connection && !m_silent && !m_dark)
            answerLine(connection, pending.received);
    }
    scheduleAnswers();
}

// Here the maximum gives way: 80 and 20 become a fixed 80 ms. Answers already queued keep the due
// time they were given.
void EmulatedDevice::setLatency(int minMs, int maxMs)
{
    m_config.latencyMinMs = qMax(0, minMs);
    m_config.latencyMaxMs = qMax(m_config.latencyMinMs, maxMs);
}

void EmulatedDevice::setUdpFaults(int lossPercent, int reorderPercent)
{
    m_config.udpLossPercent = qBound(0, lossPercent, 100);
    m_config.udpReorderPercent = qBound(0, reorderPercent, 100);
}

void EmulatedDevice::setRefuseOffGrid(bool refuse)
{
    m_config.refuseOffGrid = refuse;
    m_state.setRefuseOffGrid(refuse);
}

void EmulatedDevice::notifyChange(const QPair<QString, QStringList> &notification)
{
    // An empty word is how a change without a notification of its own is expressed, and nothing is
    // sent for it.
    if (m_config.notifyChanges && !notification.first.isEmpty())
        sendUnitNotification(notification.first, notification.second);
}

void EmulatedDevice::setAnswerOnUnit(const QString &word, const QString &param, const QStringList &values)
{
    // Compared before the new values overwrite the old ones, so setting the same values again
    // sends nothing.
    const bool changed = m_state.answer(word, param) != values;
    m_state.setAnswer(word, param, values);
    if (changed)
        notifyChange(m_state.changeNotification(word, param));
}

void EmulatedDevice::setLevelFieldOnUnit(const QString &rx, int index, const QString &value)
{
    // One level field can change the mute status, the battery status, both or neither. Both are
    // read before the change and compared after it, so only the status that moved is announced.
    const QStringList mute = m_state.muteStatus(rx);
    const QStringList battery = m_state.batteryStatus(rx);
    m_state.setLevelField(rx, index, value);
    if (m_state.muteStatus(rx) != mute)
        notifyChange(qMakePair(QStringLiteral("nmute"), m_state.muteStatus(rx)));
    if (m_state.batteryStatus(rx) != battery)
        notifyChange(qMakePair(QStringLiteral("nbatt"), m_state.batteryStatus(rx)));
}

// Sent on each call, even for an unchanged level and whatever notifyChanges says.
void EmulatedDevice::setTemperatureWarning(int level)
{
    m_temperatureLevel = level;
    // Level, then what the unit reports with it (not read by the program).
    sendUnitNotification(QStringLiteral("naltm"),
                         {QString::number(level), QStringLiteral("0"), QStringLiteral("0"),
                          QStringLiteral("0"), QStringLiteral("0")});
}

bool EmulatedDevice::setInterference(const QString &rx, bool low, bool high)
{
    if (!m_state.setInterference(rx, low, high))
        return false;
    sendUnitNotification(QStringLiteral("nstch"), m_state.channelStatus());
    return true;
}

void EmulatedDevice::setAntennaOverload(int antenna, bool overload)
{
    m_state.setAntennaOverload(antenna, overload);
    sendUnitNotification(QStringLiteral("nstch"), m_state.channelStatus());
}

// An empty list means that the state refused the switch, and nothing is sent. Otherwise nbkmd goes
// out regardless of notifyChanges, while the settings change after it depends on that option.
bool EmulatedDevice::actuateBackup(const QString &rx, qint64 hz)
{
    const QStringList values = m_state.actuateBackup(rx, hz);
    if (values.isEmpty())
        return false;
    sendUnitNotification(QStringLiteral("nbkmd"), values);
    // The switch also turns the channel's backup mode on and swaps its
    // backup for the frequency left: a change of its settings, told as such.
    notifyChange(m_state.changeNotification(QStringLiteral("gprch"), rx));
    return true;
}

// Faults are decided before the state is asked. Some kinds replace the whole answer and return,
// and the others let the command run and then alter or delay its reply.
void EmulatedDevice::answerLine(Connection *connection, const DeviceEmulator::ReceivedLine &received)
{
    const QString word = received.word;
    QTcpSocket *socket = connection->socket;

    DeviceEmulator::Fault fault;
    bool faulted = false;
    auto it = m_faults.find(word);
    // The parameters are matched as a prefix: a fault with empty parameters hits every line with
    // its word, and one for "1" also hits "10".
    if (it != m_faults.end() && received.params.startsWith(it->fault.params)) {
        // Copied, because the entry may be erased just below while the fault is still needed for
        // the reply.
        fault = it->fault;
        faulted = true;
        // With a count of 2 the first match leaves 1, the second erases the entry and is still
        // faulted, and the third is answered normally.
        if (it->remaining > 0 && --it->remaining == 0)
            m_faults.erase(it);
    }

    if (faulted) {
        switch (fault.kind) {
        // This kind and the next four return without calling m_state.handle, so the command has no
        // effect on the unit's state, only on what the peer sees.
        case DeviceEmulator::Fault::Silent:
            return;
        case DeviceEmulator::Fault::CloseBeforeReply:
            socket->disconnectFromHost();
            return;
        case DeviceEmulator::Fault::Ack:
            writeLine(socket, EmulatorState::replyLine(word, QStringLiteral("ACK")));
            return;
        case DeviceEmulator::Fault::Nak:
            writeLine(socket,
                      EmulatorState::replyLine(word, QStringLiteral("NAK ") + QString::number(fault.value)));
            return;
        case DeviceEmulator::Fault::OverlongLine:
            writeLine(socket, EmulatorState::replyLine(word, QString(9000, QLatin1Char('9'))));
            return;
        case DeviceEmulator::Fault::ReplyThenClose: {
            // The command does change the state here, but carryOut is not reached, so no
            // notification is sent and no reboot, sweep or walk test begins.
            const EmulatorState::Result result = m_state.handle(word, received.params);
            writeLine(socket, result.reply);
            // The socket closes only after the reply has been written out, so the peer gets the
            // full line and then the end of the connection.
            socket->disconnectFromHost();
            return;
        }
        default:
            break;
        }
    }

    EmulatorState::Result result = m_state.handle(word, received.params);
    QString reply = result.reply;
    if (faulted && !reply.isEmpty()) {
        // The line for an empty body has just the length of what precedes the body, so cutting
        // there leaves the values alone.
        const QString prefix = EmulatorState::replyLine(word, QString());
        QString body = reply.mid(prefix.size());
        if (fault.kind == DeviceEmulator::Fault::WrongWord) {
            reply = EmulatorState::replyLine(fault.text, body);
        } else if (fault.kind == DeviceEmulator::Fault::ShortAnswer) {
            // Keeps the first fault.value values: 2 turns three values into the first two, and 0
            // or less leaves none.
            reply =
                prefix + EmulatorState::splitValues(body).mid(0, qMax(0, fault.value)).join(QLatin1Char(','));
        } else if (fault.kind == DeviceEmulator::Fault::NonNumeric) {
            QStringList values = EmulatorState::splitValues(body);
            // An index outside the answer leaves the reply as it was.
            if (fault.value >= 0 && fault.value < values.size())
                values[fault.value] = QStringLiteral("x");
            reply = prefix + values.join(QLatin1Char(','));
        }
    }

    // Only the reply is late. The command has already taken effect, carryOut runs right away, and
    // a later line can be answered first because this wait does not use the m_pendingAnswers
    // queue. The guard covers a socket deleted in the meantime.
    if (faulted && fault.kind == DeviceEmulator::Fault::Delay) {
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(qMax(0, fault.value), this, [this, guard, reply] {
            if (guard)
                writeLine(guard, reply);
        });
    } else {
        writeLine(socket, reply);
    }
    // Comes after the reply is written, so that a reboot started by the command finds the reply
    // already on its socket.
    carryOut(connection, result);
}

void EmulatedDevice::carryOut(Connection *connection, const EmulatorState::Result &result)
{
    // A refused command has a reply but no consequences.
    if (!result.accepted)
        return;
    if (m_config.echoNotifications) {
        for (const auto &echo : result.echoes)
            sendUnitNotification(echo.first, echo.second);
    }
    if (m_config.notifyChanges) {
        for (const auto &change : result.changes)
            sendUnitNotification(change.first, change.second);
    }
    switch (result.action) {
    case EmulatorState::Action::None:
        break;
    case EmulatorState::Action::Reboot:
        // Pushes the reply out before the reboot closes the connection. The reboot itself waits
        // for the event loop, because it can free this Connection while the callers are still
        // using it.
        connection->socket->flush();
        QTimer::singleShot(0, this, &EmulatedDevice::reboot);
        break;
    case EmulatorState::Action::LevelInterval: {
        // The old timer goes in any case, so an interval of 0 simply ends the level notifications
        // and a new one begins with a full period.
        delete m_levelTimer;
        m_levelTimer = nullptr;
        const int tenths = m_state.levelIntervalTenths();
        if (tenths > 0) {
            m_levelTimer = new QTimer(this);
            connect(m_levelTimer, &QTimer::timeout, this, &EmulatedDevice::onLevelTick);
            m_levelTimer->start(tenths * 100);
        }
        break;
    }
    case EmulatorState::Action::StartSpectrum: {
        // One sweep per receiver channel; a new start of a channel begins its
        // sweep again, on the connection that asked.
        const QString rx = result.values.at(0).trimmed();
        // A connection that loses its last sweep here keeps its timer for the moment; the next
        // onSpectrumTick finds no sweeps and removes it.
        for (Connection *c : qAsConst(m_connections))
            c->sweeps.remove(rx);
        Connection::Sweep sweep;
        sweep.frequency = result.values.at(1).toLongLong();
        sweep.end = result.values.at(2).toLongLong();
        sweep.step = result.values.at(3).toLongLong();
        connection->sweeps.insert(rx, sweep);
        // All sweeps of a connection share one timer, so adding a second channel does not disturb
        // the pace of the first.
        if (!connection->spectrumTimer) {
            connection->spectrumTimer = new QTimer(this);
            connect(connection->spectrumTimer, &QTimer::timeout, this,
                    [this, connection] { onSpectrumTick(connection); });
            connection->spectrumTimer->start(qMax(1, m_config.spectrumIntervalMs));
        }
        break;
    }
    case EmulatorState::Action::StopSpectrum: {
        const QString rx = result.values.at(0).trimmed();
        // The stop applies to the channel on all connections, whichever of them started the sweep.
        // A connection's timer goes only when no other channel is still sweeping there.
        for (Connection *c : qAsConst(m_connections)) {
            c->sweeps.remove(rx);
            if (c->sweeps.isEmpty()) {
                delete c->spectrumTimer;
                c->spectrumTimer = nullptr;
            }
        }
        break;
    }
    case EmulatorState::Action::Lock: {
        const QString rx = result.values.at(0);
        if (m_state.isLocked(rx) && m_config.bodyWalkTest) {
            // A connection runs one walk test at a time: a new lock replaces the old test and
            // counts its seconds from zero.
            delete connection->walkTimer;
            connection->walkRx = rx;
            connection->walkClock.start();
            connection->walkTimer = new QTimer(this);
            connect(connection->walkTimer, &QTimer::timeout, this,
                    [this, connection] { onWalkTick(connection); });
            connection->walkTimer->start(qMax(1, m_config.walkTestIntervalMs));
        } else if (!m_state.isLocked(rx)) {
            // Unlocking from any connection ends the walk tests of that channel on all of them.
            for (Connection *c : qAsConst(m_connections)) {
                if (c->walkRx == rx) {
                    delete c->walkTimer;
                    c->walkTimer = nullptr;
                }
            }
        }
        break;
    }
    }
}

// Sends one point for each running sweep per tick. While the unit is silent the sweeps stand still
// and go on later from the same frequency.
void EmulatedDevice::onSpectrumTick(Connection *connection)
{
    if (m_silent || m_dark)
        return;
    // Every point from start by step up to the end; an end between two
    // steps is the last point itself, so every sweep ends on its end.
    for (auto it = connection->sweeps.begin(); it != connection->sweeps.end();) {
        Connection::Sweep &sweep = it.value();
        // The slowed channel sends only on every slowSweepFactor-th tick: with 3, ticks 1 and 2
        // pass and tick 3 sends. Other channels do not count ticks.
        if (it.key() == m_config.slowSweepRx && ++sweep.ticks % qMax(1, m_config.slowSweepFactor) != 0) {
            ++it;
            continue;
        }
        // From 100 to 250 by 100 the points are 100, 200 and 250: the third step reaches 300, is
        // cut to the end and finishes the sweep.
        const qint64 f = qMin(sweep.frequency, sweep.end);
        // The levels depend on the frequency alone, so repeated sweeps give the same curve. For
        // 500000000 the quotient is 20000, with remainder 0, so a is -90; b uses 20007, with
        // remainder 7, and is -85.
        const int a = -90 + int((f / 25000) % 40);
        const int b = -92 + int((f / 25000 + 7) % 40);
        writeLine(connection->socket, QStringLiteral("nspan %1,%2,%3,%4").arg(it.key()).arg(f).arg(a).arg(b));
        if (f >= sweep.end) {
            it = connection->sweeps.erase(it);
            continue;
        }
        sweep.frequency += sweep.step;
        ++it;
    }
    if (connection->sweeps.isEmpty()) {
        connection->spectrumTimer->stop();
        // This runs inside the timer's own timeout signal, so the timer may not be deleted
        // directly.
        connection->spectrumTimer->deleteLater();
        connection->spectrumTimer = nullptr;
    }
}

void EmulatedDevice::onWalkTick(Connection *connection)
{
    if (m_silent || m_dark)
        return;
    // The two levels follow the whole seconds in cycles of 20 and 15. After 23 seconds they are
    // -50 - 3 = -53 and -55 - 8 = -63.
    const qint64 seconds = connection->walkClock.elapsed() / 1000;
    writeLine(connection->socket, QStringLiteral("nbwlk %1,%2,%3,%4,%5,%6")
                                      .arg(m_config.modelName, m_state.deviceId(), connection->walkRx)
                                      .arg(seconds)
                                      .arg(-50 - int(seconds % 20))
                                      .arg(-55 - int(seconds % 15)));
}

void EmulatedDevice::reboot()
{
    m_rebooting = true;
    // A copy of the keys, since disconnectFromHost can lead straight to onCommandDisconnected,
    // which removes the entry from the map during the loop.
    const QList<QTcpSocket *> sockets = m_connections.keys();
    for (QTcpSocket *socket : sockets)
        socket->disconnectFromHost();
    // Only the command side goes down; the UDP and HTTP sockets stay bound. The server object is
    // kept so that finishReboot can listen again on the same port.
    if (m_commandServer)
        m_commandServer->close();
    delete m_levelTimer;
    m_levelTimer = nullptr;
    QTimer::singleShot(qMax(0, m_config.rebootSilenceMs), this, &EmulatedDevice::finishReboot);
}

void EmulatedDevice::finishReboot()
{
    m_rebooting = false;
    // Network settings given earlier take effect only at this point, as the unit comes back.
    const QString newAddress = m_state.applyPendingNetwork();
    // An address outside loopback is not taken up; the unit then listens again where it was.
    if (newAddress != m_config.address && isLoopback(newAddress)) {
        changeAddress(newAddress);
    } else if (m_commandServer && !m_refuse) {
        m_commandServer->listen(QHostAddress(m_config.address), m_config.commandPort);
    }
    // Sent after the command port is open again, so a peer that reacts to the news can connect at
    // once.
    sendUnitNotification(QStringLiteral("nrbot"), {QStringLiteral("1"), QStringLiteral("0")});
    sendSsdpAlive();
}

void EmulatedDevice::onLevelTick()
{
    if (m_silent)
        return;
    // The notification holds the number of channels and then one block for each. Blocks are
    // fetched by position in the list, not by channel number. m_levelTick moves on only when a
    // notification is made, so silence leaves no gap in the sequence.
    const QStringList channels = m_state.channelNumbers();
    QStringList values{QString::number(channels.size())};
    for (int i = 0; i < channels.size(); ++i)
        values += m_state.levelBlock(i, m_levelTick);
    ++m_levelTick;
    sendUnitNotification(QStringLiteral("narlv"), values);
}

void EmulatedDevice::sendTcpLine(const QString &line)
{
    for (Connection *connection : qAsConst(m_connections))
        writeLine(connection->socket, line);
}

// ---- UDP ----

bool EmulatedDevice::isSafeTarget(const QHostAddress &address) const
{
    if (address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    // Unicast to another machine is turned down, so the emulator does not reach real hosts.
    // Multicast may pass because prepareUdpSender ties the sockets that send it to the loopback
    // interface.
    return address.isLoopback() || address.isMulticast();
}

void EmulatedDevice::prepareUdpSender(QUdpSocket *socket) const
{
    // Multicast leaves through the loopback interface only.
    socket->setMulticastInterface(loopbackInterface());
    // A TTL of 1 keeps routers from forwarding the datagrams, and the loopback option lets
    // listeners on this same machine receive them.
    socket->setSocketOption(QAbstractSocket::MulticastTtlOption, 1);
    socket->setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
}

bool EmulatedDevice::parseTarget(const QString &target, QHostAddress *address, quint16 *port) const
{
    const int colon = target.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        return false;
    bool ok = false;
    const uint p = target.mid(colon + 1).toUInt(&ok);
    if (!ok || p == 0 || p > 65535)
        return false;
    *address = QHostAddress(target.left(colon));
    *port = quint16(p);
    return !address->isNull();
}

// Gives "word a,b" with a closing carriage return, preceded by "0000 00 " if so configured.
// Without values no blank follows the word.
QString EmulatedDevice::notificationText(const QString &word, const QStringList &values) const
{
    QString text = word;
    if (!values.isEmpty())
        text += QLatin1Char(' ') + values.join(QLatin1Char(','));
    if (m_config.notificationHeader)
        text = QStringLiteral("0000 00 ") + text;
    return text + QLatin1Char('\r');
}

// Sends directly, without asking speaks and without loss or reordering. Notifications of the unit
// itself go through sendUnitNotification.
void EmulatedDevice::sendNotification(const QString &word, const QStringList &values)
{
    sendDatagram(notificationText(word, values).toUtf8(), QString(), QString());
}

void EmulatedDevice::sendUnitNotification(const QString &word, const QStringList &values)
{
    if (!speaks())
        return;
    const QByteArray data = notificationText(word, values).toUtf8();
    // A run of losses is limited: with udpMaxLossRun at 2, the notification after two lost ones in
    // a row goes through without a draw. Any notification not lost resets the run.
    if (m_config.udpLossPercent > 0 && m_lossRun < m_config.udpMaxLossRun &&
        int(m_random.bounded(100u)) < m_config.udpLossPercent) {
        ++m_lossRun;
        ++m_udpLost;
        return;
    }
    m_lossRun = 0;
    // Only one datagram is held at a time, so while one waits the next is sent at once and
    // overtakes it.
    if (m_config.udpReorderPercent > 0 && m_heldDatagram.isEmpty() &&
        int(m_random.bounded(100u)) < m_config.udpReorderPercent) {
        // Held back until the next one has gone, or for the longest time a
        // datagram is late.
        m_heldDatagram = data;
        if (!m_heldTimer) {
            m_heldTimer = new QTimer(this);
            m_heldTimer->setSingleShot(true);
            connect(m_heldTimer, &QTimer::timeout, this, &EmulatedDevice::flushHeldDatagram);
        }
        m_heldTimer->start(qMax(0, m_config.udpReorderMaxMs));
        return;
    }
    sendDatagram(data, QString(), QString());
    if (!m_heldDatagram.isEmpty()) {
        // The newer datagram has gone first, so the order really changed. One released by the
        // timer with nothing sent in between is not counted.
        ++m_udpReordered;
        flushHeldDatagram();
    }
}

// Reached from the timer, from the next notification and from powerOff. Stopping the timer keeps
// it from firing for a datagram already sent.
void EmulatedDevice::flushHeldDatagram()
{
    if (m_heldTimer)
        m_heldTimer->stop();
    if (m_heldDatagram.isEmpty())
        return;
    const QByteArray data = m_heldDatagram;
    m_heldDatagram.clear();
    sendDatagram(data, QString(), QString());
}

void EmulatedDevice::sendDatagram(const QByteArray &data, const QString &fromAddress, const QString &target)
{
    QHostAddress to;
    quint16 port = 0;
    // An explicit target wins, then the configured one, and last the multicast group and port held
    // by m_state. A given target that does not parse drops the datagram without falling back.
    const QString where = !target.isEmpty() ? target : m_config.notificationTarget;
    if (!where.isEmpty()) {
        if (!parseTarget(where, &to, &port))
            return;
    } else {
        to = QHostAddress(m_state.multicastGroup());
        port = m_state.multicastPort();
    }
    if (!isSafeTarget(to) || port == 0) {
        qWarning("emulator: notification target refused (loopback or multicast on lo only)");
        return;
    }
    if (fromAddress.isEmpty() || fromAddress == m_config.address) {
        if (m_sendSocket)
            m_sendSocket->writeDatagram(data, to, port);
        return;
    }
    if (!isLoopback(fromAddress))
        return;
    // A datagram shows the address its socket is bound to, so another source address needs a
    // socket of its own, which lives for this one datagram. That address must be loopback too.
    QUdpSocket spoof;
    if (!spoof.bind(QHostAddress(fromAddress), 0))
        return;
    prepareUdpSender(&spoof);
    spoof.writeDatagram(data, to, port);
    spoof.waitForBytesWritten(100);
}

// ---- SSDP ----

QString EmulatedDevice::searchTarget() const
{
    return m_config.searchTarget;
}

void EmulatedDevice::onSsdpReadyRead()
{
    while (m_ssdpSocket && m_ssdpSocket->hasPendingDatagrams()) {
        // The buffer is sized for the waiting datagram so that none of it is cut off. Reading
        // takes it off the queue even if answerSearch ignores it, which lets the loop move on.
        QByteArray datagram(int(m_ssdpSocket->pendingDatagramSize()), Qt::Uninitialized);
        QHostAddress sender;
        quint16 senderPort = 0;
        m_ssdpSocket->readDatagram(datagram.data(), datagram.size(), &sender, &senderPort);
        answerSearch(datagram, sender, senderPort);
    }
}

void EmulatedDevice::answerSearch(const QByteArray &datagram, const QHostAddress &sender, quint16 senderPort)
{
    const QList<QByteArray> lines = datagram.split('\n');
    if (lines.isEmpty() || !lines.first().trimmed().startsWith("M-SEARCH"))
        return;
    const QString st = headerValue(lines, "st");
    // The unit's own search target matches in any case, "ssdp:all" only as written.
    if (st.compare(searchTarget(), Qt::CaseInsensitive) != 0 && st != QLatin1String("ssdp:all"))
        return;
    QHostAddress replyTo(sender.toIPv4Address());
    if (!replyTo.isLoopback())
        return;
    // Counted before the silence check, so a search that got no answer still shows in the number
    // of requests.
    ++m_searchRequests;
    if (m_silent || m_dark)
        return;
    // The age fills the first placeholder, and then all three strings go in together, so a percent
    // sign in one of them is not taken for a placeholder of the next.
    const QByteArray response = QStringLiteral("HTTP/1.1 200 OK\r\n"
                                               "CACHE-CONTROL: max-age=%1\r\n"
                                               "EXT:\r\n"
                                               "LOCATION: %2\r\n"
                                               "SERVER: Linux/5 UPnP/1.0 SpectrallEmulator/1.0\r\n"
                                               "ST: %3\r\n"
                                               "USN: %4::%3\r\n"
                                               "\r\n")
                                    .arg(m_config.maxAgeSeconds)
                                    .arg(descriptionUrl(), searchTarget(), m_udn)
                                    .toUtf8();
    // The answer must come from the device's own address.
    QUdpSocket *out = m_config.ssdpMode == EmulatorSsdpMode::Unicast ? m_ssdpSocket : m_sendSocket;
    // In multicast mode the SSDP socket is bound to the wildcard address, so m_sendSocket answers
    // with the right source. In unicast mode the SSDP socket is bound to the unit's address, and
    // the answer also comes from the port that was asked.
    if (out)
        out->writeDatagram(response, replyTo, senderPort);
}

// Both forms share the target and USN, by which a listener matches a byebye to an earlier alive.
// Lifetime and location go with the alive only.
QByteArray EmulatedDevice::ssdpNotify(bool alive) const
{
    QString text =
        QStringLiteral("NOTIFY * HTTP/1.1\r\n"
                       "HOST: 239.255.255.250:1900\r\n"
                       "NT: %1\r\n"
                       "NTS: %2\r\n"
                       "USN: %3::%1\r\n")
            .arg(searchTarget(), alive ? QStringLiteral("ssdp:alive") : QStringLiteral("ssdp:byebye"), m_udn);
    if (alive)
        text += QStringLiteral("CACHE-CONTROL: max-age=%1\r\nLOCATION: %2\r\n"
                               "SERVER: Linux/5 UPnP/1.0 SpectrallEmulator/1.0\r\n")
                    .arg(m_config.maxAgeSeconds)
                    .arg(descriptionUrl());
    text += QStringLiteral("\r\n");
    return text.toUtf8();
}

void EmulatedDevice::sendSsdpAlive()
{
    if (m_config.ssdpMode == EmulatorSsdpMode::Off || !m_sendSocket)
        return;
    // An announceAddress that does not parse gives a null address, which isSafeTarget turns down
    // because it is not IPv4.
    const QHostAddress to(m_config.announceAddress);
    if (isSafeTarget(to))
        m_sendSocket->writeDatagram(ssdpNotify(true), to, m_config.announcePort);
}

// Announces count different units from one socket: 10 and 3 give the numbers 10, 11 and 12. Each
// number ends the USN and also goes into the URL as n, from which serveDescription builds the
// matching UDN in ManyDevices mode.
void EmulatedDevice::sendAliveFlood(int first, int count)
{
    if (m_config.ssdpMode == EmulatorSsdpMode::Off || !m_sendSocket)
        return;
    const QHostAddress to(m_config.announceAddress);
    if (!isSafeTarget(to))
        return;
    for (int i = first; i < first + count; ++i) {
        const QString text = QStringLiteral("NOTIFY * HTTP/1.1\r\nHOST: 239.255.255.250:1900\r\nNT: %1\r\n"
                                            "NTS: ssdp:alive\r\nUSN: %2-%3::%1\r\n"
                                            "CACHE-CONTROL: max-age=%4\r\nLOCATION: %5?n=%3\r\n\r\n")
                                 .arg(searchTarget(), m_udn)
                                 .arg(i)
                                 .arg(m_config.maxAgeSeconds)
                                 .arg(descriptionUrl());
        m_sendSocket->writeDatagram(text.toUtf8(), to, m_config.announcePort);
    }
}

void EmulatedDevice::sendSsdpByebye()
{
    if (m_config.ssdpMode == EmulatorSsdpMode::Off || !m_sendSocket)
        return;
    const QHostAddress to(m_config.announceAddress);
    if (isSafeTarget(to))
        m_sendSocket->writeDatagram(ssdpNotify(false), to, m_config.announcePort);
}

bool EmulatedDevice::changeAddress(const QString &newAddress, QString *error)
{
    // Tested before anything is closed, so a refused address leaves the unit running where it was.
    if (!isLoopback(newAddress)) {
        if (error)
            *error = QStringLiteral("not a loopback address: ") + newAddress;
        return false;
    }
    // All connections are reset, as their sockets belong to the old address. The configuration and
    // m_state must both have the new address before bindAll runs, which binds to the one and reads
    // the level interval from the other.
    closeAll();
    m_config.address = newAddress;
    m_state.setAddress(newAddress);
    if (!bindAll(error))
        return false;
    sendSsdpAlive();
    return true;
}

// ---- HTTP description ----

void EmulatedDevice::onNewHttpConnection()
{
    while (QTcpSocket *socket = m_httpServer->nextPendingConnection()) {
        // Collects the request of one connection, which may come in several pieces. It is shared
        // by the lambdas below and lives as long as the socket.
        auto *request = new QByteArray;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
            request->append(socket->readAll());
            // Nothing is served until the blank line that ends the request header has arrived.
            if (request->contains("\r\n\r\n") && !request->isEmpty()) {
                const QByteArray text = *request;
                request->clear();
                request->append('\0'); // served
                serveDescription(socket, text);
            }
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Tied to the socket's destruction rather than its disconnection, so the buffer is also
        // freed when closeAll deletes the server together with its sockets.
        connect(socket, &QObject::destroyed, this, [request] { delete request; });
    }
}

QByteArray EmulatedDevice::descriptionDocument(const QString &udn) const
{
    // Texts from the configuration can hold characters with a meaning in XML; escaped, they stay
    // plain text in the document.
    auto e = [](const QString &text) {
        return text.toHtmlEscaped();
    };
    const QString modelName =
        m_config.descriptionModelName.isEmpty() ? m_config.modelName : m_config.descriptionModelName;
    const QString modelNumber = m_config.modelNumber.isEmpty() ? m_config.band : m_config.modelNumber;
    QString xml = QStringLiteral("<?xml version=\"1.0\"?>\n");
    if (m_config.description == EmulatorDescription::WithDtd)
        xml += QStringLiteral("<!DOCTYPE root [<!ENTITY name \"emulated\">]>\n");
    xml += QStringLiteral("<root xmlns=\"urn:schemas-upnp-org:device-1-0\">\n"
                          "<specVersion><major>1</major><minor>0</minor></specVersion>\n");
    if (!m_config.urlBase.isEmpty())
        xml += QStringLiteral("<URLBase>%1</URLBase>\n").arg(e(m_config.urlBase));
    // The 70 KiB are a comment, so the document grows while its content stays the same.
    if (m_config.description == EmulatorDescription::Oversize)
        xml += QStringLiteral("<!--") + QString(70 * 1024, QLatin1Char('x')) + QStringLiteral("-->\n");
    if (m_config.description == EmulatorDescription::DeepNesting) {
        for (int i = 0; i < m_config.nestingDepth; ++i)
            xml += QStringLiteral("<a>");
    }
    // All seven values are filled in by one call, so a percent sign in a name is left as it is.
    // The serial number is the fifth value of the gnetw answer, or empty if there are fewer.
    xml += QStringLiteral("<device>\n<deviceType>%1</deviceType>\n<friendlyName>%2</friendlyName>\n"
                          "<manufacturer>%3</manufacturer>\n<modelName>%4</modelName>\n"
                          "<modelNumber>%5</modelNumber>\n<serialNumber>%6</serialNumber>\n<UDN>%7</UDN>\n")
               .arg(e(searchTarget()), e(m_config.friendlyName), e(m_config.manufacturer), e(modelName),
                    e(modelNumber), e(m_state.answer(QStringLiteral("gnetw")).value(4)),
                    e(udn.isEmpty() ? m_udn : udn));
    if (!m_config.iconUrls.isEmpty()) {
        xml += QStringLiteral("<iconList>\n");
        for (const QString &url : m_config.iconUrls)
            xml += QStringLiteral("<icon><mimetype>image/png</mimetype><width>48</width><height>48</height>"
                                  "<depth>24</depth><url>%1</url></icon>\n")
                       .arg(e(url));
        xml += QStringLiteral("</iconList>\n");
    }
    xml += QStringLiteral("</device>\n</root>\n");
    return xml.toUtf8();
}

void EmulatedDevice::serveDescription(QTcpSocket *socket, const QByteArray &request)
{
    ++m_descriptionRequests;
    QString udn;
    if (m_config.description == EmulatorDescription::ManyDevices) {
        // The target is the second word of the request line. "GET /description.xml?n=12 HTTP/1.1"
        // gives the UDN of this unit followed by "-12", as announced by sendAliveFlood.
        const QByteArray target = request.left(request.indexOf('\n')).split(' ').value(1);
        const int n = target.indexOf("?n=");
        if (n >= 0)
            udn = m_udn + QLatin1Char('-') + QString::fromLatin1(target.mid(n + 3));
    }
    if (m_config.description == EmulatorDescription::Chunked) {
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nTransfer-Encoding: chunked\r\n"
                      "Connection: close\r\n\r\n");
        streamChunks(socket, m_config.hugeBodyBytes);
        return;
    }
    QByteArray body = descriptionDocument(udn);
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=\"utf-8\"\r\nConnection: close\r\n";
    if (m_config.description == EmulatorDescription::Deflate) {
        body = m_deflatedBody;
        head += "Content-Encoding: deflate\r\n";
    }
    // Without a length the client learns the size of an oversized body only by reading until the
    // connection closes.
    if (m_config.description != EmulatorDescription::Oversize)
        head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    head += "\r\n";
    if (m_config.description == EmulatorDescription::Slow) {
        // The header announces the full length but only 40 bytes of the body follow at first, so
        // the client has to wait slowDelayMs for the rest.
        socket->write(head + body.left(40));
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(m_config.slowDelayMs, this, [guard, body] {
            if (guard) {
                guard->write(body.mid(40));
                guard->disconnectFromHost();
            }
        });
        return;
    }
    socket->write(head + body);
    socket->disconnectFromHost();
}

// Sends whole chunks, so the size is rounded up: 100000 bytes become two chunks of 65536. It calls
// itself through a timer until all is sent, which keeps the event loop free and the memory small.
void EmulatedDevice::streamChunks(QTcpSocket *socket, qint64 remaining)
{
    // One 64 KiB chunk whenever the peer has taken the previous ones.
    static const QByteArray chunk = "10000\r\n" + QByteArray(0x10000, ' ') + "\r\n";
    QPointer<QTcpSocket> guard(socket);
    // A chunk with its framing is 65545 bytes, so writing pauses once four of them, 262180 bytes,
    // are waiting.
    while (remaining > 0 && socket->bytesToWrite() < 4 * chunk.size()) {
        socket->write(chunk);
        remaining -= 0x10000;
    }
    if (remaining <= 0) {
        // A chunk of length zero ends the body, after which the socket closes once everything is
        // written. A size of 0 comes straight here.
        socket->write("0\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    QTimer::singleShot(1, this, [this, guard, remaining] {
        // The peer may leave during the pause. The stream then ends here, as no further timer is
        // set.
        if (guard && guard->state() == QAbstractSocket::ConnectedState)
            streamChunks(guard, remaining);
    });
}
