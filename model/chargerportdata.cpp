#include "chargerportdata.h"

ChargerPortData::ChargerPortData(QObject *parent)
    : QObject(parent)
{}

void ChargerPortData::assign(int &field, int value)
{
    if (field == value)
        return;
    field = value;
    emit chargerPortDataChanged();
}

void ChargerPortData::setPortNumber(int value)
{
    assign(m_portNumber, value);
}

void ChargerPortData::setPortStatus(int value)
{
    assign(m_portStatus, value);
}

void ChargerPortData::setErrStatus(int value)
{
    assign(m_errStatus, value);
}

void ChargerPortData::setChargerStatus(int value)
{
    assign(m_chargerStatus, value);
}

void ChargerPortData::setChargerRate(int value)
{
    assign(m_chargerRate, value);
}

void ChargerPortData::setChargerTime(int value)
{
    assign(m_chargerTime, value);
}

void ChargerPortData::copyFrom(const ChargerPortData *other)
{
    if (!other)
        return;
    m_portNumber = other->m_portNumber;
    m_portStatus = other->m_portStatus;
    m_errStatus = other->m_errStatus;
    m_chargerStatus = other->m_chargerStatus;
    m_chargerRate = other->m_chargerRate;
    m_chargerTime = other->m_chargerTime;
}

QJsonObject ChargerPortData::convertToJsonObject() const
{
    QJsonObject object;
    object.insert(QStringLiteral("port_number"), m_portNumber);
    object.insert(QStringLiteral("port_status"), m_portStatus);
    object.insert(QStringLiteral("err_status"), m_errStatus);
    object.insert(QStringLiteral("charger_status"), m_chargerStatus);
    object.insert(QStringLiteral("charger_rate"), m_chargerRate);
    object.insert(QStringLiteral("charger_time"), m_chargerTime);
    return object;
}
