// A project's units kept as text and parsed one by one: the text and its
// units together accept what the whole text's parse accepts, and give the
// same document, also where a unit's group/channel table is read from the
// text apart from the rest of the unit.

#include "grouptablerows.h"
#include "projectunittexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QtTest>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// How units are parsed: whole, or with their group/channel tables read
// from the text where it has the shape read there.
enum class Tables
{
    // The unit is fetched without a GroupTableRows, so its table stays in the parsed object and
    // putTableBack is not called.
    Parsed,
    ReadApart,
};

// The table read apart put back where the unit holds an empty list in its
// place; false when that place is not there or not empty.
bool putTableBack(const GroupTableRows &rows, QJsonObject &unit)
{
    // Values taken out of a QJsonObject are copies, so changes to settings and groupChannel do not
    // reach unit by themselves. They are inserted again below, from the innermost object outwards.
    QJsonObject settings = unit.value("device_settings").toObject();
    QJsonObject groupChannel = settings.value("group_channel").toObject();
    // A missing key gives an undefined value, which is not equal to an empty array either. One
    // comparison thus catches a missing place, one of another type and a list that still has
    // groups in it.
    if (groupChannel.value("group_list") != QJsonArray())
        return false;
    QJsonArray groups;
    for (int g = 0; g < rows.groupCount(); ++g) {
        QJsonArray slotList;
        for (int c = 0; c < rows.group(g).slotCount; ++c)
            slotList.append(QJsonObject{{"freq", QJsonValue(rows.slot(g, c))}});
        // The keys go in as one fixed order whatever the text had. QJsonObject compares by key and
        // value, so a group written with enabled first still matches.
        groups.append(QJsonObject{{"ch_list", slotList}, {"enabled", QJsonValue(rows.group(g).enabled)}});
    }
    // Innermost first: inserting settings before groupChannel was put into it would store the old,
    // empty list in unit.
    groupChannel.insert("group_list", groups);
    settings.insert("group_channel", groupChannel);
    unit.insert("device_settings", settings);
    return true;
}

// How text parses split, against the whole parse: empty when alike (both
// refused, or both the same document); what differs otherwise. split tells
// whether the text was split at all, apart how many tables were read apart.
QString splitUnlike(const QByteArray &text, Tables tables, bool *split = nullptr, int *apart = nullptr)
{
    QJsonDocument whole;
    {
#if defined(__SANITIZE_ADDRESS__)
        // Qt's parser leaks part of what it had built for some malformed
        // texts (a key given twice: a few hundred bytes): not this
        // program's memory.
        __lsan::ScopedDisabler qtParserLeaks;
#endif
        // This parse is the reference. Refused text gives a null document, for which isObject() is
        // false, so acceptance can be compared below as a plain bool.
        whole = QJsonDocument::fromJson(text);
    }
    // split changes the text it is given, so it works on a copy and text stays as the reference
    // for the unsplit case.
    QByteArray rest = text;
    ProjectUnitTexts units;
    const bool wasSplit = units.split(rest);
    if (split)
        *split = wasSplit;
    if (apart)
        *apart = 0;
    // A text that is not split must come back byte for byte, with nothing held, since the caller
    // then parses it whole. No documents are compared here: there is only the one parse.
    if (!wasSplit)
        return rest == text && !units.isHeld() && units.count() == 0 ? QString()
                                                                     : QStringLiteral("changed, not split");
    const QJsonDocument restDocument = QJsonDocument::fromJson(rest);
    // Acceptance starts with what is left of the text and is taken away by any refused unit.
    // Damage outside the units shows here, damage inside one shows in the loop.
    bool accepted = restDocument.isObject();
    QJsonArray list;
    // One object serves all units, so each call of unit() has to reset it. If a table stayed
    // marked as read, a following unit without device_settings would fail in putTableBack.
    GroupTableRows rows;
    for (int i = 0; i < units.count(); ++i) {
        QJsonObject unit;
        bool unitAccepted = false;
        {
#if defined(__SANITIZE_ADDRESS__)
            // Parsing one damaged unit can leave the same remains in Qt's parser as the whole
            // parse. The block ends the exemption before the checks that follow.
            __lsan::ScopedDisabler qtParserLeaks;
#endif
            unitAccepted = tables == Tables::ReadApart ? units.unit(i, unit, &rows) : units.unit(i, unit);
        }
        if (!unitAccepted) {
            // The loop goes on after a refused unit, so later units are tried too. What is
            // appended for the refused one does no harm, as list is used only when everything was
            // accepted.
            accepted = false;
            // A caller seeing rows as read would take the table of a unit that was refused, so
            // this combination is a failure by itself, whatever the whole parse says.
            if (rows.isRead())
                return QStringLiteral("unit %1 refused, its table read").arg(i);
        } else if (rows.isRead()) {
            if (!putTableBack(rows, unit))
                return QStringLiteral("unit %1: its table's place is not an empty list").arg(i);
            if (apart)
                ++*apart;
        }
        list.append(unit);
    }
    if (accepted != whole.isObject())
        return QStringLiteral("split %1, whole %2")
            .arg(accepted ? "accepted" : "refused", whole.isObject() ? "accepted" : "refused");
    // Both refused: there are no documents to compare.
    if (!accepted)
        return QString();
    QJsonObject root = restDocument.object();
    QJsonObject section = root.value("device_list_info").toObject();
    // The units' place has to be left as an empty list. Inserting below would otherwise cover up
    // units left in the text, or a list removed from it.
    if (section.value("device_list") != QJsonArray())
        return QStringLiteral("the list left in the text is not empty");
    // Section and root are copies as well, so the list goes into section first and section into
    // root after it.
    section.insert("device_list", list);
    root.insert("device_list_info", section);
    return root == whole.object() ? QString() : QStringLiteral("another document");
}

