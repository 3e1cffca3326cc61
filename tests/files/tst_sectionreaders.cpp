// Readers of the "app_setting" and "project_properties" sections.

#include "fixture_files.h"

#include "constants.h"
#include "filemanager.h"
#include "jsonreader.h"
#include "onelinetextnotes.h"
#include "passwordhash.h"
#include "preferenceinfor.h"
#include "projectproperties.h"

#include <QJsonArray>
#include <QtTest>

using namespace FilesFixture;

namespace {
// Stands for a key that is left out of its object. That is not the same as a JSON null, which is a
// key present with a value: further down, a null project name is refused, while an absent one
// gives "New Project".
const QJsonValue Absent = QJsonValue(QJsonValue::Undefined);

// Wraps `content` as the named section of an otherwise empty project, with at most one change at
// the slash-separated `path`. A defined `value` replaces what is there and an undefined one takes
// the key out. With "update" and `Absent`, for example, the section is the complete default
// without its "update" object.
QJsonObject projectWith(const QString &section, const QJsonObject &content, const QString &path,
                        const QJsonValue &value)
{
    QJsonObject sectionObject = content;
    // The empty path has to be tested first. The row "as written" pairs it with `Absent`, and it
    // must leave the content whole rather than have a key removed.
    if (!path.isEmpty())
        sectionObject = value.isUndefined() ? withoutKey(content, path) : withValue(content, path, value);
    QJsonObject project;
    project.insert(section, sectionObject);
    return project;
}
} // namespace

// Both sections are tested the same way: a default record is turned into JSON, one value in it is
// changed, and FileManager reads it back. Qt Test runs the private slots in the order of
// declaration, between initTestCase() and cleanupTestCase(), and calls each `_data` slot to fill
// the table for the slot of the same name.
class TestSectionReaders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void lineTextsOutsideAProjectAreRefused();
    void manyLineTextsAreToldInFewLines();

    void appSetting_data();
    void appSetting();
    void appSettingKeepsUpdateCheckAndLogFolder();
    void appSettingPassword();
    void appSettingMissingSection();

    void projectProperties_data();
    void projectProperties();
    void projectPropertiesDefaults();

private:
    // Made before the first test and deleted after the last, so that one object spans the whole
    // run. The null start value keeps the delete harmless if it was never made.
    TemporaryHome *m_home = nullptr;
};

void TestSectionReaders::initTestCase()
{
    m_home = new TemporaryHome();
}

void TestSectionReaders::cleanupTestCase()
{
    delete m_home;
}

