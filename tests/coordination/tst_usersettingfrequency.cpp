/*
 * Checks how UserSettingFrequency keeps a project's exclusions, inclusions, TV channels, scans and
 * plan histories, through its public calls alone. The usual path is to fill the project's lists,
 * build the working ("Running") copies with an Initial call, change those, then save and read back
 * what reached the project. Tests build their own settings object, but the scan threshold, the
 * scan step and the TV and scan switches are globals shared by the process, so they are reset
 * before a test runs. Exclusions and TV channels are in MHz, scans and trace points in Hz, and
 * several checks rest on the conversion.
 */
#include "channel.h"
#include "channellist.h"
#include "coordinationglobals.h"
#include "device.h"
#include "exclusion.h"
#include "frequencyitem.h"
#include "frequencyplan.h"
#include "frequencytvchannel.h"
#include "history.h"
#include "historyitem.h"
#include "inclusion.h"
#include "plot.h"
#include "scandata.h"
#include "tag.h"
#include "taglist.h"
#include "tvchannelsetting.h"
#include "userscan.h"
#include "usersettingfrequency.h"

#include <QElapsedTimer>
#include <QtTest>

#include <numeric>

#include <memory>

// Qt Test runs the private slots in the order they are declared and pairs a slot with the one of
// the same name ending in _data, which supplies its rows. A new test therefore has to be declared
// in the slots section to run.
class TstUserSettingFrequency : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row. Without it a
    // threshold of -80 set by userScanData() would still hold in later tests that rely on the
    // default.
    void init() { CoordinationGlobals::resetToDefaults(); }

    void listIdFromString_data();
    void listIdFromString();
    void exclusionIds();
    void inclusionIdsAndNumbers();
    void deleteInclusionRenumbers();
    void exclusionWorkingList();
    void selectAllExclusionsByKind();
    void exportChecks();
    void saveToExclusionWritesBack();
    void deleteExclusionRunningKeepsDerivedRows();
    void importKeepsOrigin_data();
    void importKeepsOrigin();
    void idLookups();
    void clearOfExclusions();
    void tvSettingSelection();
    void userScanData();
    void scanPointsSorted();
    void scanPointsAddedAtOnce();
    void entriesFollowTheTrace();
    void changesKeptUntilApplied_data();
    void changesKeptUntilApplied();
    void walkTest();
    void runningPlan();
    void addResultOnlyWithChannels_data();
    void addResultOnlyWithChannels();
    void historyAccessOutOfRange();
    void appliedResult();
    void saveListHistoryKeepsHistoriesWithResults();
    void updateTagListFromHistoryOutOfRange();
    void clearKeepsOnlyStoredTVSettings();

private:
    void tvSettingIdsAreTheLargest();
    // The two fill helpers stay out of the slots section, so Qt Test does not take them for tests;
    // being static, they change only the settings object passed in.
    static void fillTV(UserSettingFrequency &settings);
    static void fillScans(UserSettingFrequency &settings);
};

void TstUserSettingFrequency::listIdFromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("ids");
    QTest::newRow("empty") << "" << QList<int>();
    QTest::newRow("ids") << "3:5:9:" << QList<int>{3, 5, 9};
    QTest::newRow("empty items") << "4::7:" << QList<int>{4, 7};
    // Only whole numbers count: "a" and "1.5" are dropped, not read as 0 or 1, while the negative
    // -3 is kept.
    QTest::newRow("junk") << "a:2:1.5:-3" << QList<int>{2, -3};
}

void TstUserSettingFrequency::listIdFromString()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, ids);
    QCOMPARE(UserSettingFrequency::getListIdFromString(text), ids);
}

// New ids continue from those in the list instead of from its size: with the only row set to id 7,
// the next one is 8 although it is the second row.
void TstUserSettingFrequency::exclusionIds()
{
    UserSettingFrequency settings;
    settings.addExclusion("A", 1, 470.0, 480.0, false, "", true);
    QCOMPARE(settings.getListExclusion().last()->id(), 1);
    QCOMPARE(settings.getListExclusion().last()->modelProfile(), QStringLiteral("Generic Device"));
    settings.getListExclusion().last()->setId(7);
    // Type 0 is a single frequency, and its end is -1.0, the mark for "no end".
    settings.addExclusion("B", 0, 500.0, -1.0, true, "n", false);
    QCOMPARE(settings.getListExclusion().last()->id(), 8);
    QVERIFY(!settings.getListExclusion().last()->checked());

    // The working list has to be built from the project first: it then holds ids 7 and 8, from
    // which the added row gets 9.
    settings.exclusionListRunningInitial();
    settings.addExclusionRunning();
    const Exclusion *added = settings.getListExclusionRunning().last();
    QCOMPARE(added->id(), 9);
    // The default name takes its number from the id, padded to two digits: 9 gives "Exclusion09"
    // and 10 gives "Exclusion10".
    QCOMPARE(added->exclusionName(), QStringLiteral("Exclusion09"));
    QCOMPARE(added->freqStart(), 150.0);
    QCOMPARE(added->freqEnd(), 2000.0);
    QVERIFY(added->checked());
    settings.addExclusionRunning();
    QCOMPARE(settings.getListExclusionRunning().last()->exclusionName(), QStringLiteral("Exclusion10"));
}

// An inclusion has an id and a number. They run alike as long as rows are only added;
// deleteInclusionRenumbers() shows where they part.
void TstUserSettingFrequency::inclusionIdsAndNumbers()
{
    UserSettingFrequency settings;
    settings.addInclusion("A", 1, -1, 470.0, 480.0, true, "");
    settings.addInclusion("B", 1, 21, 512.0, 518.0, false, "");
    QCOMPARE(settings.getListInclusion().at(1)->id(), 2);
    QCOMPARE(settings.getListInclusion().at(1)->inclusionNumber(), 2);

    settings.inclusionListRunningInitial();
    settings.addInclusionRunning();
    const Inclusion *added = settings.getListInclusionRunning().last();
    QCOMPARE(added->id(), 3);
    QCOMPARE(added->inclusionNumber(), 3);
    QCOMPARE(added->name(), QStringLiteral("Inclusion03"));
    QVERIFY(added->checked());
    QCOMPARE(added->tvCh(), -1);
    // A new row, like a new exclusion, spans the whole range the cells accept.
    QCOMPARE(added->freqType(), 1);
    QCOMPARE(added->freqStart(), 150.0);
    QCOMPARE(added->freqEnd(), 2000.0);

    // The 5 passed in ends up in neither the id nor the number: both go on from the last row, so
    // an imported row cannot bring in a duplicate.
    settings.addInclusionRunning("Imp", 5, 1, 600.0, 610.0, "", true);
    QCOMPARE(settings.getListInclusionRunning().last()->id(), 4);
    QCOMPARE(settings.getListInclusionRunning().last()->inclusionNumber(), 4);
}

