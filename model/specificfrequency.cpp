#include "specificfrequency.h"

SpecificFrequency::SpecificFrequency(QObject *parent)
    : QObject(parent)
{}

void SpecificFrequency::setId(int value)
{
    if (m_id == value)
        return;
    m_id = value;
    emit specificFrequencyChanged();
}

void SpecificFrequency::setType(int value)
{
    if (m_type == value)
        return;
    m_type = value;
    emit specificFrequencyChanged();
}

void SpecificFrequency::setFreqStart(double value)
{
    if (m_freqStart == value)
        return;
    m_freqStart = value;
    emit specificFrequencyChanged();
}

void SpecificFrequency::setFreqEnd(double value)
{
    if (m_freqEnd == value)
        return;
    m_freqEnd = value;
    emit specificFrequencyChanged();
}

void SpecificFrequency::setUsage(int value)
{
    if (m_usage == value)
        return;
    m_usage = value;
    emit specificFrequencyChanged();
}

void SpecificFrequency::setIsCreate(bool value)
{
    if (m_isCreate == value)
        return;
    m_isCreate = value;
    emit specificFrequencyChanged();
}
