#include "tag.h"

Tag::Tag(QObject *parent)
    : QObject(parent)
{}

Tag::Tag(int id, const QString &name, const QString &color, bool selected)
    : QObject(nullptr)
    , m_tagID(id)
    , m_tagName(name)
    , m_tagColor(color)
    , m_tagSelected(selected)
{}

void Tag::setTagID(int value)
{
    if (m_tagID == value)
        return;
    m_tagID = value;
    emit propertyChanged();
}

void Tag::setTagName(const QString &value)
{
    if (m_tagName == value)
        return;
    m_tagName = value;
    emit propertyChanged();
}

void Tag::setTagColor(const QString &value)
{
    if (m_tagColor == value)
        return;
    m_tagColor = value;
    emit propertyChanged();
}

void Tag::setTagSelected(bool value)
{
    if (m_tagSelected == value)
        return;
    m_tagSelected = value;
    emit propertyChanged();
}

void Tag::setTagSelectedChannel(bool value)
{
    if (m_tagSelectedChannel == value)
        return;
    m_tagSelectedChannel = value;
    emit propertyChanged();
}

void Tag::setTagSelectImportChannel(bool value)
{
    if (m_tagSelectImportChannel == value)
        return;
    m_tagSelectImportChannel = value;
    emit propertyChanged();
}

void Tag::setTagSelectedInclusion(bool value)
{
    if (m_tagSelectedInclusion == value)
        return;
    m_tagSelectedInclusion = value;
    emit propertyChanged();
}

void Tag::setTagSelectedMonitorWindow(bool value)
{
    if (m_tagSelectedMonitorWindow == value)
        return;
    m_tagSelectedMonitorWindow = value;
    emit propertyChanged();
}

void Tag::setTagSelectedMonitorOnline(bool value)
{
    if (m_tagSelectedMonitorOnline == value)
        return;
    m_tagSelectedMonitorOnline = value;
    emit propertyChanged();
}

void Tag::setTagBackup(bool value)
{
    if (m_tagBackup == value)
        return;
    m_tagBackup = value;
    emit propertyChanged();
}

Tag *Tag::clone() const
{
    Tag *copy = new Tag(nullptr);
    copy->m_tagID = m_tagID;
    copy->copyFrom(this);
    return copy;
}

void Tag::copyFrom(const Tag *other)
{
    if (!other)
        return;
    setTagSelected(other->tagSelected());
    setTagSelectedChannel(other->tagSelectedChannel());
    setTagSelectImportChannel(other->tagSelectImportChannel());
    setTagName(other->tagName());
    setTagColor(other->tagColor());
    setTagBackup(other->tagBackup());
}

QJsonObject Tag::convertToJsonObject() const
{
    QJsonObject object;
    object.insert(QStringLiteral("name"), m_tagName);
    object.insert(QStringLiteral("rgb"), m_tagColor);
    return object;
}