// The parts are joined as raw text, so they may be malformed on purpose. before has to bring its
// closing comma and after its leading one; list is the whole value, brackets included.
QByteArray project(const QByteArray &list, const QByteArray &before = "\"system_info\":{\"a\":1},",
                   const QByteArray &after = ",\"channel_list_info\":{}")
{
    return "{" + before + "\"device_list_info\":{\"tag_list\":[],\"device_list\":" + list + "}" + after + "}";
}

} // namespace

// Qt Test runs a slot ending in _data first, then the slot of the same name once for each row made
// there. The two mutation tests have no rows and make their own texts from fixed seeds.
class TestProjectUnitTexts : public QObject
{
    Q_OBJECT

private slots:
    void splitParsesAsTheWhole_data();
    void splitParsesAsTheWhole();
    void mutatedTextsParseAsTheWhole();
    void clearLetsTheUnitsGo();
    void tablesReadApartAsParsed_data();
    void tablesReadApartAsParsed();
    void mutatedTablesParseAsTheWhole();
};

namespace {

// A receiver's unit whose group/channel table is table.
QByteArray unitWith(const QByteArray &table, const QByteArray &groupChannel = "\"group_list\":",
                    const QByteArray &after = "\"tx\":{\"rx_list\":[]}")
{
    // groupChannel has to end with the key and colon that table is the value of, and may hold
    // other members before it. after lands beside group_channel in device_settings, not inside it.
    // The system name holds a quote and brackets ahead of the table, so a reader that does not
    // skip strings properly loses its place before reaching it.
    return R"({"device_id":7,"device_settings":{"system":{"name":"]\"{[","n":1},"group_channel":{)" +
           groupChannel + table + "}," + after + R"(},"model":"KLV-Q7740"})";
}

// Two groups of two slots. The first group's slots differ and so do the two enabled values, so
// slots or flags mixed up while reading show in the comparison.
const QByteArray WrittenTable = R"([{"ch_list":[{"freq":470125},{"freq":-1}],"enabled":1},)"
                                R"({"ch_list":[{"freq":-1},{"freq":-1}],"enabled":0}])";

// One group of one slot whose frequency is written as number.
QByteArray slotTable(const QByteArray &number)
{
    // number is put in without quotes, so text that is no JSON number, such as --1, can be tried.
    // A string has to bring its own quotes.
    return R"([{"ch_list":[{"freq":)" + number + R"(}],"enabled":1}])";
}

} // namespace

