#pragma once

#include "emulatorconfig.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QThread;
class EmulatedDevice;

// One emulated receiver or charger on a loopback address: the TCP command
// server, the UDP notifications, the SSDP responder and the HTTP description
// server. It runs in its own thread; every public function may be called from
// any other thread and returns when the device has done it.
class DeviceEmulator : public QObject
{
    Q_OBJECT
public:
    // A reply override for one command word.
    struct Fault
    {
        enum Kind
        {
            Ack,              // "word ACK"
            Nak,              // "word NAK <value>"
            Silent,           // no reply, no effect
            Delay,            // the normal reply after <value> ms
            CloseBeforeReply, // the connection is closed instead of a reply
            WrongWord,        // the normal reply under the word <text> (default "gxxxx")
            ShortAnswer,      // only the first <value> values of the answer
            NonNumeric,       // the answer value at <value> replaced by "x"
            OverlongLine,     // a 9000-byte line instead of the reply
            ReplyThenClose,   // the normal reply, then the connection is closed
        };
        Kind kind = Ack;
        int value = 0;
        QString text;
        // Only lines whose parameter text starts with this are faulted (one
        // channel's write: "2,"); the others of the word are answered as
        // usual and do not count. Empty: every line of the word.
        QString params;

        static Fault ack() { return {Ack, 0, {}, {}}; }
        static Fault nak(int code) { return {Nak, code, {}, {}}; }
        static Fault silent() { return {Silent, 0, {}, {}}; }
        static Fault delay(int ms) { return {Delay, ms, {}, {}}; }
        static Fault closeBeforeReply() { return {CloseBeforeReply, 0, {}, {}}; }
        static Fault wrongWord(const QString &word = QStringLiteral("gxxxx"))
        {
            return {WrongWord, 0, word, {}};
        }
        static Fault shortAnswer(int n) { return {ShortAnswer, n, {}, {}}; }
        static Fault nonNumeric(int pos) { return {NonNumeric, pos, {}, {}}; }
        static Fault overlongLine() { return {OverlongLine, 0, {}, {}}; }
        static Fault replyThenClose() { return {ReplyThenClose, 0, {}, {}}; }

        Fault onlyFor(const QString &paramsStart) const
        {
            Fault narrowed = *this;
            narrowed.params = paramsStart;
            return narrowed;
        }
    };

    // One request line as received (terminator removed).
    struct ReceivedLine
    {
        qint64 msecsSinceEpoch = 0;
        int connectionId = 0;
        QString line;
        QString word; // the command word, header skipped
        QString params;
    };

    explicit DeviceEmulator(const EmulatorConfig &config, QObject *parent = nullptr);
    ~DeviceEmulator() override;

    // Binds the command server, the description server and the SSDP responder.
    // False (and errorString()) when a bind fails or an address is not loopback.
    bool start();
    void stop();
    // Switched off: stops like stop() and forgets what the device does not keep
    // over a power cycle (the level-notification interval); start() switches
    // it on again.
    void powerOff();
    // Restarts on its own (a reboot): connections closed, away for
    // rebootSilenceMs, back with its settings and identity (MAC, serial, UDN,
    // name) but without the level-notification interval, then announced.
    void reboot();
    // Comes back on another loopback address as the same unit (its identity
    // is kept, the level-notification interval forgotten). False (and
    // errorString()) when the address is not loopback or cannot be bound.
    bool moveTo(const QString &address);
    QString errorString() const;

    EmulatorConfig config() const;
    QString address() const;
    quint16 commandPort() const;
    quint16 httpPort() const;
    quint16 ssdpPort() const; // the bound SSDP port (unicast mode)
    QString descriptionUrl() const;
    QString udn() const;

