#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class Tag;

// The project's tags (or a coordination history's copy of them), in insertion
// order, at most 100 of them.
//
// Ownership: the tags this list creates (addTag, findOrAddTag,
// findOrAddBackupTag, setTagList) have no Qt parent and belong to the list;
// they are destroyed with it, also those that were removed or replaced in the
// meantime, since screens may still hold them. Tags handed in through
// appendTag stay with their owner.
class TagList : public QObject
{
    Q_OBJECT

public:
    // Largest number of tags a list holds.
    static constexpr int MaxTags = 100;
    // appendTag stops one earlier.
    static constexpr int MaxAppendedTags = 99;

    explicit TagList(QObject *parent = nullptr);
    ~TagList() override;

    // Names are compared without the white space at their ends: " Drums" and
    // "Drums " are the name "Drums".
    //
    // Creates a tag with the trimmed name and colour and id getMaxTagId() + 1.
    // False when the list is full or a tag already has this name; true when
    // the tag was added.
    bool addTag(const QString &name, const QString &color);
    // Id of the tag of that name (see findTagByName), whatever the count,
    // else of a new tag made as in addTag; -1 when the name is new and the
    // list full.
    int findOrAddTag(const QString &name, const QString &color);
    // The tag of that name (see findTagByName), else a new tag made as in
    // addTag but always marked as the backup tag; null when the name is new
    // and the list full.
    Tag *findOrAddBackupTag(const QString &name, const QString &color);
    // Appends tag (not taken over) when fewer than 99 tags are held.
    void appendTag(Tag *tag);
    // Drops the first tag with this id from the list.
    void removeTag(int id);
    // Sets the trimmed name and colour on the tag with this id.
    void editTag(int id, const QString &name, const QString &color);
    // editTag, unless another tag than this id's has the name: then nothing
    // changes and the answer is false.
    bool renameTag(int id, const QString &name, const QString &color);

    // Largest id in the list, 0 when empty.
    int getMaxTagId() const;
    // The first tag stored under exactly this name, else the first of the
    // same name; null when none.
    Tag *findTagByName(const QString &name) const;
    // First tag with this id; null when none.
    Tag *findTagById(int id) const;
    // id -1: some tag has this name. Otherwise: some tag with a different id
    // has it.
    bool checkExistTag(const QString &name, int id) const;

    // The tags as a list of object pointers for the screens.
    QVariantList getTagList() const;
    // The same without backup tags.
    QVariantList getTagListWithoutBackup() const;
    // Replaces the contents with clones of the given tags, in order, no limit,
    // their names trimmed. A tag whose name only blanks at its ends set apart
    // from an earlier one's (stored so before names were compared trimmed)
    // keeps its name as stored, so that neither is lost or merged; such names
    // are listed once each in clashingNames().
    void setTagList(const QList<QObject *> &tags);
    // The trimmed names that more than one tag of the last setTagList had.
    QStringList clashingNames() const { return m_clashingNames; }

    // The tags themselves.
    QList<Tag *> tags() const { return m_tags; }
    int count() const { return m_tags.size(); }

private:
    Tag *createTag(const QString &name, const QString &color, bool backup);
    Tag *findSameName(const QString &name) const;

    QList<Tag *> m_tags;
    // Every tag this list created, in or out of m_tags.
    QList<Tag *> m_ownedTags;
    QStringList m_clashingNames;
};