void TestSectionReaders::appSetting_data()
{
    // Cells are streamed in the order of these columns and must have exactly the column's type,
    // which Qt Test checks at run time. This is why numbers are wrapped as QJsonValue(-96): a bare
    // -96 would be an int cell. In refused rows the last two cells only fill the columns, as they
    // are not compared.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("property"); // checked when accepted
    QTest::addColumn<int>("expected");

    const QString lowRf = QStringLiteral("monitor/alerts_logging/low_rf_signal/threshold");
    const QString lowBattery = QStringLiteral("monitor/alerts_logging/low_battery/threshold");
    const QString logging = QStringLiteral("monitor/event_logging_setting/");

    // The baseline: the unchanged default section is accepted and gives -90. The outcome of each
    // other row can therefore be put down to its single change.
    QTest::newRow("as written") << "" << Absent << true << "lowRFSignalThreshold" << -90;
    // Both ends of the range are allowed, so -96 and -66 pass while their neighbours -97 and -65
    // are refused. A fraction inside the range, -80.5, is refused too rather than rounded.
    QTest::newRow("low_rf -96") << lowRf << QJsonValue(-96) << true << "lowRFSignalThreshold" << -96;
    QTest::newRow("low_rf -66") << lowRf << QJsonValue(-66) << true << "lowRFSignalThreshold" << -66;
    QTest::newRow("low_rf -97") << lowRf << QJsonValue(-97) << false << "" << 0;
    QTest::newRow("low_rf -65") << lowRf << QJsonValue(-65) << false << "" << 0;
    QTest::newRow("low_rf -80.5") << lowRf << QJsonValue(-80.5) << false << "" << 0;
    QTest::newRow("low_battery 2") << lowBattery << QJsonValue(2) << true << "lowBatteryThreshold" << 2;
    QTest::newRow("low_battery 3") << lowBattery << QJsonValue(3) << false << "" << 0;
    QTest::newRow("max_file_size 100")
        << logging + "max_file_size" << QJsonValue(100) << true << "maxFileSize" << 100;
    QTest::newRow("max_file_size 101") << logging + "max_file_size" << QJsonValue(101) << false << "" << 0;
    QTest::newRow("max_file_size 0") << logging + "max_file_size" << QJsonValue(0) << false << "" << 0;
    QTest::newRow("max_file_duration 0")
        << logging + "max_file_duration" << QJsonValue(0) << false << "" << 0;
    QTest::newRow("max_file_duration 24")
        << logging + "max_file_duration" << QJsonValue(24) << true << "maxFileDuration" << 24;
    QTest::newRow("max_days 90") << logging + "max_days_to_keep_files" << QJsonValue(90) << true
                                 << "maxFileDaysToKeepFiles" << 90;
    QTest::newRow("max_days 91") << logging + "max_days_to_keep_files" << QJsonValue(91) << false << "" << 0;
    // A number written as a string is not converted: "30" is refused although 30 would lie below
    // the limit of 90.
    QTest::newRow("max_days \"30\"") << logging + "max_days_to_keep_files" << QJsonValue("30") << false << ""
                                     << 0;
    QTest::newRow("max_days missing") << logging + "max_days_to_keep_files" << Absent << false << "" << 0;

    // Switches are stored as numbers. A 1 is accepted and a JSON true is refused, so a writer that
    // changes to booleans would produce files this reader turns down.
    QTest::newRow("password enabled 1")
        << "general/password_info/enabled" << QJsonValue(1) << true << "password" << 1;
    QTest::newRow("password enabled true")
        << "general/password_info/enabled" << QJsonValue(true) << false << "" << 0;
    QTest::newRow("password a number")
        << "general/password_info/password" << QJsonValue(1234) << false << "" << 0;
    QTest::newRow("mon_page_id 0") << "general/boot_up_window/mon_page_id" << QJsonValue(0) << false << ""
                                   << 0;
    QTest::newRow("mon_page_id 3") << "general/boot_up_window/mon_page_id" << QJsonValue(3) << true
                                   << "monitorPageID" << 3;
    // This key may be left out, and -1 then says that no page was given. Writing the number 0 is a
    // different case and is refused.
    QTest::newRow("mon_page_id absent")
        << "general/boot_up_window/mon_page_id" << Absent << true << "monitorPageID" << -1;
    QTest::newRow("mon_page_id 999999")
        << "general/boot_up_window/mon_page_id" << QJsonValue(999999) << false << "" << 0;
    // 4294967297 is 2^32 + 1. Cut to 32 bits it would turn into 1, so the value has to be checked
    // before it is narrowed to an int.
    QTest::newRow("mon_page_id beyond 32 bits")
        << "general/boot_up_window/mon_page_id" << QJsonValue(4294967297.0) << false << "" << 0;
    // Neighbouring keys follow different rules: without "unit_list_enabled" the section is still
    // read and gives 0, but without "edit_func_enabled" it is refused. A new key needs a decision
    // as to which of the two it follows.
    QTest::newRow("unit_list_enabled absent")
        << "general/access_permission/unit_list_enabled" << Absent << true << "deviceList" << 0;
    QTest::newRow("edit_func_enabled missing")
        << "general/access_permission/edit_func_enabled" << Absent << false << "" << 0;
    QTest::newRow("default_region -1")
        << "freq_coordination/general/default_region" << QJsonValue(-1) << false << "" << 0;
    QTest::newRow("default_region 4")
        << "freq_coordination/general/default_region" << QJsonValue(4) << true << "countryID" << 4;
    QTest::newRow("min_spacing -5") << "freq_coordination/calculation/min_spacing" << QJsonValue(-5) << false
                                    << "" << 0;
    QTest::newRow("min_spacing 0") << "freq_coordination/calculation/min_spacing" << QJsonValue(0) << true
                                   << "threshold" << 0;
    // An absent spacing becomes 250, not 0. Zero is a valid spacing of its own, as the row above
    // shows, so it can't double as the mark for a missing value.
    QTest::newRow("min_spacing absent")
        << "freq_coordination/calculation/min_spacing" << Absent << true << "threshold" << 250;
    QTest::newRow("temp_alert without logging")
        << "monitor/alerts_logging/temp_alert/logging" << Absent << false << "" << 0;
    QTest::newRow("reboot alert 1") << "monitor/alerts_logging/reboot/alert" << QJsonValue(1) << true
                                    << "rebootAlert" << 1;
    QTest::newRow("tx_mute logging 2")
        << "monitor/alerts_logging/tx_mute/logging" << QJsonValue(2) << false << "" << 0;
    // Here the number replaces the whole event object, not one of its switches, so the reader has
    // to check the type of the object before it looks inside.
    QTest::newRow("event not an object")
        << "monitor/alerts_logging/rx_mute" << QJsonValue(1) << false << "" << 0;
    QTest::newRow("without update") << "update" << Absent << false << "" << 0;
    QTest::newRow("check_type true") << "update/check_type" << QJsonValue(true) << false << "" << 0;
    QTest::newRow("without monitor") << "monitor" << Absent << false << "" << 0;
    QTest::newRow("without boot_up_window") << "general/boot_up_window" << Absent << false << "" << 0;
}

