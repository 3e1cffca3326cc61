#pragma once

#include <QJsonObject>
#include <QObject>

// One bay of a battery charger.
class ChargerPortData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int portNumber READ portNumber WRITE setPortNumber NOTIFY chargerPortDataChanged)
    Q_PROPERTY(int portStatus READ portStatus WRITE setPortStatus NOTIFY chargerPortDataChanged)
    Q_PROPERTY(int errStatus READ errStatus WRITE setErrStatus NOTIFY chargerPortDataChanged)
    Q_PROPERTY(int chargerStatus READ chargerStatus WRITE setChargerStatus NOTIFY chargerPortDataChanged)
    Q_PROPERTY(int chargerRate READ chargerRate WRITE setChargerRate NOTIFY chargerPortDataChanged)
    Q_PROPERTY(int chargerTime READ chargerTime WRITE setChargerTime NOTIFY chargerPortDataChanged)

public:
    explicit ChargerPortData(QObject *parent = nullptr);

    // Bay number, unique within its charger.
    int portNumber() const { return m_portNumber; }
    void setPortNumber(int value);
    // 0 no microphone in the bay, 1 microphone installed.
    int portStatus() const { return m_portStatus; }
    void setPortStatus(int value);
    // 0 OK, 1 error.
    int errStatus() const { return m_errStatus; }
    void setErrStatus(int value);
    // 0 charging, 1 charge complete.
    int chargerStatus() const { return m_chargerStatus; }
    void setChargerStatus(int value);
    int chargerRate() const { return m_chargerRate; }
    void setChargerRate(int value);
    int chargerTime() const { return m_chargerTime; }
    void setChargerTime(int value);

    // Copies the six values of other without signals; a null other changes nothing.
    void copyFrom(const ChargerPortData *other);

    QJsonObject convertToJsonObject() const;

signals:
    void chargerPortDataChanged();

private:
    void assign(int &field, int value);

    int m_portNumber = 1;
    int m_portStatus = 0;
    int m_errStatus = 0;
    int m_chargerStatus = 0;
    int m_chargerRate = 0;
    int m_chargerTime = 0;
};