// Deleting closes the gap in the numbers but leaves the ids alone: ids 1, 2, 3, 4 become 1, 3, 4,
// numbered 1, 2, 3.
void TstUserSettingFrequency::deleteInclusionRenumbers()
{
    UserSettingFrequency settings;
    for (int i = 0; i < 4; ++i)
        settings.addInclusionRunning();
    // The argument is an id, not an index. Taken as an index, 2 would remove the row with id 3,
    // and the id check below would find 2.
    settings.deleteInclusionRunning(2);
    const QList<Inclusion *> list = settings.getListInclusionRunning();
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(0)->inclusionNumber(), 1);
    QCOMPARE(list.at(1)->id(), 3);
    QCOMPARE(list.at(1)->inclusionNumber(), 2);
    QCOMPARE(list.at(2)->inclusionNumber(), 3);
    settings.deleteInclusionRunning(42); // unknown id: nothing happens
    QCOMPARE(settings.getListInclusionRunning().size(), 3);
    // A colon follows the last id too, a form getListIdFromString() accepts.
    QCOMPARE(settings.getAllIDOfInclusionList(), QStringLiteral("1:3:4:"));
}

// Adds one setting with two adjacent channels: id 0 at 470-476 MHz, selected and without IM, and
// id 1 at 476-482 MHz, not selected and with IM. The opposite marks let a test tell which channel
// a row came from. The ids start at 0, so they can clash with exclusion ids.
void TstUserSettingFrequency::fillTV(UserSettingFrequency &settings)
{
    QList<FrequencyTVChannel *> channels;
    for (int i = 0; i < 2; ++i) {
        auto *channel = new FrequencyTVChannel;
        channel->setTvID(i);
        channel->setTvChNo(21 + i);
        channel->setFreStart(470.0 + 6 * i);
        channel->setFreEnd(476.0 + 6 * i);
        channel->setSelect(i == 0);
        channel->setIm(i == 1);
        channels.append(channel);
    }
    settings.addTVChannelSetting(
        new TVChannelSetting(1, 1, "Germany", "", "Europe", "Germany", "", "", 1.0, channels), false);
    // The channels are freed once the setting is built and added, while tests go on to read them
    // from the settings, so copies must have been made by then. The setting itself is handed over
    // and not freed here.
    qDeleteAll(channels);
}

// Adds one scan of 600-601.5 MHz, given in Hz as scans hold it. It is unchecked and has the IM
// mark, the reverse of the rows fileRows() makes, so a state taken over from a file shows. The
// scan is handed over to the settings and not freed here.
void TstUserSettingFrequency::fillScans(UserSettingFrequency &settings)
{
    auto *scan = new UserScan;
    scan->setType(1);
    scan->setFreqStart(600000000.0);
    scan->setFreqEnd(601500000.0);
    scan->setModelProfile(QStringLiteral("Maker-X-B1"));
    scan->setIm(true);
    scan->setChecked(false);
    settings.addUserScan(scan);
}

// The working list joins three sources, told apart by symbolType(): "E" for the project's own
// exclusions, then "S" for scans, then "T" for TV channels.
void TstUserSettingFrequency::exclusionWorkingList()
{
    UserSettingFrequency settings;
    settings.addExclusion("A", 1, 470.0, 480.0, false, "note", true);
    fillScans(settings);
    fillTV(settings);
    settings.exclusionListRunningInitial();

    const QList<Exclusion *> rows = settings.getListExclusionRunning();
    // One own row, one scan row and two TV rows; the channel that is not selected gets a row as
    // well.
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows.at(0)->symbolType(), QStringLiteral("E"));
    QCOMPARE(rows.at(0)->exclusionName(), QStringLiteral("A"));
    // The working row is a different object from the project's, so an edit does not reach the
    // project before saveToExclusion().
    QVERIFY(rows.at(0) != settings.getListExclusion().at(0));

    const Exclusion *scanRow = rows.at(1);
    QCOMPARE(scanRow->symbolType(), QStringLiteral("S"));
    QCOMPARE(scanRow->id(), 1);
    // The scan's 600000000 Hz becomes 600.0 MHz, the unit of the exclusion rows.
    QCOMPARE(scanRow->freqStart(), 600.0);
    QCOMPARE(scanRow->freqEnd(), 601.5);
    QCOMPARE(scanRow->note(), QStringLiteral("Scan"));
    QCOMPARE(scanRow->modelProfile(), QStringLiteral("Maker-X-B1"));
    QVERIFY(scanRow->im());
    QVERIFY(!scanRow->checked());

    // Index 3 is the second TV channel, after E, S and the first T. Its id is the channel's tvID,
    // 1, which is also the scan row's id: an id is unique only within its kind.
    const Exclusion *tvRow = rows.at(3);
    QCOMPARE(tvRow->symbolType(), QStringLiteral("T"));
    QCOMPARE(tvRow->id(), 1);
    QCOMPARE(tvRow->frequencyType(), 1);
    QCOMPARE(tvRow->freqStart(), 476.0);
    QCOMPARE(tvRow->note(), QStringLiteral("TV Ch"));
    QVERIFY(tvRow->modelProfile().isEmpty());
    QVERIFY(tvRow->im());

    // The flags choose which derived rows are listed beside the own one. The first adds the two TV
    // rows (1 + 2 = 3), the second the scan row (3 + 1 = 4).
    QCOMPARE(settings.exclusionListRunning(false, false).value<QList<QObject *>>().size(), 1);
    QCOMPARE(settings.exclusionListRunning(true, false).value<QList<QObject *>>().size(), 3);
    QCOMPARE(settings.exclusionListRunning(true, true).value<QList<QObject *>>().size(), 4);
}

void TstUserSettingFrequency::selectAllExclusionsByKind()
{
    UserSettingFrequency settings;
    settings.addExclusion("A", 1, 470.0, 480.0, false, "", true);
    fillScans(settings);
    fillTV(settings);
    settings.exclusionListRunningInitial();
    // The scan row starts unchecked, so it is checked here; otherwise a call that wrongly cleared
    // it would go unseen.
    settings.getListExclusionRunning().at(1)->setChecked(true);

    // The first argument is the new state. The other two follow the order of
    // exclusionListRunning(), TV rows and then scan rows, so here the T rows are cleared and the S
    // row is left out.
    settings.selectAllExclusions(false, true, false);
    const QList<Exclusion *> rows = settings.getListExclusionRunning();
    QVERIFY(!rows.at(0)->checked()); // E
    QVERIFY(rows.at(1)->checked());  // S untouched
    QVERIFY(!rows.at(2)->checked()); // T
    QVERIFY(!rows.at(3)->checked()); // T
}