void TestSectionReaders::appSetting()
{
    QFETCH(QString, path);
    QFETCH(QJsonValue, value);
    QFETCH(bool, accepted);
    QFETCH(QString, property);
    QFETCH(int, expected);

    const PreferenceInfor defaults;
    const QJsonObject project =
        projectWith(QStringLiteral("app_setting"), defaults.convertAppSettingToJson(), path, value);
    FileManager manager;
    PreferenceInfor *read = nullptr;
    QCOMPARE(manager.importAppSetting(project, read), accepted);
    // The caller owns the record. The scoped pointer is built only after the import because it
    // copies the pointer it is given; built earlier, it would hold null and the record would leak.
    QScopedPointer<PreferenceInfor> owner(read);
    if (accepted) {
        QVERIFY(read);
        // Looking the value up by its property name lets one function check whatever field a row
        // names. It is compared as an int, which is also how the row "password enabled 1" expects
        // its 1.
        QCOMPARE(read->property(qPrintable(property)).toInt(), expected);
    }
}

void TestSectionReaders::appSettingKeepsUpdateCheckAndLogFolder()
{
    // The globals and the section are given different values on purpose, 1 against 0 and
    // "/logs/here" against "/elsewhere". The results below can then only match if the globals win
    // over what the project was written from.
    g_IsAutoCheckVersion = 1;
    g_DirectorSaveKLVSPL = QStringLiteral("/logs/here");
    PreferenceInfor written;
    written.setIsAutoCheckVersion(0);
    written.setDirectorSaveKLVSPL(QStringLiteral("/elsewhere"));
    QJsonObject project;
    project.insert(QStringLiteral("app_setting"), written.convertAppSettingToJson());

    FileManager manager;
    PreferenceInfor *read = nullptr;
    QVERIFY(manager.importAppSetting(project, read));
    QScopedPointer<PreferenceInfor> owner(read);
    QCOMPARE(read->isAutoCheckVersion(), 1);
    QCOMPARE(read->directorSaveKLVSPL(), QStringLiteral("/logs/here"));
}

