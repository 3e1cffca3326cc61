/*
 * Implements a single scan point whose setters signal only when the value really changes.
 */
#include "scandata.h"

ScanData::ScanData(QObject *parent)
    : QObject(parent)
{}

ScanData::ScanData(double frequency, int amplitude, QObject *parent)
    : QObject(parent)
    , m_frequency(frequency)
    , m_amplitude(amplitude)
{}

void ScanData::setFrequency(double value)
{
    if (m_frequency == value)
        return;
    m_frequency = value;
    emit scanDataChanged();
}

void ScanData::setAmplitude(int value)
{
    if (m_amplitude == value)
        return;
    m_amplitude = value;
    emit scanDataChanged();
}

// The copy is built through the value constructor and has no parent, so the caller owns it.
ScanData *ScanData::clone() const
{
    return new ScanData(m_frequency, m_amplitude);
}
