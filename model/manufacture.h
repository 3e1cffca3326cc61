#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

class Model;

// A manufacturer of the profile library with its models. The operations that
// take band arguments without model and band ids act on the first model's
// first band (the profile editor's working copy holds exactly one of each).
class Manufacture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int manufactureID READ manufactureID WRITE setManufactureID NOTIFY manufactureChanged)
    Q_PROPERTY(
        QString manufactureName READ manufactureName WRITE setManufactureName NOTIFY manufactureChanged)
    Q_PROPERTY(QVariant modelList READ modelList NOTIFY manufactureChanged)
    Q_PROPERTY(
        bool isInFrequencyRange READ isInFrequencyRange WRITE setIsInFrequencyRange NOTIFY manufactureChanged)

public:
    explicit Manufacture(QObject *parent = nullptr);

    int manufactureID() const { return m_manufactureID; }
    QString manufactureName() const { return m_manufactureName; }
    QVariant modelList() const;
    bool isInFrequencyRange() const { return m_isInFrequencyRange; }
    bool isPresetData() const { return m_isPresetData; }

    void setManufactureID(int value);
    void setManufactureName(const QString &value);
    void setIsInFrequencyRange(bool value);
    // Stores without a signal.
    void setIsPresetData(bool value);

    // The models themselves.
    QList<Model *> models() const { return m_modelList; }

    // Appends; no signal.
    void addModel(Model *model);
    // Appends a new model with id 1, this name and one new band.
    void newModel(const QString &modelName, const QString &bandName);
    // Drops the first model with this id.
    void deleteModel(int idModel);
    // -1: no such model or band. Otherwise the band is dropped: 2 when the
    // model keeps other bands, 1 when it had none left and was dropped too.
    int deleteBand(int idModel, int idBand);
    int getMaxModelID() const;
    // modelID at this position, -1 outside the list.
    int getIdOfModelFromIndex(int index) const;
    int getIndexModelFromID(int idModel) const;
    int getIndexBandFromID(int idModel, int idBand) const;
    QString getModelNameFromIdModel(int idModel) const;
    // Number of bands of all models.
    int countBands() const;
    bool hasEnabledBand() const;
    // The models with an enabled band, in list order.
    QVariant getEnabledModels() const;
    // Sets the first model's name, then its saveDetailProfilesInfo.
    void saveDetailProfilesInfo(const QString &modelName, double stepSize, double txPower,
                                const QString &bandName, const QString &rx, const QString &deviceType);

    // Forwarded to the first model; with no model they do nothing and return
    // the value given.
    void addSpecificFrequency(int typeSpec, double freqStart, double freqEnd, int usage);
    void addTxPower(double value, bool intermod);
    bool checkValidSpecificFrequencyModelProfiles(int idModel, int idBand) const; // false
    bool checkValidValueOfFrequency(int idSpec, double freq) const;               // false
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
    void manufactureChanged();

private:
    template <typename T>
    void assign(T &field, const T &value)
    {
        if (field == value)
            return;
        field = value;
        emit manufactureChanged();
    }
    Model *firstModel() const { return m_modelList.isEmpty() ? nullptr : m_modelList.first(); }

    int m_manufactureID = 0;
    QString m_manufactureName = QStringLiteral("");
    bool m_isInFrequencyRange = true;
    bool m_isPresetData = false;
    QList<Model *> m_modelList;
};
