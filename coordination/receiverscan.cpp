/*
 * Keeps one receiver's sweep range, step and scanning state, and decides when a sweep has reached
 * its final point. Setters signal only when a value changes; copyFrom assigns the fields directly
 * and so stays silent.
 */
#include "receiverscan.h"

ReceiverScan::ReceiverScan(QObject *parent)
    : QObject(parent)
{}

void ReceiverScan::setId(int value)
{
    if (m_id == value)
        return;
    m_id = value;
    emit receiverScanChanged();
}

void ReceiverScan::setIpAddress(const QString &value)
{
    if (m_ipAddress == value)
        return;
    m_ipAddress = value;
    emit receiverScanChanged();
}

void ReceiverScan::setRx(const QString &value)
{
    if (m_rx == value)
        return;
    m_rx = value;
    emit receiverScanChanged();
}

void ReceiverScan::setFreqStart(int value)
{
    if (m_freqStart == value)
        return;
    m_freqStart = value;
    emit receiverScanChanged();
}

void ReceiverScan::setFreqEnd(int value)
{
    if (m_freqEnd == value)
        return;
    m_freqEnd = value;
    emit receiverScanChanged();
}

void ReceiverScan::setFreqStep(int value)
{
    if (m_freqStep == value)
        return;
    m_freqStep = value;
    emit receiverScanChanged();
}

void ReceiverScan::setIsScanning(bool value)
{
    if (m_isScanning == value)
        return;
    m_isScanning = value;
    emit receiverScanChanged();
}

bool ReceiverScan::isLastPoint(double hz) const
{
    // Covers a point at or past the end, whatever the step is.
    if (hz >= m_freqEnd)
        return true;
    // With end 1000 and step 300, 600 is not last (900 still fits) but 900 is (1200 does not). A
    // step of 0 or less leaves only the test above.
    return m_freqStep > 0 && hz + m_freqStep > m_freqEnd;
}

void ReceiverScan::copyFrom(const ReceiverScan *other)
{
    if (!other || other == this)
        return;
    m_id = other->m_id;
    m_ipAddress = other->m_ipAddress;
    m_rx = other->m_rx;
    m_freqStart = other->m_freqStart;
    m_freqEnd = other->m_freqEnd;
    m_freqStep = other->m_freqStep;
    m_isScanning = other->m_isScanning;
}

// Signal connections are not carried over, and the copy has no parent.
ReceiverScan *ReceiverScan::clone() const
{
    auto *copy = new ReceiverScan;
    copy->copyFrom(this);
    return copy;
}