    // ---- Faults: for the next `count` commands of that word, or always (-1) ----
    void setFault(const QString &word, const Fault &fault, int count = -1);
    void clearFaults();
    // Refuses (closes at once) every new command connection.
    void setRefuseConnections(bool refuse);
    // A hostile unit: every open command connection carries an endless
    // stream of lines with a word no command asked for, as fast as the peer
    // reads them; the normal replies are mixed in.
    void setTcpFlood(bool flood);
    // A hung unit: its connections stay open and new ones are accepted, but
    // it answers no command, no discovery search and sends no notification of
    // its own (those the caller sends still go out) until it is told to speak.
    void setSilent(bool silent);
    bool isSilent() const;
    // Every command is carried out and answered `ms` after it arrived, in
    // order (0: at once).
    void setAnswerDelay(int ms);
    int answerDelay() const;
    bool isRunning() const; // started and not stopped or switched off
    // How powerOff() switches it off (EmulatorConfig::offMode).
    void setOffMode(EmulatorOffMode mode);
    // Switched off without power (EmulatorOffMode::Unanswered) and not on again.
    bool isUnanswered() const;
    // Every reply a random time in [minMs, maxMs] late, in order (0, 0: none).
    void setLatency(int minMs, int maxMs);
    // Of its own notifications, lossPercent are lost and reorderPercent come
    // behind the next one (EmulatorConfig for the bounds).
    void setUdpFaults(int lossPercent, int reorderPercent);
    int udpLost() const;
    int udpReordered() const;
    // Changes made on the unit notified unasked (EmulatorConfig::notifyChanges).
    void setNotifyChanges(bool on);
    // Frequencies off the band's grid refused (true) or taken.
    void setRefuseOffGrid(bool refuse);

    // ---- Recording ----
    QList<ReceivedLine> receivedLines() const;
    QStringList receivedTexts() const; // the lines, header included
    QStringList receivedWords() const;
    int receivedCount(const QString &word) const;
    void clearReceived();
    int acceptedConnections() const; // total since start
    int openConnections() const;
    // Waits (spinning the caller's event loop) until `count` lines of `word`
    // (any word when empty) were received, or the time is up.
    bool waitForLines(int count, const QString &word = QString(), int timeoutMs = 5000) const;

    // ---- State ----
    // The answer values of a get query ("gprrx", "1") as the device would send them.
    QStringList answer(const QString &word, const QString &param = QString()) const;
    // Replaces those answer values (the state they are read from is not touched).
    void setAnswer(const QString &word, const QString &param, const QStringList &values);
    int levelIntervalTenths() const; // last sitlv value
    // Pins value `index` of channel rx's level notification block (empty: moving again).
    void setLevelField(const QString &rx, int index, const QString &value);
    // Channel rx's level notification block as the next notification sends it.
    QStringList levelBlock(const QString &rx) const;
    bool isMuted(const QString &rx) const;
    bool isLocked(const QString &rx) const;
    QString ledState(const QString &unit) const;
    QStringList pendingNetworkRecord() const; // snetw values waiting for rrbot

    // ---- Changes on the unit, told by a notification when it notifies its
    // changes: a settings answer (nprrx, nprch, nprad, nprcm, nprgr, nschg),
    // a value of a channel's level block (nmute, nbatt when they change) ----
    void setAnswerOnUnit(const QString &word, const QString &param, const QStringList &values);
    void setLevelFieldOnUnit(const QString &rx, int index, const QString &value);
    // ---- Events a running unit always notifies ----
    void setTemperatureWarning(int level);                        // naltm
    bool setInterference(const QString &rx, bool low, bool high); // nstch
    void setAntennaOverload(int antenna, bool overload);          // nstch
    // The channel goes over to its backup frequency (hz > 0: that one):
    // main and backup change places (nbkmd). False without a backup.
    bool actuateBackup(const QString &rx, qint64 hz = 0);
    // One of the unit's own notifications, through its network weather
    // (lost or reordered as set; nothing while off, silent or rebooting).
    void sendUnitNotification(const QString &word, const QStringList &values);

    // ---- Notifications (UDP, from the device address unless spoofed) ----
    // Sends "word v1,v2,..." as one datagram.
    void sendNotification(const QString &word, const QStringList &values);
    // Sends raw bytes. fromAddress: a 127.x address to spoof (empty: the device's);
    // target "host:port" (empty: the configured group or unicast target).
    void sendDatagram(const QByteArray &data, const QString &fromAddress = QString(),
                      const QString &target = QString());
    // Sends a line on every open command connection (unsolicited).
    void sendTcpLine(const QString &line);

    // ---- Discovery ----
    void sendSsdpAlive();
    // A host announcing `count` devices: alive notices numbered first..first+count-1,
    // each with its own USN and description URL ("?n=<number>").
    void sendAliveFlood(int first, int count);
    void sendSsdpByebye();
    void setDescription(EmulatorDescription description);
    void setDescriptionModelName(const QString &modelName);
    // Moves the device to another loopback address under the same UDN: rebinds
    // every server, then announces itself.
    bool changeAddress(const QString &newAddress);
    // Number of description requests served.
    int descriptionRequests() const;
    int searchRequests() const;

private:
    void run(const std::function<void()> &function) const;

    QThread *m_thread = nullptr;
    EmulatedDevice *m_device = nullptr;
};