void TestSectionReaders::appSettingPassword()
{
    const PreferenceInfor defaults;
    const QString path = QStringLiteral("general/password_info/password");
    FileManager manager;

    // A plain text from an older file: trimmed, then kept only in its hashed form.
    PreferenceInfor *read = nullptr;
    QVERIFY(manager.importAppSetting(projectWith(QStringLiteral("app_setting"),
                                                 defaults.convertAppSettingToJson(), path,
                                                 QJsonValue("  s3cret ")),
                                     read));
    QScopedPointer<PreferenceInfor> owner(read);
    // The record must not hold the plain text. Verifying "s3cret" without its blanks shows that
    // the text was trimmed before it was hashed; hashed as "  s3cret ", it would not match.
    QVERIFY(PasswordHash::isHashed(read->passString()));
    QVERIFY(read->verifyPassword(QStringLiteral("s3cret")));

    // Absent: empty.
    PreferenceInfor *second = nullptr;
    // A separate pointer receives this record, since `owner` still holds the first one until the
    // function ends. An absent password is accepted, unlike the number 1234 in the table above,
    // and stays an empty string instead of a hash of one.
    QVERIFY(manager.importAppSetting(
        projectWith(QStringLiteral("app_setting"), defaults.convertAppSettingToJson(), path, Absent),
        second));
    QScopedPointer<PreferenceInfor> secondOwner(second);
    QCOMPARE(second->passString(), QString());
}

void TestSectionReaders::appSettingMissingSection()
{
    FileManager manager;
    PreferenceInfor *read = nullptr;
    QVERIFY(!manager.importAppSetting(QJsonObject(), read));
    // A refused import leaves the pointer null, so there is nothing to delete. The same variable
    // can go into the next call, and the check after it still means something.
    QVERIFY(!read);

    // Required objects of "general" missing: no record is made.
    const PreferenceInfor defaults;
    QVERIFY(!manager.importAppSetting(projectWith(QStringLiteral("app_setting"),
                                                  defaults.convertAppSettingToJson(),
                                                  QStringLiteral("general/mp_receiver_info"), Absent),
                                      read));
    QVERIFY(!read);
}

