#include "spacing.h"

Spacing::Spacing(QObject *parent)
    : QObject(parent)
{}

void Spacing::setId(int value)
{
    if (m_id == value)
        return;
    m_id = value;
    emit spacingChanged();
}

void Spacing::setNameInterModulation(const QString &value)
{
    if (m_nameInterModulation == value)
        return;
    m_nameInterModulation = value;
    emit spacingChanged();
}

void Spacing::setMoreRobust(double value)
{
    if (m_moreRobust == value)
        return;
    m_moreRobust = value;
    emit spacingChanged();
}

void Spacing::setStandard(double value)
{
    if (m_standard == value)
        return;
    m_standard = value;
    emit spacingChanged();
}

void Spacing::setMoreFrequency(double value)
{
    if (m_moreFrequency == value)
        return;
    m_moreFrequency = value;
    emit spacingChanged();
}

void Spacing::setChecked(bool value)
{
    if (m_checked == value)
        return;
    m_checked = value;
    emit spacingChanged();
}

void Spacing::setRfMode(int value)
{
    if (m_rfMode == value)
        return;
    m_rfMode = value;
    emit spacingChanged();
}
