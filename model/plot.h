#pragma once

#include <QObject>

// One walk-test sample: the time within the recording and the RF levels of
// the receiver's two diversity antennas.
class Plot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY plotChanged)
    Q_PROPERTY(int antennaA READ antennaA WRITE setAntennaA NOTIFY plotChanged)
    Q_PROPERTY(int antennaB READ antennaB WRITE setAntennaB NOTIFY plotChanged)
    Q_PROPERTY(int time READ time WRITE setTime NOTIFY plotChanged)

public:
    explicit Plot(QObject *parent = nullptr);

    int id() const { return m_id; }
    void setId(int value);
    // dBm
    int antennaA() const { return m_antennaA; }
    void setAntennaA(int value);
    // dBm
    int antennaB() const { return m_antennaB; }
    void setAntennaB(int value);
    int time() const { return m_time; }
    void setTime(int value);

    // Copies the four values of other without signals; a null other changes nothing.
    void copyFrom(const Plot *other);

signals:
    void plotChanged();

private:
    void assign(int &field, int value);

    int m_id = 0;
    int m_antennaA = 0;
    int m_antennaB = 0;
    int m_time = 0;
};
