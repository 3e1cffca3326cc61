#include "txpowerlist.h"

TXPowerList::TXPowerList(QObject *parent)
    : QObject(parent)
{}

void TXPowerList::setId(int value)
{
    if (m_id == value)
        return;
    m_id = value;
    emit txPowerChanged();
}

void TXPowerList::setTxPower(double value)
{
    if (m_txPower == value)
        return;
    m_txPower = value;
    emit txPowerChanged();
}

void TXPowerList::setIntermodCheck(bool value)
{
    if (m_intermodCheck == value)
        return;
    m_intermodCheck = value;
    emit txPowerChanged();
}