// The list checks have three answers: -1 for no rows at all, 0 for rows of which none is checked,
// 1 when a checked row is there. A caller testing the result as a bool would take the empty list
// for one that can be exported.
void TstUserSettingFrequency::exportChecks()
{
    UserSettingFrequency settings;
    QCOMPARE(settings.isCheckToExportExclusionList(), -1);
    QCOMPARE(settings.isCheckToExportInclusionList(), -1);
    settings.addExclusionRunning();
    settings.addInclusionRunning();
    QCOMPARE(settings.isCheckToExportExclusionList(), 1);
    QCOMPARE(settings.isCheckToExportInclusionList(), 1);
    settings.getListExclusionRunning().first()->setChecked(false);
    settings.getListInclusionRunning().first()->setChecked(false);
    QCOMPARE(settings.isCheckToExportExclusionList(), 0);
    QCOMPARE(settings.isCheckToExportInclusionList(), 0);

    QVERIFY(!settings.isCheckToExportEnable());
    QVERIFY(!settings.isCheckToExportUserScanList());
    // The two scan checks are false for empty settings and turn true once there is a scan entry
    // and a trace point. This does not tell which of the two either check needs.
    fillScans(settings);
    settings.addDataUserScanResult(470000000.0, -50);
    QVERIFY(settings.isCheckToExportEnable());
    QVERIFY(settings.isCheckToExportUserScanList());
}

// Saving splits the working list by origin: own rows become the project's exclusions, while
// changes to scan and TV rows go back to the scan and the channel they came from.
void TstUserSettingFrequency::saveToExclusionWritesBack()
{
    UserSettingFrequency settings;
    settings.addExclusion("A", 1, 470.0, 480.0, false, "", true);
    fillScans(settings);
    fillTV(settings);
    settings.exclusionListRunningInitial();
    QList<Exclusion *> rows = settings.getListExclusionRunning();
    rows.at(1)->setChecked(true);
    rows.at(1)->setFreqStart(610.0);
    // The -1.0 is a mark, not a frequency, and has to survive the change of unit: the scan must
    // get -1.0 as its end, not -1000000, while the start of 610.0 MHz does become 610000000 Hz.
    rows.at(1)->setFreqEnd(-1.0);
    rows.at(2)->setChecked(false);
    rows.at(2)->setFreqStart(471.0);
    settings.addExclusionRunning();

    settings.saveToExclusion();
    // Two are the row "A" and the one just added; the S and T rows must not turn into exclusions
    // of the project.
    QCOMPARE(settings.getListExclusion().size(), 2);
    // The project's list now holds the very object of the working list, not a copy. Both lists
    // share the row after a save, so code that rebuilds or clears one of them must not free rows
    // the other still holds.
    QCOMPARE(settings.getListExclusion().at(0), rows.at(0));
    const UserScan *scan = settings.getListUserScan().first();
    QVERIFY(scan->checked());
    QCOMPARE(scan->freqStart(), 610000000.0);
    QCOMPARE(scan->freqEnd(), -1.0);
    const FrequencyTVChannel *channel =
        settings.getCurrentTVChannelSetting()->frequencyListTVChannel().first();
    QVERIFY(!channel->select());
    QCOMPARE(channel->freStart(), 471.0);

    // A rebuild after the save neither loses nor doubles the project's rows.
    settings.exclusionListRunningInitial();
    QCOMPARE(settings.getListExclusion().size(), 2);
    // Two own rows, one scan row and two TV rows.
    QCOMPARE(settings.getListExclusionRunning().size(), 5);
}

// Deletion by id concerns own rows only. The ids 0 and 1 also belong to the two TV rows, and id 1
// to "A" as well, yet only "A" goes. Matching by id without looking at the kind would empty the
// list.
void TstUserSettingFrequency::deleteExclusionRunningKeepsDerivedRows()
{
    UserSettingFrequency settings;
    settings.addExclusion("A", 1, 470.0, 480.0, false, "", true);
    fillTV(settings); // T rows with ids 0 and 1
    settings.exclusionListRunningInitial();
    settings.deleteExclusionRunning(QList<int>{0, 1});
    const QList<Exclusion *> rows = settings.getListExclusionRunning();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0)->symbolType(), QStringLiteral("T"));
    QCOMPARE(rows.at(1)->symbolType(), QStringLiteral("T"));
}

// Rows of a file, written "E:800", "S:600-601.5", "T:476-482" (MHz, a single
// frequency without an end), joined by ",".
static QList<Exclusion *> fileRows(const QString &spec)
{
    // The caller owns the rows returned and has to free them.
    QList<Exclusion *> rows;
    for (const QString &item : spec.split(',', Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(':');
        const QStringList range = parts.at(1).split('-');
        auto *row = new Exclusion;
        row->setSymbolType(parts.at(0));
        // The name holds the row's place in the file, counted from 1 over all kinds: in
        // "S:...,T:...,E:800" the exclusion is "row 3". The import test works out its expected
        // names from this.
        row->setExclusionName(QStringLiteral("row %1").arg(rows.size() + 1));
        // Two parts around the "-" make a range, type 1; one part makes a single frequency, type
        // 0, whose end is left at the default of Exclusion.
        row->setFrequencyType(range.size() == 2 ? 1 : 0);
        row->setFreqStart(range.at(0).toDouble());
        if (range.size() == 2)
            row->setFreqEnd(range.at(1).toDouble());
        row->setChecked(true);
        rows.append(row);
    }
    return rows;
}

// The rows cover own rows within and past the limit, and derived rows that match, match nothing or
// come twice. The origins end in "STT" throughout, since an import neither adds nor removes scan
// and TV rows.
void TstUserSettingFrequency::importKeepsOrigin_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("listed");    // the working list's origins, in order
    QTest::addColumn<QList<int>>("counts"); // own in file, own taken, derived matched, derived left out

    // The project holds one scan row (600-601.5, unchecked, IM) and two TV
    // channels (470-476 checked, 476-482 unchecked).
    QTest::newRow("own rows") << "E:800,E:801,E:802" << 99 << "EEESTT" << QList<int>{3, 3, 0, 0};
    // All five own rows are counted as in the file, but only the first three are taken.
    QTest::newRow("own rows past the limit")
        << "E:800,E:801,E:802,E:803,E:804" << 3 << "EEESTT" << QList<int>{5, 3, 0, 0};
    // The working list keeps its own order, E before S before T, although the file has the
    // exclusion last.
    QTest::newRow("scan and TV rows find their own")
        << "S:600-601.5,T:476-482,E:800" << 99 << "ESTT" << QList<int>{1, 1, 2, 0};
    // "S:600-601" shares its start with the project's scan but ends at 601 instead of 601.5, so it
    // does not match: both ends count. With the two unknown rows that makes three left out.
    QTest::newRow("rows of scans and channels the project lacks")
        << "S:700-701,T:800-806,S:600-601" << 99 << "STT" << QList<int>{0, 0, 0, 3};
    // The first row uses up the project's scan, so its twin finds none left and counts as left
    // out.
    QTest::newRow("a file row matches one project row only")
        << "S:600-601.5,S:600-601.5" << 99 << "STT" << QList<int>{0, 0, 1, 1};
}

