#pragma once

#include "deviceemulator.h"
#include "emulatorconfig.h"
#include "emulatorstate.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>

class QTcpServer;
class QTcpSocket;
class QTimer;
class QUdpSocket;

// The worker behind DeviceEmulator; lives in the emulator's thread and is
// only touched there.
class EmulatedDevice : public QObject
{
    Q_OBJECT
public:
    explicit EmulatedDevice(const EmulatorConfig &config, QObject *parent = nullptr);
    ~EmulatedDevice() override;

    bool start(QString *error);
    void stop();
    // Switched off the way config().offMode says: refusing connections, or
    // without power (connections taken, nothing answered or sent).
    void powerOff();
    void setOffMode(EmulatorOffMode mode) { m_config.offMode = mode; }
    // The unit restarts on its own: its connections close, it is away for
    // rebootSilenceMs, then it comes back with its settings and identity,
    // without the level-notification interval, and announces itself.
    void rebootNow();
    // The unit is given another address (as by its network's DHCP): it
    // reboots and comes back there, the same unit (MAC, serial, UDN, name).
    bool moveTo(const QString &newAddress, QString *error);

    EmulatorConfig config() const { return m_config; }
    QString address() const { return m_config.address; }
    quint16 commandPort() const;
    quint16 httpPort() const;
    quint16 ssdpPort() const;
    QString descriptionUrl() const;
    QString udn() const { return m_udn; }
    QString lastError() const { return m_lastError; }

    void setFault(const QString &word, const DeviceEmulator::Fault &fault, int count);
    void clearFaults() { m_faults.clear(); }
    void setRefuseConnections(bool refuse);
    void setTcpFlood(bool flood);
    void setSilent(bool silent) { m_silent = silent; }
    bool isSilent() const { return m_silent; }
    void setAnswerDelay(int ms) { m_answerDelayMs = qMax(0, ms); }
    int answerDelay() const { return m_answerDelayMs; }
    void setLatency(int minMs, int maxMs);
    void setUdpFaults(int lossPercent, int reorderPercent);
    void setNotifyChanges(bool on) { m_config.notifyChanges = on; }
    void setRefuseOffGrid(bool refuse);
    bool isRunning() const { return m_started && !m_dark; }
    bool isUnanswered() const { return m_dark; }
    // How many of its own notifications the network lost / put out of order.
    int udpLost() const { return m_udpLost; }
    int udpReordered() const { return m_udpReordered; }

    // ---- Changes on the unit (notified when it notifies its changes) ----
    void setAnswerOnUnit(const QString &word, const QString &param, const QStringList &values);
    void setLevelFieldOnUnit(const QString &rx, int index, const QString &value);
    // Events only a notification tells (always sent while it runs).
    void setTemperatureWarning(int level);
    bool setInterference(const QString &rx, bool low, bool high);
    void setAntennaOverload(int antenna, bool overload);
    bool actuateBackup(const QString &rx, qint64 hz);
    // One of the unit's own notifications: subject to its network weather.
    void sendUnitNotification(const QString &word, const QStringList &values);
    void sendAliveFlood(int first, int count);

    QList<DeviceEmulator::ReceivedLine> receivedLines() const { return m_received; }
    void clearReceived() { m_received.clear(); }
    int acceptedConnections() const { return m_acceptedConnections; }
    int openConnections() const { return m_connections.size(); }

    EmulatorState &state() { return m_state; }
    QStringList levelBlock(const QString &rx) const
    {
        return m_state.levelBlock(m_state.channelNumbers().indexOf(rx), m_levelTick);
    }

    void sendNotification(const QString &word, const QStringList &values);
    void sendDatagram(const QByteArray &data, const QString &fromAddress, const QString &target);
    void sendTcpLine(const QString &line);

    void sendSsdpAlive();
    void sendSsdpByebye();
    void setDescription(EmulatorDescription description) { m_config.description = description; }
    void setDescriptionModelName(const QString &modelName) { m_config.descriptionModelName = modelName; }
    bool changeAddress(const QString &newAddress, QString *error = nullptr);
    int descriptionRequests() const { return m_descriptionRequests; }
    int searchRequests() const { return m_searchRequests; }

