/*
 * Tests Tag and TagList through Qt Test: change signals, copying and cloning of a tag, and how a
 * list trims names, hands out ids, refuses duplicates and limits its size. Each test builds its
 * own tags and lists, so no state carries over from one to the next. A method ending in _data
 * fills the rows that Qt Test feeds one by one to the method of the same name without that ending.
 * Many checks count on ids running from 1 in the order of adding.
 */
#include "settercheck.h"
#include "tag.h"
#include "taglist.h"

#include <QJsonDocument>
#include <QtTest>

class TstTags : public QObject
{
    Q_OBJECT

private slots:
    void tagSetterRule_data();
    void tagSetterRule();
    void copyFromTakesSixValues();
    void cloneKeepsIdAndIsParentless();
    void jsonForm();

    void addTagTrimsAndMarksBackup_data();
    void addTagTrimsAndMarksBackup();
    void addTagDuplicates();
    void fullListFindsButDoesNotCreate_data();
    void fullListFindsButDoesNotCreate();
    void appendTagStopsAt99();
    void findOrAddBackupTag();
    void idsFollowTheLargest();
    void lookupsWithoutMatch();
    void checkExistTag_data();
    void checkExistTag();
    void editAndRemove();
    void listWithoutBackup();
    void setTagListClones();
};

