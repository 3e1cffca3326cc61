// A project's units kept as text and parsed one by one: the text and its
// units together accept what the whole text's parse accepts, and give the
// same document.

#include "projectunittexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QtTest>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// How text parses split, against the whole parse: empty when alike (both
// refused, or both the same document); what differs otherwise. split tells
// whether the text was split at all.
QString splitUnlike(const QByteArray &text, bool *split = nullptr)
{
    QJsonDocument whole;
    {
#if defined(__SANITIZE_ADDRESS__)
        // Qt's parser leaks part of what it had built for some malformed
        // texts (a key given twice: a few hundred bytes): not this
        // program's memory.
        __lsan::ScopedDisabler qtParserLeaks;
#endif
        whole = QJsonDocument::fromJson(text);
    }
    QByteArray rest = text;
    ProjectUnitTexts units;
    const bool wasSplit = units.split(rest);
    if (split)
        *split = wasSplit;
    if (!wasSplit)
        return rest == text && !units.isHeld() && units.count() == 0 ? QString()
                                                                     : QStringLiteral("changed, not split");
    const QJsonDocument restDocument = QJsonDocument::fromJson(rest);
    bool accepted = restDocument.isObject();
    QJsonArray list;
    for (int i = 0; i < units.count(); ++i) {
        QJsonObject unit;
        if (!units.unit(i, unit))
            accepted = false;
        list.append(unit);
    }
    if (accepted != whole.isObject())
        return QStringLiteral("split %1, whole %2")
            .arg(accepted ? "accepted" : "refused", whole.isObject() ? "accepted" : "refused");
    if (!accepted)
        return QString();
    QJsonObject root = restDocument.object();
    QJsonObject section = root.value("device_list_info").toObject();
    if (section.value("device_list") != QJsonArray())
        return QStringLiteral("the list left in the text is not empty");
    section.insert("device_list", list);
    root.insert("device_list_info", section);
    return root == whole.object() ? QString() : QStringLiteral("another document");
}

QByteArray project(const QByteArray &list, const QByteArray &before = "\"system_info\":{\"a\":1},",
                   const QByteArray &after = ",\"channel_list_info\":{}")
{
    return "{" + before + "\"device_list_info\":{\"tag_list\":[],\"device_list\":" + list + "}" + after + "}";
}

} // namespace

class TestProjectUnitTexts : public QObject
{
    Q_OBJECT

private slots:
    void splitParsesAsTheWhole_data();
    void splitParsesAsTheWhole();
    void mutatedTextsParseAsTheWhole();
    void clearLetsTheUnitsGo();
};

void TestProjectUnitTexts::splitParsesAsTheWhole_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("split");
    QTest::addColumn<int>("units");

    const QByteArray units = R"([{"device_id":1,"n":"]},{\"[{"},{"device_id":2,"l":[1,{"c":"\\"}]}])";
    QTest::newRow("units with brackets and quotes in their texts") << project(units) << true << 2;
    QTest::newRow("no units") << project("[]") << true << 0;
    QTest::newRow("laid out") << QByteArray("{\n  \"device_list_info\" : {\n    \"device_list\" : [\n      "
                                            "{ \"a\" : 1 } ,\n      { \"b\" : [ ] }\n    ]\n  }\n}\n")
                              << true << 2;
    QTest::newRow("a key of the same name inside a unit")
        << project(R"([{"device_list_info":{"device_list":[1]},"device_list":2}])") << true << 1;
    QTest::newRow("the key's name as a value")
        << project("[{}]", "\"k\":\"device_list_info\",\"device_list\":[5],") << true << 1;
    // Damaged within a unit: split, the unit refused where the whole is.
    QTest::newRow("a unit with a trailing comma") << project(R"([{"a":1},{"b":2,}])") << true << 2;
    QTest::newRow("a unit with a broken number") << project(R"([{"a":1},{"b":2 0}])") << true << 2;
    QTest::newRow("a unit with a broken escape") << project(R"([{"a":"\u12"}])") << true << 1;
    QTest::newRow("a unit with a missing colon") << project(R"([{"a" 1}])") << true << 1;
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
    QTest::newRow("deeper than the limit")
        << project("[{\"a\":" + QByteArray(deep, '[') + QByteArray(deep, ']') + "}]") << false << 0;
    QTest::newRow("at the limit") << project("[{\"a\":" + QByteArray(deep - 4, '[') +
                                             QByteArray(deep - 4, ']') + "}]")
                                  << true << 1;
}

void TestProjectUnitTexts::splitParsesAsTheWhole()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, split);
    QFETCH(int, units);
    bool wasSplit = false;
    const QString unlike = splitUnlike(text, &wasSplit);
    QVERIFY2(unlike.isEmpty(), qPrintable(unlike));
    QCOMPARE(wasSplit, split);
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
    const QByteArray bases[] = {
        project(R"([{"device_id":1,"n":"a\"]}","l":[1,2,{"x":null}]},{"device_id":2,"t":true,"e":[]},)"
                R"({"device_id":3,"s":{"u":"\u00e9\\","f":-1.5e3}}])"),
        QByteArray("{\n \"device_list_info\": {\n  \"device_list\": [\n   {\"a\": [ {\"b\": \"}\"} ]},\n"
                   "   {\"c\": 1}\n  ],\n  \"tag_list\": []\n },\n \"z\": [\"device_list\"]\n}\n"),
    };
    const char pieces[] = "{}[]\",:\\ 0a-.eu\n";
    QRandomGenerator random(20270101);
    int split = 0;
    int cases = 0;
    for (const QByteArray &base : bases) {
        for (int round = 0; round < 5000; ++round) {
            QByteArray text = base;
            for (int edits = 1 + random.bounded(3); edits > 0; --edits) {
                const int at = random.bounded(text.size());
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
            bool wasSplit = false;
            const QString unlike = splitUnlike(text, &wasSplit);
            QVERIFY2(unlike.isEmpty(), qPrintable(unlike + ": " + QString::fromUtf8(text)));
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
    QVERIFY(!units.unit(2, unit));
    QVERIFY(unit.isEmpty());
    units.clear();
    QVERIFY(!units.isHeld());
    QCOMPARE(units.count(), 0);
    QVERIFY(!units.unit(0, unit));
}

QTEST_GUILESS_MAIN(TestProjectUnitTexts)
#include "tst_projectunittexts.moc"