// Importing replaces the working list's own rows, while scan and TV rows of the file can only pass
// their marks to rows the project already has.
void TstUserSettingFrequency::importKeepsOrigin()
{
    QFETCH(QString, file);
    QFETCH(int, limit);
    QFETCH(QString, listed);
    QFETCH(QList<int>, counts);

    UserSettingFrequency settings;
    // This row must be gone after the import even where the file has no own rows, as the expected
    // "STT" shows.
    settings.addExclusion("Old", 1, 470.0, 480.0, false, "", true);
    fillScans(settings);
    fillTV(settings);
    settings.exclusionListRunningInitial();

    const QList<Exclusion *> rows = fileRows(file);
    const ExclusionImport taken = settings.importExclusionRunning(rows, limit);
    // The file's rows are freed before anything is checked, so the working list must not hold any
    // of them.
    qDeleteAll(rows);

    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    QCOMPARE((QList<int>{taken.userRowsInFile, taken.userRowsTaken, taken.derivedRowsMatched,
                         taken.derivedRowsLeftOut}),
             counts);
    QString origins;
    const QList<Exclusion *> working = settings.getListExclusionRunning();
    for (const Exclusion *row : working)
        origins += row->symbolType();
    QCOMPARE(origins, listed);

    // Own rows keep the file's names and order and are numbered 1, 2, ...
    QStringList ownNames;
    const QStringList items = file.split(',');
    // Builds the expected names from the file text: the first "E" items up to the limit, each
    // under its 1-based place among all items.
    for (int i = 0; i < items.size() && ownNames.size() < limit; ++i) {
        if (items.at(i).startsWith('E'))
            ownNames.append(QStringLiteral("row %1").arg(i + 1));
    }
    QStringList names;
    for (const Exclusion *row : working) {
        if (!row->isUserRow())
            continue;
        names.append(row->exclusionName());
        // The name was appended just before, so the size of the list is this row's 1-based number.
        QCOMPARE(row->id(), names.size());
        QCOMPARE(row->modelProfile(), UserSettingFrequency::GenericDevice);
    }
    QCOMPARE(names, ownNames);

    // The project's scan and TV rows are there with their ids; a matching
    // file row gave its check and IM mark (checked, no IM), the others keep
    // the project's.
    const bool matched = counts.at(2) > 0;
    // The list ends in S, T, T, so the scan row is third from the end however many own rows come
    // before it.
    const Exclusion *scanRow = working.at(working.size() - 3);
    QCOMPARE(scanRow->symbolType(), QStringLiteral("S"));
    QCOMPARE(scanRow->id(), 1);
    QCOMPARE(scanRow->checked(), matched);
    QCOMPARE(scanRow->im(), !matched);
    QCOMPARE(scanRow->modelProfile(), QStringLiteral("Maker-X-B1"));
    const Exclusion *secondTv = working.last();
    QCOMPARE(secondTv->id(), 1);
    // The second channel starts unchecked, so only a file row of exactly its range can have
    // checked it.
    QCOMPARE(secondTv->checked(), matched && file.contains("T:476-482"));

    // Applying writes the matched state back to the scan.
    settings.saveToExclusion();
    // Only the own rows taken from the file are in the project after the save. For a file without
    // any that is 0, so "Old" leaves the project too.
    QCOMPARE(settings.getListExclusion().size(), counts.at(1));
}

// The lookups by id and index concern the own rows. The working list is E1, E2, E3, T0, T1 by kind
// and id, so a lookup that ignored the kind would also find ids 0 and 1 in the TV rows.
void TstUserSettingFrequency::idLookups()
{
    UserSettingFrequency settings;
    for (int i = 0; i < 3; ++i)
        settings.addExclusion(QString("E%1").arg(i), 1, 470.0, 480.0, false, "", true);
    fillTV(settings);
    settings.exclusionListRunningInitial();
    QCOMPARE(settings.getAllIDOfExclusionList(), QStringLiteral("1:2:3:"));
    QCOMPARE(settings.getIndexExclusionFromExclusionID(-1), -1);
    QCOMPARE(settings.getIndexExclusionFromExclusionID(1), 0);
    QCOMPARE(settings.getIndexExclusionFromExclusionID(0), -1); // only a T row has id 0
    // The answer keeps the order asked for and drops the unknown 9.
    QCOMPARE(settings.getArrayIdExclusionHighlight("3:9:1"), QStringLiteral("3:1:"));
    // Ids 3 and 2 sit at indexes 2 and 1. With 1 as the second argument the lower index comes
    // back, with 0 the higher one, and an id not in the list gives -1.
    QCOMPARE(settings.getFirstShiftExclusion("3:2", 1), 1);
    QCOMPARE(settings.getFirstShiftExclusion("3:2", 0), 2);
    QCOMPARE(settings.getFirstShiftExclusion("9", 0), -1);
    // The higher index comes first: from index 1 up to 4 there are E2, E3 and the TV rows, of
    // which only the own rows' ids are given. With the lower index first, as in 0 and 5, the
    // answer is empty.
    QCOMPARE(settings.getListShiftExclusionId(4, 1), QStringLiteral("2:3:"));
    QCOMPARE(settings.getListShiftExclusionId(0, 5), QString());
    QCOMPARE(settings.getIdFromIndexOfExclusion(2), 3);
    // Index 3 exists in the working list but is a TV row, so it has no exclusion id to give.
    QCOMPARE(settings.getIdFromIndexOfExclusion(3), -1);
}

// No working list is built here, so these checks do not depend on exclusionListRunningInitial()
// having run.
void TstUserSettingFrequency::clearOfExclusions()
{
    UserSettingFrequency settings;
    settings.addExclusion("R", 1, 500.0, 510.0, false, "", true);
    settings.addExclusion("S", 0, 600.0, -1.0, false, "", true);
    settings.addExclusion("off", 1, 700.0, 710.0, false, "", false);
    QVERIFY(settings.isRangeClearOfExclusions(470.0, 499.9));
    // A partial overlap is enough: 505-520 begins inside 500-510 and ends outside it.
    QVERIFY(!settings.isRangeClearOfExclusions(505.0, 520.0));
    QVERIFY(!settings.isRangeClearOfExclusions(590.0, 610.0)); // single frequency inside
    QVERIFY(settings.isRangeClearOfExclusions(700.0, 705.0));  // unticked
    QVERIFY(!settings.isFrequencyClearOfExclusions(600.0));
    // A single exclusion blocks its own frequency only; 0.5 MHz beside it is clear.
    QVERIFY(settings.isFrequencyClearOfExclusions(600.5));
}

