#pragma once

#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QSet>
#include <QString>

#include "multipointtimer.h"

class MultiPointClock;

// One multipoint group: several receivers serving one transmitter, of which
// the group keeps the one with the best RF level unmuted and mutes the others.
// Code 0 is the entry that stands for "no group"; codes 1 to 5 are the groups.
//
// Every 100 ms while the group runs, a decision pass looks at the latest level
// of each receiver. The first pass with two or more receivers unmutes the
// strongest and mutes the rest at once. Later, a switch is considered only
// while the active receiver is at or below MPthreshold and another one is
// better by more than MPhysteresis; it is applied when that has held for
// MPtime ms. A receiver that joins while another plays is muted by the next
// pass. Decisions leave as timeoutChangeMute signals.
class MultiPointData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int MPCode READ MPCode WRITE setMPCode NOTIFY multiPointDataChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY multiPointDataChanged)
    Q_PROPERTY(QString color READ color WRITE setColor NOTIFY multiPointDataChanged)
    Q_PROPERTY(bool selectedInSWImportChannel READ selectedInSWImportChannel WRITE
                   setSelectedInSWImportChannel NOTIFY multiPointDataChanged)
    Q_PROPERTY(double MPfrequence READ MPfrequence WRITE setMPfrequence NOTIFY multiPointDataChanged)
    Q_PROPERTY(double MPfrequenceOfCoodination READ MPfrequenceOfCoodination WRITE setMPfrequenceOfCoodination
                   NOTIFY multiPointDataChanged)
    Q_PROPERTY(int MPthreshold READ MPthreshold WRITE setMPthreshold NOTIFY multiPointDataChanged)
    Q_PROPERTY(int MPhysteresis READ MPhysteresis WRITE setMPhysteresis NOTIFY multiPointDataChanged)
    Q_PROPERTY(int MPtime READ MPtime WRITE setMPtime NOTIFY multiPointDataChanged)
    Q_PROPERTY(bool MPIsUsed READ MPIsUsed NOTIFY multiPointDataChanged)

public:
    // One receiver's level record, and the carrier of a mute decision.
    struct rssiInfo_str
    {
        QString ipAddress; // IP address of the receiver unit
        QString rx;        // RX designation of the channel within the unit
        int rssi = -120;   // RF level in dBm; -120: no level yet
        int mute = 0;      // decision: 1 mute, 0 unmute (ignored on records fed in)
    };

    // Period of the decision pass.
    static constexpr int ProcessIntervalMs = 100;
    // Defaults of the switching settings.
    static constexpr int DefaultThreshold = -86;
    static constexpr int DefaultHysteresis = 6;
    static constexpr int DefaultTime = 1000;

    explicit MultiPointData(QObject *parent = nullptr);
    ~MultiPointData() override;

    // Table key of a record: trimmed, lower-cased IP address, "-", trimmed, lower-cased RX.
    static QString rssiKey(const rssiInfo_str &info);
    static QString rssiKey(const QString &ipAddress, const QString &rx);

    int MPCode() const { return m_code; }
    void setMPCode(int value);
    QString name() const { return m_name; }
    void setName(const QString &value);
    QString color() const { return m_color; }
    void setColor(const QString &value);
    bool selectedInSWImportChannel() const { return m_selectedInSWImportChannel; }
    // Plain store, no signal.
    void setSelectedInSWImportChannel(bool value) { m_selectedInSWImportChannel = value; }
    // MHz, -1 = none.
    double MPfrequence() const { return m_frequency; }
    // On a change: stores, updates MPIsUsed and emits multiPointFrequenceChanged.
    void setMPfrequence(double value);
    double MPfrequenceOfCoodination() const { return m_frequencyOfCoordination; }
    // Plain store, no signal.
    void setMPfrequenceOfCoodination(double value) { m_frequencyOfCoordination = value; }
    // dBm; plain store.
    int MPthreshold() const { return m_threshold; }
    void setMPthreshold(int value) { m_threshold = value; }
    // dB; plain store.
    int MPhysteresis() const { return m_hysteresis; }
    void setMPhysteresis(int value) { m_hysteresis = value; }
    // ms; plain store. Takes effect at the next start of the hold timer.
    int MPtime() const { return m_time; }
    void setMPtime(int value) { m_time = value; }
    bool MPIsUsed() const { return m_isUsed; }

    // Stores the record as the receiver's latest level, unless a decision pass is running.
    void updateRssiInfo(const rssiInfo_str &info);
    // Drops the receiver; an emptied group stops its timers.
    void removeRssiInfo(const rssiInfo_str &info);
    // Forgets every member's record: the group starts again with nobody.
    void clearRssiInfo();
    void addPendingMute(const rssiInfo_str &info);
    rssiInfo_str currentRssiInfo() const { return m_currentRssi; }
    // The record with the highest level; among equal levels the smallest key.
    rssiInfo_str strongestRssiInfo() const;
    // A copy of the record under the key, or a record with empty texts.
    rssiInfo_str findRssiInfo(const QString &key) const;
    bool isProcessRssiRunning() const { return m_processRssiTimer.isActive(); }
    void resetCurrentRssiInfo();
    void startTimerProcessRssi();
    void stopTimerProcessRssi();
    void startTimerWaitApplyMute();
    void stopTimerWaitApplyMute();

    // Inspection for the owner and tests.
    int rssiCount() const { return m_rssiTable.size(); }
    QList<rssiInfo_str> pendingMutes() const { return m_pendingMuteTable.values(); }
    bool isWaitApplyMuteRunning() const { return m_waitApplyMuteTimer.isActive(); }
    bool isProcessing() const { return m_isProcessing; }

    // Runs both timers on a manual clock (null: the event loop's clock).
    void setClock(MultiPointClock *clock);

signals:
    void multiPointDataChanged();
    void multiPointFrequenceChanged(const MultiPointData *entry);
    void timeoutChangeMute(MultiPointData::rssiInfo_str info);

public slots:
    // Applies a scheduled switch (end of the hold time).
    void timerApplyRssi();
    // One decision pass.
    void timerProcessRssi();

private:
    void chooseStrongest();
    void considerSwitch(const rssiInfo_str &active);
    // Mutes the receivers that joined while another one played.
    void muteNewcomers();
    void trace(int line, const char *operation) const;

    int m_code = 0;
    QString m_name = QStringLiteral("Select MP");
    QString m_color = QStringLiteral("#7f7f7f");
    bool m_selectedInSWImportChannel = false;
    double m_frequency = -1.0;
    double m_frequencyOfCoordination = -1.0;
    int m_threshold = DefaultThreshold;
    int m_hysteresis = DefaultHysteresis;
    int m_time = DefaultTime;
    bool m_isUsed = false;

    MultiPointTimer m_waitApplyMuteTimer;
    MultiPointTimer m_processRssiTimer;
    bool m_isProcessing = false;
    rssiInfo_str m_currentRssi;
    QMap<QString, rssiInfo_str> m_rssiTable;
    QMap<QString, rssiInfo_str> m_pendingMuteTable;
    // Keys of receivers that joined while one was chosen, muted by the next pass.
    QSet<QString> m_newcomers;
};

Q_DECLARE_METATYPE(MultiPointData::rssiInfo_str)