void TstTags::tagSetterRule_data()
{
    QTest::addColumn<QString>("property");
    Tag tag;
    // The rows come from the writable properties themselves, so a new one is tested without a new
    // row. The count of 10 makes its arrival show, as this check then fails until the number is
    // adjusted.
    const QStringList names = SetterCheck::writableProperties(&tag);
    QCOMPARE(names.size(), 10);
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void TstTags::tagSetterRule()
{
    QFETCH(QString, property);
    Tag tag;
    // The result is a text that is empty when the rule holds and otherwise serves as the failure
    // message. The Latin-1 bytes live until the end of this statement, so the pointer into them is
    // valid for the call but must not be kept.
    const QString fault = SetterCheck::checkProperty(&tag, property.toLatin1().constData());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TstTags::copyFromTakesSixValues()
{
    Tag source(4, QStringLiteral("Stage"), QStringLiteral("#ff0000"), true);
    source.setTagSelectedChannel(true);
    source.setTagSelectImportChannel(true);
    source.setTagSelectedInclusion(true);
    source.setTagSelectedMonitorWindow(true);
    source.setTagSelectedMonitorOnline(true);
    source.setTagBackup(true);

    // The target differs from the source in each of the six values to be copied, so that each copy
    // is a change and gives a signal; an equal value would lower the count below.
    Tag target(9, QStringLiteral("Old"), QStringLiteral("#000000"), false);
    QSignalSpy spy(&target, &Tag::propertyChanged);
    target.copyFrom(&source);

    QCOMPARE(spy.count(), 6); // one per changed value
    QCOMPARE(target.tagID(), 9);
    QCOMPARE(target.tagName(), QStringLiteral("Stage"));
    QCOMPARE(target.tagColor(), QStringLiteral("#ff0000"));
    QVERIFY(target.tagSelected());
    QVERIFY(target.tagSelectedChannel());
    QVERIFY(target.tagSelectImportChannel());
    QVERIFY(target.tagBackup());
    // These three are true in the source and still false here: copyFrom leaves them out, as it
    // does the id, which stays 9 and does not become 4.
    QVERIFY(!target.tagSelectedInclusion());
    QVERIFY(!target.tagSelectedMonitorWindow());
    QVERIFY(!target.tagSelectedMonitorOnline());

    target.copyFrom(nullptr);
    QCOMPARE(spy.count(), 6);
}

void TstTags::cloneKeepsIdAndIsParentless()
{
    // With an owner on the source, the null parent checked below shows that clone does not pass
    // the parent on. The caller owns the clone, hence the scoped pointer.
    QObject owner;
    Tag source(&owner);
    source.setTagID(12);
    source.setTagName(QStringLiteral("Band"));
    source.setTagSelectedInclusion(true);
    QScopedPointer<Tag> copy(source.clone());
    QCOMPARE(copy->parent(), nullptr);
    QCOMPARE(copy->tagID(), 12);
    QCOMPARE(copy->tagName(), QStringLiteral("Band"));
    QVERIFY(!copy->tagSelectedInclusion());
}

void TstTags::jsonForm()
{
    Tag tag(3, QStringLiteral("Choir"), QStringLiteral("#00ff00"), true);
    // Id and selection stay out of the JSON. QJsonObject keeps its keys sorted, so the text can be
    // compared byte for byte.
    QCOMPARE(QJsonDocument(tag.convertToJsonObject()).toJson(QJsonDocument::Compact),
             QByteArray(R"({"name":"Choir","rgb":"#00ff00"})"));
}

void TstTags::addTagTrimsAndMarksBackup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<bool>("backup");

    QTest::newRow("plain") << "Drums"
                           << "Drums" << false;
    QTest::newRow("leading blank") << " Drums"
                                   << "Drums" << false;
    // Trimming comes before the check for the backup name, or "backup " with its blank would not
    // be marked.
    QTest::newRow("backup with trailing blank") << "backup "
                                                << "backup" << true;
    QTest::newRow("BACKUP") << "BACKUP"
                            << "BACKUP" << true;
    QTest::newRow("mixed case") << "\tBaCkUp"
                                << "BaCkUp" << true;
    QTest::newRow("backup as part of a name") << "Backup 2"
                                              << "Backup 2" << false;
}

void TstTags::addTagTrimsAndMarksBackup()
{
    QFETCH(QString, name);
    QFETCH(QString, storedName);
    QFETCH(bool, backup);

    TagList list;
    QVERIFY(list.addTag(name, QStringLiteral(" #112233 ")));
    QCOMPARE(list.count(), 1);
    const Tag *tag = list.tags().first();
    QCOMPARE(tag->tagID(), 1);
    QCOMPARE(tag->tagName(), storedName);
    QCOMPARE(tag->tagColor(), QStringLiteral("#112233"));
    QCOMPARE(tag->tagBackup(), backup);
    QCOMPARE(tag->parent(), nullptr);
}

void TstTags::addTagDuplicates()
{
    TagList list;
    QVERIFY(list.addTag(QStringLiteral("Vocals"), QStringLiteral("#1")));
    QVERIFY(!list.addTag(QStringLiteral("Vocals"), QStringLiteral("#2")));
    QCOMPARE(list.count(), 1);
    // A padded name is the same name: no second tag that looks the same.
    QVERIFY(!list.addTag(QStringLiteral("Vocals "), QStringLiteral("#3")));
    QVERIFY(!list.addTag(QStringLiteral("  Vocals "), QStringLiteral("#3")));
    QCOMPARE(list.count(), 1);
    QVERIFY(list.checkExistTag(QStringLiteral("Vocals "), -1));
    // Both find-or-add calls trim too and give back the existing tag, one as its id, the other as
    // a pointer.
    QCOMPARE(list.findOrAddTag(QStringLiteral(" Vocals"), QStringLiteral("#4")), 1);
    QCOMPARE(list.findOrAddBackupTag(QStringLiteral("Vocals  "), QStringLiteral("#5")), list.tags().first());
    QCOMPARE(list.count(), 1);
}

void TstTags::fullListFindsButDoesNotCreate_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expectedId"); // -1: refused
    QTest::newRow("first name") << QStringLiteral("T0") << 1;
    QTest::newRow("last name") << QStringLiteral("T99") << 100;
    // Ids start at 1 and the numbers in the names at 0, so T57 has id 58.
    QTest::newRow("middle name") << QStringLiteral("T57") << 58;
    QTest::newRow("new name") << QStringLiteral("One more") << -1;
    QTest::newRow("new backup name") << QStringLiteral("Backup") << -1;
}

// A full list still finds every name it holds; only a new name is refused.
void TstTags::fullListFindsButDoesNotCreate()
{
    QFETCH(QString, name);
    QFETCH(int, expectedId);
    TagList list;
    for (int i = 0; i < TagList::MaxTags; ++i)
        QVERIFY(list.addTag(QStringLiteral("T%1").arg(i), QStringLiteral("#fff")));
    QCOMPARE(list.count(), 100);

    // False in each row, for two reasons: a held name is a duplicate, a new one finds the list
    // full. The two calls below tell these cases apart.
    QVERIFY(!list.addTag(name, QStringLiteral("#fff")));
    QCOMPARE(list.findOrAddTag(name, QStringLiteral("#fff")), expectedId);
    Tag *backup = list.findOrAddBackupTag(name, QStringLiteral("#f1bd3f"));
    QCOMPARE(backup ? backup->tagID() : -1, expectedId);
    QCOMPARE(list.count(), 100);
}

void TstTags::appendTagStopsAt99()
{
    TagList source;
    for (int i = 0; i < TagList::MaxTags; ++i)
        source.addTag(QStringLiteral("T%1").arg(i), QStringLiteral("#fff"));

    TagList copy;
    for (Tag *tag : source.tags())
        copy.appendTag(tag);
    // appendTag takes T0 to T98 and drops the hundredth tag, whereas addTag filled the source up
    // to 100. It stores the pointer it is given, so source and copy share their tags.
    QCOMPARE(copy.count(), 99);
    QCOMPARE(copy.tags().last(), source.tags().at(98));
    copy.appendTag(nullptr);
    QCOMPARE(copy.count(), 99);
}

void TstTags::findOrAddBackupTag()
{
    TagList list;
    list.addTag(QStringLiteral("Stage"), QStringLiteral("#000"));

    Tag *backup = list.findOrAddBackupTag(QStringLiteral("Spare"), QStringLiteral("#f1bd3f"));
    QVERIFY(backup);
    QVERIFY(backup->tagBackup()); // whatever the name
    QCOMPARE(backup->tagID(), 2);
    QCOMPARE(list.findOrAddBackupTag(QStringLiteral("Spare"), QStringLiteral("#000")), backup);
    QCOMPARE(list.findOrAddBackupTag(QStringLiteral("Stage"), QStringLiteral("#000")), list.tags().first());
    QCOMPARE(list.count(), 2);

    QCOMPARE(list.findOrAddTag(QStringLiteral("Stage"), QStringLiteral("#123")), 1);
    QCOMPARE(list.findOrAddTag(QStringLiteral(" New "), QStringLiteral("#123")), 3);
    QCOMPARE(list.findTagById(3)->tagName(), QStringLiteral("New"));
}

void TstTags::idsFollowTheLargest()
{
    TagList list;
    QCOMPARE(list.getMaxTagId(), 0);
    list.addTag(QStringLiteral("A"), QString());
    list.addTag(QStringLiteral("B"), QString());
    list.addTag(QStringLiteral("C"), QString());
    // With A, B and C holding 1 to 3, this lowers the largest id to 2, so the next tag gets 3.
    list.removeTag(3);
    list.addTag(QStringLiteral("D"), QString()); // the id of a deleted last tag comes back
    QCOMPARE(list.findTagByName(QStringLiteral("D"))->tagID(), 3);
    // A gap is not filled: ids 2 and 3 remain, and the new tag gets 3 + 1 = 4.
    list.removeTag(1);
    list.addTag(QStringLiteral("E"), QString());
    QCOMPARE(list.findTagByName(QStringLiteral("E"))->tagID(), 4);
}

void TstTags::lookupsWithoutMatch()
{
    TagList list;
    QCOMPARE(list.findTagById(1), nullptr);
    QCOMPARE(list.findTagByName(QStringLiteral("X")), nullptr);
    list.addTag(QStringLiteral("Y"), QString());
    QCOMPARE(list.findTagById(2), nullptr);
    QCOMPARE(list.findTagByName(QStringLiteral("X")), nullptr);
    QCOMPARE(list.findTagByName(QStringLiteral(" Y ")), list.tags().first());
}

void TstTags::checkExistTag_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("exists");

    // -1 stands for a tag that has no id yet, so any tag holding the name counts as a clash.
    QTest::newRow("create, name taken") << "Keys" << -1 << true;
    QTest::newRow("create, padded name taken") << " Keys " << -1 << true;
    QTest::newRow("create, new name") << "Bass" << -1 << false;
    // Id 1 is "Keys" itself, and keeping one's own name is no clash; for id 2, "Horns", the same
    // name is one.
    QTest::newRow("rename to own name") << "Keys" << 1 << false;
    QTest::newRow("rename to other's name") << "Keys" << 2 << true;
    QTest::newRow("case differs") << "keys" << -1 << false;
}

void TstTags::checkExistTag()
{
    QFETCH(QString, name);
    QFETCH(int, id);
    QFETCH(bool, exists);
    TagList list;
    list.addTag(QStringLiteral("Keys"), QString());
    list.addTag(QStringLiteral("Horns"), QString());
    QCOMPARE(list.checkExistTag(name, id), exists);
}

void TstTags::editAndRemove()
{
    TagList list;
    list.addTag(QStringLiteral("A"), QStringLiteral("#1"));
    Tag *tag = list.tags().first();
    QSignalSpy spy(tag, &Tag::propertyChanged);
    list.editTag(1, QStringLiteral(" Renamed "), QStringLiteral(" #2 "));
    QCOMPARE(tag->tagName(), QStringLiteral("Renamed"));
    QCOMPARE(tag->tagColor(), QStringLiteral("#2"));
    QCOMPARE(spy.count(), 2);
    // An id the list does not hold leaves it unchanged in both calls.
    list.editTag(7, QStringLiteral("Nobody"), QString());
    list.removeTag(7);
    QCOMPARE(list.count(), 1);
    list.removeTag(1);
    QCOMPARE(list.count(), 0);
    QCOMPARE(tag->tagName(), QStringLiteral("Renamed")); // dropped, still alive
}

void TstTags::listWithoutBackup()
{
    TagList list;
    list.addTag(QStringLiteral("Backup"), QString());
    QCOMPARE(list.getTagList().size(), 1);
    QVERIFY(list.getTagListWithoutBackup().isEmpty());
    list.addTag(QStringLiteral("Stage"), QString());
    const QVariantList visible = list.getTagListWithoutBackup();
    QCOMPARE(visible.size(), 1);
    QCOMPARE(visible.first().value<QObject *>(), list.tags().at(1));
}

void TstTags::setTagListClones()
{
    QList<QObject *> sources;
    // 101 tags are one more than addTag would take, and ids from 10 on show that the clones keep
    // their ids rather than being numbered anew from 1.
    for (int i = 0; i < 101; ++i)
        sources.append(new Tag(i + 10, QStringLiteral("S%1").arg(i), QStringLiteral("#abc"), i == 0));
    QObject notATag;
    // A QObject that is no Tag is skipped: 102 entries go in, 101 tags come out.
    sources.append(&notATag);

    TagList list;
    list.addTag(QStringLiteral("Replaced"), QString());
    list.setTagList(sources);
    QCOMPARE(list.count(), 101); // no limit check
    QVERIFY(list.tags().first() != sources.first());
    QCOMPARE(list.tags().first()->tagID(), 10);
    QVERIFY(list.tags().first()->tagSelected());
    QCOMPARE(list.tags().last()->tagName(), QStringLiteral("S100"));
    QCOMPARE(list.findTagByName(QStringLiteral("Replaced")), nullptr);

    // notATag lives on the stack and has to leave the list first, as qDeleteAll would call delete
    // on it.
    sources.removeLast();
    qDeleteAll(sources);
}

QTEST_GUILESS_MAIN(TstTags)
#include "tst_tags.moc"