    static bool isLoopback(const QString &address);

private:
    struct Connection
    {
        int id = 0;
        QTcpSocket *socket = nullptr;
        QByteArray buffer;
        // The running sweeps of the RF scan, by receiver channel: each tick
        // sends the next point of every one.
        struct Sweep
        {
            qint64 frequency = 0;
            qint64 end = 0;
            qint64 step = 1;
            int ticks = 0; // timer ticks since the sweep began
        };
        QTimer *spectrumTimer = nullptr;
        QMap<QString, Sweep> sweeps;
        QTimer *walkTimer = nullptr;
        QString walkRx;
        QElapsedTimer walkClock;
    };
    struct FaultEntry
    {
        DeviceEmulator::Fault fault;
        int remaining = -1;
    };

    bool bindAll(QString *error);
    void dropConnections();
    void closeAll();
    void onNewCommandConnection();
    void onCommandReadyRead(QTcpSocket *socket);
    void onCommandDisconnected(QTcpSocket *socket);
    void handleLine(Connection *connection, const QByteArray &rawLine);
    void answerLine(Connection *connection, const DeviceEmulator::ReceivedLine &received);
    void writeLine(QTcpSocket *socket, const QString &line);
    void carryOut(Connection *connection, const EmulatorState::Result &result);
    void reboot();
    void finishReboot();
    void onLevelTick();
    void onSpectrumTick(Connection *connection);
    void onWalkTick(Connection *connection);
    void onFloodTick();

    void onSsdpReadyRead();
    void answerSearch(const QByteArray &datagram, const QHostAddress &sender, quint16 senderPort);
    QByteArray ssdpNotify(bool alive) const;
    QString searchTarget() const;

    void onNewHttpConnection();
    void serveDescription(QTcpSocket *socket, const QByteArray &request);
    void streamChunks(QTcpSocket *socket, qint64 remaining);
    QByteArray descriptionDocument(const QString &udn = QString()) const;

    struct PendingAnswer
    {
        QPointer<QTcpSocket> socket;
        DeviceEmulator::ReceivedLine received;
        qint64 due = 0; // m_clock time
    };
    int drawLatency();
    void onAnswerTimer();
    void scheduleAnswers();
    void notifyChange(const QPair<QString, QStringList> &notification);
    bool speaks() const { return m_started && !m_dark && !m_silent && !m_rebooting; }
    void flushHeldDatagram();

    bool parseTarget(const QString &target, QHostAddress *address, quint16 *port) const;
    bool isSafeTarget(const QHostAddress &address) const;
    void prepareUdpSender(QUdpSocket *socket) const;
    QString notificationText(const QString &word, const QStringList &values) const;

    EmulatorConfig m_config;
    EmulatorState m_state;
    QString m_udn;
    QString m_lastError;
    QTcpServer *m_commandServer = nullptr;
    QTcpServer *m_httpServer = nullptr;
    QUdpSocket *m_ssdpSocket = nullptr;
    QUdpSocket *m_sendSocket = nullptr; // bound to the device address
    QTimer *m_levelTimer = nullptr;
    QTimer *m_floodTimer = nullptr;
    QByteArray m_deflatedBody;
    QHash<QTcpSocket *, Connection *> m_connections;
    QHash<QString, FaultEntry> m_faults;
    QList<DeviceEmulator::ReceivedLine> m_received;
    int m_nextConnectionId = 1;
    int m_acceptedConnections = 0;
    int m_levelTick = 0;
    int m_descriptionRequests = 0;
    int m_searchRequests = 0;
    int m_answerDelayMs = 0;
    QList<PendingAnswer> m_pendingAnswers;
    QTimer *m_answerTimer = nullptr;
    QElapsedTimer m_clock;
    QRandomGenerator m_random;
    QByteArray m_heldDatagram;
    QTimer *m_heldTimer = nullptr;
    int m_lossRun = 0;
    int m_udpLost = 0;
    int m_udpReordered = 0;
    int m_temperatureLevel = 0;
    bool m_dark = false;
    bool m_refuse = false;
    bool m_silent = false;
    bool m_rebooting = false;
    bool m_started = false;
};