void TestProjectUnitTexts::splitParsesAsTheWhole_data()
{
    // split is what split() returns and units is the count held afterwards. The count says nothing
    // about whether the units parse: a damaged unit is still counted.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("split");
    QTest::addColumn<int>("units");

    // The second unit's string is one escaped backslash. Taking its closing quote for an escaped
    // one would run the string on over the brackets that end the unit.
    const QByteArray units = R"([{"device_id":1,"n":"]},{\"[{"},{"device_id":2,"l":[1,{"c":"\\"}]}])";
    QTest::newRow("units with brackets and quotes in their texts") << project(units) << true << 2;
    // An empty list is still a split with zero units, so a count of 0 alone does not tell a split
    // text from an unsplit one.
    QTest::newRow("no units") << project("[]") << true << 0;
    QTest::newRow("laid out") << QByteArray("{\n  \"device_list_info\" : {\n    \"device_list\" : [\n      "
                                            "{ \"a\" : 1 } ,\n      { \"b\" : [ ] }\n    ]\n  }\n}\n")
                              << true << 2;
    // Inside a unit both key names are ordinary members. Taking them for the section or the list
    // would end in a false duplicate or a wrong count; the one unit is expected.
    QTest::newRow("a key of the same name inside a unit")
        << project(R"([{"device_list_info":{"device_list":[1]},"device_list":2}])") << true << 1;
    // The section's name stands here as a value, followed by a device_list at the root. Neither
    // opens the section, so the 5 is not taken for a unit.
    QTest::newRow("the key's name as a value")
        << project("[{}]", "\"k\":\"device_list_info\",\"device_list\":[5],") << true << 1;
    // Damaged within a unit: split, the unit refused where the whole is.
    QTest::newRow("a unit with a trailing comma") << project(R"([{"a":1},{"b":2,}])") << true << 2;
    // Splitting follows strings, brackets and the commas between units, not the grammar inside a
    // unit. Here 2 0 leaves the brackets matched, so two units are held and the second is refused
    // when parsed.
    QTest::newRow("a unit with a broken number") << project(R"([{"a":1},{"b":2 0}])") << true << 2;
    QTest::newRow("a unit with a broken escape") << project(R"([{"a":"\u12"}])") << true << 1;
    QTest::newRow("a unit with a missing colon") << project(R"([{"a" 1}])") << true << 1;
    // The damage stays in the rest of the text. The unit parses by itself, and it is the rest that
    // has to be refused.
    QTest::newRow("damaged outside the units") << project("[{}]", "\"system_info\":{\"a\":},") << true << 1;
    // Not split: the whole parse decides.
    QTest::newRow("units without a comma") << project(R"([{"a":1}{"b":2}])") << false << 0;
    QTest::newRow("a comma after the last unit") << project(R"([{"a":1},])") << false << 0;
    QTest::newRow("a comma before the first unit") << project(R"([,{"a":1}])") << false << 0;
    QTest::newRow("an element that is no object") << project(R"([{"a":1},2])") << false << 0;
    QTest::newRow("a string element") << project(R"(["x"])") << false << 0;
    QTest::newRow("a list element") << project(R"([[]])") << false << 0;
    QTest::newRow("the list twice") << QByteArray(
                                           R"({"device_list_info":{"device_list":[{}],"device_list":[{}]}})")
                                    << false << 0;
    QTest::newRow("the section twice")
        << QByteArray(R"({"device_list_info":{"device_list":[{}]},"device_list_info":{}})") << false << 0;
    QTest::newRow("the section's key escaped")
        << QByteArray(R"({"device\u005flist_info":{"device_list":[{}]}})") << false << 0;
    // Once decoded, the escaped key repeats device_list. Splitting at the plain key would overlook
    // that the list is given twice.
    QTest::newRow("the list's key escaped")
        << QByteArray(R"({"device_list_info":{"device_list":[],"device\u005flist":[{}]}})") << false << 0;
    QTest::newRow("a list that is no array") << project("{}") << false << 0;
    QTest::newRow("a section that is no object") << QByteArray(R"({"device_list_info":[{}]})") << false << 0;
    QTest::newRow("no list") << QByteArray(R"({"device_list_info":{}})") << false << 0;
    QTest::newRow("the section not at the root")
        << QByteArray(R"({"x":{"device_list_info":{"device_list":[{}]}}})") << false << 0;
    QTest::newRow("brackets that do not match") << project(R"([{"a":[1}])") << false << 0;
    QTest::newRow("an open string") << QByteArray(R"({"device_list_info":{"device_list":[{"a":"})") << false
                                    << 0;
    QTest::newRow("cut in the list") << QByteArray(R"({"device_list_info":{"device_list":[{"a":1},)") << false
                                     << 0;
    QTest::newRow("text after the root") << project("[{}]") + "{}" << false << 0;
    QTest::newRow("a root that is a list")
        << QByteArray(R"([{"device_list_info":{"device_list":[{}]}}])") << false << 0;
    const int deep = ProjectUnitTexts::MaxDepth;
    // The root, the section, the list and the unit are four levels already, so deep more brackets
    // go four past the limit.
    QTest::newRow("deeper than the limit")
        << project("[{\"a\":" + QByteArray(deep, '[') + QByteArray(deep, ']') + "}]") << false << 0;
    // Four levels around the brackets and deep - 4 of them make exactly MaxDepth. A unit parsed by
    // itself starts three levels higher than in the whole text, so this row also shows whether the
    // whole parse still accepts that depth.
    QTest::newRow("at the limit") << project("[{\"a\":" + QByteArray(deep - 4, '[') +
                                             QByteArray(deep - 4, ']') + "}]")
                                  << true << 1;
}