void TstUserSettingFrequency::tvSettingIdsAreTheLargest()
{
    UserSettingFrequency settings;
    settings.addTVChannelSetting(new TVChannelSetting(7, 4, "", "", "Asia", "Japan", "", "", 1.0, {}), true);
    settings.addTVChannelSetting(new TVChannelSetting(2, 9, "", "", "Asia", "China", "", "", 1.0, {}), true);
    QCOMPARE(settings.getMaxTvIDChannel(), 7);
    QCOMPARE(settings.getMaxCountryIDTVChannel(), 9);
}

// Covers the choice of a TV setting by area, by country and by index, and how the current setting
// relates to the one used for calculation.
void TstUserSettingFrequency::tvSettingSelection()
{
    UserSettingFrequency settings;
    QCOMPARE(settings.getMaxTvIDChannel(), 0);
    fillTV(settings);
    auto *second = new TVChannelSetting(5, 3, "", "", "Asia", "Japan", "", "", 1.0, {});
    settings.addTVChannelSetting(second, true);
    QCOMPARE(settings.getMaxTvIDChannel(), 5);
    QCOMPARE(settings.getMaxCountryIDTVChannel(), 3);
    // Adding a second setting does not change the current one, which is still the first.
    QCOMPARE(settings.getCurrentTVChannelSetting()->countryNameTVChannel(), QStringLiteral("Germany"));
    // The areas come sorted by name, not in the order added, which was Europe first.
    QCOMPARE(settings.getAreas(), (QStringList{"Asia", "Europe"}));
    // The second channel of fillTV() is not selected, so not all are.
    QVERIFY(settings.isCheckAllFrequencyTVCH() == false);
    settings.selectAllChannel(true);
    QVERIFY(settings.isCheckAllFrequencyTVCH());

    // An area alone names no setting yet: the channels of the one chosen before must go, and they
    // stay empty until a country is chosen.
    settings.selectArea(QStringLiteral("Asia"));
    QVERIFY(settings.getCurrentTVChannelSetting()->frequencyListTVChannel().isEmpty());
    settings.selectCountry(QStringLiteral("Japan"));
    QCOMPARE(settings.getCurrentTVChannelSetting()->tvIDChannel(), 5);

    settings.selectTVChannelSetting(0);
    settings.updateTVChannelData();
    QCOMPARE(settings.getListFreqRangeOfTVChannel().value<QList<QObject *>>().size(), 2);
    QCOMPARE(settings.showedFrequencyListTVChannel().value<QList<QObject *>>().size(), 1);
    // The calculation has an object of its own, so choosing another current setting does not by
    // itself replace what is calculated with.
    QVERIFY(settings.getTVChannelSettingOfCalculation() != settings.getCurrentTVChannelSetting());
}

// Readings arriving one by one grow into entries: a reading at or beyond the threshold extends the
// entry of its device when it lies one step after it, and starts a new entry otherwise.
void TstUserSettingFrequency::userScanData()
{
    // The threshold is read from the global when data arrive, so it is set before the first
    // reading.
    USER_SCAN_THRESHOLD = -80;
    UserSettingFrequency settings;
    settings.setCheckBoxAllUserScan(false);
    settings.addUserScanData("10.0.0.2", "1", 25000, 470000000.0, -90); // below: nothing
    QVERIFY(settings.getListUserScanRunning().isEmpty());
    settings.addUserScanData("10.0.0.2", "1", 25000, 470025000.0, -60);
    settings.addUserScanData("10.0.0.2", "1", 25000, 470050000.0, -70);
    // The frequency and level are those of the reading before, but the device differs, so a second
    // entry starts instead of the first one growing.
    settings.addUserScanData("10.0.0.3", "1", 25000, 470050000.0, -70);
    const QList<UserScan *> entries = settings.getListUserScanRunning();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0)->bandName(), QStringLiteral("Band Name 01"));
    QCOMPARE(entries.at(0)->type(), 1);
    // The entry begins at 470.025 MHz: the reading of -90 at 470 MHz was below -80 and left
    // nothing behind to extend.
    QCOMPARE(entries.at(0)->freqStart(), 470025000.0);
    QCOMPARE(entries.at(0)->freqEnd(), 470050000.0);
    QCOMPARE(entries.at(0)->stepSize(), 25000);
    QCOMPARE(entries.at(0)->threshold(), -80);
    QVERIFY(!entries.at(0)->checked());
    QCOMPARE(entries.at(0)->scanData().size(), 2);
    QCOMPARE(entries.at(1)->id(), 2);
    // One reading makes a single frequency, type 0; the first entry became type 1 with its second
    // reading.
    QCOMPARE(entries.at(1)->type(), 0);

    settings.addUserScanSingle(520000000.0);
    QCOMPARE(settings.getListUserScanRunning().size(), 3);
    QVERIFY(settings.getListUserScanRunning().last()->freqBandType());
    settings.clearListThresholdOfUserScan();
    // The two entries made from levels go, and the one added by addUserScanSingle() stays.
    QCOMPARE(settings.getListUserScanRunning().size(), 1);
}

// Points are kept in frequency order whatever order they arrive in, and a point equal to a kept
// one goes after it: at 475 MHz the -70 stays ahead of the -71. Frequencies and levels are
// parallel lists, so an insertion must use the same place in both.
void TstUserSettingFrequency::scanPointsSorted()
{
    UserSettingFrequency settings;
    settings.addDataUserScanResult(480000000.0, -50);
    settings.addDataUserScanResult(470000000.0, -60);
    settings.addDataUserScanResult(475000000.0, -70);
    settings.addDataUserScanResult(475000000.0, -71);
    QCOMPARE(settings.getListFrequencyUserScan(),
             (QVector<double>{470000000.0, 475000000.0, 475000000.0, 480000000.0}));
    QCOMPARE(settings.getListANTUserScan(), (QVector<int>{-60, -70, -71, -50}));
}

void TstUserSettingFrequency::scanPointsAddedAtOnce()
{
    // Placed as one at a time places them: after a kept point of the same
    // frequency, equal new ones in their order.
    UserSettingFrequency settings;
    settings.addDataUserScanResult(475000000.0, -40);
    QList<ScanData *> points{new ScanData(480000000.0, -50), new ScanData(475000000.0, -70),
                             new ScanData(470000000.0, -60), new ScanData(475000000.0, -71)};
    settings.addDataUserScanResults(points);
    // The caller still owns the points after the call; the settings have taken their values and
    // must not keep the pointers.
    qDeleteAll(points);
    QCOMPARE(settings.getListFrequencyUserScan(),
             (QVector<double>{470000000.0, 475000000.0, 475000000.0, 475000000.0, 480000000.0}));
    QCOMPARE(settings.getListANTUserScan(), (QVector<int>{-60, -40, -70, -71, -50}));

    // Two million points that close in from both ends (two sweeps
    // interleaved: one at a time, each goes into the middle of the list)
    // load within seconds; one at a time they took minutes.
    constexpr int Count = 2000000;
    QList<ScanData *> many;
    many.reserve(Count);
    // Even i count up from 1 and odd i down from Count: 0, 1, 2, 3 give 1, 2000000, 2, 1999999.
    // Each multiple from 1 to Count comes up once, so the lowest frequency is 470000100 Hz and no
    // two points are equal.
    for (int i = 0; i < Count; ++i)
        many.append(new ScanData(470000000.0 + 100.0 * (i % 2 == 0 ? i / 2 + 1 : Count - i / 2), -90));
    UserSettingFrequency large;
    QElapsedTimer clock;
    clock.start();
    large.addDataUserScanResults(many);
    // Read before the points are freed and checked, so only the call itself is timed.
    const qint64 ms = clock.elapsed();
    qDeleteAll(many);
    QCOMPARE(large.userScanPointCount(), Count);
    QCOMPARE(large.getListFrequencyUserScan().first(), 470000100.0);
    QVERIFY2(ms < 10000, qPrintable(QString::number(ms) + " ms"));
}

