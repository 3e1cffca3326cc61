#include "taglist.h"

#include "tag.h"

namespace {

bool isBackupName(const QString &trimmedName)
{
    return trimmedName.toUpper() == QLatin1String("BACKUP");
}

} // namespace

TagList::TagList(QObject *parent)
    : QObject(parent)
{}

TagList::~TagList()
{
    qDeleteAll(m_ownedTags);
}

Tag *TagList::createTag(const QString &name, const QString &color, bool backup)
{
    const QString trimmedName = name.trimmed();
    Tag *tag = new Tag(getMaxTagId() + 1, trimmedName, color.trimmed(), false);
    tag->setTagBackup(backup || isBackupName(trimmedName));
    m_ownedTags.append(tag);
    m_tags.append(tag);
    return tag;
}

// A name is stored trimmed, so a name typed with blanks around it is the
// tag of the name without them: never a second tag that looks the same.
bool TagList::addTag(const QString &name, const QString &color)
{
    if (m_tags.size() >= MaxTags || findTagByName(name))
        return false;
    createTag(name, color, false);
    return true;
}

int TagList::findOrAddTag(const QString &name, const QString &color)
{
    if (const Tag *tag = findTagByName(name))
        return tag->tagID();
    if (m_tags.size() >= MaxTags)
        return -1;
    return createTag(name, color, false)->tagID();
}

Tag *TagList::findOrAddBackupTag(const QString &name, const QString &color)
{
    if (Tag *tag = findTagByName(name))
        return tag;
    if (m_tags.size() >= MaxTags)
        return nullptr;
    return createTag(name, color, true);
}

void TagList::appendTag(Tag *tag)
{
    if (!tag || m_tags.size() >= MaxAppendedTags)
        return;
    m_tags.append(tag);
}

void TagList::removeTag(int id)
{
    for (int i = 0; i < m_tags.size(); ++i) {
        if (m_tags.at(i)->tagID() == id) {
            m_tags.removeAt(i);
            return;
        }
    }
}

void TagList::editTag(int id, const QString &name, const QString &color)
{
    Tag *tag = findTagById(id);
    if (!tag)
        return;
    tag->setTagName(name.trimmed());
    tag->setTagColor(color.trimmed());
}

int TagList::getMaxTagId() const
{
    int maxId = 0;
    for (const Tag *tag : qAsConst(m_tags))
        maxId = qMax(maxId, tag->tagID());
    return maxId;
}

Tag *TagList::findTagByName(const QString &name) const
{
    const QString trimmedName = name.trimmed();
    for (Tag *tag : m_tags) {
        if (tag->tagName() == trimmedName)
            return tag;
    }
    return nullptr;
}

Tag *TagList::findTagById(int id) const
{
    for (Tag *tag : m_tags) {
        if (tag->tagID() == id)
            return tag;
    }
    return nullptr;
}

bool TagList::checkExistTag(const QString &name, int id) const
{
    const QString trimmedName = name.trimmed();
    for (const Tag *tag : m_tags) {
        if (tag->tagName() != trimmedName)
            continue;
        if (id == -1 || tag->tagID() != id)
            return true;
    }
    return false;
}

QVariantList TagList::getTagList() const
{
    QVariantList list;
    for (Tag *tag : m_tags)
        list.append(QVariant::fromValue(static_cast<QObject *>(tag)));
    return list;
}

QVariantList TagList::getTagListWithoutBackup() const
{
    QVariantList list;
    for (Tag *tag : m_tags) {
        if (!tag->tagBackup())
            list.append(QVariant::fromValue(static_cast<QObject *>(tag)));
    }
    return list;
}

void TagList::setTagList(const QList<QObject *> &tags)
{
    m_tags.clear();
    for (QObject *object : tags) {
        const Tag *source = qobject_cast<const Tag *>(object);
        if (!source)
            continue;
        Tag *copy = source->clone();
        m_ownedTags.append(copy);
        m_tags.append(copy);
    }
}