void TestProjectUnitTexts::splitParsesAsTheWhole()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, split);
    QFETCH(int, units);
    for (const Tables tables : {Tables::Parsed, Tables::ReadApart}) {
        bool wasSplit = false;
        const QString unlike = splitUnlike(text, tables, &wasSplit);
        QVERIFY2(unlike.isEmpty(), qPrintable(unlike));
        QCOMPARE(wasSplit, split);
    }
    // splitUnlike does not report the number of units, so the text is split once more here. The
    // result of split() was compared above already; for texts not split the count has to be 0.
    QByteArray rest = text;
    ProjectUnitTexts kept;
    kept.split(rest);
    QCOMPARE(kept.count(), units);
}

// Random damage to project texts (bytes dropped, doubled, replaced by the
// bytes JSON is made of): split or not, the parts accept and give what the
// whole text does.
void TestProjectUnitTexts::mutatedTextsParseAsTheWhole()
{
    // The first base has escapes, literals, an exponent and nested lists within its units. The
    // second is laid out over lines and has the list's key as a value in another list.
    const QByteArray bases[] = {
        project(R"([{"device_id":1,"n":"a\"]}","l":[1,2,{"x":null}]},{"device_id":2,"t":true,"e":[]},)"
                R"({"device_id":3,"s":{"u":"\u00e9\\","f":-1.5e3}}])"),
        QByteArray("{\n \"device_list_info\": {\n  \"device_list\": [\n   {\"a\": [ {\"b\": \"}\"} ]},\n"
                   "   {\"c\": 1}\n  ],\n  \"tag_list\": []\n },\n \"z\": [\"device_list\"]\n}\n"),
    };
    const char pieces[] = "{}[]\",:\\ 0a-.eu\n";
    // A fixed seed gives the same texts in every run, so a failure can be repeated.
    QRandomGenerator random(20270101);
    int split = 0;
    int cases = 0;
    for (const QByteArray &base : bases) {
        for (int round = 0; round < 5000; ++round) {
            QByteArray text = base;
            for (int edits = 1 + random.bounded(3); edits > 0; --edits) {
                // The size is read again for each edit, as the one before may have shortened the
                // text. With three edits at most, neither base can become empty.
                const int at = random.bounded(text.size());
                switch (random.bounded(3)) {
                case 0:
                    text.remove(at, 1);
                    break;
                case 1:
                    text.insert(at, text.at(at));
                    break;
                default:
                    // sizeof counts the terminating zero, which the - 1 leaves out: 17 bytes give
                    // indexes 0 to 15. The byte drawn may be the one already there, so some edits
                    // change nothing.
                    text[at] = pieces[random.bounded(int(sizeof(pieces)) - 1)];
                    break;
                }
            }
            bool wasSplit = false;
            const QString unlike = splitUnlike(text, Tables::Parsed, &wasSplit);
            QVERIFY2(unlike.isEmpty(), qPrintable(unlike + ": " + QString::fromUtf8(text)));
            // The same damaged text goes through both ways of parsing, so a difference between
            // them points at the table reading.
            const QString apartUnlike = splitUnlike(text, Tables::ReadApart);
            QVERIFY2(apartUnlike.isEmpty(), qPrintable(apartUnlike + ": " + QString::fromUtf8(text)));
            split += wasSplit ? 1 : 0;
            ++cases;
        }
    }
    // Many damaged texts are still split (about a third), so that the split
    // is what was checked.
    QVERIFY2(split > cases / 5, qPrintable(QStringLiteral("%1 of %2 split").arg(split).arg(cases)));
}