void TstUserSettingFrequency::entriesFollowTheTrace()
{
    // A kHz read twice and points below a kHz apart give one entry each, a
    // single frequency where its range is one kHz as shown.
    USER_SCAN_THRESHOLD = -85;
    // The step is in MHz: 0.001 is one kHz, the spacing of the points below.
    USER_SCAN_STEP = 0.001;
    UserSettingFrequency settings;
    // kHz 472301 has two points above -85, and kHz 472302 counts as above by its -50 despite the
    // -95, so the two join into one entry. 472310 lies farther away than the step and starts the
    // second.
    settings.replaceScanPoints({472301000.0, 472301400.0, 472302000.0, 472302000.0, 472310000.0, 472311000.0},
                               {-60, -61, -95, -50, -60, -60});
    QCOMPARE(settings.updateUserScanFollowRSSI(), 2);
    const QList<UserScan *> entries = settings.getListUserScan();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0)->type(), 1);
    QCOMPARE(entries.at(0)->freqStart(), 472301000.0);
    QCOMPARE(entries.at(0)->freqEnd(), 472302000.0);
    QCOMPARE(entries.at(1)->freqStart(), 472310000.0);
    QCOMPARE(settings.getListUserScanRunning().size(), 2);

    settings.replaceScanPoints({472301000.0, 472301400.0}, {-60, -61});
    settings.updateUserScanFollowRSSI();
    QCOMPARE(settings.getListUserScan().size(), 1);
    QCOMPARE(settings.getListUserScan().first()->type(), 0);
    // A single frequency taken from a trace has its end equal to its start, at the first point of
    // the kHz and not at the 472301400 Hz of the second.
    QCOMPARE(settings.getListUserScan().first()->freqEnd(), 472301000.0);

    // A trace crossing its threshold at every other kHz lists the first ones.
    QVector<double> frequencies;
    QVector<int> levels;
    for (int i = 0; i < 10000; ++i) {
        frequencies.append(470000000.0 + 1000.0 * i);
        levels.append(i % 2 == 0 ? -50 : -100);
    }
    settings.replaceScanPoints(frequencies, levels);
    // The return value counts all the runs found, 10000 / 2 = 5000, while both lists stop at
    // MaxUserScanEntries. Comparing the two tells a caller that entries were left out.
    QCOMPARE(settings.updateUserScanFollowRSSI(), 5000);
    QCOMPARE(settings.getListUserScan().size(), UserSettingFrequency::MaxUserScanEntries);
    QCOMPARE(settings.getListUserScanRunning().size(), UserSettingFrequency::MaxUserScanEntries);
}

void TstUserSettingFrequency::changesKeptUntilApplied_data()
{
    QTest::addColumn<bool>("discard");
    QTest::newRow("discarded") << true;
    QTest::newRow("applied") << false;
}

// keepUserScanForDiscard() sets the scan state aside; after that restoreUserScanKept() brings it
// back or dropUserScanKept() gives it up. The state covers the points, the entries, the time text
// and the global threshold.
void TstUserSettingFrequency::changesKeptUntilApplied()
{
    QFETCH(bool, discard);
    USER_SCAN_THRESHOLD = -85;
    UserSettingFrequency settings;
    settings.replaceScanPoints({470000000.0, 470001000.0}, {-60, -90});
    settings.updateUserScanFollowRSSI();
    settings.setUserScanTime("before");
    settings.keepUserScanForDiscard();

    // What an import or a scan does meanwhile.
    QVector<double> many(1000000);
    // Fills in 500000000, 500000001 and so on, one million points 1 Hz apart, enough for a buffer
    // left behind to show in the capacity.
    std::iota(many.begin(), many.end(), 500000000.0);
    settings.replaceScanPoints(many, QVector<int>(1000000, -60));
    // QVector shares its data between copies, so this gives up the test's own hold on the points
    // and leaves the settings to decide how long they live.
    many = QVector<double>();
    settings.updateUserScanFollowRSSI();
    settings.setUserScanTime("after");
    // The threshold is a global outside the settings object, so restoring has to write it back as
    // well.
    USER_SCAN_THRESHOLD = -70;

    if (discard) {
        QVERIFY(settings.restoreUserScanKept());
        QCOMPARE(settings.getListFrequencyUserScan(), (QVector<double>{470000000.0, 470001000.0}));
        // The changes' points are let go, not kept beside.
        QVERIFY(settings.getListFrequencyUserScan().capacity() < 1000);
        QCOMPARE(settings.getUserScanTime(), QString("before"));
        QCOMPARE(USER_SCAN_THRESHOLD, -85);
        QCOMPARE(settings.getListUserScan().size(), 1);
        QCOMPARE(settings.getListUserScan().first()->freqStart(), 470000000.0);
        QCOMPARE(settings.getListUserScanRunning().size(), 1);
    } else {
        settings.dropUserScanKept();
        QCOMPARE(settings.userScanPointCount(), 1000000);
        QCOMPARE(settings.getUserScanTime(), QString("after"));
    }
    // Given back once only.
    QVERIFY(!settings.restoreUserScanKept());
}

// A plot point takes the strongest reading of each antenna since the last point, on its own: A has
// -60 from the second dump, B has -90 from the first.
void TstUserSettingFrequency::walkTest()
{
    UserSettingFrequency settings;
    settings.appendWalkTestDump(-80, -90);
    settings.appendWalkTestDump(-60, -95);
    // The caller owns the plot. It has no parent, as checked below, so no other object deletes it
    // a second time.
    std::unique_ptr<Plot> plot(settings.addDataWalkTest(12, 3));
    QCOMPARE(plot->antennaA(), -60);
    QCOMPARE(plot->antennaB(), -90);
    QCOMPARE(plot->time(), 12);
    QCOMPARE(plot->id(), 3);
    QVERIFY(!plot->parent());
    // The first call used up the readings. With none since, the antenna gets the floor of -120
    // instead of repeating the last value.
    std::unique_ptr<Plot> empty(settings.addDataWalkTest(13, 4));
    QCOMPARE(empty->antennaA(), -120);
}

