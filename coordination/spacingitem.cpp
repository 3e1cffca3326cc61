/*
 * Holds the values of one spacing entry as HistoryItem::createSpacingList fills them in. Nothing
 * is calculated here: spacing and frequency are stored independently, so changing one leaves the
 * other as it was.
 */
#include "spacingitem.h"

SpacingItem::SpacingItem(QObject *parent)
    : QObject(parent)
{}

void SpacingItem::setId(int value)
{
    if (m_id == value)
        return;
    m_id = value;
    emit spacingItemChanged();
}

void SpacingItem::setSpacing(double value)
{
    // Compared exactly, so even a tiny difference counts as a change and signals.
    if (m_spacing == value)
        return;
    m_spacing = value;
    emit spacingItemChanged();
}

void SpacingItem::setFrequency(double value)
{
    if (m_frequency == value)
        return;
    m_frequency = value;
    emit spacingItemChanged();
}

void SpacingItem::setChannelName(const QString &value)
{
    if (m_channelName == value)
        return;
    m_channelName = value;
    emit spacingItemChanged();
}

void SpacingItem::setModelName(const QString &value)
{
    if (m_modelName == value)
        return;
    m_modelName = value;
    emit spacingItemChanged();
}

void SpacingItem::setBandName(const QString &value)
{
    if (m_bandName == value)
        return;
    m_bandName = value;
    emit spacingItemChanged();
}

void SpacingItem::setModelBandName(const QString &value)
{
    if (m_modelBandName == value)
        return;
    m_modelBandName = value;
    emit spacingItemChanged();
}

void SpacingItem::setStability(int value)
{
    if (m_stability == value)
        return;
    m_stability = value;
    emit spacingItemChanged();
}

void SpacingItem::setIdChannel(int value)
{
    if (m_idChannel == value)
        return;
    m_idChannel = value;
    emit spacingItemChanged();
}

// Assigns the fields directly, so views of this object get no spacingItemChanged. The QObject
// parent is left alone, and a null or identical source changes nothing.
void SpacingItem::copyFrom(const SpacingItem *other)
{
    if (!other || other == this)
        return;
    m_id = other->m_id;
    m_spacing = other->m_spacing;
    m_frequency = other->m_frequency;
    m_channelName = other->m_channelName;
    m_modelName = other->m_modelName;
    m_bandName = other->m_bandName;
    m_modelBandName = other->m_modelBandName;
    m_stability = other->m_stability;
    m_idChannel = other->m_idChannel;
}

// The copy starts without a parent; HistoryItem::copyFrom, for instance, makes itself the parent
// right after cloning.
SpacingItem *SpacingItem::clone() const
{
    auto *copy = new SpacingItem;
    copy->copyFrom(this);
    return copy;
}