void TestProjectUnitTexts::clearLetsTheUnitsGo()
{
    QByteArray text = project(R"([{"a":1},{"b":2}])");
    ProjectUnitTexts units;
    QVERIFY(units.split(text));
    QVERIFY(units.isHeld());
    QJsonObject unit;
    QVERIFY(units.unit(1, unit));
    QCOMPARE(unit, QJsonObject({{"b", 2}}));
    // Index 2 is one past the last unit. The call has to fail and also empty the object, which
    // still holds the second unit from the call before.
    QVERIFY(!units.unit(2, unit));
    QVERIFY(unit.isEmpty());
    units.clear();
    QVERIFY(!units.isHeld());
    QCOMPARE(units.count(), 0);
    // Index 0 was valid until clear().
    QVERIFY(!units.unit(0, unit));
}

// Units' group/channel tables read from the text where it has the shape
// read there, parsed with the unit elsewhere: every way the same units
// accepted or refused, and the same document; "apart" is how many tables
// were read apart.
void TestProjectUnitTexts::tablesReadApartAsParsed_data()
{
    // units is the list with its brackets, which project() puts into a whole text.
    QTest::addColumn<QByteArray>("units");
    QTest::addColumn<int>("apart");

    const QByteArray unit = unitWith(WrittenTable);
    QTest::newRow("a table as written") << "[" + unit + "]" << 1;
    // The third unit has no table. It comes after two that have, so rows left over from them would
    // show here.
    QTest::newRow("two units and a charger")
        << "[" + unit + "," + unitWith(slotTable("806125")) + R"(,{"device_id":9,"model":"c"}])" << 2;
    QTest::newRow("laid out") << "[" +
                                     unitWith(
                                         " [ {\n\t\"ch_list\" : [ { \"freq\" : 470125 } ,\r\n{\"freq\":-1} ] "
                                         ", \"enabled\" : 1 } ] ",
                                         "\n \"group_list\" :\t") +
                                     "]"
                              << 1;
    QTest::newRow("enabled before ch_list")
        << "[" + unitWith(R"([{"enabled":0,"ch_list":[{"freq":5}]}])") + "]" << 1;
    // An empty table counts as read, with no groups. That is different from a table not read,
    // though both leave an empty list in the unit.
    QTest::newRow("an empty table") << "[" + unitWith("[]") + "]" << 1;
    QTest::newRow("an empty channel list") << "[" + unitWith(R"([{"ch_list":[],"enabled":1}])") + "]" << 1;
    // The first group_list lies under another key, a, so it is neither the table nor a second one.
    QTest::newRow("other keys of the path beside it")
        << "[" + unitWith(WrittenTable, R"("a":{"group_list":[1]},"group_list":)") + "]" << 1;
    QTest::newRow("strings holding the path's keys and brackets")
        << "[" + unitWith(WrittenTable, R"("x":"\"group_list\":[{","group_list":)", R"("y":"]}}\\")") + "]"
        << 1;
    // Numbers at the limits of the shape read apart, and past them.
    QTest::newRow("15 digits") << "[" + unitWith(slotTable("999999999999999")) + "]" << 1;
    // The sign is not counted as a digit. Whole numbers of 15 digits are exact in a double, so
    // reading them apart loses nothing against the parser.
    QTest::newRow("15 digits below zero") << "[" + unitWith(slotTable("-999999999999999")) + "]" << 1;
    QTest::newRow("zero") << "[" + unitWith(slotTable("0")) + "]" << 1;
    QTest::newRow("zero below zero") << "[" + unitWith(slotTable("-0")) + "]" << 1;
    // The number of digits decides, not the value: this one would still be exact in a double, but
    // with 16 digits it is left to the parser.
    QTest::newRow("16 digits") << "[" + unitWith(slotTable("1000000000000000")) + "]" << 0;
    QTest::newRow("20 digits") << "[" + unitWith(slotTable("99999999999999999999")) + "]" << 0;
    // An expected 0 says only that the table was not read apart. Whether the number is valid is
    // for the parser to say, and splitUnlike checks that unit and whole text agree on it.
    QTest::newRow("a fraction") << "[" + unitWith(slotTable("470125.5")) + "]" << 0;
    QTest::newRow("a fraction of zeros") << "[" + unitWith(slotTable("470125.000")) + "]" << 0;
    QTest::newRow("a point without digits") << "[" + unitWith(slotTable("470125.")) + "]" << 0;
    QTest::newRow("an exponent") << "[" + unitWith(slotTable("4701e2")) + "]" << 0;
    QTest::newRow("a huge exponent") << "[" + unitWith(slotTable("1E999")) + "]" << 0;
    QTest::newRow("a leading zero") << "[" + unitWith(slotTable("0470125")) + "]" << 0;
    QTest::newRow("a leading plus") << "[" + unitWith(slotTable("+1")) + "]" << 0;
    QTest::newRow("a lone minus") << "[" + unitWith(slotTable("-")) + "]" << 0;
    QTest::newRow("two minus signs") << "[" + unitWith(slotTable("--1")) + "]" << 0;
    QTest::newRow("a string") << "[" + unitWith(slotTable(R"("470125")")) + "]" << 0;
    QTest::newRow("null") << "[" + unitWith(slotTable("null")) + "]" << 0;
    QTest::newRow("enabled true") << "[" + unitWith(R"([{"ch_list":[],"enabled":true}])") + "]" << 0;
    QTest::newRow("enabled a fraction") << "[" + unitWith(R"([{"ch_list":[],"enabled":0.5}])") + "]" << 0;
    // Keys: escapes, others, twice.
    QTest::newRow("a slot's key escaped")
        << "[" + unitWith(R"([{"ch_list":[{"fr\u0065q":1}],"enabled":1}])") + "]" << 0;
    QTest::newRow("the table's key escaped")
        << "[" + unitWith(WrittenTable, R"("group\u005flist":)") + "]" << 0;
    // The key decodes to A and has nothing to do with the table. It still keeps the table from
    // being read apart: an escaped key might spell group_list, as in the row above.
    QTest::newRow("an escaped key beside the table")
        << "[" + unitWith(WrittenTable, R"("\u0041":1,"group_list":)") + "]" << 0;
    QTest::newRow("a key beyond ASCII beside the table")
        << "[" + unitWith(WrittenTable, "\"\xc3\xa9\":1,\"group_list\":") + "]" << 0;
    QTest::newRow("a third key in a group")
        << "[" + unitWith(R"([{"ch_list":[],"enabled":1,"x":2}])") + "]" << 0;
    QTest::newRow("one key in a group") << "[" + unitWith(R"([{"ch_list":[]}])") + "]" << 0;
    // This group has two keys, as a good one does, so counting them is not enough: each of the two
    // has to be there once.
    QTest::newRow("ch_list twice") << "[" + unitWith(R"([{"ch_list":[],"ch_list":[{"freq":1}]}])") + "]" << 0;
    QTest::newRow("a second key in a slot")
        << "[" + unitWith(R"([{"ch_list":[{"freq":1,"f":2}],"enabled":1}])") + "]" << 0;
    QTest::newRow("a slot without a key") << "[" + unitWith(R"([{"ch_list":[{}],"enabled":1}])") + "]" << 0;
    QTest::newRow("the table twice") << "[" + unitWith(WrittenTable, R"("group_list":[],"group_list":)") + "]"
                                     << 0;
    // The text put in after the table closes device_settings and opens a second one. The repeat
    // shows up only once a good table has been read, so that reading has to be dropped again.
    QTest::newRow("the table twice, the other after it")
        << "[" +
               unitWith(WrittenTable, R"("group_list":)",
                        R"("tx":{}},"device_settings":{"group_channel":{"group_list":[]})") +
               "]"
        << 0;
    // Here the repeated key is one level further in: both group_channel objects lie in the same
    // device_settings.
    QTest::newRow("group_channel twice")
        << "[" + unitWith(WrittenTable, R"("group_list":)", R"("group_channel":{"group_list":[]})") + "]"
        << 0;
    // Elsewhere than on its path, or no list.
    QTest::newRow("the table in the unit itself") << "[{\"group_list\":" + WrittenTable + "}]" << 0;
    QTest::newRow("the table one level up")
        << "[{\"device_settings\":{\"group_list\":" + WrittenTable + "}}]" << 0;
    // The table's path gets an extra x between group_channel and group_list, so the key's name
    // fits but its depth does not.
    QTest::newRow("the table one level down")
        << "[" + unitWith("{\"group_list\":" + WrittenTable + "}", R"("x":)") + "]" << 0;
    // The key names follow in the right order, but device_settings is a list, so this is another
    // path.
    QTest::newRow("the path in a list")
        << "[{\"device_settings\":[{\"group_channel\":{\"group_list\":" + WrittenTable + "}}]}]" << 0;
    QTest::newRow("a table that is an object") << "[" + unitWith("{}") + "]" << 0;
    QTest::newRow("a table that is a string") << "[" + unitWith(R"("[]")") + "]" << 0;
    QTest::newRow("a list of lists") << "[" + unitWith("[[]]") + "]" << 0;
    // Damage inside a table: the unit is refused either way.
    QTest::newRow("slots without a comma")
        << "[" + unitWith(R"([{"ch_list":[{"freq":1}{"freq":2}],"enabled":1}])") + "]" << 0;
    QTest::newRow("a comma after the last slot")
        << "[" + unitWith(R"([{"ch_list":[{"freq":1},],"enabled":1}])") + "]" << 0;
    QTest::newRow("a comma after the last group")
        << "[" + unitWith(R"([{"ch_list":[{"freq":1}],"enabled":1},])") + "]" << 0;
    QTest::newRow("a number missing")
        << "[" + unitWith(R"([{"ch_list":[{"freq":}],"enabled":1}])") + "]" << 0;
    QTest::newRow("a colon missing") << "[" + unitWith(R"([{"ch_list":[{"freq" 1}],"enabled":1}])") + "]"
                                     << 0;
    QTest::newRow("a list for a number")
        << "[" + unitWith(R"([{"ch_list":[{"freq":[1]}],"enabled":1}])") + "]" << 0;
    QTest::newRow("a slot that is a list") << "[" + unitWith(R"([{"ch_list":[[1]],"enabled":1}])") + "]" << 0;
    QTest::newRow("digits broken by a space") << "[" + unitWith(slotTable("470 125")) + "]" << 0;
    // Damage in the same unit around a table of the shape: refused, and the
    // table not taken.
    QTest::newRow("damaged after the table")
        << "[" + unitWith(WrittenTable, R"("group_list":)", R"("tx":{"a":})") + "]" << 0;
    QTest::newRow("damaged before the table")
        << "[" + unitWith(WrittenTable, R"("a" 1,"group_list":)") + "]" << 0;
    QTest::newRow("a broken escape after the table")
        << "[" + unitWith(WrittenTable, R"("group_list":)", R"("tx":"\u12")") + "]" << 0;
}

