#include "plot.h"

Plot::Plot(QObject *parent)
    : QObject(parent)
{}

void Plot::assign(int &field, int value)
{
    if (field == value)
        return;
    field = value;
    emit plotChanged();
}

void Plot::setId(int value)
{
    assign(m_id, value);
}

void Plot::setAntennaA(int value)
{
    assign(m_antennaA, value);
}

void Plot::setAntennaB(int value)
{
    assign(m_antennaB, value);
}

void Plot::setTime(int value)
{
    assign(m_time, value);
}

void Plot::copyFrom(const Plot *other)
{
    if (!other)
        return;
    m_id = other->m_id;
    m_antennaA = other->m_antennaA;
    m_antennaB = other->m_antennaB;
    m_time = other->m_time;
}
