#pragma once

#include <QObject>

// One selectable transmit power (mW) of a band.
class TXPowerList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY txPowerChanged)
    Q_PROPERTY(double txPower READ txPower WRITE setTxPower NOTIFY txPowerChanged)
    Q_PROPERTY(bool intermodCheck READ intermodCheck WRITE setIntermodCheck NOTIFY txPowerChanged)

public:
    explicit TXPowerList(QObject *parent = nullptr);

    int id() const { return m_id; }
    double txPower() const { return m_txPower; }
    // A transmitter at this power counts as an inter-modulation source.
    bool intermodCheck() const { return m_intermodCheck; }

    void setId(int value);
    void setTxPower(double value);
    void setIntermodCheck(bool value);

signals:
    void txPowerChanged();

private:
    int m_id = 0;
    double m_txPower = 1.0;
    bool m_intermodCheck = false;
};