void TestProjectUnitTexts::tablesReadApartAsParsed()
{
    QFETCH(QByteArray, units);
    QFETCH(int, apart);
    const QByteArray text = project(units);
    bool wasSplit = false;
    int readApart = -1;
    const QString unlike = splitUnlike(text, Tables::ReadApart, &wasSplit, &readApart);
    QVERIFY2(unlike.isEmpty(), qPrintable(unlike));
    // Each row keeps its brackets matched, so the text has to be split. Without this check a row
    // expecting 0 would also pass when no unit was looked at.
    QVERIFY(wasSplit);
    QCOMPARE(readApart, apart);
    const QString parsedUnlike = splitUnlike(text, Tables::Parsed);
    QVERIFY2(parsedUnlike.isEmpty(), qPrintable(parsedUnlike));
}

// Random damage to units' group/channel tables and what is around them
// (bytes dropped, doubled, replaced by those JSON and its numbers are made
// of): the units accept and give what the whole text does, their tables
// read apart or not.
void TestProjectUnitTexts::mutatedTablesParseAsTheWhole()
{
    // The groups have their keys in both orders, and the last has no slots. The number of 15
    // digits sits at the limit, so doubling one digit takes it out of the shape.
    const QByteArray table =
        R"([{"ch_list":[{"freq":470125},{"freq":-1},{"freq":999999999999999}],"enabled":1},)"
        R"({"enabled":0,"ch_list":[{"freq":-1},{"freq":0},{"freq":-806125}]},)"
        R"({"ch_list":[],"enabled":1}])";
    const QByteArray laidOut =
        R"([ { "ch_list" : [ { "freq" : 470125 } , { "freq" : -1 } ] , "enabled" : 1 } ,)"
        "\n {\"enabled\":0,\"ch_list\":[{\"freq\":-1},\t{\"freq\":12}]}\r\n]";
    const QByteArray bases[] = {
        project("[" + unitWith(table) + "," + unitWith(laidOut, R"("g":"\"",  "group_list" : )") + "]"),
        project("[" + unitWith(table, R"("x":[{"group_list":[]}],"group_list":)", R"("tx":{"q":"\\"})") +
                "]"),
    };
    const char pieces[] = "{}[]\",:\\ 0123456789-.eE+u\n";
    QRandomGenerator random(20270102);
    int apart = 0;
    int cases = 0;
    for (const QByteArray &base : bases) {
        // The quote and colon in the pattern keep it from matching device_list_info. Edits start
        // at this position, so the text before it stays as it is and from stays valid for every
        // edit of the round.
        const int from = base.indexOf("\"device_list\":");
        for (int round = 0; round < 5000; ++round) {
            QByteArray text = base;
            for (int edits = 1 + random.bounded(2); edits > 0; --edits) {
                // Within the units, where the tables are.
                const int at = from + random.bounded(text.size() - from);
                switch (random.bounded(3)) {
                case 0:
                    text.remove(at, 1);
                    break;
                case 1:
                    text.insert(at, text.at(at));
                    break;
                default:
                    text[at] = pieces[random.bounded(int(sizeof(pieces)) - 1)];
                    break;
                }
            }
            int readApart = 0;
            const QString unlike = splitUnlike(text, Tables::ReadApart, nullptr, &readApart);
            QVERIFY2(unlike.isEmpty(), qPrintable(unlike + ": " + QString::fromUtf8(text)));
            // This counts texts, not tables: one of the first base's texts with both tables read
            // apart adds 1.
            apart += readApart > 0 ? 1 : 0;
            ++cases;
        }
    }
    qInfo("damaged texts: %d, with a table read apart: %d", cases, apart);
    // Most damaged texts still have a table read apart, so that reading
    // apart is what was checked.
    QVERIFY2(apart > cases / 3, qPrintable(QStringLiteral("%1 of %2 read apart").arg(apart).arg(cases)));
}

// The guiless main sets up a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestProjectUnitTexts)
#include "tst_projectunittexts.moc"
