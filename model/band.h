#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include "spacing.h"

class SpecificFrequency;
class TXPowerList;

// One band of a model profile: its frequency range and step, default transmit
// power, and its rows: specific frequencies, transmit powers, the five
// inter-modulation spacings, the filter edges and one channel spacing per RF
// mode.
//
// Ownership: the specific-frequency and transmit-power rows are plain pointers
// that may be shared with other bands' lists; the band never destroys them.
// The spacing rows the band creates itself (inter-modulation, filter and
// channel-spacing rows) are never handed to another list and are destroyed
// with the band.
class Band : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int bandID READ bandID WRITE setBandID NOTIFY bandChanged)
    Q_PROPERTY(QString bandName READ bandName WRITE setBandName NOTIFY bandChanged)
    Q_PROPERTY(int freqType READ freqType WRITE setFreqType NOTIFY bandChanged)
    Q_PROPERTY(double freqStart READ freqStart WRITE setFreqStart NOTIFY bandChanged)
    Q_PROPERTY(double freqEnd READ freqEnd WRITE setFreqEnd NOTIFY bandChanged)
    Q_PROPERTY(int modelID READ modelID WRITE setModelID NOTIFY bandChanged)
    Q_PROPERTY(QString rx READ rx WRITE setRx NOTIFY bandChanged)
    Q_PROPERTY(QVariant specificFrequency READ specificFrequency NOTIFY bandChanged)
    Q_PROPERTY(bool isInFrequencyRange READ isInFrequencyRange WRITE setIsInFrequencyRange NOTIFY bandChanged)
    Q_PROPERTY(double stepSize READ stepSize WRITE setStepSize NOTIFY bandChanged)
    Q_PROPERTY(double txPower READ txPower WRITE setTxPower NOTIFY bandChanged)
    Q_PROPERTY(QString deviceType READ deviceType WRITE setDeviceType NOTIFY bandChanged)
    Q_PROPERTY(int modulationType READ modulationType WRITE setModulationType NOTIFY bandChanged)
    Q_PROPERTY(int filterType READ filterType WRITE setFilterType NOTIFY bandChanged)
    Q_PROPERTY(double centralFrequency READ centralFrequency WRITE setCentralFrequency NOTIFY bandChanged)
    Q_PROPERTY(int rfMode READ rfMode WRITE setRfMode NOTIFY bandChanged)
    Q_PROPERTY(QVariant txPowerList READ txPowerList NOTIFY bandChanged)
    Q_PROPERTY(QVariant intermodulationSpacing READ intermodulationSpacing NOTIFY bandChanged)
    Q_PROPERTY(Spacing *filterStart READ filterStart NOTIFY bandChanged)
    Q_PROPERTY(Spacing *filterEnd READ filterEnd NOTIFY bandChanged)
    Q_PROPERTY(Spacing *channelSpacing READ filterChannelSpacing NOTIFY bandChanged)
    Q_PROPERTY(bool appEnable READ appEnable WRITE setAppEnable NOTIFY bandChanged)

