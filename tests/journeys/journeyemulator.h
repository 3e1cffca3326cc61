#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <vector>

class DeviceEmulator;

// The emulated units of one journey, published to QML as "emulator". Every
// unit gets an address of its own in 127.0.0.0/8 (unique to this process),
// answers discovery on this process's own SSDP ports and sends its
// notifications to a port of its own, so journeys running side by side
// never see each other's units. A unit is named by its address.
class JourneyEmulator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList units READ units NOTIFY unitsChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY unitsChanged)

public:
    explicit JourneyEmulator(QObject *parent = nullptr);
    ~JourneyEmulator() override;

    quint16 ssdpPort() const { return m_ssdpPort; }
    quint16 announcePort() const { return m_announcePort; }

    QStringList units() const;
    QString lastError() const { return m_lastError; }

    // Starts a unit of the model ("KLV-QD6630", "KLV-Q7740", "KLV-PWR6N") and
    // announces it. options: channels (int), band, mode, label (charger),
    // echo (bool: a notification after each accepted set), echoOnChange
    // (bool: a change made on the unit notified unasked), offMode ("refuse",
    // "unanswered": how switchOff leaves it), acceptOffGrid (bool: takes
    // frequencies off its band's grid), seed (int), latencyMin and
    // latencyMax (ms of random reply latency), udpLoss and udpReorder
    // (percent of its notifications), inPlaceOf (the address of a unit
    // switched off: another piece of hardware, with an identity of its own,
    // takes its place and from then on that address names it), mac (the MAC
    // address it answers with). Returns its address, or an empty text (see
    // lastError).
    Q_INVOKABLE QString start(const QString &model, const QVariantMap &options = QVariantMap());
    // Switches a unit off: no goodbye, its address goes silent.
    Q_INVOKABLE void stop(const QString &unit);
    // Changes made on the unit notified unasked (or not).
    Q_INVOKABLE void setEchoOnChange(const QString &unit, bool on);
    // Frequencies off its band's grid taken (true) or refused (false, as units do).
    Q_INVOKABLE void setAcceptOffGrid(const QString &unit, bool accept);
    // Every reply a random time in [minMs, maxMs] late, in order.
    Q_INVOKABLE void setLatency(const QString &unit, int minMs, int maxMs);
    // Percent of its own notifications lost / held behind the next one.
    Q_INVOKABLE void setUdpFaults(const QString &unit, int lossPercent, int reorderPercent);
    Q_INVOKABLE int udpLost(const QString &unit) const;
    // Switches it on again with the state it had when started (and announces it).
    Q_INVOKABLE bool restart(const QString &unit);
    Q_INVOKABLE void stopAll();
    Q_INVOKABLE void announce(const QString &unit);

    Q_INVOKABLE QString model(const QString &unit) const;
    Q_INVOKABLE bool isRunning(const QString &unit) const;

    // ---- What the unit received ----
    // Every request line, header included.
    Q_INVOKABLE QStringList received(const QString &unit) const;
    Q_INVOKABLE QStringList receivedWords(const QString &unit) const;
    // The parameter texts of every line of that word, in order.
    Q_INVOKABLE QStringList sent(const QString &unit, const QString &word) const;
    // The same, each line with the time it arrived: { at (ms since the
    // epoch), params }.
    Q_INVOKABLE QVariantList sentAt(const QString &unit, const QString &word) const;
    Q_INVOKABLE int count(const QString &unit, const QString &word) const;
    Q_INVOKABLE void clearReceived(const QString &unit);

    // ---- Its current settings ----
    // The values it answers to a get query ("gprrx", "1"), quotes kept.
    Q_INVOKABLE QStringList answer(const QString &unit, const QString &word,
                                   const QString &param = QString()) const;
    Q_INVOKABLE void setAnswer(const QString &unit, const QString &word, const QString &param,
                               const QStringList &values);
    Q_INVOKABLE QString frequency(const QString &unit, int channel) const; // Hz, as text
    Q_INVOKABLE QString channelName(const QString &unit, int channel) const;
    Q_INVOKABLE QString chargerLabel(const QString &unit) const;
    Q_INVOKABLE int levelInterval(const QString &unit) const; // tenths of a second
    Q_INVOKABLE bool isMuted(const QString &unit, int channel) const;
    // The channel's front panel locked (ruloc CH,1 and not unlocked since).
    Q_INVOKABLE bool isLocked(const QString &unit, int channel) const;
    // What the unit's level notifications carry for the channel now, by the
    // names setLevels takes (numbers; a value that moves, as of its next
    // notification); empty for a unit it does not know.
    Q_INVOKABLE QVariantMap levels(const QString &unit, int channel) const;
    Q_INVOKABLE QString ledState(const QString &unit, const QString &part) const;

    // ---- Its state ----
    // Fixes values of a channel's level notifications, on the units' scales.
    // Keys: txLevel, rxLevel (audio 1..16; 16 is an overload and raises "AF
    // overload"), antennaA, antennaB (meter segments 0..12), antennaAdBm,
    // antennaBdBm, mute (bool), txMute (bool), rfPower (bool), lock (bool),
    // battery (bars 0..4, -1 no reading); a null value lets that one move again.
    Q_INVOKABLE void setLevels(const QString &unit, int channel, const QVariantMap &levels);
    Q_INVOKABLE void setMuted(const QString &unit, int channel, bool muted);
    Q_INVOKABLE void setBattery(const QString &unit, int channel, int bars);
    Q_INVOKABLE void setRf(const QString &unit, int channel, bool on);
    // Events the unit notifies by itself: its temperature warning level
    // (naltm), interference on a channel and an antenna's DC overload
    // (nstch), a channel going over to its backup frequency (nbkmd; hz 0:
    // the one it holds; false when it has none).
    Q_INVOKABLE void setTemperature(const QString &unit, int level);
    Q_INVOKABLE bool setInterference(const QString &unit, int channel, bool low, bool high);
    Q_INVOKABLE void setAntennaOverload(const QString &unit, int antenna, bool overload);
    Q_INVOKABLE bool actuateBackup(const QString &unit, int channel, double hz = 0);
    // Sends a notification "word v1,v2,..." from the unit.
    Q_INVOKABLE void notify(const QString &unit, const QString &word, const QStringList &values);

    // ---- Refusals ----
    // Every settings write is answered "NAK code" (refuse false: accepted again).
    Q_INVOKABLE void refuseWrites(const QString &unit, bool refuse, int code = 4);
    // The next `times` commands of that word (-1: all) whose parameter text
    // starts with paramsStart (empty: any) are answered "NAK code".
    Q_INVOKABLE void refuseWord(const QString &unit, const QString &word, int code = 4, int times = -1,
                                const QString &paramsStart = QString());
    // The next `times` commands of that word get no answer at all.
    Q_INVOKABLE void silenceWord(const QString &unit, const QString &word, int times = -1);
    // The next `times` commands of that word are answered "ACK" and not
    // carried out.
    Q_INVOKABLE void ignoreWord(const QString &unit, const QString &word, int times = -1);
    // The next `times` commands of that word have their connection closed
    // instead of an answer (a connection reset).
    Q_INVOKABLE void resetOnWord(const QString &unit, const QString &word, int times = 1);
    // The next `times` commands of that word whose parameter text starts
    // with paramsStart (empty: any; "2," one channel's write) are carried out
    // at once and answered `ms` later; the others are answered as usual.
    Q_INVOKABLE void delayWord(const QString &unit, const QString &word, int ms,
                               const QString &paramsStart = QString(), int times = 1);
    Q_INVOKABLE void clearFaults(const QString &unit);

    // ---- Presence faults ----
    // A hung unit: it keeps its connections (and accepts new ones) but
    // answers nothing and sends no notification until silent is false again.
    Q_INVOKABLE void setSilent(const QString &unit, bool silent);
    // Every command is answered `ms` after it arrived (0: at once).
    Q_INVOKABLE void delayAnswers(const QString &unit, int ms);
    // The power switch: off closes its connections and its address goes
    // quiet; on brings it back with the settings it held (a power cycle
    // forgets only the level-notification interval) and announces it.
    // mode "unanswered": its power cut behind a switch, connections taken
    // and never answered, nothing sent; empty: its offMode.
    Q_INVOKABLE void switchOff(const QString &unit, const QString &mode = QString());
    Q_INVOKABLE bool switchOn(const QString &unit);
    // The unit restarts on its own: its connections close, it is away for a
    // moment, then back with its settings and identity (MAC, serial, UDN,
    // name), without the level-notification interval, and announces itself.
    Q_INVOKABLE void reboot(const QString &unit);
    // The unit reboots onto a new address of its own, the same unit; returns
    // the new address, by which it is named from then on ("" on failure).
    Q_INVOKABLE QString moveTo(const QString &unit);
    // Its identity as a unit reports it: "MAC serial UDN friendly-name".
    Q_INVOKABLE QString identity(const QString &unit) const;

signals:
    void unitsChanged();

private:
    struct Unit;
    Unit *find(const QString &unit) const;
    DeviceEmulator *device(const QString &unit) const;
    QString nextAddress();

    quint16 m_ssdpPort = 0;
    quint16 m_announcePort = 0;
    quint16 m_notificationPort = 0;
    int m_nextHost = 2;
    std::vector<std::unique_ptr<Unit>> m_units;
    QString m_lastError;
};