// Builds a result with one frequency item for channel id 1, named "Lead". A count of 0 stands for
// a calculation that placed no channel, and its item has the frequency -1. The caller owns the
// result.
static HistoryItem *makeResult(int numberChannel)
{
    auto *result = new HistoryItem;
    result->setNumberChannel(numberChannel);
    auto *item = new FrequencyItem;
    item->setIdChannel(1);
    item->setFrequency(numberChannel > 0 ? 470.0 : -1.0);
    item->setChannelName(QStringLiteral("Lead"));
    result->addFrequencyItem(item);
    // The item is freed after being added, so the result must have its own copy.
    delete item;
    return result;
}

// The running plan is the saved histories followed by one fresh history, which takes its own
// snapshot of channels, tags, exclusions, inclusions and TV setting.
void TstUserSettingFrequency::runningPlan()
{
    UserSettingFrequency settings;
    QCOMPARE(settings.getIndexHistory(), -1);
    settings.addExclusion("A", 1, 470.0, 480.0, false, "", true);
    settings.addInclusion("I", 1, -1, 500.0, 510.0, true, "");
    fillTV(settings);

    Channel channel;
    channel.setId(1);
    ChannelList channels;
    channels.addChannel(&channel);
    Tag tag(4, QStringLiteral("Stage"), QStringLiteral("#ff0000"), false);

    History saved;
    saved.setHistoryName(QStringLiteral("History#2"));
    // The history, the channel and the tag live on the stack, so the settings must not take
    // ownership of any of them.
    settings.addHistoryToPlan(&saved);

    settings.frequencyPlanRunningListInitial(&channels, {&tag});
    QCOMPARE(settings.getNumberOfHistory(), 2);
    // One saved history: "History#2", which is taken, so "History#3".
    QCOMPARE(settings.getLastHistoryName(), QStringLiteral("History#3"));
    History *fresh = settings.getHistoryRunning(1);
    QCOMPARE(fresh->id(), 2);
    QCOMPARE(fresh->channels().size(), 1);
    // The history has a copy of the channel, so later edits of the channel do not alter what it
    // was created with.
    QVERIFY(fresh->channels().first() != &channel);
    QCOMPARE(fresh->tags().size(), 1);
    QCOMPARE(fresh->exclusions().size(), 1);
    QCOMPARE(fresh->inclusions().size(), 1);
    QVERIFY(fresh->tvChannelSetting());
    QCOMPARE(settings.getChannelListFlowFilterTag(1).size(), 1);
    QCOMPARE(settings.getTagListOfHistory(1).first()->tagName(), QStringLiteral("Stage"));
    // The index names the history being renamed, which is left out of the comparison: "History#2"
    // is taken for history 1 but not for history 0, whose name it is. Renaming to the same name
    // therefore succeeds.
    QVERIFY(settings.checkDuplicateHistoryName(QStringLiteral("History#2"), 1));
    QVERIFY(!settings.checkDuplicateHistoryName(QStringLiteral("History#2"), 0));
    QVERIFY(settings.updateHistoryName(0, QStringLiteral("History#2")));
    QVERIFY(!settings.updateHistoryName(2, QStringLiteral("x")));
}

// The index and the channel count are varied apart, so a refusal can be traced to one of them.
void TstUserSettingFrequency::addResultOnlyWithChannels_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("numberChannel");
    QTest::addColumn<int>("expected");
    QTest::newRow("valid") << 0 << 1 << 1;
    QTest::newRow("no channel") << 0 << 0 << 0;
    QTest::newRow("index -1") << -1 << 1 << 0;
    QTest::newRow("index past end") << 1 << 1 << 0;
}

void TstUserSettingFrequency::addResultOnlyWithChannels()
{
    QFETCH(int, index);
    QFETCH(int, numberChannel);
    QFETCH(int, expected);
    UserSettingFrequency settings;
    ChannelList channels;
    // Gives a plan with exactly one history, so 0 is the only valid index.
    settings.frequencyPlanRunningListInitial(&channels, {});
    std::unique_ptr<HistoryItem> result(makeResult(numberChannel));
    settings.addHistoryItemForHistoryInFrequencyPlanRunning(index, result.get());
    // History 0 is asked whatever index was used: a result for -1 or 1 must be refused, not moved
    // to the nearest history.
    QCOMPARE(settings.numHistoryItemOfHistory(0), expected);
}

// Asks first with no history at all, then with one history that has no result. Neither may crash;
// the answers are empty values, -1, 0, false or a null pointer.
void TstUserSettingFrequency::historyAccessOutOfRange()
{
    UserSettingFrequency settings;
    QVERIFY(settings.getChannelListFlowFilterTag(0).isEmpty());
    QCOMPARE(settings.getHistoryName(0), QString());
    ChannelList channels;
    settings.frequencyPlanRunningListInitial(&channels, {});
    QVERIFY(settings.getChannelListFlowFilterTag(-1).isEmpty());
    QVERIFY(settings.getChannelListFlowFilterTag(1).isEmpty());
    QVERIFY(settings.getTagListOfHistory(5).isEmpty());
    QCOMPARE(settings.getHistoryItemRunningFromIndex(0, 0), nullptr);
    QCOMPARE(settings.getIdOfHistoryItemSelect(0, 0), -1);
    QCOMPARE(settings.numberOfChannelInHistory(3), 0);
    // The answer is a variant holding an empty string, which does not equal an invalid QVariant.
    QCOMPARE(settings.getFrequencyList(0, 0), QVariant(QString()));
    QVERIFY(!settings.getTXIMCheck(0, 0));
    QVERIFY(!settings.deleteHistory(1));
}

void TstUserSettingFrequency::appliedResult()
{
    UserSettingFrequency settings;
    ChannelList channels;
    settings.frequencyPlanRunningListInitial(&channels, {});
    std::unique_ptr<HistoryItem> result(makeResult(1));
    settings.addHistoryItemForHistoryInFrequencyPlanRunning(0, result.get());
    // The same result added twice gives two items, at indexes 0 and 1, as the plan stores copies.
    settings.addHistoryItemForHistoryInFrequencyPlanRunning(0, result.get());

    // True means "not the applied result", so it is also the answer as long as nothing has been
    // applied.
    QVERIFY(settings.compareCurrentChooseHistoryItemWithFinalApply(0, 0));
    settings.setFinalHistoryItemApply(0, 1);
    QVERIFY(!settings.compareCurrentChooseHistoryItemWithFinalApply(0, 1));
    QVERIFY(settings.compareCurrentChooseHistoryItemWithFinalApply(0, 0));
    // The argument is a channel id, looked up in the applied result. makeResult() has an item for
    // channel 1 only, so 2 gives an empty name.
    QCOMPARE(settings.getChannelNameOfHistoryItem(1), QStringLiteral("Lead"));
    QCOMPARE(settings.getChannelNameOfHistoryItem(2), QString());

    // Saving and rebuilding the running plan keeps the applied result.
    settings.saveListHistory(0, 1);
    // The rebuild replaces the running histories, so the applied result has to be recognised again
    // by its place and not by the old objects.
    settings.frequencyPlanRunningListInitial(&channels, {});
    QVERIFY(!settings.compareCurrentChooseHistoryItemWithFinalApply(0, 1));

    // The applied result is marked in the saved plan's copy too.
    settings.setChooseHistoryItem(0, 1);
    QCOMPARE(settings.getFrequencyPlan()->historyAt(0)->applyHistoryItem(), 1);

    // Deleting the history that holds the applied result must clear that reference too; kept, it
    // would point to an item that is gone.
    QVERIFY(settings.deleteHistory(0));
    // The saved plan loses its copy, and the mark went with the history.
    QCOMPARE(settings.getFrequencyPlan()->count(), 0);
    QCOMPARE(settings.getFinalHistoryItemApply(), nullptr);
    QCOMPARE(settings.getChannelNameOfHistoryItem(1), QString());
}

