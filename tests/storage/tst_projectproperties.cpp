/*
 * Checks how ProjectProperties turns its values into nested JSON and when it emits its change
 * signal. Each test builds its own record, so no state passes between tests and their order does
 * not matter. Values go in through the setters and come back through the JSON sections, while Qt's
 * meta-object system covers the declared properties as a whole.
 */
#include "storage/projectproperties.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QtTest>

class TestProjectProperties : public QObject
{
    Q_OBJECT

private slots:
    void newRecordJson();
    void setterSignalsOnlyOnChange();
    void sameKeyNamesAreDifferentFields();
};

void TestProjectProperties::newRecordJson()
{
    ProjectProperties record;
    const QJsonObject json = record.convertProjectPropertiesToJson();
    // QJsonObject::keys() returns the keys sorted, so the expected list must stay alphabetical. An
    // extra section fails the comparison as well as a missing one.
    QCOMPARE(json.keys(),
             QStringList({"notes", "point_of_contact", "project_information", "venue_information"}));
    QCOMPARE(json.value("project_information").toObject().value("project_name").toString(),
             QString("New Project"));
    // The fallback "x" comes back when the key is absent or not a string, so this tells an empty
    // name from a missing one.
    QCOMPARE(json.value("project_information").toObject().value("customer_name").toString("x"), QString(""));
    QCOMPARE(json.value("point_of_contact").toObject().size(), 6);
    QCOMPARE(json.value("venue_information").toObject().size(), 9);
    QVERIFY(json.value("notes").isString());

    int strings = 0;
    for (const char *section : {"point_of_contact", "venue_information"})
        for (const QJsonValue &value : json.value(section).toObject()) {
            // Needed besides the comparison below, because toString() also gives an empty text for
            // a JSON null or number.
            QVERIFY(value.isString());
            QCOMPARE(value.toString(), QString(""));
            ++strings;
        }
    // 6 + 9 values, which proves that the loop visited both sections.
    QCOMPARE(strings, 15);
    // Starting at propertyOffset() skips what QObject declares. A null QString compares equal to
    // an empty one, hence isNull().
    for (int i = record.metaObject()->propertyOffset(); i < record.metaObject()->propertyCount(); ++i)
        QVERIFY(!record.metaObject()->property(i).read(&record).toString().isNull());
}

void TestProjectProperties::setterSignalsOnlyOnChange()
{
    ProjectProperties record;
    QSignalSpy spy(&record, &ProjectProperties::projectpropertiesChanged);
    // Both calls repeat the values of a new record, so no signal may come.
    record.setProjectname("New Project");
    record.setNotes("");
    QCOMPARE(spy.count(), 0);
    record.setVenuecity("Lyon");
    QCOMPARE(spy.count(), 1);
    record.setVenuecity("Lyon");
    QCOMPARE(spy.count(), 1);
    record.setNotes(QString()); // a null text is the same empty text
    QCOMPARE(spy.count(), 1);
    QCOMPARE(record.metaObject()->propertyCount() - record.metaObject()->propertyOffset(), 18);
}

void TestProjectProperties::sameKeyNamesAreDifferentFields()
{
    ProjectProperties record;
    record.setPocname("Contact");
    record.setVenuename("Venue");
    record.setPocfax("1");
    record.setVenuefax("2");
    record.setPocemail("c@x");
    record.setVenueemail("v@x");
    const QJsonObject json = record.convertProjectPropertiesToJson();
    const QJsonObject poc = json.value("point_of_contact").toObject();
    const QJsonObject venue = json.value("venue_information").toObject();
    QCOMPARE(poc.value("name").toString(), QString("Contact"));
    QCOMPARE(venue.value("name").toString(), QString("Venue"));
    QCOMPARE(poc.value("fax").toString(), QString("1"));
    QCOMPARE(venue.value("fax").toString(), QString("2"));
    QCOMPARE(poc.value("email").toString(), QString("c@x"));
    QCOMPARE(venue.value("email").toString(), QString("v@x"));
}

QTEST_GUILESS_MAIN(TestProjectProperties)
#include "tst_projectproperties.moc"
