/*
 * Declares a scan point as a QObject with two notifying properties.
 */
#pragma once

#include <QObject>

// One point of an RF scan: frequency in Hz and level in dBm.
class ScanData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double frequency READ frequency WRITE setFrequency NOTIFY scanDataChanged)
    Q_PROPERTY(int amplitude READ amplitude WRITE setAmplitude NOTIFY scanDataChanged)

public:
    explicit ScanData(QObject *parent = nullptr);
    // Sets both values at construction, without a signal.
    ScanData(double frequency, int amplitude, QObject *parent = nullptr);

    double frequency() const { return m_frequency; }
    void setFrequency(double value);
    int amplitude() const { return m_amplitude; }
    void setAmplitude(int value);

    ScanData *clone() const;

signals:
    // Shared by both properties, so a listener must read them to learn which one changed.
    void scanDataChanged();

private:
    double m_frequency = -1.0;
    int m_amplitude = 0;
};