void TstUserSettingFrequency::saveListHistoryKeepsHistoriesWithResults()
{
    UserSettingFrequency settings;
    ChannelList channels;
    settings.frequencyPlanRunningListInitial(&channels, {});
    std::unique_ptr<HistoryItem> result(makeResult(1));
    settings.addHistoryItemForHistoryInFrequencyPlanRunning(0, result.get());
    settings.frequencyPlanRunningListInitial(&channels, {}); // the result was not saved
    // One, not two: the history of the first build had a result but was never saved, so the
    // rebuild drops it and creates a fresh one.
    QCOMPARE(settings.getNumberOfHistory(), 1);

    settings.addHistoryItemForHistoryInFrequencyPlanRunning(0, result.get());
    settings.saveListHistory(0, 0);
    QCOMPARE(settings.getFrequencyPlan()->count(), 1);
    settings.frequencyPlanRunningListInitial(&channels, {});
    // The saved history keeps its place and name, and the fresh one takes the next free number.
    QCOMPARE(settings.getListHistoryName(), (QStringList{"History#1", "History#2"}));

    settings.setChooseHistoryItem(0, 0);
    QCOMPARE(settings.getListFreqItemChoosenOfFreqPlan().size(), 1);
    // Marking a result in history 0 must leave the other history at -1, which stands for none
    // applied.
    QCOMPARE(settings.getHistoryRunning(1)->applyHistoryItem(), -1);

    // Index 0 is deleted again and again because the remaining histories move down after each
    // deletion.
    while (settings.getNumberOfHistory() > 0)
        settings.deleteHistory(0);
    settings.updateModelWhenListHistoryEmpty(&channels);
    QCOMPARE(settings.getListHistoryName(), QStringList{"History#1"});
    // The second call finds a history and adds none, so it can be repeated without piling up empty
    // ones.
    settings.updateModelWhenListHistoryEmpty(&channels);
    QCOMPARE(settings.getNumberOfHistory(), 1);
}

// With no history at all, index 3 is refused before the tag list is touched, so the tag it had is
// still there.
void TstUserSettingFrequency::updateTagListFromHistoryOutOfRange()
{
    UserSettingFrequency settings;
    TagList tags;
    tags.addTag(QStringLiteral("Keep"), QStringLiteral("#000000"));
    QVERIFY(!settings.updateTagListFromHistory(3, &tags));
    QCOMPARE(tags.count(), 1);
}

// A new project: the stored TV settings (the presets) stay; the project's
// own choice of them, the calculation's copy and the switches go.
void TstUserSettingFrequency::clearKeepsOnlyStoredTVSettings()
{
    UserSettingFrequency settings;
    fillTV(settings);
    // The project ticks every channel and applies it.
    settings.selectAllChannel(true);
    // Carries the ticks of the current setting over to the listed one, as the check for all
    // channels selected confirms. This is the change the clearing later has to undo.
    settings.updateDataForListTVCH();
    settings.updateTVChannelData();
    QVERIFY(settings.getListTVChannelSetting().first()->isAllChannelsSelected());
    // Both switches are turned on so that the clearing has something to turn off; the same goes
    // for the threshold and the step below, which differ from the defaults of -85 and 0.1.
    CoordinationGlobals::updateCheckUserScanTVChannel(true, true);
    settings.addExclusion("A", 1, 470.0, 480.0, false, "", true);
    fillScans(settings);
    USER_SCAN_THRESHOLD = -90;
    USER_SCAN_STEP = 0.025;
    ChannelList channels;
    settings.frequencyPlanRunningListInitial(&channels, {});
    settings.setIndexHistory(0);
    // Shows that the calculation's copy is filled before the clearing, so that finding it empty
    // afterwards means something.
    QCOMPARE(settings.getListFreqRangeOfTVChannel().value<QList<QObject *>>().size(), 2);
    settings.clearUserSettingFrequency();
    QVERIFY(settings.getListExclusion().isEmpty());
    QVERIFY(settings.getListUserScan().isEmpty());
    QCOMPARE(settings.getNumberOfHistory(), 0);
    QCOMPARE(settings.getIndexHistory(), -1);
    QCOMPARE(settings.getListTVChannelSetting().size(), 1);
    const TVChannelSetting *stored = settings.getListTVChannelSetting().first();
    QCOMPARE(stored->countryNameTVChannel(), QStringLiteral("Germany"));
    // The stored setting is as it was before the project ticked its channels.
    QCOMPARE(stored->frequencyListTVChannel().size(), 2);
    // Back to the marks of fillTV(), the first channel selected and the second not, so the
    // settings must have kept the state from before the ticks.
    QVERIFY(stored->frequencyListTVChannel().at(0)->select());
    QVERIFY(!stored->frequencyListTVChannel().at(1)->select());
    const TVChannelSetting *current = settings.getCurrentTVChannelSetting();
    QCOMPARE(
        QStringList({current->areaNameTVChannel(), current->countryNameTVChannel(),
                     current->stateNameTVChannel(), current->cityNameTVChannel(), current->nameTVChannel()}),
        QStringList({"", "", "", "", ""}));
    // The current setting is blank even though a stored one exists: clearing does not choose a
    // preset for the new project.
    QVERIFY(current->frequencyListTVChannel().isEmpty());
    QVERIFY(settings.getListFreqRangeOfTVChannel().value<QList<QObject *>>().isEmpty());
    QVERIFY(!TV_CHANNEL_CHECK_GLOBAL);
    QVERIFY(!USER_SCAN_CHECK_GLOBAL);
    QCOMPARE(USER_SCAN_THRESHOLD, -85);
    QCOMPARE(USER_SCAN_STEP, 0.1);
    // The presets are still offered.
    QCOMPARE(settings.getAreas(), QStringList{"Europe"});
}

// Runs on QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TstUserSettingFrequency)
#include "tst_usersettingfrequency.moc"