void TestSectionReaders::projectProperties_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("expected");

    const QString name = QStringLiteral("project_information/project_name");
    QTest::newRow("name 30") << name << QJsonValue(QString(30, 'a')) << true << "projectname"
                             << QString(30, 'a');
    // Longer than the screens allow: cut, and the opening tells it.
    QTest::newRow("name 31") << name << QJsonValue(QString(31, 'a')) << true << "projectname"
                             << QString(30, 'a');
    QTest::newRow("name over two lines") << name << QJsonValue("Tour\nNord") << true << "projectname"
                                         << "Tour Nord";
    // A control character such as escape is not repaired. Line breaks and tabs become a blank, but
    // this one refuses the text.
    QTest::newRow("name with an escape") << name << QJsonValue("Tour\x1b") << false << ""
                                         << "";
    // The text has 34 characters as written. It is trimmed before its length is measured, so the
    // 30 that remain fit the limit and nothing is cut.
    QTest::newRow("name 30 with spaces around")
        << name << QJsonValue("  " + QString(30, 'b') + " \t") << true << "projectname" << QString(30, 'b');
    QTest::newRow("name a number") << name << QJsonValue(5) << false << ""
                                   << "";
    QTest::newRow("name null") << name << QJsonValue(QJsonValue::Null) << false << ""
                               << "";
    QTest::newRow("name absent") << name << Absent << true << "projectname"
                                 << "New Project";
    // The limit counts characters, not bytes: these 30 letters take 60 bytes in UTF-8 and still
    // pass uncut.
    QTest::newRow("name of 30 surrogate-free symbols") << name << QJsonValue(QString(30, QChar(0x00e9)))
                                                       << true << "projectname" << QString(30, QChar(0x00e9));
    QTest::newRow("postal_code 10") << "venue_information/postal_code" << QJsonValue(QString(10, '1')) << true
                                    << "venuepostalcode" << QString(10, '1');
    QTest::newRow("postal_code 11") << "venue_information/postal_code" << QJsonValue(QString(11, '1')) << true
                                    << "venuepostalcode" << QString(10, '1');
    QTest::newRow("postal_code over two lines")
        << "venue_information/postal_code" << QJsonValue("10\n115") << true << "venuepostalcode"
        << "10 115";
    // This field may span several lines, so its line break survives, whereas the postal code above
    // has its break turned into a blank.
    QTest::newRow("street address keeps its lines")
        << "venue_information/street_address" << QJsonValue("Main St 1\nBackstage") << true
        << "venuestreetaddress"
        << "Main St 1\nBackstage";
    QTest::newRow("notes 100") << "notes" << QJsonValue(QString(100, 'n')) << true << "notes"
                               << QString(100, 'n');
    // Notes are not shortened like the one-line texts. One character over 100 refuses them, where
    // a name of 31 characters is cut to 30.
    QTest::newRow("notes 101") << "notes" << QJsonValue(QString(101, 'n')) << false << ""
                               << "";
    QTest::newRow("phone1 a number") << "point_of_contact/phone1" << QJsonValue(5551234) << false << ""
                                     << "";
    QTest::newRow("email 50") << "point_of_contact/email" << QJsonValue(QString(50, 'e')) << true
                              << "pocemail" << QString(50, 'e');
    QTest::newRow("venue email 51") << "venue_information/email" << QJsonValue(QString(51, 'e')) << true
                                    << "venueemail" << QString(50, 'e');
    QTest::newRow("customer with a tab")
        << "project_information/customer_name" << QJsonValue("Acme\tLive") << true << "customername"
        << "Acme Live";
    QTest::newRow("city with an escape") << "venue_information/city" << QJsonValue("Wi\x1b") << false << ""
                                         << "";
    QTest::newRow("without venue_information") << "venue_information" << Absent << false << ""
                                               << "";
}

void TestSectionReaders::projectProperties()
{
    QFETCH(QString, path);
    QFETCH(QJsonValue, value);
    QFETCH(bool, accepted);
    QFETCH(QString, property);
    QFETCH(QString, expected);

    const ProjectProperties defaults;
    const QJsonObject project = projectWith(QStringLiteral("project_properties"),
                                            defaults.convertProjectPropertiesToJson(), path, value);
    FileManager manager;
    ProjectProperties *read = nullptr;
    // As a project is opened: its one-line texts are taken as the screens allow.
    OneLineTextNotes notes;
    // Between begin() and end() the thread's readings adapt one-line texts instead of refusing
    // them. Without this pair the rows with 31 characters or a line break would fail, because
    // readLineText() on its own turns such texts down.
    notes.begin();
    QCOMPARE(manager.importProjectProperties(project, read), accepted);
    notes.end();
    // Ownership is taken whatever the result, because a refused section also leaves a record
    // behind. Callers that free it only on success would leak it.
    QScopedPointer<ProjectProperties> owner(read);
    QVERIFY(read); // made as soon as the section is there
    if (accepted)
        QCOMPARE(read->property(qPrintable(property)).toString(), expected);
}

void TestSectionReaders::projectPropertiesDefaults()
{
    // The three objects have to be present but may be empty: a section without "venue_information"
    // is refused in the table above, while missing keys inside it fall back to their defaults.
    QJsonObject section;
    section.insert(QStringLiteral("project_information"), QJsonObject());
    section.insert(QStringLiteral("point_of_contact"), QJsonObject());
    section.insert(QStringLiteral("venue_information"), QJsonObject());
    QJsonObject project;
    project.insert(QStringLiteral("project_properties"), section);

    FileManager manager;
    ProjectProperties *read = nullptr;
    QVERIFY(manager.importProjectProperties(project, read));
    QScopedPointer<ProjectProperties> owner(read);
    QCOMPARE(read->projectname(), QStringLiteral("New Project"));
    QCOMPARE(read->customername(), QString());
    QCOMPARE(read->notes(), QString());

    ProjectProperties *none = nullptr;
    QVERIFY(!manager.importProjectProperties(QJsonObject(), none));
    QVERIFY(!none);
}

