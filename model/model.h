#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

class Band;

// One receiver model of a manufacturer with its bands. The operations that
// take band arguments without a band id act on the first band (the profile
// editor's working copy holds exactly one).
class Model : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int modelID READ modelID WRITE setModelID NOTIFY modelChanged)
    Q_PROPERTY(QString modelName READ modelName WRITE setModelName NOTIFY modelChanged)
    Q_PROPERTY(int numOfChannel READ numOfChannel WRITE setNumOfChannel NOTIFY modelChanged)
    Q_PROPERTY(double stepSize READ stepSize WRITE setStepSize NOTIFY modelChanged)
    Q_PROPERTY(double txPower READ txPower WRITE setTxPower NOTIFY modelChanged)
    Q_PROPERTY(int deviceType READ deviceType WRITE setDeviceType NOTIFY modelChanged)
    Q_PROPERTY(int manufactureID READ manufactureID WRITE setManufactureID NOTIFY modelChanged)
    Q_PROPERTY(QVariant bandList READ bandList NOTIFY modelChanged)
    Q_PROPERTY(
        bool isInFrequencyRange READ isInFrequencyRange WRITE setIsInFrequencyRange NOTIFY modelChanged)

public:
    explicit Model(QObject *parent = nullptr);

    int modelID() const { return m_modelID; }
    QString modelName() const { return m_modelName; }
    int numOfChannel() const { return m_numOfChannel; }
    double stepSize() const { return m_stepSize; }
    double txPower() const { return m_txPower; }
    int deviceType() const { return m_deviceType; }
    int manufactureID() const { return m_manufactureID; }
    QVariant bandList() const;
    bool isInFrequencyRange() const { return m_isInFrequencyRange; }
    bool isPresetData() const { return m_isPresetData; }

    void setModelID(int value);
    void setModelName(const QString &value);
    void setNumOfChannel(int value);
    void setStepSize(double value);
    void setTxPower(double value);
    void setDeviceType(int value);
    void setManufactureID(int value);
    void setIsInFrequencyRange(bool value);
    // Stores without a signal.
    void setIsPresetData(bool value);

    // The bands themselves.
    QList<Band *> bands() const { return m_bandList; }

    // Appends; no signal.
    void addBand(Band *band);
    // Appends a new band with id 1 and this name.
    void newBand(const QString &bandName);
    // Drops the first band with this id; false when there is none.
    bool deleteBand(int idBand);
    // Largest band id, 0 without bands.
    int getMaxBandID() const;
    // Position of the first band with this id, -1 when none.
    int getIndexBandFromID(int idBand) const;
    // Its name, an empty text when none.
    QString getBandNameFromIdBand(int idBand) const;
    // Some band is enabled and has a range edge set.
    bool hasEnabledBand() const;
    // The bands that pass hasEnabledBand's test, in list order.
    QVariant getEnabledBands() const;
    // Writes the editor's detail fields into the first band: the name always,
    // the others only when not empty or not 0.
    void saveDetailProfilesInfo(const QString &bandName, const QString &rx, double stepSize, double txPower,
                                const QString &deviceType);

    // Forwarded to the first band; with no band they do nothing and return
    // the value given.
    void addSpecificFrequency(int typeSpec, double freqStart, double freqEnd, int usage);
    void addTxPower(double value, bool intermod);
    bool checkValidSpecificFrequencyModelProfiles(int idBand) const; // false
    bool checkValidValueOfFrequency(int idSpec, double freq) const;  // false
    void deleteSpecificFrequency(int idSpec);
    void deleteTxPower(int idTx);
    void deleteAllSpecificFrequency();
    void deleteAllTxPower();
    int getMaxIDInSpecificFrequencyList() const;        // -1
    int getMaxIDInTXPowerList() const;                  // -1
    QVariant getSpecificFrequencyModelProfiles() const; // variant holding ""
    QVariant getTXPowerList() const;                    // variant holding ""
    QVariant getInterModulationSpacingList() const;     // variant holding ""

signals:
    void modelChanged();

private:
    template <typename T>
    void assign(T &field, const T &value)
    {
        if (field == value)
            return;
        field = value;
        emit modelChanged();
    }
    Band *firstBand() const { return m_bandList.isEmpty() ? nullptr : m_bandList.first(); }
    static bool isEnabledBand(const Band *band);

    int m_modelID = 0;
    QString m_modelName = QStringLiteral("");
    int m_numOfChannel = 0;
    double m_stepSize = 0.0;
    double m_txPower = 0.0;
    int m_deviceType = 0;
    int m_manufactureID = 0;
    bool m_isInFrequencyRange = true;
    bool m_isPresetData = false;
    QList<Band *> m_bandList;
};