public:
    // Number of inter-modulation rows every band holds.
    static constexpr int IntermodulationRowCount = 5;

    explicit Band(QObject *parent = nullptr);
    ~Band() override;

    int bandID() const { return m_bandID; }
    QString bandName() const { return m_bandName; }
    int freqType() const { return m_freqType; }
    double freqStart() const { return m_freqStart; }
    double freqEnd() const { return m_freqEnd; }
    int modelID() const { return m_modelID; }
    QString rx() const { return m_rx; }
    QVariant specificFrequency() const;
    bool isInFrequencyRange() const { return m_isInFrequencyRange; }
    double stepSize() const { return m_stepSize; }
    double txPower() const { return m_txPower; }
    QString deviceType() const { return m_deviceType; }
    int modulationType() const { return m_modulationType; }
    int filterType() const { return m_filterType; }
    double centralFrequency() const { return m_centralFrequency; }
    int rfMode() const { return m_rfMode; }
    QVariant txPowerList() const;
    QVariant intermodulationSpacing() const;
    Spacing *filterStart() const { return m_filterStart; }
    Spacing *filterEnd() const { return m_filterEnd; }
    bool appEnable() const { return m_appEnable; }
    bool isPresetData() const { return m_isPresetData; }

    void setBandID(int value);
    void setBandName(const QString &value);
    void setFreqType(int value);
    void setFreqStart(double value);
    void setFreqEnd(double value);
    void setModelID(int value);
    void setRx(const QString &value);
    void setIsInFrequencyRange(bool value);
    void setStepSize(double value);
    // 0 is stored as -1 (not set).
    void setTxPower(double value);
    void setDeviceType(const QString &value);
    void setModulationType(int value);
    void setFilterType(int value);
    void setCentralFrequency(double value);
    void setRfMode(int value);
    // Stores without a signal.
    void setAppEnable(bool value);
    // Stores without a signal.
    void setIsPresetData(bool value);

    // ---- Specific-frequency rows ----
    // New row with id getMaxIDInSpecificFrequencyList() + 1; signals.
    void addSpecificFrequency(int typeSpec, double freqStart, double freqEnd, int usage);
    // Appends the row as it is; no signal.
    void addSpecificFrequency(SpecificFrequency *row);
    // Drops the first row with this id; signals only when one was dropped.
    void deleteSpecificFrequency(int idSpec);
    void deleteAllSpecificFrequency();
    void clearSpecificFrequencyList();
    QList<QObject *> getListSpecificFrequency() const;
    // Largest row id, 0 for an empty list.
    int getMaxIDInSpecificFrequencyList() const;

    // ---- Transmit-power rows ----
    // Nothing when a row already has exactly this power; otherwise a new row
    // with the next id; signals.
    void addTxPower(double value, bool intermod);
    // Appends the row; signals.
    void addTxPower(TXPowerList *row);
    void deleteTxPower(int idTx);
    void deleteAllTxPower();
    void clearTxPowerList();
    QList<QObject *> getListTXPower() const;
    int getMaxIDInTXPowerList() const;

    // ---- Spacing rows ----
    QList<QObject *> getInterModulationSpacingList() const;
    QList<QObject *> filterChannelSpacingList() const;
    // The channel-spacing row of the current RF mode; the last row when none
    // matches; null when there is none.
    Spacing *filterChannelSpacing() const;
    // Inserts or updates the channel-spacing row of source's RF mode.
    void setChannelSpacing(const Spacing *source);
    void setFilterStart(const Spacing *source);
    void setFilterEnd(const Spacing *source);
    // Copies the three values and checked into inter-modulation row index (0 to 4).
    void setIntermodulationSpacing(const Spacing *source, int index);

    // ---- Checks and derived values ----
    // Every specific-frequency row is complete.
    bool checkValidSpecificFrequencyModelProfiles() const;
    // freq (MHz) collides with no row other than idSpec (range edges included).
    bool checkValidValueOfFrequency(int idSpec, double freq) const;
    // Sets freqStart and freqEnd (no signal) to the lowest and highest
    // frequency of the rows; a single frequency counts as both edges.
    void updateFreqRangeFromSpecificFrequency();

signals:
    void bandChanged();

private:
    template <typename T>
    void assign(T &field, const T &value)
    {
        if (field == value)
            return;
        field = value;
        emit bandChanged();
    }
    static void copySpacing(Spacing *target, const Spacing *source);

    int m_bandID = 0;
    QString m_bandName = QStringLiteral("");
    int m_freqType = 0;
    double m_freqStart = -1.0;
    double m_freqEnd = -1.0;
    int m_modelID = 0;
    QString m_rx = QStringLiteral("1");
    bool m_isInFrequencyRange = true;
    double m_stepSize = 1.0;
    double m_txPower = -1.0;
    QString m_deviceType;
    int m_modulationType = 0;
    int m_filterType = 0;
    double m_centralFrequency = 0.0;
    int m_rfMode = 0;
    bool m_appEnable = false;
    bool m_isPresetData = false;

    QList<SpecificFrequency *> m_specificFrequencyList;
    QList<TXPowerList *> m_txPowerList;
    QList<Spacing *> m_intermodulationSpacingList;
    Spacing *m_filterStart = nullptr;
    Spacing *m_filterEnd = nullptr;
    QList<Spacing *> m_filterChannelSpacingList;
};