// A partial file read on its own (no project being opened) keeps its rule:
// a line break or an over-long text refuses it.
void TestSectionReaders::lineTextsOutsideAProjectAreRefused()
{
    // Each text breaks at most one rule. "Hall\nB" is well under 30 characters and fails only for
    // its line break, the second is one character too long, and the third needs nothing but
    // trimming.
    const QJsonObject object{{"broken", "Hall\nB"}, {"long", QString(31, 'a')}, {"plain", " Hall "}};
    const auto what = [] {
        return QStringLiteral("the text");
    };
    QString text;
    QVERIFY(!JsonReader::readLineText(object, QStringLiteral("broken"), 30, text, what));
    QVERIFY(!JsonReader::readLineText(object, QStringLiteral("long"), 30, text, what));
    QVERIFY(JsonReader::readLineText(object, QStringLiteral("plain"), 30, text, what));
    QCOMPARE(text, QStringLiteral("Hall"));
    // Begun and ended, the thread reads as before; a nested reading gives the
    // thread back to the one around it.
    OneLineTextNotes outer;
    outer.begin();
    {
        OneLineTextNotes inner;
        inner.begin();
        // The text refused a few lines above is now accepted, with the same arguments. Only the
        // notes begun on this thread make the difference.
        QVERIFY(JsonReader::readLineText(object, QStringLiteral("broken"), 30, text, what));
        inner.end();
        QCOMPARE(inner.lines().size(), 1);
    }
    // inner.end() must restore the notes that were current before inner.begin(), not clear them.
    // Otherwise the rest of the outer reading would go back to refusing texts.
    QCOMPARE(OneLineTextNotes::current(), &outer);
    QVERIFY(JsonReader::readLineText(object, QStringLiteral("long"), 30, text, what));
    QCOMPARE(text, QString(30, 'a'));
    outer.end();
    QCOMPARE(OneLineTextNotes::current(), nullptr);
    QVERIFY(!JsonReader::readLineText(object, QStringLiteral("broken"), 30, text, what));
}

// Many texts taken are told in a few lines: the same text once, and past the
// limit their number.
void TestSectionReaders::manyLineTextsAreToldInFewLines()
{
    OneLineTextNotes notes;
    notes.begin();
    QString text;
    for (int i = 0; i < 15; ++i) {
        // "Mic\n0" becomes "Mic 0" with 5 characters and "Mic\n14" becomes "Mic 14" with 6. Both
        // stay under the limit of 8, so it is the line break alone that causes a note.
        const QJsonObject object{{"name", QStringLiteral("Mic\n%1").arg(i)}};
        // Each name is read twice with the same description, giving 30 readings but only 15
        // different notes.
        for (int again = 0; again < 2; ++again)
            QVERIFY(JsonReader::readLineText(object, QStringLiteral("name"), 8, text, [i] {
                // The description opens the note with its first letter made a capital: "the name
                // of channel 1" is told as "The name of channel 1".
                return QStringLiteral("the name of channel %1").arg(i + 1);
            }));
    }
    notes.end();
    const QStringList lines = notes.lines();
    QCOMPARE(lines.size(), OneLineTextNotes::MaxLines);
    QCOMPARE(lines.first(),
             QStringLiteral("The name of channel 1, taken as \"Mic 0\" (one line of at most 8 characters)"));
    // The closing line counts towards MaxLines. Of the 15 different notes it covers 6, which
    // leaves 9 told singly; had the repeats been counted, the number would be higher.
    QVERIFY2(lines.last().contains(QStringLiteral("6 more")), qPrintable(lines.last()));
}

// Supplies a main() with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestSectionReaders)
#include "tst_sectionreaders.moc"
