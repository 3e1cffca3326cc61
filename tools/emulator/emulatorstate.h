#pragma once

#include "emulatorconfig.h"

#include <QHash>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

// The device's parameters and the default behaviour of every command word.
// Plain data, no sockets: the emulated device feeds it request lines and
// carries out what it returns.
class EmulatorState
{
public:
    enum class Action
    {
        None,
        Reboot,        // close connections, stay silent, apply the pending network record
        StartSpectrum, // stream nspan for the values of the request
        StopSpectrum,
        LevelInterval, // restart the level notification timer
        Lock,          // UI lock changed (body walk test)
    };

    struct Result
    {
        QString reply; // the reply line without terminator; empty: none
        bool accepted = false;
        Action action = Action::None;
        QStringList values;                        // parameters of the request (quotes kept)
        QList<QPair<QString, QStringList>> echoes; // notifications to send after the reply
        // Notifications of what changed on the unit, sent when it notifies
        // its changes (EmulatorConfig::notifyChanges).
        QList<QPair<QString, QStringList>> changes;
    };

    explicit EmulatorState(const EmulatorConfig &config);

    // Handles one request: word and its parameter text.
    Result handle(const QString &word, const QString &params);

    QStringList answer(const QString &word, const QString &param = QString()) const;
    void setAnswer(const QString &word, const QString &param, const QStringList &values);

    // The level block (29 values) of one receiver channel for the tick count.
    QStringList levelBlock(int channelIndex, int tick) const;
    // Pins one value of a channel's level block (index into the block, 0 is
    // the channel number) to a fixed text; an empty text lets it move again.
    void setLevelField(const QString &rx, int index, const QString &value);
    QStringList channelNumbers() const;
    // The unit's tuning range: ranges in Hz and the tuning step; empty ranges
    // for a band the emulator does not know (every frequency is taken then).
    struct BandPlan
    {
        QList<QPair<qint64, qint64>> ranges;
        qint64 step = 25000;
        bool contains(qint64 hz) const;
        // Inside a range and a whole number of steps above its bottom.
        bool onGrid(qint64 hz) const;
    };
    static BandPlan bandPlan(const QString &model, const QString &band);
    BandPlan bandPlan() const { return m_band; }

    void setRefuseOffGrid(bool refuse) { m_config.refuseOffGrid = refuse; }
    bool refusesOffGrid() const { return m_config.refuseOffGrid; }

    // ---- What the unit notifies of its state ----
    // nmute values of a channel: rx, then its mute causes as its level block
    // carries them (S, N, T squelch, microcomputer, remote, monitor mode,
    // XLR, network audio, transmitter mute, ACCH).
    QStringList muteStatus(const QString &rx) const;
    // nbatt values of a channel: rx, battery type, bars.
    QStringList batteryStatus(const QString &rx) const;
    // nstch values: the antennas' DC overload, then every channel's
    // interference states (rx, low, high, 0, 0).
    QStringList channelStatus() const;
    void setAntennaOverload(int antenna, bool overload);
    // False for a channel the unit does not have.
    bool setInterference(const QString &rx, bool low, bool high);
    // The notification a settings answer's change is told by ("gprrx" ->
    // "nprrx" and its values); an empty word for answers no notification tells.
    QPair<QString, QStringList> changeNotification(const QString &word, const QString &param) const;
    // The channel loses its transmitter and goes over to its backup
    // frequency (hz > 0: that one, else the one it holds): its main and
    // backup frequencies change places. Returns the nbkmd values, empty when
    // the channel is unknown or has no backup frequency.
    QStringList actuateBackup(const QString &rx, qint64 hz = 0);

    int levelIntervalTenths() const { return m_levelInterval; }
    bool isMuted(const QString &rx) const { return m_muted.value(rx, false); }
    bool isLocked(const QString &rx) const { return m_locked.value(rx, false); }
    QString ledState(const QString &unit) const { return m_led.value(unit); }
    QStringList pendingNetwork() const { return m_pendingNetwork; }
    // Applies the pending network record; returns the new device address.
    QString applyPendingNetwork();
    // The multicast group and port of the current network record.
    QString multicastGroup() const;
    quint16 multicastPort() const;
    QString deviceId() const;
    void setAddress(const QString &address);
    // What a power cycle loses: the level-notification interval.
    void forgetVolatileState() { m_levelInterval = 0; }

    static QStringList splitValues(const QString &params); // quotes kept
    static QString unquote(const QString &value);
    static bool isInteger(const QString &value);
    static bool isIPv4(const QString &value);
    static QString replyLine(const QString &word, const QString &body);

private:
    static QString key(const QString &word, const QString &param);
    Result ack(const QString &word) const;
    Result nak(const QString &word, int code) const;
    Result get(const QString &word, const QStringList &values) const;
    bool knownChannel(const QString &rx) const;
    bool acceptsFrequency(qint64 hz) const;
    bool allIntegers(const QStringList &values, int from = 0) const;
    qint64 defaultFrequency(int channel) const;
    void buildReceiver();
    void buildCharger();
    QStringList networkRecord() const;

    EmulatorConfig m_config;
    QHash<QString, QStringList> m_answers;
    QStringList m_pendingNetwork;
    QHash<QString, bool> m_muted;
    QHash<QString, bool> m_locked;
    QHash<QString, QString> m_led;
    QHash<QString, QHash<int, QString>> m_levelOverrides;
    QHash<QString, QPair<bool, bool>> m_interference; // by rx: low, high
    bool m_antennaOverload[2] = {false, false};
    BandPlan m_band;
    int m_levelInterval = 0;
    int m_groupCount = 0;
    int m_channelsPerGroup = 0;
};
